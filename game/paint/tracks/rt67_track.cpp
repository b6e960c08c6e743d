// Ride type 67: a small track at the element's height (the ride's track height offset is not
// added). The flat track and the one-tile turn show their sides only off flat land, as the
// tile's land, painted before them, says; the elements of two and three tiles stand on
// wooden supports and lay an underlay under their track where a support drew.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/paint/tracks/track_row_families.h"
#include "game/paint/view_render.h"

namespace {

using List = TrackPaintOpList<8>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr uint8_t P = TRACK_COLOUR_3;

// Off flat land: the tile's land was painted before the track and lies at another height, is
// sloped or has an edge style. Track below the land (painted before it) is not off flat land.
bool off_flat_land(const TileElement* element) {
    const TileElement* surface = g_PaintTileSurface;
    return element != nullptr && surface != nullptr &&
           (tile_element_get_base(surface) != tile_element_get_base(element) || surface->m_Bytes[4] != 0);
}

// The track, its column (asked for before segment 4 is taken), segments and tunnels; then the
// sides off flat land; then the general support.
template <const List& TRACK, const List& SIDES>
void with_sides(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
    track_paint_run(TRACK, TRACK.size(), element, direction, height, sequence);
    if (off_flat_land(element))
        track_paint_run(SIDES, SIDES.size(), element, direction, height, sequence);
    paint_raise_general_support(uint16_t(height + 32));
}

// ---- Flat (0) --------------------------------------------------------------------------------------

constexpr List flat(int a) {
    List l;
    l.Add(track_op_box(T, 14439 + uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 20, 2), track_axis_box(a, 0, 6)));
    l.Add(track_op_metal(4, 3));
    l.Add(track_op_block(track_straight_segs(a)));
    l.Add(track_op_tunnel(a, 10));
    return l;
}
constexpr List flat_sides(int a) {
    List l;
    l.Add(
        track_op_box(P, 14441 + uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 1, 8), track_axis_box(a, 0, 10, 2)));
    l.Add(
        track_op_box(P, 14443 + uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 1, 8), track_axis_box(a, 0, 22, 2)));
    return l;
}
constexpr List FLAT_X = flat(0), FLAT_Y = flat(1), FLAT_SIDES_X = flat_sides(0), FLAT_SIDES_Y = flat_sides(1);
constexpr std::array<TrackPainter, 4> FLAT = {with_sides<FLAT_X, FLAT_SIDES_X>, with_sides<FLAT_Y, FLAT_SIDES_Y>,
                                              with_sides<FLAT_X, FLAT_SIDES_X>, with_sides<FLAT_Y, FLAT_SIDES_Y>};

// ---- Stations (1, 2, 3) ----------------------------------------------------------------------------

// The near side stays away where the station's entrance or exit stands beside the tile.
template <int A>
void station(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
    (void)sequence;
    if (element == nullptr)
        return;
    track_paint_setup_station_images(uint8_t(track_element_get_ride(element)), 0);
    paint_add_sprite_box(track_paint_track_colour() | 14445, height, 0, 0, A ? 28 : 32, A ? 32 : 28, 2, 0, 0, 0);
    if (!track_paint_station_is_entry(element, track_paint_station_side(direction))) {
        paint_add_sprite_box(track_paint_third_colour() | (14441 + A), height, A ? -10 : 0, A ? 0 : -10, A ? 1 : 32,
                             A ? 32 : 1, 8, 0, 0, 2);
        track_paint_next_station_image();
    }
    paint_add_sprite_box(track_paint_third_colour() | (14443 + A), height, A ? 10 : 0, A ? 0 : 10, A ? 1 : 32,
                         A ? 32 : 1, 8, A ? 31 : 0, A ? 0 : 31, 2);
    track_paint_station_wall(height, A, 0);
    // The roof over land painted first or on the construction preview.
    if ((g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags & 0x03) != 0)
        track_paint_station_roof(height, A ? 2 : 3, 0);
    paint_wooden_support(uint16_t(height), A, track_paint_supports_colour(), 0);
    paint_block_segments(PAINT_SEGMENTS_ALL);
    paint_push_tunnel(A, uint16_t(height), 6, 0);
    paint_raise_general_support(uint16_t(height + 32));
}
constexpr std::array<TrackPainter, 4> STATION = {station<0>, station<1>, station<0>, station<1>};

