/*
 * Paints single pieces of ride type 68 and compares the log of paint calls with expected text. A
 * test puts an element on the map, sets up what the case needs (element flags, station tiles, view
 * rotation, land state), paints it and matches the log. Patterns list the calls in order, divided
 * by bars, spell out the attributes under test and may end in dots where the rest is left open.
 * Larger tables go through ExpectCases for patterns and ExpectReuses for pieces that must draw
 * like another piece. Setup has to come before the paint call, because the log shows the state at
 * that moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/Rt68Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

// Hands 68 to a base class that takes the ride type as an argument, so the piece types in the
// tables below are read as pieces of that ride.
class Rt68 : public Rt68_51Fixture {
protected:
    Rt68() : Rt68_51Fixture(68) {}
};

// Both build the text that an image has in the log. The letter is part of what is compared, so the
// same index under T, S or the "3" used for the plates and photo pictures is a different
// expectation.
std::string T(uint32_t index) { return track_image("T", index); }
std::string S(uint32_t index) { return track_image("S", index); }

}  // namespace

TEST_F(Rt68, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt68_census(), false)); }

// The options name image 22471 twice as a pair. It is the photo plate, which OnRidePhotoFlashes
// shows keeping its colours when the element is a ghost.
TRACK_PAINT_SWEEP_TEST(Rt68, 68, (TrackPaintSweepOptions{{{22471, 22471}}, {}}))

TEST_F(Rt68, StationsTestTheTileBehindTheFarPlatform) {
    // Element direction 0: rotation 0 tests (x, y - 1), rotation 1 too (direction 1), rotation 2 (x, y + 1).
    struct Case {
        int m_Rotation;
        // Tile key of station 0's entrance. The exit stays RIDE_TILE_NONE throughout the loop, so
        // this tile alone can produce a hit.
        uint16_t m_Entrance;
        std::string m_Expected;
    };
    // A hit goes straight from the tunnel to the platform sprite, while a miss has station-next in
    // between. Each rotation gets one of both, so a painter that tests the wrong neighbour fails
    // at least one row. ROW - 1 hits under rotations 0 and 1 but misses under rotation 2, where
    // ROW + 1 hits instead: the tile tested depends on the element's direction and the view
    // together.
    const Case cases[] = {
        {0, Key(COL, ROW - 1),
         "station-images ride3 f0 | box " + T(18123) + " z+0 o0,0 l32,20,2 b0,6,3 | spr " + track_image("3", 22465) +
             " l32,32,2 | metal s5 t0 e0 cS | metal s8 t0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | spr " +
             S(22401) + " z+9 o0,0 l32,8,2 | station-wall z+9 side0 o9 | spr " + S(22401) + " z+9 o0,24 | spr " +
             S(22409) + " z+11 o0,31 l32,1,8 | station-roof z+11 v3 o11 | gen +32"},
        {0, Key(COL + 1, ROW),
         "station-images | box | spr | metal | metal | block | tunnel | station-next | spr " + S(22403) + " | ..."},
        {1, Key(COL, ROW - 1),
         "station-images | box " + T(18124) + " l20,32,2 b6,0,3 | spr " + track_image("3", 22466) +
             " | metal s6 | metal s7 | block | tunnel 1 +0 t6 | spr " + S(22402) +
             " l8,32,2 | station-wall side1 | spr " + S(22402) + " o24,0 | spr " + S(22410) +
             " o31,0 l1,32,8 | station-roof v2 | gen +32"},
        {1, Key(COL, ROW + 1), "station-images | box | spr | metal | metal | block | tunnel | station-next | ..."},
        {2, Key(COL, ROW + 1),
         "station-images | box | spr | metal | metal | block | tunnel | spr " + S(22401) + " | ..."},
        {2, Key(COL, ROW - 1), "station-images | box | spr | metal | metal | block | tunnel | station-next | ..."},
    };
    for (const Case& c : cases) {
        // The trace carries the rotation alone and each rotation occurs twice, so the log text
        // printed on failure is what tells the two rows apart.
        SCOPED_TRACE(c.m_Rotation);
        // Rotation and station tiles must both be in place before Piece, which sets the element
        // and paints it in one go.
        m_Rotation = c.m_Rotation;
        SetStation(0, c.m_Entrance, RIDE_TILE_NONE);
        Piece(3, 0);
        EXPECT_TRUE(m_Log.Matches(c.m_Expected)) << m_Log.Text();
    }
    // The exit counts as the entrance does; a station past the ride's four matches nothing.
    m_Rotation = 0;
    // The loop leaves rotation 2 behind, under which ROW - 1 would miss, hence the return to
    // rotation 0 first. The entrance is now empty, so the hit can come from the exit alone.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    Piece(3, 0);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | spr " + S(22401) + " | ..."));
    // Set and Paint are called separately here because the station index has to change between
    // them. The exit at ROW - 1 still belongs to station 0 and would hit for index 0; index 4 is
    // the first beyond 0 to 3 and has to end as a miss.
    TileElement* e = Set(3, 0);
    track_element_set_station(e, 4);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | ..."));
}

TEST_F(Rt68, StationVariants) {
    // With neither entrance nor exit the neighbour test cannot hit, so station-next stands in each
    // pattern of this test and the variants differ in their pictures alone.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // Type 1 in direction 0: the second set with the station signal, the closed track.
    TileElement* e = Set(1, 0);
    // Two flags act on different parts of the log: the closed flag goes with the first box, 18115,
    // and the signal with the platform sprites 22421 and 22429. The element painted next has the
    // signal but not the closed flag, and its box is 18113.
    track_element_set_station_signal(e, true);
    track_element_set_block_closed(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box " + T(18115) +
                              " | spr | metal | metal | block | tunnel | "
                              "station-next | spr " +
                              S(22421) + " | station-wall | spr " + S(22429) + " | spr " + S(22409) + " | ..."))
        << m_Log.Text();
    // Directions 1 and 2 ignore the signal and end in a cap.
    e = Set(1, 2);
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box " + T(18113) +
                              " | spr | metal | metal | block | tunnel | "
                              "station-next | spr " +
                              S(22403) + " | station-wall | spr " + S(22401) + " | spr " + S(22425) +
                              " | station-roof | spr " + S(22423) + " z+11 o31,0 l1,8,8 | gen +32"))
        << m_Log.Text();
    // Without the land painted first: no rim and no roof, the end cap all the same.
    m_LandPainted = false;
    Piece(2, 0);
    // Against the pattern above, the sprite between 22401 and the cap is missing, and so is the
    // station-roof entry. The cap keeps its place at z+11 o31,0 and its size of 1,8,8.
    EXPECT_TRUE(m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | spr " +
                              S(22403) + " | station-wall | spr " + S(22401) + " | spr " + S(22413) +
                              " z+11 o31,0 l1,8,8 | gen +32"))
        << m_Log.Text();
}

TEST_F(Rt68, LevelTrackAndItsLifts) {
    // A row holds type, direction, tile, flags and expected log. Turning from direction 0 to 1
    // swaps x and y: the box goes from l32,20,4 b0,6,0 to l20,32,4 b6,0,0, the blocked segments
    // from 4,6,7 to 4,5,8 and the tunnel from side 0 to side 1. The cable flag wins over the lift
    // flag, since both together give 18731 from the cable pictures. Lift pictures count up with
    // the direction: 18421, 18423 and 18424 for 0, 2 and 3. Types 99 and 100 carry the flags too,
    // yet keep one picture set of their own.
    const Rt68_51Case cases[] = {
        {0, 0, 0, 0,
         "box " + T(18111) + " z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t0 e0 cS | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {0, 0, 0, RT68_51_LIFT | RT68_51_CABLE, "box " + T(18731) + " | ..."},
        {0, 1, 0, RT68_51_CABLE, "box " + T(18732) + " l20,32,4 b6,0,0 | metalA s4 | block 4,5,8 | tunnel 1 | ..."},
        {0, 0, 0, RT68_51_LIFT, "box " + T(18421) + " | ..."},
        {0, 2, 0, RT68_51_LIFT, "box " + T(18423) + " | ..."},
        {0, 3, 0, RT68_51_LIFT, "box " + T(18424) + " | ..."},
        {99, 2, 0, RT68_51_LIFT | RT68_51_CABLE,
         "box " + T(18115) + " l32,20,4 | box " + T(18119) +
             " z+0 o0,0 l32,1,12 b0,27,5 | metalA s4 | block 4,6,7 | "
             "tunnel 0 +0 t6 | gen +32"},
        {100, 3, 0, RT68_51_LIFT, "box " + T(18122) + " l20,32,4 | metalA | block 4,5,8 | tunnel 1 | gen +32"},
        {216, 0, 0, RT68_51_CLOSED, "box " + T(18115) + " | box " + T(18119) + " | metalA | block | tunnel | gen +32"},
        {216, 1, 0, 0, "box " + T(18114) + " | box " + T(18118) + " l1,32,12 b27,0,5 | ..."},
    };
    ExpectCases(cases);
}

TEST_F(Rt68, OnRidePhotoFlashes) {
    TileElement* e = Set(114, 0);
    // The countdown must be set between Set and Paint. At 3 the last sprite is 25668; the plain
    // Piece that follows has no countdown and expects 25664 in the same place.
    track_element_set_countdown(e, 3);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("tunnel 0 +0 t6 | spr " + track_image("3", 22471) +
                              " z+0 o0,0 l32,32,2 | metal s5 | metal s8 | block 0,1,2,3,4,5,6,7,8 | box " + T(18111) +
                              " l32,20,1 b0,6,3 | spr " + track_image("3", 25670) +
                              " z+3 o26,0 l1,1,20 | spr o26,31 | spr " + track_image("3", 25668) +
                              " z+3 o6,0 l1,1,20 | gen +48"))
        << m_Log.Text();
    Piece(114, 0);
    EXPECT_TRUE(m_Log.Matches("tunnel | spr | metal | metal | block | box | spr | spr | spr " +
                              track_image("3", 25664) + " | gen +48"));
    // The two picture runs depend on the direction differently. The first goes from 25670 in
    // direction 0 to 25673 in direction 3, but the last sprite goes from 25664 to 25663, so it
    // does not simply add the direction.
    Piece(114, 3);
    EXPECT_TRUE(m_Log.Matches("tunnel 1 | spr | metal s6 | metal s7 | block | box " + T(18112) + " | spr " +
                              track_image("3", 25673) + " o0,26 | spr o31,26 | spr " + track_image("3", 25663) +
                              " o31,6 | gen +48"));
    // The plate keeps its colours in ghost drawing.
    e = Set(114, 0);
    tile_element_set_ghost(e, true);
    Paint(e);
    // The plate is the first image drawn, as the tunnel logged before it has no picture. The whole
    // word is compared, so a ghost recolouring in the bits above the index would show up even
    // though the index stays 22471.
    EXPECT_EQ(m_Log.Images()[0], 0x20000000u | 22471);
    // The third argument is the paint height. This piece raises the general support height by 48,
    // so 0xFFFF - 48 lands exactly on 0xFFFF, the largest 16-bit value; starting one unit higher
    // would no longer fit.
    Paint(114, 0, 0xFFFF - 48, 0, Set(114, 0));
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 0xFFFF);
}

TEST_F(Rt68, StraightSlopes) {
    // Tunnels sit on side 0 for even directions and side 1 for odd ones, and their height tells
    // which end of the slope faces the viewer: type 4 has its low end at -8 in direction 0 and its
    // high end at +8 in direction 1. A falling piece is the rising one turned by two directions:
    // type 10 in direction 0 expects 18175, two above type 4's 18173, with the high tunnel at +8.
    // With both the lift and cable flags set, the cable picture 18741 is drawn.
    const Rt68_51Case cases[] = {
        {4, 0, 0, 0,
         "box " + T(18173) + " z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t0 e8 cS | block 4,6,7 | tunnel 0 -8 t7 | gen +56"},
        {4, 0, 0, RT68_51_LIFT, "box " + T(18433) + " | ..."},
        {4, 0, 0, RT68_51_CABLE, "box " + T(18741) + " | ..."},
        {4, 0, 0, RT68_51_LIFT | RT68_51_CABLE, "box " + T(18741) + " | ..."},
        {4, 1, 0, 0, "box " + T(18174) + " l20,32,4 b6,0,0 | metalA e8 | block 4,5,8 | tunnel 1 +8 t8 | gen +56"},
        // The transitions to steep have no lift picture.
        {7, 1, 0, RT68_51_LIFT,
         "box " + T(18178) + " l20,32,4 b6,0,0 | box " + T(18181) +
             " l1,32,67 b27,0,0 | metalA s4 t0 e12 | block 4,5,8 | "
             "tunnel 1 +24 t8 | gen +72"},
        {7, 2, 0, RT68_51_CABLE, "box " + T(18747) + " l32,20,4 b0,6,0 | box " + T(18750) + " l32,1,67 b0,27,0 | ..."},
        {8, 3, 0, RT68_51_LIFT, "box " + T(18186) + " l20,32,4 | metalA e20 | block 4,5,8 | tunnel 1 -8 t7 | gen +72"},
        {5, 1, 0, 0, "box " + T(18190) + " l1,32,99 b27,0,0 | metalA e32 | block 4,5,8 | tunnel 1 +56 t8 | gen +104"},
        {5, 2, 0, RT68_51_CABLE,
         "box " + T(18759) + " l32,1,99 b0,27,0 | metalA e32 | block 4,6,7 | tunnel 0 +56 t8 | gen +104"},
        {6, 0, 0, RT68_51_LIFT, "box " + T(18425) + " | metalA e3 | block | tunnel 0 +0 t6 | gen +48"},
        {6, 2, 0, 0, "box " + T(18167) + " | metalA e3 | block | tunnel 0 +0 t8 | gen +48"},
        {9, 0, 0, 0, "box " + T(18169) + " | metalA e6 | block | tunnel 0 -8 t6 | gen +40"},
        {9, 1, 0, 0, "box " + T(18170) + " | metalA e6 | block | tunnel 1 +8 t14 | gen +40"},
        // Down is up the other way.
        {10, 0, 0, 0, "box " + T(18175) + " | metalA e8 | block 4,6,7 | tunnel 0 +8 t8 | gen +56"},
    };
    ExpectCases(cases);
    // On the checkerboard's other tile no column.
    Piece(4, 0, 0, false, 1, 0);
    EXPECT_TRUE(m_Log.Matches("box | metalA s4 t0 e8 | block | tunnel | gen +56"));
    // The first three numbers are the type, direction and tile painted, the last three the piece
    // it must match. Directions differ by two throughout. The types do not map by a fixed offset:
    // 10 and 11 go with 4 and 5, but 12 to 15 go with 9, 8, 7 and 6, because driving a transition
    // backwards swaps its start and its end.
    const Reuse reuses[] = {{10, 0, 0, 4, 2, 0}, {11, 1, 0, 5, 3, 0}, {12, 2, 0, 9, 0, 0},
                            {13, 3, 0, 8, 1, 0}, {14, 0, 0, 7, 2, 0}, {15, 1, 0, 6, 3, 0}};
    ExpectReuses(reuses);
    // The same upper limit for a piece that adds 56: 0xFFFF - 56 + 56 is 0xFFFF.
    Paint(4, 0, 0xFFFF - 56, 0, Set(4, 0));
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 0xFFFF);
}

TEST_F(Rt68, BankTransitionsAndBankedTrack) {
    // No bit of the element changes this track.
    const Rt68_51Case cases[] = {
        // 21 is 18 the other way: no edge slab in direction 2.
        {21, 0, 0, RT68_51_LIFT | RT68_51_CABLE,
         "box " + T(18127) + " z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t0 e0 | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {18, 1, 0, RT68_51_LIFT | RT68_51_CABLE,
         "box " + T(18126) + " l20,32,4 b6,0,0 | box " + T(18134) +
             " l1,32,27 b27,0,0 | metalA e0 | block 4,5,8 | ..."},
        {19, 2, 0, RT68_51_LIFT | RT68_51_CABLE,
         "box " + T(18131) + " l32,20,4 | box " + T(18135) + " l32,1,27 b0,27,0 | metalA | ..."},
        // The banked straight's picture stands in the edge slab alone in directions 0 and 1.
        {32, 0, 0, RT68_51_LIFT | RT68_51_CABLE,
         "box " + T(18161) + " z+0 o0,0 l32,1,27 b0,27,0 | metalA s4 t0 e0 | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {33, 0, 0, RT68_51_LIFT | RT68_51_CABLE,
         "box " + T(18163) + " l32,20,4 b0,6,0 | metalA | block | tunnel | gen +32"},
        {24, 0, 0, RT68_51_LIFT | RT68_51_CABLE,
         "box " + T(18137) + " | box " + T(18141) + " l32,1,35 | metalA e3 | block | tunnel 0 +0 t6 | gen +48"},
        {25, 1, 0, RT68_51_LIFT | RT68_51_CABLE,
         "box " + T(18144) + " | metalA e3 | block 4,5,8 | tunnel 1 +0 t8 | gen +48"},
        {26, 2, 0, RT68_51_LIFT | RT68_51_CABLE,
         "box " + T(18151) + " | metalA e6 | block | tunnel 0 +8 t14 | gen +40"},
        // 28 is 27 the other way.
        {28, 1, 0, RT68_51_LIFT | RT68_51_CABLE,
         "box " + T(18158) + " l20,32,4 | box " + T(18160) +
             " l1,32,35 b27,0,0 | metalA e6 | block 4,5,8 | "
             "tunnel 1 -8 t6 | gen +40"},
    };
    ExpectCases(cases);
    // As with the slopes, each pair differs by two directions. Type 33 with 32 is the flat banked
    // case, which explains why 33 in direction 0 has an ordinary box: it is 32 in direction 2,
    // picture 18163, where the lone edge slab is not used.
    const Reuse reuses[] = {{20, 0, 0, 19, 2, 0}, {21, 3, 0, 18, 1, 0}, {29, 2, 0, 26, 0, 0},
                            {30, 1, 0, 25, 3, 0}, {31, 0, 0, 24, 2, 0}, {33, 1, 0, 32, 3, 0}};
    ExpectReuses(reuses);
}

TEST_F(Rt68, FiveTileQuarterTurns) {
    // A lift on a sloped turn draws the plain turn.
    const Rt68_51Case cases[] = {
        // 16 is 17 driven backwards.
        {16, 0, 0, RT68_51_LIFT,
         "box " + T(18228) + " z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t0 e0 | block 0,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {17, 0, 2, RT68_51_LIFT, "box " + T(18220) + " l32,16,4 b0,16,0 | block 2,3,4,6,7,8 | gen +32"},
        {17, 0, 6, RT68_51_LIFT,
         "box " + T(18223) + " l20,32,4 b6,0,0 | metal s4 | block 1,4,5,8 | tunnel 1 +0 t6 | gen +32"},
        {17, 3, 3, RT68_51_LIFT, "box " + T(18236) + " l16,16,4 b16,0,0 | block 1,4,5,7 | gen +32"},
        {17, 2, 6, RT68_51_LIFT, "box " + T(18233) + " | metal s4 | block 2,4,5,8 | gen +32"},
        {17, 1, 1, RT68_51_LIFT, "gen +32"},
        // The sloped turns: supports with 8 more, the middle tile lower, corner boxes as sprites.
        {34, 0, 0, RT68_51_LIFT,
         "box " + T(18313) + " l32,20,4 b0,6,0 | metal s4 t0 e8 | block 0,4,6,7 | tunnel 0 -8 t7 | gen +72"},
        {35, 0, 0, RT68_51_LIFT, "box " + T(18293) + " | metal e8 | block 2,4,6,7 | tunnel 0 -8 t7 | gen +72"},
        {35, 0, 3, RT68_51_LIFT, "spr " + T(18295) + " z+0 o0,0 l16,16,4 | block 0,4,5,6 | gen +64"},
        {35, 1, 6, RT68_51_LIFT, "box " + T(18302) + " l32,20,4 | metal e8 | block 0,4,6,7 | tunnel 0 +8 t8 | gen +72"},
        {37, 0, 0, RT68_51_LIFT, "box " + T(18332) + " | metal e8 | block | tunnel 0 +8 t8 | gen +72"},
        {37, 0, 4, RT68_51_LIFT, "gen +72"},
        // The banked turn leans: raised boxes and edge slabs in direction 2, a second picture at two ends.
        {23, 1, 6, RT68_51_LIFT,
         "box " + T(18248) + " l32,20,4 b0,6,0 | box " + T(18259) +
             " l32,1,27 b0,27,0 | metal s4 e0 | "
             "block 0,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {23, 2, 0, RT68_51_LIFT, "box " + T(18249) + " l32,1,27 b0,27,0 | metal s4 | block 1,4,6,7 | gen +32"},
        {23, 2, 2, RT68_51_LIFT, "box " + T(18250) + " l32,16,2 b0,0,27 | block 0,1,4,5,6,7 | gen +32"},
        {23, 2, 3, RT68_51_LIFT, "box " + T(18251) + " l16,16,2 b16,16,27 | block 3,4,7,8 | gen +32"},
        {23, 2, 5, RT68_51_LIFT, "box " + T(18252) + " l16,32,2 b0,0,27 | block 0,2,4,5,6,8 | gen +32"},
        {23, 2, 6, RT68_51_LIFT, "box " + T(18253) + " l1,32,27 b27,0,0 | metal | block | gen +32"},
        {23, 3, 0, RT68_51_LIFT,
         "box " + T(18254) + " l20,32,4 | box " + T(18260) +
             " l1,32,27 b27,0,0 | metal | block 0,4,5,8 | "
             "tunnel 1 +0 t6 | gen +32"},
    };
    ExpectCases(cases);
    // The inner corners keep every segment.
    TileElement* e = Set(17, 0, 4);
    // Prepare and run are split so that a marker can be planted between them. Entry 2 is given 70,
    // and finding 70 afterwards proves that the painter left the segment alone; a plain Paint
    // would offer no point at which to plant it.
    PaintPrepare(e);
    g_PaintSupports.m_Entries[2].m_Height = 70;
    PaintRun(e);
    EXPECT_EQ(g_PaintSupports.m_Entries[2].m_Height, 70);
    // These pairs pin the reversal of tiles: the direction goes up by one, wrapping from 3 to 0,
    // while tile 1 becomes 4, 2 becomes 5, 6 becomes 0 and the middle tile 3 stays.
    const Reuse reuses[] = {{16, 1, 1, 17, 2, 4}, {22, 3, 6, 23, 0, 0}, {36, 2, 2, 35, 3, 5}, {34, 0, 3, 37, 1, 3}};
    ExpectReuses(reuses);
}

TEST_F(Rt68, ThreeTileQuarterTurns) {
    // The flat and banked turns have three pictures to a direction, for tiles 0, 2 and 3. Type 45
    // has 18210 at direction 1 tile 3 and 18212 at direction 2 tile 2; the 18211 between them is
    // drawn by type 44, the same turn driven the other way. The sloped turns have just two, for
    // tiles 0 and 3, and log them as sprites: type 47 has 18333 and 18334 in direction 0 and
    // reaches 18338 at direction 2 tile 3. Their remaining tiles set the general height to +56 and
    // draw nothing.
    const Rt68_51Case cases[] = {
        {43, 0, 1, 0, "gen +32"},
        {42, 0, 0, 0,
         "box " + T(18198) + " z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t0 e0 | block 0,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {42, 0, 3, 0, "box " + T(18196) + " l20,32,4 | metal | block 3,4,5,8 | gen +32"},
        {43, 3, 2, 0, "box " + T(18203) + " l16,16,4 b0,16,0 | block 2,4,6,8 | gen +32"},
        {44, 1, 3, 0, "box " + T(18211) + " l32,1,27 b0,27,0 | metal s4 | block 1,4,6,7 | gen +32"},
        {45, 2, 2, 0, "box " + T(18212) + " l16,16,2 b0,0,27 | block 0,4,5,6 | gen +32"},
        {45, 1, 3, 0,
         "box " + T(18210) + " l32,20,4 | box " + T(18217) +
             " l32,1,27 b0,27,0 | metal | block 0,4,6,7 | "
             "tunnel 0 +0 t6 | gen +32"},
        {45, 3, 0, 0,
         "box " + T(18214) + " | box " + T(18218) +
             " l1,32,27 b27,0,0 | metal | block 0,4,5,8 | tunnel 1 +0 t6 | "
             "gen +32"},
        {46, 3, 2, 0, "gen +56"},
        {47, 0, 0, 0,
         "spr " + T(18333) + " z+0 o0,6 l32,20,4 | metal s4 t0 e8 | block 2,4,6,7 | tunnel 0 -8 t7 | gen +72"},
        {47, 0, 3, 0, "spr " + T(18334) + " o6,0 l20,32,4 | metal e8 | block 1,4,5,8 | tunnel 1 +8 t8 | gen +72"},
        {47, 2, 3, 0, "spr " + T(18338) + " | metal e10 | block 2,4,5,8 | gen +72"},
        {49, 1, 3, 0, "spr " + T(18344) + " o0,6 | metal e8 | block 0,4,6,7 | tunnel 0 -8 t7 | gen +72"},
        {49, 3, 0, 0, "spr " + T(18347) + " | metal e8 | block 0,4,5,8 | tunnel 1 +8 t8 | gen +72"},
        {47, 1, 1, 0, "gen +56"},
    };
    ExpectCases(cases);
    // 0xFFDF is 0xFFFF less the 32 this tile adds, so the general height ends on the 16-bit limit.
    Paint(43, 0, 0xFFDF, 0, Set(43, 0));
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 0xFFFF);
}

TEST_F(Rt68, Helixes) {
    // A small helix has four tiles to a quarter, a large one seven. Type 88, tile 4 in direction 0
    // is therefore tile 0 in direction 1: with three pictures to a direction, 18349 + 3 gives
    // 18352. For the large helix, type 92, tile 13 in direction 0 expects the same 18386 and 18397
    // as tile 6 in direction 1.
    const Rt68_51Case cases[] = {
        // The second quarter is the first's painters a direction on.
        {88, 0, 4, 0, "box " + T(18352) + " l20,32,4 b6,0,0 | metal s4 t0 e2 | block 3,4,5,7,8 | gen +32"},
        {88, 0, 0, 0, "box " + T(18349) + " l32,20,4 | metal e2 | block 2,4,6,7,8 | tunnel 0 +0 t6 | gen +32"},
        {88, 0, 3, 0, "box " + T(18351) + " | metal e6 | block 1,4,5,7,8 | tunnel 1 +8 t6 | gen +32"},
        {88, 3, 5, 0, "gen +32"},
        // 87 is the falling set read backwards.
        {87, 0, 0, 0,
         "box " + T(18368) + " l32,20,4 | box " + T(18375) +
             " l32,1,27 b0,27,0 | metal s4 e2 | "
             "block 0,4,5,6,7 | tunnel 0 +0 t6 | gen +32"},
        {90, 2, 2, 0, "box " + T(18370) + " l16,16,2 b0,0,27 | block 0,4,5,6 | gen +32"},
        {90, 3, 0, 0,
         "box " + T(18372) + " | box " + T(18376) +
             " l1,32,27 | metal e6 | block 0,4,5,6,8 | tunnel 1 +8 t6 | "
             "gen +32"},
        {89, 0, 5, 0, "gen +32"},
        {91, 0, 11, 0, "gen +32"},
        {93, 2, 13, 0, "box " + T(18387) + " l32,1,27 b0,27,0 | metal s4 e1 | block 1,4,5,6,7 | gen +32"},
        {92, 1, 6, 0,
         "box " + T(18386) + " l32,20,4 | box " + T(18397) +
             " l32,1,27 | metal e3 | block 0,4,5,6,7 | "
             "tunnel 0 +8 t6 | gen +32"},
        {92, 0, 13, 0, "box " + T(18386) + " | box " + T(18397) + " | metal e3 | ..."},
        {94, 1, 6, 0, "box " + T(18408) + " | box " + T(18419) + " | metal e1 | block | tunnel 0 +0 t6 | gen +32"},
        {92, 0, 6, 0, "box " + T(18381) + " l20,32,4 | metal e7 | block 1,4,5,7,8 | tunnel 1 +8 t6 | gen +32"},
        {92, 1, 10, 0, "box " + T(18389) + " l16,16,2 b16,16,27 | block 3,4,7,8 | gen +32"},
        {94, 0, 0, 0, "box " + T(18399) + " | metal e7 | block 2,4,6,7,8 | tunnel 0 +8 t6 | gen +32"},
        {92, 0, 4, 0, "gen +32"},
    };
    ExpectCases(cases);
    // The first pair stays within type 88 and checks the quarter step: tile 7 less 4 is tile 3,
    // one direction on. The others match a type with its partner driven the other way.
    const Reuse reuses[] = {{88, 1, 7, 88, 2, 3}, {89, 2, 2, 88, 3, 2}, {91, 3, 7, 94, 3, 6}, {93, 0, 1, 92, 0, 11}};
    ExpectReuses(reuses);
}

TEST_F(Rt68, SteepOneTileTurns) {
    // Each piece is two boxes, one at the foot and a thin one at height 99, whose picture is four
    // above the first: 18261 with 18265, 18269 with 18273. Types 96 and 97 share a set of four, as
    // do 95 and 98. Type 96 adds its direction to 18261, while 97 is one direction ahead and
    // wraps, so direction 3 gives 18261. The direction also decides whether two tunnels, one or
    // none are logged.
    const Rt68_51Case cases[] = {
        {97, 3, 0, 0,
         "box " + T(18261) + " z+0 o0,0 l28,28,4 b2,2,0 | box " + T(18265) +
             " z+0 o0,0 l28,28,2 b2,2,99 | "
             "block 0,1,2,3,4,5,6,7,8 | tunnel 0 -8 t7 | tunnel 1 +56 t7 | gen +104"},
        {95, 0, 0, 0, "box " + T(18270) + " | box " + T(18274) + " | block | tunnel 0 -8 t8 | gen +104"},
        {96, 2, 0, 0, "box " + T(18263) + " | box " + T(18267) + " | block | gen +104"},
        {98, 2, 0, 0, "box | box | block | gen +104"},
        {95, 1, 0, 0, "box | box | block | gen +104"},
        {97, 1, 0, 0, "box " + T(18263) + " | box | block | gen +104"},
        {96, 1, 0, 0, "box " + T(18262) + " | box | block | tunnel 0 +56 t8 | gen +104"},
        {98, 0, 0, 0,
         "box " + T(18269) + " | box " + T(18273) + " | block | tunnel 0 +56 t7 | tunnel 1 -8 t7 | gen +104"},
        {98, 3, 0, 0, "box " + T(18272) + " | box | block | tunnel 1 +56 t7 | gen +104"},
    };
    ExpectCases(cases);
    // 0xFF97 plus the 104 this piece adds is 0xFFFF, the same limit as in the other turns.
    Paint(96, 0, 0xFF97, 0, Set(96, 0));
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 0xFFFF);
}

TEST_F(Rt68, TypesItDoesNotPaintDrawNothing) {
    // 40 is ride type 51's loop; 249 lies past the table; 3 past its one tile.
    const Tile cases[] = {{40, 0}, {41, 0}, {56, 0}, {101, 0}, {249, 0}, {255, 0}};
    ExpectNothing(cases);
}
