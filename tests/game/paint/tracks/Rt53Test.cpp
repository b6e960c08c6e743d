/*
 * Paints single track tiles of ride type 53 and compares the fixture's log of boxes, sprites,
 * supports, blocked segments, tunnels and height with expected text. Piece paints one element and
 * m_Log then holds what was drawn, so each check has to follow its own paint before another
 * replaces the log. The tables spell out chosen tiles; the census, the reuse pairs and the list of
 * tiles that draw nothing add checks without a written drawing.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/paint/tracks/Rt53Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt53 = TrackRideTypeFixture<53>;

// Indices passed to T in these cases fall in the first three image ranges of rt53_census. Those
// passed to S, which only the station test uses, fall in the last two.
std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }

}  // namespace

TEST_F(Rt53, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt53_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt53, 53, (TrackPaintSweepOptions{}))

TEST_F(Rt53, OneTileTypes) {
    // With the lift the expected images are 56 higher: 21645 becomes 21701 for type 0 in direction
    // 0, and 21664 becomes 21720 for type 10 in direction 1. The second box's image is 2 after the
    // first for types 0 and 99, and 12 after it for 6, 9 and 10.
    struct Case {
        int type, d;
        bool lift;
        std::string expected;
    } cases[] = {
        {0, 0, false,
         "box " + T(21645) + " z+0 o0,0 l32,27,3 b0,2,0 | box " + T(21647) +
             " l32,27,1 b0,2,27 | wood t0 s0 | tunnel 0 +0 t6 | block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {0, 0, true, "box " + T(21701) + " | box " + T(21703) + " | ..."},
        {0, 2, true, "box " + T(21705) + " | box " + T(21707) + " | ..."},
        {10, 1, false,
         "box " + T(21664) + " l27,32,3 b2,0,0 | box " + T(21676) +
             " l1,32,10 b26,0,5 | wood t1 s12 | tunnel 1 -8 t7 | block | gen +56"},
        {10, 1, true, "box " + T(21720) + " | box " + T(21732) + " | ..."},
        {99, 0, true, "box " + T(21649) + " | box " + T(21651) + " | wood t0 s0 | tunnel 0 +0 t6 | block | gen +32"},
        {6, 1, false, "box " + T(21654) + " | box " + T(21666) + " | wood t1 s2 | tunnel 1 +0 t8 | block | gen +48"},
        {9, 2, false, "box " + T(21659) + " | box " + T(21671) + " | wood t0 s7 | tunnel 0 +8 t14 | block | gen +40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.lift ? " lift" : ""));
        // The third argument is the sequence, fixed at 0 because these types have a single tile.
        Piece(c.type, c.d, 0, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt53, TurnsSBendsCurvesAndDiagonals) {
    // Where a case names two images, the second follows the first by a step that belongs to the
    // group: 20 for types 16 and 17 (21766, 21786), 12 for 43, and 16 for 38, 39, 133 and 136.
    // Type 42's tile 3 in direction 0 expects 21736, the image of type 43's tile 0 in direction 1.
    struct Case {
        int type, d, s;
        bool lift;
        std::string expected;
    } cases[] = {
        {16, 0, 0, false,
         "spr " + T(21766) + " z+0 o0,2 l32,27,3 | box " + T(21786) +
             " o0,2 l32,27,1 b0,2,27 | wood t0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | gen +32"},
        {17, 1, 2, false,
         "spr " + T(21763) + " o16,0 l16,34,3 | box " + T(21783) + " l16,34,1 b16,0,27 | wood t5 | ..."},
        {17, 0, 0, false, "spr " + T(21757) + " o0,2 l32,32,3 | ..."},
        {17, 2, 4, false, "block 3,7,8 | gen +32"},
        {43, 1, 0, false,
         "box " + T(21736) + " l20,32,3 b6,0,0 | box " + T(21748) +
             " l20,32,1 b6,0,27 | wood t5 | block 0,1,2,3,4,5,6,8 | "
             "gen +32"},
        {42, 0, 3, false, "box " + T(21736) + " | box | wood t5 | block 0,1,2,3,4,5,6,8 | gen +32"},
        {43, 2, 1, false, "gen +32"},
        {43, 0, 2, false, "box " + T(21734) + " l16,16,3 b16,16,0 | box | block 3,4,7,8 | gen +32"},
        {38, 2, 0, false, "box " + T(21930) + " | box " + T(21946) + " | wood t0 | block | gen +32"},
        {38, 2, 3, false,
         "box " + T(21927) + " l32,27,3 b0,2,0 | box " + T(21943) + " | wood t0 | block | tunnel 0 +0 t6 | gen +32"},
        {39, 1, 1, false,
         "box " + T(21940) + " l26,32,3 b6,0,0 | box " + T(21956) + " | wood t5 | block 1,3,4,5,7,8 | gen +32"},
        {136, 0, 0, false,
         "box " + T(21844) + " l16,16,3 b0,16,0 | box " + T(21860) +
             " l16,16,1 b0,16,27 | block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {136, 0, 4, false, "box " + T(21841) + " l32,32,3 | box | wood t1 | block | tunnel 1 +0 t6 | gen +32"},
        {133, 1, 1, false, "box " + T(21834) + " l16,34,3 | box " + T(21850) + " l16,32,1 | wood t1 | block | gen +32"},
        {134, 2, 2, false, "box " + T(21807) + " l28,28,3 b4,4,0 | box | wood t4 | block | gen +32"},
        {134, 0, 3, true, "wood t4 | block | gen +32"},
        {141, 0, 1, true,
         "box " + T(21885) + " o-16,-16 l32,32,3 b-16,-16,0 | box " + T(21889) +
             " o-16,-16 l32,32,1 b-16,-16,27 | wood t2 | block | gen +32"},
        {141, 1, 3, false, "box " + T(21862) + " | block | gen +32"},
        {141, 1, 1, false, "wood t3 | block | gen +32"},
        {141, 1, 2, false, "wood t5 | block | gen +32"},
        {141, 1, 0, false, "block | gen +32"},
        {148, 0, 1, false, "box " + T(21881) + " | box " + T(21884) + " b-16,-16,43 | woodV t2 z+16 | block | gen +56"},
        {142, 2, 2, false, "box " + T(21881) + " | box " + T(21884) + " | woodV t2 z+16 | block | gen +56"},
        {150, 0, 0, false, "block | gen +48"},
        {150, 0, 3, false, "block | gen +56"},
        {153, 3, 0, false, "box " + T(21868) + " | block | gen +48"},
    };
    // Type 141 in direction 1 is listed for each of its four tiles: tile 3 draws the box, tiles 1
    // and 2 log wood, and tile 0 only blocks segments.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt53, StationsBesideTheExitOrElsewhere) {
    // Along x the platform faces y - 1.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    // The lift is set here, and the expected box is still 21649, the image type 99 has in
    // direction 0.
    Piece(3, 0, 0, true);
    EXPECT_TRUE(
        m_Log.Matches("station-images ride3 f0 | box " + T(21649) +
                      " z+0 o0,0 l32,27,3 b0,2,0 | wood t0 s0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | spr " +
                      S(22401) + " z+9 o0,0 l32,8,2 | station-wall z+9 side0 o9 | spr " + S(22401) +
                      " z+9 o0,24 | spr " + S(22409) + " z+11 o0,31 | station-roof z+11 v3 o11 | gen +32"));
    // From here on the tile sits at ROW + 1, for type 2 below as well, and both expected logs
    // include station-next.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW + 1));
    // Set and Paint are called separately because the signal must be on the element before it is
    // painted.
    TileElement* e = Set(1, 0);
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | wood | block | tunnel | station-next | spr " + S(22421) +
                              " | station-wall | spr " + S(22429) + " | ..."));
    m_LandPainted = false;
    Piece(2, 0);
    EXPECT_TRUE(m_Log.Matches("station-images | box | wood | block | tunnel | station-next | spr " + S(22403) +
                              " | station-wall | spr " + S(22401) + " | spr " + S(22413) +
                              " z+11 o31,0 l1,8,8 | gen +32"));
}

TEST_F(Rt53, ReusedAndUnpaintedTypes) {
    // Each row gives type, direction and sequence, then the same three for the source that must
    // draw alike. Type 12 in direction 0 is 9 turned by two; type 16's tile 5 in direction 2 is
    // 17's tile 2 in direction 3.
    const Reuse reuses[] = {{12, 0, 0, 9, 2, 0},  {15, 3, 0, 6, 1, 0},    {16, 2, 5, 17, 3, 2},  {42, 3, 1, 43, 0, 1},
                            {39, 2, 1, 39, 0, 2}, {135, 1, 2, 134, 3, 3}, {136, 2, 3, 133, 1, 1}};
    ExpectReuses(reuses);
    // The turned diagonals draw the rising type's sprites of the opposite direction.
    EXPECT_NE(Piece(153, 1, 3).find(T(21870)), std::string::npos);
    // Pairs of type and sequence. The types lie between or beyond the painted ranges of the
    // census; 154 is the first index past its length. The last three take a painted type one tile
    // too far: 17 ends at tile 6, 133 at 4 and 141 at 3.
    const Tile nothing[] = {{5, 0},   {7, 0},   {11, 0},  {18, 0},  {40, 0},  {98, 0}, {132, 0}, {137, 0},
                            {143, 0}, {151, 0}, {152, 0}, {154, 0}, {255, 0}, {17, 7}, {133, 5}, {141, 4}};
    ExpectNothing(nothing);
}
