#pragma once
// Ride types 57 and 58: one-tile track types 96 and 98 (97 and 95 draw with their painters
// turned once), tall tiles with a slab 99 above the track and no column, and 114, the track
// over a base plate between three posts, the third lit while its countdown runs.
#include "game/paint/tracks/rt57.h"
#include "game/paint/tracks/track_shared_art.h"

namespace rt57 {

// ---- Track types 96 and 98 -----------------------------------------------------------------------

struct TallTile {
    uint32_t m_Image, m_Alternate;
    int8_t m_Near, m_Far;  // tunnel offsets: direction 0's left and right
};
constexpr TallTile TALL_96 = {0x43B1, 0x6AFE, -8, 56};
constexpr TallTile TALL_98 = {0x43B9, 0x6B06, 56, -8};

// The alternate form lies 5 lower, its slab's image below the track's; the tunnels stand at
// the tile's height in both forms.
constexpr List tall_tile_ops(const TallTile& t, int d, bool alternate, TrackPainter to_alternate = nullptr) {
    List l;
    if (!alternate)
        l.Add(track_op_hand_over(to_alternate));
    const uint32_t image = (alternate ? t.m_Alternate : t.m_Image) + uint32_t(d);
    const int z = alternate ? -5 : 0;
    l.Add(track_op_box(T, image, z, {0, 0}, {28, 28, 4}, {2, 2, 0}));
    l.Add(track_op_box(T, alternate ? image - 4 : image + 4, z, {0, 0}, {28, 28, 2}, {2, 2, 99}));
    l.Add(track_op_block(track_segs(0, 1, 2, 3, 4, 5, 6, 7, 8)));
    if (d == 0) {
        l.Add(track_op_tunnel(0, 7, t.m_Near));
        l.Add(track_op_tunnel(1, 7, t.m_Far));
    }
    if (d == 1)
        l.Add(track_op_tunnel(0, 8, t.m_Far));
    if (d == 3)
        l.Add(track_op_tunnel(1, 7, t.m_Near));
    l.Add(track_op_general(104));
    return l;
}
template <const TallTile& TILE>
constexpr List tall_alternate(int d) {
    return tall_tile_ops(TILE, d, true);
}
template <const TallTile& TILE>
constexpr auto TALL_ALTERNATES = track_list_painters<tall_alternate<TILE>, 4>();
template <const TallTile& TILE>
constexpr List tall_normal(int d) {
    return tall_tile_ops(TILE, d, false, TALL_ALTERNATES<TILE>[size_t(d)]);
}
constexpr auto TALL_96_PAINTERS = track_list_painters<tall_normal<TALL_96>, 4>();
constexpr auto TALL_98_PAINTERS = track_list_painters<tall_normal<TALL_98>, 4>();

// ---- Track type 114 --------------------------------------------------------------------------------

constexpr uint32_t BASE_PLATE_114 = 0x200057C7;

// The alternate form lays the raised track before its tunnel; the plate, columns and posts
// stay where the normal form has them.
constexpr TrackPaintOpList<12> posts_114_ops(int d, bool alternate, TrackPainter to_alternate = nullptr) {
    TrackPaintOpList<12> l;
    if (!alternate)
        l.Add(track_op_hand_over(to_alternate));
    const TrackPaintOp tunnel_op = track_op_tunnel(d & 1, 6, 0);
    if (!alternate)
        l.Add(tunnel_op);
    l.Add(track_op_sprite(TRACK_COLOUR_FIXED, BASE_PLATE_114, 0, {0, 0}, {32, 32, 2}));
    l.Add(track_op_metal((d & 1) ? 6 : 5, SUPPORT));
    l.Add(track_op_metal((d & 1) ? 7 : 8, SUPPORT));
    l.Add(track_op_block(track_segs(0, 1, 2, 3, 4, 5, 6, 7, 8)));
    if (alternate)
        l.Add(track_op_box(T, 0x6A28 + uint32_t(d & 1), ALTERNATE_Z, {0, 0}, track_axis_lengths(d, 32, 20, 4),
                           track_axis_box(d, 0, 6, 0)));
    else
        l.Add(track_op_box(T, 0x431D + uint32_t(d & 1), 0, {0, 0}, track_axis_lengths(d, 32, 20, 1),
                           track_axis_box(d, 0, 6, 3)));
    if (alternate)
        l.Add(tunnel_op);
    track_add_posts(l, d, TRACK_COLOUR_3, 3);
    l.Add(track_op_general(alternate ? 64 : 48));
    return l;
}
constexpr TrackPaintOpList<12> posts_114_alternate(int d) { return posts_114_ops(d, true); }
constexpr auto POSTS_114_ALTERNATES = track_list_painters<posts_114_alternate, 4>();
constexpr TrackPaintOpList<12> posts_114(int d) { return posts_114_ops(d, false, POSTS_114_ALTERNATES[size_t(d)]); }
constexpr auto POSTS_114_PAINTERS = track_list_painters<posts_114, 4>();

}  // namespace rt57
