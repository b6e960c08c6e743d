// The footpath construction window: its frame and pages, the kinds and their type lists, the
// tabs, and the box codes and type answers it accepts.
#include "hud/screens/construction/LoPathConstruction.h"

#include <string>

#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIText.h"
#include "hud/HudText.h"
#include "tests/hud/screens/construction/FootpathHarness.h"

namespace {

// Drives the footpath construction window with taps, tab presses and raw codes, then checks the
// result in the window's widgets, the tool's state and the log. Each test calls PlayPark and then
// OpenTool before it uses the readers below, because they go through the open window or the tool's
// record. A tap changes the window's kind, tab or type, and the tests read that change back, after
// a few frames where a list opens or closes.
struct FootpathWindow : FootpathHarness {
    std::string Title() const {
        // Window() is used unchecked, so the window must be open; a frame without a title reads as
        // an empty string.
        GUIText* t = Window()->GetFrame().m_Title;
        return t != nullptr ? t->GetText() : "";
    }
    static std::string Label(GUIObject* button) {
        GUIButtonFrame* frame = GUIButtonFrame::FromObject(button);
        return frame != nullptr && frame->GetLabel() != nullptr ? frame->GetLabel()->GetText() : "";
    }
    int SelectedType() const { return Record().m_SelectedIndex; }
};

TEST_F(FootpathWindow, OpensOnThePieceTabWithNothingPointed) {
    PlayPark();
    OpenTool();
    LoPathConstruction* w = Window();
    EXPECT_EQ(Title(), "HUD_PATH_FOOTPATH");
    EXPECT_EQ(w->GetCurrentTab(), PATH_TAB_PIECE);
    EXPECT_TRUE(w->IsFootpathSelected());
    EXPECT_EQ(footpath_tool_state(), FOOTPATH_TOOL_ADJUST);
    // The current tab is pressed in.
    EXPECT_FALSE(w->GetTabButton(0)->GetToggleState());
    // The toggle state reads inverted: false marks the current tab, true the one that can be
    // chosen.
    EXPECT_TRUE(w->GetTabButton(1)->GetToggleState());
    ASSERT_NE(Widget("PathConsTypePath"), nullptr);
    ASSERT_NE(Widget("PathConsTypeQueue"), nullptr);
    // Nothing pointed: Build asks for a position and cannot be pressed.
    GUIObject* build = Widget("PathConsContBuild");
    // The lookup by name and the window's own getter must give the same widget, since later tests
    // use either.
    ASSERT_EQ(build, w->GetBuildButton());
    EXPECT_TRUE(Drawn(build));
    EXPECT_FALSE(Enabled(build));
    EXPECT_EQ(Label(build), "(HUD_SCENERY_SELECT_POSITION)");
    EXPECT_FALSE(Drawn(w->GetChangeButton()));
    EXPECT_FALSE(Drawn(w->GetRemoveButton()));
}

TEST_F(FootpathWindow, ThePieceTabOffersBuildWithItsCostAtATappedSpot) {
    PlayPark();
    OpenTool();
    TapTile(FREE_X, FREE_Y);
    GUIObject* build = Window()->GetBuildButton();
    EXPECT_TRUE(Enabled(build));
    EXPECT_EQ(Label(build), "HUD_SCENERY_BUILD:");
    char cost[HUD_MONEY_TEXT_BYTES];
    // The expected text is formatted from FOOTPATH_BUILD_COST, not written out, so a new cost
    // needs no edit here.
    format_money_whole(cost, sizeof cost, FOOTPATH_BUILD_COST);
    EXPECT_EQ(std::string(Window()->GetCostText(0)->GetText()), cost);
    EXPECT_EQ(Tool()->GetBuildCost(), FOOTPATH_BUILD_COST);
}

TEST_F(FootpathWindow, KindsSwitchOnTheFirstTapAndListTheirTypesOnTheNext) {
    PlayPark();
    OpenTool();
    // The queue is not the current kind yet, so this tap only switches to it; the same tap below,
    // with the kind already current, opens the list.
    ASSERT_TRUE(Tap("PathConsTypeQueue"));
    EXPECT_FALSE(Window()->IsFootpathSelected());
    EXPECT_EQ(Title(), "HUD_PATH_QUEUE_LINE");
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 0);

    ASSERT_TRUE(Tap("PathConsTypeQueue"));
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 1);
    ASSERT_NE(Widget("PathQueueSelectorBasaltButtonSelector1"), nullptr);
    // The none entry changes nothing.
    ASSERT_TRUE(Tap("PathQueueSelectorBasaltButtonSelectorNone"));
    Frames(3);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 0);
    EXPECT_EQ(SelectedType(), 0);
    EXPECT_FALSE(Window()->IsFootpathSelected());

    // An entry selects its type; the kind stays.
    ASSERT_TRUE(Tap("PathConsTypeQueue"));
    Frames(1);
    // The number ending the entry's name is the type index: Selector1 gives m_SelectedIndex 1,
    // where the none entry left 0.
    ASSERT_TRUE(Tap("PathQueueSelectorBasaltButtonSelector1"));
    Frames(3);
    EXPECT_EQ(SelectedType(), 1);
    EXPECT_EQ(Tool()->GetTypes().m_Selected, 1);
    EXPECT_FALSE(Window()->IsFootpathSelected());

    // Back to footpaths: again a switch without the list.
    ASSERT_TRUE(Tap("PathConsTypePath"));
    EXPECT_TRUE(Window()->IsFootpathSelected());
    EXPECT_EQ(Title(), "HUD_PATH_FOOTPATH");
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 0);
}

