// The export screen in the export mode over the harness park: its three lists, the selection's
// preview, title and date, the design preview views only on the design tab, the question and
// the export's checks of the entry's file, and the back button.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "game/core/file_exchange_types.h"
#include "game/files/saved_games.h"
#include "gui/GUIFrameView.h"
#include "hud/screens/common/SavedGameRows.h"
#include "tests/hud/screens/editor/ExportFileHarness.h"

namespace export_screen {

// The suite is named after the screen; the screen's class is ::LoExportFile here.
using LoExportFile = ExportFileHarness;
using ExportScreen = ::LoExportFile;

// Nothing is written before Open(), so the three lists start empty. Texts are compared with their
// keys, as the harness shows the key in place of a translation.
TEST_F(LoExportFile, AnEmptyListSaysSoAndKeepsExportDisabled) {
    ExportScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetKind(), ExportScreen::KIND_SAVED_PARKS);
    EXPECT_EQ(screen->GetRowCount(), 0);
    EXPECT_EQ(TextOf(screen->GetWidget(ExportScreen::NO_SAVES)), "HUD_LOADSAVE_NO_SAVES");
    EXPECT_EQ(TextOf(screen->GetWidget(ExportScreen::TITLE)), "HUD_EXPORT_SELECT_A_SAVED_PARK");
    EXPECT_EQ(screen->GetSelectedRow(), -1);
    EXPECT_FALSE(ExportEnabled(screen));
    // The tap itself succeeds on the disabled button; what shows that it had no effect is the
    // missing question two frames later.
    ASSERT_TRUE(Tap("ExportFileExport"));
    Frames(2);
    EXPECT_EQ(Question(), nullptr);
    // The other two lists are empty too.
    for (const char* tab : {"ExportFileTab1", "ExportFileTab2"}) {
        // The list is checked straight after the tap, so changing tabs has to refill it without
        // waiting for a frame.
        ASSERT_TRUE(Tap(tab));
        EXPECT_EQ(screen->GetRowCount(), 0) << tab;
        EXPECT_TRUE(Shown(screen->GetWidget(ExportScreen::NO_SAVES))) << tab;
        // Not a list of saved parks.
        EXPECT_EQ(TextOf(screen->GetWidget(ExportScreen::NO_SAVES)), "HUD_EDITOR_NO_ENTRIES") << tab;
        EXPECT_FALSE(ExportEnabled(screen)) << tab;
    }
}

TEST_F(LoExportFile, TheExportLabelIsCentred) {
    ExportScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(LabelCentred(screen->GetWidget(ExportScreen::EXPORT)));
}

// One scenario goes to the documents folder and one to the resources folder. The session lists
// both, so the single row shows that the screen does the filtering.
TEST_F(LoExportFile, ScenariosAreTheDocumentsFoldersOwnOnly) {
    WriteScenario("Mine");
    ASSERT_TRUE(m_Shipped.Write("Shipped.sc6", scenario_fixture_file(scenario_fixture_info("Shipped", 4, 255))));
    ExportScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    int listed = 0;
    // The session's list is linked through m_SortedNext and ends in null.
    for (const ScenarioListEntry* e = m_Session->GetScenarioFileList(); e != nullptr; e = e->m_SortedNext)
        ++listed;
    ASSERT_EQ(listed, 2) << "both scenarios are in the session's list";
    ASSERT_TRUE(Tap("ExportFileTab1"));
    EXPECT_EQ(screen->GetKind(), ExportScreen::KIND_SCENARIOS);
    EXPECT_EQ(TextOf(screen->GetWidget(ExportScreen::TITLE)), "Mine");
    ASSERT_EQ(screen->GetRowCount(), 1);
    EXPECT_EQ(RowText(screen, 0), "Mine");
    EXPECT_STREQ(screen->GetFileName(), "Mine.sc6");
    EXPECT_STREQ(screen->GetDisplayName(), "Mine");
    // A scenario has neither a saving date nor a picture here: the date stays blank and the
    // unavailable text is shown.
    EXPECT_EQ(TextOf(screen->GetWidget(ExportScreen::DATE)), "");
    EXPECT_TRUE(Shown(screen->GetWidget(ExportScreen::UNAVAILABLE)));
}

