// The application manager: the language it creates the game in, the gamepad pointer's
// smoothing, the start-up dispatch by resume kind and the codes it answers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/Gamepad.h"
#include "game/core/editor.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "hud/AppManager.h"
#include "hud/HudFrontend.h"
#include "hud/HudLoadSaveScreen.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "tests/hud/AppManagerFixture.h"
#include "tests/support/HudHarness.h"

namespace app_manager_tests {

namespace {

constexpr float DT = 1.0f / 60.0f;

// A stick held at full deflection to the right.
struct Stick : PhysicalInputInterface {
    void GetAxes(float* x, float* y) override {
        *x = 1.0f;
        *y = 0.0f;
    }
};

}  // namespace

TEST_F(AppManager, SystemLanguagesMapToTheGameCodes) {
    const int cases[][2] = {{0, 255}, {1, 255}, {2, 1}, {3, 0}, {4, 2}, {5, 5}, {6, 3}, {7, 4}, {8, 255}, {-1, 255}};
    for (const auto& c : cases)
        EXPECT_EQ(app_game_language(c[0]), c[1]) << c[0];
}

// ---- The gamepad pointer ------------------------------------------------------------------------------

TEST_F(AppManager, TheFirstFrameMovesByTheNewSampleAlone) {
    AppPointerSmoother pointer;
    const MthVector2 move = pointer.Step(DT, true, 1.0f, 0.0f, AppPointerSmoother::FLAG_FULL_RAMP);
    EXPECT_EQ(pointer.GetLastCount(), 1);
    EXPECT_FLOAT_EQ(move.x, DT * AppPointerSmoother::GAIN);
    EXPECT_FLOAT_EQ(move.y, 0.0f);
}

TEST_F(AppManager, FullDeflectionRespondsAtOnceOnlyWithARampFlag) {
    // The first frame's response: 1 at once with flag bit 1 or 2, else ramped up from 0.35.
    const float ramped = (1.0f - 0.35f) * (DT / 0.2f) + 0.35f;
    const struct {
        uint32_t m_Flags;
        float m_Response;
    } cases[] = {{AppPointerSmoother::FLAG_NO_RAMP, 1.0f}, {AppPointerSmoother::FLAG_FULL_RAMP, 1.0f}, {0u, ramped}};
    for (const auto& c : cases) {
        AppPointerSmoother pointer;
        const MthVector2 move = pointer.Step(DT, true, 0.0f, -1.0f, c.m_Flags);
        EXPECT_NEAR(move.y, -c.m_Response * DT * AppPointerSmoother::GAIN, 1e-3f) << c.m_Flags;
    }
    // Held without a flag, the response reaches the full curve after 0.2 s.
    AppPointerSmoother pointer;
    for (int i = 0; i < 30; ++i)
        pointer.Step(DT, true, 1.0f, 0.0f, 0u);
    EXPECT_FLOAT_EQ(pointer.GetBoost(), AppPointerSmoother::RAMP_SECONDS);
    // Inside the dead zone nothing is boosted.
    pointer.Step(DT, true, 0.2f, 0.0f, 0u);
    EXPECT_EQ(pointer.GetBoost(), 0.0f);
}

TEST_F(AppManager, ACentredStickGlidesToAStop) {
    AppPointerSmoother pointer;
    for (int i = 0; i < 20; ++i)
        pointer.Step(DT, true, 1.0f, 0.0f, AppPointerSmoother::FLAG_FULL_RAMP);
    float last = pointer.Step(DT, true, 0.0f, 0.0f, 0u).x;
    EXPECT_GT(last, 0.0f);
    float t = DT;
    for (; t < 0.2f; t += DT) {
        const float x = pointer.Step(DT, true, 0.0f, 0.0f, 0u).x;
        EXPECT_LE(x, last);
        last = x;
    }
    EXPECT_EQ(last, 0.0f);
    // An inactive stick moves nothing.
    EXPECT_EQ(pointer.Step(DT, false, 1.0f, 1.0f, 0u).x, 0.0f);
}

// ---- In the application -------------------------------------------------------------------------------

TEST_F(AppManager, EachResumeKindRequestsItsMode) {
    ASSERT_TRUE(m_Dir.Write("quandle park.sea", "title"));  // the front end's park file
    struct Case {
        int32_t m_Kind;
        int32_t m_Mode, m_AfterLoad;
        int m_Status;
        bool m_Resuming;
        bool m_Named;  // the request carries the name (the editors keep it as their pending file)
    };
    const Case cases[] = {
        {0, GAME_MODE_LOAD_FRONT_END, GAME_MODE_TITLE_PARK, GAME_STATUS_FRONT_END_REQUESTED, false, false},
        {1, GAME_MODE_LOAD_SCENARIO, GAME_MODE_PARK, GAME_STATUS_LOADING, false, true},
        {2, GAME_MODE_LOAD_SAVED_GAME, GAME_MODE_PARK, GAME_STATUS_LOADING_SAVED_GAME, false, true},
        {3, GAME_MODE_LOAD_SAVED_GAME, GAME_MODE_PARK, GAME_STATUS_LOADING_SAVED_GAME, true, true},
        {4, GAME_MODE_LOAD_SAVED_GAME, GAME_MODE_PARK, GAME_STATUS_LOADING_SAVED_GAME, true, true},
        {5, GAME_MODE_EDITOR_SWITCH, GAME_MODE_SCENARIO_EDITOR, GAME_STATUS_SWITCHING_TO_EDITOR, true, false},
        {6, GAME_MODE_EDITOR_SWITCH, GAME_MODE_SCENARIO_EDITOR, GAME_STATUS_SWITCHING_TO_EDITOR, true, false},
        {7, GAME_MODE_EDITOR_SWITCH, GAME_MODE_TRACK_DESIGNER, GAME_STATUS_SWITCHING_TO_EDITOR, true, false},
        {8, GAME_MODE_EDITOR_SWITCH, GAME_MODE_TRACK_DESIGNER, GAME_STATUS_SWITCHING_TO_EDITOR, true, false},
    };
    for (const Case& c : cases) {
        g_HudResourceManager->SetResuming(false);
        ::AppManager::StartResumed(Resume(c.m_Kind));
        EXPECT_EQ(g_GameInterface->GetRequestedMode(), c.m_Mode) << c.m_Kind;
        EXPECT_EQ(g_GameInterface->GetAfterLoadMode(), c.m_AfterLoad) << c.m_Kind;
        if (c.m_Status >= 0) {
            EXPECT_EQ(m_Session->GetStatus().m_Kind, c.m_Status) << c.m_Kind;
        }
        EXPECT_EQ(Resuming(), c.m_Resuming) << c.m_Kind;
        if (c.m_Named) {
            EXPECT_STREQ(g_GameInterface->GetFileName(), "park.sv6");
            EXPECT_EQ(g_GameInterface->GetFileLocation(), 1);
        } else if (c.m_Kind >= 5) {
            EXPECT_STREQ(editor_pending_file_name(), "park.sv6") << c.m_Kind;
        }
    }
    // Kind 9 logs the line and requests nothing.
    ::AppManager::StartResumed(Resume(2, "other.sv6"));
    const int status = m_Session->GetStatus().m_Kind;
    ::AppManager::StartResumed(Resume(9));
    EXPECT_TRUE(Logs().Contains("Unknown startup state"));
    EXPECT_EQ(g_GameInterface->GetRequestedMode(), GAME_MODE_LOAD_SAVED_GAME);
    EXPECT_STREQ(g_GameInterface->GetFileName(), "other.sv6");
    EXPECT_EQ(m_Session->GetStatus().m_Kind, status);
}

TEST_F(AppManager, ANameWithoutItsEndStartsTheFrontEndInstead) {
    QuickResumeRecord record = Resume(2);
    std::memset(record.m_Name, 'a', sizeof record.m_Name);
    ::AppManager::StartResumed(record);
    EXPECT_TRUE(Logs().Contains("name has no end"));
    EXPECT_NE(g_GameInterface->GetRequestedMode(), GAME_MODE_LOAD_SAVED_GAME);
    // Without the title park file the front end shows the park built in code (here its objects
    // are absent: the session stays idle, with the line).
    EXPECT_TRUE(Logs().Contains("no title park file \"quandle park.sea\""));
    EXPECT_TRUE(Logs().Contains("The default park could not be built"));
}

TEST_F(AppManager, TheStickMovesThePointerOnlyWithAPointerDevice) {
    Engine()->GamepadInitBindings(76);
    GamepadState pad;
    Stick stick;
    stick.m_StateBits = 1;
    pad.SetPhysicalInput(20, &stick);
    Engine()->SetGamepadState(&pad);
    Engine()->GamepadSetBindingUniversal(20, 1u, 0);
    for (bool device : {false, true}) {
        Recording()->m_PointerDevice = device;
        Engine()->SetPointerPosition(MthVector2{500.0f, 400.0f});
        Frames(3);
        const MthVector2 p = Engine()->GetPointerPosition();
        EXPECT_EQ(p.x > 500.0f, device) << p.x;
        EXPECT_EQ(p.y, 400.0f);
    }
    Engine()->SetGamepadState(nullptr);
}

TEST_F(AppManager, AnswersCodesFourAndEightOnly) {
    for (int code = -1; code <= 10; ++code)
        EXPECT_EQ(App()->IsHandledCode(code), code == 4 || code == 8) << code;
    // The life cycle pauses and unpauses the game.
    App()->OnWillResignActive();
    EXPECT_TRUE(m_Session->IsPaused());
    App()->OnWillEnterForeground();
    EXPECT_FALSE(m_Session->IsPaused());
}

}  // namespace app_manager_tests
