/*
 * Runs the census of ride type 1 with its last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt1Census.h"

namespace {

class Rt1Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt1Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt1_census(), true)); }
