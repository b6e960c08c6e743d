/*
 * Runs the shared rt2 census with its last argument set to true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt2Census.h"

namespace {

class Rt2Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt2Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt2_census(), true)); }
