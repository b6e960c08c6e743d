// The calendar, its periodic jobs, and the climate's weather.
#include "game/core/date.h"

#include <array>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_utils.h"
#include "game/core/park.h"
#include "game/core/park_start.h"
#include "game/core/window_update.h"
#include "game/map/misc_sprites.h"
#include "game/map/research.h"
#include "game/peeps/peep_daily.h"
#include "game/peeps/staff.h"
#include "game/rides/ride_running_cost.h"
#include "game/rides/ride_upkeep.h"

namespace {

// A year has eight months, with the lengths of March to October. The index is the low three bits
// of m_MonthYear.
constexpr uint16_t DAYS_IN_MONTH[DATE_MONTHS_PER_YEAR] = {31, 30, 31, 30, 31, 31, 30, 31};

// ---- Date jobs ----------------------------------------------------------------------------------

struct DateJobEntry {
    int m_Step;
    DateJobFn m_Hook;
};

// Entries 0 to m_Count - 1 are in use, in ascending step order. run_jobs relies on that order and
// does not sort.
struct DateJobList {
    DateJobEntry m_Entries[DATE_JOB_CAPACITY];
    int m_Count;
};

// The hooks the game's own modules hang on the date, in place from the start.
struct BuiltInJob {
    DateJob m_Job;
    int m_Step;
    DateJobFn m_Hook;
};

constexpr BuiltInJob BUILT_IN_JOBS[] = {
    {DATE_JOB_DAILY, DATE_DAILY_FINANCE, finance_daily_update},
    {DATE_JOB_DAILY, DATE_DAILY_QUEUE_TIMES, peep_update_queue_times},
    {DATE_JOB_DAILY, DATE_DAILY_LOCAL_CLOCK, get_local_hour_minute},
    {DATE_JOB_DAILY, DATE_DAILY_RATING_WARNING, park_rating_warning_tick},
    {DATE_JOB_DAILY, DATE_DAILY_OBJECTIVE, scenario_check_objective},
    {DATE_JOB_QUARTER_MONTH, DATE_QUARTER_STAFF_WAGES, staff_pay_wages},
    {DATE_JOB_QUARTER_MONTH, DATE_QUARTER_RESEARCH_FUNDING, research_charge_funding},
    {DATE_JOB_QUARTER_MONTH, DATE_QUARTER_LOAN_INTEREST, finance_pay_loan_interest},
    {DATE_JOB_QUARTER_MONTH, DATE_QUARTER_MARKETING, marketing_update_campaigns},
    {DATE_JOB_QUARTER_MONTH, DATE_QUARTER_PARK_PROBLEMS, peep_check_park_problems},
    {DATE_JOB_QUARTER_MONTH, DATE_QUARTER_RIDE_ENTRANCES, rides_update_quarter_month},
    {DATE_JOB_QUARTER_MONTH, DATE_QUARTER_DUCKS, misc_ducks_quarter_month},
    {DATE_JOB_QUARTER_MONTH, DATE_QUARTER_PARK_HISTORIES, park_update_histories_and_owned_land},
    {DATE_JOB_HALF_MONTH, DATE_HALF_MONTH_RIDES, rides_update_fortnightly},
    {DATE_JOB_MONTHLY, DATE_MONTHLY_FINANCE_HISTORY, finance_shift_history},
    {DATE_JOB_MONTHLY, DATE_MONTHLY_OBJECTIVE, scenario_check_objective},
    {DATE_JOB_MONTHLY, DATE_MONTHLY_ENTRANCE_FEE, park_entrance_fee_warning},
    {DATE_JOB_MONTHLY, DATE_MONTHLY_AWARDS, park_update_awards},
};

// The built-in hooks in step order (the table above is written in it).
constexpr std::array<DateJobList, DATE_JOB_COUNT> built_in_lists() {
    // The braces zero every count before the appends. A row too many for DATE_JOB_CAPACITY would
    // write past the array, which is an error in constant evaluation, so the build stops.
    std::array<DateJobList, DATE_JOB_COUNT> lists{};
    for (const BuiltInJob& job : BUILT_IN_JOBS) {
        DateJobList& list = lists[size_t(job.m_Job)];
        list.m_Entries[list.m_Count++] = {job.m_Step, job.m_Hook};
    }
    return lists;
}

// Equal steps pass; only a step lower than the one before it fails. Rows of different jobs may be
// mixed in the table, since each list is tested on its own.
constexpr bool built_in_lists_ordered() {
    for (const DateJobList& list : built_in_lists())
        for (int i = 1; i < list.m_Count; ++i)
            if (list.m_Entries[i - 1].m_Step > list.m_Entries[i].m_Step)
                return false;
    return true;
}
static_assert(built_in_lists_ordered());

std::array<DateJobList, DATE_JOB_COUNT> s_Jobs = built_in_lists();

// Other objective types are left to the monthly check, which run_jobs does not filter.
bool objective_checked_daily() {
    switch (g_GameState.m_Park.m_ObjectiveType) {
    case 5:
    case 6:
    case 8:
    case 9:
    case 10: return true;
    default: return false;
    }
}

void run_jobs(DateJob job) {
    const DateJobList& list = s_Jobs[size_t(job)];
    for (int i = 0; i < list.m_Count; ++i) {
        const DateJobEntry& entry = list.m_Entries[i];
        // Both filters go by step and not by hook, so a hook added under one of these steps is
        // filtered in the same way.
        if (job == DATE_JOB_DAILY && entry.m_Step == DATE_DAILY_OBJECTIVE && !objective_checked_daily())
            continue;
        // Masking with 6 ignores the lowest bit, so the step runs only in month indexes 0 and 1 of
        // each year.
        if (job == DATE_JOB_QUARTER_MONTH && entry.m_Step == DATE_QUARTER_DUCKS &&
            (g_GameState.m_Date.m_MonthYear & 6) != 0)
            continue;
        entry.m_Hook();
    }
}

// ---- Climate tables -----------------------------------------------------------------------------

// One month as written down: base temperature and how many entries each weather has.
struct ClimateMonthCounts {
    // The counts act as weights. In the first row below they add up to 18, so weather 2, with 7
    // entries, is picked about 7 times in 18.
    uint8_t m_Base;
    uint8_t m_Counts[WEATHER_COUNT];
};

constexpr ClimateMonthCounts CLIMATE_COUNTS[CLIMATE_COUNT][DATE_MONTHS_PER_YEAR] = {
    {{8, {1, 5, 7, 3, 2, 0}},
     {10, {0, 5, 9, 3, 3, 1}},
     {14, {3, 6, 4, 3, 1, 0}},
     {17, {4, 7, 4, 2, 0, 0}},
     {19, {10, 6, 5, 1, 1, 0}},
     {20, {6, 8, 4, 1, 3, 1}},
     {16, {3, 5, 6, 2, 2, 1}},
     {13, {2, 4, 6, 2, 1, 1}}},
    {{12, {5, 8, 7, 0, 1, 0}},
     {13, {5, 6, 9, 1, 0, 1}},
     {16, {6, 6, 4, 1, 0, 0}},
     {19, {6, 7, 4, 1, 0, 0}},
     {21, {10, 9, 3, 0, 0, 0}},
     {22, {9, 5, 2, 0, 0, 1}},
     {19, {5, 5, 6, 1, 0, 0}},
     {16, {2, 5, 9, 0, 1, 0}}},
    {{12, {4, 8, 2, 1, 0, 0}},
     {14, {5, 5, 2, 0, 0, 0}},
     {16, {6, 4, 1, 0, 0, 0}},
     {19, {6, 3, 0, 0, 0, 0}},
     {21, {10, 3, 0, 0, 0, 0}},
     {22, {9, 2, 0, 0, 0, 0}},
     {21, {7, 3, 1, 0, 0, 1}},
     {16, {8, 3, 1, 1, 0, 0}}},
    {{4, {4, 5, 7, 1, 1, 0}},
     {5, {4, 5, 9, 1, 1, 1}},
     {7, {4, 7, 4, 1, 1, 0}},
     {9, {4, 7, 4, 2, 0, 0}},
     {10, {10, 6, 5, 1, 1, 0}},
     {11, {6, 10, 4, 1, 1, 1}},
     {9, {5, 5, 6, 1, 1, 1}},
     {6, {2, 4, 6, 2, 1, 1}}},
};

// The fullest rows above add up to 23. A row with more than 32 entries would overrun the array
// during constant evaluation and fail the build.
constexpr int MAX_CHOICES = 32;

// The record the weather pick reads: base temperature, n, and n weathers ascending.
struct ClimateMonth {
    uint8_t m_Base;
    uint8_t m_Count;
    uint8_t m_Weathers[MAX_CHOICES];
};

constexpr std::array<ClimateMonth, CLIMATE_COUNT * DATE_MONTHS_PER_YEAR> expand_climates() {
    std::array<ClimateMonth, CLIMATE_COUNT * DATE_MONTHS_PER_YEAR> out{};
    for (int c = 0; c < CLIMATE_COUNT; ++c) {
        for (int m = 0; m < DATE_MONTHS_PER_YEAR; ++m) {
            const ClimateMonthCounts& in = CLIMATE_COUNTS[c][m];
            ClimateMonth& rec = out[size_t(c * DATE_MONTHS_PER_YEAR + m)];
            rec.m_Base = in.m_Base;
            // Repeats each weather as often as its count says: {1, 5, 7, 3, 2, 0} becomes one 0,
            // five 1s, seven 2s, three 3s and two 4s. A plain index into the list is then a
            // weighted pick.
            for (int w = 0; w < WEATHER_COUNT; ++w)
                for (int k = 0; k < in.m_Counts[w]; ++k)
                    rec.m_Weathers[rec.m_Count++] = uint8_t(w);
        }
    }
    return out;
}

constexpr auto CLIMATE_MONTHS = expand_climates();

// climate_next_weather takes a remainder by m_Count, so an empty month would be a division by
// zero.
constexpr bool every_month_has_choices() {
    for (const ClimateMonth& rec : CLIMATE_MONTHS)
        if (rec.m_Count == 0)
            return false;
    return true;
}
static_assert(every_month_has_choices());

ClimateState& climate() { return g_GameState.m_Park.m_Climate; }

int current_month_index() { return g_GameState.m_Date.m_MonthYear & 7; }

// A climate type from a loaded park may be anything; the tables have four.
int checked_climate_type() {
    // The stored type is not corrected, so each later pick falls back to climate 0 and logs again.
    const int type = climate().m_Type;
    if (type < CLIMATE_COUNT)
        return type;
    engine_log("Climate type %d out of range; climate 0 used", type);
    return 0;
}

const ClimateMonth& month_record(int type, int monthIndex) {
    return CLIMATE_MONTHS[size_t(type * DATE_MONTHS_PER_YEAR + monthIndex)];
}

// Call it only when the two differ: with equal values it would step down, away from the target.
template <typename T>
T step_toward(T value, T target) {
    return value < target ? T(value + 1) : T(value - 1);
}

}  // namespace

