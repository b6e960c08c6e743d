// The load screen over the title park and over a paused park, its saves written into the temp
// Documents folder by the game's own save: the list and its empty form, what a save with and
// without its preview and summary shows, loading from the front end (and a park of a locked
// scenario that is not loaded) and from a park (asked first), the long press on a row, and the
// rename and delete of its pop-up, which act on the row's own file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/files/filer.h"
#include "game/files/park_load.h"
#include "game/files/saved_games.h"
#include "game/files/scenario_list.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIPreviewView.h"
#include "gui/GUIText.h"
#include "hud/HudGame.h"
#include "hud/screens/frontend/HudPause.h"
#include "hud/screens/frontend/LoDialog.h"
#include "hud/screens/frontend/LoDialogYesNo.h"
#include "hud/screens/frontend/LoLoadGame.h"
#include "tests/hud/screens/frontend/FrontEndHarness.h"
#include "tests/support/ParkFileFixtures.h"
#include "tests/support/ScenarioFileFixtures.h"

namespace {

class LoadGameScreen : public FrontEndHarness {
protected:
    LoadGameScreen() { UseRegisteredScreen(LAYOUT_LOAD_GAME); }

    // The harness park written by the game's own save (preview and summary included), past the
    // session's scripted files.
    void SavePark(const std::string& file) {
        const ParkFileProvider* scripted = &park_file_provider();
        park_file_provider_set(nullptr);
        int error = 0;
        const bool begun = game_save_begin(file.c_str(), FILER_PATH_DOCUMENTS) != 0;
        const int done = begun ? park_file_fixture_run(game_save_step, &error) : 0;
        park_file_provider_set(scripted);
        ASSERT_TRUE(begun) << file;
        ASSERT_EQ(done, 1) << file << " error " << error;
    }
    // A saved park with neither preview nor summary.
    void BarePark(const std::string& file) {
        ASSERT_TRUE(m_Dir.Write(file, park_file_fixture_minimal(PARK_FILE_KIND_SAVED_PARK, 0)));
    }
    std::string Bytes(const std::string& file) const { return read_file(m_Dir.File(file)); }
    bool Exists(const std::string& file) const { return std::filesystem::exists(m_Dir.File(file)); }

    // The load screen as the main menu opens it.
    LoLoadGame* OpenOnFrontEnd() {
        m_Session->RefreshSavedGames();
        StartFrontEnd(false);
        Front()->OpenLoadGame();
        Frames(2);
        return Screen();
    }
    // The load screen as the pause menu of a played park opens it.
    LoLoadGame* OpenInPark() {
        m_Session->RefreshSavedGames();
        Hud()->DeleteModeObjects();
        Hud()->CreateHudGame();
        GameViewList* views = g_GameInterface->GetViewList();
        views->AcquireView(1, 1);
        views->ResizeView(0, m_Options.m_ScreenWidth, m_Options.m_ScreenHeight, 0);
        Status().m_NoMoney = 0;
        Status().m_Kind = uint8_t(GAME_STATUS_PLAYING_FIRST + 1);
        Frames(1);
        if (!Tap("Main01Pause") || !Tap("PauseLoadGame"))
            return nullptr;
        Frames(2);
        return Screen();
    }
    LoLoadGame* Screen() const {
        auto* screen = static_cast<LoLoadGame*>(FindLayout(LAYOUT_LOAD_GAME));
        return screen != nullptr && !screen->IsFinished() ? screen : nullptr;
    }
    std::string Text(int slot) const {
        GUIText* text = GUIText::FromObject(Screen()->GetWidget(slot));
        return text != nullptr ? text->GetText() : "?";
    }
    bool Shown(int slot) const {
        GUIObject* widget = Screen()->GetWidget(slot);
        return widget != nullptr && widget->GetCanDraw();
    }
    bool LoadEnabled() const {
        auto* load = static_cast<GUIButtonFrame*>(Screen()->GetWidget(LoLoadGame::LOAD_BUTTON));
        return load != nullptr && load->IsEnabled();
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (int row = 0; row < Screen()->GetRowCount(); ++row) {
            GUIView* view = Screen()->Rows().RowView(row);
            GUIText* label = view != nullptr ? GUIText::FromObject(view->GetFirstChild()) : nullptr;
            labels.push_back(label != nullptr ? label->GetText() : "?");
        }
        return labels;
    }
    static std::string Row(int n) { return "LoadGameView" + std::to_string(n); }
    bool PopUpOpen() const { return FindLayout(LAYOUT_TEXT_SELECTOR) != nullptr; }
    int ReleaseSounds() const {
        int n = 0;
        for (const HudHarnessSound& s : Sounds())
            n += s.m_Channel == 2 ? 1 : 0;
        return n;
    }
    std::string Message() const {
        auto* dialog = static_cast<LoDialog*>(FindLayout(LAYOUT_DIALOG));
        return dialog != nullptr && dialog->GetMessage() != nullptr ? dialog->GetMessage() : "";
    }
    // The long press on a row, then its pop-up's entry.
    void PopUp(int row, int entry) {
        ASSERT_TRUE(Hold(Row(row).c_str(), 0.31f));
        ASSERT_TRUE(PopUpOpen());
        ASSERT_TRUE(Choose("LoadGamePopUp", entry));
        Frames(1);
    }
    void Settle() { Wait(HudHarnessResources::ANIM_SECONDS + 0.2f); }
};

}  // namespace

