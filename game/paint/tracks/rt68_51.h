#pragma once
// Ride types 68 and 51: two tracked coasters that share their track's shapes, supports,
// tunnels and heights and differ in their pictures (51's mostly a fixed step below 68's)
// and in their lift variants: 68 tests the cable-lift run before the lift, 51 only the
// lift. The families are built here for either ride type; each ride type's file makes its
// painters and rows from them (rt68_51_table.h).
#include <array>
#include <cstdint>

#include "game/map/tile_element.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/paint/tracks/track_row_families.h"
#include "game/paint/tracks/track_shared_art.h"

namespace rt68_51 {

using List = TrackPaintOpList<10>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr uint8_t S = TRACK_COLOUR_S;
constexpr uint8_t P = TRACK_COLOUR_3;
constexpr uint8_t FIXED = TRACK_COLOUR_FIXED;
constexpr int SUPPORT = 0;
constexpr int LEVEL_TUNNEL = 6;

// 51's picture of a family whose pictures lie `step` below 68's.
constexpr uint32_t image(int rt, uint32_t image_68, uint32_t step = 932) {
    return rt == 68 ? image_68 : image_68 - step;
}

// ---- Level track: flat, brakes, booster, block brakes (track types 0, 99, 100, 216) -------------

enum : int { LEVEL_FLAT = 0, LEVEL_BRAKES = 99, LEVEL_BOOSTER = 100, LEVEL_BLOCK = 216 };

constexpr uint32_t level_image(int rt, int kind) {
    switch (kind) {
    case LEVEL_BRAKES: return rt == 68 ? 18115 : 17183;
    case LEVEL_BOOSTER: return rt == 68 ? 18121 : 17189;
    case LEVEL_BLOCK: return rt == 68 ? 18113 : 17185;
    default: return rt == 68 ? 18111 : 17181;
    }
}
constexpr TrackPaintVariant level_variant(int rt, int kind, int d) {
    if (kind == LEVEL_BLOCK)
        return track_block_closed(2);
    if (kind != LEVEL_FLAT)
        return {};
    return rt == 68 ? track_cable_lift(d < 2 ? 310 : 312, 620) : track_lift(d < 2 ? 342 : 344);
}

template <int RT, int KIND>
constexpr List level(int d) {
    const TrackPaintVariant v = level_variant(RT, KIND, d);
    const uint32_t picture = level_image(RT, KIND) + uint32_t(d & 1);
    List l;
    l.Add(track_op_box(T, picture, 0, {0, 0}, track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6), v));
    // 68's brakes carry a rail along the far side.
    if (RT == 68 && (KIND == LEVEL_BRAKES || KIND == LEVEL_BLOCK))
        l.Add(
            track_op_box(T, picture + 4, 0, {0, 0}, track_axis_lengths(d, 32, 1, 12), track_axis_box(d, 0, 27, 5), v));
    l.Add(track_op_metal_alternate(4, SUPPORT));
    l.Add(track_op_block(track_straight_segs(d)));
    l.Add(track_op_tunnel(d & 1, LEVEL_TUNNEL));
    l.Add(track_op_general(32));
    return l;
}

// ---- On-ride photo (track type 114) ----------------------------------------------------------------

// The base plate keeps its own colours.
constexpr uint32_t PHOTO_PLATE = 0x20000000u | 22471;

template <int RT>
constexpr List photo(int d) {
    List l;
    l.Add(track_op_tunnel(d & 1, LEVEL_TUNNEL));
    l.Add(track_op_sprite(FIXED, PHOTO_PLATE, 0, {0, 0}, {32, 32, 2}));
    l.Add(track_op_metal((d & 1) ? 6 : 5, SUPPORT));
    l.Add(track_op_metal((d & 1) ? 7 : 8, SUPPORT));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_box(T, level_image(RT, LEVEL_FLAT) + uint32_t(d & 1), 0, {0, 0}, track_axis_lengths(d, 32, 20, 1),
                       track_axis_box(d, 0, 6, 3)));
    // The posts; the camera flashes while the count runs.
    track_add_posts(l, d, P, 3);
    l.Add(track_op_general(48));
    return l;
}

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

constexpr TrackPlatformForm PLATFORM_FORM = {9, false};

// The platform of station type `type` in direction d: beside the entrance or exit, elsewhere,
// the near side, the rim, the end cap. 68's type 1 in directions 0 and 3 takes the second
// set with the station signal.
constexpr TrackPlatform platform(int rt, int type, int d) {
    if (rt != 68)
        return (d & 1) ? TrackPlatform{22456, 22454, 22452, 22410, 0, false}
                       : TrackPlatform{22455, 22453, 22451, 22409, 0, false};
    constexpr TrackPlatform TYPE_1[4] = {
        {22427, 22419, 22427, 22409, 0, true},
        {22402, 22404, 22402, 22426, 22424, false},
        {22401, 22403, 22401, 22425, 22423, false},
        {22428, 22420, 22428, 22410, 0, true},
    };
    constexpr TrackPlatform TYPE_2[4] = {
        {22401, 22403, 22401, 22411, 22413, false},
        {22408, 22406, 22408, 22410, 0, false},
        {22407, 22405, 22407, 22409, 0, false},
        {22402, 22404, 22402, 22412, 22414, false},
    };
    if (type == 1)
        return TYPE_1[d];
    if (type == 2)
        return TYPE_2[d];
    return (d & 1) ? TrackPlatform{22402, 22404, 22402, 22410, 0, false}
                   : TrackPlatform{22401, 22403, 22401, 22409, 0, false};
}

template <int RT, int TYPE>
constexpr List station_base(int d) {
    const uint32_t picture = (TYPE == 1 ? (RT == 68 ? 18113 : 17185) : (RT == 68 ? 18123 : 17191)) + uint32_t(d & 1);
    List l;
    l.Add(track_op_box(T, picture, 0, {0, 0}, track_axis_lengths(d, 32, 20, 2), track_axis_box(d, 0, 6, 3),
                       TYPE == 1 ? track_block_closed(2) : TrackPaintVariant{}));
    l.Add(track_op_sprite(P, 22465 + uint32_t(d & 1), 0, {0, 0}, {32, 32, 2}));
    l.Add(track_op_metal((d & 1) ? 6 : 5, SUPPORT));
    l.Add(track_op_metal((d & 1) ? 7 : 8, SUPPORT));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(d & 1, LEVEL_TUNNEL));
    return l;
}
template <int RT, int TYPE, int D>
constexpr List STATION_BASE = station_base<RT, TYPE>(D);

