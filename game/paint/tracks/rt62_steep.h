#pragma once
// Ride types 62 and 64: the one-tile quarter turns up the steep slope (track types 96, 98; 95
// and 97 are them turned one direction) and track type 114, level track on a floor with posts,
// in both forms.
#include "game/paint/tracks/rt62_tiles.h"
#include "game/paint/tracks/track_shared_art.h"

namespace rt62 {

using SteepList = TrackPaintOpList<12>;

// ---- Steep quarter turns ---------------------------------------------------------------------------

struct SteepTurn {
    TrackPaintTunnel m_First, m_Second;
};
// By set (96, 98) and direction.
constexpr SteepTurn STEEP_TURNS[2][4] = {
    {{{0, 1, -8}, {1, 1, 56}}, {{0, 2, 56}, {}}, {{}, {}}, {{1, 1, -8}, {}}},
    {{{0, 1, 56}, {1, 1, -8}}, {{0, 2, -8}, {}}, {{}, {}}, {{1, 1, 56}, {}}},
};
// The alternate form swaps the two sprites' order in its block: its lower sprite is 4 above
// its upper one.
constexpr SteepList steep_turn_ops(uint32_t lower, uint32_t upper, const SteepTurn& t) {
    SteepList l;
    l.Add(track_op_box(TRACK_COLOUR_T, lower, 0, {0, 0}, {28, 28, 4}, {2, 2, 0}));
    l.Add(track_op_box(TRACK_COLOUR_T, upper, 0, {0, 0}, {28, 28, 2}, {2, 2, 99}));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    track_add_tunnel(l, t.m_First);
    track_add_tunnel(l, t.m_Second);
    l.Add(track_op_general(104));
    return l;
}
template <int SET>
constexpr SteepList steep_turn_alternate(int d) {
    const uint32_t j = uint32_t(8 * SET + d);
    return steep_turn_ops(26948 + j, 26944 + j, STEEP_TURNS[SET][d]);
}
template <int SET>
constexpr auto STEEP_TURN_ALTERNATES = track_list_painters<steep_turn_alternate<SET>, 4>();
template <int SET>
constexpr SteepList steep_turn(int d) {
    const uint32_t j = uint32_t(8 * SET + d);
    SteepList l = steep_turn_ops(16581 + j, 16585 + j, STEEP_TURNS[SET][d]);
    SteepList out;
    out.Add(track_op_hand_over(STEEP_TURN_ALTERNATES<SET>[size_t(d)]));
    for (size_t i = 0; i < l.size(); ++i)
        out.Add(l.m_Ops[i]);
    return out;
}
constexpr auto STEEP_TURN_96 = track_list_painters<steep_turn<0>, 4>();
constexpr auto STEEP_TURN_98 = track_list_painters<steep_turn<1>, 4>();

// ---- Level track on a floor with posts (track type 114) --------------------------------------------

// The floor keeps its own colours in every drawing.
constexpr uint32_t POSTS_FLOOR = 0x20000000 | 22471;
template <size_t N>
constexpr void posts_floor(TrackPaintOpList<N>& l, int d) {
    l.Add(track_op_sprite(TRACK_COLOUR_FIXED, POSTS_FLOOR, 0, {0, 0}, {32, 32, 2}));
    l.Add(track_op_metal((d & 1) ? 6 : 5, TILE_SUPPORT));
    l.Add(track_op_metal((d & 1) ? 7 : 8, TILE_SUPPORT));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
}
constexpr SteepList posts_alternate(int d) {
    SteepList l;
    posts_floor(l, d);
    l.Add(track_op_box(TRACK_COLOUR_T, 26602 + uint32_t(d & 1), TILE_ALTERNATE_Z, {0, 0},
                       track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6)));
    l.Add(track_op_tunnel(d & 1, 0));
    track_add_posts(l, d, TRACK_COLOUR_3, 3);
    l.Add(track_op_general(64));
    return l;
}
constexpr auto POSTS_ALTERNATES = track_list_painters<posts_alternate, 4>();
constexpr SteepList posts(int d) {
    SteepList l;
    l.Add(track_op_hand_over(POSTS_ALTERNATES[size_t(d)]));
    l.Add(track_op_tunnel(d & 1, 0));
    posts_floor(l, d);
    l.Add(track_op_box(TRACK_COLOUR_T, 16259 + uint32_t(d & 1), 0, {0, 0}, track_axis_lengths(d, 32, 20, 1),
                       track_axis_box(d, 0, 6, 3)));
    track_add_posts(l, d, TRACK_COLOUR_3, 3);
    l.Add(track_op_general(48));
    return l;
}
constexpr auto POSTS_114 = track_list_painters<posts, 4>();

}  // namespace rt62
