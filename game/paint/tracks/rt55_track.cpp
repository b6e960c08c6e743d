// Ride types 55 and 56: one table of track on metal columns of type 11. Most pieces have a
// normal and an alternate form (byte 6 bit 2): a normal painter hands an element of the
// alternate form to its twin, which draws the piece from the alternate images 24 higher,
// takes only the segments under the track and then stands its column aside on a crossbeam.
// The stations have one form. Every tile takes the general support to the piece's top.
//
// Families are spans built from small tables, a constexpr builder per family; a family that
// is not painted yet has no row and paints nothing. A new family adds its builder and its rows.
#include <array>
#include <tuple>

#include "game/map/tile_element.h"
#include "game/paint/paint_session.h"
#include "game/paint/paint_supports.h"
#include "game/paint/paint_tunnels.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/paint/tracks/track_row_families.h"
#include "game/paint/tracks/track_shared_art.h"
#include "game/paint/tracks/track_tile_table.h"

namespace {

using List = TrackPaintOpList<8>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr int SUPPORT = 11;
constexpr int ALTERNATE_Z = 24;
constexpr int ALTERNATE_SUPPORT_Z = 36;  // level pieces' twins
constexpr int LEVEL_TUNNEL = 6;
constexpr uint16_t ALL = PAINT_SEGMENTS_ALL;

// N painters of one track type, from entry `first` of its family's array.
template <size_t N, size_t M>
constexpr std::array<TrackPainter, N> painters_of(const std::array<TrackPainter, M>& family, size_t first) {
    std::array<TrackPainter, N> out{};
    for (size_t i = 0; i < N; ++i)
        out[i] = family[first + i];
    return out;
}

// ---- Level pieces (track types 0, 99, 216) ----------------------------------------------------------

struct Level {
    uint32_t m_Image;           // direction 0 and 2; + 1 along y
    uint32_t m_AlternateImage;  // the twin's
    TrackPaintVariant m_Variant;
    TrackPaintVariant m_AlternateVariant;
    int8_t m_AlternateBoxZ;
    uint8_t m_AlternateHeight;  // the twin's sprite height
    uint8_t m_Column;           // the normal form's support op
};
constexpr Level LEVELS[3] = {
    {0x3DE1, 0x66A2, track_lift(2), {}, -2, 2, TRACK_OP_METAL_ALTERNATE},  // 0: the lift's images 2 on
    {0x3F7D, 0x67E4, {}, {}, 0, 4, TRACK_OP_METAL_ALTERNATE},              // 99
    // 216: a train held on it, 2 on in either form; a column on every tile.
    {0x3F7F, 0x67E6, track_block_closed(2), track_block_closed(2), 0, 4, TRACK_OP_METAL},
};

// Index i = piece x 2 + axis.
constexpr List level_twin(int i) {
    const Level& p = LEVELS[i / 2];
    const int a = i & 1;
    List l;
    l.Add(track_op_box(T, p.m_AlternateImage + uint32_t(a), ALTERNATE_Z, {0, 0},
                       track_axis_lengths(a, 32, 20, p.m_AlternateHeight), track_axis_box(a, 0, 6, p.m_AlternateBoxZ),
                       p.m_AlternateVariant));
    l.Add(track_op_block(track_straight_segs(a)));
    l.Add(track_op_metal_alternate(4, SUPPORT, ALTERNATE_SUPPORT_Z));
    l.Add(track_op_tunnel(a, LEVEL_TUNNEL));
    l.Add(track_op_general(32));
    return l;
}
constexpr auto LEVEL_TWINS = track_list_painters<level_twin, 6>();

constexpr List level(int i) {
    const Level& p = LEVELS[i / 2];
    const int a = i & 1;
    List l;
    l.Add(track_op_hand_over(LEVEL_TWINS[size_t(i)], TRACK_HAND_OVER_SAME));
    l.Add(track_op_box(T, p.m_Image + uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 20, 4), track_axis_box(a, 0, 6),
                       p.m_Variant));
    TrackPaintOp column = track_op_metal(4, SUPPORT);
    column.m_Op = p.m_Column;
    l.Add(column);
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(a, LEVEL_TUNNEL));
    l.Add(track_op_general(32));
    return l;
}
constexpr auto LEVEL_PAINTERS = track_list_painters<level, 6>();
// Directions 2 and 3 draw as 0 and 1.
constexpr TrackPainter FLAT[4] = {LEVEL_PAINTERS[0], LEVEL_PAINTERS[1], LEVEL_PAINTERS[0], LEVEL_PAINTERS[1]};
constexpr TrackPainter SPECIAL_99[4] = {LEVEL_PAINTERS[2], LEVEL_PAINTERS[3], LEVEL_PAINTERS[2], LEVEL_PAINTERS[3]};
constexpr TrackPainter SPECIAL_216[4] = {LEVEL_PAINTERS[4], LEVEL_PAINTERS[5], LEVEL_PAINTERS[4], LEVEL_PAINTERS[5]};

// ---- Stations (track types 1, 2, 3): one form --------------------------------------------------------

constexpr int STATION_WALL_LIFT = 9;
constexpr int STATION_ROOF_LIFT = 11;

// Track type 1 shows a held train (2 on); 2 and 3 share their images.
constexpr List station_track(int i) {
    const int a = i & 1;
    const bool holds = i < 2;
    List l;
    l.Add(track_op_box(T, (holds ? 0x3DE7 : 0x3DE5) + uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 26, 2),
                       track_axis_box(a, 0, 3, 3), holds ? track_block_closed(2) : TrackPaintVariant{}));
    // Two columns: at 5 and 8 along x, 6 and 7 along y.
    l.Add(track_op_metal(a == 0 ? 5 : 6, SUPPORT));
    l.Add(track_op_metal(a == 0 ? 8 : 7, SUPPORT));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(a, LEVEL_TUNNEL));
    return l;
}
constexpr auto STATION_TRACK = track_list_painters<station_track, 4>();

template <int I>
void station(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
    if (element == nullptr)
        return;
    const int a = I & 1;
    track_paint_setup_station_images(uint8_t(track_element_get_ride(element)), 0);
    STATION_TRACK[I](element, direction, height, sequence);
    if (!track_paint_station_is_entry(element, track_paint_station_side(direction)))
        track_paint_next_station_image();
    track_paint_station_wall(height + STATION_WALL_LIFT, a, STATION_WALL_LIFT);
    if (g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags & 3)
        track_paint_station_roof(height + STATION_ROOF_LIFT, a ? 2 : 3, STATION_ROOF_LIFT);
    paint_raise_general_support(uint16_t(height + 32));
}
constexpr TrackPainter STATION_1[4] = {station<0>, station<1>, station<0>, station<1>};
constexpr TrackPainter STATION_2[4] = {station<2>, station<3>, station<2>, station<3>};

// ---- Straight slopes (track types 4 to 9; 10 to 15 are them run the other way) ---------------------

enum SlopeShape : uint8_t {
    SLOPE_GENTLE,  // one sprite per direction
    SLOPE_MIDDLE,  // directions 1 and 2 add a second sprite (the first + 3) in front
    SLOPE_STEEP,   // directions 1 and 2 draw one tall sprite
};
struct Slope {
    SlopeShape m_Shape;
    uint32_t m_Image;           // + direction
    uint8_t m_Chain;            // added with the lift; 0 none
    uint32_t m_AlternateImage;  // + direction (the middle shape: its own order, below)
    int8_t m_AlternateBoxZ;     // the gentle shape's and the steep shape's directions 0 and 3
    int8_t m_Extension;
    int16_t m_AlternateSupportZ;  // 0: the twin draws no column
    uint8_t m_Top;
    uint8_t m_TunnelLow, m_TunnelHigh;  // directions 0 and 3 / 1 and 2
    int8_t m_TunnelLowOffset, m_TunnelHighOffset;
};
// By track type 4 to 9.
constexpr Slope SLOPES[6] = {
    {SLOPE_GENTLE, 0x3E2B, 28, 0x66BC, 16, 8, 54, 56, 7, 8, -8, 8},   // 4
    {SLOPE_STEEP, 0x3E3B, 0, 0x66CC, 64, 24, 0, 104, 7, 8, -8, 56},   // 5
    {SLOPE_GENTLE, 0x3E23, 28, 0x66B4, 8, 3, 46, 48, 6, 8, 0, 0},     // 6
    {SLOPE_MIDDLE, 0x3E2F, 0, 0x66C0, 32, 8, 0, 72, 7, 8, -8, 24},    // 7
    {SLOPE_MIDDLE, 0x3E35, 0, 0x66C6, 32, 16, 68, 72, 7, 8, -8, 24},  // 8
    {SLOPE_GENTLE, 0x3E27, 28, 0x66B8, 8, 6, 44, 40, 6, 14, -8, 8},   // 9
};
// The twins' columns stand beside the track's high end.
constexpr int SLOPE_ALTERNATE_SEGMENT[4] = {6, 8, 7, 5};
// The middle shape's twin images, first and second, from its alternate base.
constexpr int SLOPE_MIDDLE_ALTERNATE[4][2] = {{0, -1}, {4, 1}, {5, 2}, {3, -1}};

constexpr bool slope_high_side(int d) { return d == 1 || d == 2; }

constexpr TrackPaintOp slope_tunnel(const Slope& p, int d) {
    return slope_high_side(d) ? track_op_tunnel(d & 1, p.m_TunnelHigh, p.m_TunnelHighOffset)
                              : track_op_tunnel(d & 1, p.m_TunnelLow, p.m_TunnelLowOffset);
}

// Index i = (type - 4) x 4 + direction.
constexpr List slope_twin(int i) {
    const Slope& p = SLOPES[i / 4];
    const int d = i & 3;
    const int a = d & 1;
    List l;
    if (slope_high_side(d) && p.m_Shape != SLOPE_GENTLE) {
        // The track's near face stands across the tile's far edge.
        const bool steep = p.m_Shape == SLOPE_STEEP;
        const uint32_t first = p.m_AlternateImage + uint32_t(steep ? d : SLOPE_MIDDLE_ALTERNATE[d][0]);
        if (!steep)
            l.Add(track_op_box(T, first, ALTERNATE_Z, {0, 0}, track_axis_lengths(a ^ 1, 10, 32, 50),
                               track_axis_box(a ^ 1, 10, 0, -18)));
        const uint32_t front = steep ? first : p.m_AlternateImage + uint32_t(SLOPE_MIDDLE_ALTERNATE[d][1]);
        l.Add(track_op_box(T, front, ALTERNATE_Z, {0, 0}, track_axis_lengths(a ^ 1, 2, 32, steep ? 82 : 50),
                           track_axis_box(a ^ 1, 4, 0, -18)));
    } else {
        const uint32_t image =
            p.m_AlternateImage + uint32_t(p.m_Shape == SLOPE_MIDDLE ? SLOPE_MIDDLE_ALTERNATE[d][0] : d);
        l.Add(track_op_box(T, image, ALTERNATE_Z, {0, 0}, track_axis_lengths(a, 32, 20, 4),
                           track_axis_box(a, 0, 6, p.m_AlternateBoxZ)));
    }
    l.Add(track_op_block(track_straight_segs(a)));
    if (p.m_AlternateSupportZ != 0)
        l.Add(track_op_metal_alternate(SLOPE_ALTERNATE_SEGMENT[d], SUPPORT, p.m_AlternateSupportZ));
    l.Add(slope_tunnel(p, d));
    l.Add(track_op_general(p.m_Top));
    return l;
}
constexpr auto SLOPE_TWINS = track_list_painters<slope_twin, 24>();

