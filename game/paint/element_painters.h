#pragma once
// Element painters of the tile walk that belong to painting itself: the land surface, the
// footpath and the track piece dispatch.
struct TileElement;

// The land surface (paint_surface.h).
void paint_surface_element(TileElement* element, int direction, int height);
// Footpaths (paint_path.h).
void paint_path_element(TileElement* element, int direction, int height);
// Track pieces (paint_track.h).
void paint_track_element(TileElement* element, int direction, int height);
