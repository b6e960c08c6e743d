#include "game/core/game_random.h"

#include <cstddef>

#include "game/core/GameState.h"

// Park files carry the two words as bytes 8 to 15 of the state block.
static_assert(offsetof(GameState, m_Date) + offsetof(GameDateRecord, m_RandomS0) == 8);
static_assert(offsetof(GameState, m_Date) + offsetof(GameDateRecord, m_RandomS1) == 12);

namespace {
uint32_t ror32(uint32_t value, int shift) { return (value >> shift) | (value << (32 - shift)); }
}  // namespace

uint32_t game_random_seeded(uint32_t& s0, uint32_t& s1) {
    const uint32_t old_s0 = s0;
    s0 = ror32(s1 ^ 0x1234567Fu, 7) + old_s0;
    s1 = ror32(old_s0, 3);
    return s1;
}

uint32_t game_random() { return game_random_seeded(g_GameState.m_Date.m_RandomS0, g_GameState.m_Date.m_RandomS1); }
