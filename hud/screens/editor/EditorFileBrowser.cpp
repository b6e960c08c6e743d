/*
 * Runs a modal file list in which a row can be chosen, previewed, loaded, deleted or renamed. The
 * constructor has the session re-read its folders, builds the widgets and the first mode's rows,
 * then selects row 0. After that a row's position is the one link between a widget and its list
 * entry, so rows and lookups must walk the session's lists in the same order. Each action runs in
 * two steps: a touch stores its target in members and puts up a question, pop-up or keyboard, and
 * the answer comes back later through OnEvent or OnNotify under a name from m_Names. The load
 * target (m_SelectedFile) and the delete and rename target (m_ActionFile) are kept apart.
 */
#include "hud/screens/editor/EditorFileBrowser.h"

#include <algorithm>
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
#include "hud/screens/common/SaveScreenHold.h"
#include "hud/screens/common/SavedGameRows.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenFree.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/editor/EditorFileRows.h"
#include "hud/screens/editor/HudEditor.h"
#include "hud/screens/frontend/LoLoadGame.h"

namespace {

// The kinds go to ShowYesNoDialog and are not looked at again here: OnEvent tells answers apart by
// the requester's name. Load and convert share m_Screen as requester, so one branch answers both.
constexpr int LOAD_QUESTION_KIND = 9;
constexpr int CONVERT_QUESTION_KIND = 10;
constexpr int DELETE_QUESTION_KIND = 6;

// Saved parks are SavedGameEntry records and the other three lists ScenarioListEntry records, so
// this test decides which type a mode's code walks. An unknown list value counts as a scenario
// list, and scenario_head then gives it a null head, which shows as an empty list.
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

// Row n is the nth entry in sorted order. BuildList adds its rows along m_SortedNext too; if the
// two orders differed, a touch would pick another file than the one shown.
const ScenarioListEntry* scenario_at(int list, int n) { return editor_sorted_entry_at(scenario_head(list), n); }

// Counts by walking the same links BuildList follows: m_SortedNext for scenario entries, m_Next
// for saved parks. Without a session the count is 0.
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

// The entry's own file without its extension, and the kind the extension names;
// EDITOR_FILE_NONE for a file outside the documents folder, of another kind, or whose name does
// not fit.
int file_kind(const char* fileName, int location, char* base, size_t capacity) {
    base[0] = '\0';
    if (fileName == nullptr || location != FILER_PATH_DOCUMENTS)
        return EDITOR_FILE_NONE;
    // The last dot splits the name, so "My.Park.ext" gives the base "My.Park", while ".ext" has no
    // base and is refused. The base must be shorter than `capacity` to leave room for the
    // terminator: a 64-byte buffer takes at most 63 characters.
    const char* dot = std::strrchr(fileName, '.');
    if (dot == nullptr || dot == fileName || size_t(dot - fileName) >= capacity)
        return EDITOR_FILE_NONE;
    const int kind = editor_file_kind_of(fileName);
    if (kind == EDITOR_FILE_NONE)
        return EDITOR_FILE_NONE;
    std::memcpy(base, fileName, size_t(dot - fileName));
    base[dot - fileName] = '\0';
    return kind;
}

using file_screen::set_text;
using file_screen::show;

void preview_off(GUIObject* widget) {
    if (GUIPreviewView* preview = GUIPreviewView::FromObject(widget))
        preview->SetPreview(false, 0, 0);
}

}  // namespace

// The structs are copied but the strings they point to are not, so names, labels and log formats
// must outlive the browser. `modes` needs at least one element: a count outside 1 to MAX_MODES
// falls back to 1, and modes[0] is still read.
EditorFileBrowser::EditorFileBrowser(const EditorBrowserNames& names, const EditorBrowserMode* modes, int modeCount)
    : m_Names(names) {
    m_ModeCount = modeCount >= 1 && modeCount <= MAX_MODES ? modeCount : 1;
    for (int i = 0; i < m_ModeCount; ++i)
        m_Modes[i] = modes[i];
    if (g_HudManager != nullptr)
        g_HudManager->PlayWindowSound();
    // The folders as they are now: a file saved, imported, synced or put there since the lists
    // were last made is listed.
    if (g_GameSession != nullptr)
        g_GameSession->RefreshFileLists();
    // The order matters. The folders are refreshed before BuildWidgets makes the rows from them,
    // and RefreshHeader runs before SelectRow because it blanks the date, resets the title and
    // turns the preview off, which would wipe what the first selection shows.
    BuildWidgets();
    RefreshHeader();
    SelectRow(0);
}

