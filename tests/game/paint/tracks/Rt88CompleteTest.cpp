/*
 * Holds ride type 88 to its census, with the census helper's last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt88Census.h"

namespace {

class Rt88Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt88Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt88_census(), true)); }
