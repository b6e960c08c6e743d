// Cable lifts: not built yet.
#include "game/rides/vehicle_cable_lift.h"

bool ride_create_cable_lift(int, bool) { return true; }
void cable_lift_update(Vehicle*) {}
