/*
 * Holds the painting of ride type 79 to its census, last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/RideCensus4To79.h"

namespace {

class Rt79Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt79Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt79_census(), true)); }
