// Ride type 13: every tile that draws has its track and a second sprite (a tall side wall on
// the one-tile types, a thin top layer 27 above the track on the turns), on metal columns of
// type 0: the one-tile types stand theirs on every other tile only. Stations lie on the floor
// between two platform edges. The half turns are two quarter turns of the four- or
// seven-tile geometry read from a ring of quarters.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using List = TrackPaintOpList<8>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr int COLUMN = 0;

// ---- One-tile types -------------------------------------------------------------------------------

struct Tunnel {
    int8_t m_Type;
    int8_t m_Offset;
};

// The track (+ direction, or + axis on level track), the second sprite's step and wall
// height, the image rule, the column's extension, the tunnel of each direction, the top.
struct Single {
    uint32_t m_Track;
    bool m_ByAxis;
    uint8_t m_Step;
    int16_t m_Wall;
    TrackPaintVariant m_Variant;
    int16_t m_Extension;
    Tunnel m_Tunnels[4];
    int16_t m_Top;
};

constexpr Tunnel FLAT_TUNNELS[4] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
constexpr Tunnel GENTLE_TUNNELS[4] = {{0, -8}, {12, 8}, {12, 8}, {0, -8}};
constexpr Tunnel UP_TUNNELS[4] = {{0, 0}, {2, 0}, {2, 0}, {0, 0}};
constexpr Single single(uint32_t track, bool by_axis, int step, int wall, TrackPaintVariant v, int extension,
                        const Tunnel (&tunnels)[4], int top) {
    Single s{track, by_axis, uint8_t(step), int16_t(wall), v, int16_t(extension), {}, int16_t(top)};
    for (int d = 0; d < 4; ++d)
        s.m_Tunnels[d] = tunnels[d];
    return s;
}
constexpr Tunnel STEEP_TUNNELS[4] = {{1, -8}, {2, 8}, {2, 8}, {1, -8}};

constexpr Single LEVEL_0 = single(14607, true, 2, 27, track_lift(4), 0, FLAT_TUNNELS, 32);
constexpr Single LEVEL_99 = single(14617, true, 2, 27, {}, 0, FLAT_TUNNELS, 32);
constexpr Single LEVEL_216 = single(14621, true, 4, 27, track_block_closed(2), 0, FLAT_TUNNELS, 32);
constexpr Single SLOPE_4 = single(14645, false, 4, 51, track_lift(24), 8, STEEP_TUNNELS, 56);
constexpr Single SLOPE_6 = single(14629, false, 4, 43, track_lift(24), 3, UP_TUNNELS, 48);
constexpr Single SLOPE_9 = single(14637, false, 4, 35, track_lift(24), 6, GENTLE_TUNNELS, 40);
constexpr Single BANK_18 = single(14677, false, 4, 27, {}, 0, FLAT_TUNNELS, 32);
constexpr Single BANK_19 = single(14685, false, 4, 27, {}, 0, FLAT_TUNNELS, 32);
constexpr Single BANK_24 = single(14709, false, 4, 27, {}, 3, UP_TUNNELS, 48);
constexpr Single BANK_25 = single(14717, false, 4, 27, {}, 3, UP_TUNNELS, 48);
constexpr Single BANK_26 = single(14693, false, 4, 27, {}, 6, GENTLE_TUNNELS, 40);
constexpr Single BANK_27 = single(14701, false, 4, 27, {}, 6, GENTLE_TUNNELS, 40);
constexpr Single BANK_32 = single(14725, false, 4, 27, {}, 0, FLAT_TUNNELS, 32);

