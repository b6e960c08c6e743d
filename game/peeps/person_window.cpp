// Least bodies until the person windows land: nothing changes, nothing is refused.
#include "game/peeps/person_window.h"

uint16_t person_window_adjust_string(int, int, const char*) { return 0; }
uint16_t person_window_adjust_value(int, int, int32_t) { return 0; }
uint16_t person_window_adjust_bool(int, int, bool) { return 0; }
uint16_t person_window_adjust_menu(int, int, int32_t) { return 0; }
