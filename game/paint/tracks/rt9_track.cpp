// Ride type 9: a track on wooden supports (type 0 along x, 1 along y, 2-5 under the corners of
// the turns); only the climbing and falling 2 x 2 turns stand on a metal column. The slopes'
// supports carry special pieces, some hung on the track sprite. Nothing reads byte 6 (no
// alternate form) or byte 1; the stations lay the low platforms of the shared station routine
// beside their track. The table ends at track type 65: the types past it paint nothing.
#include <array>
#include <iterator>

#include "game/map/tile_element.h"
#include "game/paint/paint_supports.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using List = TrackPaintOpList<8>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr uint32_t LEVEL_TRACK = 0x6FA8;  // + 1 along y

constexpr TrackPaintXY axis_offset(int a, int x, int y) {
    return a ? TrackPaintXY{int16_t(y), int16_t(x)} : TrackPaintXY{int16_t(x), int16_t(y)};
}

// ---- Flat track (track type 0) ---------------------------------------------------------------------

// One painter per axis; the segments beside the track stay free at the track's height.
constexpr List flat(int a) {
    const uint16_t taken = track_straight_segs(a);
    List l;
    l.Add(track_op_sprite(T, LEVEL_TRACK + uint32_t(a), 0, axis_offset(a, 0, 6), track_axis_lengths(a, 32, 20, 2)));
    l.Add(track_op_wooden(a));
    l.Add(track_op_block(taken));
    l.Add(track_op_segments(uint16_t(PAINT_SEGMENTS_ALL & ~taken), 0, PAINT_SUPPORT_SLOPE_FLAT));
    l.Add(track_op_tunnel(a, 0));
    l.Add(track_op_general(32));
    return l;
}
constexpr auto FLAT_AXES = track_list_painters<flat, 2>();
constexpr std::array<TrackPainter, 4> FLAT = {FLAT_AXES[0], FLAT_AXES[1], FLAT_AXES[0], FLAT_AXES[1]};

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

// The slab two below the track with its box from the track's height, the track chained to it,
// the column, every segment, the tunnel; the walls, roof and end posts are the low platforms'
// at lift 5.
constexpr List station_base(int a) {
    List l;
    l.Add(track_op_box(TRACK_COLOUR_3, 0x57C3 + uint32_t(a), -2, {0, 0}, track_axis_lengths(a, 32, 28, 2),
                       track_axis_box(a, 0, 2, 2)));
    l.Add(track_op_child(T, LEVEL_TRACK + uint32_t(a), 0, axis_offset(a, 0, 6), track_axis_lengths(a, 32, 20, 2),
                         {0, 0, 0}));
    l.Add(track_op_wooden(a));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(a, 6));
    return l;
}
constexpr List STATION_BASE[2] = {station_base(0), station_base(1)};
constexpr auto STATION_PAINTERS = TrackPlatformStation<STATION_BASE>::painters();

// ---- Slopes (track types 4-9, 62, 63; 10-15, 64, 65 run them the other way) --------------------------

// The boxes of a slope's sprites: A, B low along x and y; C, D the tall sprites of the steepest
// climb; E, F the steep climbs' two layers.
struct Layer {
    TrackPaintXY m_Offset;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
};
struct Geometry {
    Layer m_First, m_Second;  // second: none when its lengths are 0
};
constexpr Geometry A = {{{0, 2}, {32, 25, 2}, {0, 3, 0}}, {}};
constexpr Geometry B = {{{2, 0}, {25, 32, 2}, {3, 0, 0}}, {}};
constexpr Geometry C = {{{6, 0}, {24, 2, 94}, {4, 28, -16}}, {}};
constexpr Geometry D = {{{0, 6}, {2, 24, 94}, {28, 4, -16}}, {}};
constexpr Geometry E = {{{6, 0}, {24, 2, 44}, {4, 28, 2}}, {{6, 0}, {2, 32, 44}, {4, 0, 0}}};
constexpr Geometry F = {{{0, 6}, {2, 24, 44}, {28, 4, 2}}, {{0, 6}, {32, 2, 44}, {0, 4, 0}}};

