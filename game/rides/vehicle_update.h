#pragma once
// The per-tick vehicle update: the running state, the test run's measurements, the
// status machine and the two sounds of each train head for the vehicle sound service.
#include <cstdint>

struct Vehicle;

// The scream tables by scream kind (0, 1, 2).
constexpr uint8_t VEHICLE_SCREAMS_0[2] = {58, 3};
constexpr uint8_t VEHICLE_SCREAMS_1[7] = {8, 3, 10, 11, 35, 7, 9};
constexpr uint8_t VEHICLE_SCREAMS_2[2] = {3, 11};
constexpr uint8_t VEHICLE_SCREAM_SILENT = 254;  // no scream for this section
constexpr uint8_t VEHICLE_LIFT_VOLUME = 243;

// Every head on the vehicle list (nothing in the scenario editor, nor in the track
// designer before its test stage).
void vehicles_update_all();
void vehicle_update(Vehicle* head);
// The sound fields of a head for this tick.
void vehicle_update_sounds(Vehicle* head);
// The pitch shift of a speed and a direction, -127 to 127.
int8_t vehicle_sound_shift(int32_t velocity, int direction);
