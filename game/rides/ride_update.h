#pragma once
// The per-tick ride update (music, station signals and races, customer statistics, the
// animated types, reliability, breakdowns and inspections) and the ride-level reports
// the vehicles make: a breakdown that stops the ride and a crash.
#include <cstdint>

struct TileElement;

// News TEXT_NEWS_RIDE_BROKEN_DOWN about the ride.
void ride_post_breakdown_message(int ride);
// Opens the ride's window on the train and posts news TEXT_NEWS_RIDE_CRASHED about the ride.
void ride_crash_notify(int ride, int train);

// The station signals of one ride for this tick; in modes 12 (races) and 13 (dodgem
// runs) they start and end the runs.
void ride_update_station_signals(int ride);
// A race starts: every train's first car gets a top speed around its powered top speed,
// raised (or set) by its first rider's special name.
void ride_prepare_race(int ride);
