#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/le_fields.h"
#include "game/map/plugin.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_data_types.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_paint.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_type_tables.h"
#include "tests/tools/assetgen/BuiltObjects.h"
#include "tests/tools/assetgen/ContentCatalogueFixture.h"
#include "tools/assetgen/ContentCars.h"
#include "tools/assetgen/ContentFlatRides.h"
#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentModels.h"
#include "tools/assetgen/ContentRoster.h"
#include "tools/assetgen/ContentSolids.h"

namespace {

// Entry 0's images start after the three previews; group 1 follows the 32 flat headings.
constexpr uint32_t FLAT = 3;
constexpr uint32_t SLOPES = FLAT + 32;
constexpr uint32_t SLOPE_GENTLE = SLOPES + 8;  // pitch 2, by heading

bool same(const ContentPicture& a, const ContentPicture& b) {
    return a.m_XOffset == b.m_XOffset && a.m_YOffset == b.m_YOffset && a.m_Width == b.m_Width &&
           a.m_Height == b.m_Height && a.m_Pixels == b.m_Pixels;
}

// Pixels of each remap colour (1: 243-254, 2: 202-213, 3: 46-57) and of anything else.
struct Colours {
    int m_Remap[4] = {0, 0, 0, 0};
};
Colours colours_of(const ContentPicture& p) {
    Colours c;
    for (uint8_t v : p.m_Pixels) {
        if (v == 0)
            continue;
        const int k = v >= 243 && v <= 254 ? 1 : v >= 202 && v <= 213 ? 2 : v >= 46 && v <= 57 ? 3 : 0;
        ++c.m_Remap[k];
    }
    return c;
}

ContentPicture person(const ContentPersonPose& pose) {
    ContentCanvas canvas(-24, -48, 48, 64, {0, 0, 0});
    content_draw_person(canvas, pose);
    ContentPicture p;
    canvas.Crop(0, &p.m_XOffset, &p.m_YOffset, &p.m_Width, &p.m_Height, &p.m_Pixels);
    return p;
}

// The topmost opaque row of a picture, in screen rows from the sprite point.
int top_row(const ContentPicture& p) {
    for (int y = 0; y < p.m_Height; ++y)
        for (int x = 0; x < p.m_Width; ++x)
            if (p.m_Pixels[size_t(y) * size_t(p.m_Width) + size_t(x)] != 0)
                return p.m_YOffset + y;
    return INT32_MAX;
}

// The roster's row of a built object.
const ContentRosterRow& row_of(const BuiltObject& o) {
    static const ContentRosterRow none;
    for (const ContentRosterRow& r : content_roster_rows())
        if (r.m_Identifier == o.Identifier())
            return r;
    ADD_FAILURE() << "no roster row for " << o.Identifier();
    return none;
}

const std::vector<uint8_t>& record_of(const BuiltObject& o) { return o.m_Record; }
std::string id_of(const BuiltObject& o) { return o.Identifier(); }

bool is_stall(const BuiltObject& o) { return row_of(o).m_Kind == CONTENT_ROSTER_BUILDING; }
bool is_flat_ride(const BuiltObject& o) { return row_of(o).m_Kind == CONTENT_ROSTER_FLAT; }
bool is_car(const BuiltObject& o) { return row_of(o).m_Kind == CONTENT_ROSTER_CARS; }
// Mini golf's players and balls, which their own programs draw from the animations.
bool is_golf(const BuiltObject& o) {
    const uint8_t kind = o.m_Record[RIDE_OBJECT_VEHICLE_ENTRIES + VEHICLE_ENTRY_PAINT_KIND];
    return kind == 5 || kind == 6;
}

uint16_t groups_of(const BuiltObject& o) {
    return read_le16(o.m_Record.data() + RIDE_OBJECT_VEHICLE_ENTRIES + VEHICLE_ENTRY_IMAGE_GROUPS);
}

const ContentPicture& picture_of(const BuiltObject& o, uint32_t index) { return o.m_Images.at(index).m_Picture; }
bool drawn(const BuiltObject& o, uint32_t index) { return index < o.m_Images.size() && o.m_Images[index].Drawn(); }

// Entry 0's images: where they start, a car's count without riders, images a step.
struct EntryImages {
    uint32_t m_First = 0, m_PerCar = 0, m_Step = 1;
};
EntryImages entry_images(const BuiltObject& o) {
    EntryImages e;
    EXPECT_TRUE(content_ride_object_entry_images(o.m_Record, 0, &e.m_First, &e.m_PerCar, &e.m_Step));
    return e;
}

// The whole sprite data file, built once.
struct SpriteData {
    SpriteDataWriter m_Writer;
    std::string m_Error;
    bool m_Ok = false;
};

const SpriteData& sprite_data() {
    static SpriteData* s_Data = [] {
        auto* d = new SpriteData;
        d->m_Ok = content_build_sprite_data(d->m_Writer, &d->m_Error);
        return d;
    }();
    return *s_Data;
}

// An image and its half-size versions, down the zoom offsets.
std::vector<uint32_t> chain_of(const SpriteDataWriter& w, uint32_t image) {
    std::vector<uint32_t> chain{image};
    while ((w.Entry(image).m_Flags & SPRITE_FLAG_HAS_HALF_SIZE) && w.Entry(image).m_ZoomOffset <= image &&
           chain.size() < 8)
        chain.push_back(image -= w.Entry(image).m_ZoomOffset);
    return chain;
}

bool drawn_at(const SpriteDataWriter& w, uint32_t image) {
    return w.Entry(image).m_Width > 0 && w.Entry(image).m_Height > 0 && !w.Data(image).empty();
}

bool same_entry(const SpriteDataWriter& w, uint32_t a, uint32_t b) {
    const SpriteFileEntry ea = w.Entry(a), eb = w.Entry(b);
    return ea.m_Width == eb.m_Width && ea.m_Height == eb.m_Height && ea.m_XOffset == eb.m_XOffset &&
           ea.m_YOffset == eb.m_YOffset && w.Data(a) == w.Data(b);
}

}  // namespace

