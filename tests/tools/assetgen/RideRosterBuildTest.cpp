// The ride roster's objects as the build wrote them: a second build gives the same bytes,
// bad rows are refused naming their line, every object passes the loader, and the cars: every
// image the painter reaches drawn, no car picture shared between families, riders drawn only
// where seats are taken.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/core/le_fields.h"
#include "game/map/plugin.h"
#include "game/map/ride_selector.h"
#include "game/paint/paint_session.h"
#include "game/paint/sprite_data.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "game/rides/vehicle.h"
#include "tests/tools/assetgen/BuiltObjects.h"
#include "tests/tools/assetgen/ContentCatalogueFixture.h"
#include "tools/assetgen/ContentCars.h"
#include "tools/assetgen/ContentFlatModels.h"
#include "tools/assetgen/ContentImages.h"
#include "tools/assetgen/ContentModels.h"
#include "tools/assetgen/ContentRidePreview.h"
#include "tools/assetgen/ContentRoster.h"
#include "tools/assetgen/ContentSolids.h"
#include "tools/assetgen/ContentTrackStyle.h"
#include "tools/common/ToolFiles.h"

namespace {

const ContentRosterRow* row_named(const std::string& id) {
    for (const ContentRosterRow& r : content_roster_rows())
        if (r.m_Identifier == id)
            return &r;
    return nullptr;
}

std::string roster_text() {
    std::string text, error;
    EXPECT_TRUE(tool_read_file(PW_RIDE_ROSTER, text, error)) << error;
    return text;
}

// The roster's lines but those naming ride type `type` first.
std::string roster_without(int type) {
    std::string out;
    const std::string text = roster_text();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        const size_t bar = line.find('|');
        const bool drop = line[0] != '#' && bar != std::string::npos &&
                          line.substr(bar + 1, line.find('|', bar + 1) - bar - 1) == " " + std::to_string(type) + " ";
        if (!drop)
            out += line + "\n";
        start = end + 1;
    }
    return out;
}

// Palette indices of the riders' skin: the model's one use of the tan ramp.
std::set<uint8_t> skin() {
    std::set<uint8_t> s;
    for (int shade = 0; shade < 12; ++shade)
        s.insert(content_material_index(ContentMaterial{2, false, 1, 0, false}, shade));
    return s;
}

int count_of(const ContentPicture& p, const std::set<uint8_t>& colours) {
    int n = 0;
    for (uint8_t v : p.m_Pixels)
        n += colours.count(v) ? 1 : 0;
    return n;
}

constexpr int SHOWN = 16;  // pixels of a colour in a level picture, on average over the headings
// Two ride colours a player tells apart on a car: this far apart in red, green and blue.
constexpr int APART = 60;

// Which remap colour (1-3) palette index `v` is of, 0 for none.
int remap_of(uint8_t v) {
    for (int remap = 1; remap <= 3; ++remap)
        if (v >= content_material_index(content_remap(remap), 0) &&
            v <= content_material_index(content_remap(remap), 11))
            return remap;
    return 0;
}

// The pixels of each remap colour in car `entry`'s pictures (0: the rest it draws), all of
// them and the level car's (of the base group's first 32 steps, the first picture of each).
void remaps_of_car(const BuiltObject& o, int entry, int all[4], int level[4]) {
    uint32_t first = 0, per_car = 0, per_step = 0;
    ASSERT_TRUE(content_ride_object_entry_images(o.m_Record, entry, &first, &per_car, &per_step));
    for (uint32_t k = first; k < first + per_car && k < o.m_Images.size(); ++k) {
        const bool levelled = (k - first) % std::max<uint32_t>(per_step, 1) == 0 && k - first < 32 * per_step;
        for (const uint8_t v : o.m_Images[k].m_Picture.m_Pixels) {
            if (v == 0)
                continue;
            ++all[remap_of(v)];
            level[remap_of(v)] += levelled ? 1 : 0;
        }
    }
}

// The built rides of cars, each with its roster row.
std::vector<std::pair<const BuiltObject*, const ContentRosterRow*>> built_car_objects() {
    std::vector<std::pair<const BuiltObject*, const ContentRosterRow*>> cars;
    for (const BuiltObject& o : built_ride_objects()) {
        const ContentRosterRow* row = row_named(o.Identifier());
        EXPECT_NE(row, nullptr) << o.Identifier();
        if (row != nullptr && row->m_Kind == CONTENT_ROSTER_CARS)
            cars.emplace_back(&o, row);
    }
    return cars;
}

// Calls `f(object, entry index, entry bytes, golf)` for each car entry of every built ride of
// cars, traced by the object's identifier; golf's entries draw the player in the guest's
// colours. The count of entries.
template <typename F>
int for_each_built_car(F&& f) {
    int cars = 0;
    for (const auto& [object, row] : built_car_objects()) {
        SCOPED_TRACE(object->Identifier());
        for (int entry = 0; entry < int(row->m_Cars.size()); ++entry) {
            const uint8_t* e = object->m_Record.data() + RIDE_OBJECT_VEHICLE_ENTRIES +
                               uint32_t(entry) * RIDE_OBJECT_VEHICLE_ENTRY_BYTES;
            ++cars;
            f(*object, entry, e, e[VEHICLE_ENTRY_PAINT_KIND] == 5 || e[VEHICLE_ENTRY_PAINT_KIND] == 6);
        }
    }
    return cars;
}

}  // namespace

// ---- RideObjectBuild ----

// The build in this process gives the bytes the build wrote.
TEST(RideObjectBuild, TwoRunsAreByteIdentical) {
    std::vector<ContentObject> objects;
    std::string error;
    ASSERT_TRUE(content_build_ride_objects(&objects, &error)) << error;
    ASSERT_EQ(objects.size(), built_ride_objects().size());
    for (const ContentObject& o : objects) {
        const std::string file = object_file_name(o.m_Writer.FinalHeader());
        SCOPED_TRACE(file);
        EXPECT_TRUE(o.m_Writer.FileBytes() == built_object_file(file));
    }
}

