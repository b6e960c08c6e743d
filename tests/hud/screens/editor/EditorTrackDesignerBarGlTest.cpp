// The track designer's bar: the ride tool its first update opens, the view-options button's tap
// and long press, the build buttons raising their stacked screens or opening their tools under
// the seven-window rule, and the keys (rotation, map, tools, the game speed round).
#include <gtest/gtest.h>

#include "game/map/ride_selector.h"
#include "game/rides/ride_table.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUITypes.h"
#include "hud/Hud3DView.h"
#include "hud/HudFloatingInfo.h"
#include "hud/screens/construction/HudRide.h"
#include "hud/screens/construction/LoPathConstruction.h"
#include "hud/screens/construction/LoRideConstruction.h"
#include "hud/screens/editor/LoEditorTrackDesigner.h"
#include "tests/hud/screens/editor/EditorBarHarness.h"

namespace {

// Fixture for the designer's tests. Each test calls EnterDesigner first, since Designer is null
// until the bar is open and ViewButton goes through it unchecked. The ride tool and its selector
// are already open by then, so tests that need a clear start close them themselves.
class EditorTrackDesignerBar : public EditorBarHarness {
protected:
    // Serves both as the hold that opens the menu and as the wait after a drag that must not open
    // it, so the two tests differ only in the movement.
    static constexpr float HELD = 0.35f;

    // The designer entered (the controller opens the bar), its first update done.
    void EnterDesigner() {
        // A fatal failure inside a called function returns only from that function, hence the
        // check after this call and the same check after EnterDesigner in each test.
        EnterTrackDesigner();
        ASSERT_FALSE(HasFatalFailure());
        TouchMode();
        Settle();
        ASSERT_NE(Designer(), nullptr);
    }
    LoEditorTrackDesigner* Designer() const {
        // A null bar stays null through the cast, so callers can test the result. The cast itself
        // is unchecked and relies on the layout type.
        return static_cast<LoEditorTrackDesigner*>(Bar(LAYOUT_EDITOR_TRACK_DESIGNER));
    }
    GUIObject* ViewButton() const { return Designer()->GetMapButton(); }
    // Null while no map is open, which the tests use to tell that a press did not open one.
    HudLayout* Map() const { return FindLayout(LAYOUT_MAP); }
};

TEST_F(EditorTrackDesignerBar, TheFirstUpdateOpensTheRideToolWithItsSelector) {
    EnterDesigner();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Designer()->IsFirstUpdatePending());
    ASSERT_NE(Editor()->GetRideTool(), nullptr);
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_RIDE);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_RIDE_SELECTOR), 1);
    // Once only.
    Layouts()->CloseLayoutsOfType(LAYOUT_RIDE_SELECTOR);
    // Gives later updates time to run: were the opening repeated on any of them, the count below
    // would be 1 again.
    Wait(0.5f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_RIDE_SELECTOR), 0);
}

TEST_F(EditorTrackDesignerBar, TheBuildPlateCarriesSceneryPathAndRidesAndTheViewButtonHasNoName) {
    EnterDesigner();
    ASSERT_FALSE(HasFatalFailure());
    // Lies left of any centre on the screen, so the first button passes and each later one must
    // stand strictly to the right of the one before.
    float last = -1.0f;
    for (int tool = 0; tool < LoEditorToolBar::TOOL_COUNT; ++tool) {
        // Any index from 2 up maps to the rides button, so a fourth tool would fail the position
        // check, its centre not being greater than the last.
        const char* id = tool == 0 ? "Main02Scenery" : tool == 1 ? "Main02Path" : "Main02Rides";
        GUIObject* button = Widget(id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button, Designer()->GetToolButton(tool));
        EXPECT_GT(Centre(button).x, last) << id;
        last = Centre(button).x;
    }
    EXPECT_EQ(Widget("Main02Terraform"), nullptr);
    EXPECT_EQ(Widget("Main01Map"), nullptr);
    ASSERT_NE(ViewButton(), nullptr);
    EXPECT_TRUE(Designer()->HitTest(Centre(ViewButton())));
    EXPECT_FALSE(Designer()->GetToolPlate()->IsEnabled());
}

