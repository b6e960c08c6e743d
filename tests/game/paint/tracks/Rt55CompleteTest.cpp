/*
 * Runs the ride type 55 census with the last argument true; Rt55Test.cpp passes false.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt55Census.h"

namespace {

class Rt55Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt55Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt55_census(), true)); }
