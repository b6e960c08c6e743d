// The scenario editor's file browser over fixture files in the Documents folder: the empty
// list, the row cap, the four modes, what a file with and without its preview and summary
// shows, the long press and its pop-up (never on finished scenarios), and delete and rename,
// which act on the row's own file and never replace another.
#include <gtest/gtest.h>

#include <string>

#include "gui/GUIButtonBar.h"

#include "hud/screens/editor/LoEditorLoadLandscape.h"
#include "tests/hud/screens/editor/EditorFilesHarness.h"

namespace {

// Every helper works through widget ids, so the tests break if the layout names its rows, tabs or
// pop-up differently. A test writes its files first and then calls OpenScreen, because the browser
// reads the folder as it opens. Mode and PopUp then act on the open browser, which Screen looks up
// by its layout type on each call instead of holding a pointer to it.
class EditorLoadLandscape : public EditorBrowserHarness {
protected:
    EditorFileBrowser* OpenScreen() {
        EnterEditor(EDITOR_STAGE_LANDSCAPE);
        return Open(LAYOUT_EDITOR_LOAD_LANDSCAPE);
    }
    EditorFileBrowser* Screen() const { return Browser(LAYOUT_EDITOR_LOAD_LANDSCAPE); }
    static std::string Row(int n) { return "EditorLoadLandscapeView" + std::to_string(n); }
    // The mode's value is also the number in its tab's id, so one argument names the tab to tap
    // and the mode to expect. A failed ASSERT leaves only this helper, and the calling test runs
    // on.
    void Mode(int mode) {
        ASSERT_TRUE(Tap(("EditorLoadLandscapeTab" + std::to_string(mode)).c_str()));
        ASSERT_EQ(Screen()->GetMode(), mode);
    }
    // The row counts within the list of the current mode. Entry 0 is delete, which leads to a
    // question, and entry 1 is rename, which leads to the keyboard; the frame at the end runs
    // before a test looks for either.
    void PopUp(int row, int entry) {
        ASSERT_TRUE(Hold(Row(row).c_str(), 0.31f));
        ASSERT_TRUE(PopUpOpen());
        ASSERT_TRUE(Choose("EditorLoadLandscapePopUp", entry));
        Frames(1);
    }
    std::string Title() const { return TextOf(Screen()->GetWidget(EditorFileBrowser::TITLE)); }
};

}  // namespace

TEST_F(EditorLoadLandscape, NoLandscapesSaySoAndLoadStaysDisabled) {
    EditorFileBrowser* b = OpenScreen();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetRowCount(), 0);
    EXPECT_EQ(TextOf(b->GetWidget(EditorFileBrowser::NO_SAVES)), "HUD_LOADSAVE_NO_SAVES");
    EXPECT_FALSE(ConfirmEnabled(b));
    EXPECT_EQ(Title(), "HUD_EDITOR_SELECT_A_LANDSCAPE");
    EXPECT_EQ(ConfirmLabel(b), "HUD_LOAD_1");
    EXPECT_TRUE(b->IsModal());
}

TEST_F(EditorLoadLandscape, OnlyTheFirst1024FilesGetRows) {
    // Six files more than the cap: indices 1024 to 1029 count as entries but have no row.
    for (int i = 0; i < 1030; ++i)
        WriteLandscape("land" + std::to_string(i));
    EditorFileBrowser* b = OpenScreen();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetEntryCount(), 1030);
    EXPECT_EQ(b->GetRowCount(), 1024);
    // Row ids start at 0, so 1023 is the last row and 1024 the first that must not exist.
    EXPECT_EQ(Widget(Row(1024).c_str()), nullptr);
    EXPECT_NE(Widget(Row(1023).c_str()), nullptr);
    // A file past the rows is counted but never selected.
    b->SelectRow(1027);
    // 1027 is a valid entry index among 1030, so only the row cap can turn it down. The selection
    // stays on entry 0, where it was when the browser opened.
    EXPECT_EQ(b->GetSelectedEntry(), 0);
}

