// The ride window's operating tab and the spinner rows it shares with other tabs, in the played
// fixture park: the ride's settings are set through the game, the window read back by slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_window.h"
#include "gui/GUIButton.h"
#include "gui/GUITypes.h"
#include "hud/LoWarning.h"
#include "tests/hud/screens/info/RideWindowHarness.h"
#include "tests/support/ParkTestSupport.h"

namespace {

int g_Commands = 0;

int32_t counting_issuer(int command, int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3,
                        int32_t v4, int32_t* res1, int32_t* res2) {
    ++g_Commands;
    return execute_game_command(command, x, y, flags, v1, v2, v3, v4, res1, res2);
}

}  // namespace

class RideWindowOperating : public RideWindowHarness {
protected:
    Ride& TheRide() { return *ride_get_used(Park().m_Ride); }
    void SetStatus(int status) {
        ASSERT_EQ(ride_window_adjust_value(Park().m_Ride, 2, status), 0);
        Frames(1);
    }
    // The window on the operating tab, the ride's state changed first (through the game
    // state, before the window's first fill).
    ::LoInfoRide* OpenOperating() {
        ::LoInfoRide* window = OpenRide(RIDE_TAB_OPERATING);
        EXPECT_NE(window, nullptr);
        return window;
    }
    std::string Warning() const {
        auto* warning = static_cast<LoWarning*>(FindLayout(LAYOUT_WARNING));
        return warning != nullptr && warning->GetText() != nullptr ? warning->GetText()->GetText() : std::string();
    }
    // The slot's widget held for `frames` frames of `dt`, recording the frames at which the
    // value read by `read` changed.
    template <typename Read>
    std::vector<int> Hold(int slot, int frames, float dt, Read read) {
        std::vector<int> changes;
        Gui()->RefreshAllLayouts(true);
        GUIObject* widget = Slot(slot);
        EXPECT_NE(widget, nullptr);
        if (widget == nullptr)
            return changes;
        const MthVector2 at = Centre(widget);
        const int touch = Engine()->TouchAddPosition(&at, -1);
        EXPECT_GE(touch, 0);
        int value = read();
        for (int frame = 1; frame <= frames; ++frame) {
            Frames(1, dt);
            if (read() != value) {
                value = read();
                changes.push_back(frame);
            }
        }
        Engine()->TouchRemovePosition(touch);
        Frames(1, dt);
        if (read() != value)
            changes.push_back(-1);  // a step on release
        return changes;
    }
};

// ---- Spinner rows ----------------------------------------------------------------------------------

TEST_F(RideWindowOperating, TheFixtureRideShowsItsDepartureRows) {
    PlayPark();
    ::LoInfoRide* window = OpenOperating();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(::LoInfoRide::OP_MODE_LIST));
    EXPECT_EQ(Slot(::LoInfoRide::OP_MODE_VALUE + ::LoInfoRide::ROW_LABEL), nullptr);  // mode 1 has no value
    EXPECT_TRUE(Shown(::LoInfoRide::OP_MIN_WAIT + ::LoInfoRide::ROW_PLUS));
    EXPECT_TRUE(Shown(::LoInfoRide::OP_MIN_WAIT + ::LoInfoRide::ROW_SWITCH));
    EXPECT_EQ(Text(::LoInfoRide::OP_MIN_WAIT + ::LoInfoRide::ROW_LABEL), "HUD_RIDE_MINIMUM_WAITING_TIME");
    EXPECT_EQ(Text(::LoInfoRide::OP_MAX_WAIT + ::LoInfoRide::ROW_LABEL), "HUD_RIDE_MAXIMIUM_WAITING_TIME");
    EXPECT_EQ(Text(::LoInfoRide::OP_WAIT_FOR + ::LoInfoRide::SWITCH_ROW_LABEL), "HUD_RIDE_WAIT_FOR");
    EXPECT_EQ(Text(::LoInfoRide::OP_SYNC + ::LoInfoRide::SWITCH_ROW_LABEL), "HUD_RIDE_SYNCHRONIZE_WITH_ADJACENT");
    EXPECT_STREQ(Slot(::LoInfoRide::OP_MIN_WAIT + ::LoInfoRide::ROW_PLUS)->GetId(), "RideInfoMinWaitTime");
}

