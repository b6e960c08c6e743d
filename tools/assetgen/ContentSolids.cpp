/*
 * Turns and moves model axes, and breaks each solid into the quads and triangles handed to the
 * canvas. The frame methods return changed copies, so turns can be chained without touching the
 * frame they start from. Boxes, wheels, drums and lofts pass their corners through the frame's At,
 * and so take on its turn, scale and origin. Limbs and bars first build a frame whose forward axis
 * runs along them, then draw a box in it. The sphere alone is placed straight in painter axes.
 */
#include "tools/assetgen/ContentSolids.h"

#include <algorithm>
#include <cmath>

// Both new axes are worked out from this frame's old ones, not from the copy: using the already
// turned forward axis for the up axis would skew the pair. At 90 degrees forward becomes the old
// up, and up becomes the old forward reversed.
ContentFrame ContentFrame::Pitched(float degrees) const {
    const float c = std::cos(degrees * CONTENT_DEGREES), s = std::sin(degrees * CONTENT_DEGREES);
    ContentFrame r = *this;
    r.m_F = c * m_F + s * m_U;
    r.m_U = c * m_U + (-s) * m_F;
    return r;
}

ContentFrame ContentFrame::Rolled(float degrees) const {
    const float c = std::cos(degrees * CONTENT_DEGREES), s = std::sin(degrees * CONTENT_DEGREES);
    ContentFrame r = *this;
    r.m_U = c * m_U + (-s) * m_L;
    r.m_L = c * m_L + s * m_U;
    return r;
}

ContentFrame ContentFrame::Yawed(float degrees) const {
    const float c = std::cos(degrees * CONTENT_DEGREES), s = std::sin(degrees * CONTENT_DEGREES);
    ContentFrame r = *this;
    r.m_F = c * m_F + s * m_L;
    r.m_L = c * m_L + (-s) * m_F;
    return r;
}

// The origin stays put but later offsets shrink too, so order matters: Scaled(0.5) then Moved(4,
// 0, 0) shifts by 2 units, the other way round by 4.
ContentFrame ContentFrame::Scaled(float k) const {
    ContentFrame r = *this;
    r.m_F = k * m_F;
    r.m_L = k * m_L;
    r.m_U = k * m_U;
    return r;
}

ContentFrame ContentFrame::Moved(float f, float l, float u) const {
    ContentFrame r = *this;
    r.m_Origin = m_Origin + f * m_F + l * m_L + u * m_U;
    return r;
}

// Fractional steps work. Up keeps its default, so the frame is level: step 8 gives a quarter turn,
// with forward (0, 1, 0) and left (-1, 0, 0).
ContentFrame content_heading_frame(float direction) {
    const float t = direction * 2.0f * CONTENT_PI / 32.0f;
    ContentFrame f;
    f.m_F = {-std::cos(t), std::sin(t), 0};
    f.m_L = {-std::sin(t), -std::cos(t), 0};
    return f;
}

ContentMaterial content_ramp(int ramp, int shift) {
    ContentMaterial m;
    m.m_Ramp = ramp;
    m.m_ShadeShift = shift;
    return m;
}

ContentMaterial content_remap(int colour, int shift) {
    ContentMaterial m;
    m.m_Remap = true;
    m.m_RemapColour = colour;
    m.m_ShadeShift = shift;
    return m;
}

void content_solid_box(ContentCanvas& canvas, const ContentFrame& fr, float f0, float f1, float l0, float l1, float u0,
                       float u1, const ContentMaterial& m) {
    // Corners 0-3 go round the u0 face and 4-7 round the u1 face in the same order, so corner i +
    // 4 lies over corner i; the side quads rely on that pairing.
    const ContentPoint p[8] = {fr.At(f0, l0, u0), fr.At(f1, l0, u0), fr.At(f1, l1, u0), fr.At(f0, l1, u0),
                               fr.At(f0, l0, u1), fr.At(f1, l0, u1), fr.At(f1, l1, u1), fr.At(f0, l1, u1)};
    canvas.Quad(p[0], p[1], p[2], p[3], m);
    canvas.Quad(p[4], p[5], p[6], p[7], m);
    canvas.Quad(p[0], p[1], p[5], p[4], m);
    canvas.Quad(p[1], p[2], p[6], p[5], m);
    canvas.Quad(p[2], p[3], p[7], p[6], m);
    canvas.Quad(p[3], p[0], p[4], p[7], m);
}

