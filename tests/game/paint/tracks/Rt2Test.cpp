/*
 * Checks what ride type 2 paints by laying one track piece at a time, painting it and comparing
 * the recorded calls with an expected text. Piece takes a type, direction, tile and lift bit and
 * leaves its calls in m_Log, where Matches and Text read them; Station does the same for pieces
 * that carry a station index. The tables spell out chosen cases, while the loops after them
 * compare whole outputs with and without lift in all four directions. The painted types are listed
 * both in rt2_census and in the family list of the last test, so a change to one has to reach the
 * other.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/paint/tracks/track_paint_shared.h"
#include "tests/game/paint/tracks/Rt2Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt2 : public TrackElementFixture {
protected:
    Rt2() : TrackElementFixture(2) {}

    // A station piece on the centre tile, painted.
    void Station(int type, int direction, int station = 0) {
        TileElement* e = Set(type, direction);
        // The index lives on the element, so it is written after Set returns the element and
        // before Paint runs.
        track_element_set_station(e, station);
        Paint(e);
    }
};

}  // namespace

TEST_F(Rt2, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt2_census(), false)); }

// The options stand in parentheses because the preprocessor does not group by braces: without them
// the comma between the two empty lists would split one macro argument into two.
TRACK_PAINT_SWEEP_TEST(Rt2, 2, (TrackPaintSweepOptions{{}, {}}))

TEST_F(Rt2, OneTilePieces) {
    // A row is a type, a direction d, the lift bit and the calls expected, split by bars. Rows may
    // leave out fields already pinned by a neighbour and end in "..." where the remaining calls
    // are not spelled out. Some rows are equal on purpose: 10 in direction 2 has the text of 4 in
    // direction 0, and 13 in direction 0 that of 8 in direction 2, since each is the other's slope
    // seen from the far end.
    struct Case {
        int type, d;
        bool lift;
        std::string expected;
    } cases[] = {
        {0, 0, false,
         "box T|0x6598 z+29 o0,0 l32,20,4 b0,6,0 | block 4,6,7 | metalA s4 t0 e0 z+44 | tunnel 0 +0 t3 | gen +48"},
        {0, 1, true, "box T|0x659B l20,32,4 b6,0,0 | block 4,5,8 | metalA s4 | tunnel 1 +0 t3 | gen +48"},
        {0, 2, true, "box T|0x659A | ..."},
        {4, 0, false, "box T|0x65A4 z+29 b0,6,16 | block 4,6,7 | metalA s6 t0 z+62 | tunnel 0 -8 t4 | gen +72"},
        {10, 2, false, "box T|0x65A4 z+29 b0,6,16 | block 4,6,7 | metalA s6 t0 z+62 | tunnel 0 -8 t4 | gen +72"},
        {4, 3, true, "box T|0x65C3 | ..."},
        {6, 0, true, "box T|0x65B8 b0,6,8 | block 4,6,7 | metalA s6 z+54 | tunnel 0 +0 t3 | gen +64"},
        {9, 1, true, "box T|0x65BD b6,0,8 | block 4,5,8 | metalA s8 z+52 | tunnel 1 +8 t13 | gen +56"},
        {10, 0, true, "box T|0x65C2 | ..."},
        {12, 3, true, "box T|0x65BD | ..."},
        {15, 1, true, "box T|0x65BB | ..."},
        {5, 1, true, "box T|0x65B5 l2,32,82 b4,0,-18 | block 4,5,8 | tunnel 1 +56 t5 | gen +120"},
        {5, 0, false, "box T|0x65B4 l32,20,4 b0,6,64 | block 4,6,7 | tunnel 0 -8 t4 | gen +120"},
        {11, 0, false, "box T|0x65B6 l32,2,82 b0,4,-18 | block 4,6,7 | tunnel 0 +56 t5 | gen +120"},
        {7, 1, true,
         "box T|0x65AC z+29 o0,0 l10,32,50 b10,0,-18 | box T|0x65A9 l2,32,50 b4,0,-18 | block 4,5,8 | "
         "tunnel 1 +24 t5 | gen +88"},
        {14, 1, false, "box T|0x65AB l20,32,4 b6,0,32 | block 4,5,8 | tunnel 1 -8 t4 | gen +88"},
        {8, 0, true, "box T|0x65AE b0,6,32 | block 4,6,7 | metalA s6 z+76 | tunnel 0 -8 t4 | gen +88"},
        {8, 2, false,
         "box T|0x65B3 l32,10,50 b0,10,-18 | box T|0x65B0 l32,2,50 b0,4,-18 | block 4,6,7 | metalA s7 t0 z+76 | "
         "tunnel 0 +24 t5 | gen +88"},
        {13, 0, false,
         "box T|0x65B3 l32,10,50 b0,10,-18 | box T|0x65B0 l32,2,50 b0,4,-18 | block 4,6,7 | metalA s7 t0 z+76 | "
         "tunnel 0 +24 t5 | gen +88"},
        {13, 3, false, "box T|0x65B2 | box T|0x65AF | block 4,5,8 | metalA s8 z+76 | tunnel 1 +24 t5 | gen +88"},
        {99, 0, true, "box T|0x6634 l32,20,4 b0,6,0 | block 4,6,7 | metalA s4 z+44 | tunnel 0 +0 t3 | gen +48"},
        {216, 3, true, "box T|0x6635 l20,32,4 b6,0,0 | block 4,5,8 | metalA s4 z+44 | tunnel 1 +0 t3 | gen +48"},
    };
    // The checks in this loop are non-fatal, so one wrong row does not stop the rows after it; the
    // trace, such as "5 d1 lift", tells which row failed.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.lift ? " lift" : ""));
        Piece(c.type, c.d, 0, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // The steep pieces and 99 / 216 take no lift images; 5, 7, 11 and 14 no column.
    for (int type : {5, 7, 8, 11, 13, 14, 99, 216})
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d));
            // The whole texts are compared, so a lift bit that changed an image, a box, a column
            // or a tunnel would show here.
            EXPECT_EQ(Piece(type, d, 0, true), Piece(type, d, 0, false));
            const bool column = type == 8 || type == 13 || type == 99 || type == 216;
            // The log holds whichever of the two calls above ran last, as their order is
            // unspecified; with equal texts it does not matter which. The search for "metal" also
            // finds the "metalA" of these pieces.
            EXPECT_EQ(m_Log.Text().find("metal") != std::string::npos, column);
        }
}

// A partner stores no drawing of its own to check, so it is compared with its source: the slopes
// 10 to 15 must equal 4 to 9 turned by two directions, flat 0 and 99 must look the same from both
// ends, and 216 must equal 99 in the same direction.
TEST_F(Rt2, PartnersDrawTheirSourcesTilesUnturned) {
    // Each row gives type, direction and tile of the piece, then the same three of its source. In
    // {10, 1, 0, 4, 3, 0}, type 10 in direction 1 must draw as type 4 in direction 3.
    const Reuse cases[] = {
        {0, 2, 0, 0, 0, 0},    {0, 3, 0, 0, 1, 0},    {99, 2, 0, 99, 0, 0}, {99, 3, 0, 99, 1, 0},
        {216, 0, 0, 99, 0, 0}, {216, 1, 0, 99, 1, 0}, {10, 1, 0, 4, 3, 0},  {11, 3, 0, 5, 1, 0},
        {12, 0, 0, 9, 2, 0},   {13, 1, 0, 8, 3, 0},   {14, 2, 0, 7, 0, 0},  {15, 3, 0, 6, 1, 0},
    };
    ExpectReuses(cases);
}

TEST_F(Rt2, UnpaintedTypesAndTilesPastAPieceDrawNothing) {
    // These sit at the edges of the painted ranges: 18, 50, 100 and 154 come right after one, 215
    // right before 216. 217 is the table's length and so the first type beyond it, and 255 lies
    // far past the end.
    const Tile cases[] = {{18, 0}, {100, 0}, {50, 0}, {154, 0}, {215, 0}, {217, 0}, {255, 0}};
    ExpectNothing(cases);
}

// Types 5, 7, 11 and 14 cannot be listed here, as they stand no column that a checkerboard could
// drop.
TEST_F(Rt2, CheckerboardColumnsLeaveTheRestOfTheOneTilePieces) {
    ExpectAlternateColumns({0, 4, 6, 8, 9, 12, 13, 99, 216}, {0, 1, 2, 3});
}

TEST_F(Rt2, StationsAreTheRaisedFormWithTheirOwnTrackAndColumns) {
    // The key of the tile one row before the piece. Station 0 holds it in one place and a tile
    // four columns off in the other, so just one of the two touches the platform.
    const uint16_t behind = Key(COL, ROW - 1);
    SetStation(0, behind, Key(COL + 4, ROW));
    // No lift is asked for, yet the track is 0x659A, the image that type 0 takes on a lift in
    // direction 2; plain flat track in direction 0 is 0x6598.
    Station(1, 0);
    EXPECT_TRUE(m_Log.Matches(
        "station-images ride3 f3 | box 3|0x57C5 z+0 o0,0 l32,28,2 b0,2,0 | box T|0x659A z+29 o0,0 l32,20,4 b0,6,0 | "
        "child S|0x57A7 z+29 o0,6 l32,20,4 bK,K,K | metal s5 t0 z+0 | metal s8 t0 z+0 | block 0,1,2,3,4,5,6,7,8 | "
        "tunnel 0 +0 t9 | spr S|0x579B z+6 o0,0 l32,8,2 | station-wall z+6 side0 o6 | ..."));
    // Station 0 keeps the keys set above. Direction 1 takes the next image of each pair (0x57C6,
    // 0x659B, 0x57A8), moves the columns from 5 and 8 to 6 and 7, and puts the tunnel on side 1.
    Station(3, 1);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box 3|0x57C6 | box T|0x659B | child S|0x57A8 | metal s6 t0 | "
                      "metal s7 t0 | block | tunnel 1 +0 t9 | ..."));
    // Station indices past the ride's four match nothing: the back platform is the next wall's.
    SetStation(0, behind, behind);
    // Both keys of station 0 now name the tile behind, so a lookup that fell back to station 0
    // would be noticed.
    Station(1, 0, 5);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | box | child | metal | metal | block | tunnel | station-next | ..."));
}

// Rows add the tile number s. Paired types are checked by equal texts: 133 in direction 0, tile 0,
// and 136 in direction 1, tile 4, both draw 0x6666, because the five-tile partner is read from its
// other end. A row with "gen" alone, such as 16 in direction 2, tile 4, is a tile that draws
// nothing and blocks no segment but still raises the general height.
TEST_F(Rt2, FamiliesOfSeveralTiles) {
    struct Case {
        int type, d, s;
        bool lift;
        std::string expected;
    } cases[] = {
        // Seven-tile turns: the end tiles carry the columns; 16 draws 17's tiles turned by one.
        {17, 0, 0, false,
         "box T|0x65C4 z+29 o0,0 l32,20,4 b0,6,0 | block 2,4,5,6,7 | metal s4 t0 z+44 | tunnel 0 +0 t3 | gen +48"},
        {16, 0, 0, false, "box T|0x65CD l32,20,4 b0,6,0 | block 0,4,6,7,8 | metal s4 z+44 | tunnel 0 +0 t3 | gen +48"},
        {16, 0, 6, false, "box T|0x65C9 l20,32,4 b6,0,0 | block 3,4,5,6,8 | metal s4 z+44 | gen +48"},
        {16, 2, 4, false, "gen +48"},
        {35, 0, 5, false, "box T|0x660F z+29 o16,0 l16,32,4 b16,0,8 | block 1,3,4,5,7,8 | gen +88"},
        {36, 3, 2, false, "box T|0x660F z+29 o16,0 l16,32,4 b16,0,8 | block 1,3,4,5,7,8 | gen +88"},
        {35, 2, 0, false, "spr T|0x6616 o0,6 l32,20,12 | block 1,4,6,7,8 | metal s4 z+54 | gen +88"},
        {37, 1, 0, false, "spr T|0x6624 z+29 o6,0 l20,32,4 | block 3,4,5,6,8 | metal s4 t0 z+54 | gen +88"},
        {34, 0, 3, false, "spr T|0x6622 o0,16 l16,16,4 | block 2,4,6,8 | gen +80"},
        {36, 0, 3, false, "spr T|0x6613 | block 2,4,6,8 | gen +80"},
        {37, 2, 3, false, "spr T|0x6627 o16,16 | block 3,4,7,8 | gen +80"},
        {34, 3, 6, false, "spr T|0x6633 | block 2,4,5,6,7 | metal s4 z+54 | tunnel 0 +8 t5 | gen +88"},
        // Shifts: directions 2 and 3 read 0 and 1 backwards, tunnels with them.
        {38, 2, 0, false, "spr T|0x664D o0,6 l32,20,4 | block 3,4,6,7 | metal s4 z+44 | gen +48"},
        {38, 2, 3, false, "spr T|0x664A | block 0,4,6,7 | metal s4 z+44 | tunnel 0 +0 t3 | gen +48"},
        {38, 2, 2, false, "spr T|0x664B z+29 o0,0 l32,26,4 | block 0,1,4,5,6,7 | metal s5 t0 z+44 | gen +48"},
        {39, 3, 1, false, "spr T|0x6653 o0,0 l26,32,4 | block 0,2,4,5,6,8 | gen +48"},
        // Turns over 2 x 2.
        {43, 0, 2, false, "box T|0x6601 z+29 o0,0 l16,16,4 b16,16,0 | block 3,4,7,8 | gen +48"},
        {42, 3, 0, false, "box T|0x6602 l20,32,4 b6,0,0 | block 1,4,5,6,8 | metal s4 z+44 | tunnel 1 +0 t3 | gen +48"},
        {47, 2, 0, false, "spr T|0x663A z+29 o0,6 l32,20,12 | block 1,4,6,7,8 | metal s4 t0 z+54 | gen +88"},
        {49, 2, 3, false, "spr T|0x6643 o6,0 l20,32,12 | block 2,4,5,7,8 | metal s4 z+54 | gen +88"},
        {46, 1, 2, false, "gen +72"},
        {48, 0, 0, false, "spr T|0x6639 | block 0,4,6,7,8 | metal s4 z+54 | tunnel 0 +8 t5 | gen +88"},
        // 107 and 109: one layout, the low end 6 above the sprite, the high end's column and tunnel higher.
        {107, 0, 0, false,
         "box T|0x65D8 z+29 o0,0 l32,20,4 b0,6,6 | block 2,4,5,6,7 | metal s4 t0 z+46 | tunnel 0 +0 t3 | gen +48"},
        {109, 0, 0, false, "box T|0x65EC b0,6,14 | block 2,4,5,6,7 | metal s4 z+58 | tunnel 0 +16 t3 | gen +48"},
        {107, 2, 3, false, "box T|0x65E4 l16,16,4 b16,16,14 | block 3,4,7,8 | gen +48"},
        {108, 0, 0, false, "box T|0x65E1 b0,6,14 | block 0,4,6,7,8 | metal s4 z+58 | tunnel 0 +16 t3 | gen +48"},
        {108, 3, 0, false,
         "box T|0x65DC l20,32,4 b6,0,14 | block 1,4,5,6,8 | metal s4 z+58 | tunnel 1 +16 t3 | gen +48"},
        {108, 0, 6, false, "box T|0x65DD b6,0,6 | block 3,4,5,6,8 | metal s4 z+46 | gen +48"},
        {106, 1, 1, false, "gen +48"},
        // Five-tile turns: tile 3 only takes segments, tile 4 stands its column at a corner.
        {133, 0, 0, false,
         "box T|0x6666 z+29 o0,0 l32,20,4 b0,6,0 | block 4,6,7,8 | metal s4 t0 z+44 | tunnel 0 +0 t3 | gen +48"},
        {133, 0, 3, false, "block 1,4,5,7 | gen +48"},
        {133, 1, 4, false, "box T|0x666D l18,16,4 b16,0,0 | block 1,3,4,5,6,7,8 | metal s1 z+44 | gen +48"},
        {134, 2, 2, false, "box T|0x6660 l28,28,4 b4,4,0 | block 2,3,4,7,8 | gen +48"},
        {134, 2, 4, false, "box T|0x6661 l16,18,4 b0,16,0 | block 1,2,4,5,6,7,8 | metal s2 z+44 | gen +48"},
        {135, 0, 0, false, "box T|0x6661 l16,18,4 b0,16,0 | block 1,2,4,5,6,7,8 | metal s2 z+44 | gen +48"},
        {135, 3, 4, false, "box T|0x665A l20,32,4 b6,0,0 | block 4,5,6,8 | metal s4 z+44 | gen +48"},
        {136, 0, 0, false, "box T|0x6675 l16,16,4 b0,16,0 | block 0,2,4,5,6,7,8 | metal s2 z+44 | gen +48"},
        {136, 1, 4, false, "box T|0x6666 | block 4,6,7,8 | metal s4 | tunnel 0 +0 t3 | gen +48"},
        // Diagonals: one sprite from the direction's tile, the column on tile 3.
        {141, 0, 1, false, "box T|0x6676 z+29 o-16,-16 l32,32,4 b-16,-16,0 | block 0,4,5,6 | gen +48"},
        {141, 0, 1, true, "box T|0x6692 | block 0,4,5,6 | gen +48"},
        {141, 0, 3, true, "block 1,4,5,7 | metal s1 t0 z+44 | gen +48"},
        {153, 2, 2, true, "box T|0x6696 b-16,-16,8 | block 0,4,5,6 | gen +64"},
        {147, 0, 3, false, "block 1,4,5,7 | metalS s1 t0 z+50 | gen +72"},
        {147, 1, 3, false, "box T|0x667F | block 0,4,5,6 | metal s0 z+50 | gen +72"},
        {150, 0, 3, false, "block 1,4,5,7 | metal s1 z+50 | gen +72"},
        {150, 0, 0, false, "block 2,4,6,8 | gen +64"},
        {150, 1, 0, false, "block | gen +72"},
        {150, 0, 1, true, "box T|0x669C b-16,-16,8 | block | gen +72"},
        {142, 2, 3, false, "block | metal s2 z+56 | gen +72"},
        {146, 1, 3, false, "box T|0x668B o-16,-16 l16,16,4 b0,0,32 | block 0,4,5,6 | metalS s0 e21 z+44 | gen +88"},
        {151, 3, 0, false, "box T|0x668B o-16,-16 l16,16,4 b0,0,32 | block | gen +88"},
        {151, 3, 3, false, "block 3,4,7,8 | metalS s3 e17 z+44 | gen +88"},
        {152, 2, 2, true, "box T|0x6686 z+29 o-16,-16 l32,32,4 b-16,-16,32 | block 0,4,5,6 | gen +88"},
        {145, 1, 3, false, "box T|0x6687 b-16,-16,32 | block | metalS s0 e16 | gen +88"},
        {143, 3, 3, false, "block 3,4,7,8 | metalS s3 t0 e36 z+44 | gen +120"},
        {143, 0, 1, false, "box T|0x668E b-16,-16,64 | block | gen +120"},
        {149, 3, 0, false, "box T|0x668F l32,32,4 b-16,-16,0 | block | gen +120"},
        {149, 1, 3, false, "box T|0x6691 b-16,-16,64 | block 0,4,5,6 | gen +120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.lift ? " lift" : ""));
        // Piece's returned text is not needed here, as Matches reads the same calls from the log.
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

// Only the diagonals of the lift's seven families take lift images; 149 stands no column at all.
TEST_F(Rt2, LiftImagesAndColumnsOfTheFamiliesOfSeveralTiles) {
    // First and last are inclusive, and tiles is how many tile numbers to try. Together the ranges
    // cover the painted types of more than one tile, so one-tile types and stations are left to
    // the tests above.
    struct Family {
        int first, last, tiles;
    } families[] = {{16, 17, 7}, {34, 39, 7}, {42, 43, 4}, {46, 49, 4}, {106, 109, 7}, {133, 136, 5}, {141, 153, 4}};
    for (const Family& f : families)
        for (int type = f.first; type <= f.last; ++type) {
            // The shifts 38 and 39 fall within the 34 to 39 range but have four tiles; with the
            // family's seven the loop would go on to tiles 4 to 6, which they lack.
            const int tiles = type == 38 || type == 39 ? 4 : f.tiles;
            const bool lift_images =
                type == 141 || type == 142 || type == 144 || type == 147 || type == 148 || type == 150 || type == 153;
            for (int d = 0; d < 4; ++d)
                for (int s = 0; s < tiles; ++s) {
                    SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d) + " s" + std::to_string(s));
                    const std::string plain = Piece(type, d, s, false);
                    // Comparing the two truths catches a lift image that is missing as well as one
                    // that should not be there. In direction 0 the sprite is on tile 1: 141
                    // changes there from 0x6676 to 0x6692, while its tile 3, with just a column,
                    // stays the same.
                    EXPECT_EQ(Piece(type, d, s, true) != plain,
                              lift_images && s == TRACK_PAINT_DIAGONAL_SPRITE_TILE[d]);
                    // Since 149 is not among the lift types, the check above has already held its
                    // lift text equal to the plain one, and one search covers both.
                    if (type == 149) {
                        EXPECT_EQ(plain.find("metal"), std::string::npos);
                    }
                }
        }
}
