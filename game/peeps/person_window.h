#pragma once
// Changes made in a guest's or staff member's window, by control id. Each clears the
// record's message first and returns the message it leaves: 0 when applied, else the
// text the window shows. Without a record only the message is returned.
#include <cstdint>

#include "game/peeps/person_window_types.h"

struct PersonWindowRecord;

uint16_t person_window_adjust_string(int sprite, PersonWindowRecord* record, int id, const char* text);
uint16_t person_window_adjust_value(int sprite, PersonWindowRecord* record, int id, int32_t value);
uint16_t person_window_adjust_bool(int sprite, PersonWindowRecord* record, int id, bool on);
uint16_t person_window_adjust_menu(int sprite, PersonWindowRecord* record, int id, int32_t choice);

inline uint16_t person_window_adjust_string(int sprite, int id, const char* text) {
    return person_window_adjust_string(sprite, nullptr, id, text);
}
inline uint16_t person_window_adjust_value(int sprite, int id, int32_t value) {
    return person_window_adjust_value(sprite, nullptr, id, value);
}
inline uint16_t person_window_adjust_bool(int sprite, int id, bool on) {
    return person_window_adjust_bool(sprite, nullptr, id, on);
}
inline uint16_t person_window_adjust_menu(int sprite, int id, int32_t choice) {
    return person_window_adjust_menu(sprite, nullptr, id, choice);
}
