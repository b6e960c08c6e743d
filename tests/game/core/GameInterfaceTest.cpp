/*
 * Drives a whole game session frame by frame through start-up, loading, saving, the editors and
 * the park, and checks the status record, the mode and the drawing that result. A request sets the
 * requested mode, the next frame enters it and steps its load or save, and FinishLoad then asks
 * for the mode that follows. File work is scripted through m_Files, so a test decides how many
 * steps a load takes and where it fails. The frame clock can be replaced too, which fixes how many
 * steps fit into one frame.
 */
#include "game/core/game_interface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_config.h"
#include "game/core/window_update.h"
#include "game/paint/view_render.h"
#include "tests/support/GameSessionTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingHudTarget.h"

namespace {

using GameInterfaceModes = GameSessionTest;
using GameInterfaceRender = GameSessionTest;

// Read afresh from the current renderer at each use, so the counts are always the latest; the
// renderer must exist.
const GameViewRenderer::DrawCounts& draws() { return g_GameViewRenderer->Counts(); }

}  // namespace

TEST_F(GameInterfaceModes, StatusRunsFromConstructionThroughStartUpToIdle) {
    EXPECT_EQ(Status().m_Kind, GAME_STATUS_NOTHING);
    // Inactive until the application becomes active: not even the start-up runs.
    Frame();
    EXPECT_EQ(Status().m_Kind, GAME_STATUS_NOTHING);
    EXPECT_EQ(game_init_current_step(), 0);

    m_Session->OnBecomeActive();
    // A clock past the frame's budget at every reading: one step a frame.
    double now = 0;
    // Each reading moves the clock on by a whole second, so the budget is gone after the first
    // step and every step becomes visible in the status.
    Interface().SetFrameClock([&now] { return now += 1.0; });
    std::vector<int> values;
    // The limit of 40 frames makes a start-up that hangs fail at the check below instead of
    // looping for ever.
    for (int i = 0; i < 40 && Status().m_Kind != GAME_STATUS_IDLE; ++i) {
        Frame();
        if (Status().m_Kind == GAME_STATUS_STARTING) {
            EXPECT_EQ(Status().m_ProgressMax, 13);
            EXPECT_EQ(Status().m_ErrorCode, 0);
            values.push_back(Status().m_ProgressValue);
        }
    }
    ASSERT_EQ(Status().m_Kind, GAME_STATUS_IDLE);
    EXPECT_EQ(Status().m_ProgressValue, 13);
    EXPECT_EQ(Status().m_ProgressMax, 13);
    // A valid object list cache skips step 7.
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}));
    // Idle is reported one frame before the mode is entered: the end of start-up just requests it,
    // and the next frame makes the switch.
    EXPECT_EQ(Mode(), GAME_MODE_NONE);
    EXPECT_EQ(Interface().GetRequestedMode(), GAME_MODE_IDLE);
    Frame();
    EXPECT_EQ(Mode(), GAME_MODE_IDLE);
    EXPECT_EQ(Status().m_Kind, GAME_STATUS_IDLE);
}

TEST_F(GameInterfaceModes, AStartUpStepThatFailsShowsItsStep) {
    // Static, so that the lambda can count without a capture; it is set back to 0 because a static
    // keeps its value if the test is run again in one process.
    static int loads;
    loads = 0;
    // Counts the call and returns 0, which start-up takes as failure.
    game_init_slots().m_LoadSpriteData = [] { return ++loads, 0; };
    // A clock that stands still: the failed step ends the frame's steps all the same.
    Interface().SetFrameClock([] { return 0.0; });
    m_Session->OnBecomeActive();
    Frame();
    EXPECT_EQ(loads, 1);
    for (int i = 0; i < 20; ++i)
        Frame();
    // One try in the first frame and one in each of the 20 after it: a failed step is tried again
    // every frame, but no more than once in it, and start-up goes no further.
    EXPECT_EQ(loads, 21);
    EXPECT_EQ(Status().m_Kind, GAME_STATUS_STARTING);
    EXPECT_EQ(Status().m_ErrorCode, GAME_ERROR_INIT_FAILURE);
    EXPECT_EQ(Status().m_InitFailureStep, 10);
    EXPECT_EQ(Mode(), GAME_MODE_NONE);
}

