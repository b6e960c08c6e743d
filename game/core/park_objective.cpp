// The scenario objective, its completion and the winner's name.
#include <cstring>

#include "game/core/finance.h"
#include "game/core/game_text.h"
#include "game/core/game_utils.h"
#include "game/core/hud_bridge.h"
#include "game/core/news.h"
#include "game/core/park.h"
#include "game/core/park_internal.h"
#include "game/core/window_update.h"
#include "game/files/records.h"
#include "game/files/scenario_list.h"
#include "game/peeps/guest.h"
#include "game/rides/ride_object.h"

using namespace park_detail;

namespace {

// Judges the scenario objective against the park's current figures and carries out what follows
// from success or failure. A check runs only while the outcome is still in progress; it boils the
// objective type down to met, failed or undecided, using ride walks and monthly sums where the
// park state holds no ready figure. Success stores the company value as the outcome, so later
// checks return at once, and then brings the completion record up to date. The winner's name
// arrives in a separate later call, which finds the same record by its key and compares outcomes
// before writing.
constexpr int DIFFERENT_COASTERS_NEEDED = 10;
constexpr uint8_t RIDE_CLASS_COASTER = 2;
constexpr int WINNER_NAME_CHARS = 63;

// Open rides of the coaster class with at least the excitement (and, when asked, the
// length): how many different ride objects they are built from.
int different_coasters(uint16_t minExcitement, bool checkLength, uint32_t minLength) {
    // Marks objects already counted, so three open coasters built from one object add 1, not 3.
    bool seen[RIDE_OBJECT_SLOT_COUNT] = {};
    int count = 0;
    for_each_used_ride([&](const Ride& ride, int) {
        const uint8_t object = ride.m_Object;
        const uint16_t excitement = ride.m_Excitement;
        // The no-rating marker is rejected by its own test, so an unrated ride does not depend on
        // how the marker compares with the minimum.
        if (!ride_is_open(ride) || excitement == RIDE_RATING_NONE || excitement < minExcitement)
            return;
        // The range test must stay first: it guards the index into seen and the category lookup
        // that follow it.
        if (object >= RIDE_OBJECT_SLOT_COUNT || seen[object] || !ride_object_has_category(object, RIDE_CLASS_COASTER))
            return;
        if (checkLength) {
            // The station count comes from the park file; a ride has at most four.
            int stations = ride.m_NumStations;
            stations = stations < RIDE_STATION_COUNT ? stations : RIDE_STATION_COUNT;
            uint64_t length = 0;
            for (int s = 0; s < stations; ++s)
                length += ride.m_StationRideLengths[s];
            // Lengths carry 16 fraction bits. They are summed before the shift, so fractions from
            // several stations add up: two stations of 0x8000 give 0x10000, which counts as 1.
            if ((length >> 16) < minLength)
                return;
        }
        // Marked only after the length test, so a ride that is too short does not keep a longer
        // one of the same object from counting.
        seen[object] = true;
        ++count;
    });
    return count;
}

// Looks at ride slots 0 to 4 only. One unused, closed, unrated or too dull slot fails the whole
// test; a ride in a status other than closed can still pass.
bool first_rides_exciting(int32_t minimum) {
    for (int i = 0; i < 5; ++i) {
        const Ride& ride = park().m_Rides[i];
        const uint16_t excitement = ride.m_Excitement;
        if (!ride_is_used(ride) || ride.m_Status == RIDE_STATUS_CLOSED || excitement == RIDE_RATING_NONE ||
            int32_t(excitement) < minimum)
            return false;
    }
    return true;
}

// Both ends of the range are included, and the categories are read from row 1 of the expenditure
// table.
int64_t last_month_sum(int first, int last) {
    int64_t sum = 0;
    for (int c = first; c <= last; ++c)
        sum += park().m_Expenditure[1][c];
    return sum;
}

// The stored outcome also ends the checking, since scenario_check_objective returns unless the
// objective is in progress.
void objective_failed() {
    park().m_ObjectiveOutcome = OBJECTIVE_FAILED;
    hud_bridge_reset_speed_and_refresh(hud_bridge_get());
}

// The key of the scenario's completion record: the park state's scenario file name
// with its folder marker.
const char* scenario_key() { return park().m_ScenarioFileName; }

}  // namespace

