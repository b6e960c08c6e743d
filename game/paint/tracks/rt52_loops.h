/*
 * Paints the vertical loops and the half turns from constant tables, most of the work being done
 * at compile time. A loop tile is one record that loop_ops turns into a list directly. A half-turn
 * tile is one record serving two sets, climbing and falling, and half_ops builds two lists from it
 * for each set, one on wooden columns and one on metal. While painting, paint_half_turn compares
 * the support height already recorded for the tile with the track's height and runs one of the
 * two. The sprites are not stored for half turns but counted from the table's order, so moving a
 * record changes its picture.
 */
#pragma once
// Ride type 52: the vertical loops (track types 40, 41) on metal columns, and the half turns a
// step apart (87 to 94), whose tiles stand on wooden columns where the land below is lower than
// the track and on metal ones (or none) elsewhere.
#include <array>
#include <utility>

#include "game/paint/paint_supports.h"
#include "game/paint/tracks/rt52.h"

namespace rt52 {

// ---- Vertical loops --------------------------------------------------------------------------------

// One sprite per tile in the plain track word, boxed from its offset; tiles 4 and 5 of the top
// draw nothing.
struct LoopTile {
    uint32_t m_Image;  // 0: nothing
    TrackPaintXY m_Offset;
    TrackPaintXYZ m_Length;
    int8_t m_Column;  // metal column's extension; 0: none
    uint16_t m_Segments;
    int8_t m_Tunnel;  // side; -1: none
    int16_t m_Top;
};
// Leaves every optional part out, so loop_ops adds nothing for this tile but the clearance of 48.
constexpr LoopTile loop_gap() { return {0, {}, {}, 0, 0, -1, 48}; }

// Directions 0 and 1, tiles 0 to 9.
constexpr LoopTile LOOP_40[2][10] = {
    {{23492, {0, 6}, {32, 20, 4}, 8, track_segs(0, 1, 4, 5, 6, 7), 0, 56},
     {23493, {0, 0}, {32, 26, 4}, 20, track_segs(0, 1, 4, 5, 6, 7), -1, 72},
     {23494, {16, 0}, {5, 16, 120}, 0, track_segs(1, 4, 5, 7), -1, 168},
     {23495, {0, 0}, {32, 16, 4}, 0, track_segs(0, 1, 4, 5, 6, 7), -1, 48},
     loop_gap(),
     loop_gap(),
     {23496, {0, 16}, {32, 16, 4}, 0, track_segs(2, 3, 4, 6, 7, 8), -1, 48},
     {23497, {10, 16}, {4, 16, 120}, 0, track_segs(2, 4, 6, 8), -1, 168},
     {23498, {0, 6}, {32, 26, 4}, 16, track_segs(2, 3, 4, 6, 7, 8), -1, 72},
     {23499, {0, 6}, {32, 20, 4}, 8, track_segs(2, 3, 4, 6, 7, 8), -1, 56}},
    {{23500, {6, 0}, {20, 32, 4}, 8, track_segs(0, 2, 4, 5, 6, 8), -1, 56},
     {23501, {14, 0}, {2, 32, 64}, 9, track_segs(0, 2, 4, 5, 6, 8), -1, 72},
     {23502, {0, 12}, {16, 3, 120}, 0, track_segs(0, 4, 5, 6), -1, 168},
     {23503, {0, 0}, {16, 32, 4}, 0, track_segs(0, 2, 4, 5, 6, 8), -1, 48},
     loop_gap(),
     loop_gap(),
     {23504, {16, 0}, {16, 32, 4}, 0, track_segs(1, 3, 4, 5, 7, 8), -1, 48},
     {23505, {16, 16}, {16, 4, 120}, 0, track_segs(3, 4, 7, 8), -1, 168},
     {23506, {6, 0}, {26, 32, 4}, 16, track_segs(1, 3, 4, 5, 7, 8), -1, 72},
     {23507, {6, 0}, {20, 32, 8}, 8, track_segs(1, 3, 4, 5, 7, 8), 1, 56}},
};
// Images run down from 23523 to 23508 in tile order, while LOOP_40's run up from 23492 to 23507.
// Each table has eight drawn tiles in each of two directions.
constexpr LoopTile LOOP_41[2][10] = {
    {{23523, {0, 6}, {32, 20, 8}, 8, track_segs(0, 2, 4, 6, 7), 0, 56},
     {23522, {0, 6}, {32, 26, 4}, 16, track_segs(0, 2, 4, 6, 7), -1, 72},
     {23521, {16, 16}, {4, 16, 120}, 0, track_segs(1, 4, 5, 7), -1, 168},
     {23520, {0, 16}, {32, 16, 4}, 0, track_segs(2, 3, 4, 6, 7, 8), -1, 48},
     loop_gap(),
     loop_gap(),
     {23519, {0, 0}, {32, 16, 4}, 0, track_segs(0, 1, 4, 5, 6, 7), -1, 48},
     {23518, {12, 0}, {3, 16, 120}, 0, track_segs(0, 4, 5, 6), -1, 168},
     {23517, {0, 14}, {32, 2, 64}, 9, track_segs(0, 1, 4, 5, 6, 7), -1, 72},
     {23516, {0, 6}, {32, 20, 4}, 8, track_segs(0, 1, 4, 5, 6, 7), -1, 56}},
    {{23515, {6, 0}, {20, 32, 4}, 8, track_segs(1, 3, 4, 5, 7, 8), -1, 56},
     {23514, {6, 0}, {26, 32, 4}, 16, track_segs(1, 3, 4, 5, 7, 8), -1, 72},
     {23513, {16, 10}, {16, 4, 120}, 0, track_segs(1, 4, 5, 7), -1, 168},
     {23512, {16, 0}, {16, 32, 4}, 0, track_segs(1, 3, 4, 5, 7, 8), -1, 48},
     loop_gap(),
     loop_gap(),
     {23511, {0, 0}, {16, 32, 4}, 0, track_segs(0, 2, 4, 5, 6, 8), -1, 48},
     {23510, {0, 16}, {16, 5, 120}, 0, track_segs(2, 4, 6, 8), -1, 168},
     {23509, {0, 0}, {26, 32, 4}, 20, track_segs(0, 2, 4, 5, 6, 8), -1, 72},
     {23508, {6, 0}, {20, 32, 4}, 8, track_segs(0, 2, 4, 5, 6, 8), 1, 56}},
};

constexpr List loop_ops(const LoopTile& t, int s) {
    List l;
    if (t.m_Image != 0) {
        // Tiles 3 and 6 are the ones beside the empty middle, and their sprites are drawn 32 above
        // the tile's base.
        const int dz = (s == 3 || s == 6) ? 32 : 0;
        l.Add(track_op_sprite(TRACK_COLOUR_T, t.m_Image, dz, t.m_Offset, t.m_Length));
    }
    if (t.m_Column != 0)
        l.Add(track_op_metal(4, 3, 0, t.m_Column));
    if (t.m_Segments != 0)
        l.Add(track_op_block(t.m_Segments));
    // Just the loop's near ends have one: tile 0 in direction 0 on side 0, and tile 9 in direction
    // 1 on side 1, in both tables.
    if (t.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tunnel, 7, -8));
    l.Add(track_op_general(t.m_Top));
    return l;
}
template <int TYPE>
constexpr List loop(int i) {
    // Index 17 is direction 1, tile 7. A TYPE other than 40 reads LOOP_41.
    const auto& rows = TYPE == 40 ? LOOP_40 : LOOP_41;
    return loop_ops(rows[i / 10][i % 10], i % 10);
}
// Tile 5 is tile 4's painter: the two top tiles between the drawn halves are one.
constexpr std::array<TrackPainter, 20> loop_painters(std::array<TrackPainter, 20> p) {
    // Both tiles are loop_gap in both tables, so their lists are equal and the picture stays the
    // same; what changes is that the two entries hold one painter. Entry 15 is tile 5 of direction
    // 1.
    p[5] = p[4];
    p[15] = p[14];
    return p;
}
constexpr auto LOOP_40_PAINTERS = loop_painters(track_list_painters<loop<40>, 20>());
constexpr auto LOOP_41_PAINTERS = loop_painters(track_list_painters<loop<41>, 20>());

