/*
 * Checks ride type 14's census with true where Rt14Test.cpp passes false.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt14Census.h"

namespace {

class Rt14Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt14Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt14_census(), true)); }
