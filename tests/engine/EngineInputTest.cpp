// Touch slots, hover and game-controller bindings of the engine object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Gamepad.h"
#include "gui/GUIManager.h"
#include "hud/IExternalObject.h"
#include "tests/support/FakeEngine.h"
#include "tests/support/LogCapture.h"

namespace {

// One list serves every test in the file, so SetUp clears it; otherwise events recorded by an
// earlier test would show up in a later comparison.
std::vector<std::string> s_TouchEvents;

// The int casts drop fractions, so 30.7 would print as 30. The tests use whole coordinates, which
// keeps the expected strings exact.
std::string at(const MthVector2& p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }

// Turns each callback into one line of text, so a test can compare a whole sequence, order
// included, with a single vector. A move prints the old point before the new one, as in "moved 5
// 10,20>30,40".
struct TouchRecorder : IExternalObject {
    void OnTouchBegan(int i, const MthVector2& p) override {
        s_TouchEvents.push_back("began " + std::to_string(i) + " " + at(p));
    }
    void OnTouchMoved(int i, const MthVector2& a, const MthVector2& b) override {
        s_TouchEvents.push_back("moved " + std::to_string(i) + " " + at(a) + ">" + at(b));
    }
    void OnTouchEnded(int i, const MthVector2& p) override {
        s_TouchEvents.push_back("ended " + std::to_string(i) + " " + at(p));
    }
};

// A pad input whose flag query and axes tests can set.
struct FakeInput : PhysicalInputInterface {
    int QueryFlag() override { return m_Query; }
    void GetAxes(float* x, float* y) override {
        *x = m_X;
        *y = m_Y;
    }
    int m_Query = 0;
    float m_X = 0, m_Y = 0;
};

// Gives each test a fresh engine with a recorder attached as its touch handler. The engine gets
// only a pointer to the recorder, which is a member of the fixture; TearDown deletes the engine
// first, so the recorder is still alive for anything reported during that deletion.
class EngineInput : public testing::Test {
protected:
    void SetUp() override {
        s_TouchEvents.clear();
        HelixEngineConfig config = helix_startup_config();
        m_Engine = new FakeEngine(&config);
        m_Engine->Init();
        m_Engine->SetExternalTouchHandler(&m_Recorder);
    }
    void TearDown() override { delete m_Engine; }
    FakeEngine* m_Engine = nullptr;
    TouchRecorder m_Recorder;
};

}  // namespace

// Passing -1 as the preferred index asks for any free slot, and the slots then fill in order from
// 0 to 7.
TEST_F(EngineInput, NinthTouchIsRefusedAndAFreedSlotIsReused) {
    for (int i = 0; i < 8; ++i) {
        MthVector2 p{float(i * 10), 5};
        EXPECT_EQ(m_Engine->TouchAddPosition(&p, -1), i);
    }
    // Capturing starts once the table is full, so the lines it holds come from the refused ninth
    // touch onwards.
    LogCapture log;
    MthVector2 ninth{99, 99};
    EXPECT_EQ(m_Engine->TouchAddPosition(&ninth, -1), -1);
    EXPECT_TRUE(log.Contains("No Free Touch Slots left!"));
    EXPECT_EQ(m_Engine->GetTouchCount(), 8);
    // Freeing a slot in the middle shows that the others keep their numbers: the next touch gets
    // 3, the only gap, and no slot is renumbered.
    m_Engine->TouchRemovePosition(3);
    EXPECT_EQ(m_Engine->TouchAddPosition(&ninth, -1), 3);
    EXPECT_EQ(m_Engine->TouchAddPosition(nullptr, -1), -1);
}

TEST_F(EngineInput, HandlerHearsEachChangeBeforeTheWidgetManager) {
    MthVector2 p{10, 20}, q{30, 40};
    int slot = m_Engine->TouchAddPosition(&p, 5);
    // Slots 0 to 4 are free as well, yet the touch lands in 5, because a free preferred index wins
    // over the lowest free one.
    EXPECT_EQ(slot, 5);
    EXPECT_TRUE(m_Engine->GetGUIManager()->GetTouchRecord(5).HasBegan());
    m_Engine->TouchMovePosition(5, &q);
    m_Engine->TouchMovePosition(5, &q);  // same point: nobody hears of it
    m_Engine->TouchRemovePosition(5);
    // The second move leaves no entry, where an unfiltered one would add "moved 5 30,40>30,40".
    // The removal is given only an index, so the "ended" point 30,40 is the position the slot
    // stored at the last real move.
    EXPECT_EQ(s_TouchEvents, (std::vector<std::string>{"began 5 10,20", "moved 5 10,20>30,40", "ended 5 30,40"}));
    EXPECT_TRUE(m_Engine->GetGUIManager()->GetTouchRecord(5).HasEnded());
}

