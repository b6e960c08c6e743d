#include <gtest/gtest.h>

#include <cstring>

#include "game/core/game_text.h"
#include "game/core/game_tick.h"
#include "game/map/footpath.h"
#include "game/map/footpath_connections.h"
#include "game/map/footpath_tool.h"
#include "game/map/marked_elements.h"
#include "tests/game/map/PathTestSupport.h"
#include "tests/support/LogCapture.h"

namespace {

constexpr int COL = 40;
constexpr int ROW = 40;
constexpr int LAND = 14;
constexpr int WEST = 0;
constexpr int SOUTH = 1;
constexpr int EAST = 2;
constexpr int NORTH = 3;

int ghosts_on_map() {
    int n = 0;
    for (int row = 0; row < MAP_TILE_COLUMNS; ++row)
        for (int col = 0; col < MAP_TILE_COLUMNS; ++col)
            for (TileElement* e = map_get_first_element_at(col * 32, row * 32); e != nullptr; e = map_next_element(e))
                n += tile_element_is_ghost(e);
    return n;
}

TileElement* real_path(int col, int row, int base) {
    TileElement* e = path_test_find(col, row, TILE_ELEMENT_KIND_PATH, base);
    return e != nullptr && !tile_element_is_ghost(e) ? e : nullptr;
}

TileElement* ghost_path(int col, int row, int base) {
    for (TileElement* e = map_get_first_element_at(col * 32, row * 32); e != nullptr; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && tile_element_is_ghost(e) &&
            tile_element_get_base(e) == base)
            return e;
    return nullptr;
}

void point(int col, int row, int height = LAND, int direction = EAST) {
    footpath_tool_place_unpaused(col * 32 + 16, row * 32 + 16, height * 8, direction, false);
}

void press(int button) { HandlePathConstructionBoxButton(button); }

// The arrow button of a map direction in the current view rotation (0 here).
int arrow_button(int direction) { return FOOTPATH_BUTTON_ARROW_FIRST + direction; }

struct FootpathToolSession : PathTest {
    FootpathPanelRecord m_Panel{};
    void SetUp() override {
        PathTest::SetUp();
        path_test_footpath_object(0);
        path_test_footpath_object(1);
        path_test_footpath_object(2, FOOTPATH_OBJECT_FLAG_HIDDEN);
        footpath_tool_set_selected_type(0);
        footpath_save_selected_type();
        footpath_tool_open(&m_Panel);
    }
    void TearDown() override {
        footpath_tool_close();
        EXPECT_EQ(ghosts_on_map(), 0);
        game_tick_set_paused(false);
        PathTest::TearDown();
    }
    // From the land at (col, row) towards `direction`: choose a start and begin.
    void Start(int col, int row, int direction = EAST) {
        press(FOOTPATH_BUTTON_CHOOSE_START);
        point(col, row, LAND, direction);
        press(FOOTPATH_BUTTON_BUILD);
    }
    int Z() const {
        int z = 0;
        footpath_tool_position(nullptr, nullptr, &z);
        return z;
    }
};

}  // namespace

TEST_F(FootpathToolSession, OpensInAdjustModeWithTheVisibleTypes) {
    EXPECT_EQ(m_Panel.m_Kind, FOOTPATH_PANEL_KIND);
    EXPECT_EQ(m_Panel.m_Mode, FOOTPATH_PANEL_MODE_ADJUST);
    EXPECT_EQ(footpath_tool_state(), FOOTPATH_TOOL_ADJUST);
    // The hidden type is offered only in the editors.
    EXPECT_EQ(m_Panel.m_TypeCount, 2);
    EXPECT_EQ(m_Panel.m_SelectedIndex, 0);
    EXPECT_EQ(m_Panel.m_PathImages[1].m_Images[0], FOOTPATH_TOOL_PATH_IMAGE);
    EXPECT_EQ(m_Panel.m_QueueImages[1].m_Images[0], FOOTPATH_TOOL_QUEUE_IMAGE);
    EXPECT_EQ(m_Panel.m_OutsideEditor, 1);
}