// ---- Half turns ------------------------------------------------------------------------------------

// A tile of a half turn's quarter (group g, index i) in both sets of its family: the climbing
// set (88, 92) and the falling one (90, 94).
struct HalfTile {
    bool m_Track;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    int8_t m_Deck[2];  // upper pair's box z; 0: no upper pair
    int8_t m_Wood;     // -1: none
    int8_t m_Segment;  // metal column; -1: none
    int8_t m_Type;
    int8_t m_Extension[2];
    uint16_t m_Blocked;     // taken in either case
    uint16_t m_AlsoWood;    // taken as well over lower land
    uint16_t m_RaisedWood;  // left at the track's height over lower land
    int8_t m_Tunnel;        // side; -1: none
    int8_t m_TunnelMetal[2];
};

// The box is fixed at 3 high from z 0. Leaving out the tunnel arguments gives side -1, which
// half_ops skips.
constexpr HalfTile half(TrackPaintXY len, TrackPaintXY box, int deck0, int deck1, int wood, int segment, int type,
                        int e0, int e1, uint16_t blocked, uint16_t also, uint16_t raised, int tunnel = -1, int o0 = 0,
                        int o1 = 0) {
    return {true,
            {len.m_X, len.m_Y, 3},
            {box.m_X, box.m_Y, 0},
            {int8_t(deck0), int8_t(deck1)},
            int8_t(wood),
            int8_t(segment),
            int8_t(type),
            {int8_t(e0), int8_t(e1)},
            blocked,
            also,
            raised,
            int8_t(tunnel),
            {int8_t(o0), int8_t(o1)}};
}
// A tile without track. It may still have a wooden column or segments left at the track's height,
// and both apply only over lower land.
constexpr HalfTile half_gap(int wood, uint16_t raised) {
    return {false, {}, {}, {0, 0}, int8_t(wood), -1, 0, {0, 0}, 0, 0, raised, -1, {0, 0}};
}
// The same tile with the column but no track (the inner corner of a quarter).
constexpr HalfTile half_part(TrackPaintXY len, TrackPaintXY box, int deck, uint16_t blocked) {
    // Goes through half, so the tile does draw its track. It has no column of either kind, and
    // both sets share one deck height.
    return half(len, box, deck, deck, -1, -1, 0, 0, 0, blocked, 0, 0);
}

