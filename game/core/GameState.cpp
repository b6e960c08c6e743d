#include "game/core/GameState.h"

#include <cstring>

#include "game/peeps/peep_name_order.h"
#include "game/peeps/peep_tick_bits.h"

GameState g_GameState;

void game_state_clear() {
    std::memset(&g_GameState, 0, sizeof(g_GameState));
    peep_name_order_reset();
    peep_tick_bits_drop();
}
