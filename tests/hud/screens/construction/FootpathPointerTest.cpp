// The footpath window with a pointer: the hover preview and its silent refusals, building on
// click and along a drag with the button held, removal by a secondary click (not after a
// drag), a run begun by a click on a start, and the two drag thresholds (the secondary
// click's per-frame step, the widgets' press-to-release distance).
#include <gtest/gtest.h>

#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIText.h"
#include "tests/hud/screens/construction/FootpathHarness.h"

namespace {

class FootpathPointer : public FootpathHarness {
protected:
    void SetUp() override {
        FootpathHarness::SetUp();
        PlayPark();
        PointerMode(true);
        OpenTool();
    }
    // The pointer over the middle of a tile, then a frame.
    void Hover(int tx, int ty) {
        const MthVector2 p = TilePoint(tx, ty);
        MoveMouse(p.x, p.y);
        Frames(1);
    }
    // The primary button: a touch where the pointer is.
    int Press() { return Down(Engine()->GetPointerPosition()); }
    void SecondaryDown() {
        Engine()->MouseButtonDown(1);
        Frames(1);
    }
    void SecondaryUp() {
        Engine()->MouseButtonUp();
        Frames(1);
    }
    static TileElement* GhostAt(int tx, int ty, int base = LAND) {
        for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e != nullptr; e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && tile_element_get_base(e) == base &&
                tile_element_is_ghost(e))
                return e;
        return nullptr;
    }
    int Warnings() const { return CountLayoutsOfType(LAYOUT_WARNING); }
};

}  // namespace

TEST_F(FootpathPointer, HoverPreviewsUnderThePointerAndDropsItsRefusalsUnshown) {
    const int32_t cash = Cash();
    Hover(FREE_X, FREE_Y);
    EXPECT_NE(GhostAt(FREE_X, FREE_Y), nullptr);
    EXPECT_TRUE(Tool()->IsLastPlacementOk());
    EXPECT_EQ(Tool()->GetButtonState(PATH_BOX_BUILD), FOOTPATH_BUTTON_AVAILABLE);
    EXPECT_TRUE(Drawn(Window()->GetBuildButton()));
    EXPECT_EQ(Hud()->GetCursor(), 13);
    ASSERT_NE(Window()->GetCostText(0), nullptr);
    EXPECT_FALSE(Window()->GetCostText(0)->GetText().empty());
    // The ghost follows the pointer; nothing is built or charged.
    Hover(FREE_X + 1, FREE_Y);
    EXPECT_EQ(GhostAt(FREE_X, FREE_Y), nullptr);
    EXPECT_NE(GhostAt(FREE_X + 1, FREE_Y), nullptr);
    EXPECT_EQ(PathAt(FREE_X + 1, FREE_Y), nullptr);
    EXPECT_EQ(Cash(), cash);

    // Over the ride the preview is refused: the game's message is dropped unshown, and stays
    // dropped over the frames that follow.
    Hover(TEST_PARK_STATION_X + 1, TEST_PARK_STATION_Y);
    EXPECT_EQ(Record().m_Status, FOOTPATH_PANEL_STATUS_ERROR);
    EXPECT_FALSE(hud_path_message_pending(Record()));
    Frames(3);
    EXPECT_FALSE(hud_path_message_pending(Record()));
    EXPECT_EQ(Warnings(), 0);
    EXPECT_EQ(Logs().Count("HudManager: warning"), 0);
}

// A click where the hover was refused says why, once a click; it builds nothing, and a click
// on a spot the game takes shows nothing.
TEST_F(FootpathPointer, AClickOnARefusedSpotShowsTheRefusal) {
    const int32_t cash = Cash();
    Hover(TEST_PARK_STATION_X + 1, TEST_PARK_STATION_Y);
    ASSERT_EQ(Warnings(), 0);
    Up(Press());
    EXPECT_EQ(Warnings(), 1);
    EXPECT_EQ(Logs().Count("HudManager: warning"), 1);
    EXPECT_EQ(PathAt(TEST_PARK_STATION_X + 1, TEST_PARK_STATION_Y), nullptr);
    EXPECT_EQ(Cash(), cash);
    Hover(FREE_X, FREE_Y);
    Up(Press());
    EXPECT_NE(PathAt(FREE_X, FREE_Y), nullptr);
    EXPECT_EQ(Logs().Count("HudManager: warning"), 1);
}

