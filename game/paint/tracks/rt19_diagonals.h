#pragma once
// Ride type 19's pieces along the diagonal square (track types 142-153): they lie as ride
// type 1's (rt1_diagonals.h), one sprite over the square's middle, a simple column on tile 3,
// with its own images and the lift 0x3E further on. The second of each pair (148 of 142,
// 149 of 143, ...) draws the first's images two directions on.
#include <array>

#include "game/paint/tracks/rt1_diagonals.h"

namespace rt19_paint {

using namespace rt1_paint;

constexpr int DIAGONAL_LIFT = 0x3E;

constexpr std::array<Tile, 16> diagonal_square(uint32_t first, bool turned, std::array<int16_t, 4> extension,
                                               int general) {
    Diagonal p{};
    for (int d = 0; d < 4; ++d) {
        p.m_Images[d] = first + uint32_t(turned ? (d + 2) % 4 : d);
        p.m_Extension[d] = extension[size_t(d)];
    }
    p.m_Support = TRACK_OP_METAL_SIMPLE;
    p.m_General = int16_t(general);
    p.m_Lift = DIAGONAL_LIFT;
    return diagonal_tiles(p);
}
// Image 0x4132 covers its own tile's quarter alone.
constexpr std::array<Tile, 16> with_quarter_box(std::array<Tile, 16> tiles, int d, int s) {
    tiles[size_t(d * 4 + s)].m_Sprites[0] = box(0x4132, {16, 16, 4}, {0, 0, 0}, {-16, -16});
    return tiles;
}

constexpr auto SQUARE_142_TILES = diagonal_square(0x4129, false, {8, 8, 8, 8}, 56);
constexpr auto SQUARE_143_TILES = diagonal_square(0x4135, false, {32, 36, 32, 36}, 104);
constexpr auto SQUARE_144_TILES = diagonal_square(0x4121, false, {0, 0, 0, 0}, 48);
constexpr auto SQUARE_145_TILES = diagonal_square(0x412D, false, {16, 16, 16, 16}, 72);
constexpr auto SQUARE_146_TILES = with_quarter_box(diagonal_square(0x4131, false, {21, 21, 21, 21}, 72), 1, 3);
constexpr auto SQUARE_147_TILES = diagonal_square(0x4125, false, {4, 4, 4, 4}, 56);
constexpr auto SQUARE_148_TILES = diagonal_square(0x4129, true, {8, 8, 8, 8}, 56);
constexpr auto SQUARE_149_TILES = diagonal_square(0x4135, true, {24, 28, 24, 28}, 104);
constexpr auto SQUARE_150_TILES = diagonal_square(0x4125, true, {4, 4, 4, 4}, 56);
constexpr auto SQUARE_151_TILES = with_quarter_box(diagonal_square(0x4131, true, {17, 17, 17, 17}, 72), 3, 0);
constexpr auto SQUARE_152_TILES = diagonal_square(0x412D, true, {8, 8, 8, 8}, 72);
constexpr auto SQUARE_153_TILES = diagonal_square(0x4121, true, {0, 0, 0, 0}, 48);

}  // namespace rt19_paint
