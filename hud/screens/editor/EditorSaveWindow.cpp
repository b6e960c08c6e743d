#include "hud/screens/editor/EditorSaveWindow.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "engine/StringUtils.h"
#include "game/core/game_session.h"
#include "game/files/scenario_list.h"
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
#include "hud/screens/common/DeleteRenamePopup.h"
#include "hud/screens/common/SaveScreenCommon.h"
#include "hud/screens/editor/EditorFileRows.h"

namespace {

constexpr float LABEL_INK[4] = {0.95f, 0.9f, 0.85f, 1.0f};
constexpr float CLEAR[4] = {0.0f, 0.0f, 0.0f, 0.0f};
constexpr float ROW_INK[4] = {0.85f, 0.8f, 0.75f, 1.0f};
constexpr float CHOSEN_FILL[4] = {1.0f, 0.85f, 0.25f, 1.0f};
constexpr float CHOSEN_INK[4] = {0.1f, 0.05f, 0.0f, 1.0f};
constexpr size_t TEXT_BYTES = 512;
constexpr size_t ID_BYTES = 64;

void copy_text(char* out, size_t capacity, const char* text) {
    utf8_copy_bounded(out, capacity, text != nullptr ? text : "");
}

bool is_blank(const char* name) {
    for (const char* c = name; *c != '\0'; ++c)
        if (*c != ' ')
            return false;
    return true;
}

bool has_id(GUIObject* sender, const char* prefix, const char* suffix) {
    const char* own = sender != nullptr ? sender->GetId() : nullptr;
    if (own == nullptr)
        return false;
    const size_t n = std::strlen(prefix);
    return std::strncmp(own, prefix, n) == 0 && std::strcmp(own + n, suffix) == 0;
}

bool layout_open(int type) { return g_HudLayoutManager != nullptr && g_HudLayoutManager->IsLayoutOpen(type); }

void centre(GUIObject* widget) {
    if (widget == nullptr)
        return;
    widget->SetHorzAnchor(GUI_ANCHOR_CENTER);
    widget->SetPositionXY(0.0f, 0.0f);
}

}  // namespace

EditorSaveWindow::EditorSaveWindow(const EditorSaveNames& names) : m_Names(names) {
    for (auto& entry : m_Table)
        entry[0] = entry[1] = -1;
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
}

EditorSaveWindow::~EditorSaveWindow() { ReleaseWidgets(); }

// ---- Building ---------------------------------------------------------------------------------------

void EditorSaveWindow::Build(bool centred, const char* title, const char* label, const char* pickerWhat) {
    m_Centred = centred;
    copy_text(m_PickerWhat, sizeof m_PickerWhat, pickerWhat);
    SetSaveName(InitialName());
    if (g_HudTemplates == nullptr)
        return;
    const SaveScreenPanel built =
        save_screen_build_panel(LAYER, m_Names.m_Prefix, PANEL_RIGHT, title, label, LABEL_INK, m_SaveName, false);
    m_Widgets[PANEL] = built.m_Panel;
    m_Widgets[TITLE] = built.m_Title;
    m_Widgets[LABEL] = built.m_Label;
    m_Widgets[NAME_BUTTON] = built.m_Name;
    m_Widgets[EDIT_BUTTON] = built.m_Keyboard;
    m_Widgets[SAVE_BUTTON] = built.m_Save;
    if (built.m_Panel == nullptr)
        return;
    if (m_Centred)
        centre(built.m_Panel);
    RefreshSaveButton();
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->UnhighlightAll();
}

void EditorSaveWindow::ReleaseWidgets() {
    ClosePicker();
    lo_box_destroy(m_Widgets[PANEL]);
    for (GUIObject*& widget : m_Widgets)
        widget = nullptr;  // the rest were the panel's children
}

void EditorSaveWindow::OpenPicker() {
    CancelPress();
    if (g_HudTemplates == nullptr)
        return;
    char id[ID_BYTES];
    std::snprintf(id, sizeof id, "%sPicker", m_Names.m_Prefix);
    m_Widgets[PICKER_BACKDROP] = save_screen_blocker(PICKER_LAYER, id);
    if (m_Widgets[PICKER_BACKDROP] == nullptr)
        return;
    const SaveScreenPicker built = save_screen_build_picker(PICKER_LAYER, id, PICKER_RIGHT, m_PickerWhat);
    m_Widgets[PICKER_FRAME] = built.m_Panel;
    m_Widgets[PICKER_TITLE] = built.m_Title;
    m_Widgets[PICKER_LIST_PANEL] = built.m_Inner;
    m_Widgets[PICKER_LIST] = built.m_List;
    if (m_Centred)
        centre(built.m_Panel);
    if (built.m_List == nullptr || built.m_Inner == nullptr)
        return;
    FillPicker();
}

