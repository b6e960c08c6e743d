// Ride type 51's own pieces: vertical track, loops, quarter loops, climbing and falling
// quarter turns and level two-layer track.
#include <gtest/gtest.h>

#include <string>

#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/Rt68Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"

namespace {

// The fixture serves ride types 68 and 51 alike; the constructor argument picks 51, so the cases
// below are painted as that type.
class Rt51OwnFamilies : public Rt68_51Fixture {
protected:
    Rt51OwnFamilies() : Rt68_51Fixture(51) {}
};

std::string T(uint32_t index) { return track_image("T", index); }

}  // namespace

TEST_F(Rt51OwnFamilies, VerticalTrackDrawsOnItsFirstTile) {
    // A row gives type, direction, tile and flags, then the expected log. Where a row gives tunnel
    // 2 a height, it equals the general height: +32 for 126, +56 for 129 and +96 for 251, so that
    // tunnel sits at the top of what the tile takes up.
    const Rt68_51Case cases[] = {
        {128, 0, 0, RT68_51_LIFT,
         "box " + T(17555) + " z+0 o0,0 l32,20,4 b0,6,0 | tunnel 2 +56 t6 | block 4,6,7 | tunnel 0 -8 t7 | gen +56"},
        {131, 0, 0, 0, "box " + T(17561) + " z+0 o0,0 l2,20,32 b39,6,8 | block 4,6,7 | tunnel 0 +48 t8 | gen +80"},
        {126, 1, 0, 0, "box " + T(17564) + " l20,2,32 b6,24,8 | tunnel 2 +32 t6 | block 4,5,8 | gen +32"},
        {127, 0, 0, 0, "box " + T(17565) + " l2,20,32 b24,6,8 | tunnel 2 +32 t6 | block 4,6,7 | gen +32"},
        {129, 0, 0, 0, "box " + T(17557) + " l2,20,56 b24,6,0 | tunnel 2 +56 t6 | block 4,6,7 | gen +56"},
        {130, 3, 0, 0, "box " + T(17562) + " l20,6,4 b6,0,2 | block 4,5,8 | gen +80"},
        {251, 0, 0, 0, "box " + T(18048) + " l20,2,64 b6,24,8 | tunnel 2 +96 t6 | block 4,5,8 | gen +96"},
        {249, 1, 0, 0,
         "box " + T(18036) + " l20,2,64 b6,4,8 | box " + T(18044) +
             " l20,2,64 b6,24,8 | tunnel 2 +96 t6 | block 4,5,8 | gen +96"},
        {249, 0, 0, 0, "box " + T(18035) + " l2,20,64 b4,6,8 | tunnel | block | gen +96"},
        {252, 3, 0, 0, "box " + T(18045) + " l2,20,64 b24,6,8 | tunnel | block | gen +96"},
        {250, 2, 0, 0, "box " + T(18041) + " b4,6,8 | box " + T(18049) + " b24,6,8 | tunnel | block 4,6,7 | gen +96"},
        // 182: a gentle slope with a column on every tile.
        {182, 2, 0, 0,
         "box " + T(17515) + " l32,20,4 b0,6,0 | metal s4 t0 e8 | block 4,6,7 | tunnel 0 +8 t8 | gen +56"},
        {182, 3, 0, 0, "box " + T(17516) + " l20,32,4 | metal s4 e8 | block 4,5,8 | tunnel 1 -8 t7 | gen +56"},
    };
    ExpectCases(cases);
    // The two-tile pieces' second tile is left as it was.
    const Tile nothing[] = {{126, 1}, {127, 1}, {128, 1}, {131, 1}, {249, 1}, {250, 1}, {251, 1}, {252, 1}};
    // These tiles must leave the general height alone as well, unlike a loop tile such as 40 d0
    // s4, which draws no picture but is written as "gen +48".
    ExpectNothing(nothing);
    // 182's column stands on the checkerboard's other tile too.
    ASSERT_NE(Parity(1, 0), Parity(0, 0));
    // The assertion above comes first because two tiles of equal parity would agree for any kind
    // of column, and the comparison below would then show nothing.
    Piece(182, 0);
    const uint32_t placed = g_PaintSession.m_NextFree;
    // The last two arguments move the piece one tile along x.
    Piece(182, 0, 0, false, 1, 0);
    // Equal pool use means the column is there on both tiles or on neither. The next check rules
    // out neither: the pool holds more than the logged pictures, so supports were added too.
    EXPECT_EQ(g_PaintSession.m_NextFree, placed);
    EXPECT_GT(placed, m_Log.Images().size());
}

