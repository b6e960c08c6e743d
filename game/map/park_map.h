#pragma once
// The park map image: the whole park as a 512 x 512 diamond of palette indices, each tile
// two pixels side by side, turned with the main view. Drawn 16 tile rows a frame; each
// frame the picture is the image with the people (land map) or trains (ride map) dotted
// onto a copy, and a marker of the main view. The map window reads the record every
// operation returns. Main thread only.
#include <cstdint>

#include "game/map/park_map_types.h"

const ParkMapRecord* park_map_open(int width, int height, float scale);
// Releases the view the map draws on and clears the open flag; nothing when closed.
void park_map_close();
const ParkMapRecord* park_map_set_mode(int mode);
const ParkMapRecord* park_map_set_view(int width, int height, float scale);
const ParkMapRecord* park_map_set_scale(float scale);
// Scroll -= (dx, dy), each kept within 0 to 512.
const ParkMapRecord* park_map_scroll(float dx, float dy);
void park_map_create_surface();
void park_map_clear_image();
// Draws the next 16 rows while the map is open (every frame).
void park_map_update();
// Composes the frame's picture (widget at x, y) into the surface view's bitmap.
const ParkMapRecord* park_map_draw_overlay(int x, int y);
// A widget point as a map position (tile corner, world units) and the land height there;
// always 1.
int park_map_screen_to_tile(int x, int y, int* tile_x, int* tile_y, int* height);
// The dots onto a picture of 512 x 512.
void park_map_draw_peeps(uint8_t* picture);
void park_map_draw_vehicles(uint8_t* picture);

// At start-up: no image state, the row marker -1.
void park_map_reset_image_state();

// The image, and the next tile row to draw (-1 before the first opening).
const uint8_t* park_map_image();
int park_map_next_row();
const ParkMapRecord& park_map_record();
// A tile's two pixels in the image for the rotation: row, and the first of two columns.
void park_map_tile_pixel(int tile_x, int tile_y, int rotation, int* row, int* column);
