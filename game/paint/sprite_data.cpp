#include "game/paint/sprite_data.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "engine/EngineLog.h"
#include "game/core/game_memory.h"
#include "game/core/le_fields.h"
#include "game/files/filer.h"

SpriteEntry sprite_table[SPRITE_TABLE_COUNT];
const uint8_t* graphics_data;
uint32_t graphics_data_size;
SpriteDrawState g_SpriteDrawState;

namespace {

constexpr int PALETTE_SIZE = 256;

// The loaded block, taken from the game memory pool, and the pool generation it belongs
// to: a pool that has since released everything has taken the block with it.
uint8_t* s_Block;
uint32_t s_BlockGeneration;
uint8_t s_TableBytes[SPRITE_FILE_TABLE_BYTES];
SpriteFileEntry s_Entries[SPRITE_FILE_ENTRY_COUNT];
uint8_t s_BuiltIn[SPRITE_BUILT_IN_MAX_SIDE * SPRITE_BUILT_IN_MAX_SIDE];
char s_LastError[256];

// What is found from the pixels of the file's images at their first use (the opaque
// rectangle of a plain image, whether a run-length image's runs are solid), each with the
// pixels and size it was found for; a load forgets them all.
struct KeptRect {
    const uint8_t* m_Pixels;
    uint32_t m_DataSize;
    int16_t m_Width, m_Height;
    uint16_t m_Flags;
    bool m_SolidRuns;
    SpriteOpaqueRect m_Rect;
};
KeptRect s_Kept[SPRITE_FILE_ENTRY_COUNT];

bool kept_for(const KeptRect& kept, const SpriteEntry& e) {
    return kept.m_Pixels == e.m_Pixels && kept.m_DataSize == e.m_DataSize && kept.m_Width == e.m_Width &&
           kept.m_Height == e.m_Height && kept.m_Flags == e.m_Flags;
}

// Each run of a run-length image's rows in order, `run(row, column, pixels, length)`, while it
// returns true: false when it does not, or a row does not start where the one before ended, or a
// run leaves the data.
template <typename RUN>
bool for_each_run_in_order(const uint8_t* data, size_t size, int height, RUN&& run) {
    if (size < size_t(height) * 2)
        return false;
    size_t pos = read_le16(data);
    for (int row = 0; row < height; ++row) {
        if (read_le16(data + size_t(row) * 2) != pos)
            return false;
        for (;;) {
            if (pos + 2 > size)
                return false;
            const uint8_t head = data[pos];
            const size_t column = data[pos + 1];
            const size_t n = head & SPRITE_RLE_LENGTH_MASK;
            pos += 2;
            if (pos + n > size || !run(row, column, data + pos, n))
                return false;
            pos += n;
            if (head & SPRITE_RLE_LAST_RUN)
                break;
        }
    }
    return true;
}

// See sprite_rle_runs_solid.
bool find_solid_runs(const uint8_t* data, size_t size, int width, int height) {
    return for_each_run_in_order(data, size, height, [width](int, size_t column, const uint8_t* pixels, size_t n) {
        return column + n <= size_t(width) && std::memchr(pixels, 0, n) == nullptr;
    });
}

// Whether an entry's pixels are the loaded file's own (only those stay as they were loaded:
// other images may be redrawn in place).
bool in_file(uint32_t index, const SpriteEntry& e) {
    const uintptr_t at = reinterpret_cast<uintptr_t>(e.m_Pixels);
    const uintptr_t block = reinterpret_cast<uintptr_t>(graphics_data);
    return index < SPRITE_FILE_ENTRY_COUNT && graphics_data && at >= block && at - block < graphics_data_size;
}

SpriteOpaqueRect find_opaque_rect(const uint8_t* pixels, int width, int height) {
    SpriteOpaqueRect r{int16_t(width), int16_t(height), 0, 0};
    for (int v = 0; v < height; ++v) {
        const uint8_t* row = pixels + size_t(v) * size_t(width);
        int u0 = 0;
        while (u0 < width && row[u0] == 0)
            ++u0;
        if (u0 == width)
            continue;
        int u1 = width;
        while (row[u1 - 1] == 0)
            --u1;
        r.m_U0 = int16_t(std::min<int>(r.m_U0, u0));
        r.m_U1 = int16_t(std::max<int>(r.m_U1, u1));
        r.m_V0 = int16_t(std::min<int>(r.m_V0, v));
        r.m_V1 = int16_t(v + 1);
    }
    if (r.m_U1 <= r.m_U0)
        r = SpriteOpaqueRect{0, 0, 0, 0};
    return r;
}

// ---- Prepared rows ----
// A record per image: the entry its rows were prepared for, and where they lie in the pool. The
// pool is let go whole when it has no room for an image's rows, or a load may have changed the
// file's images: its generation then moves on, and every record's rows are made again when asked.
constexpr size_t PREPARED_POOL_BYTES = size_t(4) << 20;
constexpr uint32_t PREPARED_NONE = 0xFFFFFFFF;  // the image's rows cannot be prepared
alignas(64) uint8_t s_PreparedPool[PREPARED_POOL_BYTES];
size_t s_PreparedUsed;
uint32_t s_PreparedGeneration = 1;
SpritePreparedCounts s_PreparedCounts;

struct PreparedRecord {
    const uint8_t* m_Pixels;
    uint32_t m_DataSize;
    int16_t m_Width, m_Height;
    uint16_t m_Flags;
    bool m_Laid;            // an object laid the entry above from its own data
    uint32_t m_Generation;  // of the pool the rows were put in (0: none)
    uint32_t m_Offset;      // of the rows in the pool, or PREPARED_NONE
};
PreparedRecord s_Prepared[SPRITE_TABLE_COUNT];

bool prepared_for(const PreparedRecord& r, const SpriteEntry& e) {
    return r.m_Pixels == e.m_Pixels && r.m_DataSize == e.m_DataSize && r.m_Width == e.m_Width &&
           r.m_Height == e.m_Height && r.m_Flags == e.m_Flags;
}

void let_go_of_prepared_rows() {
    s_PreparedUsed = 0;
    if (++s_PreparedGeneration == 0)
        s_PreparedGeneration = 1;
    ++s_PreparedCounts.m_Flushes;
}

size_t prepared_bytes(int height, int blocks) {
    return size_t(height) * size_t(blocks) * (SPRITE_PREPARED_BLOCK + sizeof(uint64_t));
}

// Lays out a run-length entry's rows in the pool; PREPARED_NONE when it cannot (see
// sprite_prepared_rows). The rows are read as the run-length blitter reads them from row 0: each
// row's runs where the one before ended, which the row table must agree with, so that a draw cut
// at any row draws what the blitter would.
uint32_t prepare_rows(const SpriteEntry& e) {
    const int width = e.m_Width;
    const int height = e.m_Height;
    const int blocks = (width + SPRITE_PREPARED_BLOCK - 1) / SPRITE_PREPARED_BLOCK;
    const uint8_t* data = e.m_Pixels;
    const size_t size = sprite_data_bytes_from(e);
    if (!data || width <= 0 || height <= 0 || blocks > SPRITE_PREPARED_MAX_BLOCKS)
        return PREPARED_NONE;
    const size_t bytes = prepared_bytes(height, blocks);
    if (bytes > PREPARED_POOL_BYTES / 4)
        return PREPARED_NONE;
    // Each image's pixels start on a 64-byte line, as the blitter loads them.
    s_PreparedUsed = (s_PreparedUsed + SPRITE_PREPARED_BLOCK - 1) & ~size_t(SPRITE_PREPARED_BLOCK - 1);
    if (s_PreparedUsed + bytes > PREPARED_POOL_BYTES)
        let_go_of_prepared_rows();
    uint8_t* pixels = s_PreparedPool + s_PreparedUsed;
    const size_t pixel_bytes = size_t(height) * size_t(blocks) * SPRITE_PREPARED_BLOCK;
    uint64_t* masks = reinterpret_cast<uint64_t*>(pixels + pixel_bytes);
    std::memset(pixels, 0, bytes);
    const bool laid_out =
        for_each_run_in_order(data, size, height, [&](int v, size_t column, const uint8_t* run, size_t n) {
            uint8_t* row = pixels + size_t(v) * size_t(blocks) * SPRITE_PREPARED_BLOCK;
            uint64_t* row_masks = masks + size_t(v) * size_t(blocks);
            for (size_t u = column; u < std::min(column + n, size_t(width)); ++u) {
                const uint8_t p = run[u - column];
                if (p == 0)
                    continue;
                row[u] = p;
                row_masks[u / SPRITE_PREPARED_BLOCK] |= uint64_t(1) << (u % SPRITE_PREPARED_BLOCK);
            }
            return true;
        });
    if (!laid_out)
        return PREPARED_NONE;
    const uint32_t offset = uint32_t(s_PreparedUsed);
    s_PreparedUsed += bytes;
    ++s_PreparedCounts.m_Made;
    return offset;
}

// Logs a refusal and keeps it as the reason of the last load.
void refuse(const char* format, ...) PW_PRINTF(1, 2);
void refuse(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(s_LastError, sizeof(s_LastError), format, args);
    va_end(args);
    engine_log("%s", s_LastError);
}

// Hands a block back to the pool it came from, unless that pool released it already.
void release_block(uint8_t* block, uint32_t generation) {
    if (block && g_GameMemory && g_GameMemory->Generation() == generation)
        g_GameMemory->Free(block);
}

// The pool released everything, the block with it: the file's images keep their boxes but
// no pixels, so nothing reads the freed block (the built-in image has its own buffer).
void forget_block() {
    if (!s_Block)
        return;
    s_Block = nullptr;
    graphics_data = nullptr;
    graphics_data_size = 0;
    for (uint32_t i = 0; i < SPRITE_FILE_ENTRY_COUNT; ++i) {
        if (i == SPRITE_BUILT_IN_IMAGE)
            continue;
        sprite_table[i].m_Pixels = nullptr;
        sprite_table[i].m_DataSize = 0;
    }
}

// Where the bytes come from: the file layer or memory. Reads return the bytes read.
class SpriteDataSource {
public:
    virtual ~SpriteDataSource() = default;
    virtual size_t Read(void* buffer, size_t length) = 0;
    // Bytes from the current position to the end.
    virtual size_t Remaining() const = 0;
};

class FileSource : public SpriteDataSource {
public:
    explicit FileSource(FilerHandle* handle) : m_Handle(handle), m_Size(size_of(handle)) {}
    ~FileSource() override { filer_close(m_Handle); }
    size_t Read(void* buffer, size_t length) override {
        const int32_t n = filer_read(m_Handle, uint32_t(std::min<size_t>(length, UINT32_MAX)), buffer);
        const size_t got = n > 0 ? size_t(n) : 0;
        m_Position += got;
        return got;
    }
    size_t Remaining() const override { return m_Size > m_Position ? m_Size - m_Position : 0; }

private:
    static size_t size_of(FilerHandle* handle) {
        const int32_t size = filer_size(handle);
        return size > 0 ? size_t(size) : 0;
    }
    FilerHandle* m_Handle;
    size_t m_Size;
    size_t m_Position = 0;
};

class MemorySource : public SpriteDataSource {
public:
    MemorySource(const uint8_t* bytes, size_t size) : m_Bytes(bytes), m_Size(bytes ? size : 0) {}
    size_t Read(void* buffer, size_t length) override {
        size_t n = length < Remaining() ? length : Remaining();
        if (n)
            std::memcpy(buffer, m_Bytes + m_Position, n);
        m_Position += n;
        return n;
    }
    size_t Remaining() const override { return m_Size - m_Position; }

private:
    const uint8_t* m_Bytes;
    size_t m_Size;
    size_t m_Position = 0;
};

// Run-length rows: the row table, then every row in row order, each row's runs ending
// with the last-run bit; each table entry must be where its row follows the one before,
// since the blitters read on from the first visible row.
bool rle_fits(const uint8_t* image, size_t available, int height) {
    if (height == 0)
        return true;
    if (size_t(height) * 2 > available)
        return false;
    size_t position = read_le16(image);
    for (int row = 0; row < height; ++row) {
        const size_t start = read_le16(image + row * 2);
        if (start != position)
            return false;
        for (;;) {
            if (position + 2 > available)
                return false;
            const uint8_t head = image[position];
            position += 2;
            const size_t length = head & SPRITE_RLE_LENGTH_MASK;
            if (position + length > available)
                return false;
            position += length;
            if (head & SPRITE_RLE_LAST_RUN)
                break;
        }
    }
    return true;
}

bool is_palette_image(uint32_t index) { return index >= SPRITE_BASE_PALETTE && index <= SPRITE_PALETTE_LAST; }

// Every byte an entry's own fields imply lies inside the block.
bool entry_fits(uint32_t index, const SpriteFileEntry& e, const uint8_t* block, size_t size) {
    if (e.m_Width < 0 || e.m_Height < 0)
        return false;
    if (e.m_Offset > size)
        return false;
    if ((e.m_Flags & SPRITE_FLAG_HAS_HALF_SIZE) && e.m_ZoomOffset > index)
        return false;
    if (index == SPRITE_BUILT_IN_IMAGE)
        return true;  // replaced; its data is never read
    const size_t available = size - e.m_Offset;
    // A palette image holds three bytes per colour, whatever its drawing flags.
    if (is_palette_image(index) && size_t(e.m_Width) * 3 > available)
        return false;
    if (e.m_Flags & SPRITE_FLAG_RLE)
        return rle_fits(block + e.m_Offset, available, e.m_Height);
    if (e.m_Flags & SPRITE_FLAG_COMPRESSED)
        return true;  // never drawn
    if (e.m_Flags & SPRITE_FLAG_BITMAP)
        return size_t(e.m_Width) * size_t(e.m_Height) <= available;
    return true;
}

// The colours of a palette image replace palette entries x offset to x offset + width - 1.
bool palette_fits(uint32_t index, const SpriteFileEntry& e) {
    return !is_palette_image(index) || (e.m_XOffset >= 0 && e.m_XOffset + e.m_Width <= PALETTE_SIZE);
}

bool built_in_fits(const SpriteFileEntry& e) {
    return e.m_Width <= SPRITE_BUILT_IN_MAX_SIDE && e.m_Height <= SPRITE_BUILT_IN_MAX_SIDE;
}

// An entry the loader refuses: the data block is too small for it (or, for the two kinds
// below, the entry asks for more than the program can give); the second line says which.
bool check_entry(uint32_t index, const SpriteFileEntry& e, const uint8_t* block, size_t size) {
    if (!entry_fits(index, e, block, size)) {
        engine_log("Graphics dat has wrong size for graphdata");
        refuse("Graphics dat image %u does not fit the data (offset %u, %dx%d, flags 0x%x)", unsigned(index),
               unsigned(e.m_Offset), int(e.m_Width), int(e.m_Height), unsigned(e.m_Flags));
        return false;
    }
    if (!palette_fits(index, e)) {
        engine_log("Graphics dat has wrong size for graphdata");
        refuse("Graphics dat image %u does not fit the palette (%d colours from index %d)", unsigned(index),
               int(e.m_Width), int(e.m_XOffset));
        return false;
    }
    if (index == SPRITE_BUILT_IN_IMAGE && !built_in_fits(e)) {
        engine_log("Graphics dat has wrong size for graphdata");
        refuse("Graphics dat image %u is larger than the built-in image can be (%dx%d, at most %dx%d)", unsigned(index),
               int(e.m_Width), int(e.m_Height), SPRITE_BUILT_IN_MAX_SIDE, SPRITE_BUILT_IN_MAX_SIDE);
        return false;
    }
    return true;
}

// The built-in image: a ringed disc filling the file entry's box, which the loader has
// checked against the cap.
void make_built_in_image(SpriteEntry& entry) {
    const int width = entry.m_Width;
    const int height = entry.m_Height;
    std::memset(s_BuiltIn, 0, sizeof(s_BuiltIn));
    const int radius = (width < height ? width : height) / 2;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int dx = 2 * x + 1 - width;
            const int dy = 2 * y + 1 - height;
            const int d2 = dx * dx + dy * dy;  // in half-pixel units
            const int r2 = 4 * radius * radius;
            if (d2 <= r2)
                s_BuiltIn[y * width + x] = d2 * 4 >= r2 * 3 ? 72 : 77;
        }
    }
    entry.m_Pixels = s_BuiltIn;
    entry.m_DataSize = uint32_t(sizeof(s_BuiltIn));
    entry.m_Flags = SPRITE_FLAG_BITMAP;
}

