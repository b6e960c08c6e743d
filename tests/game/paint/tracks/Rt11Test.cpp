/*
 * Checks ride type 11's track painting one tile at a time, by matching the fixture's log against
 * patterns and, where exact colour bits matter, by reading the image words themselves. Tables of
 * reused and empty tiles cover the entries that have no pattern of their own. The animated piece
 * also depends on the tick count, which has to be set before the tile is painted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"
#include "tests/game/paint/tracks/TrackedRideCensus.h"

namespace {

using Rt11 = TrackRideTypeFixture<11>;

}  // namespace

TEST_F(Rt11, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt11_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt11, 11, (TrackPaintSweepOptions{}))

TEST_F(Rt11, PiecesOfEachFamily) {
    struct Case {
        int type, d, s;
        // An entry gives only the details that matter to its case, and a closing "..." leaves the
        // rest of the log unchecked.
        std::string expected;
    } cases[] = {
        {0, 0, 0, "spr T|0x7096 z+0 o0,6 l32,20,2 | metal s4 t3 e0 z+0 cS | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {0, 1, 0, "spr T|0x7097 z+0 o6,0 l20,32,2 | metal s4 t3 e0 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {113, 3, 0, "spr T|0x7099 o6,0 l20,32,2 | metal s4 t3 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {1, 0, 0, "station-images ride3 f0 | box 3|0x57C3 | child T|0x7096 o0,6 | metal s5 t3 | metal s8 t3 | ..."},
        {4, 1, 0, "box T|0x70A0 z+0 o2,0 l20,32,2 b6,0,0 | metal s4 t3 e8 | block 4,5,8 | tunnel 1 +8 t2 | gen +56"},
        {6, 2, 0, "box T|0x709D o0,2 l32,20,2 b0,6,0 | metal s4 t3 e3 | block 4,6,7 | tunnel 0 +0 t2 | gen +48"},
        {9, 0, 0, "box T|0x709F o0,2 l32,20,2 b0,6,0 | metal s4 t3 e6 | block 4,6,7 | tunnel 0 -8 t0 | gen +40"},
        {7, 1, 0,
         "box T|0x70A7 o0,0 l20,32,2 b6,0,0 | box T|0x70AA o0,0 l1,32,67 b27,0,0 | metalA s4 t3 e12 | block 4,5,8 | "
         "tunnel 1 +24 t2 | gen +72"},
        {8, 2, 0,
         "box T|0x70AE l32,20,2 b0,6,0 | box T|0x70B1 l32,1,67 b0,27,0 | metalA s4 t3 e20 | block 4,6,7 | "
         "tunnel 0 +24 t2 | gen +72"},
        {5, 2, 0, "box T|0x70B4 o0,0 l32,1,99 b0,27,0 | metalA s4 t3 e32 | block 4,6,7 | tunnel 0 +56 t2 | gen +104"},
        {5, 3, 0, "box T|0x70B5 l20,32,2 b6,0,0 | metalA e32 | block 4,5,8 | tunnel 1 -8 t1 | gen +104"},
        {50, 0, 0,
         "box T|0x70B6 o6,0 l26,24,2 b6,2,0 | metal s4 t3 e0 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t0 | gen +32"},
        {50, 1, 0, "spr T|0x70B7 o0,0 l26,26,2 | metal s4 | block 0,1,2,3,4,5,6,7,8 | gen +32"},
        {50, 3, 0, "spr T|0x70B9 o6,6 l24,24,2 | metal | block | tunnel 0 +0 t0 | tunnel 1 +0 t0 | gen +32"},
        {43, 0, 0, "spr T|0x70BA o0,6 l32,20,4 | metal s4 t3 e0 | block 2,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {43, 0, 2, "spr T|0x70BB o16,16 l16,16,4 | block 3,4,7,8 | gen +32"},
        {43, 2, 3, "spr T|0x70C2 o6,0 l20,32,4 | metal s4 | block 2,4,5,8 | gen +32"},
        {43, 3, 0, "spr T|0x70C3 o6,0 l20,32,4 | metal s4 | block 0,4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {43, 3, 1, "gen +32"},
        {42, 1, 1, "gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt11, ReusedEntriesDrawTheirSourcesTilesUnturned) {
    // Slopes read their source at (d + 2) & 3, so type 10 in direction 0 is type 4 in direction 2.
    // Type 51 turns by three. Type 42 turns by one and swaps sequences 0 and 3, while 1 and 2
    // stay.
    const Reuse cases[] = {
        {0, 2, 0, 0, 0, 0},   {0, 3, 0, 0, 1, 0},   {113, 2, 0, 113, 0, 0}, {10, 0, 0, 4, 2, 0},  {11, 1, 0, 5, 3, 0},
        {12, 3, 0, 9, 1, 0},  {13, 2, 0, 8, 0, 0},  {14, 0, 0, 7, 2, 0},    {15, 1, 0, 6, 3, 0},  {51, 0, 0, 50, 3, 0},
        {51, 2, 0, 50, 1, 0}, {42, 0, 0, 43, 1, 3}, {42, 0, 3, 43, 1, 0},   {42, 3, 2, 43, 0, 2}, {42, 2, 1, 43, 3, 1},
    };
    ExpectReuses(cases);
}

TEST_F(Rt11, UnpaintedTypesAndTilesPastAPieceDrawNothing) {
    const Tile cases[] = {{16, 0}, {44, 0}, {112, 0}, {172, 0}, {174, 0}, {255, 0}, {43, 4}, {42, 15}};
    ExpectNothing(cases);
}

// Types 5, 7 and 8 are the ones whose cases above expect metalA supports; 11, 13 and 14 reuse
// their tiles.
TEST_F(Rt11, CheckerboardColumnsLeaveTheRestOfThePiece) { ExpectAlternateColumns({5, 7, 8, 11, 13, 14}, {0, 1, 2, 3}); }

TEST_F(Rt11, AnimatedPieceStepsEveryFourTicks) {
    struct Case {
        uint32_t ticks;
        // The frame is ticks / 4, wrapped at four: 7 gives 1, 12 gives 3, and 16 gives 4, which
        // wraps to 0.
        uint32_t frame;
    } cases[] = {{0, 0}, {3, 0}, {4, 1}, {7, 1}, {8, 2}, {12, 3}, {16, 0}};
    // The overlay uses the S word plus bits 24 to 28 and bit 31 of the T word.
    const uint32_t overlay = TRACK_PAINT_TEST_S | (TRACK_PAINT_TEST_T & 0x9F000000u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        SetTicks(c.ticks);
        Piece(173, 0);
        char expected[320];
        std::snprintf(
            expected, sizeof expected,
            "spr T|0x7096 o0,6 l32,20,2 | child 0x%X z+0 o0,0 l28,20,2 b2,6,0 | box 0x%X o0,0 l26,1,24 b4,28,0 | "
            "wood t0 s0 c3 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t0 | gen +32",
            overlay | (0x70F2 + c.frame), overlay | (0x70FA + c.frame));
        EXPECT_TRUE(m_Log.Matches(expected));
    }
    SetTicks(5);
    Piece(173, 3);
    EXPECT_TRUE(
        m_Log.Matches("spr T|0x7097 o6,0 l20,32,2 | child l20,28,2 b6,2,0 | box l1,26,24 b28,4,0 | wood t1 | "
                      "block | tunnel 1 +0 t0 | gen +32"));
    // The mask keeps the image index and drops the colour bits. Tick 5 is frame 1 and direction 3
    // starts four images on, so 0x70F2 + 4 + 1 is 0x70F7.
    EXPECT_EQ(m_Log.Images()[1] & 0x7FFFF, 0x70F7u);
    EXPECT_EQ(m_Log.Images()[2] & 0x7FFFF, 0x70FFu);
}

TEST_F(Rt11, GhostOverlayIsTheGhostWord) {
    SetTicks(8);
    TileElement* e = Set(173, 0);
    // The ghost flag has to be on the element before Paint, since the colour word read below is
    // the one that paint left.
    tile_element_set_ghost(e, true);
    Paint(e);
    const uint32_t ghost = g_PaintColourWords.m_Track;
    ASSERT_EQ(g_PaintColourWords.m_Supports, ghost);
    const std::vector<uint32_t> images = m_Log.Images();
    // An ASSERT stops the test here if the count is wrong, so the indexing below stays within the
    // vector.
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0], ghost | 0x7096);
    // The 2 is the frame for tick 8. It is ORed into the ghost word before the base image is
    // added.
    EXPECT_EQ(images[1], (ghost | 2) + 0x70F2);
    EXPECT_EQ(images[2], (ghost | 2) + 0x70FA);
}

TEST_F(Rt11, GeneralHeightAtTheTopOfTheRange) {
    TileElement* e = Set(0, 0);
    // Type 0 adds 32 to its height, so 0xFFDF lands exactly on 0xFFFF, the value that stands for
    // no height; hence "gen none" in the pattern.
    Paint(0, 0, 0xFFFF - 32, 0, e);
    EXPECT_TRUE(m_Log.Matches("spr | metal | block | tunnel | gen none"));
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 0xFFFF);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Slope, 0);
}