// Inside a destructor the virtual call resolves to this class's own ReleaseWidgets, whatever a
// derived class overrides.
EditorFileBrowser::~EditorFileBrowser() { ReleaseWidgets(); }

// Joins the screen's prefix, the suffix and, for n of 0 or more, the number: prefix "P" with
// Id("Tab", 2) gives "PTab2". The result lives in m_IdScratch and the next call overwrites it, so
// two results can't be used in one expression or kept.
const char* EditorFileBrowser::Id(const char* suffix, int n) {
    if (n >= 0)
        std::snprintf(m_IdScratch, sizeof m_IdScratch, "%s%s%d", m_Names.m_Screen, suffix, n);
    else
        std::snprintf(m_IdScratch, sizeof m_IdScratch, "%s%s", m_Names.m_Screen, suffix);
    return m_IdScratch;
}

// The press is cancelled first because it holds a row's view, which goes with the panel. The
// catcher has no parent and needs its own free. The slots are then nulled together, since those
// below the main panel would otherwise point at destroyed widgets.
void EditorFileBrowser::ReleaseWidgets() {
    m_Hold.Cancel();
    // Everything hangs from the main panel.
    lo_box_destroy(m_Widgets[MAIN]);
    screen_free(m_Catcher);
    for (GUIObject*& widget : m_Widgets)
        widget = nullptr;
    ForgetRows();
}

// ---- Building -------------------------------------------------------------------------------------

void EditorFileBrowser::BuildWidgets() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr || g_HudTemplates == nullptr)
        return;
    if (g_GameSession != nullptr && !m_Names.m_Workspace)
        g_GameSession->ClearFilePreview();
    const HelixEngineConfig& config = engine->GetConfig();
    const float s = screen_ui_scale();
    // Sizes are in HUD units, pixels divided by the UI scale. A 1024 by 768 screen at scale 1
    // gives W = 952 and H = 754. The preview side is then min(377, 470) = 377 and the list gets
    // 952 - 377 - 12 = 563. At 600 wide, W is 528 and the preview shrinks to 258, which leaves the
    // list 258 as well.
    const float W = float(config.m_ScreenWidth) / s - 72.0f, H = float(config.m_ScreenHeight) / s - 14.0f;
    // The preview is a square of half the height, but never more than half the width: in a
    // narrow window the list keeps its half.
    const float d = std::min(H / 2.0f, (W - 12.0f) / 2.0f), q = (W - 4.0f) / 4.0f;
    const bool ws = m_Names.m_Workspace;
    // The tab strip's height, shorter for the workspace browser. The 26 or 36 taken from the list
    // height and the 55 or 65 taken from the info height differ by the same 10 units, so a change
    // here has to be carried into those and into the tab and preview offsets below.
    const float strip = ws ? 21.0f : 31.0f;
    m_PreviewSize = d;
    m_ListWidth = W - d - 12.0f;
    m_ListHeight = H - (ws ? 26.0f : 36.0f);
    m_InfoWidth = d + 6.0f;
    m_InfoHeight = H - d - (ws ? 55.0f : 65.0f);
    m_RowWidth = m_ListWidth - 2.0f;
    HudTemplates& t = *g_HudTemplates;

    // The catcher is spawned before the panel and without a parent, so it isn't destroyed along
    // with the panel. It is drawn in a clear ink but can collide, which is what lets it take
    // touches.
    if (GUIView* catcher = GUIView::FromObject(lo_box_spawn(GUITYPE_VIEW, LAYER))) {
        screen_place(catcher, nullptr, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f,
                     float(config.m_ScreenWidth) / s, float(config.m_ScreenHeight) / s);
        catcher->SetColorV(SCREEN_INK_CLEAR);
        catcher->SetCanCollide(true);
        m_Catcher = catcher;
    }
    GUIFrameView* main = MakeRoot(t, GUI_ANCHOR_RIGHT, Id("Root"), -(64.0f + W / 2.0f + 4.0f), W, H);
    // Without a main panel nothing else is built and the other slots stay null. The constructor
    // still goes on to RefreshHeader and SelectRow, so both have to cope with null widgets.
    if ((m_Widgets[MAIN] = main) == nullptr)
        return;
    m_Widgets[BACKDROP] = MakeBand(t, main, GUI_ANCHOR_BOTTOM, Id("Backdrop"), (H - strip) / 2.0f, W, H - strip);

    // The mode tabs.
    StyleTabs(t, q, ws ? 20.0f : 30.0f);
    // A tab's share is a quarter of the panel less 4 units, however many modes there are, so
    // MAX_MODES tabs just fit. With W = 952, q is 237 and the tabs stand at 120.5, 357.5, 594.5
    // and 831.5.
    for (int k = 0; k < m_ModeCount; ++k)
        m_Widgets[TAB + k] = MakeTab(t, main, hud_text(m_Modes[k].m_TabLabel), Id("Tab", k),
                                     q / 2.0f + 2.0f + float(k) * q, ws ? -12.0f : -17.0f);

    m_Widgets[LIST_AREA] = MakeListArea(t, main, Id("ListArea"));

    // The preview with its title band and date.
    GUIFrameView* panel = MakePreviewFrame(t, main, Id("PreviewPanel"), d, ws ? 27.0f : 37.0f);
    if ((m_Widgets[PREVIEW_PANEL] = panel) != nullptr) {
        m_Widgets[PREVIEW] = file_screen::make_preview_view(LAYER, panel, d, Id("Preview"));
        GUIText* title = nullptr;
        m_Widgets[TITLE_BAND] = file_screen::make_title_band(LAYER, panel, d, "", &title);
        m_Widgets[TITLE] = title;
        m_Widgets[DATE] = file_screen::make_date_line(LAYER, panel, d);
        // In the workspace browser this slot stays null, so code that hides or shows it is handed
        // a null widget there.
        if (!ws)
            m_Widgets[PREVIEW_UNAVAILABLE] = file_screen::make_preview_unavailable(LAYER, panel, d);
    }

    m_Widgets[CONFIRM] = MakeConfirm(t, main, hud_text("HUD_LOAD_1"), Id("Confirm"), d, 13.0f);

    // The list comes last because BuildList opens it inside LIST_AREA, which has to exist by then.
    BuildList();
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->UnhighlightAll();
}

