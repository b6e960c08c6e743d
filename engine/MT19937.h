#pragma once
// The engine's random-number generator: the published 32-bit Mersenne Twister.
// (The game simulation has its own generator; game code never uses this one.)
// Not thread-safe: used on the frame thread.

#include <cstdint>

class MT19937 {
public:
    static constexpr int WORDS = 624;

    explicit constexpr MT19937(uint32_t seed) { Seed(seed); }

    // The published initialisation; the next draw regenerates the words.
    constexpr void Seed(uint32_t seed) {
        m_State[0] = seed;
        for (int i = 1; i < WORDS; ++i)
            m_State[i] = 1812433253u * (m_State[i - 1] ^ (m_State[i - 1] >> 30)) + static_cast<uint32_t>(i);
        m_Left = 1;
        m_Next = 0;
    }
    // Regenerates all words; 624 are left, position 0.
    void Reload();
    // The next tempered word.
    uint32_t Next32();
    // 0 to 2^31 - 1.
    uint32_t Next31() { return Next32() >> 1; }

private:
    uint32_t m_State[WORDS] = {};
    int m_Left = 1;  // counted down before each draw; the draw that reaches 0 regenerates
    int m_Next = 0;  // position of the next word
};

// The global generator, seeded with 12345 at program start.
// Next31 of the global generator.
uint32_t random_next();
// (Next31 mod 1001) * 0.001: one of 1001 values 0.000 to 1.000 inclusive.
float random_unit();
// Reseeds the global generator.
void random_seed(uint32_t seed);
