#include "tools/assetgen/ContentImages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/paint/sprite_data_types.h"
#include "game/paint/sprite_draw.h"
#include "tools/assetgen/ContentFonts.h"
#include "tools/assetgen/ContentRaster.h"

const uint8_t CONTENT_RIDE_COLOURS[32][3] = {
    {35, 51, 51},   {91, 115, 115},  {159, 175, 175}, {51, 55, 103},   {99, 99, 155},  {123, 63, 171}, {7, 51, 167},
    {43, 103, 223}, {119, 187, 239}, {23, 127, 119},  {99, 187, 187},  {23, 103, 0},   {59, 115, 75},  {87, 127, 51},
    {55, 159, 23},  {111, 135, 79},  {119, 123, 47},  {243, 203, 27},  {191, 139, 15}, {119, 63, 0},   {255, 83, 0},
    {147, 63, 0},   {159, 115, 51},  {111, 75, 23},   {107, 83, 51},   {187, 115, 83}, {143, 39, 39},  {115, 0, 0},
    {199, 0, 0},    {123, 11, 63},   {183, 39, 111},  {235, 159, 159},
};

// ---- Palette and maps --------------------------------------------------------------------------------

namespace {

int distance(const std::vector<uint8_t>& bgr, int i, int r, int g, int b) {
    const int dr = int(bgr[size_t(i) * 3 + 2]) - r;
    const int dg = int(bgr[size_t(i) * 3 + 1]) - g;
    const int db = int(bgr[size_t(i) * 3]) - b;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// A tint: the colour each source is drawn towards, and how far.
struct Tint {
    int m_R, m_G, m_B;
    float m_Amount;
    float m_Bright;  // scales the source first
};

Tint tint_of(int map) {
    if (map >= 115 && map <= 146) {
        const uint8_t* c = CONTENT_RIDE_COLOURS[map - 115];
        return {c[0], c[1], c[2], 0.5f, 1.0f};
    }
    switch (map) {
    case 46: return {128, 128, 128, 1.0f, 1.0f};    // grey: luma kept below
    case 47: return {110, 150, 200, 0.6f, 1.1f};    // ghost
    case 85: return {200, 120, 110, 0.6f, 1.1f};    // ghost, second option
    case 49: return {255, 255, 230, 0.35f, 1.25f};  // highlight
    case 50: return {20, 20, 40, 0.35f, 0.8f};      // gloom
    case 52: return {20, 30, 60, 0.5f, 0.7f};       // gloom, see-through land
    case 53: return {10, 10, 20, 0.55f, 0.6f};      // deep gloom
    default: break;
    }
    if ((map >= 33 && map <= 43) || map == 79 || map == 83) {
        // Selection tints: bright hues, one per tool.
        const int k = map == 79 ? 11 : map == 83 ? 12 : map - 33;
        const float hue = float(k) * 0.47f;
        return {int(160 + 95 * std::cos(hue)), int(160 + 95 * std::cos(hue + 2.1f)),
                int(160 + 95 * std::cos(hue + 4.2f)), 0.45f, 1.1f};
    }
    const float hue = float(map) * 0.61f;
    return {int(128 + 100 * std::cos(hue)), int(128 + 100 * std::cos(hue + 2.1f)),
            int(128 + 100 * std::cos(hue + 4.2f)), 0.3f, 1.0f};
}

int clamp_byte(float v) { return std::clamp(int(std::lround(v)), 0, 255); }

}  // namespace

uint8_t content_nearest_colour(const std::vector<uint8_t>& bgr, int r, int g, int b) {
    int best = 1;
    int best_distance = distance(bgr, 1, r, g, b);
    for (int i = 2; i < 256; ++i) {
        const int d = distance(bgr, i, r, g, b);
        if (d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    return uint8_t(best);
}

void content_add_colour_maps(SpriteDataWriter& writer) {
    const std::vector<uint8_t> bgr = sprite_data_standard_palette();
    // 0-31: the identity but for the first remap colour's ramp, rebuilt around colour k
    // (its shade 6 is the colour itself).
    for (int k = 0; k < 32; ++k) {
        uint8_t map[256];
        for (int i = 0; i < 256; ++i)
            map[i] = uint8_t(i);
        for (int shade = 0; shade < 12; ++shade) {
            const float scale = (0.12f + 0.88f * float(shade) / 11.0f) / (0.12f + 0.88f * 6.0f / 11.0f);
            map[243 + shade] = content_nearest_colour(bgr, clamp_byte(CONTENT_RIDE_COLOURS[k][0] * scale),
                                                      clamp_byte(CONTENT_RIDE_COLOURS[k][1] * scale),
                                                      clamp_byte(CONTENT_RIDE_COLOURS[k][2] * scale));
        }
        writer.SetTable(colour_map_table[size_t(k)], map, sizeof(map));
    }
    // 32: water blend, one table per source value: the source over the destination, as
    // the nearest water colour.
    {
        std::vector<uint8_t> blend(COLOUR_MAP_BLEND_BYTES);
        for (int v = 1; v < 256; ++v)
            for (int d = 0; d < 256; ++d) {
                const int r = (bgr[size_t(v) * 3 + 2] + bgr[size_t(d) * 3 + 2]) / 2;
                const int g = (bgr[size_t(v) * 3 + 1] + bgr[size_t(d) * 3 + 1]) / 2;
                const int b = (bgr[size_t(v) * 3] + bgr[size_t(d) * 3]) / 2;
                int best = 190;
                for (int i = 191; i <= 201; ++i)
                    if (distance(bgr, i, r, g, b) < distance(bgr, best, r, g, b))
                        best = i;
                blend[size_t(v - 1) * 256 + size_t(d)] = uint8_t(best);
            }
        writer.SetTable(colour_map_table[32], blend.data(), blend.size());
    }
    // 33-146: tints by nearest colour.
    for (int c = 33; c < COLOUR_MAP_COUNT; ++c) {
        const Tint t = tint_of(c);
        uint8_t map[256];
        map[0] = 0;
        for (int i = 1; i < 256; ++i) {
            float r = float(bgr[size_t(i) * 3 + 2]) * t.m_Bright;
            float g = float(bgr[size_t(i) * 3 + 1]) * t.m_Bright;
            float b = float(bgr[size_t(i) * 3]) * t.m_Bright;
            if (c == 46) {
                const float y = 0.299f * r + 0.587f * g + 0.114f * b;
                r = g = b = y;
            } else {
                r += (float(t.m_R) - r) * t.m_Amount;
                g += (float(t.m_G) - g) * t.m_Amount;
                b += (float(t.m_B) - b) * t.m_Amount;
            }
            map[i] = content_nearest_colour(bgr, clamp_byte(r), clamp_byte(g), clamp_byte(b));
        }
        writer.SetTable(colour_map_table[size_t(c)], map, sizeof(map));
    }
}

// ---- Recipes ------------------------------------------------------------------------------------------

namespace {

constexpr uint32_t GROUND_FIRST = 1947;
constexpr uint32_t GROUND_LAST = 2630;
constexpr uint32_t GRASS_FIRST = 2695;
constexpr uint32_t GRASS_LAST = 3074;
constexpr uint32_t WATER_FIRST = 5083;
constexpr uint32_t WATER_OVERLAY = 5088;
constexpr uint32_t WATER_LAST = 5092;
constexpr uint32_t PLAIN_FIRST = 28932;  // blend masks and their colour images
constexpr uint32_t PLAIN_LAST = 29061;
constexpr uint32_t EDGES_FIRST = 1607;
constexpr uint32_t EDGES_LAST = 1946;
constexpr uint32_t METAL_FIRST = 3156;
constexpr uint32_t METAL_LAST = 3421;
constexpr uint32_t WOODEN_FIRST = 3422;
constexpr uint32_t WOODEN_LAST = 3892;
constexpr uint32_t SELECTION_FIRST = 3075;  // whole tile, quarter, edge: 19 slopes each
constexpr uint32_t SELECTION_LAST = 3131;
constexpr uint32_t FENCE_FIRST = 22911;
constexpr uint32_t FENCE_LAST = 22916;
constexpr int RAMP_GREY = 0;
constexpr int RAMP_EARTH = 1;
constexpr int RAMP_GRASS = 5;
constexpr int RAMP_WATER = 15;

// Corner heights (land steps) of each slope offset, in the painter frame's corner order
// (bit 0 at (32, 32), 1 at (32, 0), 2 at (0, 0), 3 at (0, 32)).
void slope_corners(int offset, int* corners) {
    constexpr int SLOPE_OF_OFFSET[19] = {0, 2, 1, 3, 8, 10, 9, 11, 4, 6, 5, 7, 12, 14, 13, 15, 27, 23, 29};
    const int slope = offset >= 0 && offset < 19 ? SLOPE_OF_OFFSET[offset] : 0;
    for (int b = 0; b < 4; ++b)
        corners[b] = (slope >> b) & 1;
    switch (slope) {
    case 23: corners[1] = 2; break;
    case 27: corners[0] = 2; break;
    case 29: corners[3] = 2; break;
    default: break;
    }
}

// The part (a0..a1, b0..b1) of a slope's surface, raised by `lift` units.
void draw_ground_part(ContentCanvas& canvas, int offset, float a0, float a1, float b0, float b1, float lift,
                      const ContentMaterial& m) {
    int c[4];
    slope_corners(offset, c);
    // Bilinear over the corners: bit 0 at (32, 32), 1 at (32, 0), 2 at (0, 0), 3 at (0, 32).
    // The high corner facing the viewer stands a little lower, as in draw_ground.
    const float h0 = c[0] == 2 ? 29.0f / 16.0f : float(c[0]);
    const auto z_at = [&](float a, float b) {
        const float u = a / 32.0f, v = b / 32.0f;
        return lift + 16.0f * (float(c[2]) * (1 - u) * (1 - v) + float(c[1]) * u * (1 - v) + h0 * u * v +
                               float(c[3]) * (1 - u) * v);
    };
    canvas.Quad({a1, b1, z_at(a1, b1)}, {a1, b0, z_at(a1, b0)}, {a0, b0, z_at(a0, b0)}, {a0, b1, z_at(a0, b1)}, m);
}

void draw_ground(ContentCanvas& canvas, int offset, const ContentMaterial& m) {
    int c[4];
    slope_corners(offset, c);
    // A steep slope whose high corner faces the viewer is seen edge-on: lowering that corner
    // a little leaves a thin sliver, so the image is never empty.
    float top = 32.0f;
    if (c[0] == 2)
        top = 29.0f;
    const auto z_of = [&](int corner) { return corner == 2 ? top : float(corner * 16); };
    const ContentPoint p0{32, 32, z_of(c[0])};
    const ContentPoint p1{32, 0, z_of(c[1])};
    const ContentPoint p2{0, 0, z_of(c[2])};
    const ContentPoint p3{0, 32, z_of(c[3])};
    // Split along the diagonal whose corners agree best, as the ground folds.
    if (std::abs(c[0] - c[2]) <= std::abs(c[1] - c[3]))
        canvas.Quad(p0, p1, p2, p3, m);
    else
        canvas.Quad(p1, p2, p3, p0, m);
}

}  // namespace

ContentMargin content_margin(uint32_t index) {
    if ((index >= GROUND_FIRST && index <= GROUND_LAST) || (index >= GRASS_FIRST && index <= GRASS_LAST) ||
        (index >= SELECTION_FIRST && index <= SELECTION_LAST) || (index >= PLAIN_FIRST && index <= PLAIN_LAST))
        return {1, 1, 33};  // sloped ground rises up to two land steps over a flat box
    if (index >= EDGES_FIRST && index <= EDGES_LAST)
        return {2, 1, 2};
    return {2, 1, 1};  // thin boxes get a body two units across
}

namespace {

bool draw_image(uint32_t index, const ContentUse& use, ContentCanvas& canvas) {
    if (index >= GROUND_FIRST && index <= GROUND_LAST) {
        const uint32_t set = (index - GROUND_FIRST) / 19;
        const int offset = int((index - GROUND_FIRST) % 19);
        ContentMaterial m;
        m.m_Ramp = set == 0 || set == 1 ? RAMP_GRASS : int((set * 7 + 1) % 18);
        m.m_ShadeShift = 1;
        draw_ground(canvas, offset, m);
        canvas.Speckle(index, 60, m, 4);
        if (set % 2 == 1)
            canvas.Outline(m, 3);
        return true;
    }
    if (index >= GRASS_FIRST && index <= GRASS_LAST) {
        const uint32_t set = (index - GRASS_FIRST) / 19;
        const int offset = int((index - GRASS_FIRST) % 19);
        ContentMaterial m;
        m.m_Ramp = RAMP_GRASS;
        m.m_ShadeShift = set < 4 ? 1 : 0;
        draw_ground(canvas, offset, m);
        canvas.Speckle(index, set < 4 ? 40 : 200, m, set < 4 ? 4 : 8);
        // Sets by rotation and grid: the grid sets are the odd ones.
        if (set % 2 == 1)
            canvas.Outline(m, 3);
        return true;
    }
    if (index >= SELECTION_FIRST && index <= SELECTION_LAST) {
        // Outlines of the tile, its quarter and its edge, recoloured by the tool's map.
        const uint32_t kind = (index - SELECTION_FIRST) / 19;
        const int offset = int((index - SELECTION_FIRST) % 19);
        ContentMaterial m;
        m.m_Ramp = RAMP_GREY;
        if (kind == 0)
            draw_ground_part(canvas, offset, 0, 32, 0, 32, 1, m);
        else if (kind == 1)
            draw_ground_part(canvas, offset, 16, 32, 16, 32, 1, m);
        else
            draw_ground_part(canvas, offset, 26, 32, 0, 32, 1, m);
        canvas.OutlineOnly(m, 11);
        return true;
    }
    if (index >= WATER_FIRST && index <= WATER_LAST) {
        ContentMaterial m;
        m.m_Ramp = RAMP_WATER;
        m.m_ShadeShift = index >= WATER_OVERLAY ? 2 : 0;
        canvas.Quad({32, 32, 0}, {32, 0, 0}, {0, 0, 0}, {0, 32, 0}, m);
        canvas.Speckle(index, 80, m, 10);
        return true;
    }
    // A box too thin to see gets a body two units across, centred on it.
    const float ax = float(use.m_AnchorX), ay = float(use.m_AnchorY);
    float a0 = ax + float(use.m_BoxX0), a1 = ax + float(use.m_BoxX1), b0 = ay + float(use.m_BoxY0),
          b1 = ay + float(use.m_BoxY1);
    float z0 = float(use.m_BoxZ0), z1 = float(use.m_BoxZ1);
    const auto widen = [](float& lo, float& hi) {
        if (hi - lo < 2.0f) {
            const float c = (lo + hi) * 0.5f;
            lo = c - 1.5f;
            hi = c + 1.5f;
        }
    };
    widen(a0, a1);
    widen(b0, b1);
    if (z1 - z0 < 1.0f)
        z1 = z0 + 1.0f;
    ContentMaterial m;
    m.m_ShadeShift = 1;
    if (index >= FENCE_FIRST && index <= FENCE_LAST) {
        // Park fence: posts every eight units along the long side and two rails.
        m.m_Ramp = RAMP_EARTH;
        const bool along_a = a1 - a0 >= b1 - b0;
        const float length = along_a ? a1 - a0 : b1 - b0;
        const float h = z1 - z0;
        for (float t = 0.0f; t <= length - 2.0f; t += 8.0f) {
            const float u = std::min(t, length - 2.0f);
            if (along_a)
                canvas.Box(a0 + u, b0, z0, a0 + u + 2.0f, b1, z1, m);
            else
                canvas.Box(a0, b0 + u, z0, a1, b0 + u + 2.0f, z1, m);
        }
        for (const float rail : {0.4f, 0.85f}) {
            const float rz = z0 + h * rail;
            canvas.Box(a0, b0, rz - 1.0f, a1, b1, rz + 1.0f, m);
        }
        return true;
    }
    if (index >= WOODEN_FIRST && index <= WOODEN_LAST && a1 - a0 >= 8.0f && b1 - b0 >= 8.0f) {
        // Wooden trestle: four posts and a beam round the top, in the supports colour.
        m.m_Remap = true;
        const float p = 3.0f;
        canvas.Box(a0 + 1, b0 + 1, z0, a0 + 1 + p, b0 + 1 + p, z1, m);
        canvas.Box(a1 - 1 - p, b0 + 1, z0, a1 - 1, b0 + 1 + p, z1, m);
        canvas.Box(a0 + 1, b1 - 1 - p, z0, a0 + 1 + p, b1 - 1, z1, m);
        canvas.Box(a1 - 1 - p, b1 - 1 - p, z0, a1 - 1, b1 - 1, z1, m);
        const float beam = std::min(3.0f, z1 - z0);
        canvas.Box(a0 + 1, b1 - 1 - p, z1 - beam, a1 - 1, b1 - 1, z1, m);
        canvas.Box(a1 - 1 - p, b0 + 1, z1 - beam, a1 - 1, b1 - 1, z1, m);
        return true;
    }
    if ((index >= METAL_FIRST && index <= METAL_LAST) || (index >= WOODEN_FIRST && index <= WOODEN_LAST))
        m.m_Remap = true;
    else
        m.m_Ramp = index >= EDGES_FIRST && index <= EDGES_LAST ? RAMP_EARTH : RAMP_GREY;
    canvas.Box(a0, b0, z0, a1, b1, z1, m);
    return true;
}

}  // namespace

bool content_add_recorded_images(SpriteDataWriter& writer, const ContentRecorder& recorder, std::string* error) {
    for (const auto& [index, use] : recorder.Uses()) {
        char reason[120];
        if (index >= SPRITE_FILE_ENTRY_COUNT) {
            std::snprintf(reason, sizeof(reason), "image %u lies outside the sprite data file", unsigned(index));
            *error = reason;
            return false;
        }
        // The canvas: the box's projection grown well past any recipe's margin.
        const int left = -(std::max(use.m_BoxX1, 0) - std::min(use.m_BoxY0, 0)) - 80 - use.m_ScreenDX;
        const int right = (std::max(use.m_BoxY1, 0) - std::min(use.m_BoxX0, 0)) + 80 - use.m_ScreenDX;
        const int top = -std::max(use.m_BoxZ1, 0) + std::min(use.m_BoxX0 + use.m_BoxY0, 0) / 2 - 120 - use.m_ScreenDY;
        const int bottom = std::max(use.m_BoxX1 + use.m_BoxY1, 0) / 2 - std::min(use.m_BoxZ0, 0) + 60 - use.m_ScreenDY;
        ContentCanvas canvas(left, top, right - left, bottom - top, {float(use.m_AnchorX), float(use.m_AnchorY), 0.0f},
                             use.m_ScreenDX, use.m_ScreenDY);
        if (!draw_image(index, use, canvas)) {
            std::snprintf(reason, sizeof(reason), "image %u has no recipe", unsigned(index));
            *error = reason;
            return false;
        }
        int x_off = 0, y_off = 0, width = 0, height = 0;
        std::vector<uint8_t> pixels;
        canvas.Crop(&x_off, &y_off, &width, &height, &pixels);
        const bool plain = index >= PLAIN_FIRST && index <= PLAIN_LAST;
        const bool ok = width == 0 ? writer.SetBlank(index)
                        : plain    ? writer.SetBitmap(index, width, height, x_off, y_off, pixels.data())
                                   : writer.SetRle(index, width, height, x_off, y_off, pixels.data());
        if (!ok) {
            std::snprintf(reason, sizeof(reason), "image %u could not be stored (%d x %d)", unsigned(index), width,
                          height);
            *error = reason;
            return false;
        }
    }
    return true;
}

bool content_build_sprite_data(SpriteDataWriter& writer, std::string* error, ContentRecorder* recorded,
                               ContentFontAdvances* advances) {
    sprite_data_add_standard_images(writer);
    content_add_colour_maps(writer);
    ContentFontAdvances font_advances;
    if (!content_add_fonts(writer, PW_FONT_SANS, PW_FONT_MONO, &font_advances, error))
        return false;
    if (advances)
        *advances = font_advances;
    ContentRecorder recorder;
    content_record_land(recorder);
    content_record_supports(recorder);
    if (!recorder.Conflicts().empty()) {
        *error = recorder.Conflicts().front();
        return false;
    }
    const bool ok = content_add_recorded_images(writer, recorder, error);
    if (recorded)
        *recorded = recorder;
    return ok;
}
