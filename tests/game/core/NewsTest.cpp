/*
 * Checks the park's news queues: items enter a live queue of ten, are shown from its front, and
 * move to an archive of fifty when their time is up or the queue is full. The fixture empties the
 * game state, the sprites and both queues before each test, since they are globals. Tests then add
 * items or fill a NewsItem by hand, drive time with news_tick(), and look at the raw slots through
 * Live() and Archived(). What the interface receives is checked through display records and
 * through the calls a RecordingHudTarget collects.
 */
#include "game/core/news.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingHudTarget.h"

namespace {

class News : public ::testing::Test {
protected:
    void SetUp() override {
        game_state_clear();
        sprite_pool_reset();
        begin_window_update_batch();
        // Runs before a test body builds its RecordingHudTarget, so calls caused by this clean-up
        // cannot appear in what the test records.
        flush_window_updates();
        news_clear();
    }

    // Returns the slot itself with no range check, so a test can write junk through it or look at
    // the slot behind the last counted item.
    static NewsItem& Live(int i) { return g_GameState.m_Park.m_News.m_Live[i]; }
    static NewsItem& Archived(int i) { return g_GameState.m_Park.m_News.m_Archive[i]; }

    // Ticks until the front item leaves the live queue; -1 when it stays for 2000.
    static int TicksUntilArchived() {
        // Archiving is seen as a change in the count, which works only while the archive holds
        // fewer than fifty items. At fifty the oldest is dropped for the new one, the count stays
        // the same and the result would be -1.
        int archived = news_archive_count();
        for (int tick = 1; tick <= 2000; ++tick) {
            news_tick();
            if (news_archive_count() != archived)
                return tick;
        }
        return -1;
    }
};

}  // namespace

TEST_F(News, AddedItemsCarryTypeSubjectAndDate) {
    g_GameState.m_Date.m_MonthYear = 13;         // year 2, month index 5 (31 days)
    g_GameState.m_Date.m_MonthProgress = 32768;  // half way
    news_add_item(NEWS_TYPE_RIDE, 1000, 7);
    news_add_item(NEWS_TYPE_POSITION, 1001, 0x00400020);
    ASSERT_EQ(news_live_count(), 2);
    EXPECT_EQ(Live(0).m_Type, NEWS_TYPE_RIDE);
    EXPECT_EQ(news_item_subject(Live(0)), 7u);
    EXPECT_EQ(news_item_subject(Live(1)), 0x00400020u);
    EXPECT_EQ(Live(0).m_Ticks, 0);
    EXPECT_EQ(Live(0).m_Flags, 0);
    EXPECT_EQ(Live(0).m_MonthYear, 13);
    EXPECT_EQ(Live(0).m_Day, 16);  // (31 x 32768 + 0x10000) >> 16
    EXPECT_EQ(Live(2).m_Type, NEWS_TYPE_NONE);

    NewsDisplayRecord record;
    news_build_display_record(&Live(0), &record);
    // 13 is one full year of eight months plus index 5, hence year 2. The record's month is two
    // higher than that index, 7.
    EXPECT_EQ(record.m_Year, 2);
    EXPECT_EQ(record.m_Month, 7);
    EXPECT_EQ(record.m_Day, 16);

    // The subject's bytes as a park file holds them.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&Live(1));
    // The subject 0x00400020 starts at byte 2 and is stored low byte first, as 20 00 40 00. Moving
    // fields in NewsItem would break the layout that park files hold.
    EXPECT_EQ(bytes[2], 0x20);
    EXPECT_EQ(bytes[4], 0x40);

    LogCapture log;
    // Types 0 and 11 are not accepted: each is logged as refused and takes no slot, so the count
    // stays at two.
    news_add_item(0, 1000, 0);
    news_add_item(11, 1000, 0);
    EXPECT_EQ(news_live_count(), 2);
    EXPECT_EQ(log.Count("refused"), 2);
}

