#include "tools/assetgen/ContentGround.h"

#include <algorithm>
#include <cmath>

namespace {

// Ramps of the default palette (10 + 12 * ramp + shade).
constexpr int RAMP_GREY = 0;
constexpr int RAMP_EARTH = 1;
constexpr int RAMP_TAN = 2;
constexpr int RAMP_YELLOW = 4;
constexpr int RAMP_GRASS = 5;
constexpr int RAMP_DARK_GREEN = 6;
constexpr int RAMP_LIME = 7;
constexpr int RAMP_OLIVE = 8;
constexpr int RAMP_SKY = 10;
constexpr int RAMP_BLUE = 11;
constexpr int RAMP_RED = 14;
constexpr int RAMP_SAND = 17;

// The land painter's sets in id order, three to a style (plain, grid, under see-through
// land): styles 0, 13, 12, 1, 7, 6, 8-11 (one set through four colour maps), 4, 5, 14, 2, 3.
// Style 15 borrows style 0's and style 1's underground grids as its ground.
constexpr int SET_STYLES[12] = {0, 13, 12, 1, 7, 6, 8, 4, 5, 14, 2, 3};

uint32_t mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

uint32_t hash3(uint32_t a, uint32_t b, uint32_t c) { return mix(a * 0x9E3779B1u ^ mix(b * 0x85EBCA77u ^ mix(c))); }

// 0-1 from a hash.
float unit(uint32_t h) { return float(h & 0xFFFFFF) / float(0x1000000); }

// Value noise over the tile, periodic in 32 units so a texture continues into the next tile:
// lattice points every `cell` units, smoothly blended.
float noise(float a, float b, int cell, uint32_t seed) {
    const int n = 32 / cell;
    const float fa = a / float(cell), fb = b / float(cell);
    const int ia = int(std::floor(fa)), ib = int(std::floor(fb));
    const float ta = fa - float(ia), tb = fb - float(ib);
    const auto at = [&](int i, int j) {
        return unit(hash3(uint32_t(((i % n) + n) % n), uint32_t(((j % n) + n) % n), seed));
    };
    const float sa = ta * ta * (3.0f - 2.0f * ta), sb = tb * tb * (3.0f - 2.0f * tb);
    const float top = at(ia, ib) + (at(ia + 1, ib) - at(ia, ib)) * sa;
    const float bottom = at(ia, ib + 1) + (at(ia + 1, ib + 1) - at(ia, ib + 1)) * sa;
    return top + (bottom - top) * sb;
}

// A per-pixel grain: 0-999.
int grain(int x, int y, uint32_t seed) { return int(hash3(uint32_t(x), uint32_t(y), seed) % 1000u); }

uint8_t in_ramp(int ramp, int shade) { return uint8_t(10 + 12 * ramp + std::clamp(shade, CONTENT_LAND_FLOOR, 11)); }
uint8_t in_remap(int shade) { return uint8_t(243 + std::clamp(shade, CONTENT_LAND_FLOOR, 11)); }

// How far (a, b) lies from the nearest line of a grid of `step` units.
float to_line(float a, float b, float step) {
    const auto d = [step](float v) {
        const float r = std::fmod(std::fmod(v, step) + step, step);
        return std::min(r, step - r);
    };
    return std::min(d(a), d(b));
}

}  // namespace

ContentGroundSet content_ground_set(int set) {
    const int k = std::clamp(set, 0, CONTENT_GROUND_SETS - 1);
    return {SET_STYLES[k / 3], ContentGroundForm(k % 3)};
}

ContentMaterial content_ground_material(int style) {
    // Every style lit alike (no shade shift: the land's lit shades 4-10 and the folds a shade
    // either side of them stay inside the ramp); each has a ramp of its own.
    ContentMaterial m;
    m.m_Land = true;
    switch (style) {
    case 1: m.m_Ramp = RAMP_SAND; break;
    case 2: m.m_Ramp = RAMP_EARTH; break;
    case 3:
    case 5:
    case 14: m.m_Ramp = RAMP_GREY; break;
    case 4: m.m_Ramp = RAMP_YELLOW; break;
    case 7: m.m_Ramp = RAMP_SKY; break;
    case 8:
    case 9:
    case 10:
    case 11: m.m_Remap = true; break;
    case 12: m.m_Ramp = RAMP_OLIVE; break;
    case 13: m.m_Ramp = RAMP_TAN; break;
    default: m.m_Ramp = RAMP_GRASS; break;  // 0 and 6 (grass), 15
    }
    return m;
}

