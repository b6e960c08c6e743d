// Stands in for the game's random generator until it is linked in: the same step on
// the two words of the date record, so tests that fix the state see the real draws.
#include <cstdint>

#include "game/core/GameState.h"
#include "game/core/date.h"

namespace {

uint32_t rotate_right(uint32_t value, int bits)
{
    return (value >> bits) | (value << (32 - bits));
}

}  // namespace

uint32_t game_random()
{
    GameDateRecord& d = g_GameState.m_Date;
    const uint32_t s0 = d.m_RandomS0;
    d.m_RandomS0 = rotate_right(d.m_RandomS1 ^ 0x1234567Fu, 7) + s0;
    d.m_RandomS1 = rotate_right(s0, 3);
    return d.m_RandomS1;
}
