// Ride type 6: a small level-and-sloped track drawn at the element's height, with no lift
// images of its own, on metal columns of type 3 that are asked for before their segments are
// taken (so each stands at the segment named). One-tile pieces stand a column on every other
// tile only; stations lie on a slab two below the track between two platform edges.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/paint/tracks/track_row_families.h"
#include "game/paint/tracks/track_tile_table.h"

namespace {

using List = TrackPaintOpList<8>;
using Tile = TrackPieceTile;
using Tunnel = TrackPaintTunnel;

constexpr uint8_t COLUMN = 3;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr uint8_t P = TRACK_COLOUR_3;

constexpr Tunnel L(int type, int offset = 0) { return {0, uint8_t(type), int8_t(offset)}; }
constexpr Tunnel R(int type, int offset = 0) { return {1, uint8_t(type), int8_t(offset)}; }

// ---- Level track (0) and the one-tile slopes (4, 6, 9; 10, 15, 12 through them) -------------------

// A one-tile piece by direction: image, column extension, tunnel; its general height.
struct Single {
    uint32_t m_Images[4];
    int16_t m_Extension;
    Tunnel m_Tunnels[4];
    int16_t m_General;
};

constexpr Single LEVEL = {{23270, 23271, 23270, 23271}, 0, {L(6), R(6), L(6), R(6)}, 32};
constexpr Single SLOPE_4 = {{23292, 23298, 23294, 23299}, 8, {L(7, -8), R(8, 8), L(8, 8), R(7, -8)}, 56};
constexpr Single SLOPE_6 = {{23293, 23300, 23295, 23301}, 3, {L(6), R(8), L(8), R(6)}, 48};
constexpr Single SLOPE_9 = {{23297, 23303, 23296, 23302}, 6, {L(6, -8), R(14, 8), L(14, 8), R(6, -8)}, 40};

template <const Single& S>
constexpr List single(int d) {
    Tile t;
    t.m_Sprites[0] = {TRACK_TILE_SPRITE,
                      S.m_Images[d],
                      0,
                      (d & 1) ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6},
                      track_axis_lengths(d, 32, 20, 4),
                      {}};
    t.m_Segments = track_straight_segs(d);
    t.m_Support = {4, TRACK_OP_METAL_ALTERNATE, COLUMN, 0, S.m_Extension, true};
    t.m_Tunnels[0] = S.m_Tunnels[d];
    t.m_General = S.m_General;
    return track_tile_ops(t);
}

// Directions 2 and 3 of level track are 0 and 1.
constexpr auto LEVEL_ALL = track_list_painters<single<LEVEL>, 2>();
constexpr std::array<TrackPainter, 4> LEVEL_PAINTERS = {LEVEL_ALL[0], LEVEL_ALL[1], LEVEL_ALL[0], LEVEL_ALL[1]};

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

// The slab two below the track with its box from the track's height, the track as its child,
// two columns, every segment, the tunnel.
constexpr TrackPaintOpList<6> station_base(int a) {
    TrackPaintOpList<6> l;
    l.Add(
        track_op_box(P, 22467 + uint32_t(a), -2, {0, 0}, track_axis_lengths(a, 32, 28, 3), track_axis_box(a, 0, 2, 2)));
    l.Add(track_op_child(T, 23270 + uint32_t(a), 0, a ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6},
                         track_axis_lengths(a, 32, 20, 3), {0, 0, 0}));
    l.Add(track_op_metal(a ? 6 : 5, COLUMN));
    l.Add(track_op_metal(a ? 7 : 8, COLUMN));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(a, 6));
    return l;
}
constexpr TrackPaintOpList<6> STATION_BASE[2] = {station_base(0), station_base(1)};
constexpr auto STATION_PAINTERS = TrackPlatformStation<STATION_BASE>::painters();

// ---- Level pieces of several tiles: turns, sideways shifts, turns onto the diagonal ----------------