// Indexed by weather number, the same numbering as the count columns above, so rows and columns
// have to be reordered together.
const WeatherTableEntry g_WeatherTable[WEATHER_COUNT] = {
    {10, 0, 0, 0, 23229}, {5, 0, 0, 0, 23230},  {0, 0, 0, 0, 23231},
    {-2, 1, 1, 1, 23232}, {-4, 1, 2, 2, 23233}, {2, 2, 2, 2, 23234},
};

// ---- Calendar -----------------------------------------------------------------------------------

void date_reset() {
    g_GameState.m_Date.m_MonthYear = 0;
    g_GameState.m_Date.m_MonthProgress = 0;
    g_GameState.m_Date.m_TickCounter = 0;
}

// Each call adds 4 to a 16-bit month progress, so a month lasts 65,536 / 4 = 16,384 ticks whatever
// its number of days.
void date_tick() {
    if (editor_mode_active())
        return;
    GameDateRecord& date = g_GameState.m_Date;
    const uint32_t progress = date.m_MonthProgress;
    const uint32_t days = DAYS_IN_MONTH[date.m_MonthYear & 7];

    // Bits 16 to 23 of days * progress are the day index, and the XOR shows whether this tick
    // changes it. With 31 days, progress 2,112 gives 65,472 and 2,116 gives 65,596, which crosses
    // 65,536, so the daily jobs run. The last tick of a month counts as a day change too, because
    // progress + 4 is not wrapped here.
    if (((days * progress) ^ (days * (progress + 4))) & 0xFF0000u)
        run_jobs(DATE_JOB_DAILY);
    // True on the last tick of each quarter: progress 0x3FFC, 0x7FFC, 0xBFFC and 0xFFFC. The
    // half-month test below matches the second and fourth of these.
    if ((progress & 0x3FFC) == 0x3FFC)
        run_jobs(DATE_JOB_QUARTER_MONTH);
    if ((progress & 0x7FFC) == 0x7FFC)
        run_jobs(DATE_JOB_HALF_MONTH);

    // Stored after the jobs above, which therefore still see the old date. The monthly and yearly
    // jobs below see the new month. The cast wraps 0xFFFC + 4 to 0.
    date.m_MonthProgress = uint16_t(progress + 4);
    if (progress == 0xFFFC) {
        ++date.m_MonthYear;
        run_jobs(DATE_JOB_MONTHLY);
        if ((date.m_MonthYear & 7) == 0)
            run_jobs(DATE_JOB_YEARLY);
    }
}

