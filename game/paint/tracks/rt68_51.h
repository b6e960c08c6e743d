#pragma once
// Ride types 68 and 51: two tracked coasters that share their pieces' shapes, supports,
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

// ---- Level pieces: flat, brakes, booster, block brakes (track types 0, 99, 100, 216) -------------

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

struct PhotoDirection {
    uint32_t m_Post;
    TrackPaintXY m_Posts[2];
    uint32_t m_Camera;
    TrackPaintXY m_At;
};
constexpr PhotoDirection PHOTO[4] = {
    {25670, {{26, 0}, {26, 31}}, 25664, {6, 0}},
    {25671, {{0, 6}, {31, 6}}, 25665, {0, 26}},
    {25672, {{6, 0}, {6, 31}}, 25662, {26, 31}},
    {25673, {{0, 26}, {31, 26}}, 25663, {31, 6}},
};
// The base plate keeps its own colours.
constexpr uint32_t PHOTO_PLATE = 0x20000000u | 22471;

template <int RT>
constexpr List photo(int d) {
    const PhotoDirection& p = PHOTO[d];
    List l;
    l.Add(track_op_tunnel(d & 1, LEVEL_TUNNEL));
    l.Add(track_op_sprite(FIXED, PHOTO_PLATE, 0, {0, 0}, {32, 32, 2}));
    l.Add(track_op_metal((d & 1) ? 6 : 5, SUPPORT));
    l.Add(track_op_metal((d & 1) ? 7 : 8, SUPPORT));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_box(T, level_image(RT, LEVEL_FLAT) + uint32_t(d & 1), 0, {0, 0}, track_axis_lengths(d, 32, 20, 1),
                       track_axis_box(d, 0, 6, 3)));
    l.Add(track_op_sprite(P, p.m_Post, 3, p.m_Posts[0], {1, 1, 20}));
    l.Add(track_op_sprite(P, p.m_Post, 3, p.m_Posts[1], {1, 1, 20}));
    // The flash while the count runs.
    l.Add(track_op_sprite(P, p.m_Camera, 3, p.m_At, {1, 1, 20}, track_countdown(4)));
    l.Add(track_op_general(48));
    return l;
}

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

constexpr TrackPlatformForm PLATFORM_FORM = {9, false};

// The platform of station type `type` in direction d: beside the entrance or exit, elsewhere,
// the near side, the rim, the end piece. 68's type 1 in directions 0 and 3 takes the second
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
// Pieces that look the same both ways: directions 2 and 3 are 0 and 1.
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
    // Directions 0 and 3 record the piece's low end, 1 and 2 its high end; gentle to flat ends
    // level (type 14).
    if (d == 0 || d == 3)
        l.Add(track_op_tunnel(d & 1, s.m_LowType, s.m_LowOffset));
    else
        l.Add(track_op_tunnel(d & 1, TYPE == 9 ? 14 : 8, s.m_HighOffset));
    l.Add(track_op_general(s.m_General));
    return l;
}

}  // namespace rt68_51
