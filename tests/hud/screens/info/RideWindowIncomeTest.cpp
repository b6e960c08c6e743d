// The ride window's income and customers tabs in the played fixture park: prices set through
// the window reach the ride (and every stall of the same item when it costs the same throughout
// the park); the customers buttons open or re-filter the guest list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/map/plugin.h"
#include "game/map/plugin_types.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_types.h"
#include "gui/GUIButton.h"
#include "hud/HudText.h"
#include "hud/screens/info/LoListGuest.h"
#include "tests/hud/screens/info/RideWindowHarness.h"
#include "tests/support/ParkTestSupport.h"

namespace {

// The park rule that lets rides charge (else a ride's price is fixed).
constexpr uint32_t RIDES_CHARGE = 1u << 13;

// The expected text comes from the game's own formatter, so these tests check which amount a row
// shows and leave the spelling of money to format_money.
std::string money(int64_t value) {
    char shown[64];
    format_money(shown, sizeof shown, value);
    return shown;
}

// Of the rows checked here only the profit per hour is compared in this form. Income, running
// cost, total profit and profit per item go through money(), so the two helpers are not
// interchangeable.
std::string money_whole(int64_t value) {
    char shown[64];
    format_money_whole(shown, sizeof shown, value);
    return shown;
}

}  // namespace

// Shared by the income tests and, through RideWindowCustomers, the customers tests. A test plays
// the park, enters the stall's object if the window is a stall's, opens the window with OpenOn and
// then reads Text(), Shown() and Data(). A test that goes on to a second ride calls CloseWindows
// first, so the slot look-ups refer to one window.
class RideWindowIncome : public RideWindowHarness {
protected:
    using W = ::LoInfoRide;
    // The table's answer is dereferenced unchecked, so the index must belong to a ride in use;
    // ride_get_used gives null for a ride that has been demolished.
    Ride& RideAt(int index) { return *ride_get_used(index); }
    // The window of `ride` on `tab`, opened as a list row opens it.
    W* OpenOn(int ride, int tab) {
        W* window = Open(RideLocator(ride), false);
        EXPECT_NE(window, nullptr);
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed open is
        // recorded as a plain failure and handed back as null. Callers assert on the result before
        // they touch the window.
        if (window == nullptr)
            return nullptr;
        window->ShowTab(tab);
        // Callers read heights and clip bounds as soon as this returns, so the new tab gets a
        // frame and a forced layout refresh first.
        Frames(1);
        Gui()->RefreshAllLayouts(true);
        EXPECT_EQ(window->GetCurrentTab(), tab);
        return window;
    }
    void CloseWindows() {
        // The close is followed by two frames so that the next OpenOn does not start in the middle
        // of it. Window pointers taken before this call must not be used after it.
        Layouts()->CloseLayoutsOfType(LAYOUT_INFO_RIDE);
        Frames(2);
    }
    // The harness answers object look-ups from its own table: the stall's loaded object is
    // entered there (selling a second item unless none), before the window's first fill.
    void UseStallObject(uint8_t second = SHOP_ITEM_NONE) {
        const int slot = Park().m_StallSlot;
        const uint8_t* object = plugin_slot_data(OBJECT_TYPE_RIDE, slot);
        // A failed ASSERT in a void helper leaves only the helper; the test itself carries on with
        // the object table as it was.
        ASSERT_NE(object, nullptr);
        // The copy below takes a fixed number of bytes, so the loaded data must be at least that
        // long.
        ASSERT_GE(plugin_slot_length(OBJECT_TYPE_RIDE, slot), uint32_t(RIDE_OBJECT_RECORD_BYTES));
        TestRideObjects& objects = park_test_ride_objects();
        std::copy(object, object + RIDE_OBJECT_RECORD_BYTES, objects.m_Data[size_t(slot)].begin());
        // Only the harness's copy is changed; the plugin's data keeps its own second item. With
        // the default SHOP_ITEM_NONE the stall sells one thing, whatever the loaded object says.
        objects.m_Data[size_t(slot)][RIDE_OBJECT_SECOND_SHOP_ITEM] = second;
        objects.m_Loaded[size_t(slot)] = true;
        // The look-up now has to answer from the entered record. It also fixes the first item as
        // the drink, so a test that passes SHOP_ITEM_BURGER has two different items.
        ASSERT_EQ(ride_object_shop_item(slot), SHOP_ITEM_DRINK);
    }
    // A slot without a widget counts as switched off, so a test that expects "off" has to make
    // sure separately that the switch is shown. The cast is unchecked: the slot must hold a
    // button.
    bool Toggled(int slot) const {
        auto* button = static_cast<GUIButton*>(Slot(slot));
        return button != nullptr && button->GetToggleState();
    }
};

