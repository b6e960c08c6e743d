/*
 * Builds, at compile time, the list of paint operations that one direction of each element needs;
 * a builder takes the direction 0 to 3 and returns a ShortList. Small tables indexed by direction
 * supply the images, boxes and tunnels, and shared builders turn a row into operations. The
 * general support height closes each list except forward's, which holds no art and calls a
 * finished painter instead. Lists for elements whose second tile stays bare open with the sequence
 * gate.
 */
#pragma once
// Ride type 44's other short elements: the level-to-steep transitions (62, 63, 132) whose
// upright pictures carry a wooden support's hanging part, the steep quarter-turning climbs
// (96, 98), the countdown element (114) on its fixed floor with a signal, the vertical climbs
// and their transitions (126-131) and the vertical twists (249, 250). The two-tile vertical
// elements draw on tile 0 only.
#include <array>

#include "game/paint/tracks/rt44_tiles.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_shared_art.h"

namespace rt44_paint {

using ShortList = TrackPaintOpList<10>;

// ---- Level to steep and back -----------------------------------------------------------------------

// One direction: the first image, the second (0: a single sprite), which upright shape the
// two sprites take (1 along x's far side, 2 along y's), the tunnel.
struct Steep {
    uint32_t m_First;
    uint32_t m_Second;
    // Read only when m_Second is set; a single sprite takes its box from the direction's parity.
    // In the tables below 1 goes with odd directions and 2 with even ones.
    int m_Shape;  // 0: the low A0 / A3 box
    TrackPaintTunnel m_Tunnel;
};
// The direction picks the segments in both forms, but it picks the box only in the single-sprite
// form. With two sprites m_Shape decides, so a row moved to a direction of the other parity needs
// its shape changed too. The chain variant goes on both sprites, which keeps the pictures of an
// upright pair in step.
constexpr ShortList steep(const Steep& p, int d, bool chain, int16_t extension, int general) {
    ShortList l;
    const TrackPaintVariant v = chain ? track_lift(12) : TrackPaintVariant{};
    if (p.m_Second == 0) {
        const bool y = d & 1;
        l.Add(track_op_box(T_COLOUR, p.m_First, 0, {0, 0}, y ? TrackPaintXYZ{27, 32, 5} : TrackPaintXYZ{32, 27, 5},
                           y ? TrackPaintBox{2, 0, 0} : TrackPaintBox{0, 2, 0}, v));
    } else {
        const bool far_x = p.m_Shape == 1;
        // For shape 1 this box runs along x from 4 to 28, one deep at y 29, while the second
        // stands across it, two deep at x 4 over the full 32 of y. Shape 2 swaps x and y.
        l.Add(track_op_box(T_COLOUR, p.m_First, 0, {0, 0}, far_x ? TrackPaintXYZ{24, 1, 44} : TrackPaintXYZ{1, 24, 44},
                           far_x ? TrackPaintBox{4, 29, 2} : TrackPaintBox{29, 4, 2}, v));
        l.Add(track_op_anchor());
        l.Add(track_op_box(T_COLOUR, p.m_Second, 0, {0, 0}, far_x ? TrackPaintXYZ{2, 32, 44} : TrackPaintXYZ{32, 2, 44},
                           far_x ? TrackPaintBox{4, 0, 0} : TrackPaintBox{0, 4, 0}, v));
    }
    // The column goes in ahead of the operation that takes the tile's segments.
    l.Add(track_op_metal(4, COLUMN, 0, extension));
    track_add_tunnel(l, p.m_Tunnel);
    l.Add(track_op_block(track_straight_segs(d)));
    l.Add(track_op_general(general));
    return l;
}
constexpr Steep STEEP_62[4] = {
    {17489, 0, 0, L6}, {17490, 17493, 1, tun(1, 8, 24)}, {17491, 17494, 2, tun(0, 8, 24)}, {17492, 0, 0, R6}};
constexpr Steep STEEP_63[4] = {{17495, 0, 0, tun(0, 7, -8)},
                               {17496, 17499, 1, tun(1, 6, 24)},
                               {17497, 17500, 2, tun(0, 6, 24)},
                               {17498, 0, 0, tun(1, 7, -8)}};
// These are STEEP_63's rows turned by two directions, with images 22 further on: direction 2 here
// is direction 0 there, 17495 + 22 = 17517, with the same tunnel.
constexpr Steep STEEP_132[4] = {{17519, 17522, 2, tun(0, 6, 24)},
                                {17520, 0, 0, tun(1, 7, -8)},
                                {17517, 0, 0, tun(0, 7, -8)},
                                {17518, 17521, 1, tun(1, 6, 24)}};
constexpr ShortList steep_62(int d) { return steep(STEEP_62[d], d, true, 1, 64); }
constexpr ShortList steep_63(int d) { return steep(STEEP_63[d], d, true, 16, 72); }
constexpr ShortList steep_132(int d) { return steep(STEEP_132[d], d, false, 16, 72); }

// ---- Steep quarter-turning climbs ------------------------------------------------------------------

constexpr ShortList steep_turn(uint32_t image, TrackPaintTunnel first, TrackPaintTunnel second) {
    ShortList l;
    l.Add(track_op_box(T_COLOUR, image, 0, {0, 0}, {28, 28, 4}, {2, 2, 0}));
    // The upper picture is four on from the lower one: direction 3 of steep_turn_96 draws 17332
    // and 17336, and steep_turn_98's images start right after, at 17337.
    l.Add(track_op_box(T_COLOUR, image + 4, 0, {0, 0}, {28, 28, 2}, {2, 2, 99}));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    track_add_tunnel(l, first);
    track_add_tunnel(l, second);
    // Clears the upper box, whose top is at 99 + 2 = 101.
    l.Add(track_op_general(104));
    return l;
}
constexpr ShortList steep_turn_96(int d) {
    // An empty entry means no tunnel: direction 0 has two, directions 1 and 3 have one each,
    // direction 2 has none. Offset -8 belongs to the low end and 56 to the high end.
    constexpr TrackPaintTunnel FIRST[4] = {tun(0, 7, -8), tun(0, 8, 56), {}, tun(1, 7, -8)};
    constexpr TrackPaintTunnel SECOND[4] = {tun(1, 7, 56), {}, {}, {}};
    return steep_turn(17329 + uint32_t(d), FIRST[d], SECOND[d]);
}
constexpr ShortList steep_turn_98(int d) {
    // The sides and types are those of steep_turn_96, with the offsets -8 and 56 exchanged.
    constexpr TrackPaintTunnel FIRST[4] = {tun(0, 7, 56), tun(0, 8, -8), {}, tun(1, 7, 56)};
    constexpr TrackPaintTunnel SECOND[4] = {tun(1, 7, -8), {}, {}, {}};
    return steep_turn(17337 + uint32_t(d), FIRST[d], SECOND[d]);
}

// ---- The countdown element ---------------------------------------------------------------------------
// The floor is drawn in its own colours, also for ghosts; the signal lights while the count runs.

constexpr ShortList countdown(int d) {
    const bool y = d & 1;
    ShortList l;
    l.Add(track_op_tunnel(y ? 1 : 0, 6));
    l.Add(track_op_sprite(TRACK_COLOUR_FIXED, 0x20000000u | 22471u, 0, {0, 0}, {32, 32, 2}));
    // The two columns stand on the same segments as a station's, and go in before the whole tile
    // is blocked.
    l.Add(track_op_metal(y ? 6 : 5, COLUMN));
    l.Add(track_op_metal(y ? 7 : 8, COLUMN));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    // The box starts at 3, just over the floor's height of 2. The images are those of the plain
    // level track.
    l.Add(track_op_box(T_COLOUR, y ? 17182 : 17181, 0, {0, 0}, y ? TrackPaintXYZ{20, 32, 1} : TrackPaintXYZ{32, 20, 1},
                       y ? TrackPaintBox{6, 0, 3} : TrackPaintBox{0, 6, 3}));
    track_add_posts(l, d, TRACK_COLOUR_3, 3);
    l.Add(track_op_general(48));
    return l;
}

// ---- Vertical elements -----------------------------------------------------------------------------

constexpr TrackPaintTunnel single_tunnel(int offset) { return tun(2, 6, offset); }

// Climb (126): tile 0 only.
constexpr ShortList vertical_126(int d) {
    constexpr TrackTileSprite SPRITES[4] = {box(17563, 2, 20, 32, 4, 6, 8), box(17564, 20, 2, 32, 6, 24, 8),
                                            box(17565, 2, 20, 32, 24, 6, 8), box(17566, 20, 2, 32, 6, 4, 8)};
    // Only the image, length and box are read from the entry. Its height and offset, which box()
    // leaves at zero here, are passed as zeros, so setting them in the table would have no effect.
    const TrackTileSprite& s = SPRITES[d];
    ShortList l;
    // The gate stands first so that the second tile gets none of the operations after it.
    l.Add(track_op_only_sequence(0));
    l.Add(track_op_box(T_COLOUR, s.m_Image, 0, {0, 0}, s.m_Length, s.m_Box));
    track_add_tunnel(l, single_tunnel(32));
    l.Add(track_op_block(track_straight_segs(d)));
    l.Add(track_op_general(32));
    return l;
}
// Vertical to steep (129).
constexpr ShortList vertical_129(int d) {
    // Directions 1 and 2 lay the picture in a flat box 4 high and get the steep end's tunnel from
    // SECOND; 0 and 3 use an upright box 56 high. The images are 17555 + ((d + 2) & 3).
    constexpr TrackTileSprite SPRITES[4] = {box(17557, 2, 20, 56, 24, 6, 0), box(17558, 20, 32, 4, 6, 0, 0),
                                            box(17555, 32, 20, 4, 0, 6, 0), box(17556, 20, 2, 56, 6, 24, 0)};
    constexpr TrackPaintTunnel SECOND[4] = {{}, tun(1, 7, -8), tun(0, 7, -8), {}};
    const TrackTileSprite& s = SPRITES[d];
    ShortList l;
    l.Add(track_op_box(T_COLOUR, s.m_Image, 0, {0, 0}, s.m_Length, s.m_Box));
    track_add_tunnel(l, single_tunnel(56));
    l.Add(track_op_block(track_straight_segs(d)));
    track_add_tunnel(l, SECOND[d]);
    l.Add(track_op_general(56));
    return l;
}
// Steep to vertical (130).
constexpr ShortList vertical_130(int d) {
    // The images run 17559 + d. Here the upright boxes are in directions 1 and 2, the same two
    // that have a tunnel.
    constexpr TrackTileSprite SPRITES[4] = {box(17559, 32, 20, 4, 0, 6, 8), box(17560, 20, 2, 32, 6, 24, 8),
                                            box(17561, 2, 20, 32, 24, 6, 8), box(17562, 20, 32, 4, 6, 0, 8)};
    constexpr TrackPaintTunnel TUNNELS[4] = {{}, tun(1, 8, 48), tun(0, 8, 48), {}};
    const TrackTileSprite& s = SPRITES[d];
    ShortList l;
    l.Add(track_op_box(T_COLOUR, s.m_Image, 0, {0, 0}, s.m_Length, s.m_Box));
    l.Add(track_op_block(track_straight_segs(d)));
    track_add_tunnel(l, TUNNELS[d]);
    l.Add(track_op_general(80));
    return l;
}
// A two-tile element that is another's painter on tile 0 and nothing on tile 1.
template <const auto& PAINTERS>
constexpr ShortList forward(int d) {
    ShortList l;
    l.Add(track_op_only_sequence(0));
    // The element is the other one seen from its far end, hence the turn by two: direction 1 over
    // vertical_129 calls its direction 3, which draws 17556. PAINTERS must therefore be indexed by
    // direction alone, with four entries.
    l.Add(track_op_call(PAINTERS[size_t((d + 2) & 3)]));
    return l;
}

// Twists (249, 250): tile 0 only; the second sprite is the first's picture eight on.
constexpr ShortList twist(uint32_t image, TrackPaintXYZ length, TrackPaintBox first, TrackPaintBox second, int d) {
    ShortList l;
    l.Add(track_op_only_sequence(0));
    l.Add(track_op_box(T_COLOUR, image, 0, {0, 0}, length, first));
    // A zero height marks the second box as absent, so a real second box has to start above zero;
    // those below start at 8.
    if (second.m_Z != 0)
        l.Add(track_op_box(T_COLOUR, image + 8, 0, {0, 0}, length, second));
    // The offset is narrowed to eight signed bits, so it can't go beyond 127.
    track_add_tunnel(l, single_tunnel(96));
    l.Add(track_op_block(track_straight_segs(d)));
    l.Add(track_op_general(96));
    return l;
}
constexpr TrackPaintXYZ TWIST_X = {2, 20, 64};
constexpr TrackPaintXYZ TWIST_Y = {20, 2, 64};
constexpr ShortList twist_249(int d) {
    switch (d) {
    case 0: return twist(18035, TWIST_X, {4, 6, 8}, {}, d);
    case 1: return twist(18036, TWIST_Y, {6, 4, 8}, {6, 24, 8}, d);
    // Direction 2 draws 17045 + 1000 = 18045, which is 18037 + 8, so the picture eight on stands
    // alone here, in a box at the far side.
    case 2: return twist(18045, TWIST_X, {24, 6, 8}, {}, d);
    default: return twist(18038, TWIST_Y, {6, 4, 8}, {6, 24, 8}, d);
    }
}
constexpr ShortList twist_250(int d) {
    switch (d) {
    case 0: return twist(18039, TWIST_X, {4, 6, 8}, {24, 6, 8}, d);
    // Again the picture eight on by itself: 18048 is 18040 + 8, placed at y 24 where a second box
    // would stand.
    case 1: return twist(18048, TWIST_Y, {6, 24, 8}, {}, d);
    case 2: return twist(18041, TWIST_X, {4, 6, 8}, {24, 6, 8}, d);
    default: return twist(18042, TWIST_Y, {6, 4, 8}, {}, d);
    }
}

}  // namespace rt44_paint