uint32_t s_LoadGeneration = 1;

int load_from(SpriteDataSource& source) {
    ++s_LoadGeneration;
    s_LastError[0] = '\0';
    uint8_t header[SPRITE_FILE_HEADER_BYTES];
    if (source.Read(header, sizeof(header)) < sizeof(header)) {
        refuse("Graphics dat has wrong size");
        return 0;
    }
    const uint32_t count = read_le32(header);
    const uint32_t data_size = read_le32(header + 4);
    if (count != SPRITE_FILE_ENTRY_COUNT) {
        refuse("Graphics dat has incorrect stored count (has %d should be %d)", int(count),
               int(SPRITE_FILE_ENTRY_COUNT));
        return 0;
    }
    if (source.Read(s_TableBytes, sizeof(s_TableBytes)) < sizeof(s_TableBytes)) {
        refuse("Graphics dat has wrong size for graphinfo");
        return 0;
    }
    // The stored size is checked against the bytes there before anything is allocated.
    if (data_size > source.Remaining()) {
        refuse("Graphics dat has wrong size for graphdata");
        return 0;
    }
    // The pool's blocks are at most INT32_MAX bytes.
    uint8_t* block = nullptr;
    if (g_GameMemory && data_size <= uint32_t(INT32_MAX))
        block = static_cast<uint8_t*>(g_GameMemory->Alloc(int32_t(data_size)));
    if (!block) {
        refuse("No system memory for graphics data");
        return 0;
    }
    const uint32_t generation = g_GameMemory->Generation();
    if (source.Read(block, data_size) < data_size) {
        refuse("Graphics dat has wrong size for graphdata");
        release_block(block, generation);
        return 0;
    }
    for (uint32_t i = 0; i < SPRITE_FILE_ENTRY_COUNT; ++i) {
        s_Entries[i] = sprite_file_entry_decode(s_TableBytes + i * SPRITE_FILE_ENTRY_BYTES);
        if (!check_entry(i, s_Entries[i], block, data_size)) {
            release_block(block, generation);
            return 0;
        }
    }

    release_block(s_Block, s_BlockGeneration);
    game_memory_add_release_hook(forget_block);
    std::fill(std::begin(s_Kept), std::end(s_Kept), KeptRect{});
    let_go_of_prepared_rows();
    s_Block = block;
    s_BlockGeneration = generation;
    graphics_data = s_Block;
    graphics_data_size = data_size;
    for (uint32_t i = 0; i < SPRITE_FILE_ENTRY_COUNT; ++i) {
        const SpriteFileEntry& e = s_Entries[i];
        sprite_table[i] = sprite_entry_from_file(e, graphics_data, data_size);
    }
    make_built_in_image(sprite_table[SPRITE_BUILT_IN_IMAGE]);
    g_SpriteDrawState.m_ImageId = SPRITE_BUILT_IN_IMAGE;
    g_SpriteDrawState.m_Entry = &sprite_table[SPRITE_BUILT_IN_IMAGE];
    return 1;
}

}  // namespace