// The lists are read from the folder each time the browser opens: a landscape or park saved,
// synced or put there since the game made its lists is listed too.
TEST_F(EditorLoadLandscape, FilesAddedToTheFolderAreListedTheNextTimeTheBrowserOpens) {
    WriteLandscape("Hills");
    EditorFileBrowser* b = OpenScreen();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Labels(b), std::vector<std::string>{"Hills"});
    // The pointer b is not used again after this until Screen() has found the second browser.
    b->CloseNow();
    Frames(2);
    WriteLandscape("Valley");
    BarePark("Saved");
    // Opened as the landscape stage's button opens it, with no rescan of the harness's.
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_EDITOR_LOAD_LANDSCAPE, false), nullptr);
    Frames(2);
    b = Screen();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Labels(b), (std::vector<std::string>{"Hills", "Valley"}));
    Mode(LoEditorLoadLandscape::MODE_IMPORT_PARK);
    EXPECT_EQ(Labels(b), std::vector<std::string>{"Saved"});
}

TEST_F(EditorLoadLandscape, EachModeListsItsFilesAndLabelsItsButton) {
    WriteLandscape("Hills");
    WriteScenario("Finished");
    BarePark("Saved");
    EditorFileBrowser* b = OpenScreen();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Labels(b), std::vector<std::string>{"Hills"});
    EXPECT_EQ(b->GetSelectedEntry(), 0) << "it opens on the first row";
    EXPECT_TRUE(ConfirmEnabled(b));
    struct Case {
        int m_Mode;
        const char* m_Title;
        const char* m_Confirm;
    };
    // The browser opens in the landscapes mode, whose tab is then disabled, so that mode has to
    // come last: by then another mode is current and its tab can be tapped again.
    const Case cases[] = {
        {LoEditorLoadLandscape::MODE_IMPORT_PARK, "Saved", "HUD_LOAD_1"},
        {LoEditorLoadLandscape::MODE_IMPORT_SCENARIO, "Finished", "HUD_LOAD_1"},
        {LoEditorLoadLandscape::MODE_CONVERT_PARK, "Saved", "HUD_LOADSAVE_CONVERT_GAME_BUTTON"},
        {LoEditorLoadLandscape::MODE_LANDSCAPES, "Hills", "HUD_LOAD_1"},
    };
    for (const Case& c : cases) {
        Mode(c.m_Mode);
        // With one file of each kind written, a file listed in the wrong mode would show up as a
        // second row. The saved park belongs to two modes, import and convert.
        EXPECT_EQ(Labels(Screen()), std::vector<std::string>{c.m_Title}) << c.m_Mode;
        EXPECT_EQ(Title(), c.m_Title) << "without a preview the entry's name";
        EXPECT_EQ(ConfirmLabel(Screen()), c.m_Confirm) << c.m_Mode;
        // The tabs take consecutive widget slots from TAB on, in the order of the mode values.
        // Only the current mode's tab is disabled.
        for (int k = 0; k < LoEditorLoadLandscape::MODE_COUNT; ++k) {
            GUIButton* tab = GUIButtonBar::FromObject(Screen()->GetWidget(EditorFileBrowser::TAB + k));
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(tab->IsEnabled(), k != c.m_Mode) << c.m_Mode << " tab " << k;
        }
    }
}

// The confirm button's label stands in its middle in every mode, the convert label too (it
// started at the button's left edge).
TEST_F(EditorLoadLandscape, TheConfirmLabelIsCentredInEveryMode) {
    // No park is written, so the two park modes are checked over an empty list: the label must be
    // centred there as well as with a file to load.
    WriteLandscape("Hills");
    EditorFileBrowser* b = OpenScreen();
    ASSERT_NE(b, nullptr);
    for (int mode : {LoEditorLoadLandscape::MODE_IMPORT_PARK, LoEditorLoadLandscape::MODE_CONVERT_PARK,
                     LoEditorLoadLandscape::MODE_LANDSCAPES}) {
        Mode(mode);
        EXPECT_TRUE(LabelCentred(Screen()->GetWidget(EditorFileBrowser::CONFIRM))) << "mode " << mode;
    }
}

