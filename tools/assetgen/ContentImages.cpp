#include "tools/assetgen/ContentImages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "game/paint/default_palette.h"
#include "game/paint/sprite_data_types.h"
#include "game/paint/sprite_draw.h"
#include "tools/assetgen/ContentBuildings.h"
#include "tools/assetgen/ContentEffects.h"
#include "tools/assetgen/ContentFlatRides.h"
#include "tools/assetgen/ContentFonts.h"
#include "tools/assetgen/ContentGround.h"
#include "tools/assetgen/ContentModels.h"
#include "tools/assetgen/ContentRaster.h"
#include "tools/assetgen/ContentSupports.h"
#include "tools/assetgen/ContentTrack.h"
#include "tools/assetgen/ContentZoom.h"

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
        // Glass in a ride colour: what lies behind, brighter, faintly towards a pale form of
        // the colour. Half way to the colour itself read as paint (red glass over grass a
        // brown-orange panel).
        const uint8_t* c = CONTENT_RIDE_COLOURS[map - 115];
        const auto pale = [](uint8_t v) { return (int(v) + 255) / 2; };
        return {pale(c[0]), pale(c[1]), pale(c[2]), 0.2f, 1.15f};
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

int content_water_phase(uint8_t value) {
    return value >= CONTENT_WATER_DARK && value < CONTENT_WATER_DARK + 10 ? (value - CONTENT_WATER_DARK) % 5
                                                                          : value % 5;
}