uint8_t content_ground_texel(int style, float a, float b, int lit, int x, int y, uint32_t seed) {
    // The style's own shade of the lit surface; the texture varies about it. Variations in
    // the style's own ramp stay few (a fold, a shade off the faces, must stay apart from
    // them); the rest come from other ramps.
    const int s = lit + content_ground_material(style).m_ShadeShift;
    const int g = grain(x, y, seed);
    switch (style) {
    case 1:  // sand: fine grain both ways, a few wind-blown drifts of golden sand (light, as
             // the sand is: water over it stays the shallows' light cycle)
        if (noise(a, b, 8, 11) > 0.7f && g < 500)
            return in_ramp(RAMP_YELLOW, s - 1);
        return in_ramp(RAMP_SAND, g < 50 ? s - 1 : g > 970 ? s + 1 : s);
    case 2:  // dirt: dark clods, pale pebbles
        if (g > 975)
            return in_ramp(RAMP_GREY, s + 2);
        if (noise(a, b, 4, 21) > 0.64f)
            return in_ramp(RAMP_TAN, s - 3);
        return in_ramp(RAMP_EARTH, g < 50 ? s - 1 : s);
    case 3:  // rock: slabs, some of them brownish, dark cracks between them
        if (std::abs(noise(a, b, 8, 31) - 0.5f) < 0.03f)
            return in_ramp(RAMP_GREY, s - 3);
        if (noise(a, b, 16, 32) > 0.64f)
            return in_ramp(RAMP_EARTH, s);
        return in_ramp(RAMP_GREY, s);
    case 4:  // ochre earth: rust patches and grit
        if (noise(a, b, 8, 41) > 0.68f && g < 750)
            return in_ramp(RAMP_RED, s - 1);
        return in_ramp(RAMP_YELLOW, g < 60 ? s - 1 : s);
    case 5:
    case 14: {  // chequers: pale squares and dark ones set in with a pale joint
        const bool odd = ((a < 16.0f) != (b < 16.0f)) != (style == 14);
        const float ia = std::fmod(a + 32.0f, 16.0f), ib = std::fmod(b + 32.0f, 16.0f);
        const bool inset = ia > 1.5f && ia < 14.5f && ib > 1.5f && ib < 14.5f;
        if (odd && inset)
            return in_ramp(RAMP_BLUE, s - 3);
        return in_ramp(RAMP_GREY, s);
    }
    case 6:  // grass in clumps: dark tufts, bare patches
        if (noise(a, b, 8, 62) > 0.74f)
            return in_ramp(RAMP_EARTH, g < 300 ? s - 2 : s - 1);
        if (noise(a, b, 4, 61) > 0.55f)
            return in_ramp(RAMP_DARK_GREEN, g < 250 ? s : s + 1);
        return in_ramp(RAMP_GRASS, g < 50 ? s - 1 : s);
    case 7:  // ice: pale streaks across it, a few fine cracks
        if (std::abs(noise(a, b, 8, 71) - 0.5f) < 0.025f)
            return in_ramp(RAMP_SKY, s - 3);
        if (std::fmod(std::fmod(a * 0.7f + b * 0.3f, 7.0f) + 7.0f, 7.0f) < 0.9f)
            return in_ramp(RAMP_GREY, s);
        return g > 955 ? in_ramp(RAMP_GREY, s + 1) : in_ramp(RAMP_SKY, s);
    case 8:
    case 9:
    case 10:
    case 11:  // the grid: squares of the remap colour between dark lines
        if (to_line(a, b, 16.0f) < 0.85f)
            return in_ramp(RAMP_GREY, CONTENT_LAND_FLOOR + 1);
        return in_remap(g < 50 ? s - 1 : s);
    case 12: {  // moss: green and bare blotches, dark sprigs
        if (g < 50)
            return in_ramp(RAMP_DARK_GREEN, s);
        const float blotch = noise(a, b, 8, 121);
        if (blotch > 0.74f)
            return in_ramp(RAMP_GRASS, s - 1);
        if (blotch < 0.22f)
            return in_ramp(RAMP_EARTH, s);
        return in_ramp(RAMP_OLIVE, s);
    }
    case 13:  // clay: mottled with darker earth, pale grit
        if (g > 960)
            return in_ramp(RAMP_SAND, s + 1);
        if (noise(a, b, 8, 131) > 0.66f)
            return in_ramp(RAMP_EARTH, s);
        return in_ramp(RAMP_TAN, s);
    default:  // grass: darker blades and a few catching the light
        if (g < 60)
            return in_ramp(RAMP_GRASS, s - 1);
        if (g > 975)
            return in_ramp(RAMP_LIME, s - 1);
        return in_ramp(RAMP_GRASS, s);
    }
}

