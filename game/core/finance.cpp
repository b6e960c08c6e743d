// The park's money, the marketing campaigns and the records of the finance and
// marketing screens.
#include "game/core/finance.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/debug_options.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/news.h"
#include "game/core/window_update.h"
#include "game/map/research.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "text_ids.h"  // generated from resources/text/english.txt

// Guards the park's cash, books payments, runs the marketing campaigns and fills the two window
// records that the screens read. Cash is held as a plain value, a scrambled copy and a check word;
// finance_payment and the loan command verify these before changing the cash, then rewrite them
// through store_cash. The category to book under travels in the shared
// g_GameCommandExpenditureCategory, so it must be set before finance_payment runs. The finance
// buttons and the campaign start issue game commands, while research choices go straight into the
// park state. The refresh functions then copy the results into the records.
const uint8_t g_ExpenditureCountsAsTakings[EXPENDITURE_CATEGORY_COUNT] = {1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0};
// Indexed by campaign type. The start command reports weeks times this value: type 4 for 3 weeks
// costs 10500.
const int32_t g_MarketingWeeklyCost[MARKETING_CAMPAIGN_COUNT] = {500, 500, 500, 500, 3500, 2000};
// Indexed by staff type 0 to 3; staff_wages tests the type before reading here.
const uint16_t g_StaffWages[4] = {500, 800, 600, 550};
const int32_t g_ResearchFundingCost[4] = {0, 1000, 2000, 4000};

