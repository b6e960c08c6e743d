/*
 * Checks how a park is started, how the title park is snapshotted and restored, where a saved view
 * looks, and which mode byte the saved state holds. Most tests set the global game state by hand,
 * call an entry point and compare fields or whole byte ranges. build_park() and play() serve the
 * snapshot test: the first fills a park, the second alters it, and a restore has to undo the
 * changes. The snapshot's block comes from the game's memory pool, so the fixture creates the pool
 * before each test and frees the snapshot before destroying it.
 */
#include "game/core/park_start.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_memory.h"
#include "game/core/game_random.h"
#include "game/core/news.h"
#include "game/core/park.h"
#include "game/files/park_load.h"
#include "game/map/map.h"
#include "game/map/research.h"
#include "game/paint/view_renderer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ParkTestSupport.h"

namespace {

ParkState& park() { return g_GameState.m_Park; }

// Scans the whole sprite table. Kind and subtype are tested together, as the subtype number alone
// does not make a sprite a duck; each match adds 1.
int count_ducks() {
    int ducks = 0;
    for (const SpriteRecord& s : g_GameState.m_Sprites)
        ducks += s.m_Kind == SPRITE_KIND_EFFECT && s.m_Subtype == MISC_SPRITE_DUCK;
    return ducks;
}

// A park with people, a duck, litter, news, money moved and a ride.
void build_park() {
    // play() clears this flag again, so a restore that misses the park's flags shows up in the
    // comparison.
    park().m_Head.m_Flags |= PARK_FLAG_OPEN;
    for (int i = 0; i < 5; ++i)
        park_test_add_guest(150);
    // Set by hand to agree with the five guests just added.
    park().m_GuestsInPark = 5;
    park_test_add_staff(1);
    park_test_add_duck();
    park_test_add_litter(100);
    TestRide ride;
    ride.m_Value = 300;
    park_test_add_ride(4, ride);
    g_GameCommandExpenditureCategory = EXPENDITURE_PARK_ENTRANCE_TICKETS;
    finance_payment(-1234);
    // As at a park start: the restore resets research too.
    research_reset(false);
    news_add_item(NEWS_TYPE_PLAIN, 0, 0);
    // Comes after the guests, staff, duck and litter have been added, so that the hash is built
    // with all of them in place.
    sprite_rebuild_spatial_hash();
}

// Runs the park for a while and changes what a player would.
void play() {
    map_set_spawn_point(0, 2000, 2000, 1, 0);
    park().m_Values.m_GuestProbability = 0xFFFF;
    // The loop advances the tick counter itself before each update, so that the 600 updates see
    // time pass.
    for (int i = 0; i < 600; ++i) {
        ++g_GameState.m_Date.m_TickCounter;
        park_periodic_update();
    }
    finance_payment(5000);
    // A second duck and a second news item; after a restore neither these nor the ones from
    // build_park() may be left.
    park_test_add_duck();
    news_add_item(NEWS_TYPE_PLAIN, 0, 0);
    park().m_Head.m_Flags &= ~PARK_FLAG_OPEN;
}

// Shared by four test suites through the aliases below. The base fixture is set up first and torn
// down last, with the memory pool living in between.
struct ParkStartTest : ParkTest {
    void SetUp() override {
        ParkTest::SetUp();
        cGame_Utils_Memory::Create();
    }
    void TearDown() override {
        // Has to come before the pool is destroyed, because the snapshot's block belongs to that
        // pool. The renderer pointer and the loaded version are globals too and would otherwise
        // leak into the next test.
        game_front_end_free_snapshot();
        cGame_Utils_Memory::Destroy();
        g_GameViewRenderer = nullptr;
        file_set_loaded_version(0);
        ParkTest::TearDown();
    }
};

using ParkStart = ParkStartTest;
using FrontEndSnapshot = ParkStartTest;
using ParkStartSavedView = ParkStartTest;
using GameModeFlags = ParkStartTest;

}  // namespace

