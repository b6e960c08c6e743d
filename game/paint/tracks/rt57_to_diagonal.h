#pragma once
// Ride types 57 and 58: the five-tile turns from a straight onto a diagonal, level (track types
// 133 and 134; 136 and 135 draw with their painters) and banked (137 and 138; 140 and 139).
// Tile 3 only blocks its segments, alike in both forms.
#include "game/paint/tracks/rt57.h"

namespace rt57 {

struct ToDiagonalTile {
    Layer m_Layer;    // direction 0, image apart; none on tile 3
    int8_t m_Column;  // segment, -1: none
    uint16_t m_Segments;
};
constexpr ToDiagonalTile TO_DIAGONAL_TILES[2][5] = {
    {
        {layer(1, {32, 20, 4}, {0, 6, 0}), 4, track_segs(4, 6, 7)},
        {layer(1, {32, 16, 4}, {0, 0, 0}), -1, track_segs(0, 1, 4, 5, 6, 7)},
        {layer(1, {16, 16, 4}, {0, 16, 0}), -1, track_segs(2, 3, 4, 6, 8)},
        {{}, -1, track_segs(1, 4, 5, 7)},
        {layer(1, {16, 16, 4}, {16, 16, 0}), 3, track_segs(3, 4, 5, 6, 7, 8)},
    },
    {
        {layer(1, {32, 20, 4}, {0, 6, 0}), 4, track_segs(4, 6, 7)},
        {layer(1, {32, 16, 4}, {0, 16, 0}), -1, track_segs(2, 3, 4, 6, 7, 8)},
        {layer(1, {16, 16, 4}, {0, 0, 0}), -1, track_segs(0, 1, 4, 5, 6)},
        {{}, -1, track_segs(3, 4, 7, 8)},
        {layer(1, {16, 16, 4}, {16, 0, 0}), 1, track_segs(1, 4, 5, 6, 7, 8)},
    },
};
constexpr uint32_t TO_DIAGONAL_IMAGE[2] = {0x44AF, 0x449F};
constexpr uint32_t TO_DIAGONAL_ALTERNATE[2] = {0x6BA2, 0x6B92};

// Boxes that reach past the turned ones (both forms): 133 in direction 1, 134 in direction 2.
constexpr Layer to_diagonal_box(int turn_of, int d, int s, Layer l) {
    if (turn_of == 0 && d == 1 && s == 1)
        return layer(0, {16, 34, 4}, {0, 0, 0});
    if (turn_of == 0 && d == 1 && s == 4)
        return layer(0, {18, 16, 4}, {16, 0, 0});
    if (turn_of == 1 && d == 2 && s == 1)
        return layer(0, {34, 16, 4}, {0, 0, 0});
    if (turn_of == 1 && d == 2 && s == 2)
        return layer(0, {28, 28, 4}, {4, 4, 0});
    if (turn_of == 1 && d == 2 && s == 4)
        return layer(0, {16, 18, 4}, {0, 16, 0});
    return l;
}

// i = 5d + s. Only tile 0 opens: on the left in direction 0, on the right in 3.
template <int TURN>
constexpr Rt57Tile to_diagonal_tile(int i) {
    const int d = i / 5, s = i % 5;
    const ToDiagonalTile& tile = TO_DIAGONAL_TILES[TURN][s];
    Rt57Tile t;
    Rt57Form& n = t.m_Normal;
    n.m_Segments = turn_segs(tile.m_Segments, d);
    if (s == 3) {
        t.m_Single = true;
        return t;
    }
    const uint32_t k = uint32_t(4 * d + (s == 4 ? 3 : s));
    n.m_Layers[0] = to_diagonal_box(TURN, d, s, turn(tile.m_Layer, d));
    n.m_Layers[0].m_Image = TO_DIAGONAL_IMAGE[TURN] + k;
    if (tile.m_Column >= 0) {
        n.m_Column = TRACK_OP_METAL;
        n.m_Segment = int8_t(turn_segment(tile.m_Column, d));
    }
    if (s == 0 && (d == 0 || d == 3))
        n.m_Tunnel = tunnel(d == 0 ? 0 : 1, 6);

    Rt57Form& a = t.m_Alternate;
    a = n;
    a.m_Layers[0].m_Image = TO_DIAGONAL_ALTERNATE[TURN] + k;
    a.m_Layers[0].m_Z = ALTERNATE_Z;
    a.m_Layers[0].m_Box.m_Z = -2;
    a.m_BlockFirst = true;
    if (tile.m_Column >= 0)
        a.m_ColumnZ = 39;
    return t;
}

constexpr auto TO_DIAGONAL_133 = tile_painters<to_diagonal_tile<0>, 20>();
constexpr auto TO_DIAGONAL_134 = tile_painters<to_diagonal_tile<1>, 20>();

// The banked turns lay the level turns' boxes, but on the side the bank faces away from the
// view: the first tile's track is a wall 27 high, the others lie 1 high at 27 (137 in
// directions 0 and 1 and 138 in 2 and 3, the first tile; 137 in 1 and 138 in 2, the others).
// Their alternate forms lie flat as the level turns' and block one segment more at the end
// tiles.
constexpr uint32_t BANKED_DIAGONAL_IMAGE[2] = {0x44CF, 0x44BF};
constexpr uint32_t BANKED_DIAGONAL_ALTERNATE[2] = {0x6BC2, 0x6BB2};
constexpr int8_t BANKED_DIAGONAL_EXTRA[2][2][4] = {{{8, 7, 5, 6}, {2, 3, 1, 0}}, {{5, 6, 8, 7}, {0, 2, 1, 1}}};

template <int TURN>
constexpr Rt57Tile banked_diagonal_tile(int i) {
    const int d = i / 5, s = i % 5;
    Rt57Tile t = to_diagonal_tile<TURN>(i);
    if (s == 3)
        return t;
    const uint32_t k = uint32_t(4 * d + (s == 4 ? 3 : s));
    Layer& n = t.m_Normal.m_Layers[0];
    n.m_Image = BANKED_DIAGONAL_IMAGE[TURN] + k;
    const int far = TURN == 0 ? 0 : 2;  // the first of the two directions whose first tile is a wall
    if (s == 0 && (d == far || d == far + 1)) {
        n = front(n.m_Image, d & 1, 27);
    } else if (s != 0 && d == far + 1 - TURN) {
        n.m_Length.m_Z = 1;
        n.m_Box.m_Z = 27;
    }
    t.m_Alternate.m_Layers[0].m_Image = BANKED_DIAGONAL_ALTERNATE[TURN] + k;
    if (s == 0 || s == 4)
        t.m_Alternate.m_Segments = uint16_t(t.m_Alternate.m_Segments | (1u << BANKED_DIAGONAL_EXTRA[TURN][s == 4][d]));
    return t;
}

constexpr auto BANKED_DIAGONAL_137 = tile_painters<banked_diagonal_tile<0>, 20>();
constexpr auto BANKED_DIAGONAL_138 = tile_painters<banked_diagonal_tile<1>, 20>();

}  // namespace rt57