TEST_F(FootpathToolSession, AdjustModePreviewsOnceAndChangesAndRemovesPaths) {
    point(COL, ROW);
    TileElement* ghost = ghost_path(COL, ROW, LAND);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(m_Panel.m_BuildCost, FOOTPATH_BUILD_COST);
    EXPECT_EQ(m_Panel.m_CanBuild, 1);
    // Pointing again at the ghosted spot changes nothing.
    const int elements = map_count_elements_at(COL * 32, ROW * 32);
    point(COL, ROW);
    EXPECT_EQ(ghost_path(COL, ROW, LAND), ghost);
    EXPECT_EQ(map_count_elements_at(COL * 32, ROW * 32), elements);
    // Moving on takes the ghost along.
    point(COL + 1, ROW);
    EXPECT_EQ(ghost_path(COL, ROW, LAND), nullptr);
    EXPECT_NE(ghost_path(COL + 1, ROW, LAND), nullptr);
    EXPECT_EQ(ghosts_on_map(), 1);

    // A real path of another type: its change is offered and it is marked, with no ghost.
    path_test_add_path(COL, ROW + 4, LAND);
    footpath_tool_select_type(1);
    EXPECT_EQ(ghosts_on_map(), 0);
    point(COL, ROW + 4);
    EXPECT_EQ(ghosts_on_map(), 0);
    EXPECT_EQ(m_Panel.m_ChangeCost, FOOTPATH_CHANGE_COST);
    EXPECT_EQ(m_Panel.m_CanChange, 1);
    EXPECT_EQ(marked_elements_count(), 1);
    press(FOOTPATH_BUTTON_APPLY_TYPE);
    ASSERT_NE(real_path(COL, ROW + 4, LAND), nullptr);
    EXPECT_EQ(path_element_get_type(real_path(COL, ROW + 4, LAND)), 1);
    // Removing under the marker.
    point(COL, ROW + 4);
    press(FOOTPATH_BUTTON_REMOVE);
    EXPECT_EQ(real_path(COL, ROW + 4, LAND), nullptr);
}

TEST_F(FootpathToolSession, BuildsFlatUpAndDownAndDemolishes) {
    Start(COL, ROW);
    EXPECT_EQ(footpath_tool_state(), FOOTPATH_TOOL_BUILD_FIRST);
    EXPECT_EQ(m_Panel.m_Mode, FOOTPATH_PANEL_MODE_BUILD);
    // The first piece's ghost and the piece itself land on the start tile.
    EXPECT_NE(ghost_path(COL, ROW, LAND), nullptr);
    press(FOOTPATH_BUTTON_BUILD);
    EXPECT_NE(real_path(COL, ROW, LAND), nullptr);
    EXPECT_EQ(footpath_tool_state(), FOOTPATH_TOOL_BUILD);
    EXPECT_EQ(m_Panel.m_ActionX, COL * 32 + 16);
    // The next one moves on, its ghost shown by the tick.
    footpath_tool_update_frame();
    EXPECT_NE(ghost_path(COL + 1, ROW, LAND), nullptr);
    EXPECT_EQ(ghosts_on_map(), 1);

    press(FOOTPATH_BUTTON_SLOPE_UP);
    EXPECT_EQ(ghosts_on_map(), 0);
    press(FOOTPATH_BUTTON_BUILD);
    const TileElement* up = real_path(COL + 1, ROW, LAND);
    ASSERT_NE(up, nullptr);
    EXPECT_TRUE(path_element_is_sloped(up));
    EXPECT_EQ(path_element_get_slope_direction(up), EAST);
    EXPECT_EQ(Z(), (LAND + 2) * 8);
    // After a slope only forward (selected) and back remain.
    EXPECT_EQ(m_Panel.m_Arrows[EAST], FOOTPATH_BUTTON_SELECTED);
    EXPECT_EQ(m_Panel.m_Arrows[WEST], FOOTPATH_BUTTON_AVAILABLE);
    EXPECT_EQ(m_Panel.m_Arrows[SOUTH], FOOTPATH_BUTTON_OFF);

    press(FOOTPATH_BUTTON_SLOPE_FLAT);
    press(FOOTPATH_BUTTON_BUILD);
    EXPECT_NE(real_path(COL + 2, ROW, LAND + 2), nullptr);
    press(FOOTPATH_BUTTON_SLOPE_DOWN);
    press(FOOTPATH_BUTTON_BUILD);
    const TileElement* down = real_path(COL + 3, ROW, LAND);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(path_element_get_slope_direction(down), WEST);
    EXPECT_EQ(Z(), LAND * 8);

    // Demolishing the down slope goes back to the flat piece at its height.
    press(FOOTPATH_BUTTON_DEMOLISH);
    EXPECT_EQ(real_path(COL + 3, ROW, LAND), nullptr);
    int x = 0;
    footpath_tool_position(&x, nullptr, nullptr);
    EXPECT_EQ(x, (COL + 2) * 32);
    EXPECT_EQ(Z(), (LAND + 2) * 8);
    EXPECT_EQ(footpath_tool_direction(), EAST);
    // Then the up slope, back to the first piece.
    press(FOOTPATH_BUTTON_DEMOLISH);
    press(FOOTPATH_BUTTON_DEMOLISH);
    EXPECT_EQ(real_path(COL + 1, ROW, LAND), nullptr);
    footpath_tool_position(&x, nullptr, nullptr);
    EXPECT_EQ(x, COL * 32);
    EXPECT_EQ(Z(), LAND * 8);

    // A change of type in the middle of building, then stopping: no ghost anywhere.
    footpath_tool_update_frame();
    footpath_tool_select_type(1);
    footpath_tool_update_frame();
    press(FOOTPATH_BUTTON_STOP);
    EXPECT_EQ(ghosts_on_map(), 0);
    EXPECT_EQ(footpath_tool_state(), FOOTPATH_TOOL_ADJUST);
}

