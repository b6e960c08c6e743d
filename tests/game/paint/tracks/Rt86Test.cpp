/*
 * Checks ride type 86 by comparing a text log of its paint calls with expected lines. Piece sets
 * up one element, paints it and leaves the result in m_Log, which Matches then reads. Expected
 * text can name an item without its numbers, and a closing "..." leaves the remaining items open.
 * Station keys, the signal bit and m_LandPainted are set before painting, because they change
 * which station images appear.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/Rt86Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt86 = TrackRideTypeFixture<86>;

// The prefix becomes part of the image name in the log: track boxes are expected under T, station
// sprites under S.
std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }

}  // namespace

TEST_F(Rt86, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt86_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt86, 86, (TrackPaintSweepOptions{}))

TEST_F(Rt86, LevelRisingAndSteepTrack) {
    // d is the direction and s the sequence within the piece. Types 130 and 131 meet half a turn
    // apart: 130 in direction 2 and 131 in direction 0 both expect image 19737 and a tunnel at
    // +48.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {0, 2, 0,
         "box " + T(19701) +
             " z+29 o0,0 l32,20,4 b0,6,0 | block 4,6,7 | metalA s4 t11 e0 z+44 cS | tunnel 0 +0 t3 | "
             "gen +48"},
        {0, 3, 0, "box " + T(19702) + " l20,32,4 b6,0,0 | block 4,5,8 | metalA s4 | tunnel 1 +0 t3 | gen +48"},
        {6, 1, 0, "box " + T(19704) + " b6,0,8 | block 4,5,8 | metal s8 t11 z+54 | tunnel 1 +0 t5 | gen +64"},
        {4, 3, 0, "box " + T(19714) + " b6,0,16 | block | metalA s5 z+62 | tunnel 1 -8 t4 | gen +72"},
        // Falling track is the rise from its other end.
        {12, 0, 0,
         "box " + T(19709) + " l32,20,4 b0,6,8 | block 4,6,7 | metal s7 t11 z+52 | tunnel 0 +8 t13 | gen +56"},
        // The steepest rises have no column; seen from below they stand tall and thin.
        {7, 1, 0,
         "box " + T(19719) + " z+29 l10,32,50 b10,0,-18 | box " + T(19716) +
             " l2,32,50 b4,0,-18 | block 4,5,8 | tunnel 1 +24 t5 | gen +88"},
        {7, 0, 0, "box " + T(19715) + " l32,20,4 b0,6,32 | block | tunnel 0 -8 t4 | gen +88"},
        {7, 3, 0, "box " + T(19718) + " | block | tunnel | gen +88"},
        {8, 2, 0, "box " + T(19726) + " l32,10,50 b0,10,-18 | box " + T(19723) + " l32,2,50 b0,4,-18 | block | ..."},
        {5, 2, 0, "box " + T(19729) + " l32,2,82 b0,4,-18 | block | tunnel 0 +56 t5 | gen +120"},
        {126, 1, 0, "box " + T(19740) + " l2,32,32 b4,0,-18 | tunnel 2 +32 t6 | block 4,5,8 | gen +32"},
        {128, 0, 0, "box " + T(19731) + " b0,6,56 | tunnel 2 +56 t6 | tunnel 0 -8 t4 | block 4,6,7 | gen +72"},
        {129, 1, 0, "box " + T(19734) + " | tunnel 2 +56 t6 | tunnel 1 -8 t4 | block | gen +72"},
        {130, 2, 0, "box " + T(19737) + " l32,2,56 | tunnel 0 +48 t5 | block | gen +96"},
        {131, 0, 0, "box " + T(19737) + " | tunnel 0 +48 t5 | block | gen +96"},
        {249, 0, 0, "box " + T(19747) + " l32,20,4 b0,6,96 | tunnel 2 +96 t6 | block | gen +96"},
        {249, 1, 0,
         "box " + T(19748) + " | box " + T(19756) + " l32,2,32 b0,4,-18 | tunnel 2 +96 t6 | block | gen +96"},
        {250, 3, 0, "box " + T(19746) + " l20,32,4 b6,0,96 | tunnel | block | gen +96"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
        // The search for "metal" also finds "metalA", so neither kind of support may appear for
        // type 7 or the types from 126 up.
        if (c.type == 7 || c.type >= 126) {
            EXPECT_EQ(m_Log.Text().find("metal"), std::string::npos);
        }
    }
}

TEST_F(Rt86, LevelTrackStandsItsColumnOnEveryOtherTile) { ExpectAlternateColumns({0, 4, 10}, {0, 1, 2, 3}); }

TEST_F(Rt86, StationsBesideAnEntranceOrElsewhere) {
    // Along x the platform faces y - 1.
    SetStation(0, Key(COL, ROW - 1), RIDE_TILE_NONE);
    // With the entrance on the tile behind the platform, the log goes from the tunnel straight to
    // the sprite. With no entrance or exit, as in the cases below, a station-next item comes
    // first.
    Piece(1, 0);
    EXPECT_TRUE(
        m_Log.Matches("station-images ride3 f3 | box " + track_image("3", 22469) + " z+0 o0,0 l32,28,2 b0,2,0 | box " +
                      T(19701) + " z+29 l32,20,4 b0,6,0 | child " + S(22463) +
                      " z+29 o0,6 l32,20,4 | metal s5 t11 z+0 | metal s8 t11 | block 0,1,2,3,4,5,6,7,8 | "
                      "tunnel 0 +0 t9 | spr " +
                      S(22427) + " z+6 o0,0 l32,8,2 | station-wall z+6 side0 o6 | spr " + S(22427) +
                      " z+6 o0,24 | spr " + S(22431) + " z+8 o0,31 l32,1,8 | station-roof z+8 v3 o8 | gen +48"));
    // The signal bit gives track type 1 its second images in directions 0 and 3 only.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    TileElement* e = Set(1, 0);
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | box | child | metal | metal | block | tunnel | station-next | spr " +
                      S(22421) + " | station-wall | spr " + S(22429) + " | ..."));
    // Direction 2 with the same bit expects 22403 and 22401, the pair that track type 2 expects
    // below.
    e = Set(1, 2);
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | box | child | metal | metal | block | tunnel | station-next | spr " +
                      S(22403) + " | station-wall | spr " + S(22401) + " | ..."));
    // Without the land painted first: no rail, no roof, but the end sprite.
    m_LandPainted = false;
    Piece(2, 0);
    EXPECT_TRUE(m_Log.Matches(
        "station-images | box | box | child | metal | metal | block | tunnel | station-next | spr " + S(22403) +
        " | station-wall | spr " + S(22401) + " | spr " + S(22413) + " z+8 o31,0 l1,8,8 | gen +48"));
}

TEST_F(Rt86, TwoTileClimbsDrawOnTheirFirstTileOnly) {
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        // The second tile must log nothing and also leave the general support height at LAND * 8.
        // Type 129's first tile has to log something, so a painter that drew nothing would fail
        // here.
        EXPECT_EQ(Piece(128, d, 1), "");
        EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, uint16_t(LAND * 8));
        EXPECT_NE(Piece(129, d, 0), "");
    }
    // A row reads type, direction, sequence, then the same three for the source. Type 10 in
    // direction 0 draws as type 4 in direction 2, a half turn; 251 goes a quarter turn on, from 0
    // to 1, and 252 a quarter turn back, from 1 to 0.
    const Reuse reuses[] = {{10, 0, 0, 4, 2, 0},    {11, 1, 0, 5, 3, 0},    {13, 3, 0, 8, 1, 0},
                            {14, 2, 0, 7, 0, 0},    {15, 1, 0, 6, 3, 0},    {127, 0, 0, 126, 2, 0},
                            {251, 0, 0, 250, 1, 0}, {252, 1, 0, 249, 0, 0}, {3, 2, 0, 3, 0, 0}};
    ExpectReuses(reuses);
    // Pairs are type and sequence. 16, 125, 132, 248 and 253 lie just outside the census's painted
    // ranges, and the pairs with sequence 1 are the second tiles of tall pieces.
    const Tile nothing[] = {{16, 0},  {125, 0}, {132, 0}, {248, 0}, {253, 0}, {255, 0},
                            {126, 1}, {131, 1}, {249, 1}, {250, 1}, {251, 1}, {252, 1}};
    ExpectNothing(nothing);
}