TEST_F(GameInterfaceModes, StartUpStepsFillTheFramesBudget) {
    struct Case {
        const char* m_What;
        double m_PerReading;       // seconds the clock moves at each reading
        std::vector<int> m_Steps;  // the start-up step after each frame
    };
    // The frame reads the clock once before its first step and once after each one.
    const Case cases[] = {
        {"a still clock", 0.0, {13}},
        {"3 ms a step", 0.003, {3, 6, 10, 13}},
        {"past the budget", 1.0, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}},
    };
    std::vector<uint8_t> first_state;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        // Takes the fixture down and sets it up again by hand, which gives each case a new
        // session. The pair keeps the order right for the framework, which does its own SetUp
        // before the loop and TearDown after it.
        TearDown();
        SetUp();
        double now = 0;
        Interface().SetFrameClock([&now, &c] { return now += c.m_PerReading; });
        m_Session->OnBecomeActive();
        std::vector<int> steps;
        for (int i = 0; i < 40 && Status().m_Kind != GAME_STATUS_IDLE; ++i) {
            Frame();
            // Once start-up is done the total is recorded in place of the current step, so every
            // list ends in 13.
            steps.push_back(game_init_is_done() ? 13 : game_init_current_step());
        }
        EXPECT_EQ(steps, c.m_Steps);
        EXPECT_EQ(Status().m_Kind, GAME_STATUS_IDLE);
        EXPECT_EQ(Status().m_ProgressValue, 13);
        // However the steps fall into frames, start-up ends in one state.
        const auto* bytes = reinterpret_cast<const uint8_t*>(&g_GameState);
        // Copied out, because the next case's SetUp and start-up work on the same global state.
        const std::vector<uint8_t> state(bytes, bytes + sizeof(GameState));
        if (first_state.empty())
            first_state = state;
        // A plain comparison in EXPECT_TRUE keeps a failure from printing the bytes of both
        // states. The first case is compared with itself; it supplies the reference for the
        // others.
        EXPECT_TRUE(state == first_state);
    }
}