// ---- Income -----------------------------------------------------------------------------------------------

TEST_F(RideWindowIncome, AShopWithTwoItemsShowsTwoPriceRowsAndTwoSwitchesARideOnePriceRow) {
    PlayPark(true, false);
    UseStallObject(SHOP_ITEM_BURGER);
    W* window = OpenOn(Park().m_Stall, RIDE_TAB_INCOME);
    ASSERT_NE(window, nullptr);
    // A slot number is the first slot of a row plus the offset of a part within it, so one loop
    // body serves both price rows.
    for (int first : {W::IN_PRICE, W::IN_SECOND_PRICE}) {
        EXPECT_TRUE(Shown(first + W::ROW_LABEL)) << first;
        EXPECT_TRUE(Shown(first + W::ROW_VALUE)) << first;
        EXPECT_TRUE(Shown(first + W::ROW_PLUS)) << first;
    }
    EXPECT_EQ(Text(W::IN_PRICE + W::ROW_LABEL), Data().m_PrimaryLabel);
    EXPECT_EQ(Text(W::IN_SECOND_PRICE + W::ROW_LABEL), Data().m_SecondaryLabel);
    // The comparison with Data() would also hold if both sides were empty, hence the separate
    // check that the second item has a label at all.
    EXPECT_NE(Text(W::IN_SECOND_PRICE + W::ROW_LABEL), "");
    for (int first : {W::IN_SAME_PRICE, W::IN_SECOND_SAME_PRICE}) {
        EXPECT_TRUE(Shown(first + W::SWITCH_ROW_SWITCH)) << first;
        // Captions are compared with the string keys themselves, because in these tests a key is
        // shown as its own text.
        EXPECT_EQ(Text(first + W::SWITCH_ROW_LABEL), "HUD_RIDE_SAME_PRICE_THROUGHOUT");
        EXPECT_STREQ(Slot(first + W::SWITCH_ROW_SWITCH)->GetId(), "RideInfoSamePrice");
    }
    for (int first : {W::IN_ITEM_PROFIT, W::IN_SECOND_ITEM_PROFIT}) {
        EXPECT_TRUE(Shown(first + W::LABEL_ROW_VALUE)) << first;
        EXPECT_EQ(Text(first + W::LABEL_ROW_CAPTION), "HUD_RIDE_PROFIT_PER_ITEM_SOLD:");
    }
    EXPECT_EQ(Text(W::IN_ITEM_PROFIT + W::LABEL_ROW_VALUE), money(Data().m_ProfitPerItem[0]));
    // By touch a row is 22 high, for controls a finger hits (18 with the mouse).
    EXPECT_FLOAT_EQ(window->GetWindowHeight(), 6 * 22.0f + 54.0f);

    // The tracked ride sells nothing: its one price row, no switch, no profit per item.
    CloseWindows();
    // The earlier pointer belonged to the window just closed, so it is replaced here and not used
    // again.
    window = OpenOn(Park().m_Ride, RIDE_TAB_INCOME);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Shown(W::IN_PRICE + W::ROW_VALUE));
    // Its price row says what the amount is, as a stall's names its item.
    EXPECT_NE(Text(W::IN_PRICE + W::ROW_LABEL), "");
    EXPECT_EQ(Text(W::IN_PRICE + W::ROW_LABEL), Data().m_PrimaryLabel);
    // Null is expected, not a hidden widget: rows that do not apply to this kind of ride have no
    // widget in their slot. Rows that only lack a value are tested with Shown() instead.
    for (int slot : {W::IN_SECOND_PRICE + W::ROW_VALUE, W::IN_SAME_PRICE + W::SWITCH_ROW_SWITCH,
                     W::IN_SECOND_SAME_PRICE + W::SWITCH_ROW_SWITCH, W::IN_ITEM_PROFIT + W::LABEL_ROW_VALUE})
        EXPECT_EQ(Slot(slot), nullptr) << slot;
    // One counted row against the stall's six: 22 + 54 = 76 here, 6 * 22 + 54 = 186 there. The
    // five absent rows therefore leave no gap in the window.
    EXPECT_FLOAT_EQ(window->GetWindowHeight(), 22.0f + 54.0f);
    EXPECT_EQ(Text(W::IN_INCOME + W::LABEL_ROW_CAPTION), "HUD_RIDE_INCOME:");
    EXPECT_EQ(Text(W::IN_TOTAL_PROFIT + W::LABEL_ROW_CAPTION), "HUD_RIDE_TOTAL_PROFIT:");
}

