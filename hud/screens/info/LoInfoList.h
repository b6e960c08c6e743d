#pragma once
// What the ride, staff and guest lists share: a movable information window over one of the
// game's list models, with a row of picture tabs and the model's rows in a pool of views
// (InfoRowPool) that follows the scroll. The list window opens and closes its model and says
// what each tab shows; the frame, the table of widgets, the pool and the read-backs are here.

#include <cstddef>

#include "game/paint/sprite_preview_types.h"
#include "hud/screens/common/HudDragWindow.h"
#include "hud/screens/info/InfoRowPool.h"
#include "hud/screens/info/InfoWindowCommon.h"

class GUIObject;
class GUIView;

// The parts that do not depend on the row.
class LoInfoListFrame : public HudDragWindow {
public:
    // Room for the largest table (the guest list's); a window uses its first slots.
    static constexpr int TABLE_SLOTS = 20;
    static constexpr int TAB_MAX = 4;
    static constexpr int TAB_SLOT = INFO_FRAME_SLOTS;
    // The ride and staff lists' look: rows 12 high between arrows of that size, a shown end
    // followed within 8, and their names' buffers.
    static constexpr float ROW_HEIGHT = 12.0f;
    static constexpr float ARROW_SIZE = 12.0f;
    static constexpr float LIST_END_MARGIN = 8.0f;
    static constexpr int NAME_BYTES = 64;

    bool OwnsWidget(GUIObject* object) override { return info_owns_widget(m_Widgets, object); }
    int GetCurrentTab() override { return m_Tab; }

    GUIObject* GetWidget(int slot) const { return slot >= 0 && slot < m_SlotCount ? m_Widgets[slot] : nullptr; }
    const InfoTabRow& GetTabs() const { return m_Tabs; }
    // The picture record tab button i draws.
    const SpritePreviewRecord* GetTabPicture(int i) const {
        return i >= 0 && i < m_TabCount ? &m_TabPictures[i] : nullptr;
    }

protected:
    // A window of `slots` table slots and `tabs` tabs, `width` by `height` (the body's), opened
    // with the window sound as an information window.
    LoInfoListFrame(int slots, int tabs, float width, float height);

    // Whether the park runs without money (no money columns, no wages).
    static bool NoMoney();
    // The tab buttons' pictures from the model's tab records.
    void TakeTabPictures(const ObjectPreviewRecord* records);
    // The frame on an information layer at `placement`, `width` by `height`, with the strip when
    // `strip`; its parts and the tab row (tab i's button named by `tabName`, one "%d") in the
    // first slots. False without the templates or the frame.
    bool BuildListFrame(int placement, bool strip, float width, float height, const char* tabName);
    // The title fitted to the window and the frame sized to it, after a tab's build.
    void ShowListTitle(const char* text, size_t capacity);
    // The listed object's locator from the game, its window raised or opened; nothing when the
    // object is gone or of another kind.
    void OpenListed(uint8_t infoType, int index, uint8_t kind, InfoWindowOpener open);

    GUIObject* m_Widgets[TABLE_SLOTS] = {};
    InfoTabRow m_Tabs;
    // The tab buttons read whole picture records: the model's tab records are object records of
    // another (smaller) shape and are never handed to them.
    SpritePreviewRecord m_TabPictures[TAB_MAX] = {};
    int m_Layer = -1;
    int m_Tab = 0;
    float m_Width = 0.0f;
    float m_Height = 0.0f;

private:
    int m_SlotCount = 0;
    int m_TabCount = 0;
};

template <typename Row>
class LoInfoList : public LoInfoListFrame {
public:
    static constexpr int POOL_MAX = 64;

    void ReleaseWidgets() override {
        ReleaseTab();
        info_release_frame(m_Frame, m_Tabs, m_Widgets);
    }
    GUIObject* GetDragView() override { return m_Pool.GetContent(); }

    // The rows built by the last fill, their list positions from GetFirstRow on.
    int GetRowCount() const { return m_Pool.GetRowCount(); }
    int GetFirstRow() const { return m_Pool.GetFirstRow(); }
    int GetPoolSize() const { return m_Pool.GetPoolSize(); }
    GUIView* GetRowView(int i) const { return m_Pool.GetRow(i) != nullptr ? m_Pool.GetRow(i)->m_View : nullptr; }
    GUIText* GetRowName(int i) const { return m_Pool.GetRow(i) != nullptr ? m_Pool.GetRow(i)->m_Desc : nullptr; }
    GUIText* GetRowValue(int i) const { return m_Pool.GetRow(i) != nullptr ? m_Pool.GetRow(i)->m_Value : nullptr; }

protected:
    using LoInfoListFrame::LoInfoListFrame;

    // The tab's widgets go (the pool's rows and list among them).
    virtual void ReleaseTab() = 0;

    // The pool refilled for `listed` entries: `fill(first, count)` asks the game for the page
    // and answers how many rows its model holds, of which at most `most` are built, row i by
    // `build(i, position)`.
    template <typename Fill, typename Build>
    void FillPool(int listed, int most, Fill fill, Build build) {
        const InfoRowPage page = m_Pool.BeginFill(listed);
        const int held = fill(page.m_First, page.m_Count);
        const int built = info_clamp_count(held, page.m_Count < most ? page.m_Count : most);
        for (int i = 0; i < built; ++i)
            build(i, page.m_First + i);
        m_Pool.EndFill(built);
    }
    // A row event: a press raises the window; true on the release that chooses the row's item
    // (the pool's selected item).
    bool TakeRowChoice(GUIObject* sender, int eventType) {
        switch (m_Pool.OnRowEvent(m_Pool.RowOf(sender), eventType)) {
        case InfoRowTouch::Pressed: BringToFront(); return false;
        case InfoRowTouch::Released: return true;
        case InfoRowTouch::None: return false;
        }
        return false;
    }

    InfoRowPool<Row, POOL_MAX> m_Pool;
};
