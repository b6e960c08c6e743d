#pragma once
// The ride information records the HUD holds open, and the positions of the objects
// views follow.
#include <cstdint>

constexpr int LOCATOR_REGISTRY_CAPACITY = 32;
// Unique ids: sprite index x 256 + kind.
constexpr int LOCATOR_UNIQUE_KIND_VEHICLE = 14;

// Marks every registered ride information record for a refresh. The records are not
// kept yet, so nothing is registered.
void locator_registry_invalidate();

// The world position of the object a unique id names (kinds 14 and 8: a sprite): true
// and its x, y, z; false and 0, 0, 0 when it is off the map or not a sprite (logged
// for other kinds). A person riding is found through its car once vehicles are kept.
bool locator_position_of_unique_id(int64_t uniqueId, int32_t* x, int32_t* y, int32_t* z);