struct SlopeTile {
    uint32_t m_Image, m_Second;  // second: only with a two-layer geometry
    const Geometry* m_Geometry;
    int8_t m_TunnelType, m_TunnelOffset;
};
struct Slope {
    int m_Type;
    uint8_t m_Special;  // of direction 0; one on per direction
    int16_t m_Top;
    SlopeTile m_Tiles[4];
};
constexpr Slope SLOPES[] = {
    {4, 9, 56, {{0x6FAA, 0, &A, 1, -8}, {0x6FB6, 0, &B, 2, 8}, {0x6FAE, 0, &A, 2, 8}, {0x6FB8, 0, &B, 1, -8}}},
    {5, 21, 104, {{0x6FAB, 0, &A, 1, -8}, {0x6FB7, 0, &C, 2, 56}, {0x6FAF, 0, &D, 2, 56}, {0x6FB9, 0, &B, 1, -8}}},
    {6, 1, 48, {{0x6FAC, 0, &A, 0, 0}, {0x6FBA, 0, &B, 2, 0}, {0x6FB0, 0, &A, 2, 0}, {0x6FBC, 0, &B, 0, 0}}},
    {7,
     13,
     72,
     {{0x6FAD, 0, &A, 1, -8}, {0x6FC4, 0x6FBB, &E, 2, 24}, {0x6FC2, 0x6FB1, &F, 2, 24}, {0x6FBD, 0, &B, 1, -8}}},
    {8,
     17,
     72,
     {{0x6FB5, 0, &A, 1, -8}, {0x6FC5, 0x6FC1, &E, 2, 24}, {0x6FC3, 0x6FB3, &F, 2, 24}, {0x6FBF, 0, &B, 1, -8}}},
    {9, 5, 40, {{0x6FB4, 0, &A, 0, -8}, {0x6FC0, 0, &B, 12, 8}, {0x6FB2, 0, &A, 12, 8}, {0x6FBE, 0, &B, 0, -8}}},
    {62,
     29,
     64,
     {{0x6FC6, 0, &A, 0, 0}, {0x6FC7, 0x6FCA, &E, 2, 24}, {0x6FC8, 0x6FCB, &F, 2, 24}, {0x6FC9, 0, &B, 0, 0}}},
    {63,
     33,
     72,
     {{0x6FCC, 0, &A, 1, -8}, {0x6FCD, 0x6FD0, &E, 0, 24}, {0x6FCE, 0x6FD1, &F, 0, 24}, {0x6FCF, 0, &B, 1, -8}}},
};
// Every slope sprite has its lift twin 40 on.
constexpr TrackPaintVariant SLOPE_LIFT = track_lift(40);

// Index i = slope x 4 + painted direction. The special pieces of directions 1 and 2 hang on
// the first sprite, so it is the anchor there.
constexpr List slope(int i) {
    const Slope& p = SLOPES[i / 4];
    const int d = i & 3;
    const SlopeTile& t = p.m_Tiles[d];
    const Layer& first = t.m_Geometry->m_First;
    const Layer& second = t.m_Geometry->m_Second;
    List l;
    l.Add(track_op_box(T, t.m_Image, 0, first.m_Offset, first.m_Length, first.m_Box, SLOPE_LIFT));
    if (d == 1 || d == 2)
        l.Add(track_op_anchor());
    if (second.m_Length.m_X != 0)
        l.Add(track_op_box(T, t.m_Second, 0, second.m_Offset, second.m_Length, second.m_Box, SLOPE_LIFT));
    l.Add(track_op_wooden(d & 1, p.m_Special + d));
    l.Add(track_op_tunnel(d & 1, t.m_TunnelType, t.m_TunnelOffset));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_general(p.m_Top));
    return l;
}
constexpr auto SLOPE_PAINTERS = track_list_painters<slope, 4 * std::size(SLOPES)>();
template <int TYPE>
constexpr std::array<TrackPainter, 4> slope_of() {
    size_t k = 0;
    while (SLOPES[k].m_Type != TYPE)
        ++k;
    return {SLOPE_PAINTERS[4 * k], SLOPE_PAINTERS[4 * k + 1], SLOPE_PAINTERS[4 * k + 2], SLOPE_PAINTERS[4 * k + 3]};
}
constexpr auto SLOPE_62 = slope_of<62>();
constexpr auto SLOPE_63 = slope_of<63>();

