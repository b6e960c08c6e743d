#pragma once
// The records of the finance and marketing windows: the book's months, the campaigns, and
// the buttons the windows send.
#include <cstdint>

#include "game/core/finance_types.h"
#include "game/core/list_models_types.h"
#include "text_ids.h"  // generated from resources/text/english.txt

// ---- Window records -----------------------------------------------------------------------------

constexpr int FINANCE_WINDOW_MONTHS = 12;
constexpr int FINANCE_TITLE_BYTES = 128;
constexpr int FINANCE_MESSAGE_BYTES = 256;

struct FinanceMonthRow {
    int32_t m_Month;  // month index + 2
    int32_t m_Year;   // from 1
    int32_t m_Values[EXPENDITURE_CATEGORY_COUNT];
    int32_t m_Total;
};

struct FinanceCampaignRow {
    uint8_t m_Running;
    uint8_t m_CanStart;
    char m_Title[FINANCE_TITLE_BYTES];  // UTF-8
    int32_t m_WeeklyCost;
    int32_t m_WeeksLeft;
};

// The finance screen's record, filled by finance_window_refresh.
struct FinanceWindowRecord {
    uint8_t m_Filled;
    uint8_t m_Open;
    uint8_t m_Reserved[2];
    int32_t m_Zero;  // set to 0 on every fill
    int32_t m_MonthCount;
    FinanceMonthRow m_Months[FINANCE_WINDOW_MONTHS];  // the current month first
    int32_t m_Loan;
    int32_t m_InterestRate;
    int32_t m_Cash;
    uint8_t m_ObjectiveIsProfit;  // objective type 11
    int32_t m_ParkValue;
    int32_t m_CompanyValue;
    int32_t m_LastMonthProfit;  // categories 6 to 9 of last month
    int32_t m_CashMinusLoan;
    int32_t m_HistoryCashMinusLoan[32];
    int32_t m_HistoryParkValue[32];
    int32_t m_WeeklyEstimate;
    int32_t m_HistoryWeeklyProfit[32];
    FinanceCampaignRow m_Campaigns[MARKETING_CAMPAIGN_COUNT];
    DropdownList m_FundingList;  // built on the first fill
    int32_t m_FundingCost;
    uint8_t m_CategoryHasItems[7];
    uint8_t m_CategorySelected[7];
    int32_t m_ChartTabs[6];  // the screen's chart tabs, reset on open
    // A refused button leaves the error text here for the HUD.
    uint8_t m_MessageWaiting;
    char m_Message[FINANCE_MESSAGE_BYTES];
};

// The finance window's buttons, as the calls below take them.
enum FinanceWindowButton : int {
    FINANCE_BUTTON_BORROW = 0,  // 10000 more
    FINANCE_BUTTON_REPAY = 1,   // 10000 back, or what is left
    FINANCE_BUTTON_FUNDING = 2,
    FINANCE_BUTTON_CATEGORY_FIRST = 3,  // + the research category, 0 to 6
    FINANCE_BUTTON_CATEGORY_LAST = 9,
};

// The marketing screen's record for one campaign type.
struct MarketingWindowRecord {
    uint8_t m_Filled;
    uint8_t m_Open;
    uint8_t m_CanStart;
    int32_t m_Type;
    char m_Title[FINANCE_TITLE_BYTES];  // UTF-8
    int32_t m_WeeklyCost;
    ValueRange m_Weeks;  // 2 to 6, step 1
    int32_t m_TotalCost;
    uint8_t m_HasTargets;  // types 1, 3 and 5
    DropdownList m_Targets;
    uint8_t m_MessageWaiting;
    char m_Message[FINANCE_MESSAGE_BYTES];
};

constexpr int MARKETING_RIDE_LIST_MAX = 40;
constexpr uint8_t MARKETING_LIST_END = 255;