template <const Single& S>
constexpr List single_ops(int d) {
    const uint32_t track = S.m_Track + uint32_t(S.m_ByAxis ? (d & 1) : d);
    List l;
    l.Add(track_op_box(T, track, 0, {0, 0}, track_axis_lengths(d, 32, 20, 3), track_axis_box(d, 0, 6), S.m_Variant));
    l.Add(track_op_box(T, track + S.m_Step, 0, {0, 0}, track_axis_lengths(d, 32, 1, S.m_Wall), track_axis_box(d, 0, 27),
                       S.m_Variant));
    l.Add(track_op_metal_alternate(4, COLUMN, 0, S.m_Extension));
    l.Add(track_op_block(track_straight_segs(d)));
    l.Add(track_op_tunnel(d & 1, S.m_Tunnels[d].m_Type, S.m_Tunnels[d].m_Offset));
    l.Add(track_op_general(S.m_Top));
    return l;
}

// ---- Turns, S-bends and half turns ----------------------------------------------------------------

// A drawn tile: the box offset and lengths of both sprites, the segments, the column's
// segment (-1: none) and extension, the tunnel side (-1: none) and its offset, the sprite
// offset, and the second sprite's lengths where they differ.
struct TurnTile {
    TrackPaintXY m_Box;
    TrackPaintXY m_Length;
    uint16_t m_Segments;
    int8_t m_Column;
    int8_t m_Tunnel;
    TrackPaintXY m_Offset{};
    TrackPaintXY m_SecondLength{};  // {0, 0}: the first's
    int8_t m_Extension = 0;
    int8_t m_TunnelOffset = 0;
};

constexpr List turn_ops(const TurnTile& t, uint32_t image, uint32_t step) {
    const TrackPaintXY second = t.m_SecondLength.m_X != 0 ? t.m_SecondLength : t.m_Length;
    List l;
    l.Add(track_op_box(T, image, 0, t.m_Offset, {t.m_Length.m_X, t.m_Length.m_Y, 3}, {t.m_Box.m_X, t.m_Box.m_Y, 0}));
    l.Add(track_op_box(T, image + step, 0, t.m_Offset, {second.m_X, second.m_Y, 1}, {t.m_Box.m_X, t.m_Box.m_Y, 27}));
    if (t.m_Column >= 0)
        l.Add(track_op_metal(t.m_Column, COLUMN, 0, t.m_Extension));
    l.Add(track_op_block(t.m_Segments));
    if (t.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tunnel, 0, t.m_TunnelOffset));
    l.Add(track_op_general(32));
    return l;
}
constexpr List blank_ops() {
    List l;
    l.Add(track_op_general(32));
    return l;
}

// The seven-tile turn's drawn tiles 0, 2, 3, 5, 6 by direction, as track type 23 draws them.
constexpr TurnTile TURN_7[4][5] = {
    {{{0, 6}, {32, 20}, track_segs(2, 4, 6, 7), 4, 0},
     {{0, 16}, {32, 16}, track_segs(2, 3, 4, 6, 7, 8), -1, -1},
     {{0, 0}, {16, 16}, track_segs(0, 4, 5, 6), -1, -1},
     {{16, 0}, {16, 32}, track_segs(1, 3, 4, 5, 7, 8), -1, -1},
     {{6, 0}, {20, 32}, track_segs(1, 4, 5, 8), 4, 1}},
    {{{6, 0}, {20, 32}, track_segs(3, 4, 5, 8), 4, -1},
     {{16, 0}, {16, 32}, track_segs(1, 3, 4, 5, 7, 8), -1, -1},
     {{0, 16}, {16, 16}, track_segs(2, 4, 6, 8), -1, -1},
     {{0, 0}, {32, 16}, track_segs(0, 1, 4, 5, 6, 7), -1, -1},
     {{0, 6}, {32, 20}, track_segs(0, 4, 6, 7), 4, 0}},
    {{{0, 6}, {32, 20}, track_segs(1, 4, 6, 7), 4, -1},
     {{0, 0}, {32, 16}, track_segs(0, 1, 4, 5, 6, 7), -1, -1},
     {{16, 16}, {16, 16}, track_segs(3, 4, 7, 8), -1, -1},
     {{0, 0}, {16, 32}, track_segs(0, 2, 4, 5, 6, 8), -1, -1},
     {{6, 0}, {20, 32}, track_segs(2, 4, 5, 8), 4, -1}},
    {{{6, 0}, {20, 32}, track_segs(0, 4, 5, 8), 4, 1},
     {{0, 0}, {16, 32}, track_segs(0, 2, 4, 5, 6, 8), -1, -1},
     {{16, 0}, {16, 16}, track_segs(1, 4, 5, 7), -1, -1},
     {{0, 16}, {32, 16}, track_segs(2, 3, 4, 6, 7, 8), -1, -1},
     {{0, 6}, {32, 20}, track_segs(3, 4, 6, 7), 4, -1}},
};
// Track type 17 offsets its sprites where 23 keeps them at the box; two tiles have lengths of
// their own.
constexpr TrackPaintXY TURN_17_OFFSETS[4][5] = {
    {{0, 2}, {0, 16}, {0, 0}, {16, 0}, {2, 0}},
    {{2, 0}, {16, 0}, {0, 16}, {0, 0}, {0, 2}},
    {{0, 2}, {0, 0}, {16, 16}, {0, 0}, {2, 0}},
    {{2, 0}, {0, 0}, {16, 0}, {0, 16}, {0, 2}},
};
constexpr TurnTile turn_17_tile(int d, int k) {
    TurnTile t = TURN_7[d][k];
    t.m_Offset = TURN_17_OFFSETS[d][k];
    if (d == 0 && k == 0)
        t.m_SecondLength = {32, 30};
    if (d == 1 && k == 1)
        t.m_Length = {16, 34};
    return t;
}

