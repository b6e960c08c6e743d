// The scenery window's tool panel: the four modes stay exclusive whatever order the buttons
// are tapped in, Delete during a pending match only ends the match, which buttons reset the
// height adjustments, the colour buttons by the item's colour mask, the item line box, the
// cursor of each cursor kind and the pointer arrangement's cost words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIText.h"
#include "hud/HudText.h"
#include "hud/screens/construction/HudScenery.h"
#include "hud/screens/construction/LoScenerySelector.h"
#include "tests/hud/screens/construction/SceneryHarness.h"

namespace {

using Sel = LoScenerySelector;

// Drives the scenery tool's window with real taps and pointer moves and compares two sides of the
// same state: what the tool holds (modes, height, colours, cursor kind) and what the window draws.
// Tests open the tool, choose an item, set the tool's flags directly where a tap is not the point,
// and run a frame before looking at the widgets, because the window takes its look from the tool
// as frames pass. Window and Tool are looked up afresh through their accessors, so a test may
// close the tool and open it again.
class SceneryPanel : public SceneryHarness {
protected:
    // Wide enough for the pointer form of the window to open at the top beside the corner
    // controls (on a 1024-wide screen it stands under them, over the middle of the park).
    SceneryPanel() { m_Options.m_ScreenWidth = 1280; }
    // The input form is set before the tool opens, an order that the tests doing these steps by
    // hand keep too. It returns void because ASSERT_NE cannot be used in a function that returns a
    // value.
    void Open(bool pointer) {
        PlayPark();
        PointerMode(pointer);
        OpenTool();
        ASSERT_NE(Window(), nullptr);
    }
    static LoScenerySelector* Window() { return lo_scenery_selector(); }
    void CloseTool() {
        g_HudGame->CloseSceneryTool();
        Frames(2);
    }
    GUIButtonIcon* Button(int which) const { return Window()->GetPanelButton(which); }
    bool Shows(int which) const { return Drawn(Button(which)); }
    // The toggled look: the mode is on.
    bool Active(int which) const { return Button(which) != nullptr && !Button(which)->GetToggleState(); }
    // The check comes before the tap because a hidden button's place may belong to another one, as
    // with Repair and Rotate; a blind tap there would test the wrong button.
    void TapButton(int which) {
        ASSERT_TRUE(Shows(which)) << which;
        TapWidget(Button(which));
    }
    // Every mode button shown in one place each: Repair, Cluster, no Rotate (which shares
    // Repair's place).
    void AllModesShown() {
        // The flags are forced on the tool, so a test does not depend on whether the chosen item
        // can itself be repaired or placed in clusters.
        Tool()->SetCanRepair(true);
        Tool()->SetCanCluster(true);
        Tool()->SetCanRotate(false);
        Frames(1);
    }
    // Counts instead of answering yes or no, so that a broken exclusion shows: remove and paint on
    // together give 2, where a single mode gives 1 and none gives 0.
    int ModesOn() const {
        return int(Tool()->IsRemoveMode()) + int(Tool()->IsRepairMode()) + int(Tool()->IsPaintMode()) +
               int(Tool()->IsClusterMode());
    }
    // A height adjustment as a drag leaves it.
    void AdjustHeight() {
        // The offset is a whole number of 8-unit height steps. HeightAdjusted looks for this same
        // 16, so the two numbers must change together.
        Tool()->SetHeightSet(true);
        Tool()->SetHeightOffset(16);
    }
    // True while both halves of the adjustment survive. False may mean that just one was lost,
    // which is why the reset test also checks the flag and the offset separately.
    bool HeightAdjusted() const { return Tool()->IsHeightSet() && Tool()->GetHeightOffset() == 16; }
};

}  // namespace

// ---- modes ----------------------------------------------------------------------------------------

