// Ride type 10: a small metal-railed track at the element's height on single columns (type 4
// along x, 5 along y), columns asked for before their segments are taken; stations on a
// lowered slab between two platform edges.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"

namespace {

using List = TrackPaintOpList<6>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr uint8_t P = TRACK_COLOUR_3;

constexpr int column_type(int d) { return (d & 1) ? 5 : 4; }
constexpr uint16_t straight_segments(int d) { return (d & 1) ? track_segs(4, 5, 8) : track_segs(4, 6, 7); }

// ---- Level track (0, 99, 216) and the one-tile slopes (4, 6, 9; 10, 15, 12 through them) ----------

struct Tunnel {
    int8_t m_Type;
    int8_t m_Offset;
};
struct Single {
    uint32_t m_Track[4];
    int8_t m_Extension[4];
    Tunnel m_Tunnel[4];
    int16_t m_Top;
    int16_t m_Lift;  // 0: the lift is not read
};

constexpr Single LEVEL_0 = {{28682, 28683, 28682, 28683}, {}, {}, 32, 2};
// The lift's images always, whatever the lift bit says.
constexpr Single LEVEL_99 = {{28684, 28685, 28684, 28685}, {}, {}, 32, 0};
constexpr Single SLOPE_4 = {{28686, 28692, 28688, 28693}, {8, 8, 8, 8}, {{1, -8}, {2, 8}, {2, 8}, {1, -8}}, 56, 12};
constexpr Single SLOPE_6 = {{28687, 28694, 28689, 28695}, {3, 2, 2, 2}, {{0, 0}, {2, 0}, {2, 0}, {0, 0}}, 48, 12};
constexpr Single SLOPE_9 = {{28691, 28697, 28690, 28696}, {6, 6, 5, 5}, {{0, -8}, {12, 8}, {12, 8}, {0, -8}}, 40, 12};

template <const Single& S>
constexpr List single(int d) {
    const TrackPaintVariant v = S.m_Lift != 0 ? track_lift(S.m_Lift) : TrackPaintVariant{};
    List l;
    l.Add(track_op_sprite(T, S.m_Track[d], 0, (d & 1) ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6},
                          track_axis_lengths(d, 32, 20, 4), v));
    l.Add(track_op_metal(4, column_type(d), 0, S.m_Extension[d]));
    l.Add(track_op_block(straight_segments(d)));
    l.Add(track_op_tunnel(d & 1, S.m_Tunnel[d].m_Type, S.m_Tunnel[d].m_Offset));
    l.Add(track_op_general(S.m_Top));
    return l;
}
constexpr auto LEVEL_0_PAINTERS = track_list_painters<single<LEVEL_0>, 4>();
constexpr auto LEVEL_99_PAINTERS = track_list_painters<single<LEVEL_99>, 4>();
constexpr auto SLOPE_4_PAINTERS = track_list_painters<single<SLOPE_4>, 4>();
constexpr auto SLOPE_6_PAINTERS = track_list_painters<single<SLOPE_6>, 4>();
constexpr auto SLOPE_9_PAINTERS = track_list_painters<single<SLOPE_9>, 4>();

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

// The slab two below the track with its box from the track's height, the track as its child,
// two columns, every segment, the tunnel.
constexpr List station_base(int a) {
    List l;
    l.Add(
        track_op_box(P, 22467 + uint32_t(a), -2, {0, 0}, track_axis_lengths(a, 32, 28, 4), track_axis_box(a, 0, 2, 2)));
    l.Add(track_op_child(T, 28684 + uint32_t(a), 0, a ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6},
                         track_axis_lengths(a, 32, 20, 4), {0, 0, 0}));
    l.Add(track_op_metal(a ? 6 : 5, 3));
    l.Add(track_op_metal(a ? 7 : 8, 3));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(a, 6));
    return l;
}
constexpr List STATION_BASE[2] = {station_base(0), station_base(1)};
constexpr TrackPlatformForm PLATFORM_FORM = {5, false};

using Station = TrackPlatformStation<STATION_BASE, 0, PLATFORM_FORM, TRACK_LOW_STATION_PLATFORMS, 32>;
constexpr auto STATION_1 = Station::painters<1>();
constexpr auto STATION_2 = Station::painters<2>();
constexpr auto STATION_3 = Station::painters<3>();

// ---- The element table -----------------------------------------------------------------------------

constexpr TrackPaintRow RT10_ROWS[] = {
    track_row(0, LEVEL_0_PAINTERS), track_row(1, STATION_1),          track_row(2, STATION_2),
    track_row(3, STATION_3),        track_row(4, SLOPE_4_PAINTERS),   track_row(6, SLOPE_6_PAINTERS),
    track_row(9, SLOPE_9_PAINTERS), track_row_reuse(10, 4, 2),        track_row_reuse(12, 9, 2),
    track_row_reuse(15, 6, 2),      track_row(99, LEVEL_99_PAINTERS), track_row_reuse(216, 99, 0),
};

}  // namespace

using Rt10Table = TrackPaintExpansion<RT10_ROWS>;
TRACK_PAINT_RIDE_TYPE(10, Rt10Table);
