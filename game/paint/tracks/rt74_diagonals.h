#pragma once
// Ride type 74's pieces along the diagonal (141-153, 158-171): one sprite over the
// block's middle from the tile whose corner lies there, one column on tile 3 at its corner,
// every tile taking the segments around its corner. The falling pieces and the reversed
// banking pieces draw their twin's images turned by two; the banking pieces add the bank's
// side in one direction.
#include <array>

#include "game/paint/tracks/rt74_turns.h"
#include "game/paint/tracks/track_paint_shared.h"

namespace rt74_paint {

struct Diagonal {
    uint32_t m_Base;
    bool m_Turned;  // images base + ((d + 2) & 3)
    bool m_Lift;    // + 72 with the lift
    bool m_Simple;  // the simple column
    int m_Extension;
    int m_General;
    uint32_t m_Side = 0;  // the bank's side, drawn after the track in direction m_SideDirection
    int m_SideDirection = 0;
    int m_SideZ = 0;
};

constexpr int DIAGONAL_SPRITE_TILE[4] = {1, 3, 2, 0};
constexpr int DIAGONAL_SUPPORT_SEGMENT[4] = {1, 0, 2, 3};

constexpr std::array<TrackPieceTile, 16> diagonal(const Diagonal& p) {
    std::array<TrackPieceTile, 16> tiles{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s) {
            TrackPieceTile& t = tiles[size_t(4 * d + s)];
            if (s == DIAGONAL_SPRITE_TILE[d]) {
                const uint32_t image = p.m_Base + uint32_t(p.m_Turned ? (d + 2) & 3 : d);
                TrackTileSprite sprite = {TRACK_TILE_BOX, image, 0, {-16, -16}, {32, 32, 2}, {-16, -16, 0}};
                // Two pictures sit in boxes of their own.
                if (image == 28267) {
                    sprite.m_Box = {0, 0, 0};
                    sprite.m_Length = {16, 16, 2};
                } else if (image == 28398) {
                    sprite.m_Box = {-16, -16, 27};
                    sprite.m_Length = {32, 32, 1};
                }
                t.m_Sprites[0] = sprite;
                if (p.m_Side != 0 && d == p.m_SideDirection)
                    t.m_Sprites[1] = {TRACK_TILE_BOX, p.m_Side,    0,
                                      {-16, -16},     {32, 32, 1}, {-16, -16, int16_t(p.m_SideZ)}};
                if (p.m_Lift)
                    t.m_Variant = track_lift(72);
            }
            if (s == 3)
                t.m_Support = {int8_t(DIAGONAL_SUPPORT_SEGMENT[d]),
                               p.m_Simple ? uint8_t(TRACK_OP_METAL_SIMPLE) : uint8_t(TRACK_OP_METAL),
                               uint8_t(d & 1 ? 2 : 1),
                               0,
                               int16_t(p.m_Extension),
                               true};
            t.m_Segments = track_paint_diagonal_segments(d, s);
            t.m_General = int16_t(p.m_General);
        }
    return tiles;
}

constexpr auto DIAGONAL_141 = diagonal({28246, false, true, false, 0, 32});
constexpr auto DIAGONAL_142 = diagonal({28258, false, true, true, 8, 56});
constexpr auto DIAGONAL_143 = diagonal({28270, false, false, true, 36, 104});
constexpr auto DIAGONAL_144 = diagonal({28250, false, true, true, 0, 48});
constexpr auto DIAGONAL_145 = diagonal({28262, false, false, true, 16, 72});
constexpr auto DIAGONAL_146 = diagonal({28266, false, false, true, 21, 72});
constexpr auto DIAGONAL_147 = diagonal({28254, false, true, true, 4, 56});
constexpr auto DIAGONAL_148 = diagonal({28258, true, true, true, 8, 56});
constexpr auto DIAGONAL_149 = diagonal({28270, true, false, true, 28, 104});
constexpr auto DIAGONAL_150 = diagonal({28254, true, true, true, 4, 56});
constexpr auto DIAGONAL_151 = diagonal({28266, true, false, true, 17, 72});
constexpr auto DIAGONAL_152 = diagonal({28262, true, false, true, 8, 72});
constexpr auto DIAGONAL_153 = diagonal({28250, true, true, true, 0, 48});
constexpr auto DIAGONAL_170 = diagonal({28398, false, false, false, 0, 32});
constexpr auto DIAGONAL_171 = diagonal({28398, true, false, false, 0, 32});

// Second set: the banking pieces onto and off the diagonal.
constexpr Diagonal bank(uint32_t base, bool turned, int side_direction, int side_z, bool simple, int extension,
                        int general) {
    return {base, turned, false, simple, extension, general, base + 4, side_direction, side_z};
}
constexpr auto DIAGONAL_158 = diagonal(bank(28402, false, 0, 27, false, 0, 32));
constexpr auto DIAGONAL_159 = diagonal(bank(28407, false, 2, 27, false, 0, 32));
constexpr auto DIAGONAL_160 = diagonal(bank(28407, true, 0, 27, false, 0, 32));
constexpr auto DIAGONAL_161 = diagonal(bank(28402, true, 2, 27, false, 0, 32));
constexpr auto DIAGONAL_162 = diagonal(bank(28422, false, 0, 35, true, 0, 48));
constexpr auto DIAGONAL_163 = diagonal(bank(28427, false, 2, 35, true, 0, 48));
constexpr auto DIAGONAL_164 = diagonal(bank(28412, false, 0, 35, true, 4, 56));
constexpr auto DIAGONAL_165 = diagonal(bank(28417, false, 2, 35, true, 4, 56));
constexpr auto DIAGONAL_166 = diagonal(bank(28417, true, 0, 35, true, 4, 56));
constexpr auto DIAGONAL_167 = diagonal(bank(28412, true, 2, 35, true, 4, 56));
constexpr auto DIAGONAL_168 = diagonal(bank(28427, true, 0, 35, true, 0, 48));
constexpr auto DIAGONAL_169 = diagonal(bank(28422, true, 2, 35, true, 0, 48));

}  // namespace rt74_paint