TEST_F(SceneryPanel, TheModesAreExclusiveAfterEveryActivation) {
    Open(false);
    struct Case {
        std::vector<int> m_Taps;
    };
    // The first two rows are each other's reverse, and the third comes back to the mode it began
    // with. The fourth also taps twice in a row: Repair on, Repair off, Cluster on, Delete on,
    // Delete off, so it ends with no mode on.
    const Case cases[] = {
        {{Sel::PANEL_DELETE, Sel::PANEL_REPAIR, Sel::PANEL_REPAINT, Sel::PANEL_CLUSTER}},
        {{Sel::PANEL_CLUSTER, Sel::PANEL_REPAINT, Sel::PANEL_REPAIR, Sel::PANEL_DELETE}},
        {{Sel::PANEL_REPAINT, Sel::PANEL_DELETE, Sel::PANEL_CLUSTER, Sel::PANEL_REPAIR, Sel::PANEL_REPAINT}},
        {{Sel::PANEL_REPAIR, Sel::PANEL_REPAIR, Sel::PANEL_CLUSTER, Sel::PANEL_DELETE, Sel::PANEL_DELETE}},
    };
    for (const Case& c : cases) {
        Choose(SCENERY_TEST_TREE);
        Frames(1);
        AllModesShown();
        // The expectation below starts from no mode, so one left on by the previous sequence would
        // make its results wrong.
        ASSERT_EQ(ModesOn(), 0);
        // Stands for no button tapped yet, so that the first tap is expected to turn its mode on.
        int last = -1;
        bool lastOn = false;
        for (int which : c.m_Taps) {
            // The expected state, worked out apart from the tool: the same button again flips its
            // mode, another button turns its own on. Repair, Repair, Cluster gives on, off, on.
            lastOn = which == last ? !lastOn : true;
            last = which;
            TapButton(which);
            AllModesShown();  // an activation may follow a frame that hides a button
            EXPECT_LE(ModesOn(), 1);
            // Runs parallel to the buttons array below; the loop pairs them by index, so both must
            // keep one order.
            const bool modes[] = {Tool()->IsRemoveMode(), Tool()->IsRepairMode(), Tool()->IsPaintMode(),
                                  Tool()->IsClusterMode()};
            const int buttons[] = {Sel::PANEL_DELETE, Sel::PANEL_REPAIR, Sel::PANEL_REPAINT, Sel::PANEL_CLUSTER};
            for (int m = 0; m < 4; ++m) {
                // After a tap that turns a mode off, lastOn is false and all four modes are
                // expected off, not just the tapped one.
                EXPECT_EQ(modes[m], buttons[m] == which && lastOn) << "tap " << which << " mode " << m;
                EXPECT_EQ(Active(buttons[m]), modes[m]) << "tap " << which << " button " << m;
            }
        }
        // Back to no mode for the next sequence.
        if (lastOn)
            TapButton(last);
        ASSERT_EQ(ModesOn(), 0);
    }
}

TEST_F(SceneryPanel, DeleteWhileAMatchIsPendingOnlyEndsTheMatch) {
    Open(false);
    Choose(SCENERY_TEST_TREE);
    Frames(1);
    Tool()->SetHeightSet(true);
    Tool()->SetMatchPending(true);
    Frames(1);
    // Match-height mode: the hint instead of the panel, Delete still there.
    EXPECT_TRUE(Drawn(Window()->GetHint()));
    // Repaint stands in for the whole panel here: hidden during the match, back once it has ended.
    EXPECT_FALSE(Shows(Sel::PANEL_REPAINT));
    TapButton(Sel::PANEL_DELETE);
    Frames(1);
    // The tap is used up by ending the match. Remove mode stays off, although the same tap with no
    // match pending would turn it on.
    EXPECT_FALSE(Tool()->IsMatchPending());
    EXPECT_FALSE(Tool()->IsRemoveMode());
    EXPECT_FALSE(Active(Sel::PANEL_DELETE));
    EXPECT_FALSE(Drawn(Window()->GetHint()));
    EXPECT_TRUE(Shows(Sel::PANEL_REPAINT));
}

TEST_F(SceneryPanel, ClusterKeepsTheHeightAdjustmentsDeleteRepairAndRePaintResetThem) {
    Open(false);
    struct Case {
        int m_Button;
        bool m_Resets;
    };
    for (const Case c : {Case{Sel::PANEL_CLUSTER, false}, Case{Sel::PANEL_DELETE, true}, Case{Sel::PANEL_REPAIR, true},
                         Case{Sel::PANEL_REPAINT, true}}) {
        Choose(SCENERY_TEST_TREE);
        Frames(1);
        AllModesShown();
        // Turned on, then off again.
        for (const bool on : {true, false}) {
            // Adjusted again before the second tap, because in the resetting cases the first has
            // already cleared it. This way turning a mode off is tested as a reset of its own.
            AdjustHeight();
            TapButton(c.m_Button);
            EXPECT_EQ(ModesOn(), on ? 1 : 0) << c.m_Button;
            EXPECT_EQ(HeightAdjusted(), !c.m_Resets) << c.m_Button << " on " << on;
            if (c.m_Resets) {
                EXPECT_FALSE(Tool()->IsHeightSet());
                EXPECT_EQ(Tool()->GetHeightOffset(), 0);
                EXPECT_FALSE(Active(Sel::PANEL_RAISE));
            }
            AllModesShown();
        }
    }
}