template <int RT, int TYPE, int D>
void station(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
    if (element == nullptr)
        return;
    constexpr const List& BASE = STATION_BASE<RT, TYPE, D>;
    constexpr TrackPlatform PLATFORM = platform(RT, TYPE, D);
    track_paint_setup_station_images(uint8_t(track_element_get_ride(element)), 0);
    track_paint_run(BASE, BASE.size(), element, direction, height, sequence);
    track_paint_platform(element, direction, height, PLATFORM_FORM, PLATFORM);
    paint_raise_general_support(uint16_t(height + 32));
}
// Track that looks the same both ways: directions 2 and 3 are 0 and 1.
template <auto BUILD>
constexpr std::array<TrackPainter, 4> by_axis() {
    return {track_paint_ops<TRACK_OP_LIST<BUILD, 0>>, track_paint_ops<TRACK_OP_LIST<BUILD, 1>>,
            track_paint_ops<TRACK_OP_LIST<BUILD, 0>>, track_paint_ops<TRACK_OP_LIST<BUILD, 1>>};
}

template <int RT, int TYPE>
constexpr std::array<TrackPainter, 4> station_painters() {
    return {station<RT, TYPE, 0>, station<RT, TYPE, 1>, station<RT, TYPE, 2>, station<RT, TYPE, 3>};
}

// ---- Straight slopes (track types 4 to 9; 10 to 15 are them the other way) -----------------------

struct Box {
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
};
constexpr Box BOX_A = {{32, 20, 4}, {0, 6, 0}};
constexpr Box BOX_B = {{20, 32, 4}, {6, 0, 0}};
constexpr Box BOX_C = {{1, 32, 67}, {27, 0, 0}};
constexpr Box BOX_D = {{32, 1, 67}, {0, 27, 0}};
constexpr Box BOX_E = {{1, 32, 99}, {27, 0, 0}};
constexpr Box BOX_F = {{32, 1, 99}, {0, 27, 0}};

struct Slope {
    uint32_t m_Image;  // 68's, direction 0
    bool m_Chain;      // 68 draws a lift picture
    bool m_Second;     // the two transitions to steep draw a second picture in directions 1 and 2
    bool m_Steep;
    int m_Extension;
    int8_t m_LowType, m_LowOffset, m_HighOffset;  // tunnels of the low end (type, offset), the high end
    int m_General;
};
// By track type 4 to 9.
constexpr Slope SLOPES[6] = {
    {18173, true, false, false, 8, 7, -8, 8, 56},     // 4 gentle
    {18189, false, false, true, 32, 7, -8, 56, 104},  // 5 steep
    {18165, true, false, false, 3, 6, 0, 0, 48},      // 6 flat to gentle
    {18177, false, true, false, 12, 7, -8, 24, 72},   // 7 gentle to steep
    {18183, false, true, false, 20, 7, -8, 24, 72},   // 8 steep to gentle
    {18169, true, false, false, 6, 6, -8, 8, 40},     // 9 gentle to flat
};

template <int RT, int TYPE>
constexpr List slope(int d) {
    const Slope& s = SLOPES[TYPE - 4];
    const TrackPaintVariant v = RT == 68 ? track_cable_lift(s.m_Chain ? 260 : 0, 568) : track_lift(294);
    const uint32_t picture = image(RT, s.m_Image) + uint32_t(d);
    const Box first = s.m_Steep && d == 1 ? BOX_E : s.m_Steep && d == 2 ? BOX_F : (d & 1) ? BOX_B : BOX_A;
    List l;
    l.Add(track_op_box(T, picture, 0, {0, 0}, first.m_Length, first.m_Box, v));
    if (s.m_Second && (d == 1 || d == 2)) {
        const Box second = d == 1 ? BOX_C : BOX_D;
        l.Add(track_op_box(T, picture + 3, 0, {0, 0}, second.m_Length, second.m_Box, v));
    }
    l.Add(track_op_metal_alternate(4, SUPPORT, 0, s.m_Extension));
    l.Add(track_op_block(track_straight_segs(d)));
    // Directions 0 and 3 record the slope's low end, 1 and 2 its high end; gentle to flat ends
    // level (type 14).
    if (d == 0 || d == 3)
        l.Add(track_op_tunnel(d & 1, s.m_LowType, s.m_LowOffset));
    else
        l.Add(track_op_tunnel(d & 1, TYPE == 9 ? 14 : 8, s.m_HighOffset));
    l.Add(track_op_general(s.m_General));
    return l;
}

// ---- Bank transitions and banked straight track (track types 18, 19, 24 to 27, 32) -------------

struct Bank {
    uint32_t m_Image[4];   // 68's
    uint32_t m_Second[4];  // in the edge slab; 0 none
    int16_t m_Slab;        // the edge slab's height
    uint8_t m_Group;       // tunnels, support and height: level (0), to gentle (1), from gentle (2)
};
constexpr Bank bank_shape(int type) {
    switch (type) {
    case 18: return {{18125, 18126, 18127, 18128}, {18133, 18134, 0, 0}, 27, 0};
    case 19: return {{18129, 18130, 18131, 18132}, {0, 0, 18135, 18136}, 27, 0};
    case 24: return {{18137, 18138, 18139, 18140}, {18141, 18142, 0, 0}, 35, 1};
    case 25: return {{18143, 18144, 18145, 18146}, {0, 0, 18147, 18148}, 35, 1};
    case 26: return {{18149, 18150, 18151, 18152}, {18153, 18154, 0, 0}, 35, 2};
    case 27: return {{18155, 18156, 18157, 18158}, {0, 0, 18159, 18160}, 35, 2};
    default:  // 32, banked straight
        return {{18161, 18162, 18163, 18164}, {}, 27, 0};
    }
}
struct BankGroup {
    TrackPaintTunnel m_Tunnel[4];
    int m_Extension;
    int m_General;
};
constexpr BankGroup BANK_GROUPS[3] = {
    {{{0, 6, 0}, {1, 6, 0}, {0, 6, 0}, {1, 6, 0}}, 0, 32},
    {{{0, 6, 0}, {1, 8, 0}, {0, 8, 0}, {1, 6, 0}}, 3, 48},
    {{{0, 6, -8}, {1, 14, 8}, {0, 14, 8}, {1, 6, -8}}, 6, 40},
};

