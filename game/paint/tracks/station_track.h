#pragma once
// The stations (track types 1, 2 and 3) of the tracked ride types 1, 2, 7, 11, 17, 19, 50, 54, 57,
// 61, 63, 66 and 73, painted by one routine: floor, track, two columns, tunnel, two platform strips,
// the wall beside strip A, and where the land was painted first (or on the construction
// preview) the fence and the roof; some directions add an end fence. A row per ride type
// holds its floor, track, supports, tunnel and heights, a row per track type and direction
// its platform images. Each ride type's element table takes its three station rows from
// here, as a family of rows:
//
//   constexpr auto STATION_PAINTERS = track_station_painters<11>();
//   constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
#include <array>

#include "game/paint/tracks/track_paint.h"
#include "game/paint/tracks/track_row_families.h"

// The painter of station track type TYPE (1-3) of ride type RIDE_TYPE in direction D. Every
// (ride type, type, direction) has a painter of its own.
// The row of ride type RT's alternate form (byte 6 bit 2) is RT + TRACK_STATION_ALTERNATE.
constexpr int TRACK_STATION_ALTERNATE = 1000;

template <int RIDE_TYPE, int TYPE, int D>
void paint_station(const TileElement* element, int32_t direction, int32_t height, int32_t sequence);

template <int RIDE_TYPE, int TYPE>
constexpr std::array<TrackPainter, 4> track_station_painters() {
    return {paint_station<RIDE_TYPE, TYPE, 0>, paint_station<RIDE_TYPE, TYPE, 1>, paint_station<RIDE_TYPE, TYPE, 2>,
            paint_station<RIDE_TYPE, TYPE, 3>};
}
// The painters of all three station types, in the order of TRACK_STATION_TYPES.
template <int RIDE_TYPE>
constexpr auto track_station_painters() {
    return track_painters_join(track_station_painters<RIDE_TYPE, 1>(), track_station_painters<RIDE_TYPE, 2>(),
                               track_station_painters<RIDE_TYPE, 3>());
}

// The painters exist for these ride types only (station_track.cpp instantiates them).
#define TRACK_STATION_DECLARE_TYPE(RT, T)                                                        \
    extern template void paint_station<RT, T, 0>(const TileElement*, int32_t, int32_t, int32_t); \
    extern template void paint_station<RT, T, 1>(const TileElement*, int32_t, int32_t, int32_t); \
    extern template void paint_station<RT, T, 2>(const TileElement*, int32_t, int32_t, int32_t); \
    extern template void paint_station<RT, T, 3>(const TileElement*, int32_t, int32_t, int32_t)
#define TRACK_STATION_DECLARE(RT)      \
    TRACK_STATION_DECLARE_TYPE(RT, 1); \
    TRACK_STATION_DECLARE_TYPE(RT, 2); \
    TRACK_STATION_DECLARE_TYPE(RT, 3)
TRACK_STATION_DECLARE(1);
TRACK_STATION_DECLARE(2);
TRACK_STATION_DECLARE(7);
TRACK_STATION_DECLARE(11);
TRACK_STATION_DECLARE(19);
TRACK_STATION_DECLARE(17);
TRACK_STATION_DECLARE(50);
TRACK_STATION_DECLARE(54);
TRACK_STATION_DECLARE(61);
TRACK_STATION_DECLARE(63);
TRACK_STATION_DECLARE(66);
TRACK_STATION_DECLARE(73);
TRACK_STATION_DECLARE(88);
TRACK_STATION_DECLARE(62);
TRACK_STATION_DECLARE(62 + TRACK_STATION_ALTERNATE);
TRACK_STATION_DECLARE(57);
TRACK_STATION_DECLARE(57 + TRACK_STATION_ALTERNATE);
#undef TRACK_STATION_DECLARE
#undef TRACK_STATION_DECLARE_TYPE
