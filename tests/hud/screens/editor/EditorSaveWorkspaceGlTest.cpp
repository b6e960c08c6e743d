// The track designer's save window: the name of a new workspace, the picker of every
// workspace by its display name, a replace that is asked first and keeps the old file when its
// write fails, a rename onto another workspace refused and shown, and no event taken while the
// saving overlay shows. Workspaces are files in the temp Documents folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "gui/GUITypes.h"
#include "hud/HudEventManager.h"
#include "hud/HudResourceManager.h"
#include "tests/hud/screens/editor/EditorSaveHarness.h"

namespace {

// Exercises the track designer's save window against .rd6 files, using the same harness and window
// type as the landscape tests but with its own widget names and keyboard tags. A test puts its
// workspaces on disk, opens the window, acts by taps or typed text, and compares the window, the
// pending action and the files. As the save itself runs in later frames, the tests check the
// pending action or the untouched file first and then poll for the outcome.
constexpr int SAVE = LAYOUT_EDITOR_SAVE;

class EditorSaveWorkspace : public EditorSaveHarness {
protected:
    void SetUp() override {
        EditorSaveHarness::SetUp();
        EnterTrackDesigner();
        // EnterTrackDesigner can fail fatally and still return here, and the steps below count on
        // its having worked.
        if (HasFatalFailure())
            return;
        PointerMode(false);
        SeparateShippedFiles();
        GameFiles();
    }
    void OpenSave() {
        // Closing first and running a frame makes sure the window found afterwards is the one
        // opened here.
        Layouts()->CloseLayoutsOfType(SAVE);
        Frames(1);
        ASSERT_NE(Layouts()->OpenLayout(SAVE, false), nullptr);
        Frames(1);
        ASSERT_NE(Window(), nullptr);
    }
    EditorSaveWindow* Window() const { return SaveWindow(SAVE); }
    void OpenPicker() {
        ASSERT_TRUE(Tap("EditorSaveName"));
        ASSERT_TRUE(Window()->IsPickerOpen());
    }
    std::vector<std::string> PickerRows() const { return Rows(SAVE, "EditorSaveText"); }
};

TEST_F(EditorSaveWorkspace, ANewWorkspaceSavesAsWorkspace) {
    ASSERT_NO_FATAL_FAILURE(OpenSave());
    EXPECT_STREQ(Window()->GetSaveName(), "workspace");
    EXPECT_EQ(NameLabel(SAVE), "workspace");
    EXPECT_EQ(Window()->GetRoot(), Widget("EditorSavePanel"));
    ASSERT_TRUE(Tap("EditorSaveSave"));
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_SAVE_WORKSPACE);
    // Waits for both the file and the return to the designer, as the status may change on the way.
    ASSERT_TRUE(RunUntil([this] { return Exists("workspace.rd6") && Kind() == STATUS_TRACK_DESIGNER; }, 240))
        << "status " << Kind();
    // The session is asked by name without the extension. The second name was never saved, so a
    // lookup that says yes to anything would fail.
    EXPECT_TRUE(m_Session->WorkspaceFileExists("workspace"));
    EXPECT_FALSE(m_Session->WorkspaceFileExists("nothing"));
}

TEST_F(EditorSaveWorkspace, ThePickerListsEveryWorkspaceByItsDisplayNameAndATapTakesIt) {
    // The stored names differ from the files': a workspace shows its file's name.
    Put(true, "Beta.rd6", "Stored one", WORKSPACE);
    Put(true, "Alpha 2.rd6", "Stored two", WORKSPACE);
    // Neither of the next two files is a workspace, so they must stay out of the list.
    Put(true, "Scenario.sc6", "Scenario", FINISHED);
    Put(true, "Hill.sc6", "Hill", LANDSCAPE);
    ASSERT_NO_FATAL_FAILURE(OpenSave());
    ASSERT_NO_FATAL_FAILURE(OpenPicker());
    // Compared without sorting, so the order counts too: "Alpha 2" was put second but comes first.
    EXPECT_EQ(PickerRows(), (std::vector<std::string>{"Alpha 2", "Beta"}));
    // Rows count from 0, so View1 is "Beta".
    ASSERT_TRUE(Tap("EditorSaveView1"));
    EXPECT_STREQ(Window()->GetSaveName(), "Beta");
    EXPECT_FALSE(Window()->IsPickerOpen());
    ASSERT_TRUE(Tap("EditorSaveSave"));
    // The question proves that the row gave the file's name: "Stored one" would match no file and
    // nothing would be asked.
    EXPECT_EQ(Question(), std::string(hud_text("HUD_LOADSAVE_REPLACE_EXISTING_FILE")) + " \"Beta\"?");
}