// ---- Cars ----

TEST(ContentRideObjects, EveryPaintedRideTypeHasObjectsWithTheirVehicleEntry) {
    std::set<int> types;
    for (const BuiltObject& o : built_ride_objects()) {
        SCOPED_TRACE(id_of(o));
        const std::vector<uint8_t>& r = record_of(o);
        for (int i = 0; i < 3; ++i)
            if (r[RIDE_OBJECT_RIDE_TYPES + i] != 255)
                types.insert(r[RIDE_OBJECT_RIDE_TYPES + i]);
        const uint8_t* e = r.data() + RIDE_OBJECT_VEHICLE_ENTRIES;
        EXPECT_TRUE(read_le16(e + VEHICLE_ENTRY_IMAGE_GROUPS) & VEHICLE_IMAGE_GROUP_USED);
        EXPECT_GE(e[VEHICLE_ENTRY_RIDER_IMAGE_SETS] * 2, e[VEHICLE_ENTRY_SEAT_COUNT] - (is_car(o) ? 1 : 99));
        EXPECT_TRUE(o.m_Images.at(0).Drawn());  // the preview
        if (is_stall(o)) {
            // Its pictures, one a direction (or a back and front half), from the shop painter.
            EXPECT_NE(r[RIDE_OBJECT_SHOP_ITEM] == SHOP_ITEM_NONE,
                      ride_type_is_stall_or_facility(r[12]) && r[12] != 36 && r[12] != 45 && r[12] != 48);
            int pictures = 0;
            for (uint32_t k = FLAT; k < o.m_Images.size(); ++k)
                pictures += drawn(o, k);
            EXPECT_TRUE(pictures == 4 || pictures == 6) << pictures;
        } else if (is_car(o)) {
            EXPECT_EQ(o.m_Images.size(), content_ride_object_table(r));
        }
    }
    for (int t = 0; t < RIDE_TYPE_COUNT; ++t)
        EXPECT_EQ(types.count(t), content_roster_type_painted(t) ? 1u : 0u) << t;
}

TEST(ContentRideObjects, EachHeadingDiffersFromItsNeighbourAndPitchGroupsDiffer) {
    for (const BuiltObject& o : built_ride_objects()) {
        if (!is_car(o) || is_golf(o))
            continue;
        SCOPED_TRACE(id_of(o));
        const EntryImages e = entry_images(o);
        const bool level_only = (groups_of(o) & 2) == 0;
        // Free-moving cars and tower cabins face the four ways only.
        if (e.m_PerCar < 32 * e.m_Step)
            continue;
        for (uint32_t d = 0; d < 32; ++d) {
            const uint32_t a = e.m_First + d * e.m_Step, b = e.m_First + ((d + 1) % 32) * e.m_Step;
            ASSERT_TRUE(drawn(o, a)) << d;
            EXPECT_FALSE(same(picture_of(o, a), picture_of(o, b))) << d;
        }
        if (level_only || (read_le32(o.m_Record.data() + RIDE_OBJECT_VEHICLE_ENTRIES + VEHICLE_ENTRY_FLAGS) &
                           VEHICLE_ENTRY_FLAG_32_FRAMES))
            continue;
        const uint32_t slope = content_ride_object_group_first(o.m_Record, 1) + 8 * e.m_Step;
        for (uint32_t d = 0; d < 32; ++d) {
            ASSERT_TRUE(drawn(o, slope + d * e.m_Step)) << d;
            EXPECT_FALSE(same(picture_of(o, e.m_First + d * e.m_Step), picture_of(o, slope + d * e.m_Step))) << d;
            // Climbing and falling the same slope differ too.
            EXPECT_FALSE(same(picture_of(o, slope + d * e.m_Step), picture_of(o, slope + (32 + d) * e.m_Step))) << d;
        }
    }
}

