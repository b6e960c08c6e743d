/*
 * Queues news items in the park state, hands the front one to the HUD and retires it to the
 * archive. Both arrays are packed lists that end at the first slot of type 0, and the counts are
 * found by walking to it, so each insertion or removal has to leave no gap and restore that end.
 * An item's tick count drives the flow: 0 means it has not been shown yet, and passing the limit
 * for the current queue length sends it to the archive. Display records are built from the stored
 * items on request, with subjects checked there because they can come from a park file.
 */
#include "game/core/news.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/date.h"
#include "game/core/game_text.h"
#include "game/core/hud_bridge.h"
#include "game/core/locator.h"
#include "game/core/sprite_types.h"
#include "game/core/window_update.h"

namespace {

constexpr const char* NEW_LEVEL_TITLE = "New Level Open";
// The whole text of a new-level item, both terminators included.
constexpr size_t NEW_LEVEL_TEXT_LIMIT = 254;
// Exclusive bound, in world units, for each half of a position subject.
constexpr int MAP_LIMIT = 8192;

NewsItem* live() { return g_GameState.m_Park.m_News.m_Live; }
NewsItem* archive() { return g_GameState.m_Park.m_News.m_Archive; }

// A slot's text, terminated within its 256 bytes whatever the file held.
void bounded_text(const NewsItem& item, char (&out)[NEWS_TEXT_BYTES]) {
    std::memcpy(out, item.m_Text, NEWS_TEXT_BYTES);
    out[NEWS_TEXT_BYTES - 1] = 0;
}

// The first slot of the live queue free for a new item, archiving the front one when
// the queue is full.
NewsItem& claim_live_slot() {
    // The slot after the last item is always empty, whatever a file held there.
    live()[NEWS_LIVE_SLOTS - 1].m_Type = NEWS_TYPE_NONE;
    int slot = news_live_count();
    if (slot >= NEWS_LIVE_ITEMS) {
        // Frees the last item slot by pushing the front item out early, even if its time isn't up.
        news_archive_head();
        slot = news_live_count();
    }
    NewsItem& item = live()[slot];
    // Zeroing also sets the tick count to 0, which is what makes news_tick show the item once it
    // reaches the front.
    std::memset(&item, 0, sizeof(item));
    // The slot is at most 9 here, so slot + 1 stays inside the 11 slots.
    live()[slot + 1].m_Type = NEWS_TYPE_NONE;
    return item;
}

void stamp_date(NewsItem& item) {
    const GameDateRecord& date = g_GameState.m_Date;
    item.m_MonthYear = date.m_MonthYear;
    const uint32_t days = uint32_t(date_days_in_month(date.m_MonthYear & 7));
    // Scales the progress, a fraction of 65536, to the month's days; the added 0x10000 makes the
    // result count from 1. With 31 days, progress 0 gives day 1, 0x8000 gives 16 and 0xFFFF gives
    // 31.
    item.m_Day = uint8_t((days * date.m_MonthProgress + 0x10000u) >> 16);
}

// Subjects come from park files: one that names nothing in range offers no jump.
bool subject_in_range(int type, uint32_t subject) {
    // Position subjects hold x in the low half and y in the high half, and both must lie on the
    // map grid. Types without a case have nothing to range-check.
    switch (type) {
    case NEWS_TYPE_RIDE: return subject < uint32_t(RIDE_COUNT);
    case NEWS_TYPE_GUEST:
    case NEWS_TYPE_PERSON: return subject < uint32_t(SPRITE_SLOT_COUNT);
    case NEWS_TYPE_POSITION: return (subject & 0xFFFF) < uint32_t(MAP_LIMIT) && (subject >> 16) < uint32_t(MAP_LIMIT);
    default: return true;
    }
}

// Ticks the front item may stay, by the number of live items including itself.
int time_limit(int waiting) {
    if (waiting <= 1)
        return 384;
    if (waiting <= 3)
        return 320;
    if (waiting <= 5)
        return 288;
    return 256;
}

}  // namespace

// All-zero bytes are a valid empty state, since type 0 ends a queue.
void news_clear() { std::memset(&g_GameState.m_Park.m_News, 0, sizeof(g_GameState.m_Park.m_News)); }

int news_live_count() {
    int count = 0;
    // Stops at 10 even if the eleventh slot holds something, so a bad file can't make the count
    // run past the items.
    while (count < NEWS_LIVE_ITEMS && live()[count].m_Type != NEWS_TYPE_NONE)
        ++count;
    return count;
}

int news_archive_count() {
    int count = 0;
    while (count < NEWS_ARCHIVE_SLOTS && archive()[count].m_Type != NEWS_TYPE_NONE)
        ++count;
    return count;
}

