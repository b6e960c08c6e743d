#pragma once
// The flat-ride motion tables: per-tick positions of swings, rotations, two motion
// sequences and two-axis paths, and the lengths of the timed shows. Generated in the build
// by tools/flat_ride_motion (docs/vehicles.md); only game/rides/vehicle_flat_ride.cpp and
// the tests read them.
#include <cstdint>

// Tables in FLAT_MOTION_TABLES: 12 swings (signed positions), 9 rotations (3 sets of 3
// phases), the sequences of statuses 14 and 16, 3 two-axis paths (pitch and bank pairs).
enum : int {
    FLAT_TABLE_SWING = 0,
    FLAT_TABLE_SWING_COUNT = 12,
    FLAT_TABLE_ROTATION = 12,
    FLAT_TABLE_ROTATION_COUNT = 9,
    FLAT_TABLE_SEQUENCE = 21,  // + 0 status 14, + 1 status 16
    FLAT_TABLE_SEQUENCE_COUNT = 2,
    FLAT_TABLE_TWO_AXIS = 23,
    FLAT_TABLE_TWO_AXIS_COUNT = 3,
    FLAT_MOTION_TABLE_COUNT = 26,
};

// The entry after a table's last: swings 128 (as a signed byte -128), the others 255 (in
// the pitch byte of a two-axis pair).
constexpr uint8_t FLAT_SWING_END = 128;
constexpr uint8_t FLAT_TABLE_END = 255;

// Show lengths in ticks: status 15 variants 0 to 2, then statuses 18, 19 and 20.
enum : int {
    FLAT_SHOW_STATUS_15 = 0,
    FLAT_SHOW_STATUS_18 = 3,
    FLAT_SHOW_STATUS_19 = 4,
    FLAT_SHOW_STATUS_20 = 5,
    FLAT_SHOW_COUNT = 6,
};

// A table in the data pool: m_Count entries (pairs for two-axis tables) from m_Offset,
// then its end mark.
struct FlatMotionTableRecord {
    uint32_t m_Offset;
    uint16_t m_Count;
};

extern const uint8_t FLAT_MOTION_DATA[];
extern const uint32_t FLAT_MOTION_DATA_SIZE;
extern const FlatMotionTableRecord FLAT_MOTION_TABLES[FLAT_MOTION_TABLE_COUNT];
extern const int16_t FLAT_SHOW_DURATIONS[FLAT_SHOW_COUNT];