// ---- panel ----------------------------------------------------------------------------------------

TEST_F(SceneryPanel, ColourMaskFiveShowsColoursOneAndThreeAndPaintModeAllThree) {
    PlayPark();
    for (const bool pointer : {false, true}) {
        if (pointer)
            PointerMode(true);
        OpenTool();
        Choose(SCENERY_TEST_TREE);
        Frames(1);
        // Bit 0 is colour 1, bit 1 colour 2 and bit 2 colour 3, so 5 (binary 101) leaves out
        // colour 2.
        Tool()->SetColourMask(5);
        Frames(1);
        EXPECT_TRUE(Shows(Sel::PANEL_COLOUR1)) << pointer;
        EXPECT_FALSE(Shows(Sel::PANEL_COLOUR2)) << pointer;
        EXPECT_TRUE(Shows(Sel::PANEL_COLOUR3)) << pointer;
        if (pointer) {
            // Packed against the right end of the top row.
            MthVector2 a, b;
            Button(Sel::PANEL_COLOUR1)->GetPosition(&a);
            Button(Sel::PANEL_COLOUR3)->GetPosition(&b);
            // The two places are 20 apart, so the hidden colour 2 leaves no gap between its
            // neighbours.
            EXPECT_FLOAT_EQ(a.x, -32.0f);
            EXPECT_FLOAT_EQ(b.x, -12.0f);
        }
        Tool()->SetPaintMode(true);
        Frames(1);
        // The mask is still 5, so colour 2 can only appear because of paint mode. The loop needs
        // the three colour constants to be consecutive.
        for (int c = Sel::PANEL_COLOUR1; c <= Sel::PANEL_COLOUR3; ++c)
            EXPECT_TRUE(Shows(c)) << pointer << " " << c;
        Tool()->SetPaintMode(false);
        CloseTool();
    }
}

TEST_F(SceneryPanel, TheItemLineBoxWidensForEachHiddenButtonBesideIt) {
    Open(false);
    Choose(SCENERY_TEST_TREE);
    Frames(1);
    const float width = Window()->GetBaseLineBoxWidth();
    const float centre = Window()->GetBaseLineBoxCentre();
    struct Case {
        bool m_Cluster, m_Rotate, m_Repair;
        uint8_t m_Mask;
        float m_Wider, m_Moved;
    };
    // Each freed place adds 20 to the width and moves the centre 10 towards its side, right being
    // positive. Rotate and Repair share a place, so both must be off to free it. In the last row
    // the right side gives 40 and +20, the left 60 and -30, together 100 and -10.
    const Case cases[] = {
        {true, true, true, 7, 0.0f, 0.0f},
        {false, true, false, 7, 20.0f, 10.0f},     // Cluster only: Rotate still stands
        {false, false, false, 7, 40.0f, 20.0f},    // the right-hand buttons
        {true, true, false, 3, 20.0f, -10.0f},     // colour 3
        {true, true, false, 5, 0.0f, 0.0f},        // colour 2 hidden behind a shown colour 3
        {false, false, false, 0, 100.0f, -10.0f},  // everything: 20 + 20 right, 60 left
    };
    for (const Case& c : cases) {
        // All four inputs are written for each row and the results are measured from the base box,
        // so no row depends on the one before.
        Tool()->SetCanCluster(c.m_Cluster);
        Tool()->SetCanRotate(c.m_Rotate);
        Tool()->SetCanRepair(c.m_Repair);
        Tool()->SetColourMask(c.m_Mask);
        Frames(1);
        EXPECT_FLOAT_EQ(Window()->GetLineBoxWidth(), width + c.m_Wider) << int(c.m_Mask) << c.m_Cluster;
        EXPECT_FLOAT_EQ(Window()->GetLineBoxCentre(), centre + c.m_Moved) << int(c.m_Mask) << c.m_Cluster;
    }
}

