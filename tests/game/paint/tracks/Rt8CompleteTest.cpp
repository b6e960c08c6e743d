/*
 * Holds ride type 8 to its census, with the helper's last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt8Census.h"

namespace {

class Rt8Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt8Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt8_census(), true)); }
