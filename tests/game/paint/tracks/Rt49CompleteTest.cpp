/*
 * Compares what the fixture paints with rt49_census(), passing true as the last argument.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/RideCensus4To79.h"

namespace {

class Rt49Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt49Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt49_census(), true)); }
