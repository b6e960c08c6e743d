#pragma once
// The ride record and the ride table.
#include <cstdint>

constexpr int RIDE_COUNT = 255;
constexpr uint8_t RIDE_TYPE_NONE = 255;

// One 608-byte ride slot; byte 0 is the ride type, 255 for a free slot.
struct Ride {
    uint8_t m_Type;
    uint8_t m_Raw[607];
};
static_assert(sizeof(Ride) == 608);
