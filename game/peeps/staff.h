#pragma once
// What the park start and the finance code need of the staff.

// Number of staff members on the people list.
int staff_count();
// Refreshes every staff member's name (park start).
void staff_update_names();
// Clears every staff member's work counters (park start).
void staff_reset_stats_on_start();
