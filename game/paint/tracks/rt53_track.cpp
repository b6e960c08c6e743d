// Ride type 53: track in pairs of sprites (the track and a thin layer over it or, on the
// slopes, a low side wall) on wooden columns; stations between two platform edges. The
// seven-tile turn and the S-bends have the geometry of ride type 79's; the diagonal types
// draw one sprite (pair) that straddles the corner of the tile that draws it.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/rt60_79.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using List = TrackPaintOpList<8>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr int TUNNEL = 6;

// ---- One-tile types (0, 4, 6, 9, 99; 10, 12, 15 through them) ------------------------------------

struct Tunnel {
    int8_t m_Type;
    int8_t m_Offset;
};

// The track (+ direction, or + axis on level track), its lift offset, the second sprite's
// step, the columns' first slope part (+ direction; 0: none), the tunnels and the top.
struct Single {
    uint32_t m_Track;
    bool m_Level;
    int8_t m_Special;
    Tunnel m_Tunnels[4];
    int16_t m_Top;
};

constexpr Single LEVEL_0 = {21645, true, 0, {{6, 0}, {6, 0}, {6, 0}, {6, 0}}, 32};
constexpr Single LEVEL_99 = {21649, true, 0, {{6, 0}, {6, 0}, {6, 0}, {6, 0}}, 32};
constexpr Single SLOPE_4 = {21661, false, 9, {{7, -8}, {8, 8}, {8, 8}, {7, -8}}, 56};
constexpr Single SLOPE_6 = {21653, false, 1, {{6, 0}, {8, 0}, {8, 0}, {6, 0}}, 48};
constexpr Single SLOPE_9 = {21657, false, 5, {{6, -8}, {14, 8}, {14, 8}, {6, -8}}, 40};

// LIFT: the lift shows other images (level track: + 56 in directions 0 and 1, + 60 in 2 and 3).
template <const Single& S, bool LIFT>
constexpr List single_ops(int d) {
    const uint32_t track = S.m_Track + uint32_t(S.m_Level ? (d & 1) : d);
    const TrackPaintVariant v = !LIFT ? TrackPaintVariant{} : track_lift(S.m_Level && d >= 2 ? 60 : 56);
    List l;
    l.Add(track_op_box(T, track, 0, {0, 0}, track_axis_lengths(d, 32, 27, 3), track_axis_box(d, 0, 2), v));
    if (S.m_Level)
        l.Add(track_op_box(T, track + 2, 0, {0, 0}, track_axis_lengths(d, 32, 27, 1), track_axis_box(d, 0, 2, 27), v));
    else
        l.Add(track_op_box(T, track + 12, 0, {0, 0}, track_axis_lengths(d, 32, 1, 10), track_axis_box(d, 0, 26, 5), v));
    l.Add(track_op_wooden(d & 1, S.m_Special == 0 ? 0 : S.m_Special + d));
    l.Add(track_op_tunnel(d & 1, S.m_Tunnels[d].m_Type, S.m_Tunnels[d].m_Offset));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_general(S.m_Top));
    return l;
}

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

constexpr List station_base(int a) {
    List l;
    l.Add(track_op_box(T, 21649 + uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 27, 3), track_axis_box(a, 0, 2)));
    l.Add(track_op_wooden(a));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(a, TUNNEL));
    return l;
}
constexpr List STATION_BASE[2] = {station_base(0), station_base(1)};

// ---- Turns and S-bends (16, 17, 38, 39, 42, 43) ---------------------------------------------------

// Ride type 79's images of the same geometry lie this far below ride type 53's.
constexpr uint32_t IMAGE_SHIFT_17 = 21757 - 20927;
constexpr uint32_t IMAGE_SHIFT_S_BEND = 21927 - 20987;

