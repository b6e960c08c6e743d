#pragma once
// Ride type 19's pieces along the diagonal square (track types 142-153, 158-171): they lie
// as ride type 1's (rt1_diagonals.h), one sprite over the square's middle and a column on
// tile 3, with its own images. 142-153 show the lift 0x3E further on; 158-171 show no lift
// and lay a flat front layer over the sprite in one direction. The second of each pair
// (148 of 142, 161 of 158, ...) draws the first's images two directions on.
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
    p.m_Support = SIMPLE;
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

// A group of five images (four directions, then the front layer); the front layer lies at
// `slab` above h in direction `front`. A group of four (`front_image` false) has no layer:
// its sprite in that direction is the flat slab itself.
constexpr std::array<Tile, 16> front_square(uint32_t first, bool turned, int front, int slab, int general,
                                            uint8_t support, int extension, bool front_image = true) {
    Diagonal p{};
    for (int d = 0; d < 4; ++d) {
        p.m_Images[d] = first + uint32_t(turned ? (d + 2) % 4 : d);
        p.m_Extension[d] = int16_t(extension);
    }
    p.m_Support = support;
    p.m_General = int16_t(general);
    p.m_RaisedZ = int16_t(slab);
    if (front_image)
        p.m_Raised[front] = first + 4;
    std::array<Tile, 16> tiles = diagonal_tiles(p);
    if (!front_image)
        for (Tile& t : tiles)
            if (t.m_Sprites[0].m_Image == p.m_Images[front])
                t.m_Sprites[0] = raised(p.m_Images[front], slab);
    return tiles;
}
constexpr uint8_t FULL = TRACK_OP_METAL;

constexpr auto SQUARE_170_TILES = front_square(0x4139, false, 0, 27, 32, FULL, 0, false);
constexpr auto SQUARE_171_TILES = front_square(0x4139, true, 2, 27, 32, FULL, 0, false);
constexpr auto SQUARE_158_TILES = front_square(0x413D, false, 0, 27, 32, FULL, 0);
constexpr auto SQUARE_161_TILES = front_square(0x413D, true, 2, 27, 32, FULL, 0);
constexpr auto SQUARE_159_TILES = front_square(0x4142, false, 2, 27, 32, FULL, 0);
constexpr auto SQUARE_160_TILES = front_square(0x4142, true, 0, 27, 32, FULL, 0);
constexpr auto SQUARE_164_TILES = front_square(0x4147, false, 0, 35, 56, SIMPLE, 4);
constexpr auto SQUARE_167_TILES = front_square(0x4147, true, 2, 35, 56, SIMPLE, 4);
constexpr auto SQUARE_165_TILES = front_square(0x414C, false, 2, 35, 56, SIMPLE, 4);
constexpr auto SQUARE_166_TILES = front_square(0x414C, true, 0, 35, 56, SIMPLE, 4);
constexpr auto SQUARE_162_TILES = front_square(0x4151, false, 0, 35, 48, SIMPLE, 0);
constexpr auto SQUARE_169_TILES = front_square(0x4151, true, 2, 35, 48, SIMPLE, 0);
constexpr auto SQUARE_163_TILES = front_square(0x4156, false, 2, 35, 48, SIMPLE, 0);
constexpr auto SQUARE_168_TILES = front_square(0x4156, true, 0, 35, 48, SIMPLE, 0);

}  // namespace rt19_paint
