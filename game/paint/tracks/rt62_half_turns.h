/*
 * Expands two tables, one for the small turn and one for the large, into four painter lists at
 * compile time. The tables describe the climbing sets; half_tile derives the descending ones by
 * shifting the images and swapping extensions and tunnel offsets, so an edit to a row affects
 * both. Unlike the S-bends, all four directions are listed, one after the other, and half_ops
 * turns each resulting Tile into its paint list.
 */
#pragma once
// Ride types 62 and 64: the half turns a step apart (track types 87 to 94), two quarter turns
// of four or seven tiles, one form only, a column on every tile that carries one.
#include "game/paint/tracks/rt62_tiles.h"

namespace rt62 {

// A tile of the climbing sets; the descending sets have their sprites further on, the two
// extensions exchanged and the entry and exit tunnels' offsets exchanged.
struct HalfTile {
    // The second is empty except on the tiles built by half2, which add a thin slab behind the
    // main sprite's box.
    TileSprite m_Sprites[2];
    int8_t m_Column;  // 0: none, 1: the set's first extension, 2: its second
    uint16_t m_Segments;
    int8_t m_Tunnel;  // side; -1: none
    bool m_Raised;    // the climbing set's tunnel 8 up
};
constexpr HalfTile half(uint32_t image, TrackPaintXYZ length, TrackPaintBox box, int column, uint16_t segments,
                        int tunnel = -1, bool raised = false) {
    return {{tile_box(image, length, box), {}}, int8_t(column), segments, int8_t(tunnel), raised};
}
constexpr HalfTile half2(uint32_t image, TrackPaintXYZ length, TrackPaintBox box, uint32_t second,
                         TrackPaintXYZ second_length, TrackPaintBox second_box, int column, uint16_t segments,
                         int tunnel, bool raised) {
    return {{tile_box(image, length, box), tile_box(second, second_length, second_box)},
            int8_t(column),
            segments,
            int8_t(tunnel),
            raised};
}
// The missing image is what marks a gap: half_tile returns a bare inner tile and reads none of the
// other fields.
constexpr HalfTile HALF_GAP = {{}, 0, 0, -1, false};
constexpr TrackPaintXYZ HX = {32, 20, 4}, HY = {20, 32, 4}, SLAB_X = {32, 1, 27}, SLAB_Y = {1, 32, 27};
constexpr TrackPaintBox HX_AT = {0, 6, 0}, HY_AT = {6, 0, 0}, SLAB_X_AT = {0, 27, 0}, SLAB_Y_AT = {27, 0, 0};

// Four directions of four tiles. In each, the first tile has column 1 and the last column 2.
// Tunnels appear at the first tile of directions 0 and 3 and, raised, at the last tile of
// directions 0 and 1.
constexpr HalfTile HALF_SMALL[16] = {
    half(16497, HX, HX_AT, 1, track_segs(2, 4, 6, 7, 8), 0, false),
    HALF_GAP,
    half(16498, {16, 16, 4}, {16, 16, 0}, 0, track_segs(3, 4, 7, 8)),
    half(16499, HY, HY_AT, 2, track_segs(1, 4, 5, 7, 8), 1, true),
    half(16500, HY, HY_AT, 1, track_segs(3, 4, 5, 7, 8)),
    HALF_GAP,
    half(16501, {16, 16, 4}, {16, 0, 0}, 0, track_segs(1, 4, 5, 7)),
    half2(16502, HX, HX_AT, 16509, SLAB_X, SLAB_X_AT, 2, track_segs(0, 4, 5, 6, 7), 0, true),
    half(16503, SLAB_X, SLAB_X_AT, 1, track_segs(1, 4, 5, 6, 7)),
    HALF_GAP,
    half(16504, {16, 16, 2}, {0, 0, 27}, 0, track_segs(0, 4, 5, 6)),
    half(16505, SLAB_Y, SLAB_Y_AT, 2, track_segs(2, 4, 5, 6, 8)),
    half2(16506, HY, HY_AT, 16510, SLAB_Y, SLAB_Y_AT, 1, track_segs(0, 4, 5, 6, 8), 1, false),
    HALF_GAP,
    half(16507, {16, 16, 4}, {0, 16, 0}, 0, track_segs(2, 4, 6, 8)),
    half(16508, HX, HX_AT, 2, track_segs(3, 4, 6, 7, 8)),
};
// Four directions of seven tiles, with columns and tunnels at the first and last tiles as in the
// small table.
constexpr HalfTile HALF_LARGE[28] = {
    half(16453, HX, HX_AT, 1, track_segs(2, 4, 6, 7, 8), 0, false),
    HALF_GAP,
    half(16454, {32, 16, 4}, {0, 16, 0}, 0, track_segs(2, 3, 4, 6, 7, 8)),
    half(16455, {16, 16, 4}, {0, 0, 0}, 0, track_segs(0, 4, 5, 6)),
    HALF_GAP,
    half(16456, {16, 32, 4}, {16, 0, 0}, 0, track_segs(1, 3, 4, 5, 7, 8)),
    half(16457, HY, HY_AT, 2, track_segs(1, 4, 5, 7, 8), 1, true),
    half(16458, HY, HY_AT, 1, track_segs(3, 4, 5, 7, 8)),
    HALF_GAP,
    half(16459, {16, 32, 4}, {16, 0, 0}, 0, track_segs(1, 3, 4, 5, 7, 8)),
    half(16460, {16, 16, 4}, {0, 16, 0}, 0, track_segs(2, 4, 6, 8)),
    HALF_GAP,
    half(16461, {32, 16, 4}, {0, 0, 0}, 0, track_segs(0, 1, 4, 5, 6, 7)),
    half2(16462, HX, HX_AT, 16473, SLAB_X, SLAB_X_AT, 2, track_segs(0, 4, 5, 6, 7), 0, true),
    half(16463, SLAB_X, SLAB_X_AT, 1, track_segs(1, 4, 5, 6, 7)),
    HALF_GAP,
    half(16464, {32, 16, 2}, {0, 0, 27}, 0, track_segs(0, 1, 4, 5, 6, 7)),
    half(16465, {16, 16, 2}, {16, 16, 27}, 0, track_segs(3, 4, 7, 8)),
    HALF_GAP,
    half(16466, {16, 32, 2}, {0, 0, 27}, 0, track_segs(0, 2, 4, 5, 6, 8)),
    half(16467, SLAB_Y, SLAB_Y_AT, 2, track_segs(2, 4, 5, 6, 8)),
    half2(16468, HY, HY_AT, 16474, SLAB_Y, SLAB_Y_AT, 1, track_segs(0, 4, 5, 6, 8), 1, false),
    HALF_GAP,
    half(16469, {16, 32, 4}, {0, 0, 0}, 0, track_segs(0, 2, 4, 5, 6, 8)),
    half(16470, {16, 16, 4}, {16, 0, 0}, 0, track_segs(1, 4, 5, 7)),
    HALF_GAP,
    half(16471, {32, 16, 4}, {0, 16, 0}, 0, track_segs(2, 3, 4, 6, 7, 8)),
    half(16472, HX, HX_AT, 2, track_segs(3, 4, 6, 7, 8)),
};

// Set parameters: the tiles, the descending set's sprites further on, the two extensions.
template <bool LARGE, bool DESCENDING>
constexpr Tile half_tile(int i) {
    const HalfTile& h = LARGE ? HALF_LARGE[i] : HALF_SMALL[i];
    if (h.m_Sprites[0].m_Image == 0)
        return tile_inner(32);
    // The shift equals the number of images in the climbing set, second sprites included: 16497 to
    // 16510 are 14, so the small descending set starts at 16511. The large set's 22, from 16453 to
    // 16474, put its descending set at 16475. Adding an image to a table breaks this.
    const uint32_t k = DESCENDING ? (LARGE ? 22 : 14) : 0;
    const int8_t extensions[2] = {int8_t(LARGE ? 1 : 2), int8_t(LARGE ? 7 : 6)};
    Tile t{};
    t.m_Track = true;
    for (int n = 0; n < 2; ++n) {
        t.m_Upright[n] = h.m_Sprites[n];
        // An empty second slot must stay 0; shifted, it would become 14 or 22 and count as a
        // sprite.
        if (t.m_Upright[n].m_Image != 0)
            t.m_Upright[n].m_Image += k;
    }
    t.m_Column = h.m_Column != 0;
    // The test also keeps column 0 from giving index -1. On the small turn, column 1 gets
    // extension 2 when climbing and, with the index flipped, 6 when descending.
    if (t.m_Column)
        t.m_Extension = extensions[(h.m_Column - 1) ^ (DESCENDING ? 1 : 0)];
    t.m_Segments = h.m_Segments;
    // Climbing, the entry is at 0 and the exit at 8. Descending, the comparison turns both round,
    // so the entry is at 8 and the exit at 0.
    if (h.m_Tunnel >= 0)
        t.m_Tunnel = {h.m_Tunnel, 0, int8_t((h.m_Raised != DESCENDING) ? 8 : 0)};
    t.m_Top = 32;
    return t;
}
template <bool LARGE, bool DESCENDING>
constexpr TileList half_ops(int i) {
    return tile_single_of<half_tile<LARGE, DESCENDING>>(i);
}
// A and B are the small turn climbing and descending, C and D the large one. The counts must match
// the table sizes.
constexpr auto HALF_A = track_list_painters<half_ops<false, false>, 16>();
constexpr auto HALF_B = track_list_painters<half_ops<false, true>, 16>();
constexpr auto HALF_C = track_list_painters<half_ops<true, false>, 28>();
constexpr auto HALF_D = track_list_painters<half_ops<true, true>, 28>();

}  // namespace rt62
