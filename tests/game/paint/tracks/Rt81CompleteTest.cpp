/*
 * Holds the painting of ride type 81 to its census, last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt81Census.h"

namespace {

class Rt81Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt81Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt81_census(), true)); }
