#pragma once
// Element painters of the tile walk that belong to painting itself: the land surface, the
// footpath and the track piece dispatch.
struct TileElement;

// The land surface. So far it only makes the element the tile's surface; the land images
// come with the land painter.
void paint_surface_element(TileElement* element, int direction, int height);
// Footpaths: nothing painted until the footpath painter exists.
void paint_path_element(TileElement* element, int direction, int height);
// Track pieces: nothing painted until the track painters exist.
void paint_track_element(TileElement* element, int direction, int height);
