/*
 * Runs ride type 3's census with the last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt3Census.h"

namespace {

class Rt3Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt3Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt3_census(), true)); }
