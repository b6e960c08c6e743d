#pragma once
// Changes made in a guest's or staff member's window, by control id. Each clears the
// record's message first and returns the message it leaves: 0 when applied, else the
// text the window shows. Without a record only the message is returned.
#include <cstdint>

struct PersonWindowRecord;

enum : int {
    PERSON_WINDOW_VALUE_VIEW = 0,
    PERSON_WINDOW_STRING_NAME = 1,
    PERSON_WINDOW_BOOL_TRACKED = 2,
    PERSON_WINDOW_BOOL_ORDER_0 = 3,  // sweep paths; 7: inspect rides
    PERSON_WINDOW_BOOL_ORDER_1 = 4,  // water gardens; 8: fix rides
    PERSON_WINDOW_BOOL_ORDER_2 = 5,  // empty bins
    PERSON_WINDOW_BOOL_ORDER_3 = 6,  // mow grass
    PERSON_WINDOW_BOOL_MECHANIC_0 = 7,
    PERSON_WINDOW_BOOL_MECHANIC_1 = 8,
    PERSON_WINDOW_MENU_COSTUME = 9,
};
constexpr int PERSON_WINDOW_NAME_BYTES = 32;
constexpr uint8_t PERSON_WINDOW_COSTUME_FLAG = 0x80;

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