constexpr List slope(int i) {
    const Slope& p = SLOPES[i / 4];
    const int d = i & 3;
    const int a = d & 1;
    const uint32_t image = p.m_Image + uint32_t(d);
    const TrackPaintVariant chain = p.m_Chain != 0 ? track_lift(p.m_Chain) : TrackPaintVariant{};
    List l;
    l.Add(track_op_hand_over(SLOPE_TWINS[size_t(i)], TRACK_HAND_OVER_SAME));
    if (slope_high_side(d) && p.m_Shape == SLOPE_STEEP) {
        l.Add(track_op_box(T, image, 0, {0, 0}, track_axis_lengths(a ^ 1, 1, 32, 99), track_axis_box(a ^ 1, 27, 0)));
    } else {
        l.Add(track_op_box(T, image, 0, {0, 0}, track_axis_lengths(a, 32, 20, 4), track_axis_box(a, 0, 6), chain));
        if (slope_high_side(d) && p.m_Shape == SLOPE_MIDDLE)
            l.Add(track_op_box(T, image + 3, 0, {0, 0}, track_axis_lengths(a ^ 1, 1, 32, 67),
                               track_axis_box(a ^ 1, 27, 0)));
    }
    l.Add(track_op_metal_alternate(4, SUPPORT, 0, p.m_Extension));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(slope_tunnel(p, d));
    l.Add(track_op_general(p.m_Top));
    return l;
}
constexpr auto SLOPE_PAINTERS = track_list_painters<slope, 24>();
// The four directions of one track type.
constexpr auto slope_directions(int type) { return painters_of<4>(SLOPE_PAINTERS, size_t(type - 4) * 4); }

// ---- Banked track and its transitions (track types 18, 19, 24 to 27, 32; the others reversed) ------

enum BankTunnels : uint8_t {
    BANK_LEVEL,   // type 6 at h everywhere
    BANK_GENTLE,  // as the gentle slope from level
    BANK_STEEP,   // as the gentle slope into level
};
struct Bank {
    int m_Type;
    uint32_t m_Image;  // + direction
    uint8_t m_Second;  // directions (mask) that add a tall sprite at the far side, image + m_Step
    uint8_t m_Step;
    uint8_t m_Height;  // of the tall sprite
    uint32_t m_AlternateImage;
    int8_t m_AlternateBoxZ;
    int8_t m_Extension;
    int16_t m_AlternateSupportZ;
    bool m_AlternateAside;  // the twin's column beside the high end, else at the centre
    bool m_LeftSide;        // the twin takes the other side's row
    BankTunnels m_Tunnels;
    uint8_t m_Top;
};
constexpr Bank BANKS[7] = {
    {18, 0x3DFB, 0x3, 8, 27, 0x66D0, -2, 0, 36, false, false, BANK_LEVEL, 32},
    {19, 0x3DFF, 0xC, 4, 27, 0x66D4, -2, 0, 36, false, true, BANK_LEVEL, 32},
    {24, 0x3E07, 0x3, 4, 35, 0x66D8, 8, 3, 44, true, false, BANK_GENTLE, 48},
    {25, 0x3E0D, 0xC, 2, 35, 0x66DC, 8, 3, 44, true, true, BANK_GENTLE, 48},
    {26, 0x3E13, 0x3, 4, 35, 0x66E0, 8, 6, 44, true, false, BANK_STEEP, 40},
    {27, 0x3E19, 0xC, 2, 35, 0x66E4, 8, 6, 44, true, true, BANK_STEEP, 40},
    {32, 0x3E1F, 0, 0, 27, 0x66E8, -2, 0, 36, false, false, BANK_LEVEL, 32},  // 0 and 1: the tall sprite alone
};
// The twin's segments: the track's row and the row on the bank's low side.
constexpr uint16_t BANK_SEGMENTS[4] = {track_segs(2, 3, 4, 6, 7, 8), track_segs(1, 3, 4, 5, 7, 8),
                                       track_segs(0, 1, 4, 5, 6, 7), track_segs(0, 2, 4, 5, 6, 8)};

constexpr TrackPaintOp bank_tunnel(const Bank& p, int d) {
    const bool high = slope_high_side(d);
    switch (p.m_Tunnels) {
    case BANK_GENTLE: return track_op_tunnel(d & 1, high ? 8 : 6);
    case BANK_STEEP: return track_op_tunnel(d & 1, high ? 14 : 6, high ? 8 : -8);
    default: return track_op_tunnel(d & 1, LEVEL_TUNNEL);
    }
}

// Index i = piece x 4 + direction.
constexpr List bank_twin(int i) {
    const Bank& p = BANKS[i / 4];
    const int d = i & 3;
    const int a = d & 1;
    List l;
    l.Add(track_op_box(T, p.m_AlternateImage + uint32_t(d), ALTERNATE_Z, {0, 0}, track_axis_lengths(a, 32, 20, 4),
                       track_axis_box(a, 0, 6, p.m_AlternateBoxZ)));
    l.Add(track_op_block(BANK_SEGMENTS[p.m_LeftSide ? (d + 2) & 3 : d]));
    l.Add(
        track_op_metal_alternate(p.m_AlternateAside ? SLOPE_ALTERNATE_SEGMENT[d] : 4, SUPPORT, p.m_AlternateSupportZ));
    l.Add(bank_tunnel(p, d));
    l.Add(track_op_general(p.m_Top));
    return l;
}
constexpr auto BANK_TWINS = track_list_painters<bank_twin, 28>();

constexpr List bank(int i) {
    const Bank& p = BANKS[i / 4];
    const int d = i & 3;
    const int a = d & 1;
    const uint32_t image = p.m_Image + uint32_t(d);
    const TrackPaintOp tall = track_op_box(T, image + p.m_Step, 0, {0, 0}, track_axis_lengths(a, 32, 1, p.m_Height),
                                           track_axis_box(a, 0, 27));
    List l;
    l.Add(track_op_hand_over(BANK_TWINS[size_t(i)], TRACK_HAND_OVER_SAME));
    if (p.m_Type == 32 && d < 2) {
        l.Add(tall);
    } else {
        l.Add(track_op_box(T, image, 0, {0, 0}, track_axis_lengths(a, 32, 20, 4), track_axis_box(a, 0, 6)));
        if (p.m_Second & (1 << d))
            l.Add(tall);
    }
    l.Add(track_op_metal_alternate(4, SUPPORT, 0, p.m_Extension));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(bank_tunnel(p, d));
    l.Add(track_op_general(p.m_Top));
    return l;
}
constexpr auto BANK_PAINTERS = track_list_painters<bank, 28>();
constexpr auto bank_directions(int kind) { return painters_of<4>(BANK_PAINTERS, size_t(kind) * 4); }

// ---- S-bends (track types 38 and 39): directions 2 and 3 are 0 and 1 run backwards ----------------

struct BendTile {
    TrackPaintXYZ m_Length;
    TrackPaintXY m_Box;  // the box's x, y; plain tiles put it at the sprite
    bool m_Plain;
    int8_t m_Column;  // its segment, -1 none
    int8_t m_Extension;
    int8_t m_Tunnel;  // side, -1 none
    uint16_t m_Segments;
    uint16_t m_AlternateSegments;
};
// By type 38, 39, then k = direction x 4 + tile.
constexpr BendTile BEND_TILES[16] = {
    {{32, 20, 4}, {0, 6}, false, 4, 0, 0, ALL, track_segs(0, 4, 6, 7)},
    {{32, 26, 4}, {0, 0}, true, 5, 0, -1, ALL, track_segs(0, 1, 4, 5, 6, 7)},
    {{32, 26, 4}, {0, 6}, false, -1, 0, -1, ALL, track_segs(2, 3, 4, 6, 7, 8)},
    {{32, 20, 4}, {0, 6}, false, 4, 0, -1, ALL, track_segs(3, 4, 6, 7)},
    {{20, 32, 4}, {6, 0}, false, 4, 0, -1, track_segs(2, 4, 5, 8), track_segs(2, 4, 5, 8)},
    {{26, 32, 4}, {0, 0}, true, 6, 1, -1, track_segs(0, 2, 4, 5, 6, 8), track_segs(0, 2, 4, 5, 6, 8)},
    {{26, 32, 4}, {6, 0}, false, -1, 0, -1, track_segs(1, 3, 4, 5, 7, 8), track_segs(1, 3, 4, 5, 7, 8)},
    {{20, 32, 4}, {6, 0}, false, 4, 0, 1, track_segs(1, 4, 5, 8), track_segs(1, 4, 5, 8)},
    {{32, 20, 4}, {0, 6}, false, 4, 0, 0, ALL, track_segs(2, 4, 6, 7)},
    {{32, 26, 4}, {0, 6}, false, 8, 0, -1, ALL, track_segs(2, 3, 4, 6, 7, 8)},
    {{32, 26, 4}, {0, 0}, true, -1, 0, -1, ALL, track_segs(0, 1, 4, 5, 6, 7)},
    {{32, 20, 4}, {0, 6}, false, 4, 0, -1, ALL, track_segs(1, 4, 6, 7)},
    {{20, 32, 4}, {6, 0}, false, 4, 0, -1, track_segs(3, 4, 5, 8), track_segs(3, 4, 5, 8)},
    {{26, 32, 4}, {6, 0}, false, 7, 0, -1, track_segs(1, 3, 4, 5, 7, 8), track_segs(1, 3, 4, 5, 7, 8)},
    {{26, 32, 4}, {0, 0}, true, -1, 0, -1, track_segs(0, 2, 4, 5, 6, 8), track_segs(0, 2, 4, 5, 6, 8)},
    {{20, 32, 4}, {6, 0}, false, 4, 0, 1, track_segs(0, 4, 5, 8), track_segs(0, 4, 5, 8)},
};
constexpr uint32_t BEND_IMAGES[2] = {0x3DEB, 0x3DF3};
constexpr uint32_t BEND_ALTERNATE_IMAGES[2] = {0x66A4, 0x66AC};

