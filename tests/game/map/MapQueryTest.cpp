/*
 * Checks the map lookups that turn a world position into land height, corner height or the element
 * at that point. Element heights count 8 world units and water levels 16, so the expected values
 * convert between them. The height query returns the surface but leaves the heights in globals,
 * which are read right after the call.
 */
#include <gtest/gtest.h>

#include "game/map/map_query.h"
#include "tests/support/MapTestSupport.h"

namespace {

using MapQuery = MapTest;

// Land height above the base (world units) at the four corners and the centre of a
// tile: (0,0) is corner 2, (31,0) corner 1, (0,31) corner 3, (31,31) corner 0.
struct SlopeCase {
    int slope;
    int at00, at31_0, at0_31, at31_31, centre;
};

// Slopes whose row is all zero read as flat land at the base. For the steep slope 27, corner 0 is
// 32 up, its neighbours 16, and the low corner 1.
const SlopeCase SLOPE_CASES[] = {
    {0, 0, 0, 0, 0, 0},    {1, 0, 0, 0, 15, 0},     {2, 0, 15, 0, 0, 0},     {3, 1, 16, 1, 16, 9},
    {4, 15, 0, 0, 0, 0},   {5, 0, 0, 0, 15, 0},     {6, 15, 15, 0, 0, 7},    {7, 16, 16, 1, 16, 16},
    {8, 0, 0, 15, 0, 0},   {9, 1, 1, 16, 16, 9},    {10, 0, 15, 0, 0, 0},    {11, 1, 16, 16, 16, 16},
    {12, 15, 0, 15, 0, 7}, {13, 16, 1, 16, 16, 16}, {14, 16, 16, 16, 1, 16}, {15, 0, 0, 0, 0, 0},
    {16, 0, 0, 0, 0, 0},   {17, 0, 0, 0, 0, 0},     {18, 0, 0, 0, 0, 0},     {19, 0, 0, 0, 0, 0},
    {20, 0, 0, 0, 0, 0},   {21, 0, 0, 0, 0, 0},     {22, 0, 0, 0, 0, 0},     {23, 16, 32, 1, 16, 16},
    {24, 0, 0, 0, 0, 0},   {25, 0, 0, 0, 0, 0},     {26, 0, 0, 0, 0, 0},     {27, 1, 16, 16, 32, 17},
    {28, 0, 0, 0, 0, 0},   {29, 16, 1, 32, 16, 16}, {30, 32, 16, 16, 1, 16}, {31, 0, 0, 0, 0, 0},
};

}  // namespace

TEST_F(MapQuery, LandHeightOverEverySlope) {
    const int x = 40 * 32, y = 50 * 32;
    TileElement* surface = map_get_surface_element_at(x, y);
    tile_element_set_base(surface, 20);
    surface_element_set_water_level(surface, 12);
    for (const SlopeCase& c : SLOPE_CASES) {
        SCOPED_TRACE(c.slope);
        surface_element_set_slope(surface, c.slope);
        const int points[5][3] = {
            {0, 0, c.at00}, {31, 0, c.at31_0}, {0, 31, c.at0_31}, {31, 31, c.at31_31}, {16, 16, c.centre}};
        for (const auto& p : points) {
            EXPECT_EQ(land_get_height_and_slope(x + p[0], y + p[1]), surface);
            // Base 20 is 160 world units, so slope 27 at (31,31) gives 160 + 32 = 192.
            EXPECT_EQ(g_LandHeightAtPoint, 160 + p[2]) << p[0] << "," << p[1];
            EXPECT_EQ(g_WaterHeightAtPoint, 12 * 16);
            EXPECT_EQ(g_TileBaseHeightAtPoint, 160);
        }
    }
}

TEST_F(MapQuery, CornerHeightsFollowTheSlope) {
    TileElement* surface = map_get_surface_element_at(64, 64);
    struct Case {
        int slope;
        int corners[4];
    };
    // Bit k lifts corner k by 2. Bit 4 lifts the corner opposite the low one by 2 more: 27 is 16 +
    // 8 + 2 + 1, so corner 2 stays at 14 and corner 0 reaches 18.
    for (const Case c :
         {Case{0, {14, 14, 14, 14}}, Case{1, {16, 14, 14, 14}}, Case{5, {16, 14, 16, 14}}, Case{27, {18, 16, 14, 16}},
          Case{23, {16, 18, 16, 14}}, Case{30, {14, 16, 18, 16}}, Case{29, {16, 14, 16, 18}}}) {
        surface_element_set_slope(surface, c.slope);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(map_surface_corner_height(surface, k), c.corners[k]) << c.slope << " " << k;
    }
}

TEST_F(MapQuery, PointQueryFindsTheElementInThePointsQuarter) {
    const int x = 96, y = 96;
    TileElement* q0 = map_test_add(x, y, TILE_ELEMENT_KIND_SMALL_SCENERY, 14, 20, 0x1);
    TileElement* q2 = map_test_add(x, y, TILE_ELEMENT_KIND_SMALL_SCENERY, 14, 20, 0x4);
    q0 = map_get_surface_element_at(x, y) + 1;  // the second insertion moved the run
    struct Case {
        int dx, dy, z;
        TileElement* expected;
    };
    // Offset (20,20) falls in quarter 0 and (4,4) in quarter 2. Heights 14 to 20 cover 112 to 159,
    // so 19 * 8 + 7 still hits and 160 misses.
    for (const Case c : {Case{20, 20, 14 * 8, q0}, Case{20, 20, 19 * 8 + 7, q0}, Case{20, 20, 20 * 8, nullptr},
                         Case{20, 20, 13 * 8, nullptr}, Case{4, 4, 15 * 8, q2}, Case{20, 4, 15 * 8, nullptr},
                         Case{4, 20, 15 * 8, nullptr}, Case{4, 4, -8, nullptr}}) {
        EXPECT_EQ(map_get_element_at_point(x + c.dx, y + c.dy, c.z), c.expected) << c.dx << "," << c.dy << "," << c.z;
    }
    // The surface occupies no quarter, whatever the height.
    TileElement* bare = map_get_surface_element_at(160, 160);
    // Makes sure the tile has land, so the null below cannot come from an empty tile.
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(map_get_element_at_point(160 + 20, 160 + 20, 14 * 8), nullptr);
}
