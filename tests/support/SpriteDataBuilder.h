#pragma once
// Sprite data files for tests, written by the project's own writer: the standard images
// plus a few test images, whole or broken in one way.

#include <cstdint>
#include <string>
#include <vector>

#include "game/paint/sprite_data.h"
#include "tools/sprite_data/SpriteDataWriter.h"

// Test images (besides the standard ones), at the end of the file so that their data
// ends the graphics data block.
constexpr uint32_t SPRITE_TEST_BITMAP = 29300;      // 3 x 2 plain bitmap
constexpr uint32_t SPRITE_TEST_COMPRESSED = 29301;  // flag 2 entry without data
constexpr uint32_t SPRITE_TEST_HALF_SIZE = 29302;   // flag 0x10, zoom offset 2 (the bitmap)
constexpr uint32_t SPRITE_TEST_RLE = 29356;         // 5 x 4 run-length rows, one row empty

// One way of breaking the file.
enum class SpriteDataFault {
    None,
    TruncatedHeader,      // 5 bytes
    WrongCount,           // 29356 entries stored
    TruncatedTable,       // cut inside the entry table
    DataSizeBeyondFile,   // the header claims 4 GB of data
    TruncatedData,        // cut 3 bytes before the end of the data block
    OffsetPastBlock,      // a blank entry pointing past the block
    BitmapPastBlock,      // a plain bitmap whose pixels run past the block
    NegativeSize,         // width -1
    PalettePastBlock,     // a palette image of more colours than the block holds
    RleTablePastBlock,    // more rows than the block holds offsets for
    RleRowOutOfOrder,     // two row offsets swapped
    RleRunPastBlock,      // the last run longer than the bytes left
    ZoomOffsetBelowZero,  // a half-size image before image 0
    PalettePastIndex255,  // three light colours from index 254
    PaletteBelowIndex0,   // light colours from index -1
    BuiltInTooLarge,      // image 5563 one pixel wider than the built-in bitmap can be
};

// The writer with the standard and the test images.
SpriteDataWriter sprite_data_test_writer();
// The test pixels of the two test images.
const std::vector<uint8_t>& sprite_data_test_bitmap_pixels();  // 3 x 2
const std::vector<uint8_t>& sprite_data_test_rle_pixels();     // 5 x 4
// The test file, broken by `fault`.
std::vector<uint8_t> sprite_data_test_bytes(SpriteDataFault fault = SpriteDataFault::None);
// Rewrites one entry of a file image in place.
void sprite_data_patch_entry(std::vector<uint8_t>& file, uint32_t index, const SpriteFileEntry& entry);
SpriteFileEntry sprite_data_read_entry(const std::vector<uint8_t>& file, uint32_t index);

// ---- Images for drawing and painting tests -----------------------------------------------------

// Colour map number of the test blend map (255 tables of 256 bytes) and its entries.
constexpr uint32_t SPRITE_TEST_BLEND_MAP = 100;
uint8_t sprite_data_test_blend(uint8_t source, uint8_t target);
// Entry i of test colour map c: the identity, but 243 to 254 go to a ramp of c's own.
uint8_t sprite_data_test_map_entry(uint32_t c, int i);
// The 147 colour maps (the blend map among them).
void sprite_data_add_test_colour_maps(SpriteDataWriter& writer);

// Glyphs of the four fonts: character c of font f is (c % 6) + 2 pixels wide and 8 high,
// offsets 0; font 2 draws shades 1 to 4 (pixel (u, v) = (u + v) % 4 + 1 in its columns
// 1 and up, column 0 empty). Characters 123 to 158 have glyphs too (they measure 0).
int sprite_data_test_glyph_width(int font, int c);
uint8_t sprite_data_test_glyph_pixel(int c, int u, int v);
void sprite_data_add_test_fonts(SpriteDataWriter& writer);

// Shapes. A diamond `width` wide and width / 2 high whose top corner is the sprite point
// (a tile's ground); a column `width` wide and `height` high standing on the sprite point
// (a support); `count` solid boxes from `first`, box i of colour (i % 254) + 1 with the
// given size and offsets (numbered images whose bounds a test knows).
bool sprite_data_add_diamond(SpriteDataWriter& writer, uint32_t index, int width, uint8_t colour);
bool sprite_data_add_column(SpriteDataWriter& writer, uint32_t index, int width, int height, uint8_t colour);
void sprite_data_add_numbered_boxes(SpriteDataWriter& writer, uint32_t first, int count, int width, int height,
                                    int x_offset, int y_offset, bool rle = false);
uint8_t sprite_data_numbered_box_colour(int i);

// The test writer with the colour maps and the fonts.
SpriteDataWriter sprite_data_paint_writer();
// Loads a writer's file into the sprite table (a game memory pool must exist).
inline bool sprite_data_load_writer(const SpriteDataWriter& writer) {
    const std::vector<uint8_t> bytes = writer.Bytes();
    return sprite_data_load_bytes(bytes.data(), bytes.size()) == 1;
}
