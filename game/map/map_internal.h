#pragma once
// What only the map's own files share.
#include <cstdint>

#include "game/map/map_types.h"

// The map's packing buffer (as many slots as the game state's store).
TileElement* map_pack_buffer();
uint32_t map_pack_buffer_capacity();

// Element `index` of the run on the tile of (x, y); null past its end or off the map.
TileElement* map_element_at_index(int x, int y, long index);

// The corner (0-3) a steep slope raises twice; -1 for any other slope.
int map_steep_double_corner(int slope);

// Every change to the store other than a compaction step calls this (it forgets what
// the compaction remembered about free slots).
void map_store_changed();
// Counts those changes (and every element added or removed).
uint32_t map_store_generation();
