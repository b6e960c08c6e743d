#pragma once
// Ride entrances and exits (commands 12 and 13), park entrances (36 and 37), the maze
// walls in front of entrances and the tile animations of both entrance kinds.
#include <cstdint>

#include "game/map/map_types.h"

void game_command_place_ride_entrance_exit(int32_t x, int32_t y, uint32_t flags, int32_t direction, int32_t ride,
                                           int32_t is_exit, int32_t station, int32_t* cost, int32_t* res1,
                                           int32_t* res2);
void game_command_remove_ride_entrance_exit(int32_t x, int32_t y, uint32_t flags, int32_t ride, int32_t station,
                                            int32_t v3, int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);
void game_command_place_park_entrance(int32_t x, int32_t y, uint32_t flags, int32_t height, int32_t direction,
                                      int32_t v3, int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);
void game_command_remove_park_entrance(int32_t x, int32_t y, uint32_t flags, int32_t height, int32_t v2, int32_t v3,
                                       int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);

// The maze tile in front of an entrance element opens, or closes, its walls towards it.
void maze_open_wall_at_entrance(const TileElement* element, int x, int y);
void maze_close_wall_at_entrance(const TileElement* element, int x, int y);

// Tile animations of kinds 0 and 3: non-zero while the entrance is still there.
int map_animation_ride_entrance(int x, int y, int base);
int map_animation_park_entrance(int x, int y, int base);
// Registers both with the tile animations.
void entrance_animations_register();
