#pragma once
// The cable lift: a chain of five cars without a ride object on a coaster's cable-lift
// piece. It rolls down to a train waiting at the foot of the hill, hauls it up, lets it
// go at the top and rolls back. Trains call it from their statuses 21 and 22.
#include <cstdint>

struct Vehicle;

// Cable lift statuses (the head's status; its status timer holds the train it serves).
enum CableLiftStatus : uint8_t {
    CABLE_LIFT_ROLLING_BACK = 0,
    CABLE_LIFT_WAITING = 1,
    CABLE_LIFT_MEETING_TRAIN = 2,
    CABLE_LIFT_COUPLING = 3,
    CABLE_LIFT_HAULING = 4,
    CABLE_LIFT_RELEASING = 5,
};

// Result bits of the cable lift's own motion step.
enum CableLiftMotion : uint32_t {
    CABLE_LIFT_AT_FOOT = 0x1,     // reached a station piece moving backwards
    CABLE_LIFT_AT_RELEASE = 0x2,  // a car stands at the release point of the cable-lift piece
    CABLE_LIFT_TRACK_END = 0x20,
};

constexpr int CABLE_LIFT_CAR_COUNT = 5;
constexpr int CABLE_LIFT_RELEASE_POINT = 160;

// Checks the ride can have a cable lift (TEXT_CABLE_LIFT_WRONG_MODE outside modes 1 and 34, TEXT_ONE_CIRCUIT_ONLY for
// several circuits, TEXT_TOO_MANY_VEHICLES without room, the run-up's TEXT_CABLE_LIFT_INVALID) and, applying, builds it
// at the ride's cable-lift position. False with the reason in the command error.
bool ride_create_cable_lift(int ride, bool apply);
// Removes the ride's cable lift cars, if it has any.
void ride_remove_cable_lift(int ride);
// One tick of a cable lift (its head).
void cable_lift_update(Vehicle* head);
// One motion step of the cable lift; CableLiftMotion bits.
uint32_t cable_lift_update_track_motion(Vehicle* head);
