/*
 * Checks how a map is set up: the limits and surfaces of a new park and of a new editor landscape,
 * the voiding of tiles beyond the border, and the shaping of border tiles when the map grows. The
 * tests run a setup routine on the MapTest fixture and read the result from g_GameState and the
 * surface elements. Game commands issued on the way are recorded in g_MapCommandCalls, and
 * g_MapCommandReply decides whether they succeed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "tests/support/MapTestSupport.h"

namespace {

using MapSetup = MapTest;

// Takes tile numbers, not world coordinates. The pointer leads into the element store and goes
// stale when an insertion moves the tile's run.
const TileElement* surface_at(int col, int row) { return map_get_surface_element_at(col * 32, row * 32); }

}  // namespace

TEST_F(MapSetup, NewMapOf150TilesWithItsEdges) {
    // Seeds state that map_init must treat differently: the animation and the month have to be
    // gone afterwards, while the pause flags of 3 have to come back unchanged.
    map_animation_create(320, 320, 14, MAP_ANIMATION_TRACK_112);
    g_GameState.m_Park.m_Mode.m_PauseFlags = 3;
    g_GameState.m_Date.m_MonthYear = 9;
    map_init();

    const MapState& m = g_GameState.m_Park.m_Map;
    // The limits derive from the size: 149 * 32 = 4768 is the playable limit, the outer limit lies
    // 286 above it and the highest coordinate one below it.
    EXPECT_EQ(m.m_PlayableLimit, 4768);
    EXPECT_EQ(m.m_OuterLimit, 5054);
    EXPECT_EQ(m.m_MapSize, 150);
    EXPECT_EQ(m.m_HighestCoordinate, 4767);
    EXPECT_EQ(m.m_HeightLabelOffset, 7);
    EXPECT_EQ(m.m_CompactionCursor, 0u);
    EXPECT_EQ(g_GameState.m_Date.m_MonthYear, 0);  // a new date
    EXPECT_EQ(g_GameState.m_Park.m_Climate.m_Type, 1);
    EXPECT_EQ(map_animation_count(), 0);
    EXPECT_EQ(g_TileGrid.m_End, uint32_t(MAP_TILE_COUNT));
    EXPECT_EQ(g_GameState.m_Park.m_Mode.m_PauseFlags, 3);

    for (int row = 0; row < 256; ++row) {
        for (int col = 0; col < 256; ++col) {
            ASSERT_EQ(map_count_elements_at(col * 32, row * 32), 1);
            const TileElement* s = surface_at(col, row);
            // Playable tiles run from 1 to 148 in both directions. Tile 149 begins at 4768, the
            // playable limit itself, and so is already outside.
            const bool outside = col == 0 || row == 0 || col >= 149 || row >= 149;
            ASSERT_EQ(tile_element_get_base(s), outside ? 2 : 14) << col << "," << row;
            ASSERT_EQ(tile_element_get_clearance(s), tile_element_get_base(s));
            ASSERT_EQ(surface_element_get_slope(s), 0);
            ASSERT_EQ(surface_element_get_water_level(s), 0);
            ASSERT_EQ(surface_element_get_grass(s), 1);
            ASSERT_EQ(surface_element_get_ownership(s), 0);
        }
    }

    // Ownership is taken from the outermost playable ring (row and column 148) through
    // the ownership command, with the area widened and the pause lifted for each call.
    EXPECT_EQ(map_test_count_calls(35), 148 + 148 - 1);
    // Row 148 and column 148 have 148 playable tiles each and share the corner, hence 295 calls.
    // Tiles at 0 are outside, so coordinates start at 32.
    for (const MapCommandCall& c : g_MapCommandCalls) {
        ASSERT_EQ(c.command, 35);
        EXPECT_TRUE(c.x == 148 * 32 || c.y == 148 * 32) << c.x << "," << c.y;
        EXPECT_GE(c.x, 32);
        EXPECT_GE(c.y, 32);
        EXPECT_EQ(c.flags, 0x21u);
        EXPECT_EQ(c.v1, 6);
        EXPECT_EQ(c.v2, 0);
        // One tile more than the 4768 found after map_init, and the pause flags read 0 although
        // they end as 3: both changes must be undone after the call.
        EXPECT_EQ(c.playable_limit, 4800);
        EXPECT_EQ(c.pause_flags, 0);
    }
}

TEST_F(MapSetup, NewEditorLandscapeOf200TilesWithItsLake) {
    map_init_editor();
    const MapState& m = g_GameState.m_Park.m_Map;
    EXPECT_EQ(m.m_PlayableLimit, 6368);
    EXPECT_EQ(m.m_OuterLimit, 6654);
    EXPECT_EQ(m.m_MapSize, 200);
    EXPECT_EQ(m.m_HighestCoordinate, 6367);
    for (int row = 0; row < 256; ++row) {
        for (int col = 0; col < 256; ++col) {
            const TileElement* s = surface_at(col, row);
            const bool outside = col == 0 || row == 0 || col >= 199 || row >= 199;
            // The lake covers columns 177 to 198 over the full playable height. Its bed is 2 lower
            // than the land, 12 against 14.
            const bool lake = !outside && col >= 177;
            ASSERT_EQ(tile_element_get_base(s), outside ? 2 : lake ? 12 : 14) << col << "," << row;
            ASSERT_EQ(surface_element_get_water_level(s), lake ? 7 : 0) << col << "," << row;
        }
    }
    EXPECT_EQ(map_test_count_calls(35), 198 + 198 - 1);
}

TEST_F(MapSetup, ShrinkingVoidsTheTilesBeyondTheNewSize) {
    // The edge reset works from the size stored here, so the order matters. With size 100, tile 99
    // is the first outside and tile 98 keeps its height of 14.
    map_set_size(100);
    map_reset_edges();
    EXPECT_EQ(tile_element_get_base(surface_at(99, 50)), 2);
    EXPECT_EQ(tile_element_get_base(surface_at(50, 99)), 2);
    EXPECT_EQ(tile_element_get_base(surface_at(98, 98)), 14);
    for (const MapCommandCall& c : g_MapCommandCalls)
        EXPECT_TRUE(c.x == 98 * 32 || c.y == 98 * 32);
    EXPECT_EQ(map_test_count_calls(35), 98 + 98 - 1);
}

// The edge reset clears an outside tile that is its lone surface itself (every tile of a new
// map): the same surface and spawn points as the whole tile clear leaves.
TEST_F(MapSetup, TheEdgeResetClearsALoneSurfaceAsTheTileClearDoes) {
    const int tiles[][2] = {{0, 10}, {149, 20}, {30, 0}, {200, 255}};
    for (const auto& t : tiles) {
        TileElement* s = map_get_surface_element_at(t[0] * 32, t[1] * 32);
        // These values differ from the cleared ones, so a field that one of the two paths skips
        // shows up in the byte comparison.
        tile_element_set_base(s, 20);
        tile_element_set_clearance(s, 22);
        surface_element_set_slope(s, 5);
        surface_element_set_water_level(s, 3);
        surface_element_set_style(s, 13);
        surface_element_set_edge_style(s, 9);
        surface_element_set_grass(s, 0x35);
        surface_element_set_ownership(s, 0x25);
    }
    // Point 0 sits at x 4799, the last unit of column 149, and has to go. Point 1 is on a playable
    // tile and has to stay.
    map_set_spawn_point(0, 149 * 32 + 31, 20 * 32 + 5, 1, 0);
    map_set_spawn_point(1, 64 * 32, 64 * 32, 1, 0);
    // Both paths must start from the same state, so it is saved before the first one runs. With
    // one element per tile, the first MAP_TILE_COUNT slots are enough.
    std::vector<TileElement> store(g_GameState.m_Elements, g_GameState.m_Elements + MAP_TILE_COUNT);
    const MapState before = g_GameState.m_Park.m_Map;

    map_reset_edges();
    std::vector<TileElement> reset;
    for (const auto& t : tiles)
        reset.push_back(*surface_at(t[0], t[1]));
    const MapState after_reset = g_GameState.m_Park.m_Map;

    std::copy(store.begin(), store.end(), g_GameState.m_Elements);
    g_GameState.m_Park.m_Map = before;
    for (const auto& t : tiles)
        map_clear_outside_tile(t[0] * 32, t[1] * 32);
    for (size_t i = 0; i < std::size(tiles); ++i)
        EXPECT_EQ(std::memcmp(&reset[i], surface_at(tiles[i][0], tiles[i][1]), sizeof(TileElement)), 0) << i;
    EXPECT_EQ(std::memcmp(after_reset.m_SpawnPoints, g_GameState.m_Park.m_Map.m_SpawnPoints,
                          sizeof(after_reset.m_SpawnPoints)),
              0);
    EXPECT_EQ(g_GameState.m_Park.m_Map.m_SpawnPoints[0].m_X, MAP_SPAWN_POINT_NONE);
    EXPECT_EQ(g_GameState.m_Park.m_Map.m_SpawnPoints[1].m_X, 64 * 32);
}

TEST_F(MapSetup, AllLandOwnedThroughTheAreaCommand) {
    map_set_all_land_owned();
    ASSERT_EQ(g_MapCommandCalls.size(), 1u);
    // Both ranges go from 64, tile 2, to 4736, tile 148, in a single call instead of one per tile.
    const MapCommandCall& c = g_MapCommandCalls[0];
    EXPECT_EQ(c.command, 56);
    EXPECT_EQ(c.x, 64);
    EXPECT_EQ(c.y, 64);
    EXPECT_EQ(c.flags, 1u);
    EXPECT_EQ(c.v1, 150 * 32 - 64);
    EXPECT_EQ(c.v2, 150 * 32 - 64);
    EXPECT_EQ(c.v3, 2);
}

TEST_F(MapSetup, OutsideTileLosesItsElementsAndKeepsWhatIsRefused) {
    const int x = 0, y = 10 * 32;
    // The point at 5, 336 lies in row 10, which spans 320 to 351, so clearing the tile must drop
    // it.
    map_set_spawn_point(0, x + 5, y + 16, 1, 0);
    TileElement* s = map_get_surface_element_at(x, y);
    // The surface is edited before the first addition, because adding an element moves the run and
    // leaves s behind.
    tile_element_set_base(s, 20);
    surface_element_set_slope(s, 5);
    surface_element_set_water_level(s, 3);
    surface_element_set_style(s, 13);
    surface_element_set_edge_style(s, 9);
    surface_element_set_grass(s, 0x35);
    surface_element_set_ownership(s, 0x25);
    map_test_add(x, y, TILE_ELEMENT_KIND_PATH, 20, 24, 0xF);
    map_test_add(x, y, TILE_ELEMENT_KIND_WALL, 22, 26, 0);
    map_test_add(x, y, TILE_ELEMENT_KIND_TRACK, 22, 26, 0xF);
    map_test_add(x, y, TILE_ELEMENT_KIND_BANNER, 23, 25, 0);
    map_test_add(x, y, TILE_ELEMENT_KIND_SMALL_SCENERY, 24, 28, 0x1);
    TileElement* e = map_test_add(x, y, TILE_ELEMENT_KIND_ENTRANCE, 24, 28, 0xF);
    entrance_element_set_entrance_kind(e, ENTRANCE_KIND_PARK_ENTRANCE);
    // Elements of a kind no loader keeps go directly as well.
    e = map_test_add(x, y, TILE_ELEMENT_KIND_BANNER, 30, 32, 0);
    tile_element_set_kind(e, 11);

    // Of the eight elements, path, track, small scenery and kind 11 go without a command's
    // consent, while wall, banner and park entrance depend on one and survive the refusal.
    g_MapCommandReply = nullptr;  // every command refused
    map_clear_outside_tile(x, y);

    EXPECT_FALSE(map_spawn_point_exists(0));
    const std::vector<TileElement> run = map_test_run(x, y);
    ASSERT_EQ(run.size(), 4u);  // surface, then the refused wall, banner and park entrance
    EXPECT_EQ(tile_element_get_kind(&run[0]), TILE_ELEMENT_KIND_SURFACE);
    EXPECT_EQ(tile_element_get_kind(&run[1]), TILE_ELEMENT_KIND_WALL);
    EXPECT_EQ(tile_element_get_kind(&run[2]), TILE_ELEMENT_KIND_BANNER);
    EXPECT_EQ(tile_element_get_kind(&run[3]), TILE_ELEMENT_KIND_ENTRANCE);
    const TileElement* v = &run[0];
    EXPECT_EQ(tile_element_get_base(v), 2);
    EXPECT_EQ(tile_element_get_clearance(v), 2);
    EXPECT_EQ(surface_element_get_slope(v), 0);
    EXPECT_EQ(surface_element_get_water_level(v), 0);
    // Style 13 is binary 1101 and edge style 9 is 1001; clearing the low three bits leaves 8 in
    // both.
    EXPECT_EQ(surface_element_get_style(v), 8);  // the high style bits stay in byte 0
    EXPECT_EQ(surface_element_get_edge_style(v), 8);
    EXPECT_EQ(surface_element_get_grass(v), 1);
    EXPECT_EQ(surface_element_get_ownership(v), 0x25);

    ASSERT_GE(map_test_count_calls(42), 1);
    ASSERT_GE(map_test_count_calls(51), 1);
    ASSERT_GE(map_test_count_calls(37), 1);  // the park entrance's removal, issued by the rides' code
    for (const MapCommandCall& c : g_MapCommandCalls) {
        EXPECT_EQ(c.flags, 0x21u);
        // The commands carry the element's height: 22 for the wall, 23 for the banner, and 12 for
        // the entrance, half its base of 24.
        if (c.command == 42) {
            EXPECT_EQ(c.v2, 22);
        }
        if (c.command == 51) {
            EXPECT_EQ(c.v1, 23);
        }
        if (c.command == 37) {
            EXPECT_EQ(c.v1, 12);
        }
    }
    EXPECT_EQ(g_GameCommandErrorTitle, 1158);

    // When the commands are carried out the tile is bare afterwards.
    g_MapCommandReply = map_test_remove_as_commanded;
    map_clear_outside_tile(x, y);
    EXPECT_EQ(map_count_elements_at(x, y), 1);
}

TEST_F(MapSetup, GrowingShapesTheNewBorderFromItsInnerNeighbours) {
    // Row 148 and column 148 are the inner neighbours when the map grows to 151.
    struct Case {
        int inner_slope;
        int base_step;
        int slope;
    };
    // The new tile takes over the two inner corners on the shared edge, here slope bits 0 and 3.
    // One raised corner tilts it: 1 gives 3, 8 gives 12. Both raised, as in 9, lift the base by 2
    // and leave it flat. Bit 4 marks a steep slope: in 27 the corner of bit 0 is 4 up and that of
    // bit 3 is 2 up, so the base rises 2 and slope 3 remains.
    const Case rows[] = {{0, 0, 0}, {1, 0, 3}, {8, 0, 12}, {9, 2, 0}, {27, 2, 3}, {29, 2, 12}, {23, 0, 3}};
    // For columns the shared edge has bits 0 and 1, so 1 gives 9 and 2 gives 6. Slope 4 raises a
    // corner away from that edge and leaves the new tile flat.
    const Case cols[] = {{1, 0, 9}, {2, 0, 6}, {3, 2, 0}, {23, 2, 6}, {27, 2, 9}, {4, 0, 0}};
    for (int i = 0; i < int(std::size(rows)); ++i) {
        TileElement* inner = map_get_surface_element_at((10 + i) * 32, 148 * 32);
        surface_element_set_slope(inner, rows[i].inner_slope);
        surface_element_set_style(inner, 5);
        surface_element_set_edge_style(inner, 11);
        surface_element_set_water_level(inner, 9);
        surface_element_set_grass(inner, 0x42);
        surface_element_set_ownership(inner, 0x20);
    }
    for (int i = 0; i < int(std::size(cols)); ++i)
        surface_element_set_slope(map_get_surface_element_at(148 * 32, (10 + i) * 32), cols[i].inner_slope);
    // Set on the future border tile itself, not on its neighbour: the flag has to outlast the
    // copying of the other surface fields.
    surface_element_set_water_bound(map_get_surface_element_at(10 * 32, 149 * 32), true);

    // Size 151 makes tile 149 playable. The border is shaped for the current size, so the resize
    // has to come first.
    ASSERT_TRUE(map_set_size(151));
    map_set_edge_surfaces();

    for (int i = 0; i < int(std::size(rows)); ++i) {
        SCOPED_TRACE(rows[i].inner_slope);
        const TileElement* s = surface_at(10 + i, 149);
        EXPECT_EQ(tile_element_get_base(s), 14 + rows[i].base_step);
        EXPECT_EQ(tile_element_get_clearance(s), 14 + rows[i].base_step);
        EXPECT_EQ(surface_element_get_slope(s), rows[i].slope);
        EXPECT_EQ(surface_element_get_style(s), 5);
        EXPECT_EQ(surface_element_get_edge_style(s), 11);
        EXPECT_EQ(surface_element_get_water_level(s), 9);
        EXPECT_EQ(surface_element_get_grass(s), 0x42);
        // The neighbour's ownership of 0x20 is not inherited.
        EXPECT_EQ(surface_element_get_ownership(s), 0);
    }
    EXPECT_TRUE(surface_element_is_water_bound(surface_at(10, 149)));
    for (int i = 0; i < int(std::size(cols)); ++i) {
        SCOPED_TRACE(cols[i].inner_slope);
        const TileElement* s = surface_at(149, 10 + i);
        EXPECT_EQ(tile_element_get_base(s), 14 + cols[i].base_step);
        EXPECT_EQ(surface_element_get_slope(s), cols[i].slope);
    }
}
