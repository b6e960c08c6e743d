#include "game/rides/ride.h"

#include "game/core/GameState.h"

namespace {

constexpr int RIDE_STATUS_OFFSET = 73;

}  // namespace

uint8_t ride_get_status(const Ride& ride) { return ride.m_Raw[RIDE_STATUS_OFFSET - 1]; }

void ride_set_status(Ride& ride, uint8_t status) { ride.m_Raw[RIDE_STATUS_OFFSET - 1] = status; }

void vehicle_motion_data_init() {}

void rides_reset_all() {
    for (Ride& ride : g_GameState.m_Park.m_Rides)
        ride.m_Type = RIDE_TYPE_NONE;
}

void ride_construction_state_reset() {}

// No ride or vehicle exists until the ride code is built.
void vehicles_update_all() {}
void ride_update_all() {}
void ride_ratings_update() {}
void ride_measurements_update() {}
void ride_construction_refresh() {}