TEST_F(LoadGameScreen, AnEmptyFolderSaysSoAndLoadIsDisabled) {
    LoLoadGame* screen = OpenOnFrontEnd();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetRowCount(), 0);
    EXPECT_TRUE(Shown(LoLoadGame::NO_SAVES_TEXT));
    EXPECT_EQ(Text(LoLoadGame::NO_SAVES_TEXT), "HUD_LOADSAVE_NO_SAVES");
    EXPECT_EQ(Text(LoLoadGame::TITLE_TEXT), "HUD_LOADSAVE_SELECT_A_SAVE_GAME");
    EXPECT_EQ(screen->GetSelectedIndex(), -1);
    EXPECT_EQ(screen->GetStatisticsLineCount(), 0);
    EXPECT_FALSE(LoadEnabled());
    // The front end has a back button; it returns to the main menu.
    ASSERT_TRUE(Tap("LoadGameBack"));
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_NE(Menu(), nullptr);
}

// The list, the preview and the statistics stand inside the screen at every window size (in a
// tall window the preview and statistics ran off its right edge), their borders clear of the top
// and bottom edges (at 800 x 600 the list's border lay on them).
TEST_F(LoadGameScreen, ItsPanelsStandInsideTheScreenAtEachSize) {
    struct Size {
        int m_Width, m_Height;
    };
    for (const Size size : {Size{720, 1280}, Size{800, 600}, Size{1024, 768}, Size{2560, 1440}}) {
        SCOPED_TRACE(std::to_string(size.m_Width) + " x " + std::to_string(size.m_Height));
        ResizeScreen(size.m_Width, size.m_Height);
        LoLoadGame* screen = OpenOnFrontEnd();
        ASSERT_NE(screen, nullptr);
        const float margin = 2.0f * Engine()->GetUIScale();
        for (const int slot : {LoLoadGame::ROOT, LoLoadGame::LIST_FRAME, LoLoadGame::PREVIEW_PANEL,
                               LoLoadGame::STATISTICS_PANEL, LoLoadGame::LOAD_BUTTON}) {
            SCOPED_TRACE(slot);
            GUIObject* widget = screen->GetWidget(slot);
            ASSERT_NE(widget, nullptr);
            MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
            widget->GetClipBounds(&min, &max);
            EXPECT_GE(min.x, 0.0f);
            EXPECT_LE(max.x, float(size.m_Width));
            EXPECT_GE(min.y, margin);
            EXPECT_LE(max.y, float(size.m_Height) - margin);
            EXPECT_GT(max.x - min.x, 64.0f);
        }
        screen->CloseNow();
        Frames(2);
    }
}

// The autosave first, then by name without regard to case; row 0 is shown from the start.
TEST_F(LoadGameScreen, TheListPutsTheAutosaveFirstAndShowsRowZero) {
    for (const char* name : {"b.sv6", "A park.sv6", AUTOSAVE_FILE_NAME, "x#y.sv6"})
        BarePark(name);
    LoLoadGame* screen = OpenOnFrontEnd();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"++(autosave)++", "A park", "b"}));
    EXPECT_FALSE(Shown(LoLoadGame::NO_SAVES_TEXT));
    EXPECT_EQ(screen->Rows().GetHighlighted(), 0);
    EXPECT_EQ(screen->GetSelectedIndex(), 0);
    EXPECT_STREQ(screen->GetSelectedFile(), AUTOSAVE_FILE_NAME);
    EXPECT_TRUE(LoadEnabled());
    // Only rows below the count are rows.
    EXPECT_EQ(screen->Rows().RowOf(screen->Rows().RowView(2)), 2);
    EXPECT_EQ(screen->Rows().RowView(3), nullptr);
    EXPECT_EQ(screen->Rows().RowOf(screen->GetWidget(LoLoadGame::ROOT)), -1);
}

