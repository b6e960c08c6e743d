// Widget geometry builders: bounds, the rectangle test, nine-part frames, their 3 x 3 texture
// coordinates and the half-texel inset.
#include "gui/GUIXML.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/gui/GuiFixtures.h"
#include "tests/support/LogCapture.h"

namespace {

void expect_floats(const float* got, const std::vector<float>& want, float tolerance = 1e-5f) {
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], tolerance) << "value " << i;
}

std::vector<float> part(const float (&quads)[GUIXML::NINE_SLICE_FLOATS], int index) {
    return std::vector<float>(&quads[index * 12], &quads[index * 12 + 12]);
}

// The six vertices of a part from its low and high corners.
std::vector<float> corners(float lx, float ly, float hx, float hy) {
    return {lx, ly, hx, ly, lx, hy, hx, hy, lx, hy, hx, ly};
}

}  // namespace

TEST(GuiGeometry, PointInRectIncludesTheEdges) {
    const MthVector2 min{-2, 1}, max{4, 3};
    struct Case {
        float x, y;
        bool inside;
    };
    const Case cases[] = {{0, 2, true},       {-2, 1, true},      {4, 3, true},        {-2, 3, true},
                          {4.001f, 2, false}, {0, 0.999f, false}, {-2.001f, 2, false}, {0, 3.001f, false}};
    for (const Case& c : cases)
        EXPECT_EQ(GUIXML::PointInRect(MthVector2{c.x, c.y}, min, max), c.inside) << c.x << ", " << c.y;
}

TEST(GuiGeometry, BoundsWithAndWithoutReset) {
    const float points[] = {1, 5, -3, 2, 4, -1};
    MthVector2 min{100, 100}, max{-100, -100};
    GUIXML::ComputeBounds(points, 3, &min, &max, true);
    EXPECT_FLOAT_EQ(min.x, -3);
    EXPECT_FLOAT_EQ(min.y, -1);
    EXPECT_FLOAT_EQ(max.x, 4);
    EXPECT_FLOAT_EQ(max.y, 5);
    // Without reset a later list grows the earlier result, as a child's bounds do.
    const float child[] = {0, 9, 2, 0};
    GUIXML::ComputeBounds(child, 2, &min, &max, false);
    EXPECT_FLOAT_EQ(min.x, -3);
    EXPECT_FLOAT_EQ(max.y, 9);
    EXPECT_FLOAT_EQ(max.x, 4);
    // With reset an empty list leaves the far start values; a null list writes nothing.
    GUIXML::ComputeBounds(points, 0, &min, &max, true);
    EXPECT_FLOAT_EQ(min.x, 3.4e37f);
    EXPECT_FLOAT_EQ(max.y, -3.4e37f);
    MthVector2 untouched{7, 7};
    GUIXML::ComputeBounds(nullptr, 3, &untouched, nullptr, true);
    EXPECT_FLOAT_EQ(untouched.x, 7);
    GUIXML::ComputeBounds(points, 3, nullptr, &untouched, true);  // one output is enough
    EXPECT_FLOAT_EQ(untouched.x, 4);
}

TEST(GuiGeometry, NineSliceParts) {
    float quads[GUIXML::NINE_SLICE_FLOATS];
    // 100 x 60 with 10 x 20 corners, centred on the origin.
    GUIXML::BuildNineSliceQuads(quads, nullptr, 100, 60, 10, 20, 50, 30);
    expect_floats(part(quads, 0).data(), corners(-50, -30, -40, -10));
    expect_floats(part(quads, 1).data(), corners(-40, -30, 40, -10));
    expect_floats(part(quads, 4).data(), corners(-40, -10, 40, 10));
    expect_floats(part(quads, 5).data(), corners(40, -10, 50, 10));
    expect_floats(part(quads, 8).data(), corners(40, 10, 50, 30));

    // Smaller than two corners: the inner column is -12 wide and turns inside out.
    bool hidden[9] = {};
    hidden[4] = true;
    hidden[6] = true;
    GUIXML::BuildNineSliceQuads(quads, hidden, 20, 40, 16, 8, 0, 0);
    expect_floats(part(quads, 1).data(), corners(16, 0, 4, 8));
    expect_floats(part(quads, 2).data(), corners(4, 0, 20, 8));
    expect_floats(part(quads, 4).data(), std::vector<float>(12, 0.0f));
    expect_floats(part(quads, 6).data(), std::vector<float>(12, 0.0f));
    expect_floats(part(quads, 7).data(), corners(16, 32, 4, 40));
}

TEST(GuiGeometry, ThreeByThreeUVsStopJustShortOfTheFarEdge) {
    DataTexture texture;
    gui_texture_sizes(texture, 64, 64, 1, 1);
    texture.SetRegionGrid(2, 2);  // region 3: u 0.5..1, v 1 (far) to 0.5 (near)
    float uvs[GUIXML::NINE_SLICE_FLOATS];
    GUIXML::BuildThreeByThreeUVs(&texture, uvs, 3);
    const float s = 0.333f * 0.5f;
    expect_floats(part(uvs, 0).data(), corners(0.5f, 1.0f, 0.5f + s, 1.0f - s));
    expect_floats(part(uvs, 4).data(), corners(0.5f + s, 1.0f - s, 0.5f + 2 * s, 1.0f - 2 * s));
    expect_floats(part(uvs, 8).data(), corners(0.5f + 2 * s, 1.0f - 2 * s, 0.5f + 3 * s, 1.0f - 3 * s));
    EXPECT_LT(uvs[8 * 12 + 2], 1.0f);

    LogCapture log;
    for (int region : {4, -1}) {
        GUIXML::BuildThreeByThreeUVs(&texture, uvs, region);
        expect_floats(uvs, std::vector<float>(GUIXML::NINE_SLICE_FLOATS, 0.0f));
    }
    EXPECT_EQ(log.Count("GetTexCoordsForReg() RegIndex"), 2);
    uvs[0] = 5;
    GUIXML::BuildThreeByThreeUVs(nullptr, uvs, 0);
    EXPECT_FLOAT_EQ(uvs[0], 0.0f);
}

TEST(GuiGeometry, HalfTexelInset) {
    DataTexture texture;
    gui_texture_sizes(texture, 32, 128, 0.5f, 1.0f);  // half a texel: 1/128 of u, 1/256 of v
    float uv[8] = {0, 1, 1, 1, 0, 0, 1, 0};
    GUIXML::ApplyHalfTexelFix(&texture, uv);
    const float hx = 1.0f / 128.0f, hy = 1.0f / 256.0f;
    expect_floats(uv, {hx, 1 - hy, 1 - hx, 1 - hy, hx, hy, 1 - hx, hy});
    // An image without a size has no texel to inset by.
    DataTexture empty;
    float same[8] = {0, 1, 1, 1, 0, 0, 1, 0};
    GUIXML::ApplyHalfTexelFix(&empty, same);
    expect_floats(same, {0, 1, 1, 1, 0, 0, 1, 0});
}
