/*
 * Turns a block of state words into a stream of tempered numbers and keeps one generator behind
 * the free functions. Each draw counts down the words left, refills the block when none remain,
 * then tempers a copy of the next word.
 */
#include "engine/MT19937.h"

namespace {

constexpr int SHIFT = 397;
constexpr uint32_t MATRIX_A = 0x9908b0dfu;

constexpr uint32_t twist(uint32_t u, uint32_t v) {
    uint32_t mixed = (u & 0x80000000u) | (v & 0x7fffffffu);
    return (mixed >> 1) ^ ((v & 1u) ? MATRIX_A : 0u);
}

// Constant-initialised, so other start-up code may draw from it in any order.
constinit MT19937 s_Random{12345u};

}  // namespace

void MT19937::Reload() {
    int i = 0;
    for (; i < WORDS - SHIFT; ++i)
        m_State[i] = m_State[i + SHIFT] ^ twist(m_State[i], m_State[i + 1]);
    // From i = 227 on, i + 397 would pass the end of the block, so the source wraps round to words
    // this pass has already regenerated: i = 227 reads word 0.
    for (; i < WORDS - 1; ++i)
        m_State[i] = m_State[i + SHIFT - WORDS] ^ twist(m_State[i], m_State[i + 1]);
    m_State[WORDS - 1] = m_State[SHIFT - 1] ^ twist(m_State[WORDS - 1], m_State[0]);
    m_Left = WORDS;
    m_Next = 0;
}

uint32_t MT19937::Next32() {
    if (--m_Left <= 0)
        Reload();
    uint32_t y = m_State[m_Next++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

uint32_t random_next() { return s_Random.Next31(); }

float random_unit() { return static_cast<float>(s_Random.Next31() % 1001u) * 0.001f; }

void random_seed(uint32_t seed) { s_Random.Seed(seed); }
