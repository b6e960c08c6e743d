// Ride types 15 and 90: one pool of painters for two tables. Level track and one-tile slopes
// on single metal columns (type 0) on alternate tiles, stations on a floor under the common
// platform block with two columns beside the track. Ride type 90 draws its stations and its
// level track 99 and 216 with track images of its own, lit while its block is closed.
#include "game/paint/tracks/station_platforms.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/paint/tracks/track_row_families.h"
#include "game/paint/tracks/track_shared_art.h"

namespace {

using List = TrackPaintOpList<6>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr TrackPaintXY O = {0, 0};

// ---- Level track: one sprite, a column on alternate tiles, the track's segments, a tunnel ----------

constexpr void level_rest(List& l, int d) {
    l.Add(track_op_metal_alternate(4, 0));
    l.Add(track_op_block(track_straight_segs(d)));
    l.Add(track_op_tunnel(d & 1, 0));
    l.Add(track_op_general(32));
}

constexpr List level(int d, uint32_t even, TrackPaintVariant variant = {}) {
    List l;
    l.Add(track_op_box(T, even + uint32_t(d & 1), 0, O, track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6),
                       variant));
    level_rest(l, d);
    return l;
}

// With a lift the level track takes an image for each direction.
constexpr List flat(int d) { return level(d, 0x3ABF, track_lift(d < 2 ? 2 : 4)); }
constexpr List flat_b(int d) { return level(d, 0x3AC5); }

// Track types 99 and 216 of ride type 15: the level track with an edge along its far side.
constexpr List flat_edge(int d) {
    List l;
    const uint32_t image = 0x3AC7 + uint32_t(d & 1);
    l.Add(track_op_box(T, image, 0, O, track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6)));
    l.Add(track_op_box(T, image + 2, 0, O, track_axis_lengths(d, 32, 1, 27), track_axis_box(d, 0, 27)));
    level_rest(l, d);
    return l;
}

// Ride type 90's own level track; 216 lights while its block is closed.
constexpr List flat_99(int d) { return level(d, 0x3ACD); }
constexpr List flat_216(int d) { return level(d, 0x3ACF, track_block_closed(2)); }

// ---- One-tile slopes (track types 4-9; 10-15 are them seen from the other end) ---------------------

struct Slope {
    uint32_t m_Base;  // + d
    int m_Extension;
    int m_General;
    TrackPaintTunnel m_Tunnels[4];
};
constexpr Slope SLOPES[6] = {
    {0x3ADB, 8, 56, {{0, 1, -8}, {1, 2, 8}, {0, 2, 8}, {1, 1, -8}}},      // 4
    {0x3AEB, 32, 104, {{0, 1, -8}, {1, 2, 56}, {0, 2, 56}, {1, 1, -8}}},  // 5
    {0x3AD3, 3, 48, {{0, 0, 0}, {1, 2, 0}, {0, 2, 0}, {1, 0, 0}}},        // 6
    {0x3ADF, 12, 72, {{0, 1, -8}, {1, 2, 24}, {0, 2, 24}, {1, 1, -8}}},   // 7
    {0x3AE5, 20, 72, {{0, 1, -8}, {1, 2, 24}, {0, 2, 24}, {1, 1, -8}}},   // 8
    {0x3AD7, 6, 40, {{0, 0, -8}, {1, 12, 8}, {0, 12, 8}, {1, 0, -8}}},    // 9
};

// The lift adds 28 to every image of a slope.
constexpr List slope(int type, int d) {
    const Slope& s = SLOPES[type - 4];
    const uint32_t image = s.m_Base + uint32_t(d);
    const bool rising = d == 1 || d == 2;
    List l;
    if (type == 5 && rising) {
        // The steep slope rising away from the view stands at the far edge alone.
        l.Add(track_op_box(T, image, 0, O, track_axis_lengths(d, 32, 1, 99), track_axis_box(d, 0, 27), track_lift(28)));
    } else {
        l.Add(track_op_box(T, image, 0, O, track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6), track_lift(28)));
    }
    if ((type == 7 || type == 8) && rising)
        l.Add(track_op_box(T, image + 3, 0, O, track_axis_lengths(d, 32, 1, 67), track_axis_box(d, 0, 27),
                           track_lift(28)));
    l.Add(track_op_metal_alternate(4, 0, 0, s.m_Extension));
    l.Add(track_op_block(track_straight_segs(d)));
    track_add_tunnel(l, s.m_Tunnels[d]);
    l.Add(track_op_general(s.m_General));
    return l;
}

// ---- One-tile track with an edge along one side (track types 18, 19, 24-27 and 32) ----------------

struct Edge {
    uint32_t m_Base;  // + d
    uint32_t m_Edge;  // the edge of the first of its two directions; 0 none
    int m_EdgeFrom;   // the first of its two directions
    int m_Length;
    int m_Extension;
    int m_General;
    TrackPaintTunnel m_Tunnels[4];
};
constexpr TrackPaintTunnel LEVEL_TUNNELS[4] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}};
constexpr Edge edge_of(uint32_t base, uint32_t edge, int from, int length, int extension, int general,
                       const Slope* like) {
    Edge e = {base, edge, from, length, extension, general, {}};
    for (int d = 0; d < 4; ++d)
        e.m_Tunnels[d] = like ? like->m_Tunnels[d] : LEVEL_TUNNELS[d];
    return e;
}
constexpr Edge EDGE_18 = edge_of(0x3B0B, 0x3B17, 0, 27, 0, 32, nullptr);
constexpr Edge EDGE_19 = edge_of(0x3B0F, 0x3B19, 2, 27, 0, 32, nullptr);
constexpr Edge EDGE_32 = edge_of(0x3B13, 0, 0, 0, 0, 32, nullptr);
// Types 24 and 25 rise as slope 6, 26 and 27 as slope 9.
constexpr Edge EDGE_24 = edge_of(0x3B1B, 0x3B2B, 0, 35, 3, 48, &SLOPES[2]);
constexpr Edge EDGE_25 = edge_of(0x3B1F, 0x3B2D, 2, 35, 3, 48, &SLOPES[2]);
constexpr Edge EDGE_26 = edge_of(0x3B23, 0x3B2F, 0, 35, 6, 40, &SLOPES[5]);
constexpr Edge EDGE_27 = edge_of(0x3B27, 0x3B31, 2, 35, 6, 40, &SLOPES[5]);

constexpr List edge(const Edge& e, int d) {
    List l;
    const uint32_t image = e.m_Base + uint32_t(d);
    if (e.m_Edge == 0 && d < 2) {
        // The tall level track seen from its low side: the one sprite stands at the far edge.
        l.Add(track_op_box(T, image, 0, O, track_axis_lengths(d, 32, 1, 27), track_axis_box(d, 0, 27)));
    } else {
        l.Add(track_op_box(T, image, 0, O, track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6)));
    }
    if (e.m_Edge != 0 && (d == e.m_EdgeFrom || d == e.m_EdgeFrom + 1))
        l.Add(track_op_box(T, e.m_Edge + uint32_t(d - e.m_EdgeFrom), 0, O, track_axis_lengths(d, 32, 1, e.m_Length),
                           track_axis_box(d, 0, 27)));
    l.Add(track_op_metal_alternate(4, 0, 0, e.m_Extension));
    l.Add(track_op_block(track_straight_segs(d)));
    track_add_tunnel(l, e.m_Tunnels[d]);
    l.Add(track_op_general(e.m_General));
    return l;
}

// ---- Seven-tile level turns (track types 17 and 23; 16 and 22 through them) ------------------------

// A drawn tile of the turn: its sprite, the segments it takes and the side of its tunnel.
struct TurnTile {
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    uint16_t m_Segments;
    int8_t m_Tunnel;  // -1 none
};
// By direction and drawn tile (sequences 0, 2, 3, 5, 6).
constexpr TurnTile TURN_LARGE[4][5] = {
    {{{32, 20, 4}, {0, 6, 0}, track_segs(2, 4, 6, 7), 0},
     {{32, 16, 4}, {0, 16, 0}, track_segs(2, 3, 4, 6, 7, 8), -1},
     {{16, 16, 4}, {0, 0, 0}, track_segs(0, 4, 5, 6), -1},
     {{16, 32, 4}, {16, 0, 0}, track_segs(1, 3, 4, 5, 7, 8), -1},
     {{20, 32, 4}, {6, 0, 0}, track_segs(1, 4, 5, 8), 1}},
    {{{20, 32, 4}, {6, 0, 0}, track_segs(3, 4, 5, 8), -1},
     {{16, 32, 4}, {16, 0, 0}, track_segs(1, 3, 4, 5, 7, 8), -1},
     {{16, 16, 4}, {0, 16, 0}, track_segs(2, 4, 6, 8), -1},
     {{32, 16, 4}, {0, 0, 0}, track_segs(0, 1, 4, 5, 6, 7), -1},
     {{32, 20, 4}, {0, 6, 0}, track_segs(0, 4, 6, 7), 0}},
    {{{32, 20, 4}, {0, 6, 0}, track_segs(1, 4, 6, 7), -1},
     {{32, 16, 4}, {0, 0, 0}, track_segs(0, 1, 4, 5, 6, 7), -1},
     {{16, 16, 4}, {16, 16, 0}, track_segs(3, 4, 7, 8), -1},
     {{16, 32, 4}, {0, 0, 0}, track_segs(0, 2, 4, 5, 6, 8), -1},
     {{20, 32, 4}, {6, 0, 0}, track_segs(2, 4, 5, 8), -1}},
    {{{20, 32, 4}, {6, 0, 0}, track_segs(0, 4, 5, 8), 1},
     {{16, 32, 4}, {0, 0, 0}, track_segs(0, 2, 4, 5, 6, 8), -1},
     {{16, 16, 4}, {16, 0, 0}, track_segs(1, 4, 5, 7), -1},
     {{32, 16, 4}, {0, 16, 0}, track_segs(2, 3, 4, 6, 7, 8), -1},
     {{32, 20, 4}, {0, 6, 0}, track_segs(3, 4, 6, 7), -1}},
};
// The drawn tile of a sequence; -1 for the two tiles the turn only passes over.
constexpr int TURN_LARGE_TILE[7] = {0, -1, 1, 2, -1, 3, 4};

// A drawn tile of a level turn. `edged`: the far side carries an edge; seen from direction 2
// the middle lies on top of the edge and the ends are the edge alone, and the last tile of
// direction 1 and the first of direction 3 add the edge sprites `edges`.
constexpr List level_turn_tile(const TurnTile& t, uint32_t image, int d, bool first, bool last, bool edged,
                               const uint32_t (&edges)[2]) {
    List l;
    if (edged && d == 2 && (first || last)) {
        const int axis = first ? 0 : 1;
        l.Add(track_op_box(T, image, 0, O, track_axis_lengths(axis, 32, 1, 27), track_axis_box(axis, 0, 27)));
    } else if (edged && d == 2) {
        l.Add(track_op_box(T, image, 0, O, {t.m_Length.m_X, t.m_Length.m_Y, 2}, {t.m_Box.m_X, t.m_Box.m_Y, 27}));
    } else {
        l.Add(track_op_box(T, image, 0, O, t.m_Length, t.m_Box));
    }
    if (edged && d == 1 && last)
        l.Add(track_op_box(T, edges[0], 0, O, {32, 1, 27}, {0, 27, 0}));
    if (edged && d == 3 && first)
        l.Add(track_op_box(T, edges[1], 0, O, {1, 32, 27}, {27, 0, 0}));
    if (first || last)
        l.Add(track_op_metal(4, 0));
    l.Add(track_op_block(t.m_Segments));
    if (t.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tunnel, 0));
    l.Add(track_op_general(32));
    return l;
}

