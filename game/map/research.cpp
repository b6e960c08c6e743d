// Research and inventions. Until research itself lands, the list and the remaining
// categories are kept and nothing is researched or invented.
#include "game/map/research.h"

#include "game/core/GameState.h"
#include "game/core/le_fields.h"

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

namespace {

constexpr int32_t RESEARCH_DIVIDER = -1;
constexpr int32_t RESEARCH_END_OF_RESEARCH = -2;
constexpr int32_t RESEARCH_END_OF_LIST = -3;

uint16_t s_RemainingCategories;

uint8_t* entry(int index) { return &g_GameState.m_Park.m_Inventions.m_Bytes[index * RESEARCH_ENTRY_BYTES]; }

int32_t entry_item(int index) { return int32_t(read_le32(entry(index))); }

void set_entry(int index, int32_t item, uint8_t category) {
    write_le32(entry(index), uint32_t(item));
    entry(index)[4] = category;
}

}  // namespace

void research_reset(bool) {}

void research_list_set_empty() {
    set_entry(0, RESEARCH_DIVIDER, 0);
    set_entry(1, RESEARCH_END_OF_RESEARCH, 0);
    set_entry(2, RESEARCH_END_OF_LIST, 0);
}

void research_update_remaining_categories() {
    uint16_t mask = 0;
    int i = 0;
    while (i < RESEARCH_LIST_ENTRIES && entry_item(i) != RESEARCH_DIVIDER && entry_item(i) != RESEARCH_END_OF_LIST)
        ++i;
    if (i < RESEARCH_LIST_ENTRIES && entry_item(i) == RESEARCH_DIVIDER)
        for (++i; i < RESEARCH_LIST_ENTRIES; ++i) {
            const int32_t item = entry_item(i);
            if (item == RESEARCH_END_OF_RESEARCH || item == RESEARCH_END_OF_LIST)
                break;
            const uint8_t category = entry(i)[4];
            if (category < 16)
                mask = uint16_t(mask | (1u << category));
        }
    s_RemainingCategories = mask;
}

uint16_t research_remaining_categories() { return s_RemainingCategories; }
