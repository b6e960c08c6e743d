#pragma once
// Ride types 57 and 58: the seven-tile sloped curves (track types 34, 35; 36 and 37 draw with
// their painters) and the four-tile S-bends (38, 39; directions 2 and 3 are 0 and 1 with the
// tiles reversed). A normal layer whose box lies at the tile's corner is a plain sprite.
#include "game/paint/tracks/rt57_curves.h"

namespace rt57 {

// A normal layer at the corner is added by its own box.
constexpr Layer corner_plain(Layer l) {
    l.m_Plain = l.m_Box.m_X == 0 && l.m_Box.m_Y == 0 && l.m_Box.m_Z == 0;
    return l;
}

// Type 34 is 35 mirrored across the tile in direction 0 (35's tiles are the level curve's).
constexpr CurveTile SLOPED_CURVE_34_TILES[7] = {
    {layer(1, {32, 20, 4}, {0, 6, 0}), true, track_segs(0, 4, 6, 7), track_segs(0, 4, 6, 7, 8)},
    {},
    {layer(1, {32, 16, 4}, {0, 0, 0}), false, track_segs(0, 1, 4, 5, 6, 7), track_segs(0, 1, 4, 5, 6, 7)},
    {layer(1, {16, 16, 4}, {0, 16, 0}), false, track_segs(2, 4, 6, 8), track_segs(2, 4, 6, 8)},
    {},
    {layer(1, {16, 32, 4}, {16, 0, 0}), false, track_segs(1, 3, 4, 5, 7, 8), track_segs(1, 3, 4, 5, 7, 8)},
    {layer(1, {20, 32, 4}, {6, 0, 0}), true, track_segs(3, 4, 5, 8), track_segs(3, 4, 5, 6, 8)},
};

struct SlopedCurve {
    const CurveTile* m_Tiles;
    uint32_t m_Image, m_Alternate;
    bool m_Left;  // 35: its high end opens in directions 0 and 1; 34's in 2 and 3
};
constexpr SlopedCurve SLOPED_CURVE_35 = {CURVE_TILES, 0x43D1, 0x6AD0, true};
constexpr SlopedCurve SLOPED_CURVE_34 = {SLOPED_CURVE_34_TILES, 0x43E5, 0x6AE4, false};

// The low end opens 8 below the track, the high end 8 above it.
constexpr TrackPaintTunnel sloped_curve_tunnel(const SlopedCurve& c, int d, int s) {
    if (s == 0 && (d == 0 || d == 3))
        return tunnel(d == 0 ? 0 : 1, 7, -8);
    if (s == 6 && c.m_Left && (d == 0 || d == 1))
        return tunnel(d == 0 ? 1 : 0, 8, 8);
    if (s == 6 && !c.m_Left && (d == 2 || d == 3))
        return tunnel(d == 2 ? 1 : 0, 8, 8);
    return {};
}

// The alternate layers are sprites offset by the normal form's box, 24 up; the end tiles block
// one segment more and stand their column 49 up.
constexpr Rt57Tile sloped_curve_tile(const SlopedCurve& c, int i) {
    const int d = i / 7, s = i % 7;
    const CurveTile& tile = c.m_Tiles[s];
    const int16_t top = s == 3 ? 64 : 72;
    Rt57Tile t;
    t.m_Normal.m_Top = top;
    if (CURVE_IMAGE[s] < 0) {
        t.m_Single = true;
        return t;
    }
    const uint32_t k = uint32_t(5 * d + CURVE_IMAGE[s]);
    Rt57Form& n = t.m_Normal;
    n.m_Layers[0] = corner_plain(turn(tile.m_Layer, d));
    n.m_Layers[0].m_Image = c.m_Image + k;
    if (tile.m_Column) {
        n.m_Column = TRACK_OP_METAL;
        n.m_Extension = 8;
    }
    n.m_Segments = turn_segs(tile.m_Segments, d);
    n.m_Tunnel = sloped_curve_tunnel(c, d, s);

    Rt57Form& a = t.m_Alternate;
    Layer raised = tile.m_Layer;
    raised.m_Z = ALTERNATE_Z;
    raised.m_Plain = true;
    a.m_Layers[0] = turn(raised, d);
    a.m_Layers[0].m_Image = c.m_Alternate + k;
    if (tile.m_Column) {
        a.m_Column = TRACK_OP_METAL;
        a.m_ColumnZ = 49;
    }
    a.m_BlockFirst = true;
    a.m_Segments = turn_segs(tile.m_AlternateSegments, d);
    a.m_Tunnel = n.m_Tunnel;
    a.m_Top = top;
    return t;
}

constexpr Rt57Tile sloped_curve_35(int i) { return sloped_curve_tile(SLOPED_CURVE_35, i); }
constexpr Rt57Tile sloped_curve_34(int i) { return sloped_curve_tile(SLOPED_CURVE_34, i); }

constexpr auto SLOPED_CURVE_35_PAINTERS = tile_painters<sloped_curve_35, 28>();
constexpr auto SLOPED_CURVE_34_PAINTERS = tile_painters<sloped_curve_34, 28>();

// ---- S-bends ---------------------------------------------------------------------------------------

struct SBendTile {
    Layer m_Layer;    // direction 0, image apart
    int8_t m_Column;  // segment, -1: none
    uint16_t m_Segments;
};
// The middle tiles' boxes are 26 wide and lean to opposite sides.
constexpr SBendTile S_BEND_TILES[2][4] = {
    {
        {layer(1, {32, 20, 4}, {0, 6, 0}), 4, track_segs(0, 4, 6, 7)},
        {layer(1, {32, 26, 4}, {0, 0, 0}), 5, track_segs(0, 1, 4, 5, 6, 7)},
        {layer(1, {32, 26, 4}, {0, 6, 0}), -1, track_segs(2, 3, 4, 6, 7, 8)},
        {layer(1, {32, 20, 4}, {0, 6, 0}), 4, track_segs(3, 4, 6, 7)},
    },
    {
        {layer(1, {32, 20, 4}, {0, 6, 0}), 4, track_segs(2, 4, 6, 7)},
        {layer(1, {32, 26, 4}, {0, 6, 0}), 8, track_segs(2, 3, 4, 6, 7, 8)},
        {layer(1, {32, 26, 4}, {0, 0, 0}), -1, track_segs(0, 1, 4, 5, 6, 7)},
        {layer(1, {32, 20, 4}, {0, 6, 0}), 4, track_segs(1, 4, 6, 7)},
    },
};
constexpr uint32_t S_BEND_IMAGE[2] = {0x43C1, 0x43C9};
constexpr uint32_t S_BEND_ALTERNATE[2] = {0x6AA4, 0x6AAC};

// Directions 0 and 1 (i = 4d + s): tile 0 opens in direction 0, tile 3 in direction 1. Type 38's
// second tile in direction 1 lifts its column by 1.
template <int BEND>
constexpr Rt57Tile s_bend_tile(int i) {
    const int d = i / 4, s = i % 4;
    const SBendTile& tile = S_BEND_TILES[BEND][s];
    Rt57Tile t;
    Rt57Form& n = t.m_Normal;
    n.m_Layers[0] = corner_plain(turn(tile.m_Layer, d));
    n.m_Layers[0].m_Image = S_BEND_IMAGE[BEND] + uint32_t(i);
    if (tile.m_Column >= 0) {
        n.m_Column = TRACK_OP_METAL;
        n.m_Segment = int8_t(turn_segment(tile.m_Column, d));
        n.m_Extension = BEND == 0 && d == 1 && s == 1 ? 1 : 0;
    }
    n.m_Segments = turn_segs(tile.m_Segments, d);
    if (d == 0 && s == 0)
        n.m_Tunnel = tunnel(0, 6);
    if (d == 1 && s == 3)
        n.m_Tunnel = tunnel(1, 6);

    Rt57Form& a = t.m_Alternate;
    Layer raised = tile.m_Layer;
    raised.m_Z = ALTERNATE_Z;
    raised.m_Box.m_Z = -2;
    a.m_Layers[0] = turn(raised, d);
    a.m_Layers[0].m_Image = S_BEND_ALTERNATE[BEND] + uint32_t(i);
    if (tile.m_Column >= 0) {
        a.m_Column = TRACK_OP_METAL;
        a.m_Segment = n.m_Segment;
        a.m_ColumnZ = 39;
    }
    a.m_BlockFirst = true;
    a.m_Segments = n.m_Segments;
    a.m_Tunnel = n.m_Tunnel;
    return t;
}

constexpr auto S_BEND_38 = tile_painters<s_bend_tile<0>, 8>();
constexpr auto S_BEND_39 = tile_painters<s_bend_tile<1>, 8>();

}  // namespace rt57
