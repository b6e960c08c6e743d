/*
 * Paints pieces of ride type 5 through the shared fixture and compares what was drawn with text
 * written out here. A table row names a type, direction and tile; Piece paints it, and
 * m_Log.Matches then holds the log to the row. Reuse lists instead compare one piece's drawing
 * with another's. The station height and anchor tests also read the global support entries and the
 * session's struct pool after painting.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/paint/tracks/PlatformRideCensus.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt5 = TrackRideTypeFixture<5>;

// The diagonal pieces' entry tiles leave the general support as it was.
const TrackPaintSweepOptions RT5_SWEEP = {
    {},
    {{135, -1, 0},
     {136, -1, 0},
     {141, -1, 0},
     {142, -1, 0},
     {144, -1, 0},
     {147, -1, 0},
     {148, -1, 0},
     {150, -1, 0},
     {153, -1, 0}},
};

}  // namespace

TEST_F(Rt5, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt5_census(), false)); }

// RT5_SWEEP has to list tile 0 of these diagonal pieces because it sets no general height: type
// 142 in directions 0 and 3, for instance, ends in the table below with its blocks and no gen
// entry.
TRACK_PAINT_SWEEP_TEST(Rt5, 5, RT5_SWEEP)

TEST_F(Rt5, PiecesOfEachFamily) {
    // Type, direction and tile, then the expected log. Rows may leave out fields, so a bare block
    // or tunnel stands for any arguments. Tiles without an image still count: type 17 tile 1 in
    // direction 0 must block 0,5,6 and set the general height 32 up.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {0, 0, 0,
         "wood t0 s0 z+0 cS r1 | two f1 T|0x5B54 z+0 o0,6 l32,20,3 b0,6,0 u0xD63 ucK uz0 | block 0,1,2,3,4,5,6,7,8 | "
         "tunnel 0 +0 t6 | gen +32"},
        {0, 3, 0, "wood t1 | two f1 T|0x5B55 o6,0 l20,32,3 b6,0,0 u0xD64 | block | tunnel 1 +0 t6 | gen +32"},
        {10, 0, 0, "box T|0x5B7C o0,2 l32,25,3 b0,3,0 | anchor | wood t0 s47 | tunnel 0 +8 t8 | block | gen +56"},
        {6, 3, 0, "box T|0x5B83 o2,0 l25,32,3 b3,0,0 | wood t1 s40 | tunnel 1 +0 t6 | block | gen +48"},
        {2, 0, 0,
         "station-images ride3 f0 | wood t0 | box 3|0x57C1 z-2 o0,0 l32,28,3 b0,2,2 | child T|0x5B92 z+0 o0,6 l32,20,3 "
         "b0,0,0 | block | tunnel 0 +0 t6 | station-next | spr S|0x5783 z+7 | station-wall z+7 side0 o7 | "
         "spr S|0x5781 z+7 o0,24 | spr S|0x578B z+9 | station-roof z+9 v3 o9 | spr S|0x578D z+9 o31,0 | gen +30"},
        {16, 0, 0, "wood t0 | two T|0x5B5F o0,2 l32,27,3 b0,2,0 u0xD63 | block | tunnel 0 +0 t6 | gen +32"},
        {16, 0, 6, "wood t1 | two T|0x5B5B o2,0 | block | gen +32"},
        {17, 2, 3, "wood t4 | box T|0x5B62 o16,16 l16,16,3 b16,16,0 | block 1,2,3,4,5,6,7,8 | gen +32"},
        {17, 0, 1, "block 0,5,6 | gen +32"},
        {42, 3, 0, "wood t4 | two T|0x5B88 o6,0 l20,32,4 u0xD6B | block | tunnel 1 +0 t6 | gen +32"},
        {43, 2, 1, "gen +32"},
        {43, 1, 2, "spr T|0x5B8A o16,0 l16,16,4 | block 1,4,5,7 | gen +32"},
        {43, 1, 0, "wood t5 | two T|0x5B89 | block 0,1,2,3,4,5,6,8 | gen +32"},
        {38, 2, 1, "wood t3 | two T|0x5B70 o0,6 l32,26,3 u0xD6A | block 2,3,4,6,7,8 | gen +32"},
        {38, 2, 3, "wood t0 | two T|0x5B6E | block | tunnel 0 +0 t6 | gen +32"},
        {133, 0, 3, "wood t5 r1 | box S|0xD6C z+0 o0,0 l16,16,1 b16,0,0 | block | gen +32"},
        {136, 1, 0, "box T|0x5BA7 o0,0 l14,14,3 b16,16,0 | block 0,1,2,3,4,5,6,7,8"},
        {136, 1, 4, "wood t0 | two T|0x5BA4 o0,0 l32,32,3 b0,0,0 u0xD63 | block | tunnel 0 +0 t6 | gen +32"},
        {135, 2, 4, "wood t0 | two T|0x5B94 u0xD63 | block | tunnel 0 +0 t6 | gen +32"},
        {135, 0, 1, "wood t4 | two T|0x5B9E l28,28,3 b4,4,0 u0xD6B | block | gen +32"},
        {142, 3, 0, "box T|0x5BC3 z+0 o-16,-16 l32,32,3 b-16,-16,8 | block"},
        {142, 0, 0, "block 0,1,2,3,4,5,6,7,8"},
        {142, 0, 1, "woodV t2 z+8 | two T|0x5BC0 z+0 o-16,-16 l32,32,3 b-16,-16,8 u0xD69 uz8 | block | gen +56"},
        {147, 1, 3, "wood t1 z+0 | two T|0x5BBD b-16,-16,0 u0xD64 uz8 | block | gen +56"},
        {150, 1, 3, "wood t1 z-8 | two T|0x5BBF b-16,-16,8 u0xD64 uz-8 | block | gen +56"},
        {148, 2, 1, "woodV t4 z+16 | box S|0xD6B z+8 l16,16,1 b16,16,0 | block | gen +56"},
        {148, 0, 3, "wood t0 z+0 | box S|0xD63 z-8 l32,32,1 b0,0,0 | block | gen +56"},
        {144, 2, 2, "wood t2 z+0 | two T|0x5BBA u0xD69 uz0 | block | gen +48"},
        {153, 0, 1, "wood t2 | two T|0x5BBA | block | gen +48"},
        {141, 1, 1, "wood t3 | box S|0xD6A l16,16,1 b0,16,0 | block | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

// With supports hidden, type 0's wood entry turns from r1 to r0 and its pair from f1 to f0. Type
// 133 tile 3, which otherwise adds an S box after its column, keeps just the column entry, the
// blocks and the general height.
TEST_F(Rt5, UnderlaysOnlyWhereTheColumnDrew) {
    m_PaintFlags = PAINT_FLAG_HIDE_SUPPORTS;
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {0, 0, 0, "wood r0 | two f0 T|0x5B54 | block | tunnel | gen +32"},
        {17, 0, 2, "wood r0 | two f0 T|0x5B57 | block | gen +32"},
        {133, 1, 3, "wood t2 r0 | block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {142, 0, 2, "woodV t4 r0 | block | gen +56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

// The first three numbers name the piece painted, the last three the one whose drawing it must
// equal. A curve taken from its other end turns one direction and reverses its tiles, so 16 d0
// tile 0 is 17 d1 tile 6. Turns onto the diagonal do not simply reverse: tiles 1, 2 and 3 of 136
// are tiles 2, 3 and 1 of 133.
TEST_F(Rt5, ReusedEntriesDrawTheirSourcesTiles) {
    const Reuse cases[] = {
        {0, 2, 0, 0, 0, 0},     {10, 0, 0, 4, 2, 0},    {15, 1, 0, 6, 3, 0},    {12, 2, 0, 9, 0, 0},
        {16, 0, 0, 17, 1, 6},   {16, 0, 6, 17, 1, 0},   {42, 3, 0, 43, 0, 3},   {38, 2, 1, 38, 0, 2},
        {39, 3, 0, 39, 1, 3},   {135, 2, 4, 134, 0, 0}, {135, 0, 1, 134, 2, 2}, {136, 1, 1, 133, 0, 2},
        {136, 1, 2, 133, 0, 3}, {136, 3, 3, 133, 2, 1},
    };
    ExpectReuses(cases);
}

TEST_F(Rt5, StationSlabsByTheSignal) {
    struct Case {
        int type, d;
        bool beside;
        std::string expected;
    } cases[] = {
        {1, 0, true, "spr S|0x579D z+7 | station-wall | spr S|0x579D z+7 o0,24 | ..."},
        {1, 0, false, "station-next | spr S|0x5795 | station-wall | spr S|0x579D | ..."},
        {1, 1, false, "station-next | spr S|0x5784 | station-wall | spr S|0x5782 | ..."},
        {2, 0, false, "station-next | spr S|0x5783 | station-wall | spr S|0x5781 | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.beside ? " beside" : ""));
        // With the tile at ROW - 1 registered, both slabs are 0x579D and no station-next is
        // logged. With none registered, station-next comes first and the first slab is 0x5795.
        SetStation(0, c.beside ? Key(COL, ROW - 1) : RIDE_TILE_NONE, RIDE_TILE_NONE);
        TileElement* e = Set(c.type, c.d);
        // The signal must be on the element before Paint draws it, hence the separate steps. Type
        // 2 keeps the slabs 0x5783 and 0x5781 that PiecesOfEachFamily expects of it.
        track_element_set_station_signal(e, true);
        Paint(e);
        EXPECT_TRUE(m_Log.Matches("station-images | wood | box | child | block | tunnel | " + c.expected));
    }
}

TEST_F(Rt5, StationGeneralHeightIsThirtyAbove) {
    TileElement* e = Set(3, 0);
    g_PaintColourWords = {TRACK_PAINT_TEST_T, TRACK_PAINT_TEST_S, TRACK_PAINT_TEST_3, TRACK_PAINT_TEST_4};
    // 65535 - 30 = 65505 is the highest base at which adding 30 still fits sixteen bits, so the
    // sum must be exactly 0xFFFF. The 32 that level track adds would not fit.
    Paint(3, 0, 0xFFFF - 30, 0, e);
    EXPECT_TRUE(m_Log.Matches("station-images | wood | box | child | block | tunnel | ... "));
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 0xFFFF);
    Piece(3, 0);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, (LAND + 4) * 8 + 30);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Slope, PAINT_SUPPORT_SLOPE_FLAT);
}

TEST_F(Rt5, RisingSlopesLeaveTheAnchorOnTheirTrack) {
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        Piece(4, d);
        const bool rising = d == 1 || d == 2;
        EXPECT_EQ(m_Log.Text().find("anchor") != std::string::npos, rising);
        if (rising) {
            // Pool entry 0 holds something only once a struct was taken, so the count is asserted
            // first. The anchor must be that first struct, the track box, which is logged ahead of
            // the wood column.
            ASSERT_GE(g_PaintSession.m_NextFree, 1u);
            EXPECT_EQ(g_PaintSession.m_SupportAnchor, &g_PaintSession.m_Pool[0].m_Struct);
        }
    }
}

TEST_F(Rt5, UnpaintedTypesAndTilesPastAPieceDrawNothing) {
    // The last three entries are one past the end: 17 has tiles 0 to 6, 136 has 0 to 4 and 153 has
    // 0 to 3.
    const Tile cases[] = {{5, 0},   {7, 0},   {11, 0},  {18, 0}, {40, 0},  {132, 0}, {137, 0},
                          {143, 0}, {152, 0}, {154, 0}, {17, 7}, {136, 5}, {153, 4}};
    ExpectNothing(cases);
}
