/*
 * Runs a scrolling list out of a small fixed set of row views, so widgets exist only for the page
 * around the visible part. A fill is BeginFill, then PrepareRow for each row, then EndFill: the
 * first picks the page, the second makes or reuses a view, the last drops the surplus and restores
 * the selection. Storage is reached through RowAt, ResetRow and Capacity, which a derived class
 * supplies, so nothing here depends on a window's own row type. Touches enter by OnRowEvent, which
 * keeps the selection and the hold that a window checks before it refills.
 */
#include "hud/screens/info/InfoRowPool.h"

#include <cstdio>

#include "gui/GUIContentView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudManager.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenInks.h"

namespace {

constexpr int ID_BYTES = 64;

// Names and values in the look's inks, an alert value in red, and theirs on the selected row.
constexpr const float* NAME_INK = SCREEN_INK_PALE;
constexpr const float* VALUE_INK = SCREEN_INK_DIM;
constexpr float ALERT_INK[4] = {1.0f, 0.0f, 0.0f, 1.0f};
constexpr const float* SELECTED_INK = SCREEN_INK_DARK;
constexpr float SELECTED_ALERT_INK[4] = {0.2f, 0.0f, 0.0f, 1.0f};

const float* stripe(int position) { return position % 2 == 0 ? SCREEN_INK_ROW_EVEN : SCREEN_INK_ROW_ODD; }

}  // namespace

const float* info_row_name_ink() { return NAME_INK; }

const float* info_row_value_ink(bool alert) { return alert ? ALERT_INK : VALUE_INK; }

void info_destroy_row_view(GUIView* view) { lo_box_destroy(view); }

// The pointers are left as they are: ResetRow calls this only when it keeps the view, and
// overwrites the whole row with a fresh one straight after.
void InfoPoolRow::ReleaseChildren() {
    lo_box_destroy(m_Desc);
    lo_box_destroy(m_Value);
}

GUIMultiView* InfoRowList::Make(int layer, GUIObject* parent, float w, float h, float y, float arrowSize,
                                float rowHeight, int poolSize, bool hoverHolds) {
    m_Layer = layer;
    m_Width = w;
    m_RowHeight = rowHeight;
    // Held to the storage's size, so a page never asks for a row that RowAt cannot give.
    m_PoolSize = poolSize < Capacity() ? poolSize : Capacity();
    m_HoverHolds = hoverHolds;
    m_ScrollRow = 0;
    m_List = parent != nullptr ? info_list_make_view(layer, parent, w, h, y, arrowSize, rowHeight) : nullptr;
    return m_List;
}

void InfoRowList::Release() {
    // Rows go before the list because their views hang from its content; this also clears the
    // pool's pointers to them.
    DestroyRowsFrom(0);
    lo_box_destroy(m_List);
    m_List = nullptr;
    // No real total equals -1, so the first fill of a later list counts as a change and may follow
    // its end.
    m_LastCount = -1;
    m_Selected = -1;
    m_SelectedItem = -1;
    m_Held = false;
}

GUIContentView* InfoRowList::GetContent() const { return m_List != nullptr ? m_List->GetContentView() : nullptr; }

bool InfoRowList::IsScrolling() const {
    const GUIContentView* content = GetContent();
    return content != nullptr && (content->IsMoving() || content->IsTouchHeld());
}

// ---- Filling ----------------------------------------------------------------------------------

InfoRowPage InfoRowList::BeginFill(int total) {
    // Only a changed count follows the end.
    if (total == m_LastCount)
        m_FollowEnd = false;
    m_LastCount = total;
    // Sized for the whole list and not the page, so the scroll range is right: 100 rows of 20
    // units make it 2000 high, however few views exist.
    if (m_List != nullptr)
        m_List->SetContentSize(m_Width, m_RowHeight * float(total));
    InfoRowPage page;
    page.m_Count = m_PoolSize < total ? m_PoolSize : total;
    page.m_First = info_list_first_row(m_ScrollRow, page.m_Count, total, &page.m_Pulled);
    m_FirstRow = page.m_First;
    return page;
}

// The row comes back without texts and with no item when its view is reused. The caller must set
// the item before EndFill, which finds the selection by it.
InfoPoolRow* InfoRowList::PrepareRow(int index, int position, const char* idFormat, float width) {
    GUIContentView* content = GetContent();
    if (index < 0 || index >= Capacity() || content == nullptr)
        return nullptr;
    InfoPoolRow& row = RowAt(index);
    if (row.m_View == nullptr) {
        row.m_View = info_list_row_view(m_Layer, content, idFormat, index);
        if (row.m_View == nullptr)
            return nullptr;
    } else {
        ResetRow(index, true);
        char id[ID_BYTES];
        std::snprintf(id, sizeof id, idFormat, index);
        row.m_View->SetId(id);
    }
    row.m_View->SetSize(width, m_RowHeight);
    // Down is negative and the half row puts the view's middle in its slot: position 3 at 20 units
    // a row lies at -60 - 10 = -70.
    row.m_View->SetPositionXY(0.0f, -float(position) * m_RowHeight - m_RowHeight / 2.0f);
    // The stripe goes by list position, not pool index, so a row keeps its shade when the page
    // moves by an odd number.
    row.m_View->SetColorV(stripe(position));
    row.m_Position = position;
    return &row;
}

