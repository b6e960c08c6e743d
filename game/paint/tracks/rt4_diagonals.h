#pragma once
// Ride type 4's pieces onto and along the diagonal (rt4_track.cpp's table takes them): the
// five-tile level turns between straight and diagonal track (133, 134, 137, 138; 135, 136,
// 139, 140 through them) and the four-tile diagonal pieces 141-153 and 158-171. A diagonal
// piece draws its track on the tile nearest the view, its column on tile 3, and on every
// tile takes the corner of segments at the square's centre.
#include "game/paint/tracks/rt4.h"
#include "game/paint/tracks/track_paint_shared.h"

namespace rt4_paint {

// ---- Five-tile turns between straight and diagonal track -------------------------------------------

struct CurveTile {
    TrackPaintXYZ m_Length;  // lz 0: the tile draws nothing
    TrackPaintBox m_Box;
    int8_t m_Segment;  // column's segment (-1 none); its type below
    uint8_t m_Type;
    uint16_t m_Segments;
};
struct Curve {
    uint32_t m_First;  // images first + 4d + j over the drawn tiles 0, 1, 2, 4
    CurveTile m_Tiles[4][5];
};

constexpr Curve CURVE_133 = {
    28350,
    {{{{32, 20, 2}, {0, 6, 0}, 4, 1, track_segs(4, 6, 7)},
      {{32, 16, 2}, {0, 0, 0}, -1, 0, track_segs(0, 1, 4, 5, 6, 7)},
      {{16, 16, 2}, {0, 16, 0}, -1, 0, track_segs(2, 3, 4, 6, 8)},
      {{}, {}, -1, 0, track_segs(1, 4, 5, 7)},
      {{16, 16, 2}, {16, 16, 0}, 3, 2, track_segs(3, 4, 5, 6, 7, 8)}},
     {{{20, 32, 2}, {6, 0, 0}, 4, 2, track_segs(4, 5, 8)},
      {{16, 34, 2}, {0, 0, 0}, -1, 0, track_segs(0, 2, 4, 5, 6, 8)},
      {{16, 16, 2}, {16, 16, 0}, -1, 0, track_segs(1, 3, 4, 7, 8)},
      {{}, {}, -1, 0, track_segs(0, 4, 5, 6)},
      {{18, 16, 2}, {16, 0, 0}, 1, 1, track_segs(1, 4, 5, 6, 7, 8)}},
     {{{32, 20, 2}, {0, 6, 0}, 4, 1, track_segs(4, 6, 7)},
      {{32, 16, 2}, {0, 16, 0}, -1, 0, track_segs(2, 3, 4, 6, 7, 8)},
      {{16, 16, 2}, {16, 0, 0}, -1, 0, track_segs(0, 1, 4, 5, 7)},
      {{}, {}, -1, 0, track_segs(2, 4, 6, 8)},
      {{16, 16, 2}, {0, 0, 0}, 0, 2, track_segs(0, 4, 5, 6, 7, 8)}},
     {{{20, 32, 2}, {6, 0, 0}, 4, 2, track_segs(4, 5, 8)},
      {{16, 32, 2}, {16, 0, 0}, -1, 0, track_segs(1, 3, 4, 5, 7, 8)},
      {{16, 16, 2}, {0, 0, 0}, -1, 0, track_segs(0, 2, 4, 5, 6)},
      {{}, {}, -1, 0, track_segs(3, 4, 7, 8)},
      {{16, 16, 2}, {0, 16, 0}, 2, 1, track_segs(2, 4, 5, 6, 7, 8)}}},
};
constexpr Curve CURVE_134 = {
    28334,
    {{{{32, 20, 2}, {0, 6, 0}, 4, 1, track_segs(4, 6, 7)},
      {{32, 16, 2}, {0, 16, 0}, -1, 0, track_segs(2, 3, 4, 6, 7, 8)},
      {{16, 16, 2}, {0, 0, 0}, -1, 0, track_segs(0, 1, 4, 5, 6)},
      {{}, {}, -1, 0, track_segs(3, 4, 7, 8)},
      {{16, 16, 2}, {16, 0, 0}, 1, 2, track_segs(1, 4, 5, 6, 7, 8)}},
     {{{20, 32, 2}, {6, 0, 0}, 4, 2, track_segs(4, 5, 8)},
      {{16, 32, 2}, {16, 0, 0}, -1, 0, track_segs(1, 3, 4, 5, 7, 8)},
      {{16, 16, 2}, {0, 16, 0}, -1, 0, track_segs(0, 2, 4, 6, 8)},
      {{}, {}, -1, 0, track_segs(1, 4, 5, 7)},
      {{16, 16, 2}, {0, 0, 0}, 0, 1, track_segs(0, 4, 5, 6, 7, 8)}},
     {{{32, 20, 2}, {0, 6, 0}, 4, 1, track_segs(4, 6, 7)},
      {{34, 16, 2}, {0, 0, 0}, -1, 0, track_segs(0, 1, 4, 5, 6, 7)},
      {{28, 28, 2}, {4, 4, 0}, -1, 0, track_segs(2, 3, 4, 7, 8)},
      {{}, {}, -1, 0, track_segs(0, 4, 5, 6)},
      {{16, 18, 2}, {0, 16, 0}, 2, 2, track_segs(2, 4, 5, 6, 7, 8)}},
     {{{20, 32, 2}, {6, 0, 0}, 4, 2, track_segs(4, 5, 8)},
      {{16, 32, 2}, {0, 0, 0}, -1, 0, track_segs(0, 2, 4, 5, 6, 8)},
      {{16, 16, 2}, {16, 0, 0}, -1, 0, track_segs(1, 3, 4, 5, 7)},
      {{}, {}, -1, 0, track_segs(2, 4, 6, 8)},
      {{16, 16, 2}, {16, 16, 0}, 3, 1, track_segs(3, 4, 5, 6, 7, 8)}}},
};

// Track types 137 and 138: the same tiles with raised parts; their last tile's column takes
// type 1 along x and 2 along y as the first's does.
constexpr Curve raised_curve(const Curve& base, uint32_t first, int walls, int slabs) {
    Curve c = base;
    c.m_First = first;
    for (int d = 0; d < 4; ++d) {
        c.m_Tiles[d][4].m_Type = uint8_t(d & 1 ? 2 : 1);
        CurveTile& t0 = c.m_Tiles[d][0];
        if ((walls >> d) & 1) {
            t0.m_Length = d & 1 ? TrackPaintXYZ{1, 32, 27} : TrackPaintXYZ{32, 1, 27};
            t0.m_Box = d & 1 ? TrackPaintBox{27, 0, 0} : TrackPaintBox{0, 27, 0};
        }
        if ((slabs >> d) & 1)
            for (int s : {1, 2, 4}) {
                c.m_Tiles[d][s].m_Length.m_Z = 1;
                c.m_Tiles[d][s].m_Box.m_Z = 27;
            }
    }
    return c;
}
constexpr Curve CURVE_137 = raised_curve(CURVE_133, 28382, 0x3, 0x2);
constexpr Curve CURVE_138 = [] {
    Curve c = raised_curve(CURVE_134, 28366, 0xC, 0x4);
    c.m_Tiles[0][1].m_Length = {16, 16, 2};
    c.m_Tiles[0][1].m_Box = {0, 0, 0};
    return c;
}();

template <const Curve& C>
constexpr List curve(int i) {
    const int d = i / 5, s = i % 5;
    constexpr int DRAWN[5] = {0, 1, 2, -1, 3};
    const CurveTile& t = C.m_Tiles[d][s];
    List l;
    if (DRAWN[s] >= 0)
        l.Add(track_op_box(T, C.m_First + uint32_t(4 * d + DRAWN[s]), 0, {0, 0}, t.m_Length, t.m_Box));
    if (t.m_Segment >= 0)
        l.Add(track_op_metal(t.m_Segment, t.m_Type));
    l.Add(track_op_block(t.m_Segments));
    if (s == 0 && (d == 0 || d == 3))
        l.Add(track_op_tunnel(d == 0 ? 0 : 1, 0));
    l.Add(track_op_general(32));
    return l;
}

// ---- Diagonal pieces -------------------------------------------------------------------------------

struct Diagonal {
    uint32_t m_Images[4];  // the track by direction (0: the upper sprite alone)
    bool m_Simple;         // columns that give up where only a crossbeam across the tile would carry them
    int16_t m_Extension;
    int16_t m_General;
    int16_t m_FirstGeneral;  // direction 0's tile 0
    int m_Lift;              // the lift's image step (0: none)
    uint32_t m_Upper;        // a slab over the track in one direction (0: none)
    int8_t m_UpperDirection;
    int16_t m_UpperZ;
};

constexpr Diagonal diagonal(uint32_t d0, uint32_t d1, uint32_t d2, uint32_t d3, bool simple, int extension, int k,
                            int first_k = -1) {
    return {{d0, d1, d2, d3}, simple, int16_t(extension), int16_t(k), int16_t(first_k < 0 ? k : first_k), 0, 0, -1, 0};
}
constexpr Diagonal with_lift(Diagonal p) {
    p.m_Lift = 36;
    return p;
}
constexpr Diagonal with_upper(Diagonal p, int d, uint32_t image, int z) {
    p.m_Upper = image;
    p.m_UpperDirection = int8_t(d);
    p.m_UpperZ = int16_t(z);
    return p;
}

// Level, sloped and falling forms of the single-tile pieces; their images are the lift's 36 on.
constexpr Diagonal DIAGONAL_141 = with_lift(diagonal(28246, 28247, 28248, 28249, false, 0, 32));
constexpr Diagonal DIAGONAL_144 = with_lift(diagonal(28250, 28251, 28252, 28253, true, 0, 48));
constexpr Diagonal DIAGONAL_153 = with_lift(diagonal(28252, 28253, 28250, 28251, true, 0, 48));
constexpr Diagonal DIAGONAL_147 = with_lift(diagonal(28254, 28255, 28256, 28257, true, 4, 56));
constexpr Diagonal DIAGONAL_150 = with_lift(diagonal(28256, 28257, 28254, 28255, true, 4, 56, 48));
constexpr Diagonal DIAGONAL_142 = with_lift(diagonal(28258, 28259, 28260, 28261, true, 8, 56));
constexpr Diagonal DIAGONAL_148 = with_lift(diagonal(28260, 28261, 28258, 28259, true, 8, 56));
// The forms with raised upper parts: a slab 27 (level) or 35 (sloped) over the track in one
// direction; 170 and 171 draw that slab alone there.
constexpr Diagonal DIAGONAL_158 = with_upper(diagonal(28402, 28403, 28404, 28405, false, 0, 32), 0, 28406, 27);
constexpr Diagonal DIAGONAL_161 = with_upper(diagonal(28404, 28405, 28402, 28403, false, 0, 32), 2, 28406, 27);
constexpr Diagonal DIAGONAL_159 = with_upper(diagonal(28407, 28408, 28409, 28410, false, 0, 32), 2, 28411, 27);
constexpr Diagonal DIAGONAL_160 = with_upper(diagonal(28409, 28410, 28407, 28408, false, 0, 32), 0, 28411, 27);
constexpr Diagonal DIAGONAL_170 = with_upper(diagonal(0, 28399, 28400, 28401, false, 0, 32), 0, 28398, 27);
constexpr Diagonal DIAGONAL_171 = with_upper(diagonal(28400, 28401, 0, 28399, false, 0, 32), 2, 28398, 27);
constexpr Diagonal DIAGONAL_162 = with_upper(diagonal(28422, 28423, 28424, 28425, true, 0, 48), 0, 28426, 35);
constexpr Diagonal DIAGONAL_169 = with_upper(diagonal(28424, 28425, 28422, 28423, true, 0, 48), 2, 28426, 35);
constexpr Diagonal DIAGONAL_163 = with_upper(diagonal(28427, 28428, 28429, 28430, true, 0, 48), 2, 28431, 35);
constexpr Diagonal DIAGONAL_168 = with_upper(diagonal(28429, 28430, 28427, 28428, true, 0, 48), 0, 28431, 35);
constexpr Diagonal DIAGONAL_164 = with_upper(diagonal(28412, 28413, 28414, 28415, true, 4, 56), 0, 28416, 35);
constexpr Diagonal DIAGONAL_167 = with_upper(diagonal(28414, 28415, 28412, 28413, true, 4, 56, 48), 2, 28416, 35);
constexpr Diagonal DIAGONAL_165 = with_upper(diagonal(28417, 28418, 28419, 28420, true, 4, 56), 2, 28421, 35);
constexpr Diagonal DIAGONAL_166 = with_upper(diagonal(28419, 28420, 28417, 28418, true, 4, 56, 48), 0, 28421, 35);

template <const Diagonal& P>
constexpr List diagonal_tile(int i) {
    const int d = i / 4, s = i % 4;
    List l;
    if (s == TRACK_PAINT_DIAGONAL_SPRITE_TILE[d]) {
        const TrackPaintVariant lift = P.m_Lift != 0 ? track_lift(P.m_Lift) : TrackPaintVariant{};
        if (P.m_Images[d] != 0)
            l.Add(track_op_box(T, P.m_Images[d], 0, {-16, -16}, {32, 32, 2}, {-16, -16, 0}, lift));
        if (P.m_Upper != 0 && d == P.m_UpperDirection)
            l.Add(track_op_box(T, P.m_Upper, 0, {-16, -16}, {32, 32, 1}, {-16, -16, P.m_UpperZ}));
    }
    if (s == 3) {
        const int segment = TRACK_PAINT_DIAGONAL_SUPPORT_SEGMENT[d];
        const int type = d & 1 ? 2 : 1;
        l.Add(P.m_Simple ? track_op_metal_simple(segment, type, 0, P.m_Extension)
                         : track_op_metal(segment, type, 0, P.m_Extension));
    }
    l.Add(track_op_block(track_paint_diagonal_segments(d, s)));
    l.Add(track_op_general(d == 0 && s == 0 ? P.m_FirstGeneral : P.m_General));
    return l;
}

}  // namespace rt4_paint
