// The session's status driving the HUD: loads and saves that finish or fail, failed dump
// resumes, and the mode objects each leaves behind. On the headless GL harness, where the
// session's renderer runs.
#include <gtest/gtest.h>

#include <string>

#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/files/quick_dump.h"
#include "gui/GUIText.h"
#include "hud/AppManager.h"
#include "hud/HudEditor.h"
#include "hud/HudFrontend.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "tests/support/HudHarness.h"

namespace {

class HudSessionStatus : public HudHarness {
protected:
    HudSessionStatus() { m_Options.m_Gl = true; }
    void SetUp() override {
        HudHarness::SetUp();
        Stub(LAYOUT_DIALOG);
    }
    // The launch with the front end's park file present; frames until the front end plays.
    bool StartFrontEnd() {
        if (!m_Dir.Write("quandle park.sea", "title"))
            return false;
        return StartUp() && RunUntil([this] { return Playing(); });
    }
    bool StartUp() {
        App()->OnDidBecomeActive();
        return RunUntil([this] { return Hud()->IsHudStarted(); }, 600);
    }
    template <typename Condition>
    bool RunUntil(Condition done, int frames = 60) {
        for (int i = 0; i < frames && !done(); ++i)
            Frames(1);
        return done();
    }
    int Status() const { return m_Session->GetStatus().m_Kind; }
    bool Playing() const { return Status() >= GAME_STATUS_PLAYING_FIRST && Status() <= GAME_STATUS_PLAYING_LAST; }
    // The dialogs open now, by their text.
    std::vector<std::string> Dialogs() const {
        std::vector<std::string> texts;
        for (StubLayout* stub : StubLayout::Alive())
            if (stub->GetLayoutId() == LAYOUT_DIALOG && !stub->IsFinished())
                texts.push_back(stub->m_Text);
        return texts;
    }
    static std::string ErrorText(int code, const char* name) {
        char text[512];
        load_save_error_text(text, sizeof text, code, 0, 0, name);
        return text;
    }
    // The park a scenario load leaves, from the front end.
    bool LoadPark() {
        Hud()->OnLoadGame("park.sc6", 1);
        return RunUntil([this] { return Playing(); });
    }
};

TEST_F(HudSessionStatus, AFailedLoadsErrorShowsOnlyAfterTheFrontEndsOwnLoad) {
    ASSERT_TRUE(StartFrontEnd());
    ASSERT_NE(Hud()->GetHudFrontend(), nullptr);
    m_Files.m_ScenarioLoad.m_ErrorAtStep = 1;
    Hud()->OnLoadGame("broken.sc6", 1);
    EXPECT_EQ(Hud()->GetHudFrontend(), nullptr);
    EXPECT_NE(Hud()->GetHudGame(), nullptr);
    EXPECT_TRUE(Hud()->ShouldShowParkWindowAfterLoad());
    Frames(1);  // the load fails: the error waits, the front end loads in three steps
    m_Files.m_ScenarioLoad.m_ErrorAtStep = 0;
    m_Files.m_ScenarioLoad.m_StepsUntilDone = 3;
    EXPECT_EQ(Status(), GAME_STATUS_FRONT_END_REQUESTED);
    EXPECT_TRUE(Hud()->GetLoadError().m_Pending);
    EXPECT_EQ(Hud()->GetLoadError().m_Code, GAME_ERROR_SCENARIO_OBJECT_MISSING);
    EXPECT_EQ(Hud()->GetHudGame(), nullptr);
    EXPECT_EQ(Hud()->GetHudFrontend(), nullptr);
    const std::string missing = Hud()->GetLoadError().m_ObjectName;

    // A clock past the frame's budget at every reading: one load step a frame, so the front
    // end's load is seen under way.
    g_GameInterface->SetFrameClock([now = 0.0]() mutable { return now += 1.0; });
    Frames(2);
    EXPECT_EQ(Status(), GAME_STATUS_LOADING);
    EXPECT_TRUE(Dialogs().empty());
    ASSERT_TRUE(RunUntil([this] { return Playing(); }));
    EXPECT_EQ(m_Files.m_ScenarioLoad.m_Name, "quandle park.sea");
    EXPECT_EQ(Dialogs(), std::vector<std::string>({ErrorText(GAME_ERROR_SCENARIO_OBJECT_MISSING,
                                                             missing.empty() ? nullptr : missing.c_str())}));
    EXPECT_FALSE(Hud()->GetLoadError().m_Pending);
    ASSERT_NE(Hud()->GetHudFrontend(), nullptr);
    EXPECT_NE(Hud()->GetHudFrontend()->GetMainMenu(), nullptr);  // opened by the finished load
    Frames(5);
    EXPECT_EQ(Dialogs().size(), 1u);  // shown once
}

TEST_F(HudSessionStatus, AFileThatCannotBeOpenedFailsAsALoadAndAFailingFrontEndFallsBackOnce) {
    ASSERT_TRUE(StartFrontEnd());
    m_Files.m_ScenarioLoad.m_BeginResult = 0;  // no park, and no front-end park either
    Hud()->OnLoadGame("missing.sc6", 1);
    Frames(1);  // the request fails at once: status 10 with its error, no step runs
    EXPECT_TRUE(Hud()->GetLoadError().m_Pending);
    EXPECT_EQ(Hud()->GetLoadError().m_Code, GAME_ERROR_CANNOT_OPEN_SCENARIO);
    EXPECT_EQ(Status(), GAME_STATUS_FRONT_END_REQUESTED);
    Frames(10);
    EXPECT_EQ(Logs().Count("the default park stands in"), 1);
    EXPECT_EQ(Logs().Count("The default park could not be built"), 1);  // no objects here
    EXPECT_EQ(m_Files.m_ScenarioLoad.m_Begins, 3);  // the front end, the park, the front end: no loop
    EXPECT_EQ(Dialogs(), std::vector<std::string>({ErrorText(GAME_ERROR_CANNOT_OPEN_SCENARIO, nullptr)}));
    EXPECT_NE(Hud()->GetHudFrontend(), nullptr);
    EXPECT_EQ(Hud()->GetHudGame(), nullptr);

    // The next load from the front end is a new chance.
    m_Files.m_ScenarioLoad.m_BeginResult = 1;
    ASSERT_TRUE(LoadPark());
    EXPECT_NE(Hud()->GetHudGame(), nullptr);
}

TEST_F(HudSessionStatus, AFailedDumpResumeTriesTheNextDumpThenTheFrontEnd) {
    ASSERT_TRUE(m_Dir.Write("quandle park.sea", "title"));
    m_Files.m_LatestDump = QDS_FROM_BACKGROUND_DUMP | QDS_KIND_PARK;
    m_Files.m_LoadWasQds = true;
    m_Files.m_GameLoad.m_ErrorAtStep = 1;
    ASSERT_TRUE(StartUp());
    EXPECT_NE(Hud()->GetHudGame(), nullptr);
    EXPECT_STREQ(g_GameInterface->GetFileName(), "dezu.qds");

    m_Files.m_LatestDump = QDS_KIND_PARK;  // the periodic dump is next
    Frames(1);
    EXPECT_EQ(m_Files.m_GameLoad.m_Name, "dezu.qds");
    EXPECT_EQ(Status(), GAME_STATUS_LOADING_SAVED_GAME);
    EXPECT_STREQ(g_GameInterface->GetFileName(), "auto.qds");
    EXPECT_NE(Hud()->GetHudGame(), nullptr);
    EXPECT_EQ(Hud()->GetHudFrontend(), nullptr);

    m_Files.m_LatestDump = QDS_NONE;
    Frames(1);  // that one fails too: nothing is left to resume
    EXPECT_EQ(m_Files.m_GameLoad.m_Name, "auto.qds");
    EXPECT_EQ(m_Files.m_GameLoad.m_Begins, 2);
    EXPECT_EQ(Status(), GAME_STATUS_FRONT_END_REQUESTED);
    EXPECT_EQ(Hud()->GetHudGame(), nullptr);
    EXPECT_NE(Hud()->GetHudFrontend(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return Playing(); }));
    EXPECT_EQ(m_Files.m_ScenarioLoad.m_Name, "quandle park.sea");
    EXPECT_TRUE(Dialogs().empty());  // a dump that fails is no error of the player's
}

