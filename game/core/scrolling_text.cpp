#include "game/core/scrolling_text.h"

#include <array>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/font.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/text_codes.h"
#include "game/paint/paint_session.h"
#include "game/paint/sprite_draw.h"

ScrollingTextSlot g_ScrollingTextSlots[SCROLLING_TEXT_SLOT_COUNT];
uint32_t g_ScrollingTextCounter;

// ---- Scroll paths --------------------------------------------------------------------------------

namespace {

// One sign face: where its first column lands (x, and y in half rows), how many half rows
// each further column goes down (negative: up) and how many columns it shows. Path 2f + 1
// is face f as given, path 2f its mirror image, the line tilted the other way over the
// same rows. A half row draws the column from the half-step glyphs.
struct SignFace {
    int m_X;
    int m_HalfRow;
    int m_HalfRowsPerColumn;
    int m_Length;
};

// The ride entrances' faces (paths 2, 19-23, one per entrance style) keep to the image's
// first 28 columns: the image's left edge stands over the tile's top corner, half a tile from
// its right edge, and the view paints a tile only within its own width, so columns past 31
// (and a board's frame round them) would be cut off as the name scrolls.
constexpr SignFace SIGN_FACES[SCROLL_PATH_COUNT / 2] = {
    {5, 1, 1, 32},    // a sign that falls one row every two columns
    {0, 32, 0, 28},   // entrance boards: flat
    {8, 24, 0, 48},   // wide flat banners
    {16, 16, 0, 32},  // short flat signs
    {2, 0, 1, 60},    // long sloping faces
    {4, 2, 1, 40},    //
    {0, -2, 1, 52},   // enters from the margin above the image
    {10, 8, 2, 24},   // steep faces: one row a column
    {20, 12, 2, 20},  //
    {0, 52, -1, 28},  // entrance boards: rising
    {0, 20, 0, 28},   // entrance boards: flat, higher
    {0, 18, 1, 28},   // entrance boards: falling
    {3, 50, -1, 50},  //
    {30, 10, 0, 30},  //
    {24, 4, 1, 36},   //
    {2, 60, -2, 28},  //
    {14, 36, 0, 40},  //
    {0, 0, 0, 20},    // the top row
    {7, 10, 1, 50},   //
};

using ScrollPath = std::array<ScrollPathEntry, SCROLL_PATH_MAX_ENTRIES>;

constexpr int floor_half(int half_rows) { return half_rows >= 0 ? half_rows / 2 : -((1 - half_rows) / 2); }

constexpr ScrollPath make_path(const SignFace& face, bool mirror) {
    ScrollPath path{};
    const int last = face.m_HalfRow + (face.m_Length - 1) * face.m_HalfRowsPerColumn;
    for (int k = 0; k < face.m_Length; ++k) {
        const int half = mirror ? last - k * face.m_HalfRowsPerColumn : face.m_HalfRow + k * face.m_HalfRowsPerColumn;
        const int row = floor_half(half);
        const int target = face.m_X + k + SCROLLING_TEXT_WIDTH * row;
        path[size_t(k)] = ScrollPathEntry{uint16_t(target), (half & 1) ? SCROLL_PATH_HALF_STEP : int16_t(0)};
    }
    path[size_t(face.m_Length)] = ScrollPathEntry{SCROLL_PATH_END, 0};
    return path;
}

constexpr std::array<ScrollPath, SCROLL_PATH_COUNT> make_paths() {
    std::array<ScrollPath, SCROLL_PATH_COUNT> paths{};
    for (int f = 0; f < SCROLL_PATH_COUNT / 2; ++f) {
        paths[size_t(2 * f)] = make_path(SIGN_FACES[f], true);
        paths[size_t(2 * f + 1)] = make_path(SIGN_FACES[f], false);
    }
    return paths;
}

constexpr std::array<ScrollPath, SCROLL_PATH_COUNT> SCROLL_PATHS = make_paths();

// Every column lands inside the image or the margin row above it, 8 rows tall.
constexpr bool paths_fit() {
    for (const ScrollPath& path : SCROLL_PATHS) {
        int n = 0;
        for (; n < SCROLL_PATH_MAX_ENTRIES && path[size_t(n)].m_Target != SCROLL_PATH_END; ++n) {
            const int target = int16_t(path[size_t(n)].m_Target);
            const int row = (target + SCROLLING_TEXT_WIDTH) / SCROLLING_TEXT_WIDTH - 1;  // from row -1
            const int x = target - row * SCROLLING_TEXT_WIDTH;
            if (x < 0 || x >= SCROLLING_TEXT_WIDTH || row < -1 || row + 8 > SCROLLING_TEXT_HEIGHT)
                return false;
        }
        if (n < 20 || n > 62)
            return false;
    }
    return true;
}
static_assert(paths_fit());

}  // namespace

