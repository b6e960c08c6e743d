/*
 * Tests the track paint census by running it on a sample paint table that a scoped guard puts in
 * as the row of one ride type. sample_expectation() describes that sample in full. One test
 * asserts that the description holds in both the complete and the partial mode; the other changes
 * one field at a time and looks for the matching problem text. The guard must stay alive while a
 * census runs, since the census reads the ride type's row at that moment.
 */
#include <gtest/gtest.h>

#include "game/paint/tracks/ride_type_paint_guard.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/rides/ride_type_tables.h"
#include "tests/game/paint/tracks/TrackPaintCensus.h"
#include "tests/game/paint/tracks/TrackPaintSample.h"

namespace {

// A ride type of the standard track set with no painters of its own.
constexpr int TEST_TYPE = 85;

// The census the sample's own painters give.
TrackPaintCensusExpectation sample_expectation() {
    TrackPaintCensusExpectation ex;
    ex.m_RideType = TEST_TYPE;
    ex.m_Length = 18;
    ex.m_Painted = {{0, 4}, {10, 10}, {16, 17}};
    const uint32_t I = TRACK_PAINT_SAMPLE_FIRST_IMAGE;
    ex.m_Images = {{I, I + 3},
                   {I + 0x10, I + 0x13},
                   {I + 0x20, I + 0x23},
                   {I + 0x3C, I + 0x3F},
                   {TRACK_PAINT_SAMPLE_FLOOR, TRACK_PAINT_SAMPLE_FLOOR}};
    // Four groups of seven ids with the second and fifth of each left out (n = 1, 4, 8, 11, ...),
    // which adds 20 intervals of one id. A complete census wants each id of an interval used, so
    // the gaps can't be covered by one wide interval.
    for (uint32_t n = 0; n < 28; ++n)
        if (n % 7 != 1 && n % 7 != 4)
            ex.m_Images.push_back({I + 0x40 + n, I + 0x40 + n});
    // Two dispatched types with one dispatcher per direction make 8; each dispatcher's table holds
    // 7 tiles, so 8 * 7 = 56 entries.
    ex.m_Dispatchers = 8;
    ex.m_Entries = 56;
    // Five direct types of 4 directions plus one dispatched type of 7 * 4 entries make 48 own. The
    // reused 32 are one direct and one dispatched type. Together they are the 24 quad entries and
    // 56 sequence entries.
    ex.m_Own = 5 * 4 + 28;
    ex.m_Reused = 4 + 28;
    ex.m_Distinct = 2 + 1 + 4 + 21;
    // The platforms beside an entrance or exit: both sides of every station tile.
    ex.m_Variants.push_back([](TrackPaintFixture& f) {
        // With the centre tile at (70, 70), the entrance lies at (70, 69) and the exit at (69,
        // 70).
        f.SetStation(0, TrackPaintFixture::Key(TrackPaintFixture::COL, TrackPaintFixture::ROW - 1),
                     TrackPaintFixture::Key(TrackPaintFixture::COL - 1, TrackPaintFixture::ROW));
    });
    return ex;
}

// The sample with a turn one tile short.
void noop(const TileElement*, int32_t, int32_t, int32_t) {}
// Six tiles in 4 directions make 24 painters; the piece has 7 blocks, so the row is one tile short
// while its array still fits its own tile count.
constexpr TrackPainter SHORT_TURN[24] = {noop, noop, noop, noop, noop, noop, noop, noop, noop, noop, noop, noop,
                                         noop, noop, noop, noop, noop, noop, noop, noop, noop, noop, noop, noop};
constexpr TrackPaintRow SHORT_ROWS[] = {track_row(16, 6, SHORT_TURN)};
using Short = TrackPaintExpansion<SHORT_ROWS>;

class TrackPaintCensus : public TrackPaintFixture {
protected:
    void SetUp() override {
        TrackPaintFixture::SetUp();
        // A flat ride's tiles are counted against another block set, so the expected tile counts
        // need a type without the flag. A failure here is fatal and the test body is not run.
        ASSERT_FALSE(ride_type_has_flags(TEST_TYPE, RIDE_TYPE_FLAG_FLAT_RIDE_TRACK));
    }
    std::vector<std::string> Problems(const TrackPaintCensusExpectation& ex, bool complete) {
        // The census runs on TEST_TYPE whatever ex.m_RideType says, and the same expectation
        // supplies its variants and the values compared.
        return track_paint_census_problems(track_paint_census(*this, TEST_TYPE, ex), ex, complete);
    }
};

// Matches a part of a problem's text, so a case passes even when its change also raises other
// problems.
bool mentions(const std::vector<std::string>& problems, const std::string& text) {
    for (const std::string& p : problems)
        if (p.find(text) != std::string::npos)
            return true;
    return false;
}

}  // namespace

