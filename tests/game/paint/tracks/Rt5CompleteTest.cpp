/*
 * Holds ride type 5 to rt5_census with the check's last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/PlatformRideCensus.h"

namespace {

class Rt5Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt5Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt5_census(), true)); }