TEST_F(ParkStart, ASyntheticScenarioStarts) {
    struct Case {
        const char* m_What;
        uint32_t m_FileFlags;
        bool m_Open;
        uint16_t m_Fee;
    };
    // The stored no-money flag does not count; the start derives it from the scenario's own flag.
    // The first case therefore ends without money, open and with a fee of 0, while the second has
    // its stored flag cleared, stays closed and keeps the fee of 250.
    const Case cases[] = {
        {"money disabled by the scenario", PARK_FLAG_NO_MONEY_SCENARIO, true, 0},
        {"money from the scenario, whatever the park stored", PARK_FLAG_NO_MONEY, false, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        // Gives each case a fresh park. The framework has already run SetUp once and will run
        // TearDown once more, so both must bear being run twice in a row.
        SetUp();
        // The session's generator before the load. The start itself draws once (the
        // weather), so play goes on with the second draw of this sequence.
        g_GameState.m_Date.m_RandomS0 = 0x1111;
        g_GameState.m_Date.m_RandomS1 = 0x2222;
        uint32_t s0 = 0x1111;
        uint32_t s1 = 0x2222;
        // Advances the local copies only. The words after this first draw are what the start must
        // leave behind, and the second draw is what game_random() must return afterwards.
        game_random_seeded(s0, s1);
        const uint32_t afterStart0 = s0;
        const uint32_t afterStart1 = s1;
        const uint32_t nextDraw = game_random_seeded(s0, s1);
        // Must be called while the session's generator words are still in place. The load then
        // overwrites them with 0xAAAA and 0xBBBB, which may not survive the start.
        game_mode_scenario_begin();

        // The load brings the scenario's state with its own generator words.
        g_GameState.m_Date.m_RandomS0 = 0xAAAA;
        g_GameState.m_Date.m_RandomS1 = 0xBBBB;
        g_GameState.m_Date.m_MonthYear = 20;
        g_GameState.m_Date.m_MonthProgress = 0x1234;
        park().m_Head.m_Flags = c.m_FileFlags;
        park().m_Head.m_EntranceFee = 250;
        park().m_Finance.m_Cash = 5000;  // copies as a file leaves them: stale
        park().m_Expenditure[3][2] = 77;
        park().m_DailyIncome = 9;
        park().m_ObjectiveOutcome = 0;
        park().m_Campaigns[1] = {3, 4};
        park().m_Awards[0] = {2, 6};
        park().m_RatingPenalty = 300;
        park().m_Climate.m_Type = 2;
        // Fills the name to its last byte without a terminator, so the start has to write one into
        // the final byte.
        std::memset(park().m_ScenarioName, 'x', sizeof(park().m_ScenarioName));
        TestRide ride;
        park_test_add_ride(0, ride);
        // Built in month 16 with the date at 20. The start sets the date back to 0 and moves ride
        // dates along with it: 16 - 20 = -4, which is 65532 in 16 unsigned bits.
        park().m_Rides[0].m_BuildDate = 16;
        park_test_add_duck();
        news_add_item(NEWS_TYPE_PLAIN, 0, 0);

        start_park_from_name("Example Park", 1);

        EXPECT_EQ(g_GameState.m_Date.m_RandomS0, afterStart0);
        EXPECT_EQ(g_GameState.m_Date.m_RandomS1, afterStart1);
        EXPECT_EQ(game_random(), nextDraw);
        const uint32_t flags = park().m_Head.m_Flags;
        EXPECT_EQ((flags & PARK_FLAG_NO_MONEY) != 0, (c.m_FileFlags & PARK_FLAG_NO_MONEY_SCENARIO) != 0);
        EXPECT_EQ((flags & PARK_FLAG_OPEN) != 0, c.m_Open);
        EXPECT_NE(flags & PARK_FLAG_CONVERTED, 0u);
        EXPECT_EQ(park().m_Head.m_EntranceFee, c.m_Fee);
        // Behind the name's terminator comes 0x80 plus the second argument of the call: 0x81 for 1
        // here, 0x82 for 2 in the title park test. sizeof counts the literal's closing zero, so
        // that byte is compared as well.
        const char key[] = "Example Park\0\x81\x20\x16";
        EXPECT_EQ(std::memcmp(park().m_ScenarioFileName, key, sizeof(key)), 0);
        EXPECT_EQ(g_GameState.m_Date.m_MonthYear, 0);
        EXPECT_EQ(g_GameState.m_Date.m_MonthProgress, 0);
        EXPECT_EQ(park().m_Rides[0].m_BuildDate, 65532);  // four months old
        // The cash was written straight into its field, so the start has to bring the finance
        // check into line with it without changing the amount.
        EXPECT_EQ(finance_get_cash(), 5000);
        EXPECT_TRUE(finance_cash_check_ok());
        EXPECT_EQ(park().m_Expenditure[3][2], 0);
        EXPECT_EQ(park().m_DailyIncome, 0);
        EXPECT_EQ(park().m_ObjectiveOutcome, OBJECTIVE_IN_PROGRESS);
        EXPECT_EQ(park().m_Campaigns[1].m_Weeks, 0);
        EXPECT_EQ(park().m_Awards[0].m_Months, 0);
        EXPECT_EQ(park().m_Histories.m_ParkValue[0], PARK_HISTORY_VALUE_NONE);
        EXPECT_EQ(park().m_RatingPenalty, 0);
        // The climate type belongs to the scenario and is kept, unlike the running values around
        // it, which are reset.
        EXPECT_EQ(park().m_Climate.m_Type, 2);
        EXPECT_EQ(park().m_ScenarioName[PARK_SCENARIO_NAME_BYTES - 1], 0);
        EXPECT_EQ(count_ducks(), 0);
        EXPECT_EQ(news_live_count(), 0);
        EXPECT_EQ(g_EditorModeFlags, 0);
        EXPECT_EQ(park().m_Mode.m_GameModeFlags, 0);
        TearDown();
    }
}

TEST_F(FrontEndSnapshot, SnapshotPlayRestoreGivesTheSameParkButDucksAndNews) {
    build_park();
    // A full copy on the heap, as the state with its sprites and map is large for the stack.
    const auto before = std::make_unique<GameState>(g_GameState);
    ASSERT_EQ(count_ducks(), 1);
    ASSERT_EQ(news_live_count(), 1);
    ASSERT_TRUE(game_front_end_snapshot());
    ASSERT_TRUE(game_front_end_has_snapshot());

    play();
    ASSERT_TRUE(game_front_end_restore());
    const auto restored = std::make_unique<GameState>(g_GameState);

    EXPECT_EQ(count_ducks(), 0);
    EXPECT_EQ(news_live_count(), 0);
    EXPECT_EQ(g_EditorModeFlags, EDITOR_MODE_TITLE_PARK);
    EXPECT_EQ(park().m_Mode.m_GameModeFlags, 1);
    // Outside the sprite pool, the news and the mode byte every byte is as it was.
    EXPECT_EQ(std::memcmp(&restored->m_Date, &before->m_Date, offsetof(GameState, m_Sprites)), 0);
    // Compares the bytes of the park from the first offset up to, but not including, the second.
    // The calls below leave out the sprite pool, the first byte of m_Mode and the news.
    const auto region_equal = [&](size_t from, size_t to) {
        const auto* a = reinterpret_cast<const uint8_t*>(&restored->m_Park);
        const auto* b = reinterpret_cast<const uint8_t*>(&before->m_Park);
        return std::memcmp(a + from, b + from, to - from) == 0;
    };
    EXPECT_TRUE(region_equal(0, offsetof(ParkState, m_SpritePool)));
    EXPECT_TRUE(region_equal(offsetof(ParkState, m_Map), offsetof(ParkState, m_Mode)));
    EXPECT_TRUE(region_equal(offsetof(ParkState, m_Mode) + 1, offsetof(ParkState, m_News)));
    EXPECT_TRUE(region_equal(offsetof(ParkState, m_UserStrings), sizeof(ParkState)));
    // Every sprite but the duck is as it was, up to its place in the tile chain.
    for (int i = 0; i < SPRITE_SLOT_COUNT; ++i) {
        const SpriteRecord& was = before->m_Sprites[i];
        const SpriteRecord& now = restored->m_Sprites[i];
        if (was.m_Kind == SPRITE_KIND_FREE || was.m_Subtype == MISC_SPRITE_DUCK)
            continue;
        SCOPED_TRACE(i);
        ASSERT_EQ(now.m_Kind, was.m_Kind);
        // Skips the first four bytes, since taking out the duck can change how the remaining
        // sprites are linked.
        EXPECT_EQ(std::memcmp(reinterpret_cast<const uint8_t*>(&now) + 4, reinterpret_cast<const uint8_t*>(&was) + 4,
                              sizeof(SpriteRecord) - 4),
                  0);
    }

    // A second round from the same snapshot gives the very same bytes.
    play();
    // Restoring must not use up or alter the snapshot. Here the whole state is compared, as both
    // sides have already lost the duck and the news.
    ASSERT_TRUE(game_front_end_restore());
    EXPECT_EQ(std::memcmp(&g_GameState, restored.get(), sizeof(GameState)), 0);
}

TEST_F(FrontEndSnapshot, RefusedOrLostBlocksLeaveNoSnapshot) {
    LogCapture log;
    // No pool to take the block from.
    cGame_Utils_Memory::Destroy();
    EXPECT_FALSE(game_front_end_snapshot());
    EXPECT_FALSE(game_front_end_has_snapshot());
    EXPECT_TRUE(log.Contains("Front-end snapshot: no block"));
    const int32_t cash = park().m_Finance.m_Cash;
    // Marks the live state, so that a refused restore can be seen to have left it alone.
    park().m_Finance.m_Cash = cash + 1;
    EXPECT_FALSE(game_front_end_restore());
    EXPECT_TRUE(log.Contains("Warning - quick reload of frontend not possible"));
    EXPECT_EQ(park().m_Finance.m_Cash, cash + 1);

    // A pool that released everything since has no snapshot left to copy from.
    cGame_Utils_Memory::Create();
    ASSERT_TRUE(game_front_end_snapshot());
    // Releases the block behind the snapshot's back, without game_front_end_free_snapshot(). The
    // query therefore has to notice that the block is gone and not just remember that one was
    // taken.
    g_GameMemory->FreeAll();
    EXPECT_FALSE(game_front_end_has_snapshot());
    EXPECT_FALSE(game_front_end_restore());
    EXPECT_EQ(park().m_Finance.m_Cash, cash + 1);
}

TEST_F(FrontEndSnapshot, TheTitleParkIsPreparedFromItsOwnSnapshot) {
    news_add_item(NEWS_TYPE_PLAIN, 0, 0);
    game_mode_prepare_park_name("Title Park", 2);
    EXPECT_TRUE(game_front_end_has_snapshot());
    EXPECT_EQ(g_EditorModeFlags, EDITOR_MODE_TITLE_PARK);
    EXPECT_EQ(news_live_count(), 0);
    // The string ends at the terminator in byte 10, as the name has ten characters; the byte
    // checked next is the one right after it.
    EXPECT_EQ(std::string(park().m_ScenarioFileName), "Title Park");
    EXPECT_EQ(uint8_t(park().m_ScenarioFileName[11]), 0x82);
    // A load begin frees it.
    game_mode_scenario_begin();
    EXPECT_FALSE(game_front_end_has_snapshot());
}

TEST_F(ParkStartSavedView, VersionsEitherSideOf211000) {
    struct Case {
        uint32_t m_Version;
        bool m_HighResolution;
        uint8_t m_OldZoom;
        int m_Level, m_Step;
    };
    // From 211000 on, the stored level and step are used whatever the resolution. Before that the
    // old zoom decides: it is the level itself in low resolution, with 9 cut to 3, and one level
    // less in high resolution, so 2 gives level 1. Old zoom 0 has no lower level there and becomes
    // level 0, step 1.
    const Case cases[] = {
        {211000, false, 2, 1, 3},  // the stored level and step (1, 3)
        {211000, true, 2, 1, 3},  {210999, false, 2, 2, 0}, {210999, true, 0, 0, 1}, {210999, true, 1, 0, 0},
        {210999, true, 2, 1, 0},  {210999, true, 3, 2, 0},  {0, false, 9, 3, 0},  // a zoom no view has
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Version);
        SCOPED_TRACE(int(c.m_OldZoom));
        GameViewRenderer renderer(c.m_HighResolution);
        g_GameViewRenderer = &renderer;
        file_set_loaded_version(c.m_Version);
        ParkSavedView& view = park().m_SavedView;
        view = ParkSavedView{};
        view.m_OldZoom = c.m_OldZoom;
        view.m_ZoomLevel = 1;
        view.m_ZoomStep = 3;
        const GameSavedViewPosition p = game_saved_view_position();
        EXPECT_EQ(p.m_ZoomLevel, c.m_Level);
        EXPECT_EQ(p.m_ZoomStep, c.m_Step);
        // The renderer is local to this pass of the loop, so the global pointer must be cleared
        // before it goes out of scope.
        g_GameViewRenderer = nullptr;
    }
}

