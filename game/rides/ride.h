#pragma once
// Rides and vehicles: the resets and ticks the start-up steps and the frame tick call.
// Until the ride code is built the ticks do nothing.
#include <cstdint>

#include "game/rides/ride_types.h"

enum : uint8_t {
    RIDE_STATUS_CLOSED = 0,
    RIDE_STATUS_OPEN = 1,
    RIDE_STATUS_TESTING = 2,
};

// Byte 73 of the ride record.
uint8_t ride_get_status(const Ride& ride);
void ride_set_status(Ride& ride, uint8_t status);

// Start-up: the tables of the built-in vehicle track-motion data.
void vehicle_motion_data_init();
// Marks all 255 ride slots free (ride type 255).
void rides_reset_all();
// Forgets the ride-construction selection state.
void ride_construction_state_reset();

// Per unpaused tick.
void vehicles_update_all();
void ride_update_all();
void ride_ratings_update();
void ride_measurements_update();
// Every tick, paused or not.
void ride_construction_refresh();
