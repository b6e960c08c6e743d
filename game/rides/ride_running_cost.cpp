// Running costs and the settings check that follow every rating, and the half-monthly
// ride job that charges the running costs.
#include "game/rides/ride_running_cost.h"

#include <algorithm>
#include <cstdint>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_rating_terms.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_types.h"
#include "game/rides/train.h"

namespace {

// The expenditure category of ride running costs.
constexpr uint8_t EXPENDITURE_RIDE_RUNNING_COSTS = 1;
// rides_update_fortnightly writes this value back on each run until the ride has opened, so a
// reliability lowered before the first opening does not last.
constexpr uint16_t RIDE_RELIABILITY_NEW = 0x64FF;
// The largest value a uint8_t can hold. It replaces the unreliability factor the type's calculator
// stored, rather than adding to it.
constexpr uint8_t RIDE_UNRELIABILITY_PENALTY = 255;

// The modes whose operation option is bounded by the type's maximum.
bool mode_checks_option(uint8_t mode) { return mode == 3 || mode == 6 || mode == 23 || mode == 35 || mode == 36; }

// A flat amount that joins the sum before the 5/8 scaling, so mode 23 raises the stored cost by
// 200, not 320. A mode without a case adds nothing.
uint32_t mode_extra_cost(uint8_t mode) {
    switch (mode) {
    case 2: return 30;
    case 3: return 160;
    case 23: return 320;
    case 35:
    case 36: return 220;
    default: return 0;
    }
}

// Copies the type's object list into a local buffer and searches it for the ride's object. An
// empty list finds nothing, so the ride then fails the settings check.
bool object_listed_for_type(const Ride& ride) {
    uint8_t slots[RIDE_TYPE_OBJECT_MAP_BYTES];
    // The cap keeps the search inside slots even if the returned count is larger than the buffer.
    const int n =
        std::min(ride_type_object_list(ride.m_Type, slots, RIDE_TYPE_OBJECT_MAP_BYTES), RIDE_TYPE_OBJECT_MAP_BYTES);
    return std::find(slots, slots + n, ride.m_Object) != slots + n;
}

// Stops at the first setting that fails, so the later checks, and the train limit update among
// them, may not run. The index and the reference must name the same ride: the update takes the
// index, while the comparisons read through the reference.
bool settings_in_range(int index, Ride& ride) {
    const RideTypePropertiesEntry* props = ride_type_properties(ride.m_Type);
    // A value equal to the maximum passes. A type without a properties row skips this check
    // instead of failing it, and so does a mode outside the five listed in mode_checks_option.
    if (props && mode_checks_option(ride.m_Mode) && ride.m_OperationOption > props->m_OperationOptionMax)
        return false;
    // Has to come before the comparison below, which would otherwise test the trains against a
    // limit worked out for earlier settings.
    ride_update_max_trains(index);
    if (ride.m_NumTrains > ride.m_MaxTrains)
        return false;
    const RideTypeSettingsEntry* settings = ride_type_settings(ride.m_Type);
    // As with the operation option, a missing row skips the check and a speed equal to the maximum
    // passes.
    if (settings && ride.m_LiftSpeed > settings->m_LiftSpeedMax)
        return false;
    return object_listed_for_type(ride);
}

}  // namespace

// ---- Running cost table -------------------------------------------------------------------------

