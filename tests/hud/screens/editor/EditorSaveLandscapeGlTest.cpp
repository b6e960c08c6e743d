// The scenario editor's save window in both modes: the name it opens with, a save under a new
// name and over an existing file (asked first; a replace whose write fails keeps the old file),
// the picker's rows by mode, the long press and the tap outside the picker, a blank name,
// delete and rename on the entry's own file, and no event taken while the saving overlay shows.
// Files are put into the temp Documents folder and a separate folder of shipped files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/game_session.h"
#include "gui/GUITypes.h"
#include "hud/HudEventManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/editor/LoEditorSaveLandscape.h"
#include "tests/hud/screens/editor/EditorSaveHarness.h"

namespace {

// Drives the save window by simulated taps, holds and typed text, and checks it from three sides:
// the window's own state, the editor's pending action and the bytes on disk. The fixture enters
// the scenario editor before the test body runs; tests that need files put them first, then open
// the window and then the picker. Saving has two stages: the tap on Save or the yes to a question
// leaves a pending action, and the file is written while later frames run, so the tests poll for
// the result. Expected rows are found by their text, because their positions change as files come
// and go.
constexpr int SAVE = LAYOUT_EDITOR_SAVE_LANDSCAPE;

class EditorSaveLandscape : public EditorSaveHarness {
protected:
    void SetUp() override {
        EditorSaveHarness::SetUp();
        EnterScenarioEditor();
        // A fatal assertion in a helper returns from that helper alone, so SetUp has to look for
        // the failure itself before it goes on without an editor.
        if (HasFatalFailure())
            return;
        PointerMode(false);
        SeparateShippedFiles();
        GameFiles();
    }
    // The window as the pause menu (mode 0) or the last stage (mode 1) opens it.
    void OpenSave(int mode) {
        // A window left by an earlier call is closed and given a frame to go, so that tests
        // calling this twice get a window with fresh state.
        Layouts()->CloseLayoutsOfType(SAVE);
        Frames(1);
        ASSERT_NE(Layouts()->OpenLayoutWithArg(SAVE, mode, false), nullptr);
        Frames(1);
        ASSERT_NE(Window(), nullptr);
    }
    EditorSaveWindow* Window() const { return SaveWindow(SAVE); }
    // The text arrives under the keyboard tag the window listens for, and a frame runs before the
    // label or the Save button is read.
    void TypeName(const char* text) {
        Type("LandscapeChangeName", text);
        Frames(1);
    }
    void OpenPicker() {
        ASSERT_TRUE(Tap("SaveLandscapeName"));
        ASSERT_TRUE(Window()->IsPickerOpen());
    }
    std::vector<std::string> PickerRows() const { return Rows(SAVE, "SaveLandscapeText"); }
    // Gives the first row with this exact text, or -1 when there is none.
    int RowOf(const std::string& shown) const {
        const std::vector<std::string> rows = PickerRows();
        const auto it = std::find(rows.begin(), rows.end(), shown);
        return it != rows.end() ? int(it - rows.begin()) : -1;
    }
    // The row is looked up anew at each call, so the id stays right after a delete or rename. With
    // rows "Dale" and "Hill", "Hill" gives "SaveLandscapeView1"; a missing row would give
    // "SaveLandscapeView-1", which is why LongPress asserts the row first.
    std::string RowId(const std::string& shown) const { return "SaveLandscapeView" + std::to_string(RowOf(shown)); }
    // A long press on the row opens the delete/rename pop-up.
    void LongPress(const std::string& shown) {
        ASSERT_GE(RowOf(shown), 0) << shown;
        ASSERT_TRUE(Hold(RowId(shown).c_str(), 0.35f));
        ASSERT_TRUE(Open(LAYOUT_TEXT_SELECTOR));
    }
    template <typename Condition>
    bool Until(Condition done) {
        // The limit turns a save that never comes into a failed assertion instead of an endless
        // wait.
        return RunUntil(done, 240);
    }
};

TEST_F(EditorSaveLandscape, RightAfterANewScenarioTheNameReadsNewScenarioInBothModes) {
    for (int mode : {LoEditorSaveLandscape::MODE_LANDSCAPE, LoEditorSaveLandscape::MODE_SCENARIO}) {
        SCOPED_TRACE(mode);
        ASSERT_NO_FATAL_FAILURE(OpenSave(mode));
        EXPECT_STREQ(Window()->GetSaveName(), "new scenario");
        EXPECT_EQ(NameLabel(SAVE), "new scenario");
        EXPECT_TRUE(SaveEnabled(SAVE));
        EXPECT_TRUE(Window()->IsModal());
        EXPECT_EQ(Window()->GetRoot(), Widget("SaveLandscapePanel"));
    }
}

TEST_F(EditorSaveLandscape, ANewNameRequestsTheSaveAtOnceAndTheWindowCloses) {
    ASSERT_NO_FATAL_FAILURE(OpenSave(LoEditorSaveLandscape::MODE_LANDSCAPE));
    // A slash would split the name into a folder and a file, so "Hill/Top" has to become
    // "Hill_Top" before a path is made of it.
    TypeName("Hill/Top");
    EXPECT_STREQ(Window()->GetSaveName(), "Hill_Top");
    ASSERT_TRUE(Tap("SaveLandscapeSave"));
    // No file has this name, so no question comes up.
    EXPECT_EQ(Question(), "");
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_SAVE_LANDSCAPE);
    // The file alone is not enough to wait for: the status must be back at the editor too before
    // the editor is looked at.
    ASSERT_TRUE(Until([this] { return Exists("Hill_Top.sc6") && Kind() == STATUS_SCENARIO_EDITOR; }))
        << "status " << Kind();
    EXPECT_NE(Editor(), nullptr);  // a landscape save returns to the editor
}

