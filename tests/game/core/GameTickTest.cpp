/*
 * Checks the frame tick: how frame times add up to ticks, how speed and pause change what runs,
 * and in which order the work is called. The tick does its work through a table of replaceable
 * slots, which the tests swap for recorders and then compare with the names in the table. A plain
 * subtraction loop serves as the reference for tick counts and leftover time, matched bit for bit.
 * The slot table, the speed, the accumulated time and the game state are global, so the fixture
 * resets them before each test and puts the slots back afterwards.
 */
#include "game/core/game_tick.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/park_start.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/rides/ride.h"
#include "tests/support/GameSlotRecorder.h"
#include "tests/support/LogCapture.h"

namespace {

// The tick count as the frame tick's algorithm states it: subtract one tick at a time.
int reference_take(float& accumulator) {
    int ticks = 0;
    while (accumulator >= GAME_TICK_SECONDS) {
        accumulator -= GAME_TICK_SECONDS;
        ++ticks;
    }
    return ticks;
}

// NaN needs its own check: it is neither below 0 nor above the maximum, so it would pass both
// comparisons, and once added to the accumulator it would never leave.
float reference_clamp(float dt) {
    if (std::isnan(dt) || dt < 0.0f)
        return 0.0f;
    return dt > GAME_FRAME_TIME_MAX ? GAME_FRAME_TIME_MAX : dt;
}

// The counter slot is given a free function, which can't see the fixture, so this points at the
// running test's map. It is valid only between SetUp and TearDown.
std::map<int, std::vector<int32_t>>* s_Counters;
void record_counter(int counter, int32_t value) { (*s_Counters)[counter].push_back(value); }

struct GameTick : ::testing::Test {
    // Values by counter number, in the order in which they were sent.
    std::map<int, std::vector<int32_t>> m_Counters;

    void SetUp() override {
        s_Counters = &m_Counters;
        game_state_clear();
        // The tile index points into the store just cleared: forget it too, or the real tick's
        // footpath sweep walks the stale runs a park of an earlier test left.
        map_grid_reset();
        g_EditorModeFlags = 0;
        // Restoring has to precede the counter hook below, which would otherwise be replaced again
        // by the default slot.
        game_tick_slots_restore();
        game_tick_reset();
        game_tick_set_speed(0);
        game_tick_set_paused(false);
        game_tick_slots().m_SetHudCounter = record_counter;
        views_clear_dirty();
    }
    void TearDown() override {
        // The slots go back first, so record_counter is no longer installed when its map pointer
        // becomes null.
        game_tick_slots_restore();
        game_tick_set_speed(0);
        s_Counters = nullptr;
    }

