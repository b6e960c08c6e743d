// Loading from the editor's file browsers as an author does it, in the editor entered from the
// front end, with files the game itself saved into the Documents folder: the browser closes at
// the confirmation, the controller loads once it has gone, and the editor's bar and stage screen
// come back for the loaded file; a saved park becomes an unnamed landscape, a park to convert
// goes as the saved-park load into the editor, a workspace into the track designer; a load that
// fails ends on the front end with its error shown.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "game/core/GameState.h"
#include "game/files/park_file.h"
#include "game/files/park_load.h"
#include "game/files/scenario_list.h"
#include "game/rides/ride.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIText.h"
#include "hud/HudFrontend.h"
#include "hud/screens/editor/EditorFileBrowser.h"
#include "hud/screens/editor/LoEditorLoadLandscape.h"
#include "hud/screens/frontend/LoDialogYesNo.h"
#include "tests/hud/screens/editor/EditorHarness.h"
#include "tests/support/ParkFileFixtures.h"
#include "tests/support/ScenarioFileFixtures.h"

namespace {

class EditorLoadFlow : public EditorHarness {
protected:
    // Past the title park's scripted load, the game's own files from here on.
    void Enter(bool designer) {
        if (designer)
            EnterTrackDesigner();
        else
            EnterScenarioEditor();
        ASSERT_FALSE(HasFatalFailure());
        park_file_provider_set(nullptr);
    }
    void SaveScenarioKind(const char* file, bool workspace) {
        editor_set_file_kind(false, workspace);
        int error = 0;
        ASSERT_NE(scenario_save_begin(file, FILER_PATH_DOCUMENTS, false, workspace), 0) << file;
        ASSERT_EQ(park_file_fixture_run(scenario_save_step, &error), 1) << file << " error " << error;
    }
    // The park saved as a park of the player's own (not one of the title park's lineage, whose
    // locked scenario would keep it off the list).
    void SavePark(const char* file) {
        std::memset(g_GameState.m_Park.m_ScenarioFileName, 0, sizeof g_GameState.m_Park.m_ScenarioFileName);
        int error = 0;
        ASSERT_NE(game_save_begin(file, FILER_PATH_DOCUMENTS), 0) << file;
        ASSERT_EQ(park_file_fixture_run(game_save_step, &error), 1) << file << " error " << error;
    }
    EditorFileBrowser* OpenBrowser(int type) {
        scenario_list_scan();
        m_Session->RefreshSavedGames();
        Layouts()->OpenLayout(type, true);
        Frames(2);
        auto* b = static_cast<EditorFileBrowser*>(FindLayout(type));
        return b != nullptr && !b->IsFinished() ? b : nullptr;
    }
    // The row of the file, selected by a tap; false when it is not listed.
    bool Pick(EditorFileBrowser* b, const char* rowPrefix, const char* file) {
        for (int row = 0; row < b->GetRowCount(); ++row) {
            b->SelectRow(row);
            if (std::string(b->GetSelectedFile()) == file)
                return Tap((rowPrefix + std::to_string(row)).c_str());
        }
        return false;
    }
    // Confirm, yes, and the load run to its end.
    void Confirm(const char* screen, int type) {
        ASSERT_TRUE(Tap((std::string(screen) + "Confirm").c_str()));
        ASSERT_TRUE(Answer(screen, true));
        EXPECT_FALSE(Open(type)) << "the browser closes at the answer";
        ASSERT_TRUE(RunUntil([this] { return Editor() != nullptr && Editor()->GetPendingAction() == 0; }, 600))
            << "pending " << (Editor() != nullptr ? Editor()->GetPendingAction() : -1);
        Frames(3);
    }
    static int RidesInUse() {
        int n = 0;
        for (const Ride& r : g_GameState.m_Park.m_Rides)
            n += r.m_Type != RIDE_TYPE_NONE;
        return n;
    }
};

}  // namespace

