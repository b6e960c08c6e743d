#pragma once
// The staff member of a type nearest to a map point.
#include <cstdint>

constexpr uint16_t STAFF_NONE = 0xFFFF;

// The sprite index of the nearest staff member of the type (0 handyman to 3 entertainer),
// or STAFF_NONE when there is none.
uint16_t staff_find_nearest_of_type(int type, int32_t x, int32_t y);
// The same among members standing on the map; with patrol_only, only those whose patrol
// area lets them work at (x, y).
uint16_t staff_find_nearest(int type, int32_t x, int32_t y, bool patrol_only);
