/*
 * Holds compile-time tile tables for ride type 19's curves and its level diagonal, built with the
 * helpers of ride type 1. Each curve table has twenty entries, five for each of four directions,
 * and each entry joins a sprite with its bounding box, the segments it blocks, an optional column
 * and tunnel, and the general height. The curves are written out entry by entry, while the
 * diagonal is generated from a short description. Position in a table carries the meaning, so an
 * entry cannot be moved, added or dropped without shifting those after it.
 */
#pragma once
// Ride type 19's five-tile turns from a tile axis onto the diagonal (track types 133, 134;
// 137, 138 the same with walls and raised layers; 135, 136, 139, 140 enter them from the
// diagonal end) and the level diagonal square 141. Every tile raises the general support to
// h + 32; the columns stand at the entry's centre and at the exit's corner.
#include <array>

#include "game/paint/tracks/rt1_diagonals.h"

namespace rt19_paint {

using namespace rt1_paint;

// Within each group of five the fourth tile has no sprite but still blocks segments and sets the
// general height, so it must keep its place. Images therefore run four to a direction: the first
// three tiles take the first three and the fifth tile the last. In the third group that is 0x418F,
// 0x4190, 0x4191 and, at index 14, 0x4192. The first tile's column stands on segment 4, the
// fifth's on 3, 1, 0 and 2 through the four directions. Only the first tile of the first and of
// the last group has a tunnel, left and right in turn.
constexpr std::array<Tile, 20> CURVE_133_TILES = {
    tile(box(0x4187, {32, 20, 4}, {0, 6, 0}), S(4, 6, 7), column(4), L(0), 32),
    tile(box(0x4188, {32, 16, 4}, {0, 0, 0}), S(0, 1, 4, 5, 6, 7), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x4189, {16, 16, 4}, {0, 16, 0}), S(2, 3, 4, 6, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(NO_SPRITE, S(1, 4, 5, 7), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x418A, {16, 16, 4}, {16, 16, 0}), S(3, 4, 5, 6, 7, 8), column(3), NO_TUNNEL, 32),
    tile(box(0x418B, {20, 32, 4}, {6, 0, 0}), S(4, 5, 8), column(4), NO_TUNNEL, 32),
    tile(box(0x418C, {16, 34, 4}, {0, 0, 0}), S(0, 2, 4, 5, 6, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x418D, {16, 16, 4}, {16, 16, 0}), S(1, 3, 4, 7, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(NO_SPRITE, S(0, 4, 5, 6), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x418E, {18, 16, 4}, {16, 0, 0}), S(1, 4, 5, 6, 7, 8), column(1), NO_TUNNEL, 32),
    tile(box(0x418F, {32, 20, 4}, {0, 6, 0}), S(4, 6, 7), column(4), NO_TUNNEL, 32),
    tile(box(0x4190, {32, 16, 4}, {0, 16, 0}), S(2, 3, 4, 6, 7, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x4191, {16, 16, 4}, {16, 0, 0}), S(0, 1, 4, 5, 7), NO_COLUMN, NO_TUNNEL, 32),
    tile(NO_SPRITE, S(2, 4, 6, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x4192, {16, 16, 4}, {0, 0, 0}), S(0, 4, 5, 6, 7, 8), column(0), NO_TUNNEL, 32),
    tile(box(0x4193, {20, 32, 4}, {6, 0, 0}), S(4, 5, 8), column(4), R(0), 32),
    tile(box(0x4194, {16, 32, 4}, {16, 0, 0}), S(1, 3, 4, 5, 7, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x4195, {16, 16, 4}, {0, 0, 0}), S(0, 2, 4, 5, 6), NO_COLUMN, NO_TUNNEL, 32),
    tile(NO_SPRITE, S(3, 4, 7, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x4196, {16, 16, 4}, {0, 16, 0}), S(2, 4, 5, 6, 7, 8), column(2), NO_TUNNEL, 32),
};
// Bends to the other side from 133: in the first group the second tile's box starts at y 16 where
// 133's starts at 0, and the fifth tile's column stands on segment 1 instead of 3. Grouping, image
// order and tunnels follow the same pattern, with images 0x4177 to 0x4186. Box sizes are
// particular to a sprite, such as 28 by 28 for 0x4181 or 34 long for 0x4180, so one group cannot
// be had by rotating another.
constexpr std::array<Tile, 20> CURVE_134_TILES = {
    tile(box(0x4177, {32, 20, 4}, {0, 6, 0}), S(4, 6, 7), column(4), L(0), 32),
    tile(box(0x4178, {32, 16, 4}, {0, 16, 0}), S(2, 3, 4, 6, 7, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x4179, {16, 16, 4}, {0, 0, 0}), S(0, 1, 4, 5, 6), NO_COLUMN, NO_TUNNEL, 32),
    tile(NO_SPRITE, S(3, 4, 7, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x417A, {16, 16, 4}, {16, 0, 0}), S(1, 4, 5, 6, 7, 8), column(1), NO_TUNNEL, 32),
    tile(box(0x417B, {20, 32, 4}, {6, 0, 0}), S(4, 5, 8), column(4), NO_TUNNEL, 32),
    tile(box(0x417C, {16, 32, 4}, {16, 0, 0}), S(1, 3, 4, 5, 7, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x417D, {16, 16, 4}, {0, 16, 0}), S(0, 2, 4, 6, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(NO_SPRITE, S(1, 4, 5, 7), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x417E, {16, 16, 4}, {0, 0, 0}), S(0, 4, 5, 6, 7, 8), column(0), NO_TUNNEL, 32),
    tile(box(0x417F, {32, 20, 4}, {0, 6, 0}), S(4, 6, 7), column(4), NO_TUNNEL, 32),
    tile(box(0x4180, {34, 16, 4}, {0, 0, 0}), S(0, 1, 4, 5, 6, 7), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x4181, {28, 28, 4}, {4, 4, 0}), S(2, 3, 4, 7, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(NO_SPRITE, S(0, 4, 5, 6), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x4182, {16, 18, 4}, {0, 16, 0}), S(2, 4, 5, 6, 7, 8), column(2), NO_TUNNEL, 32),
    tile(box(0x4183, {20, 32, 4}, {6, 0, 0}), S(4, 5, 8), column(4), R(0), 32),
    tile(box(0x4184, {16, 32, 4}, {0, 0, 0}), S(0, 2, 4, 5, 6, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x4185, {16, 16, 4}, {16, 0, 0}), S(1, 3, 4, 5, 7), NO_COLUMN, NO_TUNNEL, 32),
    tile(NO_SPRITE, S(2, 4, 6, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x4186, {16, 16, 4}, {16, 16, 0}), S(3, 4, 5, 6, 7, 8), column(3), NO_TUNNEL, 32),
};
// Segments, columns, tunnels and general heights equal those of 133 entry for entry, so a change
// to one table's layout belongs in both. The images differ, and so do five boxes in the first two
// groups. Tiles 0 and 5 get a wall box 1 thick and 27 high, set at 27 across the tile; tiles 6, 7
// and 9 get a slab 1 high at 27 above the height. Both kinds end at or below 28, within the
// general height of 32.
constexpr std::array<Tile, 20> CURVE_137_TILES = {
    tile(box(0x41A7, {32, 1, 27}, {0, 27, 0}), S(4, 6, 7), column(4), L(0), 32),
    tile(box(0x41A8, {32, 16, 4}, {0, 0, 0}), S(0, 1, 4, 5, 6, 7), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x41A9, {16, 16, 4}, {0, 16, 0}), S(2, 3, 4, 6, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(NO_SPRITE, S(1, 4, 5, 7), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x41AA, {16, 16, 4}, {16, 16, 0}), S(3, 4, 5, 6, 7, 8), column(3), NO_TUNNEL, 32),
    tile(box(0x41AB, {1, 32, 27}, {27, 0, 0}), S(4, 5, 8), column(4), NO_TUNNEL, 32),
    tile(box(0x41AC, {16, 34, 1}, {0, 0, 27}), S(0, 2, 4, 5, 6, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x41AD, {16, 16, 1}, {16, 16, 27}), S(1, 3, 4, 7, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(NO_SPRITE, S(0, 4, 5, 6), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x41AE, {18, 16, 1}, {16, 0, 27}), S(1, 4, 5, 6, 7, 8), column(1), NO_TUNNEL, 32),
    tile(box(0x41AF, {32, 20, 4}, {0, 6, 0}), S(4, 6, 7), column(4), NO_TUNNEL, 32),
    tile(box(0x41B0, {32, 16, 4}, {0, 16, 0}), S(2, 3, 4, 6, 7, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x41B1, {16, 16, 4}, {16, 0, 0}), S(0, 1, 4, 5, 7), NO_COLUMN, NO_TUNNEL, 32),
    tile(NO_SPRITE, S(2, 4, 6, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x41B2, {16, 16, 4}, {0, 0, 0}), S(0, 4, 5, 6, 7, 8), column(0), NO_TUNNEL, 32),
    tile(box(0x41B3, {20, 32, 4}, {6, 0, 0}), S(4, 5, 8), column(4), R(0), 32),
    tile(box(0x41B4, {16, 32, 4}, {16, 0, 0}), S(1, 3, 4, 5, 7, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x41B5, {16, 16, 4}, {0, 0, 0}), S(0, 2, 4, 5, 6), NO_COLUMN, NO_TUNNEL, 32),
    tile(NO_SPRITE, S(3, 4, 7, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x41B6, {16, 16, 4}, {0, 16, 0}), S(2, 4, 5, 6, 7, 8), column(2), NO_TUNNEL, 32),
};
// Stands to 134 as 137 does to 133: the same segments, columns and tunnels with other images. Here
// the changed boxes fall in the last two groups, with walls on tiles 10 and 15 and slabs at 27 on
// tiles 11, 12 and 14. The remaining boxes are those of 134.
constexpr std::array<Tile, 20> CURVE_138_TILES = {
    tile(box(0x4197, {32, 20, 4}, {0, 6, 0}), S(4, 6, 7), column(4), L(0), 32),
    tile(box(0x4198, {32, 16, 4}, {0, 16, 0}), S(2, 3, 4, 6, 7, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x4199, {16, 16, 4}, {0, 0, 0}), S(0, 1, 4, 5, 6), NO_COLUMN, NO_TUNNEL, 32),
    tile(NO_SPRITE, S(3, 4, 7, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x419A, {16, 16, 4}, {16, 0, 0}), S(1, 4, 5, 6, 7, 8), column(1), NO_TUNNEL, 32),
    tile(box(0x419B, {20, 32, 4}, {6, 0, 0}), S(4, 5, 8), column(4), NO_TUNNEL, 32),
    tile(box(0x419C, {16, 32, 4}, {16, 0, 0}), S(1, 3, 4, 5, 7, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x419D, {16, 16, 4}, {0, 16, 0}), S(0, 2, 4, 6, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(NO_SPRITE, S(1, 4, 5, 7), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x419E, {16, 16, 4}, {0, 0, 0}), S(0, 4, 5, 6, 7, 8), column(0), NO_TUNNEL, 32),
    tile(box(0x419F, {32, 1, 27}, {0, 27, 0}), S(4, 6, 7), column(4), NO_TUNNEL, 32),
    tile(box(0x41A0, {34, 16, 1}, {0, 0, 27}), S(0, 1, 4, 5, 6, 7), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x41A1, {28, 28, 1}, {4, 4, 27}), S(2, 3, 4, 7, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(NO_SPRITE, S(0, 4, 5, 6), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x41A2, {16, 18, 1}, {0, 16, 27}), S(2, 4, 5, 6, 7, 8), column(2), NO_TUNNEL, 32),
    tile(box(0x41A3, {1, 32, 27}, {27, 0, 0}), S(4, 5, 8), column(4), R(0), 32),
    tile(box(0x41A4, {16, 32, 4}, {0, 0, 0}), S(0, 2, 4, 5, 6, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x41A5, {16, 16, 4}, {16, 0, 0}), S(1, 3, 4, 5, 7), NO_COLUMN, NO_TUNNEL, 32),
    tile(NO_SPRITE, S(2, 4, 6, 8), NO_COLUMN, NO_TUNNEL, 32),
    tile(box(0x41A6, {16, 16, 4}, {16, 16, 0}), S(3, 4, 5, 6, 7, 8), column(3), NO_TUNNEL, 32),
};

// The lambda runs at compile time and yields sixteen tiles, four for each direction. Fields it
// leaves alone keep the zeros of the empty initialiser, so this level square has no column
// extension and no raised front layer.
constexpr std::array<Tile, 16> DIAGONAL_141_TILES = [] {
    Diagonal p{};
    // One image for each direction, 0x411D to 0x4120; direction 2 gets 0x411F.
    for (int d = 0; d < 4; ++d)
        p.m_Images[d] = 0x411D + uint32_t(d);
    p.m_Support = TRACK_OP_METAL;
    p.m_General = 32;
    // The same lift value as DIAGONAL_LIFT in rt19_diagonals.h, written out here because this
    // header does not include that one; the two have to be changed together.
    p.m_Lift = 0x3E;
    return diagonal_tiles(p);
}();

}  // namespace rt19_paint