// Track type 23 is 17 with an edge.
constexpr List turn_large_tile(int i, bool edged) {
    const int d = i / 7, s = i % 7, j = TURN_LARGE_TILE[s];
    if (j < 0) {
        List l;
        l.Add(track_op_general(32));
        return l;
    }
    const uint32_t image = (edged ? 0x3B7D : 0x3B69) + uint32_t(5 * d + j);
    return level_turn_tile(TURN_LARGE[d][j], image, d, s == 0, s == 6, edged, {0x3B91, 0x3B92});
}
constexpr List turn_large(int i) { return turn_large_tile(i, false); }
constexpr List turn_large_edge(int i) { return turn_large_tile(i, true); }

// ---- Seven-tile sloped turns (track types 35 and 37; 36 and 34 through them) ----------------------

// The level turn's tiles, rising (35) or falling (37); a tile whose box starts at its
// origin is added as a plain sprite. `b`: the turns 222 and 224, with images of their own and
// seven tiles standing along an edge or, inside the turn seen from direction 2, a corner post.
constexpr List turn_large_slope(int i, bool down, bool b = false) {
    const int d = i / 7, s = i % 7, j = TURN_LARGE_TILE[s];
    List l;
    if (j >= 0) {
        const TurnTile& t = TURN_LARGE[d][j];
        const uint32_t up_base = b ? 0x3D39 : 0x3BCF, down_base = b ? 0x3D4D : 0x3BE3;
        const uint32_t image = down ? down_base + uint32_t(5 * ((d + 3) & 3) + 4 - j) : up_base + uint32_t(5 * d + j);
        const bool tall = b && (d == 2 || (down ? d == 3 && j < 2 : d == 1 && j > 2));
        const int axis = t.m_Length.m_X == 32 ? 0 : 1;
        if (tall && d == 2 && j > 0 && j < 4)
            l.Add(track_op_box(T, image, 0, O, {1, 1, 35}, {30, 30, 0}));
        else if (tall)
            l.Add(track_op_box(T, image, 0, O, track_axis_lengths(axis, 32, 1, 35), track_axis_box(axis, 0, 27)));
        else if (t.m_Box.m_X == 0 && t.m_Box.m_Y == 0 && t.m_Box.m_Z == 0)
            l.Add(track_op_sprite(T, image, 0, O, t.m_Length));
        else
            l.Add(track_op_box(T, image, 0, O, t.m_Length, t.m_Box));
        if (s == 0 || s == 6)
            l.Add(track_op_metal(4, 0, 0, 8));
        l.Add(track_op_block(t.m_Segments));
        // The low end takes the slope's foot, the high end its top.
        const TrackPaintTunnel low = {0, 1, -8}, high = {0, 2, 8};
        TrackPaintTunnel tunnel = {};
        if ((d == 0 && s == 0) || (d == 3 && s == 0))
            tunnel = down ? high : low;
        else if ((d == 0 && s == 6) || (d == 1 && s == 6))
            tunnel = down ? low : high;
        if (tunnel.m_Side >= 0)
            tunnel.m_Side = int8_t((d == 0 && s == 6) || (d == 3 && s == 0) ? 1 : 0);
        track_add_tunnel(l, tunnel);
    }
    l.Add(track_op_general(s == 3 ? 64 : 72));
    return l;
}
constexpr List turn_large_up(int i) { return turn_large_slope(i, false); }
constexpr List turn_large_down(int i) { return turn_large_slope(i, true); }
constexpr List turn_large_up_b(int i) { return turn_large_slope(i, false, true); }
constexpr List turn_large_down_b(int i) { return turn_large_slope(i, true, true); }

// ---- Four-tile turns (track types 43, 45, 47 and 49; 42, 44, 48 and 46 through them) -------------

// By direction and drawn tile (sequences 0, 2 and 3); the level turns' tunnels.
constexpr TurnTile TURN_SMALL[4][3] = {
    {{{32, 20, 4}, {0, 6, 0}, track_segs(2, 4, 6, 7), 0},
     {{16, 16, 4}, {16, 16, 0}, track_segs(3, 4, 7, 8), -1},
     {{20, 32, 4}, {6, 0, 0}, track_segs(1, 4, 5, 8), 1}},
    {{{20, 32, 4}, {6, 0, 0}, track_segs(3, 4, 5, 8), -1},
     {{16, 16, 4}, {16, 0, 0}, track_segs(1, 4, 5, 7), -1},
     {{32, 20, 4}, {0, 6, 0}, track_segs(0, 4, 6, 7), 0}},
    {{{32, 20, 4}, {0, 6, 0}, track_segs(1, 4, 6, 7), -1},
     {{16, 16, 4}, {0, 0, 0}, track_segs(0, 4, 5, 6), -1},
     {{20, 32, 4}, {6, 0, 0}, track_segs(2, 4, 5, 8), -1}},
    {{{20, 32, 4}, {6, 0, 0}, track_segs(0, 4, 5, 8), 1},
     {{16, 16, 4}, {0, 16, 0}, track_segs(2, 4, 6, 8), -1},
     {{32, 20, 4}, {0, 6, 0}, track_segs(3, 4, 6, 7), -1}},
};
// The drawn tile of a sequence; the turn only passes over sequence 1.
constexpr int TURN_SMALL_TILE[4] = {0, -1, 1, 2};

// Track type 45 is 43 with an edge.
constexpr List turn_small_tile(int i, bool edged) {
    const int d = i / 4, s = i % 4, j = TURN_SMALL_TILE[s];
    if (j < 0) {
        List l;
        l.Add(track_op_general(32));
        return l;
    }
    const uint32_t image = (edged ? 0x3B3F : 0x3B33) + uint32_t(3 * d + j);
    return level_turn_tile(TURN_SMALL[d][j], image, d, s == 0, s == 3, edged, {0x3B4B, 0x3B4C});
}
constexpr List turn_small(int i) { return turn_small_tile(i, false); }
constexpr List turn_small_edge(int i) { return turn_small_tile(i, true); }

// The sloped turns draw their two ends only, as plain sprites six units off the tile origin;
// the entry takes the slope's foot going up and its top going down. `b`: the turns 218 and
// 220, with images of their own and three end tiles standing along the far edge of the tile.
constexpr List turn_small_slope(int i, bool down, bool b = false) {
    const int d = i / 4, s = i % 4;
    List l;
    if (s == 0 || s == 3) {
        const TurnTile& t = TURN_SMALL[d][s == 0 ? 0 : 2];
        const uint32_t base = b ? (down ? 0x3D69 : 0x3D61) : (down ? 0x3BFF : 0x3BF7);
        const uint32_t image = base + uint32_t(2 * d + (s == 3 ? 1 : 0));
        const TrackPaintXY offset = {int16_t(t.m_Box.m_X), int16_t(t.m_Box.m_Y)};
        const bool tall = b && (down ? (d == 2 || (d == 3 && s == 0)) : ((d == 1 && s == 3) || d == 2));
        const int axis = t.m_Length.m_X == 32 ? 0 : 1;
        if (tall)
            l.Add(track_op_box(T, image, 0, offset, track_axis_lengths(axis, 32, 1, 35), track_axis_box(axis, 0, 27)));
        else
            l.Add(track_op_sprite(T, image, 0, offset, t.m_Length));
        l.Add(track_op_metal(4, 0, 0, !down && d == 2 && s == 3 ? 10 : 8));
        l.Add(track_op_block(t.m_Segments));
        if (t.m_Tunnel >= 0) {
            const bool foot = (s == 0) != down;
            l.Add(track_op_tunnel(t.m_Tunnel, foot ? 1 : 2, foot ? -8 : 8));
        }
    }
    l.Add(track_op_general(s == 0 || s == 3 ? 72 : 56));
    return l;
}
constexpr List turn_small_up(int i) { return turn_small_slope(i, false); }
constexpr List turn_small_down(int i) { return turn_small_slope(i, true); }

// ---- Sideways shifts (track types 38 and 39; directions 2 and 3 run them backwards) ----------------

// A tile of a shift or a loop: its sprite (plain where `m_Plain`, the box then at the sprite's
// offset), the segments it takes and the side of its tunnel.
struct ShiftTile {
    bool m_Plain;
    TrackPaintXY m_Offset;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    int8_t m_Segment;  // the column's; -1 none
    uint8_t m_Extension;
    uint16_t m_Segments;
    int8_t m_Tunnel;  // -1 none
};
// By type, direction and sequence.
constexpr ShiftTile SHIFT[2][2][4] = {
    {{{false, {0, 0}, {32, 20, 4}, {0, 6, 0}, 4, 0, track_segs(0, 4, 6, 7), 0},
      {true, {0, 0}, {32, 26, 4}, {}, 5, 0, track_segs(0, 1, 4, 5, 6, 7), -1},
      {false, {0, 0}, {32, 26, 4}, {0, 6, 0}, -1, 0, track_segs(2, 3, 4, 6, 7, 8), -1},
      {false, {0, 0}, {32, 20, 4}, {0, 6, 0}, 4, 0, track_segs(3, 4, 6, 7), -1}},
     {{false, {0, 0}, {20, 32, 4}, {6, 0, 0}, 4, 0, track_segs(2, 4, 5, 8), -1},
      {true, {0, 0}, {26, 32, 4}, {}, 6, 1, track_segs(0, 2, 4, 5, 6, 8), -1},
      {false, {0, 0}, {26, 32, 4}, {6, 0, 0}, -1, 0, track_segs(1, 3, 4, 5, 7, 8), -1},
      {false, {0, 0}, {20, 32, 4}, {6, 0, 0}, 4, 0, track_segs(1, 4, 5, 8), 1}}},
    {{{false, {0, 0}, {32, 20, 4}, {0, 6, 0}, 4, 0, track_segs(2, 4, 6, 7), 0},
      {false, {0, 0}, {32, 26, 4}, {0, 6, 0}, 8, 0, track_segs(2, 3, 4, 6, 7, 8), -1},
      {true, {0, 0}, {32, 26, 4}, {}, -1, 0, track_segs(0, 1, 4, 5, 6, 7), -1},
      {false, {0, 0}, {32, 20, 4}, {0, 6, 0}, 4, 0, track_segs(1, 4, 6, 7), -1}},
     {{false, {0, 0}, {20, 32, 4}, {6, 0, 0}, 4, 0, track_segs(3, 4, 5, 8), -1},
      {false, {0, 0}, {26, 32, 4}, {6, 0, 0}, 7, 0, track_segs(1, 3, 4, 5, 7, 8), -1},
      {true, {0, 0}, {26, 32, 4}, {}, -1, 0, track_segs(0, 2, 4, 5, 6, 8), -1},
      {false, {0, 0}, {20, 32, 4}, {6, 0, 0}, 4, 0, track_segs(0, 4, 5, 8), 1}}},
};

template <size_t N>
constexpr void add_tile_sprite(TrackPaintOpList<N>& l, uint32_t image, int dz, const ShiftTile& t) {
    if (t.m_Plain)
        l.Add(track_op_sprite(T, image, dz, t.m_Offset, t.m_Length));
    else
        l.Add(track_op_box(T, image, dz, t.m_Offset, t.m_Length, t.m_Box));
}

