/*
 * Runs the park calendar and the climate tick by tick and checks when their work happens. The
 * calendar tests register small recording hooks, drive date_tick through run_ticks, then read
 * s_Calls, where each hook has left its tag and the date it saw. That log, the job lists and
 * g_GameState are shared, so the calendar fixture resets them before a test and restores the jobs
 * after it. The climate tests set the weather state by hand, or fix the random generator, and
 * compare the state after climate_init, climate_next_weather or climate_update.
 */
#include "game/core/date.h"

#include <gtest/gtest.h>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/park_start.h"
#include "tests/support/LogCapture.h"

namespace {

// One hook call with the date as it stood during the call. Month and progress together show
// whether the work ran before or after the month turned.
struct Call {
    int m_Tag;
    int m_MonthYear;
    int m_Progress;
};

// Calls in the order they happened, across all hooks. Tests clear it between runs when they count
// afresh.
std::vector<Call> s_Calls;

// The hook reads nothing but globals, so its identity has to come from its type: every tag makes a
// separate function with its own address. That is what lets date_remove_job pick out record<3> and
// leave record<5> in place.
template <int Tag>
void record() {
    s_Calls.push_back({Tag, g_GameState.m_Date.m_MonthYear, g_GameState.m_Date.m_MonthProgress});
}

// The values convert to the int that record takes, so a test may also use bare numbers as tags.
// Within one test two hooks need different tags, or calls_of would mix them.
enum Tag { DAILY = 1, QUARTER, HALF, MONTHLY, YEARLY, OBJECTIVE, DUCKS };

// Filters the log by tag and keeps the order of the calls, so index i is the i-th time that hook
// ran.
std::vector<Call> calls_of(int tag) {
    std::vector<Call> out;
    for (const Call& c : s_Calls)
        if (c.m_Tag == tag)
            out.push_back(c);
    return out;
}

// Advances the global tick counter before each date_tick, so a tick runs with its own number
// already set. The date carries on from where it stands; a count of zero or less runs nothing.
void run_ticks(int ticks) {
    for (int i = 0; i < ticks; ++i) {
        ++g_GameState.m_Date.m_TickCounter;
        date_tick();
    }
}

struct GameDateCalendar : ::testing::Test {
    // The job lists are emptied so that a test sees just the hooks it adds, and the editor flags
    // are zeroed because an editor mode would hold the calendar still.
    void SetUp() override {
        game_state_clear();
        g_EditorModeFlags = 0;
        date_clear_jobs();
        date_reset();
        s_Calls.clear();
    }
    void TearDown() override { date_jobs_restore(); }

    // Puts one hook on each of the five lists. A failed ASSERT in here returns from this helper
    // alone; the calling test goes on.
    void add_all_jobs() {
        ASSERT_TRUE(date_add_job(DATE_JOB_DAILY, DATE_DAILY_FINANCE, record<DAILY>));
        ASSERT_TRUE(date_add_job(DATE_JOB_QUARTER_MONTH, DATE_QUARTER_STAFF_WAGES, record<QUARTER>));
        ASSERT_TRUE(date_add_job(DATE_JOB_HALF_MONTH, DATE_HALF_MONTH_RIDES, record<HALF>));
        ASSERT_TRUE(date_add_job(DATE_JOB_MONTHLY, DATE_MONTHLY_FINANCE_HISTORY, record<MONTHLY>));
        ASSERT_TRUE(date_add_job(DATE_JOB_YEARLY, 0, record<YEARLY>));
    }
};

}  // namespace

