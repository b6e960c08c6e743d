#pragma once
// Ride type 44's large curves and tall elements: the half turns that climb or fall two steps,
// of four-tile quarters (87-90) and of seven-tile quarters (91-94); the ten-tile elements that
// climb over themselves (40, 41); the rising and falling quarter turns over a 2 by 2 block
// (178-181). A half turn is two quarters of one set in a ring, the second half of direction
// d being the first half of d + 1; the other hand reads the tiles backwards through the rows.
#include <array>

#include "game/paint/tracks/rt44_tiles.h"

namespace rt44_paint {

// ---- Half turns ------------------------------------------------------------------------------------
// Quarter-major sets, one tile per entry. The column reaches higher, and the tunnel is pushed
// at offset 8, at the quarter's high end. Tiles 1 (and 4 of the seven-tile quarters) only
// raise the general support.

constexpr TrackPaintTunnel L6_8 = {0, 6, 8};
constexpr TrackPaintTunnel R6_8 = {1, 6, 8};
constexpr TrackTileSprite LAYER_X(uint32_t image) { return box(image, 32, 1, 27, 0, 27); }
constexpr TrackTileSprite LAYER_Y(uint32_t image) { return box(image, 1, 32, 27, 27, 0); }

// Climbing four-tile quarters (88 in travel order).
constexpr TrackPieceTile HALF_A[16] = {
    tile(X(17417), S(2, 4, 6, 7, 8), col(4, 2), L6),
    only(32),
    tile(box(17418, 16, 16, 4, 16, 16), S(3, 4, 7, 8)),
    tile(Y(17419), S(1, 4, 5, 7, 8), col(4, 6), R6_8),

    tile(Y(17420), S(3, 4, 5, 7, 8), col(4, 2)),
    only(32),
    tile(box(17421, 16, 16, 4, 16, 0), S(1, 4, 5, 7)),
    tile(X(17422), S(0, 4, 5, 6, 7), col(4, 6), L6_8, 32, LAYER_X(17429)),

    tile(LAYER_X(17423), S(1, 4, 5, 6, 7), col(4, 2)),
    only(32),
    tile(box(17424, 16, 16, 2, 0, 0, 27), S(0, 4, 5, 6)),
    tile(LAYER_Y(17425), S(2, 4, 5, 6, 8), col(4, 6)),

    tile(Y(17426), S(0, 4, 5, 6, 8), col(4, 2), R6, 32, LAYER_Y(17430)),
    only(32),
    tile(box(17427, 16, 16, 4, 0, 16), S(2, 4, 6, 8)),
    tile(X(17428), S(3, 4, 6, 7, 8), col(4, 6)),
};

// Climbing seven-tile quarters (92 in travel order).
constexpr TrackPieceTile HALF_C[28] = {
    tile(X(17445), S(2, 4, 6, 7, 8), col(4, 1), L6),
    only(32),
    tile(box(17446, 32, 16, 4, 0, 16), S(2, 3, 4, 6, 7, 8)),
    tile(box(17447, 16, 16, 4), S(0, 4, 5, 6)),
    only(32),
    tile(box(17448, 16, 32, 4, 16, 0), S(1, 3, 4, 5, 7, 8)),
    tile(Y(17449), S(1, 4, 5, 7, 8), col(4, 7), R6_8),

    tile(Y(17450), S(3, 4, 5, 7, 8), col(4, 1)),
    only(32),
    tile(box(17451, 16, 32, 4, 16, 0), S(1, 3, 4, 5, 7, 8)),
    tile(box(17452, 16, 16, 4, 0, 16), S(2, 4, 6, 8)),
    only(32),
    tile(box(17453, 32, 16, 4), S(0, 1, 4, 5, 6, 7)),
    tile(X(17454), S(0, 4, 5, 6, 7), col(4, 3), L6_8, 32, LAYER_X(17465)),

    tile(LAYER_X(17455), S(1, 4, 5, 6, 7), col(4, 1)),
    only(32),
    tile(box(17456, 32, 16, 2, 0, 0, 27), S(0, 1, 4, 5, 6, 7)),
    tile(box(17457, 16, 16, 2, 16, 16, 27), S(3, 4, 7, 8)),
    only(32),
    tile(box(17458, 16, 32, 2, 0, 0, 27), S(0, 2, 4, 5, 6, 8)),
    tile(LAYER_Y(17459), S(2, 4, 5, 6, 8), col(4, 7)),

    tile(Y(17460), S(0, 4, 5, 6, 8), col(4, 1), R6, 32, LAYER_Y(17466)),
    only(32),
    tile(box(17461, 16, 32, 4), S(0, 2, 4, 5, 6, 8)),
    tile(box(17462, 16, 16, 4, 16, 0), S(1, 4, 5, 7)),
    only(32),
    tile(box(17463, 32, 16, 4, 0, 16), S(2, 3, 4, 6, 7, 8)),
    tile(X(17464), S(3, 4, 6, 7, 8), col(4, 7)),
};

// The falling sets: the rising sets with their own images, the high end at the other side.
constexpr auto HALF_B = track_tiles_falling(HALF_A, 14, 2, 6);
constexpr auto HALF_D = track_tiles_falling(HALF_C, 22, 1, 7);

// ---- Ten-tile elements: directions 0 and 1; 2 and 3 are these in reverse ------------------------------
// The top tiles draw 32 above the height, the tall sides rise 120; tiles 4 and 5 only raise
// the general support.

constexpr TrackPaintTunnel L7_LOW = {0, 7, -8};
constexpr TrackPaintTunnel R7_LOW = {1, 7, -8};

constexpr TrackPieceTile TALL_40[20] = {
    tile(spr(17631, 0, 6, 32, 20, 4), S(0, 1, 4, 5, 6, 7), col(4, 8), L7_LOW, 56),
    tile(spr(17632, 0, 0, 32, 26, 4), S(0, 1, 4, 5, 6, 7), col(4, 20), NO_TUNNEL, 72),
    tile(spr(17633, 16, 0, 3, 16, 120), S(1, 4, 5, 7), NO_COL, NO_TUNNEL, 168),
    tile(spr(17634, 0, 0, 32, 16, 4, 32), S(0, 1, 4, 5, 6, 7), NO_COL, NO_TUNNEL, 48),
    only(48),
    only(48),
    tile(spr(17635, 0, 16, 32, 16, 4, 32), S(2, 3, 4, 6, 7, 8), NO_COL, NO_TUNNEL, 48),
    tile(spr(17636, 10, 16, 4, 16, 120), S(2, 4, 6, 8), NO_COL, NO_TUNNEL, 168),
    tile(spr(17637, 0, 6, 32, 26, 4), S(2, 3, 4, 6, 7, 8), col(4, 16), NO_TUNNEL, 72),
    tile(spr(17638, 0, 6, 32, 20, 4), S(2, 3, 4, 6, 7, 8), col(4, 8), NO_TUNNEL, 56),

    tile(spr(17639, 6, 0, 20, 32, 4), S(0, 2, 4, 5, 6, 8), col(4, 8), NO_TUNNEL, 56),
    tile(spr(17640, 14, 0, 2, 32, 64), S(0, 2, 4, 5, 6, 8), col(4, 11), NO_TUNNEL, 72),
    tile(spr(17641, 0, 12, 16, 3, 120), S(0, 4, 5, 6), NO_COL, NO_TUNNEL, 168),
    tile(spr(17642, 0, 0, 16, 32, 4, 32), S(0, 2, 4, 5, 6, 8), NO_COL, NO_TUNNEL, 48),
    only(48),
    only(48),
    tile(spr(17643, 16, 0, 16, 32, 4, 32), S(1, 3, 4, 5, 7, 8), NO_COL, NO_TUNNEL, 48),
    tile(spr(17644, 16, 16, 16, 2, 120), S(3, 4, 7, 8), NO_COL, NO_TUNNEL, 168),
    tile(spr(17645, 6, 0, 26, 32, 4), S(1, 3, 4, 5, 7, 8), col(4, 10), NO_TUNNEL, 72),
    tile(spr(17646, 6, 0, 20, 32, 8), S(1, 3, 4, 5, 7, 8), col(4, 6), R7_LOW, 56),
};
constexpr TrackPieceTile TALL_41[20] = {
    tile(spr(17662, 0, 6, 32, 20, 8), S(0, 2, 4, 6, 7), col(4, 8), L7_LOW, 56),
    tile(spr(17661, 0, 6, 32, 26, 4), S(0, 2, 4, 6, 7), col(4, 8), NO_TUNNEL, 72),
    tile(spr(17660, 16, 16, 2, 16, 120), S(1, 4, 5, 7), NO_COL, NO_TUNNEL, 168),
    tile(spr(17659, 0, 16, 32, 16, 4, 32), S(2, 3, 4, 6, 7, 8), NO_COL, NO_TUNNEL, 48),
    only(48),
    only(48),
    tile(spr(17658, 0, 0, 32, 16, 4, 32), S(0, 1, 4, 5, 6, 7), NO_COL, NO_TUNNEL, 48),
    tile(spr(17657, 12, 0, 3, 16, 120), S(0, 4, 5, 6), NO_COL, NO_TUNNEL, 168),
    tile(spr(17656, 0, 14, 32, 2, 64), S(0, 1, 4, 5, 6, 7), col(4, 10), NO_TUNNEL, 72),
    tile(spr(17655, 0, 6, 32, 20, 4), S(0, 1, 4, 5, 6, 7), col(4, 8), NO_TUNNEL, 56),

    tile(spr(17654, 6, 0, 20, 32, 4), S(1, 3, 4, 5, 7, 8), col(4, 8), NO_TUNNEL, 56),
    tile(spr(17653, 6, 0, 26, 32, 4), S(1, 3, 4, 5, 7, 8), col(4, 16), NO_TUNNEL, 72),
    tile(spr(17652, 16, 10, 16, 4, 120), S(1, 4, 5, 7), NO_COL, NO_TUNNEL, 168),
    tile(spr(17651, 16, 0, 16, 32, 4, 32), S(1, 3, 4, 5, 7, 8), NO_COL, NO_TUNNEL, 48),
    only(48),
    only(48),
    tile(spr(17650, 0, 0, 16, 32, 4, 32), S(0, 2, 4, 5, 6, 8), NO_COL, NO_TUNNEL, 48),
    tile(spr(17649, 0, 16, 16, 2, 120), S(2, 4, 6, 8), NO_COL, NO_TUNNEL, 168),
    tile(spr(17648, 0, 0, 26, 32, 4), S(0, 2, 4, 5, 6, 8), col(4, 20), NO_TUNNEL, 72),
    tile(spr(17647, 6, 0, 20, 32, 4), S(0, 2, 4, 5, 6, 8), col(4, 8), R7_LOW, 56),
};

// ---- Rising and falling quarter turns over a 2 by 2 block ------------------------------------------
// Tiles 1 and 2 only raise the general support; the lower end's tunnel is type 6, the
// higher end's type 8.

constexpr TrackTileSprite SX(uint32_t image) { return spr(image, 0, 6, 32, 20, 4); }
constexpr TrackTileSprite SY(uint32_t image) { return spr(image, 6, 0, 20, 32, 4); }
constexpr TrackPaintTunnel L8 = {0, 8, 0};
constexpr TrackPaintTunnel R8 = {1, 8, 0};

constexpr TrackPieceTile QUARTER_179[16] = {
    tile(SX(17751), S(2, 4, 6, 7), col(), L6, 64),
    only(48),
    only(48),
    tile(SY(17752), S(1, 4, 5, 8), col(), R8, 64),

    tile(SY(17753), S(3, 4, 5, 8), col(), NO_TUNNEL, 64),
    only(48),
    only(48),
    tile(SX(17754), S(0, 4, 6, 7), col(), L8, 64),

    tile(SX(17755), S(1, 4, 6, 7), col(), NO_TUNNEL, 64, obox(17767, 0, 6, 32, 1, 27, 0, 27, 0)),
    only(48),
    only(48),
    tile(SY(17756), S(2, 4, 5, 8), col(4, 2), NO_TUNNEL, 64),

    tile(SY(17757), S(0, 4, 5, 8), col(), R6, 64),
    only(48),
    only(48),
    tile(SX(17758), S(3, 4, 6, 7), col(), NO_TUNNEL, 64),
};
constexpr TrackPieceTile QUARTER_181[16] = {
    tile(SX(17759), S(2, 4, 6, 7), col(), L8, 64),
    only(48),
    only(48),
    tile(SY(17760), S(1, 4, 5, 8), col(), R6, 64),

    tile(SY(17761), S(3, 4, 5, 8), col(), NO_TUNNEL, 64),
    only(48),
    only(48),
    tile(SX(17762), S(0, 4, 6, 7), col(), L6, 64),

    tile(SX(17763), S(1, 4, 6, 7), col(), NO_TUNNEL, 64),
    only(48),
    only(48),
    tile(SY(17764), S(2, 4, 5, 8), col(), NO_TUNNEL, 64, obox(17768, 6, 0, 1, 32, 27, 27, 0, 0)),

    tile(SY(17765), S(0, 4, 5, 8), col(), R8, 64),
    only(48),
    only(48),
    tile(SX(17766), S(3, 4, 6, 7), col(), NO_TUNNEL, 64),
};

}  // namespace rt44_paint