TEST_F(News, TheEleventhItemArchivesTheFrontFirst) {
    for (uint32_t i = 0; i < 10; ++i)
        news_add_item(NEWS_TYPE_PLAIN, 1000, i);
    EXPECT_EQ(news_live_count(), 10);
    EXPECT_EQ(news_archive_count(), 0);
    // With ten waiting there is no room, so the front item, subject 0, goes to the archive and the
    // rest move up one slot. Subject 1 is then at the front, subject 10 in slot 9, and slot 10
    // stays empty.
    news_add_item(NEWS_TYPE_PLAIN, 1000, 10);
    EXPECT_EQ(news_live_count(), 10);
    EXPECT_EQ(news_archive_count(), 1);
    EXPECT_EQ(news_item_subject(Archived(0)), 0u);
    EXPECT_EQ(news_item_subject(Live(0)), 1u);
    EXPECT_EQ(news_item_subject(Live(9)), 10u);
    EXPECT_EQ(Live(10).m_Type, NEWS_TYPE_NONE);
}

TEST_F(News, OneItemIsShownOnceForItsTimeThenArchived) {
    RecordingHudTarget hud;
    news_add_item(NEWS_TYPE_PLAIN, 1000, 0);
    // 384 is the last tick count at which a lone item still stays. ShowMessage must come once in
    // that time, not once per tick.
    for (int i = 0; i < 384; ++i)
        news_tick();
    EXPECT_EQ(news_live_count(), 1);
    EXPECT_EQ(Live(0).m_Ticks, 384);
    EXPECT_EQ(hud.CallsNamed("ShowMessage"), (std::vector<std::string>{"ShowMessage 4"}));
    EXPECT_TRUE(hud.CallsNamed("CloseMessage").empty());

    news_tick();  // the 385th
    EXPECT_EQ(news_live_count(), 0);
    EXPECT_EQ(news_archive_count(), 1);
    EXPECT_EQ(hud.CallsNamed("CloseMessage").size(), 1u);
    // Archiving refreshes the messages window.
    EXPECT_EQ(hud.CallsNamed("RefreshWindow"), (std::vector<std::string>{"RefreshWindow 11 0 0"}));

    hud.m_Calls.clear();
    news_tick();  // empty queue: nothing
    EXPECT_TRUE(hud.m_Calls.empty());
}

TEST_F(News, TimeShrinksAsTheQueueGrows) {
    // The more items wait, the sooner the front one leaves: 385 ticks when it is alone, 321 for
    // two or three, 289 for four or five, 257 at six and at ten. The front item counts as one of
    // those waiting.
    const struct {
        int waiting;
        int ticks;
    } cases[] = {{1, 385}, {2, 321}, {3, 321}, {4, 289}, {5, 289}, {6, 257}, {10, 257}};
    for (const auto& c : cases) {
        // Also empties the archive, so that TicksUntilArchived() can see its count change.
        news_clear();
        for (int i = 0; i < c.waiting; ++i)
            news_add_item(NEWS_TYPE_PLAIN, 1000, uint32_t(i));
        EXPECT_EQ(TicksUntilArchived(), c.ticks) << c.waiting << " waiting";
    }
}

TEST_F(News, TheFiftyFirstArchivedItemDropsTheOldest) {
    for (uint32_t i = 0; i < 51; ++i) {
        news_add_item(NEWS_TYPE_PLAIN, 1000, i);
        news_archive_head();
        // The count climbs to 50 at i = 49. At i = 50 it must stay there while subject 0 drops
        // out, leaving subjects 1 to 50 in slots 0 to 49.
        EXPECT_EQ(news_archive_count(), int(i < 50 ? i + 1 : 50));
    }
    EXPECT_EQ(news_item_subject(Archived(0)), 1u);
    EXPECT_EQ(news_item_subject(Archived(49)), 50u);

    NewsDisplayRecord records[60];
    EXPECT_EQ(news_archive_build_display(records, 60), 50);
    EXPECT_EQ(records[0].m_Subject, 1u);
    EXPECT_EQ(records[49].m_Subject, 50u);
    // Room for only 3 records does not lower the result. It is the number of archived items, so a
    // caller must not take it as the number of records filled.
    EXPECT_EQ(news_archive_build_display(records, 3), 50);
}

TEST_F(News, ArchiveAllAndClear) {
    for (uint32_t i = 0; i < 4; ++i)
        news_add_item(NEWS_TYPE_PLAIN, 1000, i);
    // The order is kept: subject 3, the last one added, ends in archive slot 3.
    news_archive_all();
    EXPECT_EQ(news_live_count(), 0);
    EXPECT_EQ(news_archive_count(), 4);
    EXPECT_EQ(news_item_subject(Archived(3)), 3u);
    news_clear();
    EXPECT_EQ(news_archive_count(), 0);
}