// One tile: image (0: none), where it stands (the sprite's offset, or the box's for the
// turns onto the diagonal), its length across, the segments it takes, its column (-1: none)
// and its tunnel side (-1: none).
struct Level {
    uint32_t m_Image;
    TrackPaintXY m_At;
    uint8_t m_Lx, m_Ly;
    uint16_t m_Segments;
    int8_t m_Column;
    int8_t m_Tunnel;
};
constexpr Level NONE = {0, {}, 0, 0, 0, -1, -1};
constexpr Level only(uint16_t segments) { return {0, {}, 0, 0, segments, -1, -1}; }

// Turns and shifts: plain sprites 4 high, tunnel type 6. Turns onto the diagonal: boxed
// sprites 3 high drawn from the tile's corner, tunnel type 0.
template <const auto& TABLE, bool BOXED>
constexpr List level(int i) {
    const Level& e = TABLE[i];
    Tile t;
    if (e.m_Image != 0) {
        if (BOXED)
            t.m_Sprites[0] = {TRACK_TILE_BOX, e.m_Image, 0, {0, 0}, {e.m_Lx, e.m_Ly, 3}, {e.m_At.m_X, e.m_At.m_Y, 0}};
        else
            t.m_Sprites[0] = {TRACK_TILE_SPRITE, e.m_Image, 0, e.m_At, {e.m_Lx, e.m_Ly, 4}, {}};
    }
    t.m_Segments = e.m_Segments;
    t.m_Support = {e.m_Column, TRACK_OP_METAL, COLUMN, 0, 0, true};
    if (e.m_Tunnel >= 0)
        t.m_Tunnels[0] = {e.m_Tunnel, uint8_t(BOXED ? 0 : 6), 0};
    t.m_General = 32;
    return track_tile_ops(t);
}
template <const auto& TABLE, bool BOXED = false>
constexpr auto level_painters() {
    return track_list_painters<level<TABLE, BOXED>, std::size(TABLE)>();
}

// Quarter turn of seven tiles (16 through it); tiles 1 and 4 only raise the general support.
constexpr Level TURN_17[28] = {
    {23272, {0, 6}, 32, 20, track_segs(2, 4, 6, 7), 4, 0},
    NONE,
    {23273, {0, 16}, 32, 16, track_segs(2, 3, 4, 6, 7, 8), -1, -1},
    {23274, {0, 0}, 16, 16, track_segs(0, 4, 5, 6), -1, -1},
    NONE,
    {23275, {16, 0}, 16, 32, track_segs(1, 3, 4, 5, 7, 8), -1, -1},
    {23276, {6, 0}, 20, 32, track_segs(1, 4, 5, 8), 4, 1},

    {23277, {6, 0}, 20, 32, track_segs(3, 4, 5, 8), 4, -1},
    NONE,
    {23278, {16, 0}, 16, 32, track_segs(1, 3, 4, 5, 7, 8), -1, -1},
    {23279, {0, 16}, 16, 16, track_segs(2, 4, 6, 8), -1, -1},
    NONE,
    {23280, {0, 0}, 32, 16, track_segs(0, 1, 4, 5, 6, 7), -1, -1},
    {23281, {0, 6}, 32, 20, track_segs(0, 4, 6, 7), 4, 0},

    {23282, {0, 6}, 32, 20, track_segs(1, 4, 6, 7), 4, -1},
    NONE,
    {23283, {0, 0}, 32, 16, track_segs(0, 1, 4, 5, 6, 7), -1, -1},
    {23284, {16, 16}, 16, 16, track_segs(3, 4, 7, 8), -1, -1},
    NONE,
    {23285, {0, 0}, 16, 32, track_segs(0, 2, 4, 5, 6, 8), -1, -1},
    {23286, {6, 0}, 20, 32, track_segs(2, 4, 5, 8), 4, -1},

    {23287, {6, 0}, 20, 32, track_segs(0, 4, 5, 8), 4, 1},
    NONE,
    {23288, {0, 0}, 16, 32, track_segs(0, 2, 4, 5, 6, 8), -1, -1},
    {23289, {16, 0}, 16, 16, track_segs(1, 4, 5, 7), -1, -1},
    NONE,
    {23290, {0, 16}, 32, 16, track_segs(2, 3, 4, 6, 7, 8), -1, -1},
    {23291, {0, 6}, 32, 20, track_segs(3, 4, 6, 7), 4, -1},
};