namespace {

constexpr uint16_t STRING_ITEM_NAME_LOW = TEXT_ITEM_NAME_PLURAL;
// Lowered by 32 so that the item number can be added unchanged: item 32 yields
// TEXT_ITEM_NAME_PLURAL_HIGH itself.
constexpr uint16_t STRING_ITEM_NAME_HIGH = TEXT_ITEM_NAME_PLURAL_HIGH - 32;
constexpr uint16_t STRING_FUNDING_LEVEL = TEXT_RESEARCH_FUNDING;
constexpr uint16_t STRING_CAMPAIGN_TITLE = TEXT_CAMPAIGN;
constexpr uint16_t STRING_CAMPAIGN_RUNNING = TEXT_CAMPAIGN_RUNNING;
constexpr uint16_t STRING_CAMPAIGN_ENDED = TEXT_NEWS_CAMPAIGN_ENDED;
constexpr uint16_t STRING_BORROW_TITLE = TEXT_CANT_BORROW;
constexpr uint16_t STRING_REPAY_TITLE = TEXT_CANT_REPAY;
constexpr uint16_t STRING_START_CAMPAIGN_TITLE = TEXT_CANT_START_CAMPAIGN;
constexpr int32_t LOAN_STEP = 10000;
constexpr int SHOP_ITEM_COUNT = 64;

// ---- Cash guard ------------------------------------------------------------------
// The scrambled copy is a rotation of the cash times an odd constant; both steps can
// be undone, and 0 stays 0, so a cleared state is consistent.

constexpr uint32_t SCRAMBLE_FACTOR = 0x2545F491u;

constexpr uint32_t inverse_of_odd(uint32_t a) {
    // The argument must be odd, as an even number has no inverse modulo 2^32. Any odd a has a * a
    // equal to 1 modulo 8, so the start already has 3 correct bits, and the steps give 6, 12, 24,
    // 48 and more. For a = 3 the first step gives -21, and 3 * -21 = -63, which is 1 modulo 64.
    uint32_t x = a;  // Newton: each step doubles the correct low bits
    for (int i = 0; i < 5; ++i)
        x *= 2u - a * x;
    return x;
}
constexpr uint32_t UNSCRAMBLE_FACTOR = inverse_of_odd(SCRAMBLE_FACTOR);
static_assert(SCRAMBLE_FACTOR * UNSCRAMBLE_FACTOR == 1u);

// n must lie in 1 to 31: a shift by 32 would be undefined for a 32-bit value.
constexpr uint32_t rotl(uint32_t v, int n) { return (v << n) | (v >> (32 - n)); }
constexpr uint32_t rotr(uint32_t v, int n) { return (v >> n) | (v << (32 - n)); }

// The product is taken unsigned, so it wraps in a defined way for negative or large cash.
// unscramble must undo the steps in reverse order, rotation first, with the same count of 9.
constexpr uint32_t scramble(int32_t cash) { return rotl(uint32_t(cash) * SCRAMBLE_FACTOR, 9); }
constexpr int32_t unscramble(uint32_t word) { return int32_t(rotr(word, 9) * UNSCRAMBLE_FACTOR); }
static_assert(unscramble(scramble(-123456789)) == -123456789);

// Each value has its own factor and the loans their own rotations, so exchanging two values
// normally changes the word. The loan and its maximum are covered too: after a direct write to
// either, the word must be renewed or the next check fails. Three zeros give 0, which matches a
// cleared state.
constexpr uint32_t check_word(int32_t cash, int32_t loan, int32_t maxLoan) {
    return (uint32_t(cash) * 0x9E3779B1u) ^ rotl(uint32_t(loan) * 0x85EBCA77u, 13) ^
           rotl(uint32_t(maxLoan) * 0xC2B2AE3Du, 7);
}

ParkState& park() { return g_GameState.m_Park; }
FinanceState& money() { return g_GameState.m_Park.m_Finance; }

// Sums are made in 64 bits and brought back here, so an overflow stops at the limit instead of
// wrapping to the other sign.
int32_t clamp_i32(int64_t value) {
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return int32_t(value);
}

void store_cash(int64_t cash) {
    // Writes the three forms of the cash together. A new loan or maximum must be in place before
    // this call, because the check word is computed from them as they stand.
    FinanceState& f = money();
    f.m_Cash = clamp_i32(cash);
    f.m_CashScrambled = scramble(f.m_Cash);
    f.m_CashCheck = check_word(f.m_Cash, f.m_Loan, f.m_MaxLoan);
}

// A failed check means the state was changed from outside: the scrambled copy, which
// the readers use, wins over the plain one.
void verify_cash() {
    if (finance_cash_check_ok())
        return;
    engine_log("Finance: the cash check failed; the cash is taken from its guarded copy");
    // Storing also renews the check word over the present loan and maximum, so the next check
    // passes and the message is not repeated for the same mismatch.
    store_cash(unscramble(money().m_CashScrambled));
}

bool money_disabled() { return (park().m_Head.m_Flags & PARK_FLAG_NO_MONEY) != 0; }

// ---- Texts -----------------------------------------------------------------------

void set_name_args(GameTextArgs& args, int offset, uint16_t id, uint16_t arg0, uint16_t arg1) {
    // Takes six bytes from the offset on: a text id and its two arguments, each 16 bits wide.
    game_text_args_set_u16(args, offset, id);
    game_text_args_set_u16(args, offset + 2, arg0);
    game_text_args_set_u16(args, offset + 4, arg1);
}

uint16_t item_name_id(int item) {
    // Item 5 gives STRING_ITEM_NAME_LOW + 5; item 40 gives TEXT_ITEM_NAME_PLURAL_HIGH + 8.
    return uint16_t(item < 32 ? STRING_ITEM_NAME_LOW + item : STRING_ITEM_NAME_HIGH + item);
}

// These two tests decide how the target byte is read throughout: a ride number for types 1 and 5,
// an item number for type 3. For the other types the byte has no meaning and the subject is the
// park.
bool campaign_targets_ride(int campaign) { return campaign == 1 || campaign == 5; }
bool campaign_targets_item(int campaign) { return campaign == 3; }

// Targets come from park files: a ride must be in use, an item one of the 64.
bool campaign_target_valid(int campaign, uint8_t target) {
    if (campaign_targets_ride(campaign))
        return ride_get_used(target) != nullptr;
    if (campaign_targets_item(campaign))
        return target < SHOP_ITEM_COUNT;
    return true;
}

// The campaign's subject at `offset`: its ride, its item or the park.
void set_campaign_subject_args(GameTextArgs& args, int offset, int campaign, uint8_t target) {
    // With an invalid target the arguments stay as the caller left them, so callers clear them
    // first. This test is also what permits the dereference of ride_get_used below.
    if (!campaign_target_valid(campaign, target)) {
        engine_log("Marketing campaign %d has no valid target (%d)", campaign, int(target));
        return;
    }
    // The name's text id is itself an argument here, followed by the name's own arguments, since
    // the campaign text embeds the name. An item name needs only its id.
    if (campaign_targets_ride(campaign)) {
        const Ride& ride = *ride_get_used(target);
        set_name_args(args, offset, ride.m_Name, ride.m_NameArg, ride.m_NameNumber);
    } else if (campaign_targets_item(campaign)) {
        game_text_args_set_u16(args, offset, item_name_id(target));
    } else {
        const ParkHead& head = park().m_Head;
        set_name_args(args, offset, head.m_NameId, head.m_NameArg0, head.m_NameArg1);
    }
}

void format_utf8(uint16_t id, const GameTextArgs* args, char* out, size_t capacity) {
    // The text is formatted in the game's character set first and converted afterwards, so the
    // capacity given by the caller counts UTF-8 bytes. args may be null for a text without
    // arguments.
    char text[512];
    format_string(id, text, sizeof(text), args);
    game_charset_to_utf8(text, out, capacity);
}

void copy_error_text(uint8_t& waiting, char* message, size_t capacity) {
    string_copy_bounded(message, game_command_error_text(), capacity);
    waiting = 1;
}

// ---- Window records --------------------------------------------------------------

FinanceWindowRecord s_FinanceWindow;
// Both records last for the whole run and the window functions hand out their addresses, so a
// pointer kept by a screen stays valid and shows later changes.
MarketingWindowRecord s_MarketingWindow;

int32_t staff_wages() {
    // One wage is added per staff member: two of type 0 and one of type 1 make 1800. A type
    // outside the table adds nothing.
    int64_t total = 0;
    peep_for_each([&](const SpriteRecord& peep) {
        if (peep_field_u8(peep, PEEP_FIELD_TYPE) != PEEP_TYPE_STAFF)
            return;
        const uint8_t type = peep_field_u8(peep, PEEP_FIELD_STAFF_TYPE);
        if (type < 4)
            total += g_StaffWages[type];
    });
    return clamp_i32(total);
}

// The funding level from a park file may be anything; the table has four.
int funding_level() {
    const uint8_t level = park().m_Research.m_FundingLevel;
    // A level past the table reads as the highest one. The stored byte is left as it is, so code
    // that uses it as an index should come through here.
    return level < RESEARCH_FUNDING_LEVELS ? level : RESEARCH_FUNDING_LEVELS - 1;
}

int64_t ride_running_costs() {
    int64_t total = 0;
    for (const Ride& ride : park().m_Rides) {
        // A ride with any status other than closed counts, not just an open one.
        if (!ride_is_used(ride) || ride.m_Status == RIDE_STATUS_CLOSED)
            continue;
        const uint16_t cost = ride.m_RunningCost;
        // The none value is a marker and must not be added as if it were an amount.
        if (cost != RIDE_RUNNING_COST_NONE)
            total += cost;
    }
    return total;
}

void fill_month_rows(FinanceWindowRecord& w) {
    const int monthYear = g_GameState.m_Date.m_MonthYear;
    // The month counter starts at 0, so the first month already shows one row.
    w.m_MonthCount = monthYear + 1 < FINANCE_WINDOW_MONTHS ? monthYear + 1 : FINANCE_WINDOW_MONTHS;
    for (int row = 0; row < FINANCE_WINDOW_MONTHS; ++row) {
        FinanceMonthRow& out = w.m_Months[row];
        const int when = monthYear - row;
        // Cleared before the test below, so rows from before the park's first month stay empty and
        // keep nothing from an earlier park.
        out = FinanceMonthRow{};
        if (when < 0)
            continue;
        // A year has eight months, numbered 2 to 9 here. With the counter at 10, row 0 is month 4
        // of year 2, and row 3 (counter 7) is month 9 of year 1.
        out.m_Month = (when & 7) + 2;
        out.m_Year = when / 8 + 1;
        int64_t total = 0;
        for (int c = 0; c < EXPENDITURE_CATEGORY_COUNT; ++c) {
            // The row number is also the age in months, which holds because finance_shift_history
            // moves the table by one row at a time.
            out.m_Values[c] = park().m_Expenditure[row][c];
            total += out.m_Values[c];
        }
        out.m_Total = clamp_i32(total);
    }
}

bool campaign_running(int campaign) { return park().m_Campaigns[campaign].m_Weeks != 0; }

bool campaign_can_start(int campaign) {
    // Only types 0 and 2 have conditions: they need paid park entry, and each is blocked while the
    // other is running.
    if (campaign != 0 && campaign != 2)
        return true;
    if (park().m_Head.m_Flags & PARK_FLAG_FREE_PARK_ENTRY)
        return false;
    return !campaign_running(campaign == 0 ? 2 : 0);
}

void fill_campaign_rows(FinanceWindowRecord& w) {
    for (int c = 0; c < MARKETING_CAMPAIGN_COUNT; ++c) {
        FinanceCampaignRow& row = w.m_Campaigns[c];
        const MarketingCampaign& campaign = park().m_Campaigns[c];
        row = FinanceCampaignRow{};
        row.m_WeeklyCost = g_MarketingWeeklyCost[c];
        if (campaign.m_Weeks != 0) {
            GameTextArgs args{};
            set_campaign_subject_args(args, 0, c, campaign.m_Target);
            format_utf8(uint16_t(STRING_CAMPAIGN_RUNNING + c), &args, row.m_Title, sizeof(row.m_Title));
            row.m_Running = 1;
            // The started mark shares this byte and is masked off, or a new campaign would show
            // far too many weeks.
            row.m_WeeksLeft = campaign.m_Weeks & ~MARKETING_WEEKS_NEW;
        } else {
            GameTextArgs args{};
            format_utf8(uint16_t(STRING_CAMPAIGN_TITLE + c), &args, row.m_Title, sizeof(row.m_Title));
            row.m_CanStart = campaign_can_start(c) ? 1 : 0;
        }
    }
}

void build_marketing_targets(MarketingWindowRecord& w) {
    dropdown_list_reset(w.m_Targets);
    // Room for all 64 items and the end marker that the list builder writes after them.
    uint8_t list[SHOP_ITEM_COUNT + 1];
    if (campaign_targets_ride(w.m_Type)) {
        const int count = marketing_build_ride_list(list);
        for (int i = 0; i < count; ++i) {
            // No null test is needed, as the list builder takes only rides in use.
            const Ride& ride = *ride_get_used(list[i]);
            GameTextArgs args{};
            // Here the ride's name is the text being formatted, so its arguments start at offset
            // 0. In set_campaign_subject_args the name id comes first.
            set_name_args(args, 0, ride.m_NameArg, ride.m_NameNumber, 0);
            char name[DROPDOWN_TEXT_BYTES];
            format_utf8(ride.m_Name, &args, name, sizeof(name));
            // The ride number goes along as the entry's value. The start command needs that
            // number, not the position in the list.
            dropdown_list_add_text(w.m_Targets, name, list[i]);
        }
    } else if (campaign_targets_item(w.m_Type)) {
        const int count = marketing_build_item_list(list);
        for (int i = 0; i < count; ++i)
            dropdown_list_add_string_id(w.m_Targets, item_name_id(list[i]), list[i]);
    }
    // Nothing is chosen at first, which keeps m_CanStart at 0 for a campaign that needs a target.
    w.m_Targets.m_Selected = DROPDOWN_NONE;
}

// The displayed name of a ride, for sorting.
void ride_display_name(const Ride& ride, char* out, size_t capacity) {
    GameTextArgs args{};
    set_name_args(args, 0, ride.m_NameArg, ride.m_NameNumber, 0);
    format_string(ride.m_Name, out, capacity, &args);
}

}  // namespace