TEST_F(RideWindowOperating, ATapStepsOnceOnRelease) {
    PlayPark();
    TheRide().m_MinWaitingTime = 10;
    TheRide().m_MaxWaitingTime = 60;
    ASSERT_NE(OpenOperating(), nullptr);
    EXPECT_EQ(Text(::LoInfoRide::OP_MIN_WAIT + ::LoInfoRide::ROW_VALUE), "10 HUD_SECS");
    Press(::LoInfoRide::OP_MIN_WAIT + ::LoInfoRide::ROW_PLUS, 1);
    EXPECT_EQ(TheRide().m_MinWaitingTime, 11);
    EXPECT_EQ(Text(::LoInfoRide::OP_MIN_WAIT + ::LoInfoRide::ROW_VALUE), "11 HUD_SECS");
    Press(::LoInfoRide::OP_MIN_WAIT + ::LoInfoRide::ROW_MINUS, 1);
    Press(::LoInfoRide::OP_MIN_WAIT + ::LoInfoRide::ROW_MINUS, 1);
    EXPECT_EQ(TheRide().m_MinWaitingTime, 9);
}

TEST_F(RideWindowOperating, AHeldButtonStepsAfterHalfASecondThenEveryTenthAndNotOnRelease) {
    PlayPark();
    TheRide().m_MaxWaitingTime = 100;
    ASSERT_NE(OpenOperating(), nullptr);
    // Frames of 1/64 s keep the sums exact.
    const std::vector<int> steps = Hold(::LoInfoRide::OP_MAX_WAIT + ::LoInfoRide::ROW_PLUS, 64, 1.0f / 64.0f,
                                        [&] { return int(TheRide().m_MaxWaitingTime); });
    ASSERT_GE(steps.size(), 4u);
    EXPECT_NE(steps.back(), -1);
    // Pressed in the first frame, the hold counts from the frame after (at most one late).
    EXPECT_GE(steps[0], 33);
    EXPECT_LE(steps[0], 34);
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_EQ(steps[i] - steps[i - 1], 7) << i;  // the first frame past 0.1 s
    EXPECT_EQ(TheRide().m_MaxWaitingTime, 100 + int(steps.size()));
}

TEST_F(RideWindowOperating, AtTheLimitsNothingIsSent) {
    PlayPark();
    TheRide().m_MinWaitingTime = 0;
    TheRide().m_MaxWaitingTime = 250;
    ASSERT_NE(OpenOperating(), nullptr);
    const GameCommandIssuerGuard counting(counting_issuer);
    g_Commands = 0;
    Press(::LoInfoRide::OP_MAX_WAIT + ::LoInfoRide::ROW_PLUS, 1);
    Press(::LoInfoRide::OP_MIN_WAIT + ::LoInfoRide::ROW_MINUS, 1);
    EXPECT_EQ(g_Commands, 0);
    EXPECT_EQ(TheRide().m_MaxWaitingTime, 250);
    EXPECT_EQ(TheRide().m_MinWaitingTime, 0);

    // Held + on the minimum wait at 250 repeats without sending anything.
    TheRide().m_MinWaitingTime = 250;
    Window()->Refresh();
    EXPECT_EQ(Text(::LoInfoRide::OP_MIN_WAIT + ::LoInfoRide::ROW_VALUE), "250 HUD_SECS");
    const std::vector<int> steps = Hold(::LoInfoRide::OP_MIN_WAIT + ::LoInfoRide::ROW_PLUS, 60, 1.0f / 60.0f,
                                        [&] { return int(TheRide().m_MinWaitingTime); });
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(g_Commands, 0);
}

TEST_F(RideWindowOperating, AValueOutsideItsRangeStepsTowardsItAndAStepMayGoPastALimit) {
    struct Case {
        ValueRange m_Range;
        bool m_Up;
        int32_t m_Target;
    };
    const Case cases[] = {
        {{260, 0, 250, 1, 0}, true, 260},                                      // above: + stays
        {{260, 0, 250, 1, 0}, false, 259},                                     // - moves towards
        {{-5, 0, 250, 1, 0}, false, -5},                                       // below: - stays
        {{-5, 0, 250, 10, 0}, true, 5},                                        // + moves towards
        {{245, 0, 250, 10, 0}, true, 255},                                     // the step is sent whole
        {{5, 0, 250, 10, 0}, false, -5},   {{250, 0, 250, 10, 0}, true, 250},  // at the limit: nothing
        {{7, 0, 250, 0, 0}, true, 8},                                          // no step from the game: one
    };
    for (const Case& c : cases)
        EXPECT_EQ(::LoInfoRide::SpinnerTarget(c.m_Range, c.m_Up), c.m_Target)
            << c.m_Range.m_Current << (c.m_Up ? " +" : " -") << c.m_Range.m_Step;
}

