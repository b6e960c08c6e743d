/*
 * Four constexpr tables describe each tile by its sprite box, the segments it takes, and a column
 * and tunnel where it has them. Every table holds four groups of five entries, one group per
 * direction with tiles 0 to 4 in order, so an entry's place in the list is part of its meaning.
 * Tiles 0 and 4 carry the columns. A banked table repeats its flat partner's segments, columns and
 * tunnels, so a change to any of these in one belongs in the other too.
 */
#pragma once
// Ride type 44's five-tile curves from a straight heading onto a diagonal one: 133 (towards
// -y), 134 (towards +y) and their banked forms 137 and 138. The curves back onto a straight
// heading reuse these run backwards. Tile 3 draws nothing but takes its segments; only tile
// 0 pushes a tunnel.
#include "game/paint/tracks/rt44_tiles.h"

namespace rt44_paint {

// Tile 3: segments alone.
constexpr TrackPieceTile bare(uint16_t segments) { return tile({}, segments); }
// An upright box one unit thick, 32 long in x and 27 high, standing at y 27 instead of lying flat
// under the track. Only the banked tables use it and its y twin, for tile 0 in the directions
// whose box is raised.
constexpr TrackTileSprite wall_x(uint32_t image) { return box(image, 32, 1, 27, 0, 27); }
constexpr TrackTileSprite wall_y(uint32_t image) { return box(image, 1, 32, 27, 27, 0); }

// Images run on by four per group, since tile 3 has none: group 2 starts at 17583 + 2 * 4 = 17591.
// Tile 4 takes segments 4 to 8 and one of 0 to 3, and its column is given that same number, so the
// two must change together. The tunnel stands only in the first group (L6) and the last (R6).
constexpr TrackPieceTile CURVE_133[20] = {
    tile(X(17583), S(4, 6, 7), col(), L6),
    tile(box(17584, 32, 16, 4), S(0, 1, 4, 5, 6, 7)),
    tile(box(17585, 16, 16, 4, 0, 16), S(2, 3, 4, 6, 8)),
    bare(S(1, 4, 5, 7)),
    tile(box(17586, 16, 16, 4, 16, 16), S(3, 4, 5, 6, 7, 8), col(3)),

    tile(Y(17587), S(4, 5, 8), col()),
    tile(box(17588, 16, 34, 4), S(0, 2, 4, 5, 6, 8)),
    tile(box(17589, 16, 16, 4, 16, 16), S(1, 3, 4, 7, 8)),
    bare(S(0, 4, 5, 6)),
    tile(box(17590, 18, 16, 4, 16, 0), S(1, 4, 5, 6, 7, 8), col(1)),

    tile(X(17591), S(4, 6, 7), col()),
    tile(box(17592, 32, 16, 4, 0, 16), S(2, 3, 4, 6, 7, 8)),
    tile(box(17593, 16, 16, 4, 16, 0), S(0, 1, 4, 5, 7)),
    bare(S(2, 4, 6, 8)),
    tile(box(17594, 16, 16, 4), S(0, 4, 5, 6, 7, 8), col(0)),

    tile(Y(17595), S(4, 5, 8), col(), R6),
    tile(box(17596, 16, 32, 4, 16, 0), S(1, 3, 4, 5, 7, 8)),
    tile(box(17597, 16, 16, 4), S(0, 2, 4, 5, 6)),
    bare(S(3, 4, 7, 8)),
    tile(box(17598, 16, 16, 4, 0, 16), S(2, 4, 5, 6, 7, 8), col(2)),
};
// Each image is the flat table's plus 32, as 17583 becomes 17615. Boxes differ only in tile 0 of
// the first group and in the whole second group, where tiles 1, 2 and 4 keep their footprint but
// become one unit thick at height 27.
constexpr TrackPieceTile CURVE_137[20] = {
    tile(wall_x(17615), S(4, 6, 7), col(), L6),
    tile(box(17616, 32, 16, 4), S(0, 1, 4, 5, 6, 7)),
    tile(box(17617, 16, 16, 4, 0, 16), S(2, 3, 4, 6, 8)),
    bare(S(1, 4, 5, 7)),
    tile(box(17618, 16, 16, 4, 16, 16), S(3, 4, 5, 6, 7, 8), col(3)),

    tile(wall_y(17619), S(4, 5, 8), col()),
    tile(box(17620, 16, 34, 1, 0, 0, 27), S(0, 2, 4, 5, 6, 8)),
    tile(box(17621, 16, 16, 1, 16, 16, 27), S(1, 3, 4, 7, 8)),
    bare(S(0, 4, 5, 6)),
    tile(box(17622, 18, 16, 1, 16, 0, 27), S(1, 4, 5, 6, 7, 8), col(1)),

    tile(X(17623), S(4, 6, 7), col()),
    tile(box(17624, 32, 16, 4, 0, 16), S(2, 3, 4, 6, 7, 8)),
    tile(box(17625, 16, 16, 4, 16, 0), S(0, 1, 4, 5, 7)),
    bare(S(2, 4, 6, 8)),
    tile(box(17626, 16, 16, 4), S(0, 4, 5, 6, 7, 8), col(0)),

    tile(Y(17627), S(4, 5, 8), col(), R6),
    tile(box(17628, 16, 32, 4, 16, 0), S(1, 3, 4, 5, 7, 8)),
    tile(box(17629, 16, 16, 4), S(0, 2, 4, 5, 6)),
    bare(S(3, 4, 7, 8)),
    tile(box(17630, 16, 16, 4, 0, 16), S(2, 4, 5, 6, 7, 8), col(2)),
};

// Tile 4's segment and column number go 1, 0, 2, 3 through the groups, against 3, 1, 0, 2 in the
// table for 133.
constexpr TrackPieceTile CURVE_134[20] = {
    tile(X(17567), S(4, 6, 7), col(), L6),
    tile(box(17568, 32, 16, 4, 0, 16), S(2, 3, 4, 6, 7, 8)),
    tile(box(17569, 16, 16, 4), S(0, 1, 4, 5, 6)),
    bare(S(3, 4, 7, 8)),
    tile(box(17570, 16, 16, 4, 16, 0), S(1, 4, 5, 6, 7, 8), col(1)),

    tile(Y(17571), S(4, 5, 8), col()),
    tile(box(17572, 16, 32, 4, 16, 0), S(1, 3, 4, 5, 7, 8)),
    tile(box(17573, 16, 16, 4, 0, 16), S(0, 2, 4, 6, 8)),
    bare(S(1, 4, 5, 7)),
    tile(box(17574, 16, 16, 4), S(0, 4, 5, 6, 7, 8), col(0)),

    tile(X(17575), S(4, 6, 7), col()),
    tile(box(17576, 34, 16, 4), S(0, 1, 4, 5, 6, 7)),
    tile(box(17577, 28, 28, 4, 4, 4), S(2, 3, 4, 7, 8)),
    bare(S(0, 4, 5, 6)),
    tile(box(17578, 16, 18, 4, 0, 16), S(2, 4, 5, 6, 7, 8), col(2)),

    tile(Y(17579), S(4, 5, 8), col(), R6),
    tile(box(17580, 16, 32, 4), S(0, 2, 4, 5, 6, 8)),
    tile(box(17581, 16, 16, 4, 16, 0), S(1, 3, 4, 5, 7)),
    bare(S(2, 4, 6, 8)),
    tile(box(17582, 16, 16, 4, 16, 16), S(3, 4, 5, 6, 7, 8), col(3)),
};
// Again the flat image plus 32, but here the third group is the raised one, and the fourth changes
// only its tile 0.
constexpr TrackPieceTile CURVE_138[20] = {
    tile(X(17599), S(4, 6, 7), col(), L6),
    tile(box(17600, 32, 16, 4, 0, 16), S(2, 3, 4, 6, 7, 8)),
    tile(box(17601, 16, 16, 4), S(0, 1, 4, 5, 6)),
    bare(S(3, 4, 7, 8)),
    tile(box(17602, 16, 16, 4, 16, 0), S(1, 4, 5, 6, 7, 8), col(1)),

    tile(Y(17603), S(4, 5, 8), col()),
    tile(box(17604, 16, 32, 4, 16, 0), S(1, 3, 4, 5, 7, 8)),
    tile(box(17605, 16, 16, 4, 0, 16), S(0, 2, 4, 6, 8)),
    bare(S(1, 4, 5, 7)),
    tile(box(17606, 16, 16, 4), S(0, 4, 5, 6, 7, 8), col(0)),

    tile(wall_x(17607), S(4, 6, 7), col()),
    tile(box(17608, 34, 16, 1, 0, 0, 27), S(0, 1, 4, 5, 6, 7)),
    tile(box(17609, 28, 28, 1, 4, 4, 27), S(2, 3, 4, 7, 8)),
    bare(S(0, 4, 5, 6)),
    tile(box(17610, 16, 18, 1, 0, 16, 27), S(2, 4, 5, 6, 7, 8), col(2)),

    tile(wall_y(17611), S(4, 5, 8), col(), R6),
    tile(box(17612, 16, 32, 4), S(0, 2, 4, 5, 6, 8)),
    tile(box(17613, 16, 16, 4, 16, 0), S(1, 3, 4, 5, 7)),
    bare(S(2, 4, 6, 8)),
    tile(box(17614, 16, 16, 4, 16, 16), S(3, 4, 5, 6, 7, 8), col(3)),
};

}  // namespace rt44_paint
