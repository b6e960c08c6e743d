/*
 * Holds compile-time tables that say, tile by tile, which sprites a turn draws, which segments it
 * takes, and what column, tunnel and general support height go with them. Small builders fill the
 * entries, and rt74_track.cpp turns each table into painters and places these in its rows. A tile
 * is found at direction times tiles per piece plus its place in the piece, so entries must keep
 * their order and corner tiles their slot. The tunnel constants L0 and R0 also serve the single
 * tiles in rt74_track.cpp.
 */
#pragma once
// Ride type 74's turns that keep to the straight headings: the seven-tile quarter turns
// (17, banked 23, rising 35, falling 37), the S-bends (38, 39) and the four-tile quarter
// turns (43, banked 45, rising 47, falling 49). Tables are direction-major, one tile per
// entry; the mirrored turns reuse these through the rows. No turn has a lift picture.
#include "game/paint/tracks/track_tile_table.h"

namespace rt74_paint {

// The column at segment 4 (or `segment`), drawn before the tile's segments are taken.
constexpr TrackTileSupport col(int type, int extension = 0, int dz = 0, int segment = 4) {
    // The order differs from the parameters: the segment comes first and the height before the
    // extension. So col(2, 0, -1) is type 2 with extension 0, one unit lower, and col(1, 0, 0, 5)
    // is type 1 moved to segment 5. The closing true is what asks for the column ahead of the
    // segments.
    return {int8_t(segment), TRACK_OP_METAL, uint8_t(type), int16_t(dz), int16_t(extension), true};
}
// For tiles between the ends of a turn; among the quarter turns here, just the first and last tile
// carry a column.
constexpr TrackTileSupport NO_COL = {};
// Takes the offset first and then the length, the other way round from box. The height is fixed at
// 2 and the box stays empty, since the offset places the sprite.
constexpr TrackTileSprite spr(uint32_t image, int ox, int oy, int lx, int ly) {
    // The casts are needed because braces refuse to narrow an int to int16_t silently.
    return {TRACK_TILE_SPRITE, image, 0, {int16_t(ox), int16_t(oy)}, {int16_t(lx), int16_t(ly), 2}, {}};
}
// Takes the length first and then the position, which goes into the box while the offset stays
// zero. The same footprint reads spr(27880, 0, 6, 32, 20) in TURN_17 and box(28084, 32, 20, 2, 0,
// 6) in TURN_23, so numbers cannot be copied from one builder to the other in the same order.
constexpr TrackTileSprite box(uint32_t image, int lx, int ly, int lz, int bx = 0, int by = 0, int bz = 0) {
    return {TRACK_TILE_BOX, image, 0, {0, 0}, {int16_t(lx), int16_t(ly), int16_t(lz)}, {bx, by, bz}};
}
// Empty braces leave the fields to the type's own defaults; written out as {0, 0, 0} it would be
// L0. In the quarter turns, direction 2 has this at both ends, direction 1 at its first tile and
// direction 3 at its last.
constexpr TrackPaintTunnel NO_TUNNEL = {};
// The values are the side, the tunnel's kind and its height against the track. Side 0 goes with
// tiles along x.
constexpr TrackPaintTunnel L0 = {0, 0, 0};
// Side 1, for tiles along y.
constexpr TrackPaintTunnel R0 = {1, 0, 0};
// The defaults describe a level tile in the middle of a turn: no column, no tunnel, general height
// 32 and one sprite. A second sprite can only be given after all the others are spelled out, as
// the banked turns do for their extra side.
constexpr TrackPieceTile tile(TrackTileSprite first, uint16_t segments, TrackTileSupport support = NO_COL,
                              TrackPaintTunnel tunnel = NO_TUNNEL, int general = 32, TrackTileSprite second = {}) {
    // The tile can hold two tunnels; these turns use the first place and leave the second empty.
    return {{first, second}, {}, segments, support, {tunnel, {}}, int16_t(general)};
}
// A tile the track passes only at its corner: the general support alone.
constexpr TrackPieceTile only(int general) { return {{}, {}, 0, {}, {}, int16_t(general)}; }

// Four segments, for an end tile or a quarter tile. The quarter sprites show the numbering: the
// one at (0, 0) takes corner 0, (16, 0) corner 1, (0, 16) corner 2 and (16, 16) corner 3, each
// with the centre 4 and the two edges beside it. Straight ends along x take 4, 6, 7, those along y
// take 4, 5, 8, plus one corner on the side the track bends to.
constexpr uint16_t S(int a, int b, int c, int d) { return track_segs(a, b, c, d); }
// Six segments, for a tile whose track covers one whole side: both corners there, the edge between
// them, the centre and the two edges next to it. The number of arguments picks the overload.
constexpr uint16_t S(int a, int b, int c, int d, int e, int f) { return track_segs(a, b, c, d, e, f); }

// ---- Seven-tile quarter turns: tiles 1 and 4 only raise the general support ----------------------

constexpr TrackPieceTile TURN_17[28] = {
    tile(spr(27880, 0, 6, 32, 20), S(2, 4, 6, 7), col(1), L0),
    only(32),
    tile(spr(27881, 0, 16, 32, 16), S(2, 3, 4, 6, 7, 8)),
    tile(spr(27882, 0, 0, 16, 16), S(0, 4, 5, 6)),
    only(32),
    tile(spr(27883, 16, 0, 16, 32), S(1, 3, 4, 5, 7, 8)),
    tile(spr(27884, 6, 0, 20, 32), S(1, 4, 5, 8), col(2, 0, -1), R0),

    tile(spr(27885, 6, 0, 20, 32), S(3, 4, 5, 8), col(2, 0, -1)),
    only(32),
    tile(spr(27886, 16, 0, 16, 32), S(1, 3, 4, 5, 7, 8)),
    tile(spr(27887, 0, 16, 16, 16), S(2, 4, 6, 8)),
    only(32),
    tile(spr(27888, 0, 0, 32, 16), S(0, 1, 4, 5, 6, 7)),
    tile(spr(27889, 0, 6, 32, 20), S(0, 4, 6, 7), col(1), L0),

    tile(spr(27890, 0, 6, 32, 20), S(1, 4, 6, 7), col(1)),
    only(32),
    tile(spr(27891, 0, 0, 32, 16), S(0, 1, 4, 5, 6, 7)),
    tile(spr(27892, 16, 16, 16, 16), S(3, 4, 7, 8)),
    only(32),
    tile(spr(27893, 0, 0, 16, 32), S(0, 2, 4, 5, 6, 8)),
    tile(spr(27894, 6, 0, 20, 32), S(2, 4, 5, 8), col(2)),

    tile(spr(27895, 6, 0, 20, 32), S(0, 4, 5, 8), col(2), R0),
    only(32),
    tile(spr(27896, 0, 0, 16, 32), S(0, 2, 4, 5, 6, 8)),
    tile(spr(27897, 16, 0, 16, 16), S(1, 4, 5, 7)),
    only(32),
    tile(spr(27898, 0, 16, 32, 16), S(2, 3, 4, 6, 7, 8)),
    tile(spr(27899, 0, 6, 32, 20), S(3, 4, 6, 7), col(1)),
};

// Same footprint and segments as TURN_17, with boxes in place of plain sprites. In direction 2 the
// end tiles are walls one unit thick and 27 high, and the tiles between are slabs 2 high whose box
// starts at 27. Two ends get a wall as second sprite: the last tile of direction 1 and the first
// of direction 3. The images run on by five per direction, skipping the corner tiles: direction 1
// starts at 28084 + 5 = 28089, and the two extra walls follow the last at 28104 and 28105.
constexpr TrackPieceTile TURN_23[28] = {
    tile(box(28084, 32, 20, 2, 0, 6), S(2, 4, 6, 7), col(1), L0),
    only(32),
    tile(box(28085, 32, 16, 2, 0, 16), S(2, 3, 4, 6, 7, 8)),
    tile(box(28086, 16, 16, 2), S(0, 4, 5, 6)),
    only(32),
    tile(box(28087, 16, 32, 2, 16, 0), S(1, 3, 4, 5, 7, 8)),
    tile(box(28088, 20, 32, 2, 6, 0), S(1, 4, 5, 8), col(2), R0),

    tile(box(28089, 20, 32, 2, 6, 0), S(3, 4, 5, 8), col(2)),
    only(32),
    tile(box(28090, 16, 32, 2, 16, 0), S(1, 3, 4, 5, 7, 8)),
    tile(box(28091, 16, 16, 2, 0, 16), S(2, 4, 6, 8)),
    only(32),
    tile(box(28092, 32, 16, 2), S(0, 1, 4, 5, 6, 7)),
    tile(box(28093, 32, 20, 2, 0, 6), S(0, 4, 6, 7), col(1), L0, 32, box(28104, 32, 1, 27, 0, 27)),

    tile(box(28094, 32, 1, 27, 0, 27), S(1, 4, 6, 7), col(1)),
    only(32),
    tile(box(28095, 32, 16, 2, 0, 0, 27), S(0, 1, 4, 5, 6, 7)),
    tile(box(28096, 16, 16, 2, 16, 16, 27), S(3, 4, 7, 8)),
    only(32),
    tile(box(28097, 16, 32, 2, 0, 0, 27), S(0, 2, 4, 5, 6, 8)),
    tile(box(28098, 1, 32, 27, 27, 0), S(2, 4, 5, 8), col(2)),

    tile(box(28099, 20, 32, 2, 6, 0), S(0, 4, 5, 8), col(2), R0, 32, box(28105, 1, 32, 27, 27, 0)),
    only(32),
    tile(box(28100, 16, 32, 2), S(0, 2, 4, 5, 6, 8)),
    tile(box(28101, 16, 16, 2, 16, 0), S(1, 4, 5, 7)),
    only(32),
    tile(box(28102, 32, 16, 2, 0, 16), S(2, 3, 4, 6, 7, 8)),
    tile(box(28103, 32, 20, 2, 0, 6), S(3, 4, 6, 7), col(1)),
};

// Rising and falling: tile 3 stands 8 lower than the others' h + 72.
constexpr TrackPieceTile TURN_35[28] = {
    tile(spr(27904, 0, 6, 32, 20), S(2, 4, 6, 7), col(1, 11), {0, 1, -8}, 72),
    only(72),
    tile(spr(27905, 0, 16, 32, 16), S(2, 3, 4, 6, 7, 8), NO_COL, NO_TUNNEL, 72),
    tile(spr(27906, 0, 0, 16, 16), S(0, 4, 5, 6), NO_COL, NO_TUNNEL, 64),
    only(72),
    tile(spr(27907, 16, 0, 16, 32), S(1, 3, 4, 5, 7, 8), NO_COL, NO_TUNNEL, 72),
    tile(spr(27908, 6, 0, 20, 32), S(1, 4, 5, 8), col(2, 8), {1, 2, 8}, 72),

    tile(spr(27909, 6, 0, 20, 32), S(3, 4, 5, 8), col(2, 8), NO_TUNNEL, 72),
    only(72),
    tile(spr(27910, 16, 0, 16, 32), S(1, 3, 4, 5, 7, 8), NO_COL, NO_TUNNEL, 72),
    tile(spr(27911, 0, 16, 16, 16), S(2, 4, 6, 8), NO_COL, NO_TUNNEL, 64),
    only(72),
    tile(spr(27912, 0, 0, 32, 16), S(0, 1, 4, 5, 6, 7), NO_COL, NO_TUNNEL, 72),
    tile(spr(27913, 0, 6, 32, 20), S(0, 4, 6, 7), col(1, 8), {0, 2, 8}, 72),

    tile(spr(27914, 0, 6, 32, 20), S(1, 4, 6, 7), col(1, 8), NO_TUNNEL, 72),
    only(72),
    tile(spr(27915, 0, 0, 32, 16), S(0, 1, 4, 5, 6, 7), NO_COL, NO_TUNNEL, 72),
    tile(spr(27916, 16, 16, 16, 16), S(3, 4, 7, 8), NO_COL, NO_TUNNEL, 64),
    only(72),
    tile(spr(27917, 0, 0, 16, 32), S(0, 2, 4, 5, 6, 8), NO_COL, NO_TUNNEL, 72),
    tile(spr(27918, 6, 0, 20, 32), S(2, 4, 5, 8), col(2, 8), NO_TUNNEL, 72),

    tile(spr(27919, 6, 0, 20, 32), S(0, 4, 5, 8), col(2, 7), {1, 1, -8}, 72),
    only(72),
    tile(spr(27920, 0, 0, 16, 32), S(0, 2, 4, 5, 6, 8), NO_COL, NO_TUNNEL, 72),
    tile(spr(27921, 16, 0, 16, 16), S(1, 4, 5, 7), NO_COL, NO_TUNNEL, 64),
    only(72),
    tile(spr(27922, 0, 16, 32, 16), S(2, 3, 4, 6, 7, 8), NO_COL, NO_TUNNEL, 72),
    tile(spr(27923, 0, 6, 32, 20), S(3, 4, 6, 7), col(1, 8), NO_TUNNEL, 72),
};

// Has the footprint and general heights of TURN_35, with the tunnels changed round: direction 0
// starts at the high end, kind 2 at 8, and finishes at the low end, kind 1 at -8. Images count
// down within a direction, 27943 to 27939 in direction 0, and the directions do not follow each
// other in number, since direction 1 starts at 27928. The column extensions vary from 3 to 10 and
// are set tile by tile, so they cannot be taken over from TURN_35.
constexpr TrackPieceTile TURN_37[28] = {
    tile(spr(27943, 0, 6, 32, 20), S(2, 4, 6, 7), col(1, 3), {0, 2, 8}, 72),
    only(72),
    tile(spr(27942, 0, 16, 32, 16), S(2, 3, 4, 6, 7, 8), NO_COL, NO_TUNNEL, 72),
    tile(spr(27941, 0, 0, 16, 16), S(0, 4, 5, 6), NO_COL, NO_TUNNEL, 64),
    only(72),
    tile(spr(27940, 16, 0, 16, 32), S(1, 3, 4, 5, 7, 8), NO_COL, NO_TUNNEL, 72),
    tile(spr(27939, 6, 0, 20, 32), S(1, 4, 5, 8), col(2, 10), {1, 1, -8}, 72),

    tile(spr(27928, 6, 0, 20, 32), S(3, 4, 5, 8), col(2, 8), NO_TUNNEL, 72),
    only(72),
    tile(spr(27927, 16, 0, 16, 32), S(1, 3, 4, 5, 7, 8), NO_COL, NO_TUNNEL, 72),
    tile(spr(27926, 0, 16, 16, 16), S(2, 4, 6, 8), NO_COL, NO_TUNNEL, 64),
    only(72),
    tile(spr(27925, 0, 0, 32, 16), S(0, 1, 4, 5, 6, 7), NO_COL, NO_TUNNEL, 72),
    tile(spr(27924, 0, 6, 32, 20), S(0, 4, 6, 7), col(1, 10), {0, 1, -8}, 72),

    tile(spr(27933, 0, 6, 32, 20), S(1, 4, 6, 7), col(1, 8), NO_TUNNEL, 72),
    only(72),
    tile(spr(27932, 0, 0, 32, 16), S(0, 1, 4, 5, 6, 7), NO_COL, NO_TUNNEL, 72),
    tile(spr(27931, 16, 16, 16, 16), S(3, 4, 7, 8), NO_COL, NO_TUNNEL, 64),
    only(72),
    tile(spr(27930, 0, 0, 16, 32), S(0, 2, 4, 5, 6, 8), NO_COL, NO_TUNNEL, 72),
    tile(spr(27929, 6, 0, 20, 32), S(2, 4, 5, 8), col(2, 8), NO_TUNNEL, 72),

    tile(spr(27938, 6, 0, 20, 32), S(0, 4, 5, 8), col(2, 8), {1, 2, 8}, 72),
    only(72),
    tile(spr(27937, 0, 0, 16, 32), S(0, 2, 4, 5, 6, 8), NO_COL, NO_TUNNEL, 72),
    tile(spr(27936, 16, 0, 16, 16), S(1, 4, 5, 7), NO_COL, NO_TUNNEL, 64),
    only(72),
    tile(spr(27935, 0, 16, 32, 16), S(2, 3, 4, 6, 7, 8), NO_COL, NO_TUNNEL, 72),
    tile(spr(27934, 0, 6, 32, 20), S(3, 4, 6, 7), col(1, 8), NO_TUNNEL, 72),
};

// ---- S-bends: directions 0 and 1; 2 and 3 run them backwards through the rows --------------------

constexpr TrackPieceTile S_BEND_38[8] = {
    tile(spr(27948, 0, 6, 32, 20), S(0, 4, 6, 7), col(1), L0),
    tile(spr(27949, 0, 0, 32, 26), S(0, 1, 4, 5, 6, 7), col(1, 0, 0, 5)),
    tile(spr(27950, 0, 6, 32, 26), S(2, 3, 4, 6, 7, 8)),
    tile(spr(27951, 0, 6, 32, 20), S(3, 4, 6, 7), col(1)),
    tile(spr(27955, 6, 0, 20, 32), S(2, 4, 5, 8), col(2)),
    tile(spr(27954, 0, 0, 26, 32), S(0, 2, 4, 5, 6, 8), col(2, 0, 0, 6)),
    tile(spr(27953, 6, 0, 26, 32), S(1, 3, 4, 5, 7, 8)),
    tile(spr(27952, 6, 0, 20, 32), S(1, 4, 5, 8), col(2), R0),
};
// Bends to the other side from S_BEND_38, so the second tile's column moves as well: segment 8
// here against 5 there in direction 0, and 7 against 6 in direction 1. That segment has to lie
// under the shifted sprite, and it is one of those the tile takes. The third tile has no column in
// either direction. Images count up in direction 0 and down in direction 1, from 27959 to 27956.
constexpr TrackPieceTile S_BEND_39[8] = {
    tile(spr(27944, 0, 6, 32, 20), S(2, 4, 6, 7), col(1), L0),
    tile(spr(27945, 0, 6, 32, 26), S(2, 3, 4, 6, 7, 8), col(1, 0, 0, 8)),
    tile(spr(27946, 0, 0, 32, 26), S(0, 1, 4, 5, 6, 7)),
    tile(spr(27947, 0, 6, 32, 20), S(1, 4, 6, 7), col(1)),
    tile(spr(27959, 6, 0, 20, 32), S(3, 4, 5, 8), col(2)),
    tile(spr(27958, 6, 0, 26, 32), S(1, 3, 4, 5, 7, 8), col(2, 0, 0, 7)),
    tile(spr(27957, 0, 0, 26, 32), S(0, 2, 4, 5, 6, 8)),
    tile(spr(27956, 6, 0, 20, 32), S(0, 4, 5, 8), col(2), R0),
};

// ---- Four-tile quarter turns: tile 1 (and 2 on the slopes) only raise the general support --------

constexpr TrackPieceTile TURN_43[16] = {
    tile(spr(28106, 0, 6, 32, 20), S(2, 4, 6, 7), col(1), L0),
    only(32),
    tile(spr(28107, 16, 16, 16, 16), S(3, 4, 7, 8)),
    tile(spr(28108, 6, 0, 20, 32), S(1, 4, 5, 8), col(2), R0),
    tile(spr(28109, 6, 0, 20, 32), S(3, 4, 5, 8), col(2)),
    only(32),
    tile(spr(28110, 16, 0, 16, 16), S(1, 4, 5, 7)),
    tile(spr(28111, 0, 6, 32, 20), S(0, 4, 6, 7), col(1), L0),
    tile(spr(28112, 0, 6, 32, 20), S(1, 4, 6, 7), col(1)),
    only(32),
    tile(spr(28113, 0, 0, 16, 16), S(0, 4, 5, 6)),
    tile(spr(28114, 6, 0, 20, 32), S(2, 4, 5, 8), col(2)),
    tile(spr(28115, 6, 0, 20, 32), S(0, 4, 5, 8), col(2), R0),
    only(32),
    tile(spr(28116, 0, 16, 16, 16), S(2, 4, 6, 8)),
    tile(spr(28117, 0, 6, 32, 20), S(3, 4, 6, 7), col(1)),
};
// Laid out like TURN_23 with one quarter tile between the ends. Direction 2 again has walls at its
// ends and a slab at 27: entry 2 * 4 + 2 = 10 is the box 28125 on the quarter at (0, 0). The extra
// walls 28130 and 28131 stand on the last tile of direction 1 and the first of direction 3. Three
// images per direction, 28118 to 28129, skip the corner tile.
constexpr TrackPieceTile TURN_45[16] = {
    tile(box(28118, 32, 20, 2, 0, 6), S(2, 4, 6, 7), col(1), L0),
    only(32),
    tile(box(28119, 16, 16, 2, 16, 16), S(3, 4, 7, 8)),
    tile(box(28120, 20, 32, 2, 6, 0), S(1, 4, 5, 8), col(2), R0),
    tile(box(28121, 20, 32, 2, 6, 0), S(3, 4, 5, 8), col(2)),
    only(32),
    tile(box(28122, 16, 16, 2, 16, 0), S(1, 4, 5, 7)),
    tile(box(28123, 32, 20, 2, 0, 6), S(0, 4, 6, 7), col(1), L0, 32, box(28130, 32, 1, 27, 0, 27)),
    tile(box(28124, 32, 1, 27, 0, 27), S(1, 4, 6, 7), col(1)),
    only(32),
    tile(box(28125, 16, 16, 2, 0, 0, 27), S(0, 4, 5, 6)),
    tile(box(28126, 1, 32, 27, 27, 0), S(2, 4, 5, 8), col(2)),
    tile(box(28127, 20, 32, 2, 6, 0), S(0, 4, 5, 8), col(2), R0, 32, box(28131, 1, 32, 27, 27, 0)),
    only(32),
    tile(box(28128, 16, 16, 2, 0, 16), S(2, 4, 6, 8)),
    tile(box(28129, 32, 20, 2, 0, 6), S(3, 4, 6, 7), col(1)),
};
// Just the two ends carry a sprite, a column and segments, so the images run on by two per
// direction, 28132 to 28139. The ends raise the general support to 72 and the two tiles between to
// 56. Directions 0 and 3 enter at the low end with kind 1 at -8; directions 0 and 1 leave at the
// high end with kind 2 at 8. All columns have extension 8.
constexpr TrackPieceTile TURN_47[16] = {
    tile(spr(28132, 0, 6, 32, 20), S(2, 4, 6, 7), col(1, 8), {0, 1, -8}, 72),
    only(56),
    only(56),
    tile(spr(28133, 6, 0, 20, 32), S(1, 4, 5, 8), col(2, 8), {1, 2, 8}, 72),
    tile(spr(28134, 6, 0, 20, 32), S(3, 4, 5, 8), col(2, 8), NO_TUNNEL, 72),
    only(56),
    only(56),
    tile(spr(28135, 0, 6, 32, 20), S(0, 4, 6, 7), col(1, 8), {0, 2, 8}, 72),
    tile(spr(28136, 0, 6, 32, 20), S(1, 4, 6, 7), col(1, 8), NO_TUNNEL, 72),
    only(56),
    only(56),
    tile(spr(28137, 6, 0, 20, 32), S(2, 4, 5, 8), col(2, 8), NO_TUNNEL, 72),
    tile(spr(28138, 6, 0, 20, 32), S(0, 4, 5, 8), col(2, 8), {1, 1, -8}, 72),
    only(56),
    only(56),
    tile(spr(28139, 0, 6, 32, 20), S(3, 4, 6, 7), col(1, 8), NO_TUNNEL, 72),
};
// Equal to TURN_47 in footprint, segments, columns and heights. The images lie 8 further on, and
// each low tunnel, kind 1 at -8, changes places with a high one, kind 2 at 8. A change to the
// shape of one table therefore belongs in the other too.
constexpr TrackPieceTile TURN_49[16] = {
    tile(spr(28140, 0, 6, 32, 20), S(2, 4, 6, 7), col(1, 8), {0, 2, 8}, 72),
    only(56),
    only(56),
    tile(spr(28141, 6, 0, 20, 32), S(1, 4, 5, 8), col(2, 8), {1, 1, -8}, 72),
    tile(spr(28142, 6, 0, 20, 32), S(3, 4, 5, 8), col(2, 8), NO_TUNNEL, 72),
    only(56),
    only(56),
    tile(spr(28143, 0, 6, 32, 20), S(0, 4, 6, 7), col(1, 8), {0, 1, -8}, 72),
    tile(spr(28144, 0, 6, 32, 20), S(1, 4, 6, 7), col(1, 8), NO_TUNNEL, 72),
    only(56),
    only(56),
    tile(spr(28145, 6, 0, 20, 32), S(2, 4, 5, 8), col(2, 8), NO_TUNNEL, 72),
    tile(spr(28146, 6, 0, 20, 32), S(0, 4, 5, 8), col(2, 8), {1, 2, 8}, 72),
    only(56),
    only(56),
    tile(spr(28147, 0, 6, 32, 20), S(3, 4, 6, 7), col(1, 8), NO_TUNNEL, 72),
};

}  // namespace rt74_paint