TEST_F(RideWindowIncome, APriceOfNothingShowsFree) {
    PlayPark(true, false);
    UseStallObject();
    W* window = OpenOn(Park().m_Stall, RIDE_TAB_INCOME);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(W::IN_PRICE + W::ROW_VALUE), money(STALL_PRICE));
    // The price is written to the ride record behind the window's back, so the row can only change
    // through the Refresh that follows.
    RideAt(Park().m_Stall).m_Price = 0;
    window->Refresh();
    EXPECT_EQ(Text(W::IN_PRICE + W::ROW_VALUE), "HUD_FREE");
}

TEST_F(RideWindowIncome, AFixedPriceHasNoPlusOrMinus) {
    PlayPark(true, false);
    // Both states of the rule are set explicitly, so the result does not depend on what the
    // fixture park starts with. Each round opens a new window, which fills itself under the rule
    // just set.
    for (const bool charge : {false, true}) {
        if (charge)
            g_GameState.m_Park.m_Head.m_Flags |= RIDES_CHARGE;
        else
            g_GameState.m_Park.m_Head.m_Flags &= ~RIDES_CHARGE;
        ASSERT_NE(OpenOn(Park().m_Ride, RIDE_TAB_INCOME), nullptr);
        // The price's flag is set when the price is fixed, the reverse of the park rule.
        EXPECT_EQ(Data().m_Price.m_Flag != 0, !charge);
        EXPECT_TRUE(Shown(W::IN_PRICE + W::ROW_VALUE)) << charge;
        EXPECT_EQ(Shown(W::IN_PRICE + W::ROW_MINUS), charge);
        EXPECT_EQ(Shown(W::IN_PRICE + W::ROW_PLUS), charge);
        // A press where the hidden + would be changes nothing.
        const uint16_t price = RideAt(Park().m_Ride).m_Price;
        // The events are handed straight to the window, so it is the window's own handling that
        // has to ignore them. In the second round the same pair raises the price by 1, which shows
        // that the first round's silence is due to the fixed price and not to a press that never
        // arrived.
        Window()->OnEvent(Slot(W::IN_PRICE + W::ROW_PLUS), GUI_EVENT_PRESS);
        Window()->OnEvent(Slot(W::IN_PRICE + W::ROW_PLUS), GUI_EVENT_RELEASE);
        EXPECT_EQ(RideAt(Park().m_Ride).m_Price, charge ? price + 1 : price) << charge;
        CloseWindows();
    }
}

