#pragma once
// The money records kept in the park state (saved with the park).
#include <cstdint>

constexpr int EXPENDITURE_MONTHS = 16;
constexpr int EXPENDITURE_CATEGORY_COUNT = 14;
constexpr int MARKETING_CAMPAIGN_COUNT = 6;

// Cash is held twice, plainly and scrambled, with a check word over cash and loans
// (park offset 132). Readers take the scrambled copy; every change rewrites all three.
struct FinanceState {
    int32_t m_Cash;
    uint32_t m_CashScrambled;
    uint32_t m_CashCheck;
    int32_t m_Loan;
    int32_t m_MaxLoan;
    int32_t m_CompanyValue;
    int32_t m_CashMinusLoanAtSave;  // written by the scenario saver
    uint8_t m_InterestRate;         // percent a year
    uint8_t m_Spare[3];
};
static_assert(sizeof(FinanceState) == 32);

// Bit 7 of the weeks byte: started this week, not counted yet.
constexpr uint8_t MARKETING_WEEKS_NEW = 0x80;

struct MarketingCampaign {
    uint8_t m_Weeks;   // weeks left (low 7 bits); 0: not running
    uint8_t m_Target;  // ride index (campaigns 1 and 5) or shop item (campaign 3)
};
static_assert(sizeof(MarketingCampaign) == 2);

// Costs are stored negative, income positive; month 0 is the current month.
using ExpenditureTable = int32_t[EXPENDITURE_MONTHS][EXPENDITURE_CATEGORY_COUNT];