const ScrollPathEntry* scroll_path(int n) {
    return n >= 0 && n < SCROLL_PATH_COUNT ? SCROLL_PATHS[size_t(n)].data() : nullptr;
}

// ---- Slots ---------------------------------------------------------------------------------------

namespace {

constexpr int HALF_WIDTH = SCROLLING_TEXT_WIDTH / 2;
constexpr int HALF_HEIGHT = SCROLLING_TEXT_HEIGHT / 2;
constexpr int CANVAS_BYTES = SCROLLING_TEXT_MARGIN + SCROLLING_TEXT_WIDTH * SCROLLING_TEXT_HEIGHT;

// Colours of the codes 142 to 155 inside a text.
constexpr uint8_t TEXT_COLOURS[14] = {0, 1, 2, 28, 14, 18, 20, 15, 8, 4, 22, 25, 10, 24};
constexpr uint32_t SHADE_MAP_BASE = 4947;

// The five shades of colour k: transparent, then entries 245, 247, 249, 250 of its map.
void shade_palette(uint32_t colour, uint8_t out[5]) {
    std::memset(out, 0, 5);
    const uint32_t image = SHADE_MAP_BASE + colour;
    if (image >= SPRITE_TABLE_COUNT)
        return;
    const SpriteEntry& e = sprite_table[image];
    if (sprite_data_bytes_from(e) < COLOUR_MAP_BYTES)
        return;
    out[1] = e.m_Pixels[245];
    out[2] = e.m_Pixels[247];
    out[3] = e.m_Pixels[249];
    out[4] = e.m_Pixels[250];
}

void empty_slot(ScrollingTextSlot& slot) {
    slot.m_StringId = SCROLLING_TEXT_EMPTY;
    slot.m_Position = 0;
    slot.m_Path = 0;
    slot.m_Arg0 = 0;
    slot.m_Arg1 = 0;
    slot.m_Stamp = 0;
}

// Stamps the text's columns along the path, as shades; a text without any character of
// width stops after one pass.
void stamp_text(ScrollingTextSlot& slot, const uint8_t* text, uint16_t position, const ScrollPathEntry* path,
                uint8_t palette[5]) {
    uint8_t* canvas = slot.m_Canvas;
    int remaining = position;
    int entry = 0;
    const uint8_t* p = text;
    bool had_width = false;
    for (;;) {
        const uint8_t c = *p;
        if (c == 0) {
            // Back to the start, unless a whole pass found nothing to draw.
            if (!had_width)
                return;
            had_width = false;
            p = text;
            continue;
        }
        ++p;
        if (c < 32)
            continue;
        if (c >= TEXT_COLOUR_FIRST && c <= TEXT_COLOUR_LAST) {
            shade_palette(TEXT_COLOURS[c - TEXT_COLOUR_FIRST], palette);
            continue;
        }
        const int width = g_FontGlyphWidths[FONT_OFFSET_SCROLLING + c - 32];
        if (width <= 0)
            continue;
        had_width = true;
        for (int column = 0; column < width; ++column) {
            if (remaining > 0) {
                --remaining;
                continue;
            }
            if (entry >= SCROLL_PATH_MAX_ENTRIES)
                return;
            const ScrollPathEntry e = path[entry++];
            if (e.m_Target == SCROLL_PATH_END)
                return;
            if (e.m_Target == SCROLL_PATH_SKIP || column >= 8)
                continue;
            const uint8_t* glyphs = e.m_Mode < 0 ? g_FontColumnGlyphsHalf : g_FontColumnGlyphs;
            const uint8_t* shades = glyphs + (c - 32) * FONT_COLUMN_GLYPH_BYTES + column * 8;
            const int top = SCROLLING_TEXT_MARGIN + int16_t(e.m_Target);
            for (int row = 0; row < 8; ++row) {
                const int at = top + row * SCROLLING_TEXT_WIDTH;
                if (at >= 0 && at < CANVAS_BYTES)
                    canvas[at] = shades[row];
            }
        }
    }
}

}  // namespace