// Base, lift section, length, photo section, reverser, brake, train, car, station.
const RideTypeRunningCostEntry g_RideTypeRunningCost[RIDE_TYPE_COUNT] = {
    {41, 80, 20, 40, 80, 20, 10, 3, 10},   // 0
    {40, 80, 20, 40, 80, 20, 10, 3, 10},   // 1
    {40, 80, 20, 40, 80, 20, 20, 3, 10},   // 2
    {40, 80, 20, 40, 80, 20, 13, 3, 10},   // 3
    {40, 80, 20, 40, 80, 20, 8, 3, 5},     // 4
    {60, 0, 20, 40, 80, 20, 10, 3, 5},     // 5
    {65, 0, 20, 40, 80, 20, 10, 3, 10},    // 6
    {40, 80, 20, 40, 80, 20, 10, 3, 10},   // 7
    {50, 0, 0, 40, 80, 20, 4, 0, 0},       // 8
    {40, 80, 20, 40, 80, 20, 9, 3, 10},    // 9
    {40, 80, 20, 40, 80, 20, 10, 3, 10},   // 10
    {70, 0, 20, 40, 80, 20, 8, 3, 5},      // 11
    {50, 0, 20, 40, 80, 20, 10, 0, 0},     // 12
    {40, 80, 20, 40, 80, 20, 10, 3, 10},   // 13
    {50, 0, 20, 40, 80, 20, 10, 0, 0},     // 14
    {40, 80, 20, 40, 80, 20, 10, 3, 10},   // 15
    {40, 80, 20, 40, 80, 20, 4, 3, 10},    // 16
    {40, 80, 20, 40, 80, 20, 10, 3, 10},   // 17
    {60, 0, 20, 40, 80, 20, 4, 3, 10},     // 18
    {40, 80, 20, 40, 80, 20, 11, 3, 10},   // 19
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 20
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 21
    {50, 0, 20, 40, 80, 20, 8, 0, 0},      // 22
    {80, 0, 20, 40, 80, 20, 9, 0, 10},     // 23
    {82, 0, 20, 40, 80, 20, 10, 0, 10},    // 24
    {50, 0, 0, 40, 80, 20, 5, 0, 0},       // 25
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 26
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 27
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 28
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 29
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 30
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 31
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 32
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 33
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 34
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 35
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 36
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 37
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 38
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 39
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 40
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 41
    {80, 0, 20, 40, 80, 20, 0, 0, 10},     // 42
    {50, 0, 20, 40, 80, 20, 10, 0, 0},     // 43
    {44, 80, 20, 40, 80, 20, 11, 3, 10},   // 44
    {40, 0, 0, 40, 80, 20, 0, 0, 0},       // 45
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 46
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 47
    {45, 0, 0, 40, 80, 20, 0, 0, 0},       // 48
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 49
    {80, 0, 20, 40, 80, 20, 8, 3, 5},      // 50
    {43, 80, 20, 40, 80, 20, 11, 3, 10},   // 51
    {40, 80, 20, 40, 80, 20, 10, 3, 10},   // 52
    {39, 80, 20, 40, 80, 20, 10, 3, 10},   // 53
    {40, 80, 20, 40, 80, 20, 9, 3, 10},    // 54
    {75, 90, 20, 40, 80, 20, 11, 3, 15},   // 55
    {75, 90, 20, 40, 80, 20, 11, 3, 15},   // 56
    {49, 90, 20, 40, 80, 20, 11, 3, 15},   // 57
    {49, 90, 20, 40, 80, 20, 11, 3, 15},   // 58
    {39, 80, 20, 40, 80, 20, 10, 3, 10},   // 59
    {70, 0, 20, 40, 80, 20, 9, 0, 10},     // 60
    {70, 0, 20, 40, 80, 20, 8, 3, 5},      // 61
    {49, 90, 20, 40, 80, 20, 11, 3, 15},   // 62
    {70, 0, 20, 40, 80, 20, 10, 3, 10},    // 63
    {49, 90, 20, 40, 80, 20, 11, 3, 15},   // 64
    {39, 80, 20, 40, 10, 20, 10, 3, 10},   // 65
    {47, 80, 20, 40, 80, 20, 11, 3, 10},   // 66
    {30, 80, 20, 40, 80, 20, 11, 3, 10},   // 67
    {10, 80, 20, 40, 80, 20, 12, 3, 40},   // 68
    {50, 0, 20, 40, 80, 20, 10, 0, 0},     // 69
    {90, 0, 0, 40, 80, 20, 5, 0, 0},       // 70
    {30, 0, 0, 40, 80, 20, 0, 0, 0},       // 71
    {47, 0, 20, 40, 80, 20, 8, 3, 5},      // 72
    {40, 80, 20, 40, 80, 20, 13, 3, 10},   // 73
    {60, 80, 20, 40, 80, 20, 8, 3, 10},    // 74
    {90, 0, 20, 40, 80, 20, 0, 0, 10},     // 75
    {40, 80, 20, 40, 80, 20, 9, 3, 10},    // 76
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 77
    {50, 0, 0, 40, 80, 20, 4, 0, 0},       // 78
    {50, 0, 20, 40, 80, 20, 9, 0, 10},     // 79
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 80
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 81
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 82
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 83
    {50, 0, 0, 40, 80, 20, 0, 0, 0},       // 84
    {40, 80, 20, 40, 80, 20, 11, 3, 10},   // 85
    {180, 80, 20, 40, 80, 20, 11, 3, 10},  // 86
    {35, 80, 20, 40, 80, 20, 8, 3, 10},    // 87
    {50, 80, 20, 40, 80, 20, 10, 3, 10},   // 88
    {42, 80, 20, 40, 80, 20, 9, 3, 10},    // 89
    {180, 80, 20, 40, 80, 20, 10, 3, 10},  // 90
};

// ---- Running cost -------------------------------------------------------------------------------

