/*
 * Holds ride type 76 to its census with the last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/PlatformRideCensus.h"

namespace {

class Rt76Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt76Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt76_census(), true)); }