void EditorSaveWindow::ClosePicker() {
    DestroyRows();
    // The list, its panel and the title are the frame's children.
    lo_box_destroy(m_Widgets[PICKER_FRAME]);
    lo_box_destroy(m_Widgets[PICKER_BACKDROP]);
    for (Widget slot : {PICKER_BACKDROP, PICKER_FRAME, PICKER_LIST_PANEL, PICKER_TITLE, PICKER_LIST})
        m_Widgets[slot] = nullptr;
    CancelPress();
}

void EditorSaveWindow::DestroyRows() {
    for (int row = 0; row < m_RowCount; ++row) {
        lo_box_destroy(m_Rows[row]);
        m_Rows[row] = nullptr;
        m_Table[row][0] = m_Table[row][1] = -1;
    }
    m_RowCount = 0;
}

void EditorSaveWindow::FillPicker() {
    CancelPress();
    DestroyRows();
    GUIMultiView* list = GUIMultiView::FromObject(m_Widgets[PICKER_LIST]);
    if (list == nullptr || g_GameSession == nullptr)
        return;
    FillRows();
    list->SetContentSize(ROW_WIDTH, ROW_HEIGHT * float(m_RowCount));
}

void EditorSaveWindow::AddRow(const char* text, int position, int list) {
    if (m_RowCount >= MAX_ROWS)
        return;
    GUIMultiView* view = GUIMultiView::FromObject(m_Widgets[PICKER_LIST]);
    GUIContentView* content = view != nullptr ? view->GetContentView() : nullptr;
    GUIView* row = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, PICKER_LAYER));
    if (content == nullptr || row == nullptr) {
        lo_box_destroy(row);
        return;
    }
    const int i = m_RowCount;
    char id[ID_BYTES];
    std::snprintf(id, sizeof id, m_Names.m_RowId, i);
    row->SetParent(content);
    row->SetId(id);
    row->SetHorzAnchor(GUI_ANCHOR_LEFT);
    row->SetVertAnchor(GUI_ANCHOR_TOP);
    row->SetSize(ROW_WIDTH, ROW_HEIGHT);
    row->SetPositionXY(ROW_WIDTH / 2.0f, -(ROW_HEIGHT * float(i) + ROW_HEIGHT / 2.0f));
    row->SetColorV(CLEAR);
    row->SetCanCollide(true);
    row->SetObjectAnimSet(hud_anim_set());
    if (GUIText* label = save_screen_text(PICKER_LAYER, row, GUI_ANCHOR_LEFT, 4.0f, -ROW_HEIGHT / 2.0f, 0.65f, ROW_INK,
                                          GUIText::JUSTIFY_LEFT, ROW_WIDTH - 8.0f, text)) {
        label->SetId(m_Names.m_RowTextId);
        label->SetCanCollide(false);
    }
    m_Rows[i] = row;
    m_Table[i][0] = position;
    m_Table[i][1] = list;
    m_RowCount = i + 1;
}

void EditorSaveWindow::HighlightRow(int chosen) {
    for (int row = 0; row < m_RowCount; ++row) {
        GUIView* view = m_Rows[row];
        if (view == nullptr)
            continue;
        view->SetColorV(row == chosen ? CHOSEN_FILL : CLEAR);
        if (GUIText* label = GUIText::FromObject(view->FindChildById(m_Names.m_RowTextId, false)))
            label->SetColorV(row == chosen ? CHOSEN_INK : ROW_INK);
    }
}

int EditorSaveWindow::RowOf(GUIObject* sender) const {
    if (sender == nullptr)
        return -1;
    for (int row = 0; row < m_RowCount; ++row)
        if (m_Rows[row] != nullptr && sender == static_cast<GUIObject*>(m_Rows[row]))
            return row;
    return -1;
}

// ---- Names ------------------------------------------------------------------------------------------

void EditorSaveWindow::SetSaveName(const char* text) {
    // The session answers in a buffer of its own: copied at once.
    copy_text(m_SaveName, sizeof m_SaveName, SafeName(text != nullptr ? text : ""));
    if (g_HudTemplates != nullptr && m_Widgets[NAME_BUTTON] != nullptr)
        g_HudTemplates->SetListButtonLabel(m_Widgets[NAME_BUTTON], m_SaveName);
    RefreshSaveButton();
}

void EditorSaveWindow::RefreshSaveButton() {
    // A blank name would save a file of no name or of spaces.
    if (auto* save = static_cast<GUIButtonFrame*>(m_Widgets[SAVE_BUTTON]))
        save->SetEnabled(!is_blank(m_SaveName));
}

void EditorSaveWindow::TakeRow(int row) {
    if (row < 0 || row >= m_RowCount)
        return;
    const ScenarioListEntry* entry = RowEntry(m_Table[row][0], m_Table[row][1]);
    if (entry == nullptr)
        return;  // the name stays
    char shown[NAME_BYTES];
    editor_file_shown_name(*entry, shown, sizeof shown);
    SetSaveName(shown);
}

