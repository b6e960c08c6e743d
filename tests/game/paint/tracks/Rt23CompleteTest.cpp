/*
 * Checks ride type 23 against its shared census, with the last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt23Census.h"

namespace {

class Rt23Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt23Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt23_census(), true)); }
