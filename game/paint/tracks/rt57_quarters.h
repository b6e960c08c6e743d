#pragma once
// Ride types 57 and 58: the four-tile quarter turns, level (track type 43), banked (45) and
// sloped (47, 49; 42, 44, 46 and 48 draw with their painters), and the one-form climb of 191
// (192 is it run the other way).
#include "game/paint/tracks/rt57_curves.h"

namespace rt57 {

// Direction 0 by tile: tile 0 along x, tile 3 along y, tile 2 a corner; tile 1 holds nothing.
constexpr CurveTile QUARTER_TILES[4] = {
    {layer(1, {32, 20, 4}, {0, 6, 0}), true, track_segs(2, 4, 6, 7), track_segs(2, 4, 5, 6, 7)},
    {},
    {layer(1, {16, 16, 4}, {16, 16, 0}), false, track_segs(3, 4, 7, 8), track_segs(3, 4, 7, 8)},
    {layer(1, {20, 32, 4}, {6, 0, 0}), true, track_segs(1, 4, 5, 8), track_segs(1, 4, 5, 6, 8)},
};

struct QuarterTurn {
    uint32_t m_Image, m_Alternate;
    int8_t m_Drawn;  // tiles drawn per direction: 3, or 2 where the corner holds nothing (slopes)
    bool m_Plain;    // layers added by their own boxes
    int8_t m_Extension, m_AlternateColumnZ;
    int16_t m_Top, m_EmptyTop;
    TrackPaintTunnel m_Start, m_End;  // tile 0's and tile 3's
};
constexpr QuarterTurn QUARTER_43 = {0x436D, 0x6B2A, 3, false, 0, 39, 32, 32, tunnel(0, 6), tunnel(0, 6)};
constexpr QuarterTurn QUARTER_45 = {0x4379, 0x6B36, 3, false, 0, 39, 32, 32, tunnel(0, 6), tunnel(0, 6)};
constexpr QuarterTurn QUARTER_47 = {0x43F9, 0x6B42, 2, true, 8, 47, 72, 56, tunnel(0, 7, -8), tunnel(0, 8, 8)};
constexpr QuarterTurn QUARTER_49 = {0x4401, 0x6B4A, 2, true, 8, 47, 72, 56, tunnel(0, 8, 8), tunnel(0, 7, -8)};

// Tile 0 opens on the left in direction 0 and on the right in 3; tile 3 on the right in
// direction 0 and on the left in 1.
constexpr TrackPaintTunnel quarter_tunnel(const QuarterTurn& q, int d, int s) {
    TrackPaintTunnel t{};
    if (s == 0 && (d == 0 || d == 3)) {
        t = q.m_Start;
        t.m_Side = int8_t(d == 0 ? 0 : 1);
    }
    if (s == 3 && (d == 0 || d == 1)) {
        t = q.m_End;
        t.m_Side = int8_t(d == 0 ? 1 : 0);
    }
    return t;
}

constexpr Rt57Tile quarter_tile(const QuarterTurn& q, int i) {
    const int d = i / 4, s = i % 4;
    const CurveTile& tile = QUARTER_TILES[s];
    Rt57Tile t;
    if (s == 1 || (s == 2 && q.m_Drawn == 2)) {
        t.m_Single = true;
        t.m_Normal.m_Top = q.m_EmptyTop;
        return t;
    }
    const uint32_t k = uint32_t(q.m_Drawn * d + (s == 0 ? 0 : s == 3 ? q.m_Drawn - 1 : 1));
    Rt57Form& n = t.m_Normal;
    Layer flat = tile.m_Layer;
    flat.m_Plain = q.m_Plain;
    n.m_Layers[0] = turn(flat, d);
    n.m_Layers[0].m_Image = q.m_Image + k;
    if (tile.m_Column) {
        n.m_Column = TRACK_OP_METAL;
        n.m_Extension = q.m_Extension;
    }
    n.m_Segments = turn_segs(tile.m_Segments, d);
    n.m_Tunnel = quarter_tunnel(q, d, s);
    n.m_Top = q.m_Top;

    Rt57Form& a = t.m_Alternate;
    Layer raised = flat;
    raised.m_Z = ALTERNATE_Z;
    if (!q.m_Plain)
        raised.m_Box.m_Z = -2;
    a.m_Layers[0] = turn(raised, d);
    a.m_Layers[0].m_Image = q.m_Alternate + k;
    if (tile.m_Column) {
        a.m_Column = TRACK_OP_METAL;
        a.m_ColumnZ = q.m_AlternateColumnZ;
    }
    a.m_BlockFirst = true;
    a.m_Segments = turn_segs(tile.m_AlternateSegments, d);
    a.m_Tunnel = n.m_Tunnel;
    a.m_Top = q.m_Top;
    return t;
}

constexpr Rt57Tile quarter_43(int i) { return quarter_tile(QUARTER_43, i); }

// The banked turn's normal form: walls where the low edge faces the view (direction 1 tile 3,
// direction 3 tile 0, direction 2 where the wall is the only layer), the corner of direction
// 2 on a slab 27 up.
constexpr Rt57Tile quarter_45(int i) {
    Rt57Tile t = quarter_tile(QUARTER_45, i);
    const int d = i / 4, s = i % 4;
    if (t.m_Single)
        return t;
    Layer* l = t.m_Normal.m_Layers;
    if (d == 1 && s == 3)
        l[1] = front(l[0].m_Image + 7, 0, 27);
    if (d == 3 && s == 0)
        l[1] = front(l[0].m_Image + 4, 1, 27);
    if (d == 2) {
        if (s == 2) {
            l[0].m_Length.m_Z = 2;
            l[0].m_Box.m_Z = 27;
        } else {
            l[0] = front(l[0].m_Image, s == 3, 27);
        }
    }
    return t;
}

// Direction 2's last column of the climbing turn rises 10, the others 8.
constexpr Rt57Tile quarter_47(int i) {
    Rt57Tile t = quarter_tile(QUARTER_47, i);
    if (i == 2 * 4 + 3)
        t.m_Normal.m_Extension = 10;
    return t;
}
constexpr Rt57Tile quarter_49(int i) { return quarter_tile(QUARTER_49, i); }

constexpr auto QUARTER_43_PAINTERS = tile_painters<quarter_43, 16>();
constexpr auto QUARTER_45_PAINTERS = tile_painters<quarter_45, 16>();
constexpr auto QUARTER_47_PAINTERS = tile_painters<quarter_47, 16>();
constexpr auto QUARTER_49_PAINTERS = tile_painters<quarter_49, 16>();

// ---- Track type 191 --------------------------------------------------------------------------------

// One form only; no direction is another's turn. Tile 1 blocks the whole tile, tile 2 stands
// 120 high, tile 3 lies 32 up.
constexpr Layer tall_sprite(uint32_t image, int z, TrackPaintXY o, TrackPaintXYZ l) {
    Layer s = layer(image, l, {o.m_X, o.m_Y, 0}, z);
    s.m_Plain = true;
    return s;
}
constexpr Layer tall_box(uint32_t image, TrackPaintXY o, TrackPaintXYZ l, TrackPaintBox b) {
    Layer s = layer(image, l, b);
    s.m_Offset = o;
    return s;
}
constexpr Rt57Form tall_form(Layer l, int extension, uint16_t segments, int top, TrackPaintTunnel t = {}) {
    Rt57Form f;
    f.m_Layers[0] = l;
    if (extension >= 0) {
        f.m_Column = TRACK_OP_METAL;
        f.m_Extension = int8_t(extension);
    }
    f.m_Segments = segments;
    f.m_Tunnel = t;
    f.m_Top = int16_t(top);
    return f;
}
constexpr uint16_t ALL_SEGMENTS = track_segs(0, 1, 2, 3, 4, 5, 6, 7, 8);

constexpr Rt57Form TALL_191[16] = {
    tall_form(tall_sprite(0x44FF, 0, {0, 6}, {32, 20, 4}), 8, track_segs(4, 6, 7), 56, tunnel(0, 7, -8)),
    tall_form(tall_box(0x4500, {0, 0}, {32, 20, 4}, {0, 6, 0}), 20, ALL_SEGMENTS, 72),
    tall_form(tall_sprite(0x4501, 0, {16, 0}, {2, 16, 120}), -1, track_segs(1, 3, 4, 5, 7, 8), 168),
    tall_form(tall_sprite(0x4502, 32, {0, 0}, {32, 16, 4}), -1, track_segs(4, 6, 7), 48, tunnel(0, 6)),
    tall_form(tall_sprite(0x4507, 0, {6, 0}, {20, 32, 12}), 8, track_segs(4, 5, 8), 56),
    tall_form(tall_box(0x4508, {14, 0}, {20, 3, 64}, {6, 28, 0}), 15, ALL_SEGMENTS, 72),
    tall_form(tall_box(0x4509, {0, 12}, {16, 3, 120}, {0, 12, 0}), -1, track_segs(0, 4, 5, 6, 7), 168),
    tall_form(tall_sprite(0x450A, 32, {0, 0}, {16, 32, 4}), -1, track_segs(4, 5, 8), 48),
    tall_form(tall_sprite(0x4506, 0, {0, 6}, {32, 20, 10}), 8, track_segs(4, 6, 7), 56),
    tall_form(tall_box(0x4505, {0, 6}, {3, 20, 64}, {28, 6, 0}), 16, ALL_SEGMENTS, 72),
    tall_form(tall_sprite(0x4504, 0, {10, 16}, {4, 12, 120}), -1, track_segs(0, 2, 4, 5, 6, 8), 168),
    tall_form(tall_sprite(0x4503, 32, {0, 16}, {32, 12, 4}), -1, track_segs(4, 6, 7), 48),
    tall_form(tall_sprite(0x450E, 0, {6, 0}, {20, 32, 8}), 8, track_segs(4, 5, 8), 56, tunnel(1, 7, -8)),
    tall_form(tall_sprite(0x450D, 0, {6, 0}, {20, 32, 4}), 16, ALL_SEGMENTS, 72),
    tall_form(tall_box(0x450C, {16, 16}, {16, 2, 120}, {6, 15, 0}), -1, track_segs(2, 3, 4, 6, 7, 8), 168),
    tall_form(tall_sprite(0x450B, 32, {16, 0}, {12, 32, 4}), -1, track_segs(4, 5, 8), 48, tunnel(1, 6)),
};
constexpr List tall_191(int i) { return form_ops(TALL_191[i]); }
constexpr auto TALL_191_PAINTERS = track_list_painters<tall_191, 16>();

}  // namespace rt57
