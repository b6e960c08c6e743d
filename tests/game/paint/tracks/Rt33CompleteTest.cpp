/*
 * Runs the flat 3x3 census for ride type 33 with its last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Flat3x3Census.h"

namespace {

class Rt33Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt33Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, flat3x3_census(33), true)); }
