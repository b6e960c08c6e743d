/*
 * Holds ride type 60 to rt60_census with the check's last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt60Census.h"

namespace {

class Rt60Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt60Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt60_census(), true)); }
