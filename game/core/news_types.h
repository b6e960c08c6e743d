#pragma once
// News items: the live queue and the archive, kept in the park state.
#include <cstdint>

constexpr int NEWS_LIVE_SLOTS = 11;
constexpr int NEWS_ARCHIVE_SLOTS = 50;

struct NewsItem {
    uint8_t m_Type;
    uint8_t m_Flags;
    uint8_t m_Raw[10];
    char m_Text[256];
};
static_assert(sizeof(NewsItem) == 268);

struct NewsState {
    NewsItem m_Live[NEWS_LIVE_SLOTS];
    NewsItem m_Archive[NEWS_ARCHIVE_SLOTS];
};
static_assert(sizeof(NewsState) == 61 * 268);
