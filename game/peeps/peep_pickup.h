#pragma once
// The pick-up of a person by the player: one person at a time is lifted off the map,
// carried over candidate drop tiles and dropped, or put back where it was lifted.
#include <cstdint>
#include "game/peeps/peep_pickup_types.h"

struct SpriteRecord;

// Whether the player may lift a person in `state` (false for a state outside the table).
bool peep_pickup_allowed(int state);
// Nobody held (a game start).
void peep_pickup_reset();
// Lifts the person in sprite slot `index` when its state allows it; a person already
// held is put back first.
void peep_pickup_begin(uint16_t index);
// Puts a picked-up person back where it was taken from; nothing when nobody is held.
void peep_pickup_cancel();
// Cancels only when `index` is the person held.
void peep_pickup_cancel_if(uint16_t index);

// Files never keep a hold. A save cancels it first; a person still lifted with nobody
// holding it (lifted from off the map) is put down as after a load.
void peep_pickup_cancel_for_save();
// A dump keeps the game's hold: from the first call to the second the held person stands
// where it was lifted, falling, as a cancel leaves it; the second lifts it again, its
// record as before. The first returns whether anybody was put back.
bool peep_pickup_put_back_for_dump();
void peep_pickup_lift_after_dump(bool put_back);
// After a load nobody is held: every person in the picked-up state is put down, falling,
// on its last tile (the first park entrance when it has none, removed when the park has
// none either), with one log line each.
void peep_pickup_after_load();
// Marks the tile of (x, y) and tests a drop there: `flag` 0 takes the height from the
// ground, else `z` (world units).
void peep_pickup_test_drop(int flag, int x, int y, int z);
// Drops the held person at the tested position.
void peep_pickup_drop(PeepPickupDropResult* out);
// The sprite slot of the held person, 0xFFFF none.
uint16_t peep_pickup_held();
// While a person is held over a valid drop position: that position (world units) and the
// record to draw under the finger; null (outputs untouched) otherwise.
SpriteRecord* peep_pickup_get_ghost(int32_t* x, int32_t* y, int32_t* z);
// The image of the held person for the ghost at the frame counter `frame`, with its two
// colours and the remap flags; 0 when nobody is held.
uint32_t peep_pickup_ghost_image(uint32_t frame);
