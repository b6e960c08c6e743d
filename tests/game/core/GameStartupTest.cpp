/*
 * Drives game start-up one game_init_step call at a time and checks which slots run, where the
 * sequence halts on bad input and what it logs or prints. The fixture gives each test a temporary
 * folder with a good sprite file and a good language file, and puts small counting functions in
 * the object list slots. A test then spoils one input, makes a bounded number of calls and reads
 * the current step, the failure step and the reason. Slot tables, game state and loaded texts are
 * shared globals, so SetUp brings them to a known state first. The closing tests need no files and
 * cover version parsing and the config hash.
 */
#include "game/core/game_init.h"

#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_memory.h"
#include "game/core/game_text.h"
#include "game/core/game_tick.h"
#include "game/core/window_update.h"
#include "game/files/filer.h"
#include "game/paint/sprite_data.h"
#include "tests/support/GameSlotRecorder.h"
#include "tests/support/LanguageFileBuilder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SpriteDataBuilder.h"
#include "tests/support/TempDir.h"

namespace {

// What the services of the steps were asked, and what they answer.
struct StartupServices {
    // 0 means no usable cache, so step 6 begins a rebuild and step 7 runs; 1 makes step 6 jump
    // straight to step 8.
    int m_CacheAnswer = 0;
    // The rebuild reports done on this call, counted from 1. The default of 1 lets step 7 finish
    // in a single call.
    int m_RebuildStepsUntilDone = 1;
    int m_RebuildBegins = 0;
    int m_RebuildSteps = 0;
    int m_FilesFreed = 0;
};
// The slots take plain functions without captures, so those reach the running test's answers
// through this pointer. It is valid only from SetUp to TearDown.
StartupServices* s_Services;

int cache_answer() { return s_Services->m_CacheAnswer; }
void rebuild_begin() { ++s_Services->m_RebuildBegins; }
// Counts first, then compares: with 3 steps wanted, the calls answer 0, 0, 1. Later calls keep
// answering 1, because the count is not reset within a test.
int rebuild_step() { return ++s_Services->m_RebuildSteps >= s_Services->m_RebuildStepsUntilDone ? 1 : 0; }

struct GameStartup : ::testing::Test {
    TempDir m_Dir;
    StartupServices m_Answers;

    void SetUp() override {
        s_Services = &m_Answers;
        cGame_Utils_Memory::Create();  // made with the game interface, before step 0
        filer_set_search_path(0, m_Dir.Path().c_str());
        filer_set_search_path(1, m_Dir.Path().c_str());  // the options file is written there
        game_state_clear();
        game_init_reset_state();
        // Both slot tables go back to their built-in entries before the three services below are
        // replaced; restoring afterwards would wipe out the replacements.
        game_init_slots_restore();
        game_tick_slots_restore();
        GameInitSlots& slots = game_init_slots();
        slots.m_ObjectListLoadCache = cache_answer;
        slots.m_ObjectListRebuildBegin = rebuild_begin;
        slots.m_ObjectListRebuildStep = rebuild_step;
        WriteSpriteFile(sprite_data_test_bytes());
        WriteLanguageFile(make_language_file({}));
        game_text_unload_language();  // step 3 reads the fixture's file
    }
    void TearDown() override {
        // The slots must let go of the fixture's functions before s_Services becomes null, since
        // those functions follow the pointer without a check.
        game_init_slots_restore();
        game_tick_slots_restore();
        game_init_reset_state();
        filer_destroy();
        cGame_Utils_Memory::Destroy();
        s_Services = nullptr;
    }

    void WriteSpriteFile(const std::vector<uint8_t>& bytes) {
        // A failed ASSERT inside a helper returns from the helper only. The test is marked as
        // failed, but its body carries on.
        ASSERT_TRUE(m_Dir.Write("g1.dat", bytes.data(), bytes.size()));
    }
    void WriteLanguageFile(const std::string& bytes) {
        ASSERT_TRUE(m_Dir.Write("English.lng", bytes.data(), bytes.size()));
    }

    // Records every call of every step's table.
    void RecordSteps(GameSlotRecorder& recorder) {
        for (auto& step : game_init_slots().m_Steps)
            recorder.Capture(step);
    }