template <int RT, int TYPE>
constexpr List bank(int d) {
    const Bank b = bank_shape(TYPE);
    const BankGroup& g = BANK_GROUPS[b.m_Group];
    const TrackPaintXYZ slab = track_axis_lengths(d, 32, 1, b.m_Slab);
    const TrackPaintBox slab_box = track_axis_box(d, 0, 27);
    List l;
    // The banked straight stands its picture in the edge slab in directions 0 and 1.
    if (TYPE == 32 && d < 2)
        l.Add(track_op_box(T, image(RT, b.m_Image[d]), 0, {0, 0}, slab, slab_box));
    else
        l.Add(track_op_box(T, image(RT, b.m_Image[d]), 0, {0, 0}, track_axis_lengths(d, 32, 20, 4),
                           track_axis_box(d, 0, 6)));
    if (b.m_Second[d] != 0)
        l.Add(track_op_box(T, image(RT, b.m_Second[d]), 0, {0, 0}, slab, slab_box));
    l.Add(track_op_metal_alternate(4, SUPPORT, 0, g.m_Extension));
    l.Add(track_op_block(track_straight_segs(d)));
    track_add_tunnel(l, g.m_Tunnel[d]);
    l.Add(track_op_general(g.m_General));
    return l;
}

// ---- Five-tile quarter turns (track types 17, 23, 35, 37; 16, 22, 34, 36 turned) ---------------

// Tiles 1 and 4 are the curve's inner corners: they only raise the general support. The
// drawn tiles 0, 2, 3, 5, 6 are k = 0 to 4.
constexpr int TURN5_K[7] = {0, -1, 1, 2, -1, 3, 4};

constexpr Box BOX_HALF_PY = {{32, 16, 4}, {0, 16, 0}};
constexpr Box BOX_HALF_MY = {{32, 16, 4}, {0, 0, 0}};
constexpr Box BOX_HALF_PX = {{16, 32, 4}, {16, 0, 0}};
constexpr Box BOX_HALF_MX = {{16, 32, 4}, {0, 0, 0}};
constexpr Box BOX_QUARTER_MM = {{16, 16, 4}, {0, 0, 0}};
constexpr Box BOX_QUARTER_MP = {{16, 16, 4}, {0, 16, 0}};
constexpr Box BOX_QUARTER_PP = {{16, 16, 4}, {16, 16, 0}};
constexpr Box BOX_QUARTER_PM = {{16, 16, 4}, {16, 0, 0}};
constexpr Box BOX_SLAB_X = {{32, 1, 27}, {0, 27, 0}};
constexpr Box BOX_SLAB_Y = {{1, 32, 27}, {27, 0, 0}};
constexpr Box BOX_RAISED_HALF_MY = {{32, 16, 2}, {0, 0, 27}};
constexpr Box BOX_RAISED_HALF_MX = {{16, 32, 2}, {0, 0, 27}};
constexpr Box BOX_RAISED_QUARTER_PP = {{16, 16, 2}, {16, 16, 27}};

struct TurnTile {
    Box m_Box;
    uint16_t m_Segments;
    bool m_Support;
    int8_t m_TunnelSide;  // -1: none
};
// By direction and k.
constexpr TurnTile TURN5_LAYOUT[4][5] = {
    {{BOX_A, track_segs(2, 4, 6, 7), true, 0},
     {BOX_HALF_PY, track_segs(2, 3, 4, 6, 7, 8), false, -1},
     {BOX_QUARTER_MM, track_segs(0, 4, 5, 6), false, -1},
     {BOX_HALF_PX, track_segs(1, 3, 4, 5, 7, 8), false, -1},
     {BOX_B, track_segs(1, 4, 5, 8), true, 1}},
    {{BOX_B, track_segs(3, 4, 5, 8), true, -1},
     {BOX_HALF_PX, track_segs(1, 3, 4, 5, 7, 8), false, -1},
     {BOX_QUARTER_MP, track_segs(2, 4, 6, 8), false, -1},
     {BOX_HALF_MY, track_segs(0, 1, 4, 5, 6, 7), false, -1},
     {BOX_A, track_segs(0, 4, 6, 7), true, 0}},
    {{BOX_A, track_segs(1, 4, 6, 7), true, -1},
     {BOX_HALF_MY, track_segs(0, 1, 4, 5, 6, 7), false, -1},
     {BOX_QUARTER_PP, track_segs(3, 4, 7, 8), false, -1},
     {BOX_HALF_MX, track_segs(0, 2, 4, 5, 6, 8), false, -1},
     {BOX_B, track_segs(2, 4, 5, 8), true, -1}},
    {{BOX_B, track_segs(0, 4, 5, 8), true, 1},
     {BOX_HALF_MX, track_segs(0, 2, 4, 5, 6, 8), false, -1},
     {BOX_QUARTER_PM, track_segs(1, 4, 5, 7), false, -1},
     {BOX_HALF_PY, track_segs(2, 3, 4, 6, 7, 8), false, -1},
     {BOX_A, track_segs(3, 4, 6, 7), true, -1}},
};

// The ends' tunnels (type, offset): the first tile's, the last tile's.
struct TurnEnds {
    uint8_t m_FirstType;
    int8_t m_FirstOffset;
    uint8_t m_LastType;
    int8_t m_LastOffset;
};
constexpr TurnEnds turn5_ends(int type) {
    return type == 35 ? TurnEnds{7, -8, 8, 8} : type == 37 ? TurnEnds{8, 8, 7, -8} : TurnEnds{6, 0, 6, 0};
}

constexpr uint32_t turn5_image(int type, int d, int k) {
    switch (type) {
    case 17: return 18219 + uint32_t(5 * d + k);
    case 23: return 18239 + uint32_t(5 * d + k);
    case 35: return 18293 + uint32_t(5 * d + k);
    default:  // 37: 34's pictures read backwards
        return 18313 + uint32_t(5 * ((d + 3) % 4) + 4 - k);
    }
}