// ---- Cash and charges ---------------------------------------------------------------

void finance_payment(int32_t amount) {
    // Positive amounts are charges, negative ones receipts. The debug option drops charges
    // entirely, including their booking, while receipts still come in.
    if (amount > 0 && debug_flag_is_set(DEBUG_OPTION_NO_CHARGES))
        return;
    // Must come before the cash is read below: the plain value is used there, and this replaces it
    // if it disagrees with the guarded copy.
    verify_cash();
    ParkState& p = park();
    store_cash(int64_t(money().m_Cash) - amount);
    const uint8_t category = g_GameCommandExpenditureCategory;
    // The cash has already changed at this point; an unknown category only loses the booking.
    if (category < EXPENDITURE_CATEGORY_COUNT) {
        int32_t& cell = p.m_Expenditure[0][category];
        // The table holds the effect on the cash, so a charge of 300 books -300 and a receipt of
        // 50 books +50.
        cell = clamp_i32(int64_t(cell) - amount);
        // Only the marked categories enter the day's takings, from which finance_daily_update
        // projects a week. Wages, loan interest and research are estimated there separately.
        if (g_ExpenditureCountsAsTakings[category])
            p.m_DailyIncome = clamp_i32(int64_t(p.m_DailyIncome) - amount);
    } else {
        engine_log("Finance: payment of %d in unknown category %d not booked", int(amount), int(category));
    }
    post_window_update(WINDOW_UPDATE_FINANCE, 0);
}

