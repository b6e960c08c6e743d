/*
 * Runs the ride's census with the last argument true, on a bare TrackPaintFixture.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt59Census.h"

namespace {

class Rt59Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt59Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt59_census(), true)); }
