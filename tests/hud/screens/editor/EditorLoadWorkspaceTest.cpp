// The track designer's workspace browser over fixture workspaces in the Documents folder: its one
// tab, the title a workspace with a preview gives and one without keeps, the always empty info
// panel, and delete and rename on the row's own file.
#include <gtest/gtest.h>

#include <string>

#include "gui/GUIButtonBar.h"

#include "hud/screens/editor/LoEditorLoad.h"
#include "tests/hud/screens/editor/EditorFilesHarness.h"

namespace {

// The flow is that of the other browser fixtures: write the workspaces, open the screen, then hold
// a row and choose from its pop-up. The ids do not share one stem, though: rows start with
// "EditorLoadView", the pop-up is "EditorLoadWorkspacePopUp", and the rename and delete answers go
// to "EditorSaveRename" and "EditorSaveDelete".
class EditorLoadWorkspace : public EditorBrowserHarness {
protected:
    void EnterDesigner() { EnterEditor(EDITOR_STAGE_TRACK_DESIGNER, KIND_TRACK_DESIGNER); }
    EditorFileBrowser* OpenScreen() {
        // A test that needs the editor before the browser opens may have entered the designer
        // already; that editor is then kept and not entered a second time.
        if (Editor() == nullptr)
            EnterDesigner();
        return Open(LAYOUT_EDITOR_LOAD);
    }
    EditorFileBrowser* Screen() const { return Browser(LAYOUT_EDITOR_LOAD); }
    static std::string Row(int n) { return "EditorLoadView" + std::to_string(n); }
    void PopUp(int row, int entry) {
        ASSERT_TRUE(Hold(Row(row).c_str(), 0.31f));
        ASSERT_TRUE(PopUpOpen());
        ASSERT_TRUE(Choose("EditorLoadWorkspacePopUp", entry));
        Frames(1);
    }
    std::string Title() const { return TextOf(Screen()->GetWidget(EditorFileBrowser::TITLE)); }
};

}  // namespace

TEST_F(EditorLoadWorkspace, OneDisabledTabAndAnEmptyList) {
    EditorFileBrowser* b = OpenScreen();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetRowCount(), 0);
    EXPECT_EQ(TextOf(b->GetWidget(EditorFileBrowser::NO_SAVES)), "HUD_LOADSAVE_NO_SAVES");
    EXPECT_EQ(Title(), "HUD_EDITOR_SELECT_A_WORKSPACE");
    EXPECT_FALSE(ConfirmEnabled(b));
    GUIButton* tab = GUIButtonBar::FromObject(b->GetWidget(EditorFileBrowser::TAB));
    ASSERT_NE(tab, nullptr);
    EXPECT_FALSE(tab->IsEnabled());
    EXPECT_FALSE(tab->GetToggleState());
    EXPECT_EQ(b->GetWidget(EditorFileBrowser::TAB + 1), nullptr);
    // This browser has no widget at all for the missing preview text, so a workspace without a
    // preview shows nothing in its place.
    EXPECT_EQ(b->GetWidget(EditorFileBrowser::PREVIEW_UNAVAILABLE), nullptr);
}

TEST_F(EditorLoadWorkspace, AWorkspaceWithoutASummaryKeepsThePreviousTitle) {
    // Entered by hand because the next line already needs the editor, before OpenScreen would
    // enter it.
    EnterDesigner();
    SaveScenarioFile("Drawn.rd6", true);
    // "Drawn" sorts before "Plain", so the browser opens on the workspace with a preview and its
    // title is set before the other is tapped.
    WriteWorkspace("Plain");
    EditorFileBrowser* b = OpenScreen();
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->GetRowCount(), 2);
    EXPECT_EQ(b->GetSelectedEntry(), 0) << "it opens on the first workspace";
    EXPECT_TRUE(PreviewOn(b));
    EXPECT_EQ(Title(), "Drawn") << "the file's name without its extension";
    EXPECT_NE(TextOf(b->GetWidget(EditorFileBrowser::DATE)).find("HUD_LOADSAVE_FILE_SAVED_ON"), std::string::npos);
    ASSERT_NE(b->GetWidget(EditorFileBrowser::INFO_PANEL), nullptr);
    EXPECT_EQ(b->GetInfoLineCount(), 0) << "the info panel is always empty";

    ASSERT_TRUE(Tap(Row(1).c_str()));
    EXPECT_EQ(Screen()->GetSelectedEntry(), 1);
    EXPECT_STREQ(Screen()->GetSelectedFile(), "Plain.rd6");
    EXPECT_FALSE(PreviewOn(Screen()));
    // The selected file is Plain.rd6 by now while the title still reads "Drawn", so the title does
    // not tell which workspace is selected.
    EXPECT_EQ(Title(), "Drawn");
    EXPECT_EQ(Screen()->GetInfoLineCount(), 0);
}

TEST_F(EditorLoadWorkspace, ARenameOntoAnExistingWorkspaceIsRefused) {
    WriteWorkspace("A");
    WriteWorkspace("B");
    const std::string a = Bytes("A.rd6"), b = Bytes("B.rd6");
    ASSERT_NE(OpenScreen(), nullptr);
    PopUp(0, 1);
    TypeRename("EditorSaveRename", "B");
    EXPECT_EQ(Message(), "HUD_RIDE_UNABLE_TO_RENAME_TO B\nFilename already exists");
    // Comparing the contents shows that the refused rename touched neither file.
    EXPECT_EQ(Bytes("A.rd6"), a);
    EXPECT_EQ(Bytes("B.rd6"), b);
    Layouts()->CloseLayoutsOfType(LAYOUT_DIALOG);
    Settle();

    PopUp(0, 1);
    TypeRename("EditorSaveRename", "C");
    EXPECT_FALSE(Exists("A.rd6"));
    EXPECT_EQ(Bytes("C.rd6"), a);
    EXPECT_EQ(Screen()->GetSelectedEntry(), -1);
    // With nothing selected the title goes back to the prompt, unlike the case of a selected
    // workspace without a preview, which leaves the old title standing.
    EXPECT_EQ(Title(), "HUD_EDITOR_SELECT_A_WORKSPACE");
}

TEST_F(EditorLoadWorkspace, DeleteAsksAndRemovesTheRowsFile) {
    WriteWorkspace("A");
    WriteWorkspace("B");
    ASSERT_NE(OpenScreen(), nullptr);
    // The browser opens on row 0, so deleting from row 1 shows that the held row's file goes and
    // not the first one's.
    PopUp(1, 0);
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(TextOf(Question()->GetText()), "HUD_DELETE \"B\"\nHUD_ARE_YOU_SURE");
    ASSERT_TRUE(Answer("EditorSaveDelete", true));
    Settle();
    EXPECT_TRUE(Exists("A.rd6"));
    EXPECT_FALSE(Exists("B.rd6"));
    EXPECT_EQ(Labels(Screen()), std::vector<std::string>{"A"});
    EXPECT_EQ(Screen()->GetSelectedEntry(), -1);
    EXPECT_FALSE(ConfirmEnabled(Screen()));
}