// Index i = type x 8 + k.
constexpr List bend_twin(int i) {
    const BendTile& t = BEND_TILES[i];
    List l;
    l.Add(track_op_box(T, BEND_ALTERNATE_IMAGES[i / 8] + uint32_t(i % 8), ALTERNATE_Z, {0, 0}, t.m_Length,
                       {t.m_Box.m_X, t.m_Box.m_Y, -2}));
    l.Add(track_op_block(t.m_AlternateSegments));
    if (t.m_Column >= 0)
        l.Add(track_op_metal(t.m_Column, SUPPORT, ALTERNATE_SUPPORT_Z));
    if (t.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tunnel, LEVEL_TUNNEL));
    l.Add(track_op_general(32));
    return l;
}
constexpr auto BEND_TWINS = track_list_painters<bend_twin, 16>();

constexpr List bend(int i) {
    const BendTile& t = BEND_TILES[i];
    const uint32_t image = BEND_IMAGES[i / 8] + uint32_t(i % 8);
    List l;
    l.Add(track_op_hand_over(BEND_TWINS[size_t(i)], TRACK_HAND_OVER_SAME));
    if (t.m_Plain)
        l.Add(track_op_sprite(T, image, 0, {0, 0}, t.m_Length));
    else
        l.Add(track_op_box(T, image, 0, {0, 0}, t.m_Length, {t.m_Box.m_X, t.m_Box.m_Y, 0}));
    if (t.m_Column >= 0)
        l.Add(track_op_metal(t.m_Column, SUPPORT, 0, t.m_Extension));
    l.Add(track_op_block(t.m_Segments));
    if (t.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tunnel, LEVEL_TUNNEL));
    l.Add(track_op_general(32));
    return l;
}
constexpr auto BEND_PAINTERS = track_list_painters<bend, 16>();
constexpr auto bend_tiles(int type) { return painters_of<8>(BEND_PAINTERS, size_t(type) * 8); }
constexpr auto BEND_38 = bend_tiles(0);
constexpr auto BEND_39 = bend_tiles(1);

// ---- Four-tile quarter turns (track types 43 and 45, banked; 42 and 44 through them) --------------

// A drawing tile, numbered k = direction x 3 + its place among tiles 0, 2, 3 (tile 1 draws nothing).
struct TurnTile {
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    bool m_Column;
    int8_t m_Tunnel;  // side, -1 none
    uint16_t m_Segments;
    uint16_t m_AlternateSegments;
};
constexpr TurnTile TURN_TILES[12] = {
    {{32, 20, 4}, {0, 6, 0}, true, 0, ALL, track_segs(2, 4, 5, 6, 7)},
    {{16, 16, 4}, {16, 16, 0}, false, -1, track_segs(3, 4, 7, 8), track_segs(3, 4, 7, 8)},
    {{20, 32, 4}, {6, 0, 0}, true, 1, ALL, track_segs(1, 4, 5, 6, 8)},
    {{20, 32, 4}, {6, 0, 0}, true, -1, track_segs(3, 4, 5, 8), track_segs(3, 4, 5, 6, 8)},
    {{16, 16, 4}, {16, 0, 0}, false, -1, track_segs(1, 4, 5, 7), track_segs(1, 4, 5, 7)},
    {{32, 20, 4}, {0, 6, 0}, true, 0, ALL, track_segs(0, 4, 6, 7, 8)},
    {{32, 20, 4}, {0, 6, 0}, true, -1, ALL, track_segs(1, 4, 6, 7, 8)},
    {{16, 16, 4}, {0, 0, 0}, false, -1, track_segs(0, 4, 5, 6), track_segs(0, 4, 5, 6)},
    {{20, 32, 4}, {6, 0, 0}, true, -1, track_segs(2, 4, 5, 8), track_segs(2, 4, 5, 7, 8)},
    {{20, 32, 4}, {6, 0, 0}, true, 1, track_segs(0, 4, 5, 8), track_segs(0, 4, 5, 7, 8)},
    {{16, 16, 4}, {0, 16, 0}, false, -1, track_segs(2, 4, 6, 8), track_segs(2, 4, 6, 8)},
    {{32, 20, 4}, {0, 6, 0}, true, -1, track_segs(3, 4, 6, 7), track_segs(3, 4, 5, 6, 7)},
};
// The banked turn's tiles that stand tall or raised, and its two far-side sprites.
struct TurnBanked {
    int m_K;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    uint32_t m_Second;  // 0 none: the first sprite takes the box given here
};
constexpr TurnBanked TURN_BANKED[5] = {
    {5, {32, 1, 27}, {0, 27, 0}, 0x3E8D}, {6, {32, 1, 27}, {0, 27, 0}, 0},      {7, {16, 16, 2}, {0, 0, 27}, 0},
    {8, {1, 32, 27}, {27, 0, 0}, 0},      {9, {1, 32, 27}, {27, 0, 0}, 0x3E8E},
};
struct Turn {
    uint32_t m_Image;  // + k
    uint32_t m_AlternateImage;
    bool m_Banked;
};
constexpr Turn TURNS[2] = {{0x3E75, 0x6700, false}, {0x3E81, 0x670C, true}};

constexpr int turn_k(int i) {
    const int s = i & 3;
    return (i / 4 & 3) * 3 + (s == 0 ? 0 : s - 1);
}

// A turn's tile in the normal form, after its hand-over: the banked turn's tall or raised box or
// its far-side sprite where it has one.
template <size_t B>
constexpr void turn_normal(List& l, const Turn& p, const TurnTile& t, const TurnBanked (&banked)[B], int k) {
    const uint32_t image = p.m_Image + uint32_t(k);
    TrackPaintOp first = track_op_box(T, image, 0, {0, 0}, t.m_Length, t.m_Box);
    TrackPaintOp second{};
    bool has_second = false;
    if (p.m_Banked)
        for (const TurnBanked& b : banked)
            if (b.m_K == k) {
                if (b.m_Second != 0) {
                    second = track_op_box(T, b.m_Second, 0, {0, 0}, b.m_Length, b.m_Box);
                    has_second = true;
                } else {
                    first = track_op_box(T, image, 0, {0, 0}, b.m_Length, b.m_Box);
                }
            }
    l.Add(first);
    if (has_second)
        l.Add(second);
    if (t.m_Column)
        l.Add(track_op_metal(4, SUPPORT));
    l.Add(track_op_block(t.m_Segments));
    if (t.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tunnel, LEVEL_TUNNEL));
    l.Add(track_op_general(32));
}

// Index i = turn x 16 + direction x 4 + tile.
constexpr List turn_twin(int i) {
    const Turn& p = TURNS[i / 16];
    const TurnTile& t = TURN_TILES[turn_k(i)];
    List l;
    l.Add(track_op_box(T, p.m_AlternateImage + uint32_t(turn_k(i)), ALTERNATE_Z, {0, 0}, t.m_Length,
                       {t.m_Box.m_X, t.m_Box.m_Y, -2}));
    l.Add(track_op_block(t.m_AlternateSegments));
    if (t.m_Column)
        l.Add(track_op_metal(4, SUPPORT, ALTERNATE_SUPPORT_Z));
    if (t.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tunnel, LEVEL_TUNNEL));
    l.Add(track_op_general(32));
    return l;
}
constexpr auto TURN_TWINS = track_list_painters<turn_twin, 32>();

constexpr List turn(int i) {
    const Turn& p = TURNS[i / 16];
    List l;
    if ((i & 3) == 1) {
        l.Add(track_op_general(32));
        return l;
    }
    const int k = turn_k(i);
    const TurnTile& t = TURN_TILES[k];
    l.Add(track_op_hand_over(TURN_TWINS[size_t(i)], TRACK_HAND_OVER_SAME));
    turn_normal(l, p, t, TURN_BANKED, k);
    return l;
}
constexpr auto TURN_PAINTERS = track_list_painters<turn, 32>();
constexpr auto turn_tiles(int kind) { return painters_of<16>(TURN_PAINTERS, size_t(kind) * 16); }
constexpr auto TURN_43 = turn_tiles(0);
constexpr auto TURN_45 = turn_tiles(1);

// ---- Seven-tile quarter turns (track types 17 and 23, banked; 16 and 22 through them) -------------

// A drawing tile, numbered k = direction x 5 + its place among tiles 0, 2, 3, 5, 6 (tiles 1 and 4
// draw nothing).
constexpr TurnTile SEVEN_TILES[20] = {
    {{32, 20, 4}, {0, 6, 0}, true, 0, ALL, track_segs(2, 4, 5, 6, 7)},
    {{32, 16, 4}, {0, 16, 0}, false, -1, track_segs(2, 3, 4, 6, 7, 8), track_segs(2, 3, 4, 6, 7, 8)},
    {{16, 16, 4}, {0, 0, 0}, false, -1, track_segs(0, 4, 5, 6), track_segs(0, 4, 5, 6)},
    {{16, 32, 4}, {16, 0, 0}, false, -1, track_segs(1, 3, 4, 5, 7, 8), track_segs(1, 3, 4, 5, 7, 8)},
    {{20, 32, 4}, {6, 0, 0}, true, 1, ALL, track_segs(1, 4, 5, 6, 8)},
    {{20, 32, 4}, {6, 0, 0}, true, -1, track_segs(3, 4, 5, 8), track_segs(3, 4, 5, 6, 8)},
    {{16, 32, 4}, {16, 0, 0}, false, -1, track_segs(1, 3, 4, 5, 7, 8), track_segs(1, 3, 4, 5, 7, 8)},
    {{16, 16, 4}, {0, 16, 0}, false, -1, track_segs(2, 4, 6, 8), track_segs(2, 4, 6, 8)},
    {{32, 16, 4}, {0, 0, 0}, false, -1, track_segs(0, 1, 4, 5, 6, 7), track_segs(0, 1, 4, 5, 6, 7)},
    {{32, 20, 4}, {0, 6, 0}, true, 0, ALL, track_segs(0, 4, 6, 7, 8)},
    {{32, 20, 4}, {0, 6, 0}, true, -1, ALL, track_segs(1, 4, 6, 7, 8)},
    {{32, 16, 4}, {0, 0, 0}, false, -1, track_segs(0, 1, 4, 5, 6, 7), track_segs(0, 1, 4, 5, 6, 7)},
    {{16, 16, 4}, {16, 16, 0}, false, -1, track_segs(3, 4, 7, 8), track_segs(3, 4, 7, 8)},
    {{16, 32, 4}, {0, 0, 0}, false, -1, track_segs(0, 2, 4, 5, 6, 8), track_segs(0, 2, 4, 5, 6, 8)},
    {{20, 32, 4}, {6, 0, 0}, true, -1, track_segs(2, 4, 5, 8), track_segs(2, 4, 5, 7, 8)},
    {{20, 32, 4}, {6, 0, 0}, true, 1, track_segs(0, 4, 5, 8), track_segs(0, 4, 5, 7, 8)},
    {{16, 32, 4}, {0, 0, 0}, false, -1, track_segs(0, 2, 4, 5, 6, 8), track_segs(0, 2, 4, 5, 6, 8)},
    {{16, 16, 4}, {16, 0, 0}, false, -1, track_segs(1, 4, 5, 7), track_segs(1, 4, 5, 7)},
    {{32, 16, 4}, {0, 16, 0}, false, -1, track_segs(2, 3, 4, 6, 7, 8), track_segs(2, 3, 4, 6, 7, 8)},
    {{32, 20, 4}, {0, 6, 0}, true, -1, track_segs(3, 4, 6, 7), track_segs(3, 4, 5, 6, 7)},
};
// The banked turn's tiles that stand tall or raised (the normal form only), and its two far-side
// sprites.
constexpr TurnBanked SEVEN_BANKED[7] = {
    {9, {32, 1, 27}, {0, 27, 0}, 0x3E73},  {10, {32, 1, 27}, {0, 27, 0}, 0}, {11, {32, 16, 2}, {0, 0, 27}, 0},
    {12, {16, 16, 2}, {16, 16, 27}, 0},    {13, {16, 32, 2}, {0, 0, 27}, 0}, {14, {1, 32, 27}, {27, 0, 0}, 0},
    {15, {1, 32, 27}, {27, 0, 0}, 0x3E74},
};
constexpr Turn SEVEN_TURNS[2] = {{0x3E4B, 0x66EC, false}, {0x3E5F, 0x6718, true}};
constexpr int SEVEN_PLACE[7] = {0, -1, 1, 2, -1, 3, 4};

