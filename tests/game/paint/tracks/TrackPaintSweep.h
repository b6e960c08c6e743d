#pragma once
// The sweep of a ride type's row: every track type 0-255 in every direction and tile
// (0-15) through the dispatch, in every variant of the element's bits, under the sanitizers:
// - nothing faults (ASan and UBSan stop the test);
// - a call that paints nothing leaves the support block, the tunnels, the pool cursor, the
//   box register, the support anchor and the last parent as they were;
// - in ghost drawing every image carries the ghost word, but the fixed-colour images listed;
// - every tile that paints raises the general support, but the tiles listed.
// Types without a quad of their own and tiles past a piece's are tried cheaply (the bound
// is the dispatch's). A ride type's test file holds its sweep:
//   TRACK_PAINT_SWEEP_TEST(Rt11, 11, (TrackPaintSweepOptions{{{0x5781, 0x5781}}, {}}));
// and TrackPaintSweep.EveryRowHasASweep fails for a row without one.
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/paint/tracks/TrackPaintCensus.h"
#include "tests/game/paint/tracks/TrackPaintFixture.h"

// A tile that paints but does not raise the general support: -1 for every direction or tile.
struct TrackPaintSweepTile {
    int m_Type;
    int m_Direction = -1;
    int m_Sequence = -1;
};

struct TrackPaintSweepOptions {
    std::vector<TrackPaintInterval> m_FixedImages;  // sprite indices kept in their own colours
    std::vector<TrackPaintSweepTile> m_NoGeneral;
};

::testing::AssertionResult track_paint_sweep(TrackPaintFixture& fixture, int ride_type,
                                             const TrackPaintSweepOptions& options);

// The ride types whose test files hold a sweep.
bool track_paint_sweep_registered(int ride_type);
bool track_paint_sweep_register(int ride_type);

#define TRACK_PAINT_SWEEP_TEST(FIXTURE, TYPE, OPTIONS)                                             \
    [[maybe_unused]] static const bool s_TrackPaintSweep##TYPE = track_paint_sweep_register(TYPE); \
    TEST_F(FIXTURE, Sweep) { EXPECT_TRUE(track_paint_sweep(*this, TYPE, OPTIONS)); }
