#pragma once
// The quarter turn over 2 x 2 tiles (track type 43, and 42 through it) that ride types 11, 50,
// 54 and 78 lay out alike: per direction, tiles 0, 2 and 3 add one sprite of length z 4 at the
// same places, take the same segments and columns and push the same tunnels; tile 1 only
// raises the general support. The ride types differ in their twelve consecutive images,
// whether the place is the sprite's offset or its box's, their columns, and (ride type 78)
// a track drawn below the element's height.
#include "game/paint/tracks/track_paint_op_list.h"

struct TrackQuarterTurnTile {
    TrackPaintXY m_Place;
    int16_t m_Lx, m_Ly;
    bool m_Column;
    uint16_t m_Segments;
    int8_t m_Tunnel;  // side, -1 none
};
// Tiles 0, 2 and 3 by direction.
constexpr TrackQuarterTurnTile TRACK_QUARTER_TURN[4][3] = {
    {{{0, 6}, 32, 20, true, track_segs(2, 4, 6, 7), 0},
     {{16, 16}, 16, 16, false, track_segs(3, 4, 7, 8), -1},
     {{6, 0}, 20, 32, true, track_segs(1, 4, 5, 8), 1}},
    {{{6, 0}, 20, 32, true, track_segs(3, 4, 5, 8), -1},
     {{16, 0}, 16, 16, false, track_segs(1, 4, 5, 7), -1},
     {{0, 6}, 32, 20, true, track_segs(0, 4, 6, 7), 0}},
    {{{0, 6}, 32, 20, true, track_segs(1, 4, 6, 7), -1},
     {{0, 0}, 16, 16, false, track_segs(0, 4, 5, 6), -1},
     {{6, 0}, 20, 32, true, track_segs(2, 4, 5, 8), -1}},
    {{{6, 0}, 20, 32, true, track_segs(0, 4, 5, 8), 1},
     {{0, 16}, 16, 16, false, track_segs(2, 4, 6, 8), -1},
     {{0, 6}, 32, 20, true, track_segs(3, 4, 6, 7), -1}},
};

struct TrackQuarterTurnStyle {
    uint32_t m_FirstImage;  // direction 0 tile 0; then tiles 2, 3 and the next directions
    bool m_BoxPlaced;       // the place is the box offset (sprite at the tile's origin)
    uint8_t m_Support;      // metal support type at segment 4
    int32_t m_Extension;
    int16_t m_Dz = 0;        // the track's sprites, columns and tunnels from height + dz
    int16_t m_General = 32;  // the general support height above the element's
};

// Painter (d, s) of i = 4d + s.
constexpr TrackPaintOpList<6> track_quarter_turn(const TrackQuarterTurnStyle& style, int i) {
    const int d = i / 4;
    const int s = i % 4;
    TrackPaintOpList<6> l;
    if (s != 1) {
        const int k = s == 0 ? 0 : s - 1;
        const TrackQuarterTurnTile& t = TRACK_QUARTER_TURN[d][k];
        const uint32_t image = style.m_FirstImage + uint32_t(3 * d + k);
        if (style.m_BoxPlaced)
            l.Add(track_op_box(TRACK_COLOUR_T, image, style.m_Dz, {0, 0}, {t.m_Lx, t.m_Ly, 4},
                               {t.m_Place.m_X, t.m_Place.m_Y, 0}));
        else
            l.Add(track_op_sprite(TRACK_COLOUR_T, image, style.m_Dz, t.m_Place, {t.m_Lx, t.m_Ly, 4}));
        if (t.m_Column)
            l.Add(track_op_metal(4, style.m_Support, style.m_Dz, style.m_Extension));
        l.Add(track_op_block(t.m_Segments));
        if (t.m_Tunnel >= 0)
            l.Add(track_op_tunnel(t.m_Tunnel, 0, style.m_Dz));
    }
    l.Add(track_op_general(style.m_General));
    return l;
}
