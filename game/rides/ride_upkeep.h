#pragma once
// The ride jobs of the quarter month: the footpath check of entrances, exits and stalls,
// and the count of guests whose favourite each ride is.
#include <cstdint>

// Used rides in index order: a ride whose countdown is (or just became) 0 and that is
// open must have a footpath at its stall, entrances and exits; the first ride without
// one gets news TEXT_NEWS_ENTRANCE_NO_PATH (entrance or stall) or TEXT_NEWS_EXIT_NO_PATH (exit), waits three quarter
// months before it can be reported again, and ends the check until the next quarter month.
void rides_check_entrance_exit_paths();
// 1 when the entrance or exit on `tile` (x | y << 8, in tiles) at the station's height has
// a fitting footpath in front of it, or when there is no such element; 0 otherwise.
int ride_entrance_has_path(uint16_t tile, int station, int ride);
// Every ride's favourite count from the people list; a full ride list refresh.
void rides_count_favourites_weekly();
// Both of the above, in that order: the quarter-month date hook.
void rides_update_quarter_month();
