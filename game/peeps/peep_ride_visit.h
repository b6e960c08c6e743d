#pragma once
// A guest's decision at a ride's queue or entrance and its place in the queue.
#include "game/peeps/peep_ride_decision.h"

struct Peep;

// Takes a queuing guest out of its station's queue: the guest behind it follows the one
// ahead, and the queue is one shorter.
void peep_remove_from_queue(Peep& guest);
// States 2, 4 and 7: the step of the visit the guest's sub-state names.
void peep_update_ride_visit(Peep& guest);
