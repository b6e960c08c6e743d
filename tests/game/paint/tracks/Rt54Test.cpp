/*
 * Checks what ride type 54 draws by painting one element at a time and matching the fixture's log
 * against expected text. A table covers chosen tiles of each family with and without the lift, and
 * later tests cover closed blocks, entries that borrow another type's drawing, tiles that draw
 * nothing, and the support anchor that some banked pieces leave in the paint session. Each match
 * reads the latest paint, so the order of paint and check matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"
#include "tests/game/paint/tracks/TrackedRideCensus.h"

namespace {

using Rt54 = TrackRideTypeFixture<54>;

}  // namespace

TEST_F(Rt54, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt54_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt54, 54, (TrackPaintSweepOptions{}))

TEST_F(Rt54, PiecesOfEachFamily) {
    // For the straight pieces, even directions block 4,6,7 and put the tunnel on side 0, while odd
    // ones block 4,5,8 and use side 1, with the box's x and y lengths swapped to match. Large e
    // values are easier to read modulo 65536: e65535 is -1 and e65503 is -33.
    struct Case {
        int type, d, s;
        bool lift;
        std::string expected;
    } cases[] = {
        {0, 0, 0, false,
         "box T|0x4227 z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t0 e65535 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {0, 0, 0, true, "box T|0x4231 | metalA | block | tunnel | gen +32"},
        {0, 1, 0, true, "box T|0x4232 l20,32,4 b6,0,0 | metalA | block 4,5,8 | tunnel 1 | gen +32"},
        {0, 2, 0, true, "box T|0x4233 | ..."},
        {0, 3, 0, true, "box T|0x4234 | ..."},
        {99, 0, 0, true, "box T|0x4229 | metalA e0 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {100, 3, 0, false, "box T|0x4230 l20,32,4 | metalA e0 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {216, 0, 0, true, "box T|0x422B | metalA e0 | ..."},
        {6, 1, 0, false, "box T|0x4236 l20,32,4 b6,0,0 | metalA e65532 | block 4,5,8 | tunnel 1 +0 t2 | gen +48"},
        {9, 2, 0, true, "box T|0x4257 l32,20,4 b0,6,0 | metalA e65529 | block 4,6,7 | tunnel 0 +8 t12 | gen +40"},
        {4, 3, 0, false, "box T|0x4240 | metalA e65527 | block 4,5,8 | tunnel 1 -8 t1 | gen +56"},
        {7, 1, 0, true,
         "box T|0x425E l20,32,4 b6,0,0 | box T|0x4261 o0,0 l1,32,67 b27,0,0 | metalA e65523 | block 4,5,8 | "
         "tunnel 1 +24 t2 | gen +72"},
        {8, 2, 0, false,
         "box T|0x4249 l32,20,4 | box T|0x424C l32,1,67 b0,27,0 | metalA e65515 | block 4,6,7 | "
         "tunnel 0 +24 t2 | gen +72"},
        {8, 3, 0, false, "box T|0x424A l20,32,4 | metalA | block | tunnel 1 -8 t1 | gen +72"},
        {5, 0, 0, false, "box T|0x424D l32,20,4 b0,6,0 | metalA e65503 | block 4,6,7 | tunnel 0 -8 t1 | gen +104"},
        {5, 1, 0, false, "box T|0x424E l1,32,99 b27,0,0 | metalA e32 | block 4,5,8 | tunnel 1 +56 t2 | gen +104"},
        {5, 2, 0, true, "box T|0x426B l32,1,99 b0,27,0 | metalA e32 | ..."},
        {62, 0, 0, false, "box T|0x426D o0,0 l32,27,3 b0,2,0 | metalA e65531 | tunnel 0 +0 t0 | block 4,6,7 | gen +64"},
        {62, 1, 0, true,
         "box T|0x427A l24,1,44 b4,29,2 | anchor @slot0 | box T|0x427D l2,32,44 b4,0,0 | metalA e65531 | "
         "tunnel 1 +24 t2 | block 4,5,8 | gen +64"},
        {63, 2, 0, false,
         "box T|0x4275 l1,24,44 b29,4,2 | anchor | box T|0x4278 l32,2,44 b0,4,0 | metalA e16 | tunnel 0 +24 t0 | "
         "block 4,6,7 | gen +72"},
        {63, 3, 0, true, "box T|0x4282 l27,32,3 b2,0,0 | metalA e65519 | tunnel 1 -8 t1 | block 4,5,8 | gen +72"},
        {50, 0, 0, false,
         "box T|0x4285 l26,24,3 b6,2,0 | metal s4 t0 e65535 | block 1,4,5,7 | tunnel 0 +0 t0 | gen +32"},
        {50, 1, 0, false, "box T|0x4286 l26,26,3 b0,0,0 | metal | block 0,4,5,6 | gen +32"},
        {50, 3, 0, false, "box T|0x4288 l24,24,3 b6,6,0 | metal | block 3,4,7,8 | tunnel 1 | tunnel 0 | gen +32"},
        {43, 1, 3, false,
         "box T|0x428E o0,0 l32,20,4 b0,6,0 | metal s4 t0 e65535 | block 0,4,6,7 | tunnel 0 +0 t0 | "
         "gen +32"},
        {43, 3, 2, false, "box T|0x4293 l16,16,4 b0,16,0 | block 2,4,6,8 | gen +32"},
        {43, 0, 1, false, "gen +32"},
        {47, 0, 0, false, "spr T|0x4295 o0,6 l32,20,4 | metal s4 t0 e65527 | block 2,4,6,7 | tunnel 0 -8 t1 | gen +72"},
        {47, 2, 3, false, "spr T|0x429A o6,0 l20,32,4 | metal e65525 | block 2,4,5,8 | gen +72"},
        {49, 2, 3, false, "spr T|0x42A2 o6,0 l20,32,4 | metal e65527 | block 2,4,5,8 | gen +72"},
        {49, 3, 0, false, "spr T|0x42A3 o6,0 | metal | block 0,4,5,8 | tunnel 1 +8 t2 | gen +72"},
        {49, 1, 1, false, "gen +56"},
        {47, 1, 2, false, "gen +56"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.lift ? " lift" : ""));
        // Direction, sequence and lift all come from the case, because types 43, 47 and 49 have
        // several tiles and only some of them draw: 43's tile 1 in direction 0 logs nothing but
        // its height.
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt54, BlockBrakeClosed) {
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        // The closed bit is set on the element between Set and Paint, since Piece offers no
        // argument for it here.
        TileElement* e = Set(216, d);
        track_element_set_block_closed(e, true);
        Paint(e);
        // Opposite directions share an image, so only the low bit of d matters. A 216 that is not
        // closed expects 0x422B in direction 0 in the table above; closed, it moves on to 0x422D.
        EXPECT_TRUE(m_Log.Matches((d & 1) ? "box T|0x422E | ..." : "box T|0x422D | ..."));
    }
}

TEST_F(Rt54, ReusedEntriesDrawTheirSourcesTilesUnturned) {
    // Single tiles turn by two (10 in direction 0 is 4 in direction 2), except 51, which turns by
    // three. Types 42, 46 and 48 turn by one and run their tiles the other way: 46's tile 0 in
    // direction 0 is 49's tile 3 in direction 1.
    const Reuse cases[] = {
        {0, 2, 0, 0, 0, 0},   {99, 3, 0, 99, 1, 0}, {216, 2, 0, 216, 0, 0}, {10, 0, 0, 4, 2, 0},  {11, 3, 0, 5, 1, 0},
        {12, 0, 0, 9, 2, 0},  {13, 1, 0, 8, 3, 0},  {14, 2, 0, 7, 0, 0},    {15, 3, 0, 6, 1, 0},  {51, 0, 0, 50, 3, 0},
        {64, 0, 0, 63, 2, 0}, {65, 3, 0, 62, 1, 0}, {42, 0, 0, 43, 1, 3},   {42, 3, 1, 43, 0, 1}, {46, 0, 0, 49, 1, 3},
        {46, 2, 3, 49, 3, 0}, {48, 1, 0, 47, 2, 3}, {48, 0, 2, 47, 1, 2},
    };
    ExpectReuses(cases);
    // The log still holds the last row of the list, 48 and 47 on tile 2, which the table above
    // gives as height +56 alone. A different last row would need a different text here.
    EXPECT_TRUE(m_Log.Matches("gen +56"));
    // Ties a reuse to a definite image: 46 in direction 0 borrows 49's tile 3 in direction 1.
    Piece(46, 0, 0);
    EXPECT_TRUE(m_Log.Matches("spr T|0x42A0 | ..."));
}

TEST_F(Rt54, UnpaintedTypesAndTilesDrawNothing) {
    // The types sit next to painted ones, such as 98 and 101 around 99 and 100. The last three
    // rows use painted types with a sequence past their last tile: 43 ends at 3, so 4 must draw
    // nothing.
    const Tile cases[] = {{16, 0}, {41, 0},  {44, 0},  {45, 0},  {52, 0}, {61, 0}, {66, 0},
                          {98, 0}, {101, 0}, {215, 0}, {217, 0}, {43, 4}, {46, 5}, {49, 15}};
    ExpectNothing(cases);
}

TEST_F(Rt54, OneTilePiecesOnTheOtherTilesHaveNoColumn) {
    // These are the types whose cases above log metalA. Types 43, 47, 49 and 50 log plain metal
    // and are not in the list.
    ExpectAlternateColumns({0, 4, 5, 6, 7, 8, 9, 62, 63, 99, 100, 216}, {0});
}

TEST_F(Rt54, BankedPiecesLeaveTheirAnchorForTheNextColumn) {
    // Track type 64 in direction 0 is type 63 in direction 2: its side sprite is the anchor.
    Piece(64, 0);
    EXPECT_TRUE(m_Log.Matches("box T|0x4275 | anchor @slot0 | box T|0x4278 | ..."));
    // Checks the session's own pointer as well as the log's word: the anchor must be the first
    // struct in the pool, which the log calls slot0. It has to be read before the next Piece
    // paints again.
    EXPECT_EQ(g_PaintSession.m_SupportAnchor, &g_PaintSession.m_Pool[0].m_Struct);
    Piece(62, 0);
    // Type 62 in direction 0 draws a single box and sets no anchor, so the word must be absent
    // from the whole log.
    EXPECT_EQ(m_Log.Text().find("anchor"), std::string::npos);
}