TEST_F(EditorLoadFlow, ASavedLandscapeLoadsAfterTheBrowserHasGoneAndTheEditorComesBack) {
    Enter(false);
    GoToStage(EDITOR_STAGE_LANDSCAPE);
    SaveScenarioKind("Hills.sc6", false);
    GoToStage(EDITOR_STAGE_OBJECT_SELECTION);
    EditorFileBrowser* b = OpenBrowser(LAYOUT_EDITOR_LOAD_LANDSCAPE);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(Pick(b, "EditorLoadLandscapeView", "Hills.sc6"));
    Confirm("EditorLoadLandscape", LAYOUT_EDITOR_LOAD_LANDSCAPE);
    EXPECT_EQ(Kind(), STATUS_SCENARIO_EDITOR);
    EXPECT_EQ(editor_stage(), EDITOR_STAGE_LANDSCAPE);
    EXPECT_TRUE(Open(LAYOUT_EDITOR_MAIN01)) << "the stage bar is back";
    EXPECT_TRUE(Open(LAYOUT_EDITOR_LANDSCAPE)) << "with the landscape stage's screen";
    EXPECT_FALSE(m_Session->IsPaused());
}

TEST_F(EditorLoadFlow, ASavedParkLoadsAsAnUnnamedLandscapeWithoutRides) {
    Enter(false);
    GoToStage(EDITOR_STAGE_LANDSCAPE);
    SavePark("Visit.sv6");
    EditorFileBrowser* b = OpenBrowser(LAYOUT_EDITOR_LOAD_LANDSCAPE);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(Tap("EditorLoadLandscapeTab1"));
    ASSERT_TRUE(Pick(b, "EditorLoadLandscapeView", "Visit.sv6"));
    Confirm("EditorLoadLandscape", LAYOUT_EDITOR_LOAD_LANDSCAPE);
    EXPECT_EQ(Kind(), STATUS_SCENARIO_EDITOR);
    EXPECT_EQ(editor_stage(), EDITOR_STAGE_LANDSCAPE);
    EXPECT_STREQ(park_file_info().m_Name, "Unnamed");
    EXPECT_EQ(RidesInUse(), 0);
    EXPECT_TRUE(Open(LAYOUT_EDITOR_MAIN01));
}

TEST_F(EditorLoadFlow, AParkToConvertAsksTheConvertQuestionAndGoesAsTheSavedParkLoad) {
    Enter(false);
    GoToStage(EDITOR_STAGE_LANDSCAPE);
    SavePark("Visit.sv6");
    EditorFileBrowser* b = OpenBrowser(LAYOUT_EDITOR_LOAD_LANDSCAPE);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(Tap("EditorLoadLandscapeTab3"));
    ASSERT_TRUE(Pick(b, "EditorLoadLandscapeView", "Visit.sv6"));
    auto* confirm = static_cast<GUIButtonFrame*>(b->GetWidget(EditorFileBrowser::CONFIRM));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->GetLabel()->GetText(), "HUD_LOADSAVE_CONVERT_GAME_BUTTON");
    ASSERT_TRUE(Tap("EditorLoadLandscapeConfirm"));
    auto* question = static_cast<LoDialogYesNo*>(FindLayout(LAYOUT_DIALOG_YES_NO));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->GetKind(), 10);
    ASSERT_TRUE(Answer("EditorLoadLandscape", true));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_LOAD_SAVED_GAME);
    ASSERT_TRUE(RunUntil([this] { return Editor() != nullptr && Editor()->GetPendingAction() == 0; }, 600));
    Frames(3);
    EXPECT_EQ(Kind(), STATUS_SCENARIO_EDITOR);
    EXPECT_TRUE(Open(LAYOUT_EDITOR_MAIN01));
}