// ---- One-tile slopes (4, 6, 9; 10, 15, 12 through them) --------------------------------------------

struct Slope {
    uint32_t m_Track, m_Side1, m_Side2;  // + direction
    int16_t m_SideHeight;
    int8_t m_Extension;
    int16_t m_Top;
    TrackPaintTunnel m_Tunnels[4];
};
constexpr Slope SLOPE_6 = {14460, 14472, 14480, 12, 0, 48, {{0, 10, 0}, {1, 2, 0}, {0, 2, 0}, {1, 10, 0}}};
constexpr Slope SLOPE_9 = {14464, 14476, 14484, 12, 8, 40, {{0, 0, -8}, {1, 10, 8}, {0, 10, 8}, {1, 0, -8}}};
constexpr Slope SLOPE_4 = {14468, 14488, 14492, 16, 8, 56, {{0, 1, -8}, {1, 2, 8}, {0, 2, 8}, {1, 1, -8}}};

template <const Slope& S>
constexpr List slope(int d) {
    const uint32_t k = uint32_t(d);
    List l;
    l.Add(track_op_box(T, S.m_Track + k, 0, {0, 0}, track_axis_lengths(d, 32, 20, 2), track_axis_box(d, 0, 6)));
    l.Add(track_op_metal(4, 3, 0, S.m_Extension));
    l.Add(track_op_block(track_straight_segs(d)));
    track_add_tunnel(l, S.m_Tunnels[d]);
    l.Add(track_op_box(P, S.m_Side1 + k, 0, {0, 0}, track_axis_lengths(d, 32, 1, S.m_SideHeight),
                       track_axis_box(d, 0, 10, 2)));
    l.Add(track_op_box(P, S.m_Side2 + k, 0, {0, 0}, track_axis_lengths(d, 32, 1, S.m_SideHeight),
                       track_axis_box(d, 0, 22, 2)));
    l.Add(track_op_general(S.m_Top));
    return l;
}

// ---- One-tile turn (50; 51 through it) -------------------------------------------------------------

struct Turn {
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    uint16_t m_Segments;
    TrackPaintTunnel m_Tunnels[2];
    uint32_t m_Post;  // 0: none
    TrackPaintBox m_PostBox;
};
constexpr Turn TURN[4] = {
    {{26, 24, 2}, {6, 2, 0}, track_segs(1, 4, 5, 7), {{0, 10, 0}, {}}, 14458, {24, 0, 2}},
    {{26, 26, 2}, {0, 0, 0}, track_segs(0, 4, 5, 6), {{}, {}}, 0, {}},
    {{24, 26, 2}, {2, 6, 0}, track_segs(2, 4, 6, 8), {{1, 10, 0}, {}}, 14459, {0, 24, 2}},
    {{24, 24, 2}, {6, 6, 0}, track_segs(3, 4, 7, 8), {{1, 10, 0}, {0, 10, 0}}, 0, {}},
};
// The sides' first part is a child of the track sprite: it goes straight after it, before
// the column's sprites.
constexpr List turn(int d) {
    const Turn& t = TURN[d];
    List l;
    l.Add(track_op_box(T, 14446 + uint32_t(d), 0, {0, 0}, t.m_Length, t.m_Box));
    l.Add(track_op_metal(4, 3));
    l.Add(track_op_block(t.m_Segments));
    for (const TrackPaintTunnel& tunnel : t.m_Tunnels)
        track_add_tunnel(l, tunnel);
    return l;
}
constexpr List turn_sides(int d) {
    const Turn& t = TURN[d];
    List l;
    l.Add(track_op_box(P, 14454 + uint32_t(d), 0, {0, 0}, {t.m_Length.m_X, t.m_Length.m_Y, 1},
                       {t.m_Box.m_X, t.m_Box.m_Y, 24}));
    if (t.m_Post != 0)
        l.Add(track_op_box(P, t.m_Post, 0, {0, 0}, {5, 5, 6}, t.m_PostBox));
    return l;
}
constexpr List TURN_TRACK[4] = {turn(0), turn(1), turn(2), turn(3)};
constexpr List TURN_SIDES[4] = {turn_sides(0), turn_sides(1), turn_sides(2), turn_sides(3)};

