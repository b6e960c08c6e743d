/*
 * Constant data only: each entry pairs a sprite and its box with the segments the tile takes,
 * plus, where given, a col() support, an L6 or R6 mark and a second sprite. An entry sits at
 * direction times tiles per piece plus tile, so TURN_17's direction 2, tile 3 is entry 2 * 7 + 3 =
 * 17, image 17299; inserting or dropping one entry shifts all that follow. L6 goes with track
 * along x and R6 with track along y. In the quarter turns direction 0 has both marks and direction
 * 2 has neither. Each banked table takes the same segments as its level one, entry for entry.
 */
#pragma once
// Ride type 44's level turns: the seven-tile quarter turns (17, banked 23), the S-bends
// (38, 39) and the four-tile quarter turns (43, banked 45). Tables are direction-major, one
// tile per entry; the mirrored turns reuse these through the rows. No turn reads the chain.
#include "game/paint/tracks/rt44_tiles.h"

namespace rt44_paint {

// ---- Seven-tile quarter turns: tiles 1 and 4 only raise the general support ----------------------

constexpr TrackPieceTile TURN_17[28] = {
    tile(X(17287), S(2, 4, 6, 7), col(), L6),
    only(32),
    tile(box(17288, 32, 16, 4, 0, 16), S(2, 3, 4, 6, 7, 8)),
    tile(box(17289, 16, 16, 4), S(0, 4, 5, 6)),
    only(32),
    tile(box(17290, 16, 32, 4, 16, 0), S(1, 3, 4, 5, 7, 8)),
    tile(Y(17291), S(1, 4, 5, 8), col(), R6),

    tile(Y(17292), S(3, 4, 5, 8), col()),
    only(32),
    tile(box(17293, 16, 32, 4, 16, 0), S(1, 3, 4, 5, 7, 8)),
    tile(box(17294, 16, 16, 4, 0, 16), S(2, 4, 6, 8)),
    only(32),
    tile(box(17295, 32, 16, 4), S(0, 1, 4, 5, 6, 7)),
    tile(X(17296), S(0, 4, 6, 7), col(), L6),

    tile(X(17297), S(1, 4, 6, 7), col()),
    only(32),
    tile(box(17298, 32, 16, 4), S(0, 1, 4, 5, 6, 7)),
    tile(box(17299, 16, 16, 4, 16, 16), S(3, 4, 7, 8)),
    only(32),
    tile(box(17300, 16, 32, 4), S(0, 2, 4, 5, 6, 8)),
    tile(Y(17301), S(2, 4, 5, 8), col()),

    tile(Y(17302), S(0, 4, 5, 8), col(), R6),
    only(32),
    tile(box(17303, 16, 32, 4), S(0, 2, 4, 5, 6, 8)),
    tile(box(17304, 16, 16, 4, 16, 0), S(1, 4, 5, 7)),
    only(32),
    tile(box(17305, 32, 16, 4, 0, 16), S(2, 3, 4, 6, 7, 8)),
    tile(X(17306), S(3, 4, 6, 7), col()),
};

// The banked turn: thin sides standing at the far edge, flat boxes raised above the bank.
constexpr TrackTileSprite SIDE_X(uint32_t image) { return box(image, 32, 1, 27, 0, 27); }
// SIDE_X with the axes exchanged: both the lengths and the offset swap, giving a box 1 by 32 at x
// 27. It fills only x 27 to 28 and stands 27 high, leaving the rest of the tile outside the box.
constexpr TrackTileSprite SIDE_Y(uint32_t image) { return box(image, 1, 32, 27, 27, 0); }

// Main images run 17307 + 5d + k, with k counting the drawn tiles 0, 2, 3, 5 and 6: direction 2,
// tile 5 gives 17307 + 10 + 3 = 17320. Images 17327 and 17328 fall outside that run; they are
// second sprites, on direction 1's last tile and direction 3's first. Direction 2 alone swaps its
// main boxes for sides and slabs 2 high at 27, and its support near the end is on tile 5, not on
// tile 6 as in TURN_17.
constexpr TrackPieceTile TURN_23[28] = {
    tile(X(17307), S(2, 4, 6, 7), col(), L6),
    only(32),
    tile(box(17308, 32, 16, 4, 0, 16), S(2, 3, 4, 6, 7, 8)),
    tile(box(17309, 16, 16, 4), S(0, 4, 5, 6)),
    only(32),
    tile(box(17310, 16, 32, 4, 16, 0), S(1, 3, 4, 5, 7, 8)),
    tile(Y(17311), S(1, 4, 5, 8), col(), R6),

    tile(Y(17312), S(3, 4, 5, 8), col()),
    only(32),
    tile(box(17313, 16, 32, 4, 16, 0), S(1, 3, 4, 5, 7, 8)),
    tile(box(17314, 16, 16, 4, 0, 16), S(2, 4, 6, 8)),
    only(32),
    tile(box(17315, 32, 16, 4), S(0, 1, 4, 5, 6, 7)),
    tile(X(17316), S(0, 4, 6, 7), col(), L6, 32, SIDE_X(17327)),

    tile(SIDE_X(17317), S(1, 4, 6, 7), col()),
    only(32),
    tile(box(17318, 32, 16, 2, 0, 0, 27), S(0, 1, 4, 5, 6, 7)),
    tile(box(17319, 16, 16, 2, 16, 16, 27), S(3, 4, 7, 8)),
    only(32),
    tile(box(17320, 16, 32, 2, 0, 0, 27), S(0, 2, 4, 5, 6, 8), col(6, 1)),
    tile(SIDE_Y(17321), S(2, 4, 5, 8)),

    tile(Y(17322), S(0, 4, 5, 8), col(), R6, 32, SIDE_Y(17328)),
    only(32),
    tile(box(17323, 16, 32, 4), S(0, 2, 4, 5, 6, 8)),
    tile(box(17324, 16, 16, 4, 16, 0), S(1, 4, 5, 7)),
    only(32),
    tile(box(17325, 32, 16, 4, 0, 16), S(2, 3, 4, 6, 7, 8)),
    tile(X(17326), S(3, 4, 6, 7), col()),
};

// ---- S-bends: directions 0 and 1; 2 and 3 are these in reverse --------------------------------------

constexpr TrackPieceTile S_BEND_38[8] = {
    tile(X(17345), S(0, 4, 6, 7), col(), L6),
    tile(box(17346, 32, 26, 4), S(0, 1, 4, 5, 6, 7), col(5)),
    tile(box(17347, 32, 26, 4, 0, 6), S(2, 3, 4, 6, 7, 8)),
    tile(X(17348), S(3, 4, 6, 7), col()),

    tile(Y(17349), S(2, 4, 5, 8), col()),
    tile(box(17350, 26, 32, 4), S(0, 2, 4, 5, 6, 8), col(6, 1)),
    tile(box(17351, 26, 32, 4, 6, 0), S(1, 3, 4, 5, 7, 8)),
    tile(Y(17352), S(1, 4, 5, 8), col(), R6),
};
// Bends to the opposite side from S_BEND_38, so the two middle boxes trade places: in direction 0
// tile 1 covers y 6 to 32 and tile 2 covers y 0 to 26. The segments follow the boxes, and the
// middle support stays on tile 1 but uses another segment, 8 instead of 5. Images are 38's plus 8.
constexpr TrackPieceTile S_BEND_39[8] = {
    tile(X(17353), S(2, 4, 6, 7), col(), L6),
    tile(box(17354, 32, 26, 4, 0, 6), S(2, 3, 4, 6, 7, 8), col(8)),
    tile(box(17355, 32, 26, 4), S(0, 1, 4, 5, 6, 7)),
    tile(X(17356), S(1, 4, 6, 7), col()),

    tile(Y(17357), S(3, 4, 5, 8), col()),
    tile(box(17358, 26, 32, 4, 6, 0), S(1, 3, 4, 5, 7, 8), col(7)),
    tile(box(17359, 26, 32, 4), S(0, 2, 4, 5, 6, 8)),
    tile(Y(17360), S(0, 4, 5, 8), col(), R6),
};

// ---- Four-tile quarter turns: tile 1 only raises the general support -----------------------------

constexpr TrackPieceTile TURN_43[16] = {
    tile(X(17261), S(2, 4, 6, 7), col(), L6), only(32), tile(box(17262, 16, 16, 4, 16, 16), S(3, 4, 7, 8)),
    tile(Y(17263), S(1, 4, 5, 8), col(), R6),

    tile(Y(17264), S(3, 4, 5, 8), col()),     only(32), tile(box(17265, 16, 16, 4, 16, 0), S(1, 4, 5, 7)),
    tile(X(17266), S(0, 4, 6, 7), col(), L6),

    tile(X(17267), S(1, 4, 6, 7), col()),     only(32), tile(box(17268, 16, 16, 4), S(0, 4, 5, 6)),
    tile(Y(17269), S(2, 4, 5, 8), col()),

    tile(Y(17270), S(0, 4, 5, 8), col(), R6), only(32), tile(box(17271, 16, 16, 4, 0, 16), S(2, 4, 6, 8)),
    tile(X(17272), S(3, 4, 6, 7), col()),
};
// Main images are TURN_43's plus 12, or 17273 + 3d + k over the drawn tiles 0, 2 and 3: direction
// 2, tile 2 gives 17280. Arguments are positional, so the 32 has to be written out before a second
// sprite. Unlike TURN_23, direction 2 keeps col() on its last tile.
constexpr TrackPieceTile TURN_45[16] = {
    tile(X(17273), S(2, 4, 6, 7), col(), L6),
    only(32),
    tile(box(17274, 16, 16, 4, 16, 16), S(3, 4, 7, 8)),
    tile(Y(17275), S(1, 4, 5, 8), col(), R6),

    tile(Y(17276), S(3, 4, 5, 8), col()),
    only(32),
    tile(box(17277, 16, 16, 4, 16, 0), S(1, 4, 5, 7)),
    tile(X(17278), S(0, 4, 6, 7), col(), L6, 32, SIDE_X(17285)),

    tile(SIDE_X(17279), S(1, 4, 6, 7), col()),
    only(32),
    tile(box(17280, 16, 16, 2, 0, 0, 27), S(0, 4, 5, 6)),
    tile(SIDE_Y(17281), S(2, 4, 5, 8), col()),

    tile(Y(17282), S(0, 4, 5, 8), col(), R6, 32, SIDE_Y(17286)),
    only(32),
    tile(box(17283, 16, 16, 4, 0, 16), S(2, 4, 6, 8)),
    tile(X(17284), S(3, 4, 6, 7), col()),
};

}  // namespace rt44_paint
