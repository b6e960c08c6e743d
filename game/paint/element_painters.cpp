// Least body of the track painter; the land and footpath painters are paint_surface.cpp and
// paint_path.cpp.
#include "game/paint/element_painters.h"

void paint_track_element(TileElement*, int, int) {}