    // The step number after each call, until done or `limit` calls.
    std::vector<int> RunSteps(int limit) {
        // Holds the step reached after each call, so a normal run begins with 1, not 0. A call
        // that leaves the step unchanged still adds an entry, which is how waiting and retrying
        // show up. The limit ends the loop when start-up is stuck and would never report done.
        std::vector<int> steps;
        for (int i = 0; i < limit && !game_init_is_done(); ++i) {
            game_init_step();
            steps.push_back(game_init_current_step());
        }
        return steps;
    }
};

// Builds the expected call list from the live step tables, skipping entries without a name. A step
// listed several times contributes its names that many times, as a step that spans several frames
// does.
std::vector<std::string> names_of_steps(std::initializer_list<int> steps) {
    std::vector<std::string> names;
    for (int step : steps)
        for (const GameSlot& slot : game_init_slots().m_Steps[step])
            if (slot.m_Name)
                names.push_back(slot.m_Name);
    return names;
}

}  // namespace

TEST_F(GameStartup, StepsRunInOrderToInitDone) {
    m_Answers.m_RebuildStepsUntilDone = 3;  // the object list takes three frames
    GameSlotRecorder recorder;
    RecordSteps(recorder);
    LogCapture log;

    EXPECT_EQ(game_init_current_step(), 0);
    const std::vector<int> progress = RunSteps(40);
    // Fifteen calls for thirteen steps: the call that runs step 6 moves to 7, two rebuild calls
    // answer 0 and stay at 7, and the third answers 1 and moves to 8.
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 7, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_TRUE(game_init_is_done());
    EXPECT_EQ(game_init_failure_step(), -1);
    EXPECT_EQ(m_Answers.m_RebuildBegins, 1);
    EXPECT_EQ(m_Answers.m_RebuildSteps, 3);
    // Step 7 is listed three times because its table runs again on each call spent waiting for the
    // rebuild.
    EXPECT_EQ(recorder.m_Calls, names_of_steps({0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 8, 9, 10, 11, 12}));
    // The sprite data came from the synthetic file.
    EXPECT_EQ(sprite_table[SPRITE_TEST_BITMAP].m_Width, 3);

    // Once done, further calls do nothing.
    const size_t calls = recorder.m_Calls.size();
    game_init_step();
    EXPECT_EQ(recorder.m_Calls.size(), calls);
    // The current step rests one past the last step, so the count itself is the mark for done.
    EXPECT_EQ(game_init_current_step(), GAME_INIT_STEP_COUNT);
}

