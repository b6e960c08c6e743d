#include "gui/GUIXML.h"

#include <cstring>

#include "engine/DataTexture.h"

namespace {

constexpr float BOUNDS_START = 3.4e37f;

// Six vertices of the part centred at (x, y): (lo lo, hi lo, lo hi) and (hi hi, lo hi, hi lo).
void write_part(float* out, float x, float y, float w, float h) {
    const float lx = x - w * 0.5f, hx = x + w * 0.5f;
    const float ly = y - h * 0.5f, hy = y + h * 0.5f;
    const float v[12] = {lx, ly, hx, ly, lx, hy, hx, hy, lx, hy, hx, ly};
    memcpy(out, v, sizeof v);
}

}  // namespace

void GUIXML::ComputeBounds(const float* points, int count, MthVector2* min, MthVector2* max, bool reset) {
    if (points == nullptr)
        return;
    MthVector2 lo{BOUNDS_START, BOUNDS_START}, hi{-BOUNDS_START, -BOUNDS_START};
    if (!reset) {
        if (min != nullptr)
            lo = *min;
        if (max != nullptr)
            hi = *max;
    }
    for (int i = 0; i < count; ++i) {
        const float x = points[i * 2], y = points[i * 2 + 1];
        if (x < lo.x)
            lo.x = x;
        if (y < lo.y)
            lo.y = y;
        if (x > hi.x)
            hi.x = x;
        if (y > hi.y)
            hi.y = y;
    }
    if (min != nullptr)
        *min = lo;
    if (max != nullptr)
        *max = hi;
}

bool GUIXML::PointInRect(const MthVector2& point, const MthVector2& min, const MthVector2& max) {
    return min.x <= point.x && point.x <= max.x && min.y <= point.y && point.y <= max.y;
}

void GUIXML::BuildNineSliceQuads(float (&out)[NINE_SLICE_FLOATS], const bool* hidden, float width, float height,
                                 float cornerWidth, float cornerHeight, float centreX, float centreY) {
    const float cw = cornerWidth, ch = cornerHeight;
    const float iw = width - 2.0f * cw, ih = height - 2.0f * ch;
    const float xs[3] = {cw * 0.5f - centreX, (cw - centreX) + iw * 0.5f, cw * 0.5f + iw + (cw - centreX)};
    const float ys[3] = {ch * 0.5f - centreY, (ch - centreY) + ih * 0.5f, ch * 0.5f + ih + (ch - centreY)};
    const float ws[3] = {cw, iw, cw};
    const float hs[3] = {ch, ih, ch};
    for (int part = 0; part < 9; ++part) {
        float* p = &out[part * 12];
        if (hidden != nullptr && hidden[part]) {
            memset(p, 0, 12 * sizeof(float));
            continue;
        }
        const int column = part % 3, row = part / 3;
        write_part(p, xs[column], ys[row], ws[column], hs[row]);
    }
}

void GUIXML::BuildThreeByThreeUVs(const DataTexture* texture, float (&out)[NINE_SLICE_FLOATS], int region) {
    float c[8] = {};
    if (texture != nullptr)
        texture->GetTexCoordsForReg(c, region);
    const float ua = c[0], va = c[1], ub = c[6], vb = c[7];
    // 0.333 rather than a third: the last row and column stop just short of the far edge.
    const float su = 0.333f * (ub - ua), sv = 0.333f * (vb - va);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float left = ua + su * static_cast<float>(column), right = left + su;
            const float bottom = va + sv * static_cast<float>(row), top = bottom + sv;
            const float uv[12] = {left, bottom, right, bottom, left, top, right, top, left, top, right, bottom};
            memcpy(&out[(row * 3 + column) * 12], uv, sizeof uv);
        }
    }
}

void GUIXML::ApplyHalfTexelFix(const DataTexture* texture, float uv[8]) {
    if (texture == nullptr || uv == nullptr)
        return;
    const float hx =
        texture->GetImageWidth() > 0.0f ? 0.5f / texture->GetImageWidth() * texture->GetTextureWidth() : 0.0f;
    const float hy =
        texture->GetImageHeight() > 0.0f ? 0.5f / texture->GetImageHeight() * texture->GetTextureHeight() : 0.0f;
    const float inset[8] = {hx, -hy, -hx, -hy, hx, hy, -hx, hy};
    for (int i = 0; i < 8; ++i)
        uv[i] += inset[i];
}