void content_solid_limb(ContentCanvas& canvas, const ContentFrame& fr, float l, float f0, float u0, float f1, float u1,
                        float w, const ContentMaterial& m) {
    const float df = f1 - f0, du = u1 - u0;
    // The floor keeps the divisions below from meeting zero when both ends coincide.
    const float len = std::max(std::sqrt(df * df + du * du), 0.001f);
    ContentFrame bar = fr;
    const ContentPoint start = fr.At(f0, l, u0);
    bar.m_Origin = {start.m_A, start.m_B, start.m_Z};
    // The forward-up pair is turned onto the limb and left is kept. From (0, 0) to (3, 4) the
    // length is 5, forward becomes 0.6 F + 0.8 U and up -0.8 F + 0.6 U. Length and width are in
    // frame units, so a scaled frame thins the limb too.
    bar.m_F = (df / len) * fr.m_F + (du / len) * fr.m_U;
    bar.m_U = (-du / len) * fr.m_F + (df / len) * fr.m_U;
    content_solid_box(canvas, bar, 0, len, -w * 0.5f, w * 0.5f, -w * 0.5f, w * 0.5f, m);
}

void content_solid_bar(ContentCanvas& canvas, const ContentFrame& fr, ContentVec p, ContentVec q, float w,
                       const ContentMaterial& m) {
    // The ends go to painter space first, so the length and `w` are painter units: a frame scaled
    // by 0.5 halves the bar's length but not its thickness.
    const ContentPoint a = fr.At(p.m_A, p.m_B, p.m_Z), b = fr.At(q.m_A, q.m_B, q.m_Z);
    ContentVec d{b.m_A - a.m_A, b.m_B - a.m_B, b.m_Z - a.m_Z};
    const float len = std::sqrt(d.m_A * d.m_A + d.m_B * d.m_B + d.m_Z * d.m_Z);
    if (len < 0.001f)
        return;
    d = (1.0f / len) * d;
    // Any two axes across the bar.
    ContentVec side = std::fabs(d.m_Z) < 0.9f ? ContentVec{-d.m_B, d.m_A, 0} : ContentVec{1, 0, 0};
    // The level side vector shrinks to nothing as the bar nears vertical, which would make this
    // length zero and break the division; steep bars therefore start from the a axis.
    const float sl = std::sqrt(side.m_A * side.m_A + side.m_B * side.m_B + side.m_Z * side.m_Z);
    side = (1.0f / sl) * side;
    const ContentVec up{d.m_B * side.m_Z - d.m_Z * side.m_B, d.m_Z * side.m_A - d.m_A * side.m_Z,
                        d.m_A * side.m_B - d.m_B * side.m_A};
    ContentFrame bar;
    bar.m_Origin = {a.m_A, a.m_B, a.m_Z};
    bar.m_F = d;
    bar.m_L = side;
    bar.m_U = up;
    content_solid_box(canvas, bar, 0, len, -w * 0.5f, w * 0.5f, -w * 0.5f, w * 0.5f, m);
}

void content_solid_sphere(ContentCanvas& canvas, const ContentPoint& c, float ra, float rz, const ContentMaterial& m) {
    constexpr int RINGS = 5, SEGMENTS = 8;
    const auto vertex = [&](int i, int j) {
        const float lat = CONTENT_PI * float(i) / float(RINGS);
        // The wrap makes the last segment reuse the first one's exact vertices, leaving no seam
        // from rounding.
        const float lon = 2.0f * CONTENT_PI * float(j % SEGMENTS) / float(SEGMENTS);
        return ContentPoint{c.m_A + ra * std::sin(lat) * std::cos(lon), c.m_B + ra * std::sin(lat) * std::sin(lon),
                            c.m_Z + rz * std::cos(lat)};
    };
    for (int i = 0; i < RINGS; ++i)
        for (int j = 0; j < SEGMENTS; ++j) {
            const ContentPoint p00 = vertex(i, j), p01 = vertex(i, j + 1), p10 = vertex(i + 1, j),
                               p11 = vertex(i + 1, j + 1);
            canvas.Triangle(p00, p10, p11, m);
            canvas.Triangle(p00, p11, p01, m);
        }
}