TEST_F(GameStartup, EachStepMakesTheDesignedCallsInTheDesignedOrder) {
    // The thirteen steps as the game's design lists them, written out here rather than
    // taken from the step table: slots by their names, the services of steps 6, 7, 8
    // and 10 by the functions that fill them.
    const std::vector<std::vector<std::string>> designed = {
        {"log_memory_at_start", "game_memory_report", "print_code_version", "debug_options_rebuild_mask",
         "game_tick_reset", "clear_any_view_dirty", "palette_set_default", "map_reset_element_store_end",
         "park_map_reset_image_state", "list_models_reset_all", "locator_registry_clear", "plugin_data_init",
         "vehicle_motion_data_init"},
        {"game_config_defaults"},
        {"get_local_day_month"},
        {"file_init", "load_language_file"},
        {"game_config_load"},
        {"game_config_save"},
        {"plugin_list_load_cache", "plugin_list_rebuild_begin"},
        {"plugin_list_rebuild_step"},
        {"records_load", "scenario_list_scan", "saved_games_list_clear", "saved_games_list_scan",
         "file_entry_list_reset", "file_entry_list_count", "file_entry_list_free"},
        {"track_design_list_for_ride_type"},
        {"load_graphics_dat"},
        {},
        {"graphics_init_tables",
         "game_audio_init",
         "news_clear",
         "get_local_hour_minute",
         "park_reset_spawns_and_flags",
         "user_strings_clear_all",
         "sprite_pool_reset",
         "rides_reset_all",
         "peep_reset_guest_numbering",
         "staff_reset_patrol_areas",
         "peep_pickup_reset",
         "map_init",
         "park_reset_defaults",
         "date_reset",
         "climate_init",
         "scenery_refresh_group_lists",
         "ride_construction_state_reset",
         "peep_list_state_reset",
         "staff_reset_flag",
         "guest_trails_reset",
         "log_config_versions",
         "log_memory_at_end",
         "game_memory_report"},
    };
    // The loop below indexes this list by step number, so a length mismatch has to end the test
    // here.
    ASSERT_EQ(designed.size(), size_t(GAME_INIT_STEP_COUNT));

    GameSlotRecorder recorder;
    RecordSteps(recorder);
    // A lambda without captures cannot see the local recorder, but it can name a static. The
    // pointer is set again on each run of the test, because the recorder is a new object each
    // time.
    static std::vector<std::string>* calls;
    calls = &recorder.m_Calls;
    GameInitSlots& slots = game_init_slots();
    // Answering 0 makes step 6 go on to begin the rebuild, so both calls of that step show up in
    // the list.
    slots.m_ObjectListLoadCache = [] {
        calls->push_back("plugin_list_load_cache");
        return 0;
    };
    slots.m_ObjectListRebuildBegin = [] { calls->push_back("plugin_list_rebuild_begin"); };
    slots.m_ObjectListRebuildStep = [] {
        calls->push_back("plugin_list_rebuild_step");
        // Done at the first call, which keeps one game_init_step call per step; the loop below
        // relies on that when it compares its counter with the current step.
        return 1;
    };
    // With a count of 0 there are no entries to fetch, yet step 8 is still expected to call the
    // free function.
    slots.m_FileErrorCount = [] {
        calls->push_back("file_entry_list_count");
        return 0;
    };
    slots.m_FileErrorFree = [] { calls->push_back("file_entry_list_free"); };
    // Notes the call and then runs the real loader, because its result decides whether start-up
    // may leave step 10.
    slots.m_LoadSpriteData = [] {
        calls->push_back("load_graphics_dat");
        return load_graphics_dat();
    };

    for (int step = 0; step < GAME_INIT_STEP_COUNT; ++step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(game_init_current_step(), step);
        // Emptied before each step so that the comparison covers this step's calls alone. Step 11
        // has to leave the list empty.
        recorder.m_Calls.clear();
        game_init_step();
        EXPECT_EQ(recorder.m_Calls, designed[size_t(step)]);
    }
    EXPECT_TRUE(game_init_is_done());
    // The recorder ends with this test body while the lambdas stay in the slots until TearDown
    // restores them, so the pointer is not left aimed at a dead object.
    calls = nullptr;
}

// No recorder is attached here, so the built-in step functions do their real work and are judged
// by their log lines and results. The object list services are still the fixture's.
TEST_F(GameStartup, BuiltInStepsRunWithTheModulesThatExist) {
    LogCapture log;
    game_state_clear();
    RunSteps(40);
    ASSERT_TRUE(game_init_is_done());
    EXPECT_TRUE(log.Contains("Memory at start of init:"));
    EXPECT_TRUE(log.Contains("Codebase version string: 2.12.003"));
    EXPECT_TRUE(log.Contains("PlugIn data initialised by startup"));
    // No options file yet: the defaults, written out by step 5.
    EXPECT_TRUE(log.Contains("Current config version 20170328"));
    EXPECT_TRUE(filer_exists("game.cfg", 1));
    EXPECT_TRUE(log.Contains("This code config version 20170328"));
    EXPECT_TRUE(log.Contains("Memory at end of init:"));
    // Step 12 marked every ride free.
    for (const Ride& ride : g_GameState.m_Park.m_Rides)
        EXPECT_EQ(ride.m_Type, RIDE_TYPE_NONE);
}

TEST_F(GameStartup, AValidObjectListCacheSkipsTheRebuild) {
    m_Answers.m_CacheAnswer = 1;
    const std::vector<int> progress = RunSteps(40);
    // Twelve calls rather than thirteen: step 6 goes directly to 8, and 7 never appears.
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(m_Answers.m_RebuildBegins, 0);
    EXPECT_EQ(m_Answers.m_RebuildSteps, 0);
}