TEST_F(EditorSaveLandscape, AnExistingNameAsksFirstAndAFailedReplaceKeepsTheOldFileAndSaysSo) {
    Put(true, "Hill.sc6", "Hill", LANDSCAPE);
    // The whole content is kept, since a file that merely still exists could have been cut short
    // or rewritten.
    const std::string old = Bytes("Hill.sc6");
    ASSERT_NO_FATAL_FAILURE(OpenSave(LoEditorSaveLandscape::MODE_LANDSCAPE));
    TypeName("Hill");
    ASSERT_TRUE(Tap("SaveLandscapeSave"));
    EXPECT_EQ(Question(), std::string(hud_text("HUD_LOADSAVE_REPLACE_EXISTING_FILE")) + " \"Hill\"?");
    EXPECT_NE(Window(), nullptr);
    EXPECT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_NONE);

    // The replacing write fails half-way.
    atomic_file_fail_after(int64_t(old.size() / 2));
    // The failure is armed before the answer because the answer starts the save. The limit is half
    // the old length, so an old file of 1,000 bytes gives 500.
    ASSERT_TRUE(Answer("SaveLandscape", true));
    // Compared before the wait for the write: the yes by itself must leave the old file alone.
    EXPECT_TRUE(Bytes("Hill.sc6") == old) << "deleted or changed before the save";
    ASSERT_TRUE(Until([this] { return !Message().empty(); })) << "status " << Kind();
    // The setting lives outside the fixture, so without this reset the second replace below would
    // run with it still in force.
    atomic_file_fail_after(-1);
    EXPECT_TRUE(Bytes("Hill.sc6") == old);
    // A failed write must not leave its partial file beside the old one.
    EXPECT_FALSE(Exists("Hill.sc6.tmp"));
    EXPECT_NE(Editor(), nullptr);

    // Asked again, the replace goes through.
    Layouts()->CloseLayoutsOfType(LAYOUT_DIALOG);
    ASSERT_TRUE(Until([this] { return Kind() == STATUS_SCENARIO_EDITOR && Editor() != nullptr; }));
    Settle();
    ASSERT_NO_FATAL_FAILURE(OpenSave(LoEditorSaveLandscape::MODE_LANDSCAPE));
    TypeName("Hill");
    ASSERT_TRUE(Tap("SaveLandscapeSave"));
    ASSERT_TRUE(Answer("SaveLandscape", true));
    // "Hill.sc6" has existed all along, so its presence proves nothing here; the changed bytes
    // show that the replace took place.
    ASSERT_TRUE(Until([this, &old] { return Exists("Hill.sc6") && Bytes("Hill.sc6") != old; }));
}

