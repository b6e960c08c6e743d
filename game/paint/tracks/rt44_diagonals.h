#pragma once
// Ride type 44's diagonal elements (141-171): one sprite over the block's middle from the
// tile whose corner lies there, one column on tile 3 at its corner, every tile taking the
// segments around its corner. A reversed element draws its twin's images turned by two; the
// banking elements (158-169) add a thin layer above the track in one direction.
#include <array>

#include "game/paint/tracks/rt44_tiles.h"
#include "game/paint/tracks/track_paint_shared.h"

namespace rt44_paint {

struct Diagonal {
    uint32_t m_Base;
    int m_Turn;     // images base + ((d + turn) & 3)
    bool m_Chain;   // + 70 with the chain
    int16_t m_Z;    // the sprite's height
    bool m_Simple;  // the simple column
    int16_t m_Extension[4];
    int m_General;
    int m_LayerDirection = -1;  // base + 4 drawn after the track where (d + turn) & 3 is this
    int16_t m_LayerZ = 0;
};

constexpr int DIAGONAL_SPRITE_TILE[4] = {1, 3, 2, 0};
constexpr int DIAGONAL_SUPPORT_SEGMENT[4] = {1, 0, 2, 3};

constexpr std::array<TrackPieceTile, 16> diagonal(const Diagonal& p) {
    std::array<TrackPieceTile, 16> tiles{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            TrackPieceTile& t = tiles[size_t(4 * d + s)];
            if (s == DIAGONAL_SPRITE_TILE[d]) {
                const int k = (d + p.m_Turn) & 3;
                const uint32_t image = p.m_Base + uint32_t(k);
                TrackTileSprite sprite = {TRACK_TILE_BOX, image, 0, {-16, -16}, {32, 32, p.m_Z}, {-16, -16, 0}};
                // Two pictures sit in boxes of their own.
                if (image == 17846) {
                    sprite.m_Box = {0, 0, 0};
                    sprite.m_Length = {16, 16, 4};
                } else if (image == 17861) {
                    sprite.m_Box = {-16, -16, 27};
                    sprite.m_Length = {32, 32, 1};
                }
                t.m_Sprites[0] = sprite;
                if (k == p.m_LayerDirection)
                    t.m_Sprites[1] = {TRACK_TILE_BOX, p.m_Base + 4, 0, {-16, -16}, {32, 32, 1}, {-16, -16, p.m_LayerZ}};
                if (p.m_Chain)
                    t.m_Variant = track_lift(70);
            }
            if (s == 3)
                t.m_Support = {int8_t(DIAGONAL_SUPPORT_SEGMENT[d]),
                               p.m_Simple ? uint8_t(TRACK_OP_METAL_SIMPLE) : uint8_t(TRACK_OP_METAL),
                               COLUMN,
                               0,
                               p.m_Extension[d],
                               true};
            t.m_Segments = track_paint_diagonal_segments(d, s);
            t.m_General = int16_t(p.m_General);
        }
    return tiles;
}

// First set: level, sloped, and the banked level diagonals.
constexpr Diagonal sloped(uint32_t base, int turn, bool simple, int16_t extension, int general, int16_t z = 4) {
    return {base, turn, true, z, simple, {extension, extension, extension, extension}, general};
}
constexpr auto DIAGONAL_141 = diagonal(sloped(17825, 0, false, 0, 32));
constexpr auto DIAGONAL_142 = diagonal(sloped(17837, 0, true, 8, 56));
constexpr auto DIAGONAL_143 = diagonal({17849, 0, true, 4, true, {32, 36, 32, 36}, 104});
constexpr auto DIAGONAL_144 = diagonal(sloped(17829, 0, true, 0, 48));
constexpr auto DIAGONAL_145 = diagonal(sloped(17841, 0, true, 16, 72));
constexpr auto DIAGONAL_146 = diagonal(sloped(17845, 0, true, 21, 72));
constexpr auto DIAGONAL_147 = diagonal(sloped(17833, 0, true, 4, 56));
constexpr auto DIAGONAL_148 = diagonal(sloped(17837, 2, true, 8, 56));
constexpr auto DIAGONAL_149 = diagonal({17849, 2, true, 4, true, {24, 28, 24, 28}, 104});
constexpr auto DIAGONAL_150 = diagonal(sloped(17833, 2, true, 4, 56));
constexpr auto DIAGONAL_151 = diagonal(sloped(17845, 2, true, 17, 72));
constexpr auto DIAGONAL_152 = diagonal(sloped(17841, 2, true, 8, 72));
constexpr auto DIAGONAL_153 = diagonal(sloped(17829, 2, true, 0, 48));
constexpr auto DIAGONAL_154 = diagonal(sloped(17853, 0, true, 5, 64, 5));
constexpr auto DIAGONAL_155 = diagonal(sloped(17857, 0, true, 16, 72, 5));
constexpr auto DIAGONAL_156 = diagonal(sloped(17857, 2, true, 16, 72, 5));
constexpr auto DIAGONAL_157 = diagonal(sloped(17853, 2, true, 5, 64, 5));
constexpr auto DIAGONAL_170 = diagonal({17861, 0, false, 4, false, {}, 32});
constexpr auto DIAGONAL_171 = diagonal({17861, 2, false, 4, false, {}, 32});

// Second set: the banking elements onto and off the diagonal, level or on the gentle slope's
// ends. The sets at 17865, 17875, 17885 draw the layer in their direction 0, the others in 2.
constexpr Diagonal bank(uint32_t base, int turn, bool simple, int16_t extension, int general, int16_t layer_z) {
    const int layer = (base == 17865 || base == 17875 || base == 17885) ? 0 : 2;
    return {base, turn, false, 4, simple, {extension, extension, extension, extension}, general, layer, layer_z};
}
constexpr auto DIAGONAL_158 = diagonal(bank(17865, 0, false, 0, 32, 27));
constexpr auto DIAGONAL_159 = diagonal(bank(17870, 0, false, 0, 32, 27));
constexpr auto DIAGONAL_160 = diagonal(bank(17870, 2, false, 0, 32, 27));
constexpr auto DIAGONAL_161 = diagonal(bank(17865, 2, false, 0, 32, 27));
constexpr auto DIAGONAL_162 = diagonal(bank(17885, 0, true, 0, 48, 35));
constexpr auto DIAGONAL_163 = diagonal(bank(17890, 0, true, 0, 48, 35));
constexpr auto DIAGONAL_164 = diagonal(bank(17875, 0, true, 4, 56, 35));
constexpr auto DIAGONAL_165 = diagonal(bank(17880, 0, true, 4, 56, 35));
constexpr auto DIAGONAL_166 = diagonal(bank(17880, 2, true, 4, 56, 35));
constexpr auto DIAGONAL_167 = diagonal(bank(17875, 2, true, 4, 56, 35));
constexpr auto DIAGONAL_168 = diagonal(bank(17890, 2, true, 0, 48, 35));
constexpr auto DIAGONAL_169 = diagonal(bank(17885, 2, true, 0, 48, 35));

}  // namespace rt44_paint
