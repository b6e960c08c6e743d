#include "hud/screens/editor/EditorFileBrowser.h"

#include <strings.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/files/filer_types.h"
#include "game/files/saved_games_types.h"
#include "game/files/scenario_list_types.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIContentView.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIPreviewView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudEventManager.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/DeleteRenamePopup.h"
#include "hud/screens/common/FileScreenWidgets.h"
#include "hud/screens/common/SavedGameRows.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/editor/HudEditor.h"
#include "hud/screens/frontend/LoLoadGame.h"

namespace {

constexpr int LAYER = 15;
constexpr int LOAD_QUESTION_KIND = 9;
constexpr int CONVERT_QUESTION_KIND = 10;
constexpr int DELETE_QUESTION_KIND = 6;

// The kinds of file delete and rename act on, by the entry's own extension.
enum FileKind { KIND_NONE = -1, KIND_SCENARIO, KIND_WORKSPACE, KIND_SAVED_PARK };

bool is_scenario_list(int list) { return list != EDITOR_LIST_SAVED_PARKS; }

const ScenarioListEntry* scenario_head(int list) {
    if (g_GameSession == nullptr)
        return nullptr;
    switch (list) {
    case EDITOR_LIST_LANDSCAPES: return g_GameSession->GetLandscapeList();
    case EDITOR_LIST_SCENARIOS: return g_GameSession->GetScenarioFileList();
    case EDITOR_LIST_WORKSPACES: return g_GameSession->GetWorkspaceList();
    default: return nullptr;
    }
}

const ScenarioListEntry* scenario_at(int list, int n) {
    if (n < 0)
        return nullptr;
    const ScenarioListEntry* e = scenario_head(list);
    for (int i = 0; i < n && e != nullptr; ++i)
        e = e->m_SortedNext;
    return e;
}

int list_count(int list) {
    int n = 0;
    if (is_scenario_list(list)) {
        for (const ScenarioListEntry* e = scenario_head(list); e != nullptr; e = e->m_SortedNext)
            ++n;
    } else if (g_GameSession != nullptr) {
        for (const SavedGameEntry* e = g_GameSession->GetSavedGameList(); e != nullptr; e = e->m_Next)
            ++n;
    }
    return n;
}

using file_screen::copy_text;

// The entry's own file without its extension, and the kind the extension names; KIND_NONE for
// a file outside the documents folder, of another kind, or whose name does not fit.
int file_kind(const char* fileName, int location, char* base, size_t capacity) {
    base[0] = '\0';
    if (fileName == nullptr || location != FILER_PATH_DOCUMENTS)
        return KIND_NONE;
    const char* dot = std::strrchr(fileName, '.');
    if (dot == nullptr || dot == fileName || size_t(dot - fileName) >= capacity)
        return KIND_NONE;
    int kind = KIND_NONE;
    if (strcasecmp(dot, ".sc6") == 0)
        kind = KIND_SCENARIO;
    else if (strcasecmp(dot, ".rd6") == 0)
        kind = KIND_WORKSPACE;
    else if (strcasecmp(dot, ".sv6") == 0)
        kind = KIND_SAVED_PARK;
    if (kind == KIND_NONE)
        return KIND_NONE;
    std::memcpy(base, fileName, size_t(dot - fileName));
    base[dot - fileName] = '\0';
    return kind;
}

bool kind_exists(int kind, const char* name) {
    if (g_GameSession == nullptr)
        return false;
    switch (kind) {
    case KIND_SCENARIO: return g_GameSession->ScenarioFileExists(name);
    case KIND_WORKSPACE: return g_GameSession->WorkspaceFileExists(name);
    case KIND_SAVED_PARK: return g_GameSession->SavedParkExists(name);
    default: return false;
    }
}

bool kind_rename(int kind, const char* from, const char* to) {
    if (g_GameSession == nullptr)
        return false;
    switch (kind) {
    case KIND_SCENARIO: return g_GameSession->RenameScenarioFile(from, to) != 0;
    case KIND_WORKSPACE: return g_GameSession->RenameWorkspaceFile(from, to) != 0;
    case KIND_SAVED_PARK: return g_GameSession->RenameSavedPark(from, to) != 0;
    default: return false;
    }
}

void kind_delete(int kind, const char* name) {
    if (g_GameSession == nullptr)
        return;
    switch (kind) {
    case KIND_SCENARIO: g_GameSession->DeleteScenarioFile(name); break;
    case KIND_WORKSPACE: g_GameSession->DeleteWorkspaceFile(name); break;
    case KIND_SAVED_PARK: g_GameSession->DeleteSavedPark(name); break;
    default: break;
    }
}

using file_screen::set_text;
using file_screen::show;

void preview_off(GUIObject* widget) {
    if (GUIPreviewView* preview = GUIPreviewView::FromObject(widget))
        preview->SetPreview(false, 0, 0);
}

}  // namespace

