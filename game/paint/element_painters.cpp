// The element painters declared in element_painters.h live with their helpers: the land in
// paint_surface.cpp, footpaths in paint_path.cpp and the track dispatch in paint_track.cpp.
#include "game/paint/element_painters.h"
