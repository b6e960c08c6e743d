#pragma once
// Flat-ride motions: once loaded, the train of a flat ride leaves status 2 for a status of
// its mode, walks a table of positions one entry a tick (shown as the head's pitch, and for
// the two-axis paths its bank) or runs a timed show, then returns through status 5. The
// tables are generated (game/rides/flat_ride_tables.h).
#include <cstdint>

struct Vehicle;

enum FlatRideStatus : uint8_t {
    VEHICLE_STATUS_SWINGING = 11,
    VEHICLE_STATUS_ROTATING = 12,
    VEHICLE_STATUS_WHEEL_ROTATING = 13,
    VEHICLE_STATUS_MOTION_SEQUENCE = 14,
    VEHICLE_STATUS_SHOW = 15,
    VEHICLE_STATUS_SECOND_SEQUENCE = 16,
    VEHICLE_STATUS_TWO_AXIS_SEQUENCE = 17,
    VEHICLE_STATUS_SHOW_WITH_EFFECTS = 18,
    VEHICLE_STATUS_LONG_SHOW = 19,
    VEHICLE_STATUS_SHORT_SHOW = 20,
};

constexpr bool vehicle_status_is_flat_ride(uint8_t status) { return status >= 11 && status <= 20; }

// The head has just been given a flat status (and its variant in sub_state): sets the
// status's start values and runs its first tick.
void vehicle_flat_ride_start(Vehicle* head);
// One tick of statuses 11 to 20.
void vehicle_update_flat_ride(Vehicle* head);

// A generated table: m_Count entries of m_Width bytes; empty (null, 0) when the index is
// out of range or the record does not fit the data.
struct FlatMotionTable {
    const uint8_t* m_Data = nullptr;
    int m_Count = 0;
    int m_Width = 1;
};
FlatMotionTable flat_motion_table(int index);
// The length of the show of `status` (15, 18, 19, 20) and variant; -1 for none.
int flat_show_duration(int status, int variant);
