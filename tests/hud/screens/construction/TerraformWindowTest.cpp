// The terraform window: tabs and the remembered tab, sizes and their limits, corners under a
// turning view, the height drag on the arrows, errors once per drag, and closing.
#include "engine/Gamepad.h"
#include "game/core/finance.h"
#include "gui/GUIBarView.h"
#include "gui/GUITypes.h"
#include "hud/Hud3DView.h"
#include "hud/screens/construction/LoPathConstruction.h"
#include "tests/hud/screens/construction/TerraformHarness.h"

// Covers what the terraform window does on any page: size limits, corners, height drags, repeated
// errors, the remembered tab and the ways to close it. The fixture below selects a tile, measures
// how far a drag must go and leaves just enough cash for a refusal in mid-drag. Most checks go
// through input or the window's own calls; this class instead passes ShowError a chosen text
// marked as coming from a drag, which lets a test vary the reason of a failure.
class LoTerraformAccess {
public:
    static void DragError(LoTerraform& w, const char* text) { w.ShowError(TOOL_ERROR_TERRAFORM_FAILED, 0, text, true); }
};

namespace {

// One pad button: held while its state bit is set.
struct PadInput : PhysicalInputInterface {
    // The bit has to match the 1u mask that the pad test binds, or the press would never be seen.
    void Hold(bool held) { m_StateBits = held ? 1u : 0u; }
};

class TerraformWindow : public TerraformHarness {
protected:
    // The engine gets a pointer to the pad, and the pad gets pointers to the inputs. As members
    // they outlive the test body and are still there during TearDown, which locals would not be.
    PadInput m_PadInputs[2];
    GamepadState m_Pad;
    void SelectArea(bool editor = false) {
        PlayTerraformPark(editor);
        OpenTerraform();
        TapTile(AREA_X, AREA_Y);
        ASSERT_TRUE(Window()->IsSelectionValid());
    }
    // A screen distance up whose half the view turns into `units` height units or a little more.
    float UpFor(int units) const {
        // Finds the smallest k that the view turns into enough height units. The drag counts half
        // the distance moved, hence 2k, and the extra 1 keeps rounding from falling short: k = 30
        // gives 61, whose half is 30.5.
        for (int k = 1; k < 4000; ++k)
            if (m_Session->DisplayToViewDistance(k) >= units)
                return float(2 * k) + 1.0f;
        ADD_FAILURE() << "no distance reaches " << units;
        return 0.0f;
    }
    // Leaves cash for one raise of the current selection but not two.
    void CashForOneRaise() {
        const int32_t cost = Window()->GetRaiseCost();
        // A free raise could not be refused for lack of cash, so the tests built on this would
        // prove nothing.
        ASSERT_GT(cost, 0);
        // Leaves one and a half times the price. At a cost of 40 that is 60: the first raise
        // leaves 20, too little for a second at that price.
        finance_payment(Cash() - cost - cost / 2);
    }
};

TEST_F(TerraformWindow, OpensOnTheLandTabWithSizeOneAndNoSelection) {
    PlayTerraformPark();
    OpenTerraform();
    LoTerraform* w = Window();
    EXPECT_EQ(w->GetTab(), TERRAFORM_TAB_LAND);
    EXPECT_EQ(w->GetToolSize(), 1);
    EXPECT_FALSE(w->IsSelectionValid());
    EXPECT_EQ(Hud()->GetConstructionMode(), HUD_CONSTRUCTION_TERRAFORM);
    EXPECT_TRUE(Drawn(w->GetHintButton()));
    EXPECT_FALSE(Drawn(w->GetRaiseButton()));
    EXPECT_FALSE(w->IsSmoothingAllowed());  // a park with money
}

TEST_F(TerraformWindow, LargerAndSmallerStopAtTheTabLimits) {
    SelectArea();
    LoTerraform* w = Window();
    // Called directly, since the button is disabled at the limit and could not show that the
    // method itself stops there.
    for (int i = 0; i < 8; ++i)
        w->Larger();
    Frames(1);
    EXPECT_EQ(w->GetToolSize(), LoTerraform::TOOL_SIZE_MAX);
    EXPECT_FALSE(Enabled(w->GetLargerButton()));
    for (int i = 0; i < 8; ++i)
        w->Smaller();
    Frames(1);
    EXPECT_EQ(w->GetToolSize(), 1);
    EXPECT_FALSE(w->IsSmoothing());  // not in a park with money
    EXPECT_FALSE(Enabled(w->GetSmallerButton()));
}

TEST_F(TerraformWindow, SmallerAtOneEntersSmoothingOnlyInTheEditorWithATileSelected) {
    PlayTerraformPark(true);
    OpenTerraform();
    LoTerraform* w = Window();
    ASSERT_TRUE(w->IsSmoothingAllowed());
    Gui()->RefreshAllLayouts(true);
    EXPECT_FALSE(Enabled(w->GetSmallerButton()));  // nothing selected
    Press(w->GetSmallerButton());
    EXPECT_FALSE(w->IsSmoothing());
    TapTile(AREA_X, AREA_Y);
    Gui()->RefreshAllLayouts(true);
    ASSERT_TRUE(Enabled(w->GetSmallerButton()));
    Press(w->GetSmallerButton());
    EXPECT_TRUE(w->IsSmoothing());
    EXPECT_EQ(w->GetToolSize(), 1);
    // Leaving smoothing uses up the press, so the size stays 1 and only a further press would
    // reach 2.
    Press(w->GetLargerButton());  // leaves smoothing first
    EXPECT_FALSE(w->IsSmoothing());
    EXPECT_EQ(w->GetToolSize(), 1);
}

TEST_F(TerraformWindow, AnEvenSizeCentresWithTheExtraRowOnTheHighSide) {
    SelectArea();
    LoTerraform* w = Window();
    for (int i = 0; i < 3; ++i)
        Press(w->GetLargerButton());
    ASSERT_EQ(w->GetToolSize(), 4);
    Press(w->GetRaiseButton());
    // Size 4 reaches one tile to the low side and two to the high side: around 50, tiles 49 to 52
    // rise while 48 and 53 stay. Only the row and the column through the middle are checked.
    for (int x = AREA_X - 2; x <= AREA_X + 3; ++x)
        EXPECT_EQ(SurfaceBase(x, AREA_Y), x >= AREA_X - 1 && x <= AREA_X + 2 ? LAND + 2 : LAND) << x;
    for (int y = AREA_Y - 2; y <= AREA_Y + 3; ++y)
        EXPECT_EQ(SurfaceBase(AREA_X, y), y >= AREA_Y - 1 && y <= AREA_Y + 2 ? LAND + 2 : LAND) << y;
}

TEST_F(TerraformWindow, InPointerModeLargerFromACornerGoesToTwo) {
    SelectArea();
    LoTerraform* w = Window();
    w->ToggleCorner();
    ASSERT_EQ(w->GetToolSize(), 0);
    PointerMode(true);
    // In pointer mode the tile under the mouse gets selected, so the mouse is parked away from the
    // land being worked on.
    MoveMouse(2.0f, float(m_Options.m_ScreenHeight) - 2.0f);  // the pointer rests off the work area
    Frames(1);
    Gui()->RefreshAllLayouts(true);
    // The release is handed to the window directly, which leaves the mouse where it rests.
    w->OnEvent(w->GetLargerButton(), GUI_EVENT_RELEASE);
    // From a corner, size 0, the pointer mode skips 1 and goes straight to 2.
    EXPECT_EQ(w->GetToolSize(), 2);
    EXPECT_FALSE(w->IsCornerMode());
}

TEST_F(TerraformWindow, TheChosenCornerButtonIsDisabledAndTheOthersEnabled) {
    SelectArea();
    LoTerraform* w = Window();
    for (int chosen = 0; chosen < LoTerraform::CORNERS; ++chosen) {
        Press(w->GetCornerButton(chosen));
        Frames(1);
        ASSERT_TRUE(w->IsCornerMode());
        EXPECT_EQ(w->GetCorner(), chosen);
        for (int c = 0; c < LoTerraform::CORNERS; ++c)
            EXPECT_EQ(Enabled(w->GetCornerButton(c)), c != chosen) << chosen << " " << c;
    }
}

TEST_F(TerraformWindow, ATurnOfTheViewMovesTheCornerWithIt) {
    SelectArea();
    LoTerraform* w = Window();
    // A known starting rotation makes the expected corners below hold.
    m_Session->SetViewRotation(0, 0);
    Frames(1);
    Press(w->GetCornerButton(2));
    ASSERT_EQ(w->GetCorner(), 2);
    // Each quarter turn adds one to the corner and wraps after 3, so corner 2 reads 3, 0, 1 and is
    // back at 2 after the full circle.
    const int expected[4] = {3, 0, 1, 2};  // rotations 1, 2, 3, then 3 -> 0
    for (int turn = 0; turn < 4; ++turn) {
        m_Session->RotateView(0, 1);
        Frames(1);
        EXPECT_EQ(w->GetCorner(), expected[turn]) << "turn " << turn;
    }
    EXPECT_EQ(m_Session->GetViewRotation(0), 0);
}

TEST_F(TerraformWindow, ADragOnTheArrowsRaisesOneStepPerEightUnits) {
    SelectArea();
    LoTerraform* w = Window();
    const MthVector2 handle = w->GetArrowPoint();
    ASSERT_TRUE(w->IsOnArrowHandle(handle));
    // Eight units make one step, so 24 units ask for three.
    const float up = UpFor(24);
    const int slot = Down(handle);
    ASSERT_TRUE(w->IsTouchDragActive());
    // The park view must not scroll while the same finger pulls the land up; the release gives
    // scrolling back.
    EXPECT_FALSE(g_Hud3DView->IsScrollEnabled());
    Move(slot, MthVector2{handle.x, handle.y + up});
    EXPECT_EQ(w->GetDragSteps(), 3);
    // Three steps of two base units each: 14 becomes 20.
    EXPECT_EQ(SurfaceBase(AREA_X, AREA_Y), LAND + 6);
    Up(slot);
    EXPECT_FALSE(w->IsTouchDragActive());
    EXPECT_TRUE(g_Hud3DView->IsScrollEnabled());
    EXPECT_TRUE(g_Hud3DView->IsZoomEnabled());
}

TEST_F(TerraformWindow, ATouchDragStopsAtAFailedStep) {
    SelectArea();
    LoTerraform* w = Window();
    CashForOneRaise();
    const MthVector2 handle = w->GetArrowPoint();
    const int slot = Down(handle);
    Move(slot, MthVector2{handle.x, handle.y + UpFor(24)});
    // The count includes the refused step: one paid, one refused, then the drag gives up.
    EXPECT_EQ(w->GetDragSteps(), 2);  // the second failed: no third
    EXPECT_EQ(SurfaceBase(AREA_X, AREA_Y), LAND + 2);
    EXPECT_EQ(w->GetWarningCount(), 1);
    Up(slot);
}

TEST_F(TerraformWindow, APointerDragCarriesOnToTheTargetShowingTheErrorOnce) {
    SelectArea();
    PointerMode(true);
    // With a pointer the drag starts on the selected tile itself instead of on the arrows, and
    // resting the mouse there is what selects it.
    const MthVector2 at = TilePoint(AREA_X, AREA_Y);
    MoveMouse(at.x, at.y);
    Frames(1);
    LoTerraform* w = Window();
    ASSERT_TRUE(w->IsSelectionValid());
    CashForOneRaise();
    const int slot = Down(at);
    ASSERT_TRUE(w->IsPointerDragActive());
    Move(slot, MthVector2{at.x, at.y + UpFor(24)});
    EXPECT_EQ(w->GetDragSteps(), 3);  // carried on after the failure, and stopped at the target
    EXPECT_EQ(SurfaceBase(AREA_X, AREA_Y), LAND + 2);
    EXPECT_EQ(w->GetWarningCount(), 1);  // the same error twice, shown once
    Up(slot);
}

TEST_F(TerraformWindow, ADifferentErrorDuringADragIsShownAgain) {
    SelectArea();
    LoTerraform* w = Window();
    // With no cash left, every raise below is refused.
    finance_payment(Cash());
    EXPECT_FALSE(w->Raise(true));
    EXPECT_FALSE(w->Raise(true));
    EXPECT_EQ(w->GetWarningCount(), 1);
    // The fixture's game has no text table: every refusal reads alike, so another reason
    // comes in as the game would word it.
    LoTerraformAccess::DragError(*w, "Too high");
    EXPECT_EQ(w->GetWarningCount(), 2);
    LoTerraformAccess::DragError(*w, "Too high");
    EXPECT_EQ(w->GetWarningCount(), 2);
    // Outside a drag every failure shows.
    EXPECT_FALSE(w->Raise(false));
    EXPECT_EQ(w->GetWarningCount(), 3);
}

TEST_F(TerraformWindow, ReopensOnTheTabItWasClosedOn) {
    PlayTerraformPark();
    OpenTerraform();
    ChooseTab(TERRAFORM_TAB_WATER);
    ASSERT_EQ(Window()->GetTab(), TERRAFORM_TAB_WATER);
    Press(Window()->GetFrame().m_Close);
    Frames(1);
    // The window is gone after the close, so the test asks for it anew through Window() instead of
    // keeping a pointer.
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Hud()->GetConstructionMode(), HUD_CONSTRUCTION_NONE);
    OpenTerraform();
    EXPECT_EQ(Window()->GetTab(), TERRAFORM_TAB_WATER);
    ChooseTab(TERRAFORM_TAB_CLEAR);
    // Closing through the tool must store the tab just as the close button does.
    g_HudGame->CloseTerraformTool();
    Frames(1);
    OpenTerraform();
    EXPECT_EQ(Window()->GetTab(), TERRAFORM_TAB_CLEAR);
}

