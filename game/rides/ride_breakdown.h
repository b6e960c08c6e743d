#pragma once
// What the mechanics report back to a ride when their work on it ends.
#include <cstdint>

// An inspection ended: the ride's inspection request is cleared and its reliability rises.
void ride_inspected_by_mechanic(int ride);
// A repair ended: the breakdown bits are cleared and the ride runs again.
void ride_fixed_by_mechanic(int ride);
