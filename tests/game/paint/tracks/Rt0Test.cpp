/*
 * Pins down, call by call, what ride type 0's painters draw, alongside a census and a sweep. The
 * table tests paint each row with Piece and match the fixture's log, m_Log, against a text list in
 * drawing order. Bits that Piece cannot give are put on the element between Set and Paint. The log
 * holds the last painting, so each match has to come before the next one. A list that ends in
 * "..." leaves the rest open, and a call given by its bare name leaves its details open. Mirrored
 * and falling types are mostly compared with a partner through ExpectReuses instead of being
 * listed again.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/Rt0Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt0 = TrackRideTypeFixture<0>;

// Spells an image as the recorder does under the colour word T, so T(0x4959) gives "T|0x4959". The
// track pictures in the lists below go through here.
std::string T(uint32_t index) { return track_image("T", index); }
// The same for the word S, which the platform slabs, roof edges and end posts of the station lists
// carry.
std::string S(uint32_t index) { return track_image("S", index); }

}  // namespace

// Rt0Complete checks the same rt0_census(0) with true as the last argument, so a change to that
// expectation moves both tests.
TEST_F(Rt0, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt0_census(0), false)); }

// The one image range handed over is 0x57C7, the floor plate of type 114. The end of
// OneTileElements shows that plate keeping its own colour word on a ghost, unlike the track above
// it.
TRACK_PAINT_SWEEP_TEST(Rt0, 0, (TrackPaintSweepOptions{{{0x57C7, 0x57C7}}, {}}))

TEST_F(Rt0, LevelTrack) {
    // The lift rows can be worked out from the plain ones: direction 2 starts from direction 0's
    // image, 0x4959 + 0x134 = 0x4A8D, and direction 3 from direction 1's, 0x495A + 0x134 = 0x4A8E.
    // Type 99 has its lift row to show that it stays at 0x495B.
    struct Case {
        int type, d;
        bool lift;
        std::string expected;
    } cases[] = {
        {0, 0, false,
         "box " + T(0x4959) + " z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t1 e6 | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {0, 1, false,
         "box " + T(0x495A) + " l20,32,4 b6,0,0 | metalA s4 t2 e6 | block 4,5,8 | tunnel 1 +0 t6 | gen +32"},
        // The lift's images: 0x132 on in directions 0 and 1, 0x134 in 2 and 3.
        {0, 0, true, "box " + T(0x4A8B) + " | ..."},
        {0, 2, true, "box " + T(0x4A8D) + " | metalA s4 t1 | block 4,6,7 | ..."},
        {0, 3, true, "box " + T(0x4A8E) + " | metalA s4 t2 | block 4,5,8 | ..."},
        {99, 2, true, "box " + T(0x495B) + " l32,20,4 | metalA s4 t1 e6 | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {216, 3, false, "box " + T(0x495E) + " l20,32,4 | metalA s4 t2 e6 | block 4,5,8 | tunnel 1 +0 t6 | gen +32"},
    };
    // The trace carries the row's type, direction and lift, because the failed match alone would
    // not tell which row of the table it came from.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.lift ? " lift" : ""));
        Piece(c.type, c.d, 0, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // A held train: 216 and station type 1 take the second images; 99 ignores every bit.
    TileElement* e = Set(216, 0);
    // The bit has to be on the element before Paint, since the painter picks its image from it
    // while drawing.
    track_element_set_block_closed(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("box " + T(0x495F) + " | ..."));
    e = Set(1, 1);
    track_element_set_block_closed(e, true);
    Paint(e);
    // This is two past 0x495E, the image type 1 draws in direction 1 without the bit, as the
    // station test below expects.
    EXPECT_TRUE(m_Log.Matches("station-images | box " + T(0x4960) + " | ..."));
    // Piece returns the log's text, and it is kept here as a copy because the next Paint replaces
    // what the log holds.
    const std::string plain = Piece(99, 1);
    e = Set(99, 1);
    // All four bits go on together, so a single comparison covers them. If it fails, set them one
    // at a time to find the one that matters.
    track_element_set_lift(e, true);
    track_element_set_block_closed(e, true);
    track_element_set_station_signal(e, true);
    track_element_set_inverted(e, true);
    Paint(e);
    EXPECT_EQ(m_Log.Text(), plain);
}

TEST_F(Rt0, StationsBesideTheExitOrElsewhere) {
    // Along x the entrance-side wall faces y - 1.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW - 1));
    // With the neighbour at y - 1 the list has no station-next, and both slabs are 0x5781. This
    // list is written out in full, so that the shorter ones below can leave details open.
    Piece(2, 0);
    EXPECT_TRUE(m_Log.Matches(
        "station-images ride3 f0 | box " + T(0x4961) + " z+0 o0,0 l32,20,2 b0,6,3 | spr " + track_image("3", 0x57C1) +
        " l32,32,2 | metal s5 t0 e0 | metal s8 t0 e0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | spr " + S(0x5781) +
        " z+9 o0,0 l32,8,2 | station-wall z+9 side0 o9 | spr " + S(0x5781) + " z+9 o0,24 l32,8,2 | spr " + S(0x578B) +
        " z+11 o0,31 l32,1,8 | station-roof z+11 v3 o11 | spr " + S(0x578D) + " z+11 o31,0 l1,8,8 | gen +32"));
    // Any other neighbour: the other wall and one advance of the style's images.
    SetStation(0, RIDE_TILE_NONE, Key(COL, ROW + 1));
    // The only change is the neighbour's side, yet station-next now comes before the slabs and the
    // first slab moves from 0x5781 to 0x5783. This station stays set for the rest of the test, and
    // all the later lists have station-next too.
    Piece(2, 0);
    EXPECT_TRUE(m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | spr " +
                              S(0x5783) + " | station-wall | spr " + S(0x5781) + " | ..."));
    // The signal bit gives type 1 in direction 0 its second walls.
    TileElement* e = Set(1, 0);
    // Compare the slabs with type 2 just above: 0x5783 becomes 0x5795 and 0x5781 becomes 0x579D,
    // while the order of the calls stays the same.
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box " + T(0x495D) +
                              " | spr | metal | metal | block | tunnel | station-next | spr " + S(0x5795) +
                              " | station-wall | spr " + S(0x579D) + " | ..."));
    // Without the land painted first: no roof edge and no roof, but the end post.
    m_LandPainted = false;
    // The flag is read during painting, so it is cleared first, and it stays cleared for both
    // pieces below. The track's box is 2 high and starts 3 up, over the floor plate, where plain
    // level track has a box 4 high from the ground.
    Piece(1, 1);
    EXPECT_TRUE(m_Log.Matches("station-images | box " + T(0x495E) + " l20,32,2 b6,0,3 | spr " +
                              track_image("3", 0x57C2) +
                              " | metal s6 | metal s7 | block | tunnel 1 +0 t6 | station-next | spr " + S(0x5784) +
                              " o0,0 l8,32,2 | station-wall z+9 side1 o9 | spr " + S(0x5782) + " o24,0 l8,32,2 | spr " +
                              S(0x5798) + " z+11 o0,31 l8,1,8 | gen +32"));
    // Type 3 has no end post here, so with the roof parts gone the list closes right after the
    // second slab. Its track is 0x4961, the image type 2 draws in direction 0.
    Piece(3, 2);
    EXPECT_TRUE(m_Log.Matches("station-images | box " + T(0x4961) +
                              " | spr | metal | metal | block | tunnel | station-next | spr " + S(0x5783) +
                              " | station-wall | spr " + S(0x5781) + " | gen +32"));
}

TEST_F(Rt0, StraightSlopesAndBanks) {
    // Rows of one type are paired to show what depends on the direction or the lift. Type 4 in
    // direction 1 goes from 0x4994 to 0x4A98 with the lift, while type 7 in direction 1 has a
    // second, 67 high box that direction 0 does without.
    struct Case {
        int type, d;
        bool lift;
        std::string expected;
    } cases[] = {
        {4, 1, true,
         "box " + T(0x4A98) + " l20,32,4 b6,0,0 | metalA s4 t2 e14 | block 4,5,8 | tunnel 1 +8 t8 | gen +56"},
        {4, 1, false, "box " + T(0x4994) + " | metalA | block | tunnel | gen +56"},
        // A second sprite in the thin upright box of its direction; the steep slopes have no lift images.
        {7, 1, true,
         "box " + T(0x4998) + " l20,32,4 b6,0,0 | box " + T(0x499B) +
             " l1,32,67 b27,0,0 | metalA s4 t2 e18 | block 4,5,8 | tunnel 1 +24 t8 | gen +72"},
        {7, 0, false, "box " + T(0x4997) + " | metalA s4 t1 e18 | block 4,6,7 | tunnel 0 -8 t7 | gen +72"},
        {5, 2, true, "box " + T(0x49A5) + " l32,1,99 b0,27,0 | metalA s4 t1 e38 | block | tunnel 0 +56 t8 | gen +104"},
        {5, 0, false, "box " + T(0x49A3) + " l32,20,4 b0,6,0 | metalA e38 | block | tunnel 0 -8 t7 | gen +104"},
        {9, 3, true, "box " + T(0x4A96) + " | metalA s4 t2 e12 | block | tunnel 1 -8 t6 | gen +40"},
        {32, 1, false, "box " + T(0x4988) + " l1,32,27 b27,0,0 | metalA e6 | block | tunnel 1 +0 t6 | gen +32"},
        {25, 3, false,
         "box " + T(0x4978) + " l20,32,4 | box " + T(0x497A) +
             " l1,32,35 b27,0,0 | metalA e9 | block | tunnel 1 +0 t6 | gen +48"},
        {18, 2, false, "box " + T(0x4965) + " | metalA e6 | block | tunnel 0 +0 t6 | gen +32"},
    };
    // The lift is part of the row because the same type and direction can draw another image with
    // it.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.lift ? " lift" : ""));
        Piece(c.type, c.d, 0, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // The falling and mirrored types are their partners turned by two.
    const Reuse reuses[] = {{10, 0, 0, 4, 2, 0},  {11, 0, 0, 5, 2, 0},  {13, 3, 0, 8, 1, 0},  {15, 1, 0, 6, 3, 0},
                            {20, 2, 0, 19, 0, 0}, {28, 3, 0, 27, 1, 0}, {31, 0, 0, 24, 2, 0}, {33, 1, 0, 32, 3, 0}};
    // A row holds a type, direction and tile, then those of the partner. {13, 3, 0, 8, 1, 0} wants
    // type 13 in direction 3 to paint as type 8 in direction 1, since 3 + 2 = 5 wraps round to 1.
    ExpectReuses(reuses);
    // Off the column's checkerboard: no support, the same segments, tunnel and top.
    Piece(6, 0, 0, false, 1, 0);
    // The last two arguments of Piece move the tile by one along x, which flips the parity of its
    // coordinates. The metalA call is still expected in the list.
    EXPECT_TRUE(m_Log.Matches("box " + T(0x498B) + " | metalA s4 t1 e9 | block 4,6,7 | tunnel 0 +0 t6 | gen +48"));
}

TEST_F(Rt0, QuarterTurnsAndBends) {
    // Here s is the tile within the piece. The general support's height belongs to the tile and
    // not to the whole type: type 35 raises it by 72 on tile 4 but by 64 on tile 3.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {17, 0, 0,
         "box " + T(0x49C1) + " z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t1 e6 | block 2,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {16, 0, 0, "box " + T(0x49CA) + " l32,20,4 | metal s4 t1 e6 | block 0,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        // Tiles 1 and 4 only raise the general support; a sloped turn's tile 3 rises less.
        {17, 2, 1, "gen +32"},
        {35, 1, 4, "gen +72"},
        {35, 1, 3, "box " + T(0x4A12) + " l16,16,4 b0,16,0 | block 2,4,6,8 | gen +64"},
        {34, 0, 0, "box " + T(0x4A1F) + " | metal s4 t1 e14 | block 0,4,6,7 | tunnel 0 -8 t7 | gen +72"},
        {37, 0, 0, "box " + T(0x4A32) + " | metal s4 t1 e14 | block 2,4,6,7 | tunnel 0 +8 t8 | gen +72"},
        // The raised level turn: direction 2 in tall or raised boxes, its neighbours' second sprites upright.
        {23, 2, 2, "box " + T(0x49E0) + " l32,16,2 b0,0,27 | block 0,1,4,5,6,7 | gen +32"},
        {23, 2, 6, "box " + T(0x49E3) + " l1,32,27 b27,0,0 | metal s4 t2 e6 | block 2,4,5,8 | gen +32"},
        {23, 1, 6,
         "box " + T(0x49DE) + " l32,20,4 b0,6,0 | box " + T(0x49E9) +
             " l32,1,27 b0,27,0 | metal s4 t1 e6 | block 0,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        // S-bends: directions 2 and 3 are 0 and 1 in reverse order.
        {38, 2, 0, "box " + T(0x49FE) + " | metal s4 t1 e6 | block 3,4,6,7 | gen +32"},
        {38, 2, 3, "box " + T(0x49FB) + " | metal s4 t1 e6 | block 0,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {38, 0, 1, "spr " + T(0x49FC) + " o0,0 l32,26,4 | metal s5 t1 e3 | block 0,1,4,5,6,7 | gen +32"},
        {39, 3, 1, "spr " + T(0x4A09) + " l26,32,4 | block 0,2,4,5,6,8 | gen +32"},
        // Four-tile quarter turns: 42 is 43 turned by one.
        {42, 0, 0, "box " + T(0x49AC) + " | metal s4 t1 e6 | block 0,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {42, 3, 1, "gen +32"},
        {45, 1, 3,
         "box " + T(0x49B8) + " l32,20,4 b0,6,0 | box " + T(0x49BF) +
             " l32,1,27 b0,27,0 | metal s4 t1 e6 | block 0,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {44, 1, 2, "box " + T(0x49BA) + " l16,16,2 b0,0,27 | block 0,4,5,6 | gen +32"},
        // Sloped quarter turns: plain sprites on the end tiles; the middle tiles raise less.
        {48, 0, 0, "spr " + T(0x4A36) + " o0,6 l32,20,4 | metal s4 t1 e14 | block 0,4,6,7 | tunnel 0 +8 t8 | gen +72"},
        {48, 1, 0, "spr " + T(0x4A38) + " o6,0 l20,32,4 | metal s4 t2 e16 | block 2,4,5,8 | gen +72"},
        {47, 0, 0, "spr " + T(0x4A33) + " | metal s4 t1 e14 | block 2,4,6,7 | tunnel 0 -8 t7 | gen +72"},
        {46, 3, 3, "spr " + T(0x4A3B) + " | metal | block | tunnel 0 +8 t8 | gen +72"},
        {49, 2, 1, "gen +56"},
        // Climbing quarter turns in a 2 x 2 block: the end tiles plain or in a tall box.
        {219, 0, 0,
         "box " + T(0x4B94) + " o0,6 l32,1,35 b0,27,0 | metal s4 t1 e14 | block 0,4,6,7 | tunnel 0 +8 t8 | gen +72"},
        {218, 2, 3, "box " + T(0x4B96) + " o6,0 l1,32,35 b27,0,0 | metal s4 t2 e16 | block 2,4,5,8 | gen +72"},
        {217, 0, 0, "spr " + T(0x4B9C) + " o0,6 l32,20,4 | metal s4 t1 e14 | block 0,4,6,7 | tunnel 0 -8 t7 | gen +72"},
        {220, 1, 1, "gen +56"},
        {209, 0, 0, "spr " + T(0x4BAC) + " | metal s4 t1 e14 | block 0,4,6,7 | tunnel 0 +0 t6 | gen +72"},
        {209, 2, 3, "spr " + T(0x4BAF) + " o6,0 | metal s4 t2 e17 | block 0,4,5,8 | tunnel 1 +16 t8 | gen +72"},
        {223, 0, 0,
         "box " + T(0x4B72) + " l32,1,35 b0,27,0 | metal s4 t1 e14 | block 0,4,6,7 | tunnel 0 +8 t8 | gen +72"},
        {224, 0, 0, "box " + T(0x4B90) + " l32,20,4 | metal s4 t1 e14 | block 2,4,6,7 | tunnel 0 +8 t8 | gen +72"},
        {222, 2, 2, "box " + T(0x4B74) + " l1,1,35 b30,30,0 | block 0,1,4,5,6,7 | gen +72"},
        {222, 2, 3, "box " + T(0x4B75) + " l1,1,35 b30,30,0 | block 3,4,7,8 | gen +64"},
        {221, 0, 2, "spr " + T(0x4B7E) + " o0,0 l32,16,4 | block 0,1,4,5,6,7 | gen +72"},
        {224, 3, 4, "gen +72"},
        {210, 1, 3, "spr " + T(0x4BA4) + " | metal s4 t1 e17 | block 0,4,6,7 | tunnel 0 +16 t8 | gen +72"},
    };
    // The tile joins the trace, since several rows differ in nothing else, such as tiles 2 and 6
    // of type 23 in direction 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // The mirrored and reversed turns are their partners' tiles.
    const Reuse reuses[] = {{22, 1, 2, 23, 2, 5}, {36, 3, 5, 35, 0, 2}, {39, 2, 2, 39, 0, 1}, {44, 2, 3, 45, 3, 0}};
    // The mirrored turns take their partner one direction on, so type 36 in direction 3 is type 35
    // in direction 0. The S-bend 39 is its own partner two directions on with its four tiles
    // counted from the other end: tile 2 becomes 3 - 2 = 1.
    ExpectReuses(reuses);
    // Turns keep their columns on every tile, whatever its parity.
    Piece(17, 0, 0, false, 1, 0);
    // The tile is moved just as for type 6 in the slopes test, but a turn's column goes through
    // metal, not metalA, and its record ends in r1.
    EXPECT_TRUE(m_Log.Matches("box | metal s4 t1 e6 r1 | ..."));
}

TEST_F(Rt0, OneTileElements) {
    // In the rows of types 95 to 98 the upper picture is four past the lower one, as in 0x49EC + 4
    // = 0x49F0. Type 232 in direction 3 repeats type 225 in direction 1, the same turn by two that
    // links the longer slopes.
    struct Case {
        int type, d;
        std::string expected;
    } cases[] = {
        {97, 0,
         "box " + T(0x49EC) + " z+0 o0,0 l28,28,4 b2,2,0 | box " + T(0x49F0) +
             " l28,28,2 b2,2,99 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +56 t8 | gen +104"},
        {96, 0, "box " + T(0x49EB) + " | box " + T(0x49EF) + " | block | tunnel 0 -8 t7 | tunnel 1 +56 t7 | gen +104"},
        {95, 3, "box " + T(0x49F3) + " | box " + T(0x49F7) + " | block | tunnel 0 +56 t7 | tunnel 1 -8 t7 | gen +104"},
        {98, 2, "box " + T(0x49F5) + " | box " + T(0x49F9) + " | block | gen +104"},
        {114, 0,
         "tunnel 0 +0 t6 | spr " + track_image("3", 0x57C7) +
             " z+0 o0,0 l32,32,2 | metal s5 t1 e6 | metal s8 t1 e6 | block 0,1,2,3,4,5,6,7,8 | "
             "box " +
             T(0x4959) + " l32,20,1 b0,6,3 | spr " + track_image("3", 0x6446) + " z+3 o26,0 l1,1,20 | spr " +
             track_image("3", 0x6446) + " o26,31 | spr " + track_image("3", 0x6440) + " o6,0 | gen +48"},
        {114, 3,
         "tunnel 1 +0 t6 | spr | metal s6 t2 | metal s7 t2 | block | box " + T(0x495A) + " l20,32,1 b6,0,3 | spr " +
             track_image("3", 0x6449) + " o0,26 | spr o31,26 | spr " + track_image("3", 0x643F) + " o31,6 | gen +48"},
        // One-tile slopes: a low or tall box, some directions a tall one over the low.
        {225, 1,
         "box " + T(0x4B46) + " z+0 l20,32,4 b6,0,0 | box " + T(0x4B4D) +
             " z+0 l1,32,35 b27,0,0 | metalA s4 t2 e14 | block 4,5,8 | tunnel 1 +8 t8 | gen +56"},
        {232, 3, "box " + T(0x4B46) + " | box " + T(0x4B4D) + " | metalA | block | tunnel 1 +8 t8 | gen +56"},
        {116, 0, "box " + T(0x4B3F) + " l32,20,4 | metalA s4 t1 e14 | block 4,6,7 | tunnel 0 +8 t8 | gen +56"},
        {233, 0, "box " + T(0x4B59) + " l32,1,35 b0,27,0 | metalA s4 t1 e9 | block | tunnel 0 +0 t6 | gen +48"},
        {235, 0, "box " + T(0x4B61) + " l32,1,35 | metalA s4 t1 e12 | block | tunnel 0 -8 t6 | gen +40"},
        {244, 2,
         "box " + T(0x4B39) + " l32,20,4 | box " + T(0x4B3C) +
             " l32,1,35 | metalA e12 | block | tunnel 0 +8 t14 | gen +40"},
        {245, 3, "box " + T(0x4B38) + " l20,32,4 | metalA e12 | block | tunnel 1 +8 t14 | gen +40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d));
        // Every row is painted with the lift bit on. Type 114 in direction 0 still draws 0x4959,
        // where type 0 would change to 0x4A8B, so the bit does not reach its track.
        Piece(c.type, c.d, 0, true);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // While the countdown runs the third upright shows its other image.
    for (const auto& [byte5, image] : {std::pair{0x30, 0x6444u}, {0x10, 0x6444u}, {0x00, 0x6440u}}) {
        // Two running values are tried, 0x30 and 0x10, and both give 0x6444, four past the idle
        // 0x6440. The picture therefore does not follow the count between them.
        SCOPED_TRACE(byte5);
        TileElement* e = Set(114, 0);
        // Written straight into the element after Set and before Paint, so that the painter sees
        // this countdown.
        e->m_Bytes[5] = uint8_t(byte5);
        Paint(e);
        EXPECT_TRUE(m_Log.Matches("tunnel | spr | metal | metal | block | box | spr | spr | spr " +
                                  track_image("3", image) + " | gen +48"));
    }
    // None of these four types has a row in the table above, so this call is what covers them in
    // this test.
    ExpectAlternateColumns({110, 226, 234, 243}, {0, 1});
    // A ghost: the floor plate keeps its own colours, the track and uprights take the ghost word.
    TileElement* e = Set(114, 1);
    // The ghost bit must come before Paint, because the colour words read afterwards are those of
    // the last painting.
    tile_element_set_ghost(e, true);
    Paint(e);
    const uint32_t ghost = g_PaintColourWords.m_Track;
    // The uprights are drawn with the third word and the track with its own. The check on
    // images[4] may use the one ghost value only if both words agree.
    ASSERT_EQ(g_PaintColourWords.m_Third, ghost);
    const std::vector<uint32_t> images = m_Log.Images();
    // The five are the floor plate, the track and three uprights, in drawing order. A shorter list
    // has to stop the test here, before images[4] reads past its end.
    ASSERT_EQ(images.size(), 5u);
    // The full word is compared, colour bits included: 0x20000000 | 0x57C7.
    EXPECT_EQ(images[0], 0x200057C7u);
    EXPECT_EQ(images[1], ghost | 0x495A);
    // The third upright of direction 1, one past direction 0's 0x6440.
    EXPECT_EQ(images[4], ghost | 0x6441);
}

TEST_F(Rt0, SteppedHalfTurns) {
    // The rows come from both halves of the turns, and each of them raises the general support by
    // 32, whatever the height of its column.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {88, 0, 4, "box " + T(0x4A46) + " l20,32,4 b6,0,0 | metal s4 t2 e8 | block 3,4,5,7,8 | gen +32"},
        {89, 0, 0,
         "box " + T(0x4A48) + " l32,20,4 b0,6,0 | box " + T(0x4A4F) +
             " l32,1,27 b0,27,0 | metal s4 t1 e15 | block 0,4,5,6,7 | tunnel 0 +8 t6 | gen +32"},
        {87, 2, 7, "box " + T(0x4A57) + " l32,1,27 b0,27,0 | metal s4 t1 e12 | block 1,4,5,6,7 | gen +32"},
        {92, 3, 7, "box " + T(0x4A5F) + " l32,20,4 | metal s4 t1 e7 | block 2,4,6,7,8 | tunnel 0 +0 t6 | gen +32"},
        {91, 0, 0,
         "box " + T(0x4A7E) + " | box " + T(0x4A89) + " l32,1,27 | metal s4 t1 e7 | block | tunnel 0 +0 t6 | gen +32"},
        {94, 2, 3, "box " + T(0x4A81) + " l16,16,2 b16,16,27 | block 3,4,7,8 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // A half turn's second quarter is the next direction's first.
    const Reuse reuses[] = {{88, 0, 4, 88, 1, 0}, {90, 3, 6, 90, 0, 2}, {92, 1, 12, 92, 2, 5}, {93, 0, 13, 92, 0, 0}};
    // With 8 tiles in 87-90 and 14 in 91-94, the second quarter starts at tile 4 or 7. So type
    // 90's tile 6 in direction 3 is 6 - 4 = 2 in direction 0, and type 92's tile 12 is 12 - 7 = 5
    // one direction on. Type 93 runs type 92 backwards, which makes its last tile, 13, the other's
    // tile 0.
    ExpectReuses(reuses);
    // The tiles the element barely takes only raise the general support.
    for (const auto& [type, s] : {std::pair{87, 1}, {89, 5}, {91, 4}, {93, 8}, {94, 11}}) {
        SCOPED_TRACE(std::to_string(type) + " s" + std::to_string(s));
        Piece(type, 1, s);
        // The list is complete, so any picture or blocked segment would fail it. Drawing nothing
        // at all would fail too, as the support must still rise.
        EXPECT_TRUE(m_Log.Matches("gen +32"));
    }
}

TEST_F(Rt0, DiagonalTrack) {
    // Which tile carries a diagonal's picture depends on the direction: tile 1 in direction 0,
    // tile 3 in direction 1 and tile 0 in direction 3. The other tiles only block segments or hold
    // the column, as type 143 does on tile 3 in directions 2 and 3. The offset of -16,-16 centres
    // a 32 by 32 box on the corner the four tiles share. Types 146 and 151 draw the same 0x4AF0,
    // two directions apart.
    struct Case {
        int type, d, s;
        bool lift;
        std::string expected;
    } cases[] = {
        // Straight to diagonal: 136 is 133 run backwards, its straight end last.
        {136, 0, 0, false, "box " + T(0x4ABA) + " l16,16,4 b0,16,0 | metal s2 t2 e6 | block 2,4,5,6,7,8 | gen +32"},
        {136, 0, 4, false, "box " + T(0x4AB7) + " l20,32,4 | metal s4 t2 e6 | block 4,5,8 | tunnel 1 +0 t6 | gen +32"},
        {133, 0, 3, false, "block 1,4,5,7 | gen +32"},
        {137, 0, 0, false,
         "box " + T(0x4ACB) + " l32,1,27 b0,27,0 | metal s4 t1 e6 | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {137, 2, 0, false, "box " + T(0x4AD3) + " l32,20,4 b0,6,0 | metal | block | gen +32"},
        {138, 2, 2, false, "box " + T(0x4AC5) + " l28,28,1 b4,4,27 | block 2,3,4,7,8 | gen +32"},
        // Diagonals: one sprite where the four tiles meet, the column on tile 3.
        {141, 0, 0, true, "block 2,4,6,8 | gen +32"},
        {141, 1, 3, false,
         "box " + T(0x4ADC) + " o-16,-16 l32,32,4 b-16,-16,0 | metal s0 t2 e6 | block 0,4,5,6 | gen +32"},
        {141, 0, 1, true, "box " + T(0x4B19) + " l32,32,4 | block 0,4,5,6 | gen +32"},
        {146, 1, 3, false, "box " + T(0x4AF0) + " o-16,-16 l16,16,4 b0,0,0 | metalS s0 t2 e27 | block | gen +72"},
        {151, 3, 0, false, "box " + T(0x4AF0) + " l16,16,4 b0,0,0 | block 0,4,5,6 | gen +72"},
        {144, 0, 1, true, "box " + T(0x4B1D) + " | block | gen +48"},
        {145, 0, 1, true, "box " + T(0x4AEB) + " | block | gen +72"},
        {143, 2, 3, false, "metalS s2 t1 e38 | block 2,4,6,8 | gen +104"},
        {143, 3, 3, false, "metalS s3 t2 e42 | block | gen +104"},
        {149, 0, 3, false, "metalS s1 t1 e30 | block 1,4,5,7 | gen +104"},
        // Banked diagonals: a thin slab over one direction's sprite.
        {158, 0, 1, false,
         "box " + T(0x4AFB) + " z+0 o-16,-16 l32,32,4 b-16,-16,0 | box " + T(0x4AFF) +
             " z+0 o-16,-16 l32,32,1 b-16,-16,27 | block 0,4,5,6 | gen +32"},
        {162, 0, 1, false, "box " + T(0x4B0F) + " | box " + T(0x4B13) + " l32,32,1 b-16,-16,35 | block | gen +48"},
        {160, 0, 1, false, "box " + T(0x4B02) + " | box " + T(0x4B04) + " | block | gen +32"},
        {159, 0, 1, false, "box " + T(0x4B00) + " l32,32,4 | block | gen +32"},
        {170, 0, 1, false, "box " + T(0x4AF7) + " l32,32,1 b-16,-16,27 | block 0,4,5,6 | gen +32"},
        {170, 1, 3, false, "box " + T(0x4AF8) + " l32,32,4 b-16,-16,0 | metal s0 t2 e6 | block | gen +32"},
        {166, 2, 3, true, "metalS s2 t1 e10 | block | gen +56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // Types 135 and 139 take their partner two directions on, and type 140 three, so 2 + 3 wraps
    // to 1. The tiles do not simply count back from the far end: of five tiles, type 135's tile 1
    // pairs with tile 2, not 3.
    const Reuse reuses[] = {{135, 1, 1, 134, 3, 2}, {139, 3, 0, 138, 1, 4}, {140, 2, 3, 137, 1, 1}};
    ExpectReuses(reuses);
}

TEST_F(Rt0, TypesWithoutPainters) {
    // Past the table's 249 entries, the types without painters, and a sequence past the type's tiles.
    const Tile nothing[] = {{40, 0},  {41, 0},  {86, 0},  {100, 0}, {113, 0}, {132, 0},
                            {157, 0}, {208, 0}, {215, 0}, {249, 0}, {252, 0}, {255, 0}};
    // The table's last index is 248, so 249 is the first type beyond it. The types below that each
    // border a painted range of rt0_census, such as 40 and 41 between 39 and 42, where a range one
    // too long would show. Unlike the bare turn tiles, these must not even raise the general
    // support.
    ExpectNothing(nothing);
}
