/*
 * Runs the shared rt37 census with its last argument set to true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt37Census.h"

namespace {

class Rt37Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt37Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt37_census(), true)); }
