#pragma once
// Ride types 57 and 58: the quarter turns that climb a step, of four tiles (track types 218 and
// 220; 219 and 217 draw with their painters) and of seven (222 and 221; 223 and 224). The end
// tiles stand on columns 8 up, their tunnels 16 apart. Where the turn rises towards the view a
// layer is a wall or a post 35 high instead of its footprint. The alternate form lays every
// footprint flat 24 up and raises the general height 16.
#include "game/paint/tracks/rt57.h"

namespace rt57 {

struct RisingTile {
    TrackPaintXY m_At;  // direction 0's footprint; a zero length: no track
    TrackPaintXY m_Length;
    uint16_t m_Segments;
    int8_t m_Extra;  // the end tiles' further segment in the alternate form; -1: none
};

enum : uint8_t { RISING_FOOT, RISING_X_WALL, RISING_Y_WALL, RISING_POST };
constexpr uint8_t WX = RISING_X_WALL, WY = RISING_Y_WALL, PO = RISING_POST;

struct RisingTurn {
    uint32_t m_Image, m_Alternate;
    int8_t m_Tiles;
    const RisingTile* m_Tile;
    uint8_t m_Wall[4][7];              // by direction and tile: a wall or post in place of the footprint
    TrackPaintTunnel m_Tunnels[4][2];  // by direction: the first and the last tile's
};

constexpr RisingTile RISING_4_TILES[4] = {
    {{0, 6}, {32, 20}, track_segs(2, 4, 6, 7), 5},
    {},
    {},
    {{6, 0}, {20, 32}, track_segs(1, 4, 5, 8), 6},
};
constexpr RisingTile RISING_222_TILES[7] = {
    {{0, 6}, {32, 20}, track_segs(2, 4, 6, 7), 5},  {}, {{0, 16}, {32, 16}, track_segs(2, 3, 4, 6, 7, 8), -1},
    {{0, 0}, {16, 16}, track_segs(0, 4, 5, 6), -1}, {}, {{16, 0}, {16, 32}, track_segs(1, 3, 4, 5, 7, 8), -1},
    {{6, 0}, {20, 32}, track_segs(1, 4, 5, 8), 6},
};
constexpr RisingTile RISING_221_TILES[7] = {
    {{0, 6}, {32, 20}, track_segs(0, 4, 6, 7), 8},   {}, {{0, 0}, {32, 16}, track_segs(0, 1, 4, 5, 6, 7), -1},
    {{0, 16}, {16, 16}, track_segs(2, 4, 6, 8), -1}, {}, {{16, 0}, {16, 32}, track_segs(1, 3, 4, 5, 7, 8), -1},
    {{6, 0}, {20, 32}, track_segs(3, 4, 5, 8), 6},
};

constexpr TrackPaintTunnel LOW_7 = tunnel(0, 7, -8), HIGH_8 = tunnel(0, 8, 8), NO_TUNNEL = {};
constexpr TrackPaintTunnel on(TrackPaintTunnel t, int side) {
    t.m_Side = int8_t(side);
    return t;
}
constexpr RisingTurn RISING_218 = {
    0x4683,
    0x6C96,
    4,
    RISING_4_TILES,
    {{}, {0, 0, 0, WX}, {WX, 0, 0, WY}, {}},
    {{on(LOW_7, 0), on(HIGH_8, 1)}, {NO_TUNNEL, on(HIGH_8, 0)}, {}, {on(LOW_7, 1), NO_TUNNEL}}};
constexpr RisingTurn RISING_220 = {
    0x468B,
    0x6C9E,
    4,
    RISING_4_TILES,
    {{}, {}, {WX, 0, 0, WY}, {WY}},
    {{on(HIGH_8, 0), on(LOW_7, 1)}, {NO_TUNNEL, on(LOW_7, 0)}, {}, {on(HIGH_8, 1), NO_TUNNEL}}};
constexpr RisingTurn RISING_222 = {
    0x464B,
    0x6CA6,
    7,
    RISING_222_TILES,
    {{}, {0, 0, 0, 0, 0, WX, WX}, {WX, 0, PO, PO, 0, PO, WY}, {}},
    {{on(LOW_7, 0), on(HIGH_8, 1)}, {NO_TUNNEL, on(HIGH_8, 0)}, {}, {on(LOW_7, 1), NO_TUNNEL}}};
constexpr RisingTurn RISING_221 = {
    0x465F,
    0x6CBA,
    7,
    RISING_221_TILES,
    {{}, {WY, 0, PO, PO, 0, PO, WX}, {0, 0, 0, 0, 0, WY, WY}, {}},
    {{on(LOW_7, 0), NO_TUNNEL}, {}, {NO_TUNNEL, on(HIGH_8, 1)}, {on(LOW_7, 1), on(HIGH_8, 0)}}};

constexpr Layer rising_wall(uint8_t kind) {
    return kind == RISING_X_WALL   ? layer(0, {32, 1, 35}, {0, 27, 0})
           : kind == RISING_Y_WALL ? layer(0, {1, 32, 35}, {27, 0, 0})
                                   : layer(0, {1, 1, 35}, {30, 30, 0});
}

// i = tiles x d + s.
template <const RisingTurn& R>
constexpr Rt57Tile rising_tile(int i) {
    const int d = i / R.m_Tiles, s = i % R.m_Tiles, last = R.m_Tiles - 1;
    const bool four = R.m_Tiles == 4;
    const RisingTile& tile = R.m_Tile[s];
    Rt57Tile t;
    Rt57Form& n = t.m_Normal;
    Rt57Form& a = t.m_Alternate;
    n.m_Top = four ? 56 : 72;
    a.m_Top = int16_t(n.m_Top + 16);
    if (tile.m_Length.m_X == 0)
        return t;
    uint32_t k = 0;
    for (int j = 0; j < s; ++j)
        k += R.m_Tile[j].m_Length.m_X != 0 ? 1 : 0;
    k += uint32_t((four ? 2 : 5) * d);
    const Layer foot = turn(layer(0, {tile.m_Length.m_X, tile.m_Length.m_Y, 4}, {tile.m_At.m_X, tile.m_At.m_Y, 0}), d);
    const TrackPaintXY at = {int16_t(foot.m_Box.m_X), int16_t(foot.m_Box.m_Y)};
    const uint8_t wall = R.m_Wall[d][s];
    Layer l = wall != RISING_FOOT ? rising_wall(wall) : foot;
    // The four-tile turns add their footprints as sprites, the seven-tile ones as boxes.
    l.m_Offset = four ? at : TrackPaintXY{0, 0};
    l.m_Plain = wall == RISING_FOOT && (four || (at.m_X == 0 && at.m_Y == 0));
    l.m_Image = R.m_Image + k;
    n.m_Layers[0] = l;
    Layer raised = foot;
    raised.m_Plain = true;
    raised.m_Image = R.m_Alternate + k;
    raised.m_Z = ALTERNATE_Z;
    a.m_Layers[0] = raised;
    n.m_Segments = turn_segs(tile.m_Segments, d);
    a.m_Segments = n.m_Segments;
    a.m_BlockFirst = true;
    if (s == 0 || s == last) {
        n.m_Column = a.m_Column = TRACK_OP_METAL;
        n.m_Extension = int8_t(&R == &RISING_218 && d == 2 && s == 3 ? 10 : 8);
        a.m_ColumnZ = int8_t(four ? 47 : 49);
        a.m_Segments = uint16_t(a.m_Segments | (1u << turn_segment(tile.m_Extra, d)));
        n.m_Tunnel = a.m_Tunnel = R.m_Tunnels[d][s == 0 ? 0 : 1];
    }
    n.m_Top = int16_t(!four && s == 3 ? 64 : 72);
    a.m_Top = int16_t(n.m_Top + 16);
    return t;
}

constexpr auto RISING_218_PAINTERS = tile_painters<rising_tile<RISING_218>, 16>();
constexpr auto RISING_220_PAINTERS = tile_painters<rising_tile<RISING_220>, 16>();
constexpr auto RISING_222_PAINTERS = tile_painters<rising_tile<RISING_222>, 28>();
constexpr auto RISING_221_PAINTERS = tile_painters<rising_tile<RISING_221>, 28>();

}  // namespace rt57