template <int D>
void turn_painter(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
    const Turn& t = TURN[D];
    const bool sides = off_flat_land(element);
    // The track sprite, and off flat land its child, before the column.
    track_paint_run(TURN_TRACK[D], 1, element, direction, height, sequence);
    if (sides)
        paint_add_sprite_child(track_paint_third_colour() | (14450 + D), height, 0, 0, t.m_Length.m_X, t.m_Length.m_Y,
                               t.m_Length.m_Z, t.m_Box.m_X, t.m_Box.m_Y, t.m_Box.m_Z);
    track_paint_run(TURN_TRACK[D] + 1, TURN_TRACK[D].size() - 1, element, direction, height, sequence);
    if (sides)
        track_paint_run(TURN_SIDES[D], TURN_SIDES[D].size(), element, direction, height, sequence);
    paint_raise_general_support(uint16_t(height + 32));
}
constexpr std::array<TrackPainter, 4> TURN_50 = {turn_painter<0>, turn_painter<1>, turn_painter<2>, turn_painter<3>};

// ---- Elements of two and three tiles (201-205) -----------------------------------------------------

enum : uint8_t { COVER, END_X, END_Y };
struct Long {
    uint8_t m_Along;  // 0: the tile's track lies along x, 1: along y
    uint8_t m_Upper;
    int8_t m_Tunnel;              // -1: none, else its side
    TrackPaintXYZ m_UpperLength;  // {0, 0, 0}: the shape's own
    TrackPaintXYZ m_MainLength;
};
constexpr Long tile(int along, uint8_t upper, int tunnel = -1, TrackPaintXYZ upper_length = {},
                    TrackPaintXYZ main_length = {}) {
    return {uint8_t(along), upper, int8_t(tunnel), upper_length, main_length};
}
constexpr int L = 0, R = 1;

// Two-tile elements 201-203 by direction and tile; 203 ends its cover on four tiles.
constexpr Long two_tile(bool ends, int d, int s) {
    const int along = d & 1;
    const bool tunnel = (d == 0 || d == 3) ? s == 0 : s == 1;
    uint8_t upper = COVER;
    if (ends && ((d == 0 && s == 1) || (d == 2 && s == 0)))
        upper = END_X;
    if (ends && ((d == 1 && s == 0) || (d == 3 && s == 1)))
        upper = END_Y;
    return tile(along, upper, tunnel ? along : -1);
}
constexpr Long LONG_204[12] = {
    tile(0, COVER, L),
    tile(0, END_X),
    tile(1, END_Y, R, {23, 2, 4}, {23, 32, 2}),
    tile(1, END_X, -1, {2, 24, 4}, {24, 32, 2}),
    tile(1, COVER),
    tile(0, COVER, L),
    tile(0, END_Y),
    tile(0, COVER),
    tile(1, COVER),
    tile(1, COVER, R),
    tile(1, END_Y),
    tile(0, END_X),
};
constexpr Long LONG_205[12] = {
    tile(0, COVER, L), tile(0, END_X),    tile(1, END_Y, R), tile(1, END_X, -1, {2, 24, 4}, {24, 32, 2}),
    tile(1, COVER),    tile(0, COVER, L), tile(0, END_Y),    tile(0, COVER),
    tile(1, COVER),    tile(1, COVER, R), tile(1, END_Y),    tile(0, END_X, -1, {2, 23, 4}, {32, 23, 2}),
};

