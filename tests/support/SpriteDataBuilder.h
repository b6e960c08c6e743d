#pragma once
// Sprite data files for tests, written by the project's own writer: the standard images
// plus a few test images, whole or broken in one way.

#include <cstdint>
#include <string>
#include <vector>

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
