#pragma once
// The per-tick ride update's loop and the ride-level reports the vehicles make: a
// breakdown that stops the ride and a crash.
#include <cstdint>

struct TileElement;

// News 1927 about the ride.
void ride_post_breakdown_message(int ride);
// Opens the ride's window on the train and posts news 1928 about the ride.
void ride_crash_notify(int ride, int train);

// Byte 5 bit 7 of a station piece: its departure signal as the painters show it.
bool track_element_get_station_signal(const TileElement* e);
void track_element_set_station_signal(TileElement* e, bool on);

// The station signals of one ride for this tick (modes 12 and 13 run races and are left
// to the race code).
void ride_update_station_signals(int ride);
