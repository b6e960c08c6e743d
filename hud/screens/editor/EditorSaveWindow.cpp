/*
 * Runs the editor's save window: a name is typed or taken from the picker's rows, then saved, with
 * a question first if the file exists. SetSaveName cleans the name into m_SaveName, which the save
 * and the replace question both use. Holding a row makes Update call PrepareRowAction, which
 * stores that row's file in m_ActionFile, its shown name in m_ActionName and sets m_ActionReady.
 * The delete and rename steps arrive as later events and work from those stored values, not from
 * the row. SaveNow ends the window by requesting the save and closing.
 */
#include "hud/screens/editor/EditorSaveWindow.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/StringUtils.h"
#include "game/core/game_session.h"
#include "game/files/scenario_list_types.h"
#include "gui/GUIButtonFrame.h"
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
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/editor/EditorFileRows.h"

namespace {

constexpr size_t TEXT_BYTES = 512;
constexpr size_t ID_BYTES = 64;

// Null is taken as an empty string, so callers may pass optional texts straight through.
void copy_text(char* out, size_t capacity, const char* text) {
    utf8_copy_bounded(out, capacity, text != nullptr ? text : "");
}

void centre(GUIObject* widget) {
    if (widget == nullptr)
        return;
    widget->SetHorzAnchor(GUI_ANCHOR_CENTER);
    widget->SetPositionXY(0.0f, 0.0f);
}

}  // namespace

EditorSaveWindow::EditorSaveWindow(const EditorSaveNames& names)
    : SavePickerScreen(m_Widgets, WIDGET_SLOTS, PICKER_BACKDROP, names.m_Screen), m_Names(names) {
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    // The files a name may replace, as the folder holds them now.
    if (g_GameSession != nullptr)
        g_GameSession->RefreshFileLists();
}

EditorSaveWindow::~EditorSaveWindow() { ReleaseWidgets(); }

// ---- Building ---------------------------------------------------------------------------------------

void EditorSaveWindow::Build(bool centred, const char* initialName, const char* title, const char* label,
                             const char* pickerWhat) {
    m_Centred = centred;
    // Kept as a copy because ShowPicker needs it whenever the picker opens, long after the
    // caller's string may be gone.
    copy_text(m_PickerWhat, sizeof m_PickerWhat, pickerWhat);
    // Set before the templates are checked, so the window has its name even when no panel can be
    // built.
    SetSaveName(initialName);
    if (g_HudTemplates == nullptr)
        return;
    GUIFrameView* panel =
        BuildPanel(&m_Widgets[PANEL], m_Names.m_Prefix, PANEL_RIGHT, title, label, SCREEN_INK_PALE, false);
    if (panel == nullptr)
        return;
    if (m_Centred)
        centre(panel);
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->UnhighlightAll();
}

void EditorSaveWindow::ShowPicker() {
    char id[ID_BYTES];
    std::snprintf(id, sizeof id, "%sPicker", m_Names.m_Prefix);
    OpenPicker(id, PICKER_RIGHT, m_PickerWhat);
}

void EditorSaveWindow::PlacePicker(GUIFrameView* panel) {
    if (m_Centred)
        centre(panel);
}

void EditorSaveWindow::AddRow(const char* text, int position, int list) {
    const int i = m_RowCount;
    // The count moves on only when the row was made, so a failed one leaves no gap in the
    // numbering.
    if (PutRow(i, m_Widgets[PICKER_LIST], m_Names.m_Screen, i, text, position, list))
        m_RowCount = i + 1;
}

// ---- Names ------------------------------------------------------------------------------------------

void EditorSaveWindow::SetSaveName(const char* text) {
    // The session answers in a buffer of its own: copied at once.
    copy_text(m_SaveName, sizeof m_SaveName, SafeName(text != nullptr ? text : ""));
    // Shows the cleaned name rather than the text passed in, so the player sees what will be
    // saved. Without a session SafeName gives "", which clears the name.
    save_screen_show_name(m_Widgets[NAME_BUTTON], m_Widgets[SAVE_BUTTON], m_SaveName);
}

