#pragma once
// News: events reported to the player. Items wait in the live queue; the front one is
// shown in the HUD's message bar for a time that shrinks as the queue grows, then it
// moves to the archive of the last 50 that the messages window lists. Each item names a
// subject the interface can jump to until the player has looked at it.
#include <cstdint>

#include "game/core/locator_types.h"
#include "game/core/news_display_types.h"
#include "game/core/news_types.h"
#include "text_ids.h"  // generated from resources/text/english.txt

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
