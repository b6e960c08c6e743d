#pragma once
// The pooled rows of a list window (the ride, staff and guest lists): a list view whose content
// is as tall as the whole list, and a few row views over its visible part. A fill asks for the
// page from two rows above the scroll row, pulled back to end at the last row, builds those rows
// and destroys the rest; the window refills when the scroll row moves or its model changes, but
// not while a row is held or the content coasts. One row at a time is selected, found again by
// its item after each fill.

#include "hud/screens/info/InfoWindowCommon.h"

// What every pooled row has: the view, the name and value texts, the item a tap opens (a ride,
// a person's sprite, a group), its list position, and whether the value is shown as an alert.
// A window's row adds its own children and hides ReleaseChildren to destroy them too.
struct InfoPoolRow {
    GUIView* m_View = nullptr;
    GUIText* m_Desc = nullptr;
    GUIText* m_Value = nullptr;
    int m_Item = -1;
    int m_Position = -1;
    bool m_Alert = false;

    void ReleaseChildren();
};

// A row's view destroyed, its children with it.
void info_destroy_row_view(GUIView* view);
// The inks a row's name and value texts are made in (an alert value in red).
const float* info_row_name_ink();
const float* info_row_value_ink(bool alert);

// The page a fill shows: `m_Count` rows from list position `m_First`; `m_Pulled` when it had to
// move back to end at the last row.
struct InfoRowPage {
    int m_First = 0;
    int m_Count = 0;
    bool m_Pulled = false;
};

// What a row's touch made: a press selected it and holds the list (the window raises itself), a
// release selected it and ended the hold (the window opens the selected item).
enum class InfoRowTouch { None, Pressed, Released };

class InfoRowList {
public:
    virtual ~InfoRowList() = default;

    // The list view (info_list_make_view: `w` by `h`, centred `y` below the top of `parent`),
    // rows `rowHeight` high, `poolSize` of them built at most; the pool starts at the top. With
    // `hoverHolds` a pointer entering a row holds the list until it leaves; else only a press does.
    GUIMultiView* Make(int layer, GUIObject* parent, float w, float h, float y, float arrowSize, float rowHeight,
                       int poolSize, bool hoverHolds);
    // Every row and the list destroyed, the selection dropped, the hold ended.
    void Release();

    GUIMultiView* GetList() const { return m_List; }
    GUIContentView* GetContent() const;
    int GetRowCount() const { return m_RowCount; }
    int GetFirstRow() const { return m_FirstRow; }
    int GetPoolSize() const { return m_PoolSize; }
    // A row is held or dragged: the window leaves the pool as it is.
    bool IsHeld() const { return m_Held; }
    void EndHold() { m_Held = false; }
    int GetScrollRow() const { return m_ScrollRow; }
    float GetRowHeight() const { return m_RowHeight; }
    int GetSelected() const { return m_Selected; }
    int GetSelectedItem() const { return m_SelectedItem; }
    // The content coasts or a finger holds it.
    bool IsScrolling() const;

    // ---- Filling ------------------------------------------------------------------------------
    // The page of `total` rows to build; the content sized for all of them. A request to follow
    // the end is kept only when the count changed.
    InfoRowPage BeginFill(int total);
    // Pool row `index` for list position `position`: its view made (named by `idFormat` and the
    // index) or kept with its children destroyed, sized `width` by the row height, placed and
    // coloured for its position. Null when there is no content or no view could be made.
    InfoPoolRow* PrepareRow(int index, int position, const char* idFormat, float width);
    // The fill ends with `built` rows: the others destroyed, the end followed when asked, the
    // selection found again.
    void EndFill(int built);
    // Rows from `first` on destroyed; the count cut to them.
    void DestroyRowsFrom(int first);
    int GetLastCount() const { return m_LastCount; }
    // The next fill follows the end of the list (or not).
    void SetFollowEnd(bool follow) { m_FollowEnd = follow; }
    // A refresh of a list that shows its end (within `margin`) follows the end.
    void FollowEndIfShown(float margin);
    // The scroll row moved since the last look: true once, with the new row kept.
    bool TakeScrollChange();

    // ---- Selection and touches ----------------------------------------------------------------
    void Select(int index);
    void ClearSelection();
    void FindSelection();
    // Every built row in its look: the selected one, else its position's stripe.
    void ShowSelection();
    // The built row whose view the object is, or -1.
    int RowOf(const GUIObject* object) const;
    InfoRowTouch OnRowEvent(int index, int eventType);

protected:
    virtual InfoPoolRow& RowAt(int index) = 0;
    virtual const InfoPoolRow& RowAt(int index) const = 0;
    // Row `index` emptied: with `keepView` only its children destroyed, else its view too.
    virtual void ResetRow(int index, bool keepView) = 0;
    virtual int Capacity() const = 0;

private:
    GUIMultiView* m_List = nullptr;
    int m_Layer = -1;
    float m_Width = 0.0f, m_RowHeight = 0.0f;
    // Rows built at most, built by the last fill from which list position, at which scroll row.
    int m_PoolSize = 0, m_RowCount = 0, m_FirstRow = 0, m_ScrollRow = 0;
    // The count of the last fill (-1 before the first).
    int m_LastCount = -1;
    // The selected pool row and its item (-1: none).
    int m_Selected = -1, m_SelectedItem = -1;
    bool m_Held = false, m_HoverHolds = false, m_FollowEnd = false;
};

// A model's count held to 0..`most`: what a fill may build from it.
inline int info_clamp_count(int32_t count, int most) { return count < 0 ? 0 : count > most ? most : int(count); }

// A pool of `N` rows of type `Row` (an InfoPoolRow).
template <typename Row, int N>
class InfoRowPool final : public InfoRowList {
public:
    Row& operator[](int index) { return m_Rows[index]; }
    const Row& operator[](int index) const { return m_Rows[index]; }
    // A row the last fill built, else null.
    const Row* GetRow(int index) const { return index >= 0 && index < GetRowCount() ? &m_Rows[index] : nullptr; }

protected:
    InfoPoolRow& RowAt(int index) override { return m_Rows[index]; }
    const InfoPoolRow& RowAt(int index) const override { return m_Rows[index]; }
    void ResetRow(int index, bool keepView) override {
        Row& row = m_Rows[index];
        GUIView* view = row.m_View;
        if (keepView)
            row.ReleaseChildren();
        else
            info_destroy_row_view(view);
        row = Row{};
        if (keepView)
            row.m_View = view;
    }
    int Capacity() const override { return N; }

private:
    Row m_Rows[N];
};
