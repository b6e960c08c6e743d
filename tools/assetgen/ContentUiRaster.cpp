/*
 * Turns shapes given as signed distances into soft-edged pixels. A pen call works out the shape's
 * box in unit coordinates and hands it to Draw with a distance function; Draw maps the box to
 * pixels, takes the pixel centres back to unit space and scales the distance to pixels. The canvas
 * blends premultiplied floats, and ToRgba8 turns them into straight-alpha bytes once drawing is
 * done. Colour, turns, mirror and erase are pen state read at the moment of a call, so they must
 * be set before it.
 */
#include "tools/assetgen/ContentUiRaster.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float PI = 3.14159265358979f;

float clamp01(float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; }

// The box round a non-empty list of points.
void bounds(const std::vector<UiPoint>& points, float* x0, float* y0, float* x1, float* y1) {
    *x0 = *x1 = points[0].m_X;
    *y0 = *y1 = points[0].m_Y;
    for (const UiPoint& p : points) {
        *x0 = std::min(*x0, p.m_X);
        *y0 = std::min(*y0, p.m_Y);
        *x1 = std::max(*x1, p.m_X);
        *y1 = std::max(*y1, p.m_Y);
    }
}

}  // namespace

UiCanvas::UiCanvas(int width, int height)
    : m_Width(width), m_Height(height), m_Pixels(size_t(width) * size_t(height) * 4, 0.0f) {}

void UiCanvas::ToRgba8(std::vector<uint8_t>* out) const {
    out->assign(size_t(m_Width) * size_t(m_Height) * 4, 0);
    for (size_t i = 0; i < size_t(m_Width) * size_t(m_Height); ++i) {
        const float* p = &m_Pixels[i * 4];
        const float a = clamp01(p[3]);
        uint8_t* q = &(*out)[i * 4];
        // The stored colours are multiplied by alpha, so they are divided by it below; leaving
        // here first avoids 0/0. A stored 0.25 at alpha 0.5 becomes 0.5 and is written as 128.
        if (a <= 0.0f)
            continue;  // transparent pixels are all zero
        for (int c = 0; c < 3; ++c)
            q[c] = uint8_t(std::lround(clamp01(p[c] / a) * 255.0f));
        q[3] = uint8_t(std::lround(a * 255.0f));
    }
}

// ---- Distances ----------------------------------------------------------------------------------

float ui_distance_circle(float px, float py, float cx, float cy, float r) { return std::hypot(px - cx, py - cy) - r; }

