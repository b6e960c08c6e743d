#pragma once
// The maze ride: maze tiles (track type 101 over a whole tile, a 16-bit wall mask in bytes 5
// and 6) carved and filled by a cursor in half-tile steps (command 38) or placed with a given
// mask (command 49, for stored designs). The element: docs/map-elements.md.
//
// The tile's quarters of 16 x 16 are named by their closed bit: 3 at (0, 0), 7 at (0, 16),
// 11 at (16, 16), 15 at (16, 0). Below each closed bit q lie its walls: q - 3 and q - 2 on
// the tile's edges (0/1 beside quarter 3 on -y/-x, 4/5 beside 7 on -x/+y, 8/9 beside 11 on
// +y/+x, 12/13 beside 15 on +x/-y) and q - 1 the inner wall to the next quarter. An edge wall
// is kept on both tiles that share the edge.
#include <cstdint>

struct TileElement;

enum : int32_t {
    MAZE_MODE_BUILD = 0,
    MAZE_MODE_MOVE = 1,
    MAZE_MODE_FILL = 2,
    MAZE_DIRECTION_NONE = 4,  // a step without moving
};

// The mask of a new tile, and the four quarters' closed bits: a tile with all four goes.
constexpr uint16_t MAZE_WALLS_ALL = 0xFFFF;
constexpr uint16_t MAZE_QUARTERS_CLOSED = 0x8888;

// The closed bit (3, 7, 11 or 15) of the quarter holding cursor point (x, y).
int maze_quarter_at(int x, int y);
// The wall bit crossed entering quarter q by moving in direction d (0-3), -1 for others.
int maze_wall_crossed(int quarter, int direction);
// For an edge wall bit: the direction of the neighbour sharing it and the neighbour's bit;
// false for the inner walls and the closed bits.
bool maze_wall_partner(int bit, int* direction, int* partner_bit);

// Command 38. z (multiple of 16), ride, direction (0-3 or 4), mode (MAZE_MODE_*).
void game_command_maze_place_tile(int32_t x, int32_t y, uint32_t flags, int32_t z, int32_t ride, int32_t direction,
                                  int32_t mode, int32_t* cost, int32_t* res1, int32_t* res2);
// Command 49. z, ride, the mask's low and high byte.
void game_command_maze_set_height_tile(int32_t x, int32_t y, uint32_t flags, int32_t z, int32_t ride, int32_t mask_low,
                                       int32_t mask_high, int32_t* cost, int32_t* res1, int32_t* res2);
// The clearance callback of command 49: small scenery in the way costs 20 times its removal
// price and goes on a real apply.
int maze_clear_scenery_callback(TileElement** scan);

// ---- In the construction (ride_construction.h, maze states 6 to 8) --------------------------------

// One cursor step for maze direction code 39 + index.
void maze_construction_step(int index);
// The ghost maze tile of the tile holding (x, y) goes in four fill steps.
void maze_remove_ghost(int x, int y, int z, int ride);
// Toggles the cursor arrow (every sixth refresh).
void maze_blink_arrow(int x, int y, int z);
