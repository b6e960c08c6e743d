#pragma once
// The ids of the changes a person window makes (its texts, values, switches and menus) and
// their limits.
#include <cstdint>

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
