/*
 * Drives the ride list model against a small built park and checks which rides it lists, their
 * order, the text of each row and the change flags a window reads. The model and the park are
 * global: a test edits a ride record, tells the model through an update call where one is needed,
 * fills a page of rows and reads them back. Names are cached and values are sorted only at certain
 * moments, so the order of those steps decides what a test sees. The fixture loads a language of
 * short made-up texts, which makes each formatted value easy to recognise, and resets the model's
 * state between tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/list_models.h"
#include "game/core/locator_preview.h"
#include "game/core/text_codes.h"
#include "game/map/research.h"
#include "game/rides/ride_table.h"
#include "tests/support/LanguageFileBuilder.h"
#include "tests/support/RecordingHudTarget.h"
#include "tests/support/TestParkBuilder.h"

// The suite shares its name with the model's record; the namespace keeps them apart.
namespace ride_list_test {

// Counts the class 0 rides. The park also gets RIDES - 1 stalls, so the two classes differ in
// size.
constexpr int RIDES = 5;
constexpr uint16_t NAME_BASE = 3000;  // language texts used as ride names

// Makes a one-character string of a format code, so it can be appended to a text.
std::string code(int c) { return std::string(1, char(c)); }

// Keeps the indices of the rides and stalls it built, because the tests address park records by
// index and compare them with the listed rows.
class RideListModel : public TestParkTest {
protected:
    void SetUp() override {
        TestParkTest::SetUp();
        research_list_set_empty();
        TestParkBuilder builder(m_Resources.Path());
        // The map grows with the number of rides, so that the row of rides set up by ManyRides has
        // room.
        builder.SetMapSize(TEST_PARK_STATION_X + RIDES * TestParkBuilder::RideSpacing() + 8);
        // The steps build on each other and run left to right; the first that fails ends the
        // set-up, and the test body does not run.
        ASSERT_TRUE(builder.Objects() && builder.SetUpObjects() && builder.Land() && builder.ParkEntrance() &&
                    builder.Paths() && builder.Ride() && builder.Open() && builder.ManyRides(RIDES, 50));
        m_Rides.push_back(builder.Park().m_Ride);
        for (uint8_t r : builder.Park().m_MoreRides)
            m_Rides.push_back(r);
        m_Stalls = builder.Park().m_MoreStalls;
        ASSERT_EQ(m_Rides.size(), size_t(RIDES));
        ASSERT_EQ(m_Stalls.size(), size_t(RIDES - 1));

        // Each text is a short tag plus at most one format code, so an expected string shows both
        // which text was picked and which argument went in: 48 in text 1836 gives "pop 48".
        const std::string c16 = code(TEXT_FORMAT_COMMA16);
        const std::string money = code(TEXT_FORMAT_CURRENCY2DP);
        std::map<int, std::string> texts = {
            {1835, "pop?"},
            {1836, "pop " + c16},
            {1837, "sat?"},
            {1838, "sat " + c16},
            {1839, "rel " + c16},
            {1840, "down " + c16},
            {1841, "profit " + money},
            {1842, "fav1 " + c16},
            {1843, "fav " + c16},
            {1851, "cost " + money},
            {1852, "cost?"},
            {1853, "age0"},
            {1854, "age1"},
            {1855, "age " + c16},
            {1201, "q0"},
            {1202, "q1"},
            {1203, "q " + c16},
            {1204, "t1 " + c16},
            {1205, "t " + c16},
        };
        // The position is the offset the tests use: "Renamed" at 7 becomes text 3007. Inserting a
        // name in the middle would shift the offsets passed to Name().
        const char* names[] = {"ride 10", "Ride 2", "apple", "Ride 1", "b", "Zed", "Drinks", "Renamed"};
        for (int i = 0; i < int(std::size(names)); ++i)
            texts[NAME_BASE + i] = names[i];
        game_text_unload_language();
        set_game_language(0);
        const std::string file = make_language_file(texts);
        ASSERT_TRUE(load_language_file_bytes(file.data(), file.size()));
        // Comes after the language is loaded, because the reset empties the name cache and names
        // formatted from earlier texts would otherwise remain.
        list_models_reset_all();
        // The reset keeps the column and the sort key, so both are set back by hand; otherwise one
        // test's choice would carry over into the next.
        ride_list_model()->m_InfoColumn = 0;
        ride_list_model()->m_SortKey = 0;
    }
    void TearDown() override {
        // The list closes while the park and the language it reads from still exist.
        ride_list_close();
        game_text_unload_language();
        TestParkTest::TearDown();
    }

    // Gives the live park record. Writing to it does not tell the model anything.
    static Ride& R(int index) { return g_GameState.m_Park.m_Rides[index]; }
    // Names the class-0 rides (in index order) after the given texts.
    void Name(const std::vector<int>& name_offsets) {
        // Stops at the shorter of the two lists, so rides without an offset keep their name.
        for (size_t i = 0; i < m_Rides.size() && i < name_offsets.size(); ++i) {
            R(m_Rides[i]).m_Name = uint16_t(NAME_BASE + name_offsets[i]);
            // Without this call the model would go on showing the cached name.
            ride_list_update_ride_name(m_Rides[i]);
        }
    }
    // The listed rides in display order, through a full page.
    static std::vector<int> Order() {
        // This refills the model's page, so a test that checks m_RowCount or the row flags after
        // an update must do so before calling Order() or Names().
        ride_list_fill_rows(0, RIDE_LIST_ROWS);
        std::vector<int> out;
        for (int i = 0; i < ride_list_model()->m_RowCount; ++i)
            out.push_back(ride_list_model()->m_Rows[i].m_Ride);
        return out;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (int r : Order())
            out.push_back(ride_list_cached_ride_name(r));
        return out;
    }
    // Searches only the rows filled last and fills none itself; a ride that is not on that page
    // gives null.
    static const RideListRow* RowOf(int ride) {
        for (int i = 0; i < ride_list_model()->m_RowCount; ++i)
            if (ride_list_model()->m_Rows[i].m_Ride == ride)
                return &ride_list_model()->m_Rows[i];
        return nullptr;
    }

    RecordingHudTarget m_Hud;      // money as "$12.34"
    std::vector<uint8_t> m_Rides;  // class 0, ascending indices
    std::vector<uint8_t> m_Stalls;
};

TEST_F(RideListModel, ClassesListTheirRidesWithTheHashAndCloseTo255) {
    ride_list_open();
    const ::RideListModel* m = ride_list_model();
    EXPECT_EQ(m->m_Class, 0);
    EXPECT_EQ(m->m_ListChanged, 1);
    ASSERT_EQ(m->m_Count, RIDES);
    uint32_t hash = 0;
    // The hash depends on the order as well as the members. Listed rides 0, 1, 2 would give 0,
    // then 0 * 33 ^ 1 = 1, then 1 * 33 ^ 2 = 35.
    for (int i = 0; i < RIDES; ++i) {
        EXPECT_EQ(m->m_Listed[i], m_Rides[i]);
        hash = hash * 33 ^ m_Rides[i];
    }
    EXPECT_EQ(m->m_Hash, hash);

    ride_list_select_class(1);
    EXPECT_EQ(m->m_Count, RIDES - 1);
    for (int i = 0; i < RIDES - 1; ++i)
        EXPECT_EQ(m->m_Listed[i], m_Stalls[i]);

    ride_list_select_class(2);  // no facilities built
    EXPECT_EQ(m->m_Count, 0);
    EXPECT_EQ(m->m_Hash, 0u);
    ride_list_fill_rows(0, 32);
    EXPECT_EQ(m->m_RowCount, 0);

    // A class outside the known tabs, above or below, falls back to class 0.
    ride_list_select_class(7);
    EXPECT_EQ(m->m_Class, 0);
    ride_list_select_class(-1);
    EXPECT_EQ(m->m_Class, 0);

    // The flags are cleared first, so that m_ListChanged further down can only have been set by
    // the close.
    ride_list_clear_changes();
    ride_list_close();
    EXPECT_EQ(m->m_Class, RIDE_LIST_CLOSED);
    EXPECT_EQ(m->m_Count, 0);
    EXPECT_EQ(m->m_Hash, 0u);
    EXPECT_EQ(m->m_ListChanged, 1);
    ride_list_on_window_update(0xFFFF);  // a closed list collects nothing
    EXPECT_EQ(m->m_Count, 0);
}

TEST_F(RideListModel, EachInfoColumnFormatsItsTextAndSentinel) {
    const int r = m_Rides[0];
    const uint16_t now = g_GameState.m_Date.m_MonthYear;
    // One change to the ride's record, the column to show and the text expected. Changes stay in
    // the record for the later cases, so a case sets each field its own text depends on.
    struct Case {
        int m_Column;
        std::function<void(Ride&)> m_Set;
        const char* m_Text;
    };
    // Several columns scale the stored value: popularity 12 * 4 = 48, satisfaction 20 * 5 = 100,
    // running cost 10 * 16 = 160 shown as $1.60. Reliability shows its high byte, 0x64 = 100. Age
    // counts years of 8 months, so 24 months back gives 3.
    const Case cases[] = {
        {1, [](Ride& x) { x.m_Popularity = RIDE_POPULARITY_NONE; }, "pop?"},
        {1, [](Ride& x) { x.m_Popularity = 12; }, "pop 48"},
        {2, [](Ride& x) { x.m_Satisfaction = RIDE_SATISFACTION_NONE; }, "sat?"},
        {2, [](Ride& x) { x.m_Satisfaction = 20; }, "sat 100"},
        {3, [](Ride& x) { x.m_ProfitPerHour = RIDE_MONEY_NONE; }, ""},
        {3, [](Ride& x) { x.m_ProfitPerHour = -1234; }, "profit $-12.34"},
        {4, [](Ride& x) { x.m_QueueLengths[0] = 0; }, "q0"},
        {4, [](Ride& x) { x.m_QueueLengths[0] = 1; }, "q1"},
        // A station without an entrance does not count.
        {4,
         [](Ride& x) {
             // The column shows the longest queue among the stations that have an entrance: 7,
             // neither 100 nor the sum 107.
             x.m_QueueLengths[0] = 7;
             x.m_Entrances[3] = RIDE_TILE_NONE;
             x.m_QueueLengths[3] = 100;
         },
         "q 7"},
        {5, [](Ride& x) { x.m_QueueTimes[0] = 1; }, "t1 1"},
        {5,
         [](Ride& x) {
             // Times follow the same rule, so the 200 at station 3 is passed over and 9 is shown.
             x.m_QueueTimes[0] = 9;
             x.m_Entrances[3] = RIDE_TILE_NONE;
             x.m_QueueTimes[3] = 200;
         },
         "t 9"},
        {6, [](Ride& x) { x.m_Reliability = 0x6480; }, "rel 100"},
        {7, [](Ride& x) { x.m_Downtime = 7; }, "down 7"},
        {8, [](Ride& x) { x.m_FavouriteCount = 1; }, "fav1 1"},
        {8, [](Ride& x) { x.m_FavouriteCount = 3; }, "fav 3"},
        {9, [now](Ride& x) { x.m_BuildDate = now; }, "age0"},
        {9, [now](Ride& x) { x.m_BuildDate = uint16_t(now - 8); }, "age1"},
        {9, [now](Ride& x) { x.m_BuildDate = uint16_t(now - 24); }, "age 3"},
        {10, [](Ride& x) { x.m_RunningCost = RIDE_RUNNING_COST_NONE; }, "cost?"},
        {10, [](Ride& x) { x.m_RunningCost = 10; }, "cost $1.60"},
        {11, [](Ride&) {}, ""},
    };
    ride_list_open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Text);
        // The record changes before the page is filled, because the value text is formatted from
        // it at that point.
        c.m_Set(R(r));
        ride_list_set_info_type(c.m_Column);
        EXPECT_EQ(ride_list_model()->m_InfoColumn, c.m_Column);
        ride_list_fill_rows(0, RIDE_LIST_ROWS);
        const RideListRow* row = RowOf(r);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->m_Value, c.m_Text);
        EXPECT_EQ(row->m_Name, ride_list_cached_ride_name(r));
        EXPECT_EQ(row->m_Changed, 1);
        EXPECT_EQ(ride_list_model()->m_RowsChanged, 1);
    }

    // Favourites are for rides only; crashes and breakdowns are flagged on the row.
    R(m_Stalls[0]).m_Lifecycle |= RIDE_LIFECYCLE_CRASHED | RIDE_LIFECYCLE_BROKEN_DOWN;
    ride_list_select_class(1);
    ride_list_set_info_type(0);
    ride_list_fill_rows(0, RIDE_LIST_ROWS);
    const RideListRow* stall = RowOf(m_Stalls[0]);
    ASSERT_NE(stall, nullptr);
    EXPECT_EQ(stall->m_Crashed, 1);
    EXPECT_EQ(stall->m_BrokenDown, 1);
    // The second stall was left alone, which shows that the flags belong to one row and not to the
    // whole page.
    EXPECT_EQ(RowOf(m_Stalls[1])->m_Crashed, 0);
}

TEST_F(RideListModel, ValuesSortDescendingWithTheirSentinels) {
    // m_Set gets the position in m_Rides and picks that ride's value; m_Order lists the same
    // positions as they should appear from the top.
    struct Case {
        int m_Key;
        std::function<void(Ride&, int)> m_Set;
        std::vector<int> m_Order;  // positions in m_Rides
    };
    const Case cases[] = {
        // Not measured yet (255) first.
        {1,
         [](Ride& x, int i) {
             // Downwards this reads 255, 200, 50, 10, 0, which are positions 1, 2, 4, 0, 3. The
             // sentinel needs no special case, as it is the largest value.
             x.m_Popularity = uint8_t(std::vector<int>{10, 255, 200, 0, 50}[i]);
         },
         {1, 2, 4, 0, 3}},
        // No profit (0x80000000) last; signed.
        {3,
         [](Ride& x, int i) {
             // The sentinel is the lowest signed 32-bit number, so it falls below the loss of 5:
             // 100, 5, 0, -5, none. An unsigned comparison would put the negative values first.
             x.m_ProfitPerHour = std::vector<int32_t>{5, RIDE_MONEY_NONE, -5, 100, 0}[i];
         },
         {3, 0, 4, 2, 1}},
        // Not measured yet (0xFFFF x 16) first.
        {10,
         [](Ride& x, int i) {
             // The order is 0xFFFF, 3, 2, 1, 0. The product with 16 must not be cut to 16 bits, or
             // the sentinel would become 0xFFF0.
             x.m_RunningCost = uint16_t(std::vector<int>{1, 2, 0xFFFF, 0, 3}[i]);
         },
         {2, 4, 1, 0, 3}},
    };
    ride_list_open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Key);
        for (int i = 0; i < RIDES; ++i)
            c.m_Set(R(m_Rides[i]), i);
        // All values are in place before the key is set, since a later change of value does not
        // sort the list again.
        ride_list_set_sort(c.m_Key);
        std::vector<int> expected;
        for (int p : c.m_Order)
            expected.push_back(m_Rides[p]);
        EXPECT_EQ(Order(), expected);
    }
}

TEST_F(RideListModel, NamesSortNaturallyIgnoringCase) {
    Name({0, 1, 2, 3, 4});  // "ride 10", "Ride 2", "apple", "Ride 1", "b"
    ride_list_open();
    // Digits compare as numbers, so 2 comes before 10; character by character "ride 10" would
    // precede "Ride 2". With case counted, the capital R would sort before "apple".
    EXPECT_EQ(Names(), (std::vector<std::string>{"apple", "b", "Ride 1", "Ride 2", "ride 10"}));
}

TEST_F(RideListModel, ShopsAndFacilitiesKeepToTheFirstFourColumns) {
    struct Case {
        int m_Column, m_Key, m_Class;
        int m_ColumnAfter, m_KeyAfter;
    };
    // The column decides for both settings. In the third case the key of 1 would be valid by
    // itself, yet it is reset together with column 4.
    const Case cases[] = {
        {6, 6, 1, 0, 0},  // column 6: both reset
        {2, 6, 1, 2, 6},  // column 2: a key of 6 stays
        {4, 1, 2, 0, 0},
        {6, 6, 0, 6, 6},  // rides keep everything
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Column << "/" << c.m_Key << " to class " << c.m_Class);
        // Opening goes back to class 0, where every column is allowed, so the column and key can
        // be set before the class changes.
        ride_list_open();
        ride_list_set_info_type(c.m_Column);
        ride_list_set_sort(c.m_Key);
        ride_list_select_class(c.m_Class);
        EXPECT_EQ(ride_list_model()->m_InfoColumn, c.m_ColumnAfter);
        EXPECT_EQ(ride_list_model()->m_SortKey, c.m_KeyAfter);
    }
    // With a stall class already selected the setters limit the number to 3, unlike the class
    // change above, which resets to 0.
    ride_list_select_class(1);
    ride_list_set_info_type(9);
    ride_list_set_sort(8);
    EXPECT_EQ(ride_list_model()->m_InfoColumn, 3);
    EXPECT_EQ(ride_list_model()->m_SortKey, 3);
}

TEST_F(RideListModel, PagesAreCutToTheList) {
    Name({0, 1, 2, 3, 4});
    ride_list_open();
    // The full order serves as the reference that the partial pages are compared with.
    const std::vector<int> all = Order();
    ASSERT_EQ(all.size(), size_t(RIDES));
    const ::RideListModel* m = ride_list_model();
    struct Case {
        int m_First, m_N, m_Rows;
    };
    // Rows before the list count towards the page: first -2 with 3 rows covers -2, -1 and 0, which
    // leaves one ride. First 3 with 32 rows leaves 5 - 3 = 2, and a first row of 5 is already past
    // the end.
    const Case cases[] = {{1, 2, 2}, {3, 32, 2}, {0, 0, 0}, {0, -4, 0}, {5, 3, 0}, {0, 1000, RIDES}, {-2, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_First << " " << c.m_N);
        ride_list_fill_rows(c.m_First, c.m_N);
        // The requested first row is stored as given, even when it is negative.
        EXPECT_EQ(m->m_FirstRow, c.m_First);
        ASSERT_EQ(m->m_RowCount, c.m_Rows);
        const int start = c.m_First < 0 ? 0 : c.m_First;
        for (int i = 0; i < c.m_Rows; ++i)
            EXPECT_EQ(m->m_Rows[i].m_Ride, all[size_t(start + i)]);
    }
    // The window clears what it has drawn.
    ride_list_fill_rows(0, 2);
    ride_list_clear_changes();
    EXPECT_EQ(m->m_ListChanged, 0);
    EXPECT_EQ(m->m_RowsChanged, 0);
    EXPECT_EQ(m->m_Rows[0].m_Changed, 0);
}

namespace {
// Index of the ride whose status command is refused; -1 matches no ride.
int s_Refused = -1;
std::vector<std::vector<int32_t>> s_Issued;
// Stands in for the normal command issuer. It records each command before deciding, so refused
// ones are in the record too. A refusal returns without executing anything, which leaves the
// ride's status as it was; everything else is passed on unchanged.
int32_t refusing_issuer(int command, int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3,
                        int32_t v4, int32_t* res1, int32_t* res2) {
    s_Issued.push_back({command, x, y, int32_t(flags), v1, v2, v3, v4});
    if (command == GAME_COMMAND_SET_RIDE_STATUS && v1 == s_Refused)
        return GAME_COMMAND_FAILURE;
    return execute_game_command(command, x, y, flags, v1, v2, v3, v4, res1, res2);
}
}  // namespace

TEST_F(RideListModel, OpenAndCloseAllActOnTheListedClassAndIgnoreRefusals) {
    for (uint8_t r : m_Rides)
        ASSERT_EQ(R(r).m_Status, RIDE_STATUS_OPEN);
    ride_list_open();
    ride_list_select_class(1);
    // The argument 0 closes and 1 opens. Only the stalls may change here, as class 1 is the one
    // listed.
    ride_list_open_close_all(0);
    for (uint8_t r : m_Stalls)
        EXPECT_EQ(R(r).m_Status, RIDE_STATUS_CLOSED);
    for (uint8_t r : m_Rides)
        EXPECT_EQ(R(r).m_Status, RIDE_STATUS_OPEN);

    ride_list_select_class(0);
    ride_list_set_sort(1);
    // The commands must follow the displayed order, so it is taken before any of them is issued.
    const std::vector<int> order = Order();
    s_Refused = m_Rides[2];
    s_Issued.clear();
    {
        // The recording issuer is in place only inside this block; the later opening of all rides
        // is neither recorded nor refused.
        GameCommandIssuerGuard guard(refusing_issuer);
        ride_list_open_close_all(0);
    }
    std::vector<std::vector<int32_t>> expected;
    for (int r : order)
        expected.push_back({GAME_COMMAND_SET_RIDE_STATUS, 0, 0, int32_t(GAME_COMMAND_FLAG_APPLY), r, 0, -1, -1});
    // Comparing the whole record shows that the refused ride did not end the loop: each listed
    // ride got exactly one command.
    EXPECT_EQ(s_Issued, expected);
    for (uint8_t r : m_Rides)
        EXPECT_EQ(R(r).m_Status, r == s_Refused ? RIDE_STATUS_OPEN : RIDE_STATUS_CLOSED);

    ride_list_open_close_all(1);
    for (uint8_t r : m_Rides)
        EXPECT_EQ(R(r).m_Status, RIDE_STATUS_OPEN);
}

TEST_F(RideListModel, UpdatesReloadOnlyForAnotherSetAndNeverResortValues) {
    // The values run from 10 to 50, so in descending order the last ride comes first and the first
    // ride last.
    for (int i = 0; i < RIDES; ++i)
        R(m_Rides[i]).m_Popularity = uint8_t(10 * (i + 1));
    ride_list_open();
    ride_list_set_info_type(1);
    ride_list_set_sort(1);
    const std::vector<int> order = Order();
    EXPECT_EQ(order.front(), m_Rides[RIDES - 1]);
    ride_list_clear_changes();
    const ::RideListModel* m = ride_list_model();

    // A value change: the row gets its new text, the order stays.
    const int last = order.back();
    // 200 is now the highest value and would move this ride to the top if the list were sorted
    // again. Its text becomes 200 * 4 = 800.
    R(last).m_Popularity = 200;
    ride_list_on_window_update(uint16_t(last));
    EXPECT_EQ(m->m_ListChanged, 0);
    EXPECT_EQ(m->m_RowsChanged, 1);
    // Read before Order() is called, so the text comes from the row the update refilled, not from
    // a new page.
    EXPECT_STREQ(RowOf(last)->m_Value, "pop 800");
    EXPECT_EQ(Order(), order);

    // A ride gone from the class: a new count and hash, the page emptied.
    ride_list_clear_changes();
    // Copied as a number, because m points at the live model and will show the new hash after the
    // update.
    const uint32_t hash = m->m_Hash;
    R(m_Rides[1]).m_Type = RIDE_TYPE_NONE;
    ride_list_on_window_update(m_Rides[1]);
    EXPECT_EQ(m->m_ListChanged, 1);
    EXPECT_EQ(m->m_RowCount, 0);
    EXPECT_EQ(m->m_Count, RIDES - 1);
    EXPECT_NE(m->m_Hash, hash);
    // The update caches the name again even though the ride has left the list.
    EXPECT_STREQ(ride_list_cached_ride_name(m_Rides[1]), "-blank-");
    EXPECT_EQ(Order().front(), last);  // sorted again with the reload

    // All rides: a reload even with the set unchanged.
    ride_list_clear_changes();
    ride_list_on_window_update(0xFFFF);
    EXPECT_EQ(m->m_ListChanged, 1);
    EXPECT_EQ(m->m_RowCount, 0);
    // Indices outside the table re-cache nothing and refill no row.
    ride_list_clear_changes();
    // RIDE_COUNT is the first index past the table, so this checks the boundary itself.
    ride_list_on_window_update(RIDE_COUNT);
    EXPECT_EQ(m->m_ListChanged, 0);
    EXPECT_EQ(m->m_RowsChanged, 0);
}

TEST_F(RideListModel, ARenameResortsOnlyWhenSortingByName) {
    Name({5, 1, 2, 3, 4});  // "Zed", "Ride 2", "apple", "Ride 1", "b"
    ride_list_open();
    EXPECT_EQ(Names().back(), "Zed");
    R(m_Rides[0]).m_Name = NAME_BASE + 7;  // "Renamed"
    // Setting m_Name alone changes nothing in the list. This call caches the new name and, with
    // the sort key at 0, puts the ride in its new place.
    ride_list_update_ride_name(m_Rides[0]);
    EXPECT_EQ(Names(), (std::vector<std::string>{"apple", "b", "Renamed", "Ride 1", "Ride 2"}));

    for (int i = 0; i < RIDES; ++i)
        R(m_Rides[i]).m_Popularity = uint8_t(i);
    ride_list_set_sort(1);
    const std::vector<int> order = Order();
    // By name this ride would now move to the front beside the other "apple", but its popularity
    // of 0 keeps it last.
    R(m_Rides[0]).m_Name = NAME_BASE + 2;  // "apple"
    ride_list_update_ride_name(m_Rides[0]);
    EXPECT_EQ(Order(), order);
    EXPECT_STREQ(ride_list_cached_ride_name(m_Rides[0]), "apple");
}

TEST_F(RideListModel, TheNameCacheAndTheResets) {
    // An unused slot of the table has a placeholder name, while an index outside the table gives
    // an empty string.
    EXPECT_STREQ(ride_list_cached_ride_name(254), "-blank-");
    EXPECT_STREQ(ride_list_cached_ride_name(-1), "");
    EXPECT_STREQ(ride_list_cached_ride_name(RIDE_COUNT), "");
    ride_list_update_ride_name(RIDE_COUNT);  // nothing to do

    const int r = m_Rides[0];
    R(r).m_Name = NAME_BASE + 6;  // "Drinks"
    // Unlike a plain edit of the record, this drops the cached names, so the new one is seen
    // without a call for the single ride.
    list_models_reset_and_name_rides();
    EXPECT_STREQ(ride_list_cached_ride_name(r), "Drinks");
    R(r).m_Name = NAME_BASE + 5;
    EXPECT_STREQ(ride_list_cached_ride_name(r), "Drinks");  // cached until told

    // Column and key carry over; the list closes.
    ride_list_open();
    ride_list_set_info_type(9);
    ride_list_set_sort(4);
    // Clearing first means the m_ListChanged seen below was set by the reset.
    ride_list_clear_changes();
    list_models_reset_all();
    const ::RideListModel* m = ride_list_model();
    EXPECT_EQ(m->m_Class, RIDE_LIST_CLOSED);
    EXPECT_EQ(m->m_ListChanged, 1);
    EXPECT_EQ(m->m_Count, 0);
    EXPECT_EQ(m->m_RowCount, 0);
    EXPECT_EQ(m->m_InfoColumn, 9);
    EXPECT_EQ(m->m_SortKey, 4);
    EXPECT_STREQ(ride_list_cached_ride_name(r), "Zed");  // emptied, formatted again on use
}

TEST_F(RideListModel, TabImagesAnimateByTab) {
    struct Case {
        int m_Tab, m_Animate;
        uint32_t m_Clock, m_Image;
    };
    // With m_Animate at 0 the clock has no effect on these images: tab 0 gives 5477 even at 40.
    // When animated, tab 2 reaches 5408 at clock 27 and is back at 5402 at 28, where its images
    // start over.
    const Case cases[] = {
        {0, 0, 40, 5477}, {0, 1, 8, 5479},  {0, 1, 64, 5477}, {1, 0, 8, 5390}, {1, 1, 4, 5387},
        {2, 0, 9, 5402},  {2, 1, 27, 5408}, {2, 1, 28, 5402}, {3, 1, 8, 5235},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m_Tab << " " << c.m_Animate << " " << c.m_Clock);
        // The record starts zeroed apart from the tab, so the count and the image checked below
        // come from the call.
        ObjectPreviewRecord record{};
        record.m_Kind = uint8_t(c.m_Tab);
        ride_list_tab_image(&record, c.m_Animate, c.m_Clock);
        EXPECT_EQ(record.m_Group.m_Count, 1);
        EXPECT_EQ(record.m_Group.m_Images[0], c.m_Image);
    }
    // A null record must be tolerated; there is no result to check.
    ride_list_tab_image(nullptr, 1, 0);

    // The records the list sets up reach the icons through the button-image dispatch.
    ride_list_open();
    ObjectPreviewRecord* tabs = ride_list_model()->m_TabImages;
    for (int tab = 0; tab < RIDE_LIST_TABS; ++tab) {
        EXPECT_EQ(tabs[tab].m_Category, OBJECT_PREVIEW_RIDE_TAB);
        EXPECT_EQ(tabs[tab].m_Kind, tab);
    }
    // The dispatch has only the record to go by, so its category must lead to the tab images and
    // its kind to tab 1, whose still image is 5390.
    object_button_image(&tabs[1], 0, 0);
    EXPECT_EQ(tabs[1].m_Group.m_Images[0], 5390u);
}

TEST_F(RideListModel, TheTickAsksForFlaggedRideWindowsOnce) {
    RecordingHudTarget& hud = m_Hud;
    // Clears flags left from building the park, which would add refreshes nobody expects here.
    for (Ride& ride : g_GameState.m_Park.m_Rides)
        ride.m_WindowRefresh = 0;
    R(m_Rides[0]).m_WindowRefresh = RIDE_REFRESH_STATUS;
    R(m_Stalls[1]).m_WindowRefresh = RIDE_REFRESH_PROFIT;
    hud.m_Calls.clear();
    list_models_tick();
    // The window number holds the ride index above the low byte: ride 2 would give 7 + 2 * 256 =
    // 519.
    const std::vector<std::string> expected = {
        "RefreshWindow " + std::to_string(7 + m_Rides[0] * 256) + " 0 0",
        "RefreshWindow " + std::to_string(7 + m_Stalls[1] * 256) + " 0 0",
    };
    std::vector<std::string> refreshes;
    // Searching at position 0 only accepts the word as a prefix. Other calls made by the tick are
    // left out of the comparison.
    for (const std::string& call : hud.m_Calls)
        if (call.rfind("RefreshWindow", 0) == 0)
            refreshes.push_back(call);
    // The tick goes through the rides by index, and the test does not assume whether the ride or
    // the stall has the lower one.
    const std::vector<std::string> in_index_order =
        m_Rides[0] < m_Stalls[1] ? expected : std::vector<std::string>{expected[1], expected[0]};
    EXPECT_EQ(refreshes, in_index_order);
    // The tick clears the flags it has handled, which is why the second tick below makes no calls
    // at all.
    EXPECT_EQ(R(m_Rides[0]).m_WindowRefresh, 0);
    EXPECT_EQ(R(m_Stalls[1]).m_WindowRefresh, 0);
    hud.m_Calls.clear();
    list_models_tick();
    EXPECT_TRUE(hud.m_Calls.empty());
}

}  // namespace ride_list_test
