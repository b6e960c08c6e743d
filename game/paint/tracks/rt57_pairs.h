#pragma once
// Ride types 57 and 58: the one-tile slopes that exist in pairs (track types 110, 111,
// 225-228, 233-236, 241-244 with 116, 115, 232-229, 240-237, 248-245). The first of a pair
// has no normal form: it draws nothing unless the element is of the alternate form, and then
// its partner's alternate form turned by 2. The partner hands its alternate form to the same
// painters.
#include "game/paint/tracks/rt57.h"

namespace rt57 {

struct PairClass {
    int8_t m_Extension;
    int16_t m_Top;
    TrackPaintTunnel m_Tunnels[4];  // by the partner's direction
    int8_t m_AlternateBoxZ;
    int8_t m_AlternateColumnZ;
    int16_t m_AlternateTop;
};
constexpr PairClass PAIR_56 = {8,  56, {tunnel(0, 8, 8), tunnel(1, 7, -8), tunnel(0, 7, -8), tunnel(1, 8, 8)},
                               16, 57, 72};
constexpr PairClass PAIR_48 = {3, 48, {tunnel(0, 8), tunnel(1, 6), tunnel(0, 6), tunnel(1, 8)}, 8, 49, 64};
constexpr PairClass PAIR_40 = {6, 40, {tunnel(0, 14, 8), tunnel(1, 6, -8), tunnel(0, 6, -8), tunnel(1, 14, 8)},
                               8, 47, 56};

// How the partner's normal form departs from the level box in one direction.
enum : uint8_t { PAIR_LEVEL, PAIR_WALL, PAIR_FRONT };
struct Pair {
    int m_Only;  // the type without a normal form
    int m_Partner;
    const PairClass* m_Class;
    uint32_t m_Image;      // partner direction d: + (d + 2) mod 4
    uint32_t m_Alternate;  // likewise
    uint8_t m_Shape[4];    // by the partner's direction
};
constexpr Pair PAIRS[14] = {
    {225, 232, &PAIR_56, 0x4627, 0x6C76, {0, 0, 0, PAIR_FRONT}},
    {226, 231, &PAIR_56, 0x462B, 0x6C7A, {PAIR_FRONT, 0, 0, 0}},
    {227, 230, &PAIR_56, 0x4631, 0x6C7E, {0, 0, 0, PAIR_FRONT}},
    {228, 229, &PAIR_56, 0x4635, 0x6C82, {PAIR_FRONT, 0, 0, 0}},
    {110, 116, &PAIR_56, 0x461F, 0x6C6E, {0, 0, 0, PAIR_WALL}},
    {111, 115, &PAIR_56, 0x4623, 0x6C72, {PAIR_WALL, 0, 0, 0}},
    {233, 240, &PAIR_48, 0x463B, 0x6C86, {0, 0, PAIR_WALL, PAIR_WALL}},
    {234, 239, &PAIR_48, 0x463F, 0x6C8A, {PAIR_WALL, 0, 0, 0}},
    {241, 248, &PAIR_48, 0x460B, 0x6C5E, {0, 0, 0, PAIR_FRONT}},
    {242, 247, &PAIR_48, 0x460F, 0x6C62, {PAIR_FRONT, 0, 0, 0}},
    {235, 238, &PAIR_40, 0x4643, 0x6C8E, {0, 0, PAIR_WALL, PAIR_WALL}},
    {236, 237, &PAIR_40, 0x4647, 0x6C92, {PAIR_WALL, 0, 0, 0}},
    {243, 246, &PAIR_40, 0x4615, 0x6C66, {0, 0, 0, PAIR_FRONT}},
    {244, 245, &PAIR_40, 0x4619, 0x6C6A, {PAIR_FRONT, 0, 0, 0}},
};
constexpr int PAIR_OF_238 = 10;

// The partner's alternate form in direction d: the column beside the track on a segment just
// taken.
constexpr List pair_alternate(int i) {
    const Pair& p = PAIRS[i / 4];
    const int d = i % 4;
    constexpr int COLUMN[4] = {7, 5, 6, 8};
    Rt57Form f;
    f.m_Layers[0] = layer(p.m_Alternate + uint32_t((d + 2) & 3), track_axis_lengths(d, 32, 20, 4),
                          track_axis_box(d, 0, 6, p.m_Class->m_AlternateBoxZ), ALTERNATE_Z);
    f.m_BlockFirst = true;
    f.m_Segments = track_straight_segs(d);
    f.m_Column = TRACK_OP_METAL_ALTERNATE;
    f.m_Segment = int8_t(COLUMN[d]);
    f.m_ColumnZ = p.m_Class->m_AlternateColumnZ;
    f.m_Tunnel = p.m_Class->m_Tunnels[d];
    f.m_Top = p.m_Class->m_AlternateTop;
    return form_ops(f);
}
constexpr auto PAIR_ALTERNATES = track_list_painters<pair_alternate, 56>();

// The partner's normal form in direction d; 238 opens its high ends with tunnel type 6.
constexpr List pair_normal(int i) {
    const Pair& p = PAIRS[i / 4];
    const int d = i % 4;
    const uint32_t image = p.m_Image + uint32_t((d + 2) & 3);
    Rt57Form f;
    f.m_Layers[0] = layer(image, track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6));
    if (p.m_Shape[d] == PAIR_WALL)
        f.m_Layers[0] = front(image, d & 1, 35);
    if (p.m_Shape[d] == PAIR_FRONT)
        f.m_Layers[1] = front(image + (d == 0 ? 3 : 7), d & 1, 35);
    f.m_Column = TRACK_OP_METAL_ALTERNATE;
    f.m_Extension = p.m_Class->m_Extension;
    f.m_Segments = track_straight_segs(d);
    f.m_Tunnel = p.m_Class->m_Tunnels[d];
    if (i / 4 == PAIR_OF_238 && (d == 0 || d == 3))
        f.m_Tunnel.m_Type = 6;
    f.m_Top = p.m_Class->m_Top;
    return form_ops(f, PAIR_ALTERNATES[size_t(i)], true);
}

// The type without a normal form in direction e: its partner's alternate form of e + 2.
constexpr List pair_only(int i) {
    List l;
    l.Add(track_op_hand_over(PAIR_ALTERNATES[size_t((i & ~3) | ((i + 2) & 3))]));
    return l;
}

template <int PAIR>
constexpr List pair_normal_of(int d) {
    return pair_normal(4 * PAIR + d);
}
template <int PAIR>
constexpr List pair_only_of(int e) {
    return pair_only(4 * PAIR + e);
}

}  // namespace rt57
