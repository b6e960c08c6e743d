#pragma once
// The game calendar and the weather. Eight months a year (months 2 to 9 of a calendar
// year counted from 0), 16384 ticks a month; the date tick schedules the work done
// daily, four times and twice a month, monthly and yearly. Both the date and the
// weather stand still in the editors.
#include <cstdint>

#include "game/core/date_types.h"
#include "game/core/game_random.h"

constexpr int DATE_MONTHS_PER_YEAR = 8;
constexpr int DATE_TICKS_PER_MONTH = 16384;

// ---- Calendar -----------------------------------------------------------------------------------

// Month-year counter, month progress and the tick counter become 0.
void date_reset();
// One tick of the calendar; called once per unpaused tick.
void date_tick();
// Day 0-based within the month, month 2 to 9, year from 1. Null outputs are skipped.
void date_get(int* day, int* month, int* year);
// Days of a month index 0 to 7 (0 outside).
int date_days_in_month(int monthIndex);

// ---- Date jobs ----------------------------------------------------------------------------------
// Modules hang their periodic work on these lists. A job's hooks run in increasing
// step order (hooks of one step in the order they were added). The hooks of finance,
// the park, the objective and the local clock are in place from the start
// (docs/game-commands.md lists them).
enum DateJob : int {
    DATE_JOB_DAILY,          // when the day number changes
    DATE_JOB_QUARTER_MONTH,  // last tick of each quarter (progress 0x3FFC, 0x7FFC, 0xBFFC, 0xFFFC)
    DATE_JOB_HALF_MONTH,     // progress 0x7FFC and 0xFFFC
    DATE_JOB_MONTHLY,        // after the month-year counter moved on
    DATE_JOB_YEARLY,         // after the monthly work, when a new year begins
    DATE_JOB_COUNT,
};

enum DateDailyStep : int {
    DATE_DAILY_FINANCE = 10,         // finance_daily_update
    DATE_DAILY_QUEUE_TIMES = 20,     // peep_update_queue_times
    DATE_DAILY_LOCAL_CLOCK = 30,     // get_local_hour_minute
    DATE_DAILY_RATING_WARNING = 40,  // park_rating_warning_tick
    // Runs only while the objective type is 5, 6, 8, 9 or 10.
    DATE_DAILY_OBJECTIVE = 50,  // scenario_check_objective
};

enum DateQuarterStep : int {
    DATE_QUARTER_STAFF_WAGES = 10,  // staff_pay_wages
    DATE_QUARTER_RESEARCH_FUNDING = 20,
    DATE_QUARTER_LOAN_INTEREST = 30,   // finance_pay_loan_interest
    DATE_QUARTER_MARKETING = 40,       // marketing_update_campaigns
    DATE_QUARTER_PARK_PROBLEMS = 50,   // peep_check_park_problems
    DATE_QUARTER_RIDE_ENTRANCES = 60,  // ride entrance and exit paths, guest counts
    // Runs only in the first two months of a year; the hook itself checks for a water
    // object that allows ducks and tries to spawn one up to 100 times.
    DATE_QUARTER_DUCKS = 70,
    DATE_QUARTER_PARK_HISTORIES = 80,  // park_update_histories, park_count_owned_land
};

enum DateHalfMonthStep : int {
    DATE_HALF_MONTH_RIDES = 10,  // the fortnightly ride update
};

enum DateMonthlyStep : int {
    DATE_MONTHLY_FINANCE_HISTORY = 10,  // finance_shift_history
    DATE_MONTHLY_OBJECTIVE = 20,        // scenario_check_objective
    DATE_MONTHLY_ENTRANCE_FEE = 30,     // park_entrance_fee_warning
    DATE_MONTHLY_AWARDS = 40,           // park_update_awards
};

using DateJobFn = void (*)();
constexpr int DATE_JOB_CAPACITY = 16;

// False (logged) for an unknown job, a null hook or a full list.
bool date_add_job(DateJob job, int step, DateJobFn hook);
// Removes every entry of the hook from the job's list.
void date_remove_job(DateJob job, DateJobFn hook);
void date_clear_jobs();
// Back to the built-in hooks only (tests that cleared them).
void date_jobs_restore();

// ---- Climate ------------------------------------------------------------------------------------

struct WeatherTableEntry {
    int8_t m_TemperatureOffset;
    uint8_t m_Effect;
    uint8_t m_Gloom;
    uint8_t m_Rain;
    uint32_t m_IconSprite;
};
static_assert(sizeof(WeatherTableEntry) == 8);

constexpr int WEATHER_COUNT = 6;
constexpr int CLIMATE_COUNT = 4;
constexpr uint16_t WEATHER_HOLD_TICKS = 1920;
extern const WeatherTableEntry g_WeatherTable[WEATHER_COUNT];

// Base temperature of a climate and month index (0 when out of range).
int climate_base_temperature(int type, int monthIndex);
// The weathers a month may pick from, in ascending order, into `out`; returns how many
// there are (0 when out of range). At most `capacity` are written.
int climate_weather_choices(int type, int monthIndex, uint8_t* out, int capacity);

// Sets the climate type and weather 1 for the current month, then picks the next weather.
void climate_init(int type);
// Picks the next weather of the current month with one draw of game_random.
void climate_next_weather();
// One tick of the weather; called once per unpaused tick after the date tick.
void climate_update();