void InfoRowList::EndFill(int built) {
    DestroyRowsFrom(built);
    // DestroyRowsFrom can only lower the count, so a fill that grew the list has to set it here.
    // FindSelection below reads it.
    m_RowCount = built;
    GUIContentView* content = GetContent();
    if (m_FollowEnd && content != nullptr && built > 0 && RowAt(built - 1).m_View != nullptr)
        content->SnapToChild(RowAt(built - 1).m_View, false);
    // The request lasts for one fill, whether or not there was a row to snap to.
    m_FollowEnd = false;
    FindSelection();
}

void InfoRowList::DestroyRowsFrom(int first) {
    // Runs to the capacity and not the row count, since rows prepared in a fill that has not ended
    // are not counted yet.
    for (int i = first < 0 ? 0 : first; i < Capacity(); ++i)
        ResetRow(i, false);
    if (m_RowCount > first)
        m_RowCount = first < 0 ? 0 : first;
}

void InfoRowList::FollowEndIfShown(float margin) {
    GUIContentView* content = GetContent();
    if (content != nullptr && !content->IsPastMaxY(margin, false))
        m_FollowEnd = true;
}

// BeginFill pages from the row kept here, not from the content's live offset, so a refill after
// scrolling shows the new page only if this was called first.
bool InfoRowList::TakeScrollChange() {
    const int row = info_list_scroll_row(GetContent(), m_RowHeight);
    if (row == m_ScrollRow)
        return false;
    m_ScrollRow = row;
    return true;
}

// ---- Selection and touches --------------------------------------------------------------------

void InfoRowList::Select(int index) {
    // An index outside the built rows leaves the old selection alone; ClearSelection is the way to
    // drop it.
    if (index < 0 || index >= m_RowCount)
        return;
    m_Selected = index;
    // The item is kept beside the index because the same pool row shows another item once the page
    // moves.
    m_SelectedItem = RowAt(index).m_Item;
    ShowSelection();
}

void InfoRowList::ClearSelection() {
    m_Selected = -1;
    m_SelectedItem = -1;
    ShowSelection();
}

void InfoRowList::FindSelection() {
    m_Selected = -1;
    // With no item selected the loop never starts, so a row whose item is still -1 cannot be taken
    // for the selected one.
    for (int i = 0; i < m_RowCount && m_SelectedItem >= 0; ++i)
        if (RowAt(i).m_Item == m_SelectedItem) {
            m_Selected = i;
            break;
        }
    // When the item is not on the page the selection is dropped for good: scrolling back to it
    // does not select it again.
    if (m_Selected < 0)
        m_SelectedItem = -1;
    ShowSelection();
}

void InfoRowList::ShowSelection() {
    for (int i = 0; i < m_RowCount; ++i) {
        InfoPoolRow& row = RowAt(i);
        if (row.m_View == nullptr)
            continue;
        const bool selected = i == m_Selected;
        row.m_View->SetColorV(selected ? SCREEN_INK_GOLD : stripe(row.m_Position));
        if (row.m_Desc != nullptr)
            row.m_Desc->SetColorV(selected ? SELECTED_INK : NAME_INK);
        if (row.m_Value != nullptr)
            row.m_Value->SetColorV(selected ? (row.m_Alert ? SELECTED_ALERT_INK : SELECTED_INK)
                                            : info_row_value_ink(row.m_Alert));
    }
}

int InfoRowList::RowOf(const GUIObject* object) const {
    if (object == nullptr)
        return -1;
    for (int i = 0; i < m_RowCount; ++i)
        if (RowAt(i).m_View != nullptr && static_cast<const GUIObject*>(RowAt(i).m_View) == object)
            return i;
    return -1;
}

InfoRowTouch InfoRowList::OnRowEvent(int index, int eventType) {
    if (index < 0 || index >= m_RowCount)
        return InfoRowTouch::None;
    switch (eventType) {
    case GUI_EVENT_TOUCH_ENTER:
        if (m_HoverHolds)
            m_Held = true;
        return InfoRowTouch::None;
    case GUI_EVENT_TOUCH_LEAVE: m_Held = false; return InfoRowTouch::None;
    // Where hovering holds the list, the hold outlasts a release elsewhere and ends with the leave
    // event.
    case GUI_EVENT_RELEASE_OUTSIDE:
        if (!m_HoverHolds)
            m_Held = false;
        return InfoRowTouch::None;
    case GUI_EVENT_PRESS:
        Select(index);
        m_Held = true;
        return InfoRowTouch::Pressed;
    case GUI_EVENT_RELEASE:
        // A tap ends with no leave: the release ends the hold too.
        m_Held = false;
        if (g_HudManager != nullptr)
            g_HudManager->PlayReleaseSoundPanned();
        // Selected again, so that on Released the selected item is this row's even if the
        // selection changed since the press.
        Select(index);
        return InfoRowTouch::Released;
    default: return InfoRowTouch::None;
    }
}
