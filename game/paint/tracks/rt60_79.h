#pragma once
// The track ride types 60 and 79 share: every tile that draws has a low body and a second
// sprite above it (a side wall on level track, a thin top layer 27 higher on the turns and
// S-bends), on wooden columns of types 0-5; stations between two platform edges. The
// seven-tile turn of track type 16 is track type 17's tiles read from its other end, and
// directions 2 and 3 of the S-bends are directions 0 and 1 read from theirs, each with bodies
// of their own. Ride type 53 draws its turn and S-bends over the same geometry.
#include "game/map/tile_element.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"

namespace rt60_79 {

using List = TrackPaintOpList<6>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr int TUNNEL = 6;

// ---- Level track (track type 0) --------------------------------------------------------------------

constexpr List flat(int d) {
    List l;
    l.Add(track_op_box(T, 20859 + uint32_t(d), 0, {0, 0}, track_axis_lengths(d, 32, 20, 3), track_axis_box(d, 0, 6)));
    l.Add(track_op_box(T, 20863 + uint32_t(d), 0, {0, 0}, track_axis_lengths(d, 32, 1, 27), track_axis_box(d, 0, 27)));
    l.Add(track_op_wooden(d & 1));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(d & 1, TUNNEL));
    l.Add(track_op_general(32));
    return l;
}

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

constexpr List station_base(int d) {
    List l;
    l.Add(
        track_op_box(T, 20859 + uint32_t(d), 0, {0, 0}, track_axis_lengths(d, 32, 20, 2), track_axis_box(d, 0, 6, 3)));
    l.Add(track_op_sprite(TRACK_COLOUR_3, 22467 + uint32_t(d & 1), 0, {0, 0}, {32, 32, 2}));
    l.Add(track_op_wooden(d & 1));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(d & 1, TUNNEL));
    return l;
}
inline constexpr List STATION_BASE[4] = {station_base(0), station_base(1), station_base(2), station_base(3)};
using Station = TrackAxisStation<STATION_BASE, 7>;

// ---- Turns and S-bends (track types 16, 17, 38, 39) ------------------------------------------------

// A tile: its body (0: the tile draws nothing), the footprint of body and top layer, its
// column, tunnel (side -1: none) and segments.
struct Tile {
    uint32_t m_Body = 0;
    int16_t m_L = 0, m_W = 0, m_X = 0, m_Y = 0;
    int8_t m_Support = 0;
    int8_t m_Tunnel = -1;
    uint16_t m_Segments = PAINT_SEGMENTS_ALL;
};

constexpr List tile_ops(const Tile& t, uint32_t top) {
    List l;
    if (t.m_Body != 0) {
        l.Add(track_op_box(T, t.m_Body, 0, {0, 0}, {t.m_L, t.m_W, 3}, {t.m_X, t.m_Y, 0}));
        l.Add(track_op_box(T, top, 0, {0, 0}, {t.m_L, t.m_W, 1}, {t.m_X, t.m_Y, 27}));
        l.Add(track_op_wooden(t.m_Support));
    }
    l.Add(track_op_block(t.m_Segments));
    if (t.m_Body != 0 && t.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tunnel, TUNNEL));
    l.Add(track_op_general(32));
    return l;
}