TEST_F(RideWindowIncome, PlusReachesTheStallsPriceAndAHeldPlusRepeats) {
    PlayPark(true, false);
    UseStallObject();
    ASSERT_NE(OpenOn(Park().m_Stall, RIDE_TAB_INCOME), nullptr);
    Press(W::IN_PRICE + W::ROW_PLUS, 1);
    EXPECT_EQ(RideAt(Park().m_Stall).m_Price, STALL_PRICE + 1);
    EXPECT_EQ(Text(W::IN_PRICE + W::ROW_VALUE), money(STALL_PRICE + 1));
    // One step up and two down: STALL_PRICE + 1, then STALL_PRICE, then STALL_PRICE - 1. A press
    // held for one frame is exactly one step.
    Press(W::IN_PRICE + W::ROW_MINUS, 1);
    Press(W::IN_PRICE + W::ROW_MINUS, 1);
    EXPECT_EQ(RideAt(Park().m_Stall).m_Price, STALL_PRICE - 1);

    // Held for a second of 1/64 s frames: a step after half a second, then every tenth.
    const int before = RideAt(Park().m_Stall).m_Price;
    // 64 frames of 1/64 s make one second. Half of it passes before the repeat starts, and the
    // other half holds about five steps of a tenth. The bounds 4 and 6 leave room for where the
    // frame boundaries fall; a button that did not repeat would add 1 and fail.
    Press(W::IN_PRICE + W::ROW_PLUS, 64);
    const int steps = RideAt(Park().m_Stall).m_Price - before;
    EXPECT_GE(steps, 4);
    EXPECT_LE(steps, 6);
}

TEST_F(RideWindowIncome, SamePriceOnGivesTheOtherStallOfThatItemThePrice) {
    PlayParkWithSecondStall();
    UseStallObject();
    // Checked before the number is used, since RideAt dereferences whatever the table returns for
    // it.
    ASSERT_NE(SecondStall(), 255);
    // The other stall gets a price of its own, so the checks below can tell a stall left alone
    // from one that was given this stall's price.
    RideAt(SecondStall()).m_Price = 20;
    ASSERT_NE(OpenOn(Park().m_Stall, RIDE_TAB_INCOME), nullptr);
    const int toggle = W::IN_SAME_PRICE + W::SWITCH_ROW_SWITCH;
    ASSERT_TRUE(Shown(toggle));
    EXPECT_FALSE(Toggled(toggle));

    // A price change alone stays with this stall.
    Press(W::IN_PRICE + W::ROW_PLUS, 1);
    EXPECT_EQ(RideAt(Park().m_Stall).m_Price, STALL_PRICE + 1);
    EXPECT_EQ(RideAt(SecondStall()).m_Price, 20);

    // Turning the switch on passes on the current price at once, without waiting for the next
    // change: the other stall goes from 20 to STALL_PRICE + 1 on this press alone.
    Press(toggle, 1);
    EXPECT_TRUE(Toggled(toggle));
    EXPECT_NE(Data().m_SamePrice[0], 0);
    EXPECT_EQ(RideAt(SecondStall()).m_Price, STALL_PRICE + 1);

    // From now on every change reaches both.
    Press(W::IN_PRICE + W::ROW_PLUS, 1);
    EXPECT_EQ(RideAt(Park().m_Stall).m_Price, STALL_PRICE + 2);
    EXPECT_EQ(RideAt(SecondStall()).m_Price, STALL_PRICE + 2);

    // Off again: the stalls part.
    Press(toggle, 1);
    EXPECT_FALSE(Toggled(toggle));
    Press(W::IN_PRICE + W::ROW_MINUS, 1);
    EXPECT_EQ(RideAt(Park().m_Stall).m_Price, STALL_PRICE + 1);
    EXPECT_EQ(RideAt(SecondStall()).m_Price, STALL_PRICE + 2);
}

