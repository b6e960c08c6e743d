#pragma once
// Ride types 57 and 58: the wide turns of track types 87-94, one form only. Each is drawn by
// four groups of tiles, each group a quarter turn: direction d is group d then group d + 1
// (a ring of two directions' tiles), so a set of groups serves all four directions of a type
// and, read backwards, of its mirror image (89 of 88, 87 of 90, 93 of 92, 91 of 94).
#include "game/paint/tracks/rt57.h"

namespace rt57 {

struct GroupTile {
    Layer m_Layer;  // group 0; image apart. None on a tile without track
    uint16_t m_Segments;
};

// Group 0 by tile: the first tile along x, the last along y; the four-tile groups draw a
// corner between them, the seven-tile groups half and quarter tiles.
constexpr GroupTile GROUP_4_TILES[4] = {
    {layer(1, {32, 20, 4}, {0, 6, 0}), track_segs(2, 4, 6, 7, 8)},
    {},
    {layer(1, {16, 16, 4}, {16, 16, 0}), track_segs(3, 4, 7, 8)},
    {layer(1, {20, 32, 4}, {6, 0, 0}), track_segs(1, 4, 5, 7, 8)},
};
constexpr GroupTile GROUP_7_TILES[7] = {
    {layer(1, {32, 20, 4}, {0, 6, 0}), track_segs(2, 4, 6, 7, 8)},
    {},
    {layer(1, {32, 16, 4}, {0, 16, 0}), track_segs(2, 3, 4, 6, 7, 8)},
    {layer(1, {16, 16, 4}, {0, 0, 0}), track_segs(0, 4, 5, 6)},
    {},
    {layer(1, {16, 32, 4}, {16, 0, 0}), track_segs(1, 3, 4, 5, 7, 8)},
    {layer(1, {20, 32, 4}, {6, 0, 0}), track_segs(1, 4, 5, 7, 8)},
};

struct GroupSet {
    uint32_t m_Image;
    int8_t m_Tiles;                      // per group: 4 or 7
    int8_t m_FirstColumn, m_LastColumn;  // the end tiles' column extensions
    int8_t m_FirstTunnel, m_LastTunnel;  // and their tunnels' offsets
    int8_t m_LastFront, m_FirstFront;    // the front walls of group 1's last and group 3's first tile
};
constexpr GroupSet GROUP_SET_A = {0x4409, 4, 2, 6, 0, 8, 7, 4};
constexpr GroupSet GROUP_SET_B = {0x4417, 4, 6, 2, 8, 0, 7, 4};
constexpr GroupSet GROUP_SET_C = {0x4425, 7, 1, 7, 0, 8, 11, 6};
constexpr GroupSet GROUP_SET_D = {0x443B, 7, 7, 1, 8, 0, 11, 6};

// Group q is group 0 turned q times; group 1 adds a wall before its last tile's low edge,
// group 3 one before its first's, and group 2 lies on the far side: walls for the end tiles,
// slabs 27 up for the corners.
constexpr List group_ops(const GroupSet& set, int i) {
    const int q = i / set.m_Tiles, t = i % set.m_Tiles, last = set.m_Tiles - 1;
    const GroupTile* tiles = set.m_Tiles == 4 ? GROUP_4_TILES : GROUP_7_TILES;
    Rt57Form f;
    if (tiles[t].m_Layer.m_Image == 0)
        return form_ops(f);
    uint32_t k = 0;
    for (int s = 0; s < t; ++s)
        k += tiles[s].m_Layer.m_Image != 0 ? 1 : 0;
    Layer l = turn(tiles[t].m_Layer, q);
    l.m_Image = set.m_Image + uint32_t(set.m_Tiles == 4 ? 3 : 5) * uint32_t(q) + k;
    if (q == 2) {
        if (l.m_Length.m_X == 20 || l.m_Length.m_Y == 20) {
            l = front(l.m_Image, l.m_Length.m_X == 20, 27);
        } else {
            l.m_Length.m_Z = 2;
            l.m_Box.m_Z = 27;
        }
    }
    f.m_Layers[0] = l;
    if (q == 1 && t == last)
        f.m_Layers[1] = front(l.m_Image + uint32_t(set.m_LastFront), 0, 27);
    if (q == 3 && t == 0)
        f.m_Layers[1] = front(l.m_Image + uint32_t(set.m_FirstFront), 1, 27);
    if (t == 0 || t == last) {
        f.m_Column = TRACK_OP_METAL;
        f.m_Extension = t == 0 ? set.m_FirstColumn : set.m_LastColumn;
    }
    f.m_Segments = turn_segs(tiles[t].m_Segments, q);
    // The first tile opens on the left in group 0 and on the right in group 3, the last on
    // the right in group 0 and on the left in group 1.
    if (t == 0 && (q == 0 || q == 3))
        f.m_Tunnel = tunnel(q == 0 ? 0 : 1, 6, set.m_FirstTunnel);
    if (t == last && (q == 0 || q == 1))
        f.m_Tunnel = tunnel(q == 0 ? 1 : 0, 6, set.m_LastTunnel);
    return form_ops(f);
}

constexpr auto GROUPS_88 = track_table_painters<group_ops, GROUP_SET_A, 16>();
constexpr auto GROUPS_90 = track_table_painters<group_ops, GROUP_SET_B, 16>();
constexpr auto GROUPS_92 = track_table_painters<group_ops, GROUP_SET_C, 28>();
constexpr auto GROUPS_94 = track_table_painters<group_ops, GROUP_SET_D, 28>();

}  // namespace rt57
