/*
 * Pins what painting ride type 75's track draws, tile by tile, as a text log. A test sets fixture
 * state such as the support flag, the station or the land, calls Piece, and compares the log with
 * a pattern before the next Piece replaces it. Chosen tiles are spelled out; ExpectReuses ties
 * further tiles to a source tile, and ExpectNothing covers the gaps between painted types. The
 * census and the sweep take the ride type as a whole.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/paint/paint_tunnels.h"
#include "tests/game/paint/tracks/Rt75Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt75 = TrackRideTypeFixture<75>;

std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }
// The mixed colour: the supports word with the track word's second colour and flag.
std::string Mx(uint32_t index) {
    // %X prints at most eight digits for a 32-bit word, so with 0x and the terminator 11 bytes are
    // used.
    char buf[32];
    // Neither T nor S alone gives this blend, so the whole word is spelled in hex. The mask keeps
    // bit 31 and bits 24 to 28 of the track word. The index is ORed in, so it reads back intact
    // only where both words leave its bits clear.
    std::snprintf(buf, sizeof buf, "0x%X", TRACK_PAINT_TEST_S | (TRACK_PAINT_TEST_T & 0x9F000000u) | index);
    return buf;
}

}  // namespace

TEST_F(Rt75, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt75_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt75, 75, (TrackPaintSweepOptions{}))

TEST_F(Rt75, OneTileTypes) {
    // Patterns get terser down the table: a bare step such as wood or tunnel is expected in its
    // place without its details, and ... drops the rest.
    struct Case {
        int type, d;
        std::string expected;
    } cases[] = {
        {0, 2,
         "box " + T(22265) +
             " z+0 o0,0 l32,20,2 b0,6,0 | wood t0 s0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | gen +32"},
        {99, 3, "box " + T(22270) + " l20,32,2 b6,0,0 | wood t1 | block 0,1,2,3,4,5,6,7,8 | tunnel 1 +0 t6 | gen +32"},
        {18, 0,
         "box " + T(22373) + " l32,20,4 b0,6,0 | box " + T(22381) +
             " l32,1,27 b0,27,0 | wood t0 | block | tunnel | gen +32"},
        {18, 2, "box " + T(22375) + " | wood | block | tunnel | gen +32"},
        {18, 3, "box " + T(22376) + " l20,32,4 | wood t1 | block | tunnel 1 | gen +32"},
        {21, 0, "box " + T(22375) + " | wood t0 | block | tunnel 0 | gen +32"},
        {20, 1, "box " + T(22380) + " | box " + T(22384) + " l1,32,27 b27,0,0 | wood t1 | ..."},
        {32, 0, "box " + T(22385) + " l32,1,27 b0,27,0 | wood | block | tunnel | gen +32"},
        {33, 0, "box " + T(22387) + " l32,20,4 | wood | block | tunnel | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d));
        Piece(c.type, c.d);
        // EXPECT rather than ASSERT lets the rows after a failing one still run, and the trace
        // tells which row failed.
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

// The two-colour tiles differ in which image carries the mixed word: 124 d1 s0 has it on the box
// with T on the child, while s4 has them the other way round. The closing loop paints 32 tiles,
// four directions of 2 + 4 + 2, and searches the text that Piece returns.
TEST_F(Rt75, TurnsClimbAndTowers) {
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {16, 3, 0,
         "spr " + T(22335) + " z+0 o2,0 l32,32,3 | wood t1 | block 0,1,2,3,4,5,6,7,8 | tunnel 1 +0 t6 | gen +32"},
        {17, 0, 1, "block 0,5,6 | gen +32"},
        {23, 1, 6,
         "box " + T(22360) + " l32,20,4 b0,6,0 | box " + T(22371) +
             " l32,1,27 b0,27,0 | wood t0 | block | tunnel 0 +0 t6 | gen +32"},
        {23, 2, 3, "box " + T(22363) + " l16,16,2 b16,16,27 | wood t4 | block 1,2,3,4,5,6,7,8 | gen +32"},
        {124, 0, 0,
         "box " + Mx(22303) + " l32,20,2 b0,6,0 | child " + T(22279) + " | wood t0 | block | tunnel 0 +0 t6 | gen +48"},
        {124, 1, 0, "box " + Mx(22310) + " l32,20,2 b6,0,0 | child " + T(22285) + " | wood t0 | block | gen +48"},
        {124, 1, 4, "box " + T(22289) + " l20,32,60 | child " + Mx(22314) + " | wood t1 | block | gen +208"},
        {124, 2, 5, "wood t0 r1 | two f1 " + Mx(22323) + " z+0 o0,0 l26,26,127 b3,3,0 u0xD63 | block | gen +240"},
        {215, 0, 0,
         "box " + T(22296) + " l1,20,127 b27,6,0 | child " + Mx(22322) +
             " | wood t0 | block | tunnel 2 +240 t6 | gen +240"},
        {125, 0, 0, "box " + Mx(22275) + " l26,26,80 b3,3,0 | block 0,1,2,3,4,5,6,7,8 | gen +80"},
        {214, 3, 0, "box " + T(22272) + " l20,2,80 b6,30,0 | tunnel 2 +80 t6 | block | gen +80"},
        {213, 0, 0,
         "box " + Mx(22397) + " l32,20,16 b0,6,0 | child " + T(22390) + " l31,20,16 b1,6,0 | block | gen +80"},
        {213, 2, 1, "box " + T(22392) + " l2,20,2 b33,6,0 | tunnel 2 +80 t6 | block | gen +80"},
        {213, 3, 0, "box " + Mx(22400) + " | child " + T(22395) + " | block | gen +80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // No steep tower draws a column.
    for (int type : {125, 213, 214})
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < (type == 213 ? 4 : 2); ++s)
                EXPECT_EQ(Piece(type, d, s).find("wood"), std::string::npos) << type << " d" << d << " s" << s;
}

TEST_F(Rt75, TheClimbsColumnTileWithoutItsColumnHasNoUnderlay) {
    // The table above has 124 d2 s5 with supports shown: r1, f1 and underlay 0xD63, which is 3427,
    // the census's lowest image. With this flag set, the same sequence in direction 1 expects r0,
    // f0 and no u field.
    m_PaintFlags = PAINT_FLAG_HIDE_SUPPORTS;
    Piece(124, 1, 5);
    EXPECT_TRUE(m_Log.Matches("wood r0 | two f0 " + Mx(22316) + " l26,26,127 b3,3,0 | block | gen +240"));
    // Patterns may leave fields out, so the missing u proves little by itself; a count of one
    // image does.
    EXPECT_EQ(m_Log.Images().size(), 1u);
}

TEST_F(Rt75, StationsAreAlikeAndHaveNoEndPiece) {
    // With the tile one row back recorded for station 0, the pattern has no station-next step.
    // Once both slots are RIDE_TILE_NONE, further down, station-next comes before the first edge
    // sprite.
    SetStation(0, Key(COL, ROW - 1), RIDE_TILE_NONE);
    const std::string first = Piece(1, 0);
    EXPECT_TRUE(m_Log.Matches("station-images ride3 f0 | box " + track_image("3", 22467) +
                              " z-2 o0,0 l32,28,2 b0,2,2 | child " + T(22267) +
                              " z+0 l32,20,2 b0,6,0 | wood t0 | block 0,1,2,3,4,5,6,7,8 | spr " + S(22455) +
                              " z+5 o0,0 l32,8,2 | station-wall z+5 side0 o5 | spr " + S(22451) + " z+5 o0,24 | spr " +
                              S(22409) + " z+7 o0,31 l32,1,8 | station-roof z+7 v3 o7 | tunnel 0 +0 t6 | gen +32"));
    // The first log is kept as a copy and compared as whole text, which is stricter than a
    // pattern: types 2 and 3 must agree with type 1 in everything logged.
    EXPECT_EQ(Piece(2, 0), first);
    EXPECT_EQ(Piece(3, 0), first);
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    Piece(3, 1);
    EXPECT_TRUE(m_Log.Matches("station-images | box | child " + T(22268) + " | wood t1 | block | station-next | spr " +
                              S(22454) + " | station-wall | spr " + S(22452) + " | spr " + S(22410) +
                              " | station-roof z+7 v2 | tunnel 1 | gen +32"));
    // Without painted land the last sprite and the roof drop out, while the wall, tunnel and
    // height steps stay.
    m_LandPainted = false;
    Piece(2, 2);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | child | wood | block | station-next | spr | station-wall | spr | "
                      "tunnel | gen +32"));
}

TEST_F(Rt75, ReusedAndUnpaintedTypes) {
    // Each row gives type, direction and sequence, then the same three for the tile it must equal.
    // 22 d0 s0 equals 23 d1 s6, whose pattern is spelled out in TurnsClimbAndTowers, so that one
    // pattern covers both.
    const Reuse reuses[] = {{22, 0, 0, 23, 1, 6},   {213, 3, 1, 213, 1, 2}, {215, 1, 3, 124, 3, 3},
                            {214, 0, 1, 125, 2, 0}, {0, 2, 0, 0, 0, 0},     {99, 1, 0, 99, 3, 0}};
    ExpectReuses(reuses);
    // The types sit at the edges of the census's painted ranges: 4 follows 0 to 3, 15 precedes 16
    // to 23, and 216 is the first past the census length. 124 and 125 are painted, but are asked
    // here for a sequence beyond their tiles.
    const Tile nothing[] = {{4, 0},   {15, 0},  {24, 0},  {31, 0},  {34, 0},  {98, 0},  {100, 0},
                            {123, 0}, {126, 0}, {212, 0}, {216, 0}, {255, 0}, {124, 7}, {125, 2}};
    ExpectNothing(nothing);
}