// The column and its effects first, then the upper sprite, then the track on its underlay where
// the column drew.
constexpr List long_tile(const Long& t, uint32_t main, uint32_t upper) {
    const int a = t.m_Along;
    TrackPaintXYZ upper_length = track_axis_lengths(a, 32, 26, 1);
    TrackPaintBox upper_box = track_axis_box(a, 0, 3, 24);
    if (t.m_Upper == END_X) {
        upper_length = {2, 26, 4};
        upper_box = {30, 3, 4};
    } else if (t.m_Upper == END_Y) {
        upper_length = {26, 2, 4};
        upper_box = {3, 30, 4};
    }
    if (t.m_UpperLength.m_X != 0)
        upper_length = t.m_UpperLength;
    const TrackPaintXYZ main_length = t.m_MainLength.m_X != 0 ? t.m_MainLength : track_axis_lengths(a, 32, 26, 2);
    List l;
    l.Add(track_op_wooden(a));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    if (t.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tunnel, 10));
    l.Add(track_op_general(32));
    l.Add(track_op_box(T, upper, 0, {0, 0}, upper_length, upper_box));
    l.Add(track_op_two_layer(T, main, 0, {0, 0}, main_length, track_axis_box(a, 0, 3), 3427 + uint32_t(a)));
    return l;
}
template <int BASE, bool ENDS>
constexpr List long_201(int i) {
    const int d = i / 2, s = i % 2;
    const uint32_t main = uint32_t(BASE + 2 * d + s);
    return long_tile(two_tile(ENDS, d, s), main, main + 8);
}
constexpr List long_204(int i) {
    const uint32_t main = uint32_t(14544 + i);
    return long_tile(LONG_204[i], main, main + 12);
}
// 205's images run backwards by direction.
constexpr List long_205(int i) {
    const int d = i / 3, s = i % 3;
    const uint32_t main = uint32_t(14568 + 3 * (3 - d) + s);
    return long_tile(LONG_205[i], main, main + 12);
}
constexpr auto LONG_201_PAINTERS = track_list_painters<long_201<14496, false>, 8>();
constexpr auto LONG_202_PAINTERS = track_list_painters<long_201<14512, false>, 8>();
constexpr auto LONG_203_PAINTERS = track_list_painters<long_201<14528, true>, 8>();
constexpr auto LONG_204_PAINTERS = track_list_painters<long_204, 12>();
constexpr auto LONG_205_PAINTERS = track_list_painters<long_205, 12>();

// ---- The element table -----------------------------------------------------------------------------

constexpr auto SLOPE_SET_PAINTERS = track_lists_painters<4, slope<SLOPE_4>, slope<SLOPE_6>, slope<SLOPE_9>>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_GENTLE_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_each<TRACK_STATION_TYPES, STATION>();
constexpr TrackPaintRow RT67_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_TURN_TINY_LEFT, TURN_50),
    track_row(TRACK_TYPE_GOLF_HOLE_A, LONG_201_PAINTERS),
    track_row(TRACK_TYPE_GOLF_HOLE_B, LONG_202_PAINTERS),
    track_row(TRACK_TYPE_GOLF_HOLE_C, LONG_203_PAINTERS),
    track_row(TRACK_TYPE_GOLF_HOLE_D, LONG_204_PAINTERS),
    track_row(TRACK_TYPE_GOLF_HOLE_E, LONG_205_PAINTERS),
};

}  // namespace

TRACK_PAINT_RIDE_TYPE_ROWS(67, RT67_ROWS, STATION_ROWS, SLOPE_SET_ROWS);
