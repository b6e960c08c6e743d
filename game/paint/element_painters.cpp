// Least bodies of the footpath and track painters; the land painter is paint_surface.cpp.
#include "game/paint/element_painters.h"

void paint_path_element(TileElement*, int, int) {}

void paint_track_element(TileElement*, int, int) {}
