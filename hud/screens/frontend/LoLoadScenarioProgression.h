#pragma once
// The scenario picker (layout type 17): a full-screen page over a black backdrop, with the
// park not drawn behind it. Progression mode shows the built-in groups as columns of buttons
// (a progress ring, a tick when every scenario is done, a lock when none may be played);
// other-scenarios mode shows the five categories as rows, filtered by the scenario set. A
// details column shows the selection's preview, texts and completion; Play hands the entry's
// own file name and location to HudFrontend, back returns to the main menu. Opened only by
// HudFrontend::OpenScenarioPicker with a set (0 main, 1 and 2 the further sets); the page only
// reads the session's lists. Main thread only.
//
// Ids: the back button "ScenarioPickerBack", Play "ScenarioPickerPlay", the set switch
// "ScenarioPickerOther", the list's arrows "ScenarioPickerArrowLeft" and "...Right" (or "...Up"
// and "...Down"), a group title "TitleView%d", a scenario "ScenarioView%d_%d" (the
// button number, then the group or category).

#include <cstdint>

#include "hud/HudLayout.h"
#include "hud/screens/common/ListArrows.h"

class GUIButton;
class GUICircularBar;
class GUIMultiView;
class GUIObject;
class GUIText;
class GUIView;
struct ScenarioListEntry;

class LoLoadScenarioProgression : public HudLayout {
public:
    static constexpr int MAX_BUTTONS = 1024;
    static constexpr int GROUPS = 11;  // 0 to 9, and the bonus group 10
    static constexpr int REGULAR_GROUPS = 10;
    static constexpr int CATEGORIES = 5;
    static constexpr int FILE_BYTES = 64;
    static constexpr int ID_BYTES = 48;
    static constexpr int TEXT_BYTES = 256;
    static constexpr int RING_SEGMENTS = 36;
    static constexpr int MODE_PROGRESSION = 1;
    static constexpr int MODE_OTHER = 2;

    enum Widget {
        ROOT,
        PANEL,
        TITLE,
        BACK_BUTTON,
        LIST_FRAME,
        LIST,
        SET_SWITCH,
        DETAILS_PANEL,
        PREVIEW,
        NAME_BAR,
        NAME_TEXT,
        DESCRIPTION_BOX,
        DESCRIPTION,
        LOCK,
        BRAND,
        INFO_PANEL,
        OBJECTIVE_LABEL,
        OBJECTIVE_TEXT,
        COMPLETED_BY,
        COMPLETED_ON,
        COMPANY_VALUE,
        PLAY_BUTTON,
        WIDGET_SLOTS
    };

    explicit LoLoadScenarioProgression(int scenarioSet);
    ~LoLoadScenarioProgression() override;

    void BuildWidgets();
    void ReleaseWidgets() override;
    // Play is enabled exactly while an unlocked scenario is selected (left alone while a yes/no
    // dialog is open).
    bool Update(float dt) override;
    bool HitTest(const MthVector2& point) override;
    bool IsModal() override { return true; }
    GUIObject* GetRoot() override { return m_Widgets[ROOT]; }
    void OnEvent(GUIObject* sender, int eventType) override;
    // Escape: the back button.
    bool OnCancelKey() override { return PressForKey(m_Widgets[BACK_BUTTON]); }
    // Return: Play, for the chosen scenario.
    bool OnConfirmKey() override { return PressForKey(m_Widgets[PLAY_BUTTON]); }
    // Up and Down: the selection to the scenario above or below in its group's column (through
    // the rows of every category in the other mode), as a tap on it; locked ones are passed
    // over, and the list scrolls to it. Taken while the page is on top, so the park behind it
    // never scrolls.
    bool OnStepKey(int way) override;
    // Left and Right: the selection to the next group's column that has a playable scenario, at
    // the row nearest the one left; the other mode's rows have no columns.
    bool OnStepAcrossKey(int way) override;
    // A UI-scale change reopens the page with its set.
    int GetReopenArgument() override { return m_ScenarioSet; }
    int GetScenarioSet() const { return m_ScenarioSet; }

