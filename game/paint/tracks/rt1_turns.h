#pragma once
// Ride type 1's quarter turns of seven tiles (track types 17, 23, 35, 37; 16, 22, 36 and 34
// reuse them), of four (43, 45, 47, 49; 42, 44, 48, 46) and its S-bends (38, 39). Ride
// type 19 lays out its walled and climbing turns of four tiles as these (turn4_walled,
// turn4_climbing) with images of its own. The seven-tile turns lie on the common
// footprint (track_turn7.h).
#include <array>

#include "game/paint/tracks/rt1.h"
#include "game/paint/tracks/track_quarter_turn.h"
#include "game/paint/tracks/track_turn7.h"

namespace rt1_paint {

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
    bool m_Boxes = false;  // boxes at the place, the sprite at the tile's origin
};

constexpr Tile turn7_tile(const Turn7& t, int d, int s) {
    const int general = s == 3 ? t.m_GeneralTile3 : t.m_General;
    const int i = TRACK_TURN7_DRAWN[s];
    if (i < 0)
        return only(general);
    const TrackTurn7Place& p = TRACK_TURN7_PLACES[d][i];
    const uint32_t image = uint32_t(int(t.m_Base[d]) + t.m_Step * i);
    const Sprite sprite =
        t.m_Boxes ? box(image, p.m_Length, {p.m_Offset.m_X, p.m_Offset.m_Y, 0}) : spr(image, p.m_Offset, p.m_Length);
    Tile r = tile(sprite, p.m_Segments, p.m_Column ? column(4, t.m_Extension) : NO_COLUMN, turn7_tunnel(t.m_Ends, d, s),
                  general);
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

// The walled level turn draws on the footprint with boxes; in direction 2 they lie 27 above
// the track or stand as thin walls at the far edge, and the ends of directions 1 and 3 add
// a wall (`wall_d1`, `wall_d3`).
constexpr std::array<Tile, 28> turn7_walled(const uint32_t (&base)[4], uint32_t wall_d1, uint32_t wall_d3) {
    std::array<Tile, 28> tiles = turn7_tiles({{base[0], base[1], base[2], base[3]}, 1, 0, 0, 32, 32, LEVEL_ENDS, true});
    tiles[1 * 7 + 6].m_Sprites[1] = box(wall_d1, {32, 1, 27}, {0, 27, 0});
    tiles[2 * 7 + 0].m_Sprites[0] = box(base[2], {32, 1, 27}, {0, 27, 0});
    tiles[2 * 7 + 2].m_Sprites[0] = box(base[2] + 1, {32, 16, 2}, {0, 0, 27});
    tiles[2 * 7 + 3].m_Sprites[0] = box(base[2] + 2, {16, 16, 2}, {16, 16, 27});
    tiles[2 * 7 + 5].m_Sprites[0] = box(base[2] + 3, {16, 32, 2}, {0, 0, 27});
    tiles[2 * 7 + 6].m_Sprites[0] = box(base[2] + 4, {1, 32, 27}, {27, 0, 0});
    tiles[3 * 7 + 0].m_Sprites[1] = box(wall_d3, {1, 32, 27}, {27, 0, 0});
    return tiles;
}
constexpr auto TURN_23_TILES = turn7_walled({25502, 25507, 25512, 25517}, 25522, 25523);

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

// Track type 45 draws boxes at the sprite's origin; its direction 2 stands them 27 tall or
// lays them 27 up, and the end tiles of directions 1 and 3 add a wall.
constexpr Tile boxed(uint32_t image, TrackPaintXYZ len, TrackPaintBox bb, int ext, uint16_t segments,
                     Tunnel tunnel = NO_TUNNEL, Sprite second = NO_SPRITE) {
    return tile(box(image, len, bb), segments, ext >= 0 ? column(4, ext) : NO_COLUMN, tunnel, 32, second);
}
constexpr std::array<Tile, 16> turn4_walled(uint32_t b) {
    return {
        boxed(b, {32, 20, 4}, {0, 6, 0}, 0, S(2, 4, 6, 7), L(0)),
        only(32),
        boxed(b + 1, {16, 16, 4}, {16, 16, 0}, -1, S(3, 4, 7, 8)),
        boxed(b + 2, {20, 32, 4}, {6, 0, 0}, 0, S(1, 4, 5, 8), R(0)),
        boxed(b + 3, {20, 32, 4}, {6, 0, 0}, 0, S(3, 4, 5, 8)),
        only(32),
        boxed(b + 4, {16, 16, 4}, {16, 0, 0}, -1, S(1, 4, 5, 7)),
        boxed(b + 5, {32, 20, 4}, {0, 6, 0}, 0, S(0, 4, 6, 7), L(0), box(b + 12, {32, 1, 27}, {0, 27, 0})),
        boxed(b + 6, {32, 1, 27}, {0, 27, 0}, 0, S(1, 4, 6, 7)),
        only(32),
        boxed(b + 7, {16, 16, 2}, {0, 0, 27}, -1, S(0, 4, 5, 6)),
        boxed(b + 8, {1, 32, 27}, {27, 0, 0}, 0, S(2, 4, 5, 8)),
        boxed(b + 9, {20, 32, 4}, {6, 0, 0}, 0, S(0, 4, 5, 8), R(0), box(b + 13, {1, 32, 27}, {27, 0, 0})),
        only(32),
        boxed(b + 10, {16, 16, 4}, {0, 16, 0}, -1, S(2, 4, 6, 8)),
        boxed(b + 11, {32, 20, 4}, {0, 6, 0}, 0, S(3, 4, 6, 7)),
    };
}

// The climbing ones draw their end tiles only; `ends` are the tunnels of direction 0's
// first and last tiles, direction 1's last and direction 3's first.
constexpr std::array<Tile, 16> turn4_climbing(uint32_t b, int lift_k, const TurnEnds& ends, int d2_last_extension) {
    std::array<Tile, 16> tiles = {
        row(b, 0, {0, 6}, {32, 20, 4}, 8, S(2, 4, 6, 7), 72, ends.m_D0First),
        only(56),
        only(56),
        row(b + 1, 0, {6, 0}, {20, 32, 4}, 8, S(1, 4, 5, 8), 72, ends.m_D0Last),
        row(b + 2, 0, {6, 0}, {20, 32, 4}, 8, S(3, 4, 5, 8), 72),
        only(56),
        only(56),
        row(b + 3, 0, {0, 6}, {32, 20, 4}, 8, S(0, 4, 6, 7), 72, ends.m_D1Last),
        row(b + 4, 0, {0, 6}, {32, 20, 4}, 8, S(1, 4, 6, 7), 72),
        only(56),
        only(56),
        row(b + 5, 0, {6, 0}, {20, 32, 4}, d2_last_extension, S(2, 4, 5, 8), 72),
        row(b + 6, 0, {6, 0}, {20, 32, 4}, 8, S(0, 4, 5, 8), 72, ends.m_D3First),
        only(56),
        only(56),
        row(b + 7, 0, {0, 6}, {32, 20, 4}, 8, S(3, 4, 6, 7), 72),
    };
    return lifted(tiles, lift_k);
}
constexpr TurnEnds CLIMB_UP_ENDS = {L(1, -8), R(2, 8), L(2, 8), R(1, -8)};
constexpr TurnEnds CLIMB_DOWN_ENDS = {L(2, 8), R(1, -8), L(1, -8), R(2, 8)};

// Ride type 1's own: the level quarter turn on the common 2 x 2 layout
// (track_quarter_turn.h), the walled one, the climbing ones.
constexpr TrackQuarterTurnStyle TURN_43 = {25556, false, SUPPORT, 0};
constexpr auto TURN_45_TILES = turn4_walled(25568);
constexpr auto TURN_47_TILES = turn4_climbing(25582, 16, CLIMB_UP_ENDS, 10);
constexpr auto TURN_49_TILES = turn4_climbing(25590, 16, CLIMB_DOWN_ENDS, 8);

}  // namespace rt1_paint
