/*
 * Makes a sprite data file in memory for tests and breaks it on request. A writer is filled with
 * the standard images and two test images and turned into bytes, then two more entries are patched
 * straight into the entry table of those bytes. The chosen fault goes in last, on top of a whole
 * file. The other helpers add colour maps, fonts and simple shapes to a writer; the values of
 * maps, glyphs and numbered boxes come from small functions of their own, so a test can work out
 * an expected pixel with the same formula.
 */
#include "tests/support/SpriteDataBuilder.h"

#include <utility>

#include "game/core/le_fields.h"
#include "game/paint/sprite_draw.h"

namespace {

// Byte position of an entry in the file image: the table follows the header and its entries have
// one fixed size. The index is not checked, so it must lie inside the table.
size_t entry_at(uint32_t index) { return SPRITE_FILE_HEADER_BYTES + size_t(index) * SPRITE_FILE_ENTRY_BYTES; }

}  // namespace

const std::vector<uint8_t>& sprite_data_test_bitmap_pixels() {
    static const std::vector<uint8_t> pixels = {1, 0, 3, 4, 5, 0};
    return pixels;
}

const std::vector<uint8_t>& sprite_data_test_rle_pixels() {
    // Four rows of five, each a different case for run-length coding: two runs with a gap between
    // them, no pixel at all, one full run, and a single pixel in the last column. RleRunPastBlock
    // counts on the last row staying one pixel.
    static const std::vector<uint8_t> pixels = {
        0, 9, 9, 0, 7, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 0, 0, 0, 0, 6,
    };
    return pixels;
}

SpriteDataWriter sprite_data_test_writer() {
    // The compressed and the half-size test entries are not set here but patched in by
    // sprite_data_test_bytes, so bytes taken straight from this writer do not have them.
    SpriteDataWriter writer;
    sprite_data_add_standard_images(writer);
    writer.SetBitmap(SPRITE_TEST_BITMAP, 3, 2, -1, -2, sprite_data_test_bitmap_pixels().data());
    writer.SetRle(SPRITE_TEST_RLE, 5, 4, -2, -4, sprite_data_test_rle_pixels().data());
    return writer;
}

SpriteFileEntry sprite_data_read_entry(const std::vector<uint8_t>& file, uint32_t index) {
    return sprite_file_entry_decode(file.data() + entry_at(index));
}

void sprite_data_patch_entry(std::vector<uint8_t>& file, uint32_t index, const SpriteFileEntry& entry) {
    sprite_file_entry_encode(entry, file.data() + entry_at(index));
}

