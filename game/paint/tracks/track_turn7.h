#pragma once
// The footprint of the seven-tile quarter turns that ride types 1 and 19 lay out alike
// (track types 17, 23, 35, 37): by direction and drawn tile, the track sprite's place and
// lengths, the segments it takes and whether the tile stands a column at segment 4. Tiles 1
// and 4 draw nothing; TRACK_TURN7_DRAWN gives a tile's drawn index (-1 for those).
#include "game/paint/tracks/track_paint_op_list.h"

struct TrackTurn7Place {
    TrackPaintXY m_Offset;
    TrackPaintXYZ m_Length;
    uint16_t m_Segments;
    bool m_Column;
};

// By direction and drawn tile (tiles 0, 2, 3, 5, 6).
constexpr TrackTurn7Place TRACK_TURN7_PLACES[4][5] = {
    {{{0, 6}, {32, 20, 4}, track_segs(2, 4, 6, 7), true},
     {{0, 16}, {32, 16, 4}, track_segs(2, 3, 4, 6, 7, 8), false},
     {{0, 0}, {16, 16, 4}, track_segs(0, 4, 5, 6), false},
     {{16, 0}, {16, 32, 4}, track_segs(1, 3, 4, 5, 7, 8), false},
     {{6, 0}, {20, 32, 4}, track_segs(1, 4, 5, 8), true}},
    {{{6, 0}, {20, 32, 4}, track_segs(3, 4, 5, 8), true},
     {{16, 0}, {16, 32, 4}, track_segs(1, 3, 4, 5, 7, 8), false},
     {{0, 16}, {16, 16, 4}, track_segs(2, 4, 6, 8), false},
     {{0, 0}, {32, 16, 4}, track_segs(0, 1, 4, 5, 6, 7), false},
     {{0, 6}, {32, 20, 4}, track_segs(0, 4, 6, 7), true}},
    {{{0, 6}, {32, 20, 4}, track_segs(1, 4, 6, 7), true},
     {{0, 0}, {32, 16, 4}, track_segs(0, 1, 4, 5, 6, 7), false},
     {{16, 16}, {16, 16, 4}, track_segs(3, 4, 7, 8), false},
     {{0, 0}, {16, 32, 4}, track_segs(0, 2, 4, 5, 6, 8), false},
     {{6, 0}, {20, 32, 4}, track_segs(2, 4, 5, 8), true}},
    {{{6, 0}, {20, 32, 4}, track_segs(0, 4, 5, 8), true},
     {{0, 0}, {16, 32, 4}, track_segs(0, 2, 4, 5, 6, 8), false},
     {{16, 0}, {16, 16, 4}, track_segs(1, 4, 5, 7), false},
     {{0, 16}, {32, 16, 4}, track_segs(2, 3, 4, 6, 7, 8), false},
     {{0, 6}, {32, 20, 4}, track_segs(3, 4, 6, 7), true}},
};
constexpr int TRACK_TURN7_DRAWN[7] = {0, -1, 1, 2, -1, 3, 4};