TEST(ContentRideObjects, CarsCarryTheirThreeRemapColoursAndRidersTheirTwo) {
    for (const BuiltObject& o : built_ride_objects()) {
        if (!is_car(o) || is_golf(o))
            continue;
        SCOPED_TRACE(id_of(o));
        const EntryImages e = entry_images(o);
        const uint8_t* entry = o.m_Record.data() + RIDE_OBJECT_VEHICLE_ENTRIES;
        for (uint32_t d : {0u, 5u, 12u, 27u}) {
            const uint32_t image = e.m_First + (d % (e.m_PerCar / e.m_Step)) * e.m_Step;
            const Colours car = colours_of(picture_of(o, image));
            EXPECT_GT(car.m_Remap[1], 0) << d;
            EXPECT_GT(car.m_Remap[2], 0) << d;
            EXPECT_GT(car.m_Remap[3], 0) << d;
            if (entry[VEHICLE_ENTRY_RIDER_IMAGE_SETS] == 0)
                continue;
            // The first rider set: riders in the first and second colours, over the car.
            ASSERT_TRUE(drawn(o, image + e.m_PerCar)) << d;
            const Colours riders = colours_of(picture_of(o, image + e.m_PerCar));
            EXPECT_GT(riders.m_Remap[1], 0) << d;
            if (entry[VEHICLE_ENTRY_SEAT_COUNT] > 1) {
                EXPECT_GT(riders.m_Remap[2], 0) << d;
            }
            EXPECT_EQ(riders.m_Remap[3], 0) << d;
        }
    }
}

// Each image group an object's entry names holds pictures the painter took, and no picture
// of one group is another group's.
template <typename Object, typename Drawn, typename Picture>
void expect_groups_apart(const Object& o, const std::vector<uint8_t>& r, Drawn&& is_drawn, Picture&& picture) {
    const uint16_t groups = read_le16(r.data() + RIDE_OBJECT_VEHICLE_ENTRIES + VEHICLE_ENTRY_IMAGE_GROUPS) & 0x7FFE;
    std::vector<std::pair<uint32_t, int>> starts;
    for (int g = 0; g <= 14; ++g)
        if (g == 0 || ((groups >> g) & 1))
            starts.emplace_back(content_ride_object_group_first(r, g), g);
    std::sort(starts.begin(), starts.end());
    uint32_t first = 0, per_car = 0;
    ASSERT_TRUE(content_ride_object_entry_images(r, 0, &first, &per_car));
    const uint32_t car_end = first + per_car;
    std::map<std::vector<uint8_t>, int> owner;
    for (size_t k = 0; k < starts.size(); ++k) {
        const uint32_t end = k + 1 < starts.size() ? starts[k + 1].first : car_end;
        const int g = starts[k].second;
        int recorded = 0;
        for (uint32_t i = starts[k].first; i < end; ++i) {
            if (!is_drawn(o, i))
                continue;
            ++recorded;
            const ContentPicture& p = picture(o, i);
            std::vector<uint8_t> key = p.m_Pixels;
            key.push_back(uint8_t(p.m_Width));
            const auto [it, fresh] = owner.emplace(key, g);
            EXPECT_TRUE(fresh || it->second == g) << "group " << g << " image " << i << " is group " << it->second;
        }
        EXPECT_GT(recorded, 0) << "group " << g;
    }
}

// The groups an object names are the ones its ride types' track reaches, each holding its
// own pictures.
TEST(ContentRideObjects, EveryGroupTheTrackReachesIsNamedAndDrawnApart) {
    uint16_t all = 0;
    for (const BuiltObject& o : built_ride_objects()) {
        const ContentRosterRow& row = row_of(o);
        if (!is_car(o) || is_golf(o) || !row.m_Cars[0].m_AutoGroups)
            continue;
        SCOPED_TRACE(id_of(o));
        const uint16_t groups = groups_of(o) & 0x7FFE & ~(1u << 13);
        uint16_t reached = 0;
        for (uint8_t rt : row.m_RideTypes)
            if (!content_roster_car_stays_level(rt)) {
                reached = uint16_t(reached | content_car_groups(rt));
                for (const ContentCarCode& c : content_car_codes(rt)) {
                    const int g = content_car_group_of(c);
                    EXPECT_TRUE(g == 0 || ((groups >> g) & 1)) << int(c.m_Pitch) << "/" << int(c.m_Bank);
                }
            }
        EXPECT_EQ(groups, reached);
        all = uint16_t(all | groups);
        expect_groups_apart(
            o, o.m_Record, [](const BuiltObject& b, uint32_t i) { return drawn(b, i); },
            [](const BuiltObject& b, uint32_t i) -> const ContentPicture& { return picture_of(b, i); });
    }
    // The roster's tracks reach every attitude group of the standard program but pitch 59's.
    EXPECT_EQ(all, 0x1FFE);
}

