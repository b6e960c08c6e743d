#pragma once
// The pick-up of a person by the player.
#include <cstdint>

struct SpriteRecord;

// Puts a picked-up person back where it was taken from; nothing when nobody is held.
void peep_pickup_cancel();
// While a person is held: its tentative drop position (world units) and the record
// drawn under the finger; null (outputs untouched) when nobody is held.
SpriteRecord* peep_pickup_get_ghost(int32_t* x, int32_t* y, int32_t* z);
