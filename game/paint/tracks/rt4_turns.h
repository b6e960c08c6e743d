#pragma once
// Ride type 4's turns (rt4_track.cpp's table takes them): the seven- and four-tile quarter
// turns, level (plain and with raised upper parts), rising and falling; the S-bends; the
// rising and falling half turns of two quarter turns each. A turn's tiles take the places,
// segments and columns of their direction's geometry table, the set its images, heights,
// columns' extensions and tunnels. Every column stands at segment 4, type 1 where the track
// runs along x and type 2 along y.
#include "game/paint/tracks/rt4.h"
#include "game/paint/tracks/track_quarter_turn.h"

namespace rt4_paint {

// A tile of a direction's geometry: the sprite's place (its offset, or its box offset for
// the sets drawn with boxes), lengths, segments, column (type 0: none) and tunnel side.
struct TurnTile {
    TrackPaintXY m_Place;
    int16_t m_Lx, m_Ly;
    uint16_t m_Segments;
    uint8_t m_Column;
    int8_t m_Tunnel;
};

// One box of a tile drawn with boxes, where it differs from the geometry.
struct TurnBox {
    uint32_t m_Image;  // 0: none
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
};
// A tile's own first box and the second box over it.
struct TurnOverride {
    int8_t m_D, m_S;
    TurnBox m_First, m_Second;
};

// The tunnels at the piece's start (direction 0's first tile, direction 3's) and end
// (direction 0's last, direction 1's): offset from h and type.
struct TurnTunnel {
    int8_t m_Offset;
    uint8_t m_Type;
};

struct TurnSet {
    bool m_Boxes;  // sprites as boxes at the place (else offset sprites)
    int m_Last;    // the last tile of a direction
    TurnTunnel m_Start, m_End;
    int m_Lift;                 // the lift's image step (0: none)
    int8_t m_ColumnDz[2];       // columns' height from h, first and last tile
    int8_t m_ColumnDzOther[2];  // ... on tile 0 of direction 1 and the last of direction 0 (level turn)
    int16_t m_Extension[4][2];  // by direction, first and last tile
};

// The ops of tile s of direction d drawing `image` (0: none) with the geometry `g` and
// the set's rules; k the general support height.
constexpr List turn_tile_ops(const TurnSet& set, const TurnTile& g, int d, int s, uint32_t image, const TurnOverride* o,
                             int k) {
    List l;
    if (image != 0) {
        const TrackPaintVariant lift = set.m_Lift != 0 ? track_lift(set.m_Lift) : TrackPaintVariant{};
        if (o != nullptr && o->m_First.m_Image != 0)
            l.Add(track_op_box(T, o->m_First.m_Image, 0, {0, 0}, o->m_First.m_Length, o->m_First.m_Box));
        else if (set.m_Boxes)
            l.Add(track_op_box(T, image, 0, {0, 0}, {g.m_Lx, g.m_Ly, 2}, {g.m_Place.m_X, g.m_Place.m_Y, 0}, lift));
        else
            l.Add(track_op_sprite(T, image, 0, g.m_Place, {g.m_Lx, g.m_Ly, 2}, lift));
        if (o != nullptr && o->m_Second.m_Image != 0)
            l.Add(track_op_box(T, o->m_Second.m_Image, 0, {0, 0}, o->m_Second.m_Length, o->m_Second.m_Box));
        if (g.m_Column != 0) {
            const int end = s == 0 ? 0 : 1;
            const bool other = (d == 1 && s == 0) || (d == 0 && s == set.m_Last);
            l.Add(track_op_metal(4, g.m_Column, other ? set.m_ColumnDzOther[end] : set.m_ColumnDz[end],
                                 set.m_Extension[d][end]));
        }
        l.Add(track_op_block(g.m_Segments));
        if (g.m_Tunnel >= 0) {
            const TurnTunnel& t = s == 0 ? set.m_Start : set.m_End;
            l.Add(track_op_tunnel(g.m_Tunnel, t.m_Type, t.m_Offset));
        }
    }
    l.Add(track_op_general(k));
    return l;
}

template <size_t N>
constexpr const TurnOverride* turn_override(const TurnOverride (&overrides)[N], int d, int s) {
    for (const TurnOverride& o : overrides)
        if (o.m_D == d && o.m_S == s)
            return &o;
    return nullptr;
}

// ---- Seven-tile quarter turns (track types 17, 23, 35, 37; 16, 22, 36, 34 through them) -------------

// Tiles 0, 2, 3, 5 and 6 by direction; 1 and 4 draw nothing.
constexpr TurnTile TURN_7[4][5] = {
    {{{0, 6}, 32, 20, track_segs(2, 4, 6, 7), 1, 0},
     {{0, 16}, 32, 16, track_segs(2, 3, 4, 6, 7, 8), 0, -1},
     {{0, 0}, 16, 16, track_segs(0, 4, 5, 6), 0, -1},
     {{16, 0}, 16, 32, track_segs(1, 3, 4, 5, 7, 8), 0, -1},
     {{6, 0}, 20, 32, track_segs(1, 4, 5, 8), 2, 1}},
    {{{6, 0}, 20, 32, track_segs(3, 4, 5, 8), 2, -1},
     {{16, 0}, 16, 32, track_segs(1, 3, 4, 5, 7, 8), 0, -1},
     {{0, 16}, 16, 16, track_segs(2, 4, 6, 8), 0, -1},
     {{0, 0}, 32, 16, track_segs(0, 1, 4, 5, 6, 7), 0, -1},
     {{0, 6}, 32, 20, track_segs(0, 4, 6, 7), 1, 0}},
    {{{0, 6}, 32, 20, track_segs(1, 4, 6, 7), 1, -1},
     {{0, 0}, 32, 16, track_segs(0, 1, 4, 5, 6, 7), 0, -1},
     {{16, 16}, 16, 16, track_segs(3, 4, 7, 8), 0, -1},
     {{0, 0}, 16, 32, track_segs(0, 2, 4, 5, 6, 8), 0, -1},
     {{6, 0}, 20, 32, track_segs(2, 4, 5, 8), 2, -1}},
    {{{6, 0}, 20, 32, track_segs(0, 4, 5, 8), 2, 1},
     {{0, 0}, 16, 32, track_segs(0, 2, 4, 5, 6, 8), 0, -1},
     {{16, 0}, 16, 16, track_segs(1, 4, 5, 7), 0, -1},
     {{0, 16}, 32, 16, track_segs(2, 3, 4, 6, 7, 8), 0, -1},
     {{0, 6}, 32, 20, track_segs(3, 4, 6, 7), 1, -1}},
};
constexpr int TURN_7_DRAWN[7] = {0, -1, 1, 2, -1, 3, 4};

constexpr TurnSet TURN_7_FLAT = {false, 6, {0, 0}, {0, 0}, 0, {0, 0}, {-1, -1}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}};
constexpr TurnSet TURN_7_ALT = {true, 6, {0, 0}, {0, 0}, 0, {0, 0}, {0, 0}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}};
constexpr TurnSet TURN_7_UP = {false, 6, {-8, 1}, {8, 2}, 86, {0, 0}, {0, 0}, {{11, 8}, {8, 8}, {8, 8}, {7, 8}}};
constexpr TurnSet TURN_7_DOWN = {false, 6, {8, 2}, {-8, 1}, 86, {0, 0}, {0, 0}, {{3, 10}, {8, 10}, {8, 8}, {8, 8}}};

