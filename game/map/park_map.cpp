// Least body until the park map lands: it is never open.
#include "game/map/park_map.h"

void park_map_close() {}
