#pragma once
// A news item as the message windows show it: its text, date and what it points at.
#include <cstdint>
#include "game/core/locator_types.h"

#include "game/core/news_types.h"
#include "text_ids.h"  // generated from resources/text/english.txt

// The scenario-completed message: shown in the highlight colour.
constexpr uint16_t NEWS_STRING_SCENARIO_COMPLETED = TEXT_NEWS_SCENARIO_COMPLETED;
constexpr uint8_t NEWS_HIGHLIGHT_COLOUR_CODE = 146;

// The guest picture shown beside a guest's message.
struct NewsGuestPreview {
    uint8_t m_Bytes[4];  // 1, 1, 3, 10 when present
    uint32_t m_SpriteIndex;
    uint8_t m_Present;  // 1 when present
};

// An item as the HUD shows it (UTF-8 text, date split, jump target resolved).
struct NewsDisplayRecord {
    uint8_t m_Type;
    uint8_t m_Flags;
    uint32_t m_Subject;
    uint16_t m_Ticks;
    uint16_t m_Year;  // from 1
    uint8_t m_Month;  // month index + 2
    uint8_t m_Day;
    char m_Text[NEWS_TEXT_BYTES];
    uint8_t m_LocateFlag;        // 1: the locator is a place to go to
    uint8_t m_SubjectFlag;       // 1: the item has a subject to show
    uint8_t m_ResearchItem;      // 0xFF: none
    uint8_t m_ResearchRideType;  // 0xFF: none
    uint8_t m_ResearchRideFlag;
    uint8_t m_TextColour;
    Locator m_Locator;  // kind 255 (all bytes 0xFF): none
    NewsGuestPreview m_GuestPreview;
};