TEST_F(GameStartup, ABrokenSpriteFileStopsStartUpAtStep10) {
    const SpriteDataFault faults[] = {SpriteDataFault::WrongCount, SpriteDataFault::TruncatedData,
                                      SpriteDataFault::RleRunPastBlock};
    for (SpriteDataFault fault : faults) {
        // Returns to step 0, so each fault meets a complete run from the start and not the
        // finished state of the previous round.
        game_init_reset_state();
        WriteSpriteFile(sprite_data_test_bytes(fault));
        GameSlotRecorder recorder;
        recorder.Capture(game_init_slots().m_Steps[11]);
        recorder.Capture(game_init_slots().m_Steps[12]);

        // Ten calls bring start-up to step 10. The other twenty try the broken file again and
        // again, and must neither advance nor reach the recorded steps.
        RunSteps(30);
        EXPECT_FALSE(game_init_is_done());
        EXPECT_EQ(game_init_current_step(), GAME_INIT_SPRITE_STEP);
        EXPECT_EQ(game_init_failure_step(), GAME_INIT_SPRITE_STEP);
        EXPECT_TRUE(recorder.m_Calls.empty());  // nothing after step 10 ran

        // A good file on a later try lets start-up finish.
        WriteSpriteFile(sprite_data_test_bytes());
        // Steps 10, 11 and 12 need three calls, so five are enough. The run resumes at the failed
        // step without a reset, and success clears the failure step back to -1.
        RunSteps(5);
        EXPECT_TRUE(game_init_is_done());
        EXPECT_EQ(game_init_failure_step(), -1);
    }
}