constexpr List shift_tile(int type, int i) {
    const int d = i / 4, s = i % 4;
    const ShiftTile& t = SHIFT[type - 38][d][s];
    List l;
    add_tile_sprite(l, (type == 38 ? 0x3BBF : 0x3BC7) + uint32_t(4 * d + s), 0, t);
    if (t.m_Segment >= 0)
        l.Add(track_op_metal(t.m_Segment, 0, 0, t.m_Extension));
    l.Add(track_op_block(t.m_Segments));
    if (t.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tunnel, 0));
    l.Add(track_op_general(32));
    return l;
}

// ---- Ride type 15's loops (track types 40 and 41; directions 2 and 3 run them backwards) ----------

// A loop tile: the shift's tile form plus its height over the element, its general height and,
// on the two tiles that stand the loop on a column, the column's type and the child drawn on it.
struct LoopTile {
    ShiftTile m_Tile;
    int8_t m_Dz;
    int16_t m_General;
    uint8_t m_Support;  // the column's type on the support tiles
    uint32_t m_Child;
};
constexpr LoopTile loop_track(TrackPaintXY o, TrackPaintXYZ length, uint16_t segments, int dz, int general,
                              int tunnel = -1) {
    return {{true, o, length, {}, -1, 0, segments, int8_t(tunnel)}, int8_t(dz), int16_t(general), 0, 0};
}
constexpr LoopTile loop_support(TrackPaintXY o, TrackPaintXYZ length, int segment, int type, uint16_t segments,
                                uint32_t child) {
    return {{false, o, length, {o.m_X, o.m_Y, 0}, int8_t(segment), 0, segments, -1}, 0, 168, uint8_t(type), child};
}
constexpr uint16_t LX0 = track_segs(0, 1, 4, 5, 6, 7), LX1 = track_segs(2, 3, 4, 6, 7, 8);
constexpr uint16_t LY0 = track_segs(0, 2, 4, 5, 6, 8), LY1 = track_segs(1, 3, 4, 5, 7, 8);
// By type, direction and drawing tile (sequences 0-3 and 6-9).
constexpr LoopTile LOOP[2][2][8] = {
    {{loop_track({0, 6}, {32, 20, 4}, LX0, 0, 56, 0), loop_track({0, 0}, {32, 26, 4}, LX0, 0, 72),
      loop_support({16, 0}, {3, 16, 120}, 1, 6, track_segs(1, 4, 5, 7), 0x3C27),
      loop_track({0, 0}, {32, 16, 4}, LX0, 32, 48), loop_track({0, 16}, {32, 16, 4}, LX1, 32, 48),
      loop_support({10, 16}, {4, 16, 120}, 2, 7, track_segs(2, 4, 6, 8), 0x3C28),
      loop_track({0, 6}, {32, 26, 4}, LX1, 0, 72), loop_track({0, 6}, {32, 20, 4}, LX1, 0, 56)},
     {loop_track({6, 0}, {20, 32, 4}, LY0, 0, 56), loop_track({14, 0}, {2, 32, 64}, LY0, 0, 72),
      loop_support({0, 12}, {16, 3, 120}, 0, 9, track_segs(0, 4, 5, 6), 0x3C29),
      loop_track({0, 0}, {16, 32, 4}, LY0, 32, 48), loop_track({16, 0}, {16, 32, 4}, LY1, 32, 48),
      loop_support({16, 16}, {16, 2, 120}, 3, 8, track_segs(3, 4, 7, 8), 0x3C2A),
      loop_track({6, 0}, {26, 32, 4}, LY1, 0, 72), loop_track({6, 0}, {20, 32, 8}, LY1, 0, 56, 1)}},
    {{loop_track({0, 6}, {32, 20, 8}, track_segs(0, 2, 4, 6, 7), 0, 56, 0),
      loop_track({0, 6}, {32, 26, 4}, track_segs(0, 2, 4, 6, 7), 0, 72),
      loop_support({16, 16}, {2, 16, 120}, 3, 7, track_segs(3, 4, 7, 8), 0x3C3B),
      loop_track({0, 16}, {32, 16, 4}, LX1, 32, 48), loop_track({0, 0}, {32, 16, 4}, LX0, 32, 48),
      loop_support({12, 0}, {3, 16, 120}, 0, 6, track_segs(0, 4, 5, 6), 0x3C3C),
      loop_track({0, 14}, {32, 2, 64}, LX0, 0, 72), loop_track({0, 6}, {32, 20, 4}, LX0, 0, 56)},
     {loop_track({6, 0}, {20, 32, 4}, LY1, 0, 56), loop_track({6, 0}, {26, 32, 4}, LY1, 0, 72),
      loop_support({16, 10}, {16, 4, 120}, 1, 8, track_segs(1, 4, 5, 7), 0x3C3D),
      loop_track({16, 0}, {16, 32, 4}, LY1, 32, 48), loop_track({0, 0}, {16, 32, 4}, LY0, 32, 48),
      loop_support({0, 16}, {16, 2, 120}, 2, 9, track_segs(2, 4, 6, 8), 0x3C3E),
      loop_track({0, 0}, {26, 32, 4}, LY0, 0, 72), loop_track({6, 0}, {20, 32, 4}, LY0, 0, 56, 1)}},
};
// The drawing tile of a sequence; the loop passes over 4 and 5 high above.
constexpr int LOOP_TILE[10] = {0, 1, 2, 3, -1, -1, 4, 5, 6, 7};

constexpr uint32_t loop_image(int type, int d, int m) {
    return type == 40 ? 0x3C17 + uint32_t(8 * d + m) : 0x3C3A - uint32_t(8 * d + m);
}

// The track tiles' spans (the support tiles decide, below).
constexpr List loop_tile(int type, int i) {
    const int d = i / 10, m = LOOP_TILE[i % 10];
    List l;
    if (m < 0) {
        l.Add(track_op_general(48));
        return l;
    }
    const LoopTile& t = LOOP[type - 40][d][m];
    add_tile_sprite(l, loop_image(type, d, m), t.m_Dz, t.m_Tile);
    l.Add(track_op_block(t.m_Tile.m_Segments));
    if (t.m_Tile.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tile.m_Tunnel, 1, -8));
    l.Add(track_op_general(t.m_General));
    return l;
}

// A support tile stands its upright on a column in the track's colour; the child that joins
// the two is drawn only where the column could stand, chained to the upright.
template <int TYPE, int D, int M>
void paint_loop_support(const TileElement*, int32_t, int32_t height, int32_t) {
    constexpr const LoopTile& t = LOOP[TYPE - 40][D][M];
    constexpr const ShiftTile& s = t.m_Tile;
    const uint32_t track = track_paint_track_colour();
    paint_add_sprite_box(track | loop_image(TYPE, D, M), height, s.m_Offset.m_X, s.m_Offset.m_Y, s.m_Length.m_X,
                         s.m_Length.m_Y, s.m_Length.m_Z, s.m_Box.m_X, s.m_Box.m_Y, s.m_Box.m_Z);
    paint_push_parent();
    const int drawn = paint_metal_support_segment(uint16_t(height - 8), s.m_Segment, t.m_Support, track, 0);
    paint_pop_parent();
    if (drawn != 0)
        paint_add_sprite_child(track | t.m_Child, height, s.m_Offset.m_X, s.m_Offset.m_Y, s.m_Length.m_X,
                               s.m_Length.m_Y, s.m_Length.m_Z, s.m_Box.m_X, s.m_Box.m_Y, s.m_Box.m_Z);
    paint_block_segments(s.m_Segments);
    paint_raise_general_support(uint16_t(height + t.m_General));
}

template <int TYPE, const auto& SPANS>
constexpr std::array<TrackPainter, 20> loop_painters() {
    std::array<TrackPainter, 20> p = SPANS;
    p[2] = paint_loop_support<TYPE, 0, 2>;
    p[7] = paint_loop_support<TYPE, 0, 5>;
    p[12] = paint_loop_support<TYPE, 1, 2>;
    p[17] = paint_loop_support<TYPE, 1, 5>;
    return p;
}

// ---- Tall one-tile track (track types 96 and 98; 97 and 95 through them) -------------------------

// A floor and a roof 99 above it, on no column; seen from direction 2 the first form shows a wall.
constexpr List tall(uint32_t first, int k, const TrackPaintTunnel (&tunnels)[4][2]) {
    const uint32_t image = first + uint32_t(k);
    List l;
    l.Add(track_op_box(T, image, 0, O, {28, 28, 4}, {2, 2, 0}));
    if (first == 0x3C07 && k == 2)
        l.Add(track_op_box(T, 0x3C0D, 0, O, {2, 28, 60}, {28, 2, 2}));
    else
        l.Add(track_op_box(T, image + 4, 0, O, {28, 28, 2}, {2, 2, 99}));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    track_add_tunnel(l, tunnels[k][0]);
    track_add_tunnel(l, tunnels[k][1]);
    l.Add(track_op_general(104));
    return l;
}
constexpr TrackPaintTunnel TALL_A_TUNNELS[4][2] = {{{0, 1, -8}, {1, 1, 56}}, {{0, 2, 56}, {}}, {}, {{1, 1, -8}, {}}};
constexpr TrackPaintTunnel TALL_B_TUNNELS[4][2] = {{{0, 1, 56}, {1, 1, -8}}, {{0, 2, -8}, {}}, {}, {{1, 1, 56}, {}}};
constexpr List tall_a(int k) { return tall(0x3C07, k, TALL_A_TUNNELS); }
constexpr List tall_b(int k) { return tall(0x3C0F, k, TALL_B_TUNNELS); }

// ---- The trigger (track type 114): level track on a slab among three posts -------------------

// The indicator post lights while the element counts down after a train has passed.
constexpr TrackPaintOpList<10> trigger_posts(int d) {
    const bool y = d & 1;
    TrackPaintOpList<10> l;
    l.Add(track_op_tunnel(y, 0));
    l.Add(track_op_sprite(TRACK_COLOUR_3, 0x57C7, 0, O, {32, 32, 2}));
    l.Add(track_op_metal(y ? 6 : 5, 0));
    l.Add(track_op_metal(y ? 7 : 8, 0));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_box(T, 0x3ABF + uint32_t(y), 0, O, track_axis_lengths(d, 32, 20, 1), track_axis_box(d, 0, 6, 3)));
    track_add_posts(l, d, TRACK_COLOUR_3, 3);
    l.Add(track_op_general(48));
    return l;
}

// ---- Diagonal track over a two-by-two block (track types 141-153) ---------------------------------

// One sprite for the whole element, from the tile whose corner meets the block's centre; one
// column, on tile 3.
struct Diagonal {
    uint32_t m_Image;  // of direction 0; the others follow it, turned by two for 148-153
    bool m_Turned;
    bool m_Simple;  // the column gives up rather than stand on a crossbeam
    uint8_t m_Extension;
    uint8_t m_General;
};
constexpr Diagonal DIAGONALS[13] = {
    {0x3C5F, false, false, 0, 32}, {0x3C6B, false, true, 8, 56},  {0x3C77, false, true, 36, 104},
    {0x3C63, false, true, 0, 48},  {0x3C6F, false, true, 16, 72}, {0x3C73, false, true, 21, 72},
    {0x3C67, false, true, 4, 56},  {0x3C6B, true, true, 8, 56},   {0x3C77, true, true, 28, 104},
    {0x3C67, true, true, 4, 56},   {0x3C73, true, true, 17, 72},  {0x3C6F, true, true, 8, 72},
    {0x3C63, true, true, 0, 48},
};

