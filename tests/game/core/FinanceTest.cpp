/*
 * Drives the park's money through its game commands, the finance window and date ticks, then reads
 * back cash, loan, expenditure table and takings. The tests share g_GameState: they write the
 * starting state straight into the park, call the finance or marketing code and compare the
 * result. Cash exists as the plain m_Cash and as a guarded copy, so a starting cash goes in
 * through set_money, which rebuilds the copy. finance_payment takes its category from a global,
 * which has to be set before the call. A positive amount is money spent, a negative one money
 * received.
 */
#include "game/core/finance.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/date.h"
#include "game/core/game_command.h"
#include "game/core/news.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ParkTestSupport.h"

namespace {

FinanceState& money() { return g_GameState.m_Park.m_Finance; }

// Cash and loan set as a loaded park brings them (copies rebuilt after the load).
void set_money(int32_t cash, int32_t loan, int32_t maxLoan = FINANCE_DEFAULT_MAX_LOAN) {
    // The plain fields go in before the two rebuilding calls, which work from them. With a stale
    // copy finance_get_cash would go on returning the old cash.
    money().m_Cash = cash;
    money().m_Loan = loan;
    money().m_MaxLoan = maxLoan;
    finance_rescramble_cash();
    finance_update_cash_check();
}

// Returns 0 when the loan is applied and GAME_COMMAND_FAILURE when it is refused. The reason is
// cleared first, so one left by an earlier command cannot pass for this one's. The new loan, not
// the difference, travels as the first value argument.
int32_t issue_loan(int32_t loan) {
    g_GameCommandErrorReason = STRING_ID_NONE;
    return execute_game_command(GAME_COMMAND_SET_LOAN, 0, 0, GAME_COMMAND_FLAG_APPLY, loan, 0, 0, 0, nullptr, nullptr);
}

void run_ticks(int ticks) {
    for (int i = 0; i < ticks; ++i) {
        // The counter moves before date_tick, so each tick is handled under a new counter value.
        ++g_GameState.m_Date.m_TickCounter;
        date_tick();
    }
}

using FinanceLoan = ParkTest;
using FinanceRepay = ParkTest;
using FinanceBook = ParkTest;
using FinanceYear = ParkTest;
using MarketingCampaigns = ParkTest;
using MarketingLists = ParkTest;

}  // namespace

TEST_F(FinanceLoan, CommandFortyFiveRefusesWithoutChangingAnything) {
    struct Case {
        const char* m_What;
        int32_t m_Cash, m_Loan, m_NewLoan;
        bool m_Applies;
        uint16_t m_Reason;
    };
    // The limits come in pairs one unit apart. Repaying from 100000 to 90000 costs 10000: a cash
    // of 10000 ends at 0, while 9999 is refused. A negative request gets the above-maximum reason
    // rather than one of its own, which the finance window's messages depend on.
    const Case cases[] = {
        {"borrow exactly to the maximum", 1000, 100000, 200000, true, STRING_ID_NONE},
        {"one unit above the maximum", 1000, 100000, 200001, false, STRING_LOAN_ABOVE_MAXIMUM},
        {"repay all the cash covers", 10000, 100000, 90000, true, STRING_ID_NONE},
        {"repay more than the cash", 9999, 100000, 90000, false, STRING_NOT_ENOUGH_CASH_TO_REPAY},
        {"repay at a loan of 0 asks for -10000", 50000, 0, -10000, false, STRING_LOAN_ABOVE_MAXIMUM},
        {"the same loan again", 0, 5000, 5000, true, STRING_ID_NONE},
        {"a damaged negative loan is no licence to borrow", 1000, -5000, 10000000, false, STRING_LOAN_ABOVE_MAXIMUM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        set_money(c.m_Cash, c.m_Loan);
        const int32_t result = issue_loan(c.m_NewLoan);
        if (c.m_Applies) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(money().m_Loan, c.m_NewLoan);
            // The signed difference serves both directions: borrowing gives 1000 + (200000 -
            // 100000) = 101000, repaying gives 10000 + (90000 - 100000) = 0.
            EXPECT_EQ(finance_get_cash(), c.m_Cash + (c.m_NewLoan - c.m_Loan));
        } else {
            EXPECT_EQ(result, GAME_COMMAND_FAILURE);
            EXPECT_EQ(g_GameCommandErrorReason, c.m_Reason);
            EXPECT_EQ(money().m_Loan, c.m_Loan);
            EXPECT_EQ(finance_get_cash(), c.m_Cash);
        }
        // Checked after refusals as well, since neither path may leave the cash and its guarded
        // copy apart.
        EXPECT_TRUE(finance_cash_check_ok());
        // The cash moves directly: nothing is booked.
        EXPECT_EQ(g_GameState.m_Park.m_Expenditure[0][EXPENDITURE_INTEREST], 0);
    }
}

