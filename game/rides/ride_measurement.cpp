// Least body: the measurement records fill it in (train limits: train.cpp).
#include "game/rides/ride_measurement.h"

void ride_clear_measurement(int) {}
