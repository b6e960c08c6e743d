// Ride type 68's track onto and along the diagonal, its S-bends, banked slopes, sloped banked
// turns, long steep transitions and its drop (type 123).
#include <gtest/gtest.h>

#include <string>

#include "game/paint/paint_supports.h"
#include "tests/game/paint/tracks/RideCensus4To79.h"
#include "tests/game/paint/tracks/Rt68Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"

namespace {

// Fixes the ride type for the shared fixture. Its ExpectCases writes the lift, cable lift and
// closed-block bits for each row, set or cleared, so a bit from one row does not carry over to the
// next and a 0 really means none of them.
class Rt68Diagonals : public Rt68_51Fixture {
protected:
    Rt68Diagonals() : Rt68_51Fixture(68) {}
};

std::string T(uint32_t index) { return track_image("T", index); }

// Starts with a space so that it can follow an image directly. The -16 offsets centre the 32 by 32
// box on the tile's origin instead of inside the tile.
const std::string DIAGONAL_BOX = " z+0 o-16,-16 l32,32,4 b-16,-16,0";
// The same footprint as a slab 1 high, raised by 27, for a bank's edge that has to sort above the
// track.
const std::string TOP_BOX_27 = " z+0 o-16,-16 l32,32,1 b-16,-16,27";

}  // namespace