constexpr List diagonal(int type, int i) {
    const Diagonal& g = DIAGONALS[type - 141];
    const int d = i / 4, s = i % 4;
    List l;
    if (s == TRACK_PAINT_DIAGONAL_SPRITE_TILE[d]) {
        const uint32_t image = g.m_Image + uint32_t(g.m_Turned ? (d + 2) & 3 : d);
        // The one image drawn as a quarter of the tile, alike with or without the lift.
        if (image == 0x3C74)
            l.Add(track_op_box(T, image, 0, {-16, -16}, {16, 16, 4}, {0, 0, 0}));
        else
            l.Add(track_op_box(T, image, 0, {-16, -16}, {32, 32, 4}, {-16, -16, 0}, track_lift(28)));
    }
    if (s == 3) {
        const int segment = TRACK_PAINT_DIAGONAL_SUPPORT_SEGMENT[d];
        l.Add(g.m_Simple ? track_op_metal_simple(segment, 0, 0, g.m_Extension)
                         : track_op_metal(segment, 0, 0, g.m_Extension));
    }
    l.Add(track_op_block(track_paint_diagonal_segments(d, s)));
    l.Add(track_op_general(type == 150 && i == 0 ? 48 : g.m_General));
    return l;
}

// ---- Two quarter turns in a row, a step apart (track types 88, 90, 92 and 94; 87-93 through them) --

// A tile of a quarter: its sprite (image 0: the tile draws nothing), the edge after it, the end
// of the turn its column and tunnel belong to, its segments and the side of its tunnel.
struct DoubleTile {
    uint32_t m_Image;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    uint32_t m_Edge;  // 0 none
    int8_t m_End;     // 0 the low end, 1 the high end; -1 no column
    uint16_t m_Segments;
    int8_t m_Tunnel;  // -1 none
};
constexpr DoubleTile DT_NONE = {};
constexpr TrackPaintXYZ DX = {32, 20, 4}, DY = {20, 32, 4};
constexpr TrackPaintBox BX = {0, 6, 0}, BY = {6, 0, 0};
// The rising forms, by quarter and tile; the falling forms add 14 (small) and 22 (large) to
// every image and exchange the two ends.
constexpr DoubleTile DOUBLE_SMALL[4][4] = {
    {{0x3B4D, DX, BX, 0, 0, track_segs(2, 4, 6, 7, 8), 0},
     DT_NONE,
     {0x3B4E, {16, 16, 4}, {16, 16, 0}, 0, -1, track_segs(3, 4, 7, 8), -1},
     {0x3B4F, DY, BY, 0, 1, track_segs(1, 4, 5, 7, 8), 1}},
    {{0x3B50, DY, BY, 0, 0, track_segs(3, 4, 5, 7, 8), -1},
     DT_NONE,
     {0x3B51, {16, 16, 4}, {16, 0, 0}, 0, -1, track_segs(1, 4, 5, 7), -1},
     {0x3B52, DX, BX, 0x3B59, 1, track_segs(0, 4, 5, 6, 7), 0}},
    {{0x3B53, {32, 1, 27}, {0, 27, 0}, 0, 0, track_segs(1, 4, 5, 6, 7), -1},
     DT_NONE,
     {0x3B54, {16, 16, 2}, {0, 0, 27}, 0, -1, track_segs(0, 4, 5, 6), -1},
     {0x3B55, {1, 32, 27}, {27, 0, 0}, 0, 1, track_segs(2, 4, 5, 6, 8), -1}},
    {{0x3B56, DY, BY, 0x3B5A, 0, track_segs(0, 4, 5, 6, 8), 1},
     DT_NONE,
     {0x3B57, {16, 16, 4}, {0, 16, 0}, 0, -1, track_segs(2, 4, 6, 8), -1},
     {0x3B58, DX, BX, 0, 1, track_segs(3, 4, 6, 7, 8), -1}},
};
constexpr DoubleTile DOUBLE_LARGE[4][7] = {
    {{0x3B93, DX, BX, 0, 0, track_segs(2, 4, 6, 7, 8), 0},
     DT_NONE,
     {0x3B94, {32, 16, 4}, {0, 16, 0}, 0, -1, track_segs(2, 3, 4, 6, 7, 8), -1},
     {0x3B95, {16, 16, 4}, {0, 0, 0}, 0, -1, track_segs(0, 4, 5, 6), -1},
     DT_NONE,
     {0x3B96, {16, 32, 4}, {16, 0, 0}, 0, -1, track_segs(1, 3, 4, 5, 7, 8), -1},
     {0x3B97, DY, BY, 0, 1, track_segs(1, 4, 5, 7, 8), 1}},
    {{0x3B98, DY, BY, 0, 0, track_segs(3, 4, 5, 7, 8), -1},
     DT_NONE,
     {0x3B99, {16, 32, 4}, {16, 0, 0}, 0, -1, track_segs(1, 3, 4, 5, 7, 8), -1},
     {0x3B9A, {16, 16, 4}, {0, 16, 0}, 0, -1, track_segs(2, 4, 6, 8), -1},
     DT_NONE,
     {0x3B9B, {32, 16, 4}, {0, 0, 0}, 0, -1, track_segs(0, 1, 4, 5, 6, 7), -1},
     {0x3B9C, DX, BX, 0x3BA7, 1, track_segs(0, 4, 5, 6, 7), 0}},
    {{0x3B9D, {32, 1, 27}, {0, 27, 0}, 0, 0, track_segs(1, 4, 5, 6, 7), -1},
     DT_NONE,
     {0x3B9E, {32, 16, 2}, {0, 0, 27}, 0, -1, track_segs(0, 1, 4, 5, 6, 7), -1},
     {0x3B9F, {16, 16, 2}, {16, 16, 27}, 0, -1, track_segs(3, 4, 7, 8), -1},
     DT_NONE,
     {0x3BA0, {16, 32, 2}, {0, 0, 27}, 0, -1, track_segs(0, 2, 4, 5, 6, 8), -1},
     {0x3BA1, {1, 32, 27}, {27, 0, 0}, 0, 1, track_segs(2, 4, 5, 6, 8), -1}},
    {{0x3BA2, DY, BY, 0x3BA8, 0, track_segs(0, 4, 5, 6, 8), 1},
     DT_NONE,
     {0x3BA3, {16, 32, 4}, {0, 0, 0}, 0, -1, track_segs(0, 2, 4, 5, 6, 8), -1},
     {0x3BA4, {16, 16, 4}, {16, 0, 0}, 0, -1, track_segs(1, 4, 5, 7), -1},
     DT_NONE,
     {0x3BA5, {32, 16, 4}, {0, 16, 0}, 0, -1, track_segs(2, 3, 4, 6, 7, 8), -1},
     {0x3BA6, DX, BX, 0, 1, track_segs(3, 4, 6, 7, 8), -1}},
};

// `ext`: the columns' extensions at the low and the high end.
constexpr List double_tile(const DoubleTile& t, uint32_t step, bool down, const int (&ext)[2]) {
    List l;
    if (t.m_Image != 0) {
        l.Add(track_op_box(T, t.m_Image + step, 0, O, t.m_Length, t.m_Box));
        // The edge stands along the far side of the tile's track.
        if (t.m_Edge != 0)
            l.Add(track_op_box(T, t.m_Edge + step, 0, O, track_axis_lengths(t.m_Length.m_X == 32 ? 0 : 1, 32, 1, 27),
                               track_axis_box(t.m_Length.m_X == 32 ? 0 : 1, 0, 27)));
        const int end = down && t.m_End >= 0 ? 1 - t.m_End : t.m_End;
        if (end >= 0)
            l.Add(track_op_metal(4, 0, 0, ext[end]));
        l.Add(track_op_block(t.m_Segments));
        if (t.m_Tunnel >= 0)
            l.Add(track_op_tunnel(t.m_Tunnel, 0, end == 0 ? 0 : 8));
    }
    l.Add(track_op_general(32));
    return l;
}
constexpr int DOUBLE_SMALL_EXT[2] = {2, 6}, DOUBLE_LARGE_EXT[2] = {1, 7};
constexpr List double_small_up(int i) { return double_tile(DOUBLE_SMALL[i / 4][i % 4], 0, false, DOUBLE_SMALL_EXT); }
constexpr List double_small_down(int i) { return double_tile(DOUBLE_SMALL[i / 4][i % 4], 14, true, DOUBLE_SMALL_EXT); }
constexpr List double_large_up(int i) { return double_tile(DOUBLE_LARGE[i / 7][i % 7], 0, false, DOUBLE_LARGE_EXT); }
constexpr List double_large_down(int i) { return double_tile(DOUBLE_LARGE[i / 7][i % 7], 22, true, DOUBLE_LARGE_EXT); }

// ---- One-tile transitions (14 forward types; their reverses are them turned by two) ---------------

// The height sets: the column's extension, the tunnels by direction, the general height.
struct TransitionSet {
    int m_Extension;
    TrackPaintTunnel m_Tunnels[4];
    int m_General;
};
constexpr TransitionSet TRANSITION_A = {8, {{0, 1, -8}, {1, 2, 8}, {0, 2, 8}, {1, 1, -8}}, 56};
constexpr TransitionSet TRANSITION_B = {3, {{0, 0, 0}, {1, 2, 0}, {0, 2, 0}, {1, 0, 0}}, 48};
constexpr TransitionSet TRANSITION_C = {6, {{0, 0, -8}, {1, 12, 8}, {0, 12, 8}, {1, 0, -8}}, 40};

// A type's first images follow one another by direction. `m_Tall`: the directions whose one
// sprite stands along the far edge; `m_Edge`, `m_EdgeImage`: the direction that adds an edge.
struct Transition {
    const TransitionSet* m_Set;
    uint32_t m_Image;
    uint8_t m_Tall;  // a mask of directions
    int8_t m_Edge;   // -1 none
    uint32_t m_EdgeImage;
};
constexpr Transition TRANSITIONS[14] = {
    {&TRANSITION_B, 0x3CF9, 0, 1, 0x3D01}, {&TRANSITION_B, 0x3CFD, 0, 2, 0x3D02},  // 241, 242
    {&TRANSITION_C, 0x3D03, 0, 1, 0x3D0B}, {&TRANSITION_C, 0x3D07, 0, 2, 0x3D0C},  // 243, 244
    {&TRANSITION_A, 0x3D0D, 0x2, -1, 0},   {&TRANSITION_A, 0x3D11, 0x4, -1, 0},    // 110, 111
    {&TRANSITION_A, 0x3D15, 0, 1, 0x3D1D}, {&TRANSITION_A, 0x3D19, 0, 2, 0x3D1E},  // 225, 226
    {&TRANSITION_A, 0x3D1F, 0, 1, 0x3D27}, {&TRANSITION_A, 0x3D23, 0, 2, 0x3D28},  // 227, 228
    {&TRANSITION_B, 0x3D29, 0x3, -1, 0},   {&TRANSITION_B, 0x3D2D, 0x4, -1, 0},    // 233, 234
    {&TRANSITION_C, 0x3D31, 0x3, -1, 0},   {&TRANSITION_C, 0x3D35, 0x4, -1, 0},    // 235, 236
};

constexpr List transition(const Transition& t, int d) {
    const TransitionSet& set = *t.m_Set;
    const uint32_t image = t.m_Image + uint32_t(d);
    List l;
    if (t.m_Tall & (1 << d))
        l.Add(track_op_box(T, image, 0, O, track_axis_lengths(d, 32, 1, 35), track_axis_box(d, 0, 27)));
    else
        l.Add(track_op_box(T, image, 0, O, track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6)));
    if (t.m_Edge == d)
        l.Add(track_op_box(T, t.m_EdgeImage, 0, O, track_axis_lengths(d, 32, 1, 35), track_axis_box(d, 0, 27)));
    l.Add(track_op_metal_alternate(4, 0, 0, set.m_Extension));
    l.Add(track_op_block(track_straight_segs(d)));
    track_add_tunnel(l, set.m_Tunnels[d]);
    l.Add(track_op_general(set.m_General));
    return l;
}
template <int I>
constexpr List transition_of(int d) {
    return transition(TRANSITIONS[I], d);
}

