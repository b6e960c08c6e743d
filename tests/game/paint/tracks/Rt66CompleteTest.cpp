/*
 * Runs ride type 66's census with a last argument of true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/TrackedRideCensus.h"

namespace {

class Rt66Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt66Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt66_census(), true)); }
