// The sprite data loader on arbitrary bytes. After a load that succeeds every byte the
// entries claim is read, so a hole in the loader's checks shows as an overflow.
#include <cstddef>
#include <cstdint>

#include "game/core/game_memory.h"
#include "game/core/le_fields.h"
#include "game/paint/sprite_data.h"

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

}  // namespace

// The data block comes from the game memory pool, as in the game.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    cGame_Utils_Memory::Create();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (sprite_data_load_bytes(data, size) != 1)
        return 0;
    for (uint32_t i = 0; i < SPRITE_FILE_ENTRY_COUNT; ++i)
        read_image(i, sprite_table[i]);
    return 0;
}
