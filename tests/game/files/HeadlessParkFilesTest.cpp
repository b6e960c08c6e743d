// The running test park through its files: a park saved and loaded as the game does, or
// resumed from a snapshot dump, goes on exactly as the run that never stopped; saving a
// loaded park again writes the same bytes; the editor's conversion of the saved park
// leaves no rides, guests or staff.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameState.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/files/filer.h"
#include "game/files/park_load.h"
#include "game/files/quick_dump.h"
#include "game/peeps/staff.h"
#include "game/rides/ride.h"
#include "tests/support/HeadlessParkTest.h"
#include "tests/support/ParkFileFixtures.h"

namespace {

constexpr int SAVE_DAY = 20;
constexpr int GO_ON_DAYS = 10;

using HeadlessParkFiles = HeadlessParkTest;

TEST_F(HeadlessParkFiles, ASavedParkLoadedGoesOnAsTheRunThatKeptGoing) {
    ASSERT_TRUE(BuildPark());
    HeadlessParkRun a;
    ASSERT_TRUE(RunDays(a, SAVE_DAY));
    ASSERT_TRUE(SaveGame("go_on.sv6"));
    const std::vector<uint8_t> saved = headless_park_state_bytes();
    ASSERT_TRUE(RunDays(a, GO_ON_DAYS));
    const std::vector<uint8_t> went_on = headless_park_state_bytes();

    // Loading a sound park and starting play in it change nothing.
    ASSERT_TRUE(LoadGame("go_on.sv6", false));
    const std::string loaded = headless_park_first_difference(saved, headless_park_state_bytes());
    EXPECT_TRUE(loaded.empty()) << "loaded: " << loaded;
    game_mode_park_start();
    const std::string started = headless_park_first_difference(saved, headless_park_state_bytes());
    EXPECT_TRUE(started.empty()) << "play started: " << started;
    HeadlessParkRun b;
    EXPECT_EQ(b.CheckInvariants(), "");
    ASSERT_TRUE(RunDays(b, GO_ON_DAYS));
    const std::string difference = headless_park_first_difference(went_on, headless_park_state_bytes());
    EXPECT_TRUE(difference.empty()) << difference;
}

TEST_F(HeadlessParkFiles, ASnapshotDumpResumedGoesOnAsTheRunThatKeptGoing) {
    ASSERT_TRUE(BuildPark());
    HeadlessParkRun a;
    ASSERT_TRUE(RunDays(a, SAVE_DAY));
    ASSERT_TRUE(qds_begin_save(true));
    // The park keeps ticking, one tick a frame, while the dump is written; a commit that
    // takes longer than the days the run goes on (a slow disk) adds no ticks to them.
    const int go_on = GO_ON_DAYS * HEADLESS_TICKS_PER_DAY;
    int ticks = 0;
    while (qds_save_step()) {
        if (ticks < go_on) {
            headless_park_tick();
            ++ticks;
        }
    }
    for (; ticks < go_on; ++ticks)
        headless_park_tick();
    EXPECT_EQ(a.CheckInvariants(), "");
    const std::vector<uint8_t> went_on = headless_park_state_bytes();

    ASSERT_EQ(qds_find_latest(), QDS_KIND_PARK);
    ASSERT_TRUE(LoadGame("auto.qds"));
    EXPECT_TRUE(game_load_was_qds());
    HeadlessParkRun b;
    EXPECT_EQ(b.CheckInvariants(), "");
    for (int t = 0; t < go_on; ++t)
        headless_park_tick();
    EXPECT_EQ(b.CheckInvariants(), "");
    const std::string difference = headless_park_first_difference(went_on, headless_park_state_bytes());
    EXPECT_TRUE(difference.empty()) << difference;
}

TEST_F(HeadlessParkFiles, SavingALoadedParkAgainWritesTheSameBytes) {
    ASSERT_TRUE(BuildPark());
    HeadlessParkRun run;
    for (int days : {2, 15, 30}) {
        SCOPED_TRACE(testing::Message() << "day " << run.Day() + days);
        ASSERT_TRUE(RunDays(run, days));
        ASSERT_TRUE(SaveGame("first.sv6"));
        ASSERT_TRUE(LoadGame("first.sv6"));
        ASSERT_TRUE(SaveGame("second.sv6"));
        const std::string first = Bytes("first.sv6");
        ASSERT_FALSE(first.empty());
        EXPECT_TRUE(first == Bytes("second.sv6"));
        EXPECT_EQ(run.CheckInvariants(), "");
    }
}

// The running park, guests and staff in it, opened in the scenario editor: the saved park
// becomes a landscape without rides, guests or staff.
TEST_F(HeadlessParkFiles, TheEditorsConversionOfTheSavedParkLeavesNoRidesGuestsOrStaff) {
    ASSERT_TRUE(BuildPark());
    HeadlessParkRun run;
    ASSERT_TRUE(RunDays(run, SAVE_DAY));
    ASSERT_GT(g_GameState.m_Park.m_GuestsInPark, 0);
    ASSERT_GT(staff_count(), 0);
    ASSERT_TRUE(SaveGame("editor.sv6"));
    ASSERT_EQ(editor_load_begin("editor.sv6", FILER_PATH_DOCUMENTS), 1);
    int error = 0;
    ASSERT_EQ(park_file_fixture_run(editor_load_step, &error), 1) << "error " << error;
    int rides = 0;
    for (const Ride& r : g_GameState.m_Park.m_Rides)
        rides += r.m_Type != RIDE_TYPE_NONE;
    EXPECT_EQ(rides, 0);
    EXPECT_EQ(g_GameState.m_Park.m_GuestsInPark, 0);
    EXPECT_EQ(staff_count(), 0);
    EXPECT_EQ(sprite_list_count(SPRITE_LIST_PEOPLE), 0u);
}

}  // namespace