TEST_F(FootpathWindow, TheScenarioEditorHasNoQueueKind) {
    PlayPark(true);
    OpenTool();
    EXPECT_NE(Widget("PathConsTypePath"), nullptr);
    EXPECT_EQ(Window()->GetKindButton(false), nullptr);
    EXPECT_EQ(Widget("PathConsTypeQueue"), nullptr);
}

TEST_F(FootpathWindow, TheCurrentTabsButtonSendsNothingAndTheOtherRebuildsThePage) {
    PlayPark();
    OpenTool();
    TapTile(FREE_X, FREE_Y);
    // Without a ghost at this point, finding one after the tab tap would prove nothing.
    ASSERT_TRUE(footpath_tool_has_ghost());
    // Kept to compare pointers: the same button after the tap means the page was not rebuilt. Once
    // the other tab is chosen, the button is fetched afresh.
    GUIObject* build = Window()->GetBuildButton();
    ASSERT_TRUE(Tap("PathConsTab0"));
    // Piece mode was not entered again: the marked spot and its ghost are still there.
    EXPECT_TRUE(footpath_tool_has_ghost());
    EXPECT_EQ(Window()->GetBuildButton(), build);
    EXPECT_EQ(Window()->GetCurrentTab(), PATH_TAB_PIECE);

    ASSERT_TRUE(Tap("PathConsTab1"));
    EXPECT_EQ(Window()->GetCurrentTab(), PATH_TAB_RUN);
    EXPECT_EQ(Window()->GetMode(), PATH_TAB_RUN);
    EXPECT_EQ(footpath_tool_state(), FOOTPATH_TOOL_CHOOSE_START);
    EXPECT_FALSE(footpath_tool_has_ghost());
    EXPECT_TRUE(Window()->GetTabButton(0)->GetToggleState());
    EXPECT_FALSE(Window()->GetTabButton(1)->GetToggleState());
    // The run page: no start yet, so no directions, slopes or preview.
    EXPECT_EQ(Label(Window()->GetBuildButton()), "(HUD_PATH_SELECT_START_POSITION)");
    EXPECT_FALSE(Enabled(Window()->GetBuildButton()));
    EXPECT_FALSE(Drawn(Window()->GetPreviewPanel()));
    for (int code = PATH_BOX_DIRECTION_FIRST; code <= PATH_BOX_DIRECTION_LAST; ++code)
        EXPECT_FALSE(Drawn(Window()->GetDirectionButton(code))) << code;
    EXPECT_FALSE(Drawn(Window()->GetSlopeButton(PATH_BOX_SLOPE_LEVEL)));
}

TEST_F(FootpathWindow, BoxCodesOutsideTheTableAndTypeAnswersPastTheListAreNotUsed) {
    PlayPark();
    OpenTool();
    // Drops earlier lines, so what is found below was logged by these calls.
    Logs().Clear();
    // One code below the table, the first past its end, and one far past it. The 17 expected in
    // the log is PATH_BOX_COUNT written out, so adding a box code changes that text too.
    for (int code : {-1, int(PATH_BOX_COUNT), 255})
        Window()->Send(code);
    EXPECT_TRUE(Logs().Contains("box code 17 not sent"));
    EXPECT_FALSE(Logs().Contains("unhandled button"));
    // The list holds two types: an answer for a third is ignored.
    GUIObject* fake = Widget("PathConsContBuild");
    ASSERT_NE(fake, nullptr);
    // Copied into a string, because the widget's id is about to be replaced and must be put back
    // afterwards.
    const std::string id = fake->GetId();
    // The reply takes the type from the sender's id, so a live widget is renamed to pose as an
    // entry. With two types the valid indexes are 0 and 1, and 5 is refused.
    fake->SetId("PathPathSelectorBasaltButtonSelector5");
    Window()->TypeReply(fake);
    fake->SetId(id.c_str());
    EXPECT_EQ(SelectedType(), 0);
    EXPECT_TRUE(Logs().Contains("type 5 of 2 ignored"));
}

}  // namespace

namespace {

// The close button and the cancel-construction key end the tool, and the window with it.
TEST_F(FootpathWindow, TheCloseButtonAndTheCancelKeyEndTheTool) {
    PlayPark();
    // Both ways run in one park, so the second pass also shows that the tool opens again after
    // being closed.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "close button" : "cancel key");
        OpenTool();
        if (way == 0)
            ASSERT_TRUE(Tap("DragLayoutClose"));
        else {
            // Binding 8 is given its key first, then Key is called with that binding's number, not
            // with the key code 27.
            m_Session->SetKeyBinding(8, 27);  // escape
            Key(8);
        }
        Frames(2);
        // The tool object, the game's tool state, the HUD's mode and the layout are checked
        // separately, as one could outlive the others.
        EXPECT_EQ(Tool(), nullptr);
        EXPECT_FALSE(footpath_tool_is_open());
        EXPECT_EQ(Hud()->GetConstructionMode(), HUD_CONSTRUCTION_NONE);
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_PATH_CONSTRUCTION), 0);
    }
}

}  // namespace
