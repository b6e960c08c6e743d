#pragma once
// A ride's trains: sizing them to the stations, building them from the ride object onto
// the first station, colouring and removing them.
#include <cstdint>

struct TileElement;

constexpr int32_t TRAIN_STATION_TILE_CAPACITY = 278912;
constexpr int32_t TRAIN_STATION_CAPACITY_OFFSET = 92970;
constexpr int RIDE_CAR_LAYOUT_MAX = 256;
constexpr uint8_t RIDE_CAR_LAYOUT_END = 255;

// Takes every car of the ride off the map (lifecycle bit 0 cleared).
void ride_remove_trains(int ride);
// Builds the ride's trains on the station element (x, y: its tile): false with
// TEXT_TOO_MANY_VEHICLES in the error reason when the sprite pool lacks room; without `apply` only the check.
// No object: success without trains.
bool ride_create_trains(int ride, int x, int y, TileElement* station, bool apply);
// The most trains and cars the ride's stations take, the counts clamped to them.
void ride_update_max_trains(int ride);
// One vehicle entry per car of a train of `cars` cars of the object, ended by 255.
const uint8_t* ride_build_car_layout(int ride_object, int cars);
// Repaints every car of the ride from its colour sets.
void ride_apply_vehicle_colours(int ride);
