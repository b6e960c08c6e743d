#pragma once
// Car swinging, spinning and animation as the motion step calls them per car and tick,
// driven by the train's velocity; doors in walls across the track; the free-placement
// test of dodgems.
#include <cstdint>

struct Vehicle;
struct TileElement;

// The turn class of a track type (0 none); classes 1 to 10 swing and spin, 11 to 13 only spin.
uint8_t vehicle_track_turn_class(int type);

// One tick of each, with `velocity` the train's velocity this step.
void vehicle_update_swing(Vehicle* car, int32_t velocity);
void vehicle_update_spin(Vehicle* car, int32_t velocity);
void vehicle_update_animation(Vehicle* car, int32_t velocity);

// The motion step's hooks: the same, with the velocity of the car's train.
void vehicle_update_swinging_car(Vehicle* car);
void vehicle_update_spinning_car(Vehicle* car);
void vehicle_update_additional_animation(Vehicle* car);
// The door of the piece a car leaves (behind it) and enters (ahead): open for a car
// with cars behind it, swinging shut after the last.
void vehicle_update_door_leaving(Vehicle* car, TileElement* piece);
void vehicle_update_door_entering(Vehicle* car, TileElement* piece);
// Whether a free-moving car may start at (x, y) among the cars already placed.
bool vehicle_free_spot_is_free(const Vehicle* car, int x, int y);