TEST(RideObjectBuild, BadRowsAreRefusedNamingTheirLine) {
    const std::string good =
        "GOOD1 | 72 | gentle | Carts | Little carts | 2 riders | model=cart cars=1 seats=2 length=14 "
        "flags=powered power=20,10 | 24/1/24 | 30 10 5 | painted | -\n";
    struct Case {
        const char* m_Row;
        const char* m_Reason;
    } cases[] = {
        {"BAD1 | 85 | coaster | Bad | Bad | Bad | model=steel | 1/1/1 | 50 40 20 | painted | -",
         "ride type 85 has no painter"},
        {"BAD1 | 72 | gentle | Bad | Bad | Bad | model=cart seats=2 | 1/1/1 | 50 76 20 | painted | -",
         "factor 76 is over 75"},
        {"BAD1 | 72 | gentle | Bad | Bad | Bad | model=cart seats=40 | 1/1/1 | 50 40 20 | painted | -",
         "seats 40 is outside 0-32"},
        {"BAD1 | 72 | gentle | Bad | Bad | Bad | model=cart cars=0 | 1/1/1 | 50 40 20 | painted | -",
         "cars 0 is not N or N-M within 1-32"},
        {"BAD1 | 7 | coaster | Bad | Bad | Bad | model=suspended cars=4-6 seats=2 mass=300 | 1/1/1 | 50 40 20 | "
         "painted | -",
         "over ride type 7's limit of 768"},
        {"BAD1 | 72 | gentle | Bad | Bad | Bad | model=cart seats=2 length=90 | 1/1/1 | 50 40 20 | painted | -",
         "length 90 is outside 2-64 units"},
        {"BAD1 | 72 | gentle | Bad | Bad | Bad | model=cart seats=2 lift=9 | 1/1/1 | 50 40 20 | painted | -",
         "lift 9 is outside 0-8 units"},
        {"BAD1 | 72 | gentle | Bad | Bad | Bad | model=cart seats=2 flags=powered | 1/1/1 | 50 40 20 | painted | -",
         "a powered car needs power="},
        {"BAD1 | 72 | gentle | Bad | Bad | Bad | model=cart seats=2 mass=20 flags=powered power=40,10 | 1/1/1 | "
         "50 40 20 | painted | -",
         "drives a car of mass 20 past its top speed and back"},
        {"BAD1 | 22 | thrill | Bad | Bad | Bad | model=kart seats=1 flags=powered,gokart power=4,8 | 1/1/1 | "
         "50 40 20 | painted | -",
         "a kart's top 8 lower in a race"},
        {"BAD1 | 72 | gentle | Bad | Bad | Bad | model=cart seats=2 groups=3 | 1/1/1 | 50 40 20 | painted | -",
         "sprite group 3 is one ride type 72's pieces never reach"},
        {"BAD1 | 15 | coaster | Bad | Bad | Bad | model=steel seats=4 order=12 | 1/1/1 | 50 40 20 | painted | -",
         "draw order 12 holds 32 boxes, and ride type 15's pieces pick box"},
        {"BAD1 | 72 | gentle | Bad | Bad | Bad | model=cart seats=2 | 1/1/1 | 50 40 20 | A1 A9 | -",
         "track-piece group A9 is drawn by no painter of ride type 72"},
        {"BAD1 | 33 | gentle | Bad | Bad | Bad | model=steel seats=2 | 1/1/1 | 50 40 20 | painted | -",
         "ride type 33's painters ask for a flat ride's moving parts, which model steel does not draw"},
        {"BAD1 | 72 | gentle | Bad | Bad | Bad | model=flat | 1/1/1 | 50 40 20 | painted | -",
         "ride type 72's painters ask for cars, which model flat does not draw"},
        {"BAD1 | 57 | coaster | Bad | Bad | Bad | model=flyingup seats=4 | 1/1/1 | 50 40 20 | painted | -",
         "the track of ride type 57 turns upside down: its cars need inverted=MODEL"},
        {"BAD1 | 72 | gentle | Bad | Bad | Bad | model=cart inverted=flying | 1/1/1 | 50 40 20 | painted | -",
         "inverted= is for the cars of a ride type whose track turns upside down"},
        {"BAD1 | 72 | gentle | Bad | Bad | Bad | model=zeppelin | 1/1/1 | 50 40 20 | painted | -",
         "unknown model zeppelin"},
        {"BAD1 | 72 | gentle | Bad | Bad | Bad | model=cart flags=hover | 1/1/1 | 50 40 20 | painted | -",
         "unknown vehicle flag hover"},
        {"BAD1 | 72 | scary | Bad | Bad | Bad | model=cart | 1/1/1 | 50 40 20 | painted | -", "unknown category scary"},
        {"GOOD1 | 72 | gentle | Bad | Bad | Bad | model=cart | 1/1/1 | 50 40 20 | painted | -",
         "identifier GOOD1 is repeated"},
        {"BAD1 | 72 | gentle | Bad | Bad | Bad | model=cart | 1/1/40 | 50 40 20 | painted | -",
         "colour preset 1/1/40 is not three colours 0-31"},
        {"BAD1 | 30 | shop | Bad | Bad | Bad | model=kiosk | 1/1/1 | 0 0 0 | painted | teapot", "unknown item"},
        {"BAD1 | 72 | gentle | Bad | Bad | Bad | model=cart | 1/1/1 | 50 40 20 | painted | drink",
         "only stalls sell items"},
        {"BAD1 | 72 | gentle | Bad | Bad | Bad | model=cart | 1/1/1 | 50 40 20 | painted", "10 columns, not 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Row);
        std::vector<ContentRosterRow> rows;
        std::string error;
        EXPECT_FALSE(content_roster_parse("# a roster\n" + good + c.m_Row + "\n", "t.txt", &rows, &error));
        EXPECT_EQ(error.rfind("t.txt:3: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.m_Reason), std::string::npos) << error;
    }
    // A painted ride type without a row is named at the roster's end.
    std::vector<ContentRosterRow> rows;
    std::string error;
    EXPECT_FALSE(content_roster_parse(roster_without(13), "t.txt", &rows, &error));
    EXPECT_NE(error.find(": ride type 13 has painters but no row"), std::string::npos) << error;
    // The roster itself reads.
    EXPECT_TRUE(content_roster_parse(roster_text(), "ride_roster.txt", &rows, &error)) << error;
    EXPECT_GE(rows.size(), 90u);
}

// Every object loads through the object manager, which validates it, and lays its entries'
// images out inside the table the build wrote.
using RideObjectBuildLoad = ContentObjectFolders;

TEST_F(RideObjectBuildLoad, EveryObjectPassesTheLoadersValidation) {
    ASSERT_FALSE(built_ride_objects().empty());
    for (const BuiltObject& o : built_ride_objects()) {
        const std::vector<uint8_t> bytes = built_object_file(o.m_File);
        ASSERT_TRUE(m_Resources.Write(o.m_File, bytes.data(), bytes.size()));
    }
    BuildList();
    for (const BuiltObject& o : built_ride_objects()) {
        SCOPED_TRACE(o.Identifier());
        EXPECT_TRUE(ride_object_validate(o.m_Data.data(), uint32_t(o.m_Data.size())));
        ASSERT_EQ(plugin_load(o.m_Header), 1);
        plugin_reinit_all();
        int type = -1, slot = -1;
        ASSERT_EQ(plugin_find_loaded(o.m_Header, &type, &slot), 1);
        const RideObject* object = ride_object_record(slot);
        ASSERT_NE(object, nullptr);
        const uint32_t end = object->FirstImage() + uint32_t(o.m_Images.size());
        for (int i = 0; i < RIDE_OBJECT_VEHICLE_ENTRY_COUNT; ++i) {
            const RideVehicleEntry& e = object->Entry(i);
            if (!e.Used())
                continue;
            EXPECT_GE(e.FirstImage(), object->FirstImage() + CONTENT_RIDE_OBJECT_PREVIEWS) << i;
            EXPECT_LE(e.FirstImage() + e.ImagesPerCar() * (1u + e.RiderImageSets()), end) << i;
            EXPECT_GT(e.CarSpacing(), 0u) << i;
            EXPECT_GT(e.CarMass(), 0u) << i;
        }
        EXPECT_GE(object->MinCars(), 1);
        EXPECT_LE(object->MinCars(), object->MaxCars());
        EXPECT_NE(object->Flags() & RIDE_OBJECT_FLAG_OWN_DESCRIPTION, 0u);
        plugin_unload(o.m_Header);
    }
}

// A flat ride's moving parts are drawn in the player's first two colours and no third (their
// painters give none): each of its cars offers the colour window its additional colour, and
// not a third. None offered the additional colour, so the parts in it (a merry-go-round
// canopy's every other stripe) kept the preset's colour whatever the player chose.
TEST(RideObjectBuild, FlatRidesOfferThePlayerTheirTwoColours) {
    int flat = 0;
    for (const BuiltObject& o : built_ride_objects()) {
        if (!content_flat_model_has(o.RideType()))
            continue;
        SCOPED_TRACE(o.Identifier());
        ++flat;
        for (int i = 0; i < RIDE_OBJECT_VEHICLE_ENTRY_COUNT; ++i) {
            const uint8_t* e =
                o.m_Record.data() + RIDE_OBJECT_VEHICLE_ENTRIES + uint32_t(i) * RIDE_OBJECT_VEHICLE_ENTRY_BYTES;
            if (!(read_le16(e + VEHICLE_ENTRY_IMAGE_GROUPS) & VEHICLE_IMAGE_GROUP_USED))
                continue;
            const uint32_t flags = read_le32(e + VEHICLE_ENTRY_FLAGS);
            EXPECT_NE(flags & VEHICLE_ENTRY_FLAG_ADDITIONAL_COLOUR, 0u) << "car " << i;
            EXPECT_EQ(flags & VEHICLE_ENTRY_FLAG_THIRD_COLOUR, 0u) << "car " << i;
        }
    }
    EXPECT_GE(flat, 14);
}

// The vehicle painter draws a car's pictures in three remap colours (the car's main, additional
// and third colour); the colour window offers the second with entry flag 16 and the third with
// flag 9. Each car offers the colours its pictures hold, and its level pictures hold enough of
// each to read: before, tracked cars offered their main colour alone, and their trim and seats
// kept the preset's colours whatever the player chose; the chairlift's second colour, its foot
// bar alone, showed in 8 pixels. The golf programs draw the player in the guest's colours, so
// golf offers neither.
TEST(RideObjectBuild, CarsOfferTheColoursTheirPicturesHold) {
    const int cars = for_each_built_car([](const BuiltObject& o, int entry, const uint8_t* e, bool golf) {
        const uint32_t flags = read_le32(e + VEHICLE_ENTRY_FLAGS);
        int all[4] = {}, level[4] = {};
        remaps_of_car(o, entry, all, level);
        const bool additional = (flags & VEHICLE_ENTRY_FLAG_ADDITIONAL_COLOUR) != 0;
        const bool third = (flags & VEHICLE_ENTRY_FLAG_THIRD_COLOUR) != 0;
        EXPECT_EQ(additional, !golf && all[2] > 0) << "car " << entry;
        EXPECT_EQ(third, !golf && all[3] > 0) << "car " << entry;
        if (additional) {
            EXPECT_GE(level[2], 32 * SHOWN) << "car " << entry;
        }
        if (third) {
            EXPECT_GE(level[3], 32 * SHOWN) << "car " << entry;
        }
    });
    EXPECT_GE(cars, 60);
}

// The colour a player picks first for a ride is its cars' main colour: it paints the largest
// part of every car's level pictures. The flying coaster's hanging cars showed it as a thin
// line under the rail on iron posts, the launch tower's ring on its collar alone, the railway
// carriages on their low sides under a roof in the second colour, cabins and canopies in the
// second colour all over.
TEST(RideObjectBuild, TheMainColourPaintsTheLargestPartOfEveryCar) {
    const int cars = for_each_built_car([](const BuiltObject& o, int entry, const uint8_t*, bool golf) {
        if (golf)
            return;
        int all[4] = {}, level[4] = {};
        remaps_of_car(o, entry, all, level);
        EXPECT_GE(level[1], level[2]) << "car " << entry << " shows its second colour more than its main";
        EXPECT_GE(level[1], level[3]) << "car " << entry << " shows its third colour more than its main";
    });
    EXPECT_GE(cars, 60);
}

// Whether screen pixel (x, y) (from the sprite point) is opaque in `p`.
bool opaque_at(const ContentPicture& p, int x, int y) {
    const int i = x - p.m_XOffset, j = y - p.m_YOffset;
    return i >= 0 && j >= 0 && i < p.m_Width && j < p.m_Height && p.m_Pixels[size_t(j) * size_t(p.m_Width) + size_t(i)];
}

// Riders sit on their seats, not in place of them: with every seat taken (each rider set's
// picture laid over the car's, as the painter lays them) a car's level pictures still show
// its main colour in a share of the pixels they show it in empty. The launch tower's and the
// drop tower's rings, whose riders sat round seats smaller than themselves, showed their seats
// in a tenth of it.
TEST(RideObjectBuild, EveryCarShowsItsMainColourWithRidersAboard) {
    const int cars = for_each_built_car([](const BuiltObject& o, int entry, const uint8_t* e, bool golf) {
        const uint32_t sets = e[VEHICLE_ENTRY_RIDER_IMAGE_SETS];
        if (golf || sets == 0)
            return;
        uint32_t first = 0, per_car = 0, per_step = 0;
        ASSERT_TRUE(content_ride_object_entry_images(o.m_Record, entry, &first, &per_car, &per_step));
        int empty = 0, aboard = 0;
        for (uint32_t d = 0; d < 32; ++d) {
            const uint32_t k = first + d * std::max<uint32_t>(per_step, 1);
            ASSERT_LT(k + per_car * sets, o.m_Images.size());
            const ContentPicture& car = o.m_Images[k].m_Picture;
            for (int y = 0; y < car.m_Height; ++y)
                for (int x = 0; x < car.m_Width; ++x) {
                    if (remap_of(car.m_Pixels[size_t(y) * size_t(car.m_Width) + size_t(x)]) != 1)
                        continue;
                    ++empty;
                    bool covered = false;
                    for (uint32_t s = 1; s <= sets && !covered; ++s)
                        covered =
                            opaque_at(o.m_Images[k + per_car * s].m_Picture, car.m_XOffset + x, car.m_YOffset + y);
                    aboard += covered ? 0 : 1;
                }
        }
        EXPECT_GE(8 * aboard, 3 * empty) << "car " << entry << ": " << aboard << " of " << empty;
    });
    EXPECT_GE(cars, 60);
}

// A new ride's cars take one of their object's colour presets, main, additional and third
// for the car's three remap colours (a flat ride's moving parts for its two). Where a car's
// pictures draw two of them, every preset gives the two colours that tell them apart: the
// presets were the type's track colours, many of one main and additional colour, so a new
// ride's cars showed body and trim, a merry-go-round canopy's stripes, as one block.
TEST(RideObjectBuild, EveryPresetTellsApartTheColoursACarDraws) {
    const auto apart = [](int a, int b) {
        int d = 0;
        for (int c = 0; c < 3; ++c) {
            const int e = int(CONTENT_RIDE_COLOURS[a][c]) - int(CONTENT_RIDE_COLOURS[b][c]);
            d += e * e;
        }
        return d >= APART * APART;
    };
    int checked = 0;
    for (const BuiltObject& o : built_ride_objects()) {
        const ContentRosterRow* row = row_named(o.Identifier());
        ASSERT_NE(row, nullptr) << o.Identifier();
        bool drawn[4] = {};
        if (row->m_Kind == CONTENT_ROSTER_CARS) {
            for (int entry = 0; entry < int(row->m_Cars.size()); ++entry) {
                const uint8_t* e =
                    o.m_Record.data() + RIDE_OBJECT_VEHICLE_ENTRIES + uint32_t(entry) * RIDE_OBJECT_VEHICLE_ENTRY_BYTES;
                if (e[VEHICLE_ENTRY_PAINT_KIND] == 5 || e[VEHICLE_ENTRY_PAINT_KIND] == 6)
                    continue;  // the golf player wears the guest's colours
                int all[4] = {}, level[4] = {};
                remaps_of_car(o, entry, all, level);
                for (int r = 1; r <= 3; ++r)
                    drawn[r] = drawn[r] || level[r] >= 32 * SHOWN;
            }
        } else if (row->m_Kind == CONTENT_ROSTER_FLAT) {
            int all[4] = {};
            for (size_t i = CONTENT_RIDE_OBJECT_PREVIEWS; i < o.m_Images.size(); ++i)
                for (const uint8_t v : o.m_Images[i].m_Picture.m_Pixels)
                    ++all[remap_of(v)];
            for (int r = 1; r <= 2; ++r)
                drawn[r] = all[r] > 0;
        } else {
            continue;
        }
        SCOPED_TRACE(o.Identifier());
        ++checked;
        for (size_t p = 0; p + 2 < o.m_Presets.size(); p += 3)
            for (int a = 1; a <= 3; ++a)
                for (int b = a + 1; b <= 3; ++b)
                    if (drawn[a] && drawn[b]) {
                        EXPECT_TRUE(apart(o.m_Presets[p + a - 1], o.m_Presets[p + b - 1]))
                            << "preset " << p / 3 << " gives remap colours " << a << " and " << b << " colours "
                            << int(o.m_Presets[p + a - 1]) << " and " << int(o.m_Presets[p + b - 1]);
                    }
    }
    EXPECT_GE(checked, 70);
}

// Bumper cars are fairground cars: every preset paints their bodies and bands in bright
// colours (a channel of 150 or more). The dodgems' first preset, red with a dark brown band,
// read as a burger; the saucers came in slate and greys.
TEST(RideObjectBuild, BumperCarsComeInBrightColours) {
    int checked = 0;
    for (const BuiltObject& o : built_ride_objects()) {
        if (o.RideType() != 25 && o.RideType() != 70)
            continue;
        SCOPED_TRACE(o.Identifier());
        ++checked;
        ASSERT_GE(o.m_Presets.size(), 3u);
        for (size_t p = 0; p + 2 < o.m_Presets.size(); p += 3)
            for (int k = 0; k < 2; ++k) {
                const uint8_t* rgb = CONTENT_RIDE_COLOURS[o.m_Presets[p + size_t(k)] & 31];
                EXPECT_GE(std::max({rgb[0], rgb[1], rgb[2]}), 150)
                    << "preset " << p / 3 << " colour " << k + 1 << " is " << int(o.m_Presets[p + size_t(k)]);
            }
    }
    EXPECT_EQ(checked, 2);
}

// The selector draws a ride's picture without remapping, so a flat ride's or stall's picture
// holds no remap colour (the selector showed the raw ranges, a merry-go-round magenta and
// orange that is built red and blue): it is in the colours a new ride of it shows, its first
// car's preset for a flat ride, its type's first track colours for a stall, as many of each
// as its structure's pictures hold of that remap colour.
TEST(RideObjectBuild, FlatRideAndStallPicturesShowANewRidesColours) {
    int checked = 0;
    for (const BuiltObject& o : built_ride_objects()) {
        const int type = o.RideType();
        const bool stall = ride_type_is_stall_or_facility(type);
        if (!stall && !content_flat_model_has(type))
            continue;
        SCOPED_TRACE(o.Identifier());
        ASSERT_GE(o.m_Presets.size(), 3u);
        const RideColourPreset& track = g_RideTypeColourPresets[type].m_Presets[0];
        const int colours[2] = {stall ? track.m_Main : o.m_Presets[0], stall ? track.m_Additional : o.m_Presets[1]};
        const std::vector<uint8_t>& shown =
            o.m_Images[ride_selector_preview_image(o.m_Record.data())].m_Picture.m_Pixels;
        const auto remap = [](int k, uint8_t v) { return k == 0 ? v >= 243 && v <= 254 : v >= 202 && v <= 213; };
        for (int k = 0; k < 2; ++k) {
            bool worn = false;
            for (size_t i = CONTENT_RIDE_OBJECT_PREVIEWS; i < o.m_Images.size() && !worn; ++i)
                worn = std::any_of(o.m_Images[i].m_Picture.m_Pixels.begin(), o.m_Images[i].m_Picture.m_Pixels.end(),
                                   [&](uint8_t v) { return remap(k, v); });
            std::set<uint8_t> baked;
            for (int shade = 0; shade < 12; ++shade)
                baked.insert(content_ride_preview_colour(colours[k], shade));
            int raw = 0, in_colour = 0;
            for (const uint8_t v : shown) {
                raw += remap(k, v);
                in_colour += baked.count(v) > 0;
            }
            EXPECT_EQ(raw, 0) << "remap colour " << k + 1 << " shown raw";
            if (worn) {
                EXPECT_GT(in_colour, 40) << "little of colour " << colours[k] << " where the ride wears remap colour "
                                         << k + 1;
            }
        }
        ++checked;
    }
    EXPECT_GE(checked, 28);
}

// The selector draws a picture unremapped, so no ride of cars shows a remap colour in it: the
// dodgems and the bumper saucers, which show their car alone, not on track, showed the raw
// ranges (a magenta car with an orange seat, built red and black).
TEST(RideObjectBuild, TheRideSelectorShowsEveryRideOfCarsInItsColours) {
    int checked = 0;
    for (const auto& [object, row] : built_car_objects()) {
        const BuiltObject& o = *object;
        SCOPED_TRACE(o.Identifier());
        const std::vector<uint8_t>& shown =
            o.m_Images[ride_selector_preview_image(o.m_Record.data())].m_Picture.m_Pixels;
        int raw = 0;
        for (const uint8_t v : shown)
            raw += (v >= 243 && v <= 254) || (v >= 202 && v <= 213) || (v >= 46 && v <= 57);
        EXPECT_EQ(raw, 0);
        ++checked;
    }
    EXPECT_GE(checked, 60);
}

// The picture the ride selector shows of each ride is drawn: it is the object's second or
// third image when the object names fewer than three ride types.
TEST(RideObjectBuild, TheRideSelectorsPictureOfEveryRideIsDrawn) {
    ASSERT_FALSE(built_ride_objects().empty());
    for (const BuiltObject& o : built_ride_objects()) {
        SCOPED_TRACE(o.Identifier());
        ASSERT_EQ(read_le32(o.m_Record.data() + RIDE_OBJECT_FIRST_IMAGE), 0u);
        const uint32_t shown = ride_selector_preview_image(o.m_Record.data());
        ASSERT_LT(shown, o.m_Images.size());
        EXPECT_TRUE(o.m_Images[shown].Drawn());
        EXPECT_EQ(o.m_Images[shown].m_Picture.m_Pixels, o.m_Images[0].m_Picture.m_Pixels);
        // The selector draws it by its box: an offset would move it out of the item.
        EXPECT_EQ(o.m_Images[shown].m_Picture.m_XOffset, 0);
        EXPECT_EQ(o.m_Images[shown].m_Picture.m_YOffset, 0);
    }
}

// The selector stretches a picture's own box over its square item: every ride's picture is
// stored in a square box with the picture in its middle, so none is drawn out of shape.
TEST(RideObjectBuild, TheRideSelectorsPictureOfEveryRideIsSquareAndCentred) {
    ASSERT_FALSE(built_ride_objects().empty());
    for (const BuiltObject& o : built_ride_objects()) {
        SCOPED_TRACE(o.Identifier());
        const ContentPicture& p = o.m_Images.at(ride_selector_preview_image(o.m_Record.data())).m_Picture;
        ASSERT_EQ(p.m_Width, p.m_Height);
        int left = 0, top = 0, right = -1, bottom = -1;
        ASSERT_TRUE(content_picture_opaque_box(p, &left, &top, &right, &bottom));
        EXPECT_LE(std::abs(left - (p.m_Width - 1 - right)), 1);
        EXPECT_LE(std::abs(top - (p.m_Height - 1 - bottom)), 1);
    }
}

// A ride on track shows a piece of its own track with its own train on it, each in its first
// colours put into the picture (the selector draws it without remapping): the track's first
// colour preset and the cars' first preset both show, no pixel is left in a remap colour, and
// no two ride types (nor two trains of one) show the same picture.
TEST(RideObjectBuild, TheRideSelectorShowsEachTrackedRideOnItsOwnTrackWithItsTrain) {
    const auto ramp = [](std::initializer_list<int> colours) {
        std::set<uint8_t> out;
        for (int c : colours)
            for (int shade = 0; shade < 12; ++shade)
                out.insert(content_ride_preview_colour(c, shade));
        return out;
    };
    std::map<std::vector<uint8_t>, std::string> seen;
    int tracked = 0;
    for (const BuiltObject& o : built_ride_objects()) {
        const ContentRosterRow* row = row_named(o.Identifier());
        ASSERT_NE(row, nullptr) << o.Identifier();
        if (!content_ride_preview_has_track(*row))
            continue;
        SCOPED_TRACE(o.Identifier());
        ++tracked;
        const ContentPicture& p = o.m_Images.at(ride_selector_preview_image(o.m_Record.data())).m_Picture;
        int remapped = 0;
        for (uint8_t v : p.m_Pixels)
            remapped += (v >= 243 && v <= 254) || (v >= 202 && v <= 213) || (v >= 46 && v <= 57) ? 1 : 0;
        EXPECT_EQ(remapped, 0);
        const RideTypeColourPresetsEntry* presets = ride_type_colour_presets(o.RideType());
        ASSERT_TRUE(presets != nullptr && presets->m_Count > 0);
        const RideColourPreset& track = presets->m_Presets[0];
        EXPECT_GE(count_of(p, ramp({track.m_Main, track.m_Additional})), 40) << "the track's colours";
        ASSERT_GE(o.m_Presets.size(), 3u);
        EXPECT_GE(count_of(p, ramp({o.m_Presets[0], o.m_Presets[1], o.m_Presets[2]})), 40) << "the cars' colours";
        const auto [at, fresh] = seen.emplace(p.m_Pixels, o.Identifier());
        EXPECT_TRUE(fresh) << "the same picture as " << at->second;
    }
    EXPECT_GE(tracked, 40);
}

// The selector shows its pictures small: each fills its square, as wide as half its height
// at least and the other way round (a tower's mast shown whole left a thin stick, the carpet
// swing's carpet a speck), and its larger side half the square or more.
TEST(RideObjectBuild, TheRideSelectorsPictureOfEveryRideFillsItsSquare) {
    ASSERT_FALSE(built_ride_objects().empty());
    for (const BuiltObject& o : built_ride_objects()) {
        SCOPED_TRACE(o.Identifier());
        const ContentPicture& p = o.m_Images.at(ride_selector_preview_image(o.m_Record.data())).m_Picture;
        int left = 0, top = 0, right = -1, bottom = -1;
        ASSERT_TRUE(content_picture_opaque_box(p, &left, &top, &right, &bottom));
        const int w = right - left + 1, h = bottom - top + 1;
        EXPECT_GE(2 * std::min(w, h), std::max(w, h)) << w << " x " << h;
        EXPECT_GE(2 * std::max(w, h), p.m_Width) << w << " x " << h;
    }
}

// Boats whose track is only buoys float on a patch of open water in the selector's picture,
// in the water's colour cycles as the troughs' water is.
TEST(RideObjectBuild, TheRideSelectorShowsBoatsOnOpenWaterOnTheirLake) {
    std::set<uint8_t> water;
    for (int v = CONTENT_WATER_DARK; v < CONTENT_WATER_LIGHT + 5; ++v)
        water.insert(uint8_t(v));
    int boats = 0;
    for (const BuiltObject& o : built_ride_objects()) {
        const ContentRosterRow* row = row_named(o.Identifier());
        ASSERT_NE(row, nullptr) << o.Identifier();
        const ContentTrackStyle& style = content_track_style(o.RideType());
        if (!content_ride_preview_has_track(*row) || style.m_Family != CONTENT_FAMILY_WATER ||
            !content_track_model_rails(style).empty())
            continue;
        SCOPED_TRACE(o.Identifier());
        ++boats;
        const ContentPicture& p = o.m_Images.at(ride_selector_preview_image(o.m_Record.data())).m_Picture;
        EXPECT_GE(count_of(p, water), p.m_Width * p.m_Height / 10);
    }
    EXPECT_GE(boats, 1);
}

// ---- ContentCars ----

// The vehicle painter run again over each car object's record reaches only drawn images.
TEST(ContentCars, EveryImageThePaintersReachIsDrawn) {
    int cars = 0;
    for (const auto& [object, row] : built_car_objects()) {
        const BuiltObject& o = *object;
        SCOPED_TRACE(o.Identifier());
        ++cars;
        ContentRecorder recorder;
        recorder.SetRange(CONTENT_OBJECT_IMAGE_BASE, CONTENT_RIDE_OBJECT_IMAGES_MAX);
        ContentCarPoses poses;
        content_record_vehicle(recorder, o.m_Record, CONTENT_OBJECT_IMAGE_BASE, &poses);
        ASSERT_FALSE(recorder.Uses().empty());
        for (const auto& [index, use] : recorder.Uses()) {
            ASSERT_LT(index, o.m_Images.size());
            EXPECT_TRUE(o.m_Images[index].Drawn()) << index;
        }
    }
    EXPECT_GE(cars, 60);
}

// The chairlift's chair pictures, the motion runs made, and how far from the track's middle
// line its ropes run.
struct ChairPictures {
    const BuiltObject* m_Chairs = nullptr;
    uint32_t m_First = 0, m_Step = 1;
    float m_Rope = 0;

    bool Load() {
        for (const BuiltObject& o : built_ride_objects())
            if (o.RideType() == 18)
                m_Chairs = &o;
        uint32_t per_car = 0;
        if (m_Chairs == nullptr ||
            !content_ride_object_entry_images(m_Chairs->m_Record, 0, &m_First, &per_car, &m_Step))
            return false;
        if (vehicle_motion_data_get(0, 0).m_Count == 0)
            track_data_init_motion();
        const std::vector<ContentTrackRail> ropes = content_track_model_rails(content_track_style(18));
        if (ropes.empty())
            return false;
        m_Rope = std::fabs(ropes[0].m_Across);
        return true;
    }
    // The screen columns a step of (dx, dy) across the map moves a point at zoom 0.
    static float ScreenX(float dx, float dy) {
        constexpr int ORIGIN = 4096, SCALE = 10;
        int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        paint_world_to_screen(uint16_t(ORIGIN), uint16_t(ORIGIN), 0, &x0, &y0, 0);
        paint_world_to_screen(uint16_t(ORIGIN + int(std::lround(dx * SCALE))),
                              uint16_t(ORIGIN + int(std::lround(dy * SCALE))), 0, &x1, &y1, 0);
        return float(x1 - x0) / SCALE;
    }
    // The middle of the topmost row of the chair's picture at heading step `direction`: its
    // grip, from its point.
    float GripX(int direction) const {
        const ContentPicture& picture = m_Chairs->m_Images.at(m_First + uint32_t(direction) * m_Step).m_Picture;
        int sum = 0, n = 0;
        for (int y = 0; y < picture.m_Height && n == 0; ++y)
            for (int x = 0; x < picture.m_Width; ++x)
                if (picture.m_Pixels[size_t(y) * size_t(picture.m_Width) + size_t(x)] != 0) {
                    sum += x;
                    ++n;
                }
        return n > 0 ? float(picture.m_XOffset) + float(sum) / float(n) : 1e6f;
    }
};

// A chairlift's chair hangs under its rope: the runs carry a chair 8 units beside the
// track's middle line and the ropes are drawn nearer it, so each level picture has its grip
// (its topmost pixels) where the rope runs past the chair's point on the screen. The chairs
// hung under their point, beside the rope, over the station platform's edge.
TEST(ContentCars, ChairsHangUnderTheirRope) {
    ChairPictures chairs;
    ASSERT_TRUE(chairs.Load());
    for (int kind : {1, 2})
        for (int direction = 0; direction < 4; ++direction) {
            SCOPED_TRACE(testing::Message() << "run " << kind << " direction " << direction);
            const VehicleMotionRun run = vehicle_motion_data_get(kind, direction);
            VehicleMotionPoint p{};
            ASSERT_TRUE(vehicle_motion_point(run, run.m_Count / 2, p));
            // From the point in to the rope across the straight piece's middle line.
            const bool along_x = (direction & 1) == 0;
            const float beside = float(along_x ? p.m_Y : p.m_X) - 16.0f;
            const float in = beside - std::copysign(chairs.m_Rope, beside);
            ASSERT_GT(std::fabs(in), 1.0f);
            const float rope_x = along_x ? ChairPictures::ScreenX(0, -in) : ChairPictures::ScreenX(-in, 0);
            EXPECT_NEAR(chairs.GripX(p.m_Direction), rope_x, 1.5f) << "the rope passes " << rope_x << " from the point";
        }
}

// Round the bullwheels at the line's ends (the station pieces' far end, motion kind 3, and
// near end, kind 4) the chair hangs under its rope too: the runs carry it in on one lane, round
// a half circle about the wheel and out on the other; the rope comes in at its gauge beside
// the middle line and turns about the wheel at it. Each picture of the turn has its grip where
// the rope passes the chair's point on the screen.
TEST(ContentCars, ChairsHangUnderTheirRopeRoundTheBullwheels) {
    ChairPictures chairs;
    ASSERT_TRUE(chairs.Load());
    constexpr int STATION = 1;
    // The turn's points lie on whole units and its headings step by a 32nd of a turn: a grip
    // may lie this many columns off the half circle.
    constexpr float TURN_SLACK = 3.0f;
    int points = 0;
    for (int kind : {3, 4})
        for (int direction = 0; direction < 4; ++direction) {
            SCOPED_TRACE(testing::Message() << "run " << kind << " direction " << direction);
            const VehicleMotionRun run = vehicle_motion_data_get(kind, STATION * 4 + direction);
            ASSERT_GT(run.m_Count, 2);
            VehicleMotionPoint first{}, last{};
            ASSERT_TRUE(vehicle_motion_point(run, 0, first));
            ASSERT_TRUE(vehicle_motion_point(run, run.m_Count - 1, last));
            // The wheel's middle: half the lanes' gauge in from the turn's far point.
            const float ma = (float(first.m_X) + float(last.m_X)) * 0.5f,
                        mb = (float(first.m_Y) + float(last.m_Y)) * 0.5f;
            float fa = ma, fb = mb;
            for (int k = 0; k < run.m_Count; ++k) {
                VehicleMotionPoint p{};
                ASSERT_TRUE(vehicle_motion_point(run, k, p));
                if (std::hypot(float(p.m_X) - ma, float(p.m_Y) - mb) > std::hypot(fa - ma, fb - mb)) {
                    fa = float(p.m_X);
                    fb = float(p.m_Y);
                }
            }
            const float gauge = std::hypot(float(first.m_X) - float(last.m_X), float(first.m_Y) - float(last.m_Y));
            const float to_far = std::hypot(fa - ma, fb - mb);
            ASSERT_GT(to_far, gauge * 0.5f);
            // Along the middle line, out: square to the lanes, towards the far point.
            const float wa = (float(last.m_X) - float(first.m_X)) / gauge,
                        wb = (float(last.m_Y) - float(first.m_Y)) / gauge;
            const float side = -wb * (fa - ma) + wa * (fb - mb) > 0 ? 1.0f : -1.0f;
            const float ua = -wb * side, ub = wa * side;
            const float reach = (fa - ma) * ua + (fb - mb) * ub;
            const float ca = ma + ua * (reach - gauge * 0.5f), cb = mb + ub * (reach - gauge * 0.5f);
            for (int k = 0; k < run.m_Count; k += 2) {
                VehicleMotionPoint p{};
                ASSERT_TRUE(vehicle_motion_point(run, k, p));
                const float pa = float(p.m_X) - ca, pb = float(p.m_Y) - cb;
                const float along = pa * ua + pb * ub;
                // Round the wheel the rope lies at its gauge from the middle, before it beside
                // the middle line.
                const float qa = along > 0 ? pa : pa - along * ua, qb = along > 0 ? pb : pb - along * ub;
                const float q = std::hypot(qa, qb);
                ASSERT_GT(q, chairs.m_Rope);
                const float da = -qa * (1.0f - chairs.m_Rope / q), db = -qb * (1.0f - chairs.m_Rope / q);
                const float rope_x = ChairPictures::ScreenX(da, db);
                EXPECT_NEAR(chairs.GripX(p.m_Direction), rope_x, TURN_SLACK)
                    << "point " << k << " heading " << int(p.m_Direction) << ": the rope passes " << rope_x
                    << " from the point";
                ++points;
            }
        }
    EXPECT_GE(points, 100);
}

// No car picture of one family is one of another's: each family's model is its own.
TEST(ContentCars, DifferentFamiliesShareNoCarPicture) {
    std::map<std::vector<uint8_t>, std::pair<int, std::string>> owner;
    std::set<int> families;
    for (const BuiltObject& o : built_ride_objects()) {
        const ContentRosterRow* row = row_named(o.Identifier());
        if (row == nullptr || row->m_Kind != CONTENT_ROSTER_CARS)
            continue;
        for (int entry = 0; entry < int(row->m_Cars.size()); ++entry) {
            const int family = row->m_Cars[size_t(entry)].m_Shape.m_Family;
            families.insert(family);
            uint32_t first = 0, per_car = 0;
            ASSERT_TRUE(content_ride_object_entry_images(o.m_Record, entry, &first, &per_car));
            for (uint32_t k = first; k < first + per_car && k < o.m_Images.size(); ++k) {
                if (!o.m_Images[k].Drawn())
                    continue;
                std::vector<uint8_t> key = o.m_Images[k].m_Picture.m_Pixels;
                key.push_back(uint8_t(o.m_Images[k].m_Picture.m_Width));
                const auto [it, fresh] = owner.emplace(key, std::make_pair(family, o.Identifier()));
                EXPECT_TRUE(fresh || it->second.first == family)
                    << o.Identifier() << " image " << k << " is a picture of " << it->second.second << "'s family";
            }
        }
    }
    EXPECT_GE(families.size(), 25u);
}

// The car's own pictures hold no rider; each rider set's hold riders, a set for every two
// seats, the first set's second rider only where a car seats two.
TEST(ContentCars, RidersAreDrawnOnlyWhereSeatsAreTaken) {
    const std::set<uint8_t> faces = skin();
    for (const BuiltObject& o : built_ride_objects()) {
        const ContentRosterRow* row = row_named(o.Identifier());
        if (row == nullptr || row->m_Kind != CONTENT_ROSTER_CARS)
            continue;
        SCOPED_TRACE(o.Identifier());
        for (int entry = 0; entry < int(row->m_Cars.size()); ++entry) {
            const ContentRosterCar& car = row->m_Cars[size_t(entry)];
            const uint8_t* e =
                o.m_Record.data() + RIDE_OBJECT_VEHICLE_ENTRIES + uint32_t(entry) * RIDE_OBJECT_VEHICLE_ENTRY_BYTES;
            // Mini golf players are drawn from the guest playing, with no rider images.
            const bool golf = e[VEHICLE_ENTRY_PAINT_KIND] == 5 || e[VEHICLE_ENTRY_PAINT_KIND] == 6;
            EXPECT_EQ(e[VEHICLE_ENTRY_RIDER_IMAGE_SETS], golf ? 0 : (e[VEHICLE_ENTRY_SEAT_COUNT] + 1) / 2) << entry;
            if (golf)
                continue;
            uint32_t first = 0, per_car = 0;
            ASSERT_TRUE(content_ride_object_entry_images(o.m_Record, entry, &first, &per_car));
            const bool person = car.m_Shape.m_Family == CONTENT_CAR_GOLFER;
            int with_riders = 0, drawn = 0;
            for (uint32_t k = first; k < first + per_car; ++k) {
                if (!o.m_Images.at(k).Drawn())
                    continue;
                ++drawn;
                if (!person) {
                    EXPECT_EQ(count_of(o.m_Images[k].m_Picture, faces), 0) << "car image " << k;
                }
                for (uint32_t set = 0; set < e[VEHICLE_ENTRY_RIDER_IMAGE_SETS]; ++set) {
                    const ContentPicture& riders = o.m_Images.at(k + per_car * (set + 1)).m_Picture;
                    with_riders += count_of(riders, faces) > 0;
                }
            }
            // Riders show their faces in all but the odd view where the car hides them.
            if (e[VEHICLE_ENTRY_RIDER_IMAGE_SETS] > 0) {
                EXPECT_GT(with_riders, drawn * e[VEHICLE_ENTRY_RIDER_IMAGE_SETS] / 2) << entry;
            }
        }
    }
}
