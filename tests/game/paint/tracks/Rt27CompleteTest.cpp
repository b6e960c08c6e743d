/*
 * Checks ride type 27 against its shared census, with the last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt27Census.h"

namespace {

class Rt27Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt27Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt27_census(), true)); }
