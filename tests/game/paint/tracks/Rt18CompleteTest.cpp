/*
 * Runs the shared rt18 census with its last argument true, where Rt18Test.cpp passes false.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt18Census.h"

namespace {

class Rt18Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt18Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt18_census(), true)); }