// Index i = turn x 28 + direction x 7 + tile; -1 for the tiles that draw nothing.
constexpr int seven_k(int i) {
    const int place = SEVEN_PLACE[i % 7];
    return place < 0 ? -1 : (i / 7 & 3) * 5 + place;
}

constexpr List seven_twin(int i) {
    const Turn& p = SEVEN_TURNS[i / 28];
    const int k = seven_k(i);
    List l;
    if (k < 0) {
        l.Add(track_op_general(32));
        return l;
    }
    const TurnTile& t = SEVEN_TILES[k];
    const uint32_t image = p.m_AlternateImage + uint32_t(k);
    // The banked turn's flat tiles go in with their box at the sprite.
    if (p.m_Banked && t.m_Box.m_X == 0 && t.m_Box.m_Y == 0)
        l.Add(track_op_sprite(T, image, ALTERNATE_Z, {0, 0}, t.m_Length));
    else
        l.Add(track_op_box(T, image, ALTERNATE_Z, {0, 0}, t.m_Length,
                           {t.m_Box.m_X, t.m_Box.m_Y, int8_t(p.m_Banked ? 0 : -2)}));
    l.Add(track_op_block(t.m_AlternateSegments));
    if (t.m_Column)
        l.Add(track_op_metal(4, SUPPORT, ALTERNATE_SUPPORT_Z));
    if (t.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tunnel, LEVEL_TUNNEL));
    l.Add(track_op_general(32));
    return l;
}
constexpr auto SEVEN_TWINS = track_list_painters<seven_twin, 56>();

constexpr List seven(int i) {
    const Turn& p = SEVEN_TURNS[i / 28];
    const int k = seven_k(i);
    List l;
    if (k < 0) {
        l.Add(track_op_general(32));
        return l;
    }
    const TurnTile& t = SEVEN_TILES[k];
    l.Add(track_op_hand_over(SEVEN_TWINS[size_t(i)], TRACK_HAND_OVER_SAME));
    turn_normal(l, p, t, SEVEN_BANKED, k);
    return l;
}
constexpr auto SEVEN_PAINTERS = track_list_painters<seven, 56>();
constexpr auto seven_tiles(int kind) { return painters_of<28>(SEVEN_PAINTERS, size_t(kind) * 28); }
constexpr auto SEVEN_17 = seven_tiles(0);
constexpr auto SEVEN_23 = seven_tiles(1);

// ---- Banked half turns one step up or down (track types 87 to 94): one form -----------------------

// Two banked quarter turns in a row, the second half a step higher or lower; the step comes from
// the elements' heights alone. A set holds one quarter turn's tiles for the four quarters, with
// the banked turns' geometry and its own images, column extensions and tunnel offsets.
struct HalfSet {
    uint32_t m_Image;  // + k
    uint32_t m_Seconds[2];
    int8_t m_FirstExtension, m_LastExtension;  // a quarter's first and last tile
    int8_t m_FirstTunnel, m_LastTunnel;
};
constexpr HalfSet HALF_SETS[4] = {
    {0x3F55, {0x3F61, 0x3F62}, 2, 6, 0, 8},  // run forwards by 88, backwards by 89
    {0x3F63, {0x3F6F, 0x3F70}, 6, 2, 8, 0},  // 90 and 87
    {0x3F29, {0x3F3D, 0x3F3E}, 1, 7, 0, 8},  // 92 and 93
    {0x3F3F, {0x3F53, 0x3F54}, 7, 1, 8, 0},  // 94 and 91
};
// The tiles that take one segment more than the level turns'.
struct HalfExtra {
    int m_K;
    int m_Segment;
};
constexpr HalfExtra HALF_EXTRA_4[4] = {{3, 7}, {8, 6}, {9, 6}, {11, 8}};
constexpr HalfExtra HALF_EXTRA_7[4] = {{5, 7}, {14, 6}, {15, 6}, {19, 8}};

template <size_t B>
constexpr List half_tile(const HalfSet& p, const TurnTile& t, const TurnBanked (&banked)[B],
                         const HalfExtra (&extra)[4], int k, bool first_tile) {
    const uint32_t image = p.m_Image + uint32_t(k);
    TrackPaintOp first = track_op_box(T, image, 0, {0, 0}, t.m_Length, t.m_Box);
    TrackPaintOp second{};
    bool has_second = false;
    int seconds = 0;
    for (const TurnBanked& b : banked) {
        if (b.m_Second != 0) {
            if (b.m_K == k) {
                second = track_op_box(T, p.m_Seconds[seconds], 0, {0, 0}, b.m_Length, b.m_Box);
                has_second = true;
            }
            ++seconds;
        } else if (b.m_K == k) {
            first = track_op_box(T, image, 0, {0, 0}, b.m_Length, b.m_Box);
        }
    }
    uint16_t segments = t.m_Segments;
    for (const HalfExtra& e : extra)
        if (e.m_K == k)
            segments = uint16_t(segments | (1u << e.m_Segment));
    List l;
    l.Add(first);
    if (has_second)
        l.Add(second);
    if (t.m_Column)
        l.Add(track_op_metal(4, SUPPORT, 0, first_tile ? p.m_FirstExtension : p.m_LastExtension));
    l.Add(track_op_block(segments));
    if (t.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tunnel, LEVEL_TUNNEL, first_tile ? p.m_FirstTunnel : p.m_LastTunnel));
    l.Add(track_op_general(32));
    return l;
}

constexpr List only_general() {
    List l;
    l.Add(track_op_general(32));
    return l;
}

// Index i = set x 16 + quarter x 4 + tile (sets 88 and 90).
constexpr List half_4(int i) {
    const int s = i & 3;
    if (s == 1)
        return only_general();
    const int k = turn_k(i & 15);
    return half_tile(HALF_SETS[i / 16], TURN_TILES[k], TURN_BANKED, HALF_EXTRA_4, k, s == 0);
}
constexpr auto HALF_4 = track_list_painters<half_4, 32>();

// Index i = set x 28 + quarter x 7 + tile (sets 92 and 94).
constexpr List half_7(int i) {
    const int k = seven_k(i % 28);
    if (k < 0)
        return only_general();
    return half_tile(HALF_SETS[2 + i / 28], SEVEN_TILES[k], SEVEN_BANKED, HALF_EXTRA_7, k, i % 7 == 0);
}
constexpr auto HALF_7 = track_list_painters<half_7, 56>();

// A type's painters, direction-major: forwards, tile s of direction d is quarter d's tile s, then
// quarter d + 1's; backwards, quarter d + 1's tiles run the other way, then quarter d's.
template <size_t N>
constexpr std::array<TrackPainter, N> half_type(const std::array<TrackPainter, N>& set_painters, int set,
                                                bool backwards) {
    constexpr int half = int(N) / 8;  // tiles of one quarter
    std::array<TrackPainter, N> tiles{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 2 * half; ++s) {
            const bool second = s >= half;
            const int t = second ? s - half : s;
            const int q = (d + ((second != backwards) ? 1 : 0)) & 3;
            const int u = backwards ? (half == 4 ? TRACK_MAP_M4 : TRACK_MAP_M7).m_Tiles[t] : t;
            tiles[size_t(d * 2 * half + s)] = set_painters[size_t(set * 4 * half + q * half + u)];
        }
    return tiles;
}
constexpr auto HALF_87 = half_type<32>(HALF_4, 1, true);
constexpr auto HALF_88 = half_type<32>(HALF_4, 0, false);
constexpr auto HALF_91 = half_type<56>(HALF_7, 1, true);
constexpr auto HALF_92 = half_type<56>(HALF_7, 0, false);

// ---- The piece with uprights (track type 114): level track over a plate, three posts -------------

using PostList = TrackPaintOpList<12>;
constexpr uint32_t PLATE = 0x20000000 | 0x57C7;  // its own colours, in ghost drawing too

constexpr void posts_ground(PostList& l, int a) {
    l.Add(track_op_sprite(TRACK_COLOUR_FIXED, PLATE, 0, {0, 0}, {32, 32, 2}));
    l.Add(track_op_metal(a == 0 ? 5 : 6, SUPPORT));
    l.Add(track_op_metal(a == 0 ? 8 : 7, SUPPORT));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
}
constexpr void posts_uprights(PostList& l, int d) { track_add_posts(l, d, TRACK_COLOUR_3, 3); }

// The twin stands the track 24 up on the same ground and posts, and takes the tile to 64.
constexpr PostList posts_twin(int d) {
    const int a = d & 1;
    PostList l;
    posts_ground(l, a);
    l.Add(track_op_box(T, 0x66A2 + uint32_t(a), ALTERNATE_Z, {0, 0}, track_axis_lengths(a, 32, 20, 4),
                       track_axis_box(a, 0, 6)));
    l.Add(track_op_tunnel(a, LEVEL_TUNNEL));
    posts_uprights(l, d);
    l.Add(track_op_general(64));
    return l;
}
constexpr auto POSTS_TWINS = track_list_painters<posts_twin, 4>();

constexpr PostList posts(int d) {
    const int a = d & 1;
    PostList l;
    l.Add(track_op_hand_over(POSTS_TWINS[size_t(d)], TRACK_HAND_OVER_SAME));
    l.Add(track_op_tunnel(a, LEVEL_TUNNEL));
    posts_ground(l, a);
    l.Add(
        track_op_box(T, 0x3DE1 + uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 20, 1), track_axis_box(a, 0, 6, 3)));
    posts_uprights(l, d);
    l.Add(track_op_general(48));
    return l;
}
constexpr auto POSTS = track_list_painters<posts, 4>();

// ---- Track given tile by tile in both forms (track types 133 to 171) -------------------------------

// A tile's normal form and its twin, each a tile of the shared tile table (the normal form's
// column before its segments are taken, the twin's after). A tile without a twin draws the same
// in either form.
struct FormTile {
    TrackPieceTile m_Normal;
    TrackPieceTile m_Twin;
    bool m_HasTwin = false;
};