// The banked turn's tiles that lean: edge slabs and raised boxes, with a second picture.
struct BankedTile {
    Box m_Box;
    uint32_t m_Second;  // 68's, in the edge slab along the first box; 0 none
};
constexpr bool turn5_banked_tile(int d, int k, BankedTile& out) {
    if (d == 1 && k == 4)
        out = {BOX_A, 18259};
    else if (d == 2)
        out = {k == 0   ? BOX_SLAB_X
               : k == 1 ? BOX_RAISED_HALF_MY
               : k == 2 ? BOX_RAISED_QUARTER_PP
               : k == 3 ? BOX_RAISED_HALF_MX
                        : BOX_SLAB_Y,
               0};
    else if (d == 3 && k == 0)
        out = {BOX_B, 18260};
    else
        return false;
    return true;
}

template <int RT, int TYPE>
constexpr List turn5(int i) {
    const int d = i / 7;
    const int s = i % 7;
    const int k = TURN5_K[s];
    const bool sloped = TYPE == 35 || TYPE == 37;
    const int general = !sloped ? 32 : s == 3 ? 64 : 72;
    List l;
    if (k < 0) {
        l.Add(track_op_general(general));
        return l;
    }
    const TurnTile& t = TURN5_LAYOUT[d][k];
    const uint32_t picture = image(RT, turn5_image(TYPE, d, k));
    BankedTile banked{};
    if (TYPE == 23 && turn5_banked_tile(d, k, banked)) {
        l.Add(track_op_box(T, picture, 0, {0, 0}, banked.m_Box.m_Length, banked.m_Box.m_Box));
        if (banked.m_Second != 0) {
            const Box& slab = banked.m_Box.m_Length.m_X == 32 ? BOX_SLAB_X : BOX_SLAB_Y;
            l.Add(track_op_box(T, image(RT, banked.m_Second), 0, {0, 0}, slab.m_Length, slab.m_Box));
        }
    } else if (sloped && t.m_Box.m_Box.m_X == 0 && t.m_Box.m_Box.m_Y == 0) {
        // Boxes at the tile's corner are plain sprites on the slopes.
        l.Add(track_op_sprite(T, picture, 0, {0, 0}, t.m_Box.m_Length));
    } else {
        l.Add(track_op_box(T, picture, 0, {0, 0}, t.m_Box.m_Length, t.m_Box.m_Box));
    }
    if (t.m_Support)
        l.Add(track_op_metal(4, SUPPORT, 0, sloped ? 8 : 0));
    l.Add(track_op_block(t.m_Segments));
    if (t.m_TunnelSide >= 0) {
        const TurnEnds e = turn5_ends(TYPE);
        const bool first = k == 0;
        l.Add(track_op_tunnel(t.m_TunnelSide, first ? e.m_FirstType : e.m_LastType,
                              first ? e.m_FirstOffset : e.m_LastOffset));
    }
    l.Add(track_op_general(general));
    return l;
}

// ---- Three-tile quarter turns (track types 43, 45, 47, 49; 42, 44, 48, 46 turned) --------------

constexpr Box BOX_RAISED_QUARTER_MM = {{16, 16, 2}, {0, 0, 27}};

// By direction and tile 0, 2, 3 (tile 1, inside the curve, draws nothing).
constexpr TurnTile TURN3_LAYOUT[4][3] = {
    {{BOX_A, track_segs(2, 4, 6, 7), true, 0},
     {BOX_QUARTER_PP, track_segs(3, 4, 7, 8), false, -1},
     {BOX_B, track_segs(1, 4, 5, 8), true, 1}},
    {{BOX_B, track_segs(3, 4, 5, 8), true, -1},
     {BOX_QUARTER_PM, track_segs(1, 4, 5, 7), false, -1},
     {BOX_A, track_segs(0, 4, 6, 7), true, 0}},
    {{BOX_A, track_segs(1, 4, 6, 7), true, -1},
     {BOX_QUARTER_MM, track_segs(0, 4, 5, 6), false, -1},
     {BOX_B, track_segs(2, 4, 5, 8), true, -1}},
    {{BOX_B, track_segs(0, 4, 5, 8), true, 1},
     {BOX_QUARTER_MP, track_segs(2, 4, 6, 8), false, -1},
     {BOX_A, track_segs(3, 4, 6, 7), true, -1}},
};

template <int RT, int TYPE>
constexpr List turn3(int i) {
    const int d = i / 4;
    const int t = i % 4;
    const bool sloped = TYPE == 47 || TYPE == 49;
    const int general = !sloped ? 32 : (t == 0 || t == 3) ? 72 : 56;
    List l;
    if (t == 1 || (sloped && t == 2)) {
        l.Add(track_op_general(general));
        return l;
    }
    const int k = t == 0 ? 0 : t == 2 ? 1 : 2;
    const TurnTile& tile = TURN3_LAYOUT[d][k];
    const bool along_x = tile.m_Box.m_Length.m_X == 32;
    if (sloped) {
        // The slopes' pictures stand where their boxes start.
        const uint32_t picture = image(RT, (TYPE == 47 ? 18333 : 18341) + uint32_t(2 * d + (t == 3)));
        l.Add(track_op_sprite(T, picture, 0, TrackPaintXY{int16_t(along_x ? 0 : 6), int16_t(along_x ? 6 : 0)},
                              tile.m_Box.m_Length));
    } else {
        const uint32_t picture = image(RT, (TYPE == 43 ? 18193 : 18205) + uint32_t(3 * d + k));
        Box box = tile.m_Box;
        if (TYPE == 45 && d == 2)
            box = k == 0 ? BOX_SLAB_X : k == 1 ? BOX_RAISED_QUARTER_MM : BOX_SLAB_Y;
        l.Add(track_op_box(T, picture, 0, {0, 0}, box.m_Length, box.m_Box));
        // The banked turn's ends on the near sides lean on an edge slab.
        if (TYPE == 45 && d == 1 && t == 3)
            l.Add(track_op_box(T, image(RT, 18217), 0, {0, 0}, BOX_SLAB_X.m_Length, BOX_SLAB_X.m_Box));
        if (TYPE == 45 && d == 3 && t == 0)
            l.Add(track_op_box(T, image(RT, 18218), 0, {0, 0}, BOX_SLAB_Y.m_Length, BOX_SLAB_Y.m_Box));
    }
    if (tile.m_Support)
        l.Add(track_op_metal(4, SUPPORT, 0, !sloped ? 0 : (TYPE == 47 && d == 2 && t == 3) ? 10 : 8));
    l.Add(track_op_block(tile.m_Segments));
    if (tile.m_TunnelSide >= 0) {
        // Rising: the entry is the low end, except where the tile is the exit.
        int type = 6, offset = 0;
        if (sloped) {
            const bool low = (t == 0) == (TYPE == 47);
            type = low ? 7 : 8;
            offset = low ? -8 : 8;
        }
        l.Add(track_op_tunnel(tile.m_TunnelSide, type, offset));
    }
    l.Add(track_op_general(general));
    return l;
}