// Makes the rows for the current mode and leaves nothing selected; a caller that wants a selection
// calls SelectRow afterwards. A running press is cancelled first because its row and view belong
// to the old list.
void EditorFileBrowser::BuildList() {
    m_Hold.Cancel();
    m_Selected = -1;
    m_SelectedFile[0] = m_SelectedName[0] = '\0';
    m_EntryCount = 0;
    GUIObject* area = m_Widgets[LIST_AREA];
    GUIContentView* content = OpenList(area, &m_Widgets[LIST], &m_Widgets[NO_SAVES], Id("List"));
    if (m_Widgets[LIST] == nullptr)
        return;

    const int kind = Mode().m_List;
    // This is the full length of the list, while the loop below stops as soon as AddRow refuses a
    // row. The count can therefore exceed m_RowCount, and row checks must use m_RowCount.
    m_EntryCount = list_count(kind);
    const ScenarioListEntry* scenario = is_scenario_list(kind) ? scenario_head(kind) : nullptr;
    const SavedGameEntry* saved =
        !is_scenario_list(kind) && g_GameSession != nullptr ? g_GameSession->GetSavedGameList() : nullptr;
    // At most one of the two pointers is set, as the mode's list is of one type or the other. The
    // loop follows that one to its end, adding one row per entry without skipping any, which keeps
    // row and entry positions equal.
    while (scenario != nullptr || saved != nullptr) {
        const char* name = scenario != nullptr ? scenario->m_DisplayName : saved->m_DisplayName;
        char shown[NAME_BYTES];
        // The precision stops the read after NAME_BYTES - 1 bytes, so a longer display name is
        // cut. The cut touches the row's text alone: file operations take the name from the entry.
        std::snprintf(shown, sizeof shown, "%.*s", int(sizeof shown - 1), name);
        if (!AddRow(content, m_Names.m_Rows, shown))
            break;
        if (scenario != nullptr)
            scenario = scenario->m_SortedNext;
        else
            saved = saved->m_Next;
    }
    CloseList(m_Widgets[LIST], area, &m_Widgets[NO_SAVES]);
}