// The lists are read from the folder each time the screen opens: a park or scenario saved,
// synced or put there since the game made its lists is offered too.
TEST_F(LoExportFile, FilesAddedToTheFolderAreListedTheNextTimeTheScreenOpens) {
    WriteScenario("Mine");
    ExportScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetRowCount(), 0) << "no saved park yet";
    // The first screen has to be gone before another is opened, and the old pointer is not used
    // after this; it is fetched again from Screen().
    screen->CloseNow();
    Frames(2);
    WriteScenario("Later");
    BarePark("Brought in");
    // Opened directly, without the Rescan() that Open() makes, so the new files can appear only if
    // opening the screen reads the folder.
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_EXPORT_FILE, false), nullptr);
    Frames(2);
    screen = Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->GetRowCount(), 1);
    EXPECT_EQ(RowText(screen, 0), "Brought in");
    ASSERT_TRUE(Tap("ExportFileTab1"));
    ASSERT_EQ(screen->GetRowCount(), 2);
    // Later stands before Mine, as their names sort, although it was written second.
    EXPECT_EQ(RowText(screen, 0), "Later");
    EXPECT_EQ(RowText(screen, 1), "Mine");
}

// With 1100 parks written, 76 are left without a row. Row widgets are numbered from 0, so the last
// is 1023 and there must be no 1024.
TEST_F(LoExportFile, MoreThan1024SavedParksShowTheFirst1024) {
    for (int i = 0; i < 1100; ++i) {
        char name[32];
        // Padding to four digits makes the names sort in number order.
        std::snprintf(name, sizeof name, "Park %04d", i);
        BarePark(name);
    }
    ExportScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetRowCount(), ExportScreen::MAX_ROWS);
    EXPECT_NE(Widget("ExportFileView1023"), nullptr);
    EXPECT_EQ(Widget("ExportFileView1024"), nullptr);
}

TEST_F(LoExportFile, AParkWithoutAPreviewShowsTheUnavailableTextItsOwnNameAndNoDate) {
    BarePark("Bare");
    SavePark("Full");
    ExportScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->GetRowCount(), 2);
    // The branch is chosen by the selected entry's file name, so the test does not depend on which
    // park is listed first.
    for (int row = 0; row < 2; ++row) {
        ASSERT_TRUE(Tap(("ExportFileView" + std::to_string(row)).c_str()));
        ASSERT_EQ(screen->GetSelectedRow(), row);
        EXPECT_TRUE(ExportEnabled(screen));
        const std::string file = screen->GetFileName();
        const std::string title = TextOf(screen->GetWidget(ExportScreen::TITLE));
        const std::string date = TextOf(screen->GetWidget(ExportScreen::DATE));
        if (file == "Bare.sv6") {
            EXPECT_EQ(RowText(screen, row), "Bare");
            EXPECT_TRUE(Shown(screen->GetWidget(ExportScreen::UNAVAILABLE)));
            EXPECT_EQ(title, "Bare");
            EXPECT_EQ(date, "");
            EXPECT_NE(Widget("ExportFileStatisticsUnavailable"), nullptr);
        } else {
            ASSERT_EQ(file, "Full.sv6");
            EXPECT_FALSE(Shown(screen->GetWidget(ExportScreen::UNAVAILABLE)));
            EXPECT_NE(title, "Full");  // the park's own name from the file
            // Only the start is compared, since what follows is the date of the save.
            EXPECT_EQ(date.rfind("HUD_LOADSAVE_FILE_SAVED_ON ", 0), 0u) << date;
            EXPECT_GT(screen->GetStatisticsLineCount(), 2);
        }
    }
}

