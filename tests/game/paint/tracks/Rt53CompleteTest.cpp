/*
 * Runs the ride type 53 census with the last argument true; Rt53Test.cpp passes false.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt53Census.h"

namespace {

class Rt53Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt53Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt53_census(), true)); }