// Quarter turn of four tiles (42 through it); tile 1 only raises the general support.
constexpr Level TURN_43[16] = {
    {23320, {0, 6}, 32, 20, track_segs(2, 4, 6, 7), 4, 0},     NONE,
    {23321, {16, 16}, 16, 16, track_segs(3, 4, 7, 8), -1, -1}, {23322, {6, 0}, 20, 32, track_segs(1, 4, 5, 8), 4, 1},

    {23323, {6, 0}, 20, 32, track_segs(3, 4, 5, 8), 4, -1},    NONE,
    {23324, {16, 0}, 16, 16, track_segs(1, 4, 5, 7), -1, -1},  {23325, {0, 6}, 32, 20, track_segs(0, 4, 6, 7), 4, 0},

    {23326, {0, 6}, 32, 20, track_segs(1, 4, 6, 7), 4, -1},    NONE,
    {23327, {0, 0}, 16, 16, track_segs(0, 4, 5, 6), -1, -1},   {23328, {6, 0}, 20, 32, track_segs(2, 4, 5, 8), 4, -1},

    {23329, {6, 0}, 20, 32, track_segs(0, 4, 5, 8), 4, 1},     NONE,
    {23330, {0, 16}, 16, 16, track_segs(2, 4, 6, 8), -1, -1},  {23331, {0, 6}, 32, 20, track_segs(3, 4, 6, 7), 4, -1},
};

// Sideways shifts, directions 0 and 1 (2 and 3 are them run backwards).
constexpr Level SHIFT_38[8] = {
    {23308, {0, 6}, 32, 20, track_segs(0, 4, 6, 7), 4, 0},
    {23309, {0, 0}, 32, 26, track_segs(0, 1, 4, 5, 6, 7), 5, -1},
    {23310, {0, 6}, 32, 26, track_segs(2, 3, 4, 6, 7, 8), -1, -1},
    {23311, {0, 6}, 32, 20, track_segs(3, 4, 6, 7), 4, -1},

    {23315, {6, 0}, 20, 32, track_segs(2, 4, 5, 8), 4, -1},
    {23314, {0, 0}, 26, 32, track_segs(0, 2, 4, 5, 6, 8), 6, -1},
    {23313, {6, 0}, 26, 32, track_segs(1, 3, 4, 5, 7, 8), -1, -1},
    {23312, {6, 0}, 20, 32, track_segs(1, 4, 5, 8), 4, 1},
};
constexpr Level SHIFT_39[8] = {
    {23304, {0, 6}, 32, 20, track_segs(2, 4, 6, 7), 4, 0},
    {23305, {0, 6}, 32, 26, track_segs(2, 3, 4, 6, 7, 8), 8, -1},
    {23306, {0, 0}, 32, 26, track_segs(0, 1, 4, 5, 6, 7), -1, -1},
    {23307, {0, 6}, 32, 20, track_segs(1, 4, 6, 7), 4, -1},

    {23319, {6, 0}, 20, 32, track_segs(3, 4, 5, 8), 4, -1},
    {23318, {6, 0}, 26, 32, track_segs(1, 3, 4, 5, 7, 8), 7, -1},
    {23317, {0, 0}, 26, 32, track_segs(0, 2, 4, 5, 6, 8), -1, -1},
    {23316, {6, 0}, 20, 32, track_segs(0, 4, 5, 8), 4, 1},
};