TEST_F(GameDateCalendar, DateOfANewParkAndAcrossMonthsAndYears) {
    struct Case {
        int m_Ticks, m_Day, m_Month, m_Year;  // ticks from the park's start
    };
    // Each tick adds 4 to the month's progress, and the day is days x progress / 65536 rounded
    // down. Tick 529 gives 31 x 2116 = 65596, just past 65536, hence day 1. Days and months count
    // from 0, so the first month of the season is 2, while years count from 1.
    const Case cases[] = {
        {0, 0, 2, 1},         {528, 0, 2, 1},  // progress 2112: 31 x 2112 < 65536
        {529, 1, 2, 1},                        // progress 2116 starts day 1
        {16383, 30, 2, 1},                     // last tick of the 31-day first month
        {16384, 0, 3, 1},                      // a month is 16384 ticks
        {16384 * 7, 0, 9, 1},                  // the last month of the season
        {16384 * 8, 0, 2, 2},                  // the year has 8 months
    };
    // The ticks already run. Each case runs just the difference, so the cases must stay in
    // ascending order: the second runs 528 ticks and the third a single one.
    int done = 0;
    // Starting from -1, which no case expects, an output that date_get failed to write would show
    // up.
    int day = -1, month = -1, year = -1;
    for (const Case& c : cases) {
        run_ticks(c.m_Ticks - done);
        done = c.m_Ticks;
        date_get(&day, &month, &year);
        EXPECT_EQ(day, c.m_Day) << c.m_Ticks;
        EXPECT_EQ(month, c.m_Month) << c.m_Ticks;
        EXPECT_EQ(year, c.m_Year) << c.m_Ticks;
    }
    date_get(nullptr, nullptr, nullptr);  // null outputs are skipped
    date_reset();
    EXPECT_EQ(g_GameState.m_Date.m_MonthYear, 0);
    EXPECT_EQ(g_GameState.m_Date.m_MonthProgress, 0);
    EXPECT_EQ(g_GameState.m_Date.m_TickCounter, 0u);
}

TEST_F(GameDateCalendar, EachJobFiresAtItsPointOverAYear) {
    add_all_jobs();
    // 16384 ticks x 8 months = 131072 ticks, ending exactly on the turn of the year, so the last
    // month's end work and the yearly work are both in the log.
    run_ticks(DATE_TICKS_PER_MONTH * DATE_MONTHS_PER_YEAR);

    // One day start per day of each month; the first of the year at progress 2112.
    const std::vector<Call> daily = calls_of(DAILY);
    EXPECT_EQ(daily.size(), 31u + 30 + 31 + 30 + 31 + 31 + 30 + 31);
    ASSERT_FALSE(daily.empty());
    EXPECT_EQ(daily[0].m_Progress, 2112);
    // The call for the first day of the next month comes on the last tick of the old one, before
    // the month number moves. A 31-day month therefore logs 30 day changes inside it and one at
    // its end, 31 in all under its own number.
    for (int m = 0; m < DATE_MONTHS_PER_YEAR; ++m) {
        int inMonth = 0;
        for (const Call& c : daily)
            inMonth += c.m_MonthYear == m;
        EXPECT_EQ(inMonth, date_days_in_month(m)) << m;
    }

    const std::vector<Call> quarter = calls_of(QUARTER);
    // Four quarters in each of 8 months. This and the other size checks are ASSERTs because the
    // lines after them index by position.
    ASSERT_EQ(quarter.size(), 32u);
    for (size_t i = 0; i < quarter.size(); ++i) {
        EXPECT_EQ(quarter[i].m_MonthYear, int(i / 4));
        // A quarter's work runs on the quarter's last tick, 4 short of the boundary. For i = 5
        // that is month 1 and progress 0x3FFC + 0x4000 = 0x7FFC.
        EXPECT_EQ(quarter[i].m_Progress, int(0x3FFC + 0x4000 * (i % 4)));
    }
    const std::vector<Call> half = calls_of(HALF);
    ASSERT_EQ(half.size(), 16u);
    // Even entries are mid-month and odd ones the month's end, so the second half's work still
    // sees the old month at 0xFFFC.
    for (size_t i = 0; i < half.size(); ++i)
        EXPECT_EQ(half[i].m_Progress, i % 2 ? 0xFFFC : 0x7FFC);

    // Month-end work sees the new month; the year's work follows the last month's.
    const std::vector<Call> monthly = calls_of(MONTHLY);
    ASSERT_EQ(monthly.size(), 8u);
    for (size_t i = 0; i < monthly.size(); ++i) {
        EXPECT_EQ(monthly[i].m_MonthYear, int(i + 1));
        EXPECT_EQ(monthly[i].m_Progress, 0);
    }
    const std::vector<Call> yearly = calls_of(YEARLY);
    ASSERT_EQ(yearly.size(), 1u);
    // The month number keeps counting over the years: 8 is the first month of year 2, not a wrap
    // to 0.
    EXPECT_EQ(yearly[0].m_MonthYear, 8);

    // The last tick of the year: day, quarter, half, month, then year.
    ASSERT_GE(s_Calls.size(), 5u);
    // size() is unsigned, so with fewer than five calls the subtraction would wrap to a huge
    // index; the check before it stops the test first.
    const std::vector<int> tail = {s_Calls[s_Calls.size() - 5].m_Tag, s_Calls[s_Calls.size() - 4].m_Tag,
                                   s_Calls[s_Calls.size() - 3].m_Tag, s_Calls[s_Calls.size() - 2].m_Tag,
                                   s_Calls.back().m_Tag};
    EXPECT_EQ(tail, (std::vector<int>{DAILY, QUARTER, HALF, MONTHLY, YEARLY}));
}