TEST_F(EditorTrackDesignerBar, ALongPressOpensTheMenuNotTheMapAndATapShowsTheMap) {
    EnterDesigner();
    ASSERT_FALSE(HasFatalFailure());
    // With a map already open, the null check after the hold would say nothing about the hold.
    ASSERT_EQ(Map(), nullptr);
    HoldWidget(ViewButton(), HELD);
    ASSERT_NE(ViewOptions(), nullptr);
    EXPECT_EQ(Map(), nullptr);
    EXPECT_FALSE(Designer()->IsHolding());
    // The menu must be gone before the tap, or the null check after it would find the menu left by
    // the hold.
    CloseMenus();

    TapWidget(ViewButton());
    EXPECT_EQ(ViewOptions(), nullptr);
    // The pointer is kept so that the second tap can be shown to leave the very same layout, while
    // the count rules out another one beside it.
    HudLayout* map = Map();
    ASSERT_NE(map, nullptr);
    // A second tap raises the one open.
    TapWidget(ViewButton());
    EXPECT_EQ(Map(), map);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), 1);
}

TEST_F(EditorTrackDesignerBar, ADragCancelsTheLongPress) {
    EnterDesigner();
    ASSERT_FALSE(HasFatalFailure());
    MthVector2 at = Centre(ViewButton());
    // The touch is driven by hand here because it has to move while it is still down. The slot
    // names this finger in the later move and remove calls.
    const int slot = Engine()->TouchAddPosition(&at, -1);
    ASSERT_GE(slot, 0);
    Frames(2);
    // Proves that the hold had begun, so that its absence further down is due to the drag and not
    // to a press the bar never saw.
    ASSERT_TRUE(Designer()->IsHolding());
    at.x -= 40.0f;
    Engine()->TouchMovePosition(slot, &at);
    // The finger stays down for the full hold time after moving, so an uncancelled hold would have
    // opened the menu by now.
    Wait(HELD);
    EXPECT_FALSE(Designer()->IsHolding());
    EXPECT_EQ(ViewOptions(), nullptr);
    // Lifted only after the checks, so the release plays no part in their result.
    Engine()->TouchRemovePosition(slot);
    Frames(1);
}

TEST_F(EditorTrackDesignerBar, ABuildButtonWithItsWindowStackedBringsItBack) {
    EnterDesigner();
    ASSERT_FALSE(HasFatalFailure());
    // Kept only for comparison: the same pointer after each tap shows that the ride tool was
    // neither closed nor replaced.
    HudRide* ride = Editor()->GetRideTool();
    const struct {
        const char* m_Id;
        int m_Type;
    } cases[] = {{"Main02Scenery", LAYOUT_SCENERY_SELECTOR},
                 {"Main02Path", LAYOUT_PATH_CONSTRUCTION},
                 {"Main02Rides", LAYOUT_RIDE_CONSTRUCTION}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Id);
        // The ride tool's own selector out of the way: the stand-in is the open ride screen.
        Layouts()->CloseLayoutsOfType(LAYOUT_RIDE_SELECTOR);
        Frames(2);
        HudLayout* window = OpenStackedWindow(c.m_Type);
        ASSERT_NE(window, nullptr);
        // Read just before the tap, as the check is that the mode does not change, whatever it is
        // at that point.
        const int mode = Mode();
        ASSERT_TRUE(Tap(c.m_Id));
        EXPECT_EQ(FindLayout(c.m_Type), window);
        EXPECT_EQ(CountLayoutsOfType(c.m_Type), 1);
        // The same window sliding back, together with the count of one, tells a raised window from
        // one that was closed and opened anew.
        EXPECT_EQ(window->GetAnimState(), HUD_ANIM_SLIDING_BACK);
        // The tool was not opened again.
        EXPECT_EQ(Mode(), mode);
        EXPECT_EQ(Editor()->GetRideTool(), ride);
        // The window is removed so that the next button starts without it in the stack.
        Layouts()->CloseLayoutsOfType(c.m_Type);
        Frames(2);
    }
}

