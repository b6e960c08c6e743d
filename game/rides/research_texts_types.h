#pragma once
// The research status texts the ride selector's research panel shows.
#include <cstdint>

constexpr int RESEARCH_TEXT_BYTES = 256;

enum : uint8_t {
    RESEARCH_LAST_NONE = 0,
    RESEARCH_LAST_RIDE = 1,
    RESEARCH_LAST_SCENERY = 2,
};
constexpr uint8_t RESEARCH_LAST_ITEM_NONE = 255;

struct ResearchStatusTexts {
    char m_Current[RESEARCH_TEXT_BYTES];
    char m_Progress[RESEARCH_TEXT_BYTES];
    char m_Expected[RESEARCH_TEXT_BYTES];
    uint8_t m_LastKind;      // RESEARCH_LAST_*
    uint8_t m_LastRideType;  // ride items only, else 255
    uint8_t m_LastItem;      // the ride object or scenery group slot; 255 when none
    char m_LastName[RESEARCH_TEXT_BYTES];
};
