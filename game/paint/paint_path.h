#pragma once
// What the footpath painter gives the map: the tile animation of queue banners.

// Tile animation kind 1: keeps repainting a queue path carrying a banner; 0 when the
// path is gone.
int footpath_animation_handler(int x, int y, int base);