std::vector<uint8_t> sprite_data_test_bytes(SpriteDataFault fault) {
    std::vector<uint8_t> file = sprite_data_test_writer().Bytes();
    SpriteFileEntry compressed{};
    compressed.m_Flags = SPRITE_FLAG_COMPRESSED;
    compressed.m_Width = 8;
    compressed.m_Height = 8;
    sprite_data_patch_entry(file, SPRITE_TEST_COMPRESSED, compressed);
    // The half-size entry copies the bitmap's, data offset included, and gets a zoom offset of
    // 29302 - 29300 = 2, which leads back to the bitmap.
    SpriteFileEntry half = sprite_data_read_entry(file, SPRITE_TEST_BITMAP);
    half.m_Flags |= SPRITE_FLAG_HAS_HALF_SIZE;
    half.m_ZoomOffset = uint16_t(SPRITE_TEST_HALF_SIZE - SPRITE_TEST_BITMAP);
    sprite_data_patch_entry(file, SPRITE_TEST_HALF_SIZE, half);

    // Taken while the file is still whole, as some faults below shorten it.
    const uint32_t data_size = uint32_t(file.size() - SPRITE_FILE_DATA_START);
    auto patch = [&file](uint32_t index, auto change) {
        SpriteFileEntry e = sprite_data_read_entry(file, index);
        change(e);
        sprite_data_patch_entry(file, index, e);
    };
    const SpriteFileEntry rle = sprite_data_read_entry(file, SPRITE_TEST_RLE);
    const size_t rle_start = SPRITE_FILE_DATA_START + rle.m_Offset;

    switch (fault) {
    case SpriteDataFault::None: break;
    case SpriteDataFault::TruncatedHeader: file.resize(5); break;
    case SpriteDataFault::WrongCount: write_le32(file.data(), SPRITE_FILE_ENTRY_COUNT - 1); break;
    case SpriteDataFault::TruncatedTable: file.resize(SPRITE_FILE_DATA_START - 7); break;
    case SpriteDataFault::DataSizeBeyondFile: write_le32(file.data() + 4, 0xFFFFFFFFu); break;
    case SpriteDataFault::TruncatedData: file.resize(file.size() - 3); break;
    case SpriteDataFault::OffsetPastBlock:
        patch(0, [data_size](SpriteFileEntry& e) { e.m_Offset = data_size + 1; });
        break;
    case SpriteDataFault::BitmapPastBlock:
        // Two rows of 30000 pixels claim 60000 bytes for an image that has six.
        patch(SPRITE_TEST_BITMAP, [](SpriteFileEntry& e) { e.m_Width = 30000; });
        break;
    case SpriteDataFault::NegativeSize: patch(SPRITE_TEST_BITMAP, [](SpriteFileEntry& e) { e.m_Width = -1; }); break;
    case SpriteDataFault::PalettePastBlock:
        patch(SPRITE_LIGHT_CYCLE, [](SpriteFileEntry& e) { e.m_Width = 32000; });
        break;
    case SpriteDataFault::RleTablePastBlock:
        // With two bytes for each row offset, 30000 rows would need a table of 60000 bytes.
        patch(SPRITE_TEST_RLE, [](SpriteFileEntry& e) { e.m_Height = 30000; });
        break;
    case SpriteDataFault::RleRowOutOfOrder:
        // A row offset is two bytes, so positions 2 and 4 start those of rows 1 and 2. Both bytes
        // have to move, or the result would be two mixed offsets instead of two swapped ones.
        std::swap(file[rle_start + 2], file[rle_start + 4]);
        std::swap(file[rle_start + 3], file[rle_start + 5]);
        break;
    // The run's length byte is the third from the end. Its new value claims five pixels where one
    // pixel byte is left.
    case SpriteDataFault::RleRunPastBlock: {
        // The last row is one last run of one pixel at the end of the block.
        file[file.size() - 3] = uint8_t(SPRITE_RLE_LAST_RUN | 5);
        break;
    }
    case SpriteDataFault::ZoomOffsetBelowZero:
        // Image 5 less an offset of 6 gives image -1.
        patch(5, [](SpriteFileEntry& e) {
            e.m_Flags |= SPRITE_FLAG_HAS_HALF_SIZE;
            e.m_ZoomOffset = 6;
        });
        break;
    case SpriteDataFault::PalettePastIndex255:
        // The three colours' bytes are there; only the palette index is out of range.
        patch(SPRITE_LIGHT_CYCLE, [](SpriteFileEntry& e) { e.m_XOffset = 254; });
        break;
    case SpriteDataFault::PaletteBelowIndex0:
        patch(SPRITE_LIGHT_CYCLE, [](SpriteFileEntry& e) { e.m_XOffset = -1; });
        break;
    case SpriteDataFault::BuiltInTooLarge:
        patch(SPRITE_BUILT_IN_IMAGE, [](SpriteFileEntry& e) { e.m_Width = SPRITE_BUILT_IN_MAX_SIDE + 1; });
        break;
    }
    return file;
}

// ---- Images for drawing and painting tests -----------------------------------------------------

uint8_t sprite_data_test_blend(uint8_t source, uint8_t target) { return uint8_t(((source * 7) ^ target) | 1); }

// The ramp covers 12 entries and starts 12 further on for each map, wrapped into 10 to 209. Map 0
// sends 243 to 10; map 17 sends 254 to 10 + (204 + 11) % 200 = 25. Maps 50 apart share a ramp,
// since 50 * 12 is a multiple of 200.
uint8_t sprite_data_test_map_entry(uint32_t c, int i) {
    if (i >= 243 && i <= 254)
        return uint8_t(10 + (c * 12 + uint32_t(i - 243)) % 200);
    return uint8_t(i);
}