TEST_F(EditorSaveLandscape, ThePickerListsOnlyLandscapesInMode0AndOnlyOwnFinishedScenariosInMode1) {
    // The first argument of Put picks the folder: false for the shipped files, true for the
    // player's Documents.
    Put(false, "Shipped.sc6", "Shipped", FINISHED);
    Put(false, "Old Hills.sc6", "Old Hills", LANDSCAPE);
    Put(true, "Mine.sc6", "Mine", FINISHED);
    Put(true, "Hill.sc6", "Hill", LANDSCAPE);
    Put(true, "Work.rd6", "Work", WORKSPACE);
    struct Case {
        int m_Mode;
        std::vector<std::string> m_Rows;
    };
    // Mode 0 takes landscapes from both folders, so the shipped "Old Hills" is listed beside
    // "Hill". Mode 1 leaves out "Shipped", which is finished but not the player's own. "Work" is a
    // workspace and belongs in neither list.
    for (const Case& c : {Case{LoEditorSaveLandscape::MODE_LANDSCAPE, {"Hill", "Old Hills"}},
                          Case{LoEditorSaveLandscape::MODE_SCENARIO, {"Mine"}}}) {
        SCOPED_TRACE(c.m_Mode);
        ASSERT_NO_FATAL_FAILURE(OpenSave(c.m_Mode));
        ASSERT_NO_FATAL_FAILURE(OpenPicker());
        std::vector<std::string> rows = PickerRows();
        // Sorted so that the check is about which rows appear and not about their order.
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.m_Rows);
    }
}

TEST_F(EditorSaveLandscape, ATapTakesARowsNameAHoldOpensThePopUpWithoutItAndATapOutsideChangesNothing) {
    Put(true, "Hill.sc6", "Hill", LANDSCAPE);
    Put(true, "Dale.sc6", "Dale", LANDSCAPE);
    ASSERT_NO_FATAL_FAILURE(OpenSave(LoEditorSaveLandscape::MODE_LANDSCAPE));
    // This matches neither file, so a name wrongly taken from a row would show.
    TypeName("Other");

    ASSERT_NO_FATAL_FAILURE(OpenPicker());
    ASSERT_NO_FATAL_FAILURE(LongPress("Hill"));
    EXPECT_STREQ(Window()->GetSaveName(), "Other");
    EXPECT_TRUE(Window()->IsPickerOpen());
    // The first tap beside them dismisses the pop-up, the second closes the picker.
    TapCorner();
    Settle();
    EXPECT_FALSE(Open(LAYOUT_TEXT_SELECTOR));
    EXPECT_TRUE(Window()->IsPickerOpen());
    TapCorner();
    // Closing the picker this way must leave the typed name as it was, unlike the tap on a row
    // further down.
    EXPECT_FALSE(Window()->IsPickerOpen());
    EXPECT_STREQ(Window()->GetSaveName(), "Other");

    ASSERT_NO_FATAL_FAILURE(OpenPicker());
    ASSERT_TRUE(Tap(RowId("Dale").c_str()));
    EXPECT_FALSE(Window()->IsPickerOpen());
    EXPECT_STREQ(Window()->GetSaveName(), "Dale");
    EXPECT_EQ(NameLabel(SAVE), "Dale");
}

TEST_F(EditorSaveLandscape, ABlankNameDisablesSave) {
    ASSERT_NO_FATAL_FAILURE(OpenSave(LoEditorSaveLandscape::MODE_SCENARIO));
    for (const char* blank : {"", "   "}) {
        // The quotes make the empty and the three-space name tell apart in a failure report.
        SCOPED_TRACE(std::string("\"") + blank + "\"");
        TypeName(blank);
        EXPECT_FALSE(SaveEnabled(SAVE));
        // The release goes straight to the window, past the disabled button, to show that the
        // handler refuses a blank name by itself.
        Window()->OnEvent(Window()->GetWidget(EditorSaveWindow::SAVE_BUTTON), GUI_EVENT_RELEASE);
        EXPECT_NE(Window(), nullptr);
        EXPECT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_NONE);
    }
    // The same window is used again: Save must come back once the name has visible text.
    TypeName("Fine");
    EXPECT_TRUE(SaveEnabled(SAVE));
}