// ---- Helixes (track types 88, 90, 92, 94; 89, 87, 93, 91 read backwards) -----------------------

// Two banked quarter turns, the second a quarter on: a ring of one quarter's painters by
// direction, the tiles of the banked turns, a support at both ends of each quarter.

// The inside corner's two edge middles, the centre and the other edge middle the track
// crosses, at a quarter's first and last tile by direction.
constexpr uint16_t HELIX_END_SEGMENTS[4][2] = {
    {track_segs(2, 4, 6, 7, 8), track_segs(1, 4, 5, 7, 8)},
    {track_segs(3, 4, 5, 7, 8), track_segs(0, 4, 5, 6, 7)},
    {track_segs(1, 4, 5, 6, 7), track_segs(2, 4, 5, 6, 8)},
    {track_segs(0, 4, 5, 6, 8), track_segs(3, 4, 6, 7, 8)},
};

// A quarter's tile k (0 first ... last) in direction d as the banked turns draw it: the box,
// and the second picture's step and slab (0 none).
struct HelixBox {
    Box m_Box;
    uint32_t m_SecondStep;
};
constexpr HelixBox helix_box(bool large, int d, int k, int last) {
    if (d == 2 && k == 0)
        return {BOX_SLAB_X, 0};
    if (d == 2 && k == last)
        return {BOX_SLAB_Y, 0};
    if (d == 2)
        return {large ? (k == 1   ? BOX_RAISED_HALF_MY
                         : k == 2 ? BOX_RAISED_QUARTER_PP
                                  : BOX_RAISED_HALF_MX)
                      : BOX_RAISED_QUARTER_MM,
                0};
    const Box box = large ? TURN5_LAYOUT[d][k].m_Box : TURN3_LAYOUT[d][k].m_Box;
    if (d == 1 && k == last)
        return {box, large ? 11u : 7u};
    if (d == 3 && k == 0)
        return {box, large ? 6u : 4u};
    return {box, 0};
}

template <int RT, int TYPE>
constexpr List helix(int i) {
    constexpr bool LARGE = TYPE == 92 || TYPE == 94;
    constexpr bool RISING = TYPE == 88 || TYPE == 92;
    constexpr int N = LARGE ? 7 : 4;
    constexpr int LAST = LARGE ? 4 : 2;
    const int d = i / N;
    const int t = i % N;
    const int k = LARGE ? TURN5_K[t] : (t == 0 ? 0 : t == 2 ? 1 : t == 3 ? 2 : -1);
    List l;
    if (k < 0) {
        l.Add(track_op_general(32));
        return l;
    }
    const uint32_t base = LARGE ? (RISING ? 18377 : 18399) : (RISING ? 18349 : 18363);
    const uint32_t picture = image(RT, base + uint32_t((LARGE ? 5 : 3) * d + k));
    const HelixBox b = helix_box(LARGE, d, k, LAST);
    l.Add(track_op_box(T, picture, 0, {0, 0}, b.m_Box.m_Length, b.m_Box.m_Box));
    if (b.m_SecondStep != 0) {
        const Box& slab = b.m_Box.m_Length.m_X == 32 ? BOX_SLAB_X : BOX_SLAB_Y;
        l.Add(track_op_box(T, picture + b.m_SecondStep, 0, {0, 0}, slab.m_Length, slab.m_Box));
    }
    const bool end = k == 0 || k == LAST;
    if (end) {
        // Tile 0 of a rising quarter is its low end, of a falling one its high end.
        const bool low = (k == 0) == RISING;
        const int extra = LARGE ? (low ? 1 : (RISING && d == 1 ? 3 : 7)) : (low ? 2 : 6);
        l.Add(track_op_metal(4, SUPPORT, 0, extra));
        l.Add(track_op_block(HELIX_END_SEGMENTS[d][k == 0 ? 0 : 1]));
        const int side = LARGE ? TURN5_LAYOUT[d][k].m_TunnelSide : TURN3_LAYOUT[d][k].m_TunnelSide;
        if (side >= 0)
            l.Add(track_op_tunnel(side, 6, low ? 0 : 8));
    } else {
        l.Add(track_op_block(LARGE ? TURN5_LAYOUT[d][k].m_Segments : TURN3_LAYOUT[d][k].m_Segments));
    }
    l.Add(track_op_general(32));
    return l;
}

// ---- Steep one-tile turns (track types 96, 98; 97, 95 the other way) ---------------------------

// The tunnels by direction: the left edge's, then the right edge's (type 0: none).
struct SteepTurnTunnels {
    TrackPaintTunnel m_Left, m_Right;
};
constexpr SteepTurnTunnels STEEP_TURN_TUNNELS[2][4] = {
    {{{0, 7, -8}, {1, 7, 56}}, {{0, 8, 56}, {}}, {}, {{1, 7, -8}, {}}},
    {{{0, 7, 56}, {1, 7, -8}}, {{0, 8, -8}, {}}, {}, {{1, 7, 56}, {}}},
};