// Track type 17: the track as a sprite whose box starts at its offset, the layer over it.
constexpr List turn_17(int i) {
    const rt60_79::Tile& t = rt60_79::TURN_17[i / 7][i % 7];
    List l;
    if (t.m_Body != 0) {
        const uint32_t track = t.m_Body + IMAGE_SHIFT_17;
        l.Add(track_op_sprite(T, track, 0, {t.m_X, t.m_Y}, {t.m_L, t.m_W, 3}));
        l.Add(track_op_box(T, track + 20, 0, {t.m_X, t.m_Y}, {t.m_L, t.m_W, 1}, {t.m_X, t.m_Y, 27}));
        l.Add(track_op_wooden(t.m_Support));
    }
    l.Add(track_op_block(t.m_Segments));
    if (t.m_Body != 0 && t.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tunnel, TUNNEL));
    l.Add(track_op_general(32));
    return l;
}

// The S-bends' directions 0 and 1 (2 and 3 read them from the other end).
template <const rt60_79::Tile (&TILES)[2][4]>
constexpr rt60_79::List s_bend(int i) {
    rt60_79::Tile t = TILES[i / 4][i % 4];
    t.m_Body += IMAGE_SHIFT_S_BEND;
    return rt60_79::tile_ops(t, t.m_Body + 16);
}

// Track type 43's tiles 0, 2, 3 (tile 1 only raises the general support).
struct Turn4Tile {
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    int8_t m_Support;  // -1: none
    uint16_t m_Segments;
    int8_t m_Tunnel;
};
constexpr uint16_t ALL = PAINT_SEGMENTS_ALL;
constexpr Turn4Tile TURN_43[4][3] = {
    {{{32, 20, 3}, {0, 6, 0}, 4, ALL, 0},
     {{16, 16, 3}, {16, 16, 0}, -1, track_segs(3, 4, 7, 8), -1},
     {{20, 32, 3}, {6, 0, 0}, 4, ALL, 1}},
    {{{20, 32, 3}, {6, 0, 0}, 5, track_segs(0, 1, 2, 3, 4, 5, 6, 8), -1},
     {{16, 16, 3}, {16, 0, 0}, -1, track_segs(1, 4, 5, 7), -1},
     {{32, 20, 3}, {0, 6, 0}, 5, ALL, 0}},
    {{{32, 20, 3}, {0, 6, 0}, 2, ALL, -1},
     {{16, 16, 3}, {0, 0, 0}, -1, track_segs(0, 4, 5, 6), -1},
     {{20, 32, 3}, {6, 0, 0}, 2, ALL, -1}},
    {{{20, 32, 3}, {6, 0, 0}, 3, ALL, 1},
     {{16, 16, 3}, {0, 16, 0}, -1, track_segs(2, 4, 6, 8), -1},
     {{32, 20, 3}, {0, 6, 0}, 3, ALL, -1}},
};
constexpr List turn_43(int i) {
    const int d = i / 4, s = i % 4;
    List l;
    if (s != 1) {
        const int k = s == 0 ? 0 : s - 1;
        const Turn4Tile& t = TURN_43[d][k];
        const uint32_t track = 21733 + uint32_t(3 * d + k);
        l.Add(track_op_box(T, track, 0, {0, 0}, t.m_Length, t.m_Box));
        l.Add(track_op_box(T, track + 12, 0, {0, 0}, {t.m_Length.m_X, t.m_Length.m_Y, 1},
                           {t.m_Box.m_X, t.m_Box.m_Y, 27}));
        if (t.m_Support >= 0)
            l.Add(track_op_wooden(t.m_Support));
        l.Add(track_op_block(t.m_Segments));
        if (t.m_Tunnel >= 0)
            l.Add(track_op_tunnel(t.m_Tunnel, TUNNEL));
    }
    l.Add(track_op_general(32));
    return l;
}

// ---- Five-tile curves (133, 134; 135, 136 through them) ---------------------------------------------