TEST_F(FinanceLoan, ALoadedNegativeLoanReadsZeroWithALogLine) {
    set_money(1000, -5000);
    LogCapture log;
    finance_fix_after_load();
    EXPECT_EQ(money().m_Loan, 0);
    EXPECT_TRUE(finance_cash_check_ok());
    EXPECT_TRUE(log.Contains("Finance: the loaded loan -5000 is negative, read as 0"));
    // A sound loan is left alone, silently.
    set_money(1000, 7000);
    // A fresh capture, because the first one already holds the line about -5000.
    LogCapture quiet;
    finance_fix_after_load();
    EXPECT_EQ(money().m_Loan, 7000);
    EXPECT_FALSE(quiet.Contains("Finance"));
}

namespace {

// Every loan the window's buttons ask command 45 for, then run as the game runs it.
std::vector<int32_t> s_AskedLoans;
// Has the signature of a command issuer, notes the loan asked for and passes the call on
// unchanged, so the press still has its real effect on loan and cash. The list is shared by the
// whole file and must be cleared before each press that is checked.
int32_t recording_issuer(int command, int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2, int32_t v3,
                         int32_t v4, int32_t* res1, int32_t* res2) {
    if (command == GAME_COMMAND_SET_LOAN)
        s_AskedLoans.push_back(v1);
    return execute_game_command(command, x, y, flags, v1, v2, v3, v4, res1, res2);
}

}  // namespace

TEST_F(FinanceRepay, ARepayStepsTenThousandOrWhatIsLeftAndIsRefusedWithoutALoan) {
    struct Case {
        const char* m_What;
        int32_t m_Loan;
        std::vector<int32_t> m_Asked;
        int32_t m_LoanAfter;
        const char* m_Message;
    };
    // Button 1 asks for the loan less 10000, but stops at 0 while a positive loan is left: 25000
    // asks for 15000, 4000 asks for 0. From 0 or below the full step is taken, so -3000 asks for
    // -13000 and the command refuses it.
    const Case cases[] = {
        {"a full step", 25000, {15000}, 15000, ""},
        {"exactly one step", 10000, {0}, 0, ""},
        {"less than a step repays it all", 4000, {0}, 0, ""},
        {"no loan: refused as above the maximum", 0, {-10000}, 0, "T1920\nT2365"},
        {"a damaged negative loan: refused", -3000, {-13000}, -3000, "T1920\nT2365"},
    };
    // The loaded texts read as "T" and their number, which lets a message be compared without real
    // wording.
    park_test_load_texts({1919, 1920, 2365});
    GameCommandIssuerGuard guard(recording_issuer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        set_money(50000, c.m_Loan);
        finance_window_open();
        // Cleared after the window opens, so the list holds just what the press asked for.
        s_AskedLoans.clear();
        const FinanceWindowRecord* w = finance_window_button(1);
        EXPECT_EQ(s_AskedLoans, c.m_Asked);
        EXPECT_EQ(money().m_Loan, c.m_LoanAfter);
        // The cash falls by what was really repaid: 50000 - (4000 - 0) = 46000. After a refusal
        // both loans are equal and the cash stays at 50000.
        EXPECT_EQ(finance_get_cash(), 50000 - (c.m_Loan - c.m_LoanAfter));
        EXPECT_EQ(w->m_MessageWaiting, c.m_Message[0] != '\0' ? 1 : 0);
        EXPECT_STREQ(w->m_Message, c.m_Message);
    }
}