TEST_F(EditorSaveLandscape, DeleteAndRenameActOnTheEntrysOwnFile) {
    // "a.b.sc6" cut at its first dot would name "a.sc6".
    Put(true, "a.b.sc6", "a.b", LANDSCAPE);
    Put(true, "a.sc6", "a", LANDSCAPE);
    ASSERT_NO_FATAL_FAILURE(OpenSave(LoEditorSaveLandscape::MODE_LANDSCAPE));
    ASSERT_NO_FATAL_FAILURE(OpenPicker());
    ASSERT_NO_FATAL_FAILURE(LongPress("a.b"));
    // Choice 0 of the pop-up deletes and choice 1, used below, renames.
    ASSERT_TRUE(Choose("SaveLandscapePopUp", 0));
    EXPECT_EQ(Question(), std::string(hud_text("HUD_DELETE")) + " \"a.b\"\n" + hud_text("HUD_ARE_YOU_SURE"));
    ASSERT_TRUE(Answer("DeleteLandscape", true));
    Settle();
    EXPECT_FALSE(Exists("a.b.sc6"));
    EXPECT_TRUE(Exists("a.sc6"));
    // The picker has stayed open, so its rows must have been refreshed in place.
    EXPECT_EQ(PickerRows(), std::vector<std::string>{"a"});

    // A rename must carry the content over unchanged, so the bytes are read under the old name and
    // compared under the new one.
    const std::string bytes = Bytes("a.sc6");
    ASSERT_NO_FATAL_FAILURE(LongPress("a"));
    ASSERT_TRUE(Choose("SaveLandscapePopUp", 1));
    Type("LandscapeRename", "c");
    Frames(1);
    EXPECT_FALSE(Exists("a.sc6"));
    EXPECT_TRUE(Bytes("c.sc6") == bytes);
    EXPECT_EQ(PickerRows(), std::vector<std::string>{"c"});
}

TEST_F(EditorSaveLandscape, ARenameOntoAnExistingFileIsRefusedAndSaysSo) {
    Put(true, "Hill.sc6", "Hill", LANDSCAPE);
    Put(true, "Dale.sc6", "Dale", LANDSCAPE);
    // Both files are remembered, because a bad rename could lose either: the source by moving it,
    // the target by overwriting it.
    const std::string hill = Bytes("Hill.sc6");
    const std::string dale = Bytes("Dale.sc6");
    ASSERT_NO_FATAL_FAILURE(OpenSave(LoEditorSaveLandscape::MODE_LANDSCAPE));
    ASSERT_NO_FATAL_FAILURE(OpenPicker());
    ASSERT_NO_FATAL_FAILURE(LongPress("Hill"));
    ASSERT_TRUE(Choose("SaveLandscapePopUp", 1));
    Type("LandscapeRename", "Dale");
    Frames(1);
    EXPECT_EQ(Message(), std::string(hud_text("HUD_RIDE_UNABLE_TO_RENAME_TO")) + " Dale\nFilename already exists");
    EXPECT_TRUE(Bytes("Hill.sc6") == hill);
    EXPECT_TRUE(Bytes("Dale.sc6") == dale);
}

TEST_F(EditorSaveLandscape, EveryEventIsIgnoredWhileTheSavingOverlayShows) {
    ASSERT_NO_FATAL_FAILURE(OpenSave(LoEditorSaveLandscape::MODE_SCENARIO));
    g_HudResourceManager->ShowSavingScreen();
    ASSERT_TRUE(g_HudResourceManager->IsSavingScreenShown());
    // The events are handed to the window directly, so this tests its own handlers and not whether
    // the overlay covers the buttons.
    Window()->OnNotify(HUD_EVENT_KEYBOARD_TEXT, "LandscapeChangeName", "Ignored");
    // A press and a release go to both buttons. Had they been taken, the picker would be open or a
    // save pending, which the checks below rule out.
    for (EditorSaveWindow::Widget slot : {EditorSaveWindow::NAME_BUTTON, EditorSaveWindow::SAVE_BUTTON})
        for (int event : {GUI_EVENT_PRESS, GUI_EVENT_RELEASE})
            Window()->OnEvent(Window()->GetWidget(slot), event);
    EXPECT_STREQ(Window()->GetSaveName(), "new scenario");
    EXPECT_FALSE(Window()->IsPickerOpen());
    EXPECT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_NONE);
    EXPECT_FALSE(Window()->IsFinished());

    // With the overlay gone the same kind of text is accepted, which shows that the overlay was
    // the reason for the refusal.
    g_HudResourceManager->OnGameEvent(HUD_EVENT_GAME_SAVE_FINISHED);
    ASSERT_FALSE(g_HudResourceManager->IsSavingScreenShown());
    Window()->OnNotify(HUD_EVENT_KEYBOARD_TEXT, "LandscapeChangeName", "Taken");
    EXPECT_STREQ(Window()->GetSaveName(), "Taken");
}

}  // namespace
