// The marked-element list. Nothing marks elements yet: the list stays empty.
#include "game/map/marked_elements.h"

uint16_t marked_elements_flags() { return 0; }
int marked_elements_count() { return 0; }
bool marked_elements_contains(const TileElement*) { return false; }