TEST_F(EngineInput, PreferredIndexInUseFallsBackToFirstFree) {
    MthVector2 p{1, 1};
    EXPECT_EQ(m_Engine->TouchAddPosition(&p, 0), 0);
    LogCapture log;
    // A taken preferred index costs a log line but not the touch: the finger already in slot 0
    // stays there and the new one gets 1.
    EXPECT_EQ(m_Engine->TouchAddPosition(&p, 0), 1);
    EXPECT_TRUE(log.Contains("TouchAddPosition error preferredIndex already in use!"));
    EXPECT_EQ(m_Engine->TouchAddPosition(&p, 42), 2);  // out of range: any free slot
}

TEST_F(EngineInput, ByIndexActsOnThatSlotAndByPositionOnTheLowest) {
    MthVector2 same{50, 50};
    m_Engine->TouchAddPosition(&same, -1);
    m_Engine->TouchAddPosition(&same, -1);
    // Two fingers on one point: lifting finger 1 frees slot 1, not slot 0.
    m_Engine->TouchRemovePosition(1);
    EXPECT_TRUE(m_Engine->IsTouchSlotInUse(0));
    EXPECT_FALSE(m_Engine->IsTouchSlotInUse(1));
    // Slot 1 is the only gap below slot 2, so both fingers are back on 50,50 in slots 0 and 1.
    // Removal by position then has two matches and must take the lower, slot 0.
    m_Engine->TouchAddPosition(&same, -1);
    m_Engine->TouchRemoveAt(&same);
    EXPECT_FALSE(m_Engine->IsTouchSlotInUse(0));
    EXPECT_TRUE(m_Engine->IsTouchSlotInUse(1));
    // A touch at -1 (a captured pointer outside the window) is still a tracked touch.
    MthVector2 outside{-1, -1};
    int slot = m_Engine->TouchAddPosition(&outside, -1);
    EXPECT_TRUE(m_Engine->IsTouchSlotInUse(slot));
    // The two touches counted are the one left in slot 1 and the one at -1,-1. A negative
    // coordinate therefore can't double as the mark of an empty slot.
    EXPECT_EQ(m_Engine->GetTouchCount(), 2);
}

TEST_F(EngineInput, BadIndicesAreRefusedWithALine) {
    LogCapture log;
    MthVector2 p{1, 1};
    // Index 4 is in range but empty, while -1 and 8 lie just outside the valid 0 to 7. Both kinds
    // must be turned away before the handler is called.
    m_Engine->TouchRemovePosition(4);
    m_Engine->TouchMovePosition(4, &p);
    m_Engine->TouchRemovePosition(-1);
    m_Engine->TouchMovePosition(8, &p);
    EXPECT_TRUE(log.Contains("TouchRemovePosition: cannot remove touch at index 4 as it is unused"));
    EXPECT_TRUE(log.Contains("TouchMovePosition: cannot move touch at index 4 as it is unused"));
    // Four refused calls give exactly four lines, so a refusal logs once and nothing else logs in
    // between.
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(s_TouchEvents.empty());
}