// The hooks are added in scrambled order, and their tags give the order expected from the steps.
// Tags 3 and 5 share the entrance fee step, so between them the order of adding decides: 1, 2, 3,
// 5, 4.
TEST_F(GameDateCalendar, HooksRunInStepOrderWhateverTheOrderTheyWereAdded) {
    ASSERT_TRUE(date_add_job(DATE_JOB_MONTHLY, DATE_MONTHLY_AWARDS, record<4>));
    ASSERT_TRUE(date_add_job(DATE_JOB_MONTHLY, DATE_MONTHLY_FINANCE_HISTORY, record<1>));
    ASSERT_TRUE(date_add_job(DATE_JOB_MONTHLY, DATE_MONTHLY_ENTRANCE_FEE, record<3>));
    ASSERT_TRUE(date_add_job(DATE_JOB_MONTHLY, DATE_MONTHLY_OBJECTIVE, record<2>));
    ASSERT_TRUE(date_add_job(DATE_JOB_MONTHLY, DATE_MONTHLY_ENTRANCE_FEE, record<5>));  // same step: after
    run_ticks(DATE_TICKS_PER_MONTH);
    std::vector<int> order;
    for (const Call& c : s_Calls)
        order.push_back(c.m_Tag);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 5, 4}));

    // Removal goes by list and function. The other hook at the same step stays, so the next month
    // logs four calls instead of five.
    date_remove_job(DATE_JOB_MONTHLY, record<3>);
    s_Calls.clear();
    run_ticks(DATE_TICKS_PER_MONTH);
    EXPECT_EQ(s_Calls.size(), 4u);
}

// The calendar itself decides whether the objective step runs on a day, from the park's objective
// type. The rating warning hook is the control: it must fire 31 times for every type, which shows
// that the days did pass when the objective hook stayed silent.
TEST_F(GameDateCalendar, DailyObjectiveCheckOnlyForTheObjectivesCheckedDaily) {
    ASSERT_TRUE(date_add_job(DATE_JOB_DAILY, DATE_DAILY_OBJECTIVE, record<OBJECTIVE>));
    ASSERT_TRUE(date_add_job(DATE_JOB_DAILY, DATE_DAILY_RATING_WARNING, record<DAILY>));
    for (int type = 0; type < 13; ++type) {
        g_GameState.m_Park.m_ObjectiveType = uint8_t(type);
        s_Calls.clear();
        // Back to month 0 for every type, so that each run covers a 31-day month and the expected
        // count stays the same.
        date_reset();
        run_ticks(DATE_TICKS_PER_MONTH);
        const bool daily = type == 5 || type == 6 || type == 8 || type == 9 || type == 10;
        EXPECT_EQ(calls_of(OBJECTIVE).size(), daily ? 31u : 0u) << type;
        EXPECT_EQ(calls_of(DAILY).size(), 31u) << type;
    }
}