void news_add_item(int type, uint16_t string_id, uint32_t subject) {
    // Type 0 in particular must not be stored: it would read as the end of the queue and hide the
    // item.
    if (type <= NEWS_TYPE_NONE || type > NEWS_TYPE_LAST) {
        engine_log("News item of type %d refused", type);
        return;
    }
    NewsItem& item = claim_live_slot();
    item.m_Type = uint8_t(type);
    news_item_set_subject(item, subject);
    if (string_id == NEWS_STRING_SCENARIO_COMPLETED) {
        item.m_Text[0] = char(NEWS_HIGHLIGHT_COLOUR_CODE);
        // The colour code takes the first byte, so the string gets one byte less room.
        format_string(string_id, item.m_Text + 1, NEWS_TEXT_BYTES - 1, nullptr);
    } else {
        format_string(string_id, item.m_Text, NEWS_TEXT_BYTES, nullptr);
    }
    item.m_Text[NEWS_TEXT_BYTES - 1] = 0;
    stamp_date(item);
}

void news_add_new_level_open(const char* text) {
    NewsItem& item = claim_live_slot();
    item.m_Type = NEWS_TYPE_NEW_LEVEL;
    // Being read already, the item has no subject left for news_mark_subject_read to clear.
    item.m_Flags = NEWS_FLAG_READ;
    news_item_set_subject(item, 255);
    size_t pos = 0;
    item.m_Text[pos++] = char(NEWS_HIGHLIGHT_COLOUR_CODE);
    size_t title = std::strlen(NEW_LEVEL_TITLE);
    std::memcpy(item.m_Text + pos, NEW_LEVEL_TITLE, title);
    pos += title;
    item.m_Text[pos++] = 0;
    // One byte is kept for the final terminator. The code, the 14-letter title and its 0 take 16
    // bytes, leaving 237 for the text: 16 + 237 + 1 = 254. Longer text is cut, and null gives an
    // empty one.
    size_t room = NEW_LEVEL_TEXT_LIMIT - pos - 1;
    size_t length = text ? strnlen(text, room) : 0;
    if (length)
        std::memcpy(item.m_Text + pos, text, length);
    item.m_Text[pos + length] = 0;
    stamp_date(item);
}

void news_tick() {
    int waiting = news_live_count();
    if (waiting == 0)
        return;
    NewsItem& front = live()[0];
    // Shown once, on the item's first tick at the front; the increment below keeps it from being
    // sent again.
    if (front.m_Ticks == 0) {
        NewsDisplayRecord record;
        news_build_display_record(&front, &record);
        hud_bridge_show_message(hud_bridge_get(), &record);
    }
    // Stops at the top value instead of wrapping to 0, which would show the item a second time.
    if (front.m_Ticks < 0xFFFF)
        ++front.m_Ticks;
    // The limit is looked up afresh each tick, so new arrivals shorten the front item's stay: at
    // 330 ticks a lone item remains (384), but leaves as soon as a second one waits (320). The
    // reference to the front item must not be used after this call, as the queue has shifted.
    if (front.m_Ticks > time_limit(waiting))
        news_archive_head();
}

void news_archive_head() {
    if (news_live_count() == 0)
        return;
    int slot = news_archive_count();
    if (slot >= NEWS_ARCHIVE_SLOTS) {
        // With all 50 slots taken there is no end marker, so the oldest entry is shifted out and
        // the last slot reused.
        std::memmove(&archive()[0], &archive()[1], sizeof(NewsItem) * (NEWS_ARCHIVE_SLOTS - 1));
        slot = NEWS_ARCHIVE_SLOTS - 1;
    }
    archive()[slot] = live()[0];
    // Ends the list behind the new entry, in case that slot held stale data.
    if (slot + 1 < NEWS_ARCHIVE_SLOTS)
        archive()[slot + 1].m_Type = NEWS_TYPE_NONE;
    std::memmove(&live()[0], &live()[1], sizeof(NewsItem) * (NEWS_LIVE_SLOTS - 1));
    live()[NEWS_LIVE_SLOTS - 1].m_Type = NEWS_TYPE_NONE;
    // The message on display belonged to the item just moved; the next front item is shown by a
    // later news_tick.
    hud_bridge_close_message(hud_bridge_get());
    post_window_update(WINDOW_UPDATE_NEWS, 0);
}

void news_archive_all() {
    for (int i = 0; i < NEWS_LIVE_ITEMS && news_live_count() > 0; ++i)
        news_archive_head();
}

void news_mark_subject_read(int type, uint32_t subject) {
    bool front_read = false;
    bool archive_read = false;
    for (int i = 0; i < NEWS_LIVE_ITEMS && live()[i].m_Type != NEWS_TYPE_NONE; ++i) {
        NewsItem& item = live()[i];
        if (item.m_Type != type || news_item_subject(item) != subject)
            continue;
        item.m_Flags |= NEWS_FLAG_READ;
        // Of the live items just the front one is on display, so the HUD is told about that one
        // alone.
        if (i == 0)
            front_read = true;
    }
    for (int i = 0; i < NEWS_ARCHIVE_SLOTS && archive()[i].m_Type != NEWS_TYPE_NONE; ++i) {
        NewsItem& item = archive()[i];
        if (item.m_Type != type || news_item_subject(item) != subject)
            continue;
        item.m_Flags |= NEWS_FLAG_READ;
        archive_read = true;
    }
    if (front_read)
        hud_bridge_notify_news_read(hud_bridge_get());
    if (archive_read)
        post_window_update(WINDOW_UPDATE_NEWS, 0);
}