TEST_F(News, SubjectsGiveJumpTargetsUntilRead) {
    Ride& ride = g_GameState.m_Park.m_Rides[3];
    ride.m_Type = 0;
    // The low byte is the tile's x and the high byte its y. The expected locator is the middle of
    // that tile: 5 * 32 + 16 = 176 and 9 * 32 + 16 = 304.
    ride.m_OverallView = 5 | 9 << 8;
    SpriteRecord* guest = sprite_allocate(0);
    guest->m_Kind = SPRITE_KIND_PERSON;
    sprite_move_to_list(guest, SPRITE_LIST_PEOPLE);
    sprite_move(guest, 300, 400, 16);
    uint16_t guest_index = sprite_index_of(guest);

    NewsItem item;
    // One item outside both queues serves all the types below. Fields that are not set again carry
    // over, such as the guest's index when the type becomes NEWS_TYPE_PERSON.
    std::memset(&item, 0, sizeof(item));
    NewsDisplayRecord r;

    item.m_Type = NEWS_TYPE_RIDE;
    news_item_set_subject(item, 3);
    news_build_display_record(&item, &r);
    EXPECT_EQ(r.m_LocateFlag, 1);
    EXPECT_EQ(r.m_SubjectFlag, 1);
    EXPECT_EQ(locator_kind(r.m_Locator), LOCATOR_KIND_RIDE);
    EXPECT_EQ(locator_index(r.m_Locator), 3u);
    EXPECT_EQ(r.m_Locator.m_X, 5 * 32 + 16);
    EXPECT_EQ(r.m_Locator.m_Y, 9 * 32 + 16);
    EXPECT_EQ(r.m_ResearchItem, 0xFF);

    item.m_Type = NEWS_TYPE_GUEST;
    news_item_set_subject(item, guest_index);
    news_build_display_record(&item, &r);
    EXPECT_EQ(locator_kind(r.m_Locator), LOCATOR_KIND_PERSON);
    EXPECT_EQ(r.m_Locator.m_X, 300);
    EXPECT_EQ(r.m_Locator.m_Z, 16);
    EXPECT_EQ(r.m_GuestPreview.m_Present, 1);
    EXPECT_EQ(r.m_GuestPreview.m_Bytes[3], 10);
    EXPECT_EQ(r.m_GuestPreview.m_SpriteIndex, guest_index);

    item.m_Type = NEWS_TYPE_PERSON;
    news_build_display_record(&item, &r);
    EXPECT_EQ(r.m_LocateFlag, 1);
    // The subject is still the guest, so the jump target stays, but the preview left in the record
    // by the previous call must be cleared.
    EXPECT_EQ(r.m_GuestPreview.m_Present, 0);

    item.m_Type = NEWS_TYPE_POSITION;
    // The low 16 bits are x, 0x40, and the high 16 bits are y, 0xC0.
    news_item_set_subject(item, 0x00C00040);
    news_build_display_record(&item, &r);
    EXPECT_EQ(r.m_LocateFlag, 1);
    EXPECT_EQ(r.m_SubjectFlag, 0);
    EXPECT_EQ(locator_kind(r.m_Locator), LOCATOR_KIND_MAP_POSITION);
    EXPECT_EQ(r.m_Locator.m_X, 0x40);
    EXPECT_EQ(r.m_Locator.m_Y, 0xC0);

    item.m_Type = NEWS_TYPE_RESEARCH;
    // 0x12345 splits into 0x45 for the item, 0x23 for the ride type and bit 16 for the ride flag.
    // Without that bit the ride type is reported as 0xFF, not 0, as the subject 0x45 shows next.
    news_item_set_subject(item, 0x12345);
    news_build_display_record(&item, &r);
    EXPECT_EQ(r.m_SubjectFlag, 1);
    EXPECT_EQ(r.m_ResearchItem, 0x45);
    EXPECT_EQ(r.m_ResearchRideType, 0x23);
    EXPECT_EQ(r.m_ResearchRideFlag, 1);
    news_item_set_subject(item, 0x45);
    news_build_display_record(&item, &r);
    EXPECT_EQ(r.m_ResearchRideType, 0xFF);
    EXPECT_EQ(r.m_ResearchRideFlag, 0);

    item.m_Type = NEWS_TYPE_PLAIN;
    news_build_display_record(&item, &r);
    EXPECT_EQ(r.m_SubjectFlag, 1);
    EXPECT_EQ(r.m_LocateFlag, 0);
    EXPECT_EQ(locator_kind(r.m_Locator), LOCATOR_KIND_NONE);

    // Read: the item stays but offers no jump.
    item.m_Type = NEWS_TYPE_RIDE;
    news_item_set_subject(item, 3);
    item.m_Flags = NEWS_FLAG_READ;
    news_build_display_record(&item, &r);
    EXPECT_EQ(r.m_LocateFlag, 0);
    EXPECT_EQ(r.m_SubjectFlag, 0);
    EXPECT_EQ(locator_kind(r.m_Locator), LOCATOR_KIND_NONE);
}

