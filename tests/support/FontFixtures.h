#pragma once
// Bitmap fonts made at test time: glyph i is (4 + i % 5) pixels wide and a fixed height, laid
// out row by row on a 512-pixel-wide sheet, one region per glyph. Without GL the texture has
// sizes and regions only; the GL form uploads an all-white sheet, so every glyph draws as a
// solid block of the text colour.

#include <vector>

#include "tests/support/ResourceFixtures.h"

class DataTexture;

inline constexpr int FONT_SHEET_WIDTH = 512;
inline constexpr int FONT_SHEET_HEIGHT = 64;
inline constexpr int FONT_FULL_GLYPHS = 262;  // every index the character table names

inline int font_glyph_width(int glyph) { return 4 + glyph % 5; }

// `count` frames of `height` pixels; none when the sheet cannot hold them.
std::vector<SheetFrame> font_frames(int count, int height);
// Regions on a texture without a GL object; false when the sheet does not hold them.
bool font_texture(DataTexture& texture, int count = FONT_FULL_GLYPHS, int height = 8);
// The same with an uploaded white sheet (a GL context must be current).
bool font_texture_gl(DataTexture& texture, int count = FONT_FULL_GLYPHS, int height = 8);
