/*
 * Holds ride types 62 and 64 to one census expectation, with the check's last argument true for
 * both.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt62Census.h"

namespace {

class Rt62Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt62Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt62_census(62), true)); }
TEST_F(Rt62Complete, CensusOfRideType64) { EXPECT_TRUE(track_paint_census_holds(*this, rt62_census(64), true)); }
