/*
 * Paints track pieces of ride type 16 one tile at a time and compares the logged paint calls with
 * expected text. Piece selects a type, direction, tile and lift state, and its calls are then read
 * from m_Log or from the string it returns. A table pins exact calls for chosen tiles. Later tests
 * pin relations between pieces instead, then the tiles that draw nothing and the upper height
 * limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/paint/tracks/PlatformRideCensus.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt16 = TrackRideTypeFixture<16>;

}  // namespace

TEST_F(Rt16, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt16_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt16, 16, (TrackPaintSweepOptions{}))

TEST_F(Rt16, PiecesOfEachFamily) {
    // The lift moves type 0 to other images: direction 0 goes from 0x4D2F and 0x4D31 to 0x4D33 and
    // 0x4D35, 4 further on.
    struct Case {
        int type, d, s;
        bool lift;
        // The seven-tile turn's images run five to a direction, as tiles 1 and 4 draw none. Type
        // 17 in direction 3, tile 6 is therefore 0x4DEB + 3 * 5 + 4 = 0x4DFE, and its second box
        // is 20 further on, at 0x4E12.
        std::string expected;
    } cases[] = {
        {0, 0, 0, false,
         "box T|0x4D2F o0,0 l32,20,3 b0,6,0 | box T|0x4D31 o0,0 l32,1,27 b0,27,0 | metalA s4 t0 e0 | block 4,6,7 | "
         "tunnel 0 +0 t0 | gen +32"},
        {0, 0, 0, true, "box T|0x4D33 | box T|0x4D35 | ..."},
        {0, 2, 0, true, "box T|0x4D37 | box T|0x4D39 | ..."},
        {0, 1, 0, true, "box T|0x4D34 l20,32,3 b6,0,0 | box T|0x4D36 l1,32,27 b27,0,0 | metalA | block 4,5,8 | ..."},
        {0, 3, 0, true, "box T|0x4D38 | box T|0x4D3A | ..."},
        {68, 2, 0, true, "box T|0x4D3F | box T|0x4D41 | metalA | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {10, 0, 0, false,
         "box T|0x4D55 l32,20,3 | box T|0x4D59 l32,1,51 b0,27,0 | metalA s4 t0 e8 | block 4,6,7 | tunnel 0 +8 t2 | "
         "gen +56"},
        {9, 1, 0, true, "box T|0x4D7C | box T|0x4D80 l1,32,35 | metalA e6 | block | tunnel 1 +8 t12 | gen +40"},
        {72, 1, 0, true, "box T|0x4DA4 | box T|0x4DA8 l1,32,67 | metalA e12 | block | tunnel 1 +24 t2 | gen +72"},
        {3, 1, 0, false,
         "station-images ride3 f0 | box T|0x4D3C l20,32,2 b6,0,3 | spr 3|0x57C4 o0,0 l32,32,2 | metal s6 t0 | "
         "metal s7 t0 | block 0,1,2,3,4,5,6,7,8 | tunnel 1 +0 t6 | station-next | spr S|0x5784 z+5 | "
         "station-wall z+5 side1 o5 | spr S|0x5782 z+5 o24,0 | spr S|0x578A z+7 o31,0 | station-roof z+7 v2 o7 | "
         "gen +32"},
        {17, 0, 0, false,
         "box T|0x4DEB o0,2 l32,20,3 b0,6,0 | box T|0x4DFF o0,2 l32,30,1 b0,6,27 | metal s4 t0 e0 | block 2,4,6,7 | "
         "tunnel 0 +0 t0 | gen +32"},
        {82, 0, 0, false, "box T|0x4E13 o0,0 l32,20,3 b0,6,0 | box T|0x4E27 o0,0 l32,30,1 b0,6,27 | metal s4 | ..."},
        {17, 1, 2, false, "box T|0x4DF1 o16,0 l16,34,3 b16,0,0 | box T|0x4E05 l16,34,1 b16,0,27 | block | gen +32"},
        {17, 3, 6, false, "box T|0x4DFE o0,2 l32,20,3 | box T|0x4E12 o0,2 | metal s4 | block 3,4,6,7 | gen +32"},
        {16, 0, 1, false, "gen +32"},
        {16, 0, 0, false, "box T|0x4DF4 | box T|0x4E08 | metal s4 | block 0,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {38, 2, 0, false,
         "box T|0x4E3E o0,0 l32,27,3 b0,2,0 | box T|0x4E4E l32,27,1 b0,2,27 | metal s4 t0 e0 | block 3,4,6,7 | "
         "gen +32"},
        {83, 1, 1, false, "box T|0x4E60 | box T|0x4E70 | metal s6 t0 e1 | block 0,2,4,5,6,8 | gen +32"},
        {84, 1, 2, false, "box T|0x4E69 | box T|0x4E79 | block 0,2,4,5,6,8 | gen +32"},
        {42, 0, 0, false,
         "box T|0x4DC0 l32,20,3 b0,6,0 | box T|0x4DCC | metal s4 | block 0,4,6,7 | tunnel 0 +0 t0 | "
         "gen +32"},
        {85, 2, 1, false, "gen +32"},
        {86, 3, 2, false, "box T|0x4DDD l16,16,3 b0,16,0 | box T|0x4DE9 b0,16,27 | block 2,4,6,8 | gen +32"},
    };
    // Each Piece call must come before its match, which reads the log that the call left.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s, c.lift);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt16, TheSecondSetIsTheFirstsGeometryWithoutTheLift) {
    // (second set type, first set type, tiles): the same calls but for the images.
    const int pairs[][3] = {{68, 0, 1},  {69, 4, 1},  {70, 5, 1},  {71, 6, 1},  {72, 7, 1},  {73, 8, 1}, {74, 9, 1},
                            {75, 10, 1}, {80, 15, 1}, {83, 38, 4}, {84, 39, 4}, {85, 42, 4}, {86, 43, 4}};
    // Cuts the digits after each track image prefix, so "box T|0x4D3F o0,0" becomes "box T|0x
    // o0,0" and the boxes and offsets still count. The search resumes past the kept prefix, or it
    // would find the same one again. With no space after the number, the erase runs to the end of
    // the text.
    auto without_images = [](std::string text) {
        for (size_t at = text.find("T|0x"); at != std::string::npos; at = text.find("T|0x", at + 4))
            text.erase(at + 4, text.find(' ', at) - (at + 4));
        return text;
    };
    for (const auto& p : pairs)
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < p[2]; ++s) {
                SCOPED_TRACE(std::to_string(p[0]) + " d" + std::to_string(d) + " s" + std::to_string(s));
                // Held as a string of its own, since two more Piece calls follow. The lifted call
                // is compared with the image numbers left in, so a lift that changed only the
                // sprite would fail too.
                const std::string second = Piece(p[0], d, s);
                EXPECT_EQ(without_images(second), without_images(Piece(p[1], d, s)));
                EXPECT_EQ(Piece(p[0], d, s, true), second);
            }
    // The second set's seven-tile turns stand at the tile's origin, the first's 2 in from
    // the ends.
    EXPECT_TRUE(Piece(82, 1, 6).find("o0,0 l32,20,3") != std::string::npos);
    // Both sides use direction 1, tile 6, so only the set differs: offset 0,0 against 0,2.
    EXPECT_TRUE(Piece(17, 1, 6).find("o0,2 l32,20,3") != std::string::npos);
}

TEST_F(Rt16, ReusedEntriesDrawTheirSourcesTiles) {
    // Each row gives a type, direction and tile, then the source's. A reversed slope takes the
    // opposite direction: type 10 in direction 0 is type 4 in direction 2. Turns step one
    // direction on and run backwards, but not by plain subtraction: tile 2 of type 81 is tile 5 of
    // type 82, not 4.
    const Reuse cases[] = {
        {10, 0, 0, 4, 2, 0},  {13, 1, 0, 8, 3, 0},  {77, 2, 0, 74, 0, 0}, {80, 3, 0, 71, 1, 0}, {16, 0, 0, 17, 1, 6},
        {81, 1, 2, 82, 2, 5}, {42, 3, 0, 43, 0, 3}, {85, 0, 3, 86, 1, 0}, {38, 2, 0, 38, 0, 3}, {84, 3, 1, 84, 1, 2},
    };
    ExpectReuses(cases);
}

TEST_F(Rt16, OneTilePiecesOnTheOtherTilesHaveNoColumn) {
    ExpectAlternateColumns({0, 5, 7, 9, 68, 70, 74}, {0, 1, 2, 3});
}

TEST_F(Rt16, UnpaintedTypesAndTilesPastAPieceDrawNothing) {
    // The last three rows are one past the end: the seven-tile turns stop at tile 6 and type 86 at
    // tile 3.
    const Tile cases[] = {{18, 0}, {37, 0}, {40, 0}, {41, 0}, {44, 0}, {67, 0}, {87, 0}, {17, 7}, {82, 7}, {86, 4}};
    ExpectNothing(cases);
}

TEST_F(Rt16, GeneralHeightAtTheTopOfTheRange) {
    // Type 5 raises the general height by 104, so a track at 0xFFFF - 104 ends exactly on 0xFFFF,
    // the largest 16-bit value. The log prints that height as "gen none", so the stored entry is
    // checked as well.
    TileElement* e = Set(5, 0);
    g_PaintColourWords = {TRACK_PAINT_TEST_T, TRACK_PAINT_TEST_S, TRACK_PAINT_TEST_3, TRACK_PAINT_TEST_4};
    Paint(5, 0, 0xFFFF - 104, 0, e);
    EXPECT_TRUE(m_Log.Matches("box | box | metalA | block | tunnel | gen none"));
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 0xFFFF);
}
