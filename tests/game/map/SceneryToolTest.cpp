/*
 * Drives the tool that places scenery and the tools that remove it and repair path additions, and
 * checks the map, the costs and the marks they leave. A test installs objects in slots and calls
 * place, either for ghosts, for real or to search for free heights. The remove and repair tools
 * are begun with a record, which a selection fills with the cost of a preview, and applying then
 * carries out what was selected. The tools keep their state between calls, so the fixture resets
 * it before a test and clears ghosts and selection after it.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/core/game_text.h"
#include "game/map/marked_elements.h"
#include "game/map/scenery_tool.h"
#include "game/map/wall.h"
#include "tests/game/map/PathTestSupport.h"
#include "tests/game/map/SceneryTestSupport.h"

namespace {

// Tile 60 starts at world coordinate 60 x 32 = 1920 on both axes.
constexpr int COL = 60;
constexpr int ROW = 60;
constexpr int X = COL * 32;
constexpr int Y = ROW * 32;
// Height of the land in base units. World heights are 8 times that, so the ground lies at 14 x 8 =
// 112.
constexpr int LAND = 14;
// The default price of SmallSceneryObject, 5, times 10.
constexpr int SMALL_COST = 5 * 10;

// Walks the whole map rather than the tiles near the tool, so a ghost left behind by scattering is
// found wherever it landed.
int ghosts_on_map() {
    int n = 0;
    for (int row = 0; row < MAP_TILE_COLUMNS; ++row)
        for (int col = 0; col < MAP_TILE_COLUMNS; ++col)
            for (TileElement* e = map_get_first_element_at(col * 32, row * 32); e != nullptr; e = map_next_element(e))
                n += tile_element_is_ghost(e);
    return n;
}

// Puts slot ahead of quadrant, unlike the call below, so that tests can leave the rarer arguments
// out. The window result is dropped; a test that needs it calls the tool directly.
int32_t place(int x, int y, int z, int flags, int kind, int slot = 0, int quadrant = 0, int rotation = 0,
              int* up = nullptr, int* down = nullptr) {
    int window = 0;
    return scenery_tool_place_unpaused(x, y, z, flags, quadrant, kind, slot, rotation, 0, up, down, &window);
}

struct SceneryTools : PathTest {
    void SetUp() override {
        PathTest::SetUp();
        scenery_tool_reset();
    }
    void TearDown() override {
        // Ghosts are taken off while the map of PathTest is still up, and the count after it makes
        // a leftover ghost fail whichever test caused it.
        scenery_tool_remove_ghosts();
        scenery_tool_cancel();
        EXPECT_EQ(ghosts_on_map(), 0);
        PathTest::TearDown();
    }
};

int s_Issued;
// Passes the command on after counting it, so counted commands still take effect. The counter is
// not reset here; a test sets it to 0 first.
int32_t count_issue(int command, int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3, int32_t v4,
                    int32_t* r1, int32_t* r2) {
    ++s_Issued;
    return execute_game_command(command, x, y, flags, v1, v2, v3, v4, r1, r2);
}

}  // namespace

TEST_F(SceneryTools, WallHeightSearchFindsTheFirstFreeHeightsUpAndDown) {
    path_test_wall_object(0, 4);
    // The wall is 4 units high and stands at 30, so it fills heights 30 to 34.
    ASSERT_NE(land_test_run(GAME_COMMAND_PLACE_WALL, X, Y, GAME_COMMAND_FLAG_APPLY, 30 * 8, 0, 0, 0),
              GAME_COMMAND_FAILURE);
    int up = -1;
    int down = -1;
    place(X, Y, 30 * 8, SCENERY_TOOL_HEIGHT_SEARCH, SCENERY_TOOL_KIND_WALL, 0, 0, 0, &up, &down);
    // A second wall fits on top of the first, from 34, or right below it, from 26 to 30.
    EXPECT_EQ(up, 34 * 8);
    EXPECT_EQ(down, 26 * 8);
    EXPECT_EQ(ghosts_on_map(), 0);
    // On the land nothing below fits, and the search never goes under 16.
    ASSERT_NE(land_test_run(GAME_COMMAND_PLACE_WALL, X + 32, Y, GAME_COMMAND_FLAG_APPLY, 0, 0, 0, 0),
              GAME_COMMAND_FAILURE);
    // This wall fills 14 to 18, so the next one up starts at 18. The 0 for down means that no
    // height was found, and it replaces the 26 x 8 still held from the search before.
    place(X + 32, Y, LAND * 8, SCENERY_TOOL_HEIGHT_SEARCH, SCENERY_TOOL_KIND_WALL, 0, 0, 0, &up, &down);
    EXPECT_EQ(up, (LAND + 4) * 8);
    EXPECT_EQ(down, 0);
}

TEST_F(SceneryTools, ScatteringPlacesUpTo35CopiesAroundTheToolAndSumsTheirCosts) {
    SmallSceneryObject tree;
    tree.flags = SMALL_SCENERY_FLAG_FULL_TILE;
    scenery_test_small_object(0, tree);
    const int flags = SCENERY_TOOL_GHOST | SCENERY_TOOL_SCATTER;
    const int32_t ghosts = place(X, Y, LAND * 8, flags, SCENERY_TOOL_KIND_SMALL);
    const int placed = scenery_tool_scatter_count();
    EXPECT_GT(placed, 1);
    EXPECT_LE(placed, SCENERY_TOOL_SCATTER_COUNT);
    // The result is the sum over the copies: ten ghosts, for example, would give 10 x 50 = 500.
    EXPECT_EQ(ghosts, placed * SMALL_COST);
    EXPECT_EQ(ghosts_on_map(), placed);

    // For real at the same spot: the same copies (but one a tile), all within -256 to +224.
    const int32_t cost = place(X, Y, LAND * 8, SCENERY_TOOL_SCATTER, SCENERY_TOOL_KIND_SMALL);
    EXPECT_EQ(ghosts_on_map(), 0);
    int found = 0;
    for (int row = 0; row < MAP_TILE_COLUMNS; ++row)
        for (int col = 0; col < MAP_TILE_COLUMNS; ++col)
            if (path_test_count(col, row, TILE_ELEMENT_KIND_SMALL_SCENERY) > 0) {
                // Counts tiles and not elements, so its match with the tool's count below also
                // shows that no tile got two copies.
                ++found;
                EXPECT_GE(col * 32, X - 256);
                EXPECT_LE(col * 32, X + 224);
                EXPECT_GE(row * 32, Y - 256);
                EXPECT_LE(row * 32, Y + 224);
            }
    EXPECT_GT(found, 1);
    // Ghosts may share a tile, but a real tree takes the full tile and keeps a second one out, so
    // fewer copies can be built than were previewed.
    EXPECT_LE(found, placed);
    EXPECT_EQ(found, scenery_tool_scatter_count());
    EXPECT_EQ(cost, found * SMALL_COST);

    // Near the map's corner the copies drawn off the map are skipped.
    EXPECT_NE(place(2 * 32, 2 * 32, LAND * 8, flags, SCENERY_TOOL_KIND_SMALL), GAME_COMMAND_FAILURE);
    EXPECT_LE(scenery_tool_scatter_count(), SCENERY_TOOL_SCATTER_COUNT);
}

TEST_F(SceneryTools, ANonRotatableItemKeepsItsRotationOnOneTile) {
    SmallSceneryObject tree;
    tree.flags = SMALL_SCENERY_FLAG_FULL_TILE;
    scenery_test_small_object(0, tree);
    place(X, Y, LAND * 8, SCENERY_TOOL_GHOST, SCENERY_TOOL_KIND_SMALL);
    const int first = scenery_tool_random_rotation();
    for (int i = 0; i < 4; ++i) {
        // The point moves by 5 and 7 units but stays on tile 60, so the rotation must hold for the
        // tile and not just for the exact position. Repeating it makes a lucky equal draw unlikely
        // to pass.
        place(X + 5, Y + 7, LAND * 8, SCENERY_TOOL_GHOST, SCENERY_TOOL_KIND_SMALL);
        EXPECT_EQ(scenery_tool_random_rotation(), first);
        const TileElement* e = path_test_find(COL, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(small_scenery_element_get_rotation(e), first);
    }
    std::set<int> seen;
    // Each step enters a new tile, where the rotation is drawn again; twelve draws give it ample
    // chance to differ.
    for (int i = 1; i <= 12; ++i) {
        place(X + i * 32, Y, LAND * 8, SCENERY_TOOL_GHOST, SCENERY_TOOL_KIND_SMALL);
        seen.insert(scenery_tool_random_rotation());
    }
    EXPECT_GT(seen.size(), 1u);
    // A refusal leaves title TEXT_CANT_PLACE_ENTRANCE_EXIT with the command's reason.
    surface_element_set_ownership(land_test_surface(COL, ROW + 2), 0);
    EXPECT_EQ(place(X, Y + 64, LAND * 8, 0, SCENERY_TOOL_KIND_SMALL), GAME_COMMAND_FAILURE);
    char expected[SCENERY_TOOL_MESSAGE_BYTES];
    // The expected message is put together from the same text ids, so the test does not depend on
    // the wording.
    format_two_strings(TEXT_CANT_PLACE_ENTRANCE_EXIT, TEXT_LAND_NOT_OWNED, expected, sizeof expected);
    EXPECT_STREQ(scenery_tool_message(), expected);
}

TEST_F(SceneryTools, GhostsOfEveryKindGoAndAGoneGhostIsNotRemovedTwice) {
    scenery_test_small_object(0, SmallSceneryObject{});
    path_test_wall_object(0, 4);
    path_test_banner_object(0, 10);
    path_test_addition_object(0, 0, 15);
    // The banner and the addition share this path, which lies at Y + 128.
    path_test_add_path(COL, ROW + 4, LAND, 0x01);
    struct Case {
        int m_Kind;
        int m_X, m_Y;
    };
    const Case cases[] = {
        {SCENERY_TOOL_KIND_SMALL, X, Y},
        {SCENERY_TOOL_KIND_WALL, X, Y + 32},
        {SCENERY_TOOL_KIND_BANNER, X, Y + 128},
        {SCENERY_TOOL_KIND_ADDITION, X, Y + 128},
    };
    for (const Case& c : cases) {
        EXPECT_NE(place(c.m_X, c.m_Y, LAND * 8, SCENERY_TOOL_GHOST, c.m_Kind), GAME_COMMAND_FAILURE) << c.m_Kind;
        // Shows that the tool remembers its ghost; otherwise the removal below could pass without
        // doing anything.
        EXPECT_NE(scenery_tool_ghost_flags(), 0) << c.m_Kind;
        scenery_tool_remove_ghosts();
        EXPECT_EQ(ghosts_on_map(), 0) << c.m_Kind;
        // An addition is kept in the path element and is no element of its own, so it is checked
        // apart from the count of ghosts.
        EXPECT_EQ(path_element_get_addition(path_test_find(COL, ROW + 4, TILE_ELEMENT_KIND_PATH)), 0) << c.m_Kind;
    }
    // A ghost someone else removed is forgotten.
    place(X, Y, LAND * 8, SCENERY_TOOL_GHOST, SCENERY_TOOL_KIND_SMALL);
    const TileElement* e = path_test_find(COL, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY);
    ASSERT_NE(e, nullptr);
    // Takes the ghost away by a direct command, without telling the tool, which still remembers
    // it. Base and first byte are read from the element so that the command matches it.
    land_test_run(GAME_COMMAND_REMOVE_SMALL_SCENERY, X, Y, 0x69, tile_element_get_base(e), 0,
                  tile_element_get_byte(e, 0));
    s_Issued = 0;
    {
        // The guard is limited to this block, so the commands of the direct removal above and of
        // TearDown are not counted.
        GameCommandIssuerGuard guard(count_issue);
        scenery_tool_remove_ghosts();
    }
    EXPECT_EQ(s_Issued, 0);
}

TEST_F(SceneryTools, RemovalPreviewsMarkByKindAndAnAdditionCostsNothing) {
    scenery_test_small_object(0, SmallSceneryObject{});
    path_test_wall_object(0, 4);
    path_test_banner_object(0, 10);
    path_test_addition_object(0, 0, 15);
    path_test_footpath_object(0);
    ASSERT_NE(land_test_run(GAME_COMMAND_PLACE_SMALL_SCENERY, X, Y, 1, 0, 0, 0, 0), GAME_COMMAND_FAILURE);
    ASSERT_NE(land_test_run(GAME_COMMAND_PLACE_WALL, X, Y + 32, 1, 0, 0, 0, 0), GAME_COMMAND_FAILURE);
    TileElement* path = path_test_add_path(COL, ROW + 4, LAND, 0x01);
    // Additions are numbered from 1, as 0 stands for none, so 1 is the object in slot 0.
    path_element_set_addition(path, 1);
    ASSERT_NE(land_test_run(GAME_COMMAND_PLACE_BANNER, X, Y + 128, 1, LAND * 8, 0, 0, 0), GAME_COMMAND_FAILURE);
    LargeSceneryObject piece;
    // Two tiles side by side along x, on columns 60 and 61.
    piece.tiles = {{0, 0, 0, 16, 0xF, 0}, {32, 0, 0, 16, 0xF, 0}};
    scenery_test_large_object(0, piece);
    ASSERT_NE(land_test_run(GAME_COMMAND_PLACE_LARGE_SCENERY, X, Y + 256, 1, 0, 0, 0, 0), GAME_COMMAND_FAILURE);

    // The tool keeps this address and writes the result of later selections there, so the record
    // has to outlive them.
    SceneryToolRecord record{};
    scenery_remove_tool_begin(&record);
    EXPECT_STREQ(record.m_Name, "?");
    struct Case {
        int m_Col, m_Row, m_Kind, m_Filter;
        uint16_t m_Marked;
    };
    // The path appears twice: with the additions filter its addition is taken, without it the path
    // itself. The large piece is picked by its second tile, and both of its tiles must be marked.
    const Case cases[] = {
        {COL, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY, 0, 0x3010},
        {COL, ROW + 1, TILE_ELEMENT_KIND_WALL, 0, 0x3020},
        {COL, ROW + 4, TILE_ELEMENT_KIND_BANNER, 0, 0x3008},
        {COL, ROW + 4, TILE_ELEMENT_KIND_PATH, SCENERY_TOOL_FILTER_ADDITIONS, 0x3001},
        {COL, ROW + 4, TILE_ELEMENT_KIND_PATH, 0, 0x3003},
        {COL + 1, ROW + 8, TILE_ELEMENT_KIND_LARGE_SCENERY, 0, 0x0004},
    };
    // Selecting removes nothing, so the cases can share one map. A selection replaces the marks of
    // the one before, which is why the count does not add up.
    for (const Case& c : cases) {
        TileElement* e = path_test_find(c.m_Col, c.m_Row, c.m_Kind);
        ASSERT_NE(e, nullptr) << c.m_Marked;
        scenery_remove_tool_select(c.m_Filter, e, c.m_Col * 32, c.m_Row * 32);
        EXPECT_EQ(marked_elements_flags(), c.m_Marked);
        EXPECT_EQ(marked_elements_count(), c.m_Kind == TILE_ELEMENT_KIND_LARGE_SCENERY ? 2 : 1);
        EXPECT_EQ(record.m_Head.m_Code, TOOL_RESULT_GHOST_PLACED) << c.m_Marked;
        EXPECT_EQ(record.m_HasCost, 1) << c.m_Marked;
    }
    // The addition: free in the preview, gone after applying, the path stays.
    scenery_remove_tool_select(SCENERY_TOOL_FILTER_ADDITIONS, path_test_find(COL, ROW + 4, TILE_ELEMENT_KIND_PATH), X,
                               Y + 128);
    // Free is a cost of 0 with m_HasCost set, as the loop above checked, and not the same as
    // having no cost.
    EXPECT_EQ(record.m_Head.m_Cost, 0);
    EXPECT_NE(scenery_remove_tool_apply(), GAME_COMMAND_FAILURE);
    // The path is looked up again, so the check does not lean on a pointer taken before the
    // command ran.
    ASSERT_NE(path_test_find(COL, ROW + 4, TILE_ELEMENT_KIND_PATH), nullptr);
    EXPECT_EQ(path_element_get_addition(path_test_find(COL, ROW + 4, TILE_ELEMENT_KIND_PATH)), 0);
    EXPECT_EQ(scenery_remove_tool_selected(), nullptr);
    // The small scenery goes for real.
    scenery_remove_tool_select(0, path_test_find(COL, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY), X, Y);
    // The default removal price of 2, times 10.
    EXPECT_EQ(record.m_Head.m_Cost, 2 * 10);
    scenery_remove_tool_apply();
    EXPECT_EQ(path_test_find(COL, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY), nullptr);
}

TEST_F(SceneryTools, TheRepairToolTakesOnlyBrokenAdditions) {
    path_test_addition_object(0, 0, 15);
    TileElement* path = path_test_add_path(COL, ROW, LAND, 0x01);
    path_element_set_addition(path, 1);
    SceneryToolRecord record{};
    scenery_pick_tool_begin(&record);
    // The addition is still whole, so nothing is selected even with the right filter.
    scenery_pick_tool_select(SCENERY_TOOL_FILTER_ADDITIONS, path, X, Y);
    EXPECT_EQ(scenery_pick_tool_selected(), nullptr);
    path_element_set_addition_broken(path, true);
    // Now it is broken but the filter is missing, which also selects nothing; the next call meets
    // both conditions.
    scenery_pick_tool_select(0, path, X, Y);
    EXPECT_EQ(scenery_pick_tool_selected(), nullptr);
    scenery_pick_tool_select(SCENERY_TOOL_FILTER_ADDITIONS, path, X, Y);
    EXPECT_EQ(scenery_pick_tool_selected(), path);
    EXPECT_EQ(marked_elements_flags(), 0x3101);
    // The addition's price of 15 is used as it is, without the factor 10 of small scenery.
    EXPECT_EQ(record.m_Head.m_Cost, 15);
    EXPECT_EQ(scenery_pick_tool_apply(), 15);
    EXPECT_FALSE(path_element_is_addition_broken(path_test_find(COL, ROW, TILE_ELEMENT_KIND_PATH)));
    EXPECT_EQ(record.m_PaidCost, 15);
    // The middle of the tile: 1920 + 16 = 1936.
    EXPECT_EQ(record.m_X, X + 16);
}

TEST_F(SceneryTools, ASelectionThatTakesNothingLeavesNoCostOfTheLastOne) {
    path_test_addition_object(0, 0, 15);
    TileElement* path = path_test_add_path(COL, ROW, LAND, 0x01);
    path_element_set_addition(path, 1);
    path_element_set_addition_broken(path, true);
    SceneryToolRecord record{};
    scenery_pick_tool_begin(&record);
    scenery_pick_tool_select(SCENERY_TOOL_FILTER_ADDITIONS, path, X, Y);
    ASSERT_EQ(record.m_HasCost, 1);
    // Mends the addition without the tool, so the same selection now finds nothing to take and has
    // to wipe the 15 left in the record.
    path_element_set_addition_broken(path, false);
    scenery_pick_tool_select(SCENERY_TOOL_FILTER_ADDITIONS, path, X, Y);
    EXPECT_EQ(scenery_pick_tool_selected(), nullptr);
    EXPECT_EQ(record.m_HasCost, 0);
    EXPECT_EQ(record.m_Head.m_Cost, 0);
    EXPECT_GE(record.m_Head.m_Code, 0);
}

TEST_F(SceneryTools, SmallHeightSearchTriesGhostsAndBuildsNothing) {
    SmallSceneryObject tree;
    tree.flags = SMALL_SCENERY_FLAG_FULL_TILE | SMALL_SCENERY_FLAG_RAISABLE;
    scenery_test_small_object(0, tree);
    const int64_t cash = finance_get_cash();
    int up = -1;
    int down = -1;
    place(X, Y, (LAND + 2) * 8, SCENERY_TOOL_HEIGHT_SEARCH | SCENERY_TOOL_MANY_STEPS, SCENERY_TOOL_KIND_SMALL, 0, 0, 0,
          &up, &down);
    // The starting height, (14 + 2) x 8 = 128, is itself free and counts as the first fit upwards.
    EXPECT_EQ(up, (LAND + 2) * 8);
    EXPECT_GT(down, 0);
    EXPECT_EQ(path_test_count(COL, ROW, TILE_ELEMENT_KIND_SMALL_SCENERY), 0);
    EXPECT_EQ(ghosts_on_map(), 0);
    // The heights are tried with ghosts, which must not be paid for.
    EXPECT_EQ(finance_get_cash(), cash);
}

TEST_F(SceneryTools, AWallThatCarriesTextIsReportedAsASign) {
    path_test_wall_object(0, 4, 0, 0, 0);    // a sign
    path_test_wall_object(1, 4, 0, 0, 255);  // a plain wall
    for (int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        int window = 0;
        // Called directly because place drops the window. The two walls stand on neighbouring
        // tiles, so the first cannot block the second.
        ASSERT_NE(scenery_tool_place_unpaused(X + 32 * slot, Y, LAND * 8, 0, 0, SCENERY_TOOL_KIND_WALL, slot, 0, 0,
                                              nullptr, nullptr, &window),
                  GAME_COMMAND_FAILURE);
        EXPECT_EQ(window, slot == 0 ? SCENERY_TOOL_WINDOW_SIGN : SCENERY_TOOL_WINDOW_NONE);
    }
}
