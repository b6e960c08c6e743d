// Least body until the pick-up lands: nobody can be picked up yet.
#include "game/peeps/peep_pickup.h"

void peep_pickup_cancel() {}

SpriteRecord* peep_pickup_get_ghost(int32_t*, int32_t*, int32_t*) { return nullptr; }
