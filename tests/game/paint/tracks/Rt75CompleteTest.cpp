/*
 * Holds ride type 75 to its census with the last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt75Census.h"

namespace {

class Rt75Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt75Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt75_census(), true)); }
