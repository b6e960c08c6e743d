/*
 * Runs the ride type 74 census with true as its last argument.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt74Census.h"

namespace {

class Rt74Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt74Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt74_census(), true)); }