// A message still pending at the frame's update: shown once in touch mode, dropped in pointer
// mode; cleared either way.
TEST_F(FootpathPointer, TheUpdateShowsPendingMessagesOnlyOutsidePointerMode) {
    const MthVector2 ride = TilePoint(TEST_PARK_STATION_X + 1, TEST_PARK_STATION_Y);
    MoveMouse(ride.x, ride.y);  // the hover finds the same tile and places nothing again
    for (const bool pointer : {true, false}) {
        PointerMode(pointer);
        Tool()->SetLastPlacementOk(Tool()->PlaceAtScreenPoint(TilePoint(FREE_X, FREE_Y)));
        Tool()->SetLastPlacementOk(Tool()->PlaceAtScreenPoint(ride));
        ASSERT_TRUE(hud_path_message_pending(Record())) << pointer;
        Frames(1);
        EXPECT_FALSE(hud_path_message_pending(Record())) << pointer;
        EXPECT_EQ(Warnings(), pointer ? 0 : 1) << pointer;
        Frames(2);
        EXPECT_EQ(Warnings(), pointer ? 0 : 1) << pointer;
    }
}

TEST_F(FootpathPointer, AClickBuildsAndDraggingWithTheButtonHeldBuildsOnEachNewTile) {
    const int32_t cash = Cash();
    Hover(FREE_X, FREE_Y);
    const int32_t cost = Tool()->GetBuildCost();
    ASSERT_TRUE(HudPath::IsCostSet(cost));
    const int slot = Press();
    EXPECT_NE(PathAt(FREE_X, FREE_Y), nullptr);
    // Moving within the tile builds nothing more; each tile entered builds once.
    const MthVector2 inside = TilePoint(FREE_X, FREE_Y);
    MoveMouse(inside.x + 2.0f, inside.y);
    Frames(1);
    for (int dx = 1; dx <= 2; ++dx) {
        Hover(FREE_X + dx, FREE_Y);
        EXPECT_NE(PathAt(FREE_X + dx, FREE_Y), nullptr) << dx;
    }
    Up(slot);
    EXPECT_EQ(Cash(), cash - 3 * cost);
    // Released, the pointer previews again and builds nothing.
    Hover(FREE_X + 3, FREE_Y);
    EXPECT_EQ(PathAt(FREE_X + 3, FREE_Y), nullptr);
    EXPECT_NE(GhostAt(FREE_X + 3, FREE_Y), nullptr);
    EXPECT_EQ(Cash(), cash - 3 * cost);
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(FootpathPointer, ASecondaryClickRemovesTheHoveredPieceButNotAfterADrag) {
    for (int dx = 0; dx < 2; ++dx) {
        Hover(FREE_X + dx, FREE_Y);
        Up(Press());
    }
    ASSERT_NE(PathAt(FREE_X, FREE_Y), nullptr);
    ASSERT_NE(PathAt(FREE_X + 1, FREE_Y), nullptr);

    // A drag of the secondary button: its first step is beyond the HUD's threshold (the UI
    // scale), so the release removes nothing.
    Hover(FREE_X, FREE_Y);
    ASSERT_EQ(Tool()->GetButtonState(PATH_BOX_REMOVE), FOOTPATH_BUTTON_AVAILABLE);
    SecondaryDown();
    const MthVector2 p = TilePoint(FREE_X, FREE_Y);
    MoveMouse(p.x + 3.0f, p.y);
    Frames(1);
    MoveMouse(p.x, p.y);
    Frames(1);
    SecondaryUp();
    EXPECT_NE(PathAt(FREE_X, FREE_Y), nullptr);

    // Steps within the threshold, however many, still make a click: the piece goes, refunded.
    const int32_t cash = Cash();
    SecondaryDown();
    for (int i = 1; i <= 4; ++i) {
        MoveMouse(p.x + 1.5f * float(i), p.y);
        Frames(1);
    }
    SecondaryUp();
    EXPECT_EQ(PathAt(FREE_X, FREE_Y), nullptr);
    EXPECT_NE(PathAt(FREE_X + 1, FREE_Y), nullptr);
    EXPECT_GT(Cash(), cash);
    EXPECT_EQ(Window()->GetLastTapX(), -1);

    // On the run tab a secondary click removes nothing.
    Window()->SwitchTab(PATH_TAB_RUN);
    Hover(FREE_X + 1, FREE_Y);
    SecondaryDown();
    SecondaryUp();
    EXPECT_NE(PathAt(FREE_X + 1, FREE_Y), nullptr);
}

TEST_F(FootpathPointer, AClickOnAValidStartBeginsARunAndTheHoverStops) {
    Window()->SwitchTab(PATH_TAB_RUN);
    Frames(1);
    Hover(FREE_X, FREE_Y);
    EXPECT_TRUE(Tool()->IsStartReady());
    EXPECT_EQ(Hud()->GetCursor(), 10);
    EXPECT_FALSE(Window()->IsRunStarted());
    Up(Press());
    EXPECT_TRUE(Window()->IsRunStarted());
    EXPECT_EQ(footpath_tool_state(), FOOTPATH_TOOL_BUILD_FIRST);
    EXPECT_TRUE(Drawn(Window()->GetBuildButton()));
    EXPECT_TRUE(Tool()->IsStartShown());
    // While the run goes on the pointer previews nothing, the start is kept and the cursor
    // goes back to the default.
    Hover(FREE_X + 4, FREE_Y + 4);
    Frames(2);
    EXPECT_EQ(footpath_tool_state(), FOOTPATH_TOOL_BUILD_FIRST);
    EXPECT_EQ(Hud()->GetCursor(), -1);
    // The run's build button extends it.
    TapWidget(Window()->GetBuildButton());
    EXPECT_NE(PathAt(FREE_X, FREE_Y), nullptr);
    // A tab activation ends the run: the hover proposes starts again.
    Window()->SwitchTab(PATH_TAB_RUN);
    EXPECT_FALSE(Window()->IsRunStarted());
}

TEST_F(FootpathPointer, AKindButtonsPressOpensItsTypeListToDragOnto) {
    ASSERT_TRUE(Window()->IsFootpathSelected());
    ASSERT_EQ(Record().m_SelectedIndex, 0);
    GUIObject* queue = Window()->GetKindButton(false);
    ASSERT_NE(queue, nullptr);
    Gui()->RefreshAllLayouts(true);
    // The press switches kind and opens the queue list at once.
    const int slot = Down(Centre(queue));
    EXPECT_FALSE(Window()->IsFootpathSelected());
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 1);
    Gui()->RefreshAllLayouts(true);
    GUIObject* entry = Widget("PathQueueSelectorBasaltButtonSelector1");
    ASSERT_NE(entry, nullptr);
    // Dragged onto the second type and released there: that type is chosen.
    const MthVector2 from = Centre(queue), to = Centre(entry);
    for (int i = 1; i <= 4; ++i)
        Move(slot, {from.x + (to.x - from.x) * float(i) / 4.0f, from.y + (to.y - from.y) * float(i) / 4.0f});
    Up(slot);
    Frames(3);
    EXPECT_EQ(Record().m_SelectedIndex, 1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 0);
    EXPECT_FALSE(Window()->IsFootpathSelected());
}

