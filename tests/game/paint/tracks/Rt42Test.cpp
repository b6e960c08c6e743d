/*
 * Paints pieces of ride type 42 one tile at a time and compares the logged paint calls, written as
 * text, with expected patterns. Piece places and paints an element, after which m_Log holds that
 * paint's calls in order for Matches to compare. A pattern may leave out details of a call, and a
 * closing "..." leaves the remaining calls open. Stations, the land flag and the paint flags are
 * fixture state, so a test sets them before it paints.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/paint/paint_tunnels.h"
#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt42 = TrackRideTypeFixture<42>;

std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }

}  // namespace

TEST_F(Rt42, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt42_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt42, 42, (TrackPaintSweepOptions{}))

TEST_F(Rt42, PiecesOfEachFamily) {
    // A side opening logs tunnel 0 for directions 0 and 2 and tunnel 1 for 1 and 3. An opening in
    // the top logs tunnel 2 at the same height as gen: 240 on tile 6 of type 124, 80 on tile 1 of
    // type 125.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {0, 2, 0,
         "box " + T(22203) +
             " z+0 o0,0 l32,20,2 b0,6,0 | wood t0 s0 cS | tunnel 0 +0 t6 | block 0,1,2,3,4,5,6,7,8 | "
             "gen +32"},
        {0, 1, 0, "box " + T(22204) + " l20,32,2 b6,0,0 | wood t1 | tunnel 1 +0 t6 | block | gen +32"},
        {124, 0, 0,
         "box " + S(22237) + " l32,20,2 b0,6,0 | child " + T(22213) +
             " l32,20,2 b0,6,0 | wood t0 | tunnel 0 +0 t6 | "
             "block | gen +48"},
        // Directions 1 and 3 open the land's edge on their own axis, as the plain piece does.
        {124, 3, 0, "box " + S(22258) + " | child " + T(22231) + " | wood t1 | tunnel 1 +0 t6 | block | gen +48"},
        {124, 1, 4, "box " + T(22223) + " l20,32,60 | child " + S(22248) + " l20,32,60 | wood t1 | block | gen +208"},
        {124, 2, 5, "wood t0 r1 | two f1 " + S(22257) + " z+0 o0,0 l18,26,127 b11,3,0 u0xD63 | block | gen +240"},
        {124, 0, 6,
         "box " + S(22242) + " l5,20,80 b0,6,128 | child " + T(22218) +
             " | wood | tunnel 2 +240 t6 | block | "
             "gen +240"},
        {125, 3, 0, "box " + S(22212) + " l26,26,80 b3,3,0 | block 0,1,2,3,4,5,6,7,8 | gen +80"},
        {125, 1, 1, "box " + T(22206) + " l20,2,80 b6,30,0 | tunnel 2 +80 t6 | block | gen +80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

// Beside an entrance or exit the near platform edge is sprite 22455 along x or 22456 along y.
// Elsewhere a station-next entry comes first and the sprite is two lower, 22453 or 22454.
TEST_F(Rt42, StationsBesideAnEntranceOrElsewhere) {
    struct Case {
        int type, d;
        bool beside;
        std::string expected;
    } cases[] = {
        {1, 0, true,
         "station-images ride3 f0 | box " + track_image("3", 22467) + " z-2 o0,0 l32,28,2 b0,2,2 | child " + T(22201) +
             " z+0 l32,20,2 b0,6,0 | wood t0 | block 0,1,2,3,4,5,6,7,8 | spr " + S(22455) +
             " z+5 o0,0 l32,8,2 | station-wall z+5 side0 o5 | spr " + S(22451) + " z+5 o0,24 l32,8,2 | spr " +
             S(22409) + " z+7 o0,31 l32,1,8 | station-roof z+7 v3 o7 | tunnel 0 +0 t6 | gen +32"},
        {2, 1, true,
         "station-images | box " + track_image("3", 22468) + " l28,32,2 b2,0,2 | child " + T(22202) +
             " l20,32,2 b6,0,0 | wood t1 | block | spr " + S(22456) + " l8,32,2 | station-wall z+5 side1 o5 | spr " +
             S(22452) + " o24,0 | spr " + S(22410) + " o31,0 l1,32,8 | station-roof z+7 v2 o7 | tunnel 1 | gen +32"},
        {3, 2, false,
         "station-images | box | child " + T(22201) + " | wood | block | station-next | spr " + S(22453) +
             " | station-wall | spr " + S(22451) + " | spr | station-roof | tunnel 0 | gen +32"},
        {3, 3, false, "station-images | box | child | wood | block | station-next | spr " + S(22454) + " | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d));
        // Along x the platform faces y - 1, along y x - 1; the exit counts as the entrance.
        if (c.beside)
            SetStation(0, Key(COL, ROW - 1), Key(COL - 1, ROW));
        else
            SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
        Piece(c.type, c.d);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // Without the land painted first there is no fence and no roof.
    m_LandPainted = false;
    // The last row left station 0 with neither entrance nor exit, which is why station-next is
    // still expected here.
    Piece(1, 0);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | child | wood | block | station-next | spr | station-wall | "
                      "spr | tunnel | gen +32"));
}

TEST_F(Rt42, TheClimbersColumnTileWithoutItsColumn) {
    // With supports hidden the wood entry reads r0 and the two entry f0, where tile 5 in the table
    // above, painted with supports, reads r1 and f1. The single logged image is the track sprite
    // itself.
    m_PaintFlags = PAINT_FLAG_HIDE_SUPPORTS;
    Piece(124, 1, 5);
    EXPECT_TRUE(m_Log.Matches("wood r0 | two f0 " + S(22250) + " l26,18,127 b3,11,0 | block | gen +240"));
    EXPECT_EQ(m_Log.Images().size(), 1u);
}

TEST_F(Rt42, TheTwoTilePiecesOpeningInTheLandsTop) {
    TileElement* e = Set(125, 0, 1);
    // The base has to change between placing and painting, so Set and Paint are called separately
    // instead of Piece.
    tile_element_set_base(e, 6);
    Paint(e);
    // Base 6 is height 48, at eight units a step, and the opening lies 80 above it: 128 >> 4
    // stores 8, so tunnel heights are kept in steps of 16.
    EXPECT_EQ(g_PaintTunnels.m_Single.m_Height, (48 + 80) >> 4);
    EXPECT_EQ(g_PaintTunnels.m_Single.m_Type, 6);
    // An opening in the top goes into m_Single, so neither side's list may grow.
    EXPECT_EQ(g_PaintTunnels.m_LeftCount, 0);
    EXPECT_EQ(g_PaintTunnels.m_RightCount, 0);
}

TEST_F(Rt42, ReusedAndUnpaintedTypes) {
    // The six numbers are two triples of type, direction and tile: type 2 in direction 1 is paired
    // with type 1 in direction 3.
    const Reuse reuses[] = {{0, 2, 0, 0, 0, 0}, {0, 3, 0, 0, 1, 0}, {2, 1, 0, 1, 3, 0}, {3, 2, 0, 1, 0, 0}};
    ExpectReuses(reuses);
    const Tile nothing[] = {{4, 0}, {5, 0}, {60, 0}, {123, 0}, {126, 0}, {255, 0}, {124, 7}, {125, 2}};
    ExpectNothing(nothing);
}
