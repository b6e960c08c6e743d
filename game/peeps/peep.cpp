#include "game/peeps/peep.h"

// No guest or staff member exists until the guest code is built.
void peep_reset_guest_numbering() {}
void staff_reset_patrol_areas() {}
void peep_pickup_reset() {}
void peep_list_state_reset() {}
void staff_reset_flag() {}
void guest_trails_reset() {}
void update_all_guests() {}
