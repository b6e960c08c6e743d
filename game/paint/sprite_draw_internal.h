#pragma once
// The blitters behind draw_sprite (game/paint/sprite_draw.h), shared by its files only.
#include <cstddef>
#include <cstdint>

#include "game/paint/drawing_target.h"
#include "game/paint/sprite_data.h"

enum class BlitMode : uint8_t {
    PLAIN,         // d = s where s is opaque
    SOURCE_REMAP,  // d = T[s]
    DEST_REMAP,    // d = T[d] under opaque s
    BLEND,         // d = T[(s - 1) x 256 + d] under opaque s (run-length only)
};

// One image placed on the screen: its data (at most m_Size bytes are read), its size and
// the screen point (zoom-0 units) of its top-left pixel.
struct BlitImage {
    const uint8_t* m_Data;
    size_t m_Size;
    int32_t m_Width;
    int32_t m_Height;
    int32_t m_Left;
    int32_t m_Top;
};

// Plain bitmaps (m_Size >= width x height) at zoom 0 and zoom 1 to 3.
void blit_bitmap_unscaled(const DrawingTarget& target, const BlitImage& image, BlitMode mode, const uint8_t* remap);
void blit_bitmap_scaled(const DrawingTarget& target, const BlitImage& image, BlitMode mode, const uint8_t* remap);
// Run-length rows (m_Size >= 2 x height); false when a row ran past the image's data (the
// rows before it are drawn). `solid`: the image's runs are solid (sprite_rle_runs_solid),
// drawn in plain mode by copying them.
bool blit_rle_unscaled(const DrawingTarget& target, const BlitImage& image, BlitMode mode, const uint8_t* remap,
                       bool solid = false);
// [tests] Whether full-size plain run-length rows are drawn through byte masks, and blended
// ones looked up in blocks by byte permutes, where the machine has them (the default), or by
// the blitter every machine has; returns the setting before.
bool blit_use_masked_stores(bool on);
// Fills `rows` rows of `width` pixels 64 at a time where the machine stores 64 bytes at once and
// the width is a multiple of 64 (a full-size band's); false, leaving them, elsewhere.
bool blit_fill_rows(uint8_t* row, size_t pitch, size_t width, int rows, uint8_t colour);
// Whether a plain full-size run-length draw takes the image's prepared rows: where the machine
// stores bytes under masks (and the tests have not turned masked stores off).
bool blit_prepared_rows_on();
// Prepared rows (sprite_prepared_rows) of a run-length image at zoom 0 in plain mode: each row's
// blocks stored under their masks, cut to the target.
void blit_prepared_unscaled(const DrawingTarget& target, const BlitImage& image, const SpritePreparedRows& rows);
bool blit_rle_scaled(const DrawingTarget& target, const BlitImage& image, BlitMode mode, const uint8_t* remap);
// The colour pixels (read with the mask's width as row length; at least mask width x
// height bytes) where both they and the mask are opaque; zoom 0. Only the mask's columns
// u0 to u1 - 1 of rows v0 to v1 - 1 are visited (its opaque rectangle: outside it the
// mask is clear).
void blit_bitmap_through_mask(const DrawingTarget& target, const BlitImage& mask, const uint8_t* colour, int32_t u0,
                              int32_t v0, int32_t u1, int32_t v1);
