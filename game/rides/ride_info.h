#pragma once
// What the locators and views ask of rides and vehicles: the ride window record, a
// ride's name and status texts, a vehicle's name, and a train's cars. The window record
// holds what the ride code fills so far.
#include <cstddef>
#include <cstdint>

struct GameTextArgs;
struct Ride;
struct SpriteRecord;

constexpr int RIDE_INFO_NAME_BYTES = 64;
// A list walk from saved data stops after this many cars.
constexpr int RIDE_INFO_CAR_WALK_MAX = 512;

struct RideWindowRecord {
    int32_t m_Refresh;  // -1: the window refills the record
    uint8_t m_RideIndex;
    uint8_t m_Filled;
    char m_Name[RIDE_INFO_NAME_BYTES];  // display text
};

// Fills the ride information window record of a used ride (index and name so far).
void ride_window_fill_data(int ride, RideWindowRecord* record);
// The ride's name as display text.
void ride_format_name(const Ride& ride, char* out, size_t capacity);
// The ride's name string id and its two arguments at `offset` of the block.
void ride_set_name_args(const Ride& ride, GameTextArgs& args, int offset);
// The ride's status line: its text id, with its arguments stored from `offset` of the block.
uint16_t ride_get_status_text(int ride, GameTextArgs& args, int offset);
// A vehicle's display name: the ride's name and, for the first car of a train, the train
// number; "not a train" for anything else.
void vehicle_get_name_text(int sprite, char* out, size_t capacity);

// The cars a train of the ride has.
int ride_cars_per_train(const Ride& ride);
// The first car of train `train` (0 to 31), null when there is none or it is no vehicle.
SpriteRecord* ride_train_first_car(const Ride& ride, int train);
// The car after `car` in its train, null at the end or for a link to no vehicle.
SpriteRecord* vehicle_next_car(const SpriteRecord* car);