// The four-tile turn's drawn tiles 0, 2, 3.
constexpr TurnTile TURN_4[4][3] = {
    {{{0, 6}, {32, 20}, track_segs(2, 4, 6, 7), 4, 0},
     {{16, 16}, {16, 16}, track_segs(3, 4, 7, 8), -1, -1},
     {{6, 0}, {20, 32}, track_segs(1, 4, 5, 8), 4, 1}},
    {{{6, 0}, {20, 32}, track_segs(3, 4, 5, 8), 4, -1},
     {{16, 0}, {16, 16}, track_segs(1, 4, 5, 7), -1, -1},
     {{0, 6}, {32, 20}, track_segs(0, 4, 6, 7), 4, 0}},
    {{{0, 6}, {32, 20}, track_segs(1, 4, 6, 7), 4, -1},
     {{0, 0}, {16, 16}, track_segs(0, 4, 5, 6), -1, -1},
     {{6, 0}, {20, 32}, track_segs(2, 4, 5, 8), 4, -1}},
    {{{6, 0}, {20, 32}, track_segs(0, 4, 5, 8), 4, 1},
     {{0, 16}, {16, 16}, track_segs(2, 4, 6, 8), -1, -1},
     {{0, 6}, {32, 20}, track_segs(3, 4, 6, 7), 4, -1}},
};

// The drawn tile k of tile s of a quarter turn of `tiles` tiles (-1: a blank tile).
constexpr int drawn_tile(int tiles, int s) {
    if (tiles == 4)
        return s == 0 ? 0 : s == 1 ? -1 : s - 1;
    return s == 0 ? 0 : s == 1 || s == 4 ? -1 : s <= 3 ? s - 1 : s - 2;
}

// Track types 17 and 23 (FIRST: the first image; OFFSETS: 17's sprite offsets and lengths).
template <uint32_t FIRST, bool OFFSETS>
constexpr List turn_7(int i) {
    const int d = i / 7, k = drawn_tile(7, i % 7);
    if (k < 0)
        return blank_ops();
    return turn_ops(OFFSETS ? turn_17_tile(d, k) : TURN_7[d][k], FIRST + uint32_t(5 * d + k), 20);
}
// Track types 43 and 45.
template <uint32_t FIRST>
constexpr List turn_4(int i) {
    const int d = i / 4, k = drawn_tile(4, i % 4);
    if (k < 0)
        return blank_ops();
    return turn_ops(TURN_4[d][k], FIRST + uint32_t(3 * d + k), 12);
}

