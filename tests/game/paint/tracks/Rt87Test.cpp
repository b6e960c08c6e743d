/*
 * Paints the same track pieces as ride type 0 and as ride type 87 and requires equal logs,
 * alongside a census borrowed from ride type 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/paint/tracks/Rt0Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt87 = TrackRideTypeFixture<87>;

}  // namespace

TEST_F(Rt87, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt0_census(87), false)); }

// 0x57C7 is 22471, the plate image that ride type 88's sweep also lists.
TRACK_PAINT_SWEEP_TEST(Rt87, 87, (TrackPaintSweepOptions{{{0x57C7, 0x57C7}}, {}}))

// Ride type 87 paints every element as ride type 0 does, but for 209 and 210, which it lacks.
TEST_F(Rt87, PaintsAsRideTypeZero) {
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    // The step of three samples sequences 0, 3, 6, 9 and 12, not all fourteen.
    for (int type = 0; type < 256; ++type)
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 14; s += 3) {
                SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d) + " s" + std::to_string(s));
                SetRideType(0);
                const std::string zero = Piece(type, d, s);
                SetRideType(87);
                const std::string own = Piece(type, d, s);
                if (type == 209 || type == 210)
                    EXPECT_EQ(own, "");
                else
                    EXPECT_EQ(own, zero);
            }
}
