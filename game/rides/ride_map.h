#pragma once
// What the map needs of the rides: finding a ride's track and removing a park
// entrance from any of its tiles.
#include <cstdint>

struct TileElement;

// Scans the whole map for a track element of the ride. False (and *element null) when
// the ride has no track piece left. Any out pointer may be null.
bool ride_find_first_track_element(int ride, int32_t* x, int32_t* y, TileElement** element);

// Removes the park entrance that an entrance element on tile (x, y) belongs to, through
// the remove-park-entrance command at its middle tile (error title STRING_CANNOT_REMOVE).
void park_entrance_remove_at_element(const TileElement* element, int x, int y);
