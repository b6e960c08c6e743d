/*
 * Runs the rt69_census() expectation with true where Rt69Test.cpp passes false.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt69Census.h"

namespace {

class Rt69Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt69Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt69_census(), true)); }
