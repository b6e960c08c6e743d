/*
 * Checks the commands that set, raise, lower, smooth and restyle land, and the tool functions that
 * turn a map selection into those commands. The command tests shape a few tiles, run one command
 * through land_test_run() and compare the surface, the price, the reason and any elements that
 * stood in the way. The routing test swaps the command issuer for a recorder, so it checks the
 * arguments sent rather than the land. Map, park flags and command results are globals, so the
 * order of the steps within a test matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "game/core/game_text.h"
#include "game/core/map_selection.h"
#include "game/map/land.h"
#include "game/map/map_query.h"
#include "game/rides/ride_map.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "tests/game/map/LandTestSupport.h"
#include "tests/support/MapTestSupport.h"

namespace {

constexpr int COL = 40;
constexpr int ROW = 40;
constexpr int X = COL * 32;
constexpr int Y = ROW * 32;

using MapLandHeight = LandTest;
using MapLandArea = LandTest;
using MapLandSmoothing = LandTest;
using MapSurfaceStyle = LandTest;

// Lives outside the tests because the lookup below is a plain function that receives nothing but a
// slot; slots other than 0 have no object.
std::array<uint8_t, RIDE_OBJECT_RECORD_BYTES> s_RideObject;
const uint8_t* ride_object_with_support_limit(int slot) { return slot == 0 ? s_RideObject.data() : nullptr; }

// The height is a base in steps of 8 units, not a height in units, and the slope is the surface's
// own slope value.
int32_t set_height(int height, int slope, uint32_t flags = GAME_COMMAND_FLAG_APPLY) {
    return land_test_run(GAME_COMMAND_SET_LAND_HEIGHT, X, Y, flags, height, slope);
}

}  // namespace

// Several rows break more than one rule to pin down the order of the checks: the paused row also
// has a height that is too low, the forbidden row an x off the map, and the x = 31 row a height of
// 0. The reason expected is that of the check that comes first.
TEST_F(MapLandHeight, RefusalsInTheirOrderWithTheirReasons) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        int32_t x, y;
        int height, slope;
        uint16_t reason;
    };
    const int highest = map_get_highest_coordinate();
    // The upper limit applies to the highest corner: a raised corner adds 2 and a steep slope 4.
    // So 62 with slope 1 and 60 with slope 23 both reach 64 and are refused. On the x axis the
    // first usable tile starts at 32, which makes 31 too small.
    const Case cases[] = {
        {"paused", [] { g_GameState.m_Park.m_Mode.m_PauseFlags = 1; }, X, Y, 0, 0, TEXT_GAME_PAUSED},
        {"landscaping forbidden", [] { g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_FORBID_LANDSCAPE_CHANGES; }, -1,
         Y, 0, 0, TEXT_LANDSCAPING_FORBIDDEN},
        {"x below the first tile", [] {}, 31, Y, 0, 0, TEXT_OFF_EDGE_OF_MAP},
        {"negative x", [] {}, -32, Y, 16, 0, TEXT_OFF_EDGE_OF_MAP},
        {"y past the highest coordinate", [] {}, X, highest + 1, 16, 0, TEXT_OFF_EDGE_OF_MAP},
        {"far off the map", [] {}, X, 1 << 30, 16, 0, TEXT_OFF_EDGE_OF_MAP},
        {"too low", [] {}, X, Y, 1, 0, TEXT_TOO_LOW},
        {"above 62", [] {}, X, Y, 63, 0, TEXT_TOO_HIGH},
        {"62 with a raised corner", [] {}, X, Y, 62, 1, TEXT_TOO_HIGH},
        {"60 steep", [] {}, X, Y, 60, 23, TEXT_TOO_HIGH},
        {"not owned", [] { land_test_set_ownership(COL, ROW, COL, ROW, 0); }, X, Y, 16, 0, TEXT_LAND_NOT_OWNED},
        {"track too far above the lowered land",
         [] {
             // Ride 0's object allows 2 steps of support; the track stands 5 above.
             g_GameState.m_Park.m_Rides[0].m_Type = 1;
             ride_set_field_u8(g_GameState.m_Park.m_Rides[0], RIDE_FIELD_OBJECT, 0);
             TileElement* t = land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_TRACK, 20, 24, 0xF);
             track_element_set_ride(t, 0);
         },
         X, Y, 14, 0, TEXT_SUPPORTS_TOO_TALL},
        {"water-bound, the element after the surface in the way",
         [] {
             TileElement* s = land_test_surface(COL, ROW);
             surface_element_set_water_bound(s, true);
             surface_element_set_water_level(s, 8);
             // The path covers no quarters, and still it is the element named in the reason,
             // because it follows the water-bound surface.
             land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_PATH, 16, 18, 0);
         },
         X, Y, 16, 0, TEXT_FOOTPATH_IN_THE_WAY},
        {"water-bound, nothing else on the tile",
         [] {
             TileElement* s = land_test_surface(COL, ROW);
             surface_element_set_water_bound(s, true);
             surface_element_set_water_level(s, 8);
         },
         X, Y, 16, 0, TEXT_SOMETHING_IN_THE_WAY},
        {"a footpath in the new ground", [] { land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_PATH, 15, 17, 0xF); },
         X, Y, 16, 1, TEXT_FOOTPATH_IN_THE_WAY},
        {"an underground footpath below the new top",
         [] { land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_PATH, 4, 6, 0xF); }, X, Y, 16, 0,
         TEXT_FOOTPATH_IN_THE_WAY},
    };
    s_RideObject = {};
    s_RideObject[RIDE_OBJECT_MAX_HEIGHT] = 2;
    // The guard has to outlive the loop, since the track row needs ride object 0 to be found when
    // its command runs.
    RideObjectLookupGuard objects(ride_object_with_support_limit);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // TearDown comes first because the framework has already run SetUp once; the last SetUp in
        // the loop is then matched by the framework's own TearDown.
        TearDown();
        SetUp();
        c.setup();
        // Taken after the row's setup, so the comparison shows what the refused command did and
        // not what the setup did.
        const std::vector<TileElement> before = map_test_run(X, Y);
        g_GameCommandErrorTitle = TEXT_CANT_RAISE_LAND;
        EXPECT_EQ(land_test_run(GAME_COMMAND_SET_LAND_HEIGHT, c.x, c.y, GAME_COMMAND_FLAG_APPLY, c.height, c.slope),
                  GAME_COMMAND_FAILURE);
        EXPECT_EQ(g_GameCommandErrorReason, c.reason);
        const std::vector<TileElement> after = map_test_run(X, Y);
        // An assertion, because the loop below indexes both runs by the same position.
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_TRUE(tile_element_equal(&after[i], &before[i]));
    }
}

TEST_F(MapLandHeight, LimitsThatPassAndWhatAnAppliedHeightLeaves) {
    struct Case {
        int height, slope;
    };
    // The first three rows touch the upper limit exactly: 62 + 0, 60 + 2 and 58 + 4 all give 62.
    // The last row is the lowest height that passes, as 1 is refused.
    for (const Case c : {Case{62, 0}, Case{60, 5}, Case{58, 23}, Case{2, 0}}) {
        TileElement* s = land_test_surface(COL, ROW);
        surface_element_set_edge_style(s, 9);
        // Set again on each pass, because the height applied in the pass before may have removed
        // the water.
        surface_element_set_water_level(s, 3);
        EXPECT_EQ(set_height(c.height, c.slope), 200) << c.height;
        // Looked up afresh after the command, so the test does not depend on the surface element
        // having stayed in place.
        s = land_test_surface(COL, ROW);
        EXPECT_EQ(tile_element_get_base(s), c.height);
        EXPECT_EQ(tile_element_get_clearance(s), c.height);
        EXPECT_EQ(surface_element_get_slope(s), c.slope);
        // Water level 3 is as high as base 6. Height 2 gives 2 / 2 = 1 and stays under water,
        // while 58 gives 29 and loses it.
        EXPECT_EQ(surface_element_get_edge_style(s), 9);
        // Land at or above the water takes the water away.
        EXPECT_EQ(surface_element_get_water_level(s), c.height / 2 >= 3 ? 0 : 3) << c.height;
    }
    // The test pass changes nothing; the editors build for free; a park without money too.
    land_test_shape(COL, ROW, 14);
    EXPECT_EQ(set_height(20, 0, 0), 200);
    EXPECT_EQ(tile_element_get_base(land_test_surface(COL, ROW)), 14);
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_NO_MONEY;
    EXPECT_EQ(set_height(20, 0), 0);
    g_GameState.m_Park.m_Head.m_Flags &= ~PARK_FLAG_NO_MONEY;
    // Giving up ownership as well shows that the scenario editor skips that check and not just the
    // price.
    land_test_set_ownership(COL, ROW, COL, ROW, 0);
    game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
    EXPECT_EQ(set_height(22, 0), 0);
    EXPECT_EQ(tile_element_get_base(land_test_surface(COL, ROW)), 22);
}

TEST_F(MapLandHeight, SmallSceneryInTheWayIsPaidForAndGoesUnlessATallTreeIsProtected) {
    // The arguments are slot, height and removal price; the price counts ten times in the
    // command's result, so 5 adds 50 to the 200 for the land.
    land_test_small_scenery_object(0, 40, 5);   // a bush
    land_test_small_scenery_object(1, 100, 7);  // a tall tree
    struct Case {
        const char* name;
        int slot;
        bool protect;
        int32_t cost;
        bool stays;
    };
    // Protection does not refuse the command: the land still rises for 200, and the tall tree is
    // left standing without being paid for.
    const Case cases[] = {
        {"bush", 0, false, 200 + 50, false},
        {"bush under protection", 0, true, 200 + 50, false},
        {"tall tree", 1, false, 200 + 70, false},
        {"protected tall tree", 1, true, 200, true},
        {"empty slot: no object, nothing to pay", 9, true, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        land_test_shape(COL, ROW, 14);
        // The rows share one map, so whatever an earlier row left above the surface is removed
        // first, until the surface is the tile's last element.
        while (map_count_elements_at(X, Y) > 1)
            map_remove_element(map_next_element(land_test_surface(COL, ROW)));
        TileElement* e = land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY, 14, 18, 0xF);
        small_scenery_element_set_slot(e, c.slot);
        // Scenery above the reach of the new land is left alone.
        land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY, 21, 25, 0xF);
        // Written both ways because nothing resets the park between rows, and a flag from one row
        // would otherwise carry over.
        if (c.protect)
            g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_TALL_SCENERY_PROTECTED;
        else
            g_GameState.m_Park.m_Head.m_Flags &= ~PARK_FLAG_TALL_SCENERY_PROTECTED;

        const int32_t cash = finance_get_cash();
        // Corner 4 means the whole tile. From flat land at 14 that is one step up to 16, which
        // runs into the item at 14 to 18 but not the one at 21 to 25.
        EXPECT_EQ(land_test_run(GAME_COMMAND_RAISE_LAND_AREA, X, Y, GAME_COMMAND_FLAG_APPLY, X, Y, 4), c.cost);
        EXPECT_EQ(finance_get_cash(), cash - c.cost);
        EXPECT_EQ(tile_element_get_base(land_test_surface(COL, ROW)), 16);
        int below = 0;
        int above = 0;
        for (const TileElement& el : map_test_run(X, Y)) {
            // The two items are told apart by their base: the low one started at 14 and the high
            // one at 21.
            if (tile_element_get_kind(&el) != TILE_ELEMENT_KIND_SMALL_SCENERY)
                continue;
            (tile_element_get_base(&el) == 14 ? below : above) += 1;
        }
        EXPECT_EQ(below, c.stays ? 1 : 0);
        EXPECT_EQ(above, 1);
    }
}

TEST_F(MapLandHeight, ClearsLitterAndWallsAtTheOldGround) {
    TileElement* wall = land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_WALL, 14, 18, 0);
    wall_element_set_edge(wall, 2);
    land_test_add_element(COL, ROW, TILE_ELEMENT_KIND_WALL, 30, 34, 0);  // far above: stays
    SpriteRecord* litter = sprite_allocate(0);
    sprite_move_to_list(litter, SPRITE_LIST_LITTER);
    litter->m_Kind = SPRITE_KIND_LITTER;
    // 14 * 8 is the height of the old ground, where the litter has to lie for the change to sweep
    // it away.
    sprite_move(litter, X + 8, Y + 8, 14 * 8);
    // The price is that of the land alone; clearing the wall and the litter adds nothing.
    EXPECT_EQ(set_height(16, 0), 200);
    int walls = 0;
    for (const TileElement& el : map_test_run(X, Y))
        walls += tile_element_get_kind(&el) == TILE_ELEMENT_KIND_WALL;
    EXPECT_EQ(walls, 1);
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_LITTER), 0);
}

TEST_F(MapLandArea, OneTileMovesOneStepOfTheSlopeTables) {
    struct Case {
        int base, slope;
        bool raise;
        int corner;
        int new_base, new_slope;
    };
    // Bits 0 to 3 of a slope are the raised corners and 16 marks a steep tile. Raising corner 0 of
    // slope 1 gives 27 = 16 + 8 + 2 + 1, with corner 2 left low. Lowering corner 0 of a flat tile
    // drops the base to 12 and raises the other three, 2 + 4 + 8 = 14. For the saddle, 5 = 1 + 4,
    // the base rises to 16 and corner 0 alone stands above it.
    const Case cases[] = {
        {14, 0, true, 0, 14, 1},     // a corner up
        {14, 1, true, 0, 14, 27},    // the same corner again: steep
        {14, 14, true, 0, 16, 0},    // the missing corner: flat, two higher
        {14, 29, false, 4, 14, 13},  // the whole of a steep tile down
        {14, 0, false, 0, 12, 14},   // a corner of a flat tile down
        {14, 0, true, 4, 16, 0},     // a whole flat tile up
        {14, 5, true, 0, 16, 1},     // a saddle's corner up lifts the tile
        {14, 16, true, 4, 16, 0},    // a shape that is not valid rises whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slope << (c.raise ? " up" : " down") << " at " << c.corner);
        land_test_shape(COL, ROW, c.base, c.slope);
        const int command = c.raise ? GAME_COMMAND_RAISE_LAND_AREA : GAME_COMMAND_LOWER_LAND_AREA;
        // Start and end are the same point, which makes an area of one tile; the price is 200
        // whichever corner or direction is chosen.
        EXPECT_EQ(land_test_run(command, X, Y, GAME_COMMAND_FLAG_APPLY, X, Y, c.corner), 200);
        const TileElement* s = land_test_surface(COL, ROW);
        EXPECT_EQ(tile_element_get_base(s), c.new_base);
        EXPECT_EQ(surface_element_get_slope(s), c.new_slope);
    }
}

TEST_F(MapLandArea, RaisingMovesOnlyTheLowestTilesAndLoweringOnlyTheHighestTops) {
    // 3 x 3 tiles: base 14 except a tile at 16 and one sloped tile whose top is 16.
    land_test_shape(COL + 1, ROW + 1, 16);
    land_test_shape(COL + 2, ROW, 14, 1);
    // The end coordinates are inclusive, so X + 64 takes in the third column.
    const int32_t x1 = X + 64;
    const int32_t y1 = Y + 64;
    // The lowest base in the area is 14. Eight of the nine tiles have it and are paid for; the
    // centre tile at 16 does not move.
    EXPECT_EQ(land_test_run(GAME_COMMAND_RAISE_LAND_AREA, X, Y, GAME_COMMAND_FLAG_APPLY, x1, y1, 4), 8 * 200);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(tile_element_get_base(land_test_surface(COL + c, ROW + r)), 16) << c << "," << r;
    EXPECT_EQ(surface_element_get_slope(land_test_surface(COL + 2, ROW)), 0);  // slope 1 raised whole: flat

    // Tops: a sloped tile (top 18) and a flat one at 18 come down; the rest stays.
    land_test_shape(COL, ROW, 16, 2);
    land_test_shape(COL + 1, ROW, 18);
    // Lowering compares tops, not bases: base 16 with slope 2 has its top at 18, level with the
    // flat tile at 18. The other seven have their tops at 16 and stay.
    EXPECT_EQ(land_test_run(GAME_COMMAND_LOWER_LAND_AREA, X, Y, GAME_COMMAND_FLAG_APPLY, x1, y1, 4), 2 * 200);
    EXPECT_EQ(tile_element_get_base(land_test_surface(COL, ROW)), 16);
    EXPECT_EQ(surface_element_get_slope(land_test_surface(COL, ROW)), 0);
    EXPECT_EQ(tile_element_get_base(land_test_surface(COL + 1, ROW)), 16);
    EXPECT_EQ(tile_element_get_base(land_test_surface(COL + 2, ROW + 2)), 16);
}

TEST_F(MapLandArea, OtherTilesMustBeOwnedAndAFailedTileFailsTheWhole) {
    land_test_shape(COL + 1, ROW, 16);
    land_test_set_ownership(COL + 1, ROW, COL + 1, ROW, 0);
    g_GameCommandErrorTitle = TEXT_CANT_RAISE_LAND;
    // The tile that is not owned is at 16 and would not move, since the lowest is 14, but its
    // ownership still refuses the whole area.
    EXPECT_EQ(land_test_run(GAME_COMMAND_RAISE_LAND_AREA, X, Y, GAME_COMMAND_FLAG_APPLY, X + 32, Y, 4),
              GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_LAND_NOT_OWNED);
    EXPECT_EQ(tile_element_get_base(land_test_surface(COL, ROW)), 14);  // the test pass refused first

    // An area reaching off the map has tiles nobody owns; in the editor they are skipped.
    EXPECT_EQ(land_test_run(GAME_COMMAND_RAISE_LAND_AREA, -64, Y, GAME_COMMAND_FLAG_APPLY, 64, Y, 4),
              GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_LAND_NOT_OWNED);
    game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
    // Both ends lie within the playable columns, so this is one long strip in which the tiles at
    // 14 rise together, at no cost in the editor.
    EXPECT_EQ(land_test_run(GAME_COMMAND_RAISE_LAND_AREA, 32, Y, GAME_COMMAND_FLAG_APPLY, 148 * 32, Y, 4), 0);
    EXPECT_EQ(tile_element_get_base(land_test_surface(1, ROW)), 16);
    EXPECT_EQ(tile_element_get_base(land_test_surface(148, ROW)), 16);
    EXPECT_EQ(tile_element_get_base(land_test_surface(COL + 1, ROW)), 16);  // was 16 already
    // Reaching the void beyond the playable area (and the end of the coordinates): its
    // tiles are the lowest, and no height may be set there.
    EXPECT_EQ(land_test_run(GAME_COMMAND_RAISE_LAND_AREA, 32, Y, GAME_COMMAND_FLAG_APPLY, INT32_MAX, Y, 4),
              GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_OFF_EDGE_OF_MAP);

    // A corner argument outside 0-4 names no table row.
    EXPECT_EQ(land_test_run(GAME_COMMAND_RAISE_LAND_AREA, X, Y, GAME_COMMAND_FLAG_APPLY, X, Y, 5),
              GAME_COMMAND_FAILURE);
}

TEST_F(MapLandArea, CommandPositionIsTheCentreTile) {
    land_test_run(GAME_COMMAND_RAISE_LAND_AREA, X, Y, GAME_COMMAND_FLAG_APPLY, X + 64, Y + 64, 4);
    EXPECT_EQ(g_GameCommandPosition.m_X, X + 32 + 16);
    EXPECT_EQ(g_GameCommandPosition.m_Y, Y + 32 + 16);
    // Works out at 128. The middle of a three-tile span starts at X + 32, and 16 more reaches that
    // tile's centre.
    EXPECT_EQ(g_GameCommandPosition.m_Z, 14 * 8 + 16);  // the land before the change
}

namespace {

// Every corner height of the tiles within `radius` of the centre.
std::vector<int> corner_heights(int radius) {
    // The order is fixed as row, column, corner, so two snapshots of the same radius can be
    // compared index by index. The radius has to keep the square on the map, because the surface
    // of each tile is read without a check.
    std::vector<int> h;
    for (int r = ROW - radius; r <= ROW + radius; ++r)
        for (int c = COL - radius; c <= COL + radius; ++c)
            for (int k = 0; k < 4; ++k)
                h.push_back(map_surface_corner_height(land_test_surface(c, r), k));
    return h;
}

}  // namespace

TEST_F(MapLandSmoothing, EachRunMovesACornerOneStepAndRunsSettle) {
    // A bump the smoothing cannot raise further (its tile is not the park's): the rings
    // are pulled up to it, one step a run, until nothing is left to do.
    land_test_shape(COL, ROW, 22);
    land_test_set_ownership(COL, ROW, COL, ROW, 0);
    land_test_small_scenery_object(0, 20, 3);
    // The bush stands on a tile of the first ring, which has to move, so it should be gone at the
    // end.
    TileElement* bush = land_test_add_element(COL - 1, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY, 14, 16, 0xF);
    small_scenery_element_set_slot(bush, 0);

    // The price still comes back with the free flag set, and the loop below needs that, as a
    // result of 0 is its signal to stop.
    const uint32_t flags = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE;
    int runs = 0;
    int32_t cost = -1;
    std::vector<int> before = corner_heights(12);
    // The starting cost of -1 lets the loop begin, and the limit of 20 ends it if the land never
    // settles.
    while (cost != 0 && runs < 20) {
        // The test pass has to come first: once the command is applied the land has changed and
        // the next price would be for another step.
        const int32_t predicted = land_test_run(GAME_COMMAND_SMOOTH_LAND_AREA, X, Y, 0, X, Y, 1);
        cost = land_test_run(GAME_COMMAND_SMOOTH_LAND_AREA, X, Y, flags, X, Y, 1);
        EXPECT_EQ(cost, predicted) << "run " << runs;
        const std::vector<int> after = corner_heights(12);
        // A corner height moves in steps of 2, so a difference above 2 would mean two steps in one
        // run.
        for (size_t i = 0; i < after.size(); ++i)
            ASSERT_LE(std::abs(after[i] - before[i]), 2) << "run " << runs << " corner " << i;
        before = after;
        ++runs;
    }
    EXPECT_EQ(cost, 0);
    // The bump is 22 - 14 = 8 above the land, which takes four steps of 2, and the run that finds
    // nothing left to do is counted too, so at least five are needed.
    EXPECT_GT(runs, 4);
    EXPECT_LT(runs, 20);
    // The ring next to the bump meets its edges; the next ring stays within its allowance.
    EXPECT_EQ(map_surface_corner_height(land_test_surface(COL - 1, ROW - 1), 0), 22);
    // Corners 0 and 1 lie on a tile's +x side and corner 2 at its low x, low y end, so each corner
    // read here touches the bump.
    EXPECT_EQ(map_surface_corner_height(land_test_surface(COL - 1, ROW), 1), 22);
    EXPECT_EQ(map_surface_corner_height(land_test_surface(COL + 1, ROW + 1), 2), 22);
    EXPECT_GE(map_surface_corner_height(land_test_surface(COL - 2, ROW - 2), 0), 22 - 4);
    EXPECT_EQ(tile_element_get_base(land_test_surface(COL, ROW)), 22);
    EXPECT_EQ(tile_element_get_base(land_test_surface(COL - 20, ROW)), 14);  // beyond the bump's reach
    int bushes = 0;
    for (const TileElement& el : map_test_run(X - 32, Y))
        bushes += tile_element_get_kind(&el) == TILE_ELEMENT_KIND_SMALL_SCENERY;
    EXPECT_EQ(bushes, 0);
}

TEST_F(MapLandSmoothing, TheCentreRisesWholeAndItsNeighboursFollow) {
    land_test_shape(COL, ROW, 14, 1);
    // Slope 1 raised whole is flat at 16, so the centre moves once.
    const int32_t cost = land_test_run(GAME_COMMAND_SMOOTH_LAND_AREA, X, Y, GAME_COMMAND_FLAG_APPLY, X, Y, 1);
    EXPECT_EQ(tile_element_get_base(land_test_surface(COL, ROW)), 16);
    EXPECT_EQ(surface_element_get_slope(land_test_surface(COL, ROW)), 0);
    // Ring 1: eight tiles, each with its one or two corners facing the centre raised.
    EXPECT_EQ(cost, 200 + 12 * 200);
    // The twelve moves are two corners for each of the four tiles that share an edge with the
    // centre and one for each of the four diagonal tiles. This tile lies on the -x side, so
    // corners 0 and 1 face the centre and corner 2 stays at 14.
    EXPECT_EQ(map_surface_corner_height(land_test_surface(COL - 1, ROW), 0), 16);
    EXPECT_EQ(map_surface_corner_height(land_test_surface(COL - 1, ROW), 1), 16);
    EXPECT_EQ(map_surface_corner_height(land_test_surface(COL - 1, ROW), 2), 14);
    EXPECT_EQ(g_GameCommandPosition.m_X, X + 32);
    EXPECT_EQ(g_GameCommandPosition.m_Y, Y + 32);

    // Lowering: the centre goes down, ring 1 follows.
    const int32_t down = land_test_run(GAME_COMMAND_SMOOTH_LAND_AREA, X, Y, GAME_COMMAND_FLAG_APPLY, X, Y, -1);
    EXPECT_GT(down, 0);
    EXPECT_EQ(tile_element_get_base(land_test_surface(COL, ROW)), 14);
    EXPECT_EQ(map_surface_corner_height(land_test_surface(COL - 1, ROW), 0), 14);
}

TEST_F(MapSurfaceStyle, PricesTheChangesAndSetsTheFlagOnlyWhenATileChanges) {
    const int32_t x1 = X + 32;
    TileElement* s = land_test_surface(COL, ROW);
    // The low part of the value is the grass length, 5 here and 1 in the 0x41 used further down;
    // the rest holds counters.
    surface_element_set_grass(s, 0x35);

    // The same style on both: nothing to pay, the flag stays clear.
    EXPECT_EQ(land_test_run(GAME_COMMAND_SET_SURFACE_STYLE_AREA, X, Y, GAME_COMMAND_FLAG_APPLY, x1, Y, 0, -1), 0);
    // Read before a command that does change a tile, since that one is expected to set the flag.
    EXPECT_FALSE(land_surface_changed());
    EXPECT_EQ(surface_element_get_grass(s), 0x35);

    // Style 7 on two tiles, an edge style on both.
    EXPECT_EQ(land_test_run(GAME_COMMAND_SET_SURFACE_STYLE_AREA, X, Y, GAME_COMMAND_FLAG_APPLY, x1, Y, 7, 3),
              2 * 130 + 2 * 100);
    // The 460 paid is 130 a tile for style 7 and 100 a tile for the edge; passing -1 as the edge
    // style in the other calls leaves the edges alone and costs nothing.
    EXPECT_TRUE(land_surface_changed());
    EXPECT_EQ(surface_element_get_style(s), 7);
    EXPECT_EQ(surface_element_get_edge_style(s), 3);

    // Back to grass: long grass is mown; grass of length 1 keeps its counters.
    surface_element_set_grass(land_test_surface(COL + 1, ROW), 0x41);
    // Grass costs 300 a tile. Both tiles get the same new style, yet just the one with length 5
    // has its grass value reset to 1.
    EXPECT_EQ(land_test_run(GAME_COMMAND_SET_SURFACE_STYLE_AREA, X, Y, GAME_COMMAND_FLAG_APPLY, x1, Y, 0, -1), 2 * 300);
    EXPECT_EQ(surface_element_get_grass(s), 1);
    EXPECT_EQ(surface_element_get_grass(land_test_surface(COL + 1, ROW)), 0x41);

    // Refusals: landscaping forbidden, a tile not owned, a style the price table lacks.
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_FORBID_LANDSCAPE_CHANGES;
    EXPECT_EQ(land_test_run(GAME_COMMAND_SET_SURFACE_STYLE_AREA, X, Y, GAME_COMMAND_FLAG_APPLY, x1, Y, 3, -1),
              GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_LANDSCAPING_FORBIDDEN);
    g_GameState.m_Park.m_Head.m_Flags &= ~PARK_FLAG_FORBID_LANDSCAPE_CHANGES;
    land_test_set_ownership(COL + 1, ROW, COL + 1, ROW, 0);
    EXPECT_EQ(land_test_run(GAME_COMMAND_SET_SURFACE_STYLE_AREA, X, Y, GAME_COMMAND_FLAG_APPLY, x1, Y, 3, -1),
              GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_LAND_NOT_OWNED);
    // This tile is owned and could have changed, so its old style shows that one refused tile
    // stops the whole area.
    EXPECT_EQ(surface_element_get_style(s), 0);
    EXPECT_EQ(land_test_run(GAME_COMMAND_SET_SURFACE_STYLE_AREA, X, Y, GAME_COMMAND_FLAG_APPLY, X, Y, 14, -1),
              GAME_COMMAND_FAILURE);
    // Tiles outside the playable limits are skipped.
    EXPECT_EQ(land_test_run(GAME_COMMAND_SET_SURFACE_STYLE_AREA, 0, Y, GAME_COMMAND_FLAG_APPLY, 0, Y, 3, -1), 0);
}

// No fixture is used here, so the test clears the state, builds the map and leaves editor mode by
// itself.
TEST(MapLandTool, RoutesTheSelectionToTheAreaCommands) {
    game_state_clear();
    map_init();
    game_mode_set_editor_flags(0);
    g_MapCommandCalls.clear();
    g_MapCommandReply = [](const MapCommandCall&) { return 300; };
    // While the guard lives, commands go to the recorder, which answers 300 through the reply set
    // above; the land is not touched.
    GameCommandIssuerGuard guard(map_test_record_command);
    // The tile rectangle becomes the coordinates of its first and last tiles: column 3 gives 96,
    // and two tiles end at column 4, which gives 128.
    selection_rect_set(3, 4, 2, 0);
    EXPECT_EQ(g_MapSelection.m_X1, 96);
    EXPECT_EQ(g_MapSelection.m_Y1, 128);
    EXPECT_EQ(g_MapSelection.m_X2, 128);
    EXPECT_EQ(g_MapSelection.m_Y2, 160);

    g_MapSelection.m_CornerMode = true;
    g_MapSelection.m_Corner = 3;
    int32_t cost = 0;
    land_tool_apply(false, &cost, true);
    g_MapSelection.m_CornerMode = false;
    land_tool_apply(true, &cost, false);
    int32_t raise = 0;
    int32_t lower = 0;
    // Asking for the costs issues two more commands with no apply flag, lowering before raising,
    // and they take the smoothing route because corner mode is off by then.
    land_tool_get_costs(&raise, &lower);
    g_GameCommandTestCost = 0;

    struct Expected {
        int command;
        uint32_t flags;
        int32_t v3;
    };
    const Expected expected[] = {
        {GAME_COMMAND_LOWER_LAND_AREA, GAME_COMMAND_FLAG_APPLY, 3},
        {GAME_COMMAND_SMOOTH_LAND_AREA, GAME_COMMAND_FLAG_APPLY, 1},
        {GAME_COMMAND_SMOOTH_LAND_AREA, 0, -1},
        {GAME_COMMAND_SMOOTH_LAND_AREA, 0, 1},
    };
    // The number of calls is asserted first, because the loop reads the recorded calls by index.
    ASSERT_EQ(g_MapCommandCalls.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const MapCommandCall& c = g_MapCommandCalls[i];
        EXPECT_EQ(c.command, expected[i].command) << i;
        EXPECT_EQ(c.flags, expected[i].flags) << i;
        EXPECT_EQ(c.x, 96);
        EXPECT_EQ(c.y, 128);
        EXPECT_EQ(c.v1, 128);
        EXPECT_EQ(c.v2, 160);
        EXPECT_EQ(c.v3, expected[i].v3) << i;
    }
    EXPECT_EQ(cost, 300);
    EXPECT_FALSE(land_sound_muted());
    // The reply and the list of calls are globals, so they are emptied for the tests that run
    // afterwards.
    g_MapCommandReply = nullptr;
    g_MapCommandCalls.clear();
}

TEST(MapLandTool, HeightsForTheInterface) {
    game_state_clear();
    map_init();
    TileElement* s = land_test_surface(COL, ROW);
    int low = 0;
    int high = 0;
    // X + 16 and Y + 16 name the middle of the tile; on flat land the low and high values are
    // equal.
    land_get_height_for_ui(X + 16, Y + 16, &low, &high, false);
    EXPECT_EQ(low, 14 * 8);
    EXPECT_EQ(high, 14 * 8);
    surface_element_set_water_level(s, 9);
    land_get_height_for_ui(X + 16, Y + 16, &low, &high, false);
    // With water on the tile both values are its surface, 144, instead of the land at 112; passing
    // true as the last argument asks for the land itself.
    EXPECT_EQ(low, 9 * 16);
    EXPECT_EQ(high, 9 * 16);
    land_get_height_for_ui(X + 16, Y + 16, &low, &high, true);
    EXPECT_EQ(low, 14 * 8);
    EXPECT_EQ(high, 14 * 8);
}

TEST_F(MapSurfaceStyle, TheToolPreviewsAppliesAndIsFreeInTheEditors) {
    selection_rect_set(COL, ROW, 2, 0);
    bool changed = false;
    // The third argument asks for a preview: the price for the 2 x 2 selection and the changed
    // flag come back, but the tile keeps style 0.
    EXPECT_EQ(land_tool_set_surface_style(4, -1, true, &changed), 4 * 100);
    EXPECT_TRUE(changed);
    EXPECT_EQ(surface_element_get_style(land_test_surface(COL, ROW)), 0);
    EXPECT_EQ(land_tool_set_surface_style(4, -1, false, &changed), 4 * 100);
    EXPECT_EQ(surface_element_get_style(land_test_surface(COL + 1, ROW + 1)), 4);
    // The style is already in place after the applied call, so there is nothing to pay and nothing
    // reported as changed.
    EXPECT_EQ(land_tool_set_surface_style(4, -1, true, &changed), 0);
    EXPECT_FALSE(changed);
    game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
    // A price of 0 does not mean that nothing happened: in the editor the change is made for free,
    // and only the flag tells the two cases apart.
    EXPECT_EQ(land_tool_set_surface_style(5, 2, false, &changed), 0);
    EXPECT_TRUE(changed);
    EXPECT_EQ(surface_element_get_edge_style(land_test_surface(COL, ROW)), 2);

    LandSurfaceList list;
    land_tool_build_surface_list(&list);
    EXPECT_EQ(list.m_Styles[0].m_Images[0], 5614u);
    // Style images follow the style number one by one: 5614 + 13 = 5627.
    EXPECT_EQ(list.m_Styles[13].m_Images[0], 5627u);
    EXPECT_EQ(list.m_Edges[3].m_Images[0], 5631u);
    EXPECT_EQ(list.m_Edges[3].m_Count, 1);
}
