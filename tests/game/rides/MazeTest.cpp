// Maze tiles: carving and filling with command 38, tiles with a mask from command 49, and
// the maze cursor of the construction.
#include <gtest/gtest.h>

#include "game/map/small_scenery.h"
#include "game/paint/view_render.h"
#include "game/rides/maze.h"
#include "tests/game/map/SceneryTestSupport.h"
#include "tests/game/rides/ConstructionTestSupport.h"
#include "tests/support/MapTestSupport.h"

namespace {

constexpr int MAZE = 20;
constexpr int X = 70 * 32;
constexpr int Y = 60 * 32;
constexpr int Z = TRACK_TEST_GROUND;

// Each test starts with a maze ride that has no tiles. Step() sends command 38 and Tile() command
// 49. In the 16-bit mask of a tile a set bit is a standing wall or a filled quarter, a cleared bit
// an opening. Bits 3, 7, 11 and 15 are the quarters, 2, 6, 10 and 14 the inner walls, and the rest
// are edge walls shared with a neighbouring tile.
struct Maze : ConstructionTest {
    void SetUp() override {
        ConstructionTest::SetUp();
        view_render_forget_main_view();  // the maze's directions are read in the unrotated view
        AddRide(MAZE, 0);
    }
    // The position names the quarter arrived in, and the direction is the way walked to get there:
    // 0 is -x, 1 is +y, 2 is +x and 3 is -y.
    int32_t Step(int x, int y, int direction, int mode, uint32_t flags = GAME_COMMAND_FLAG_APPLY, int z = Z) {
        return execute_game_command(GAME_COMMAND_MAZE_PLACE_TILE, x, y, flags, z, TRACK_TEST_RIDE, direction, mode,
                                    nullptr, nullptr);
    }
    // The mask travels as two bytes, low one first: 0xFFF7 is sent as 0xF7 and 0xFF.
    int32_t Tile(int x, int y, int mask, uint32_t flags = GAME_COMMAND_FLAG_APPLY, int z = Z) {
        return execute_game_command(GAME_COMMAND_MAZE_SET_HEIGHT_TILE, x, y, flags, z, TRACK_TEST_RIDE, mask & 0xFF,
                                    mask >> 8, nullptr, nullptr);
    }
    // Matches the height as well as the type, since a tile can hold several elements; heights are
    // stored in units of 8.
    TileElement* Find(int x, int y, int z = Z) const {
        for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_type(e) == TRACK_TYPE_MAZE &&
                tile_element_get_base(e) == z / 8)
                return e;
        return nullptr;
    }
    // Gives -1 where there is no maze tile, a value that no 16-bit mask can equal.
    int Walls(int x, int y) const {
        const TileElement* e = Find(x, y);
        return e ? track_element_get_maze_walls(e) : -1;
    }
    // For a maze this ride field holds the number of its tiles.
    int Count() const { return g_GameState.m_Park.m_Rides[TRACK_TEST_RIDE].m_SlideGuest; }
};

TEST(MazeTables, QuartersCrossingsAndPartners) {
    EXPECT_EQ(maze_quarter_at(0, 0), 3);
    EXPECT_EQ(maze_quarter_at(16, 16), 11);
    EXPECT_EQ(maze_quarter_at(16, 0), 15);
    // Positions are reduced to their place within a tile: (32, 48) becomes (0, 16), which is
    // quarter 7.
    EXPECT_EQ(maze_quarter_at(32, 48), 7);
    // The quarter is the one arrived in: walking -x into quarter 3 means coming from quarter 15,
    // across inner wall 14.
    EXPECT_EQ(maze_wall_crossed(3, 0), 14);
    EXPECT_EQ(maze_wall_crossed(7, 3), 5);
    EXPECT_EQ(maze_wall_crossed(11, 0), 9);
    EXPECT_EQ(maze_wall_crossed(15, 1), 13);
    EXPECT_EQ(maze_wall_crossed(3, 4), -1);
    // Every edge bit's partner names it back from the opposite direction.
    for (int bit : {0, 1, 4, 5, 8, 9, 12, 13}) {
        int d = 0;
        int p = 0;
        ASSERT_TRUE(maze_wall_partner(bit, &d, &p)) << bit;
        int back_d = 0;
        int back = 0;
        // Partners must be mutual, because carving clears both sides of a shared wall. Bit 12 of
        // one tile, for example, faces bit 1 of its neighbour towards +x.
        ASSERT_TRUE(maze_wall_partner(p, &back_d, &back)) << p;
        EXPECT_EQ(back, bit);
        EXPECT_EQ(back_d, (d + 2) & 3);
    }
    // Inner walls and quarters belong to one tile alone, so they have no partner.
    for (int bit : {2, 3, 6, 7, 10, 11, 14, 15}) {
        int d = 0;
        int p = 0;
        EXPECT_FALSE(maze_wall_partner(bit, &d, &p)) << bit;
    }
}