// The S-bends' directions 0 and 1, every tile drawn.
constexpr TurnTile S_BEND_38[2][4] = {
    {{{0, 2}, {32, 27}, track_segs(0, 4, 6, 7), 4, 0},
     {{0, 0}, {32, 26}, track_segs(0, 1, 4, 5, 6, 7), 5, -1},
     {{0, 6}, {32, 26}, track_segs(2, 3, 4, 6, 7, 8), -1, -1},
     {{0, 2}, {32, 27}, track_segs(3, 4, 6, 7), 4, -1}},
    {{{2, 0}, {27, 32}, track_segs(2, 4, 5, 8), 4, -1},
     {{0, 0}, {26, 32}, track_segs(0, 2, 4, 5, 6, 8), 6, -1, {}, {}, 1},
     {{6, 0}, {26, 32}, track_segs(1, 3, 4, 5, 7, 8), -1, -1},
     {{2, 0}, {27, 32}, track_segs(1, 4, 5, 8), 4, 1}},
};
constexpr TurnTile S_BEND_39[2][4] = {
    {{{0, 2}, {32, 27}, track_segs(2, 4, 6, 7), 4, 0},
     {{0, 6}, {32, 26}, track_segs(2, 3, 4, 6, 7, 8), 8, -1},
     {{0, 0}, {32, 26}, track_segs(0, 1, 4, 5, 6, 7), -1, -1},
     {{0, 2}, {32, 27}, track_segs(1, 4, 6, 7), 4, -1}},
    {{{2, 0}, {27, 32}, track_segs(3, 4, 5, 8), 4, -1},
     {{6, 0}, {26, 32}, track_segs(1, 3, 4, 5, 7, 8), 7, -1},
     {{0, 0}, {26, 32}, track_segs(0, 2, 4, 5, 6, 8), -1, -1},
     {{2, 0}, {27, 32}, track_segs(0, 4, 5, 8), 4, 1}},
};
template <const TurnTile (&TILES)[2][4], uint32_t FIRST>
constexpr List s_bend(int i) {
    const int d = i / 4, s = i % 4;
    return turn_ops(TILES[d][s], FIRST + uint32_t(4 * d + s), 16);
}

// Half turns: quarter q of a ring is the quarter turn's direction q with images of the ring's
// own; its first and last tiles take one more segment and columns extended by the ring.
struct Ring {
    uint32_t m_First;
    int8_t m_Extension[2];  // first, last tile
    int8_t m_Tunnel[2];     // offsets of the start's and the end's tunnels
};
constexpr uint8_t RING_FIRST_SEGMENT[4] = {8, 7, 5, 6};
constexpr uint8_t RING_LAST_SEGMENT[4] = {7, 5, 6, 8};

template <int TILES, const Ring& R>
constexpr List ring(int i) {
    constexpr int DRAWN = TILES == 4 ? 3 : 5;
    const int q = i / TILES, t = i % TILES, k = drawn_tile(TILES, t);
    if (k < 0)
        return blank_ops();
    TurnTile g = TILES == 4 ? TURN_4[q][k] : TURN_7[q][k];
    const bool first = t == 0;
    if (first)
        g.m_Segments = uint16_t(g.m_Segments | (1u << RING_FIRST_SEGMENT[q]));
    if (t == TILES - 1)
        g.m_Segments = uint16_t(g.m_Segments | (1u << RING_LAST_SEGMENT[q]));
    if (g.m_Column >= 0)
        g.m_Extension = R.m_Extension[first ? 0 : 1];
    // The start's tunnels are those of quarter 0's and 3's first tiles, the end's those of
    // quarter 0's and 1's last.
    g.m_TunnelOffset = R.m_Tunnel[first ? 0 : 1];
    return turn_ops(g, R.m_First + uint32_t(DRAWN * q + k), TILES == 4 ? 12 : 20);
}

