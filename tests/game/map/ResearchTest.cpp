/*
 * Checks how rides and scenery groups are researched: the ordered invention list, the staged
 * progress through it, its funding, the act of inventing, and the scenario editor's operations on
 * the list. The list runs from invented items to DIV, then items still to research to EOR, then
 * pairs of items that may trade places, and ends at EOL. Tests load objects into slots, write a
 * list with SetList, call the research functions and compare Items() and the park's state
 * afterwards. All of them work on the one global game state, so a test that loops over cases sets
 * the fields a case depends on again. Where chance is involved, the generator's two state words
 * are set first so that the outcome can be predicted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "game/core/date.h"
#include "game/core/game_random.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/news.h"
#include "game/map/scenery_group.h"
#include "game/map/scenery_lists.h"
#include "game/rides/ride_type_tables.h"
#include "tests/game/map/ResearchTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ParkTestSupport.h"
#include "text_ids.h"

namespace {

using ResearchList = ResearchObjects;
using ResearchUpdate = ResearchObjects;
using Invention = ResearchObjects;
using ResearchEditor = ResearchObjects;

// One research step: the scenario tick counter at a multiple of 32.
void step() {
    // The multiple must be exact: an update at ticks 1 to 31 adds no progress, so with another
    // value here steps_to_leave would run into its cap.
    g_GameState.m_Park.m_ScenarioTicks = 32 * 7;
    research_update();
}

// Steps until the stage differs from `stage`; the number of steps (capped).
int steps_to_leave(uint8_t stage) {
    int n = 0;
    // The cap ends the loop when the stage cannot change, for instance without funding. The caller
    // then gets 100000, which no exact step count matches, so the test fails instead of hanging.
    while (g_GameState.m_Park.m_Research.m_Stage == stage && n < 100000) {
        step();
        ++n;
    }
    return n;
}

// The first 16-bit argument of the shared text arguments. After an invention it holds the text id
// of the announced name, which tells whether the ride type's or the object's name was picked.
uint16_t common_arg() { return read_le16(g_CommonFormatArgs.m_Bytes); }

}  // namespace

// ---- The list ------------------------------------------------------------------------------

TEST_F(ResearchList, InsertionsGoBeforeTheirMarkerAndSkipItemsAlreadyListed) {
    // Invented items go in front of DIV and items to research in front of EOR, so each insertion
    // lands at the end of its own part.
    SetList({{DIV, 0}, {5, 6}, {EOR, 0}, {EOL, 0}});
    const InventionList before = g_GameState.m_Park.m_Inventions;
    // An invented copy of an item still to research, with or without an editor mark.
    EXPECT_TRUE(research_insert_invented(5, 6));
    // An item already listed still reports success; only the unchanged bytes of the whole list
    // show that nothing was inserted or moved.
    EXPECT_TRUE(research_insert_uninvented(5 | RESEARCH_ITEM_USED_BY_RIDE, 6));
    EXPECT_EQ(std::memcmp(&before, &g_GameState.m_Park.m_Inventions, sizeof(before)), 0);

    // The category travels with the entry: the 2 given here is read back from index 0, where the
    // item lands because nothing stood before DIV.
    EXPECT_TRUE(research_insert_invented(research_ride_item(3, 1), 2));
    EXPECT_TRUE(research_insert_uninvented(7, 6));
    EXPECT_EQ(Items(), (std::vector<int32_t>{int32_t(research_ride_item(3, 1)), DIV, 5, 7, EOR, EOL}));
    EXPECT_EQ(research_list_category(0), 2);
}

// The ride items are all different, with types 0 to 3 and slots 0 to 127 as i runs to 496. The
// small number 3 names a scenery group, so it is not among them and the refusal can only come from
// the lack of room.
TEST_F(ResearchList, AFullListRefusesAnInsertion) {
    LogCapture log;
    // 497 items and the three markers fill the 500 entries.
    for (int i = 0; i < 497; ++i)
        research_list_set(i, int32_t(research_ride_item(i / 128, i % 128)), 0);
    research_list_set(497, DIV, 0);
    research_list_set(498, EOR, 0);
    research_list_set(499, EOL, 0);
    EXPECT_FALSE(research_insert_uninvented(3, 6));
    EXPECT_TRUE(log.Contains("the invention list is full"));
    // EOR still at 498 shows that the refused insertion shifted no entry before giving up.
    EXPECT_EQ(research_list_find_marker(EOR), 498);

    // With one entry to spare it fits.
    research_list_set(496, DIV, 0);
    // The markers move one entry down and overwrite item 496. The insertion then takes EOR's index
    // 497 and pushes EOR to 498 and EOL to 499, the last entry.
    research_list_set(497, EOR, 0);
    research_list_set(498, EOL, 0);
    EXPECT_TRUE(research_insert_uninvented(3, 6));
    EXPECT_EQ(research_list_item(497), 3);
    EXPECT_EQ(research_list_item(499), EOL);
}

// After EOR the entries count in twos: (2, 3), (4, 5), (6, 7), (8, 9). Removing 7 takes out its
// own entry and ends the list at (6, 7), so the pair (8, 9) behind it goes too although it does
// not name 7.
TEST_F(ResearchList, RemovingAnItemCutsTheListAtTheFirstPairNamingIt) {
    SetList(
        {{DIV, 0}, {1, 6}, {7, 6}, {EOR, 0}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 6}, {9, 6}, {EOL, 0}});
    // The second item of the third pair: the first two pairs are left.
    research_remove_item(7);
    EXPECT_EQ(Items(), (std::vector<int32_t>{DIV, 1, EOR, 2, 3, 4, 5, EOL}));
    // An item named by no pair leaves the pairs alone.
    research_remove_item(1);
    EXPECT_EQ(Items(), (std::vector<int32_t>{DIV, EOR, 2, 3, 4, 5, EOL}));
}

// The ride object in slot 0 has two types listed, one on each side of DIV, and unloading it must
// take both. Item 0 is the scenery group in group slot 0; it shares only the slot number with the
// ride and stays until the group itself is unloaded.
TEST_F(ResearchList, AnUnloadedObjectTakesItsItemsAlong) {
    const std::vector<ObjectHeader> h =
        Load({research_test_ride("RIDEA", {4, 9, 255}), research_test_group("GROUPA", {})});
    SetList({{int32_t(research_ride_item(4, 0)), 1},
             {DIV, 0},
             {0, 6},
             {int32_t(research_ride_item(9, 0)), 1},
             {EOR, 0},
             {EOL, 0}});
    ASSERT_EQ(plugin_unload(h[0]), 1);
    EXPECT_EQ(Items(), (std::vector<int32_t>{DIV, 0, EOR, EOL}));
    ASSERT_EQ(plugin_unload(h[1]), 1);
    EXPECT_EQ(Items(), (std::vector<int32_t>{DIV, EOR, EOL}));
}

TEST_F(ResearchList, MovingAnEntry) {
    struct Case {
        int m_From, m_To;
        bool m_Moved;
        std::vector<int32_t> m_After;
    };
    // The destination is an index into the list as it was before the move. In the first row item 1
    // leaves index 0, DIV slips from 3 to 2, and the item goes in at 2, still just before DIV.
    // Index 6 is EOL: it is allowed as a destination but not as a source, and 7 lies past the end.
    const Case cases[] = {
        {0, 3, true, {2, 3, 1, DIV, 4, EOR, EOL}},  // a later destination is one earlier once the entry is out
        {4, 0, true, {4, 1, 2, 3, DIV, EOR, EOL}},
        {2, 6, true, {1, 2, DIV, 4, EOR, 3, EOL}},   // up to just before the end of the list
        {6, 0, false, {1, 2, 3, DIV, 4, EOR, EOL}},  // the end itself stays
        {0, 7, false, {1, 2, 3, DIV, 4, EOR, EOL}},
        {-1, 0, false, {1, 2, 3, DIV, 4, EOR, EOL}},
    };
    // The list is rebuilt for each case, so a refused move is compared with the starting order and
    // not with an earlier result.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_From);
        SetList({{1, 6}, {2, 6}, {3, 6}, {DIV, 0}, {4, 6}, {EOR, 0}, {EOL, 0}});
        EXPECT_EQ(research_move_item(c.m_From, c.m_To), c.m_Moved);
        EXPECT_EQ(Items(), c.m_After);
    }
}

TEST_F(ResearchList, FixAfterLoadKeepsOnlyListsMatchingTheLoadedObjects) {
    // Only ride slot 0 is filled, with ride type 0; the 255s mark the unused type places of the
    // object.
    Load({research_test_ride("RIDEA", {0, 255, 255})});
    struct Case {
        const char* m_What;
        ResearchEntries m_List;
        bool m_Kept;
    };
    // One entry that fails costs the whole list, which falls back to the three bare markers. Type
    // 255 needs its own refusal, because a plain search of the object's types would find it in the
    // unused places. Scenery item 18 passes with no group loaded, so for groups only the slot
    // range counts.
    const Case cases[] = {
        {"slot 0 holds ride type 0", {{0x10000, 0}, {DIV, 0}, {EOR, 0}, {EOL, 0}}, true},
        {"markers are skipped", {{DIV, 0}, {EOR, 0}, {18, 6}, {EOL, 0}}, true},
        {"a type the object lacks", {{int32_t(research_ride_item(1, 0)), 0}, {DIV, 0}, {EOR, 0}, {EOL, 0}}, false},
        {"ride type 255", {{int32_t(research_ride_item(255, 0)), 0}, {DIV, 0}, {EOR, 0}, {EOL, 0}}, false},
        {"an empty slot", {{DIV, 0}, {int32_t(research_ride_item(0, 5)), 0}, {EOR, 0}, {EOL, 0}}, false},
        {"a scenery slot past 18", {{DIV, 0}, {19, 6}, {EOR, 0}, {EOL, 0}}, false},
        {"an unknown marker", {{DIV, 0}, {-4, 6}, {EOR, 0}, {EOL, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        SetList(c.m_List);
        const std::vector<int32_t> before = Items();
        research_fix_after_load();
        EXPECT_EQ(Items(), c.m_Kept ? before : (std::vector<int32_t>{DIV, EOR, EOL}));
    }

    // No end within the 500 entries.
    for (int i = 0; i < RESEARCH_LIST_ENTRIES; ++i)
        research_list_set(i, i % 2 ? DIV : 3, 6);
    // Both values used to fill the list, 3 and DIV, are acceptable by themselves, so the missing
    // EOL alone causes the reset.
    research_fix_after_load();
    EXPECT_EQ(Items(), (std::vector<int32_t>{DIV, EOR, EOL}));
}

// ---- Research over time -----------------------------------------------------------------------

TEST_F(ResearchUpdate, EachCarryTakesTheFundingLevelsSteps) {
    // The counts fit a 16-bit progress that gains 160, 250 or 400 a step: 65536 / 160 is 409.6, so
    // the 410th step carries. Each stage starts again from 0. At level 2 the carry leaves 263 x
    // 250 - 65536 = 214, and keeping that would shorten the next stage to 262 steps.
    const struct {
        uint8_t m_Level;
        int m_Steps;
    } cases[] = {{1, 410}, {2, 263}, {3, 164}};
    Load({research_test_ride("RIDEA", {0, 255, 255})});
    const uint32_t item = research_ride_item(0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.m_Level));
        SetList({{DIV, 0}, {int32_t(item), 0}, {EOR, 0}, {EOL, 0}});
        // The reset has to follow SetList, since it works out what is invented from the list. It
        // also undoes the previous case's invention, without which ride type 0 would already be
        // invented in the second round.
        research_reset(false);
        State().m_FundingLevel = c.m_Level;
        // Leaving the initial stage is what chooses the item, so m_CurrentItem is checked only
        // from here on.
        EXPECT_EQ(steps_to_leave(RESEARCH_STAGE_INITIAL), c.m_Steps);
        EXPECT_EQ(State().m_Stage, RESEARCH_STAGE_RESEARCHING);
        EXPECT_EQ(State().m_CurrentItem, item);
        EXPECT_EQ(steps_to_leave(RESEARCH_STAGE_RESEARCHING), c.m_Steps);
        EXPECT_EQ(State().m_Stage, RESEARCH_STAGE_DESIGNING);
        // The type becomes available when the designing stage ends, not when the item is chosen or
        // moved in the list.
        EXPECT_FALSE(research_ride_type_is_invented(0));
        EXPECT_EQ(steps_to_leave(RESEARCH_STAGE_DESIGNING), c.m_Steps);
        EXPECT_EQ(State().m_Stage, RESEARCH_STAGE_INITIAL);
        EXPECT_TRUE(research_ride_type_is_invented(0));
        EXPECT_EQ(State().m_LastInventedItem, int32_t(item));
        EXPECT_EQ(research_remaining_categories(), 0);
    }
}

TEST_F(ResearchUpdate, OnlyEvery32ndTickAndNeverInTheEditors) {
    SetList({{DIV, 0}, {3, 6}, {EOR, 0}, {EOL, 0}});
    State().m_FundingLevel = 3;
    // Ticks 1 to 31 are all the values between two multiples of 32; 0 is left out because it would
    // count as a step.
    for (uint32_t tick = 1; tick < 32; ++tick) {
        g_GameState.m_Park.m_ScenarioTicks = tick;
        research_update();
    }
    EXPECT_EQ(State().m_Progress, 0);
    // The tick used by step() is a valid one, so only the editor flag can hold the progress at 0
    // here. Once the flag is cleared, the same call adds the 400 of funding level 3.
    game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
    step();
    EXPECT_EQ(State().m_Progress, 0);
    game_mode_set_editor_flags(0);
    step();
    EXPECT_EQ(State().m_Progress, 400);
}

TEST_F(ResearchUpdate, NoFundingStaysInTheInitialStageWithoutAnEstimate) {
    SetList({{DIV, 0}, {3, 6}, {EOR, 0}, {EOL, 0}});
    State().m_FundingLevel = 0;
    // Far more than the 410 steps that the slowest paid level needs for a stage, so any progress
    // at all would show.
    for (int i = 0; i < 5000; ++i)
        step();
    EXPECT_EQ(State().m_Stage, RESEARCH_STAGE_INITIAL);
    EXPECT_EQ(State().m_Progress, 0);
    // A stage in progress and an old day are put in by hand, so the estimate has to be overwritten
    // and cannot just have been empty from the start.
    State().m_Stage = RESEARCH_STAGE_RESEARCHING;
    State().m_ExpectedDay = 3;
    research_update_expected_date();
    EXPECT_EQ(State().m_ExpectedDay, RESEARCH_EXPECTED_NONE);
}

TEST_F(ResearchUpdate, TheChoiceTakesPreferredCategoriesFirstAndMovesItBeforeTheDivider) {
    struct Case {
        uint8_t m_Priority;
        uint32_t m_Chosen;
        std::vector<int32_t> m_After;
    };
    // Item 3 has category 2 and item 4 category 5; item 9 stands before DIV and is not a
    // candidate. With both categories preferred, list order decides and 3 wins. Category 1 matches
    // no item, so the second pass takes the first item of any category.
    const Case cases[] = {
        {0x00, 3, {9, 3, DIV, 4, EOR, EOL}},     // nothing preferred: the first item in the second pass
        {1u << 5, 4, {9, 4, DIV, 3, EOR, EOL}},  // category 5 preferred
        {1u << 2 | 1u << 5, 3, {9, 3, DIV, 4, EOR, EOL}},
        {1u << 1, 3, {9, 3, DIV, 4, EOR, EOL}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.m_Priority));
        SetList({{9, 6}, {DIV, 0}, {3, 2}, {4, 5}, {EOR, 0}, {EOL, 0}});
        State().m_PriorityCategories = c.m_Priority;
        research_choose_next();
        EXPECT_EQ(State().m_CurrentItem, c.m_Chosen);
        EXPECT_EQ(State().m_Stage, RESEARCH_STAGE_RESEARCHING);
        EXPECT_EQ(Items(), c.m_After);
    }
    // Nothing left to research.
    SetList({{DIV, 0}, {EOR, 0}, {EOL, 0}});
    // The last case left the stage at researching, so both the stage and this progress must be set
    // back by the call when it finds no item.
    State().m_Progress = 77;
    research_choose_next();
    EXPECT_EQ(State().m_Stage, RESEARCH_STAGE_INITIAL);
    EXPECT_EQ(State().m_Progress, 0);
}

// Choosing an item already moves it in front of DIV, two stages before it is available. An item's
// place there therefore does not prove it invented while it is the current one, and inventing it
// must not insert it again.
TEST_F(ResearchUpdate, TheChosenItemKeepsItsPlaceWhenInvented) {
    Load({research_test_ride("RIDEA", {0, 255, 255}, 0, 3), research_test_ride("RIDEB", {1, 255, 255}, 0, 4)});
    const int32_t a = int32_t(research_ride_item(0, 0));
    const int32_t b = int32_t(research_ride_item(1, 1));
    SetList({{DIV, 0}, {b, 4}, {a, 3}, {EOR, 0}, {EOL, 0}});
    // The mask has one bit for each category that still has an item after DIV. Here that is 3 and
    // 4, and bit 3 is gone once the only item of category 3 has been invented.
    research_update_remaining_categories();
    EXPECT_EQ(research_remaining_categories(), 1u << 3 | 1u << 4);
    State().m_FundingLevel = 3;
    // b stands first in the list, so without this preference the choice would fall on b.
    State().m_PriorityCategories = 1u << 3;
    steps_to_leave(RESEARCH_STAGE_INITIAL);
    const std::vector<int32_t> chosen = {a, DIV, b, EOR, EOL};
    EXPECT_EQ(Items(), chosen);
    steps_to_leave(RESEARCH_STAGE_RESEARCHING);
    steps_to_leave(RESEARCH_STAGE_DESIGNING);
    EXPECT_TRUE(research_ride_object_is_invented(0));
    EXPECT_EQ(Items(), chosen);
    EXPECT_EQ(research_remaining_categories(), 1u << 4);
    ASSERT_EQ(news_live_count(), 1);
    EXPECT_EQ(g_GameState.m_Park.m_News.m_Live[0].m_Type, NEWS_TYPE_RESEARCH);
    EXPECT_EQ(news_item_subject(g_GameState.m_Park.m_News.m_Live[0]), uint32_t(a));
}

TEST_F(ResearchUpdate, TheExpectedDate) {
    struct Case {
        uint8_t m_Stage, m_Level;
        uint16_t m_Progress, m_MonthYear, m_MonthProgress;
        uint8_t m_Month, m_Day;
    };
    // A step moves the month's progress by 128, so 512 steps make a month. Row one: two stages at
    // 160 a step are 819 steps, 307 past a month; 39296 + 30000 = 69296 passes 65536, giving month
    // 3 + 2 = 5. Row two: 5536 / 400 is 13 steps, and month 15 is 7 in a year of eight. Row three:
    // 262 steps make 33536 + 40000 = 73536, which leaves 8000 of the next month, day 3.
    const Case cases[] = {
        // 819 steps: one month and 307 steps on; 307 x 128 + 30000 passes the month again.
        {RESEARCH_STAGE_RESEARCHING, 1, 0, 3, 30000, 5, 1},
        // 13 steps within the same month: day (1664 + 20000) x 31 / 65536.
        {RESEARCH_STAGE_DESIGNING, 3, 60000, 15, 20000, 7, 10},
        // Month 7 rolls over to month 0.
        {RESEARCH_STAGE_DESIGNING, 2, 0, 7, 40000, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.m_MonthYear));
        State().m_Stage = c.m_Stage;
        State().m_FundingLevel = c.m_Level;
        State().m_Progress = c.m_Progress;
        g_GameState.m_Date.m_MonthYear = c.m_MonthYear;
        g_GameState.m_Date.m_MonthProgress = c.m_MonthProgress;
        research_update_expected_date();
        EXPECT_EQ(State().m_ExpectedMonth, c.m_Month);
        EXPECT_EQ(State().m_ExpectedDay, c.m_Day);
    }
}

// Level 2 costs 2000 a month, charged as four payments of 500. Each is taken from the cash and
// booked as a negative amount under research.
TEST_F(ResearchUpdate, FundingIsPaidEveryQuarterMonth) {
    g_GameState.m_Park.m_Finance.m_Loan = 0;
    finance_update_cash_check();
    SetList({{DIV, 0}, {3, 6}, {EOR, 0}, {EOL, 0}});
    State().m_FundingLevel = 2;
    const int32_t cash = finance_get_cash();
    research_charge_funding();
    EXPECT_EQ(finance_get_cash(), cash - 500);
    EXPECT_EQ(g_GameState.m_Park.m_Expenditure[0][EXPENDITURE_RESEARCH], -500);

    // A month of the calendar pays four quarters.
    date_reset();
    // The calendar starts at the beginning of a month after the reset, so this run crosses exactly
    // four charging points.
    for (int t = 0; t < DATE_TICKS_PER_MONTH; ++t)
        date_tick();
    EXPECT_EQ(finance_get_cash(), cash - 500 - 2000);

    // With the no-money flag set the charge is skipped, so the cash stays at the 2500 already
    // spent: 500 by the direct call and 2000 over the month.
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_NO_MONEY;
    research_charge_funding();
    EXPECT_EQ(finance_get_cash(), cash - 2500);
}

// Funding buys research: with no item in progress and none left to research it costs nothing,
// in the quarter's charge, the day's estimate and the finance window alike; an item still in
// its stages is paid for.
TEST_F(ResearchUpdate, NothingLeftToResearchCostsNoFunding) {
    g_GameState.m_Park.m_Finance.m_Loan = 0;
    finance_update_cash_check();
    State().m_FundingLevel = 3;
    struct Case {
        const char* m_What;
        std::vector<std::pair<int32_t, uint8_t>> m_List;
        uint8_t m_Stage;
        int32_t m_Cost;
    };
    // The first and third rows have the same list and differ only in the stage. An item being
    // designed already stands before DIV, so an empty research part alone must not stop the
    // payments. The costs are monthly, at level 3.
    const Case cases[] = {
        {"nothing left", {{3, 6}, {DIV, 0}, {EOR, 0}, {EOL, 0}}, RESEARCH_STAGE_INITIAL, 0},
        {"an empty list", {{DIV, 0}, {EOR, 0}, {EOL, 0}}, RESEARCH_STAGE_INITIAL, 0},
        {"the last item designed", {{3, 6}, {DIV, 0}, {EOR, 0}, {EOL, 0}}, RESEARCH_STAGE_DESIGNING, 4000},
        {"an item to research", {{DIV, 0}, {3, 6}, {EOR, 0}, {EOL, 0}}, RESEARCH_STAGE_INITIAL, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        SetList(c.m_List);
        State().m_Stage = c.m_Stage;
        EXPECT_EQ(research_funding_cost(), c.m_Cost);
        const int32_t cash = finance_get_cash();
        research_charge_funding();
        // One charge is a quarter of the monthly cost, 4000 / 4 = 1000, or nothing when the cost
        // is 0.
        EXPECT_EQ(finance_get_cash(), cash - c.m_Cost / 4);
        finance_window_open();
        EXPECT_EQ(finance_window_refresh()->m_FundingCost, c.m_Cost);
        finance_window_close();
    }
}

// ---- Inventing --------------------------------------------------------------------------------

TEST_F(Invention, ARideTypeBringsItsTrackPiecesAndTheObjectsSharingIt) {
    // 55 has an alternative type (56) whose track pieces come along.
    ASSERT_EQ(ride_type_alternative(55), 56);
    Load({research_test_ride("RIDEA", {55, 255, 255}), research_test_ride("RIDEB", {7, 55, 255}),
          research_test_ride("RIDEC", {55, 255, 255}, RIDE_OBJECT_FLAG_INVENTED_ALONE),
          research_test_ride("RIDED", {7, 255, 255}),
          research_test_ride("RIDEE", {55, 255, 255}, RIDE_OBJECT_FLAG_OWN_NAME)});
    // The item names type 55 together with the object in slot 0; the other four objects are there
    // to show which of them follow.
    const uint32_t item = research_ride_item(55, 0);
    research_item_invented(item, true);
    EXPECT_TRUE(research_ride_type_is_invented(55));
    EXPECT_FALSE(research_ride_type_is_invented(56));
    // The track pieces are kept as two words for each ride type. Type 56 gets its pieces although
    // it is not itself invented, as the check above shows.
    for (int word = 0; word < 2; ++word) {
        EXPECT_EQ(research_track_pieces(55, word), ride_type_track_features(55)->m_Features[word]);
        EXPECT_EQ(research_track_pieces(56, word), ride_type_track_features(56)->m_Features[word]);
    }
    // By slot: 0 is the item's own object; 1 has type 55 in its second place and follows; 2 has
    // the type but is flagged to be invented alone; 3 has only type 7; 4 follows, since a name of
    // its own does not hold it back.
    const bool objects[] = {true, true, false, false, true};
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(research_ride_object_is_invented(slot), objects[slot]) << slot;
    EXPECT_EQ(State().m_LastInventedItem, int32_t(item));
    ASSERT_EQ(news_live_count(), 1);
    EXPECT_EQ(news_item_subject(g_GameState.m_Park.m_News.m_Live[0]), item);
    EXPECT_EQ(common_arg(), TEXT_RIDE_TYPE_NAME + 55);  // announced by its ride type's name

    // An object with its own name is announced by it, and invented alone when flagged.
    research_item_invented(research_ride_item(55, 4), false);
    EXPECT_EQ(common_arg(), read_le16(plugin_slot_data(OBJECT_TYPE_RIDE, 4) + RIDE_OBJECT_NAME));
    research_item_invented(research_ride_item(55, 2), false);
    EXPECT_TRUE(research_ride_object_is_invented(2));
    EXPECT_FALSE(research_ride_object_is_invented(3));
}

// No object is loaded into slot 7. The check writes its three lines to the log and the call
// returns, and it must do so before it marks the type or object as invented or posts news.
TEST_F(Invention, ARideItemWithoutItsObjectLogsTheFatalCheck) {
    LogCapture log;
    research_item_invented(research_ride_item(3, 7), true);
    const std::vector<std::string> lines = log.Lines();
    const auto at = std::find(lines.begin(), lines.end(), "***FATAL***GameCode/Game/Invent:306");
    // These two checks must stop the test on failure, because the lines below read through the
    // iterator and up to two places beyond it.
    ASSERT_NE(at, lines.end());
    ASSERT_LT(at + 2, lines.end());
    EXPECT_EQ(*(at + 1), "ERROR NULL VEHICLE DATA");
    EXPECT_EQ(*(at + 2), "\n***FATAL***");
    EXPECT_FALSE(research_ride_type_is_invented(3));
    EXPECT_FALSE(research_ride_object_is_invented(7));
    EXPECT_EQ(news_live_count(), 0);
}

TEST_F(Invention, ASceneryGroupFromResearchLoadsItsMembers) {
    ObjectFileWriter tree(OBJECT_TYPE_SMALL_SCENERY, "TREEA", "Tree");
    ObjectFileWriter bench(OBJECT_TYPE_SMALL_SCENERY, "BENCHA", "Bench");
    // The flags say which objects are loaded at once: the tree is known but left out, while the
    // bench and the group are in.
    const std::vector<ObjectHeader> h =
        Load({tree, bench, research_test_group("GROUPA", {tree.FinalHeader()})}, {false, true, true});
    ASSERT_EQ(scenery_group_item_count(0), 0);  // its member is not loaded
    research_reset(false);
    EXPECT_TRUE(research_scenery_item_is_invented(SCENERY_ITEM_SMALL + 0));  // the bench belongs to no group

    // Item 0 is the group in slot 0. Inventing it has to load the tree, and with it the group's
    // item count goes from 0 to 1.
    research_item_invented(0, true);
    int type = 0, slot = 0;
    // The tree's slot is looked up, since the bench already occupies small scenery slot 0 and the
    // item number depends on the slot given to the tree.
    ASSERT_TRUE(plugin_find_loaded(h[0], &type, &slot));
    ASSERT_EQ(scenery_group_item_count(0), 1);
    const uint16_t tree_item = uint16_t(SCENERY_ITEM_SMALL + slot);
    EXPECT_TRUE(research_scenery_item_is_invented(tree_item));
    EXPECT_TRUE(plugin_find_loaded(h[1], nullptr, nullptr));  // the rest stays
    // Loading members must not leave an object selection open behind it.
    EXPECT_FALSE(plugin_selection_active());
    ASSERT_EQ(news_live_count(), 1);
    EXPECT_EQ(news_item_subject(g_GameState.m_Park.m_News.m_Live[0]), 0u);
    EXPECT_EQ(common_arg(), read_le16(plugin_slot_data(OBJECT_TYPE_SCENERY_GROUP, 0) + SCENERY_GROUP_NAME));
    int count = 0;
    // The group's list offers the newly loaded tree, so the lists are brought up to date within
    // the same call.
    const uint16_t* list = scenery_group_list(0, &count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(list[0], tree_item);
}

TEST_F(Invention, AScenerySlotWithoutAGroupIsNotInvented) {
    LogCapture log;
    State().m_LastInventedItem = -1;
    // Slot 4 is within the group slots but empty; 19 is past the last one, 18. Both are logged and
    // leave the last invented item and the news as they were.
    research_item_invented(4, true);
    research_item_invented(19, true);
    EXPECT_EQ(log.Count("names no loaded scenery group"), 2);
    EXPECT_EQ(State().m_LastInventedItem, -1);
    EXPECT_EQ(news_live_count(), 0);
}

TEST_F(Invention, AResetInventsTheInventedPartAndShufflesThePairs) {
    ObjectFileWriter tree(OBJECT_TYPE_SMALL_SCENERY, "TREEA", "Tree");
    Load({research_test_ride("RIDEA", {3, 255, 255}), research_test_ride("RIDEB", {4, 255, 255}), tree,
          research_test_group("GROUPA", {tree.FinalHeader()})});
    const int32_t a = int32_t(research_ride_item(3, 0));
    const int32_t b = int32_t(research_ride_item(4, 1));
    // The pairs after EOR are (a, b) and (0, 9). Item 9 is not listed before them, so the second
    // pair stays put whatever its bit says.
    SetList({{a, 1}, {DIV, 0}, {0, 6}, {b, 2}, {EOR, 0}, {a, 0}, {b, 0}, {0, 0}, {9, 0}, {EOL, 0}});
    State().m_Stage = RESEARCH_STAGE_DESIGNING;
    State().m_Progress = 99;
    g_GameState.m_Date.m_RandomS0 = 0x12345678;
    g_GameState.m_Date.m_RandomS1 = 0x9ABCDEF0;
    uint32_t s0 = g_GameState.m_Date.m_RandomS0, s1 = g_GameState.m_Date.m_RandomS1;
    // The number is drawn from copies, because the draw advances the state it is given. The game's
    // own state stays untouched, and the reset then draws the same number.
    const uint32_t bits = game_random_seeded(s0, s1);
    research_reset(true);

    // Pair k trades places when bit k of the number drawn is set; a pair naming an item
    // not in the list never does.
    std::vector<int32_t> expected = {a, DIV, 0, b, EOR, EOL};
    if (bits & 1)
        expected = {b, DIV, 0, a, EOR, EOL};
    // The pairs themselves are gone from the list after a shuffling reset, so a second one has
    // nothing left to swap.
    EXPECT_EQ(Items(), expected);
    // A swap carries the category along with the item: b brings its 2 to the front, otherwise a
    // keeps its 1 there.
    EXPECT_EQ(research_list_category(0), (bits & 1) ? 2 : 1);
    // The swap comes before the inventing, so whichever item ends up in front of DIV is the one
    // made available.
    EXPECT_TRUE(research_ride_type_is_invented((bits & 1) ? 4 : 3));
    EXPECT_FALSE(research_ride_type_is_invented((bits & 1) ? 3 : 4));
    // The group is still to research, so its item is not available; the rest is.
    EXPECT_FALSE(research_scenery_item_is_invented(SCENERY_ITEM_SMALL + 0));
    EXPECT_TRUE(research_scenery_item_is_invented(SCENERY_ITEM_WALL + 5));
    EXPECT_EQ(State().m_LastInventedItem, -1);
    EXPECT_EQ(State().m_Stage, RESEARCH_STAGE_INITIAL);
    EXPECT_EQ(State().m_Progress, 0);

    // Without the shuffle the pairs stay.
    SetList({{DIV, 0}, {EOR, 0}, {1, 0}, {2, 0}, {EOL, 0}});
    research_reset(false);
    EXPECT_EQ(Items(), (std::vector<int32_t>{DIV, EOR, 1, 2, EOL}));
}

// Both pairs name item 3, so the order of the swaps matters. With both bits set, 1, 2, DIV, 3
// becomes 3, 2, DIV, 1 and then 2, 3, DIV, 1: the second pair has to find 3 where the first one
// put it.
TEST_F(Invention, APairSwapFollowsEachBitOfTheNumberDrawn) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        SetList({{1, 1}, {2, 2}, {DIV, 0}, {3, 3}, {EOR, 0}, {1, 0}, {3, 0}, {2, 0}, {3, 0}, {EOL, 0}});
        g_GameState.m_Date.m_RandomS0 = seed * 0x01000193u;
        g_GameState.m_Date.m_RandomS1 = seed;
        uint32_t s0 = g_GameState.m_Date.m_RandomS0, s1 = g_GameState.m_Date.m_RandomS1;
        const uint32_t bits = game_random_seeded(s0, s1);
        research_reset(true);
        std::vector<int32_t> items = {1, 2, DIV, 3, EOR};
        if (bits & 1)
            std::swap(items[0], items[3]);
        if (bits & 2)
            std::swap(items[1], items[std::find(items.begin(), items.end(), 3) - items.begin()]);
        items.push_back(EOL);
        EXPECT_EQ(Items(), items);
    }
}

// ---- Editor operations ------------------------------------------------------------------------

TEST_F(ResearchEditor, SyncingGivesEveryLoadedObjectItsItems) {
    Load({research_test_ride("RIDEA", {3, 8, 255}, 0, 4), research_test_group("GROUPA", {})});
    // Mode 1 adds the missing items as still to research, mode 2 as invented. A ride item takes
    // its object's category, here 4, and a group gets the scenery category.
    research_sync_objects(1);
    const int32_t a3 = int32_t(research_ride_item(3, 0));
    const int32_t a8 = int32_t(research_ride_item(8, 0));
    EXPECT_EQ(Items(), (std::vector<int32_t>{DIV, a3, a8, 0, EOR, EOL}));
    EXPECT_EQ(research_list_category(1), 4);
    EXPECT_EQ(research_list_category(3), RESEARCH_CATEGORY_SCENERY);
    // Items already listed keep their place whatever the mode.
    research_sync_objects(2);
    EXPECT_EQ(Items(), (std::vector<int32_t>{DIV, a3, a8, 0, EOR, EOL}));
    // The list is emptied first because the mode matters only for items that are not yet in it.
    research_list_set_empty();
    research_sync_objects(2);
    EXPECT_EQ(Items(), (std::vector<int32_t>{a3, a8, 0, DIV, EOR, EOL}));
}

TEST_F(ResearchEditor, OnlyTheFirstPlainObjectOfARideTypeKeepsItsItem) {
    Load({research_test_ride("RIDEA", {5, 255, 255}), research_test_ride("RIDEB", {5, 255, 255}),
          research_test_ride("RIDEC", {5, 255, 255}, RIDE_OBJECT_FLAG_OWN_NAME),
          research_test_ride("RIDED", {5, 6, 255})});
    const int32_t a = int32_t(research_ride_item(5, 0)), b = int32_t(research_ride_item(5, 1));
    const int32_t c = int32_t(research_ride_item(5, 2)), d5 = int32_t(research_ride_item(5, 3));
    const int32_t d6 = int32_t(research_ride_item(6, 3));
    // A default group's mark does not make it a ride item of slot 3.
    const int32_t a0 = int32_t(research_ride_item(0, 0));
    const int32_t group = int32_t(RESEARCH_ITEM_DEFAULT_GROUP | 3);
    // First means first in the list, not the lowest slot: b from slot 1 outlasts a from slot 0. c
    // has a name of its own and is kept. The object in slot 3 loses its type 5 item but keeps type
    // 6, since each item is judged separately.
    SetList({{b, 0}, {a0, 0}, {DIV, 0}, {group, 6}, {c, 0}, {a, 0}, {d5, 0}, {d6, 0}, {EOR, 0}, {EOL, 0}});
    research_remove_duplicate_ride_types();
    EXPECT_EQ(Items(), (std::vector<int32_t>{b, a0, DIV, group, c, d6, EOR, EOL}));
}

TEST_F(ResearchEditor, UsedAndDefaultItemsMoveToTheFrontWithTheirMarks) {
    const std::vector<ObjectHeader> h =
        Load({research_test_ride("RIDEA", {9, 255, 255}), research_test_ride("RIDEB", {9, 255, 255}),
              research_test_ride("RIDEC", {7, 255, 255}, RIDE_OBJECT_FLAG_INVENTED_ALONE),
              research_test_ride("RIDED", {8, 255, 255}, RIDE_OBJECT_FLAG_INVENTED_ALONE),
              research_test_group("SCGTREES", {})});
    TestRide ride;
    // The park's ride uses type 9 from slot 1. That marks b, and also a, a plain object sharing
    // the type; c and d have other types and stay to research.
    ride.m_Type = 9;
    ride.m_Object = 1;
    park_test_add_ride(0, ride);
    const int32_t a = int32_t(research_ride_item(9, 0)), b = int32_t(research_ride_item(9, 1));
    const int32_t c = int32_t(research_ride_item(7, 2)), d = int32_t(research_ride_item(8, 3));
    SetList({{DIV, 0}, {a, 0}, {c, 0}, {b, 0}, {d, 0}, {0, 6}, {EOR, 0}, {EOL, 0}});
    research_editor_mark_used_items();
    const int32_t used = int32_t(RESEARCH_ITEM_USED_BY_RIDE);
    // The marked items come out in front in the reverse of their list order, a before b turning
    // into b before a.
    EXPECT_EQ(Items(), (std::vector<int32_t>{b | used, a | used, DIV, c, d, 0, EOR, EOL}));
    research_mark_default_groups();
    const int32_t group = int32_t(RESEARCH_ITEM_DEFAULT_GROUP);
    // The default group's item number is 0, so with its mark added the entry equals the mark
    // alone. It goes ahead of the used rides.
    EXPECT_EQ(Items(), (std::vector<int32_t>{group, b | used, a | used, DIV, c, d, EOR, EOL}));
    // Stripping takes off both kinds of mark and leaves the new order as it is.
    research_strip_item_flags();
    EXPECT_EQ(Items(), (std::vector<int32_t>{0, b, a, DIV, c, d, EOR, EOL}));
}

TEST_F(ResearchEditor, TheShuffleReordersOnlyTheItemsToResearch) {
    SetList({{1, 0}, {DIV, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {EOR, 0}, {7, 0}, {8, 0}, {EOL, 0}});
    g_GameState.m_Date.m_RandomS0 = 11;
    g_GameState.m_Date.m_RandomS1 = 22;
    research_shuffle();
    const std::vector<int32_t> first = Items();
    // The size and the fixed places are checked first; the five entries between DIV and EOR are
    // then sorted, so the test asks for the same items without relying on one particular order.
    EXPECT_EQ(first.size(), 11u);
    EXPECT_EQ(first[0], 1);
    EXPECT_EQ(first[1], DIV);
    EXPECT_EQ(first[7], EOR);
    EXPECT_EQ(std::vector<int32_t>(first.begin() + 8, first.end()), (std::vector<int32_t>{7, 8, EOL}));
    std::vector<int32_t> middle(first.begin() + 2, first.begin() + 7);
    std::sort(middle.begin(), middle.end());
    EXPECT_EQ(middle, (std::vector<int32_t>{2, 3, 4, 5, 6}));
    // The same generator state gives the same order.
    SetList({{1, 0}, {DIV, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {EOR, 0}, {7, 0}, {8, 0}, {EOL, 0}});
    // The shuffle draws from this state and moves it on, so it has to be set again before the
    // order can repeat.
    g_GameState.m_Date.m_RandomS0 = 11;
    g_GameState.m_Date.m_RandomS1 = 22;
    research_shuffle();
    EXPECT_EQ(Items(), first);
}

TEST_F(ResearchEditor, ItemNames) {
    Load({research_test_ride("RIDEA", {3, 255, 255}),
          research_test_ride("RIDEB", {4, 255, 255}, RIDE_OBJECT_FLAG_OWN_NAME), research_test_group("GROUPA", {})});
    // A plain ride object is named by its ride type, one flagged with its own name by its object's
    // first string, and a scenery group likewise. Item 5 points at an empty group slot and gives
    // 0.
    EXPECT_EQ(research_get_item_name_id(research_ride_item(3, 0)), TEXT_RIDE_TYPE_NAME + 3);
    EXPECT_EQ(research_get_item_name_id(research_ride_item(4, 1)), object_string_id(OBJECT_TYPE_RIDE, 1, 0));
    EXPECT_EQ(research_get_item_name_id(0), object_string_id(OBJECT_TYPE_SCENERY_GROUP, 0, 0));
    EXPECT_EQ(research_get_item_name_id(5), 0);
}