// The tap test of the tool is per move step (the HUD's threshold, the UI scale); a widget is
// released outside only beyond the GUI manager's distance from the press (16 x UI scale).
TEST_F(FootpathPointer, TheWidgetsKeepTheGuiManagersDragThreshold) {
    const float scale = Engine()->GetUIScale();
    ASSERT_GT(scale, 0.0f);
    EXPECT_TRUE(Hud()->IsBeyondDragThreshold({0.0f, 0.0f}, {scale * 1.01f, 0.0f}));
    EXPECT_FALSE(Hud()->IsBeyondDragThreshold({0.0f, 0.0f}, {scale, 0.0f}));
    EXPECT_TRUE(Gui()->IsWithinDragThreshold({0.0f, 0.0f}, {16.0f * scale, 0.0f}));
    EXPECT_FALSE(Gui()->IsWithinDragThreshold({0.0f, 0.0f}, {16.0f * scale + 0.5f, 0.0f}));

    // On the run tab with a start proposed, a press on the upper-left direction that moves
    // less than the GUI manager's distance still sends it; one that moves farther does not.
    Window()->SwitchTab(PATH_TAB_RUN);
    Hover(FREE_X, FREE_Y);
    ASSERT_TRUE(Tool()->IsStartReady());
    const int before = footpath_tool_direction();
    int target = -1;
    for (int code = PATH_BOX_DIRECTION_FIRST; code <= PATH_BOX_DIRECTION_LAST; ++code)
        if (Tool()->GetButtonState(code) == FOOTPATH_BUTTON_AVAILABLE)
            target = code;
    ASSERT_GE(target, 0);
    GUIObject* button = Window()->GetDirectionButton(target);
    ASSERT_NE(button, nullptr);
    Gui()->RefreshAllLayouts(true);
    const MthVector2 c = Centre(button);
    int slot = Down(c);
    for (int i = 1; i <= 3; ++i)
        Move(slot, {c.x + 6.0f * scale * float(i) / 3.0f, c.y});
    Up(slot);
    const int turned = footpath_tool_direction();
    EXPECT_NE(turned, before);

    // A press that goes beyond the GUI manager's distance and comes back releases nothing.
    int back = -1;
    for (int code = PATH_BOX_DIRECTION_FIRST; code <= PATH_BOX_DIRECTION_LAST; ++code)
        if (Tool()->GetButtonState(code) == FOOTPATH_BUTTON_AVAILABLE)
            back = code;
    ASSERT_GE(back, 0);
    button = Window()->GetDirectionButton(back);
    Gui()->RefreshAllLayouts(true);
    const MthVector2 d = Centre(button);
    slot = Down(d);
    for (int i = 1; i <= 4; ++i)
        Move(slot, {d.x, d.y - 5.0f * scale * float(i)});
    for (int i = 3; i >= 0; --i)
        Move(slot, {d.x, d.y - 5.0f * scale * float(i)});
    Up(slot);
    EXPECT_EQ(footpath_tool_direction(), turned);
}

