// Ride type 23: every drawn tile has its track and a second sprite in the track colour (a
// side wall on the one-tile types, a cover 27 above the track on the four-tile ones), on
// metal columns of type 3. The one-tile types stand their column on every other tile but
// the long level track 172, which has one on every tile. Stations lie on the floor between
// two platform edges; track type 114 is level track over a floor plate whose third post
// shows its second picture while a passing train's countdown runs.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_shared_art.h"

namespace {

using List = TrackPaintOpList<11>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr int COLUMN = 3;

// ---- One-tile types (0, 4, 6, 9, 10, 12, 15, 172) --------------------------------------------------

struct Tunnel {
    int8_t m_Type;
    int8_t m_Offset;
};

// Track and side images (+ d, or + (d + 2) & 3 on the types run the other way), the side's
// height, the column (every tile or every other) and its extension, the tunnels, the top.
struct Single {
    uint32_t m_Track;
    uint32_t m_Side;
    bool m_Reversed;
    int16_t m_Wall;
    bool m_EveryTile;
    int16_t m_Extension;
    Tunnel m_Tunnels[4];
    int16_t m_Top;
};

constexpr Single LEVEL_0 = {21035, 21039, false, 27, false, 0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, 32};
constexpr Single LEVEL_172 = {21043, 21047, false, 27, true, 0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, 32};
constexpr Single UP_6 = {21051, 21055, false, 43, false, 3, {{0, 0}, {2, 0}, {2, 0}, {0, 0}}, 48};
// The falling form's last direction opens a type 1 tunnel where the rise opens type 2.
constexpr Single DOWN_15 = {21075, 21055, true, 43, false, 3, {{2, 0}, {0, 0}, {0, 0}, {1, 0}}, 48};
constexpr Single UP_9 = {21059, 21063, false, 35, false, 6, {{0, -8}, {12, 8}, {12, 8}, {0, -8}}, 40};
constexpr Single DOWN_12 = {21079, 21063, true, 35, false, 6, {{12, 8}, {0, -8}, {0, -8}, {12, 8}}, 40};
constexpr Single UP_4 = {21067, 21071, false, 51, false, 8, {{1, -8}, {2, 8}, {2, 8}, {1, -8}}, 56};
constexpr Single DOWN_10 = {21083, 21071, true, 51, false, 8, {{2, 8}, {1, -8}, {1, -8}, {2, 8}}, 56};

template <const Single& S>
constexpr List single_ops(int d) {
    const uint32_t step = uint32_t(S.m_Reversed ? (d + 2) & 3 : d);
    List l;
    l.Add(track_op_box(T, S.m_Track + step, 0, {0, 0}, track_axis_lengths(d, 32, 20, 3), track_axis_box(d, 0, 6)));
    l.Add(
        track_op_box(T, S.m_Side + step, 0, {0, 0}, track_axis_lengths(d, 32, 1, S.m_Wall), track_axis_box(d, 0, 27)));
    l.Add(S.m_EveryTile ? track_op_metal(4, COLUMN, 0, S.m_Extension)
                        : track_op_metal_alternate(4, COLUMN, 0, S.m_Extension));
    l.Add(track_op_block(track_straight_segs(d)));
    l.Add(track_op_tunnel(d & 1, S.m_Tunnels[d].m_Type, S.m_Tunnels[d].m_Offset));
    l.Add(track_op_general(S.m_Top));
    return l;
}

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

// Track (its image by direction), slab, two columns along the axis, every segment, the tunnel.
constexpr List station_base(int d) {
    const int a = d & 1;
    List l;
    l.Add(
        track_op_box(T, 21035 + uint32_t(d), 0, {0, 0}, track_axis_lengths(a, 32, 20, 2), track_axis_box(a, 0, 6, 3)));
    l.Add(track_op_sprite(TRACK_COLOUR_3, 22467 + uint32_t(a), 0, {0, 0}, {32, 32, 2}));
    l.Add(track_op_metal(a ? 6 : 5, COLUMN));
    l.Add(track_op_metal(a ? 7 : 8, COLUMN));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(a, 6));
    return l;
}
constexpr List STATION_BASE[4] = {station_base(0), station_base(1), station_base(2), station_base(3)};
constexpr TrackPlatformForm PLATFORM_FORM = {7, false};