TEST_F(Maze, BuildingIntoANewTileClearsTheSharedWallOnBoth) {
    ASSERT_NE(Step(X, Y, MAZE_DIRECTION_NONE, MAZE_MODE_BUILD), GAME_COMMAND_FAILURE);
    // A new tile starts solid and just the quarter arrived in is opened: 0xFFFF without bit 3 is
    // 0xFFF7.
    EXPECT_EQ(Walls(X, Y), 0xFFFF & ~(1 << 3));
    EXPECT_EQ(Count(), 1);
    // The tile column goes into the low byte and the row into the high byte: 70 | 60 << 8 = 15430.
    EXPECT_EQ(g_GameState.m_Park.m_Rides[TRACK_TEST_RIDE].m_OverallView, uint16_t(X / 32 | (Y / 32) << 8));
    // Two steps towards +x: across the inner wall 14 to quarter 15, then into the next tile.
    ASSERT_NE(Step(X + 16, Y, 2, MAZE_MODE_BUILD), GAME_COMMAND_FAILURE);
    EXPECT_EQ(Walls(X, Y), 0xFFFF & ~(1 << 3 | 1 << 14 | 1 << 15));
    ASSERT_NE(Step(X + 32, Y, 2, MAZE_MODE_BUILD), GAME_COMMAND_FAILURE);
    EXPECT_EQ(Walls(X + 32, Y), 0xFFFF & ~(1 << 3 | 1 << 1));
    // Entering the neighbour also opens this side of the shared wall: 0x3FF7 loses bit 12 and
    // becomes 0x2FF7.
    EXPECT_EQ(Walls(X, Y), 0xFFFF & ~(1 << 3 | 1 << 14 | 1 << 15 | 1 << 12));
    EXPECT_EQ(Count(), 2);
    // Moving changes nothing; moving onto no tile fails.
    EXPECT_EQ(Step(X + 48, Y, 2, MAZE_MODE_MOVE), 0);
    EXPECT_EQ(Walls(X + 32, Y), 0xFFFF & ~(1 << 3 | 1 << 1));
    EXPECT_EQ(Step(X + 96, Y, 2, MAZE_MODE_MOVE), GAME_COMMAND_FAILURE);
    EXPECT_EQ(game_command_pass_mismatches(), 0);
}

TEST_F(Maze, WithNoTileBehindTheCrossedWallStays) {
    // Walking +x into quarter 3 crosses edge wall 1, but no tile lies at X - 32 to share it.
    ASSERT_NE(Step(X, Y, 2, MAZE_MODE_BUILD), GAME_COMMAND_FAILURE);
    EXPECT_EQ(Walls(X, Y), 0xFFFF & ~(1 << 3)) << "wall 1 would face nothing";
    EXPECT_EQ(game_command_pass_mismatches(), 0);
}

TEST_F(Maze, FillingTheLastQuarterRemovesTheTile) {
    ASSERT_NE(Step(X, Y, MAZE_DIRECTION_NONE, MAZE_MODE_BUILD), GAME_COMMAND_FAILURE);
    ASSERT_NE(Step(X + 32, Y, 2, MAZE_MODE_BUILD), GAME_COMMAND_FAILURE);
    ASSERT_EQ(Count(), 2);
    // Moving back onto the first tile, then filling the quarter left behind.
    ASSERT_NE(Step(X + 16, Y, 0, MAZE_MODE_FILL, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_NO_ERROR_TEXT),
              GAME_COMMAND_FAILURE);
    EXPECT_EQ(Find(X + 32, Y), nullptr) << "its only open quarter closed";
    EXPECT_EQ(Count(), 1);
    // The first tile's wall towards it is back.
    EXPECT_NE(Walls(X, Y) & (1 << 12), 0);
    // Fill from the first tile's other quarter closes quarter 3: the tile goes.
    ASSERT_NE(Step(X, Y + 16, 1, MAZE_MODE_FILL, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_NO_ERROR_TEXT),
              GAME_COMMAND_FAILURE);
    EXPECT_EQ(Find(X, Y), nullptr);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(game_command_pass_mismatches(), 0);
}

TEST_F(Maze, UnderTheSurfaceCommand38SaysTooHighAnd49Underground) {
    const int low = Z - 64;
    // Preset before each call, so that a reason left by the previous one cannot pass the check.
    g_GameCommandErrorReason = 0xFFFF;
    EXPECT_EQ(Step(X, Y, MAZE_DIRECTION_NONE, MAZE_MODE_BUILD, GAME_COMMAND_FLAG_APPLY, low), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_TOO_HIGH_ABOVE_GROUND);
    g_GameCommandErrorReason = 0xFFFF;
    EXPECT_EQ(Tile(X, Y, 0xFFF7, GAME_COMMAND_FLAG_APPLY, low), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_UNDERGROUND);
    // Off the 16-unit grid: TEXT_OFF_HEIGHT_GRID from 38, silent from 49.
    g_GameCommandErrorReason = 0xFFFF;
    EXPECT_EQ(Step(X, Y, MAZE_DIRECTION_NONE, MAZE_MODE_BUILD, GAME_COMMAND_FLAG_APPLY, Z + 8), GAME_COMMAND_FAILURE);
    EXPECT_EQ(g_GameCommandErrorReason, TEXT_OFF_HEIGHT_GRID);
    EXPECT_EQ(Count(), 0);
}