TEST_F(EditorTrackDesignerBar, WithSevenPinnedWindowsTheBuildButtonsOpenNothing) {
    EnterDesigner();
    ASSERT_FALSE(HasFatalFailure());
    // The designer starts with its ride tool open and the mode at ride, so both must be cleared
    // before a mode of none can show that the taps opened nothing.
    Editor()->CloseAllTools();
    Editor()->CloseRideTool();
    Frames(2);
    ASSERT_EQ(Mode(), HUD_CONSTRUCTION_NONE);
    FillWithPinnedWindows();
    ASSERT_FALSE(HasFatalFailure());
    for (const char* id : {"Main02Scenery", "Main02Path", "Main02Rides"}) {
        ASSERT_TRUE(Tap(id));
        EXPECT_EQ(Mode(), HUD_CONSTRUCTION_NONE) << id;
    }
    // The mode alone could stay at none with a tool object left behind, so the tools themselves
    // are checked too.
    EXPECT_EQ(Editor()->GetSceneryTool(), nullptr);
    EXPECT_EQ(Editor()->GetPathTool(), nullptr);
    EXPECT_EQ(Editor()->GetRideTool(), nullptr);
    // One window that can close makes room: the oldest goes and the tool opens.
    Layouts()->CloseLayoutsOfType(PINNED);
    Frames(2);
    // The limit is reached again, this time with windows that may be closed, so the only
    // difference from the taps above is the pinning.
    OpenWindows(HudLayoutManager::MAX_INFO_WINDOWS, false);
    ASSERT_TRUE(Tap("Main02Path"));
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_PATH);
    EXPECT_NE(Editor()->GetPathTool(), nullptr);
}

TEST_F(EditorTrackDesignerBar, TheSpeedKeysStepRoundAndTheOtherKeysActAsTheirButtons) {
    EnterDesigner();
    ASSERT_FALSE(HasFatalFailure());
    // The first number is the action that Key takes, the second the key bound to it. Every binding
    // in this test uses the action plus 200, which keeps the keys distinct.
    m_Session->SetKeyBinding(35, 235);
    m_Session->SetKeyBinding(36, 236);
    // Action 35 steps up and 36 steps down through the speeds 0 to 3, and both wrap: 3 goes up to
    // 0, and 0 goes down to 3.
    const struct {
        int m_From;
        int m_Action;
        int m_To;
    } steps[] = {{0, 35, 1}, {2, 35, 3}, {3, 35, 0}, {3, 36, 2}, {1, 36, 0}, {0, 36, 3}};
    for (const auto& s : steps) {
        // Each row sets its own starting speed, so a failed row does not upset the next.
        m_Session->SetGameSpeed(unsigned(s.m_From));
        Key(s.m_Action);
        EXPECT_EQ(m_Session->GetGameSpeed(), s.m_To) << s.m_From << " key " << s.m_Action;
    }

    const int start = m_Session->GetViewRotation(0);
    m_Session->SetKeyBinding(12, 212);
    Key(12);
    // One step back, written as plus 3 to keep the value from going negative: from 0 it gives 3.
    EXPECT_EQ(m_Session->GetViewRotation(0), (start + 3) % 4);
    m_Session->SetKeyBinding(31, 231);
    Key(31);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), 1);
    m_Session->SetKeyBinding(6, 206);
    // The order of the three tool keys matters. The mode is ride on entry, so the ride key comes
    // last; pressed first, its check would pass even if the key did nothing.
    Key(6);
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_PATH);
    m_Session->SetKeyBinding(5, 205);
    Key(5);
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_SCENERY);
    m_Session->SetKeyBinding(7, 207);
    Key(7);
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_RIDE);
}

TEST_F(EditorTrackDesignerBar, TheRotationsTurnTheViewBothWays) {
    EnterDesigner();
    ASSERT_FALSE(HasFatalFailure());
    const int start = m_Session->GetViewRotation(0);
    ASSERT_TRUE(Tap("Main01RotateRight"));
    EXPECT_EQ(m_Session->GetViewRotation(0), (start + 1) % 4);
    ASSERT_TRUE(Tap("Main01RotateLeft"));
    ASSERT_TRUE(Tap("Main01RotateLeft"));
    // One step right and two left end one step before the start: from 2 the view goes to 3, then
    // 2, then 1. A single left turn would only have come back to the start.
    EXPECT_EQ(m_Session->GetViewRotation(0), (start + 3) % 4);
}

