/*
 * Paints single tiles of ride type 22's track and matches the recorder's log against text
 * patterns, then reads the tunnel lists where the log is not enough. The census and the sweep
 * cover the type broadly; the other tests pin pieces, reused entries, station posts and tunnel
 * heights. Element flags and the base height are set between Set and Paint, and the last test also
 * splits Paint to change the drawing target midway.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/paint/paint_tunnels.h"
#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt22 = TrackRideTypeFixture<22>;

std::string T(uint32_t index) { return track_image("T", index); }

}  // namespace

TEST_F(Rt22, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt22_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt22, 22, (TrackPaintSweepOptions{}))

TEST_F(Rt22, PiecesOfEachFamily) {
    // Meant for the type 2 case: with the entrance beside the tile its log has no `station-next`,
    // which does appear in the signal cases further down.
    SetStation(0, Key(COL, ROW - 1), RIDE_TILE_NONE);
    struct Case {
        int type, d;
        std::string expected;
    } cases[] = {
        {0, 0,
         "box " + T(20791) + " z+0 o0,0 l32,28,2 b0,2,0 | box " + T(20793) +
             " l32,1,4 b0,29,2 | wood t0 s0 cS | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | gen +32"},
        {0, 3,
         "box " + T(20792) + " l28,32,2 b2,0,0 | box " + T(20794) +
             " l1,32,4 b29,0,2 | wood t1 | block | "
             "tunnel 1 +0 t6 | gen +32"},
        {2, 0,
         "station-images ride3 f0 | box " + T(20803) + " l32,28,2 b0,2,0 | station-wall z+0 side0 o0 | box " +
             T(20807) + " l32,1,4 b0,29,2 | station-roof z+0 v3 o0 | wood t0 s0 | block | tunnel 0 +0 t6 | gen +32"},
        {6, 1,
         "box " + T(20812) + " l28,32,2 b2,0,0 | anchor | box " + T(20824) +
             " l1,32,12 b29,0,2 | wood t1 s2 | "
             "block | tunnel 1 +0 t8 | gen +48"},
        {6, 0, "box " + T(20811) + " | box " + T(20823) + " l32,1,12 | wood t0 s1 | block | tunnel 0 +0 t6 | gen +48"},
        {9, 2, "box " + T(20817) + " | anchor | box " + T(20829) + " | wood t0 s7 | block | tunnel 0 +8 t14 | gen +40"},
        {4, 3, "box " + T(20822) + " | box " + T(20834) + " | wood t1 s12 | block | tunnel 1 -8 t7 | gen +56"},
        {50, 0,
         "box " + T(20836) + " l32,28,2 b0,2,0 | box " + T(20840) + " l1,1,4 b29,2,2 | box " + T(20844) +
             " l16,1,4 b14,29,2 | wood t0 | block | tunnel 0 +0 t6 | gen +32"},
        {50, 1,
         "box " + T(20837) + " l30,30,2 | box " + T(20841) + " | box " + T(20845) + " | wood t1 | block | gen +32"},
        {50, 3,
         "box " + T(20835) + " l32,32,2 | box " + T(20839) +
             " b29,29,2 | wood t1 | block | tunnel 0 +0 t6 | "
             "tunnel 1 +0 t6 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d));
        Piece(c.type, c.d);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt22, ReusedEntriesDrawTheirSourcesTilesUnturned) {
    // Type, direction and tile, then those of the source. Types 10, 12 and 15 draw types 4, 9 and
    // 6 from two directions away, while type 51 draws type 50 one direction back: 0 gives 3 and 2
    // gives 1.
    const Reuse cases[] = {
        {0, 2, 0, 0, 0, 0},  {0, 3, 0, 0, 1, 0},  {3, 1, 0, 2, 1, 0},   {10, 0, 0, 4, 2, 0},
        {12, 3, 0, 9, 1, 0}, {15, 1, 0, 6, 3, 0}, {51, 0, 0, 50, 3, 0}, {51, 2, 0, 50, 1, 0},
    };
    ExpectReuses(cases);
}

TEST_F(Rt22, UnpaintedTypesDrawNothing) {
    const Tile cases[] = {{5, 0},  {7, 0},  {8, 0},  {11, 0}, {13, 0}, {14, 0},
                          {16, 0}, {30, 0}, {49, 0}, {52, 0}, {255, 0}};
    ExpectNothing(cases);
}

TEST_F(Rt22, StationPostsAndTheSignal) {
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    // Track type 1 draws its own two sprites, then its posts; the exit beside keeps the first wall.
    Piece(1, 0);
    EXPECT_TRUE(m_Log.Matches("station-images | box " + T(20795) + " | station-wall | box " + T(20799) +
                              " | station-roof | box " + T(20847) + " z+0 o0,0 l3,3,14 b1,1,4 | box " + T(20853) +
                              " l3,3,14 b1,28,4 | wood | block | tunnel | gen +32"));
    // With no entrance or exit left, all four directions log `station-next` and can share one
    // pattern.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // The second post is the first plus 6 in all four rows, but the first does not simply count up
    // with the direction: 3 takes 20852, not 20851. The images are therefore written out.
    struct Case {
        int d;
        uint32_t first, second;
    } signals[] = {{0, 20848, 20854}, {1, 20849, 20855}, {2, 20850, 20856}, {3, 20852, 20858}};
    for (const Case& c : signals) {
        SCOPED_TRACE(c.d);
        TileElement* e = Set(1, c.d);
        // Must come before Paint; without the signal direction 0 draws 20847 and 20853, one below
        // the pair listed here.
        track_element_set_station_signal(e, true);
        Paint(e);
        EXPECT_TRUE(m_Log.Matches("station-images | box | station-next | station-wall | box | station-roof | box " +
                                  T(c.first) + " | box " + T(c.second) + " | ..."));
    }
}

// A base of 8 is a height of 64. Direction 0 has its tunnel 8 lower, 56 >> 4 = 3, and direction 1
// has it 8 higher, 72 >> 4 = 4, so the two ends of the slope fall in different steps.
TEST_F(Rt22, TunnelsFromTheSlopesHeight) {
    TileElement* e = Set(9, 0);
    tile_element_set_base(e, 8);
    Paint(e);
    ASSERT_EQ(g_PaintTunnels.m_LeftCount, 1);
    EXPECT_EQ(g_PaintTunnels.m_Left[0].m_Height, (64 - 8) >> 4);
    EXPECT_EQ(g_PaintTunnels.m_Left[0].m_Type, 6);
    // The result is not kept: the next Paint relies on Set rewriting the same element and leaving
    // its base at 8, as the expected height still starts from 64.
    Set(9, 1);
    Paint(e);
    ASSERT_EQ(g_PaintTunnels.m_RightCount, 1);
    EXPECT_EQ(g_PaintTunnels.m_Right[0].m_Height, (64 + 8) >> 4);
    EXPECT_EQ(g_PaintTunnels.m_Right[0].m_Type, 14);
}

TEST_F(Rt22, AnAnchorOnARefusedSpriteIsNone) {
    // The whole tile off the drawing target: direction 1 records no anchor, direction 0 none at all.
    TileElement* e = Set(6, 1);
    PaintPrepare(e);
    // Swapped between preparing and running, so the tile is set up as usual and its sprites are
    // refused while it is drawn.
    m_Target = DrawingTarget{nullptr, 30000, 30000, 1, 1, 0, 0};
    PaintRun(e);
    // Refused sprites do not end the painting: supports, blocked segments, tunnel and general
    // height are recorded all the same.
    EXPECT_TRUE(m_Log.Matches("box refused | anchor @none | box refused | wood | block | tunnel | gen +48"));
    Set(6, 0);
    PaintPrepare(e);
    // Given again after the second PaintPrepare, so the case does not depend on the earlier target
    // surviving it.
    m_Target = DrawingTarget{nullptr, 30000, 30000, 1, 1, 0, 0};
    PaintRun(e);
    EXPECT_TRUE(m_Log.Matches("box refused | box refused | wood | block | tunnel | gen +48"));
}