TEST_F(RideWindowIncome, NoIncomeHidesItsRowsAndTheRunningCostIsUnknown) {
    PlayPark(true, false);
    W* window = OpenOn(Park().m_Ride, RIDE_TAB_INCOME);
    ASSERT_NE(window, nullptr);
    Ride& ride = RideAt(Park().m_Ride);
    // The running cost has a "none" value of its own, separate from the one for the other amounts,
    // and is treated differently: its row stays and says that the cost is unknown, while the other
    // three disappear.
    ride.m_IncomePerHour = RIDE_MONEY_NONE;
    ride.m_ProfitPerHour = RIDE_MONEY_NONE;
    ride.m_RunningCost = RIDE_RUNNING_COST_NONE;
    ride.m_TotalProfit = RIDE_MONEY_NONE;
    window->Refresh();
    for (int first : {W::IN_INCOME, W::IN_PROFIT, W::IN_TOTAL_PROFIT}) {
        EXPECT_FALSE(Shown(first + W::LABEL_ROW_CAPTION)) << first;
        EXPECT_FALSE(Shown(first + W::LABEL_ROW_VALUE)) << first;
    }
    EXPECT_TRUE(Shown(W::IN_RUNNING_COST + W::LABEL_ROW_VALUE));
    EXPECT_EQ(Text(W::IN_RUNNING_COST + W::LABEL_ROW_VALUE), "HUD_RIDE_UNKNOWN");

    // Measured: every row, per hour where it is a rate.
    ride.m_IncomePerHour = 1230;
    ride.m_RunningCost = 5;
    ride.m_ProfitPerHour = 1150;
    ride.m_TotalProfit = -40;
    window->Refresh();
    for (int first : {W::IN_INCOME, W::IN_RUNNING_COST, W::IN_PROFIT, W::IN_TOTAL_PROFIT})
        EXPECT_TRUE(Shown(first + W::LABEL_ROW_VALUE)) << first;
    EXPECT_EQ(Text(W::IN_INCOME + W::LABEL_ROW_VALUE), money(1230) + " HUD_RIDE_PER_HOUR");
    EXPECT_EQ(Text(W::IN_RUNNING_COST + W::LABEL_ROW_VALUE), money(5 * 16) + " HUD_RIDE_PER_HOUR");
    EXPECT_EQ(Text(W::IN_PROFIT + W::LABEL_ROW_VALUE), money_whole(1150) + " HUD_RIDE_PER_HOUR");
    EXPECT_EQ(Text(W::IN_TOTAL_PROFIT + W::LABEL_ROW_VALUE), money(-40));
}

// ---- Customers --------------------------------------------------------------------------------------------

class RideWindowCustomers : public RideWindowIncome {
protected:
    ::LoListGuest* GuestList() const { return static_cast<::LoListGuest*>(FindLayout(LAYOUT_LIST_GUEST)); }
    // The button's press and release as the window gets them.
    void PressButton(int slot) {
        // Handing the events to the window skips the pointer, so this works even when another
        // window lies over the button. The frame afterwards lets the result of the release settle
        // before the caller looks.
        GUIObject* button = Slot(slot);
        ASSERT_NE(button, nullptr) << slot;
        Window()->OnEvent(button, GUI_EVENT_PRESS);
        Window()->OnEvent(button, GUI_EVENT_RELEASE);
        Frames(1);
    }
};

