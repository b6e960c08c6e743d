// Least bodies until ride choice lands: a guest heads for nothing.
#include "game/peeps/peep_choice.h"

void peep_pick_ride(Peep&) {}
void peep_pick_stall(Peep&, int) {}
void peep_pick_facility(Peep&, uint32_t) {}
