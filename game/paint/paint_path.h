#pragma once
// The footpath painter (element kind 1): the surface chosen by the path's connections, an
// underlay where the path does not lie flush on the land, the path addition, railings or
// queue rails, the queue banner with the ride's scrolling name, the path's supports, its
// tunnels, and the support segments it takes. Also the queue banner's tile animation.
#include <cstdint>

struct TileElement;

// Slot 1 of the element painter table.
void paint_path_element(TileElement* element, int direction, int height);
// The addition, railings, queue banner and tunnels of the path; `connections` holds the
// edges seen from the view in bits 0-3 and the corners in bits 4-7.
void footpath_paint_railings(const TileElement* element, uint32_t rotation, int height, int connections);
// The path forms of the wooden and metal supports, with the path object's own images.
int footpath_paint_wooden_supports(uint16_t height, uint32_t variant, uint32_t colour, uint32_t special);
void footpath_paint_metal_supports(uint16_t height, uint32_t segment, uint32_t colour, int32_t extension);

// Tile animation kind 1: keeps repainting a queue path carrying a banner that faces the
// viewer; 1 keeps the animation entry, 0 (the path is gone) drops it.
int footpath_animation_handler(int x, int y, int base);
