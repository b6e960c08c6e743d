/*
 * Tests the command that clears all scenery from a rectangle of tiles, and the tool that runs it
 * on the current map selection. The command works through the removal command of each kind of
 * scenery and answers the total cost, or failure when there is nothing to remove. A call without
 * the apply flag quotes the same cost and marks the elements that would go. The tests plant trees,
 * two-tile pieces and walls, clear an area, and then count what is left. Selection and marks are
 * global, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/map_selection.h"
#include "game/map/banner.h"
#include "game/map/marked_elements.h"
#include "game/map/scenery_clear.h"
#include "tests/game/map/LandTestSupport.h"
#include "tests/game/map/SceneryTestSupport.h"

namespace {

constexpr int COL = 80;
constexpr int ROW = 80;
constexpr int X = COL * 32;
constexpr int Y = ROW * 32;
// Both are slot 0, but of different object types, so they do not clash.
constexpr int TREE = 0;
constexpr int PIECE = 0;

// Adds to the land fixture a clean banner table, no marks, no selection and an empty log of wall
// removals.
struct ClearScenery : LandTest {
    void SetUp() override {
        LandTest::SetUp();
        banner_reset_all();
        marked_elements_clear();
        marked_elements_set_flags(0);
        g_MapSelection = MapSelection{};
        s_WallRemovals.clear();
    }
    void TearDown() override {
        g_MapSelection = MapSelection{};
        LandTest::TearDown();
    }

    // Command 42 as a test row: removes the wall on the edge at the base, for 15.
    static void remove_wall(int32_t x, int32_t y, uint32_t flags, int32_t edge, int32_t base, int32_t, int32_t,
                            int32_t* cost, int32_t*, int32_t*) {
        *cost = GAME_COMMAND_FAILURE;
        // Searches the tile for the wall. If none matches, the cost stays at failure.
        for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
            if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_WALL || wall_element_get_edge(e) != edge ||
                tile_element_get_base(e) != base)
                continue;
            // Logged before the flag is looked at, so that test calls show up in the log as well
            // as real removals.
            s_WallRemovals.push_back(flags);
            if (flags & GAME_COMMAND_FLAG_APPLY)
                map_remove_element(e);
            *cost = 15;
            // The walk must end here: after a removal e no longer points to a wall whose next
            // element could be asked for.
            return;
        }
    }
    // Static because the command row is a plain function with no fixture at hand. It therefore
    // outlives a test and is emptied in SetUp.
    static inline std::vector<uint32_t> s_WallRemovals;
};

// Both corner tiles belong to the area, so equal corners clear a single tile. Flags of 0 ask for a
// test pass.
int32_t clear(int col0, int row0, int col1, int row1, uint32_t flags = GAME_COMMAND_FLAG_APPLY) {
    return land_test_run(GAME_COMMAND_CLEAR_SCENERY_AREA, col0 * 32, row0 * 32, flags, col1 * 32, row1 * 32);
}

// The quadrant lets several trees share a tile. A failed assertion here leaves this helper but not
// the test that called it.
void tree_at(int col, int row, int quadrant = 0) {
    ASSERT_NE(land_test_run(GAME_COMMAND_PLACE_SMALL_SCENERY, col * 32, row * 32, GAME_COMMAND_FLAG_APPLY, 0, TREE,
                            quadrant, 0),
              GAME_COMMAND_FAILURE);
}

void piece_at(int col, int row) {
    ASSERT_NE(
        land_test_run(GAME_COMMAND_PLACE_LARGE_SCENERY, col * 32, row * 32, GAME_COMMAND_FLAG_APPLY, 0, PIECE, 0, 0),
        GAME_COMMAND_FAILURE);
}

// Counts elements, not pieces: a two-tile piece standing wholly in the area counts as 2.
int count_kind(int col0, int row0, int col1, int row1, int kind) {
    int n = 0;
    for (int col = col0; col <= col1; ++col)
        for (int row = row0; row <= row1; ++row)
            for (TileElement* e = map_get_first_element_at(col * 32, row * 32); e != nullptr; e = map_next_element(e))
                n += tile_element_get_kind(e) == kind;
    return n;
}

void install_objects() {
    SmallSceneryObject tree;  // removal price 2: 20
    scenery_test_small_object(TREE, tree);
    LargeSceneryObject piece;  // removal price 4: 40
    // The second tile lies 32 units, one tile, further along x, so a piece placed at COL also
    // covers COL + 1.
    piece.tiles = {{0, 0, 0, 24, 0xF}, {32, 0, 0, 24, 0xF}};
    scenery_test_large_object(PIECE, piece);
}

}  // namespace

TEST_F(ClearScenery, ATwoTilePieceGoesOnce) {
    install_objects();
    piece_at(COL, ROW);
    // The area meets both tiles of the piece, but the price is 40, not 80.
    EXPECT_EQ(clear(COL, ROW, COL + 1, ROW, 0), 40);
    // A test pass removes nothing, so both elements still stand.
    EXPECT_EQ(count_kind(COL, ROW, COL + 1, ROW, TILE_ELEMENT_KIND_LARGE_SCENERY), 2);
    EXPECT_EQ(clear(COL, ROW, COL + 1, ROW), 40);
    EXPECT_EQ(count_kind(COL, ROW, COL + 1, ROW, TILE_ELEMENT_KIND_LARGE_SCENERY), 0);
    // The area may hold only part of a piece: it still goes whole.
    piece_at(COL, ROW);
    EXPECT_EQ(clear(COL + 1, ROW, COL + 1, ROW), 40);
    EXPECT_EQ(count_kind(COL, ROW, COL + 1, ROW, TILE_ELEMENT_KIND_LARGE_SCENERY), 0);
}

TEST_F(ClearScenery, AnAreaWithNothingToRemoveFails) {
    install_objects();
    // Nothing to remove is a failure, not a success that costs 0.
    EXPECT_EQ(clear(COL, ROW, COL + 3, ROW + 3), GAME_COMMAND_FAILURE);
    // A ghost is not the command's to remove; neither is a path.
    ASSERT_NE(land_test_run(GAME_COMMAND_PLACE_SMALL_SCENERY, X, Y, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_GHOST,
                            0, TREE, 0, 0),
              GAME_COMMAND_FAILURE);
    land_test_add_element(COL + 1, ROW, TILE_ELEMENT_KIND_PATH, 14, 16, 0xF);
    EXPECT_EQ(clear(COL, ROW, COL + 3, ROW + 3), GAME_COMMAND_FAILURE);
    // Arguments far off the map walk only the map's own tiles.
    EXPECT_EQ(land_test_run(GAME_COMMAND_CLEAR_SCENERY_AREA, -100000, -100000, GAME_COMMAND_FLAG_APPLY, -99000, 100),
              GAME_COMMAND_FAILURE);
}

TEST_F(ClearScenery, EveryKindThroughItsOwnCommand) {
    // Puts the fixture's function in the place of the wall removal command while this guard is in
    // scope.
    GameCommandRowGuard walls(GAME_COMMAND_REMOVE_WALL, remove_wall);
    install_objects();
    tree_at(COL, ROW, 0);
    // A second tree on the same tile in another quadrant is removed and charged by itself.
    tree_at(COL, ROW, 1);
    tree_at(COL + 2, ROW + 2, 3);
    piece_at(COL + 1, ROW + 1);
    TileElement* wall = land_test_add_element(COL + 2, ROW, TILE_ELEMENT_KIND_WALL, 14, 18, 0);
    // The edge must be set by hand, since the removal looks for edge and base together.
    wall_element_set_edge(wall, 2);
    // Three trees at 20, one piece at 40 and the wall at 15 make 115.
    const int32_t total = 3 * 20 + 40 + 15;
    EXPECT_EQ(clear(COL, ROW, COL + 2, ROW + 2), total);
    EXPECT_EQ(count_kind(COL, ROW, COL + 2, ROW + 2, TILE_ELEMENT_KIND_SMALL_SCENERY), 0);
    EXPECT_EQ(count_kind(COL, ROW, COL + 2, ROW + 2, TILE_ELEMENT_KIND_LARGE_SCENERY), 0);
    EXPECT_EQ(count_kind(COL, ROW, COL + 2, ROW + 2, TILE_ELEMENT_KIND_WALL), 0);
    // The test pass's test, then the apply pass's test and apply.
    EXPECT_EQ(s_WallRemovals, (std::vector<uint32_t>{0, 0, GAME_COMMAND_FLAG_APPLY}));
    // With the free flag every removal counts 0.
    tree_at(COL, ROW);
    EXPECT_EQ(clear(COL, ROW, COL, ROW, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE), 0);
    EXPECT_EQ(count_kind(COL, ROW, COL, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY), 0);
}

TEST_F(ClearScenery, ATestPassMarksWhatWouldGo) {
    install_objects();
    tree_at(COL, ROW);
    piece_at(COL + 1, ROW);
    EXPECT_EQ(clear(COL, ROW, COL + 2, ROW, 0), 20 + 40);
    EXPECT_EQ(marked_elements_count(), 3);  // the tree and both tiles of the piece
    // The flags tell which kinds were met. No wall stands here, so no wall flag is expected.
    EXPECT_EQ(marked_elements_flags(), MARKED_ELEMENTS_SMALL_SCENERY | MARKED_ELEMENTS_LARGE_SCENERY);
    for (int i = 0; i < marked_elements_count(); ++i) {
        // Each mark must still lead to an element on the map, which holds because the test pass
        // removed nothing.
        const TileElementLocator* l = marked_elements_get(i);
        EXPECT_NE(map_element_locator_find(const_cast<TileElementLocator*>(l)), nullptr);
    }
}

TEST_F(ClearScenery, TheTool) {
    install_objects();
    tree_at(COL, ROW);
    int32_t cost = 0;
    // Without a selection a preview only clears the marks.
    marked_elements_add(map_get_first_element_at(X, Y), X, Y);
    scenery_clear_tool_apply(true, &cost);
    EXPECT_EQ(cost, GAME_COMMAND_FAILURE);
    EXPECT_EQ(marked_elements_count(), 0);
    // The stale mark is gone, and the preview flag stands alone because no kind was found.
    EXPECT_EQ(marked_elements_flags(), MARKED_ELEMENTS_REMOVAL_PREVIEW);

    selection_rect_set(COL, ROW, 2, 0);
    scenery_clear_tool_apply(true, &cost);
    EXPECT_EQ(cost, 20);
    EXPECT_EQ(marked_elements_count(), 1);
    EXPECT_EQ(marked_elements_flags(), MARKED_ELEMENTS_REMOVAL_PREVIEW | MARKED_ELEMENTS_SMALL_SCENERY);
    // The preview has quoted 20, but the tree is still there.
    EXPECT_EQ(count_kind(COL, ROW, COL, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY), 1);
    EXPECT_EQ(g_GameCommandErrorTitle, TEXT_CANT_CLEAR_LAND);

    const int32_t money = finance_get_cash();
    scenery_clear_tool_apply(false, &cost);
    EXPECT_EQ(cost, 20);
    EXPECT_EQ(count_kind(COL, ROW, COL, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY), 0);
    EXPECT_EQ(finance_get_cash(), money - 20);

    // In the editors clearing is free.
    tree_at(COL, ROW);
    game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
    // Read after the tree is planted, so that its price does not enter the comparison.
    const int32_t before = finance_get_cash();
    scenery_clear_tool_apply(false, &cost);
    EXPECT_EQ(cost, 0);
    EXPECT_EQ(finance_get_cash(), before);
}

TEST_F(ClearScenery, OneCommandTakesAt1024Pieces) {
    LargeSceneryObject one_tile;
    one_tile.removal_price = 0;  // the park's cash need not cover a thousand removals
    one_tile.tiles = {{0, 0, 0, 24, 0xF}};
    scenery_test_large_object(PIECE, one_tile);
    // 1,025 one-tile pieces over 33 columns by 32 rows, put straight on the map.
    constexpr int PIECES = SCENERY_CLEAR_PIECE_CAPACITY + 1;
    // Fills rows of 33: the last piece, i = 1024, lands on column 20 + 1 and row 20 + 31. The area
    // cleared below, columns 20 to 52 and rows 20 to 51, therefore holds them all.
    for (int i = 0; i < PIECES; ++i) {
        TileElement* e = land_test_add_element(20 + i % 33, 20 + i / 33, TILE_ELEMENT_KIND_LARGE_SCENERY, 14, 17, 0xF);
        ASSERT_NE(e, nullptr);
        large_scenery_element_set_slot(e, PIECE);
    }
    // The cost is 0 because the piece has no price. One piece is left over, and the command still
    // succeeds.
    EXPECT_EQ(clear(20, 20, 52, 51), 0);
    EXPECT_EQ(count_kind(20, 20, 52, 51, TILE_ELEMENT_KIND_LARGE_SCENERY), 1);
    // The next command starts a fresh list.
    EXPECT_EQ(clear(20, 20, 52, 51), 0);
    EXPECT_EQ(count_kind(20, 20, 52, 51, TILE_ELEMENT_KIND_LARGE_SCENERY), 0);
}
