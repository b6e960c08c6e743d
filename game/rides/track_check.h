#pragma once
// Checks of a ride's track as a circuit, walked with the piece after and before each
// piece: breaks, block brakes, inversions and banking, shuttle stations, the circuit's
// length and the cable-lift run. Every walk ends: it stops when it comes back to where it
// started, and on a corrupted track (a loop that never returns to the start) after as
// many steps as the ride has pieces.
#include <cstdint>

#include "game/map/map_types.h"

// A piece on the map: one of its blocks and that block's tile.
struct TrackPosition {
    int32_t m_X = 0;
    int32_t m_Y = 0;
    TileElement* m_Element = nullptr;
};

// True when the walk comes back round; false when a piece does not join its predecessor
// in slope and bank, or has no successor. `pos` is left at the last piece reached.
bool track_circuit_find_break(TrackPosition* pos);
// False with TEXT_BLOCK_BRAKE_PLACEMENT (after a station's front or an open end), TEXT_BLOCK_BRAKE_AFTER_BLOCK_BRAKE
// (two in a row) or TEXT_BLOCK_BRAKE_AFTER_LIFT (after a lift piece that is not a lift turn) in the error reason.
bool track_check_block_brakes(const TrackPosition& pos);
// False when a piece other than the start has the inversion flag, respectively the banked
// flag (no error id; the caller sets its own).
bool track_check_no_inversions(const TrackPosition& pos);
bool track_check_no_banking(const TrackPosition& pos);
// For an open track: false when a station of exactly one piece is met. A closed circuit
// gives false.
bool track_check_station_lengths(const TrackPosition& pos);
// For an open track: true when both ends are station pieces, which become the ride's two
// shuttle ends. A closed circuit gives false.
bool track_find_open_ends(const TrackPosition& pos);
// The larger of the forward and backward length sums from the first station; 0 without one.
int32_t ride_track_length(int ride);
// Sets the cable-lift bit on the cable-lift piece and the plain pieces between the station
// and it, clears it elsewhere (only when applying; otherwise only checks). False with
// TEXT_CABLE_LIFT_INVALID in the error reason.
bool track_mark_cable_lift_run(bool apply, int ride);

// How many pieces (block-0 elements) of the ride lie on the map.
int track_count_ride_pieces(int ride);

// Before each check but the length sums: when the ride is the one being built, its
// construction ghost goes and stops blinking (ride_construction.cpp).
void track_check_remove_construction_ghost(int ride);