constexpr TurnOverride TURN_7_ALT_BOXES[] = {
    {1, 6, {28093, {32, 20, 2}, {0, 6, 0}}, {28104, {32, 1, 27}, {0, 27, 0}}},
    {2, 0, {28094, {32, 1, 27}, {0, 27, 0}}, {}},
    {2, 2, {28095, {32, 16, 2}, {0, 0, 27}}, {}},
    {2, 3, {28096, {16, 16, 2}, {16, 16, 27}}, {}},
    {2, 5, {28097, {16, 32, 2}, {0, 0, 27}}, {}},
    {2, 6, {28098, {1, 32, 27}, {27, 0, 0}}, {}},
    {3, 0, {28099, {20, 32, 2}, {6, 0, 0}}, {28105, {1, 32, 27}, {27, 0, 0}}},
};

// Images: base + 5d + j over the drawn tiles; the falling turn's run backwards from a last
// image per direction.
constexpr List turn_7_flat(int i) {
    const int d = i / 7, s = i % 7, j = TURN_7_DRAWN[s];
    return turn_tile_ops(TURN_7_FLAT, TURN_7[d][j < 0 ? 0 : j], d, s, j < 0 ? 0 : 27880 + uint32_t(5 * d + j), nullptr,
                         32);
}
constexpr List turn_7_alt(int i) {
    const int d = i / 7, s = i % 7, j = TURN_7_DRAWN[s];
    return turn_tile_ops(TURN_7_ALT, TURN_7[d][j < 0 ? 0 : j], d, s, j < 0 ? 0 : 28084 + uint32_t(5 * d + j),
                         turn_override(TURN_7_ALT_BOXES, d, s), 32);
}
constexpr List turn_7_up(int i) {
    const int d = i / 7, s = i % 7, j = TURN_7_DRAWN[s];
    return turn_tile_ops(TURN_7_UP, TURN_7[d][j < 0 ? 0 : j], d, s, j < 0 ? 0 : 27904 + uint32_t(5 * d + j), nullptr,
                         s == 3 ? 64 : 72);
}
constexpr uint32_t TURN_7_DOWN_LAST[4] = {27943, 27928, 27933, 27938};
constexpr List turn_7_down(int i) {
    const int d = i / 7, s = i % 7, j = TURN_7_DRAWN[s];
    return turn_tile_ops(TURN_7_DOWN, TURN_7[d][j < 0 ? 0 : j], d, s, j < 0 ? 0 : TURN_7_DOWN_LAST[d] - uint32_t(j),
                         nullptr, s == 3 ? 64 : 72);
}