// A game without its texts is not played: a language file that does not load stops
// start-up at step 3 for good, with the loader's reason, and nothing after it runs.
TEST_F(GameStartup, ABadLanguageFileStopsStartUpAtStep3ForGood) {
    struct Case {
        const char* m_Name;
        LanguageFileFault m_Fault;
        // Set for the case where the file is absent altogether, which no fault in the bytes can
        // express.
        bool m_Missing;
        const char* m_Reason;
    };
    const Case cases[] = {
        {"cut", LanguageFileFault::ShortBlock, false,
         "the language file English.lng: size field 27953 does not fit the file of 27952 bytes"},
        {"count", LanguageFileFault::WrongCount, false, "the language file English.lng: 3492 texts, not 3493"},
        {"missing", LanguageFileFault::None, true, "the language file English.lng cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        game_init_reset_state();
        game_text_unload_language();
        // Removal succeeds only if the file exists. It does, because SetUp or the previous round
        // has written a good one.
        if (c.m_Missing)
            ASSERT_TRUE(std::filesystem::remove(m_Dir.File("English.lng")));
        else
            WriteLanguageFile(make_language_file({}, c.m_Fault));
        GameSlotRecorder recorder;
        // Watching step 4 is enough, since the steps run in order and no later one can be reached
        // without it.
        recorder.Capture(game_init_slots().m_Steps[4]);
        RunSteps(30);
        EXPECT_FALSE(game_init_is_done());
        // Stopped is what separates this failure from one that may be retried; the sprite failure
        // at the end of this test leaves it false.
        EXPECT_TRUE(game_init_stopped());
        EXPECT_EQ(game_init_current_step(), GAME_INIT_LANGUAGE_STEP);
        EXPECT_EQ(game_init_failure_step(), GAME_INIT_LANGUAGE_STEP);
        EXPECT_STREQ(game_init_failure_reason(), c.m_Reason);
        EXPECT_TRUE(recorder.m_Calls.empty());  // nothing after step 3 ran

        // A good file afterwards does not restart it: the failure is reported, not retried.
        game_text_unload_language();
        WriteLanguageFile(make_language_file({}));
        // From step 3, five working calls would get no further than step 8, so not being done
        // proves little here. The empty recorder for step 4 is what shows that nothing restarted.
        RunSteps(5);
        EXPECT_FALSE(game_init_is_done());
        EXPECT_TRUE(recorder.m_Calls.empty());
    }
    // A sprite data failure is not for good: a later try may finish.
    game_init_reset_state();
    // The last round left a good language file on disk, so this run passes step 3 and gets as far
    // as the sprite data.
    game_text_unload_language();
    WriteSpriteFile(sprite_data_test_bytes(SpriteDataFault::WrongCount));
    RunSteps(20);
    EXPECT_EQ(game_init_failure_step(), GAME_INIT_SPRITE_STEP);
    EXPECT_FALSE(game_init_stopped());
}

TEST_F(GameStartup, AMissingSpriteFileIsAFailureToo) {
    ASSERT_TRUE(std::filesystem::remove(m_Dir.File("g1.dat")));  // resources are read only to the game
    RunSteps(20);
    EXPECT_EQ(game_init_current_step(), GAME_INIT_SPRITE_STEP);
    EXPECT_EQ(game_init_failure_step(), GAME_INIT_SPRITE_STEP);
}

TEST_F(GameStartup, AFailedStartUpSaysWhyWithLoggingOff) {
    struct Case {
        SpriteDataFault m_Fault;
        bool m_Missing;
        const char* m_Reason;
    };
    const Case cases[] = {
        {SpriteDataFault::WrongCount, false, "Graphics dat has incorrect stored count (has 29356 should be 29357)"},
        {SpriteDataFault::BitmapPastBlock, false, "Graphics dat image 29300 does not fit the data"},
        {SpriteDataFault::None, true, "g1.dat could not be opened"},
    };
    const uint8_t logging = 0;
    // Attaching a zero byte switches logging off. The byte is a local of this test, so the log is
    // detached again below before the test ends.
    engine_log_attach(&logging);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Reason);
        game_init_reset_state();
        if (c.m_Missing)
            ASSERT_TRUE(std::filesystem::remove(m_Dir.File("g1.dat")));  // resources are read only to the game
        else
            WriteSpriteFile(sprite_data_test_bytes(c.m_Fault));
        // One capture spans both the run and the report, so the order of their output can be
        // compared afterwards.
        testing::internal::CaptureStdout();
        RunSteps(20);
        game_init_print_failure();
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_EQ(game_init_failure_step(), GAME_INIT_SPRITE_STEP);
        // A search rather than an exact match: the stored reason may hold more text around the
        // part given in the case.
        EXPECT_NE(std::string(game_init_failure_reason()).find(c.m_Reason), std::string::npos);
        // The loader's log line stays behind the gate; the report reaches standard output.
        const size_t report = out.find("Game start-up failed at step 10: ");
        ASSERT_NE(report, std::string::npos) << out;
        const size_t reason = out.find(c.m_Reason);
        ASSERT_NE(reason, std::string::npos) << out;
        // find returns the first occurrence. Had the loader printed its own line during the run,
        // the reason would turn up before the report's heading and this would fail.
        EXPECT_GT(reason, report) << out;
    }
    engine_log_attach(nullptr);

    // A start-up that finished has nothing to report.
    WriteSpriteFile(sprite_data_test_bytes());
    // No reset is needed: start-up still waits at step 10 after the missing file, and three calls
    // finish it.
    RunSteps(5);
    ASSERT_TRUE(game_init_is_done());
    EXPECT_STREQ(game_init_failure_reason(), "");
    testing::internal::CaptureStdout();
    game_init_print_failure();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(GameStartup, Step8LogsAndFreesTheInternalFileErrors) {
    static int freed;
    freed = 0;
    GameInitSlots& slots = game_init_slots();
    // Two errors are announced but the getter below delivers only index 0, so one run covers both
    // a readable entry and an unavailable one.
    slots.m_FileErrorCount = [] { return 2; };
    slots.m_FileErrorGet = [](int index, GameInitFileError* out) {
        if (index != 0)
            return false;
        out->m_Reason = 7;
        std::memset(out->m_FileName, 'x', sizeof(out->m_FileName));  // no terminator
        // Nine bytes are the eight characters of the name and its closing zero. The name ends
        // there, although the rest of the field is still filled with x.
        std::memcpy(out->m_FileName, "park.sv6", 9);
        return true;
    };
    slots.m_FileErrorFree = [] { ++freed; };
    LogCapture log;
    // Nine calls complete steps 0 to 8, because the rebuild needs only one of them.
    RunSteps(9);
    ASSERT_EQ(game_init_current_step(), 9);
    EXPECT_TRUE(log.Contains("Internal file error 0:\n\tReason: 7\n\tFile: park.sv6"));
    EXPECT_TRUE(log.Contains("internal file error 1 unavailable"));
    // The list is freed once for the whole step, not once per entry, and also when an entry could
    // not be read.
    EXPECT_EQ(freed, 1);
}

TEST_F(GameStartup, Step12LogsTheLoadedOptionsVersion) {
    // The version is a date written in hexadecimal digits: 0x20160101 is logged as 20160101. Only
    // the loaded version changes; the one belonging to the code keeps its own value.
    game_init_slots().m_ConfigVersion = [] { return 0x20160101u; };
    LogCapture log;
    RunSteps(40);
    EXPECT_TRUE(log.Contains("Current config version 20160101"));
    EXPECT_TRUE(log.Contains("This code config version 20170328"));
}

