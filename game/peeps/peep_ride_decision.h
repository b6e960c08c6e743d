#pragma once
// Whether a guest goes on a ride or uses a stall, and the books of a visit: happiness,
// nausea, favourites, satisfaction and popularity.
#include <cstdint>

#include "game/rides/ride_type_tables.h"

struct Peep;

enum : int {
    PEEP_DECIDE_AT_QUEUE_END = 1 << 0,  // stepping onto the first queue tile
    PEEP_DECIDE_SKIP_QUEUE = 1 << 1,
    PEEP_DECIDE_THINKING = 1 << 2,  // no thought, no statistics, no change to the guest
    PEEP_DECIDE_CHOOSING = PEEP_DECIDE_SKIP_QUEUE | PEEP_DECIDE_THINKING,
};

// Per-type bits the guests read beside the property flags.
enum : uint32_t {
    RIDE_TYPE_GUEST_GFORCES_TESTED = 1u << 4,  // unrated rides are tried only within the g limits
    RIDE_TYPE_GUEST_TRANSPORT = 1u << 12,
};
// No type carries these bits until the type data grows them; tests set rows.
extern uint32_t g_RideTypeGuestFlags[RIDE_TYPE_COUNT];

// 1 when the guest will go on the ride from `station` (PEEP_DECIDE_* flags).
int peep_decide_ride(Peep& guest, int ride, int station, int flags);
// Boarding (leaving 0) or walking out through the exit (leaving 1).
void peep_ride_visit_update(Peep& guest, int ride, int leaving);
// Sets the walk towards the exit of the guest's current station.
void peep_head_for_ride_exit(Peep& guest);
