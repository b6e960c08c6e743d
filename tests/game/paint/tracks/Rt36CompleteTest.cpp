/*
 * Runs the stall census for ride types 36 and 48 with its last argument true, then checks that
 * both rows share the same quads.
 */
#include <gtest/gtest.h>

#include "game/paint/tracks/track_paint.h"
#include "tests/game/paint/tracks/Rt36Census.h"
#include "tests/game/paint/tracks/TrackPaintFixture.h"

namespace {

class Rt36Complete : public TrackPaintFixture {};

}  // namespace

TEST_F(Rt36Complete, Census) {
    for (int ride_type : {36, 48}) {
        SCOPED_TRACE(ride_type);
        EXPECT_TRUE(track_paint_census_holds(*this, rt36_census(ride_type), true));
    }
    EXPECT_EQ(ride_type_paint_row(48)->m_Quads, ride_type_paint_row(36)->m_Quads);
}