TEST_F(TerraformWindow, ClosingOverARunningFootpathToolKeepsItsMode) {
    PlayTerraformPark();
    g_HudGame->OpenPathTool();
    Frames(2);
    ASSERT_NE(FindLayout(LAYOUT_PATH_CONSTRUCTION), nullptr);
    // Opened through the layout manager rather than through OpenTerraformTool, so the footpath
    // tool keeps running underneath.
    ASSERT_NE(g_HudLayoutManager->OpenLayout(LAYOUT_TERRAFORM, false), nullptr);
    Frames(2);
    Gui()->RefreshAllLayouts(true);
    ASSERT_NE(Window(), nullptr);
    // Beside the footpath window's title bar, to its right.
    auto* path = static_cast<LoPathConstruction*>(FindLayout(LAYOUT_PATH_CONSTRUCTION));
    MthVector2 bar{0, 0}, own{0, 0};
    path->GetTitleBar()->GetScreenPosition(&bar);
    Window()->GetFrame().m_TitleBar->GetScreenPosition(&own);
    EXPECT_GT(own.x, bar.x);
    EXPECT_TRUE(Window()->OnBack());
    Frames(1);
    EXPECT_EQ(Window(), nullptr);
    // Closing ends the construction mode only if it is the terraform window's own; here it belongs
    // to the footpath tool and has to survive.
    EXPECT_EQ(Hud()->GetConstructionMode(), HUD_CONSTRUCTION_PATH);
}

