#pragma once
// A ride's trains: building them from its object onto the stations and taking them off.
#include <cstdint>

// Takes every train of the ride off the track (lifecycle bit 0 cleared).
void ride_remove_trains(int ride);
// Builds the ride's trains: false with 1007 in the error reason when the sprite pool
// lacks room. The trains are placed only once vehicles exist; until then the ride only
// records that its trains are built.
bool ride_create_trains(int ride);
// The most trains the ride's stations and track take, and the proposed counts clamped to it.
void ride_update_max_trains(int ride);
// Repaints every car of the ride from its colour sets.
void ride_apply_vehicle_colours(int ride);
