/*
 * Turns a table of tile geometry and a table of replacement boxes for banked sprites into painters
 * for four turns of twenty tiles each. to_diagonal reads the row at 5 x direction + tile, works
 * out the sprite number and fills a Tile with both forms. tile_painters builds the painter lists
 * from those Tiles, and the upright painter of a track tile hands over to the alternate painter at
 * the same index. Row order is therefore part of the data: moving a row gives its boxes and
 * segments to another tile.
 */
#pragma once
// Ride types 62 and 64: the five-tile turns between a tile axis and the diagonal, level (track
// types 133, 134) and banked (137, 138); 135, 136, 139 and 140 are them entered from the
// diagonal end. Tile 3 has no track and only takes the segments the track passes over.
#include "game/paint/tracks/rt62_tiles.h"

namespace rt62 {

struct ToDiagonalTile {
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    int8_t m_Column;  // segment; -1: none
    uint16_t m_Segments;
    // A third value, -2, comes from tdt_none and marks a tile without track; to_diagonal tests for
    // it before it reads the other fields.
    int8_t m_Tunnel;  // side; -1: none
};
constexpr ToDiagonalTile tdt(int lx, int ly, int bx, int by, int column, uint16_t segments, int tunnel = -1) {
    // The casts are required, since brace initialisation rejects narrowing an int parameter.
    return {{int16_t(lx), int16_t(ly), 4}, {bx, by, 0}, int8_t(column), segments, int8_t(tunnel)};
}
constexpr ToDiagonalTile tdt_none(uint16_t segments) { return {{}, {}, -1, segments, -2}; }

// By direction and tile.
constexpr ToDiagonalTile TO_DIAGONAL[2][20] = {
    {tdt(32, 20, 0, 6, 4, track_segs(4, 6, 7), 0),
     tdt(32, 16, 0, 0, -1, track_segs(0, 1, 4, 5, 6, 7)),
     tdt(16, 16, 0, 16, -1, track_segs(2, 3, 4, 6, 8)),
     tdt_none(track_segs(1, 4, 5, 7)),
     tdt(16, 16, 16, 16, 3, track_segs(3, 4, 5, 6, 7, 8)),
     tdt(20, 32, 6, 0, 4, track_segs(4, 5, 8)),
     tdt(16, 34, 0, 0, -1, track_segs(0, 2, 4, 5, 6, 8)),
     tdt(16, 16, 16, 16, -1, track_segs(1, 3, 4, 7, 8)),
     tdt_none(track_segs(0, 4, 5, 6)),
     tdt(18, 16, 16, 0, 1, track_segs(1, 4, 5, 6, 7, 8)),
     tdt(32, 20, 0, 6, 4, track_segs(4, 6, 7)),
     tdt(32, 16, 0, 16, -1, track_segs(2, 3, 4, 6, 7, 8)),
     tdt(16, 16, 16, 0, -1, track_segs(0, 1, 4, 5, 7)),
     tdt_none(track_segs(2, 4, 6, 8)),
     tdt(16, 16, 0, 0, 0, track_segs(0, 4, 5, 6, 7, 8)),
     tdt(20, 32, 6, 0, 4, track_segs(4, 5, 8), 1),
     tdt(16, 32, 16, 0, -1, track_segs(1, 3, 4, 5, 7, 8)),
     tdt(16, 16, 0, 0, -1, track_segs(0, 2, 4, 5, 6)),
     tdt_none(track_segs(3, 4, 7, 8)),
     tdt(16, 16, 0, 16, 2, track_segs(2, 4, 5, 6, 7, 8))},
    {tdt(32, 20, 0, 6, 4, track_segs(4, 6, 7), 0),
     tdt(32, 16, 0, 16, -1, track_segs(2, 3, 4, 6, 7, 8)),
     tdt(16, 16, 0, 0, -1, track_segs(0, 1, 4, 5, 6)),
     tdt_none(track_segs(3, 4, 7, 8)),
     tdt(16, 16, 16, 0, 1, track_segs(1, 4, 5, 6, 7, 8)),
     tdt(20, 32, 6, 0, 4, track_segs(4, 5, 8)),
     tdt(16, 32, 16, 0, -1, track_segs(1, 3, 4, 5, 7, 8)),
     tdt(16, 16, 0, 16, -1, track_segs(0, 2, 4, 6, 8)),
     tdt_none(track_segs(1, 4, 5, 7)),
     tdt(16, 16, 0, 0, 0, track_segs(0, 4, 5, 6, 7, 8)),
     tdt(32, 20, 0, 6, 4, track_segs(4, 6, 7)),
     tdt(34, 16, 0, 0, -1, track_segs(0, 1, 4, 5, 6, 7)),
     tdt(28, 28, 4, 4, -1, track_segs(2, 3, 4, 7, 8)),
     tdt_none(track_segs(0, 4, 5, 6)),
     tdt(16, 18, 0, 16, 2, track_segs(2, 4, 5, 6, 7, 8)),
     tdt(20, 32, 6, 0, 4, track_segs(4, 5, 8), 1),
     tdt(16, 32, 0, 0, -1, track_segs(0, 2, 4, 5, 6, 8)),
     tdt(16, 16, 16, 0, -1, track_segs(1, 3, 4, 5, 7)),
     tdt_none(track_segs(2, 4, 6, 8)),
     tdt(16, 16, 16, 16, 3, track_segs(3, 4, 5, 6, 7, 8))},
};
// The banked turns' upright sprites on slabs and decks: the tile and its box.
struct BankedBox {
    // Counts across the whole set as 5 x direction + tile, so 9 is tile 4 of direction 1.
    int8_t m_Tile;
    // Tiles that begin a direction (0, 5, 10, 15) get a standing slab 1 thick and 27 tall; the
    // others get a flat deck 1 deep whose box starts at 27.
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
};
constexpr BankedBox BANKED_BOXES[2][5] = {
    {{0, {32, 1, 27}, {0, 27, 0}},
     {5, {1, 32, 27}, {27, 0, 0}},
     {6, {16, 34, 1}, {0, 0, 27}},
     {7, {16, 16, 1}, {16, 16, 27}},
     {9, {18, 16, 1}, {16, 0, 27}}},
    {{10, {32, 1, 27}, {0, 27, 0}},
     {11, {34, 16, 1}, {0, 0, 27}},
     {12, {28, 28, 1}, {4, 4, 27}},
     {14, {16, 18, 1}, {0, 16, 27}},
     {15, {1, 32, 27}, {27, 0, 0}}},
};
// The banked turns' alternate form takes one more segment on the end tiles (0 and 4).
constexpr int8_t BANKED_EXTRA[2][4][2] = {
    {{8, 2}, {7, 3}, {5, 1}, {6, 0}},
    {{5, 0}, {6, 2}, {8, 1}, {7, 1}},
};

template <int SET, bool BANKED>
constexpr Tile to_diagonal(int i) {
    const ToDiagonalTile& p = TO_DIAGONAL[SET][i];
    // m_Track stays false here, so both forms just block the row's segments and raise the general
    // height to 32.
    if (p.m_Tunnel == -2) {
        Tile t = tile_inner(32);
        t.m_Segments = p.m_Segments;
        return t;
    }
    // For SET 0, level, index 9 gives d 1 and s 4; tile 4 takes the fourth sprite of its
    // direction, so the image is 16775 + 4 + 3 = 16782.
    const int d = i / 5, s = i % 5;
    // Tiles 3 have no sprite: four per direction.
    const uint32_t image = (SET == 0 ? 16775 : 16759) + (BANKED ? 32 : 0) + uint32_t(4 * d + (s == 4 ? 3 : s));
    TileSprite upright = tile_box(image, p.m_Length, p.m_Box);
    // A tile is listed at most once per set, and one that is not listed keeps its TO_DIAGONAL box.
    // Only the upright copy changes, because the alternate sprite below reads p again.
    if constexpr (BANKED)
        for (const BankedBox& b : BANKED_BOXES[SET])
            if (b.m_Tile == i) {
                upright.m_Length = b.m_Length;
                upright.m_Box = b.m_Box;
            }
    Tile t{};
    t.m_Track = true;
    t.m_Upright[0] = upright;
    t.m_Column = p.m_Column >= 0;
    // Holds -1 on a tile without a column, which is harmless because m_Column guards the column
    // operation in both forms.
    t.m_ColumnSegment = p.m_Column;
    t.m_Segments = p.m_Segments;
    // In set 0, direction 0, tile 0 blocks 4, 6 and 7 upright and adds 8 in the alternate form.
    // Level turns leave the extra at 0, so both their forms block the same segments.
    if (BANKED && (s == 0 || s == 4))
        t.m_AlternateExtra = track_segs(BANKED_EXTRA[SET][d][s == 4]);
    if (p.m_Tunnel >= 0)
        t.m_Tunnel = {p.m_Tunnel, 0, 0};
    t.m_Top = 32;
    // tile_alternate adds the height of 24 itself, so only the box's z changes here. Level image
    // 16782 pairs with 26819.
    t.m_Alternate = tile_box(image + (BANKED ? 10093 : 10037), p.m_Length, {p.m_Box.m_X, p.m_Box.m_Y, -2});
    t.m_AlternateColumnZ = 33;
    return t;
}
constexpr auto TO_DIAGONAL_133 = tile_painters<to_diagonal<0, false>, 20>();
constexpr auto TO_DIAGONAL_134 = tile_painters<to_diagonal<1, false>, 20>();
constexpr auto TO_DIAGONAL_137 = tile_painters<to_diagonal<0, true>, 20>();
constexpr auto TO_DIAGONAL_138 = tile_painters<to_diagonal<1, true>, 20>();

}  // namespace rt62
