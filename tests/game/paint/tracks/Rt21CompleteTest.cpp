/*
 * Runs the census of ride type 21 with its last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt21Census.h"

namespace {

class Rt21Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt21Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt21_census(), true)); }
