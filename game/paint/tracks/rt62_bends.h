/*
 * Builds, at compile time, the painter lists for every tile of these pieces from compact tables.
 * An S-bend row becomes a Tile with an upright and an alternate sprite and goes through
 * tile_painters; a loop row becomes a Tile with an upright sprite alone and goes through
 * tile_single_of. Both tables are read with one index that counts the tiles of direction 0 and
 * then those of direction 1, so row order and painter counts must change together.
 */
#pragma once
// Ride types 62 and 64: the S-bends (track types 38, 39) in both forms and the vertical loops
// (40, 41), which have one form only. Directions 2 and 3 are 0 and 1 with the tiles reversed.
#include "game/paint/tracks/rt62_tiles.h"

namespace rt62 {

// ---- S-bends ---------------------------------------------------------------------------------------

struct BendTile {
    bool m_Plain;  // unsorted at the tile's corner
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    int8_t m_Column;  // segment; -1: none
    int8_t m_Extension;
    uint16_t m_Segments;
    int8_t m_Tunnel;  // side; -1: none
};
// A 20 wide box at 6 leaves 6 free on both sides of the 32 unit tile. A 26 wide one reaches from 6
// to the far edge, or from 0 to 26 when placed at the corner.
constexpr TrackPaintXYZ X20 = {32, 20, 4}, Y20 = {20, 32, 4}, X26 = {32, 26, 4}, Y26 = {26, 32, 4};
constexpr TrackPaintBox AT_X = {0, 6, 0}, AT_Y = {6, 0, 0}, AT_0 = {0, 0, 0};
// Directions 0 and 1 of types 38 and 39.
constexpr BendTile BENDS[2][8] = {
    {{false, X20, AT_X, 4, 0, track_segs(0, 4, 6, 7), 0},
     {true, X26, AT_0, 5, 0, track_segs(0, 1, 4, 5, 6, 7), -1},
     {false, X26, AT_X, -1, 0, track_segs(2, 3, 4, 6, 7, 8), -1},
     {false, X20, AT_X, 4, 0, track_segs(3, 4, 6, 7), -1},
     {false, Y20, AT_Y, 4, 0, track_segs(2, 4, 5, 8), -1},
     {true, Y26, AT_0, 6, 1, track_segs(0, 2, 4, 5, 6, 8), -1},
     {false, Y26, AT_Y, -1, 0, track_segs(1, 3, 4, 5, 7, 8), -1},
     {false, Y20, AT_Y, 4, 0, track_segs(1, 4, 5, 8), 1}},
    {{false, X20, AT_X, 4, 0, track_segs(2, 4, 6, 7), 0},
     {false, X26, AT_X, 8, 0, track_segs(2, 3, 4, 6, 7, 8), -1},
     {true, X26, AT_0, -1, 0, track_segs(0, 1, 4, 5, 6, 7), -1},
     {false, X20, AT_X, 4, 0, track_segs(1, 4, 6, 7), -1},
     {false, Y20, AT_Y, 4, 0, track_segs(3, 4, 5, 8), -1},
     {false, Y26, AT_Y, 7, 0, track_segs(1, 3, 4, 5, 7, 8), -1},
     {true, Y26, AT_0, -1, 0, track_segs(0, 2, 4, 5, 6, 8), -1},
     {false, Y20, AT_Y, 4, 0, track_segs(0, 4, 5, 8), 1}},
};

// Works for 38 and 39 alone, since TYPE picks the table row. Images follow table order, so moving
// a row changes its sprites: bend<39>(5) is the second tile of direction 1, upright 16445 + 5 =
// 16450 and alternate 16450 + 10251 = 26701.
template <int TYPE>
constexpr Tile bend(int i) {
    const BendTile& b = BENDS[TYPE - 38][i];
    const uint32_t image = (TYPE == 38 ? 16437 : 16445) + uint32_t(i);
    Tile t{};
    t.m_Track = true;
    t.m_Upright[0] = b.m_Plain ? tile_plain(image, {0, 0}, b.m_Length) : tile_box(image, b.m_Length, b.m_Box);
    t.m_Column = b.m_Column >= 0;
    // The -1 of a tile without a column is copied too, so this means nothing unless m_Column is
    // set.
    t.m_ColumnSegment = b.m_Column;
    t.m_Extension = b.m_Extension;
    t.m_Segments = b.m_Segments;
    if (b.m_Tunnel >= 0)
        t.m_Tunnel = {b.m_Tunnel, 0, 0};
    t.m_Top = 32;
    // The alternate is boxed even where the upright is plain; its box then starts at the tile's
    // corner, with the bottom at -2.
    t.m_Alternate = tile_box(image + 10251, b.m_Length, {b.m_Box.m_X, b.m_Box.m_Y, -2});
    t.m_AlternateColumnZ = 33;
    return t;
}
constexpr auto BEND_38 = tile_painters<bend<38>, 8>();
constexpr auto BEND_39 = tile_painters<bend<39>, 8>();

// ---- Vertical loops --------------------------------------------------------------------------------

// One sprite per tile: unsorted on the low and top tiles, boxed from its offset on the sides.
struct LoopTile {
    uint32_t m_Image;  // 0: the two top tiles between the drawn halves
    bool m_Side;
    int8_t m_Z;
    TrackPaintXY m_Offset;
    TrackPaintXYZ m_Length;
    int8_t m_Extension;  // the low tiles' column; 0: none
    uint16_t m_Segments;
    int8_t m_Tunnel;
    int16_t m_Top;
};
// Brace initialisation rejects narrowing from int parameters, hence the casts. The extension must
// not be 0 on a low tile, as loop reads that as no column.
constexpr LoopTile loop_low(uint32_t image, TrackPaintXY at, TrackPaintXYZ length, int extension, uint16_t segments,
                            int top, int tunnel = -1) {
    return {image, false, 0, at, length, int8_t(extension), segments, int8_t(tunnel), int16_t(top)};
}
constexpr LoopTile loop_side(uint32_t image, TrackPaintXY at, TrackPaintXYZ length, uint16_t segments) {
    return {image, true, 0, at, length, 0, segments, -1, 168};
}
constexpr LoopTile loop_top(uint32_t image, TrackPaintXY at, TrackPaintXYZ length, uint16_t segments) {
    return {image, false, 32, at, length, 0, segments, -1, 48};
}
// Only the image is read, because loop returns before it looks at the other fields. The height 48
// is repeated there as a literal, so change both.
constexpr LoopTile LOOP_GAP = {0, false, 0, {}, {}, 0, 0, -1, 48};

// By type, direction and tile. Type 40 numbers its images upwards from 16597 to 16612, type 41
// downwards from 16628 to 16613. From either end a row has two low tiles, a side and a top, then
// the gap pair in the middle.
constexpr LoopTile LOOPS[2][2][10] = {
    {{loop_low(16597, {0, 6}, {32, 20, 4}, 8, track_segs(0, 1, 4, 5, 6, 7), 56, 0),
      loop_low(16598, {0, 0}, {32, 26, 4}, 20, track_segs(0, 1, 4, 5, 6, 7), 72),
      loop_side(16599, {16, 0}, {3, 16, 120}, track_segs(1, 4, 5, 7)),
      loop_top(16600, {0, 0}, {32, 16, 4}, track_segs(0, 1, 4, 5, 6, 7)), LOOP_GAP, LOOP_GAP,
      loop_top(16601, {0, 16}, {32, 16, 4}, track_segs(2, 3, 4, 6, 7, 8)),
      loop_side(16602, {10, 16}, {4, 16, 120}, track_segs(2, 4, 6, 8)),
      loop_low(16603, {0, 6}, {32, 26, 4}, 16, track_segs(2, 3, 4, 6, 7, 8), 72),
      loop_low(16604, {0, 6}, {32, 20, 4}, 8, track_segs(2, 3, 4, 6, 7, 8), 56)},
     {loop_low(16605, {6, 0}, {20, 32, 4}, 8, track_segs(0, 2, 4, 5, 6, 8), 56),
      loop_low(16606, {14, 0}, {2, 32, 64}, 15, track_segs(0, 2, 4, 5, 6, 8), 72),
      loop_side(16607, {0, 12}, {16, 3, 120}, track_segs(0, 4, 5, 6)),
      loop_top(16608, {0, 0}, {16, 32, 4}, track_segs(0, 2, 4, 5, 6, 8)), LOOP_GAP, LOOP_GAP,
      loop_top(16609, {16, 0}, {16, 32, 4}, track_segs(1, 3, 4, 5, 7, 8)),
      loop_side(16610, {16, 16}, {16, 2, 120}, track_segs(3, 4, 7, 8)),
      loop_low(16611, {6, 0}, {26, 32, 4}, 10, track_segs(1, 3, 4, 5, 7, 8), 72),
      loop_low(16612, {6, 0}, {20, 32, 8}, 6, track_segs(1, 3, 4, 5, 7, 8), 56, 1)}},
    {{loop_low(16628, {0, 6}, {32, 20, 8}, 8, track_segs(0, 2, 4, 6, 7), 56, 0),
      loop_low(16627, {0, 6}, {32, 26, 4}, 8, track_segs(0, 2, 4, 6, 7), 72),
      loop_side(16626, {16, 16}, {2, 16, 120}, track_segs(1, 4, 5, 7)),
      loop_top(16625, {0, 16}, {32, 16, 4}, track_segs(2, 3, 4, 6, 7, 8)), LOOP_GAP, LOOP_GAP,
      loop_top(16624, {0, 0}, {32, 16, 4}, track_segs(0, 1, 4, 5, 6, 7)),
      loop_side(16623, {12, 0}, {3, 16, 120}, track_segs(0, 4, 5, 6)),
      loop_low(16622, {0, 14}, {32, 2, 64}, 12, track_segs(0, 1, 4, 5, 6, 7), 72),
      loop_low(16621, {0, 6}, {32, 20, 4}, 8, track_segs(0, 1, 4, 5, 6, 7), 56)},
     {loop_low(16620, {6, 0}, {20, 32, 4}, 8, track_segs(1, 3, 4, 5, 7, 8), 56),
      loop_low(16619, {6, 0}, {26, 32, 4}, 16, track_segs(1, 3, 4, 5, 7, 8), 72),
      loop_side(16618, {16, 10}, {16, 4, 120}, track_segs(1, 4, 5, 7)),
      loop_top(16617, {16, 0}, {16, 32, 4}, track_segs(1, 3, 4, 5, 7, 8)), LOOP_GAP, LOOP_GAP,
      loop_top(16616, {0, 0}, {16, 32, 4}, track_segs(0, 2, 4, 5, 6, 8)),
      loop_side(16615, {0, 16}, {16, 2, 120}, track_segs(2, 4, 6, 8)),
      loop_low(16614, {0, 0}, {26, 32, 4}, 20, track_segs(0, 2, 4, 5, 6, 8), 72),
      loop_low(16613, {6, 0}, {20, 32, 4}, 8, track_segs(0, 2, 4, 5, 6, 8), 56, 1)}},
};

template <int TYPE>
constexpr Tile loop(int i) {
    // For type 40, i = 13 is direction 1, tile 3: image 16608, a top tile drawn at height 32.
    const LoopTile& p = LOOPS[TYPE - 40][i / 10][i % 10];
    if (p.m_Image == 0)
        return tile_inner(48);
    Tile t{};
    t.m_Track = true;
    t.m_Upright[0] = p.m_Side ? tile_box(p.m_Image, p.m_Length, {p.m_Offset.m_X, p.m_Offset.m_Y, 0})
                              : tile_plain(p.m_Image, p.m_Offset, p.m_Length);
    // A side's box starts at the same offset as its sprite, but tile_box is not given the sprite's
    // offset, so it is set here.
    t.m_Upright[0].m_Offset = p.m_Offset;
    t.m_Upright[0].m_Z = p.m_Z;
    t.m_Column = p.m_Extension != 0;
    t.m_Extension = p.m_Extension;
    t.m_Segments = p.m_Segments;
    // Tunnel type 1 at -8, the same values as end A of track type 4 in the slopes.
    if (p.m_Tunnel >= 0)
        t.m_Tunnel = {p.m_Tunnel, 1, -8};
    t.m_Top = p.m_Top;
    return t;
}
// Loops have no alternate sprite to hand over to, so they do not use tile_painters as the bends
// do. The 20 entries below are two directions of ten tiles.
template <int TYPE>
constexpr TileList loop_ops(int i) {
    return tile_single_of<loop<TYPE>>(i);
}
constexpr auto LOOP_40 = track_list_painters<loop_ops<40>, 20>();
constexpr auto LOOP_41 = track_list_painters<loop_ops<41>, 20>();

}  // namespace rt62