void scrolling_text_init_slots() {
    for (int s = 0; s < SCROLLING_TEXT_SLOT_COUNT; ++s) {
        ScrollingTextSlot& slot = g_ScrollingTextSlots[s];
        empty_slot(slot);
        std::memset(slot.m_Canvas, 0, sizeof(slot.m_Canvas));
        std::memset(slot.m_Half, 0, sizeof(slot.m_Half));
        sprite_table[SCROLLING_TEXT_SPRITE + uint32_t(s)] =
            SpriteEntry{slot.Image(),
                        SCROLLING_TEXT_WIDTH,
                        SCROLLING_TEXT_HEIGHT,
                        0,
                        0,
                        uint16_t(SPRITE_FLAG_BITMAP | SPRITE_FLAG_HAS_HALF_SIZE),
                        uint16_t(SCROLLING_TEXT_SPRITE - SCROLLING_TEXT_SPRITE_HALF),
                        uint32_t(SCROLLING_TEXT_WIDTH * SCROLLING_TEXT_HEIGHT)};
        sprite_table[SCROLLING_TEXT_SPRITE_HALF + uint32_t(s)] = SpriteEntry{
            slot.m_Half, HALF_WIDTH, HALF_HEIGHT, 0, 0, SPRITE_FLAG_BITMAP, 0, uint32_t(sizeof(slot.m_Half))};
    }
}

uint32_t scrolling_text_image(const char* text, uint16_t string_id, uint16_t position, uint16_t path) {
    const DrawingTarget* target = g_PaintSession.m_Target;
    if (target && target->m_Zoom > 1)
        return SCROLLING_TEXT_SPRITE_NONE;
    const ScrollPathEntry* entries = scroll_path(path);
    if (!entries) {
        engine_log("Scrolling text: path %u does not exist", unsigned(path));
        return SCROLLING_TEXT_SPRITE_NONE;
    }
    const uint32_t arg0 = read_le32(g_CommonFormatArgs.m_Bytes);
    const uint32_t arg1 = read_le32(g_CommonFormatArgs.m_Bytes + 4);

    const uint32_t stamp = ++g_ScrollingTextCounter;
    int oldest = 0;
    for (int s = 0; s < SCROLLING_TEXT_SLOT_COUNT; ++s) {
        const ScrollingTextSlot& slot = g_ScrollingTextSlots[s];
        if (slot.m_Stamp < g_ScrollingTextSlots[oldest].m_Stamp)
            oldest = s;
        if (slot.m_StringId != SCROLLING_TEXT_EMPTY && slot.m_StringId == string_id && slot.m_Arg0 == arg0 &&
            slot.m_Arg1 == arg1 && slot.m_Position == position && slot.m_Path == path)
            return SCROLLING_TEXT_SPRITE + uint32_t(s);
    }

    ScrollingTextSlot& slot = g_ScrollingTextSlots[oldest];
    slot.m_StringId = string_id;
    slot.m_Arg0 = arg0;
    slot.m_Arg1 = arg1;
    slot.m_Position = position;
    slot.m_Path = path;
    slot.m_Stamp = stamp;
    std::memset(slot.m_Canvas, 0, sizeof(slot.m_Canvas));
    std::memset(slot.m_Half, 0, sizeof(slot.m_Half));

    uint8_t palette[5];
    shade_palette(g_CommonFormatArgs.m_Bytes[7] & 0x7F, palette);
    if (text)
        stamp_text(slot, reinterpret_cast<const uint8_t*>(text), position, entries, palette);

    uint8_t* image = slot.Image();
    for (int j = 0; j < HALF_HEIGHT; ++j) {
        for (int i = 0; i < HALF_WIDTH; ++i) {
            const uint8_t* block = image + (2 * j) * SCROLLING_TEXT_WIDTH + 2 * i;
            const int sum = block[0] + block[1] + block[SCROLLING_TEXT_WIDTH] + block[SCROLLING_TEXT_WIDTH + 1];
            slot.m_Half[j * HALF_WIDTH + i] = palette[sum / 4 > 4 ? 4 : sum / 4];
        }
    }
    for (int i = 0; i < SCROLLING_TEXT_WIDTH * SCROLLING_TEXT_HEIGHT; ++i)
        image[i] = palette[image[i] > 4 ? 4 : image[i]];
    return SCROLLING_TEXT_SPRITE + uint32_t(oldest);
}

void scrolling_text_invalidate_all() {
    for (ScrollingTextSlot& slot : g_ScrollingTextSlots)
        empty_slot(slot);
}
