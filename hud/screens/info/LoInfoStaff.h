#pragma once
// The staff window (layout type 39): a movable information window of one staff member with up
// to three picture tabs: the live view with patrol-area editing, the sack question, pick-up and
// locate; the orders (or an entertainer's costume); the wage, hiring date and work counts.
// Whatever the window shows comes from its world-info record; every change goes through a
// session call. Patrol editing has one owner at a time: a window that starts it says so with
// HUD event 6, and a window that hears another's stops showing it without ending the tool.

#include <cstdint>

#include "game/core/locator_types.h"
#include "hud/HudLayoutManager.h"
#include "hud/screens/info/LoInfoPerson.h"

class GUIObject;

class LoInfoStaff : public LoInfoPerson {
public:
    static constexpr int WIDGET_SLOTS = 67;
    static constexpr int FIRST_PAGE_SLOT = 17;
    static constexpr int TAB_COUNT = 3;
    static constexpr float DEFAULT_WIDTH = 160.0f;
    static constexpr float DEFAULT_HEIGHT = 162.0f;
    static constexpr int ORDER_ROWS = 6;  // four handyman orders, two mechanic orders
    static constexpr int STAT_ROWS = 8;   // wage, employed, six counts

    enum StaffTab : int { TAB_PATROL, TAB_ORDERS, TAB_STATISTICS };
    // The patrol page's widgets in the table.
    enum PatrolSlot : int {
        PATROL_PERSON_VIEW = FIRST_PAGE_SLOT,  // PersonView::SLOT_COUNT slots
        PATROL_BUTTON = PATROL_PERSON_VIEW + PersonView::SLOT_COUNT,
        PATROL_SACK,
        PATROL_STATUS_BAR,
        PATROL_STATUS,
    };
    // The orders page: the costume button, then rows of toggle, picture and label.
    enum OrdersSlot : int {
        ORDERS_COSTUME = FIRST_PAGE_SLOT,
        ORDERS_FIRST_ROW,  // 3 slots a row
    };
    // The statistics page: caption and value per row.
    enum StatsSlot : int {
        STATS_FIRST_PAIR = FIRST_PAGE_SLOT,  // 2 slots a row
    };
    enum StatRow : int {
        STAT_WAGE,
        STAT_EMPLOYED,
        STAT_LAWNS,
        STAT_GARDENS,
        STAT_LITTER,
        STAT_BINS,
        STAT_INSPECTED,
        STAT_FIXED,
    };

    LoInfoStaff(const Locator& locator, bool resumeHold);
    ~LoInfoStaff() override;

    // A picked staff member: the window opens at the pointer, its view centred where it was picked.
    static LoInfoStaff* Create(const Locator& picked);
    // A staff member by reference (its world position from the locator).
    static LoInfoStaff* CreateForObject(const Locator& locator);

    void OnEvent(GUIObject* sender, int eventType) override;
    void OnTouchBegan(int index, const MthVector2& at) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& at) override;
    void OnNotify(int kind, const char* name, const char* text) override;
    bool Update(float dt) override;
    bool MiniViewHitTest(const MthVector2& point) override;
    void OnBroughtToFront() override;
    // Any value: patrol editing starts when the patrol page is shown (the staff list's call).
    void SelectTab(int tab) override;
    void OnClosing() override;
    // While patrol editing taps on the park are the patrol's: the HUD reports itself busy.
    bool IsBusyAlt() override { return m_PatrolEditing; }

    int GetShownTab() const { return m_CurrentTab; }
    bool IsPatrolEditing() const { return m_PatrolEditing; }
    // The slot of an order row's toggle (-1 when the row is not shown): ids 3..8.
    int OrderToggleSlot(int id) const;

private:
    void BuildTab() override;
    void RefreshTab() override;
    void ReleasePage() override;
    void RelayViewPage() override { RelayView(PATROL_STATUS_BAR); }
    void RefreshViewPage() override { RefreshPatrol(); }

    // The patrol page.
    void BuildPatrol();
    void RefreshPatrol();
    bool OnPatrolEvent(GUIObject* sender, int eventType);
    void StartPatrolEditing();
    void StopPatrolEditing();
    void PatrolTap(const MthVector2& at);
    void AskSack();
    void Sack();

    // The orders page.
    void BuildOrders();
    void AddOrderRow(int row, float y, int picture, const char* key, int id);
    void RefreshOrders();
    void FillCostumeRows();
    bool OnOrdersEvent(GUIObject* sender, int eventType);

    // The statistics page.
    void BuildStatistics();
    void RefreshStatistics();

    int m_PressedWidget = -1;
    int m_OrderIds[ORDER_ROWS] = {};
    bool m_PatrolEditing = false;
    bool m_PatrolTapCandidate = false;
    float m_StatsTimer = 0.0f;
    TextSelectorEntryList m_CostumeRows{};
};
