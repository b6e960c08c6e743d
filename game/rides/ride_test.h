#pragma once
// Test runs: the first train that leaves a station of an untested ride carries the test
// (its head has update flag 5); while it runs the ride record collects speeds, segment
// lengths and times, G-forces, turns, drops, special pieces and shelter for the ratings
// and the ride window. The vehicle status machine starts, steps and ends the test;
// vehicle_update runs the per-tick measurement before the status machine.
#include <cstdint>

struct Vehicle;

// `test_state` bits.
enum TestStateFlags : uint32_t {
    TEST_STATE_SHELTERED = 1u << 0,
    TEST_STATE_TURN_LEFT = 1u << 1,
    TEST_STATE_TURN_RIGHT = 1u << 2,
    TEST_STATE_TURN_BANKED = 1u << 3,
    TEST_STATE_TURN_SLOPED = 1u << 4,
    TEST_STATE_DROP = 1u << 5,
    TEST_STATE_ON_LIFT = 1u << 6,
    TEST_STATE_ROLL_BACK = 1u << 7,  // rolling backwards down ascending pieces
};

// The vertical and lateral G of a car (hundredths of a G).
struct VehicleGForces {
    int32_t m_Vertical;
    int32_t m_Lateral;
};
// Where the test and the measurements take a car's G from: the car's own G-forces;
// tests swap in a fixed source (1 G straight down, or their own).
using VehicleGForceSource = VehicleGForces (*)(const Vehicle* car);
extern VehicleGForceSource g_VehicleGForceSource;
VehicleGForces vehicle_g_forces_level(const Vehicle* car);
VehicleGForces vehicle_g_forces_of_car(const Vehicle* car);

// Starts the test on `head`: every test field to its start value.
void ride_test_begin(Vehicle* head, int ride);
// At a departure (a head leaving sub-state 0 of status 3 or 22): the testing head moves
// to its next station segment or finishes; without a testing train a test begins.
void ride_test_departure_step(Vehicle* head, int ride);
// One tick of measurement for a head with update flag 5.
void vehicle_update_test_measurements(Vehicle* head, int ride);
// Ends the test: empty segments moved back, the average speed divided out.
void ride_test_finish(Vehicle* head, int ride);
// At the end of unloading: finishes the test when `head` carries it and every segment
// has been measured.
void ride_test_unloaded(Vehicle* head, int ride);
