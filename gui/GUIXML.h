#pragma once
// Shared widget geometry: bounds of a point list, the rectangle test, and the builders of
// nine-part frames, their 3 x 3 texture coordinates and the half-texel inset.
//
// Points are (x, y) float pairs stored one after another; y grows upwards.

#include <cstdint>

#include "engine/Mth.h"

class DataTexture;

class GUIXML {
public:
    // Nine parts of six (x, y) vertices each: two triangles per part.
    static constexpr int NINE_SLICE_FLOATS = 9 * 12;

    // Min and max over `count` points. With reset they start from +-3.4e37, else the given
    // values are grown (how a widget's bounds take in its children's). Either output may be
    // null; a null point list does nothing.
    static void ComputeBounds(const float* points, int count, MthVector2* min, MthVector2* max, bool reset);
    // Edges are inside.
    static bool PointInRect(const MthVector2& point, const MthVector2& min, const MthVector2& max);
    // The parts of a frame of width x height with corners of cornerWidth x cornerHeight, the
    // frame's point (centreX, centreY) at the origin; bottom row first, left to right. A
    // hidden part (flags may be null: none) gets zeros. A frame smaller than two corners has
    // negative inner sizes and its inner parts turn inside out.
    static void BuildNineSliceQuads(float (&out)[NINE_SLICE_FLOATS], const bool* hidden, float width, float height,
                                    float cornerWidth, float cornerHeight, float centreX, float centreY);
    // Texture coordinates of the region cut into 3 x 3 cells, in the vertex order of the
    // nine parts; all zero without a texture or for a region it lacks.
    static void BuildThreeByThreeUVs(const DataTexture* texture, float (&out)[NINE_SLICE_FLOATS], int region);
    // Insets four corner pairs (quad vertex order) by half a texel; an image without a size
    // insets nothing.
    static void ApplyHalfTexelFix(const DataTexture* texture, float uv[8]);
};
