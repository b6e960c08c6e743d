/*
 * Checks what painting ride type 72's track puts into the paint log. A Piece call paints one tile
 * of one track type in one direction, and m_Log then holds the sprites, boxes, supports, blocked
 * segments and tunnels in drawing order, to be matched against a written list. The reuse test
 * covers pieces that show another piece's tiles, while the census and the sweep look at the ride
 * type as a whole. Googletest builds a fresh fixture for each test, so a changed m_LandPainted
 * does not reach the next one.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/paint/tracks/PlatformRideCensus.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt72 = TrackRideTypeFixture<72>;

}  // namespace

TEST_F(Rt72, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt72_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt72, 72, (TrackPaintSweepOptions{}))

TEST_F(Rt72, PiecesOfEachFamily) {
    // The numbers are track type, direction and tile. An entry may leave out fields. A list of
    // just "gen +32" means that the tile draws nothing and takes no segments but still raises the
    // general support, as 17 does at tile 4 in direction 3.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {0, 0, 0,
         "box T|0x41D7 z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t4 e65535 z+0 cS | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {0, 1, 0, "box T|0x41D8 l20,32,4 b6,0,0 | metal s4 t5 e65535 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        // The floor 2 below with the track its child, two columns beside the track.
        {3, 0, 0,
         "station-images ride3 f0 | box 3|0x57C3 z-2 o0,0 l32,28,2 b0,2,2 | child T|0x41D7 z+0 o0,0 l32,20,2 b0,0,0 | "
         "metal s5 t3 e0 | metal s8 t3 e0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | station-next | "
         "spr S|0x5783 z+5 o0,0 l32,8,2 | station-wall z+5 side0 o5 | spr S|0x5781 z+5 o0,24 l32,8,2 | "
         "spr S|0x5789 z+7 o0,31 l32,1,8 | station-roof z+7 v3 o7 | gen +32"},
        {1, 1, 0,
         "station-images | box 3|0x57C4 z-2 l28,32,2 b2,0,2 | child T|0x41D8 l20,32,2 | metal s6 t3 | metal s7 t3 | "
         "block | tunnel 1 +0 t6 | station-next | spr S|0x5784 z+5 l8,32,2 | station-wall side1 o5 | "
         "spr S|0x5782 o24,0 | spr S|0x579A z+7 o31,0 l1,32,8 | station-roof v2 o7 | spr S|0x5798 z+7 o0,31 l8,1,8 | "
         "gen +32"},
        {16, 0, 0, "box T|0x41E2 l32,20,2 b0,6,0 | metal s4 t4 e1 z+0 | block 0,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {16, 0, 6, "box T|0x41DE l20,32,2 b6,0,0 | metal s4 t5 e0 z-3 | block 3,4,5,8 | gen +32"},
        {17, 0, 5, "box T|0x41DC l16,32,2 b16,0,0 | metal s7 t5 z-3 | block 1,3,4,5,7,8 | gen +32"},
        {17, 2, 3, "box T|0x41E5 l16,16,2 b16,16,0 | block 3,4,7,8 | gen +32"},
        {17, 3, 4, "gen +32"},
        {43, 1, 1, "gen +32"},
        {43, 2, 2, "box T|0x41F4 l16,16,4 b0,0,0 | block 0,4,5,6 | gen +32"},
        {42, 3, 0, "box T|0x41EF l20,32,4 b6,0,0 | metal s4 t4 e65535 | block 1,4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {38, 0, 1, "spr T|0x41FA o0,0 l32,26,2 | metal s4 t4 | block 0,1,4,5,6,7 | gen +32"},
        {38, 2, 0, "box T|0x41FC | metal s4 t4 | block 3,4,6,7 | gen +32"},
        {38, 2, 1, "box T|0x41FB l32,26,2 b0,6,0 | metal s4 t4 | block 2,3,4,6,7,8 | gen +32"},
        {38, 3, 1, "box T|0x41FF l26,32,2 b6,0,0 | block 1,3,4,5,7,8 | gen +32"},
        {39, 1, 3, "box T|0x4208 | metal s4 t5 | block 0,4,5,8 | tunnel 1 +0 t0 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt72, ReusedEntriesDrawTheirSourcesTiles) {
    // The first three numbers are the piece asked for, the last three the one whose picture it
    // must show. Turns go one direction on with the tiles mirrored: 16 in direction 3 at tile 2 is
    // 17 in direction (3 + 1) & 3 = 0 at tile 5.
    const Reuse cases[] = {
        {0, 2, 0, 0, 0, 0},   {0, 3, 0, 0, 1, 0},   {16, 0, 0, 17, 1, 6}, {16, 0, 6, 17, 1, 0},
        {16, 3, 2, 17, 0, 5}, {42, 3, 0, 43, 0, 3}, {42, 1, 2, 43, 2, 2}, {38, 2, 0, 38, 0, 3},
        {38, 3, 1, 38, 1, 2}, {39, 2, 3, 39, 0, 0}, {2, 2, 0, 2, 2, 0},
    };
    ExpectReuses(cases);
}

TEST_F(Rt72, UnpaintedTypesAndTilesPastAPieceDrawNothing) {
    // Each pair is type and tile. Tiles count from 0, so 7 is the first one past the seven of type
    // 17 and 4 the first past the four of type 43.
    const Tile cases[] = {{4, 0},  {6, 0},  {9, 0},  {15, 0}, {18, 0}, {37, 0},
                          {40, 0}, {41, 0}, {44, 0}, {99, 0}, {17, 7}, {43, 4}};
    ExpectNothing(cases);
}

TEST_F(Rt72, StationRoofOnlyOverPaintedLand) {
    m_LandPainted = false;
    Piece(2, 0);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | child | metal s5 r1 | metal s8 r1 | block | tunnel | "
                      "station-next | spr S|0x5783 | station-wall | spr S|0x5781 | "
                      "spr S|0x578D z+7 o31,0 l1,8,8 | gen +32"));
}
