#pragma once
// The guest trail store: one 504-byte record for each of the 15,000 sprite slots, kept
// beside the game state and carried by saved parks as their trail block. Until the trail
// records are built the store is plain bytes: a restart empties it, and the check before
// a save leaves it as it is.
#include <cstdint>

constexpr uint32_t GUEST_TRAIL_RECORD_BYTES = 504;
constexpr uint32_t GUEST_TRAIL_RECORD_COUNT = 15000;

// The whole store (GUEST_TRAIL_STORE_BYTES of game/core/GameState.h).
uint8_t* guest_trail_store();
// Every record emptied (each load does this before it reads a saved store over it).
void guest_trails_restart();
// Puts the store in the form a save writes.
void guest_trails_validate();