template <int RT, int TYPE>
constexpr List steep_turn(int d) {
    const uint32_t picture = image(RT, (TYPE == 96 ? 18261 : 18269) + uint32_t(d));
    const SteepTurnTunnels& t = STEEP_TURN_TUNNELS[TYPE == 96 ? 0 : 1][d];
    List l;
    l.Add(track_op_box(T, picture, 0, {0, 0}, {28, 28, 4}, {2, 2, 0}));
    l.Add(track_op_box(T, picture + 4, 0, {0, 0}, {28, 28, 2}, {2, 2, 99}));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    track_add_tunnel(l, t.m_Left);
    track_add_tunnel(l, t.m_Right);
    l.Add(track_op_general(104));
    return l;
}

// ---- S-bends (track types 38, 39) ------------------------------------------------------------------

// Directions 0 and 1; 2 and 3 are them with the tiles the other way. The middle tiles' boxes
// reach 26 across the piece; a tile whose sprite has no box of its own is a plain sprite.
struct SBendTile {
    bool m_Plain;
    bool m_Wide;
    int8_t m_Support;  // -1: none
    int8_t m_Special;
    uint16_t m_Segments;
};
constexpr SBendTile SBEND[2][2][4] = {
    {{{false, false, 4, 0, track_segs(0, 4, 6, 7)},
      {true, true, 5, 0, track_segs(0, 1, 4, 5, 6, 7)},
      {false, true, -1, 0, track_segs(2, 3, 4, 6, 7, 8)},
      {false, false, 4, 0, track_segs(3, 4, 6, 7)}},
     {{false, false, 4, 0, track_segs(2, 4, 5, 8)},
      {true, true, 6, 1, track_segs(0, 2, 4, 5, 6, 8)},
      {false, true, -1, 0, track_segs(1, 3, 4, 5, 7, 8)},
      {false, false, 4, 0, track_segs(1, 4, 5, 8)}}},
    {{{false, false, 4, 0, track_segs(2, 4, 6, 7)},
      {false, true, 8, 0, track_segs(2, 3, 4, 6, 7, 8)},
      {true, true, -1, 0, track_segs(0, 1, 4, 5, 6, 7)},
      {false, false, 4, 0, track_segs(1, 4, 6, 7)}},
     {{false, false, 4, 0, track_segs(3, 4, 5, 8)},
      {false, true, 7, 0, track_segs(1, 3, 4, 5, 7, 8)},
      {true, true, -1, 0, track_segs(0, 2, 4, 5, 6, 8)},
      {false, false, 4, 0, track_segs(0, 4, 5, 8)}}},
};

template <int RT, int TYPE>
constexpr List s_bend(int i) {
    const int d = i / 4;
    const int s = i % 4;
    const SBendTile& t = SBEND[TYPE - 38][d][s];
    const uint32_t picture = image(RT, TYPE == 38 ? 18277 : 18285) + uint32_t(4 * d + s);
    const TrackPaintXYZ length = track_axis_lengths(d, 32, t.m_Wide ? 26 : 20, 4);
    List l;
    if (t.m_Plain)
        l.Add(track_op_sprite(T, picture, 0, {0, 0}, length));
    else
        l.Add(track_op_box(T, picture, 0, {0, 0}, length, track_axis_box(d, 0, 6)));
    if (t.m_Support >= 0)
        l.Add(track_op_metal(t.m_Support, SUPPORT, 0, t.m_Special));
    l.Add(track_op_block(t.m_Segments));
    if ((d == 0 && s == 0) || (d == 1 && s == 3))
        l.Add(track_op_tunnel(d, LEVEL_TUNNEL));
    l.Add(track_op_general(32));
    return l;
}

// ---- Banked gentle slopes and their transitions (track types 110, 111, 225 to 228, 233 to 236,
// 241 to 244; the falling ones are these the other way) -------------------------------------------

// The straight slope's supports, tunnels and heights; the bank changes only the pictures.
constexpr BankGroup BANKED_GENTLE = {{{0, 7, -8}, {1, 8, 8}, {0, 8, 8}, {1, 7, -8}}, 8, 56};
constexpr Box BOX_SHEET_X = {{32, 1, 35}, {0, 27, 0}};
constexpr Box BOX_SHEET_Y = {{1, 32, 35}, {27, 0, 0}};

constexpr uint32_t banked_slope_first(int type) {
    if (type == 110 || type == 111)
        return 18599 + uint32_t(4 * (type - 110));
    if (type >= 241)
        return 18579 + uint32_t(type == 241 ? 0 : type == 242 ? 4 : type == 243 ? 10 : 14);
    if (type >= 233)
        return 18627 + uint32_t(4 * (type - 233));
    return 18607 + uint32_t(type == 225 ? 0 : type == 226 ? 4 : type == 227 ? 10 : 14);
}

template <int RT, int TYPE>
constexpr List banked_slope(int d) {
    const bool level_end = (TYPE >= 225 && TYPE <= 228) || TYPE >= 241;
    const bool left =
        TYPE == 110 || TYPE == 225 || TYPE == 227 || TYPE == 233 || TYPE == 235 || TYPE == 241 || TYPE == 243;
    const BankGroup& g = TYPE <= 228                                   ? BANKED_GENTLE
                         : (TYPE <= 234 || TYPE == 241 || TYPE == 242) ? BANK_GROUPS[1]
                                                                       : BANK_GROUPS[2];
    // The bank's side stands as an upright sheet where it faces the viewer.
    Box first = (d & 1) ? BOX_B : BOX_A;
    if (!level_end && !left && d == 2)
        first = BOX_SHEET_X;
    if (TYPE == 110 && d == 1)
        first = BOX_SHEET_Y;
    if ((TYPE == 233 || TYPE == 235) && d < 2)
        first = d == 0 ? BOX_SHEET_X : BOX_SHEET_Y;
    const uint32_t picture = image(RT, banked_slope_first(TYPE), 648) + uint32_t(d);
    List l;
    l.Add(track_op_box(T, picture, 0, {0, 0}, first.m_Length, first.m_Box));
    if (level_end && d == (left ? 1 : 2)) {
        const Box& sheet = left ? BOX_SHEET_Y : BOX_SHEET_X;
        l.Add(track_op_box(T, picture + (left ? 7 : 3), 0, {0, 0}, sheet.m_Length, sheet.m_Box));
    }
    l.Add(track_op_metal_alternate(4, SUPPORT, 0, g.m_Extension));
    l.Add(track_op_block(track_straight_segs(d)));
    track_add_tunnel(l, g.m_Tunnel[d]);
    l.Add(track_op_general(g.m_General));
    return l;
}

