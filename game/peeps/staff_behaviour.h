#pragma once
// What staff do on their own: the walk handlers of the four staff types, called at each
// tile centre, and the staff states of the people state machine: patrolling, the
// handyman's jobs, and a mechanic's way to a ride and its repair or inspection there.
#include <cstdint>

struct Peep;

constexpr int STAFF_MECHANIC_GIVE_UP_STEPS = 2500;
constexpr int STAFF_LITTER_SIGHT = 96;

// Each returns 1 with a new direction and destination, or 0 when the member stands on a
// path tile without a path element at its height.
int staff_handyman_choose_direction(Peep& staff);
int staff_mechanic_choose_direction(Peep& staff);
int staff_security_choose_direction(Peep& staff);
int staff_entertainer_choose_direction(Peep& staff);

// The direction (0 to 3) a sweeping handyman turns towards the nearest litter in sight,
// -1 none.
int staff_handyman_litter_aim(const Peep& staff);
// A direction towards long grass next to the handyman, 255 none.
uint8_t staff_handyman_find_grass(Peep& staff);
// Cheers up the guests near the entertainer.
void staff_entertainer_find_guests(Peep& staff);

// State handlers (states 10, 11, 12, 15, 16 and 23, 19, 21, 22).
void staff_update_patrolling(Peep& staff);
void staff_update_mowing(Peep& staff);
void staff_update_sweeping(Peep& staff);
void staff_update_answering(Peep& staff);
void staff_update_fixing(Peep& staff);
void staff_update_emptying_bin(Peep& staff);
void staff_update_watering(Peep& staff);
void staff_update_heading_to_inspect(Peep& staff);

// The steps of a repair for a breakdown reason (0 to 7; anything else, and an
// inspection, gives the inspection row), ended by 0. At most 7 steps.
const uint8_t* staff_repair_steps(int reason, bool inspecting);
