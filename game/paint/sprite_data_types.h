#pragma once
// The sprite data file and the sprite table's record. Layout (all numbers little-endian):
//   0      u32 number of entries (must be SPRITE_FILE_ENTRY_COUNT)
//   4      u32 size in bytes of the graphics data block
//   8      SPRITE_FILE_ENTRY_COUNT entries of 16 bytes (image index = position)
//   469720 the graphics data block
// Header-only: the project's sprite data writer (tools/) uses the same layout.
#include <cstddef>
#include <cstdint>

#include "game/core/le_fields.h"

constexpr uint32_t SPRITE_FILE_ENTRY_COUNT = 29357;
constexpr size_t SPRITE_FILE_HEADER_BYTES = 8;
constexpr size_t SPRITE_FILE_ENTRY_BYTES = 16;
constexpr size_t SPRITE_FILE_TABLE_BYTES = SPRITE_FILE_ENTRY_COUNT * SPRITE_FILE_ENTRY_BYTES;
constexpr size_t SPRITE_FILE_DATA_START = SPRITE_FILE_HEADER_BYTES + SPRITE_FILE_TABLE_BYTES;
static_assert(SPRITE_FILE_TABLE_BYTES == 469712);
static_assert(SPRITE_FILE_DATA_START == 469720);

// Entries 0 to 29356 are the file's images; object images follow (a temporarily loaded
// object's from 29357, loaded objects' from 62125). Objects are admitted while the image
// counter is below 291501, so the last one may end above it: the table has room for one
// more temporary window beyond that mark, and no object may pass the table.
constexpr uint32_t SPRITE_TABLE_COUNT = 291501 + 32768;

// Fixed images of the file.
constexpr uint32_t SPRITE_BASE_PALETTE = 1532;
constexpr uint32_t SPRITE_WATER_CYCLE_1 = 1533;  // three weather variants
constexpr uint32_t SPRITE_WATER_CYCLE_2 = 1536;
constexpr uint32_t SPRITE_LIGHT_CYCLE = 1539;
constexpr uint32_t SPRITE_PALETTE_LAST = 1541;
// Replaced after loading by a bitmap the program carries (its size and offsets stay
// those of the file entry); a file whose entry is larger on either side is refused.
constexpr uint32_t SPRITE_BUILT_IN_IMAGE = 5563;
constexpr int SPRITE_BUILT_IN_MAX_SIDE = 256;

enum : uint16_t {
    SPRITE_FLAG_BITMAP = 0x01,         // plain bitmap, width x height bytes
    SPRITE_FLAG_COMPRESSED = 0x02,     // a form that is never drawn
    SPRITE_FLAG_RLE = 0x04,            // run-length rows
    SPRITE_FLAG_HAS_HALF_SIZE = 0x10,  // the zoom offset names the half-size image
    SPRITE_FLAG_NO_ZOOMED_OUT = 0x20,  // not drawn on a zoomed-out target
};

// A run byte: bits 0-6 the length, bit 7 the last run of its row; then the start
// column, then the pixels.
constexpr uint8_t SPRITE_RLE_LAST_RUN = 0x80;
constexpr uint8_t SPRITE_RLE_LENGTH_MASK = 0x7F;

// One 16-byte entry of the file.
struct SpriteFileEntry {
    uint32_t m_Offset;  // from the start of the graphics data block
    int16_t m_Width;
    int16_t m_Height;
    int16_t m_XOffset;  // added to the draw position: the image's left column
    int16_t m_YOffset;  // and top row
    uint16_t m_Flags;
    uint16_t m_ZoomOffset;  // the half-size image is this index minus the zoom offset
};

// The file's numbers are little-endian (game/core/le_fields.h).
inline SpriteFileEntry sprite_file_entry_decode(const uint8_t* p) {
    SpriteFileEntry e;
    e.m_Offset = read_le32(p);
    e.m_Width = int16_t(read_le16(p + 4));
    e.m_Height = int16_t(read_le16(p + 6));
    e.m_XOffset = int16_t(read_le16(p + 8));
    e.m_YOffset = int16_t(read_le16(p + 10));
    e.m_Flags = read_le16(p + 12);
    e.m_ZoomOffset = read_le16(p + 14);
    return e;
}

inline void sprite_file_entry_encode(const SpriteFileEntry& e, uint8_t* p) {
    write_le32(p, e.m_Offset);
    write_le16(p + 4, uint16_t(e.m_Width));
    write_le16(p + 6, uint16_t(e.m_Height));
    write_le16(p + 8, uint16_t(e.m_XOffset));
    write_le16(p + 10, uint16_t(e.m_YOffset));
    write_le16(p + 12, e.m_Flags);
    write_le16(p + 14, e.m_ZoomOffset);
}

// One image of the sprite table, in memory.
struct SpriteEntry {
    const uint8_t* m_Pixels;  // inside graphics_data for the file's images
    int16_t m_Width;
    int16_t m_Height;
    int16_t m_XOffset;
    int16_t m_YOffset;
    uint16_t m_Flags;
    uint16_t m_ZoomOffset;
    uint32_t m_DataSize;  // bytes readable from m_Pixels; the blitters read no further (0: none)
};
static_assert(sizeof(void*) != 8 || sizeof(SpriteEntry) == 24);
