// Least body: entrances are not painted until the ride painters exist.
#include "game/rides/entrance_paint.h"

void paint_entrance_element(TileElement*, int, int) {}
