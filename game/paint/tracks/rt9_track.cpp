// Ride type 9: a track on wooden supports (type 0 along x, 1 along y, 2-5 under the corners of
// the turns). Nothing reads byte 6 (no alternate form) or byte 1; the stations lay the low
// platforms of the shared station routine beside their track. The table ends at track type
// 65: the types past it paint nothing.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/paint_supports.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"

namespace {

using List = TrackPaintOpList<8>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr uint32_t LEVEL_TRACK = 0x6FA8;  // + 1 along y

constexpr TrackPaintXY axis_offset(int a, int x, int y) {
    return a ? TrackPaintXY{int16_t(y), int16_t(x)} : TrackPaintXY{int16_t(x), int16_t(y)};
}

// ---- Flat track (track type 0) ---------------------------------------------------------------------

// One painter per axis; the segments beside the track stay free at the track's height.
constexpr List flat(int a) {
    const uint16_t taken = track_straight_segs(a);
    List l;
    l.Add(track_op_sprite(T, LEVEL_TRACK + uint32_t(a), 0, axis_offset(a, 0, 6), track_axis_lengths(a, 32, 20, 2)));
    l.Add(track_op_wooden(a));
    l.Add(track_op_block(taken));
    l.Add(track_op_segments(uint16_t(PAINT_SEGMENTS_ALL & ~taken), 0, PAINT_SUPPORT_SLOPE_FLAT));
    l.Add(track_op_tunnel(a, 0));
    l.Add(track_op_general(32));
    return l;
}
constexpr auto FLAT_AXES = track_list_painters<flat, 2>();
constexpr std::array<TrackPainter, 4> FLAT = {FLAT_AXES[0], FLAT_AXES[1], FLAT_AXES[0], FLAT_AXES[1]};

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

// The slab two below the track with its box from the track's height, the track chained to it,
// the column, every segment, the tunnel; the walls, roof and end posts are the low platforms'
// at lift 5.
constexpr List station_base(int a) {
    List l;
    l.Add(track_op_box(TRACK_COLOUR_3, 0x57C3 + uint32_t(a), -2, {0, 0}, track_axis_lengths(a, 32, 28, 2),
                       track_axis_box(a, 0, 2, 2)));
    l.Add(track_op_child(T, LEVEL_TRACK + uint32_t(a), 0, axis_offset(a, 0, 6), track_axis_lengths(a, 32, 20, 2),
                         {0, 0, 0}));
    l.Add(track_op_wooden(a));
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

// ---- The table ------------------------------------------------------------------------------------

constexpr TrackPaintRow RT9_ROWS[] = {
    track_row(0, FLAT),
    track_row(1, STATION_1),
    track_row(2, STATION_2),
    track_row(3, STATION_3),
    // The table ends at 65: the types past it paint nothing on this ride type.
    track_row_nothing(65),
};

}  // namespace

using Rt9Table = TrackPaintExpansion<RT9_ROWS>;
TRACK_PAINT_RIDE_TYPE(9, Rt9Table);
