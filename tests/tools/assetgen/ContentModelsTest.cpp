#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/game_memory.h"
#include "game/core/le_fields.h"
#include "game/map/plugin.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_data_types.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_paint.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_type_tables.h"
#include "tests/support/ObjectTestFolders.h"
#include "tools/assetgen/ContentCars.h"
#include "tools/assetgen/ContentFlatRides.h"
#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentModels.h"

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

struct RideArt {
    std::vector<ContentObject> m_Objects;
    std::string m_Error;
    bool m_Ok = false;
};

const RideArt& ride_art() {
    static RideArt* s_Art = [] {
        auto* a = new RideArt;
        a->m_Ok = content_build_ride_objects(&a->m_Objects, &a->m_Error);
        return a;
    }();
    return *s_Art;
}

std::vector<uint8_t> record_of(const ContentObject& o) {
    std::vector<uint8_t> d = o.m_Writer.Data();
    d.resize(RIDE_OBJECT_RECORD_BYTES);
    return d;
}

std::string id_of(const ContentObject& o) { return std::string(o.m_Writer.FinalHeader().m_Identifier, 8); }

bool is_stall(const ContentObject& o) { return record_of(o)[RIDE_OBJECT_RIDE_TYPES] == 28; }
bool is_flat_ride(const ContentObject& o) { return id_of(o).rfind("RFLAT", 0) == 0; }
bool is_car(const ContentObject& o) { return !is_stall(o) && !is_flat_ride(o); }

