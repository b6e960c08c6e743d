// Received files through the importer: the counted announcement, the run behind its panel, the
// summary, and declining, with files parked in the harness's documents folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/files/park_file.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIContentView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "hud/HudImportFile.h"
#include "hud/screens/frontend/LoDialog.h"
#include "tests/hud/screens/frontend/FrontEndHarness.h"
#include "tests/support/ParkFileFixtures.h"

namespace {

// The fixture hides the class it is named after, which is therefore reached as ::HudImportFile.
// The text and row helpers give an empty string or 0 when the widget they read is absent, so tests
// can compare without null checks.
class HudImportFile : public FrontEndHarness {
protected:
    ::HudImportFile* Importer() const { return Hud()->GetImportFile(); }
    std::string Title() const {
        GUIText* title = Importer()->GetTitle();
        return title != nullptr ? title->GetText() : "";
    }
    // A finished dialog counts as none, so one that is still listed after its end is not taken for
    // a new announcement.
    std::string DialogText() const {
        auto* dialog = static_cast<LoDialog*>(FindLayout(LAYOUT_DIALOG));
        if (dialog == nullptr || dialog->IsFinished() || dialog->GetText() == nullptr)
            return "";
        return dialog->GetText()->GetText();
    }
    // Counts the direct children of the list's content view, passing over destroyed rows that are
    // still linked in the tree.
    int Rows() const {
        GUIMultiView* list = Importer()->GetList();
        GUIContentView* content = list != nullptr ? list->GetContentView() : nullptr;
        int n = 0;
        for (GUIObject* row = content != nullptr ? content->GetFirstChild() : nullptr; row != nullptr;
             row = row->GetNextSibling())
            if (!row->IsDestroyed())
                ++n;
        return n;
    }
    bool Parked(const char* name) const { return std::filesystem::exists(m_Dir.File(name)); }
    void CloseDialogs() {
        if (HudLayout* dialog = FindLayout(LAYOUT_DIALOG))
            g_HudLayoutManager->CloseLayout(dialog);
        Frames(30);
    }
    // The run from the player's yes to the summary.
    void RunToSummary() {
        Importer()->Reset();
        // Steps one frame at a time and gives up after 600, so an import that never ends fails the
        // assertion below instead of hanging. That assertion leaves only this helper; the calling
        // test runs on.
        for (int i = 0; i < 600 && !Importer()->IsFinished(); ++i)
            Frames(1);
        ASSERT_TRUE(Importer()->IsFinished());
    }
};

TEST_F(HudImportFile, ArrivalsAreAnnouncedOnceEachCountingEveryWaitingFile) {
    StartFrontEnd(false);
    ASSERT_TRUE(m_Dir.Write("one.sv_", park_file_fixture_minimal(PARK_FILE_KIND_SAVED_PARK, 0)));
    ASSERT_TRUE(m_Dir.Write("two.sc_", park_file_fixture_minimal(PARK_FILE_KIND_SCENARIO, 0xFF)));
    Importer()->BeginImport();
    // About a second later, one dialog counting both.
    Wait(0.9f);
    // Silence at 0.9 s and the dialog at 1.2 s bracket the delay of about a second.
    EXPECT_EQ(DialogText(), "");
    Wait(0.3f);
    EXPECT_EQ(DialogText(), "2 HUD_IMPORT_FILES_WAITING\nHUD_IMPORT_THEY_WILL_BE_IMPORTED");
    EXPECT_EQ(Importer()->GetKnownWaitingCount(), 2);
    CloseDialogs();
    // Nothing new: no second announcement.
    Wait(6.0f);
    // The six seconds are longer than the 5.2 that are enough for the third file below to be
    // noticed, so a repeated announcement would have had time to appear.
    EXPECT_EQ(DialogText(), "");
    // A third file: counted with the other two.
    ASSERT_TRUE(m_Dir.Write("three.sv_", park_file_fixture_minimal(PARK_FILE_KIND_SAVED_PARK, 0, 3)));
    Wait(5.2f);
    EXPECT_EQ(DialogText(), "3 HUD_IMPORT_FILES_WAITING\nHUD_IMPORT_THEY_WILL_BE_IMPORTED");
    // Nothing moved until the player agrees.
    EXPECT_TRUE(Parked("one.sv_") && Parked("two.sc_") && Parked("three.sv_"));
    EXPECT_FALSE(Importer()->IsImporting());
}

TEST_F(HudImportFile, AValidParkAndADamagedFileGiveOneRowAndNoDuplicateLine) {
    StartFrontEnd(false);
    ASSERT_TRUE(m_Dir.Write("good.sv_", park_file_fixture_minimal(PARK_FILE_KIND_SAVED_PARK, 0)));
    ASSERT_TRUE(m_Dir.Write("bad.sv_", "not a park at all"));
    RunToSummary();
    EXPECT_EQ(Importer()->GetImportedCount(), 1);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Title(), "1 HUD_IMPORT_FILE_IMPORTED");
    EXPECT_FALSE(Parked("good.sv_"));
    // The damaged file leaves the folder as well, although only the good one is counted and
    // listed.
    EXPECT_FALSE(Parked("bad.sv_"));
    // The summary blocks what lies below until OK closes it.
    ASSERT_NE(Importer()->GetBackdrop(), nullptr);
    ASSERT_NE(Importer()->GetOkButton(), nullptr);
    EXPECT_TRUE(Importer()->GetOkButton()->IsActive());
    // The menu is opened while the summary is still up, to put something pressable underneath it.
    Front()->OpenMainMenu();
    Frames(30);
    ASSERT_NE(Menu(), nullptr);
    // The tap itself succeeds because the menu button can be found, yet the summary's backdrop
    // must keep the press from opening the page.
    ASSERT_TRUE(Tap("MainMenuAbout"));
    EXPECT_EQ(FindLayout(LAYOUT_ABOUT_PAGE), nullptr);
    ASSERT_TRUE(Tap("ImportFileOK"));
    Frames(2);
    EXPECT_EQ(Importer()->GetPanel(), nullptr);
    EXPECT_EQ(Importer()->GetBackdrop(), nullptr);
    // OK clears the finished state along with the widgets.
    EXPECT_FALSE(Importer()->IsFinished());
}