// ---- Level turns onto the diagonal (track types 133, 134, 137, 138; 135, 136, 139, 140 through them)

struct TileSprite {
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
};
// The sprites by direction and drawn tile (sequences 0, 1, 2 and 4); 137 and 138 lift some to
// the top of the edge.
constexpr TileSprite TO_DIAGONAL_SPRITES_133[4][4] = {
    {{{32, 20, 4}, {0, 6, 0}}, {{32, 16, 4}, {0, 0, 0}}, {{16, 16, 4}, {0, 16, 0}}, {{16, 16, 4}, {16, 16, 0}}},
    {{{20, 32, 4}, {6, 0, 0}}, {{16, 34, 4}, {0, 0, 0}}, {{16, 16, 4}, {16, 16, 0}}, {{18, 16, 4}, {16, 0, 0}}},
    {{{32, 20, 4}, {0, 6, 0}}, {{32, 16, 4}, {0, 16, 0}}, {{16, 16, 4}, {16, 0, 0}}, {{16, 16, 4}, {0, 0, 0}}},
    {{{20, 32, 4}, {6, 0, 0}}, {{16, 32, 4}, {16, 0, 0}}, {{16, 16, 4}, {0, 0, 0}}, {{16, 16, 4}, {0, 16, 0}}},
};
constexpr TileSprite TO_DIAGONAL_SPRITES_134[4][4] = {
    {{{32, 20, 4}, {0, 6, 0}}, {{32, 16, 4}, {0, 16, 0}}, {{16, 16, 4}, {0, 0, 0}}, {{16, 16, 4}, {16, 0, 0}}},
    {{{20, 32, 4}, {6, 0, 0}}, {{16, 32, 4}, {16, 0, 0}}, {{16, 16, 4}, {0, 16, 0}}, {{16, 16, 4}, {0, 0, 0}}},
    {{{32, 20, 4}, {0, 6, 0}}, {{34, 16, 4}, {0, 0, 0}}, {{28, 28, 4}, {4, 4, 0}}, {{16, 18, 4}, {0, 16, 0}}},
    {{{20, 32, 4}, {6, 0, 0}}, {{16, 32, 4}, {0, 0, 0}}, {{16, 16, 4}, {16, 0, 0}}, {{16, 16, 4}, {16, 16, 0}}},
};
// The segments by direction and sequence; the column's segment on sequence 4 (sequence 0: 4).
struct ToDiagonalSegments {
    uint16_t m_Segments[4][5];
    int8_t m_Column[4];
};
constexpr ToDiagonalSegments TO_DIAGONAL_SEGS_133 = {
    {{track_segs(4, 6, 7), track_segs(0, 1, 4, 5, 6, 7), track_segs(2, 3, 4, 6, 8), track_segs(1, 4, 5, 7),
      track_segs(3, 4, 5, 6, 7, 8)},
     {track_segs(4, 5, 8), track_segs(0, 2, 4, 5, 6, 8), track_segs(1, 3, 4, 7, 8), track_segs(0, 4, 5, 6),
      track_segs(1, 4, 5, 6, 7, 8)},
     {track_segs(4, 6, 7), track_segs(2, 3, 4, 6, 7, 8), track_segs(0, 1, 4, 5, 7), track_segs(2, 4, 6, 8),
      track_segs(0, 4, 5, 6, 7, 8)},
     {track_segs(4, 5, 8), track_segs(1, 3, 4, 5, 7, 8), track_segs(0, 2, 4, 5, 6), track_segs(3, 4, 7, 8),
      track_segs(2, 4, 5, 6, 7, 8)}},
    {3, 1, 0, 2},
};
constexpr ToDiagonalSegments TO_DIAGONAL_SEGS_134 = {
    {{track_segs(4, 6, 7), track_segs(2, 3, 4, 6, 7, 8), track_segs(0, 1, 4, 5, 6), track_segs(3, 4, 7, 8),
      track_segs(1, 4, 5, 6, 7, 8)},
     {track_segs(4, 5, 8), track_segs(1, 3, 4, 5, 7, 8), track_segs(0, 2, 4, 6, 8), track_segs(1, 4, 5, 7),
      track_segs(0, 4, 5, 6, 7, 8)},
     {track_segs(4, 6, 7), track_segs(0, 1, 4, 5, 6, 7), track_segs(2, 3, 4, 7, 8), track_segs(0, 4, 5, 6),
      track_segs(2, 4, 5, 6, 7, 8)},
     {track_segs(4, 5, 8), track_segs(0, 2, 4, 5, 6, 8), track_segs(1, 3, 4, 5, 7), track_segs(2, 4, 6, 8),
      track_segs(3, 4, 5, 6, 7, 8)}},
    {1, 0, 2, 3},
};

// The edged forms: 137 in direction 0's first tile and all of direction 1, 138 in all of
// direction 2 and direction 3's first tile stand on the edge (the first tile) or over it (z 27).
constexpr TileSprite to_diagonal_sprite(int type, int d, int j) {
    const bool mirrored = type == 134 || type == 138;
    TileSprite p = (mirrored ? TO_DIAGONAL_SPRITES_134 : TO_DIAGONAL_SPRITES_133)[d][j];
    const bool edged =
        (type == 137 && (d == 1 || (d == 0 && j == 0))) || (type == 138 && (d == 2 || (d == 3 && j == 0)));
    if (!edged)
        return p;
    if (j == 0)
        return {track_axis_lengths(d, 32, 1, 27), track_axis_box(d, 0, 27)};
    return {{p.m_Length.m_X, p.m_Length.m_Y, 1}, {p.m_Box.m_X, p.m_Box.m_Y, 27}};
}

template <int TYPE>
constexpr List to_diagonal(int i) {
    constexpr uint32_t BASE = TYPE == 133 ? 0x3CC9 : TYPE == 134 ? 0x3CB9 : TYPE == 137 ? 0x3CE9 : 0x3CD9;
    const ToDiagonalSegments& g = TYPE == 133 || TYPE == 137 ? TO_DIAGONAL_SEGS_133 : TO_DIAGONAL_SEGS_134;
    const int d = i / 5, s = i % 5;
    List l;
    if (s != 3) {
        const int j = s == 4 ? 3 : s;
        const TileSprite p = to_diagonal_sprite(TYPE, d, j);
        l.Add(track_op_box(T, BASE + uint32_t(4 * d + j), 0, O, p.m_Length, p.m_Box));
    }
    if (s == 0)
        l.Add(track_op_metal(4, 0));
    if (s == 4)
        l.Add(track_op_metal(g.m_Column[d], 0));
    l.Add(track_op_block(g.m_Segments[d][s]));
    if (s == 0 && (d == 0 || d == 3))
        l.Add(track_op_tunnel(d == 3 ? 1 : 0, 0));
    l.Add(track_op_general(32));
    return l;
}

// ---- Diagonal track with a layer over them (track types 158-171) ---------------------------------

// As the plain diagonals: one tile adds the sprites, tile 3 the column. One direction of
// each type adds a slab over the track (27 or 35 up), the images of the second of each pair
// are the first's turned by two.
struct Raised {
    uint32_t m_Image[4];  // by direction; 0x3C97 in the one view it draws the slab alone
    int8_t m_SlabDirection;
    uint32_t m_Slab;
    uint8_t m_SlabZ;
    bool m_Simple;
    uint8_t m_Extension;
    uint8_t m_General;
};
constexpr Raised RAISED[14] = {
    {{0x3CAF, 0x3CB0, 0x3CB1, 0x3CB2}, 0, 0x3CB3, 27, false, 0, 32},  // 158
    {{0x3CB4, 0x3CB5, 0x3CB6, 0x3CB7}, 2, 0x3CB8, 27, false, 0, 32},  // 159
    {{0x3CB6, 0x3CB7, 0x3CB4, 0x3CB5}, 0, 0x3CB8, 27, false, 0, 32},  // 160
    {{0x3CB1, 0x3CB2, 0x3CAF, 0x3CB0}, 2, 0x3CB3, 27, false, 0, 32},  // 161
    {{0x3CA5, 0x3CA6, 0x3CA7, 0x3CA8}, 0, 0x3CA9, 35, true, 0, 48},   // 162
    {{0x3CAA, 0x3CAB, 0x3CAC, 0x3CAD}, 2, 0x3CAE, 35, true, 0, 48},   // 163
    {{0x3C9B, 0x3C9C, 0x3C9D, 0x3C9E}, 0, 0x3C9F, 35, true, 4, 56},   // 164
    {{0x3CA0, 0x3CA1, 0x3CA2, 0x3CA3}, 2, 0x3CA4, 35, true, 4, 56},   // 165
    {{0x3CA2, 0x3CA3, 0x3CA0, 0x3CA1}, 0, 0x3CA4, 35, true, 4, 56},   // 166
    {{0x3C9D, 0x3C9E, 0x3C9B, 0x3C9C}, 2, 0x3C9F, 35, true, 4, 56},   // 167
    {{0x3CAC, 0x3CAD, 0x3CAA, 0x3CAB}, 0, 0x3CAE, 35, true, 0, 48},   // 168
    {{0x3CA7, 0x3CA8, 0x3CA5, 0x3CA6}, 2, 0x3CA9, 35, true, 0, 48},   // 169
    {{0x3C97, 0x3C98, 0x3C99, 0x3C9A}, -1, 0, 0, false, 0, 32},       // 170
    {{0x3C99, 0x3C9A, 0x3C97, 0x3C98}, -1, 0, 0, false, 0, 32},       // 171
};

constexpr List raised(int type, int i) {
    const Raised& r = RAISED[type - 158];
    const int d = i / 4, s = i % 4;
    constexpr TrackPaintXY OFFSET = {-16, -16};
    List l;
    if (s == TRACK_PAINT_DIAGONAL_SPRITE_TILE[d]) {
        const uint32_t image = r.m_Image[d];
        if (image == 0x3C97) {
            l.Add(track_op_box(T, image, 0, OFFSET, {32, 32, 1}, {-16, -16, 27}));
        } else {
            l.Add(track_op_box(T, image, 0, OFFSET, {32, 32, 4}, {-16, -16, 0}));
            if (d == r.m_SlabDirection)
                l.Add(track_op_box(T, r.m_Slab, 0, OFFSET, {32, 32, 1}, {-16, -16, r.m_SlabZ}));
        }
    }
    if (s == 3) {
        const int segment = TRACK_PAINT_DIAGONAL_SUPPORT_SEGMENT[d];
        l.Add(r.m_Simple ? track_op_metal_simple(segment, 0, 0, r.m_Extension) : track_op_metal(segment, 0));
    }
    l.Add(track_op_block(track_paint_diagonal_segments(d, s)));
    l.Add(track_op_general((type == 166 || type == 167) && i == 0 ? 48 : r.m_General));
    return l;
}

// Entry 16 k + i: tile i of the family's type k (TRACK_DIAGONAL_TYPES), plain to 153, then raised.
constexpr List diagonal_of_family(int i) {
    const int type = TRACK_DIAGONAL_TYPES[size_t(i / 16)];
    return type <= 153 ? diagonal(type, i % 16) : raised(type, i % 16);
}

// ---- Ride type 90's upright track (126-131, 207, 208, 249-252): no columns -------------------------