// A tile: the track's box and lengths (lengths 0: a column only), the layer's lengths where
// they differ, the column (-1: none) and the tunnel side (-1: none).
struct CurveTile {
    TrackPaintXY m_Box;
    TrackPaintXY m_Length;
    int8_t m_Support;
    int8_t m_Tunnel = -1;
    TrackPaintXY m_Layer{};
};
constexpr CurveTile CURVE_133[4][5] = {
    {{{0, 0}, {32, 32}, 0, 0}, {{0, 0}, {32, 16}, 0}, {{0, 16}, {16, 16}, 3}, {{}, {}, 5}, {{16, 16}, {16, 16}, -1}},
    {{{0, 0}, {32, 32}, 1},
     {{0, 0}, {16, 34}, 1, -1, {16, 32}},
     {{16, 16}, {16, 16}, 4},
     {{}, {}, 2},
     {{16, 0}, {18, 16}, -1, -1, {16, 16}}},
    {{{0, 0}, {32, 32}, 0}, {{0, 16}, {32, 16}, 0}, {{16, 0}, {16, 16}, 5}, {{}, {}, 3}, {{0, 0}, {16, 16}, -1}},
    {{{0, 0}, {32, 32}, 1, 1}, {{16, 0}, {16, 32}, 1}, {{0, 0}, {16, 16}, 2}, {{}, {}, 4}, {{0, 16}, {16, 16}, -1}},
};
constexpr CurveTile CURVE_134[4][5] = {
    {{{0, 0}, {32, 32}, 0, 0}, {{0, 16}, {32, 16}, 0}, {{0, 0}, {16, 16}, 2}, {{}, {}, 4}, {{16, 0}, {16, 16}, -1}},
    {{{0, 0}, {32, 32}, 1}, {{16, 0}, {16, 32}, 1}, {{0, 16}, {16, 16}, 3}, {{}, {}, 5}, {{0, 0}, {16, 16}, -1}},
    {{{0, 0}, {32, 32}, 0},
     {{0, 0}, {34, 16}, 0, -1, {32, 16}},
     {{4, 4}, {28, 28}, 4},
     {{}, {}, 2},
     {{0, 16}, {16, 18}, -1, -1, {16, 16}}},
    {{{0, 0}, {32, 32}, 1, 1}, {{0, 0}, {16, 32}, 1}, {{16, 0}, {16, 16}, 5}, {{}, {}, 3}, {{16, 16}, {16, 16}, -1}},
};

template <const CurveTile (&TILES)[4][5], uint32_t FIRST>
constexpr List curve(int i) {
    const int d = i / 5, s = i % 5;
    const CurveTile& t = TILES[d][s];
    List l;
    if (t.m_Length.m_X != 0) {
        const uint32_t track = FIRST + uint32_t(4 * d + (s == 4 ? 3 : s));
        const TrackPaintXY layer = t.m_Layer.m_X != 0 ? t.m_Layer : t.m_Length;
        l.Add(track_op_box(T, track, 0, {0, 0}, {t.m_Length.m_X, t.m_Length.m_Y, 3}, {t.m_Box.m_X, t.m_Box.m_Y, 0}));
        l.Add(track_op_box(T, track + 16, 0, {0, 0}, {layer.m_X, layer.m_Y, 1}, {t.m_Box.m_X, t.m_Box.m_Y, 27}));
    }
    if (t.m_Support >= 0)
        l.Add(track_op_wooden(t.m_Support));
    l.Add(track_op_block(ALL));
    if (t.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tunnel, TUNNEL));
    l.Add(track_op_general(32));
    return l;
}

// ---- Diagonals (141, 142, 144, 147; 148, 150, 153 the same run the other way) ---------------

// Which tile of a direction draws the sprite (and in directions 0 and 2 the layer), and the
// columns of the two middle tiles.
constexpr int8_t DIAGONAL_SPRITE_TILE[4] = {1, 3, 2, 0};
constexpr int8_t DIAGONAL_COLUMNS[4][4] = {{-1, 2, 4, -1}, {-1, 3, 5, -1}, {-1, 4, 2, -1}, {-1, 5, 3, -1}};

