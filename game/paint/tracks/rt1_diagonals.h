#pragma once
// Ride type 1's pieces onto and along the diagonal: the five-tile turns from a tile axis to
// the diagonal (track types 133, 134; 136 and 135 enter them from the diagonal end), and
// the others in their own sections below. Their sprites lie at the tile's origin; every
// tile raises the general support to h + 32 unless its table says otherwise.
#include <array>

#include "game/paint/tracks/rt1.h"

namespace rt1_paint {

// A plain sprite at the origin; a boxed one; a tile that only takes segments. The column
// stands at `segment` (-1: none) with no extension.
constexpr Tile level_plain(uint32_t image, TrackPaintXYZ len, int segment, uint16_t segments,
                           Tunnel tunnel = NO_TUNNEL) {
    return tile(spr(image, {0, 0}, len), segments, segment >= 0 ? column(segment) : NO_COLUMN, tunnel, 32);
}
constexpr Tile level_box(uint32_t image, TrackPaintXYZ len, TrackPaintBox bb, int segment, uint16_t segments,
                         Tunnel tunnel = NO_TUNNEL) {
    return tile(box(image, len, bb), segments, segment >= 0 ? column(segment) : NO_COLUMN, tunnel, 32);
}
constexpr Tile level_empty(uint16_t segments) { return tile(NO_SPRITE, segments, NO_COLUMN, NO_TUNNEL, 32); }

// ---- Turns of five tiles onto the diagonal (133, 134) ------------------------------------------------

constexpr std::array<Tile, 20> CURVE_133_TILES = {
    level_box(25690, {32, 20, 4}, {0, 6, 0}, 4, S(4, 6, 7), L(0)),
    level_plain(25691, {32, 16, 4}, -1, S(0, 1, 4, 5, 6, 7)),
    level_box(25692, {16, 16, 4}, {0, 16, 0}, -1, S(2, 3, 4, 6, 8)),
    level_empty(S(1, 4, 5, 7)),
    level_box(25693, {16, 16, 4}, {16, 16, 0}, 3, S(3, 4, 5, 6, 7, 8)),
    level_box(25694, {20, 32, 4}, {6, 0, 0}, 4, S(4, 5, 8)),
    level_plain(25695, {16, 34, 4}, -1, S(0, 2, 4, 5, 6, 8)),
    level_box(25696, {16, 16, 4}, {16, 16, 0}, -1, S(1, 3, 4, 7, 8)),
    level_empty(S(0, 4, 5, 6)),
    level_box(25697, {18, 16, 4}, {16, 0, 0}, 1, S(1, 4, 5, 6, 7, 8)),
    level_box(25698, {32, 20, 4}, {0, 6, 0}, 4, S(4, 6, 7)),
    level_box(25699, {32, 16, 4}, {0, 16, 0}, -1, S(2, 3, 4, 6, 7, 8)),
    level_box(25700, {16, 16, 4}, {16, 0, 0}, -1, S(0, 1, 4, 5, 7)),
    level_empty(S(2, 4, 6, 8)),
    level_plain(25701, {16, 16, 4}, 0, S(0, 4, 5, 6, 7, 8)),
    level_box(25702, {20, 32, 4}, {6, 0, 0}, 4, S(4, 5, 8), R(0)),
    level_box(25703, {16, 32, 4}, {16, 0, 0}, -1, S(1, 3, 4, 5, 7, 8)),
    level_plain(25704, {16, 16, 4}, -1, S(0, 2, 4, 5, 6)),
    level_empty(S(3, 4, 7, 8)),
    level_box(25705, {16, 16, 4}, {0, 16, 0}, 2, S(2, 4, 5, 6, 7, 8)),
};
constexpr std::array<Tile, 20> CURVE_134_TILES = {
    level_box(25674, {32, 20, 4}, {0, 6, 0}, 4, S(4, 6, 7), L(0)),
    level_box(25675, {32, 16, 4}, {0, 16, 0}, -1, S(2, 3, 4, 6, 7, 8)),
    level_plain(25676, {16, 16, 4}, -1, S(0, 1, 4, 5, 6)),
    level_empty(S(3, 4, 7, 8)),
    level_box(25677, {16, 16, 4}, {16, 0, 0}, 1, S(1, 4, 5, 6, 7, 8)),
    level_box(25678, {20, 32, 4}, {6, 0, 0}, 4, S(4, 5, 8)),
    level_box(25679, {16, 32, 4}, {16, 0, 0}, -1, S(1, 3, 4, 5, 7, 8)),
    level_box(25680, {16, 16, 4}, {0, 16, 0}, -1, S(0, 2, 4, 6, 8)),
    level_empty(S(1, 4, 5, 7)),
    level_plain(25681, {16, 16, 4}, 0, S(0, 4, 5, 6, 7, 8)),
    level_box(25682, {32, 20, 4}, {0, 6, 0}, 4, S(4, 6, 7)),
    level_plain(25683, {34, 16, 4}, -1, S(0, 1, 4, 5, 6, 7)),
    level_box(25684, {28, 28, 4}, {4, 4, 0}, -1, S(2, 3, 4, 7, 8)),
    level_empty(S(0, 4, 5, 6)),
    level_box(25685, {16, 18, 4}, {0, 16, 0}, 2, S(2, 4, 5, 6, 7, 8)),
    level_box(25686, {20, 32, 4}, {6, 0, 0}, 4, S(4, 5, 8), R(0)),
    level_plain(25687, {16, 32, 4}, -1, S(0, 2, 4, 5, 6, 8)),
    level_box(25688, {16, 16, 4}, {16, 0, 0}, -1, S(1, 3, 4, 5, 7)),
    level_empty(S(2, 4, 6, 8)),
    level_box(25689, {16, 16, 4}, {16, 16, 0}, 3, S(3, 4, 5, 6, 7, 8)),
};

// Track types 137 and 138 are the same turns with walled or raised boxes in two directions.
constexpr std::array<Tile, 20> CURVE_137_TILES = {
    level_box(25722, {32, 1, 27}, {0, 27, 0}, 4, S(4, 6, 7), L(0)),
    level_box(25723, {32, 16, 4}, {0, 0, 0}, -1, S(0, 1, 4, 5, 6, 7)),
    level_box(25724, {16, 16, 4}, {0, 16, 0}, -1, S(2, 3, 4, 6, 8)),
    level_empty(S(1, 4, 5, 7)),
    level_box(25725, {16, 16, 4}, {16, 16, 0}, 3, S(3, 4, 5, 6, 7, 8)),
    level_box(25726, {1, 32, 27}, {27, 0, 0}, 4, S(4, 5, 8)),
    level_box(25727, {16, 34, 1}, {0, 0, 27}, -1, S(0, 2, 4, 5, 6, 8)),
    level_box(25728, {16, 16, 1}, {16, 16, 27}, -1, S(1, 3, 4, 7, 8)),
    level_empty(S(0, 4, 5, 6)),
    level_box(25729, {18, 16, 1}, {16, 0, 27}, 1, S(1, 4, 5, 6, 7, 8)),
    level_box(25730, {32, 20, 4}, {0, 6, 0}, 4, S(4, 6, 7)),
    level_box(25731, {32, 16, 4}, {0, 16, 0}, -1, S(2, 3, 4, 6, 7, 8)),
    level_box(25732, {16, 16, 4}, {16, 0, 0}, -1, S(0, 1, 4, 5, 7)),
    level_empty(S(2, 4, 6, 8)),
    level_box(25733, {16, 16, 4}, {0, 0, 0}, 0, S(0, 4, 5, 6, 7, 8)),
    level_box(25734, {20, 32, 4}, {6, 0, 0}, 4, S(4, 5, 8), R(0)),
    level_box(25735, {16, 32, 4}, {16, 0, 0}, -1, S(1, 3, 4, 5, 7, 8)),
    level_box(25736, {16, 16, 4}, {0, 0, 0}, -1, S(0, 2, 4, 5, 6)),
    level_empty(S(3, 4, 7, 8)),
    level_box(25737, {16, 16, 4}, {0, 16, 0}, 2, S(2, 4, 5, 6, 7, 8)),
};
constexpr std::array<Tile, 20> CURVE_138_TILES = {
    level_box(25706, {32, 20, 4}, {0, 6, 0}, 4, S(4, 6, 7), L(0)),
    level_box(25707, {16, 16, 4}, {0, 0, 0}, -1, S(2, 3, 4, 6, 7, 8)),
    level_box(25708, {16, 16, 4}, {0, 0, 0}, -1, S(0, 1, 4, 5, 6)),
    level_empty(S(3, 4, 7, 8)),
    level_box(25709, {16, 16, 4}, {16, 0, 0}, 1, S(1, 4, 5, 6, 7, 8)),
    level_box(25710, {20, 32, 4}, {6, 0, 0}, 4, S(4, 5, 8)),
    level_box(25711, {16, 32, 4}, {16, 0, 0}, -1, S(1, 3, 4, 5, 7, 8)),
    level_box(25712, {16, 16, 4}, {0, 16, 0}, -1, S(0, 2, 4, 6, 8)),
    level_empty(S(1, 4, 5, 7)),
    level_box(25713, {16, 16, 4}, {0, 0, 0}, 0, S(0, 4, 5, 6, 7, 8)),
    level_box(25714, {32, 1, 27}, {0, 27, 0}, 4, S(4, 6, 7)),
    level_box(25715, {34, 16, 1}, {0, 0, 27}, -1, S(0, 1, 4, 5, 6, 7)),
    level_box(25716, {28, 28, 1}, {4, 4, 27}, -1, S(2, 3, 4, 7, 8)),
    level_empty(S(0, 4, 5, 6)),
    level_box(25717, {16, 18, 1}, {0, 16, 27}, 2, S(2, 4, 5, 6, 7, 8)),
    level_box(25718, {1, 32, 27}, {27, 0, 0}, 4, S(4, 5, 8), R(0)),
    level_box(25719, {16, 32, 4}, {0, 0, 0}, -1, S(0, 2, 4, 5, 6, 8)),
    level_box(25720, {16, 16, 4}, {16, 0, 0}, -1, S(1, 3, 4, 5, 7)),
    level_empty(S(2, 4, 6, 8)),
    level_box(25721, {16, 16, 4}, {16, 16, 0}, 3, S(3, 4, 5, 6, 7, 8)),
};

// ---- Pieces along the diagonal on a 2 x 2 square (141-148, 150-153) -----------------------------------

// The quarter of its tile each tile takes (corner segment c, the centre and the two edges
// beside c), by direction: the tile on quarter 0 draws the sprite over the square's middle,
// tile 3 stands the column at its corner.
constexpr uint16_t QUARTER_SEGMENTS[4] = {S(0, 4, 5, 6), S(1, 4, 5, 7), S(2, 4, 6, 8), S(3, 4, 7, 8)};
constexpr int QUARTER[4][4] = {{2, 0, 3, 1}, {3, 2, 1, 0}, {1, 3, 0, 2}, {0, 1, 2, 3}};

struct Diagonal {
    uint32_t m_Images[4];
    uint8_t m_Support;  // TRACK_OP_METAL or TRACK_OP_METAL_SIMPLE
    int16_t m_Extension[4];
    int16_t m_General;
    int16_t m_Lift;                // the lift's image step (0: none)
    int16_t m_GeneralD0Tile0 = 0;  // direction 0's tile 0 where it differs (0: as the others)
    uint32_t m_Raised[4] = {};     // a second sprite over the first, by direction (0: none)
    int16_t m_RaisedZ = 27;        // its box's height above h
};

// The sprite over the square's middle, reaching 16 back into the neighbours; a raised one
// lies flat over it.
constexpr Sprite middle(uint32_t image) { return box(image, {32, 32, 4}, {-16, -16, 0}, {-16, -16}); }
constexpr Sprite raised(uint32_t image, int z) { return box(image, {32, 32, 1}, {-16, -16, z}, {-16, -16}); }

constexpr std::array<Tile, 16> diagonal_tiles(const Diagonal& p) {
    std::array<Tile, 16> tiles{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            const int q = QUARTER[d][s];
            const int general = d == 0 && s == 0 && p.m_GeneralD0Tile0 != 0 ? p.m_GeneralD0Tile0 : p.m_General;
            Tile t = tile(q == 0 ? middle(p.m_Images[d]) : NO_SPRITE, QUARTER_SEGMENTS[q],
                          s == 3 ? column(q, p.m_Extension[d], p.m_Support) : NO_COLUMN, NO_TUNNEL, general);
            if (q == 0 && p.m_Raised[d] != 0)
                t.m_Sprites[1] = raised(p.m_Raised[d], p.m_RaisedZ);
            t.m_Variant = lift(p.m_Lift);
            tiles[size_t(d * 4 + s)] = t;
        }
    return tiles;
}
constexpr uint8_t SIMPLE = TRACK_OP_METAL_SIMPLE;
constexpr auto DIAGONAL_141_TILES =
    diagonal_tiles({{25738, 25739, 25740, 25741}, TRACK_OP_METAL, {0, 0, 0, 0}, 32, 62});
constexpr auto DIAGONAL_142_TILES = diagonal_tiles({{25750, 25751, 25752, 25753}, SIMPLE, {8, 8, 8, 8}, 56, 62});
constexpr auto DIAGONAL_143_TILES = diagonal_tiles({{25762, 25763, 25764, 25765}, SIMPLE, {32, 36, 32, 36}, 104, 62});
constexpr auto DIAGONAL_144_TILES = diagonal_tiles({{25742, 25743, 25744, 25745}, SIMPLE, {0, 0, 0, 0}, 48, 62});
constexpr auto DIAGONAL_145_TILES = diagonal_tiles({{25754, 25755, 25756, 25757}, SIMPLE, {16, 16, 16, 16}, 72, 62});
// Sprite 25759 lies on the tile's quarter alone.
constexpr auto DIAGONAL_146_TILES = [] {
    auto tiles = diagonal_tiles({{25758, 25759, 25760, 25761}, SIMPLE, {21, 21, 21, 21}, 72, 62});
    tiles[1 * 4 + 3].m_Sprites[0] = box(25759, {16, 16, 4}, {0, 0, 0}, {-16, -16});
    return tiles;
}();
constexpr auto DIAGONAL_147_TILES = diagonal_tiles({{25746, 25747, 25748, 25749}, SIMPLE, {4, 4, 4, 4}, 56, 62});
constexpr auto DIAGONAL_148_TILES = diagonal_tiles({{25752, 25753, 25750, 25751}, SIMPLE, {8, 8, 8, 8}, 56, 62});
constexpr auto DIAGONAL_150_TILES = diagonal_tiles({{25748, 25749, 25746, 25747}, SIMPLE, {4, 4, 4, 4}, 56, 62, 48});
constexpr auto DIAGONAL_151_TILES = [] {
    auto tiles = diagonal_tiles({{25760, 25761, 25758, 25759}, SIMPLE, {17, 17, 17, 17}, 72, 62});
    tiles[3 * 4 + 0].m_Sprites[0] = box(25759, {16, 16, 4}, {0, 0, 0}, {-16, -16});
    return tiles;
}();
constexpr auto DIAGONAL_152_TILES = diagonal_tiles({{25756, 25757, 25754, 25755}, SIMPLE, {8, 8, 8, 8}, 72, 62});
constexpr auto DIAGONAL_153_TILES = diagonal_tiles({{25744, 25745, 25742, 25743}, SIMPLE, {0, 0, 0, 0}, 48, 62});

// Track type 149 climbs steeply on the square; 158-171 are level or gently sloped, some
// with a raised sprite over the main one. The second of each pair (161 of 158, 160 of 159,
// ...) draws the first's sprites two directions on.
constexpr auto DIAGONAL_149_TILES = diagonal_tiles({{25764, 25765, 25762, 25763}, SIMPLE, {24, 28, 24, 28}, 104, 62});
constexpr uint8_t FULL = TRACK_OP_METAL;
constexpr auto DIAGONAL_158_TILES =
    diagonal_tiles({{25770, 25771, 25772, 25773}, FULL, {}, 32, 0, 0, {25774, 0, 0, 0}});
constexpr auto DIAGONAL_159_TILES =
    diagonal_tiles({{25775, 25776, 25777, 25778}, FULL, {}, 32, 0, 0, {0, 0, 25779, 0}});
constexpr auto DIAGONAL_160_TILES =
    diagonal_tiles({{25777, 25778, 25775, 25776}, FULL, {}, 32, 0, 0, {25779, 0, 0, 0}});
constexpr auto DIAGONAL_161_TILES =
    diagonal_tiles({{25772, 25773, 25770, 25771}, FULL, {}, 32, 0, 0, {0, 0, 25774, 0}});
constexpr auto DIAGONAL_162_TILES =
    diagonal_tiles({{25790, 25791, 25792, 25793}, SIMPLE, {}, 48, 0, 0, {25794, 0, 0, 0}, 35});
constexpr auto DIAGONAL_163_TILES =
    diagonal_tiles({{25795, 25796, 25797, 25798}, SIMPLE, {}, 48, 0, 0, {0, 0, 25799, 0}, 35});
constexpr auto DIAGONAL_164_TILES =
    diagonal_tiles({{25780, 25781, 25782, 25783}, SIMPLE, {4, 4, 4, 4}, 56, 0, 0, {25784, 0, 0, 0}, 35});
constexpr auto DIAGONAL_165_TILES =
    diagonal_tiles({{25785, 25786, 25787, 25788}, SIMPLE, {4, 4, 4, 4}, 56, 0, 0, {0, 0, 25789, 0}, 35});
constexpr auto DIAGONAL_166_TILES =
    diagonal_tiles({{25787, 25788, 25785, 25786}, SIMPLE, {4, 4, 4, 4}, 56, 0, 48, {25789, 0, 0, 0}, 35});
constexpr auto DIAGONAL_167_TILES =
    diagonal_tiles({{25782, 25783, 25780, 25781}, SIMPLE, {4, 4, 4, 4}, 56, 0, 48, {0, 0, 25784, 0}, 35});
constexpr auto DIAGONAL_168_TILES =
    diagonal_tiles({{25797, 25798, 25795, 25796}, SIMPLE, {}, 48, 0, 0, {25799, 0, 0, 0}, 35});
constexpr auto DIAGONAL_169_TILES =
    diagonal_tiles({{25792, 25793, 25790, 25791}, SIMPLE, {}, 48, 0, 0, {0, 0, 25794, 0}, 35});
// 170 and 171 draw one direction's sprite raised alone: the tile on quarter 0 is tile 1 in
// direction 0 and tile 2 in direction 2.
constexpr auto DIAGONAL_170_TILES = [] {
    auto tiles = diagonal_tiles({{25766, 25767, 25768, 25769}, FULL, {}, 32, 0});
    tiles[0 * 4 + 1].m_Sprites[0] = raised(25766, 27);
    return tiles;
}();
constexpr auto DIAGONAL_171_TILES = [] {
    auto tiles = diagonal_tiles({{25768, 25769, 25766, 25767}, FULL, {}, 32, 0});
    tiles[2 * 4 + 2].m_Sprites[0] = raised(25766, 27);
    return tiles;
}();

}  // namespace rt1_paint