// A tile of upright track: up to two sprites, the height where it passes through the land
// (recorded before its segments; -1 none), its segments, a tunnel at its foot or head and the
// general height. Boxes may reach past the tile: the track leans over its edge there.
struct Upright {
    uint32_t m_Image[2];  // 0: none
    TrackPaintXYZ m_Length[2];
    TrackPaintBox m_Box[2];
    int8_t m_Land;
    uint16_t m_Segments;
    TrackPaintTunnel m_Tunnel;
    uint8_t m_General;
};
constexpr uint16_t UX = track_segs(4, 6, 7), UY = track_segs(4, 5, 8);
constexpr Upright UPRIGHT_126[4] = {
    {{0x3D79, 0}, {{2, 20, 32}}, {{4, 6, 8}}, 32, UX, {}, 32},
    {{0x3D7A, 0}, {{20, 2, 32}}, {{6, 24, 8}}, 32, UY, {}, 32},
    {{0x3D7B, 0}, {{2, 20, 32}}, {{24, 6, 8}}, 32, UX, {}, 32},
    {{0x3D7C, 0}, {{20, 2, 32}}, {{6, 4, 8}}, 32, UY, {}, 32},
};
constexpr Upright UPRIGHT_128[4] = {
    {{0x3D71, 0}, {{32, 20, 4}}, {{0, 6, 0}}, 56, UX, {0, 1, -8}, 56},
    {{0x3D72, 0}, {{20, 2, 56}}, {{6, 24, 0}}, 56, UY, {}, 56},
    {{0x3D73, 0}, {{2, 20, 56}}, {{24, 6, 0}}, 56, UX, {}, 56},
    {{0x3D74, 0}, {{20, 32, 4}}, {{6, 0, 0}}, 56, UY, {1, 1, -8}, 56},
};
constexpr Upright UPRIGHT_130[4] = {
    {{0x3D75, 0}, {{6, 20, 4}}, {{0, 6, 2}}, -1, UX, {}, 80},
    {{0x3D76, 0}, {{20, 2, 32}}, {{6, 39, 8}}, -1, UY, {1, 2, 48}, 80},
    {{0x3D77, 0}, {{2, 20, 32}}, {{39, 6, 8}}, -1, UX, {0, 2, 48}, 80},
    {{0x3D78, 0}, {{20, 6, 4}}, {{6, 0, 2}}, -1, UY, {}, 80},
};
constexpr Upright UPRIGHT_249[4] = {
    {{0x3D7D, 0}, {{2, 20, 64}}, {{4, 6, 8}}, 96, UX, {}, 96},
    {{0x3D7E, 0x3D86}, {{20, 2, 64}, {20, 2, 64}}, {{6, 4, 8}, {6, 24, 8}}, 96, UY, {}, 96},
    {{0x3D87, 0}, {{2, 2, 64}}, {{24, 24, 8}}, 96, UX, {}, 96},
    {{0x3D80, 0x3D88}, {{20, 2, 64}, {20, 2, 64}}, {{6, 4, 8}, {6, 24, 8}}, 96, UY, {}, 96},
};
constexpr Upright UPRIGHT_250[4] = {
    {{0x3D81, 0x3D89}, {{2, 20, 64}, {2, 20, 64}}, {{4, 6, 8}, {24, 6, 8}}, 96, UX, {}, 96},
    {{0x3D8A, 0}, {{2, 2, 64}}, {{24, 24, 8}}, 96, UY, {}, 96},
    {{0x3D83, 0x3D8B}, {{2, 20, 64}, {2, 20, 64}}, {{4, 6, 8}, {24, 6, 8}}, 96, UX, {}, 96},
    {{0x3D84, 0}, {{20, 2, 64}}, {{6, 4, 8}}, 96, UY, {}, 96},
};
// Track type 207 by direction and tile; its tiles take 4, 5 and 8 in every direction.
constexpr Upright UPRIGHT_207[4][3] = {
    {{{0x3D8D, 0}, {{2, 20, 32}}, {{4, 6, 8}}, -1, UY, {}, 88},
     {{0x3D8E, 0}, {{2, 20, 32}}, {{-8, 6, 0}}, -1, UY, {}, 64},
     {{0x3D8F, 0}, {{32, 20, 4}}, {{0, 6, 24}}, -1, UY, {0, 0, 16}, 48}},
    {{{0x3D90, 0}, {{20, 2, 32}}, {{6, 24, 8}}, -1, UY, {}, 88},
     {{0x3D91, 0}, {{20, 2, 64}}, {{6, 24, 8}}, -1, UY, {}, 64},
     {{0x3D92, 0}, {{20, 2, 32}}, {{6, 24, 8}}, -1, UY, {}, 48}},
    {{{0x3D93, 0}, {{2, 20, 32}}, {{24, 6, 8}}, -1, UY, {}, 88},
     {{0x3D94, 0}, {{2, 20, 64}}, {{24, 6, 8}}, -1, UY, {}, 64},
     {{0x3D95, 0}, {{2, 20, 32}}, {{24, 6, 8}}, -1, UY, {}, 48}},
    {{{0x3D96, 0}, {{20, 2, 32}}, {{6, 4, 8}}, -1, UY, {}, 88},
     {{0x3D97, 0}, {{20, 2, 32}}, {{6, -8, 0}}, -1, UY, {}, 64},
     {{0x3D98, 0}, {{20, 32, 4}}, {{6, 0, 24}}, -1, UY, {1, 0, 16}, 48}},
};

// `first`: a two-tile element drawn on its first tile only.
constexpr List upright(const Upright& u, bool first) {
    List l;
    if (first)
        l.Add(track_op_only_sequence(0));
    for (int i = 0; i < 2; ++i)
        if (u.m_Image[i] != 0)
            l.Add(track_op_box(T, u.m_Image[i], 0, O, u.m_Length[i], u.m_Box[i]));
    if (u.m_Land >= 0)
        l.Add(track_op_tunnel(2, 6, u.m_Land));
    l.Add(track_op_block(u.m_Segments));
    track_add_tunnel(l, u.m_Tunnel);
    l.Add(track_op_general(u.m_General));
    return l;
}
constexpr List upright_126(int d) { return upright(UPRIGHT_126[d], true); }
constexpr List upright_128(int d) { return upright(UPRIGHT_128[d], true); }
constexpr List upright_129(int d) { return upright(UPRIGHT_128[(d + 2) & 3], false); }
constexpr List upright_130(int d) { return upright(UPRIGHT_130[d], false); }
constexpr List upright_131(int d) { return upright(UPRIGHT_130[(d + 2) & 3], true); }
constexpr List upright_249(int d) { return upright(UPRIGHT_249[d], true); }
constexpr List upright_250(int d) { return upright(UPRIGHT_250[d], true); }
constexpr List upright_207(int i) { return upright(UPRIGHT_207[i / 3][i % 3], false); }
// 208 is 207 from its other end, with a last tile that draws nothing.
constexpr List upright_208(int i) { return i % 4 == 3 ? List{} : upright(UPRIGHT_207[i / 4][2 - i % 4], false); }

// ---- Ride type 90's three-tile track: covered straights (52, 53) and climbing turns (58, 59) -------

// The covered straights: the track and a roof over it, in the track's colour, 28 up (44 on the
// raised third tile); a column under the first tile.
struct Covered {
    uint32_t m_Image;  // + 3d + s; the roof + 0x18
    uint16_t m_Segments[4][3];
    TrackPaintTunnel m_Tunnels[4][3];
    uint8_t m_Last[4];  // the third tile's general height by direction
};
constexpr Covered COVERED_52 = {
    0x3DB1,
    {{track_segs(2, 4, 6, 7, 8), track_segs(2, 3, 4, 6, 7, 8), track_segs(3, 4, 6, 7, 8)},
     {track_segs(3, 4, 5, 7, 8), track_segs(1, 3, 4, 5, 7, 8), track_segs(1, 4, 5, 7, 8)},
     {track_segs(1, 4, 5, 6, 7), track_segs(0, 1, 4, 5, 6, 7), track_segs(0, 4, 5, 6, 7)},
     {track_segs(0, 4, 5, 6, 8), track_segs(0, 2, 4, 5, 6, 8), track_segs(2, 4, 5, 6, 8)}},
    {{{0, 0, 0}, {}, {}}, {{}, {}, {1, 3, -32}}, {{}, {}, {0, 3, -32}}, {{1, 0, 0}, {}, {}}},
    {0, 0, 0, 0},
};
constexpr Covered COVERED_53 = {
    0x3DBD,
    {{track_segs(0, 4, 5, 6, 7), track_segs(0, 1, 4, 5, 6, 7), track_segs(1, 4, 5, 6, 7)},
     {track_segs(2, 4, 5, 6, 8), track_segs(0, 2, 4, 5, 6, 8), track_segs(0, 4, 5, 6, 8)},
     {track_segs(2, 3, 4, 7, 8), track_segs(0, 1, 4, 5, 6, 7), track_segs(2, 4, 6, 7, 8)},
     {track_segs(1, 4, 5, 7, 8), track_segs(1, 3, 4, 5, 7, 8), track_segs(3, 4, 5, 7, 8)}},
    {{{0, 0, 0}, {}, {}}, {{}, {}, {1, 3, 32}}, {{}, {}, {0, 3, 32}}, {{1, 0, 0}, {}, {}}},
    {0, 64, 64, 0},
};
constexpr List covered(const Covered& c, int i) {
    const int d = i / 3, s = i % 3;
    const uint32_t image = c.m_Image + uint32_t(i);
    List l;
    l.Add(track_op_box(T, image, 0, O, track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6)));
    l.Add(track_op_box(T, image + 0x18, 0, O, track_axis_lengths(d, 32, 20, 1),
                       track_axis_box(d, 0, 6, s == 2 ? 44 : 28)));
    if (s == 0)
        l.Add(track_op_metal(4, 0));
    l.Add(track_op_block(c.m_Segments[d][s]));
    track_add_tunnel(l, c.m_Tunnels[d][s]);
    l.Add(track_op_general(s == 0 ? 32 : s == 1 ? 48 : c.m_Last[d]));
    return l;
}