TEST_F(FootpathToolSession, DemolishingTurnsBackByTheRemovedPiecesEdges) {
    // Neighbours at the start tile's edges decide where the builder goes back to.
    struct Case {
        const char* m_Name;
        int m_Neighbours;  // bit d: a path on the neighbour in direction d
        int m_Back;        // the direction the builder went back in
    };
    const Case cases[] = {
        {"straight back first", 1 << WEST | 1 << SOUTH, WEST},
        {"the left side next", 1 << SOUTH | 1 << NORTH, SOUTH},
        {"then the right side", 1 << NORTH | 1 << EAST, NORTH},
        {"then ahead", 1 << EAST, EAST},
        {"none: straight back", 0, WEST},
    };
    int row = ROW;
    for (const Case& c : cases) {
        row += 4;
        for (int d = 0; d < 4; ++d)
            if (c.m_Neighbours & (1 << d))
                path_test_add_path(COL + FOOTPATH_DIRECTION_OFFSETS[d][0] / 32,
                                   row + FOOTPATH_DIRECTION_OFFSETS[d][1] / 32, LAND);
        press(FOOTPATH_BUTTON_STOP);
        Start(COL, row);
        press(FOOTPATH_BUTTON_BUILD);
        ASSERT_NE(real_path(COL, row, LAND), nullptr) << c.m_Name;
        press(FOOTPATH_BUTTON_DEMOLISH);
        EXPECT_EQ(real_path(COL, row, LAND), nullptr) << c.m_Name;
        int x = 0;
        int y = 0;
        footpath_tool_position(&x, &y, nullptr);
        EXPECT_EQ(x, COL * 32 + FOOTPATH_DIRECTION_OFFSETS[c.m_Back][0]) << c.m_Name;
        EXPECT_EQ(y, row * 32 + FOOTPATH_DIRECTION_OFFSETS[c.m_Back][1]) << c.m_Name;
        EXPECT_EQ(footpath_tool_direction(), c.m_Back ^ 2) << c.m_Name;
    }
}