// Five-tile turns from straight onto the diagonal (136 and 135 through them): the box stands
// where the entry says; tile 3 only takes its segments. The 34- and 18-long boxes and the
// 28 x 28 one are as drawn.
constexpr Level TO_DIAGONAL_133[20] = {
    {23348, {0, 6}, 32, 20, track_segs(4, 6, 7), 4, 0},
    {23349, {0, 0}, 32, 16, track_segs(0, 1, 4, 5, 6, 7), -1, -1},
    {23350, {0, 16}, 16, 16, track_segs(2, 3, 4, 6, 8), -1, -1},
    only(track_segs(1, 4, 5, 7)),
    {23351, {16, 16}, 16, 16, track_segs(3, 4, 5, 6, 7, 8), 3, -1},

    {23352, {6, 0}, 20, 32, track_segs(4, 5, 8), 4, -1},
    {23353, {0, 0}, 16, 34, track_segs(0, 2, 4, 5, 6, 8), -1, -1},
    {23354, {16, 16}, 16, 16, track_segs(1, 3, 4, 7, 8), -1, -1},
    only(track_segs(0, 4, 5, 6)),
    {23355, {16, 0}, 18, 16, track_segs(1, 4, 5, 6, 7, 8), 1, -1},

    {23356, {0, 6}, 32, 20, track_segs(4, 6, 7), 4, -1},
    {23357, {0, 16}, 32, 16, track_segs(2, 3, 4, 6, 7, 8), -1, -1},
    {23358, {16, 0}, 16, 16, track_segs(0, 1, 4, 5, 7), -1, -1},
    only(track_segs(2, 4, 6, 8)),
    {23359, {0, 0}, 16, 16, track_segs(0, 4, 5, 6, 7, 8), 0, -1},

    {23360, {6, 0}, 20, 32, track_segs(4, 5, 8), 4, 1},
    {23361, {16, 0}, 16, 32, track_segs(1, 3, 4, 5, 7, 8), -1, -1},
    {23362, {0, 0}, 16, 16, track_segs(0, 2, 4, 5, 6), -1, -1},
    only(track_segs(3, 4, 7, 8)),
    {23363, {0, 16}, 16, 16, track_segs(2, 4, 5, 6, 7, 8), 2, -1},
};
constexpr Level TO_DIAGONAL_134[20] = {
    {23332, {0, 6}, 32, 20, track_segs(4, 6, 7), 4, 0},
    {23333, {0, 16}, 32, 16, track_segs(2, 3, 4, 6, 7, 8), -1, -1},
    {23334, {0, 0}, 16, 16, track_segs(0, 1, 4, 5, 6), -1, -1},
    only(track_segs(3, 4, 7, 8)),
    {23335, {16, 0}, 16, 16, track_segs(1, 4, 5, 6, 7, 8), 1, -1},

    {23336, {6, 0}, 20, 32, track_segs(4, 5, 8), 4, -1},
    {23337, {16, 0}, 16, 32, track_segs(1, 3, 4, 5, 7, 8), -1, -1},
    {23338, {0, 16}, 16, 16, track_segs(0, 2, 4, 6, 8), -1, -1},
    only(track_segs(1, 4, 5, 7)),
    {23339, {0, 0}, 16, 16, track_segs(0, 4, 5, 6, 7, 8), 0, -1},

    {23340, {0, 6}, 32, 20, track_segs(4, 6, 7), 4, -1},
    {23341, {0, 0}, 34, 16, track_segs(0, 1, 4, 5, 6, 7), -1, -1},
    {23342, {4, 4}, 28, 28, track_segs(2, 3, 4, 7, 8), -1, -1},
    only(track_segs(0, 4, 5, 6)),
    {23343, {0, 16}, 16, 18, track_segs(2, 4, 5, 6, 7, 8), 2, -1},

    {23344, {6, 0}, 20, 32, track_segs(4, 5, 8), 4, 1},
    {23345, {0, 0}, 16, 32, track_segs(0, 2, 4, 5, 6, 8), -1, -1},
    {23346, {16, 0}, 16, 16, track_segs(1, 3, 4, 5, 7), -1, -1},
    only(track_segs(2, 4, 6, 8)),
    {23347, {16, 16}, 16, 16, track_segs(3, 4, 5, 6, 7, 8), 3, -1},
};