// ---- Banked turns on the gentle slope (track types 218, 220, 222, 224; 217, 219, 221, 223
// are them turned and backwards) ---------------------------------------------------------------

// How a tile adds its picture: a plain sprite (its box at the offset) or a box.
struct SlopedTurnBox {
    bool m_Plain;
    TrackPaintXY m_Offset;
    Box m_Box;
};
enum : uint8_t { SB_A, SB_B, SB_C, SB_D, SB_E, SB_F, SB_G, SB_H, SB_J, SB_K, SB_L, SB_M, SB_N, SB_P, SB_Q, SB_R };
constexpr SlopedTurnBox SLOPED_TURN_BOXES[] = {
    {false, {0, 0}, BOX_A},
    {false, {0, 0}, BOX_B},
    {false, {0, 0}, BOX_SHEET_X},
    {false, {0, 0}, BOX_SHEET_Y},
    {true, {0, 6}, {{32, 20, 4}, {}}},
    {true, {6, 0}, {{20, 32, 4}, {}}},
    {false, {0, 6}, BOX_SHEET_X},
    {false, {6, 0}, BOX_SHEET_Y},
    {false, {0, 0}, BOX_HALF_PY},
    {false, {0, 0}, BOX_HALF_PX},
    {true, {0, 0}, {{16, 16, 4}, {}}},
    {false, {0, 0}, BOX_QUARTER_MP},
    {false, {0, 0}, BOX_QUARTER_PM},
    {false, {0, 0}, {{1, 1, 35}, {30, 30, 0}}},
    {true, {0, 0}, {{16, 32, 4}, {}}},
    {true, {0, 0}, {{32, 16, 4}, {}}},
};

// By direction, the drawn tiles: three-tile 0, 3; five-tile 0, 2, 3, 5, 6.
constexpr uint8_t SLOPED_TURN3_BOX[2][4][2] = {
    {{SB_E, SB_F}, {SB_F, SB_G}, {SB_G, SB_H}, {SB_F, SB_E}},  // 218
    {{SB_E, SB_F}, {SB_F, SB_E}, {SB_G, SB_H}, {SB_H, SB_E}},  // 220
};
constexpr uint16_t SLOPED_TURN3_SEGMENTS[4][2] = {
    {track_segs(2, 4, 6, 7), track_segs(1, 4, 5, 8)},
    {track_segs(3, 4, 5, 8), track_segs(0, 4, 6, 7)},
    {track_segs(1, 4, 6, 7), track_segs(2, 4, 5, 8)},
    {track_segs(0, 4, 5, 8), track_segs(3, 4, 6, 7)},
};
constexpr uint8_t SLOPED_TURN5_BOX[2][4][5] = {
    {{SB_A, SB_J, SB_L, SB_K, SB_B},
     {SB_B, SB_K, SB_M, SB_C, SB_C},
     {SB_C, SB_P, SB_P, SB_P, SB_D},
     {SB_B, SB_Q, SB_N, SB_J, SB_A}},  // 222
    {{SB_A, SB_J, SB_L, SB_K, SB_B},
     {SB_B, SB_K, SB_M, SB_R, SB_A},
     {SB_C, SB_P, SB_P, SB_P, SB_D},
     {SB_D, SB_D, SB_N, SB_J, SB_A}},  // 224
};
constexpr uint16_t SLOPED_TURN5_SEGMENTS[4][5] = {
    {track_segs(2, 4, 6, 7), track_segs(2, 3, 4, 6, 7, 8), track_segs(0, 4, 5, 6), track_segs(1, 3, 4, 5, 7, 8),
     track_segs(1, 4, 5, 8)},
    {track_segs(3, 4, 5, 8), track_segs(1, 3, 4, 5, 7, 8), track_segs(2, 4, 6, 8), track_segs(0, 1, 4, 5, 6, 7),
     track_segs(0, 4, 6, 7)},
    {track_segs(1, 4, 6, 7), track_segs(0, 1, 4, 5, 6, 7), track_segs(3, 4, 7, 8), track_segs(0, 2, 4, 5, 6, 8),
     track_segs(2, 4, 5, 8)},
    {track_segs(0, 4, 5, 8), track_segs(0, 2, 4, 5, 6, 8), track_segs(1, 4, 5, 7), track_segs(2, 3, 4, 6, 7, 8),
     track_segs(3, 4, 6, 7)},
};

template <int RT, int TYPE>
constexpr List sloped_turn(int i) {
    constexpr bool LARGE = TYPE == 222 || TYPE == 224;
    constexpr bool RISING = TYPE == 218 || TYPE == 222;
    constexpr int N = LARGE ? 7 : 4;
    const int d = i / N;
    const int s = i % N;
    const int k = LARGE ? TURN5_K[s] : (s == 0 ? 0 : s == 3 ? 1 : -1);
    const int last = LARGE ? 4 : 1;
    const int general = LARGE ? (s == 3 ? 64 : 72) : (k < 0 ? 56 : 72);
    List l;
    if (k < 0) {
        l.Add(track_op_general(general));
        return l;
    }
    const int form = RISING ? 0 : 1;
    const SlopedTurnBox& b = SLOPED_TURN_BOXES[LARGE ? SLOPED_TURN5_BOX[form][d][k] : SLOPED_TURN3_BOX[form][d][k]];
    uint32_t picture = 0;
    if (!LARGE)
        picture = image(RT, (RISING ? 18683 : 18691) + uint32_t(2 * d + k), 632);
    else if (RISING)
        picture = image(RT, 18643 + uint32_t(5 * d + k), 648);
    else  // 224's pictures run the other way
        picture = image(RT, 18663 + uint32_t(5 * ((d + 3) % 4) + 4 - k), 648);
    if (b.m_Plain)
        l.Add(track_op_sprite(T, picture, 0, b.m_Offset, b.m_Box.m_Length));
    else
        l.Add(track_op_box(T, picture, 0, b.m_Offset, b.m_Box.m_Length, b.m_Box.m_Box));
    const bool end = k == 0 || k == last;
    if (end)
        l.Add(track_op_metal(4, SUPPORT, 0, (TYPE == 218 && d == 2 && k == last) ? 10 : 8));
    l.Add(track_op_block(LARGE ? SLOPED_TURN5_SEGMENTS[d][k] : SLOPED_TURN3_SEGMENTS[d][k == 0 ? 0 : 1]));
    // The first tile's tunnel in directions 0 and 3, the last's in 0 and 1; the low end's
    // type 7 under, the high end's type 8 over.
    const bool first = k == 0;
    if ((first && (d == 0 || d == 3)) || (!first && end && (d == 0 || d == 1))) {
        const bool low = first == RISING;
        const int side = first ? (d == 0 ? 0 : 1) : (d == 0 ? 1 : 0);
        l.Add(track_op_tunnel(side, low ? 7 : 8, low ? -8 : 8));
    }
    l.Add(track_op_general(general));
    return l;
}