bool content_water_bed_is_light(uint8_t bed) {
    if (bed >= CONTENT_WATER_DARK && bed < CONTENT_WATER_DARK + 10)
        return bed >= CONTENT_WATER_LIGHT;
    if (bed == 255)
        return true;
    if (bed < 10 || bed >= 226)
        return false;
    // By the bed's ramp, so a bank reads as one tone whatever its shading and speckle:
    // light where the ramp's brightest shade has relative luminance 0.6 and up.
    const DefaultPaletteColour& c = PALETTE_DEFAULT[size_t(10 + (bed - 10) / 12 * 12 + 11)];
    const auto linear = [](uint8_t v) {
        const float f = float(v) / 255.0f;
        return f <= 0.04045f ? f / 12.92f : std::pow((f + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.m_Red) + 0.7152f * linear(c.m_Green) + 0.0722f * linear(c.m_Blue) >= 0.6f;
}

uint8_t content_water_over(uint8_t value, uint8_t bed) {
    if (bed == CONTENT_WATERLINE)
        return CONTENT_WATERLINE_WET;
    return uint8_t((content_water_bed_is_light(bed) ? CONTENT_WATER_LIGHT : CONTENT_WATER_DARK) +
                   content_water_phase(value));
}

void content_add_water_cycles(SpriteDataWriter& writer) {
    for (int variant = 0; variant < 3; ++variant)
        for (int cycle = 0; cycle < 2; ++cycle) {
            uint8_t bgr[15 * 3];
            content_water_cycle_colours(cycle, variant, bgr);
            writer.SetPalette((cycle ? SPRITE_WATER_CYCLE_2 : SPRITE_WATER_CYCLE_1) + uint32_t(variant),
                              cycle ? CONTENT_WATER_LIGHT : CONTENT_WATER_DARK, 15, bgr);
        }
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
    // 32: water, one table per source value: the water image's value is a phase of the
    // cycles, the bed below picks the cycle (dark water over dark land, light over light:
    // a sand bank reads as shore), so the lake shimmers as the palette turns.
    {
        std::vector<uint8_t> blend(COLOUR_MAP_BLEND_BYTES);
        for (int v = 1; v < 256; ++v)
            for (int d = 0; d < 256; ++d)
                blend[size_t(v - 1) * 256 + size_t(d)] = content_water_over(uint8_t(v), uint8_t(d));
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
constexpr uint32_t BLEND_COLOURS_FIRST = 29008;
// Masks and colour images share one frame, so a colour image read with its mask's width
// lines up with every mask: the tile's 64 columns and the rows of its highest corners.
constexpr int BLEND_X = -32, BLEND_Y = -33, BLEND_WIDTH = 64, BLEND_HEIGHT = 66;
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
// Edge styles: blocks of 84 images from 1611, in the order of edge styles 0, 2, 1, 3. Each is
// 36 faces (front, back over water, see-through, back outlines) and its tunnel set, four
// images a type.
constexpr uint32_t FACES_FIRST = 1611;
constexpr uint32_t EDGE_BLOCK = 84;
constexpr uint32_t EDGE_FACES = 36;
constexpr uint32_t EDGE_BLOCKS_LAST = FACES_FIRST + 4 * EDGE_BLOCK - 1;  // 1946
constexpr uint32_t ARROW_FIRST = 3143;
constexpr uint32_t ARROW_LAST = 3150;
constexpr int RAMP_GREY = 0;
constexpr int RAMP_EARTH = 1;
constexpr int RAMP_RED = 14;
constexpr int RAMP_YELLOW = 4;
constexpr int RAMP_GRASS = 5;
constexpr int RAMP_SKY = 10;
constexpr int RAMP_WATER = 15;
constexpr int RAMP_SAND = 17;

// Where an image lies among the edge styles' blocks: its edge style and place in the block
// (faces 0-35, tunnels from 36); false outside them.
bool edge_block(uint32_t index, int* style, uint32_t* k) {
    if (index < FACES_FIRST || index > EDGE_BLOCKS_LAST)
        return false;
    constexpr int STYLE_OF_BLOCK[4] = {0, 2, 1, 3};
    *style = STYLE_OF_BLOCK[(index - FACES_FIRST) / EDGE_BLOCK];
    *k = (index - FACES_FIRST) % EDGE_BLOCK;
    return true;
}

bool is_face(uint32_t index) {
    int style = 0;
    uint32_t k = 0;
    return edge_block(index, &style, &k) && k < EDGE_FACES;
}

bool is_tunnel(uint32_t index) {
    int style = 0;
    uint32_t k = 0;
    return edge_block(index, &style, &k) && k >= EDGE_FACES;
}

// Corner heights (land steps) of a slope, in the painter frame's corner order (bit 0 at
// (32, 32), 1 at (32, 0), 2 at (0, 0), 3 at (0, 32)); bit 4 makes it steep.
void corners_of_slope(int slope, int* corners) {
    for (int b = 0; b < 4; ++b)
        corners[b] = (slope >> b) & 1;
    switch (slope) {
    case 23: corners[1] = 2; break;
    case 27: corners[0] = 2; break;
    case 29: corners[3] = 2; break;
    case 30: corners[2] = 2; break;
    default: break;
    }
}

// The same for each slope offset of the ground images. Offset 15 is the steep slope 30 (the
// painter also sends slope 15 there, which a stored surface never has).
void slope_corners(int offset, int* corners) {
    constexpr int SLOPE_OF_OFFSET[19] = {0, 2, 1, 3, 8, 10, 9, 11, 4, 6, 5, 7, 12, 14, 13, 30, 27, 23, 29};
    corners_of_slope(offset >= 0 && offset < 19 ? SLOPE_OF_OFFSET[offset] : 0, corners);
}

// The part (a0..a1, b0..b1) of a slope's surface (corner heights `c`), raised by `lift` units.
void draw_corners_part(ContentCanvas& canvas, const int* c, float a0, float a1, float b0, float b1, float lift,
                       const ContentMaterial& m) {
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

void draw_ground_part(ContentCanvas& canvas, int offset, float a0, float a1, float b0, float b1, float lift,
                      const ContentMaterial& m) {
    int c[4];
    slope_corners(offset, c);
    draw_corners_part(canvas, c, a0, a1, b0, b1, lift, m);
}

// The corners of a slope's ground image in the painter frame.
void ground_points(int offset, ContentPoint* p) {
    int c[4];
    slope_corners(offset, c);
    // A steep slope whose high corner faces the viewer is seen edge-on: lowering that corner
    // a little leaves a thin sliver, so the image is never empty.
    const auto z_of = [&](int corner) { return corner == 2 ? c[0] == 2 ? 29.0f : 32.0f : float(corner * 16); };
    p[0] = {32, 32, z_of(c[0])};
    p[1] = {32, 0, z_of(c[1])};
    p[2] = {0, 0, z_of(c[2])};
    p[3] = {0, 32, z_of(c[3])};
}

// The ground splits along the diagonal whose corners agree best, as the land folds: the
// first of the four corners the quad starts from. A saddle folds along its low corners, so
// each raised corner has a face of its own, as the blends' shading classes have it.
int ground_fold(int offset) {
    int c[4];
    slope_corners(offset, c);
    const int d0 = std::abs(c[0] - c[2]), d1 = std::abs(c[1] - c[3]);
    if (d0 == d1)
        return c[0] + c[2] <= c[1] + c[3] ? 0 : 1;
    return d0 < d1 ? 0 : 1;
}

void draw_ground(ContentCanvas& canvas, int offset, const ContentMaterial& m) {
    ContentPoint p[4];
    ground_points(offset, p);
    const int f = ground_fold(offset);
    canvas.Quad(p[f], p[f + 1], p[f + 2], p[(f + 3) % 4], m);
}

// The fold of a slope that bends, two pixels wide: one shade darker than both its faces
// where it is a valley, one lighter where it is a crest, so a hill shows its shape.
void crease_ground_fold(ContentCanvas& canvas, int offset, const ContentMaterial& m) {
    ContentPoint p[4];
    ground_points(offset, p);
    const int f = ground_fold(offset);
    const ContentPoint &a = p[f], &b = p[f + 2], &c = p[f + 1], &d = p[(f + 3) % 4];
    const float rise = (a.m_Z + b.m_Z) - (c.m_Z + d.m_Z);  // twice the fold's height over the other diagonal
    if (std::abs(rise) < 8.0f)
        return;  // flat, or a plane: no fold
    const int s0 = content_lit_shade(m, a, c, b), s1 = content_lit_shade(m, a, b, d);
    const uint8_t colour = content_material_index(m, rise > 0 ? std::max(s0, s1) + 1 : std::min(s0, s1) - 1);
    canvas.Crease(a, b, [colour](uint8_t) { return colour; });
}

// One shade darker, not below the land's floor (index 1-9 and the cycles kept).
uint8_t land_darker(uint8_t v) {
    if (v < 10 || v >= 226)
        return v;
    return (v - 10) % 12 > CONTENT_LAND_FLOOR ? uint8_t(v - 1) : v;
}

// The lit shade (before the material's shift) of a pixel drawn in `m`.
int lit_shade_of(uint8_t v, const ContentMaterial& m) {
    const int shade = v >= 243 && v <= 254 ? v - 243 : v >= 10 && v < 226 ? (v - 10) % 12 : 6;
    return shade - m.m_ShadeShift;
}

// The grid the player turns on: dark lines of the style's own ramp, grey over the remap
// colours (whose dark shades would take the player's colour).
ContentMaterial grid_material(const ContentMaterial& m) {
    ContentMaterial grid = m;
    if (grid.m_Remap) {
        grid.m_Remap = false;
        grid.m_Ramp = RAMP_GREY;
    }
    grid.m_ShadeShift = 0;
    return grid;
}

// The top of a face as a bank: a dark rim in the waterline's colour (under water the blend
// makes it wet sand), then on an earth face (`stratum`) rows in sand a shade below the face's
// (on dry land a paler stratum; under water a light bed, so the far side of a pond shows its
// shallows in the light cycle); stone, planks and bricks keep their courses under the rim.
// `top0` and `top1` are the face's top at its two ends; the ground in front hides its first
// rows.
void draw_bank_band(ContentCanvas& canvas, const ContentUse& use, bool along_b, float top0, float top1,
                    const ContentMaterial& m, bool stratum) {
    const float oa = float(use.m_AnchorX), ob = float(use.m_AnchorY);
    canvas.RecolourAt([&](int, int, const ContentPoint& at, uint8_t v) {
        const float t = along_b ? at.m_B - ob : oa + 32.0f - at.m_A;
        const float below = top0 + (top1 - top0) * std::clamp(t, 0.0f, 32.0f) / 32.0f - at.m_Z;
        if (below < 2.5f)
            return CONTENT_WATERLINE;
        if (stratum && below < 7.0f && v >= 10 && v < 226) {
            ContentMaterial sand = m;
            sand.m_Ramp = RAMP_SAND;
            sand.m_ShadeShift = 0;
            return content_material_index(sand, (v - 10) % 12 - 1);
        }
        return v;
    });
}

// One piece of a land face in the plane a = `plane` (`along_b`) or b = `plane`, 32 units
// along and one land step high: 0 whole, 1 and 2 tops falling from one end, 3 and 4 feet
// rising from one end. The ends follow the land painter: pieces 1 and 4 are tallest at the
// first corner it names (b = 0 on an a plane, a = 32 on a b plane).
void draw_face_piece(ContentCanvas& canvas, const ContentUse& use, int piece, bool along_b, float plane,
                     const ContentMaterial& m, uint32_t speckle, int edge_style, bool bank) {
    const float oa = float(use.m_AnchorX), ob = float(use.m_AnchorY);
    const auto point = [&](float t, float z) {
        return along_b ? ContentPoint{oa + plane, ob + t, z} : ContentPoint{oa + 32.0f - t, ob + plane, z};
    };
    // Bottom and top at each end (t = 0 is the first corner's end).
    float bottom0 = 0, bottom1 = 0, top0 = 16, top1 = 16;
    switch (piece) {
    case 1: top1 = 0; break;
    case 2: top0 = 0; break;
    case 3: bottom0 = 16; break;
    case 4: bottom1 = 16; break;
    default: break;
    }
    canvas.Quad(point(0, bottom0), point(32, bottom1), point(32, top1), point(0, top0), m);
    if (edge_style == 0) {
        canvas.Speckle(speckle, m.m_Ramp == RAMP_GREY ? 0 : 120, m, 2);
        // Strata every 8 units of height (pieces stand on whole land steps), a shade darker,
        // so both sides of a cliff read as rock however they are lit.
        for (const float z : {0.0f, 8.0f})
            canvas.Crease(point(0, z), point(32, z), land_darker);
        if (bank)
            draw_bank_band(canvas, use, along_b, top0, top1, m, true);
        return;
    }
    // The other edges by their courses along the face (t) and up it (z, whole land steps):
    // 1 stone blocks, 2 planks between posts, 3 bricks; their joints a shade or two darker.
    canvas.RecolourAt([&](int x, int y, const ContentPoint& at, uint8_t v) {
        const float t = along_b ? at.m_B - ob : oa + 32.0f - at.m_A;
        const float z = std::fmod(at.m_Z + 64.0f, 16.0f);
        const auto joint = [](float u, float step) {
            const float r = std::fmod(u + 64.0f, step);
            return r < 1.0f;
        };
        uint32_t h = uint32_t(x) * 40503u ^ uint32_t(y) * 2246822519u ^ speckle;
        h ^= h >> 15;
        h *= 2654435761u;
        h ^= h >> 13;
        switch (edge_style) {
        case 1: {
            const int course = z < 8.0f ? 0 : 1;
            const float shift = course ? 5.0f : 0.0f;
            if (joint(z, 8.0f) || joint(t + shift, 11.0f))
                return land_darker(land_darker(v));
            return h % 1000u < 80u ? land_darker(v) : v;
        }
        case 2:
            if (joint(t, 16.0f) || std::fmod(t + 64.0f, 16.0f) < 2.0f)
                return land_darker(land_darker(v));
            if (joint(z, 4.0f))
                return land_darker(v);
            return h % 1000u < 40u ? land_darker(v) : v;
        default: {
            const int course = int(z / 4.0f);
            const float shift = (course & 1) ? 4.0f : 0.0f;
            if (joint(z, 4.0f) || joint(t + shift, 8.0f)) {
                ContentMaterial mortar;
                mortar.m_Land = true;
                return content_material_index(mortar, 7);
            }
            return h % 1000u < 60u ? land_darker(v) : v;
        }
        }
    });
    if (bank)
        draw_bank_band(canvas, use, along_b, top0, top1, m, false);
}

// The material of an edge style's faces.
ContentMaterial edge_material(int edge_style) {
    ContentMaterial m;
    m.m_Land = true;
    switch (edge_style) {
    case 1: m.m_Ramp = RAMP_GREY; break;
    case 2:
        m.m_Ramp = RAMP_EARTH;
        m.m_ShadeShift = -1;
        break;
    case 3:
        m.m_Ramp = RAMP_RED;
        m.m_ShadeShift = -2;
        break;
    default: m.m_Ramp = RAMP_EARTH; break;
    }
    return m;
}

// The land's edge over a drop behind it (the near side of a pond, the top of a cliff seen
// from above it), along the -a edge (`along_b`) or the -b edge from the sprite point's corner,
// rising by `rise` along it: a dark rim at the edge, in the waterline's colour, and a lip of
// the face's material a little way in, for the earth face wet sand with a ragged inner side.
void draw_back_lip(ContentCanvas& canvas, bool along_b, float ax, float ay, float rise, int edge_style, uint32_t seed) {
    ContentMaterial m = edge_material(edge_style);
    const bool earth = edge_style == 0;
    if (earth)
        m.m_Ramp = RAMP_SAND;
    constexpr float WIDTH = 4.0f;
    if (along_b)
        canvas.Quad({ax, ay, 0}, {ax + WIDTH, ay, 0}, {ax + WIDTH, ay + 32, rise}, {ax, ay + 32, rise}, m);
    else
        canvas.Quad({ax + 32, ay, 0}, {ax + 32, ay + WIDTH, 0}, {ax, ay + WIDTH, rise}, {ax, ay, rise}, m);
    const uint8_t lip = content_material_index(m, 5 - m.m_ShadeShift);
    canvas.RecolourAt([&](int x, int y, const ContentPoint& at, uint8_t) {
        const float in = along_b ? at.m_A - ax : at.m_B - ay;
        const float t = along_b ? at.m_B - ay : at.m_A - ax;
        if (in < 1.25f)
            return CONTENT_WATERLINE;
        // Earth ragged, reaching in by 2 to 4 units and changing every few units along the
        // edge; stone, planks and bricks a straight coping.
        const uint32_t h = uint32_t(std::floor((t + 64.0f) / 3.0f)) * 2654435761u ^ seed * 40503u;
        const float reach = earth ? 2.0f + float((h >> 13) % 3u) : 2.5f;
        if (in > reach)
            return uint8_t(0);
        return (uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u) % 7u == 0 ? land_darker(lip) : lip;
    });
}

bool draw_faces(uint32_t index, const ContentUse& use, ContentCanvas& canvas) {
    int edge_style = 0;
    uint32_t k = 0;
    edge_block(index, &edge_style, &k);
    const float ax = float(use.m_AnchorX), ay = float(use.m_AnchorY);
    ContentMaterial m = edge_material(edge_style);
    if (k >= 30) {
        // The back outline along the -a edge (0-2) or the -b edge (3-5), rising by the
        // difference of its corners from the sprite point's corner.
        const bool along_b = k < 33;
        const float rise = 16.0f * float(int(k - 30) - (along_b ? 1 : 4));
        draw_back_lip(canvas, along_b, ax, ay, rise, edge_style, index);
        return true;
    }
    const uint32_t group = k / 10;  // front, back over water, see-through
    const uint32_t j = k % 10;
    const int piece = int(j % 5);
    // Straight back pieces over water sit on the tile's edge, the rest two units in.
    const float plane = group == 1 && piece == 0 ? 0.0f : 2.0f;
    if (group == 1)
        m.m_ShadeShift -= 2;
    if (group == 2) {
        m = ContentMaterial{};
        m.m_Ramp = RAMP_GREY;
        m.m_ShadeShift = 1;
        m.m_Land = true;
    }
    draw_face_piece(canvas, use, piece, j < 5, plane, m, index, group == 2 ? 0 : edge_style, group == 0);
    return true;
}

// Half an arch in a face: the far half (0) or the near half (1) of the opening on the +a
// face (images 0, 1) or the +b face (2, 3), the type's height in land steps.
bool draw_tunnel(uint32_t index, const ContentUse& use, ContentCanvas& canvas) {
    constexpr uint8_t HEIGHTS[12] = {2, 3, 3, 3, 4, 4, 2, 3, 3, 3, 2, 2};
    int edge_style = 0;
    uint32_t k = 0;
    edge_block(index, &edge_style, &k);
    k -= EDGE_FACES;
    const uint32_t type = k / 4;
    const bool along_b = (k % 4) < 2;
    const bool near = (k % 2) == 1;
    const float height = 16.0f * float(HEIGHTS[type % 12]);
    const float plane = 2.0f;
    ContentMaterial stone;
    stone.m_Ramp = RAMP_GREY;
    stone.m_ShadeShift = 1;
    stone.m_Land = true;
    ContentMaterial dark;  // the bore: the land's floor
    dark.m_Ramp = RAMP_GREY;
    dark.m_ShadeShift = -8;
    dark.m_Land = true;
    // The opening: 24 units wide, straight sides, a round top.
    const float half_width = 12.0f, side = height * 0.45f;
    const auto hole = [&](float t) {
        const float d = std::abs(t - 16.0f);
        if (d >= half_width)
            return 0.0f;
        return side + (height * 0.85f - side) * std::sqrt(1.0f - (d / half_width) * (d / half_width));
    };
    const float oa = float(use.m_AnchorX), ob = float(use.m_AnchorY);
    const auto point = [&](float t, float depth, float z) {
        return along_b ? ContentPoint{oa + plane - depth, ob + t, z} : ContentPoint{oa + t, ob + plane - depth, z};
    };
    const float t0 = near ? 16.0f : 0.0f;
    for (float t = t0; t < t0 + 16.0f; t += 1.0f) {
        const float h0 = hole(t), h1 = hole(t + 1.0f);
        canvas.Quad(point(t, 0, h0), point(t + 1, 0, h1), point(t + 1, 0, height), point(t, 0, height), stone);
        if (h0 > 0.0f || h1 > 0.0f)
            canvas.Quad(point(t, 6, 0), point(t + 1, 6, 0), point(t + 1, 6, std::max(h1, 0.5f)),
                        point(t, 6, std::max(h0, 0.5f)), dark);
    }
    canvas.Speckle(index, 60, stone, 3);
    return true;
}

// The construction arrow lying flat at the box's height, pointing along the view's
// direction 0-3 (-a, +b, +a, -b) or between two of them (4-7).
bool draw_arrow(uint32_t index, const ContentUse& use, ContentCanvas& canvas) {
    constexpr float DIRS[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    const uint32_t v = index - ARROW_FIRST;
    float da = DIRS[v & 3][0], db = DIRS[v & 3][1];
    if (v >= 4) {
        da = (DIRS[v & 3][0] + DIRS[(v + 1) & 3][0]) * 0.7071f;
        db = (DIRS[v & 3][1] + DIRS[(v + 1) & 3][1]) * 0.7071f;
    }
    const float ca = float(use.m_AnchorX) + 16.0f, cb = float(use.m_AnchorY) + 16.0f, z = float(use.m_BoxZ0);
    const auto p = [&](float u, float w) { return ContentPoint{ca + u * da - w * db, cb + u * db + w * da, z}; };
    ContentMaterial m;
    m.m_Remap = true;
    canvas.Quad(p(-11, -3), p(2, -3), p(2, 3), p(-11, 3), m);
    canvas.Triangle(p(2, -8), p(12, 0), p(2, 8), m);
    canvas.Outline(m, 2);
    return true;
}

}  // namespace

void content_draw_slope(ContentCanvas& canvas, int slope, float a0, float a1, float b0, float b1, float lift,
                        const ContentMaterial& m) {
    int c[4];
    corners_of_slope(slope, c);
    draw_corners_part(canvas, c, a0, a1, b0, b1, lift, m);
}

void content_draw_fence(ContentCanvas& canvas, float a0, float b0, float z0, float a1, float b1, float z1,
                        const ContentMaterial& m) {
    // Posts every eight units along the long side and two rails.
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
}

ContentMargin content_margin(uint32_t index) {
    if (content_is_support_image(index))
        return content_support_margin(index);
    if (index >= CONTENT_PATROL_PATH && index <= CONTENT_PATROL_LAST)
        return {16, 17, 1};  // a whole tile round a point box at its centre, a sloped one hanging below it
    if ((index >= GROUND_FIRST && index <= GROUND_LAST) || (index >= GRASS_FIRST && index <= GRASS_LAST) ||
        (index >= SELECTION_FIRST && index <= SELECTION_LAST) || (index >= PLAIN_FIRST && index <= PLAIN_LAST) ||
        (index >= CONTENT_PATROL_FIRST && index < CONTENT_PATROL_PATH) ||
        (index >= CONTENT_OWNED_FIRST && index <= CONTENT_OWNED_LAST) || index == CONTENT_EDITOR_LAND)
        return {1, 1, 33};  // sloped ground rises up to two land steps over a flat box
    if (is_tunnel(index))
        return {16, 1, 2};  // each half of an arch is sorted by a thin wall box at its side
    if (is_face(index))
        return {2, 17, 17};  // an outline follows its corner's height, wherever its parent sits
    if (index >= EDGES_FIRST && index <= EDGES_LAST)
        return {2, 1, 2};
    return {2, 1, 1};  // thin boxes get a body two units across
}

namespace {

// Water's phase at a screen place: rows of short ripples (7 pixels of a row), each of one
// phase, so the cycles light and dim whole ripples at their own times and the surface
// shimmers instead of rolling in bands or fizzing pixel by pixel.
int water_phase_at(int x, int y) {
    const auto hash = [](uint32_t h) {
        h ^= h >> 13;
        h *= 3266489917u;
        h ^= h >> 16;
        return h;
    };
    const uint32_t row = uint32_t(y) * 2654435761u;
    const int shifted = x + int((row >> 7) % 7u);
    const int block = shifted >= 0 ? shifted / 7 : -((6 - shifted) / 7);
    // A phase for each 8 x 8 block besides: zoomed out, each block keeps its own, so every
    // phase still shows.
    const uint32_t coarse = hash(uint32_t(x >> 3) * 73856093u ^ uint32_t(y >> 3) * 19349663u);
    return int((hash(row ^ uint32_t(block) * 2246822519u) % 5u + coarse % 5u) % 5u);
}

// The water surface (5083-5087) and what is drawn over it (5088-5092), by shape: 0 the whole
// tile, 1-4 a slope whose one low corner (at (32, 0), (0, 32), (0, 0), (32, 32)) lies under
// water up to the fold of its three high ones, where the water laps the bank.
bool draw_water(uint32_t index, ContentCanvas& canvas) {
    const int shape = int(index - WATER_FIRST) % 5;
    const bool over = index >= WATER_OVERLAY;
    ContentMaterial m;
    m.m_Ramp = RAMP_WATER;
    constexpr ContentPoint LOW[4] = {{32, 0, 0}, {0, 32, 0}, {0, 0, 0}, {32, 32, 0}};
    // The fold the bank lies along: a = b, or a + b = 32.
    const auto to_bank = [shape](const ContentPoint& p) {
        return shape <= 2 ? std::abs(p.m_A - p.m_B) * 0.7071f : std::abs(p.m_A + p.m_B - 32.0f) * 0.7071f;
    };
    if (shape == 0) {
        canvas.Quad({32, 32, 0}, {32, 0, 0}, {0, 0, 0}, {0, 32, 0}, m);
    } else {
        const ContentPoint low = LOW[shape - 1];
        // The corners next to the low one, drawn a unit short of the bank.
        const ContentPoint side1 = shape <= 2 ? ContentPoint{0, 0, 0} : ContentPoint{32, 0, 0};
        const ContentPoint side2 = shape <= 2 ? ContentPoint{32, 32, 0} : ContentPoint{0, 32, 0};
        const auto in = [&low](const ContentPoint& p) {
            constexpr float K = 1.0f / 24.0f;
            return ContentPoint{p.m_A + (low.m_A - p.m_A) * K, p.m_B + (low.m_B - p.m_B) * K, 0};
        };
        canvas.Triangle(low, in(side1), in(side2), m);
    }
    if (!over) {
        canvas.Recolour([](int x, int y, uint8_t) { return uint8_t(CONTENT_WATER_DARK + water_phase_at(x, y)); });
        return true;
    }
    // Over the surface: a few crests of the light cycle and, along a bank, foam.
    canvas.RecolourAt([&](int x, int y, const ContentPoint& at, uint8_t) {
        // Surf along the bank: broken, white at the water's edge and paler blue further out.
        if (shape != 0 && to_bank(at) < 2.6f) {
            uint32_t f = uint32_t(x) * 2246822519u ^ uint32_t(y) * 3266489917u;
            f ^= f >> 15;
            f *= 668265263u;
            f ^= f >> 13;
            if (f % 100u < 35u)
                return uint8_t(0);
            ContentMaterial surf;
            surf.m_Ramp = RAMP_WATER;
            return to_bank(at) < 1.2f ? content_material_index(ContentMaterial{}, 11)
                                      : content_material_index(surf, 11);
        }
        uint32_t h = uint32_t(x) * 40503u ^ uint32_t(y) * 2246822519u;
        h ^= h >> 15;
        h *= 2654435761u;
        h ^= h >> 13;
        return h % 1000u < 30u ? uint8_t(CONTENT_WATER_LIGHT + water_phase_at(x + 3, y)) : uint8_t(0);
    });
    return true;
}

// An overlay's shape hatched so what lies under shows: lines one pixel in three wide,
// rising to the right (`slant` 1) or falling (-1), outlined in shade 11. The lines are
// marked 1 and the rest 2 before the outline, which takes the shape's edge from both;
// the rest is then cleared.
void hatch(ContentCanvas& canvas, const ContentMaterial& m, int line_shade, int slant) {
    constexpr uint8_t LINE = 1, GAP = 2;
    canvas.Recolour([slant](int x, int y, uint8_t) { return (((x + 2 * slant * y) % 6) + 6) % 6 < 2 ? LINE : GAP; });
    canvas.Outline(m, 11);
    const uint8_t line = content_material_index(m, line_shade);
    canvas.Recolour([line](int, int, uint8_t v) { return v == LINE ? line : v == GAP ? uint8_t(0) : v; });
}

bool draw_image(uint32_t index, const ContentUse& use, ContentCanvas& canvas) {
    if (content_is_support_image(index))
        return content_draw_support_image(index, use, canvas);
    if (index >= PLAIN_FIRST && index < BLEND_COLOURS_FIRST) {
        // A blend mask: a band of the ground along one side (order -a, +b, +a, -b) through
        // which the neighbour's ground is drawn, thinning from half its pixels at the side to
        // none at the band's wobbling inner edge. The neighbour's mask does the same on its
        // side, so the two grounds mix evenly at the side and each fades into its own, where
        // two solid bands would swap the grounds in stripes.
        const uint32_t side = (index - PLAIN_FIRST) / 19;
        const int offset = int((index - PLAIN_FIRST) % 19);
        ContentMaterial m;
        m.m_Ramp = RAMP_GRASS;
        draw_ground(canvas, offset, m);
        const auto wave = [](float t) {
            // A smooth wobble along the side, the same at both of its ends.
            return 0.5f + 0.3f * std::sin(t * 0.39269908f) + 0.2f * std::sin(t * 0.9817477f + 1.3f);
        };
        canvas.RecolourAt([&](int x, int y, const ContentPoint& at, uint8_t v) {
            const float depth = side == 0 ? at.m_A : side == 1 ? 32.0f - at.m_B : side == 2 ? 32.0f - at.m_A : at.m_B;
            const float along = side == 0 || side == 2 ? at.m_B : at.m_A;
            const float width = 3.0f + 5.0f * wave(along);
            if (depth >= width)
                return uint8_t(0);
            uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ index * 83492791u;
            h ^= h >> 13;
            h *= 1274126177u;
            h ^= h >> 16;
            return float(h % 1000u) < 500.0f * (1.0f - std::max(depth, 0.0f) / width) ? v : uint8_t(0);
        });
        return true;
    }
    if (is_face(index))
        return draw_faces(index, use, canvas);
    if (is_tunnel(index))
        return draw_tunnel(index, use, canvas);
    if (index >= ARROW_FIRST && index <= ARROW_LAST)
        return draw_arrow(index, use, canvas);
    if (index >= GROUND_FIRST && index <= GROUND_LAST) {
        const ContentGroundSet set = content_ground_set(int(index - GROUND_FIRST) / 19);
        const int offset = int((index - GROUND_FIRST) % 19);
        const ContentMaterial m = content_ground_material(set.m_Style);
        draw_ground(canvas, offset, m);
        if (set.m_Form == ContentGroundForm::Underground) {
            // Drawn over see-through land: the tile's edge alone, in a pale shade of the style.
            canvas.OutlineOnly(m, 9);
            return true;
        }
        canvas.RecolourAt([&](int x, int y, const ContentPoint& at, uint8_t v) {
            return content_ground_texel(set.m_Style, at.m_A, at.m_B, lit_shade_of(v, m), x, y, index);
        });
        crease_ground_fold(canvas, offset, m);
        if (set.m_Form == ContentGroundForm::Grid)
            canvas.Outline(grid_material(m), 3);
        return true;
    }
    if (index == CONTENT_EDITOR_LAND) {
        // A clean drawing board: smooth grass with every tile's edge drawn, so a layout can
        // be counted out in tiles.
        ContentMaterial m;
        m.m_Ramp = RAMP_GRASS;
        m.m_Land = true;
        draw_ground(canvas, 0, m);
        canvas.Outline(m, 3);
        return true;
    }
    if (index >= GRASS_FIRST && index <= GRASS_LAST) {
        // Sets by the painter's tables: mown by rotation (0-1 at odd rotations, 2-3 at even
        // ones, so the stripes keep their way over the park), long and longest by the tile's
        // parity; the grid sets are the odd ones.
        const uint32_t set = (index - GRASS_FIRST) / 19;
        const int offset = int((index - GRASS_FIRST) % 19);
        const int kind = set < 4 ? 0 : set < 12 ? 1 : 2;
        const ContentMaterial m = content_ground_material(0);
        draw_ground(canvas, offset, m);
        canvas.RecolourAt([&](int x, int y, const ContentPoint& at, uint8_t v) {
            return content_grass_texel(kind, set < 2, at.m_A, at.m_B, lit_shade_of(v, m), x, y, index);
        });
        crease_ground_fold(canvas, offset, m);
        if (set % 2 == 1)
            canvas.Outline(m, 3);
        return true;
    }
    if (index >= CONTENT_PATROL_FIRST && index <= CONTENT_PATROL_LAST) {
        // A patrol area: the tile's shape in the first remap colour, which the overlay's map
        // turns into the area's colour, hatched so the land or path shows between the lines.
        ContentMaterial m;
        m.m_Remap = true;
        if (index < CONTENT_PATROL_PATH) {
            draw_ground_part(canvas, int(index - CONTENT_PATROL_FIRST), 0, 32, 0, 32, 0, m);
        } else if (index == CONTENT_PATROL_PATH) {
            canvas.Quad({32, 32, 0}, {32, 0, 0}, {0, 0, 0}, {0, 32, 0}, m);
        } else {
            // Drawn from the path's top (its sprite point), falling a land step downhill.
            constexpr int FLUSH_SLOPE[4] = {12, 9, 3, 6};
            content_draw_slope(canvas, FLUSH_SLOPE[(index - CONTENT_PATROL_PATH - 1) & 3], 0, 32, 0, 32, -16, m);
        }
        hatch(canvas, m, 7, 1);
        return true;
    }
    if (index >= CONTENT_OWNED_FIRST && index <= CONTENT_OWNED_LAST) {
        // Owned land hatched in yellow, owned construction rights the other way in sky blue:
        // drawn plain over the ground, so the two read apart and from a patrol area.
        const bool rights = index >= CONTENT_RIGHTS_FIRST;
        ContentMaterial m;
        m.m_Ramp = rights ? RAMP_SKY : RAMP_YELLOW;
        draw_ground_part(canvas, int(index - (rights ? CONTENT_RIGHTS_FIRST : CONTENT_OWNED_FIRST)), 0, 32, 0, 32, 0,
                         m);
        hatch(canvas, m, 9, rights ? -1 : 1);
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
    if (index >= WATER_FIRST && index <= WATER_LAST)
        return draw_water(index, canvas);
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
        m.m_Ramp = RAMP_EARTH;
        content_draw_fence(canvas, a0, b0, z0, a1, b1, z1, m);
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
    else if (index >= EDGES_FIRST && index <= EDGES_LAST) {
        m.m_Ramp = RAMP_EARTH;
        m.m_Land = true;
    } else
        m.m_Ramp = RAMP_GREY;
    canvas.Box(a0, b0, z0, a1, b1, z1, m);
    return true;
}

}  // namespace

bool content_picture_opaque_box(const ContentPicture& p, int* x0, int* y0, int* x1, int* y1) {
    *x0 = p.m_Width;
    *y0 = p.m_Height;
    *x1 = *y1 = -1;
    for (int y = 0; y < p.m_Height; ++y)
        for (int x = 0; x < p.m_Width; ++x)
            if (p.m_Pixels[size_t(y) * size_t(p.m_Width) + size_t(x)] != 0) {
                *x0 = std::min(*x0, x);
                *y0 = std::min(*y0, y);
                *x1 = std::max(*x1, x);
                *y1 = std::max(*y1, y);
            }
    return *x1 >= 0;
}

void content_draw_use(const ContentUse& use, const std::function<bool(ContentCanvas&)>& draw, ContentPicture* picture,
                      bool* drawn, int reach) {
    // The canvas: the box's projection grown well past any recipe's margin.
    const int left = -(std::max(use.m_BoxX1, 0) - std::min(use.m_BoxY0, 0)) - 80 - reach - use.m_ScreenDX;
    const int right = (std::max(use.m_BoxY1, 0) - std::min(use.m_BoxX0, 0)) + 80 + reach - use.m_ScreenDX;
    const int top =
        -std::max(use.m_BoxZ1, 0) + std::min(use.m_BoxX0 + use.m_BoxY0, 0) / 2 - 120 - reach - use.m_ScreenDY;
    const int bottom =
        std::max(use.m_BoxX1 + use.m_BoxY1, 0) / 2 - std::min(use.m_BoxZ0, 0) + 60 + reach - use.m_ScreenDY;
    ContentCanvas canvas(left, top, right - left, bottom - top, {float(use.m_AnchorX), float(use.m_AnchorY), 0.0f},
                         use.m_ScreenDX, use.m_ScreenDY);
    *drawn = draw(canvas);
    const int phase = use.m_AnchorY - use.m_AnchorX + use.m_ScreenDX;
    canvas.Crop(phase, &picture->m_XOffset, &picture->m_YOffset, &picture->m_Width, &picture->m_Height,
                &picture->m_Pixels);
}

namespace {

// The lit shade of each shading class the blend tables give a side of land by its slope
// (class 2 is level ground): the commonest shade of the bands along the sides of that class,
// the part a blend draws over. The ground's light gives a class one shade but on the few
// pixels of a face seen edge-on.
const std::array<int, 6>& blend_class_shades() {
    static const std::array<int, 6> shades = [] {
        // Sides in the masks' order (-a, +b, +a, -b) and the table each one's class is read from.
        constexpr uint8_t TABLES[4][19] = {{2, 2, 2, 4, 0, 0, 1, 1, 3, 4, 3, 5, 1, 2, 2, 3, 1, 5, 0},
                                           {2, 2, 1, 4, 0, 0, 1, 2, 2, 4, 1, 5, 1, 3, 2, 3, 1, 5, 0},
                                           {2, 5, 1, 4, 2, 5, 1, 2, 2, 4, 1, 2, 1, 3, 0, 3, 1, 5, 0},
                                           {2, 5, 2, 4, 2, 5, 1, 1, 3, 4, 3, 2, 1, 2, 0, 3, 1, 5, 0}};
        int seen[6][12] = {};
        ContentMaterial m;
        m.m_Land = true;
        for (int side = 0; side < 4; ++side)
            for (int offset = 0; offset < 19; ++offset) {
                ContentCanvas canvas(-40, -48, 80, 96, {0, 0, 0});
                draw_ground(canvas, offset, m);
                int* counts = seen[TABLES[side][offset]];
                canvas.RecolourAt([&](int, int, const ContentPoint& at, uint8_t v) {
                    constexpr float BAND = 8.0f;
                    const float depth = side == 0   ? at.m_A
                                        : side == 1 ? 32.0f - at.m_B
                                        : side == 2 ? 32.0f - at.m_A
                                                    : at.m_B;
                    if (depth < BAND && v >= 10 && v < 22)
                        ++counts[v - 10];
                    return v;
                });
            }
        std::array<int, 6> out{};
        for (int c = 0; c < 6; ++c)
            out[size_t(c)] = int(std::max_element(std::begin(seen[c]), std::end(seen[c])) - seen[c]);
        return out;
    }();
    return shades;
}

}  // namespace

bool content_add_recorded_images(SpriteDataWriter& writer, const ContentRecorder& recorder, std::string* error,
                                 std::vector<ContentZoomSource>* sources) {
    for (const auto& [index, use] : recorder.Uses()) {
        char reason[120];
        if (index >= SPRITE_FILE_ENTRY_COUNT) {
            std::snprintf(reason, sizeof(reason), "image %u lies outside the sprite data file", unsigned(index));
            *error = reason;
            return false;
        }
        ContentPicture p;
        bool drawn = false;
        const ContentUse& u = use;
        const uint32_t i = index;
        content_draw_use(
            use, [&](ContentCanvas& canvas) { return draw_image(i, u, canvas); }, &p, &drawn);
        if (!drawn) {
            std::snprintf(reason, sizeof(reason), "image %u has no recipe", unsigned(index));
            *error = reason;
            return false;
        }
        const bool plain = index >= PLAIN_FIRST && index <= PLAIN_LAST;
        if (plain) {
            // Into the blend frame; a colour image fills it with the ground's texture.
            std::vector<uint8_t> frame(size_t(BLEND_WIDTH) * BLEND_HEIGHT, 0);
            const ContentBlendColour colour = content_blend_colour(index);
            const int lit = blend_class_shades()[size_t(colour.m_Class)];
            for (int y = 0; y < BLEND_HEIGHT; ++y)
                for (int x = 0; x < BLEND_WIDTH; ++x) {
                    uint8_t& out = frame[size_t(y) * BLEND_WIDTH + size_t(x)];
                    if (index >= BLEND_COLOURS_FIRST) {
                        // The neighbour's ground as it lies flat under the mask, wrapped to a tile.
                        const float sx = float(x + BLEND_X) + 0.5f, sy = float(y + BLEND_Y) + 0.5f;
                        const float a = std::fmod(sy - sx * 0.5f + 64.0f, 32.0f);
                        const float b = std::fmod(sy + sx * 0.5f + 64.0f, 32.0f);
                        out = content_ground_texel(colour.m_Style, a, b, lit, x + BLEND_X, y + BLEND_Y, index);
                        continue;
                    }
                    const int px = x + BLEND_X - p.m_XOffset, py = y + BLEND_Y - p.m_YOffset;
                    if (px >= 0 && py >= 0 && px < p.m_Width && py < p.m_Height)
                        out = p.m_Pixels[size_t(py) * size_t(p.m_Width) + size_t(px)] != 0 ? 1 : 0;
                }
            if (!writer.SetBitmap(index, BLEND_WIDTH, BLEND_HEIGHT, BLEND_X, BLEND_Y, frame.data())) {
                std::snprintf(reason, sizeof(reason), "image %u could not be stored", unsigned(index));
                *error = reason;
                return false;
            }
            continue;
        }
        const bool ok =
            p.m_Width == 0 ? writer.SetBlank(index)
            : plain        ? writer.SetBitmap(index, p.m_Width, p.m_Height, p.m_XOffset, p.m_YOffset, p.m_Pixels.data())
                           : writer.SetRle(index, p.m_Width, p.m_Height, p.m_XOffset, p.m_YOffset, p.m_Pixels.data());
        if (!ok) {
            std::snprintf(reason, sizeof(reason), "image %u could not be stored (%d x %d)", unsigned(index), p.m_Width,
                          p.m_Height);
            *error = reason;
            return false;
        }
        // An image met at screen phases that differ in their last bit has no one
        // reduction that fits them all: the chain stops where they part.
        if (sources && !plain && p.m_Width > 0 && use.m_PhaseBits > 0) {
            ContentZoomSource source;
            source.m_Index = index;
            source.m_Levels = use.m_PhaseBits;
            source.m_PhaseX = use.m_PhaseX;
            source.m_PhaseY = use.m_PhaseY;
            source.m_Picture = std::move(p);
            sources->push_back(std::move(source));
        }
    }
    return true;
}

const std::vector<ContentSpritePass>& content_sprite_passes() {
    static const std::vector<ContentSpritePass> passes = {content_models_pass, content_buildings_pass,
                                                          content_flat_rides_pass, content_track_pass};
    return passes;
}

bool content_build_sprite_data(SpriteDataWriter& writer, std::string* error, ContentRecorder* recorded,
                               ContentFontAdvances* advances, ContentZoomReport* zoom,
                               std::vector<std::string>* lines) {
    sprite_data_add_standard_images(writer);
    content_add_water_cycles(writer);
    content_add_colour_maps(writer);
    ContentFontAdvances font_advances;
    if (!content_add_fonts(writer, PW_FONT_SANS, PW_FONT_MONO, &font_advances, error))
        return false;
    if (advances)
        *advances = font_advances;
    ContentRecorder recorder;
    content_record_land(recorder);
    content_record_supports(recorder);
    content_record_arrow(recorder);
    content_record_patrol(recorder);
    if (!recorder.Conflicts().empty()) {
        *error = recorder.Conflicts().front();
        return false;
    }
    std::vector<ContentZoomSource> drawn;
    bool ok = content_add_recorded_images(writer, recorder, error, &drawn);
    std::vector<uint32_t> named;
    for (const auto& [index, use] : recorder.Uses())
        named.push_back(index);
    ok = ok && content_add_fixed_images(writer, &named, error);
    std::vector<std::string> pass_lines;
    ContentPassContext context{writer, named, pass_lines, *error, &drawn};
    for (ContentSpritePass pass : content_sprite_passes())
        ok = ok && pass(context);
    if (lines)
        *lines = pass_lines;
    ok = ok && content_add_zoom_chains(writer, drawn, named, zoom, error);
    if (recorded)
        *recorded = recorder;
    return ok;
}
