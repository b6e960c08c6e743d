/*
 * Runs the ride type 54 census with the last argument true; Rt54Test.cpp passes false.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/TrackedRideCensus.h"

namespace {

class Rt54Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt54Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt54_census(), true)); }
