/*
 * Paints pieces of ride type 19 one tile at a time and compares the recorder's text with expected
 * records, besides running the shared census and sweep. Most tests are tables whose cases name a
 * type, a direction and often a tile, and whose result goes through m_Log.Matches. A state that
 * Piece isn't given, such as a closed block, a station signal, a ghost or the plate's count, is
 * written to the element that Set returns before Paint gets it. Station tiles and the rotation
 * belong to the fixture and outlast a painting, so the station test resets them between its parts.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/map/tile_element.h"
#include "game/paint/paint_scenery.h"
#include "game/paint/paint_supports.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "tests/game/paint/tracks/Rt19Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

// The recorder's text of a track image: "T|0x3FBF" for 16319.
std::string T(uint32_t index) {
    char text[16];
    std::snprintf(text, sizeof text, "T|0x%X", unsigned(index));
    return text;
}

class Rt19 : public TrackElementFixture {
protected:
    Rt19() : TrackElementFixture(19) {}

    // Replaces station 0's entrance and exit and paints a single piece. Station 1 isn't touched,
    // so an entrance that a test has put there still counts.
    std::string Station(int type, int d, uint16_t entrance, uint16_t exit) {
        SetStation(0, entrance, exit);
        Paint(Set(type, d));
        return m_Log.Text();
    }
};

}  // namespace

TEST_F(Rt19, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt19_census(), false)); }

// The one image range in the options, 0x57C7, is type 114's plate, for which the ghost check at
// the end of this file expects a word of its own instead of the ghost colour word.
TRACK_PAINT_SWEEP_TEST(Rt19, 19, (TrackPaintSweepOptions{{{0x57C7, 0x57C7}}, {}}))

TEST_F(Rt19, ReusedAndUnpaintedTypes) {
    // Each line gives a type, direction and tile, then the type, direction and tile that share its
    // painter. 16 at tile 1 pairs with 17 at tile 4, not 5, because the order of the tiles is 6,
    // 4, 5, 3, 1, 2, 0 and no plain reversal.
    const Reuse reuses[] = {
        {10, 1, 0, 4, 3, 0},    {16, 0, 1, 17, 1, 4},   {16, 0, 0, 17, 1, 6},   {34, 0, 0, 37, 1, 6},
        {57, 1, 0, 56, 1, 3},   {57, 3, 2, 56, 3, 1},   {60, 0, 0, 59, 1, 2},   {61, 0, 2, 58, 3, 0},
        {21, 2, 0, 18, 0, 0},   {12, 0, 0, 9, 2, 0},    {40, 2, 0, 40, 0, 9},   {41, 3, 4, 41, 1, 5},
        {42, 0, 0, 43, 1, 3},   {46, 1, 3, 49, 2, 0},   {38, 3, 1, 38, 1, 2},   {99, 2, 0, 99, 0, 0},
        {216, 2, 0, 216, 0, 0}, {216, 3, 0, 216, 1, 0}, {121, 0, 0, 118, 2, 3}, {121, 3, 2, 118, 1, 1},
        {122, 1, 3, 119, 3, 0}, {136, 0, 0, 133, 3, 4}, {135, 1, 0, 134, 3, 4}, {136, 1, 4, 133, 0, 0},
        {139, 2, 1, 138, 0, 2}, {140, 3, 3, 137, 2, 1}, {88, 1, 0, 88, 0, 4},   {92, 3, 7, 92, 0, 0},
        {92, 3, 13, 92, 0, 6},  {89, 0, 0, 88, 0, 7},   {87, 0, 0, 90, 0, 7},   {91, 0, 0, 94, 0, 13},
        {97, 1, 0, 96, 2, 0},   {95, 3, 0, 98, 0, 0},
    };
    ExpectReuses(reuses);
    // Types the ride type never builds, and tiles past the count of their type.
    const Tile nothing[] = {{50, 0}, {100, 0}, {120, 0}, {215, 0}, {255, 0}, {17, 7}, {40, 10}, {58, 3}, {118, 4}};
    ExpectNothing(nothing);
}

TEST_F(Rt19, LoopsShareOnePainterForTheirMiddleTiles) {
    const TrackPaintDeclaration* decl = track_paint_declaration(19);
    ASSERT_NE(decl, nullptr);
    int loops = 0;
    for (size_t r = 0; r < decl->m_RowCount; ++r) {
        const TrackPaintRow& row = decl->m_Rows[r];
        if (row.m_Type != 40 && row.m_Type != 41)
            continue;
        ++loops;
        // m_Painters holds ten entries to a direction, so 14 and 15 are tiles 4 and 5 of direction
        // 1. Directions 2 and 3 need no check here, since they take the painters of 0 and 1 with
        // the tiles reversed.
        EXPECT_EQ(row.m_Painters[4], row.m_Painters[5]);
        EXPECT_EQ(row.m_Painters[14], row.m_Painters[15]);
    }
    // Without this count the test would also pass if both rows were absent.
    EXPECT_EQ(loops, 2);
}

TEST_F(Rt19, PiecesOfEachFamily) {
    // The lift picks another image: type 12 at direction 0 goes from 16319 to 16347. The last
    // three cases show that the plain level track has one image per axis, 16259 for directions 0
    // and 2 and 16260 for 3.
    struct Case {
        int type, d, s;
        bool lift;
        std::string expected;
    } cases[] = {
        {12, 0, 0, false,
         "box " + T(16319) + " z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t0 e6 | block 4,6,7 | tunnel 0 +8 t12 | gen +40"},
        {12, 0, 0, true, "box " + T(16347) + " | ..."},
        {5, 1, 0, false,
         "box " + T(16338) + " l1,32,99 b27,0,0 | metalA s4 e32 | block 4,5,8 | tunnel 1 +56 t2 | gen +104"},
        {16, 0, 0, false,
         "box " + T(16378) + " l32,20,4 b0,6,0 | metal s4 t0 e0 | block 0,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {34, 0, 0, false, "box " + T(16545) + " | metal s4 e8 | block | tunnel 0 -8 t1 | gen +72"},
        {35, 0, 3, false, "box | block | gen +64"},
        {38, 1, 1, false, "spr " + T(16442) + " o0,0 l26,32,4 | metal s6 t0 e1 | block 0,2,4,5,6,8 | gen +32"},
        {40, 3, 0, false, "spr " + T(16612) + " o6,0 l20,32,8 | metal s4 t0 e6 | block | tunnel 1 -8 t1 | gen +56"},
        {58, 2, 0, false, "box | block 3,4,6,7,8 | metal s4 t0 e0 z+0 | gen +48"},
        {61, 0, 0, false,
         "box " + T(16656) + " b0,6,24 | block 3,4,6,7,8 | metal s4 t0 e0 z+35 | tunnel 0 +8 t0 | gen +48"},
        {0, 0, 0, false, "box " + T(16259) + " | ..."},
        {0, 2, 0, false, "box " + T(16259) + " | ..."},
        {0, 3, 0, false, "box " + T(16260) + " | ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
    // The lift: four images of the level track, one per direction.
    for (int d = 0; d < 4; ++d) {
        Piece(0, d, 0, true);
        EXPECT_TRUE(m_Log.Matches("box " + T(16261 + uint32_t(d)) + " | ..."));
    }
}

TEST_F(Rt19, FourTileSlopesAndTheBlockPiece) {
    // The images run by direction and then tile: 0x41B7 + 4 x d + s for 118 and 0x41C7 + 4 x d + s
    // for 119. So 118 at direction 3, tile 3 is 0x41B7 + 15 = 0x41C6. Type 121 at direction 0,
    // tile 0 takes 118's direction 2, tile 3, which is 0x41B7 + 11 = 0x41C2. The general support
    // follows the slope: for 118 it is +48 at tile 0, +64 at tile 2 and +80 at tile 3.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {118, 0, 0,
         "box " + T(0x41B7) + " z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t0 e3 | block 4,6,7 | tunnel 0 +0 t6 | gen +48"},
        {118, 0, 2, "box " + T(0x41B9) + " | metalA s4 t0 e9 | block 4,6,7 | gen +64"},
        // Run backwards: type 121 at tile 0 is 118's last tile seen the other way.
        {121, 0, 0,
         "box " + T(0x41C2) +
             " z+0 o0,0 l32,1,99 b0,27,0 | metalA s4 t0 e18 | block 4,6,7 | tunnel 0 +24 t8 | "
             "gen +80"},
        {118, 1, 3,
         "box " + T(0x41BE) + " l1,32,99 b27,0,0 | metalA s4 t0 e18 | block 4,5,8 | tunnel 1 +24 t8 | gen +80"},
        {118, 3, 3, "box " + T(0x41C6) + " l20,32,4 b6,0,0 | metalA s4 t0 e18 | block 4,5,8 | gen +80"},
        {119, 1, 0, "box " + T(0x41CB) + " l1,32,99 b27,0,0 | metalA s4 t0 e20 | block 4,5,8 | gen +80"},
        {119, 2, 3, "box " + T(0x41D2) + " l32,20,4 b0,6,0 | metalA s4 t0 e5 | block 4,6,7 | tunnel 0 +8 t6 | gen +40"},
        {119, 3, 0, "box " + T(0x41D3) + " l20,32,4 | metalA s4 t0 e20 | block 4,5,8 | tunnel 1 +0 t7 | gen +80"},
        {216, 0, 0,
         "box " + T(0x3F8B) + " z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t0 e0 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {216, 1, 0, "box " + T(0x3F8C) + " l20,32,4 b6,0,0 | metal s4 t0 e0 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s, false);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
    // The closed block: two images further on, in both axes.
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        TileElement* e = Set(216, d);
        track_element_set_block_closed(e, true);
        Paint(e);
        // Open, the two axes use 0x3F8B and 0x3F8C; closed, they use 0x3F8D and 0x3F8E.
        EXPECT_TRUE(m_Log.Matches("box " + T(d % 2 == 0 ? 0x3F8D : 0x3F8E) + " | metal | block | tunnel | gen +32"))
            << m_Log.Text();
    }
}

TEST_F(Rt19, HalfTurns) {
    // Tiles without a picture still set the general support height, as 88 does at tiles 1 and 5.
    // 89 at direction 0, tile 0 is 88's tile 7, so both cases name the same two images. 92 at
    // direction 2, tile 7 is number 7 x 2 + 7 = 21 of that type's 28 painters.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {88, 0, 0,
         "box " + T(0x4071) +
             " z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t0 e2 | block 2,4,6,7,8 | tunnel 0 +0 t0 | gen +32"},
        {88, 0, 1, "gen +32"},
        {88, 0, 5, "gen +32"},
        {88, 0, 7,
         "box " + T(0x4076) + " l32,20,4 | box " + T(0x407D) +
             " l32,1,27 b0,27,0 | metal s4 e6 | block 0,4,5,6,7 | "
             "tunnel 0 +8 t0 | gen +32"},
        {89, 0, 0, "box " + T(0x4076) + " | box " + T(0x407D) + " | metal s4 e6 | block | tunnel 0 +8 t0 | gen +32"},
        {90, 0, 0, "box " + T(0x407F) + " | metal s4 e6 | block | tunnel 0 +8 t0 | gen +32"},
        {90, 3, 0,
         "box " + T(0x4088) + " | box " + T(0x408C) + " l1,32,27 | metal s4 e6 | block | tunnel 1 +8 t0 | gen +32"},
        {92, 0, 6, "box " + T(0x4049) + " l20,32,4 b6,0,0 | metal s4 e7 | block 1,4,5,7,8 | tunnel 1 +8 t0 | gen +32"},
        {92, 2, 7,
         "box " + T(0x4054) + " | box " + T(0x405A) + " | metal s4 e1 | block 0,4,5,6,8 | tunnel 1 +0 t0 | gen +32"},
        {94, 2, 2, "box " + T(0x4066) + " l32,16,2 b0,0,27 | block 0,1,4,5,6,7 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s, false);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}

TEST_F(Rt19, TurnsOntoTheDiagonal) {
    // A tile with nothing to draw still blocks its segments, as 133 does at direction 0, tile 3.
    // 136 and 135 run 133 and 134 from the far end: 136 at direction 0, tile 0 is 133 at direction
    // 3, tile 4. For 141 the lift adds 0x3E to the image, while tile 3 at direction 0 has no image
    // to change and keeps only its support and segments.
    struct Case {
        int type, d, s;
        bool lift;
        std::string expected;
    } cases[] = {
        {133, 0, 0, false,
         "box " + T(0x4187) + " z+0 o0,0 l32,20,4 b0,6,0 | metal s4 t0 e0 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {133, 0, 3, false, "block 1,4,5,7 | gen +32"},
        {133, 1, 1, false, "box " + T(0x418C) + " l16,34,4 b0,0,0 | block 0,2,4,5,6,8 | gen +32"},
        {136, 0, 0, false, "box " + T(0x4196) + " l16,16,4 b0,16,0 | metal s2 t0 e0 | block 2,4,5,6,7,8 | gen +32"},
        {135, 1, 0, false, "box " + T(0x4186) + " | metal s3 | block 3,4,5,6,7,8 | gen +32"},
        {134, 2, 2, false, "box " + T(0x4181) + " l28,28,4 b4,4,0 | block 2,3,4,7,8 | gen +32"},
        {134, 3, 0, false, "box " + T(0x4183) + " | metal s4 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {137, 1, 2, false, "box " + T(0x41AD) + " l16,16,1 b16,16,27 | block 1,3,4,7,8 | gen +32"},
        {137, 2, 0, false, "box " + T(0x41AF) + " l32,20,4 b0,6,0 | metal s4 | block 4,6,7 | gen +32"},
        {138, 2, 4, false, "box " + T(0x41A2) + " l16,18,1 b0,16,27 | metal s2 | block 2,4,5,6,7,8 | gen +32"},
        {141, 0, 1, true, "box " + T(0x411D + 0x3E) + " o-16,-16 l32,32,4 b-16,-16,0 | block 0,4,5,6 | gen +32"},
        {141, 0, 3, true, "metal s1 t0 e0 | block 1,4,5,7 | gen +32"},
        {141, 1, 3, false, "box " + T(0x411E) + " | metal s0 t0 e0 | block 0,4,5,6 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}

TEST_F(Rt19, DiagonalSquares) {
    // In these cases the picture hangs on a single tile, which is 1, 3, 2 or 0 for directions 0 to
    // 3, and the column stands on tile 3, at place 1, 0, 2 or 3. Only at direction 1 do both fall
    // on the same tile.
    struct Case {
        int type, d, s;
        bool lift;
        std::string expected;
    } cases[] = {
        {144, 0, 0, false, "block 2,4,6,8 | gen +48"},
        {144, 0, 1, false, "box " + T(0x4121) + " z+0 o-16,-16 l32,32,4 b-16,-16,0 | block 0,4,5,6 | gen +48"},
        {144, 0, 3, false, "metalS s1 t0 e0 | block 1,4,5,7 | gen +48"},
        {144, 2, 3, false, "metalS s2 t0 e0 | block 2,4,6,8 | gen +48"},
        {144, 3, 0, false, "box " + T(0x4124) + " l32,32,4 | block 0,4,5,6 | gen +48"},
        {146, 1, 3, false,
         "box " + T(0x4132) + " o-16,-16 l16,16,4 b0,0,0 | metalS s0 t0 e21 | block 0,4,5,6 | gen +72"},
        {151, 3, 0, false, "box " + T(0x4132) + " o-16,-16 l16,16,4 b0,0,0 | block 0,4,5,6 | gen +72"},
        {143, 1, 3, false, "box " + T(0x4136) + " | metalS s0 e36 | block 0,4,5,6 | gen +104"},
        {143, 0, 3, false, "metalS s1 e32 | block | gen +104"},
        {149, 3, 3, false, "metalS s3 e28 | block 3,4,7,8 | gen +104"},
        {148, 0, 1, true, "box " + T(0x412B + 0x3E) + " l32,32,4 | block | gen +56"},
        {152, 2, 2, false, "box " + T(0x412D) + " | block | gen +72"},
        {152, 2, 3, false, "metalS s2 e8 | block | gen +72"},
        // With a front layer; the lift changes nothing.
        {158, 0, 1, true,
         "box " + T(0x413D) + " z+0 o-16,-16 l32,32,4 b-16,-16,0 | box " + T(0x4141) +
             " z+0 o-16,-16 l32,32,1 b-16,-16,27 | block 0,4,5,6 | gen +32"},
        {158, 0, 3, false, "metal s1 t0 e0 | block 1,4,5,7 | gen +32"},
        {158, 1, 3, false, "box " + T(0x413E) + " | metal s0 t0 e0 | block 0,4,5,6 | gen +32"},
        {161, 2, 2, false, "box " + T(0x413D) + " l32,32,4 | box " + T(0x4141) + " b-16,-16,27 | block | gen +32"},
        {166, 0, 1, false, "box " + T(0x414E) + " | box " + T(0x4150) + " l32,32,1 b-16,-16,35 | block | gen +56"},
        {165, 2, 2, false, "box " + T(0x414E) + " | box " + T(0x4150) + " b-16,-16,35 | block | gen +56"},
        {164, 0, 3, false, "metalS s1 t0 e4 | block 1,4,5,7 | gen +56"},
        {163, 1, 3, false, "box " + T(0x4157) + " | metalS s0 t0 e0 | block | gen +48"},
        {170, 0, 1, false, "box " + T(0x4139) + " o-16,-16 l32,32,1 b-16,-16,27 | block 0,4,5,6 | gen +32"},
        {171, 2, 2, false, "box " + T(0x4139) + " l32,32,1 b-16,-16,27 | block | gen +32"},
        {171, 0, 1, false, "box " + T(0x413B) + " l32,32,4 b-16,-16,0 | block | gen +32"},
        {171, 3, 3, false, "metal s3 t0 e0 | block 3,4,7,8 | gen +32"},
    };
    // The lift adds 0x3E to 148's image, as it does to 141's, whereas 158 keeps 0x413D and 0x4141,
    // the pair that 161 shows without a lift.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}

TEST_F(Rt19, OneTilePiecesStandOnAlternateTiles) { ExpectAlternateColumns({0, 4, 18, 24, 99}, {0, 1}); }

TEST_F(Rt19, GeneralSupportBlocksAtTheTop) {
    // 0xFFFF is 48 above 0xFFCF and 40 above 0xFFD7, and 40 is also the height that
    // PiecesOfEachFamily expects of type 12, which shares type 9's painters. The result must be
    // the largest 16-bit value and not wrap round to a small one.
    for (const auto& [type, h] : {std::pair{6, 0xFFCF}, std::pair{9, 0xFFD7}}) {
        SCOPED_TRACE(type);
        Paint(type, 0, h, 0, Set(type, 0));
        EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 0xFFFF);
        EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Slope, 0);  // as the land left it
    }
}

TEST_F(Rt19, StationsTestTheTileBesideTheirFirstPlatform) {
    const uint16_t near_x = Key(COL, ROW - 1);  // direction 0, rotation 0
    // The tile goes in as an exit here and as an entrance in the rotated cases below; either one
    // gives image 0x5781.
    Station(3, 0, RIDE_TILE_NONE, near_x);
    EXPECT_TRUE(m_Log.Matches("station-images f0 | box " + T(16271) +
                              " o0,0 l32,20,2 b0,6,3 | spr 3|0x57C1 l32,32,2 | metal s5 t0 e0 | metal s8 t0 e0 | "
                              "block 0,1,2,3,4,5,6,7,8 | tunnel 0 +0 t6 | spr S|0x5781 z+9 o0,0 l32,8,2 | "
                              "station-wall z+9 side0 o9 | spr S|0x5781 z+9 o0,24 | ..."));
    // Another station's entrance there: the other image, the wall advanced.
    SetStation(1, near_x, RIDE_TILE_NONE);
    // Station 0 has no tiles of its own now, so the entrance beside the platform is station 1's
    // alone.
    Station(3, 0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    EXPECT_TRUE(
        m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | station-next | spr S|0x5783 | "
                      "station-wall | ..."));
    // Taken back so that station 1 can't affect the cases that follow.
    SetStation(1, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // Rotation 1: direction 0 tests x + 1, direction 1 y - 1.
    m_Rotation = 1;
    // Direction 3 at rotation 1 counts as (3 + 1) & 3 = 0, so 0x5781 returns, now with the tile at
    // x + 1. Direction 0 counts as 1 and takes 0x5782, with the tile at y - 1.
    Station(3, 3, Key(COL + 1, ROW), RIDE_TILE_NONE);
    EXPECT_TRUE(m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | spr S|0x5781 | ..."));
    Station(3, 0, Key(COL, ROW - 1), RIDE_TILE_NONE);
    EXPECT_TRUE(m_Log.Matches("station-images | box | spr | metal | metal | block | tunnel | spr S|0x5782 | ..."));
    m_Rotation = 0;
    // Type 1 with the station signal and nothing beside; with the block closed too.
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    TileElement* e = Set(1, 0);
    track_element_set_station_signal(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box " + T(16267) +
                              " | spr | metal | metal | block | tunnel | station-next | spr S|0x5795 | station-wall | "
                              "spr S|0x579D | ..."));
    // The signal stays set on the same element; closing the block moves the track image two on,
    // from 16267 to 16269.
    track_element_set_block_closed(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("station-images | box " + T(16269) + " | ..."));
}

TEST_F(Rt19, TallTypesTakeTheWholeTileWithoutAColumn) {
    const std::string all = " | block 0,1,2,3,4,5,6,7,8 | ";
    // Each type has two images per direction, four apart: 96 uses 0x40C5 + d and 0x40C9 + d, and
    // 98 uses 0x40CD + d and 0x40D1 + d. Both have two tunnels at direction 0, none at 2 and one
    // each at 1 and 3. No case lists a metal record, which is the missing column of the test's
    // name.
    struct Case {
        int type, d;
        std::string expected;
    } cases[] = {
        {96, 0,
         "box " + T(0x40C5) + " z+0 o0,0 l28,28,4 b2,2,0 | box " + T(0x40C9) + " z+0 o0,0 l28,28,2 b2,2,99" + all +
             "tunnel 0 -8 t1 | tunnel 1 +56 t1 | gen +104"},
        {96, 1, "box " + T(0x40C6) + " | box " + T(0x40CA) + all + "tunnel 0 +56 t2 | gen +104"},
        {96, 2, "box " + T(0x40C7) + " | box " + T(0x40CB) + all + "gen +104"},
        {96, 3, "box " + T(0x40C8) + " | box " + T(0x40CC) + all + "tunnel 1 -8 t1 | gen +104"},
        {98, 0, "box " + T(0x40CD) + " | box " + T(0x40D1) + all + "tunnel 0 +56 t1 | tunnel 1 -8 t1 | gen +104"},
        {98, 1, "box " + T(0x40CE) + " | box " + T(0x40D2) + all + "tunnel 0 -8 t2 | gen +104"},
        {98, 2, "box " + T(0x40CF) + " | box " + T(0x40D3) + all + "gen +104"},
        {98, 3, "box " + T(0x40D0) + " | box " + T(0x40D4) + all + "tunnel 1 +56 t1 | gen +104"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d));
        Piece(c.type, c.d, 0, true);  // the lift changes nothing
        EXPECT_TRUE(m_Log.Matches(c.expected)) << m_Log.Text();
    }
}

TEST_F(Rt19, PlateTrackCountsDownOnItsThirdPost) {
    auto hex = [](uint32_t i) {
        char t[16];
        std::snprintf(t, sizeof t, "3|0x%X", unsigned(i));
        return std::string(t);
    };
    // Any count in the upper four bits of byte 5 shows the other post (a sequence past the
    // first tile paints nothing at all).
    struct Case {
        int d;
        uint8_t byte5;
        uint32_t post;
    } cases[] = {{0, 0x00, 0x6440}, {0, 0x10, 0x6444}, {2, 0x00, 0x643E},
                 {2, 0x30, 0x6442}, {1, 0x00, 0x6441}, {3, 0xF0, 0x6443}};
    // The third post is 0x643E + ((d + 2) & 3), plus 4 when there is a count: direction 0 gives
    // 0x6440 or 0x6444, and direction 3 with 0xF0 gives 0x643F + 4 = 0x6443. The size of the count
    // doesn't matter, as 0x10, 0x30 and 0xF0 each add the same 4.
    for (const Case& c : cases) {
        SCOPED_TRACE("d" + std::to_string(c.d) + " byte 5 " + std::to_string(c.byte5));
        TileElement* e = Set(114, c.d);
        e->m_Bytes[5] = c.byte5;
        Paint(e);
        EXPECT_TRUE(m_Log.Matches("tunnel | spr | metal | metal | block | box | spr " + hex(0x6446 + uint32_t(c.d)) +
                                  " | spr | spr " + hex(c.post) + " | gen +48"))
            << m_Log.Text();
    }
    // This painting and the next expect the posts of a zero count, 0x6440 and 0x643F, so their
    // elements must not carry the 0xF0 that the last case wrote.
    Paint(Set(114, 0));
    EXPECT_TRUE(
        m_Log.Matches("tunnel 0 +0 t0 | spr 3|0x57C7 z+0 o0,0 l32,32,2 | metal s5 t0 e0 | metal s8 t0 e0 | "
                      "block 0,1,2,3,4,5,6,7,8 | box " +
                      T(0x3F83) + " z+0 o0,0 l32,20,1 b0,6,3 | spr 3|0x6446 z+3 o26,0 l1,1,20 | " +
                      "spr 3|0x6446 z+3 o26,31 l1,1,20 | spr 3|0x6440 z+3 o6,0 l1,1,20 | gen +48"))
        << m_Log.Text();
    // Direction 3 turns the layout onto the other axis: the first two posts move from 26,0 and
    // 26,31 to 0,26 and 31,26, the columns from places 5 and 8 to 6 and 7, and the tunnel from
    // side 0 to side 1.
    Paint(Set(114, 3));
    EXPECT_TRUE(m_Log.Matches("tunnel 1 +0 t0 | spr | metal s6 | metal s7 | block | box " + T(0x3F84) +
                              " o0,0 l20,32,1 b6,0,3 | spr 3|0x6449 o0,26 | spr 3|0x6449 o31,26 | "
                              "spr 3|0x643F o31,6 | gen +48"))
        << m_Log.Text();
    // A ghost keeps the plate's own image; the rest takes the ghost word.
    TileElement* e = Set(114, 1);
    tile_element_set_ghost(e, true);
    Paint(e);
    EXPECT_TRUE(m_Log.Matches("tunnel 1 | spr 0x200057C7 | ..."));
    for (uint32_t image : m_Log.Images()) {
        // The low 19 bits are the image index. The plate was matched just above; for the other
        // images the bits over the index must equal the ghost word.
        if ((image & 0x7FFFF) != 0x57C7) {
            EXPECT_EQ(image & ~0x7FFFFu, paint_ghost_colour_word()) << image;
        }
    }
}