EditorFileBrowser::EditorFileBrowser(const EditorBrowserNames& names, const EditorBrowserMode* modes, int modeCount)
    : m_Names(names) {
    m_ModeCount = modeCount >= 1 && modeCount <= MAX_MODES ? modeCount : 1;
    for (int i = 0; i < m_ModeCount; ++i)
        m_Modes[i] = modes[i];
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    BuildWidgets();
    RefreshHeader();
    SelectRow(0);
}

EditorFileBrowser::~EditorFileBrowser() { ReleaseWidgets(); }

const char* EditorFileBrowser::Id(const char* suffix, int n) {
    if (n >= 0)
        std::snprintf(m_IdScratch, sizeof m_IdScratch, "%s%s%d", m_Names.m_Screen, suffix, n);
    else
        std::snprintf(m_IdScratch, sizeof m_IdScratch, "%s%s", m_Names.m_Screen, suffix);
    return m_IdScratch;
}

void EditorFileBrowser::ReleaseWidgets() {
    CancelPress();
    // Everything hangs from the main panel.
    lo_box_destroy(m_Widgets[MAIN]);
    lo_box_destroy(m_Catcher);
    m_Catcher = nullptr;
    for (GUIObject*& widget : m_Widgets)
        widget = nullptr;
    for (int i = 0; i < MAX_ROWS; ++i) {
        m_Rows[i] = nullptr;
        m_RowTexts[i] = nullptr;
    }
    m_RowCount = 0;
    m_Highlighted = -1;
}

// ---- Building -------------------------------------------------------------------------------------