TEST_F(EditorLoadLandscape, TheConvertModeAsksItsOwnQuestion) {
    BarePark("Saved");
    ASSERT_NE(OpenScreen(), nullptr);
    Mode(LoEditorLoadLandscape::MODE_CONVERT_PARK);
    Frames(1);
    ASSERT_TRUE(Tap("EditorLoadLandscapeConfirm"));
    LoDialogYesNo* question = Question();
    ASSERT_NE(question, nullptr);
    // The kind tells the two questions apart: 10 for converting, 9 for loading in the second half
    // of the test.
    EXPECT_EQ(question->GetKind(), 10);
    EXPECT_EQ(TextOf(question->GetText()), "HUD_LOADSAVE_CONVERT_GAME_YOUR_CURRENT_PROGRESS");
    // Answering no must leave the browser open, since the next step taps one of its tabs.
    ASSERT_TRUE(Answer("EditorLoadLandscape", false));
    Settle();

    Mode(LoEditorLoadLandscape::MODE_IMPORT_PARK);
    Frames(1);
    ASSERT_TRUE(Tap("EditorLoadLandscapeConfirm"));
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Question()->GetKind(), 9);
    // The load question names the selected park before the progress text, while the convert
    // question above names no file.
    EXPECT_EQ(TextOf(Question()->GetText()), "HUD_LOAD Saved? HUD_LOADSAVE_YOUR_CURRENT_PROGRESS");
}

TEST_F(EditorLoadLandscape, AFileWithoutASummaryShowsTheUnavailableTexts) {
    WriteLandscape("Hills");
    BarePark("Bare");
    SavePark("Full");
    EditorFileBrowser* b = OpenScreen();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(PreviewOn(b));
    EXPECT_TRUE(Shown(b->GetWidget(EditorFileBrowser::PREVIEW_UNAVAILABLE)));
    EXPECT_EQ(TextOf(b->GetWidget(EditorFileBrowser::PREVIEW_UNAVAILABLE)), "(HUD_LOADSAVE_PREVIEW_UNAVAILABLE)");
    // The saved date is shown even for a file without a summary.
    EXPECT_NE(TextOf(b->GetWidget(EditorFileBrowser::DATE)).find("HUD_LOADSAVE_FILE_SAVED_ON"), std::string::npos);

    Mode(LoEditorLoadLandscape::MODE_IMPORT_PARK);
    // Bare comes first, so the mode opens on the park that has no preview; Full is row 1 and is
    // tapped further down.
    ASSERT_EQ(Labels(Screen()), (std::vector<std::string>{"Bare", "Full"}));
    EXPECT_FALSE(PreviewOn(Screen()));
    EXPECT_TRUE(Shown(Screen()->GetWidget(EditorFileBrowser::PREVIEW_UNAVAILABLE)));
    GUIObject* unavailable = Widget("EditorLoadLandscapeStatisticsUnavailable");
    ASSERT_NE(unavailable, nullptr);
    EXPECT_EQ(TextOf(unavailable), "(HUD_LOADSAVE_STATISTICS_UNAVAILABLE)");
    // The statistics text is on screen at this point but does not count as an info line.
    EXPECT_EQ(Screen()->GetInfoLineCount(), 0);

    ASSERT_TRUE(Tap(Row(1).c_str()));
    EXPECT_TRUE(PreviewOn(Screen()));
    EXPECT_FALSE(Shown(Screen()->GetWidget(EditorFileBrowser::PREVIEW_UNAVAILABLE)));
    EXPECT_GT(Screen()->GetInfoLineCount(), 3) << "the statistics lines";
    // Choosing a park with statistics takes this text's widget away altogether, so the check is
    // for null and not for a hidden widget.
    EXPECT_EQ(Widget("EditorLoadLandscapeStatisticsUnavailable"), nullptr);
    EXPECT_EQ(TextOf(Widget("EditorLoadLandscapeLine0")).back(), ':');
}