template <int TYPE, int D>
void station(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
    if (element == nullptr)
        return;
    track_paint_setup_station_images(uint8_t(track_element_get_ride(element)), 0);
    track_paint_run(STATION_BASE[D], STATION_BASE[D].size(), element, direction, height, sequence);
    track_paint_platform(element, direction, height, PLATFORM_FORM, TRACK_LOW_STATION_PLATFORMS[TYPE - 1][D]);
    paint_raise_general_support(uint16_t(height + 32));
}
template <int TYPE>
constexpr std::array<TrackPainter, 4> station_painters() {
    return {station<TYPE, 0>, station<TYPE, 1>, station<TYPE, 2>, station<TYPE, 3>};
}

// ---- Track type 114: level track over a floor plate with three posts ------------------------------

// The plate keeps its own colour bits in ghost and highlight drawing; the third post shows
// its second picture while byte 5's high nibble counts down.
constexpr uint32_t PLATE = 0x20000000u | 22471u;
constexpr List plated(int d) {
    const int a = d & 1;
    List l;
    l.Add(track_op_tunnel(a, 6));
    l.Add(track_op_sprite(TRACK_COLOUR_FIXED, PLATE, 0, {0, 0}, {32, 32, 2}));
    l.Add(track_op_metal(a ? 6 : 5, a ? 2 : 1, 0, 6));
    l.Add(track_op_metal(a ? 7 : 8, a ? 2 : 1, 0, 6));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(
        track_op_box(T, 21035 + uint32_t(d), 0, {0, 0}, track_axis_lengths(a, 32, 20, 1), track_axis_box(a, 0, 6, 3)));
    l.Add(
        track_op_box(T, 21039 + uint32_t(d), 0, {0, 0}, track_axis_lengths(a, 32, 1, 22), track_axis_box(a, 0, 27, 5)));
    track_add_posts(l, d, TRACK_COLOUR_3, 3);
    l.Add(track_op_general(48));
    return l;
}

// ---- Four-tile types: the S-bends 38 and 39, the quarter turns 42 and 43 ---------------------------

// A drawn tile: track and cover images, lengths and box, the column's segment (-1: none) and
// extension, the tunnel side (-1: none), the segments taken.
struct Tile {
    uint32_t m_Track;
    uint32_t m_Cover;
    TrackPaintXY m_Length;
    TrackPaintXY m_Box;
    int8_t m_Column;
    int8_t m_Extension;
    int8_t m_Tunnel;
    uint16_t m_Segments;
};
constexpr Tile NONE = {0, 0, {}, {}, -1, 0, -1, 0};
constexpr uint16_t segs(int a, int b, int c, int d) { return track_segs(a, b, c, d); }
constexpr uint16_t segs(int a, int b, int c, int d, int e, int f) { return track_segs(a, b, c, d, e, f); }