// Track type 17; its top layers are the bodies + 20.
constexpr uint16_t ALL = PAINT_SEGMENTS_ALL;
inline constexpr Tile TURN_17[4][7] = {
    {{20927, 32, 32, 0, 2, 0, 0, ALL},
     {0, 0, 0, 0, 0, 0, -1, track_segs(0, 5, 6)},
     {20928, 32, 16, 0, 16, 4, -1, track_segs(2, 3, 4, 6, 7, 8)},
     {20929, 16, 16, 0, 0, 2, -1, track_segs(0, 1, 2, 4, 5, 6, 7, 8)},
     {0, 0, 0, 0, 0, 0, -1, track_segs(0, 5, 6)},
     {20930, 16, 32, 16, 0, 4, -1, track_segs(1, 3, 4, 5, 7, 8)},
     {20931, 32, 32, 2, 0, 1, 1, ALL}},
    {{20932, 32, 32, 2, 0, 1, -1, ALL},
     {0, 0, 0, 0, 0, 0, -1, track_segs(2, 6, 8)},
     {20933, 16, 34, 16, 0, 5, -1, track_segs(1, 3, 4, 5, 7, 8)},
     {20934, 16, 16, 0, 16, 3, -1, track_segs(0, 2, 3, 4, 5, 6, 7, 8)},
     {0, 0, 0, 0, 0, 0, -1, track_segs(2, 6, 8)},
     {20935, 32, 16, 0, 0, 5, -1, track_segs(0, 1, 4, 5, 6, 7)},
     {20936, 32, 27, 0, 2, 0, 0, ALL}},
    {{20937, 32, 27, 0, 2, 0, -1, ALL},
     {0, 0, 0, 0, 0, 0, -1, track_segs(3, 7, 8)},
     {20938, 32, 16, 0, 0, 2, -1, track_segs(0, 1, 4, 5, 6, 7)},
     {20939, 16, 16, 16, 16, 4, -1, track_segs(1, 2, 3, 4, 5, 6, 7, 8)},
     {0, 0, 0, 0, 0, 0, -1, track_segs(3, 7, 8)},
     {20940, 16, 32, 0, 0, 2, -1, track_segs(0, 2, 4, 5, 6, 8)},
     {20941, 27, 32, 2, 0, 1, -1, ALL}},
    {{20942, 27, 32, 2, 0, 1, 1, ALL},
     {0, 0, 0, 0, 0, 0, -1, track_segs(1, 5, 6)},
     {20943, 16, 32, 0, 0, 3, -1, track_segs(0, 2, 4, 5, 6, 8)},
     {20944, 16, 16, 16, 0, 5, -1, track_segs(0, 1, 3, 4, 5, 6, 7, 8)},
     {0, 0, 0, 0, 0, 0, -1, track_segs(1, 5, 6)},
     {20945, 32, 16, 0, 16, 3, -1, track_segs(2, 3, 4, 6, 7, 8)},
     {20946, 32, 32, 0, 2, 0, -1, ALL}},
};

constexpr List turn_17(int i) {
    const Tile& t = TURN_17[i / 7][i % 7];
    return tile_ops(t, t.m_Body + 20);
}
// Track type 16 covers the same tiles from the other end: tile s of direction d is track
// type 17's tile m7[s] of direction d + 1, its body 40 higher under the same top layer.
constexpr List turn_16(int i) {
    Tile t = TURN_17[(i / 7 + 1) % 4][TRACK_MAP_M7.m_Tiles[i % 7]];
    const uint32_t top = t.m_Body + 20;
    if (t.m_Body != 0)
        t.m_Body += 40;
    return tile_ops(t, top);
}

// Directions 0 and 1 of the S-bends; their top layers are the bodies + 16.
inline constexpr Tile S_BEND_38[2][4] = {
    {{20987, 32, 27, 0, 2, 0, 0, ALL},
     {20988, 32, 26, 0, 0, 5, -1, track_segs(0, 1, 4, 5, 6, 7)},
     {20989, 32, 26, 0, 6, 3, -1, track_segs(2, 3, 4, 6, 7, 8)},
     {20990, 32, 27, 0, 2, 0, -1, ALL}},
    {{20991, 27, 32, 2, 0, 1, -1, ALL},
     {20992, 26, 32, 0, 0, 2, -1, track_segs(0, 2, 4, 5, 6, 8)},
     {20993, 26, 32, 6, 0, 4, -1, track_segs(1, 3, 4, 5, 7, 8)},
     {20994, 27, 32, 2, 0, 1, 1, ALL}},
};
inline constexpr Tile S_BEND_39[2][4] = {
    {{20995, 32, 27, 0, 2, 0, 0, ALL},
     {20996, 32, 26, 0, 6, 4, -1, track_segs(2, 3, 4, 6, 7, 8)},
     {20997, 32, 26, 0, 0, 2, -1, track_segs(0, 1, 4, 5, 6, 7)},
     {20998, 32, 27, 0, 2, 0, -1, ALL}},
    {{20999, 27, 32, 2, 0, 1, -1, ALL},
     {21000, 26, 32, 6, 0, 5, -1, track_segs(1, 3, 4, 5, 7, 8)},
     {21001, 26, 32, 0, 0, 3, -1, track_segs(0, 2, 4, 5, 6, 8)},
     {21002, 27, 32, 2, 0, 1, 1, ALL}},
};

// Directions 2 and 3 draw tile 3 - s of direction d - 2 with a body 32 higher.
template <const Tile (&TILES)[2][4]>
constexpr List s_bend(int i) {
    const int d = i / 4;
    const int s = i % 4;
    Tile t = TILES[d & 1][d < 2 ? s : 3 - s];
    const uint32_t top = t.m_Body + 16;
    if (d >= 2)
        t.m_Body += 32;
    return tile_ops(t, top);
}

}  // namespace rt60_79
