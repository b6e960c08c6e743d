/*
 * Turns triangles given as points (a, b, z) into a small indexed image. Project places the corners
 * on the canvas, inside_edge tests pixel centres, and a depth kept per pixel decides which surface
 * stays. A triangle has one flat colour, from lit_shade by way of content_material_index. Value 0
 * in m_Pixels means empty; a material's index is at least 10, so a drawn pixel is not taken for a
 * hole. Callers draw first, then run the recolouring passes, which change opaque pixels alone, and
 * finish with Crop.
 */
#include "tools/assetgen/ContentRaster.h"

#include <algorithm>
#include <cmath>

namespace {

// Light from the upper left of the screen: towards the viewer's left and above.
constexpr float LIGHT[3] = {-0.3f, 0.5f, 0.81f};
// The land's cliffs' light, from nearly the same place, turned so faces towards +a and +b
// light apart.
constexpr float LAND_LIGHT[3] = {-0.2f, 0.6f, 0.775f};
// The ground's light: from the screen's right, 60 degrees up, with no part along the view.
// The land painter's blends draw one colour image for all the sides of a shading class, and
// its classes pair the slopes a light in this plane lights alike (rising towards +a and -b,
// towards -a and +b), so a blend's band is the shade of the ground it stands for. Before
// quantising, classes 0-5 come to 3.8 (held at 4), 6.1, 8.96 (level ground), 7.1, 9.7, 10.5.
constexpr float GROUND_LIGHT[3] = {-0.35355339f, 0.35355339f, 0.8660254f};

// Takes the normal from two edges and turns it to the viewer, so the winding of the points does
// not change the shade. For a box in a plain material the top gives 2 + 0.81 * 9.5 = 9.7, so shade
// 9; the +b face 2 + 0.5 * 9.5 = 6.75, so 6; and the +a face, turned from the light, 2.
int lit_shade(const ContentPoint& p0, const ContentPoint& p1, const ContentPoint& p2, bool land) {
    const float ux = p1.m_A - p0.m_A, uy = p1.m_B - p0.m_B, uz = p1.m_Z - p0.m_Z;
    const float vx = p2.m_A - p0.m_A, vy = p2.m_B - p0.m_B, vz = p2.m_Z - p0.m_Z;
    float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
    // Points on one line have no normal; they get a middle shade instead of a division by zero.
    if (len <= 0.0f)
        return land ? 7 : 6;
    nx /= len;
    ny /= len;
    nz /= len;
    // Face the viewer, who looks along -(1, 1, 1).
    if (nx + ny + nz < 0.0f) {
        nx = -nx;
        ny = -ny;
        nz = -nz;
    }
    // Land whose normal is within 60 degrees of straight up is lit as ground, the rest as cliff.
    // Level ground comes to 8.96 and is cut, not rounded, to 8.
    if (land && nz >= 0.5f) {
        const float lambert = std::max(0.0f, nx * GROUND_LIGHT[0] + ny * GROUND_LIGHT[1] + nz * GROUND_LIGHT[2]);
        return std::clamp(int(lambert * 11.5f - 1.0f), CONTENT_LAND_FLOOR + 1, 10);
    }
    if (land) {
        const float lambert = std::max(0.0f, nx * LAND_LIGHT[0] + ny * LAND_LIGHT[1] + nz * LAND_LIGHT[2]);
        // A +b face gives 0.6 * 11.5 - 0.5 = 6.4, so 6; a +a face gets no light and is lifted to
        // 4.
        return std::clamp(int(lambert * 11.5f - 0.5f), CONTENT_LAND_FLOOR + 1, 10);
    }
    const float lambert = std::max(0.0f, nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2]);
    return std::clamp(int(2.0f + lambert * 9.5f), 0, 11);
}

// Edge function with the top-left rule: a pixel centre exactly on an edge belongs to the
// triangle only when the edge is a top or a left edge, so shared edges draw once.
bool inside_edge(float ax, float ay, float bx, float by, float px, float py) {
    const float w = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    if (w > 0.0f)
        return true;
    if (w < 0.0f)
        return false;
    const float dy = by - ay;
    const float dx = bx - ax;
    // A centre exactly on the line counts when the edge runs down the screen, or to the left if it
    // is level. Triangle gives both neighbours a positive area, so they walk a shared edge in
    // opposite directions and just one of them takes the pixel.
    return (dy == 0.0f && dx < 0.0f) || dy > 0.0f;
}

}  // namespace

