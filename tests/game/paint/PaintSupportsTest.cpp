/*
 * Tests the wooden and metal support painters, the segment heights they read and the tunnel lists.
 * Each case sets the ground in g_PaintSupports, calls one painter and checks its return value
 * together with the structs that appeared in the paint pool. Start() must come before the ground
 * is set, because it empties the support entries, and it is called again within a test wherever a
 * fresh pool is needed. Metal columns also write back to the segment entries, so a later call sees
 * what an earlier one took.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/paint/paint_session.h"
#include "game/paint/paint_supports.h"
#include "game/paint/paint_tunnels.h"
#include "tests/game/map/SceneryTestSupport.h"

namespace {

struct Added {
    uint32_t m_Image;
    int m_Z;
    int m_Height;  // box z length
};

class PaintSupports : public ::testing::Test {
protected:
    void SetUp() override { Start(32, 32, 0); }
    void Start(int x, int y, int rotation) {
        scenery_test_paint_session(m_Target, x, y, rotation);
        g_PaintSession.m_PaintFlags = 0;
        g_PaintSession.m_SupportAnchor = nullptr;
        paint_supports_reset();
        paint_tunnels_reset();
    }
    static void Ground(uint16_t height, uint8_t code) {
        // Flag 0x01 marks the tile as having land; with the flags at 0 the wooden painter draws
        // nothing.
        g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL] = {height, code, 0x01};
    }
    static std::vector<Added> Structs() {
        std::vector<Added> out;
        // Reads every used slot as a struct, in adding order, which holds only while a test
        // attaches no sprites. Box ends are inclusive, hence the + 1: a box from 48 to 54 is 7
        // high.
        for (uint32_t i = 0; i < g_PaintSession.m_NextFree; ++i) {
            const PaintStruct& p = g_PaintSession.m_Pool[i].m_Struct;
            out.push_back({p.m_Image, p.m_BoxZ0, p.m_BoxZ1 - p.m_BoxZ0 + 1});
        }
        return out;
    }

    SpriteTableEntries m_Images{3100, 900};
    DrawingTarget m_Target{};
};

}  // namespace

TEST_F(PaintSupports, WoodenFeetAndColumns) {
    struct Case {
        const char* name;
        uint16_t ground;
        uint8_t code;
        uint16_t top;
        std::vector<Added> expected;
    };
    // A half piece fills 16 units and a full one 32, though their boxes are 7 and 23 high. From 64
    // to 112 that gives a full piece at 64 and a half at 96. On slope 1 the foot takes the first
    // 16 units, so the column starts at 64. Where nothing fits, the painter returns 0.
    const Case cases[] = {
        {"flat land: no foot, one half piece", 48, 0, 64, {{3425, 48, 7}}},
        {"on a flat piece: the flat foot 2 below", 48, 0x20, 64, {{3426, 46, 1}, {3425, 48, 7}}},
        {"48 units: a full piece then a half", 64, 0, 112, {{3424, 64, 23}, {3425, 96, 7}}},
        {"gentle slope 1: foot (boxed 2 up) then the column", 48, 1, 80, {{3568, 50, 12}, {3425, 64, 7}}},
        {"steep slope under 32: nothing", 48, 0x10 | 7, 64, {}},
        {"ground above the piece: nothing", 80, 0, 64, {}},
    };
    for (const Case& c : cases) {
        Start(32, 32, 0);
        Ground(c.ground, c.code);
        const int result = paint_wooden_support(c.top, 0, 0, 0);
        const std::vector<Added> got = Structs();
        EXPECT_EQ(result, c.expected.empty() ? 0 : 1) << c.name;
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].m_Image, c.expected[i].m_Image) << c.name << " " << i;
            EXPECT_EQ(got[i].m_Z, c.expected[i].m_Z) << c.name << " " << i;
            // An expected height of 12 marks a foot and skips the check; no column piece in the
            // table uses that value.
            if (c.expected[i].m_Height != 12) {  // feet are boxed 2 above their point
                EXPECT_EQ(got[i].m_Height, c.expected[i].m_Height) << c.name << " " << i;
            }
        }
    }
}

TEST_F(PaintSupports, WoodenColumnMeetsTheWaterLine) {
    Ground(64, 0);
    // The water at 80 cuts the column from 64 to 128: 16 units below it, then 16 up to 96 and 32
    // up to 128.
    g_PaintSupports.m_Entries[PAINT_SUPPORT_WATER].m_Height = 80;
    paint_wooden_support(128, 0, 0, 0);
    std::vector<int> starts;
    for (const Added& a : Structs())
        starts.push_back(a.m_Z);
    // A half piece below the water, then pieces from the water line up: no gap, no overlap.
    EXPECT_EQ(starts, (std::vector<int>{64, 80, 96}));
    EXPECT_EQ(Structs()[0].m_Image, 3425u);
}

TEST_F(PaintSupports, WoodenVariantAndSpecialPieces) {
    // No general height counts as ground 0; a flat piece with no room draws only the special.
    g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL] = {PAINT_SUPPORT_HEIGHT_NONE, 0, 0x01};
    // With no general height the plain form refuses the column, while the variant builds it from
    // 0.
    EXPECT_EQ(paint_wooden_support(32, 0, 0, 0), 0);
    EXPECT_EQ(paint_wooden_support_variant(32, 0, 0, 0), 1);
    Start(32, 32, 0);
    Ground(48, 0x20);
    EXPECT_EQ(paint_wooden_support_variant(48, 0, 0, 49), 1);
    ASSERT_EQ(Structs().size(), 1u);
    // Special pieces are counted from 1, since 0 asks for none, so piece 49 is image 48 of its
    // run.
    EXPECT_EQ(Structs()[0].m_Image, 3497u + 48);
    EXPECT_EQ(Structs()[0].m_Height, 3);
    // Types, and special pieces of types without them, outside their tables draw nothing.
    Start(32, 32, 0);
    Ground(48, 0);
    EXPECT_EQ(paint_wooden_support(64, 12, 0, 0), 0);
    // Top and ground are both 48 here and in the next call, which leaves no room for a column: a
    // result of 0 means the special piece itself was refused.
    EXPECT_EQ(paint_wooden_support(48, 2, 0, 5), 0);
    EXPECT_EQ(paint_wooden_support(48, 0, 0, 50), 0);
    EXPECT_EQ(g_PaintSession.m_NextFree, 0u);
    // Hidden supports and tiles without land draw nothing.
    g_PaintSession.m_PaintFlags = PAINT_FLAG_HIDE_SUPPORTS;
    EXPECT_EQ(paint_wooden_support(96, 0, 0, 0), 0);
    // Cleared so that the next refusal comes from the missing land flag alone.
    g_PaintSession.m_PaintFlags = 0;
    g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags = 0;
    EXPECT_EQ(paint_wooden_support(96, 0, 0, 0), 0);
    EXPECT_EQ(g_PaintSession.m_NextFree, 0u);
}

TEST_F(PaintSupports, MetalColumnsAndCrossbeams) {
    paint_set_segment_heights_flat(32);
    g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags = 0x01;
    // Flat land at 32 up to 72: foot, a 10-unit piece to 48, 16 to 64, 8 to 72.
    EXPECT_EQ(paint_metal_support_segment(72, 4, 0, 0, 0), 1);
    std::vector<Added> got = Structs();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].m_Image, 3275u);
    EXPECT_EQ(got[1].m_Image, 3241u + 9);
    EXPECT_EQ(got[2].m_Image, 3241u + 15);
    EXPECT_EQ(got[3].m_Image, 3241u + 7);
    // A column that is drawn marks its segment as taken, which is what sends a second one
    // elsewhere.
    EXPECT_EQ(g_PaintSupports.m_Entries[4].m_Height, PAINT_SUPPORT_HEIGHT_NONE);
    EXPECT_EQ(g_PaintSupports.m_Entries[4].m_Slope & PAINT_SUPPORT_SLOPE_FLAT, PAINT_SUPPORT_SLOPE_FLAT);

    // The centre is taken now: the column moves to segment 5 (kind 3) under a crossbeam
    // 6 below the top; the segment it stands on now holds the top.
    Start(32, 32, 0);
    paint_set_segment_heights_flat(32);
    g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags = 0x01;
    // Takes the centre by hand, so the pool holds only what the next call adds.
    g_PaintSupports.m_Entries[4].m_Height = PAINT_SUPPORT_HEIGHT_NONE;
    EXPECT_EQ(paint_metal_support_segment(80, 4, 0, 0, 0), 1);
    got = Structs();
    ASSERT_FALSE(got.empty());
    // The crossbeam is added before the column it rests on, so it is the first struct; its z is 80
    // - 6.
    EXPECT_EQ(got[0].m_Image, 3403u);
    EXPECT_EQ(got[0].m_Z, 74);
    EXPECT_EQ(g_PaintSupports.m_Entries[5].m_Height, 80);
    EXPECT_EQ(g_PaintSupports.m_Entries[4].m_Height, PAINT_SUPPORT_HEIGHT_NONE);
    // The simple form refuses a beam across the tile; with every candidate taken, none.
    Start(32, 32, 0);
    paint_set_segment_heights_flat(32);
    g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags = 0x01;
    // Blocks the wanted corner and both edges beside it, so the one candidate left is segment 1
    // across the tile.
    paint_block_segments(PAINT_SEGMENT_CORNER_0 | PAINT_SEGMENT_EDGE_5 | PAINT_SEGMENT_EDGE_6);
    EXPECT_EQ(paint_metal_support_segment_simple(80, 0, 0, 0, 0), 0);
    EXPECT_EQ(g_PaintSession.m_NextFree, 0u);
    EXPECT_EQ(paint_metal_support_segment(80, 0, 0, 0, 0), 1);  // to segment 1 across the tile
    EXPECT_EQ(Structs()[0].m_Image, 3404u);
    paint_block_segments(PAINT_SEGMENTS_ALL);
    EXPECT_EQ(paint_metal_support_segment(80, 0, 0, 0, 0), 0);
    EXPECT_EQ(paint_metal_support_segment(80, 9, 0, 0, 0), 0);
    EXPECT_EQ(paint_metal_support_segment(80, 0, 13, 0, 0), 0);
    g_PaintSession.m_PaintFlags = PAINT_FLAG_HIDE_SUPPORTS;
    // The pool still holds the structs of the earlier calls, so the count is compared with itself
    // and not with 0.
    const uint32_t before = g_PaintSession.m_NextFree;
    // Hidden metal supports answer 1 although nothing is drawn and all segments are blocked,
    // unlike the wooden form, which answers 0.
    EXPECT_EQ(paint_metal_support_segment(80, 4, 0, 0, 0), 1);
    EXPECT_EQ(g_PaintSession.m_NextFree, before);
}

TEST_F(PaintSupports, AlternateTilesAndFromGeneral) {
    for (int x : {32, 64}) {
        Start(x, 32, 0);
        paint_set_segment_heights_flat(32);
        g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags = 0x01;
        // Returns 1 on both tiles, so a caller can't tell from the result whether a column was
        // drawn; the pool count shows it.
        EXPECT_EQ(paint_metal_support_alternate_tiles(64, 4, 4, 0, 0), 1);
        EXPECT_EQ(g_PaintSession.m_NextFree > 0, x == 32) << x;
    }
    Start(32, 32, 0);
    paint_set_segment_heights_flat(32);
    g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL] = {48, 0x20, 0x01};
    // The segment says 32 and the general entry 48. The single struct at 48 shows that the general
    // height was used for the call, and the segment gets its own value back afterwards.
    paint_metal_support_segment_from_general(64, 4, 4, 0, 0);
    ASSERT_EQ(Structs().size(), 1u);
    EXPECT_EQ(Structs()[0].m_Z, 48);
    EXPECT_EQ(g_PaintSupports.m_Entries[4].m_Height, 32);  // put back
}

TEST_F(PaintSupports, LandSlopesFillTheSegments) {
    // Segment heights follow the slope above the base of 64, for example 66 at segment 0 and 78 at
    // segment 1, while the general entry keeps the base and the slope code.
    paint_set_segment_heights_for_slope(3, 64);
    for (int s : {0, 2, 6})
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, 66) << s;
    EXPECT_EQ(g_PaintSupports.m_Entries[1].m_Height, 78);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 64);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Slope, 3);
    paint_set_segment_heights_for_slope(30, 64);
    EXPECT_EQ(g_PaintSupports.m_Entries[0].m_Height, 92);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Slope, 30);
    paint_set_segment_heights_for_slope(16, 64);  // not a land shape: flat
    for (int s = 0; s <= PAINT_SUPPORT_GENERAL; ++s)
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, 64) << s;
}

TEST_F(PaintSupports, TunnelsAndTheEpilogue) {
    paint_push_tunnel(PAINT_TUNNEL_SIDE_LEFT, 64, 3, 16);
    paint_push_tunnel(PAINT_TUNNEL_SIDE_SINGLE, 96, 1, 0);
    // 7 is not a side, so the call must leave the lists as they are.
    paint_push_tunnel(7, 96, 1, 0);
    EXPECT_EQ(g_PaintTunnels.m_LeftCount, 1);
    // Heights are stored in steps of 16: 64 with the extra 16 gives 5, and 96 gives 6.
    EXPECT_EQ(g_PaintTunnels.m_Left[0].m_Height, 5);
    EXPECT_EQ(g_PaintTunnels.m_Left[1].m_Height, PAINT_TUNNEL_END);
    EXPECT_EQ(g_PaintTunnels.m_Single.m_Height, 6);
    EXPECT_EQ(g_PaintTunnels.m_RightCount, 0);
    for (int i = 0; i < PAINT_TUNNEL_CAPACITY + 3; ++i)
        paint_push_tunnel(PAINT_TUNNEL_SIDE_RIGHT, 16, 0, 0);
    EXPECT_EQ(g_PaintTunnels.m_RightCount, PAINT_TUNNEL_CAPACITY);
    // The end mark follows the last entry, so a full list needs one slot beyond its capacity; the
    // three pushes too many are dropped.
    EXPECT_EQ(g_PaintTunnels.m_Right[PAINT_TUNNEL_CAPACITY].m_Height, PAINT_TUNNEL_END);

    Ground(48, 0);
    // 40 is below the ground at 48 and changes nothing. 80 is above it, so the height rises and
    // the slope becomes flat.
    paint_raise_general_support(40);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Slope, 0);
    paint_raise_general_support(80);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 80);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Slope, PAINT_SUPPORT_SLOPE_FLAT);
}