// ---- Four-tile quarter turns (track types 43, 45, 47, 49; 42, 44, 48, 46 through them) --------------

// The places, segments, columns and tunnels of the quarter turn over 2 x 2 tiles.
constexpr TurnTile turn_4_tile(int d, int j) {
    const TrackQuarterTurnTile& q = TRACK_QUARTER_TURN[d][j];
    return {q.m_Place, q.m_Lx, q.m_Ly, q.m_Segments, uint8_t(q.m_Column ? (q.m_Lx == 32 ? 1 : 2) : 0), q.m_Tunnel};
}
constexpr int TURN_4_DRAWN[4] = {0, -1, 1, 2};

constexpr TurnSet TURN_4_FLAT = {false, 3, {0, 0}, {0, 0}, 0, {0, 0}, {0, 0}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}};
constexpr TurnSet TURN_4_ALT = {true, 3, {0, 0}, {0, 0}, 0, {0, 0}, {0, 0}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}};
constexpr TurnSet TURN_4_UP = {false, 3, {-8, 1}, {8, 2}, 16, {0, 0}, {0, 0}, {{8, 8}, {8, 8}, {8, 8}, {8, 8}}};
constexpr TurnSet TURN_4_DOWN = {false, 3, {8, 2}, {-8, 1}, 16, {0, 0}, {0, 0}, {{8, 8}, {8, 8}, {8, 8}, {8, 8}}};

constexpr TurnOverride TURN_4_ALT_BOXES[] = {
    {1, 3, {28123, {32, 20, 2}, {0, 6, 0}}, {28130, {32, 1, 27}, {0, 27, 0}}},
    {2, 0, {28124, {32, 1, 27}, {0, 27, 0}}, {}},
    {2, 2, {28125, {16, 16, 2}, {0, 0, 27}}, {}},
    {2, 3, {28126, {1, 32, 27}, {27, 0, 0}}, {}},
    {3, 0, {28127, {20, 32, 2}, {6, 0, 0}}, {28131, {1, 32, 27}, {27, 0, 0}}},
};

