// A ride's trains.
#include "game/rides/train.h"

#include "game/rides/ride_table.h"

void ride_remove_trains(int ride) {
    Ride* r = ride_get_used(ride);
    if (!r)
        return;
    r->m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_TRAINS_BUILT);
    for (uint16_t& train : r->m_Trains)
        train = 0xFFFF;
}

bool ride_create_trains(int ride) {
    Ride* r = ride_get_used(ride);
    if (!r)
        return false;
    r->m_Lifecycle |= RIDE_LIFECYCLE_TRAINS_BUILT;
    return true;
}

void ride_update_max_trains(int ride) { (void)ride; }

void ride_apply_vehicle_colours(int ride) { (void)ride; }
