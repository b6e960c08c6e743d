#pragma once
// The looks of the land's surface styles and of water: which ground set serves which style,
// each style's material as a texture over the lit surface, the colour images blends draw
// through their masks, and the water's cycles.
#include <cstdint>

#include "tools/assetgen/ContentRaster.h"

// The ground images 1947-2630 come in 36 sets of 19 slopes: for each style (some sets shared
// through colour maps) its plain ground, the ground with the grid the player turns on, and
// the grid drawn over see-through land.
enum class ContentGroundForm { Plain, Grid, Underground };

struct ContentGroundSet {
    int m_Style;  // 0-15; the shared colour-mapped set of styles 8-11 is style 8
    ContentGroundForm m_Form;
};

constexpr int CONTENT_GROUND_SETS = 36;
constexpr int CONTENT_SURFACE_STYLES = 16;

ContentGroundSet content_ground_set(int set);

// A style's base material (ramp or remap colour) before its texture.
ContentMaterial content_ground_material(int style);

// The palette index of a ground pixel of `style` at painter-frame point (a, b) of its tile,
// where the land's light gives shade `lit` (0-11, before the style's own shift); (x, y) is
// its screen place, for grain finer than a unit, and `seed` tells images apart. Never below
// the land's floor shade.
uint8_t content_ground_texel(int style, float a, float b, int lit, int x, int y, uint32_t seed);

// Grass by length as the painter's tables reach it: `kind` 0 mown (stripes running along
// the view's a axis, or b when `across`), 1 long, 2 longest; `lit` as above.
uint8_t content_grass_texel(int kind, bool across, float a, float b, int lit, int x, int y, uint32_t seed);

// The colour image 29008 + k (k 0-53) blends draw through a mask: the style it shows and the
// shading class (0-5) of the neighbour's side it stands for, as the blend tables name them
// by slope (class 2 is level ground).
struct ContentBlendColour {
    int m_Style;
    int m_Class;
};
ContentBlendColour content_blend_colour(uint32_t index);

// Water: the 15 colours of cycle `cycle` (0 over dark beds, 1 over light ones) in weather
// variant `variant` (0-2), blue, green, red. Mostly the still water's own colour, with one
// bright crest the cycles carry along each ripple.
void content_water_cycle_colours(int cycle, int variant, uint8_t* bgr);