// Load centres its label, as the game's other buttons do (it started at the button's left edge);
// it is built again for each save shown.
TEST_F(LoadGameScreen, TheLoadButtonCentresItsLabel) {
    for (const char* name : {"a.sv6", "b.sv6"})
        BarePark(name);
    LoLoadGame* screen = OpenOnFrontEnd();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(LabelCentred(screen->GetWidget(LoLoadGame::LOAD_BUTTON)));
    ASSERT_TRUE(Tap("LoadGameView1"));
    EXPECT_EQ(screen->GetSelectedIndex(), 1);
    EXPECT_TRUE(LabelCentred(screen->GetWidget(LoLoadGame::LOAD_BUTTON)));
}

// The list is read from the folder each time it opens: a park brought in or written after the
// game made its list (an import, a save, a file put there) showed only after a restart.
TEST_F(LoadGameScreen, AParkAddedToTheFolderIsListedTheNextTimeTheListOpens) {
    BarePark("b.sv6");
    LoLoadGame* screen = OpenOnFrontEnd();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"b"}));
    screen->CloseNow();
    Frames(2);
    BarePark("A park.sv6");
    Front()->OpenLoadGame();
    Frames(2);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"A park", "b"}));
}

TEST_F(LoadGameScreen, ASaveShowsItsPreviewAndStatisticsAndABareOneItsNameAndTheUnavailableTexts) {
    SavePark("Full.sv6");
    BarePark("Bare.sv6");
    LoLoadGame* screen = OpenOnFrontEnd();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(Labels(), (std::vector<std::string>{"Bare", "Full"}));

    // Row 0: no preview and no summary part.
    EXPECT_EQ(Text(LoLoadGame::TITLE_TEXT), "Bare");
    EXPECT_TRUE(Shown(LoLoadGame::PREVIEW_UNAVAILABLE_TEXT));
    EXPECT_EQ(Text(LoLoadGame::PREVIEW_UNAVAILABLE_TEXT), "(HUD_LOADSAVE_PREVIEW_UNAVAILABLE)");
    EXPECT_EQ(screen->GetStatisticsLineCount(), 0);
    EXPECT_NE(screen->GetWidget(LoLoadGame::STATISTICS_PANEL), nullptr);
    EXPECT_NE(DumpWidgets().find("(HUD_LOADSAVE_STATISTICS_UNAVAILABLE)"), std::string::npos);
    EXPECT_EQ(Text(LoLoadGame::SAVED_ON_TEXT).rfind("HUD_LOADSAVE_FILE_SAVED_ON ", 0), 0u);

    // Row 1: the park's name over its picture and every statistics line.
    ASSERT_TRUE(Tap(Row(1).c_str()));
    EXPECT_EQ(screen->GetSelectedIndex(), 1);
    const SavedGameEntry* full = saved_game_entry_at(1);
    ASSERT_NE(full, nullptr);
    ASSERT_EQ(full->m_Info.m_HasPreview, 1);
    EXPECT_EQ(Text(LoLoadGame::TITLE_TEXT), full->m_Info.m_ParkName);
    EXPECT_FALSE(Shown(LoLoadGame::PREVIEW_UNAVAILABLE_TEXT));
    auto* preview = static_cast<GUIPreviewView*>(screen->GetWidget(LoLoadGame::PREVIEW));
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(m_Session->HasFilePreview());
    // Date, guests, rating, rides, and cash, loan and value unless the park has no money.
    EXPECT_EQ(screen->GetStatisticsLineCount(), full->m_Info.m_HasMoney ? 7 : 4);
    const std::string dump = DumpWidgets();
    for (const char* label : {"HUD_LOADSAVE_GAME_DATE:", "HUD_PARK_GUESTS_IN_PARK:", "HUD_LOADSAVE_PARK_RATING:",
                              "HUD_LOADSAVE_RIDES_IN_PARK:"})
        EXPECT_NE(dump.find(label), std::string::npos) << label;
}