TEST_F(SceneryPanel, TheCursorOfEachCursorKind) {
    Open(true);
    Choose(SCENERY_TEST_TREE);
    Frames(1);
    const MthVector2 park = TilePoint(FREE_X, FREE_Y);
    MoveMouse(park.x, park.y);
    struct Case {
        int m_Kind;
        int m_Cursor;
    };
    // Several kinds share cursor 22, among them 0 and the far value 255, while others have a
    // cursor of their own, such as 8 with 11 and 25 with 5.
    const Case cases[] = {{0, 22},  {7, 22},  {8, 11},  {9, 3},   {10, 8},  {11, 9},  {12, 26}, {13, 2},
                          {14, 12}, {15, 14}, {16, 15}, {17, 13}, {18, 22}, {19, 22}, {20, 18}, {21, 19},
                          {22, 22}, {23, 22}, {24, 22}, {25, 5},  {26, 22}, {255, 22}};
    for (const Case& c : cases) {
        EXPECT_EQ(Sel::CursorForKind(c.m_Kind, false), c.m_Cursor) << c.m_Kind;
        // Painting overrides the kind: with the second argument true, each listed kind gives 21.
        EXPECT_EQ(Sel::CursorForKind(c.m_Kind, true), 21) << c.m_Kind;
        Tool()->SetCursorKind(c.m_Kind);
        Frames(1);
        // The same mapping once more, this time carried from the tool to the HUD by a frame
        // instead of asked of the function directly.
        EXPECT_EQ(Hud()->GetCursor(), c.m_Cursor) << c.m_Kind;
    }
    // The last kind set was 255, which gives 22 by itself, so the 21 comes from paint mode.
    Tool()->SetPaintMode(true);
    Frames(1);
    EXPECT_EQ(Hud()->GetCursor(), 21);
}

TEST_F(SceneryPanel, WithoutMoneyThePointerArrangementNamesTheActionInsteadOfAPrice) {
    PlayPark();
    // Set before the tool opens; the second half likewise closes the tool before changing it back.
    Status().m_NoMoney = 1;
    PointerMode(true);
    OpenTool();
    Choose(SCENERY_TEST_TREE);
    Frames(1);
    const MthVector2 park = TilePoint(FREE_X, FREE_Y);
    MoveMouse(park.x, park.y);
    Frames(1);
    GUIText* cost = Window()->GetCostText(0);
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->GetText(), "Build");
    Tool()->SetRemoveMode(true);
    Frames(1);
    // Read through the pointer fetched earlier: the same text widget changes its word with the
    // mode.
    EXPECT_EQ(cost->GetText(), "Remove");
    Tool()->SetRemoveMode(false);
    // No removal or repair costs without money.
    EXPECT_EQ(Window()->GetCostText(1), nullptr);
    EXPECT_EQ(Window()->GetCostText(2), nullptr);

    // With money, the price.
    CloseTool();
    Status().m_NoMoney = 0;
    OpenTool();
    Choose(SCENERY_TEST_TREE);
    Frames(1);
    MoveMouse(park.x, park.y);
    Frames(1);
    // Fetched again because the earlier pointer belongs to the window that was closed.
    ASSERT_NE(Window()->GetCostText(0), nullptr);
    // Searching backwards from position 0 can match at the start alone, so this is a test for the
    // prefix; the amount after it is left open.
    EXPECT_EQ(Window()->GetCostText(0)->GetText().rfind("HUD_COST: ", 0), 0u) << Window()->GetCostText(0)->GetText();
}

TEST_F(SceneryPanel, AColourAnswerSetsTheColourTheSelectorWasOpenedFor) {
    Open(false);
    Choose(SCENERY_TEST_TREE);
    Frames(1);
    Tool()->SetColourMask(7);
    Frames(1);
    // Kept for both halves: neither an answer meant for colour 3 nor a dismissed selector may
    // change it.
    const int second = Tool()->GetColour2();
    TapButton(Sel::PANEL_COLOUR3);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_COLOUR_SELECTOR), 1);
    // Targets count from 0, so the third colour is 2.
    EXPECT_EQ(Window()->GetColourTarget(), 2);
    ASSERT_TRUE(Tap("ScenerySelectorColourSelector5"));
    Frames(1);
    EXPECT_EQ(Tool()->GetColour3(), 5);
    EXPECT_EQ(Tool()->GetColour2(), second);
    EXPECT_FALSE(Active(Sel::PANEL_COLOUR3));
    // An answer of no colour (a tap beside the palette) changes nothing.
    TapButton(Sel::PANEL_COLOUR2);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_COLOUR_SELECTOR), 1);
    TapAt(MthVector2{2.0f, 2.0f});
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_COLOUR_SELECTOR), 0);
    EXPECT_EQ(Tool()->GetColour2(), second);
    EXPECT_FALSE(Active(Sel::PANEL_COLOUR2));
}