int finance_can_afford(int32_t amount) {
    // Free actions and refunds pass even when the park refuses all expenses or the cash is
    // negative.
    if (amount <= 0)
        return 1;
    // Cash equal to the amount is enough.
    if ((park().m_Head.m_Flags & PARK_FLAG_REFUSE_ALL_EXPENSES) == 0 && finance_get_cash() >= amount)
        return 1;
    // The reason is set only on refusal, so a caller can report failure without choosing a text.
    g_GameCommandErrorReason = STRING_NOT_ENOUGH_CASH;
    return 0;
}

// Reads the guarded copy only; a write to m_Cash alone does not show until the copy is renewed.
int32_t finance_get_cash() { return unscramble(money().m_CashScrambled); }

// Makes the plain cash the valid one. The check word is not renewed here, so after a changed cash
// finance_update_cash_check is needed as well.
void finance_rescramble_cash() { money().m_CashScrambled = scramble(money().m_Cash); }

void finance_update_cash_check() {
    const FinanceState& f = money();
    money().m_CashCheck = check_word(f.m_Cash, f.m_Loan, f.m_MaxLoan);
}

bool finance_cash_check_ok() {
    const FinanceState& f = money();
    // Both halves are needed: the word ties the plain cash to the loans, and the second test ties
    // it to the scrambled copy that the readers use.
    return f.m_CashCheck == check_word(f.m_Cash, f.m_Loan, f.m_MaxLoan) && f.m_CashScrambled == scramble(f.m_Cash);
}

void finance_fix_after_load() {
    FinanceState& f = money();
    if (f.m_Loan >= 0)
        return;
    engine_log("Finance: the loaded loan %d is negative, read as 0", int(f.m_Loan));
    // Must be asked before the loan changes, because the check word covers the loan and would no
    // longer match.
    const bool checked = finance_cash_check_ok();
    f.m_Loan = 0;
    // Renewed only if the check held before. Otherwise an earlier mismatch would be covered up and
    // verify_cash could not restore the cash.
    if (checked)
        finance_update_cash_check();
}

void finance_reset() {
    ParkState& p = park();
    std::memset(p.m_Expenditure, 0, sizeof(p.m_Expenditure));
    p.m_DailyIncome = 0;
    p.m_WeeklyProfitEstimate = 0;
    p.m_ProfitHistorySum = 0;
    p.m_ProfitHistoryDays = 0;
    FinanceState& f = money();
    f.m_Loan = FINANCE_DEFAULT_LOAN;
    f.m_MaxLoan = FINANCE_DEFAULT_MAX_LOAN;
    f.m_InterestRate = FINANCE_DEFAULT_INTEREST_RATE;
    // Comes last, since the check word must include the loan and maximum set above.
    store_cash(FINANCE_DEFAULT_CASH);
}

// ---- Periodic work --------------------------------------------------------------------