uint8_t content_material_index(const ContentMaterial& material, int shade) {
    // The shift is added before the clamp, so it cannot carry a colour into the next ramp: shade 4
    // shifted by -3 is 1 in a plain material and 3 on land.
    const int s = std::clamp(shade + material.m_ShadeShift, material.m_Land ? CONTENT_LAND_FLOOR : 0, 11);
    if (material.m_Remap)
        return uint8_t((material.m_RemapColour == 2 ? 202 : material.m_RemapColour == 3 ? 46 : 243) + s);
    // Ramps lie end to end from index 10, twelve shades each: ramp 2 at shade 5 is 10 + 24 + 5 =
    // 39.
    return uint8_t(10 + 12 * std::clamp(material.m_Ramp, 0, 17) + s);
}

int content_lit_shade(const ContentMaterial& material, const ContentPoint& p0, const ContentPoint& p1,
                      const ContentPoint& p2) {
    return lit_shade(p0, p1, p2, material.m_Land);
}

// Negative sizes become an empty canvas. m_Depth takes its length from m_Pixels, so it must stay
// declared after it in the class. The very low starting depth lets the first surface win.
ContentCanvas::ContentCanvas(int left, int top, int width, int height, ContentPoint origin, int shift_x, int shift_y)
    : m_Left(left),
      m_Top(top),
      m_ShiftX(shift_x),
      m_ShiftY(shift_y),
      m_Width(std::max(width, 0)),
      m_Height(std::max(height, 0)),
      m_Origin(origin),
      m_Pixels(size_t(m_Width) * size_t(m_Height), 0),
      m_Depth(m_Pixels.size(), -1e30f) {}

// Measured from the origin, point (16, 32, 8) lands at x = 32 - 16 = 16 and y = 24 - 8 = 16 with
// depth 56; a larger depth is nearer the viewer. The scale leaves depth alone, as Triangle needs
// just the order of depths.
void ContentCanvas::Project(const ContentPoint& p, float* sx, float* sy, float* depth) const {
    const float a = p.m_A - m_Origin.m_A;
    const float b = p.m_B - m_Origin.m_B;
    const float z = p.m_Z - m_Origin.m_Z;
    *depth = a + b + z;
    if (m_Scale != 1.0f) {
        *sx = m_Scale * (b - a) - float(m_Left + m_ShiftX);
        *sy = m_Scale * ((a + b) * 0.5f - z) - float(m_Top + m_ShiftY);
        return;
    }
    // The sprite point is the origin's own projection, so offsets are relative to it.
    *sx = (p.m_B - p.m_A) - (m_Origin.m_B - m_Origin.m_A) - float(m_Left + m_ShiftX);
    *sy = (p.m_A + p.m_B) * 0.5f - p.m_Z - ((m_Origin.m_A + m_Origin.m_B) * 0.5f - m_Origin.m_Z) -
          float(m_Top + m_ShiftY);
}

