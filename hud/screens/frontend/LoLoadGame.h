#pragma once
// The load screen (layout type 21): the saved parks listed on the left, the selection's preview
// and statistics on the right, Load, and a long press on a save for delete or rename. On the
// front end it has a back button and Load hands the file to HudFrontend; in a park (opened by
// the pause menu) Load first asks whether to give up the park in hand and then hands the file
// to HudGame. Every file operation acts on the list entry's own file, never on a name made
// from its display name; the autosave is offered delete only. Opened with argument 0 by
// HudFrontend::OpenLoadGame and HudPause::OpenLoadScreen. Main thread only.
//
// Ids: rows "LoadGameView%d", the back button "LoadGameBack", Load "LoadGameLoad"; the pop-up
// answers under "LoadGamePopUp", the questions "LoadGame" and "LoadDeleteGame", the keyboard's
// requester "LoadRenameName".

#include "game/files/file_names_types.h"
#include "hud/HudLayout.h"
#include "hud/screens/common/SavedGameRows.h"

class GUIButton;
class GUIObject;
class GUIText;
struct SavedGameEntry;

class LoLoadGame : public HudLayout {
public:
    static constexpr int FILE_BYTES = 64;
    static constexpr int TEXT_BYTES = 256;

    enum Widget {
        ROOT,
        BACKDROP,
        LIST,
        LIST_FRAME,
        TITLE_BAR,
        TITLE_TEXT,
        SAVED_ON_TEXT,
        PREVIEW_UNAVAILABLE_TEXT,
        PREVIEW_PANEL,
        PREVIEW,
        BACK_BUTTON,
        LOAD_BUTTON,
        STATISTICS_PANEL,
        STATISTICS_LIST,
        SCREEN_TITLE,
        NO_SAVES_TEXT,
        SAVED_ON_BAR,
        WIDGET_SLOTS
    };

    LoLoadGame();
    ~LoLoadGame() override;

    // The look of a saved park's statistics label: small, light, left-justified, centred upright.
    static void StyleInfoTextBright(GUIText* text);

    void BuildWidgets();
    void ReleaseWidgets() override;
    bool Update(float dt) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& position) override;
    void OnEvent(GUIObject* sender, int eventType) override;
    // Escape: the back button.
    bool OnCancelKey() override { return PressForKey(m_Widgets[BACK_BUTTON]); }
    // Return: Load, for the chosen park.
    bool OnConfirmKey() override { return PressForKey(m_Widgets[LOAD_BUTTON]); }
    // Up and Down: the row above or below the chosen one is chosen and shown, the list stopping
    // at its ends; nothing while a question or pop-up is open.
    bool OnStepKey(int way) override;
    // The keyboard's answer for a rename.
    void OnNotify(int kind, const char* name, const char* text) override;
    bool HitTest(const MthVector2& point) override;
    bool IsModal() override { return true; }
    GUIObject* GetRoot() override { return m_Widgets[ROOT]; }
    int GetReopenArgument() override { return 0; }

    // Rows anew from the session's list (the press cancelled, nothing selected); "no saves"
    // when it is empty.
    void RebuildList();
    // Selects save n and shows it; a save no longer listed clears the selection with a line.
    void ShowSave(int n);
    void ClearDetails();

    // ---- Read back ---------------------------------------------------------------------------------
    GUIObject* GetWidget(int slot) const { return slot >= 0 && slot < WIDGET_SLOTS ? m_Widgets[slot] : nullptr; }
    const SavedGameRows& Rows() const { return m_Rows; }
    int GetRowCount() const { return m_Rows.GetRowCount(); }
    int GetSelectedIndex() const { return m_SelectedIndex; }
    const char* GetSelectedFile() const { return m_SelectedFile; }
    int GetSelectedLocation() const { return m_SelectedLocation; }
    const char* GetActionName() const { return m_ActionName; }
    const char* GetActionFile() const { return m_ActionFile; }
    bool IsInPark() const;
    // The statistics lines shown, "label|value" each (empty without any).
    int GetStatisticsLineCount() const { return m_StatisticsLines; }

private:
    void BuildStatistics(const SavedGameEntry* entry);
    void AddStatisticsLine(GUIObject* content, int line, float y, const char* label, const char* value);
    // The target of the pop-up: the row's save, its file and its date text.
    bool PrepareRowAction(int row);
    void AskDelete();
    void Rename(const char* typed);
    // The load button as a button (null when it is not built).
    GUIButton* LoadButton() const;
    bool DialogOpen() const;
    void ReleaseStatistics();

    GUIObject* m_Widgets[WIDGET_SLOTS] = {};
    SavedGameRows m_Rows;
    int m_SelectedIndex = -1;
    char m_SelectedFile[FILE_BYTES] = {};
    int m_SelectedLocation = 0;
    float m_Width = 0.0f;  // usable screen, UI units
    float m_Height = 0.0f;
    float m_PreviewSize = 0.0f;
    float m_StatisticsWidth = 0.0f;
    float m_StatisticsHeight = 0.0f;
    float m_RowWidth = 0.0f;
    float m_Left = 0.0f;    // the safe-area offsets, UI units
    float m_Bottom = 0.0f;  //
    int m_StatisticsLines = 0;
    // The pop-up's target: the sanitised display name shown to the player, the entry's own base
    // name the file operations take, its date text, and whether it is the autosave.
    char m_ActionName[FILE_SAFE_NAME_BYTES] = {};
    char m_ActionFile[FILE_BYTES] = {};
    char m_ActionDate[FILE_BYTES] = {};
    bool m_ActionIsAutosave = false;
    char m_RenameTo[FILE_SAFE_NAME_BYTES] = {};
};