TEST_F(SceneryPanel, BuildRemoveAndFixSayWhatATapDoes) {
    Open(false);
    Choose(SCENERY_TEST_BIN);
    Frames(1);
    // A missing button or label gives an empty text, so the comparison fails with a message
    // instead of reading through a null pointer.
    auto label = [](GUIButtonFrame* b) {
        return b != nullptr && b->GetLabel() != nullptr ? b->GetLabel()->GetText() : "";
    };
    GUIButtonFrame* build = Window()->GetPanelTextButton(Sel::PANEL_BUILD);
    GUIButtonFrame* remove = Window()->GetPanelTextButton(Sel::PANEL_REMOVE);
    GUIButtonFrame* fix = Window()->GetPanelTextButton(Sel::PANEL_FIX);
    ASSERT_NE(build, nullptr);
    ASSERT_NE(remove, nullptr);
    ASSERT_NE(fix, nullptr);
    struct Case {
        bool m_Ghost, m_Paint, m_Remove, m_Repair;
        GUIButtonFrame* m_Shown;
        const char* m_Label;
        bool m_Enabled;
    };
    // At most one mode is on in a row, and the only enabled button is Build with a valid ghost.
    // The other rows show a disabled button whose label tells the player what to do next.
    const Case cases[] = {
        {false, false, false, false, build, "(HUD_SCENERY_SELECT_POSITION)", false},
        {true, false, false, false, build, "HUD_SCENERY_BUILD:", true},
        {false, true, false, false, build, "HUD_SCENERY_TAP_SCENERY_TO_REPAINT", false},
        {false, false, true, false, remove, "(HUD_SCENERY_TAP_SCENERY)", false},
        {false, false, false, true, fix, "(HUD_SCENERY_SELECT_ITEM_TO_REPAIR)", false},
    };
    for (const Case& c : cases) {
        // Every flag is written in each row, so the mode of the row before is switched off again.
        Tool()->SetRemoveMode(c.m_Remove);
        Tool()->SetRepairMode(c.m_Repair);
        Tool()->SetPaintMode(c.m_Paint);
        Tool()->SetGhostValid(c.m_Ghost);
        Tool()->SetItemPlaced(true);
        Frames(1);
        for (GUIButtonFrame* b : {build, remove, fix})
            EXPECT_EQ(Drawn(b), b == c.m_Shown) << c.m_Label;
        EXPECT_EQ(label(c.m_Shown), c.m_Label);
        EXPECT_EQ(Enabled(c.m_Shown), c.m_Enabled) << c.m_Label;
    }
}

// With a pointer the remove line says click where a finger's says tap.
TEST_F(SceneryPanel, WithAPointerTheRemoveLineSaysClick) {
    Open(true);
    Choose(SCENERY_TEST_BIN);
    Tool()->SetRemoveMode(true);
    Frames(1);
    // Index 1 is the remove line. It exists here because the park uses money; without money it is
    // null.
    ASSERT_NE(Window()->GetCostText(1), nullptr);
    EXPECT_EQ(Window()->GetCostText(1)->GetText(), "HUD_SCENERY_TAP_SCENERY_DT");
}

TEST_F(SceneryPanel, TheTouchArrangementShowsTheCostOfTheGhostAsItStands) {
    Open(false);
    Choose(SCENERY_TEST_TREE);
    Frames(1);
    GUIText* cost = Window()->GetCostText(0);
    ASSERT_NE(cost, nullptr);
    // No ghost yet: no cost.
    EXPECT_FALSE(Drawn(cost));
    // If the window failed to take up the ghost's cost, this amount would stay and the comparison
    // below would fail.
    Window()->ShowItemCost(9990);  // something the ghost will not cost
    TapTile(FREE_X, FREE_Y);
    ASSERT_TRUE(Tool()->IsGhostValid());
    Frames(1);
    char money[HUD_MONEY_TEXT_BYTES];
    // The expected text goes through the money formatter with the tool's own cost, so the test
    // holds whatever the tree's price is.
    format_money_whole(money, sizeof money, Tool()->GetCost());
    EXPECT_TRUE(Drawn(cost));
    EXPECT_EQ(cost->GetText(), money);
    GUIButtonFrame* build = Window()->GetPanelTextButton(Sel::PANEL_BUILD);
    ASSERT_NE(build, nullptr);
    // The label carries no amount, since the price stands in the separate cost text.
    EXPECT_EQ(build->GetLabel()->GetText(), "HUD_SCENERY_BUILD:");
}
