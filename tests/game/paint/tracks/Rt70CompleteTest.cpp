/*
 * Checks ride type 70 against rt70_census with the flag true, where Rt70 passes false.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt70Census.h"

namespace {

class Rt70Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt70Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt70_census(), true)); }
