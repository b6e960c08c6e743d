/*
 * Checks ride type 13's census with true where Rt13Test.cpp passes false.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt13Census.h"

namespace {

class Rt13Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt13Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt13_census(), true)); }