// A car of every group of the standard program (1-12: banked, steep, vertical, twisting and
// corkscrew cars among them; 13 the restraints opening) draws its own attitudes.
ContentRosterRow every_group_row(const char* id) {
    ContentRosterRow row;
    row.m_Identifier = id;
    row.m_Line = 1;
    row.m_RideTypes = {52};
    row.m_Name = row.m_Description = row.m_Capacity = "Test";
    row.m_Model = "steel";
    ContentRosterCar car;
    car.m_Shape = content_car_shape(CONTENT_CAR_STEEL, 20, 2);
    car.m_Seats = 4;
    car.m_RiderSets = 2;
    car.m_Spacing = 22 * 8716;
    car.m_Mass = 100;
    car.m_AutoGroups = false;
    car.m_Groups = 0x3FFE;
    row.m_Cars = {car};
    row.m_Colours = {3, 7, 12};
    return row;
}

TEST(ContentRideObjects, EveryGroupOfTheProgramDrawsItsOwnAttitude) {
    std::vector<ContentObject> objects;
    std::string error;
    ASSERT_TRUE(content_build_roster_objects({every_group_row("ALLGRPS")}, "t.txt", &objects, &error)) << error;
    ASSERT_EQ(objects.size(), 1u);
    const ContentObject& object = objects[0];
    expect_groups_apart(
        object, object.m_Writer.Record(),
        [](const ContentObject& c, uint32_t i) {
            return c.m_Recorded.Uses().count(i) != 0 && c.m_Pictures.at(i).m_Width > 0;
        },
        [](const ContentObject& c, uint32_t i) -> const ContentPicture& { return c.m_Pictures.at(i); });
    // Banked the car leans: the left and right banks of the level car differ from it and
    // from each other.
    const ContentCarShape shape = content_car_shape(CONTENT_CAR_STEEL, 20, 2);
    const auto car = [&](int pitch, int bank) {
        ContentCanvas canvas(-40, -56, 80, 80, {0, 0, 0});
        ContentCarPose pose;
        pose.m_Direction = 4;
        pose.m_Pitch = pitch;
        pose.m_Bank = bank;
        content_draw_car(canvas, shape, pose);
        ContentPicture p;
        canvas.Crop(0, &p.m_XOffset, &p.m_YOffset, &p.m_Width, &p.m_Height, &p.m_Pixels);
        return p;
    };
    const ContentPicture level = car(0, 0), left = car(0, 2), right = car(0, 4);
    EXPECT_FALSE(same(level, left));
    EXPECT_FALSE(same(level, right));
    EXPECT_FALSE(same(left, right));
}

// Boats, tubs and mine wagons are open: an empty one seen across a corner shows its inside
// past the near rim (a lid over it hid it, and seated riders showed as standing on a slab):
// the boats' is wooden, the tubs' and wagons' in the seats' colour. The low ones show it from
// every corner, the high-sided boats from their best.
TEST(ContentRideObjects, OpenCarsShowTheirInsides) {
    struct Open {
        ContentCarFamily m_Family;
        float m_Length;
        int m_Rows;
        bool m_Wooden;   // the inside wooden, else in the seats' colour
        float m_Corner;  // the share of the picture its inside takes from every corner
    };
    const Open OPEN[] = {{CONTENT_CAR_CANAL, 28, 3, true, 0.125f},     {CONTENT_CAR_ROWBOAT, 16, 1, true, 0.125f},
                         {CONTENT_CAR_SPLASH, 26, 4, true, 0},         {CONTENT_CAR_WATERBOAT, 22, 2, true, 0},
                         {CONTENT_CAR_SPINNING, 16, 2, false, 0.125f}, {CONTENT_CAR_MINE, 18, 2, false, 0.125f}};
    const ContentMaterial wood = content_ramp(CONTENT_RAMP_EARTH);
    const int wood0 = content_material_index(wood, 0), wood11 = content_material_index(wood, 11);
    for (const Open& o : OPEN) {
        SCOPED_TRACE(content_car_family_name(o.m_Family));
        const ContentCarShape shape = content_car_shape(o.m_Family, o.m_Length, o.m_Rows);
        float best = 0;
        for (const int d : {4, 12, 20, 28}) {
            ContentCanvas canvas(-48, -64, 96, 96, {0, 0, 0});
            ContentCarPose pose;
            pose.m_Direction = d;
            content_draw_car(canvas, shape, pose);
            ContentPicture p;
            canvas.Crop(0, &p.m_XOffset, &p.m_YOffset, &p.m_Width, &p.m_Height, &p.m_Pixels);
            int ink = 0, inside = 0;
            for (const uint8_t v : p.m_Pixels) {
                ink += v != 0;
                inside += o.m_Wooden ? v >= wood0 && v <= wood11 : v >= 46 && v <= 57;
            }
            ASSERT_GT(ink, 0) << "heading " << d;
            const float share = float(inside) / float(ink);
            best = std::max(best, share);
            if (o.m_Corner > 0) {
                EXPECT_GT(share, o.m_Corner) << "heading " << d << ": " << inside << " of " << ink;
            }
        }
        EXPECT_GT(best, 0.1f);
    }
}

