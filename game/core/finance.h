#pragma once
// The park's money. Every cost or refund of a game command is charged here by the
// executor; periodic costs by the date jobs.
#include <cstdint>

#include "text_ids.h"  // generated from resources/text/english.txt

// Expenditure categories used by the game core (the others belong to their callers).
enum : uint8_t {
    EXPENDITURE_LAND_PURCHASE = 2,
    EXPENDITURE_LANDSCAPING = 3,
    EXPENDITURE_PARK_ENTRANCE_TICKETS = 4,
    EXPENDITURE_MARKETING = 11,
    EXPENDITURE_INTEREST = 13,
};

constexpr uint16_t STRING_NOT_ENOUGH_CASH = TEXT_NOT_ENOUGH_CASH;

// Books a cost (positive) or income (negative) under the executor's current
// expenditure category. The cash is kept within 32 bits (clamped, never wrapped).
void finance_payment(int32_t amount);
// 1 when the amount is 0 or less, or the cash covers it and spending is allowed;
// otherwise 0 with the executor's error reason set to 827.
int finance_can_afford(int32_t amount);
int32_t finance_get_cash();
void finance_rescramble_cash();
void finance_update_cash_check();
// New-park money (cash 100000).
void finance_reset();
