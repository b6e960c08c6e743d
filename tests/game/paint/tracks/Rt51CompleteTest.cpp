/*
 * Checks ride type 51 against its census with the helper's last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt68Census.h"

namespace {

class Rt51Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt51Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt51_census(), true)); }
