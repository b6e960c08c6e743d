/*
 * Checks ride type 26 against its shared census, with the last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt26Census.h"

namespace {

class Rt26Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt26Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt26_census(), true)); }
