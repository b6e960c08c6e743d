/*
 * Checks what ride type 50 paints by comparing the log of one paint at a time with written
 * expectations. The log holds the latest paint alone, so each check has to follow its own Piece or
 * Paint call. Literal rows pin chosen pieces, reuse rows tie further pieces to them, and the
 * animated piece is checked by hand because its pictures depend on the ticks and the ghost flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"
#include "tests/game/paint/tracks/TrackedRideCensus.h"

namespace {

using Rt50 = TrackRideTypeFixture<50>;

}  // namespace

TEST_F(Rt50, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt50_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt50, 50, (TrackPaintSweepOptions{}))

TEST_F(Rt50, PiecesOfEachFamily) {
    // d is the direction and s the tile within the piece. Signed heights count from the track's
    // own height. A row with "gen" alone, such as 43 d2 s1, is a tile without a picture that still
    // raises the general support height.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {0, 0, 0, "box T|0x70C6 z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t3 e0 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {99, 1, 0, "box T|0x7103 o0,0 l20,32,4 b6,0,0 | metalA s4 t3 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {1, 1, 0, "station-images | box 3|0x57C4 l28,32,4 | child T|0x70C7 o0,0 l20,32,4 | metal s6 t3 | ..."},
        {4, 0, 0,
         "box T|0x70D0 l32,20,4 b0,6,0 | box T|0x70DC l32,1,24 b0,27,0 | metalA s4 t3 e8 | block 4,6,7 | "
         "tunnel 0 -8 t1 | gen +56"},
        {6, 3, 0,
         "box T|0x70CB l20,32,4 b6,0,0 | box T|0x70D7 l1,32,16 b27,0,0 | metalA e3 | block 4,5,8 | "
         "tunnel 1 +0 t0 | gen +48"},
        {9, 2, 0, "box T|0x70CE | box T|0x70DA l32,1,16 | metalA e6 | block 4,6,7 | tunnel 0 +8 t12 | gen +40"},
        {12, 0, 0, "box T|0x70CE | box T|0x70DA l32,1,16 | metalA e6 | block 4,6,7 | tunnel 0 +8 t0 | gen +40"},
        {12, 1, 0, "box T|0x70CF | box T|0x70DB | metalA | block 4,5,8 | tunnel 1 -8 t0 | gen +40"},
        {50, 0, 0,
         "box T|0x70E0 o0,0 l26,24,4 b6,2,0 | metal s4 t3 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t0 | "
         "gen +32"},
        {50, 1, 0, "box T|0x70E1 l26,26,4 b0,0,0 | metal | block | gen +32"},
        {50, 2, 0, "box T|0x70E2 l24,26,4 b2,6,0 | metal | block | tunnel 1 +0 t0 | gen +32"},
        {50, 3, 0, "box T|0x70E3 l24,24,4 b6,6,0 | metal | block | tunnel 1 +0 t0 | tunnel 0 +0 t0 | gen +32"},
        {43, 0, 0, "box T|0x70E4 o0,0 l32,20,4 b0,6,0 | metal s4 t3 | block 2,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {43, 1, 2, "box T|0x70E8 l16,16,4 b16,0,0 | block 1,4,5,7 | gen +32"},
        {43, 3, 0, "box T|0x70ED l20,32,4 b6,0,0 | metal | block 0,4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {43, 3, 3, "box T|0x70EF l32,20,4 b0,6,0 | metal | block 3,4,6,7 | gen +32"},
        {43, 2, 1, "gen +32"},
        {42, 0, 1, "gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt50, ReusedEntriesDrawTheirSourcesTilesUnturned) {
    // The first three numbers are the piece under test, the last three its source. In {42, 3, 2,
    // 43, 0, 2} direction 3 + 1 wraps to 0; tiles 0 and 3 trade places, while tile 2 stays.
    const Reuse cases[] = {
        {0, 2, 0, 0, 0, 0},   {0, 3, 0, 0, 1, 0},   {99, 2, 0, 99, 0, 0}, {10, 0, 0, 4, 2, 0},
        {10, 3, 0, 4, 1, 0},  {15, 1, 0, 6, 3, 0},  {51, 0, 0, 50, 3, 0}, {51, 1, 0, 50, 0, 0},
        {42, 0, 0, 43, 1, 3}, {42, 1, 3, 43, 2, 0}, {42, 3, 2, 43, 0, 2}, {173, 2, 0, 173, 0, 0},
    };
    ExpectReuses(cases);
}

TEST_F(Rt50, UnpaintedTypesAndTilesDrawNothing) {
    const Tile cases[] = {{5, 0},  {7, 0},  {8, 0},   {11, 0}, {13, 0}, {14, 0},
                          {16, 0}, {98, 0}, {174, 0}, {43, 4}, {42, 7}};
    ExpectNothing(cases);
}

// These types have their column logged as metalA; 10 and 15 get there through their sources 4 and
// 6. Type 1 stands apart with a plain metal column.
TEST_F(Rt50, StraightPiecesOnTheOtherTilesHaveNoColumn) { ExpectAlternateColumns({0, 4, 6, 9, 10, 12, 15, 99}, {1}); }

TEST_F(Rt50, AnimatedPieceOverTheAnimatedOverlay) {
    SetTicks(6);
    Piece(173, 0);
    // The frame is OR-ed into the colour word before the picture number is added. The order
    // matters: 0x70F2 already has bit 1 set, so frame 3 gives 0x70F2 + 3 = 0x70F5, where OR-ing it
    // into the number would give 0x70F3. Ticks 6 give frame 1, ticks 13 frame 3.
    const uint32_t overlay = TRACK_PAINT_TEST_S | (TRACK_PAINT_TEST_T & 0x9F000000u) | 1;
    char expected[320];
    std::snprintf(expected, sizeof expected,
                  "box T|0x70F0 o0,0 l28,20,4 b2,6,0 | child 0x%X l28,20,4 b2,6,0 | box 0x%X l26,1,24 b4,28,0 | "
                  "wood t0 c3 | block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t0 | gen +32",
                  overlay + 0x70F2, overlay + 0x70FA);
    EXPECT_TRUE(m_Log.Matches(expected));
    Piece(173, 1);
    EXPECT_TRUE(
        m_Log.Matches("box T|0x70F1 l20,28,4 b6,2,0 | child l20,28,4 b6,2,0 | box l1,26,24 b28,4,0 | wood t1 | "
                      "block | tunnel 1 | gen +32"));
    // A ghost: the overlay is the ghost word with the frame.
    SetTicks(13);
    // Set and Paint are called apart because the ghost flag has to be on the element before it is
    // painted.
    TileElement* e = Set(173, 2);
    tile_element_set_ghost(e, true);
    Paint(e);
    const uint32_t ghost = g_PaintColourWords.m_Track;
    const std::vector<uint32_t> images = m_Log.Images();
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[1], (ghost | 3) + 0x70F2);
    EXPECT_EQ(images[2], (ghost | 3) + 0x70FA);
}
