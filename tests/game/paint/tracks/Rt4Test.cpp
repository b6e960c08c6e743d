/*
 * Checks the painting of ride type 4 across its track types: one-tile pieces, stations, turns and
 * diagonals. Tables put the piece and its direction beside the expected log pattern; Piece paints
 * a row and m_Log.Matches compares it. Where the element needs a block or signal flag, the test
 * calls Set, changes the element and then calls Paint. Pieces that mirror another are compared
 * with that twin through ExpectReuses.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt4 = TrackRideTypeFixture<4>;

// T is used for the track itself and S for the station's sprites; the platform base has a third
// prefix, written out in Stations.
std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }

}  // namespace

TEST_F(Rt4, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt4_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt4, 4, (TrackPaintSweepOptions{}))

TEST_F(Rt4, SingleTilePieces) {
    // The direction's parity picks the axis. In rows that spell it out, directions 0 and 2 expect
    // l32,20,2, support t1 and tunnel 0, while 1 and 3 expect l20,32,2, t2 and tunnel 1.
    struct Case {
        int type, d;
        // Lift moves the image by 106 on types 0, 4 and 6: type 0 in direction 3 goes from 27855
        // to 27961. Types 99, 100, 216 and 18 are given lift as well and must keep their plain
        // image.
        bool lift;
        std::string expected;
    } cases[] = {
        {0, 0, false,
         "spr " + T(27854) + " z+0 o0,6 l32,20,2 | metalA s4 t1 e0 z+0 cS | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {0, 3, true,
         "spr " + T(27855 + 106) + " o6,0 l20,32,2 | metalA s4 t2 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {4, 1, true, "spr " + T(27868 + 106) + " | metalA s4 t2 e8 | block 4,5,8 | tunnel 1 +8 t2 | gen +56"},
        {9, 2, false, "spr " + T(27864) + " o0,6 | metalA t1 e6 | block 4,6,7 | tunnel 0 +8 t12 | gen +40"},
        {6, 0, false, "spr " + T(27858) + " | metalA s4 t1 e5 | block | tunnel 0 +0 t0 | gen +48"},
        {6, 1, false, "spr " + T(27872) + " | metalA s4 t2 e3 | block | tunnel 1 +0 t2 | gen +48"},
        {6, 2, true, "spr " + T(27862 + 106) + " | metalA e3 | ..."},
        {6, 3, false, "spr " + T(27874) + " | metalA e3 | ..."},
        // Pieces without lift images.
        {99, 2, true, "spr " + T(28238) + " o0,6 | metalA s4 t1 e0 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {100, 1, true, "spr " + T(28245) + " o6,0 | metalA s4 t2 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {216, 0, true, "spr " + T(28240) + " | ..."},
        {18, 0, true,
         "box " + T(28044) + " z+0 o0,0 l32,20,2 b0,6,0 | box " + T(28052) +
             " l32,1,27 b0,27,0 | metalA s4 t1 e0 | "
             "block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {18, 3, false, "box " + T(28047) + " l20,32,2 b6,0,0 | metalA s4 t2 | block 4,5,8 | tunnel 1 | gen +32"},
        {32, 1, false, "box " + T(28081) + " l1,32,27 b27,0,0 | metalA t2 | block 4,5,8 | tunnel 1 | gen +32"},
        {32, 2, false, "box " + T(28082) + " l32,20,2 b0,6,0 | metalA t1 | block | tunnel 0 | gen +32"},
        {25, 3, false,
         "box " + T(28065) + " l20,32,2 b6,0,0 | box " + T(28067) +
             " l1,32,35 b27,0,0 | metalA s4 t2 e3 | block | "
             "tunnel 1 +0 t0 | gen +48"},
        {26, 1, false,
         "box " + T(28069) + " | box " + T(28073) + " l1,32,35 | metalA t2 e6 | block | tunnel 1 +8 t12 | gen +40"},
    };
    for (const Case& c : cases) {
        // The label names the failing row, and EXPECT lets the rows after it still run.
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d));
        Piece(c.type, c.d, 0, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt4, ClosedBlockImages) {
    for (int type : {216, 1}) {
        SCOPED_TRACE(type);
        TileElement* e = Set(type, 1);
        track_element_set_block_closed(e, true);
        Paint(e);
        // Open track in direction 1 is 28241, as the type 1 row in Stations has it; a closed block
        // takes the image two further on, 28243.
        const std::string track = T(28241 + 2);
        // A text search is used because the steps before the track differ: type 216 begins with
        // the track sprite, type 1 with the station's steps.
        EXPECT_NE(m_Log.Text().find(track), std::string::npos);
    }
    // Track types 2 and 3 keep their track.
    TileElement* e = Set(2, 0);
    track_element_set_block_closed(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child " + T(28236) + " | ..."));
}

TEST_F(Rt4, Stations) {
    struct Case {
        int type, d;
        // The entrance stays unset and just the exit varies. At ROW - 1 it removes station-next
        // and turns the first platform sprite from 22403 into 22401, as the two type 3 rows show.
        uint16_t exit;
        std::string expected;
    } cases[] = {
        // The exit beside the platform counts as the entrance: no next wall.
        {3, 0, Key(COL, ROW - 1),
         "station-images ride3 f0 | box " + track_image("3", 22467) + " z-2 o0,0 l32,28,2 b0,2,2 | child " + T(28236) +
             " z+0 o0,6 l32,20,2 b0,0,0 | metal s5 t3 e0 | metal s8 t3 e0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | "
             "spr " +
             S(22401) + " z+5 o0,0 l32,8,2 | station-wall z+5 side0 o5 | spr " + S(22401) + " z+5 o0,24 | spr " +
             S(22409) + " z+7 o0,31 l32,1,8 | station-roof z+7 v3 o7 | gen +32"},
        {3, 0, RIDE_TILE_NONE,
         "station-images | box | child | metal | metal | block | tunnel | station-next | spr " + S(22403) +
             " | station-wall | spr " + S(22401) + " | spr | station-roof | gen +32"},
        // End pieces add their end sprite.
        {2, 0, RIDE_TILE_NONE,
         "station-images | box | child " + T(28236) + " | metal | metal | block | tunnel | station-next | spr " +
             S(22403) + " | station-wall | spr " + S(22401) + " | spr " + S(22411) + " | station-roof | spr " +
             S(22413) + " z+7 o31,0 l1,8,8 | gen +32"},
        {1, 1, RIDE_TILE_NONE,
         "station-images | box " + track_image("3", 22468) + " l28,32,2 b2,0,2 | child " + T(28241) +
             " o6,0 l20,32,2 | metal s6 t3 | metal s7 t3 | block | tunnel 1 +0 t6 | station-next | spr " + S(22404) +
             " l8,32,2 | station-wall side1 o5 | spr " + S(22402) + " o24,0 | spr " + S(22426) +
             " o31,0 l1,32,8 | station-roof v2 | spr " + S(22424) + " o0,31 l8,1,8 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d));
        SetStation(0, RIDE_TILE_NONE, c.exit);
        Piece(c.type, c.d);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // The station signal lifts track type 1's platforms in directions 0 and 3 only; without the
    // land painted first the fence and roof go, the end sprite stays.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    TileElement* e = Set(1, 3);
    // The flag has to be on the element before Paint runs. Direction 3 then shows platforms 22422
    // and 22430, where the type 1 row without the signal, in direction 1, shows 22404 and 22402.
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | metal | metal | block | tunnel | station-next | spr " +
                              S(22422) + " | station-wall | spr " + S(22430) + " | spr " + S(22410) + " | ..."));
    // This stays off for the rest of the test, so the check comes last. Direction 2 has the signal
    // too but keeps 22403 and 22401; 22423 is the end sprite that remains.
    m_LandPainted = false;
    e = Set(1, 2);
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child | metal | metal | block | tunnel | station-next | spr " +
                              S(22403) + " | station-wall | spr " + S(22401) + " | spr " + S(22423) + " | gen +32"));
}

TEST_F(Rt4, TurnsAndHalfTurns) {
    struct Case {
        // Type 17 uses five images per direction: in direction 0, tile 0 has 27880 and tile 6 has
        // 27884, so direction 1 starts at 27885. Its seven tiles outnumber the images, and a tile
        // without one, such as tile 4 in direction 2, still sets the general height.
        int type, d, s;
        // The lift offset belongs to the piece: +86 on type 35 and +16 on type 47, against +106 on
        // the one-tile pieces.
        bool lift;
        // Type 88 meets itself when turned: direction 3, tile 4 expects image 28164 and segments
        // 2,4,6,7,8, just as direction 0, tile 0 does.
        std::string expected;
    } cases[] = {
        {17, 0, 0, false,
         "spr " + T(27880) + " z+0 o0,6 l32,20,2 | metal s4 t1 e0 z+0 | block 2,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {17, 0, 6, false,
         "spr " + T(27884) + " o6,0 l20,32,2 | metal s4 t2 e0 z-1 | block 1,4,5,8 | tunnel 1 | gen +32"},
        {17, 1, 0, false, "spr " + T(27885) + " | metal t2 z-1 | block 3,4,5,8 | gen +32"},
        {17, 2, 4, false, "gen +32"},
        {23, 2, 3, false, "box " + T(28096) + " o0,0 l16,16,2 b16,16,27 | block 3,4,7,8 | gen +32"},
        {23, 1, 6, false,
         "box " + T(28093) + " l32,20,2 b0,6,0 | box " + T(28104) +
             " l32,1,27 b0,27,0 | metal s4 t1 | block 0,4,6,7 | "
             "tunnel 0 | gen +32"},
        {23, 0, 3, false, "box " + T(28086) + " l16,16,2 b0,0,0 | block 0,4,5,6 | gen +32"},
        {35, 0, 0, true, "spr " + T(27904 + 86) + " | metal t1 e11 | block | tunnel 0 -8 t1 | gen +72"},
        {35, 3, 3, false, "spr " + T(27921) + " | block 1,4,5,7 | gen +64"},
        {37, 1, 6, false, "spr " + T(27924) + " | metal t1 e10 | block 0,4,6,7 | tunnel 0 -8 t1 | gen +72"},
        {37, 3, 0, false, "spr " + T(27938) + " | metal t2 e8 | block | tunnel 1 +8 t2 | gen +72"},
        {43, 1, 3, false,
         "spr " + T(28111) + " o0,6 l32,20,2 | metal s4 t1 | block 0,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {45, 3, 0, false,
         "box " + T(28127) + " l20,32,2 b6,0,0 | box " + T(28131) +
             " l1,32,27 b27,0,0 | metal t2 | block | tunnel 1 | "
             "gen +32"},
        {47, 0, 3, true, "spr " + T(28133 + 16) + " | metal t2 e8 | block 1,4,5,8 | tunnel 1 +8 t2 | gen +72"},
        {47, 2, 2, false, "gen +56"},
        {49, 0, 0, false, "spr " + T(28140) + " | metal t1 e8 | block | tunnel 0 +8 t2 | gen +72"},
        {38, 0, 1, false, "spr " + T(27949) + " o0,0 l32,26,2 | metal s5 t1 | block 0,1,4,5,6,7 | gen +32"},
        {39, 1, 1, false, "spr " + T(27958) + " o6,0 l26,32,2 | metal s7 t2 | block 1,3,4,5,7,8 | gen +32"},
        {38, 2, 3, false, "spr " + T(27948) + " | metal s4 | block | tunnel 0 +0 t0 | gen +32"},
        {88, 0, 0, false,
         "box " + T(28164) +
             " l32,20,2 b0,6,0 | metal s4 t1 e2 | block 2,4,6,7,8 | tunnel 0 +0 t0 | "
             "gen +32"},
        {88, 0, 5, false, "gen +32"},
        {88, 0, 7, false,
         "box " + T(28169) + " l32,20,2 b0,6,0 | box " + T(28176) +
             " l32,1,27 b0,27,0 | metal t1 e6 | "
             "block 0,4,5,6,7 | tunnel 0 +8 t0 | gen +32"},
        {88, 3, 4, false, "box " + T(28164) + " | metal e2 | block 2,4,6,7,8 | tunnel 0 +0 t0 | gen +32"},
        {92, 2, 7, false,
         "box " + T(28192 + 15) + " l20,32,2 b6,0,0 | box " + T(28213) +
             " l1,32,27 b27,0,0 | metal t2 e1 | "
             "block 0,4,5,6,8 | tunnel 1 +0 t0 | "
             "gen +32"},
        {94, 0, 13, false,
         "box " + T(28214 + 5 + 4) + " | box " + T(28234) +
             " | metal t1 e1 | block | tunnel 0 +0 t0 | "
             "gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        // Where a row gives bounds for two boxes, the first is 2 high and starts at 6, the second
        // is a slab 1 wide and 27 high at 27. Which side is thin follows the axis: l32,1,27 or
        // l1,32,27.
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

// From type 141 up, the rows expect images on one tile per direction: tile 1 in direction 0, tile
// 3 in direction 1, tile 2 in direction 2 and tile 0 in direction 3. The supports in those rows
// stand on tile 3 whichever tile has the image, at s1, s0, s2 and s3 for directions 0 to 3.
TEST_F(Rt4, DiagonalPieces) {
    struct Case {
        int type, d, s;
        // Lift moves the image of type 141 by 36, from 28246 to 28282. Its tile 3 has no image to
        // move in direction 0, and type 158 keeps 28402 with lift on.
        bool lift;
        std::string expected;
    } cases[] = {
        {133, 0, 0, false,
         "box " + T(28350) + " z+0 o0,0 l32,20,2 b0,6,0 | metal s4 t1 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {133, 0, 3, true, "block 1,4,5,7 | gen +32"},
        {137, 1, 4, false, "box " + T(28389) + " l18,16,1 b16,0,27 | metal s1 t2 | block 1,4,5,6,7,8 | gen +32"},
        {138, 0, 1, false, "box " + T(28367) + " l16,16,2 b0,0,0 | block 2,3,4,6,7,8 | gen +32"},
        {134, 3, 0, false, "box " + T(28346) + " | metal s4 t2 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {135, 0, 0, false, "box " + T(28345) + " l16,18,2 b0,16,0 | metal s2 t2 e0 | block 2,4,5,6,7,8 | gen +32"},
        {135, 2, 4, false, "box " + T(28334) + " | metal | block | tunnel 0 +0 t0 | gen +32"},
        {141, 0, 1, true, "box " + T(28246 + 36) + " z+0 o-16,-16 l32,32,2 b-16,-16,0 | block 0,4,5,6 | gen +32"},
        {141, 0, 3, true, "metal s1 t1 e0 | block 1,4,5,7 | gen +32"},
        {141, 1, 3, false, "box " + T(28247) + " | metal s0 t2 | block 0,4,5,6 | gen +32"},
        {153, 0, 1, false, "box " + T(28252) + " | block 0,4,5,6 | gen +48"},
        {147, 2, 3, false, "metalS s2 t1 e4 | block 2,4,6,8 | gen +56"},
        {150, 0, 0, false, "block 2,4,6,8 | gen +48"},
        {150, 0, 2, false, "block 3,4,7,8 | gen +56"},
        {150, 1, 0, false, "block | gen +56"},
        {142, 3, 0, false, "box " + T(28261) + " | block 0,4,5,6 | gen +56"},
        {142, 3, 3, false, "metalS s3 t2 e8 | block 3,4,7,8 | gen +56"},
        {158, 0, 1, true,
         "box " + T(28402) + " o-16,-16 l32,32,2 b-16,-16,0 | box " + T(28406) +
             " o-16,-16 l32,32,1 b-16,-16,27 | "
             "block 0,4,5,6 | gen +32"},
        {158, 2, 2, false, "box " + T(28404) + " l32,32,2 | block 0,4,5,6 | gen +32"},
        {170, 0, 1, false, "box " + T(28398) + " l32,32,1 b-16,-16,27 | block | gen +32"},
        {170, 2, 2, false, "box " + T(28400) + " l32,32,2 b-16,-16,0 | block | gen +32"},
        {163, 2, 2, false, "box " + T(28429) + " | box " + T(28431) + " l32,32,1 b-16,-16,35 | block | gen +48"},
        {163, 2, 3, false, "metalS s2 t1 e0 | block | gen +48"},
        {167, 0, 0, false, "block | gen +48"},
        {166, 0, 3, false, "metalS s1 t1 e4 | block | gen +56"},
        {165, 0, 0, false, "block | gen +56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt4, MirroredPiecesDrawTheirTwinsTiles) {
    // Each entry gives a piece's type, direction and tile, then those of the twin that must paint
    // the same. {16, 0, 0, 17, 1, 6} pairs the first tile of type 16 in direction 0 with the last
    // tile of type 17 in direction 1. One-tile twins are two directions apart, like type 10 in
    // direction 0 and type 4 in direction 2. Tile numbers aren't simply reversed: tile 2 of type
    // 135 pairs with tile 3 of type 134 further down.
    const Reuse cases[] = {
        {0, 2, 0, 0, 0, 0},     {10, 0, 0, 4, 2, 0},    {15, 3, 0, 6, 1, 0},    {21, 1, 0, 18, 3, 0},
        {33, 2, 0, 32, 0, 0},   {28, 0, 0, 27, 2, 0},   {16, 0, 0, 17, 1, 6},   {22, 3, 2, 23, 0, 5},
        {34, 1, 5, 37, 2, 2},   {36, 2, 3, 35, 3, 3},   {42, 0, 0, 43, 1, 3},   {44, 3, 2, 45, 0, 2},
        {46, 1, 3, 49, 2, 0},   {48, 2, 1, 47, 3, 1},   {38, 2, 0, 38, 0, 3},   {39, 3, 1, 39, 1, 2},
        {89, 0, 0, 88, 1, 3},   {87, 2, 5, 90, 2, 1},   {93, 1, 13, 92, 1, 0},  {91, 3, 6, 94, 3, 7},
        {135, 0, 0, 134, 2, 4}, {136, 1, 1, 133, 0, 2}, {139, 3, 2, 138, 1, 3}, {140, 2, 3, 137, 1, 1},
        {88, 0, 4, 88, 1, 0},   {92, 3, 9, 92, 0, 2},
    };
    ExpectReuses(cases);
    // Each rotation turns mirror and twin alike.
    for (int r = 1; r < 4; ++r) {
        SCOPED_TRACE(r);
        // Rotations 1 to 3 are tried with one turn and one diagonal, and have to be set before the
        // pieces are painted.
        m_Rotation = r;
        const Reuse turned[] = {{16, 0, 0, 17, 1, 6}, {135, 1, 2, 134, 3, 3}};
        ExpectReuses(turned);
    }
}

TEST_F(Rt4, UnpaintedTypesAndTilesPastAPieceDrawNothing) {
    // The last five entries probe the first tile past a piece's end: type 17 has tiles 0 to 6, so
    // 7 must draw nothing, and likewise 8 for type 88, 14 for 94, 5 for 133 and 4 for 141. The
    // entries before them are types that must stay blank from tile 0.
    const Tile cases[] = {{5, 0},   {7, 0},   {8, 0},   {11, 0},  {13, 0},  {14, 0},  {40, 0},
                          {50, 0},  {86, 0},  {101, 0}, {132, 0}, {143, 0}, {145, 0}, {146, 0},
                          {149, 0}, {151, 0}, {152, 0}, {154, 0}, {157, 0}, {172, 0}, {215, 0},
                          {217, 0}, {255, 0}, {17, 7},  {88, 8},  {94, 14}, {133, 5}, {141, 4}};
    ExpectNothing(cases);
}

TEST_F(Rt4, CheckerboardColumnsLeaveTheRestOfThePiece) {
    // The list has none of the station types 1 to 3 and no type from the turn and diagonal tables.
    ExpectAlternateColumns({0, 4, 6, 9, 18, 19, 24, 25, 26, 27, 32, 99, 100, 216}, {0, 1, 2, 3});
}
