#pragma once
// The text selector (layout type 32): a scrolling list of text rows beside the control that
// opened it, at most 11 rows in view (fewer where the screen is too low for them), the selected
// row ticked. Rows are a finger's height by touch. A list longer than its view has its scroll
// arrows in bands above and below the rows, not on them. Opened through
// HudLayoutManager::OpenTextSelector (or OpenLayoutWithString with the prefix), then filled
// with AddEntry or AddCheckEntry and placed with AttachTo. A row answers as
// "<prefix>TextSelector<n>", a tap outside as "<prefix>TextSelectorNone"; the selector itself
// only closes. It names 64 rows at most: later ones are not added. Up, Down and Return move
// through the rows and pick one, as the pointer does.

#include <cstdint>

#include "hud/LoPopupSelector.h"
#include "hud/screens/common/ListArrows.h"

class GUIMultiView;

class LoTextSelector : public LoPopupSelector {
public:
    static constexpr int MAX_ROWS = 64;
    static constexpr int VISIBLE_ROWS = 11;
    static constexpr float ROW_HEIGHT = 16.0f;
    static constexpr uint8_t NO_SELECTION = 255;
    static constexpr int NO_STAY_OPEN = -666;

    explicit LoTextSelector(const char* prefix);
    ~LoTextSelector() override;

    // With drag select on: the choice is the hovered row when the touch ends inside the list,
    // otherwise the catcher; the selector closes two frames later.
    void OnTouchEnded(int index, const MthVector2& position) override;
    void OnMouseWheel(float dx, float dy) override;
    // 21 hovers a row (the catcher clears it); without drag select 24 on a row plays the
    // release sound and closes (not for the stay-open row), on the catcher closes.
    void OnEvent(GUIObject* sender, int eventType) override;
    // The catcher, the panel (region 12) and its list.
    void Setup() override;
    void ReleaseWidgets() override;
    // The drag-select close countdown, and the list scrolls at its edges while dragging.
    bool Update(float dt) override;
    bool IsModal() override { return true; }
    // Up and Down move the highlight through the enabled rows (from the highlighted row, else
    // the ticked one), keeping it in view; the menu takes them even at its ends.
    bool OnStepKey(int way) override;
    // Return picks the highlighted row as a click on it does; with none it does nothing.
    bool OnConfirmKey() override;
    // Sides 1 to 4 beside the opener, 5 at the pointer; kept inside the safe area. A selected
    // row from the fifth on is scrolled to fourth place (also without an opener).
    void AttachTo(GUIObject* anchor, int side, float margin) override;
    // A row; `selected` is the row to tick. Disabled rows are greyed and take no touch.
    void AddEntry(const char* text, bool enabled, int selected) override;
    // A row with a tick when `ticked`; the panel grows without a cap.
    void AddCheckEntry(const char* text, bool ticked) override;
    // The row whose choice leaves the selector open.
    void SetSelected(int index) override { m_StayOpen = index; }
    void SetWidthFrom(GUIObject* view) override;
    void SetWidth(float width) override;

    GUIMultiView* GetList() const { return m_List; }
    int GetEntryCount() const { return m_EntryCount; }
    int GetSelectedRow() const { return m_Selected; }

private:
    // The row's button and, when asked, its tick mark; `labelWidth` bounds the label.
    void AddRow(const char* text, bool enabled, bool ticked, float labelWidth);
    // The panel and the list for `shown` rows in view, with the arrows' bands when `scrolls`.
    void LayOut(int shown, bool scrolls);
    // The row's index when the object is one of this list's rows, else -1.
    int RowIndex(GUIObject* object) const;
    GUIButton* RowButton(int index) const;

    GUIMultiView* m_List = nullptr;
    ListArrows m_Arrows;  // made once the rows outgrow the view
    float m_RowHeight = ROW_HEIGHT;
    int m_Visible = VISIBLE_ROWS;
    int32_t m_EntryCount = 0;
    uint8_t m_Selected = NO_SELECTION;
    int32_t m_StayOpen = NO_STAY_OPEN;
};
