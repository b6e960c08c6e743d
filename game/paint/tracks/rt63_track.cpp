// Ride type 63: track drawn 32 above its elements on metal columns of type 3. Every piece
// takes its segments before it asks for its column, so the column always stands on a free
// segment beside the track and reaches it with a crossbeam. Directions 1-3 of the turns,
// shifts and curves are direction 0's turned by the segment map and the box rule.
#include "game/paint/tracks/station_track.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using List = TrackPaintOpList<6>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr int SUPPORT = 3;
constexpr int TRACK_Z = 32;
constexpr int TUNNEL = 9;

// One tile of a piece: its sprite (image 0: none), the segments it takes, its column
// (segment -1: none) and its tunnel (side -1: none).
struct Tile {
    uint32_t m_Image = 0;
    int16_t m_Lx = 0, m_Ly = 0, m_Bx = 0, m_By = 0;
    uint16_t m_Segments = 0;
    int8_t m_Support = -1;
    int8_t m_Tunnel = -1;
};

// The tile's painter: sprite, segments, column (alternate tiles for one-tile pieces), tunnel,
// general support height.
constexpr List tile_ops(const Tile& t, int bz, int support_dz, int general, bool alternate = false,
                        TrackPaintXY offset = {0, 0}, uint8_t tunnel_type = TUNNEL, int tunnel_offset = 0) {
    List l;
    if (t.m_Image != 0)
        l.Add(track_op_box(T, t.m_Image, TRACK_Z, offset, {t.m_Lx, t.m_Ly, 4}, {t.m_Bx, t.m_By, bz}));
    if (t.m_Segments != 0)
        l.Add(track_op_block(t.m_Segments));
    if (t.m_Support >= 0)
        l.Add(alternate ? track_op_metal_alternate(t.m_Support, SUPPORT, support_dz)
                        : track_op_metal(t.m_Support, SUPPORT, support_dz));
    if (t.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tunnel, tunnel_type, tunnel_offset));
    l.Add(track_op_general(general));
    return l;
}

// ---- Turning by one direction ----------------------------------------------------------------------

constexpr uint8_t SEGMENT_TURN[PAINT_SEGMENT_COUNT] = {2, 0, 3, 1, 4, 6, 8, 5, 7};

constexpr uint16_t turn_segments(uint16_t mask) {
    uint16_t out = 0;
    for (int s = 0; s < PAINT_SEGMENT_COUNT; ++s)
        if (mask & (1u << s))
            out = uint16_t(out | (1u << SEGMENT_TURN[s]));
    return out;
}
constexpr int8_t turn_segment(int8_t segment) { return segment < 0 ? segment : int8_t(SEGMENT_TURN[segment]); }

// Segments, column segment and box of the next direction; image and tunnel stay.
constexpr Tile turn(Tile t, int times, bool box = true) {
    for (int i = 0; i < times; ++i) {
        t.m_Segments = turn_segments(t.m_Segments);
        t.m_Support = turn_segment(t.m_Support);
        if (box) {
            const Tile was = t;
            t.m_Lx = was.m_Ly;
            t.m_Ly = was.m_Lx;
            t.m_Bx = was.m_By;
            t.m_By = int16_t(32 - was.m_Bx - was.m_Lx);
        }
    }
    return t;
}

// ---- One-tile pieces (track types 0, 4, 6, 9; 10, 12, 15 through them) ------------------------------

struct Straight {
    uint32_t m_Images[4];
    int m_Bz;
    int m_Support;  // column height above h
    int8_t m_Segments[4];
    TrackPaintTunnel m_Tunnels[4];
    int m_General;
};
constexpr Straight FLAT = {
    {0x652C, 0x652D, 0x652C, 0x652D}, 0, 42, {4, 4, 4, 4}, {{0, 9, 0}, {1, 9, 0}, {0, 9, 0}, {1, 9, 0}}, 48};
constexpr Straight SLOPE_6 = {
    {0x6580, 0x6581, 0x6582, 0x6583}, 8, 52, {6, 8, 7, 5}, {{0, 9, 0}, {1, 8, 0}, {0, 8, 0}, {1, 9, 0}}, 64};
