/*
 * Drives the footpath commands on a test map and checks three things: the returned cost or
 * failure, the refusal reason, and the tile elements left behind. Calls go through land_test_run,
 * and the results are read back from the tile, park or ride state. Steps within a test build on
 * each other, because new paths join the neighbours that already stand, so their order matters.
 * The later tests add a ride entrance to follow queue lines, then step the map sweep and the
 * animation list, which keep their own progress in the park or map state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_text.h"
#include "game/map/footpath.h"
#include "game/map/footpath_connections.h"
#include "game/map/footpath_tool.h"
#include "game/map/map_animation.h"
#include "game/map/map_query.h"
#include "game/map/small_scenery.h"
#include "tests/game/map/PathTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr int COL = 40;
constexpr int ROW = 40;
constexpr int X = COL * 32;
constexpr int Y = ROW * 32;
// Heights are in tile element units, but not every call uses them. The banner command and the
// adjacency query take LAND * 8, a spawn point stores LAND / 2, and a water level of 9 means
// height 18.
constexpr int LAND = 14;

using FootpathCommands = PathTest;

constexpr uint32_t APPLY = GAME_COMMAND_FLAG_APPLY;

// Returns the cost, or GAME_COMMAND_FAILURE. With flags of 0 the command only quotes and leaves
// the map as it was. The queue bit travels inside type. An addition of 0 means none, so object
// slot n is asked for as n + 1.
int32_t build(int col, int row, int height = LAND, int type = 0, int slope = 0, int addition = 0,
              uint32_t flags = APPLY) {
    return land_test_run(GAME_COMMAND_MODIFY_FOOTPATH, col * 32, row * 32, flags, height, type, slope, addition);
}

int32_t build_queue(int col, int row, int height = LAND) { return build(col, row, height, FOOTPATH_TYPE_QUEUE); }

int32_t remove_path(int col, int row, int height = LAND, uint32_t flags = APPLY) {
    return land_test_run(GAME_COMMAND_REMOVE_FOOTPATH, col * 32, row * 32, flags, height);
}

// Null when no path has exactly this base height, so a path raised to LAND + 4 has to be looked up
// with that base.
TileElement* path_at(int col, int row, int base = LAND) {
    return path_test_find(col, row, TILE_ELEMENT_KIND_PATH, base);
}

// Given the -1 that edges_at returns for a missing path, this counts 32 bits, so a missing tile
// can't pass for one with two edges.
int edge_count_of(int edges) { return __builtin_popcount(unsigned(edges)); }

// Bits follow the direction numbers: 0 is -x, 1 is +y, 2 is +x and 3 is -y, so d ^ 2 is the
// opposite side. A missing path gives -1, which keeps it apart from a path with no edges, which
// gives 0.
int edges_at(int col, int row, int base = LAND) {
    const TileElement* p = path_at(col, row, base);
    return p ? path_element_get_edges(p) : -1;
}

}  // namespace

// Each prepared tile carries one obstacle, and COL + 4 stays bare for the slope and height rows.
// The rows that test an addition name the type and slope already on the tile, so the addition is
// all that is new.
TEST_F(FootpathCommands, Refusals) {
    // Slots 0 to 4 are requested below as additions 1 to 5.
    path_test_addition_object(0, 0x0000, 10);                             // a bench
    path_test_addition_object(1, PATH_ADDITION_FLAG_NOT_ON_SLOPE, 10);    // TEXT_ADDITION_NOT_ON_SLOPE
    path_test_addition_object(2, PATH_ADDITION_FLAG_NOT_ON_QUEUE, 10);    // TEXT_ADDITION_NOT_ON_QUEUE
    path_test_addition_object(3, PATH_ADDITION_FLAG_QUEUE_ONLY, 10);      // TEXT_ADDITION_QUEUE_ONLY
    path_test_addition_object(4, PATH_ADDITION_FLAG_FOUNTAIN_A, 10);      // a fountain
    path_test_add_path(COL, ROW, LAND);                                   // flat, no edges
    path_test_add_path(COL + 1, ROW, LAND, 0, false, 2);                  // sloped
    path_test_add_path(COL + 2, ROW, LAND, 0, true);                      // queue
    path_test_add_path(COL + 3, ROW, LAND, 0x0F);                         // joined on all four edges
    surface_element_set_water_level(land_test_surface(COL + 5, ROW), 9);  // water at 18
    surface_element_set_ownership(land_test_surface(COL + 6, ROW), 0);    // not owned

    // Positions are world coordinates passed straight to the command, so a row can name a point
    // off the map.
    struct Case {
        const char* m_Name;
        int32_t m_X, m_Y;
        int m_Height, m_Type, m_Slope, m_Addition;
        uint16_t m_Reason;
    };
    // The limit itself already counts as outside: a path with x equal to it is refused.
    const int limit = map_get_playable_limit();
    const Case cases[] = {
        {"past the playable limit", limit, Y, LAND, 0, 0, 0, TEXT_OFF_EDGE_OF_MAP},
        {"below the map", X, -32, LAND, 0, 0, 0, TEXT_OFF_EDGE_OF_MAP},
        {"not owned", X + 6 * 32, Y, LAND, 0, 0, 0, TEXT_LAND_NOT_OWNED},
        {"unusable slope", X + 4 * 32, Y, LAND, 0, FOOTPATH_SLOPE_UNUSABLE, 0, TEXT_LAND_SLOPE_UNSUITABLE},
        {"height 1", X + 4 * 32, Y, 1, 0, 0, 0, TEXT_TOO_LOW},
        {"height 249", X + 4 * 32, Y, 249, 0, 0, 0, TEXT_TOO_HIGH},
        {"under water", X + 5 * 32, Y, LAND, 0, 0, 0, TEXT_BELOW_WATER_SURFACE},
        {"not on slopes", X + 32, Y, LAND, 0, FOOTPATH_SLOPE_SLOPED | 2, 2, TEXT_ADDITION_NOT_ON_SLOPE},
        {"not on queues", X + 64, Y, LAND, FOOTPATH_TYPE_QUEUE, 0, 3, TEXT_ADDITION_NOT_ON_QUEUE},
        {"queues only", X, Y, LAND, 0, 0, 4, TEXT_ADDITION_QUEUE_ONLY},
        {"a bench with no free side", X + 96, Y, LAND, 0, 0, 1, STRING_ID_NONE},
    };
    for (const Case& c : cases) {
        // Cleared for each row so that a reason left by the row before can't satisfy this one. The
        // first two rows expect the same text, so a stale value would go unnoticed.
        g_GameCommandErrorReason = 0;
        EXPECT_EQ(land_test_run(GAME_COMMAND_MODIFY_FOOTPATH, c.m_X, c.m_Y, APPLY, c.m_Height, c.m_Type, c.m_Slope,
                                c.m_Addition),
                  GAME_COMMAND_FAILURE)
            << c.m_Name;
        EXPECT_EQ(g_GameCommandErrorReason, c.m_Reason) << c.m_Name;
    }
    // A fountain needs no free side.
    EXPECT_EQ(build(COL + 3, ROW, LAND, 0, 0, 5), 10);
    // The path stores the number that was asked for, 5, and not the object slot, 4.
    EXPECT_EQ(path_element_get_addition(path_at(COL + 3, ROW)), 5);

    // Design paths stop at 248.
    EXPECT_EQ(land_test_run(GAME_COMMAND_PLACE_FOOTPATH, X + 4 * 32, Y, 0, 249, 0, 0), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_TOO_HIGH);
    // 248 is the last height accepted and 249 the first refused. Without the apply flag this is
    // only a quote, and being so far above the land it includes height steps, hence the check for
    // a positive price and not for an exact one.
    EXPECT_GT(land_test_run(GAME_COMMAND_PLACE_FOOTPATH, X + 4 * 32, Y, 0, 248, 0, 0), 0);
}

// The steps share tiles: the path at COL is built, changed twice and then removed, and the raised
// one at COL + 2 later carries the addition. Reordering them changes which price applies.
TEST_F(FootpathCommands, Costs) {
    path_test_addition_object(0, 0x0000, 35);
    // On the land, two steps above it, and under it.
    EXPECT_EQ(build(COL, ROW), FOOTPATH_BUILD_COST);
    // A step is 2 height units, so 4 units up adds two steps.
    EXPECT_EQ(build(COL + 2, ROW, LAND + 4), FOOTPATH_BUILD_COST + 2 * FOOTPATH_HEIGHT_STEP_COST);
    // Going down is not priced by the same halving: 6 units below the land costs four steps, not
    // three.
    EXPECT_EQ(build(COL + 4, ROW, LAND - 6), FOOTPATH_BUILD_COST + 4 * FOOTPATH_HEIGHT_STEP_COST);
    // Another type, then a queue of the same type: each a change.
    EXPECT_EQ(build(COL, ROW, LAND, 3), FOOTPATH_CHANGE_COST);
    EXPECT_EQ(path_element_get_type(path_at(COL, ROW)), 3);
    EXPECT_EQ(build(COL, ROW, LAND, 3 | FOOTPATH_TYPE_QUEUE), FOOTPATH_CHANGE_COST);
    EXPECT_TRUE(path_element_is_queue(path_at(COL, ROW)));
    // Nothing to do costs nothing, unless only a new path would do.
    EXPECT_EQ(build(COL, ROW, LAND, 3 | FOOTPATH_TYPE_QUEUE), 0);
    EXPECT_EQ(build(COL, ROW, LAND, 3 | FOOTPATH_TYPE_QUEUE, 0, 0, APPLY | FOOTPATH_FLAG_NEW_ONLY),
              GAME_COMMAND_FAILURE);

    // An addition costs its price; the same one again nothing; a broken one is mended at its price.
    EXPECT_EQ(build(COL + 2, ROW, LAND + 4, 0, 0, 1), 35);
    EXPECT_EQ(footpath_last_addition_price(), 35);
    EXPECT_EQ(build(COL + 2, ROW, LAND + 4, 0, 0, 1), 0);
    // Only this flag separates the next call from the one before it, which cost nothing, so the 35
    // it returns is the price of mending.
    path_element_set_addition_broken(path_at(COL + 2, ROW, LAND + 4), true);
    EXPECT_EQ(build(COL + 2, ROW, LAND + 4, 0, 0, 1), 35);
    EXPECT_FALSE(path_element_is_addition_broken(path_at(COL + 2, ROW, LAND + 4)));

    // Removal refunds 100 only when a path goes.
    const int32_t cash = finance_get_cash();
    EXPECT_EQ(remove_path(COL, ROW), FOOTPATH_REMOVE_REFUND);
    EXPECT_EQ(finance_get_cash(), cash + 100);
    EXPECT_EQ(path_at(COL, ROW), nullptr);
    // Removing a path that isn't there succeeds with 0 and isn't a failure. The cash check after
    // both calls shows that the refund was paid once.
    EXPECT_EQ(remove_path(COL, ROW), 0);
    EXPECT_EQ(remove_path(COL, ROW, LAND, 0), 0);
    EXPECT_EQ(finance_get_cash(), cash + 100);
    // Here a path does stand on the tile, so the 0 comes from the free flag and not from finding
    // nothing.
    EXPECT_EQ(remove_path(COL + 2, ROW, LAND + 4, APPLY | GAME_COMMAND_FLAG_FREE), 0);
}

TEST_F(FootpathCommands, SmallSceneryInTheWayIsPricedAndCleared) {
    land_test_small_scenery_object(0, 40, 3);
    land_test_small_scenery_object(1, 80, 3);
    TileElement* tree = land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY, LAND, LAND + 5, 0x1);
    small_scenery_element_set_slot(tree, 0);
    // The quote must match what the applied build charges two lines on, scenery included. The
    // object was registered with 3, and clearing it adds 30.
    EXPECT_EQ(build(COL, ROW, LAND, 0, 0, 0, 0), FOOTPATH_BUILD_COST + 30);
    EXPECT_EQ(path_test_count(COL, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY), 1);  // the test pass keeps it
    EXPECT_EQ(build(COL, ROW), FOOTPATH_BUILD_COST + 30);
    EXPECT_EQ(path_test_count(COL, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY), 0);

    // A tall item in a park that protects them stays and refuses.
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_TALL_SCENERY_PROTECTED;
    // This item reaches 10 units above the land, twice the height of the tree that was cleared
    // above.
    TileElement* tall = land_test_add_element(COL + 2, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY, LAND, LAND + 10, 0x1);
    small_scenery_element_set_slot(tall, 1);
    EXPECT_EQ(build(COL + 2, ROW), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, MAP_ERROR_NAMED_IN_THE_WAY);
}

TEST_F(FootpathCommands, SlopedPathsLeaveTheLandUnderTheirHighSideUntested) {
    // The land slope that lies flush under a path rising towards each direction.
    const int flush[4] = {12, 9, 3, 6};
    // The masks of opposite directions are complements, 12 with 3 and 9 with 6, so a path rising
    // the wrong way has its low side over the raised land.
    for (int uphill = 0; uphill < 4; ++uphill) {
        // Every second column, so that the four paths never touch and can't affect each other.
        const int col = COL + uphill * 2;
        land_test_shape(col, ROW, LAND, flush[uphill]);
        // uphill ^ 2 turns the path round. This quote and the flat one below run without the apply
        // flag, so neither leaves a path in the way of the real build.
        EXPECT_EQ(build(col, ROW, LAND, 0, FOOTPATH_SLOPE_SLOPED | (uphill ^ 2), 0, 0), GAME_COMMAND_FAILURE) << uphill;
        EXPECT_EQ(g_GameCommandErrorReason, MAP_ERROR_LAND_IN_THE_WAY);
        EXPECT_EQ(build(col, ROW, LAND, 0, 0, 0, 0), GAME_COMMAND_FAILURE) << uphill;
        ASSERT_EQ(build(col, ROW, LAND, 0, FOOTPATH_SLOPE_SLOPED | uphill), FOOTPATH_BUILD_COST) << uphill;
        const TileElement* p = path_at(col, ROW);
        // A sloped path takes up 6 units above its base.
        EXPECT_EQ(tile_element_get_clearance(p), LAND + 6);
        EXPECT_TRUE(path_element_is_sloped(p));
        EXPECT_EQ(path_element_get_slope_direction(p), uphill);
    }
}

TEST_F(FootpathCommands, SlopedPathsClearWallsAcrossTheirSlope) {
    for (int edge = 0; edge < 4; ++edge) {
        TileElement* w = land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_WALL, LAND, LAND + 4, 0);
        wall_element_set_edge(w, edge);
    }
    // The path rises towards +y, so edges 1 and 3 cross its low and high ends and lose their
    // walls, while 0 and 2 run alongside and keep theirs. Clearing the walls adds nothing to the
    // price.
    ASSERT_EQ(build(COL, ROW, LAND, 0, FOOTPATH_SLOPE_SLOPED | 1), FOOTPATH_BUILD_COST);
    // Walls are collected in tile order, so the comparison also expects edge 0 to come before edge
    // 2.
    std::vector<int> left;
    for (TileElement* e = map_get_first_element_at(X, Y); e != nullptr; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_WALL)
            left.push_back(wall_element_get_edge(e));
    EXPECT_EQ(left, (std::vector<int>{0, 2}));
}

TEST_F(FootpathCommands, AnEditorPathOnTheEdgeMovesTheSpawnPoint) {
    game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
    map_clear_spawn_point(0);
    // Column 1 is the edge of the map here. Only success is required, as the price plays no part
    // in this test.
    ASSERT_NE(build(1, ROW), GAME_COMMAND_FAILURE);
    const MapSpawnPoint* s = map_get_spawn_point(0);
    // The point lies 1 unit in from the tile's low x side and halfway along y, at (33, 1296).
    EXPECT_EQ(s->m_X, 32 + 1);
    EXPECT_EQ(s->m_Y, Y + 16);
    EXPECT_EQ(s->m_Z, LAND / 2);
    EXPECT_EQ(s->m_Direction, 0);
    // A ghost moves nothing.
    map_clear_spawn_point(0);
    // The ghost has to be placed successfully, or the missing spawn point would prove nothing.
    ASSERT_NE(build(COL, 1, LAND, 0, 0, 0, APPLY | GAME_COMMAND_FLAG_GHOST), GAME_COMMAND_FAILURE);
    EXPECT_FALSE(map_spawn_point_exists(0));
}

// A design path takes its edges from the shape argument. Bit 2 is set although nothing stands at
// +x, and the neighbour at -x gets no edge back although bit 0 points at it.
TEST_F(FootpathCommands, DesignPathsTakeTheirShapeAndNoConnections) {
    path_test_add_path(COL - 1, ROW, LAND);
    // One number packs the whole shape: edges in the low four bits, then the sloped flag, then the
    // direction, here 2, shifted into place.
    const int shape = 0b0101 | FOOTPATH_SHAPE_SLOPED | (2 << FOOTPATH_SHAPE_DIRECTION_SHIFT);
    ASSERT_EQ(land_test_run(GAME_COMMAND_PLACE_FOOTPATH, X, Y, APPLY, LAND, 5 | FOOTPATH_TYPE_QUEUE, shape),
              FOOTPATH_BUILD_COST);
    const TileElement* p = path_at(COL, ROW);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(path_element_get_edges(p), 0b0101);
    EXPECT_EQ(path_element_get_type(p), 5);
    EXPECT_TRUE(path_element_is_queue(p));
    EXPECT_TRUE(path_element_is_sloped(p));
    EXPECT_EQ(path_element_get_slope_direction(p), 2);
    EXPECT_EQ(tile_element_get_clearance(p), LAND + 6);
    EXPECT_EQ(edges_at(COL - 1, ROW), 0);
}

TEST_F(FootpathCommands, RemovalTakesTheBannersOnThePath) {
    path_test_banner_object(0, 8);
    ASSERT_EQ(build(COL, ROW), FOOTPATH_BUILD_COST);
    ASSERT_EQ(build(COL + 1, ROW), FOOTPATH_BUILD_COST);
    ASSERT_EQ(land_test_run(GAME_COMMAND_PLACE_BANNER, X, Y, APPLY, LAND * 8, 0, 2, 1), 8);
    // Read before the removal: once the element is gone, the slot number is the only way left to
    // check that the banner's record was released too.
    const int slot = banner_element_get_slot(path_test_find(COL, ROW, TILE_ELEMENT_KIND_BANNER));
    EXPECT_EQ(remove_path(COL, ROW), FOOTPATH_REMOVE_REFUND);
    EXPECT_EQ(path_test_count(COL, ROW, TILE_ELEMENT_KIND_BANNER), 0);
    EXPECT_FALSE(banner_is_used(slot));
}

TEST_F(FootpathCommands, Queries) {
    // Slope heights inside a path rising towards each direction, at (x & 31, y & 31) = (6, 20).
    const int expected[4] = {15 - 3, 10, 3, 15 - 10};
    // Height grows by 1 for every 2 units travelled uphill. Offset (6, 20) halves to (3, 10),
    // which gives 3 towards +x and 10 towards +y. The opposite directions count down from 15,
    // giving 12 and 5.
    for (int uphill = 0; uphill < 4; ++uphill)
        EXPECT_EQ(footpath_get_slope_height(X + 6, Y + 20, FOOTPATH_SLOPE_SLOPED | uphill), expected[uphill]);
    // Without the sloped flag the direction bits are ignored and the height is 0.
    EXPECT_EQ(footpath_get_slope_height(X + 6, Y + 20, 2), 0);

    path_test_add_path(COL, ROW + 1, LAND, 0, true);  // a queue: not flat plain path
    path_test_add_path(COL + 1, ROW, LAND);
    path_test_add_path(COL - 1, ROW, LAND + 2);
    // Height is in the scale of LAND * 8. At this height -x holds a path 2 units too high and +y a
    // queue, so only +x qualifies, whichever direction is passed last.
    EXPECT_EQ(footpath_find_adjacent_flat(X, Y, LAND * 8, 0), 2);
    EXPECT_EQ(footpath_find_adjacent_flat(X, Y, LAND * 8, 3), 2);
    EXPECT_EQ(footpath_find_adjacent_flat(X, Y, (LAND + 2) * 8, 1), 0);
    // 255 stands for no direction found.
    EXPECT_EQ(footpath_find_adjacent_flat(X, Y, (LAND + 4) * 8, 0), 255);
}

// The selection is made when a footpath object is initialised. Initialising slot 7 selects 5, so
// the choice covers other slots and not just the one being loaded.
TEST_F(FootpathCommands, TheToolTakesTheFirstFootpathThatIsNotHidden) {
    path_test_footpath_object(2, FOOTPATH_OBJECT_FLAG_HIDDEN);
    path_test_footpath_object(5, 0);
    path_test_footpath_object(7, 0);
    uint8_t* data = plugin_slot_data(OBJECT_TYPE_FOOTPATH, 7);
    footpath_object_init(data, plugin_slot_length(OBJECT_TYPE_FOOTPATH, 7), 7);
    EXPECT_EQ(footpath_tool_get_selected_type(), 5);
    // With slots 2, 5 and 7 all hidden, the selection falls to 7, the slot being initialised, and
    // not to the lowest one.
    data[FOOTPATH_FLAGS] = FOOTPATH_OBJECT_FLAG_HIDDEN;
    plugin_slot_data(OBJECT_TYPE_FOOTPATH, 5)[FOOTPATH_FLAGS] = FOOTPATH_OBJECT_FLAG_HIDDEN;
    footpath_object_init(data, plugin_slot_length(OBJECT_TYPE_FOOTPATH, 7), 7);
    EXPECT_EQ(footpath_tool_get_selected_type(), 7);
}

// ---- Connections ----------------------------------------------------------------------------

using PathConnect = PathTest;

// Whether two paths join depends on the heights at the shared side, and both tiles must then carry
// the edge.
TEST_F(PathConnect, ASlopeRisingAwayJoinsOneAcrossDoesNot) {
    ASSERT_EQ(build(COL + 1, ROW, LAND, 0, FOOTPATH_SLOPE_SLOPED | 2), FOOTPATH_BUILD_COST);  // rises towards +x
    ASSERT_EQ(build(COL, ROW), FOOTPATH_BUILD_COST);
    EXPECT_EQ(edges_at(COL, ROW), 1 << 2);
    EXPECT_EQ(edges_at(COL + 1, ROW), 1 << 0);
    // Its high end joins a path 2 units up.
    ASSERT_EQ(build(COL + 2, ROW, LAND + 2), FOOTPATH_BUILD_COST + 50);
    EXPECT_EQ(edges_at(COL + 1, ROW), (1 << 0) | (1 << 2));

    ASSERT_EQ(build(COL, ROW + 2, LAND, 0, FOOTPATH_SLOPE_SLOPED | 1), FOOTPATH_BUILD_COST);  // rises towards +y
    ASSERT_EQ(build(COL - 1, ROW + 2), FOOTPATH_BUILD_COST);
    // This flat path touches the side of the slope and neither of its ends, so no edge appears on
    // either tile.
    EXPECT_EQ(edges_at(COL - 1, ROW + 2), 0);
    EXPECT_EQ(edges_at(COL, ROW + 2), 0);

    // A slope coming down towards a path meets it with its low end only.
    land_test_shape(COL + 5, ROW, LAND - 2);
    // Starting at 12 and rising towards -x, this slope reaches height 14 on the side where the
    // flat path is built next, and the two join there.
    ASSERT_EQ(build(COL + 5, ROW, LAND - 2, 0, FOOTPATH_SLOPE_SLOPED | 0), FOOTPATH_BUILD_COST);
    ASSERT_EQ(build(COL + 4, ROW), FOOTPATH_BUILD_COST);
    EXPECT_EQ(edges_at(COL + 4, ROW), 1 << 2);
}

TEST_F(PathConnect, AWallOnEitherSideBlocks) {
    TileElement* w = land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_WALL, LAND, LAND + 4, 0);
    // The wall belongs to the first tile, on its +x edge, yet it must also keep the second tile
    // from joining back.
    wall_element_set_edge(w, 2);
    ASSERT_EQ(build(COL, ROW), FOOTPATH_BUILD_COST);
    ASSERT_EQ(build(COL + 1, ROW), FOOTPATH_BUILD_COST);
    EXPECT_EQ(edges_at(COL, ROW), 0);
    EXPECT_EQ(edges_at(COL + 1, ROW), 0);
    // A ghost wall does not.
    tile_element_set_ghost(path_test_find(COL, ROW, TILE_ELEMENT_KIND_WALL), true);
    // Turning the wall into a ghost leaves the edges as they were. Changing the path's type makes
    // the command work out its connections again. The types now differ, and that doesn't stop the
    // join.
    ASSERT_EQ(build(COL + 1, ROW, LAND, 1), FOOTPATH_CHANGE_COST);
    EXPECT_EQ(edges_at(COL + 1, ROW), 1 << 0);
}

TEST_F(PathConnect, AQueueTakesNoThirdEdge) {
    ASSERT_EQ(build_queue(COL, ROW), FOOTPATH_BUILD_COST);
    ASSERT_EQ(build_queue(COL - 1, ROW), FOOTPATH_BUILD_COST);
    ASSERT_EQ(build_queue(COL + 1, ROW), FOOTPATH_BUILD_COST);
    EXPECT_EQ(edges_at(COL, ROW), 0b0101);
    ASSERT_EQ(build(COL, ROW + 1), FOOTPATH_BUILD_COST);
    EXPECT_EQ(edges_at(COL, ROW), 0b0101);
    // A refused connection leaves both sides unset, so the plain path has no edge pointing at a
    // full queue.
    EXPECT_EQ(edges_at(COL, ROW + 1), 0);
    // A new queue keeps only its two best candidates.
    ASSERT_EQ(build(COL + 4, ROW - 1), FOOTPATH_BUILD_COST);
    ASSERT_EQ(build(COL + 4, ROW + 1), FOOTPATH_BUILD_COST);
    ASSERT_EQ(build(COL + 5, ROW), FOOTPATH_BUILD_COST);
    // Three plain paths are waiting, at -y, +y and +x, and the queue may keep two. The count is
    // checked, not which ones win.
    ASSERT_EQ(build_queue(COL + 4, ROW), FOOTPATH_BUILD_COST);
    EXPECT_EQ(edge_count_of(edges_at(COL + 4, ROW)), 2);
}

// A corner bit needs the whole 2 x 2 block it belongs to. Removing the centre breaks all four
// blocks of the 3 x 3 square, so no remaining tile may keep a corner.
TEST_F(PathConnect, RemovalClearsTheNeighboursEdgesAndCorners) {
    for (int row = ROW - 1; row <= ROW + 1; ++row)
        for (int col = COL - 1; col <= COL + 1; ++col)
            ASSERT_EQ(build(col, row), FOOTPATH_BUILD_COST) << col << "," << row;
    ASSERT_EQ(remove_path(COL, ROW), FOOTPATH_REMOVE_REFUND);
    for (int d = 0; d < 4; ++d) {
        const int col = COL + FOOTPATH_DIRECTION_OFFSETS[d][0] / 32;
        const int row = ROW + FOOTPATH_DIRECTION_OFFSETS[d][1] / 32;
        // The neighbour in direction d faced the centre with its opposite edge, d ^ 2.
        EXPECT_EQ(edges_at(col, row) & (1 << (d ^ 2)), 0) << d;
        EXPECT_EQ(path_element_get_corners(path_at(col, row)), 0) << d;
        // The diagonals keep their edges and lose the corner that held the centre.
        const int f = (d + 1) & 3;
        // One step in direction d and one in the next direction reach a diagonal tile, a different
        // one for each d.
        const TileElement* diagonal =
            path_at(col + FOOTPATH_DIRECTION_OFFSETS[f][0] / 32, row + FOOTPATH_DIRECTION_OFFSETS[f][1] / 32);
        EXPECT_EQ(path_element_get_corners(diagonal), 0) << d;
        EXPECT_EQ(edge_count_of(path_element_get_edges(diagonal)), 2) << d;
    }
}

// ---- Queue lines ------------------------------------------------------------------------------

namespace {

constexpr int RIDE = 3;

// Gives station 1 of one ride an entrance in the ride's record. AddEntrance puts the matching
// element on the map, and both must agree on tile, height, station and ride.
struct QueueLine : PathTest {
    void SetUp() override {
        PathTest::SetUp();
        Ride& r = g_GameState.m_Park.m_Rides[RIDE];
        r.m_Type = 1;
        // Column in the low byte and row in the high byte: 40 and 40 pack to 0x2828.
        r.m_Entrances[1] = uint16_t(COL | ROW << 8);
        r.m_StationHeights[1] = LAND;
    }
    // The ride's entrance for station 1 on (COL, ROW), open towards +x.
    TileElement* AddEntrance(int kind = ENTRANCE_KIND_RIDE_ENTRANCE, int col = COL, int row = ROW, int direction = 0) {
        // The ride's record stays at (COL, ROW) whatever tile is passed in, so an entrance placed
        // elsewhere no longer matches it.
        TileElement* e = land_test_add_element(col, row, TILE_ELEMENT_KIND_ENTRANCE, LAND, LAND + 8, 0xF);
        entrance_element_set_direction(e, direction);
        entrance_element_set_entrance_kind(e, kind);
        entrance_element_set_station(e, 1);
        entrance_element_set_ride(e, RIDE);
        return e;
    }
};

}  // namespace

TEST_F(QueueLine, AQueueFromAnEntranceGetsItsRideAndTheBannerAtItsFarEnd) {
    AddEntrance();
    for (int i = 1; i <= 3; ++i)
        ASSERT_EQ(build_queue(COL + i, ROW), FOOTPATH_BUILD_COST) << i;
    for (int i = 1; i <= 3; ++i) {
        const TileElement* q = path_at(COL + i, ROW);
        EXPECT_EQ(path_element_get_ride(q), RIDE) << i;
        EXPECT_EQ(path_element_get_station(q), 1) << i;
    }
    // The banner stands on the last tile the walk moved on from, facing on.
    EXPECT_EQ(edges_at(COL + 1, ROW), 0b0101);
    EXPECT_TRUE(path_element_has_queue_banner(path_at(COL + 2, ROW)));
    EXPECT_EQ(path_element_get_banner_direction(path_at(COL + 2, ROW)), 2);
    // The walk reaches this tile but finds no edge leading on, so the banner stays one tile back.
    EXPECT_FALSE(path_element_has_queue_banner(path_at(COL + 3, ROW)));

    // A path joined on at the end takes the banner to the queue's last tile.
    ASSERT_EQ(build(COL + 4, ROW), FOOTPATH_BUILD_COST);
    EXPECT_FALSE(path_element_has_queue_banner(path_at(COL + 2, ROW)));
    EXPECT_TRUE(path_element_has_queue_banner(path_at(COL + 3, ROW)));
    bool animated = false;
    // Banner entries are matched by kind and position, since the list may hold others. X + 96 is
    // the tile at COL + 3, where the banner has just moved.
    for (int i = 0; i < map_animation_count(); ++i) {
        const MapAnimation* a = map_animation_get(i);
        animated |= a->m_Kind == MAP_ANIMATION_QUEUE_BANNER && a->m_X == X + 96 && a->m_Y == Y;
    }
    EXPECT_TRUE(animated);

    // The guests' look-ahead finds the same far end and changes nothing.
    int x = X, y = Y, height = LAND;
    // The three values are both input and output: they go in as the entrance's tile and come back
    // as the far end of the queue.
    footpath_find_entrance_target(&x, &y, &height);
    EXPECT_EQ(x, X + 96);
    EXPECT_EQ(y, Y);
    EXPECT_EQ(height, LAND);

    // Removing the middle tile clears the ride from what is cut off.
    ASSERT_EQ(remove_path(COL + 2, ROW), FOOTPATH_REMOVE_REFUND);
    // The first tile still touches the entrance and keeps its ride. The last one is joined only to
    // the plain path, so its ride goes back to 255, meaning none.
    EXPECT_EQ(path_element_get_ride(path_at(COL + 1, ROW)), RIDE);
    EXPECT_EQ(path_element_get_ride(path_at(COL + 3, ROW)), 255);
}

TEST_F(QueueLine, AnEntranceBeatsAPath) {
    AddEntrance();
    path_test_add_path(COL + 1, ROW + 1, LAND);  // +y of the queue
    path_test_add_path(COL + 2, ROW, LAND);      // +x of the queue
    // Built last, so that it finds the entrance and both paths at once and has to choose two out
    // of three.
    ASSERT_EQ(build_queue(COL + 1, ROW), FOOTPATH_BUILD_COST);
    // Priority 8 towards the entrance, then the first of the two paths.
    EXPECT_EQ(edges_at(COL + 1, ROW), 0b0011);
    EXPECT_EQ(path_element_get_ride(path_at(COL + 1, ROW)), RIDE);
}

TEST_F(QueueLine, TheWalkEndsOnALoop) {
    // A ring of queue tiles each joined to both neighbours, entered from the entrance.
    AddEntrance(ENTRANCE_KIND_RIDE_ENTRANCE, COL, ROW, 0);
    // The first tile has three edges: the entrance, +x and -y. A queue built by command stops at
    // two, so the ring is placed directly with its edges given.
    const int ring[4][3] = {
        {COL + 1, ROW, 0b1101}, {COL + 2, ROW, 0b1001}, {COL + 2, ROW - 1, 0b0011}, {COL + 1, ROW - 1, 0b0110}};
    for (const auto& t : ring)
        path_test_add_path(t[0], t[1], LAND, t[2], true);
    // Starts from the entrance heading towards +x. The ring has no far end, so the walk must
    // notice that it has come round and stop, having given the ride to all four tiles.
    footpath_link_ride_entrance(path_test_find(COL, ROW, TILE_ELEMENT_KIND_ENTRANCE), X, Y, RIDE, 1, 2);
    for (const auto& t : ring)
        EXPECT_EQ(path_element_get_ride(path_at(t[0], t[1])), RIDE);
}

TEST_F(QueueLine, TheRideListKeeps64DistinctRides) {
    ride_connection_list_reset();
    for (int i = 0; i < 64; ++i) {
        // Each ride goes in twice, so a count of 64 shows that repeats are dropped.
        ride_connection_list_add(i);
        ride_connection_list_add(i);
    }
    EXPECT_EQ(ride_connection_list_count(), 64);
    // Capturing starts once the list is full, so the single message counted comes from adding ride
    // 200.
    LogCapture log;
    ride_connection_list_add(200);
    ride_connection_list_add(255);  // none: not noted, not logged
    EXPECT_EQ(ride_connection_list_count(), 64);
    // Ride 63 is still last, so the refused ride didn't overwrite it. Reading past the end gives
    // 255.
    EXPECT_EQ(ride_connection_list_get(63), 63);
    EXPECT_EQ(ride_connection_list_get(64), 255);
    EXPECT_EQ(log.Count("ride connection list full"), 1);
}

// ---- The sweep ----------------------------------------------------------------------------------

using PathSweep = PathTest;

TEST_F(PathSweep, ABlockOfPathsGetsItsCornersAndTheWideFlagOffTheEightMultiples) {
    // Two 3 x 3 blocks: centres at (41, 41) and (49, 49), one on multiples of 8 around it.
    for (int centre : {41, 49})
        for (int row = centre - 1; row <= centre + 1; ++row)
            for (int col = centre - 1; col <= centre + 1; ++col)
                ASSERT_EQ(build(col, row), FOOTPATH_BUILD_COST);
    EXPECT_EQ(path_element_get_corners(path_at(41, 41)), 0x0F);
    EXPECT_EQ(path_element_get_edges(path_at(41, 41)), 0x0F);
    EXPECT_EQ(path_element_get_corners(path_at(40, 40)), 1 << 1);  // its block lies towards +y and +x

    // The sweep handles a slice of the map per call and keeps its place in the park's map state.
    // The zero cursor after 512 calls shows that it has wrapped round and ended on a whole pass.
    for (int i = 0; i < 512; ++i)
        footpath_map_sweep();
    EXPECT_EQ(g_GameState.m_Park.m_Map.m_FootpathSweepX, 0);
    EXPECT_EQ(g_GameState.m_Park.m_Map.m_FootpathSweepY, 0);
    EXPECT_TRUE(path_element_is_wide(path_at(41, 41)));
    for (int row = 48; row <= 50; ++row)
        for (int col = 48; col <= 50; ++col) {
            // Only the five tiles in column 48 or row 48 are held to this. The other four may be
            // wide or not.
            if (col % 8 == 0 || row % 8 == 0) {
                EXPECT_FALSE(path_element_is_wide(path_at(col, row))) << col << "," << row;
            }
        }
}

TEST_F(PathSweep, NothingInTheDesigners) {
    g_GameState.m_Park.m_Mode.m_GameModeFlags = 0x04;
    // With this mode flag set the cursor must not move. The same call with the flags cleared does
    // move it, which shows that the flag made the difference.
    footpath_map_sweep();
    EXPECT_EQ(g_GameState.m_Park.m_Map.m_FootpathSweepX, 0);
    g_GameState.m_Park.m_Mode.m_GameModeFlags = 0;
    footpath_map_sweep();
    // The cursor moves 32 units per position, and one call isn't enough to finish a row, so y
    // stays at 0.
    EXPECT_EQ(g_GameState.m_Park.m_Map.m_FootpathSweepX, 32 * FOOTPATH_SWEEP_POSITIONS);
    EXPECT_EQ(g_GameState.m_Park.m_Map.m_FootpathSweepY, 0);
}

TEST_F(QueueLine, TheBannerAnimationLastsWhileTheBannerStands) {
    AddEntrance();
    ASSERT_EQ(build_queue(COL + 1, ROW), FOOTPATH_BUILD_COST);
    // The plain path gives the queue tile an edge leading on, without which no banner would stand
    // on it.
    ASSERT_EQ(build(COL + 2, ROW), FOOTPATH_BUILD_COST);
    ASSERT_TRUE(path_element_has_queue_banner(path_at(COL + 1, ROW)));
    // Counts are compared with this value, so other entries in the list don't matter.
    const int before = map_animation_count();
    map_animations_update();
    EXPECT_EQ(map_animation_count(), before);
    // Only the flag is cleared and the path stays. The update must look at the tile itself to find
    // that the entry has lost its banner.
    path_element_set_queue_banner(path_at(COL + 1, ROW), false);
    map_animations_update();
    EXPECT_EQ(map_animation_count(), before - 1);
}