TEST_F(EditorSaveWorkspace, AReplaceIsAskedFirstAndAFailedWriteKeepsTheOldFile) {
    Put(true, "Ride.rd6", "Ride", WORKSPACE);
    const std::string old = Bytes("Ride.rd6");
    ASSERT_NO_FATAL_FAILURE(OpenSave());
    Type("EditorSaveChangeName", "Ride");
    Frames(1);
    ASSERT_TRUE(Tap("EditorSaveSave"));
    EXPECT_EQ(Question(), std::string(hud_text("HUD_LOADSAVE_REPLACE_EXISTING_FILE")) + " \"Ride\"?");
    // Until the question is answered nothing may be pending.
    EXPECT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_NONE);
    // Armed before the yes, so that the save it starts breaks off half the old file's length in.
    atomic_file_fail_after(int64_t(old.size() / 2));
    ASSERT_TRUE(Answer("EditorSave", true));
    EXPECT_TRUE(Bytes("Ride.rd6") == old) << "deleted or changed before the save";
    // The message is the sign that the write was tried and failed; comparing the files before it
    // would prove little.
    ASSERT_TRUE(RunUntil([this] { return !Message().empty(); }, 240)) << "status " << Kind();
    // Switches the failure off again, as it would otherwise outlast this test.
    atomic_file_fail_after(-1);
    EXPECT_TRUE(Bytes("Ride.rd6") == old);
    EXPECT_FALSE(Exists("Ride.rd6.tmp"));
    EXPECT_NE(Editor(), nullptr);
}

TEST_F(EditorSaveWorkspace, ARenameOntoAnotherWorkspaceIsRefusedWithItsTextAndChangesNothing) {
    Put(true, "One.rd6", "One", WORKSPACE);
    Put(true, "Two.rd6", "Two", WORKSPACE);
    const std::string one = Bytes("One.rd6");
    const std::string two = Bytes("Two.rd6");
    ASSERT_NO_FATAL_FAILURE(OpenSave());
    ASSERT_NO_FATAL_FAILURE(OpenPicker());
    // Fixes the order the next step relies on: row 0 is "One", the workspace to be renamed.
    ASSERT_EQ(PickerRows(), (std::vector<std::string>{"One", "Two"}));
    ASSERT_TRUE(Hold("EditorSaveView0", 0.35f));
    ASSERT_TRUE(Open(LAYOUT_TEXT_SELECTOR));
    // Entry 1 of the pop-up is the rename; the new name then comes in under its own keyboard tag,
    // apart from the one that changes the save name.
    ASSERT_TRUE(Choose("EditorSavePopUp", 1));
    Type("EditorSaveRename", "Two");
    Frames(1);
    EXPECT_EQ(Message(), std::string(hud_text("HUD_RIDE_UNABLE_TO_RENAME_TO")) + " Two\n" +
                             hud_text("HUD_LOADSAVE_FILENAME_ALREADY_EXISTS"));
    EXPECT_TRUE(Bytes("One.rd6") == one);
    EXPECT_TRUE(Bytes("Two.rd6") == two);
    // The list must not show the refused name either, which would give "Two" twice.
    EXPECT_EQ(PickerRows(), (std::vector<std::string>{"One", "Two"}));
}

TEST_F(EditorSaveWorkspace, EveryEventIsIgnoredWhileTheSavingOverlayShows) {
    ASSERT_NO_FATAL_FAILURE(OpenSave());
    g_HudResourceManager->ShowSavingScreen();
    // Sent to the window itself, so its own check for the overlay is what is tested.
    Window()->OnNotify(HUD_EVENT_KEYBOARD_TEXT, "EditorSaveChangeName", "Ignored");
    for (EditorSaveWindow::Widget slot : {EditorSaveWindow::NAME_BUTTON, EditorSaveWindow::SAVE_BUTTON})
        for (int event : {GUI_EVENT_PRESS, GUI_EVENT_RELEASE})
            Window()->OnEvent(Window()->GetWidget(slot), event);
    // Still the name the window opened with, so "Ignored" was dropped.
    EXPECT_STREQ(Window()->GetSaveName(), "workspace");
    EXPECT_FALSE(Window()->IsPickerOpen());
    EXPECT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_NONE);
    // Ends the overlay; the text sent next must be taken, or the window would have stayed deaf
    // after a save.
    g_HudResourceManager->OnGameEvent(HUD_EVENT_GAME_SAVE_FINISHED);
    Window()->OnNotify(HUD_EVENT_KEYBOARD_TEXT, "EditorSaveChangeName", "Taken");
    EXPECT_STREQ(Window()->GetSaveName(), "Taken");
}

}  // namespace