TEST_F(Maze, SceneryIsClearedBy49AtTwentyTimesItsPriceAndRefusedBy38) {
    SmallSceneryObject small;
    small.removal_price = 3;
    scenery_test_small_object(0, small);
    TileElement* tree = map_test_add(X, Y, TILE_ELEMENT_KIND_SMALL_SCENERY, Z / 8, Z / 8 + 2, 0x0F);
    small_scenery_element_set_slot(tree, 0);
    // The refusal comes first because it leaves the tree standing for command 49 to clear.
    EXPECT_EQ(Step(X, Y, MAZE_DIRECTION_NONE, MAZE_MODE_BUILD), GAME_COMMAND_FAILURE);
    // The scenery at twenty times its price, and the tile at its piece's (type 101).
    const int ride_type = g_GameState.m_Park.m_Rides[TRACK_TEST_RIDE].m_Type;
    // The division truncates before the multiplication by 10, so the price is a multiple of 10;
    // reordering the factors would change the expected sum.
    const int tile = int(int64_t(track_piece_price(TRACK_SET_STANDARD, 101)) *
                         ride_type_price_factors(ride_type)->m_PieceFactor / 131072 * 10);
    // Without the apply flag nothing is built or cleared, so the next call finds the same tree and
    // returns the same amount.
    EXPECT_EQ(Tile(X, Y, 0xFFF7, 0), 20 * 3 + tile) << "the test pass prices it";
    ASSERT_EQ(Tile(X, Y, 0xFFF7), 20 * 3 + tile);
    for (const TileElement& e : map_test_run(X, Y))
        EXPECT_NE(tile_element_get_kind(&e), TILE_ELEMENT_KIND_SMALL_SCENERY);
    EXPECT_EQ(Walls(X, Y), 0xFFF7);
    EXPECT_EQ(Count(), 1);
    // A second tile in the same place collides.
    EXPECT_EQ(Tile(X, Y, 0xFFFF), GAME_COMMAND_FAILURE);
    EXPECT_EQ(game_command_pass_mismatches(), 0);
}

TEST_F(Maze, TheConstructionCarvesWithTheCursorAndEndsWithoutGhosts) {
    // The construction reports through m_Record, which the checks below read after each button.
    ride_construction_start_new(TRACK_TEST_RIDE, 0, 0, &m_Record);
    EXPECT_EQ(m_Record.m_LayoutKind, RIDE_LAYOUT_MAZE);
    EXPECT_EQ(m_Record.m_Shown[RIDE_CODE_MAZE_BUILD], 1);
    // A tap inside the quarter, 3 units off its corner, puts a ghost tile at X, Y; placing then
    // turns it into a real one.
    ride_construction_tap(X + 3, Y + 3, Z);
    ASSERT_NE(g_RideConstruction.m_GhostFlags & RIDE_GHOST_PIECE, 0);
    ASSERT_NE(Find(X, Y), nullptr);
    EXPECT_TRUE(tile_element_is_ghost(Find(X, Y)));
    ride_construction_button(RIDE_CODE_PLACE);
    ASSERT_EQ(m_Record.m_Result, RIDE_CONSTRUCTION_RESULT_BUILT) << m_Record.m_MessageText;
    EXPECT_EQ(g_RideConstruction.m_State, RIDE_CONSTRUCTION_MAZE_BUILD);
    ASSERT_NE(Find(X, Y), nullptr);
    EXPECT_FALSE(tile_element_is_ghost(Find(X, Y)));
    EXPECT_EQ(m_Record.m_Selected[RIDE_CODE_MAZE_BUILD], 1);
    EXPECT_EQ(m_Record.m_Enabled[RIDE_CODE_MAZE_DIRECTION_0], 1);
    // Direction code 41 is world direction 2 (+x) in the unrotated view: into quarter 15.
    ride_construction_button(RIDE_CODE_MAZE_DIRECTION_0 + 2);
    EXPECT_EQ(g_RideConstruction.m_X, X + 16);
    EXPECT_EQ(Walls(X, Y), 0xFFFF & ~(1 << 3 | 1 << 14 | 1 << 15));
    ride_construction_refresh();
    ride_construction_end();
    // The neighbours on both sides are searched too, in case the cursor left a ghost beyond the
    // carved tile.
    for (int x = X - 32; x <= X + 32; x += 32)
        for (const TileElement& e : map_test_run(x, Y))
            EXPECT_FALSE(tile_element_is_ghost(&e));
    EXPECT_EQ(g_GameState.m_Park.m_Rides[TRACK_TEST_RIDE].m_Type, MAZE) << "a maze with tiles stays";
}

}  // namespace
