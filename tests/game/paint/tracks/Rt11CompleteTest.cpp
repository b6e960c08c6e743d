/*
 * Runs ride type 11's census with the last argument true, not false.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/TrackedRideCensus.h"

namespace {

class Rt11Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt11Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt11_census(), true)); }