constexpr auto TURN_17_PAINTERS = level_painters<TURN_17>();
constexpr auto TURN_43_PAINTERS = level_painters<TURN_43>();
constexpr auto SHIFT_38_PAINTERS = level_painters<SHIFT_38>();
constexpr auto SHIFT_39_PAINTERS = level_painters<SHIFT_39>();
constexpr auto TO_DIAGONAL_133_PAINTERS = level_painters<TO_DIAGONAL_133, true>();
constexpr auto TO_DIAGONAL_134_PAINTERS = level_painters<TO_DIAGONAL_134, true>();

// ---- Diagonals (2 x 2 blocks) ----------------------------------------------------------------------

// The one sprite of a diagonal is drawn by the tile whose corner 0 is the block's centre;
// tile 3 stands the column at its corner; each tile takes its corner's segments.
struct Diagonal {
    uint32_t m_Images[4];
    uint8_t m_Column;  // TRACK_OP_METAL or TRACK_OP_METAL_SIMPLE
    int16_t m_Extension;
    int16_t m_General;
    int16_t m_FirstGeneral;  // direction 0, tile 0
};

constexpr Diagonal FLAT_141 = {{23364, 23365, 23366, 23367}, TRACK_OP_METAL, 0, 32, 32};
constexpr Diagonal SLOPE_144 = {{23368, 23369, 23370, 23371}, TRACK_OP_METAL_SIMPLE, 0, 48, 48};
constexpr Diagonal SLOPE_147 = {{23372, 23373, 23374, 23375}, TRACK_OP_METAL_SIMPLE, 4, 56, 56};
constexpr Diagonal SLOPE_142 = {{23376, 23377, 23378, 23379}, TRACK_OP_METAL_SIMPLE, 8, 56, 56};
// The reverses draw the other direction's images.
constexpr Diagonal SLOPE_153 = {{23370, 23371, 23368, 23369}, TRACK_OP_METAL_SIMPLE, 0, 48, 48};
constexpr Diagonal SLOPE_150 = {{23374, 23375, 23372, 23373}, TRACK_OP_METAL_SIMPLE, 4, 56, 48};
constexpr Diagonal SLOPE_148 = {{23378, 23379, 23376, 23377}, TRACK_OP_METAL_SIMPLE, 8, 56, 56};

template <const Diagonal& D>
constexpr List diagonal(int i) {
    const int d = i / 4;
    const int s = i % 4;
    const int corner = TRACK_PAINT_DIAGONAL_CORNER[d][s];
    Tile t;
    if (corner == 0)
        t.m_Sprites[0] = {TRACK_TILE_BOX, D.m_Images[d], 0, {-16, -16}, {32, 32, 3}, {-16, -16, 0}};
    t.m_Segments = track_paint_corner_segments(corner);
    if (s == 3)
        t.m_Support = {int8_t(corner), D.m_Column, COLUMN, 0, D.m_Extension, true};
    t.m_General = i == 0 ? D.m_FirstGeneral : D.m_General;
    return track_tile_ops(t);
}
template <const Diagonal& D>
constexpr auto diagonal_painters() {
    return track_list_painters<diagonal<D>, 16>();
}

// ---- The element table -----------------------------------------------------------------------------

constexpr auto DIAGONAL_PAINTERS =
    track_painters_join(diagonal_painters<FLAT_141>(), diagonal_painters<SLOPE_142>(), diagonal_painters<SLOPE_144>(),
                        diagonal_painters<SLOPE_147>(), diagonal_painters<SLOPE_148>(), diagonal_painters<SLOPE_150>(),
                        diagonal_painters<SLOPE_153>());
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_GENTLE_TYPES, DIAGONAL_PAINTERS>();
constexpr auto SLOPE_SET_PAINTERS = track_lists_painters<4, single<SLOPE_4>, single<SLOPE_6>, single<SLOPE_9>>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_GENTLE_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
constexpr TrackPaintRow RT6_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, LEVEL_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_17_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, SHIFT_38_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, SHIFT_39_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_43_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, TO_DIAGONAL_133_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, TO_DIAGONAL_134_PAINTERS),
};

}  // namespace

TRACK_PAINT_RIDE_TYPE_ROWS(6, RT6_ROWS, STATION_ROWS, DIAGONAL_ROWS, SLOPE_SET_ROWS);