void finance_daily_update() {
    ParkState& p = park();
    // One day's takings stand for a week of seven such days. The counter restarts at once, so the
    // next call sees only the new day.
    const int64_t takings = int64_t(p.m_DailyIncome) * 7;
    p.m_DailyIncome = 0;
    int64_t costs = 0;
    // Without money the estimate consists of takings alone.
    if (!money_disabled())
        costs = -int64_t(staff_wages()) - research_funding_cost() - money().m_Loan / 600 - 2 * ride_running_costs();
    // The costs are quartered to fit one week. Takings of 100 a day give 700; wages 500, research
    // 1000, a loan of 60000 (100) and ride costs of 200 counted twice give -2000, a quarter of
    // which is -500, so the estimate is 200.
    const int32_t estimate = clamp_i32(takings + costs / 4);
    p.m_WeeklyProfitEstimate = estimate;
    p.m_ProfitHistorySum = clamp_i32(int64_t(p.m_ProfitHistorySum) + estimate);
    // The count stops at its limit instead of overflowing.
    if (p.m_ProfitHistoryDays < INT32_MAX)
        ++p.m_ProfitHistoryDays;
    post_window_update(WINDOW_UPDATE_FINANCE, 0);
}

void finance_pay_loan_interest() {
    if (money_disabled())
        return;
    // finance_payment takes its category from this global; without this line the interest would be
    // booked under whatever was set last.
    g_GameCommandExpenditureCategory = EXPENDITURE_INTEREST;
    const FinanceState& f = money();
    // Rate 10 on a loan of 10000 gives 500000 >> 14, which is 30; the fraction is dropped. The
    // 64-bit product keeps a large loan from overflowing.
    finance_payment(clamp_i32((int64_t(f.m_InterestRate) * f.m_Loan * 5) >> 14));
}

void marketing_update_campaigns() {
    for (int c = 0; c < MARKETING_CAMPAIGN_COUNT; ++c) {
        MarketingCampaign& campaign = park().m_Campaigns[c];
        if (campaign.m_Weeks == 0)
            continue;
        post_window_update(WINDOW_UPDATE_FINANCE, 0);
        // The first update after the start only removes the mark, so the part week before it is
        // not counted. A campaign of 2 weeks goes from marked 2 to 2, then 1, then 0, and the news
        // item appears on the third update.
        if (campaign.m_Weeks & MARKETING_WEEKS_NEW) {
            campaign.m_Weeks = uint8_t(campaign.m_Weeks & ~MARKETING_WEEKS_NEW);
            continue;
        }
        if (--campaign.m_Weeks != 0)
            continue;
        // These arguments are shared, so leftovers from another text must go. Campaigns for the
        // park itself leave them empty.
        game_text_args_clear(g_CommonFormatArgs);
        if (campaign_targets_ride(c) || campaign_targets_item(c))
            set_campaign_subject_args(g_CommonFormatArgs, 0, c, campaign.m_Target);
        news_add_item(NEWS_TYPE_PLAIN, uint16_t(STRING_CAMPAIGN_ENDED + c), 0);
    }
}

void finance_shift_history() {
    ParkState& p = park();
    // The ranges overlap, which memmove allows and memcpy does not. The oldest month drops out.
    std::memmove(p.m_Expenditure[1], p.m_Expenditure[0], sizeof(p.m_Expenditure[0]) * (EXPENDITURE_MONTHS - 1));
    // finance_payment books into row 0, so the new month has to start from zero.
    std::memset(p.m_Expenditure[0], 0, sizeof(p.m_Expenditure[0]));
    post_window_update(WINDOW_UPDATE_FINANCE, 0);
}

// ---- Commands ---------------------------------------------------------------------------

void game_command_set_loan(int32_t, int32_t, uint32_t flags, int32_t newLoan, int32_t, int32_t, int32_t, int32_t* cost,
                           int32_t*, int32_t*) {
    g_GameCommandExpenditureCategory = EXPENDITURE_INTEREST;
    FinanceState& f = money();
    // Compared unsigned, so that a negative new loan is above any loan; a negative current
    // loan (a damaged file) counts as none, else every new loan would be a repayment.
    const int32_t oldLoan = f.m_Loan < 0 ? 0 : f.m_Loan;
    // Repayments skip the maximum test, so a loan that lies above the maximum can still be paid
    // down.
    if (uint32_t(newLoan) <= uint32_t(oldLoan)) {
        if (int64_t(finance_get_cash()) < int64_t(oldLoan) - newLoan) {
            g_GameCommandErrorReason = STRING_NOT_ENOUGH_CASH_TO_REPAY;
            *cost = GAME_COMMAND_FAILURE;
            return;
        }
    } else if (uint32_t(newLoan) > uint32_t(f.m_MaxLoan)) {
        g_GameCommandErrorReason = STRING_LOAN_ABOVE_MAXIMUM;
        *cost = GAME_COMMAND_FAILURE;
        return;
    }
    // Without the apply flag the tests above have run but nothing changes, which lets a caller ask
    // whether the loan would be accepted.
    if (flags & GAME_COMMAND_FLAG_APPLY) {
        // Has to precede the new loan: the check word still covers the old one, and a later check
        // would fail.
        verify_cash();
        // The cash moves by the difference, so going from 10000 to 20000 adds 10000. It bypasses
        // finance_payment, so borrowing and repaying never show in the month's expenditure.
        const int64_t cash = int64_t(f.m_Cash) + (int64_t(newLoan) - oldLoan);
        // Set before store_cash, which computes the check word from it.
        f.m_Loan = newLoan;
        store_cash(cash);
        post_window_update(WINDOW_UPDATE_FINANCE, 0);
    }
    *cost = 0;
}