TEST_F(EditorLoadFlow, AConvertedParkSavedMidwayGoesOnAtItsStageWithItsNames) {
    Enter(false);
    GoToStage(EDITOR_STAGE_LANDSCAPE);
    // As every park that was played carries it.
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_CONVERTED;
    SavePark("Visit.sv6");
    EditorFileBrowser* b = OpenBrowser(LAYOUT_EDITOR_LOAD_LANDSCAPE);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(Tap("EditorLoadLandscapeTab3"));
    ASSERT_TRUE(Pick(b, "EditorLoadLandscapeView", "Visit.sv6"));
    Confirm("EditorLoadLandscape", LAYOUT_EDITOR_LOAD_LANDSCAPE);
    ASSERT_EQ(Kind(), STATUS_SCENARIO_EDITOR);
    GoToStage(EDITOR_STAGE_OPTIONS);
    std::snprintf(g_GameState.m_Park.m_ScenarioName, sizeof g_GameState.m_Park.m_ScenarioName, "%s", "Kept");
    // Saved from the pause menu's landscape save; the editor comes back to the same park.
    ASSERT_NE(Layouts()->OpenLayoutWithArg(LAYOUT_EDITOR_SAVE_LANDSCAPE, 0, false), nullptr);
    Frames(1);
    Type("LandscapeChangeName", "Midway");
    Frames(1);
    ASSERT_TRUE(Tap("SaveLandscapeSave"));
    ASSERT_TRUE(RunUntil(
        [this] { return std::filesystem::exists(m_Dir.File("Midway.sc6")) && Kind() == STATUS_SCENARIO_EDITOR; }, 600))
        << "status " << Kind();
    Frames(3);
    EXPECT_EQ(editor_stage(), EDITOR_STAGE_OPTIONS);
    EXPECT_STREQ(g_GameState.m_Park.m_ScenarioName, "Kept");
    // A second save changes nothing either.
    ASSERT_NE(Layouts()->OpenLayoutWithArg(LAYOUT_EDITOR_SAVE_LANDSCAPE, 0, false), nullptr);
    Frames(1);
    Type("LandscapeChangeName", "Midway 2");
    Frames(1);
    ASSERT_TRUE(Tap("SaveLandscapeSave"));
    ASSERT_TRUE(RunUntil(
        [this] { return std::filesystem::exists(m_Dir.File("Midway 2.sc6")) && Kind() == STATUS_SCENARIO_EDITOR; },
        600));
    Frames(3);
    EXPECT_EQ(editor_stage(), EDITOR_STAGE_OPTIONS);
    EXPECT_STREQ(g_GameState.m_Park.m_ScenarioName, "Kept");
}

TEST_F(EditorLoadFlow, AWorkspaceLoadsIntoTheTrackDesigner) {
    Enter(true);
    SaveScenarioKind("Drawn.rd6", true);
    EditorFileBrowser* b = OpenBrowser(LAYOUT_EDITOR_LOAD);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(Pick(b, "EditorLoadView", "Drawn.rd6"));
    Confirm("EditorLoad", LAYOUT_EDITOR_LOAD);
    EXPECT_EQ(Kind(), STATUS_TRACK_DESIGNER);
    EXPECT_TRUE(Open(LAYOUT_EDITOR_MAIN01) || Open(LAYOUT_EDITOR_TRACK_DESIGNER)) << "the designer's bar is back";
}

TEST_F(EditorLoadFlow, ALoadThatFailsEndsOnTheFrontEndWithItsError) {
    Enter(false);
    // Listed (its header and info read) but no park in it.
    ASSERT_TRUE(m_Dir.Write("Broken.sc6", scenario_fixture_file(scenario_fixture_info("Broken", 4, 1))));
    EditorFileBrowser* b = OpenBrowser(LAYOUT_EDITOR_LOAD_LANDSCAPE);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(Pick(b, "EditorLoadLandscapeView", "Broken.sc6"));
    ASSERT_TRUE(Tap("EditorLoadLandscapeConfirm"));
    ASSERT_TRUE(Answer("EditorLoadLandscape", true));
    ASSERT_TRUE(RunUntil([this] { return Front() != nullptr && FindLayout(LAYOUT_DIALOG) != nullptr; }, 900));
    EXPECT_EQ(Editor(), nullptr) << "the editor is gone";
    // The harness stands a stub in for the message: it keeps the text it was opened with.
    auto* dialog = static_cast<StubLayout*>(FindLayout(LAYOUT_DIALOG));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->m_Text.empty());
}
