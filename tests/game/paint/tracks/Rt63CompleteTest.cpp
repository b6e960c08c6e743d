/*
 * Repeats the Rt63 census with the last argument true instead of false.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/TrackedRideCensus.h"

namespace {

class Rt63Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt63Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt63_census(), true)); }
