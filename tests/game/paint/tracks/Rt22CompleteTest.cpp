#include <gtest/gtest.h>

#include "tests/game/paint/tracks/PlatformRideCensus.h"

namespace {

class Rt22Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt22Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt22_census(), true)); }