TEST_F(FinanceRepay, ARefusalLeavesItsTextAndTheNextPressClearsIt) {
    park_test_load_texts({1918, 1919, 1920, 2365});
    // One unit short of the 10000 step, so the first press is refused for lack of cash.
    set_money(9999, 100000);
    finance_window_open();
    // The pointer is kept across the later presses: the window updates the same record, so w shows
    // the state after the latest one.
    const FinanceWindowRecord* w = finance_window_button(1);
    EXPECT_EQ(money().m_Loan, 100000);
    EXPECT_EQ(w->m_MessageWaiting, 1);
    EXPECT_STREQ(w->m_Message, "T1920\nT1919");
    // A borrow that goes through leaves no old refusal behind.
    finance_window_button(0);
    EXPECT_EQ(money().m_Loan, 110000);
    EXPECT_EQ(finance_get_cash(), 19999);
    EXPECT_EQ(w->m_MessageWaiting, 0);
    EXPECT_STREQ(w->m_Message, "");
    // Above the maximum.
    set_money(1000, FINANCE_DEFAULT_MAX_LOAN);
    finance_window_button(0);
    EXPECT_EQ(money().m_Loan, FINANCE_DEFAULT_MAX_LOAN);
    EXPECT_EQ(w->m_MessageWaiting, 1);
    EXPECT_NE(std::string(w->m_Message).find("T2365"), std::string::npos);
}

TEST_F(FinanceBook, InterestOnTheDefaultLoanIs305AQuarterMonth) {
    finance_pay_loan_interest();
    EXPECT_EQ(finance_get_cash(), FINANCE_DEFAULT_CASH - 305);
    // Money paid out is booked as a negative cell. Four of these charges make the 1220 a month
    // that the year test expects.
    EXPECT_EQ(g_GameState.m_Park.m_Expenditure[0][EXPENDITURE_INTEREST], -305);
    EXPECT_EQ(g_GameState.m_Park.m_DailyIncome, 0);  // interest is not takings
}

TEST_F(FinanceBook, OnlyFlaggedCategoriesCountAsTakings) {
    struct Case {
        uint8_t m_Category;
        int32_t m_Amount;
        int32_t m_Takings;
    };
    // The booked cell is the negated amount in each row, but takings follow for the entrance
    // category alone: -500 books +500 and adds 500 to takings, while category 1 books the same
    // +500 and leaves them at 0.
    const Case cases[] = {
        {EXPENDITURE_PARK_ENTRANCE_TICKETS, -500, 500},  // a refund raises takings
        {EXPENDITURE_PARK_ENTRANCE_TICKETS, 200, -200},
        {1, -500, 0},
        {EXPENDITURE_INTEREST, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.m_Category));
        // Takings and table start from zero in each row, so the expected values are absolute and
        // not running sums.
        g_GameState.m_Park.m_DailyIncome = 0;
        std::memset(g_GameState.m_Park.m_Expenditure, 0, sizeof(g_GameState.m_Park.m_Expenditure));
        g_GameCommandExpenditureCategory = c.m_Category;
        finance_payment(c.m_Amount);
        EXPECT_EQ(g_GameState.m_Park.m_DailyIncome, c.m_Takings);
        EXPECT_EQ(g_GameState.m_Park.m_Expenditure[0][c.m_Category], -c.m_Amount);
    }
}