TEST_F(GameStartup, Step0PrintsTheVersionAndResetsTheTick) {
    game_tick_set_speed(2);
    game_frame_tick(0.06f);  // two ticks due, a rest left over
    // Makes sure there is something to reset; otherwise the zero checks below would pass without
    // step 0 doing anything.
    ASSERT_GT(game_tick_run_total(), 0u);
    EXPECT_STREQ(game_version_string(), "2.xx.xxx");
    game_init_step();
    EXPECT_STREQ(game_version_string(), "2.12.003");
    EXPECT_EQ(game_tick_run_total(), 0u);
    EXPECT_EQ(game_tick_accumulator(), 0.0f);
    EXPECT_EQ(game_tick_speed(), 0);
    EXPECT_EQ(palette_clock, 0u);
    EXPECT_FALSE(views_any_dirty());
}

TEST(GameStartupVersion, ParsesBundleVersionsIn64Bits) {
    struct Case {
        const char* m_Text;
        // Major times 1000000000 plus minor times 1000000 plus the last part: 2.12.3 gives
        // 2000000000 + 12000000 + 3 = 2012000003.
        uint32_t m_Number;
        // The text is rebuilt from the numbers kept, which are the last two, two and six digits of
        // the parts: 123.456.7890123 is shown as 23.56.890123, and leading zeros disappear.
        const char* m_Shown;
    };
    const Case cases[] = {
        {"1.2.3", 1002000003u, "1.2.3"},
        {"2.12.3", 2012000003u, "2.12.3"},
        {"4.99.999999", 4099999999u, "4.99.999999"},
        // From major 5 on the number does not fit 32 bits: kept modulo 2^32, shown whole.
        {"5.0.0", uint32_t(5000000000ull), "5.0.0"},
        {"99.99.999999", uint32_t(99099999999ull), "99.99.999999"},
        {"123.456.7890123", uint32_t(23056890123ull), "23.56.890123"},
        {"0.0.0", 0u, "0.0.0"},
        {"000000000000000000000001.2.99999999999999999999999", uint32_t(1002999999ull), "1.2.999999"},
    };
    game_init_reset_state();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Text);
        EXPECT_TRUE(parse_version_string(c.m_Text));
        EXPECT_EQ(game_bundle_version_number(), c.m_Number);
        EXPECT_STREQ(game_bundle_version_string(), c.m_Shown);
    }
}

TEST(GameStartupVersion, RefusesOtherTextsAndKeepsTheLastVersion) {
    game_init_reset_state();
    // After a reset and before the first accepted text, a placeholder is shown in place of a
    // version.
    EXPECT_STREQ(game_bundle_version_string(), "xxx.xxx.xxxxxx");
    ASSERT_TRUE(parse_version_string("3.4.5"));
    const char* bad[] = {"", "1.2", "1.2.3.4", "a.b.c", "1..3", "-1.2.3", " 1.2.3", "1.2.3x", "1.2.-3", nullptr};
    for (const char* text : bad) {
        SCOPED_TRACE(text ? text : "(null)");
        EXPECT_FALSE(parse_version_string(text));
        // Still 3.4.5, as 3000000000 + 4000000 + 5. A refused text must change neither the number
        // nor the string, even if its first parts were readable.
        EXPECT_EQ(game_bundle_version_number(), 3004000005u);
        EXPECT_STREQ(game_bundle_version_string(), "3.4.5");
    }
}

TEST(GameStartupVersion, HashesTextsByTimes33Xor) {
    game_config_hash("");
    EXPECT_EQ(game_config_hash_value(), 0u);
    game_config_hash("ab");
    // The hash starts at 0, and each byte multiplies it by 33 and is then xored in: 'a' gives 97,
    // then 97 * 33 = 3201, and 3201 ^ 98 = 3299.
    EXPECT_EQ(game_config_hash_value(), (97u * 33u) ^ 98u);
    // Wraps in 32 bits; bytes above 127 count unsigned.
    std::string text(40, '\xff');
    uint32_t expected = 0;
    // Reading through unsigned char gives 255 for each byte. A signed char would be -1 and would
    // flip all 32 bits in the xor instead of the low eight.
    for (unsigned char c : text)
        expected = expected * 33u ^ c;
    game_config_hash(text.c_str());
    EXPECT_EQ(game_config_hash_value(), expected);
    // A null text counts as empty and overwrites the earlier hash with 0 rather than keeping it.
    game_config_hash(nullptr);
    EXPECT_EQ(game_config_hash_value(), 0u);
}
