/*
 * Shapes small pieces of land, paints single tiles of them and checks the image numbers, boxes and
 * attached images found in the paint pool. Most tests go through the fixture's Paint, which sets
 * up a session and runs only the surface painter; the last one paints whole tiles with all their
 * elements. Selection, tunnels, supports and tile state travel through globals, so a test sets its
 * inputs before painting and reads the results before the next tile is painted. Heights come in
 * different units: an element's base counts 8s, while water levels and face steps count 16s.
 */
#include <gtest/gtest.h>

#include "game/core/map_selection.h"
#include "game/paint/paint_surface.h"
#include "tests/game/map/PathTestSupport.h"
#include "tests/game/paint/PaintTileTestSupport.h"

namespace {

constexpr int COL = 50;
constexpr int ROW = 50;

// The flat 5 by 5 block around (50, 50) gives each test level neighbours, so a face appears only
// where a test lowers a tile itself. Tests that work outside the block have to shape the land and
// set its edge style themselves.
class PaintLand : public LandTest {
protected:
    void SetUp() override {
        LandTest::SetUp();
        // Only the flags are cleared here and in TearDown. The rectangle, marker kind and tile
        // list keep their old values, so a test that raises a selection flag must fill in the
        // fields that go with it first.
        g_MapSelection.m_Flags = 0;
        g_PaintGameInputs = PaintGameInputs{};
        // A flat block of land at base 8 (four steps) around the tile.
        for (int row = ROW - 2; row <= ROW + 2; ++row)
            for (int col = COL - 2; col <= COL + 2; ++col) {
                land_test_shape(col, row, 8);
                surface_element_set_grass(land_test_surface(col, row), 0);
                surface_element_set_edge_style(land_test_surface(col, row), 0);
            }
    }
    void TearDown() override {
        g_MapSelection.m_Flags = 0;
        LandTest::TearDown();
    }
    // Paints just the surface element, at z = base * 8, so base 8 is painted at 64. Paths, scenery
    // and other elements on the tile are left out. The result is read back from the pool, while
    // the globals the painter wrote stay as they are for the caller to inspect.
    PaintedTile Paint(int col, int row, int rotation, int zoom = 0, uint16_t flags = 0, bool keep_tunnels = false) {
        // The copy is taken before the session is set up and put back after it, so with
        // keep_tunnels the painter meets exactly the tunnels the test pushed, whatever the set-up
        // does to the list.
        const TunnelList tunnels = g_PaintTunnels;
        paint_test_tile_session(m_Target, col, row, rotation, zoom, flags);
        if (keep_tunnels)
            g_PaintTunnels = tunnels;
        TileElement* e = land_test_surface(col, row);
        paint_surface_element(e, 0, tile_element_get_base(e) * 8);
        return paint_test_read_pool();
    }
    // Turns the low z of each box into a step number: boxes starting at 16, 32 and 48 give 1, 2
    // and 3. The order of the structs is kept, so comparisons also check the order in which
    // Between returns the faces.
    static std::vector<int> Steps(const std::vector<const PaintStruct*>& structs) {
        std::vector<int> out;
        for (const PaintStruct* p : structs)
            out.push_back(p->m_BoxZ0 / 16);
        return out;
    }

    PaintTileImages m_Images;
    DrawingTarget m_Target{};
};

}  // namespace

