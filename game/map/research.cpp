// Least body until research lands: the list and the remaining categories are kept,
// nothing is researched or invented.
#include "game/map/research.h"

#include "game/core/GameState.h"
#include "game/core/le_fields.h"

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
