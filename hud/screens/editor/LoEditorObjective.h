#pragma once
// The window of the editor's objective stage (layout type 57, a movable information window):
// the objective and the value rows it uses, the climate, the park and scenario names, the
// scenario group, the description and the brand toggle. Everything it shows comes from the
// editor record; every change goes through the session's editor adjust calls and the record
// they return is handed to the editor controller at once. Choosing another objective rebuilds
// the content, as its rows differ; the window's height follows the rows and the description.
// Main thread only.
//
// Ids: the list buttons "EdtObjectiveObjective", "EdtObjectiveClimate", "EdtObjectiveGroup";
// the edit buttons "EdtObjectiveParkName", "EdtObjectiveScenarioName", "EdtObjectiveDetail";
// the brand toggle "EdtObjectiveBrand"; a value row's buttons "EdtObjective<Row>Minus" and
// "EdtObjective<Row>Plus" and its value text "EdtObjective<Row>Value", <Row> one of Guests,
// Money, Date, Length, Excitement.
//
// Safe forms: a selector's answer is taken only below its list's count; a step stays inside
// the row's bounds.

#include <cstdint>

#include "hud/HudLayoutManager.h"
#include "hud/HudTemplates.h"
#include "hud/screens/common/HudDragWindow.h"
#include "hud/screens/info/InfoWindowCommon.h"

class GUIButtonBar;
class GUIButtonIcon;
class GUIText;
struct DropdownList;
struct EditorStateRecord;

class LoEditorObjective : public HudDragWindow {
public:
    static constexpr float WIDTH = 320.0f;
    static constexpr float ROW_HEIGHT = 20.0f;
    static constexpr float ROW_STEP = 22.0f;
    static constexpr float FRAME_HEIGHT = 148.0f;
    static constexpr float ABOVE_CENTRE = 93.0f;
    static constexpr int NAME_CHARACTERS = 32;
    static constexpr int DESCRIPTION_CHARACTERS = 128;

    // The value rows, in the order shown, with their setting ids.
    enum Row { ROW_GUESTS, ROW_MONEY, ROW_DATE, ROW_LENGTH, ROW_EXCITEMENT, ROW_COUNT };
    enum ListButton { LIST_OBJECTIVE, LIST_CLIMATE, LIST_GROUP, LIST_COUNT };

    LoEditorObjective();
    ~LoEditorObjective() override;

    void OnTouchEnded(int index, const MthVector2& position) override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void ReleaseWidgets() override;
    bool Update(float dt) override;
    bool HitTest(const MthVector2& point) override;
    bool OwnsWidget(GUIObject* object) override;
    // Never highlighted: the stage's screen stands alone.
    GUIObject* GetHighlightTarget() override { return nullptr; }
    // The keyboard's text for the names and the description.
    void OnNotify(int kind, const char* name, const char* text) override;
    // The record shown again: list labels, values, names, description and the height.
    void Refresh() override;

    GUIObject* GetBodyPanel() const;
    // The value rows built for the objective, in order (ROW_COUNT ends the list).
    int GetShownRowCount() const { return m_ShownCount; }
    Row GetShownRow(int n) const { return n >= 0 && n < m_ShownCount ? m_Shown[n] : ROW_COUNT; }
    // The body's height: the rows' part and, with a description, its drawn height.
    float GetBodyHeight() const { return m_BodyHeight; }
    float GetBaseHeight() const { return m_BaseHeight; }
    GUIText* GetRowLabel(Row row) const { return row >= 0 && row < ROW_COUNT ? m_Rows[row].m_Label : nullptr; }
    GUIText* GetRowValue(Row row) const { return row >= 0 && row < ROW_COUNT ? m_Rows[row].m_Value : nullptr; }
    GUIButtonBar* GetListButton(ListButton list) const {
        return list >= 0 && list < LIST_COUNT ? m_Lists[list] : nullptr;
    }
    GUIText* GetParkNameText() const { return m_ParkName; }
    GUIText* GetScenarioNameText() const { return m_ScenarioName; }
    GUIText* GetDescriptionText() const { return m_Description; }
    // The label the money row takes for an objective type ("" for none).
    static const char* MoneyLabelKey(int objectiveType);

private:
    struct ValueRow {
        GUIText* m_Label = nullptr;
        GUIView* m_Box = nullptr;
        GUIText* m_Value = nullptr;
        GUIButtonIcon* m_Minus = nullptr;
        GUIButtonIcon* m_Plus = nullptr;
    };

    void BuildFrame();
    void BuildContent();
    void DestroyContent();
    const EditorStateRecord* Record() const;
    // The controller stores the session's answer; the window shows it.
    void Store(const EditorStateRecord* record);
    const DropdownList* ListOf(int list) const;
    void ShowList(int list);
    void ShowRow(Row row);
    // The row a step button is of, or ROW_COUNT.
    Row RowOfButton(GUIObject* object, bool* plus) const;
    void Step(Row row, bool plus);
    int ListOfButton(GUIObject* object) const;
    void OpenSelector(int list, bool dragSelect);
    bool HandleSelectorAnswer(GUIObject* sender);
    void SetHeight(float bodyHeight);

    int m_Layer = NO_INFO_LAYER;
    // The content, rebuilt with the objective.
    GUIObject* m_Content[64] = {};
    int m_ContentCount = 0;
    GUIButtonBar* m_Lists[LIST_COUNT] = {};
    ValueRow m_Rows[ROW_COUNT];
    Row m_Shown[ROW_COUNT] = {};
    int m_ShownCount = 0;
    GUIText* m_ParkName = nullptr;
    GUIText* m_ScenarioName = nullptr;
    GUIText* m_Description = nullptr;
    GUIButtonIcon* m_ParkNameEdit = nullptr;
    GUIButtonIcon* m_ScenarioNameEdit = nullptr;
    GUIButtonIcon* m_DescriptionEdit = nullptr;
    GUIButtonIcon* m_Brand = nullptr;
    float m_BaseHeight = 0.0f;
    float m_BodyHeight = 0.0f;
    InfoHoldRepeat m_Hold;
    GUIObject* m_PointerHighlight = nullptr;
    TextSelectorEntryList m_SelectorList{};
};