TEST_F(LoadGameScreen, LoadOnTheFrontEndHandsTheEntrysFileOverAndCloses) {
    BarePark("a.sv6");
    BarePark("b.sv6");
    ASSERT_NE(OpenOnFrontEnd(), nullptr);
    ASSERT_TRUE(Tap(Row(1).c_str()));
    Frames(1);
    ASSERT_TRUE(LoadEnabled());
    ASSERT_TRUE(Tap("LoadGameLoad"));
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(Front()->GetPendingAction(), FRONT_END_LOAD_SAVED_PARK);
    EXPECT_STREQ(Front()->GetPendingFileName(), "b.sv6");
    EXPECT_EQ(Front()->GetPendingLocation(), FILER_PATH_DOCUMENTS);
}

// A park started from a built-in scenario that is still locked is not listed; one whose file has
// come to name such a scenario since the list was read is not loaded when Load is pressed.
TEST_F(LoadGameScreen, AParkOfALockedScenarioIsNotLoadedFromTheFrontEnd) {
    TempDir resources;
    filer_set_search_path(FILER_PATH_RESOURCES, resources.Path().c_str());
    for (int i = 0; i < BUILTIN_SCENARIO_COUNT; ++i) {
        const BuiltinScenario& row = builtin_scenarios()[i];
        if (row.m_Group == SCENARIO_NO_GROUP)
            continue;
        ASSERT_TRUE(resources.Write(std::string(row.m_Name) + ".sc6",
                                    scenario_fixture_file(scenario_fixture_info(row.m_Name, row.m_Category, 0xFF))));
    }
    scenario_list_scan();
    const ScenarioListEntry* locked = scenario_list_group_head(5);
    const ScenarioListEntry* open = scenario_list_group_head(0);
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(open, nullptr);
    ASSERT_FALSE(locked->m_Unlocked);
    const std::string lockedPark = scenario_fixture_saved_park(locked->m_FileName, FILER_PATH_RESOURCES);
    ASSERT_TRUE(m_Dir.Write("locked.sv6", lockedPark));
    ASSERT_TRUE(m_Dir.Write("open.sv6", scenario_fixture_saved_park(open->m_FileName, FILER_PATH_RESOURCES)));

    LoLoadGame* screen = OpenOnFrontEnd();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"open"}));
    ASSERT_TRUE(m_Dir.Write("open.sv6", lockedPark));
    ASSERT_TRUE(Tap("LoadGameLoad"));
    EXPECT_EQ(Screen(), screen);
    EXPECT_EQ(Front()->GetPendingAction(), FRONT_END_NONE);
    filer_set_search_path(FILER_PATH_RESOURCES, m_Dir.Path().c_str());
}

TEST_F(LoadGameScreen, InAParkLoadAsksFirstAndNoKeepsThePark) {
    BarePark("a.sv6");
    LoLoadGame* screen = OpenInPark();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(g_HudPause, nullptr);
    EXPECT_EQ(screen->GetWidget(LoLoadGame::BACK_BUTTON), nullptr);
    EXPECT_EQ(Text(LoLoadGame::SCREEN_TITLE), "HUD_LOADSAVE_LOAD_GAME");
    ASSERT_TRUE(Tap("LoadGameLoad"));
    auto* question = static_cast<LoDialogYesNo*>(FindLayout(LAYOUT_DIALOG_YES_NO));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->GetKind(), 9);
    EXPECT_NE(Widget("LoadGameDialogYes"), nullptr);
    EXPECT_FALSE(LoadEnabled());
    ASSERT_TRUE(Answer("LoadGame", false));
    Settle();
    EXPECT_TRUE(LoadEnabled());
    EXPECT_EQ(Hud()->GetHudGame()->GetPendingAction(), HUD_GAME_PENDING_NONE);

    ASSERT_TRUE(Tap("LoadGameLoad"));
    ASSERT_TRUE(Answer("LoadGame", true));
    EXPECT_EQ(Hud()->GetHudGame()->GetPendingAction(), HUD_GAME_PENDING_RESUME);
    EXPECT_STREQ(Hud()->GetHudGame()->GetPendingFileName(), "a.sv6");
    // The park's own hand-over ends the pause, which closes this screen.
    EXPECT_EQ(g_HudPause, nullptr);
    Settle();
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(LoadGameScreen, ASaveThatIsNoLongerListedClearsTheSelection) {
    BarePark("a.sv6");
    LoLoadGame* screen = OpenOnFrontEnd();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->GetSelectedIndex(), 0);
    screen->ShowSave(5);
    Frames(1);
    EXPECT_EQ(screen->GetSelectedIndex(), -1);
    EXPECT_TRUE(Logs().Contains("LoLoadGame ERROR Save game not found 5"));
    EXPECT_EQ(Text(LoLoadGame::TITLE_TEXT), "HUD_LOADSAVE_SELECT_A_SAVE_GAME");
    EXPECT_FALSE(LoadEnabled());
    ASSERT_TRUE(Tap("LoadGameLoad"));
    EXPECT_EQ(Front()->GetPendingAction(), FRONT_END_NONE);
}

