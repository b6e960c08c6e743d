// Least bodies: the measurement records and train building fill them in.
#include "game/rides/ride_measurement.h"

void ride_clear_measurement(int) {}

void ride_update_max_trains(int) {}
