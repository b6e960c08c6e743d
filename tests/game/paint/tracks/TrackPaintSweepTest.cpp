/*
 * Tests the sweep itself, then uses its registry to check the real paint table. The sample table
 * must pass and a table of deliberately faulty painters must fail with the right messages; both
 * are put in the row of TEST_TYPE for the length of a test. The last test depends on the
 * registrations made during static initialisation, so the ride types' test files have to be linked
 * into the same program.
 */
#include <gtest/gtest.h>

#include "game/paint/tracks/ride_type_paint_guard.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "tests/game/paint/tracks/TrackPaintSample.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

constexpr int TEST_TYPE = 85;

// Painters with one fault each.
void writes_quietly(const TileElement*, int32_t, int32_t, int32_t s) {
    // Only tile 1 writes, so the report has to name s1. No paint call is made, which leaves the
    // log empty and sends the case to the snapshot comparison.
    if (s == 1)
        g_PaintSupports.m_Entries[3].m_Height = 0;  // behind the observer's back
}
// The general support is raised here so that the ghost check is the only one this painter fails.
constexpr TrackPaintOp FIXED_COLOUR[] = {
    track_op_sprite(TRACK_COLOUR_FIXED, 0x20000000 | 0x6000, 0, {0, 0}, {1, 1, 1}),
    track_op_general(32),
};
// The block call puts something in the log, so the tile counts as painting, yet nothing raises the
// general support.
constexpr TrackPaintOp NO_GENERAL[] = {track_op_block(PAINT_SEGMENTS_ALL)};
constexpr TrackPainter QUIET[4] = {writes_quietly, writes_quietly, writes_quietly, writes_quietly};
constexpr TrackPainter FIXED[4] = {track_paint_ops<FIXED_COLOUR>, track_paint_ops<FIXED_COLOUR>,
                                   track_paint_ops<FIXED_COLOUR>, track_paint_ops<FIXED_COLOUR>};
constexpr TrackPainter OPEN[4] = {track_paint_ops<NO_GENERAL>, track_paint_ops<NO_GENERAL>, track_paint_ops<NO_GENERAL>,
                                  track_paint_ops<NO_GENERAL>};
// The type numbers reappear in the messages that the test below looks for.
constexpr TrackPaintRow FAULTY_ROWS[] = {
    track_row_direct(42, 4, QUIET),
    track_row(0, FIXED),
    track_row(4, OPEN),
};
using Faulty = TrackPaintExpansion<FAULTY_ROWS>;

class TrackPaintSweep : public TrackPaintFixture {};

}  // namespace

TEST_F(TrackPaintSweep, TheSampleSweepsClean) {
    RideTypePaintRowGuard row(TEST_TYPE, &g_TrackPaintSample);
    TrackPaintSweepOptions options;
    options.m_FixedImages = {{TRACK_PAINT_SAMPLE_FLOOR, TRACK_PAINT_SAMPLE_FLOOR}};
    EXPECT_TRUE(track_paint_sweep(*this, TEST_TYPE, options));
    // Without the floor on the list, ghost drawing shows it.
    const ::testing::AssertionResult r = track_paint_sweep(*this, TEST_TYPE, {});
    EXPECT_FALSE(r);
    // 20736 is the sample floor's index in decimal, as the sweep prints it.
    EXPECT_NE(std::string(r.message()).find("type 0 d0 s0 (ghost): image 20736 is drawn without the ghost word"),
              std::string::npos)
        << r.message();
}

TEST_F(TrackPaintSweep, ItCatchesWhatIsWrong) {
    RideTypePaintRowGuard row(TEST_TYPE, &Faulty::DECLARATION);
    TrackPaintSweepOptions options;
    const ::testing::AssertionResult r = track_paint_sweep(*this, TEST_TYPE, options);
    ASSERT_FALSE(r);
    const std::string m = r.message();
    // Only the first four problems of a type are written out, so each search is for the earliest
    // one its type can give.
    EXPECT_NE(m.find("type 42 d0 s1 (plain): paints no call but changes support entry 3"), std::string::npos) << m;
    EXPECT_NE(m.find("type 0 d0 s0 (ghost): image 24576 is drawn without the ghost word"), std::string::npos) << m;
    EXPECT_NE(m.find("type 4 d0 s0 (plain): does not raise the general support: block"), std::string::npos) << m;
    // The lists take what a ride type's painters do on purpose.
    options.m_FixedImages = {{0x6000, 0x6000}};
    options.m_NoGeneral = {{4}};
    // Type 42 still fails, as no option excuses a silent write, so the test looks for the absence
    // of the other two types instead of success. The space after the number matters: "type 4"
    // alone would also be found in "type 42".
    const ::testing::AssertionResult rest = track_paint_sweep(*this, TEST_TYPE, options);
    EXPECT_EQ(std::string(rest.message()).find("type 4 "), std::string::npos) << rest.message();
    EXPECT_EQ(std::string(rest.message()).find("type 0 "), std::string::npos) << rest.message();
}

TEST_F(TrackPaintSweep, EveryRowHasASweep) {
    // A row needs the sweep of its own ride type's tests, or shares its quads with one that has.
    for (int type = 0; type < RIDE_TYPE_PAINT_ROWS; ++type) {
        // A null row has no painters to sweep.
        const TrackPaintElementTable* row = g_RideTypePaintTable.m_Rows[type];
        if (row == nullptr || track_paint_sweep_registered(type))
            continue;
        bool shared = false;
        for (int other = 0; other < RIDE_TYPE_PAINT_ROWS; ++other)
            shared = shared || (other != type && track_paint_sweep_registered(other) &&
                                g_RideTypePaintTable.m_Rows[other] != nullptr &&
                                g_RideTypePaintTable.m_Rows[other]->m_Quads == row->m_Quads);
        // EXPECT lets the loop go on, so one run names all the ride types that lack a sweep.
        EXPECT_TRUE(shared) << "ride type " << type << " has painters but no TRACK_PAINT_SWEEP_TEST in its tests";
    }
}
