/*
 * Runs ride type 0's shared census with its last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt0Census.h"

namespace {

class Rt0Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt0Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt0_census(0), true)); }
