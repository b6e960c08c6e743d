/*
 * Checks ride type 43's census with the helper's last argument set to true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt43Census.h"

namespace {

class Rt43Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt43Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt43_census(), true)); }
