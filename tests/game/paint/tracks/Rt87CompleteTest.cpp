/*
 * Holds ride type 87 to rt0_census(87), with the census helper's last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt0Census.h"

namespace {

class Rt87Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt87Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt0_census(87), true)); }
