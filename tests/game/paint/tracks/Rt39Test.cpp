#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/paint/tracks/Flat3x3Census.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt39 : public Flat3x3Fixture {
protected:
    Rt39() : Flat3x3Fixture(39) {}
};

std::string T(uint32_t index) { return track_image("T", index); }
std::string P(uint32_t index) { return track_image("3", index); }

}  // namespace

TEST_F(Rt39, Census) { EXPECT_TRUE(track_paint_census_holds(*this, flat3x3_census(39), false)); }

TRACK_PAINT_SWEEP_TEST(Rt39, 39, (TrackPaintSweepOptions{}))

TEST_F(Rt39, TilesOfTheTemplate) {
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    struct Case {
        int d, s;
        std::string expected;
    } cases[] = {
        // The centre: no fence, no vehicle.
        {0, 0, "wood t0 s0 c3 | box " + T(22176) + " z+0 o0,0 l32,32,2 b0,0,0 | block 0,1,2,3,4,5,6,7,8 | gen +128"},
        // (-1, -1): both low fences as children, the vehicle from the far corner.
        {0, 1,
         "wood | box " + T(22176) + " | child " + P(22180) + " l32,1,8 b0,2,2 | child " + P(22177) +
             " l1,32,8 b2,0,2 | box z+3 o32,32 l24,24,48 b48,48,0 | seg 0,5,6 z+2 slope32 | block 1,2,3,4,7,8 | "
             "gen +128"},
        // (-1, +1) in the supports' colour, the high y fence a parent.
        {0, 3,
         "wood | box S|0x56A0 | child " + P(22177) + " | box " + P(22178) +
             " l32,1,8 b0,30,2 | box o32,-32 | seg 2,6,8 | block | gen +128"},
        // (+1, +1): the shortened x fence first.
        {0, 7,
         "wood | box " + T(22173) + " | box " + P(22179) + " l1,28,8 b29,0,3 | box " + P(22178) +
             " l28,1,8 b0,29,3 | box o-32,-32 | seg 3,7,8 | block 0,1,2,4,5,6 | gen +128"},
        // (+1, -1) raises 0, 1 and 7; (+1, 0) in direction 2 is tile 2.
        {0, 6, "wood | box " + T(22174) + " | child " + P(22180) + " | box " + P(22179) + " | box | seg 0,1,7 | ..."},
        {2, 2, "wood t0 | box " + T(22174) + " | box " + P(22179) + " l1,32,8 b30,0,2 | box o-32,0 | block | gen +128"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(123, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt39, LowFencesGiveWayToTheEntranceHighOnesNever) {
    // Beside the low y side (y - 1) the entrance: that fence alone is left out.
    SetStation(0, Key(COL, ROW - 1), RIDE_TILE_NONE);
    Piece(123, 0, 1);
    EXPECT_TRUE(m_Log.Matches("wood | box " + T(22176) + " | child " + P(22177) + " | box z+3 | ..."));
    SetStation(0, RIDE_TILE_NONE, Key(COL - 1, ROW));
    Piece(123, 0, 1);
    EXPECT_TRUE(m_Log.Matches("wood | box | child " + P(22180) + " | box z+3 | ..."));
    // The high sides keep theirs beside the entrance and the exit.
    SetStation(0, Key(COL + 1, ROW), Key(COL, ROW + 1));
    Piece(123, 0, 7);
    EXPECT_TRUE(m_Log.Matches("wood | box | box " + P(22179) + " | box " + P(22178) + " | ..."));
}

TEST_F(Rt39, VehicleFrameIsTheDirection) {
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        Piece(123, d, 1);
        EXPECT_EQ(Frames(), std::vector<uint32_t>{uint32_t(d)});
    }
}

TEST_F(Rt39, OtherTypesAndTilesDrawNothing) {
    const Tile cases[] = {{0, 0}, {122, 0}, {124, 0}, {255, 0}, {123, 9}, {123, 15}};
    ExpectNothing(cases);
}
