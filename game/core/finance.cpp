// Least body until finance lands: the cash only, kept here rather than in the park
// state, with the affordability rule and clamped payments.
#include "game/core/finance.h"

#include <cstdint>

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/window_update.h"

namespace {

int32_t s_Cash = 100000;

int32_t clamp_to_i32(int64_t value) {
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return int32_t(value);
}

}  // namespace

void finance_payment(int32_t amount) {
    s_Cash = clamp_to_i32(int64_t(s_Cash) - int64_t(amount));
    post_window_update(28, 0);
}

int finance_can_afford(int32_t amount) {
    if (amount <= 0)
        return 1;
    if ((g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_REFUSE_ALL_EXPENSES) == 0 && s_Cash >= amount)
        return 1;
    g_GameCommandErrorReason = STRING_NOT_ENOUGH_CASH;
    return 0;
}

int32_t finance_get_cash() { return s_Cash; }
void finance_rescramble_cash() {}
void finance_update_cash_check() {}

void finance_reset() { s_Cash = 100000; }