TEST_F(Rt51OwnFamilies, Loops) {
    // The rows for 40 fit eight pictures a direction, because tiles 4 and 5 draw none: direction 0
    // starts at 17631, its tile 7 is 17631 + 5 = 17636, and direction 1 starts at 17639. Run
    // backwards, tile 0 of direction 2 is tile 9 of direction 0, 17631 + 7 = 17638.
    const Rt68_51Case cases[] = {
        {40, 0, 0, 0,
         "box " + T(17631) +
             " z+0 o0,6 l32,20,4 b0,6,0 | metal s4 t0 e8 | block 0,1,4,5,6,7 | tunnel 0 -8 t7 | gen +56"},
        {40, 0, 3, 0, "box " + T(17634) + " z+32 o0,0 l32,16,4 b0,0,0 | block 0,1,4,5,6,7 | gen +48"},
        {40, 0, 4, 0, "gen +48"},
        {40, 0, 5, 0, "gen +48"},
        {40, 0, 7, 0, "box " + T(17636) + " z+0 o10,16 l4,16,120 b10,16,0 | block 2,4,6,8 | gen +168"},
        {40, 1, 1, 0, "box " + T(17640) + " o14,0 l2,32,64 | metal s4 e11 | block 0,2,4,5,6,8 | gen +72"},
        // Directions 2 and 3 are 0 and 1 backwards.
        {40, 2, 9, 0, "box " + T(17631) + " | metal e8 | block | tunnel 0 -8 t7 | gen +56"},
        {40, 2, 0, 0, "box " + T(17638) + " | metal e8 | block 2,3,4,6,7,8 | gen +56"},
        {40, 3, 0, 0, "box " + T(17646) + " l20,32,8 | metal e6 | block | tunnel 1 -8 t7 | gen +56"},
        {40, 2, 5, 0, "gen +48"},
        // 41 has its own table.
        {41, 0, 0, 0, "box " + T(17662) + " l32,20,8 | metal e8 | block 0,2,4,6,7 | tunnel 0 -8 t7 | gen +56"},
        {41, 0, 1, 0, "box " + T(17661) + " l32,26,4 | metal e8 | block 0,2,4,6,7 | gen +72"},
        {41, 1, 8, 0, "box " + T(17648) + " l26,32,4 | metal e20 | block 0,2,4,5,6,8 | gen +72"},
        // Half loops: the column before all nine segments go.
        {56, 0, 1, 0,
         "box " + T(17664) + " o0,0 l32,20,4 b0,6,0 | metal s4 t0 e20 | block 0,1,2,3,4,5,6,7,8 | gen +72"},
        {56, 1, 1, 0, "box " + T(17672) + " o14,0 l20,3,64 b6,28,0 | metal s4 e15 | block 0,1,2,3,4,5,6,7,8 | gen +72"},
        {57, 0, 0, 0, "box " + T(17666) + " z+32 o0,0 l32,16,4 b0,0,0 | block 4,6,7 | tunnel 0 +0 t6 | gen +48"},
        {57, 3, 0, 0, "box " + T(17675) + " z+32 o16,0 l12,32,4 | block 4,5,8 | tunnel 1 +0 t6 | gen +48"},
        {56, 3, 2, 0, "box " + T(17676) + " o16,16 l16,2,120 b6,15,0 | block 2,3,4,6,7,8 | gen +168"},
    };
    ExpectCases(cases);
    // Tile 4 sets nothing but the height, 48 above the track. Painted at 0xFFFF - 48 = 65487 it
    // must end at exactly 65535, the largest value sixteen bits hold, without wrapping to a small
    // one.
    Paint(40, 0, 0xFFFF - 48, 4, Set(40, 0, 4));
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 0xFFFF);
}

TEST_F(Rt51OwnFamilies, LargeHalfLoopsAndQuarterLoops) {
    // 207 fits 18099 + 3 * d + s, and 208 reads the same pictures with its tiles counted from the
    // far end: 208 d3 s0 is 18099 + 9 + 2 = 18110, and 208 d1 s2 is 18099 + 3 + 0 = 18102.
    const Rt68_51Case cases[] = {
        {185, 0, 0, 0, "box " + T(17824) + " z+0 o0,0 l32,16,1 b0,0,32 | block 0,1,4,5,6,7 | tunnel 0 +0 t6 | gen +40"},
        {186, 1, 3, 0, "box " + T(17779) + " l16,32,1 b0,0,200 | metal s6 t0 e22 | block 0,2,4,5,6,8 | gen +224"},
        {183, 0, 3, 0, "box " + T(17772) + " l32,16,4 b0,0,0 | metal s5 e20 | block | gen +224"},
        {183, 1, 1, 0, "box " + T(17777) + " l20,32,10 | metal s4 e9 | block 4,5,8 | gen +72"},
        {184, 2, 4, 0, "box " + T(17808) + " l16,16,1 b0,16,110 | block 2,4,6,8 | gen +128"},
        {184, 3, 0, 0, "box " + T(17797) + " l20,32,4 | metal s4 e8 | block 4,5,8 | tunnel 1 -8 t7 | gen +56"},
        {207, 0, 1, 0, "box " + T(18100) + " z+0 o0,0 l2,20,32 b-8,6,0 | block 4,5,8 | gen +64"},
        {207, 0, 2, 0, "box " + T(18101) + " l32,20,4 b0,6,24 | block 4,5,8 | tunnel 0 +16 t6 | gen +48"},
        {208, 3, 0, 0, "box " + T(18110) + " l20,32,4 b6,0,24 | block 4,5,8 | tunnel 1 +16 t6 | gen +48"},
        {208, 1, 2, 0, "box " + T(18102) + " l20,2,32 b6,24,8 | block | gen +88"},
    };
    ExpectCases(cases);
    // 208 has tiles 0 to 2, so 3 is the first one past its end.
    const Tile nothing[] = {{208, 3}};
    ExpectNothing(nothing);
}