// ---- Long-base steep transitions (track types 118, 119; 121, 122 are them the other way) and
// 68's drop (track type 123) ----------------------------------------------------------------------

// A tile of a four-tile straight piece: pictures by direction (68's), the column's special,
// its tunnel and the general height.
struct LongTile {
    uint32_t m_Image;
    int8_t m_Special68, m_Special51;
    int m_General;
};
// By tile; the pictures are base + 4 x direction + tile.
constexpr LongTile LONG_118[4] = {{18699, 3, 3, 48}, {18700, 5, 7, 48}, {18701, 7, 9, 64}, {18702, 12, 18, 80}};
constexpr LongTile LONG_119[4] = {{18715, 16, 20, 80}, {18716, 12, 16, 80}, {18717, 9, 13, 56}, {18718, 5, 5, 40}};
// By direction: 118's level end (tile 0) and steep end (tile 3), 119's steep end (tile 0) and
// level end (tile 3).
constexpr TrackPaintTunnel LONG_TUNNELS[2][4][2] = {
    {{{0, 6, 0}, {}}, {{}, {1, 8, 24}}, {{}, {0, 8, 24}}, {{1, 6, 0}, {}}},
    {{{0, 7, 0}, {}}, {{}, {1, 6, 8}}, {{}, {0, 6, 8}}, {{1, 7, 0}, {}}},
};
constexpr Box BOX_TALL_X = {{32, 1, 99}, {0, 27, 0}};
constexpr Box BOX_TALL_Y = {{1, 32, 99}, {27, 0, 0}};

template <int RT, int TYPE>
constexpr List long_transition(int i) {
    const int d = i / 4;
    const int s = i % 4;
    const LongTile& t = (TYPE == 118 ? LONG_118 : LONG_119)[s];
    // The steep end stands as a tall sheet in directions 1 and 2.
    const bool steep = s == (TYPE == 118 ? 3 : 0);
    const Box& b = steep && d == 1 ? BOX_TALL_Y : steep && d == 2 ? BOX_TALL_X : (d & 1) ? BOX_B : BOX_A;
    // Only 68's level-to-steep piece shows the cable lift.
    const TrackPaintVariant v = RT == 68 && TYPE == 118 ? track_cable_lift(0, 62) : TrackPaintVariant{};
    List l;
    l.Add(track_op_box(T, image(RT, t.m_Image + uint32_t(4 * d), 632), 0, {0, 0}, b.m_Length, b.m_Box, v));
    l.Add(track_op_metal_alternate(4, SUPPORT, 0, RT == 68 ? t.m_Special68 : t.m_Special51));
    l.Add(track_op_block(track_straight_segs(d)));
    if (s == 0 || s == 3)
        track_add_tunnel(l, LONG_TUNNELS[TYPE == 118 ? 0 : 1][d][s == 0 ? 0 : 1]);
    l.Add(track_op_general(t.m_General));
    return l;
}

// 68's drop: two level tiles over a low crest, then 96 down over two. Tiles 0 and 1 of
// directions 2 and 3 are tiles 1 and 0 of directions 0 and 1.
struct DropTile {
    uint32_t m_Image, m_Sheet;  // 0: none
    int16_t m_SheetHeight;
    TrackPaintTunnel m_Tunnel;
};
constexpr DropTile DROP[4][4] = {
    {{18737, 0, 0, {0, 6, -8}}, {18739, 0, 0, {0, 6, 8}}, {18753, 18756, 67, {0, 8, 24}}, {0, 18759, 99, {0, 8, 56}}},
    {{18738, 0, 0, {1, 6, 8}}, {18740, 0, 0, {1, 6, -8}}, {18754, 0, 0, {1, 7, -8}}, {18760, 0, 0, {1, 7, -8}}},
    {{18739, 0, 0, {0, 6, 8}}, {18737, 0, 0, {0, 6, -8}}, {18751, 0, 0, {0, 7, -8}}, {18757, 0, 0, {0, 7, -8}}},
    {{18740, 0, 0, {1, 6, -8}}, {18738, 0, 0, {1, 6, 8}}, {18752, 18755, 67, {1, 8, 24}}, {0, 18758, 99, {1, 8, 56}}},
};
constexpr int8_t DROP_SPECIAL[4] = {6, 6, 20, 32};
constexpr int DROP_GENERAL[4] = {40, 40, 72, 104};

constexpr List drop(int i) {
    const int d = i / 4;
    const int s = i % 4;
    const DropTile& t = DROP[d][s];
    List l;
    if (t.m_Image != 0)
        l.Add(track_op_box(T, t.m_Image, 0, {0, 0}, track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6)));
    if (t.m_Sheet != 0)
        l.Add(track_op_box(T, t.m_Sheet, 0, {0, 0}, track_axis_lengths(d, 32, 1, t.m_SheetHeight),
                           track_axis_box(d, 0, 27)));
    l.Add(track_op_metal_alternate(4, SUPPORT, 0, DROP_SPECIAL[s]));
    l.Add(track_op_block(track_straight_segs(d)));
    track_add_tunnel(l, t.m_Tunnel);
    l.Add(track_op_general(DROP_GENERAL[s]));
    return l;
}

}  // namespace rt68_51

#include "game/paint/tracks/rt68_51_diagonals.h"