void ContentCanvas::Triangle(const ContentPoint& p0, const ContentPoint& p1, const ContentPoint& p2,
                             const ContentMaterial& m) {
    float x[3], y[3], d[3];
    Project(p0, &x[0], &y[0], &d[0]);
    Project(p1, &x[1], &y[1], &d[1]);
    Project(p2, &x[2], &y[2], &d[2]);
    float area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
    if (area == 0.0f)
        return;
    // Both windings are drawn: two corners change places until the area is positive, as the edge
    // tests and weights expect. Their depths must move with them.
    if (area < 0.0f) {
        std::swap(x[1], x[2]);
        std::swap(y[1], y[2]);
        std::swap(d[1], d[2]);
        area = -area;
    }
    const uint8_t colour = content_material_index(m, lit_shade(p0, p1, p2, m.m_Land));
    const int x0 = std::max(0, int(std::floor(std::min({x[0], x[1], x[2]}))));
    const int x1 = std::min(m_Width - 1, int(std::ceil(std::max({x[0], x[1], x[2]}))));
    const int y0 = std::max(0, int(std::floor(std::min({y[0], y[1], y[2]}))));
    const int y1 = std::min(m_Height - 1, int(std::ceil(std::max({y[0], y[1], y[2]}))));
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
            const float cx = float(px) + 0.5f;
            const float cy = float(py) + 0.5f;
            if (!inside_edge(x[0], y[0], x[1], y[1], cx, cy) || !inside_edge(x[1], y[1], x[2], y[2], cx, cy) ||
                !inside_edge(x[2], y[2], x[0], y[0], cx, cy))
                continue;
            const float w0 = ((x[1] - cx) * (y[2] - cy) - (y[1] - cy) * (x[2] - cx)) / area;
            const float w1 = ((x[2] - cx) * (y[0] - cy) - (y[2] - cy) * (x[0] - cx)) / area;
            const float depth = w0 * d[0] + w1 * d[1] + (1.0f - w0 - w1) * d[2];
            const size_t i = size_t(py) * size_t(m_Width) + size_t(px);
            // At equal depth the later triangle wins, so a detail in the plane of a surface has to
            // be drawn after it.
            if (depth >= m_Depth[i]) {
                m_Depth[i] = depth;
                m_Pixels[i] = colour;
            }
        }
}

void ContentCanvas::Quad(const ContentPoint& p0, const ContentPoint& p1, const ContentPoint& p2, const ContentPoint& p3,
                         const ContentMaterial& m) {
    // Each half is lit by its own normal, so corners that do not lie in one plane show a fold
    // along p0-p2.
    Triangle(p0, p1, p2, m);
    Triangle(p0, p2, p3, m);
}

void ContentCanvas::Box(float a0, float b0, float z0, float a1, float b1, float z1, const ContentMaterial& m) {
    Quad({a0, b0, z1}, {a1, b0, z1}, {a1, b1, z1}, {a0, b1, z1}, m);  // top
    Quad({a1, b0, z0}, {a1, b1, z0}, {a1, b1, z1}, {a1, b0, z1}, m);  // +a face
    Quad({a0, b1, z0}, {a1, b1, z0}, {a1, b1, z1}, {a0, b1, z1}, m);  // +b face
}

void ContentCanvas::Outline(const ContentMaterial& m, int shade) {
    const std::vector<uint8_t> before = m_Pixels;
    const uint8_t colour = content_material_index(m, shade);
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) {
            const size_t i = size_t(y) * size_t(m_Width) + size_t(x);
            if (before[i] == 0)
                continue;
            // The border tests come first, so the neighbour reads stay inside the canvas and do
            // not wrap to another row.
            const bool edge = x == 0 || y == 0 || x == m_Width - 1 || y == m_Height - 1 || before[i - 1] == 0 ||
                              before[i + 1] == 0 || before[i - size_t(m_Width)] == 0 ||
                              before[i + size_t(m_Width)] == 0;
            if (edge)
                m_Pixels[i] = colour;
        }
}

// Neighbours are read from a copy because inner pixels are cleared as the scan goes; read in
// place, a cleared pixel would make the next one look like an edge.
void ContentCanvas::OutlineOnly(const ContentMaterial& m, int shade) {
    // Marks the outline with index 1, which no recipe draws with, then keeps only it.
    const std::vector<uint8_t> before = m_Pixels;
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) {
            const size_t i = size_t(y) * size_t(m_Width) + size_t(x);
            if (before[i] == 0)
                continue;
            const bool edge = x == 0 || y == 0 || x == m_Width - 1 || y == m_Height - 1 || before[i - 1] == 0 ||
                              before[i + 1] == 0 || before[i - size_t(m_Width)] == 0 ||
                              before[i + size_t(m_Width)] == 0;
            m_Pixels[i] = edge ? content_material_index(m, shade) : 0;
        }
}

void ContentCanvas::Recolour(const std::function<uint8_t(int x, int y, uint8_t value)>& f) {
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) {
            uint8_t& v = m_Pixels[size_t(y) * size_t(m_Width) + size_t(x)];
            if (v != 0)
                v = f(x + m_Left, y + m_Top, v);
        }
}

