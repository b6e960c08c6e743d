/*
 * Checks ride type 73's track painting from three sides: the log of single tiles, the state that
 * painting leaves in the support block and the paint session, and the rows of the paint
 * declaration itself. Most tests set up an element, paint it and match m_Log against a list of
 * draws in order. Station tests must first place the entrance and exit with SetStation, because
 * the far platform depends on them. The image tests gather sprite indices over whole families of
 * types and compare them with unbroken runs, which shows up a gap or a stray image that single
 * cases would miss.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/paint/tracks/track_paint_reuse.h"
#include "tests/game/paint/tracks/Rt73Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

class Rt73 : public TrackElementFixture {
protected:
    Rt73() : TrackElementFixture(73) {}

    // The sprite indices the types add over every direction and tile, with the lift or not.
    std::set<uint32_t> Images(std::initializer_list<int> types, bool lift) {
        // A set is used because directions and types often share pictures. Type 0, for example,
        // shows 0x67EA in both direction 0 and direction 2, and that counts once.
        std::set<uint32_t> out;
        const TrackPaintDeclaration* d = track_paint_declaration(73);
        for (int type : types)
            for (size_t r = 0; r < d->m_RowCount; ++r) {
                if (d->m_Rows[r].m_Type != type)
                    continue;
                // The tile count comes from the declaration and not from a table in the test, so
                // every tile of a piece is painted, including those that add no image.
                const int tiles = track_paint_detail::shape(d->m_Rows, d->m_RowCount, int(r)).m_Tiles;
                for (int dir = 0; dir < 4; ++dir)
                    for (int s = 0; s < tiles; ++s) {
                        // Only the low 19 bits of a logged image are kept below. The bits above
                        // them vary with colour and ghost state and would make one sprite count as
                        // several.
                        Piece(type, dir, s, lift);
                        for (uint32_t image : m_Log.Images())
                            out.insert(image & 0x7FFFF);
                    }
            }
        return out;
    }
    // Both ends belong to the run, so Run(0x68CC, 0x68E7) holds 28 indices. A first above last
    // gives an empty set, and last has to stay below the largest uint32_t for the loop to end.
    static std::set<uint32_t> Run(uint32_t first, uint32_t last) {
        std::set<uint32_t> out;
        for (uint32_t i = first; i <= last; ++i)
            out.insert(i);
        return out;
    }
    // A station piece on the centre tile, painted.
    void Station(int type, int direction, int station = 0, bool signal = false) {
        // The station index and the signal are stored on the element, so both have to be set
        // before Paint reads them. Calling this again sets both afresh, and a signal from an
        // earlier case does not carry over.
        TileElement* e = Set(type, direction);
        track_element_set_station(e, station);
        track_element_set_station_signal(e, signal);
        Paint(e);
    }
};

}  // namespace

TEST_F(Rt73, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt73_census(), false)); }

// The single range given to the sweep is 0x57C7, the brake's ground plate. The brake test below
// shows that this image keeps its own upper bits even when the element is a ghost.
TRACK_PAINT_SWEEP_TEST(Rt73, 73, (TrackPaintSweepOptions{{{0x57C7, 0x57C7}}, {}}))

TEST_F(Rt73, PiecesOfEachFamily) {
    // The fields are type, direction, tile and lift. Fields left out of an expected entry are not
    // compared, and "..." accepts whatever follows. Several rows come in pairs that show one rule:
    // 141 in direction 0 at tile 1 draws 0x68CC without the lift and 0x68E8 with it, 28 images on,
    // while its segments and general support stay the same. Rows with nothing but "gen" are tiles
    // that the track passes by, such as 40 at tiles 4 and 5.
    struct Case {
        int type, d, s;
        bool lift;
        std::string expected;
    } cases[] = {
        {0, 2, 0, false,
         "box T|0x67EA z+29 o0,0 l32,20,4 b0,6,0 | block 4,6,7 | metalA s4 t11 e0 z+38 | tunnel 0 +0 t3 | gen +48"},
        {0, 3, 0, true, "box T|0x67ED l20,32,4 b6,0,0 | block 4,5,8 | metalA s4 | tunnel 1 +0 t3 | gen +48"},
        {216, 1, 0, true, "box T|0x67EF l20,32,4 b6,0,0 | block 4,5,8 | metalA s4 z+38 | tunnel 1 +0 t3 | gen +48"},
        {15, 0, 0, false, "box T|0x67F2 b0,6,8 | block 4,6,7 | metalA s7 t11 z+48 | tunnel 0 +0 t5 | gen +64"},
        {15, 0, 0, true, "box T|0x6826 | ..."},
        {7, 1, 0, false,
         "box T|0x6800 z+29 l10,32,50 b10,0,-18 | box T|0x67FD l2,32,50 b4,0,-18 | block 4,5,8 | tunnel 1 +24 t5 | "
         "gen +88"},
        {8, 1, 0, false, "box T|0x6806 | box T|0x6803 | block 4,5,8 | metalA s8 z+70 | tunnel 1 +24 t5 | gen +88"},
        {5, 1, 0, false, "box T|0x6809 l2,32,82 | block 4,5,8 | tunnel 1 +56 t5 | gen +120"},
        {5, 2, 0, false, "box T|0x680A l32,2,82 | block 4,6,7 | tunnel 0 +56 t5 | gen +120"},
        {9, 1, 0, true, "box T|0x6829 b6,0,8 | block 4,5,8 | metalA s8 z+46 | tunnel 1 +8 t13 | gen +56"},
        {29, 0, 0, false, "box T|0x6862 b0,6,8 | block 0,1,4,5,6,7 | metalA s7 z+46 | tunnel 0 +8 t13 | gen +56"},
        {16, 0, 0, false,
         "box T|0x6875 z+29 o0,0 l32,20,4 b0,6,0 | block 0,4,6,7,8 | metal s4 t11 e0 z+38 | tunnel 0 +0 t3 | gen +48"},
        {17, 0, 3, false, "spr T|0x686E z+29 o0,0 l16,16,4 | block 0,4,5,6 | gen +48"},
        {23, 2, 4, false, "gen +48"},
        {35, 2, 3, false, "spr T|0x696C z+29 o16,16 l16,16,4 | block 3,4,7,8 | gen +80"},
        {35, 1, 4, false, "gen +88"},
        {37, 0, 0, false,
         "spr T|0x6987 z+29 o0,6 l32,20,4 | block 2,4,5,6,7 | metal s4 z+48 | tunnel 0 +8 t5 | gen +88"},
        {38, 2, 3, false, "box T|0x6840 l32,20,4 b0,6,0 | block 0,4,6,7 | metal s4 z+38 | tunnel 0 +0 t3 | gen +48"},
        {38, 2, 0, false, "box T|0x6843 | block 3,4,6,7 | metal s4 | gen +48"},
        {39, 1, 1, false, "box T|0x684D l26,32,4 b6,0,0 | block 1,3,4,5,7,8 | metal s7 | gen +48"},
        {40, 0, 4, false, "gen +64"},
        {40, 0, 5, false, "gen +64"},
        {40, 2, 0, false, "box T|0x69BF | block 0,2,3,4,5,6,7,8 | metal s7 z+49 | gen +72"},
        {40, 2, 9, false, "box T|0x69B8 | block 0,1,3,4,5,6,7,8 | metal s6 z+49 | tunnel 0 -8 t4 | gen +72"},
        {40, 0, 2, false, "box T|0x69BA z+2 o16,0 l5,2,120 b16,29,0 | block 1,4,5,7 | gen +168"},
        {41, 0, 0, false,
         "box T|0x69D7 o0,6 l32,10,8 b0,6,16 | block 1,2,3,4,5,6,7,8 | metal s6 | tunnel 0 -8 t4 | ..."},
        {57, 1, 0, false, "box T|0x69FB z+34 o0,0 l2,2,4 b0,0,-40 | block 4,5,8 | gen +64"},
        {57, 0, 0, false, "box T|0x69F3 z+34 | block 4,6,7 | tunnel 0 +32 t3 | gen +64"},
        {42, 0, 0, false,
         "box T|0x6885 z+29 l32,20,4 b0,6,0 | block 0,4,6,7,8 | metal s4 z+38 | tunnel 0 +0 t3 | gen +48"},
        {44, 3, 2, false, "box T|0x688D l16,16,4 b16,16,0 | block 3,4,7,8 | gen +48"},
        {45, 2, 2, false, "box T|0x6893 o0,0 l16,16,4 b0,0,0 | block 0,4,5,6 | gen +48"},
        {48, 1, 1, false, "gen +72"},
        {46, 3, 3, false,
         "spr T|0x6958 z+29 o0,6 l32,20,4 | block 2,4,5,6,7 | metal s4 z+46 | tunnel 0 +8 t5 | gen +88"},
        {52, 2, 0, false, "spr T|0x69A5 z+29 o0,6 | block 0,1,4,5,6,7 | metal s4 z+38 | gen +48"},
        {54, 2, 2, false, "spr T|0x69A0 z+29 | block 2,3,4,6,7,8 | metal s4 z+38 | tunnel 0 +0 t3 | gen +48"},
        {55, 0, 0, false,
         "spr T|0x69AF z+0 o0,6 l32,20,4 | metal s4 t11 z+0 | block 2,3,4,6,7,8 | tunnel 0 +0 t3 | gen +48"},
        {61, 0, 0, false,
         "box T|0x69E3 z+29 l32,20,4 b0,6,10 | metal s4 z+28 | block 0,1,2,4,5,6,7 | tunnel 0 +40 t3 | gen +64"},
        {60, 3, 2, false, "box T|0x69E4 | block 0,1,2,4,5,6,7 | metal s4 z+44 | tunnel 0 +0 t3 | gen +64"},
        {58, 1, 1, false, "box T|0x69DC z+14 l20,20,4 b6,6,10 | block 0,1,2,3,4,5,6,7,8 | gen +88"},
        {96, 0, 0, false,
         "box T|0x6944 z+5 o0,0 l28,28,4 b2,2,0 | box T|0x6940 z+5 l28,28,2 b2,2,99 | block 0,1,2,3,4,5,6,7,8 | "
         "tunnel 0 -8 t4 | tunnel 1 +56 t4 | gen +104"},
        {96, 2, 0, false, "box T|0x6946 | box T|0x6942 | block 0,1,2,3,4,5,6,7,8 | gen +104"},
        {95, 0, 0, false, "box T|0x694D | box T|0x6949 | block | tunnel 0 -8 t5 | gen +104"},
        {104, 0, 0, false,
         "box T|0x6A09 z+29 l32,20,4 b0,6,14 | block 0,4,6,7,8 | metal s4 z+56 | tunnel 0 +16 t3 | gen +48"},
        {102, 3, 6, false, "box T|0x6A14 b0,6,14 | block 2,4,5,6,7 | metal s4 z+56 | tunnel 0 +16 t3 | gen +48"},
        {105, 0, 6, false, "box T|0x6A18 b6,0,6 | block 1,4,5,6,8 | metal s4 z+44 | tunnel 1 +0 t3 | gen +48"},
        {136, 0, 0, false, "box T|0x68CB l16,16,4 b0,16,0 | block 2,4,5,6,7,8 | metal s2 z+38 | gen +48"},
        {135, 2, 1, false, "box T|0x68AE | block 0,1,4,5,6 | gen +48"},
        {140, 0, 1, false, "box T|0x6922 l16,16,4 b0,0,0 | block 0,2,4,5,6 | gen +48"},
        {139, 0, 0, false, "box T|0x690F l16,18,4 b0,16,0 | block 1,2,4,5,6,7,8 | metal s2 z+38 | gen +48"},
        {140, 0, 4, false, "box T|0x6920 l20,32,4 b6,0,0 | block 4,5,6,8 | metal s4 | tunnel 1 +0 t3 | gen +48"},
        {141, 0, 1, false, "box T|0x68CC z+29 o-16,-16 l32,32,4 b-16,-16,0 | block 0,4,5,6 | gen +48"},
        {141, 0, 1, true, "box T|0x68E8 | block 0,4,5,6 | gen +48"},
        {141, 0, 0, true, "block 2,4,6,8 | gen +48"},
        {141, 0, 3, false, "block 1,4,5,7 | metal s1 t11 z+38 | gen +48"},
        {143, 2, 3, false, "block 2,4,6,8 | metalS s2 t11 e32 z+38 | gen +120"},
        {146, 1, 3, false, "box T|0x68E1 o-16,-16 l16,16,4 b0,0,32 | block 0,4,5,6 | metalS s0 e21 z+38 | gen +88"},
        {149, 3, 0, false, "box T|0x68E5 l32,32,4 b-16,-16,0 | block 0,4,5,6 | gen +120"},
        {149, 1, 3, false, "box T|0x68E7 b-16,-16,64 | block 0,4,5,6 | metalS s0 e28 | gen +120"},
        {150, 0, 0, false, "block 2,4,6,8 | gen +64"},
        {150, 0, 1, false, "box T|0x68D6 b-16,-16,8 | block 0,4,5,6 | gen +72"},
        {151, 3, 0, false, "box T|0x68E1 z+29 o-16,-16 l16,16,4 b0,0,32 | block 0,4,5,6 | gen +88"},
        {170, 0, 1, false, "box T|0x6924 | block 0,4,5,6 | gen +48"},
        {170, 0, 3, false, "block 1,3,4,5,7 | metal s1 z+38 | gen +48"},
        {171, 3, 0, false, "box T|0x6925 | block 0,4,5,6 | gen +48"},
        {171, 3, 2, false, "block 1,2,4,6,8 | gen +48"},
        {171, 3, 3, false, "block 3,4,7,8 | metal s3 z+38 | gen +48"},
        {161, 3, 3, false, "block 1,3,4,7,8 | metal s3 | gen +48"},
        {158, 1, 3, false, "box T|0x6929 | block 0,1,4,5,6 | metal s0 z+38 | gen +48"},
        {164, 3, 3, false, "block 3,4,7,8 | metal s3 z+44 | gen +72"},
        {166, 0, 0, false, "block 2,4,6,8 | gen +64"},
        {169, 1, 0, false, "block 3,4,7,8 | gen +64"},
        {128, 0, 0, false,
         "box T|0x680C z+29 o0,0 l32,20,4 b0,6,56 | tunnel 2 +56 t6 | block 4,6,7 | tunnel 0 -8 t4 | gen +72"},
        {127, 1, 0, false, "box T|0x681F l20,32,4 b6,0,32 | tunnel 2 +32 t6 | block 4,5,8 | gen +32"},
        {126, 0, 0, true, "box T|0x6820 | tunnel 2 +32 t6 | block 4,6,7 | gen +32"},
        {130, 0, 0, true, "box T|0x6818 | block 4,6,7 | gen +96"},
        {131, 0, 0, false, "box T|0x6812 l32,2,56 b0,4,-18 | block 4,6,7 | tunnel 0 +48 t5 | gen +96"},
    };
    for (const Case& c : cases) {
        // All the cases fail at the same statement, so the trace is what tells which type,
        // direction, tile and lift went wrong.
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s) +
                     (c.lift ? " lift" : ""));
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // 130 opens no single-slot tunnel in any direction.
    for (int d = 0; d < 4; ++d)
        EXPECT_EQ(Piece(130, d).find("tunnel 2"), std::string::npos) << d;
}

TEST_F(Rt73, PartnersDrawTheirSourcesTilesUnturned) {
    // Each row gives type, direction and tile, then those of the source. The step between them
    // depends on the family. Seven-tile turns go one direction on with the tiles mirrored: 22 in
    // direction 3 at tile 2 is 23 in direction 0 at tile 5. S-bends and the ten-tile pieces go two
    // directions on and run backwards: 41 in direction 3 at tile 7 is 41 in direction 1 at tile 9
    // - 7 = 2. Type 57 keeps the direction of 56 and only reverses the tiles.
    const Reuse cases[] = {
        {0, 2, 0, 0, 0, 0},     {216, 3, 0, 99, 3, 0},  {15, 0, 0, 6, 2, 0},    {11, 3, 0, 5, 1, 0},
        {21, 1, 0, 18, 3, 0},   {28, 2, 0, 27, 0, 0},   {16, 0, 0, 17, 1, 6},   {22, 3, 2, 23, 0, 5},
        {34, 1, 1, 37, 2, 4},   {36, 2, 6, 35, 3, 0},   {38, 2, 3, 38, 0, 0},   {39, 3, 1, 39, 1, 2},
        {40, 2, 0, 40, 0, 9},   {41, 3, 7, 41, 1, 2},   {42, 0, 0, 43, 1, 3},   {44, 3, 2, 45, 0, 2},
        {48, 1, 1, 47, 2, 1},   {46, 3, 3, 49, 0, 0},   {52, 2, 0, 54, 0, 2},   {53, 3, 1, 55, 1, 1},
        {54, 2, 2, 52, 0, 0},   {57, 1, 0, 56, 1, 3},   {61, 0, 0, 58, 3, 2},   {60, 3, 2, 59, 0, 0},
        {97, 3, 0, 96, 0, 0},   {95, 0, 0, 98, 1, 0},   {104, 0, 0, 103, 1, 6}, {102, 3, 6, 105, 0, 0},
        {127, 1, 0, 126, 3, 0}, {128, 0, 0, 129, 2, 0}, {131, 3, 0, 130, 1, 0}, {136, 1, 4, 133, 0, 0},
        {135, 2, 1, 134, 0, 2}, {140, 2, 1, 137, 1, 2}, {139, 0, 0, 138, 2, 4},
    };
    ExpectReuses(cases);
}

TEST_F(Rt73, UnpaintedTypesAndTilesPastAPieceDrawNothing) {
    // The last six pairs name the first tile past a piece's end: 7 tiles for 17, 10 for 40, 5 for
    // 133, 3 for 58 and 4 for both 141 and 56. The others are types with no painter, several of
    // them right beside a painted run.
    const Tile cases[] = {{50, 0},  {51, 0},  {62, 0},  {94, 0},  {100, 0}, {113, 0}, {132, 0},
                          {154, 0}, {157, 0}, {172, 0}, {215, 0}, {217, 0}, {255, 0}, {17, 7},
                          {40, 10}, {133, 5}, {58, 3},  {141, 4}, {56, 4}};
    ExpectNothing(cases);
}

TEST_F(Rt73, TheSecondTileOfTheSteepEndsLeavesTheTileAsItWas) {
    // These four types have more than one tile but no sequence table, as SequenceTablesByType
    // confirms, so one painter is reached for both tiles and has to leave the second alone itself.
    for (int type : {126, 127, 128, 131})
        for (int d = 0; d < 4; ++d) {
            SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d));
            TileElement* e = Set(type, d, 1);
            // Preparing and running are split so that the copies are taken after the set-up and
            // just before the painter. Taken any earlier, they would also pick up the changes that
            // the preparation makes.
            PaintPrepare(e);
            const SegmentSupportBlock before = g_PaintSupports;
            const uint32_t placed = g_PaintSession.m_NextFree;
            PaintRun(e);
            // An empty log alone would not prove that nothing happened. The next free entry must
            // also stay put, and the support block must match byte for byte, so not even the
            // general support may rise here, unlike on the tiles that log a lone "gen".
            EXPECT_TRUE(m_Log.Empty());
            EXPECT_EQ(g_PaintSession.m_NextFree, placed);
            EXPECT_EQ(std::memcmp(&before, &g_PaintSupports, sizeof before), 0);
        }
}

// The general support only takes a new height that is above the one it has, and the slope goes
// with the height: either both change or neither does.
TEST_F(Rt73, TheGeneralSupportNeverComesDown) {
    // Already above, or equal to, the flat piece's h + 48: height and slope stay.
    TileElement* e = Set(0, 0);
    const uint16_t h = uint16_t(tile_element_get_base(e) * 8);
    // The first value is the boundary case. With a base of 14, h is 112 and the piece asks for
    // 160: finding 160 already there must leave slope 3 alone, just as finding 192 does. A test
    // for "not lower" in place of "higher" would flatten the slope in the first case.
    for (uint16_t already : {uint16_t(h + 48), uint16_t(h + 80)}) {
        SCOPED_TRACE(already);
        PaintPrepare(e);
        // The values have to be written between PaintPrepare and PaintRun, so that the painter
        // finds them as if something lower on the tile had left them.
        g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height = already;
        g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Slope = 3;
        PaintRun(e);
        EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, already);
        EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Slope, 3);
    }
    // Paint starts from reset supports, which is why the height can be h + 48 again after the h +
    // 80 above. This shows that the painter does write both fields when nothing is in its way.
    Paint(e);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, h + 48);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Slope, PAINT_SUPPORT_SLOPE_FLAT);
}

TEST_F(Rt73, CheckerboardColumnsLeaveTheRestOfTheOneTilePieces) {
    // The first list holds types and the second directions. These one-tile pieces put up a column
    // on every other tile only, and the rest of their drawing must be the same on both kinds of
    // tile.
    ExpectAlternateColumns({0, 4, 6, 8, 9, 18, 24, 99}, {0, 1, 2, 3});
}

TEST_F(Rt73, TheBrakeShowsItsOtherPostWhileItCountsDown) {
    // The expected images follow 0x643E + ((d + 2) & 3), plus 4 while the countdown is not zero.
    // Direction 0 at rest gives 0x6440 and with a countdown of 3 gives 0x6444; direction 2 with 15
    // gives 0x643E + 4 = 0x6442. The size of the countdown makes no difference, only whether it is
    // zero.
    struct Case {
        int d, countdown;
        uint32_t post;
    } cases[] = {{0, 3, 0x6444}, {0, 0, 0x6440}, {1, 1, 0x6445}, {2, 15, 0x6442}, {3, 0, 0x643F}};
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " countdown " + std::to_string(c.countdown));
        TileElement* e = Set(114, c.d);
        track_element_set_countdown(e, c.countdown);
        Paint(e);
        // The longest text here, such as "spr 3|0x6444 z+3", takes 17 bytes with its terminator,
        // so 32 is enough.
        char post[32];
        std::snprintf(post, sizeof post, "spr 3|0x%X z+3", c.post);
        EXPECT_TRUE(m_Log.Matches("spr | metal | metal | block | box | tunnel | spr | spr | " + std::string(post) +
                                  " l1,1,20 | gen +64"));
    }
    // The plate keeps its own colours; the columns stand on the land before anything is taken.
    TileElement* e = Set(114, 0);
    track_element_set_countdown(e, 3);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches(
        "spr 3|0x57C7 z+0 o0,0 l32,32,2 | metal s5 t11 e0 z+0 h64 | metal s8 t11 z+0 h64 | "
        "block 0,1,2,3,4,5,6,7,8 | box T|0x67EA z+29 l32,20,4 b0,6,0 | tunnel 0 +0 t3 | spr 3|0x6446 z+3 o26,0 | "
        "spr 3|0x6446 o26,31 | spr 3|0x6444 o6,0 | gen +64"));
    // Only the ghost flag changes, on the same element. The plate is the first image logged and
    // must be the exact value with its upper bits, while the second image must differ from it in
    // the bits above the index.
    tile_element_set_ghost(e, true);
    Paint(e);
    // Stops the test on an empty log, since the lines below index into it.
    ASSERT_FALSE(m_Log.Images().empty());
    EXPECT_EQ(m_Log.Images()[0], 0x200057C7u);
    EXPECT_NE(m_Log.Images()[1] & ~0x7FFFFu, 0x200057C7u & ~0x7FFFFu);
}

TEST_F(Rt73, StationBehindTheBackPlatform) {
    // Direction 0 in rotation 0 tests the tile at y - 1; the entrance or the exit there keeps P.
    const uint16_t behind = Key(COL, ROW - 1);
    // Four columns away is beside neither edge of the tile, so an entrance or exit there must
    // count as absent.
    const uint16_t elsewhere = Key(COL + 4, ROW);
    struct Case {
        const char* name;
        uint16_t entrance, exit;
        std::string expected;
    } cases[] = {
        {"entrance", behind, elsewhere, "spr S|0x579B z+6 o0,0 l32,8,2 | station-wall z+6 side0 o6 | ..."},
        {"exit", elsewhere, behind, "spr S|0x579B | station-wall | ..."},
        {"neither", elsewhere, elsewhere, "station-next | spr S|0x5793 | station-wall | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One of the two standing behind the tile is enough. The far platform then shows 0x579B,
        // and no station-next is logged. With neither there, station-next comes first and the
        // platform is 0x5793.
        SetStation(0, c.entrance, c.exit);
        Station(1, 0);
        EXPECT_TRUE(
            m_Log.Matches("station-images ride3 f3 | box 3|0x57C5 z+0 o0,0 l32,28,2 b0,2,0 | box T|0x67EC z+29 o0,0 "
                          "l32,20,4 b0,6,0 | "
                          "child S|0x57BD z+29 o0,6 l32,20,4 bK,K,K | metal s5 t11 z+0 | metal s8 t11 z+0 | "
                          "block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t9 | " +
                          c.expected));
    }
    // Station indices past the ride's four match nothing.
    SetStation(0, behind, behind);
    // Station 0 has both its entrance and its exit right behind the tile, so station-next in the
    // log proves that index 5 was not taken for station 0.
    Station(1, 0, 5);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | box | child | metal | metal | block | tunnel | station-next | ..."));
}

TEST_F(Rt73, StationPlatformsWithTheDepartureFlag) {
    // With no entrance or exit the far platform takes the station-next path in every case, which
    // leaves the flag, the type and the direction as the only things that vary.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // The flag moves both platforms of type 1 two images on in direction 0: 0x5793 becomes 0x5795
    // and 0x579B becomes 0x579D. Type 3 does not react: with the flag set it still shows 0x5783
    // and 0x5781, the pair that type 2 shows without it.
    struct Case {
        int type, d;
        bool signal;
        std::string expected;
    } cases[] = {
        {1, 0, true,
         "station-next | spr S|0x5795 | station-wall | spr S|0x579D z+6 o0,24 l32,8,2 | spr S|0x579F z+8 | ..."},
        {1, 0, false, "station-next | spr S|0x5793 | station-wall | spr S|0x579B | ..."},
        {1, 3, true, "station-next | spr S|0x5796 | station-wall | spr S|0x579E | spr S|0x57A0 | ..."},
        {1, 1, true, "station-next | spr S|0x5784 l8,32,2 | station-wall side1 | spr S|0x5782 o24,0 | ..."},
        {2, 0, false,
         "station-next | spr S|0x5783 | station-wall | spr S|0x5781 | spr S|0x57A1 z+8 o0,31 l32,1,8 | "
         "station-roof z+8 v3 o8 | spr S|0x578D z+8 o31,0 l1,8,8 | gen +48"},
        {2, 1, false,
         "station-next | spr S|0x5786 | station-wall | spr S|0x5788 | spr S|0x57A0 o31,0 l1,32,8 | "
         "station-roof z+8 v2 o8 | gen +48"},
        {3, 2, true,
         "station-next | spr S|0x5783 | station-wall | spr S|0x5781 | spr S|0x579F | station-roof | gen +48"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + (c.signal ? " signal" : ""));
        Station(c.type, c.d, 0, c.signal);
        EXPECT_TRUE(
            m_Log.Matches("station-images | box | box | child | metal | metal | block | tunnel | " + c.expected));
    }
}

TEST_F(Rt73, StationBelowTheLandHasNoEdgeRoofOrColumn) {
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // With the land painted, this piece also draws 0x57A1 and a station-roof between 0x5781 and
    // 0x578D, and here both are gone. The two metal calls are still logged, so the log cannot show
    // that no column was built. The count of used paint entries at the end does that.
    m_LandPainted = false;
    Station(2, 0);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box 3|0x57C5 | box T|0x67EC | child S|0x57BD | metal s5 | metal s8 | block | "
                      "tunnel 0 +0 t9 | "
                      "station-next | spr S|0x5783 | station-wall | spr S|0x5781 | spr S|0x578D | gen +48"));
    // Floor, track, underside, both platforms and the end piece; no column.
    EXPECT_EQ(g_PaintSession.m_NextFree, 6u);
}

TEST_F(Rt73, TheTestedNeighbourTurnsWithTheView) {
    // Along x (then along y) rotation 0 tests y - 1 (x - 1), 1 x + 1 (y - 1), 2 y + 1 (x + 1), 3
    // x - 1 (y + 1).
    struct Case {
        int rotation, d;
        int dx, dy;
    } cases[] = {{0, 0, 0, -1}, {0, 1, -1, 0}, {1, 2, 1, 0},  {1, 1, 0, -1},
                 {2, 2, 0, 1},  {2, 3, 1, 0},  {3, 0, -1, 0}, {3, 3, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("rotation " + std::to_string(c.rotation) + " d" + std::to_string(c.d));
        // The table gives the direction as seen on screen, so the element needs the one that leads
        // there. For rotation 3 and d 0 that is (0 - 3) & 3 = 1, and 1 + 3 wraps round to 0 again.
        m_Rotation = c.rotation;
        // The element's own direction that the view turns into c.d.
        const int own = (c.d - c.rotation) & 3;
        // The entrance first stands on the tile that should be tested, which replaces station-next
        // with a plain sprite. It then moves to the opposite side, where it must have no effect.
        // The first half alone would also pass if both sides were tested.
        SetStation(0, Key(COL + c.dx, ROW + c.dy), RIDE_TILE_NONE);
        Station(3, own);
        EXPECT_TRUE(m_Log.Matches("station-images | box | box | child | metal | metal | block | tunnel | spr | ..."));
        SetStation(0, Key(COL - c.dx, ROW - c.dy), RIDE_TILE_NONE);
        Station(3, own);
        EXPECT_TRUE(
            m_Log.Matches("station-images | box | box | child | metal | metal | block | tunnel | station-next | ..."));
    }
}

TEST_F(Rt73, ImageBlocksOfTheFamilies) {
    // Diagonals: one block of 28; seven of the first thirteen types 28 on with the lift.
    EXPECT_EQ(Images({141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153}, false), Run(0x68CC, 0x68E7));
    // The types are also compared one at a time, because the joined sets would stay equal if two
    // types had swapped their images. Types without a lift picture must give the same set with the
    // lift on as with it off.
    for (int type = 141; type <= 153; ++type) {
        SCOPED_TRACE(type);
        const bool lifts =
            type == 141 || type == 142 || type == 144 || type == 147 || type == 148 || type == 150 || type == 153;
        std::set<uint32_t> lifted;
        for (uint32_t i : Images({type}, false))
            lifted.insert(lifts ? i + 28 : i);
        EXPECT_EQ(Images({type}, true), lifted);
    }
    // The lifted images of the seven types fill 16 places without a gap, starting at 0x68CC + 28 =
    // 0x68E8.
    EXPECT_EQ(Images({141, 142, 144, 147, 148, 150, 153}, true), Run(0x68E8, 0x68F7));
    EXPECT_EQ(Images({158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171}, true),
              Run(0x6924, 0x693F));
    EXPECT_EQ(Images({137, 138, 139, 140}, true), Run(0x6904, 0x6923));
    EXPECT_EQ(Images({133, 134, 135, 136}, false), Run(0x68AC, 0x68CB));
    // The loop's images run by direction over the tiles that draw.
    const int drawn[8] = {0, 1, 2, 3, 6, 7, 8, 9};
    // Eight drawing tiles in each of two directions use up 0x69B8 to 0x69C7 in order, so direction
    // 1 starts at 0x69C0 with tile 0. Tiles 4 and 5 are left out because they draw no image and
    // would break the count.
    uint32_t next = 0x69B8;
    for (int d = 0; d < 2; ++d)
        for (int s : drawn) {
            SCOPED_TRACE("40 d" + std::to_string(d) + " s" + std::to_string(s));
            Piece(40, d, s);
            // The piece must log exactly one image; this also guards the index on the next line.
            ASSERT_EQ(m_Log.Images().size(), 1u);
            EXPECT_EQ(m_Log.Images()[0] & 0x7FFFF, next++);
        }
    EXPECT_EQ(Images({40}, true), Run(0x69B8, 0x69C7));
}

TEST_F(Rt73, SequenceTablesByType) {
    const TrackPaintDeclaration* d = track_paint_declaration(73);
    // A ride type without a declaration ends the test here, before the loop reads through the
    // pointer.
    ASSERT_NE(d, nullptr);
    std::map<int, std::vector<int>> by_tiles;
    std::vector<int> direct;
    for (size_t r = 0; r < d->m_RowCount; ++r) {
        const track_paint_detail::Shape shape = track_paint_detail::shape(d->m_Rows, d->m_RowCount, int(r));
        // Pieces of several tiles split into those with one painter for all tiles and those that
        // go through a sequence table. One-tile rows match neither branch and are left out.
        if (shape.m_Direct && shape.m_Tiles > 1)
            direct.push_back(d->m_Rows[r].m_Type);
        else if (!shape.m_Direct && shape.m_Tiles > 1)
            by_tiles[shape.m_Tiles].push_back(d->m_Rows[r].m_Type);
    }
    // Turns pairs of first and last type, both included, into a full list in the order given.
    auto types = [](std::initializer_list<std::pair<int, int>> runs) {
        std::vector<int> out;
        for (const auto& run : runs)
            for (int t = run.first; t <= run.second; ++t)
                out.push_back(t);
        return out;
    };
    std::map<int, std::vector<int>> expected = {
        {7, types({{16, 17}, {22, 23}, {34, 37}, {102, 105}})},
        {10, types({{40, 41}})},
        {4, types({{38, 39}, {42, 49}, {56, 57}, {141, 153}, {158, 171}})},
        {5, types({{133, 140}})},
        {3, types({{52, 55}, {58, 61}})},
    };
    // The lists come in the order of the declaration's rows. Sorting them keeps the test
    // independent of that order.
    for (auto& e : by_tiles)
        std::sort(e.second.begin(), e.second.end());
    // Comparing whole maps also fails on a table length that is not expected at all. The groups
    // hold 12, 2, 39, 8 and 8 types, 69 together, which is the figure behind the census's 4 * 69
    // dispatchers.
    EXPECT_EQ(by_tiles, expected);
    std::sort(direct.begin(), direct.end());
    EXPECT_EQ(direct, (std::vector<int>{126, 127, 128, 131}));
}
