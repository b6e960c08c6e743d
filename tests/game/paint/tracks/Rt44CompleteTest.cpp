/*
 * Checks ride type 44's census with the helper's last argument set to true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt44Census.h"

namespace {

class Rt44Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt44Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt44_census(), true)); }