// ---- The long press -------------------------------------------------------------------------------

TEST_F(LoadGameScreen, AHoldOpensThePopUpAndItsReleaseDoesNotSelect) {
    BarePark("a.sv6");
    BarePark("b.sv6");
    LoLoadGame* screen = OpenOnFrontEnd();
    ASSERT_NE(screen, nullptr);
    ClearSounds();
    ASSERT_TRUE(Hold(Row(1).c_str(), 0.31f));
    EXPECT_TRUE(PopUpOpen());
    EXPECT_NE(Widget("LoadGamePopUpTextSelector0"), nullptr);
    EXPECT_STREQ(screen->GetActionName(), "b");
    EXPECT_STREQ(screen->GetActionFile(), "b");
    // The held row is shown, but its release picked nothing: no release sound, the pop-up stays.
    EXPECT_EQ(screen->GetSelectedIndex(), 1);
    EXPECT_EQ(screen->Rows().GetHighlighted(), 1);
    EXPECT_EQ(ReleaseSounds(), 0);
    Frames(2);
    EXPECT_TRUE(PopUpOpen());
}

// Escape steps back one thing a press: the pop-up first (the screen and its selection stay),
// then the screen, over the title park and over a paused park alike.
TEST_F(LoadGameScreen, EscapeClosesThePopUpBeforeTheScreen) {
    constexpr int ESCAPE = 27;
    BarePark("a.sv6");
    BarePark("b.sv6");
    for (const bool inPark : {false, true}) {
        SCOPED_TRACE(inPark ? "in a park" : "on the front end");
        LoLoadGame* screen = inPark ? OpenInPark() : OpenOnFrontEnd();
        ASSERT_NE(screen, nullptr);
        Settle();
        ASSERT_TRUE(Hold(Row(1).c_str(), 0.31f));
        ASSERT_TRUE(PopUpOpen());
        Settle();
        KeyCode(ESCAPE);
        Settle();
        EXPECT_FALSE(PopUpOpen());
        ASSERT_EQ(Screen(), screen);
        EXPECT_EQ(screen->GetSelectedIndex(), 1);
        KeyCode(ESCAPE);
        Settle();
        EXPECT_EQ(Screen(), nullptr);
        if (inPark) {
            ASSERT_NE(g_HudPause, nullptr);
            EXPECT_EQ(g_HudPause->GetSubState(), HUD_PAUSE_MENU);
        } else {
            EXPECT_NE(Menu(), nullptr);
        }
    }
}

