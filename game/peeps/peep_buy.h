#pragma once
// What a guest pays and buys.
#include <cstdint>

struct Peep;

// Spending categories (the park's expenditure categories).
enum : int {
    PEEP_SPEND_PARK_ENTRY = 4,
    PEEP_SPEND_RIDE = 5,
};

// Takes `amount` from the guest's cash (never below 0) and books it as income of the park
// under `category`; cash_spent and `tally` (when not null) grow by the full amount.
// Nothing in a park without money.
void peep_spend_cash(Peep& guest, int32_t amount, int category, uint16_t* tally);
// 1 when the guest buys `item` at `price` at the stall: the refusals (carried already,
// food or drink in hand, weather, appetite, mood, cash, price over value) change nothing
// on the stall; a sale books satisfaction, profit, stock cost and the payment.
int peep_buy_item(Peep& guest, int stall, int item, int price);
// 1 when the guest takes money from the cash machine `ride`.
int peep_use_money_machine(Peep& guest, int ride);
// After using a facility of `ride_type`: its need thought is forgotten.
void peep_forget_need_thoughts(Peep& guest, int ride_type);
