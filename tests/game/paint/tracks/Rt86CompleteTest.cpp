/*
 * Holds ride type 86 to its census, with the census helper's last argument true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt86Census.h"

namespace {

class Rt86Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt86Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt86_census(), true)); }