void news_build_display_record(const NewsItem* item, NewsDisplayRecord* record) {
    if (record == nullptr)
        return;
    std::memset(record, 0, sizeof(*record));
    // Must follow the zeroing, because zero bytes are not the empty value for the locator or the
    // two research fields. A null item returns with this blank record.
    locator_clear(record->m_Locator);
    record->m_ResearchItem = 0xFF;
    record->m_ResearchRideType = 0xFF;
    if (item == nullptr)
        return;

    record->m_Type = item->m_Type;
    record->m_Flags = item->m_Flags;
    uint32_t subject = news_item_subject(*item);
    record->m_Subject = subject;
    record->m_Ticks = item->m_Ticks;
    // The date counter runs eight months to the year: 19 gives year 3 and month index 3, stored as
    // 5.
    record->m_Year = uint16_t(item->m_MonthYear / 8 + 1);
    record->m_Month = uint8_t((item->m_MonthYear & 7) + 2);
    record->m_Day = item->m_Day;

    char text[NEWS_TEXT_BYTES];
    bounded_text(*item, text);
    game_charset_to_utf8(text, record->m_Text, sizeof(record->m_Text));
    record->m_Text[sizeof(record->m_Text) - 1] = 0;
    if (item->m_Type == NEWS_TYPE_NEW_LEVEL) {
        // The second text follows the title's terminator and is passed on as it is.
        size_t second = std::strlen(text) + 1;
        // The conversion to UTF-8 can change the title's length, so the second text has its own
        // offset in the source and in the record. The copy is cut to fit whichever buffer ends
        // first.
        size_t at = std::strlen(record->m_Text) + 1;
        if (second < NEWS_TEXT_BYTES && at < sizeof(record->m_Text)) {
            size_t length = strnlen(text + second, NEWS_TEXT_BYTES - 1 - second);
            if (length > sizeof(record->m_Text) - 1 - at)
                length = sizeof(record->m_Text) - 1 - at;
            std::memcpy(record->m_Text + at, text + second, length);
            record->m_Text[at + length] = 0;
        }
    }
    record->m_TextColour = uint8_t(text_first_colour(text));

    int type = item->m_Type;
    // Items already read, and types outside 1 to 9, keep their text but get no locator and no
    // subject flags.
    if ((item->m_Flags & NEWS_FLAG_READ) || type < NEWS_TYPE_RIDE || type > NEWS_TYPE_NOTICE_9)
        return;
    if (!subject_in_range(type, subject))
        return;
    switch (type) {
    case NEWS_TYPE_RIDE:
        // A ride or person that is gone offers no jump either.
        SetLocatorResultFromTypeAndIndex(LOCATOR_INFO_RIDE, subject, &record->m_Locator);
        if (locator_kind(record->m_Locator) == LOCATOR_KIND_NONE)
            break;
        record->m_LocateFlag = 1;
        record->m_SubjectFlag = 1;
        break;
    case NEWS_TYPE_GUEST:
    case NEWS_TYPE_PERSON:
        SetLocatorResultFromTypeAndIndex(LOCATOR_INFO_PERSON, subject, &record->m_Locator);
        if (locator_kind(record->m_Locator) == LOCATOR_KIND_NONE)
            break;
        record->m_LocateFlag = 1;
        record->m_SubjectFlag = 1;
        if (type == NEWS_TYPE_GUEST) {
            NewsGuestPreview& preview = record->m_GuestPreview;
            preview.m_Bytes[0] = 1;
            preview.m_Bytes[1] = 1;
            preview.m_Bytes[2] = 3;
            preview.m_Bytes[3] = 10;
            preview.m_SpriteIndex = subject;
            preview.m_Present = 1;
        }
        break;
    case NEWS_TYPE_POSITION:
        SetLocatorResultFromTypeAndIndex(LOCATOR_INFO_MAP_POSITION, subject, &record->m_Locator);
        record->m_LocateFlag = 1;
        break;
    case NEWS_TYPE_RESEARCH:
        record->m_SubjectFlag = 1;
        record->m_ResearchItem = uint8_t(subject);
        // A subject of 0x10000 or more carries a ride type in its second byte: 0x1052A gives item
        // 0x2A and ride type 0x05. Below that the ride type stays 0xFF.
        if (subject >= 0x10000) {
            record->m_ResearchRideType = uint8_t(subject >> 8);
            record->m_ResearchRideFlag = 1;
        }
        break;
    default: record->m_SubjectFlag = 1; break;
    }
}

int news_archive_build_display(NewsDisplayRecord* records, int capacity) {
    int count = news_archive_count();
    if (records == nullptr)
        return count;
    // Slots past the last item are filled with blank records, so no old contents remain in the
    // caller's array. The return value counts the archived items and can exceed the capacity.
    for (int i = 0; i < capacity && i < NEWS_ARCHIVE_SLOTS; ++i) {
        if (i < count)
            news_build_display_record(&archive()[i], &records[i]);
        else
            news_build_display_record(nullptr, &records[i]);
    }
    return count;
}