TEST_F(Rt68Diagonals, EighthTurnsAndTheFlatDiagonal) {
    // Five tiles share four pictures per direction, as tile 3 has none. Type 133 starts at 18453,
    // so direction 3, tile 4 is 18453 + 3 * 4 + 3 = 18468. On the flat diagonal the picture is
    // 18501 plus the direction, and the lift adds 62: direction 2 gives 18565.
    const Rt68_51Case cases[] = {
        {133, 0, 0, 0,
         "box " + T(18453) + " z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t0 e0 cS | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {133, 0, 4, 0, "box " + T(18456) + " l16,16,4 b16,16,0 | metal s3 | block 3,4,5,6,7,8 | gen +32"},
        {133, 1, 1, 0, "box " + T(18458) + " l16,34,4 b0,0,0 | block 0,2,4,5,6,8 | gen +32"},
        {134, 2, 2, 0, "box " + T(18447) + " l28,28,4 b4,4,0 | block 2,3,4,7,8 | gen +32"},
        {134, 3, 0, 0, "box " + T(18449) + " l20,32,4 b6,0,0 | metal s4 | block 4,5,8 | tunnel 1 +0 t6 | gen +32"},
        // The tile the turn only crosses: no picture, its segments all the same.
        {133, 2, 3, 0, "block 2,4,6,8 | gen +32"},
        {138, 0, 3, 0, "block 3,4,7,8 | gen +32"},
        // The banked turns lean on an edge sheet or a raised slab.
        {137, 0, 0, 0, "box " + T(18485) + " l32,1,27 b0,27,0 | metal s4 | block 4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {137, 1, 4, 0, "box " + T(18492) + " l18,16,1 b16,0,27 | metal s1 | block 1,4,5,6,7,8 | gen +32"},
        {138, 2, 2, 0, "box " + T(18479) + " l28,28,1 b4,4,27 | block 2,3,4,7,8 | gen +32"},
        {138, 3, 0, 0, "box " + T(18481) + " l1,32,27 b27,0,0 | metal s4 | block 4,5,8 | tunnel 1 | gen +32"},
        {137, 2, 0, 0, "box " + T(18493) + " l32,20,4 b0,6,0 | ..."},
        // Turned and backwards: 136 d0 s0 is 133 d3 s4.
        {136, 0, 0, 0, "box " + T(18468) + " l16,16,4 b0,16,0 | metal s2 t0 e0 | block 2,4,5,6,7,8 | gen +32"},
        {136, 1, 4, 0, "box " + T(18453) + " | metal s4 | block | tunnel 0 +0 t6 | gen +32"},
        {135, 1, 4, 0, "box " + T(18449) + " | metal s4 | block | tunnel 1 +0 t6 | gen +32"},
        {139, 0, 2, RT68_51_LIFT, "block 0,4,5,6 | gen +32"},
        // Only the flat diagonal shows the lift.
        {133, 0, 0, RT68_51_LIFT | RT68_51_CABLE, "box " + T(18453) + " | ..."},
        {141, 0, 1, 0, "box " + T(18501) + DIAGONAL_BOX + " | block 0,4,5,6 | gen +32"},
        {141, 2, 2, RT68_51_LIFT, "box " + T(18501 + 62 + 2) + " | block 0,4,5,6 | gen +32"},
        {141, 1, 3, RT68_51_LIFT, "box " + T(18564) + " | metal s0 t0 e0 | block 0,4,5,6 | gen +32"},
        {141, 0, 3, 0, "metal s1 t0 e0 | block 1,4,5,7 | gen +32"},
        {141, 3, 2, 0, "block 2,4,6,8 | gen +32"},
    };
    ExpectCases(cases);
    // Type 135 turns by two directions and type 140 by three, as 140 d2 is 137 d1. The tile
    // numbers do not simply run backwards: tile 3 becomes 1 for type 140, but tile 1 becomes 2 for
    // type 139.
    const Reuse reuses[] = {{135, 0, 0, 134, 2, 4}, {140, 2, 3, 137, 1, 1}, {139, 3, 1, 138, 1, 2}};
    ExpectReuses(reuses);
    // The highest base at which this tile's 32 units of clearance still fit in 16 bits: 65503 + 32
    // is exactly 0xFFFF and must not wrap to 0.
    Paint(133, 0, 0xFFFF - 32, 3, Set(133, 0, 3));
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 0xFFFF);
}

TEST_F(Rt68Diagonals, DiagonalSlopes) {
    // A diagonal piece covers four tiles, but one of them draws the whole picture: tile 1 in
    // direction 0, tile 3 in 1, tile 2 in 2 and tile 0 in 3. The column stands on tile 3, so in
    // direction 1 that tile has both. For a downward piece the picture is two directions on: type
    // 142 starts at 18513, so type 148 in direction 0 shows 18515. Column heights are not taken
    // over in this way: 143 has e32 in direction 0, while 149 has e24 in direction 2.
    const Rt68_51Case cases[] = {
        {142, 0, 1, 0, "box " + T(18513) + DIAGONAL_BOX + " | block 0,4,5,6 | gen +56"},
        {142, 0, 1, RT68_51_LIFT, "box " + T(18575) + " | ..."},
        {142, 0, 3, RT68_51_LIFT, "metalS s1 t0 e8 cS | block 1,4,5,7 | gen +56"},
        {142, 0, 0, 0, "block 2,4,6,8 | gen +56"},
        // The steep pieces have no lift picture.
        {143, 0, 1, RT68_51_LIFT | RT68_51_CABLE, "box " + T(18525) + " | block | gen +104"},
        {143, 0, 3, 0, "metalS s1 e32 | block | gen +104"},
        {143, 1, 3, 0, "box " + T(18526) + " | metalS s0 e36 | block 0,4,5,6 | gen +104"},
        {149, 2, 3, 0, "metalS s2 e24 | block 2,4,6,8 | gen +104"},
        {149, 3, 3, 0, "metalS s3 e28 | block 3,4,7,8 | gen +104"},
        // Down is up's picture two directions on, from the tile up draws it on.
        {148, 0, 1, 0, "box " + T(18515) + DIAGONAL_BOX + " | block 0,4,5,6 | gen +56"},
        {150, 1, 3, RT68_51_LIFT, "box " + T(18512 + 62) + " | metalS s0 e4 | block | gen +56"},
        {144, 3, 0, RT68_51_LIFT, "box " + T(18508 + 62) + " | block 0,4,5,6 | gen +48"},
        {145, 2, 2, RT68_51_LIFT, "box " + T(18519) + " | block | gen +72"},
        // One picture stands in a small box at the tile's corner.
        {146, 1, 3, 0,
         "box " + T(18522) + " z+0 o-16,-16 l16,16,4 b0,0,0 | metalS s0 t0 e21 | block 0,4,5,6 | gen +72"},
        {151, 3, 0, RT68_51_LIFT, "box " + T(18522) + " z+0 o-16,-16 l16,16,4 b0,0,0 | block | gen +72"},
        {151, 0, 3, 0, "metalS s1 e17 | block | gen +72"},
        {152, 0, 3, 0, "metalS s1 e8 | block | gen +72"},
        {153, 2, 2, 0, "box " + T(18505) + " | block | gen +48"},
        // The gentle-down-to-flat end's first tile is lower.
        {150, 0, 0, 0, "block 2,4,6,8 | gen +48"},
        {150, 0, 1, 0, "box " + T(18511) + " | block 0,4,5,6 | gen +56"},
        {150, 0, 2, 0, "block 3,4,7,8 | gen +56"},
    };
    ExpectCases(cases);
}

TEST_F(Rt68Diagonals, DiagonalBanks) {
    // These transitions keep five pictures in a row, one per direction and then the bank's edge.
    // Type 158 has 18533 to 18536 and the edge 18537, shown here in direction 0. Type 164 does the
    // same from 18543, with its edge 18547 raised to 35 instead of 27. The lift bit in the first
    // row changes nothing: no 62 is added.
    const Rt68_51Case cases[] = {
        {158, 0, 1, RT68_51_LIFT,
         "box " + T(18533) + DIAGONAL_BOX + " | box " + T(18537) + TOP_BOX_27 + " | block 0,4,5,6 | gen +32"},
        {158, 0, 0, 0, "block 2,4,6,8 | gen +32"},
        {158, 0, 2, 0, "block 3,4,7,8 | gen +32"},
        {158, 0, 3, 0, "metal s1 t0 e0 cS | block 1,4,5,7 | gen +32"},
        {158, 1, 3, 0, "box " + T(18534) + DIAGONAL_BOX + " | metal s0 t0 e0 | block 0,4,5,6 | gen +32"},
        // The banked straight's edge alone where the bank faces the viewer.
        {170, 0, 1, 0, "box " + T(18529) + TOP_BOX_27 + " | block 0,4,5,6 | gen +32"},
        {170, 1, 3, 0, "box " + T(18530) + DIAGONAL_BOX + " | metal s0 | block | gen +32"},
        {171, 2, 2, 0, "box " + T(18529) + TOP_BOX_27 + " | block 0,4,5,6 | gen +32"},
        {171, 0, 1, 0, "box " + T(18531) + DIAGONAL_BOX + " | block | gen +32"},
        {160, 2, 2, 0, "box " + T(18538) + DIAGONAL_BOX + " | block 0,4,5,6 | gen +32"},
        {160, 0, 1, 0, "box " + T(18540) + DIAGONAL_BOX + " | box " + T(18542) + TOP_BOX_27 + " | block | gen +32"},
        {164, 3, 0, 0, "box " + T(18546) + DIAGONAL_BOX + " | block 0,4,5,6 | gen +56"},
        {164, 3, 3, 0, "metalS s3 t0 e4 | block 3,4,7,8 | gen +56"},
        {164, 0, 1, 0,
         "box " + T(18543) + " | box " + T(18547) + " z+0 o-16,-16 l32,32,1 b-16,-16,35 | block | gen +56"},
        {166, 0, 0, 0, "block 2,4,6,8 | gen +48"},
        {166, 0, 1, 0, "box " + T(18550) + " | box " + T(18552) + " | block | gen +56"},
        {167, 0, 0, 0, "block | gen +48"},
        {167, 0, 3, 0, "metalS s1 e4 | block | gen +56"},
        {162, 0, 3, 0, "metalS s1 e0 | block | gen +48"},
        {163, 2, 2, 0, "box " + T(18560) + " | box " + T(18562) + " b-16,-16,35 | block | gen +48"},
        {168, 0, 1, 0, "box " + T(18560) + " | box " + T(18562) + " | block | gen +48"},
        {169, 2, 3, 0, "metalS s2 e0 | block 2,4,6,8 | gen +48"},
    };
    ExpectCases(cases);
}

TEST_F(Rt68Diagonals, SBends) {
    // Eight pictures serve four directions. Type 38 has 18277 to 18280 for direction 0 and 18281
    // to 18284 for direction 1; directions 2 and 3 read them from the other end, so direction 3,
    // tile 0 is 18284. Of the two middle tiles one carries a column: tile 1 in direction 0 does,
    // tile 2 does not.
    const Rt68_51Case cases[] = {
        {38, 0, 0, 0,
         "box " + T(18277) + " z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t0 e0 | block 0,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {38, 0, 1, 0, "spr " + T(18278) + " z+0 o0,0 l32,26,4 | metal s5 e0 | block 0,1,4,5,6,7 | gen +32"},
        {38, 0, 2, 0, "box " + T(18279) + " l32,26,4 b0,6,0 | block 2,3,4,6,7,8 | gen +32"},
        // Directions 2 and 3 are 0 and 1 with the tiles the other way.
        {38, 2, 0, 0, "box " + T(18280) + " z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t0 e0 | block 3,4,6,7 | gen +32"},
        {38, 2, 3, 0, "box " + T(18277) + " | metal | block 0,4,6,7 | tunnel 0 +0 t6 | gen +32"},
        {38, 1, 1, 0, "spr " + T(18282) + " z+0 o0,0 l26,32,4 | metal s6 t0 e1 | block 0,2,4,5,6,8 | gen +32"},
        {38, 3, 2, 0, "spr " + T(18282) + " | metal s6 t0 e1 | ..."},
        {38, 3, 0, 0, "box " + T(18284) + " l20,32,4 b6,0,0 | metal s4 | block 1,4,5,8 | tunnel 1 +0 t6 | gen +32"},
        {39, 0, 1, 0, "box " + T(18286) + " l32,26,4 b0,6,0 | metal s8 e0 | block 2,3,4,6,7,8 | gen +32"},
        {39, 1, 2, 0, "spr " + T(18291) + " l26,32,4 | block 0,2,4,5,6,8 | gen +32"},
        {39, 1, 1, 0, "box " + T(18290) + " l26,32,4 b6,0,0 | metal s7 e0 | block | gen +32"},
    };
    ExpectCases(cases);
}

TEST_F(Rt68Diagonals, BankedSlopes) {
    // Type 110's pictures start at 18599, so 18600 is direction 1, and 116 in direction 0 takes
    // the one two directions on, 18601, even with the lift set. A bank shows as a slab 4 high, as
    // a sheet 1 thick and 35 high along the tile's edge, or as both, in which case the slab is
    // logged first.
    const Rt68_51Case cases[] = {
        // 116 is 110 the other way.
        {116, 0, 0, RT68_51_LIFT,
         "box " + T(18601) + " z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t0 e8 | block 4,6,7 | tunnel 0 +8 t8 | gen +56"},
        {110, 1, 0, 0, "box " + T(18600) + " l1,32,35 b27,0,0 | metalA e8 | block 4,5,8 | tunnel 1 +8 t8 | gen +56"},
        {111, 2, 0, 0, "box " + T(18605) + " l32,1,35 b0,27,0 | metalA | block 4,6,7 | tunnel 0 +8 t8 | gen +56"},
        {111, 0, 0, 0, "box " + T(18603) + " l32,20,4 | metalA e8 | block | tunnel 0 -8 t7 | gen +56"},
        {232, 3, 0, 0,
         "box " + T(18608) + " l20,32,4 b6,0,0 | box " + T(18615) +
             " l1,32,35 b27,0,0 | metalA e8 | block 4,5,8 | tunnel 1 +8 t8 | gen +56"},
        {226, 2, 0, 0, "box " + T(18613) + " l32,20,4 | box " + T(18616) + " l32,1,35 b0,27,0 | metalA | ..."},
        {233, 0, 0, 0, "box " + T(18627) + " l32,1,35 b0,27,0 | metalA e3 | block | tunnel 0 +0 t6 | gen +48"},
        {233, 1, 0, 0, "box " + T(18628) + " l1,32,35 | metalA e3 | block | tunnel 1 +0 t8 | gen +48"},
        {234, 2, 0, 0, "box " + T(18633) + " l32,1,35 | metalA e3 | block | tunnel 0 +0 t8 | gen +48"},
        {235, 1, 0, 0, "box " + T(18636) + " l1,32,35 | metalA e6 | block | tunnel 1 +8 t14 | gen +40"},
        {236, 0, 0, 0, "box " + T(18639) + " l32,20,4 | metalA e6 | block | tunnel 0 -8 t6 | gen +40"},
        {241, 1, 0, 0, "box " + T(18580) + " | box " + T(18587) + " l1,32,35 | metalA e3 | ..."},
        {244, 2, 0, 0, "box " + T(18595) + " | box " + T(18598) + " l32,1,35 | metalA e6 | ..."},
        {248, 3, 0, 0, "box " + T(18580) + " | box " + T(18587) + " | metalA e3 | block | tunnel 1 +0 t8 | gen +48"},
    };
    ExpectCases(cases);
    // Types 227 and 243 have no row above, so in this test they are checked here alone.
    ExpectAlternateColumns({110, 227, 243}, {0, 1});
}

TEST_F(Rt68Diagonals, BankedTurnsOnSlopes) {
    // The four-tile turns draw on tiles 0 and 3, two pictures per direction: 218 in direction 2,
    // tile 3 is 18683 + 4 + 1 = 18688. Their middle tiles set the height, 56, and nothing else.
    // The seven-tile turn 222 draws on tiles 0, 2, 3, 5 and 6: direction 1, tile 5 is the fourth
    // of its five, 18643 + 5 + 3 = 18651. Where a row says spr, the 6 units that a box puts in its
    // bounds are in the offset.
    const Rt68_51Case cases[] = {
        // 217 d0 s0 is 220 d1 s3.
        {217, 0, 0, 0,
         "spr " + T(18694) + " z+0 o0,6 l32,20,4 | metal s4 t0 e8 | block 0,4,6,7 | tunnel 0 -8 t7 | gen +72"},
        {218, 0, 0, 0, "spr " + T(18683) + " o0,6 | metal s4 e8 | block 2,4,6,7 | tunnel 0 -8 t7 | gen +72"},
        {218, 0, 3, 0, "spr " + T(18684) + " o6,0 l20,32,4 | metal e8 | block 1,4,5,8 | tunnel 1 +8 t8 | gen +72"},
        {218, 2, 3, 0, "box " + T(18688) + " z+0 o6,0 l1,32,35 b27,0,0 | metal s4 t0 e10 | block 2,4,5,8 | gen +72"},
        {220, 2, 3, 0, "box " + T(18696) + " | metal s4 t0 e8 | block | gen +72"},
        {218, 1, 1, 0, "gen +56"},
        {220, 3, 2, 0, "gen +56"},
        // 221 d3 s3 is 224 d0 s3.
        {221, 3, 3, 0, "spr " + T(18680) + " z+0 o0,0 l16,16,4 | block 0,4,5,6 | gen +64"},
        {222, 0, 0, 0, "box " + T(18643) + " l32,20,4 b0,6,0 | metal s4 e8 | block 2,4,6,7 | tunnel 0 -8 t7 | gen +72"},
        {222, 1, 5, 0, "box " + T(18651) + " l32,1,35 b0,27,0 | block 0,1,4,5,6,7 | gen +72"},
        {222, 1, 6, 0, "box " + T(18652) + " l32,1,35 | metal e8 | block 0,4,6,7 | tunnel 0 +8 t8 | gen +72"},
        {222, 2, 2, 0, "box " + T(18654) + " l1,1,35 b30,30,0 | block | gen +72"},
        {222, 3, 2, 0, "spr " + T(18659) + " o0,0 l16,32,4 | block 0,2,4,5,6,8 | gen +72"},
        {224, 1, 5, 0, "spr " + T(18664) + " l32,16,4 | block | gen +72"},
        {224, 1, 6, 0, "box " + T(18663) + " l32,20,4 | metal | block | tunnel 0 -8 t7 | gen +72"},
        {224, 3, 0, 0, "box " + T(18677) + " l1,32,35 b27,0,0 | metal | block 0,4,5,8 | tunnel 1 +8 t8 | gen +72"},
        {224, 3, 2, 0, "box " + T(18676) + " l1,32,35 | block | gen +72"},
        {222, 0, 4, 0, "gen +72"},
    };
    ExpectCases(cases);
    // This tile needs 72 units, so the base is 65463 and the sum again lands on 0xFFFF without
    // wrapping.
    Paint(218, 0, 0xFFFF - 72, 0, Set(218, 0));
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 0xFFFF);
}

TEST_F(Rt68Diagonals, LongSteepTransitionsAndTheDrop) {
    // Type 118 counts four tiles per direction from 18699: direction 2, tile 3 is 18699 + 8 + 3 =
    // 18710. The cable lift adds 62, giving 18772 for that tile, and 18761 for the first picture
    // even with the lift bit set as well. The lift alone leaves the picture as it is. In the drop
    // the clearance grows from 40 on the first two tiles to 72 and then 104.
    const Rt68_51Case cases[] = {
        // 121 d0 s0 is 118 d2 s3; the cable lift before the lift.
        {121, 0, 0, RT68_51_LIFT,
         "box " + T(18710) + " z+0 o0,0 l32,1,99 b0,27,0 | metalA s4 t0 e12 | block 4,6,7 | tunnel 0 +24 t8 | gen +80"},
        {121, 0, 0, RT68_51_CABLE, "box " + T(18772) + " | ..."},
        {118, 0, 0, RT68_51_CABLE | RT68_51_LIFT,
         "box " + T(18761) + " l32,20,4 | metalA e3 | block | tunnel 0 +0 t6 | gen +48"},
        {118, 1, 3, 0, "box " + T(18706) + " l1,32,99 b27,0,0 | metalA e12 | block 4,5,8 | tunnel 1 +24 t8 | gen +80"},
        {118, 0, 3, 0, "box " + T(18702) + " l32,20,4 | metalA e12 | block | gen +80"},
        {118, 3, 2, 0, "box " + T(18713) + " l20,32,4 | metalA e7 | block | gen +64"},
        // 119 has no variant.
        {119, 0, 0, RT68_51_CABLE, "box " + T(18715) + " l32,20,4 | metalA e16 | block | tunnel 0 +0 t7 | gen +80"},
        {119, 2, 0, 0, "box " + T(18723) + " l32,1,99 | metalA e16 | block | gen +80"},
        {119, 1, 3, 0, "box " + T(18722) + " l20,32,4 | metalA e5 | block | tunnel 1 +8 t6 | gen +40"},
        {122, 3, 0, 0, "box " + T(18722) + " | metalA e5 | block | tunnel 1 +8 t6 | gen +40"},
        // The drop: its first two tiles are shared by opposite directions.
        {123, 2, 0, RT68_51_CABLE,
         "box " + T(18739) + " z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t0 e6 | block 4,6,7 | tunnel 0 +8 t6 | gen +40"},
        {123, 0, 1, 0,
         "box " + T(18739) + " z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t0 e6 | block 4,6,7 | tunnel 0 +8 t6 | gen +40"},
        {123, 0, 2, 0,
         "box " + T(18753) + " l32,20,4 | box " + T(18756) +
             " l32,1,67 b0,27,0 | metalA e20 | block | tunnel 0 +24 t8 | gen +72"},
        {123, 0, 3, 0, "box " + T(18759) + " l32,1,99 b0,27,0 | metalA e32 | block | tunnel 0 +56 t8 | gen +104"},
        {123, 3, 3, 0, "box " + T(18758) + " l1,32,99 b27,0,0 | metalA e32 | block 4,5,8 | tunnel 1 +56 t8 | gen +104"},
        {123, 1, 2, 0, "box " + T(18754) + " l20,32,4 | metalA e20 | block | tunnel 1 -8 t7 | gen +72"},
    };
    ExpectCases(cases);
    // Within its first two tiles the drop turns by two directions and swaps them: direction 3,
    // tile 0 is direction 1, tile 1. Tiles 2 and 3 are not part of this.
    const Reuse reuses[] = {{123, 2, 1, 123, 0, 0}, {123, 3, 0, 123, 1, 1}, {123, 3, 1, 123, 1, 0}};
    ExpectReuses(reuses);
    ExpectAlternateColumns({123}, {0, 1});
}