void EditorSaveWindow::TakeRow(int row) {
    if (row < 0 || row >= m_RowCount)
        return;
    // The entry is looked up again by place and group rather than remembered, so a list that has
    // since become shorter can give null.
    const ScenarioListEntry* entry = RowEntry(RowPlace(row), RowGroup(row));
    if (entry == nullptr)
        return;  // the name stays
    char shown[NAME_BYTES];
    editor_file_shown_name(*entry, shown, sizeof shown);
    // Goes through SetSaveName, so a picked name is cleaned in the same way as a typed one.
    SetSaveName(shown);
}

bool EditorSaveWindow::PrepareRowAction(int row) {
    // Cleared first, so a row that cannot be acted on never leaves an earlier row's file ready for
    // delete or rename.
    m_ActionReady = false;
    if (row < 0 || row >= m_RowCount)
        return false;
    const ScenarioListEntry* entry = RowEntry(RowPlace(row), RowGroup(row));
    if (entry == nullptr)
        return false;
    // m_ActionFile is the name the session acts on, and m_ActionName below is only for showing.
    // Failure here means no pop-up opens for the row.
    if (!editor_file_own_name(*entry, editor_file_extension(m_Names.m_Kind), m_ActionFile, sizeof m_ActionFile)) {
        engine_log("%s: \"%s\" is not a file of the documents folder; no delete or rename", m_Names.m_Prefix,
                   entry->m_FileName);
        return false;
    }
    editor_file_shown_name(*entry, m_ActionName, sizeof m_ActionName);
    m_ActionReady = true;
    return true;
}

// ---- Frame and input --------------------------------------------------------------------------------

bool EditorSaveWindow::Update(float dt) {
    // The base step runs: a close with an animation must be able to end.
    HudLayout::Update(dt);
    int held = -1;
    GUIView* pressed = nullptr;
    if (m_Hold.Step(dt, m_Widgets[PICKER_LIST], &held, &pressed)) {
        GUIView* view = GetRow(held);
        // The pop-up opens only for a row whose file may be changed, with the action already
        // prepared for the choice made in it.
        if (view != nullptr && PrepareRowAction(held))
            save_screen_hold_popup(view, m_Names.m_Screen.m_Prompts.m_Popup);
    }
    return IsFinished();
}

void EditorSaveWindow::OnMouseWheel(float dx, float dy) {
    (void)dx;
    save_screen_wheel(m_Widgets[PICKER_LIST], dy);
}

void EditorSaveWindow::OnEvent(GUIObject* sender, int eventType) {
    // Nothing behind an overlay reacts, and an event TakeEvent turns down goes no further.
    if (save_screen_overlay_shown() || !TakeEvent(sender, eventType))
        return;
    const int row = RowOf(sender);
    const SaveScreenAction action =
        save_screen_event(&m_Widgets[PANEL], false, m_Widgets[PICKER_BACKDROP], m_Names.m_Screen.m_Prompts, m_Hold, row,
                          GetRow(row), sender, eventType);
    if (action == SaveScreenAction::RowPressed) {
        ShowRowChosen(m_Names.m_Screen.m_RowTextId, row);
    } else if (action == SaveScreenAction::ReplaceYes) {
        // Nothing is deleted first: the save replaces the old file only once the new one is whole.
        SaveNow(m_SaveName);
    } else if (action == SaveScreenAction::DeleteYes) {
        // Checked again because the answer comes in a later event than the question.
        if (m_ActionReady && g_GameSession != nullptr)
            editor_file_delete(m_Names.m_Kind, m_ActionFile);
        // Used up whether or not a file was deleted, so a second answer cannot delete again.
        m_ActionReady = false;
        if (IsPickerOpen())
            FillPicker();
    } else if (action == SaveScreenAction::ShowPicker) {
        // An open picker is closed first, so the list is built afresh.
        ClosePicker();
        ShowPicker();
    } else if (action == SaveScreenAction::Keyboard) {
        g_HudManager->OpenNameKeyboard(m_Names.m_Screen.m_SaveNameKeyboard, m_SaveName);
    } else if (action == SaveScreenAction::Save && !save_screen_is_blank(m_SaveName) && g_GameSession != nullptr) {
        // An existing file only raises the question here; its save happens when ReplaceYes comes
        // back. A new name is saved at once.
        if (editor_file_exists(m_Names.m_Kind, m_SaveName))
            save_screen_ask_replace(m_SaveName, m_Names.m_Screen.m_Prompts.m_Replace, REPLACE_DIALOG_KIND);
        else
            SaveNow(RefusalSubject());
    } else if (action == SaveScreenAction::Delete && m_ActionReady) {
        save_screen_ask_delete(m_ActionName, nullptr, m_Names.m_Screen.m_Prompts.m_Delete, DELETE_DIALOG_KIND);
    } else if (action == SaveScreenAction::Rename && m_ActionReady) {
        g_HudManager->OpenNameKeyboard(m_Names.m_Screen.m_RenameKeyboard, m_ActionName);
    } else if (action == SaveScreenAction::TakeRow || action == SaveScreenAction::ClosePicker) {
        // Both actions end by closing the picker and switching off the name button. A taken row is
        // read first, while the picker is still open.
        if (action == SaveScreenAction::TakeRow) {
            ShowRowChosen(m_Names.m_Screen.m_RowTextId, row);
            TakeRow(row);
        }
        ClosePicker();
        g_HudManager->ButtonSetOff(m_Widgets[NAME_BUTTON]);
    }
}