constexpr Tile S_BEND_38[16] = {
    {21155, 21139, {32, 27}, {0, 2}, 4, 0, 0, segs(0, 4, 6, 7)},
    {21156, 21140, {32, 26}, {0, 0}, 5, 0, -1, segs(0, 1, 4, 5, 6, 7)},
    {21157, 21141, {32, 26}, {0, 6}, -1, 0, -1, segs(2, 3, 4, 6, 7, 8)},
    {21158, 21142, {32, 27}, {0, 2}, 4, 0, -1, segs(3, 4, 6, 7)},
    {21127, 21143, {27, 32}, {2, 0}, 4, 0, -1, segs(2, 4, 5, 8)},
    {21128, 21144, {26, 32}, {0, 0}, 6, 1, -1, segs(0, 2, 4, 5, 6, 8)},
    {21129, 21145, {26, 32}, {6, 0}, -1, 0, -1, segs(1, 3, 4, 5, 7, 8)},
    {21130, 21146, {27, 32}, {2, 0}, 4, 0, 1, segs(1, 4, 5, 8)},
    {21126, 21142, {32, 27}, {0, 2}, 4, 0, -1, segs(3, 4, 6, 7)},
    {21125, 21141, {32, 26}, {0, 6}, -1, 0, -1, segs(2, 3, 4, 6, 7, 8)},
    {21124, 21140, {32, 26}, {0, 0}, 5, 0, -1, segs(0, 1, 4, 5, 6, 7)},
    {21123, 21139, {32, 27}, {0, 2}, 4, 0, 0, segs(0, 4, 6, 7)},
    {21162, 21146, {27, 32}, {2, 0}, 4, 0, 1, segs(1, 4, 5, 8)},
    {21161, 21145, {26, 32}, {6, 0}, -1, 0, -1, segs(1, 3, 4, 5, 7, 8)},
    {21160, 21144, {26, 32}, {0, 0}, 6, 1, -1, segs(0, 2, 4, 5, 6, 8)},
    {21159, 21143, {27, 32}, {2, 0}, 4, 0, -1, segs(2, 4, 5, 8)},
};
constexpr Tile S_BEND_39[16] = {
    {21163, 21147, {32, 27}, {0, 2}, 4, 0, 0, segs(2, 4, 6, 7)},
    {21164, 21148, {32, 26}, {0, 6}, 8, 0, -1, segs(2, 3, 4, 6, 7, 8)},
    {21165, 21149, {32, 26}, {0, 0}, -1, 0, -1, segs(0, 1, 4, 5, 6, 7)},
    {21166, 21150, {32, 27}, {0, 2}, 4, 0, -1, segs(1, 4, 6, 7)},
    {21135, 21151, {27, 32}, {2, 0}, 4, 0, -1, segs(3, 4, 5, 8)},
    {21136, 21152, {26, 32}, {6, 0}, 7, 0, -1, segs(1, 3, 4, 5, 7, 8)},
    {21137, 21153, {26, 32}, {0, 0}, -1, 0, -1, segs(0, 2, 4, 5, 6, 8)},
    {21138, 21154, {27, 32}, {2, 0}, 4, 0, 1, segs(0, 4, 5, 8)},
    {21134, 21150, {32, 27}, {0, 2}, 4, 0, -1, segs(1, 4, 6, 7)},
    {21133, 21149, {32, 26}, {0, 0}, -1, 0, -1, segs(0, 1, 4, 5, 6, 7)},
    {21132, 21148, {32, 26}, {0, 6}, 8, 0, -1, segs(2, 3, 4, 6, 7, 8)},
    {21131, 21147, {32, 27}, {0, 2}, 4, 0, 0, segs(2, 4, 6, 7)},
    {21170, 21154, {27, 32}, {2, 0}, 4, 0, 1, segs(0, 4, 5, 8)},
    {21169, 21153, {26, 32}, {0, 0}, -1, 0, -1, segs(0, 2, 4, 5, 6, 8)},
    {21168, 21152, {26, 32}, {6, 0}, 7, 0, -1, segs(1, 3, 4, 5, 7, 8)},
    {21167, 21151, {27, 32}, {2, 0}, 4, 0, -1, segs(3, 4, 5, 8)},
};
// Tile 1 is the outer corner: it draws nothing and only raises the general support.
constexpr Tile TURN_42[16] = {
    {21116, 21104, {32, 20}, {0, 6}, 4, 0, 0, segs(0, 4, 6, 7)},
    NONE,
    {21115, 21103, {16, 16}, {16, 0}, -1, 0, -1, segs(1, 4, 5, 7)},
    {21114, 21102, {20, 32}, {6, 0}, 4, 0, -1, segs(3, 4, 5, 8)},
    {21119, 21107, {20, 32}, {6, 0}, 4, 0, -1, segs(2, 4, 5, 8)},
    NONE,
    {21118, 21106, {16, 16}, {0, 0}, -1, 0, -1, segs(0, 4, 5, 6)},
    {21117, 21105, {32, 20}, {0, 6}, 4, 0, -1, segs(1, 4, 6, 7)},
    {21122, 21110, {32, 20}, {0, 6}, 4, 0, -1, segs(3, 4, 6, 7)},
    NONE,
    {21121, 21109, {16, 16}, {0, 16}, -1, 0, -1, segs(2, 4, 6, 8)},
    {21120, 21108, {20, 32}, {6, 0}, 4, 0, 1, segs(0, 4, 5, 8)},
    {21113, 21101, {20, 32}, {6, 0}, 4, 0, 1, segs(1, 4, 5, 8)},
    NONE,
    {21112, 21100, {16, 16}, {16, 16}, -1, 0, -1, segs(3, 4, 7, 8)},
    {21111, 21099, {32, 20}, {0, 6}, 4, 0, 0, segs(2, 4, 6, 7)},
};
constexpr Tile TURN_43[16] = {
    {21087, 21099, {32, 20}, {0, 6}, 4, 0, 0, segs(2, 4, 6, 7)},
    NONE,
    {21088, 21100, {16, 16}, {16, 16}, -1, 0, -1, segs(3, 4, 7, 8)},
    {21089, 21101, {20, 32}, {6, 0}, 4, 0, 1, segs(1, 4, 5, 8)},
    {21090, 21102, {20, 32}, {6, 0}, 4, 0, -1, segs(3, 4, 5, 8)},
    NONE,
    {21091, 21103, {16, 16}, {16, 0}, -1, 0, -1, segs(1, 4, 5, 7)},
    {21092, 21104, {32, 20}, {0, 6}, 4, 0, 0, segs(0, 4, 6, 7)},
    {21093, 21105, {32, 20}, {0, 6}, 4, 0, -1, segs(1, 4, 6, 7)},
    NONE,
    {21094, 21106, {16, 16}, {0, 0}, -1, 0, -1, segs(0, 4, 5, 6)},
    {21095, 21107, {20, 32}, {6, 0}, 4, 0, -1, segs(2, 4, 5, 8)},
    {21096, 21108, {20, 32}, {6, 0}, 4, 0, 1, segs(0, 4, 5, 8)},
    NONE,
    {21097, 21109, {16, 16}, {0, 16}, -1, 0, -1, segs(2, 4, 6, 8)},
    {21098, 21110, {32, 20}, {0, 6}, 4, 0, -1, segs(3, 4, 6, 7)},
};

