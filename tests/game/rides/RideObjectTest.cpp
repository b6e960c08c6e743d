/*
 * Builds ride object files in memory and checks what loading makes of them: image numbers, loading
 * positions, frame and swing counts, colour presets, and the map from ride types to object slots.
 * Loading writes its results into the object's own bytes, so a test loads a buffer and reads the
 * same buffer through as_object. The folder tests instead go through the object list and
 * plugin_load, where the slot order comes from the order of loading. The type map and the rides
 * are global, so tests that depend on them reset or rebuild them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameState.h"
#include "game/core/le_fields.h"
#include "game/map/plugin.h"
#include "game/rides/ride.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "tests/support/ObjectTestFolders.h"

namespace {

constexpr uint32_t entry_at(int i) { return RIDE_OBJECT_VEHICLE_ENTRIES + uint32_t(i) * RIDE_VEHICLE_ENTRY_BYTES; }

// A ride object of the given types whose parts are `parts`; no images of its own, so
// nothing outlives the test in the sprite table.
ObjectFileWriter ride_writer(const char* id, std::vector<uint8_t> parts, uint8_t type_0 = 72, uint8_t type_2 = 255) {
    ObjectFileWriter w(OBJECT_TYPE_RIDE, id, "Car");
    w.SetU8(RIDE_OBJECT_RIDE_TYPES, type_0);
    w.SetU8(RIDE_OBJECT_RIDE_TYPES + 2, type_2);
    w.SetU32(RIDE_OBJECT_FLAGS, 0);
    w.Parts() = std::move(parts);
    w.SetPlaceholderImages(0);
    return w;
}

// One marker byte and then 32 colour triples, one for each car, 97 bytes in all. Triple i holds i,
// i + 1 and i + 2, so a wrong index shows in the value.
std::vector<uint8_t> fixed_presets() {
    std::vector<uint8_t> parts{RIDE_OBJECT_PRESETS_FIXED};
    for (int i = 0; i < 32; ++i)
        parts.insert(parts.end(), {uint8_t(i), uint8_t(i + 1), uint8_t(i + 2)});
    return parts;
}

// A view into the vector's own memory, with no copy. It holds only while the vector lives and
// isn't resized.
const RideObject& as_object(const std::vector<uint8_t>& data) {
    return *reinterpret_cast<const RideObject*>(data.data());
}

using RideObjectFolders = ObjectTestFolders;

}  // namespace

TEST(RideObjectLoad, EntriesGetImagesAndLoadingPositionsInOrder) {
    // Entries 0 and 2 are used, 1 is not: entry 0 takes the first list (byte length),
    // entry 2 the second (the 255 form with a u16 length).
    std::vector<uint8_t> parts = fixed_presets();
    const uint32_t lists_at = uint32_t(parts.size());
    parts.insert(parts.end(), {2, 10, 11, 255, 3, 0, 20, 21, 22});
    ObjectFileWriter w = ride_writer("LOADER", parts);
    w.SetU16(entry_at(0) + VEHICLE_ENTRY_IMAGE_GROUPS, VEHICLE_IMAGE_GROUP_USED | 1u << 1 | 1u << 13);
    w.SetU32(entry_at(0) + VEHICLE_ENTRY_FLAGS, VEHICLE_ENTRY_FLAG_EXTENTS_GIVEN);
    w.SetU8(entry_at(0) + VEHICLE_ENTRY_RIDER_IMAGE_SETS, 1);
    // All bits but the lowest are set. That bit marks an entry as used, so this one gets no images
    // and takes no loading position list.
    w.SetU16(entry_at(1) + VEHICLE_ENTRY_IMAGE_GROUPS, 0xFFFE);
    // Paint kind 4 ignores the optional groups; swinging (narrow) and animated with the
    // drive frame: 3 swing positions of 2 frames.
    w.SetU16(entry_at(2) + VEHICLE_ENTRY_IMAGE_GROUPS, 0xFFFF);
    w.SetU8(entry_at(2) + VEHICLE_ENTRY_PAINT_KIND, VEHICLE_PAINT_KIND_FIXED_36);
    w.SetU32(entry_at(2) + VEHICLE_ENTRY_FLAGS, VEHICLE_ENTRY_FLAG_EXTENTS_GIVEN | VEHICLE_ENTRY_FLAG_SWINGING |
                                                    VEHICLE_ENTRY_FLAG_SWING_NARROW | VEHICLE_ENTRY_FLAG_ANIMATED |
                                                    VEHICLE_ENTRY_FLAG_DRIVE_FRAME);
    // The load below writes into this buffer, so the references taken from it later also show what
    // unloading does.
    std::vector<uint8_t> data = w.Data();
    plugin_data_init();
    const uint32_t next = ride_object_load(data.data(), uint32_t(data.size()), 3);
    const RideObject& o = as_object(data);
    const uint32_t first = o.FirstImage();
    const uint32_t presets = o.ColourPresetsOffset();
    ASSERT_GT(presets, uint32_t(RIDE_OBJECT_RECORD_BYTES));
    EXPECT_EQ(data[presets], RIDE_OBJECT_PRESETS_FIXED);

    const RideVehicleEntry& e0 = o.Entry(0);
    EXPECT_EQ(e0.ImagesPerStep(), 1);
    // Three images come before the first entry's. Its groups then follow one another: 32 images,
    // 72 for group 1 and 12 for group 13, 116 for a car.
    EXPECT_EQ(e0.FirstImage(), first + 3);
    EXPECT_EQ(e0.GroupImage(1), first + 3 + 32);
    EXPECT_EQ(e0.GroupImage(13), first + 3 + 32 + 72);
    EXPECT_EQ(e0.ImagesPerCar(), 32u + 72 + 12);
    // The lists start 97 bytes after the presets, and the stored offset skips the length byte, so
    // it points at the value 10.
    EXPECT_EQ(e0.LoadingPositionsOffset(), presets + lists_at + 1);
    EXPECT_EQ(data[e0.LoadingPositionsOffset()], 10);

    EXPECT_EQ(o.Entry(1).FirstImage(), 0u);
    EXPECT_EQ(o.Entry(1).LoadingPositionsOffset(), 0u);

    const RideVehicleEntry& e2 = o.Entry(2);
    EXPECT_EQ(e2.SwingPositions(), 3);
    EXPECT_EQ(e2.AnimationFrames(), 2);
    // Entry 0 takes its 116 images twice, once for the car and once for its one set of riders, so
    // entry 2 starts 232 images later.
    EXPECT_EQ(e2.FirstImage(), first + 3 + 2 * 116);
    // Three swing positions of two frames make 6 images per step, and 36 steps make 216.
    EXPECT_EQ(e2.ImagesPerCar(), 36u * 6);
    EXPECT_EQ(e2.GroupImage(1), 0u);
    // The long form has three bytes in front, 255 and a 16-bit length of 3, which the offset must
    // skip to reach 20.
    EXPECT_EQ(data[e2.LoadingPositionsOffset()], 20);
    EXPECT_EQ(next, e2.FirstImage() + 36 * 6);

    ride_object_unload(data.data(), uint32_t(data.size()), 3);
    // Unloading puts every computed field back to zero, so no image number or offset of the last
    // load stays in the object.
    EXPECT_EQ(o.FirstImage(), 0u);
    EXPECT_EQ(o.ColourPresetsOffset(), 0u);
    EXPECT_EQ(e0.ImagesPerCar(), 0u);
    EXPECT_EQ(e0.LoadingPositionsOffset(), 0u);
    EXPECT_EQ(e2.AnimationFrames(), 0);
    plugin_data_init();
}

TEST(RideObjectLoad, FrameAndSwingRules) {
    struct Case {
        uint32_t m_Flags;
        uint8_t m_AnimationKind;
        uint8_t m_Override;
        uint8_t m_Frames;
        uint8_t m_Swings;
    };
    // Swinging gives 5 positions, 7 when wide and 13 when also one-sided, but the wide flag alone
    // changes nothing. Animation gives 4 frames by default, 1 for kind 6, and the override value
    // when its flag is set.
    const Case CASES[] = {
        {0, 0, 0, 1, 1},
        {VEHICLE_ENTRY_FLAG_32_FRAMES, 0, 0, 32, 1},
        {VEHICLE_ENTRY_FLAG_ANIMATED, 0, 0, 4, 1},
        {VEHICLE_ENTRY_FLAG_ANIMATED, 6, 0, 1, 1},
        {VEHICLE_ENTRY_FLAG_ANIMATED | VEHICLE_ENTRY_FLAG_FRAMES_OVERRIDE, 0, 9, 9, 1},
        {VEHICLE_ENTRY_FLAG_SWINGING, 0, 0, 1, 5},
        {VEHICLE_ENTRY_FLAG_SWINGING | VEHICLE_ENTRY_FLAG_SWING_WIDE, 0, 0, 1, 7},
        {VEHICLE_ENTRY_FLAG_SWINGING | VEHICLE_ENTRY_FLAG_SWING_WIDE | VEHICLE_ENTRY_FLAG_SWING_ONE_SIDED, 0, 0, 1, 13},
        {VEHICLE_ENTRY_FLAG_SWING_WIDE, 0, 0, 1, 1},
    };
    plugin_data_init();
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.m_Flags);
        // The two zero bytes are an empty preset list and an empty loading position list for entry
        // 0.
        ObjectFileWriter w = ride_writer("FRAMES", {0, 0});
        w.SetU32(entry_at(0) + VEHICLE_ENTRY_FLAGS, c.m_Flags | VEHICLE_ENTRY_FLAG_EXTENTS_GIVEN);
        w.SetU8(entry_at(0) + VEHICLE_ENTRY_ANIMATION_KIND, c.m_AnimationKind);
        w.SetU8(entry_at(0) + VEHICLE_ENTRY_ANIMATION_FRAMES_OVERRIDE, c.m_Override);
        std::vector<uint8_t> data = w.Data();
        ride_object_load(data.data(), uint32_t(data.size()), 0);
        EXPECT_EQ(as_object(data).Entry(0).AnimationFrames(), c.m_Frames);
        EXPECT_EQ(as_object(data).Entry(0).SwingPositions(), c.m_Swings);
        // Frames and swings multiply, as each swing position has its own set of frames.
        EXPECT_EQ(as_object(data).Entry(0).ImagesPerStep(), c.m_Frames * c.m_Swings);
    }
    plugin_data_init();
}

TEST_F(RideObjectFolders, TypeMapFillsOnLoadButNotWhileListing) {
    const ObjectHeader a = Resource(ride_writer("CARONE", {0, 0}, 72, 28));
    const ObjectHeader b = Resource(ride_writer("CARTWO", {0, 0}, 72));
    // Building the list runs every load handler, twice here: the map stays empty.
    BuildList();
    plugin_list_rebuild_begin();
    while (!plugin_list_rebuild_step()) {
    }
    // With no output array and a size of 0 the call only counts.
    EXPECT_EQ(ride_type_object_list(72, nullptr, 0), 0);
    ASSERT_EQ(plugin_load(a), 1);
    ASSERT_EQ(plugin_load(b), 1);
    plugin_reinit_all();
    uint8_t slots[4] = {};
    ASSERT_EQ(ride_type_object_list(72, slots, 4), 2);
    // Slots are listed in load order. The first object names both types, so slot 0 also turns up
    // under type 28.
    EXPECT_EQ(slots[0], 0);
    EXPECT_EQ(slots[1], 1);
    ASSERT_EQ(ride_type_object_list(28, slots, 4), 1);
    EXPECT_EQ(slots[0], 0);
    EXPECT_EQ(ride_type_object_list(27, slots, 4), 0);
    EXPECT_EQ(ride_type_object_for_new_ride(72), 0);
    // A reset and re-run of every load rebuilds the same map.
    plugin_reinit_all();
    EXPECT_EQ(ride_type_object_list(72, slots, 4), 2);
}

TEST(RideObjectTypeMap, InsertsStopAtTheMapsEnd) {
    ride_type_object_map_reset();
    std::vector<uint8_t> data = ride_writer("FILLER", {0, 0}, 90).Data();
    plugin_data_init();
    // The same object is entered again and again for type 90 until the map has no room left.
    for (int i = 0; i < 500; ++i)
        ride_object_load(data.data(), uint32_t(data.size()), 7);
    const uint8_t* map = ride_type_object_map_bytes();
    // Types 0 to 89 keep their terminators; type 90's list pushed its own off the end
    // and is read no further than the map.
    EXPECT_EQ(ride_type_object_list(89, nullptr, 0), 0);
    // Types 0 to 89 have empty lists of one terminator byte each, which takes 90 bytes. All the
    // bytes after them belong to type 90's list.
    EXPECT_EQ(ride_type_object_list(90, nullptr, 0), RIDE_TYPE_OBJECT_MAP_BYTES - 90);
    EXPECT_EQ(map[RIDE_TYPE_OBJECT_MAP_BYTES - 1], 7);
    ride_type_object_map_reset();
    plugin_data_init();
}

TEST_F(RideObjectFolders, ColourPresets) {
    std::vector<uint8_t> one{1, 4, 5, 6};
    one.push_back(0);  // the loading-position list of entry 0
    // The 32 fixed presets are followed by one zero byte, the empty loading position list of entry
    // 0.
    const ObjectHeader fixed = Resource(ride_writer("FIXEDC", [] {
        std::vector<uint8_t> p = fixed_presets();
        p.push_back(0);
        return p;
    }()));
    const ObjectHeader single = Resource(ride_writer("SINGLE", one));
    BuildList();
    ASSERT_EQ(plugin_load(fixed), 1);
    ASSERT_EQ(plugin_load(single), 1);
    plugin_reinit_all();
    rides_reset_all();

    Ride* a = &g_GameState.m_Park.m_Rides[0];
    a->m_Type = 72;
    a->m_Object = 0;
    ride_pick_colour_preset(*a);
    // Fixed presets select scheme 1, where each car has its own colours. Car 31 takes the last
    // triple, 31, 32 and 33. A single preset gives scheme 0 below, with the colours in the first
    // place.
    EXPECT_EQ(a->m_VehicleColourScheme, 1);
    EXPECT_EQ(a->m_VehicleColours[31][0], 31);
    EXPECT_EQ(a->m_VehicleColours[31][1], 32);
    EXPECT_EQ(a->m_VehicleThirdColours[31], 33);

    // One preset, already used by another ride: every try collides, the first is taken.
    Ride* b = &g_GameState.m_Park.m_Rides[1];
    Ride* c = &g_GameState.m_Park.m_Rides[2];
    for (Ride* r : {b, c}) {
        r->m_Type = 72;
        r->m_Object = 1;
        ride_pick_colour_preset(*r);
        EXPECT_EQ(r->m_VehicleColourScheme, 0);
        EXPECT_EQ(r->m_VehicleColours[0][0], 4);
        EXPECT_EQ(r->m_VehicleColours[0][1], 5);
        EXPECT_EQ(r->m_VehicleThirdColours[0], 6);
    }
    rides_reset_all();
}

TEST(RideObjectValidate, RatingFactorsAreAtMost75) {
    for (uint32_t factor : {RIDE_OBJECT_EXCITEMENT_FACTOR, RIDE_OBJECT_INTENSITY_FACTOR, RIDE_OBJECT_NAUSEA_FACTOR}) {
        // 75 is the highest value accepted and 76 the first one refused. 128 would be negative as
        // a signed byte, so it shows that the comparison is unsigned.
        for (uint8_t value : {75, 76, 128}) {
            SCOPED_TRACE(testing::Message() << "offset " << factor << " value " << int(value));
            ObjectFileWriter w = ride_writer("FACTOR", {0, 0});
            w.SetU8(factor, value);
            const std::vector<uint8_t> data = w.Data();
            EXPECT_EQ(ride_object_validate(data.data(), uint32_t(data.size())), value <= 75);
        }
    }
    const std::vector<uint8_t> data = ride_writer("SHORT", {0, 0}).Data();
    // The buffer itself is complete. Only the length passed in is one byte short of the fixed
    // record, and that alone must be enough to refuse it.
    EXPECT_FALSE(ride_object_validate(data.data(), RIDE_OBJECT_RECORD_BYTES - 1));
}
