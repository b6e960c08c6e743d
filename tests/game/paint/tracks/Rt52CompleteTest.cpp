/*
 * Checks ride type 52 against its census with the helper's last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/RideCensus52.h"

namespace {

class Rt52Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt52Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt52_census(), true)); }
