#pragma once
// Car swinging, spinning, animation and doors as the motion step calls them. Until
// those cars are built the hooks change nothing.
struct Vehicle;
struct TileElement;

void vehicle_update_swinging_car(Vehicle* car);
void vehicle_update_spinning_car(Vehicle* car);
void vehicle_update_additional_animation(Vehicle* car);
// The door of the piece a car leaves (closing behind it) and enters (opening).
void vehicle_update_door_leaving(Vehicle* car, TileElement* piece);
void vehicle_update_door_entering(Vehicle* car, TileElement* piece);
// Whether a free-moving car may start at (x, y) among the cars already placed.
bool vehicle_free_spot_is_free(const Vehicle* car, int x, int y);
