// The sprite data loader on files made from small inputs (fuzz/fuzz_sprite_input.h). After
// a load that succeeds every byte the changed and the standard entries claim is read, so a
// hole in the loader's checks shows as an overflow. The file image is kept between inputs
// and only the entries an input changed are put back. Every image read is then drawn at
// zoom 0 to 3 into a small target, in the four pixel modes by turns, so the blitters meet
// what the loader lets through.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_sprite_input.h"
#include "game/core/game_memory.h"
#include "game/core/le_fields.h"
#include "game/paint/sprite_data.h"
#include "game/paint/sprite_draw.h"

namespace {

volatile uint8_t s_Sink;

void read_image(uint32_t index, const SpriteEntry& e) {
    const uint8_t* p = e.m_Pixels;
    uint8_t sum = 0;
    if (index >= SPRITE_BASE_PALETTE && index <= SPRITE_PALETTE_LAST)
        for (int i = 0; i < e.m_Width * 3; ++i)
            sum ^= p[i];
    if (e.m_Flags & SPRITE_FLAG_RLE) {
        if (e.m_Height > 0) {
            // The blitters start at any row through the table and read on in sequence.
            const int first = e.m_Height - 1;
            const uint8_t* row = p + read_le16(p + first * 2);
            for (;;) {
                const uint8_t head = *row++;
                ++row;
                for (int i = 0; i < (head & SPRITE_RLE_LENGTH_MASK); ++i)
                    sum ^= *row++;
                if (head & SPRITE_RLE_LAST_RUN)
                    break;
            }
            row = p + read_le16(p);
            for (int r = 0; r < e.m_Height; ++r) {
                for (;;) {
                    const uint8_t head = *row++;
                    ++row;
                    for (int i = 0; i < (head & SPRITE_RLE_LENGTH_MASK); ++i)
                        sum ^= *row++;
                    if (head & SPRITE_RLE_LAST_RUN)
                        break;
                }
            }
        }
    } else if (!(e.m_Flags & SPRITE_FLAG_COMPRESSED) && (e.m_Flags & SPRITE_FLAG_BITMAP)) {
        for (int i = 0; i < e.m_Width * e.m_Height; ++i)
            sum ^= p[i];
    }
    if ((e.m_Flags & SPRITE_FLAG_HAS_HALF_SIZE) && e.m_ZoomOffset > index)
        __builtin_trap();
    s_Sink = sum;
}

struct Standard {
    std::vector<uint8_t> m_File;
    size_t m_DataBytes = 0;
    std::vector<uint32_t> m_Images;  // entries that are not blank, and the built-in image
};

const Standard& standard() {
    static const Standard s = [] {
        Standard out;
        out.m_File = sprite_input_standard_file();
        out.m_DataBytes = out.m_File.size() - SPRITE_FILE_DATA_START;
        for (uint32_t i = 0; i < SPRITE_FILE_ENTRY_COUNT; ++i) {
            const SpriteFileEntry e = sprite_file_entry_decode(out.m_File.data() + SPRITE_FILE_HEADER_BYTES +
                                                               size_t(i) * SPRITE_FILE_ENTRY_BYTES);
            if (e.m_Offset || e.m_Width || e.m_Height || e.m_Flags != SPRITE_FLAG_BITMAP || i == SPRITE_BUILT_IN_IMAGE)
                out.m_Images.push_back(i);
        }
        return out;
    }();
    return s;
}

uint32_t take_u32(const uint8_t*& data, size_t& size) {
    uint8_t bytes[4] = {};
    const size_t n = size < 4 ? size : 4;
    std::memcpy(bytes, data, n);
    data += n;
    size -= n;
    return read_le32(bytes);
}

constexpr int SIDE = 32;
constexpr uint8_t GUARD = 0xA5;
uint8_t s_Surface[(SIDE + 2) * SIDE];

void check_guards() {
    for (int i = 0; i < SIDE; ++i)
        if (s_Surface[i] != GUARD || s_Surface[(SIDE + 1) * SIDE + i] != GUARD)
            __builtin_trap();
}

uint32_t with_mode(uint32_t index) {
    const uint32_t map = (index >> 2) % COLOUR_MAP_COUNT;
    switch (index & 3) {
    case 1: return image_id_with_colour_map(index, map);
    case 2: return image_id_translucent(index, map);
    case 3: return image_id_blend(index, map);
    default: return index;
    }
}

void draw_image(uint32_t index) {
    const SpriteEntry& e = sprite_table[index];
    // Nothing of an empty image reaches a blitter, unless it leads to a half-size one.
    if ((e.m_Width == 0 || e.m_Height == 0) && !(e.m_Flags & SPRITE_FLAG_HAS_HALF_SIZE))
        return;
    for (uint16_t zoom = 0; zoom <= 3; ++zoom) {
        const DrawingTarget target{s_Surface + SIDE,       -16,  -16, uint16_t(SIDE << zoom),
                                   uint16_t(SIDE << zoom), SIDE, zoom};
        draw_sprite(target, with_mode(index), 0, 0, index & 0xFF, false);
    }
    check_guards();
}

}  // namespace

