/*
 * Checks the rt16_census() expectation with the final argument true, where the Rt16 suite passes
 * false.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/PlatformRideCensus.h"

namespace {

class Rt16Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt16Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt16_census(), true)); }
