/*
 * Holds ride type 61 to rt61_census with the check's last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt61Census.h"

namespace {

class Rt61Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt61Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt61_census(), true)); }
