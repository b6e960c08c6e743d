/*
 * Checks ride type 6 against rt6_census with the flag true, where Rt6 passes false.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt6Census.h"
#include "tests/game/paint/tracks/TrackPaintFixture.h"

namespace {

class Rt6Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt6Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt6_census(), true)); }
