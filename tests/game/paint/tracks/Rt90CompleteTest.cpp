/*
 * Holds ride type 90 to its census, with the census helper's last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt15Census.h"

namespace {

class Rt90Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt90Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt90_census(), true)); }
