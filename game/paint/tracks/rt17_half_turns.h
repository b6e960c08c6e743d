/*
 * Paints each half-turn tile in one of two versions prepared at compile time, one on wood and one
 * on metal. The FOUR and SEVEN tables hold the data of both versions side by side, by quarter and
 * tile; half_tile picks one version out of a row, and half_ops turns it into the operations behind
 * the painter arrays. At paint time paint_half compares the general support height with the
 * track's height, then calls the painter with the same index from the wooden or the metal array.
 * half_ring gathers the paint_half functions of one set into an array. The set, the table sizes
 * and the index must agree throughout: 16 tiles for the four-tile sets and 28 for the seven-tile
 * ones.
 */
#pragma once
// Ride type 17's half turns of two quarters a step apart (types 87 to 94). Each tile stands
// on a wooden column where the tile's support height so far is below the track, else on one
// metal column (or none), which also changes the segments it takes, those it leaves at the
// track's height and an end tile's tunnel offset.
#include <array>
#include <utility>

#include "game/paint/paint_supports.h"
#include "game/paint/tracks/rt17_turns.h"

namespace rt17 {

// Q and S are the climbing sets, R and T the descending ones; Q and R have four tiles a quarter, S
// and T seven.
enum Half { HALF_Q, HALF_R, HALF_S, HALF_T };  // climbing and descending, four and seven tiles

// Tells whether a tile draws a second sprite and which tall box that sprite gets. In both tables
// only the last tile of quarter 1 (X) and the first tile of quarter 3 (Y) have one.
enum TallKind : uint8_t { TALL_NONE, TALL_X_SECOND, TALL_Y_SECOND };

struct HalfTile {
    // False for a tile the track passes without a sprite. Its supports and segments still count.
    bool m_Sprite;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_At;
    TallKind m_Second;
    int8_t m_Wood;                         // -1: none
    int8_t m_Segment, m_Type;              // metal column; segment -1: none
    // Climbing and descending sets share a row, and only these two numbers and the tunnel offsets
    // tell them apart. In quarter 0 of SEVEN the columns climb by 1, 3, 5, 7 and descend by 7, 5,
    // 3, 1.
    int8_t m_Extension[2];                 // climbing set, descending set
    // On end tiles m_Wooden and m_Raised never overlap and together make up all nine segments,
    // while m_Metal is m_Wooden less one segment. The first row of FOUR takes 2, 4, 6, 7, 8 and
    // raises 0, 1, 3, 5 on wood, but takes only 2, 4, 6, 7 on metal.
    uint16_t m_Wooden, m_Raised, m_Metal;  // taken (wooden case), at h (wooden case), taken (metal case)
    int8_t m_TunnelSide;                   // -1: none
    int8_t m_TunnelOffset[2];              // metal case: climbing set, descending set
};

constexpr TrackPaintXYZ Q16 = {16, 16, 2};
constexpr TrackPaintXYZ WIDE = {32, 16, 2};
constexpr TrackPaintXYZ DEEP = {16, 32, 2};
// Segment 0 and tunnel side 0 are valid, so an empty tile needs -1 in those fields rather than
// zero.
constexpr HalfTile NO_TILE = {false, {}, {}, TALL_NONE, -1, -1, 0, {0, 0}, 0, 0, 0, -1, {0, 0}};

// For the first and last tile of a quarter. The metal column is on segment 4 in each of them, and
// a tunnel is given only where the row names a side.
constexpr HalfTile end_tile(TrackPaintXYZ length, TrackPaintBox at, TallKind second, int wood, int type, int e_up,
                            int e_down, uint16_t wooden, uint16_t raised, uint16_t metal, int side = -1, int up = 0,
                            int down = 0) {
    return {true,
            length,
            at,
            second,
            int8_t(wood),
            4,
            int8_t(type),
            {int8_t(e_up), int8_t(e_down)},
            wooden,
            raised,
            metal,
            int8_t(side),
            {int8_t(up), int8_t(down)}};
}
// For drawn tiles inside a quarter. They take the same segments on wood and on metal, so `taken`
// fills both fields, and they have no tunnel. A segment of -1 leaves the metal version without a
// column, as on the small 16 by 16 tiles.
constexpr HalfTile part_tile(TrackPaintXYZ length, TrackPaintBox at, int wood, int segment, int type, int e_up,
                             int e_down, uint16_t taken, uint16_t raised = 0) {
    return {
        true,  length, at,    TALL_NONE, int8_t(wood), int8_t(segment), int8_t(type), {int8_t(e_up), int8_t(e_down)},
        taken, raised, taken, -1,        {0, 0}};
}
// In the metal case such a tile has no column and takes no segments, since only the wooden fields
// are filled.
constexpr HalfTile gap_tile(int wood, uint16_t raised) {
    HalfTile t = NO_TILE;
    t.m_Wood = int8_t(wood);
    t.m_Raised = raised;
    return t;
}

// Four-tile quarters by quarter q and tile k.
constexpr HalfTile FOUR[4][4] = {
    {end_tile(X_BOX, X_AT, TALL_NONE, 10, 1, 2, 6, track_segs(2, 4, 6, 7, 8), track_segs(0, 1, 3, 5),
              track_segs(2, 4, 6, 7), 0, 0, 8),
     gap_tile(8, 0), part_tile(Q16, {16, 16, 0}, -1, -1, 0, 0, 0, track_segs(3, 4, 7, 8)),
     end_tile(Y_BOX, Y_AT, TALL_NONE, 10, 2, 6, 2, track_segs(1, 4, 5, 7, 8), track_segs(0, 2, 3, 6),
              track_segs(1, 4, 5, 8), 1, 8, 0)},
    {end_tile(Y_BOX, Y_AT, TALL_NONE, 11, 2, 2, 6, track_segs(3, 4, 5, 7, 8), track_segs(0, 1, 2, 6),
              track_segs(3, 4, 5, 8)),
     gap_tile(9, 0), part_tile(Q16, {16, 0, 0}, -1, -1, 0, 0, 0, track_segs(1, 4, 5, 7)),
     end_tile(X_BOX, X_AT, TALL_X_SECOND, 11, 1, 6, 2, track_segs(0, 4, 5, 6, 7), track_segs(1, 2, 3, 8),
              track_segs(0, 4, 6, 7), 0, 8, 0)},
    {end_tile(TALL_X, TALL_X_AT, TALL_NONE, 8, 1, 2, 6, track_segs(1, 4, 5, 6, 7), track_segs(0, 2, 3, 8),
              track_segs(1, 4, 6, 7)),
     gap_tile(10, 0), part_tile(Q16, {0, 0, 27}, -1, -1, 0, 0, 0, track_segs(0, 4, 5, 6)),
     end_tile(TALL_Y, TALL_Y_AT, TALL_NONE, 8, 2, 6, 2, track_segs(2, 4, 5, 6, 8), track_segs(0, 1, 3, 7),
              track_segs(2, 4, 5, 8))},
    {end_tile(Y_BOX, Y_AT, TALL_Y_SECOND, 9, 2, 2, 6, track_segs(0, 4, 5, 6, 8), track_segs(1, 2, 3, 7),
              track_segs(0, 4, 5, 8), 1, 0, 8),
     gap_tile(11, 0), part_tile(Q16, {0, 16, 0}, -1, -1, 0, 0, 0, track_segs(2, 4, 6, 8)),
     end_tile(X_BOX, X_AT, TALL_NONE, 9, 1, 6, 2, track_segs(3, 4, 6, 7, 8), track_segs(0, 1, 2, 5),
              track_segs(3, 4, 6, 7))},
};

// Seven-tile quarters by quarter q and tile k.
constexpr HalfTile SEVEN[4][7] = {
    {end_tile(X_BOX, X_AT, TALL_NONE, 6, 1, 1, 7, track_segs(2, 4, 6, 7, 8), track_segs(0, 1, 3, 5),
              track_segs(2, 4, 6, 7), 0, 0, 8),
     gap_tile(-1, track_segs(0, 5, 6)), part_tile(WIDE, {0, 16, 0}, 10, 8, 1, 3, 5, track_segs(2, 3, 4, 6, 7, 8)),
     part_tile(Q16, {0, 0, 0}, 8, -1, 0, 0, 0, track_segs(0, 4, 5, 6), track_segs(1, 2, 7, 8)),
     gap_tile(-1, track_segs(0, 5, 6)), part_tile(DEEP, {16, 0, 0}, 10, 7, 2, 5, 3, track_segs(1, 3, 4, 5, 7, 8)),
     end_tile(Y_BOX, Y_AT, TALL_NONE, 7, 2, 7, 1, track_segs(1, 4, 5, 7, 8), track_segs(0, 2, 3, 6),
              track_segs(1, 4, 5, 8), 1, 8, 0)},
    {end_tile(Y_BOX, Y_AT, TALL_NONE, 7, 2, 1, 7, track_segs(3, 4, 5, 7, 8), track_segs(0, 1, 2, 6),
              track_segs(3, 4, 5, 8)),
     gap_tile(-1, track_segs(2, 6, 8)), part_tile(DEEP, {16, 0, 0}, 11, 7, 2, 3, 5, track_segs(1, 3, 4, 5, 7, 8)),
     part_tile(Q16, {0, 16, 0}, 9, -1, 0, 0, 0, track_segs(2, 4, 6, 8), track_segs(0, 3, 5, 7)),
     gap_tile(-1, track_segs(2, 6, 8)), part_tile(WIDE, {0, 0, 0}, 11, 5, 1, 5, 3, track_segs(0, 1, 4, 5, 6, 7)),
     end_tile(X_BOX, X_AT, TALL_X_SECOND, 6, 1, 7, 1, track_segs(0, 4, 5, 6, 7), track_segs(1, 2, 3, 8),
              track_segs(0, 4, 6, 7), 0, 8, 0)},
    {end_tile(TALL_X, TALL_X_AT, TALL_NONE, 6, 1, 1, 7, track_segs(1, 4, 5, 6, 7), track_segs(0, 2, 3, 8),
              track_segs(1, 4, 6, 7)),
     gap_tile(-1, track_segs(3, 7, 8)), part_tile(WIDE, {0, 0, 27}, 8, 5, 1, 4, 6, track_segs(0, 1, 4, 5, 6, 7)),
     part_tile(Q16, {16, 16, 27}, 10, -1, 0, 0, 0, track_segs(3, 4, 7, 8), track_segs(1, 2, 5, 6)),
     gap_tile(-1, track_segs(3, 7, 8)), part_tile(DEEP, {0, 0, 27}, 8, 6, 2, 6, 4, track_segs(0, 2, 4, 5, 6, 8)),
     end_tile(TALL_Y, TALL_Y_AT, TALL_NONE, 7, 2, 7, 1, track_segs(2, 4, 5, 6, 8), track_segs(0, 1, 3, 7),
              track_segs(2, 4, 5, 8))},
    {end_tile(Y_BOX, Y_AT, TALL_Y_SECOND, 7, 2, 1, 7, track_segs(0, 4, 5, 6, 8), track_segs(1, 2, 3, 7),
              track_segs(0, 4, 5, 8), 1, 0, 8),
     gap_tile(-1, track_segs(1, 5, 6)), part_tile(DEEP, {0, 0, 0}, 9, 6, 2, 3, 5, track_segs(0, 2, 4, 5, 6, 8)),
     part_tile(Q16, {16, 0, 0}, 11, -1, 0, 0, 0, track_segs(1, 4, 5, 7), track_segs(0, 3, 6, 8)),
     gap_tile(-1, track_segs(1, 5, 6)), part_tile(WIDE, {0, 16, 0}, 9, 8, 1, 5, 3, track_segs(2, 3, 4, 6, 7, 8)),
     end_tile(X_BOX, X_AT, TALL_NONE, 6, 1, 7, 1, track_segs(3, 4, 6, 7, 8), track_segs(0, 1, 2, 5),
              track_segs(3, 4, 6, 7))},
};

// The index i is quarter * tiles + tile. For HALF_R and i = 15 that is quarter 3, tile 3; two
// drawn tiles come before it, so the image is 0x4F73 + 3 * 3 + 2 = 0x4F7E.
constexpr Tile half_tile(Half set, bool metal, int i) {
    const bool four = set == HALF_Q || set == HALF_R;
    const int tiles = four ? 4 : 7;
    const int q = i / tiles;
    const int k = i % tiles;
    const HalfTile& h = four ? FOUR[q][k] : SEVEN[q][k];
    // Picks the climbing or descending member of the paired fields.
    const int which = (set == HALF_Q || set == HALF_S) ? 0 : 1;
    Tile t;
    t.m_TunnelLast = true;
    if (h.m_Sprite) {
        // Images by quarter, in the order of the drawn tiles; the two second images after them.
        int j = 0;
        // Gaps have no image, so the tile number cannot serve as the image number. In SEVEN, tiles
        // 1 and 4 are gaps and tile 6 has j = 4.
        for (int n = 0; n < k; ++n)
            j += (four ? FOUR[q][n] : SEVEN[q][n]).m_Sprite;
        const uint32_t base = four ? (which ? 0x4F73 : 0x4F65) : (which ? 0x4F97 : 0x4F81);
        // The number of drawn tiles in a quarter: 3 of 4, or 5 of 7. It must follow the tables if
        // a tile gains or loses its sprite.
        const int per = four ? 3 : 5;
        t.m_Image = base + uint32_t(per * q + j);
        t.m_Length = h.m_Length;
        t.m_At = h.m_At;
        if (h.m_Second != TALL_NONE) {
            // The second images come after all four quarters. For HALF_Q they are 0x4F65 + 12 =
            // 0x4F71 and then 0x4F72, and HALF_R's images start right after at 0x4F73.
            t.m_Second = base + uint32_t(4 * per + (h.m_Second == TALL_X_SECOND ? 0 : 1));
            t.m_SecondLength = h.m_Second == TALL_X_SECOND ? TALL_X : TALL_Y;
            t.m_SecondAt = h.m_Second == TALL_X_SECOND ? TALL_X_AT : TALL_Y_AT;
        }
    }
    t.m_Blocked = metal ? h.m_Metal : h.m_Wooden;
    // Only one kind of support is filled in; the fields of the other keep the defaults of Tile.
    if (!metal) {
        t.m_Support = h.m_Wood;
        t.m_Raised = h.m_Raised;
    } else {
        t.m_MetalSegment = h.m_Segment;
        t.m_MetalType = h.m_Type;
        t.m_Extension = h.m_Extension[which];
    }
    // On wood the tunnel is at the track's own height. On metal the first tile of FOUR has offset
    // 0 when climbing and 8 when descending.
    if (h.m_TunnelSide >= 0)
        t.m_Tunnel = {h.m_TunnelSide, 6, int8_t(metal ? h.m_TunnelOffset[which] : 0)};
    return t;
}

// Fixes the set and the support as template arguments, leaving a function of the index alone for
// track_list_painters to expand.
template <Half SET, bool METAL>
constexpr List half_ops(int i) {
    return tile_ops(half_tile(SET, METAL, i));
}

// Four quarters of four tiles make 16, and of seven tiles 28. An index of 16 here would already
// ask for a fifth row of FOUR.
constexpr auto Q_WOOD = track_list_painters<half_ops<HALF_Q, false>, 16>();
constexpr auto Q_METAL = track_list_painters<half_ops<HALF_Q, true>, 16>();
constexpr auto R_WOOD = track_list_painters<half_ops<HALF_R, false>, 16>();
constexpr auto R_METAL = track_list_painters<half_ops<HALF_R, true>, 16>();
constexpr auto S_WOOD = track_list_painters<half_ops<HALF_S, false>, 28>();
constexpr auto S_METAL = track_list_painters<half_ops<HALF_S, true>, 28>();
constexpr auto T_WOOD = track_list_painters<half_ops<HALF_T, false>, 28>();
constexpr auto T_METAL = track_list_painters<half_ops<HALF_T, true>, 28>();

// The set is chosen at compile time and the support at run time. The pointer leads to a constant
// array that lives as long as the program and carries no length, so the caller must keep its index
// within the set.
template <Half SET>
constexpr const TrackPainter* half_painters(bool metal) {
    if constexpr (SET == HALF_Q)
        return metal ? Q_METAL.data() : Q_WOOD.data();
    else if constexpr (SET == HALF_R)
        return metal ? R_METAL.data() : R_WOOD.data();
    else if constexpr (SET == HALF_S)
        return metal ? S_METAL.data() : S_WOOD.data();
    else
        return metal ? T_METAL.data() : T_WOOD.data();
}

// A tile whose support height so far is not below the track takes the metal case.
template <Half SET, int I>
void paint_half(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
    // Equal heights count as metal: with the track at 96, a support height of 96 gives metal and
    // 95 gives wood. The choice is made before the painter runs, so it rests on what earlier
    // drawing left behind and not on this tile's own supports.
    const bool metal = g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height >= uint16_t(height);
    half_painters<SET>(metal)[I](element, direction, height, sequence);
}
// Makes one paint_half for each index in the sequence, in order, so an element's position is its
// quarter and tile. The sequence must have 16 indices for Q and R and 28 for S and T.
template <Half SET, size_t... I>
constexpr std::array<TrackPainter, sizeof...(I)> half_ring(std::index_sequence<I...>) {
    return {paint_half<SET, int(I)>...};
}

}  // namespace rt17
