/*
 * Drives ride type 61's painters and checks the result in three ways: against log text, against
 * another piece's drawing, and against the image indices in the session's struct pool. The tables
 * paint one tile per row. Later tests vary what surrounds a piece, namely the map tile that
 * decides whether a column stands and the ride's entrance style, which a single paint in one place
 * would not show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/paint/image_id.h"
#include "tests/game/paint/tracks/Rt61Census.h"
#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"

namespace {

using Rt61 = TrackRideTypeFixture<61>;

}  // namespace

TEST_F(Rt61, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt61_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt61, 61, (TrackPaintSweepOptions{{}, {}}))

TEST_F(Rt61, TilesOfEachFamily) {
    // Level track asks for column part e-1, the slopes for e-4, e-7 and e-9. The turns log metal
    // where one-tile track logs metalA, the column that the checkerboard test finds on alternate
    // tiles. Tile 1 of 42 and 43 draws nothing and just sets the general height.
    struct Case {
        int type, d, s;
        std::string expected;
    } cases[] = {
        {0, 0, 0,
         "box T|0x4209 z+0 o0,0 l32,20,4 b0,6,0 | metalA s4 t4 e-1 z+0 | block 4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {0, 3, 0, "box T|0x420A l20,32,4 b6,0,0 | metalA s4 t5 e-1 | block 4,5,8 | tunnel 1 +0 t0 | gen +32"},
        {6, 1, 0, "box T|0x4218 | metalA s4 t4 e-4 | block 4,5,8 | tunnel 1 +0 t2 | gen +48"},
        {4, 2, 0, "box T|0x4221 | metalA s4 t4 e-9 | block 4,6,7 | tunnel 0 +8 t2 | gen +56"},
        {12, 1, 0, "box T|0x421E l20,32,4 b6,0,0 | metalA s4 t4 e-7 | block 4,5,8 | tunnel 1 -8 t0 | gen +40"},
        {43, 0, 0, "box T|0x420B z+0 l32,20,4 b0,6,0 | metal s4 t4 e-1 z+0 | block 2,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {43, 0, 1, "gen +32"},
        {43, 2, 2, "box T|0x4212 l16,16,4 b0,0,0 | block 0,4,5,6 | gen +32"},
        {42, 0, 0, "box T|0x4210 l32,20,4 b0,6,0 | metal s4 | block 0,4,6,7 | tunnel 0 +0 t0 | gen +32"},
        {42, 1, 1, "gen +32"},
        {50, 0, 0, "box T|0x4223 z+0 l26,24,2 b6,2,0 | block 1,4,5,7 | tunnel 0 +0 t0 | gen +32"},
        {50, 1, 0, "box T|0x4224 l26,26,2 b0,0,0 | block 0,4,5,6 | gen +32"},
        {51, 0, 0, "box T|0x4226 l24,24,2 b6,6,0 | block 3,4,7,8 | tunnel 1 +0 t0 | tunnel 0 +0 t0 | gen +32"},
        {51, 3, 0, "box T|0x4225 l24,26,2 b2,6,0 | block 2,4,6,8 | tunnel 1 +0 t0 | gen +32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
    // Nothing has a lift image.
    for (int type : {0, 4, 6, 9, 10, 12, 15, 50, 51})
        for (int d = 0; d < 4; ++d)
            EXPECT_EQ(Piece(type, d, 0, true), Piece(type, d, 0, false)) << type << " d" << d;
}

// Opposite directions of level track share one drawing: 2 equals 0 and 3 equals 1. Type 51 takes
// type 50 with the directions crossed, 0 from 3 and 2 from 1.
TEST_F(Rt61, PartnersDrawTheirSourcesTilesUnturned) {
    const Reuse cases[] = {
        {0, 2, 0, 0, 0, 0},   {0, 3, 0, 0, 1, 0},   {10, 0, 0, 4, 2, 0},  {15, 3, 0, 6, 1, 0},  {12, 1, 0, 9, 3, 0},
        {42, 0, 0, 43, 1, 3}, {42, 2, 2, 43, 3, 2}, {51, 0, 0, 50, 3, 0}, {51, 2, 0, 50, 1, 0},
    };
    ExpectReuses(cases);
}

TEST_F(Rt61, UnpaintedTypesAndTilesPastTheirCountDrawNothing) {
    // 41 and 49 sit just before painted types, 52 is the first past the table, and tile 4 is one
    // past the turn's last.
    const Tile cases[] = {{5, 0}, {7, 0}, {16, 0}, {41, 0}, {49, 0}, {52, 0}, {255, 0}, {43, 4}};
    ExpectNothing(cases);
}

TEST_F(Rt61, CheckerboardColumnsOnlyForTheOneTileShapes) {
    ExpectAlternateColumns({0, 4, 6, 9, 10, 12, 15}, {0, 1, 2, 3});
    // The turn and the stations stand their columns on the other tile as well.
    ASSERT_NE(Parity(1, 0), Parity(0, 0));
    // This relies on the parity assertion: if both tiles had the same parity, a checkerboard
    // column would pass as well.
    EXPECT_EQ(Piece(43, 0, 0, false, 1, 0), Piece(43, 0, 0, false, 0, 0));
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    TileElement* e = Set(2, 0, 0, 1, 0);
    Paint(e);
    EXPECT_TRUE(
        m_Log.Matches("station-images ride3 f0 | box 3|0x57C3 z-2 o0,0 l32,28,2 b0,2,2 | "
                      "child T|0x4209 z+0 o0,0 l32,20,2 b0,0,0 | metal s5 t3 z+0 | metal s8 t3 | block | "
                      "tunnel 0 +0 t6 | ..."));
}

TEST_F(Rt61, StationOfAStyleWithoutImagesDrawsAllButWallAndRoof) {
    SetStation(0, RIDE_TILE_NONE, RIDE_TILE_NONE);
    // Paints type 1 in direction 1 under the given style and lists the image indices in the order
    // their structs were taken from the pool. The mask drops the colour bits, so plain indices are
    // compared.
    auto drawn = [&](int style) {
        TheRide().m_EntranceStyle = uint8_t(style);
        Paint(Set(1, 1));
        std::vector<uint32_t> images;
        for (uint32_t i = 0; i < g_PaintSession.m_NextFree; ++i)
            images.push_back(g_PaintSession.m_Pool[i].m_Struct.m_Image & IMAGE_ID_INDEX_MASK);
        return images;
    };
    // Style 1's wall and roof images are 0x57C8-0x57D3.
    const std::vector<uint32_t> styled = drawn(1);
    std::vector<uint32_t> kept;
    std::copy_if(styled.begin(), styled.end(), std::back_inserter(kept),
                 [](uint32_t image) { return image < 0x57C8 || image > 0x57D3; });
    // Exactly two images, the wall and the roof, may fall in the range of twelve. The comparison
    // of whole vectors that follows also pins the order of the remaining images.
    EXPECT_EQ(styled.size(), kept.size() + 2);
    EXPECT_EQ(drawn(0), kept);
    // Floor, track, both strips, the fence and the end cap.
    for (uint32_t image : {0x57C4u, 0x420Au, 0x5784u, 0x5782u, 0x579Au, 0x5798u})
        EXPECT_NE(std::find(kept.begin(), kept.end(), image), kept.end()) << std::hex << image;
}
