/*
 * Holds the level curved pieces as compile-time tables with one Tile for each direction and
 * sequence, and turns each table into painters at the end. A tile's place is direction x tiles per
 * direction + sequence, so the order of the rows is all that ties a tile to its position on the
 * track. The tables for 23 and 45 are made from those for 17 and 43 by raised, which moves the
 * images on and then swaps in a few whole tiles; the others are written out. A base and its
 * exceptions therefore have to be edited together, and both must stand above the table derived
 * from them.
 */
#pragma once
// Ride type 88's level turns and shifts: the quarter turns over seven tiles (track types 17
// and 23) and four (43 and 45), the S-bends (38, 39), and the half turns whose second quarter
// stands a step higher or lower (88, 90, 92, 94). Types 23 and 45 are 17 and 43 with another
// block of sprites, some of them in thin or raised boxes on the far side of the view.
#include "game/paint/tracks/rt88.h"

namespace rt88 {

// ---- Quarter turns --------------------------------------------------------------------------------

constexpr Tile TURN_17[28] = {
    tile(box(19457, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(2, 4, 6, 7), M(4, 1, 6), L(6), 32),
    only(32),
    tile(box(19458, {32, 16, 4}, {0, 16, 0}), NO_SPRITE, track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19459, {16, 16, 4}, {0, 0, 0}), NO_SPRITE, track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 32),
    only(32),
    tile(box(19460, {16, 32, 4}, {16, 0, 0}), NO_SPRITE, track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19461, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(1, 4, 5, 8), M(4, 2, 6), R(6), 32),
    tile(box(19462, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(3, 4, 5, 8), M(4, 2, 6), NO_TUNNEL, 32),
    only(32),
    tile(box(19463, {16, 32, 4}, {16, 0, 0}), NO_SPRITE, track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19464, {16, 16, 4}, {0, 16, 0}), NO_SPRITE, track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 32),
    only(32),
    tile(box(19465, {32, 16, 4}, {0, 0, 0}), NO_SPRITE, track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19466, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(0, 4, 6, 7), M(4, 1, 6), L(6), 32),
    tile(box(19467, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(1, 4, 6, 7), M(4, 1, 6), NO_TUNNEL, 32),
    only(32),
    tile(box(19468, {32, 16, 4}, {0, 0, 0}), NO_SPRITE, track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19469, {16, 16, 4}, {16, 16, 0}), NO_SPRITE, track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    only(32),
    tile(box(19470, {16, 32, 4}, {0, 0, 0}), NO_SPRITE, track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19471, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(2, 4, 5, 8), M(4, 2, 6), NO_TUNNEL, 32),
    tile(box(19472, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(0, 4, 5, 8), M(4, 2, 6), R(6), 32),
    only(32),
    tile(box(19473, {16, 32, 4}, {0, 0, 0}), NO_SPRITE, track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19474, {16, 16, 4}, {16, 0, 0}), NO_SPRITE, track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 32),
    only(32),
    tile(box(19475, {32, 16, 4}, {0, 16, 0}), NO_SPRITE, track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19476, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(3, 4, 6, 7), M(4, 1, 6), NO_TUNNEL, 32),
};
// The index is direction x 7 + sequence: 13 is the last tile of direction 1, 14 to 20 are
// direction 2, and 21 is the first tile of direction 3. 15 and 18 are absent because they have no
// sprite in TURN_17. An entry replaces the whole tile, so its segments, column and tunnel repeat
// the base's and have to follow a change made there. Images are given in full, not as offsets: 13
// has 19486, the base's 19466 plus 20. Tiles 13 and 21 gain a second sprite, 19497 and 19498, just
// past the shifted block, which ends at 19496.
constexpr TileAt EXCEPT_23[] = {
    {13, tile(box(19486, {32, 20, 4}, {0, 6, 0}), box(19497, {32, 1, 27}, {0, 27, 0}), track_segs(0, 4, 6, 7),
              M(4, 1, 6), L(6), 32)},
    {14, tile(box(19487, {32, 1, 27}, {0, 27, 0}), NO_SPRITE, track_segs(1, 4, 6, 7), M(4, 1, 6), NO_TUNNEL, 32)},
    {16, tile(box(19488, {32, 16, 2}, {0, 0, 27}), NO_SPRITE, track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 32)},
    {17, tile(box(19489, {16, 16, 2}, {16, 16, 27}), NO_SPRITE, track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 32)},
    {19, tile(box(19490, {16, 32, 2}, {0, 0, 27}), NO_SPRITE, track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 32)},
    {20, tile(box(19491, {1, 32, 27}, {27, 0, 0}), NO_SPRITE, track_segs(2, 4, 5, 8), M(4, 2, 6), NO_TUNNEL, 32)},
    {21, tile(box(19492, {20, 32, 4}, {6, 0, 0}), box(19498, {1, 32, 27}, {27, 0, 0}), track_segs(0, 4, 5, 8),
              M(4, 2, 6), R(6), 32)},
};
// The step is the number of images in TURN_17: 19457 to 19476 makes 20, so the shifted block
// starts at 19477. The shift comes first and the exceptions after it, so an exception's image is
// not moved a second time: entry 0 becomes 19477 in its old box, while entry 14 is exactly what
// EXCEPT_23 gives. An index outside 0 to 27 fails to compile, because the copy is evaluated as a
// constant, but a repeated index passes and the later entry wins.
constexpr auto TURN_23 = raised(TURN_17, 20, EXCEPT_23);

// Four tiles for each direction, with columns on the first and last only: type 1 where the box is
// 32 long in x, type 2 where it is 32 long in y. Direction 0 has a tunnel at both ends, 1 only on
// its last tile, 3 only on its first and 2 none; L goes with the ends along x and R with those
// along y. The table stays a built-in array because raised takes a reference to one and would not
// accept a std::array.
constexpr Tile TURN_43[16] = {
    tile(box(19431, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(2, 4, 6, 7), M(4, 1, 6), L(6), 32),
    only(32),
    tile(box(19432, {16, 16, 4}, {16, 16, 0}), NO_SPRITE, track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19433, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(1, 4, 5, 8), M(4, 2, 6), R(6), 32),
    tile(box(19434, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(3, 4, 5, 8), M(4, 2, 6), NO_TUNNEL, 32),
    only(32),
    tile(box(19435, {16, 16, 4}, {16, 0, 0}), NO_SPRITE, track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19436, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(0, 4, 6, 7), M(4, 1, 6), L(6), 32),
    tile(box(19437, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(1, 4, 6, 7), M(4, 1, 6), NO_TUNNEL, 32),
    only(32),
    tile(box(19438, {16, 16, 4}, {0, 0, 0}), NO_SPRITE, track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19439, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(2, 4, 5, 8), M(4, 2, 6), NO_TUNNEL, 32),
    tile(box(19440, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(0, 4, 5, 8), M(4, 2, 6), R(6), 32),
    only(32),
    tile(box(19441, {16, 16, 4}, {0, 16, 0}), NO_SPRITE, track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19442, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(3, 4, 6, 7), M(4, 1, 6), NO_TUNNEL, 32),
};
// Here the index is direction x 4 + sequence, so 7 is the last tile of direction 1, 8 to 11 are
// direction 2 and 12 is the first tile of direction 3; 9 has no sprite to change. The end tiles 8
// and 11 trade their low box for an upright one: tile 8 spans y 27 to 28 and is 27 high, where the
// base spans y 6 to 26 and is 4 high. Tile 10 becomes a slab 2 high lifted to 27, and 7 and 12
// keep their low box and add an upright one.
constexpr TileAt EXCEPT_45[] = {
    {7, tile(box(19448, {32, 20, 4}, {0, 6, 0}), box(19455, {32, 1, 27}, {0, 27, 0}), track_segs(0, 4, 6, 7),
             M(4, 1, 6), L(6), 32)},
    {8, tile(box(19449, {32, 1, 27}, {0, 27, 0}), NO_SPRITE, track_segs(1, 4, 6, 7), M(4, 1, 6), NO_TUNNEL, 32)},
    {10, tile(box(19450, {16, 16, 2}, {0, 0, 27}), NO_SPRITE, track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 32)},
    {11, tile(box(19451, {1, 32, 27}, {27, 0, 0}), NO_SPRITE, track_segs(2, 4, 5, 8), M(4, 2, 6), NO_TUNNEL, 32)},
    {12, tile(box(19452, {20, 32, 4}, {6, 0, 0}), box(19456, {1, 32, 27}, {27, 0, 0}), track_segs(0, 4, 5, 8),
              M(4, 2, 6), R(6), 32)},
};
// TURN_43 uses the 12 images 19431 to 19442, so the step puts the copy on 19443 to 19454, and the
// two extra sprites of EXCEPT_45 follow at 19455 and 19456. Entry 3 is no exception: it becomes
// 19433 + 12 = 19445 and keeps its box, column and tunnel. An edit to such an entry of TURN_43
// carries over by itself, whereas an edit to 7, 8, 10, 11 or 12 has to be made in EXCEPT_45 as
// well.
constexpr auto TURN_45 = raised(TURN_43, 12, EXCEPT_45);

// ---- S-bends (directions 0 and 1; 2 and 3 are them entered from the other end) ------------------

constexpr Tile SHIFT_38[8] = {
    tile(box(19499, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(0, 4, 6, 7), M(4, 1, 6), L(6), 32),
    tile(spr(19500, {32, 26, 4}), NO_SPRITE, track_segs(0, 1, 4, 5, 6, 7), M(5, 1, 3), NO_TUNNEL, 32),
    tile(box(19501, {32, 26, 4}, {0, 6, 0}), NO_SPRITE, track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19502, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(3, 4, 6, 7), M(4, 1, 6), NO_TUNNEL, 32),
    tile(box(19503, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(2, 4, 5, 8), M(4, 2, 6), NO_TUNNEL, 32),
    tile(spr(19504, {26, 32, 4}), NO_SPRITE, track_segs(0, 2, 4, 5, 6, 8), M(6, 2, 6), NO_TUNNEL, 32),
    tile(box(19505, {26, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19506, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(1, 4, 5, 8), M(4, 2, 6), R(6), 32),
};
// Only directions 0 and 1 have rows, so a direction of 2 or 3 has to be turned into one of these
// first: 4 x 2 + 0 = 8 is already past the end. The two middle tiles swap roles against SHIFT_38:
// here sequence 1 has the boxed sprite and sequence 2 the one without a box. In both tables the
// middle column belongs to sequence 1 and stands off the centre, on a segment the tile itself
// takes: 8 along x and 7 along y here, 5 and 6 in SHIFT_38.
constexpr Tile SHIFT_39[8] = {
    tile(box(19507, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(2, 4, 6, 7), M(4, 1, 6), L(6), 32),
    tile(box(19508, {32, 26, 4}, {0, 6, 0}), NO_SPRITE, track_segs(2, 3, 4, 6, 7, 8), M(8, 1, 6), NO_TUNNEL, 32),
    tile(spr(19509, {32, 26, 4}), NO_SPRITE, track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19510, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(1, 4, 6, 7), M(4, 1, 6), NO_TUNNEL, 32),
    tile(box(19511, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(3, 4, 5, 8), M(4, 2, 6), NO_TUNNEL, 32),
    tile(box(19512, {26, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(1, 3, 4, 5, 7, 8), M(7, 2, 6), NO_TUNNEL, 32),
    tile(spr(19513, {26, 32, 4}), NO_SPRITE, track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19514, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(0, 4, 5, 8), M(4, 2, 6), R(6), 32),
};

// ---- Half turns with a step: the first quarter of each direction ----------------------------------

constexpr Tile HALF_88[16] = {
    tile(box(19515, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(2, 4, 6, 7, 8), M(4, 1, 8), L(6), 32),
    only(32),
    tile(box(19516, {16, 16, 4}, {16, 16, 0}), NO_SPRITE, track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19517, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(1, 4, 5, 7, 8), M(4, 2, 12), R(6, 8), 32),
    tile(box(19518, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(3, 4, 5, 7, 8), M(4, 2, 8), NO_TUNNEL, 32),
    only(32),
    tile(box(19519, {16, 16, 4}, {16, 0, 0}), NO_SPRITE, track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19520, {32, 20, 4}, {0, 6, 0}), box(19527, {32, 1, 27}, {0, 27, 0}), track_segs(0, 4, 5, 6, 7),
         M(4, 1, 15), L(6, 8), 32),
    tile(box(19521, {32, 1, 27}, {0, 27, 0}), NO_SPRITE, track_segs(1, 4, 5, 6, 7), M(4, 1, 9), NO_TUNNEL, 32),
    only(32),
    tile(box(19522, {16, 16, 2}, {0, 0, 27}), NO_SPRITE, track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19523, {1, 32, 27}, {27, 0, 0}), NO_SPRITE, track_segs(2, 4, 5, 6, 8), M(4, 2, 14), NO_TUNNEL, 32),
    tile(box(19524, {20, 32, 4}, {6, 0, 0}), box(19528, {1, 32, 27}, {27, 0, 0}), track_segs(0, 4, 5, 6, 8),
         M(4, 2, 11), R(6), 32),
    only(32),
    tile(box(19525, {16, 16, 4}, {0, 16, 0}), NO_SPRITE, track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19526, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(3, 4, 6, 7, 8), M(4, 1, 12), NO_TUNNEL, 32),
};
// The high end comes first here and last in HALF_88. The tunnel offset of 8 is therefore on the
// first tiles 0 and 12, not on the last tiles 3 and 7, and the columns of direction 0 go from
// extension 12 to 8 instead of 8 to 12. Boxes and segments match HALF_88 and each image is 14
// further on, yet raised with a step of 14 would not give this table, as it would keep the other's
// columns and tunnels. Extensions are set tile by tile: entry 12 has 15 where the other first
// tiles have 12.
constexpr Tile HALF_90[16] = {
    tile(box(19529, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(2, 4, 6, 7, 8), M(4, 1, 12), L(6, 8), 32),
    only(32),
    tile(box(19530, {16, 16, 4}, {16, 16, 0}), NO_SPRITE, track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19531, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(1, 4, 5, 7, 8), M(4, 2, 8), R(6), 32),
    tile(box(19532, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(3, 4, 5, 7, 8), M(4, 2, 12), NO_TUNNEL, 32),
    only(32),
    tile(box(19533, {16, 16, 4}, {16, 0, 0}), NO_SPRITE, track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19534, {32, 20, 4}, {0, 6, 0}), box(19541, {32, 1, 27}, {0, 27, 0}), track_segs(0, 4, 5, 6, 7), M(4, 1, 8),
         L(6), 32),
    tile(box(19535, {32, 1, 27}, {0, 27, 0}), NO_SPRITE, track_segs(1, 4, 5, 6, 7), M(4, 1, 12), NO_TUNNEL, 32),
    only(32),
    tile(box(19536, {16, 16, 2}, {0, 0, 27}), NO_SPRITE, track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19537, {1, 32, 27}, {27, 0, 0}), NO_SPRITE, track_segs(2, 4, 5, 6, 8), M(4, 2, 8), NO_TUNNEL, 32),
    tile(box(19538, {20, 32, 4}, {6, 0, 0}), box(19542, {1, 32, 27}, {27, 0, 0}), track_segs(0, 4, 5, 6, 8),
         M(4, 2, 15), R(6, 8), 32),
    only(32),
    tile(box(19539, {16, 16, 4}, {0, 16, 0}), NO_SPRITE, track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19540, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(3, 4, 6, 7, 8), M(4, 1, 8), NO_TUNNEL, 32),
};
// Seven tiles for each direction as in TURN_17, with the last one high: the column extension goes
// from 7 on the first tile to 13 on the last in all four directions, and the tunnels on the last
// tiles 6 and 13 carry the offset of 8. An end tile takes one segment more than its level
// counterpart; entry 0 adds 8 to the 2, 4, 6 and 7 of TURN_17. The upright and lifted boxes sit at
// the same indices as in EXCEPT_23.
constexpr Tile HALF_92[28] = {
    tile(box(19543, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(2, 4, 6, 7, 8), M(4, 1, 7), L(6), 32),
    only(32),
    tile(box(19544, {32, 16, 4}, {0, 16, 0}), NO_SPRITE, track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19545, {16, 16, 4}, {0, 0, 0}), NO_SPRITE, track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 32),
    only(32),
    tile(box(19546, {16, 32, 4}, {16, 0, 0}), NO_SPRITE, track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19547, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(1, 4, 5, 7, 8), M(4, 2, 13), R(6, 8), 32),
    tile(box(19548, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(3, 4, 5, 7, 8), M(4, 2, 7), NO_TUNNEL, 32),
    only(32),
    tile(box(19549, {16, 32, 4}, {16, 0, 0}), NO_SPRITE, track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19550, {16, 16, 4}, {0, 16, 0}), NO_SPRITE, track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 32),
    only(32),
    tile(box(19551, {32, 16, 4}, {0, 0, 0}), NO_SPRITE, track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19552, {32, 20, 4}, {0, 6, 0}), box(19563, {32, 1, 27}, {0, 27, 0}), track_segs(0, 4, 5, 6, 7),
         M(4, 1, 13), L(6, 8), 32),
    tile(box(19553, {32, 1, 27}, {0, 27, 0}), NO_SPRITE, track_segs(1, 4, 5, 6, 7), M(4, 1, 7), NO_TUNNEL, 32),
    only(32),
    tile(box(19554, {32, 16, 2}, {0, 0, 27}), NO_SPRITE, track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19555, {16, 16, 2}, {16, 16, 27}), NO_SPRITE, track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    only(32),
    tile(box(19556, {16, 32, 2}, {0, 0, 27}), NO_SPRITE, track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19557, {1, 32, 27}, {27, 0, 0}), NO_SPRITE, track_segs(2, 4, 5, 6, 8), M(4, 2, 13), NO_TUNNEL, 32),
    tile(box(19558, {20, 32, 4}, {6, 0, 0}), box(19564, {1, 32, 27}, {27, 0, 0}), track_segs(0, 4, 5, 6, 8), M(4, 2, 7),
         R(6), 32),
    only(32),
    tile(box(19559, {16, 32, 4}, {0, 0, 0}), NO_SPRITE, track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19560, {16, 16, 4}, {16, 0, 0}), NO_SPRITE, track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 32),
    only(32),
    tile(box(19561, {32, 16, 4}, {0, 16, 0}), NO_SPRITE, track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19562, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(3, 4, 6, 7, 8), M(4, 1, 13), NO_TUNNEL, 32),
};
// The mirror in height of HALF_92: extension 13 on the first tile and 7 on the last, with the
// tunnel offset on the first tiles 0 and 21 and none on 6 and 13. Boxes and segments are the same
// and each image is 22 further on, 19543 there and 19565 here, but the two tables are not linked,
// so an edit to one does not reach the other.
constexpr Tile HALF_94[28] = {
    tile(box(19565, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(2, 4, 6, 7, 8), M(4, 1, 13), L(6, 8), 32),
    only(32),
    tile(box(19566, {32, 16, 4}, {0, 16, 0}), NO_SPRITE, track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19567, {16, 16, 4}, {0, 0, 0}), NO_SPRITE, track_segs(0, 4, 5, 6), NO_SUPPORT, NO_TUNNEL, 32),
    only(32),
    tile(box(19568, {16, 32, 4}, {16, 0, 0}), NO_SPRITE, track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19569, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(1, 4, 5, 7, 8), M(4, 2, 7), R(6), 32),
    tile(box(19570, {20, 32, 4}, {6, 0, 0}), NO_SPRITE, track_segs(3, 4, 5, 7, 8), M(4, 2, 13), NO_TUNNEL, 32),
    only(32),
    tile(box(19571, {16, 32, 4}, {16, 0, 0}), NO_SPRITE, track_segs(1, 3, 4, 5, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19572, {16, 16, 4}, {0, 16, 0}), NO_SPRITE, track_segs(2, 4, 6, 8), NO_SUPPORT, NO_TUNNEL, 32),
    only(32),
    tile(box(19573, {32, 16, 4}, {0, 0, 0}), NO_SPRITE, track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19574, {32, 20, 4}, {0, 6, 0}), box(19585, {32, 1, 27}, {0, 27, 0}), track_segs(0, 4, 5, 6, 7), M(4, 1, 7),
         L(6), 32),
    tile(box(19575, {32, 1, 27}, {0, 27, 0}), NO_SPRITE, track_segs(1, 4, 5, 6, 7), M(4, 1, 13), NO_TUNNEL, 32),
    only(32),
    tile(box(19576, {32, 16, 2}, {0, 0, 27}), NO_SPRITE, track_segs(0, 1, 4, 5, 6, 7), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19577, {16, 16, 2}, {16, 16, 27}), NO_SPRITE, track_segs(3, 4, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    only(32),
    tile(box(19578, {16, 32, 2}, {0, 0, 27}), NO_SPRITE, track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19579, {1, 32, 27}, {27, 0, 0}), NO_SPRITE, track_segs(2, 4, 5, 6, 8), M(4, 2, 7), NO_TUNNEL, 32),
    tile(box(19580, {20, 32, 4}, {6, 0, 0}), box(19586, {1, 32, 27}, {27, 0, 0}), track_segs(0, 4, 5, 6, 8),
         M(4, 2, 13), R(6, 8), 32),
    only(32),
    tile(box(19581, {16, 32, 4}, {0, 0, 0}), NO_SPRITE, track_segs(0, 2, 4, 5, 6, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19582, {16, 16, 4}, {16, 0, 0}), NO_SPRITE, track_segs(1, 4, 5, 7), NO_SUPPORT, NO_TUNNEL, 32),
    only(32),
    tile(box(19583, {32, 16, 4}, {0, 16, 0}), NO_SPRITE, track_segs(2, 3, 4, 6, 7, 8), NO_SUPPORT, NO_TUNNEL, 32),
    tile(box(19584, {32, 20, 4}, {0, 6, 0}), NO_SPRITE, track_segs(3, 4, 6, 7, 8), M(4, 1, 7), NO_TUNNEL, 32),
};

// A table goes in as a template argument, so it has to be a compile-time constant and cannot be
// filled in at start-up.
constexpr auto TURN_17_PAINTERS = track_tile_painters<TURN_17>();
constexpr auto TURN_23_PAINTERS = track_tile_painters<TURN_23>();
constexpr auto TURN_43_PAINTERS = track_tile_painters<TURN_43>();
constexpr auto TURN_45_PAINTERS = track_tile_painters<TURN_45>();
// These two tables hold 8 tiles, not 16, so painters for them exist for two directions only.
constexpr auto SHIFT_38_PAINTERS = track_tile_painters<SHIFT_38>();
constexpr auto SHIFT_39_PAINTERS = track_tile_painters<SHIFT_39>();
// The tables behind these four have rows for one quarter only, 4 x 4 tiles for 88 and 90 and 4 x 7
// for 92 and 94. A sequence beyond the first quarter must not be used as it stands: direction 0,
// sequence 4 in HALF_88 would give entry 4, the first tile of direction 1.
constexpr auto HALF_88_PAINTERS = track_tile_painters<HALF_88>();
constexpr auto HALF_90_PAINTERS = track_tile_painters<HALF_90>();
constexpr auto HALF_92_PAINTERS = track_tile_painters<HALF_92>();
constexpr auto HALF_94_PAINTERS = track_tile_painters<HALF_94>();

}  // namespace rt88
