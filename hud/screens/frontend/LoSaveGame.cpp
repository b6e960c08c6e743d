/*
 * Runs the save panel and its picker of existing saves: it keeps the name to save under, turns
 * widget events into actions, and leaves the writing itself to g_HudPause. OnEvent passes what it
 * accepts through the shared save-screen helper and switches on the action that comes back. Rows
 * and saves are tied by position in the session's saved game list. Delete and rename need a
 * target, which PrepareRowAction fills once a row has been held long enough; an m_ActionIndex of
 * -1 means there is none. After either has been attempted the target is dropped and the picker
 * filled again.
 */
#include "hud/screens/frontend/LoSaveGame.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "game/core/game_session.h"
#include "game/files/saved_games_types.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudEventManager.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/SaveScreenCommon.h"
#include "hud/screens/common/SaveScreenEvents.h"
#include "hud/screens/common/SaveScreenFlow.h"
#include "hud/screens/common/SaveScreenHold.h"
#include "hud/screens/common/SavedGameRows.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/frontend/HudPause.h"

HUD_LAYOUT(LAYOUT_SAVE_GAME, HUD_OPEN_LAYOUT, lo_save_game_create) { return new LoSaveGame(); }

namespace {

// The base, PutRow and save_screen_event are all handed this one table, so rows are made and their
// events told apart by the same strings.
constexpr SaveScreenNames NAMES = {
    {"SaveGame", "DeleteGame", "SaveGamePopUp"}, "SaveChangeName", "SaveRenameName", "SaveGameView%d", "SaveGameText"};
constexpr float PANEL_RIGHT = 158.0f;  // the panel's centre from the right edge
constexpr float PICKER_RIGHT = 196.0f;

// A text copied whole into a field, or cut on a character when it does not fit.
void copy_text(char* out, size_t capacity, const char* text) {
    utf8_copy_bounded(out, capacity, text != nullptr ? text : "");
}

}  // namespace

// The base constructor runs before m_Widgets gets its null initialisers, so at that point it can
// only keep the pointer: anything it stored in the slots would be overwritten.
LoSaveGame::LoSaveGame() : SavePickerScreen(m_Widgets, WIDGET_SLOTS, PICKER_BACKDROP, NAMES) {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    BuildWidgets();
}

// Released here, not left to the base destructor, because m_Widgets is a member of this class and
// its lifetime is over by the time the base is destroyed.
LoSaveGame::~LoSaveGame() { ReleaseWidgets(); }

// ---- Building ---------------------------------------------------------------------------------------

void LoSaveGame::BuildWidgets() {
    // The name is set before the templates are checked, so m_SaveName holds the scenario's name
    // even when no panel can be built.
    SetSaveName(g_GameSession != nullptr ? g_GameSession->GetScenarioFileName() : "");
    if (g_HudTemplates == nullptr)
        return;
    BuildPanel(&m_Widgets[PANEL], "SaveGame", PANEL_RIGHT, hud_text("HUD_LOADSAVE_SAVE_PARK"),
               hud_text("HUD_LOADSAVE_PARK_WILL_BE_SAVED_AS"), SCREEN_INK_WHITE);
}

void LoSaveGame::OpenSavePicker() { OpenPicker("SaveGamePicker", PICKER_RIGHT, hud_text("HUD_IMPORT_PARK")); }

void LoSaveGame::FillRows() {
    const SavedGameEntry* entry = g_GameSession->GetSavedGameList();
    // A row's number is also its save's position in the list, and saves past MAX_ROWS get no row.
    // m_RowCount ends one past the last row that was made, not at the number made: if rows 0, 1
    // and 3 succeed and 2 fails, it is 4.
    for (int i = 0; entry != nullptr && i < MAX_ROWS; entry = entry->m_Next, ++i)
        if (PutRow(i, m_Widgets[PICKER_LIST], NAMES, i, entry->m_DisplayName, i))
            m_RowCount = i + 1;
}

// The index is a position in the current list, so it can go stale once a save is added or removed;
// callers have to handle null.
const SavedGameEntry* LoSaveGame::FindEntry(int index) {
    const SavedGameEntry* entry = saved_game_entry_at(index);
    if (entry == nullptr)
        engine_log("LoSaveGame ERROR Save game not found %d", index);
    return entry;
}

// ---- Names ------------------------------------------------------------------------------------------

void LoSaveGame::SetSaveName(const char* text) {
    // The session answers in a buffer of its own: copied at once.
    const char* safe = g_GameSession != nullptr ? g_GameSession->SanitiseFileName(text != nullptr ? text : "") : "";
    copy_text(m_SaveName, sizeof m_SaveName, safe);
    // Run on every change of name, so the text shown and the state of the Save button follow
    // m_SaveName. On the call from BuildWidgets both slots are still null.
    save_screen_show_name(m_Widgets[NAME_BUTTON], m_Widgets[SAVE_BUTTON], m_SaveName);
}

