/*
 * Paints cars from a made-up ride object and compares the recorded paint calls with worked values.
 * The VehiclePaint fixture holds one car and a lookup guard that answers for a single slot with
 * the shared s_Object bytes; tests alter the car's fields or an entry's bytes and then call Pick,
 * which runs just the choice of image and box, or Paint, which runs the whole path to the recorded
 * calls. Image numbers are spaced so that a number gives away its entry and group. The last tests
 * check the box tables themselves and that picks stay inside them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/le_fields.h"
#include "game/core/sprite.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_object.h"
#include "game/rides/track_data.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_paint.h"
#include "tests/game/map/SceneryTestSupport.h"
#include "tests/game/paint/PaintCallLog.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr int SLOT = 3;
constexpr uint32_t G0 = 100000;
constexpr int Z = 120;
// Colour bits expected on a car's image: main colour from bit 19, additional colour from bit 24,
// and the top bit set. The 4 and 9 must match what SetUp gives the car. The 19 bits below are the
// image number, hence the 0x7FFFF masks in the tests.
constexpr uint32_t CAR_COLOURS = (4u << 19) | (9u << 24) | 0x80000000u;

// Shared by the whole fixture, so SetUp wipes it before each test. Fields are written as
// little-endian bytes at their offsets and read back through RideVehicleEntry.
uint8_t s_Object[RIDE_OBJECT_RECORD_BYTES];

// Any slot but 3 gives null, which is how the tests below get a car whose object is not loaded.
const uint8_t* lookup(int slot) { return slot == SLOT ? s_Object : nullptr; }

uint8_t* entry_bytes(int i) { return s_Object + RIDE_OBJECT_VEHICLE_ENTRIES + i * RIDE_OBJECT_VEHICLE_ENTRY_BYTES; }
const RideVehicleEntry* entry(int i) { return reinterpret_cast<const RideVehicleEntry*>(entry_bytes(i)); }

// Entry i: group k's first image is `first` + 1000 k, one image per step.
void make_entry(int i, uint16_t groups, uint32_t first = G0, uint32_t flags = 0, uint8_t order = 0) {
    uint8_t* e = entry_bytes(i);
    // Wiping the entry first lets a loop call this once per row with nothing left over from the
    // row before, rider sets and paint kind included.
    std::memset(e, 0, RIDE_OBJECT_VEHICLE_ENTRY_BYTES);
    // Bit k tells that group k has images. The image fields below are filled for groups 1 to 13
    // whatever the mask says, so a pick from an absent group shows up as a wrong number.
    write_le16(e + VEHICLE_ENTRY_IMAGE_GROUPS, groups);
    write_le16(e + VEHICLE_ENTRY_IMAGES_PER_STEP, 1);
    write_le32(e + VEHICLE_ENTRY_FLAGS, flags);
    write_le32(e + VEHICLE_ENTRY_FIRST_IMAGE, first);
    write_le32(e + VEHICLE_ENTRY_GROUP_IMAGE_13, first + 13000);
    // Groups 1 to 11 lie in consecutive four-byte fields, while 12 and 13 have offsets of their
    // own and are written apart.
    for (int k = 1; k <= 11; ++k)
        write_le32(e + VEHICLE_ENTRY_GROUP_IMAGE_1 + 4 * uint32_t(k - 1), first + 1000 * uint32_t(k));
    write_le32(e + VEHICLE_ENTRY_GROUP_IMAGE_12, first + 12000);
    e[VEHICLE_ENTRY_DRAW_ORDER] = order;
    e[VEHICLE_ENTRY_EXTRA_PAINT_KIND] = 1;
}

// Must keep the same spacing of 1000 as make_entry. For example image(5, 21) is 100000 + 5000 + 21
// = 105021.
uint32_t image(int group, int i, uint32_t first = G0) { return first + 1000 * uint32_t(group) + uint32_t(i); }

class VehiclePaint : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(s_Object, 0, sizeof(s_Object));
        // The bases are 20000 apart and the highest group starts at 13000, so the entries' ranges
        // do not overlap: entry 1 owns 120000 to 139999.
        for (int i = 0; i < 4; ++i)
            make_entry(i, 1, G0 + 20000 * uint32_t(i));
        std::memset(&m_Sprite, 0, sizeof(m_Sprite));
        // A view into m_Sprite and not a copy, so the sprite has to be cleared before the fields
        // are set. This car is not in the sprite pool.
        m_Car = vehicle_of(&m_Sprite);
        m_Car->m_RideObject = SLOT;
        m_Car->m_MainColour = 4;
        m_Car->m_AdditionalColour = 9;
        m_Car->m_ThirdColour = 11;
        g_GameState.m_Date.m_TickCounter = 0;
    }
    void Session(int rotation = 0, int zoom = 0) {
        scenery_test_paint_session(m_Target, 0, 0, rotation, zoom);
        g_PaintSession.m_PaintFlags = 0;
    }
    // Each call opens a new session and a new log, so the result holds the calls of this one
    // paint, in order. The d argument is the car's direction, 0 to 31.
    std::vector<PaintCall> Paint(int d, int zoom = 0) {
        Session(0, zoom);
        PaintCallLog log;
        vehicle_paint(&m_Sprite, Z, d);
        return log.Calls();
    }
    // Hands over all four entries without painting. The pick starts zeroed, so a failed one is
    // reported by the expectation and returned as image 0, box 0.
    VehicleImagePick Pick(int d) {
        const RideVehicleEntry* entries[4] = {entry(0), entry(1), entry(2), entry(3)};
        VehicleImagePick p{};
        EXPECT_TRUE(vehicle_paint_pick(*m_Car, entries, m_Car->m_Entry, d, &p));
        return p;
    }

    RideObjectLookupGuard m_Guard{lookup};
    SpriteRecord m_Sprite;
    Vehicle* m_Car = nullptr;
    DrawingTarget m_Target{};
};

}  // namespace

// The same car state appears with and without its group to show the fallback: at bank 2 and d 5,
// mask 0x0021 has group 5 and gives image 16 + 5 = 21 of it, while mask 0x0003 lacks it and gives
// flat image 5.
TEST_F(VehiclePaint, StandardProgramFallBacks) {
    struct Case {
        const char* m_What;
        uint16_t m_Groups;
        uint32_t m_Flags;
        int m_Pitch, m_Bank, m_Restraint, m_D, m_Order;
        uint32_t m_Image;
        int m_Box;
    };
    constexpr uint16_t ALL = 0x7FFF;
    // Groups differ in how finely they divide the turn. The base has 32 directions, pitch 3 has
    // eight (5 / 4 = 1) and pitch 9 has four (9 / 8 = 1). Flag bit 11 halves the base's directions
    // (9 / 2 = 4) and group bit 15 leaves it four (17 / 8 = 2). Restraint images exist only at
    // quarter turns, so d 8 uses group 13 and d 9 falls back.
    const Case cases[] = {
        {"bank 2 without group 5", 0x0003, 0, 0, 2, 0, 5, 0, image(0, 5), 2},
        {"bank 2 with group 5", 0x0021, 0, 0, 2, 0, 5, 0, image(5, 21), 110},
        {"bank 4 with group 5", 0x0021, 0, 0, 4, 0, 5, 0, image(5, 53), 118},
        {"bank 1 with group 5", 0x0021, 0, 0, 1, 0, 5, 0, image(5, 1), 2},
        {"gentle slope", 0x0003, 0, 2, 0, 0, 5, 0, image(1, 13), 18},
        {"gentle slope, 16 frames", 0x0003, 1u << 14, 2, 0, 0, 8, 0, image(1, 9), 20},
        {"gentle banked, near order", 0x0403, 0, 2, 2, 0, 5, 0, image(10, 5), 110},
        {"gentle banked, far order", 0x0403, 0, 2, 2, 0, 5, 6, image(10, 5), 18},
        {"gentle down", 0x0003, 0, 6, 0, 0, 5, 0, image(1, 45), 26},
        {"pitch 3 without group 2", 0x0003, 0, 3, 0, 0, 5, 0, image(1, 13), 18},
        {"pitch 3", 0x0007, 0, 3, 0, 0, 5, 0, image(2, 1), 33},
        {"pitch 7", 0x0007, 0, 7, 0, 0, 5, 0, image(2, 9), 37},
        {"pitch 9 down to the base", 0x0001, 0, 9, 0, 0, 5, 0, image(0, 5), 2},
        {"pitch 9", 0x000F, 0, 9, 0, 0, 9, 0, image(3, 1), 57},
        {"pitch 17", 0x000F, 0, 17, 0, 0, 9, 0, image(3, 5), 59},
        {"pitch 25", 0x1001, 0, 25, 0, 0, 8, 0, image(12, 5), 149},
        {"pitch 25 without group 12", 0x0001, 0, 25, 0, 0, 8, 0, image(0, 8), 4},
        {"pitch 51", 0x0011, 0, 51, 0, 0, 8, 0, image(4, 9), 101},
        {"pitch 54", 0x0011, 0, 54, 0, 0, 8, 0, image(4, 13), 103},
        {"pitch 50 bank 3", 0x0111, 0, 50, 3, 0, 8, 0, image(8, 5), 4},
        {"bank 5", 0x0041, 0, 0, 5, 0, 8, 0, image(6, 1), 125},
        {"bank 10", 0x0041, 0, 0, 10, 0, 8, 0, image(6, 5), 127},
        {"bank 7 without group 6, with 5", 0x0021, 0, 0, 7, 0, 8, 0, image(5, 24), 112},
        {"pitch 1 bank 2 without group 11", 0x0083, 0, 1, 2, 0, 8, 0, image(7, 8), 4},
        {"pitch 5 bank 4", 0x0883, 0, 5, 4, 0, 8, 0, image(11, 13), 4},
        {"pitch 59", 0x4001, 0, 59, 0, 0, 8, 0, image(12, 8), 20},
        {"restraints at a quarter", 0x2001, 0, 0, 0, 128, 8, 0, image(13, 5), 4},
        {"restraints between quarters", 0x2001, 0, 0, 0, 128, 9, 0, image(0, 9), 4},
        {"half base", 0x0001, 1u << 11, 0, 0, 0, 9, 0, image(0, 4), 4},
        {"eighth base", 0x8001, 0, 0, 0, 0, 17, 0, image(0, 2), 8},
        {"every group", ALL, 0, 4, 0, 0, 3, 0, image(2, 19), 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        // The draw order affects the box and not the image: the two gentle banked rows share
        // image(10, 5), but order 0 gets box 110 and order 6 gets box 18.
        make_entry(0, c.m_Groups, G0, c.m_Flags, uint8_t(c.m_Order));
        m_Car->m_Pitch = uint8_t(c.m_Pitch);
        m_Car->m_Bank = uint8_t(c.m_Bank);
        m_Car->m_RestraintPosition = uint8_t(c.m_Restraint);
        const VehicleImagePick p = Pick(c.m_D);
        EXPECT_EQ(p.m_Image, c.m_Image);
        EXPECT_EQ(p.m_Box, c.m_Box);
    }
}

TEST_F(VehiclePaint, InvertedTrackTakesTheNextEntryAndTheOneBefore) {
    make_entry(0, 0x1FFF, G0);
    make_entry(1, 0x1FFF, G0 + 20000);
    m_Car->m_UpdateFlags = VEHICLE_UPDATE_INVERTED;
    struct Case {
        int m_Pitch, m_Bank, m_TrackType;
        uint32_t m_First;
    };
    // The car is on entry 0, so an image from 120000 up means that the next entry was taken. Level
    // and gentle cars do so, the steep and strongly banked ones here stay on entry 0, and pitch 17
    // depends on the track: type 0 keeps entry 0, type 129 takes entry 1.
    const Case cases[] = {
        {0, 0, 0, G0 + 20000},    {2, 0, 0, G0 + 20000},    {20, 0, 0, G0}, {30, 0, 0, G0}, {17, 0, 0, G0},
        {17, 0, 129, G0 + 20000}, {18, 0, 127, G0 + 20000}, {0, 5, 0, G0},  {0, 17, 0, G0}, {57, 0, 0, G0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.m_Pitch << " bank " << c.m_Bank);
        m_Car->m_Pitch = uint8_t(c.m_Pitch);
        m_Car->m_Bank = uint8_t(c.m_Bank);
        m_Car->m_TrackTypeDir = uint16_t(c.m_TrackType * 4);
        const std::vector<PaintCall> calls = Paint(0);
        ASSERT_EQ(calls.size(), 1u);
        const uint32_t index = calls[0].m_Image & 0x7FFFF;
        // Only the range is tested, because the question is which entry was used and not which of
        // its frames.
        EXPECT_GE(index, c.m_First);
        EXPECT_LT(index, c.m_First + 20000);
        // An inverted car is painted 16 units higher than asked, whichever of the two entries
        // supplied the image.
        EXPECT_EQ(calls[0].m_Z, Z + 16);
    }
    // Entry 3 inverted would be past the object: nothing.
    m_Car->m_Entry = 3;
    EXPECT_TRUE(Paint(0).empty());
}

TEST_F(VehiclePaint, CarImageTakesSwingSpinAnimationAndItsBox) {
    make_entry(0, 0x0001, G0, (1u << 14) | (1u << 23), 0);
    m_Car->m_SwingImage = 2;
    m_Car->m_SpinPosition = 24;
    m_Car->m_AnimationFrame = 5;
    // The offsets add up: swing image 2, spin position 24 / 8 = 3 and frame 5 make 100010. The box
    // is 15 high because the table stores 14, one less than the height, and it starts 22 under Z,
    // at 98.
    const std::vector<PaintCall> calls = Paint(0);
    ASSERT_EQ(calls.size(), 1u);
    // Printed row 0 of table 0.
    EXPECT_EQ(calls[0], (PaintCall{(G0 + 2 + 3 + 5) | CAR_COLOURS, Z, 10, 4, 15, -5, -2, Z - 22}));
}

// A level car standing on a station piece has its box on the station's floor (track height
// + 4), riders too, so the floor and far platform sort behind it, also where its box reaches
// from under the floor to over it (a raft floating on its river); elsewhere, sloped, or with a
// box already over the floor (a hanging car), it keeps the table's box.
TEST_F(VehiclePaint, ALevelCarInAStationStandsItsBoxOnTheFloor) {
    make_entry(0, 0x0003);
    write_le32(entry_bytes(0) + VEHICLE_ENTRY_IMAGES_PER_CAR, 100);
    entry_bytes(0)[VEHICLE_ENTRY_RIDER_IMAGE_SETS] = 1;
    m_Car->m_RiderCount = 2;
    struct Case {
        const char* m_What;
        int m_TrackType, m_TrackZ, m_Pitch;
        int m_BoxZ;
    };
    // With Z at 120 the table's box starts at 98. The back station has its floor at 113 + 4 = 117,
    // so the box is lifted to 117; for the floating car the floor is 110, still above 98, and the
    // box goes to 110. The hanging car's floor is 95, below the box already, so 98 stays.
    const Case cases[] = {
        {"back station", TRACK_TYPE_STATION_BACK, Z - 7, 0, Z - 7 + 4},
        {"front station", TRACK_TYPE_STATION_FRONT, Z - 7, 0, Z - 7 + 4},
        {"middle station", TRACK_TYPE_STATION_MIDDLE, Z - 9, 0, Z - 9 + 4},
        {"floating over a station's floor", TRACK_TYPE_STATION_MIDDLE, Z - 14, 0, Z - 14 + 4},
        {"level track", 0, Z - 7, 0, Z - 22},
        {"sloped in a station", TRACK_TYPE_STATION_MIDDLE, Z - 7, 2, Z - 22},
        {"hanging under a station's rail", TRACK_TYPE_STATION_MIDDLE, Z - 29, 0, Z - 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        m_Car->m_TrackTypeDir = uint16_t(c.m_TrackType * 4);
        m_Car->m_TrackZ = uint16_t(c.m_TrackZ);
        m_Car->m_Pitch = uint8_t(c.m_Pitch);
        const std::vector<PaintCall> calls = Paint(0);
        // The second call is the riders' image. It must get the same box height as the car, or the
        // two could sort differently against the platform.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].m_BoxZ, c.m_BoxZ);
        EXPECT_EQ(calls[1].m_BoxZ, c.m_BoxZ);
        // The height is unchanged, so the box is shifted as a whole and not cut off at the floor.
        EXPECT_EQ(calls[0].m_LenZ, 15);
    }
}

TEST_F(VehiclePaint, RidersByImageSetsAndZoom) {
    uint8_t* e = entry_bytes(0);
    write_le32(e + VEHICLE_ENTRY_IMAGES_PER_CAR, 100);
    // Seat i gets colour i + 1, so the colours of a painted image tell which seats it stands for.
    for (uint8_t i = 0; i < 8; ++i)
        m_Car->m_RiderColours[i] = uint8_t(i + 1);
    struct Case {
        int m_Sets, m_Riders, m_Zoom;
        size_t m_Calls;
    };
    // Rider images number the smaller of the sets and the riders in pairs, rounded up. With 8
    // sets, 6 riders add 3 images and 1 rider adds 1; with 2 sets, 6 riders are cut to 2. Zoom 2
    // drops them and leaves the car alone.
    const Case cases[] = {
        {2, 6, 0, 3}, {8, 6, 0, 4}, {8, 6, 1, 4}, {8, 6, 2, 1}, {1, 6, 0, 2}, {0, 6, 0, 1}, {8, 0, 0, 1}, {8, 1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Sets << " sets, " << c.m_Riders << " riders, zoom " << c.m_Zoom);
        e[VEHICLE_ENTRY_RIDER_IMAGE_SETS] = uint8_t(c.m_Sets);
        m_Car->m_RiderCount = uint8_t(c.m_Riders);
        const std::vector<PaintCall> calls = Paint(0, c.m_Zoom);
        ASSERT_EQ(calls.size(), c.m_Calls);
        for (size_t k = 1; k < calls.size(); ++k) {
            // Image k carries seats 2k - 2 and 2k - 1, so k = 3 is image 100300 with colours 5 and
            // 6. Its high bits are 0xA0000000, where the car's own are 0x80000000.
            const uint32_t colours = ((2u * uint32_t(k) - 1) << 19) | ((2u * uint32_t(k)) << 24) | 0xA0000000u;
            EXPECT_EQ(calls[k].m_Image, (G0 + 100 * uint32_t(k)) | colours);
            EXPECT_EQ(calls[k].m_BoxZ, calls[0].m_BoxZ);
        }
    }
    // A designer run shows the first set without riders.
    e[VEHICLE_ENTRY_RIDER_IMAGE_SETS] = 2;
    m_Car->m_RiderCount = 0;
    m_Car->m_UpdateFlags = VEHICLE_UPDATE_DESIGNER_RUN;
    EXPECT_EQ(Paint(0).size(), 2u);
}

// Slot 77 has no object, so getting a call at all shows that the wreckage bit is handled without
// one. The expected image has no colour bits, and the four riders must not add a second call.
TEST_F(VehiclePaint, WreckageIgnoresEntryAndColours) {
    m_Car->m_RideObject = 77;  // not loaded
    m_Car->m_SpriteFlags = 0x80;
    m_Car->m_AnimationFrame = 3;
    m_Car->m_RiderCount = 4;
    const std::vector<PaintCall> calls = Paint(5);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (PaintCall{22495, Z, 1, 1, 1, 0, 0, Z + 2}));
}

TEST_F(VehiclePaint, MissingObjectLogsAndDrawsNothing) {
    // The capture has to exist before Paint runs, since the warning is written during the paint.
    LogCapture log;
    m_Car->m_RideObject = 78;
    EXPECT_TRUE(Paint(0).empty());
    EXPECT_TRUE(log.Contains("*WARNING - Vehicle 78 not found"));
}

TEST_F(VehiclePaint, CableLiftCarsUseTheBuiltInEntry) {
    // The lookup gives null for 255 just as for 78, yet this car is drawn, because its entry
    // belongs to the paint code. Pitch 4 adds 16 to direction 2, hence the 18, and the box comes
    // from the table of draw order 14.
    m_Car->m_RideObject = 255;
    m_Car->m_Pitch = 4;
    const std::vector<PaintCall> calls = Paint(2);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].m_Image & 0x7FFFF, 29263u + 18);
    const VehicleBox& b = g_VehicleBoxTables[14].m_Boxes[41];
    EXPECT_EQ(calls[0].m_LenX, b.m_LengthX);
    EXPECT_EQ(calls[0].m_BoxZ, Z + b.m_Z);
}

TEST_F(VehiclePaint, SpecialKindsTable) {
    struct Case {
        const char* m_What;
        uint8_t m_Kind;
        int m_Restraint, m_Riders;
        uint32_t m_Velocity;
        std::vector<uint32_t> m_Indices;
        uint8_t m_Golf = 0;
    };
    // The vectors are compared in order, so a row fixes the paint order too. For the swinging
    // seat, restraint 128 moves both seat images up by 4 and three riders add two more. The splash
    // is absent at speed 0x50000 and present at 0x60000, with an image from outside the object.
    // The golf ball is drawn only in the row that sets a golf animation.
    const Case cases[] = {
        {"swinging seat", 2, 0, 0, 0, {G0 + 2, G0 + 1}},
        {"swinging seat with riders", 2, 128, 3, 0, {G0 + 6, G0 + 5, G0 + 9 + 2, G0 + 9 + 3 + 2}},
        {"swinging boat at rest", 3, 0, 0, 0, {G0 + 8, G0 + 9}},
        {"spinning seat", 4, 0, 2, 0, {G0, G0 + 72}},
        {"ring", 9, 0, 1, 0, {G0 + 4, G0 + 8, G0 + 20}},
        {"side splash too slow", 11, 0, 0, 0x50000, {}},
        {"side splash", 11, 0, 0, 0x60000, {29095}},
        {"two parts", 16, 0, 0, 0, {G0, G0 + 1}},
        {"four seats spinning", 15, 0, 2, 0, {G0, G0 + 72, G0 + 144}},
        {"golf ball at rest", 6, 0, 0, 0, {}},
        {"golf ball moving", 6, 0, 0, 0, {G0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        make_entry(0, 1);
        // Written after make_entry, which would wipe it. The car fields are set in each row as
        // well, so riders or speed do not leak into the next kind.
        entry_bytes(0)[VEHICLE_ENTRY_PAINT_KIND] = c.m_Kind;
        m_Car->m_RestraintPosition = uint8_t(c.m_Restraint);
        m_Car->m_RiderCount = uint8_t(c.m_Riders);
        m_Car->m_Velocity = int32_t(c.m_Velocity);
        m_Car->m_GolfAnimation = c.m_Golf;
        std::vector<uint32_t> got;
        for (const PaintCall& call : Paint(0))
            got.push_back(call.m_Image & 0x7FFFF);
        EXPECT_EQ(got, c.m_Indices);
    }
}

// A player shows its animation's frame, and once the animation has played (the frame left
// at its length until the next one starts) its last pose: never nothing while it walks on.
TEST_F(VehiclePaint, GolfPlayerHoldsTheLastPoseOfAPlayedAnimation) {
    // The motion data is loaded first, because the expected images are computed from the
    // animation's own frame list.
    track_data_init_motion();
    const VehicleMotionAnimation swing = vehicle_motion_data_length(2);
    // With a single frame the first and last poses would be the same, and the rows below could not
    // tell holding the last pose from going back to the first.
    ASSERT_GT(swing.m_Length, 1);
    sprite_pool_reset();
    SpriteRecord* guest = sprite_allocate(0);
    ASSERT_NE(guest, nullptr);
    // The player takes its colours from the guest in seat 0, found by sprite index, so a real pool
    // sprite is needed. Colours 6 and 13 differ from the car's 4 and 9 and show which pair was
    // used.
    guest->m_Kind = SPRITE_KIND_PERSON;
    peep_of(guest)->m_ShirtColour = 6;
    peep_of(guest)->m_TrousersColour = 13;
    make_entry(0, 1);
    entry_bytes(0)[VEHICLE_ENTRY_PAINT_KIND] = 5;
    m_Car->m_RiderCount = 1;
    m_Car->m_Riders[0] = sprite_index_of(guest);
    m_Car->m_GolfAnimation = 2;
    // Each frame has four images, one per quarter turn, after one leading image. Direction 16 is
    // quarter 16 / 8 = 2, which gives G0 + 1 + 4 * frame + 2.
    const uint32_t last = G0 + 1 + 4u * swing.m_Frames[swing.m_Length - 1] + 2;
    const struct {
        int m_Frame;
        uint32_t m_Image;
    } cases[] = {
        {0, G0 + 1 + 4u * swing.m_Frames[0] + 2},
        {swing.m_Length - 1, last},
        {swing.m_Length, last},
        {255, last},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Frame);
        // Frame numbers from the length up to 255 have no entry in the frame list, so the painter
        // has to hold on to the last one instead of indexing with them.
        m_Car->m_AnimationFrame = uint8_t(c.m_Frame);
        const std::vector<PaintCall> calls = Paint(16);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].m_Image & 0x7FFFF, c.m_Image);
        EXPECT_EQ(calls[0].m_Image >> 19 & 31, 6u);
        EXPECT_EQ(calls[0].m_Image >> 24 & 31, 13u);
    }
    // Not at zoom 2, and an animation outside the nine draws nothing.
    m_Car->m_AnimationFrame = 0;
    EXPECT_TRUE(Paint(16, 2).empty());
    m_Car->m_GolfAnimation = 9;
    EXPECT_TRUE(Paint(16).empty());
    // SetUp does not reset the pool, so the guest is cleared out here before another test runs.
    sprite_pool_reset();
}

// The two cars name each other as next, so handing the painting on without a limit would go round
// forever once both are of kind 8.
TEST_F(VehiclePaint, NeighbourKindsHopOnceAtMost) {
    sprite_pool_reset();
    SpriteRecord* a = sprite_allocate(0);
    SpriteRecord* b = sprite_allocate(0);
    ASSERT_TRUE(a && b);
    for (SpriteRecord* s : {a, b}) {
        std::memset(s->m_Body, 0, sizeof(s->m_Body));
        s->m_Kind = SPRITE_KIND_VEHICLE;
        vehicle_of(s)->m_RideObject = SLOT;
    }
    vehicle_of(a)->m_NextOnRide = sprite_index_of(b);
    vehicle_of(b)->m_NextOnRide = sprite_index_of(a);
    vehicle_of(b)->m_Entry = 1;
    b->m_X = 64;
    // Car a uses entry 0 and now passes the painting on, while car b uses entry 1, still of kind
    // 0, and draws. Image 120000 and origin 64 show that b is painted with its own entry and at
    // its own place.
    entry_bytes(0)[VEHICLE_ENTRY_PAINT_KIND] = 8;
    Session();
    {
        // Paint would draw the fixture's own sprite, so the log is made by hand here. The inner
        // scope ends it before the second one begins.
        PaintCallLog log;
        vehicle_paint(a, Z, 0);
        ASSERT_EQ(log.Calls().size(), 1u);
        EXPECT_EQ(log.Calls()[0].m_Image & 0x7FFFF, G0 + 20000);
        EXPECT_EQ(g_PaintSession.m_OriginX, 64);
    }
    // Both cars hand the painting on: it ends after one hop.
    entry_bytes(1)[VEHICLE_ENTRY_PAINT_KIND] = 8;
    Session();
    PaintCallLog log;
    vehicle_paint(a, Z, 0);
    EXPECT_TRUE(log.Calls().empty());
    sprite_pool_reset();
}

// ---- The box tables -------------------------------------------------------------------------------

TEST(VehiclePaintBoxes, TablesHoldThePrintedRowsAndTheirSizes) {
    struct Row {
        int m_Index;
        VehicleBox m_Box;
    };
    // A row holds the three offsets, then the lengths, the last of them stored less one. The
    // comparison is bytewise, so all six values have to match.
    const Row rows[] = {
        {0, {-5, -2, -22, 10, 4, 14}},   {32, {-10, -6, -22, 16, 12, 14}}, {56, {-10, -6, -33, 20, 12, 24}},
        {60, {-10, -6, -43, 5, 12, 34}}, {100, {-8, -8, -22, 16, 16, 14}}, {108, {-8, -6, 11, 16, 12, 4}},
    };
    for (const Row& r : rows) {
        const VehicleBox& b = g_VehicleBoxTables[0].m_Boxes[r.m_Index];
        EXPECT_EQ(std::memcmp(&b, &r.m_Box, sizeof(VehicleBox)), 0) << r.m_Index;
    }
    // A table's size is the limit for its box index, and it depends on the draw order: the first
    // twelve have 224 rows, the last four only 32, 32, 56 and 16.
    const int sizes[VEHICLE_DRAW_ORDER_COUNT] = {224, 224, 224, 224, 224, 224, 224, 224,
                                                 224, 224, 224, 224, 32,  32,  56,  16};
    for (int o = 0; o < VEHICLE_DRAW_ORDER_COUNT; ++o) {
        EXPECT_EQ(g_VehicleBoxTables[o].m_Count, sizes[o]) << o;
        for (int i = 0; i < g_VehicleBoxTables[o].m_Count; ++i) {
            const VehicleBox& b = g_VehicleBoxTables[o].m_Boxes[i];
            // A stored height of 0 is still one unit thick, so it is allowed, whereas a length of
            // 0 in x or y would leave an empty box.
            EXPECT_TRUE(b.m_LengthX > 0 && b.m_LengthY > 0 && b.m_LengthZLess1 >= 0) << o << " " << i;
        }
    }
}

// The small tables serve cars that stand a unit or two over a floor or road as thin as that
// (karts over their tarmac, bumper cars over their floor, boats): a level car's box starts at
// its point and reaches up, and a car on a gentle slope keeps its box's top over the point,
// so the floor under it sorts behind it.
TEST(VehiclePaintBoxes, TheSmallTablesStandTheirCarsOnTheirPoint) {
    // Order 14 is left out although it is small too: it is the table of the cable lift car.
    for (int order : {12, 13, 15}) {
        const VehicleBoxTable& t = g_VehicleBoxTables[order];
        for (int i = 0; i < t.m_Count; ++i) {
            const VehicleBox& b = t.m_Boxes[i];
            // The first 16 rows are the level ones. Order 15 has no others, so there the slope
            // limits below are tried on level rows only.
            if (i < 16) {
                EXPECT_EQ(b.m_Z, 0) << order << " " << i;
            }
            // The top has to clear the point by more than 4 units and the bottom may dip at most 8
            // under it. A box with its top lower than that could sort behind the floor it stands
            // on.
            EXPECT_GT(b.m_Z + b.m_LengthZLess1, 4) << order << " " << i;
            EXPECT_GE(b.m_Z, -8) << order << " " << i;
        }
    }
}

TEST(VehiclePaintBoxes, EveryIndexARuleCanPickExists) {
    uint8_t object[RIDE_OBJECT_RECORD_BYTES] = {};
    const RideObject* o = reinterpret_cast<const RideObject*>(object);
    SpriteRecord sprite{};
    Vehicle& car = *vehicle_of(&sprite);
    // The masks keep the base alone, groups 0 to 14, 0 to 13 and 0 to 11, so both a group's own
    // boxes and the fallbacks for missing ones are visited. Orders 0 and 6 are the two that chose
    // different boxes in the fallback table above.
    for (uint16_t groups : {uint16_t(0x0001), uint16_t(0x7FFF), uint16_t(0x3FFF), uint16_t(0x0FFF)}) {
        for (uint8_t order : {uint8_t(0), uint8_t(6)}) {
            uint8_t* e = object + RIDE_OBJECT_VEHICLE_ENTRIES;
            write_le16(e + VEHICLE_ENTRY_IMAGE_GROUPS, groups);
            e[VEHICLE_ENTRY_DRAW_ORDER] = order;
            // The other entries are null because this car is not inverted, so its pick must manage
            // with entry 0 alone.
            const RideVehicleEntry* entries[4] = {&o->Entry(0), nullptr, nullptr, nullptr};
            for (int pitch = 0; pitch < 256; ++pitch)
                for (int bank = 0; bank < 32; ++bank)
                    for (int d = 0; d < 32; ++d) {
                        car.m_Pitch = uint8_t(pitch);
                        car.m_Bank = uint8_t(bank);
                        VehicleImagePick p{};
                        // This runs for 256 * 32 * 32 = 262144 states per mix of groups and order,
                        // including pitches that have no picture of their own. Asserting ends the
                        // test at the first bad state instead of printing one failure for each.
                        ASSERT_TRUE(vehicle_paint_pick(car, entries, 0, d, &p));
                        ASSERT_LT(p.m_Box, 224) << pitch << " " << bank << " " << d;
                        ASSERT_GE(p.m_Box, 0);
                    }
        }
    }
    // The cable-lift entry's groups keep to the 56 boxes of its order.
    const RideVehicleEntry* cable[4] = {&vehicle_paint_cable_lift_entry(), nullptr, nullptr, nullptr};
    // Held against the table's own count, since an index that fits the 224-row tables could still
    // run past the 56 rows of order 14.
    for (int pitch = 0; pitch < 256; ++pitch)
        for (int bank = 0; bank < 32; ++bank)
            for (int d = 0; d < 32; ++d) {
                car.m_Pitch = uint8_t(pitch);
                car.m_Bank = uint8_t(bank);
                VehicleImagePick p{};
                ASSERT_TRUE(vehicle_paint_pick(car, cable, 0, d, &p));
                ASSERT_LT(p.m_Box, g_VehicleBoxTables[14].m_Count) << pitch << " " << bank << " " << d;
            }
}
