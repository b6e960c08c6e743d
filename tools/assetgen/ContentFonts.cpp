#include "tools/assetgen/ContentFonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/core/font.h"

namespace {

// Pixel sizes of fonts 0, 1 and 3; font 2 is the 8 x 8 sign font.
constexpr int SIZES[4] = {9, 11, 8, 13};
constexpr int CELL = 8;

// The character a game code stands for: ASCII, then ISO 8859-1 from 159, with 180 an
// opening double quote; 0 for the codes that are no characters (123-158).
uint32_t code_point(int c) {
    if (c >= 123 && c <= 158)
        return 0;
    if (c == 180)
        return 0x201C;
    return uint32_t(c);
}

struct FaceGuard {
    FT_Library m_Library = nullptr;
    FT_Face m_Sans = nullptr;
    FT_Face m_Mono = nullptr;
    ~FaceGuard() {
        if (m_Sans)
            FT_Done_Face(m_Sans);
        if (m_Mono)
            FT_Done_Face(m_Mono);
        if (m_Library)
            FT_Done_FreeType(m_Library);
    }
};

// The digits' ink rows in the image (the first and the last), from the '0' as it is stored.
bool digit_rows(FT_Face face, int ascent, int* first, int* last) {
    if (FT_Load_Char(face, '0', FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
        return false;
    const FT_Bitmap& bm = face->glyph->bitmap;
    *first = -1;
    *last = -1;
    for (int y = 0; y < int(bm.rows); ++y)
        for (int x = 0; x < int(bm.width); ++x)
            if (bm.buffer[y * bm.pitch + x] >= 128) {
                const int row = ascent - face->glyph->bitmap_top + y;
                *first = *first < 0 ? row : *first;
                *last = row;
            }
    return *first >= 0;
}

// The plus is drawn, not taken from the font: at these sizes the font's own sits below the
// digits' middle. Two bars in the text colour with equal arms, crossing at the middle of the
// digits' rows: one pixel thick beside digits of odd height, two beside even ones, so the
// middle falls on the bars'.
void draw_plus(std::vector<uint8_t>& pixels, int width, int height, int advance, int first, int last) {
    std::fill(pixels.begin(), pixels.end(), uint8_t(0));
    const int rows = last - first + 1;
    const int stroke = rows % 2 == 1 ? 1 : 2;
    const int extent = std::max(rows - 2, stroke + 2);
    const int x0 = std::max(0, (advance - extent) / 2), y0 = first + (rows - extent) / 2;
    const int arm = (extent - stroke) / 2;
    for (int i = 0; i < extent; ++i)
        for (int j = 0; j < stroke; ++j) {
            const int points[2][2] = {{x0 + arm + j, y0 + i}, {x0 + i, y0 + arm + j}};
            for (const auto& p : points)
                if (p[0] >= 0 && p[0] < width && p[1] >= 0 && p[1] < height)
                    pixels[size_t(p[1]) * size_t(width) + size_t(p[0])] = 1;
        }
}

// The equals sign is drawn as the plus is: two bars one pixel thick, as long as the plus is
// wide, placed evenly about the middle of the digits' rows (a row apart beside digits of odd
// height, two beside even ones), so "=" and "+" sit on one line with the digits.
void draw_equals(std::vector<uint8_t>& pixels, int width, int height, int advance, int first, int last) {
    std::fill(pixels.begin(), pixels.end(), uint8_t(0));
    const int rows = last - first + 1;
    const int stroke = rows % 2 == 1 ? 1 : 2;
    const int extent = std::max(rows - 2, stroke + 2);
    const int x0 = std::max(0, (advance - extent) / 2);
    const int twiceMiddle = first + last;
    const int upper = twiceMiddle % 2 == 0 ? twiceMiddle / 2 - 1 : (twiceMiddle - 3) / 2;
    for (const int y : {upper, twiceMiddle - upper})
        for (int x = x0; x < x0 + extent; ++x)
            if (x >= 0 && x < width && y >= 0 && y < height)
                pixels[size_t(y) * size_t(width) + size_t(x)] = 1;
}

bool fail(std::string* error, const char* what, int font, int c) {
    char line[120];
    std::snprintf(line, sizeof(line), "font %d character %d: %s", font, c, what);
    *error = line;
    return false;
}

}  // namespace

bool content_add_fonts(SpriteDataWriter& writer, const std::string& sans, const std::string& mono,
                       ContentFontAdvances* advances, std::string* error) {
    FaceGuard faces;
    if (FT_Init_FreeType(&faces.m_Library) != 0) {
        *error = "the font library did not start";
        return false;
    }
    if (FT_New_Face(faces.m_Library, sans.c_str(), 0, &faces.m_Sans) != 0) {
        *error = "cannot read the font " + sans + " (package fonts-dejavu-core)";
        return false;
    }
    if (FT_New_Face(faces.m_Library, mono.c_str(), 0, &faces.m_Mono) != 0) {
        *error = "cannot read the font " + mono + " (package fonts-dejavu-core)";
        return false;
    }
    for (int font = 0; font < FONT_COUNT; ++font) {
        const bool sign = font == 2;
        FT_Face face = sign ? faces.m_Mono : faces.m_Sans;
        if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(SIZES[font])) != 0)
            return fail(error, "no such size", font, 0);
        const int ascent = int(face->size->metrics.ascender >> 6);
        const int height = sign ? CELL : int((face->size->metrics.ascender - face->size->metrics.descender) >> 6);
        int digitFirst = 0, digitLast = 0;
        if (!sign && !digit_rows(face, ascent, &digitFirst, &digitLast))
            return fail(error, "cannot be drawn", font, '0');
        for (int c = 32; c < 256; ++c) {
            const uint32_t index = FONT_SPRITE_BASE[font] + uint32_t(c - 32);
            const uint32_t cp = code_point(c);
            int advance = 0;
            const FT_GlyphSlot g = face->glyph;
            if (cp != 0) {
                if (FT_Load_Char(face, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
                    return fail(error, "cannot be drawn", font, c);
                advance = int((g->advance.x + 32) >> 6);
                if (sign)
                    advance = std::clamp(advance, 2, CELL + 1);
                else
                    advance = std::max(advance, 1);
            }
            advances->m_Advance[font][c - 32] = advance;
            if (cp == 0) {
                writer.SetBlank(index);
                continue;
            }
            // The image is the advance + 1 wide (the sign font's 1 less), never cropped.
            const int width = sign ? advance - 1 : advance + 1;
            std::vector<uint8_t> pixels(size_t(width) * size_t(height), 0);
            const FT_Bitmap& bm = g->bitmap;
            const int left = g->bitmap_left;
            const int top = (sign ? CELL - 2 : ascent) - g->bitmap_top;
            for (int y = 0; y < int(bm.rows); ++y)
                for (int x = 0; x < int(bm.width); ++x) {
                    const int px = left + x;
                    const int py = top + y;
                    if (px < 0 || py < 0 || px >= width || py >= height)
                        continue;
                    const int cover = bm.buffer[y * bm.pitch + x];
                    uint8_t value = 0;
                    if (sign)
                        value = cover >= 192 ? 1 : cover >= 128 ? 2 : cover >= 80 ? 3 : cover >= 40 ? 4 : 0;
                    else
                        value = cover >= 128 ? 1 : cover >= 48 ? 2 : 0;  // text colour, then its edge
                    pixels[size_t(py) * size_t(width) + size_t(px)] = value;
                }
            // The sign font's cell keeps the font's own.
            if (c == '+' && !sign)
                draw_plus(pixels, width, height, advance, digitFirst, digitLast);
            if (c == '=' && !sign)
                draw_equals(pixels, width, height, advance, digitFirst, digitLast);
            // The sign font is drawn one pixel left, so its image starts one to the right.
            if (!writer.SetRle(index, width, height, sign ? 1 : 0, 0, pixels.data()))
                return fail(error, "cannot be stored", font, c);
        }
    }
    return true;
}