// An entry whose painting program reaches past the images its table holds stops the build,
// naming the row, the object and the image.
TEST(ContentRideObjects, AnImagePastTheTableStopsTheBuildNamingIt) {
    ContentRosterRow row = every_group_row("PASTTBL");
    row.m_Cars[0].m_AutoGroups = true;
    row.m_Cars[0].m_Groups = 0;
    // The spinning seats' program reads images by spin and pitch far past a fixed table.
    row.m_Cars[0].m_PaintKind = VEHICLE_PAINT_KIND_FIXED_36;
    std::vector<ContentObject> objects;
    std::string error;
    EXPECT_FALSE(content_build_roster_objects({row}, "t.txt", &objects, &error));
    EXPECT_EQ(error.rfind("t.txt:1: object PASTTBL: image ", 0), 0u) << error;
    EXPECT_NE(error.find("lies outside its table"), std::string::npos) << error;
    EXPECT_TRUE(objects.empty());
}

// Every flat ride type whose painters draw from its object has one, and its moving parts
// show: every frame the painters add while the ride runs is drawn, more frames than the ride
// at rest shows, posed apart, riders in their two colours.
TEST(ContentRideObjects, EachFlatRideHasAnObjectWhoseMovingPartsShow) {
    const ContentFlatRideRecording& rec = content_flat_ride_recording();
    EXPECT_TRUE(rec.m_Conflicts.empty()) << rec.m_Conflicts.front();
    std::map<int, const BuiltObject*> objects;
    for (const BuiltObject& o : built_ride_objects())
        if (is_flat_ride(o))
            objects[o.RideType()] = &o;
    for (int rt = 0; rt < RIDE_TYPE_COUNT; ++rt)
        if (!content_track_object_frames(rt).empty() && !ride_type_is_stall_or_facility(rt)) {
            EXPECT_EQ(rec.m_Frames.count(rt), 1u) << "ride type " << rt << " draws parts but has no object";
            EXPECT_EQ(content_roster_kind_of_type(rt), CONTENT_ROSTER_FLAT) << rt;
        }
    ASSERT_EQ(objects.size(), rec.m_Frames.size());
    ASSERT_GE(objects.size(), 10u);
    int moving = 0;
    // The houses their painters draw in no colours of the player's (the house is a fixed
    // sight): a remap colour there would show in whatever the draw's colour map makes of it.
    const std::set<int> fixed_colours = {47, 71};
    // Riders in one colour (the shirt), not a pair's two.
    const std::set<int> one_colour_riders = {81};
    for (const auto& [rt, frames] : rec.m_Frames) {
        SCOPED_TRACE("ride type " + std::to_string(rt));
        ASSERT_EQ(objects.count(rt), 1u);
        const BuiltObject& o = *objects[rt];
        ASSERT_EQ(o.m_Images.size(), FLAT + frames.rbegin()->first + 1);
        EXPECT_TRUE(drawn(o, 0));  // the preview
        std::set<std::vector<uint8_t>> poses;
        int structure = 0, first = 0, second = 0;
        for (const auto& [frame, f] : frames) {
            const ContentPicture& p = picture_of(o, FLAT + frame);
            ASSERT_GT(p.m_Width, 0) << frame;
            const Colours c = colours_of(p);
            if (fixed_colours.count(rt)) {
                EXPECT_EQ(c.m_Remap[1] + c.m_Remap[2] + c.m_Remap[3], 0) << frame;
            } else if (f.m_Riders) {
                // Some rider shows (under the merry-go-round's canopy, at the ends of the near
                // half, only the outer one of a pair).
                EXPECT_GT(c.m_Remap[1] + c.m_Remap[2], 0) << frame;
            } else {
                EXPECT_GT(c.m_Remap[1], 0) << frame;
            }
            if (f.m_Riders) {
                // Each rider's colour in some of the pictures (a ring, a car or a canopy may hide
                // one), the second in none of one-colour riders'.
                first += c.m_Remap[1] > 0 ? 1 : 0;
                second += c.m_Remap[2] > 0 ? 1 : 0;
                if (one_colour_riders.count(rt)) {
                    EXPECT_EQ(c.m_Remap[2], 0) << frame;
                }
                continue;
            }
            ++structure;
            poses.insert(p.m_Pixels);
        }
        const bool riders = std::any_of(frames.begin(), frames.end(), [](const auto& f) { return f.second.m_Riders; });
        if (riders) {
            EXPECT_GT(first, 0);
        }
        if (riders && !one_colour_riders.count(rt)) {
            EXPECT_GT(second, 0);
        }
        // Frames the ride shows only while it runs, each part posed by its frame.
        moving += frames.size() > content_track_object_frames(rt).size();
        if (structure > 1) {
            EXPECT_GT(poses.size(), 1u);
        }
    }
    EXPECT_GE(moving, 8);
}

// The object manager lays the images out as they were drawn.
using ContentRideObjectLoad = ContentObjectFolders;

