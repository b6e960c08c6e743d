/*
 * Checks ride type 50 against its census with the helper's last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/TrackedRideCensus.h"

namespace {

class Rt50Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt50Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt50_census(), true)); }
