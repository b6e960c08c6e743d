/*
 * Pins the text log drawn for ride type 76's track, one tile at a time. Patterns spell out chosen
 * tiles with and without the lift flag, and ExpectReuses extends the checks to tiles that must
 * draw the same as a source tile. The column tests look separately at where metal supports appear.
 * The last test bypasses Piece and calls Paint itself, because it needs a height of its own
 * choosing.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/paint/tracks/PlatformRideCensus.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt76 = TrackRideTypeFixture<76>;

}  // namespace

TEST_F(Rt76, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt76_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt76, 76, (TrackPaintSweepOptions{}))

TEST_F(Rt76, PiecesOfEachFamily) {
    struct Case {
        int type, d, s;
        // The flag changes the picture: 10 d0 goes from 0x42B7 to 0x42D3 and keeps its block and
        // metalA s7 steps. For type 0 the lift pictures run from 0x42A9 at d0 to 0x42AC at d3, one
        // for each direction.
        bool lift;
        std::string expected;
    } cases[] = {
        // The segments are taken before the column: it stands on a crossbeam.
        {0, 0, 0, false,
         "box T|0x42A5 z+24 o0,0 l32,20,2 b0,6,-2 | block 4,6,7 | metalA s4 t11 e0 z+30 | tunnel 0 +0 t0 | gen +32"},
        {0, 0, 0, true, "box T|0x42A9 | ..."},
        {0, 1, 0, true, "box T|0x42AA l20,32,2 b6,0,-2 | block 4,5,8 | metalA | tunnel 1 +0 t0 | gen +32"},
        {0, 2, 0, true, "box T|0x42AB | ..."},
        {0, 3, 0, true, "box T|0x42AC | ..."},
        {216, 3, 0, true, "box T|0x42A8 l20,32,2 b6,0,-2 | block 4,5,8 | metalA s4 t11 z+30 | tunnel 1 | gen +32"},
        {1, 0, 0, false,
         "station-images ride3 f2 | box 3|0x57C5 z+0 o0,0 l32,28,2 b0,2,0 | box T|0x42A7 z+24 l32,20,4 b0,6,0 | "
         "child S|0x57BB z+24 o0,6 l32,20,2 bK,K,K | metal s5 t11 z+0 | metal s8 t11 | block 0,1,2,3,4,5,6,7,8 | "
         "tunnel 0 +0 t6 | station-next | spr S|0x5793 z+6 l32,8,2 | station-wall z+6 side0 o6 | "
         "spr S|0x579B z+6 o0,24 | spr S|0x579F z+8 o0,31 l32,1,8 | station-roof z+8 v3 o8 | gen +32"},
        {2, 1, 0, false, "station-images f2 | box 3|0x57C6 l28,32,2 b2,0,0 | box T|0x42A8 | child S|0x57BC o6,0 | ..."},
        {51, 0, 0, false,
         "box T|0x4300 z+24 l24,24,4 b6,6,0 | block 3,4,7,8 | metal s4 t11 z+30 | tunnel 1 +0 t0 | tunnel 0 +0 t0 | "
         "gen +32"},
        {10, 0, 0, false,
         "box T|0x42B7 z+24 l32,20,4 b0,6,16 | block 4,6,7 | metalA s7 t11 z+48 | tunnel 0 +8 t2 | "
         "gen +56"},
        {10, 0, 0, true, "box T|0x42D3 | block | metalA s7 | ..."},
        {7, 1, 0, false,
         "box T|0x42BD z+24 l10,32,50 b10,0,-18 | box T|0x42BA l2,32,50 b4,0,-18 | block 4,5,8 | tunnel 1 +24 t2 | "
         "gen +72"},
        {63, 3, 0, true, "box T|0x42FA l20,30,4 b6,0,24 | block 4,5,8 | metal s5 t11 z+54 | tunnel 1 -8 t1 | gen +56"},
        {5, 2, 0, false, "box T|0x42C7 l32,2,82 b0,4,-18 | block | tunnel 0 +56 t2 | gen +104"},
        {48, 0, 0, false,
         "spr T|0x4310 z+24 o0,6 l32,20,4 | block 0,4,6,7,8 | metal s4 t11 z+38 | tunnel 0 +8 t2 | gen +72"},
        {48, 0, 1, false, "gen +56"},
        {48, 0, 2, false, "gen +56"},
        {42, 3, 0, false,
         "box T|0x4303 z+24 l20,32,4 b6,0,-2 | block 1,4,5,6,8 | metal s4 z+30 | tunnel 1 +0 t0 | "
         "gen +32"},
        {43, 0, 2, false, "box T|0x4302 l16,16,4 b16,16,-2 | block 3,4,7,8 | gen +32"},
        {43, 2, 1, false, "gen +32"},
        {46, 0, 0, false, "spr T|0x4318 o0,6 | block 0,4,6,7,8 | metal s4 z+38 | tunnel 0 -8 t1 | gen +72"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s, c.lift);
        // A row such as 43 d2 s1 expects gen +32 alone: the tile draws no picture but still
        // records its height, unlike the tiles given to ExpectNothing.
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt76, ReusedEntriesDrawTheirSourcesTiles) {
    // Most rows pair opposite directions: 10 d0 draws 4 d2, and 11 d1 draws 5 d3. Type 51 instead
    // takes 50 from one direction back, so d0 uses d3 and d2 uses d1. The four-tile pieces also
    // run backwards: 42 d3 s0 is 43 d0 s3, one direction on with the sequence counted from the
    // other end.
    const Reuse cases[] = {
        {10, 0, 0, 4, 2, 0},  {11, 1, 0, 5, 3, 0},  {12, 2, 0, 9, 0, 0},  {13, 3, 0, 8, 1, 0},   {14, 0, 0, 7, 2, 0},
        {15, 1, 0, 6, 3, 0},  {64, 2, 0, 63, 0, 0}, {65, 3, 0, 62, 1, 0}, {51, 0, 0, 50, 3, 0},  {51, 2, 0, 50, 1, 0},
        {42, 3, 0, 43, 0, 3}, {48, 0, 0, 47, 1, 3}, {46, 2, 3, 49, 3, 0}, {99, 2, 0, 216, 0, 0},
    };
    ExpectReuses(cases);
}

TEST_F(Rt76, ColumnsOnEveryOtherTileOrNone) {
    ExpectAlternateColumns({0, 4, 6, 8, 9, 99}, {0, 1, 2, 3});
    for (int type : {5, 7, 62})
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d));
            // metal is also the start of metalA, so this one search rules out both kinds of column
            // step.
            EXPECT_EQ(Piece(type, d).find("metal"), std::string::npos);
        }
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        // Here the space and s after metal keep metalA from matching, so the plain column is
        // required in all four directions.
        EXPECT_NE(Piece(63, d, 0, false, 1, 0).find("metal s"), std::string::npos);
    }
}

TEST_F(Rt76, UnpaintedTypesAndTilesPastAPieceDrawNothing) {
    // 215 and 217 sit on either side of the painted 216, and 61 lies just below 62. Types 43 and
    // 49 are painted, but their tiles run from s0 to s3, so s4 is the first one past the end.
    const Tile cases[] = {{16, 0}, {17, 0}, {44, 0}, {45, 0}, {61, 0}, {100, 0}, {215, 0}, {217, 0}, {43, 4}, {49, 4}};
    ExpectNothing(cases);
}

TEST_F(Rt76, GeneralHeightAtTheTopOfTheRange) {
    TileElement* e = Set(5, 0);
    // Paint is called directly below, so the colour words that the log tells apart are set by hand
    // first.
    g_PaintColourWords = {TRACK_PAINT_TEST_T, TRACK_PAINT_TEST_S, TRACK_PAINT_TEST_3, TRACK_PAINT_TEST_4};
    // Type 5 records its height 104 above the base, as its row in the table shows. Starting from
    // 65535 - 104 = 65431 therefore lands exactly on 0xFFFF, the largest 16-bit value, without
    // wrapping to zero.
    Paint(5, 0, 0xFFFF - 104, 0, e);
    EXPECT_TRUE(m_Log.Matches("box | block | tunnel | gen none"));
    // The log shows this height as none, so the stored entry is read directly to pin the number.
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 0xFFFF);
}
