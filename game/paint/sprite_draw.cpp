/*
 * Turns an image id and a position into one call of a blitter. draw_sprite looks the index up in
 * the sprite table, derives a remap table and a pixel mode from the id's remap bits, follows the
 * half-size images of a zoomed-out target, and then picks the blitter by the entry's flags. What
 * it settled on stays in g_SpriteDrawState, where draw_sprite_get_last_offset reads it afterwards.
 * The two remap tables are shared by all draws and refilled by each two- or three-colour draw, so
 * their contents belong to the latest one. Faults of image data are remembered in bit arrays, so a
 * broken image drawn every frame logs a single line until sprite_draw_forget_reports clears them.
 */
#include "game/paint/sprite_draw.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "engine/EngineLog.h"
#include "game/core/font.h"
#include "game/core/le_fields.h"
#include "game/paint/sprite_draw_internal.h"

namespace {

// At 2^30 there is room left in an int32_t to add or subtract a 16-bit image offset: 1073741824 +
// 32767 is still below 2147483647.
constexpr int32_t POSITION_LIMIT = SPRITE_DRAW_POSITION_LIMIT;

// Faults of an image's data are logged once per image; indices outside the table once.
uint8_t s_ReportedImages[(SPRITE_TABLE_COUNT + 7) / 8];
bool s_ReportedOutside;
// One bit for each value of a byte; report_missing_map masks the map number to 8 bits to stay
// inside.
uint8_t s_ReportedMaps[256 / 8];

// Tests and sets bit n in one go, so it is true once for each n until the bits are cleared. For n
// = 13 that is byte 1, bit 5. The caller keeps n inside the array.
bool first_report(uint8_t* bits, uint32_t n) {
    const uint8_t bit = uint8_t(1u << (n & 7));
    if (bits[n >> 3] & bit)
        return false;
    bits[n >> 3] |= bit;
    return true;
}

void report_image(uint32_t index, const char* format, ...) PW_PRINTF(2, 3);
// The index must be below SPRITE_TABLE_COUNT, as it selects a bit of s_ReportedImages. The bit is
// one per image, not per message: after one fault, a different fault of the same image is not
// logged.
void report_image(uint32_t index, const char* format, ...) {
    if (!first_report(s_ReportedImages, index))
        return;
    char line[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    // The finished text goes through "%s" so that it is not read as a format a second time.
    engine_log("%s", line);
}

void report_outside(uint32_t index) {
    if (s_ReportedOutside)
        return;
    s_ReportedOutside = true;
    engine_log("Sprite %u is outside the sprite table: not drawn", unsigned(index));
}

void report_missing_map(uint32_t map) {
    if (first_report(s_ReportedMaps, map & 0xFF))
        engine_log("Colour map %u is missing or too short: drawn without remap", unsigned(map));
}

// The image's data holds what its kind needs to be drawn.
bool data_fits(uint32_t index, const SpriteEntry& e, bool rle) {
    // Has to come before the sizes are converted to size_t, where a width of -1 would become a
    // huge number.
    if (e.m_Width < 0 || e.m_Height < 0) {
        report_image(index, "Sprite %u has a negative size (%dx%d): not drawn", unsigned(index), int(e.m_Width),
                     int(e.m_Height));
        return false;
    }
    // For run-length images this covers just the row table, two bytes a row; the runs themselves
    // are checked while they are drawn. A 64 x 31 image needs 1984 bytes as a bitmap but 62 here
    // as run-length rows. A zero side needs 0 bytes and passes, so callers test for it themselves.
    const size_t need = rle ? size_t(e.m_Height) * 2 : size_t(e.m_Width) * size_t(e.m_Height);
    if (sprite_data_bytes_from(e) < need) {
        report_image(index, "Sprite %u has %u bytes of data, fewer than its %dx%d need: not drawn", unsigned(index),
                     unsigned(sprite_data_bytes_from(e)), int(e.m_Width), int(e.m_Height));
        return false;
    }
    return true;
}

// Adds the entry's offsets to the position. Callers that were given the top-left corner subtract
// them first, so the two cancel: x 100 with offset -32 is passed as 132 and lands at 100 again.
BlitImage blit_image(const SpriteEntry& e, int32_t x, int32_t y) {
    return BlitImage{e.m_Pixels, sprite_data_bytes_from(e), e.m_Width, e.m_Height, x + e.m_XOffset, y + e.m_YOffset};
}

// Entries 243 to 254 of a remap table from the same entries of colour c's map, or the
// identity when the map is missing.
void fill_remap_range(uint8_t* table, int first, uint32_t colour) {
    // The default minimum of 256 bytes makes entries 243 to 254 readable. The identity is written
    // out when the map is missing, because the table still holds the colours of an earlier draw.
    const uint8_t* map = colour_map_data(colour);
    if (!map)
        report_missing_map(colour);
    for (int k = 0; k < 12; ++k)
        table[first + k] = map ? map[243 + k] : uint8_t(first + k);
}

// The remap table of a draw, from its id's bits; null when it has none (or its map is
// missing, which draws the image unremapped).
const uint8_t* remap_table_of(uint32_t image, uint32_t third_colour) {
    // The order of these tests matters, as IMAGE_ID_COLOUR_MAP has three meanings: beside
    // IMAGE_ID_REMAP_COLOURS it selects two colours instead of three, beside IMAGE_ID_TRANSLUCENT
    // a blend map, and alone a single map. This branch returns a table even when the colours' maps
    // are missing.
    if (image & IMAGE_ID_REMAP_COLOURS) {
        const bool two = (image & IMAGE_ID_COLOUR_MAP) != 0;
        uint8_t* table = two ? two_colour_remap_table.data() : three_colour_remap_table.data();
        fill_remap_range(table, 243, image_id_colour_1(image));
        fill_remap_range(table, 202, image_id_colour_2(image));
        if (!two)
            fill_remap_range(table, 46, third_colour);
        return table;
    }
    if (image & IMAGE_ID_TRANSLUCENT) {
        const uint32_t map = image_id_translucent_map(image);
        const bool blend = (image & IMAGE_ID_COLOUR_MAP) != 0;
        // A blend map has to hold 255 x 256 = 65280 bytes, so an ordinary 256-byte map is refused
        // here rather than read past its end.
        const uint8_t* data = colour_map_data(map, blend ? COLOUR_MAP_BLEND_BYTES : COLOUR_MAP_BYTES);
        if (!data)
            report_missing_map(map);
        return data;
    }
    if (image & IMAGE_ID_COLOUR_MAP) {
        const uint32_t map = image_id_single_map(image);
        const uint8_t* data = colour_map_data(map);
        if (!data)
            report_missing_map(map);
        return data;
    }
    return nullptr;
}

// The pixel mode of a draw (a missing remap table draws the image plain).
BlitMode mode_of(uint32_t image, bool rle, const uint8_t* remap) {
    if (!remap)
        return BlitMode::PLAIN;
    // Tests the bits in the same precedence as remap_table_of, so that the mode matches the kind
    // of table chosen there.
    if ((image & IMAGE_ID_REMAP_COLOURS) || !(image & IMAGE_ID_TRANSLUCENT))
        return BlitMode::SOURCE_REMAP;
    // The blend is for run-length images; a bitmap with both bits goes on to DEST_REMAP.
    if (rle && (image & IMAGE_ID_COLOUR_MAP))
        return BlitMode::BLEND;
    return BlitMode::DEST_REMAP;
}

int32_t clamp_position(int32_t v) { return std::clamp(v, -POSITION_LIMIT, POSITION_LIMIT); }

void log_plot_request(uint32_t image, int32_t x, int32_t y) {
    engine_log("Plot requested: ID %u, x %d, y %d", unsigned(image), int(x), int(y));
}

}  // namespace

// ---- Colour maps ---------------------------------------------------------------------------------

namespace {

constexpr std::array<uint8_t, 256> initial_remap_table() {
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[size_t(i)] = uint8_t(i);
    for (int i = 1; i <= 3; ++i)
        t[size_t(i)] = uint8_t(242 + i);
    return t;
}

}  // namespace

// The initialiser is a constant expression, so both tables are filled before any start-up code
// runs.
std::array<uint8_t, 256> two_colour_remap_table = initial_remap_table();
std::array<uint8_t, 256> three_colour_remap_table = initial_remap_table();

const uint8_t* colour_map_data(uint32_t c, size_t min_bytes) {
    if (c >= uint32_t(COLOUR_MAP_COUNT))
        return nullptr;
    // The table's values (0 gives 4947, 33 gives 3132, 44 gives 4980, 146 gives 5082) all lie
    // inside the sprite table, so the image index needs no check of its own.
    const SpriteEntry& e = sprite_table[colour_map_table[c]];
    return sprite_data_bytes_from(e) >= min_bytes ? e.m_Pixels : nullptr;
}

void sprite_draw_init_remap_tables() {
    two_colour_remap_table = initial_remap_table();
    three_colour_remap_table = initial_remap_table();
}

void sprite_draw_forget_reports() {
    std::memset(s_ReportedImages, 0, sizeof(s_ReportedImages));
    std::memset(s_ReportedMaps, 0, sizeof(s_ReportedMaps));
    s_ReportedOutside = false;
}

void graphics_init_tables() {
    sprite_draw_init_remap_tables();
    sprite_draw_forget_reports();
    build_font_glyph_tables();
}

// ---- Drawing ------------------------------------------------------------------------------------

void draw_sprite(const DrawingTarget& target, uint32_t image, int32_t x, int32_t y, uint32_t third_colour,
                 bool top_left) {
    SpriteDrawState& state = g_SpriteDrawState;
    x = clamp_position(x);
    y = clamp_position(y);
    // Stored before any check, so the state names this request even if nothing is drawn. After an
    // index outside the table, the entry, remap and last offsets are still those of an earlier
    // draw.
    state.m_ImageId = image;
    state.m_X = x;
    state.m_Y = y;
    state.m_Target = &target;
    uint32_t index = image_id_index(image);
    if (index >= SPRITE_TABLE_COUNT) {
        report_outside(index);
        return;
    }
    const SpriteEntry* e = &sprite_table[index];
    // Most of a frame's draws: plain full-size images with prepared rows, which hold all that
    // the checks below ask.
    SpritePreparedRows rows;
    // sprite_prepared_rows stands last because its first ask for an image builds the rows; the
    // cheap tests keep other draws from paying for that.
    if (target.m_Zoom == 0 && target.m_Bits && !(image & IMAGE_ID_REMAP_BITS) && (e->m_Flags & SPRITE_FLAG_RLE) &&
        blit_prepared_rows_on() && sprite_prepared_rows(index, &rows)) {
        state.m_Remap = nullptr;
        state.m_Entry = e;
        if (top_left) {
            // blit_image adds the offsets back, which puts the top-left pixel at the position
            // asked for.
            x -= e->m_XOffset;
            y -= e->m_YOffset;
        }
        state.m_LastXOffset = top_left ? 0 : e->m_XOffset;
        state.m_LastYOffset = top_left ? 0 : e->m_YOffset;
        state.m_X = x;
        state.m_Y = y;
        blit_prepared_unscaled(target, blit_image(*e, x, y), rows);
        return;
    }
    // Taken from the id before the half-size images are followed; that changes the index bits
    // alone, so the remap stays right for the image finally drawn. The shared tables are refilled
    // even when the next test ends the draw.
    state.m_Remap = remap_table_of(image, third_colour);
    state.m_Entry = e;
    if (target.m_Zoom > 3 || !target.m_Bits)
        return;

    // Zoomed out: follow the half-size images while there are any, halving the position
    // and the target each step.
    const DrawingTarget* t = &target;
    if (target.m_Zoom != 0) {
        // Halved in a local copy, kept in the drawing state once the chain ends.
        DrawingTarget scratch = target;
        // Filled when the loop ends; nothing reads through t before then.
        t = &state.m_Scratch;
        for (;;) {
            if (e->m_Flags & SPRITE_FLAG_NO_ZOOMED_OUT) {
                // Ends the draw with the state's id, entry and target still those of the request;
                // only the scratch target shows how far the halving went.
                state.m_Scratch = scratch;
                return;
            }
            // The zoom still left is handled by the scaled blitters. At zoom 3 with a single
            // half-size image, that image is drawn at zoom 2.
            if (!(e->m_Flags & SPRITE_FLAG_HAS_HALF_SIZE))
                break;
            // Without this the unsigned subtraction would wrap round to an index far outside the
            // table. As the index can only go down, it needs no check against the table's end.
            if (e->m_ZoomOffset > index) {
                state.m_Scratch = scratch;
                report_image(index, "Sprite %u: its half-size image lies %u before it, past image 0: not drawn",
                             unsigned(index), unsigned(e->m_ZoomOffset));
                return;
            }
            index -= e->m_ZoomOffset;
            image = (image & ~IMAGE_ID_INDEX_MASK) | index;
            e = &sprite_table[index];
            // Halved rounding down, so a picture lands alike on both sides of 0 (a
            // half-size image is made on the screen's 2 x 2 grid).
            x >>= 1;
            y >>= 1;
            scratch.m_X = int16_t(scratch.m_X >> 1);
            scratch.m_Y = int16_t(scratch.m_Y >> 1);
            // The pick's one-pixel target stays one pixel; any other halves with the image.
            if (scratch.m_Width != 1 || scratch.m_Height != 1) {
                // For a one-pixel target 1 >> 1 would be 0 and leave nothing to draw into.
                scratch.m_Width = uint16_t(scratch.m_Width >> 1);
                scratch.m_Height = uint16_t(scratch.m_Height >> 1);
            }
            // Each turn that goes on lowers the zoom, so the loop ends after at most three, even
            // for a zoom offset of 0 that names the same image again.
            scratch.m_Zoom = uint16_t(scratch.m_Zoom - 1);
            if (scratch.m_Zoom == 0)
                break;
        }
        state.m_Scratch = scratch;
        state.m_ImageId = image;
        state.m_Entry = e;
        state.m_Target = t;
    }

    // These are the offsets of the image the chain ended on, which may differ from those of the
    // image asked for.
    if (top_left) {
        x -= e->m_XOffset;
        y -= e->m_YOffset;
        state.m_LastXOffset = 0;
        state.m_LastYOffset = 0;
    } else {
        state.m_LastXOffset = e->m_XOffset;
        state.m_LastYOffset = e->m_YOffset;
    }
    state.m_X = x;
    state.m_Y = y;

    if (!e->m_Pixels) {
        report_image(index, "Sprite %u has no data: not drawn", unsigned(index));
        return;
    }
    const bool scaled = t->m_Zoom > 0;
    // The run-length flag is tested first, so an entry that also has the bitmap flag is drawn from
    // its runs.
    if (e->m_Flags & SPRITE_FLAG_RLE) {
        if (!data_fits(index, *e, true) || e->m_Width == 0 || e->m_Height == 0)
            return;
        const BlitImage blit = blit_image(*e, x, y);
        const BlitMode mode = mode_of(image, true, state.m_Remap);
        // Plain images whose remap map is missing draw plain too.
        if (!scaled && mode == BlitMode::PLAIN && blit_prepared_rows_on() && sprite_prepared_rows(index, &rows)) {
            // Also reached by a zoomed-out draw whose chain came down to zoom 0; the early test
            // above looks at the caller's zoom and passes those by.
            blit_prepared_unscaled(*t, blit, rows);
            return;
        }
        // The solid-runs question is put for plain full-size draws alone, where rows can be copied
        // without a look at each pixel; the other modes have to work pixel by pixel.
        const bool whole = scaled ? blit_rle_scaled(*t, blit, mode, state.m_Remap)
                                  : blit_rle_unscaled(*t, blit, mode, state.m_Remap,
                                                      mode == BlitMode::PLAIN && sprite_rle_runs_solid(index));
        if (!whole)
            report_image(index, "Sprite %u: its run-length rows run past its data: drawn in part", unsigned(index));
        return;
    }
    if (e->m_Flags & SPRITE_FLAG_COMPRESSED) {
        engine_log(scaled ? "Unhandled plot code - scaled compressed" : "Unhandled plot code - unscaled compressed");
        return;
    }
    if (e->m_Flags & SPRITE_FLAG_BITMAP) {
        if (!data_fits(index, *e, false) || e->m_Width == 0 || e->m_Height == 0)
            return;
        const BlitImage blit = blit_image(*e, x, y);
        const BlitMode mode = mode_of(image, false, state.m_Remap);
        if (scaled)
            blit_bitmap_scaled(*t, blit, mode, state.m_Remap);
        else
            blit_bitmap_unscaled(*t, blit, mode, state.m_Remap);
        return;
    }
    engine_log("Graphic plot unhandled...");
    log_plot_request(image, x, y);
}

void draw_sprite_through_mask(const DrawingTarget& target, uint32_t mask, uint32_t colour, int32_t x, int32_t y) {
    SpriteDrawState& state = g_SpriteDrawState;
    x = clamp_position(x);
    y = clamp_position(y);
    // The state's id is the colour image's, while its entry below is the mask's, since the mask
    // gives size and offsets.
    state.m_ImageId = colour;
    state.m_X = x;
    state.m_Y = y;
    state.m_Target = &target;
    state.m_Remap = nullptr;
    const uint32_t mask_index = image_id_index(mask);
    const uint32_t colour_index = image_id_index(colour);
    if (mask_index >= SPRITE_TABLE_COUNT || colour_index >= SPRITE_TABLE_COUNT) {
        report_outside(mask_index >= SPRITE_TABLE_COUNT ? mask_index : colour_index);
        return;
    }
    const SpriteEntry& m = sprite_table[mask_index];
    state.m_Entry = &m;
    if (!target.m_Bits)
        return;
    if (target.m_Zoom != 0) {
        engine_log("PLOTGRAPHICTHROUGHMASK need scaling");
        return;
    }
    if ((m.m_Flags & (SPRITE_FLAG_RLE | SPRITE_FLAG_COMPRESSED)) || !(m.m_Flags & SPRITE_FLAG_BITMAP)) {
        engine_log("Unscaled graphic plot unhandled...");
        log_plot_request(colour, x, y);
        return;
    }
    if (!m.m_Pixels) {
        report_image(mask_index, "Sprite %u has no data: not drawn", unsigned(mask_index));
        return;
    }
    if (!data_fits(mask_index, m, false) || m.m_Width == 0 || m.m_Height == 0)
        return;
    const SpriteEntry& c = sprite_table[colour_index];
    // The colour image's own width and height play no part. Under a 4 x 3 mask it needs 12 bytes,
    // and mask pixel (1, 2) takes its byte 2 * 4 + 1 = 9. An entry without data counts as 0 bytes
    // and is refused here too.
    const size_t need = size_t(m.m_Width) * size_t(m.m_Height);
    if (sprite_data_bytes_from(c) < need) {
        report_image(colour_index, "Sprite %u has fewer bytes than its mask %u needs: not drawn",
                     unsigned(colour_index), unsigned(mask_index));
        return;
    }
    state.m_LastXOffset = m.m_XOffset;
    state.m_LastYOffset = m.m_YOffset;
    // Narrows the blit to the part of the mask that has opaque pixels.
    const SpriteOpaqueRect opaque = sprite_opaque_rect(mask_index);
    blit_bitmap_through_mask(target, blit_image(m, x, y), c.m_Pixels, opaque.m_U0, opaque.m_V0, opaque.m_U1,
                             opaque.m_V1);
}

void draw_sprite_get_last_offset(int32_t* x, int32_t* y) {
    *x = g_SpriteDrawState.m_LastXOffset;
    *y = g_SpriteDrawState.m_LastYOffset;
}

void draw_sprite_reset_counter() {}

void fill_rect(const DrawingTarget& target, uint8_t colour) {
    // A 16-bit size shifted by more than 15 is 0 anyway, and a shift by 32 or more would be
    // undefined.
    if (!target.m_Bits || target.m_Zoom > 15)
        return;
    const size_t width = size_t(target.m_Width >> target.m_Zoom);
    const int height = target.m_Height >> target.m_Zoom;
    uint8_t* row = target.m_Bits;
    // True means the rows are already filled; otherwise the loops below do it, starting from the
    // same untouched row pointer.
    if (blit_fill_rows(row, target.m_Pitch, width, height, colour))
        return;
    // The view's strips are 32 units wide, 32 to 4 pixels by zoom: fixed sizes the
    // compiler stores inline.
    auto rows = [&](auto bytes) {
        for (int y = 0; y < height; ++y, row += target.m_Pitch)
            std::memset(row, colour, bytes);
    };
    // The length travels in the argument's type, so each case gets its own copy of the loop with a
    // constant memset size. A plain number would give one copy with a variable size.
    switch (width) {
    case 256: rows(std::integral_constant<size_t, 256>{}); return;
    case 32: rows(std::integral_constant<size_t, 32>{}); return;
    case 16: rows(std::integral_constant<size_t, 16>{}); return;
    case 8: rows(std::integral_constant<size_t, 8>{}); return;
    case 4: rows(std::integral_constant<size_t, 4>{}); return;
    default: break;
    }
    for (int y = 0; y < height; ++y, row += target.m_Pitch)
        std::memset(row, colour, width);
}

void measure_sprite_extents(uint32_t first, uint32_t count, uint8_t* half_width, uint8_t* above, uint8_t* below) {
    constexpr int SIDE = 200;
    static uint8_t s_Scratch[SIDE * SIDE];
    std::memset(s_Scratch, 0, sizeof(s_Scratch));
    // Position (0, 0) falls on column 100, row 100 of the scratch picture, and pixels outside its
    // 200 x 200 are cut off. The draws below go through g_SpriteDrawState and replace what the
    // last draw left there.
    const DrawingTarget scratch{s_Scratch, -100, -100, SIDE, SIDE, SIDE, 0};
    // The scratch is not cleared between images, so their non-zero pixels add up to the union.
    for (uint32_t i = 0; i < count; ++i)
        draw_sprite(scratch, first + i, 0, 0, 0, false);

    auto column_used = [](int c) {
        for (int r = 0; r < SIDE; ++r)
            if (s_Scratch[r * SIDE + c])
                return true;
        return false;
    };
    auto row_used = [](int r) {
        for (int c = 0; c < SIDE; ++c)
            if (s_Scratch[r * SIDE + c])
                return true;
        return false;
    };
    int width = 1;
    // Searches from the outside in, so the first hit is the farthest column on either side. A
    // pixel in column 70 or 130 stops at i = 30 and gives 31; pixels in column 100 alone leave 1.
    for (int i = 99; i >= 1; --i) {
        if (column_used(100 + i) || column_used(100 - i)) {
            width = i + 1;
            break;
        }
    }
    int height = 1;
    // From the top down: a first used row of 80 gives 101 - 80 = 21. The result is at most 100,
    // which fits the byte it is returned in.
    for (int r = 1; r <= 99; ++r) {
        if (row_used(r)) {
            height = 101 - r;
            break;
        }
    }
    int depth = 1;
    // From the bottom up: a last used row of 120 gives 120 - 99 = 21.
    for (int r = 199; r >= 101; --r) {
        if (row_used(r)) {
            depth = r - 99;
            break;
        }
    }
    *half_width = uint8_t(width);
    *above = uint8_t(height);
    *below = uint8_t(depth);
}

// Changes the pixels in the image's own data, so later draws of the image are affected too, and a
// second call finds nothing left to change.
void sprite_rle_clear_remap_colours(uint32_t image) {
    const uint32_t index = image_id_index(image);
    if (index >= SPRITE_TABLE_COUNT)
        return;
    const SpriteEntry& e = sprite_table[index];
    if (!(e.m_Flags & SPRITE_FLAG_RLE) || e.m_Height <= 0 || !e.m_Pixels)
        return;
    const size_t size = sprite_data_bytes_from(e);
    if (size < size_t(e.m_Height) * 2)
        return;
    // The pixels live in a block the game owns (the file's data or an object's).
    uint8_t* data = const_cast<uint8_t*>(e.m_Pixels);
    // What was kept about the image no longer holds once pixels turn transparent: prepared rows
    // would still show the old colours, and runs found solid would now have holes.
    sprite_data_forget_image(index);
    // Reads the first row's start from the row table and from there walks all rows in sequence,
    // relying on each row starting where the one before it ends.
    size_t pos = read_le16(data);
    for (int row = 0; row < e.m_Height; ++row) {
        for (;;) {
            // Data that ends early stops the walk; the rows already passed stay changed.
            if (pos + 2 > size)
                return;
            const uint8_t head = data[pos];
            const size_t n = head & SPRITE_RLE_LENGTH_MASK;
            // Steps over the run byte and the start column, which stay as they are. A run byte of
            // 0x85 means five pixels and the last run of its row.
            pos += 2;
            if (pos + n > size)
                return;
            // Pixels are overwritten with 0, the transparent value, and not removed, so run
            // lengths and row starts remain valid.
            for (size_t i = 0; i < n; ++i)
                if (data[pos + i] >= 243 && data[pos + i] <= 254)
                    data[pos + i] = 0;
            pos += n;
            if (head & SPRITE_RLE_LAST_RUN)
                break;
        }
    }
}
