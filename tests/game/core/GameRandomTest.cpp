/*
 * Pins the generator's output to fixed values and checks that the global form, which keeps its two
 * words in g_GameState, steps exactly like game_random_seeded on words held by the caller. Each
 * test sets the state first, as the global words carry over between tests.
 */
#include "game/core/game_random.h"

#include <gtest/gtest.h>

#include <cstring>

#include "game/core/GameState.h"
#include "game/core/le_fields.h"

TEST(GameRandom, StepsFromAFixedState) {
    g_GameState.m_Date.m_RandomS0 = 1;
    g_GameState.m_Date.m_RandomS1 = 0;
    EXPECT_EQ(game_random(), 0x20000000u);
    // The first step leaves s0 at 0xFE2468AC + 1 = 0xFE2468AD; the second draw is that word
    // rotated right by 3.
    EXPECT_EQ(game_random(), 0xBFC48D15u);
    EXPECT_EQ(game_random(), 0x3F911A2Bu);
    EXPECT_EQ(g_GameState.m_Date.m_RandomS0, 0xD1E4B30Fu);
    EXPECT_EQ(g_GameState.m_Date.m_RandomS1, 0x3F911A2Bu);
}

// Values worked out from the generator's definition, independently of this code.
TEST(GameRandom, ALongRunMatchesTheReferenceAndTheSeededForm) {
    g_GameState.m_Date.m_RandomS0 = 1;
    g_GameState.m_Date.m_RandomS1 = 0;
    uint32_t s0 = 1, s1 = 0;
    uint32_t folded = 0, last = 0;
    for (int i = 0; i < 1000000; ++i) {
        last = game_random();
        folded ^= last;
        // The seeded form advances s0 and s1 in place, so both generators stay in step and the
        // first difference stops the run.
        ASSERT_EQ(game_random_seeded(s0, s1), last) << i;
    }
    EXPECT_EQ(last, 0x105356E2u);
    EXPECT_EQ(folded, 0x2EDB935Bu);
    EXPECT_EQ(g_GameState.m_Date.m_RandomS0, 0x4093C39Au);
    EXPECT_EQ(s0, 0x4093C39Au);
}

// Park files carry the generator as bytes 8 to 15 of the state block.
TEST(GameRandom, TheStateIsBytesEightToFifteenOfTheBlock) {
    // Little-endian: 0F B3 E4 D1 reads as 0xD1E4B30F. These are the words the first test ends
    // with.
    const uint8_t words[8] = {0x0F, 0xB3, 0xE4, 0xD1, 0x2B, 0x1A, 0x91, 0x3F};
    std::memcpy(reinterpret_cast<uint8_t*>(&g_GameState) + 8, words, 8);
    EXPECT_EQ(g_GameState.m_Date.m_RandomS0, 0xD1E4B30Fu);
    EXPECT_EQ(g_GameState.m_Date.m_RandomS1, 0x3F911A2Bu);
    game_random();
    uint8_t after[8];
    std::memcpy(after, reinterpret_cast<const uint8_t*>(&g_GameState) + 8, 8);
    uint32_t s0 = 0xD1E4B30F, s1 = 0x3F911A2B;
    game_random_seeded(s0, s1);
    EXPECT_EQ(read_le32(after), s0);
    EXPECT_EQ(read_le32(after + 4), s1);
}
