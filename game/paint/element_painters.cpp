// Least bodies of the land, footpath and track painters.
#include "game/paint/element_painters.h"

#include "game/paint/view_render.h"

void paint_surface_element(TileElement* element, int, int) { g_PaintTileSurface = element; }

void paint_path_element(TileElement*, int, int) {}

void paint_track_element(TileElement*, int, int) {}
