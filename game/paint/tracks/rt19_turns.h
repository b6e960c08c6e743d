/*
 * Supplies compile-time tile tables that rt19_track.cpp turns into painters and places in its row
 * table. Turns and corkscrews hand image numbers to shared builders, while S-bends, loops and the
 * half loop are written out tile by tile. The written-out tables are flat: a tile's position is
 * its direction times the tiles per direction, plus its number along the piece. Order therefore
 * carries meaning, and a tile that draws nothing still needs its entry. A forgotten entry at the
 * end still compiles, because std::array fills the tail with default tiles.
 */
#pragma once
// Ride type 19's pieces of several tiles for track types 16-61 (rt19_track.cpp's table
// takes them). Its seven-tile turns, walled and climbing four-tile turns and corkscrews lie
// as ride type 1's (rt1_turns.h, rt1_inversions.h) with its own images and boxes; its
// S-bends, loops and half loops have tables of their own here.
#include <array>

#include "game/paint/tracks/rt1_inversions.h"
#include "game/paint/tracks/rt1_loops.h"
#include "game/paint/tracks/rt1_turns.h"

namespace rt19_paint {

using namespace rt1_paint;

// ---- Quarter turns (17, 23, 35, 37 of seven tiles; 43, 45, 47, 49 of four) ----------------------

constexpr Turn7 TURN_17 = {{16369, 16374, 16379, 16384}, 1, 0, 0, 32, 32, LEVEL_ENDS, true};
constexpr Turn7 TURN_35 = {{16525, 16530, 16535, 16540}, 1, 0, 8, 72, 64, CLIMB_UP_ENDS, true};
// The -1, where TURN_35 has 1, makes the images count down from each start: direction 0 takes
// 16564 to 16560 and direction 1 takes 16549 to 16545. That is why direction 0 holds the highest
// number; the block begins right after TURN_35's last image, 16544.
constexpr Turn7 TURN_37 = {{16564, 16549, 16554, 16559}, -1, 0, 8, 72, 64, CLIMB_DOWN_ENDS, true};
constexpr auto TURN_17_TILES = turn7_tiles(TURN_17);
// Each direction has a run of five images, the last being 16404 to 16408; 16409 and 16410 are two
// extra images outside those runs.
constexpr auto TURN_23_TILES = turn7_walled({16389, 16394, 16399, 16404}, 16409, 16410);
constexpr auto TURN_35_TILES = turn7_tiles(TURN_35);
constexpr auto TURN_37_TILES = turn7_tiles(TURN_37);

// A style rather than a tile table: track_quarter_turn expands it into 16 painters, four tiles in
// each of four directions. Twelve image numbers lie between 16411 and the next turn's 16423.
constexpr TrackQuarterTurnStyle TURN_43 = {16411, true, SUPPORT, 0};
constexpr auto TURN_45_TILES = turn4_walled(16423);
constexpr auto TURN_47_TILES = turn4_climbing(16565, 0, CLIMB_UP_ENDS, 10);
// This base is eight above TURN_47's 16565, so the two image blocks sit next to each other.
constexpr auto TURN_49_TILES = turn4_climbing(16573, 0, CLIMB_DOWN_ENDS, 8);

// ---- S-bends (38, 39), directions 0 and 1; 2 and 3 run them backwards ------------------------------

// A boxed tile at the origin with its column at `segment` (-1: none) of extension `ext`.
constexpr Tile at_origin(Sprite sprite, int segment, int ext, uint16_t segments, Tunnel tunnel = NO_TUNNEL,
                         int general = 32) {
    // Segment 0 is a real corner, so the test is >= 0 and -1 stands for no column; ext is then
    // ignored.
    return tile(sprite, segments, segment >= 0 ? column(segment, ext) : NO_COLUMN, tunnel, general);
}
// Entries 0-3 are direction 0 and 4-7 direction 1. The middle tiles shift sideways: tile 1's box
// covers y 0 to 26 and tile 2's covers y 6 to 32. Tile 2 has no column in either direction.
constexpr std::array<Tile, 8> BEND_38_TILES = {
    at_origin(box(16437, {32, 20, 4}, {0, 6, 0}), 4, 0, S(0, 4, 6, 7), L(0)),
    at_origin(spr(16438, {0, 0}, {32, 26, 4}), 5, 0, S(0, 1, 4, 5, 6, 7)),
    at_origin(box(16439, {32, 26, 4}, {0, 6, 0}), -1, 0, S(2, 3, 4, 6, 7, 8)),
    at_origin(box(16440, {32, 20, 4}, {0, 6, 0}), 4, 0, S(3, 4, 6, 7)),
    at_origin(box(16441, {20, 32, 4}, {6, 0, 0}), 4, 0, S(2, 4, 5, 8)),
    at_origin(spr(16442, {0, 0}, {26, 32, 4}), 6, 1, S(0, 2, 4, 5, 6, 8)),
    at_origin(box(16443, {26, 32, 4}, {6, 0, 0}), -1, 0, S(1, 3, 4, 5, 7, 8)),
    at_origin(box(16444, {20, 32, 4}, {6, 0, 0}), 4, 0, S(1, 4, 5, 8), R(0)),
};
// The sideways shift is opposite to BEND_38's: tile 1 covers y 6 to 32 and tile 2 covers y 0 to
// 26.
constexpr std::array<Tile, 8> BEND_39_TILES = {
    at_origin(box(16445, {32, 20, 4}, {0, 6, 0}), 4, 0, S(2, 4, 6, 7), L(0)),
    at_origin(box(16446, {32, 26, 4}, {0, 6, 0}), 8, 0, S(2, 3, 4, 6, 7, 8)),
    at_origin(spr(16447, {0, 0}, {32, 26, 4}), -1, 0, S(0, 1, 4, 5, 6, 7)),
    at_origin(box(16448, {32, 20, 4}, {0, 6, 0}), 4, 0, S(1, 4, 6, 7)),
    at_origin(box(16449, {20, 32, 4}, {6, 0, 0}), 4, 0, S(3, 4, 5, 8)),
    at_origin(box(16450, {26, 32, 4}, {6, 0, 0}), 7, 0, S(1, 3, 4, 5, 7, 8)),
    at_origin(spr(16451, {0, 0}, {26, 32, 4}), -1, 0, S(0, 2, 4, 5, 6, 8)),
    at_origin(box(16452, {20, 32, 4}, {6, 0, 0}), 4, 0, S(0, 4, 5, 8), R(0)),
};

// ---- Loops (40, 41), directions 0 and 1; 2 and 3 run them backwards --------------------------------

// A tall tile's box starts at the sprite's offset.
constexpr Tile tall(uint32_t image, TrackPaintXY off, TrackPaintXYZ len, uint16_t segments) {
    // The offset is used twice, as the box's corner and as the sprite's, so both move together:
    // {16, 0} with length {3, 16, 120} spans x 16 to 19 and y 0 to 16. The general height, 168,
    // lies above the box's top at 120.
    return tile(box(image, len, {off.m_X, off.m_Y, 0}, off), segments, NO_COLUMN, NO_TUNNEL, 168);
}
// Ten entries per direction. Tiles 4 and 5 draw nothing but keep tiles 6 to 9 in place, so
// direction 0 uses eight images, 16597 to 16604, and direction 1 starts at 16605.
constexpr std::array<Tile, 20> LOOP_40_TILES = {
    row(16597, 0, {0, 6}, {32, 20, 4}, 8, S(0, 1, 4, 5, 6, 7), 56, L(1, -8)),
    row(16598, 0, {0, 0}, {32, 26, 4}, 20, S(0, 1, 4, 5, 6, 7), 72),
    tall(16599, {16, 0}, {3, 16, 120}, S(1, 4, 5, 7)),
    row(16600, 32, {0, 0}, {32, 16, 4}, -1, S(0, 1, 4, 5, 6, 7), 48),
    only(48),
    only(48),
    row(16601, 32, {0, 16}, {32, 16, 4}, -1, S(2, 3, 4, 6, 7, 8), 48),
    tall(16602, {10, 16}, {4, 16, 120}, S(2, 4, 6, 8)),
    row(16603, 0, {0, 6}, {32, 26, 4}, 16, S(2, 3, 4, 6, 7, 8), 72),
    row(16604, 0, {0, 6}, {32, 20, 4}, 8, S(2, 3, 4, 6, 7, 8), 56),
    row(16605, 0, {6, 0}, {20, 32, 4}, 8, S(0, 2, 4, 5, 6, 8), 56),
    row(16606, 0, {14, 0}, {2, 32, 64}, 15, S(0, 2, 4, 5, 6, 8), 72),
    tall(16607, {0, 12}, {16, 3, 120}, S(0, 4, 5, 6)),
    row(16608, 32, {0, 0}, {16, 32, 4}, -1, S(0, 2, 4, 5, 6, 8), 48),
    only(48),
    only(48),
    row(16609, 32, {16, 0}, {16, 32, 4}, -1, S(1, 3, 4, 5, 7, 8), 48),
    tall(16610, {16, 16}, {16, 2, 120}, S(3, 4, 7, 8)),
    row(16611, 0, {6, 0}, {26, 32, 4}, 10, S(1, 3, 4, 5, 7, 8), 72),
    row(16612, 0, {6, 0}, {20, 32, 8}, 6, S(1, 3, 4, 5, 7, 8), 56, R(1, -8)),
};
// Images run downwards here, from 16628 at direction 0's tile 0 to 16613 at direction 1's tile 9,
// again skipping tiles 4 and 5.
constexpr std::array<Tile, 20> LOOP_41_TILES = {
    row(16628, 0, {0, 6}, {32, 20, 8}, 8, S(0, 2, 4, 6, 7), 56, L(1, -8)),
    row(16627, 0, {0, 6}, {32, 26, 4}, 8, S(0, 2, 4, 6, 7), 72),
    tall(16626, {16, 16}, {2, 16, 120}, S(1, 4, 5, 7)),
    row(16625, 32, {0, 16}, {32, 16, 4}, -1, S(2, 3, 4, 6, 7, 8), 48),
    only(48),
    only(48),
    row(16624, 32, {0, 0}, {32, 16, 4}, -1, S(0, 1, 4, 5, 6, 7), 48),
    tall(16623, {12, 0}, {3, 16, 120}, S(0, 4, 5, 6)),
    row(16622, 0, {0, 14}, {32, 2, 64}, 12, S(0, 1, 4, 5, 6, 7), 72),
    row(16621, 0, {0, 6}, {32, 20, 4}, 8, S(0, 1, 4, 5, 6, 7), 56),
    row(16620, 0, {6, 0}, {20, 32, 4}, 8, S(1, 3, 4, 5, 7, 8), 56),
    row(16619, 0, {6, 0}, {26, 32, 4}, 16, S(1, 3, 4, 5, 7, 8), 72),
    tall(16618, {16, 10}, {16, 4, 120}, S(1, 4, 5, 7)),
    row(16617, 32, {16, 0}, {16, 32, 4}, -1, S(1, 3, 4, 5, 7, 8), 48),
    only(48),
    only(48),
    row(16616, 32, {0, 0}, {16, 32, 4}, -1, S(0, 2, 4, 5, 6, 8), 48),
    tall(16615, {0, 16}, {16, 2, 120}, S(2, 4, 6, 8)),
    row(16614, 0, {0, 0}, {26, 32, 4}, 20, S(0, 2, 4, 5, 6, 8), 72),
    row(16613, 0, {6, 0}, {20, 32, 4}, 8, S(0, 2, 4, 5, 6, 8), 56, R(1, -8)),
};

// ---- Half loop (56; 57 runs it backwards) and corkscrews (58, 59; 61, 60) -------------------------

constexpr std::array<Tile, 16> HALF_LOOP_56_TILES = {
    row(16629, 0, {0, 6}, {32, 20, 4}, 8, S(4, 6, 7), 56, L(1, -8)),
    row_box(16630, {32, 20, 4}, {0, 6, 0}, column(4, 20), ALL, 72),
    row(16631, 0, {16, 0}, {2, 16, 120}, -1, S(1, 3, 4, 5, 7, 8), 168),
    row(16632, 32, {0, 0}, {32, 16, 4}, -1, S(4, 6, 7), 48, L(0)),
    row(16637, 0, {6, 0}, {20, 32, 12}, 8, S(4, 5, 8), 56),
    row_box(16638, {20, 3, 64}, {6, 28, 0}, column(4, 15), ALL, 72, NO_TUNNEL, {14, 0}),
    row_box(16639, {16, 3, 120}, {0, 12, 0}, NO_COLUMN, S(0, 4, 5, 6, 7), 168, NO_TUNNEL, {0, 12}),
    row(16640, 32, {0, 0}, {16, 32, 4}, -1, S(4, 5, 8), 48),
    row(16636, 0, {0, 6}, {32, 20, 10}, 8, S(4, 6, 7), 56),
    row_box(16635, {3, 20, 64}, {28, 6, 0}, column(4, 16), ALL, 72, NO_TUNNEL, {0, 6}),
    row(16634, 0, {10, 16}, {4, 12, 120}, -1, S(0, 2, 4, 5, 6, 8), 168),
    row(16633, 32, {0, 16}, {32, 12, 4}, -1, S(4, 6, 7), 48),
    row(16644, 0, {6, 0}, {20, 32, 8}, 8, S(4, 5, 8), 56, R(1, -8)),
    row(16643, 0, {6, 0}, {20, 32, 4}, 16, ALL, 72),
    row_box(16642, {16, 2, 120}, {6, 15, 0}, NO_COLUMN, S(2, 3, 4, 6, 7, 8), 168, NO_TUNNEL, {16, 16}),
    row(16641, 32, {16, 0}, {12, 32, 4}, -1, S(4, 5, 8), 48, R(0)),
};
// Types 61 and 60 need no tables here, as track_rows_with_reverses derives their rows from these
// two.
constexpr auto CORKSCREW_58_TILES = corkscrew_58(16645);
constexpr auto CORKSCREW_59_TILES = corkscrew_59(16657);

}  // namespace rt19_paint