TEST_F(TerraformWindow, TheCancelConstructionKeyClosesTheWindowAndEndsTheTool) {
    SelectArea();
    m_Session->SetKeyBinding(8, 27);  // escape
    Key(8);
    Frames(1);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Hud()->GetConstructionMode(), HUD_CONSTRUCTION_NONE);
    // The tool's record must return to idle too, not only the window disappear.
    EXPECT_EQ(m_Session->GetTerraformRecord().m_Head.m_Code, TOOL_ERROR_IDLE);
}

TEST_F(TerraformWindow, ControllerActionsGrowAndShrinkTheArea) {
    GamepadState& pad = m_Pad;
    PadInput* inputs = m_PadInputs;
    for (int i = 0; i < 2; ++i)
        pad.SetPhysicalInput(i, &inputs[i]);
    Engine()->SetGamepadState(&pad);
    Engine()->GamepadInitBindings(76);
    // Input 0 drives action 42, which grows the area, and input 1 drives action 43, which shrinks
    // it.
    Engine()->GamepadSetBindingUniversal(0, 1u, 42);
    Engine()->GamepadSetBindingUniversal(1, 1u, 43);
    SelectArea();
    // One frame held and one released make a single press. Without the released frame, two presses
    // of the same input in a row would look like one long hold.
    auto press = [&](int i) {
        inputs[i].Hold(true);
        Frames(1);
        inputs[i].Hold(false);
        Frames(1);
    };
    press(0);
    EXPECT_EQ(Window()->GetToolSize(), 2);
    press(0);
    EXPECT_EQ(Window()->GetToolSize(), 3);
    press(1);
    EXPECT_EQ(Window()->GetToolSize(), 2);
}

}  // namespace
