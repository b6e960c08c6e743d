/*
 * Checks ride type 10's painting against the shared census, passing true as last argument.
 */
#include <gtest/gtest.h>

#include "tests/game/paint/tracks/Rt10Census.h"
#include "tests/game/paint/tracks/TrackPaintFixture.h"

namespace {

class Rt10Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt10Complete, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt10_census(), true)); }
