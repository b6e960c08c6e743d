#pragma once
// Finding and walking a ride's track pieces on the map: a piece's origin, the piece after
// it and the piece before it. Each search reads one tile list and never allocates.
//
// A piece with origin tile (X, Y), origin height Z and direction r has block k on tile
// (X, Y) + track_piece_rotate(block k x, y; r) at base (Z + block k z) / 8. Every look-up
// takes the table set of the ride the piece belongs to (flat-ride types the flat-ride
// set); a type the set has no data for is never a piece here.
#include <cstdint>

#include "game/map/map_types.h"
#include "game/rides/track_types.h"

// ---- Directions ---------------------------------------------------------------------------------

// World step of each direction: 0 to 3 the tile sides, 4 to 7 the diagonals.
struct DirectionStep {
    int16_t m_X;
    int16_t m_Y;
};
inline constexpr DirectionStep DIRECTION_STEP[8] = {
    {-32, 0}, {0, 32}, {32, 0}, {0, -32}, {-32, 32}, {32, 32}, {32, -32}, {-32, -32},
};

// The direction opposite to `d` (a diagonal stays diagonal).
inline int track_direction_reverse(int d) { return ((d + 2) & 3) | (d & 4); }

// A block's quadrant byte turned for piece direction r: each 4-bit half rotated left.
uint8_t track_quadrants_rotate(uint8_t quadrants, int r);

// The table set of a ride (by its type): TRACK_SET_FLAT_RIDE for flat-ride types, else
// TRACK_SET_STANDARD (a free slot or an index outside 0-254 included).
int track_ride_table_set(int ride);

// ---- Searches -----------------------------------------------------------------------------------

// The piece after a piece. On failure x, y, z and direction are where a next piece would
// have to begin (its origin tile, entry height, travel direction); element is null.
struct TrackNext {
    int32_t m_X = 0;
    int32_t m_Y = 0;
    int32_t m_Z = 0;  // world units: the next piece's block-0 base x 8
    int m_Direction = 0;
    TileElement* m_Element = nullptr;  // the next piece's block 0
};

// The piece before a piece. On failure last x, y is the tile one step behind the entry,
// z the entry height and back direction the direction pointing backwards; element null.
struct TrackPrevious {
    int32_t m_LastX = 0;  // the tile of its last block
    int32_t m_LastY = 0;
    int32_t m_OriginX = 0;
    int32_t m_OriginY = 0;
    int32_t m_Z = 0;  // its block-0 base x 8
    int m_BackDirection = 0;
    int m_Direction = 0;               // its entry travel direction (diagonal bit kept)
    TileElement* m_Element = nullptr;  // its last block
};

// `element` is any block of a piece on tile (x, y).
bool track_block_get_next(int x, int y, const TileElement* element, TrackNext* out);
bool track_block_get_previous(int x, int y, const TileElement* element, TrackPrevious* out);

// From an exit point (the tile before the step, the exit height, the travel direction):
// the first uses the flat-ride set, the _alt form the standard set.
bool track_step_next_piece(int x, int y, int z, int direction, int ride, TrackNext* out);
bool track_step_next_piece_alt(int x, int y, int z, int direction, int ride, TrackNext* out);
// From an entry point (the piece's origin tile, entry height, travel direction): the
// first uses the standard set, the _alt form the flat-ride set.
bool track_step_previous_piece(int x, int y, int z, int direction, int ride, TrackPrevious* out);
bool track_step_previous_piece_alt(int x, int y, int z, int direction, int ride, TrackPrevious* out);

// ---- Origin and block operations ----------------------------------------------------------------

enum : uint8_t {
    TRACK_ORIGIN_CLEAR_HIGHLIGHT = 0x01,
    TRACK_ORIGIN_SET_HIGHLIGHT = 0x02,  // wins over clear
    TRACK_ORIGIN_SET_COLOUR_SCHEME = 0x04,
    TRACK_ORIGIN_SET_CABLE_LIFT = 0x08,
    TRACK_ORIGIN_CLEAR_CABLE_LIFT = 0x10,
    TRACK_ORIGIN_SET_SEAT_ROTATION = 0x20,
};

struct TrackOrigin {
    int32_t m_X = 0;
    int32_t m_Y = 0;
    int32_t m_Z = 0;  // block 0's base x 8
    TileElement* m_Element = nullptr;
};

// Finds the piece of `type` and `direction` with a block on tile (x, y) at base z / 8 and
// applies the operation flags to each of its blocks in order (value: the colour scheme or
// the seat rotation). A missing block fails after the blocks already reached were changed.
bool track_piece_get_origin(int x, int y, int z, int type, int direction, int flags, int value, TrackOrigin* out);
