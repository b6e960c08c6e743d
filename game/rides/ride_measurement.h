#pragma once
// The eight measurement records: sample curves of one train of a ride (vertical and
// lateral G, speed, height) for the ride window's graphs. A ride asking for a record
// when all eight are taken gets the least recently used one.
#include <cstdint>

#include "game/rides/ride_types.h"

struct Vehicle;

// What ride_get_measurement answers: the record index when found, else the window's text.
struct RideMeasurementLookup {
    bool m_Found = false;
    uint16_t m_Value = 0;  // record index, or TEXT_NO_TEST_RESULTS / TEXT_WAITING_FOR_TEST_RUN
};

// Finds or allocates the ride's record (stamped with the game tick counter). Not found
// until a train is being measured: TEXT_WAITING_FOR_TEST_RUN with the type's first and third noun ids in
// the common argument block; TEXT_NO_TEST_RESULTS when the type keeps no measurements.
RideMeasurementLookup ride_get_measurement(int ride);
// Drops the ride's measurement, test results and ratings; its train heads stop testing.
void ride_clear_measurement(int ride);
// Frees the ride's record.
void ride_drop_measurement(int ride);
// One tick of every record (not in the scenario editor).
void ride_measurements_update();
// Recomputes the most trains the ride's track allows.
void ride_update_max_trains(int ride);

// The first car of train `train` of the ride; null when the slot holds no vehicle.
Vehicle* ride_get_train_head(const Ride& ride, int train);
