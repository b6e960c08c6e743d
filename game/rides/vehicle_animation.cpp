// Car animation hooks: no swinging, spinning, animated or door cars are built yet.
#include "game/rides/vehicle_animation.h"

void vehicle_update_swinging_car(Vehicle*) {}
void vehicle_update_spinning_car(Vehicle*) {}
void vehicle_update_additional_animation(Vehicle*) {}
void vehicle_update_door_leaving(Vehicle*, TileElement*) {}
void vehicle_update_door_entering(Vehicle*, TileElement*) {}
bool vehicle_free_spot_is_free(const Vehicle*, int, int) { return true; }