void date_get(int* day, int* month, int* year) {
    const GameDateRecord& date = g_GameState.m_Date;
    const int index = date.m_MonthYear & 7;
    // The day counts from 0: halfway through a 31-day month, 31 * 0x8000 >> 16 gives 15. Each
    // output pointer may be null.
    if (day)
        *day = int(((uint32_t(DAYS_IN_MONTH[index]) * date.m_MonthProgress) >> 16) & 0xFF);
    // Months come out as 2 to 9 and years from 1, so m_MonthYear 9 is month 3 of year 2.
    if (month)
        *month = index + 2;
    if (year)
        *year = date.m_MonthYear / DATE_MONTHS_PER_YEAR + 1;
}

int date_days_in_month(int monthIndex) {
    if (monthIndex < 0 || monthIndex >= DATE_MONTHS_PER_YEAR)
        return 0;
    return DAYS_IN_MONTH[monthIndex];
}

// ---- Date jobs ----------------------------------------------------------------------------------

bool date_add_job(DateJob job, int step, DateJobFn hook) {
    if (job < 0 || job >= DATE_JOB_COUNT || !hook) {
        engine_log("Date job %d refused", int(job));
        return false;
    }
    DateJobList& list = s_Jobs[size_t(job)];
    if (list.m_Count >= DATE_JOB_CAPACITY) {
        engine_log("Date job %d is full", int(job));
        return false;
    }
    int at = list.m_Count;
    // The strict comparison puts a new hook behind those already on the same step. Adding step 2
    // to steps 1, 3, 3 moves both 3s up and stores it at index 1.
    while (at > 0 && list.m_Entries[at - 1].m_Step > step) {
        list.m_Entries[at] = list.m_Entries[at - 1];
        --at;
    }
    list.m_Entries[at] = {step, hook};
    ++list.m_Count;
    return true;
}