void game_command_start_marketing_campaign(int32_t, int32_t, uint32_t flags, int32_t type, int32_t target,
                                           int32_t weeks, int32_t, int32_t* cost, int32_t*, int32_t*) {
    g_GameCommandExpenditureCategory = EXPENDITURE_MARKETING;
    if (park().m_Head.m_Flags & PARK_FLAG_FORBID_MARKETING_CAMPAIGN) {
        g_GameCommandErrorReason = STRING_MARKETING_FORBIDDEN;
        *cost = GAME_COMMAND_FAILURE;
        return;
    }
    // The weeks share their byte with the started mark.
    if (type < 0 || type >= MARKETING_CAMPAIGN_COUNT || weeks < 1 || weeks > 0x7F || target < 0 || target > 0xFF) {
        engine_log("Marketing campaign %d refused: %d weeks, target %d", int(type), int(weeks), int(target));
        *cost = GAME_COMMAND_FAILURE;
        return;
    }
    // The cost is reported with or without the apply flag; this function does not itself take it
    // from the cash.
    if (flags & GAME_COMMAND_FLAG_APPLY) {
        MarketingCampaign& campaign = park().m_Campaigns[type];
        // Replaces a running campaign of the same type, including its remaining weeks. The mark
        // tells marketing_update_campaigns not to count the first week change.
        campaign.m_Weeks = uint8_t(weeks | MARKETING_WEEKS_NEW);
        campaign.m_Target = uint8_t(target);
        post_window_update(WINDOW_UPDATE_FINANCE, 0);
    }
    *cost = weeks * g_MarketingWeeklyCost[type];
}

// ---- Finance window ---------------------------------------------------------------------

FinanceWindowRecord* finance_window_open() {
    FinanceWindowRecord& w = s_FinanceWindow;
    for (int32_t& tab : w.m_ChartTabs)
        tab = 0;
    research_update_remaining_categories();
    // Makes the next finance_window_refresh rebuild the funding list. Opening fills in no figures,
    // so a refresh has to follow.
    w.m_Filled = 0;
    w.m_Open = 1;
    w.m_MessageWaiting = 0;
    w.m_Message[0] = 0;
    return &w;
}

FinanceWindowRecord* finance_window_refresh() {
    FinanceWindowRecord& w = s_FinanceWindow;
    const ParkState& p = park();
    const FinanceState& f = money();
    w.m_Zero = 0;
    fill_month_rows(w);
    w.m_Loan = f.m_Loan;
    w.m_InterestRate = f.m_InterestRate;
    w.m_Cash = finance_get_cash();
    w.m_ObjectiveIsProfit = p.m_ObjectiveType == 11 ? 1 : 0;
    w.m_ParkValue = p.m_ParkValue;
    w.m_CompanyValue = f.m_CompanyValue;
    int64_t profit = 0;
    // Relies on the shop and food categories being consecutive. Stock costs are booked as negative
    // amounts, so a plain sum is the profit. Row 1 is last month.
    for (int c = EXPENDITURE_SHOP_SALES; c <= EXPENDITURE_FOOD_DRINK_STOCK; ++c)
        profit += p.m_Expenditure[1][c];
    w.m_LastMonthProfit = clamp_i32(profit);
    w.m_CashMinusLoan = clamp_i32(int64_t(w.m_Cash) - f.m_Loan);
    std::memcpy(w.m_HistoryCashMinusLoan, p.m_Histories.m_CashMinusLoan, sizeof(w.m_HistoryCashMinusLoan));
    std::memcpy(w.m_HistoryParkValue, p.m_Histories.m_ParkValue, sizeof(w.m_HistoryParkValue));
    w.m_WeeklyEstimate = p.m_WeeklyProfitEstimate;
    std::memcpy(w.m_HistoryWeeklyProfit, p.m_Histories.m_WeeklyProfit, sizeof(w.m_HistoryWeeklyProfit));
    fill_campaign_rows(w);
    // The entries are the same for the whole opening and are added once; the selection below is
    // set on each refresh, as the level can change.
    if (!w.m_Filled) {
        dropdown_list_reset(w.m_FundingList);
        for (int level = 0; level < RESEARCH_FUNDING_LEVELS; ++level)
            dropdown_list_add_string_id(w.m_FundingList, uint16_t(STRING_FUNDING_LEVEL + level), level);
    }
    dropdown_list_select_value(w.m_FundingList, funding_level());
    w.m_FundingCost = research_funding_cost();
    const uint16_t remaining = research_remaining_categories();
    for (int c = 0; c < RESEARCH_CATEGORY_COUNT; ++c) {
        // Bit c of each mask belongs to category c, the same layout that finance_window_toggle
        // writes.
        w.m_CategoryHasItems[c] = (remaining >> c) & 1;
        w.m_CategorySelected[c] = (p.m_Research.m_PriorityCategories >> c) & 1;
    }
    w.m_Filled = 1;
    return &w;
}

