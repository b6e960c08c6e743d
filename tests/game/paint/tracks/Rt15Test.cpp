/*
 * Paints single tiles of ride type 15's track and compares the log of boxes, sprites, supports,
 * blocks, tunnels and clearance with expected text. Most tests loop over a local table: Piece
 * paints one type, direction and tile, and the log is checked before the next case is painted.
 * Pieces that borrow another piece's look are compared with that piece through ExpectReuses, while
 * literal rows pin the actual images. The loop and trigger tests also change the land or the
 * element between steps, so the order of their steps matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/paint/tracks/Rt15Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt15 = TrackRideTypeFixture<15>;

}  // namespace

// rt15_census() counts 71 types with several tiles, which gives 4 * 71 = 284 dispatchers, and 4 *
// 396 = 1584 entries. A turn with a tile more or less changes only the second sum; a type gained
// or lost changes both.
TEST_F(Rt15, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt15_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt15, 15, (TrackPaintSweepOptions{}))

TEST_F(Rt15, TrackOfEachFamily) {
    // A pattern may leave details out: the lift rows give image and box and accept any values for
    // a bare "metalA", "block", "tunnel" or "gen". The full rows show how direction turns a piece.
    // Type 0 in direction 0 has a 32,20 box set in by 0,6, blocks 4,6,7 and uses tunnel 0; in
    // direction 1 the box is 20,32 set in by 6,0, the blocks are 4,5,8 and the tunnel is 1.
    struct Case {
        int type, d;
        bool lift;
        std::string expected;
    } cases[] = {
        {0, 0, false,
         "box T|0x3ABF z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t0 e0 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        // The lift gives each direction its own image.
        {0, 0, true, "box T|0x3AC1 l32,20,4 | metalA | block | tunnel | gen"},
        {0, 2, true, "box T|0x3AC3 l32,20,4 | metalA | block | tunnel | gen"},
        {0, 1, true, "box T|0x3AC2 l20,32,4 b6,0,0 | metalA s4 t0 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {0, 3, true, "box T|0x3AC4 | metalA | block | tunnel | gen"},
        {7, 1, true,
         "box T|0x3AFC l20,32,4 b6,0,0 | box T|0x3AFF l1,32,67 b27,0,0 | metalA s4 t0 e12 | block 4,5,8 | "
         "tunnel 1 +24 t2 | gen +72"},
        {5, 2, false, "box T|0x3AED l32,1,99 b0,27,0 | metalA s4 t0 e32 | block | tunnel 0 +56 t2 | gen +104"},
        {5, 0, false, "box T|0x3AEB l32,20,4 b0,6,0 | metalA s4 t0 e32 | block | tunnel 0 -8 t1 | gen +104"},
        {9, 1, false, "box T|0x3AD8 | metalA s4 t0 e6 | block | tunnel 1 +8 t12 | gen +40"},
        // The edge along the far side in the two directions that show it.
        {19, 2, false,
         "box T|0x3B11 l32,20,4 b0,6,0 | box T|0x3B19 l32,1,27 b0,27,0 | metalA s4 t0 e0 | block 4,6,7 | "
         "tunnel 0 +0 t0 | gen +32"},
        {19, 0, false, "box T|0x3B0F | metalA | block | tunnel | gen +32"},
        {32, 0, false, "box T|0x3B13 l32,1,27 b0,27,0 | metalA s4 t0 e0 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {32, 2, false, "box T|0x3B15 l32,20,4 b0,6,0 | metalA s4 t0 e0 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {25, 3, false,
         "box T|0x3B22 l20,32,4 b6,0,0 | box T|0x3B2E l1,32,35 b27,0,0 | metalA s4 t0 e3 | block 4,5,8 | "
         "tunnel 1 +0 t0 | gen +48"},
        {26, 1, false,
         "box T|0x3B24 l20,32,4 b6,0,0 | box T|0x3B30 l1,32,35 b27,0,0 | metalA s4 t0 e6 | block 4,5,8 | "
         "tunnel 1 +8 t12 | gen +40"},
        {17, 0, false, "box T|0x3B69 l32,20,4 b0,6,0 | metal s4 t0 e0 | block 2,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {23, 2, false, "box T|0x3B87 l32,1,27 b0,27,0 | metal s4 t0 | block 1,4,6,7 | gen +32"},
        {23, 3, false,
         "box T|0x3B8C l20,32,4 b6,0,0 | box T|0x3B92 l1,32,27 b27,0,0 | metal s4 t0 | block 0,4,5,8 | "
         "tunnel 1 +0 t0 | gen +32"},
        {35, 0, false, "box T|0x3BCF l32,20,4 b0,6,0 | metal s4 t0 e8 | block 2,4,6,7 | tunnel 0 -8 t1 | gen +72"},
        {37, 0, false, "box T|0x3BF6 l32,20,4 b0,6,0 | metal s4 t0 e8 | block | tunnel 0 +8 t2 | gen +72"},
        {36, 0, false, "box T|0x3BD8 | metal s4 t0 e8 | block | tunnel 0 +8 t2 | gen +72"},
        {99, 0, false,
         "box T|0x3AC7 l32,20,4 b0,6,0 | box T|0x3AC9 l32,1,27 b0,27,0 | metalA s4 t0 | block 4,6,7 | "
         "tunnel 0 +0 t0 | gen +32"},
        {100, 1, false, "box T|0x3AC6 l20,32,4 b6,0,0 | metalA s4 t0 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {1, 0, false,
         "station-images ride3 f0 | box T|0x3ACB z+0 o0,0 l32,20,2 b0,6,3 | spr 3|0x57C3 z+0 o0,0 l32,32,2 | "
         "metal s5 t0 e0 | metal s8 t0 e0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | station-next | "
         "spr S|0x5793 z+5 o0,0 l32,8,2 | station-wall z+5 side0 o5 | spr S|0x579B z+5 o0,24 l32,8,2 | "
         "spr S|0x5789 z+7 o0,31 l32,1,8 | station-roof z+7 v3 o7 | gen +32"},
        {2, 1, false,
         "station-images | box T|0x3ACC l20,32,2 b6,0,3 | spr 3|0x57C4 | metal s6 t0 | metal s7 t0 | block | "
         "tunnel 1 +0 t6 | station-next | spr S|0x5786 z+5 l8,32,2 | station-wall side1 o5 | spr S|0x5788 o24,0 | "
         "spr S|0x578A | station-roof v2 o7 | gen +32"},
    };
    // On a slope, opposite directions share support and clearance but not the tunnel: type 5 has
    // e32 and +104 both ways, with the tunnel at -8 in direction 0 and at +56 in direction 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.lift ? " lift" : ""));
        // Tile 0 for turns as well, whose other tiles have tables of their own below. The lift
        // images of type 0 follow the direction as 0x3AC1 + d, so direction 3 gives 0x3AC4.
        Piece(c.type, c.d, 0, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}

TEST_F(Rt15, ReusedEntriesDrawTheirSourcesTiles) {
    // Type, direction and tile of the borrower, then of its source. One-tile slopes come from the
    // opposite direction: 10 in direction 0 is 4 in direction 2. Seven-tile turns come from the
    // next direction and the far end: tile 0 of 36 in direction 0 is tile 6 of 35 in direction 1,
    // while the middle tile 3 stays tile 3. Type 99 in direction 2 repeats its own direction 0.
    const Reuse cases[] = {
        {10, 0, 0, 4, 2, 0},  {11, 1, 0, 5, 3, 0},  {12, 2, 0, 9, 0, 0},   {13, 3, 0, 8, 1, 0},
        {14, 0, 0, 7, 2, 0},  {15, 1, 0, 6, 3, 0},  {216, 0, 0, 99, 0, 0}, {20, 0, 0, 19, 2, 0},
        {21, 1, 0, 18, 3, 0}, {28, 0, 0, 27, 2, 0}, {36, 0, 0, 35, 1, 6},  {34, 2, 3, 37, 3, 3},
        {31, 3, 0, 24, 1, 0}, {33, 0, 0, 32, 2, 0}, {216, 3, 0, 99, 1, 0}, {99, 2, 0, 99, 0, 0},
    };
    // This checks likeness, not which images are right. Tile 0 of 36 in direction 0 is also
    // written out in TrackOfEachFamily, which ties tile 6 of 35 in direction 1 to 0x3BD8.
    ExpectReuses(cases);
}

TEST_F(Rt15, UnpaintedTypesDrawNothing) {
    // All but 50 are painted for ride type 90, which shares these painters, so they show that ride
    // type 15's own table leaves them out. 249 and 252 are past its last entry, 248.
    const Tile cases[] = {{50, 0}, {52, 0}, {126, 0}, {207, 0}, {208, 0}, {249, 0}, {252, 0}};
    ExpectNothing(cases);
}

TEST_F(Rt15, TurnTilesInsideAndPastTheEdgedTurn) {
    // The type is 23 throughout, with tiles 0 to 6. Tile 4 has no picture but still logs "gen
    // +32"; tile 7 is past the turn and must log nothing, which the empty string stands for.
    struct Case {
        int d, s;
        std::string expected;
    } cases[] = {
        {2, 3, "box T|0x3B89 l16,16,2 b16,16,27 | block 3,4,7,8 | gen +32"},
        {2, 6, "box T|0x3B8B l1,32,27 b27,0,0 | metal s4 t0 | block 2,4,5,8 | gen +32"},
        {1, 6,
         "box T|0x3B86 l32,20,4 b0,6,0 | box T|0x3B91 l32,1,27 b0,27,0 | metal s4 t0 | block 0,4,6,7 | "
         "tunnel 0 +0 t0 | gen +32"},
        {0, 4, "gen +32"},
        {0, 7, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("23 d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        const std::string painted = Piece(23, c.d, c.s);
        // Compared as plain text, so that not even a clearance may be logged.
        if (c.expected.empty())
            EXPECT_EQ(painted, "");
        else
            EXPECT_TRUE(m_Log.Matches(c.expected)) << painted;
    }
}

TEST_F(Rt15, FourTileTurns) {
    // The images of 43 fit a run of three for each direction, for tiles 0, 2 and 3, starting at
    // 0x3B33; tile 1 has none. Tile 2 in direction 3 is 0x3B33 + 9 + 1 = 0x3B3D. Type 42 in
    // direction 0, tile 0, is 43 in direction 1, tile 3: 0x3B33 + 3 + 2 = 0x3B38. The base images
    // of 45 run the same way from 0x3B3F, and its edges follow from a separate run.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {43, 0, 0, "box T|0x3B33 l32,20,4 b0,6,0 | metal s4 t0 e0 | block 2,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {43, 2, 1, "gen +32"},
        {43, 3, 2, "box T|0x3B3D l16,16,4 b0,16,0 | block 2,4,6,8 | gen +32"},
        // 42 draws 43 turned by one, its tiles in the order 3, 1, 2, 0.
        {42, 0, 0, "box T|0x3B38 l32,20,4 b0,6,0 | metal s4 t0 e0 | block 0,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {45, 2, 0, "box T|0x3B45 l32,1,27 b0,27,0 | metal s4 t0 | block 1,4,6,7 | gen +32"},
        {45, 2, 2, "box T|0x3B46 l16,16,2 b0,0,27 | block 0,4,5,6 | gen +32"},
        {45, 2, 3, "box T|0x3B47 l1,32,27 b27,0,0 | metal s4 t0 | block 2,4,5,8 | gen +32"},
        {45, 1, 3,
         "box T|0x3B44 l32,20,4 b0,6,0 | box T|0x3B4B l32,1,27 b0,27,0 | metal s4 t0 | block 0,4,6,7 | "
         "tunnel 0 +0 t0 | gen +32"},
        {45, 3, 0,
         "box T|0x3B48 l20,32,4 b6,0,0 | box T|0x3B4C l1,32,27 b27,0,0 | metal s4 t0 | block 0,4,5,8 | "
         "tunnel 1 +0 t0 | gen +32"},
        // The sloped turns' ends are plain sprites off the origin; their middle only raises the height.
        {47, 0, 0, "spr T|0x3BF7 o0,6 l32,20,4 | metal s4 t0 e8 | block 2,4,6,7 | tunnel 0 -8 t1 | gen +72"},
        {47, 0, 3, "spr T|0x3BF8 o6,0 l20,32,4 | metal s4 t0 e8 | block 1,4,5,8 | tunnel 1 +8 t2 | gen +72"},
        {47, 1, 1, "gen +56"},
        {48, 1, 0, "spr T|0x3BFC o6,0 l20,32,4 | metal s4 t0 e10 | block 2,4,5,8 | gen +72"},
        {49, 2, 3, "spr T|0x3C04 | metal s4 t0 e8 | block | gen +72"},
        {49, 3, 0, "spr T|0x3C05 o6,0 | metal s4 t0 e8 | block 0,4,5,8 | tunnel 1 +8 t2 | gen +72"},
        {46, 0, 0, "spr T|0x3C02 o0,6 | metal s4 t0 e8 | block 0,4,6,7 | tunnel 0 -8 t1 | gen +72"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        // The sloped turns have pictures on tiles 0 and 3 only, so their images run in twos. For
        // 49 from 0x3BFF, direction 2 tile 3 is 0x3BFF + 4 + 1 = 0x3C04, and 46 in direction 0,
        // tile 0, shows 0x3C02, the image of 49 in direction 1, tile 3.
        const std::string painted = Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << painted;
    }
}

TEST_F(Rt15, ShiftsAndLoopsRunBackwardsInDirections2And3) {
    // Directions 2 and 3 are directions 0 and 1 counted from the other end: tile 3 - s for the
    // four-tile shifts and 9 - s for the ten-tile loops, so tile 2 of 41 in direction 2 is tile 7
    // in direction 0. The last row differs: tiles 4 and 5 of 40 in direction 0 match because both
    // log only a clearance.
    const Reuse cases[] = {
        {38, 2, 0, 38, 0, 3}, {38, 2, 3, 38, 0, 0}, {39, 3, 1, 39, 1, 2}, {40, 2, 9, 40, 0, 0},
        {40, 3, 0, 40, 1, 9}, {41, 2, 2, 41, 0, 7}, {40, 0, 5, 40, 0, 4},
    };
    ExpectReuses(cases);
    // Literal text for some of the same tiles, since two pieces can agree and still both show the
    // wrong image. The row for 38 in direction 2, tile 0, fixes tile 3 of direction 0 along with
    // it.
    struct Case {
        int type, d, s;
        std::string expected;
    } tiles[] = {
        {38, 2, 0, "box T|0x3BC2 l32,20,4 b0,6,0 | metal s4 t0 e0 | block 3,4,6,7 | gen +32"},
        {38, 2, 3, "box T|0x3BBF | metal s4 t0 e0 | block 0,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {38, 1, 1, "spr T|0x3BC4 o0,0 l26,32,4 | metal s6 t0 e1 | block 0,2,4,5,6,8 | gen +32"},
        {39, 0, 2, "spr T|0x3BC9 l32,26,4 | block 0,1,4,5,6,7 | gen +32"},
        {39, 1, 1, "box T|0x3BCC l26,32,4 b6,0,0 | metal s7 t0 e0 | block 1,3,4,5,7,8 | gen +32"},
        {40, 2, 9, "spr T|0x3C17 o0,6 l32,20,4 | block 0,1,4,5,6,7 | tunnel 0 -8 t1 | gen +56"},
        {40, 3, 0, "spr T|0x3C26 o6,0 l20,32,8 | block 1,3,4,5,7,8 | tunnel 1 -8 t1 | gen +56"},
        {40, 0, 4, "gen +48"},
        {40, 1, 5, "gen +48"},
        {40, 0, 3, "spr T|0x3C1A z+32 o0,0 l32,16,4 | block 0,1,4,5,6,7 | gen +48"},
        {41, 0, 6, "spr T|0x3C36 z+32 l32,16,4 | block 0,1,4,5,6,7 | gen +48"},
        {41, 0, 0, "spr T|0x3C3A o0,6 l32,20,8 | block 0,2,4,6,7 | tunnel 0 -8 t1 | gen +56"},
        {41, 1, 8, "spr T|0x3C2C o0,0 l26,32,4 | block 0,2,4,5,6,8 | gen +72"},
    };
    for (const Case& c : tiles) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        const std::string painted = Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << painted;
    }
}

TEST_F(Rt15, LoopUprightTakesItsChildOnlyWhereItsColumnStands) {
    // The column is logged between push and pop, after the upright and before the child; r1 marks
    // a column that stood and r0 one that could not. main and child repeat the two images as
    // numbers, because the links between paint structs are checked apart from the text.
    struct Case {
        int type, d, s;
        uint32_t main, child;
        std::string expected;
    } cases[] = {
        {40, 0, 2, 0x3C19, 0x3C27,
         "box T|0x3C19 z+0 o16,0 l3,16,120 b16,0,0 | push | metal s1 t6 e0 z-8 cT r1 | pop | "
         "child T|0x3C27 z+0 o16,0 l3,16,120 b16,0,0 | block 1,4,5,7 | gen +168"},
        {40, 1, 7, 0x3C24, 0x3C2A,
         "box T|0x3C24 o16,16 | push | metal s3 t8 z-8 | pop | child T|0x3C2A | block 3,4,7,8 | gen +168"},
        {41, 0, 7, 0x3C35, 0x3C3C,
         "box T|0x3C35 o12,0 | push | metal s0 t6 | pop | child T|0x3C3C | block 0,4,5,6 | gen +168"},
        {41, 3, 2, 0x3C2D, 0x3C3E,
         "box T|0x3C2D o0,16 | push | metal s2 t9 | pop | child T|0x3C3E | block 2,4,6,8 | gen +168"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
        // The child hangs on the upright, not on a part of the column.
        const PaintStruct* upright = nullptr;
        // Only the low 19 bits hold the image number compared here; the bits above them are masked
        // off so they cannot spoil the match.
        for (const PaintStruct* p : Structs())
            if ((p->m_Image & 0x7FFFF) == c.main)
                upright = p;
        // Must stop the test, as Chain is called on this pointer next. The size check below does
        // the same for chain[1].
        ASSERT_NE(upright, nullptr);
        const auto chain = Chain(upright);
        ASSERT_GE(chain.size(), 2u);
        // Index 1 is the struct linked straight after the upright. Were the child attached to the
        // column painted in between, it would not be found here, though the log text could look
        // the same.
        EXPECT_EQ(chain[1]->m_Image & 0x7FFFF, c.child);

        // With the land over the column's foot the column cannot stand: no child.
        SetLand(LAND + 9);
        // Same tile again, now with the land raised by 9: the metal entry turns to r0, and the
        // upright, blocks and clearance stay as before.
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches("box | push | metal r0 | pop | block | gen +168")) << m_Log.Text();
        EXPECT_EQ(m_Log.Text().find("child"), std::string::npos);
        // Put back for the next case, whose column has to stand in its first paint.
        SetLand(LAND);
    }
}

TEST_F(Rt15, TallTrackAndTheTrigger) {
    // For type 114 the posts logged as 0x6446 to 0x6449 follow the direction, 0x6446 + d. The last
    // sprite is 0x643E plus the direction turned by two, and 4 more when the countdown is 1 or 3:
    // direction 2 gives 0x643E, or 0x6442 with a countdown, and direction 3 with a countdown gives
    // 0x643E + 1 + 4 = 0x6443.
    struct Case {
        int type, d, byte5;
        std::string expected;
    } cases[] = {
        {96, 0, 0,
         "box T|0x3C07 z+0 o0,0 l28,28,4 b2,2,0 | box T|0x3C0B l28,28,2 b2,2,99 | block 0,1,2,3,4,5,6,7,8 | "
         "tunnel 0 -8 t1 | tunnel 1 +56 t1 | gen +104"},
        {97, 3, 0, "box T|0x3C07 | box T|0x3C0B | block | tunnel 0 -8 t1 | tunnel 1 +56 t1 | gen +104"},
        {96, 2, 0, "box T|0x3C09 l28,28,4 | box T|0x3C0D l2,28,60 b28,2,2 | block 0,1,2,3,4,5,6,7,8 | gen +104"},
        {98, 2, 0, "box T|0x3C11 | box T|0x3C15 l28,28,2 b2,2,99 | block | gen +104"},
        {95, 0, 0, "box T|0x3C10 | box T|0x3C14 | block | tunnel 0 -8 t2 | gen +104"},
        {114, 0, 0x00,
         "tunnel 0 +0 t0 | spr 3|0x57C7 z+0 o0,0 l32,32,2 | metal s5 t0 | metal s8 t0 | block 0,1,2,3,4,5,6,7,8 | "
         "box T|0x3ABF l32,20,1 b0,6,3 | spr 3|0x6446 z+3 o26,0 l1,1,20 | spr 3|0x6446 z+3 o26,31 | "
         "spr 3|0x6440 z+3 o6,0 l1,1,20 | gen +48"},
        {114, 2, 0x00, "tunnel | spr | metal | metal | block | box | spr 3|0x6448 | spr | spr 3|0x643E o26,31 | gen"},
        {114, 2, 0x10, "tunnel | spr | metal | metal | block | box | spr | spr | spr 3|0x6442 | gen"},
        {114, 3, 0x30,
         "tunnel 1 +0 t0 | spr | metal s6 | metal s7 | block | box T|0x3AC0 l20,32,1 b6,0,3 | spr 3|0x6449 o0,26 | "
         "spr 3|0x6449 o31,26 | spr 3|0x6443 o31,6 | gen +48"},
    };
    for (const Case& c : cases) {
        // byte5 is printed in decimal, so 0x30 appears as 48 in a failure.
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " byte5 " + std::to_string(c.byte5));
        TileElement* e = Set(c.type, c.d);
        // The countdown is the upper half of byte5: 0x10 gives 1 and 0x30 gives 3. It is set
        // before Paint, since the sprite depends on it.
        track_element_set_countdown(e, c.byte5 >> 4);
        Paint(e);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}

TEST_F(Rt15, DiagonalsDrawOneSpriteAndOneColumn) {
    // A diagonal covers four tiles, but its picture hangs on one that changes with the direction:
    // tile 1 in direction 0, 3 in direction 1 and 0 in direction 3. The column stands on tile 3,
    // on segment 1, 0, 2 or 3 for directions 0 to 3. Tile 3 in direction 1 therefore has both. The
    // large box starts at -16,-16 and is 32 wide, so it reaches over the tile's corner into its
    // neighbours.
    struct Case {
        int type, d, s;
        bool lift;
        std::string expected;
    } cases[] = {
        {141, 0, 1, false, "box T|0x3C5F z+0 o-16,-16 l32,32,4 b-16,-16,0 | block 0,4,5,6 | gen +32"},
        {141, 0, 1, true, "box T|0x3C7B | block | gen +32"},
        {141, 0, 0, false, "block 2,4,6,8 | gen +32"},
        {141, 1, 3, false, "box T|0x3C60 | metal s0 t0 e0 | block 0,4,5,6 | gen +32"},
        {141, 2, 3, false, "metal s2 t0 e0 | block 2,4,6,8 | gen +32"},
        {146, 1, 3, false, "box T|0x3C74 o-16,-16 l16,16,4 b0,0,0 | metalS s0 t0 e21 | block 0,4,5,6 | gen +72"},
        {146, 1, 3, true, "box T|0x3C74 l16,16,4 | metalS | block | gen"},
        {151, 3, 0, false, "box T|0x3C74 o-16,-16 l16,16,4 b0,0,0 | block 0,4,5,6 | gen +72"},
        {150, 0, 0, false, "block 2,4,6,8 | gen +48"},
        {150, 1, 0, false, "block 3,4,7,8 | gen +56"},
        {148, 0, 1, false, "box T|0x3C6D | block | gen +56"},
        {149, 3, 3, false, "metalS s3 t0 e28 | block 3,4,7,8 | gen +104"},
        {143, 3, 3, false, "metalS s3 t0 e36 | block | gen +104"},
        {152, 0, 3, false, "metalS s1 t0 e8 | block 1,4,5,7 | gen +72"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.lift ? " lift" : ""));
        // The lift changes the picture of 141, from 0x3C5F to 0x3C7B, but not that of 146. Tiles
        // without a picture keep a clearance that can depend on the direction: tile 0 of 150 has
        // +48 in direction 0 and +56 in direction 1.
        const std::string painted = Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << painted;
    }
}

TEST_F(Rt15, TwoQuarterTurns) {
    // 88 d0 records its tunnels on three tiles only.
    for (int s = 0; s < 8; ++s) {
        SCOPED_TRACE("88 d0 s" + std::to_string(s));
        const std::string painted = Piece(88, 0, s);
        // Null for the five tiles that must have no tunnel. Tile 0 is the low end at +0; tile 7 is
        // the far end at +8.
        const char* tunnel = s == 0   ? "tunnel 0 +0 t0"
                             : s == 3 ? "tunnel 1 +8 t0"
                             : s == 7 ? "tunnel 0 +8 t0"
                                      : nullptr;
        // Searches the text instead of matching all of it, so this loop is about tunnels alone and
        // the other entries are free.
        if (tunnel != nullptr)
            EXPECT_NE(painted.find(tunnel), std::string::npos) << painted;
        else
            EXPECT_EQ(painted.find("tunnel"), std::string::npos) << painted;
    }
    // Types 87 to 90 have tiles 0 to 7, types 91 to 94 tiles 0 to 13. The supports tell the two
    // ends apart: 90 in direction 0 has e6 and a tunnel at +8 on tile 0, but e2 and a tunnel at +0
    // on tile 7. The rows with a bare "gen +32" are tiles inside the turn that have no picture.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {89, 0, 0,
         "box T|0x3B52 l32,20,4 b0,6,0 | box T|0x3B59 l32,1,27 b0,27,0 | metal s4 t0 e6 | block 0,4,5,6,7 | "
         "tunnel 0 +8 t0 | gen +32"},
        {90, 0, 0, "box T|0x3B5B l32,20,4 b0,6,0 | metal s4 t0 e6 | block 2,4,6,7,8 | tunnel 0 +8 t0 | gen +32"},
        {90, 0, 7,
         "box T|0x3B60 | box T|0x3B67 l32,1,27 b0,27,0 | metal s4 t0 e2 | block 0,4,5,6,7 | tunnel 0 +0 t0 | "
         "gen +32"},
        {88, 2, 2, "box T|0x3B54 l16,16,2 b0,0,27 | block 0,4,5,6 | gen +32"},
        {88, 2, 0, "box T|0x3B53 l32,1,27 b0,27,0 | metal s4 t0 e2 | block 1,4,5,6,7 | gen +32"},
        {88, 2, 4,
         "box T|0x3B56 l20,32,4 b6,0,0 | box T|0x3B5A l1,32,27 b27,0,0 | metal s4 t0 e2 | block 0,4,5,6,8 | "
         "tunnel 1 +0 t0 | gen +32"},
        {87, 1, 5, "gen +32"},
        {92, 2, 13, "box T|0x3BA6 l32,20,4 b0,6,0 | metal s4 t0 e7 | block 3,4,6,7,8 | gen +32"},
        {94, 1, 0, "box T|0x3BAE l20,32,4 b6,0,0 | metal s4 t0 e7 | block 3,4,5,7,8 | gen +32"},
        {94, 2, 3, "box T|0x3BB5 l16,16,2 b16,16,27 | block 3,4,7,8 | gen +32"},
        {91, 3, 0, "box T|0x3BAD l20,32,4 b6,0,0 | metal s4 t0 e1 | block 1,4,5,7,8 | tunnel 1 +0 t0 | gen +32"},
        {93, 0, 4, "gen +32"},
        {92, 3, 11, "gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        const std::string painted = Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << painted;
    }
}

TEST_F(Rt15, OneTileTransitions) {
    // Support offset and clearance go together here: e8 with +56, e3 with +48 and e6 with +40. The
    // larger offset of e6 thus goes with the lower clearance, so neither value can be worked out
    // from the other by a fixed step.
    struct Case {
        int type, d;
        std::string expected;
    } cases[] = {
        {229, 0,
         "box T|0x3D25 l32,20,4 b0,6,0 | box T|0x3D28 l32,1,35 b0,27,0 | metalA s4 t0 e8 | block 4,6,7 | "
         "tunnel 0 +8 t2 | gen +56"},
        {116, 3, "box T|0x3D0E l1,32,35 b27,0,0 | metalA s4 t0 e8 | block 4,5,8 | tunnel 1 +8 t2 | gen +56"},
        {241, 0, "box T|0x3CF9 l32,20,4 b0,6,0 | metalA s4 t0 e3 | block 4,6,7 | tunnel 0 +0 t0 | gen +48"},
        {233, 1, "box T|0x3D2A l1,32,35 b27,0,0 | metalA s4 t0 e3 | block 4,5,8 | tunnel 1 +0 t2 | gen +48"},
        {236, 3, "box T|0x3D38 l20,32,4 b6,0,0 | metalA s4 t0 e6 | block 4,5,8 | tunnel 1 -8 t0 | gen +40"},
        {243, 1,
         "box T|0x3D04 l20,32,4 | box T|0x3D0B l1,32,35 b27,0,0 | metalA s4 t0 e6 | block | tunnel 1 +8 t12 | "
         "gen +40"},
        {245, 0, "box T|0x3D09 | box T|0x3D0C l32,1,35 | metalA e6 | block 4,6,7 | tunnel 0 +8 t12 | gen +40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d));
        const std::string painted = Piece(c.type, c.d);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << painted;
    }
}

TEST_F(Rt15, TurnsOntoTheDiagonal) {
    // These turns have tiles 0 to 4. Boxes 34 long reach 2 past the 32 of a tile, and the one of
    // 18 does too, as it starts at 16. The last row is a reuse: 140 in direction 1, tile 4, shows
    // 0x3CE9, the image of 137 in direction 0, tile 0. Tiles 2 and 3 can be bare blocks, as 135
    // and 133 show.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {133, 0, 3, "block 1,4,5,7 | gen +32"},
        {136, 1, 0, "box T|0x3CCC l16,16,4 b16,16,0 | metal s3 t0 e0 | block 3,4,5,6,7,8 | gen +32"},
        {136, 0, 4, "box T|0x3CD5 l20,32,4 b6,0,0 | metal s4 t0 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {135, 2, 4, "box T|0x3CB9 l32,20,4 b0,6,0 | metal s4 t0 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {135, 0, 2, "block 0,4,5,6 | gen +32"},
        {133, 1, 1, "box T|0x3CCE l16,34,4 b0,0,0 | block 0,2,4,5,6,8 | gen +32"},
        {134, 2, 2, "box T|0x3CC3 l28,28,4 b4,4,0 | block 2,3,4,7,8 | gen +32"},
        {137, 0, 0, "box T|0x3CE9 l32,1,27 b0,27,0 | metal s4 t0 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {137, 1, 4, "box T|0x3CF0 l18,16,1 b16,0,27 | metal s1 t0 | block 1,4,5,6,7,8 | gen +32"},
        {138, 2, 1, "box T|0x3CE2 l34,16,1 b0,0,27 | block 0,1,4,5,6,7 | gen +32"},
        {138, 3, 0, "box T|0x3CE5 l1,32,27 b27,0,0 | metal s4 t0 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {138, 3, 1, "box T|0x3CE6 l16,32,4 b0,0,0 | block 0,2,4,5,6,8 | gen +32"},
        {140, 1, 4, "box T|0x3CE9 | metal s4 | block | tunnel 0 +0 t0 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        const std::string painted = Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << painted;
    }
}

TEST_F(Rt15, DiagonalsWithARaisedLayer) {
    // The second box is a layer 1 high above the track, at 27 on level 161 and at 35 on 164, whose
    // clearance is higher too. On 170 in direction 0 the layer's box is the only one. In direction
    // 2 the picture hangs on tile 2, while the column again stands on tile 3.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {161, 2, 2,
         "box T|0x3CAF z+0 o-16,-16 l32,32,4 b-16,-16,0 | box T|0x3CB3 o-16,-16 l32,32,1 b-16,-16,27 | "
         "block 0,4,5,6 | gen +32"},
        {161, 2, 3, "metal s2 t0 e0 | block 2,4,6,8 | gen +32"},
        {170, 0, 1, "box T|0x3C97 o-16,-16 l32,32,1 b-16,-16,27 | block 0,4,5,6 | gen +32"},
        {170, 0, 0, "block 2,4,6,8 | gen +32"},
        {162, 1, 3, "box T|0x3CA6 l32,32,4 | metalS s0 t0 e0 | block 0,4,5,6 | gen +48"},
        {164, 0, 1, "box T|0x3C9B | box T|0x3C9F l32,32,1 b-16,-16,35 | block | gen +56"},
        {166, 0, 0, "block 2,4,6,8 | gen +48"},
        {166, 1, 0, "block 3,4,7,8 | gen +56"},
        {167, 3, 3, "metalS s3 t0 e4 | block 3,4,7,8 | gen +56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        const std::string painted = Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << painted;
    }
}

TEST_F(Rt15, FourTileTurnsOffAndOntoASlope) {
    // Only tiles 0 and 3 are drawn; the rows for tiles 1 and 2 log just "gen +56", less than the
    // +72 of the ends. The thin boxes keep the picture at 6 but put their bounds at 27 on the far
    // side. Tile 3 of 218 in direction 2 takes e10, where the other ends listed take e8.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {219, 0, 0,
         "box T|0x3D64 z+0 o0,6 l32,1,35 b0,27,0 | metal s4 t0 e8 | block 0,4,6,7 | tunnel 0 +8 t2 | gen +72"},
        {219, 0, 1, "gen +56"},
        {218, 0, 0, "spr T|0x3D61 o0,6 l32,20,4 | metal s4 t0 e8 | block 2,4,6,7 | tunnel 0 -8 t1 | gen +72"},
        {218, 2, 3, "box T|0x3D66 o6,0 l1,32,35 b27,0,0 | metal s4 t0 e10 | block 2,4,5,8 | gen +72"},
        {217, 3, 0, "spr T|0x3D6A o6,0 l20,32,4 | metal s4 t0 e8 | block 1,4,5,8 | tunnel 1 -8 t1 | gen +72"},
        {220, 3, 0, "box T|0x3D6F o6,0 l1,32,35 b27,0,0 | metal s4 t0 e8 | block 0,4,5,8 | tunnel 1 +8 t2 | gen +72"},
        {220, 1, 2, "gen +56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        const std::string painted = Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << painted;
    }
}

TEST_F(Rt15, SevenTileTurnsOffAndOntoASlope) {
    // Clearance is +72 except on the middle tile 3, which has +64. The 1,1,35 boxes at 30,30
    // shrink the bounds to the far corner of a tile; they occur on tile 3 of 222 and on tile 2 of
    // 224, both in direction 2. Tile 4 of 224 in direction 0 has a clearance and nothing else.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {223, 0, 0, "box T|0x3D42 l32,1,35 b0,27,0 | metal s4 t0 e8 | block 0,4,6,7 | tunnel 0 +8 t2 | gen +72"},
        {223, 0, 2, "box T|0x3D41 l32,1,35 b0,27,0 | block 0,1,4,5,6,7 | gen +72"},
        {221, 3, 0, "box T|0x3D5C l20,32,4 b6,0,0 | metal s4 t0 e8 | block 1,4,5,8 | tunnel 1 -8 t1 | gen +72"},
        {222, 0, 3, "spr T|0x3D3B o0,0 l16,16,4 | block 0,4,5,6 | gen +64"},
        {222, 2, 3, "box T|0x3D45 l1,1,35 b30,30,0 | block 3,4,7,8 | gen +64"},
        {222, 2, 6, "box T|0x3D47 l1,32,35 b27,0,0 | metal s4 t0 e8 | block 2,4,5,8 | gen +72"},
        {222, 3, 2, "spr T|0x3D49 l16,32,4 | block 0,2,4,5,6,8 | gen +72"},
        {224, 3, 2, "box T|0x3D5A l1,32,35 b27,0,0 | block 0,2,4,5,6,8 | gen +72"},
        {224, 1, 5, "spr T|0x3D4E l32,16,4 | block 0,1,4,5,6,7 | gen +72"},
        {224, 0, 4, "gen +72"},
        {224, 2, 2, "box T|0x3D55 l1,1,35 b30,30,0 | block 0,1,4,5,6,7 | gen +72"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        const std::string painted = Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << painted;
    }
}