TEST_F(RideWindowOperating, ValueFormats) {
    struct Case {
        int m_Format;
        int32_t m_Value;
        const char* m_Shown;
    };
    const Case cases[] = {
        {::LoInfoRide::SPIN_SECONDS, 1, "1 HUD_SEC"},
        {::LoInfoRide::SPIN_SECONDS, 2, "2 HUD_SECS"},
        {::LoInfoRide::SPIN_MINUTES_SECONDS, 59, "59HUD_SEC"},
        {::LoInfoRide::SPIN_MINUTES_SECONDS, 60, "1HUD_MIN:0HUD_SECS"},
        {::LoInfoRide::SPIN_MINUTES_SECONDS, 65, "1HUD_MIN:5HUD_SECS"},
        {::LoInfoRide::SPIN_MONEY, 0, "HUD_FREE"},
        {-1, 7, "7"},
    };
    for (const Case& c : cases) {
        char shown[64];
        ::LoInfoRide::FormatSpinnerValue(c.m_Format, c.m_Value, shown, sizeof shown);
        EXPECT_STREQ(shown, c.m_Shown) << c.m_Format << " " << c.m_Value;
    }
}

// ---- Operating -------------------------------------------------------------------------------------

TEST_F(RideWindowOperating, AModeWithoutAValueHasNoValueRowAndASmallerWindow) {
    PlayPark();
    SetStatus(RIDE_STATUS_CLOSED);
    TheRide().m_Mode = 13;  // time limit
    TheRide().m_OperationOption = 60;
    ::LoInfoRide* window = OpenOperating();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Shown(::LoInfoRide::OP_MODE_VALUE + ::LoInfoRide::ROW_LABEL));
    EXPECT_EQ(Text(::LoInfoRide::OP_MODE_VALUE + ::LoInfoRide::ROW_LABEL), "HUD_RIDE_TIME_LIMIT:");
    const float withValue = window->GetWindowHeight();
    const int builds = window->GetBuildCount();

    // The ride type's only mode has no value of its own: the tab is built again without the row.
    ASSERT_GT(Data().m_Modes.m_Count, 0);
    ASSERT_TRUE(Tap(Slot(::LoInfoRide::OP_MODE_LIST)->GetId()));
    ASSERT_TRUE(Choose(Subject("InfoRideSettingsMode%llX").c_str(), 0));
    EXPECT_EQ(TheRide().m_Mode, Data().m_Modes.m_Entries[0].m_Value);
    EXPECT_EQ(window->GetBuildCount(), builds + 1);
    EXPECT_EQ(Slot(::LoInfoRide::OP_MODE_VALUE + ::LoInfoRide::ROW_LABEL), nullptr);
    // By touch a row is 22 high, for controls a finger hits (18 with the mouse).
    EXPECT_FLOAT_EQ(window->GetWindowHeight(), withValue - 22.0f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 0);
}

TEST_F(RideWindowOperating, AModeChangeWhileOpenShowsTheRefusal) {
    PlayPark();
    park_test_load_texts({TEXT_RIDE_MUST_BE_CLOSED});
    ASSERT_EQ(TheRide().m_Status, RIDE_STATUS_OPEN);
    ::LoInfoRide* window = OpenOperating();
    ASSERT_NE(window, nullptr);
    const int mode = TheRide().m_Mode;
    ASSERT_TRUE(Tap(Slot(::LoInfoRide::OP_MODE_LIST)->GetId()));
    ASSERT_TRUE(Choose(Subject("InfoRideSettingsMode%llX").c_str(), 0));
    EXPECT_EQ(TheRide().m_Mode, mode);
    EXPECT_EQ(Warning(), "T1006");

    // The selector answers for rows past the list's entries too: such an answer sends nothing.
    Layouts()->CloseLayoutsOfType(LAYOUT_WARNING);
    SetStatus(RIDE_STATUS_CLOSED);
    const GameCommandIssuerGuard counting(counting_issuer);
    g_Commands = 0;
    GUIObject* answer = lo_box_spawn(GUITYPE_BUTTON, window->GetLayer());
    ASSERT_NE(answer, nullptr);
    const std::string past =
        Subject("InfoRideSettingsMode%llX") + "TextSelector" + std::to_string(Data().m_Modes.m_Count);
    answer->SetId(past.c_str());
    window->OnEvent(answer, GUI_EVENT_RELEASE);
    lo_box_destroy(answer);
    EXPECT_EQ(g_Commands, 0);
}