constexpr TrackPaintXY X20 = {32, 20}, Y20 = {20, 32}, Q16 = {16, 16};
constexpr TrackPaintXY AT_X = {0, 6}, AT_Y = {6, 0};

// Four groups, one per direction, of four tiles with one gap each. The extension pairs swap from
// end to end, 2 and 6 on the first tile and 6 and 2 on the last, since one set rises where the
// other falls.
constexpr HalfTile HALF_SMALL[4][4] = {
    {half(X20, AT_X, 27, 27, 4, 4, 1, 2, 6, track_segs(2, 4, 6, 7), track_segs(8), track_segs(0, 1, 3, 5), 0, 0, 8),
     half_gap(2, 0), half_part(Q16, {16, 16}, 27, track_segs(3, 4, 7, 8)),
     half(Y20, AT_Y, 27, 27, 4, 4, 2, 6, 2, track_segs(1, 4, 5, 8), track_segs(7), track_segs(0, 2, 3, 6), 1, 8, 0)},
    {half(Y20, AT_Y, 0, 0, 5, 4, 2, 2, 6, track_segs(3, 4, 5, 8), track_segs(7), track_segs(0, 1, 2, 6)),
     half_gap(3, 0), half_part(Q16, {16, 0}, 0, track_segs(1, 4, 5, 7)),
     half(X20, AT_X, 0, 0, 5, 4, 1, 6, 2, track_segs(0, 4, 6, 7), track_segs(5), track_segs(1, 2, 3, 8), 0, 8, 0)},
    {half(X20, AT_X, 27, 27, 2, 4, 1, 2, 6, track_segs(1, 4, 6, 7), track_segs(5), track_segs(0, 2, 3, 8)),
     half_gap(4, 0), half_part(Q16, {0, 0}, 27, track_segs(0, 4, 5, 6)),
     half(Y20, AT_Y, 27, 27, 2, 4, 2, 6, 2, track_segs(2, 4, 5, 8), track_segs(6), track_segs(0, 1, 3, 7))},
    {half(Y20, AT_Y, 0, 0, 3, 4, 2, 2, 6, track_segs(0, 4, 5, 8), track_segs(6), track_segs(1, 2, 3, 7), 1, 0, 8),
     half_gap(5, 0), half_part(Q16, {0, 16}, 0, track_segs(2, 4, 6, 8)),
     half(X20, AT_X, 0, 0, 3, 4, 1, 6, 2, track_segs(3, 4, 6, 7), track_segs(8), track_segs(0, 1, 2, 5))},
};