TEST_F(FinanceBook, PaymentsAtThe32BitLimitsClampEveryField) {
    struct Case {
        int32_t m_Cash;
        int32_t m_Amount;
        int32_t m_Cell;  // this month's takings category before
        int32_t m_CashAfter;
        int32_t m_CellAfter;
    };
    // INT32_MIN is the hard amount: negated it is 2147483648, one more than an int32_t can hold,
    // so even from a cash of 0 the result clamps to INT32_MAX. In the second row, INT32_MIN + 10
    // less 100 would pass the lower limit and stays at INT32_MIN.
    const Case cases[] = {
        {INT32_MAX, -1, INT32_MAX, INT32_MAX, INT32_MAX},
        {INT32_MIN + 10, 100, INT32_MIN + 5, INT32_MIN, INT32_MIN},
        {INT32_MAX - 5, INT32_MIN, 0, INT32_MAX, INT32_MAX},
        {INT32_MIN, INT32_MAX, INT32_MIN, INT32_MIN, INT32_MIN},
        {0, INT32_MIN, 0, INT32_MAX, INT32_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Amount);
        set_money(c.m_Cash, 0);
        g_GameCommandExpenditureCategory = EXPENDITURE_PARK_ENTRANCE_TICKETS;
        g_GameState.m_Park.m_Expenditure[0][EXPENDITURE_PARK_ENTRANCE_TICKETS] = c.m_Cell;
        // Takings start at the same value as the cell, so one expected result covers both.
        g_GameState.m_Park.m_DailyIncome = c.m_Cell;
        finance_payment(c.m_Amount);
        EXPECT_EQ(finance_get_cash(), c.m_CashAfter);
        EXPECT_EQ(g_GameState.m_Park.m_Expenditure[0][EXPENDITURE_PARK_ENTRANCE_TICKETS], c.m_CellAfter);
        EXPECT_EQ(g_GameState.m_Park.m_DailyIncome, c.m_CellAfter);
        EXPECT_TRUE(finance_cash_check_ok());
    }
    // A loan beyond what the cash can hold clamps the cash too.
    set_money(INT32_MAX - 10, 0, INT32_MAX);
    // The command still succeeds although the cash has room for only 10 more.
    EXPECT_EQ(issue_loan(INT32_MAX), 0);
    EXPECT_EQ(finance_get_cash(), INT32_MAX);
}

TEST_F(FinanceBook, ACashEditedFromOutsideIsTakenBackFromItsGuardedCopy) {
    set_money(1000, 0);
    money().m_Cash = 999999;  // an edit of the plain copy only
    EXPECT_FALSE(finance_cash_check_ok());
    EXPECT_EQ(finance_get_cash(), 1000);
    g_GameCommandExpenditureCategory = EXPENDITURE_PARK_ENTRANCE_TICKETS;
    // The payment starts from the guarded 1000, not the edited 999999, and writes 900 to both
    // copies, which makes the check hold again.
    finance_payment(100);
    EXPECT_EQ(finance_get_cash(), 900);
    EXPECT_EQ(money().m_Cash, 900);
    EXPECT_TRUE(finance_cash_check_ok());
}

TEST_F(FinanceBook, AnUnknownCategoryMovesTheCashButBooksNothing) {
    // No category has this number, so it must not be used as an index into the table, yet the
    // payment itself still counts.
    g_GameCommandExpenditureCategory = 200;
    finance_payment(100);
    EXPECT_EQ(finance_get_cash(), FINANCE_DEFAULT_CASH - 100);
    EXPECT_EQ(g_GameState.m_Park.m_DailyIncome, 0);
}

TEST_F(FinanceBook, TheMonthEndShiftDropsTheOldestRow) {
    ExpenditureTable& book = g_GameState.m_Park.m_Expenditure;
    for (int m = 0; m < EXPENDITURE_MONTHS; ++m)
        book[m][3] = m + 1;
    // Row 0 is the current month. Month m starts with m + 1, so after the shift it holds m, the
    // value of the row before it; row 0 is emptied for the new month.
    finance_shift_history();
    EXPECT_EQ(book[0][3], 0);
    for (int m = 1; m < EXPENDITURE_MONTHS; ++m)
        EXPECT_EQ(book[m][3], m);
}