TEST_F(RideWindowCustomers, AShopShowsNoQueueOrFavouriteRowsAndOneButton) {
    PlayPark(true, false);
    UseStallObject(SHOP_ITEM_BURGER);
    W* window = OpenOn(Park().m_Stall, RIDE_TAB_CUSTOMERS);
    ASSERT_NE(window, nullptr);
    // A stall has no queue, no favourite count and nobody riding, so these slots hold no widget at
    // all.
    for (int slot : {W::CU_QUEUE_TIME + W::LABEL_ROW_CAPTION, W::CU_FAVOURITE + W::LABEL_ROW_CAPTION, W::CU_GUESTS_ON,
                     W::CU_GUESTS_QUEUE})
        EXPECT_EQ(Slot(slot), nullptr) << slot;
    ASSERT_NE(Slot(W::CU_GUESTS_THOUGHTS), nullptr);
    EXPECT_STREQ(Slot(W::CU_GUESTS_THOUGHTS)->GetId(), "RideInfoGuestsThoughts");
    // A row per item sold.
    for (int i = 0; i < 2; ++i) {
        // The rows for sold items follow one another, LABEL_ROW_SLOTS apart, so item 1 starts one
        // whole row after item 0. Both counts are "0" because nothing has been sold yet.
        const int first = W::CU_ITEMS_SOLD + i * W::LABEL_ROW_SLOTS;
        EXPECT_EQ(Text(first + W::LABEL_ROW_CAPTION), std::string(Data().m_ItemTexts[i]) + " HUD_RIDE_SOLD:");
        EXPECT_EQ(Text(first + W::LABEL_ROW_VALUE), "0");
    }
    EXPECT_EQ(Text(W::CU_BUILT + W::LABEL_ROW_CAPTION), "HUD_RIDE_BUILT:");

    // The ride: queue and favourite rows, three buttons, nothing sold.
    CloseWindows();
    ASSERT_NE(OpenOn(Park().m_Ride, RIDE_TAB_CUSTOMERS), nullptr);
    EXPECT_EQ(Text(W::CU_QUEUE_TIME + W::LABEL_ROW_CAPTION), "HUD_RIDE_QUEUE_TIME:");
    EXPECT_EQ(Text(W::CU_FAVOURITE + W::LABEL_ROW_CAPTION), "HUD_RIDE_FAVORITE_RIDE_OF:");
    EXPECT_STREQ(Slot(W::CU_GUESTS_ON)->GetId(), "RideInfoGuestsOn");
    EXPECT_STREQ(Slot(W::CU_GUESTS_QUEUE)->GetId(), "RideInfoGuestsQueue");
    EXPECT_EQ(Slot(W::CU_ITEMS_SOLD + W::LABEL_ROW_CAPTION), nullptr);
}

TEST_F(RideWindowCustomers, RowValues) {
    PlayPark(true, false);
    W* window = OpenOn(Park().m_Ride, RIDE_TAB_CUSTOMERS);
    ASSERT_NE(window, nullptr);
    Ride& ride = RideAt(Park().m_Ride);
    struct Case {
        // The first five fields are written into the ride; the last five are the texts its rows
        // must then show.
        int m_Age;  // years
        uint8_t m_Popularity;
        uint8_t m_QueueTime;
        uint32_t m_Total;
        uint16_t m_Favourite;
        const char* m_Built;
        const char* m_PopularityShown;
        const char* m_QueueShown;
        const char* m_TotalShown;
        const char* m_FavouriteShown;
    };
    // The cases sit on the edges of the formatting. A stored popularity of 20 shows as 80%, four
    // times the value, and a real 0 shows as 0% where RIDE_POPULARITY_NONE is unknown. A queue
    // time of 0 reads as none, and 1 takes the singular for minutes and for guests. Thousands are
    // grouped from 1,234 upwards, while 999 stays plain.
    const Case cases[] = {
        {0, RIDE_POPULARITY_NONE, 0, 0, 0, "HUD_RIDE_THIS_YEAR", "HUD_RIDE_UNKNOWN", "HUD_NONE", "0",
         "0 HUD_GUEST_GUESTS"},
        {1, 20, 5, 1234567, 1234, "HUD_RIDE_LAST_YEAR", "80%", "5 HUD_MINUTES", "1,234,567", "1,234 HUD_GUEST_GUESTS"},
        {2, 0, 1, 999, 1, "2 HUD_RIDE_YEARS_AGO", "0%", "1 HUD_MINUTE", "999", "1 HUD_GUEST_GUEST"},
    };
    // The queue time belongs to a station, so it is written to the first one that has an entrance.
    // The assertion after the loop keeps an index past the last station from reaching
    // m_QueueTimes.
    int station = 0;
    while (station < RIDE_STATION_COUNT && ride.m_Entrances[station] == RIDE_TILE_NONE)
        ++station;
    ASSERT_LT(station, RIDE_STATION_COUNT);
    for (const Case& c : cases) {
        // The date counts months, eight to a park year, so an age of 2 goes back 16 months. Whole
        // years keep the month the same, and only the year differs.
        ride.m_BuildDate = uint16_t(g_GameState.m_Date.m_MonthYear - c.m_Age * 8);
        ride.m_Popularity = c.m_Popularity;
        ride.m_QueueTimes[station] = c.m_QueueTime;
        ride.m_TotalCustomers = c.m_Total;
        ride.m_FavouriteCount = c.m_Favourite;
        window->Refresh();
        EXPECT_EQ(Text(W::CU_BUILT + W::LABEL_ROW_VALUE), c.m_Built) << c.m_Age;
        EXPECT_EQ(Text(W::CU_POPULARITY + W::LABEL_ROW_VALUE), c.m_PopularityShown) << c.m_Age;
        EXPECT_EQ(Text(W::CU_QUEUE_TIME + W::LABEL_ROW_VALUE), c.m_QueueShown) << c.m_Age;
        EXPECT_EQ(Text(W::CU_TOTAL_CUSTOMERS + W::LABEL_ROW_VALUE), c.m_TotalShown) << c.m_Age;
        EXPECT_EQ(Text(W::CU_FAVOURITE + W::LABEL_ROW_VALUE), c.m_FavouriteShown) << c.m_Age;
    }
    // None of the cases sets this rate, so it is compared with what the window's data holds.
    EXPECT_EQ(Text(W::CU_CUSTOMERS + W::LABEL_ROW_VALUE),
              std::to_string(Data().m_CustomersPerHour) + " HUD_RIDE_PER_HOUR");
}

