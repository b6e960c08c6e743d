/*
 * Runs ride type 68's census with a last argument of true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt68Census.h"

namespace {

class Rt68Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt68Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt68_census(), true)); }
