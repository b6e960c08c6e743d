#pragma once
// Fields of the 608-byte ride record that code outside the ride module reads, by their
// byte offsets in the saved record, and the whole-table operations a park start uses.
// The record stays a byte image (ride_types.h) until the ride module names its fields.
#include <cstdint>

#include "game/rides/ride_types.h"

enum RideField : int {
    RIDE_FIELD_OBJECT = 1,                // u8, ride object slot; 255 none
    RIDE_FIELD_STATUS = 73,               // u8
    RIDE_FIELD_NAME = 74,                 // u16
    RIDE_FIELD_NAME_ARG = 76,             // u16
    RIDE_FIELD_NAME_NUMBER = 78,          // u16
    RIDE_FIELD_NUM_STATIONS = 199,        // u8
    RIDE_FIELD_STATION_LENGTHS = 228,     // u32 x 4: station_ride_lengths
    RIDE_FIELD_CUSTOMER_HISTORY = 292,    // u16 x 10, newest first
    RIDE_FIELD_PRICE = 312,               // u16
    RIDE_FIELD_EXCITEMENT = 320,          // u16; 0xFFFF not rated
    RIDE_FIELD_INTENSITY = 322,           // u16
    RIDE_FIELD_VALUE = 326,               // u16; 0xFFFF none
    RIDE_FIELD_POPULARITY = 344,          // u8; 255 not measured
    RIDE_FIELD_BUILD_DATE = 384,          // u16 month counter
    RIDE_FIELD_RUNNING_COST = 386,        // u16; 0xFFFF none
    RIDE_FIELD_DOWNTIME = 409,            // u8, percent
    RIDE_FIELD_CRASH_TIMER = 430,         // u8
    RIDE_FIELD_TRACK_MAIN_COLOURS = 444,  // u8 x 4
    RIDE_FIELD_LIFECYCLE = 464,           // u32
};

constexpr int RIDE_STATION_COUNT = 4;
constexpr int RIDE_CUSTOMER_HISTORY_COUNT = 10;
constexpr uint16_t RIDE_RATING_NONE = 0xFFFF;
constexpr uint16_t RIDE_VALUE_NONE = 0xFFFF;
constexpr uint16_t RIDE_RUNNING_COST_NONE = 0xFFFF;
constexpr uint8_t RIDE_POPULARITY_NONE = 255;
constexpr uint8_t RIDE_OBJECT_NONE = 255;

// Lifecycle bits read outside the ride module.
enum : uint32_t {
    RIDE_LIFECYCLE_TESTED = 0x2,
    RIDE_LIFECYCLE_BROKEN_DOWN = 0x80,
    RIDE_LIFECYCLE_CRASHED = 0x400,
    RIDE_LIFECYCLE_NOT_CUSTOM_DESIGN = 0x40000,  // placed from a stored design
};

// Little-endian reads and writes; offsets outside 1 to 607 (less the width) read 0
// and write nothing.
uint8_t ride_field_u8(const Ride& ride, int offset);
uint16_t ride_field_u16(const Ride& ride, int offset);
uint32_t ride_field_u32(const Ride& ride, int offset);
void ride_set_field_u8(Ride& ride, int offset, uint8_t value);
void ride_set_field_u16(Ride& ride, int offset, uint16_t value);
void ride_set_field_u32(Ride& ride, int offset, uint32_t value);

inline bool ride_is_used(const Ride& ride) { return ride.m_Type != RIDE_TYPE_NONE; }

// The ride at an index, null for a free slot or an index outside 0 to 254.
Ride* ride_get_used(int index);

// Subtracts the current month counter from every used ride's build date (16-bit
// wrap), before a park start restarts the counter, so that rides keep their age.
void rides_rebase_build_dates();
