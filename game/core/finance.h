#pragma once
// The park's money: cash, loan and interest, the book of income and expenditure for
// the last 16 months, a daily estimate of weekly profit and the six marketing
// campaigns. Every cost or refund of a game command is charged here by the executor;
// periodic costs by the date jobs. Money is computed in 64 bits and kept within the
// 32 bits it is stored in (clamped, never wrapped).
#include <cstdint>

#include "game/core/finance_types.h"
#include "game/core/finance_window_types.h"
#include "game/core/list_models.h"
#include "text_ids.h"  // generated from resources/text/english.txt

// Expenditure categories used by the game core (the others belong to their callers).
enum : uint8_t {
    EXPENDITURE_LAND_PURCHASE = 2,
    EXPENDITURE_LANDSCAPING = 3,
    EXPENDITURE_PARK_ENTRANCE_TICKETS = 4,
    EXPENDITURE_SHOP_SALES = 6,
    EXPENDITURE_FOOD_DRINK_STOCK = 9,
    EXPENDITURE_MARKETING = 11,
    EXPENDITURE_RESEARCH = 12,
    EXPENDITURE_INTEREST = 13,
};

constexpr uint16_t STRING_NOT_ENOUGH_CASH = TEXT_NOT_ENOUGH_CASH;
constexpr uint16_t STRING_NOT_ENOUGH_CASH_TO_REPAY = TEXT_NOT_ENOUGH_CASH_TO_REPAY;
constexpr uint16_t STRING_LOAN_ABOVE_MAXIMUM = TEXT_LOAN_ABOVE_MAXIMUM;
constexpr uint16_t STRING_MARKETING_FORBIDDEN = TEXT_MARKETING_FORBIDDEN;

constexpr int32_t FINANCE_DEFAULT_CASH = 100000;
constexpr int32_t FINANCE_DEFAULT_LOAN = 100000;
constexpr int32_t FINANCE_DEFAULT_MAX_LOAN = 200000;
constexpr uint8_t FINANCE_DEFAULT_INTEREST_RATE = 10;

extern const uint8_t g_ExpenditureCountsAsTakings[EXPENDITURE_CATEGORY_COUNT];
extern const int32_t g_MarketingWeeklyCost[MARKETING_CAMPAIGN_COUNT];
extern const uint16_t g_StaffWages[4];
extern const int32_t g_ResearchFundingCost[4];

// ---- Cash and charges ---------------------------------------------------------------------------

// Books a cost (positive) or income (negative) under the executor's current
// expenditure category: cash, this month's column of the category, and today's
// takings when the category counts towards them.
void finance_payment(int32_t amount);
// 1 when the amount is 0 or less, or the cash covers it and spending is allowed;
// otherwise 0 with the executor's error reason set to 827.
int finance_can_afford(int32_t amount);
int32_t finance_get_cash();
// Rewrite the scrambled copy from the plain cash, and the check word (after a load
// and when a scenario is set up).
void finance_rescramble_cash();
void finance_update_cash_check();
// Whether the check word and the scrambled copy agree with cash and loans.
bool finance_cash_check_ok();
// New-park money: cash 100000, loan 100000, maximum 200000, rate 10 %, empty book.
void finance_reset();
// A loaded negative loan (a damaged file) reads 0, with a log line; a check word that
// held before still holds.
void finance_fix_after_load();

// ---- Periodic work (date jobs) ------------------------------------------------------------------

// Day start: the estimate of weekly profit from today's takings and the running costs.
void finance_daily_update();
// Each quarter month unless money is disabled: (rate x loan x 5) >> 14, category 13.
void finance_pay_loan_interest();
// Each quarter month: counts the campaigns' weeks down and reports the ones that end.
void marketing_update_campaigns();
// Month end: every month row moves one back; month 0 becomes zeros.
void finance_shift_history();

// ---- Commands -----------------------------------------------------------------------------------

// Command 45: the first value is the new loan. Cost 0: the cash moves directly.
void game_command_set_loan(int32_t x, int32_t y, uint32_t flags, int32_t newLoan, int32_t v2, int32_t v3, int32_t v4,
                           int32_t* cost, int32_t* res1, int32_t* res2);
// Command 48: campaign type, target, weeks. Cost weeks x the campaign's weekly cost.
void game_command_start_marketing_campaign(int32_t x, int32_t y, uint32_t flags, int32_t type, int32_t target,
                                           int32_t weeks, int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);

// ---- Window records -----------------------------------------------------------------------------

// Each returns the record.
FinanceWindowRecord* finance_window_open();
FinanceWindowRecord* finance_window_refresh();
// Borrow or repay (command 45).
FinanceWindowRecord* finance_window_button(int id);
// A research category button: the category on or off.
FinanceWindowRecord* finance_window_toggle(int id, bool on);
// The funding button: the research funding level of the list entry.
FinanceWindowRecord* finance_window_menu(int id, int entry);
FinanceWindowRecord* finance_window_close();

// Each returns the record; open gives null for a type outside 0 to 5.
MarketingWindowRecord* marketing_window_open(int type);
MarketingWindowRecord* marketing_window_refresh();
// 1: 2 to 6 weeks.
MarketingWindowRecord* marketing_set_campaign_length(int id, int weeks);
// 0: the target list entry.
MarketingWindowRecord* marketing_set_campaign_target(int id, int entry);
MarketingWindowRecord* marketing_start_selected_campaign();
MarketingWindowRecord* marketing_window_close();

// The rides a campaign may promote, sorted by name, ended by 255 (room for 41 bytes).
// Returns the count.
int marketing_build_ride_list(uint8_t* out);
// The shop items a campaign may promote, increasing, ended by 255 (room for 65 bytes).
// Returns the count.
int marketing_build_item_list(uint8_t* out);