TEST_F(HudSessionStatus, LoadFinishedResetsTheToolStateAndTheParkWindowFlagFollowsTheLoad) {
    ASSERT_TRUE(StartFrontEnd());
    Hud()->GetToolState()[3] = 7;
    Hud()->SetToolSetting(4, 9);
    Hud()->SetFocusTarget(1, 2, 77);
    ASSERT_TRUE(LoadPark());
    EXPECT_EQ(Hud()->GetToolState()[3], 26);
    EXPECT_EQ(Hud()->GetToolSetting(4), 0);
    EXPECT_EQ(Hud()->GetFocusObject(), 0);
    EXPECT_TRUE(Hud()->ShouldShowParkWindowAfterLoad());
    EXPECT_NE(Hud()->GetHudGame(), nullptr);

    // Resuming a park file from the park: the park's HUD object stays; no park window after it.
    HudGame* game = Hud()->GetHudGame();
    ASSERT_TRUE(game->ResumeGame("saved.sv6", 1));  // the pause menu's request the switch takes up
    Hud()->OnResumeGame("saved.sv6", 1);
    EXPECT_FALSE(Hud()->ShouldShowParkWindowAfterLoad());
    EXPECT_EQ(Hud()->GetHudGame(), game);
    EXPECT_EQ(game->GetPendingAction(), HUD_GAME_PENDING_NONE);
    ASSERT_TRUE(RunUntil([this] { return Playing(); }));
    EXPECT_EQ(m_Files.m_GameLoad.m_Name, "saved.sv6");

    // A name the session would cut is refused whole.
    const std::string longName(GAME_INTERFACE_FILE_NAME_BYTES, 'n');
    Hud()->OnResumeGame(longName.c_str(), 1);
    EXPECT_TRUE(Logs().Contains("too long for the session is refused"));
    EXPECT_TRUE(Playing());
}

