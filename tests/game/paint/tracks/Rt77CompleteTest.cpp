/*
 * Holds the painting of ride type 77 to its census, last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt77Census.h"

namespace {

class Rt77Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt77Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt77_census(), true)); }
