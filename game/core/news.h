#pragma once
// News: events reported to the player. Items wait in the live queue; the front one is
// shown in the HUD's message bar for a time that shrinks as the queue grows, then it
// moves to the archive of the last 50 that the messages window lists. Each item names a
// subject the interface can jump to until the player has looked at it.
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

// Both queues emptied.
void news_clear();
// Adds an item at the end of the live queue (archiving the front one first when 10
// are waiting); the text is the string expanded with the shared format arguments.
void news_add_item(int type, uint16_t string_id, uint32_t subject);
// A type-10 item, already read: the highlight code, "New Level Open", a 0, then `text`.
void news_add_new_level_open(const char* text);
// Once per tick due while not paused: shows, ages and retires the front item.
void news_tick();
// The front item to the archive (the oldest archived one drops out when 50 are kept).
void news_archive_head();
void news_archive_all();
// Marks every live and archived item of that type and subject read.
void news_mark_subject_read(int type, uint32_t subject);
void news_build_display_record(const NewsItem* item, NewsDisplayRecord* record);
// Display records of the archive slots, oldest first, into `records` (at most
// `capacity`; empty slots give type 0). Returns the number of archived items.
int news_archive_build_display(NewsDisplayRecord* records, int capacity);
int news_archive_count();
int news_live_count();
