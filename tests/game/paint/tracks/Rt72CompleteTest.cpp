/*
 * Checks ride type 72 against rt72_census, with the census's last flag set to true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/PlatformRideCensus.h"

namespace {

class Rt72Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt72Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt72_census(), true)); }
