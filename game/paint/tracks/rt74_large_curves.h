#pragma once
// Ride type 74's large curves: the submerged seven-tile quarter turns (81, 82) on wooden
// supports, and the half turns that climb or fall two steps, of four-tile quarters (87-90)
// and of seven-tile quarters (91-94). A half turn is two quarters of one set in a ring, the
// second half of direction d being the first half of d + 1; the falling hand reads the
// rising one's tiles backwards through the rows.
#include <array>

#include "game/paint/tracks/rt74_turns.h"
#include "game/paint/tracks/track_paint_reuse.h"

namespace rt74_paint {

// ---- Half turns ------------------------------------------------------------------------------------
// Quarter-major sets, one tile per entry. The column reaches higher, and the tunnel is pushed
// at offset 8, at the quarter's high end. Tiles 1 (and 4 of the seven-tile quarters) only
// raise the general support.

constexpr uint16_t segs(int a, int b, int c, int d, int e) { return track_segs(a, b, c, d, e); }
constexpr TrackPaintTunnel L8 = {0, 0, 8};
constexpr TrackPaintTunnel R8 = {1, 0, 8};

// Climbing four-tile quarters (88 in travel order).
constexpr TrackPieceTile HALF_A[16] = {
    tile(box(28164, 32, 20, 2, 0, 6), segs(2, 4, 6, 7, 8), col(1, 2), L0),
    only(32),
    tile(box(28165, 16, 16, 2, 16, 16), S(3, 4, 7, 8)),
    tile(box(28166, 20, 32, 2, 6, 0), segs(1, 4, 5, 7, 8), col(2, 6), R8),

    tile(box(28167, 20, 32, 2, 6, 0), segs(3, 4, 5, 7, 8), col(2, 2)),
    only(32),
    tile(box(28168, 16, 16, 2, 16, 0), S(1, 4, 5, 7)),
    tile(box(28169, 32, 20, 2, 0, 6), segs(0, 4, 5, 6, 7), col(1, 6), L8, 32, box(28176, 32, 1, 27, 0, 27)),

    tile(box(28170, 32, 1, 27, 0, 27), segs(1, 4, 5, 6, 7), col(1, 2)),
    only(32),
    tile(box(28171, 16, 16, 2, 0, 0, 27), S(0, 4, 5, 6)),
    tile(box(28172, 1, 32, 27, 27, 0), segs(2, 4, 5, 6, 8), col(2, 6)),

    tile(box(28173, 20, 32, 2, 6, 0), segs(0, 4, 5, 6, 8), col(2, 2), R0, 32, box(28177, 1, 32, 27, 27, 0)),
    only(32),
    tile(box(28174, 16, 16, 2, 0, 16), S(2, 4, 6, 8)),
    tile(box(28175, 32, 20, 2, 0, 6), segs(3, 4, 6, 7, 8), col(1, 6)),
};

// Climbing seven-tile quarters (92 in travel order).
constexpr TrackPieceTile HALF_C[28] = {
    tile(box(28192, 32, 20, 2, 0, 6), segs(2, 4, 6, 7, 8), col(1, 1), L0),
    only(32),
    tile(box(28193, 32, 16, 2, 0, 16), S(2, 3, 4, 6, 7, 8)),
    tile(box(28194, 16, 16, 2), S(0, 4, 5, 6)),
    only(32),
    tile(box(28195, 16, 32, 2, 16, 0), S(1, 3, 4, 5, 7, 8)),
    tile(box(28196, 20, 32, 2, 6, 0), segs(1, 4, 5, 7, 8), col(2, 7), R8),

    tile(box(28197, 20, 32, 2, 6, 0), segs(3, 4, 5, 7, 8), col(2, 1)),
    only(32),
    tile(box(28198, 16, 32, 2, 16, 0), S(1, 3, 4, 5, 7, 8)),
    tile(box(28199, 16, 16, 2, 0, 16), S(2, 4, 6, 8)),
    only(32),
    tile(box(28200, 32, 16, 2), S(0, 1, 4, 5, 6, 7)),
    tile(box(28201, 32, 20, 2, 0, 6), segs(0, 4, 5, 6, 7), col(1, 7), L8, 32, box(28212, 32, 1, 27, 0, 27)),

    tile(box(28202, 32, 1, 27, 0, 27), segs(1, 4, 5, 6, 7), col(1, 1)),
    only(32),
    tile(box(28203, 32, 16, 2, 0, 0, 27), S(0, 1, 4, 5, 6, 7)),
    tile(box(28204, 16, 16, 2, 16, 16, 27), S(3, 4, 7, 8)),
    only(32),
    tile(box(28205, 16, 32, 2, 0, 0, 27), S(0, 2, 4, 5, 6, 8)),
    tile(box(28206, 1, 32, 27, 27, 0), segs(2, 4, 5, 6, 8), col(2, 7)),

    tile(box(28207, 20, 32, 2, 6, 0), segs(0, 4, 5, 6, 8), col(2, 1), R0, 32, box(28213, 1, 32, 27, 27, 0)),
    only(32),
    tile(box(28208, 16, 32, 2), S(0, 2, 4, 5, 6, 8)),
    tile(box(28209, 16, 16, 2, 16, 0), S(1, 4, 5, 7)),
    only(32),
    tile(box(28210, 32, 16, 2, 0, 16), S(2, 3, 4, 6, 7, 8)),
    tile(box(28211, 32, 20, 2, 0, 6), segs(3, 4, 6, 7, 8), col(1, 7)),
};

// The falling sets: the rising sets with their own images, the high end at the other side.
constexpr auto HALF_B = track_tiles_falling(HALF_A, 14, 2, 6);
constexpr auto HALF_D = track_tiles_falling(HALF_C, 22, 1, 7);

// ---- Submerged quarter turns -----------------------------------------------------------------------
// Each drawn tile: the base 3 high, a layer 1 high at its top (20 images on), a wooden
// support. The end tiles take every segment; the tiles the curve only clips take a corner
// and the two edges beside it.

struct Submerged {
    uint32_t m_Image;  // 0: a clipped tile
    int m_Lx, m_Ly, m_Bx, m_By;
    int m_Wood;
    TrackPaintTunnel m_Tunnel;
    uint16_t m_Segments;
};
constexpr TrackPaintTunnel L6 = {0, 6, 0};
constexpr TrackPaintTunnel R6 = {1, 6, 0};
constexpr uint16_t ALL = PAINT_SEGMENTS_ALL;
constexpr Submerged clipped(uint16_t segments) { return {0, 0, 0, 0, 0, 0, NO_TUNNEL, segments}; }
constexpr Submerged drawn(uint32_t image, int lx, int ly, int bx, int by, int wood, uint16_t segments,
                          TrackPaintTunnel tunnel = NO_TUNNEL) {
    return {image, lx, ly, bx, by, wood, tunnel, segments};
}

// 82 (ends heading +y), direction-major.
constexpr Submerged SUBMERGED_82[28] = {
    drawn(20927, 32, 32, 0, 2, 0, ALL, L6),
    clipped(track_segs(0, 5, 6)),
    drawn(20928, 32, 16, 0, 16, 4, S(2, 3, 4, 6, 7, 8)),
    drawn(20929, 16, 16, 0, 0, 2, track_segs(0, 1, 2, 4, 5, 6, 7, 8)),
    clipped(track_segs(0, 5, 6)),
    drawn(20930, 16, 32, 16, 0, 4, S(1, 3, 4, 5, 7, 8)),
    drawn(20931, 32, 32, 2, 0, 1, ALL, R6),

    drawn(20932, 32, 32, 2, 0, 1, ALL),
    clipped(track_segs(2, 6, 8)),
    drawn(20933, 16, 34, 16, 0, 5, S(1, 3, 4, 5, 7, 8)),
    drawn(20934, 16, 16, 0, 16, 3, track_segs(0, 2, 3, 4, 5, 6, 7, 8)),
    clipped(track_segs(2, 6, 8)),
    drawn(20935, 32, 16, 0, 0, 5, S(0, 1, 4, 5, 6, 7)),
    drawn(20936, 32, 27, 0, 2, 0, ALL, L6),

    drawn(20937, 32, 27, 0, 2, 0, ALL),
    clipped(track_segs(3, 7, 8)),
    drawn(20938, 32, 16, 0, 0, 2, S(0, 1, 4, 5, 6, 7)),
    drawn(20939, 16, 16, 16, 16, 4, track_segs(1, 2, 3, 4, 5, 6, 7, 8)),
    clipped(track_segs(3, 7, 8)),
    drawn(20940, 16, 32, 0, 0, 2, S(0, 2, 4, 5, 6, 8)),
    drawn(20941, 27, 32, 2, 0, 1, ALL),

    drawn(20942, 27, 32, 2, 0, 1, ALL, R6),
    clipped(track_segs(1, 5, 7)),
    drawn(20943, 16, 32, 0, 0, 3, S(0, 2, 4, 5, 6, 8)),
    drawn(20944, 16, 16, 16, 0, 5, track_segs(0, 1, 3, 4, 5, 6, 7, 8)),
    clipped(track_segs(1, 5, 7)),
    drawn(20945, 32, 16, 0, 16, 3, S(2, 3, 4, 6, 7, 8)),
    drawn(20946, 32, 32, 0, 2, 0, ALL),
};

// The segment field of a tile's support carries the wooden column's extra top (none).
constexpr TrackTileSupport wood(int type) { return {0, TRACK_OP_WOODEN, uint8_t(type), 0, 0, true}; }

// `base` is the base image; the layer keeps the row's own (its image + 20).
constexpr TrackPieceTile submerged(const Submerged& s, uint32_t base) {
    if (s.m_Image == 0)
        return {{}, {}, s.m_Segments, {}, {}, 32};
    return tile(box(base, s.m_Lx, s.m_Ly, 3, s.m_Bx, s.m_By), s.m_Segments, wood(s.m_Wood), s.m_Tunnel, 32,
                box(s.m_Image + 20, s.m_Lx, s.m_Ly, 1, s.m_Bx, s.m_By, 27));
}
constexpr std::array<TrackPieceTile, 28> submerged_82() {
    std::array<TrackPieceTile, 28> out{};
    for (size_t i = 0; i < 28; ++i)
        out[i] = submerged(SUBMERGED_82[i], SUBMERGED_82[i].m_Image);
    return out;
}
// 81 is 82 one direction on, read from the other end, with base images 40 on.
constexpr std::array<TrackPieceTile, 28> submerged_81() {
    std::array<TrackPieceTile, 28> out{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 7; ++s) {
            const Submerged& from = SUBMERGED_82[((d + 1) & 3) * 7 + TRACK_MAP_M7.m_Tiles[s]];
            out[size_t(d * 7 + s)] = submerged(from, from.m_Image + 40);
        }
    return out;
}
constexpr auto SUBMERGED_TURN_81 = submerged_81();
constexpr auto SUBMERGED_TURN_82 = submerged_82();

}  // namespace rt74_paint