constexpr List turn_4_flat(int i) {
    const int d = i / 4, s = i % 4, j = TURN_4_DRAWN[s];
    return turn_tile_ops(TURN_4_FLAT, turn_4_tile(d, j < 0 ? 0 : j), d, s, j < 0 ? 0 : 28106 + uint32_t(3 * d + j),
                         nullptr, 32);
}
constexpr List turn_4_alt(int i) {
    const int d = i / 4, s = i % 4, j = TURN_4_DRAWN[s];
    return turn_tile_ops(TURN_4_ALT, turn_4_tile(d, j < 0 ? 0 : j), d, s, j < 0 ? 0 : 28118 + uint32_t(3 * d + j),
                         turn_override(TURN_4_ALT_BOXES, d, s), 32);
}
// The sloped ones draw on their end tiles only, two images per direction.
template <uint32_t FIRST, const TurnSet& SET>
constexpr List turn_4_sloped(int i) {
    const int d = i / 4, s = i % 4;
    const bool end = s == 0 || s == 3;
    const uint32_t image = end ? FIRST + uint32_t(2 * d + (s == 3 ? 1 : 0)) : 0;
    return turn_tile_ops(SET, turn_4_tile(d, s == 3 ? 2 : 0), d, s, image, nullptr, end ? 72 : 56);
}

// ---- S-bends (track types 38, 39; directions 2 and 3 are 0 and 1 read from the other end) ----------

struct SBendTile {
    uint32_t m_Image;
    TrackPaintXY m_Offset;
    int16_t m_Lx, m_Ly;
    int8_t m_Segment;  // column's segment, -1 none
    uint16_t m_Segments;
    int8_t m_Tunnel;
};
constexpr SBendTile S_BEND_38[2][4] = {
    {{27948, {0, 6}, 32, 20, 4, track_segs(0, 4, 6, 7), 0},
     {27949, {0, 0}, 32, 26, 5, track_segs(0, 1, 4, 5, 6, 7), -1},
     {27950, {0, 6}, 32, 26, -1, track_segs(2, 3, 4, 6, 7, 8), -1},
     {27951, {0, 6}, 32, 20, 4, track_segs(3, 4, 6, 7), -1}},
    {{27955, {6, 0}, 20, 32, 4, track_segs(2, 4, 5, 8), -1},
     {27954, {0, 0}, 26, 32, 6, track_segs(0, 2, 4, 5, 6, 8), -1},
     {27953, {6, 0}, 26, 32, -1, track_segs(1, 3, 4, 5, 7, 8), -1},
     {27952, {6, 0}, 20, 32, 4, track_segs(1, 4, 5, 8), 1}},
};
constexpr SBendTile S_BEND_39[2][4] = {
    {{27944, {0, 6}, 32, 20, 4, track_segs(2, 4, 6, 7), 0},
     {27945, {0, 6}, 32, 26, 8, track_segs(2, 3, 4, 6, 7, 8), -1},
     {27946, {0, 0}, 32, 26, -1, track_segs(0, 1, 4, 5, 6, 7), -1},
     {27947, {0, 6}, 32, 20, 4, track_segs(1, 4, 6, 7), -1}},
    {{27959, {6, 0}, 20, 32, 4, track_segs(3, 4, 5, 8), -1},
     {27958, {6, 0}, 26, 32, 7, track_segs(1, 3, 4, 5, 7, 8), -1},
     {27957, {0, 0}, 26, 32, -1, track_segs(0, 2, 4, 5, 6, 8), -1},
     {27956, {6, 0}, 20, 32, 4, track_segs(0, 4, 5, 8), 1}},
};