// Two years are run to show that the duck months come round again: 2 months x 4 quarters x 2 years
// = 16 calls. The park histories hook on the same list has no such limit and gets all 64.
TEST_F(GameDateCalendar, DucksOnlyInTheFirstTwoMonthsOfAYear) {
    ASSERT_TRUE(date_add_job(DATE_JOB_QUARTER_MONTH, DATE_QUARTER_DUCKS, record<DUCKS>));
    ASSERT_TRUE(date_add_job(DATE_JOB_QUARTER_MONTH, DATE_QUARTER_PARK_HISTORIES, record<QUARTER>));
    run_ticks(DATE_TICKS_PER_MONTH * DATE_MONTHS_PER_YEAR * 2);
    const std::vector<Call> ducks = calls_of(DUCKS);
    ASSERT_EQ(ducks.size(), 16u);
    // The low three bits are the month within the year. They equal the lowest bit just for months
    // 0 and 1: month 9 gives 1 and 1, while month 2 would give 2 and 0.
    for (const Call& c : ducks)
        EXPECT_EQ(c.m_MonthYear & 7, c.m_MonthYear & 1) << c.m_MonthYear;
    EXPECT_EQ(calls_of(QUARTER).size(), 64u);
}

TEST_F(GameDateCalendar, TheEditorsStopTheCalendar) {
    add_all_jobs();
    // The last tick of the month: a single tick that got through would log calls and turn the
    // month, so the three editor modes are tested at the point where the most would happen.
    g_GameState.m_Date.m_MonthProgress = 0xFFFC;
    for (uint8_t mode : {0x02, 0x04, 0x08}) {
        g_EditorModeFlags = mode;
        date_tick();
    }
    EXPECT_EQ(g_GameState.m_Date.m_MonthProgress, 0xFFFC);
    EXPECT_TRUE(s_Calls.empty());
    g_EditorModeFlags = EDITOR_MODE_TITLE_PARK;  // the title park's calendar runs
    date_tick();
    EXPECT_EQ(g_GameState.m_Date.m_MonthYear, 1);
}

// A refused job returns false and logs one line. The same function may be added to a list again
// and again, which is how the list is filled to its capacity here.
TEST_F(GameDateCalendar, JobListsRefuseWhatTheyCannotHold) {
    LogCapture log;
    for (int i = 0; i < DATE_JOB_CAPACITY; ++i)
        EXPECT_TRUE(date_add_job(DATE_JOB_HALF_MONTH, i, record<HALF>));
    EXPECT_FALSE(date_add_job(DATE_JOB_HALF_MONTH, 0, record<HALF>));
    EXPECT_FALSE(date_add_job(DATE_JOB_DAILY, 0, nullptr));
    // One past the last list and one before the first.
    EXPECT_FALSE(date_add_job(DateJob(DATE_JOB_COUNT), 0, record<HALF>));
    EXPECT_FALSE(date_add_job(DateJob(-1), 0, record<HALF>));
    EXPECT_EQ(log.Count("Date job"), 4);
    // Removing from a list that does not exist returns nothing to check; the test just has to get
    // past it. It comes after the log count, which covers the four refused additions.
    date_remove_job(DateJob(99), record<HALF>);
    EXPECT_EQ(date_days_in_month(8), 0);
    EXPECT_EQ(date_days_in_month(-1), 0);
}

namespace {

// Clears the state and the editor flags but leaves the job lists alone, since these tests call the
// climate functions directly.
struct GameClimateWeather : ::testing::Test {
    void SetUp() override {
        game_state_clear();
        g_EditorModeFlags = 0;
    }
    // A reference into the game state, so writes through it are what the climate functions read,
    // and every call shows the current values.
    ClimateState& c() { return g_GameState.m_Park.m_Climate; }
};

}  // namespace