// Puts the header into its state for no selection: the mode's own title, no date, no preview.
// SelectRow overwrites these afterwards, so this must not run after it for the same selection.
void EditorFileBrowser::RefreshHeader() {
    set_text(m_Widgets[DATE], "");
    set_text(m_Widgets[TITLE], hud_text(Mode().m_Title));
    show(m_Widgets[TITLE_BAND], true);
    if (GUIButtonFrame* confirm = static_cast<GUIButtonFrame*>(m_Widgets[CONFIRM]))
        if (GUIText* label = confirm->GetLabel())
            label->SetText(hud_text(Mode().m_Convert ? "HUD_LOADSAVE_CONVERT_GAME_BUTTON" : "HUD_LOAD_1"));
    preview_off(m_Widgets[PREVIEW]);
    show(m_Widgets[PREVIEW_UNAVAILABLE], false);
    ShowTabs(&m_Widgets[TAB], m_ModeCount, m_Mode);
}

// Drops the selection with its preview and info panel but leaves the rows standing. Delete and
// Rename follow it with BuildList, because their rows no longer match the files.
void EditorFileBrowser::ResetSelection() {
    RefreshHeader();
    preview_off(m_Widgets[PREVIEW]);
    ReleaseInfo(&m_Widgets[INFO_PANEL]);
    m_Selected = -1;
    m_SelectedFile[0] = m_SelectedName[0] = '\0';
}

// Whatever shows the old mode's selection is taken down before m_Mode changes, since RefreshHeader
// and BuildList read the new mode through Mode(). An index out of range changes nothing.
void EditorFileBrowser::SetMode(int mode) {
    if (mode < 0 || mode >= m_ModeCount)
        return;
    preview_off(m_Widgets[PREVIEW]);
    ReleaseInfo(&m_Widgets[INFO_PANEL]);
    m_Mode = mode;
    RefreshHeader();
    BuildList();
    // A browser with several modes selects the new list's first row; one with a single mode is
    // left with nothing selected.
    if (m_ModeCount > 1)
        SelectRow(0);
}

// ---- Selection ------------------------------------------------------------------------------------

void EditorFileBrowser::SelectRow(int row) {
    // Only a row the list built answers: its position is the entry's.
    if (!ChooseRow(row))
        return;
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
        // A workspace has no details text, so its info panel is built and left empty.
        if (mode.m_List == EDITOR_LIST_WORKSPACES) {
            BuildInfoPanel();
            if (present) {
                set_text(m_Widgets[TITLE], e->m_BaseName);
                file_screen::show_file_preview(m_Widgets[PREVIEW], m_Widgets[PREVIEW_UNAVAILABLE], e->m_FileName,
                                               e->m_Folder, e->m_Info, true);
            }
        } else {
            ShowDetails(e->m_Details);
            file_screen::show_file_preview(m_Widgets[PREVIEW], m_Widgets[PREVIEW_UNAVAILABLE], e->m_FileName,
                                           e->m_Folder, e->m_Info, present);
            show_title(e->m_Info, present);
        }
        // Landscape and workspace entries show their file's time. The other case clears the line,
        // as the date of the row selected before would otherwise stay.
        if (mode.m_List != EDITOR_LIST_SCENARIOS && (e->m_Landscape || e->m_Workspace))
            ShowSavedOn(m_Widgets[DATE], e->m_Day, e->m_Month, e->m_Year, e->m_Hour, e->m_Minute, e->m_Second);
        else
            set_text(m_Widgets[DATE], "");
        return;
    }
    const SavedGameEntry* e = saved_game_entry_at(row);
    if (!keep(e))
        return;
    ShowStatistics(*e);
    const bool present = e->m_Info.m_HasPreview != 0;
    file_screen::show_file_preview(m_Widgets[PREVIEW], m_Widgets[PREVIEW_UNAVAILABLE], e->m_FileName, e->m_Folder,
                                   e->m_Info, present);
    show_title(e->m_Info, present);
    // Every saved park carries its file's date: a line left from the previous selection would
    // date another file.
    ShowSavedOn(m_Widgets[DATE], e->m_Day, e->m_Month, e->m_Year, e->m_Hour, e->m_Minute, e->m_Second);
}

GUIObject* EditorFileBrowser::BuildInfoPanel() {
    return BuildInfo(&m_Widgets[INFO_PANEL], m_Widgets[MAIN], Id("Info"), m_InfoWidth, m_InfoHeight);
}

void EditorFileBrowser::ShowDetails(const char* details) {
    if (GUIObject* content = BuildInfoPanel())
        if (ShowDescription(&m_Widgets[INFO_PANEL], content, m_InfoWidth, details) != nullptr)
            m_InfoLines = 1;
}