    // Records every void slot of the tick.
    void RecordAll(GameSlotRecorder& recorder) {
        GameTickSlots& slots = game_tick_slots();
        recorder.Capture(slots.m_EveryTick);
        recorder.Capture(slots.m_Listener);
        recorder.Capture(slots.m_Compaction);
        recorder.Capture(slots.m_Unpaused);
        recorder.Capture(slots.m_Always);
        recorder.Capture(slots.m_News);
        recorder.Capture(slots.m_Frame);
    }
};

template <size_t N>
std::vector<std::string> names(const GameSlot (&slots)[N]) {
    std::vector<std::string> out;
    // Entries without a name are unused places in the array and have no call to expect.
    for (const GameSlot& s : slots)
        if (s.m_Name)
            out.push_back(s.m_Name);
    return out;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

TEST_F(GameTick, TicksForFrameTimesAndSpeeds) {
    struct Case {
        float m_Dt;
        unsigned m_Speed;
        int m_Due;
        int m_Run;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Once at least one tick is due, the speed sets a minimum to run: 1, 2, 5 or 10 ticks for
    // speeds 0 to 3. So 0.075 s at speed 1 runs its three due ticks, while 0.1 s at speed 2 has
    // four due but runs five. With none due nothing runs, even at speed 3. 0.125 s holds five
    // ticks, of which four are kept.
    const Case cases[] = {
        {0.024f, 0, 0, 0}, {0.025f, 0, 1, 1}, {0.05f, 0, 2, 2},  {0.1f, 0, 4, 4},    {0.2f, 0, 4, 4},
        {0.125f, 0, 4, 4}, {0.025f, 1, 1, 2}, {0.025f, 2, 1, 5}, {0.025f, 3, 1, 10}, {0.075f, 1, 3, 3},
        {0.1f, 2, 4, 5},   {0.1f, 3, 4, 10},  {0.024f, 3, 0, 0}, {-1.0f, 0, 0, 0},   {-inf, 3, 0, 0},
        {nan, 0, 0, 0},    {inf, 0, 4, 4},    {1e30f, 3, 4, 10}, {5.0f, 1, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.m_Dt << " speed " << c.m_Speed);
        game_tick_reset();
        // Each case expects exactly one value per counter, so those of the case before must go.
        m_Counters.clear();
        game_tick_set_speed(c.m_Speed);
        EXPECT_EQ(game_frame_tick(c.m_Dt), c.m_Due);
        EXPECT_EQ(game_tick_frame_total(), uint32_t(c.m_Due));
        EXPECT_EQ(game_tick_run_total(), uint32_t(c.m_Run));
        // Counter 2 the ticks due before the cap (as the subtraction counts them), 3 after.
        float reference = reference_clamp(c.m_Dt);
        const int raw = reference_take(reference);
        EXPECT_EQ(m_Counters[GAME_COUNTER_TICKS_DUE_RAW], std::vector<int32_t>{raw});
        EXPECT_EQ(m_Counters[GAME_COUNTER_TICKS_DUE], std::vector<int32_t>{c.m_Due});
        // Exact float equality is intended. The leftover is what remains after subtracting all the
        // raw ticks, not just the four that were kept; otherwise a stall would be worked off over
        // the following frames.
        EXPECT_EQ(game_tick_accumulator(), reference);  // the surplus beyond 4 ticks is dropped
    }
}

TEST_F(GameTick, AFrameShorterThanATickCarriesItsTime) {
    EXPECT_EQ(game_frame_tick(0.024f), 0);
    EXPECT_EQ(game_tick_accumulator(), 0.024f);
    EXPECT_EQ(game_tick_run_total(), 0u);
    // The carried 0.024 s and this 0.001 s together make up one tick; alone neither would.
    EXPECT_EQ(game_frame_tick(0.001f), 1);
    EXPECT_EQ(game_tick_run_total(), 1u);
}

TEST_F(GameTick, FrameSequencesMatchTheStatedSubtraction) {
    // A run of frame times of every size, including stalls, against the stated steps 4-5.
    uint32_t seed = 12345;
    float reference = 0.0f;
    uint32_t total = 0;
    // The reference accumulator runs alongside over the whole sequence and is never copied from
    // the game, so a rounding difference in one frame would carry on into later ones.
    for (int frame = 0; frame < 20000; ++frame) {
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits of the seed fit a float exactly, giving a value from 0 up to 0.15 s,
        // or just under six ticks, so the limit of four is hit often.
        float dt = float(seed >> 8) / float(1u << 24) * 0.15f;
        if (frame % 97 == 0)
            dt = 2.0f;
        // Whole multiples of a tick, from 0 to 8, aim at the boundary where the time exactly
        // equals a tick. The later conditions win: frame 0 meets all three and ends up at a
        // sixtieth of a second.
        if (frame % 89 == 0)
            dt = float(seed % 9) * GAME_TICK_SECONDS;
        if (frame % 7 == 0)
            dt = 1.0f / 60.0f;
        reference += reference_clamp(dt);
        int expected = reference_take(reference);
        // Only the count is limited, after the remainder has been worked out in full, which is how
        // the surplus gets lost.
        if (expected > GAME_TICKS_DUE_MAX)
            expected = GAME_TICKS_DUE_MAX;
        total += uint32_t(expected);
        // ASSERT rather than EXPECT: after the first difference the two accumulators would
        // disagree in frame after frame.
        ASSERT_EQ(game_frame_tick(dt), expected) << "frame " << frame;
        ASSERT_EQ(game_tick_accumulator(), reference) << "frame " << frame;
    }
    EXPECT_EQ(game_tick_frame_total(), total);
}

TEST_F(GameTick, SixtyFramesOfASixtiethRunFortyTicks) {
    for (int i = 0; i < 60; ++i)
        game_frame_tick(1.0f / 60.0f);
    // Sixty frames make one second, and one second holds 40 ticks of 0.025 s. The exact count
    // requires that rounding in the carried remainder loses no tick.
    EXPECT_EQ(game_tick_run_total(), 40u);
}

TEST_F(GameTick, RunsTheSlotsInTheirOrder) {
    GameSlotRecorder recorder;
    RecordAll(recorder);
    const GameTickSlots& slots = game_tick_slots();
    ASSERT_EQ(game_frame_tick(0.05f), 2);

    std::vector<std::string> expected;
    for (int tick = 0; tick < 2; ++tick) {
        append(expected, names(slots.m_EveryTick));
        expected.push_back("game_audio_place_listener");
        // Compaction runs in the first tick of a frame only, however many follow.
        if (tick == 0)
            expected.push_back("map_compact_step");
        append(expected, names(slots.m_Unpaused));
        append(expected, names(slots.m_Always));
    }
    // News comes after all the simulation ticks, once per tick due, and the frame slots come last,
    // once per frame.
    expected.push_back("news_tick");
    expected.push_back("news_tick");
    append(expected, names(slots.m_Frame));
    EXPECT_EQ(recorder.m_Calls, expected);

    // The simulation's own order, as the tick runs it.
    const std::vector<std::string> simulation = {"date_tick",
                                                 "climate_update",
                                                 "map_update_tiles_step",
                                                 "footpath_map_sweep",
                                                 "update_all_guests",
                                                 "vehicles_update_all",
                                                 "misc_update_all",
                                                 "ride_update_all",
                                                 "park_periodic_update",
                                                 "research_update",
                                                 "ride_ratings_update",
                                                 "ride_measurements_update",
                                                 "map_animations_update",
                                                 "update_vehicle_sounds",
                                                 "game_audio_update_crowd",
                                                 "game_audio_update_title_music",
                                                 "list_models_tick"};
    EXPECT_EQ(names(slots.m_Unpaused), simulation);
    EXPECT_EQ(names(slots.m_Always), (std::vector<std::string>{"ride_construction_refresh", "track_design_tool_tick",
                                                               "footpath_tool_update_frame"}));
    EXPECT_EQ(names(slots.m_Frame), (std::vector<std::string>{"game_audio_update_rain", "palette_update",
                                                              "park_map_update", "game_check_open_park_hint"}));
}

TEST_F(GameTick, APausedGameRunsOnlyTheToolsAndTheFrameWork) {
    GameSlotRecorder recorder;
    RecordAll(recorder);
    const GameTickSlots& slots = game_tick_slots();
    // Nonzero starting values reveal both a counter that moves during the pause and one that is
    // reset by it.
    g_GameState.m_Date.m_TickCounter = 100;
    g_GameState.m_Park.m_ScenarioTicks = 200;
    game_tick_set_paused(true);
    game_tick_set_speed(1);

    ASSERT_EQ(game_frame_tick(0.025f), 1);
    std::vector<std::string> expected;
    for (int tick = 0; tick < 2; ++tick) {  // speed 1 runs at least two ticks, paused or not
        append(expected, names(slots.m_EveryTick));
        append(expected, names(slots.m_Always));
    }
    // The listener, compaction, simulation and news slots are absent from the list, while the
    // frame slots still run. The views become dirty as well, so the screen keeps being drawn
    // during a pause.
    append(expected, names(slots.m_Frame));
    EXPECT_EQ(recorder.m_Calls, expected);
    EXPECT_EQ(game_tick_run_total(), 2u);
    EXPECT_EQ(game_tick_frame_total(), 1u);
    EXPECT_EQ(g_GameState.m_Date.m_TickCounter, 100u);
    EXPECT_EQ(g_GameState.m_Park.m_ScenarioTicks, 200u);
    EXPECT_EQ(palette_clock, 0u);
    EXPECT_TRUE(views_any_dirty());

    // Any bit of the pause flags stops the simulation: the ride-design scenery
    // selection pauses through bit 2 alone, and clearing the paused bit keeps it.
    g_GameState.m_Park.m_Mode.m_PauseFlags = 0x04;
    EXPECT_TRUE(game_tick_is_paused());
    // Clears only its own bit. With 0x04 still set the game stays paused, and the calls are the
    // same as before.
    game_tick_set_paused(false);
    recorder.m_Calls.clear();
    ASSERT_EQ(game_frame_tick(0.025f), 1);
    EXPECT_EQ(recorder.m_Calls, expected);
    EXPECT_EQ(g_GameState.m_Date.m_TickCounter, 100u);
    EXPECT_EQ(g_GameState.m_Park.m_Mode.m_PauseFlags, 0x04);
    EXPECT_EQ(palette_clock, 0u);

    // With every bit clear the simulation runs again.
    g_GameState.m_Park.m_Mode.m_PauseFlags = 0;
    ASSERT_EQ(game_frame_tick(0.025f), 1);
    // The speed is still 1, so the single tick due runs two ticks: 100 becomes 102.
    EXPECT_EQ(g_GameState.m_Date.m_TickCounter, 102u);
}

TEST_F(GameTick, CountersAndTheAnimationClockFollowTheSpeed) {
    struct Case {
        unsigned m_Speed;
        uint32_t m_Clock;  // after 0.05 s
        uint32_t m_Ticks;  // tick counter after two ticks due
    };
    // The animation clock counts milliseconds and doubles with each speed: 50, 100, 200, 400. It
    // follows the frame time and not the ticks run, which come to 2, 2, 5 and 10.
    const Case cases[] = {{0, 50, 2}, {1, 100, 2}, {2, 200, 5}, {3, 400, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Speed);
        game_state_clear();
        game_tick_reset();
        game_tick_set_speed(c.m_Speed);
        ASSERT_EQ(game_frame_tick(0.05f), 2);
        EXPECT_EQ(palette_clock, c.m_Clock);
        EXPECT_EQ(g_GameState.m_Date.m_TickCounter, c.m_Ticks);
        EXPECT_EQ(g_GameState.m_Park.m_ScenarioTicks, c.m_Ticks);
        EXPECT_EQ(game_tick_run_total(), c.m_Ticks);
        EXPECT_EQ(game_tick_frame_total(), 2u);
    }
    // The clock runs in frames with no tick due too.
    game_tick_reset();
    game_tick_set_speed(0);
    EXPECT_EQ(game_frame_tick(0.01f), 0);
    EXPECT_EQ(palette_clock, 10u);
    game_tick_reset_totals();
    EXPECT_EQ(game_tick_run_total(), 0u);
    EXPECT_EQ(game_tick_frame_total(), 0u);
}

TEST_F(GameTick, AtSpeed3OneTickDueRunsTenTicksButOneNewsTick) {
    GameSlotRecorder recorder;
    GameTickSlots& slots = game_tick_slots();
    recorder.Capture(slots.m_Compaction);
    recorder.Capture(slots.m_News);
    recorder.Capture(slots.m_Unpaused[0]);  // date_tick
    game_tick_set_speed(3);
    ASSERT_EQ(game_frame_tick(0.025f), 1);
    int dates = 0;
    for (const std::string& call : recorder.m_Calls)
        dates += call == "date_tick";
    EXPECT_EQ(dates, 10);
    // Only three kinds of slot are captured here, so being first means before the first date tick,
    // not before everything else in the tick.
    EXPECT_EQ(recorder.m_Calls.front(), "map_compact_step");
    EXPECT_EQ(std::count(recorder.m_Calls.begin(), recorder.m_Calls.end(), "map_compact_step"), 1);
    EXPECT_EQ(std::count(recorder.m_Calls.begin(), recorder.m_Calls.end(), "news_tick"), 1);
}

TEST_F(GameTick, AFrameWithoutATickDueDoesNothingElse) {
    GameSlotRecorder recorder;
    RecordAll(recorder);
    // A single tick would turn this value into 0x400A, so finding it unchanged shows that the flag
    // step was left out too.
    g_ListWindowFlags = 0x0005;
    EXPECT_EQ(game_frame_tick(0.02f), 0);
    EXPECT_TRUE(recorder.m_Calls.empty());
    EXPECT_EQ(g_ListWindowFlags, 0x0005);
    EXPECT_FALSE(views_any_dirty());
}

TEST_F(GameTick, EachTickLeavesTheViewsDirtyForTheRenderer) {
    ASSERT_EQ(game_frame_tick(0.025f), 1);
    EXPECT_TRUE(views_any_dirty());
    // A tick marks all views through one shared flag and leaves the mark of the single view alone,
    // so the two questions get different answers.
    EXPECT_FALSE(view_is_wholly_dirty(0));  // only the flag for all views
    views_clear_dirty();                    // what the renderer does after drawing
    EXPECT_FALSE(views_any_dirty());
}

TEST_F(GameTick, ListWindowFlagsMoveToLastFrameAndCount) {
    struct Case {
        uint16_t m_Before;
        uint16_t m_After;
    };
    // Bits 0 and 2 move up to bits 1 and 3, replacing what was there, and the top two bits count
    // the ticks modulo 4. So 0x0005 becomes 0x000A plus 0x4000, and 0xC004 wraps to 0x0008. Bits 4
    // to 11 stay as they are, which 0x0FF0 shows.
    const Case cases[] = {
        {0x0005, 0x400A}, {0x400A, 0x8000}, {0x8001, 0xC002}, {0xC004, 0x0008}, {0x0FF0, 0x4FF0},
    };
    for (const Case& c : cases) {
        g_ListWindowFlags = c.m_Before;
        ASSERT_EQ(game_frame_tick(0.025f), 1);
        EXPECT_EQ(g_ListWindowFlags, c.m_After) << std::hex << c.m_Before;
    }
}

TEST_F(GameTick, SendsTheHudCountersEachFrameAndEachSecond) {
    game_tick_slots().m_PeopleCount = [] { return 17u; };
    // One frame more than a second holds, so the report for the full second is certain to have
    // been sent while the next is still far off.
    for (int i = 0; i < 61; ++i)
        game_frame_tick(1.0f / 60.0f);
    EXPECT_EQ(m_Counters[GAME_COUNTER_PEOPLE].size(), 61u);
    EXPECT_EQ(m_Counters[GAME_COUNTER_PEOPLE].back(), 17);
    // Sent in frames without a due tick as well: 61 values, although only about 40 ticks fall into
    // that time.
    EXPECT_EQ(m_Counters[GAME_COUNTER_TICKS_DUE].size(), 61u);
    // Once the second is full: the ticks of that second, then counting starts again.
    ASSERT_EQ(m_Counters[GAME_COUNTER_TICKS_PER_SECOND].size(), 1u);
    const int32_t first_second = m_Counters[GAME_COUNTER_TICKS_PER_SECOND][0];
    // A sum of sixtieths may round to just below or above the full second, which moves one tick
    // across the boundary.
    EXPECT_GE(first_second, 39);
    EXPECT_LE(first_second, 40);
}

TEST_F(GameTick, TheSpeedIsAtMost3) {
    game_tick_set_speed(7);
    EXPECT_EQ(game_tick_speed(), 3);
    game_tick_set_speed(0xFFFFFFFFu);
    EXPECT_EQ(game_tick_speed(), 3);
    game_tick_set_speed(2);
    EXPECT_EQ(game_tick_speed(), 2);
}

namespace {

// Number of hints and code of the last one. The hint slot takes a free function, so they live
// outside the test, and each case resets the count.
int s_Hints;
int s_LastHint;
void record_hint(int code) {
    ++s_Hints;
    s_LastHint = code;
}

}  // namespace

TEST_F(GameTick, TheOpenParkHintWantsAClosedEmptyParkWithAnOpenRide) {
    struct Case {
        const char* m_Name;
        uint8_t m_EditorMode;
        uint32_t m_ParkFlags;
        uint16_t m_Guests;
        uint8_t m_RideType;
        uint8_t m_RideStatus;
        int m_Hints;
    };
    // The first row is the one situation that gives a hint. Each other row changes a single
    // condition of it, so a failure names the condition that was ignored.
    const Case cases[] = {
        {"closed, empty, one ride open", 0, 0, 0, 3, RIDE_STATUS_OPEN, 1},
        {"park open", 0, PARK_FLAG_OPEN, 0, 3, RIDE_STATUS_OPEN, 0},
        {"guests in the park", 0, 0, 1, 3, RIDE_STATUS_OPEN, 0},
        {"title-screen park", EDITOR_MODE_TITLE_PARK, 0, 0, 3, RIDE_STATUS_OPEN, 0},
        {"scenario editor", 0x02, 0, 0, 3, RIDE_STATUS_OPEN, 0},
        {"track designer", 0x04, 0, 0, 3, RIDE_STATUS_OPEN, 0},
        {"ride testing", 0, 0, 0, 3, RIDE_STATUS_TESTING, 0},
        {"free slot marked open", 0, 0, 0, RIDE_TYPE_NONE, RIDE_STATUS_OPEN, 0},
    };
    game_tick_slots().m_TutorialIdle = record_hint;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        game_state_clear();
        // The rides live inside the state cleared just before, so they have to be reset after it
        // and before the two slots are filled.
        rides_reset_all();
        ParkState& park = g_GameState.m_Park;
        g_EditorModeFlags = c.m_EditorMode;
        park.m_Head.m_Flags = c.m_ParkFlags;
        park.m_GuestsInPark = c.m_Guests;
        park.m_Rides[200].m_Type = c.m_RideType;
        park.m_Rides[200].m_Status = c.m_RideStatus;
        park.m_Rides[201].m_Type = 5;  // a second open ride: still one hint
        // Ride 201 copies the status of ride 200, except in the free-slot row. There it must not
        // be open, or it would justify a hint by itself and hide a wrong reading of ride 200.
        park.m_Rides[201].m_Status = c.m_RideType == 3 ? c.m_RideStatus : 0;
        s_Hints = 0;
        // Called directly, not through a frame, so no other work of the tick can alter the park
        // first.
        game_check_open_park_hint();
        EXPECT_EQ(s_Hints, c.m_Hints);
        if (c.m_Hints) {
            EXPECT_EQ(s_LastHint, GAME_TUTORIAL_OPEN_PARK_HINT);
        }
    }
    g_EditorModeFlags = 0;
}

namespace {

// Stands in for the view query and answers for view 0 alone. It returns false for other views
// without touching the outputs.
bool view_state_only_view_0(int view, GameAudioView* area, int* zoom, int* step) {
    if (view != 0)
        return false;
    *area = GameAudioView{10, 20, 300, 200};
    *zoom = 2;
    *step = 1;
    return true;
}

bool no_view(int, GameAudioView*, int*, int*) { return false; }

}  // namespace

TEST_F(GameTick, TheListenerFallsBackToView0AndReportsNoView) {
    game_audio_init();
    GameTickSlots& slots = game_tick_slots();
    // Names view 6, which the query above refuses, so the size and zoom found below can only have
    // come from asking for view 0 next.
    slots.m_TopMiniViewId = [] { return 6; };
    slots.m_ViewState = view_state_only_view_0;
    ASSERT_EQ(game_frame_tick(0.025f), 1);
    EXPECT_EQ(game_audio_view().m_Width, 300);
    EXPECT_EQ(game_audio_view_zoom(), 2);

    // Wipes the view the first half stored; otherwise its width of 300 would remain, and the check
    // for 0 below would say nothing about the second frame.
    game_audio_init();
    slots.m_ViewState = no_view;
    LogCapture log;
    ASSERT_EQ(game_frame_tick(0.025f), 1);
    // The wording is fatal, but the message is only logged: the run total of 2 counts one tick
    // from each half, so the tick without a view finished too.
    EXPECT_TRUE(log.Contains("***FATAL***GameCode/Game/Main:"));
    EXPECT_TRUE(log.Contains("Sound listener can't find a buffer"));
    EXPECT_EQ(game_audio_view().m_Width, 0);
    EXPECT_EQ(game_tick_run_total(), 2u);  // the tick carried on
}
