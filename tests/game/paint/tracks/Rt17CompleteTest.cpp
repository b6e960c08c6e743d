/*
 * Checks the rt17_census() expectation with the final argument true, where the Rt17 suite passes
 * false.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt17Census.h"

namespace {

class Rt17Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt17Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt17_census(), true)); }
