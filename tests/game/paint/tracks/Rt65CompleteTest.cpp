/*
 * Repeats the Rt65 census with the last argument true instead of false.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/PlatformRideCensus.h"

namespace {

class Rt65Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt65Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt65_census(), true)); }