TEST_F(PaintLand, GroundByStyleGrassZoomAndRotation) {
    struct Case {
        const char* name;
        int style, grass, rotation, zoom;
        uint16_t flags;
        uint32_t image;
    };
    // The grid variant lies 19 images after the plain one: 1947 + 19 = 1966 and 2695 + 19 = 2714.
    // Mown grass has images of its own at zoom 0 only; at zoom 1 the same tile falls back to its
    // style's image. For see-through land the mask leaves 2118 (0x846) whole, so the expected
    // value is 0x41A00846.
    const Case cases[] = {
        {"mown grass, rotation 0", 0, 0, 0, 0, 0, 2733},
        {"mown grass, rotation 1", 0, 0, 1, 0, 0, 2695},
        {"mown grass with the grid, rotation 3", 0, 0, 3, 0, PAINT_FLAG_GRID, 2714},
        {"long grass by tile parity", 0, 6, 0, 0, 0, 2923},
        {"grass length 2 takes the style", 0, 2, 0, 0, 0, 1947},
        {"zoom 1 takes the style", 0, 0, 0, 1, 0, 1947},
        {"zoom 1 with the grid", 0, 0, 0, 1, PAINT_FLAG_GRID, 1966},
        {"style 5 at rotation 0", 5, 0, 0, 0, 0, 2403},
        {"style 5 at an odd rotation draws style 14", 5, 0, 1, 0, 0, 2460},
        {"style 14 at an odd rotation draws style 0", 14, 0, 3, 0, 0, 1947},
        {"style 8 keeps its colour map", 8, 0, 0, 0, 0, 0x20E008F1},
        {"style 20 is drawn as style 0", 20, 3, 0, 0, 0, 1947},
        {"see-through land", 1, 0, 0, 0, PAINT_FLAG_SEE_THROUGH_LAND, (2118 & 0x9C07FFFF) | 0x41A00000},
    };
    for (const Case& c : cases) {
        TileElement* e = land_test_surface(COL, ROW);
        // The cases share one tile, so both fields are written again for each of them; otherwise a
        // style or grass length would carry over into the next case.
        surface_element_set_style(e, c.style);
        surface_element_set_grass(e, c.grass);
        const PaintedTile t = Paint(COL, ROW, c.rotation, c.zoom, c.flags);
        // The ground must be the first struct in the pool. The assertion stops the test before an
        // empty list is indexed.
        ASSERT_FALSE(t.m_Structs.empty()) << c.name;
        EXPECT_EQ(t.m_Structs[0]->m_Image, c.image) << c.name;
        EXPECT_EQ(t.m_Structs[0]->m_Kind, PAINT_KIND_LAND) << c.name;
    }
    // The tile's state for the elements above it.
    EXPECT_EQ(g_PaintTileSurface, land_test_surface(COL, ROW));
    // These globals are what the last case of the table left behind. The support height of 64 is
    // the flat land's base, 8 * 8.
    EXPECT_EQ(g_PaintTileContent & PAINT_TILE_HAS_LAND, PAINT_TILE_HAS_LAND);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags & 1, 1);
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height, 64);
}