TEST_F(GameInterfaceModes, TheFrontEndLoadsOrFailsAfterItsRequest) {
    struct Case {
        const char* m_What;
        int m_Steps;
        int m_ErrorAt;
        std::vector<uint8_t> m_Kinds;  // after each frame
        int32_t m_Error;
        double m_PerReading;  // seconds the frame clock moves at each reading
    };
    // Past the budget at every reading, one load step a frame; a still clock fills one frame.
    const Case cases[] = {
        {"one step", 1, 0, {GAME_STATUS_LOAD_DONE}, 0, 1.0},
        {"three steps", 3, 0, {GAME_STATUS_LOADING, GAME_STATUS_LOADING, GAME_STATUS_LOAD_DONE}, 0, 1.0},
        {"error at step 2", 3, 2, {GAME_STATUS_LOADING, GAME_STATUS_LOAD_FAILED, GAME_STATUS_LOAD_FAILED}, -4, 1.0},
        {"three steps in one frame", 3, 0, {GAME_STATUS_LOAD_DONE}, 0, 0.0},
        {"an error ends the frame's steps", 3, 2, {GAME_STATUS_LOAD_FAILED, GAME_STATUS_LOAD_FAILED}, -4, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        TearDown();
        SetUp();
        StartUp();
        double now = 0;
        Interface().SetFrameClock([&now, &c] { return now += c.m_PerReading; });
        m_Files.m_ScenarioLoad.m_StepsUntilDone = c.m_Steps;
        m_Files.m_ScenarioLoad.m_ErrorAtStep = c.m_ErrorAt;
        // Set for every case, but it has an effect just where an error step is given; the others
        // must still report 0.
        m_Files.m_ScenarioLoad.m_Error = -4;
        m_Session->StartFrontEnd();
        EXPECT_EQ(Status().m_Kind, GAME_STATUS_FRONT_END_REQUESTED);
        std::vector<uint8_t> kinds;
        for (size_t i = 0; i < c.m_Kinds.size(); ++i) {
            Frame();
            kinds.push_back(Status().m_Kind);
            EXPECT_EQ(Status().m_ProgressMax, 100);
        }
        EXPECT_EQ(kinds, c.m_Kinds);
        EXPECT_EQ(Status().m_ErrorCode, c.m_Error);
        EXPECT_EQ(Mode(), GAME_MODE_LOAD_FRONT_END);
        EXPECT_EQ(m_Files.m_ScenarioLoad.m_Name, game_title_park_file_name());
        // A failed load steps no further and closes its file once.
        EXPECT_EQ(m_Files.m_Aborts, c.m_ErrorAt ? 1 : 0);
        // Steps really taken: with three steps scripted and an error at the second, the count
        // stays at 2.
        EXPECT_EQ(m_Files.m_ScenarioLoad.m_Steps, c.m_ErrorAt ? c.m_ErrorAt : c.m_Steps);
    }
}

TEST_F(GameInterfaceModes, ABeginThatFailsSetsItsErrorCode) {
    struct Case {
        const char* m_What;
        void (*m_Request)(GameSession&);
        // Points to the script that this kind of load uses, so one loop can make any of the three
        // fail and then read its step count.
        ScriptedParkFilesState::Script ScriptedParkFilesState::*m_Script;
        uint8_t m_Kind;
        int32_t m_Error;
    };
    const Case cases[] = {
        {"scenario", [](GameSession& s) { s.StartScenario("a.sc6", 1); }, &ScriptedParkFiles::m_ScenarioLoad,
         GAME_STATUS_LOADING, GAME_ERROR_CANNOT_OPEN_SCENARIO},
        {"saved park", [](GameSession& s) { s.LoadParkFile("a.sv6", 1); }, &ScriptedParkFiles::m_GameLoad,
         GAME_STATUS_LOADING_SAVED_GAME, GAME_ERROR_CANNOT_OPEN_GAME},
        {"editor load", [](GameSession& s) { s.LoadIntoScenarioEditor("a.sc6", 1); }, &ScriptedParkFiles::m_EditorLoad,
         GAME_STATUS_LOADING_INTO_EDITOR, GAME_ERROR_CANNOT_OPEN_SCENARIO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        TearDown();
        SetUp();
        StartUp();
        (m_Files.*c.m_Script).m_BeginResult = 0;
        c.m_Request(*m_Session);
        Frame();
        // The second frame shows that the failure holds: no step runs without an open file. The
        // status keeps its loading kind here, and it is the error code that tells the failure,
        // unlike an error in a later step, which has a kind of its own.
        Frame();
        EXPECT_EQ(Status().m_Kind, c.m_Kind);
        EXPECT_EQ(Status().m_ErrorCode, c.m_Error);
        EXPECT_EQ((m_Files.*c.m_Script).m_Steps, 0);
    }
}

TEST_F(GameInterfaceModes, FailedLoadsNameTheirKindAndObject) {
    struct Case {
        const char* m_What;
        bool m_Dump;
        uint8_t m_Kind;
    };
    const Case cases[] = {
        {"saved park", false, GAME_STATUS_SAVED_GAME_LOAD_FAILED},
        {"quick-resume dump", true, GAME_STATUS_DUMP_LOAD_FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        TearDown();
        SetUp();
        StartUp();
        m_Files.m_GameLoad.m_ErrorAtStep = 1;
        // Whether the file was a quick-resume dump changes the status kind, while the error code
        // is the same for both.
        m_Files.m_LoadWasQds = c.m_Dump;
        LogCapture log;
        m_Session->LoadParkFile("a.sv6", 1);
        Frame();
        EXPECT_EQ(Status().m_Kind, c.m_Kind);
        EXPECT_EQ(Status().m_ErrorCode, GAME_ERROR_SAVED_GAME_OBJECT_MISSING);
        EXPECT_EQ(m_Files.m_Aborts, 1);
        EXPECT_TRUE(log.Contains("*** STOPPING LOAD - NEED TO PASS DATA BACK TO GUI THAT LOAD HAS FAILED!***"));
        // Object names have at most 8 characters.
        EXPECT_LE(std::string(Status().m_FailedObjectName).size(), 8u);
        // FinishLoad acts only once a load or save is done.
        EXPECT_FALSE(m_Session->FinishLoad());
        EXPECT_EQ(Interface().GetRequestedMode(), GAME_MODE_LOAD_SAVED_GAME);
    }
}

TEST_F(GameInterfaceModes, FinishLoadActsOnlyAtLoadOrSaveDone) {
    StartUp();
    // Long enough that the load is still running when the status is overwritten below, so no real
    // result gets in the way.
    m_Files.m_GameLoad.m_StepsUntilDone = 100;
    m_Session->LoadParkFile("a.sv6", 1);
    Frame();
    ASSERT_EQ(Mode(), GAME_MODE_LOAD_SAVED_GAME);
    // The status record is the session's; the screens only read it.
    GameStatusRecord& status = const_cast<GameStatusRecord&>(Status());
    for (int kind = 0; kind < 32; ++kind) {
        // Requested again for every kind, because a FinishLoad that acts replaces the requested
        // mode and would spoil the next round.
        Interface().RequestSavedGame("a.sv6", 1);  // requested 11, after-load 3
        // Written after the request, so that FinishLoad reads the kind under test and not one left
        // by the request.
        status.m_Kind = uint8_t(kind);
        const bool acts = kind == GAME_STATUS_LOAD_DONE || kind == GAME_STATUS_SAVE_DONE;
        EXPECT_EQ(m_Session->FinishLoad(), acts) << kind;
        EXPECT_EQ(Interface().GetRequestedMode(), acts ? GAME_MODE_PARK : GAME_MODE_RELOAD_SAVED_GAME) << kind;
    }
}

// A second request for a saved park while one is loading cannot just ask for the mode it is
// already in, so it asks for the reload mode. The next frame turns that back into the load mode,
// begins the new file and takes its first step.
TEST_F(GameInterfaceModes, ASavedParkRequestDuringItsLoadRestartsWithTheNewFile) {
    StartUp();
    m_Files.m_GameLoad.m_StepsUntilDone = 10;
    m_Session->LoadParkFile("first.sv6", 1);
    Frame();
    Frame();
    ASSERT_EQ(Mode(), GAME_MODE_LOAD_SAVED_GAME);
    ASSERT_EQ(m_Files.m_GameLoad.m_Steps, 2);

    m_Session->LoadParkFile("second.sv6", 4);
    EXPECT_EQ(Interface().GetRequestedMode(), GAME_MODE_RELOAD_SAVED_GAME);
    Frame();
    EXPECT_EQ(Mode(), GAME_MODE_LOAD_SAVED_GAME);
    EXPECT_EQ(Interface().GetRequestedMode(), GAME_MODE_LOAD_SAVED_GAME);
    EXPECT_EQ(m_Files.m_GameLoad.m_Begins, 2);
    EXPECT_EQ(m_Files.m_GameLoad.m_Name, "second.sv6");
    EXPECT_EQ(m_Files.m_GameLoad.m_Location, 4);
    // The count starts over with the new file: two steps went to the first one, and this one
    // belongs to the second.
    EXPECT_EQ(m_Files.m_GameLoad.m_Steps, 1);
    EXPECT_EQ(Status().m_Kind, GAME_STATUS_LOADING_SAVED_GAME);
}

// Saving leaves the park mode, and coming back must not move the player's view. The centre and
// zoom are captured by a park frame, so one has to run between moving the view and asking for the
// save.
TEST_F(GameInterfaceModes, AParkSaveReturnsToTheCapturedView) {
    StartPark();
    Views().SetZoomLevel(0, 2, 0);
    Views().SetViewCentre(0, 3000, 1800, 0, GAME_VIEW_MOVE_JUMP, 0);
    Frame();  // the capture
    EXPECT_EQ(game_main_view_capture().m_CentreX, 3000);

    m_Session->SaveGame("park");
    EXPECT_EQ(Status().m_Kind, GAME_STATUS_SAVING_GAME);
    Frame();
    EXPECT_EQ(Mode(), GAME_MODE_SAVE_GAME);
    EXPECT_EQ(Status().m_Kind, GAME_STATUS_SAVE_DONE);
    // The session adds the extension and picks the documents folder; the caller gives a bare name.
    EXPECT_EQ(m_Files.m_GameSave.m_Name, "park.sv6");
    EXPECT_EQ(m_Files.m_GameSave.m_Location, FILER_PATH_DOCUMENTS);
    ASSERT_TRUE(m_Session->FinishLoad());
    Frame();
    ASSERT_EQ(Mode(), GAME_MODE_PARK);
    int32_t x = 0, y = 0;
    Views().GetViewCentre(0, &x, &y);
    EXPECT_EQ(x, 3000);
    EXPECT_EQ(y, 1800);
    EXPECT_EQ(Views().GetZoomLevel(0), 2);
}

TEST_F(GameInterfaceModes, AnEditorSwitchWithAPendingFileReachesTheEditorLoadInOneFrame) {
    // In place before start-up, so that it can record what the session tells the HUD during the
    // switch.
    RecordingHudTarget hud;
    StartUp();
    m_Session->StartScenarioEditorWithFile("design.sc6", 2);
    EXPECT_EQ(Status().m_Kind, GAME_STATUS_SWITCHING_TO_EDITOR);
    Frame();
    ASSERT_EQ(Mode(), GAME_MODE_EDITOR_SWITCH);
    EXPECT_EQ(m_Files.m_ObjectsReload.m_Begins, 1);
    ASSERT_EQ(Status().m_Kind, GAME_STATUS_LOAD_DONE);
    ASSERT_TRUE(m_Session->FinishLoad());

    // Five steps keep the editor load from ending in its first frame: one step is taken on
    // entering the mode and the other four in the loop below.
    m_Files.m_EditorLoad.m_StepsUntilDone = 5;
    Frame();
    EXPECT_EQ(Mode(), GAME_MODE_LOAD_INTO_EDITOR);
    EXPECT_EQ(Status().m_Kind, GAME_STATUS_LOADING_INTO_EDITOR);
    EXPECT_EQ(m_Files.m_EditorLoad.m_Name, "design.sc6");
    EXPECT_EQ(m_Files.m_EditorLoad.m_Location, 2);
    EXPECT_EQ(m_Files.m_EditorLoad.m_Steps, 1);  // its first step ran in the same frame
    EXPECT_EQ(hud.CallsNamed("BeginEditorSwitch").size(), 1u);

    // The loaded file then opens in the editor the request asked for.
    for (int i = 0; i < 4; ++i)
        Frame();
    ASSERT_TRUE(m_Session->FinishLoad());
    Frame();
    EXPECT_EQ(Mode(), GAME_MODE_SCENARIO_EDITOR);
    // Still one begin: the pending file was used up by its load and is not loaded again when the
    // editor opens.
    EXPECT_EQ(m_Files.m_EditorLoad.m_Begins, 1);
}

// All three saves go through the same scenario save script and show the same status kind. What
// tells them apart is the mode, the extension, the finished and workspace flags, and the mode to
// return to.
TEST_F(GameInterfaceModes, SaveRequestsPickTheirModeFlagsAndReturnMode) {
    struct Case {
        const char* m_What;
        void (*m_Save)(GameSession&);
        int32_t m_Mode;
        const char* m_Name;
        bool m_Finished;
        bool m_Workspace;
        int32_t m_After;
    };
    const Case cases[] = {
        {"scenario", [](GameSession& s) { s.SaveScenario("s"); }, GAME_MODE_SAVE_SCENARIO, "s.sc6", true, false,
         GAME_MODE_SCENARIO_EDITOR},
        {"landscape", [](GameSession& s) { s.SaveLandscape("l"); }, GAME_MODE_SAVE_LANDSCAPE, "l.sc6", false, false,
         GAME_MODE_SCENARIO_EDITOR},
        {"workspace", [](GameSession& s) { s.SaveWorkspace("w"); }, GAME_MODE_SAVE_WORKSPACE, "w.rd6", false, true,
         GAME_MODE_TRACK_DESIGNER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        TearDown();
        SetUp();
        StartUp();
        c.m_Save(*m_Session);
        EXPECT_EQ(Status().m_Kind, GAME_STATUS_SAVING_SCENARIO);
        Frame();
        EXPECT_EQ(Mode(), c.m_Mode);
        EXPECT_EQ(Status().m_Kind, GAME_STATUS_SAVE_DONE);
        EXPECT_EQ(m_Files.m_ScenarioSave.m_Name, c.m_Name);
        EXPECT_EQ(m_Files.m_SaveFinished, c.m_Finished);
        EXPECT_EQ(m_Files.m_SaveWorkspace, c.m_Workspace);
        EXPECT_EQ(Interface().GetAfterLoadMode(), c.m_After);
    }
}

// Game speed multiplies the ticks that run, but the dump counters follow the ticks due from
// elapsed time, so a faster game does not dump more often.
TEST_F(GameInterfaceModes, TheDumpCounterCountsTicksDueNotTicksRun) {
    StartPark();
    m_Session->SetGameSpeed(3);
    const uint32_t runBefore = game_tick_run_total();
    const int stepsBefore = m_Files.m_DumpSteps;
    Frame(0.11f);  // four ticks due (the cap), ten run at speed 3
    EXPECT_EQ(game_tick_run_total() - runBefore, 10u);
    EXPECT_EQ(Interface().GetTicksSincePeriodicDump(), 4);
    EXPECT_EQ(Interface().GetTicksSinceBackgroundDump(), 4);

    // At 1200 the periodic dump starts; a refusal is tried again the next frame.
    m_Files.m_DumpBeginAnswer = false;
    // With the frame above this makes 300 frames of 4 ticks, exactly 1200. The begin is refused in
    // the last of them, so the counter keeps its value and the next frame asks again.
    for (int i = 0; i < 299; ++i)
        Frame(0.11f);
    EXPECT_EQ(Interface().GetTicksSincePeriodicDump(), 1200);
    EXPECT_EQ(m_Files.m_DumpBegins, std::vector<bool>{true});
    m_Files.m_DumpBeginAnswer = true;
    Frame(0.11f);
    EXPECT_EQ(m_Files.m_DumpBegins, (std::vector<bool>{true, true}));
    EXPECT_EQ(Interface().GetTicksSincePeriodicDump(), 0);
    // One dump step in each of the 301 frames, whether or not a dump was begun in it.
    EXPECT_EQ(m_Files.m_DumpSteps - stepsBefore, 301);
}

TEST_F(GameInterfaceModes, AParkLeftForTheFrontEndLeavesNoDumpToResume) {
    StartPark();
    ASSERT_TRUE(m_Dir.Write("auto.qds", "dump"));
    ASSERT_TRUE(m_Dir.Write("dezu.qds", "dump"));
    // Three steps keep the title park loading after one frame, so the files are seen to go at the
    // start of the load, not at its end.
    m_Files.m_ScenarioLoad.m_StepsUntilDone = 3;
    m_Session->StartFrontEnd();
    Frame();
    ASSERT_EQ(Mode(), GAME_MODE_LOAD_FRONT_END);  // the title park is not up yet
    EXPECT_FALSE(std::filesystem::exists(m_Dir.File("auto.qds")));
    EXPECT_FALSE(std::filesystem::exists(m_Dir.File("dezu.qds")));
}

TEST_F(GameInterfaceModes, TheBackgroundDumpNeedsMoreThan200Ticks) {
    StartPark();
    for (int i = 0; i < 50; ++i)
        Frame(0.11f);
    // 50 frames of 4 ticks. Exactly 200 is not enough; the short frame further down takes the
    // counter past it.
    ASSERT_EQ(Interface().GetTicksSinceBackgroundDump(), 200);
    m_Session->OnWillResignActive();
    EXPECT_TRUE(m_Files.m_DumpBegins.empty());
    Frame(0.05f);
    m_Session->OnWillResignActive();
    // The begin's flag is false for a background dump and true for a periodic one. A started dump
    // sets the background counter back to 0.
    EXPECT_EQ(m_Files.m_DumpBegins, std::vector<bool>{false});
    EXPECT_EQ(Interface().GetTicksSinceBackgroundDump(), 0);
}

TEST_F(GameInterfaceModes, ParkStatusShowsTemperatureInTheChosenUnitAndTheComingWeather) {
    struct Case {
        int8_t m_Temperature;
        int m_Units;
        uint16_t m_Timer;
        int32_t m_Shown;
        int32_t m_WeatherShown;
    };
    // With units 1 the value is shown as 9/5 plus 32: 25 gives 45 + 32 = 77. The weather shown
    // switches to the coming one once the timer is below 960, so 959 shows 4 and 960 still shows
    // 1, while the plain weather field stays at the current one.
    const Case cases[] = {
        {25, 1, 2000, 77, 1},
        {25, 0, 2000, 25, 1},
        {0, 1, 959, 32, 4},
        {10, 1, 960, 50, 1},
    };
    StartPark();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.m_Temperature) << " units " << c.m_Units);
        ClimateState& climate = g_GameState.m_Park.m_Climate;
        climate.m_CurrentTemperature = c.m_Temperature;
        climate.m_WeatherTimer = c.m_Timer;
        climate.m_CurrentWeather = 1;
        climate.m_NextWeather = 4;
        game_set_temperature_units(c.m_Units);
        m_Session->SetPaused(true);  // the climate stays as set
        // No time passes, but the frame still refreshes the status record from the values set
        // above.
        Frame(0.0f);
        EXPECT_EQ(Status().m_Temperature, c.m_Shown);
        EXPECT_EQ(Status().m_Weather, 1);
        EXPECT_EQ(Status().m_WeatherShown, c.m_WeatherShown);
        EXPECT_EQ(Status().m_GameFlags & 1, 1);
        EXPECT_EQ(Status().m_Kind, GAME_MODE_PARK + 1);
    }
}

// Sound is placed relative to what the player sees, so after a tick the listener's rectangle must
// match the main view's drawing target in position and size.
TEST_F(GameInterfaceModes, TheTickPlacesTheSoundListenerOnTheMainView) {
    StartPark();
    Views().SetViewCentre(0, 4096, 4096, 0, GAME_VIEW_MOVE_JUMP, 0);
    Frame(0.05f);
    DrawingTarget target{};
    ASSERT_TRUE(Views().GetDrawingTarget(0, &target));
    EXPECT_EQ(game_audio_view().m_X, target.m_X);
    EXPECT_EQ(game_audio_view().m_Y, target.m_Y);
    EXPECT_EQ(game_audio_view().m_Width, target.m_Width);
    EXPECT_EQ(game_audio_view().m_Height, target.m_Height);
}

TEST_F(GameInterfaceRender, ModesWithoutAParkDrawABlankFrame) {
    EXPECT_EQ(Interface().RenderViews(), 0);  // renderer off
    EXPECT_EQ(draws().m_BlankFrames, 0);
    // Start-up brings the renderer up. The return value is 0 both before and after, so the blank
    // frame count is what shows the difference.
    StartUp();
    EXPECT_EQ(Interface().RenderViews(), 0);
    EXPECT_EQ(draws().m_BlankFrames, 1);
    EXPECT_EQ(draws().m_BitmapDraws, 0);
}

TEST_F(GameInterfaceRender, AParkIsDrawnAndItsFramesCounted) {
    RecordingHudTarget hud;
    StartPark();
    const uint32_t frames = g_GameViewRenderer->m_FrameCounter;
    m_Session->Render();
    EXPECT_EQ(draws().m_BitmapDraws, 1);
    EXPECT_EQ(g_GameViewRenderer->m_FrameCounter, frames + 1);
    EXPECT_EQ(hud.m_Counters[GAME_COUNTER_RENDERS], 1);
    // Paused: drawn, the animation frame stays.
    m_Session->SetPaused(true);
    m_Session->Render();
    EXPECT_EQ(draws().m_BitmapDraws, 2);
    EXPECT_EQ(g_GameViewRenderer->m_FrameCounter, frames + 1);
}

TEST_F(GameInterfaceRender, OnlyDirtyViewsAreRenderedAndThenClean) {
    StartPark();
    int renders = 0;
    // The render hook's lambda has no capture, so it reaches the test's counter through this
    // static pointer, which is set again on each run.
    static int* s_Renders;
    s_Renders = &renders;
    GameViewRenderGuard guard([](DrawingTarget, int32_t, uint32_t, uint16_t) { return ++*s_Renders; });
    // Start-up and the park's first frames may leave views dirty; without this the first render
    // could draw and the count of 0 would fail.
    views_clear_dirty();
    m_Session->Render();
    EXPECT_EQ(renders, 0);
    views_mark_any_dirty();
    m_Session->Render();
    EXPECT_EQ(renders, 1);
    EXPECT_FALSE(views_any_dirty());
}

TEST_F(GameInterfaceRender, Mode6LeavesTheRenderFlagsAsTheyAre) {
    struct Case {
        void (*m_Start)(GameSession&);
        int32_t m_Mode;
        bool m_Kept;
    };
    const Case cases[] = {
        {[](GameSession& s) { s.StartWorkspaceMode6(); }, GAME_MODE_WORKSPACE_6, true},
        {[](GameSession& s) { s.StartWorkspaceMode7(); }, GAME_MODE_WORKSPACE_7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Mode);
        TearDown();
        SetUp();
        StartUp();
        c.m_Start(*m_Session);
        Frame();
        // The workspace is prepared first, like a load; its mode is entered in the frame after
        // FinishLoad.
        ASSERT_TRUE(m_Session->FinishLoad());
        Frame();
        ASSERT_EQ(Mode(), c.m_Mode);
        // Set by hand after the mode is entered, so the comparison shows whether Render itself
        // writes the flags: mode 7 does, mode 6 does not.
        Views().SetRenderFlags(0, 0x1234);
        m_Session->Render();
        EXPECT_EQ(Views().GetRenderFlags(0) == 0x1234, c.m_Kept);
    }
}

TEST_F(GameInterfaceRender, TheMainViewTakesTheInteractionModeWithoutSuppressedBits) {
    struct Case {
        uint16_t m_Interaction;
        uint16_t m_Suppress;
        int m_Grid;
        uint16_t m_Expected;  // beside the option flags
    };
    const Case cases[] = {
        {0x0180, 0, 1, 0x0180}, {0x0180, 0x0100, 1, 0x0080}, {0x0180, 0, 0, 0x0100},  // without grid lines bit 7 goes
    };
    StartPark();
    for (const Case& c : cases) {
        game_set_gridlines(c.m_Grid);
        Interface().SetInteractionMode(c.m_Interaction);
        Interface().SetViewOptionMask(c.m_Suppress);
        // The suppressed bits are taken from the option flags as well as from the interaction
        // mode. This is worked out after the grid setting of the case, since the flags come from
        // the options in force.
        const uint16_t options = uint16_t(game_view_flags_from_options() & ~c.m_Suppress);
        m_Session->Render();
        EXPECT_EQ(Views().GetRenderFlags(0), uint16_t(c.m_Expected | options)) << c.m_Interaction;
    }
}

TEST_F(GameInterfaceRender, TheRendererComesBackWithItsPreviewTexture) {
    StartUp();
    const GameViewTexture* first = Interface().GetFilePreviewTexture();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_Width, 512);
    // Switching the renderer off stops the session's frames too, so Frame cannot bring it back;
    // Render does. The earlier texture pointer is not used after this, and the texture is asked
    // for again.
    g_GameViewRenderer->SetActive(0);
    Frame();  // nothing runs while it is inactive
    EXPECT_EQ(Mode(), GAME_MODE_IDLE);
    m_Session->Render();  // brings it back
    EXPECT_TRUE(g_GameViewRenderer->IsActive());
    EXPECT_NE(Interface().GetFilePreviewTexture(), nullptr);
}