// Measures from an inner box whose sides lie r inside the outer ones, then takes r off so that the
// zero line falls on the rounded edge. A radius above half the shorter side is cut to it: a 10 by
// 4 box asked for radius 9 gets 2 and becomes a pill.
float ui_distance_round_rect(float px, float py, float x0, float y0, float x1, float y1, float r) {
    const float hx = (x1 - x0) / 2.0f, hy = (y1 - y0) / 2.0f;
    r = std::min(r, std::min(hx, hy));
    const float qx = std::fabs(px - (x0 + hx)) - hx + r;
    const float qy = std::fabs(py - (y0 + hy)) - hy + r;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

float ui_distance_segment(float px, float py, float ax, float ay, float bx, float by, float halfWidth) {
    const float ex = bx - ax, ey = by - ay;
    const float wx = px - ax, wy = py - ay;
    const float len2 = ex * ex + ey * ey;
    // Holding t between the ends is what gives the round caps. A segment of no length counts as
    // its start point and becomes a dot.
    const float t = len2 > 0.0f ? clamp01((wx * ex + wy * ey) / len2) : 0.0f;
    return std::hypot(wx - ex * t, wy - ey * t) - halfWidth;
}

float ui_distance_arc(float px, float py, float cx, float cy, float r, float a0, float a1, float h) {
    const float dx = px - cx, dy = py - cy;
    float a = std::atan2(dy, dx);
    // The angle measured from a0, in 0..2 pi.
    float rel = std::fmod(a - a0, 2.0f * PI);
    if (rel < 0.0f)
        rel += 2.0f * PI;
    // Inside the sweep the nearest point lies on the stroke's centre line; outside it, at one of
    // the two ends. a1 must be the larger angle even where that takes it past a full turn, as in
    // 0.8 pi to 2.2 pi.
    if (rel <= a1 - a0)
        return std::fabs(std::hypot(dx, dy) - r) - h;
    const float e0 = std::hypot(px - (cx + r * std::cos(a0)), py - (cy + r * std::sin(a0)));
    const float e1 = std::hypot(px - (cx + r * std::cos(a1)), py - (cy + r * std::sin(a1)));
    return std::min(e0, e1) - h;
}

float ui_distance_polygon(float px, float py, const UiPoint* v, int n) {
    if (n < 3)
        return 1e9f;
    // Squared distances are compared and one root is taken at the end. The sign flips for each
    // edge a horizontal ray from the point crosses, so an odd count means inside, whichever way
    // round the points run.
    float d = (px - v[0].m_X) * (px - v[0].m_X) + (py - v[0].m_Y) * (py - v[0].m_Y);
    float sign = 1.0f;
    for (int i = 0, j = n - 1; i < n; j = i, ++i) {
        const float ex = v[j].m_X - v[i].m_X, ey = v[j].m_Y - v[i].m_Y;
        const float wx = px - v[i].m_X, wy = py - v[i].m_Y;
        const float len2 = ex * ex + ey * ey;
        const float t = len2 > 0.0f ? clamp01((wx * ex + wy * ey) / len2) : 0.0f;
        const float bx = wx - ex * t, by = wy - ey * t;
        d = std::min(d, bx * bx + by * by);
        const bool c0 = py >= v[i].m_Y, c1 = py<v[j].m_Y, c2 = ex * wy> ey * wx;
        if ((c0 && c1 && c2) || (!c0 && !c1 && !c2))
            sign = -sign;
    }
    return sign * std::sqrt(d);
}

// ---- Pen ----------------------------------------------------------------------------------------

UiPen::UiPen(UiCanvas& canvas, float x, float y, float width, float height) : m_Canvas(canvas) {
    m_Scale = std::min(width, height);
    m_OriginX = x + (width - m_Scale) / 2.0f;
    m_OriginY = y + (height - m_Scale) / 2.0f;
}

// One turn takes (dx, dy) to (-dy, dx), clockwise because y points down: (0.5, 0.14) at the top
// becomes (0.86, 0.5) at the right.
UiPoint UiPen::Map(float x, float y) const {
    if (m_Mirror)
        x = 1.0f - x;
    float dx = x - 0.5f, dy = y - 0.5f;
    for (int k = 0; k < m_Turns; ++k) {
        const float t = dx;
        dx = -dy;
        dy = t;
    }
    return UiPoint{m_OriginX + (dx + 0.5f) * m_Scale, m_OriginY + (dy + 0.5f) * m_Scale};
}

// Undoes Map's steps in reverse, turns first and the mirror last; the other order would go wrong
// for pens that are both turned and mirrored.
UiPoint UiPen::Unmap(float px, float py) const {
    float dx = (px - m_OriginX) / m_Scale - 0.5f, dy = (py - m_OriginY) / m_Scale - 0.5f;
    for (int k = 0; k < m_Turns; ++k) {
        const float t = dx;
        dx = dy;
        dy = -t;
    }
    float x = dx + 0.5f;
    if (m_Mirror)
        x = 1.0f - x;
    return UiPoint{x, dy + 0.5f};
}

void UiPen::Circle(float cx, float cy, float r) {
    Draw(cx - r, cy - r, cx + r, cy + r, [=](float x, float y) { return ui_distance_circle(x, y, cx, cy, r); });
}

void UiPen::Ring(float cx, float cy, float r, float width) {
    const float h = width / 2.0f, o = r + h;
    Draw(cx - o, cy - o, cx + o, cy + o,
         [=](float x, float y) { return std::fabs(ui_distance_circle(x, y, cx, cy, r)) - h; });
}

void UiPen::Rect(float x0, float y0, float x1, float y1, float radius) {
    Draw(x0, y0, x1, y1, [=](float x, float y) { return ui_distance_round_rect(x, y, x0, y0, x1, y1, radius); });
}

void UiPen::Line(float x0, float y0, float x1, float y1, float width) {
    const float h = width / 2.0f;
    Draw(std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h,
         [=](float x, float y) { return ui_distance_segment(x, y, x0, y0, x1, y1, h); });
}

void UiPen::Polyline(const std::vector<UiPoint>& points, float width) {
    if (points.size() < 2)
        return;
    const float h = width / 2.0f;
    float x0, y0, x1, y1;
    bounds(points, &x0, &y0, &x1, &y1);
    Draw(x0 - h, y0 - h, x1 + h, y1 + h, [&](float x, float y) {
        // The nearest segment wins and the line is painted in one pass, so a translucent colour
        // does not build up at the joints.
        float d = 1e9f;
        for (size_t i = 1; i < points.size(); ++i)
            d = std::min(
                d, ui_distance_segment(x, y, points[i - 1].m_X, points[i - 1].m_Y, points[i].m_X, points[i].m_Y, h));
        return d;
    });
}

void UiPen::Polygon(const std::vector<UiPoint>& points) {
    if (points.size() < 3)
        return;
    float x0, y0, x1, y1;
    bounds(points, &x0, &y0, &x1, &y1);
    Draw(x0, y0, x1, y1,
         [&](float x, float y) { return ui_distance_polygon(x, y, points.data(), int(points.size())); });
}

void UiPen::Arc(float cx, float cy, float r, float a0, float a1, float width) {
    const float h = width / 2.0f, o = r + h;
    Draw(cx - o, cy - o, cx + o, cy + o, [=](float x, float y) { return ui_distance_arc(x, y, cx, cy, r, a0, a1, h); });
}

void UiPen::Arrowhead(float tipX, float tipY, float dx, float dy, float length, float width) {
    // The direction may have any length but zero, which draws nothing.
    const float n = std::hypot(dx, dy);
    if (n <= 0.0f)
        return;
    dx /= n;
    dy /= n;
    const float bx = tipX - dx * length, by = tipY - dy * length;
    const float h = width / 2.0f;
    Polygon({{tipX, tipY}, {bx - dy * h, by + dx * h}, {bx + dy * h, by - dx * h}});
}
