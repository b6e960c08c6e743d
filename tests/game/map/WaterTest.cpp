#include <gtest/gtest.h>

#include "game/core/map_selection.h"
#include "game/map/land.h"
#include "game/map/map_query.h"
#include "game/map/water.h"
#include "tests/game/map/LandTestSupport.h"
#include "tests/support/MapTestSupport.h"

namespace {

constexpr int COL = 30;
constexpr int ROW = 30;
constexpr int X = COL * 32;
constexpr int Y = ROW * 32;

using MapWater = LandTest;

int level_at(int col, int row) { return surface_element_get_water_level(land_test_surface(col, row)); }

int32_t raise_water(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return land_test_run(GAME_COMMAND_RAISE_WATER, x0, y0, GAME_COMMAND_FLAG_APPLY, x1, y1);
}

int32_t lower_water(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return land_test_run(GAME_COMMAND_LOWER_WATER, x0, y0, GAME_COMMAND_FLAG_APPLY, x1, y1);
}

}  // namespace

TEST_F(MapWater, RaisingADryFlatAreaFloodsItOneStepAboveTheLand) {
    EXPECT_EQ(raise_water(X, Y, X + 64, Y + 32), 6 * 250);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(level_at(COL + c, ROW + r), 8);
    EXPECT_EQ(level_at(COL + 3, ROW), 0);
    EXPECT_EQ(g_GameCommandPosition.m_X, X + 32 + 16);
    EXPECT_EQ(g_GameCommandPosition.m_Y, Y + 16);
    EXPECT_EQ(g_GameCommandPosition.m_Z, 8 * 16 + 16);  // the new water
}

TEST_F(MapWater, MixedLevelsRiseFromTheLowestAndFallFromTheHighest) {
    // Water at 9 (surface 18), at 8 (16) and a dry tile whose base 16 equals the lowest.
    surface_element_set_water_level(land_test_surface(COL, ROW), 9);
    surface_element_set_water_level(land_test_surface(COL + 1, ROW), 8);
    land_test_shape(COL + 2, ROW, 16);
    EXPECT_EQ(raise_water(X, Y, X + 64, Y), 2 * 250);
    EXPECT_EQ(level_at(COL, ROW), 9);
    EXPECT_EQ(level_at(COL + 1, ROW), 9);
    EXPECT_EQ(level_at(COL + 2, ROW), 9);

    // All at 9 now: one lowering takes them to 8, the dry-based tile too, since its base
    // 16 is not below the new level 16.
    EXPECT_EQ(lower_water(X, Y, X + 64, Y), 3 * 250);
    EXPECT_EQ(level_at(COL, ROW), 8);
    EXPECT_EQ(level_at(COL + 1, ROW), 8);
    EXPECT_EQ(level_at(COL + 2, ROW), 0);

    // Lowering to the land's base clears the water.
    EXPECT_EQ(lower_water(X, Y, X + 32, Y), 2 * 250);
    EXPECT_EQ(level_at(COL, ROW), 0);
    EXPECT_EQ(level_at(COL + 1, ROW), 0);
}

TEST_F(MapWater, RefusalsOfTheTileRoutineAndTheAreas) {
    struct Case {
        const char* name;
        int32_t level;
        uint16_t reason;
    };
    const Case cases[] = {
        {"level 1", 1, TEXT_TOO_LOW},
        {"level 59", 59, TEXT_TOO_HIGH},
        {"far too high", 1 << 20, TEXT_TOO_HIGH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(water_set_tile_level(X, Y, GAME_COMMAND_FLAG_APPLY, c.level), GAME_COMMAND_FAILURE);
        EXPECT_EQ(g_GameCommandErrorReason, c.reason);
    }
    EXPECT_EQ(water_set_tile_level(X, Y, GAME_COMMAND_FLAG_APPLY, 58), 250);
    EXPECT_EQ(level_at(COL, ROW), 29);
    EXPECT_EQ(water_set_tile_level(-32, Y, GAME_COMMAND_FLAG_APPLY, 16), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_OFF_EDGE_OF_MAP);

    // No water anywhere: lowering asks for a level below the ground.
    EXPECT_EQ(lower_water(X + 64, Y, X + 96, Y), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_TOO_LOW);

    // A ride piece needs the water as it is: refused with reason 0, no message of its own.
    surface_element_set_water_bound(land_test_surface(COL + 4, ROW), true);
    EXPECT_EQ(raise_water(X + 128, Y, X + 128, Y), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, 0);

    // Something standing where the water would rise.
    land_test_add_element(COL + 5, ROW, TILE_ELEMENT_KIND_PATH, 14, 16, 0xF);
    EXPECT_EQ(raise_water(X + 160, Y, X + 160, Y), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_FOOTPATH_IN_THE_WAY);

    // Tiles of the area that do not change must still be the park's.
    land_test_set_ownership(COL + 7, ROW, COL + 7, ROW, 0);
    land_test_shape(COL + 7, ROW, 20);
    EXPECT_EQ(raise_water(X + 192, Y, X + 224, Y), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_LAND_NOT_OWNED);
    EXPECT_EQ(level_at(COL + 6, ROW), 0);

    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_FORBID_LANDSCAPE_CHANGES;
    EXPECT_EQ(raise_water(X + 192, Y, X + 192, Y), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_LANDSCAPING_FORBIDDEN);
}

TEST_F(MapWater, TheEditorLandscapesLakeAndItsShoreRiseTogether) {
    game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
    map_init_editor();
    // The lake (base 12, water 7, surface 14) and the shore's dry land at 14 are level.
    const int shore = 176 * 32;
    EXPECT_EQ(surface_element_get_water_level(map_get_surface_element_at(shore + 32, Y)), 7);
    EXPECT_EQ(surface_element_get_water_level(map_get_surface_element_at(shore, Y)), 0);
    EXPECT_EQ(raise_water(shore - 32, Y, shore + 64, Y), 0);  // the editors build for free
    for (int x = shore - 32; x <= shore + 64; x += 32)
        EXPECT_EQ(surface_element_get_water_level(map_get_surface_element_at(x, Y)), 8) << x;
}

TEST_F(MapWater, TheToolRunsOverTheSelection) {
    selection_rect_set(COL, ROW, 2, 0);
    int32_t raise = 0;
    int32_t lower = 0;
    water_tool_get_costs(&raise, &lower);
    EXPECT_EQ(raise, 4 * 250);
    EXPECT_EQ(lower, GAME_COMMAND_FAILURE);
    EXPECT_EQ(level_at(COL, ROW), 0);
    int32_t cost = 0;
    water_tool_apply(true, &cost, true);
    EXPECT_EQ(cost, 4 * 250);
    EXPECT_EQ(level_at(COL + 1, ROW + 1), 8);
    EXPECT_FALSE(land_sound_muted());
    g_GameCommandErrorTitle = 0;
    EXPECT_EQ(water_lower_selection(GAME_COMMAND_FLAG_APPLY), 4 * 250);
    EXPECT_EQ(g_GameCommandErrorTitle, TEXT_CANT_LOWER_WATER);
    EXPECT_EQ(level_at(COL, ROW), 0);
}