// The author goes back to the object stage, picks a ride there and comes back: the ride tool
// offers that ride, and its first piece is placed and built on the designer's own land.
TEST_F(EditorTrackDesignerBar, TheRideChosenInTheObjectStageIsOfferedAndItsFirstPieceBuilds) {
    EnterDesigner();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(LoadSprites());
    Editor()->PreviousStage();
    Frames(2);
    ASSERT_EQ(Editor()->GetStage(), HudEditor::STAGE_OBJECT_SELECTION);
    ASSERT_TRUE(Open(LAYOUT_EDITOR_OBJECT));
    for (const char* id : {OTHER_RIDE, WATER}) {
        // An object that is already chosen is left as it is.
        if (!Selected(id)) {
            ASSERT_TRUE(Select(id)) << id;
        }
    }
    Editor()->NextStage();
    Settle();
    // The refusal text is printed on failure, so a stage change that was turned down tells its
    // reason.
    ASSERT_EQ(Editor()->GetStage(), HudEditor::STAGE_TRACK_DESIGNER) << Record().m_RefusalText;
    // Coming back to the stage must open the ride tool and its selector again, as the first entry
    // did.
    ASSERT_NE(Editor()->GetRideTool(), nullptr);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_RIDE_SELECTOR), 1);

    // The chosen ride is offered.
    int slot = -1;
    // Finds the slot the chosen object was loaded into. The selector's entries and the ride's
    // m_Object are both compared with it below.
    ASSERT_TRUE(plugin_find_loaded(plugin_list_entry(Object(OTHER_RIDE))->m_Header, nullptr, &slot));
    const RideSelectorTabs* tabs = m_Session->GetRideSelectorGroups();
    bool offered = false;
    for (const RideSelectorTab& tab : tabs->m_Tabs)
        for (int i = 0; i < tab.m_EntryCount; ++i)
            offered = offered || tab.m_Entries[i].m_VehicleSlot == slot;
    ASSERT_TRUE(offered);

    // Built: the construction window, the first piece's ghost on a tapped tile of the land, then
    // the piece itself.
    ASSERT_TRUE(Tap("RideSelectorBuild"));
    Settle();
    auto* construction = static_cast<LoRideConstruction*>(FindLayout(LAYOUT_RIDE_CONSTRUCTION));
    ASSERT_NE(construction, nullptr);
    HudRide* ride = Editor()->GetRideTool();
    ASSERT_NE(ride, nullptr);
    const int rideIndex = ride->GetRide();
    ASSERT_GE(rideIndex, 0);
    // Ties the new ride to the object picked in the earlier stage, not just to any ride on offer.
    EXPECT_EQ(ride_get_used(rideIndex)->m_Object, slot);
    TapAt(CentreOn(100, 100));
    ASSERT_TRUE(ride->IsPlaced());
    TapWidget(construction->GetWidget(RIDECONS_PLACE));
    int pieces = 0;
    // Tile 100 starts at 100 * 32 = 3200 in map units. The walk goes over every element stacked on
    // that tile and counts only track of this ride. Ghosts are left out because the tap put one on
    // the same tile, and it must not pass for the built piece.
    for (TileElement* e = map_get_first_element_at(100 * 32, 100 * 32); e != nullptr; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_ride(e) == rideIndex &&
            !tile_element_is_ghost(e))
            ++pieces;
    EXPECT_EQ(pieces, 1);

    // Its close ends the editor's ride tool (the ride's window opens, its view on no train).
    Logs().Clear();
    EXPECT_TRUE(construction->OnBack());
    Settle();
    // The log was cleared just before closing, so only messages from the close count here.
    EXPECT_EQ(Logs().Count("Attempted to getobjaddr for index 0xffff - LOCKING!"), 0);
    EXPECT_EQ(Editor()->GetRideTool(), nullptr);
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_NONE);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_RIDE_CONSTRUCTION), 0);
}