TEST_F(PaintLand, FacesAndTunnels) {
    // Base 2 is z 16, or step 1, and the tile's own land at z 64 is step 4. The exposed side
    // therefore takes faces at steps 1, 2 and 3, the top step being excluded.
    land_test_shape(COL + 1, ROW, 2);  // the +x neighbour at rotation 0 three steps lower
    PaintedTile t = Paint(COL, ROW, 0);
    EXPECT_EQ(Steps(t.Between(1611, 1615)), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(t.Between(1616, 1620).empty());  // no +y faces

    // A tunnel of type 0 at the lowest step: the tunnel pair, then one face piece.
    paint_tunnels_reset();
    // Height 16 is step 1, the foot of the exposed side. The type 0 tunnel covers steps 1 and 2,
    // which leaves a single plain face at step 3.
    paint_push_tunnel(PAINT_TUNNEL_SIDE_LEFT, 16, 0, 0);
    t = Paint(COL, ROW, 0, 0, 0, true);
    EXPECT_EQ(t.Between(1647, 1648).size(), 2u);
    EXPECT_EQ(Steps(t.Between(1611, 1611)), (std::vector<int>{3}));

    // Type 5 is four steps high and does not fit under three: type 3, written back.
    paint_tunnels_reset();
    paint_push_tunnel(PAINT_TUNNEL_SIDE_LEFT, 16, 5, 0);
    t = Paint(COL, ROW, 0, 0, 0, true);
    // The image pairs sit four apart per tunnel type, counted from 1647: type 3 starts at 1647 + 3
    // * 4 = 1659 and type 5 at 1647 + 5 * 4 = 1667. The first pair must be there and the second
    // must not.
    EXPECT_EQ(t.Between(1659, 1660).size(), 2u);
    EXPECT_TRUE(t.Between(1667, 1668).empty());
    EXPECT_EQ(g_PaintTunnels.m_Left[0].m_Type, 3);

    // Seen from the other side the lower tile is behind: only the outline, attached.
    t = Paint(COL, ROW, 2);
    // The range takes in the face images of both sides, so neither a +x nor a +y face may appear.
    EXPECT_TRUE(t.Between(1611, 1620).empty());
    EXPECT_FALSE(t.m_Attached.empty());

    // Edge styles without images draw no faces.
    surface_element_set_edge_style(land_test_surface(COL, ROW), 5);
    t = Paint(COL, ROW, 0);
    // The neighbour is still lower, so style 0 would draw faces here. The range stops one short of
    // 1947, the style 0 ground image, and also includes the tunnel pairs used above.
    EXPECT_TRUE(t.Between(1611, 1946).empty());
}

TEST_F(PaintLand, FacesAtTheMapEdgeGoDownToOne) {
    const int last = map_get_size() - 1;
    // Base 4 is z 32, or step 2. Beyond the last column there is no neighbour to give a lower end,
    // so the faces run down to step 1, and here that leaves just one.
    land_test_shape(last, ROW, 4);
    land_test_shape(last - 1, ROW, 4);
    land_test_shape(last, ROW + 1, 4);
    surface_element_set_edge_style(land_test_surface(last, ROW), 0);
    const PaintedTile t = Paint(last, ROW, 0);
    EXPECT_EQ(Steps(t.Between(1611, 1615)), (std::vector<int>{1}));
}

TEST_F(PaintLand, Water) {
    TileElement* e = land_test_surface(COL, ROW);
    // Water level 5 is 5 * 16 = 80, and this is also the height expected of the water support
    // below.
    surface_element_set_water_level(e, 5);  // one step above the flat land at 64
    PaintedTile t = Paint(COL, ROW, 0);
    EXPECT_TRUE(t.HasStruct(0x610013DB));
    EXPECT_TRUE(t.HasAttached(5088));
    EXPECT_EQ(g_PaintSupports.m_Entries[PAINT_SUPPORT_WATER].m_Height, 80);
    // Over a slope at the same height the slope's shape (rotated slope 7 -> 2; seen
    // turned once, slope 11 is 7).
    surface_element_set_slope(e, 7);
    t = Paint(COL, ROW, 0);
    EXPECT_TRUE(t.HasStruct(0x610013DB + 2));
    // Slope bits turn left by one within four bits for a quarter turn of the view: 11 is 1011,
    // which becomes 0111, or 7. The water image must then match the one for slope 7 at rotation 0.
    surface_element_set_slope(e, 11);
    t = Paint(COL, ROW, 1);
    EXPECT_TRUE(t.HasStruct(0x610013DB + 2));
    // Deeper water covers the slope flat.
    surface_element_set_water_level(e, 7);
    // Level 7 is 112, two steps higher than before. The slope is still 11, yet the image is back
    // to the flat one without the offset of 2.
    t = Paint(COL, ROW, 0);
    EXPECT_TRUE(t.HasStruct(0x610013DB));
}

TEST_F(PaintLand, SelectionImagesByType) {
    const int x = COL * 32;
    const int y = ROW * 32;
    g_MapSelection.m_X1 = uint16_t(x);
    g_MapSelection.m_X2 = uint16_t(x);
    g_MapSelection.m_Y1 = uint16_t(y);
    g_MapSelection.m_Y2 = uint16_t(y);
    struct Case {
        uint16_t type;
        int rotation;
        uint32_t attached;  // 0: an added struct instead
    };
    // The colour sits above bit 19 and the image index below it: 0x21380C29 holds 0x1380000 >> 19
    // = 39 and index 0xC29. Type 2 is seen at rotation 3 and expects 33 + ((2 + 3) & 3) = 34.
    const Case cases[] = {
        {0, 0, (33u << 19) + 0x20000C03},
        {2, 3, (34u << 19) + 0x20000C03},
        {4, 0, (37u << 19) + 0x20000C03},
        {6, 0, 0x21380C29},
        {7, 0, 0x21380C29 + 0x80000},
        {10, 0, 0x21080C16 + 0x80000},
        {5, 0, 0},
    };
    for (const Case& c : cases) {
        g_MapSelection.m_Flags = MAP_SELECTION_FLAG_RECTANGLE;
        g_MapSelection.m_MarkerKind = c.type;
        const PaintedTile t = Paint(COL, ROW, c.rotation);
        // Type 5 is expected as a struct of its own and not attached to the ground. Its 0x21300C03
        // is the 0xC03 image in colour 38.
        if (c.attached != 0)
            EXPECT_TRUE(t.HasAttached(c.attached)) << c.type;
        else
            EXPECT_TRUE(t.HasStruct(0x21300C03)) << c.type;
    }
    // The centre tile of a type 4 selection with the marker bit.
    g_MapSelection.m_Flags = MAP_SELECTION_FLAG_RECTANGLE | MAP_SELECTION_FLAG_MARKER;
    g_MapSelection.m_MarkerKind = 4;
    g_PaintGameInputs.m_SelectionCentreX = uint16_t(x);
    g_PaintGameInputs.m_SelectionCentreY = uint16_t(y);
    EXPECT_TRUE(Paint(COL, ROW, 0).HasAttached((83u << 19) + 0x20000C03));
    // Outside the rectangle nothing; the tile list has its own colour.
    g_MapSelection.m_X1 = g_MapSelection.m_X2 = uint16_t(x + 32);
    // The rectangle now covers only the next tile in x, so the tile can be marked through the list
    // alone. 0x1280000 is 37 << 19, and the check for colour 33 shows that the rectangle's own
    // marking is gone.
    g_MapSelection.m_Flags = MAP_SELECTION_FLAG_RECTANGLE | MAP_SELECTION_FLAG_TILE_LIST;
    g_MapSelection.m_MarkerKind = 0;
    g_MapSelection.m_Tiles[0] = {uint16_t(x), uint16_t(y)};
    // The end marker closes the list after one entry, so entries left from earlier use are not
    // read as tiles.
    g_MapSelection.m_Tiles[1] = {MAP_SELECTION_TILE_LIST_END, 0};
    const PaintedTile t = Paint(COL, ROW, 0);
    EXPECT_TRUE(t.HasAttached(0x1280000 + 0x20000C03));
    EXPECT_FALSE(t.HasAttached((33u << 19) + 0x20000C03));
}

TEST_F(PaintLand, APatchAtEveryRotation) {
    // Five by five tiles at base 8: slopes, a cliff four steps up along the last column,
    // a flooded basin, a flush path, a raised queue and a fenced tile.
    constexpr int C0 = 40;
    constexpr int R0 = 40;
    for (int row = R0; row < R0 + 5; ++row)
        for (int col = C0; col < C0 + 5; ++col) {
            land_test_shape(col, row, col == C0 + 4 ? 16 : 8);
            surface_element_set_edge_style(land_test_surface(col, row), 0);
        }
    land_test_shape(C0 + 1, R0 + 1, 8, 1);
    land_test_shape(C0 + 2, R0 + 1, 8, 3);
    land_test_shape(C0 + 3, R0 + 1, 8, 0x10 | 7);
    land_test_shape(C0 + 2, R0 + 3, 6);
    // Level 4 is z 64, the same as the base 8 land around it, over a floor at base 6 or z 48. The
    // basin is thus filled to the brim, one step deep.
    surface_element_set_water_level(land_test_surface(C0 + 2, R0 + 3), 4);
    surface_element_set_ownership(land_test_surface(C0 + 3, R0 + 3), 0x20 | 0x0F);
    uint8_t* object = path_test_footpath_object(0, 0);
    write_le32(object + FOOTPATH_FIRST_IMAGE, SCENERY_TEST_FIRST_IMAGE);
    write_le32(object + FOOTPATH_SECOND_IMAGE, SCENERY_TEST_FIRST_IMAGE + 109);
    // The path at base 8 lies flush with the land at z 64, while the queue at base 12 stands at z
    // 96, two steps above it.
    TileElement* path = path_test_add_path(C0 + 1, R0 + 3, 8, 0b0101);
    TileElement* queue = path_test_add_path(C0, R0 + 3, 12, 0b0101, true);
    ASSERT_NE(path, nullptr);
    ASSERT_NE(queue, nullptr);

    for (int rotation = 0; rotation < 4; ++rotation) {
        // Seen from the view, depth grows towards the viewer along (vx, vy).
        constexpr int VIEW[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        int faces = 0;
        bool fence = false;
        for (int row = R0; row < R0 + 5; ++row)
            for (int col = C0; col < C0 + 5; ++col) {
                paint_test_tile_session(m_Target, col, row, rotation);
                // Unlike Paint, this runs the tile's whole element stack, which the check further
                // down relies on when it looks for a struct belonging to each element.
                map_paint_tile(uint16_t(col * 32), uint16_t(row * 32), 0);
                const PaintedTile t = paint_test_read_pool();
                TileElement* land = land_test_surface(col, row);
                ASSERT_FALSE(t.m_Structs.empty()) << col << "," << row << " rotation " << rotation;
                EXPECT_EQ(t.m_Structs[0]->m_Element, land) << col << "," << row << " rotation " << rotation;
                EXPECT_EQ(t.m_Structs[0]->m_Kind, PAINT_KIND_LAND);
                for (TileElement* e = map_get_first_element_at(col * 32, row * 32); e != nullptr;
                     e = map_next_element(e)) {
                    bool painted = false;
                    for (const PaintStruct* p : t.m_Structs)
                        painted = painted || p->m_Element == e;
                    EXPECT_TRUE(painted) << col << "," << row << " kind " << tile_element_get_kind(e) << " rotation "
                                         << rotation;
                }
                for (const PaintStruct* p : t.Between(1611, 1620)) {
                    ++faces;
                    // Takes the middle of the face's box relative to the tile's centre and
                    // projects it on the view direction. A face on the +x side has cx near 16 and
                    // cy near 0: about 16 at rotation 0, which passes, but about -16 at rotation
                    // 2, where that face should not be drawn.
                    const int cx = (p->m_BoxX0 + p->m_BoxX1) / 2 - (col * 32 + 16);
                    const int cy = (p->m_BoxY0 + p->m_BoxY1) / 2 - (row * 32 + 16);
                    EXPECT_GT(cx * VIEW[rotation][0] + cy * VIEW[rotation][1], 0)
                        << "a face away from the viewer on " << col << "," << row << " rotation " << rotation;
                }
                fence = fence || !t.Between(22911, 22917).empty();
            }
        // Without this count, the direction check above would pass on a rotation that drew no
        // faces at all.
        EXPECT_GT(faces, 0) << rotation;
        EXPECT_TRUE(fence) << rotation;
    }
}