// A daily hook before the finance step books 100 of entrance income a day.
void book_daily_income() {
    // Set on each call, because other payments share this global and may have left their own
    // category in it.
    g_GameCommandExpenditureCategory = EXPENDITURE_PARK_ENTRANCE_TICKETS;
    finance_payment(-100);
}

TEST_F(FinanceYear, AYearOfDateTicks) {
    struct Case {
        bool m_MoneyDisabled;
        int32_t m_Estimate;       // every day
        int32_t m_MonthInterest;  // category 13 of every finished month
    };
    // The loan costs 100000 / 600 = 166 a day in the estimate: -166 / 4 = -41.
    const Case cases[] = {{false, 700 - 41, -4 * 305}, {true, 700, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_MoneyDisabled);
        // Called by hand so that each row starts from a new park; the matching TearDown ends the
        // loop body.
        SetUp();
        // Without research funding, the loan and the entrance income are what is left to shape the
        // estimate: seven times the daily 100, less 41, gives 659.
        g_GameState.m_Park.m_Research.m_FundingLevel = 0;
        if (c.m_MoneyDisabled)
            g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_NO_MONEY;
        // One place ahead of the finance step, since the day's takings must be booked before the
        // estimate is made from them.
        ASSERT_TRUE(date_add_job(DATE_JOB_DAILY, DATE_DAILY_FINANCE - 1, book_daily_income));

        std::vector<int32_t> estimates;
        int lastDay = 0;
        int days = 0;
        for (int t = 0; t < DATE_MONTHS_PER_YEAR * DATE_TICKS_PER_MONTH; ++t) {
            // Single ticks, so that each change of day is noticed and its estimate sampled.
            run_ticks(1);
            int day = 0;
            date_get(&day, nullptr, nullptr);
            if (day != lastDay) {
                lastDay = day;
                ++days;
                estimates.push_back(g_GameState.m_Park.m_WeeklyProfitEstimate);
            }
        }
        EXPECT_EQ(g_GameState.m_Date.m_MonthYear, DATE_MONTHS_PER_YEAR);
        for (int32_t estimate : estimates)
            ASSERT_EQ(estimate, c.m_Estimate);
        // Keeps the loop above from passing on an empty or short list of estimates.
        EXPECT_GE(days, 240);

        const ExpenditureTable& book = g_GameState.m_Park.m_Expenditure;
        for (int m = 1; m <= DATE_MONTHS_PER_YEAR; ++m) {
            SCOPED_TRACE(m);
            EXPECT_EQ(book[m][EXPENDITURE_INTEREST], c.m_MonthInterest);
            // Row 1 is the month that finished last, so rows run backwards through the year: m = 1
            // gives index 7 and m = 8 gives index 0. Months differ in length, so the income does
            // too.
            const int monthIndex = (DATE_MONTHS_PER_YEAR - m) & 7;
            EXPECT_EQ(book[m][EXPENDITURE_PARK_ENTRANCE_TICKETS], 100 * date_days_in_month(monthIndex));
        }
        // The run stops as the next year begins, before a day of it has booked income.
        EXPECT_EQ(book[0][EXPENDITURE_PARK_ENTRANCE_TICKETS], 0);
        // The quarter-monthly history keeps the average of the estimates.
        EXPECT_EQ(g_GameState.m_Park.m_Histories.m_WeeklyProfit[0], c.m_Estimate);
        TearDown();
        // Puts the date jobs back, or the next row would register the daily hook a second time.
        date_jobs_restore();
    }
}