uint16_t groups_of(const ContentObject& o) {
    return read_le16(record_of(o).data() + RIDE_OBJECT_VEHICLE_ENTRIES + VEHICLE_ENTRY_IMAGE_GROUPS);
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

TEST(ContentRideObjects, OneObjectPerRideTypeWithItsVehicleEntry) {
    ASSERT_TRUE(ride_art().m_Ok) << ride_art().m_Error;
    std::set<int> types;
    for (const ContentObject& o : ride_art().m_Objects) {
        if (is_flat_ride(o))
            continue;  // the flat rides' own test
        const std::vector<uint8_t> r = record_of(o);
        ASSERT_EQ(o.m_Writer.Type(), OBJECT_TYPE_RIDE);
        types.insert(r[RIDE_OBJECT_RIDE_TYPES]);
        const uint8_t* e = r.data() + RIDE_OBJECT_VEHICLE_ENTRIES;
        EXPECT_TRUE(read_le16(e + VEHICLE_ENTRY_IMAGE_GROUPS) & VEHICLE_IMAGE_GROUP_USED);
        EXPECT_EQ(e[VEHICLE_ENTRY_RIDER_IMAGE_SETS] * 2, e[VEHICLE_ENTRY_SEAT_COUNT]);
        if (is_stall(o)) {
            // Its four pictures, one per direction, from the shop painter.
            EXPECT_EQ(r[RIDE_OBJECT_SHOP_ITEM], SHOP_ITEM_DRINK);
            EXPECT_EQ(o.m_Pictures.size(), FLAT + 4);
            for (uint32_t d = 0; d < 4; ++d)
                EXPECT_EQ(o.m_Recorded.Uses().count(FLAT + d), 1u) << d;
        } else {
            EXPECT_GT(e[VEHICLE_ENTRY_SEAT_COUNT], 0);
        }
        // Every recorded image is drawn and lies in the table; the rest stay one clear pixel.
        EXPECT_EQ(o.m_Pictures.size(), content_ride_object_table(r));
        EXPECT_GT(o.m_Pictures[0].m_Width, 0);  // the preview
        for (const auto& [index, use] : o.m_Recorded.Uses()) {
            ASSERT_LT(index, o.m_Pictures.size());
            EXPECT_GT(o.m_Pictures[index].m_Width, 0) << index;
        }
    }
    EXPECT_EQ(types, (std::set<int>{72, 11, 5, 22, 24, 28}));
}

TEST(ContentRideObjects, EachHeadingDiffersFromItsNeighbourAndPitchGroupsDiffer) {
    ASSERT_TRUE(ride_art().m_Ok) << ride_art().m_Error;
    for (const ContentObject& o : ride_art().m_Objects) {
        if (!is_car(o))
            continue;
        SCOPED_TRACE(id_of(o));
        for (uint32_t d = 0; d < 32; ++d) {
            ASSERT_EQ(o.m_Recorded.Uses().count(FLAT + d), 1u) << d;
            EXPECT_FALSE(same(o.m_Pictures[FLAT + d], o.m_Pictures[FLAT + (d + 1) % 32])) << d;
        }
        if (!(groups_of(o) & 2))
            continue;
        for (uint32_t d = 0; d < 32; ++d) {
            ASSERT_EQ(o.m_Recorded.Uses().count(SLOPE_GENTLE + d), 1u) << d;
            EXPECT_FALSE(same(o.m_Pictures[FLAT + d], o.m_Pictures[SLOPE_GENTLE + d])) << d;
            // Climbing and falling the same slope differ too.
            EXPECT_FALSE(same(o.m_Pictures[SLOPE_GENTLE + d], o.m_Pictures[SLOPE_GENTLE + 32 + d])) << d;
        }
    }
}

TEST(ContentRideObjects, CarsCarryTheirThreeRemapColoursAndRidersTheirTwo) {
    ASSERT_TRUE(ride_art().m_Ok) << ride_art().m_Error;
    for (const ContentObject& o : ride_art().m_Objects) {
        if (!is_car(o))
            continue;
        SCOPED_TRACE(id_of(o));
        const std::vector<uint8_t> r = record_of(o);
        const uint8_t* e = r.data() + RIDE_OBJECT_VEHICLE_ENTRIES;
        const uint32_t per_car = content_ride_object_table(r) - FLAT;
        const uint32_t car_images = per_car / (1u + e[VEHICLE_ENTRY_RIDER_IMAGE_SETS]);
        for (uint32_t d : {0u, 5u, 12u, 27u}) {
            const Colours car = colours_of(o.m_Pictures[FLAT + d]);
            EXPECT_GT(car.m_Remap[1], 0) << d;
            EXPECT_GT(car.m_Remap[2], 0) << d;
            EXPECT_GT(car.m_Remap[3], 0) << d;
            // The first rider set: two people in the first and second colours, over the car.
            ASSERT_EQ(o.m_Recorded.Uses().count(FLAT + car_images + d), 1u) << d;
            const Colours riders = colours_of(o.m_Pictures[FLAT + car_images + d]);
            EXPECT_GT(riders.m_Remap[1], 0) << d;
            EXPECT_GT(riders.m_Remap[2], 0) << d;
            EXPECT_EQ(riders.m_Remap[3], 0) << d;
        }
    }
}

// Each image group an object's entry names holds pictures the painter took, and no picture
// of one group is another group's.
void expect_groups_apart(const ContentObject& o) {
    const std::vector<uint8_t> r = record_of(o);
    const uint16_t groups = groups_of(o) & 0x7FFE;
    std::vector<std::pair<uint32_t, int>> starts;
    for (int g = 0; g <= 14; ++g)
        if (g == 0 || ((groups >> g) & 1))
            starts.emplace_back(content_ride_object_group_first(r, g), g);
    std::sort(starts.begin(), starts.end());
    const uint8_t* e = r.data() + RIDE_OBJECT_VEHICLE_ENTRIES;
    const uint32_t car_end = FLAT + (content_ride_object_table(r) - FLAT) / (1u + e[VEHICLE_ENTRY_RIDER_IMAGE_SETS]);
    std::map<std::vector<uint8_t>, int> owner;
    for (size_t k = 0; k < starts.size(); ++k) {
        const uint32_t end = k + 1 < starts.size() ? starts[k + 1].first : car_end;
        const int g = starts[k].second;
        int recorded = 0;
        for (uint32_t i = starts[k].first; i < end; ++i) {
            if (o.m_Recorded.Uses().count(i) == 0)
                continue;
            ++recorded;
            const ContentPicture& p = o.m_Pictures[i];
            ASSERT_GT(p.m_Width, 0) << "group " << g << " image " << i;
            std::vector<uint8_t> key = p.m_Pixels;
            key.push_back(uint8_t(p.m_Width));
            const auto [it, fresh] = owner.emplace(key, g);
            EXPECT_TRUE(fresh || it->second == g) << "group " << g << " image " << i << " is group " << it->second;
        }
        EXPECT_GT(recorded, 0) << "group " << g;
    }
}

// The groups an object names are the ones its ride type's track reaches, each holding its
// own pictures: the test park's climbs, steep ones and diagonals.
TEST(ContentRideObjects, EveryGroupTheTrackReachesIsNamedAndDrawnApart) {
    ASSERT_TRUE(ride_art().m_Ok) << ride_art().m_Error;
    uint16_t all = 0;
    for (const ContentObject& o : ride_art().m_Objects) {
        if (!is_car(o))
            continue;
        SCOPED_TRACE(id_of(o));
        const int rt = record_of(o)[RIDE_OBJECT_RIDE_TYPES];
        const uint16_t groups = groups_of(o) & 0x7FFE;
        EXPECT_EQ(groups, content_car_groups(rt));
        all = uint16_t(all | groups);
        for (const ContentCarCode& c : content_car_codes(rt)) {
            const int g = content_car_group_of(c);
            EXPECT_TRUE(g == 0 || ((groups >> g) & 1)) << int(c.m_Pitch) << "/" << int(c.m_Bank);
        }
        expect_groups_apart(o);
    }
    EXPECT_EQ(all, (1u << 1) | (1u << 2) | (1u << 4));
}

// Every attitude group of the standard program (1-12: banked, steep, vertical, twisting and
// corkscrew cars among them; 13 is the restraints' animation) draws a car of its own attitude.
TEST(ContentRideObjects, EveryGroupOfTheProgramDrawsItsOwnAttitude) {
    const ContentRideObjectRecipe& recipe = content_ride_object_recipes()[1];
    ObjectFileWriter w(OBJECT_TYPE_RIDE, recipe.m_Identifier, recipe.m_Name);
    w.SetU16(RIDE_OBJECT_VEHICLE_ENTRIES + VEHICLE_ENTRY_IMAGE_GROUPS, VEHICLE_IMAGE_GROUP_USED | 0x1FFE);
    ContentObject object{w, ContentRecorder{}, {}, {}};
    ContentCarPoses poses;
    object.m_Recorded.SetRange(CONTENT_OBJECT_IMAGE_BASE, CONTENT_RIDE_OBJECT_IMAGES_MAX);
    content_record_vehicle(object.m_Recorded, w.Record(), CONTENT_OBJECT_IMAGE_BASE, &poses);
    std::string error;
    ASSERT_TRUE(content_draw_ride_object(object, recipe, poses, content_ride_object_table(w.Record()), &error))
        << error;
    expect_groups_apart(object);
    // Banked the car leans: the left and right banks of the level car differ from it and
    // from each other.
    const ContentCarShape& shape = recipe.m_Shape;
    const auto car = [&](int pitch, int bank) {
        ContentCanvas canvas(-40, -56, 80, 80, {0, 0, 0});
        content_draw_car(canvas, shape, ContentCarPose{4, pitch, bank, 0, 0});
        ContentPicture p;
        canvas.Crop(0, &p.m_XOffset, &p.m_YOffset, &p.m_Width, &p.m_Height, &p.m_Pixels);
        return p;
    };
    const ContentPicture level = car(0, 0), left = car(0, 2), right = car(0, 4);
    EXPECT_FALSE(same(level, left));
    EXPECT_FALSE(same(level, right));
    EXPECT_FALSE(same(left, right));
}

TEST(ContentRideObjects, AnImagePastTheTableStopsTheBuildNamingIt) {
    const ContentRideObjectRecipe& recipe = content_ride_object_recipes()[1];
    ObjectFileWriter w(OBJECT_TYPE_RIDE, recipe.m_Identifier, recipe.m_Name);
    w.SetU16(RIDE_OBJECT_VEHICLE_ENTRIES + VEHICLE_ENTRY_IMAGE_GROUPS, VEHICLE_IMAGE_GROUP_USED | 2);
    ContentObject object{w, ContentRecorder{}, {}, {}};
    ContentCarPoses poses;
    object.m_Recorded.SetRange(CONTENT_OBJECT_IMAGE_BASE, CONTENT_RIDE_OBJECT_IMAGES_MAX);
    content_record_vehicle(object.m_Recorded, w.Record(), CONTENT_OBJECT_IMAGE_BASE, &poses);
    // A table that stops after the flat headings: the first slope image lies past it.
    std::string error;
    EXPECT_FALSE(content_draw_ride_object(object, recipe, poses, FLAT + 32, &error));
    EXPECT_EQ(error, "object RCAR11: image " + std::to_string(SLOPES) + " lies outside its table");
    EXPECT_TRUE(content_draw_ride_object(object, recipe, poses, content_ride_object_table(w.Record()), &error))
        << error;
}

// Every flat ride type whose painters draw from its object has one, and its moving parts
// show: every frame the painters add while the ride runs is drawn, more frames than the ride
// at rest shows, posed apart, riders in their two colours.
TEST(ContentRideObjects, EachFlatRideHasAnObjectWhoseMovingPartsShow) {
    ASSERT_TRUE(ride_art().m_Ok) << ride_art().m_Error;
    const ContentFlatRideRecording& rec = content_flat_ride_recording();
    EXPECT_TRUE(rec.m_Conflicts.empty()) << rec.m_Conflicts.front();
    std::map<int, const ContentObject*> objects;
    for (const ContentObject& o : ride_art().m_Objects)
        if (is_flat_ride(o))
            objects[record_of(o)[RIDE_OBJECT_RIDE_TYPES]] = &o;
    for (int rt = 0; rt < RIDE_TYPE_COUNT; ++rt)
        if (!content_track_object_frames(rt).empty() && !ride_type_is_stall_or_facility(rt)) {
            EXPECT_EQ(rec.m_Frames.count(rt), 1u) << "ride type " << rt << " draws parts but has no object";
        }
    ASSERT_EQ(objects.size(), rec.m_Frames.size());
    ASSERT_GE(objects.size(), 10u);
    int moving = 0;
    for (const auto& [rt, frames] : rec.m_Frames) {
        SCOPED_TRACE("ride type " + std::to_string(rt));
        ASSERT_EQ(objects.count(rt), 1u);
        const ContentObject& o = *objects[rt];
        EXPECT_EQ(id_of(o), (content_flat_ride_object_name(rt) + "        ").substr(0, 8));
        ASSERT_EQ(o.m_Pictures.size(), FLAT + frames.rbegin()->first + 1);
        EXPECT_GT(o.m_Pictures[0].m_Width, 0);  // the preview
        std::set<std::vector<uint8_t>> poses;
        int structure = 0;
        for (const auto& [frame, f] : frames) {
            const ContentPicture& p = o.m_Pictures[FLAT + frame];
            ASSERT_GT(p.m_Width, 0) << frame;
            const Colours c = colours_of(p);
            EXPECT_GT(c.m_Remap[1], 0) << frame;
            if (f.m_Riders) {
                EXPECT_GT(c.m_Remap[2], 0) << frame;
                continue;
            }
            ++structure;
            poses.insert(p.m_Pixels);
        }
        // Frames the ride shows only while it runs, each part posed by its frame.
        moving += frames.size() > content_track_object_frames(rt).size();
        if (structure > 1) {
            EXPECT_GT(poses.size(), 1u);
        }
    }
    EXPECT_GE(moving, 8);
}

// The object manager lays the images out as they were recorded.
struct ContentRideObjectLoad : ObjectTestFolders {
    void SetUp() override {
        cGame_Utils_Memory::Create();
        ObjectTestFolders::SetUp();
    }
    void TearDown() override {
        ObjectTestFolders::TearDown();
        cGame_Utils_Memory::Destroy();
    }
};

TEST_F(ContentRideObjectLoad, TheLoadedEntryFindsEveryRecordedImage) {
    ASSERT_TRUE(ride_art().m_Ok) << ride_art().m_Error;
    std::vector<ObjectHeader> headers;
    std::vector<const ContentObject*> loaded;
    for (const ContentObject& o : ride_art().m_Objects)
        if (!is_flat_ride(o)) {
            headers.push_back(Resource(o.m_Writer));
            loaded.push_back(&o);
        }
    BuildList();
    for (const ObjectHeader& h : headers)
        ASSERT_EQ(plugin_load(h), 1) << std::string(h.m_Identifier, 8);
    plugin_reinit_all();
    for (size_t k = 0; k < headers.size(); ++k) {
        const ContentObject& o = *loaded[k];
        SCOPED_TRACE(std::string(headers[k].m_Identifier, 8));
        int type = -1, slot = -1;
        ASSERT_EQ(plugin_find_loaded(headers[k], &type, &slot), 1);
        const RideObject* object = ride_object_record(slot);
        ASSERT_NE(object, nullptr);
        const RideVehicleEntry& entry = object->Entry(0);
        EXPECT_EQ(entry.FirstImage(), object->FirstImage() + FLAT);
        EXPECT_EQ(entry.ImagesPerCar() * (1u + entry.RiderImageSets()) + FLAT, o.m_Pictures.size());
        if (groups_of(o) & 2) {
            EXPECT_EQ(entry.GroupImage(1), object->FirstImage() + SLOPES);
        }
        for (const auto& [index, use] : o.m_Recorded.Uses()) {
            const SpriteEntry* s = sprite_table_get(object->FirstImage() + index);
            ASSERT_NE(s, nullptr) << index;
            EXPECT_EQ(s->m_Width, o.m_Pictures[index].m_Width) << index;
        }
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

TEST(ContentDeterminism, RideArtTwiceGivesIdenticalBytes) {
    ASSERT_TRUE(ride_art().m_Ok) << ride_art().m_Error;
    std::vector<ContentObject> again;
    std::string error;
    ASSERT_TRUE(content_build_ride_objects(&again, &error)) << error;
    ASSERT_EQ(again.size(), ride_art().m_Objects.size());
    for (size_t i = 0; i < again.size(); ++i)
        EXPECT_TRUE(again[i].m_Writer.FileBytes() == ride_art().m_Objects[i].m_Writer.FileBytes()) << i;
    SpriteDataWriter a, b;
    std::vector<uint32_t> named_a, named_b;
    ASSERT_TRUE(content_add_people(a, &named_a, &error)) << error;
    ASSERT_TRUE(content_add_people(b, &named_b, &error)) << error;
    EXPECT_EQ(named_a, named_b);
    EXPECT_TRUE(a.Bytes() == b.Bytes());
}
