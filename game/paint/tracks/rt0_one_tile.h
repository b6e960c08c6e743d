#pragma once
// Ride types 0 and 87's one-tile track beyond the straight slopes (rt0_track.cpp's tables take
// them): the steep quarter turns inside one tile, and the level element with uprights whose third
// upright shows while its countdown runs.
#include <array>

#include "game/paint/paint_supports.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_shared_art.h"

namespace rt0_paint {

// ---- Steep quarter turns inside one tile (track types 95 to 98) --------------------------------------

// A base sprite and an upper one 99 above it; no column, every segment, the tunnels of the
// painter's direction.
struct SteepTurn {
    uint32_t m_Base;  // + k; the upper sprites follow the four base ones
    TrackPaintTunnel m_Tunnels[4][2];
};
constexpr SteepTurn STEEP_TURN_96 = {0x49EB, {{{0, 7, -8}, {1, 7, 56}}, {{0, 8, 56}, {}}, {{}, {}}, {{1, 7, -8}, {}}}};
constexpr SteepTurn STEEP_TURN_98 = {0x49F3, {{{0, 7, 56}, {1, 7, -8}}, {{0, 8, -8}, {}}, {{}, {}}, {{1, 7, 56}, {}}}};

template <const SteepTurn& P>
constexpr TrackPaintOpList<8> steep_turn(int k) {
    TrackPaintOpList<8> l;
    l.Add(track_op_box(TRACK_COLOUR_T, P.m_Base + uint32_t(k), 0, {0, 0}, {28, 28, 4}, {2, 2, 0}));
    l.Add(track_op_box(TRACK_COLOUR_T, P.m_Base + 4 + uint32_t(k), 0, {0, 0}, {28, 28, 2}, {2, 2, 99}));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    for (const TrackPaintTunnel& t : P.m_Tunnels[k])
        track_add_tunnel(l, t);
    l.Add(track_op_general(104));
    return l;
}

// ---- The level element with uprights (track type 114) --------------------------------------------

// Its floor plate keeps its own colours, ghost or not.
constexpr uint32_t UPRIGHTS_FLOOR = 0x20000000 | 0x57C7;
constexpr TrackPaintOpList<12> uprights(int d) {
    const int a = d & 1;
    TrackPaintOpList<12> l;
    l.Add(track_op_tunnel(a, 6));
    l.Add(track_op_sprite(TRACK_COLOUR_FIXED, UPRIGHTS_FLOOR, 0, {0, 0}, {32, 32, 2}));
    l.Add(track_op_metal(a ? 6 : 5, a ? 2 : 1, 0, 6));
    l.Add(track_op_metal(a ? 7 : 8, a ? 2 : 1, 0, 6));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_box(TRACK_COLOUR_T, 0x4959 + uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 20, 1),
                       track_axis_box(a, 0, 6, 3)));
    track_add_posts(l, d, TRACK_COLOUR_3, 3);
    l.Add(track_op_general(48));
    return l;
}

// ---- One-tile slopes (track types 110, 111, 225 to 228, 233 to 236, 241 to 244) -------------------
//
// One low or tall box on the tile (some directions add a tall box after the low one), a column
// on alternate tiles, the straight segments, the group's tunnel and top. Their partners run
// them the other way: the same painters turned by two.

struct OneTileGroup {
    uint8_t m_Extension;
    uint8_t m_Top;
    TrackPaintTunnel m_Tunnels[4];  // by painted direction
};
constexpr OneTileGroup CLIMB_16 = {14, 56, {{0, 7, -8}, {1, 8, 8}, {0, 8, 8}, {1, 7, -8}}};
constexpr OneTileGroup CLIMB_8 = {9, 48, {{0, 6, 0}, {1, 8, 0}, {0, 8, 0}, {1, 6, 0}}};
constexpr OneTileGroup CLIMB_8_BANKED = {12, 40, {{0, 6, -8}, {1, 14, 8}, {0, 14, 8}, {1, 6, -8}}};

struct OneTileSlope {
    uint32_t m_Image;  // + d
    const OneTileGroup* m_Group;
    uint8_t m_Tall;    // directions (bit d) whose only box is the tall one
    uint8_t m_Second;  // the direction that adds a tall box after the low one (1: + 7, 2: + 3); 0: none
};
constexpr OneTileSlope ONE_TILE_SLOPES[] = {
    {0x4B3D, &CLIMB_16, 0x2, 0},       {0x4B41, &CLIMB_16, 0x4, 0},     {0x4B45, &CLIMB_16, 0, 1},
    {0x4B49, &CLIMB_16, 0, 2},         {0x4B4F, &CLIMB_16, 0, 1},       {0x4B53, &CLIMB_16, 0, 2},
    {0x4B59, &CLIMB_8, 0x3, 0},        {0x4B5D, &CLIMB_8, 0x4, 0},      {0x4B61, &CLIMB_8_BANKED, 0x3, 0},
    {0x4B65, &CLIMB_8_BANKED, 0x4, 0}, {0x4B29, &CLIMB_8, 0, 1},        {0x4B2D, &CLIMB_8, 0, 2},
    {0x4B33, &CLIMB_8_BANKED, 0, 1},   {0x4B37, &CLIMB_8_BANKED, 0, 2},
};
// The types of ONE_TILE_SLOPES, in its order.
constexpr int ONE_TILE_SLOPE_TYPES[] = {110, 111, 225, 226, 227, 228, 233, 234, 235, 236, 241, 242, 243, 244};

constexpr TrackPaintOp one_tile_box(uint32_t image, int d, bool tall) {
    const int a = d & 1;
    return tall ? track_op_box(TRACK_COLOUR_T, image, 0, {0, 0}, track_axis_lengths(a, 32, 1, 35),
                               track_axis_box(a, 0, 27))
                : track_op_box(TRACK_COLOUR_T, image, 0, {0, 0}, track_axis_lengths(a, 32, 20, 4),
                               track_axis_box(a, 0, 6));
}
// Index i = slope x 4 + painted direction.
constexpr TrackPaintOpList<8> one_tile_slope(int i) {
    const OneTileSlope& p = ONE_TILE_SLOPES[i / 4];
    const int d = i & 3;
    const int a = d & 1;
    TrackPaintOpList<8> l;
    l.Add(one_tile_box(p.m_Image + uint32_t(d), d, (p.m_Tall >> d) & 1));
    if (p.m_Second != 0 && d == p.m_Second)
        l.Add(one_tile_box(p.m_Image + uint32_t(d) + (d == 1 ? 7 : 3), d, true));
    l.Add(track_op_metal_alternate(4, a ? 2 : 1, 0, p.m_Group->m_Extension));
    l.Add(track_op_block(track_straight_segs(a)));
    track_add_tunnel(l, p.m_Group->m_Tunnels[d]);
    l.Add(track_op_general(p.m_Group->m_Top));
    return l;
}

}  // namespace rt0_paint