void sprite_data_add_test_colour_maps(SpriteDataWriter& writer) {
    for (uint32_t c = 0; c < uint32_t(COLOUR_MAP_COUNT); ++c) {
        if (c == SPRITE_TEST_BLEND_MAP) {
            // The blend map has no table for source 0, so source s starts at (s - 1) * 256: source
            // 1 on target 0 is byte 0, source 2 on target 5 is byte 261.
            std::vector<uint8_t> blend(COLOUR_MAP_BLEND_BYTES);
            for (int s = 1; s < 256; ++s)
                for (int d = 0; d < 256; ++d)
                    blend[size_t(s - 1) * 256 + size_t(d)] = sprite_data_test_blend(uint8_t(s), uint8_t(d));
            writer.SetTable(colour_map_table[c], blend.data(), blend.size());
            continue;
        }
        uint8_t map[256];
        for (int i = 0; i < 256; ++i)
            map[i] = sprite_data_test_map_entry(c, i);
        writer.SetTable(colour_map_table[c], map, sizeof(map));
    }
}

// Widths run from 2 to 7 and do not depend on the font: character 65 is 65 % 6 + 2 = 7 wide.
int sprite_data_test_glyph_width(int, int c) { return c % 6 + 2; }

uint8_t sprite_data_test_glyph_pixel(int, int u, int v) { return u == 0 ? 0 : uint8_t((u + v) % 4 + 1); }

void sprite_data_add_test_fonts(SpriteDataWriter& writer) {
    // First image of each font. They lie 224 apart, one image for each character from 32 to 255,
    // so character 65 of font 2 is image 4341 + 33 = 4374.
    constexpr uint32_t BASES[4] = {3893, 4117, 4341, 4565};
    for (int font = 0; font < 4; ++font) {
        for (int c = 32; c < 256; ++c) {
            const int width = sprite_data_test_glyph_width(font, c);
            std::vector<uint8_t> pixels(size_t(width) * 8);
            for (int v = 0; v < 8; ++v)
                for (int u = 0; u < width; ++u)
                    pixels[size_t(v * width + u)] = font == 2 ? sprite_data_test_glyph_pixel(c, u, v) : 1;
            writer.SetBitmap(BASES[font] + uint32_t(c - 32), width, 8, 0, 0, pixels.data());
        }
    }
}

// For a width of 64 the rows grow from 4 pixels to 64 at rows 15 and 16 and shrink back to 4. The
// x offset of -32 centres the shape on the sprite point.
bool sprite_data_add_diamond(SpriteDataWriter& writer, uint32_t index, int width, uint8_t colour) {
    const int height = width / 2;
    std::vector<uint8_t> pixels(size_t(width) * size_t(height), 0);
    for (int y = 0; y < height; ++y) {
        // Half the row's span grows to the middle row, then shrinks.
        const int half = y < height / 2 ? 2 * y + 2 : 2 * (height - y);
        // The span can pass the edges when the width is no multiple of 4: at width 6 the middle
        // row would run from -1 to 6, and the check cuts it to 0 to 5.
        for (int x = width / 2 - half; x < width / 2 + half; ++x)
            if (x >= 0 && x < width)
                pixels[size_t(y * width + x)] = colour;
    }
    return writer.SetRle(index, width, height, -width / 2, 0, pixels.data());
}

bool sprite_data_add_column(SpriteDataWriter& writer, uint32_t index, int width, int height, uint8_t colour) {
    const std::vector<uint8_t> pixels(size_t(width) * size_t(height), colour);
    return writer.SetRle(index, width, height, -width / 2, -height, pixels.data());
}

// Stays within 1 to 254, so a box never gets colour 0; box 254 has the colour of box 0 again.
uint8_t sprite_data_numbered_box_colour(int i) { return uint8_t(i % 254 + 1); }

void sprite_data_add_numbered_boxes(SpriteDataWriter& writer, uint32_t first, int count, int width, int height,
                                    int x_offset, int y_offset, bool rle) {
    for (int i = 0; i < count; ++i) {
        const std::vector<uint8_t> pixels(size_t(width) * size_t(height), sprite_data_numbered_box_colour(i));
        if (rle)
            writer.SetRle(first + uint32_t(i), width, height, x_offset, y_offset, pixels.data());
        else
            writer.SetBitmap(first + uint32_t(i), width, height, x_offset, y_offset, pixels.data());
    }
}

SpriteDataWriter sprite_data_paint_writer() {
    SpriteDataWriter writer = sprite_data_test_writer();
    sprite_data_add_test_colour_maps(writer);
    sprite_data_add_test_fonts(writer);
    return writer;
}