void EditorFileBrowser::BuildWidgets() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || g_HudTemplates == nullptr)
        return;
    if (g_GameSession != nullptr && !m_Names.m_Workspace)
        g_GameSession->ClearFilePreview();
    const HelixEngineConfig& config = engine->GetConfig();
    const float s = engine->GetUIScale() != 0.0f ? engine->GetUIScale() : 1.0f;
    const float W = float(config.m_ScreenWidth) / s - 72.0f, H = float(config.m_ScreenHeight) / s - 14.0f;
    const float d = H / 2.0f, q = (W - 4.0f) / 4.0f;
    const bool ws = m_Names.m_Workspace;
    const float strip = ws ? 21.0f : 31.0f;
    m_PreviewSize = d;
    m_ListWidth = W - d - 12.0f;
    m_ListHeight = H - (ws ? 26.0f : 36.0f);
    m_InfoWidth = d + 6.0f;
    m_InfoHeight = H - d - (ws ? 55.0f : 65.0f);
    m_RowWidth = m_ListWidth - 2.0f;
    HudTemplates& t = *g_HudTemplates;

    if (GUIView* catcher = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, LAYER))) {
        screen_place(catcher, nullptr, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f,
                     float(config.m_ScreenWidth) / s, float(config.m_ScreenHeight) / s);
        catcher->SetColorV(SCREEN_INK_CLEAR);
        catcher->SetCanCollide(true);
        m_Catcher = catcher;
    }
    t.Reset();
    t.SetPanelFrame(13);
    t.SetPanelColour(0.375f, 0.35f, 0.325f, 1.0f);
    GUIFrameView* main = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), nullptr, GUI_ANCHOR_RIGHT,
                                     GUI_ANCHOR_CENTER, Id("Root"), -(64.0f + W / 2.0f + 4.0f), 0.0f, W, H);
    if ((m_Widgets[MAIN] = main) == nullptr)
        return;
    main->SetCanCollide(true);

    t.SetPanelFrame(12);
    t.SetPanelColour(0.55f, 0.5f, 0.45f, 1.0f);
    m_Widgets[BACKDROP] = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), main, GUI_ANCHOR_CENTER,
                                      GUI_ANCHOR_BOTTOM, Id("Backdrop"), 0.0f, (H - strip) / 2.0f, W, H - strip);

    // The mode tabs.
    file_screen::style_tabs(t, q, ws ? 20.0f : 30.0f);
    for (int k = 0; k < m_ModeCount; ++k) {
        GUIObject* object = lo_box_spawn(GUITYPE_BUTTON_BAR, LAYER);
        GUIButtonBar* tab =
            t.MakeListButton(object, main, GUI_ANCHOR_LEFT, GUI_ANCHOR_TOP, hud_text(m_Modes[k].m_TabLabel),
                             Id("Tab", k), false, q / 2.0f + 2.0f + float(k) * q, ws ? -12.0f : -17.0f);
        if (tab == nullptr)
            lo_box_destroy(object);
        m_Widgets[TAB + k] = tab;
    }

    // The list area.
    t.Reset();
    t.SetPanelFrame(13);
    GUIFrameView* area =
        t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), main, GUI_ANCHOR_LEFT, GUI_ANCHOR_BOTTOM, Id("ListArea"),
                    m_ListWidth / 2.0f + 2.0f, m_ListHeight / 2.0f + 2.0f, m_ListWidth, m_ListHeight);
    m_Widgets[LIST_AREA] = area;

    // The preview with its title band and date.
    GUIFrameView* panel =
        t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), main, GUI_ANCHOR_RIGHT, GUI_ANCHOR_TOP, Id("PreviewPanel"),
                    -d / 2.0f - 6.0f, -d / 2.0f - (ws ? 27.0f : 37.0f), d + 6.0f, d + 6.0f);
    if ((m_Widgets[PREVIEW_PANEL] = panel) != nullptr) {
        m_Widgets[PREVIEW] = file_screen::make_preview_view(LAYER, panel, d, Id("Preview"));
        GUIText* title = nullptr;
        m_Widgets[TITLE_BAND] = file_screen::make_title_band(LAYER, panel, d, "", &title);
        m_Widgets[TITLE] = title;
        m_Widgets[DATE] = file_screen::make_date_line(LAYER, panel, d);
        if (!ws)
            m_Widgets[PREVIEW_UNAVAILABLE] = file_screen::make_preview_unavailable(LAYER, panel, d);
    }

    // The confirm button.
    t.Reset();
    file_screen::style_confirm_button(t, d + 6.0f);
    GUIObject* object = lo_box_spawn(GUITYPE_BUTTON_FRAME, LAYER);
    GUIButtonFrame* confirm = t.MakeTextButton(object, main, GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM,
                                               hud_text("HUD_LOAD_1"), Id("Confirm"), -(d + 6.0f) / 2.0f - 3.0f, 13.0f);
    if (confirm == nullptr)
        lo_box_destroy(object);
    else
        confirm->SetEnabled(false);
    m_Widgets[CONFIRM] = confirm;

    BuildList();
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->UnhighlightAll();
}

