#pragma once
// Ride types 57 and 58: track types of one form that climb to or from the raised height of
// the alternate forms: the three-tile straights 187-190 (one end 5 below the tile, the rest
// 24 up; 187 with 189 and 188 with 190 are one element from either end) and the seven-tile
// turns 103 and 105 at 24 up with their ends at two heights (104 and 102 draw with their
// painters from the other end). The flag changes nothing.
#include "game/paint/tracks/rt57_curves.h"

namespace rt57 {

// ---- Track types 187-190 --------------------------------------------------------------------------

struct RaisedStraight {
    uint32_t m_Image;
    int8_t m_Low;    // the tile drawn 5 below: 0 or 2
    bool m_Boxed;    // the raised tiles add their layer with a box
    bool m_OuterX0;  // direction 0 blocks segments 0, 5, 1 (else 2, 8, 3) with the middle row
};
constexpr RaisedStraight RAISED_STRAIGHTS[4] = {
    {0x6B55, 0, true, true},    // 187
    {0x6B61, 0, false, false},  // 188
    {0x6B52, 2, false, false},  // 189
    {0x6B5E, 2, false, true},   // 190
};

// i = 3d + s for directions 0 and 1; 2 and 3 are the partner's run backwards. The low end's
// column stands before its segments are taken, the high end's after, on its crossbeam.
template <int TYPE>
constexpr List raised_straight(int i) {
    const RaisedStraight& r = RAISED_STRAIGHTS[TYPE - 187];
    const int d = i / 3, s = i % 3;
    const bool low = s == r.m_Low, high = s == 2 - r.m_Low;
    Rt57Form f;
    Layer l = turn(layer(r.m_Image + uint32_t(6 * d + s), {32, 20, 4}, {0, 6, 0}, low ? -5 : ALTERNATE_Z), d);
    l.m_Plain = low || !r.m_Boxed;
    l.m_Offset = {int16_t(l.m_Box.m_X), int16_t(l.m_Box.m_Y)};
    f.m_Layers[0] = l;
    if (low || high) {
        f.m_Column = TRACK_OP_METAL;
        f.m_ColumnZ = int8_t(low ? -5 : 39);
        f.m_BlockFirst = high;
    }
    f.m_Segments = turn_segs(r.m_OuterX0 ? track_segs(0, 1, 4, 5, 6, 7) : track_segs(2, 3, 4, 6, 7, 8), d);
    if (d == 0 && s == 0)
        f.m_Tunnel = tunnel(0, 6);
    if (d == 1 && s == 2)
        f.m_Tunnel = tunnel(1, 6);
    return form_ops(f);
}
constexpr auto RAISED_187 = track_list_painters<raised_straight<187>, 6>();
constexpr auto RAISED_188 = track_list_painters<raised_straight<188>, 6>();
constexpr auto RAISED_189 = track_list_painters<raised_straight<189>, 6>();
constexpr auto RAISED_190 = track_list_painters<raised_straight<190>, 6>();

// ---- Track types 103 and 105 ----------------------------------------------------------------------

// The low end's box lies 6 up with its column to 41 and its tunnel at the tile; the high end's
// and the tiles between 14 up, the high column to 53, its tunnel 16 up.
template <uint32_t IMAGE, int LOW>
constexpr List raised_turn(int i) {
    const int d = i / 7, s = i % 7;
    const CurveTile& c = CURVE_TILES[s];
    Rt57Form f;
    f.m_Top = 48;
    if (CURVE_IMAGE[s] < 0)
        return form_ops(f);
    const bool low = s == LOW;
    Layer l = turn(c.m_Layer, d);
    l.m_Image = IMAGE + uint32_t(5 * d + CURVE_IMAGE[s]);
    l.m_Z = ALTERNATE_Z;
    l.m_Box.m_Z = low ? 6 : 14;
    f.m_Layers[0] = l;
    f.m_Segments = turn_segs(c.m_AlternateSegments, d);
    if (c.m_Column) {
        f.m_Column = TRACK_OP_METAL;
        f.m_ColumnZ = int8_t(low ? 41 : 53);
        f.m_BlockFirst = true;
    }
    const TrackPaintTunnel t = curve_tunnel(d, s);
    if (t.m_Side >= 0)
        f.m_Tunnel = tunnel(t.m_Side, 9, low ? 0 : 16);
    return form_ops(f);
}
constexpr auto RAISED_103 = track_list_painters<raised_turn<0x6A54, 0>, 28>();
constexpr auto RAISED_105 = track_list_painters<raised_turn<0x6A68, 6>, 28>();

}  // namespace rt57
