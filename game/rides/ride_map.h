#pragma once
// What the map needs of the rides: finding a ride's track and removing a park
// entrance from any of its tiles.
#include <cstdint>

struct TileElement;

// Scans the whole map for a track element of the ride. False (and *element null) when
// the ride has no track piece left. Any out pointer may be null.
bool ride_find_first_track_element(int ride, int32_t* x, int32_t* y, TileElement** element);

// How far above the land the ride's track may stand (height steps / 2, as the land
// under it may be lowered): its ride object's own limit, else its ride type's default.
// The type defaults are not in the ride type tables yet: a ride without its own limit
// (or a free slot, or an index outside 0-254) reads RIDE_SUPPORT_HEIGHT_UNLIMITED.
constexpr int RIDE_SUPPORT_HEIGHT_UNLIMITED = 255;
int ride_get_max_support_height(int ride);

// Removes the park entrance that an entrance element on tile (x, y) belongs to, through
// the remove-park-entrance command at its middle tile (error title STRING_CANNOT_REMOVE).
void park_entrance_remove_at_element(const TileElement* element, int x, int y);
