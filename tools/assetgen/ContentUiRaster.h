#pragma once
// A small anti-aliased 2D rasteriser for the HUD's art: shapes given by their signed distance
// (pixels, negative inside) are painted over a premultiplied RGBA canvas with one pixel of
// soft edge. Pens map a unit square (y down) onto a cell of the canvas, optionally turned and
// mirrored, so one drawing serves four directions.
#include <cstddef>
#include <cstdint>
#include <vector>

struct UiColour {
    float m_R = 1.0f, m_G = 1.0f, m_B = 1.0f, m_A = 1.0f;
};

constexpr UiColour ui_grey(float v, float a = 1.0f) { return UiColour{v, v, v, a}; }

struct UiPoint {
    float m_X, m_Y;
};

class UiCanvas {
public:
    UiCanvas(int width, int height);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }

    // Paints `colour` where the distance function is inside, over what is there; only the
    // pixels of the box (x0, y0)-(x1, y1) are visited.
    template <class Distance>
    void Paint(float x0, float y0, float x1, float y1, const Distance& distance, const UiColour& colour);
    // Removes what the shape covers (its coverage scales every channel down).
    template <class Distance>
    void Erase(float x0, float y0, float x1, float y1, const Distance& distance);

    // Straight-alpha RGBA8 pixels, rows top to bottom.
    void ToRgba8(std::vector<uint8_t>* out) const;
    // Premultiplied channel c (0-3) of pixel (x, y).
    float At(int x, int y, int c) const { return m_Pixels[(size_t(y) * size_t(m_Width) + size_t(x)) * 4 + size_t(c)]; }
    float& At(int x, int y, int c) { return m_Pixels[(size_t(y) * size_t(m_Width) + size_t(x)) * 4 + size_t(c)]; }

private:
    template <class Distance, class Apply>
    void Visit(float x0, float y0, float x1, float y1, const Distance& distance, const Apply& apply);

    int m_Width, m_Height;
    std::vector<float> m_Pixels;  // premultiplied RGBA
};

// Signed distances (pixels).
float ui_distance_circle(float px, float py, float cx, float cy, float r);
float ui_distance_round_rect(float px, float py, float x0, float y0, float x1, float y1, float r);
float ui_distance_segment(float px, float py, float ax, float ay, float bx, float by, float halfWidth);
// The arc of radius r about (cx, cy) from angle a0 to a1 (radians, increasing clockwise on
// screen since y is down), a stroke of half width h with round ends.
float ui_distance_arc(float px, float py, float cx, float cy, float r, float a0, float a1, float h);
float ui_distance_polygon(float px, float py, const UiPoint* points, int count);

// Draws into one cell of a canvas in unit coordinates: (0, 0) is the cell's top-left, (1, 1)
// its bottom-right for a square cell (a wider or taller cell centres the unit square on its
// shorter side). Turns are quarter turns clockwise about the centre, applied after mirroring.
class UiPen {
public:
    UiPen(UiCanvas& canvas, float x, float y, float width, float height);

    void SetColour(const UiColour& colour) { m_Colour = colour; }
    void SetGrey(float v, float a = 1.0f) { m_Colour = ui_grey(v, a); }
    const UiColour& Colour() const { return m_Colour; }
    void SetTurns(int quarterTurns) { m_Turns = ((quarterTurns % 4) + 4) % 4; }
    void SetMirror(bool mirror) { m_Mirror = mirror; }
    // Erasing instead of painting (cut-outs).
    void SetErase(bool erase) { m_Erase = erase; }
    // Pixels per unit.
    float Scale() const { return m_Scale; }

    void Circle(float cx, float cy, float r);
    void Ring(float cx, float cy, float r, float width);
    void Rect(float x0, float y0, float x1, float y1, float radius = 0.0f);
    void Line(float x0, float y0, float x1, float y1, float width);
    // An open polyline of round-capped segments.
    void Polyline(const std::vector<UiPoint>& points, float width);
    void Polygon(const std::vector<UiPoint>& points);
    void Arc(float cx, float cy, float r, float a0, float a1, float width);
    // A filled triangle as an arrowhead at `tip`, pointing along the direction (dx, dy).
    void Arrowhead(float tipX, float tipY, float dx, float dy, float length, float width);

    // Unit point to canvas pixels (after mirror and turns), and back.
    UiPoint Map(float x, float y) const;
    UiPoint Unmap(float px, float py) const;

private:
    // Paints or erases a shape whose unit-space distance is `distance`, inside the unit box.
    template <class Distance>
    void Draw(float x0, float y0, float x1, float y1, const Distance& distance);

    UiCanvas& m_Canvas;
    float m_OriginX, m_OriginY, m_Scale;
    UiColour m_Colour;
    int m_Turns = 0;
    bool m_Mirror = false;
    bool m_Erase = false;
};

// ---- Templates ----------------------------------------------------------------------------------

template <class Distance, class Apply>
void UiCanvas::Visit(float x0, float y0, float x1, float y1, const Distance& distance, const Apply& apply) {
    int ix0 = int(x0) - 1, iy0 = int(y0) - 1, ix1 = int(x1) + 2, iy1 = int(y1) + 2;
    if (ix0 < 0)
        ix0 = 0;
    if (iy0 < 0)
        iy0 = 0;
    if (ix1 > m_Width)
        ix1 = m_Width;
    if (iy1 > m_Height)
        iy1 = m_Height;
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
            const float d = distance(float(x) + 0.5f, float(y) + 0.5f);
            float cover = 0.5f - d;
            if (cover <= 0.0f)
                continue;
            if (cover > 1.0f)
                cover = 1.0f;
            apply(&m_Pixels[(size_t(y) * size_t(m_Width) + size_t(x)) * 4], cover);
        }
}

template <class Distance>
void UiCanvas::Paint(float x0, float y0, float x1, float y1, const Distance& distance, const UiColour& colour) {
    Visit(x0, y0, x1, y1, distance, [&](float* p, float cover) {
        const float a = colour.m_A * cover;
        p[0] = colour.m_R * a + p[0] * (1.0f - a);
        p[1] = colour.m_G * a + p[1] * (1.0f - a);
        p[2] = colour.m_B * a + p[2] * (1.0f - a);
        p[3] = a + p[3] * (1.0f - a);
    });
}

template <class Distance>
void UiPen::Draw(float x0, float y0, float x1, float y1, const Distance& distance) {
    const UiPoint corners[4] = {Map(x0, y0), Map(x1, y0), Map(x0, y1), Map(x1, y1)};
    float px0 = corners[0].m_X, py0 = corners[0].m_Y, px1 = px0, py1 = py0;
    for (const UiPoint& c : corners) {
        px0 = c.m_X < px0 ? c.m_X : px0;
        py0 = c.m_Y < py0 ? c.m_Y : py0;
        px1 = c.m_X > px1 ? c.m_X : px1;
        py1 = c.m_Y > py1 ? c.m_Y : py1;
    }
    const float s = m_Scale;
    auto pixel = [&](float px, float py) {
        const UiPoint u = Unmap(px, py);
        return distance(u.m_X, u.m_Y) * s;
    };
    if (m_Erase)
        m_Canvas.Erase(px0, py0, px1, py1, pixel);
    else
        m_Canvas.Paint(px0, py0, px1, py1, pixel, m_Colour);
}

template <class Distance>
void UiCanvas::Erase(float x0, float y0, float x1, float y1, const Distance& distance) {
    Visit(x0, y0, x1, y1, distance, [&](float* p, float cover) {
        for (int c = 0; c < 4; ++c)
            p[c] *= 1.0f - cover;
    });
}
