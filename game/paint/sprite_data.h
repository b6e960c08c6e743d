#pragma once
// The sprite table and its loader. Every picture of the park world is an image of this
// table; the file's images are loaded at start-up and live for the whole run.
#include <cstddef>
#include <cstdint>

#include "game/paint/drawing_target.h"
#include "game/paint/sprite_data_types.h"

// The file's images (0 to 29356) and the object images registered after them.
extern SpriteEntry sprite_table[SPRITE_TABLE_COUNT];
// The file's graphics data block (null before the first load) and its size. The block is
// taken from the game memory pool (game/core/game_memory.h) and lives as long as it.
extern const uint8_t* graphics_data;
extern uint32_t graphics_data_size;

// Module state of the drawing code (game/paint/sprite_draw.h), valid during one draw and
// read afterwards: the id, position and entry as they stand after the zoom fall-back.
struct SpriteDrawState {
    uint32_t m_ImageId;
    int32_t m_X;
    int32_t m_Y;
    const DrawingTarget* m_Target;  // the caller's target, or m_Scratch when zoomed out
    DrawingTarget m_Scratch;        // the copy a zoomed-out draw halves
    const SpriteEntry* m_Entry;
    const uint8_t* m_Remap;  // null, a colour map's data or one of the two remap tables
    int32_t m_LastXOffset;
    int32_t m_LastYOffset;
};
extern SpriteDrawState g_SpriteDrawState;

// Loads fixed file 0 of the resources search path into the table: 1 when loaded, else
// 0 (a missing file silently, anything else with its message). A file whose header,
// entry table or image data does not fit its size is refused, and so are palette
// colours past palette index 255 and an image 5563 larger than SPRITE_BUILT_IN_MAX_SIDE
// on a side; a refused file leaves the table as it was. A load that works hands the
// previous block back to the pool.
int load_graphics_dat();
// The same from bytes in memory (tools and fuzzing).
int sprite_data_load_bytes(const uint8_t* bytes, size_t size);
// Why the last load failed (its last message; for a missing file the path it tried, which
// is not logged), "" after a load that worked.
const char* sprite_data_last_error();
// Changes with every load (tried) of the file's images.
uint32_t sprite_data_generation();

// The rectangle of a plain image's opaque (non-zero) pixels: columns m_U0 to m_U1 - 1 and
// rows m_V0 to m_V1 - 1, empty when it has none. For an image of the loaded file it is
// found from the pixels at its first use after the load and kept; any other image is
// taken whole, and so is an image whose data is shorter than width x height bytes.
struct SpriteOpaqueRect {
    int16_t m_U0, m_V0, m_U1, m_V1;
};
SpriteOpaqueRect sprite_opaque_rect(uint32_t index);
// Whether a run-length image's rows can be copied without a look at each pixel: each row
// starts where the one before it ends, and each of its runs lies inside the data and the
// image's width and holds no transparent pixel. Found for an image of the loaded file at its
// first use after the load and kept; false for any other image.
bool sprite_rle_runs_solid(uint32_t index);
// What was found from an image of the loaded file or prepared from an image is found again at
// its next use: for a change to its pixels in place.
void sprite_data_forget_image(uint32_t index);

// A run-length image's rows as its plain full-size draw stores them: each row in blocks of 64
// columns, a block its 64 pixels and the mask of those the row's runs draw (their opaque pixels
// inside the image's width; a later run's over an earlier one's), so a row is one masked store a
// block whatever its runs.
constexpr int SPRITE_PREPARED_BLOCK = 64;
constexpr int SPRITE_PREPARED_MAX_BLOCKS = 4;
struct SpritePreparedRows {
    const uint8_t* m_Pixels;  // row v's block b at (v * m_Blocks + b) * 64; 64-byte aligned
    const uint64_t* m_Masks;  // row v's block b at v * m_Blocks + b
    int32_t m_Blocks;
};
// The prepared rows of a run-length image, made at its first ask and kept with the entry they
// were made for, for the loaded file's images and those an object laid (sprite_data_images_laid).
// False for any other image, for one wider than SPRITE_PREPARED_MAX_BLOCKS blocks, and for one
// whose rows do not each start where the one before ends or whose runs leave its data (those are
// drawn from their runs). The rows stay valid until the next ask or load.
bool sprite_prepared_rows(uint32_t index, SpritePreparedRows* out);
// Images first to first + count - 1 now hold an object's images, laid from its data, which stays
// as it was laid until the images are blanked; or they no longer do (blanked: the data is freed).
void sprite_data_images_laid(uint32_t first, uint32_t count);
void sprite_data_images_blanked(uint32_t first, uint32_t count);
// [tests] Prepared rows kept, and times the kept ones were all let go to make room.
struct SpritePreparedCounts {
    uint32_t m_Made;
    uint32_t m_Flushes;
};
SpritePreparedCounts sprite_prepared_counts();

// The entry of an image index, or null outside the table (logged).
const SpriteEntry* sprite_table_get(uint32_t index);
// Bytes from an image's data to the end of its block (0 when it has none); for readers
// of palette images and colour maps, whose size the entry does not give.
inline size_t sprite_data_bytes_from(const SpriteEntry& entry) { return entry.m_Pixels ? entry.m_DataSize : 0; }
// The table record of a file entry whose data lies in `block` (the file's graphics data,
// or an object's image data): its pixels at the entry's offset, readable to the end of
// the block. An offset past the block gives a record without data, which is not drawn.
SpriteEntry sprite_entry_from_file(const SpriteFileEntry& entry, const uint8_t* block, size_t block_size);
