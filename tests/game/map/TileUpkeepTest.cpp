/*
 * Checks the slow upkeep of map tiles: the order in which they are visited, grass growth, scenery
 * ageing and fountain jets. map_update_tiles_step moves a counter through the map,
 * map_upkeep_tile_of turns a count into a tile, and map_update_tile does the work for one tile.
 * Most tests call map_update_tile directly on one fixed tile, so they need not wait for the
 * counter to reach it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "game/core/game_random.h"
#include "game/map/map_upkeep.h"
#include "game/map/misc_sprites.h"
#include "tests/game/map/LandTestSupport.h"
#include "tests/game/map/SceneryTestSupport.h"

namespace {

constexpr int COL = 70;
constexpr int ROW = 70;
constexpr int X = COL * 32;
constexpr int Y = ROW * 32;

using TileUpkeep = LandTest;

// The low three bits of the grass byte hold the length. Bit 0x08 is a toggle and the high four
// bits are a visit counter, so both are masked off.
int grass_length(int col = COL, int row = ROW) { return surface_element_get_grass(land_test_surface(col, row)) & 7; }

// A path with a fountain addition (flags 0x10 or 0x20) in addition slot 0.
void add_fountain_path(int col, int row, uint16_t addition_flags, int base = 14) {
    const uint32_t length = OBJECT_RECORD_BYTES[OBJECT_TYPE_PATH_ADDITION];
    auto* data = static_cast<uint8_t*>(std::calloc(1, length));
    write_le16(data + PATH_ADDITION_FLAGS, addition_flags);
    ObjectHeader header;
    header.m_Flags = OBJECT_TYPE_PATH_ADDITION;
    // The first call fills slot 0 with its buffer. A later call frees its own buffer and keeps the
    // object already there, so its addition_flags have no effect.
    if (plugin_slot_data(OBJECT_TYPE_PATH_ADDITION, 0) == nullptr)
        plugin_install_in_slot(OBJECT_TYPE_PATH_ADDITION, 0, data, length, header);
    else
        std::free(data);
    TileElement* path = land_test_add_element(col, row, TILE_ELEMENT_KIND_PATH, base, base + 2, 0xF);
    // The stored addition number is one above the slot, so 1 selects slot 0.
    path_element_set_addition(path, 1);
}

int effects_count() { return sprite_list_count(SPRITE_LIST_EFFECTS); }

}  // namespace

TEST_F(TileUpkeep, TheCounterVisitsTilesInBitReversedOrder) {
    struct Case {
        uint16_t counter;
        int column, row;
    };
    // Even bits of the counter build the column and odd bits the row, lowest bit first into the
    // highest place. Count 4 has just bit 2 set, the second column bit, which gives column 64;
    // 0x5555 sets all the even bits and gives column 255.
    const Case cases[] = {{0, 0, 0},  {1, 128, 0},        {2, 0, 128},      {3, 128, 128},
                          {4, 64, 0}, {0xFFFF, 255, 255}, {0x5555, 255, 0}, {0xAAAA, 0, 255}};
    for (const Case& c : cases) {
        int column = -1;
        int row = -1;
        map_upkeep_tile_of(c.counter, &column, &row);
        EXPECT_EQ(column, c.column) << c.counter;
        EXPECT_EQ(row, c.row) << c.counter;
    }
    // Every tile once in 65,536 counts.
    std::set<int> seen;
    for (uint32_t c = 0; c < 65536; ++c) {
        int column = 0;
        int row = 0;
        map_upkeep_tile_of(uint16_t(c), &column, &row);
        seen.insert(row * 256 + column);
    }
    EXPECT_EQ(seen.size(), 65536u);
}

TEST_F(TileUpkeep, AStepVisits43TilesAndNothingInTheEditors) {
    g_GameState.m_Park.m_Map.m_TileUpdateCounter = 100;
    // One step advances the counter by 43, from 100 to 143, so a pass over all 65,536 tiles takes
    // about 1,525 steps. In the scenario editor the counter must stay put.
    map_update_tiles_step();
    EXPECT_EQ(g_GameState.m_Park.m_Map.m_TileUpdateCounter, 143);
    game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
    map_update_tiles_step();
    EXPECT_EQ(g_GameState.m_Park.m_Map.m_TileUpdateCounter, 143);
}

TEST_F(TileUpkeep, GrassIsKeptMownWhereItCannotGrow) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        int length_after;
    };
    const Case cases[] = {
        {"under a footpath", [] { land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_PATH, 14, 16, 0xF); }, 1},
        {"unowned", [] { land_test_set_ownership(COL, ROW, COL, ROW, 0); }, 1},
        {"flooded", [] { surface_element_set_water_level(land_test_surface(COL, ROW), 8); }, 1},
        {"a wall does not mow it", [] { land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_WALL, 14, 18, 0); }, 5},
        {"a path far above does not", [] { land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_PATH, 17, 19, 0xF); }, 5},
        {"free grass grows", [] {}, 5},
    };
    for (const Case& c : cases) {
        // The fixture is rebuilt by hand for each case, so that a path, wall or flood from one
        // case cannot affect the next.
        SetUp();
        // Length 4, counter 0xF0, toggle set: the next visit wraps, clears the toggle and grows.
        surface_element_set_grass(land_test_surface(COL, ROW), 0xF0 | 0x08 | 4);
        c.setup();
        map_update_tile(X, Y);
        EXPECT_EQ(grass_length(), c.length_after) << c.name;
        // Mowing resets the whole byte, not just the length: the counter and the toggle must be 0
        // as well.
        if (c.length_after == 1) {
            EXPECT_EQ(surface_element_get_grass(land_test_surface(COL, ROW)), 1) << c.name;
        }
        TearDown();
    }
    // Not grass (another surface style): left alone.
    surface_element_set_style(land_test_surface(COL, ROW), 1);
    surface_element_set_grass(land_test_surface(COL, ROW), 3);
    // Unowned grass would be cut to 1, so a length still at 3 shows that the other surface style
    // prevents the mowing.
    land_test_set_ownership(COL, ROW, COL, ROW, 0);
    map_update_tile(X, Y);
    EXPECT_EQ(grass_length(), 3);
}

TEST_F(TileUpkeep, GrassGrowsToSixAndStops) {
    surface_element_set_grass(land_test_surface(COL, ROW), 1);
    int visits_to_grow = 0;
    // The limit of 2000 visits ends the loop if the grass stops growing too early. Going from 1 to
    // 6 takes five steps of at least 16 visits each, hence the bound of 80 below.
    for (int visit = 0; visit < 2000 && grass_length() < 6; ++visit) {
        map_update_tile(X, Y);
        ++visits_to_grow;
    }
    EXPECT_EQ(grass_length(), 6);
    EXPECT_GT(visits_to_grow, 5 * 16);  // at least one wrap of the counter per step
    for (int visit = 0; visit < 500; ++visit)
        map_update_tile(X, Y);
    EXPECT_EQ(grass_length(), 6);
}

TEST_F(TileUpkeep, SceneryAgesAndFountainsFire) {
    scenery_test_small_object(0, SmallSceneryObject{});
    ASSERT_NE(land_test_run(GAME_COMMAND_PLACE_SMALL_SCENERY, X, Y, GAME_COMMAND_FLAG_APPLY, 0, 0, 0, 0),
              GAME_COMMAND_FAILURE);
    add_fountain_path(COL + 1, ROW, 0x10);
    map_update_tile(X, Y);
    map_update_tile(X, Y);
    for (TileElement* e = map_get_first_element_at(X, Y); e != nullptr; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_SMALL_SCENERY) {
            EXPECT_EQ(small_scenery_element_get_age(e), 2);
        }

    // Pattern 0 (tick counter bits 11-13 clear): four jets from the corners.
    g_GameState.m_Date.m_TickCounter = 0;
    map_update_tile(X + 32, Y);
    EXPECT_EQ(effects_count(), 4);
    // A ghost addition fires nothing.
    for (TileElement* e = map_get_first_element_at(X + 32, Y); e != nullptr; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH)
            path_element_set_addition_ghost(e, true);
    // The four jets from the first visit are still in the effects list, so an unchanged count of 4
    // means that this visit added none.
    map_update_tile(X + 32, Y);
    EXPECT_EQ(effects_count(), 4);
}
