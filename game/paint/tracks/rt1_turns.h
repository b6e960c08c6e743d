#pragma once
// Ride type 1's quarter turns of seven tiles (track types 17, 23, 35, 37; 16, 22, 36 and 34
// reuse them) and its S-bends of four (38, 39). The seven-tile turns share one footprint:
// the sprite's place and lengths, the segments and the columns of each drawn tile; tiles 1
// and 4 draw nothing.
#include <array>

#include "game/paint/tracks/rt1.h"

namespace rt1_paint {

struct TurnPlace {
    TrackPaintXY m_Offset;
    TrackPaintXYZ m_Length;
    uint16_t m_Segments;
    bool m_Column;
};

// By direction and drawn tile (tiles 0, 2, 3, 5, 6).
constexpr TurnPlace TURN7_PLACES[4][5] = {
    {{{0, 6}, {32, 20, 4}, track_segs(2, 4, 6, 7), true},
     {{0, 16}, {32, 16, 4}, track_segs(2, 3, 4, 6, 7, 8), false},
     {{0, 0}, {16, 16, 4}, track_segs(0, 4, 5, 6), false},
     {{16, 0}, {16, 32, 4}, track_segs(1, 3, 4, 5, 7, 8), false},
     {{6, 0}, {20, 32, 4}, track_segs(1, 4, 5, 8), true}},
    {{{6, 0}, {20, 32, 4}, track_segs(3, 4, 5, 8), true},
     {{16, 0}, {16, 32, 4}, track_segs(1, 3, 4, 5, 7, 8), false},
     {{0, 16}, {16, 16, 4}, track_segs(2, 4, 6, 8), false},
     {{0, 0}, {32, 16, 4}, track_segs(0, 1, 4, 5, 6, 7), false},
     {{0, 6}, {32, 20, 4}, track_segs(0, 4, 6, 7), true}},
    {{{0, 6}, {32, 20, 4}, track_segs(1, 4, 6, 7), true},
     {{0, 0}, {32, 16, 4}, track_segs(0, 1, 4, 5, 6, 7), false},
     {{16, 16}, {16, 16, 4}, track_segs(3, 4, 7, 8), false},
     {{0, 0}, {16, 32, 4}, track_segs(0, 2, 4, 5, 6, 8), false},
     {{6, 0}, {20, 32, 4}, track_segs(2, 4, 5, 8), true}},
    {{{6, 0}, {20, 32, 4}, track_segs(0, 4, 5, 8), true},
     {{0, 0}, {16, 32, 4}, track_segs(0, 2, 4, 5, 6, 8), false},
     {{16, 0}, {16, 16, 4}, track_segs(1, 4, 5, 7), false},
     {{0, 16}, {32, 16, 4}, track_segs(2, 3, 4, 6, 7, 8), false},
     {{0, 6}, {32, 20, 4}, track_segs(3, 4, 6, 7), true}},
};
constexpr int TURN7_DRAWN[7] = {0, -1, 1, 2, -1, 3, 4};

// The tunnels at the turn's ends: direction 0's first and last tile, direction 1's last,
// direction 3's first.
struct TurnEnds {
    Tunnel m_D0First, m_D0Last, m_D1Last, m_D3First;
};
constexpr Tunnel turn7_tunnel(const TurnEnds& e, int d, int s) {
    if (d == 0 && s == 0)
        return e.m_D0First;
    if (d == 0 && s == 6)
        return e.m_D0Last;
    if (d == 1 && s == 6)
        return e.m_D1Last;
    if (d == 3 && s == 0)
        return e.m_D3First;
    return NO_TUNNEL;
}

// A set of seven-tile turns: image of drawn tile i in direction d, lift step, column
// extension, general height (tile 3's own).
struct Turn7 {
    uint32_t m_Base[4];
    int m_Step;  // +1 or -1 along the drawn tiles
    int m_Lift;
    int m_Extension;
    int m_General, m_GeneralTile3;
    TurnEnds m_Ends;
};

constexpr Tile turn7_tile(const Turn7& t, int d, int s) {
    const int general = s == 3 ? t.m_GeneralTile3 : t.m_General;
    const int i = TURN7_DRAWN[s];
    if (i < 0)
        return only(general);
    const TurnPlace& p = TURN7_PLACES[d][i];
    const uint32_t image = uint32_t(int(t.m_Base[d]) + t.m_Step * i);
    Tile r = tile(spr(image, p.m_Offset, p.m_Length), p.m_Segments, p.m_Column ? column(4, t.m_Extension) : NO_COLUMN,
                  turn7_tunnel(t.m_Ends, d, s), general);
    r.m_Variant = lift(t.m_Lift);
    return r;
}
constexpr std::array<Tile, 28> turn7_tiles(const Turn7& set) {
    std::array<Tile, 28> tiles{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 7; ++s)
            tiles[size_t(d * 7 + s)] = turn7_tile(set, d, s);
    return tiles;
}

constexpr TurnEnds LEVEL_ENDS = {L(0), R(0), L(0), R(0)};
constexpr Turn7 TURN_17 = {{25302, 25307, 25312, 25317}, 1, 0, 0, 32, 32, LEVEL_ENDS};
constexpr Turn7 TURN_35 = {{25374, 25379, 25384, 25389}, 1, 86, 8, 72, 64, {L(1, -8), R(2, 8), L(2, 8), R(1, -8)}};
constexpr Turn7 TURN_37 = {{25413, 25398, 25403, 25408}, -1, 86, 8, 72, 64, {L(2, 8), R(1, -8), L(1, -8), R(2, 8)}};
constexpr auto TURN_17_TILES = turn7_tiles(TURN_17);
constexpr auto TURN_35_TILES = turn7_tiles(TURN_35);
constexpr auto TURN_37_TILES = turn7_tiles(TURN_37);

// Track type 23 draws on 17's footprint with boxes of its own; in direction 2 they lie 27
// above the track or stand as thin walls at the far edge.
constexpr auto TURN_23_TILES = [] {
    std::array<Tile, 28> tiles = turn7_tiles({{25502, 25507, 25512, 25517}, 1, 0, 0, 32, 32, LEVEL_ENDS});
    for (Tile& t : tiles) {
        Sprite& s = t.m_Sprites[0];
        if (s.m_Call == TRACK_TILE_NONE)
            continue;
        s.m_Call = TRACK_TILE_BOX;
        s.m_Box = {s.m_Offset.m_X, s.m_Offset.m_Y, 0};
        s.m_Offset = {0, 0};
    }
    tiles[1 * 7 + 6].m_Sprites[1] = box(25522, {32, 1, 27}, {0, 27, 0});
    tiles[1 * 7 + 6].m_Sprites[0] = box(25511, {32, 20, 4}, {0, 6, 0});
    tiles[2 * 7 + 0].m_Sprites[0] = box(25512, {32, 1, 27}, {0, 27, 0});
    tiles[2 * 7 + 2].m_Sprites[0] = box(25513, {32, 16, 2}, {0, 0, 27});
    tiles[2 * 7 + 3].m_Sprites[0] = box(25514, {16, 16, 2}, {16, 16, 27});
    tiles[2 * 7 + 5].m_Sprites[0] = box(25515, {16, 32, 2}, {0, 0, 27});
    tiles[2 * 7 + 6].m_Sprites[0] = box(25516, {1, 32, 27}, {27, 0, 0});
    tiles[3 * 7 + 0].m_Sprites[0] = box(25517, {20, 32, 4}, {6, 0, 0});
    tiles[3 * 7 + 0].m_Sprites[1] = box(25523, {1, 32, 27}, {27, 0, 0});
    return tiles;
}();

// S-bends, directions 0 and 1 (2 and 3 reuse them backwards): sprite, its place, column
// (segment, extension; -1 none), segments, tunnel; general h + 32 on every tile.
struct BendTile {
    uint32_t m_Image;
    TrackPaintXY m_Offset;
    TrackPaintXYZ m_Length;
    int8_t m_Column, m_Extension;
    uint16_t m_Segments;
    Tunnel m_Tunnel;
};
template <const BendTile (&BEND)[8]>
constexpr auto bend_tiles() {
    std::array<Tile, 8> tiles{};
    for (size_t i = 0; i < 8; ++i) {
        const BendTile& b = BEND[i];
        tiles[i] = tile(spr(b.m_Image, b.m_Offset, b.m_Length), b.m_Segments,
                        b.m_Column >= 0 ? column(b.m_Column, b.m_Extension) : NO_COLUMN, b.m_Tunnel, 32);
    }
    return tiles;
}
constexpr BendTile BEND_38[8] = {
    {25418, {0, 6}, {32, 20, 4}, 4, 0, track_segs(0, 4, 6, 7), L(0)},
    {25419, {0, 0}, {32, 26, 4}, 5, 0, track_segs(0, 1, 4, 5, 6, 7), NO_TUNNEL},
    {25420, {0, 6}, {32, 26, 4}, -1, 0, track_segs(2, 3, 4, 6, 7, 8), NO_TUNNEL},
    {25421, {0, 6}, {32, 20, 4}, 4, 0, track_segs(3, 4, 6, 7), NO_TUNNEL},
    {25425, {6, 0}, {20, 32, 4}, 4, 0, track_segs(2, 4, 5, 8), NO_TUNNEL},
    {25424, {0, 0}, {26, 32, 4}, 6, 1, track_segs(0, 2, 4, 5, 6, 8), NO_TUNNEL},
    {25423, {6, 0}, {26, 32, 4}, -1, 0, track_segs(1, 3, 4, 5, 7, 8), NO_TUNNEL},
    {25422, {6, 0}, {20, 32, 4}, 4, 0, track_segs(1, 4, 5, 8), R(0)},
};
constexpr BendTile BEND_39[8] = {
    {25414, {0, 6}, {32, 20, 4}, 4, 0, track_segs(2, 4, 6, 7), L(0)},
    {25415, {0, 6}, {32, 26, 4}, 8, 0, track_segs(2, 3, 4, 6, 7, 8), NO_TUNNEL},
    {25416, {0, 0}, {32, 26, 4}, -1, 0, track_segs(0, 1, 4, 5, 6, 7), NO_TUNNEL},
    {25417, {0, 6}, {32, 20, 4}, 4, 0, track_segs(1, 4, 6, 7), NO_TUNNEL},
    {25429, {6, 0}, {20, 32, 4}, 4, 0, track_segs(3, 4, 5, 8), NO_TUNNEL},
    {25428, {6, 0}, {26, 32, 4}, 7, 0, track_segs(1, 3, 4, 5, 7, 8), NO_TUNNEL},
    {25427, {0, 0}, {26, 32, 4}, -1, 0, track_segs(0, 2, 4, 5, 6, 8), NO_TUNNEL},
    {25426, {6, 0}, {20, 32, 4}, 4, 0, track_segs(0, 4, 5, 8), R(0)},
};
constexpr auto BEND_38_TILES = bend_tiles<BEND_38>();
constexpr auto BEND_39_TILES = bend_tiles<BEND_39>();

}  // namespace rt1_paint