TEST_F(FootpathPointer, NoGhostStaysOnceTheToolCloses) {
    struct Case {
        const char* m_Name;
        void (*m_Close)();
    };
    const Case cases[] = {
        {"the tool closed", [] { g_HudGame->ClosePathTool(); }},
        {"another tool opened", [] { g_HudGame->OpenTerraformTool(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        if (g_HudPath == nullptr)
            OpenTool();
        Hover(FREE_X, FREE_Y);
        ASSERT_NE(GhostAt(FREE_X, FREE_Y), nullptr);
        c.m_Close();
        Frames(2);
        EXPECT_EQ(GhostAt(FREE_X, FREE_Y), nullptr);
        // The pointer moving on over the park puts none back.
        Hover(FREE_X + 1, FREE_Y);
        Hover(FREE_X, FREE_Y);
        EXPECT_EQ(GhostAt(FREE_X, FREE_Y), nullptr);
        EXPECT_EQ(GhostAt(FREE_X + 1, FREE_Y), nullptr);
        g_HudGame->CloseTerraformTool();
        Frames(2);
    }
}

// Every way the tool ends, from the piece tab's hover and from a run's next piece: no ghost path
// is left anywhere on the park. The pause menu is no way out: the tool stays open under it.
TEST_F(FootpathPointer, NoGhostStaysWhicheverWayTheToolEnds) {
    auto ghosts = [] {
        int n = 0;
        for (int ty = 0; ty < MAP_TILE_COLUMNS; ++ty)
            for (int tx = 0; tx < MAP_TILE_COLUMNS; ++tx)
                for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e != nullptr; e = map_next_element(e))
                    n += tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && tile_element_is_ghost(e);
        return n;
    };
    enum How { CLOSE_BUTTON, CANCEL_KEY, SCENERY_TOOL, RIDE_TOOL, TERRAFORM_TOOL, ALL_TOOLS };
    struct Case {
        const char* m_Name;
        bool m_Run;
        How m_How;
    };
    const Case cases[] = {{"the close button", false, CLOSE_BUTTON},
                          {"the cancel key", false, CANCEL_KEY},
                          {"the scenery tool", false, SCENERY_TOOL},
                          {"the ride tool", false, RIDE_TOOL},
                          {"a run, the close button", true, CLOSE_BUTTON},
                          {"a run, the cancel key", true, CANCEL_KEY},
                          {"the terraform tool", false, TERRAFORM_TOOL},
                          {"a run, the terraform tool", true, TERRAFORM_TOOL},
                          {"every tool closed (a save or the menu)", false, ALL_TOOLS},
                          {"a run, every tool closed", true, ALL_TOOLS}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        if (g_HudPath == nullptr)
            OpenTool();
        if (c.m_Run) {
            Window()->SwitchTab(PATH_TAB_RUN);
            Frames(1);
            Hover(FREE_X, FREE_Y);
            Up(Press());
            Frames(2);
        } else {
            Hover(FREE_X, FREE_Y);
        }
        ASSERT_EQ(ghosts(), 1);
        switch (c.m_How) {
        case CLOSE_BUTTON: {
            const MthVector2 at = Centre(Widget("DragLayoutClose"));
            MoveMouse(at.x, at.y);
            Frames(1);
            Up(Press());
            break;
        }
        case CANCEL_KEY: Key(8); break;
        case SCENERY_TOOL: g_HudGame->OpenSceneryTool(); break;
        case RIDE_TOOL: g_HudGame->OpenRideTool(true); break;
        case TERRAFORM_TOOL: g_HudGame->OpenTerraformTool(); break;
        case ALL_TOOLS: g_HudGame->CloseConstructionTools(); break;
        }
        Frames(3);
        EXPECT_EQ(g_HudPath, nullptr);
        Hover(FREE_X + 1, FREE_Y);
        Hover(FREE_X, FREE_Y);
        EXPECT_EQ(ghosts(), 0);
        g_HudGame->CloseSceneryTool();
        g_HudGame->CloseRideTool();
        g_HudGame->CloseTerraformTool();
        Frames(30);
    }
}

namespace {

// The build bar itself, not a stand-in: its buttons are pressed as a player presses them.
class FootpathPointerBuildBar : public FootpathPointer {
public:
    FootpathPointerBuildBar() { UseRegisteredScreen(LAYOUT_MAIN02); }
    static int GhostsOnMap() {
        int n = 0;
        for (int ty = 0; ty < MAP_TILE_COLUMNS; ++ty)
            for (int tx = 0; tx < MAP_TILE_COLUMNS; ++tx)
                for (TileElement* e = map_get_first_element_at(tx * 32, ty * 32); e != nullptr; e = map_next_element(e))
                    n += tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && tile_element_is_ghost(e);
        return n;
    }
};

}  // namespace

// The player's way from the hover preview to another tool: the pointer leaves the park for the
// build bar's scenery or ride button and clicks it, at once or after a frame there. The footpath
// tool ends and no ghost path of its hover stays anywhere on the park.
TEST_F(FootpathPointerBuildBar, ABuildBarButtonClickedAfterAHoverLeavesNoGhostPath) {
    if (FindLayout(LAYOUT_MAIN02) == nullptr) {
        ASSERT_NE(Layouts()->OpenLayout(LAYOUT_MAIN02, false), nullptr);
    }
    Frames(2);
    struct Case {
        const char* m_Button;
        bool m_Pause;  // a frame with the pointer over the button before the click
    };
    for (const Case& c : {Case{"Main02Scenery", false}, Case{"Main02Scenery", true}, Case{"Main02Rides", false}}) {
        SCOPED_TRACE(std::string(c.m_Button) + (c.m_Pause ? " after a frame" : " at once"));
        if (g_HudPath == nullptr) {
            g_HudGame->CloseConstructionTools();
            Frames(30);
            ASSERT_TRUE(Click("Main02Path"));
            Frames(30);
        }
        ASSERT_NE(g_HudPath, nullptr);
        Hover(FREE_X, FREE_Y);
        ASSERT_EQ(GhostsOnMap(), 1);
        if (c.m_Pause) {
            const MthVector2 at = Centre(Widget(c.m_Button));
            MoveMouse(at.x, at.y);
            Frames(1);
        }
        ASSERT_TRUE(Click(c.m_Button));
        Frames(3);
        EXPECT_EQ(g_HudPath, nullptr);
        EXPECT_EQ(GhostsOnMap(), 0);
        Frames(30);
        EXPECT_EQ(GhostsOnMap(), 0);
    }
}
// With a mouse (down, a frame, up) a click on a kind button leaves its type list open for a
// second click that picks (the release closed the list its press had opened), and a click
// outside dismisses it.
TEST_F(FootpathPointer, AClickOnAKindButtonLeavesItsTypeListOpenForASecondClick) {
    GUIObject* queue = Window()->GetKindButton(false);
    ASSERT_NE(queue, nullptr);
    Gui()->RefreshAllLayouts(true);
    MousePressRelease(Centre(queue), Centre(queue));
    Wait(0.2f);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 1) << "the click leaves the list open";
    EXPECT_FALSE(Window()->IsFootpathSelected());
    Gui()->RefreshAllLayouts(true);
    ASSERT_TRUE(MouseClick("PathQueueSelectorBasaltButtonSelector1"));
    Wait(0.2f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 0);
    EXPECT_EQ(Record().m_SelectedIndex, 1);

    GUIObject* path = Window()->GetKindButton(true);
    ASSERT_NE(path, nullptr);
    Gui()->RefreshAllLayouts(true);
    MousePressRelease(Centre(path), Centre(path));
    Wait(0.2f);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 1);
    EXPECT_TRUE(Window()->IsFootpathSelected());
    const MthVector2 away{float(SCREEN_WIDTH) - 60.0f, float(SCREEN_HEIGHT) / 2.0f};
    MousePressRelease(away, away);
    Wait(0.2f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 0) << "dismissed";
    EXPECT_EQ(Record().m_SelectedIndex, 1);
}