TEST_F(EditorLoadLandscape, AHoldOpensThePopUpAndItsReleaseDoesNotSelectAgain) {
    WriteLandscape("A");
    WriteLandscape("B");
    EditorFileBrowser* b = OpenScreen();
    ASSERT_NE(b, nullptr);
    // Cleared right before the hold, so that the count at the end covers the hold and its release
    // and nothing from opening the screen.
    ClearSounds();
    // The browser opens on row 0, so holding row 1 shows that the hold itself moves the selection.
    ASSERT_TRUE(Hold(Row(1).c_str(), 0.31f));
    EXPECT_TRUE(PopUpOpen());
    EXPECT_EQ(b->GetSelectedEntry(), 1) << "the held row is selected";
    EXPECT_STREQ(b->GetActionName(), "B");
    // Name and file agree because this landscape was written without a separate shown name. They
    // can differ, as in the delete test where "a.sc6" is shown as "b".
    EXPECT_STREQ(b->GetActionFile(), "B");
    EXPECT_EQ(ReleaseSounds(), 0) << "the release was not taken as a tap";
}

TEST_F(EditorLoadLandscape, FinishedScenariosOfferNoPopUp) {
    WriteScenario("Finished");
    ASSERT_NE(OpenScreen(), nullptr);
    Mode(LoEditorLoadLandscape::MODE_IMPORT_SCENARIO);
    // Held longer than the 0.31 s that opens the pop-up elsewhere, so a press that is too short
    // cannot be why it stays closed.
    ASSERT_TRUE(Hold(Row(0).c_str(), 0.5f));
    EXPECT_FALSE(PopUpOpen());
    EXPECT_TRUE(Exists("Finished.sc6"));
}

TEST_F(EditorLoadLandscape, DeletingTheSelectedFileLeavesNothingSelected) {
    WriteLandscape("A");
    WriteLandscape("B");
    ASSERT_NE(OpenScreen(), nullptr);
    PopUp(0, 0);
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(Question()->GetKind(), 6);
    EXPECT_EQ(TextOf(Question()->GetText()), "HUD_DELETE \"A\"\nHUD_ARE_YOU_SURE");
    ASSERT_TRUE(Answer("EditorLoadLandscapeDelete", true));
    Settle();
    EXPECT_FALSE(Exists("A.sc6"));
    EXPECT_TRUE(Exists("B.sc6"));
    EXPECT_EQ(Labels(Screen()), std::vector<std::string>{"B"});
    // -1 means that no entry is selected. B has moved up to row 0 but must not inherit the
    // selection, or the confirm button would offer a file the player never chose.
    EXPECT_EQ(Screen()->GetSelectedEntry(), -1);
    EXPECT_FALSE(ConfirmEnabled(Screen()));
    EXPECT_EQ(TextOf(Screen()->GetWidget(EditorFileBrowser::TITLE)), "HUD_EDITOR_SELECT_A_LANDSCAPE");
}

TEST_F(EditorLoadLandscape, DeleteActsOnTheRowsOwnFileNotOnItsShownName) {
    // "a.sc6" is shown as "b", which is also the name of another file.
    WriteLandscape("a", "b");
    WriteLandscape("b", "zzz");
    ASSERT_NE(OpenScreen(), nullptr);
    ASSERT_EQ(Labels(Screen()), (std::vector<std::string>{"b", "zzz"}));
    PopUp(0, 0);
    ASSERT_TRUE(Answer("EditorLoadLandscapeDelete", true));
    Settle();
    // A delete that went by the shown name "b" would remove b.sc6, the file listed as "zzz", and
    // keep a.sc6, so both checks would fail.
    EXPECT_FALSE(Exists("a.sc6"));
    EXPECT_TRUE(Exists("b.sc6"));
}

