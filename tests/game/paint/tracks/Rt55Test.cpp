/*
 * Paints elements of ride type 55 in two forms and compares the fixture's log with expected
 * drawings. Piece paints the normal form, and Alternate paints the same element with its inverted
 * bit set; many alternate tiles use other images 24 higher, while tunnels and the general height
 * need not follow. Tables check chosen tiles in detail, and loops check that turned, mirrored and
 * twin types log the same as their source. The log describes the latest paint only, so text that
 * must outlive it is kept in a string.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/paint/paint_tunnels.h"
#include "game/paint/tracks/track_paint.h"
#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/Rt55Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

// Fixes the element fixture on ride type 55 and adds a helper for the second form. The helper sets
// only the inverted bit; a test that also needs the lift or a closed block prepares the element
// itself with Set and Paint.
class Rt55 : public TrackElementFixture {
protected:
    Rt55() : TrackElementFixture(55) {}

    // The piece in the alternate form, painted in rotation 0; the log's text.
    std::string Alternate(int type, int direction = 0, int sequence = 0) {
        // The bit goes on after Set and before Paint, which draws the element as it then stands.
        // The text is returned by value, so a caller can paint again and still compare.
        TileElement* e = Set(type, direction, sequence);
        track_element_set_inverted(e, true);
        Paint(e);
        return m_Log.Text();
    }
};

// Outside the tests of vertical and rolling track and of quarter loops, the normal form expects
// indices from 0x3DE1 to 0x3F82, and the alternate form from 0x66A2 to 0x67E9. An index from the
// wrong range there points to the wrong form.
std::string T(uint32_t index) { return track_image("T", index); }

}  // namespace

TEST_F(Rt55, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt55_census(), false)); }

// The one range handed to the options, 0x57C7, is also a range of its own in the census. It turns
// up below in PieceWithUprights, logged with the prefix 3 instead of T.
TRACK_PAINT_SWEEP_TEST(Rt55, 55, (TrackPaintSweepOptions{{{0x57C7, 0x57C7}}, {}}))

TEST_F(Rt55, PiecesInBothForms) {
    // Both tiles of station 0 are unset, and the walls and roofs expected for types 1 and 3 belong
    // to that state.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // The third b number counts from the sprite's z. In the alternate form, b0,6,-2 at z+24
    // therefore starts the box at 22, and the -18 of types 5 and 8 starts it at 6. The column's z
    // varies with the piece: 36 for type 0, 44 for 9 and 25, 46 for 6 and 68 for 8. Type 5 has no
    // column at all in its alternate case.
    struct Case {
        int type, d;
        bool alternate;
        std::string expected;
    } cases[] = {
        {0, 0, false,
         "box " + T(0x3DE1) +
             " z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t11 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | "
             "gen +32"},
        // Drawn 24 higher, three segments, its column aside from 36 up, the same tunnel and top.
        {0, 0, true,
         "box " + T(0x66A2) + " z+24 l32,20,2 b0,6,-2 | block 4,6,7 | metalA s4 t11 z+36 | tunnel 0 +0 t6 | gen +32"},
        {0, 3, true,
         "box " + T(0x66A3) + " z+24 l20,32,2 b6,0,-2 | block 4,5,8 | metalA s4 z+36 | tunnel 1 +0 t6 | gen +32"},
        {99, 1, false, "box " + T(0x3F7E) + " l20,32,4 b6,0,0 | metalA s4 | block | tunnel 1 +0 t6 | gen +32"},
        {216, 2, true, "box " + T(0x67E6) + " z+24 l32,20,4 b0,6,0 | block 4,6,7 | metalA s4 z+36 | tunnel 0 | ..."},
        {1, 0, false,
         "station-images ride3 f0 | box " + T(0x3DE7) +
             " z+0 l32,26,2 b0,3,3 | metal s5 t11 | metal s8 t11 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | "
             "station-next | station-wall z+9 side0 o9 | station-roof z+11 v3 o11 | gen +32"},
        {3, 1, false,
         "station-images | box " + T(0x3DE6) +
             " l26,32,2 b3,0,3 | metal s6 | metal s7 | block | tunnel 1 +0 t6 | station-next | station-wall z+9 side1 "
             "| "
             "station-roof z+11 v2 | gen +32"},
        {4, 0, false, "box " + T(0x3E2B) + " l32,20,4 b0,6,0 | metalA s4 t11 e8 | block | tunnel 0 -8 t7 | gen +56"},
        {6, 1, true,
         "box " + T(0x66B5) + " z+24 l20,32,4 b6,0,8 | block 4,5,8 | metalA s8 z+46 | tunnel 1 +0 t8 | gen +48"},
        {5, 1, false, "box " + T(0x3E3C) + " l1,32,99 b27,0,0 | metalA s4 e24 | block | tunnel 1 +56 t8 | gen +104"},
        {5, 2, true, "box " + T(0x66CE) + " z+24 l32,2,82 b0,4,-18 | block 4,6,7 | tunnel 0 +56 t8 | gen +104"},
        {7, 1, false,
         "box " + T(0x3E30) + " l20,32,4 b6,0,0 | box " + T(0x3E33) +
             " l1,32,67 b27,0,0 | metalA s4 e8 | block | tunnel 1 +24 t8 | gen +72"},
        {8, 2, true,
         "box " + T(0x66CB) + " z+24 l32,10,50 b0,10,-18 | box " + T(0x66C8) +
             " z+24 l32,2,50 b0,4,-18 | block 4,6,7 | metalA s7 z+68 | tunnel 0 +24 t8 | gen +72"},
        {18, 0, false,
         "box " + T(0x3DFB) + " l32,20,4 b0,6,0 | box " + T(0x3E03) +
             " l32,1,27 b0,27,0 | metalA s4 e0 | block | tunnel 0 +0 t6 | gen +32"},
        {18, 2, false, "box " + T(0x3DFD) + " l32,20,4 | metalA | block | tunnel | gen +32"},
        // The twin takes the track's row and one side's: six segments.
        {18, 0, true,
         "box " + T(0x66D0) + " z+24 b0,6,-2 | block 2,3,4,6,7,8 | metalA s4 z+36 | tunnel 0 +0 t6 | gen +32"},
        {25, 1, true,
         "box " + T(0x66DD) + " z+24 b6,0,8 | block 0,2,4,5,6,8 | metalA s8 z+44 | tunnel 1 +0 t8 | gen +48"},
        {27, 2, false,
         "box " + T(0x3E1B) + " | box " + T(0x3E1D) +
             " l32,1,35 b0,27,0 | metalA e6 | block | tunnel 0 +8 t14 | gen +40"},
        {32, 0, false, "box " + T(0x3E1F) + " l32,1,27 b0,27,0 | metalA | block | tunnel 0 +0 t6 | gen +32"},
        {32, 1, false, "box " + T(0x3E20) + " l1,32,27 b27,0,0 | metalA | ..."},
        {32, 2, false, "box " + T(0x3E21) + " l32,20,4 b0,6,0 | metalA | ..."},
        {42, 0, false,
         "box " + T(0x3E7A) + " l32,20,4 b0,6,0 | metal s4 t11 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | gen +32"},
        {43, 0, true,
         "box " + T(0x6700) + " z+24 l32,20,4 b0,6,-2 | block 2,4,5,6,7 | metal s4 z+36 | tunnel 0 +0 t6 | gen +32"},
        {44, 0, false,
         "box " + T(0x3E86) + " l32,20,4 b0,6,0 | box " + T(0x3E8D) +
             " l32,1,27 b0,27,0 | metal s4 | block | tunnel 0 | gen +32"},
        {9, 3, true,
         "box " + T(0x66BB) + " z+24 l20,32,4 b6,0,8 | block 4,5,8 | metalA s5 z+44 | tunnel 1 -8 t6 | gen +40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.alternate ? " alternate" : ""));
        // The returned text is dropped in both branches; the match below reads the log that the
        // paint left.
        if (c.alternate)
            Alternate(c.type, c.d);
        else
            Piece(c.type, c.d);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

// The lift, a held train and the alternate form pick the images.
TEST_F(Rt55, ImagesOfTheElementsBits) {
    // The bits interact, so single flags are not enough. Type 0 in direction 0 moves from 0x3DE1
    // to 0x3DE3 with the lift, but its alternate form stays at 0x66A2. Type 4 does have a lifted
    // alternate image: 0x3E48 becomes 0x66BD in direction 1. Type 216 moves from 0x67E6 to 0x67E8
    // when its alternate form is held in direction 2.
    struct Case {
        int type, d;
        bool lift, held, alternate;
        uint32_t image;
    } cases[] = {
        {0, 0, true, false, false, 0x3DE3},  {0, 1, true, false, false, 0x3DE4},   {0, 0, true, false, true, 0x66A2},
        {0, 1, true, false, true, 0x66A3},   {1, 0, false, true, false, 0x3DE9},   {1, 3, false, true, false, 0x3DEA},
        {2, 0, false, true, false, 0x3DE5},  {216, 0, false, true, false, 0x3F81}, {216, 1, false, true, false, 0x3F82},
        {216, 2, false, true, true, 0x67E8}, {216, 3, false, true, true, 0x67E9},  {4, 1, true, false, false, 0x3E48},
        {6, 0, true, false, false, 0x3E3F},  {9, 3, true, false, false, 0x3E46},   {4, 1, true, false, true, 0x66BD},
        {5, 0, true, false, false, 0x3E3B},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d));
        TileElement* e = Set(c.type, c.d);
        // All three bits are written for every case, false ones included, so none depends on what
        // Set leaves behind.
        track_element_set_lift(e, c.lift);
        track_element_set_block_closed(e, c.held);
        track_element_set_inverted(e, c.alternate);
        Paint(e);
        // Looks for the image anywhere in the log, because other items may surround it. The word
        // box in front excludes plain sprites, and the space behind stops an index from matching
        // the start of a longer one.
        EXPECT_NE(m_Log.Text().find("box " + T(c.image) + " "), std::string::npos) << m_Log.Text();
    }
}

// Ride type 56 draws every element as 55; stations draw the same in either form.
TEST_F(Rt55, RideType56AndTheStationsOneForm) {
    // The list below includes station types 1 and 3, so both ride types are compared with the same
    // unset station tiles.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // A sample of 18 types in four directions and two forms makes 144 comparisons. Only the
    // default tile of each type is painted.
    for (int type : {0, 1, 3, 5, 8, 12, 16, 18, 23, 25, 29, 32, 38, 39, 87, 93, 99, 216})
        for (int d = 0; d < 4; ++d)
            for (bool alternate : {false, true}) {
                SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d) + (alternate ? " alternate" : ""));
                // Needed on every pass, because the previous one ended with the fixture on ride
                // type 56.
                SetRideType(55);
                // Kept as a string, since the paint for ride type 56 replaces the log.
                const std::string as_55 = alternate ? Alternate(type, d) : Piece(type, d);
                SetRideType(56);
                EXPECT_EQ(alternate ? Alternate(type, d) : Piece(type, d), as_55);
            }
    // The loop above leaves ride type 56 set; the comparison of forms below is meant for 55.
    SetRideType(55);
    // Besides the stations, four of the half turns from 87 to 94 are held to one drawing for both
    // forms. That is why the table in HalfTurns has no column for the form.
    for (int type : {1, 2, 3, 87, 88, 91, 94})
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(Alternate(type, d), Piece(type, d)) << type << " d" << d;
}

// The piece with uprights: its third post shows the counter; the alternate form lifts only the track.
TEST_F(Rt55, PieceWithUprights) {
    // The element is kept in a variable because it is painted twice, with its bytes and its form
    // changed in between.
    TileElement* e = Set(114, 0);
    // This byte selects the last sprite: 0x30 gives 0x6444 here, and 0x00 gives 0x6440 in the
    // second paint. Writing it directly makes the expected image definite.
    e->m_Bytes[5] = 0x30;
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("tunnel 0 +0 t6 | spr 3|0x57C7 l32,32,2 | metal s5 | metal s8 | block | box " +
                              T(0x3DE1) +
                              " z+0 l32,20,1 b0,6,3 | spr 3|0x6446 z+3 o26,0 l1,1,20 | spr 3|0x6446 o26,31 | "
                              "spr 3|0x6444 o6,0 | gen +48"))
        << m_Log.Text();
    // Two things change at once for the second paint, the byte and the form. The form accounts for
    // the box at z+24, the tunnel logged after the box instead of first, and a top of +64 in place
    // of +48.
    e->m_Bytes[5] = 0x00;
    track_element_set_inverted(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("spr | metal s5 | metal s8 | block | box " + T(0x66A2) +
                              " z+24 l32,20,4 b0,6,0 | tunnel 0 +0 t6 | spr | spr | spr 3|0x6440 | gen +64"))
        << m_Log.Text();
}

// The seven-tile turns: the mirrored types through the others, the banked turn's tall and raised
// boxes in the normal form only, and tiles 1 and 4 taking only the general support.
TEST_F(Rt55, SevenTileTurns) {
    // The form changes the blocked segments only on tiles that hold a column: tile 0 of type 23 in
    // direction 2 goes from all nine to 1,4,6,7,8, while tile 3 blocks 3,4,7,8 either way. On that
    // tile the normal box is a thin one raised by 27, and the twin's is 4 high with no rise.
    struct Case {
        int type, d, s;
        bool alternate;
        std::string expected;
    } cases[] = {
        {16, 0, 0, false,
         "box " + T(0x3E54) +
             " z+0 l32,20,4 b0,6,0 | metal s4 t11 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | gen +32"},
        {17, 0, 0, false,
         "box " + T(0x3E4B) + " l32,20,4 b0,6,0 | metal s4 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 | gen +32"},
        // Segments 0, 1, 3 and 8 stay free for the column's crossbeam.
        {17, 0, 0, true,
         "box " + T(0x66EC) +
             " z+24 l32,20,4 b0,6,-2 | block 2,4,5,6,7 | metal s4 t11 z+36 | tunnel 0 +0 t6 | gen +32"},
        {17, 1, 3, false, "box " + T(0x3E52) + " l16,16,4 b0,16,0 | block 2,4,6,8 | gen +32"},
        {22, 0, 0, false,
         "box " + T(0x3E68) + " l32,20,4 b0,6,0 | box " + T(0x3E73) +
             " l32,1,27 b0,27,0 | metal s4 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 | gen +32"},
        {23, 2, 0, false, "box " + T(0x3E69) + " l32,1,27 b0,27,0 | metal s4 | block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {23, 2, 0, true, "box " + T(0x6722) + " z+24 l32,20,4 b0,6,0 | block 1,4,6,7,8 | metal s4 z+36 | gen +32"},
        {23, 2, 3, false, "box " + T(0x3E6B) + " l16,16,2 b16,16,27 | block 3,4,7,8 | gen +32"},
        {23, 2, 3, true, "box " + T(0x6724) + " z+24 l16,16,4 b16,16,0 | block 3,4,7,8 | gen +32"},
        {23, 2, 2, true, "spr " + T(0x6723) + " z+24 o0,0 l32,16,4 | block 0,1,4,5,6,7 | gen +32"},
        {23, 3, 0, false,
         "box " + T(0x3E6E) + " l20,32,4 b6,0,0 | box " + T(0x3E74) +
             " l1,32,27 b27,0,0 | metal s4 | block 0,4,5,8 | tunnel 1 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.alternate ? " alternate" : ""));
        if (c.alternate)
            Alternate(c.type, c.d, c.s);
        else
            Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // Four types, two tiles, four directions and two forms give 64 paints, and none of them may
    // log more than its height.
    for (int type : {16, 17, 22, 23})
        for (int s : {1, 4})
            for (int d = 0; d < 4; ++d) {
                SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d) + " s" + std::to_string(s));
                Piece(type, d, s);
                // Checked before Alternate runs, which would replace the normal form's log.
                EXPECT_TRUE(m_Log.Matches("gen +32"));
                Alternate(type, d, s);
                EXPECT_TRUE(m_Log.Matches("gen +32"));
            }
}

// The S-bends: their middle tiles, one with a column off centre, one plain; directions 2 and 3 run
// backwards.
TEST_F(Rt55, SBends) {
    // Turning by two makes tile s into tile 3 - s. Type 38's tile 2 in direction 3 therefore
    // expects 0x3DF0 and the support on segment 6, exactly as its tile 1 does in direction 1. The
    // alternate form of that tile moves to 0x66A9 and its column's e value drops from 1 to 0.
    struct Case {
        int type, d, s;
        bool alternate;
        std::string expected;
    } cases[] = {
        {38, 2, 0, false,
         "box " + T(0x3DEE) + " l32,20,4 b0,6,0 | metal s4 t11 e0 | block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {38, 2, 3, false, "box " + T(0x3DEB) + " l32,20,4 b0,6,0 | metal s4 | block | tunnel 0 +0 t6 | gen +32"},
        // Segments 1, 2, 3, 5 and 8 stay free for the column's crossbeam.
        {38, 0, 0, true,
         "box " + T(0x66A4) + " z+24 l32,20,4 b0,6,-2 | block 0,4,6,7 | metal s4 t11 z+36 | tunnel 0 +0 t6 | gen +32"},
        {38, 0, 1, false, "spr " + T(0x3DEC) + " z+0 o0,0 l32,26,4 | metal s5 e0 | block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {38, 1, 1, false, "spr " + T(0x3DF0) + " l26,32,4 | metal s6 e1 | block 0,2,4,5,6,8 | gen +32"},
        {38, 1, 1, true,
         "box " + T(0x66A9) + " z+24 l26,32,4 b0,0,-2 | block 0,2,4,5,6,8 | metal s6 z+36 e0 | gen +32"},
        {38, 3, 2, false, "spr " + T(0x3DF0) + " | metal s6 e1 | block | gen +32"},
        {38, 0, 2, false, "box " + T(0x3DED) + " l32,26,4 b0,6,0 | block | gen +32"},
        {39, 0, 1, false, "box " + T(0x3DF4) + " l32,26,4 b0,6,0 | metal s8 | block | gen +32"},
        {39, 1, 1, false, "box " + T(0x3DF8) + " l26,32,4 b6,0,0 | metal s7 | block 1,3,4,5,7,8 | gen +32"},
        {39, 2, 1, true, "box " + T(0x66AE) + " z+24 l32,26,4 b0,0,-2 | block 0,1,4,5,6,7 | gen +32"},
        {39, 1, 3, false,
         "box " + T(0x3DFA) + " l20,32,4 b6,0,0 | metal s4 | block 0,4,5,8 | tunnel 1 +0 t6 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.alternate ? " alternate" : ""));
        if (c.alternate)
            Alternate(c.type, c.d, c.s);
        else
            Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

// The half turns: each tile a banked quarter turn's, its own images, column extensions and tunnel
// offsets; the second half's step comes from the elements alone.
TEST_F(Rt55, HalfTurns) {
    // The e value and the tunnel offset show how far the track has climbed on a tile. Type 88 ends
    // its tile 4 with e2 and no tunnel, while 89's tile 0 has e6 and a tunnel at +8. Tile 7
    // likewise differs between 93, with e7 and a tunnel at +8, and 92, with e1 and none.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {88, 0, 4, "box " + T(0x3F58) + " l20,32,4 b6,0,0 | metal s4 t11 e2 | block 3,4,5,7,8 | gen +32"},
        {89, 0, 0,
         "box " + T(0x3F5A) + " l32,20,4 b0,6,0 | box " + T(0x3F61) +
             " l32,1,27 b0,27,0 | metal s4 t11 e6 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +8 t6 | gen +32"},
        {87, 0, 0,
         "box " + T(0x3F68) + " | box " + T(0x3F6F) +
             " | metal s4 e2 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | gen +32"},
        {88, 2, 0, "box " + T(0x3F5B) + " l32,1,27 b0,27,0 | metal s4 e2 | block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {93, 0, 7,
         "box " + T(0x3F2D) +
             " l20,32,4 b6,0,0 | metal s4 t11 e7 | block 0,1,2,3,4,5,6,7,8 | tunnel 1 +8 t6 | gen +32"},
        {92, 0, 0, "box " + T(0x3F29) + " l32,20,4 b0,6,0 | metal s4 e1 | block | tunnel 0 +0 t6 | gen +32"},
        {92, 0, 7, "box " + T(0x3F2E) + " l20,32,4 b6,0,0 | metal s4 e1 | block 3,4,5,7,8 | gen +32"},
        {91, 0, 0,
         "box " + T(0x3F48) + " | box " + T(0x3F53) +
             " l32,1,27 b0,27,0 | metal s4 e1 | block | tunnel 0 +0 t6 | gen +32"},
        {92, 2, 3, "box " + T(0x3F35) + " l16,16,2 b16,16,27 | block 3,4,7,8 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // Pairs of type and sequence that only raise the general height. They are painted in every
    // direction because a tile that is empty in one direction could still draw in another.
    const Tile quiet[] = {{88, 1}, {88, 5}, {87, 1}, {91, 1}, {91, 4}, {92, 8}, {92, 11}};
    for (const Tile& t : quiet)
        for (int d = 0; d < 4; ++d) {
            Piece(t.m_Type, d, t.m_Sequence);
            EXPECT_TRUE(m_Log.Matches("gen +32")) << t.m_Type << " d" << d << " s" << t.m_Sequence;
        }
}

TEST_F(Rt55, ColumnsOnAlternateTilesBut216) {
    // Types 0 and 99 go through the helper for alternate tiles; 216 cannot, as its column stands
    // on every tile, and is compared by hand below.
    ExpectAlternateColumns({0, 99}, {0, 1});
    // The last two arguments move the piece. It is painted at 0, 0 first and then one tile along,
    // where a type with alternating columns would log something else.
    const std::string here = Piece(216, 0, 0, false, 0, 0);
    // Read now, because the next Piece changes the paint session.
    const uint32_t placed_here = g_PaintSession.m_NextFree;
    EXPECT_EQ(Piece(216, 0, 0, false, 1, 0), here);
    // Equal text could still hide a different number of paint structs, so the next free slot must
    // agree too.
    EXPECT_EQ(g_PaintSession.m_NextFree, placed_here);
}

TEST_F(Rt55, ReusedAndUnpaintedTypes) {
    // Three patterns of pair appear. Single tiles mostly turn by two: 10 in direction 0 is 4 in
    // direction 2. Mirrored turns go on by one and run backwards: 16's tile 0 in direction 0 is
    // 17's tile 6 in direction 1. Types 89, 90, 93 and 94 keep the direction and change the tile:
    // 89's tile 0 is 88's tile 7.
    const Reuse reuses[] = {{10, 0, 0, 4, 2, 0},  {15, 1, 0, 6, 3, 0},  {13, 3, 0, 8, 1, 0},  {3, 0, 0, 2, 0, 0},
                            {3, 1, 0, 2, 1, 0},   {0, 2, 0, 0, 0, 0},   {99, 0, 0, 99, 2, 0}, {216, 1, 0, 216, 3, 0},
                            {20, 0, 0, 19, 2, 0}, {21, 1, 0, 18, 3, 0}, {28, 2, 0, 27, 0, 0}, {31, 3, 0, 24, 1, 0},
                            {33, 0, 0, 32, 2, 0}, {42, 0, 0, 43, 1, 3}, {44, 2, 1, 45, 3, 1}, {44, 3, 3, 45, 0, 0},
                            {16, 0, 0, 17, 1, 6}, {22, 3, 5, 23, 0, 2}, {38, 2, 0, 38, 0, 3}, {39, 3, 1, 39, 1, 2},
                            {88, 0, 4, 88, 1, 0}, {89, 0, 0, 88, 0, 7}, {90, 2, 5, 87, 2, 1}, {93, 1, 7, 92, 1, 6},
                            {94, 3, 13, 91, 3, 0}};
    ExpectReuses(reuses);
    // Each of these types borders a painted range of rt55_census, such as 34 after 0 to 33 or 252
    // before 253, so a range that grew by one would show here.
    const Tile nothing[] = {{34, 0},  {41, 0},  {86, 0}, {100, 0}, {132, 0},
                            {217, 0}, {252, 0}, {40, 0}, {86, 0},  {95, 0}};
    ExpectNothing(nothing);
}

// The turns onto the diagonal and the diagonal track: a twin boxes 2 below its sprite, takes its
// segments before the column and keeps the tunnel at the element's height.
TEST_F(Rt55, DiagonalTrack) {
    // The two flags are separate because the lift has images in both forms: 141's tile 1 in
    // direction 0 goes to 0x67A0 with both set. On slopes the normal form extends its support
    // through e, as with e8 on type 142, while the twin keeps e0 there and raises the column to
    // z+48. Type 143's twin does both, with z+36 and e36.
    struct Case {
        int type, d, s;
        bool alternate, lift;
        std::string expected;
    } cases[] = {
        {133, 0, 0, false, false,
         "box " + T(0x3E9F) +
             " z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t11 e0 | block 0,1,2,3,4,5,6,7,8 | "
             "tunnel 0 +0 t6 | gen +32"},
        {133, 0, 0, true, false,
         "box " + T(0x6754) +
             " z+24 o0,0 l32,20,4 b0,6,-2 | block 4,6,7 | metal s4 t11 z+36 | tunnel 0 +0 t6 | "
             "gen +32"},
        {133, 0, 3, true, false, "block 1,4,5,7 | gen +32"},
        {134, 3, 4, false, false, "box " + T(0x3E9E) + " l16,16,4 b16,16,0 | metal s3 | block | gen +32"},
        {135, 1, 0, false, false, "box " + T(0x3E9E) + " l16,16,4 b16,16,0 | metal s3 | block | gen +32"},
        {135, 1, 0, true, false, "box " + T(0x6753) + " z+24 | block 3,4,5,6,7,8 | metal s3 z+36 | gen +32"},
        {135, 2, 4, false, false, "box " + T(0x3E8F) + " | metal s4 | block | tunnel 0 +0 t6 | gen +32"},
        {136, 0, 4, true, false, "box " + T(0x6760) + " z+24 | block 4,5,8 | metal s4 z+36 | tunnel 1 +0 t6 | gen +32"},
        // The banked forms lean their boxes in the normal form only; the twin takes the low side.
        {137, 0, 0, false, false, "box " + T(0x3EBF) + " l32,1,27 b0,27,0 | metal s4 | block | tunnel 0 | gen +32"},
        {137, 0, 0, true, false,
         "box " + T(0x6774) + " z+24 l32,20,4 b0,6,-2 | block 4,6,7,8 | metal s4 z+36 | tunnel 0 | gen +32"},
        {138, 2, 2, false, false, "box " + T(0x3EB9) + " l28,28,1 b4,4,27 | block 2,3,4,7,8 | gen +32"},
        {140, 1, 4, true, false, "box " + T(0x6774) + " z+24 | block 4,6,7,8 | metal s4 z+36 | tunnel 0 | gen +32"},
        // The diagonal block: one tile draws, tile 3 holds the column.
        {141, 0, 0, false, false, "block 2,4,6,8 | gen +32"},
        {141, 0, 1, false, false, "box " + T(0x3ECF) + " z+0 o-16,-16 l32,32,4 b-16,-16,0 | block 0,4,5,6 | gen +32"},
        {141, 0, 1, true, true, "box " + T(0x67A0) + " z+24 o-16,-16 l32,32,4 b-16,-16,-2 | block | gen +32"},
        {141, 0, 3, false, false, "metal s1 t11 e0 | block 1,4,5,7 | gen +32"},
        {141, 0, 3, true, false, "block 1,4,5,7 | metal s1 t11 z+36 e0 | gen +32"},
        {142, 1, 3, false, true, "box " + T(0x3F1A) + " o-16,-16 | metalS s0 t11 e8 | block 0,4,5,6 | gen +56"},
        {142, 1, 3, true, false, "box " + T(0x6791) + " z+24 b-16,-16,16 | block | metal s0 z+48 e0 | gen +56"},
        {143, 1, 3, true, false,
         "box " + T(0x679D) + " z+24 b-16,-16,0 | block 0,4,5,6 | metalS s0 t11 z+36 e36 | gen +104"},
        {143, 2, 3, false, true, "metalS s2 e32 | block 2,4,6,8 | gen +104"},
        {146, 1, 3, false, false, "box " + T(0x3EE4) + " o-16,-16 l16,16,4 b0,0,0 | metalS e21 | block | gen +72"},
        {151, 3, 0, true, false, "box " + T(0x6799) + " z+24 l16,16,4 b0,0,32 | block 0,4,5,6 | gen +72"},
        {150, 0, 1, false, true, "box " + T(0x3F17) + " | block | gen +56"},
        {150, 0, 1, true, true, "box " + T(0x678E) + " z+24 b-16,-16,8 | block | gen +56"},
        {149, 3, 0, true, false, "box " + T(0x679D) + " z+24 b-16,-16,0 | block | gen +104"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.alternate ? " alternate" : "") + (c.lift ? " lift" : ""));
        // Set up by hand because neither Piece nor Alternate is used here with the lift and the
        // form together.
        TileElement* e = Set(c.type, c.d, c.s);
        track_element_set_lift(e, c.lift);
        track_element_set_inverted(e, c.alternate);
        Paint(e);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
    // The first pair also appears in the table, where 135's tile 0 in direction 1 and 134's tile 4
    // in direction 3 have the same text. Mirrored and reversed types must agree with their source
    // on tile and support alike.
    const Reuse reuses[] = {{135, 1, 0, 134, 3, 4},
                            {135, 0, 2, 134, 2, 3},
                            {136, 0, 4, 133, 3, 0},
                            {139, 3, 1, 138, 1, 2},
                            {140, 2, 3, 137, 1, 1}};
    ExpectReuses(reuses);
}

// The banked diagonals: a leaning tile adds a slab in the normal form, never in the twin; the level
// twins take one segment more on the column's tile (171 turned: on tile 2 of its last direction).
TEST_F(Rt55, BankedDiagonals) {
    // The slab's image is 4 after the track's for types 158 and 162 (0x3EEF, 0x3EF3) and 2 after
    // it for 160. Its b height is 27 where the piece ends at +32, and 35 for type 162, which ends
    // at +48. The extra segment shows on 158's tile 3 in direction 1: 0,4,5,6 in the normal form
    // and 0,1,4,5,6 in the twin.
    struct Case {
        int type, d, s;
        bool alternate;
        std::string expected;
    } cases[] = {
        {158, 0, 1, false,
         "box " + T(0x3EEF) + " z+0 o-16,-16 l32,32,4 b-16,-16,0 | box " + T(0x3EF3) +
             " z+0 o-16,-16 l32,32,1 b-16,-16,27 | block 0,4,5,6 | gen +32"},
        {158, 0, 1, true, "box " + T(0x67B4) + " z+24 o-16,-16 l32,32,4 b-16,-16,-2 | block 0,4,5,6 | gen +32"},
        {162, 0, 1, false, "box " + T(0x3F03) + " | box " + T(0x3F07) + " l32,32,1 b-16,-16,35 | block | gen +48"},
        {162, 0, 1, true, "box " + T(0x67C4) + " z+24 b-16,-16,8 | block | gen +48"},
        {170, 0, 1, false, "box " + T(0x3EEB) + " z+0 o-16,-16 l32,32,1 b-16,-16,27 | block 0,4,5,6 | gen +32"},
        {171, 2, 2, false, "box " + T(0x3EEB) + " l32,32,1 b-16,-16,27 | block | gen +32"},
        {170, 0, 1, true, "box " + T(0x67B0) + " z+24 l32,32,4 b-16,-16,-2 | block | gen +32"},
        {160, 0, 1, false, "box " + T(0x3EF6) + " | box " + T(0x3EF8) + " | block | gen +32"},
        {169, 1, 3, true, "box " + T(0x67C7) + " z+24 | block 0,4,5,6 | metal s0 t11 z+40 e0 | gen +48"},
        // The column's tile of direction 1 draws the track too.
        {158, 1, 3, false, "box " + T(0x3EF0) + " | metal s0 t11 e0 | block 0,4,5,6 | gen +32"},
        {158, 1, 3, true, "box " + T(0x67B5) + " z+24 | block 0,1,4,5,6 | metal s0 z+36 | gen +32"},
        {164, 0, 3, false, "metalS s1 t11 e4 | block 1,4,5,7 | gen +56"},
        {164, 0, 3, true, "block 1,4,5,7 | metal s1 t11 z+42 e0 | gen +56"},
        {159, 2, 3, true, "block 2,3,4,6,8 | metal s2 z+36 | gen +32"},
        {171, 3, 2, false, "block 2,4,6,8 | gen +32"},
        {171, 3, 2, true, "block 1,2,4,6,8 | gen +32"},
        {171, 3, 3, true, "block 3,4,7,8 | metal s3 z+36 | gen +32"},
        {165, 2, 0, true, "block 1,4,5,7 | gen +56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.alternate ? " alternate" : ""));
        // Used for the paint alone; whichever helper runs, its text is dropped and the log is
        // matched next.
        c.alternate ? Alternate(c.type, c.d, c.s) : Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}

// Into and out of the vertical, and from one form to the other.
TEST_F(Rt55, VerticalAndRollingTrack) {
    // Here the form can change the top: type 129 ends at +56 or +72 and type 130 at +80 or +96, 16
    // more in the alternate form, while 127 ends at +32 in both. The cases for 187 to 190 use
    // indices from 0x672F on although they are not marked alternate, because the roll has one set
    // of images for both forms.
    struct Case {
        int type, d, s;
        bool alternate;
        std::string expected;
    } cases[] = {
        {127, 0, 0, false, "box " + T(0x3F27) + " z+0 o0,0 l2,20,32 b24,6,8 | tunnel 2 +32 t6 | block 4,6,7 | gen +32"},
        {127, 3, 0, true, "box " + T(0x67D5) + " z+24 l2,32,32 b4,0,-18 | tunnel 2 +32 t6 | block 4,5,8 | gen +32"},
        {129, 2, 0, false,
         "box " + T(0x3F1D) + " l32,20,4 b0,6,0 | tunnel 2 +56 t6 | block 4,6,7 | tunnel 0 -8 t7 | gen +56"},
        {129, 2, 0, true,
         "box " + T(0x67CC) + " z+24 l32,20,4 b0,6,56 | tunnel 2 +56 t6 | block 4,6,7 | tunnel 0 -8 t4 | gen +72"},
        {130, 1, 0, false, "box " + T(0x3F22) + " l20,2,32 b6,39,8 | block 4,5,8 | tunnel 1 +48 t8 | gen +80"},
        {130, 1, 0, true, "box " + T(0x67D1) + " z+24 | block 4,5,8 | tunnel 1 +48 t5 | gen +96"},
        {130, 0, 0, false, "box " + T(0x3F21) + " l6,20,4 b0,6,2 | block 4,6,7 | gen +80"},
        // The roll: the first tile at h with its column under it, the others 24 up.
        {187, 0, 0, false,
         "spr " + T(0x672F) +
             " z+0 o0,6 l32,20,4 | metal s4 t11 e0 z+0 | block 0,1,4,5,6,7 | tunnel 0 +0 t6 | "
             "gen +32"},
        {187, 0, 1, false, "box " + T(0x6730) + " z+24 o0,6 l32,20,4 b0,6,0 | block 0,1,4,5,6,7 | gen +32"},
        {187, 3, 2, false, "spr " + T(0x6732) + " z+24 o6,0 l20,32,4 | block 1,3,4,5,7,8 | metal s4 z+36 | gen +32"},
        {188, 2, 2, false, "spr " + T(0x6738) + " z+24 | block 0,1,4,5,6,7 | metal s4 z+36 | tunnel 0 +0 t6 | gen +32"},
        {189, 1, 0, false, "spr " + T(0x6732) + " z+24 o6,0 l20,32,4 | block 1,3,4,5,7,8 | metal s4 z+36 | gen +32"},
        {190, 0, 2, false, "spr " + T(0x673A) + " z+0 | metal s4 z+0 | block 0,1,4,5,6,7 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.alternate ? " alternate" : ""));
        c.alternate ? Alternate(c.type, c.d, c.s) : Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
    // The other end's types draw the same; the empty tiles nothing; the roll ignores the form.
    struct Same {
        // The first three numbers name the tile under test, the last two the type and direction it
        // must match. The source is painted on its default tile, so s stays 0.
        int type, d, s, as_type, as_d;
    } same[] = {{126, 0, 0, 127, 2}, {126, 3, 0, 127, 1}, {128, 1, 0, 129, 3}, {131, 2, 0, 130, 0}};
    for (const Same& c : same)
        for (bool alternate : {false, true}) {
            SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (alternate ? " alternate" : ""));
            // Stored before the second paint, which overwrites the log.
            const std::string as = alternate ? Alternate(c.as_type, c.as_d) : Piece(c.as_type, c.as_d);
            EXPECT_EQ(alternate ? Alternate(c.type, c.d, c.s) : Piece(c.type, c.d, c.s), as);
        }
    for (int type : {126, 127, 128, 131})
        for (int d = 0; d < 4; ++d) {
            // The log must be entirely empty, not even a general height. That is stricter than the
            // quiet tiles of the turns, which still log gen +32.
            EXPECT_EQ(Piece(type, d, 1), "") << type << " d" << d;
            EXPECT_EQ(Alternate(type, d, 1), "") << type << " d" << d;
        }
    // Covers all three tiles of the four rolling types in every direction, 48 comparisons. An
    // alternate form that raised these tiles by another 24 would fail here.
    for (int type : {187, 188, 189, 190})
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 3; ++s)
                EXPECT_EQ(Alternate(type, d, s), Piece(type, d, s)) << type << " d" << d << " s" << s;
}

// The quarter loops: the form bit picks the set and its height; the level end's tunnel goes in at
// the sprite's height; 254 and 255 are 206 and 253 themselves.
TEST_F(Rt55, QuarterLoops) {
    // The forms swap image sets between the types: 206 draws 0x67DA in the normal form and 0x3F73
    // in the alternate, while 253 reaches 0x67DA in the alternate. The log shows the tunnel at +16
    // in all three cases that have one, so tunnel_rise checks the real height: the box's z plus
    // 16, that is 16 + 16 = 32, 0 + 16 = 16 and -16 + 16 = 0.
    struct Case {
        int type, d, s;
        bool alternate;
        std::string expected;
        int tunnel_rise;  // the left tunnel's height above h (-1: none checked)
    } cases[] = {
        {206, 0, 0, false, "box " + T(0x67DA) + " z+16 o0,0 l32,20,4 b0,6,0 | block 4,5,8 | tunnel 0 +16 t6 | gen +64",
         32},
        {206, 0, 0, true, "box " + T(0x3F73) + " z+0 o0,0 l32,20,4 b0,6,24 | block 4,5,8 | tunnel 0 +16 t6 | gen +48",
         16},
        {206, 1, 2, false, "box " + T(0x67DB) + " z+16 l20,2,32 b6,0,8 | block 4,5,8 | gen +104", -1},
        {206, 3, 1, true, "box " + T(0x3F7B) + " z+0 l20,2,32 b6,-8,0 | block 4,5,8 | gen +64", -1},
        {253, 0, 2, true, "box " + T(0x67DA) + " z-16 l32,20,4 b0,6,0 | block 4,5,8 | tunnel 0 +16 t6 | gen +32", 0},
        {253, 3, 0, true, "box " + T(0x67E1) + " z-16 l20,2,32 b6,28,8 | block 4,5,8 | gen +72", -1},
        {253, 2, 1, false, "box " + T(0x3F78) + " z+0 l2,20,64 b24,6,8 | block 4,5,8 | gen +64", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.alternate ? " alternate" : ""));
        // The element is kept because its base height is needed again for the tunnel check.
        TileElement* e = Set(c.type, c.d, c.s);
        track_element_set_inverted(e, c.alternate);
        Paint(e);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
        if (c.tunnel_rise >= 0) {
            // An assertion that ends the test, since the first entry means nothing unless exactly
            // one left tunnel was added.
            ASSERT_EQ(g_PaintTunnels.m_LeftCount, 1);
            // Tunnel heights are stored in steps of 16, while the base counts steps of 8. With a
            // base of 14 and a rise of 32, the sum is 112 + 32 = 144, and the stored height is 9.
            EXPECT_EQ(g_PaintTunnels.m_Left[0].m_Height, (tile_element_get_base(e) * 8 + c.tunnel_rise) >> 4);
        }
    }
    for (int d = 0; d < 4; ++d) {
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE("d" + std::to_string(d) + " s" + std::to_string(s));
            // Type 253 runs 206 backwards in the other form, so tile 0 matches tile 2, with the
            // direction unchanged. The opposite pairing does not hold: 253's alternate tile 2 in
            // direction 0 has the image of 206's normal tile 0, but at z-16 instead of z+16 and
            // with a top of +32 instead of +64.
            EXPECT_EQ(Piece(253, d, s), Alternate(206, d, 2 - s));
            EXPECT_EQ(Piece(255, d, s), Piece(253, d, s));
            EXPECT_EQ(Alternate(255, d, s), Alternate(253, d, s));
            EXPECT_EQ(Piece(254, d, s), Piece(206, d, s));
            EXPECT_EQ(Alternate(254, d, s), Alternate(206, d, s));
        }
        // The loops have three tiles, 0 to 2. Sequence 3 must leave the log empty, checked once in
        // each form.
        EXPECT_EQ(Piece(206, d, 3), "");
        EXPECT_EQ(Alternate(254, d, 3), "");
    }
    const TrackPaintElementTable* table = ride_type_paint_row(55);
    // Stops the test on a null row, which the two lines below would otherwise dereference.
    ASSERT_NE(table, nullptr);
    // Goes beyond equal logs: the table entries themselves must be equal, so 254 and 255 cannot
    // drift away from 206 and 253 on a tile that no case paints.
    EXPECT_EQ(table->m_Quads[254], table->m_Quads[206]);
    EXPECT_EQ(table->m_Quads[255], table->m_Quads[253]);
}
