/*
 * Builds the paint lists for the pieces that lead onto the diagonal and for the diagonal pieces
 * themselves, and turns them into painter tables at compile time. The first kind is stored tile by
 * tile, and to_diagonal hands each record to turn_tile_ops, adding an image shift for the second
 * pair of types. The second kind keeps one short record per type, from which diagonal_ops works
 * out the sprites, columns and clearance of its sixteen tiles. Both are indexed by direction times
 * tiles per direction plus tile, so the order of the tables must not change on its own.
 */
#pragma once
// Ride type 52: the five-tile pieces onto and off the diagonal (track types 133 to 140) and the
// four-tile diagonal pieces (141 to 171), where one tile in each direction draws the track and
// the two side tiles carry corner columns.
#include "game/paint/tracks/rt52_turns.h"
#include "game/paint/tracks/track_row_families.h"

namespace rt52 {

// ---- Onto the diagonal (track types 133, 134, 137, 138) --------------------------------------------

struct ToDiagonalTile {
    uint32_t m_Lower;  // 0: no track
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    uint32_t m_Upper;  // 0: none
    TrackPaintXYZ m_UpperLength;
    TrackPaintBox m_UpperBox;
    int8_t m_Column;
    int8_t m_Tunnel;  // side; -1: none
};
// Tile with a lower pair only. A call with five arguments lands here, so in td(24180, F32, AT0, 0,
// 0) the last two are column 0 and a tunnel on side 0.
constexpr ToDiagonalTile td(uint32_t lower, TrackPaintXY len, TrackPaintXY at, int column, int tunnel = -1) {
    return {lower, {len.m_X, len.m_Y, 3}, {at.m_X, at.m_Y, 0}, 0, {}, {}, int8_t(column), int8_t(tunnel)};
}
// Tile with an upper pair too. The lower box is 3 high from z 0 and the upper 1 high from z 27,
// which leaves the heights between them free for sorting.
constexpr ToDiagonalTile td(uint32_t lower, TrackPaintXY len, TrackPaintXY at, uint32_t upper, TrackPaintXY up_len,
                            TrackPaintXY up_at, int column, int tunnel = -1) {
    return {lower,
            {len.m_X, len.m_Y, 3},
            {at.m_X, at.m_Y, 0},
            upper,
            {up_len.m_X, up_len.m_Y, 1},
            {up_at.m_X, up_at.m_Y, 27},
            int8_t(column),
            int8_t(tunnel)};
}
constexpr ToDiagonalTile td_column(int column) { return {0, {}, {}, 0, {}, {}, int8_t(column), -1}; }

constexpr TrackPaintXY F32 = {32, 32}, AT0 = {0, 0};
// Four directions of five tiles. In each, tile 3 has a column and no track, and tile 4 has track
// and no column. Lower pairs count up through all directions, 24180 to 24195; upper ones, 24196 to
// 24203, belong to directions 1 and 3.
constexpr ToDiagonalTile TO_DIAGONAL_133[20] = {
    td(24180, F32, AT0, 0, 0),
    td(24181, {32, 16}, AT0, 0),
    td(24182, {16, 16}, {0, 16}, 3),
    td_column(5),
    td(24183, {16, 16}, {16, 16}, NO_COLUMN),
    td(24184, F32, AT0, 24196, F32, AT0, 1),
    td(24185, {16, 34}, AT0, 24197, {16, 32}, AT0, 1),
    td(24186, {16, 16}, {16, 16}, 24198, {16, 16}, {16, 16}, 4),
    td_column(2),
    td(24187, {18, 16}, {16, 0}, 24199, {16, 16}, {16, 0}, NO_COLUMN),
    td(24188, F32, AT0, 0),
    td(24189, {32, 16}, {0, 16}, 0),
    td(24190, {16, 16}, {16, 0}, 5),
    td_column(3),
    td(24191, {16, 16}, AT0, NO_COLUMN),
    td(24192, F32, AT0, 24200, F32, AT0, 1, 1),
    td(24193, {16, 32}, {16, 0}, 24201, {16, 32}, {16, 0}, 1),
    td(24194, {16, 16}, AT0, 24202, {16, 16}, AT0, 2),
    td_column(4),
    td(24195, {16, 16}, {0, 16}, 24203, {16, 16}, {0, 16}, NO_COLUMN),
};
// Laid out like the table above, but here the upper pairs belong to directions 0 and 2.
constexpr ToDiagonalTile TO_DIAGONAL_134[20] = {
    td(24156, F32, AT0, 24172, F32, AT0, 0, 0),
    td(24157, {32, 16}, {0, 16}, 24173, {32, 16}, {0, 16}, 0),
    td(24158, {16, 16}, AT0, 24174, {16, 16}, AT0, 2),
    td_column(4),
    td(24159, {16, 16}, {16, 0}, 24175, {16, 16}, {16, 0}, NO_COLUMN),
    td(24160, F32, AT0, 1),
    td(24161, {16, 32}, {16, 0}, 1),
    td(24162, {16, 16}, {0, 16}, 3),
    td_column(5),
    td(24163, {16, 16}, AT0, NO_COLUMN),
    td(24164, F32, AT0, 24176, F32, AT0, 0),
    td(24165, {34, 16}, AT0, 24177, {32, 16}, AT0, 0),
    td(24166, {28, 28}, {4, 4}, 24178, {28, 28}, {4, 4}, 4),
    td_column(2),
    td(24167, {16, 18}, {0, 16}, 24179, {16, 16}, {0, 16}, NO_COLUMN),
    td(24168, F32, AT0, 1, 1),
    td(24169, {16, 32}, AT0, 1),
    td(24170, {16, 16}, {16, 0}, 5),
    td_column(3),
    td(24171, {16, 16}, {16, 16}, NO_COLUMN),
};

// Track types 137 and 138 are 133 and 134 with every pair 48 on.
constexpr List to_diagonal(const ToDiagonalTile& t, uint32_t k) {
    // The shift is added only to real pairs: 0 means nothing to draw, and 0 + 48 would pass for a
    // sprite.
    return turn_tile_ops({t.m_Lower != 0 ? t.m_Lower + k : 0, t.m_Upper != 0 ? t.m_Upper + k : 0, t.m_Length, t.m_Box,
                          t.m_UpperLength, t.m_UpperBox, false, t.m_Column, ALL,
                          t.m_Tunnel >= 0 ? TrackPaintTunnel{t.m_Tunnel, TUNNEL, 0} : NONE, 32});
}
constexpr List to_diagonal_133(int i) { return to_diagonal(TO_DIAGONAL_133[i], 0); }
constexpr List to_diagonal_134(int i) { return to_diagonal(TO_DIAGONAL_134[i], 0); }
// The two tables together span 48 numbers, 24156 to 24203, so the shifted sets begin straight
// after: 24156 becomes 24204 and 24180 becomes 24228.
constexpr List to_diagonal_137(int i) { return to_diagonal(TO_DIAGONAL_133[i], 48); }
constexpr List to_diagonal_138(int i) { return to_diagonal(TO_DIAGONAL_134[i], 48); }
constexpr auto TO_DIAGONAL_133_PAINTERS = track_list_painters<to_diagonal_133, 20>();
constexpr auto TO_DIAGONAL_134_PAINTERS = track_list_painters<to_diagonal_134, 20>();
constexpr auto TO_DIAGONAL_137_PAINTERS = track_list_painters<to_diagonal_137, 20>();
constexpr auto TO_DIAGONAL_138_PAINTERS = track_list_painters<to_diagonal_138, 20>();

// ---- Diagonal pieces (track types 141 to 171) ------------------------------------------------------

// A group of six pairs from g: lower g to g + 3 by direction, upper g + 4 over g and g + 5 over
// g + 2. A partner draws the group two directions on.
struct Diagonal {
    uint32_t m_Group;
    bool m_Partner;
    int16_t m_Deck;
    bool m_Lift;    // the lift's pairs 42 on
    bool m_Raised;  // corner columns from 16 up
    int16_t m_Top;
    int16_t m_FirstTop;  // direction 0, tile 0 (the end that meets the level track)
};
// Leaving first at 0 gives the first tile the same clearance as the rest. Types 150, 166 and 167
// pass 48 there against 56 elsewhere.
constexpr Diagonal diag(uint32_t g, bool partner, int deck, bool lift, bool raised, int top, int first = 0) {
    return {g, partner, int16_t(deck), lift, raised, int16_t(top), int16_t(first != 0 ? first : top)};
}
// The pair drawn alone on a quarter of its tile (slope change onto the bank's end).
constexpr uint32_t DIAGONAL_QUARTER_PAIR = 24079;

constexpr List diagonal_ops(const Diagonal& p, int i) {
    // Tile that draws the track, by direction. It follows the piece's real direction d, even for a
    // partner, whose sprites are taken two directions on.
    constexpr int DRAWN[4] = {1, 3, 2, 0};
    const int d = i / 4, s = i % 4;
    List l;
    if (s == DRAWN[d]) {
        // Type 148 is the partner of 142 in group 24066: in direction 0, k is 2, so it draws 24068
        // with 24071 above it.
        const uint32_t k = uint32_t(p.m_Partner ? (d + 2) & 3 : d);
        const uint32_t lower = p.m_Group + k;
        const TrackPaintVariant v = p.m_Lift ? track_lift(42) : TrackPaintVariant{};
        // Group 24078 reaches this pair with k = 1: type 146 in direction 1 and its partner 151 in
        // direction 3. Testing the sprite rather than the type catches both.
        const bool quarter = lower == DIAGONAL_QUARTER_PAIR;
        add_pair(l, lower,
                 {{-16, -16},
                  quarter ? TrackPaintXYZ{16, 16, 3} : TrackPaintXYZ{32, 32, 3},
                  quarter ? TrackPaintBox{0, 0, 0} : TrackPaintBox{-16, -16, 0}},
                 v);
        // Adding 2 keeps d and k both even or both odd, so k is 0 or 2 here and picks one of the
        // group's two upper pairs.
        if ((d & 1) == 0)
            add_pair(l, p.m_Group + (k == 0 ? 4 : 5), {{-16, -16}, {32, 32, 1}, {-16, -16, p.m_Deck}}, v);
    }
    if (s == 1 || s == 2) {
        // The two side tiles get opposite corners, numbered 2 to 5: in direction 1, tile 1 takes 3
        // and tile 2 takes 5.
        const int type = 2 + (s == 1 ? d : (d + 2) & 3);
        l.Add(p.m_Raised ? track_op_wooden_variant(type, 0, 16) : track_op_wooden(type));
    }
    l.Add(track_op_block(ALL));
    l.Add(track_op_general(i == 0 ? p.m_FirstTop : p.m_Top));
    return l;
}

// The order must match TRACK_DIAGONAL_TYPES, and the position is not the type less 141: the list
// goes from 153 to 158, so 158 is entry 13 and owns indices 208 to 223.
constexpr Diagonal DIAGONALS[] = {
    diag(24048, false, 27, true, false, 32),     // 141
    diag(24066, false, 43, true, true, 56),      // 142
    diag(24084, false, 91, false, true, 104),    // 143
    diag(24054, false, 35, true, false, 48),     // 144
    diag(24072, false, 59, false, true, 72),     // 145
    diag(24078, false, 59, false, true, 72),     // 146
    diag(24060, false, 35, true, true, 56),      // 147
    diag(24066, true, 43, true, true, 56),       // 148
    diag(24084, true, 91, false, true, 104),     // 149
    diag(24060, true, 35, true, true, 56, 48),   // 150
    diag(24078, true, 59, false, true, 72),      // 151
    diag(24072, true, 59, false, true, 72),      // 152
    diag(24054, true, 35, true, false, 48),      // 153
    diag(24120, false, 27, false, false, 32),    // 158
    diag(24126, false, 27, false, false, 32),    // 159
    diag(24126, true, 27, false, false, 32),     // 160
    diag(24120, true, 27, false, false, 32),     // 161
    diag(24144, false, 35, false, false, 48),    // 162
    diag(24150, false, 35, false, false, 48),    // 163
    diag(24132, false, 35, false, true, 56),     // 164
    diag(24138, false, 35, false, true, 56),     // 165
    diag(24138, true, 35, false, true, 56, 48),  // 166
    diag(24132, true, 35, false, true, 56, 48),  // 167
    diag(24150, true, 35, false, false, 48),     // 168
    diag(24144, true, 35, false, false, 48),     // 169
    diag(24114, false, 27, false, false, 32),    // 170
    diag(24114, true, 27, false, false, 32),     // 171
};
// Entry 16 k + i: tile i of the family's type k (TRACK_DIAGONAL_TYPES).
constexpr List diagonal(int i) { return diagonal_ops(DIAGONALS[size_t(i / 16)], i % 16); }
// The count follows the table, so a new record adds its sixteen painters by itself.
constexpr auto DIAGONAL_PAINTERS = track_list_painters<diagonal, 16 * std::size(DIAGONALS)>();
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_TYPES, DIAGONAL_PAINTERS>();

}  // namespace rt52
