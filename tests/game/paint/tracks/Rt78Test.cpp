/*
 * Checks what ride type 78 paints for its one-tile and four-tile pieces and its stations. Piece
 * paints one tile and the log is matched against a pattern of boxes, supports, blocked segments,
 * tunnels and the general height. A second group reads the tunnel and support globals directly
 * after painting, to pin absolute heights where the patterns have relative ones. The last tests
 * cover pieces that paint as another piece does, and types that paint nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/paint/paint_tunnels.h"
#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt78 = TrackRideTypeFixture<78>;

// In the patterns T goes with the track's own images and S with the station's edges.
std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }

}  // namespace

TEST_F(Rt78, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt78_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt78, 78, (TrackPaintSweepOptions{}))

TEST_F(Rt78, PiecesOfEachFamily) {
    // Without an entrance or exit the stations below take their ordinary edges; the entrance is
    // set only for the last check.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // Track boxes lie 16 below the element, yet a station's tunnel is at +0 and its general height
    // is +32 instead of +16. A tile can lack any picture, as type 43 in direction 3 at tile 1, and
    // still raise the general height. Type 51 opens two tunnels in direction 0 and none in
    // direction 2.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {0, 2, 0,
         "box " + T(16905) +
             " z-16 o0,0 l32,20,4 b0,6,0 | metalA s4 t4 e65535 z-16 | block 4,6,7 | tunnel 0 -16 t0 | "
             "gen +16"},
        {0, 1, 0, "box " + T(16906) + " z-16 l20,32,4 b6,0,0 | metalA s4 t5 | block 4,5,8 | tunnel 1 -16 t0 | gen +16"},
        {43, 0, 0,
         "box " + T(16907) +
             " z-16 l32,20,4 b0,6,0 | metal s4 t4 e65535 z-16 | block 2,4,6,7 | "
             "tunnel 0 -16 t0 | gen +16"},
        {43, 2, 2, "box " + T(16914) + " z-16 l16,16,4 b0,0,0 | block 0,4,5,6 | gen +16"},
        {43, 3, 1, "gen +16"},
        {42, 0, 0, "box " + T(16912) + " l32,20,4 b0,6,0 | metal | block 0,4,6,7 | tunnel 0 -16 t0 | gen +16"},
        {50, 0, 0, "box " + T(16931) + " z-16 l26,24,2 b6,2,0 | block 1,4,5,7 | tunnel 0 -16 t0 | gen +16"},
        {51, 0, 0, "box " + T(16934) + " l24,24,2 b6,6,0 | block 3,4,7,8 | tunnel 0 | tunnel 1 | gen +16"},
        {51, 2, 0, "box " + T(16932) + " l26,26,2 | block 0,4,5,6 | gen +16"},
        {2, 0, 0,
         "box " + T(16905) +
             " z-16 | station-images ride3 f0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | "
             "station-next | box " +
             S(22447) + " z+0 o0,0 l32,6,2 b0,2,0 | station-wall z+0 side0 o0 | spr " + S(22443) +
             " z+0 o0,24 l32,8,2 | spr " + S(22449) + " z+2 o0,31 l32,1,8 | station-roof z+2 v3 o2 | gen +32"},
        {3, 3, 0,
         "box " + T(16906) + " | station-images | block | tunnel 1 +0 t6 | station-next | box " + S(22448) +
             " l6,32,2 b2,0,0 | station-wall side1 | spr " + S(22444) + " o24,0 | spr " + S(22450) +
             " o31,0 l1,32,8 | station-roof v2 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // Beside the station's entrance the near edge's first image and the style's first wall.
    SetStation(0, Key(COL, ROW - 1), RIDE_TILE_NONE);
    Piece(1, 0);
    EXPECT_TRUE(m_Log.Matches("box | station-images | block | tunnel | box " + S(22445) + " | station-wall | ..."));
}

TEST_F(Rt78, HeightsBelowTheElement) {
    // Base 6 puts the element at 48, and tunnel heights count in steps of 16. Type 0 has its
    // tunnel 16 lower, (48 - 16) >> 4 = 2, and general height 48 + 16 = 64; the station has 48 >>
    // 4 = 3 and 48 + 32 = 80.
    struct Case {
        int type;
        int tunnel_height, tunnel_type, general;
    } cases[] = {{0, (48 - 16) >> 4, 0, 64}, {1, 48 >> 4, 6, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TileElement* e = Set(c.type, 0);
        tile_element_set_base(e, 6);
        Paint(e);
        // Stops here unless there is exactly one left tunnel, since the next lines read entry 0.
        ASSERT_EQ(g_PaintTunnels.m_LeftCount, 1);
        EXPECT_EQ(g_PaintTunnels.m_Left[0].m_Height, c.tunnel_height);
        EXPECT_EQ(g_PaintTunnels.m_Left[0].m_Type, c.tunnel_type);
        EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, c.general);
    }
}

TEST_F(Rt78, CheckerboardColumnsLeaveTheRestOfThePiece) { ExpectAlternateColumns({0}, {0, 1, 2, 3}); }

TEST_F(Rt78, ReusedAndUnpaintedTypes) {
    // An entry is type, direction and tile, then the same three for the source: type 42's tile 3
    // in direction 3 paints as type 43's tile 0 in direction 0.
    const Reuse reuses[] = {{0, 2, 0, 0, 0, 0},   {0, 3, 0, 0, 1, 0},   {2, 1, 0, 1, 1, 0},   {3, 2, 0, 1, 0, 0},
                            {42, 1, 2, 43, 2, 2}, {42, 3, 3, 43, 0, 0}, {51, 1, 0, 50, 0, 0}, {51, 3, 0, 50, 2, 0}};
    ExpectReuses(reuses);
    // Neighbours of the painted types, then tile 4, the first past a four-tile piece, and a tile
    // far past.
    const Tile nothing[] = {{4, 0}, {41, 0}, {44, 0}, {49, 0}, {52, 0}, {255, 0}, {43, 4}, {42, 15}};
    ExpectNothing(nothing);
}