void content_solid_wheel(ContentCanvas& canvas, const ContentFrame& fr, float f, float u, float radius, float l0,
                         float l1, int sides, const ContentMaterial& m) {
    // Fewer than three sides would enclose nothing, and zero would divide by zero below.
    sides = std::max(sides, 3);
    for (int k = 0; k < sides; ++k) {
        const float t0 = 2.0f * CONTENT_PI * float(k) / float(sides),
                    t1 = 2.0f * CONTENT_PI * float(k + 1) / float(sides);
        // Rim points lie on the circle, so the flats between them sit inside it: with 8 sides
        // their middles reach about 0.92 of the radius.
        const float f0 = f + radius * std::cos(t0), u0 = u + radius * std::sin(t0);
        const float f1 = f + radius * std::cos(t1), u1 = u + radius * std::sin(t1);
        canvas.Quad(fr.At(f0, l0, u0), fr.At(f1, l0, u1), fr.At(f1, l1, u1), fr.At(f0, l1, u0), m);
        canvas.Triangle(fr.At(f, l0, u), fr.At(f0, l0, u0), fr.At(f1, l0, u1), m);
        canvas.Triangle(fr.At(f, l1, u), fr.At(f1, l1, u1), fr.At(f0, l1, u0), m);
    }
}

void content_solid_drum(ContentCanvas& canvas, const ContentFrame& fr, float f, float l, float u0, float u1, float r0,
                        float r1, int sides, const ContentMaterial& m) {
    sides = std::max(sides, 3);
    for (int k = 0; k < sides; ++k) {
        const float t0 = 2.0f * CONTENT_PI * float(k) / float(sides),
                    t1 = 2.0f * CONTENT_PI * float(k + 1) / float(sides);
        // The first corner lies on the forward axis, so four sides give a drum with its corners,
        // not its faces, towards forward and left.
        const ContentPoint a0 = fr.At(f + r0 * std::cos(t0), l + r0 * std::sin(t0), u0);
        const ContentPoint a1 = fr.At(f + r0 * std::cos(t1), l + r0 * std::sin(t1), u0);
        const ContentPoint b0 = fr.At(f + r1 * std::cos(t0), l + r1 * std::sin(t0), u1);
        const ContentPoint b1 = fr.At(f + r1 * std::cos(t1), l + r1 * std::sin(t1), u1);
        canvas.Quad(a0, a1, b1, b0, m);
        canvas.Triangle(fr.At(f, l, u0), a1, a0, m);
        // At a cone's tip both upper points meet: the side quad narrows to a triangle and there is
        // no top to close.
        if (r1 > 0.0f)
            canvas.Triangle(fr.At(f, l, u1), b0, b1, m);
    }
}

void content_solid_loft(ContentCanvas& canvas, const ContentFrame& fr, const std::vector<ContentVec>& lower,
                        const std::vector<ContentVec>& upper, const ContentMaterial& m) {
    // Points are joined by index, so both outlines must start at matching corners and run the same
    // way round, or the walls twist. Surplus points in the longer list are ignored.
    const size_t n = std::min(lower.size(), upper.size());
    if (n < 3)
        return;
    const auto at = [&](const ContentVec& v) { return fr.At(v.m_A, v.m_B, v.m_Z); };
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        canvas.Quad(at(lower[i]), at(lower[j]), at(upper[j]), at(upper[i]), m);
    }
    // The two caps as fans about their first point.
    for (size_t i = 1; i + 1 < n; ++i) {
        // A fan fills the outline properly only if every point can be reached from the first in a
        // straight line inside it, as in any convex shape.
        canvas.Triangle(at(lower[0]), at(lower[i]), at(lower[i + 1]), m);
        canvas.Triangle(at(upper[0]), at(upper[i + 1]), at(upper[i]), m);
    }
}
