/*
 * Checks the census of ride type 40 with the last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt40Census.h"

namespace {

class Rt40Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt40Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt40_census(), true)); }
