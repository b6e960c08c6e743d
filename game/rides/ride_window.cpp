// Least bodies until the ride windows land: nothing changes, nothing is refused.
#include "game/rides/ride_window.h"

uint16_t ride_window_adjust_string(int, int, const char*) { return 0; }
uint16_t ride_window_adjust_value(int, int, int32_t) { return 0; }
uint16_t ride_window_adjust_boolu8(int, int, uint8_t) { return 0; }
uint16_t ride_window_adjust_menuoption(int, int, int32_t) { return 0; }