// The file is removed and the session's list refreshed while the screen still has its two rows.
// Selecting row 1 then finds no entry behind it, and the selection must drop to -1 instead of
// staying on the earlier row.
TEST_F(LoExportFile, AnEntryGoneFromTheListLeavesNothingSelected) {
    BarePark("First");
    BarePark("Second");
    ExportScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->GetRowCount(), 2);
    ASSERT_TRUE(std::filesystem::remove(m_Docs.File("Second.sv6")));
    m_Session->RefreshSavedGames();
    screen->SelectRow(1);
    EXPECT_EQ(Logs().Count("LoExportFile ERROR Save game not found 1"), 1);
    EXPECT_EQ(screen->GetSelectedRow(), -1);
    // A frame is run before the button is read, so that its state can follow the lost selection.
    Frames(1);
    EXPECT_FALSE(ExportEnabled(screen));
}

// The preview views are followed through their whole life: absent on the saved parks tab, made on
// the design tab, released by either other tab, made again, and released when the screen closes.
TEST_F(LoExportFile, DesignPreviewViewsExistOnlyWhileTheDesignTabIsShown) {
    Design("Loop");
    ExportScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(DesignViewsExist());
    ASSERT_TRUE(Tap("ExportFileTab2"));
    EXPECT_EQ(screen->GetKind(), ExportScreen::KIND_DESIGNS);
    EXPECT_TRUE(screen->DesignViewsCreated());
    EXPECT_TRUE(DesignViewsExist());
    ASSERT_EQ(screen->GetRowCount(), 1);
    // The row shows the design's name in quotes, while the title shows it without them.
    EXPECT_EQ(RowText(screen, 0), "\"Loop\"");
    EXPECT_STREQ(screen->GetFileName(), "Loop.td6");
    EXPECT_EQ(TextOf(screen->GetWidget(ExportScreen::TITLE)), "Loop");
    EXPECT_GE(screen->GetStatisticsLineCount(), 3);  // the three ratings at least
    // The frame takes the design's shape, as drawn too (a frame drawn square had run up over
    // the tab row), and the square park preview is not drawn in it.
    GUIFrameView* frame = GUIFrameView::FromObject(screen->GetWidget(ExportScreen::PREVIEW_FRAME));
    ASSERT_NE(frame, nullptr);
    GUIObject* parkPreview = screen->GetWidget(ExportScreen::PARK_PREVIEW);
    ASSERT_NE(parkPreview, nullptr);
    // A design's frame is wider than it is high; on the other two tabs it goes back to a square.
    EXPECT_LT(frame->GetHeight(), frame->GetWidth());
    // The frame view keeps a drawn size apart from the widget's own, and the two must change
    // together.
    EXPECT_EQ(frame->GetFrameSize().y, frame->GetHeight());
    EXPECT_FALSE(parkPreview->GetCanDraw());
    for (const char* tab : {"ExportFileTab0", "ExportFileTab1"}) {
        ASSERT_TRUE(Tap(tab));
        EXPECT_FALSE(screen->DesignViewsCreated()) << tab;
        EXPECT_FALSE(DesignViewsExist()) << tab;
        EXPECT_EQ(frame->GetHeight(), frame->GetWidth()) << tab;
        EXPECT_EQ(frame->GetFrameSize().y, frame->GetHeight()) << tab;
        EXPECT_TRUE(parkPreview->GetCanDraw()) << tab;
    }
    // Back to the design tab first, so that the views exist when the screen closes and the release
    // is due to closing, not to a change of tab.
    ASSERT_TRUE(Tap("ExportFileTab2"));
    EXPECT_TRUE(DesignViewsExist());
    // Leaving releases them too.
    Layouts()->CloseLayoutsOfType(LAYOUT_EXPORT_FILE);
    Settle();
    EXPECT_FALSE(DesignViewsExist());
}

