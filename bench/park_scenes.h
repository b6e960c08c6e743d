#pragma once
// The scenes of the park painting and busy tick benchmarks, shared with the profile training
// program that trains the optimised build on them: the rides' park, the painted view over the
// map's middle, and the busy park with its guests called in.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/paint/IndexedBitmap.h"
#include "game/paint/drawing_target.h"
#include "tests/support/BusyParkBuilder.h"

// The rides' park: a flat map of the dense park's size with the track families' circuits in
// a grid of cells (a ride type of each family in turn), each a station with its entrance and
// exit, level track, a climb onto raised track on supports, a turn and a descent.
// `track_elements` counts the track laid.
bool bench_rides_park_set_up(const std::string& resources, const std::string& extended,
                             std::vector<uint8_t>& sprite_data, int& track_elements);

// The whole of `bitmap` as a view at `zoom`, centred over the middle of the map turned by
// `rotation`.
DrawingTarget bench_park_view(IndexedBitmap& bitmap, int zoom, uint32_t rotation);

// The busy park of the tick benchmark, before its warm-up: 100 rides of up to three trains of
// two cars with queues of eight tiles, stalls, staff, the gate open with a fee, and 4,500
// guests placed on its paths. False when a step fails.
constexpr int BENCH_ACTIVE_GUESTS = 5000;
constexpr int BENCH_ACTIVE_RIDES = 100;
bool bench_active_park_build(std::optional<BusyParkBuilder>& builder);
// Guests called in at the spawn points while the park holds fewer than it should; the
// park's own arrivals come on top. One every second tick keeps it full as guests go home.
void bench_active_park_call_in_guests();
