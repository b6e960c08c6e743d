#include "game/core/GameState.h"

#include <cstddef>
#include <cstring>

#include "game/peeps/peep_counters.h"
#include "game/peeps/peep_name_order.h"
#include "game/peeps/peep_tick_bits.h"

namespace {

// The state sits 44 bytes into a cache line so that its sprite slots start on one: each
// 256-byte record then spans four lines instead of five, and the ticks that walk every
// person and car fetch a fifth less. The layout itself is the file's and stays as it is.
constexpr size_t LINE = 64;
constexpr size_t LEAD = 44;
static_assert((LEAD + offsetof(GameState, m_Sprites)) % LINE == 0);
static_assert(LEAD % alignof(GameState) == 0);

struct alignas(LINE) PlacedState {
    unsigned char m_Lead[LEAD];
    GameState m_State;
};
static_assert(offsetof(PlacedState, m_State) == LEAD);

}  // namespace

// g_GameState names the state inside the block (the assembler's alias, as the language
// has no way to place a variable off its alignment).
[[gnu::used]] PlacedState s_PlacedState __asm__("pw_placed_game_state");
__asm__(
    ".globl g_GameState\n"
    ".type g_GameState, @object\n"
    ".size g_GameState, 5901696\n"
    ".set g_GameState, pw_placed_game_state + 44\n");
static_assert(sizeof(GameState) == 5901696);

void game_state_clear() {
    std::memset(&g_GameState, 0, sizeof(g_GameState));
    peep_name_order_reset();
    peep_tick_bits_drop();
    peep_counters_reset();
}
