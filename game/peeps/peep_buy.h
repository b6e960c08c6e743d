#pragma once
// What a guest pays.
#include <cstdint>

struct Peep;

// Spending categories.
enum : int {
    PEEP_SPEND_PARK_ENTRY = 4,
    PEEP_SPEND_RIDE = 5,
};

// Takes `amount` from the guest's cash (not below 0) into its spending, and into `tally`
// when not null.
void peep_spend_cash(Peep& guest, int32_t amount, int category, uint16_t* tally);
