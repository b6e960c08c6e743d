#include "game/rides/ride_breakdown.h"

// Breakdowns are not drawn yet, so nothing is waiting for a mechanic.
void ride_inspected_by_mechanic(int) {}
void ride_fixed_by_mechanic(int) {}