TEST_F(GameClimateWeather, InitFromAFixedGeneratorState) {
    // From s0 = 1, s1 = 0 the first draw is 0x20000000; climate 0 in the first month
    // has 18 choices and entry 0x20000000 mod 18 = 14 is weather 3.
    g_GameState.m_Date.m_RandomS0 = 1;
    g_GameState.m_Date.m_RandomS1 = 0;
    climate_init(0);
    EXPECT_EQ(c().m_Type, 0);
    // The weather at the start is not drawn: the single draw goes to the next weather. Each
    // weather shifts the month's base temperature of 8, here by +5 for the current one and by -2
    // for the next.
    EXPECT_EQ(c().m_CurrentWeather, 1);
    EXPECT_EQ(c().m_CurrentTemperature, 8 + 5);
    EXPECT_EQ(c().m_CurrentEffect, 0);
    EXPECT_EQ(c().m_CurrentGloom, 0);
    EXPECT_EQ(c().m_CurrentRain, 0);
    EXPECT_EQ(c().m_NextWeather, 3);
    EXPECT_EQ(c().m_NextTemperature, 8 - 2);
    EXPECT_EQ(c().m_NextEffect, 1);
    EXPECT_EQ(c().m_NextGloom, 1);
    EXPECT_EQ(c().m_NextRain, 1);
    EXPECT_EQ(c().m_WeatherTimer, WEATHER_HOLD_TICKS);
    EXPECT_EQ(g_GameState.m_Date.m_RandomS1, 0x20000000u);  // exactly one draw
}

// Choices are drawn by index, so a weather that stands several times in a month's list is that
// much likelier. The order check uses less-or-equal for that reason: repeats are expected.
TEST_F(GameClimateWeather, TablesHoldTheChoicesOfEachMonthInAscendingOrder) {
    struct Cell {
        int m_Climate, m_Month, m_Base, m_Count;
    };
    for (const Cell& cell : {Cell{0, 0, 8, 18}, Cell{0, 4, 19, 23}, Cell{1, 7, 16, 17}, Cell{2, 3, 19, 9},
                             Cell{2, 6, 21, 12}, Cell{3, 5, 11, 23}}) {
        EXPECT_EQ(climate_base_temperature(cell.m_Climate, cell.m_Month), cell.m_Base);
        // Without a buffer the call still returns the month's count.
        EXPECT_EQ(climate_weather_choices(cell.m_Climate, cell.m_Month, nullptr, 0), cell.m_Count);
    }
    for (int type = 0; type < CLIMATE_COUNT; ++type) {
        for (int month = 0; month < DATE_MONTHS_PER_YEAR; ++month) {
            uint8_t choices[32] = {};
            const int n = climate_weather_choices(type, month, choices, 32);
            ASSERT_GT(n, 0);
            for (int i = 0; i < n; ++i) {
                EXPECT_LT(choices[i], WEATHER_COUNT);
                if (i > 0) {
                    EXPECT_LE(choices[i - 1], choices[i]);
                }
            }
        }
    }
    // Climate 4 and month 8 lie one past the end of their ranges and give 0 instead of reading
    // beyond the tables.
    EXPECT_EQ(climate_weather_choices(4, 0, nullptr, 0), 0);
    EXPECT_EQ(climate_base_temperature(0, 8), 0);
    EXPECT_EQ(g_WeatherTable[5].m_IconSprite, 23234u);
}