// ---- Turns (track types 42, 43, 46-51) -------------------------------------------------------------

// A tile of the flat 2 x 2 turn: its sprite (the box from the sprite's offset), the wooden column
// of the end tiles, segments and tunnel. Tile 1, which the track only grazes, only raises the
// general support.
struct TurnTile {
    uint32_t m_Image;  // 0: none
    TrackPaintXY m_Offset;
    int8_t m_LengthX, m_LengthY;
    int8_t m_Support;  // wooden type; -1: none
    uint16_t m_Segments;
    TrackPaintTunnel m_Tunnel;
};
constexpr uint16_t ALL = PAINT_SEGMENTS_ALL;
constexpr TurnTile GRAZED = {0, {}, 0, 0, -1, 0, {}};

// Direction-major: [d x 4 + s]. Type 42 is it turned by one, tiles mirrored.
constexpr TurnTile TURN_43[] = {
    {0x6FFE, {0, 6}, 32, 20, 4, ALL, {0, 0, 0}},
    GRAZED,
    {0x6FFF, {16, 16}, 16, 16, -1, track_segs(3, 4, 7, 8), {}},
    {0x7000, {6, 0}, 20, 32, 4, ALL, {1, 0, 0}},

    {0x7001, {6, 0}, 20, 32, 5, uint16_t(ALL & ~track_segs(7)), {}},
    GRAZED,
    {0x7002, {16, 0}, 16, 16, -1, track_segs(1, 4, 5, 7), {}},
    {0x7003, {0, 6}, 32, 20, 5, ALL, {0, 0, 0}},

    {0x7004, {0, 6}, 32, 20, 2, ALL, {}},
    GRAZED,
    {0x7005, {0, 0}, 16, 16, -1, track_segs(0, 4, 5, 6), {}},
    {0x7006, {6, 0}, 20, 32, 2, ALL, {}},

    {0x7007, {6, 0}, 20, 32, 3, ALL, {1, 0, 0}},
    GRAZED,
    {0x7008, {0, 16}, 16, 16, -1, track_segs(2, 4, 6, 8), {}},
    {0x7009, {0, 6}, 32, 20, 3, ALL, {}},
};
constexpr List turn_43(int i) {
    const TurnTile& t = TURN_43[i];
    List l;
    if (t.m_Image != 0)
        l.Add(track_op_sprite(T, t.m_Image, 0, t.m_Offset, {t.m_LengthX, t.m_LengthY, 2}));
    if (t.m_Support >= 0)
        l.Add(track_op_wooden(t.m_Support));
    if (t.m_Segments != 0)
        l.Add(track_op_block(t.m_Segments));
    track_add_tunnel(l, t.m_Tunnel);
    l.Add(track_op_general(32));
    return l;
}
constexpr auto TURN_43_PAINTERS = track_list_painters<turn_43, 16>();

