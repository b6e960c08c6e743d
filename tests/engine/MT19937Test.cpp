/*
 * Checks the generator word for word against std::mt19937, first as an object and then through the
 * global wrappers. Both sides are seeded alike and must be drawn in step, because one extra draw
 * on either side shifts every later comparison.
 */
#include "engine/MT19937.h"

#include <gtest/gtest.h>

#include <random>

TEST(MT19937Sequence, MatchesTheReferenceGeneratorAcrossReloads) {
    for (uint32_t seed : {12345u, 0u, 4294967295u}) {
        MT19937 gen(seed);
        std::mt19937 reference(seed);
        for (int i = 0; i < 1300; ++i) {  // 624 words per reload: crosses two
            uint32_t want = static_cast<uint32_t>(reference());
            ASSERT_EQ(gen.Next32(), want) << "seed " << seed << " draw " << i;
        }
        // Reseeding restarts the sequence; Next31 drops the low bit.
        gen.Seed(seed);
        // The 1300 draws stop 52 words into a block, so reseeding must also discard the unused
        // rest.
        reference.seed(seed);
        for (int i = 0; i < 700; ++i)
            ASSERT_EQ(gen.Next31(), static_cast<uint32_t>(reference()) >> 1);
    }
}

TEST(MT19937Global, WrappersDrawFromTheGlobalGenerator) {
    const uint32_t seed = 777;
    random_seed(seed);
    std::mt19937 reference(seed);
    int ones = 0;
    for (int i = 0; i < 40000; ++i) {
        uint32_t draw = static_cast<uint32_t>(reference()) >> 1;
        if (i % 2 == 0) {
            ASSERT_EQ(random_next(), draw);
            continue;
        }
        // One draw modulo 1001 gives 0 to 1000, scaled by 0.001: a remainder of 500 yields 0.5,
        // and 1.0 itself can occur.
        float unit = random_unit();
        ASSERT_EQ(unit, static_cast<float>(draw % 1001u) * 0.001f);
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        if (draw % 1001u == 1000u) {
            ASSERT_EQ(unit, 1.0f);
            ++ones;
        }
    }
    EXPECT_GT(ones, 0);  // about 20 expected
}
