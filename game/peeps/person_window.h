#pragma once
// Changes made in a guest's or staff member's window. Each returns 0 when applied, else
// the text id the interface shows.
#include <cstdint>

uint16_t person_window_adjust_string(int sprite, int id, const char* text);
uint16_t person_window_adjust_value(int sprite, int id, int32_t value);
uint16_t person_window_adjust_bool(int sprite, int id, bool on);
uint16_t person_window_adjust_menu(int sprite, int id, int32_t choice);