// Follows an export from the button through the question to the located file. The button is
// disabled while the question is up, which keeps a second export from being started over it.
TEST_F(LoExportFile, ExportAsksThenLocatesTheEntrysOwnFile) {
    BarePark("My Park");
    ExportScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->GetSelectedRow(), 0);
    ASSERT_TRUE(Tap("ExportFileExport"));
    Frames(2);
    LoDialogYesNo* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->GetKind(), ExportScreen::QUESTION_KIND);
    EXPECT_EQ(TextOf(question->GetText()), "HUD_EXPORT_EXPORT\n\"My Park\"?");
    EXPECT_FALSE(ExportEnabled(screen));
    ASSERT_TRUE(Answer("ExportFile", true));
    Settle();
    // The logged path is the full one in the documents folder, logged once for the one answer.
    EXPECT_EQ(Logs().Count("Got export name data " + m_Docs.File("My Park.sv6")), 1);
    // Idle again with no message means the export ended and left no error on the screen.
    EXPECT_EQ(m_Session->GetExportStatus().m_State, FILE_EXPORT_IDLE);
    EXPECT_EQ(Message(), "");
}

TEST_F(LoExportFile, ANameLeadingOutOfTheDocumentsFolderSendsNothingAndShowsNothing) {
    BarePark("Victim");
    TempDir outside;
    ASSERT_TRUE(outside.Write("x.sv6", park_file_fixture_minimal(PARK_FILE_KIND_SAVED_PARK, 0)));
    // Goes up one folder and down into the other temporary one: with folders t/a and t/b, the name
    // in a becomes "../b/x.sv6". The file there is a real park, so a missing file cannot be the
    // reason that nothing is sent.
    const std::string escape = "../" + outside.Path().substr(outside.Path().rfind('/') + 1) + "/x.sv6";
    Rescan();
    // A list entry whose name leads elsewhere (the list is the session's, the name untrusted).
    SavedGameEntry* entry = saved_games_head();
    ASSERT_NE(entry, nullptr);
    // Strictly less, which leaves room for the closing zero; a cut name would lead somewhere else.
    ASSERT_LT(escape.size(), sizeof entry->m_FileName);
    ExportScreen* screen = nullptr;
    {
        // The steps of Open() are written out so that the entry's name can be changed between
        // entering the mode and running the frames.
        track_design_index_rebuild(1);
        EnterEditor(0, KIND_EXPORT);
        std::snprintf(entry->m_FileName, sizeof entry->m_FileName, "%s", escape.c_str());
        Frames(2);
        screen = Screen();
    }
    ASSERT_NE(screen, nullptr);
    screen->SelectRow(0);
    // Confirms that the changed name reached the screen; otherwise the checks below would pass for
    // an ordinary park.
    ASSERT_STREQ(screen->GetFileName(), escape.c_str());
    ASSERT_TRUE(Tap("ExportFileExport"));
    Frames(2);
    ASSERT_TRUE(Answer("ExportFile", true));
    Settle();
    // This line is logged when a file has been located, as the ordinary export shows, so its
    // absence means the export stopped before that.
    EXPECT_FALSE(Logs().Contains("Got export name data"));
    EXPECT_EQ(m_Session->GetExportStatus().m_State, FILE_EXPORT_IDLE);
    EXPECT_EQ(FindLayout(LAYOUT_DIALOG), nullptr);
    EXPECT_EQ(Question(), nullptr);
}

TEST_F(LoExportFile, BackQuitsTheEditorToTheFrontEnd) {
    ExportScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Tap("ExportFileBack"));
    // Screen() gives null for a finished screen too, so this holds as soon as the tap has closed
    // it.
    EXPECT_EQ(Screen(), nullptr);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_TRUE(Editor()->IsQuitting());
    // Leaving the editor takes a number of frames that is not fixed, so the wait ends when the
    // front end appears and gives up after 600.
    for (int i = 0; i < 600 && Front() == nullptr; ++i)
        Frames(1);
    EXPECT_NE(Front(), nullptr);
}

}  // namespace export_screen
