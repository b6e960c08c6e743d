#pragma once
// The glyph width tables of the four game fonts and text measuring. The glyph of
// character c (32 to 255) in font f is sprite FONT_SPRITE_BASE[f] + c - 32; tables are
// addressed by a font offset (224 x font) plus c - 32.
#include <cstdint>

constexpr int FONT_COUNT = 4;
constexpr int FONT_GLYPH_COUNT = 224;  // characters 32 to 255
constexpr uint32_t FONT_SPRITE_BASE[FONT_COUNT] = {3893, 4117, 4341, 4565};
// The font offset of font f is FONT_GLYPH_COUNT x f; scrolling text uses font 2.
constexpr uint16_t FONT_OFFSET_SCROLLING = 448;

// Widths in pixels: the glyph image's width minus 1 (font 2: plus 1); 0 for characters
// 123 to 158 and for glyphs without width (never negative).
extern int8_t g_FontGlyphWidths[FONT_COUNT * FONT_GLYPH_COUNT];

// Column glyphs of font 2: 8 columns of 8 shades (0 empty, 1 to 4) per character, column
// by column, top row first; the half-step table holds, for each byte, the mean (rounded
// up) of it and the byte before it in storage order.
constexpr int FONT_COLUMN_GLYPH_BYTES = 64;
extern uint8_t g_FontColumnGlyphs[FONT_GLYPH_COUNT * FONT_COLUMN_GLYPH_BYTES];
extern uint8_t g_FontColumnGlyphsHalf[FONT_GLYPH_COUNT * FONT_COLUMN_GLYPH_BYTES];

// The font offset texts are measured with (shared with the text painter).
extern uint16_t g_CurrentFontOffset;

// Builds the width tables, the column glyphs and the 32 empty scrolling text slots with
// their sprite records (game/core/scrolling_text.h); needs the sprite table loaded.
void build_font_glyph_tables();

// Width in pixels of a 0-terminated game text in the current font. Inline bytes are
// stepped over as the expander writes them (an inline image's four bytes whole); a 0 among
// the other inline bytes ends the text.
int get_string_width(const char* text);
