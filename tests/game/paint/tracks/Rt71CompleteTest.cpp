/*
 * Checks ride type 71 against rt71_census with the flag true, where Rt71 passes false.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt71Census.h"

namespace {

class Rt71Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt71Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt71_census(), true)); }