TEST_F(Rt51OwnFamilies, ClimbingAndFallingQuarterTurns) {
    // 58 fits 17727 + 3 * d + s, so d2 s0 is 17733. 61 goes over the same pictures from another
    // direction: its d1 s1 is 17728, the number of 58 d0 s1. The order of items counts: 58 d0 sets
    // its column before its segments, 58 d2 after them. Tile 1 of 59 and 61, the middle one, has
    // no column.
    const Rt68_51Case cases[] = {
        // 60 d0 s0 is 59 d1 s2: its column after its segments, 35 over the tile.
        {60, 0, 0, 0,
         "box " + T(17744) +
             " z+0 o0,0 l32,20,4 b0,6,24 | block 0,4,5,6,7 | metal s4 t0 e0 z+35 | tunnel 0 +8 t6 | gen +48"},
        {58, 2, 0, 0, "box " + T(17733) + " b0,6,4 | block 3,4,6,7,8 | metal s4 e0 z+0 | gen +48"},
        {58, 0, 0, 0, "box " + T(17727) + " b0,6,4 | metal s4 e0 | block 0,4,5,6,7 | tunnel 0 +0 t6 | gen +48"},
        {59, 3, 1, 0, "box " + T(17749) + " l20,20,4 b6,6,10 | block 0,1,2,3,4,5,6,7,8 | gen +72"},
        {61, 1, 1, 0, "box " + T(17728) + " | block 0,1,2,3,4,5,6,7,8 | gen +72"},
        // The square: 178 d0 s0 is 181 d1 s3; the corners draw nothing.
        {178, 0, 0, 0,
         "box " + T(17762) + " z+0 o0,6 l32,20,4 b0,6,0 | metal s4 t0 e0 | block 0,4,6,7 | tunnel 0 +0 t6 | gen +64"},
        {178, 0, 1, 0, "gen +48"},
        {179, 2, 3, 0, "box " + T(17756) + " o6,0 l20,32,4 b6,0,0 | metal s4 e2 | block 2,4,5,8 | gen +64"},
        {179, 2, 0, 0,
         "box " + T(17755) + " | box " + T(17767) + " o0,6 l32,1,27 b0,27,0 | metal e0 | block 1,4,6,7 | gen +64"},
        {181, 2, 3, 0, "box " + T(17764) + " | box " + T(17768) + " o6,0 l1,32,27 b27,0,0 | metal | block | gen +64"},
        {180, 3, 0, 0, "box " + T(17752) + " o6,0 | metal e0 | block 1,4,5,8 | tunnel 1 +0 t8 | gen +64"},
    };
    ExpectCases(cases);
}

TEST_F(Rt51OwnFamilies, LevelTwoLayerTrack) {
    // The second box is the upper layer, 24 pictures after the lower one in each row, as with
    // 17685 and 17709. Where its bounding box is given, it starts 4 below the general height: at
    // 28 under +32 and at 44 under +48.
    const Rt68_51Case cases[] = {
        // 174 d2 s0 is 176 d0 s2.
        {174, 2, 0, 0,
         "box " + T(17685) + " z+0 o0,0 l32,20,4 b0,6,0 | box " + T(17709) +
             " z+0 o0,0 l32,20,1 b0,6,28 | metal s1 t0 e2 | block 1,4,5,6,7 | gen +32"},
        {174, 0, 2, 0, "box " + T(17681) + " | box " + T(17705) + " b0,6,44 | block 3,4,6,7,8 | gen +48"},
        {174, 1, 2, 0,
         "box " + T(17684) + " l20,32,4 b6,0,0 | box " + T(17708) +
             " l20,32,1 b6,0,44 | block | tunnel 1 +0 t9 | gen +48"},
        {175, 3, 0, 0,
         "box " + T(17700) + " | box " + T(17724) + " | metal s1 e2 | block 1,4,5,7,8 | tunnel 1 +0 t6 | gen +32"},
        {177, 2, 2, 0,
         "box " + T(17691) + " | box " + T(17715) + " | metal s0 e2 | block 0,4,5,6,7 | tunnel 0 +0 t6 | gen +32"},
    };
    ExpectCases(cases);
}