TEST_F(HudImportFile, TheRunShowsEachFileThenTheRefreshThenTheSummary) {
    StartFrontEnd(false);
    ASSERT_TRUE(m_Dir.Write("Park.sv_", park_file_fixture_minimal(PARK_FILE_KIND_SAVED_PARK, 0)));
    Importer()->Reset();
    // The first step after 0.2 s names the file.
    Wait(0.25f);
    EXPECT_EQ(Title(), "HUD_IMPORT_IMPORTING_FILE\n\"Park.sv_\"");
    EXPECT_TRUE(Importer()->IsImporting());
    // Stepping by single frames catches the short refresh stage, which a longer wait could pass
    // over. Stopping on finished too makes a skipped refresh fail at the assertion straight away.
    for (int i = 0; i < 200 && !Importer()->IsRefreshing() && !Importer()->IsFinished(); ++i)
        Frames(1);
    ASSERT_TRUE(Importer()->IsRefreshing());
    Frames(1);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the title open.
    EXPECT_EQ(Title().rfind("HUD_IMPORT_PROCESSING_FILES: ", 0), 0u) << Title();
    for (int i = 0; i < 20 && !Importer()->IsFinished(); ++i)
        Frames(1);
    EXPECT_TRUE(Importer()->IsFinished());
    EXPECT_EQ(Rows(), 1);
}

TEST_F(HudImportFile, DecliningDeletesEveryParkedFileAndSaysSo) {
    StartFrontEnd(false);
    ASSERT_TRUE(m_Dir.Write("a.sv_", park_file_fixture_minimal(PARK_FILE_KIND_SAVED_PARK, 0)));
    ASSERT_TRUE(m_Dir.Write("b.td_", "design"));
    ASSERT_TRUE(m_Dir.Write("readme.tx_", "left alone"));
    Importer()->SkipToEnd();
    EXPECT_FALSE(Parked("a.sv_"));
    EXPECT_FALSE(Parked("b.td_"));
    // Declining does not empty the folder: the park and the design go, while a file with another
    // ending stays.
    EXPECT_TRUE(Parked("readme.tx_"));
    EXPECT_TRUE(Logs().Contains("Import: declined, deleting"));
    EXPECT_EQ(Importer()->GetKnownWaitingCount(), 0);
}

TEST_F(HudImportFile, NothingHappensWhileTheGameLoadsOrSaves) {
    StartFrontEnd(false);
    ASSERT_TRUE(m_Dir.Write("a.sv_", park_file_fixture_minimal(PARK_FILE_KIND_SAVED_PARK, 0)));
    Importer()->Reset();
    // Set after Reset but before any frame runs, so the import is due and only the loading state
    // holds it back. Its first step would come after 0.2 s, well within the two seconds waited.
    Status().m_Kind = uint8_t(GAME_STATUS_LOADING);
    Wait(2.0f);
    EXPECT_TRUE(Parked("a.sv_"));
    EXPECT_EQ(Importer()->GetPanel(), nullptr);
}

}  // namespace
