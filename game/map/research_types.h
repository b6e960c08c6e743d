#pragma once
// The research fields kept in the park state (park offset 5,328) and the invention
// list after them (5,344), saved with the park.
//
// The invention list: invented items, the divider, the items to research in research
// order, the end of research, pairs of items that may trade places when a scenario
// starts, the end of the list. Entries after the end carry no meaning. An item is a
// ride item (bit 16; bits 0-7 the ride object slot, bits 8-15 the ride type) or a
// scenery group slot 0 to 18; in the scenario editor bit 30 marks an item a built ride
// uses and bit 29 a default scenery group (the top byte is cleared before play).
#include <cstdint>

constexpr int RESEARCH_FUNDING_LEVELS = 4;
constexpr int RESEARCH_CATEGORY_COUNT = 7;
constexpr uint8_t RESEARCH_ALL_CATEGORIES = 0x7F;
constexpr uint8_t RESEARCH_CATEGORY_SCENERY = 6;
constexpr int RESEARCH_LIST_ENTRIES = 500;
constexpr int RESEARCH_ENTRY_BYTES = 5;  // item u32, category u8: kept as bytes

// Markers of the invention list.
constexpr int32_t RESEARCH_ITEM_DIVIDER = -1;
constexpr int32_t RESEARCH_ITEM_END_OF_RESEARCH = -2;
constexpr int32_t RESEARCH_ITEM_END_OF_LIST = -3;

constexpr uint32_t RESEARCH_ITEM_RIDE = 0x10000;
constexpr uint32_t RESEARCH_ITEM_USED_BY_RIDE = 1u << 30;   // editor only
constexpr uint32_t RESEARCH_ITEM_DEFAULT_GROUP = 1u << 29;  // editor only
constexpr uint32_t RESEARCH_ITEM_IDENTITY_MASK = 0x00FFFFFF;
constexpr int RESEARCH_SCENERY_GROUP_SLOTS = 19;

enum : uint8_t {
    RESEARCH_STAGE_INITIAL = 0,  // no item chosen
    RESEARCH_STAGE_RESEARCHING = 1,
    RESEARCH_STAGE_DESIGNING = 2,
};

constexpr uint8_t RESEARCH_EXPECTED_NONE = 255;

inline constexpr bool research_item_is_marker(int32_t item) {
    return item == RESEARCH_ITEM_DIVIDER || item == RESEARCH_ITEM_END_OF_RESEARCH || item == RESEARCH_ITEM_END_OF_LIST;
}
// The editor's marks in the top byte do not make a scenery item a ride item.
inline constexpr bool research_item_is_ride(uint32_t item) {
    return !research_item_is_marker(int32_t(item)) && (item & RESEARCH_ITEM_IDENTITY_MASK) >= RESEARCH_ITEM_RIDE;
}
inline constexpr uint32_t research_ride_item(int rideType, int objectSlot) {
    return RESEARCH_ITEM_RIDE | uint32_t(rideType & 0xFF) << 8 | uint32_t(objectSlot & 0xFF);
}
inline constexpr int research_item_ride_type(uint32_t item) { return int((item >> 8) & 0xFF); }
inline constexpr int research_item_object_slot(uint32_t item) { return int(item & 0xFF); }

// One entry of the invention list as the park stores it.
struct ResearchItem {
    uint8_t m_Bytes[RESEARCH_ENTRY_BYTES];  // item u32 little-endian, category u8
};
static_assert(sizeof(ResearchItem) == 5);

struct ResearchState {
    uint8_t m_FundingLevel;  // 0 to 3
    uint8_t m_PriorityCategories;
    uint8_t m_Stage;  // RESEARCH_STAGE_*
    uint8_t m_CurrentCategory;
    uint32_t m_CurrentItem;
    uint16_t m_Progress;
    uint8_t m_ExpectedDay;       // 255: no estimate
    uint8_t m_ExpectedMonth;     // 0 to 7
    int32_t m_LastInventedItem;  // -1: none
};
static_assert(sizeof(ResearchState) == 16);

struct InventionList {
    ResearchItem m_Entries[RESEARCH_LIST_ENTRIES];
};
static_assert(sizeof(InventionList) == 2500);
