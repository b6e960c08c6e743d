#pragma once
// Art that several ride types draw alike: the same images (or the same images a fixed step
// on) at the same places, kept once and drawn by one routine.
#include <cstddef>
#include <cstdint>

#include "game/map/tile_element.h"
#include "game/paint/paint_session.h"
#include "game/paint/tracks/track_paint.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_shared.h"

// ---- Level track with posts (track type 114) -------------------------------------------------------

// By direction: two posts and the signal, which shows its image + 4 while the element's
// countdown runs.
struct TrackPosts {
    uint32_t m_Post;
    TrackPaintXY m_At[2];
    uint32_t m_Signal;
    TrackPaintXY m_SignalAt;
};
inline constexpr TrackPosts TRACK_POSTS[4] = {
    {25670, {{26, 0}, {26, 31}}, 25664, {6, 0}},
    {25671, {{0, 6}, {31, 6}}, 25665, {0, 26}},
    {25672, {{6, 0}, {6, 31}}, 25662, {26, 31}},
    {25673, {{0, 26}, {31, 26}}, 25663, {31, 6}},
};

// The posts of direction d in `colour`, dz above the track, their images `shift` on from
// TRACK_POSTS' (a ride type whose set of them lies elsewhere).
template <size_t N>
constexpr void track_add_posts(TrackPaintOpList<N>& l, int d, uint8_t colour, int dz, int32_t shift = 0) {
    constexpr TrackPaintXYZ POST = {1, 1, 20};
    const TrackPosts& p = TRACK_POSTS[d];
    l.Add(track_op_sprite(colour, uint32_t(int32_t(p.m_Post) + shift), dz, p.m_At[0], POST));
    l.Add(track_op_sprite(colour, uint32_t(int32_t(p.m_Post) + shift), dz, p.m_At[1], POST));
    l.Add(track_op_sprite(colour, uint32_t(int32_t(p.m_Signal) + shift), dz, p.m_SignalAt, POST, track_countdown(4)));
}

// ---- The fenced base of a three-by-three ride (ride types 14 and 43) -------------------------------

// The fences of an outer tile at (X, Y) tiles from the centre (-1, 0 or 1 each, in the view's
// frame of direction 0), after its floor: the near ones (15028 along y, 15025 along x) only
// where no entrance or exit of the station stands beside, the far ones (15026, 15027) always.
// Each fenced edge keeps its three segments whether or not its fence was drawn; the others are
// floor at h + 2; the general support rises to h + 32.
template <int X, int Y>
void track_paint_base_fences(const TileElement* element, int32_t height) {
    const uint32_t track = track_paint_track_colour();
    const int rotation = int(g_PaintSession.m_Rotation & 3);
    if (Y == -1 && !track_paint_station_is_entry(element, rotation + 1))
        paint_add_sprite_child(track | 15028, height, 0, 0, 32, 1, 8, 0, 2, 2);
    if (X == -1 && !track_paint_station_is_entry(element, rotation))
        paint_add_sprite_child(track | 15025, height, 0, 0, 1, 32, 8, 2, 0, 2);
    if (X == 1)
        paint_add_sprite_box(track | 15027, height, 0, 0, 1, 32, 8, 30, 0, 2);
    if (Y == 1)
        paint_add_sprite_box(track | 15026, height, 0, 0, 32, 1, 8, 0, 30, 2);
    constexpr uint16_t fenced = (X == -1 ? track_segs(0, 6, 2) : 0) | (Y == -1 ? track_segs(0, 5, 1) : 0) |
                                (X == 1 ? track_segs(1, 7, 3) : 0) | (Y == 1 ? track_segs(2, 8, 3) : 0);
    paint_block_segments(fenced);
    paint_set_segment_support_height(uint16_t(PAINT_SEGMENTS_ALL & ~fenced), uint16_t(height + 2),
                                     PAINT_SUPPORT_SLOPE_FLAT);
    paint_raise_general_support(uint16_t(height + 32));
}
