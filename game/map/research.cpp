// Research and inventions.
#include "game/map/research.h"

#include "game/core/GameState.h"

namespace {

// The availability tables: ride types (256 bits), ride objects (256 bits), then the
// scenery items, then the track pieces.
constexpr uint32_t SCENERY_BITS_OFFSET = 32 + 32;
static_assert(SCENERY_BITS_OFFSET + RESEARCH_SCENERY_ITEM_BITS / 8 <= PARK_SIZE_RESEARCH_AVAILABILITY);

uint8_t* scenery_bits() {
    return reinterpret_cast<uint8_t*>(&g_GameState.m_Park) + PARK_OFFSET_RESEARCH_AVAILABILITY + SCENERY_BITS_OFFSET;
}

}  // namespace

bool research_scenery_item_is_invented(uint16_t item) {
    return item < RESEARCH_SCENERY_ITEM_BITS && (scenery_bits()[item >> 3] & (1u << (item & 7))) != 0;
}

void research_scenery_item_set_invented(uint16_t item) {
    if (item < RESEARCH_SCENERY_ITEM_BITS)
        scenery_bits()[item >> 3] |= uint8_t(1u << (item & 7));
}

void research_scenery_item_clear_invented(uint16_t item) {
    if (item < RESEARCH_SCENERY_ITEM_BITS)
        scenery_bits()[item >> 3] &= uint8_t(~(1u << (item & 7)));
}

void research_remove_object_items(int type, int slot, const uint8_t* data, uint32_t length) {
    (void)type;
    (void)slot;
    (void)data;
    (void)length;
}
