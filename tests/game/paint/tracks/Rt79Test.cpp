/*
 * Checks what ride type 79 paints: pieces made of a low and a high box over wooden supports, and
 * stations with their edges, walls and roof. Piece paints a tile, and the recorded calls must
 * match the case's pattern. The station test also changes the preview and land flags between
 * paintings, and these stay set until changed again, so the order of its steps matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt79 = TrackRideTypeFixture<79>;

std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }

}  // namespace

TEST_F(Rt79, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt79_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt79, 79, (TrackPaintSweepOptions{}))

TEST_F(Rt79, PiecesOfEachFamily) {
    // The two boxes use paired images. Types 16 and 17 share the high one: type 17's tile 2 in
    // direction 1 and type 16's tile 5 in direction 0 both have 20953, while the low ones are
    // 20933 and 20933 + 40 = 20973. In types 38 and 39 the pair lies 16 apart, and which of the
    // two is low changes with the direction: 20988 under 21004, but 21019 under 21003. Tiles
    // without a picture still block segments and raise the general height to +32.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {0, 2, 0,
         "box " + T(20861) + " z+0 o0,0 l32,20,3 b0,6,0 | box " + T(20865) +
             " l32,1,27 b0,27,0 | wood t0 s0 | "
             "block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | gen +32"},
        {0, 3, 0,
         "box " + T(20862) + " l20,32,3 b6,0,0 | box " + T(20866) +
             " l1,32,27 b27,0,0 | wood t1 | block | "
             "tunnel 1 +0 t6 | gen +32"},
        {17, 0, 0,
         "box " + T(20927) + " l32,32,3 b0,2,0 | box " + T(20947) +
             " l32,32,1 b0,2,27 | wood t0 | block | "
             "tunnel 0 +0 t6 | gen +32"},
        {17, 1, 2,
         "box " + T(20933) + " l16,34,3 b16,0,0 | box " + T(20953) +
             " l16,34,1 b16,0,27 | wood t5 | "
             "block 1,3,4,5,7,8 | gen +32"},
        {16, 0, 5,
         "box " + T(20973) + " l16,34,3 b16,0,0 | box " + T(20953) +
             " | wood t5 | block 1,3,4,5,7,8 | "
             "gen +32"},
        {16, 3, 6,
         "box " + T(20967) + " l32,32,3 b0,2,0 | box " + T(20947) + " | wood t0 | block | tunnel 0 | gen +32"},
        {16, 2, 6,
         "box " + T(20982) + " l27,32,3 b2,0,0 | box " + T(20962) + " | wood t1 | block | tunnel 1 | gen +32"},
        {17, 0, 1, "block 0,5,6 | gen +32"},
        {16, 1, 4, "block 3,7,8 | gen +32"},
        {38, 0, 1,
         "box " + T(20988) + " l32,26,3 b0,0,0 | box " + T(21004) + " | wood t5 | block 0,1,4,5,6,7 | gen +32"},
        {38, 2, 3,
         "box " + T(21019) + " l32,27,3 b0,2,0 | box " + T(21003) + " | wood t0 | block | tunnel 0 +0 t6 | gen +32"},
        {39, 3, 2,
         "box " + T(21032) + " l26,32,3 b6,0,0 | box " + T(21016) + " | wood t5 | block 1,3,4,5,7,8 | gen +32"},
        {39, 1, 3, "box " + T(21002) + " | box " + T(21018) + " | wood t1 | block | tunnel 1 +0 t6 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt79, Stations) {
    // The entrance stands on the tile one row before the painted one, so the direction 0 pieces
    // have it beside them; there is no exit.
    SetStation(0, Key(COL, ROW - 1), RIDE_TILE_NONE);
    Piece(1, 0);
    EXPECT_TRUE(m_Log.Matches(
        "station-images ride3 f0 | box " + T(20859) + " z+0 o0,0 l32,20,2 b0,6,3 | spr " + track_image("3", 22467) +
        " z+0 o0,0 l32,32,2 | wood t0 | block 0,1,2,3,4,5,6,7,8 | "
        "tunnel 0 +0 t6 | spr " +
        S(22455) + " z+7 o0,0 l32,8,2 | station-wall z+7 side0 o7 | spr " + S(22451) + " z+7 o0,24 | spr " + S(22409) +
        " z+9 o0,31 l32,1,8 | station-roof z+9 v3 o9 | gen +32"));
    // In direction 3 the entrance isn't at this piece's side, and the pattern has the station-next
    // step and near edge 22454 where direction 0 had 22455.
    Piece(2, 3);
    EXPECT_TRUE(m_Log.Matches("station-images | box " + T(20862) + " l20,32,2 b6,0,3 | spr " + track_image("3", 22468) +
                              " | wood t1 | block | tunnel 1 +0 t6 | station-next | spr " + S(22454) +
                              " l8,32,2 | station-wall z+7 side1 o7 | spr " + S(22452) + " o24,0 | spr " + S(22410) +
                              " o31,0 | station-roof v2 | gen +32"));
    // With the land not painted, the preview still gets its roof.
    m_Preview = true;
    m_LandPainted = false;
    Piece(3, 0);
    EXPECT_TRUE(m_Log.Matches("station-images | box | spr | wood | block | tunnel | spr " + S(22455) +
                              " | station-wall | spr | spr | station-roof | gen +32"));
    // The land flag is still false, so now the roof alone must be gone; edges, wall and the height
    // of +32 remain.
    m_Preview = false;
    Piece(3, 0);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | spr | wood | block | tunnel | spr | station-wall | spr | "
                      "gen +32"));
}

TEST_F(Rt79, UnpaintedTypesAndTilesPastAPieceDrawNothing) {
    // Types on either side of the painted ranges, then the first tile past type 17's seven and
    // past type 38's four.
    const Tile nothing[] = {{4, 0}, {15, 0}, {18, 0}, {37, 0}, {40, 0}, {255, 0}, {17, 7}, {38, 4}};
    ExpectNothing(nothing);
    // Station types 2 and 3 paint as type 1 does in the same direction.
    const Reuse reuses[] = {{2, 1, 0, 1, 1, 0}, {3, 2, 0, 1, 2, 0}};
    ExpectReuses(reuses);
}