TEST_F(MarketingCampaigns, ThreeWeeksStartedJustBeforeAQuarterRunThreeCountedWeeks) {
    park_test_load_texts({2446 + 4});
    g_GameState.m_Date.m_MonthProgress = 0x3FF8;  // one tick before the quarter point
    // A campaign that starts returns its cost, here 3 weeks at 3500, and not 0. The value
    // arguments are type 4, an unused 0 and the weeks.
    EXPECT_EQ(execute_game_command(GAME_COMMAND_START_MARKETING_CAMPAIGN, 0, 0, GAME_COMMAND_FLAG_APPLY, 4, 0, 3, 0,
                                   nullptr, nullptr),
              3 * 3500);
    EXPECT_EQ(finance_get_cash(), FINANCE_DEFAULT_CASH - 3 * 3500);
    EXPECT_EQ(g_GameState.m_Park.m_Expenditure[0][EXPENDITURE_MARKETING], -3 * 3500);
    const MarketingCampaign& campaign = g_GameState.m_Park.m_Campaigns[4];
    EXPECT_EQ(campaign.m_Weeks, 3 | MARKETING_WEEKS_NEW);

    std::vector<int> weeksAfterQuarter;
    for (int quarter = 0; quarter < 5; ++quarter) {
        // Two ticks are enough to cross the first quarter point; after that each step is a full
        // quarter month.
        run_ticks(quarter == 0 ? 2 : DATE_TICKS_PER_MONTH / 4);
        weeksAfterQuarter.push_back(campaign.m_Weeks);
    }
    // The first crossing only takes off the new mark and leaves 3, so a campaign bought just
    // before the quarter loses no week. The fifth crossing finds 0 and must neither count below it
    // nor send a second news item.
    EXPECT_EQ(weeksAfterQuarter, (std::vector<int>{3, 2, 1, 0, 0}));
    ASSERT_EQ(news_live_count(), 1);
    EXPECT_EQ(park_test_news_text(0), "T2450");
    EXPECT_EQ(g_GameState.m_Park.m_News.m_Live[0].m_Type, NEWS_TYPE_PLAIN);
}