void EditorFileBrowser::BuildList() {
    CancelPress();
    m_Selected = -1;
    m_SelectedFile[0] = m_SelectedName[0] = '\0';
    for (int i = 0; i < MAX_ROWS; ++i) {
        m_Rows[i] = nullptr;
        m_RowTexts[i] = nullptr;
    }
    m_RowCount = 0;
    m_Highlighted = -1;
    lo_box_destroy(m_Widgets[LIST]);  // its rows with it
    m_Widgets[LIST] = nullptr;
    lo_box_destroy(m_Widgets[NO_SAVES]);
    m_Widgets[NO_SAVES] = nullptr;
    m_EntryCount = 0;
    GUIObject* area = m_Widgets[LIST_AREA];
    if (area == nullptr)
        return;
    GUIMultiView* list = nullptr;
    GUIContentView* content =
        file_screen::make_row_list(LAYER, area, m_ListWidth - 2.0f, m_ListHeight - 4.0f, Id("List"), &list);
    if ((m_Widgets[LIST] = list) == nullptr)
        return;

    const int kind = Mode().m_List;
    m_EntryCount = list_count(kind);
    const ScenarioListEntry* scenario = is_scenario_list(kind) ? scenario_head(kind) : nullptr;
    const SavedGameEntry* saved =
        !is_scenario_list(kind) && g_GameSession != nullptr ? g_GameSession->GetSavedGameList() : nullptr;
    for (int i = 0; i < MAX_ROWS && content != nullptr && (scenario != nullptr || saved != nullptr); ++i) {
        const char* name = scenario != nullptr ? scenario->m_DisplayName : saved->m_DisplayName;
        char id[NAME_BYTES];
        std::snprintf(id, sizeof id, "%s%d", m_Names.m_Rows, i);
        char shown[NAME_BYTES];
        std::snprintf(shown, sizeof shown, "%.*s", int(sizeof shown - 1), name);
        GUIView* row = file_screen::add_row(LAYER, content, id, i, m_RowWidth, ROW_HEIGHT, shown, &m_RowTexts[i]);
        if (row == nullptr)
            break;
        m_Rows[i] = row;
        m_RowCount = i + 1;
        if (scenario != nullptr)
            scenario = scenario->m_SortedNext;
        else
            saved = saved->m_Next;
    }
    list->SetAutoContentSize(true);
    if (m_EntryCount == 0)
        m_Widgets[NO_SAVES] = file_screen::make_no_saves(LAYER, area, m_ListWidth);
}

void EditorFileBrowser::RefreshHeader() {
    set_text(m_Widgets[DATE], "");
    set_text(m_Widgets[TITLE], hud_text(Mode().m_Title));
    show(m_Widgets[TITLE_BAND], true);
    if (GUIButtonFrame* confirm = static_cast<GUIButtonFrame*>(m_Widgets[CONFIRM]))
        if (GUIText* label = confirm->GetLabel())
            label->SetText(hud_text(Mode().m_Convert ? "HUD_LOADSAVE_CONVERT_GAME_BUTTON" : "HUD_LOAD_1"));
    preview_off(m_Widgets[PREVIEW]);
    show(m_Widgets[PREVIEW_UNAVAILABLE], false);
    for (int k = 0; k < m_ModeCount; ++k) {
        if (GUIButton* tab = static_cast<GUIButtonBar*>(m_Widgets[TAB + k])) {
            // The one tab of a single list stands for it and is never a choice.
            const bool other = k != m_Mode && m_ModeCount > 1;
            tab->SetToggleState(other);
            tab->SetEnabled(other);
        }
    }
}

void EditorFileBrowser::ResetSelection() {
    RefreshHeader();
    preview_off(m_Widgets[PREVIEW]);
    ReleaseInfo();
    m_Selected = -1;
    m_SelectedFile[0] = m_SelectedName[0] = '\0';
}

void EditorFileBrowser::SetMode(int mode) {
    if (mode < 0 || mode >= m_ModeCount)
        return;
    preview_off(m_Widgets[PREVIEW]);
    ReleaseInfo();
    m_Mode = mode;
    RefreshHeader();
    BuildList();
    if (m_ModeCount > 1)
        SelectRow(0);
}

void EditorFileBrowser::HighlightRow(int row) {
    m_Highlighted = file_screen::highlight_row(m_Rows, m_RowTexts, m_RowCount, row);
}

// ---- Selection ------------------------------------------------------------------------------------

void EditorFileBrowser::ShowPreview(const char* file, int location, const FileExtensionInfo& info, bool present) {
    file_screen::show_file_preview(m_Widgets[PREVIEW], m_Widgets[PREVIEW_UNAVAILABLE], file, location, info, present);
}

void EditorFileBrowser::ShowDate(int day, int month, int year, int hour, int minute, int second) {
    char key[32];
    std::snprintf(key, sizeof key, "%s%d", "HUD_DATE_MONTH", month >= 0 && month < 12 ? month : 0);
    char date[NAME_BYTES * 2];
    std::snprintf(date, sizeof date, "%d %s %d %02d:%02d:%02d", day, hud_text(key), year, hour, minute, second);
    char text[NAME_BYTES * 4];
    std::snprintf(text, sizeof text, "%s %s", hud_text("HUD_LOADSAVE_FILE_SAVED_ON"), date);
    set_text(m_Widgets[DATE], text);
}