constexpr Straight SLOPE_9 = {
    {0x6584, 0x6585, 0x6586, 0x6587}, 8, 50, {6, 8, 7, 5}, {{0, 9, -8}, {1, 15, 8}, {0, 15, 8}, {1, 9, -8}}, 56};
constexpr Straight SLOPE_4 = {
    {0x6588, 0x6589, 0x658A, 0x658B}, 16, 60, {6, 8, 7, 5}, {{0, 7, -8}, {1, 8, 8}, {0, 8, 8}, {1, 7, -8}}, 72};

constexpr List straight(const Straight& p, int d) {
    const bool y = d & 1;
    const Tile t{p.m_Images[d],      int16_t(y ? 20 : 32),   int16_t(y ? 32 : 20), int16_t(y ? 6 : 0),
                 int16_t(y ? 0 : 6), track_straight_segs(d), p.m_Segments[d],      p.m_Tunnels[d].m_Side};
    return tile_ops(t, p.m_Bz, p.m_Support, p.m_General, true, {0, 0}, p.m_Tunnels[d].m_Type, p.m_Tunnels[d].m_Offset);
}
constexpr List flat(int d) { return straight(FLAT, d); }

// ---- Seven-tile turn and quarter turn (track types 17, 43; 16, 42 through them) ---------------------

constexpr Tile TURN_7[7] = {
    {0x653A, 32, 20, 0, 6, track_segs(2, 4, 5, 6, 7), 4}, {}, {0x653B, 32, 16, 0, 16, track_segs(2, 3, 4, 6, 7, 8)},
    {0x653C, 16, 16, 0, 0, track_segs(0, 4, 5, 6)},       {}, {0x653D, 16, 32, 16, 0, track_segs(1, 3, 4, 5, 7, 8)},
    {0x653E, 20, 32, 6, 0, track_segs(1, 4, 5, 6, 8), 4},
};
constexpr Tile TURN_4[4] = {
    {0x652E, 32, 20, 0, 6, track_segs(2, 4, 5, 6, 7), 4},
    {},
    {0x652F, 16, 16, 16, 16, track_segs(3, 4, 7, 8)},
    {0x6530, 20, 32, 6, 0, track_segs(1, 4, 5, 6, 8), 4},
};

// Tile s of direction d: direction 0's turned d times, its image the direction's next, and
// the tunnels on the piece's first and last tiles as they fall.
template <size_t N>
constexpr Tile turned_tile(const Tile (&tiles)[N], int d, int s, int drawn_per_direction) {
    Tile t = turn(tiles[s], d);
    if (t.m_Image != 0)
        t.m_Image += uint32_t(drawn_per_direction * d);
    const int last = int(N) - 1;
    t.m_Tunnel = d == 0 && s == 0 ? 0 : d == 0 && s == last ? 1 : d == 1 && s == last ? 0 : d == 3 && s == 0 ? 1 : -1;
    return t;
}
constexpr List turn_7(int i) { return tile_ops(turned_tile(TURN_7, i / 7, i % 7, 5), 0, 42, 48); }
constexpr List turn_4(int i) { return tile_ops(turned_tile(TURN_4, i / 4, i % 4, 3), 0, 42, 48); }

// ---- Four-tile shifts (track types 38, 39) ---------------------------------------------------------

constexpr Tile SHIFT_38[4] = {
    {0x656E, 32, 20, 0, 6, track_segs(0, 4, 6, 7), 4},
    {0x656F, 32, 26, 0, 0, track_segs(0, 1, 4, 5, 6, 7), 5},
    {0x6570, 32, 26, 0, 6, track_segs(2, 3, 4, 6, 7, 8)},
    {0x6571, 32, 20, 0, 6, track_segs(3, 4, 6, 7), 4},
};
constexpr Tile SHIFT_39[4] = {
    {0x6576, 32, 20, 0, 6, track_segs(2, 4, 6, 7), 4},
    {0x6577, 32, 26, 0, 6, track_segs(2, 3, 4, 6, 7, 8), 8},
    {0x6578, 32, 26, 0, 0, track_segs(0, 1, 4, 5, 6, 7)},
    {0x6579, 32, 20, 0, 6, track_segs(1, 4, 6, 7), 4},
};

