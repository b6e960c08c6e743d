/*
 * Runs ride type 67's census, from the shared header, with a last argument of true.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt67Census.h"
#include "tests/game/paint/tracks/TrackPaintFixture.h"

namespace {

class Rt67Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt67Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt67_census(), true)); }