void date_remove_job(DateJob job, DateJobFn hook) {
    if (job < 0 || job >= DATE_JOB_COUNT)
        return;
    DateJobList& list = s_Jobs[size_t(job)];
    int kept = 0;
    // Closes the gaps in place and keeps the order. Every entry with this hook goes, built-in ones
    // included, but only from the given job's list.
    for (int i = 0; i < list.m_Count; ++i)
        if (list.m_Entries[i].m_Hook != hook)
            list.m_Entries[kept++] = list.m_Entries[i];
    list.m_Count = kept;
}

void date_clear_jobs() {
    for (DateJobList& list : s_Jobs)
        list.m_Count = 0;
}

// Replaces the lists whole, so hooks added with date_add_job are dropped as well.
void date_jobs_restore() { s_Jobs = built_in_lists(); }

// ---- Climate ------------------------------------------------------------------------------------

int climate_base_temperature(int type, int monthIndex) {
    if (type < 0 || type >= CLIMATE_COUNT || monthIndex < 0 || monthIndex >= DATE_MONTHS_PER_YEAR)
        return 0;
    return month_record(type, monthIndex).m_Base;
}

int climate_weather_choices(int type, int monthIndex, uint8_t* out, int capacity) {
    if (type < 0 || type >= CLIMATE_COUNT || monthIndex < 0 || monthIndex >= DATE_MONTHS_PER_YEAR)
        return 0;
    // Returns the full count even when out is null or too short, so a caller can ask for the size
    // first.
    const ClimateMonth& rec = month_record(type, monthIndex);
    for (int i = 0; out && i < rec.m_Count && i < capacity; ++i)
        out[i] = rec.m_Weathers[i];
    return rec.m_Count;
}

