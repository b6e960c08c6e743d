// Paying is complete; the buying decisions are least bodies until buying lands: nobody
// buys an item or uses a cash machine.
#include "game/peeps/peep_buy.h"

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_audio.h"
#include "game/core/game_command.h"
#include "game/core/game_config.h"
#include "game/core/hud_bridge.h"
#include "game/core/window_update.h"
#include "game/peeps/peep_types.h"

namespace {
constexpr int SOUND_PURCHASE = 13;
}

void peep_spend_cash(Peep& guest, int32_t amount, int category, uint16_t* tally) {
    if (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_NO_MONEY)
        return;
    if (amount <= 0)
        return;
    guest.m_Cash = guest.m_Cash < uint32_t(amount) ? 0 : guest.m_Cash - uint32_t(amount);
    guest.m_CashSpent += uint32_t(amount);
    if (tally != nullptr)
        *tally = uint16_t(*tally + uint32_t(amount) > 0xFFFF ? 0xFFFF : *tally + uint32_t(amount));
    post_window_update(WINDOW_UPDATE_PERSON, guest.m_Index);
    g_GameCommandExpenditureCategory = uint8_t(category);
    finance_payment(-amount);
    if (game_get_guest_income())
        hud_bridge_forward_to_3d_view(hud_bridge_get(), amount, guest.m_X, guest.m_Y, guest.m_Z + 16);
    play_sound_at_position(SOUND_PURCHASE, guest.m_X, guest.m_Y, guest.m_Z);
}

int peep_buy_item(Peep&, int, int, int) { return 0; }

int peep_use_money_machine(Peep&, int) { return 0; }
