#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "game/core/scrolling_text.h"
#include "game/paint/paint_path.h"
#include "game/paint/paint_surface.h"
#include "tests/game/map/PathTestSupport.h"
#include "tests/game/paint/PaintTileTestSupport.h"

namespace {

constexpr int COL = 60;
constexpr int ROW = 60;
constexpr int LAND = 8;  // base of the flat land
constexpr uint32_t SURFACE = SCENERY_TEST_FIRST_IMAGE;
constexpr uint32_t SUPPORT = SURFACE + 109;

class PaintPath : public LandTest {
protected:
    void SetUp() override {
        LandTest::SetUp();
        g_PaintGameInputs = PaintGameInputs{};
        land_test_shape(COL, ROW, LAND);
        Object(0);
    }
    static void Object(uint8_t flags, uint8_t support_kind = 0) {
        uint8_t* d = plugin_slot_data(OBJECT_TYPE_FOOTPATH, 0);
        if (d == nullptr)
            d = path_test_footpath_object(0, flags);
        d[FOOTPATH_FLAGS] = flags;
        write_le32(d + FOOTPATH_FIRST_IMAGE, SURFACE);
        write_le32(d + FOOTPATH_SECOND_IMAGE, SUPPORT);
        d[FOOTPATH_SUPPORT_KIND] = support_kind;
    }
    // The land, then the path, as the tile painter paints them.
    PaintedTile Paint(TileElement* path, int rotation = 0) {
        paint_test_tile_session(m_Target, COL, ROW, rotation);
        TileElement* land = land_test_surface(COL, ROW);
        paint_surface_element(land, 0, LAND * 8);
        paint_path_element(path, 0, tile_element_get_base(path) * 8);
        return paint_test_read_pool();
    }
    static bool HasRail(const PaintedTile& t, uint32_t piece) {
        return !t.Between(SURFACE + piece, SURFACE + piece).empty();
    }
    static int Rails(const PaintedTile& t) { return int(t.Between(SURFACE + 73, SURFACE + 100).size()); }

    PaintTileImages m_Images;
    DrawingTarget m_Target{};
};

}  // namespace

TEST_F(PaintPath, StraightElevatedPathBoxAndRails) {
    Object(0x02);
    TileElement* path = path_test_add_path(COL, ROW, LAND + 4, 0b0101);
    const PaintedTile t = Paint(path);
    const auto under = t.Between(SUPPORT + 49, SUPPORT + 49);
    ASSERT_EQ(under.size(), 1u);
    EXPECT_EQ(under[0]->m_BoxX0, COL * 32);
    EXPECT_EQ(under[0]->m_BoxY0, ROW * 32 + 3);
    EXPECT_EQ(under[0]->m_BoxX1, COL * 32 + 31);
    EXPECT_EQ(under[0]->m_BoxY1, ROW * 32 + 3 + 25);
    ASSERT_EQ(t.Between(SURFACE + 5, SURFACE + 5).size(), 1u);  // the surface over the underlay
    EXPECT_EQ(under[0]->m_Child, t.Between(SURFACE + 5, SURFACE + 5)[0]);
    EXPECT_EQ(t.Between(SURFACE + 74, SURFACE + 74).size(), 2u);
    EXPECT_EQ(Rails(t), 2);
    EXPECT_EQ(under[0]->m_Kind, PAINT_KIND_FOOTPATH);
    // Wooden supports from the land up, the general height raised above the path.
    EXPECT_FALSE(t.Between(SUPPORT, SUPPORT + 48).empty());
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, (LAND + 4) * 8 + 32);
    // Connected on +x (edge bit 2, seen unturned): a tunnel on the left list.
    EXPECT_EQ(g_PaintTunnels.m_LeftCount, 1);
    EXPECT_EQ(g_PaintTunnels.m_Left[0].m_Type, 10);
}

TEST_F(PaintPath, CornersDecideThePosts) {
    Object(0x02);
    TileElement* path = path_test_add_path(COL, ROW, LAND + 4, 0b1111);
    path_element_set_corners(path, 0b1111);
    EXPECT_EQ(Rails(Paint(path)), 0);
    path_element_set_corners(path, 0b1110);
    const PaintedTile t = Paint(path);
    EXPECT_EQ(Rails(t), 1);
    EXPECT_TRUE(HasRail(t, 84));
    // Without the object's corner flag no corner counts: all four posts.
    Object(0);
    EXPECT_EQ(Rails(Paint(path)), 4);
}