// ---- Actions ----------------------------------------------------------------------------------------

const char* EditorSaveWindow::SafeName(const char* text) const {
    if (g_GameSession == nullptr)
        return "";
    // Workspaces take the stricter safe form of their names.
    return m_Names.m_Kind == EDITOR_FILE_WORKSPACE ? g_GameSession->MakeSafeFileName(text)
                                                   : g_GameSession->SanitiseFileName(text);
}

// The subject is what the message puts in quotes: the name itself after ReplaceYes,
// RefusalSubject() for a new file. Null shows as empty quotes.
void EditorSaveWindow::ShowRefusal(const char* subject) {
    char message[TEXT_BYTES];
    std::snprintf(message, sizeof message, "%s \"%s\"!\n%s", hud_text("HUD_LOADSAVE_UNABLE_TO_SAVE"),
                  subject != nullptr ? subject : "", hud_text("HUD_LOADSAVE_SAVE_LANDSCAPE_LIMIT"));
    save_screen_show_message(message);
}

void EditorSaveWindow::SaveNow(const char* refusalSubject) {
    if (g_GameSession == nullptr || save_screen_is_blank(m_SaveName))
        return;
    // A refusal leaves the window open with its name, so the player can try again.
    if (g_GameSession->CanSaveOverExisting() == 0) {
        ShowRefusal(refusalSubject);
        return;
    }
    RequestSave(m_SaveName);
    CloseNow();
}

void EditorSaveWindow::Rename(const char* text) {
    if (g_GameSession == nullptr || g_HudManager == nullptr || !m_ActionReady)
        return;
    copy_text(m_RenameTo, sizeof m_RenameTo, SafeName(text));
    // Compared after cleaning: if m_ActionFile is "a.b" and the text cleans to "a.b", there is
    // nothing to rename.
    if (save_screen_is_blank(m_RenameTo) || std::strcmp(m_RenameTo, m_ActionFile) == 0)
        return;
    // m_ActionReady stays set on a clash, so another name can be tried for the same file.
    if (editor_file_exists(m_Names.m_Kind, m_RenameTo)) {
        save_screen_show_rename_refused(m_RenameTo, RenameClashText());
        return;
    }
    // Cleared before the attempt, since m_ActionFile no longer names the file once the rename
    // succeeds.
    m_ActionReady = false;
    if (!editor_file_rename(m_Names.m_Kind, m_ActionFile, m_RenameTo)) {
        // Refused by the session (the name appeared meanwhile, or the move failed): said, not
        // passed over as done.
        save_screen_show_rename_refused(m_RenameTo, nullptr);
    }
    // Refilled after a failure too, as the files may have changed meanwhile.
    if (IsPickerOpen())
        FillPicker();
}
