#pragma once
// Ride types 57 and 58: the seven-tile curves, level (track type 17) and banked (23); 16 and
// 22 are their mirror images. The end tiles stand on a centre column; tiles 1 and 4 carry no
// track and raise the general height alone, alike in both forms.
#include "game/paint/tracks/rt57.h"

namespace rt57 {

struct CurveTile {
    Layer m_Layer;  // direction 0, image and z apart
    bool m_Column;
    uint16_t m_Segments;
    uint16_t m_AlternateSegments;
};

// Direction 0 by tile; tiles 1 and 4 hold nothing.
constexpr CurveTile CURVE_TILES[7] = {
    {layer(1, {32, 20, 4}, {0, 6, 0}), true, track_segs(2, 4, 6, 7), track_segs(2, 4, 5, 6, 7)},
    {},
    {layer(1, {32, 16, 4}, {0, 16, 0}), false, track_segs(2, 3, 4, 6, 7, 8), track_segs(2, 3, 4, 6, 7, 8)},
    {layer(1, {16, 16, 4}, {0, 0, 0}), false, track_segs(0, 4, 5, 6), track_segs(0, 4, 5, 6)},
    {},
    {layer(1, {16, 32, 4}, {16, 0, 0}), false, track_segs(1, 3, 4, 5, 7, 8), track_segs(1, 3, 4, 5, 7, 8)},
    {layer(1, {20, 32, 4}, {6, 0, 0}), true, track_segs(1, 4, 5, 8), track_segs(1, 4, 5, 6, 8)},
};
// The drawn tiles take the images of a direction in order.
constexpr int CURVE_IMAGE[7] = {0, -1, 1, 2, -1, 3, 4};

// Tile 0 opens on the left in direction 0 and on the right in 3; tile 6 on the right in
// direction 0 and on the left in 1.
constexpr TrackPaintTunnel curve_tunnel(int d, int s) {
    if (s == 0 && (d == 0 || d == 3))
        return tunnel(d == 0 ? 0 : 1, 6);
    if (s == 6 && (d == 0 || d == 1))
        return tunnel(d == 0 ? 1 : 0, 6);
    return {};
}

struct CurveStyle {
    uint32_t m_Image, m_Alternate;
    int8_t m_AlternateBoxZ;
    bool m_PlainAlternateTile3;
};
constexpr CurveStyle CURVE_17 = {0x4387, 0x6A2C, -2, false};
constexpr CurveStyle CURVE_23 = {0x439B, 0x6A40, 0, true};

constexpr Rt57Tile curve_tile(const CurveStyle& style, int i) {
    const int d = i / 7, s = i % 7;
    const CurveTile& c = CURVE_TILES[s];
    Rt57Tile t;
    if (CURVE_IMAGE[s] < 0) {
        t.m_Single = true;
        return t;
    }
    const uint32_t k = uint32_t(5 * d + CURVE_IMAGE[s]);
    Rt57Form& n = t.m_Normal;
    n.m_Layers[0] = turn(c.m_Layer, d);
    n.m_Layers[0].m_Image = style.m_Image + k;
    if (c.m_Column)
        n.m_Column = TRACK_OP_METAL;
    n.m_Segments = turn_segs(c.m_Segments, d);
    n.m_Tunnel = curve_tunnel(d, s);

    Rt57Form& a = t.m_Alternate;
    Layer raised = c.m_Layer;
    raised.m_Box.m_Z = style.m_AlternateBoxZ;
    raised.m_Z = ALTERNATE_Z;
    raised.m_Plain = style.m_PlainAlternateTile3 && s == 3;
    a.m_Layers[0] = turn(raised, d);
    a.m_Layers[0].m_Image = style.m_Alternate + k;
    if (c.m_Column) {
        a.m_Column = TRACK_OP_METAL;
        a.m_ColumnZ = 39;
    }
    a.m_BlockFirst = true;
    a.m_Segments = turn_segs(c.m_AlternateSegments, d);
    a.m_Tunnel = n.m_Tunnel;
    return t;
}

constexpr Rt57Tile curve_17(int i) { return curve_tile(CURVE_17, i); }

// The banked curve's normal form: walls on the end tiles that face the view (direction 1
// tile 6, direction 3 tile 0, direction 2 both, where the wall is the only layer), and in
// direction 2 the middle tiles sort on slabs 27 up.
constexpr Rt57Tile curve_23(int i) {
    Rt57Tile t = curve_tile(CURVE_23, i);
    const int d = i / 7, s = i % 7;
    if (t.m_Single)
        return t;
    Layer* l = t.m_Normal.m_Layers;
    if (d == 1 && s == 6)
        l[1] = front(l[0].m_Image + 11, 0, 27);
    if (d == 3 && s == 0)
        l[1] = front(l[0].m_Image + 6, 1, 27);
    if (d == 2) {
        if (s == 0 || s == 6) {
            l[0] = front(l[0].m_Image, s == 6, 27);
        } else {
            l[0].m_Length.m_Z = 2;
            l[0].m_Box.m_Z = 27;
        }
    }
    return t;
}

constexpr auto CURVE_17_PAINTERS = tile_painters<curve_17, 28>();
constexpr auto CURVE_23_PAINTERS = tile_painters<curve_23, 28>();

}  // namespace rt57