TEST_F(RideWindowCustomers, GuestsOnOpensTheListOfRidersAndASecondPressRefiltersAndHighlightsIt) {
    PlayPark(true, false);
    ASSERT_NE(OpenOn(Park().m_Ride, RIDE_TAB_CUSTOMERS), nullptr);
    Press(W::CU_GUESTS_ON, 1);
    Frames(1);
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_LIST_GUEST), 1);
    ::LoListGuest* list = GuestList();
    ASSERT_NE(list->Model(), nullptr);
    EXPECT_EQ(list->Model()->m_FilterType, GUEST_FILTER_ON_RIDE);
    EXPECT_EQ(list->Model()->m_FilterValue, Park().m_Ride);

    // The list shown unfiltered, and the ride window raised over it as a tap on it raises it;
    // the list, opened over the window, covers its buttons, so the presses go to the window.
    list->SelectTab(GUEST_FILTER_NONE);
    Window()->BringToFront();
    // The list has to be behind at this point, or finding it in front afterwards would prove
    // nothing.
    ASSERT_FALSE(list->IsFrontmost());
    PressButton(W::CU_GUESTS_QUEUE);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_LIST_GUEST), 1);
    // The same object is still there: the open list was filtered anew, not closed and replaced by
    // another.
    EXPECT_EQ(GuestList(), list);
    EXPECT_EQ(list->Model()->m_FilterType, GUEST_FILTER_QUEUING);
    EXPECT_EQ(list->Model()->m_FilterValue, Park().m_Ride);
    EXPECT_TRUE(list->IsFrontmost());
    EXPECT_FALSE(Window()->IsFrontmost());

    // The list is now in front of the ride window, and PressButton reaches the button regardless.
    PressButton(W::CU_GUESTS_THOUGHTS);
    EXPECT_EQ(list->Model()->m_FilterType, GUEST_FILTER_THINKING_OF_RIDE);
    EXPECT_EQ(list->GetCurrentTab(), ::LoListGuest::TAB_LIST);
}

