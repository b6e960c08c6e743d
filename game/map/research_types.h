#pragma once
// The research fields kept in the park state (park offset 5,328) and the invention
// list after them (5,344), saved with the park.
#include <cstdint>

constexpr int RESEARCH_FUNDING_LEVELS = 4;
constexpr int RESEARCH_CATEGORY_COUNT = 7;
constexpr uint8_t RESEARCH_ALL_CATEGORIES = 0x7F;
constexpr int RESEARCH_LIST_ENTRIES = 500;
constexpr int RESEARCH_ENTRY_BYTES = 5;  // item u32, category u8: kept as bytes

struct ResearchState {
    uint8_t m_FundingLevel;  // 0 to 3
    uint8_t m_PriorityCategories;
    uint8_t m_Stage;
    uint8_t m_CurrentCategory;
    uint32_t m_CurrentItem;
    uint16_t m_Progress;
    uint8_t m_ExpectedDay;  // 255: no estimate
    uint8_t m_ExpectedMonth;
    int32_t m_LastInventedItem;  // -1: none
};
static_assert(sizeof(ResearchState) == 16);

struct InventionList {
    uint8_t m_Bytes[RESEARCH_LIST_ENTRIES * RESEARCH_ENTRY_BYTES];
};
static_assert(sizeof(InventionList) == 2500);
