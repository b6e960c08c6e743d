// The footpath window with a game controller: type cycling with wrap, the kind switch, the
// run's direction and slope, building and taking back run pieces, ending a run and the
// swallowed touch end; and the direction buttons following a turned view.
#include <gtest/gtest.h>

#include "engine/Gamepad.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "tests/hud/screens/construction/FootpathHarness.h"

namespace {

// One pad button: held while its state bit is set.
struct PadInput : PhysicalInputInterface {
    void Hold(bool held) { m_StateBits = held ? 1u : 0u; }
};

class FootpathController : public FootpathHarness {
protected:
    static constexpr int FIRST_ACTION = 59;
    static constexpr int LAST_ACTION = 71;
    static constexpr int INPUTS = LAST_ACTION - FIRST_ACTION + 1;

    void SetUp() override {
        FootpathHarness::SetUp();
        for (int i = 0; i < INPUTS; ++i)
            m_Pad.SetPhysicalInput(i, &m_Inputs[i]);
        Engine()->SetGamepadState(&m_Pad);
        Engine()->GamepadInitBindings(76);
        for (int action = FIRST_ACTION; action <= LAST_ACTION; ++action)
            Engine()->GamepadSetBindingUniversal(action - FIRST_ACTION, 1u, action);
        PlayPark();
        PointerMode(true);
        OpenTool();
        Hover(FREE_X, FREE_Y);
    }
    PadInput& Button(int action) { return m_Inputs[action - FIRST_ACTION]; }
    // The actions held together for one frame.
    void Press(std::initializer_list<int> actions) {
        for (int a : actions)
            Button(a).Hold(true);
        Frames(1);
        for (int a : actions)
            Button(a).Hold(false);
        Frames(1);
    }
    void Hover(int tx, int ty) {
        const MthVector2 p = TilePoint(tx, ty);
        MoveMouse(p.x, p.y);
        Frames(1);
    }
    void Click() {
        const MthVector2 p = Engine()->GetPointerPosition();
        Up(Down(p));
    }
    // The run tab with the free spot proposed as a start by the hover.
    void ProposeStart() {
        Window()->SwitchTab(PATH_TAB_RUN);
        Hover(FREE_X, FREE_Y);
        ASSERT_TRUE(Tool()->IsStartReady());
    }
    // A run begun there by a click.
    void BeginRun() {
        ProposeStart();
        Click();
        ASSERT_TRUE(Window()->IsRunStarted());
        Frames(1);
    }
    int CurrentOf(int first, int last) const {
        for (int code = first; code <= last; ++code)
            if (Tool()->GetButtonState(code) == FOOTPATH_BUTTON_SELECTED)
                return code;
        return -1;
    }
    int Direction() const { return CurrentOf(PATH_BOX_DIRECTION_FIRST, PATH_BOX_DIRECTION_LAST); }
    int Slope() const { return CurrentOf(PATH_BOX_SLOPE_DOWN, PATH_BOX_SLOPE_UP); }
    static int RealPathsNear(int tx, int ty) {
        int n = 0;
        for (int y = ty - 3; y <= ty + 3; ++y)
            for (int x = tx - 3; x <= tx + 3; ++x)
                n += PathAt(x, y) != nullptr;
        return n;
    }

    PadInput m_Inputs[INPUTS];
    GamepadState m_Pad;
};

}  // namespace

TEST_F(FootpathController, TypeCyclingWrapsFromTheFirstToTheLastAndBack) {
    ASSERT_EQ(Tool()->GetTypes().m_Count, 2);
    ASSERT_EQ(Record().m_SelectedIndex, 0);
    Press({65});
    EXPECT_EQ(Record().m_SelectedIndex, 1);
    EXPECT_EQ(Tool()->GetTypes().m_Selected, 1);
    Press({66});
    EXPECT_EQ(Record().m_SelectedIndex, 0);
    Press({66});
    EXPECT_EQ(Record().m_SelectedIndex, 1);
    Press({66});
    EXPECT_EQ(Record().m_SelectedIndex, 0);
    EXPECT_TRUE(Window()->IsFootpathSelected());
}

TEST_F(FootpathController, TheKindActionsSwitchToTheOtherKind) {
    ASSERT_TRUE(Window()->IsFootpathSelected());
    Press({67});
    EXPECT_FALSE(Window()->IsFootpathSelected());
    Press({68});
    EXPECT_TRUE(Window()->IsFootpathSelected());
    // The simulated tap's activation closes the list its press opened.
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_BASALT_BUTTON_SELECTOR), 0);
}