TEST_F(EngineInput, OtherTouchAndReset) {
    MthVector2 a{1, 1}, b{2, 2}, c{3, 3}, out{9, 9};
    m_Engine->TouchAddPosition(&a, -1);
    m_Engine->TouchAddPosition(&b, -1);
    LogCapture log;
    // With exactly two touches the answer is unambiguous: the one that isn't slot 0 is b, so x is
    // 2 and no warning is logged.
    m_Engine->TouchGetOtherTouch(&out, 0);
    EXPECT_EQ(out.x, 2.0f);
    EXPECT_TRUE(log.Lines().empty());
    m_Engine->TouchAddPosition(&c, -1);
    // With three touches, slots 0 and 2 both qualify as "other than 1". The call warns but still
    // fills the output, here with a from slot 0.
    m_Engine->TouchGetOtherTouch(&out, 1);
    EXPECT_TRUE(log.Contains("TouchGetOtherTouch is unreliable without two touches!"));
    EXPECT_EQ(out.x, 1.0f);  // the first other touch in slot order
    // A layout change drops all tracked touches, so fingers that were down before it no longer
    // hold a slot.
    m_Engine->OnViewLayoutChanged(4);
    EXPECT_EQ(m_Engine->GetTouchCount(), 0);
    m_Engine->TouchGetOtherTouch(&out, 0);
    // The output still held 1 from the previous call, so reading 0 proves it is written even when
    // there is no touch to report.
    EXPECT_EQ(out.x, 0.0f);
}

TEST_F(EngineInput, HoverNeedsAPointerDevice) {
    EXPECT_FALSE(m_Engine->HasPointerDevice());
    // A full second passes, yet the hover time stays at 0, because without a pointer device Update
    // doesn't accumulate it.
    m_Engine->Update(1.0f);
    EXPECT_EQ(m_Engine->GetHoverTime(), 0.0f);
    m_Engine->SetHoverTime(0.5f);
    EXPECT_TRUE(m_Engine->IsHoverTimeReached());
    // Suppression overrides a time that has already been reached; the same 0.5 counted as reached
    // just before.
    m_Engine->SetHoverSuppressed(true);
    EXPECT_FALSE(m_Engine->IsHoverTimeReached());
    m_Engine->SetHoverSuppressed(false);
    m_Engine->SetHoverTime(-1000.0f);
    EXPECT_FALSE(m_Engine->IsHoverTimeReached());
    EXPECT_FALSE(m_Engine->IsKeyDown(16));
}

TEST_F(EngineInput, GamepadWithoutStateLogsAndReadsReleased) {
    LogCapture log;
    // The binding table is created even though no pad state is attached. Only the calls that must
    // look up an input on the pad fail, each with its own log line.
    m_Engine->GamepadInitBindings(76);
    EXPECT_TRUE(m_Engine->HasGamepadBindings());
    m_Engine->GamepadSetModifier(22);
    m_Engine->GamepadSetBindingUniversal(5, 2, 6);
    EXPECT_TRUE(log.Contains("HelixEngine::GamepadSetModifier Game PAD STATE is NULL "));
    EXPECT_TRUE(log.Contains("HelixEngine::GamepadSetBindingUniversal Game PAD STATE is NULL "));
    GamepadActionState state = m_Engine->GamepadGetActionState(6);
    EXPECT_EQ(state.m_State, 0u);
    // An action with no working binding still comes with an input object, so callers can read its
    // bits without checking for null.
    ASSERT_NE(state.m_Input, nullptr);
    EXPECT_EQ(state.m_Input->m_StateBits, 0u);
    EXPECT_FALSE(m_Engine->IsGamepadModifierHeld());
}