template <const Tile (&TILES)[16]>
constexpr List tile_ops(int i) {
    const Tile& t = TILES[i];
    List l;
    if (t.m_Track != 0) {
        l.Add(
            track_op_box(T, t.m_Track, 0, {0, 0}, {t.m_Length.m_X, t.m_Length.m_Y, 3}, {t.m_Box.m_X, t.m_Box.m_Y, 0}));
        l.Add(
            track_op_box(T, t.m_Cover, 0, {0, 0}, {t.m_Length.m_X, t.m_Length.m_Y, 1}, {t.m_Box.m_X, t.m_Box.m_Y, 27}));
        if (t.m_Column >= 0)
            l.Add(track_op_metal(t.m_Column, COLUMN, 0, t.m_Extension));
        l.Add(track_op_block(t.m_Segments));
        if (t.m_Tunnel >= 0)
            l.Add(track_op_tunnel(t.m_Tunnel, 0));
    }
    l.Add(track_op_general(32));
    return l;
}

// ---- The table -------------------------------------------------------------------------------------

constexpr auto LEVEL_0_PAINTERS = track_list_painters<single_ops<LEVEL_0>, 4>();
constexpr auto LEVEL_172_PAINTERS = track_list_painters<single_ops<LEVEL_172>, 4>();
constexpr auto UP_4_PAINTERS = track_list_painters<single_ops<UP_4>, 4>();
constexpr auto UP_6_PAINTERS = track_list_painters<single_ops<UP_6>, 4>();
constexpr auto UP_9_PAINTERS = track_list_painters<single_ops<UP_9>, 4>();
constexpr auto DOWN_10_PAINTERS = track_list_painters<single_ops<DOWN_10>, 4>();
constexpr auto DOWN_12_PAINTERS = track_list_painters<single_ops<DOWN_12>, 4>();
constexpr auto DOWN_15_PAINTERS = track_list_painters<single_ops<DOWN_15>, 4>();
constexpr auto STATION_1 = station_painters<1>();
constexpr auto STATION_2 = station_painters<2>();
constexpr auto STATION_3 = station_painters<3>();
constexpr auto PLATED_PAINTERS = track_list_painters<plated, 4>();
constexpr auto S_BEND_38_PAINTERS = track_list_painters<tile_ops<S_BEND_38>, 16>();
constexpr auto S_BEND_39_PAINTERS = track_list_painters<tile_ops<S_BEND_39>, 16>();
constexpr auto TURN_42_PAINTERS = track_list_painters<tile_ops<TURN_42>, 16>();
constexpr auto TURN_43_PAINTERS = track_list_painters<tile_ops<TURN_43>, 16>();

constexpr TrackPaintRow RT23_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, LEVEL_0_PAINTERS),
    track_row(TRACK_TYPE_STATION_FRONT, STATION_1),
    track_row(TRACK_TYPE_STATION_BACK, STATION_2),
    track_row(TRACK_TYPE_STATION_MIDDLE, STATION_3),
    track_row(TRACK_TYPE_GENTLE_UP, UP_4_PAINTERS),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_UP, UP_6_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_TO_FLAT, UP_9_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_DOWN, DOWN_10_PAINTERS),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_DOWN, DOWN_12_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_DOWN_TO_FLAT, DOWN_15_PAINTERS),
    track_row(TRACK_TYPE_S_BEND_LEFT, S_BEND_38_PAINTERS),
    track_row(TRACK_TYPE_S_BEND_RIGHT, S_BEND_39_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_LEFT, TURN_42_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_43_PAINTERS),
    track_row(TRACK_TYPE_ONE_PER_RIDE, PLATED_PAINTERS),
    track_row(TRACK_TYPE_REVERSER, LEVEL_172_PAINTERS),
};

}  // namespace

using Rt23Table = TrackPaintExpansion<RT23_ROWS>;
TRACK_PAINT_RIDE_TYPE(23, Rt23Table);
