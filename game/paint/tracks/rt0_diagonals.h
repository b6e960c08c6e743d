#pragma once
// Ride types 0 and 87's diagonal track (rt0_track.cpp's tables take it): the five-tile
// transitions between straight and diagonal track, and the four-tile diagonal track on a
// 2 x 2 square. A diagonal element is one sprite centred where its four tiles meet, added by the
// tile whose origin is that point; tile 3 carries the one column; every tile takes its
// quarter at the centre.
#include <array>

#include "game/paint/tracks/rt0_turns.h"
#include "game/paint/tracks/track_paint_shared.h"

namespace rt0_paint {

// ---- Straight to diagonal (track types 133 to 140) -------------------------------------------------

// Tile 3 of these elements draws no track but takes its segments.
constexpr TrackPieceTile segments_only(uint16_t segments) {
    TrackPieceTile t = only(32);
    t.m_Segments = segments;
    return t;
}

// Direction-major, tiles 0 to 4; images 4 d + k for tiles 0, 1, 2, 4.
constexpr auto to_diagonal_133(uint32_t image) {
    return std::array<TrackPieceTile, 20>{
        tile(boxed(image, ALONG_X, AT_X), column(4, 1, 6), track_segs(4, 6, 7), level_tunnel(0)),
        tile(boxed(image + 1, {32, 16, 4}, {0, 0, 0}), NO_COLUMN, track_segs(0, 1, 4, 5, 6, 7)),
        tile(boxed(image + 2, {16, 16, 4}, {0, 16, 0}), NO_COLUMN, track_segs(2, 3, 4, 6, 8)),
        segments_only(track_segs(1, 4, 5, 7)),
        tile(boxed(image + 3, {16, 16, 4}, {16, 16, 0}), column(3, 1, 6), track_segs(3, 4, 5, 6, 7, 8)),

        tile(boxed(image + 4, ALONG_Y, AT_Y), column(4, 2, 6), track_segs(4, 5, 8)),
        tile(boxed(image + 5, {16, 34, 4}, {0, 0, 0}), NO_COLUMN, track_segs(0, 2, 4, 5, 6, 8)),
        tile(boxed(image + 6, {16, 16, 4}, {16, 16, 0}), NO_COLUMN, track_segs(1, 3, 4, 7, 8)),
        segments_only(track_segs(0, 4, 5, 6)),
        tile(boxed(image + 7, {18, 16, 4}, {16, 0, 0}), column(1, 2, 6), track_segs(1, 4, 5, 6, 7, 8)),

        tile(boxed(image + 8, ALONG_X, AT_X), column(4, 1, 6), track_segs(4, 6, 7)),
        tile(boxed(image + 9, {32, 16, 4}, {0, 16, 0}), NO_COLUMN, track_segs(2, 3, 4, 6, 7, 8)),
        tile(boxed(image + 10, {16, 16, 4}, {16, 0, 0}), NO_COLUMN, track_segs(0, 1, 4, 5, 7)),
        segments_only(track_segs(2, 4, 6, 8)),
        tile(boxed(image + 11, {16, 16, 4}, {0, 0, 0}), column(0, 1, 6), track_segs(0, 4, 5, 6, 7, 8)),

        tile(boxed(image + 12, ALONG_Y, AT_Y), column(4, 2, 6), track_segs(4, 5, 8), level_tunnel(1)),
        tile(boxed(image + 13, {16, 32, 4}, {16, 0, 0}), NO_COLUMN, track_segs(1, 3, 4, 5, 7, 8)),
        tile(boxed(image + 14, {16, 16, 4}, {0, 0, 0}), NO_COLUMN, track_segs(0, 2, 4, 5, 6)),
        segments_only(track_segs(3, 4, 7, 8)),
        tile(boxed(image + 15, {16, 16, 4}, {0, 16, 0}), column(2, 2, 6), track_segs(2, 4, 5, 6, 7, 8)),
    };
}
constexpr auto to_diagonal_134(uint32_t image) {
    return std::array<TrackPieceTile, 20>{
        tile(boxed(image, ALONG_X, AT_X), column(4, 1, 6), track_segs(4, 6, 7), level_tunnel(0)),
        tile(boxed(image + 1, {32, 16, 4}, {0, 16, 0}), NO_COLUMN, track_segs(2, 3, 4, 6, 7, 8)),
        tile(boxed(image + 2, {16, 16, 4}, {0, 0, 0}), NO_COLUMN, track_segs(0, 1, 4, 5, 6)),
        segments_only(track_segs(3, 4, 7, 8)),
        tile(boxed(image + 3, {16, 16, 4}, {16, 0, 0}), column(1, 1, 6), track_segs(1, 4, 5, 6, 7, 8)),

        tile(boxed(image + 4, ALONG_Y, AT_Y), column(4, 2, 6), track_segs(4, 5, 8)),
        tile(boxed(image + 5, {16, 32, 4}, {16, 0, 0}), NO_COLUMN, track_segs(1, 3, 4, 5, 7, 8)),
        tile(boxed(image + 6, {16, 16, 4}, {0, 16, 0}), NO_COLUMN, track_segs(0, 2, 4, 6, 8)),
        segments_only(track_segs(1, 4, 5, 7)),
        tile(boxed(image + 7, {16, 16, 4}, {0, 0, 0}), column(0, 2, 6), track_segs(0, 4, 5, 6, 7, 8)),

        tile(boxed(image + 8, ALONG_X, AT_X), column(4, 1, 6), track_segs(4, 6, 7)),
        tile(boxed(image + 9, {34, 16, 4}, {0, 0, 0}), NO_COLUMN, track_segs(0, 1, 4, 5, 6, 7)),
        tile(boxed(image + 10, {28, 28, 4}, {4, 4, 0}), NO_COLUMN, track_segs(2, 3, 4, 7, 8)),
        segments_only(track_segs(0, 4, 5, 6)),
        tile(boxed(image + 11, {16, 18, 4}, {0, 16, 0}), column(2, 1, 6), track_segs(2, 4, 5, 6, 7, 8)),

        tile(boxed(image + 12, ALONG_Y, AT_Y), column(4, 2, 6), track_segs(4, 5, 8), level_tunnel(1)),
        tile(boxed(image + 13, {16, 32, 4}, {0, 0, 0}), NO_COLUMN, track_segs(0, 2, 4, 5, 6, 8)),
        tile(boxed(image + 14, {16, 16, 4}, {16, 0, 0}), NO_COLUMN, track_segs(1, 3, 4, 5, 7)),
        segments_only(track_segs(2, 4, 6, 8)),
        tile(boxed(image + 15, {16, 16, 4}, {16, 16, 0}), column(3, 2, 6), track_segs(3, 4, 5, 6, 7, 8)),
    };
}
constexpr auto TO_DIAGONAL_133 = to_diagonal_133(0x4AAB);
constexpr auto TO_DIAGONAL_134 = to_diagonal_134(0x4A9B);

// The banked forms: the level tiles with their own images; where the bank stands up, the
// straight end shows only its raised edge and the other tiles lie in thin boxes at its top.
template <size_t N>
constexpr void raise(std::array<TrackPieceTile, 20>& tiles, const int (&at)[N]) {
    for (int i : at) {
        TrackTileSprite& s = tiles[size_t(i)].m_Sprites[0];
        if (i % 5 == 0) {
            const bool along_y = (i / 5) & 1;
            s.m_Length = along_y ? TrackPaintXYZ{1, 32, 27} : TrackPaintXYZ{32, 1, 27};
            s.m_Box = along_y ? TrackPaintBox{27, 0, 0} : TrackPaintBox{0, 27, 0};
        } else {
            s.m_Length.m_Z = 1;
            s.m_Box.m_Z = 27;
        }
    }
}
constexpr auto TO_DIAGONAL_137 = [] {
    auto t = to_diagonal_133(0x4ACB);
    raise(t, {0, 5, 6, 7, 9});
    return t;
}();
constexpr auto TO_DIAGONAL_138 = [] {
    auto t = to_diagonal_134(0x4ABB);
    raise(t, {10, 11, 12, 14, 15});
    return t;
}();

// ---- Diagonal track on a 2 x 2 square (track types 141 to 153, 158 to 171) --------------------------

constexpr uint8_t NO_SLAB = 0xFF;
struct Diagonal {
    uint32_t m_Images[4];  // by painted direction
    int16_t m_General;
    int16_t m_Extension[2];  // directions 0 and 2, 1 and 3
    bool m_Lift;             // the lift's images 62 on
    uint8_t m_Support;       // TRACK_OP_METAL or TRACK_OP_METAL_SIMPLE
    uint8_t m_SlabDirection = NO_SLAB;
    uint32_t m_Slab = 0;  // after the sprite; 0: the sprite itself lies in the slab's box
    int16_t m_SlabZ = 27;
};

// The one sprite that sits in a quarter-tile box at the tile's origin.
constexpr uint32_t QUARTER_BOXED_DIAGONAL = 0x4AF0;

// Tile i = 4 d + s.
template <const Diagonal& P>
constexpr TrackPaintOpList<8> diagonal(int i) {
    const int d = i / 4;
    const int s = i % 4;
    TrackPaintOpList<8> l;
    if (s == TRACK_PAINT_DIAGONAL_SPRITE_TILE[d]) {
        const uint32_t image = P.m_Images[d];
        const bool slab = d == P.m_SlabDirection;
        if (slab && P.m_Slab == 0)
            l.Add(track_op_box(TRACK_COLOUR_T, image, 0, {-16, -16}, {32, 32, 1}, {-16, -16, 27}));
        else if (image == QUARTER_BOXED_DIAGONAL)
            l.Add(track_op_box(TRACK_COLOUR_T, image, 0, {-16, -16}, {16, 16, 4}, {0, 0, 0}));
        else
            l.Add(track_op_box(TRACK_COLOUR_T, image, 0, {-16, -16}, {32, 32, 4}, {-16, -16, 0},
                               P.m_Lift ? track_lift(62) : TrackPaintVariant{}));
        if (slab && P.m_Slab != 0)
            l.Add(track_op_box(TRACK_COLOUR_T, P.m_Slab, 0, {-16, -16}, {32, 32, 1}, {-16, -16, P.m_SlabZ}));
    }
    if (s == 3) {
        TrackPaintOp column =
            track_op_metal(TRACK_PAINT_DIAGONAL_SUPPORT_SEGMENT[d], (d & 1) ? 2 : 1, 0, P.m_Extension[d & 1]);
        column.m_Op = P.m_Support;
        l.Add(column);
    }
    l.Add(track_op_block(track_paint_diagonal_segments(d, s)));
    l.Add(track_op_general(P.m_General));
    return l;
}

constexpr uint8_t FULL = TRACK_OP_METAL;
constexpr uint8_t SIMPLE = TRACK_OP_METAL_SIMPLE;
constexpr Diagonal DIAGONAL_141 = {{0x4ADB, 0x4ADC, 0x4ADD, 0x4ADE}, 32, {6, 6}, true, FULL};
constexpr Diagonal DIAGONAL_142 = {{0x4AE7, 0x4AE8, 0x4AE9, 0x4AEA}, 56, {14, 14}, true, SIMPLE};
constexpr Diagonal DIAGONAL_143 = {{0x4AF3, 0x4AF4, 0x4AF5, 0x4AF6}, 104, {38, 42}, false, SIMPLE};
constexpr Diagonal DIAGONAL_144 = {{0x4ADF, 0x4AE0, 0x4AE1, 0x4AE2}, 48, {6, 6}, true, SIMPLE};
constexpr Diagonal DIAGONAL_145 = {{0x4AEB, 0x4AEC, 0x4AED, 0x4AEE}, 72, {22, 22}, false, SIMPLE};
constexpr Diagonal DIAGONAL_146 = {{0x4AEF, 0x4AF0, 0x4AF1, 0x4AF2}, 72, {27, 27}, false, SIMPLE};
constexpr Diagonal DIAGONAL_147 = {{0x4AE3, 0x4AE4, 0x4AE5, 0x4AE6}, 56, {10, 10}, true, SIMPLE};
constexpr Diagonal DIAGONAL_148 = {{0x4AE9, 0x4AEA, 0x4AE7, 0x4AE8}, 56, {14, 14}, true, SIMPLE};
constexpr Diagonal DIAGONAL_149 = {{0x4AF5, 0x4AF6, 0x4AF3, 0x4AF4}, 104, {30, 34}, false, SIMPLE};
constexpr Diagonal DIAGONAL_150 = {{0x4AE5, 0x4AE6, 0x4AE3, 0x4AE4}, 56, {10, 10}, true, SIMPLE};
constexpr Diagonal DIAGONAL_151 = {{0x4AF1, 0x4AF2, 0x4AEF, 0x4AF0}, 72, {23, 23}, false, SIMPLE};
constexpr Diagonal DIAGONAL_152 = {{0x4AED, 0x4AEE, 0x4AEB, 0x4AEC}, 72, {14, 14}, false, SIMPLE};
constexpr Diagonal DIAGONAL_153 = {{0x4AE1, 0x4AE2, 0x4ADF, 0x4AE0}, 48, {6, 6}, true, SIMPLE};

// Banked diagonals: one direction of each carries a thin slab over its sprite (or, 170 and 171,
// is the slab alone).
constexpr Diagonal DIAGONAL_158 = {{0x4AFB, 0x4AFC, 0x4AFD, 0x4AFE}, 32, {6, 6}, false, FULL, 0, 0x4AFF};
constexpr Diagonal DIAGONAL_159 = {{0x4B00, 0x4B01, 0x4B02, 0x4B03}, 32, {6, 6}, false, FULL, 2, 0x4B04};
constexpr Diagonal DIAGONAL_160 = {{0x4B02, 0x4B03, 0x4B00, 0x4B01}, 32, {6, 6}, false, FULL, 0, 0x4B04};
constexpr Diagonal DIAGONAL_161 = {{0x4AFD, 0x4AFE, 0x4AFB, 0x4AFC}, 32, {6, 6}, false, FULL, 2, 0x4AFF};
constexpr Diagonal DIAGONAL_162 = {{0x4B0F, 0x4B10, 0x4B11, 0x4B12}, 48, {6, 6}, false, SIMPLE, 0, 0x4B13, 35};
constexpr Diagonal DIAGONAL_163 = {{0x4B14, 0x4B15, 0x4B16, 0x4B17}, 48, {6, 6}, false, SIMPLE, 2, 0x4B18, 35};
constexpr Diagonal DIAGONAL_164 = {{0x4B05, 0x4B06, 0x4B07, 0x4B08}, 56, {10, 10}, false, SIMPLE, 0, 0x4B09, 35};
constexpr Diagonal DIAGONAL_165 = {{0x4B0A, 0x4B0B, 0x4B0C, 0x4B0D}, 56, {10, 10}, false, SIMPLE, 2, 0x4B0E, 35};
constexpr Diagonal DIAGONAL_166 = {{0x4B0C, 0x4B0D, 0x4B0A, 0x4B0B}, 56, {10, 10}, false, SIMPLE, 0, 0x4B0E, 35};
constexpr Diagonal DIAGONAL_167 = {{0x4B07, 0x4B08, 0x4B05, 0x4B06}, 56, {10, 10}, false, SIMPLE, 2, 0x4B09, 35};
constexpr Diagonal DIAGONAL_168 = {{0x4B16, 0x4B17, 0x4B14, 0x4B15}, 48, {6, 6}, false, SIMPLE, 0, 0x4B18, 35};
constexpr Diagonal DIAGONAL_169 = {{0x4B11, 0x4B12, 0x4B0F, 0x4B10}, 48, {6, 6}, false, SIMPLE, 2, 0x4B13, 35};
constexpr Diagonal DIAGONAL_170 = {{0x4AF7, 0x4AF8, 0x4AF9, 0x4AFA}, 32, {6, 6}, false, FULL, 0};
constexpr Diagonal DIAGONAL_171 = {{0x4AF9, 0x4AFA, 0x4AF7, 0x4AF8}, 32, {6, 6}, false, FULL, 2};

}  // namespace rt0_paint