bool LoSaveGame::PrepareRowAction(int row) {
    // Cleared first and set again only after both checks have passed, so a failed call cannot
    // leave an earlier row as the target of a delete or rename.
    m_ActionIndex = -1;
    const int index = RowPlace(row);
    m_SelectedIndex = index;
    const SavedGameEntry* entry = FindEntry(index);
    if (entry == nullptr) {
        m_SelectedIndex = -1;
        return false;
    }
    // Delete and rename go to the entry's own file; one whose name is not a save's is not
    // offered them.
    if (!saved_game_entry_base_name(*entry, m_ActionFile, sizeof m_ActionFile)) {
        engine_log("LoSaveGame: \"%s\" is not a saved park's file; no delete or rename", entry->m_FileName);
        m_SelectedIndex = -1;
        return false;
    }
    m_ActionIndex = index;
    m_ActionIsAutosave = saved_game_entry_is_autosave(*entry);
    // Two forms of the name are kept. The sanitised one fills the rename keyboard and is compared
    // with the typed text, which Rename sanitises too; the display name is what the delete
    // question shows.
    copy_text(m_ActionName, sizeof m_ActionName, g_GameSession->SanitiseFileName(entry->m_DisplayName));
    copy_text(m_ActionDisplayName, sizeof m_ActionDisplayName, entry->m_DisplayName);
    saved_game_entry_date_text(*entry, m_ActionDate, sizeof m_ActionDate);
    return true;
}

// Unlike PrepareRowAction this does not check the entry's file name: only the display name is
// borrowed, so a save that is refused delete and rename can still lend its name.
void LoSaveGame::TakeRowName(int row) {
    const int index = RowPlace(row);
    const SavedGameEntry* entry = FindEntry(index);
    if (entry == nullptr) {
        m_SelectedIndex = -1;
        return;
    }
    m_SelectedIndex = index;
    SetSaveName(entry->m_DisplayName);
}

// ---- Frame and input --------------------------------------------------------------------------------

bool LoSaveGame::Update(float dt) {
    HudLayout::Update(dt);
    int held = -1;
    GUIView* view = nullptr;
    // Step comes first so that the hold timer advances on every frame. PrepareRowAction has to run
    // before the pop-up is opened, because it sets the m_ActionIsAutosave that decides whether
    // rename is offered; when it fails no pop-up opens.
    if (m_Hold.Step(dt, m_Widgets[PICKER_LIST], &held, &view) && held >= 0 && PrepareRowAction(held))
        save_screen_hold_popup(view, NAMES.m_Prompts.m_Popup, !m_ActionIsAutosave);
    return IsFinished();
}

void LoSaveGame::OnTouchEnded(int index, const MthVector2& position) {
    (void)index;
    (void)position;
    // Another finger lifted leaves a held row held; once no finger is down the press has
    // gone (a lift on the row itself ends it through the row's release).
    const HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || engine->GetTouchCount() == 0)
        m_Hold.Cancel();
}

void LoSaveGame::OnEvent(GUIObject* sender, int eventType) {
    // The overlay is tested first, so while it shows TakeEvent does not see the event either.
    if (save_screen_overlay_shown() || !TakeEvent(sender, eventType))
        return;
    GUIMultiView* list = GUIMultiView::FromObject(m_Widgets[PICKER_LIST]);
    // A press on the list's own background, not on a row: it only clears highlights and never
    // reaches the action switch.
    if (eventType == GUI_EVENT_PRESS && list != nullptr && sender == static_cast<GUIObject*>(list->GetContentView())) {
        if (g_HudLayoutManager != nullptr)
            g_HudLayoutManager->UnhighlightAll();
        return;
    }
    const int row = RowOf(sender);
    switch (save_screen_event(&m_Widgets[PANEL], true, m_Widgets[PICKER_BACKDROP], NAMES.m_Prompts, m_Hold, row,
                              GetRow(row), sender, eventType)) {
    case SaveScreenAction::RowPressed: ShowRowChosen(NAMES.m_RowTextId, row); break;
    case SaveScreenAction::ReplaceYes: ReplaceConfirmed(); break;
    case SaveScreenAction::DeleteYes: DeleteConfirmed(); break;
    // Closing before opening means the picker is always built afresh, with the current list of
    // saves.
    case SaveScreenAction::ShowPicker:
        ClosePicker();
        OpenSavePicker();
        break;
    case SaveScreenAction::Keyboard: g_HudManager->OpenNameKeyboard(NAMES.m_SaveNameKeyboard, m_SaveName); break;
    case SaveScreenAction::Save: Save(); break;
    case SaveScreenAction::Cancel:
        if (g_HudPause != nullptr)
            g_HudPause->CloseSaveScreen();
        break;
    case SaveScreenAction::Rename:
        if (m_ActionIndex >= 0 && !m_ActionIsAutosave)
            g_HudManager->OpenNameKeyboard(NAMES.m_RenameKeyboard, m_ActionName);
        break;
    // No autosave test here, unlike Rename above: an autosave may be deleted but not renamed.
    case SaveScreenAction::Delete:
        if (m_ActionIndex >= 0)
            save_screen_ask_delete(m_ActionDisplayName, m_ActionDate, NAMES.m_Prompts.m_Delete, DELETE_DIALOG_KIND);
        break;
    // The row's name is taken while the picker is still open; the fall through then closes it and
    // switches the name button off, as a plain close does.
    case SaveScreenAction::TakeRow:
        ShowRowChosen(NAMES.m_RowTextId, row);
        TakeRowName(row);
        [[fallthrough]];
    case SaveScreenAction::ClosePicker:
        ClosePicker();
        g_HudManager->ButtonSetOff(m_Widgets[NAME_BUTTON]);
        break;
    case SaveScreenAction::None: break;
    }
}