TEST_F(EngineInput, GamepadBindingsAgainstAFakePad) {
    // The pad and its inputs are locals of this test and the engine is given only a pointer to the
    // pad. They are destroyed before TearDown deletes the engine, which is why the test ends by
    // setting the state to null.
    GamepadState pad;
    FakeInput inputs[GamepadState::INPUT_COUNT];
    for (int i = 0; i < GamepadState::INPUT_COUNT; ++i)
        pad.SetPhysicalInput(i, &inputs[i]);
    m_Engine->SetGamepadState(&pad);
    m_Engine->GamepadInitBindings(76);
    // Were the second call to replace the table, it would leave room for actions 0 to 2 only, and
    // the checks on actions 6, 7 and 26 below would fail.
    m_Engine->GamepadInitBindings(3);  // kept: the first table stays
    m_Engine->GamepadSetModifier(22);
    // The application's start-up bindings, each requiring state bits 2.
    const int bindings[][2] = {{5, 6}, {3, 7}, {14, 4}, {15, 5}, {16, 2}, {17, 3}, {3, 26}};
    // Each pair is input, then action: {5, 6} ties input 5 to action 6. Input 3 appears twice, so
    // one press must answer for both action 7 and action 26.
    for (const auto& b : bindings)
        m_Engine->GamepadSetBindingUniversal(b[0], 2, b[1]);

    EXPECT_EQ(m_Engine->GamepadGetActionState(7).m_State, 0u);
    inputs[3].m_StateBits = 2;
    EXPECT_EQ(m_Engine->GamepadGetActionState(7).m_State, 1u);
    EXPECT_EQ(m_Engine->GamepadGetActionState(26).m_State, 1u);  // one input, two actions
    EXPECT_EQ(m_Engine->GamepadGetActionState(26).m_Input, &inputs[3]);
    inputs[3].m_Query = 1;
    // The result combines two sources: the low bit says the required state bits matched, and the
    // input's query flag adds 0x100, giving 0x101.
    EXPECT_EQ(m_Engine->GamepadGetActionState(7).m_State, 0x101u);
    inputs[5].m_X = 0.5f;
    inputs[5].m_Y = -1.0f;
    GamepadActionValues values = m_Engine->GamepadGetActionValues(6);
    // Input 5 has no state bits set, so action 6 isn't pressed, yet its axes come through. Stick
    // movement doesn't depend on the required bits.
    EXPECT_FALSE(values.m_Pressed);
    EXPECT_EQ(values.m_X, 0.5f);
    EXPECT_EQ(values.m_Y, -1.0f);
    // Unbound actions read released with the default input; out of range too.
    EXPECT_EQ(m_Engine->GamepadGetActionState(0).m_State, 0u);
    EXPECT_EQ(m_Engine->GamepadGetActionState(-1).m_State, 0u);
    EXPECT_EQ(m_Engine->GamepadGetActionState(500).m_State, 0u);
    // While the modifier is held an active base binding still answers.
    inputs[22].m_StateBits = 1;
    EXPECT_TRUE(m_Engine->IsGamepadModifierHeld());
    // Only the low bit is compared, because input 3 still has its query flag set and the full
    // state carries 0x100 too.
    EXPECT_EQ(m_Engine->GamepadGetActionState(7).m_State & 1u, 1u);

    LogCapture log;
    m_Engine->GamepadSetBindingUniversal(3, 2, 76);  // action out of range: refused
    EXPECT_TRUE(log.Contains("out of range"));
    m_Engine->SetGamepadState(nullptr);
}

TEST(EngineGamepadState, UnknownInputsPrintToStandardOutput) {
    GamepadState pad;
    PhysicalInputInterface one;
    // Only input 2 is set. That separates the two failures below: 31 and -4 are outside 0 to 30,
    // while 3 is a valid ID whose entry is empty.
    pad.SetPhysicalInput(2, &one);
    testing::internal::CaptureStdout();
    EXPECT_EQ(pad.GetPhysicalInput(31), nullptr);
    EXPECT_EQ(pad.GetPhysicalInput(-4), nullptr);
    EXPECT_EQ(pad.GetPhysicalInput(3), nullptr);
    EXPECT_EQ(pad.GetPhysicalInput(2), &one);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Error: ID 31 is out of bounds. Valid range: 0 to 30\n"), std::string::npos);
    EXPECT_NE(out.find("Error: ID -4 is out of bounds."), std::string::npos);
    EXPECT_NE(out.find("Error: Input at ID 3 is null\n"), std::string::npos);
}

// Actions are read every frame: a bad action id is reported once, not once per read.
TEST(EngineGamepadBindings, OutOfRangeActionsLogOnce) {
    GamepadBindingTable table(76);
    PhysicalInputInterface input;
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(table.GetActionState(500).m_Input, table.GetDefaultInput());
        EXPECT_FALSE(table.GetActionValues(500).m_Pressed);
        EXPECT_EQ(table.GetActionState(-1).m_State, 0u);
    }
    // Refused writes share the report-once rule with reads. Action 500 is used seven times in all,
    // three times for state, three for values and once here, and still yields a single line.
    EXPECT_FALSE(table.SetBinding(&input, 2, 500));
    // With 76 actions the valid ids run from 0 to 75, so 76 is the first one out of range.
    EXPECT_FALSE(table.SetModifierBinding(&input, 2, 76));
    EXPECT_EQ(log.Count("action 500 out of range (76 actions)"), 1);
    EXPECT_EQ(log.Count("action -1 out of range"), 1);
    EXPECT_EQ(log.Count("action 76 out of range"), 1);
    EXPECT_EQ(table.GetBinding(76), nullptr);
}