void ContentCanvas::RecolourAt(const std::function<uint8_t(int x, int y, const ContentPoint& at, uint8_t value)>& f) {
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) {
            const size_t i = size_t(y) * size_t(m_Width) + size_t(x);
            uint8_t& v = m_Pixels[i];
            if (v == 0)
                continue;
            // Screen x = b - a, y = (a + b) / 2 - z and depth = a + b + z, all from the origin.
            const float sx = float(x + m_Left + m_ShiftX) + 0.5f, sy = float(y + m_Top + m_ShiftY) + 0.5f;
            const float depth = m_Depth[i];
            // Undoes Project, since depth - 2y = 3z. For x 16, y 16 and depth 56, z is (56 - 32) /
            // 3 = 8, a + b is 48, and so a is 16 and b is 32.
            const float z = (depth - 2.0f * sy) / 3.0f;
            const float sum = depth - z;
            const ContentPoint at{(sum - sx) * 0.5f + m_Origin.m_A, (sum + sx) * 0.5f + m_Origin.m_B, z + m_Origin.m_Z};
            v = f(x + m_Left, y + m_Top, at, v);
        }
}

void ContentCanvas::Speckle(uint32_t seed, int per_mille, const ContentMaterial& m, int shade) {
    const uint8_t colour = content_material_index(m, shade);
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) {
            const size_t i = size_t(y) * size_t(m_Width) + size_t(x);
            if (m_Pixels[i] == 0)
                continue;
            // The hash uses the place from the sprite point, not from the canvas corner, so a
            // canvas with other bounds speckles the same spots.
            uint32_t h = seed * 2654435761u ^ uint32_t(x + m_Left) * 40503u ^ uint32_t(y + m_Top) * 2246822519u;
            h ^= h >> 15;
            h *= 2246822519u;
            h ^= h >> 13;
            if (int(h % 1000u) < per_mille)
                m_Pixels[i] = colour;
        }
}

// Works on the screen without a depth test, so an opaque surface standing in front of the segment
// is marked too.
void ContentCanvas::Crease(const ContentPoint& p, const ContentPoint& q,
                           const std::function<uint8_t(uint8_t value)>& f) {
    float x0, y0, x1, y1, depth;
    Project(p, &x0, &y0, &depth);
    Project(q, &x1, &y1, &depth);
    const float dx = x1 - x0, dy = y1 - y0;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0.0f)
        return;
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) {
            uint8_t& v = m_Pixels[size_t(y) * size_t(m_Width) + size_t(x)];
            if (v == 0)
                continue;
            const float cx = float(x) + 0.5f - x0, cy = float(y) + 0.5f - y0;
            const float along = (cx * dx + cy * dy) / length;
            const float across = std::abs(cx * dy - cy * dx) / length;
            // The limits are inclusive: an upright line at x = 3 takes the columns centred on 2.5
            // and 3.5, one at x = 3.5 a single column.
            if (along >= 0.0f && along <= length && across <= 0.5f)
                v = f(v);
        }
}

void ContentCanvas::Crop(int phase, int* x_off, int* y_off, int* width, int* height,
                         std::vector<uint8_t>* pixels) const {
    int x0 = m_Width, y0 = m_Height, x1 = -1, y1 = -1;
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x)
            if (m_Pixels[size_t(y) * size_t(m_Width) + size_t(x)] != 0) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    pixels->clear();
    if (x1 < 0) {
        *x_off = *y_off = *width = *height = 0;
        return;
    }
    // With phase 3, m_Left -20 and x0 4 the sum is -13 and the pad 3, so the left edge moves to 1,
    // screen column 3 - 20 + 1 = -16. An image that padding would take past 256 columns is left
    // unpadded. The new x0 may be below 0; those columns are written as clear.
    const int pad = (((phase + m_Left + x0) % 8) + 8) % 8;
    if (x1 - x0 + 1 + pad <= CONTENT_IMAGE_WIDTH_MAX)
        x0 -= pad;
    *x_off = m_Left + x0;
    *y_off = m_Top + y0;
    *width = x1 - x0 + 1;
    *height = y1 - y0 + 1;
    pixels->reserve(size_t(*width) * size_t(*height));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            pixels->push_back(x < 0 ? 0 : m_Pixels[size_t(y) * size_t(m_Width) + size_t(x)]);
}