constexpr TrackPaintXY X16 = {32, 16}, Y16 = {16, 32};
// Four groups of seven tiles, with gaps at 1 and 4. Group 2 is the one whose deck height depends
// on the set: its first tile has the upper box at 27 when climbing and 33 when falling, its last
// the reverse.
constexpr HalfTile HALF_LARGE[4][7] = {
    {half(X20, AT_X, 27, 27, 0, 4, 1, 1, 7, track_segs(2, 4, 6, 7, 8), 0, track_segs(0, 1, 3, 5), 0, 0, 8),
     half_gap(-1, track_segs(0, 5, 6)), half(X16, {0, 16}, 27, 27, 4, 8, 1, 3, 5, track_segs(2, 3, 4, 6, 7, 8), 0, 0),
     half(Q16, {0, 0}, 27, 27, 2, -1, 0, 0, 0, track_segs(0, 4, 5, 6), 0, track_segs(1, 2, 7, 8)),
     half_gap(-1, track_segs(0, 5, 6)), half(Y16, {16, 0}, 27, 27, 4, 7, 2, 5, 3, track_segs(1, 3, 4, 5, 7, 8), 0, 0),
     half(Y20, AT_Y, 27, 27, 1, 4, 2, 7, 1, track_segs(1, 4, 5, 7, 8), 0, track_segs(0, 2, 3, 6), 1, 8, 0)},
    {half(Y20, AT_Y, 0, 0, 1, 4, 2, 1, 7, track_segs(3, 4, 5, 7, 8), 0, track_segs(0, 1, 2, 6)),
     half_gap(-1, track_segs(2, 6, 8)), half(Y16, {16, 0}, 0, 0, 5, 7, 2, 3, 5, track_segs(1, 3, 4, 5, 7, 8), 0, 0),
     half(Q16, {0, 16}, 0, 0, 3, -1, 0, 0, 0, track_segs(2, 4, 6, 8), 0, track_segs(0, 3, 5, 7)),
     half_gap(-1, track_segs(2, 6, 8)), half(X16, {0, 0}, 0, 0, 5, 5, 1, 5, 3, track_segs(0, 1, 4, 5, 6, 7), 0, 0),
     half(X20, AT_X, 0, 0, 0, 4, 1, 7, 1, track_segs(0, 4, 5, 6, 7), 0, track_segs(1, 2, 3, 8), 0, 8, 0)},
    {half({32, 27}, {0, 2}, 27, 33, 0, 4, 1, 1, 7, track_segs(1, 4, 5, 6, 7), 0, track_segs(0, 2, 3, 8)),
     half_gap(-1, track_segs(3, 7, 8)), half(X16, {0, 0}, 27, 33, 2, 5, 1, 4, 6, track_segs(0, 1, 4, 5, 6, 7), 0, 0),
     half(Q16, {16, 16}, 29, 29, 4, -1, 0, 0, 0, track_segs(3, 4, 7, 8), 0, track_segs(1, 2, 5, 6)),
     half_gap(-1, track_segs(3, 7, 8)), half(Y16, {0, 0}, 33, 27, 2, 6, 2, 6, 4, track_segs(0, 2, 4, 5, 6, 8), 0, 0),
     half({27, 32}, {2, 0}, 33, 27, 1, 4, 2, 7, 1, track_segs(2, 4, 5, 6, 8), 0, track_segs(0, 1, 3, 7))},
    {half(Y20, AT_Y, 0, 0, 1, 4, 2, 1, 7, track_segs(0, 4, 5, 6, 8), 0, track_segs(1, 2, 3, 7), 1, 0, 8),
     half_gap(-1, track_segs(1, 5, 6)), half(Y16, {0, 0}, 0, 0, 3, 6, 2, 3, 5, track_segs(0, 2, 4, 5, 6, 8), 0, 0),
     half(Q16, {16, 0}, 0, 0, 5, -1, 0, 0, 0, track_segs(1, 4, 5, 7), 0, track_segs(0, 3, 6, 8)),
     half_gap(-1, track_segs(1, 5, 6)), half(X16, {0, 16}, 0, 0, 3, 8, 1, 5, 3, track_segs(2, 3, 4, 6, 7, 8), 0, 0),
     half(X20, AT_X, 0, 0, 0, 4, 1, 7, 1, track_segs(3, 4, 6, 7, 8), 0, track_segs(0, 1, 2, 5))},
};