// Starts a full change with every current value different from its next one, then logs each tick
// on which something moved. The order matters: temperature settles first, then gloom, then effect
// and rain, and the weather number changes last.
TEST_F(GameClimateWeather, WeatherHoldsThenMovesOneStepEvery128Ticks) {
    c().m_WeatherTimer = WEATHER_HOLD_TICKS;
    c().m_CurrentWeather = 0;
    c().m_NextWeather = 4;
    c().m_CurrentTemperature = 20;
    c().m_NextTemperature = 16;
    c().m_CurrentGloom = 0;
    c().m_NextGloom = 2;
    c().m_CurrentEffect = 0;
    c().m_NextEffect = 1;
    c().m_CurrentRain = 0;
    c().m_NextRain = 2;

    struct Change {
        uint32_t m_Tick;
        int m_Temperature, m_Gloom, m_Effect, m_Rain, m_Weather;
    };
    std::vector<Change> changes;
    // A copy, because c() refers to the live state: a reference would change along with it and no
    // difference would ever be seen.
    ClimateState last = c();
    // 3072 = 24 x 128 is the tick of the ninth and last change, the first being at 2048 = 16 x
    // 128. Tick 1920 is a multiple of 128 too, but it still belongs to the hold.
    for (uint32_t tick = 1; tick <= 3072; ++tick) {
        g_GameState.m_Date.m_TickCounter = tick;
        climate_update();
        const ClimateState& now = c();
        // Compares the five current values and leaves out the timer, which runs down during the
        // hold and would make an entry for each of those ticks.
        if (now.m_CurrentTemperature != last.m_CurrentTemperature || now.m_CurrentGloom != last.m_CurrentGloom ||
            now.m_CurrentEffect != last.m_CurrentEffect || now.m_CurrentRain != last.m_CurrentRain ||
            now.m_CurrentWeather != last.m_CurrentWeather)
            changes.push_back({tick, now.m_CurrentTemperature, now.m_CurrentGloom, now.m_CurrentEffect,
                               now.m_CurrentRain, now.m_CurrentWeather});
        last = now;
    }
    // 1920 ticks held; then the next multiples of 128: four degrees, two gloom steps,
    // the effect with the first rain step, the second rain step, then the new weather.
    const std::vector<Change> expected = {
        {2048, 19, 0, 0, 0, 0}, {2176, 18, 0, 0, 0, 0}, {2304, 17, 0, 0, 0, 0},
        {2432, 16, 0, 0, 0, 0}, {2560, 16, 1, 0, 0, 0}, {2688, 16, 2, 0, 0, 0},
        {2816, 16, 2, 1, 1, 0}, {2944, 16, 2, 1, 2, 0}, {3072, 16, 2, 1, 2, 4},
    };
    ASSERT_EQ(changes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(changes[i].m_Tick, expected[i].m_Tick) << i;
        EXPECT_EQ(changes[i].m_Temperature, expected[i].m_Temperature) << i;
        EXPECT_EQ(changes[i].m_Gloom, expected[i].m_Gloom) << i;
        EXPECT_EQ(changes[i].m_Effect, expected[i].m_Effect) << i;
        EXPECT_EQ(changes[i].m_Rain, expected[i].m_Rain) << i;
        EXPECT_EQ(changes[i].m_Weather, expected[i].m_Weather) << i;
    }
    // The hold starts over on the tick that brings the new weather. The loop ends on that tick, so
    // the timer is still full here.
    EXPECT_EQ(c().m_WeatherTimer, WEATHER_HOLD_TICKS);
}

TEST_F(GameClimateWeather, StandsStillInTheEditors) {
    c().m_WeatherTimer = 5;
    g_EditorModeFlags = 0x04;
    climate_update();
    EXPECT_EQ(c().m_WeatherTimer, 5);
}

TEST_F(GameClimateWeather, OutOfRangeClimateFromAParkFallsBackToTheFirst) {
    LogCapture log;
    // Written straight into the state, as a loaded park could carry it. The draw still has to give
    // a weather within the table, and the log names the bad type; climate_init, by contrast, is
    // shown to store 0 for a type out of range.
    c().m_Type = 200;
    climate_next_weather();
    EXPECT_LT(c().m_NextWeather, WEATHER_COUNT);
    EXPECT_TRUE(log.Contains("Climate type 200 out of range"));
    climate_init(-3);
    EXPECT_EQ(c().m_Type, 0);
}