template <auto TILE>
constexpr List form_twin(int i) {
    return track_tile_ops(TILE(i).m_Twin);
}
template <auto TILE, const auto& TWINS>
constexpr List form_normal(int i) {
    const FormTile t = TILE(i);
    const List ops = track_tile_ops(t.m_Normal);
    List l;
    if (t.m_HasTwin)
        l.Add(track_op_hand_over(TWINS[size_t(i)], TRACK_HAND_OVER_SAME));
    for (size_t k = 0; k < ops.size(); ++k)
        l.Add(ops.m_Ops[k]);
    return l;
}

constexpr TrackTileSprite tile_box(uint32_t image, int z, TrackPaintXY offset, TrackPaintXYZ length,
                                   TrackPaintBox box) {
    return {TRACK_TILE_BOX, image, int16_t(z), offset, length, box};
}
// The normal form's column stands on its own segment, the twin's beside it on a crossbeam.
constexpr TrackTileSupport tile_column(int segment, uint8_t op = TRACK_OP_METAL, int extension = 0) {
    return {int8_t(segment), op, SUPPORT, 0, int16_t(extension), true};
}
constexpr TrackTileSupport twin_column(int segment, int z, uint8_t op = TRACK_OP_METAL, int extension = 0) {
    return {int8_t(segment), op, SUPPORT, int16_t(z), int16_t(extension), false};
}

constexpr uint32_t ALTERNATE_SET = 0x28B5;  // the twins' images from the normal ones

// ---- Five-tile turns between straight and diagonal track (track types 133, 134, 137, 138) ---------

struct ToDiagonalTile {
    TrackPaintXYZ m_Length;  // x 0: the tile draws nothing
    TrackPaintXY m_Box;
    int8_t m_Column;  // segment, -1 none
    uint16_t m_Segments, m_AlternateSegments;
    int8_t m_Tunnel;  // side, -1 none
};
// By 133 (towards -y) and 134 (towards +y), then k = direction x 5 + tile; tile 3 draws nothing.
constexpr ToDiagonalTile TO_DIAGONAL[2][20] = {
    {
        {{32, 20, 4}, {0, 6}, 4, ALL, track_segs(4, 6, 7), 0},
        {{32, 16, 4}, {0, 0}, -1, ALL, track_segs(0, 1, 4, 5, 6, 7), -1},
        {{16, 16, 4}, {0, 16}, -1, track_segs(2, 3, 4, 6, 8), track_segs(2, 3, 4, 6, 8), -1},
        {{}, {}, -1, track_segs(1, 4, 5, 7), track_segs(1, 4, 5, 7), -1},
        {{16, 16, 4}, {16, 16}, 3, ALL, track_segs(3, 4, 5, 6, 7, 8), -1},
        {{20, 32, 4}, {6, 0}, 4, ALL, track_segs(4, 5, 8), -1},
        {{16, 34, 4}, {0, 0}, -1, track_segs(0, 2, 4, 5, 6, 8), track_segs(0, 2, 4, 5, 6, 8), -1},
        {{16, 16, 4}, {16, 16}, -1, track_segs(1, 3, 4, 7, 8), track_segs(1, 3, 4, 7, 8), -1},
        {{}, {}, -1, track_segs(0, 4, 5, 6), track_segs(0, 4, 5, 6), -1},
        {{18, 16, 4}, {16, 0}, 1, ALL, track_segs(1, 4, 5, 6, 7, 8), -1},
        {{32, 20, 4}, {0, 6}, 4, ALL, track_segs(4, 6, 7), -1},
        {{32, 16, 4}, {0, 16}, -1, ALL, track_segs(2, 3, 4, 6, 7, 8), -1},
        {{16, 16, 4}, {16, 0}, -1, track_segs(0, 1, 4, 5, 7), track_segs(0, 1, 4, 5, 7), -1},
        {{}, {}, -1, track_segs(2, 4, 6, 8), track_segs(2, 4, 6, 8), -1},
        {{16, 16, 4}, {0, 0}, 0, ALL, track_segs(0, 4, 5, 6, 7, 8), -1},
        {{20, 32, 4}, {6, 0}, 4, ALL, track_segs(4, 5, 8), 1},
        {{16, 32, 4}, {16, 0}, -1, track_segs(1, 3, 4, 5, 7, 8), track_segs(1, 3, 4, 5, 7, 8), -1},
        {{16, 16, 4}, {0, 0}, -1, track_segs(0, 2, 4, 5, 6), track_segs(0, 2, 4, 5, 6), -1},
        {{}, {}, -1, track_segs(3, 4, 7, 8), track_segs(3, 4, 7, 8), -1},
        {{16, 16, 4}, {0, 16}, 2, ALL, track_segs(2, 4, 5, 6, 7, 8), -1},
    },
    {
        {{32, 20, 4}, {0, 6}, 4, ALL, track_segs(4, 6, 7), 0},
        {{32, 16, 4}, {0, 16}, -1, ALL, track_segs(2, 3, 4, 6, 7, 8), -1},
        {{16, 16, 4}, {0, 0}, -1, track_segs(0, 1, 4, 5, 6), track_segs(0, 1, 4, 5, 6), -1},
        {{}, {}, -1, track_segs(3, 4, 7, 8), track_segs(3, 4, 7, 8), -1},
        {{16, 16, 4}, {16, 0}, 1, ALL, track_segs(1, 4, 5, 6, 7, 8), -1},
        {{20, 32, 4}, {6, 0}, 4, ALL, track_segs(4, 5, 8), -1},
        {{16, 32, 4}, {16, 0}, -1, track_segs(1, 3, 4, 5, 7, 8), track_segs(1, 3, 4, 5, 7, 8), -1},
        {{16, 16, 4}, {0, 16}, -1, track_segs(0, 2, 4, 6, 8), track_segs(0, 2, 4, 6, 8), -1},
        {{}, {}, -1, track_segs(1, 4, 5, 7), track_segs(1, 4, 5, 7), -1},
        {{16, 16, 4}, {0, 0}, 0, ALL, track_segs(0, 4, 5, 6, 7, 8), -1},
        {{32, 20, 4}, {0, 6}, 4, ALL, track_segs(4, 6, 7), -1},
        {{34, 16, 4}, {0, 0}, -1, ALL, track_segs(0, 1, 4, 5, 6, 7), -1},
        {{28, 28, 4}, {4, 4}, -1, track_segs(2, 3, 4, 7, 8), track_segs(2, 3, 4, 7, 8), -1},
        {{}, {}, -1, track_segs(0, 4, 5, 6), track_segs(0, 4, 5, 6), -1},
        {{16, 18, 4}, {0, 16}, 2, ALL, track_segs(2, 4, 5, 6, 7, 8), -1},
        {{20, 32, 4}, {6, 0}, 4, ALL, track_segs(4, 5, 8), 1},
        {{16, 32, 4}, {0, 0}, -1, track_segs(0, 2, 4, 5, 6, 8), track_segs(0, 2, 4, 5, 6, 8), -1},
        {{16, 16, 4}, {16, 0}, -1, track_segs(1, 3, 4, 5, 7), track_segs(1, 3, 4, 5, 7), -1},
        {{}, {}, -1, track_segs(2, 4, 6, 8), track_segs(2, 4, 6, 8), -1},
        {{16, 16, 4}, {16, 16}, 3, ALL, track_segs(3, 4, 5, 6, 7, 8), -1},
    },
};
// 133, 134, then their banked forms 137 and 138; one image per drawing tile, in tile order.
constexpr uint32_t TO_DIAGONAL_IMAGES[4] = {0x3E9F, 0x3E8F, 0x3EBF, 0x3EAF};
constexpr int TO_DIAGONAL_PLACE[5] = {0, 1, 2, -1, 3};
// The banked forms' normal boxes where they lean, and the twins' segments where they take the
// low side too.
struct ToDiagonalBanked {
    int m_Kind, m_K;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
};
constexpr ToDiagonalBanked TO_DIAGONAL_BANKED[] = {
    {2, 0, {32, 1, 27}, {0, 27, 0}},   {2, 5, {1, 32, 27}, {27, 0, 0}},  {2, 6, {16, 34, 1}, {0, 0, 27}},
    {2, 7, {16, 16, 1}, {16, 16, 27}}, {2, 9, {18, 16, 1}, {16, 0, 27}}, {3, 10, {32, 1, 27}, {0, 27, 0}},
    {3, 11, {34, 16, 1}, {0, 0, 27}},  {3, 12, {28, 28, 1}, {4, 4, 27}}, {3, 14, {16, 18, 1}, {0, 16, 27}},
    {3, 15, {1, 32, 27}, {27, 0, 0}},
};
struct ToDiagonalSegments {
    int m_Kind, m_K;
    uint16_t m_Segments;
};
constexpr ToDiagonalSegments TO_DIAGONAL_BANKED_SEGMENTS[] = {
    {2, 0, track_segs(4, 6, 7, 8)},  {2, 4, track_segs(2, 3, 4, 5, 6, 7, 8)},
    {2, 5, track_segs(4, 5, 7, 8)},  {2, 9, track_segs(1, 3, 4, 5, 6, 7, 8)},
    {2, 10, track_segs(4, 5, 6, 7)}, {2, 14, track_segs(0, 1, 4, 5, 6, 7, 8)},
    {2, 15, track_segs(4, 5, 6, 8)}, {2, 19, track_segs(0, 2, 4, 5, 6, 7, 8)},
    {3, 0, track_segs(4, 5, 6, 7)},  {3, 4, track_segs(0, 1, 4, 5, 6, 7, 8)},
    {3, 5, track_segs(4, 5, 6, 8)},  {3, 9, track_segs(0, 2, 4, 5, 6, 7, 8)},
    {3, 10, track_segs(4, 6, 7, 8)}, {3, 14, track_segs(1, 2, 4, 5, 6, 7, 8)},
    {3, 15, track_segs(4, 5, 7, 8)}, {3, 19, track_segs(1, 3, 4, 5, 6, 7, 8)},
};