TEST_F(ContentRideObjectLoad, TheLoadedEntryFindsEveryDrawnImage) {
    std::vector<ObjectHeader> headers;
    std::vector<const BuiltObject*> loaded;
    for (const BuiltObject& o : built_ride_objects())
        if (is_car(o)) {
            const std::vector<uint8_t> bytes = built_object_file(o.m_File);
            ASSERT_TRUE(m_Resources.Write(o.m_File, bytes.data(), bytes.size()));
            headers.push_back(o.m_Header);
            loaded.push_back(&o);
        }
    BuildList();
    for (size_t k = 0; k < headers.size(); ++k) {
        const BuiltObject& o = *loaded[k];
        SCOPED_TRACE(id_of(o));
        ASSERT_EQ(plugin_load(headers[k]), 1);
        plugin_reinit_all();
        int type = -1, slot = -1;
        ASSERT_EQ(plugin_find_loaded(headers[k], &type, &slot), 1);
        const RideObject* object = ride_object_record(slot);
        ASSERT_NE(object, nullptr);
        const RideVehicleEntry& entry = object->Entry(0);
        const EntryImages e = entry_images(o);
        EXPECT_EQ(entry.FirstImage(), object->FirstImage() + e.m_First);
        EXPECT_EQ(entry.ImagesPerCar(), e.m_PerCar);
        if (groups_of(o) & 2) {
            EXPECT_EQ(entry.GroupImage(1), object->FirstImage() + content_ride_object_group_first(o.m_Record, 1));
        }
        for (uint32_t index = 0; index < o.m_Images.size(); ++index) {
            if (!drawn(o, index))
                continue;
            const SpriteEntry* s = sprite_table_get(object->FirstImage() + index);
            ASSERT_NE(s, nullptr) << index;
            EXPECT_EQ(s->m_Width, picture_of(o, index).m_Width) << index;
        }
        plugin_unload(headers[k]);
    }
}

// ---- People ----

TEST(ContentModels, PeopleDifferByDirectionAndWearTheirTwoColours) {
    const ContentPersonPose poses[] = {
        {0, 0, 0, 0, CONTENT_LAYER_PERSON}, {0, 0, 0, 3, CONTENT_LAYER_PERSON},  {0, 0, PEEP_ANIM_STANDING, 0, 0},
        {0, 0, PEEP_ANIM_SITTING, 0, 0},    {0, 5, 13, 7, CONTENT_LAYER_PERSON}, {0, 0, PEEP_ANIM_GROUP_HELD, 2, 0},
    };
    for (ContentPersonPose pose : poses) {
        SCOPED_TRACE("group " + std::to_string(pose.m_Group) + " frame " + std::to_string(pose.m_Frame));
        ContentPicture views[4];
        for (int d = 0; d < 4; ++d) {
            pose.m_Direction = d;
            views[d] = person(pose);
            const Colours c = colours_of(views[d]);
            EXPECT_GT(c.m_Remap[1], 0) << d;  // shirt
            EXPECT_GT(c.m_Remap[2], 0) << d;  // trousers
        }
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                EXPECT_FALSE(same(views[a], views[b])) << a << " and " << b;
    }
}

TEST(ContentModels, WalkFramesDiffer) {
    const int frames = peep_animation_frame_count(0, 0);
    ASSERT_GT(frames, 1);
    for (int d = 0; d < 4; ++d)
        for (int f = 0; f < frames; ++f) {
            const ContentPicture a = person({d, 0, 0, f, CONTENT_LAYER_PERSON});
            const ContentPicture b = person({d, 0, 0, (f + 1) % frames, CONTENT_LAYER_PERSON});
            EXPECT_FALSE(same(a, b)) << "direction " << d << " frame " << f;
        }
}

TEST(ContentModels, ItemLayersFollowTheirPeopleAndTheBalloonFloatsOverTheHead) {
    struct Layer {
        uint32_t m_First;
        int m_Layer;
    };
    for (const Layer l :
         {Layer{PEEP_PAINT_HAT_FIRST, CONTENT_LAYER_HAT}, Layer{PEEP_PAINT_BALLOON_FIRST, CONTENT_LAYER_BALLOON},
          Layer{PEEP_PAINT_UMBRELLA_FIRST, CONTENT_LAYER_UMBRELLA}})
        for (uint32_t k = 0; k < PEEP_PAINT_ITEM_RANGE; ++k) {
            ContentPersonPose body, item;
            ASSERT_TRUE(content_person_pose(l.m_First + k, &body));
            ASSERT_TRUE(content_person_pose(l.m_First + k + PEEP_PAINT_ITEM_STEP, &item));
            EXPECT_EQ(item.m_Layer, l.m_Layer);
            EXPECT_EQ(item.m_Direction, body.m_Direction);
            EXPECT_EQ(item.m_Frame, body.m_Frame);
            const ContentPicture layer = person(item);
            EXPECT_GT(colours_of(layer).m_Remap[1], 0);
            if (l.m_Layer != CONTENT_LAYER_BALLOON)
                continue;
            // The balloon's colour lies wholly above the person's head.
            const ContentPicture p = person(body);
            const int head = top_row(p);
            int below = 0;
            for (int y = 0; y < layer.m_Height; ++y)
                for (int x = 0; x < layer.m_Width; ++x) {
                    const uint8_t v = layer.m_Pixels[size_t(y) * size_t(layer.m_Width) + size_t(x)];
                    if (v >= 243 && v <= 254 && layer.m_YOffset + y >= head)
                        ++below;
                }
            EXPECT_EQ(below, 0) << k;
            EXPECT_LT(top_row(layer) + 3, head) << k;
        }
}