TEST_F(HudSessionStatus, SavesGiveInputBackAndAFailedSaveKeepsTheParkRunning) {
    ASSERT_TRUE(StartFrontEnd());
    ASSERT_TRUE(LoadPark());
    StubLayoutShape shape;
    shape.m_Window = true;
    Stub(LAYOUT_INFO_PARK, shape);
    Layouts()->OpenLayout(LAYOUT_INFO_PARK, false);
    Frames(1);
    HudLayout* window = FindLayout(LAYOUT_INFO_PARK);
    ASSERT_NE(window, nullptr);

    window->SetInputEnabled(false);
    m_Session->SaveGame("mine");
    ASSERT_TRUE(RunUntil([this] { return Status() == GAME_STATUS_SAVE_DONE; }));
    EXPECT_TRUE(window->AcceptsInput());
    ASSERT_TRUE(RunUntil([this] { return Playing(); }));

    window->SetInputEnabled(false);
    m_Files.m_GameSave.m_BeginResult = 0;
    m_Session->SaveGame("mine");
    ASSERT_TRUE(RunUntil([this] { return Playing(); }));
    EXPECT_TRUE(window->AcceptsInput());
    EXPECT_NE(Hud()->GetHudGame(), nullptr);
    EXPECT_EQ(Hud()->GetHudFrontend(), nullptr);
    Frames(3);
    EXPECT_EQ(Dialogs(), std::vector<std::string>({ErrorText(GAME_ERROR_CANNOT_OPEN_FOR_SAVE, nullptr)}));
    EXPECT_EQ(g_GameInterface->GetCurrentMode(), GAME_MODE_PARK);
}

TEST_F(HudSessionStatus, ASaveThatWorkedIsConfirmedByTheFilesNameAndAFailedOneIsNot) {
    ASSERT_TRUE(StartFrontEnd());
    ASSERT_TRUE(LoadPark());
    Hud()->GetResourceManager()->LoadResources();  // the game's art and words, for the frame
    ClearSounds();
    m_Session->SaveGame("Hilltop Park");
    ASSERT_TRUE(RunUntil([this] { return Playing(); }));
    Frames(20);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 1) << DumpWidgets();
    const auto* notice = dynamic_cast<LoWarning*>(FindLayout(LAYOUT_WARNING));
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->GetText(), nullptr);
    EXPECT_EQ(notice->GetText()->GetText(), std::string(hud_text("HUD_LOADSAVE_FILE_SAVED_ON")) + "\n\"Hilltop Park\"");
    EXPECT_TRUE(Sounds().empty()) << "good news without the error sound";
    EXPECT_TRUE(SavePng(std::string(PW_TEST_BINARY_DIR) + "/HudSessionStatusGl_saved.png"));
    Wait(4.0f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 0);

    m_Files.m_GameSave.m_BeginResult = 0;
    m_Session->SaveGame("mine");
    ASSERT_TRUE(RunUntil([this] { return Playing(); }));
    Frames(3);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_WARNING), 0);
    EXPECT_EQ(Dialogs(), std::vector<std::string>({ErrorText(GAME_ERROR_CANNOT_OPEN_FOR_SAVE, nullptr)}));
}

TEST_F(HudSessionStatus, EditorSwitchesFromTheFrontEndMakeTheEditorsObject) {
    struct Case {
        void (::HudManager::*m_Switch)();
        int32_t m_AfterLoad;
    };
    const Case cases[] = {
        {&::HudManager::OnStartScenarioEditor, GAME_MODE_SCENARIO_EDITOR},
        {&::HudManager::OnStartTrackDesigner, GAME_MODE_TRACK_DESIGNER},
        {&::HudManager::OnStartWorkspaceMode6, GAME_MODE_WORKSPACE_6},
        {&::HudManager::OnStartWorkspaceMode7, GAME_MODE_WORKSPACE_7},
    };
    for (const Case& c : cases) {
        Hud()->DeleteModeObjects();
        Hud()->CreateHudFrontend();
        (Hud()->*c.m_Switch)();
        EXPECT_EQ(g_GameInterface->GetRequestedMode(), GAME_MODE_EDITOR_SWITCH) << c.m_AfterLoad;
        EXPECT_EQ(g_GameInterface->GetAfterLoadMode(), c.m_AfterLoad);
        EXPECT_EQ(Status(), GAME_STATUS_SWITCHING_TO_EDITOR);
        EXPECT_EQ(Hud()->GetHudFrontend(), nullptr);
        EXPECT_NE(Hud()->GetHudEditor(), nullptr);
    }
    // From the editor back to the front end: the editor's object goes.
    Hud()->OnReturnToFrontend();
    EXPECT_EQ(g_GameInterface->GetRequestedMode(), GAME_MODE_LOAD_FRONT_END);
    EXPECT_EQ(Hud()->GetHudEditor(), nullptr);
    EXPECT_NE(Hud()->GetHudFrontend(), nullptr);
}

}  // namespace
