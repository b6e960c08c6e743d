/*
 * Runs the ride type 73 census with true as its last argument.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt73Census.h"

namespace {

class Rt73Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt73Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt73_census(), true)); }
