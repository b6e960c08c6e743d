/*
 * Checks ride type 25 against its shared census, with the last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt25Census.h"

namespace {

class Rt25Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt25Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt25_census(), true)); }