void EditorFileBrowser::ShowStatistics(const SavedGameEntry& entry) {
    if (GUIObject* content = BuildInfoPanel())
        ShowSavedStatistics(&m_Widgets[INFO_PANEL], content, entry, m_InfoWidth, 2.0f, m_Names.m_Screen);
}

// ---- Delete, rename and load ------------------------------------------------------------------------

bool EditorFileBrowser::PrepareRowAction(int row) {
    m_ActionName[0] = m_ActionFile[0] = '\0';
    m_ActionKind = EDITOR_FILE_NONE;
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
    // A null name here means the lookup found no entry at this position.
    if (display == nullptr) {
        engine_log("%s ERROR Save game not found %d", m_Names.m_Log, row);
        m_Selected = -1;
        return false;
    }
    // The entry's own file is what delete and rename act on: the sanitised display name may
    // name another file, or none.
    m_ActionKind = file_kind(file, location, m_ActionFile, sizeof m_ActionFile);
    if (m_ActionKind == EDITOR_FILE_NONE) {
        engine_log("%s: \"%s\" cannot be deleted or renamed here", m_Names.m_Log, file);
        return false;
    }
    // m_ActionName is for showing and comparing: it appears in the delete question, starts the
    // rename keyboard and is checked against the typed name. It is copied at once because the
    // session's answer sits in a shared buffer.
    const char* safe =
        m_Names.m_Workspace ? g_GameSession->MakeSafeFileName(display) : g_GameSession->SanitiseFileName(display);
    copy_text(m_ActionName, safe);
    return true;
}

// Closes the pop-up that asked, then puts the question under m_Names.m_Delete. The yes returns to
// OnEvent as the id "<delete>DialogYes", and Delete acts on the target still held in m_ActionFile.
void EditorFileBrowser::AskDelete() {
    if (g_HudManager == nullptr || m_ActionFile[0] == '\0')
        return;
    g_HudManager->ClosePopups();
    char question[NAME_BYTES * 4];
    std::snprintf(question, sizeof question, "%s \"%s\"\n%s", hud_text("HUD_DELETE"), m_ActionName,
                  hud_text("HUD_ARE_YOU_SURE"));
    g_HudManager->ShowYesNoDialog(question, m_Names.m_Delete, DELETE_QUESTION_KIND);
}

