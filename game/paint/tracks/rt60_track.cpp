// Ride type 60: level track, stations, turns and S-bends of ride type 79's kind, and its
// rising and falling track: a body and a side wall as tall as the rise over a wooden column
// with its slope part. The falling types of the gentle, steep and transitional slopes are
// the rising ones drawn from the other end with bodies of their own; the rest are the rising
// types turned by two.
#include "game/paint/tracks/rt60_79.h"

namespace {

using namespace rt60_79;

using SlopeList = TrackPaintOpList<7>;

// ---- Rising track ----------------------------------------------------------------------------------

struct Tunnel {
    int8_t m_Type;
    int8_t m_Offset;
};

// A rising type: its bodies and side walls (+ direction), the wall's height, its column's
// first slope part (+ direction), the tunnel of each direction and the top it reaches.
struct Slope {
    uint32_t m_Body;
    uint32_t m_Wall;
    int16_t m_WallHeight;
    int8_t m_Special;
    Tunnel m_Tunnels[4];
    int16_t m_Top;
};

constexpr Slope SLOPE_4 = {20883, 20887, 51, 9, {{7, -8}, {8, 8}, {8, 8}, {7, -8}}, 56};
constexpr Slope SLOPE_5 = {20919, 20923, 99, 21, {{7, -8}, {8, 56}, {8, 56}, {7, -8}}, 104};
constexpr Slope SLOPE_6 = {20867, 20871, 43, 1, {{6, 0}, {8, 0}, {8, 0}, {6, 0}}, 48};
constexpr Slope SLOPE_7 = {20903, 20907, 67, 13, {{7, -8}, {8, 24}, {8, 24}, {7, -8}}, 72};
constexpr Slope SLOPE_8 = {20911, 20915, 67, 17, {{7, -8}, {8, 24}, {8, 24}, {7, -8}}, 72};
constexpr Slope SLOPE_9 = {20875, 20879, 35, 5, {{6, -8}, {14, 8}, {14, 8}, {6, -8}}, 40};

// Direction e of a slope with the body `body` + e; directions 1 and 2 hang the column's slope
// part on the body.
constexpr SlopeList slope_ops(const Slope& p, int e, uint32_t body, Tunnel tunnel) {
    SlopeList l;
    l.Add(track_op_box(T, body + uint32_t(e), 0, {0, 0}, track_axis_lengths(e, 32, 20, 3), track_axis_box(e, 0, 6)));
    if (e == 1 || e == 2)
        l.Add(track_op_anchor());
    l.Add(track_op_box(T, p.m_Wall + uint32_t(e), 0, {0, 0}, track_axis_lengths(e, 32, 1, p.m_WallHeight),
                       track_axis_box(e, 0, 27)));
    l.Add(track_op_wooden(e & 1, p.m_Special + e));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(e & 1, tunnel.m_Type, tunnel.m_Offset));
    l.Add(track_op_general(p.m_Top));
    return l;
}

template <const Slope& P>
constexpr SlopeList rising(int d) {
    return slope_ops(P, d, P.m_Body, P.m_Tunnels[d]);
}

// A falling type in direction d is its rising type's direction (d + 2) & 3 with bodies from
// `body`; `d3_tunnel` (0: the rising type's) is the tunnel type of direction 3. The
// transition back to level opens its land edge there with type 7.
template <const Slope& P, uint32_t BODY, int D3_TUNNEL = 0>
constexpr SlopeList falling(int d) {
    const int e = (d + 2) & 3;
    Tunnel tunnel = P.m_Tunnels[e];
    if (d == 3 && D3_TUNNEL != 0)
        tunnel.m_Type = int8_t(D3_TUNNEL);
    return slope_ops(P, e, BODY, tunnel);
}

// ---- The table -------------------------------------------------------------------------------------

// The rows compare their painter arrays at compile time: each file names its own.
constexpr auto STATION = Station::painters();
constexpr auto FLAT_PAINTERS = track_list_painters<flat, 4>();
constexpr auto RISING_4 = track_list_painters<rising<SLOPE_4>, 4>();
constexpr auto RISING_5 = track_list_painters<rising<SLOPE_5>, 4>();
constexpr auto RISING_6 = track_list_painters<rising<SLOPE_6>, 4>();
constexpr auto RISING_7 = track_list_painters<rising<SLOPE_7>, 4>();
constexpr auto RISING_8 = track_list_painters<rising<SLOPE_8>, 4>();
constexpr auto RISING_9 = track_list_painters<rising<SLOPE_9>, 4>();
constexpr auto FALLING_10 = track_list_painters<falling<SLOPE_4, 20899>, 4>();
constexpr auto FALLING_12 = track_list_painters<falling<SLOPE_9, 20895>, 4>();
constexpr auto FALLING_15 = track_list_painters<falling<SLOPE_6, 20891, 7>, 4>();
constexpr auto TURN_16_PAINTERS = track_list_painters<turn_16, 28>();
constexpr auto TURN_17_PAINTERS = track_list_painters<turn_17, 28>();
constexpr auto S_BEND_38_PAINTERS = track_list_painters<s_bend<S_BEND_38>, 16>();
constexpr auto S_BEND_39_PAINTERS = track_list_painters<s_bend<S_BEND_39>, 16>();

constexpr TrackPaintRow RT60_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT_PAINTERS),
    track_row(TRACK_TYPE_STATION_FRONT, STATION),
    track_row(TRACK_TYPE_STATION_BACK, STATION),
    track_row(TRACK_TYPE_STATION_MIDDLE, STATION),
    track_row(TRACK_TYPE_GENTLE_UP, RISING_4),
    track_row(TRACK_TYPE_STEEP_UP, RISING_5),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_UP, RISING_6),
    track_row(TRACK_TYPE_GENTLE_TO_STEEP_UP, RISING_7),
    track_row(TRACK_TYPE_STEEP_TO_GENTLE_UP, RISING_8),
    track_row(TRACK_TYPE_GENTLE_UP_TO_FLAT, RISING_9),
    track_row(TRACK_TYPE_GENTLE_DOWN, FALLING_10),
    track_row_reversed(TRACK_TYPE_STEEP_DOWN),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_DOWN, FALLING_12),
    track_row_reversed(TRACK_TYPE_GENTLE_TO_STEEP_DOWN),
    track_row_reversed(TRACK_TYPE_STEEP_TO_GENTLE_DOWN),
    track_row(TRACK_TYPE_GENTLE_DOWN_TO_FLAT, FALLING_15),
    track_row(TRACK_TYPE_TURN_LARGE_LEFT, TURN_16_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_17_PAINTERS),
    track_row(TRACK_TYPE_S_BEND_LEFT, S_BEND_38_PAINTERS),
    track_row(TRACK_TYPE_S_BEND_RIGHT, S_BEND_39_PAINTERS),
    track_row_nothing(TRACK_TYPE_TURN_SMALL_DOWN_RIGHT),
};

}  // namespace

using Rt60Table = TrackPaintExpansion<RT60_ROWS>;
TRACK_PAINT_RIDE_TYPE(60, Rt60Table);
