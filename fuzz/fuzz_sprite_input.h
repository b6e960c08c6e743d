#pragma once
// The sprite data fuzz target's input: a small description of a whole sprite data file.
// The file is the project's standard one with some entries replaced and data appended to
// its block, so that a few hundred bytes reach every check of the loader:
//   byte 0     bits 0-4: the number of records; bit 5: the count field is one short;
//              bit 6: a u32 size field follows the records (else it is the block's size);
//              bit 7: a u32 follows that, the length the file is cut to (when shorter)
//   records    u16 image index (modulo the entry count), then the 16-byte file entry
//   [u32]      the size field; [u32] the file's length
//   the rest   appended to the standard data block

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/paint/sprite_data_types.h"
#include "tools/sprite_data/SpriteDataWriter.h"

constexpr uint8_t SPRITE_INPUT_RECORD_MASK = 0x1F;
constexpr uint8_t SPRITE_INPUT_SHORT_COUNT = 0x20;
constexpr uint8_t SPRITE_INPUT_SIZE_FIELD = 0x40;
constexpr uint8_t SPRITE_INPUT_CUT = 0x80;
constexpr size_t SPRITE_INPUT_RECORD_BYTES = 2 + SPRITE_FILE_ENTRY_BYTES;

// The standard file the inputs change: the project's own images.
inline std::vector<uint8_t> sprite_input_standard_file() {
    SpriteDataWriter writer;
    sprite_data_add_standard_images(writer);
    return writer.Bytes();
}
