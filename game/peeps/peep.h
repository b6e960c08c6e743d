#pragma once
// Guests and staff: the resets and the tick the start-up steps and the frame tick call.
// Until the guest code is built they do nothing.

// Start-up and new-game resets.
void peep_reset_guest_numbering();
void staff_reset_patrol_areas();
void peep_pickup_reset();
void peep_list_state_reset();
void staff_reset_flag();

// 1: every guest shows a generated real name (park flag 4 set); 0: numbered guests.
void peep_set_real_names(int realNames);

// Every guest on the tile of (x, y) at height z (world units) who walks towards a ride
// exit there is sent back to walking towards the tile centre; the footpath commands call
// it when a path at that height is built, changed or removed.
void peep_reset_ride_exit_walkers(int x, int y, int z);

// Per unpaused tick: every guest and staff member.
void update_all_guests();