int load_graphics_dat() {
    const char* name = file_get_fixed_name(0);
    FilerHandle* handle = filer_open_read(name, 0, true);
    if (!handle) {
        // Not logged; the reason is there for the start-up's failure report.
        // The resource folder hands out no full path: the message builds its own.
        char path[200];
        const char* folder = filer_search_path(0);
        if (folder[0])
            std::snprintf(path, sizeof(path), "%s/%s", folder, name);
        else
            std::snprintf(path, sizeof(path), "%s", name);
        std::snprintf(s_LastError, sizeof(s_LastError), "Graphics dat %s could not be opened", path);
        return 0;
    }
    FileSource source(handle);
    return load_from(source);
}

int sprite_data_load_bytes(const uint8_t* bytes, size_t size) {
    MemorySource source(bytes, size);
    return load_from(source);
}

const char* sprite_data_last_error() { return s_LastError; }

uint32_t sprite_data_generation() { return s_LoadGeneration; }

SpriteOpaqueRect sprite_opaque_rect(uint32_t index) {
    if (index >= SPRITE_TABLE_COUNT)
        return SpriteOpaqueRect{0, 0, 0, 0};
    const SpriteEntry& e = sprite_table[index];
    const SpriteOpaqueRect whole{0, 0, e.m_Width, e.m_Height};
    if (!in_file(index, e) || e.m_Width <= 0 || e.m_Height <= 0 || !(e.m_Flags & SPRITE_FLAG_BITMAP) ||
        (e.m_Flags & (SPRITE_FLAG_RLE | SPRITE_FLAG_COMPRESSED)) ||
        sprite_data_bytes_from(e) < size_t(e.m_Width) * size_t(e.m_Height))
        return whole;
    KeptRect& kept = s_Kept[index];
    if (!kept_for(kept, e))
        kept = KeptRect{e.m_Pixels,
                        e.m_DataSize,
                        e.m_Width,
                        e.m_Height,
                        e.m_Flags,
                        false,
                        find_opaque_rect(e.m_Pixels, e.m_Width, e.m_Height)};
    return kept.m_Rect;
}

