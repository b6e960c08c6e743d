#pragma once
// Drawing the images of the sprite table into 8-bit targets: plain bitmaps and run-length
// rows, at full size or zoomed out by 2, 4 or 8, plain or through a colour remap, and
// through a mask. Also the colour maps, the two remap tables, filling a target and
// measuring runs of images. Main thread only: the drawing state and the remap tables are
// single global instances.
//
// Images are drawn only from what their entry holds: an index outside the table, an entry
// without data or with too little of it, a negative size or a half-size chain that runs
// past image 0 draws nothing and is logged once per image. Run-length rows are read only
// within the image's data and drawn only within its width. A colour map that is missing
// or too short (256 bytes, a blend map 255 x 256) leaves the image unremapped.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/paint/drawing_target.h"
#include "game/paint/image_id.h"
#include "game/paint/sprite_data.h"

// ---- Colour maps ---------------------------------------------------------------------------------

constexpr int COLOUR_MAP_COUNT = 147;
constexpr size_t COLOUR_MAP_BYTES = 256;
constexpr size_t COLOUR_MAP_BLEND_BYTES = 255 * 256;

namespace sprite_draw_detail {
constexpr std::array<uint32_t, COLOUR_MAP_COUNT> make_colour_map_table() {
    std::array<uint32_t, COLOUR_MAP_COUNT> t{};
    constexpr uint32_t MIDDLE[11] = {3132, 3133, 3134, 3135, 3136, 3138, 3139, 3140, 3141, 3142, 3137};
    for (uint32_t c = 0; c <= 32; ++c)
        t[c] = 4947 + c;
    for (uint32_t c = 33; c <= 43; ++c)
        t[c] = MIDDLE[c - 33];
    for (uint32_t c = 44; c < uint32_t(COLOUR_MAP_COUNT); ++c)
        t[c] = 4936 + c;
    return t;
}
}  // namespace sprite_draw_detail

// The image holding colour map c (0 to 146).
inline constexpr std::array<uint32_t, COLOUR_MAP_COUNT> colour_map_table = sprite_draw_detail::make_colour_map_table();

// The remap tables of two- and three-colour draws: the identity but for 1, 2, 3 -> 243,
// 244, 245; each draw refills 243-254, 202-213 and (three colours) 46-57 from the maps.
extern std::array<uint8_t, 256> two_colour_remap_table;
extern std::array<uint8_t, 256> three_colour_remap_table;

// The 256-byte (at least) table of colour map c, or null when c is not below 147 or its
// image holds fewer than `min_bytes` bytes.
const uint8_t* colour_map_data(uint32_t c, size_t min_bytes = COLOUR_MAP_BYTES);

// Puts the two remap tables in their initial state, which they also hold before any draw
// (the graphics tables set-up does).
void sprite_draw_init_remap_tables();

// Forgets which images and colour maps were logged as faulty, so the faults of a newly
// loaded table are logged again.
void sprite_draw_forget_reports();

// Builds the remap tables, forgets the logged faults, then the font glyph tables (game/core/font.h); run once after
// the sprite data is loaded.
void graphics_init_tables();

// ---- Drawing ------------------------------------------------------------------------------------

// Draw positions are clamped to +-SPRITE_DRAW_POSITION_LIMIT.
constexpr int32_t SPRITE_DRAW_POSITION_LIMIT = 1 << 30;

// Draws `image` with its remap bits at (x, y): the image's top-left pixel lands at
// (x + x offset, y + y offset), or at (x, y) with `top_left`. `third_colour` is the
// colour number of a three-colour draw. On a zoomed-out target the half-size images are
// followed through their zoom offsets and the rest is subsampled. The target's width and
// height are multiples of 2^zoom, or 1 (a pick target of one pixel). Positions are
// clamped to +-2^30.
void draw_sprite(const DrawingTarget& target, uint32_t image, int32_t x, int32_t y, uint32_t third_colour,
                 bool top_left);

// Draws the colour image's pixels where the plain-bitmap mask is opaque (zoom 0 only);
// the mask's size and offsets place it, and the colour image is read with the mask's
// width as its row length.
void draw_sprite_through_mask(const DrawingTarget& target, uint32_t mask, uint32_t colour, int32_t x, int32_t y);

// The screen rectangle of an image drawn at (x, y): right and bottom are exclusive. The
// remap bits are ignored; an index outside the table gives an empty rectangle at (x, y).
// Inline, as every add asks it.
inline void sprite_bounds(uint32_t image, int32_t x, int32_t y, int32_t* left, int32_t* top, int32_t* right,
                          int32_t* bottom) {
    const uint32_t index = image_id_index(image);
    x = std::clamp(x, -SPRITE_DRAW_POSITION_LIMIT, SPRITE_DRAW_POSITION_LIMIT);
    y = std::clamp(y, -SPRITE_DRAW_POSITION_LIMIT, SPRITE_DRAW_POSITION_LIMIT);
    if (index >= SPRITE_TABLE_COUNT) {
        *left = *right = x;
        *top = *bottom = y;
        return;
    }
    const SpriteEntry& e = sprite_table[index];
    *left = x + e.m_XOffset;
    *top = y + e.m_YOffset;
    *right = *left + int32_t(uint16_t(e.m_Width));
    *bottom = *top + int32_t(uint16_t(e.m_Height));
}

// The offsets the last draw_sprite added (0, 0 when it was told the position is the
// top-left).
void draw_sprite_get_last_offset(int32_t* x, int32_t* y);

// Called by the view reset; drawing keeps no count, so it changes nothing.
void draw_sprite_reset_counter();

// Fills the target's whole surface (width >> zoom by height >> zoom pixels) with `colour`.
void fill_rect(const DrawingTarget& target, uint8_t colour);

// Half width, height above and depth below (0, 0) of the union of `count` consecutive
// images from `first` (remap bits carried), drawn with their offsets; each at least 1.
void measure_sprite_extents(uint32_t first, uint32_t count, uint8_t* half_width, uint8_t* above, uint8_t* below);

// Makes the remap colours (243 to 254) of a run-length image transparent; other images
// are left alone.
void sprite_rle_clear_remap_colours(uint32_t image);
