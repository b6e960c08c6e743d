#pragma once
// Rides and vehicles: the whole-table operations, the look-ups and checks other code
// calls, and the resets and ticks the start-up steps and the frame tick call. Ride
// arguments are indices 0 to 254; any other index, or a free slot, finds nothing and
// fails every check.
#include <cstdint>

#include "game/rides/ride_types.h"

// ---- Whole table ----------------------------------------------------------------------------------

// Start-up: the tables of the built-in vehicle track-motion data.
void vehicle_motion_data_init();
// Frees all 255 slots (type 255), restarts the ratings cycle at ride 0, step 0 and
// frees the eight measurement records (their ride byte 255).
void rides_reset_all();
// Forgets the ride-construction selection state.
void ride_construction_state_reset();

// ---- Look-ups -------------------------------------------------------------------------------------

// The walk-through ride's show of one guest: its frame (0 when it starts) and the guest's
// shirt colour as stored at the start (kept below 32).
struct RideShow {
    uint8_t m_Frame;
    uint8_t m_ShirtColour;
};
// False when the ride is showing no one, or its guest index names no person in the pool.
bool ride_get_show(const Ride& ride, RideShow* show);

// Links the entrance of every station that has one to the queue line in front of it:
// the first entrance element on the entrance tile at the station's height, walked in
// the direction opposite to its own. Exits are not relinked.
void ride_update_entrance_connections(int ride);
// The ride of the first track element on the tile of world point (x, y) that is no
// stall or facility and reaches above z (z < clearance x 8 + 32); 255 when none.
uint8_t ride_find_track_at(int x, int y, int z);
// The ride a sign at (x, y, z) belongs to: the track look-up at the eight neighbouring
// tiles and then the tile itself; without a hit the used ride, not a stall or facility,
// whose overall view tile is nearest (16-bit distance, the lower index on a tie); 255
// when there is none.
uint8_t ride_find_nearest(int x, int y, int z);

// ---- Checks ---------------------------------------------------------------------------------------
// Each returns 1 when the ride passes, else 0 with the text in g_GameCommandErrorReason.

// One station only in modes 2, 3, 19, 35 and for types 22 and 67 (TEXT_ONE_STATION_ONLY);
// mode 4 needs two (TEXT_NEEDS_TWO_STATIONS).
int ride_check_station_count(int ride);
// Stalls and facilities pass. Otherwise, over the stations that exist: no station or no
// entrance anywhere TEXT_NEEDS_ENTRANCE, no exit anywhere TEXT_NEEDS_EXIT, a station with neither TEXT_NEEDS_ENTRANCE.
int ride_check_entrances_exits(int ride);
// Stalls and facilities pass. Otherwise the first station, in order, with no entrance
// TEXT_NEEDS_ENTRANCE or with an entrance but no exit TEXT_NEEDS_EXIT.
int ride_check_entrances_exits_strict(int ride);

// ---- After a load ---------------------------------------------------------------------------------

// Every used, closed ride with a ride object gets at least the object's fewest cars
// per train.
void rides_clamp_cars_per_train_after_load();
// False, with a log line for each, when a used slot holds a type, mode, ride object,
// measurement or station byte that cannot index its table: the loader refuses such a
// file.
bool rides_validate_after_load();

// ---- Ticks ----------------------------------------------------------------------------------------

// Per unpaused tick.
void vehicles_update_all();
void ride_update_all();
void ride_ratings_update();
void ride_measurements_update();
// Every tick, paused or not.
void ride_construction_refresh();
