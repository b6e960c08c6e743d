#pragma once
// What the locators and views ask of rides and vehicles: the ride window record, a
// ride's name and status texts, a vehicle's name, and a train's cars.
#include <cstddef>
#include <cstdint>

#include "game/rides/ride_window_data.h"

struct GameTextArgs;
struct Ride;
struct SpriteRecord;

constexpr int RIDE_INFO_NAME_BYTES = 64;
// A list walk from saved data stops after this many cars.
constexpr int RIDE_INFO_CAR_WALK_MAX = 512;

// The ride window's record: ride_window_data.h.
using RideWindowRecord = RideWindowData;
// The ride's name as display text.
void ride_format_name(const Ride& ride, char* out, size_t capacity);
// The ride's name string id and its two arguments at `offset` of the block.
void ride_set_name_args(const Ride& ride, GameTextArgs& args, int offset);
// The ride's status line: its text id, with its arguments stored from `offset` of the block.
uint16_t ride_get_status_text(int ride, GameTextArgs& args, int offset);
// A vehicle's display name: the ride's cached name, " - " and, for the first car of a
// train, the train's name; "not a train" for anything else. The status line (as the
// window's train view shows it, empty when it shows nothing) goes to `status` when given.
void vehicle_get_name_text(int sprite, char* out, size_t capacity, char* status = nullptr, size_t status_capacity = 0);
// A car's status line for the ride window's train view; 0 when it shows nothing.
uint16_t ride_window_vehicle_status(const Ride& ride, const SpriteRecord* car, GameTextArgs& args);

// The cars a train of the ride has.
int ride_cars_per_train(const Ride& ride);
// The first car of train `train` (0 to 31), null when there is none or it is no vehicle.
SpriteRecord* ride_train_first_car(const Ride& ride, int train);
// The car after `car` in its train, null at the end or for a link to no vehicle.
SpriteRecord* vehicle_next_car(const SpriteRecord* car);
