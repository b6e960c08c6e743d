// Least body: vehicles are not painted until the vehicle painters exist.
#include "game/rides/vehicle_paint.h"

void vehicle_paint(const SpriteRecord*, int, int) {}
