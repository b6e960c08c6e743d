/*
 * Fills a park with guests, then drives the guest list through opening, filtering, grouping,
 * paging, ticking and closing, and checks what each step leaves in the one model that
 * guest_list_model() returns. Tests set guest states and thoughts first, since opening and each
 * filter or grouping call read them at that moment. The model, the guests' flag bits and the tick
 * slots are global state, so the fixture resets them around every test. Change flags stay set
 * until guest_list_clear_changes, which is why tests clear them before checking what a single call
 * reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_tick.h"
#include "game/core/list_models.h"
#include "game/core/list_windows.h"
#include "game/core/window_update.h"
#include "game/map/park_map.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_info.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride_type_tables.h"
#include "tests/support/ParkTestSupport.h"
#include "text_ids.h"

namespace guest_list_test {

constexpr int GUESTS = 100;
// A bit in a sprite's m_Flags, set on listed guests while a filter is active in the list view.
// MARK is a bit in the same field: grouping sets it on the guests it has to place and clears it as
// it reaches them.
constexpr uint16_t HIGHLIGHT = 0x0200;
constexpr uint16_t MARK = 0x0008;
constexpr uint16_t RIDE_NAME = 3000;

// A hundred guests in the park, none with a fresh thought, and texts that name their ids.
struct GuestListModel : ParkTest {
    void SetUp() override {
        ParkTest::SetUp();
        list_models_reset_all();
        guest_list_set_view_mode(0);
        // The \x82 byte stands where an argument's text goes in. A queue filter on a ride named
        // "R" therefore nests three entries: "G:\x82" takes "Q\x82", which takes "R", giving
        // "G:QR".
        const std::string file = make_language_file({
            {TEXT_GUEST_LIST_TITLE_RIDE, "G:\x82"},
            {TEXT_GUEST_LIST_TITLE_THOUGHTS, "Think"},
            {TEXT_PEEP_QUEUING_FOR, "Q\x82"},
            {TEXT_PEEP_ON_RIDE, "On\x82"},
            {TEXT_PEEP_IN_RIDE, "In\x82"},
            {RIDE_NAME, "R"},
            {TEXT_THOUGHT + 10, "T10"},
            {TEXT_THOUGHT + 11, "T11"},
        });
        load_language_file_bytes(file.data(), file.size());
        for (int i = 0; i < GUESTS; ++i)
            m_Guests.push_back(AddGuest());
    }
    // Closing also takes the highlight bits off the guests, so it has to come before the base
    // class tears the park down. The window flags and tick slots are put back because the map test
    // replaces them.
    void TearDown() override {
        guest_list_close();
        guest_list_set_view_mode(0);
        g_ListWindowFlags = 0;
        game_tick_slots_restore();
        ParkTest::TearDown();
    }

    static Peep& P(SpriteRecord* s) { return *peep_of(s); }
    static SpriteRecord* AddGuest() {
        SpriteRecord* g = park_test_add_guest();
        EXPECT_NE(g, nullptr);
        // Blanks every thought slot, so a new guest matches no thought filter and joins no thought
        // group until Think gives it something.
        for (PeepThought& t : P(g).m_Thoughts)
            t = PeepThought{PEEP_THOUGHT_NONE, 255, 0, 0};
        return g;
    }
    // Writes slot 0 only, replacing the earlier thought there. The filters accept a freshness up
    // to 5 and reject 6, so the default of 0 counts as fresh.
    static void Think(SpriteRecord* s, int type, int argument = 255, int freshness = 0) {
        P(s).m_Thoughts[0] = PeepThought{uint8_t(type), uint8_t(argument), uint8_t(freshness), 0};
    }
    // The leading :: is needed because this function hides the type of the same name. All rides
    // share one name text and differ only by number, which is what lets grouping tell them apart.
    static void Ride(int index, uint16_t number) {
        ::Ride& r = park_test_add_ride(index, TestRide{});
        r.m_Name = RIDE_NAME;
        r.m_NameNumber = number;
    }
    // Counts over the peeps themselves rather than over m_Listed, so a highlight left behind on a
    // guest no longer listed is noticed too.
    static int Highlighted() {
        int n = 0;
        peep_for_each([&](SpriteRecord& s) { n += (s.m_Flags & HIGHLIGHT) != 0; });
        return n;
    }
    static const ::GuestListModel& M() { return *guest_list_model(); }
    // Goes through m_GroupOrder because m_Groups stays in discovery order; position 0 is the
    // largest group.
    static const GuestListGroup& Group(int position) { return M().m_Groups[M().m_GroupOrder[position]]; }

    std::vector<SpriteRecord*> m_Guests;
};

TEST_F(GuestListModel, HashIsTimesThirtyThreeXorIdInListOrder) {
    uint32_t hash = 0;
    for (uint16_t id : {3, 7, 11})
        hash = guest_list_hash_step(hash, id);
    EXPECT_EQ(hash, ((3u * 33u ^ 7u) * 33u) ^ 11u);
    // Worked through: 0 * 33 ^ 3 = 3, then 99 ^ 7 = 100, then 3300 ^ 11 = 3311. The order of the
    // ids matters, so the same guests listed differently give another hash.
    EXPECT_EQ(hash, 3311u);

    guest_list_open();
    ASSERT_EQ(M().m_ListedCount, GUESTS);
    uint32_t expected = 0;
    for (int i = 0; i < GUESTS; ++i) {
        EXPECT_EQ(M().m_Listed[i], m_Guests[size_t(i)]->m_Index);
        expected = guest_list_hash_step(expected, M().m_Listed[i]);
    }
    EXPECT_EQ(M().m_ListHash, expected);
    EXPECT_EQ(M().m_ListChanged, 1);
    EXPECT_EQ(Highlighted(), 0);  // no filter: nobody flashes
}

TEST_F(GuestListModel, AGuestLeavingReloadsTheListAndEmptiesThePage) {
    guest_list_open();
    guest_list_fill_rows(0, 32);
    // Opening has already set m_ListChanged, so without this the check below would pass even if
    // the update did nothing.
    guest_list_clear_changes();
    const uint32_t hash = M().m_ListHash;
    P(m_Guests[40]).m_OutsidePark = 1;
    guest_list_on_window_update(m_Guests[40]->m_Index);
    EXPECT_EQ(M().m_ListedCount, GUESTS - 1);
    EXPECT_NE(M().m_ListHash, hash);
    EXPECT_EQ(M().m_ListChanged, 1);
    // A reload drops the page instead of refilling it, so rows must be requested again with
    // guest_list_fill_rows. With no rows left, no row change is reported either.
    EXPECT_EQ(M().m_RowCount, 0);
    EXPECT_EQ(M().m_RowsChanged, 0);
}

TEST_F(GuestListModel, AnUpdateWithTheSetUnchangedRefillsOnlyThatGuestsRows) {
    guest_list_open();
    guest_list_fill_rows(0, 10);
    guest_list_clear_changes();

    guest_list_on_window_update(m_Guests[50]->m_Index);  // off the page
    EXPECT_EQ(M().m_ListChanged, 0);
    EXPECT_EQ(M().m_RowsChanged, 0);
    EXPECT_EQ(M().m_RowCount, 10);

    // The page starts at 0 and the list follows the order in which guests were added, so guest 3
    // is in row 3.
    guest_list_on_window_update(m_Guests[3]->m_Index);
    EXPECT_EQ(M().m_ListChanged, 0);
    EXPECT_EQ(M().m_RowsChanged, 1);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(M().m_Rows[i].m_Changed, i == 3 ? 1 : 0) << i;

    guest_list_on_window_update(0xFFFF);  // everything: a full reload
    // Reported as changed although the same hundred guests are listed: a full reload does not
    // depend on the set being different.
    EXPECT_EQ(M().m_ListChanged, 1);
    EXPECT_EQ(M().m_RowCount, 0);
}

TEST_F(GuestListModel, UpdatesAreIgnoredWhileClosed) {
    P(m_Guests[0]).m_OutsidePark = 1;
    guest_list_on_window_update(0xFFFF);
    // Zero rather than 99: a closed model does not gather guests at all.
    EXPECT_EQ(M().m_ListedCount, 0);
    EXPECT_EQ(M().m_Open, 0);
}

TEST_F(GuestListModel, RideFiltersListRidersQueuersAndThinkers) {
    for (int i = 0; i < 10; ++i)
        P(m_Guests[size_t(i)]).m_State = PEEP_STATE_ON_RIDE;
    for (int i = 10; i < 15; ++i)
        P(m_Guests[size_t(i)]).m_State = PEEP_STATE_ENTERING_RIDE;
    for (int i = 20; i < 30; ++i)
        P(m_Guests[size_t(i)]).m_State = PEEP_STATE_QUEUING;
    for (int i = 30; i < 33; ++i)
        P(m_Guests[size_t(i)]).m_State = PEEP_STATE_QUEUING_FRONT;
    for (int i = 0; i < 33; ++i)
        P(m_Guests[size_t(i)]).m_CurrentRide = 4;
    P(m_Guests[5]).m_CurrentRide = 5;   // on another ride
    P(m_Guests[60]).m_CurrentRide = 4;  // walking: neither
    Think(m_Guests[40], 0, 4, 5);       // a ride thought, still fresh
    Think(m_Guests[41], 0, 4, 6);       // too old
    Think(m_Guests[42], 0, 5, 0);       // about another ride
    Think(m_Guests[43], 10, 4, 0);      // not a ride thought
    P(m_Guests[14]).m_OutsidePark = 1;  // never listed

    guest_list_open();
    struct Case {
        int m_Type;
        int m_Ride;
        int m_Count;
    };
    // Type 3 starts from guests 0 to 14, less guest 5 on another ride and guest 14 outside the
    // park: 13. Type 4 takes both queuing states, 10 + 3 = 13. Type 5 leaves only guest 40. Types
    // 6 and 255 match nobody, while type 0 means no filter and lists all but guest 14.
    const Case cases[] = {{3, 4, 13}, {4, 4, 13}, {5, 4, 1}, {6, 4, 0}, {255, 4, 0}, {0, 0, GUESTS - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Type);
        guest_list_set_ride_filter(c.m_Type, c.m_Ride);
        EXPECT_EQ(M().m_ListedCount, c.m_Count);
        // Without a filter everybody is listed but nobody is highlighted; with one, exactly the
        // listed guests are.
        EXPECT_EQ(Highlighted(), c.m_Type == 0 ? 0 : c.m_Count);
        EXPECT_EQ(M().m_ListChanged, 1);
    }
    guest_list_set_ride_filter(5, 4);
    EXPECT_EQ(M().m_Listed[0], m_Guests[40]->m_Index);

    // The summary view highlights nobody, even with a filter.
    guest_list_set_view_mode(1);
    // Switching to the summary view removes existing highlights at once. Switching back does not
    // restore them, so the filter has to be applied again.
    EXPECT_EQ(Highlighted(), 0);
    guest_list_set_ride_filter(3, 4);
    EXPECT_EQ(M().m_ListedCount, 13);
    EXPECT_EQ(Highlighted(), 0);
    // Back in the list view the next filtering highlights again.
    guest_list_set_view_mode(0);
    EXPECT_EQ(Highlighted(), 0);
    guest_list_set_ride_filter(3, 4);
    EXPECT_EQ(Highlighted(), 13);
}

TEST_F(GuestListModel, RideFilterTitlesNameTheRide) {
    int plain = -1;
    int inside = -1;
    for (int t = 0; t < RIDE_TYPE_COUNT; ++t) {
        // The reference picks which of the two results this type may fill, so one pass finds the
        // first ride type with the flag and the first without it.
        int& found = ride_type_has_flags(t, RIDE_TYPE_FLAG_LONG_RIDE_THOUGHT) ? inside : plain;
        if (found < 0)
            found = t;
    }
    ASSERT_GE(plain, 0);
    ASSERT_GE(inside, 0);
    Ride(4, 1);
    Ride(6, 2);
    g_GameState.m_Park.m_Rides[4].m_Type = uint8_t(plain);
    g_GameState.m_Park.m_Rides[6].m_Type = uint8_t(inside);
    guest_list_open();
    struct Case {
        int m_Type;
        int m_Ride;
        const char* m_Title;
    };
    // The same filter type 3 reads "On" or "In" depending on the ride type's flag. Type 7 is no
    // known filter and gives an empty title. Ride 200 was never added, so its name comes out empty
    // but the text around it stays.
    const Case cases[] = {{5, 4, "Think"}, {4, 4, "G:QR"}, {3, 4, "G:OnR"}, {3, 6, "G:InR"},
                          {0, 0, ""},      {7, 4, ""},     {3, 200, "G:On"}};
    for (const Case& c : cases) {
        guest_list_set_ride_filter(c.m_Type, c.m_Ride);
        EXPECT_STREQ(M().m_FilterTitle, c.m_Title) << c.m_Type << " " << c.m_Ride;
        EXPECT_EQ(M().m_FilterType, c.m_Type);
        EXPECT_EQ(M().m_FilterArgs[0], 0u);
    }
}

TEST_F(GuestListModel, ThoughtFilterListsThoseThinkingItAndShowsThoughts) {
    Think(m_Guests[2], 10);
    Think(m_Guests[9], 10, 255, 5);
    Think(m_Guests[12], 10, 255, 6);  // faded
    Think(m_Guests[20], 11);
    guest_list_open();
    guest_list_set_thought_filter(10);
    // Filtering by thought also switches the summary kind to thoughts, so the rows filled below
    // show thought texts without a separate call.
    EXPECT_EQ(M().m_SummaryKind, 1);
    EXPECT_EQ(M().m_FilterType, 2);
    EXPECT_EQ(M().m_FilterValue, TEXT_THOUGHT + 10);
    EXPECT_STREQ(M().m_FilterTitle, "T10");
    ASSERT_EQ(M().m_ListedCount, 2);
    EXPECT_EQ(M().m_Listed[0], m_Guests[2]->m_Index);
    EXPECT_EQ(M().m_Listed[1], m_Guests[9]->m_Index);
    guest_list_fill_rows(0, 5);
    ASSERT_EQ(M().m_RowCount, 2);
    EXPECT_STREQ(M().m_Rows[0].m_Text, "T10");  // rows follow the thoughts kind

    // A number past the thought types lists nobody and names nothing.
    guest_list_set_thought_filter(PEEP_THOUGHT_TYPE_COUNT + 20);
    EXPECT_EQ(M().m_ListedCount, 0);
    EXPECT_STREQ(M().m_FilterTitle, "");
}

TEST_F(GuestListModel, GroupsComeLargestFirstAndFilterByPosition) {
    // Discovery order: one of T10, one of T11, five of T12.
    Think(m_Guests[1], 10);
    Think(m_Guests[2], 11);
    for (int i = 3; i < 8; ++i)
        Think(m_Guests[size_t(i)], 12);
    guest_list_open();
    guest_list_set_summary_kind(1);
    ASSERT_EQ(M().m_GroupCount, 3);
    EXPECT_EQ(M().m_GroupsChanged, 1);
    // The entries are indices into m_Groups. The five T12 guests were found last, as group 2, and
    // come first. Groups 0 and 1 tie with one guest each, and here the later one goes ahead.
    EXPECT_EQ(M().m_GroupOrder[0], 2);
    EXPECT_EQ(M().m_GroupOrder[1], 1);
    EXPECT_EQ(M().m_GroupOrder[2], 0);
    EXPECT_EQ(Group(0).m_GuestCount, 5);
    EXPECT_EQ(Group(0).m_ThoughtType, 12);
    EXPECT_STREQ(Group(1).m_Name, "T11");
    peep_for_each([](SpriteRecord& s) { EXPECT_EQ(s.m_Flags & MARK, 0); });

    // The argument is a position in m_GroupOrder, not an index into m_Groups. Filtering leaves the
    // groups alone, so position 0 still means T12 afterwards.
    guest_list_filter_by_group(1);
    EXPECT_EQ(M().m_FilterType, 2);
    EXPECT_EQ(M().m_FilterValue, TEXT_THOUGHT + 11);
    EXPECT_STREQ(M().m_FilterTitle, "T11");
    ASSERT_EQ(M().m_ListedCount, 1);
    EXPECT_EQ(M().m_Listed[0], m_Guests[2]->m_Index);
    guest_list_filter_by_group(0);
    EXPECT_EQ(M().m_ListedCount, 5);

    // A position at or past the group count, or before it, clears the filter.
    for (int row : {3, 239, 240, -1}) {
        // Sets a real filter first, so that each bad position is seen to clear something.
        guest_list_filter_by_group(0);
        guest_list_filter_by_group(row);
        EXPECT_EQ(M().m_FilterType, 0) << row;
        EXPECT_EQ(M().m_ListedCount, GUESTS) << row;
        EXPECT_STREQ(M().m_FilterTitle, "");
    }
}

TEST_F(GuestListModel, SameThoughtAboutDifferentRidesMakesTwoGroups) {
    Ride(4, 1);
    Ride(5, 2);
    Think(m_Guests[0], 0, 4);
    Think(m_Guests[1], 0, 5);
    Think(m_Guests[2], 0, 4);
    guest_list_open();
    guest_list_set_summary_kind(1);
    ASSERT_EQ(M().m_GroupCount, 2);
    EXPECT_EQ(Group(0).m_GuestCount, 2);
    EXPECT_EQ(Group(1).m_GuestCount, 1);
    // The two groups share a thought type and differ only in the text arguments, so grouping has
    // to compare both.
    EXPECT_NE(Group(0).m_Args[1], Group(1).m_Args[1]);  // the rides' name numbers

    // Grouping by actions: every guest here walks, one group, no thought type.
    guest_list_set_summary_kind(0);
    ASSERT_EQ(M().m_GroupCount, 1);
    EXPECT_EQ(Group(0).m_GuestCount, GUESTS);
    EXPECT_EQ(Group(0).m_ThoughtType, GUEST_LIST_NO_THOUGHT);
}

TEST_F(GuestListModel, GroupsStopAtTwoHundredFortyAndFacesAtSixtyFour) {
    // Six ride thoughts about each of 41 rides: 246 distinct texts.
    const int ride_thoughts[] = {0, 8, 18, 23, 28, 29};
    for (int r = 0; r < 41; ++r)
        Ride(r, uint16_t(r + 1));
    while (m_Guests.size() < 246)
        m_Guests.push_back(AddGuest());
    for (size_t i = 0; i < 246; ++i)
        Think(m_Guests[i], ride_thoughts[i % 6], int(i / 6));
    guest_list_open();
    guest_list_set_summary_kind(1);
    EXPECT_EQ(M().m_GroupCount, GUEST_LIST_GROUPS);
    int grouped = 0;
    for (int i = 0; i < M().m_GroupCount; ++i)
        grouped += M().m_Groups[i].m_GuestCount;
    // Every group holds one guest, so the sum equals the group limit. Guest 240 had its mark taken
    // off but is counted in no group.
    EXPECT_EQ(grouped, GUEST_LIST_GROUPS);
    // Grouping ended at the guest that would have opened the 241st group: those after it
    // keep their marks until the next grouping.
    EXPECT_EQ(m_Guests[240]->m_Flags & MARK, 0);
    EXPECT_NE(m_Guests[241]->m_Flags & MARK, 0);

    // A group of 70 stores the first 64 faces and counts all 70.
    for (size_t i = 0; i < m_Guests.size(); ++i)
        Think(m_Guests[i], i < 70 ? 10 : PEEP_THOUGHT_NONE);
    guest_list_set_summary_kind(1);
    ASSERT_EQ(M().m_GroupCount, 1);
    EXPECT_EQ(Group(0).m_GuestCount, 70);
    EXPECT_EQ(Group(0).m_FacesStored, GUEST_LIST_GROUP_FACES);
    EXPECT_EQ(Group(0).m_Faces[63], peep_get_face_index(*m_Guests[63]));
    // This mark was left by the grouping that stopped early. Guest 241 has no thought now, so the
    // next grouping must clear old marks even on guests it does not place.
    EXPECT_EQ(m_Guests[241]->m_Flags & MARK, 0);
}

TEST_F(GuestListModel, PageFillsAtMostThirtyTwoRowsInsideTheList) {
    guest_list_open();
    struct Case {
        int m_First;
        int m_Count;
        int m_Rows;
    };
    // The range is cut to the list at both ends: {90, 32} leaves rows 90 to 99, and {-2, 5} covers
    // -2 to 2, of which 0, 1 and 2 remain. Empty or negative counts give no rows.
    const Case cases[] = {{0, 50, 32}, {90, 32, 10}, {99, 1, 1}, {100, 5, 0}, {0, 0, 0}, {5, -3, 0}, {-2, 5, 3}};
    for (const Case& c : cases) {
        guest_list_fill_rows(c.m_First, c.m_Count);
        EXPECT_EQ(M().m_RowCount, c.m_Rows) << c.m_First << " " << c.m_Count;
    }
    guest_list_fill_rows(90, 32);
    EXPECT_EQ(M().m_Rows[0].m_Sprite, m_Guests[90]->m_Index);
    EXPECT_EQ(M().m_Rows[9].m_Sprite, m_Guests[99]->m_Index);
    EXPECT_EQ(M().m_Rows[0].m_Changed, 1);
    EXPECT_EQ(M().m_Rows[0].m_Face, peep_get_face_index(*m_Guests[90]));
    guest_list_clear_changes();
    EXPECT_EQ(M().m_Rows[0].m_Changed, 0);
    EXPECT_EQ(M().m_RowsChanged, 0);

    // Rows follow the summary kind.
    Think(m_Guests[91], 11);
    guest_list_set_summary_kind(1);
    // The page is still the one starting at 90, so guest 91 is row 1. Changing the kind rewrites
    // the texts of the rows already on the page.
    EXPECT_STREQ(M().m_Rows[1].m_Text, "T11");
    EXPECT_STREQ(M().m_Rows[0].m_Text, "");
}

TEST_F(GuestListModel, RegroupsEveryTwoHundredFiftySixTicksWhileOpen) {
    // More than one full period of 256 ticks, so an open list would have regrouped by now.
    for (int i = 0; i < 300; ++i)
        list_models_tick();
    EXPECT_EQ(M().m_GroupsChanged, 0);  // closed: no regrouping

    guest_list_open();
    EXPECT_EQ(M().m_RegroupCountdown, 255);
    for (int round = 0; round < 2; ++round) {
        guest_list_clear_changes();
        // The countdown starts at 255, so 255 ticks pass without regrouping; the next one regroups
        // and starts the countdown again.
        for (int i = 0; i < 255; ++i)
            list_models_tick();
        EXPECT_EQ(M().m_GroupsChanged, 0) << round;
        list_models_tick();
        EXPECT_EQ(M().m_GroupsChanged, 1) << round;
        EXPECT_EQ(M().m_RegroupCountdown, 255);
    }
}

TEST_F(GuestListModel, TabImages) {
    const uint32_t guest = (peep_animation_group(0, 0).m_FirstImage + 1) | 0xA1600000u;
    struct Case {
        int m_Tab;
        int m_Animate;
        uint32_t m_Clock;
        uint32_t m_Image;
    };
    // Unanimated tabs ignore the clock. Tab 0 fits a clock wrapped at 24 and rounded down to a
    // multiple of 4: 23 gives +20, 7 gives +4. Tab 1 fits eight images of four ticks each: 37 / 4
    // = 9, wrapped to 1, gives 5604, and 31 / 4 = 7 gives 5610.
    const Case cases[] = {{0, 0, 23, guest}, {0, 1, 23, guest + 20}, {0, 1, 7, guest + 4}, {1, 0, 37, 5603},
                          {1, 1, 37, 5604},  {1, 1, 31, 5610},       {2, 1, 5, 5235}};
    for (const Case& c : cases) {
        ObjectPreviewRecord record{};
        record.m_Category = OBJECT_PREVIEW_GUEST_TAB;
        record.m_Kind = uint8_t(c.m_Tab);
        guest_list_tab_image(&record, c.m_Animate, c.m_Clock);
        EXPECT_EQ(record.m_Group.m_Count, 1);
        EXPECT_EQ(record.m_Group.m_Images[0], c.m_Image) << c.m_Tab << " " << c.m_Clock;
        if (c.m_Tab == 0) {
            EXPECT_EQ(record.m_Group.m_OffsetX[0], 16);
            EXPECT_EQ(record.m_Group.m_OffsetY[0], 20);
        }
    }
    // Opening sets up both tab records for the button-image dispatch.
    guest_list_open();
    ::GuestListModel& m = *guest_list_model();
    object_button_image(&m.m_TabImages[0], 1, 1);  // clock 32: frame 8
    EXPECT_EQ(m.m_TabImages[0].m_Group.m_Images[0], guest + 8);
    object_button_image(&m.m_TabImages[1], 0, 1);
    EXPECT_EQ(m.m_TabImages[1].m_Group.m_Images[0], 5603u);
}

TEST_F(GuestListModel, CloseClearsTheHighlightsAndTheList) {
    P(m_Guests[0]).m_State = PEEP_STATE_ON_RIDE;
    P(m_Guests[0]).m_CurrentRide = 4;
    guest_list_open();
    guest_list_set_ride_filter(3, 4);
    ASSERT_EQ(Highlighted(), 1);
    guest_list_close();
    EXPECT_EQ(Highlighted(), 0);
    EXPECT_EQ(M().m_Open, 0);
    EXPECT_EQ(M().m_FilterType, 0);
    EXPECT_EQ(M().m_ListedCount, 0);
    EXPECT_EQ(M().m_GroupCount, 0);
    // Closing reports a change as well, so whoever draws the list learns that it is now empty.
    EXPECT_EQ(M().m_ListChanged, 1);
}

// The list in front flashes its own people on the park map: the guest list its guests,
// the staff list its staff.
TEST_F(GuestListModel, MapFlashesThePeopleOfTheListInFront) {
    SpriteRecord* staff = park_test_add_staff(0);
    ASSERT_NE(staff, nullptr);
    SpriteRecord* guest = m_Guests[0];
    sprite_move(guest, 40 * 32 + 16, 40 * 32 + 16, 0);
    sprite_move(staff, 60 * 32 + 16, 40 * 32 + 16, 0);
    P(guest).m_State = PEEP_STATE_ON_RIDE;
    P(guest).m_CurrentRide = 4;
    guest_list_open();
    guest_list_set_ride_filter(3, 4);
    ASSERT_NE(guest->m_Flags & HIGHLIGHT, 0);
    staff->m_Flags |= HIGHLIGHT;  // what the staff list does for its listed staff
    view_set_rotation_cache(0, 0);
    // Only the frame's own bookkeeping: no simulation moves the people between frames.
    game_tick_slots() = GameTickSlots{};
    game_tick_reset();

    // Reused for every draw without clearing. Neither person moves, so each draw writes over the
    // same two dots.
    std::vector<uint8_t> picture(PARK_MAP_SIZE * PARK_MAP_SIZE, 0);
    // Turns a position into its dot on the diagonal map. Shifting by 5 gives the tile, so the
    // guest on tile 40, 40 is at column 40 - 40 + 255 = 255 and row 80, while the staff member is
    // on row 100.
    auto at = [&](const SpriteRecord* s) {
        const int column = (s->m_Y >> 5) - (s->m_X >> 5) + 255;
        const int row = (s->m_Y >> 5) + (s->m_X >> 5);
        return int(picture[size_t(row * PARK_MAP_SIZE + column)]);
    };
    // Two frames with the same list in front: the second shows the blink phase.
    auto frames = [&](int list) {
        g_ListWindowFlags = 0;
        for (int i = 0; i < 2; ++i) {
            list_windows_mark_open(list);
            // One step of 0.025 seconds must run exactly one tick. ASSERT_EQ leaves only this
            // lambda, so a failure skips the drawing but the test goes on.
            ASSERT_EQ(game_frame_tick(0.025f), 1);
        }
        park_map_draw_peeps(picture.data());
    };
    // 2 puts the guest list in front, 1 the staff list and 0 neither. Both people keep their
    // highlight bit throughout, so only the list in front decides whose dot changes.
    frames(2);
    EXPECT_EQ(at(guest), PARK_MAP_DOT_GUEST);
    EXPECT_EQ(at(staff), PARK_MAP_DOT_PERSON);
    frames(1);
    EXPECT_EQ(at(guest), PARK_MAP_DOT_PERSON);
    EXPECT_EQ(at(staff), PARK_MAP_DOT_STAFF);
    frames(0);
    EXPECT_EQ(at(guest), PARK_MAP_DOT_PERSON);
    EXPECT_EQ(at(staff), PARK_MAP_DOT_PERSON);
    // Between blinks the flashed dots show colour 21.
    for (int i = 0; i < 2; ++i) {
        // These are frames seven and eight since game_tick_reset, as each call above ran two. The
        // blink phase depends on that count, so adding or removing frames earlier can change the
        // colour seen here.
        list_windows_mark_open(2);
        ASSERT_EQ(game_frame_tick(0.025f), 1);
    }
    park_map_draw_peeps(picture.data());
    EXPECT_EQ(at(guest), PARK_MAP_DOT_HIGHLIGHT_OFF);
}

}  // namespace guest_list_test