bool EditorSaveWindow::PrepareRowAction(int row) {
    m_ActionReady = false;
    if (row < 0 || row >= m_RowCount)
        return false;
    const ScenarioListEntry* entry = RowEntry(m_Table[row][0], m_Table[row][1]);
    if (entry == nullptr)
        return false;
    if (!editor_file_own_name(*entry, m_Names.m_Extension, m_ActionFile, sizeof m_ActionFile)) {
        engine_log("%s: \"%s\" is not a file of the documents folder; no delete or rename", m_Names.m_Prefix,
                   entry->m_FileName);
        return false;
    }
    editor_file_shown_name(*entry, m_ActionName, sizeof m_ActionName);
    m_ActionReady = true;
    return true;
}

// ---- Frame and input --------------------------------------------------------------------------------

void EditorSaveWindow::CancelPress() {
    m_Pressing = false;
    m_HoldTime = 0.0f;
    m_PressedRow = -1;
}

bool EditorSaveWindow::IgnoresEvents() const {
    if (!AcceptsInput())
        return true;
    return g_HudResourceManager != nullptr &&
           (g_HudResourceManager->IsSavingScreenShown() || g_HudResourceManager->IsLoadingScreenShown());
}

bool EditorSaveWindow::Update(float dt) {
    // The base step runs: a close with an animation must be able to end.
    HudLayout::Update(dt);
    if (GUIMultiView* list = GUIMultiView::FromObject(m_Widgets[PICKER_LIST])) {
        const bool selectorOpen = layout_open(LAYOUT_TEXT_SELECTOR);
        m_ListTakesTouches = !selectorOpen && !layout_open(LAYOUT_DIALOG_YES_NO) && !layout_open(LAYOUT_DIALOG);
        if (GUIContentView* content = list->GetContentView())
            content->SetDraggable(!selectorOpen);
    }
    if (m_Pressing) {
        m_HoldTime += dt;
        if (m_HoldTime > LONG_PRESS_SECONDS) {
            GUIView* view = GetRow(m_PressedRow);
            if (view != nullptr && PrepareRowAction(m_PressedRow)) {
                open_delete_rename_popup(view, m_Names.m_PopupPrefix);
                // Lifting the finger must not also take the row's name.
                if (HelixEngine* engine = HelixEngine::GetInstance())
                    engine->AddEventIgnore(view, GUI_EVENT_RELEASE);
            }
            CancelPress();
        }
    }
    return IsFinished();
}

void EditorSaveWindow::OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) {
    (void)index;
    if (m_Pressing && g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(from, to))
        CancelPress();
}

void EditorSaveWindow::OnTouchEnded(int index, const MthVector2& position) {
    (void)index;
    (void)position;
    CancelPress();
}

void EditorSaveWindow::OnMouseWheel(float dx, float dy) {
    (void)dx;
    if (g_HudTemplates != nullptr && m_Widgets[PICKER_LIST] != nullptr)
        g_HudTemplates->ScrollListByWheel(m_Widgets[PICKER_LIST], 0.0f, dy, 1.0f);
}

void EditorSaveWindow::OnScreenResized() {
    if (GUIView* backdrop = GUIView::FromObject(m_Widgets[PICKER_BACKDROP])) {
        const MthVector2 screen = save_screen_in_ui_units();
        backdrop->SetSize(screen.x, screen.y);
    }
}

bool EditorSaveWindow::HitTest(const MthVector2& point) {
    return hud_widget_covers(m_Widgets[PANEL], point) || hud_widget_covers(m_Widgets[PICKER_BACKDROP], point);
}

