/*
 * Checks how one paint table draws for ride types 62 and 64, whose pieces may have an upright and
 * an alternate form. Form is the common path: it places a piece, writes its alternate, lift and
 * block-closed bits, paints it and returns the log as text. Table tests call it for a row and
 * match m_Log straight after, before another paint replaces the log. Other tests compare two
 * returned texts, to show that a piece ignores its form, equals another piece run the other way,
 * or draws the same for both ride types.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/map/tile_element.h"
#include "game/paint/tracks/rt62_turns.h"
#include "game/paint/tracks/track_paint.h"
#include "tests/game/paint/tracks/Rt62Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

// Starts on ride type 62; the test that compares it with 64 switches through SetRideType.
class Rt62 : public TrackElementFixture {
protected:
    Rt62() : TrackElementFixture(62) {}

    // The piece in the form asked for, with the lift and block-closed bits.
    std::string Form(int type, int d, int s, bool alternate, bool lift = false, bool closed = false) {
        // All three bits are written on each call, false as well as true, so the piece carries
        // just the state asked for. They go on before Paint, which draws from the element.
        TileElement* e = Set(type, d, s);
        track_element_set_inverted(e, alternate);
        track_element_set_lift(e, lift);
        track_element_set_block_closed(e, closed);
        Paint(e);
        // Returned by value, so the text outlives the next paint and two calls can be compared
        // although m_Log holds just the later one.
        return m_Log.Text();
    }
};

}  // namespace

TEST_F(Rt62, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt62_census(62), false)); }
// The expectation differs from type 62's in the ride type alone; images, entries and counts are
// the same.
TEST_F(Rt62, CensusOfRideType64) { EXPECT_TRUE(track_paint_census_holds(*this, rt62_census(64), false)); }

// Track type 114's floor keeps its own colours.
TRACK_PAINT_SWEEP_TEST(Rt62, 62, (TrackPaintSweepOptions{{{22471, 22471}}, {}}))

TEST_F(Rt62, LevelPiecesInBothForms) {
    // A row that ends in "..." checks just the entries before it. The lift images are laid out
    // differently in the two forms: upright has one per direction, 0x3F85 + d, while the alternate
    // form has one per axis, so directions 0 and 2 share 0x67EC and directions 1 and 3 share
    // 0x67ED.
    struct Case {
        int type, d;
        bool alternate, lift, closed;
        std::string expected;
    } cases[] = {
        {0, 0, false, false, false,
         "box T|0x3F83 z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t11 e0 z+0 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {0, 0, false, true, false, "box T|0x3F85 | ..."},
        {0, 1, false, true, false, "box T|0x3F86 l20,32,4 b6,0,0 | metalA s4 t11 | block 4,5,8 | tunnel 1 | ..."},
        {0, 2, false, true, false, "box T|0x3F87 | ..."},
        {0, 3, false, true, false, "box T|0x3F88 | ..."},
        // The alternate form takes its segments before its column, which reaches 33 up.
        {0, 0, true, false, false,
         "box T|0x67EA z+24 o0,0 l32,20,2 b0,6,-2 | block 4,6,7 | metalA s4 t11 e0 z+33 | tunnel 0 +0 t0 | gen +32"},
        {0, 0, true, true, false, "box T|0x67EC | ..."},
        {0, 2, true, true, false, "box T|0x67EC | ..."},
        {0, 1, true, true, false, "box T|0x67ED l20,32,2 b6,0,-2 | block 4,5,8 | ..."},
        {0, 3, true, true, false, "box T|0x67ED | ..."},
        {216, 0, false, false, true, "box T|0x3F8D | metal s4 t11 e0 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {216, 1, false, false, true, "box T|0x3F8E | metal s4 t11 | block 4,5,8 | tunnel 1 | gen +32"},
        {99, 0, true, false, false,
         "box T|0x67EE z+24 l32,20,4 b0,6,0 | block 4,6,7 | metalA s4 t11 z+33 | tunnel 0 +0 t0 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.alternate ? " alternate" : "") +
                     (c.lift ? " lift" : "") + (c.closed ? " closed" : ""));
        Form(c.type, c.d, 0, c.alternate, c.lift, c.closed);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // Track type 216's alternate form is track type 99's, the closed block ignored.
    for (int d = 0; d < 4; ++d)
        EXPECT_EQ(Form(216, d, 0, true, false, true), Form(99, d, 0, true));
}

TEST_F(Rt62, StationsInBothForms) {
    const uint16_t behind = Key(COL, ROW - 1);
    // With the tile behind registered, both edges use 0x5781. Once it is cleared below, the first
    // edge changes to 0x5783 and a station-next entry precedes it.
    SetStation(0, RIDE_TILE_NONE, behind);
    Form(2, 0, 0, false);
    EXPECT_TRUE(
        m_Log.Matches("station-images f0 | box T|0x3F8F l32,20,2 b0,6,3 | spr 3|0x57C1 l32,32,2 | "
                      "metal s5 t11 e0 z+0 | metal s8 t11 e0 z+0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | "
                      "spr S|0x5781 z+9 | station-wall z+9 side0 o9 | spr S|0x5781 z+9 o0,24 | "
                      "spr S|0x578B z+11 o0,31 | station-roof z+11 v3 o11 | spr S|0x578D z+11 o31,0 | gen +32"));
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    Form(2, 0, 0, false);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | "
                      "spr S|0x5783 | station-wall | ..."));
    // The alternate form: a raised floor, the track 24 up with its underside, tunnel type 9,
    // the columns at the element's height, everything of the platform 3 lower.
    Form(2, 0, 0, true);
    // Wall and edge strips go from z+9 to z+6, the roof from z+11 to z+8. Unlike alternate plain
    // track, the station still logs its columns before the blocks.
    EXPECT_TRUE(
        m_Log.Matches("station-images f0 | box 3|0x57C5 z+0 l32,28,2 b0,2,0 | box T|0x67EC z+24 l32,20,4 "
                      "b0,6,0 | child S|0x57BD z+24 o0,6 l32,20,2 bK,K,K | metal s5 t11 e0 z+0 | "
                      "metal s8 t11 e0 z+0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t9 | station-next | "
                      "spr S|0x5783 z+6 | station-wall z+6 side0 o6 | spr S|0x5781 z+6 o0,24 | "
                      "spr S|0x57A1 z+8 o0,31 | station-roof z+8 v3 o8 | spr S|0x578D z+8 o31,0 | gen +32"));
    // Track type 1 shows the closed block upright only; type 3 draws alike in directions 0 and 2.
    Form(1, 1, 0, false, false, true);
    // 0x3F8E is also what type 216 draws in direction 1 with its block closed. In the alternate
    // form the same bit leaves the ordinary track image 0x67ED.
    EXPECT_TRUE(m_Log.Matches("station-images | box T|0x3F8E | ..."));
    Form(1, 1, 0, true, false, true);
    EXPECT_TRUE(m_Log.Matches("station-images | box 3|0x57C6 | box T|0x67ED | ..."));
    EXPECT_EQ(Form(3, 2, 0, false), Form(3, 0, 0, false));
    EXPECT_EQ(Form(3, 2, 0, true), Form(3, 0, 0, true));
}

TEST_F(Rt62, OneFormPiecesAndUnpaintedTypesIgnoreTheForm) {
    // Types 40, 87 and 187 are painted and have one form. 50, 217 and 255 are not painted, so for
    // them two empty logs are compared; ExpectNothing below is what shows that they are empty.
    for (const int type : {40, 50, 87, 187, 217, 255})
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d));
            EXPECT_EQ(Form(type, d, 0, true), Form(type, d, 0, false));
        }
    // 50, 100, 197 and 217 each follow directly on the end of a painted range, and 255 lies far
    // past the table's 217 entries.
    const Tile cases[] = {{50, 0}, {100, 0}, {197, 0}, {217, 0}, {255, 0}};
    ExpectNothing(cases);
}

TEST_F(Rt62, RideType64DrawsTheSame) {
    for (const int type : {0, 1, 99, 216})
        for (const bool alternate : {false, true}) {
            SCOPED_TRACE(std::to_string(type) + (alternate ? " alternate" : ""));
            // Set on each pass, since the pass before left the fixture on 64.
            SetRideType(62);
            const std::string as_62 = Form(type, 1, 0, alternate);
            SetRideType(64);
            EXPECT_EQ(Form(type, 1, 0, alternate), as_62);
            // Two empty logs would be equal too, so the comparison counts only if something was
            // drawn.
            ASSERT_FALSE(as_62.empty());
        }
}

// Upright, a slope's column stands on s4 and the slope is taken up by a part such as e3. In the
// alternate form the part is e0 and the segment follows the direction instead: type 6 uses s6, s8,
// s7 and s5 for directions 0 to 3, with the column 43 up.
TEST_F(Rt62, SlopesAndBanksInBothForms) {
    // The lift offsets worked through for type 6 in direction 0: 0x3FB9 + 28 = 0x3FD5 upright and
    // 0x67F0 + 52 = 0x6824 in the alternate form. Type 7 has no alternate lift set, so its row
    // with the lift bit expects the ordinary 0x67FC.
    struct Case {
        int type, d;
        bool alternate, lift;
        std::string expected;
    } cases[] = {
        {6, 0, false, false,
         "box T|0x3FB9 z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t11 e3 z+0 | block 4,6,7 | tunnel 0 +0 t0 | gen +48"},
        {6, 1, false, false,
         "box T|0x3FBA l20,32,4 b6,0,0 | metalA s4 t11 e3 | block 4,5,8 | tunnel 1 +0 t2 | gen +48"},
        {6, 2, false, false, "box T|0x3FBB | metalA | block 4,6,7 | tunnel 0 +0 t2 | gen +48"},
        {6, 3, false, false, "box T|0x3FBC | metalA | block 4,5,8 | tunnel 1 +0 t0 | gen +48"},
        {6, 0, true, false,
         "box T|0x67F0 z+24 o0,0 l32,20,4 b0,6,8 | block 4,6,7 | metalA s6 t11 e0 z+43 | tunnel 0 +0 t0 | gen +48"},
        {6, 1, true, false,
         "box T|0x67F1 l20,32,4 b6,0,8 | block 4,5,8 | metalA s8 t11 z+43 | tunnel 1 +0 t2 | gen +48"},
        {6, 2, true, false, "box T|0x67F2 | block | metalA s7 | tunnel 0 +0 t2 | gen +48"},
        {6, 3, true, false, "box T|0x67F3 | block | metalA s5 | tunnel 1 +0 t0 | gen +48"},
        // The lift's sets: 28 on upright for 4-9, 52 on in the alternate form of 4, 6 and 9 only.
        {6, 0, false, true, "box T|0x3FD5 | ..."},
        {6, 0, true, true, "box T|0x6824 | ..."},
        {7, 0, false, true, "box T|0x3FE1 | ..."},
        {7, 0, true, true, "box T|0x67FC | ..."},
        {7, 1, false, true, "box T|0x3FE2 | box T|0x3FE5 l1,32,67 b27,0,0 | metalA s4 t11 e12 | ..."},
        {18, 0, false, true, "box T|0x3F91 | box T|0x3F99 l32,1,27 b0,27,0 | metalA s4 t11 e0 | ..."},
        // The two steepest pieces have no column in the alternate form.
        {7, 1, true, false,
         "box T|0x6800 z+24 l10,32,50 b10,0,-18 | box T|0x67FD l2,32,50 b4,0,-18 | block 4,5,8 | tunnel 1 +24 t2 | "
         "gen +72"},
        {5, 0, true, false, "box T|0x6808 z+24 l32,20,4 b0,6,64 | block 4,6,7 | tunnel 0 -8 t1 | gen +104"},
        {8, 2, true, false,
         "box T|0x6807 | box T|0x6804 | block 4,6,7 | metalA s7 t11 z+65 | tunnel 0 +24 t2 | gen +72"},
        {5, 1, false, false,
         "box T|0x3FD2 z+0 o0,0 l1,32,99 b27,0,0 | metalA s4 t11 e32 | block 4,5,8 | tunnel 1 +56 t2 | gen +104"},
        {4, 0, true, false,
         "box T|0x67F8 l32,20,4 b0,6,16 | block 4,6,7 | metalA s6 t11 z+51 | tunnel 0 -8 t1 | gen +56"},
        {9, 1, false, false, "box T|0x3FBE | metalA s4 t11 e6 | block | tunnel 1 +8 t12 | gen +40"},
        // Banks: six segments in the alternate form, then the column.
        {18, 0, true, false,
         "box T|0x6850 z+24 l32,20,4 b0,6,-2 | block 2,3,4,6,7,8 | metalA s4 t11 z+33 | tunnel 0 +0 t0 | gen +32"},
        {19, 0, true, false, "box T|0x6854 | block 0,1,4,5,6,7 | metalA s4 | ..."},
        {25, 3, false, false,
         "box T|0x3FA6 | box T|0x3FA8 l1,32,35 b27,0,0 | metalA s4 t11 e3 | block 4,5,8 | tunnel 1 +0 t0 | gen +48"},
        {26, 1, true, false,
         "box T|0x6861 b6,0,8 | block 1,3,4,5,7,8 | metalA s8 t11 z+41 | tunnel 1 +8 t12 | gen +40"},
        {32, 0, false, false,
         "box T|0x3FB5 l32,1,27 b0,27,0 | metalA s4 t11 e0 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {32, 1, false, false, "box T|0x3FB6 l1,32,27 b27,0,0 | metalA | block | tunnel | gen +32"},
        {32, 2, false, false, "box T|0x3FB7 l32,20,4 b0,6,0 | metalA | block | tunnel | gen +32"},
        {32, 3, true, false, "box T|0x686B l20,32,4 b6,0,-2 | block 0,2,4,5,6,8 | metalA s4 t11 z+33 | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.alternate ? " alternate" : "") +
                     (c.lift ? " lift" : ""));
        // The tile is 0 throughout, since the slopes and banks in this table take up one tile.
        Form(c.type, c.d, 0, c.alternate, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // Pieces run the other way are their sources two directions on, in both forms.
    const int reused[][2] = {{10, 4},  {11, 5},  {12, 9},  {13, 8},  {14, 7},  {15, 6}, {20, 19},
                             {21, 18}, {28, 27}, {29, 26}, {30, 25}, {31, 24}, {33, 32}};
    // Each pair gives the type painted and its source. Thirteen pairs in four directions and two
    // forms make 104 comparisons.
    for (const auto& r : reused)
        for (int d = 0; d < 4; ++d)
            for (const bool alternate : {false, true}) {
                SCOPED_TRACE(std::to_string(r[0]) + " d" + std::to_string(d) + (alternate ? " alternate" : ""));
                // The mask wraps the direction: type 10 in direction 3 is held to type 4 in (3 +
                // 2) & 3 = 1.
                EXPECT_EQ(Form(r[0], d, 0, alternate), Form(r[1], (d + 2) & 3, 0, alternate));
            }
}

// The two forms differ in order as well as in images. Upright logs the column and then the blocks,
// the alternate form the blocks and then a column that starts 33 or 41 up, so a row that lists
// them the wrong way round fails even if its numbers are right.
TEST_F(Rt62, CurvesAndTurnsInBothForms) {
    // Tiles without an image still set the general height, as 17 tile 1 does with gen +32 alone.
    // Mirrored types share pictures: 45 in direction 1 at tile 3 draws 0x402C and 0x4033, the pair
    // that 44 draws in direction 0 at tile 0.
    struct Case {
        int type, d, s;
        bool alternate;
        std::string expected;
    } cases[] = {
        // An end tile: upright the column before the segments, alternate after one more segment.
        {17, 0, 0, false,
         "box T|0x3FF1 z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t11 e0 z+0 | block 2,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {17, 0, 0, true,
         "box T|0x686C z+24 o0,0 l32,20,4 b0,6,-2 | block 2,4,5,6,7 | metal s4 t11 e0 z+33 | tunnel 0 +0 t0 | gen +32"},
        {17, 0, 1, true, "gen +32"},
        {17, 3, 4, false, "gen +32"},
        {17, 2, 3, true, "box T|0x6878 z+24 l16,16,4 b16,16,-2 | block 3,4,7,8 | gen +32"},
        {17, 2, 6, false, "box T|0x3FFF | metal | block 2,4,5,8 | gen +32"},
        {16, 0, 0, false, "box T|0x3FFA | metal | block 0,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {16, 0, 6, false, "box T|0x3FF6 | metal | block 3,4,5,8 | gen +32"},
        // The banked curve: raised boxes upright in direction 2, unsorted alternates at a corner.
        {23, 2, 0, false, "box T|0x400F l32,1,27 b0,27,0 | metal s4 | block 1,4,6,7 | gen +32"},
        {23, 2, 0, true, "box T|0x68A2 z+24 l32,20,4 b0,6,0 | block 1,4,6,7,8 | metal s4 t11 z+33 | gen +32"},
        {23, 2, 3, false, "box T|0x4011 l16,16,2 b16,16,27 | block 3,4,7,8 | gen +32"},
        {23, 2, 2, true, "spr T|0x68A3 z+24 o0,0 l32,16,4 | block 0,1,4,5,6,7 | gen +32"},
        {23, 1, 6, false,
         "box T|0x400E l32,20,4 b0,6,0 | box T|0x4019 l32,1,27 b0,27,0 | metal | block 0,4,6,7 | tunnel 0 | gen +32"},
        {23, 1, 6, true, "box T|0x68A1 | block 0,4,6,7,8 | metal | tunnel 0 | gen +32"},
        {23, 3, 0, false,
         "box T|0x4014 | box T|0x401A l1,32,27 b27,0,0 | metal | block 0,4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {23, 0, 3, true, "spr T|0x689A z+24 o0,0 l16,16,4 | block 0,4,5,6 | gen +32"},
        // Quarter turns on two by two tiles.
        {43, 0, 0, false, "box T|0x401B l32,20,4 b0,6,0 | metal s4 t11 e0 | block 2,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {43, 0, 1, true, "gen +32"},
        {43, 0, 1, false, "gen +32"},
        {42, 0, 2, true, "box T|0x6884 z+24 l16,16,4 b16,0,-2 | block 1,4,5,7 | gen +32"},
        {44, 0, 0, false,
         "box T|0x402C l32,20,4 b0,6,0 | box T|0x4033 l32,1,27 b0,27,0 | metal s4 t11 e0 | block 0,4,6,7 | tunnel 0 +0 "
         "t0 | gen +32"},
        {44, 0, 0, true,
         "box T|0x6891 z+24 l32,20,4 b0,6,-2 | block 0,4,6,7,8 | metal s4 t11 z+33 | tunnel 0 | gen +32"},
        {45, 1, 3, false, "box T|0x402C | box T|0x4033 | ..."},
        {44, 1, 2, false, "box T|0x402E l16,16,2 b0,0,27 | block 0,4,5,6 | gen +32"},
        {47, 2, 3, false, "spr T|0x40BA z+0 o6,0 l20,32,4 | metal s4 t11 e10 z+0 | block 2,4,5,8 | gen +72"},
        {47, 2, 3, true, "spr T|0x6955 z+24 o6,0 l20,32,4 | block 2,4,5,7,8 | metal s4 t11 e0 z+41 | gen +72"},
        {48, 1, 0, false, "spr T|0x40BA | metal s4 t11 e10 | ..."},
        {49, 2, 3, false, "spr T|0x40C2 | metal s4 t11 e8 | block 2,4,5,8 | gen +72"},
        {49, 2, 3, true, "spr T|0x695D | block | metal s4 t11 e0 z+41 | gen +72"},
        {49, 0, 0, false, "spr T|0x40BD o0,6 l32,20,4 | metal s4 t11 e8 | block 2,4,6,7 | tunnel 0 +8 t2 | gen +72"},
        {49, 0, 3, true, "spr T|0x6959 | block 1,4,5,6,8 | metal | tunnel 1 -8 t1 | gen +72"},
        {46, 0, 1, true, "gen +56"},
        {48, 3, 2, false, "gen +56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.alternate ? " alternate" : ""));
        // No row here asks for the lift or a closed block; the default arguments clear both bits.
        Form(c.type, c.d, c.s, c.alternate);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // Run backwards, a curve turns one direction and reverses its tiles. 16 in direction 3 at tile
    // 6 wraps round to 17 in direction 0 at tile 0, while the middle tile 3 of 22 stays tile 3 of
    // 23. On two by two tiles 3 and 0 change places and tile 2 stays put.
    const Reuse reuses[] = {{16, 3, 6, 17, 0, 0}, {22, 2, 3, 23, 3, 3}, {43, 2, 2, 42, 1, 2}, {48, 0, 3, 47, 1, 0}};
    ExpectReuses(reuses);
}

// The S-bends 38 and 39 go through both forms by table. For the loops 40 and 41 the table holds
// upright rows, and the closing loop extends them to the alternate bit.
TEST_F(Rt62, SBendsInBothFormsAndLoopsInOne) {
    // In type 38, direction 1, tile 1, the form changes even the kind of entry: a spr over a
    // column at z+0 with part e1 upright, a box over a column 33 up with part e0 in the alternate
    // form. Loop 40 meets itself from the far end: direction 2 at tile 9 repeats 0x40D5, the image
    // of direction 0 at tile 0.
    struct Case {
        int type, d, s;
        bool alternate;
        std::string expected;
    } cases[] = {
        {38, 1, 1, false, "spr T|0x403A z+0 o0,0 l26,32,4 | metal s6 t11 e1 z+0 | block 0,2,4,5,6,8 | gen +32"},
        {38, 1, 1, true, "box T|0x6845 z+24 l26,32,4 b0,0,-2 | block 0,2,4,5,6,8 | metal s6 t11 e0 z+33 | gen +32"},
        {38, 0, 0, true,
         "box T|0x6840 l32,20,4 b0,6,-2 | block 0,4,6,7 | metal s4 t11 z+33 | tunnel 0 +0 t0 | gen +32"},
        {38, 2, 0, false, "box T|0x4038 l32,20,4 b0,6,0 | metal s4 | block 3,4,6,7 | gen +32"},
        {39, 0, 1, false, "box T|0x403E l32,26,4 b0,6,0 | metal s8 t11 e0 | block 2,3,4,6,7,8 | gen +32"},
        {39, 1, 2, true, "box T|0x684E z+24 l26,32,4 b0,0,-2 | block 0,2,4,5,6,8 | gen +32"},
        {39, 3, 0, false, "box T|0x4044 | metal s4 | block 0,4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {40, 0, 0, false,
         "spr T|0x40D5 z+0 o0,6 l32,20,4 | metal s4 t11 e8 z+0 | block 0,1,4,5,6,7 | tunnel 0 -8 t1 | gen +56"},
        {40, 2, 0, false, "spr T|0x40DC | metal s4 t11 e8 | block 2,3,4,6,7,8 | gen +56"},
        {40, 2, 9, false, "spr T|0x40D5 | metal s4 t11 e8 | block 0,1,4,5,6,7 | tunnel 0 -8 t1 | gen +56"},
        {40, 3, 0, false,
         "spr T|0x40E4 o6,0 l20,32,8 | metal s4 t11 e6 | block 1,3,4,5,7,8 | tunnel 1 -8 t1 | gen +56"},
        {40, 0, 2, false, "box T|0x40D7 z+0 o16,0 l3,16,120 b16,0,0 | block 1,4,5,7 | gen +168"},
        {40, 0, 3, false, "spr T|0x40D8 z+32 o0,0 l32,16,4 | block 0,1,4,5,6,7 | gen +48"},
        {40, 1, 4, false, "gen +48"},
        {41, 0, 5, false, "gen +48"},
        {41, 0, 0, false, "spr T|0x40F4 l32,20,8 | metal s4 t11 e8 | block 0,2,4,6,7 | tunnel 0 -8 t1 | gen +56"},
        {41, 1, 8, false, "spr T|0x40E6 o0,0 l26,32,4 | metal s4 t11 e20 | block 0,2,4,5,6,8 | gen +72"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.alternate ? " alternate" : ""));
        // The general height is set tile by tile: loop 40 asks for 168 on tile 2, where its box is
        // 120 tall, but for 48 on tiles 3 and 4.
        Form(c.type, c.d, c.s, c.alternate);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // The loops have one form.
    for (const int type : {40, 41})
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 10; ++s) {
                SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d) + " s" + std::to_string(s));
                // Two types, four directions and tiles 0 to 9 give 80 comparisons, so tiles that
                // have no row above are covered as well.
                EXPECT_EQ(Form(type, d, s, true), Form(type, d, s, false));
            }
}

TEST_F(Rt62, HalfTurnsInOneForm) {
    // A half turn looks the same from either end, so 87 in direction 1 at tile 4 repeats 0x4084
    // and 0x408B from direction 0 at tile 0. Tiles that draw nothing, such as 88 tile 1, must
    // still set the general height.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {88, 0, 0,
         "box T|0x4071 z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t11 e2 z+0 | block 2,4,6,7,8 | tunnel 0 +0 t0 | gen +32"},
        {90, 0, 0, "box T|0x407F | metal s4 t11 e6 | block 2,4,6,7,8 | tunnel 0 +8 t0 | gen +32"},
        {88, 0, 1, "gen +32"},
        {87, 0, 0,
         "box T|0x4084 l32,20,4 b0,6,0 | box T|0x408B l32,1,27 b0,27,0 | metal s4 t11 e2 | block 0,4,5,6,7 | tunnel 0 "
         "+0 t0 | gen +32"},
        {87, 1, 4, "box T|0x4084 | box T|0x408B | ..."},
        {89, 3, 7,
         "box T|0x407A | box T|0x407E l1,32,27 b27,0,0 | metal s4 t11 e2 | block 0,4,5,6,8 | tunnel 1 +0 t0 | gen +32"},
        {92, 0, 13, "box T|0x404E | box T|0x4059 | metal s4 t11 e7 | block 0,4,5,6,7 | tunnel 0 +8 t0 | gen +32"},
        {94, 3, 0, "box T|0x406A | box T|0x4070 | metal s4 t11 e7 | block 0,4,5,6,8 | tunnel 1 +8 t0 | gen +32"},
        {92, 2, 2, "box T|0x4050 l32,16,2 b0,0,27 | block 0,1,4,5,6,7 | gen +32"},
        {94, 0, 4, "gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        const std::string upright = Form(c.type, c.d, c.s, false);
        // This has to stand between the two paints: Matches reads m_Log, which the alternate Form
        // on the next line replaces. The upright text is kept in the local string for that
        // comparison.
        EXPECT_TRUE(m_Log.Matches(c.expected));
        EXPECT_EQ(Form(c.type, c.d, c.s, true), upright);
    }
    // Type 88 is its own source from the other end: direction 1 at tile 0 equals direction 0 at
    // tile 4, and direction 3 at tile 4 wraps round to direction 0 at tile 0. Type 91 borrows from
    // 94 instead, tile 0 from tile 6.
    const Reuse reuses[] = {{88, 1, 0, 88, 0, 4}, {92, 1, 0, 92, 0, 7}, {88, 3, 4, 88, 0, 0}, {91, 1, 0, 94, 2, 6}};
    ExpectReuses(reuses);
}

// These pieces run from one position to the other, so each end is expected to follow the rules of
// the position it lies in, whatever the element's alternate bit says.
TEST_F(Rt62, TransitionsBetweenThePositions) {
    // The order of entries shows the position. Type 187 at tile 0 draws at z+0 with its column
    // before the blocks, as upright track does. Type 189 at tile 0 draws at z+24 with the blocks
    // first and the column 33 up, as alternate track does. Tile 1 of 187 is already at z+24.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {189, 0, 0,
         "spr T|0x6988 z+24 o0,6 l32,20,4 | block 2,3,4,6,7,8 | metal s4 t11 e0 z+33 | tunnel 0 +0 t0 | gen +32"},
        {187, 0, 0,
         "spr T|0x698B z+0 o0,6 l32,20,4 | metal s4 t11 e0 z+0 | block 0,1,4,5,6,7 | tunnel 0 +0 t0 | gen +32"},
        {187, 0, 1, "box T|0x698C z+24 o0,6 l32,20,4 b0,6,0 | block 0,1,4,5,6,7 | gen +32"},
        {192, 0, 0, "spr T|0x40F8 z+32 o0,0 l32,16,4 | block 4,6,7 | tunnel 0 +0 t0 | gen +48"},
        {192, 0, 1, "spr T|0x40F7 z+0 o16,0 l2,16,120 | block 1,3,4,5,7,8 | gen +168"},
        {191, 1, 1, "box T|0x40FE o14,0 l20,3,64 b6,28,0 | metal s4 t11 e15 | block 0,1,2,3,4,5,6,7,8 | gen +72"},
        {193, 2, 0, "box T|0x410B l32,20,4 b0,6,4 | block 3,4,6,7,8 | metal s4 t11 e0 z+0 | gen +48"},
        {193, 0, 0, "box T|0x4105 | metal s4 | block 0,4,5,6,7 | tunnel 0 +0 t0 | gen +48"},
        {193, 0, 1, "box T|0x4106 l20,20,4 b6,6,10 | block 0,1,2,3,4,5,6,7,8 | gen +72"},
        {194, 0, 2, "box T|0x4113 l20,32,4 b6,0,24 | block 1,4,5,7,8 | metal s4 t11 z+35 | tunnel 1 +8 t0 | gen +48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        const std::string upright = Form(c.type, c.d, c.s, false);
        EXPECT_TRUE(m_Log.Matches(c.expected));
        // Setting the bit must change nothing, because the piece has just the one form.
        EXPECT_EQ(Form(c.type, c.d, c.s, true), upright);
    }
    // Type 189 is 187 from its far end: two directions on, with tile 0 taken from tile 2. Types
    // 196 and 195 turn by one direction, 196 back to 193 and 195 on to 194, so directions 1 and 3
    // both arrive at direction 0.
    const Reuse reuses[] = {
        {196, 1, 2, 193, 0, 0}, {195, 3, 2, 194, 0, 0}, {189, 0, 0, 187, 2, 2}, {190, 1, 1, 188, 3, 1}};
    ExpectReuses(reuses);
}

TEST_F(Rt62, SlopedCurvesInBothForms) {
    // At an end tile such as 35 tile 0, upright is a box over a column at z+0 with part e8; the
    // alternate form is a spr, blocks segment 5 as well and has its column 43 up with part e0.
    // Type 36 in direction 3 at tile 6 comes back to 35's tile 0 image, 0x408D.
    struct Case {
        int type, d, s;
        bool alternate;
        std::string expected;
    } cases[] = {
        {35, 0, 0, false,
         "box T|0x408D z+0 l32,20,4 b0,6,0 | metal s4 t11 e8 z+0 | block 2,4,6,7 | tunnel 0 -8 t1 | gen +72"},
        {35, 0, 0, true,
         "spr T|0x6960 z+24 o0,6 l32,20,4 | block 2,4,5,6,7 | metal s4 t11 e0 z+43 | tunnel 0 -8 t1 | gen +72"},
        {36, 3, 6, false, "box T|0x408D | metal s4 t11 e8 | block | tunnel 0 -8 t1 | gen +72"},
        {36, 0, 0, false, "box T|0x4096 | metal | block 0,4,6,7 | tunnel 0 +8 t2 | gen +72"},
        {35, 0, 3, false, "spr T|0x408F z+0 o0,0 l16,16,4 | block 0,4,5,6 | gen +64"},
        {35, 2, 3, true, "spr T|0x696C z+24 o16,16 l16,16,4 | block 3,4,7,8 | gen +64"},
        {35, 1, 4, true, "gen +72"},
        {37, 0, 0, false, "box T|0x40B4 | metal s4 t11 e8 | block 2,4,6,7 | tunnel 0 +8 t2 | gen +72"},
        {37, 1, 6, true, "spr T|0x6974 o0,6 | block 0,4,6,7,8 | metal s4 t11 z+43 | tunnel 0 -8 t1 | gen +72"},
        {34, 0, 0, false, "box T|0x40A1 | metal | block 0,4,6,7 | tunnel 0 -8 t1 | gen +72"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.alternate ? " alternate" : ""));
        // The middle tile sets a lower general height than the ends: 64 on tile 3 of type 35
        // against 72 on tile 0.
        Form(c.type, c.d, c.s, c.alternate);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt62, SteepTurnsAndThePostsPiece) {
    // The floor's fixed bits are the fixture's third word, so the log spells it as that.
    struct Case {
        // The steep turns stay at z+0 in both forms and log no column. Upright, type 96 draws
        // 0x40C5 and then 0x40C9, four on; the alternate form draws 0x6944 and then 0x6940, four
        // back. Direction 0 opens two tunnels 64 apart in height, at -8 and +56, while direction 2
        // opens none.
        int type, d;
        bool alternate;
        std::string expected;
    } cases[] = {
        {96, 0, false,
         "box T|0x40C5 z+0 o0,0 l28,28,4 b2,2,0 | box T|0x40C9 l28,28,2 b2,2,99 | block 0,1,2,3,4,5,6,7,8 | "
         "tunnel 0 -8 t1 | tunnel 1 +56 t1 | gen +104"},
        {96, 0, true,
         "box T|0x6944 z+0 l28,28,4 b2,2,0 | box T|0x6940 b2,2,99 | block | tunnel 0 -8 t1 | tunnel 1 +56 t1 | gen "
         "+104"},
        {96, 2, false, "box T|0x40C7 | box T|0x40CB | block | gen +104"},
        {98, 1, true, "box T|0x694D | box T|0x6949 | block | tunnel 0 -8 t2 | gen +104"},
        {114, 0, false,
         "tunnel 0 +0 t0 | spr 3|0x57C7 z+0 o0,0 l32,32,2 | metal s5 t11 e0 z+0 | metal s8 t11 | block "
         "0,1,2,3,4,5,6,7,8 | "
         "box T|0x3F83 z+0 l32,20,1 b0,6,3 | spr 3|0x6446 z+3 o26,0 l1,1,20 | spr 3|0x6446 o26,31 | spr 3|0x6440 o6,0 "
         "| gen +48"},
        {114, 1, true,
         "spr 3|0x57C7 | metal s6 t11 | metal s7 t11 | block | box T|0x67EB z+24 l20,32,4 b6,0,0 | tunnel 1 +0 t0 | "
         "spr 3|0x6447 o0,6 | spr 3|0x6447 o31,6 | spr 3|0x6441 o0,26 | gen +64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.alternate ? " alternate" : ""));
        // For type 114 the form also moves the tunnel: upright it is logged ahead of the floor, in
        // the alternate form after the track box. The general height rises from 48 to 64.
        Form(c.type, c.d, 0, c.alternate);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // Types 97 and 95 are 96 and 98 one direction on. The entries with direction 3 check that the
    // step wraps to 0.
    const Reuse reuses[] = {{97, 0, 0, 96, 1, 0}, {97, 3, 0, 96, 0, 0}, {95, 0, 0, 98, 1, 0}, {95, 3, 0, 98, 0, 0}};
    ExpectReuses(reuses);
    // The third post switches while the countdown runs.
    TileElement* e = Set(114, 2);
    // Form has no argument for the countdown, so the element is built here and the count put on
    // before painting.
    track_element_set_countdown(e, 3);
    Paint(e);
    // The first two posts are matched as bare spr entries; just the third is pinned, to image
    // 0x6442 at o26,31.
    EXPECT_TRUE(
        m_Log.Matches("tunnel | spr | metal | metal | block | box | spr | spr | spr 3|0x6442 o26,31 | gen +48"));
}

// Each of these turns takes five tiles and meets a tile axis at one end, where a tunnel may open,
// and the diagonal at the other, where the column stands on s2 or s3 in these rows instead of s4.
TEST_F(Rt62, TurnsOntoTheDiagonalInBothForms) {
    // Tile 3 of 133 has no image in either form but must still block 1,4,5,7 and set the general
    // height, so its two rows are equal. The banked type 137 differs at tile 0 by one segment: it
    // blocks 4,6,7 upright and 8 as well in the alternate form.
    struct Case {
        int type, d, s;
        bool alternate;
        std::string expected;
    } cases[] = {
        {133, 0, 3, false, "block 1,4,5,7 | gen +32"},
        {133, 0, 3, true, "block 1,4,5,7 | gen +32"},
        {136, 0, 0, false, "box T|0x4196 l16,16,4 b0,16,0 | metal s2 t11 e0 z+0 | block 2,4,5,6,7,8 | gen +32"},
        {133, 0, 4, true, "box T|0x68BF z+24 l16,16,4 b16,16,-2 | block 3,4,5,6,7,8 | metal s3 t11 e0 z+33 | gen +32"},
        {134, 2, 2, true, "box T|0x68B6 z+24 l28,28,4 b4,4,-2 | block 2,3,4,7,8 | gen +32"},
        {133, 0, 0, false, "box T|0x4187 | metal s4 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {137, 0, 0, false, "box T|0x41A7 l32,1,27 b0,27,0 | metal s4 t11 e0 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {137, 0, 0, true,
         "box T|0x6914 z+24 l32,20,4 b0,6,-2 | block 4,6,7,8 | metal s4 t11 z+33 | tunnel 0 | gen +32"},
        {138, 2, 4, false, "box T|0x41A2 l16,18,1 b0,16,27 | metal s2 | block 2,4,5,6,7,8 | gen +32"},
        {138, 3, 4, true, "box T|0x6913 l16,16,4 b16,16,-2 | block 1,3,4,5,6,7,8 | metal s3 t11 z+33 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.alternate ? " alternate" : ""));
        Form(c.type, c.d, c.s, c.alternate);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // Two patterns occur. Types 135 and 139 are taken two directions on, tile 4 from 0 and tile 0
    // from 4. Types 136 and 140 turn back one direction and do not simply reverse: tile 1 of 136
    // is tile 2 of 133, and tile 3 of 140 is tile 1 of 137.
    const Reuse reuses[] = {
        {136, 0, 1, 133, 3, 2}, {135, 1, 4, 134, 3, 0}, {139, 0, 0, 138, 2, 4}, {140, 2, 3, 137, 1, 1}};
    ExpectReuses(reuses);
}

// A diagonal piece covers four tiles, but its track is drawn once. The usual box starts at -16,-16
// and measures 32 by 32, so it is centred on the tile's corner and reaches over the tiles that
// meet there.
TEST_F(Rt62, DiagonalPiecesInBothForms) {
    // Which tile draws the track depends on the direction: tiles 1, 3, 2 and 0 for directions 0 to
    // 3. The column belongs to tile 3, on s1, s0, s2 or s3 in the same order. In direction 1 both
    // fall on tile 3, as the rows for 146 show; a tile with neither just blocks its segments and
    // sets the general height.
    struct Case {
        int type, d, s;
        bool alternate, lift;
        std::string expected;
    } cases[] = {
        {141, 0, 1, false, true, "box T|0x415B z+0 o-16,-16 l32,32,4 b-16,-16,0 | block 0,4,5,6 | gen +32"},
        {141, 0, 1, true, true, "box T|0x68E8 z+24 o-16,-16 l32,32,4 b-16,-16,-2 | block 0,4,5,6 | gen +32"},
        {141, 2, 2, false, false, "box T|0x411F | block 0,4,5,6 | gen +32"},
        {141, 2, 3, false, false, "metal s2 t11 e0 z+0 | block 2,4,6,8 | gen +32"},
        {141, 2, 3, true, false, "block 2,4,6,8 | metal s2 t11 e0 z+33 | gen +32"},
        {141, 1, 0, true, false, "block 3,4,7,8 | gen +32"},
        {144, 0, 1, false, true, "box T|0x415F | block | gen +48"},
        {144, 0, 1, true, true, "box T|0x68EC b-16,-16,8 | block | gen +48"},
        {153, 2, 2, true, true, "box T|0x68D0 | block | gen +48"},
        {144, 0, 3, false, false, "metalS s1 t11 e0 z+0 | block 1,4,5,7 | gen +48"},
        {144, 0, 3, true, false, "block 1,4,5,7 | metal s1 t11 e0 z+37 | gen +48"},
        {146, 1, 3, false, false,
         "box T|0x4132 o-16,-16 l16,16,4 b0,0,0 | metalS s0 t11 e21 | block 0,4,5,6 | gen +72"},
        {146, 1, 3, true, false, "box T|0x68E1 z+24 l16,16,4 b0,0,32 | block | metalS s0 t11 e21 z+33 | gen +72"},
        {151, 3, 0, false, false, "box T|0x4132 l16,16,4 b0,0,0 | block 0,4,5,6 | gen +72"},
        {143, 1, 3, true, false, "box T|0x68E5 b-16,-16,0 | block | metalS s0 t11 e36 z+33 | gen +104"},
        {143, 0, 1, true, false, "box T|0x68E4 b-16,-16,64 | block | gen +104"},
        {150, 0, 0, false, false, "block 2,4,6,8 | gen +48"},
        {150, 0, 2, false, false, "block 3,4,7,8 | gen +56"},
        {152, 0, 3, false, false, "metalS s1 t11 e8 | block | gen +72"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.alternate ? " alternate" : "") + (c.lift ? " lift" : ""));
        // Opposite runs share images: 151 in direction 3 at tile 0 draws 0x4132, as 146 does in
        // direction 1 at tile 3. The tiles differ because the drawing tile moves with the
        // direction.
        Form(c.type, c.d, c.s, c.alternate, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

// The lift rows matter here because the bit changes a banked piece's track image, while the thin
// box drawn with it must still appear: 158 with the lift logs 0x413D and then 0x4141.
TEST_F(Rt62, LevelAndBankedDiagonalPiecesInBothForms) {
    // Upright banks use a box 1 thick set 27 up, alone in 170 and as a second box in 158. The
    // alternate form of 170 has one box, 4 thick and set at -2. It may also block a segment more:
    // 171 in direction 3 at tile 2 adds segment 1 to 2,4,6,8.
    struct Case {
        int type, d, s;
        bool alternate, lift;
        std::string expected;
    } cases[] = {
        {170, 0, 1, false, false, "box T|0x4139 o-16,-16 l32,32,1 b-16,-16,27 | block 0,4,5,6 | gen +32"},
        {170, 0, 1, true, false, "box T|0x6924 z+24 l32,32,4 b-16,-16,-2 | block 0,4,5,6 | gen +32"},
        {171, 3, 2, true, false, "block 1,2,4,6,8 | gen +32"},
        {171, 3, 2, false, false, "block 2,4,6,8 | gen +32"},
        {171, 3, 3, true, false, "block 3,4,7,8 | metal s3 t11 e0 z+33 | gen +32"},
        {158, 0, 1, false, true,
         "box T|0x413D l32,32,4 b-16,-16,0 | box T|0x4141 l32,32,1 b-16,-16,27 | block | gen +32"},
        {158, 0, 3, true, false, "block 1,3,4,5,7 | metal s1 t11 e0 z+33 | gen +32"},
        {159, 1, 3, true, false, "box T|0x692D | block 0,2,4,5,6 | metal s0 t11 z+33 | gen +32"},
        {159, 2, 2, false, false, "box T|0x4144 | box T|0x4146 | block | gen +32"},
        {162, 0, 1, false, false, "box T|0x4151 | box T|0x4155 b-16,-16,35 | block | gen +48"},
        {162, 0, 3, false, false, "metalS s1 t11 e0 | block 1,4,5,7 | gen +48"},
        {167, 0, 0, false, false, "block 2,4,6,8 | gen +48"},
        {167, 0, 3, true, false, "block 1,4,5,7 | metal s1 t11 e0 z+39 | gen +56"},
        {149, 3, 0, true, false, "box T|0x68E5 z+24 b-16,-16,0 | block | gen +104"},
        {149, 0, 1, false, true, "box T|0x4175 | block | gen +104"},
        {149, 1, 3, false, false, "box T|0x4138 | metalS s0 t11 e28 | block | gen +104"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.alternate ? " alternate" : "") + (c.lift ? " lift" : ""));
        // Tiles of one piece can differ in general height: 167 in direction 0 sets 48 on tile 0
        // but 56 on tile 3. Type 149 in direction 3 shows 0x68E5 in the alternate form, the image
        // that 143 shows in direction 1.
        Form(c.type, c.d, c.s, c.alternate, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}
