#pragma once
// The recent messages window (layout type 46): a movable information window at the screen's
// centre listing the archived news items, oldest first, one row per item with the buttons of
// its kind (those of a read item disabled), and the park's date. The game's news window
// updates refill it; the list snaps to the newest row when it opens, and after a refill only
// when it showed its end before.

#include "game/core/news_display_types.h"
#include "hud/HudTemplates.h"
#include "hud/screens/common/HudDragWindow.h"
#include "hud/screens/info/MessageCommon.h"

class GUIContentView;
class GUIMultiView;
class GUIObject;
class GUIText;
class GUIView;

class LoMessageRecent : public HudDragWindow {
public:
    static constexpr int MAX_ROWS = NEWS_ARCHIVE_SLOTS;
    static constexpr float WIDTH = 340.0f;
    static constexpr float HEIGHT = 164.0f;
    static constexpr float ROW_HEIGHT = 31.0f;
    static constexpr float ROW_WIDTH = 336.0f;

    LoMessageRecent();
    ~LoMessageRecent() override;

    void ReleaseWidgets() override;
    void OnEvent(GUIObject* sender, int eventType) override;
    bool Update(float dt) override;
    void Refresh() override;
    GUIObject* GetDragView() override;
    bool OwnsWidget(GUIObject* object) override;

    int GetRowCount() const { return m_RowCount; }
    GUIView* GetRow(int index) const { return index >= 0 && index < m_RowCount ? m_Rows[index].m_View : nullptr; }
    GUIMultiView* GetList() const { return m_List; }
    GUIText* GetDate() const { return m_DateText; }

private:
    // What a row button does; the row's index comes with it.
    enum RowAction { ROW_NONE, ROW_SHOW_INFO, ROW_LOCATE };
    struct Row {
        GUIView* m_View = nullptr;
        MessageButtons m_Buttons;
    };

    void Build();
    void FillRows();
    void ReleaseRows();
    void BuildRow(int index);
    void ShowDate();
    // The row whose button the object is, or -1; the action into `action`.
    int RowOfButton(const GUIObject* object, RowAction* action) const;
    int RowOfView(const GUIObject* object) const;
    void RunRowAction(int index, RowAction action);
    GUIContentView* Content() const;

    GUIMultiView* m_List = nullptr;
    GUIView* m_DatePanel = nullptr;
    GUIText* m_DateText = nullptr;
    int m_Layer = -1;
    // The records the rows show, kept whole: a guest picture button draws from its record.
    NewsDisplayRecord m_Records[MAX_ROWS] = {};
    Row m_Rows[MAX_ROWS];
    int m_RowCount = 0;
    int m_LastFillCount = 0;
    bool m_ScrollToNewest = true;
    bool m_WasAtEnd = false;
    bool m_AnimateScroll = true;
};
