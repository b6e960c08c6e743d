/*
 * Checks ride type 42's census with the helper's last argument set to true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/RideCensus4To79.h"

namespace {

class Rt42Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt42Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt42_census(), true)); }
