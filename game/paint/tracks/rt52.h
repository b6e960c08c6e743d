#pragma once
// Ride type 52: the wooden track's sprite pair and the helpers its painter families share.
// Every track sprite is a pair: the lower layer in the track word with the supports' main
// colour, and its upper layer (870 higher) as its child in the track word, with the same box.
#include "game/paint/tracks/track_paint_op_list.h"

namespace rt52 {

using List = TrackPaintOpList<12>;
constexpr uint32_t UPPER = 870;
constexpr int TUNNEL = 6;

struct Geometry {
    TrackPaintXY m_Offset;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
};
// The straight tile's layer along x (A) and along y (B); the raised rails' edges (C, D).
constexpr Geometry GEO_A = {{0, 0}, {32, 25, 3}, {0, 3, 0}};
constexpr Geometry GEO_B = {{0, 0}, {25, 32, 3}, {3, 0, 0}};
constexpr Geometry GEO_C = {{0, 0}, {1, 32, 10}, {26, 0, 5}};
constexpr Geometry GEO_D = {{0, 0}, {32, 1, 10}, {0, 26, 5}};
constexpr Geometry geo_axis(int d) { return (d & 1) ? GEO_B : GEO_A; }

template <size_t N>
constexpr void add_pair(TrackPaintOpList<N>& l, uint32_t n, const Geometry& g, TrackPaintVariant v = {}, int dz = 0) {
    l.Add(track_op_box(TRACK_COLOUR_TS, n, dz, g.m_Offset, g.m_Length, g.m_Box, v));
    l.Add(track_op_child(TRACK_COLOUR_T, n + UPPER, dz, g.m_Offset, g.m_Length, g.m_Box, v));
}

}  // namespace rt52