uint8_t content_grass_texel(int kind, bool across, float a, float b, int lit, int x, int y, uint32_t seed) {
    const int shade = lit;
    const int g = grain(x, y, seed);
    if (kind == 0) {
        // Mown: bands where the mower laid the blades the other way, half a tile apart, in a
        // dark green (a lake over mown grass keeps the dark water's cycle).
        const float along = std::fmod((across ? a : b) + 32.0f, 16.0f);
        if (along < 5.0f)
            return in_ramp(RAMP_DARK_GREEN, shade + 2);
        return in_ramp(RAMP_GRASS, g < 40 ? shade - 1 : shade);
    }
    // Long grass: blades standing up, a dark stroke under a lighter tip; the longest thicker,
    // with pale seed heads.
    const int above = grain(x, y + 1, seed);
    const int blades = kind == 1 ? 140 : 230;
    if (g < blades / 3)
        return in_ramp(RAMP_LIME, shade);
    if (above < blades / 3 || g < blades)
        return in_ramp(RAMP_DARK_GREEN, shade + (kind == 1 ? 1 : 0));
    if (kind == 2 && g > 975)
        return in_ramp(RAMP_OLIVE, shade + 2);
    return in_ramp(RAMP_GRASS, shade);
}

ContentBlendColour content_blend_colour(uint32_t index) {
    // Bases by style in id order: 29008 style 0, then 13, 12, 2, 1, 3, 4, 6, 7.
    constexpr int STYLES[9] = {0, 13, 12, 2, 1, 3, 4, 6, 7};
    const int k = int(index >= 29008 ? index - 29008 : 0);
    return {STYLES[std::clamp(k / 6, 0, 8)], k % 6};
}

void content_water_cycle_colours(int cycle, int variant, uint8_t* bgr) {
    const float dim = 1.0f - 0.2f * float(std::clamp(variant, 0, 2));
    // The still colour of the water each cycle lies over, a little lighter: a ripple line.
    const float still[2][3] = {{0.30f * 0.74f, 0.55f * 0.74f, 0.85f * 0.74f},
                               {0.20f * 0.80f, 0.70f * 0.80f, 0.65f * 0.80f}};
    const float crest[3] = {0.86f, 0.95f, 1.0f};
    for (int j = 0; j < 15; ++j) {
        // One crest a cycle: colour 0 a third of the way to white, its neighbours a little
        // lighter than the still water (a fifth of the surface shows one of the three at any
        // time, so the crest stays soft).
        const int d = std::min(j, 15 - j);
        const float lift = d == 0 ? 0.32f : d == 1 ? 0.1f : 0.0f;
        // Away from the crest a gentle swell, so every colour of the round differs.
        const float swell = 1.0f + 0.05f * std::sin(float(j) * 0.41887902f);
        const float* s = still[cycle == 0 ? 0 : 1];
        float rgb[3];
        for (int c = 0; c < 3; ++c)
            rgb[c] = (s[c] * swell + (crest[c] - s[c] * swell) * lift) * dim;
        bgr[j * 3] = uint8_t(std::clamp(int(rgb[2] * 255.0f + 0.5f), 0, 255));
        bgr[j * 3 + 1] = uint8_t(std::clamp(int(rgb[1] * 255.0f + 0.5f), 0, 255));
        bgr[j * 3 + 2] = uint8_t(std::clamp(int(rgb[0] * 255.0f + 0.5f), 0, 255));
    }
}
