#pragma once
// Changes made in a ride's window. Each returns 0 when applied, else the text id the
// interface shows.
#include <cstdint>

uint16_t ride_window_adjust_string(int ride, int id, const char* text);
uint16_t ride_window_adjust_value(int ride, int id, int32_t value);
uint16_t ride_window_adjust_boolu8(int ride, int id, uint8_t on);
uint16_t ride_window_adjust_menuoption(int ride, int id, int32_t choice);