// The climbing turns: low end, middle over the whole tile, high end 24 up on a raised column.
struct Climb {
    uint32_t m_Image;           // + 3d + s
    uint16_t m_Segments[4][2];  // the end tiles'
    TrackPaintTunnel m_Tunnels[4][2];
};
constexpr Climb CLIMB_58 = {
    0x3D99,
    {{track_segs(0, 4, 5, 6, 7), track_segs(1, 4, 5, 7, 8)},
     {track_segs(2, 4, 5, 6, 8), track_segs(0, 4, 5, 6, 7)},
     {track_segs(3, 4, 6, 7, 8), track_segs(2, 4, 5, 6, 8)},
     {track_segs(1, 4, 5, 7, 8), track_segs(3, 4, 6, 7, 8)}},
    {{{0, 0, 0}, {}}, {{}, {}}, {{}, {1, 0, 8}}, {{1, 0, 0}, {0, 0, 8}}},
};
constexpr Climb CLIMB_59 = {
    0x3DA5,
    {{track_segs(2, 4, 6, 7, 8), track_segs(1, 4, 5, 7, 8)},
     {track_segs(3, 4, 5, 7, 8), track_segs(0, 4, 5, 6, 7)},
     {track_segs(1, 4, 5, 6, 7), track_segs(2, 4, 5, 6, 8)},
     {track_segs(0, 4, 5, 6, 8), track_segs(3, 4, 6, 7, 8)}},
    {{{0, 0, 0}, {1, 0, 8}}, {{}, {0, 0, 8}}, {{}, {}}, {{1, 0, 0}, {}}},
};
// The high end takes its segments before its column, which then stands beside them on a
// crossbeam; so does 58's low end seen from direction 2.
constexpr List climb(const Climb& c, bool turn_58, int i) {
    const int d = i / 3, s = i % 3;
    const uint32_t image = c.m_Image + uint32_t(i);
    List l;
    if (s == 1) {
        l.Add(track_op_box(T, image, 0, O, {20, 20, 4}, {6, 6, 10}));
        l.Add(track_op_block(PAINT_SEGMENTS_ALL));
        l.Add(track_op_general(72));
        return l;
    }
    // The low end's axis is the direction's, the high end's the next one's.
    const int axis = s == 0 ? d : d + 1;
    l.Add(
        track_op_box(T, image, 0, O, track_axis_lengths(axis, 32, 20, 4), track_axis_box(axis, 0, 6, s == 0 ? 4 : 24)));
    const bool segments_first = s == 2 || (turn_58 && d == 2);
    if (segments_first)
        l.Add(track_op_block(c.m_Segments[d][s / 2]));
    l.Add(track_op_metal(4, 0, s == 0 ? 0 : 35));
    if (!segments_first)
        l.Add(track_op_block(c.m_Segments[d][s / 2]));
    track_add_tunnel(l, c.m_Tunnels[d][s / 2]);
    l.Add(track_op_general(48));
    return l;
}
constexpr List climb_58(int i) { return climb(CLIMB_58, true, i); }
constexpr List climb_59(int i) { return climb(CLIMB_59, false, i); }

// ---- Four-tile turns that climb off their first tile or fall onto their last (218, 220; 217, 219) --

constexpr List turn_small_up_b(int i) { return turn_small_slope(i, false, true); }
constexpr List turn_small_down_b(int i) { return turn_small_slope(i, true, true); }

// ---- Ride type 90's loops (track types 40 and 41): ride type 15's shapes on end columns ------------

// Images of their own; the uprights stand on the track alone and the end tiles on a column.
constexpr List loop_90_tile(int type, int i) {
    const int d = i / 10, m = LOOP_TILE[i % 10];
    List l;
    if (m < 0) {
        l.Add(track_op_general(48));
        return l;
    }
    const LoopTile& t = LOOP[type - 40][d][m];
    add_tile_sprite(l, loop_image(type, d, m) + (type == 40 ? 0x28 : 0x24), t.m_Dz, t.m_Tile);
    if (m == 0 || m == 7)
        l.Add(track_op_metal(4, 0, 0, type == 40 && d == 1 && m == 7 ? 6 : 8));
    // The upright of 41 at the start of its rise takes the segments of the corner it leans from.
    l.Add(track_op_block(type == 41 && d == 0 && m == 2 ? track_segs(1, 4, 5, 7) : t.m_Tile.m_Segments));
    if (t.m_Tile.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tile.m_Tunnel, 1, -8));
    l.Add(track_op_general(t.m_General));
    return l;
}

// ---- Stations: track over a floor, two columns beside it, the common platform block at 5 -----------

constexpr TrackStationPiece station_build(int type, int d, uint32_t even, TrackPaintVariant variant) {
    const bool y = d & 1;
    TrackStationPiece p;
    p.m_Under.Add(track_op_box(T, even + uint32_t(y), 0, O, track_axis_lengths(d, 32, 20, 2),
                               track_axis_box(d, 0, 6, 3), variant));
    p.m_Under.Add(track_op_sprite(TRACK_COLOUR_3, y ? 0x57C4 : 0x57C3, 0, O, {32, 32, 2}));
    p.m_Under.Add(track_op_metal(y ? 6 : 5, 0));
    p.m_Under.Add(track_op_metal(y ? 7 : 8, 0));
    p.m_Under.Add(track_op_block(PAINT_SEGMENTS_ALL));
    p.m_Under.Add(track_op_tunnel(y, 6));
    p.m_Platform = 5;
    p.m_Images = track_station_platform(type, d);
    return p;
}
constexpr TrackStationPiece station_15(int type, int d) { return station_build(type, d, 0x3ACB, {}); }
// Ride type 90's end station lights while its block is closed.
constexpr TrackStationPiece station_90(int type, int d) {
    return type == 1 ? station_build(type, d, 0x3ACF, track_block_closed(2)) : station_build(type, d, 0x3ACD, {});
}

// ---- The tables ------------------------------------------------------------------------------------

constexpr auto FLAT = track_list_painters<flat, 4>();
constexpr auto FLAT_B = track_list_painters<flat_b, 4>();
constexpr auto FLAT_EDGE = track_list_painters<flat_edge, 4>();
constexpr auto FLAT_99 = track_list_painters<flat_99, 4>();
constexpr auto FLAT_216 = track_list_painters<flat_216, 4>();
constexpr List slope_4(int d) { return slope(4, d); }
constexpr auto SLOPE_4 = track_list_painters<slope_4, 4>();
constexpr List slope_5(int d) { return slope(5, d); }
constexpr auto SLOPE_5 = track_list_painters<slope_5, 4>();
constexpr List slope_6(int d) { return slope(6, d); }
constexpr auto SLOPE_6 = track_list_painters<slope_6, 4>();
constexpr List slope_7(int d) { return slope(7, d); }
constexpr auto SLOPE_7 = track_list_painters<slope_7, 4>();
constexpr List slope_8(int d) { return slope(8, d); }
constexpr auto SLOPE_8 = track_list_painters<slope_8, 4>();
constexpr List slope_9(int d) { return slope(9, d); }
constexpr auto SLOPE_9 = track_list_painters<slope_9, 4>();
constexpr auto EDGE_18_PAINTERS = track_table_painters<edge, EDGE_18>();
constexpr auto EDGE_19_PAINTERS = track_table_painters<edge, EDGE_19>();
constexpr auto EDGE_32_PAINTERS = track_table_painters<edge, EDGE_32>();
constexpr auto EDGE_24_PAINTERS = track_table_painters<edge, EDGE_24>();
constexpr auto EDGE_25_PAINTERS = track_table_painters<edge, EDGE_25>();
constexpr auto EDGE_26_PAINTERS = track_table_painters<edge, EDGE_26>();
constexpr auto EDGE_27_PAINTERS = track_table_painters<edge, EDGE_27>();
constexpr auto TURN_LARGE_PAINTERS = track_list_painters<turn_large, 28>();
constexpr auto TURN_LARGE_EDGE_PAINTERS = track_list_painters<turn_large_edge, 28>();
constexpr auto TURN_LARGE_UP_PAINTERS = track_list_painters<turn_large_up, 28>();
constexpr auto TURN_LARGE_DOWN_PAINTERS = track_list_painters<turn_large_down, 28>();
constexpr auto TURN_SMALL_PAINTERS = track_list_painters<turn_small, 16>();
constexpr auto TURN_SMALL_EDGE_PAINTERS = track_list_painters<turn_small_edge, 16>();
constexpr auto TURN_SMALL_UP_PAINTERS = track_list_painters<turn_small_up, 16>();
constexpr auto TURN_SMALL_DOWN_PAINTERS = track_list_painters<turn_small_down, 16>();
constexpr List shift_38(int i) { return shift_tile(38, i); }
constexpr auto SHIFT_38_PAINTERS = track_list_painters<shift_38, 8>();
constexpr List shift_39(int i) { return shift_tile(39, i); }
constexpr auto SHIFT_39_PAINTERS = track_list_painters<shift_39, 8>();
constexpr List loop_40(int i) { return loop_tile(40, i); }
constexpr auto LOOP_40_SPANS = track_list_painters<loop_40, 20>();
constexpr List loop_41(int i) { return loop_tile(41, i); }
constexpr auto LOOP_41_SPANS = track_list_painters<loop_41, 20>();
constexpr auto LOOP_40_PAINTERS = loop_painters<40, LOOP_40_SPANS>();
constexpr auto LOOP_41_PAINTERS = loop_painters<41, LOOP_41_SPANS>();
constexpr auto TALL_A = track_list_painters<tall_a, 4>();
constexpr auto TALL_B = track_list_painters<tall_b, 4>();
constexpr auto TRIGGER_POSTS = track_list_painters<trigger_posts, 4>();
constexpr auto DOUBLE_SMALL_UP = track_list_painters<double_small_up, 16>();
constexpr auto DOUBLE_SMALL_DOWN = track_list_painters<double_small_down, 16>();
constexpr auto DOUBLE_LARGE_UP = track_list_painters<double_large_up, 28>();
constexpr auto DOUBLE_LARGE_DOWN = track_list_painters<double_large_down, 28>();
constexpr auto TRANSITION_241 = track_list_painters<transition_of<0>, 4>();
constexpr auto TRANSITION_242 = track_list_painters<transition_of<1>, 4>();
constexpr auto TRANSITION_243 = track_list_painters<transition_of<2>, 4>();
constexpr auto TRANSITION_244 = track_list_painters<transition_of<3>, 4>();
constexpr auto TRANSITION_110 = track_list_painters<transition_of<4>, 4>();
constexpr auto TRANSITION_111 = track_list_painters<transition_of<5>, 4>();
constexpr auto TRANSITION_225 = track_list_painters<transition_of<6>, 4>();
constexpr auto TRANSITION_226 = track_list_painters<transition_of<7>, 4>();
constexpr auto TRANSITION_227 = track_list_painters<transition_of<8>, 4>();
constexpr auto TRANSITION_228 = track_list_painters<transition_of<9>, 4>();
constexpr auto TRANSITION_233 = track_list_painters<transition_of<10>, 4>();
constexpr auto TRANSITION_234 = track_list_painters<transition_of<11>, 4>();
constexpr auto TRANSITION_235 = track_list_painters<transition_of<12>, 4>();
constexpr auto TRANSITION_236 = track_list_painters<transition_of<13>, 4>();
constexpr auto TO_DIAGONAL_133 = track_list_painters<to_diagonal<133>, 20>();
constexpr auto TO_DIAGONAL_134 = track_list_painters<to_diagonal<134>, 20>();
constexpr auto TO_DIAGONAL_137 = track_list_painters<to_diagonal<137>, 20>();
constexpr auto TO_DIAGONAL_138 = track_list_painters<to_diagonal<138>, 20>();
constexpr auto UPRIGHT_126_PAINTERS = track_list_painters<upright_126, 4>();
constexpr auto UPRIGHT_128_PAINTERS = track_list_painters<upright_128, 4>();
constexpr auto UPRIGHT_129_PAINTERS = track_list_painters<upright_129, 4>();
constexpr auto UPRIGHT_130_PAINTERS = track_list_painters<upright_130, 4>();
constexpr auto UPRIGHT_131_PAINTERS = track_list_painters<upright_131, 4>();
constexpr auto UPRIGHT_249_PAINTERS = track_list_painters<upright_249, 4>();
constexpr auto UPRIGHT_250_PAINTERS = track_list_painters<upright_250, 4>();
constexpr auto UPRIGHT_207_PAINTERS = track_list_painters<upright_207, 12>();
constexpr auto UPRIGHT_208_PAINTERS = track_list_painters<upright_208, 16>();
constexpr auto COVERED_52_PAINTERS = track_table_painters<covered, COVERED_52, 12>();
constexpr auto COVERED_53_PAINTERS = track_table_painters<covered, COVERED_53, 12>();
constexpr auto CLIMB_58_PAINTERS = track_list_painters<climb_58, 12>();
constexpr auto CLIMB_59_PAINTERS = track_list_painters<climb_59, 12>();
constexpr auto TURN_SMALL_UP_B = track_list_painters<turn_small_up_b, 16>();
constexpr auto TURN_SMALL_DOWN_B = track_list_painters<turn_small_down_b, 16>();
constexpr auto TURN_LARGE_UP_B = track_list_painters<turn_large_up_b, 28>();
constexpr auto TURN_LARGE_DOWN_B = track_list_painters<turn_large_down_b, 28>();
constexpr List loop_90_40(int i) { return loop_90_tile(40, i); }
constexpr auto LOOP_90_40 = track_list_painters<loop_90_40, 20>();
constexpr List loop_90_41(int i) { return loop_90_tile(41, i); }
constexpr auto LOOP_90_41 = track_list_painters<loop_90_41, 20>();
constexpr auto STATION_15_1 = track_station_piece_painters<station_15, 1>();
constexpr auto STATION_15_2 = track_station_piece_painters<station_15, 2>();
constexpr auto STATION_15_3 = track_station_piece_painters<station_15, 3>();
constexpr auto STATION_90_1 = track_station_piece_painters<station_90, 1>();
constexpr auto STATION_90_2 = track_station_piece_painters<station_90, 2>();
constexpr auto STATION_90_3 = track_station_piece_painters<station_90, 3>();