// Index i = kind x 20 + k (133, 134, 137, 138).
constexpr FormTile to_diagonal_tile(int i) {
    const int kind = i / 20;
    const int k = i % 20;
    const ToDiagonalTile& t = TO_DIAGONAL[kind & 1][k];
    FormTile f;
    f.m_Normal.m_Segments = t.m_Segments;
    f.m_Normal.m_General = 32;
    f.m_Twin = f.m_Normal;
    if (t.m_Length.m_X == 0)
        return f;
    const uint32_t image = TO_DIAGONAL_IMAGES[kind] + uint32_t((k / 5) * 4 + TO_DIAGONAL_PLACE[k % 5]);
    TrackPaintXYZ length = t.m_Length;
    TrackPaintBox box{t.m_Box.m_X, t.m_Box.m_Y, 0};
    uint16_t alternate = t.m_AlternateSegments;
    for (const ToDiagonalBanked& b : TO_DIAGONAL_BANKED)
        if (b.m_Kind == kind && b.m_K == k) {
            length = b.m_Length;
            box = b.m_Box;
        }
    for (const ToDiagonalSegments& b : TO_DIAGONAL_BANKED_SEGMENTS)
        if (b.m_Kind == kind && b.m_K == k)
            alternate = b.m_Segments;
    f.m_HasTwin = true;
    f.m_Normal.m_Sprites[0] = tile_box(image, 0, {0, 0}, length, box);
    f.m_Twin.m_Sprites[0] =
        tile_box(image + ALTERNATE_SET, ALTERNATE_Z, {0, 0}, t.m_Length, {t.m_Box.m_X, t.m_Box.m_Y, -2});
    f.m_Twin.m_Segments = alternate;
    if (t.m_Column >= 0) {
        f.m_Normal.m_Support = tile_column(t.m_Column);
        f.m_Twin.m_Support = twin_column(t.m_Column, ALTERNATE_SUPPORT_Z);
    }
    if (t.m_Tunnel >= 0)
        f.m_Normal.m_Tunnels[0] = f.m_Twin.m_Tunnels[0] = {t.m_Tunnel, LEVEL_TUNNEL, 0};
    return f;
}
constexpr auto TO_DIAGONAL_TWINS = track_list_painters<form_twin<to_diagonal_tile>, 80>();
constexpr auto TO_DIAGONAL_PAINTERS = track_list_painters<form_normal<to_diagonal_tile, TO_DIAGONAL_TWINS>, 80>();
constexpr auto to_diagonal_tiles(int kind) { return painters_of<20>(TO_DIAGONAL_PAINTERS, size_t(kind) * 20); }
constexpr auto TO_DIAGONAL_133 = to_diagonal_tiles(0);
constexpr auto TO_DIAGONAL_134 = to_diagonal_tiles(1);
constexpr auto TO_DIAGONAL_137 = to_diagonal_tiles(2);
constexpr auto TO_DIAGONAL_138 = to_diagonal_tiles(3);

// ---- Diagonal track, level and sloped (track types 141 to 153) -------------------------------------

// One tile of the two by two block draws the whole track straddling the block's centre; tile 3
// carries the column; every tile takes the quarter at the centre.
struct Diagonal {
    uint32_t m_Images[4];   // by direction
    bool m_Chain;           // the lift's images 0x3E on
    bool m_AlternateChain;  // the twin's 0x1C on
    int8_t m_AlternateBoxZ;
    int8_t m_FlatDirection;     // the twin's box z is 0 there; -1 none
    uint8_t m_Column;           // the normal form's op
    int8_t m_Extensions[2];     // directions 0 and 2, 1 and 3
    uint8_t m_AlternateColumn;  // the simple one keeps the extension, the full one drops it
    int8_t m_AlternateColumnZ;
    uint8_t m_Top;
};
constexpr uint8_t FULL = TRACK_OP_METAL;
constexpr uint8_t SIMPLE = TRACK_OP_METAL_SIMPLE;
// By track type 141 to 153; the descents draw their climbs' images from the other end.
constexpr Diagonal DIAGONALS[13] = {
    {{0x3ECF, 0x3ED0, 0x3ED1, 0x3ED2}, true, true, -2, -1, FULL, {0, 0}, FULL, 36, 32},
    {{0x3EDB, 0x3EDC, 0x3EDD, 0x3EDE}, true, true, 16, -1, SIMPLE, {8, 8}, FULL, 48, 56},
    {{0x3EE7, 0x3EE8, 0x3EE9, 0x3EEA}, false, false, 64, 1, SIMPLE, {32, 36}, SIMPLE, 36, 104},
    {{0x3ED3, 0x3ED4, 0x3ED5, 0x3ED6}, true, true, 8, -1, SIMPLE, {0, 0}, FULL, 40, 48},
    {{0x3EDF, 0x3EE0, 0x3EE1, 0x3EE2}, false, false, 32, -1, SIMPLE, {16, 16}, SIMPLE, 36, 72},
    {{0x3EE3, 0x3EE4, 0x3EE5, 0x3EE6}, false, false, 32, -1, SIMPLE, {21, 21}, SIMPLE, 36, 72},
    {{0x3ED7, 0x3ED8, 0x3ED9, 0x3EDA}, true, true, 8, -1, SIMPLE, {4, 4}, FULL, 42, 56},
    {{0x3EDD, 0x3EDE, 0x3EDB, 0x3EDC}, true, false, 16, -1, SIMPLE, {8, 8}, FULL, 48, 56},
    {{0x3EE9, 0x3EEA, 0x3EE7, 0x3EE8}, false, false, 64, 3, SIMPLE, {24, 28}, SIMPLE, 36, 104},
    {{0x3ED9, 0x3EDA, 0x3ED7, 0x3ED8}, true, false, 8, -1, SIMPLE, {4, 4}, FULL, 42, 56},
    {{0x3EE5, 0x3EE6, 0x3EE3, 0x3EE4}, false, false, 32, -1, SIMPLE, {17, 17}, SIMPLE, 36, 72},
    {{0x3EE1, 0x3EE2, 0x3EDF, 0x3EE0}, false, false, 32, -1, SIMPLE, {8, 8}, SIMPLE, 36, 72},
    {{0x3ED5, 0x3ED6, 0x3ED3, 0x3ED4}, true, false, 8, -1, SIMPLE, {0, 0}, FULL, 40, 48},
};
// The one sprite with a box of its own: a quarter of the block, at the tile.
constexpr uint32_t DIAGONAL_QUARTER_IMAGE = 0x3EE4;

// Index i = type x 16 + direction x 4 + tile.
constexpr FormTile diagonal_tile(int i) {
    const Diagonal& p = DIAGONALS[i / 16];
    const int d = i / 4 & 3;
    const int s = i & 3;
    FormTile f;
    f.m_Normal.m_Segments = track_paint_diagonal_segments(d, s);
    f.m_Normal.m_General = p.m_Top;
    f.m_Twin = f.m_Normal;
    if (s == TRACK_PAINT_DIAGONAL_SPRITE_TILE[d]) {
        const uint32_t image = p.m_Images[d];
        const bool quarter = image == DIAGONAL_QUARTER_IMAGE;
        const int16_t at = quarter ? 0 : -16;
        const int16_t size = quarter ? 16 : 32;
        f.m_Normal.m_Sprites[0] = tile_box(image, 0, {-16, -16}, {size, size, 4}, {at, at, 0});
        if (p.m_Chain)
            f.m_Normal.m_Variant = track_lift(0x3E);
        f.m_Twin.m_Sprites[0] = tile_box(image + ALTERNATE_SET, ALTERNATE_Z, {-16, -16}, {size, size, 4},
                                         {at, at, d == p.m_FlatDirection ? 0 : p.m_AlternateBoxZ});
        if (p.m_AlternateChain)
            f.m_Twin.m_Variant = track_lift(0x1C);
        f.m_HasTwin = true;
    }
    if (s == 3) {
        const int segment = TRACK_PAINT_DIAGONAL_SUPPORT_SEGMENT[d];
        const int extension = p.m_Extensions[d & 1];
        f.m_Normal.m_Support = tile_column(segment, p.m_Column, extension);
        f.m_Twin.m_Support = twin_column(segment, p.m_AlternateColumnZ, p.m_AlternateColumn,
                                         p.m_AlternateColumn == SIMPLE ? extension : 0);
        f.m_HasTwin = true;
    }
    return f;
}
constexpr auto DIAGONAL_TWINS = track_list_painters<form_twin<diagonal_tile>, 13 * 16>();
constexpr auto DIAGONAL_PAINTERS = track_list_painters<form_normal<diagonal_tile, DIAGONAL_TWINS>, 13 * 16>();
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_SLOPED_TYPES, DIAGONAL_PAINTERS>();

// ---- Banked diagonal track and its transitions (track types 158 to 171) -----------------------------

// The diagonal block of the level and sloped diagonals; the leaning tiles add a slab under the track.
struct BankedDiagonalGroup {
    uint8_t m_Top;
    uint8_t m_Column;
    int8_t m_Extension;
    int8_t m_SlabZ;
    int8_t m_AlternateBoxZ;
    int8_t m_AlternateColumnZ;
};
constexpr BankedDiagonalGroup BANKED_DIAGONAL_GROUPS[3] = {
    {32, FULL, 0, 27, -2, 36},   // level
    {48, SIMPLE, 0, 35, 8, 40},  // a step up or down, low end banked
    {56, SIMPLE, 4, 35, 8, 42},  // a step up or down, high end banked
};
struct BankedDiagonal {
    uint8_t m_Group;
    int16_t m_Partner;  // the type whose images it draws from the other end; -1 its own
    uint32_t m_Images[4];
    int8_t m_SlabDirection;     // the direction that adds the slab
    uint32_t m_Slab;            // 0: the track is itself drawn as the slab
    uint32_t m_AlternateImage;  // + direction
    int8_t m_Extra[4];          // the level twins' one segment more, by direction (-1 none)
    int8_t m_ExtraTile;         // of the last direction (the others: tile 3)
};
// By track type 158 to 171.
constexpr BankedDiagonal BANKED_DIAGONALS[14] = {
    {0, -1, {0x3EEF, 0x3EF0, 0x3EF1, 0x3EF2}, 0, 0x3EF3, 0x67B4, {3, 1, 0, 2}, 3},      // 158
    {0, -1, {0x3EF4, 0x3EF5, 0x3EF6, 0x3EF7}, 2, 0x3EF8, 0x67B8, {0, 2, 3, 1}, 3},      // 159
    {0, 159, {}, 0, 0, 0, {3, 1, 0, 2}, 3},                                             // 160
    {0, 158, {}, 0, 0, 0, {0, 2, 3, 1}, 3},                                             // 161
    {1, -1, {0x3F03, 0x3F04, 0x3F05, 0x3F06}, 0, 0x3F07, 0x67C4, {-1, -1, -1, -1}, 3},  // 162
    {1, -1, {0x3F08, 0x3F09, 0x3F0A, 0x3F0B}, 2, 0x3F0C, 0x67C8, {-1, -1, -1, -1}, 3},  // 163
    {2, -1, {0x3EF9, 0x3EFA, 0x3EFB, 0x3EFC}, 0, 0x3EFD, 0x67BC, {-1, -1, -1, -1}, 3},  // 164
    {2, -1, {0x3EFE, 0x3EFF, 0x3F00, 0x3F01}, 2, 0x3F02, 0x67C0, {-1, -1, -1, -1}, 3},  // 165
    {2, 165, {}, 0, 0, 0, {-1, -1, -1, -1}, 3},                                         // 166
    {2, 164, {}, 0, 0, 0, {-1, -1, -1, -1}, 3},                                         // 167
    {1, 163, {}, 0, 0, 0, {-1, -1, -1, -1}, 3},                                         // 168
    {1, 162, {}, 0, 0, 0, {-1, -1, -1, -1}, 3},                                         // 169
    {0, -1, {0x3EEB, 0x3EEC, 0x3EED, 0x3EEE}, 0, 0, 0x67B0, {3, 1, 0, 2}, 3},           // 170
    {0, 170, {}, 0, 0, 0, {0, 2, 3, 1}, 2},                                             // 171
};

