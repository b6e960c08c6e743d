// The save screen of a paused park: the name it saves under (typed, or taken from a picked
// save), the question before an existing save is replaced, the saved-game limit, the long
// press on a picker row and the delete and rename it offers, and no event taken while the
// saving overlay shows. Saves are files in the temp Documents folder; what the session was
// asked to save is read back from its request.
#include <gtest/gtest.h>

#include <string>

#include "game/core/game_session.h"
#include "game/files/park_file.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIKeyboard.h"
#include "gui/GUIView.h"
#include "hud/HudEventManager.h"
#include "hud/HudResourceManager.h"
#include "hud/LoKeyboard.h"
#include "tests/hud/screens/frontend/SaveGameScreenHarness.h"

namespace {

class SaveGameScreen : public SaveGameScreenHarness {
protected:
    GUIButtonFrame* SaveButton() const {
        return static_cast<GUIButtonFrame*>(Screen()->GetWidget(LoSaveGame::SAVE_BUTTON));
    }
    std::string NameLabel() const {
        GUIButtonBar* bar = GUIButtonBar::FromObject(Screen()->GetWidget(LoSaveGame::NAME_BUTTON));
        return bar != nullptr && bar->GetLabel() != nullptr ? bar->GetLabel()->GetText() : "<none>";
    }
    void TypeName(const char* text) {
        Type("SaveChangeName", text);
        Frames(1);
    }
    // A long press on the row opens the delete/rename pop-up.
    void LongPress(int row) {
        const std::string id = "SaveGameView" + std::to_string(row);
        ASSERT_TRUE(Hold(id.c_str(), 0.31f));
        ASSERT_TRUE(Open(LAYOUT_TEXT_SELECTOR));
    }
    // The file the session was asked to save, "" when no save was asked for.
    std::string SaveAsked() const {
        return Interface().GetRequestedMode() == GAME_MODE_SAVE_GAME ? Interface().GetFileName() : "";
    }
};

TEST_F(SaveGameScreen, OpensWithTheParksNameInSafeFormAndSavesUnderItOnceTheScreenHasGone) {
    park_file_set_current_park_name("Lakeside/Fun.sv6");
    OpenSaveScreen();
    EXPECT_STREQ(Screen()->GetSaveName(), "Lakeside_Fun");
    EXPECT_EQ(NameLabel(), "Lakeside_Fun");
    EXPECT_TRUE(Screen()->IsModal());
    EXPECT_EQ(Screen()->GetRoot(), Widget("SaveGamePanel"));
    EXPECT_TRUE(SaveButton()->IsEnabled());

    ASSERT_TRUE(Tap("SaveGameSave"));
    EXPECT_EQ(g_HudPause->GetSubState(), HUD_PAUSE_SAVE_PENDING);
    EXPECT_STREQ(g_HudPause->GetSaveName(), "Lakeside_Fun");
    RunUntilResumed();
    ASSERT_EQ(g_HudPause, nullptr);
    EXPECT_EQ(SaveAsked(), "Lakeside_Fun.sv6");
    EXPECT_FALSE(Open(LAYOUT_SAVE_GAME));
}

TEST_F(SaveGameScreen, CancelClosesTheScreenAndSavesNothing) {
    OpenSaveScreen();
    ASSERT_TRUE(Tap("SaveGameCancel"));
    EXPECT_EQ(g_HudPause->GetSubState(), HUD_PAUSE_MENU);
    Settle();
    EXPECT_FALSE(Open(LAYOUT_SAVE_GAME));
    EXPECT_EQ(SaveAsked(), "");
}

TEST_F(SaveGameScreen, AnExistingNameAsksFirstAndYesDeletesNothingBeforeTheSave) {
    PutSave("A.sv6", "old park");
    OpenSaveScreen();
    TypeName("A");
    ASSERT_TRUE(Tap("SaveGameSave"));
    EXPECT_EQ(Question(), "HUD_LOADSAVE_REPLACE_EXISTING_FILE \"A\"?");
    EXPECT_EQ(static_cast<LoDialogYesNo*>(FindLayout(LAYOUT_DIALOG_YES_NO))->GetKind(),
              LoSaveGame::REPLACE_DIALOG_KIND);
    EXPECT_EQ(g_HudPause->GetSubState(), HUD_PAUSE_SAVE);

    // No: nothing happens.
    ASSERT_TRUE(Answer("SaveGame", false));
    Settle();
    EXPECT_NE(Screen(), nullptr);
    EXPECT_EQ(g_HudPause->GetSubState(), HUD_PAUSE_SAVE);

    ASSERT_TRUE(Tap("SaveGameSave"));
    ASSERT_TRUE(Answer("SaveGame", true));
    // The old save is still whole while the new one is being written.
    EXPECT_EQ(Bytes("A.sv6"), "old park");
    EXPECT_EQ(g_HudPause->GetSubState(), HUD_PAUSE_SAVE_PENDING);
    RunUntilResumed();
    EXPECT_EQ(SaveAsked(), "A.sv6");
}

TEST_F(SaveGameScreen, PickingARowChangesOnlyTheNameAndTheAutosaveGivesItsSafeForm) {
    PutSave("++(autosave)++.sv6", "auto");
    PutSave("Beach.sv6", "beach");
    PutSave("Castle.sv6", "castle");
    OpenSaveScreen();
    struct Case {
        int m_Row;
        const char* m_Name;
    };
    const Case cases[] = {{1, "Beach"}, {2, "Castle"}, {0, "__(autosave)__"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        OpenPicker();
        ASSERT_EQ(Screen()->GetRowCount(), 3);
        EXPECT_EQ(RowText(0), "++(autosave)++");
        const std::string id = "SaveGameView" + std::to_string(c.m_Row);
        ASSERT_TRUE(Tap(id.c_str()));
        EXPECT_STREQ(Screen()->GetSaveName(), c.m_Name);
        EXPECT_EQ(NameLabel(), c.m_Name);
        EXPECT_FALSE(Screen()->IsPickerOpen());
        EXPECT_FALSE(Open(LAYOUT_TEXT_SELECTOR));
    }
    // Nothing written, nothing changed.
    EXPECT_EQ(SaveAsked(), "");
    EXPECT_EQ(Bytes("++(autosave)++.sv6"), "auto");
    EXPECT_EQ(Bytes("Beach.sv6"), "beach");
    EXPECT_EQ(Bytes("Castle.sv6"), "castle");
    EXPECT_FALSE(Exists("__(autosave)__.sv6"));

    // The backdrop closes the picker and keeps the name.
    OpenPicker();
    Screen()->OnEvent(Screen()->GetWidget(LoSaveGame::PICKER_BACKDROP), GUI_EVENT_RELEASE);
    EXPECT_FALSE(Screen()->IsPickerOpen());
    EXPECT_STREQ(Screen()->GetSaveName(), "__(autosave)__");
}

TEST_F(SaveGameScreen, TypedNamesAreTakenInSafeFormAndABlankOneDisablesSave) {
    OpenSaveScreen();
    ASSERT_TRUE(Tap("SaveGameKeyboard"));
    auto* keyboard = static_cast<LoKeyboard*>(FindLayout(LAYOUT_KEYBOARD));
    ASSERT_NE(keyboard, nullptr);
    EXPECT_STREQ(keyboard->GetRequester(), "SaveChangeName");
    EXPECT_LE(keyboard->GetKeyboard()->GetMaxChars(), 32);
    keyboard->CloseNow();
    Frames(1);

    struct Case {
        const char* m_Typed;
        const char* m_Name;
        bool m_Enabled;
    };
    const Case cases[] = {
        {"My Park", "My Park", true},
        {"a/b.c", "a_b_c", true},
        {"\xC3\x9C"
         "ber",
         "_ber", true},
        {"   ", "   ", false},
        {"", "", false},
        {"Z", "Z", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Typed);
        TypeName(c.m_Typed);
        EXPECT_STREQ(Screen()->GetSaveName(), c.m_Name);
        EXPECT_EQ(SaveButton()->IsEnabled(), c.m_Enabled);
    }
    // A blank name is refused even when Save is reached some other way.
    TypeName("   ");
    Screen()->OnEvent(SaveButton(), GUI_EVENT_RELEASE);
    EXPECT_EQ(g_HudPause->GetSubState(), HUD_PAUSE_SAVE);
    EXPECT_FALSE(Open(LAYOUT_DIALOG_YES_NO));
}

TEST_F(SaveGameScreen, AFullSavedGameListGivesTheLimitMessageAndWritesNothing) {
    saved_games_set_entry_limit_for_test(2);
    PutSave("A.sv6", "a");
    PutSave("B.sv6", "b");
    ASSERT_FALSE(m_Session->HasFreeSavedGameEntry());
    OpenSaveScreen();

    TypeName("C");
    ASSERT_TRUE(Tap("SaveGameSave"));
    EXPECT_EQ(Message(), "HUD_LOADSAVE_UNABLE_TO_SAVE_PARK_LIMIT");
    EXPECT_FALSE(Open(LAYOUT_DIALOG_YES_NO));
    Hud()->ClosePopups();
    Settle();

    // A replace is refused the same way, and the old save stays.
    TypeName("A");
    ASSERT_TRUE(Tap("SaveGameSave"));
    ASSERT_TRUE(Answer("SaveGame", true));
    EXPECT_EQ(Message(), "HUD_LOADSAVE_UNABLE_TO_SAVE_PARK_LIMIT");
    RunUntilResumed();
    EXPECT_NE(g_HudPause, nullptr);
    EXPECT_EQ(g_HudPause->GetSubState(), HUD_PAUSE_SAVE);
    EXPECT_EQ(SaveAsked(), "");
    EXPECT_EQ(Bytes("A.sv6"), "a");
    EXPECT_FALSE(Exists("C.sv6"));
}

TEST_F(SaveGameScreen, EveryEventIsIgnoredWhileTheSavingOverlayShows) {
    PutSave("A.sv6", "a");
    OpenSaveScreen();
    TypeName("Kept");
    g_HudResourceManager->ShowSavingScreen();
    LoSaveGame* screen = Screen();
    screen->OnEvent(SaveButton(), GUI_EVENT_RELEASE);
    screen->OnEvent(screen->GetWidget(LoSaveGame::NAME_BUTTON), GUI_EVENT_RELEASE);
    screen->OnEvent(screen->GetWidget(LoSaveGame::CANCEL_BUTTON), GUI_EVENT_RELEASE);
    TypeName("Other");
    EXPECT_STREQ(screen->GetSaveName(), "Kept");
    EXPECT_FALSE(screen->IsPickerOpen());
    EXPECT_EQ(g_HudPause->GetSubState(), HUD_PAUSE_SAVE);
    EXPECT_EQ(Screen(), screen);

    // Once it has gone the same events act.
    g_HudResourceManager->OnGameEvent(HUD_EVENT_GAME_SAVE_FINISHED);
    Frames(1);
    screen->OnEvent(screen->GetWidget(LoSaveGame::NAME_BUTTON), GUI_EVENT_RELEASE);
    EXPECT_TRUE(screen->IsPickerOpen());
}

// ---- Long press -------------------------------------------------------------------------------------

TEST_F(SaveGameScreen, ALongPressOpensThePopUpWithoutTakingTheRowATapTakesItWithoutOne) {
    PutSave("A.sv6", "a");
    PutSave("B.sv6", "b");
    OpenSaveScreen();
    TypeName("Mine");
    OpenPicker();
    LongPress(1);
    // The release was not a tap on the row.
    EXPECT_STREQ(Screen()->GetSaveName(), "Mine");
    EXPECT_TRUE(Screen()->IsPickerOpen());
    EXPECT_EQ(Screen()->GetSelectedIndex(), 1);
    EXPECT_TRUE(Widget("SaveGamePopUpTextSelector0") != nullptr);
    EXPECT_FALSE(Screen()->IsPressing());

    // Dismissed, then a tap on a row takes it and opens no pop-up.
    Layouts()->CloseLayoutsOfType(LAYOUT_TEXT_SELECTOR);
    Settle();
    ASSERT_TRUE(Tap("SaveGameView0"));
    EXPECT_STREQ(Screen()->GetSaveName(), "A");
    EXPECT_FALSE(Open(LAYOUT_TEXT_SELECTOR));
}

TEST_F(SaveGameScreen, ADragBeyondTheThresholdOrALiftedFingerEndsThePress) {
    PutSave("A.sv6", "a");
    OpenSaveScreen();
    OpenPicker();
    Gui()->RefreshAllLayouts(true);
    const MthVector2 at = Centre(Widget("SaveGameView0"));
    const int slot = Engine()->TouchAddPosition(&at, -1);
    Frames(2);
    ASSERT_TRUE(Screen()->IsPressing());
    const MthVector2 moved{at.x + 20.0f, at.y};
    Engine()->TouchMovePosition(slot, &moved);
    Frames(1);
    EXPECT_FALSE(Screen()->IsPressing());
    Wait(0.4f);
    EXPECT_FALSE(Open(LAYOUT_TEXT_SELECTOR));
    Engine()->TouchRemovePosition(slot);
    Frames(1);

    // A press whose finger lifts off the row: no pop-up after it.
    if (!Screen()->IsPickerOpen())
        OpenPicker();
    Screen()->OnEvent(Screen()->GetRow(0), GUI_EVENT_PRESS);
    ASSERT_TRUE(Screen()->IsPressing());
    Screen()->OnTouchEnded(0, at);
    Wait(0.4f);
    EXPECT_FALSE(Open(LAYOUT_TEXT_SELECTOR));
}

TEST_F(SaveGameScreen, AnotherFingerLiftedLeavesTheHeldRowToOpenItsPopUp) {
    PutSave("A.sv6", "a");
    OpenSaveScreen();
    OpenPicker();
    Gui()->RefreshAllLayouts(true);
    const MthVector2 at = Centre(Widget("SaveGameView0"));
    const int held = Engine()->TouchAddPosition(&at, -1);
    Frames(2);
    ASSERT_TRUE(Screen()->IsPressing());
    // Another finger's end (as the screen hears it; on the screen the picker's backdrop would
    // take that finger's tap), the row's finger still down.
    Screen()->OnTouchEnded(held + 1, MthVector2{at.x, at.y - 100.0f});
    Frames(1);
    EXPECT_TRUE(Screen()->IsPressing());
    Wait(0.4f);
    EXPECT_TRUE(Open(LAYOUT_TEXT_SELECTOR));
    Engine()->TouchRemovePosition(held);
    Frames(1);
}

// ---- Rename, delete ---------------------------------------------------------------------------------

TEST_F(SaveGameScreen, RenameOntoAnExistingNameIsRefusedAndBothFilesStay) {
    PutSave("A.sv6", "a");
    PutSave("B.sv6", "b");
    OpenSaveScreen();
    OpenPicker();
    LongPress(0);
    ASSERT_TRUE(Choose("SaveGamePopUp", 1));
    auto* keyboard = static_cast<LoKeyboard*>(FindLayout(LAYOUT_KEYBOARD));
    ASSERT_NE(keyboard, nullptr);
    EXPECT_STREQ(keyboard->GetRequester(), "SaveRenameName");
    keyboard->CloseNow();
    Type("SaveRenameName", "B");
    Frames(1);
    EXPECT_EQ(Message(), "HUD_RIDE_UNABLE_TO_RENAME_TO B\nFilename already exists");
    EXPECT_EQ(Bytes("A.sv6"), "a");
    EXPECT_EQ(Bytes("B.sv6"), "b");
}

TEST_F(SaveGameScreen, RenameToTheSameAnEmptyOrABlankNameDoesNothing) {
    PutSave("A.sv6", "a");
    OpenSaveScreen();
    for (const char* typed : {"A", "", "   "}) {
        SCOPED_TRACE(typed);
        OpenPicker();
        LongPress(0);
        ASSERT_TRUE(Choose("SaveGamePopUp", 1));
        Layouts()->CloseLayoutsOfType(LAYOUT_KEYBOARD);
        Type("SaveRenameName", typed);
        Frames(1);
        EXPECT_EQ(Message(), "");
        EXPECT_EQ(Bytes("A.sv6"), "a");
        EXPECT_EQ(RowText(0), "A");
        Screen()->OnEvent(Screen()->GetWidget(LoSaveGame::PICKER_BACKDROP), GUI_EVENT_RELEASE);
        Settle();
    }
    EXPECT_FALSE(Exists("   .sv6"));
}

TEST_F(SaveGameScreen, RenameMovesTheEntrysFileAndRebuildsTheList) {
    PutSave("A.sv6", "a");
    PutSave("B.sv6", "b");
    OpenSaveScreen();
    OpenPicker();
    LongPress(0);
    ASSERT_TRUE(Choose("SaveGamePopUp", 1));
    Layouts()->CloseLayoutsOfType(LAYOUT_KEYBOARD);
    Type("SaveRenameName", "C?");
    Frames(1);
    EXPECT_FALSE(Exists("A.sv6"));
    EXPECT_EQ(Bytes("C_.sv6"), "a");
    ASSERT_EQ(Screen()->GetRowCount(), 2);
    EXPECT_EQ(RowText(0), "B");
    EXPECT_EQ(RowText(1), "C_");
}

TEST_F(SaveGameScreen, TheAutosaveRowHasNoRenameAndDeleteRemovesTheEntrysOwnFile) {
    PutSave("++(autosave)++.sv6", "auto");
    PutSave("__(autosave)__.sv6", "mine");
    OpenSaveScreen();
    OpenPicker();
    ASSERT_EQ(RowText(0), "++(autosave)++");
    LongPress(0);
    // The greyed rename entry answers nothing.
    ASSERT_TRUE(Choose("SaveGamePopUp", 1));
    Frames(1);
    EXPECT_FALSE(Open(LAYOUT_KEYBOARD));
    Type("SaveRenameName", "X");
    Frames(1);
    EXPECT_FALSE(Exists("X.sv6"));

    if (!Open(LAYOUT_TEXT_SELECTOR))
        LongPress(0);
    ASSERT_TRUE(Choose("SaveGamePopUp", 0));
    EXPECT_EQ(Question().rfind("HUD_DELETE \"++(autosave)++\"\n(", 0), 0u) << Question();
    EXPECT_EQ(static_cast<LoDialogYesNo*>(FindLayout(LAYOUT_DIALOG_YES_NO))->GetKind(), LoSaveGame::DELETE_DIALOG_KIND);
    ASSERT_TRUE(Answer("DeleteGame", true));
    EXPECT_FALSE(Exists("++(autosave)++.sv6"));
    EXPECT_EQ(Bytes("__(autosave)__.sv6"), "mine");
    ASSERT_EQ(Screen()->GetRowCount(), 1);
    EXPECT_EQ(RowText(0), "__(autosave)__");
    EXPECT_EQ(SaveAsked(), "");
}

TEST_F(SaveGameScreen, DeleteAnsweredNoKeepsTheSave) {
    PutSave("A.sv6", "a");
    OpenSaveScreen();
    OpenPicker();
    LongPress(0);
    ASSERT_TRUE(Choose("SaveGamePopUp", 0));
    ASSERT_TRUE(Answer("DeleteGame", false));
    EXPECT_EQ(Bytes("A.sv6"), "a");
    EXPECT_EQ(Screen()->GetRowCount(), 1);
}

}  // namespace

// Escape steps back one thing a press: the keyboard, the pop-up over the picker, then the
// picker (the typed name kept), then the save screen, and only then the pause menu.
TEST_F(SaveGameScreen, EscapeClosesOnlyWhatIsOnTop) {
    constexpr int ESCAPE = 27;
    PutSave("A.sv6", "a");
    PutSave("B.sv6", "b");
    OpenSaveScreen();
    Settle();
    TypeName("Mine");
    // The keyboard first: closed without a text, the name as it was.
    ASSERT_TRUE(Tap("SaveGameKeyboard"));
    ASSERT_TRUE(Open(LAYOUT_KEYBOARD));
    Settle();
    KeyCode('A');
    KeyCode(ESCAPE);
    Settle();
    EXPECT_FALSE(Open(LAYOUT_KEYBOARD));
    ASSERT_NE(Screen(), nullptr);
    EXPECT_STREQ(Screen()->GetSaveName(), "Mine");
    OpenPicker();
    Settle();
    LongPress(1);
    Settle();

    KeyCode(ESCAPE);
    Settle();
    EXPECT_FALSE(Open(LAYOUT_TEXT_SELECTOR));
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(Screen()->IsPickerOpen());

    KeyCode(ESCAPE);
    Settle();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(Screen()->IsPickerOpen());
    EXPECT_STREQ(Screen()->GetSaveName(), "Mine");
    EXPECT_EQ(g_HudPause->GetSubState(), HUD_PAUSE_SAVE);

    KeyCode(ESCAPE);
    Settle();
    EXPECT_FALSE(Open(LAYOUT_SAVE_GAME));
    ASSERT_NE(g_HudPause, nullptr);
    EXPECT_EQ(g_HudPause->GetSubState(), HUD_PAUSE_MENU);
    EXPECT_EQ(SaveAsked(), "");
}

// The window keys leave a window under the save screen alone, which the player cannot see:
// Backspace closes the screen as Escape does, the close-all key nothing; with the screen gone
// Backspace closes the window again.
TEST_F(SaveGameScreen, BackspaceClosesTheScreenNotTheWindowUnderIt) {
    OpenSaveScreen();
    HudLayout* window = Layouts()->OpenLayout(LAYOUT_INFO_PARK, false);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsLayered());
    Settle();
    Key(1);
    Settle();
    EXPECT_TRUE(Open(LAYOUT_INFO_PARK));
    EXPECT_TRUE(Open(LAYOUT_SAVE_GAME));
    Key(0);
    Settle();
    EXPECT_TRUE(Open(LAYOUT_INFO_PARK));
    EXPECT_FALSE(Open(LAYOUT_SAVE_GAME));
    ASSERT_NE(g_HudPause, nullptr);
    EXPECT_EQ(g_HudPause->GetSubState(), HUD_PAUSE_MENU);
    Key(0);
    Settle();
    EXPECT_FALSE(Open(LAYOUT_INFO_PARK));
}