TEST_F(PaintPath, QueuesAndFlushPaths) {
    TileElement* queue = path_test_add_path(COL, ROW, LAND + 4, 0, true);
    PaintedTile t = Paint(queue);
    EXPECT_EQ(Rails(t), 0);
    EXPECT_EQ(t.Between(SURFACE + 51, SURFACE + 51).size(), 1u);  // queue surfaces start 51 on
    map_remove_element(queue);

    // Flush on the land: only the centre and the connected edge's segment are taken.
    TileElement* flush = path_test_add_path(COL, ROW, LAND, 0b0001);
    t = Paint(flush);
    EXPECT_EQ(Rails(t), 0);
    EXPECT_TRUE(t.Between(SUPPORT, SUPPORT + 60).empty());  // no underlay
    for (int s = 0; s < PAINT_SEGMENT_COUNT; ++s) {
        const bool taken = s == 4 || s == 6;
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, taken ? PAINT_SUPPORT_HEIGHT_NONE : LAND * 8) << s;
    }
    // One step up it takes all nine.
    tile_element_set_base(flush, LAND + 2);
    Paint(flush);
    for (int s = 0; s < PAINT_SEGMENT_COUNT; ++s)
        EXPECT_EQ(g_PaintSupports.m_Entries[s].m_Height, PAINT_SUPPORT_HEIGHT_NONE) << s;
}

TEST_F(PaintPath, MetalSupportsAndMissingObjects) {
    Object(0x01, 1);
    TileElement* path = path_test_add_path(COL, ROW, LAND + 6, 0b0101);
    PaintedTile t = Paint(path);
    // Columns at the two open edges' segments (7 for bit 1, 8 for bit 3 are connected).
    EXPECT_FALSE(t.Between(SUPPORT + 20, SUPPORT + 36).empty());
    EXPECT_EQ(g_PaintSupports.m_Entries[5].m_Height, PAINT_SUPPORT_HEIGHT_NONE);
    EXPECT_EQ(g_PaintSupports.m_Entries[7].m_Height, PAINT_SUPPORT_HEIGHT_NONE);

    // An empty footpath slot paints nothing of the path.
    path_element_set_type(path, 7);
    paint_test_tile_session(m_Target, COL, ROW, 0);
    paint_path_element(path, 0, (LAND + 6) * 8);
    EXPECT_EQ(g_PaintSession.m_NextFree, 0u);
}

TEST_F(PaintPath, QueueBannerAnimation) {
    TileElement* queue = path_test_add_path(COL, ROW, LAND, 0b0101, true);
    path_element_set_queue_banner(queue, true);
    const int x = COL * 32;
    const int y = ROW * 32;
    path_element_set_banner_direction(queue, 0);  // faces away at rotation 0
    EXPECT_EQ(footpath_animation_handler(x, y, LAND), 1);
    path_element_set_banner_direction(queue, 1);
    EXPECT_EQ(footpath_animation_handler(x, y, LAND), 1);
    EXPECT_EQ(footpath_animation_handler(x, y, LAND + 2), 0);
    // The banner's two halves.
    const PaintedTile t = Paint(queue);
    EXPECT_EQ(t.Between(SURFACE + 103, SURFACE + 104).size(), 2u);
}

// The ride's name on a banner facing the viewer stands over the banner's side of the tile:
// the text image reaches 64 columns right of its point and the view paints a tile only
// within its own width (32 columns either side of its top corner), so the +y side's name
// (d 1) starts at the top corner and the +x side's (d 2) half a tile left of it, over the
// tile's left half, where it stood over the right half.
TEST_F(PaintPath, QueueBannerTextStandsOverItsSideOfTheTile) {
    scrolling_text_init_slots();
    constexpr int RIDE = 3;
    Ride& ride = g_GameState.m_Park.m_Rides[RIDE];
    ride.m_Type = 1;
    ride.m_Status = 1;
    TileElement* queue = path_test_add_path(COL, ROW, LAND, 0b0101, true);
    path_element_set_queue_banner(queue, true);
    path_element_set_ride(queue, RIDE);
    for (const int d : {1, 2}) {
        SCOPED_TRACE(d);
        path_element_set_banner_direction(queue, d);
        const PaintedTile t = Paint(queue);
        const auto halves = t.Between(SURFACE + 101 + uint32_t(2 * d), SURFACE + 102 + uint32_t(2 * d));
        const auto text = t.Between(SCROLLING_TEXT_SPRITE, SCROLLING_TEXT_SPRITE + SCROLLING_TEXT_SLOT_COUNT - 1);
        ASSERT_EQ(halves.size(), 2u);
        ASSERT_EQ(text.size(), 1u);
        const int top = halves[0]->m_ScreenX;  // the halves stand at the tile's point
        const int side = d == 1 ? top : top - 32;
        EXPECT_LE(text[0]->m_ScreenX, side);
        EXPECT_GE(text[0]->m_ScreenX + SCROLLING_TEXT_WIDTH, side + 32);
        EXPECT_GE(text[0]->m_ScreenX, top - 32);  // inside the tile's columns
    }
    ride = Ride{};
}