// Up and Down walk the list, as the game's docs give the pages' keys: each shows the park it
// reaches and stops at the list's ends, the row scrolled into view (they did nothing), and
// Return then loads the park chosen. A question open takes the keys.
TEST_F(LoadGameScreen, UpAndDownWalkTheListAndReturnLoadsTheChoice) {
    constexpr int UP = 38, DOWN = 40, RETURN = 13;
    constexpr int PARKS = 30;  // more than the list shows at once
    for (int i = 0; i < PARKS; ++i)
        BarePark((std::string(i < 10 ? "p0" : "p") + std::to_string(i) + ".sv6").c_str());
    LoLoadGame* screen = OpenOnFrontEnd();
    ASSERT_NE(screen, nullptr);
    Settle();
    ASSERT_EQ(screen->GetSelectedIndex(), 0);
    KeyCode(UP);
    EXPECT_EQ(screen->Rows().GetHighlighted(), 0) << "the first row stays";
    for (int i = 1; i < PARKS + 3; ++i)
        KeyCode(DOWN);
    EXPECT_EQ(screen->Rows().GetHighlighted(), PARKS - 1) << "the last row stays";
    EXPECT_EQ(screen->GetSelectedIndex(), screen->Rows().EntryOf(PARKS - 1));
    EXPECT_STREQ(screen->GetSelectedFile(), "p29.sv6");
    Settle();
    MthVector2 listMin{0, 0}, listMax{0, 0}, min{0, 0}, max{0, 0};
    screen->GetWidget(LoLoadGame::LIST)->GetClipBounds(&listMin, &listMax);
    screen->Rows().RowView(PARKS - 1)->GetBounds(&min, &max, false);
    EXPECT_GE(min.y, listMin.y - 0.5f) << "the chosen row is in view";
    EXPECT_LE(max.y, listMax.y + 0.5f) << "the chosen row is in view";
    KeyCode(UP);
    EXPECT_STREQ(screen->GetSelectedFile(), "p28.sv6");
    KeyCode(RETURN);
    ASSERT_NE(Front(), nullptr);
    EXPECT_EQ(Front()->GetPendingAction(), FRONT_END_LOAD_SAVED_PARK);
    EXPECT_STREQ(Front()->GetPendingFileName(), "p28.sv6");
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(LoadGameScreen, ATapSelectsWithoutAPopUp) {
    BarePark("a.sv6");
    BarePark("b.sv6");
    LoLoadGame* screen = OpenOnFrontEnd();
    ASSERT_NE(screen, nullptr);
    ClearSounds();
    ASSERT_TRUE(Tap(Row(1).c_str()));
    Wait(0.5f);
    EXPECT_FALSE(PopUpOpen());
    EXPECT_EQ(screen->GetSelectedIndex(), 1);
    EXPECT_EQ(screen->Rows().GetHighlighted(), 1);
    EXPECT_EQ(ReleaseSounds(), 1);
    EXPECT_FALSE(screen->Rows().IsPressing());
}

TEST_F(LoadGameScreen, ADragBeyondTheThresholdCancelsThePress) {
    BarePark("a.sv6");
    BarePark("b.sv6");
    LoLoadGame* screen = OpenOnFrontEnd();
    ASSERT_NE(screen, nullptr);
    Gui()->RefreshAllLayouts(true);
    const MthVector2 from = Centre(Widget(Row(1).c_str()));
    const int slot = Engine()->TouchAddPosition(&from, -1);
    ASSERT_GE(slot, 0);
    Frames(1);
    ASSERT_TRUE(screen->Rows().IsPressing());
    const MthVector2 to{from.x, from.y + 12.0f};
    Engine()->TouchMovePosition(slot, &to);
    Frames(1);
    EXPECT_FALSE(screen->Rows().IsPressing());
    Wait(0.5f);
    EXPECT_FALSE(PopUpOpen());
    Engine()->TouchRemovePosition(slot);
    Frames(1);
    EXPECT_FALSE(PopUpOpen());
}

// ---- Rename and delete ----------------------------------------------------------------------------

TEST_F(LoadGameScreen, ARenameOntoAnExistingNameIsRefusedAndChangesNoFile) {
    SavePark("A.sv6");
    BarePark("B.sv6");
    const std::string a = Bytes("A.sv6"), b = Bytes("B.sv6");
    ASSERT_NE(OpenOnFrontEnd(), nullptr);
    PopUp(0, 1);
    EXPECT_NE(FindLayout(LAYOUT_KEYBOARD), nullptr);
    Type("LoadRenameName", "B");
    Frames(2);
    EXPECT_EQ(Message(), "HUD_RIDE_UNABLE_TO_RENAME_TO B\nFilename already exists");
    EXPECT_EQ(Bytes("A.sv6"), a);
    EXPECT_EQ(Bytes("B.sv6"), b);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(LoadGameScreen, ARenameToTheSameOrAnEmptyNameDoesNothing) {
    BarePark("A.sv6");
    BarePark("B.sv6");
    LoLoadGame* screen = OpenOnFrontEnd();
    ASSERT_NE(screen, nullptr);
    for (const char* typed : {"A", "", "   "}) {
        SCOPED_TRACE(std::string("\"") + typed + "\"");
        PopUp(0, 1);
        Type("LoadRenameName", typed);
        Frames(2);
        EXPECT_EQ(FindLayout(LAYOUT_DIALOG), nullptr);
        EXPECT_TRUE(Exists("A.sv6"));
        EXPECT_EQ(Labels(), (std::vector<std::string>{"A", "B"}));
        // The details stay: nothing was rebuilt.
        EXPECT_EQ(screen->GetSelectedIndex(), 0);
        Hud()->ClosePopups();
        Layouts()->CloseLayoutsOfType(LAYOUT_KEYBOARD);
        Layouts()->CloseLayoutsOfType(LAYOUT_TEXT_SELECTOR);
        Settle();
    }
}

TEST_F(LoadGameScreen, ARenameRenamesTheFileClearsTheDetailsAndRebuildsTheList) {
    BarePark("A.sv6");
    BarePark("B.sv6");
    const std::string a = Bytes("A.sv6");
    LoLoadGame* screen = OpenOnFrontEnd();
    ASSERT_NE(screen, nullptr);
    PopUp(0, 1);
    Type("LoadRenameName", "C/x");  // sanitised to "C_x"
    Frames(2);
    EXPECT_FALSE(Exists("A.sv6"));
    EXPECT_EQ(Bytes("C_x.sv6"), a);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"B", "C_x"}));
    EXPECT_EQ(screen->GetSelectedIndex(), -1);
    EXPECT_EQ(Text(LoLoadGame::TITLE_TEXT), "HUD_LOADSAVE_SELECT_A_SAVE_GAME");
    EXPECT_FALSE(LoadEnabled());
}