void EditorFileBrowser::SelectRow(int row) {
    // Only a row the list built answers: its position is the entry's.
    if (row < 0 || row >= m_RowCount)
        return;
    HighlightRow(row);
    const EditorBrowserMode& mode = Mode();
    preview_off(m_Widgets[PREVIEW]);
    m_Selected = row;
    // The entry's file, shown name and folder kept; a row the list has no entry for is logged and
    // leaves nothing chosen.
    const auto keep = [&](const auto* e) {
        if (e == nullptr) {
            engine_log(mode.m_NotFound, row);
            m_Selected = -1;
            return false;
        }
        copy_text(m_SelectedFile, e->m_FileName);
        copy_text(m_SelectedName, e->m_DisplayName);
        m_Location = e->m_Folder;
        return true;
    };
    // The park's own name as the title when the file has a preview, else the shown name.
    const auto show_title = [&](const auto& info, bool present) {
        char title[sizeof info.m_ParkName];
        std::snprintf(title, sizeof title, "%.*s", int(sizeof title - 1), present ? info.m_ParkName : m_SelectedName);
        set_text(m_Widgets[TITLE], title);
    };
    if (is_scenario_list(mode.m_List)) {
        const ScenarioListEntry* e = scenario_at(mode.m_List, row);
        if (!keep(e))
            return;
        const bool present = e->m_Info.m_HasPreview != 0;
        if (mode.m_List == EDITOR_LIST_WORKSPACES) {
            BuildInfoPanel();
            if (present) {
                set_text(m_Widgets[TITLE], e->m_BaseName);
                ShowPreview(e->m_FileName, e->m_Folder, e->m_Info, true);
            }
        } else {
            ShowDetails(e->m_Details);
            ShowPreview(e->m_FileName, e->m_Folder, e->m_Info, present);
            show_title(e->m_Info, present);
        }
        if (mode.m_List != EDITOR_LIST_SCENARIOS && (e->m_Landscape || e->m_Workspace))
            ShowDate(e->m_Day, e->m_Month, e->m_Year, e->m_Hour, e->m_Minute, e->m_Second);
        else
            set_text(m_Widgets[DATE], "");
        return;
    }
    const SavedGameEntry* e = saved_game_entry_at(row);
    if (!keep(e))
        return;
    ShowStatistics(*e);
    const bool present = e->m_Info.m_HasPreview != 0;
    ShowPreview(e->m_FileName, e->m_Folder, e->m_Info, present);
    show_title(e->m_Info, present);
    // Every saved park carries its file's date: a line left from the previous selection would
    // date another file.
    ShowDate(e->m_Day, e->m_Month, e->m_Year, e->m_Hour, e->m_Minute, e->m_Second);
}

void EditorFileBrowser::ReleaseInfo() {
    lo_box_destroy(m_Widgets[INFO_PANEL]);
    m_Widgets[INFO_PANEL] = nullptr;
    m_Widgets[INFO_LIST] = nullptr;
    m_InfoLines = 0;
}

GUIObject* EditorFileBrowser::BuildInfoPanel() {
    ReleaseInfo();
    if (g_HudTemplates == nullptr || m_Widgets[MAIN] == nullptr)
        return nullptr;
    GUIMultiView* list = nullptr;
    GUIObject* content = file_screen::make_info_panel(*g_HudTemplates, LAYER, m_Widgets[MAIN], Id("Info"), m_InfoWidth,
                                                      m_InfoHeight, &m_Widgets[INFO_PANEL], &list);
    m_Widgets[INFO_LIST] = list;
    return content;
}

void EditorFileBrowser::ShowDetails(const char* details) {
    GUIObject* content = BuildInfoPanel();
    if (content == nullptr)
        return;
    if (file_screen::make_description(LAYER, content, m_InfoWidth, details) != nullptr)
        m_InfoLines = 1;
    if (GUIMultiView* list = GUIMultiView::FromObject(m_Widgets[INFO_LIST]))
        list->SetAutoContentSize(true);
}

