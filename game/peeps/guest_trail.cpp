// Least body until the guest module lands: there is no trail store yet.
#include "game/peeps/guest_trail.h"

void guest_trail_clear(SpriteRecord*) {}
void guest_trails_reset() {}