// The climbing (47) and falling (49) turns: the end tiles by direction, tile 0 then tile 3, on
// one metal column (the middle tiles only raise the general support); their lift images are
// 16 on. 46 and 48 are 49 and 47 turned by one.
struct ClimbTile {
    bool m_AlongY;  // the sprite at (6, 0), 20 x 32, else at (0, 6), 32 x 20
    uint16_t m_Segments;
    TrackPaintTunnel m_Climbing, m_Falling;
};
constexpr TrackPaintTunnel LOW_X = {0, 1, -8}, LOW_Y = {1, 1, -8}, HIGH_X = {0, 2, 8}, HIGH_Y = {1, 2, 8};
// Index: direction x 2 + (0 for tile 0, 1 for tile 3).
constexpr ClimbTile CLIMB_ENDS[8] = {
    {false, track_segs(2, 4, 6, 7), LOW_X, HIGH_X}, {true, track_segs(1, 4, 5, 8), HIGH_Y, LOW_Y},
    {true, track_segs(3, 4, 5, 8), {}, {}},         {false, track_segs(0, 4, 6, 7), HIGH_X, LOW_X},
    {false, track_segs(1, 4, 6, 7), {}, {}},        {true, track_segs(2, 4, 5, 8), {}, {}},
    {true, track_segs(0, 4, 5, 8), LOW_Y, HIGH_Y},  {false, track_segs(3, 4, 6, 7), {}, {}},
};

template <bool FALLING>
constexpr List climb(int i) {
    const int d = i / 4;
    const int s = i & 3;
    List l;
    if (s == 1 || s == 2) {
        l.Add(track_op_general(56));
        return l;
    }
    const int end = d * 2 + (s == 3 ? 1 : 0);
    const ClimbTile& t = CLIMB_ENDS[end];
    const uint32_t image = (FALLING ? 0x63F6 : 0x63EE) + uint32_t(end);
    l.Add(track_op_sprite(T, image, 0, t.m_AlongY ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6},
                          track_axis_lengths(t.m_AlongY, 32, 20, 2), track_lift(16)));
    l.Add(track_op_metal(4, 0, 0, 8));
    l.Add(track_op_block(t.m_Segments));
    track_add_tunnel(l, FALLING ? t.m_Falling : t.m_Climbing);
    l.Add(track_op_general(72));
    return l;
}
constexpr auto CLIMB_47 = track_list_painters<climb<false>, 16>();
constexpr auto FALL_49 = track_list_painters<climb<true>, 16>();

// Quarter turns within one tile (51 is 50 turned by three).
constexpr List turn_50(int d) {
    constexpr int SUPPORT[4] = {5, 2, 3, 4};
    List l;
    if (d == 0)
        l.Add(track_op_box(T, 0x6FFA, 0, {6, 0}, {26, 24, 2}, {6, 2, 0}));
    else if (d == 1)
        l.Add(track_op_sprite(T, 0x6FFB, 0, {0, 0}, {26, 26, 2}));
    else if (d == 2)
        l.Add(track_op_box(T, 0x6FFC, 0, {0, 6}, {24, 26, 2}, {2, 6, 0}));
    else
        l.Add(track_op_sprite(T, 0x6FFD, 0, {6, 6}, {24, 24, 2}));
    l.Add(track_op_wooden(SUPPORT[d]));
    l.Add(track_op_block(ALL));
    if (d == 0 || d == 3)
        l.Add(track_op_tunnel(0, 0));
    if (d == 2 || d == 3)
        l.Add(track_op_tunnel(1, 0));
    l.Add(track_op_general(32));
    return l;
}
constexpr auto TURN_50 = track_list_painters<turn_50, 4>();

// ---- The table ------------------------------------------------------------------------------------

constexpr auto SLOPE_SET_PAINTERS =
    track_painters_join(slope_of<4>(), slope_of<5>(), slope_of<6>(), slope_of<7>(), slope_of<8>(), slope_of<9>());
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
constexpr TrackPaintRow RT9_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_43_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_UP_RIGHT, CLIMB_47),
    track_row(TRACK_TYPE_TURN_SMALL_DOWN_RIGHT, FALL_49),
    track_row(TRACK_TYPE_TURN_TINY_LEFT, TURN_50),
    track_row(TRACK_TYPE_FLAT_TO_STEEP_UP, SLOPE_62),
    track_row(TRACK_TYPE_STEEP_UP_TO_FLAT, SLOPE_63),
};
// With their reverses the table ends at 65: the types past it paint nothing on this ride type.
}  // namespace

TRACK_PAINT_RIDE_TYPE_ROWS(9, RT9_ROWS, STATION_ROWS, SLOPE_SET_ROWS);
