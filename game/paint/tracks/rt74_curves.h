/*
 * Compile-time tile tables for four curves, with no code that runs. Each table is direction-major:
 * tile s of direction d is entry 5 * d + s, so the order of rows and of tiles within them carries
 * meaning. An entry pairs a sprite and its bounding box with the segments the track occupies; only
 * tiles 0 and 4, the two ends, add a column, and only tile 0 of directions 0 and 3 gives a tunnel.
 * Each banked table repeats its flat twin's segments and tunnels, with images 32 further on.
 */
#pragma once
// Ride type 74's five-tile curves from a straight heading onto the diagonal: 133 (towards
// -y), 134 (towards +y) and their banked forms 137 and 138. The curves back off the diagonal
// run these backwards through the rows. Tile 3 draws nothing but takes its segments.
#include "game/paint/tracks/rt74_turns.h"

namespace rt74_paint {

// Images run on without a gap for tile 3, four to a direction: direction 2, tile 4 is 28350 + 2 *
// 4 + 3 = 28361. The last argument of tile 4's column is the one corner (0 to 3) in that tile's
// segment list, and its box sits in the same quarter: in direction 0 that is corner 3, with a 16
// by 16 box at (16, 16). Change the three together.
constexpr TrackPieceTile CURVE_133[20] = {
    tile(box(28350, 32, 20, 2, 0, 6), track_segs(4, 6, 7), col(1), L0),
    tile(box(28351, 32, 16, 2), S(0, 1, 4, 5, 6, 7)),
    tile(box(28352, 16, 16, 2, 0, 16), track_segs(2, 3, 4, 6, 8)),
    tile({}, S(1, 4, 5, 7)),
    tile(box(28353, 16, 16, 2, 16, 16), S(3, 4, 5, 6, 7, 8), col(2, 0, 0, 3)),

    tile(box(28354, 20, 32, 2, 6, 0), track_segs(4, 5, 8), col(2)),
    tile(box(28355, 16, 34, 2), S(0, 2, 4, 5, 6, 8)),
    tile(box(28356, 16, 16, 2, 16, 16), track_segs(1, 3, 4, 7, 8)),
    tile({}, S(0, 4, 5, 6)),
    tile(box(28357, 18, 16, 2, 16, 0), S(1, 4, 5, 6, 7, 8), col(1, 0, 0, 1)),

    tile(box(28358, 32, 20, 2, 0, 6), track_segs(4, 6, 7), col(1)),
    tile(box(28359, 32, 16, 2, 0, 16), S(2, 3, 4, 6, 7, 8)),
    tile(box(28360, 16, 16, 2, 16, 0), track_segs(0, 1, 4, 5, 7)),
    tile({}, S(2, 4, 6, 8)),
    tile(box(28361, 16, 16, 2), S(0, 4, 5, 6, 7, 8), col(2, 0, 0, 0)),

    tile(box(28362, 20, 32, 2, 6, 0), track_segs(4, 5, 8), col(2), R0),
    tile(box(28363, 16, 32, 2, 16, 0), S(1, 3, 4, 5, 7, 8)),
    tile(box(28364, 16, 16, 2), track_segs(0, 2, 4, 5, 6)),
    tile({}, S(3, 4, 7, 8)),
    tile(box(28365, 16, 16, 2, 0, 16), S(2, 4, 5, 6, 7, 8), col(1, 0, 0, 2)),
};
// Boxes differ from 133 only in directions 0 and 1. Tile 0 there gets an upright box, 1 thick and
// 27 high, along the edge at 27, and the other drawn tiles of direction 1 get boxes 1 high raised
// to 27. Tile 4's first column argument is also swapped between 1 and 2, so here it equals tile
// 0's, where in 133 the two differ.
constexpr TrackPieceTile CURVE_137[20] = {
    tile(box(28382, 32, 1, 27, 0, 27), track_segs(4, 6, 7), col(1), L0),
    tile(box(28383, 32, 16, 2), S(0, 1, 4, 5, 6, 7)),
    tile(box(28384, 16, 16, 2, 0, 16), track_segs(2, 3, 4, 6, 8)),
    tile({}, S(1, 4, 5, 7)),
    tile(box(28385, 16, 16, 2, 16, 16), S(3, 4, 5, 6, 7, 8), col(1, 0, 0, 3)),

    tile(box(28386, 1, 32, 27, 27, 0), track_segs(4, 5, 8), col(2)),
    tile(box(28387, 16, 34, 1, 0, 0, 27), S(0, 2, 4, 5, 6, 8)),
    tile(box(28388, 16, 16, 1, 16, 16, 27), track_segs(1, 3, 4, 7, 8)),
    tile({}, S(0, 4, 5, 6)),
    tile(box(28389, 18, 16, 1, 16, 0, 27), S(1, 4, 5, 6, 7, 8), col(2, 0, 0, 1)),

    tile(box(28390, 32, 20, 2, 0, 6), track_segs(4, 6, 7), col(1)),
    tile(box(28391, 32, 16, 2, 0, 16), S(2, 3, 4, 6, 7, 8)),
    tile(box(28392, 16, 16, 2, 16, 0), track_segs(0, 1, 4, 5, 7)),
    tile({}, S(2, 4, 6, 8)),
    tile(box(28393, 16, 16, 2), S(0, 4, 5, 6, 7, 8), col(1, 0, 0, 0)),

    tile(box(28394, 20, 32, 2, 6, 0), track_segs(4, 5, 8), col(2), R0),
    tile(box(28395, 16, 32, 2, 16, 0), S(1, 3, 4, 5, 7, 8)),
    tile(box(28396, 16, 16, 2), track_segs(0, 2, 4, 5, 6)),
    tile({}, S(3, 4, 7, 8)),
    tile(box(28397, 16, 16, 2, 0, 16), S(2, 4, 5, 6, 7, 8), col(2, 0, 0, 2)),
};
// Tile 4's corners run 1, 0, 2, 3 over the directions, the same order as DIAGONAL_SUPPORT_SEGMENT;
// 133 has them one direction later (3, 1, 0, 2), so rows can't be copied between the two hands. In
// direction 2 the boxes are irregular: tile 1's is 34 long and tile 4's runs from 16 to 34, both 2
// past the 32-unit tile.
constexpr TrackPieceTile CURVE_134[20] = {
    tile(box(28334, 32, 20, 2, 0, 6), track_segs(4, 6, 7), col(1), L0),
    tile(box(28335, 32, 16, 2, 0, 16), S(2, 3, 4, 6, 7, 8)),
    tile(box(28336, 16, 16, 2), track_segs(0, 1, 4, 5, 6)),
    tile({}, S(3, 4, 7, 8)),
    tile(box(28337, 16, 16, 2, 16, 0), S(1, 4, 5, 6, 7, 8), col(2, 0, 0, 1)),

    tile(box(28338, 20, 32, 2, 6, 0), track_segs(4, 5, 8), col(2)),
    tile(box(28339, 16, 32, 2, 16, 0), S(1, 3, 4, 5, 7, 8)),
    tile(box(28340, 16, 16, 2, 0, 16), track_segs(0, 2, 4, 6, 8)),
    tile({}, S(1, 4, 5, 7)),
    tile(box(28341, 16, 16, 2), S(0, 4, 5, 6, 7, 8), col(1, 0, 0, 0)),

    tile(box(28342, 32, 20, 2, 0, 6), track_segs(4, 6, 7), col(1)),
    tile(box(28343, 34, 16, 2), S(0, 1, 4, 5, 6, 7)),
    tile(box(28344, 28, 28, 2, 4, 4), track_segs(2, 3, 4, 7, 8)),
    tile({}, S(0, 4, 5, 6)),
    tile(box(28345, 16, 18, 2, 0, 16), S(2, 4, 5, 6, 7, 8), col(2, 0, 0, 2)),

    tile(box(28346, 20, 32, 2, 6, 0), track_segs(4, 5, 8), col(2), R0),
    tile(box(28347, 16, 32, 2), S(0, 2, 4, 5, 6, 8)),
    tile(box(28348, 16, 16, 2, 16, 0), track_segs(1, 3, 4, 5, 7)),
    tile({}, S(2, 4, 6, 8)),
    tile(box(28349, 16, 16, 2, 16, 16), S(3, 4, 5, 6, 7, 8), col(1, 0, 0, 3)),
};
// Here the changed boxes fall in directions 2 and 3, not 0 and 1 as in 137: direction 2 is upright
// on tile 0 and raised to 27 on the other drawn tiles, while direction 3 changes tile 0 alone.
// Tile 4's first column argument is swapped against 134 in all four directions.
constexpr TrackPieceTile CURVE_138[20] = {
    tile(box(28366, 32, 20, 2, 0, 6), track_segs(4, 6, 7), col(1), L0),
    tile(box(28367, 32, 16, 2, 0, 16), S(2, 3, 4, 6, 7, 8)),
    tile(box(28368, 16, 16, 2), track_segs(0, 1, 4, 5, 6)),
    tile({}, S(3, 4, 7, 8)),
    tile(box(28369, 16, 16, 2, 16, 0), S(1, 4, 5, 6, 7, 8), col(1, 0, 0, 1)),

    tile(box(28370, 20, 32, 2, 6, 0), track_segs(4, 5, 8), col(2)),
    tile(box(28371, 16, 32, 2, 16, 0), S(1, 3, 4, 5, 7, 8)),
    tile(box(28372, 16, 16, 2, 0, 16), track_segs(0, 2, 4, 6, 8)),
    tile({}, S(1, 4, 5, 7)),
    tile(box(28373, 16, 16, 2), S(0, 4, 5, 6, 7, 8), col(2, 0, 0, 0)),

    tile(box(28374, 32, 1, 27, 0, 27), track_segs(4, 6, 7), col(1)),
    tile(box(28375, 34, 16, 1, 0, 0, 27), S(0, 1, 4, 5, 6, 7)),
    tile(box(28376, 28, 28, 1, 4, 4, 27), track_segs(2, 3, 4, 7, 8)),
    tile({}, S(0, 4, 5, 6)),
    tile(box(28377, 16, 18, 1, 0, 16, 27), S(2, 4, 5, 6, 7, 8), col(1, 0, 0, 2)),

    tile(box(28378, 1, 32, 27, 27, 0), track_segs(4, 5, 8), col(2), R0),
    tile(box(28379, 16, 32, 2), S(0, 2, 4, 5, 6, 8)),
    tile(box(28380, 16, 16, 2, 16, 0), track_segs(1, 3, 4, 5, 7)),
    tile({}, S(2, 4, 6, 8)),
    tile(box(28381, 16, 16, 2, 16, 16), S(3, 4, 5, 6, 7, 8), col(2, 0, 0, 3)),
};

}  // namespace rt74_paint
