// The widget manager's hit geometry: segment crossings, polygons and triangle strips.
#include "gui/GUIManager.h"

#include <gtest/gtest.h>

TEST(GuiGeometry, SegmentsCrossTouchOrRunParallel) {
    struct Case {
        const char* what;
        MthVector2 a, b, c, d;
        bool crosses;
        float x, y;
    };
    const Case cases[] = {
        {"crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true, 5, 5},
        {"end on the other segment", {0, 0}, {5, 5}, {0, 10}, {10, 0}, true, 5, 5},
        {"ends meeting", {0, 0}, {4, 0}, {4, 0}, {4, 6}, true, 4, 0},
        {"short of each other", {0, 0}, {4, 4}, {0, 10}, {4, 6}, false, 0, 0},
        {"parallel", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false, 0, 0},
        {"on one line", {0, 0}, {10, 0}, {5, 0}, {15, 0}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float x = -1, y = -1;
        EXPECT_EQ(GUIManager::SegmentsIntersect(&x, &y, c.a, c.b, c.c, c.d), c.crosses);
        if (c.crosses) {
            EXPECT_FLOAT_EQ(x, c.x);
            EXPECT_FLOAT_EQ(y, c.y);
        } else {
            EXPECT_FLOAT_EQ(x, -1);
        }
        EXPECT_EQ(GUIManager::SegmentsIntersect(nullptr, nullptr, c.a, c.b, c.c, c.d), c.crosses);
    }
}

TEST(GuiGeometry, ConcavePolygonByEvenOdd) {
    // A U: the notch between x 10 and 20 above y 10 is outside.
    const float u[] = {0, 0, 30, 0, 30, 30, 20, 30, 20, 10, 10, 10, 10, 30, 0, 30};
    struct Case {
        float x, y;
        bool inside;
    };
    const Case cases[] = {{5, 20, true},   {25, 20, true}, {15, 5, true},
                          {15, 20, false}, {40, 5, false}, {-5, 5, false}};
    for (const Case& c : cases)
        EXPECT_EQ(GUIManager::PointInPolygon(MthVector2{c.x, c.y}, u, 16), c.inside) << c.x << ", " << c.y;
    EXPECT_FALSE(GUIManager::PointInPolygon(MthVector2{5, 5}, u, 15));  // odd float count
    EXPECT_FALSE(GUIManager::PointInPolygon(MthVector2{5, 5}, u, 1));
    EXPECT_FALSE(GUIManager::PointInPolygon(MthVector2{5, 5}, nullptr, 16));
}

TEST(GuiGeometry, StripIsTestedTriangleByTriangle) {
    // A quad as a strip: (0 1 2) is the lower left half, (1 2 3) the upper right one.
    const float quad[] = {0, 0, 10, 0, 0, 10, 10, 10};
    EXPECT_TRUE(GUIManager::PointInTriangleList(MthVector2{2, 2}, quad, 8));
    EXPECT_TRUE(GUIManager::PointInTriangleList(MthVector2{8, 8}, quad, 8));
    EXPECT_FALSE(GUIManager::PointInPolygon(MthVector2{8, 8}, quad, 6));  // not in the first
    EXPECT_FALSE(GUIManager::PointInTriangleList(MthVector2{12, 5}, quad, 8));
    EXPECT_FALSE(GUIManager::PointInTriangleList(MthVector2{2, 2}, quad, 5));
    // An odd float count leaves the last half vertex out.
    EXPECT_TRUE(GUIManager::PointInTriangleList(MthVector2{2, 2}, quad, 7));
    EXPECT_FALSE(GUIManager::PointInTriangleList(MthVector2{8, 8}, quad, 7));
}