void EditorFileBrowser::ShowStatistics(const SavedGameEntry& entry) {
    GUIObject* content = BuildInfoPanel();
    if (content == nullptr)
        return;
    m_InfoLines = file_screen::show_saved_game_statistics(LAYER, m_Widgets[INFO_PANEL], content,
                                                          GUIMultiView::FromObject(m_Widgets[INFO_LIST]), entry,
                                                          m_InfoWidth, 2.0f, m_Names.m_Screen);
}

// ---- Delete, rename and load ------------------------------------------------------------------------

bool EditorFileBrowser::PrepareRowAction(int row) {
    m_ActionName[0] = m_ActionFile[0] = '\0';
    m_ActionKind = KIND_NONE;
    const EditorBrowserMode& mode = Mode();
    if (!mode.m_Actions || row < 0 || row >= m_RowCount || g_GameSession == nullptr)
        return false;
    const char* display = nullptr;
    const char* file = nullptr;
    int location = -1;
    if (is_scenario_list(mode.m_List)) {
        if (const ScenarioListEntry* e = scenario_at(mode.m_List, row)) {
            display = e->m_DisplayName;
            file = e->m_FileName;
            location = e->m_Folder;
        }
    } else if (const SavedGameEntry* e = saved_game_entry_at(row)) {
        // The autosave is never renamed, and is not offered here.
        if (saved_game_entry_is_autosave(*e))
            return false;
        display = e->m_DisplayName;
        file = e->m_FileName;
        location = e->m_Folder;
    }
    if (display == nullptr) {
        engine_log("%s ERROR Save game not found %d", m_Names.m_Log, row);
        m_Selected = -1;
        return false;
    }
    // The entry's own file is what delete and rename act on: the sanitised display name may
    // name another file, or none.
    m_ActionKind = file_kind(file, location, m_ActionFile, sizeof m_ActionFile);
    if (m_ActionKind == KIND_NONE) {
        engine_log("%s: \"%s\" cannot be deleted or renamed here", m_Names.m_Log, file);
        return false;
    }
    const char* safe =
        m_Names.m_Workspace ? g_GameSession->MakeSafeFileName(display) : g_GameSession->SanitiseFileName(display);
    copy_text(m_ActionName, safe);
    return true;
}

void EditorFileBrowser::AskDelete() {
    if (g_HudManager == nullptr || m_ActionFile[0] == '\0')
        return;
    g_HudManager->ClosePopups();
    char question[NAME_BYTES * 4];
    std::snprintf(question, sizeof question, "%s \"%s\"\n%s", hud_text("HUD_DELETE"), m_ActionName,
                  hud_text("HUD_ARE_YOU_SURE"));
    g_HudManager->ShowYesNoDialog(question, m_Names.m_Delete, DELETE_QUESTION_KIND);
}

void EditorFileBrowser::Delete() {
    if (m_ActionFile[0] != '\0')
        kind_delete(m_ActionKind, m_ActionFile);
    m_ActionFile[0] = '\0';
    m_ActionKind = KIND_NONE;
    ResetSelection();
    BuildList();
}

void EditorFileBrowser::ShowRenameRefused(const char* target) {
    if (g_HudManager == nullptr)
        return;
    g_HudManager->ClosePopups();
    char message[NAME_BYTES * 4];
    std::snprintf(message, sizeof message, "%s %s\n%s", hud_text("HUD_RIDE_UNABLE_TO_RENAME_TO"), target,
                  "Filename already exists");
    g_HudManager->ShowDialog(message);
}