// Guests of the sets the painter picks for food, drinks and sunglasses show the item: their
// walking and standing images differ from a plain guest's in at least two directions, and
// no two of those sets look alike.
TEST(ContentModels, CarriedItemsAreDrawnAsThemselves) {
    std::map<std::vector<uint8_t>, int> looks;
    int sets = 0;
    for (int set = 0; set < PEEP_SPRITE_SET_COUNT; ++set) {
        if (!content_person_carries(set))
            continue;
        SCOPED_TRACE(set);
        ++sets;
        for (const int group : {0, int(PEEP_ANIM_STANDING)}) {
            std::vector<uint8_t> look;
            int differ = 0;
            for (int d = 0; d < 4; ++d) {
                const ContentPicture plain = person({d, 0, group, 0, CONTENT_LAYER_PERSON});
                const ContentPicture carrying = person({d, set, group, 0, CONTENT_LAYER_PERSON});
                ContentPersonPose recorded;
                ASSERT_TRUE(
                    content_person_pose(peep_animation_group(set, group).m_FirstImage + uint32_t(d), &recorded));
                EXPECT_EQ(recorded.m_Set, set);
                differ += same(plain, carrying) ? 0 : 1;
                look.insert(look.end(), carrying.m_Pixels.begin(), carrying.m_Pixels.end());
            }
            EXPECT_GE(differ, 2) << "group " << group;
            const auto [other, fresh] = looks.emplace(look, set);
            EXPECT_TRUE(fresh) << "group " << group << " looks like set " << other->second;
        }
    }
    EXPECT_EQ(sets, 23);
}

// Every person image and item layer stays inside its animation group's bounds, which the
// game takes as the person's screen box (half width, above, below).
TEST(ContentModels, PeopleAndTheirItemsStayInsideTheirGroupsBounds) {
    ContentRecorder recorder;
    content_record_people(recorder);
    for (const auto& [index, use] : recorder.Uses()) {
        ContentPersonPose pose;
        ASSERT_TRUE(content_person_pose(index, &pose)) << index;
        const PeepAnimationGroup& g = peep_animation_group(pose.m_Set, pose.m_Group);
        const ContentPicture p = person(pose);
        int x0 = INT32_MAX, x1 = INT32_MIN, y0 = INT32_MAX, y1 = INT32_MIN;
        for (int y = 0; y < p.m_Height; ++y)
            for (int x = 0; x < p.m_Width; ++x)
                if (p.m_Pixels[size_t(y) * size_t(p.m_Width) + size_t(x)] != 0) {
                    x0 = std::min(x0, p.m_XOffset + x);
                    x1 = std::max(x1, p.m_XOffset + x);
                    y0 = std::min(y0, p.m_YOffset + y);
                    y1 = std::max(y1, p.m_YOffset + y);
                }
        ASSERT_LE(x0, x1) << index << " is empty";
        EXPECT_GE(x0, -int(g.m_Width)) << index;
        EXPECT_LT(x1, int(g.m_Width)) << index;
        EXPECT_GE(y0, -int(g.m_HeightBelow)) << index;  // the table's extent above the position
        EXPECT_LT(y1, int(g.m_HeightAbove)) << index;   // and below it
    }
}

TEST(ContentModels, EveryPersonImageIsRecordedAndDrawn) {
    // What the person table names, by its own walk: every set, group and frame, four views.
    std::set<uint32_t> table;
    for (int set = 0; set < PEEP_SPRITE_SET_COUNT; ++set)
        for (int group = 0; group < PEEP_ANIM_GROUP_COUNT; ++group)
            for (int step = 0; step < peep_animation_frame_count(set, group); ++step)
                for (uint32_t d = 0; d < 4; ++d)
                    table.insert(peep_animation_group(set, group).m_FirstImage + d +
                                 4u * peep_animation_frame(set, group, step));
    ContentRecorder recorder;
    content_record_people(recorder);
    std::set<uint32_t> people, layers;
    for (const auto& [index, use] : recorder.Uses()) {
        ASSERT_GE(index, 6444u);
        ASSERT_LE(index, 14256u);
        const bool layer = (index >= PEEP_PAINT_HAT_FIRST + 32 && index < PEEP_PAINT_HAT_FIRST + 64) ||
                           (index >= PEEP_PAINT_BALLOON_FIRST + 32 && index < PEEP_PAINT_BALLOON_FIRST + 64) ||
                           (index >= PEEP_PAINT_UMBRELLA_FIRST + 32 && index < PEEP_PAINT_UMBRELLA_FIRST + 64);
        (layer ? layers : people).insert(index);
    }
    EXPECT_EQ(people, table);
    EXPECT_EQ(layers.size(), 3u * PEEP_PAINT_ITEM_RANGE);
    // The whole sprite data file holds each of them, drawn, and nearly all with a half size
    // (the slots under the person table run out), none further than the painter's zoom 2.
    const SpriteDataWriter& writer = sprite_data().m_Writer;
    ASSERT_TRUE(sprite_data().m_Ok) << sprite_data().m_Error;
    size_t drawn_people = 0, drawn_layers = 0, halved = 0;
    for (const std::set<uint32_t>* ids : {&people, &layers})
        for (uint32_t i : *ids) {
            const std::vector<uint32_t> chain = chain_of(writer, i);
            EXPECT_LE(chain.size(), 1u + PEEP_PAINT_ZOOM_LIMIT) << i;
            const bool drawn = std::all_of(chain.begin(), chain.end(), [&](uint32_t k) { return drawn_at(writer, k); });
            EXPECT_TRUE(drawn) << i;
            (ids == &people ? drawn_people : drawn_layers) += drawn;
            halved += chain.size() > 1;
        }
    EXPECT_EQ(drawn_people, people.size());
    EXPECT_EQ(drawn_layers, layers.size());
    EXPECT_GE(halved * 100, (people.size() + layers.size()) * 97);
}

