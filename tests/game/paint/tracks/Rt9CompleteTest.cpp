/*
 * Runs the ride type 9 census strictly, so an expected entry that never turns up fails too.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt9Census.h"
#include "tests/game/paint/tracks/TrackPaintFixture.h"

namespace {

class Rt9Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt9Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt9_census(), true)); }