template <const SBendTile (&TILES)[2][4]>
constexpr List s_bend(int i) {
    const SBendTile& t = TILES[i / 4][i % 4];
    List l;
    l.Add(track_op_sprite(T, t.m_Image, 0, t.m_Offset, {t.m_Lx, t.m_Ly, 2}));
    if (t.m_Segment >= 0)
        l.Add(track_op_metal(t.m_Segment, i / 4 == 0 ? 1 : 2));
    l.Add(track_op_block(t.m_Segments));
    if (t.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tunnel, 0));
    l.Add(track_op_general(32));
    return l;
}

// ---- Half turns (track types 88, 90, 92, 94; 89, 87, 93, 91 through them) --------------------------

// The quarter-turn painters Q(d, q) of a half turn: its tiles 0 to n - 1 in direction d are
// Q(d, 0 ..), its others Q(d + 1, 0 ..) (a ring of 4 x n painters).
struct HalfTile {
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    bool m_Second;  // a second box 32 x 1 x 27 at (0, 27, 0) along x, 1 x 32 x 27 at (27, 0, 0) along y
    uint8_t m_Column;
    uint16_t m_Segments;
    int8_t m_Tunnel;
};
constexpr HalfTile HALF_SMALL[4][3] = {
    {{{32, 20, 2}, {0, 6, 0}, false, 1, track_segs(2, 4, 6, 7, 8), 0},
     {{16, 16, 2}, {16, 16, 0}, false, 0, track_segs(3, 4, 7, 8), -1},
     {{20, 32, 2}, {6, 0, 0}, false, 2, track_segs(1, 4, 5, 7, 8), 1}},
    {{{20, 32, 2}, {6, 0, 0}, false, 2, track_segs(3, 4, 5, 7, 8), -1},
     {{16, 16, 2}, {16, 0, 0}, false, 0, track_segs(1, 4, 5, 7), -1},
     {{32, 20, 2}, {0, 6, 0}, true, 1, track_segs(0, 4, 5, 6, 7), 0}},
    {{{32, 1, 27}, {0, 27, 0}, false, 1, track_segs(1, 4, 5, 6, 7), -1},
     {{16, 16, 2}, {0, 0, 27}, false, 0, track_segs(0, 4, 5, 6), -1},
     {{1, 32, 27}, {27, 0, 0}, false, 2, track_segs(2, 4, 5, 6, 8), -1}},
    {{{20, 32, 2}, {6, 0, 0}, true, 2, track_segs(0, 4, 5, 6, 8), 1},
     {{16, 16, 2}, {0, 16, 0}, false, 0, track_segs(2, 4, 6, 8), -1},
     {{32, 20, 2}, {0, 6, 0}, false, 1, track_segs(3, 4, 6, 7, 8), -1}},
};
constexpr HalfTile HALF_LARGE[4][5] = {
    {{{32, 20, 2}, {0, 6, 0}, false, 1, track_segs(2, 4, 6, 7, 8), 0},
     {{32, 16, 2}, {0, 16, 0}, false, 0, track_segs(2, 3, 4, 6, 7, 8), -1},
     {{16, 16, 2}, {0, 0, 0}, false, 0, track_segs(0, 4, 5, 6), -1},
     {{16, 32, 2}, {16, 0, 0}, false, 0, track_segs(1, 3, 4, 5, 7, 8), -1},
     {{20, 32, 2}, {6, 0, 0}, false, 2, track_segs(1, 4, 5, 7, 8), 1}},
    {{{20, 32, 2}, {6, 0, 0}, false, 2, track_segs(3, 4, 5, 7, 8), -1},
     {{16, 32, 2}, {16, 0, 0}, false, 0, track_segs(1, 3, 4, 5, 7, 8), -1},
     {{16, 16, 2}, {0, 16, 0}, false, 0, track_segs(2, 4, 6, 8), -1},
     {{32, 16, 2}, {0, 0, 0}, false, 0, track_segs(0, 1, 4, 5, 6, 7), -1},
     {{32, 20, 2}, {0, 6, 0}, true, 1, track_segs(0, 4, 5, 6, 7), 0}},
    {{{32, 1, 27}, {0, 27, 0}, false, 1, track_segs(1, 4, 5, 6, 7), -1},
     {{32, 16, 2}, {0, 0, 27}, false, 0, track_segs(0, 1, 4, 5, 6, 7), -1},
     {{16, 16, 2}, {16, 16, 27}, false, 0, track_segs(3, 4, 7, 8), -1},
     {{16, 32, 2}, {0, 0, 27}, false, 0, track_segs(0, 2, 4, 5, 6, 8), -1},
     {{1, 32, 27}, {27, 0, 0}, false, 2, track_segs(2, 4, 5, 6, 8), -1}},
    {{{20, 32, 2}, {6, 0, 0}, true, 2, track_segs(0, 4, 5, 6, 8), 1},
     {{16, 32, 2}, {0, 0, 0}, false, 0, track_segs(0, 2, 4, 5, 6, 8), -1},
     {{16, 16, 2}, {16, 0, 0}, false, 0, track_segs(1, 4, 5, 7), -1},
     {{32, 16, 2}, {0, 16, 0}, false, 0, track_segs(2, 3, 4, 6, 7, 8), -1},
     {{32, 20, 2}, {0, 6, 0}, false, 1, track_segs(3, 4, 6, 7, 8), -1}},
};