namespace rt1_paint {

// ---- Quarter turns of four tiles (43, 45, 47, 49; 42, 44, 48 and 46 reuse them) -------------------

constexpr std::array<Tile, 16> TURN_43_TILES = {
    row(25556, 0, {0, 6}, {32, 20, 4}, 0, S(2, 4, 6, 7), 32, L(0)),
    only(32),
    row(25557, 0, {16, 16}, {16, 16, 4}, -1, S(3, 4, 7, 8), 32),
    row(25558, 0, {6, 0}, {20, 32, 4}, 0, S(1, 4, 5, 8), 32, R(0)),
    row(25559, 0, {6, 0}, {20, 32, 4}, 0, S(3, 4, 5, 8), 32),
    only(32),
    row(25560, 0, {16, 0}, {16, 16, 4}, -1, S(1, 4, 5, 7), 32),
    row(25561, 0, {0, 6}, {32, 20, 4}, 0, S(0, 4, 6, 7), 32, L(0)),
    row(25562, 0, {0, 6}, {32, 20, 4}, 0, S(1, 4, 6, 7), 32),
    only(32),
    row(25563, 0, {0, 0}, {16, 16, 4}, -1, S(0, 4, 5, 6), 32),
    row(25564, 0, {6, 0}, {20, 32, 4}, 0, S(2, 4, 5, 8), 32),
    row(25565, 0, {6, 0}, {20, 32, 4}, 0, S(0, 4, 5, 8), 32, R(0)),
    only(32),
    row(25566, 0, {0, 16}, {16, 16, 4}, -1, S(2, 4, 6, 8), 32),
    row(25567, 0, {0, 6}, {32, 20, 4}, 0, S(3, 4, 6, 7), 32),
};

// Track type 45 draws boxes at the sprite's origin; its direction 2 stands them 27 tall or
// lays them 27 up, and the end tiles of directions 1 and 3 add a wall.
constexpr Tile boxed(uint32_t image, TrackPaintXYZ len, TrackPaintBox bb, int ext, uint16_t segments,
                     Tunnel tunnel = NO_TUNNEL, Sprite second = NO_SPRITE) {
    return tile(box(image, len, bb), segments, ext >= 0 ? column(4, ext) : NO_COLUMN, tunnel, 32, second);
}
constexpr std::array<Tile, 16> TURN_45_TILES = {
    boxed(25568, {32, 20, 4}, {0, 6, 0}, 0, S(2, 4, 6, 7), L(0)),
    only(32),
    boxed(25569, {16, 16, 4}, {16, 16, 0}, -1, S(3, 4, 7, 8)),
    boxed(25570, {20, 32, 4}, {6, 0, 0}, 0, S(1, 4, 5, 8), R(0)),
    boxed(25571, {20, 32, 4}, {6, 0, 0}, 0, S(3, 4, 5, 8)),
    only(32),
    boxed(25572, {16, 16, 4}, {16, 0, 0}, -1, S(1, 4, 5, 7)),
    boxed(25573, {32, 20, 4}, {0, 6, 0}, 0, S(0, 4, 6, 7), L(0), box(25580, {32, 1, 27}, {0, 27, 0})),
    boxed(25574, {32, 1, 27}, {0, 27, 0}, 0, S(1, 4, 6, 7)),
    only(32),
    boxed(25575, {16, 16, 2}, {0, 0, 27}, -1, S(0, 4, 5, 6)),
    boxed(25576, {1, 32, 27}, {27, 0, 0}, 0, S(2, 4, 5, 8)),
    boxed(25577, {20, 32, 4}, {6, 0, 0}, 0, S(0, 4, 5, 8), R(0), box(25581, {1, 32, 27}, {27, 0, 0})),
    only(32),
    boxed(25578, {16, 16, 4}, {0, 16, 0}, -1, S(2, 4, 6, 8)),
    boxed(25579, {32, 20, 4}, {0, 6, 0}, 0, S(3, 4, 6, 7)),
};

// The climbing ones draw their end tiles only; the lift's images are 16 on.
constexpr std::array<Tile, 16> TURN_47_TILES =
    lifted<16>({{
                   row(25582, 0, {0, 6}, {32, 20, 4}, 8, S(2, 4, 6, 7), 72, L(1, -8)),
                   only(56),
                   only(56),
                   row(25583, 0, {6, 0}, {20, 32, 4}, 8, S(1, 4, 5, 8), 72, R(2, 8)),
                   row(25584, 0, {6, 0}, {20, 32, 4}, 8, S(3, 4, 5, 8), 72),
                   only(56),
                   only(56),
                   row(25585, 0, {0, 6}, {32, 20, 4}, 8, S(0, 4, 6, 7), 72, L(2, 8)),
                   row(25586, 0, {0, 6}, {32, 20, 4}, 8, S(1, 4, 6, 7), 72),
                   only(56),
                   only(56),
                   row(25587, 0, {6, 0}, {20, 32, 4}, 10, S(2, 4, 5, 8), 72),
                   row(25588, 0, {6, 0}, {20, 32, 4}, 8, S(0, 4, 5, 8), 72, R(1, -8)),
                   only(56),
                   only(56),
                   row(25589, 0, {0, 6}, {32, 20, 4}, 8, S(3, 4, 6, 7), 72),
               }},
               16);
constexpr std::array<Tile, 16> TURN_49_TILES =
    lifted<16>({{
                   row(25590, 0, {0, 6}, {32, 20, 4}, 8, S(2, 4, 6, 7), 72, L(2, 8)),
                   only(56),
                   only(56),
                   row(25591, 0, {6, 0}, {20, 32, 4}, 8, S(1, 4, 5, 8), 72, R(1, -8)),
                   row(25592, 0, {6, 0}, {20, 32, 4}, 8, S(3, 4, 5, 8), 72),
                   only(56),
                   only(56),
                   row(25593, 0, {0, 6}, {32, 20, 4}, 8, S(0, 4, 6, 7), 72, L(1, -8)),
                   row(25594, 0, {0, 6}, {32, 20, 4}, 8, S(1, 4, 6, 7), 72),
                   only(56),
                   only(56),
                   row(25595, 0, {6, 0}, {20, 32, 4}, 8, S(2, 4, 5, 8), 72),
                   row(25596, 0, {6, 0}, {20, 32, 4}, 8, S(0, 4, 5, 8), 72, R(2, 8)),
                   only(56),
                   only(56),
                   row(25597, 0, {0, 6}, {32, 20, 4}, 8, S(3, 4, 6, 7), 72),
               }},
               16);

}  // namespace rt1_paint