void ride_compute_upkeep(Ride& ride, const RideRatingsState& ratings, uint32_t extra) {
    // Guards the table index below. An invalid type returns early and keeps whatever running cost
    // the ride already had.
    if (!ride_type_is_valid(ride.m_Type))
        return;
    const RideTypeRunningCostEntry& t = g_RideTypeRunningCost[ride.m_Type];
    // Every scored piece adds at most one brake or reverser; a saved state claiming more
    // is damaged.
    const uint32_t brakes = std::min(ratings.m_BrakeCount, ratings.m_PiecesScored);
    // With 12 pieces scored, a stored count of 500 is charged as 12 reversers.
    const uint32_t reversers = std::min(ratings.m_ReverserCount, ratings.m_PiecesScored);
    // The lift count sits above the low six bits of m_Drops, which the shift discards: 0x85 gives
    // 2 lifts.
    const uint32_t lifts = ride.m_Drops >> 6;
    // The length is fixed point with 16 fraction bits, so the first shift keeps whole units.
    // Multiplying before the shift by 10 lets small rates count: 1000 units at rate 20 give 20000
    // >> 10 = 19, and fewer than 52 units add nothing at that rate.
    uint32_t cost = t.m_Base + extra + lifts * t.m_PerLiftSection +
                    (((ride_ratings_total_length(ride) >> 16) * t.m_PerLength) >> 10);
    // Added once, because the flag says only that a photo section exists, not how many.
    if (ride.m_Lifecycle & RIDE_LIFECYCLE_PHOTO_SECTION)
        cost += t.m_PhotoSection;
    // The car rate multiplies the cars of one train, not of the whole ride: 4 trains of 6 cars at
    // rates 10 and 3 add 40 + 18.
    cost += reversers * t.m_PerReverser + brakes * t.m_PerBrake + ride.m_NumTrains * uint32_t(t.m_PerTrain) +
            ride.m_NumCarsPerTrain * uint32_t(t.m_PerCar) + ride.m_NumStations * uint32_t(t.m_PerStation);
    cost += mode_extra_cost(ride.m_Mode);
    // Type 0 with 2 lifts, 1000 length units, 1 train of 6 cars and 2 stations sums to 41 + 160 +
    // 19 + 10 + 18 + 20 = 268, stored as 1340 >> 3 = 167. The fraction is dropped.
    ride.m_RunningCost = uint16_t((cost * 5) >> 3);
    ride.m_WindowRefresh |= RIDE_REFRESH_PROFIT;
}

// ---- Settings check -----------------------------------------------------------------------------

void ride_check_settings(int index) {
    Ride* ride = ride_get_used(index);
    // The null test must come first, since the second half dereferences the pointer. A ride that
    // passes keeps both fields as they are.
    if (!ride || settings_in_range(index, *ride))
        return;
    // Must run after the calculator, which sets the same field and would overwrite the penalty.
    ride->m_Unreliability = RIDE_UNRELIABILITY_PENALTY;
    // Works on the current value, so repeated failures compound: 25855 becomes 3231, then 403,
    // then 50.
    ride->m_Reliability = uint16_t(ride->m_Reliability >> 3);
}

// ---- Half-monthly job ---------------------------------------------------------------------------

void rides_update_fortnightly() {
    ParkState& park = g_GameState.m_Park;
    // A park without money skips only the charge; the restamping and the crash timer still run.
    const bool money = !(park.m_Head.m_Flags & PARK_FLAG_NO_MONEY);
    for (Ride& ride : park.m_Rides) {
        if (!ride_is_used(ride))
            continue;
        // Restamping on every run makes the ride's age count from around its first opening, not
        // from when it was built.
        if (!(ride.m_Lifecycle & RIDE_LIFECYCLE_OPENED_ONCE)) {
            ride.m_BuildDate = g_GameState.m_Date.m_MonthYear;
            ride.m_Reliability = RIDE_RELIABILITY_NEW;
        }
        // Every status except closed is charged, so a ride need not be open to cost money.
        if (ride.m_Status != RIDE_STATUS_CLOSED && money && ride.m_RunningCost != RIDE_RUNNING_COST_NONE) {
            // The subtraction is done in 64 bits and clamped, as a 32-bit one could overflow:
            // -2147483600 less 100 is stored as -2147483648.
            const int64_t profit = int64_t(ride.m_TotalProfit) - ride.m_RunningCost;
            ride.m_TotalProfit = int32_t(std::max<int64_t>(profit, INT32_MIN));
            ride.m_WindowRefresh |= RIDE_REFRESH_PROFIT;
            // finance_payment receives only the amount, so the category is set in this global
            // before the call.
            g_GameCommandExpenditureCategory = EXPENDITURE_RIDE_RUNNING_COSTS;
            // Pays the full running cost even when the ride's total profit was clamped.
            finance_payment(ride.m_RunningCost);
        }
        // Outside the charging branch, so closed rides count down too. The test stops the timer at
        // zero.
        if (ride.m_CrashTimer)
            --ride.m_CrashTimer;
    }
}
