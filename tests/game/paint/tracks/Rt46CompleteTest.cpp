/*
 * Compares what the fixture paints with flat3x3_census(46), passing true as the last argument.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Flat3x3Census.h"

namespace {

class Rt46Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt46Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, flat3x3_census(46), true)); }
