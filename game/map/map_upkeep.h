#pragma once
// The per-tick tile upkeep: 43 tiles a tick, visited in bit-reversed order of a counter
// so that consecutive visits land far apart and 65,536 visits cover the map once. Grass
// grows or is kept mown, path fountains fire and small scenery ages. Nothing happens in
// the editors. Main thread only.
#include <cstdint>

constexpr int MAP_UPKEEP_TILES_PER_TICK = 43;
constexpr int GRASS_LENGTH_MOWN = 1;
constexpr int GRASS_LENGTH_MAX = 6;

// The tile a counter value visits: its even bits, reversed, make the column, its odd
// bits the row (tile numbers 0-255).
void map_upkeep_tile_of(uint16_t counter, int* column, int* row);
// One tick of upkeep (tick slot map_update_tiles_step).
void map_update_tiles_step();
// The upkeep of one tile at world (x, y).
void map_update_tile(int x, int y);