// The data block comes from the game memory pool, as in the game.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    cGame_Utils_Memory::Create();
    sprite_draw_init_remap_tables();
    std::memset(s_Surface, GUARD, sizeof(s_Surface));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Standard& base = standard();
    static std::vector<uint8_t> s_File = base.m_File;
    if (size == 0)
        return 0;
    const uint8_t flags = *data++;
    --size;

    uint32_t touched[SPRITE_INPUT_RECORD_MASK + 1];
    int records = 0;
    const int wanted = flags & SPRITE_INPUT_RECORD_MASK;
    while (records < wanted && size >= SPRITE_INPUT_RECORD_BYTES) {
        const uint32_t index = read_le16(data) % SPRITE_FILE_ENTRY_COUNT;
        std::memcpy(s_File.data() + SPRITE_FILE_HEADER_BYTES + size_t(index) * SPRITE_FILE_ENTRY_BYTES, data + 2,
                    SPRITE_FILE_ENTRY_BYTES);
        touched[records++] = index;
        data += SPRITE_INPUT_RECORD_BYTES;
        size -= SPRITE_INPUT_RECORD_BYTES;
    }
    const uint32_t size_field =
        (flags & SPRITE_INPUT_SIZE_FIELD) ? take_u32(data, size) : uint32_t(base.m_DataBytes + size);
    const size_t cut = (flags & SPRITE_INPUT_CUT) ? take_u32(data, size) : SIZE_MAX;

    s_File.resize(base.m_File.size());
    s_File.insert(s_File.end(), data, data + size);
    write_le32(s_File.data(), SPRITE_FILE_ENTRY_COUNT - ((flags & SPRITE_INPUT_SHORT_COUNT) ? 1 : 0));
    write_le32(s_File.data() + 4, size_field);
    const size_t length = cut < s_File.size() ? cut : s_File.size();

    if (sprite_data_load_bytes(s_File.data(), length) == 1) {
        for (int i = 0; i < records; ++i)
            read_image(touched[i], sprite_table[touched[i]]);
        for (uint32_t index : base.m_Images)
            read_image(index, sprite_table[index]);
        for (int i = 0; i < records; ++i)
            draw_image(touched[i]);
        for (uint32_t index : base.m_Images)
            draw_image(index);
    }

    for (int i = 0; i < records; ++i) {
        const size_t at = SPRITE_FILE_HEADER_BYTES + size_t(touched[i]) * SPRITE_FILE_ENTRY_BYTES;
        std::memcpy(s_File.data() + at, base.m_File.data() + at, SPRITE_FILE_ENTRY_BYTES);
    }
    return 0;
}