// Directions 0 and 1; directions 2 and 3 are these read from the other end.
template <const Tile (&TILES)[4]>
constexpr List shift(int i) {
    const int d = i / 4;
    const int s = i % 4;
    Tile t = turn(TILES[s], d);
    t.m_Image += uint32_t(4 * d);
    t.m_Tunnel = d == 0 && s == 0 ? 0 : d == 1 && s == 3 ? 1 : -1;
    return tile_ops(t, 0, 42, 48);
}

// ---- Five-tile curves between straight and diagonal track (track types 133, 134) --------------------

struct Curve {
    uint32_t m_First;          // images first + 4d + k, k over the drawn tiles 0, 1, 2, 4
    int16_t m_Boxes[5][4][4];  // by tile and direction: lx, ly, bx, by (they do not follow the rule)
    uint16_t m_Segments[5];    // direction 0's, turned
    int8_t m_Support[5];       // direction 0's, turned
};
constexpr Curve CURVE_133 = {
    0x655E,
    {
        {{32, 20, 0, 6}, {20, 32, 6, 0}, {32, 20, 0, 6}, {20, 32, 6, 0}},
        {{32, 16, 0, 0}, {16, 34, 0, 0}, {32, 16, 0, 16}, {16, 32, 16, 0}},
        {{16, 16, 0, 16}, {16, 16, 16, 16}, {16, 16, 16, 0}, {16, 16, 0, 0}},
        {},
        {{16, 16, 16, 16}, {18, 16, 16, 0}, {16, 16, 0, 0}, {16, 16, 0, 16}},
    },
    {track_segs(4, 6, 7), track_segs(0, 1, 4, 5, 6, 7), track_segs(2, 3, 4, 6, 8), track_segs(1, 4, 5, 7),
     track_segs(3, 4, 5, 6, 7, 8)},
    {4, -1, -1, -1, 3},
};
constexpr Curve CURVE_134 = {
    0x654E,
    {
        {{32, 20, 0, 6}, {20, 32, 6, 0}, {32, 20, 0, 6}, {20, 32, 6, 0}},
        {{32, 16, 0, 16}, {16, 32, 16, 0}, {34, 16, 0, 0}, {16, 32, 0, 0}},
        {{16, 16, 0, 0}, {16, 16, 0, 16}, {28, 28, 4, 4}, {16, 16, 16, 0}},
        {},
        {{16, 16, 16, 0}, {16, 16, 0, 0}, {16, 18, 0, 16}, {16, 16, 16, 16}},
    },
    {track_segs(4, 6, 7), track_segs(2, 3, 4, 6, 7, 8), track_segs(0, 1, 4, 5, 6), track_segs(3, 4, 7, 8),
     track_segs(1, 4, 5, 6, 7, 8)},
    {4, -1, -1, -1, 1},
};

template <const Curve& C>
constexpr List curve(int i) {
    const int d = i / 5;
    const int s = i % 5;
    constexpr int DRAWN[5] = {0, 1, 2, -1, 3};
    Tile t;
    t.m_Segments = C.m_Segments[s];
    t.m_Support = C.m_Support[s];
    t = turn(t, d, false);
    if (DRAWN[s] >= 0) {
        t.m_Image = C.m_First + uint32_t(4 * d + DRAWN[s]);
        t.m_Lx = C.m_Boxes[s][d][0];
        t.m_Ly = C.m_Boxes[s][d][1];
        t.m_Bx = C.m_Boxes[s][d][2];
        t.m_By = C.m_Boxes[s][d][3];
    }
    t.m_Tunnel = s == 0 && d == 0 ? 0 : s == 0 && d == 3 ? 1 : -1;
    return tile_ops(t, 0, 42, 48);
}

// ---- Diagonal pieces (track types 141, 142, 144, 147, 148, 150, 153) --------------------------------