// Zoomed out, a walker still turns and steps, and the balloon still floats over the head.
TEST(ContentModels, ZoomedOutPeopleKeepTheirDirectionsStepsAndBalloons) {
    ASSERT_TRUE(sprite_data().m_Ok) << sprite_data().m_Error;
    const SpriteDataWriter& w = sprite_data().m_Writer;
    // What the blitter draws from at `zoom`: the deepest image of the chain it reaches. The
    // walkers and the balloon holders all have their half size.
    const auto at_zoom = [&](uint32_t image, int zoom) {
        const std::vector<uint32_t> chain = chain_of(w, image);
        EXPECT_GE(chain.size(), 2u) << image;
        return chain[std::min(chain.size() - 1, size_t(zoom))];
    };
    const uint32_t walk = peep_animation_group(0, 0).m_FirstImage;
    const int frames = peep_animation_frame_count(0, 0);
    for (int zoom = 1; zoom <= PEEP_PAINT_ZOOM_LIMIT; ++zoom) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        for (uint32_t a = 0; a < 4; ++a)
            for (uint32_t b = a + 1; b < 4; ++b)
                EXPECT_FALSE(same_entry(w, at_zoom(walk + a, zoom), at_zoom(walk + b, zoom))) << a << " and " << b;
        int moved = 0;
        for (uint32_t d = 0; d < 4; ++d)
            for (int f = 0; f < frames; ++f)
                moved += !same_entry(w, at_zoom(walk + d + 4u * uint32_t(f), zoom),
                                     at_zoom(walk + d + 4u * uint32_t((f + 1) % frames), zoom));
        EXPECT_GE(moved, 4 * frames / 2);
        // The top row on the zoomed-out screen: a size drawn subsampled further keeps its
        // offset over the steps it is sampled down.
        const auto top = [&](uint32_t image) {
            const std::vector<uint32_t> chain = chain_of(w, image);
            const size_t level = std::min(chain.size() - 1, size_t(zoom));
            return float(w.Entry(chain[level]).m_YOffset) / float(1 << (zoom - int(level)));
        };
        for (uint32_t k = 0; k < PEEP_PAINT_ITEM_RANGE; ++k)
            EXPECT_LT(top(PEEP_PAINT_BALLOON_FIRST + PEEP_PAINT_ITEM_STEP + k), top(PEEP_PAINT_BALLOON_FIRST + k)) << k;
    }
}

// The walk-through show: a guest in the show's shirt colour in every frame and direction,
// walking on as the frames go.
TEST(ContentModels, TheShowDrawsItsGuestInEveryFrameAndDirection) {
    ASSERT_TRUE(sprite_data().m_Ok) << sprite_data().m_Error;
    const SpriteDataWriter& w = sprite_data().m_Writer;
    const auto& show = content_flat_ride_recording().m_Show;
    EXPECT_EQ(show.size(), 4u * 46u);
    int moved = 0;
    for (const auto& [index, s] : show) {
        ASSERT_TRUE(drawn_at(w, index)) << index;
        if (show.count(index + 1) != 0 && (index - 20607) % 46 != 45)
            moved += !same_entry(w, index, index + 1);
    }
    EXPECT_GE(moved, 4 * 45 * 3 / 4);
}

// ---- Determinism ----

TEST(ContentDeterminism, PeopleTwiceGiveIdenticalBytes) {
    std::string error;
    SpriteDataWriter a, b;
    std::vector<uint32_t> named_a, named_b;
    ASSERT_TRUE(content_add_people(a, &named_a, &error)) << error;
    ASSERT_TRUE(content_add_people(b, &named_b, &error)) << error;
    EXPECT_EQ(named_a, named_b);
    EXPECT_TRUE(a.Bytes() == b.Bytes());
}
