#pragma once
// Ride types 57 and 58: the one-tile slopes and slope changes (track types 4-9; 10-15 are
// these run the other way). Normal: the track at the element's height, a column on every
// other tile with the slope's extension, the segments. Alternate: the track 24 higher, the
// segments, then a column beside the track (none on the two steepest); tunnels and
// general height as the normal form.
#include "game/paint/tracks/rt57.h"

namespace rt57 {

struct SlopeShape {
    uint32_t m_Image;  // + direction
    int8_t m_Extension;
    int16_t m_Top;
    TrackPaintTunnel m_Low, m_High;  // directions 0 and 3 open low, 1 and 2 high
    uint32_t m_Alternate;            // + direction
    bool m_AlternateLift;            // the alternate lift set 0x1C on
    int8_t m_AlternateBoxZ;
    int8_t m_AlternateColumnZ;  // 0: no column
};

// Track types 4, 5, 6, 7, 8, 9.
constexpr SlopeShape SLOPE_SHAPES[6] = {
    {0x4359, 8, 56, tunnel(0, 7, -8), tunnel(0, 8, 8), 0x6A84, true, 16, 57},
    {0x4369, 32, 104, tunnel(0, 7, -8), tunnel(0, 8, 56), 0x6A94, false, 64, 0},
    {0x4351, 3, 48, tunnel(0, 6), tunnel(0, 8), 0x6A7C, true, 8, 49},
    {0x435D, 12, 72, tunnel(0, 7, -8), tunnel(0, 8, 24), 0x6A88, false, 32, 0},
    {0x4363, 20, 72, tunnel(0, 7, -8), tunnel(0, 8, 24), 0x6A8E, false, 32, 71},
    {0x4355, 6, 40, tunnel(0, 6, -8), tunnel(0, 14, 8), 0x6A80, true, 8, 47},
};
constexpr int SLOPE_5 = 1, SLOPE_7 = 3, SLOPE_8 = 4;

constexpr TrackPaintTunnel slope_tunnel(const SlopeShape& p, int d) {
    TrackPaintTunnel t = (d == 0 || d == 3) ? p.m_Low : p.m_High;
    t.m_Side = int8_t(d & 1);
    return t;
}

constexpr Layer slope_flat(uint32_t image, int d, int z = 0, int box_z = 0, TrackPaintVariant v = {}) {
    return layer(image, track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6, box_z), z, v);
}

constexpr Rt57Tile slope_tile(int shape, int d) {
    const SlopeShape& p = SLOPE_SHAPES[shape];
    Rt57Tile t;
    Rt57Form& n = t.m_Normal;
    n.m_Layers[0] = slope_flat(p.m_Image + uint32_t(d), d);
    // The steep slopes seen from their low end: a front wall after the track (7 and 8), or
    // the track itself on the wall's box (5).
    if (d == 1 || d == 2) {
        if (shape == SLOPE_7 || shape == SLOPE_8)
            n.m_Layers[1] = front(p.m_Image + uint32_t(d) + 3, d == 1, 67);
        if (shape == SLOPE_5)
            n.m_Layers[0] = front(p.m_Image + uint32_t(d), d == 1, 99);
    }
    n.m_Column = TRACK_OP_METAL_ALTERNATE;
    n.m_Extension = p.m_Extension;
    n.m_Segments = track_straight_segs(d);
    n.m_Tunnel = slope_tunnel(p, d);
    n.m_Top = p.m_Top;

    Rt57Form& a = t.m_Alternate;
    const TrackPaintVariant v = p.m_AlternateLift ? track_lift(0x1C) : TrackPaintVariant{};
    a.m_Layers[0] = slope_flat(p.m_Alternate + uint32_t(d), d, ALTERNATE_Z, p.m_AlternateBoxZ, v);
    if (d == 1 || d == 2) {
        const bool y = d == 1;
        if (shape == SLOPE_7 || shape == SLOPE_8) {
            // A tall side and the track beside it, 18 below the raised track.
            const uint32_t side = shape == SLOPE_7 ? 0x6A8C : 0x6A92;
            const uint32_t track = shape == SLOPE_7 ? 0x6A89 : 0x6A8F;
            const uint32_t k = uint32_t(d - 1);
            a.m_Layers[0] = y ? layer(side + k, {10, 32, 50}, {10, 0, -18}, ALTERNATE_Z)
                              : layer(side + k, {32, 10, 50}, {0, 10, -18}, ALTERNATE_Z);
            a.m_Layers[1] = y ? layer(track + k, {2, 32, 50}, {4, 0, -18}, ALTERNATE_Z)
                              : layer(track + k, {32, 2, 50}, {0, 4, -18}, ALTERNATE_Z);
        }
        if (shape == SLOPE_5)
            a.m_Layers[0] = y ? layer(0x6A95, {2, 32, 82}, {4, 0, -18}, ALTERNATE_Z)
                              : layer(0x6A96, {32, 2, 82}, {0, 4, -18}, ALTERNATE_Z);
    }
    // Types 7 and 8 number their alternate directions 0 and 3 apart from 1 and 2.
    if ((shape == SLOPE_7 || shape == SLOPE_8) && d == 3)
        a.m_Layers[0].m_Image = p.m_Alternate + 3;
    constexpr int SIDE[4] = {6, 8, 7, 5};
    if (p.m_AlternateColumnZ != 0) {
        a.m_Column = TRACK_OP_METAL_ALTERNATE;
        a.m_Segment = int8_t(SIDE[d]);
        a.m_ColumnZ = p.m_AlternateColumnZ;
    }
    a.m_BlockFirst = true;
    a.m_Segments = n.m_Segments;
    a.m_Tunnel = n.m_Tunnel;
    a.m_Top = n.m_Top;
    return t;
}