// ---- Actions ----------------------------------------------------------------------------------------

void LoSaveGame::ShowLimitMessage() { save_screen_show_message(hud_text("HUD_LOADSAVE_UNABLE_TO_SAVE_PARK_LIMIT")); }

// One of three things follows a name that is not blank: a question if a save already has it, a
// request to the pause object if an entry is free, or the limit message.
void LoSaveGame::Save() {
    if (g_GameSession == nullptr || g_HudManager == nullptr || save_screen_is_blank(m_SaveName))
        return;
    // Tested before the limit, so with a full list an existing name still brings up the question,
    // and the limit message comes only after a yes.
    if (g_GameSession->SavedParkExists(m_SaveName)) {
        save_screen_ask_replace(m_SaveName, NAMES.m_Prompts.m_Replace, REPLACE_DIALOG_KIND);
    } else if (g_GameSession->HasFreeSavedGameEntry()) {
        if (g_HudPause != nullptr)
            g_HudPause->RequestSave(m_SaveName);
    } else {
        ShowLimitMessage();
    }
}

void LoSaveGame::ReplaceConfirmed() {
    if (g_GameSession == nullptr || save_screen_is_blank(m_SaveName))
        return;
    // A replace needs a free entry as well, since the old save stays in place while the new one is
    // written.
    if (!g_GameSession->HasFreeSavedGameEntry()) {
        ShowLimitMessage();
        return;
    }
    // Nothing is deleted first: the save replaces the old file only once the new one is whole.
    if (g_HudPause != nullptr)
        g_HudPause->RequestSave(m_SaveName);
}

void LoSaveGame::DeleteConfirmed() {
    if (g_GameSession == nullptr || m_ActionIndex < 0)
        return;
    // Goes by the file name stored with the target, not by the list index, so a list that has
    // changed since the row was held does not redirect the delete.
    g_GameSession->DeleteSavedPark(m_ActionFile);
    m_ActionIndex = -1;
    m_SelectedIndex = -1;
    FillPicker();
}

void LoSaveGame::Rename(const char* text) {
    if (g_GameSession == nullptr || g_HudManager == nullptr || m_ActionIndex < 0 || m_ActionIsAutosave)
        return;
    char renamed[NAME_BYTES];
    copy_text(renamed, sizeof renamed, g_GameSession->SanitiseFileName(text));
    // A blank name is refused as an empty one: it would make a file of spaces.
    if (save_screen_is_blank(renamed) || std::strcmp(renamed, m_ActionName) == 0)
        return;
    copy_text(m_RenameTo, sizeof m_RenameTo, renamed);
    // A clash returns with the target still set, so another name can be tried for the same save.
    if (g_GameSession->SavedParkExists(m_RenameTo)) {
        save_screen_show_rename_refused(m_RenameTo, "Filename already exists");
        return;
    }
    if (g_GameSession->RenameSavedPark(m_ActionFile, m_RenameTo) == 0)
        engine_log("LoSaveGame: \"%s\" could not be renamed to \"%s\"", m_ActionFile, m_RenameTo);
    // Done whether or not the rename worked: the stored index and file name describe the list as
    // it was before the attempt.
    m_ActionIndex = -1;
    m_SelectedIndex = -1;
    FillPicker();
}
