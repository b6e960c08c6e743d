// The park round the rides as a player first meets it, drawn with the build's art: the test
// park's ride, queue, stall, staff and arriving guests, and beside them a junction of every
// footpath surface the build offers with a path up a slope onto a raised field, a queue line
// turning a corner, the path additions on the paths, fences along the field's edge, trees and
// flowers, a pond and litter of every kind on the junctions. Shot after the guests have walked a while at zoom 0 and 1
// in the four rotations (park_grounds_<zoom>_<rotation>.png beside the test binary).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/park.h"
#include "game/core/screenshot.h"
#include "game/core/window_update.h"
#include "game/map/footpath.h"
#include "game/map/litter.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
#include "game/paint/paint_misc.h"
#include "game/paint/paint_session.h"
#include "game/peeps/peep_types.h"
#include "tests/game/paint/ArtCheckPark.h"
#include "tests/game/paint/ScreenBox.h"
#include "tests/support/HeadlessParkRun.h"
#include "tests/support/PngReadBack.h"
#include "tests/support/TestParkBuilder.h"

namespace {

constexpr int TILE = 32;
constexpr uint32_t APPLY = GAME_COMMAND_FLAG_APPLY;
constexpr const char* PATHS[] = {"tarmac.pob",   "tarmacb.pob",  "pathspce.pob",
                                 "pathdirt.pob", "pathcrzy.pob", "pathash.pob"};
constexpr const char* ADDITIONS[] = {"bench1.pob", "litter1.pob", "lamp1.pob", "jumpfnt1.pob"};
constexpr const char* FENCES[] = {"wmf.pob", "wrf1.pob", "wpf1.pob", "wbr1a.pob"};
constexpr const char* PLANTS[] = {"tg1.pob", "trf.pob", "tsh0.pob", "tsh1.pob", "tsh2.pob", "tgf1.pob", "tgf2.pob"};
constexpr int JUNCTIONS_X = 68;  // the first surface's junction
constexpr int JUNCTION_STEP = 4;
constexpr int JUNCTION_Y = 71;
constexpr int RISE_Y = 73;  // the slope up to the raised field beyond it
constexpr int FIELD_Y0 = 74, FIELD_Y1 = 79;
constexpr int FIELD_X0 = JUNCTIONS_X - 2, FIELD_X1 = JUNCTIONS_X + 6 * JUNCTION_STEP;
constexpr int POND_X0 = 56, POND_Y0 = 74, POND_X1 = 62, POND_Y1 = 79;
constexpr int GUESTS = 40;
constexpr int TICKS = 5000;

int32_t issue(int command, int tx, int ty, int32_t v1, int32_t v2 = 0, int32_t v3 = 0, int32_t v4 = 0) {
    const int32_t r = game_command_issue(command, tx * TILE, ty * TILE, APPLY, v1, v2, v3, v4, nullptr, nullptr);
    EXPECT_NE(r, GAME_COMMAND_FAILURE) << "command " << command << " at " << tx << "," << ty << " reason "
                                       << g_GameCommandErrorReason;
    return r;
}

void set_land(int tx, int ty, int base, int slope, int water = 0) {
    TileElement* s = map_get_surface_element_at(tx * TILE, ty * TILE);
    tile_element_set_base(s, base);
    tile_element_set_clearance(s, base);
    surface_element_set_slope(s, slope);
    surface_element_set_water_level(s, water);
}

using ParkGrounds = ArtCheckPark;

TEST_F(ParkGrounds, ThePathsSceneryLandAndPeopleAreShotAtBothZoomsInTheFourRotations) {
    test_park_clear();
    plugin_data_init();
    std::vector<int> paths, additions, fences, plants;
    const std::vector<std::pair<const std::vector<const char*>, std::vector<int>*>> sets = {
        {{std::begin(PATHS), std::end(PATHS)}, &paths},
        {{std::begin(ADDITIONS), std::end(ADDITIONS)}, &additions},
        {{std::begin(FENCES), std::end(FENCES)}, &fences},
        {{std::begin(PLANTS), std::end(PLANTS)}, &plants}};
    for (const auto& [files, slots] : sets)
        for (const char* f : files)
            Copy(f);
    TestParkBuilder b(m_Resources.Path());
    b.SetMapSize(128);
    ASSERT_TRUE(b.Objects());
    for (const auto& [files, slots] : sets)
        for (const char* f : files)
            slots->push_back(Load(f));
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(b.SetUpObjects() && b.Land());
    g_GameState.m_Park.m_Finance.m_Cash = 50000000;
    finance_rescramble_cash();
    // The raised field, the slope up to it and the pond, before anything stands on them.
    for (int x = FIELD_X0; x < FIELD_X1; ++x) {
        set_land(x, RISE_Y, TEST_PARK_LAND, 9);
        for (int y = FIELD_Y0; y < FIELD_Y1; ++y)
            set_land(x, y, TEST_PARK_LAND + 2, 0);
    }
    for (int x = POND_X0; x < POND_X1; ++x)
        for (int y = POND_Y0; y < POND_Y1; ++y) {
            const bool bed = x > POND_X0 && x < POND_X1 - 1 && y > POND_Y0 && y < POND_Y1 - 1;
            set_land(x, y, bed ? TEST_PARK_LAND - 2 : TEST_PARK_LAND, 0, bed ? TEST_PARK_LAND / 2 : 0);
        }
    ASSERT_TRUE(b.ParkEntrance() && b.Paths() && b.Ride() && b.Open() && b.Stall(12) && b.Staff());
    // A junction of each surface, the slope up from it and a queue turning a corner on the field.
    for (size_t k = 0; k < paths.size(); ++k) {
        const int x = JUNCTIONS_X + JUNCTION_STEP * int(k), s = paths[k];
        for (auto [dx, dy] : {std::pair{0, -1}, {0, 0}, {-1, 0}, {1, 0}, {0, 1}})
            issue(GAME_COMMAND_MODIFY_FOOTPATH, x + dx, JUNCTION_Y + dy, TEST_PARK_LAND, s, 0, 0);
        issue(GAME_COMMAND_MODIFY_FOOTPATH, x, RISE_Y, TEST_PARK_LAND, s, FOOTPATH_SLOPE_SLOPED | 1, 0);
        issue(GAME_COMMAND_MODIFY_FOOTPATH, x, FIELD_Y0, TEST_PARK_LAND + 2, s, 0, 0);
        for (auto [dx, dy] : {std::pair{0, 1}, {0, 2}, {1, 2}, {2, 2}})
            issue(GAME_COMMAND_MODIFY_FOOTPATH, x + dx, FIELD_Y0 + dy, TEST_PARK_LAND + 2, s | FOOTPATH_TYPE_QUEUE, 0,
                  0);
        // The additions round the junction, one on each of its arms.
        const std::pair<int, int> arms[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (size_t a = 0; a < additions.size(); ++a)
            issue(GAME_COMMAND_MODIFY_FOOTPATH, x + arms[a].first, JUNCTION_Y + arms[a].second, TEST_PARK_LAND, s, 0,
                  additions[(a + k) % additions.size()] + 1);
    }
    // Where the guests walk: a bench, a bin and a lamp by the junction of the test park's paths.
    issue(GAME_COMMAND_MODIFY_FOOTPATH, 62, 69, TEST_PARK_LAND, paths[0], 0, additions[0] + 1);
    issue(GAME_COMMAND_MODIFY_FOOTPATH, 64, 67, TEST_PARK_LAND, paths[0], 0, additions[1] + 1);
    issue(GAME_COMMAND_MODIFY_FOOTPATH, 63, 68, TEST_PARK_LAND, paths[0], 0, additions[2] + 1);
    // Fences of each kind along the field's far edge, trees and flowers on it.
    for (int x = FIELD_X0; x < FIELD_X1; ++x) {
        const int f = fences[size_t((x - FIELD_X0) / 4) % fences.size()];
        issue(GAME_COMMAND_PLACE_WALL, x, FIELD_Y1 - 1, 0, f, 1, 4 | 18 << 8 | 26 << 16);
        if ((x - FIELD_X0) % JUNCTION_STEP == 3)
            issue(GAME_COMMAND_PLACE_SMALL_SCENERY, x, FIELD_Y0 + 1, 0, plants[size_t(x) % plants.size()], 0,
                  4 | 18 << 8);
    }
    for (size_t k = 0; k < plants.size(); ++k)
        issue(GAME_COMMAND_PLACE_SMALL_SCENERY, POND_X0 + int(k) % 6, POND_Y1 + int(k) / 6, 0, plants[k],
              int(k & 3) << 8, 4 | 18 << 8);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(b.Arrivals(10));
    for (int t = 0; t < TICKS; ++t) {
        if ((t & 31) == 0 && t / 32 < GUESTS)
            park_generate_new_guest();
        headless_park_tick();
    }
    // Litter of every kind on the junctions, two to a surface, dropped where the guests walk.
    for (int type = 0; type < LITTER_TYPE_COUNT; ++type) {
        const int x = (JUNCTIONS_X + JUNCTION_STEP * (type / 2)) * TILE + 16, y = JUNCTION_Y * TILE + 16;
        litter_create(x + (type & 1 ? 6 : -6), y + (type & 1 ? -4 : 4), TEST_PARK_LAND * 8, type * 5 & 31, type);
    }
    ScreenBox box;
    for (int r = 0; r < 4; ++r) {
        // The people's screen boxes follow the main view's rotation, as turning it does.
        view_set_rotation_cache(0, r);
        ASSERT_EQ(view_current_rotation(), r);
        box = ScreenBox{};
        box.AddWorld(POND_X0 * TILE, 58 * TILE, 0, FIELD_X1 * TILE, (FIELD_Y1 + 2) * TILE, 200, r);
        for (int zoom = 0; zoom < 2; ++zoom) {
            const ScreenshotArea area{int16_t(box.m_X0), int16_t(box.m_Y0), uint16_t(box.m_X1 - box.m_X0),
                                      uint16_t(box.m_Y1 - box.m_Y0), uint16_t(zoom)};
            ScreenshotResult result{};
            std::snprintf(result.m_Name, sizeof result.m_Name, "park_grounds_%d_%d", zoom, r);
            ASSERT_EQ(write_screenshot_png(area, r, 0, &result), 1);
            ASSERT_TRUE(png_read_back(result.m_Path).m_Ok);
            std::error_code ec;
            std::filesystem::copy_file(result.m_Path, std::string(PW_TEST_BINARY_DIR) + "/" + result.m_Name + ".png",
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
    }
}

// The picture of `area` at `rotation` through the screenshot file, as RGB a pixel, top row
// first; empty when it could not be taken.
std::vector<uint32_t> shoot(const ScreenshotArea& area, int rotation, const char* name) {
    ScreenshotResult result{};
    std::snprintf(result.m_Name, sizeof result.m_Name, "%s", name);
    std::vector<uint32_t> rgb;
    if (write_screenshot_png(area, rotation, 0, &result) != 1)
        return rgb;
    const PngReadBack png = png_read_back(result.m_Path);
    const size_t pixels = size_t(png.m_Width) * png.m_Height;
    if (!png.m_Ok || pixels == 0 || png.m_Width != area.m_Width || png.m_Pixels.size() % pixels != 0)
        return rgb;
    const size_t channels = png.m_Pixels.size() / pixels;
    std::error_code ec;
    std::filesystem::copy_file(result.m_Path, std::string(PW_TEST_BINARY_DIR) + "/" + name + ".png",
                               std::filesystem::copy_options::overwrite_existing, ec);
    for (size_t k = 0; k < pixels; ++k) {
        const uint8_t* p = &png.m_Pixels[k * channels];
        rgb.push_back(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
    }
    return rgb;
}

int luma(uint32_t c) { return (299 * int(c >> 16) + 587 * int((c >> 8) & 0xFF) + 114 * int(c & 0xFF)) / 1000; }

// Litter of every kind on every footpath surface, at zoom 0 in the view's two kinds of turn
// (litter_<rotation>.png): each stands out from the path under it, ten of its pixels far
// lighter or darker than the path was there, where the smallest kinds showed four or five
// pixels and the olive vomit none on the olive path; and each stays small, what it changes
// within a box of 10 x 8 pixels.
TEST_F(ParkGrounds, EachLitterKindStandsOutOnEveryPathSurface) {
    constexpr int X0 = 60, Y0 = 84, SPACING = 2;
    constexpr int STANDING = 10;        // pixels far lighter or darker than the path there
    constexpr int CONTRAST = 40;        // in luma, 0-255
    constexpr int WIDE = 10, HIGH = 8;  // what it may cover
    test_park_clear();
    plugin_data_init();
    for (const char* f : PATHS)
        Copy(f);
    TestParkBuilder b(m_Resources.Path());
    b.SetMapSize(128);
    ASSERT_TRUE(b.Objects());
    std::vector<int> paths;
    for (const char* f : PATHS)
        paths.push_back(Load(f));
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(b.SetUpObjects() && b.Land());
    g_GameState.m_Park.m_Finance.m_Cash = 50000000;
    finance_rescramble_cash();
    const int z = TEST_PARK_LAND * 8;
    for (size_t k = 0; k < paths.size(); ++k)
        for (int type = 0; type < LITTER_TYPE_COUNT; ++type)
            issue(GAME_COMMAND_MODIFY_FOOTPATH, X0 + SPACING * type, Y0 + SPACING * int(k), TEST_PARK_LAND, paths[k], 0,
                  0);
    ASSERT_FALSE(HasFailure());
    const auto place = [&](size_t k, int type) {
        return std::pair{(X0 + SPACING * type) * TILE + 16, (Y0 + SPACING * int(k)) * TILE + 16};
    };
    for (int r : {0, 1}) {
        view_set_rotation_cache(0, r);
        ScreenBox box;
        box.AddWorld(X0 * TILE, Y0 * TILE, z, (X0 + SPACING * LITTER_TYPE_COUNT) * TILE,
                     (Y0 + SPACING * int(paths.size())) * TILE, z, r);
        const ScreenshotArea area{int16_t(box.m_X0 - 32), int16_t(box.m_Y0 - 32), uint16_t(box.m_X1 - box.m_X0 + 64),
                                  uint16_t(box.m_Y1 - box.m_Y0 + 64), 0};
        const std::vector<uint32_t> bare = shoot(area, r, "litter_bare");
        for (size_t k = 0; k < paths.size(); ++k)
            for (int type = 0; type < LITTER_TYPE_COUNT; ++type) {
                const auto [x, y] = place(k, type);
                litter_create(x, y, z, 0, type);
            }
        const std::string name = "litter_" + std::to_string(r);
        const std::vector<uint32_t> littered = shoot(area, r, name.c_str());
        ASSERT_EQ(bare.size(), size_t(area.m_Width) * area.m_Height);
        ASSERT_EQ(littered.size(), bare.size());
        for (size_t k = 0; k < paths.size(); ++k)
            for (int type = 0; type < LITTER_TYPE_COUNT; ++type) {
                SCOPED_TRACE(testing::Message()
                             << "litter type " << type << " on " << PATHS[k] << " at rotation " << r);
                const auto [x, y] = place(k, type);
                int32_t sx = 0, sy = 0;
                paint_world_to_screen(uint16_t(x), uint16_t(y), uint16_t(z), &sx, &sy, uint8_t(r));
                int standing = 0;
                ScreenBox changed;
                // The tile's middle, a path all round the litter.
                for (int dy = -12; dy <= 12; ++dy)
                    for (int dx = -16; dx <= 16; ++dx) {
                        const size_t at = size_t(sy + dy - area.m_Top) * area.m_Width + size_t(sx + dx - area.m_Left);
                        if (bare[at] == littered[at])
                            continue;
                        changed.Add(dx, dy);
                        standing += std::abs(luma(littered[at]) - luma(bare[at])) >= CONTRAST;
                    }
                EXPECT_GE(standing, STANDING);
                EXPECT_LE(changed.m_X1 - changed.m_X0, WIDE) << "pixels changed";
                EXPECT_LE(changed.m_Y1 - changed.m_Y0, HIGH) << "rows changed";
            }
        for (size_t k = 0; k < paths.size(); ++k)
            for (int type = 0; type < LITTER_TYPE_COUNT; ++type) {
                const auto [x, y] = place(k, type);
                litter_remove_at(x, y, z);
            }
    }
}

}  // namespace