void EditorSaveWindow::OnEvent(GUIObject* sender, int eventType) {
    if (IgnoresEvents())
        return;
    HudLayout::OnEvent(sender, eventType);
    if (sender == nullptr || g_HudManager == nullptr)
        return;
    HudManager& hud = *g_HudManager;
    const int row = RowOf(sender);
    if (eventType == GUI_EVENT_PRESS) {
        if (sender == m_Widgets[NAME_BUTTON] || sender == m_Widgets[EDIT_BUTTON] || sender == m_Widgets[SAVE_BUTTON]) {
            hud.PlayClickSound();
        } else if (row >= 0 && m_ListTakesTouches) {
            HighlightRow(row);
            m_Pressing = true;
            m_HoldTime = 0.0f;
            m_PressedRow = row;
        }
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    if (has_id(sender, m_Names.m_ReplacePrefix, "DialogYes")) {
        // Nothing is deleted first: the save replaces the old file only once the new one is whole.
        SaveNow(m_SaveName);
        return;
    }
    if (has_id(sender, m_Names.m_DeletePrefix, "DialogYes")) {
        if (m_ActionReady && g_GameSession != nullptr)
            DeleteFile(m_ActionFile);
        m_ActionReady = false;
        if (IsPickerOpen())
            FillPicker();
        return;
    }
    if (sender == m_Widgets[NAME_BUTTON]) {
        hud.PlayReleaseSoundPanned();
        ClosePicker();
        OpenPicker();
        return;
    }
    if (sender == m_Widgets[EDIT_BUTTON]) {
        hud.PlayReleaseSoundPanned();
        hud.OpenNameKeyboard(m_Names.m_ChangeNameField, m_SaveName);
        return;
    }
    if (sender == m_Widgets[SAVE_BUTTON]) {
        hud.PlayReleaseSoundPanned();
        if (is_blank(m_SaveName) || g_GameSession == nullptr)
            return;
        if (FileExists(m_SaveName)) {
            char question[TEXT_BYTES];
            std::snprintf(question, sizeof question, "%s \"%s\"?", hud_text("HUD_LOADSAVE_REPLACE_EXISTING_FILE"),
                          m_SaveName);
            hud.ClosePopups();
            hud.ShowYesNoDialog(question, m_Names.m_ReplacePrefix, REPLACE_DIALOG_KIND);
        } else {
            SaveNow(RefusalSubject());
        }
        return;
    }
    if (sender == m_Widgets[PICKER_BACKDROP]) {
        ClosePicker();
        hud.ButtonSetOff(m_Widgets[NAME_BUTTON]);
        return;
    }
    switch (delete_rename_popup_answer(sender, m_Names.m_PopupPrefix)) {
    case DELETE_RENAME_DELETE:
        if (m_ActionReady) {
            char question[TEXT_BYTES];
            std::snprintf(question, sizeof question, "%s \"%s\"\n%s", hud_text("HUD_DELETE"), m_ActionName,
                          hud_text("HUD_ARE_YOU_SURE"));
            hud.ClosePopups();
            hud.ShowYesNoDialog(question, m_Names.m_DeletePrefix, DELETE_DIALOG_KIND);
        }
        return;
    case DELETE_RENAME_RENAME:
        if (m_ActionReady)
            hud.OpenNameKeyboard(m_Names.m_RenameField, m_ActionName);
        return;
    case DELETE_RENAME_DISMISSED: return;
    case DELETE_RENAME_NONE: break;
    }
    if (row >= 0 && m_ListTakesTouches) {
        hud.PlayReleaseSound();
        HighlightRow(row);
        TakeRow(row);
        ClosePicker();
        hud.ButtonSetOff(m_Widgets[NAME_BUTTON]);
    }
}

void EditorSaveWindow::OnNotify(int kind, const char* name, const char* text) {
    if (kind != HUD_EVENT_KEYBOARD_TEXT || name == nullptr || text == nullptr || IgnoresEvents())
        return;
    if (std::strcmp(name, m_Names.m_ChangeNameField) == 0)
        SetSaveName(text);
    else if (std::strcmp(name, m_Names.m_RenameField) == 0)
        Rename(text);
}

// ---- Actions ----------------------------------------------------------------------------------------

void EditorSaveWindow::ShowRefusal(const char* subject) {
    if (g_HudManager == nullptr)
        return;
    char message[TEXT_BYTES];
    std::snprintf(message, sizeof message, "%s \"%s\"!\n%s", hud_text("HUD_LOADSAVE_UNABLE_TO_SAVE"),
                  subject != nullptr ? subject : "", hud_text("HUD_LOADSAVE_SAVE_LANDSCAPE_LIMIT"));
    g_HudManager->ClosePopups();
    g_HudManager->ShowDialog(message);
}

void EditorSaveWindow::SaveNow(const char* refusalSubject) {
    if (g_GameSession == nullptr || is_blank(m_SaveName))
        return;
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
    if (is_blank(m_RenameTo) || std::strcmp(m_RenameTo, m_ActionFile) == 0)
        return;
    char message[TEXT_BYTES];
    if (FileExists(m_RenameTo)) {
        std::snprintf(message, sizeof message, "%s %s\n%s", hud_text("HUD_RIDE_UNABLE_TO_RENAME_TO"), m_RenameTo,
                      RenameClashText());
        g_HudManager->ClosePopups();
        g_HudManager->ShowDialog(message);
        return;
    }
    m_ActionReady = false;
    if (!RenameFile(m_ActionFile, m_RenameTo)) {
        // Refused by the session (the name appeared meanwhile, or the move failed): said, not
        // passed over as done.
        std::snprintf(message, sizeof message, "%s %s", hud_text("HUD_RIDE_UNABLE_TO_RENAME_TO"), m_RenameTo);
        g_HudManager->ClosePopups();
        g_HudManager->ShowDialog(message);
    }
    if (IsPickerOpen())
        FillPicker();
}
