#pragma once
// What the track commands ask of the measurements and the trains after every change:
// forget what was measured on the old track and recompute how many trains it holds.
// Until the measurement records and train building are built, both leave the ride as
// it is.

// Drops the ride's measurement, test results and ratings.
void ride_clear_measurement(int ride);
// Recomputes the most trains the ride's track allows.
void ride_update_max_trains(int ride);