TEST_F(FootpathController, TurnActionsTurnTheStartAndBothTogetherKeepIt) {
    ProposeStart();
    const int start = Direction();
    ASSERT_GE(start, PATH_BOX_DIRECTION_FIRST);
    Press({59, 60});
    EXPECT_EQ(Direction(), start);
    // A quarter turn each way: 59 goes 2 5 4 3, 60 goes 2 3 4 5.
    Press({59});
    EXPECT_EQ(Direction(), start == 2 ? 5 : start - 1);
    Press({60});
    EXPECT_EQ(Direction(), start);
    Press({60});
    EXPECT_EQ(Direction(), start == 5 ? 2 : start + 1);
}

TEST_F(FootpathController, SlopeActionsStepWithinTheRange) {
    BeginRun();
    ASSERT_EQ(Slope(), PATH_BOX_SLOPE_LEVEL);
    Press({61, 62});
    EXPECT_EQ(Slope(), PATH_BOX_SLOPE_LEVEL);
    Press({61});
    EXPECT_EQ(Slope(), PATH_BOX_SLOPE_UP);
    Press({61});
    EXPECT_EQ(Slope(), PATH_BOX_SLOPE_UP);
    Press({62});
    Press({62});
    EXPECT_EQ(Slope(), PATH_BOX_SLOPE_DOWN);
    Press({62});
    EXPECT_EQ(Slope(), PATH_BOX_SLOPE_DOWN);
}

TEST_F(FootpathController, BuildNextAndRemoveLastExtendAndTakeBackTheRun) {
    BeginRun();
    const int32_t cash = Cash();
    Press({63});
    EXPECT_NE(PathAt(FREE_X, FREE_Y), nullptr);
    EXPECT_TRUE(Tool()->IsPieceBuilt());
    Press({63});
    EXPECT_EQ(RealPathsNear(FREE_X, FREE_Y), 2);
    EXPECT_LT(Cash(), cash);
    Press({64});
    EXPECT_EQ(RealPathsNear(FREE_X, FREE_Y), 1);
    EXPECT_NE(PathAt(FREE_X, FREE_Y), nullptr);
}

TEST_F(FootpathController, TheTouchEndAfterARunBeganIsSwallowed) {
    BeginRun();
    EXPECT_TRUE(Window()->IsSwallowNextTouchEnd());
    // The next click proposes no other start: it is the press that began the run.
    Hover(FREE_X + 3, FREE_Y + 3);
    Click();
    EXPECT_FALSE(Window()->IsSwallowNextTouchEnd());
    EXPECT_EQ(footpath_tool_state(), FOOTPATH_TOOL_BUILD_FIRST);
    int x = 0, y = 0;
    footpath_tool_position(&x, &y, nullptr);
    EXPECT_EQ(x / 32, FREE_X);
    EXPECT_EQ(y / 32, FREE_Y);
}

TEST_F(FootpathController, EndRunNeedsNeitherBlockingAction) {
    BeginRun();
    Press({69, 70});
    EXPECT_TRUE(Window()->IsRunStarted());
    Press({69, 71});
    EXPECT_TRUE(Window()->IsRunStarted());
    Press({69});
    EXPECT_FALSE(Window()->IsRunStarted());
    EXPECT_FALSE(Tool()->IsStartReady());
    EXPECT_FALSE(Tool()->IsPieceBuilt());
}

// The pointer rests on the window, so no hover places anything while the view turns.
TEST_F(FootpathController, TurningViewZeroRefreshesTheDirectionButtonsInTheSameFrame) {
    ProposeStart();
    Gui()->RefreshAllLayouts(true);
    const MthVector2 title = Centre(Window()->GetTitleBar());
    MoveMouse(title.x, title.y);
    Frames(1);
    const int before = Direction();
    ASSERT_GE(before, PATH_BOX_DIRECTION_FIRST);
    EXPECT_FALSE(Enabled(Window()->GetDirectionButton(before)));
    m_Session->RotateView(0, 1);
    Frames(1);
    const int after = Direction();
    EXPECT_NE(after, before);
    EXPECT_FALSE(Enabled(Window()->GetDirectionButton(after)));
    EXPECT_TRUE(Enabled(Window()->GetDirectionButton(before)));
    EXPECT_EQ(Window()->GetLastViewRotation(), m_Session->GetViewRotation(0));
}