void EditorFileBrowser::Rename(const char* typed) {
    if (g_GameSession == nullptr || typed == nullptr || m_ActionFile[0] == '\0')
        return;
    // The session answers a shared buffer: the name is the screen's own from here on.
    copy_text(m_RenameTo,
              m_Names.m_Workspace ? g_GameSession->MakeSafeFileName(typed) : g_GameSession->SanitiseFileName(typed));
    if (m_RenameTo[std::strspn(m_RenameTo, " ")] == '\0' || std::strcmp(m_RenameTo, m_ActionName) == 0 ||
        std::strcmp(m_RenameTo, m_ActionFile) == 0)
        return;
    if (kind_exists(m_ActionKind, m_RenameTo)) {
        ShowRenameRefused(m_RenameTo);
        return;
    }
    if (!kind_rename(m_ActionKind, m_ActionFile, m_RenameTo)) {
        // The file layer refuses what it will not do (an unsafe name, a file that appeared):
        // the player sees the rename did not happen.
        engine_log("%s: the rename of \"%s\" to \"%s\" failed", m_Names.m_Log, m_ActionFile, m_RenameTo);
        if (g_HudManager != nullptr) {
            g_HudManager->ClosePopups();
            char message[NAME_BYTES * 4];
            std::snprintf(message, sizeof message, "%s %s", hud_text("HUD_RIDE_UNABLE_TO_RENAME_TO"), m_RenameTo);
            g_HudManager->ShowDialog(message);
        }
        return;
    }
    m_ActionFile[0] = '\0';
    m_ActionKind = KIND_NONE;
    ResetSelection();
    BuildList();
}

void EditorFileBrowser::Confirm() {
    HudManager* hud = g_HudManager;
    if (hud == nullptr || m_Selected < 0 || m_SelectedFile[0] == '\0')
        return;
    if (GUIButton* confirm = static_cast<GUIButtonFrame*>(m_Widgets[CONFIRM]))
        confirm->SetEnabled(false);
    hud->ClosePopups();
    if (Mode().m_Convert) {
        hud->ShowYesNoDialog(hud_text("HUD_LOADSAVE_CONVERT_GAME_YOUR_CURRENT_PROGRESS"), m_Names.m_Screen,
                             CONVERT_QUESTION_KIND);
        return;
    }
    char question[NAME_BYTES * 4];
    std::snprintf(question, sizeof question, "%s %s? %s", hud_text("HUD_LOAD"), m_SelectedName,
                  hud_text("HUD_LOADSAVE_YOUR_CURRENT_PROGRESS"));
    hud->ShowYesNoDialog(question, m_Names.m_Screen, LOAD_QUESTION_KIND);
}

// ---- Frames and input -------------------------------------------------------------------------------

void EditorFileBrowser::CancelPress() {
    m_PressTime = 0.0f;
    m_Pressing = false;
    m_PressedRow = -1;
    m_PressedView = nullptr;
}

bool EditorFileBrowser::Update(float dt) {
    const bool finished = HudLayout::Update(dt);
    HudLayoutManager* layouts = g_HudLayoutManager;
    const bool yesNo = DialogOpen();
    if (!yesNo)
        if (GUIButton* confirm = static_cast<GUIButtonFrame*>(m_Widgets[CONFIRM]))
            confirm->SetEnabled(m_Selected != -1);
    if (!Mode().m_Actions)
        return finished;
    const bool selector = layouts != nullptr && layouts->IsLayoutOpen(LAYOUT_TEXT_SELECTOR);
    const bool message = layouts != nullptr && layouts->IsLayoutOpen(LAYOUT_DIALOG);
    if (GUIMultiView* list = GUIMultiView::FromObject(m_Widgets[LIST])) {
        if (GUIContentView* content = list->GetContentView())
            content->SetDraggable(!selector);
        list->SetCanCollide(!selector && !yesNo && !message);
    }
    if (!AcceptsInput())
        CancelPress();
    if (!m_Pressing)
        return finished;
    m_PressTime += dt;
    if (m_PressTime <= LONG_PRESS_SECONDS)
        return finished;
    const int row = m_PressedRow;
    GUIView* view = m_PressedView;
    CancelPress();
    if (row < 0 || row >= m_RowCount || m_Rows[row] != view || view == nullptr)
        return finished;
    if (PrepareRowAction(row)) {
        open_delete_rename_popup(view, m_Names.m_Popup);
        // Lifting the finger must not also pick the row.
        if (HelixEngine* engine = HelixEngine::GetInstance())
            engine->AddEventIgnore(view, GUI_EVENT_RELEASE);
        SelectRow(row);
    }
    return finished;
}

