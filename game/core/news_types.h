#pragma once
// News items: the live queue and the archive, kept in the park state. Park files carry
// the items byte for byte, so every offset is fixed.
#include <cstddef>
#include <cstdint>

constexpr int NEWS_LIVE_SLOTS = 11;  // at most 10 items, then always an empty slot
constexpr int NEWS_LIVE_ITEMS = 10;
constexpr int NEWS_ARCHIVE_SLOTS = 50;  // oldest first, ending at the first empty slot
constexpr int NEWS_TEXT_BYTES = 256;

// Item types; the subject's meaning follows the type.
enum : uint8_t {
    NEWS_TYPE_NONE = 0,    // empty slot: ends the queue
    NEWS_TYPE_RIDE = 1,    // subject: ride index
    NEWS_TYPE_GUEST = 2,   // subject: sprite index of a guest
    NEWS_TYPE_PERSON = 3,  // subject: sprite index of a guest or staff member
    NEWS_TYPE_PLAIN = 4,
    NEWS_TYPE_POSITION = 5,  // subject: map position x | y << 16
    NEWS_TYPE_RESEARCH = 6,  // subject: research item
    NEWS_TYPE_NOTICE_7 = 7,
    NEWS_TYPE_NOTICE_8 = 8,
    NEWS_TYPE_NOTICE_9 = 9,
    NEWS_TYPE_NEW_LEVEL = 10,  // subject 255; a title and a second text
    NEWS_TYPE_LAST = NEWS_TYPE_NEW_LEVEL,
};

constexpr uint8_t NEWS_FLAG_READ = 0x01;

// One 268-byte item. The u32 subject sits at offset 2, so it is kept as two halves.
struct NewsItem {
    uint8_t m_Type;
    uint8_t m_Flags;  // NEWS_FLAG_*
    uint16_t m_SubjectLow;
    uint16_t m_SubjectHigh;
    uint16_t m_Ticks;      // ticks shown so far
    uint16_t m_MonthYear;  // the date counter when added
    uint8_t m_Day;         // day of the month when added, from 1
    uint8_t m_Reserved;
    char m_Text[NEWS_TEXT_BYTES];  // game character set
};
static_assert(sizeof(NewsItem) == 268);
static_assert(offsetof(NewsItem, m_Flags) == 1);
static_assert(offsetof(NewsItem, m_SubjectLow) == 2);
static_assert(offsetof(NewsItem, m_Ticks) == 6);
static_assert(offsetof(NewsItem, m_MonthYear) == 8);
static_assert(offsetof(NewsItem, m_Day) == 10);
static_assert(offsetof(NewsItem, m_Text) == 12);

inline uint32_t news_item_subject(const NewsItem& item) {
    return uint32_t(item.m_SubjectLow) | uint32_t(item.m_SubjectHigh) << 16;
}
inline void news_item_set_subject(NewsItem& item, uint32_t subject) {
    item.m_SubjectLow = uint16_t(subject);
    item.m_SubjectHigh = uint16_t(subject >> 16);
}

struct NewsState {
    NewsItem m_Live[NEWS_LIVE_SLOTS];
    NewsItem m_Archive[NEWS_ARCHIVE_SLOTS];
};
static_assert(sizeof(NewsState) == 61 * 268);