// Index i = (type - 158) x 16 + direction x 4 + tile.
constexpr FormTile banked_diagonal_tile(int i) {
    const BankedDiagonal& p = BANKED_DIAGONALS[i / 16];
    const BankedDiagonalGroup& g = BANKED_DIAGONAL_GROUPS[p.m_Group];
    const int d = i / 4 & 3;
    const int s = i & 3;
    FormTile f;
    f.m_Normal.m_Segments = track_paint_diagonal_segments(d, s);
    f.m_Normal.m_General = g.m_Top;
    f.m_Twin = f.m_Normal;
    if (s == TRACK_PAINT_DIAGONAL_SPRITE_TILE[d]) {
        const bool turned = p.m_Partner >= 0;
        const BankedDiagonal& art = turned ? BANKED_DIAGONALS[p.m_Partner - 158] : p;
        const int e = turned ? (d + 2) & 3 : d;
        const uint32_t image = art.m_Images[e];
        const TrackTileSprite slab =
            tile_box(art.m_Slab != 0 ? art.m_Slab : image, 0, {-16, -16}, {32, 32, 1}, {-16, -16, g.m_SlabZ});
        if (e == art.m_SlabDirection && art.m_Slab == 0) {
            f.m_Normal.m_Sprites[0] = slab;
        } else {
            f.m_Normal.m_Sprites[0] = tile_box(image, 0, {-16, -16}, {32, 32, 4}, {-16, -16, 0});
            if (e == art.m_SlabDirection)
                f.m_Normal.m_Sprites[1] = slab;
        }
        f.m_Twin.m_Sprites[0] = tile_box(art.m_AlternateImage + uint32_t(e), ALTERNATE_Z, {-16, -16}, {32, 32, 4},
                                         {-16, -16, g.m_AlternateBoxZ});
        f.m_HasTwin = true;
    }
    if (s == 3) {
        const int segment = TRACK_PAINT_DIAGONAL_SUPPORT_SEGMENT[d];
        f.m_Normal.m_Support = tile_column(segment, g.m_Column, g.m_Extension);
        f.m_Twin.m_Support = twin_column(segment, g.m_AlternateColumnZ);
        f.m_HasTwin = true;
    }
    const int extra_tile = d == 3 ? p.m_ExtraTile : 3;
    if (p.m_Extra[d] >= 0 && s == extra_tile) {
        f.m_Twin.m_Segments = uint16_t(f.m_Twin.m_Segments | (1u << p.m_Extra[d]));
        f.m_HasTwin = true;
    }
    return f;
}
constexpr auto BANKED_DIAGONAL_TWINS = track_list_painters<form_twin<banked_diagonal_tile>, 14 * 16>();
constexpr auto BANKED_DIAGONAL_PAINTERS =
    track_list_painters<form_normal<banked_diagonal_tile, BANKED_DIAGONAL_TWINS>, 14 * 16>();
constexpr auto BANKED_DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_BANKED_TYPES, BANKED_DIAGONAL_PAINTERS>();

// ---- Vertical track and the track into and out of it (track types 126 to 131) -----------------------

struct Vertical {
    uint32_t m_Image;  // the twin's 0x28AF on
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    TrackPaintXYZ m_AlternateLength;
    TrackPaintBox m_AlternateBox;
};
// By 127 (straight down), 129 (down into the steep slope) and 130 (up into the steep slope), then
// direction; 126, 128 and 131 are them from the other end.
constexpr Vertical VERTICALS[3][4] = {
    {
        {0x3F27, {2, 20, 32}, {24, 6, 8}, {32, 2, 32}, {0, 4, -18}},
        {0x3F28, {20, 2, 32}, {6, 4, 8}, {20, 32, 4}, {6, 0, 32}},
        {0x3F25, {2, 20, 32}, {4, 6, 8}, {32, 20, 4}, {0, 6, 32}},
        {0x3F26, {20, 2, 32}, {6, 24, 8}, {2, 32, 32}, {4, 0, -18}},
    },
    {
        {0x3F1F, {2, 20, 56}, {24, 6, 0}, {32, 2, 56}, {0, 4, -18}},
        {0x3F20, {20, 32, 4}, {6, 0, 0}, {20, 32, 4}, {6, 0, 56}},
        {0x3F1D, {32, 20, 4}, {0, 6, 0}, {32, 20, 4}, {0, 6, 56}},
        {0x3F1E, {20, 2, 56}, {6, 24, 0}, {2, 32, 56}, {4, 0, -18}},
    },
    {
        {0x3F21, {6, 20, 4}, {0, 6, 2}, {32, 20, 4}, {0, 6, 56}},
        {0x3F22, {20, 2, 32}, {6, 39, 8}, {2, 32, 56}, {4, 0, -18}},
        {0x3F23, {2, 20, 32}, {39, 6, 8}, {32, 2, 56}, {0, 4, -18}},
        {0x3F24, {20, 6, 4}, {6, 0, 2}, {20, 32, 4}, {6, 0, 56}},
    },
};
constexpr uint32_t VERTICAL_ALTERNATE_SET = 0x28AF;
constexpr uint8_t VERTICAL_TOPS[3][2] = {{32, 32}, {56, 72}, {80, 96}};  // normal, twin

// Index i = kind x 4 + direction. The straight drop opens the land's top; the others open an edge
// of the tile in the two directions whose low end lies on the land.
constexpr List vertical_ops(int i, bool twin) {
    const int kind = i / 4;
    const int d = i & 3;
    const Vertical& v = VERTICALS[kind][d];
    List l;
    if (twin)
        l.Add(track_op_box(T, v.m_Image + VERTICAL_ALTERNATE_SET, ALTERNATE_Z, {0, 0}, v.m_AlternateLength,
                           v.m_AlternateBox));
    else
        l.Add(track_op_box(T, v.m_Image, 0, {0, 0}, v.m_Length, v.m_Box));
    if (kind == 0)
        l.Add(track_op_tunnel(PAINT_TUNNEL_SIDE_SINGLE, LEVEL_TUNNEL, 32));
    if (kind == 1)
        l.Add(track_op_tunnel(PAINT_TUNNEL_SIDE_SINGLE, LEVEL_TUNNEL, 56));
    l.Add(track_op_block(track_straight_segs(d)));
    if (kind == 1 && (d == 1 || d == 2))
        l.Add(track_op_tunnel(d == 1 ? 1 : 0, twin ? 4 : 7, -8));
    if (kind == 2 && (d == 1 || d == 2))
        l.Add(track_op_tunnel(d == 1 ? 1 : 0, twin ? 5 : 8, 48));
    l.Add(track_op_general(VERTICAL_TOPS[kind][twin ? 1 : 0]));
    return l;
}
constexpr List vertical_twin(int i) { return vertical_ops(i, true); }
constexpr auto VERTICAL_TWINS = track_list_painters<vertical_twin, 12>();
// The straight drop's second tile draws nothing.
constexpr List vertical(int i) {
    List l;
    if (i < 4)
        l.Add(track_op_only_sequence(0));
    l.Add(track_op_hand_over(VERTICAL_TWINS[size_t(i)], TRACK_HAND_OVER_SAME));
    const List ops = vertical_ops(i, false);
    for (size_t k = 0; k < ops.size(); ++k)
        l.Add(ops.m_Ops[k]);
    return l;
}
constexpr auto VERTICAL_PAINTERS = track_list_painters<vertical, 12>();
constexpr TrackPainter VERTICAL_127[4] = {VERTICAL_PAINTERS[0], VERTICAL_PAINTERS[1], VERTICAL_PAINTERS[2],
                                          VERTICAL_PAINTERS[3]};
constexpr TrackPainter VERTICAL_129[4] = {VERTICAL_PAINTERS[4], VERTICAL_PAINTERS[5], VERTICAL_PAINTERS[6],
                                          VERTICAL_PAINTERS[7]};
constexpr TrackPainter VERTICAL_130[4] = {VERTICAL_PAINTERS[8], VERTICAL_PAINTERS[9], VERTICAL_PAINTERS[10],
                                          VERTICAL_PAINTERS[11]};
// The two-tile ends into the vertical: tile 0 as the one-tile type from the other end.
template <const auto& PAINTERS>
constexpr List vertical_end(int d) {
    List l;
    l.Add(track_op_only_sequence(0));
    l.Add(track_op_call(PAINTERS[size_t((d + 2) & 3)]));
    return l;
}
constexpr auto VERTICAL_128 = track_list_painters<vertical_end<VERTICAL_129>, 4>();
constexpr auto VERTICAL_131 = track_list_painters<vertical_end<VERTICAL_130>, 4>();

// ---- Track between the two forms (track types 187 to 190): one form -----------------------------------

// The track rolls over along three tiles: the first at h, the other two in the alternate form's
// place 24 up; the column stands on the first tile and aside on the last. 189 and 190 are 187 and
// 188 from the other end.
constexpr uint32_t ROLL_IMAGES[2][4][3] = {
    {{0x672F, 0x6730, 0x6731}, {0x6735, 0x6736, 0x6737}, {0x672E, 0x672D, 0x672C}, {0x6734, 0x6733, 0x6732}},
    {{0x673B, 0x673C, 0x673D}, {0x6741, 0x6742, 0x6743}, {0x673A, 0x6739, 0x6738}, {0x6740, 0x673F, 0x673E}},
};
constexpr uint16_t ROLL_SEGMENTS[4] = {track_segs(0, 1, 4, 5, 6, 7), track_segs(0, 2, 4, 5, 6, 8),
                                       track_segs(2, 3, 4, 6, 7, 8), track_segs(1, 3, 4, 5, 7, 8)};

// Index i = kind x 12 + direction x 3 + tile.
constexpr List roll(int i) {
    const int kind = i / 12;
    const int d = i / 3 & 3;
    const int s = i % 3;
    const int a = d & 1;
    const uint32_t image = ROLL_IMAGES[kind][d][s];
    const int z = s == 0 ? 0 : ALTERNATE_Z;
    const TrackPaintXY at = a ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6};
    List l;
    if (kind == 0 && d == 0 && s > 0)
        l.Add(track_op_box(T, image, z, at, track_axis_lengths(a, 32, 20, 4), track_axis_box(a, 0, 6)));
    else
        l.Add(track_op_sprite(T, image, z, at, track_axis_lengths(a, 32, 20, 4)));
    if (s == 0)
        l.Add(track_op_metal(4, SUPPORT));
    l.Add(track_op_block(ROLL_SEGMENTS[(d + 2 * kind) & 3]));
    if (s == 2)
        l.Add(track_op_metal(4, SUPPORT, ALTERNATE_SUPPORT_Z));
    if (s == 0 && (d == 0 || d == 3))
        l.Add(track_op_tunnel(d == 0 ? 0 : 1, LEVEL_TUNNEL));
    if (s == 2 && (d == 1 || d == 2))
        l.Add(track_op_tunnel(d == 1 ? 1 : 0, LEVEL_TUNNEL));
    l.Add(track_op_general(32));
    return l;
}
constexpr auto ROLL_PAINTERS = track_list_painters<roll, 24>();
constexpr auto roll_tiles(int kind) { return painters_of<12>(ROLL_PAINTERS, size_t(kind) * 12); }
constexpr auto ROLL_187 = roll_tiles(0);
constexpr auto ROLL_188 = roll_tiles(1);