template <int SHAPE>
constexpr Rt57Tile slope_tile_of(int d) {
    return slope_tile(SHAPE, d);
}

// ---- Banks (track types 18, 19, 24-27, 32; 20, 21, 28-31, 33 are these run the other way) ---

struct BankShape {
    uint32_t m_Image;      // + direction
    uint8_t m_FrontDirs;   // the directions that add a front wall after the track (mask)
    int8_t m_FrontK;       // its image: the direction's + k
    int8_t m_FrontHeight;  // 27 or 35
    int8_t m_Extension;
    int16_t m_Top;
    TrackPaintTunnel m_Tunnels[4];
    uint32_t m_Alternate;  // + direction
    int8_t m_AlternateBoxZ;
    uint16_t m_AlternateSegments;  // direction 0
    bool m_AlternateSide;          // the alternate column beside the track, else at the centre
    int8_t m_AlternateColumnZ;
};

#define RT57_LEVEL_TUNNELS \
    { tunnel(0, 6), tunnel(1, 6), tunnel(0, 6), tunnel(1, 6) }
#define RT57_RISE_TUNNELS \
    { tunnel(0, 6), tunnel(1, 8), tunnel(0, 8), tunnel(1, 6) }
#define RT57_STEP_TUNNELS \
    { tunnel(0, 6, -8), tunnel(1, 14, 8), tunnel(0, 14, 8), tunnel(1, 6, -8) }

constexpr uint16_t BANK_LEFT = track_segs(2, 3, 4, 6, 7, 8);
constexpr uint16_t BANK_RIGHT = track_segs(0, 1, 4, 5, 6, 7);

// Track types 18, 19, 24, 25, 26, 27, 32.
constexpr BankShape BANK_SHAPES[7] = {
    {0x4329, 0x3, 8, 27, 0, 32, RT57_LEVEL_TUNNELS, 0x6AB4, -2, BANK_LEFT, false, 39},
    {0x432D, 0xC, 4, 27, 0, 32, RT57_LEVEL_TUNNELS, 0x6AB8, -2, BANK_RIGHT, false, 39},
    {0x4335, 0x3, 4, 35, 3, 48, RT57_RISE_TUNNELS, 0x6ABC, 8, BANK_LEFT, true, 47},
    {0x433B, 0xC, 2, 35, 3, 48, RT57_RISE_TUNNELS, 0x6AC0, 8, BANK_RIGHT, true, 47},
    {0x4341, 0x3, 4, 35, 6, 40, RT57_STEP_TUNNELS, 0x6AC4, 8, BANK_LEFT, true, 47},
    {0x4347, 0xC, 2, 35, 6, 40, RT57_STEP_TUNNELS, 0x6AC8, 8, BANK_RIGHT, true, 47},
    {0x434D, 0, 0, 27, 0, 32, RT57_LEVEL_TUNNELS, 0x6ACC, -2, BANK_LEFT, false, 39},
};
#undef RT57_LEVEL_TUNNELS
#undef RT57_RISE_TUNNELS
#undef RT57_STEP_TUNNELS
constexpr int BANK_32 = 6;

constexpr Rt57Tile bank_tile(int shape, int d) {
    const BankShape& p = BANK_SHAPES[shape];
    const Layer level = layer(0, {32, 20, 4}, {0, 6, 0});
    Rt57Tile t;
    Rt57Form& n = t.m_Normal;
    n.m_Layers[0] = turn(level, d);
    n.m_Layers[0].m_Image = p.m_Image + uint32_t(d);
    if (p.m_FrontDirs & (1u << d))
        n.m_Layers[1] = front(p.m_Image + uint32_t(d) + uint32_t(p.m_FrontK), d & 1, p.m_FrontHeight);
    // Track type 32 seen from its low side is the wall alone.
    if (shape == BANK_32 && d < 2)
        n.m_Layers[0] = front(p.m_Image + uint32_t(d), d & 1, 27);
    n.m_Column = TRACK_OP_METAL_ALTERNATE;
    n.m_Extension = p.m_Extension;
    n.m_Segments = turn_segs(track_segs(4, 6, 7), d);
    n.m_Tunnel = p.m_Tunnels[d];
    n.m_Top = p.m_Top;

    Rt57Form& a = t.m_Alternate;
    a.m_Layers[0] = turn(layer(p.m_Alternate + uint32_t(d), {32, 20, 4}, {0, 6, p.m_AlternateBoxZ}, ALTERNATE_Z), d);
    a.m_Column = TRACK_OP_METAL_ALTERNATE;
    a.m_Segment = int8_t(turn_segment(p.m_AlternateSide ? 6 : 4, d));
    a.m_ColumnZ = p.m_AlternateColumnZ;
    a.m_BlockFirst = true;
    a.m_Segments = turn_segs(p.m_AlternateSegments, d);
    a.m_Tunnel = n.m_Tunnel;
    a.m_Top = n.m_Top;
    return t;
}

template <int SHAPE>
constexpr Rt57Tile bank_tile_of(int d) {
    return bank_tile(SHAPE, d);
}

}  // namespace rt57