TEST_F(LoadGameScreen, TheAutosaveRowOffersNoRename) {
    BarePark(AUTOSAVE_FILE_NAME);
    BarePark("a.sv6");
    ASSERT_NE(OpenOnFrontEnd(), nullptr);
    ASSERT_TRUE(Hold(Row(0).c_str(), 0.31f));
    auto* rename = dynamic_cast<GUIButton*>(Widget("LoadGamePopUpTextSelector1"));
    ASSERT_NE(rename, nullptr);
    EXPECT_FALSE(rename->IsEnabled());
    auto* remove = dynamic_cast<GUIButton*>(Widget("LoadGamePopUpTextSelector0"));
    ASSERT_NE(remove, nullptr);
    EXPECT_TRUE(remove->IsEnabled());
    // Even a rename answer and typed text for it rename nothing.
    Tap("LoadGamePopUpTextSelector1");
    Type("LoadRenameName", "elsewhere");
    Frames(2);
    EXPECT_EQ(FindLayout(LAYOUT_KEYBOARD), nullptr);
    EXPECT_TRUE(Exists(AUTOSAVE_FILE_NAME));
    EXPECT_FALSE(Exists("elsewhere.sv6"));
}

// "++(autosave)++" sanitises to "__(autosave)__", which here is another save of the player's:
// deleting the autosave row removes the autosave's own file and leaves that one.
TEST_F(LoadGameScreen, DeleteRemovesTheRowsOwnFileAndRebuildsTheList) {
    BarePark(AUTOSAVE_FILE_NAME);
    BarePark("__(autosave)__.sv6");
    BarePark("z.sv6");
    LoLoadGame* screen = OpenOnFrontEnd();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(Labels(), (std::vector<std::string>{"++(autosave)++", "__(autosave)__", "z"}));
    PopUp(0, 0);
    auto* question = static_cast<LoDialogYesNo*>(FindLayout(LAYOUT_DIALOG_YES_NO));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->GetKind(), 6);
    ASSERT_NE(question->GetText(), nullptr);
    EXPECT_EQ(std::string(question->GetText()->GetText()).rfind("HUD_DELETE \"__(autosave)__\"\n(", 0), 0u);
    ASSERT_TRUE(Answer("LoadDeleteGame", true));
    Frames(1);
    EXPECT_FALSE(Exists(AUTOSAVE_FILE_NAME));
    EXPECT_TRUE(Exists("__(autosave)__.sv6"));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"__(autosave)__", "z"}));
    EXPECT_EQ(screen->GetSelectedIndex(), -1);
    EXPECT_EQ(Text(LoLoadGame::TITLE_TEXT), "HUD_LOADSAVE_SELECT_A_SAVE_GAME");

    // No answers the question and deletes nothing.
    PopUp(1, 0);
    ASSERT_TRUE(Answer("LoadDeleteGame", false));
    Frames(1);
    EXPECT_TRUE(Exists("z.sv6"));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"__(autosave)__", "z"}));
}