struct Diagonal {
    uint32_t m_First;  // the sprite of direction 0 of the rising type; its layers follow at + 4
    int8_t m_Turn;     // 2: drawn as the rising type turned by two
    int8_t m_LayerZ;
    bool m_Raised;  // columns of the variant form at h + 16
    int16_t m_Top;
    int16_t m_FirstTop;  // direction 0's first tile
};
constexpr Diagonal DIAGONAL_141 = {21861, 0, 27, false, 32, 32};
constexpr Diagonal DIAGONAL_144 = {21867, 0, 35, false, 48, 48};
constexpr Diagonal DIAGONAL_147 = {21873, 0, 35, true, 56, 56};
constexpr Diagonal DIAGONAL_142 = {21879, 0, 43, true, 56, 56};
constexpr Diagonal DIAGONAL_153 = {21867, 2, 35, false, 48, 48};
constexpr Diagonal DIAGONAL_150 = {21873, 2, 35, true, 56, 48};
constexpr Diagonal DIAGONAL_148 = {21879, 2, 43, true, 56, 56};

template <const Diagonal& D>
constexpr List diagonal(int i) {
    const int d = i / 4, s = i % 4;
    const int e = (d + D.m_Turn) & 3;  // the rising type's direction whose sprites are drawn
    List l;
    if (s == DIAGONAL_SPRITE_TILE[d]) {
        l.Add(track_op_box(T, D.m_First + uint32_t(e), 0, {-16, -16}, {32, 32, 3}, {-16, -16, 0}, track_lift(24)));
        if ((d & 1) == 0)
            l.Add(track_op_box(T, D.m_First + 4 + uint32_t(e / 2), 0, {-16, -16}, {32, 32, 1}, {-16, -16, D.m_LayerZ},
                               track_lift(24)));
    }
    const int column = s == 1 || s == 2 ? DIAGONAL_COLUMNS[d][s] : -1;
    if (column >= 0) {
        if (D.m_Raised)
            l.Add(track_op_wooden_variant(column, 0, 16));
        else
            l.Add(track_op_wooden(column));
    }
    l.Add(track_op_block(ALL));
    l.Add(track_op_general(d == 0 && s == 0 ? D.m_FirstTop : D.m_Top));
    return l;
}

// ---- The table -------------------------------------------------------------------------------------

constexpr auto LEVEL_0_PAINTERS = track_list_painters<single_ops<LEVEL_0, true>, 4>();
constexpr auto LEVEL_99_PAINTERS = track_axis_painters<single_ops<LEVEL_99, false>>();
constexpr auto STATION_PAINTERS = TrackPlatformStation<STATION_BASE, 9>::painters();
constexpr auto TURN_17_PAINTERS = track_list_painters<turn_17, 28>();
constexpr auto TURN_43_PAINTERS = track_list_painters<turn_43, 16>();
constexpr auto S_BEND_38_PAINTERS = track_list_painters<s_bend<rt60_79::S_BEND_38>, 8>();
constexpr auto S_BEND_39_PAINTERS = track_list_painters<s_bend<rt60_79::S_BEND_39>, 8>();
constexpr auto CURVE_133_PAINTERS = track_list_painters<curve<CURVE_133, 21829>, 20>();
constexpr auto CURVE_134_PAINTERS = track_list_painters<curve<CURVE_134, 21797>, 20>();

constexpr auto DIAGONAL_PAINTERS =
    track_lists_painters<16, diagonal<DIAGONAL_141>, diagonal<DIAGONAL_142>, diagonal<DIAGONAL_144>,
                         diagonal<DIAGONAL_147>, diagonal<DIAGONAL_148>, diagonal<DIAGONAL_150>,
                         diagonal<DIAGONAL_153>>();
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_GENTLE_TYPES, DIAGONAL_PAINTERS>();
constexpr auto SLOPE_SET_PAINTERS =
    track_lists_painters<4, single_ops<SLOPE_4, true>, single_ops<SLOPE_6, true>, single_ops<SLOPE_9, true>>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_GENTLE_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
constexpr TrackPaintRow RT53_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, LEVEL_0_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_17_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, S_BEND_38_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, S_BEND_39_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_43_PAINTERS),
    track_row(TRACK_TYPE_BRAKES, LEVEL_99_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, CURVE_133_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, CURVE_134_PAINTERS),
};

}  // namespace

TRACK_PAINT_RIDE_TYPE_ROWS(53, RT53_ROWS, STATION_ROWS, DIAGONAL_ROWS, SLOPE_SET_ROWS);
