// The sprite data loader on arbitrary bytes. After a load that succeeds every byte the
// entries claim is read, so a hole in the loader's checks shows as an overflow; then every
// image is drawn at zoom 0 to 3 into a small target, in the four pixel modes by turns,
// so the blitters meet what the loader lets through.
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// 32 x 32 pixels between two guard rows that must stay untouched; the target's full-size
// sides grow with the zoom.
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
    if (sprite_data_load_bytes(data, size) != 1)
        return 0;
    for (uint32_t i = 0; i < SPRITE_FILE_ENTRY_COUNT; ++i)
        read_image(i, sprite_table[i]);
    for (uint32_t i = 0; i < SPRITE_FILE_ENTRY_COUNT; ++i)
        draw_image(i);
    return 0;
}