// The tools' windows end the editor's tool as they end the park's: there is no park HUD here.
TEST_F(EditorTrackDesignerBar, TheDesignAndFootpathWindowsEndTheEditorsTool) {
    EnterDesigner();
    ASSERT_FALSE(HasFatalFailure());
    const int types[] = {LAYOUT_RIDE_DESIGN, LAYOUT_RIDE_DESIGN_PLACE, LAYOUT_PATH_CONSTRUCTION};
    for (const int type : types) {
        SCOPED_TRACE(type);
        if (type == LAYOUT_PATH_CONSTRUCTION) {
            Editor()->OpenPathTool();
        } else {
            // Opened afresh in each round that needs it, because closing the window in the round
            // before ended the tool. The two design windows are opened through it, while the path
            // tool brings its own window.
            Editor()->OpenRideTool(0);
            HudRide* ride = Editor()->GetRideTool();
            ASSERT_NE(ride, nullptr);
            if (type == LAYOUT_RIDE_DESIGN)
                ride->OpenRideDesignList(0, 0);
            else
                ride->OpenRideDesignPlace("Design");
        }
        Settle();
        HudLayout* window = FindLayout(type);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->OnBack());
        Settle();
        // Both tools are checked in every round, whichever one was opened.
        EXPECT_EQ(Editor()->GetRideTool(), nullptr);
        EXPECT_EQ(Editor()->GetPathTool(), nullptr);
        EXPECT_EQ(Mode(), HUD_CONSTRUCTION_NONE);
        EXPECT_EQ(CountLayoutsOfType(type), 0);
    }
}

// A cost the footpath window is told of floats up over the editor's park view too.
TEST_F(EditorTrackDesignerBar, TheFootpathWindowsCostFloatsOverTheEditorsView) {
    EnterDesigner();
    ASSERT_FALSE(HasFatalFailure());
    Editor()->OpenPathTool();
    Settle();
    auto* window = static_cast<LoPathConstruction*>(FindLayout(LAYOUT_PATH_CONSTRUCTION));
    ASSERT_NE(window, nullptr);
    ASSERT_NE(Editor()->GetViewInput(), nullptr);
    HudFloatingInfo* floating = Editor()->GetViewInput()->GetFloatingInfo();
    ASSERT_NE(floating, nullptr);
    // Other amounts may already be floating, so the check is for one more and not for a fixed
    // number.
    const int before = floating->CountActive();
    // A copy of the session's record: only the cost and its place are changed, and the other
    // fields keep the values the open window already works with.
    FootpathPanelRecord record = m_Session->GetPathToolRecord();
    record.m_ActionCost = 120;
    // The middle of tile 100: 100 * 32 + 16 = 3216.
    record.m_ActionX = 100 * 32 + 16;
    record.m_ActionY = 100 * 32 + 16;
    record.m_ActionZ = 112;
    window->ApplyState(record);
    EXPECT_EQ(floating->CountActive(), before + 1);
}

}  // namespace

// The tools' white icons stand out from their backings, as on the park's build bar (white
// backings left them unseen).
TEST_F(EditorTrackDesignerBar, TheToolsWhiteIconsStandOnDarkerBackings) {
    EnterDesigner();
    ASSERT_FALSE(HasFatalFailure());
    // The weights add up to 1, so white gives 1 and a grey gives its own level, 0.5 for half grey.
    // The fourth component is ignored.
    const auto luminance = [](const float c[4]) { return 0.2126f * c[0] + 0.7152f * c[1] + 0.0722f * c[2]; };
    for (int tool = 0; tool < LoEditorToolBar::TOOL_COUNT; ++tool) {
        GUIButtonIcon* button = GUIButtonIcon::FromObject(Designer()->GetToolButton(tool));
        ASSERT_NE(button, nullptr) << tool;
        // Each state has its own record and colours, so a button could pass in one and fail in the
        // other.
        for (int state : {GUI_BUTTON_STATE_NORMAL, GUI_BUTTON_STATE_DOWN}) {
            const GUIButtonIcon::StateRecord* record = button->GetRecord(state);
            ASSERT_NE(record, nullptr) << tool;
            EXPECT_FLOAT_EQ(luminance(record->m_Color), 1.0f) << button->GetId() << " state " << state;
            EXPECT_LE(luminance(record->m_BackColor), 0.75f) << button->GetId() << " state " << state;
        }
    }
}