constexpr Ring RING_88 = {14893, {2, 6}, {0, 8}};
constexpr Ring RING_90 = {14917, {6, 2}, {8, 0}};
constexpr Ring RING_92 = {14941, {1, 7}, {0, 8}};
constexpr Ring RING_94 = {14981, {7, 1}, {8, 0}};

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

constexpr List station_base(int a) {
    List l;
    l.Add(
        track_op_box(T, 14615 + uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 20, 2), track_axis_box(a, 0, 6, 3)));
    l.Add(track_op_sprite(TRACK_COLOUR_3, 22467 + uint32_t(a), 0, {0, 0}, {32, 32, 2}));
    l.Add(track_op_metal(a ? 6 : 5, COLUMN));
    l.Add(track_op_metal(a ? 7 : 8, COLUMN));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(a, 6));
    return l;
}
constexpr List STATION_BASE[2] = {station_base(0), station_base(1)};

// ---- The table -------------------------------------------------------------------------------------

constexpr auto LEVEL_0_PAINTERS = track_axis_painters<single_ops<LEVEL_0>>();
constexpr auto LEVEL_99_PAINTERS = track_axis_painters<single_ops<LEVEL_99>>();
constexpr auto LEVEL_216_PAINTERS = track_axis_painters<single_ops<LEVEL_216>>();
constexpr auto STATION_PAINTERS = TrackPlatformStation<STATION_BASE>::painters();
constexpr auto TURN_17_PAINTERS = track_list_painters<turn_7<14733, true>, 28>();
constexpr auto TURN_23_PAINTERS = track_list_painters<turn_7<14773, false>, 28>();
constexpr auto TURN_43_PAINTERS = track_list_painters<turn_4<14813>, 16>();
constexpr auto TURN_45_PAINTERS = track_list_painters<turn_4<14837>, 16>();
constexpr auto S_BEND_38_PAINTERS = track_list_painters<s_bend<S_BEND_38, 14861>, 8>();
constexpr auto S_BEND_39_PAINTERS = track_list_painters<s_bend<S_BEND_39, 14869>, 8>();
constexpr auto RING_88_PAINTERS = track_list_painters<ring<4, RING_88>, 16>();
constexpr auto RING_90_PAINTERS = track_list_painters<ring<4, RING_90>, 16>();
constexpr auto RING_92_PAINTERS = track_list_painters<ring<7, RING_92>, 28>();
constexpr auto RING_94_PAINTERS = track_list_painters<ring<7, RING_94>, 28>();

constexpr auto SLOPE_SET_PAINTERS =
    track_lists_painters<4, single_ops<SLOPE_4>, single_ops<SLOPE_6>, single_ops<SLOPE_9>>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_GENTLE_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto BANK_SET_PAINTERS =
    track_lists_painters<4, single_ops<BANK_18>, single_ops<BANK_19>, single_ops<BANK_24>, single_ops<BANK_25>,
                         single_ops<BANK_26>, single_ops<BANK_27>, single_ops<BANK_32>>();
constexpr auto BANK_SET_ROWS = track_rows_family<TRACK_BANK_TYPES, BANK_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
constexpr TrackPaintRow RT13_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, LEVEL_0_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_17_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_RIGHT, TURN_23_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, S_BEND_38_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, S_BEND_39_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_43_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_RIGHT, TURN_45_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_UP_RIGHT, 8, RING_88_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_DOWN_RIGHT, 8, RING_90_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_UP_RIGHT, 14, RING_92_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_DOWN_RIGHT, 14, RING_94_PAINTERS),
    track_row(TRACK_TYPE_BRAKES, LEVEL_99_PAINTERS),
    track_row(TRACK_TYPE_BLOCK_BRAKES, LEVEL_216_PAINTERS),
};

}  // namespace

TRACK_PAINT_RIDE_TYPE_ROWS(13, RT13_ROWS, STATION_ROWS, SLOPE_SET_ROWS, BANK_SET_ROWS);