TEST_F(RideWindowCustomers, WithSevenWindowsHeldOpenTheListDoesNotOpen) {
    PlayPark(true, false);
    ASSERT_NE(OpenOn(Park().m_Ride, RIDE_TAB_CUSTOMERS), nullptr);
    StubLayoutShape pinned;
    pinned.m_Window = true;
    pinned.m_HoldOnBack = true;
    Stub(LAYOUT_INFO_BANNER, pinned);
    // The loop starts at 1 because the ride window already takes one of the places.
    for (int i = 1; i < HudLayoutManager::MAX_INFO_WINDOWS; ++i)
        ASSERT_NE(Layouts()->OpenLayout(LAYOUT_INFO_BANNER, false), nullptr);
    ASSERT_EQ(CountLayoutsOfCategory(HUD_CATEGORY_INFO), HudLayoutManager::MAX_INFO_WINDOWS);
    // Raised as a tap on it raises it: the bottom window is one that holds itself open.
    Window()->BringToFront();
    PressButton(W::CU_GUESTS_ON);
    // The limit refuses the new list and closes nothing for it: the ride window and the
    // MAX_INFO_WINDOWS - 1 pinned ones are all still there.
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_LIST_GUEST), 0);
    EXPECT_NE(Window(), nullptr);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_INFO_BANNER), HudLayoutManager::MAX_INFO_WINDOWS - 1);
}

// The guest buttons keep to the frame as the main tab's side buttons do: the same gap to the
// body's right edge, in the pointer and touch forms and at small and large screens.
TEST_F(RideWindowCustomers, TheGuestButtonsSitInsideTheFrameWithTheMainTabsMargin) {
    PlayPark(true, false);
    struct Box {
        float m_X0, m_Y0, m_X1, m_Y1;
    };
    // Bounds are given as corners, with X1 the right edge and Y1 the bottom one. GetClipBounds
    // returns its result through the two pointers.
    auto box_of = [](GUIObject* widget) {
        MthVector2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
        widget->GetClipBounds(&min, &max);
        return Box{min.x, min.y, max.x, max.y};
    };
    const struct {
        int m_Width, m_Height;
        bool m_Pointer;
    } screens[] = {{800, 600, true}, {1024, 768, false}, {1920, 1080, true}, {1080, 1350, false}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.m_Width) + " x " + std::to_string(screen.m_Height) +
                     (screen.m_Pointer ? " pointer" : " touch"));
        // Input form and screen size are set before the window opens, so it is laid out for them
        // from the start.
        PointerMode(screen.m_Pointer);
        ResizeScreen(screen.m_Width, screen.m_Height);
        W* window = OpenOn(Park().m_Ride, 0);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(Slot(W::MAIN_STATE), nullptr);
        // The margin is measured on the main tab and not written down as a number, so the
        // customers tab is held to whatever that tab does at this size. The lower bound of 3 rules
        // out a main-tab button that itself touches the frame.
        const float margin = box_of(window->GetBody()).m_X1 - box_of(Slot(W::MAIN_STATE)).m_X1;
        EXPECT_GE(margin, 3.0f);
        for (int ride : {int(Park().m_Ride), int(Park().m_Stall)}) {
            SCOPED_TRACE(ride == Park().m_Stall ? "stall" : "ride");
            CloseWindows();
            window = OpenOn(ride, RIDE_TAB_CUSTOMERS);
            ASSERT_NE(window, nullptr);
            const Box body = box_of(window->GetBody());
            for (int slot : {W::CU_GUESTS_THOUGHTS, W::CU_GUESTS_ON, W::CU_GUESTS_QUEUE}) {
                // A stall has only the thoughts button; asserting on the other two slots would
                // fail on null.
                if (ride == Park().m_Stall && slot != W::CU_GUESTS_THOUGHTS)
                    continue;
                ASSERT_NE(Slot(slot), nullptr) << slot;
                const Box button = box_of(Slot(slot));
                // Sideways the gap must equal the main tab's to within half a unit, so the buttons
                // line up when tabs are switched. Upwards and downwards it only has to be at least
                // as large.
                EXPECT_NEAR(body.m_X1 - button.m_X1, margin, 0.5f) << Slot(slot)->GetId();
                EXPECT_GE(button.m_Y0, body.m_Y0 + margin) << Slot(slot)->GetId();
                EXPECT_LE(button.m_Y1, body.m_Y1 - margin) << Slot(slot)->GetId();
            }
        }
        // The last window goes before the next round changes the input form and the screen size.
        CloseWindows();
    }
}
