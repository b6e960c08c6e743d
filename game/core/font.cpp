/*
 * Turns the loaded font sprites into lookup tables, then measures text from those tables without
 * touching the glyph sprites again. The build step fills the widths first, then draws each font-2
 * glyph into a small buffer to get its column shades, and finally sets up the scrolling text
 * slots. Measuring walks the text once, adding table widths and interpreting the control codes
 * between characters.
 */
#include "game/core/font.h"

#include <cstring>

#include "game/core/le_fields.h"
#include "game/core/scrolling_text.h"
#include "game/core/text_codes.h"
#include "game/paint/sprite_draw.h"

int8_t g_FontGlyphWidths[FONT_COUNT * FONT_GLYPH_COUNT];
uint8_t g_FontColumnGlyphs[FONT_GLYPH_COUNT * FONT_COLUMN_GLYPH_BYTES];
uint8_t g_FontColumnGlyphsHalf[FONT_GLYPH_COUNT * FONT_COLUMN_GLYPH_BYTES];
uint16_t g_CurrentFontOffset;

namespace {

constexpr int GLYPH_SIDE = 8;

// Needs c of at least 32, since c - 32 is the sprite offset. An image 6 wide gives 7 in font 2 and
// 5 in the others.
int glyph_width(int font, int c) {
    if (c >= 123 && c <= 158)
        return 0;
    const int image = sprite_table[FONT_SPRITE_BASE[font] + uint32_t(c - 32)].m_Width;
    // A glyph without width measures 0: widths feed the scroll moduli.
    if (image <= 0)
        return 0;
    const int width = font == 2 ? image + 1 : image - 1;
    // The table holds int8_t, so 128 or more would turn negative when stored.
    return width > 127 ? 127 : width;
}

// Pixel values 0 to 4 of a font-2 glyph as shades: 0 empty, then 4 down to 1.
uint8_t shade_of(uint8_t pixel) { return pixel >= 1 && pixel <= 4 ? uint8_t(5 - pixel) : 0; }

void build_column_glyphs() {
    uint8_t scratch[GLYPH_SIDE * GLYPH_SIDE];
    const DrawingTarget target{scratch, 0, 0, GLYPH_SIDE, GLYPH_SIDE, GLYPH_SIDE, 0};
    for (int c = 0; c < FONT_GLYPH_COUNT; ++c) {
        // Pixels a glyph leaves undrawn would otherwise keep the shades of the one before.
        std::memset(scratch, 0, sizeof(scratch));
        draw_sprite(target, FONT_SPRITE_BASE[2] + uint32_t(c), -1, 0, 0, false);
        uint8_t* out = g_FontColumnGlyphs + c * FONT_COLUMN_GLYPH_BYTES;
        // Transposes rows to columns: the pixel at column 2, row 5 moves from scratch[42] to
        // out[21].
        for (int column = 0; column < GLYPH_SIDE; ++column)
            for (int row = 0; row < GLYPH_SIDE; ++row)
                out[column * GLYPH_SIDE + row] = shade_of(scratch[row * GLYPH_SIDE + column]);
    }
    // Runs on across column and glyph borders; only the very first byte is averaged with 0. A 4
    // after a 1 gives (4 + 1 + 1) / 2 = 3.
    uint8_t before = 0;
    for (size_t i = 0; i < sizeof(g_FontColumnGlyphs); ++i) {
        g_FontColumnGlyphsHalf[i] = uint8_t((g_FontColumnGlyphs[i] + before + 1) / 2);
        before = g_FontColumnGlyphs[i];
    }
}

}  // namespace

void build_font_glyph_tables() {
    for (int font = 0; font < FONT_COUNT; ++font)
        for (int c = 32; c < 256; ++c)
            g_FontGlyphWidths[font * FONT_GLYPH_COUNT + c - 32] = int8_t(glyph_width(font, c));
    build_column_glyphs();
    scrolling_text_init_slots();
}

int get_string_width(const char* text) {
    if (!text)
        return 0;
    const uint8_t* s = reinterpret_cast<const uint8_t*>(text);
    // A local copy, so font codes inside the text leave the shared offset unchanged.
    int font = g_CurrentFontOffset;
    int width = 0;
    // Steps over n inline bytes; false when the text ends among them.
    auto skip = [&s](int n) {
        for (; n > 0; --n, ++s)
            if (*s == 0)
                return false;
        return true;
    };
    while (*s) {
        const uint8_t c = *s++;
        if (c >= 32) {
            // An offset beyond the tables adds no width instead of reading past the end.
            if (font >= 0 && font + c - 32 < FONT_COUNT * FONT_GLYPH_COUNT)
                width += g_FontGlyphWidths[font + c - 32];
            continue;
        }
        switch (c) {
        case TEXT_MOVE_X:
            if (*s == 0)
                return width;
            width += *s++;
            break;
        case 2:
        case 3:
            if (!skip(1))
                return width;
            break;
        case TEXT_FONT_2: font = 2 * FONT_GLYPH_COUNT; break;
        case TEXT_FONT_3: font = 3 * FONT_GLYPH_COUNT; break;
        case TEXT_FONT_1: font = 1 * FONT_GLYPH_COUNT; break;
        case TEXT_FONT_0: font = 0; break;
        case TEXT_INLINE_IMAGE: {
            // The expander writes the image id's four bytes whole, zeros included.
            const uint32_t image = read_le32(s) & IMAGE_ID_INDEX_MASK;
            // Advances without skip, which would take a zero byte of the id for the end of the
            // text.
            s += 4;
            if (image < SPRITE_TABLE_COUNT && sprite_table[image].m_Width > 0)
                width += sprite_table[image].m_Width;
            break;
        }
        default:
            // Codes 17 to 22 carry two bytes and 24 to 31 four; none of them adds width.
            if (c >= 17 && c <= 22) {
                if (!skip(2))
                    return width;
            } else if (c >= 24) {
                if (!skip(4))
                    return width;
            }
            break;
        }
    }
    return width;
}