TEST_F(News, SubjectsThatNameNothingOfferNoJump) {
    const struct {
        uint8_t type;
        uint32_t subject;
    } cases[] = {
        {NEWS_TYPE_RIDE, 300},     // past the ride table
        {NEWS_TYPE_RIDE, 4},       // a free ride slot
        {NEWS_TYPE_GUEST, 20000},  // past the pool
        {NEWS_TYPE_PERSON, 0xFFFF},
        {NEWS_TYPE_GUEST, 12},             // a free slot, not a person
        {NEWS_TYPE_POSITION, 0x00002000},  // x past the map
        {NEWS_TYPE_POSITION, 0x20000000},  // y past the map
    };
    // Type 0 is a real ride type, as ride 3 in the test above shows, so a free slot is marked by
    // RIDE_TYPE_NONE and not by zero.
    g_GameState.m_Park.m_Rides[4].m_Type = RIDE_TYPE_NONE;
    LogCapture log;
    for (const auto& c : cases) {
        NewsItem item;
        std::memset(&item, 0, sizeof(item));
        item.m_Type = c.type;
        news_item_set_subject(item, c.subject);
        NewsDisplayRecord r;
        news_build_display_record(&item, &r);
        EXPECT_EQ(r.m_LocateFlag, 0) << int(c.type) << " " << c.subject;
        EXPECT_EQ(r.m_SubjectFlag, 0) << int(c.type) << " " << c.subject;
        EXPECT_EQ(locator_kind(r.m_Locator), LOCATOR_KIND_NONE);
        EXPECT_EQ(r.m_GuestPreview.m_Present, 0);
    }
    // Several of the subjects name a sprite that is no person, yet the warning is expected once
    // over the whole table.
    EXPECT_EQ(log.Count("Warning - infotype person not from man!"), 1);
}

TEST_F(News, MarkingASubjectReadReachesBothQueues) {
    RecordingHudTarget hud;
    news_add_item(NEWS_TYPE_RIDE, 1000, 2);
    // Puts one item for ride 2 in the archive before the live queue gets another, so that a single
    // call has to mark both.
    news_archive_head();
    news_add_item(NEWS_TYPE_RIDE, 1000, 2);
    news_add_item(NEWS_TYPE_RIDE, 1000, 3);
    // The same subject number under another type must stay unread, because type and subject have
    // to match together.
    news_add_item(NEWS_TYPE_GUEST, 1000, 2);
    hud.m_Calls.clear();

    news_mark_subject_read(NEWS_TYPE_RIDE, 2);
    EXPECT_TRUE(Archived(0).m_Flags & NEWS_FLAG_READ);
    EXPECT_TRUE(Live(0).m_Flags & NEWS_FLAG_READ);
    EXPECT_FALSE(Live(1).m_Flags & NEWS_FLAG_READ);
    EXPECT_FALSE(Live(2).m_Flags & NEWS_FLAG_READ);
    EXPECT_EQ(hud.m_Calls, (std::vector<std::string>{"QueryLayout 45 5", "RefreshWindow 11 0 0"}));

    hud.m_Calls.clear();
    news_mark_subject_read(NEWS_TYPE_RIDE, 3);  // live, not at the front
    EXPECT_TRUE(Live(1).m_Flags & NEWS_FLAG_READ);
    EXPECT_TRUE(hud.m_Calls.empty());
    EXPECT_EQ(news_archive_count(), 1);
}

