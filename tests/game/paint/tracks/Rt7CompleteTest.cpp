/*
 * Holds the painting of ride type 7 to its census, last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt7Census.h"

namespace {

class Rt7Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt7Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt7_census(), true)); }