TEST_F(RideWindowOperating, TheTimeLimitStepsByTenInMinutesAndSeconds) {
    PlayPark();
    SetStatus(RIDE_STATUS_CLOSED);
    TheRide().m_Mode = 13;
    TheRide().m_OperationOption = 55;
    ::LoInfoRide* window = OpenOperating();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Data().m_ModeSetting.m_Step, 10);
    EXPECT_STREQ(Slot(::LoInfoRide::OP_MODE_VALUE + ::LoInfoRide::ROW_PLUS)->GetId(), "RideInfoTimeLimit");
    // The fixture's ride type gives the mode no range of its own: the record is given one as a
    // type with a time limit has it (kept by the refills while the mode stays).
    window->Record().m_ModeSetting.m_Minimum = 20;
    window->Record().m_ModeSetting.m_Maximum = 180;
    window->Refresh();
    EXPECT_EQ(Text(::LoInfoRide::OP_MODE_VALUE + ::LoInfoRide::ROW_VALUE), "55HUD_SEC");
    Press(::LoInfoRide::OP_MODE_VALUE + ::LoInfoRide::ROW_PLUS, 1);
    EXPECT_EQ(TheRide().m_OperationOption, 65);
    EXPECT_EQ(Text(::LoInfoRide::OP_MODE_VALUE + ::LoInfoRide::ROW_VALUE), "1HUD_MIN:5HUD_SECS");

    // A refused step shows the game's reason and the value stays.
    park_test_load_texts({TEXT_RIDE_OPERATION_LOCKED});
    TheRide().m_Lifecycle |= RIDE_LIFECYCLE_OPERATION_LOCKED;
    Press(::LoInfoRide::OP_MODE_VALUE + ::LoInfoRide::ROW_PLUS, 1);
    EXPECT_EQ(TheRide().m_OperationOption, 65);
    EXPECT_EQ(Warning(), "T1797");
    EXPECT_EQ(Text(::LoInfoRide::OP_MODE_VALUE + ::LoInfoRide::ROW_VALUE), "1HUD_MIN:5HUD_SECS");
}

TEST_F(RideWindowOperating, TheLeaveLabelNamesBoatsOrTrains) {
    PlayPark();
    ::LoInfoRide* window = OpenOperating();
    ASSERT_NE(window, nullptr);
    // The fixture's type has no such switch: the game's answers are set on the record, as a
    // type with more than one train and boats would fill it.
    for (const bool boat : {true, false}) {
        window->Record().m_OptionMask |= RIDE_OPTION_EXTRA_DEPARTURE;
        window->Record().m_ExtraSwitchVariant = boat ? 1 : 0;
        window->ShowTab(RIDE_TAB_OPERATING);
        ASSERT_TRUE(Shown(::LoInfoRide::OP_LEAVE + ::LoInfoRide::SWITCH_ROW_LABEL));
        EXPECT_EQ(Text(::LoInfoRide::OP_LEAVE + ::LoInfoRide::SWITCH_ROW_LABEL),
                  boat ? "HUD_RIDE_LEAVE_IF_ANOTHER_BOAT" : "HUD_RIDE_LEAVE_IF_ANOTHER_TRAIN");
    }
}

TEST_F(RideWindowOperating, RaisingTheMinimumWaitAboveTheMaximumShowsBothEqual) {
    PlayPark();
    TheRide().m_MinWaitingTime = 30;
    TheRide().m_MaxWaitingTime = 30;
    ASSERT_NE(OpenOperating(), nullptr);
    Press(::LoInfoRide::OP_MIN_WAIT + ::LoInfoRide::ROW_PLUS, 1);
    EXPECT_EQ(TheRide().m_MinWaitingTime, 31);
    EXPECT_EQ(TheRide().m_MaxWaitingTime, 31);
    EXPECT_EQ(Text(::LoInfoRide::OP_MIN_WAIT + ::LoInfoRide::ROW_VALUE), "31 HUD_SECS");
    EXPECT_EQ(Text(::LoInfoRide::OP_MAX_WAIT + ::LoInfoRide::ROW_VALUE), "31 HUD_SECS");
}

TEST_F(RideWindowOperating, SwitchesSendTheirState) {
    PlayPark();
    ASSERT_NE(OpenOperating(), nullptr);
    struct Case {
        int m_Slot;
        uint8_t m_Bit;
    };
    const Case cases[] = {
        {::LoInfoRide::OP_WAIT_FOR + ::LoInfoRide::SWITCH_ROW_SWITCH, 1u << 3},
        {::LoInfoRide::OP_SYNC + ::LoInfoRide::SWITCH_ROW_SWITCH, 1u << 5},
        {::LoInfoRide::OP_MIN_WAIT + ::LoInfoRide::ROW_SWITCH, 1u << 6},
        {::LoInfoRide::OP_MAX_WAIT + ::LoInfoRide::ROW_SWITCH, 1u << 7},
    };
    for (const Case& c : cases) {
        const bool was = (TheRide().m_DepartFlags & c.m_Bit) != 0;
        Press(c.m_Slot, 1);
        EXPECT_EQ((TheRide().m_DepartFlags & c.m_Bit) != 0, !was) << c.m_Slot;
        auto* toggle = static_cast<GUIButton*>(Slot(c.m_Slot));
        EXPECT_EQ(toggle->GetToggleState(), !was) << c.m_Slot;
    }
}