TEST_F(FootpathToolSession, TheGhostFollowsWhilePaused) {
    Start(COL, ROW);
    press(FOOTPATH_BUTTON_BUILD);
    game_tick_set_paused(true);
    footpath_tool_update_frame();
    EXPECT_NE(ghost_path(COL + 1, ROW, LAND), nullptr);
    press(arrow_button(SOUTH));
    EXPECT_EQ(footpath_tool_direction(), SOUTH);
    footpath_tool_update_frame();
    EXPECT_EQ(ghost_path(COL + 1, ROW, LAND), nullptr);
    EXPECT_NE(ghost_path(COL, ROW + 1, LAND), nullptr);
    // Pointing works while paused too.
    point(COL + 6, ROW);
    EXPECT_EQ(footpath_tool_state(), FOOTPATH_TOOL_CHOOSE_START);
    EXPECT_EQ(ghosts_on_map(), 0);
    EXPECT_TRUE(footpath_tool_arrow().m_Shown);
}

TEST_F(FootpathToolSession, RefusalsReachThePanelAndOddButtonsLog) {
    surface_element_set_ownership(land_test_surface(COL + 1, ROW), 0);
    Start(COL, ROW);
    press(FOOTPATH_BUTTON_BUILD);
    press(FOOTPATH_BUTTON_BUILD);
    EXPECT_EQ(real_path(COL + 1, ROW, LAND), nullptr);
    EXPECT_EQ(m_Panel.m_Status, FOOTPATH_PANEL_STATUS_ERROR);
    char expected[FOOTPATH_PANEL_TEXT_BYTES];
    format_two_strings(TEXT_CANT_BUILD_FOOTPATH, TEXT_LAND_NOT_OWNED, expected, sizeof expected);
    EXPECT_STREQ(m_Panel.m_Text, expected);
    EXPECT_EQ(m_Panel.m_NewText, 1);
    // The same reason again is not formatted again.
    press(FOOTPATH_BUTTON_BUILD);
    EXPECT_EQ(m_Panel.m_NewText, 0);

    LogCapture log;
    const int state = footpath_tool_state();
    press(17);
    EXPECT_TRUE(log.Contains("HandlePathConstructionBoxButton - unhandled button 17"));
    EXPECT_EQ(footpath_tool_state(), state);
}

// Pointing at land the park does not own previews nothing there, and a ghost never outlives
// the tool (one stayed on the land in the game once the tool had closed).
TEST_F(FootpathToolSession, NoGhostOutlivesTheToolOnLandTheParkDoesNotOwn) {
    surface_element_set_ownership(land_test_surface(COL, ROW), 0);
    point(COL, ROW);
    const int onUnowned = ghosts_on_map();
    point(COL + 1, ROW);
    EXPECT_EQ(ghost_path(COL, ROW, LAND), nullptr) << "the ghost on the park's edge stayed (" << onUnowned << ")";
    EXPECT_LE(ghosts_on_map(), 1);
    point(COL, ROW);
    footpath_tool_close();
    EXPECT_EQ(ghosts_on_map(), 0);
}

// The map's path sweep marks a lone path wide, the ghost too: the tool still finds its ghost
// and takes it away when the pointer moves on and when the tool closes (one stayed on the
// park in the game after the pointer had rested on a tile for a while).
TEST_F(FootpathToolSession, TheGhostGoesAfterTheSweepMarksItWide) {
    // The sweep judges tiles off the eight-tile grid lines only.
    const int col = COL + 1, row = ROW + 1;
    for (const bool close : {false, true}) {
        point(col, row);
        TileElement* ghost = ghost_path(col, row, LAND);
        ASSERT_NE(ghost, nullptr);
        footpath_sweep_tile_block(col * 32, row * 32);
        ASSERT_TRUE(path_element_is_wide(ghost)) << "the fixture's ghost must be marked by the sweep";
        EXPECT_TRUE(footpath_tool_has_ghost());
        if (close) {
            footpath_tool_close();
            EXPECT_EQ(ghosts_on_map(), 0) << "the ghost stayed after the tool closed";
        } else {
            point(col + 2, row);
            EXPECT_EQ(ghost_path(col, row, LAND), nullptr) << "the ghost stayed when the pointer moved on";
            EXPECT_EQ(ghosts_on_map(), 1);
            point(col, row + 3);
            EXPECT_EQ(ghosts_on_map(), 1);
        }
    }
}
