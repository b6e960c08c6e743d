#pragma once
// A ride's running cost, charged every half month, and the settings check that makes a
// ride whose settings lie beyond its type and object extremely unreliable.
#include <cstdint>

#include "game/rides/ride_type_tables.h"

struct Ride;
struct RideRatingsState;

// Per ride type: the cost's base and what each part of the ride adds.
struct RideTypeRunningCostEntry {
    uint16_t m_Base;
    uint16_t m_PerLiftSection;
    uint16_t m_PerLength;     // per whole length unit, in 1/1024
    uint16_t m_PhotoSection;  // a track with the on-ride photo piece
    uint16_t m_PerReverser;
    uint16_t m_PerBrake;
    uint16_t m_PerTrain;
    uint16_t m_PerCar;
    uint16_t m_PerStation;
};
static_assert(sizeof(RideTypeRunningCostEntry) == 18);

extern const RideTypeRunningCostEntry g_RideTypeRunningCost[RIDE_TYPE_COUNT];

// Stores the running cost (5/8 of the summed cost) and flags the ride's income and
// costs for a refresh. The brake and reverser counts come from the ratings cycle's walk
// of this ride; each is taken as at most the pieces that walk scored. A type without a
// row gets no cost.
void ride_compute_upkeep(Ride& ride, const RideRatingsState& ratings, uint32_t extra);

// Run after every rating: the first setting out of range (operation option, trains,
// lift hill speed, an object not listed for the ride's type) sets the unreliability
// factor to 255 and divides the reliability by 8.
void ride_check_settings(int ride);

// Every half month, for each used ride: restamps a never-opened ride's build date and
// reliability, charges an open ride's running cost and counts the crash timer down.
void rides_update_fortnightly();
