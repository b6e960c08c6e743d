#pragma once
// A guest's choice of the next ride, stall or facility to head for.
#include <cstdint>

struct Peep;

// Heads for the most exciting rated ride nearby (anywhere with a map) the guest would go
// on and has not ridden; otherwise leaves the guest as it is.
void peep_pick_ride(Peep& guest);
// Heads for the nearest open ride of `ride_type` (a first-aid room or a cash machine).
void peep_pick_stall(Peep& guest, int ride_type);
// Heads for the nearest facility whose ride type has any of `flags`.
void peep_pick_facility(Peep& guest, uint32_t flags);