bool sprite_rle_runs_solid(uint32_t index) {
    if (index >= SPRITE_FILE_ENTRY_COUNT)
        return false;
    const SpriteEntry& e = sprite_table[index];
    KeptRect& kept = s_Kept[index];
    // Only the file's own images are kept (a record made for a plain bitmap says its runs are
    // not solid): one kept for the entry as it is holds the answer, asked for at every draw.
    if (kept.m_Pixels != nullptr && kept_for(kept, e))
        return kept.m_SolidRuns;
    if (!(e.m_Flags & SPRITE_FLAG_RLE) || e.m_Width <= 0 || e.m_Height <= 0 || !in_file(index, e))
        return false;
    if (!kept_for(kept, e))
        kept =
            KeptRect{e.m_Pixels,        e.m_DataSize,
                     e.m_Width,         e.m_Height,
                     e.m_Flags,         find_solid_runs(e.m_Pixels, sprite_data_bytes_from(e), e.m_Width, e.m_Height),
                     SpriteOpaqueRect{}};
    return kept.m_SolidRuns;
}

void sprite_data_forget_image(uint32_t index) {
    if (index < SPRITE_FILE_ENTRY_COUNT)
        s_Kept[index] = KeptRect{};
    if (index < SPRITE_TABLE_COUNT)
        s_Prepared[index].m_Generation = 0;
}