struct HalfSet {
    uint32_t m_First;        // image of Q(0, 0); Q(d, q) is first + per x d + j
    uint32_t m_Seconds;      // the second boxes' images: Q(1, last), then Q(3, 0)
    TurnTunnel m_Start;      // Q(0, 0) and Q(3, 0)
    TurnTunnel m_End;        // Q(0, last) and Q(1, last)
    int16_t m_Extension[2];  // first and last tile
};

template <size_t DRAWN, const HalfTile (&TILES)[4][DRAWN], const HalfSet& SET>
constexpr List half_turn(int i) {
    constexpr int Q = DRAWN == 3 ? 4 : 7;  // quarter-turn tiles
    const int d = i / Q, q = i % Q;
    // The drawn tiles: q = 0, 2, 3 (, 5, 6); q = 1 (and 4) draw nothing.
    const int j = q == 0 ? 0 : q == 1 || q == 4 ? -1 : q == 2 || q == 3 ? q - 1 : q - 2;
    List l;
    if (j >= 0) {
        const HalfTile& t = TILES[d][j];
        l.Add(track_op_box(T, SET.m_First + uint32_t(int(DRAWN) * d + j), 0, {0, 0}, t.m_Length, t.m_Box));
        if (t.m_Second) {
            const bool y = d == 3;
            l.Add(track_op_box(T, SET.m_Seconds + (y ? 1u : 0u), 0, {0, 0},
                               y ? TrackPaintXYZ{1, 32, 27} : TrackPaintXYZ{32, 1, 27},
                               y ? TrackPaintBox{27, 0, 0} : TrackPaintBox{0, 27, 0}));
        }
        if (t.m_Column != 0)
            l.Add(track_op_metal(4, t.m_Column, 0, SET.m_Extension[j == 0 ? 0 : 1]));
        l.Add(track_op_block(t.m_Segments));
        if (t.m_Tunnel >= 0) {
            const TurnTunnel& tu = j == 0 ? SET.m_Start : SET.m_End;
            l.Add(track_op_tunnel(t.m_Tunnel, tu.m_Type, tu.m_Offset));
        }
    }
    l.Add(track_op_general(32));
    return l;
}

constexpr HalfSet HALF_SMALL_UP = {28164, 28176, {0, 0}, {8, 0}, {2, 6}};
constexpr HalfSet HALF_SMALL_DOWN = {28178, 28190, {8, 0}, {0, 0}, {6, 2}};
constexpr HalfSet HALF_LARGE_UP = {28192, 28212, {0, 0}, {8, 0}, {1, 7}};
constexpr HalfSet HALF_LARGE_DOWN = {28214, 28234, {8, 0}, {0, 0}, {7, 1}};

}  // namespace rt4_paint
