/*
 * Turns tables of pictures, boxes, blocked segments and tunnels into lists of paint operations,
 * one list for a tile of a piece in one direction. A builder function takes the direction, or an
 * index that joins direction and tile, picks its row and adds the operations in a fixed order that
 * ends with the general height. The track type is a template parameter that selects the table, so
 * a builder may only be used with the types its table covers. All of it is constexpr and keeps no
 * state, and the indices are not checked, so callers must stay within the table sizes.
 */
#pragma once
// Ride type 51's own track types (68 has none of them): vertical track and the one-tile type 182,
// loops, quarter loops, climbing and falling quarter turns and level two-layer track.
// Included by rt51_track.cpp.
#include <cstdint>

#include "game/paint/tracks/rt68_51.h"

namespace rt51 {

using namespace rt68_51;

// ---- Vertical track (track types 126, 129, 130, 249, 250; the others are them turned) --------------

// A picture of a vertical piece: image, box lengths and offset (z over the height).
struct Upright {
    uint32_t m_Image;
    Box m_Box;
};
// Filled by upright_tile for one type and direction, and read by upright. A piece can have a
// tunnel in the single slot, one at the tile's edge, or both.
struct UprightTile {
    Upright m_Layers[2];  // the second's image 0: none
    int m_Slot;           // the single slot's tunnel offset (type 6); -1 none
    // Left at its default in directions without an opening at the edge. It is handed to
    // track_add_tunnel in either case.
    TrackPaintTunnel m_Edge;
    int m_General;
};
// Gives the data for one direction of a vertical piece. d must be 0 to 3, since it indexes tables
// of four. A type that no case names ends in the default branch and is treated as 250.
constexpr UprightTile upright_tile(int type, int d) {
    switch (type) {
    case 126: {
        // The picture stands on a sheet 2 thick, at 4 in directions 0 and 3 and at 24 in 1 and 2,
        // so it is sorted on the side of the tile where the track stands.
        constexpr Upright U[4] = {{17563, {{2, 20, 32}, {4, 6, 8}}},
                                  {17564, {{20, 2, 32}, {6, 24, 8}}},
                                  {17565, {{2, 20, 32}, {24, 6, 8}}},
                                  {17566, {{20, 2, 32}, {6, 4, 8}}}};
        return {{U[d], {}}, 32, {}, 32};
    }
    case 129: {
        // The pictures are numbered two directions on: direction d uses 17555 + ((d + 2) & 3), so
        // direction 0 gets 17557 and direction 2 gets 17555. Directions 0 and 3 stand on sheets 56
        // high, while 1 and 2 lie on flat boxes 4 high.
        constexpr Upright U[4] = {{17557, {{2, 20, 56}, {24, 6, 0}}},
                                  {17558, {{20, 32, 4}, {6, 0, 0}}},
                                  {17555, {{32, 20, 4}, {0, 6, 0}}},
                                  {17556, {{20, 2, 56}, {6, 24, 0}}}};
        // Only directions 1 and 2 have an edge tunnel, the same two that use the flat boxes.
        constexpr TrackPaintTunnel E[4] = {{}, {1, 7, -8}, {0, 7, -8}, {}};
        return {{U[d], {}}, 56, E[d], 56};
    }
    case 130: {
        // In directions 1 and 2 the sheet sits at 39, beyond the 32 units of the tile itself, so
        // these two are sorted past the tile's far edge. The other two use low boxes at its near
        // edge.
        constexpr Upright U[4] = {{17559, {{6, 20, 4}, {0, 6, 2}}},
                                  {17560, {{20, 2, 32}, {6, 39, 8}}},
                                  {17561, {{2, 20, 32}, {39, 6, 8}}},
                                  {17562, {{20, 6, 4}, {6, 0, 2}}}};
        constexpr TrackPaintTunnel E[4] = {{}, {1, 8, 48}, {0, 8, 48}, {}};
        // The -1 leaves the single slot without a tunnel, unlike the other vertical pieces. The
        // general height of 80 is set apart from it.
        return {{U[d], {}}, -1, E[d], 80};
    }
    default: {
        // 249 and 250: two layers 20 apart, in two directions one of them only.
        const bool along_y = (d & 1) != 0;
        const Box near = along_y ? Box{{20, 2, 64}, {6, 4, 8}} : Box{{2, 20, 64}, {4, 6, 8}};
        const Box far = along_y ? Box{{20, 2, 64}, {6, 24, 8}} : Box{{2, 20, 64}, {24, 6, 8}};
        // The near pictures run from 18035 for type 249 and from 18039 for 250, and each far
        // picture is 8 on. Type 250 in direction 3 draws 18042 alone, while type 249 in direction
        // 1 draws 18036 and 18044.
        const uint32_t first = (type == 249 ? 18035 : 18039) + uint32_t(d);
        // Each type has one direction with the near layer alone and the opposite one with the far
        // layer alone: 0 and 2 for type 249, 3 and 1 for type 250.
        const bool first_only = type == 249 ? d == 0 : d == 3;
        const bool second_only = type == 249 ? d == 2 : d == 1;
        UprightTile t{{}, 96, {}, 96};
        // A lone far layer goes into the first entry but keeps its own picture and box. Type 249
        // in direction 2 thus draws 18045 on the sheet at 24.
        if (second_only)
            t.m_Layers[0] = {first + 8, far};
        else if (first_only)
            t.m_Layers[0] = {first, near};
        else
            t.m_Layers[0] = {first, near}, t.m_Layers[1] = {first + 8, far};
        return t;
    }
    }
}

// The two-tile pieces draw on their first tile only.
template <int TYPE>
constexpr List upright(int d) {
    const UprightTile t = upright_tile(TYPE, d);
    List l;
    // 129 and 130 get no such guard because they are one tile long. upright_two_tile relies on
    // this: it copies their operations and puts a guard of its own in front.
    if (TYPE != 129 && TYPE != 130)
        l.Add(track_op_only_sequence(0));
    // The near layer is added before the far one. An entry with picture 0 is skipped, so a piece
    // with one layer needs no special case.
    for (const Upright& u : t.m_Layers)
        if (u.m_Image != 0)
            l.Add(track_op_box(T, u.m_Image, 0, {0, 0}, u.m_Box.m_Length, u.m_Box.m_Box));
    // The test is for a negative value and not for zero, because 0 would be a usable offset.
    if (t.m_Slot >= 0)
        l.Add(track_op_tunnel(2, LEVEL_TUNNEL, t.m_Slot));
    l.Add(track_op_block(track_straight_segs(d)));
    track_add_tunnel(l, t.m_Edge);
    l.Add(track_op_general(t.m_General));
    return l;
}
// 128 and 131: the one-tile 129 and 130 two directions on, on their first tile.
template <int TYPE>
constexpr List upright_two_tile(int d) {
    // Adding 2 and keeping the low two bits turns the piece half round: direction 3 becomes (3 +
    // 2) & 3 = 1, so type 128 then takes direction 1 of 129, which is picture 17558.
    const List one = upright < TYPE == 128 ? 129 : 130 > ((d + 2) & 3);
    List l;
    // The guard has to be added here, since the copied list has none. It leads the list, as it
    // does in upright.
    l.Add(track_op_only_sequence(0));
    for (size_t i = 0; i < one.size(); ++i)
        l.Add(one.m_Ops[i]);
    return l;
}

// 182: one tile of gentle slope with pictures of its own and a column on every tile.
constexpr List gentle_182(int d) {
    // The tunnel is at the low end, with offset -8, in directions 0 and 3, and at the high end,
    // with offset 8, in 1 and 2.
    constexpr TrackPaintTunnel E[4] = {{0, 7, -8}, {1, 8, 8}, {0, 8, 8}, {1, 7, -8}};
    const Box& b = (d & 1) ? BOX_B : BOX_A;
    List l;
    // Each direction has its own picture, 17513 to 17516, but only two boxes are needed, one for
    // each axis. Direction 2 draws 17515 in BOX_A.
    l.Add(track_op_box(T, 17513 + uint32_t(d), 0, {0, 0}, b.m_Length, b.m_Box));
    l.Add(track_op_metal(4, SUPPORT, 0, 8));
    l.Add(track_op_block(track_straight_segs(d)));
    track_add_tunnel(l, E[d]);
    l.Add(track_op_general(56));
    return l;
}

// ---- Loops (track types 40, 41: directions 0 and 1; 2 and 3 are them backwards) and half
// loops (56; 57 is it backwards) ----------------------------------------------------------------

// One picture at its offset and height over the tile's, its box starting there; the column
// (segment 4; special -1: none), the segments, the tunnel and the general height.
struct LoopTile {
    uint32_t m_Image;  // 0: nothing but the general height
    // Offsets of the picture within the tile and above its height. The tiles next to the loop's
    // empty corners are raised by 32.
    int8_t m_X, m_Y, m_Dz;
    int16_t m_LengthX, m_LengthY, m_LengthZ;
    // Held apart from the picture's offset because the two can differ: half loop picture 17672 is
    // drawn at 14, 0 but sorted by a box at 6, 28.
    int16_t m_BoxX, m_BoxY;
    int8_t m_Special;
    uint16_t m_Segments;
    TrackPaintTunnel m_Tunnel;
    int16_t m_General;
};
// The loops' tiles 4 and 5 are the top's empty corners.
constexpr LoopTile LOOP[2][2][10] = {
    {
        {
            {17631, 0, 6, 0, 32, 20, 4, 0, 6, 8, track_segs(0, 1, 4, 5, 6, 7), {0, 7, -8}, 56},
            {17632, 0, 0, 0, 32, 26, 4, 0, 0, 20, track_segs(0, 1, 4, 5, 6, 7), {}, 72},
            {17633, 16, 0, 0, 3, 16, 120, 16, 0, -1, track_segs(1, 4, 5, 7), {}, 168},
            {17634, 0, 0, 32, 32, 16, 4, 0, 0, -1, track_segs(0, 1, 4, 5, 6, 7), {}, 48},
            {0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, {}, 48},
            {0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, {}, 48},
            {17635, 0, 16, 32, 32, 16, 4, 0, 16, -1, track_segs(2, 3, 4, 6, 7, 8), {}, 48},
            {17636, 10, 16, 0, 4, 16, 120, 10, 16, -1, track_segs(2, 4, 6, 8), {}, 168},
            {17637, 0, 6, 0, 32, 26, 4, 0, 6, 16, track_segs(2, 3, 4, 6, 7, 8), {}, 72},
            {17638, 0, 6, 0, 32, 20, 4, 0, 6, 8, track_segs(2, 3, 4, 6, 7, 8), {}, 56},
        },
        {
            {17639, 6, 0, 0, 20, 32, 4, 6, 0, 8, track_segs(0, 2, 4, 5, 6, 8), {}, 56},
            {17640, 14, 0, 0, 2, 32, 64, 14, 0, 11, track_segs(0, 2, 4, 5, 6, 8), {}, 72},
            {17641, 0, 12, 0, 16, 3, 120, 0, 12, -1, track_segs(0, 4, 5, 6), {}, 168},
            {17642, 0, 0, 32, 16, 32, 4, 0, 0, -1, track_segs(0, 2, 4, 5, 6, 8), {}, 48},
            {0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, {}, 48},
            {0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, {}, 48},
            {17643, 16, 0, 32, 16, 32, 4, 16, 0, -1, track_segs(1, 3, 4, 5, 7, 8), {}, 48},
            {17644, 16, 16, 0, 16, 2, 120, 16, 16, -1, track_segs(3, 4, 7, 8), {}, 168},
            {17645, 6, 0, 0, 26, 32, 4, 6, 0, 10, track_segs(1, 3, 4, 5, 7, 8), {}, 72},
            {17646, 6, 0, 0, 20, 32, 8, 6, 0, 6, track_segs(1, 3, 4, 5, 7, 8), {1, 7, -8}, 56},
        },
    },
    {
        {
            {17662, 0, 6, 0, 32, 20, 8, 0, 6, 8, track_segs(0, 2, 4, 6, 7), {0, 7, -8}, 56},
            {17661, 0, 6, 0, 32, 26, 4, 0, 6, 8, track_segs(0, 2, 4, 6, 7), {}, 72},
            {17660, 16, 16, 0, 2, 16, 120, 16, 16, -1, track_segs(1, 4, 5, 7), {}, 168},
            {17659, 0, 16, 32, 32, 16, 4, 0, 16, -1, track_segs(2, 3, 4, 6, 7, 8), {}, 48},
            {0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, {}, 48},
            {0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, {}, 48},
            {17658, 0, 0, 32, 32, 16, 4, 0, 0, -1, track_segs(0, 1, 4, 5, 6, 7), {}, 48},
            {17657, 12, 0, 0, 3, 16, 120, 12, 0, -1, track_segs(0, 4, 5, 6), {}, 168},
            {17656, 0, 14, 0, 32, 2, 64, 0, 14, 10, track_segs(0, 1, 4, 5, 6, 7), {}, 72},
            {17655, 0, 6, 0, 32, 20, 4, 0, 6, 8, track_segs(0, 1, 4, 5, 6, 7), {}, 56},
        },
        {
            {17654, 6, 0, 0, 20, 32, 4, 6, 0, 8, track_segs(1, 3, 4, 5, 7, 8), {}, 56},
            {17653, 6, 0, 0, 26, 32, 4, 6, 0, 16, track_segs(1, 3, 4, 5, 7, 8), {}, 72},
            {17652, 16, 10, 0, 16, 4, 120, 16, 10, -1, track_segs(1, 4, 5, 7), {}, 168},
            {17651, 16, 0, 32, 16, 32, 4, 16, 0, -1, track_segs(1, 3, 4, 5, 7, 8), {}, 48},
            {0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, {}, 48},
            {0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, {}, 48},
            {17650, 0, 0, 32, 16, 32, 4, 0, 0, -1, track_segs(0, 2, 4, 5, 6, 8), {}, 48},
            {17649, 0, 16, 0, 16, 2, 120, 0, 16, -1, track_segs(2, 4, 6, 8), {}, 168},
            {17648, 0, 0, 0, 26, 32, 4, 0, 0, 20, track_segs(0, 2, 4, 5, 6, 8), {}, 72},
            {17647, 6, 0, 0, 20, 32, 4, 6, 0, 8, track_segs(0, 2, 4, 5, 6, 8), {1, 7, -8}, 56},
        },
    },
};
// Indexed by direction and then tile, with all four directions spelled out, unlike LOOP, which
// holds two. Directions 0 and 1 count their pictures up from tile to tile, and 2 and 3 count them
// down.
constexpr LoopTile HALF_LOOP[4][4] = {
    {
        {17663, 0, 6, 0, 32, 20, 4, 0, 6, 8, track_segs(4, 6, 7), {0, 7, -8}, 56},
        {17664, 0, 0, 0, 32, 20, 4, 0, 6, 20, PAINT_SEGMENTS_ALL, {}, 72},
        {17665, 16, 0, 0, 2, 16, 120, 16, 0, -1, track_segs(1, 3, 4, 5, 7, 8), {}, 168},
        {17666, 0, 0, 32, 32, 16, 4, 0, 0, -1, track_segs(4, 6, 7), {0, 6, 0}, 48},
    },
    {
        {17671, 6, 0, 0, 20, 32, 12, 6, 0, 8, track_segs(4, 5, 8), {}, 56},
        {17672, 14, 0, 0, 20, 3, 64, 6, 28, 15, PAINT_SEGMENTS_ALL, {}, 72},
        {17673, 0, 12, 0, 16, 3, 120, 0, 12, -1, track_segs(0, 4, 5, 6, 7), {}, 168},
        {17674, 0, 0, 32, 16, 32, 4, 0, 0, -1, track_segs(4, 5, 8), {}, 48},
    },
    {
        {17670, 0, 6, 0, 32, 20, 10, 0, 6, 8, track_segs(4, 6, 7), {}, 56},
        {17669, 0, 6, 0, 3, 20, 64, 28, 6, 16, PAINT_SEGMENTS_ALL, {}, 72},
        {17668, 10, 16, 0, 4, 12, 120, 10, 16, -1, track_segs(0, 2, 4, 5, 6, 8), {}, 168},
        {17667, 0, 16, 32, 32, 12, 4, 0, 16, -1, track_segs(4, 6, 7), {}, 48},
    },
    {
        {17678, 6, 0, 0, 20, 32, 8, 6, 0, 8, track_segs(4, 5, 8), {1, 7, -8}, 56},
        {17677, 6, 0, 0, 20, 32, 4, 6, 0, 16, PAINT_SEGMENTS_ALL, {}, 72},
        {17676, 16, 16, 0, 16, 2, 120, 6, 15, -1, track_segs(2, 3, 4, 6, 7, 8), {}, 168},
        {17675, 16, 0, 32, 12, 32, 4, 16, 0, -1, track_segs(4, 5, 8), {1, 6, 0}, 48},
    },
};

constexpr List loop_tile(const LoopTile& t) {
    List l;
    // An empty corner has no picture, so its column, segments and tunnel are left out as well.
    // This keeps its segments free for whatever else stands on the tile.
    if (t.m_Image != 0) {
        l.Add(track_op_box(T, t.m_Image, t.m_Dz, {t.m_X, t.m_Y}, {t.m_LengthX, t.m_LengthY, t.m_LengthZ},
                           {t.m_BoxX, t.m_BoxY, 0}));
        // A special of 0 would still give a column; only a negative one leaves it out. The column
        // is added before the tile's segments are blocked, because segment 4 is among them.
        if (t.m_Special >= 0)
            l.Add(track_op_metal(4, SUPPORT, 0, t.m_Special));
        l.Add(track_op_block(t.m_Segments));
        track_add_tunnel(l, t.m_Tunnel);
    }
    // Stands outside the test for a picture, so the empty corners set their height of 48 too.
    l.Add(track_op_general(t.m_General));
    return l;
}
template <int TYPE>
constexpr List loop(int i) {
    // i counts ten tiles for each of two directions, so it runs from 0 to 19, and TYPE must be 40
    // or 41. Type 41 with i = 17 is direction 1, tile 7, which draws 17649 with a general height
    // of 168.
    return loop_tile(LOOP[TYPE - 40][i / 10][i % 10]);
}
// i runs from 0 to 15, four tiles per direction: 9 is direction 2, tile 1, picture 17669.
constexpr List half_loop(int i) { return loop_tile(HALF_LOOP[i / 4][i % 4]); }

// ---- Large half loops (track types 183, 184; 185, 186 are them backwards) and quarter loops
// (207; 208 is it backwards, with a last tile that draws nothing) -----------------------------

// One picture at the tile's height in its box; the column (segment; -1 none) and its
// special, the segments, the tunnel and the general height.
struct LargeLoopTile {
    uint32_t m_Image;
    Box m_Box;
    // Unlike the smaller loops, the column can stand at a segment other than the centre one, 4, so
    // the segment itself marks whether there is a column and the special only adjusts it.
    int8_t m_Segment, m_Special;
    uint16_t m_Segments;
    TrackPaintTunnel m_Tunnel;
    int16_t m_General;
};
// By direction and tile.
constexpr LargeLoopTile LARGE_LOOP_183[4 * 7] = {
    {17769, {{32, 20, 4}, {0, 6, 0}}, 4, 8, track_segs(4, 6, 7), {0, 7, -8}, 56},
    {17770, {{32, 20, 4}, {0, 6, 0}}, 4, 9, track_segs(4, 6, 7), {}, 72},
    {17771, {{32, 16, 4}, {0, 0, 0}}, -1, 0, track_segs(0, 1, 4, 5, 6, 7), {}, 88},
    {17772, {{32, 16, 4}, {0, 0, 0}}, 5, 20, track_segs(0, 1, 4, 5, 6, 7), {}, 224},
    {17773, {{16, 16, 4}, {16, 16, 0}}, -1, 0, track_segs(3, 4, 7, 8), {}, 128},
    {17774, {{32, 16, 4}, {0, 16, 0}}, -1, 0, track_segs(2, 3, 4, 6, 7, 8), {}, 224},
    {17775, {{32, 16, 1}, {0, 16, 32}}, -1, 0, track_segs(2, 3, 4, 6, 7, 8), {0, 6, 0}, 40},
    {17776, {{20, 32, 4}, {6, 0, 0}}, 4, 8, track_segs(4, 5, 8), {}, 56},
    {17777, {{20, 32, 10}, {6, 0, 0}}, 4, 9, track_segs(4, 5, 8), {}, 72},
    {17778, {{16, 32, 1}, {0, 0, 70}}, -1, 0, track_segs(0, 2, 4, 5, 6, 8), {}, 88},
    {17779, {{16, 32, 1}, {0, 0, 200}}, 6, 22, track_segs(0, 2, 4, 5, 6, 8), {}, 224},
    {17780, {{16, 16, 1}, {16, 0, 110}}, -1, 0, track_segs(1, 4, 5, 7), {}, 128},
    {17781, {{16, 32, 1}, {16, 0, 200}}, -1, 0, track_segs(1, 3, 4, 5, 7, 8), {}, 224},
    {17782, {{16, 32, 1}, {16, 0, 32}}, -1, 0, track_segs(1, 3, 4, 5, 7, 8), {}, 40},
    {17783, {{32, 20, 4}, {0, 6, 0}}, 4, 8, track_segs(4, 6, 7), {}, 56},
    {17784, {{32, 20, 4}, {0, 6, 0}}, 4, 9, track_segs(4, 6, 7), {}, 72},
    {17785, {{32, 16, 1}, {0, 16, 70}}, -1, 0, track_segs(2, 3, 4, 6, 7, 8), {}, 88},
    {17786, {{32, 16, 1}, {0, 16, 200}}, 8, 20, track_segs(2, 3, 4, 6, 7, 8), {}, 224},
    {17787, {{16, 16, 1}, {0, 0, 100}}, -1, 0, track_segs(0, 4, 5, 6), {}, 128},
    {17788, {{32, 16, 1}, {0, 0, 200}}, -1, 0, track_segs(0, 1, 4, 5, 6, 7), {}, 224},
    {17789, {{32, 16, 1}, {0, 0, 32}}, -1, 0, track_segs(0, 1, 4, 5, 6, 7), {}, 40},
    {17790, {{20, 32, 4}, {6, 0, 0}}, 4, 8, track_segs(4, 5, 8), {1, 7, -8}, 56},
    {17791, {{20, 32, 4}, {6, 0, 0}}, 4, 9, track_segs(4, 5, 8), {}, 72},
    {17792, {{16, 32, 4}, {16, 0, 0}}, -1, 0, track_segs(1, 3, 4, 5, 7, 8), {}, 88},
    {17793, {{16, 32, 4}, {16, 0, 0}}, 7, 20, track_segs(1, 3, 4, 5, 7, 8), {}, 224},
    {17794, {{16, 16, 4}, {0, 16, 0}}, -1, 0, track_segs(2, 4, 6, 8), {}, 128},
    {17795, {{16, 32, 4}, {0, 0, 0}}, -1, 0, track_segs(0, 2, 4, 5, 6, 8), {}, 224},
    {17796, {{16, 32, 1}, {0, 0, 32}}, -1, 0, track_segs(0, 2, 4, 5, 6, 8), {1, 6, 0}, 40},
};
// A flat table with seven rows per direction, so row 16 is direction 2, tile 2. The pictures rise
// within a direction, but each direction starts 7 lower than the one before: 17818, 17811, 17804,
// 17797. Row 16 is therefore 17804 + 2 = 17806.
constexpr LargeLoopTile LARGE_LOOP_184[4 * 7] = {
    {17818, {{32, 20, 4}, {0, 6, 0}}, 4, 8, track_segs(4, 6, 7), {0, 7, -8}, 56},
    {17819, {{32, 20, 4}, {0, 6, 0}}, 4, 9, track_segs(4, 6, 7), {}, 72},
    {17820, {{32, 16, 4}, {0, 16, 0}}, -1, 0, track_segs(2, 3, 4, 6, 7, 8), {}, 88},
    {17821, {{32, 16, 4}, {0, 16, 0}}, 8, 20, track_segs(2, 3, 4, 6, 7, 8), {}, 224},
    {17822, {{16, 16, 4}, {16, 0, 0}}, -1, 0, track_segs(1, 4, 5, 7), {}, 128},
    {17823, {{32, 16, 4}, {0, 0, 0}}, -1, 0, track_segs(0, 1, 4, 5, 6, 7), {}, 224},
    {17824, {{32, 16, 1}, {0, 0, 32}}, -1, 0, track_segs(0, 1, 4, 5, 6, 7), {0, 6, 0}, 40},
    {17811, {{20, 32, 4}, {6, 0, 0}}, 4, 8, track_segs(4, 5, 8), {}, 56},
    {17812, {{20, 32, 4}, {6, 0, 0}}, 4, 9, track_segs(4, 5, 8), {}, 72},
    {17813, {{16, 32, 1}, {16, 0, 70}}, -1, 0, track_segs(1, 3, 4, 5, 7, 8), {}, 88},
    {17814, {{16, 32, 1}, {16, 0, 200}}, 7, 20, track_segs(1, 3, 4, 5, 7, 8), {}, 224},
    {17815, {{16, 16, 1}, {0, 0, 100}}, -1, 0, track_segs(0, 4, 5, 6), {}, 128},
    {17816, {{16, 32, 1}, {0, 0, 200}}, -1, 0, track_segs(0, 2, 4, 5, 6, 8), {}, 224},
    {17817, {{16, 32, 1}, {0, 0, 32}}, -1, 0, track_segs(0, 2, 4, 5, 6, 8), {}, 40},
    {17804, {{32, 20, 4}, {0, 6, 0}}, 4, 8, track_segs(4, 6, 7), {}, 56},
    {17805, {{32, 20, 10}, {0, 6, 0}}, 4, 9, track_segs(4, 6, 7), {}, 72},
    {17806, {{32, 16, 1}, {0, 0, 70}}, -1, 0, track_segs(0, 1, 4, 5, 6, 7), {}, 88},
    {17807, {{32, 16, 1}, {0, 0, 200}}, 5, 22, track_segs(0, 1, 4, 5, 6, 7), {}, 224},
    {17808, {{16, 16, 1}, {0, 16, 110}}, -1, 0, track_segs(2, 4, 6, 8), {}, 128},
    {17809, {{32, 16, 1}, {0, 16, 200}}, -1, 0, track_segs(2, 3, 4, 6, 7, 8), {}, 224},
    {17810, {{32, 16, 1}, {0, 16, 32}}, -1, 0, track_segs(2, 3, 4, 6, 7, 8), {}, 40},
    {17797, {{20, 32, 4}, {6, 0, 0}}, 4, 8, track_segs(4, 5, 8), {1, 7, -8}, 56},
    {17798, {{20, 32, 4}, {6, 0, 0}}, 4, 9, track_segs(4, 5, 8), {}, 72},
    {17799, {{16, 32, 4}, {0, 0, 0}}, -1, 0, track_segs(0, 2, 4, 5, 6, 8), {}, 88},
    {17800, {{16, 32, 4}, {0, 0, 0}}, 6, 20, track_segs(0, 2, 4, 5, 6, 8), {}, 224},
    {17801, {{16, 16, 4}, {16, 16, 0}}, -1, 0, track_segs(3, 4, 7, 8), {}, 128},
    {17802, {{16, 32, 4}, {16, 0, 0}}, -1, 0, track_segs(1, 3, 4, 5, 7, 8), {}, 224},
    {17803, {{16, 32, 1}, {16, 0, 32}}, -1, 0, track_segs(1, 3, 4, 5, 7, 8), {1, 6, 0}, 40},
};
// 207 stands its picture on thin upright boxes, 24 across the tile in directions 1 and 2.
constexpr LargeLoopTile QUARTER_LOOP_207[4 * 3] = {
    {18099, {{2, 20, 32}, {4, 6, 8}}, -1, 0, track_segs(4, 5, 8), {}, 88},
    {18100, {{2, 20, 32}, {-8, 6, 0}}, -1, 0, track_segs(4, 5, 8), {}, 64},
    {18101, {{32, 20, 4}, {0, 6, 24}}, -1, 0, track_segs(4, 5, 8), {0, 6, 16}, 48},
    {18102, {{20, 2, 32}, {6, 24, 8}}, -1, 0, track_segs(4, 5, 8), {}, 88},
    {18103, {{20, 2, 64}, {6, 24, 8}}, -1, 0, track_segs(4, 5, 8), {}, 64},
    {18104, {{20, 2, 32}, {6, 24, 8}}, -1, 0, track_segs(4, 5, 8), {}, 48},
    {18105, {{2, 20, 32}, {24, 6, 8}}, -1, 0, track_segs(4, 5, 8), {}, 88},
    {18106, {{2, 20, 64}, {24, 6, 8}}, -1, 0, track_segs(4, 5, 8), {}, 64},
    {18107, {{2, 20, 32}, {24, 6, 8}}, -1, 0, track_segs(4, 5, 8), {}, 48},
    {18108, {{20, 2, 32}, {6, 4, 8}}, -1, 0, track_segs(4, 5, 8), {}, 88},
    {18109, {{20, 2, 32}, {6, -8, 0}}, -1, 0, track_segs(4, 5, 8), {}, 64},
    {18110, {{20, 32, 4}, {6, 0, 24}}, -1, 0, track_segs(4, 5, 8), {1, 6, 16}, 48},
};

// Shared by the large half loops and the quarter loop, whose rows have the same shape. The picture
// has no offset of its own here; only its box is placed within the tile.
constexpr List large_loop_tile(const LargeLoopTile& t) {
    List l;
    l.Add(track_op_box(T, t.m_Image, 0, {0, 0}, t.m_Box.m_Length, t.m_Box.m_Box));
    // In the large half loops tiles 0, 1 and 3 have columns, the first two at segment 4 and tile 3
    // at an outer one. The quarter loop's rows all have -1, so it gets none. As elsewhere, the
    // column comes before its segment is blocked.
    if (t.m_Segment >= 0)
        l.Add(track_op_metal(t.m_Segment, SUPPORT, 0, t.m_Special));
    l.Add(track_op_block(t.m_Segments));
    track_add_tunnel(l, t.m_Tunnel);
    l.Add(track_op_general(t.m_General));
    return l;
}
template <int TYPE>
constexpr List large_loop(int i) {
    // i goes straight into the flat table, from 0 to 27. Type 183 with i = 10 is direction 1, tile
    // 3: picture 17779 in a box at 200, a column at segment 6 and a general height of 224. A TYPE
    // other than 183 reads the table for 184.
    return large_loop_tile((TYPE == 183 ? LARGE_LOOP_183 : LARGE_LOOP_184)[i]);
}
// i runs from 0 to 11, three tiles per direction, and the pictures follow it: row i draws 18099 +
// i.
constexpr List quarter_loop(int i) { return large_loop_tile(QUARTER_LOOP_207[i]); }

// ---- Climbing and falling quarter turns: three tiles (track types 58, 59; 60, 61 are them
// backwards) and a 2 x 2 square (179, 181; 178, 180 are them backwards) -------------------------

// The picture at the tile's height in a box raised along the climb; the column (support
// height over the tile's; -1 none), after the segments are taken where `m_After`.
struct ClimbTile {
    uint32_t m_Image;
    Box m_Box;
    // The columns meet the track at 0 on the first tile and at 35 on the last, which is higher up
    // the climb. The middle tile has none.
    int8_t m_Support;
    // Kept in each row because the tile number alone does not decide it: the last tiles have it
    // set, but so does one first tile, picture 17733.
    bool m_After;
    uint16_t m_Segments;
    TrackPaintTunnel m_Tunnel;
    int16_t m_General;
};
// By type and then by direction and tile in one index, three tiles per direction. The pictures run
// on without gaps, from 17727 for type 58 and from 17739 for 59. The boxes rise with the track, at
// 4, 10 and 24.
constexpr ClimbTile CLIMB_TURN[2][4 * 3] = {
    {
        {17727, {{32, 20, 4}, {0, 6, 4}}, 0, false, track_segs(0, 4, 5, 6, 7), {0, 6, 0}, 48},
        {17728, {{20, 20, 4}, {6, 6, 10}}, -1, false, PAINT_SEGMENTS_ALL, {}, 72},
        {17729, {{20, 32, 4}, {6, 0, 24}}, 35, true, track_segs(1, 4, 5, 7, 8), {}, 48},
        {17730, {{20, 32, 4}, {6, 0, 4}}, 0, false, track_segs(2, 4, 5, 6, 8), {}, 48},
        {17731, {{20, 20, 4}, {6, 6, 10}}, -1, false, PAINT_SEGMENTS_ALL, {}, 72},
        {17732, {{32, 20, 4}, {0, 6, 24}}, 35, true, track_segs(0, 4, 5, 6, 7), {}, 48},
        {17733, {{32, 20, 4}, {0, 6, 4}}, 0, true, track_segs(3, 4, 6, 7, 8), {}, 48},
        {17734, {{20, 20, 4}, {6, 6, 10}}, -1, false, PAINT_SEGMENTS_ALL, {}, 72},
        {17735, {{20, 32, 4}, {6, 0, 24}}, 35, true, track_segs(2, 4, 5, 6, 8), {1, 6, 8}, 48},
        {17736, {{20, 32, 4}, {6, 0, 4}}, 0, false, track_segs(1, 4, 5, 7, 8), {1, 6, 0}, 48},
        {17737, {{20, 20, 4}, {6, 6, 10}}, -1, false, PAINT_SEGMENTS_ALL, {}, 72},
        {17738, {{32, 20, 4}, {0, 6, 24}}, 35, true, track_segs(3, 4, 6, 7, 8), {0, 6, 8}, 48},
    },
    {
        {17739, {{32, 20, 4}, {0, 6, 4}}, 0, false, track_segs(2, 4, 6, 7, 8), {0, 6, 0}, 48},
        {17740, {{20, 20, 4}, {6, 6, 10}}, -1, false, PAINT_SEGMENTS_ALL, {}, 72},
        {17741, {{20, 32, 4}, {6, 0, 24}}, 35, true, track_segs(1, 4, 5, 7, 8), {1, 6, 8}, 48},
        {17742, {{20, 32, 4}, {6, 0, 4}}, 0, false, track_segs(3, 4, 5, 7, 8), {}, 48},
        {17743, {{20, 20, 4}, {6, 6, 10}}, -1, false, PAINT_SEGMENTS_ALL, {}, 72},
        {17744, {{32, 20, 4}, {0, 6, 24}}, 35, true, track_segs(0, 4, 5, 6, 7), {0, 6, 8}, 48},
        {17745, {{32, 20, 4}, {0, 6, 4}}, 0, false, track_segs(1, 4, 5, 6, 7), {}, 48},
        {17746, {{20, 20, 4}, {6, 6, 10}}, -1, false, PAINT_SEGMENTS_ALL, {}, 72},
        {17747, {{20, 32, 4}, {6, 0, 24}}, 35, true, track_segs(2, 4, 5, 6, 8), {}, 48},
        {17748, {{20, 32, 4}, {6, 0, 4}}, 0, false, track_segs(0, 4, 5, 6, 8), {1, 6, 0}, 48},
        {17749, {{20, 20, 4}, {6, 6, 10}}, -1, false, PAINT_SEGMENTS_ALL, {}, 72},
        {17750, {{32, 20, 4}, {0, 6, 24}}, 35, true, track_segs(3, 4, 6, 7, 8), {}, 48},
    },
};

template <int TYPE>
constexpr List climb_turn(int i) {
    // TYPE must be 58 or 59 and i 0 to 11. Type 59 with i = 5 is direction 1, tile 2: picture
    // 17744, whose segments are blocked before its column is added at 35.
    const ClimbTile& t = CLIMB_TURN[TYPE - 58][i];
    List l;
    l.Add(track_op_box(T, t.m_Image, 0, {0, 0}, t.m_Box.m_Length, t.m_Box.m_Box));
    // This test and the one after the segments exclude each other, so a tile gets at most one
    // column.
    if (t.m_Support >= 0 && !t.m_After)
        l.Add(track_op_metal(4, SUPPORT, t.m_Support));
    l.Add(track_op_block(t.m_Segments));
    // Taken first, its segment sends the column to a crossbeam beside it.
    if (t.m_Support >= 0 && t.m_After)
        l.Add(track_op_metal(4, SUPPORT, t.m_Support));
    track_add_tunnel(l, t.m_Tunnel);
    l.Add(track_op_general(t.m_General));
    return l;
}

// The square's entry and exit tiles by direction; its corners draw nothing.
struct SquareTurnEnd {
    uint32_t m_Image;
    // Two tiles have such a picture, one in each type, both in direction 2: 17767 on the entry
    // tile of 179 and 17768 on the exit tile of 181.
    uint32_t m_Edge;  // a second picture standing at the far edge; 0 none
    int8_t m_Special;
    uint16_t m_Segments;
    TrackPaintTunnel m_Tunnel;
};
// By type, direction and end. The last index is 0 for tile 0 and 1 for tile 3, not the tile number
// itself.
constexpr SquareTurnEnd SQUARE_TURN[2][4][2] = {
    {
        {{17751, 0, 0, track_segs(2, 4, 6, 7), {0, 6, 0}}, {17752, 0, 0, track_segs(1, 4, 5, 8), {1, 8, 0}}},
        {{17753, 0, 0, track_segs(3, 4, 5, 8), {}}, {17754, 0, 0, track_segs(0, 4, 6, 7), {0, 8, 0}}},
        {{17755, 17767, 0, track_segs(1, 4, 6, 7), {}}, {17756, 0, 2, track_segs(2, 4, 5, 8), {}}},
        {{17757, 0, 0, track_segs(0, 4, 5, 8), {1, 6, 0}}, {17758, 0, 0, track_segs(3, 4, 6, 7), {}}},
    },
    {
        {{17759, 0, 0, track_segs(2, 4, 6, 7), {0, 8, 0}}, {17760, 0, 0, track_segs(1, 4, 5, 8), {1, 6, 0}}},
        {{17761, 0, 0, track_segs(3, 4, 5, 8), {}}, {17762, 0, 0, track_segs(0, 4, 6, 7), {0, 6, 0}}},
        {{17763, 0, 0, track_segs(1, 4, 6, 7), {}}, {17764, 17768, 0, track_segs(2, 4, 5, 8), {}}},
        {{17765, 0, 0, track_segs(0, 4, 5, 8), {1, 8, 0}}, {17766, 0, 0, track_segs(3, 4, 6, 7), {}}},
    },
};

template <int TYPE>
constexpr List square_turn(int i) {
    const int d = i / 4;
    const int s = i % 4;
    List l;
    // Tiles 1 and 2 are the square's corners. They return early with only a general height of 48,
    // so no segments are blocked there.
    if (s == 1 || s == 2) {
        l.Add(track_op_general(48));
        return l;
    }
    // The early return leaves s as 0 or 3, which map to the ends 0 and 1. A TYPE other than 179
    // reads the second half of the table.
    const SquareTurnEnd& t = SQUARE_TURN[TYPE == 179 ? 0 : 1][d][s == 0 ? 0 : 1];
    // Tile 0 runs along the piece, tile 3 across it.
    const bool along_x = ((d & 1) == 0) == (s == 0);
    // The track is turned by a quarter between its two ends. With i = 7, direction 1 and tile 3,
    // both comparisons are false and so equal, and picture 17754 lies along x at 0, 6.
    const TrackPaintXY at = along_x ? TrackPaintXY{0, 6} : TrackPaintXY{6, 0};
    const TrackPaintXYZ length = along_x ? TrackPaintXYZ{32, 20, 4} : TrackPaintXYZ{20, 32, 4};
    l.Add(track_op_box(T, t.m_Image, 0, at, length, {at.m_X, at.m_Y, 0}));
    // The extra picture stands on a sheet 1 thick and 27 high at 27, just outside the track's span
    // of 6 to 26. It shares the track picture's offset but has its own box.
    if (t.m_Edge != 0)
        l.Add(track_op_box(T, t.m_Edge, 0, at, along_x ? TrackPaintXYZ{32, 1, 27} : TrackPaintXYZ{1, 32, 27},
                           along_x ? TrackPaintBox{0, 27, 0} : TrackPaintBox{27, 0, 0}));
    l.Add(track_op_metal(4, SUPPORT, 0, t.m_Special));
    l.Add(track_op_block(t.m_Segments));
    track_add_tunnel(l, t.m_Tunnel);
    l.Add(track_op_general(64));
    return l;
}

// ---- Level two-layer track (track types 174 to 177, directions 0 and 1; 2 and 3 are the
// partner's backwards) ------------------------------------------------------------------------

// The lower layer's picture (the upper one's is 24 on), the upper layer's height, the column
// (segment; -1 none), the segments, the tunnel and the general height.
struct TwoLayerTile {
    uint32_t m_Image;
    // Raises only the upper layer's box, not its picture, which is added at the tile's height like
    // the lower one.
    int8_t m_UpperZ;
    int8_t m_Segment;
    uint16_t m_Segments;
    TrackPaintTunnel m_Tunnel;
    int16_t m_General;
};
// By type from 174, then three tiles for each of two directions. The lower pictures fill 17679 to
// 17702 and the upper ones 17703 to 17726, so adding 24 never lands in the lower set. Types 176
// and 177 count their pictures down within a direction.
constexpr TwoLayerTile TWO_LAYER[4][2 * 3] = {
    {
        {17679, 28, 2, track_segs(2, 4, 6, 7, 8), {0, 6, 0}, 32},
        {17680, 28, -1, track_segs(2, 3, 4, 6, 7, 8), {}, 48},
        {17681, 44, -1, track_segs(3, 4, 6, 7, 8), {}, 48},
        {17682, 28, 3, track_segs(3, 4, 5, 7, 8), {}, 32},
        {17683, 28, -1, track_segs(1, 3, 4, 5, 7, 8), {}, 48},
        {17684, 44, -1, track_segs(1, 4, 5, 7, 8), {1, 9, 0}, 48},
    },
    {
        {17691, 28, 0, track_segs(0, 4, 5, 6, 7), {0, 6, 0}, 32},
        {17692, 28, -1, track_segs(0, 1, 4, 5, 6, 7), {}, 48},
        {17693, 44, -1, track_segs(1, 4, 5, 6, 7), {}, 48},
        {17694, 28, 2, track_segs(2, 4, 5, 6, 8), {}, 32},
        {17695, 28, -1, track_segs(0, 2, 4, 5, 6, 8), {}, 48},
        {17696, 44, -1, track_segs(0, 4, 5, 6, 8), {1, 9, 0}, 48},
    },
    {
        {17687, 44, -1, track_segs(0, 4, 5, 6, 7), {0, 9, 0}, 48},
        {17686, 28, -1, track_segs(0, 1, 4, 5, 6, 7), {}, 48},
        {17685, 28, 1, track_segs(1, 4, 5, 6, 7), {}, 32},
        {17690, 44, -1, track_segs(2, 4, 5, 6, 8), {}, 48},
        {17689, 28, -1, track_segs(0, 2, 4, 5, 6, 8), {}, 48},
        {17688, 28, 0, track_segs(0, 4, 5, 6, 8), {1, 6, 0}, 32},
    },
    {
        {17699, 44, -1, track_segs(2, 4, 6, 7, 8), {0, 9, 0}, 48},
        {17698, 28, -1, track_segs(0, 1, 4, 5, 6, 7), {}, 48},
        {17697, 28, 3, track_segs(2, 3, 4, 7, 8), {}, 32},
        {17702, 44, -1, track_segs(3, 4, 5, 7, 8), {}, 48},
        {17701, 28, -1, track_segs(1, 3, 4, 5, 7, 8), {}, 48},
        {17700, 28, 1, track_segs(1, 4, 5, 7, 8), {1, 6, 0}, 32},
    },
};

template <int TYPE>
constexpr List two_layer(int i) {
    const int d = i / 3;
    // TYPE must be 174 to 177 and i 0 to 5. Type 176 with i = 4 is direction 1, tile 1: lower
    // picture 17689, upper picture 17713 with its box at 28.
    const TwoLayerTile& t = TWO_LAYER[TYPE - 174][i];
    List l;
    l.Add(track_op_box(T, t.m_Image, 0, {0, 0}, track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6)));
    // The upper layer's box is 1 thick, where the lower one's is 4, and lies straight above it on
    // the same axis.
    l.Add(track_op_box(T, t.m_Image + 24, 0, {0, 0}, track_axis_lengths(d, 32, 20, 1),
                       track_axis_box(d, 0, 6, t.m_UpperZ)));
    // One tile in three has a column, the end tile with the general height of 32: the first tile
    // for types 174 and 175, the last for 176 and 177. It stands at an outer segment and is added
    // before that segment is blocked.
    if (t.m_Segment >= 0)
        l.Add(track_op_metal(t.m_Segment, SUPPORT, 0, 2));
    l.Add(track_op_block(t.m_Segments));
    track_add_tunnel(l, t.m_Tunnel);
    l.Add(track_op_general(t.m_General));
    return l;
}

}  // namespace rt51
