/*
 * Pins down what painting ride type 65 draws, with a lift flag and station state as further
 * inputs. Piece paints one tile of a track type in a given direction, and its text or the log in
 * m_Log is compared with literal strings or with another piece. The station test calls SetStation,
 * Set and Paint itself, because the entrance and the signal must be in place before painting.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/game/paint/tracks/PlatformRideCensus.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt65 = TrackRideTypeFixture<65>;

}  // namespace

TEST_F(Rt65, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt65_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt65, 65, (TrackPaintSweepOptions{}))

TEST_F(Rt65, PiecesOfEachFamily) {
    struct Case {
        int type, d, s;
        // The flag swaps the image for some types: type 12 d3 goes from 0x5430 to 0x543E while its
        // supports stay the same. Expected strings may end in "..." where the remaining parts are
        // not spelled out.
        bool lift;
        std::string expected;
    } cases[] = {
        {0, 0, 0, false,
         "box T|0x5427 z+0 o0,0 l32,27,3 b0,2,0 | wood t0 s0 | tunnel 0 +0 t6 | block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {0, 1, 0, true, "box T|0x5438 l27,32,3 b2,0,0 | wood t1 s0 | tunnel 1 +0 t6 | block | gen +32"},
        {99, 1, 0, true, "box T|0x542A l27,32,3 b2,0,0 | wood t1 s0 | tunnel 1 +0 t6 | block | gen +32"},
        {12, 3, 0, false, "box T|0x5430 l27,32,3 | anchor | wood t1 s6 | tunnel 1 +8 t14 | block | gen +40"},
        {12, 3, 0, true, "box T|0x543E | anchor | wood t1 s6 | ..."},
        {10, 0, 0, true, "box T|0x5443 l32,27,3 b0,2,0 | anchor | wood t0 s11 | tunnel 0 +8 t8 | block | gen +56"},
        {6, 0, 0, false, "box T|0x542B | wood t0 s1 | tunnel 0 +0 t6 | block | gen +48"},
        {2, 0, 0, false,
         "station-images ride3 f0 | box 3|0x57C1 z+0 o0,0 l32,27,3 b0,2,0 | child T|0x5429 l32,27,3 b0,2,0 | wood t0 | "
         "block | tunnel 0 +0 t6 | station-next | spr S|0x5783 z+9 o0,0 l32,8,2 | station-wall z+9 side0 o9 | "
         "spr S|0x5781 z+9 o0,24 | spr S|0x578B z+11 o0,31 l32,1,8 | station-roof z+11 v3 o11 | "
         "spr S|0x578D z+11 o31,0 l1,8,8 | gen +32"},
        {16, 0, 0, false,
         "spr T|0x544E o0,2 l32,27,3 | wood t0 s0 | tunnel 0 +0 t6 | block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {17, 1, 2, false, "spr T|0x544B o16,0 l16,34,3 | wood t5 | block 1,3,4,5,7,8 | gen +32"},
        {17, 2, 4, false, "block 3,7,8 | gen +32"},
        {43, 1, 1, false, "gen +32"},
        {43, 0, 2, false, "box T|0x545A l16,16,3 b16,16,0 | block 3,4,7,8 | gen +32"},
        {43, 1, 0, false, "box T|0x545C | wood t5 | block 0,1,2,3,4,5,6,8 | gen +32"},
        {42, 3, 0, false, "box T|0x545B o0,0 l20,32,3 b6,0,0 | wood t4 | tunnel 1 +0 t6 | block | gen +32"},
        {38, 2, 0, false, "box T|0x5468 | wood t0 | block | gen +32"},
        {38, 2, 3, false, "box T|0x5465 | wood t0 | tunnel 0 +0 t6 | block | gen +32"},
        {39, 1, 1, false, "box T|0x5472 l26,32,3 b6,0,0 | wood t5 | block 1,3,4,5,7,8 | gen +32"},
        {211, 3, 0, false, "box T|0x5487 l27,32,3 b2,0,0 | wood t1 | tunnel 1 +0 t6 | block | gen +32"},
        {211, 3, 5, false, "box T|0x5489 | wood t1 | block | gen +32"},
        {212, 2, 0, false, "box T|0x5477 l32,27,3 | wood t0 | block | gen +32"},
        {212, 1, 4, false, "box T|0x5488 | wood t1 | block | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt65, LevelTrackAndItsPlainTwinDifferOnlyInTheirImages) {
    for (int d = 0; d < 4; ++d)
        for (bool lift : {false, true}) {
            SCOPED_TRACE(std::to_string(d) + (lift ? " lift" : ""));
            std::string flat = Piece(0, d, 0, lift);
            std::string plain = Piece(99, d, 0, lift);
            // Odd directions use the next image, and lift adds 16 for type 0 but nothing for type
            // 99. At d1 with lift, 0x5428 + 16 = 0x5438 is rewritten to 0x5428 + 2 = 0x542A.
            const uint32_t base = (d & 1) ? 0x5428 : 0x5427;
            char from[16], to[16];
            std::snprintf(from, sizeof from, "T|0x%X", base + (lift ? 16 : 0));
            std::snprintf(to, sizeof to, "T|0x%X", base + 2);
            // Only the image is replaced, so any other difference fails the comparison. If the
            // expected image is absent, find returns npos and replace throws, which also fails the
            // test.
            flat.replace(flat.find(from), std::strlen(from), to);
            EXPECT_EQ(flat, plain);
        }
}

TEST_F(Rt65, ReusedEntriesDrawTheirSourcesTiles) {
    // Rows are type, direction, tile, then the source's. Type 212 takes 211 from the opposite
    // direction, but its tiles are no plain mirror: d2 s0 uses tile 5, d0 s1 uses tile 3 and d1 s4
    // uses tile 4.
    const Reuse cases[] = {
        {15, 0, 0, 6, 2, 0},  {12, 3, 0, 9, 1, 0},    {10, 1, 0, 4, 3, 0},    {16, 0, 0, 17, 1, 6},
        {16, 2, 3, 17, 3, 3}, {42, 3, 0, 43, 0, 3},   {42, 0, 1, 43, 1, 1},   {38, 3, 0, 38, 1, 3},
        {39, 2, 2, 39, 0, 1}, {212, 2, 0, 211, 0, 5}, {212, 1, 4, 211, 3, 4}, {212, 0, 1, 211, 2, 3},
    };
    ExpectReuses(cases);
}

TEST_F(Rt65, StationSlabsByTheSignalAndTheEntrance) {
    // The signal changes both slabs, 0x579E when set and 0x579C when clear. With no entrance
    // beside the track, station-next appears and only the front slab changes, to 0x5796; the one
    // at o24,0 keeps 0x579E.
    struct Case {
        bool beside, signal;
        std::string expected;
    } cases[] = {
        {true, true, "spr S|0x579E z+9 | station-wall | spr S|0x579E o24,0 | ..."},
        {false, true, "station-next | spr S|0x5796 z+9 | station-wall | spr S|0x579E o24,0 | ..."},
        {true, false, "spr S|0x579C z+9 | station-wall | spr S|0x579C o24,0 | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.beside) + std::to_string(c.signal));
        // Direction 3 in rotation 0: the front slab's side is the tile at x - 1.
        SetStation(0, c.beside ? Key(COL - 1, ROW) : RIDE_TILE_NONE, RIDE_TILE_NONE);
        // The signal is stored on the element, so it is set after Set and before Paint.
        TileElement* e = Set(1, 3);
        track_element_set_station_signal(e, c.signal);
        Paint(e);
        EXPECT_TRUE(m_Log.Matches("station-images | box | child | wood | block | tunnel | " + c.expected));
    }
}

TEST_F(Rt65, UnpaintedTypesAndTilesPastAPieceDrawNothing) {
    // Rows are type and tile. The last three go past the end of a painted piece, such as tile 7 of
    // type 17, whose tiles run from 0 to 6.
    const Tile cases[] = {{5, 0},   {7, 0},   {11, 0},  {14, 0}, {18, 0}, {98, 0},
                          {100, 0}, {210, 0}, {213, 0}, {17, 7}, {43, 4}, {212, 6}};
    ExpectNothing(cases);
}
