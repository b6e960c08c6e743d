/*
 * Runs the census of ride type 22 with its last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/RideCensus4To79.h"

namespace {

class Rt22Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt22Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt22_census(), true)); }
