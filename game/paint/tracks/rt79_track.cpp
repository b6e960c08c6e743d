// Ride type 79: level track, stations, turns and S-bends it shares with ride type 60.
#include "game/paint/tracks/rt60_79.h"

namespace {

using namespace rt60_79;

// ---- The table -------------------------------------------------------------------------------------

// The rows compare their painter arrays at compile time: each file names its own.
constexpr auto STATION = Station::painters();
constexpr auto FLAT_PAINTERS = track_list_painters<flat, 4>();
constexpr auto TURN_16_PAINTERS = track_list_painters<turn_16, 28>();
constexpr auto TURN_17_PAINTERS = track_list_painters<turn_17, 28>();
constexpr auto S_BEND_38_PAINTERS = track_list_painters<s_bend<S_BEND_38>, 16>();
constexpr auto S_BEND_39_PAINTERS = track_list_painters<s_bend<S_BEND_39>, 16>();

constexpr TrackPaintRow RT79_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT_PAINTERS),
    track_row(TRACK_TYPE_STATION_FRONT, STATION),
    track_row(TRACK_TYPE_STATION_BACK, STATION),
    track_row(TRACK_TYPE_STATION_MIDDLE, STATION),
    track_row(TRACK_TYPE_TURN_LARGE_LEFT, TURN_16_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_17_PAINTERS),
    track_row(TRACK_TYPE_S_BEND_LEFT, S_BEND_38_PAINTERS),
    track_row(TRACK_TYPE_S_BEND_RIGHT, S_BEND_39_PAINTERS),
};

}  // namespace

using Rt79Table = TrackPaintExpansion<RT79_ROWS>;
TRACK_PAINT_RIDE_TYPE(79, Rt79Table);
