#include "game/paint/sprite_data.h"

#include <cstring>
#include <memory>
#include <new>

#include "engine/EngineLog.h"
#include "game/core/le_fields.h"
#include "game/files/filer.h"

SpriteEntry sprite_table[SPRITE_TABLE_COUNT];
const uint8_t* graphics_data;
uint32_t graphics_data_size;
SpriteDrawState g_SpriteDrawState;

namespace {

constexpr int kBuiltInMaxSide = 64;

std::unique_ptr<uint8_t[]> s_Block;
uint8_t s_TableBytes[SPRITE_FILE_TABLE_BYTES];
SpriteFileEntry s_Entries[SPRITE_FILE_ENTRY_COUNT];
uint8_t s_BuiltIn[kBuiltInMaxSide * kBuiltInMaxSide];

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
    explicit FileSource(FilerHandle* handle) : m_Handle(handle), m_Size(filer_size(handle)) {}
    ~FileSource() override { filer_close(m_Handle); }
    size_t Read(void* buffer, size_t length) override {
        size_t n = filer_read(m_Handle, length, buffer);
        m_Position += n;
        return n;
    }
    size_t Remaining() const override { return m_Size > m_Position ? m_Size - m_Position : 0; }

private:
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

// The built-in image: a ringed disc filling the file entry's box (at most 64 x 64).
void make_built_in_image(SpriteEntry& entry) {
    int width = entry.m_Width;
    int height = entry.m_Height;
    if (width > kBuiltInMaxSide || height > kBuiltInMaxSide) {
        width = width < kBuiltInMaxSide ? width : kBuiltInMaxSide;
        height = height < kBuiltInMaxSide ? height : kBuiltInMaxSide;
        engine_log("Graphics dat image %u is larger than the built-in image: shown at %dx%d",
                   unsigned(SPRITE_BUILT_IN_IMAGE), width, height);
    }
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
    entry.m_Width = int16_t(width);
    entry.m_Height = int16_t(height);
    entry.m_Flags = SPRITE_FLAG_BITMAP;
}

int load_from(SpriteDataSource& source) {
    uint8_t header[SPRITE_FILE_HEADER_BYTES];
    if (source.Read(header, sizeof(header)) < sizeof(header)) {
        engine_log("Graphics dat has wrong size");
        return 0;
    }
    const uint32_t count = read_le32(header);
    const uint32_t data_size = read_le32(header + 4);
    if (count != SPRITE_FILE_ENTRY_COUNT) {
        engine_log("Graphics dat has incorrect stored count (has %d should be %d)", int(count),
                   int(SPRITE_FILE_ENTRY_COUNT));
        return 0;
    }
    if (source.Read(s_TableBytes, sizeof(s_TableBytes)) < sizeof(s_TableBytes)) {
        engine_log("Graphics dat has wrong size for graphinfo");
        return 0;
    }
    // The stored size is checked against the bytes there before anything is allocated.
    if (data_size > source.Remaining()) {
        engine_log("Graphics dat has wrong size for graphdata");
        return 0;
    }
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[data_size ? data_size : 1]);
    if (!block) {
        engine_log("No system memory for graphics data");
        return 0;
    }
    if (source.Read(block.get(), data_size) < data_size) {
        engine_log("Graphics dat has wrong size for graphdata");
        return 0;
    }
    for (uint32_t i = 0; i < SPRITE_FILE_ENTRY_COUNT; ++i) {
        s_Entries[i] = sprite_file_entry_decode(s_TableBytes + i * SPRITE_FILE_ENTRY_BYTES);
        if (!entry_fits(i, s_Entries[i], block.get(), data_size)) {
            engine_log("Graphics dat has wrong size for graphdata");
            engine_log("Graphics dat image %u does not fit the data (offset %u, %dx%d, flags 0x%x)", unsigned(i),
                       unsigned(s_Entries[i].m_Offset), int(s_Entries[i].m_Width), int(s_Entries[i].m_Height),
                       unsigned(s_Entries[i].m_Flags));
            return 0;
        }
    }

    s_Block = std::move(block);
    graphics_data = s_Block.get();
    graphics_data_size = data_size;
    for (uint32_t i = 0; i < SPRITE_FILE_ENTRY_COUNT; ++i) {
        const SpriteFileEntry& e = s_Entries[i];
        sprite_table[i] = SpriteEntry{
            graphics_data + e.m_Offset, e.m_Width, e.m_Height, e.m_XOffset, e.m_YOffset, e.m_Flags, e.m_ZoomOffset};
    }
    make_built_in_image(sprite_table[SPRITE_BUILT_IN_IMAGE]);
    g_SpriteDrawState.m_ImageId = SPRITE_BUILT_IN_IMAGE;
    g_SpriteDrawState.m_Entry = &sprite_table[SPRITE_BUILT_IN_IMAGE];
    return 1;
}

}  // namespace

int load_graphics_dat() {
    FilerHandle* handle = filer_open_read(file_get_fixed_name(0), 0, true);
    if (!handle)
        return 0;
    FileSource source(handle);
    return load_from(source);
}

int sprite_data_load_bytes(const uint8_t* bytes, size_t size) {
    MemorySource source(bytes, size);
    return load_from(source);
}

const SpriteEntry* sprite_table_get(uint32_t index) {
    if (index >= SPRITE_TABLE_COUNT) {
        engine_log("Sprite index %u is outside the sprite table", unsigned(index));
        return nullptr;
    }
    return &sprite_table[index];
}

size_t sprite_data_bytes_from(const SpriteEntry& entry) {
    const uint8_t* p = entry.m_Pixels;
    if (!p)
        return 0;
    if (graphics_data && p >= graphics_data && p <= graphics_data + graphics_data_size)
        return size_t(graphics_data + graphics_data_size - p);
    if (p >= s_BuiltIn && p < s_BuiltIn + sizeof(s_BuiltIn))
        return size_t(s_BuiltIn + sizeof(s_BuiltIn) - p);
    return 0;
}
