/*
 * Runs ride type 12's shared census expectation with the last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt12Census.h"

namespace {

class Rt12Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt12Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt12_census(), true)); }
