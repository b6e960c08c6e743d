/*
 * Runs the maze census of ride type 20 with its last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt20Census.h"

namespace {

class Rt20Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt20Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt20_census(), true)); }
