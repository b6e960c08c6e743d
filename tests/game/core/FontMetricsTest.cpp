/*
 * Checks the tables that text drawing relies on, glyph widths and column glyphs, against a
 * generated sprite table, and the string measuring built on them. The fixture loads the sprites
 * and then builds the tables; a test that alters a sprite has to rebuild them. The current font is
 * a global offset into the width table, reset around each test.
 */
#include "game/core/font.h"

#include <gtest/gtest.h>

#include <string>

#include "game/paint/sprite_draw.h"
#include "tests/game/paint/PaintTestSupport.h"

namespace {

constexpr uint32_t IMG_TEN_WIDE = 20500;  // 10 x 2

struct FontMetrics : SpriteTableTest {
    void SetUp() override {
        SpriteDataWriter w = sprite_data_paint_writer();
        sprite_data_add_numbered_boxes(w, IMG_TEN_WIDE, 1, 10, 2, 0, 0);
        // The sprites must be in place before graphics_init_tables, which derives the font tables
        // from them.
        LoadTable(w);
        graphics_init_tables();
        g_CurrentFontOffset = 0;
    }
    void TearDown() override {
        g_CurrentFontOffset = 0;
        SpriteTableTest::TearDown();
    }
    // Each font has a run of FONT_GLYPH_COUNT widths that starts at character 32, so 'A' is entry
    // 33 of its font.
    static int width_of(int font, int c) { return g_FontGlyphWidths[font * FONT_GLYPH_COUNT + c - 32]; }
};

// Turns pixels 1 to 4 into shades 4 to 1; other pixels count as empty.
uint8_t shade_of(uint8_t pixel) { return pixel >= 1 && pixel <= 4 ? uint8_t(5 - pixel) : 0; }

}  // namespace

TEST_F(FontMetrics, GlyphWidthsByFont) {
    for (int font = 0; font < FONT_COUNT; ++font) {
        for (int c = 32; c < 256; ++c) {
            const int image = sprite_data_test_glyph_width(font, c);
            const int expected = (c >= 123 && c <= 158) ? 0 : font == 2 ? image + 1 : image - 1;
            ASSERT_EQ(width_of(font, c), expected) << font << ": " << c;
        }
    }
    // A glyph without width measures 0, not -1.
    sprite_table[FONT_SPRITE_BASE[1] + ('A' - 32)].m_Width = 0;
    // Font 2 normally adds 1, but a glyph without width stays at 0 there too.
    sprite_table[FONT_SPRITE_BASE[2] + ('B' - 32)].m_Width = 0;
    build_font_glyph_tables();
    EXPECT_EQ(width_of(1, 'A'), 0);
    EXPECT_EQ(width_of(2, 'B'), 0);
}

TEST_F(FontMetrics, StringWidthFollowsTheCodes) {
    const int a0 = width_of(0, 'A');
    const int a2 = width_of(2, 'A');
    const int b3 = width_of(3, 'B');
    struct Case {
        const char* m_Name;
        std::string m_Text;
        int m_Width;
    };
    // The code is followed by the image number in four bytes, lowest first: 20500 is 0x5014, so
    // 0x14, 0x50, 0, 0. Measuring has to step over those zeros and not take them for the end.
    const std::string image{'\x17', char(IMG_TEN_WIDE & 0xFF), char((IMG_TEN_WIDE >> 8) & 0xFF), 0, 0};
    // Literals are split after a hex escape because a following "A" would be read as another hex
    // digit.
    const Case cases[] = {
        {"empty", "", 0},
        {"an inline image then A", image + "A", 10 + a0},
        {"code 4 steps over nothing", std::string("\x04") + "A", a0},
        {"code 1 adds its byte", std::string("\x01\x09") + "A", 9 + a0},
        {"codes 2 and 3 step over a byte",
         std::string("\x02"
                     "A"
                     "\x03"
                     "A") +
             "A",
         a0},
        {"font switches", std::string("\x07") + "A" + "\x08" + "B" + "\x0a" + "A", a2 + b3 + a0},
        {"codes 17-22 step over two",
         std::string("\x11"
                     "AA") +
             "A",
         a0},
        {"codes 24-31 step over four",
         std::string("\x18"
                     "AAAA") +
             "A",
         a0},
        {"characters 123-158 measure 0", std::string("\x7b\x90\x9e"), 0},
        {"a text cut among inline bytes",
         std::string("A\x11"
                     "A"),
         a0},
    };
    for (const Case& c : cases) {
        // Each text ends in the game's 0, and nothing is read past it.
        std::string text = c.m_Text;
        EXPECT_EQ(get_string_width(text.c_str()), c.m_Width) << c.m_Name;
    }
    // The offset counts glyphs, not fonts, hence the multiplication.
    g_CurrentFontOffset = 2 * FONT_GLYPH_COUNT;
    EXPECT_EQ(get_string_width("A"), a2);
}

TEST_F(FontMetrics, ColumnGlyphsHoldShadesColumnByColumn) {
    for (int c : {int('A'), int('Z'), 200}) {
        const int width = sprite_data_test_glyph_width(2, c);
        const uint8_t* plain = g_FontColumnGlyphs + (c - 32) * FONT_COLUMN_GLYPH_BYTES;
        for (int column = 0; column < 8; ++column) {
            for (int row = 0; row < 8; ++row) {
                // Drawn at x = -1: image column u lands on column u - 1.
                const int u = column + 1;
                // Columns beyond the image's right edge must be 0.
                const uint8_t expected = u < width ? shade_of(sprite_data_test_glyph_pixel(c, u, row)) : 0;
                ASSERT_EQ(plain[column * 8 + row], expected) << c << ": " << column << "," << row;
            }
        }
    }
    EXPECT_EQ(g_FontColumnGlyphsHalf[0], (g_FontColumnGlyphs[0] + 1) / 2);
    // Each byte is averaged with the one before it, rounded up: 4 after 1 gives (4 + 1 + 1) / 2 =
    // 3. This runs on across glyph borders; byte 0 has no neighbour and counts it as 0.
    for (size_t i = 1; i < sizeof(g_FontColumnGlyphs); ++i)
        ASSERT_EQ(g_FontColumnGlyphsHalf[i], (g_FontColumnGlyphs[i] + g_FontColumnGlyphs[i - 1] + 1) / 2) << i;
}
