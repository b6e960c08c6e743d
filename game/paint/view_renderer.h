#pragma once
// The conversion of a view's screen offsets back to the map. The renderer itself is in
// game_view_renderer.h.
#include "game/paint/game_view_renderer.h"

// A screen offset of a view with rotation 0 to 3 (others use rotation AND 3) as a map
// offset at height 0, the inverse of the view projection.
void paint_screen_offset_to_map(int sx, int sy, int* x, int* y, int rotation);