void EditorFileBrowser::OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) {
    (void)index;
    if (m_Pressing && g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(from, to))
        CancelPress();
}

void EditorFileBrowser::OnTouchEnded(int index, const MthVector2& position) {
    (void)index;
    (void)position;
    CancelPress();
}

void EditorFileBrowser::OnMouseWheel(float dx, float dy) {
    (void)dx;
    if (g_HudTemplates == nullptr)
        return;
    g_HudTemplates->ScrollListByWheel(m_Widgets[LIST], 0.0f, dy, 1.0f);
    g_HudTemplates->ScrollListByWheel(m_Widgets[INFO_LIST], 0.0f, dy, 1.0f);
}

void EditorFileBrowser::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput() || sender == nullptr)
        return;
    HudLayout::OnEvent(sender, eventType);
    HudManager* hud = g_HudManager;
    GUIObject* confirm = m_Widgets[CONFIRM];
    int tab = -1;
    for (int k = 0; k < m_ModeCount; ++k)
        if (m_Widgets[TAB + k] != nullptr && sender == m_Widgets[TAB + k])
            tab = k;
    int row = -1;
    for (int i = 0; i < m_RowCount && row < 0; ++i)
        if (m_Rows[i] != nullptr && sender == m_Rows[i])
            row = i;

    if (eventType == GUI_EVENT_PRESS) {
        if ((confirm != nullptr && sender == confirm) || tab >= 0) {
            if (hud != nullptr)
                hud->PlayClickSound();
        } else if (row >= 0 && !DialogOpen()) {
            m_PressTime = 0.0f;
            m_Pressing = true;
            m_PressedRow = row;
            m_PressedView = m_Rows[row];
        }
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    const char* id = sender->GetId();
    auto is = [id](const char* prefix, const char* suffix) {
        char name[NAME_BYTES * 2];
        std::snprintf(name, sizeof name, "%s%s", prefix, suffix);
        return id != nullptr && std::strcmp(id, name) == 0;
    };
    if (is(m_Names.m_Screen, "DialogYes")) {
        if (m_Selected >= 0 && m_SelectedFile[0] != '\0' && g_HudEditor != nullptr) {
            switch (Mode().m_Load) {
            case EDITOR_LOAD_SAVED_GAME: g_HudEditor->RequestLoadSavedGame(m_SelectedFile, m_Location); break;
            case EDITOR_LOAD_INTO_TRACK_DESIGNER:
                g_HudEditor->RequestLoadIntoTrackDesigner(m_SelectedFile, m_Location);
                break;
            default: g_HudEditor->RequestLoadIntoScenarioEditor(m_SelectedFile, m_Location); break;
            }
        }
        if (g_GameSession != nullptr)
            g_GameSession->SetPaused(false);
        CloseNow();
        return;
    }
    if (is(m_Names.m_Delete, "DialogYes")) {
        Delete();
        return;
    }
    if (confirm != nullptr && sender == confirm) {
        if (hud != nullptr)
            hud->PlayReleaseSoundPanned();
        Confirm();
        return;
    }
    if (tab >= 0) {
        if (hud != nullptr)
            hud->PlayReleaseSoundPanned();
        SetMode(m_ModeCount > 1 ? tab : m_Mode);
        return;
    }
    switch (delete_rename_popup_answer(sender, m_Names.m_Popup)) {
    case DELETE_RENAME_DELETE: AskDelete(); return;
    case DELETE_RENAME_RENAME:
        if (hud != nullptr && m_ActionFile[0] != '\0')
            hud->OpenNameKeyboard(m_Names.m_Rename, m_ActionName);
        return;
    case DELETE_RENAME_DISMISSED: return;
    case DELETE_RENAME_NONE: break;
    }
    if (row >= 0 && !DialogOpen()) {
        CancelPress();
        if (hud != nullptr)
            hud->PlayReleaseSound();
        SelectRow(row);
    }
}

void EditorFileBrowser::OnNotify(int kind, const char* name, const char* text) {
    if (kind != HUD_EVENT_KEYBOARD_TEXT || name == nullptr || std::strcmp(name, m_Names.m_Rename) != 0)
        return;
    Rename(text);
}
