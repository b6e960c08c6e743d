#pragma once
// The cable lift: a chain of five cars that hauls trains up its hill. Not built yet: no
// cable lift is created and its head does nothing.
struct Vehicle;

// Builds the ride's cable lift; false when it cannot (none is built yet).
bool ride_create_cable_lift(int ride, bool apply);
void cable_lift_update(Vehicle* head);