FinanceWindowRecord* finance_window_button(int id) {
    if (id != FINANCE_BUTTON_BORROW && id != FINANCE_BUTTON_REPAY) {
        engine_log("Unhandled IF button");
        return &s_FinanceWindow;
    }
    // The message belongs to this press alone.
    s_FinanceWindow.m_MessageWaiting = 0;
    s_FinanceWindow.m_Message[0] = 0;
    const int32_t current = money().m_Loan;
    // The last step of a repay asks for what is left, not for less than no loan. With nothing
    // owed the whole step is asked for, and the command refuses it as a loan above the maximum
    // (TEXT_LOAN_ABOVE_MAXIMUM), which the player is shown.
    const int64_t repay = current <= 0 ? LOAN_STEP : current < LOAN_STEP ? current : LOAN_STEP;
    // From a loan of 25000, repeated repay presses ask for 15000, then 5000, then 0.
    const int64_t step = id == FINANCE_BUTTON_BORROW ? LOAN_STEP : -repay;
    const int64_t loan = int64_t(current) + step;
    g_GameCommandErrorTitle = id == FINANCE_BUTTON_BORROW ? STRING_BORROW_TITLE : STRING_REPAY_TITLE;
    // A loan beyond 32 bits cannot be asked for; it would be above the maximum anyway.
    const int32_t asked = loan > INT32_MAX ? INT32_MAX : loan < INT32_MIN ? INT32_MIN : int32_t(loan);
    // Only a refusal is recorded here. The loan and cash in the record keep their old values until
    // finance_window_refresh runs.
    if (game_command_issue(GAME_COMMAND_SET_LOAN, 0, 0, GAME_COMMAND_FLAG_APPLY, asked) == GAME_COMMAND_FAILURE)
        copy_error_text(s_FinanceWindow.m_MessageWaiting, s_FinanceWindow.m_Message, sizeof(s_FinanceWindow.m_Message));
    return &s_FinanceWindow;
}

FinanceWindowRecord* finance_window_toggle(int id, bool on) {
    if (id < FINANCE_BUTTON_CATEGORY_FIRST || id > FINANCE_BUTTON_CATEGORY_LAST) {
        engine_log("Unhandled button in finance IF");
        return &s_FinanceWindow;
    }
    uint8_t& categories = park().m_Research.m_PriorityCategories;
    // The button ids are consecutive, so the distance from the first one is the category's bit
    // number.
    const uint8_t bit = uint8_t(1u << (id - FINANCE_BUTTON_CATEGORY_FIRST));
    categories = uint8_t(on ? categories | bit : categories & ~bit);
    return &s_FinanceWindow;
}

FinanceWindowRecord* finance_window_menu(int id, int entry) {
    if (id != FINANCE_BUTTON_FUNDING) {
        engine_log("Invalid ID in Finance menu");
        return &s_FinanceWindow;
    }
    const DropdownList& list = s_FinanceWindow.m_FundingList;
    if (entry < 0 || entry >= list.m_Count) {
        engine_log("Finance menu entry %d out of range", entry);
        return &s_FinanceWindow;
    }
    // The entry is a position in the list; the level is the value stored with it.
    const int32_t level = list.m_Entries[entry].m_Value;
    if (level >= 0 && level < RESEARCH_FUNDING_LEVELS)
        park().m_Research.m_FundingLevel = uint8_t(level);
    return &s_FinanceWindow;
}

FinanceWindowRecord* finance_window_close() {
    s_FinanceWindow.m_Open = 0;
    s_FinanceWindow.m_Filled = 0;
    return &s_FinanceWindow;
}

// ---- Marketing window -------------------------------------------------------------------

MarketingWindowRecord* marketing_window_open(int type) {
    if (type < 0 || type >= MARKETING_CAMPAIGN_COUNT) {
        engine_log("Unhandled campaign type %d", type);
        return nullptr;
    }
    MarketingWindowRecord& w = s_MarketingWindow;
    // Drops the previous campaign's choice, message and filled mark, so the refresh below builds
    // the lists anew.
    w = MarketingWindowRecord{};
    w.m_Type = type;
    w.m_Open = 1;
    return marketing_window_refresh();
}

MarketingWindowRecord* marketing_window_refresh() {
    MarketingWindowRecord& w = s_MarketingWindow;
    if (!w.m_Open)
        return &w;
    // Built once per opening. Rebuilding the targets on each refresh would clear the player's
    // selection, which marketing_set_campaign_target makes just before it refreshes.
    if (!w.m_Filled) {
        format_utf8(uint16_t(STRING_CAMPAIGN_TITLE + w.m_Type), nullptr, w.m_Title, sizeof(w.m_Title));
        w.m_WeeklyCost = g_MarketingWeeklyCost[w.m_Type];
        value_range_init(w.m_Weeks, 2, 6, 2, 1);
        w.m_HasTargets = campaign_targets_ride(w.m_Type) || campaign_targets_item(w.m_Type);
        build_marketing_targets(w);
        w.m_Filled = 1;
    }
    w.m_CanStart = (!w.m_HasTargets || w.m_Targets.m_Selected != DROPDOWN_NONE) ? 1 : 0;
    // Type 0 for 4 weeks shows 2000, the same product the start command reports.
    w.m_TotalCost = w.m_WeeklyCost * w.m_Weeks.m_Current;
    return &w;
}

MarketingWindowRecord* marketing_set_campaign_length(int id, int weeks) {
    if (id != 1) {
        engine_log("Unhandled campaign value");
        return &s_MarketingWindow;
    }
    // A length outside the range is ignored and the previous one stays.
    if (weeks >= s_MarketingWindow.m_Weeks.m_Minimum && weeks <= s_MarketingWindow.m_Weeks.m_Maximum)
        s_MarketingWindow.m_Weeks.m_Current = weeks;
    // The total follows the length at once.
    return marketing_window_refresh();
}

