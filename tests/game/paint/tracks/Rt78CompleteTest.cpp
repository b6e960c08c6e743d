/*
 * Holds the painting of ride type 78 to its census, last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/RideCensus4To79.h"

namespace {

class Rt78Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt78Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt78_census(), true)); }