namespace {

// Makes the image's record again for its entry as it is: false when its rows are not to be
// prepared. Out of line, so the kept record's check inlines where images are drawn.
[[gnu::noinline]] bool remake_prepared_record(uint32_t index, const SpriteEntry& e, PreparedRecord& r) {
    // The file's images keep their data as loaded; an object's, as it laid them. Anything else
    // may be redrawn in place.
    const bool laid = r.m_Laid && prepared_for(r, e);
    if (!(e.m_Flags & SPRITE_FLAG_RLE) || !(laid || in_file(index, e)))
        return false;
    r = PreparedRecord{e.m_Pixels, e.m_DataSize, e.m_Width, e.m_Height, e.m_Flags, laid, 0, prepare_rows(e)};
    // Making the rows may have let the pool go, which moves its generation on.
    r.m_Generation = s_PreparedGeneration;
    return true;
}

}  // namespace

bool sprite_prepared_rows(uint32_t index, SpritePreparedRows* out) {
    if (index >= SPRITE_TABLE_COUNT)
        return false;
    const SpriteEntry& e = sprite_table[index];
    PreparedRecord& r = s_Prepared[index];
    if ((r.m_Generation != s_PreparedGeneration || !prepared_for(r, e)) && !remake_prepared_record(index, e, r))
        return false;
    if (r.m_Offset == PREPARED_NONE)
        return false;
    const int blocks = (e.m_Width + SPRITE_PREPARED_BLOCK - 1) / SPRITE_PREPARED_BLOCK;
    const uint8_t* pixels = s_PreparedPool + r.m_Offset;
    out->m_Pixels = pixels;
    out->m_Masks =
        reinterpret_cast<const uint64_t*>(pixels + size_t(e.m_Height) * size_t(blocks) * SPRITE_PREPARED_BLOCK);
    out->m_Blocks = blocks;
    return true;
}