void scenario_check_objective() {
    ParkState& p = park();
    if (p.m_ObjectiveOutcome != OBJECTIVE_IN_PROGRESS)
        return;
    const int32_t value = p.m_ObjectiveMoney;
    // A year has eight months here, so an objective of 3 years falls due when the month counter
    // equals 24. The test is for equality: types 1 and 2 are decided only by a call made in that
    // month.
    const bool atEnd = uint32_t(g_GameState.m_Date.m_MonthYear) == uint32_t(p.m_ObjectiveYears) * 8;
    int result = 0;  // 1 met, -1 failed
    switch (p.m_ObjectiveType) {
    // Types 1 and 2 are the ones that can fail; the others stay undecided until their condition
    // holds.
    case 1:
        if (atEnd)
            result = (p.m_ParkRating >= 600 && p.m_GuestsInPark >= p.m_ObjectiveGuests) ? 1 : -1;
        break;
    case 2:
        if (atEnd)
            result = p.m_ParkValue >= value ? 1 : -1;
        break;
    case 5:
        if (different_coasters(600, false, 0) >= DIFFERENT_COASTERS_NEEDED)
            result = 1;
        break;
    case 6:
        if (p.m_ParkRating >= 700 && p.m_GuestsInPark >= p.m_ObjectiveGuests)
            result = 1;
        break;
    case 7:
        if (p.m_Expenditure[1][5] >= value)
            result = 1;
        break;
    case 8:
        // For this type the guests field holds the minimum ride length, not a number of guests.
        if (different_coasters(700, true, p.m_ObjectiveGuests) >= DIFFERENT_COASTERS_NEEDED)
            result = 1;
        break;
    case 10:
        if (p.m_Finance.m_Loan == 0 && p.m_ParkValue >= value)
            result = 1;
        break;
    case 11:
        if (last_month_sum(EXPENDITURE_SHOP_SALES, EXPENDITURE_FOOD_DRINK_STOCK) >= value)
            result = 1;
        break;
    // These types give no result here, so the outcome stays in progress.
    case 0:
    case 3:
    case 4: break;
    default:  // 9 and 12 to 255
        // The money field serves as the minimum excitement for this type.
        if (first_rides_exciting(value))
            result = 1;
        break;
    }
    if (result > 0)
        scenario_complete();
    else if (result < 0)
        objective_failed();
}

void scenario_complete() {
    ParkState& p = park();
    const int32_t outcome = park_company_value();
    p.m_ObjectiveOutcome = outcome;
    ScenarioRecord* record = records_find_by_key(scenario_key());
    if (!record) {
        records_add(scenario_key());
        records_save(false);
        records_load();
        // Looked up again after the reload rather than kept from before it; the result may still
        // be null, which the test below allows for.
        record = records_find_by_key(scenario_key());
    }
    peep_applaud_scenario_complete();
    // Only a higher outcome replaces the record. With 50000 stored, another 50000 leaves the
    // record and its name alone and asks for no name, while 50001 overwrites it.
    if (record && record->m_Outcome < outcome) {
        record->m_CompletionTime = uint64_t(get_time_now());
        record->m_ObjectiveType = p.m_ObjectiveType;
        record->m_ObjectiveYears = p.m_ObjectiveYears;
        record->m_ObjectiveMoney = p.m_ObjectiveMoney;
        record->m_ObjectiveGuests = p.m_ObjectiveGuests;
        record->m_Outcome = outcome;
        record->m_Rating = p.m_ParkRating;
        // The old name belonged to the beaten result, so it is cleared until
        // scenario_set_winner_name supplies a new one.
        std::memset(record->m_WinnerName, 0, sizeof(record->m_WinnerName));
        records_save(true);
        p.m_Head.m_Flags |= PARK_FLAG_SCENARIO_COMPLETE_NAME_INPUT;
    }
    news_archive_all();
    game_text_args_clear(g_CommonFormatArgs);
    game_text_args_set_u32(g_CommonFormatArgs, 0, uint32_t(outcome));
    news_add_item(NEWS_TYPE_POSITION, NEWS_STRING_SCENARIO_COMPLETED, first_entrance_subject());
    post_window_update(WINDOW_UPDATE_PARK, 0);
    hud_bridge_reset_speed_and_refresh(hud_bridge_get());
    scenario_list_link_records(true);
    scenario_list_build_groups();
}

void scenario_set_winner_name(const char* name) {
    ParkState& p = park();
    ScenarioRecord* record = records_find_by_key(scenario_key());
    // The outcomes differ when an older, better record was kept; its winner's name then stays.
    if (record && name && record->m_Outcome == p.m_ObjectiveOutcome) {
        std::memset(record->m_WinnerName, 0, sizeof(record->m_WinnerName));
        size_t n = 0;
        // Copies at most 63 characters and adds no terminator itself; the bytes cleared above end
        // the name.
        while (n < WINNER_NAME_CHARS && name[n]) {
            record->m_WinnerName[n] = name[n];
            ++n;
        }
        records_save(true);
    }
    // Cleared even when no name was stored, so the request for a name ends in each case.
    p.m_Head.m_Flags &= ~PARK_FLAG_SCENARIO_COMPLETE_NAME_INPUT;
    post_window_update(WINDOW_UPDATE_PARK, 0);
}