MarketingWindowRecord* marketing_set_campaign_target(int id, int entry) {
    if (id != 0) {
        engine_log("Unhandled campaign menu");
        return &s_MarketingWindow;
    }
    if (entry >= 0 && entry < s_MarketingWindow.m_Targets.m_Count)
        s_MarketingWindow.m_Targets.m_Selected = uint8_t(entry);
    // A chosen target lets the campaign start at once.
    return marketing_window_refresh();
}

MarketingWindowRecord* marketing_start_selected_campaign() {
    MarketingWindowRecord& w = s_MarketingWindow;
    if (!w.m_Open)
        return &w;
    const DropdownList& targets = w.m_Targets;
    // Campaigns for the park have an empty list, so no selection is below the count and 0 is sent,
    // a target value the command accepts.
    const int32_t target = targets.m_Selected < targets.m_Count ? targets.m_Entries[targets.m_Selected].m_Value : 0;
    g_GameCommandErrorTitle = STRING_START_CAMPAIGN_TITLE;
    if (game_command_issue(GAME_COMMAND_START_MARKETING_CAMPAIGN, 0, 0, GAME_COMMAND_FLAG_APPLY, w.m_Type, target,
                           w.m_Weeks.m_Current) == GAME_COMMAND_FAILURE)
        copy_error_text(w.m_MessageWaiting, w.m_Message, sizeof(w.m_Message));
    post_window_update(WINDOW_UPDATE_FINANCE, 0);
    return &w;
}

MarketingWindowRecord* marketing_window_close() {
    s_MarketingWindow = MarketingWindowRecord{};
    return &s_MarketingWindow;
}

// ---- List builders ----------------------------------------------------------------------

int marketing_build_ride_list(uint8_t* out) {
    uint8_t list[RIDE_COUNT];
    int count = 0;
    for (int i = 0; i < RIDE_COUNT; ++i) {
        const Ride& ride = park().m_Rides[i];
        if (ride_is_used(ride) && (ride_type_flags(ride.m_Type) & RIDE_TYPE_MARKETING_EXCLUDED) == 0)
            list[count++] = uint8_t(i);
    }
    // Drops the ride with the lowest value until the rest fit. On equal values the one later in
    // the list goes. This has to precede the sort, whose name array holds only
    // MARKETING_RIDE_LIST_MAX entries.
    while (count > MARKETING_RIDE_LIST_MAX) {
        int smallest = 0;
        for (int i = 1; i < count; ++i)
            if (park().m_Rides[list[i]].m_Value <= park().m_Rides[list[smallest]].m_Value)
                smallest = i;
        // The last entry fills the gap, which breaks the ride order; the sort by name follows
        // anyway.
        list[smallest] = list[--count];
    }
    if (count >= 2) {
        char names[MARKETING_RIDE_LIST_MAX][64];
        for (int i = 0; i < count; ++i)
            ride_display_name(park().m_Rides[list[i]], names[i], sizeof(names[i]));
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (int i = 0; i + 1 < count; ++i) {
                // Strictly greater: swapping equal names would keep the loop running forever.
                // Names and ride numbers are exchanged together, as each name belongs to the
                // number at the same position.
                if (string_compare(names[i], names[i + 1]) > 0) {
                    char name[64];
                    std::memcpy(name, names[i], sizeof(name));
                    std::memcpy(names[i], names[i + 1], sizeof(name));
                    std::memcpy(names[i + 1], name, sizeof(name));
                    const uint8_t ride = list[i];
                    list[i] = list[i + 1];
                    list[i + 1] = ride;
                    swapped = true;
                }
            }
        }
    }
    std::memcpy(out, list, size_t(count));
    // The caller's buffer needs one byte more than the longest list for this marker.
    out[count] = MARKETING_LIST_END;
    return count;
}

int marketing_build_item_list(uint8_t* out) {
    constexpr uint32_t ALLOWED_LOW = 0x036BA3E0u;
    constexpr uint32_t ALLOWED_HIGH = 0x0011FF78u;
    // One bit per item: item 40 is bit 8 of sold[1]. Several shops selling the same item set the
    // same bit, so it is listed once.
    uint32_t sold[2] = {0, 0};
    for (const Ride& ride : park().m_Rides) {
        if (!ride_is_used(ride))
            continue;
        const uint8_t item = ride_object_shop_item(ride.m_Object);
        // Also filters out values that are no item number, which would index past the two words.
        if (item < SHOP_ITEM_COUNT)
            sold[item >> 5] |= 1u << (item & 31);
    }
    // Items outside the masks are never offered for a campaign, even if a shop in the park sells
    // them.
    sold[0] &= ALLOWED_LOW;
    sold[1] &= ALLOWED_HIGH;
    int count = 0;
    // Walking the bits upwards gives the list in ascending item number, not sorted by name like
    // the rides.
    for (int item = 0; item < SHOP_ITEM_COUNT; ++item)
        if (sold[item >> 5] & (1u << (item & 31)))
            out[count++] = uint8_t(item);
    out[count] = MARKETING_LIST_END;
    return count;
}