void climate_init(int type) {
    if (type < 0 || type >= CLIMATE_COUNT) {
        engine_log("Climate type %d out of range; climate 0 used", type);
        type = 0;
    }
    ClimateState& c = climate();
    c.m_Type = uint8_t(type);
    // The start is fixed at weather 1 and only the next weather is drawn, so a call uses one
    // random number.
    const WeatherTableEntry& w = g_WeatherTable[1];
    c.m_CurrentWeather = 1;
    c.m_CurrentTemperature = int8_t(month_record(type, current_month_index()).m_Base + w.m_TemperatureOffset);
    c.m_CurrentEffect = w.m_Effect;
    c.m_CurrentGloom = w.m_Gloom;
    c.m_CurrentRain = w.m_Rain;
    climate_next_weather();
}

void climate_next_weather() {
    ClimateState& c = climate();
    const ClimateMonth& rec = month_record(checked_climate_type(), current_month_index());
    const uint32_t r = game_random();
    // In month 0 of climate 0, with 18 entries, r = 25 gives index 7, which holds weather 2.
    const uint8_t weather = rec.m_Weathers[r % rec.m_Count];
    const WeatherTableEntry& w = g_WeatherTable[weather];
    c.m_NextWeather = weather;
    c.m_NextTemperature = int8_t(rec.m_Base + w.m_TemperatureOffset);
    c.m_NextEffect = w.m_Effect;
    c.m_NextGloom = w.m_Gloom;
    c.m_NextRain = w.m_Rain;
    c.m_WeatherTimer = WEATHER_HOLD_TICKS;
}

void climate_update() {
    if (editor_mode_active())
        return;
    ClimateState& c = climate();
    if (c.m_WeatherTimer != 0) {
        --c.m_WeatherTimer;
        return;
    }
    // Once the hold time is over, the weather moves one step each time the tick counter is a
    // multiple of 128.
    if ((g_GameState.m_Date.m_TickCounter & 0x7F) != 0)
        return;

    // One value moves per step, in a fixed order: temperature, gloom, then rain. Differences of 3,
    // 1 and 2 take six steps, and a seventh makes the next weather the current one and draws its
    // successor, which starts the hold time again.
    if (c.m_CurrentTemperature != c.m_NextTemperature) {
        c.m_CurrentTemperature = step_toward(c.m_CurrentTemperature, c.m_NextTemperature);
    } else if (c.m_CurrentGloom != c.m_NextGloom) {
        c.m_CurrentGloom = step_toward(c.m_CurrentGloom, c.m_NextGloom);
        request_full_window_refresh();
    } else {
        c.m_CurrentEffect = c.m_NextEffect;
        if (c.m_CurrentRain != c.m_NextRain) {
            c.m_CurrentRain = step_toward(c.m_CurrentRain, c.m_NextRain);
        } else {
            c.m_CurrentWeather = c.m_NextWeather;
            climate_next_weather();
        }
    }
}
