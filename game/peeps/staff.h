#pragma once
// What the park start and the finance code need of the staff.

// Number of staff members on the people list.
int staff_count();
// Refreshes every staff member's name (park start).
void staff_update_names();
// Clears every staff member's work counters (park start).
void staff_reset_stats_on_start();

struct Peep;
// A staff member's choice of direction at a tile centre: 0 none, 1 a new destination.
int staff_choose_direction(Peep& staff);
// The security guard's look (its sprite set) by the time of day.
void staff_update_security_sprite(Peep& staff);
// Asks for a refresh of the staff window and list.
void staff_window_refresh();
// Rebuilds the per-type patrol maps from every staff member's area.
void staff_build_patrol_bitmaps();
