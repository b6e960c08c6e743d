// Ride type 68: a tracked coaster of 140 track types whose flat and straight slopes show a cable
// lift on a cable-lift run; its families are shared with ride type 51 (rt68_51.h).
#include "game/paint/tracks/rt68_51.h"

namespace {

constexpr int RT = 68;
#include "game/paint/tracks/rt68_51_table.h"

constexpr auto STATION_3 = station_painters<RT, 3>();
constexpr auto DROP_123 = track_list_painters<drop, 4 * 4>();

constexpr TrackPaintRow RT68_OWN_ROWS[] = {
    track_row(TRACK_TYPE_STATION_MIDDLE, STATION_3),
    // Its own four-tile type.
    track_row(TRACK_TYPE_CABLE_LIFT, DROP_123),
};

constexpr auto RT68_ROWS = rt68_51_rows(RT68_OWN_ROWS);
}  // namespace

TRACK_PAINT_RIDE_TYPE_ROWS(68, RT68_ROWS, DIAGONAL_ROWS);
