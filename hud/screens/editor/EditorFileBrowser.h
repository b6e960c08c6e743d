#pragma once
// What the editor's two file browsers share (the landscape loader, type 58, and the workspace
// loader, type 61): a full-height modal panel with mode tabs along its top, the file list on the
// left, the selection's preview with its title and date on the right over a details or
// statistics panel, and the confirm button; a 0.3 s press on a row offers delete and rename.
// Confirming asks first, then hands the chosen file to the editor controller, unpauses and
// closes at once: the controller loads once the screen has gone.
//
// Every file operation acts on the listed entry's own file (its name, its extension's kind, the
// documents folder), never on a name made from its display name; a rename never replaces a file
// and a refused one is shown. Main thread only.
//
// Ids (with the screen's prefix P): rows "<rows>%d", tabs "<P>Tab%d", the confirm button
// "<P>Confirm"; questions "<P>" (load) and "<delete>" (delete), pop-up answers under "<popup>",
// the rename keyboard's requester "<rename>".

#include "hud/screens/common/SaveScreenHold.h"
#include "hud/screens/editor/EditorFilePanel.h"

class GUIObject;
class GUIView;
struct SavedGameEntry;

// The lists a browser mode shows.
enum EditorBrowserList : int {
    EDITOR_LIST_LANDSCAPES,
    EDITOR_LIST_SAVED_PARKS,
    EDITOR_LIST_SCENARIOS,
    EDITOR_LIST_WORKSPACES,
};

// The load a confirmed mode asks the controller for.
enum EditorBrowserLoad : int {
    EDITOR_LOAD_INTO_SCENARIO_EDITOR,
    EDITOR_LOAD_SAVED_GAME,
    EDITOR_LOAD_INTO_TRACK_DESIGNER,
};

struct EditorBrowserMode {
    int m_List;              // EditorBrowserList
    int m_Load;              // EditorBrowserLoad
    const char* m_TabLabel;  // text key
    const char* m_Title;     // text key shown with nothing selected
    bool m_Convert;          // the convert question and button
    bool m_Actions;          // delete and rename offered
    const char* m_NotFound;  // log line for a row no longer listed ("%d": the position)
};

struct EditorBrowserNames {
    const char* m_Screen;  // widget prefix and load question
    const char* m_Rows;    // row prefix
    const char* m_Popup;   // the delete/rename pop-up's answers
    const char* m_Delete;  // the delete question
    const char* m_Rename;  // the rename keyboard's requester
    const char* m_Log;     // log lines' screen name
    bool m_Workspace;      // one tab, a shorter strip, an always empty info panel
};

class EditorFileBrowser : public EditorFilePanel {
public:
    static constexpr int MAX_MODES = 4;

    enum Slot {
        MAIN,
        BACKDROP,
        LIST,
        LIST_AREA,
        TITLE_BAND,
        TITLE,
        DATE,
        PREVIEW_UNAVAILABLE,
        PREVIEW_PANEL,
        PREVIEW,
        CONFIRM,
        TAB,  // TAB + mode
        INFO_PANEL = TAB + MAX_MODES,
        INFO_LIST,
        NO_SAVES,
        WIDGET_SLOTS
    };

    EditorFileBrowser(const EditorBrowserNames& names, const EditorBrowserMode* modes, int modeCount);
    ~EditorFileBrowser() override;

    void ReleaseWidgets() override;
    bool Update(float dt) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& position) override;
    void OnMouseWheel(float dx, float dy) override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void OnNotify(int kind, const char* name, const char* text) override;
    GUIObject* GetRoot() override { return m_Widgets[MAIN]; }

    // ---- Read back ---------------------------------------------------------------------------------
    GUIObject* GetWidget(int slot) const { return slot >= 0 && slot < WIDGET_SLOTS ? m_Widgets[slot] : nullptr; }
    int GetMode() const { return m_Mode; }
    // Entries in the mode's list (rows: at most MAX_ROWS of them).
    int GetEntryCount() const { return m_EntryCount; }
    int GetSelectedEntry() const { return m_Selected; }
    const char* GetSelectedFile() const { return m_SelectedFile; }
    int GetSelectedLocation() const { return m_Location; }
    const char* GetActionName() const { return m_ActionName; }
    const char* GetActionFile() const { return m_ActionFile; }
    int GetInfoLineCount() const { return m_InfoLines; }

    void SetMode(int mode) override;
    void SelectRow(int row);

private:
    void BuildWidgets();
    void BuildList();
    void RefreshHeader();
    void ResetSelection();
    // The info panel with its scrolling list; the list's content, or null.
    GUIObject* BuildInfoPanel();
    void ShowDetails(const char* details);
    void ShowStatistics(const SavedGameEntry& entry);
    bool PrepareRowAction(int row);
    void AskDelete();
    void Delete();
    void Rename(const char* typed);
    void Confirm();
    void ShowRenameRefused(const char* target);
    const EditorBrowserMode& Mode() const { return m_Modes[m_Mode]; }
    const char* Id(const char* suffix, int n = -1);

    EditorBrowserNames m_Names;
    EditorBrowserMode m_Modes[MAX_MODES] = {};
    int m_ModeCount = 1;
    GUIObject* m_Widgets[WIDGET_SLOTS] = {};
    // Invisible over the whole screen under the panel: the screens under the page take no
    // touches while it is open.
    GUIObject* m_Catcher = nullptr;
    int m_EntryCount = 0;
    float m_InfoWidth = 0.0f;
    float m_InfoHeight = 0.0f;
    float m_PreviewSize = 0.0f;
    int m_Mode = 0;
    int m_Selected = -1;
    char m_SelectedFile[NAME_BYTES] = {};
    char m_SelectedName[NAME_BYTES] = {};
    int m_Location = 0;
    // The pop-up's target: the sanitised display name shown to the player, the entry's own file
    // (without its extension) that delete and rename act on, and that file's kind.
    char m_ActionName[NAME_BYTES] = {};
    char m_ActionFile[NAME_BYTES] = {};
    int m_ActionKind = -1;
    char m_RenameTo[NAME_BYTES] = {};
    // The long press on a row that opens the delete/rename pop-up.
    SaveScreenHold m_Hold;
    char m_IdScratch[NAME_BYTES] = {};
};
