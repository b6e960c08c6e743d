#pragma once
// The park map's modes: land (the people dotted) or rides (the trains).
#include <cstdint>

enum : int32_t {
    PARK_MAP_MODE_LAND = 0,
    PARK_MAP_MODE_RIDES = 1,
};
