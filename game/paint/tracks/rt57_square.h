#pragma once
// Ride types 57 and 58: track over a two-by-two block of tiles (track type 141), one sprite
// about the block's centre drawn from the tile whose origin the centre is; every tile blocks
// the four segments nearest the centre, and tile 3 stands on a column at its corner.
#include "game/paint/tracks/rt57.h"

namespace rt57 {

// The corner of each tile facing the block's centre, by direction and tile.
constexpr int8_t SQUARE_CORNER[4][4] = {{2, 0, 3, 1}, {3, 2, 1, 0}, {1, 3, 0, 2}, {0, 1, 2, 3}};
constexpr uint16_t SQUARE_CORNER_SEGMENTS[4] = {track_segs(0, 4, 5, 6), track_segs(1, 4, 5, 7), track_segs(2, 4, 6, 8),
                                                track_segs(3, 4, 7, 8)};

struct SquareImages {
    uint32_t m_Image, m_Alternate;
    int16_t m_Lift, m_AlternateLift;
};
constexpr SquareImages SQUARE_141 = {0x45A1, 0x6BD2, 0x46, 0x38};

// i = 4d + s. A tile that neither draws nor stands on the column has one form.
template <const SquareImages& IMAGES>
constexpr Rt57Tile square_tile(int i) {
    const int d = i / 4, s = i % 4;
    const int corner = SQUARE_CORNER[d][s];
    Rt57Tile t;
    Rt57Form& n = t.m_Normal;
    n.m_Segments = SQUARE_CORNER_SEGMENTS[corner];
    t.m_Single = corner != 0 && s != 3;
    if (t.m_Single)
        return t;
    Rt57Form& a = t.m_Alternate;
    a = n;
    a.m_BlockFirst = true;
    if (corner == 0) {
        Layer l = layer(IMAGES.m_Image + uint32_t(d), {32, 32, 4}, {-16, -16, 0}, 0, track_lift(IMAGES.m_Lift));
        l.m_Offset = {-16, -16};
        n.m_Layers[0] = l;
        l.m_Image = IMAGES.m_Alternate + uint32_t(d);
        l.m_Z = ALTERNATE_Z;
        l.m_Box.m_Z = -2;
        l.m_Variant = track_lift(IMAGES.m_AlternateLift);
        a.m_Layers[0] = l;
    }
    if (s == 3) {
        n.m_Column = a.m_Column = TRACK_OP_METAL;
        n.m_Segment = a.m_Segment = int8_t(corner);
        a.m_ColumnZ = 39;
    }
    return t;
}

constexpr auto SQUARE_141_PAINTERS = tile_painters<square_tile<SQUARE_141>, 16>();

}  // namespace rt57
