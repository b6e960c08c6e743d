#pragma once
// Ride types 57 and 58: track over a two-by-two block of tiles (track types 141-153), one sprite
// about the block's centre drawn from the tile whose origin the centre is; every tile blocks
// the four segments nearest the centre, and tile 3 stands on a column at its corner.
#include <utility>

#include "game/paint/tracks/rt57.h"

namespace rt57 {

// The corner of each tile facing the block's centre, by direction and tile.
constexpr int8_t SQUARE_CORNER[4][4] = {{2, 0, 3, 1}, {3, 2, 1, 0}, {1, 3, 0, 2}, {0, 1, 2, 3}};
constexpr uint16_t SQUARE_CORNER_SEGMENTS[4] = {track_segs(0, 4, 5, 6), track_segs(1, 4, 5, 7), track_segs(2, 4, 6, 8),
                                                track_segs(3, 4, 7, 8)};

// A type's images (+ d; + (d + 2) mod 4 where it draws a partner's turned half a turn), lift
// sets (0: none), general height, columns and the alternate box's height.
struct Square {
    uint32_t m_Image, m_Alternate;
    int16_t m_Lift, m_AlternateLift;
    int16_t m_Top;
    uint8_t m_Column;           // the normal form's
    int8_t m_Extension[2];      // the normal column's, in directions 0, 2 and in 1, 3
    uint8_t m_AlternateColumn;  // simple columns keep the normal extension, the others none
    int8_t m_AlternateColumnZ, m_AlternateBoxZ;
    bool m_Turned;
    uint8_t m_Image1;  // what the image + 1 departs in: 0 nothing, 1 alternate box z 0, 2 a quarter box
};
constexpr uint8_t COLUMN_M = TRACK_OP_METAL, COLUMN_MS = TRACK_OP_METAL_SIMPLE;
constexpr Square SQUARES[13] = {
    {0x45A1, 0x6BD2, 0x46, 0x38, 32, COLUMN_M, {0, 0}, COLUMN_M, 39, -2, false, 0},    // 141
    {0x45AD, 0x6BDE, 0x46, 0x38, 56, COLUMN_MS, {8, 8}, COLUMN_M, 51, 16, false, 0},   // 142
    {0x45B9, 0x6BEA, 0x46, 0, 104, COLUMN_MS, {32, 36}, COLUMN_MS, 39, 64, false, 1},  // 143
    {0x45A5, 0x6BD6, 0x46, 0x38, 48, COLUMN_MS, {0, 0}, COLUMN_M, 43, 8, false, 0},    // 144
    {0x45B1, 0x6BE2, 0x46, 0, 72, COLUMN_MS, {16, 16}, COLUMN_MS, 39, 32, false, 0},   // 145
    {0x45B5, 0x6BE6, 0x46, 0, 72, COLUMN_MS, {21, 21}, COLUMN_MS, 39, 32, false, 2},   // 146
    {0x45A9, 0x6BDA, 0x46, 0x38, 56, COLUMN_MS, {4, 4}, COLUMN_M, 45, 8, false, 0},    // 147
    {0x45AD, 0x6BDE, 0x46, 0, 56, COLUMN_MS, {8, 8}, COLUMN_M, 51, 16, true, 0},       // 148
    {0x45B9, 0x6BEA, 0x46, 0, 104, COLUMN_MS, {24, 28}, COLUMN_MS, 39, 64, true, 1},   // 149
    {0x45A9, 0x6BDA, 0x46, 0, 56, COLUMN_MS, {4, 4}, COLUMN_M, 45, 8, true, 0},        // 150
    {0x45B5, 0x6BE6, 0x46, 0, 72, COLUMN_MS, {17, 17}, COLUMN_MS, 39, 32, true, 2},    // 151
    {0x45B1, 0x6BE2, 0x46, 0, 72, COLUMN_MS, {8, 8}, COLUMN_MS, 39, 32, true, 0},      // 152
    {0x45A5, 0x6BD6, 0x46, 0, 48, COLUMN_MS, {0, 0}, COLUMN_M, 43, 8, true, 0},        // 153
};

// i = 4d + s. A tile that neither draws nor stands on the column has one form.
template <int TYPE>
constexpr Rt57Tile square_tile(int i) {
    const Square& q = SQUARES[TYPE - 141];
    const int d = i / 4, s = i % 4;
    const int corner = SQUARE_CORNER[d][s];
    Rt57Tile t;
    Rt57Form& n = t.m_Normal;
    n.m_Segments = SQUARE_CORNER_SEGMENTS[corner];
    n.m_Top = q.m_Top;
    t.m_Single = corner != 0 && s != 3;
    if (t.m_Single)
        return t;
    Rt57Form& a = t.m_Alternate;
    a = n;
    a.m_BlockFirst = true;
    if (corner == 0) {
        const uint32_t e = uint32_t(q.m_Turned ? (d + 2) & 3 : d);
        const bool quarter = e == 1 && q.m_Image1 == 2;
        Layer l = layer(q.m_Image + e, {32, 32, 4}, {-16, -16, 0}, 0, track_lift(q.m_Lift));
        if (quarter)
            l = layer(q.m_Image + e, {16, 16, 4}, {0, 0, 0}, 0, track_lift(q.m_Lift));
        l.m_Offset = {-16, -16};
        n.m_Layers[0] = l;
        l.m_Image = q.m_Alternate + e;
        l.m_Z = ALTERNATE_Z;
        l.m_Box.m_Z = e == 1 && q.m_Image1 == 1 ? 0 : quarter ? 32 : q.m_AlternateBoxZ;
        l.m_Variant = q.m_AlternateLift != 0 ? track_lift(q.m_AlternateLift) : TrackPaintVariant{};
        a.m_Layers[0] = l;
    }
    if (s == 3) {
        n.m_Column = q.m_Column;
        a.m_Column = q.m_AlternateColumn;
        n.m_Segment = a.m_Segment = int8_t(corner);
        n.m_Extension = q.m_Extension[d & 1];
        a.m_Extension = q.m_AlternateColumn == COLUMN_MS ? n.m_Extension : int8_t(0);
        a.m_ColumnZ = q.m_AlternateColumnZ;
    }
    return t;
}

constexpr auto SQUARE_141 = tile_painters<square_tile<141>, 16>();
constexpr auto SQUARE_142 = tile_painters<square_tile<142>, 16>();
constexpr auto SQUARE_143 = tile_painters<square_tile<143>, 16>();
constexpr auto SQUARE_144 = tile_painters<square_tile<144>, 16>();
constexpr auto SQUARE_145 = tile_painters<square_tile<145>, 16>();
constexpr auto SQUARE_146 = tile_painters<square_tile<146>, 16>();
constexpr auto SQUARE_147 = tile_painters<square_tile<147>, 16>();
constexpr auto SQUARE_148 = tile_painters<square_tile<148>, 16>();
constexpr auto SQUARE_149 = tile_painters<square_tile<149>, 16>();
constexpr auto SQUARE_150 = tile_painters<square_tile<150>, 16>();
constexpr auto SQUARE_151 = tile_painters<square_tile<151>, 16>();
constexpr auto SQUARE_152 = tile_painters<square_tile<152>, 16>();
constexpr auto SQUARE_153 = tile_painters<square_tile<153>, 16>();

// ---- Banked tracks over two-by-two blocks (track types 158-171) ---------------------------------

// Pairs share an image block, the second drawing it half a turn on. Where the bank rises towards
// the view a front layer 1 high (+ 4 or + 2 on the image) lies over the track; 170 and 171 lay
// their track itself that way. Each height group has its columns and box heights.
struct BankedSquare {
    uint32_t m_Image, m_Alternate;
    bool m_Turned;
    int8_t m_Front;  // + 4 on image + 0, + 2 on image + 2; 0: none
    bool m_Flat;     // the track itself is the front layer on image + 0
    int8_t m_Group;  // 32, 48 or 56
    bool m_Odd;      // the odd types' extra corner in the alternate form
};
constexpr BankedSquare BANKED_SQUARES[14] = {
    {0x45C9, 0x6BF2, false, 4, false, 32, false},  // 158
    {0x45CE, 0x6BF6, false, 2, false, 32, true},   // 159
    {0x45CE, 0x6BF6, true, 2, false, 32, false},   // 160
    {0x45C9, 0x6BF2, true, 4, false, 32, true},    // 161
    {0x45DD, 0x6C02, false, 4, false, 48, false},  // 162
    {0x45E2, 0x6C06, false, 2, false, 48, false},  // 163
    {0x45D3, 0x6BFA, false, 4, false, 56, false},  // 164
    {0x45D8, 0x6BFE, false, 2, false, 56, false},  // 165
    {0x45D8, 0x6BFE, true, 2, false, 56, false},   // 166
    {0x45D3, 0x6BFA, true, 4, false, 56, false},   // 167
    {0x45E2, 0x6C06, true, 2, false, 48, false},   // 168
    {0x45DD, 0x6C02, true, 4, false, 48, false},   // 169
    {0x45C5, 0x6BEE, false, 0, true, 32, false},   // 170
    {0x45C5, 0x6BEE, true, 0, true, 32, true},     // 171
};
// The corner tile 3 blocks more in the alternate form of the lowest group, by direction.
constexpr int8_t BANKED_SQUARE_EXTRA[2][4] = {{3, 1, 0, 2}, {0, 2, 3, 1}};

template <int TYPE>
constexpr Rt57Tile banked_square_tile(int i) {
    const BankedSquare& q = BANKED_SQUARES[TYPE - 158];
    const int d = i / 4, s = i % 4;
    const int corner = SQUARE_CORNER[d][s];
    const bool low = q.m_Group == 32;
    Rt57Tile t;
    Rt57Form& n = t.m_Normal;
    n.m_Segments = SQUARE_CORNER_SEGMENTS[corner];
    n.m_Top = q.m_Group;
    Rt57Form& a = t.m_Alternate;
    a = n;
    a.m_BlockFirst = true;
    // 171 in direction 3 moves its tile 3's extra corner onto tile 2.
    const bool moved = TYPE == 171 && d == 3;
    t.m_Single = corner != 0 && s != 3 && !(moved && s == 2);
    if (t.m_Single)
        return t;
    if (moved && s == 2)
        a.m_Segments = uint16_t(a.m_Segments | (1u << 1));
    if (corner == 0) {
        const uint32_t j = uint32_t(q.m_Turned ? (d + 2) & 3 : d);
        Layer l = layer(q.m_Image + j, {32, 32, 4}, {-16, -16, 0});
        l.m_Offset = {-16, -16};
        n.m_Layers[0] = l;
        const int front_z = low ? 27 : 35;
        if (q.m_Flat && j == 0) {
            n.m_Layers[0].m_Length.m_Z = 1;
            n.m_Layers[0].m_Box.m_Z = front_z;
        }
        if ((q.m_Front == 4 && j == 0) || (q.m_Front == 2 && j == 2)) {
            n.m_Layers[1] = l;
            n.m_Layers[1].m_Image += uint32_t(q.m_Front);
            n.m_Layers[1].m_Length.m_Z = 1;
            n.m_Layers[1].m_Box.m_Z = front_z;
        }
        l.m_Image = q.m_Alternate + j;
        l.m_Z = ALTERNATE_Z;
        l.m_Box.m_Z = low ? -2 : 8;
        a.m_Layers[0] = l;
    }
    if (s == 3) {
        n.m_Column = low ? TRACK_OP_METAL : TRACK_OP_METAL_SIMPLE;
        n.m_Extension = q.m_Group == 56 ? 4 : 0;
        a.m_Column = TRACK_OP_METAL;
        n.m_Segment = a.m_Segment = int8_t(corner);
        a.m_ColumnZ = int8_t(q.m_Group == 32 ? 39 : q.m_Group == 48 ? 43 : 45);
        if (low && !moved)
            a.m_Segments = uint16_t(a.m_Segments | (1u << BANKED_SQUARE_EXTRA[q.m_Odd][d]));
    }
    return t;
}

template <int... TYPES>
constexpr std::array<std::array<TrackPainter, 16>, sizeof...(TYPES)> banked_squares(
    std::integer_sequence<int, TYPES...>) {
    return {tile_painters<banked_square_tile<TYPES>, 16>()...};
}
constexpr auto BANKED_SQUARE_PAINTERS =
    banked_squares(std::integer_sequence<int, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171>{});

}  // namespace rt57
