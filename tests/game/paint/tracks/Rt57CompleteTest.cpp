/*
 * Runs the census of ride types 57 and 58 against the shared expectation, with the check's last
 * argument set to true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt57Census.h"
#include "tests/game/paint/tracks/TrackPaintFixture.h"

namespace {

class Rt57Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt57Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt57_census(57), true)); }
TEST_F(Rt57Complete, CensusOfRideType58) { EXPECT_TRUE(track_paint_census_holds(*this, rt57_census(58), true)); }
