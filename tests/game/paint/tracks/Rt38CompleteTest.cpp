/*
 * Runs ride type 38's census with the last argument true, not false.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt38Census.h"

namespace {

class Rt38Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt38Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt38_census(), true)); }