void sprite_data_images_laid(uint32_t first, uint32_t count) {
    for (uint32_t i = first; i < SPRITE_TABLE_COUNT && i - first < count; ++i) {
        const SpriteEntry& e = sprite_table[i];
        s_Prepared[i] = PreparedRecord{e.m_Pixels, e.m_DataSize, e.m_Width, e.m_Height, e.m_Flags, true, 0, 0};
    }
}

void sprite_data_images_blanked(uint32_t first, uint32_t count) {
    for (uint32_t i = first; i < SPRITE_TABLE_COUNT && i - first < count; ++i)
        s_Prepared[i] = PreparedRecord{};
}

SpritePreparedCounts sprite_prepared_counts() { return s_PreparedCounts; }

const SpriteEntry* sprite_table_get(uint32_t index) {
    if (index >= SPRITE_TABLE_COUNT) {
        engine_log("Sprite index %u is outside the sprite table", unsigned(index));
        return nullptr;
    }
    return &sprite_table[index];
}

SpriteEntry sprite_entry_from_file(const SpriteFileEntry& e, const uint8_t* block, size_t block_size) {
    SpriteEntry entry{nullptr, e.m_Width, e.m_Height, e.m_XOffset, e.m_YOffset, e.m_Flags, e.m_ZoomOffset, 0};
    if (block && e.m_Offset <= block_size) {
        entry.m_Pixels = block + e.m_Offset;
        const size_t rest = block_size - e.m_Offset;
        entry.m_DataSize = rest > UINT32_MAX ? UINT32_MAX : uint32_t(rest);
    }
    return entry;
}
