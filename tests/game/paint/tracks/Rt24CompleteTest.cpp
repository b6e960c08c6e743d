/*
 * Checks ride type 24 against its shared census, with the last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/PlatformRideCensus.h"

namespace {

class Rt24Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt24Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt24_census(), true)); }
