#pragma once
// The scenario editor's options window (layout type 56, an information window without a close
// button): the scenario's money, guest and park rules on three tabs of value rows (label, -,
// value, +) and toggles, and on the park tab the entry type list. It keeps no scenario data:
// every change is one editor call of the session, whose answer goes to the editor controller,
// and the tab is redrawn from that record. HudEditor opens it at the options stage and closes
// it with the stage. Main thread only.
//
// Ids: tabs "EdtOptionsTab0".."2", toggles "EdtOptionsNoMoney", "EdtOptionsForbibMarketing",
// "EdtOptionsLessIntense", "EdtOptionsMoreIntense", "EdtOptionsForbidTrees",
// "EdtOptionsForbidCons", "EdtOptionsForbidTall", "EdtOptionsHighRating", "EdtOptionsHighGuest";
// the list button "EdtOptionsParkCharges" answering under "EditorOptionsParkEntryType"; a value
// row's buttons "EdtOptionsMinus<slot>" and "EdtOptionsPlus<slot>", its value "EdtOptionsValue<slot>".

#include "game/core/editor_types.h"
#include "game/paint/sprite_preview_types.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudTemplates.h"
#include "hud/screens/info/InfoWindowCommon.h"

class GUIObject;

class LoEditorOptions : public HudLayout {
public:
    enum Tab { TAB_FINANCIAL, TAB_GUESTS, TAB_PARK, TAB_COUNT };
    enum Slot {
        SLOT_ROOT = 1,
        SLOT_MAIN = 2,
        SLOT_TITLE = 4,
        SLOT_BODY = 9,
        SLOT_TAB = 10,
        SLOT_PAGE = 14,
        SLOT_NO_MONEY = 14,
        SLOT_CASH = 16,
        SLOT_LOAN = 20,
        SLOT_MAXIMUM_LOAN = 24,
        SLOT_INTEREST = 28,
        SLOT_MARKETING = 32,
        SLOT_CASH_PER_GUEST = 34,
        SLOT_HAPPINESS = 38,
        SLOT_HUNGER = 42,
        SLOT_THIRST = 46,
        SLOT_LESS_INTENSE = 50,
        SLOT_MORE_INTENSE = 52,
        SLOT_LAND_PRICE = 54,
        SLOT_RIGHTS_PRICE = 58,
        SLOT_ENTRY_TYPE = 62,
        SLOT_ENTRY_PRICE = 63,
        SLOT_FORBID_TREES = 67,
        SLOT_FORBID_LANDSCAPE = 69,
        SLOT_FORBID_HIGH = 71,
        SLOT_HARDER_RATING = 73,
        SLOT_HARDER_GUESTS = 75,
        WIDGET_SLOTS = 77
    };
    // A value row's four slots from its first.
    enum RowPart { ROW_LABEL, ROW_VALUE, ROW_MINUS, ROW_PLUS };
    static constexpr float ROW_WIDTH = 320.0f;

    LoEditorOptions();
    ~LoEditorOptions() override;

    void ReleaseWidgets() override;
    bool Update(float dt) override;
    bool HitTest(const MthVector2& point) override;
    GUIObject* GetRoot() override { return m_Widgets[SLOT_ROOT]; }
    bool OwnsWidget(GUIObject* object) override;
    void OnTouchEnded(int index, const MthVector2& position) override;
    void OnEvent(GUIObject* sender, int eventType) override;
    void OnScreenResized() override;
    int GetCurrentTab() override { return m_CurrentTab; }

    // ---- Read back ---------------------------------------------------------------------------------
    GUIObject* GetWidget(int slot) const { return slot >= 0 && slot < WIDGET_SLOTS ? m_Widgets[slot] : nullptr; }
    float GetWindowHeight() const { return m_WindowHeight; }
    // The record the window draws: the controller's, else the session's.
    static const EditorStateRecord* Record();

private:
    void BuildFrame();
    void BuildTab();
    void ClearTab();
    void BuildFinancialPage(GUIObject* content);
    void BuildGuestsPage(GUIObject* content);
    void BuildParkPage(GUIObject* content);
    // The page's title and button style; whether the park has money (its money rows shown).
    bool BeginPage(int tab);
    // The page's values shown and the window made `height` tall.
    void EndPage(float height);
    void UpdateTabButtons();
    void RefreshTab();
    void CreateRow(int slot, GUIObject* content, float x, float y, float width, float height);
    void SetRowValue(int slot, const char* labelKey, int kind, const EditorValueRow& row, bool visible);
    // The slot's toggle with its label, `y` down the page.
    void CreateToggle(int slot, GUIObject* content, float y);
    void SetToggle(int slot, uint8_t on);
    // A press or release of a row's - or +: the row's step sent (nothing at its bound).
    bool StepRow(GUIObject* sender);
    bool IsRowButton(const GUIObject* sender) const;
    int ToggleId(const GUIObject* sender) const;
    void OpenEntryTypes(bool dragSelect);
    void Store(const EditorStateRecord* record);

    GUIObject* m_Widgets[WIDGET_SLOTS] = {};
    DragLayoutParts m_Frame;
    InfoTabRow m_Tabs;
    SpritePreviewRecord m_TabPictures[TAB_COUNT] = {};
    InfoHoldRepeat m_Hold;
    TextSelectorEntryList m_EntryTypes{};  // the selector reads its own copy
    int m_Layer = 0;
    int m_CurrentTab = TAB_FINANCIAL;
    int m_Highlighted = -1;  // kept in its pressed look while a drag-select pop-up is open
    float m_WindowHeight = 0.0f;
};
