#pragma once
// Breakdowns and inspections: the choice and start of a breakdown, the call for a
// mechanic, and what the mechanics report back to a ride when their work on it ends.
#include <cstdint>

// The kind drawn for the ride from its type's breakdown mask, or BREAKDOWN_NONE (255)
// when the mask is empty or the draw is refused (brakes on a young, reliable or locked
// ride). One random draw.
uint8_t ride_choose_breakdown(int ride);
// Marks the breakdown pending (nothing while one is pending, the ride is broken down or
// crashed, or a mechanic is already at work on an inspection) and picks the car it hits.
void ride_start_breakdown(int ride, uint8_t kind);
// Once every 256 ticks per ride with a breakdown or inspection flag: the reminder news,
// the mechanic's progress, a pending breakdown that stops the ride at once, and the call
// for the nearest free mechanic.
void ride_update_breakdown_state(int ride);

// An inspection ended: the ride's inspection request is cleared and its reliability rises.
void ride_inspected_by_mechanic(int ride);
// A repair ended: the breakdown bits are cleared and the ride runs again.
void ride_fixed_by_mechanic(int ride);

// The first station with an exit, 0 when none has one.
uint8_t ride_first_station_with_exit(int ride);
