#pragma once
// Ride types 62 and 64: the four-tile diagonal pieces, level (track types 141, 158-161, 170,
// 171), sloped (142-153) and banked (162-169), in both forms. In each direction one tile draws the track on a box
// centred on its corner, tile 3 carries the column at its corner segment, and every tile takes the four segments around
// the corner at the footprint's centre.
#include "game/paint/tracks/rt62_tiles.h"
#include "game/paint/tracks/track_row_families.h"

namespace rt62 {

using DiagonalList = TrackPaintOpList<8>;

enum DiagonalColumn : uint8_t {
    COLUMN_PLAIN,   // paint_metal_support_segment
    COLUMN_SIMPLE,  // paint_metal_support_segment_simple
};
struct Diagonal {
    uint32_t m_First;  // upright, direction 0
    uint32_t m_AlternateFirst;
    bool m_Partner;  // the images two directions on
    int16_t m_Top;
    int16_t m_FirstTop;     // direction 0, tile 0
    int8_t m_Extension[2];  // directions 0 and 2, 1 and 3
    int8_t m_AlternateBoxZ;
    DiagonalColumn m_Column;
    DiagonalColumn m_AlternateColumn;
    int8_t m_AlternateColumnZ;
    bool m_AlternateLift;  // the alternate lift set 28 on
    int16_t m_UprightLift = 62;
    int8_t m_Deck = 0;    // a second image on a deck this high over the tile of image k...
    int8_t m_DeckK = -1;  // ... k; -1: none
    int8_t m_FlatK = -1;  // the image k drawn on the deck alone
    uint8_t m_Extra = 0;  // the alternate column's tile takes one more segment: 0 none, else set
    DiagonalColumn m_UprightColumn = COLUMN_SIMPLE;
};
constexpr Diagonal diagonal(uint32_t first, uint32_t alternate, bool partner, int top, int ext, int box,
                            DiagonalColumn alt_column, int alt_z, bool alt_lift, int first_top = 0, int ext_odd = -1) {
    return {first,
            alternate,
            partner,
            int16_t(top),
            int16_t(first_top ? first_top : top),
            {int8_t(ext), int8_t(ext_odd >= 0 ? ext_odd : ext)},
            int8_t(box),
            COLUMN_SIMPLE,
            alt_column,
            int8_t(alt_z),
            alt_lift};
}
// The level pieces of the second group, their column plain and an alternate segment more.
constexpr Diagonal level_diagonal(uint32_t first, uint32_t alternate, bool partner, int deck_k, int flat_k, int extra) {
    Diagonal p = diagonal(first, alternate, partner, 32, 0, -2, COLUMN_PLAIN, 33, false);
    p.m_UprightLift = 0;
    p.m_Deck = deck_k >= 0 ? 27 : 0;
    p.m_DeckK = int8_t(deck_k);
    p.m_FlatK = int8_t(flat_k);
    p.m_Extra = uint8_t(extra);
    p.m_UprightColumn = COLUMN_PLAIN;
    return p;
}
constexpr Diagonal banked_diagonal(uint32_t first, uint32_t alternate, bool partner, int top, int ext, int alt_z,
                                   int deck_k, int first_top = 0) {
    Diagonal p = diagonal(first, alternate, partner, top, ext, 8, COLUMN_PLAIN, alt_z, false, first_top);
    p.m_UprightLift = 0;
    p.m_Deck = 35;
    p.m_DeckK = int8_t(deck_k);
    return p;
}
// Track types 141-153 and 158-171, in the order of TRACK_DIAGONAL_TYPES.
constexpr Diagonal DIAGONALS[27] = {
    {16669, 26828, false, 32, 32, {0, 0}, -2, COLUMN_PLAIN, COLUMN_PLAIN, 33, true, 62, 0, -1, -1, 0, COLUMN_PLAIN},
    diagonal(16681, 26840, false, 56, 8, 16, COLUMN_PLAIN, 45, true),
    diagonal(16693, 26852, false, 104, 32, 64, COLUMN_SIMPLE, 33, false, 0, 36),
    diagonal(16673, 26832, false, 48, 0, 8, COLUMN_PLAIN, 37, true),
    diagonal(16685, 26844, false, 72, 16, 32, COLUMN_SIMPLE, 33, false),
    diagonal(16689, 26848, false, 72, 21, 32, COLUMN_SIMPLE, 33, false),
    diagonal(16677, 26836, false, 56, 4, 8, COLUMN_PLAIN, 39, true),
    diagonal(16681, 26840, true, 56, 8, 16, COLUMN_PLAIN, 45, false),
    diagonal(16693, 26852, true, 104, 24, 64, COLUMN_SIMPLE, 33, false, 0, 28),
    diagonal(16677, 26836, true, 56, 4, 8, COLUMN_PLAIN, 39, false, 48),
    diagonal(16689, 26848, true, 72, 17, 32, COLUMN_SIMPLE, 33, false),
    diagonal(16685, 26844, true, 72, 8, 32, COLUMN_SIMPLE, 33, false),
    diagonal(16673, 26832, true, 48, 0, 8, COLUMN_PLAIN, 37, false),
    level_diagonal(16701, 26920, false, 0, -1, 1),          // 158
    level_diagonal(16706, 26924, false, 2, -1, 2),          // 159
    level_diagonal(16706, 26924, true, 2, -1, 1),           // 160
    level_diagonal(16701, 26920, true, 0, -1, 2),           // 161
    banked_diagonal(16721, 26936, false, 48, 0, 37, 0),     // 162
    banked_diagonal(16726, 26940, false, 48, 0, 37, 2),     // 163
    banked_diagonal(16711, 26928, false, 56, 4, 39, 0),     // 164
    banked_diagonal(16716, 26932, false, 56, 4, 39, 2),     // 165
    banked_diagonal(16716, 26932, true, 56, 4, 39, 2, 48),  // 166
    banked_diagonal(16711, 26928, true, 56, 4, 39, 0, 48),  // 167
    banked_diagonal(16726, 26940, true, 48, 0, 37, 2),      // 168
    banked_diagonal(16721, 26936, true, 48, 0, 37, 0),      // 169
    level_diagonal(16697, 26916, false, -1, 0, 1),          // 170
    level_diagonal(16697, 26916, true, -1, 0, 3),           // 171
};
// The alternate column's extra corner by set and direction (-1: none).
constexpr int8_t DIAGONAL_EXTRA[4][4] = {{-1, -1, -1, -1}, {3, 1, 0, 2}, {0, 2, 3, 1}, {0, 2, 3, -1}};

constexpr int DIAGONAL_TRACK_TILE[4] = {1, 3, 2, 0};
constexpr int DIAGONAL_COLUMN_SEGMENT[4] = {1, 0, 2, 3};
// The four segments of each tile by direction.
constexpr uint16_t DIAGONAL_SEGMENTS[4][4] = {
    {track_segs(2, 4, 6, 8), track_segs(0, 4, 5, 6), track_segs(3, 4, 7, 8), track_segs(1, 4, 5, 7)},
    {track_segs(3, 4, 7, 8), track_segs(2, 4, 6, 8), track_segs(1, 4, 5, 7), track_segs(0, 4, 5, 6)},
    {track_segs(1, 4, 5, 7), track_segs(3, 4, 7, 8), track_segs(0, 4, 5, 6), track_segs(2, 4, 6, 8)},
    {track_segs(0, 4, 5, 6), track_segs(1, 4, 5, 7), track_segs(2, 4, 6, 8), track_segs(3, 4, 7, 8)},
};
// The sprite drawn on a quarter of its tile, and its alternate.
constexpr uint32_t DIAGONAL_QUARTER = 16690, DIAGONAL_QUARTER_ALTERNATE = 26849;
// The steep diagonal's alternate whose box stands at the track's height.
constexpr uint32_t DIAGONAL_LOW_ALTERNATE = 26853;

constexpr Tile diagonal_tile(const Diagonal& p, int i) {
    const int d = i / 4, s = i % 4;
    const int16_t top = i == 0 ? p.m_FirstTop : p.m_Top;
    const bool track = s == DIAGONAL_TRACK_TILE[d], column = s == 3;
    // Track type 171 takes corner 1 as well on the tile before its column in direction 3.
    if (p.m_Extra == 3 && d == 3 && s == 2) {
        Tile t{};
        t.m_Track = true;
        t.m_Segments = DIAGONAL_SEGMENTS[d][s];
        t.m_AlternateExtra = track_segs(1);
        t.m_Top = top;
        return t;
    }
    if (!track && !column) {
        Tile t = tile_inner(top);
        t.m_Segments = DIAGONAL_SEGMENTS[d][s];
        return t;
    }
    Tile t{};
    t.m_Track = true;
    t.m_Segments = DIAGONAL_SEGMENTS[d][s];
    t.m_Top = top;
    if (track) {
        const uint32_t k = uint32_t(p.m_Partner ? (d + 2) & 3 : d);
        const uint32_t image = p.m_First + k, alternate = p.m_AlternateFirst + k;
        const bool quarter = image == DIAGONAL_QUARTER;
        t.m_Upright[0] = tile_box(image, {quarter ? int16_t(16) : int16_t(32), quarter ? int16_t(16) : int16_t(32), 4},
                                  quarter ? TrackPaintBox{0, 0, 0} : TrackPaintBox{-16, -16, 0});
        t.m_Upright[0].m_Offset = {-16, -16};
        t.m_Upright[0].m_Lift = p.m_UprightLift;
        if (int(k) == p.m_FlatK) {
            t.m_Upright[0].m_Length = {32, 32, 1};
            t.m_Upright[0].m_Box = {-16, -16, 27};
        }
        if (int(k) == p.m_DeckK) {
            t.m_Upright[1] = tile_box(p.m_First + 4, {32, 32, 1}, {-16, -16, p.m_Deck});
            t.m_Upright[1].m_Offset = {-16, -16};
        }
        const int box_z = alternate == DIAGONAL_LOW_ALTERNATE ? 0 : p.m_AlternateBoxZ;
        t.m_Alternate = tile_box(alternate, {int16_t(quarter ? 16 : 32), int16_t(quarter ? 16 : 32), 4},
                                 {quarter ? 0 : -16, quarter ? 0 : -16, box_z});
        t.m_Alternate.m_Offset = {-16, -16};
        t.m_Alternate.m_Lift = p.m_AlternateLift ? 28 : 0;
    }
    if (column) {
        t.m_Column = true;
        t.m_ColumnSegment = int8_t(DIAGONAL_COLUMN_SEGMENT[d]);
        t.m_Extension = p.m_Extension[d & 1];
        t.m_AlternateColumnZ = p.m_AlternateColumnZ;
        const int extra = DIAGONAL_EXTRA[p.m_Extra][d];
        if (extra >= 0)
            t.m_AlternateExtra = track_segs(extra);
    }
    return t;
}

// The upright column is the simple one except on the level piece; the alternate column of the
// gentler slopes is the plain one without extension.
constexpr DiagonalList diagonal_alternate(const Diagonal& p, int i) {
    const Tile t = diagonal_tile(p, i);
    DiagonalList l;
    if (!t.m_Track) {
        tile_add_trackless(l, t);
        return l;
    }
    tile_add_sprite(l, t.m_Alternate, TILE_ALTERNATE_Z);
    l.Add(track_op_block(uint16_t(t.m_Segments | t.m_AlternateExtra)));
    if (t.m_Column)
        l.Add(p.m_AlternateColumn == COLUMN_PLAIN
                  ? track_op_metal(t.m_ColumnSegment, TILE_SUPPORT, t.m_AlternateColumnZ)
                  : track_op_metal_simple(t.m_ColumnSegment, TILE_SUPPORT, t.m_AlternateColumnZ, t.m_Extension));
    l.Add(track_op_general(t.m_Top));
    return l;
}
constexpr DiagonalList diagonal_alternate_of(int i) { return diagonal_alternate(DIAGONALS[size_t(i / 16)], i % 16); }
constexpr auto DIAGONAL_ALTERNATES = track_list_painters<diagonal_alternate_of, 16 * std::size(DIAGONALS)>();
// Entry 16 k + i: tile i of the family's type k (TRACK_DIAGONAL_TYPES).
constexpr DiagonalList diagonal_upright(int i) {
    const Diagonal& p = DIAGONALS[size_t(i / 16)];
    const Tile t = diagonal_tile(p, i % 16);
    DiagonalList l;
    if (!t.m_Track) {
        tile_add_trackless(l, t);
        return l;
    }
    l.Add(track_op_hand_over(DIAGONAL_ALTERNATES[size_t(i)]));
    tile_add_sprite(l, t.m_Upright[0], 0);
    tile_add_sprite(l, t.m_Upright[1], 0);
    if (t.m_Column)
        l.Add(p.m_UprightColumn == COLUMN_PLAIN
                  ? track_op_metal(t.m_ColumnSegment, TILE_SUPPORT)
                  : track_op_metal_simple(t.m_ColumnSegment, TILE_SUPPORT, 0, t.m_Extension));
    l.Add(track_op_block(t.m_Segments));
    l.Add(track_op_general(t.m_Top));
    return l;
}
constexpr auto DIAGONAL_PAINTERS = track_list_painters<diagonal_upright, 16 * std::size(DIAGONALS)>();
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_TYPES, DIAGONAL_PAINTERS>();

}  // namespace rt62