TEST_F(News, NewLevelOpenItemsAreReadWithTwoTexts) {
    news_add_new_level_open("Group four");
    ASSERT_EQ(news_live_count(), 1);
    const NewsItem& item = Live(0);
    EXPECT_EQ(item.m_Type, NEWS_TYPE_NEW_LEVEL);
    EXPECT_EQ(item.m_Flags, NEWS_FLAG_READ);
    EXPECT_EQ(news_item_subject(item), 255u);
    EXPECT_EQ(uint8_t(item.m_Text[0]), NEWS_HIGHLIGHT_COLOUR_CODE);
    // The colour code takes byte 0, the 14 characters bytes 1 to 14 and the terminator byte 15, so
    // the second text starts at 16.
    EXPECT_STREQ(item.m_Text + 1, "New Level Open");
    EXPECT_STREQ(item.m_Text + 16, "Group four");

    // At most 254 bytes in all, both terminators included.
    news_clear();
    std::string long_text(400, 'x');
    news_add_new_level_open(long_text.c_str());
    // 254 bytes less the 16 before the second text and its own terminator leave 237 of the 400
    // letters.
    EXPECT_EQ(std::strlen(Live(0).m_Text + 16), 254u - 16 - 1);

    // The second text is passed to the HUD as it is.
    NewsDisplayRecord r;
    news_clear();
    news_add_new_level_open("Group four");
    news_build_display_record(&Live(0), &r);
    size_t first = std::strlen(r.m_Text);
    EXPECT_STREQ(r.m_Text + first + 1, "Group four");
    EXPECT_EQ(r.m_SubjectFlag, 0);
    EXPECT_EQ(r.m_TextColour, NEWS_HIGHLIGHT_COLOUR_CODE - 142);
}

TEST_F(News, ScenarioCompletedTextStartsWithTheHighlight) {
    news_add_item(NEWS_TYPE_PLAIN, NEWS_STRING_SCENARIO_COMPLETED, 0);
    news_add_item(NEWS_TYPE_PLAIN, 1000, 0);
    EXPECT_EQ(uint8_t(Live(0).m_Text[0]), NEWS_HIGHLIGHT_COLOUR_CODE);
    EXPECT_NE(uint8_t(Live(1).m_Text[0]), NEWS_HIGHLIGHT_COLOUR_CODE);
    NewsDisplayRecord r;
    news_build_display_record(&Live(0), &r);
    // The colour is the leading code less 142, as in the test above, which gives 4 for the
    // highlight. A text without a code gets 1.
    EXPECT_EQ(r.m_TextColour, 4);
    news_build_display_record(&Live(1), &r);
    EXPECT_EQ(r.m_TextColour, 1);  // no colour code
}

TEST_F(News, LoadedJunkStaysInsideItsSlots) {
    // A queue with no empty slot anywhere and texts without terminators.
    std::memset(&g_GameState.m_Park.m_News, 0x41, sizeof(g_GameState.m_Park.m_News));
    for (int i = 0; i < NEWS_LIVE_SLOTS; ++i)
        Live(i).m_Type = NEWS_TYPE_PLAIN;
    // The counts must stop at the ends of the tables, as there is no empty slot to stop them.
    EXPECT_EQ(news_live_count(), 10);
    EXPECT_EQ(news_archive_count(), 50);
    NewsDisplayRecord records[50];
    EXPECT_EQ(news_archive_build_display(records, 50), 50);
    news_add_item(NEWS_TYPE_RIDE, 1000, 1);
    EXPECT_EQ(news_live_count(), 10);
    EXPECT_EQ(news_archive_count(), 50);
    // With the times tested above, and 257 for seven to nine waiting, ten fresh items need 5 * 257
    // + 2 * 289 + 2 * 321 + 385 = 2890 ticks, so 3000 empty the queue.
    for (int i = 0; i < 3000; ++i)
        news_tick();
    EXPECT_EQ(news_live_count(), 0);
    EXPECT_EQ(Archived(49).m_Type, NEWS_TYPE_RIDE);
    // Slot 48 holds the last of the junk items, whose subject bytes are all 0x41. Its flags are
    // cleared first so that the read flag can only come from the call.
    Archived(48).m_Flags = 0;
    news_mark_subject_read(NEWS_TYPE_PLAIN, 0x41414141);
    EXPECT_TRUE(Archived(48).m_Flags & NEWS_FLAG_READ);
}
