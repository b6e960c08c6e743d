/*
 * Checks ride type 15's census with true where Rt15Test.cpp passes false.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt15Census.h"

namespace {

class Rt15Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt15Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt15_census(), true)); }