TEST_F(EditorLoadLandscape, ARenameToTheSameOrAnEmptyNameDoesNothing) {
    WriteLandscape("A");
    ASSERT_NE(OpenScreen(), nullptr);
    // A name of nothing but spaces counts as empty. None of the three may rename the file or bring
    // up a dialog, not even an error message.
    for (const char* typed : {"A", "", "   "}) {
        PopUp(0, 1);
        ASSERT_NE(FindLayout(LAYOUT_KEYBOARD), nullptr);
        Type("EditorLoadLandscapeRename", typed);
        Frames(2);
        EXPECT_TRUE(Exists("A.sc6")) << typed;
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_DIALOG), 0) << typed;
        Layouts()->CloseLayoutsOfType(LAYOUT_KEYBOARD);
        Settle();
    }
}

TEST_F(EditorLoadLandscape, ARenameOntoAnExistingNameIsRefusedAndChangesNoFile) {
    WriteLandscape("A");
    // The shown name differs from the file's name, so typing "B" clashes with the file B.sc6 and
    // with no label in the list.
    WriteLandscape("B", "B shown");
    // The whole contents are kept, because Exists alone would not notice one file written over the
    // other.
    const std::string a = Bytes("A.sc6"), b = Bytes("B.sc6");
    ASSERT_NE(OpenScreen(), nullptr);
    PopUp(0, 1);
    TypeRename("EditorLoadLandscapeRename", "B");
    EXPECT_EQ(Message(), "HUD_RIDE_UNABLE_TO_RENAME_TO B\nFilename already exists");
    EXPECT_EQ(Bytes("A.sc6"), a);
    EXPECT_EQ(Bytes("B.sc6"), b);

    // A free name renames the row's own file.
    Layouts()->CloseLayoutsOfType(LAYOUT_DIALOG);
    Settle();
    PopUp(0, 1);
    TypeRename("EditorLoadLandscapeRename", "C");
    EXPECT_FALSE(Exists("A.sc6"));
    // The new file holds exactly A's old bytes, so a rename leaves the contents as they were,
    // shown name included.
    EXPECT_EQ(Bytes("C.sc6"), a);
}

TEST_F(EditorLoadLandscape, ASavedParksRenameAndDeleteActOnItsFile) {
    BarePark("Old");
    BarePark("Other");
    ASSERT_NE(OpenScreen(), nullptr);
    Mode(LoEditorLoadLandscape::MODE_IMPORT_PARK);
    PopUp(0, 1);
    TypeRename("EditorLoadLandscapeRename", "New");
    EXPECT_FALSE(Exists("Old.sv6"));
    EXPECT_TRUE(Exists("New.sv6"));
    EXPECT_EQ(Screen()->GetSelectedEntry(), -1);
    // "New" still sorts before "Other", so row 0 is the park just renamed. A new name that sorted
    // after "Other" would make this delete the wrong file.
    PopUp(0, 0);
    ASSERT_TRUE(Answer("EditorLoadLandscapeDelete", true));
    Settle();
    EXPECT_FALSE(Exists("New.sv6"));
    EXPECT_TRUE(Exists("Other.sv6"));
}

TEST_F(EditorLoadLandscape, TheAutosaveOffersNoPopUp) {
    BarePark("++(autosave)++");
    BarePark("Mine");
    ASSERT_NE(OpenScreen(), nullptr);
    Mode(LoEditorLoadLandscape::MODE_IMPORT_PARK);
    ASSERT_EQ(Labels(Screen()).size(), 2u);
    // Makes sure that row 0 really is the autosave; without this, a missing pop-up below would
    // prove nothing about it.
    ASSERT_STREQ(Screen()->GetSelectedFile(), AUTOSAVE_FILE_NAME);
    ASSERT_TRUE(Hold(Row(0).c_str(), 0.31f));
    EXPECT_FALSE(PopUpOpen());
    // An ordinary park in the same list, held just as long, does open the pop-up, so the refusal
    // belongs to the autosave and not to the mode.
    ASSERT_TRUE(Hold(Row(1).c_str(), 0.31f));
    EXPECT_TRUE(PopUpOpen());
}