    // The list of the mode, then its default selection.
    void BuildList();
    void SelectDefault();
    // Every scenario button toggled off, then the one of the id on.
    void HighlightButton(const char* id);
    // Selects entry `index` of the group (progression) or category (other mode) and shows it;
    // an entry that is not there clears the selection with a line.
    void ShowScenario(int group, int index);

    // ---- Read back ---------------------------------------------------------------------------------
    int GetListMode() const { return m_ListMode; }
    int GetButtonCount() const { return m_ButtonCount; }
    int GetRowCount() const { return m_RowCount; }
    int GetSelectedGroup() const { return m_SelectedGroup; }
    int GetSelectedIndex() const { return m_SelectedIndex; }
    const char* GetSelectedFile() const { return m_SelectedFile; }
    int GetSelectedLocation() const { return m_SelectedLocation; }
    float GetGroupCompleted(int group) const {
        return group >= 0 && group < REGULAR_GROUPS ? m_GroupCompleted[group] : 0.0f;
    }
    GUIObject* GetWidget(int slot) const { return slot >= 0 && slot < WIDGET_SLOTS ? m_Widgets[slot] : nullptr; }
    // The progress ring, tick and lock of a group's title block (null when not built).
    GUICircularBar* GetGroupRing(int group) const { return group >= 0 && group < GROUPS ? m_Rings[group] : nullptr; }
    GUIView* GetGroupTick(int group) const { return group >= 0 && group < GROUPS ? m_Ticks[group] : nullptr; }
    GUIView* GetGroupLock(int group) const { return group >= 0 && group < GROUPS ? m_Locks[group] : nullptr; }
    GUIView* GetGroupColumn(int group) const { return group >= 0 && group < GROUPS ? m_Columns[group] : nullptr; }
    bool IsGroupShown(int group) const { return group >= 0 && group < GROUPS && m_Columns[group] != nullptr; }

private:
    struct ButtonRecord {
        int m_Index;
        int m_Group;
    };

    void BuildGroupColumns();
    void BuildGroupTitle(GUIObject* column, int group, int titleNumber, float width);
    void AddGroupButton(GUIObject* column, const ScenarioListEntry& entry, int group, int index, float width);
    void BuildCategoryRows();
    // The list view of the mode, empty; null without one. Its scroll arrows stand in the frame
    // beside it, clear of its rows.
    GUIMultiView* MakeList(bool horizontal);
    void ClearList();
    void ClearDetails();
    // A recorded button (0 to the count) or -1 for a sender that is none.
    int ButtonOf(GUIObject* sender) const;
    GUIButton* FindButton(const char* id) const;
    // The recorded button of the selection, or -1.
    int SelectedButton() const;
    // Whether recorded button k is there and takes a tap (not locked).
    bool Playable(int k) const;
    // Button k highlighted and shown as a tap does, its column or row scrolled into view.
    void StepTo(int k);
    void ScrollIntoView(int k);
    bool DialogOpen() const;
    // Play is built as a frame button (null when it could not be made).
    GUIButton* PlayButton() const;
    static bool Listed(const ScenarioListEntry& entry, int scenarioSet);

    int m_ScenarioSet = 0;
    int m_ListMode = MODE_PROGRESSION;
    float m_RowHeight = 20.0f;
    float m_Width = 0.0f;   // usable screen, UI units
    float m_Height = 0.0f;  //
    float m_ListWidth = 0.0f;
    float m_ListHeight = 0.0f;
    ButtonRecord m_Buttons[MAX_BUTTONS] = {};
    int m_ButtonCount = 0;
    int m_RowCount = 0;
    int m_FirstListed[3] = {-1, -1, -1};  // category, button number, list index
    float m_GroupCompleted[REGULAR_GROUPS] = {};
    int m_SelectedGroup = -1;
    int m_SelectedIndex = -1;
    char m_SelectedFile[FILE_BYTES] = {};
    int m_SelectedLocation = 0;
    bool m_SelectedPlayable = false;
    GUIObject* m_Widgets[WIDGET_SLOTS] = {};
    GUIView* m_Columns[GROUPS] = {};
    GUICircularBar* m_Rings[GROUPS] = {};
    GUIView* m_Ticks[GROUPS] = {};
    GUIView* m_Locks[GROUPS] = {};
    ListArrows m_ListArrows;
    float m_ColumnStep = 0.0f;  // from one group's column to the next
};