TEST_F(ParkStartSavedView, TheScreenPointBecomesAMapPositionForTheRotation) {
    struct Case {
        int m_Rotation;
        int m_X, m_Y;  // the map point the view looks at
    };
    const Case cases[] = {{0, 100, 300}, {1, 100, 300}, {2, 1000, 200}, {3, 640, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Rotation);
        int sx = 0;
        int sy = 0;
        // Projects a known map point at height 0 to the screen; the function under test has to
        // turn that back into the same point for each rotation.
        sprite_world_to_screen(c.m_X, c.m_Y, 0, c.m_Rotation, &sx, &sy);
        ParkSavedView& view = park().m_SavedView;
        view.m_X = int16_t(sx);
        view.m_Y = int16_t(sy);
        // Rotation 3 is stored as 0x83, for example, and must come back as 3.
        view.m_Rotation = uint8_t(c.m_Rotation | 0x80);  // only the low two bits count
        const GameSavedViewPosition p = game_saved_view_position();
        EXPECT_EQ(p.m_Rotation, c.m_Rotation);
        EXPECT_EQ(p.m_X, c.m_X);
        EXPECT_EQ(p.m_Y, c.m_Y);
    }
}

TEST_F(GameModeFlags, TheSavedByteFollowsEveryModeChange) {
    struct Case {
        const char* m_What;
        void (*m_Change)();
        uint8_t m_EditorFlags;
        uint8_t m_GameModeFlags;
    };
    // The cases run in this order with no reset between them, so each starts in the mode the one
    // before it left. The park start has to clear what the scenario editor set, and three
    // different editor modes share the saved byte 0x04.
    const Case cases[] = {
        {"scenario editor", [] { game_mode_enter_scenario_editor(false); }, EDITOR_MODE_SCENARIO_EDITOR, 0x02},
        {"park start", [] { game_mode_park_start(); }, 0, 0},
        {"track designer", [] { game_mode_enter_track_designer(); }, EDITOR_MODE_TRACK_DESIGNER, 0x04},
        {"workspace of mode 6", [] { game_mode_enter_mode6(); }, EDITOR_MODE_WORKSPACE_6, 0x04},
        {"workspace of mode 7", [] { game_mode_enter_mode7(); }, EDITOR_MODE_WORKSPACE_7, 0x04},
        {"scenario start", [] { start_park_from_name("Somewhere", 0); }, 0, 0},
        {"saved park to scenario", [] { game_mode_enter_editor_from(true, 4); }, EDITOR_MODE_SCENARIO_EDITOR, 0x02},
        {"title park",
         [] {
             // The snapshot is taken while the scenario editor mode of the previous case is
             // active. The restore must still end with the title park's flags and not bring the
             // old ones back.
             game_front_end_snapshot();
             game_front_end_restore();
         },
         EDITOR_MODE_TITLE_PARK, 0x01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        c.m_Change();
        EXPECT_EQ(g_EditorModeFlags, c.m_EditorFlags);
        EXPECT_EQ(park().m_Mode.m_GameModeFlags, c.m_GameModeFlags);
    }
}

TEST_F(GameModeFlags, FileStepsWithoutAnOpenFileFailCleanly) {
    // Starts at a value other than 0, so that the step can be seen to reset it; the error likewise
    // changes from 0 to -2.
    int percent = 50;
    int error = 0;
    EXPECT_EQ(game_mode_scenario_load_begin("park.sc6", 0), 0);
    EXPECT_EQ(game_mode_scenario_load_step(&percent, &error), 0);
    EXPECT_EQ(percent, 0);
    EXPECT_EQ(error, -2);
    EXPECT_EQ(game_mode_game_save_begin("mine", 1), 0);
    EXPECT_EQ(game_mode_game_save_step(&percent, &error), 0);
    // With no such group, and no saved game list, the answer is a null pointer, which callers have
    // to check for.
    EXPECT_EQ(game_scenario_group_head(11), nullptr);
    EXPECT_EQ(game_get_saved_game_list(), nullptr);
}