TEST_F(MarketingCampaigns, CommandFortyEightRefusals) {
    struct Case {
        const char* m_What;
        uint32_t m_Flags;
        int32_t m_Type, m_Weeks;
        uint16_t m_Reason;
    };
    // Only the forbidden case gives the player a reason; bad types and week counts fail with no
    // text.
    const Case cases[] = {
        {"marketing forbidden", PARK_FLAG_FORBID_MARKETING_CAMPAIGN, 0, 2, STRING_MARKETING_FORBIDDEN},
        {"no such campaign", 0, 6, 2, STRING_ID_NONE},
        {"weeks that do not fit beside the started mark", 0, 1, 128, STRING_ID_NONE},
        {"no weeks", 0, 1, 0, STRING_ID_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        // Assigned rather than added, so the forbidding flag of the first row does not reach the
        // later ones.
        g_GameState.m_Park.m_Head.m_Flags = c.m_Flags;
        g_GameCommandErrorReason = STRING_ID_NONE;
        EXPECT_EQ(execute_game_command(GAME_COMMAND_START_MARKETING_CAMPAIGN, 0, 0, GAME_COMMAND_FLAG_APPLY, c.m_Type,
                                       0, c.m_Weeks, 0, nullptr, nullptr),
                  GAME_COMMAND_FAILURE);
        EXPECT_EQ(g_GameCommandErrorReason, c.m_Reason);
        EXPECT_EQ(finance_get_cash(), FINANCE_DEFAULT_CASH);
        for (const MarketingCampaign& campaign : g_GameState.m_Park.m_Campaigns)
            EXPECT_EQ(campaign.m_Weeks, 0);
    }
}

TEST_F(MarketingCampaigns, TheFinanceRecordOffersCampaignsByTheParkFlags) {
    g_GameState.m_Park.m_Campaigns[2] = {3, 0};
    FinanceWindowRecord* w = finance_window_refresh();
    EXPECT_EQ(w->m_Campaigns[2].m_Running, 1);
    EXPECT_EQ(w->m_Campaigns[2].m_WeeksLeft, 3);
    EXPECT_EQ(w->m_Campaigns[0].m_CanStart, 0);  // campaign 2 is running
    EXPECT_EQ(w->m_Campaigns[4].m_CanStart, 1);
    // Campaign 2 is ended first, so that the flag set below is the one thing that can block
    // campaign 0.
    g_GameState.m_Park.m_Campaigns[2] = {0, 0};
    EXPECT_EQ(finance_window_refresh()->m_Campaigns[0].m_CanStart, 1);
    g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_FREE_PARK_ENTRY;
    EXPECT_EQ(finance_window_refresh()->m_Campaigns[0].m_CanStart, 0);
}

TEST_F(MarketingLists, MoreThanFortyCandidatesKeepTheMostValuableSortedByName) {
    // Rides named by user strings "R<n>"; ride i is worth 1000 - i, so the five last
    // are the cheapest. A stall (type 28) is never a candidate.
    for (int i = 0; i < 45; ++i) {
        char name[8];
        // Two digits make text order equal number order. Ride 0 is R44 and worth 1000, ride 44 is
        // R00 and worth 956.
        std::snprintf(name, sizeof(name), "R%02d", 44 - i);  // names sort against the index
        TestRide wanted;
        wanted.m_Value = uint16_t(1000 - i);
        wanted.m_Name = user_string_find_slot(name, USER_STRING_ALLOW_DUPLICATE);
        park_test_add_ride(i, wanted);
    }
    TestRide unrated;
    unrated.m_Value = RIDE_VALUE_NONE;  // counts as the largest
    unrated.m_Name = user_string_find_slot("R99", USER_STRING_ALLOW_DUPLICATE);
    park_test_add_ride(45, unrated);
    TestRide stall;
    stall.m_Type = 28;
    park_test_add_ride(46, stall);

    uint8_t list[MARKETING_RIDE_LIST_MAX + 1];
    // There are 46 candidates for 40 places, so the six cheapest, rides 39 to 44, drop out. The
    // array has one more byte for the end mark.
    ASSERT_EQ(marketing_build_ride_list(list), MARKETING_RIDE_LIST_MAX);
    EXPECT_EQ(list[MARKETING_RIDE_LIST_MAX], MARKETING_LIST_END);
    // Kept: rides 0 to 38 (the most valuable) and 45; sorted by name R06..R44, then R99.
    std::vector<int> kept(list, list + MARKETING_RIDE_LIST_MAX);
    std::vector<int> expected;
    // Names run against the index, so ascending names mean descending rides: R06 is ride 38, R44
    // is ride 0.
    for (int i = 38; i >= 0; --i)
        expected.push_back(i);
    expected.push_back(45);
    EXPECT_EQ(kept, expected);
}

TEST_F(MarketingLists, TheItemListHoldsTheAllowedItemsSold) {
    const uint8_t items[] = {5, 0, 34, 35, 5, SHOP_ITEM_NONE, 21};
    for (int i = 0; i < int(sizeof(items)); ++i) {
        // Each ride gets an object of its own, and the item sold hangs on that object, not on the
        // ride.
        park_test_ride_objects().Set(i, 0, 0, items[i]);
        TestRide wanted;
        wanted.m_Object = uint8_t(i);
        park_test_add_ride(i, wanted);
    }
    uint8_t list[65];
    // Seven rides give three entries in ascending order: the second 5 is merged, 0 and 34 are
    // masked out, and the ride selling nothing adds none.
    ASSERT_EQ(marketing_build_item_list(list), 3);
    // 0 and 34 are not offered by the masks; 5 is sold twice.
    EXPECT_EQ(std::vector<int>(list, list + 4), (std::vector<int>{5, 21, 35, MARKETING_LIST_END}));
}
