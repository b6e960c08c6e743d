#pragma once
// A guest's choice of the next ride, stall or facility to head for.
#include <cstdint>

struct Peep;

// Sets target_ride to a ride worth heading for, or leaves it.
void peep_pick_ride(Peep& guest);
// Heads for the nearest open stall whose ride type has the property bit `bit`.
void peep_pick_stall(Peep& guest, int bit);
// Heads for a facility whose ride type has any of `flags`.
void peep_pick_facility(Peep& guest, uint32_t flags);