// ---- Quarter loops between level and vertical (track types 206 and 253; 254 and 255 share them) ----

// The form bit picks the set: the descent draws the alternate images 16 up unless it is set, the
// climb the normal images unless it is set, then the alternate ones 16 down. The level end opens
// the land's edge at the sprite's height.
struct LoopTile {
    uint32_t m_Image;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    bool m_Tunnel;
    uint8_t m_Top;
};
// By direction and tile: the descent's alternate set, the normal set (by the descent's tiles) and
// the climb's alternate set.
constexpr LoopTile LOOP_DESCENT[4][3] = {
    {{0x67DA, {32, 20, 4}, {0, 6, 0}, true, 64},
     {0x67D9, {2, 20, 32}, {24, 6, 0}, false, 80},
     {0x67D8, {2, 20, 32}, {28, 6, 8}, false, 104}},
    {{0x67DD, {20, 2, 4}, {6, 0, 2}, false, 64},
     {0x67DC, {20, 2, 4}, {6, 0, 2}, false, 80},
     {0x67DB, {20, 2, 32}, {6, 0, 8}, false, 104}},
    {{0x67E0, {2, 20, 4}, {0, 6, 2}, false, 64},
     {0x67DF, {2, 20, 4}, {0, 6, 2}, false, 80},
     {0x67DE, {2, 20, 32}, {0, 6, 8}, false, 104}},
    {{0x67E3, {20, 32, 4}, {6, 0, 0}, true, 64},
     {0x67E2, {20, 2, 32}, {6, 24, 0}, false, 80},
     {0x67E1, {20, 2, 32}, {6, 29, 8}, false, 104}},
};
constexpr LoopTile LOOP_NORMAL[4][3] = {
    {{0x3F73, {32, 20, 4}, {0, 6, 24}, true, 48},
     {0x3F72, {2, 20, 32}, {-8, 6, 0}, false, 64},
     {0x3F71, {2, 20, 32}, {4, 6, 8}, false, 88}},
    {{0x3F76, {20, 2, 32}, {6, 24, 8}, false, 48},
     {0x3F75, {20, 2, 64}, {6, 24, 8}, false, 64},
     {0x3F74, {20, 2, 32}, {6, 24, 8}, false, 88}},
    {{0x3F79, {2, 20, 32}, {24, 6, 8}, false, 48},
     {0x3F78, {2, 20, 64}, {24, 6, 8}, false, 64},
     {0x3F77, {2, 20, 32}, {24, 6, 8}, false, 88}},
    {{0x3F7C, {20, 32, 4}, {6, 0, 24}, true, 48},
     {0x3F7B, {20, 2, 32}, {6, -8, 0}, false, 64},
     {0x3F7A, {20, 2, 32}, {6, 4, 8}, false, 88}},
};
constexpr LoopTile LOOP_CLIMB[4][3] = {
    {{0x67D8, {2, 20, 32}, {28, 6, 8}, false, 72},
     {0x67D9, {2, 20, 32}, {24, 6, 0}, false, 48},
     {0x67DA, {32, 20, 4}, {0, 6, 0}, true, 32}},
    {{0x67DB, {20, 2, 32}, {6, 0, 8}, false, 72},
     {0x67DC, {20, 2, 64}, {6, 0, 8}, false, 48},
     {0x67DD, {20, 2, 32}, {6, 0, 8}, false, 32}},
    {{0x67DE, {2, 20, 32}, {0, 6, 8}, false, 72},
     {0x67DF, {2, 20, 64}, {0, 6, 8}, false, 48},
     {0x67E0, {2, 20, 32}, {0, 6, 8}, false, 32}},
    {{0x67E1, {20, 2, 32}, {6, 28, 8}, false, 72},
     {0x67E2, {20, 2, 32}, {6, 24, 0}, false, 48},
     {0x67E3, {20, 32, 4}, {6, 0, 0}, true, 32}},
};
constexpr int LOOP_RISE = 16;

void loop_tile(const LoopTile& t, int direction, int32_t z, int32_t height) {
    paint_add_sprite_box(track_paint_track_colour() | t.m_Image, z, 0, 0, t.m_Length.m_X, t.m_Length.m_Y,
                         t.m_Length.m_Z, t.m_Box.m_X, t.m_Box.m_Y, t.m_Box.m_Z);
    paint_block_segments(track_segs(4, 5, 8));
    if (t.m_Tunnel)
        paint_push_tunnel(direction == 0 ? PAINT_TUNNEL_SIDE_LEFT : PAINT_TUNNEL_SIDE_RIGHT, uint16_t(z), LEVEL_TUNNEL,
                          16);
    paint_raise_general_support(uint16_t(height + t.m_Top));
}

template <int D, int S>
void loop_descent(const TileElement* element, int32_t, int32_t height, int32_t) {
    if (track_element_is_inverted(element))
        loop_tile(LOOP_NORMAL[D][S], D, height, height);
    else
        loop_tile(LOOP_DESCENT[D][S], D, height + LOOP_RISE, height);
}
template <int D, int S>
void loop_climb(const TileElement* element, int32_t, int32_t height, int32_t) {
    if (track_element_is_inverted(element))
        loop_tile(LOOP_CLIMB[D][S], D, height - LOOP_RISE, height);
    else
        loop_tile(LOOP_NORMAL[D][2 - S], D, height, height);
}
// The descent's fourth tile draws nothing.
template <int D>
constexpr std::array<TrackPainter, 4> LOOP_DESCENT_DIRECTION = {loop_descent<D, 0>, loop_descent<D, 1>,
                                                                loop_descent<D, 2>, nullptr};
template <int D>
constexpr std::array<TrackPainter, 3> LOOP_CLIMB_DIRECTION = {loop_climb<D, 0>, loop_climb<D, 1>, loop_climb<D, 2>};
template <typename A>
constexpr auto join4(const A& a, const A& b, const A& c, const A& d) {
    std::array<TrackPainter, 4 * std::tuple_size_v<A>> out{};
    size_t k = 0;
    for (const A* p : {&a, &b, &c, &d})
        for (TrackPainter t : *p)
            out[k++] = t;
    return out;
}
constexpr auto LOOP_206 =
    join4(LOOP_DESCENT_DIRECTION<0>, LOOP_DESCENT_DIRECTION<1>, LOOP_DESCENT_DIRECTION<2>, LOOP_DESCENT_DIRECTION<3>);
constexpr auto LOOP_253 =
    join4(LOOP_CLIMB_DIRECTION<0>, LOOP_CLIMB_DIRECTION<1>, LOOP_CLIMB_DIRECTION<2>, LOOP_CLIMB_DIRECTION<3>);

// ---- The table -------------------------------------------------------------------------------------

constexpr auto SLOPE_SET_PAINTERS = track_painters_join(slope_directions(4), slope_directions(5), slope_directions(6),
                                                        slope_directions(7), slope_directions(8), slope_directions(9));
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto BANK_SET_PAINTERS =
    track_painters_join(bank_directions(0), bank_directions(1), bank_directions(2), bank_directions(3),
                        bank_directions(4), bank_directions(5), bank_directions(6));
constexpr auto BANK_SET_ROWS = track_rows_family<TRACK_BANK_TYPES, BANK_SET_PAINTERS>();
constexpr TrackPaintRow RT55_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_STATION_FRONT, STATION_1),
    track_row(TRACK_TYPE_STATION_BACK, STATION_2),
    track_row_reuse(TRACK_TYPE_STATION_MIDDLE, TRACK_TYPE_STATION_BACK, 2),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, SEVEN_17),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_RIGHT, SEVEN_23),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, BEND_38),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, BEND_39),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_43),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_RIGHT, TURN_45),
    track_row(TRACK_TYPE_HALF_HELIX_SMALL_UP_LEFT, HALF_87),
    track_row(TRACK_TYPE_HALF_HELIX_SMALL_UP_RIGHT, HALF_88),
    track_row(TRACK_TYPE_HALF_HELIX_LARGE_UP_LEFT, HALF_91),
    track_row(TRACK_TYPE_HALF_HELIX_LARGE_UP_RIGHT, HALF_92),
    track_row(TRACK_TYPE_BRAKES, SPECIAL_99),
    track_row(TRACK_TYPE_ONE_PER_RIDE, POSTS),
    track_row_direct_reuse(TRACK_TYPE_VERTICAL_UP, TRACK_TYPE_VERTICAL_DOWN, 2),
    track_row_direct(TRACK_TYPE_VERTICAL_DOWN, 2, VERTICAL_127),
    track_row_direct(TRACK_TYPE_STEEP_TO_VERTICAL_UP, 2, VERTICAL_128),
    track_row(TRACK_TYPE_VERTICAL_TO_STEEP_DOWN, VERTICAL_129),
    track_row(TRACK_TYPE_VERTICAL_TO_STEEP_UP, VERTICAL_130),
    track_row_direct(TRACK_TYPE_STEEP_TO_VERTICAL_DOWN, 2, VERTICAL_131),
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, TO_DIAGONAL_133),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, TO_DIAGONAL_134),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_LEFT, TO_DIAGONAL_137),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_RIGHT, TO_DIAGONAL_138),
    track_row(TRACK_TYPE_TWIST_FALLING_LEFT, ROLL_187),
    track_row(TRACK_TYPE_TWIST_FALLING_RIGHT, ROLL_188),
    track_row(TRACK_TYPE_DIVE_96, LOOP_206),
    track_row(TRACK_TYPE_BLOCK_BRAKES, SPECIAL_216),
    track_row(TRACK_TYPE_RISE_OVER_96, LOOP_253),
    track_row_shared(TRACK_TYPE_DIVE_128, TRACK_TYPE_DIVE_96),
    track_row_shared(TRACK_TYPE_RISE_OVER_128_B, TRACK_TYPE_RISE_OVER_96),
};

constexpr auto RT55_TABLE_ROWS =
    track_rows_with_reverses<RT55_ROWS, DIAGONAL_ROWS, BANKED_DIAGONAL_ROWS, SLOPE_SET_ROWS, BANK_SET_ROWS>();

}  // namespace

using Rt55Table = TrackPaintExpansion<RT55_TABLE_ROWS>;
TRACK_PAINT_RIDE_TYPE(55, Rt55Table);
TRACK_PAINT_RIDE_TYPE(56, Rt55Table);
