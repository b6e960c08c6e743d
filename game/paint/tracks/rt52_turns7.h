/*
 * Builds at compile time the paint operations for every tile of six seven-tile turns. turn7 makes
 * one tile's list: the index gives direction and tile, the shared place table gives the geometry,
 * a Turn7Images set gives the sprites, and the template arguments choose slope and box style. Some
 * image sets are shifted copies of others. The painter arrays at the end run turn7 over 28 indices
 * each, and nothing is carried from one tile to the next.
 */
#pragma once
// Ride type 52: the seven-tile quarter turns, flat and on the gentle slope, plain and banked.
// Every set shares the tiles' boxes, columns and segments; tiles 1 and 4, inside the curve,
// draw nothing and only take their segments.
#include "game/paint/tracks/rt52.h"

namespace rt52 {

struct Turn7Place {
    int16_t m_X, m_Y;    // box offset
    int16_t m_LX, m_LY;  // lengths; 0 on the tiles inside the curve
    // Passed to track_op_wooden. The end tiles use 0 where the track runs along x and 1 along y;
    // tiles 2, 3 and 5 use 2 to 5.
    int8_t m_Column;
    uint16_t m_Segments;
};
// By direction, then tile. In direction 0 the boxes go from 32 x 27 along x, through a half tile
// (32 x 16), a quarter (16 x 16) and a half (16 x 32), to 27 x 32 along y.
constexpr Turn7Place TURN7_PLACES[4][7] = {
    {{0, 2, 32, 27, 0, PAINT_SEGMENTS_ALL},
     {0, 0, 0, 0, 0, track_segs(0, 5, 6)},
     {0, 16, 32, 16, 4, track_segs(2, 3, 4, 6, 7, 8)},
     {0, 0, 16, 16, 2, track_segs(0, 1, 2, 4, 5, 6, 7, 8)},
     {0, 0, 0, 0, 0, track_segs(0, 5, 6)},
     {16, 0, 16, 32, 4, track_segs(1, 3, 4, 5, 7, 8)},
     {2, 0, 27, 32, 1, PAINT_SEGMENTS_ALL}},
    {{2, 0, 27, 32, 1, PAINT_SEGMENTS_ALL},
     {0, 0, 0, 0, 0, track_segs(2, 6, 8)},
     {16, 0, 16, 32, 5, track_segs(1, 3, 4, 5, 7, 8)},
     {0, 16, 16, 16, 3, track_segs(0, 2, 3, 4, 5, 6, 7, 8)},
     {0, 0, 0, 0, 0, track_segs(2, 6, 8)},
     {0, 0, 32, 16, 5, track_segs(0, 1, 4, 5, 6, 7)},
     {0, 2, 32, 27, 0, PAINT_SEGMENTS_ALL}},
    {{0, 2, 32, 27, 0, PAINT_SEGMENTS_ALL},
     {0, 0, 0, 0, 0, track_segs(3, 7, 8)},
     {0, 0, 32, 16, 2, track_segs(0, 1, 4, 5, 6, 7)},
     {16, 16, 16, 16, 4, track_segs(1, 2, 3, 4, 5, 6, 7, 8)},
     {0, 0, 0, 0, 0, track_segs(3, 7, 8)},
     {0, 0, 16, 32, 2, track_segs(0, 2, 4, 5, 6, 8)},
     {2, 0, 27, 32, 1, PAINT_SEGMENTS_ALL}},
    {{2, 0, 27, 32, 1, PAINT_SEGMENTS_ALL},
     {0, 0, 0, 0, 0, track_segs(1, 5, 6)},
     {0, 0, 16, 32, 3, track_segs(0, 2, 4, 5, 6, 8)},
     {16, 0, 16, 16, 5, track_segs(0, 1, 3, 4, 5, 6, 7, 8)},
     {0, 0, 0, 0, 0, track_segs(1, 5, 6)},
     {0, 16, 32, 16, 3, track_segs(2, 3, 4, 6, 7, 8)},
     {0, 2, 32, 27, 0, PAINT_SEGMENTS_ALL}},
};

// The drawing tiles' place in the image tables (tiles 0, 2, 3, 5, 6), -1 inside the curve.
constexpr int TURN7_INDEX[7] = {0, -1, 1, 2, -1, 3, 4};

// The sets' images by direction and drawing tile; 0: no upper pair.
struct Turn7Images {
    uint32_t m_Lower[4][5];
    uint32_t m_Upper[4][5];
};
constexpr Turn7Images turn7_offset(const Turn7Images& a, uint32_t k) {
    Turn7Images b = a;
    for (int d = 0; d < 4; ++d)
        for (int i = 0; i < 5; ++i) {
            b.m_Lower[d][i] += k;
            // A 0 must stay 0: shifted by 540 it would pass turn7's test and draw image 540 as an
            // upper layer.
            if (b.m_Upper[d][i] != 0)
                b.m_Upper[d][i] += k;
        }
    return b;
}
constexpr Turn7Images turn7_flat() {
    Turn7Images m{};
    for (int d = 0; d < 4; ++d)
        for (int i = 0; i < 5; ++i) {
            m.m_Lower[d][i] = 23644 + 5 * uint32_t(d) + uint32_t(i);
            // Only directions 0 and 2 have an upper layer: 23664 to 23668 and 23669 to 23673,
            // right after the twenty lower images. The whole set spans 30 numbers, which is why
            // the next set is this one shifted by 30.
            m.m_Upper[d][i] = (d % 2 == 0) ? 23664 + 5 * uint32_t(d / 2) + uint32_t(i) : 0;
        }
    return m;
}
constexpr Turn7Images TURN7_17 = turn7_flat();
constexpr Turn7Images TURN7_23 = turn7_offset(TURN7_17, 30);
constexpr Turn7Images TURN7_35 = {
    {{23804, 23805, 23806, 23807, 23808},
     {23809, 23810, 23811, 23812, 23813},
     {23814, 23815, 23816, 23817, 23818},
     {23819, 23820, 23821, 23822, 23823}},
    {{0, 23844, 23845, 23846, 23847}, {0, 0, 0, 23848, 23849}, {23850, 23851, 23852, 23853, 23854}, {0, 0, 0, 0, 0}},
};
// The numbers fall from tile to tile: direction 0 runs from 23843 on tile 0 down to 23839 on tile
// 6.
constexpr Turn7Images TURN7_37 = {
    {{23843, 23842, 23841, 23840, 23839},
     {23828, 23827, 23826, 23825, 23824},
     {23833, 23832, 23831, 23830, 23829},
     {23838, 23837, 23836, 23835, 23834}},
    {{23865, 23864, 23863, 23862, 0}, {0, 0, 0, 0, 0}, {23859, 23858, 23857, 23856, 23855}, {23861, 23860, 0, 0, 0}},
};
constexpr Turn7Images TURN7_222 = turn7_offset(TURN7_35, 540);
constexpr Turn7Images TURN7_224 = turn7_offset(TURN7_37, 540);

enum Turn7Kind : uint8_t { TURN7_FLAT, TURN7_RISING, TURN7_FALLING };

// IMAGES is a reference parameter, so a set must be a constant with static storage. n is direction
// x 7 + tile, 0 to 27; n = 17 is direction 2, tile 3.
template <const Turn7Images& IMAGES, Turn7Kind KIND, bool AT_BOX, bool WIDE_LENGTHS>
constexpr List turn7(int n) {
    const int d = n / 7;
    const int s = n % 7;
    const Turn7Place& p = TURN7_PLACES[d][s];
    const int i = TURN7_INDEX[s];
    const bool sloped = KIND != TURN7_FLAT;
    List l;
    // This guard also keeps index -1 away from the image tables.
    if (i >= 0) {
        TrackPaintXYZ length = {p.m_LX, p.m_LY, 3};
        // The flat sets' ends along x in direction 0 and the turn's first and last ends stand
        // over the whole tile.
        const bool end = s == 0 || s == 6;
        if (!sloped && end && (d == 0 || (d == 1 && s == 0) || (d == 3 && s == 6)))
            length = {32, 32, 3};
        if (WIDE_LENGTHS && d == 1 && s == 2)
            length.m_Y = 34;
        // Moves only the sprite's offset; the bounding box stays at the place's offset either way.
        const TrackPaintXY at = AT_BOX ? TrackPaintXY{p.m_X, p.m_Y} : TrackPaintXY{0, 0};
        add_pair(l, IMAGES.m_Lower[d][i], {at, length, {p.m_X, p.m_Y, 0}});
        if (IMAGES.m_Upper[d][i] != 0) {
            // The upper layer lies 5 below the tile's general support height: 27 under 32, 59
            // under 64, 67 under 72.
            const int u = !sloped ? 27 : (s == 3 ? 59 : 67);
            add_pair(l, IMAGES.m_Upper[d][i], {at, {length.m_X, length.m_Y, 1}, {p.m_X, p.m_Y, u}});
        }
        int special = 0;
        // The column's slope part is 9 plus the direction of climb, and by the last tile the track
        // has turned once more: direction 3 gives 12 on tile 0 and 9 on tile 6.
        if (KIND == TURN7_RISING && end)
            special = 9 + (s == 0 ? d : (d + 1) % 4);
        // A falling turn climbs the opposite way, hence two more quarter turns: direction 0 gives
        // 11 on tile 0 and 12 on tile 6.
        if (KIND == TURN7_FALLING && end)
            special = 9 + (s == 0 ? (d + 2) % 4 : (d + 3) % 4);
        l.Add(track_op_wooden(p.m_Column, special));
    }
    l.Add(track_op_block(p.m_Segments));
    // Tunnels at the ends that meet the land's edge: the low end's and the high end's.
    const bool low_first = KIND != TURN7_FALLING;
    const TrackPaintTunnel low = {0, uint8_t(sloped ? 7 : 6), int8_t(sloped ? -8 : 0)};
    const TrackPaintTunnel high = {0, uint8_t(sloped ? 8 : 6), int8_t(sloped ? 8 : 0)};
    const TrackPaintTunnel& first = low_first ? low : high;
    const TrackPaintTunnel& last = low_first ? high : low;
    // Direction 2 opens no tunnel at either end, direction 0 at both, and 1 and 3 at one end each.
    if (d == 0 && s == 0)
        track_add_tunnel(l, {0, first.m_Type, first.m_Offset});
    if (d == 0 && s == 6)
        track_add_tunnel(l, {1, last.m_Type, last.m_Offset});
    if (d == 1 && s == 6)
        track_add_tunnel(l, {0, last.m_Type, last.m_Offset});
    if (d == 3 && s == 0)
        track_add_tunnel(l, {1, first.m_Type, first.m_Offset});
    l.Add(track_op_general(!sloped ? 32 : (s == 3 ? 64 : 72)));
    return l;
}

// 28 is four directions of seven tiles; a larger count would index past the place table.
constexpr auto TURN7_17_PAINTERS = track_list_painters<turn7<TURN7_17, TURN7_FLAT, true, true>, 28>();
constexpr auto TURN7_23_PAINTERS = track_list_painters<turn7<TURN7_23, TURN7_FLAT, false, false>, 28>();
constexpr auto TURN7_35_PAINTERS = track_list_painters<turn7<TURN7_35, TURN7_RISING, false, false>, 28>();
constexpr auto TURN7_37_PAINTERS = track_list_painters<turn7<TURN7_37, TURN7_FALLING, false, false>, 28>();
constexpr auto TURN7_222_PAINTERS = track_list_painters<turn7<TURN7_222, TURN7_RISING, false, false>, 28>();
constexpr auto TURN7_224_PAINTERS = track_list_painters<turn7<TURN7_224, TURN7_FALLING, false, false>, 28>();

}  // namespace rt52
