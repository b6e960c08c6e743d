#pragma once
// Placing and removing track pieces (commands 3 and 4) and removing a ride's whole track.
// Both commands check everything in their test pass; placement also finds room for every
// block before it changes anything, so its apply pass cannot stop half way.
#include <cstdint>

#include "game/map/map_types.h"

// Flags these commands read besides apply and ghost.
enum : uint32_t {
    TRACK_PLACE_FLAG_WHILE_PAUSED = 0x08,
    TRACK_PLACE_FLAG_KEEP_REFERENCE_TILE = 0x20,  // a station piece does not become the reference tile
};

// The height word: bits 0-15 the origin height, 16-23 a brake or booster speed, 24-27 the
// colour scheme, 28-31 the seat rotation.
// The piece word: bits 0-7 ride, 8-15 track type, then these.
enum : uint32_t {
    TRACK_PIECE_WORD_LIFT = 0x10000,
    TRACK_PIECE_WORD_INVERTED = 0x20000,
};

// Command 3. x, y the origin tile; height word; direction 0-3; piece word.
void game_command_place_track(int32_t x, int32_t y, uint32_t flags, int32_t height_word, int32_t direction,
                              int32_t piece_word, int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);
// Command 4. x, y and z (base x 8) of the named block; direction; track type (station
// types match each other); block index in bits 0-7 and ride in bits 16-23 of the last.
void game_command_remove_track(int32_t x, int32_t y, uint32_t flags, int32_t z, int32_t direction, int32_t type,
                               int32_t block_and_ride, int32_t* cost, int32_t* res1, int32_t* res2);

// The clearance callback of command 3: small scenery in the way is priced (and, applying
// a real piece, removed) unless the park protects tall trees and it is one.
int track_clear_scenery_callback(TileElement** scan);

// Removes every track element and maze tile of the ride through commands 4 and 38, with
// the game's pause lifted; the summed refund. One sweep over the map: an element whose
// removal fails is passed over.
int32_t ride_remove_all_track(int ride);

// Whether the last placement left the ground (a block's base not at the surface), for the
// construction's height markers.
bool track_place_left_ground();