constexpr auto DIAGONAL_PAINTERS = track_list_painters<diagonal_of_family, 16 * std::size(TRACK_DIAGONAL_TYPES)>();
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_TYPES, DIAGONAL_PAINTERS>();

#define RT15_SHARED_SLOPES                                                                                    \
    track_row(TRACK_TYPE_GENTLE_UP, SLOPE_4), track_row(TRACK_TYPE_STEEP_UP, SLOPE_5),                        \
        track_row(TRACK_TYPE_FLAT_TO_GENTLE_UP, SLOPE_6), track_row(TRACK_TYPE_GENTLE_TO_STEEP_UP, SLOPE_7),  \
        track_row(TRACK_TYPE_STEEP_TO_GENTLE_UP, SLOPE_8), track_row(TRACK_TYPE_GENTLE_UP_TO_FLAT, SLOPE_9),  \
        track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_LARGE_PAINTERS),                                          \
        track_row(TRACK_TYPE_FLAT_TO_BANK_LEFT, EDGE_18_PAINTERS),                                            \
        track_row(TRACK_TYPE_FLAT_TO_BANK_RIGHT, EDGE_19_PAINTERS),                                           \
        track_row(TRACK_TYPE_BANKED_TURN_LARGE_RIGHT, TURN_LARGE_EDGE_PAINTERS),                              \
        track_row(TRACK_TYPE_BANK_LEFT_TO_GENTLE_UP, EDGE_24_PAINTERS),                                       \
        track_row(TRACK_TYPE_BANK_RIGHT_TO_GENTLE_UP, EDGE_25_PAINTERS),                                      \
        track_row(TRACK_TYPE_GENTLE_UP_TO_BANK_LEFT, EDGE_26_PAINTERS),                                       \
        track_row(TRACK_TYPE_GENTLE_UP_TO_BANK_RIGHT, EDGE_27_PAINTERS),                                      \
        track_row(TRACK_TYPE_BANK_LEFT, EDGE_32_PAINTERS),                                                    \
        track_row(TRACK_TYPE_TURN_LARGE_UP_RIGHT, TURN_LARGE_UP_PAINTERS),                                    \
        track_row(TRACK_TYPE_TURN_LARGE_DOWN_RIGHT, TURN_LARGE_DOWN_PAINTERS),                                \
        track_row_with_source(TRACK_TYPE_S_BEND_LEFT, 4, 0x3, SHIFT_38_PAINTERS, TRACK_TYPE_S_BEND_LEFT, 2,   \
                              track_map_reversed(4)),                                                         \
        track_row_with_source(TRACK_TYPE_S_BEND_RIGHT, 4, 0x3, SHIFT_39_PAINTERS, TRACK_TYPE_S_BEND_RIGHT, 2, \
                              track_map_reversed(4)),                                                         \
        track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_SMALL_PAINTERS),                                          \
        track_row(TRACK_TYPE_BANKED_TURN_SMALL_RIGHT, TURN_SMALL_EDGE_PAINTERS),                              \
        track_row(TRACK_TYPE_TURN_SMALL_UP_RIGHT, TURN_SMALL_UP_PAINTERS),                                    \
        track_row(TRACK_TYPE_TURN_SMALL_DOWN_RIGHT, TURN_SMALL_DOWN_PAINTERS),                                \
        track_row(TRACK_TYPE_TURN_TINY_STEEP_UP_RIGHT, TALL_A),                                               \
        track_row(TRACK_TYPE_TURN_TINY_STEEP_DOWN_RIGHT, TALL_B),                                             \
        track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_UP_RIGHT, 8, DOUBLE_SMALL_UP),                             \
        track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_DOWN_RIGHT, 8, DOUBLE_SMALL_DOWN),                         \
        track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_UP_RIGHT, 14, DOUBLE_LARGE_UP),                            \
        track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_DOWN_RIGHT, 14, DOUBLE_LARGE_DOWN),                        \
        track_row(TRACK_TYPE_ONE_PER_RIDE, TRIGGER_POSTS),                                                    \
        track_row(TRACK_TYPE_BANKED_TURN_LARGE_UP_RIGHT, TURN_LARGE_UP_B),                                    \
        track_row(TRACK_TYPE_BANKED_TURN_LARGE_DOWN_RIGHT, TURN_LARGE_DOWN_B),                                \
        track_row(TRACK_TYPE_BANKED_TURN_SMALL_UP_RIGHT, TURN_SMALL_UP_B),                                    \
        track_row(TRACK_TYPE_BANKED_TURN_SMALL_DOWN_RIGHT, TURN_SMALL_DOWN_B),                                \
        track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, TO_DIAGONAL_133),                                              \
        track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, TO_DIAGONAL_134),                                             \
        track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_LEFT, TO_DIAGONAL_137),                                       \
        track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_RIGHT, TO_DIAGONAL_138),                                      \
        track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT, TRANSITION_110),                                            \
        track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT, TRANSITION_111),                                           \
        track_row(TRACK_TYPE_GENTLE_UP_TO_GENTLE_UP_BANK_LEFT, TRANSITION_225),                               \
        track_row(TRACK_TYPE_GENTLE_UP_TO_GENTLE_UP_BANK_RIGHT, TRANSITION_226),                              \
        track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_GENTLE_UP, TRANSITION_227),                               \
        track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_GENTLE_UP, TRANSITION_228),                              \
        track_row(TRACK_TYPE_BANK_LEFT_TO_GENTLE_UP_BANK_LEFT, TRANSITION_233),                               \
        track_row(TRACK_TYPE_BANK_RIGHT_TO_GENTLE_UP_BANK_RIGHT, TRANSITION_234),                             \
        track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_BANK_LEFT, TRANSITION_235),                               \
        track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_BANK_RIGHT, TRANSITION_236),                             \
        track_row(TRACK_TYPE_FLAT_TO_GENTLE_UP_BANK_LEFT, TRANSITION_241),                                    \
        track_row(TRACK_TYPE_FLAT_TO_GENTLE_UP_BANK_RIGHT, TRANSITION_242),                                   \
        track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_FLAT, TRANSITION_243),                                    \
        track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_FLAT, TRANSITION_244)

constexpr TrackPaintRow RT15_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_STATION_FRONT, STATION_15_1),
    track_row(TRACK_TYPE_STATION_BACK, STATION_15_2),
    track_row(TRACK_TYPE_STATION_MIDDLE, STATION_15_3),
    RT15_SHARED_SLOPES,
    track_row_both_ends(TRACK_TYPE_LOOP_LEFT, LOOP_40_PAINTERS),
    track_row_both_ends(TRACK_TYPE_LOOP_RIGHT, LOOP_41_PAINTERS),
    track_row(TRACK_TYPE_BRAKES, FLAT_EDGE),
    track_row(TRACK_TYPE_BOOSTER, FLAT_B),
    track_row(TRACK_TYPE_BLOCK_BRAKES, FLAT_EDGE),
};

constexpr TrackPaintRow RT90_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_STATION_FRONT, STATION_90_1),
    track_row(TRACK_TYPE_STATION_BACK, STATION_90_2),
    track_row(TRACK_TYPE_STATION_MIDDLE, STATION_90_3),
    RT15_SHARED_SLOPES,
    track_row(TRACK_TYPE_BRAKES, FLAT_99),
    track_row(TRACK_TYPE_BLOCK_BRAKES, FLAT_216),
    track_row_both_ends(TRACK_TYPE_LOOP_LEFT, LOOP_90_40),
    track_row_both_ends(TRACK_TYPE_LOOP_RIGHT, LOOP_90_41),
    track_row(TRACK_TYPE_TWIST_UP_LEFT, COVERED_52_PAINTERS),
    track_row(TRACK_TYPE_TWIST_UP_RIGHT, COVERED_53_PAINTERS),
    track_row(TRACK_TYPE_CORKSCREW_UP_LEFT, CLIMB_58_PAINTERS),
    track_row(TRACK_TYPE_CORKSCREW_UP_RIGHT, CLIMB_59_PAINTERS),
    track_row_direct(TRACK_TYPE_VERTICAL_UP, 2, UPRIGHT_126_PAINTERS),
    track_row_direct_reuse(TRACK_TYPE_VERTICAL_DOWN, TRACK_TYPE_VERTICAL_UP, 2),
    track_row_direct(TRACK_TYPE_STEEP_TO_VERTICAL_UP, 2, UPRIGHT_128_PAINTERS),
    track_row(TRACK_TYPE_VERTICAL_TO_STEEP_DOWN, UPRIGHT_129_PAINTERS),
    track_row(TRACK_TYPE_VERTICAL_TO_STEEP_UP, UPRIGHT_130_PAINTERS),
    track_row_direct(TRACK_TYPE_STEEP_TO_VERTICAL_DOWN, 2, UPRIGHT_131_PAINTERS),
    track_row(TRACK_TYPE_RISE_OVER_128, UPRIGHT_207_PAINTERS),
    track_row(TRACK_TYPE_DIVE_128_FROM_INVERTED, UPRIGHT_208_PAINTERS),
    track_row_direct(TRACK_TYPE_VERTICAL_TWIST_UP_LEFT, 2, UPRIGHT_249_PAINTERS),
    track_row_direct(TRACK_TYPE_VERTICAL_TWIST_UP_RIGHT, 2, UPRIGHT_250_PAINTERS),
    track_row_direct_reuse(TRACK_TYPE_VERTICAL_TWIST_DOWN_LEFT, TRACK_TYPE_VERTICAL_TWIST_UP_RIGHT, 1),
    track_row_direct_reuse(TRACK_TYPE_VERTICAL_TWIST_DOWN_RIGHT, TRACK_TYPE_VERTICAL_TWIST_UP_LEFT, 3),
};

constexpr auto RT15_TABLE_ROWS = track_rows_with_reverses<RT15_ROWS, DIAGONAL_ROWS>();
constexpr auto RT90_TABLE_ROWS = track_rows_with_reverses<RT90_ROWS, DIAGONAL_ROWS>();

#undef RT15_SHARED_SLOPES

}  // namespace

using Rt15Table = TrackPaintExpansion<RT15_TABLE_ROWS>;
using Rt90Table = TrackPaintExpansion<RT90_TABLE_ROWS>;
TRACK_PAINT_RIDE_TYPE(15, Rt15Table);
TRACK_PAINT_RIDE_TYPE(90, Rt90Table);
