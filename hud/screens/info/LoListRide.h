#pragma once
// The ride list (layout type 41): a movable information window over the game's ride list
// model, one tab per ride class (rides, shops and stalls, facilities). Each row shows a ride's
// name and one information column chosen from a pop-up; the list sorts by that column, opens
// or closes all its rides at once, and a row tap raises or opens that ride's window. Every
// game access goes through the session's ride-list calls.
//
// The rows are a pool of views over the visible part of the list: the model is asked for a
// page from two rows above the first visible one, and the pool is refilled whenever the
// scroll row changes or the model reports a change.

#include <cstdint>

#include "game/core/list_models_types.h"
#include "game/paint/sprite_preview_types.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudTemplates.h"
#include "hud/screens/info/LoInfoList.h"

class GUIMultiView;
class GUIObject;
class GUIText;
class GUIView;

class LoListRide : public LoInfoList<InfoPoolRow> {
public:
    static constexpr int TAB_COUNT = RIDE_LIST_TABS;
    static constexpr float BASE_WIDTH = 240.0f;
    static constexpr float BASE_HEIGHT = 182.0f;
    static constexpr float BODY_HEIGHT = 122.0f;

    // The window's widget slots: the frame's ten parts, the tabs, the controls, the list.
    enum Slot : int {
        SLOT_TAB = TAB_SLOT,  // three
        SLOT_INFO_TYPE = SLOT_TAB + TAB_COUNT,
        SLOT_SORT,
        SLOT_OPEN_CLOSE,
        SLOT_LIST,
        SLOT_COUNT,
    };

    // Rides tab, status column, sorted by name.
    LoListRide();
    // The model closed, then the widgets released.
    ~LoListRide() override;

    void OnEvent(GUIObject* sender, int eventType) override;
    void OnTouchEnded(int index, const MthVector2& at) override;
    bool Update(float dt) override;
    void Refresh() override;

    // The info columns the pop-up offers on a tab, in its order: status, popularity and
    // satisfaction, profit unless the park has no money, and on the rides tab the rest (running
    // costs again only with money). Answers the count (at most RIDE_LIST_COLUMN_COUNT).
    static int OfferedColumns(int tab, bool noMoney, uint8_t (&columns)[RIDE_LIST_COLUMN_COUNT]);
    // The text key naming an info column ("" outside 0..10).
    static const char* ColumnKey(int column);

    // ---- Read back ------------------------------------------------------------------------------
    GUIMultiView* GetList() const { return m_Pool.GetList(); }
    GUIView* GetRow(int i) const { return GetRowView(i); }
    int GetRowRide(int i) const { return m_Pool.GetRow(i) != nullptr ? m_Pool.GetRow(i)->m_Item : -1; }
    bool IsRowAlert(int i) const { return m_Pool.GetRow(i) != nullptr && m_Pool.GetRow(i)->m_Alert; }
    int GetSelectedRide() const { return m_Pool.GetSelectedItem(); }
    int GetSelectedRow() const { return m_Pool.GetSelected(); }
    // The pop-up's entries as last offered.
    int GetOfferedCount() const { return m_OfferedCount; }

private:
    void BuildControls();
    void UpdateTabButtons();
    void BuildTab();
    void ReleaseTab() override;
    void FillRows();
    void BuildRow(int i, int position, const RideListRow& row);
    void ClearSelection() { m_Pool.ClearSelection(); }
    void LabelInfoButton();
    void OpenInfoTypePopup(bool dragSelect);
    void OpenOpenClosePopup(bool dragSelect);
    // A list button's press and release (pointer: the press opens with drag-select and the
    // release ends the drag; touch: the release opens). True when the sender was the button.
    bool OnPopupButton(GUIObject* sender, int eventType, int slot);
    // A pop-up's answer: true when the sender was one of the window's pop-up buttons.
    bool OnPopupAnswer(GUIObject* sender, int eventType);
    void OpenRideWindow(int ride);

    RideListModel* m_Model = nullptr;
    int m_PopupOpener = -1;
    uint8_t m_Offered[RIDE_LIST_COLUMN_COUNT] = {};
    int m_OfferedCount = 0;
    int m_OfferedTab = -1;
    TextSelectorEntryList m_Entries{};
};
