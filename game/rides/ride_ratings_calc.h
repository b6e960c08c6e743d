#pragma once
// The ratings calculator of each ride type: it turns the ride's test results and the
// surroundings the ratings cycle counted into excitement, intensity and nausea, sets the
// unreliability factor, the running cost and the sheltered eighths. Tracked types share
// one skeleton and differ in their numbers; rides without a measured circuit have short
// formulas; shops and facilities get a running cost only.
#include <array>
#include <cstdint>

#include "game/rides/ride_type_tables.h"

struct Ride;
struct RideRatingsState;

using RideRatingsCalculator = void (*)(Ride& ride, const RideRatingsState& ratings);

// Indexed by ride type; null for the types without a calculator (80, 82 to 85, 89). Tests
// swap entries and put the table back.
extern std::array<RideRatingsCalculator, RIDE_TYPE_COUNT> g_RideTypeRatingsCalculator;

// The type's calculator; null for a type without one or without a row.
RideRatingsCalculator ride_ratings_calculator(int type);
// Runs the calculator of the ride's type; false (nothing changed) when it has none.
bool ride_ratings_calculate(Ride& ride, const RideRatingsState& ratings);