TEST_F(TrackPaintCensus, TheSampleHolds) {
    RideTypePaintRowGuard row(TEST_TYPE, &g_TrackPaintSample);
    const TrackPaintCensusExpectation ex = sample_expectation();
    EXPECT_TRUE(track_paint_census_holds(*this, ex, true));
    EXPECT_TRUE(track_paint_census_holds(*this, ex, false));
    const TrackPaintCensusResult c = track_paint_census(*this, TEST_TYPE, ex);
    // Fatal because indices up to 7 are read next. The expected types 0-4, 10 and 16-17 make 5 + 1
    // + 2 = 8.
    ASSERT_EQ(c.m_Types.size(), 8u);
    EXPECT_FALSE(c.m_Types[0].m_Dispatched);
    EXPECT_TRUE(c.m_Types[6].m_Dispatched);
    EXPECT_EQ(c.m_Types[6].m_Tiles, 7);
    EXPECT_EQ(c.m_Types[6].m_BlockTiles, 7);
    EXPECT_FALSE(c.m_Types[7].m_Own);
}

TEST_F(TrackPaintCensus, ItCatchesWhatIsWrong) {
    {
        // One sequence table short of its piece's tiles.
        RideTypePaintRowGuard row(TEST_TYPE, &Short::DECLARATION);
        // Length, counts and images stay at their defaults, so the tile count is what this block
        // tests. Its guard ends with the block, before the sample's row is put in below.
        TrackPaintCensusExpectation ex;
        ex.m_RideType = TEST_TYPE;
        ex.m_Painted = {{16, 16}};
        EXPECT_TRUE(mentions(Problems(ex, false), "track type 16 has 6 tiles, its blocks 7"));
    }
    RideTypePaintRowGuard row(TEST_TYPE, &g_TrackPaintSample);
    struct Case {
        const char* name;
        void (*change)(TrackPaintCensusExpectation&);
        bool in_partial;  // caught by the partial census too
        const char* problem;
    };
    // Excess over the expectation shows in both modes, a shortfall in the complete one alone.
    // Example: a length of 17 against 18 entries is caught by both, a length of 20 just by the
    // complete census.
    const Case cases[] = {
        {"an interval with an id never painted", [](TrackPaintCensusExpectation& ex) { ex.m_Images[0].m_Last += 1; },
         false, "0x5004 (20484) is never painted"},
        {"an image outside the intervals", [](TrackPaintCensusExpectation& ex) { ex.m_Images[0].m_Last -= 1; }, true,
         "0x5003 (20483) lies outside"},
        {"a type painted outside the set", [](TrackPaintCensusExpectation& ex) { ex.m_Painted.pop_back(); }, true,
         "track type 16 is painted, not expected"},
        {"a type expected that paints nothing",
         [](TrackPaintCensusExpectation& ex) {
             // The table ends at type 17, so type 20 has no entry that could paint.
             ex.m_Painted.push_back({20, 20});
         },
         false, "track type 20 paints nothing"},
        {"a longer table", [](TrackPaintCensusExpectation& ex) { ex.m_Length = 20; }, false,
         "element table of 18 entries, expected 20"},
        {"a shorter table", [](TrackPaintCensusExpectation& ex) { ex.m_Length = 17; }, true,
         "element table of 18 entries, expected 17"},
        {"fewer reused entries", [](TrackPaintCensusExpectation& ex) { ex.m_Reused -= 1; }, true,
         "32 reused entries, expected 31"},
        {"more dispatchers", [](TrackPaintCensusExpectation& ex) { ex.m_Dispatchers += 4; }, false,
         "8 dispatchers, expected 12"},
    };
    for (const Case& c : cases) {
        // A fresh expectation for each case keeps the changes from adding up.
        TrackPaintCensusExpectation ex = sample_expectation();
        c.change(ex);
        EXPECT_TRUE(mentions(Problems(ex, true), c.problem)) << c.name;
        // Equality tests both directions: a case marked false fails if the partial census does
        // report the problem.
        EXPECT_EQ(mentions(Problems(ex, false), c.problem), c.in_partial) << c.name;
    }
}