// The pairs run through the tiles with track in table order, the upper ones through groups 0
// and 2 only; the falling set's are the climbing set's moved on by one family's count.
template <size_t N>
constexpr List half_ops(const HalfTile (&table)[4][N], uint32_t lower, uint32_t upper, int set, bool metal, int r) {
    // Group and tile from the ring index: with seven tiles, r = 19 is group 2, tile 5.
    const int g = r / int(N), i = r % int(N);
    const HalfTile& t = table[g][i];
    List l;
    if (t.m_Track) {
        // j counts the tiles with track before this one, because gaps use up no sprite number. For
        // tile 5 of the large table, tiles 0, 2 and 3 count, so j is 3.
        int j = 0;
        for (int k = 0; k < i; ++k)
            j += table[g][k].m_Track ? 1 : 0;
        // Sprites per group: the tiles less one gap in the small table or two in the large, so 3
        // or 5. A table with another number of gaps would put later groups on wrong pictures.
        const int per = int(N) - (N == 4 ? 1 : 2);
        add_pair(l, lower + uint32_t(per * g + j), {{0, 0}, t.m_Length, t.m_Box});
        // Groups 1 and 3 hold 0 here, so g / 2 numbers groups 0 and 2 as 0 and 1. For type 92 at r
        // = 19, the lower pair is 23704 + 10 + 3 = 23717 and the upper 23724 + 5 + 3 = 23732.
        if (t.m_Deck[set] != 0)
            add_pair(l, upper + uint32_t(per * (g / 2) + j),
                     {{0, 0}, {t.m_Length.m_X, t.m_Length.m_Y, 1}, {t.m_Box.m_X, t.m_Box.m_Y, t.m_Deck[set]}});
    }
    // Gaps of the small table carry a column too, with m_Wood from 2 to 5. The large table's gaps
    // hold -1 and get none.
    if (!metal && t.m_Wood >= 0 && (t.m_Track || N == 4))
        l.Add(track_op_wooden(t.m_Wood));
    if (metal && t.m_Segment >= 0)
        l.Add(track_op_metal(t.m_Segment, t.m_Type, 0, t.m_Extension[set]));
    // On the small table's first tile, metal blocks segments 2, 4, 6 and 7, and wood adds 8. The
    // wooden case then leaves 0, 1, 3 and 5 at the track's height, so all nine segments are
    // covered.
    const uint16_t blocked = uint16_t(t.m_Blocked | (metal ? 0 : t.m_AlsoWood));
    if (blocked != 0)
        l.Add(track_op_block(blocked));
    if (!metal && t.m_RaisedWood != 0)
        l.Add(track_op_segments(t.m_RaisedWood, 0));
    // On wood the tunnel sits at the track's own height. On metal it is 8 higher at the end where
    // the set is at its high side: the last tile when climbing, the first when falling.
    if (t.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tunnel, TUNNEL, metal ? t.m_TunnelMetal[set] : 0));
    l.Add(track_op_general(32));
    return l;
}

