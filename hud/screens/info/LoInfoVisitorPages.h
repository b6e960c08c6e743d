#pragma once
// The guest window's pages after the overview (statistics, rides been on, money, thoughts,
// carrying): what a page keeps while it is shown, where its widgets go in the window's table,
// and the steps the window calls for the page shown. A page reads the window's copy of the
// person record and changes nothing in the game.
//
// The window clears the page state, tells the game the page (a refill), then calls the page's
// build; it calls refresh after each refill (window updates), step every frame while it takes
// input, and event for every GUI event the frame did not take. After each call the window
// applies m_Width and m_Height when they differ from its own.

#include <cstdint>

class GUIMultiView;
class GUIObject;
class HudLayout;
struct PersonWindowRecord;

enum VisitorTab : int {
    VISITOR_TAB_OVERVIEW = 0,
    VISITOR_TAB_STATISTICS = 1,
    VISITOR_TAB_RIDES = 2,
    VISITOR_TAB_MONEY = 3,
    VISITOR_TAB_THOUGHTS = 4,
    VISITOR_TAB_CARRYING = 5,
    VISITOR_TAB_COUNT = 6,
};

// The window's widget table: 0 to 9 the frame, 10 to 15 the tab buttons, 18 on the page.
constexpr int VISITOR_WIDGET_SLOTS = 114;
constexpr int VISITOR_TAB_SLOT = 10;
constexpr int VISITOR_FIRST_PAGE_SLOT = 18;
constexpr int VISITOR_PAGE_SLOTS = VISITOR_WIDGET_SLOTS - VISITOR_FIRST_PAGE_SLOT;
// The most ride rows a page keeps (the record's list holds at most this many).
constexpr int VISITOR_RIDE_ROWS_MAX = 256;
constexpr float VISITOR_PAGE_WIDTH = 180.0f;

// Given by the window and kept while the page is shown; cleared (slots and sizes kept) before
// every build.
struct VisitorPage {
    HudLayout* m_Window = nullptr;  // the guest window: raised by a press on a rides row
    // The page's widget slots: m_Slots[k] is the window's slot VISITOR_FIRST_PAGE_SLOT + k.
    // Whatever a page puts here the window destroys with the page.
    GUIObject** m_Slots = nullptr;
    int m_Layer = -1;             // the window's GUI layer
    GUIObject* m_Body = nullptr;  // the body frame view the page hangs from
    float m_Width = VISITOR_PAGE_WIDTH;
    float m_Height = 100.0f;
    float m_StatsTimer = 0.0f;  // seconds since the statistics texts were rebuilt
    // Rides been on.
    GUIMultiView* m_RideList = nullptr;  // its content view is the window's scroll content
    int m_SelectedRideRow = -1;
    int m_RideRowCount = 0;
    uint8_t m_RideRowIndex[VISITOR_RIDE_ROWS_MAX] = {};
    // Thoughts and carrying.
    float m_ThoughtTop = -16.0f;
    float m_RowTop = 12.0f;
    float m_RowStep = 12.0f;

    // Slot k of the page (null outside 0 .. VISITOR_PAGE_SLOTS - 1 or without a table).
    GUIObject* Slot(int k) const {
        return m_Slots != nullptr && k >= 0 && k < VISITOR_PAGE_SLOTS ? m_Slots[k] : nullptr;
    }
    void SetSlot(int k, GUIObject* object) const {
        if (m_Slots != nullptr && k >= 0 && k < VISITOR_PAGE_SLOTS)
            m_Slots[k] = object;
    }
};

// One page's steps; a null step does nothing for that page.
struct VisitorPageSteps {
    void (*m_Build)(VisitorPage& page, const PersonWindowRecord& record);
    void (*m_Refresh)(VisitorPage& page, const PersonWindowRecord& record);
    void (*m_Step)(VisitorPage& page, const PersonWindowRecord& record, float dt);
    // True when the event was the page's.
    bool (*m_Event)(VisitorPage& page, const PersonWindowRecord& record, GUIObject* sender, int eventType);
};

// The steps of tabs 1 to 5; null for the overview (the window's own) and any other tab.
const VisitorPageSteps* visitor_page_steps(int tab);