// Clearing the target afterwards means a second yes finds an empty name and deletes nothing. The
// list is rebuilt in either case and no row is selected.
void EditorFileBrowser::Delete() {
    if (m_ActionFile[0] != '\0')
        editor_file_delete(m_ActionKind, m_ActionFile);
    m_ActionFile[0] = '\0';
    m_ActionKind = EDITOR_FILE_NONE;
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
    // An empty name or one of spaces alone is ignored: for three spaces strspn gives 3, which is
    // the terminator. An unchanged name is ignored as well. If it matched m_ActionFile, the
    // existence test below would find the file itself and report a clash.
    if (m_RenameTo[std::strspn(m_RenameTo, " ")] == '\0' || std::strcmp(m_RenameTo, m_ActionName) == 0 ||
        std::strcmp(m_RenameTo, m_ActionFile) == 0)
        return;
    // Asked before the rename so that the player gets the reason; the failure branch below can say
    // no more than that it didn't work.
    if (editor_file_exists(m_ActionKind, m_RenameTo)) {
        ShowRenameRefused(m_RenameTo);
        return;
    }
    if (!editor_file_rename(m_ActionKind, m_ActionFile, m_RenameTo)) {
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
    // The target is cleared after a successful rename; the refusals above return with it still
    // set.
    m_ActionFile[0] = '\0';
    m_ActionKind = EDITOR_FILE_NONE;
    ResetSelection();
    BuildList();
}

// Asks, and loads nothing itself. The selection stays in the members while the question is open,
// and OnEvent reads it again when the yes arrives.
void EditorFileBrowser::Confirm() {
    if (m_Selected < 0 || m_SelectedFile[0] == '\0' || !StartQuestion(m_Widgets[CONFIRM]))
        return;
    HudManager* hud = g_HudManager;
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

bool EditorFileBrowser::Update(float dt) {
    const bool finished = HudLayout::Update(dt);
    EnableConfirm(m_Widgets[CONFIRM], m_Selected != -1);
    if (!Mode().m_Actions)
        return finished;
    file_screen::follow_popups(m_Widgets[LIST]);
    if (!AcceptsInput())
        m_Hold.Cancel();
    // The hold's list is left to the step above: it keeps its own rules for touches.
    int row = -1;
    GUIView* view = nullptr;
    // The press names both a row and a view, and they must still belong together. If the rows were
    // rebuilt meanwhile, the same number could stand for another file.
    if (!m_Hold.Step(dt, nullptr, &row, &view) || row < 0 || row >= m_RowCount || m_Rows[row] != view)
        return finished;
    // A row that may not be deleted or renamed, such as the autosave, gets no pop-up and is not
    // selected by the press. SelectRow leaves the action target alone, so it may follow
    // PrepareRowAction.
    if (PrepareRowAction(row)) {
        save_screen_hold_popup(view, m_Names.m_Popup);
        SelectRow(row);
    }
    return finished;
}

void EditorFileBrowser::OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) {
    (void)index;
    m_Hold.Moved(from, to);
}

// Which finger lifted is not looked at: the end of a second finger's touch cancels a running press
// too.
void EditorFileBrowser::OnTouchEnded(int index, const MthVector2& position) {
    (void)index;
    (void)position;
    m_Hold.Cancel();
}

// Both lists are handed the same wheel step; no choice between them is made here.
void EditorFileBrowser::OnMouseWheel(float dx, float dy) {
    (void)dx;
    if (g_HudTemplates == nullptr)
        return;
    g_HudTemplates->ScrollListByWheel(m_Widgets[LIST], 0.0f, dy, 1.0f);
    g_HudTemplates->ScrollListByWheel(m_Widgets[INFO_LIST], 0.0f, dy, 1.0f);
}

// A press gives the click sound or starts the hold on a row; the actions themselves happen on
// release. Dialog answers are tested first, by the sender's id, then the confirm button and tabs,
// the pop-up's answers, and last the rows. A "no" to a question matches none of the branches here.
void EditorFileBrowser::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput() || sender == nullptr)
        return;
    HudLayout::OnEvent(sender, eventType);
    HudManager* hud = g_HudManager;
    GUIObject* confirm = m_Widgets[CONFIRM];
    const int tab = TabOf(&m_Widgets[TAB], m_ModeCount, sender);
    const int row = RowOf(sender);

    if (eventType == GUI_EVENT_PRESS) {
        if (sender == confirm || tab >= 0) {
            PlayClick();
        } else if (row >= 0 && !DialogOpen()) {
            m_Hold.Press(row, m_Rows[row]);
        }
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    const char* id = sender->GetId();
    // Compares the whole id with prefix and suffix joined, so the screen "P" answers to
    // "PDialogYes" and not to a longer id that merely begins that way.
    auto is = [id](const char* prefix, const char* suffix) {
        char name[NAME_BYTES * 2];
        std::snprintf(name, sizeof name, "%s%s", prefix, suffix);
        return id != nullptr && std::strcmp(id, name) == 0;
    };
    // The request is made before CloseNow, while the selected file's name and folder are still
    // there to pass on. The screen unpauses and closes even when the selection is gone and nothing
    // was requested.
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
    if (sender == confirm || tab >= 0) {
        PlayRelease(true);
        // With a single mode, touching its tab sets the same mode again, which rebuilds the list
        // and drops the selection.
        if (tab >= 0)
            SetMode(m_ModeCount > 1 ? tab : m_Mode);
        else
            Confirm();
        return;
    }
    switch (delete_rename_popup_answer(sender, m_Names.m_Popup)) {
    case DELETE_RENAME_DELETE: AskDelete(); return;
    case DELETE_RENAME_RENAME:
        // The keyboard starts with the cleaned display name, and its text comes back through
        // OnNotify. The target has to stay in m_ActionFile until then.
        if (hud != nullptr && m_ActionFile[0] != '\0')
            hud->OpenNameKeyboard(m_Names.m_Rename, m_ActionName);
        return;
    case DELETE_RENAME_DISMISSED: return;
    case DELETE_RENAME_NONE: break;
    }
    // A release on a row before the hold has run its time counts as a plain tap: the press is
    // cancelled so that no pop-up follows, and the row is selected.
    if (row >= 0 && !DialogOpen()) {
        m_Hold.Cancel();
        PlayRelease();
        SelectRow(row);
    }
}

// Text typed for another requester is ignored by comparing the name. `text` may be null, which
// Rename checks for itself.
void EditorFileBrowser::OnNotify(int kind, const char* name, const char* text) {
    if (kind != HUD_EVENT_KEYBOARD_TEXT || name == nullptr || std::strcmp(name, m_Names.m_Rename) != 0)
        return;
    Rename(text);
}