enum HalfSet { HALF_88, HALF_90, HALF_92, HALF_94 };
template <HalfSet SET, bool METAL>
constexpr List half_set(int r) {
    // The comparison with HALF_90 or HALF_94 also serves as the set index, false being 0 and true
    // 1.
    if constexpr (SET == HALF_88 || SET == HALF_90) {
        // One small set takes 12 lower and 6 upper pairs, 18 in all, so the falling set starts at
        // 23920.
        constexpr uint32_t k = SET == HALF_90 ? 18 : 0;
        return half_ops(HALF_SMALL, 23902 + k, 23914 + k, SET == HALF_90, METAL, r);
    } else {
        // One large set takes 20 lower and 10 upper pairs, so the falling set starts 30 on, at
        // 23734.
        constexpr uint32_t k = SET == HALF_94 ? 30 : 0;
        return half_ops(HALF_LARGE, 23704 + k, 23724 + k, SET == HALF_94, METAL, r);
    }
}
template <HalfSet SET>
constexpr int HALF_RING = (SET == HALF_88 || SET == HALF_90) ? 16 : 28;

template <HalfSet SET>
constexpr auto HALF_WOOD = track_list_painters<half_set<SET, false>, HALF_RING<SET>>();
template <HalfSet SET>
constexpr auto HALF_METAL = track_list_painters<half_set<SET, true>, HALF_RING<SET>>();

// Land at or above the track takes the metal case.
template <HalfSet SET, int I>
void paint_half_turn(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
    // Equal heights count as metal: with the track at 64, a recorded height of 64 gives metal and
    // 48 gives wood. The test comes before the tile's list runs, since that list ends by setting a
    // general height of its own.
    const bool metal = g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Height >= uint16_t(height);
    (metal ? HALF_METAL<SET> : HALF_WOOD<SET>)[I](element, direction, height, sequence);
}
template <HalfSet SET, size_t... I>
constexpr std::array<TrackPainter, sizeof...(I)> half_ring(std::index_sequence<I...>) {
    // The index is a template argument, so each entry is a separate function that already knows
    // its place in the ring and TrackPainter needs no extra parameter.
    return {paint_half_turn<SET, int(I)>...};
}
template <HalfSet SET>
constexpr auto half_ring() {
    // Supplies the numbers 0 to 15 or 0 to 27 that the overload above expands into painters.
    return half_ring<SET>(std::make_index_sequence<size_t(HALF_RING<SET>)>{});
}
constexpr auto HALF_88_RING = half_ring<HALF_88>();
constexpr auto HALF_90_RING = half_ring<HALF_90>();
constexpr auto HALF_92_RING = half_ring<HALF_92>();
constexpr auto HALF_94_RING = half_ring<HALF_94>();

}  // namespace rt52
