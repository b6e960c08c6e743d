/*
 * Builds the tables for track that turns onto the diagonal or runs along it. The turns are written
 * out at direction x 5 + sequence, and 137 and 138 come from 133 and 134 by moving the images on
 * and swapping some boxes. A piece across a square is a single row of DIAGONALS, which
 * diagonal_tile spreads over four directions and four tiles at compile time. The turns get named
 * painter arrays at the end, while the painters of a diagonal piece are made from its row's
 * position, so that order matters to whoever picks a row.
 */
#pragma once
// Ride type 88's pieces on the diagonal: the five-tile turns from a tile row onto the diagonal
// (track types 133 and 134, and 137 and 138 with another block of sprites, some in thin or
// raised boxes), and the four-tile pieces across a square of 2 x 2 tiles (141, 142-171), whose
// one sprite is drawn by the tile with its corner at the square's centre and whose column
// stands on the last tile beside the centre.
#include "game/paint/tracks/rt88.h"

namespace rt88 {

// ---- Onto the diagonal ----------------------------------------------------------------------------

constexpr Tile TO_DIAGONAL_133[20] = {
    tile(box(19603, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(4, 6, 7), M(4, 1, 6), L(6), 32),
    tile(box(19604, {32, 16, 4}, {0, 0, 0}), NO_SPRITE, track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19605, {16, 16, 4}, {0, 16, 0}), NO_SPRITE, track_segs(2, 3, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(NO_SPRITE, NO_SPRITE, track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19606, {16, 16, 4}, {16, 16, 0}), NO_SPRITE, track_segs(3, 4, 5, 6, 7, 8), M(3, 1, 6), NO_TUNNEL, 32),
    tile(box(19607, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(4, 5, 8), M(4, 2, 6), NO_TUNNEL, 32),
    tile(box(19608, {16, 34, 4}, {0, 0, 0}), NO_SPRITE, track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19609, {16, 16, 4}, {16, 16, 0}), NO_SPRITE, track_segs(1, 3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(NO_SPRITE, NO_SPRITE, track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19610, {18, 16, 4}, {16, 0, 0}), NO_SPRITE, track_segs(1, 4, 5, 6, 7, 8), M(1, 2, 6), NO_TUNNEL, 32),
    tile(box(19611, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(4, 6, 7), M(4, 1, 6), NO_TUNNEL, 32),
    tile(box(19612, {32, 16, 4}, {0, 16, 0}), NO_SPRITE, track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19613, {16, 16, 4}, {16, 0, 0}), NO_SPRITE, track_segs(0, 1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 32),
    tile(NO_SPRITE, NO_SPRITE, track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19614, {16, 16, 4}, {0, 0, 0}), NO_SPRITE, track_segs(0, 4, 5, 6, 7, 8), M(0, 1, 6), NO_TUNNEL, 32),
    tile(box(19615, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(4, 5, 8), M(4, 2, 6), R(6), 32),
    tile(box(19616, {16, 32, 4}, {16, 0, 0}), NO_SPRITE, track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19617, {16, 16, 4}, {0, 0, 0}), NO_SPRITE, track_segs(0, 2, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 32),
    tile(NO_SPRITE, NO_SPRITE, track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19618, {16, 16, 4}, {0, 16, 0}), NO_SPRITE, track_segs(2, 4, 5, 6, 7, 8), M(2, 2, 6), NO_TUNNEL, 32),
};
// Sequence 3 has no sprite in any direction but still takes segments, so it cannot be replaced by
// only. The column of sequence 4 stands on a corner segment instead of the centre: entry 4 takes
// corner 1 together with 4 to 8 and has its column on 1.
constexpr Tile TO_DIAGONAL_134[20] = {
    tile(box(19587, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(4, 6, 7), M(4, 1, 6), L(6), 32),
    tile(box(19588, {32, 16, 4}, {0, 16, 0}), NO_SPRITE, track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19589, {16, 16, 4}, {0, 0, 0}), NO_SPRITE, track_segs(0, 1, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 32),
    tile(NO_SPRITE, NO_SPRITE, track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19590, {16, 16, 4}, {16, 0, 0}), NO_SPRITE, track_segs(1, 4, 5, 6, 7, 8), M(1, 1, 6), NO_TUNNEL, 32),
    tile(box(19591, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(4, 5, 8), M(4, 2, 6), NO_TUNNEL, 32),
    tile(box(19592, {16, 32, 4}, {16, 0, 0}), NO_SPRITE, track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19593, {16, 16, 4}, {0, 16, 0}), NO_SPRITE, track_segs(0, 2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(NO_SPRITE, NO_SPRITE, track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19594, {16, 16, 4}, {0, 0, 0}), NO_SPRITE, track_segs(0, 4, 5, 6, 7, 8), M(0, 2, 6), NO_TUNNEL, 32),
    tile(box(19595, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(4, 6, 7), M(4, 1, 6), NO_TUNNEL, 32),
    tile(box(19596, {34, 16, 4}, {0, 0, 0}), NO_SPRITE, track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19597, {28, 28, 4}, {4, 4, 0}), NO_SPRITE, track_segs(2, 3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(NO_SPRITE, NO_SPRITE, track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19598, {16, 18, 4}, {0, 16, 0}), NO_SPRITE, track_segs(2, 4, 5, 6, 7, 8), M(2, 1, 6), NO_TUNNEL, 32),
    tile(box(19599, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(4, 5, 8), M(4, 2, 6), R(6), 32),
    tile(box(19600, {16, 32, 4}, {0, 0, 0}), NO_SPRITE, track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19601, {16, 16, 4}, {16, 0, 0}), NO_SPRITE, track_segs(1, 3, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 32),
    tile(NO_SPRITE, NO_SPRITE, track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19602, {16, 16, 4}, {16, 16, 0}), NO_SPRITE, track_segs(3, 4, 5, 6, 7, 8), M(3, 2, 6), NO_TUNNEL, 32),
};

// The tiles of 137 and 138 whose boxes differ from 133's and 134's (the sprites are 32 on).
struct BoxAt {
    // Direction x 5 + sequence. It should name a tile that has a first sprite, since reboxed does
    // not turn an empty slot into a drawn one.
    int m_Index;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
};
// Changes just the length and box of a tile's first sprite after the shift. Segments, column,
// tunnel and drawing offset stay the base's, so unlike a TileAt entry a BoxAt repeats none of them
// and edits to the base carry over.
template <size_t N, size_t E>
constexpr std::array<Tile, N> reboxed(const Tile (&base)[N], const BoxAt (&boxes)[E]) {
    // 134 and 133 together fill the 32 images 19587 to 19618, and the second block keeps their
    // order: 19587 becomes 19619 and 19603 becomes 19635.
    std::array<Tile, N> t = raised(base, 32);
    for (const BoxAt& b : boxes) {
        t[size_t(b.m_Index)].m_Sprites[0].m_Length = b.m_Length;
        t[size_t(b.m_Index)].m_Sprites[0].m_Box = b.m_Box;
    }
    return t;
}
// Covers the first tile of direction 0 and all of direction 1 except 8, which has no sprite. Entry
// 5 ends as image 19607 + 32 = 19639 in a box 1 deep and 27 high at x 27, where the base box is 20
// deep and 4 high at x 6.
constexpr BoxAt BOXES_137[] = {
    {0, {32, 1, 27}, {0, 27, 0}},   {5, {1, 32, 27}, {27, 0, 0}},  {6, {16, 34, 1}, {0, 0, 27}},
    {7, {16, 16, 1}, {16, 16, 27}}, {9, {18, 16, 1}, {16, 0, 27}},
};
// Here it is all of direction 2 except the empty 13, and the first tile of direction 3. The lifted
// boxes keep the base's x and y and change only in height: 12 goes from 4 high at 0 to 1 high at
// 27.
constexpr BoxAt BOXES_138[] = {
    {10, {32, 1, 27}, {0, 27, 0}},  {11, {34, 16, 1}, {0, 0, 27}}, {12, {28, 28, 1}, {4, 4, 27}},
    {14, {16, 18, 1}, {0, 16, 27}}, {15, {1, 32, 27}, {27, 0, 0}},
};
constexpr auto TO_DIAGONAL_137 = reboxed(TO_DIAGONAL_133, BOXES_137);
constexpr auto TO_DIAGONAL_138 = reboxed(TO_DIAGONAL_134, BOXES_138);

// ---- Across the square ----------------------------------------------------------------------------

struct Diagonal {
    uint32_t m_Sprite[4];  // by direction; 0 none
    int8_t m_Second;       // the direction that adds a thin sprite above; -1 none
    uint32_t m_SecondImage;
    // Read only when m_Second names a direction. It is 27 in the rows with a general height of 32,
    // and 35 in those with 48 or 56.
    int16_t m_SecondZ;
    uint8_t m_Support;  // TRACK_OP_METAL or TRACK_OP_METAL_SIMPLE
    int16_t m_Extension;
    int16_t m_General;
    // Differs from m_General in three rows only, 150, 166 and 167, where it is 48 against 56.
    int16_t m_FirstGeneral;  // of direction 0's first tile
};
constexpr uint8_t MP = TRACK_OP_METAL;
constexpr uint8_t MSP = TRACK_OP_METAL_SIMPLE;
// Rows are picked by position, not by track type: 141 is 0, 153 is 6, and 158 to 171 are 7 to 20,
// so a row inserted in the middle renumbers those after it. Many rows are another one turned by
// two directions: 148 is 142 with its sprites moved on by two, and 161 is 158 with m_Second going
// from 0 to 2 as well.
constexpr Diagonal DIAGONALS[] = {
    {{19651, 19652, 19653, 19654}, -1, 0, 0, MP, 6, 32, 32},        // 141
    {{19663, 19664, 19665, 19666}, -1, 0, 0, MSP, 14, 56, 56},      // 142
    {{19655, 19656, 19657, 19658}, -1, 0, 0, MSP, 6, 48, 48},       // 144
    {{19659, 19660, 19661, 19662}, -1, 0, 0, MSP, 10, 56, 56},      // 147
    {{19665, 19666, 19663, 19664}, -1, 0, 0, MSP, 14, 56, 56},      // 148
    {{19661, 19662, 19659, 19660}, -1, 0, 0, MSP, 10, 56, 48},      // 150
    {{19657, 19658, 19655, 19656}, -1, 0, 0, MSP, 6, 48, 48},       // 153
    {{19671, 19672, 19673, 19674}, 0, 19675, 27, MP, 6, 32, 32},    // 158
    {{19676, 19677, 19678, 19679}, 2, 19680, 27, MP, 6, 32, 32},    // 159
    {{19678, 19679, 19676, 19677}, 0, 19680, 27, MP, 6, 32, 32},    // 160
    {{19673, 19674, 19671, 19672}, 2, 19675, 27, MP, 6, 32, 32},    // 161
    {{19691, 19692, 19693, 19694}, 0, 19695, 35, MSP, 6, 48, 48},   // 162
    {{19696, 19697, 19698, 19699}, 2, 19700, 35, MSP, 6, 48, 48},   // 163
    {{19681, 19682, 19683, 19684}, 0, 19685, 35, MSP, 10, 56, 56},  // 164
    {{19686, 19687, 19688, 19689}, 2, 19690, 35, MSP, 10, 56, 56},  // 165
    {{19688, 19689, 19686, 19687}, 0, 19690, 35, MSP, 10, 56, 48},  // 166
    {{19683, 19684, 19681, 19682}, 2, 19685, 35, MSP, 10, 56, 48},  // 167
    {{19698, 19699, 19696, 19697}, 0, 19700, 35, MSP, 6, 48, 48},   // 168
    {{19693, 19694, 19691, 19692}, 2, 19695, 35, MSP, 6, 48, 48},   // 169
    {{0, 19668, 19669, 19670}, 0, 19667, 27, MP, 6, 32, 32},        // 170
    {{19669, 19670, 0, 19668}, 2, 19667, 27, MP, 6, 32, 32},        // 171
};

// Expects d and s from 0 to 3. Every tile takes its segments and sets a general height, but the
// sprites and the column each belong to one tile of the four.
constexpr Tile diagonal_tile(const Diagonal& p, int d, int s) {
    Sprite sprites[2] = {NO_SPRITE, NO_SPRITE};
    // Counts the filled slots so that the first sprite drawn is always in slot 0: row 170 has no
    // main sprite in direction 0, so there the thin 19667 moves up into it.
    int n = 0;
    if (s == TRACK_PAINT_DIAGONAL_SPRITE_TILE[d]) {
        if (p.m_Sprite[d] != 0)
            sprites[n++] = box(p.m_Sprite[d], {32, 32, 4}, {-16, -16, 0}, {-16, -16});
        // With -1 this is false for every direction.
        if (p.m_Second == d)
            sprites[n++] = box(p.m_SecondImage, {32, 32, 1}, {-16, -16, p.m_SecondZ}, {-16, -16});
    }
    // The column's type follows the direction, 1 for 0 and 2 and 2 for 1 and 3.
    const Support support =
        s == 3 ? column(p.m_Support, TRACK_PAINT_DIAGONAL_SUPPORT_SEGMENT[d], (d & 1) ? 2 : 1, p.m_Extension)
               : NO_SUPPORT;
    return tile(sprites[0], sprites[1], track_paint_diagonal_segments(d, s), support, NO_TUNNEL,
                d == 0 && s == 0 ? p.m_FirstGeneral : p.m_General);
}
// Indexed by row of DIAGONALS, then by 4 x direction + sequence, so direction 2, sequence 3 is
// entry 11. It is filled once as a constant, which lets diagonal_list read it at compile time.
constexpr auto DIAGONAL_TILES = [] {
    std::array<std::array<Tile, 16>, std::size(DIAGONALS)> t{};
    for (size_t i = 0; i < std::size(DIAGONALS); ++i)
        for (int d = 0; d < 4; ++d)
            for (int s = 0; s < 4; ++s)
                t[i][size_t(4 * d + s)] = diagonal_tile(DIAGONALS[i], d, s);
    return t;
}();

// The row is a template parameter because track_list_painters is given a function that takes only
// the tile index; each row thus gets a function of its own.
template <size_t I>
constexpr TrackPaintOpList<8> diagonal_list(int i) {
    return track_tile_ops(DIAGONAL_TILES[I][size_t(i)]);
}
template <size_t I>
constexpr auto diagonal_painters() {
    // 16 has to match the four directions of four tiles in each DIAGONAL_TILES row.
    return track_list_painters<diagonal_list<I>, 16>();
}

constexpr auto TO_DIAGONAL_133_PAINTERS = track_tile_painters<TO_DIAGONAL_133>();
constexpr auto TO_DIAGONAL_134_PAINTERS = track_tile_painters<TO_DIAGONAL_134>();
// The derived tables are std::array and the two above built-in arrays; the same template takes
// both.
constexpr auto TO_DIAGONAL_137_PAINTERS = track_tile_painters<TO_DIAGONAL_137>();
constexpr auto TO_DIAGONAL_138_PAINTERS = track_tile_painters<TO_DIAGONAL_138>();

}  // namespace rt88
