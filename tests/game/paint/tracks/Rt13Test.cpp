/*
 * Paints ride type 13 one tile at a time and compares the log of what was drawn with expected
 * text. Most cases go through Piece; where a bit of the element matters, the element is made with
 * Set, changed, and only then painted. Types that borrow another's pictures are compared with
 * their source, and types outside the census must draw nothing. m_Log is read right after the
 * paint it belongs to.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/paint/tracks/Rt13Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt13 = TrackRideTypeFixture<13>;

// Takes the index in decimal, numbered as in rt13_census()'s image ranges.
std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }

}  // namespace

TEST_F(Rt13, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt13_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt13, 13, (TrackPaintSweepOptions{}))

TEST_F(Rt13, OneTileTypes) {
    // A pattern may leave out what a case is not about: "box" or "metalA" alone accepts any
    // details, and a closing "..." leaves the rest of the log open.
    struct Case {
        int type, d;
        bool lift;
        std::string expected;
    } cases[] = {
        {0, 2, false,
         "box " + T(14607) + " z+0 o0,0 l32,20,3 b0,6,0 | box " + T(14609) +
             " l32,1,27 b0,27,0 | metalA s4 t0 e0 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {0, 0, true, "box " + T(14611) + " | box " + T(14613) + " | ..."},
        // Falling track is the rise from its other end, lift images and all.
        {10, 1, false,
         "box " + T(14648) + " l20,32,3 b6,0,0 | box " + T(14652) +
             " l1,32,51 b27,0,0 | metalA s4 t0 e8 | block 4,5,8 | tunnel 1 -8 t1 | gen +56"},
        {10, 1, true, "box " + T(14672) + " | box " + T(14676) + " | ..."},
        {99, 0, true, "box " + T(14617) + " | box " + T(14619) + " | metalA | block | tunnel 0 +0 t0 | gen +32"},
        {6, 1, false,
         "box " + T(14630) + " | box " + T(14634) + " l1,32,43 | metalA e3 | block | tunnel 1 +0 t2 | gen +48"},
        {9, 2, false,
         "box " + T(14639) + " | box " + T(14643) + " l32,1,35 | metalA e6 | block | tunnel 0 +8 t12 | gen +40"},
        // The banked rises keep the level wall.
        {24, 1, false,
         "box " + T(14710) + " | box " + T(14714) + " l1,32,27 | metalA e3 | block | tunnel 1 +0 t2 | gen +48"},
        {29, 0, false, "box " + T(14695) + " | box " + T(14699) + " | metalA e6 | block | tunnel 0 +8 t12 | gen +40"},
        {33, 3, false, "box " + T(14726) + " | box " + T(14730) + " | metalA e0 | block | tunnel 1 +0 t0 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.lift ? " lift" : ""));
        Piece(c.type, c.d, 0, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // Track type 216 shows the block-closed bit on both sprites.
    TileElement* e = Set(216, 0);
    // The bit has to be on the element before Paint reads it, and Piece is given only type,
    // direction, tile and lift.
    track_element_set_block_closed(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("box " + T(14623) + " | box " + T(14627) + " | ..."));
}

TEST_F(Rt13, OneTileTypesStandTheirColumnOnEveryOtherTile) { ExpectAlternateColumns({0, 4, 9, 216}, {0, 1, 2, 3}); }

TEST_F(Rt13, TurnsSBendsAndHalfTurns) {
    // s is the tile within the piece. A bare "gen +32", as on tile 4 of type 17, means no picture
    // but still a clearance; tile 7 of the same type, past its end, must leave nothing.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {16, 3, 6,
         "box " + T(14733) + " o0,2 l32,20,3 b0,6,0 | box " + T(14753) +
             " o0,2 l32,30,1 b0,6,27 | metal s4 t0 e0 | block 2,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {17, 1, 2, "box " + T(14739) + " o16,0 l16,34,3 b16,0,0 | box " + T(14759) + " l16,34,1 | block | gen +32"},
        {23, 1, 2, "box " + T(14779) + " o0,0 l16,32,3 b16,0,0 | box " + T(14799) + " l16,32,1 | block | gen +32"},
        {17, 0, 4, "gen +32"},
        {45, 2, 2, "box " + T(14844) + " l16,16,3 b0,0,0 | box " + T(14856) + " | block 0,4,5,6 | gen +32"},
        {42, 0, 1, "gen +32"},
        {38, 2, 0, "box " + T(14864) + " | box " + T(14880) + " | metal s4 | block 3,4,6,7 | gen +32"},
        {38, 2, 3, "box " + T(14861) + " | box " + T(14877) + " | metal s4 | block | tunnel 0 +0 t0 | gen +32"},
        {38, 1, 1,
         "box " + T(14866) + " l26,32,3 | box " + T(14882) + " | metal s6 t0 e1 | block 0,2,4,5,6,8 | gen +32"},
        {88, 3, 4,
         "box " + T(14893) + " l32,20,3 b0,6,0 | box " + T(14905) +
             " | metal s4 t0 e2 | block 2,4,6,7,8 | tunnel 0 +0 t0 | gen +32"},
        {87, 0, 0,
         "box " + T(14922) + " l32,20,3 b0,6,0 | box " + T(14934) +
             " | metal s4 e2 | block 0,4,5,6,7 | tunnel 0 +0 t0 | gen +32"},
        {90, 0, 3,
         "box " + T(14919) + " | box " + T(14931) + " | metal s4 e2 | block 1,4,5,7,8 | tunnel 1 +0 t0 | gen +32"},
        {94, 1, 1, "gen +32"},
        {92, 0, 6,
         "box " + T(14945) + " o0,0 l20,32,3 | box | metal s4 e7 | block 1,4,5,7,8 | tunnel 1 +8 t0 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt13, StationsBesideTheExitOrElsewhere) {
    // Along x the platform faces y - 1.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    // With the exit on the platform's side no station-next is logged; with it at ROW + 1, as in
    // the two paints below, it is.
    Piece(1, 0);
    EXPECT_TRUE(m_Log.Matches(
        "station-images ride3 f0 | box " + T(14615) + " z+0 o0,0 l32,20,2 b0,6,3 | spr " + track_image("3", 22467) +
        " l32,32,2 | metal s5 t0 | metal s8 t0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | spr " + S(22427) +
        " z+5 o0,0 l32,8,2 | station-wall z+5 side0 o5 | spr " + S(22427) + " z+5 o0,24 | spr " + S(22409) +
        " z+7 o0,31 | station-roof z+7 v3 o7 | gen +32"));
    // The signal bit gives track type 1 in direction 0 its second images.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW + 1));
    TileElement* e = Set(1, 0);
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | spr " +
                              S(22421) + " | station-wall | spr " + S(22429) + " | ..."));
    // Without the land painted first: no rail, no roof, but the end sprite.
    m_LandPainted = false;
    // The exit at ROW + 1 still applies. m_LandPainted stays false from here on, so a further
    // paint in this test would have to set it back.
    Piece(2, 0);
    EXPECT_TRUE(m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | spr " +
                              S(22403) + " | station-wall | spr " + S(22401) + " | spr " + S(22413) +
                              " z+7 o31,0 l1,8,8 | gen +32"));
}

TEST_F(Rt13, ReusedAndUnpaintedTypes) {
    // Type, direction and tile, then the type, direction and tile it must look like. One-tile
    // pieces borrow from the opposite direction, 12 in direction 0 from 9 in direction 2. Turns
    // are taken from their far end: tile 0 of 22 in direction 0 is tile 6 of 23 in direction 1.
    const Reuse reuses[] = {{12, 0, 0, 9, 2, 0},  {15, 3, 0, 6, 1, 0},  {20, 1, 0, 19, 3, 0}, {21, 2, 0, 18, 0, 0},
                            {28, 0, 0, 27, 2, 0}, {30, 1, 0, 25, 3, 0}, {31, 3, 0, 24, 1, 0}, {22, 0, 0, 23, 1, 6},
                            {44, 2, 3, 45, 3, 0}, {39, 3, 1, 39, 1, 2}, {89, 0, 0, 88, 0, 7}, {93, 2, 13, 92, 2, 0},
                            {91, 1, 5, 94, 1, 9}};
    ExpectReuses(reuses);
    // Pairs of type and tile. Those on tile 0 either fall in gaps of the census's painted ranges
    // or, as 217 and 255, lie past its entries 0 to 216. The last three name the first tile past a
    // seven-, eight- and fourteen-tile piece.
    const Tile nothing[] = {{5, 0},   {7, 0},   {11, 0},  {14, 0},  {34, 0}, {40, 0}, {86, 0}, {95, 0},
                            {100, 0}, {215, 0}, {217, 0}, {255, 0}, {17, 7}, {88, 8}, {94, 14}};
    ExpectNothing(nothing);
}