struct Diagonal {
    uint32_t m_Images[4];
    int m_Bz;
    int m_Support[4];  // column height above h by direction
    int m_General;
    int m_FirstGeneral;  // direction 0's tile 0
};
constexpr Diagonal DIAGONAL_141 = {{0x657E, 0x657F, 0x657E, 0x657F}, 0, {42, 42, 42, 42}, 48, 48};
constexpr Diagonal DIAGONAL_144 = {{0x658C, 0x658D, 0x658E, 0x658F}, 8, {48, 48, 48, 50}, 64, 64};
constexpr Diagonal DIAGONAL_147 = {{0x6590, 0x6591, 0x6592, 0x6593}, 8, {51, 51, 51, 51}, 72, 72};
constexpr Diagonal DIAGONAL_142 = {{0x6594, 0x6595, 0x6596, 0x6597}, 16, {55, 55, 55, 57}, 72, 72};
constexpr Diagonal DIAGONAL_153 = {{0x658E, 0x658F, 0x658C, 0x658D}, 8, {46, 46, 46, 46}, 64, 64};
constexpr Diagonal DIAGONAL_150 = {{0x6592, 0x6593, 0x6590, 0x6591}, 8, {48, 48, 48, 48}, 72, 64};
constexpr Diagonal DIAGONAL_148 = {{0x6596, 0x6597, 0x6594, 0x6595}, 16, {54, 54, 51, 58}, 72, 72};

template <const Diagonal& P>
constexpr List diagonal(int i) {
    const int d = i / 4;
    const int s = i % 4;
    Tile t;
    t.m_Segments = track_paint_diagonal_segments(d, s);
    if (s == TRACK_PAINT_DIAGONAL_SPRITE_TILE[d])
        t = {P.m_Images[d], 32, 32, -16, -16, t.m_Segments};
    if (s == 3)
        t.m_Support = int8_t(TRACK_PAINT_DIAGONAL_SUPPORT_SEGMENT[d]);
    return tile_ops(t, P.m_Bz, P.m_Support[d], d == 0 && s == 0 ? P.m_FirstGeneral : P.m_General, false, {-16, -16});
}

// ---- The table -------------------------------------------------------------------------------------

constexpr auto STATION_PAINTERS = track_station_painters<63>();
// Directions 0 and 2 share one painter, 1 and 3 another.
constexpr auto FLAT_PAINTERS = track_axis_painters<flat>();
constexpr auto TURN_7_PAINTERS = track_list_painters<turn_7, 28>();
constexpr auto TURN_4_PAINTERS = track_list_painters<turn_4, 16>();
constexpr auto SHIFT_38_PAINTERS = track_list_painters<shift<SHIFT_38>, 8>();
constexpr auto SHIFT_39_PAINTERS = track_list_painters<shift<SHIFT_39>, 8>();
constexpr auto CURVE_133_PAINTERS = track_list_painters<curve<CURVE_133>, 20>();
constexpr auto CURVE_134_PAINTERS = track_list_painters<curve<CURVE_134>, 20>();

constexpr auto DIAGONAL_PAINTERS =
    track_lists_painters<16, diagonal<DIAGONAL_141>, diagonal<DIAGONAL_142>, diagonal<DIAGONAL_144>,
                         diagonal<DIAGONAL_147>, diagonal<DIAGONAL_148>, diagonal<DIAGONAL_150>,
                         diagonal<DIAGONAL_153>>();
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_GENTLE_TYPES, DIAGONAL_PAINTERS>();
constexpr auto SLOPE_SET_PAINTERS = track_tables_painters<straight, 4, SLOPE_4, SLOPE_6, SLOPE_9>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_GENTLE_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
constexpr TrackPaintRow RT63_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_7_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, SHIFT_38_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, SHIFT_39_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_4_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, CURVE_133_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, CURVE_134_PAINTERS),
};

}  // namespace

TRACK_PAINT_RIDE_TYPE_ROWS(63, RT63_ROWS, STATION_ROWS, DIAGONAL_ROWS, SLOPE_SET_ROWS);
