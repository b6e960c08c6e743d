// Test-run hooks: nothing is recorded yet.
#include "game/rides/vehicle_test_run.h"

void vehicle_test_run_measure(Vehicle*) {}
void vehicle_test_run_step(Vehicle*) {}
void vehicle_test_run_end(Vehicle*) {}
