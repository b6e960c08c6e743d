#pragma once
// What views and windows ask of a located object beyond its texts: the unique id a view
// follows, where to centre on it, random camera targets, a train's head and cars, a
// station's number, and the registry of the open ride information records. Main thread
// only.
#include <cstdint>

#include "game/core/locator_types.h"

constexpr int LOCATOR_REGISTRY_CAPACITY = 32;
// Unique ids: sprite index x 256 + kind (LOCATOR_UNIQUE_NONE: none).
constexpr int LOCATOR_UNIQUE_KIND_VEHICLE = 14;
// Guest tries of a random camera target that skip riding guests.
constexpr int LOCATOR_VIEW_TARGET_TRIES = 10;
// Ride types of the first random ride kind (tracked rides are the second).
constexpr uint32_t LOCATOR_VIEW_TARGET_RIDE_MASK = 0x3A000;

enum : int {
    LOCATOR_VIEW_TARGET_GUEST = 0,
    LOCATOR_VIEW_TARGET_RIDE = 1,
    LOCATOR_VIEW_TARGET_MOVING_TRAIN = 2,
};

// ---- Registry -----------------------------------------------------------------------------------

// Empties the registry (start-up).
void locator_registry_clear();
// Registers an open ride record (type 7 only; a record already there and a 33rd are ignored).
void locator_registry_add(WorldInfoRecord* record);
// Forgets a record; the last entry takes its place.
void locator_registry_remove(WorldInfoRecord* record);
// Marks every registered ride record for a refresh (refresh marker -1).
void locator_registry_invalidate();
int locator_registry_count();

// ---- Unique ids and positions -------------------------------------------------------------------

// A person's id (a rider: its car's), or train n's first car for a ride with secondary
// index 512 + n; -1 for anything else.
int64_t locator_unique_id(const Locator& locator, uint32_t secondary);
// The world position of the object a unique id names (kinds 14 and 8: a sprite): true
// and its x, y, z; false and 0, 0, 0 when it is off the map or not a sprite (logged for
// other kinds). A riding person is found through its car.
bool locator_position_of_unique_id(int64_t uniqueId, int32_t* x, int32_t* y, int32_t* z);
// The point to centre on: true and x, y, z, or false and 0, 0, 0 (logged).
bool locator_zoom_target(const Locator& locator, uint32_t secondary, int32_t* x, int32_t* y, int32_t* z);

// ---- Camera targets -----------------------------------------------------------------------------

// A random guest (kind 0), ride (1) or open ride with a moving train (2). The generators
// are seeded from the game's generator on first use.
void locator_pick_view_target(int kind, ViewTargetRecord* target);
// Forgets the generators' state (the next pick seeds them again).
void locator_view_target_reset();

// ---- Trains and stations ------------------------------------------------------------------------

// The train number (0 to 31) of the vehicle a sprite locator names, -1 for anything else.
int locator_train_head(const Locator& locator);
// The cars of the vehicle's train (the list is cleared first; at most 512).
void locator_train_cars(const Locator& locator, TrainCarList* list);
// The guests in the seats of the car a sprite locator names (the list is cleared first);
// empty for anything else. Seats that hold no guest are passed over.
void locator_car_riders(const Locator& locator, CarRiderList* list);
// The station number of a ride entrance, exit or station piece, -1 for anything else.
int locator_station_entrance(const Locator& locator);
// 1 when the element is a track piece of the ride whose origin the track code finds.
int locator_ride_entrance_at(const Locator& locator, int ride, int side);
