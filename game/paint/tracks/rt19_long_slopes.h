#pragma once
// Ride type 19's four-tile slopes (track types 118 and 119; 121 and 122 run them backwards):
// one sprite per tile, the column on every other tile of the world, and a thin wall where
// the track climbs fastest, seen from directions 1 and 2.
#include <array>

#include "game/paint/tracks/rt1.h"

namespace rt19_paint {

using namespace rt1_paint;

struct LongSlope {
    uint32_t m_First;        // image of direction 0 tile 0; then 4 per direction
    int m_WallTile;          // the tile drawn as a wall in directions 1 and 2
    int16_t m_Extension[4];  // column extension by tile
    int16_t m_General[4];    // general support height by tile
    Tunnel m_Start, m_End;   // at tile 0 and tile 3 (side set by direction)
};

constexpr std::array<Tile, 16> long_slope_tiles(const LongSlope& p) {
    std::array<Tile, 16> tiles{};
    for (int d = 0; d < 4; ++d) {
        for (int s = 0; s < 4; ++s) {
            const uint32_t image = p.m_First + uint32_t(4 * d + s);
            Sprite sprite = d % 2 == 0 ? box(image, {32, 20, 4}, {0, 6, 0}) : box(image, {20, 32, 4}, {6, 0, 0});
            if (s == p.m_WallTile && d == 1)
                sprite = box(image, {1, 32, 99}, {27, 0, 0});
            if (s == p.m_WallTile && d == 2)
                sprite = box(image, {32, 1, 99}, {0, 27, 0});
            // Tunnels at the ends only: tile 0 faces the view in directions 0 and 3, tile 3
            // in directions 1 and 2.
            Tunnel tunnel = NO_TUNNEL;
            if (s == 0 && (d == 0 || d == 3))
                tunnel = {int8_t(d == 0 ? 0 : 1), p.m_Start.m_Type, p.m_Start.m_Offset};
            if (s == 3 && (d == 1 || d == 2))
                tunnel = {int8_t(d == 2 ? 0 : 1), p.m_End.m_Type, p.m_End.m_Offset};
            tiles[size_t(4 * d + s)] =
                tile(sprite, track_straight_segs(d), column(4, p.m_Extension[s], TRACK_OP_METAL_ALTERNATE), tunnel,
                     p.m_General[s]);
        }
    }
    return tiles;
}

constexpr std::array<Tile, 16> LONG_SLOPE_118_TILES =
    long_slope_tiles({16823, 3, {3, 7, 9, 18}, {48, 48, 64, 80}, L(6), L(8, 24)});
constexpr std::array<Tile, 16> LONG_SLOPE_119_TILES =
    long_slope_tiles({16839, 0, {20, 16, 13, 5}, {80, 80, 56, 40}, L(7), L(6, 8)});

}  // namespace rt19_paint
