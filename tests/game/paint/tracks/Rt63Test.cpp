/*
 * Pins down what painting ride type 63 draws, one track tile at a time. Several tests call
 * Piece(type, direction, tile) and hold the text it returns, or the log it leaves in m_Log, to
 * written expectations. The height test places elements itself and reads the shared
 * g_PaintSupports and g_PaintSession after Paint. The rest tie pieces to the ones they reuse, or
 * check that types and tiles outside the painted set draw nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/paint/tracks/TrackElementFixture.h"
#include "tests/game/paint/tracks/TrackPaintSweep.h"
#include "tests/game/paint/tracks/TrackedRideCensus.h"

namespace {

using Rt63 = TrackRideTypeFixture<63>;

// Tiles count from 0, so type 17 with 7 tiles is visited at s 0 to 6. The 24 entries hold 85
// tiles, or 340 pieces over four directions; a type left out here is silently skipped by the
// column test.
struct Shape {
    int m_Type, m_Tiles;
};
// The painted types and their tiles.
constexpr Shape SHAPES[] = {{0, 1},   {4, 1},   {6, 1},   {9, 1},   {10, 1},  {12, 1},  {15, 1},  {16, 7},
                            {17, 7},  {38, 4},  {39, 4},  {42, 4},  {43, 4},  {133, 5}, {134, 5}, {135, 5},
                            {136, 5}, {141, 4}, {142, 4}, {144, 4}, {147, 4}, {148, 4}, {150, 4}, {153, 4}};

}  // namespace

TEST_F(Rt63, Census) { EXPECT_TRUE(track_paint_census_holds(*this, rt63_census(), false)); }

TRACK_PAINT_SWEEP_TEST(Rt63, 63, (TrackPaintSweepOptions{}))

TEST_F(Rt63, PiecesOfEachFamily) {
    // Parts are joined by " | ", and gen is the general support height above the element. Later
    // rows omit fields the first one spells out, such as o0,0. A row of just gen +48, like type 17
    // d0 s1, is a tile that draws no image yet still sets the height.
    struct Case {
        // Segments turn with the direction d: tile 3 of type 17 takes 0,4,5,6 at d0 but 3,4,7,8 at
        // d2.
        int type, d, s;
        std::string expected;
    } cases[] = {
        {0, 0, 0,
         "box T|0x652C z+32 o0,0 l32,20,4 b0,6,0 | block 4,6,7 | metalA s4 t3 e0 z+42 | tunnel 0 +0 t9 | gen +48"},
        {0, 3, 0, "box T|0x652D l20,32,4 b6,0,0 | block 4,5,8 | metalA s4 z+42 | tunnel 1 +0 t9 | gen +48"},
        {6, 1, 0, "box T|0x6581 z+32 l20,32,4 b6,0,8 | block 4,5,8 | metalA s8 z+52 | tunnel 1 +0 t8 | gen +64"},
        {9, 2, 0, "box T|0x6586 b0,6,8 | block 4,6,7 | metalA s7 z+50 | tunnel 0 +8 t15 | gen +56"},
        {4, 3, 0, "box T|0x658B b6,0,16 | block 4,5,8 | metalA s5 z+60 | tunnel 1 -8 t7 | gen +72"},
        {10, 0, 0, "box T|0x658A | block | metalA s7 z+60 | tunnel 0 +8 t8 | gen +72"},
        {17, 0, 0,
         "box T|0x653A z+32 l32,20,4 b0,6,0 | block 2,4,5,6,7 | metal s4 t3 e0 z+42 | tunnel 0 +0 t9 | gen +48"},
        {17, 0, 1, "gen +48"},
        {17, 0, 3, "box T|0x653C l16,16,4 b0,0,0 | block 0,4,5,6 | gen +48"},
        {17, 2, 3, "box T|0x6546 l16,16,4 b16,16,0 | block 3,4,7,8 | gen +48"},
        {17, 0, 6, "box T|0x653E l20,32,4 b6,0,0 | block 1,4,5,6,8 | metal s4 | tunnel 1 +0 t9 | gen +48"},
        {17, 1, 6, "box T|0x6543 l32,20,4 b0,6,0 | block 0,4,6,7,8 | metal s4 | tunnel 0 +0 t9 | gen +48"},
        {17, 3, 0, "box T|0x6549 l20,32,4 b6,0,0 | block 0,4,5,7,8 | metal s4 | tunnel 1 +0 t9 | gen +48"},
        {17, 2, 4, "gen +48"},
        {43, 0, 2, "box T|0x652F l16,16,4 b16,16,0 | block 3,4,7,8 | gen +48"},
        {43, 1, 3, "box T|0x6533 l32,20,4 b0,6,0 | block 0,4,6,7,8 | metal s4 | tunnel 0 +0 t9 | gen +48"},
        {43, 3, 2, "box T|0x6538 l16,16,4 b0,16,0 | block 2,4,6,8 | gen +48"},
        {38, 0, 0, "box T|0x656E l32,20,4 b0,6,0 | block 0,4,6,7 | metal s4 z+42 | tunnel 0 +0 t9 | gen +48"},
        {38, 0, 1, "box T|0x656F l32,26,4 b0,0,0 | block 0,1,4,5,6,7 | metal s5 | gen +48"},
        {38, 1, 1, "box T|0x6573 l26,32,4 b0,0,0 | block 0,2,4,5,6,8 | metal s6 | gen +48"},
        {38, 1, 3, "box T|0x6575 l20,32,4 b6,0,0 | block 1,4,5,8 | metal s4 | tunnel 1 +0 t9 | gen +48"},
        {39, 1, 1, "box T|0x657B l26,32,4 b6,0,0 | block 1,3,4,5,7,8 | metal s7 | gen +48"},
        {39, 0, 2, "box T|0x6578 l32,26,4 b0,0,0 | block 0,1,4,5,6,7 | gen +48"},
        {133, 0, 0, "box T|0x655E l32,20,4 b0,6,0 | block 4,6,7 | metal s4 z+42 | tunnel 0 +0 t9 | gen +48"},
        {133, 1, 1, "box T|0x6563 l16,34,4 b0,0,0 | block 0,2,4,5,6,8 | gen +48"},
        {133, 0, 3, "block 1,4,5,7 | gen +48"},
        {133, 0, 4, "box T|0x6561 l16,16,4 b16,16,0 | block 3,4,5,6,7,8 | metal s3 | gen +48"},
        {133, 3, 0, "box T|0x656A l20,32,4 b6,0,0 | block | metal s4 | tunnel 1 +0 t9 | gen +48"},
        {134, 2, 2, "box T|0x6558 l28,28,4 b4,4,0 | block | gen +48"},
        {134, 2, 4, "box T|0x6559 l16,18,4 b0,16,0 | block | metal s2 | gen +48"},
        {134, 3, 4, "box T|0x655D l16,16,4 b16,16,0 | block | metal s3 | gen +48"},
        {141, 0, 1, "box T|0x657E z+32 o-16,-16 l32,32,4 b-16,-16,0 | block 0,4,5,6 | gen +48"},
        {141, 0, 0, "block 2,4,6,8 | gen +48"},
        {141, 0, 3, "block 1,4,5,7 | metal s1 z+42 | gen +48"},
        {142, 1, 3, "box T|0x6595 b-16,-16,16 | block 0,4,5,6 | metal s0 z+55 | gen +72"},
        {142, 3, 3, "block 3,4,7,8 | metal s3 z+57 | gen +72"},
        {144, 2, 2, "box T|0x658E b-16,-16,8 | block 0,4,5,6 | gen +64"},
        {144, 3, 0, "box T|0x658F | block 0,4,5,6 | gen +64"},
        {148, 2, 3, "block 2,4,6,8 | metal s2 z+51 | gen +72"},
        {148, 3, 3, "block | metal s3 z+58 | gen +72"},
        {150, 0, 0, "block 2,4,6,8 | gen +64"},
        {150, 0, 1, "box T|0x6592 | block | gen +72"},
        {153, 1, 3, "box T|0x658F | block | metal s0 z+46 | gen +64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " d" + std::to_string(c.d) + " s" + std::to_string(c.s));
        // Piece has to come first, since Matches reads the log this call fills.
        Piece(c.type, c.d, c.s);
        EXPECT_TRUE(m_Log.Matches(c.expected));
    }
}

TEST_F(Rt63, ReusedEntriesDrawTheirSourcesTilesUnturned) {
    // Each row is type, direction, tile, then the same three for the source. The source keeps its
    // own direction: type 16 uses 17 one direction on, while 38 and 39 reuse themselves two
    // directions on with the tile mirrored, so 38 d2 s3 draws as d0 s0.
    const Reuse cases[] = {
        {0, 2, 0, 0, 0, 0},     {10, 1, 0, 4, 3, 0},    {12, 2, 0, 9, 0, 0},    {15, 3, 0, 6, 1, 0},
        {16, 0, 0, 17, 1, 6},   {16, 0, 1, 17, 1, 4},   {16, 2, 6, 17, 3, 0},   {42, 0, 1, 43, 1, 1},
        {42, 3, 0, 43, 0, 3},   {38, 2, 3, 38, 0, 0},   {38, 3, 0, 38, 1, 3},   {39, 2, 1, 39, 0, 2},
        {135, 0, 0, 134, 2, 4}, {135, 1, 3, 134, 3, 1}, {136, 0, 0, 133, 3, 4}, {136, 2, 2, 133, 1, 3},
    };
    ExpectReuses(cases);
    // Literal strings also catch a change that alters a piece and its source alike. This one
    // equals the row for type 17 d1 s6 above, as the first type 16 reuse demands.
    Piece(16, 0, 0);
    EXPECT_TRUE(m_Log.Matches("box T|0x6543 l32,20,4 b0,6,0 | block 0,4,6,7,8 | metal s4 | tunnel 0 +0 t9 | gen +48"));
    Piece(136, 0, 0);
    EXPECT_TRUE(m_Log.Matches("box T|0x656D l16,16,4 b0,16,0 | block 2,4,5,6,7,8 | metal s2 | gen +48"));
    Piece(42, 0, 1);
    EXPECT_TRUE(m_Log.Matches("gen +48"));
}

TEST_F(Rt63, TheShiftsTunnelComesWithTheEndTheyStartFrom) {
    for (int type : {38, 39})
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 4; ++s) {
                SCOPED_TRACE(std::to_string(type) + " d" + std::to_string(d) + " s" + std::to_string(s));
                const std::string text = Piece(type, d, s);
                // Just 4 of the 16 direction and tile pairs have a tunnel, each at an end tile: d0
                // s0 and d2 s3 on side 0, d1 s3 and d3 s0 on side 1.
                const char* side = (d == 0 && s == 0) || (d == 2 && s == 3)   ? "tunnel 0"
                                   : (d == 1 && s == 3) || (d == 3 && s == 0) ? "tunnel 1"
                                                                              : nullptr;
                EXPECT_EQ(text.find("tunnel") != std::string::npos, side != nullptr);
                // The guard is needed because std::string::find must not be given a null pointer.
                if (side != nullptr) {
                    EXPECT_NE(text.find(side), std::string::npos);
                }
            }
}

TEST_F(Rt63, EveryColumnIsAskedForAtATakenSegment) {
    // Each tile takes its segments first, so each column takes the crossbeam form.
    int columns = 0;
    for (const Shape& shape : SHAPES)
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < shape.m_Tiles; ++s) {
                SCOPED_TRACE(std::to_string(shape.m_Type) + " d" + std::to_string(d) + " s" + std::to_string(s));
                const std::string text = Piece(shape.m_Type, d, s);
                ASSERT_FALSE(text.empty());
                // Matches both metal and metalA. For the last part of the text the inner find
                // returns npos, and substr then simply runs to the end of the string.
                for (size_t at = text.find("metal"); at != std::string::npos; at = text.find("metal", at + 1)) {
                    const std::string call = text.substr(at, text.find(" | ", at) - at);
                    EXPECT_NE(call.find(" h- "), std::string::npos) << call;
                    ++columns;
                }
            }
    // Without this count the test would pass even if no piece drew a metal support.
    EXPECT_GT(columns, 100);
}

TEST_F(Rt63, HeightsAboveTheElement) {
    SetLand(0);
    // Heights here are absolute. One base unit is 8, so base 2 puts the element at 16: type 0
    // gives 16 + 48 = 64 for the general support and 16 + 32 = 48 for the box. Type 4 gives 16 +
    // 72 = 88, and its box adds a further offset of 16 to reach 64.
    struct Case {
        int type, d, s, base;
        int general, box_z;
    } cases[] = {
        {0, 0, 0, 2, 64, 48},
        {4, 1, 0, 2, 88, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TileElement* e = Set(c.type, c.d, c.s);
        // The base must change between Set and Paint, which is why Piece is not used here.
        tile_element_set_base(e, c.base);
        Paint(e);
        EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, c.general);
        EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Slope, PAINT_SUPPORT_SLOPE_FLAT);
        // Stops before m_Pool[0] is read if nothing was drawn.
        ASSERT_GE(g_PaintSession.m_NextFree, 1u);
        EXPECT_EQ(g_PaintSession.m_Pool[0].m_Struct.m_BoxZ0, c.box_z);
    }
    // Diagonal pieces at h = 40: 147 raises every tile to 112, 150 its first tile to 104.
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE("d" + std::to_string(d) + " s" + std::to_string(s));
            for (int type : {147, 150}) {
                TileElement* e = Set(type, d, s);
                tile_element_set_base(e, 5);
                Paint(e);
                // The lower value holds for tile 0 in direction 0 alone: 40 + 64 = 104. Tile 0 of
                // type 150 in the other directions expects 40 + 72 = 112.
                const int expected = type == 150 && d == 0 && s == 0 ? 104 : 112;
                EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, expected) << type;
            }
        }
}

TEST_F(Rt63, UnpaintedTypesAndTilesDrawNothing) {
    // Rows are type and tile. 17, 43, 133 and 141 are painted types asked for one tile past their
    // last, and 38 is asked for far past it.
    const Tile cases[] = {{5, 0},   {7, 0},   {8, 0},   {11, 0},  {13, 0},  {14, 0},  {18, 0},  {37, 0},
                          {40, 0},  {41, 0},  {44, 0},  {132, 0}, {137, 0}, {140, 0}, {143, 0}, {145, 0},
                          {149, 0}, {152, 0}, {154, 0}, {17, 7},  {43, 4},  {133, 5}, {141, 4}, {38, 15}};
    ExpectNothing(cases);
}
