#pragma once
// Art that several ride types draw alike: the same images (or the same images a fixed step
// on) at the same places, kept once and drawn by one routine.
#include <cstddef>
#include <cstdint>

#include "game/paint/tracks/track_paint_op_list.h"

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
