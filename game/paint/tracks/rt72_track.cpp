// Ride type 72: level track only, on single metal columns (type 4 along x, 5 along y, the
// same column), with stations on lowered floors under the platform block; turns of four and
// seven tiles and sideways shifts.
#include "game/paint/tracks/station_platforms.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using List = TrackPaintOpList<6>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr TrackPaintXY O = {0, 0};
// A column that also reaches down below the track.
constexpr int32_t DOWN = 0xFFFF;

// Only the low bit of d counts: directions 0 and 2 give 4, 1 and 3 give 5. The turns and shifts do
// not call this; they write the type into their tables, and the small turn uses 4 in all
// directions.
constexpr int axis_support(int d) { return (d & 1) ? 5 : 4; }

// ---- Level track (track type 0) --------------------------------------------------------------------

constexpr List flat(int d) {
    List l;
    l.Add(track_op_box(T, (d & 1) ? 0x41D8 : 0x41D7, 0, O, track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6)));
    // The column is added before the segments are taken, so it stands at segment 4 itself; after
    // the block op that segment would already be claimed and the column would have to move aside.
    // Five of the list's six places are used.
    l.Add(track_op_metal(4, axis_support(d), 0, DOWN));
    l.Add(track_op_block(track_straight_segs(d)));
    l.Add(track_op_tunnel(d & 1, 0));
    l.Add(track_op_general(32));
    return l;
}

// ---- Stations: the track on a floor 2 below the piece, two columns beside it -----------------------

constexpr TrackStationPiece station(int type, int d) {
    // y picks between the two axes; type is used only for the platform images at the end, so the
    // station types share the floor, track and columns.
    const bool y = d & 1;
    TrackStationPiece p;
    // The floor is 2 thick and drawn 2 below the piece, so its top meets the track at height 0. It
    // has to be added first, because the track joins it as a child sprite.
    p.m_Under.Add(track_op_box(TRACK_COLOUR_3, y ? 0x57C4 : 0x57C3, -2, O, track_axis_lengths(d, 32, 28, 2),
                               track_axis_box(d, 0, 2, 2)));
    p.m_Under.Add(track_op_child(T, y ? 0x41D8 : 0x41D7, 0, O, track_axis_lengths(d, 32, 20, 2), {0, 0, 0}));
    // The columns stand on either side of the track, at segments 5 and 8 along x and 6 and 7 along
    // y. They are added before the next op takes all the segments, which would leave them no free
    // place.
    p.m_Under.Add(track_op_metal(y ? 6 : 5, 3));
    p.m_Under.Add(track_op_metal(y ? 7 : 8, 3));
    p.m_Under.Add(track_op_block(PAINT_SEGMENTS_ALL));
    p.m_Under.Add(track_op_tunnel(y, 6));
    p.m_Platform = 5;
    p.m_Images = track_station_platform(type, d);
    return p;
}

// ---- Multi-tile pieces: one sprite, at most one column, the segments, a tunnel ---------------------

struct Tile {
    bool m_Track;  // false: the general support alone
    uint32_t m_Image;
    bool m_Plain;  // at the tile's origin without a box offset
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    int8_t m_Segment;  // the column's, -1 none
    uint8_t m_Type;
    // Height of the column relative to the tile; the tables use 0 down to -3.
    int8_t m_Dz;
    // Extra length passed on with the column: 0 or 1 in the large turn, DOWN in the small one.
    // DOWN, 0xFFFF, would not fit an int8_t like m_Dz.
    int32_t m_Extension;
    uint16_t m_Segments;
    int8_t m_Tunnel;  // side, -1 none
};

// Turns a table entry into ops: sprite, column, segments, tunnel, general support. That is five at
// most, within the list's six places. The column again comes before the segments so that it can
// stand on a segment its own tile takes.
constexpr List tile(const Tile& t) {
    List l;
    if (t.m_Track) {
        if (t.m_Plain)
            l.Add(track_op_sprite(T, t.m_Image, 0, O, t.m_Length));
        else
            l.Add(track_op_box(T, t.m_Image, 0, O, t.m_Length, t.m_Box));
        if (t.m_Segment >= 0)
            l.Add(track_op_metal(t.m_Segment, t.m_Type, t.m_Dz, t.m_Extension));
        l.Add(track_op_block(t.m_Segments));
        if (t.m_Tunnel >= 0)
            l.Add(track_op_tunnel(t.m_Tunnel, 0));
    }
    // Runs for NONE as well, so the tiles of a turn that draw no track still raise the general
    // support to 32.
    l.Add(track_op_general(32));
    return l;
}

constexpr Tile NONE = {false, 0, false, {}, {}, -1, 0, 0, 0, 0, -1};
// segment, type, dz and tunnel are narrowed to eight bits, so table values have to fit; extension
// stays 32 bits. A segment of -1 leaves out the column, and its type, dz and extension are then
// ignored.
constexpr Tile box(uint32_t image, TrackPaintXYZ length, TrackPaintBox b, int segment, int type, int dz, int extension,
                   uint16_t segments, int tunnel = -1) {
    return {true,       image,     false,    length,        b, int8_t(segment), uint8_t(type),
            int8_t(dz), extension, segments, int8_t(tunnel)};
}
constexpr Tile plain(uint32_t image, TrackPaintXYZ length, int segment, int type, int dz, uint16_t segments) {
    return {true, image, true, length, {}, int8_t(segment), uint8_t(type), int8_t(dz), 0, segments, -1};
}

// Four-tile turn (track type 43; 42 through it): type 4 columns, reaching down, on every end.
constexpr Tile TURN_SMALL[4][4] = {
    {box(0x41ED, {32, 20, 4}, {0, 6, 0}, 4, 4, 0, DOWN, track_segs(2, 4, 6, 7), 0), NONE,
     box(0x41EE, {16, 16, 4}, {16, 16, 0}, -1, 0, 0, 0, track_segs(3, 4, 7, 8)),
     box(0x41EF, {20, 32, 4}, {6, 0, 0}, 4, 4, 0, DOWN, track_segs(1, 4, 5, 8), 1)},
    {box(0x41F0, {20, 32, 4}, {6, 0, 0}, 4, 4, 0, DOWN, track_segs(3, 4, 5, 8)), NONE,
     box(0x41F1, {16, 16, 4}, {16, 0, 0}, -1, 0, 0, 0, track_segs(1, 4, 5, 7)),
     box(0x41F2, {32, 20, 4}, {0, 6, 0}, 4, 4, 0, DOWN, track_segs(0, 4, 6, 7), 0)},
    {box(0x41F3, {32, 20, 4}, {0, 6, 0}, 4, 4, 0, DOWN, track_segs(1, 4, 6, 7)), NONE,
     box(0x41F4, {16, 16, 4}, {0, 0, 0}, -1, 0, 0, 0, track_segs(0, 4, 5, 6)),
     box(0x41F5, {20, 32, 4}, {6, 0, 0}, 4, 4, 0, DOWN, track_segs(2, 4, 5, 8))},
    {box(0x41F6, {20, 32, 4}, {6, 0, 0}, 4, 4, 0, DOWN, track_segs(0, 4, 5, 8), 1), NONE,
     box(0x41F7, {16, 16, 4}, {0, 16, 0}, -1, 0, 0, 0, track_segs(2, 4, 6, 8)),
     box(0x41F8, {32, 20, 4}, {0, 6, 0}, 4, 4, 0, DOWN, track_segs(3, 4, 6, 7))},
};
// i runs over four directions of four tiles: i = 7 gives direction 1, tile 3, which draws 0x41F2.
constexpr List turn_small(int i) { return tile(TURN_SMALL[i / 4][i % 4]); }

// Seven-tile turn (track type 17; 16 through it): some columns stop short of the track, some
// reach one unit above it.
constexpr Tile TURN_LARGE[4][7] = {
    {box(0x41D9, {32, 20, 2}, {0, 6, 0}, 4, 4, -2, 0, track_segs(2, 4, 6, 7), 0), NONE,
     box(0x41DA, {32, 16, 2}, {0, 16, 0}, 8, 4, -2, 0, track_segs(2, 3, 4, 6, 7, 8)),
     box(0x41DB, {16, 16, 2}, {0, 0, 0}, -1, 0, 0, 0, track_segs(0, 4, 5, 6)), NONE,
     box(0x41DC, {16, 32, 2}, {16, 0, 0}, 7, 5, -3, 0, track_segs(1, 3, 4, 5, 7, 8)),
     box(0x41DD, {20, 32, 2}, {6, 0, 0}, 4, 5, -1, 0, track_segs(1, 4, 5, 8), 1)},
    {box(0x41DE, {20, 32, 2}, {6, 0, 0}, 4, 5, -3, 0, track_segs(3, 4, 5, 8)), NONE,
     box(0x41DF, {16, 32, 2}, {16, 0, 0}, 7, 5, 0, 0, track_segs(1, 3, 4, 5, 7, 8)),
     box(0x41E0, {16, 16, 2}, {0, 16, 0}, -1, 0, 0, 0, track_segs(2, 4, 6, 8)), NONE,
     box(0x41E1, {32, 16, 2}, {0, 0, 0}, 5, 4, 0, 0, track_segs(0, 1, 4, 5, 6, 7)),
     box(0x41E2, {32, 20, 2}, {0, 6, 0}, 4, 4, 0, 1, track_segs(0, 4, 6, 7), 0)},
    {box(0x41E3, {32, 20, 2}, {0, 6, 0}, 4, 4, 0, 0, track_segs(1, 4, 6, 7)), NONE,
     box(0x41E4, {32, 16, 2}, {0, 0, 0}, 5, 4, 0, 1, track_segs(0, 1, 4, 5, 6, 7)),
     box(0x41E5, {16, 16, 2}, {16, 16, 0}, -1, 0, 0, 0, track_segs(3, 4, 7, 8)), NONE,
     box(0x41E6, {16, 32, 2}, {0, 0, 0}, 6, 5, 0, 1, track_segs(0, 2, 4, 5, 6, 8)),
     box(0x41E7, {20, 32, 2}, {6, 0, 0}, 4, 5, 0, 1, track_segs(2, 4, 5, 8))},
    {box(0x41E8, {20, 32, 2}, {6, 0, 0}, 4, 5, 0, 1, track_segs(0, 4, 5, 8), 1), NONE,
     box(0x41E9, {16, 32, 2}, {0, 0, 0}, 6, 5, 0, 0, track_segs(0, 2, 4, 5, 6, 8)),
     box(0x41EA, {16, 16, 2}, {16, 0, 0}, -1, 0, 0, 0, track_segs(1, 4, 5, 7)), NONE,
     box(0x41EB, {32, 16, 2}, {0, 16, 0}, 8, 4, -2, 0, track_segs(2, 3, 4, 6, 7, 8)),
     box(0x41EC, {32, 20, 2}, {0, 6, 0}, 4, 4, -3, 0, track_segs(3, 4, 6, 7))},
};
// Seven tiles to a direction here: i = 13 is direction 1, tile 6, drawn with 0x41E2 and a column
// lengthened by 1.
constexpr List turn_large(int i) { return tile(TURN_LARGE[i / 7][i % 7]); }

// Sideways shifts (track types 38 and 39), directions 0 and 1; 2 and 3 are them reversed.
constexpr Tile S_CURVE[2][2][4] = {
    {
        {box(0x41F9, {32, 20, 2}, {0, 6, 0}, 4, 4, 0, 0, track_segs(0, 4, 6, 7), 0),
         plain(0x41FA, {32, 26, 2}, 4, 4, 0, track_segs(0, 1, 4, 5, 6, 7)),
         box(0x41FB, {32, 26, 2}, {0, 6, 0}, 4, 4, 0, 0, track_segs(2, 3, 4, 6, 7, 8)),
         box(0x41FC, {32, 20, 2}, {0, 6, 0}, 4, 4, 0, 0, track_segs(3, 4, 6, 7))},
        {box(0x41FD, {20, 32, 2}, {6, 0, 0}, 4, 5, 0, 0, track_segs(2, 4, 5, 8)),
         plain(0x41FE, {26, 32, 2}, 4, 5, 0, track_segs(0, 2, 4, 5, 6, 8)),
         box(0x41FF, {26, 32, 2}, {6, 0, 0}, -1, 0, 0, 0, track_segs(1, 3, 4, 5, 7, 8)),
         box(0x4200, {20, 32, 2}, {6, 0, 0}, 4, 5, -2, 0, track_segs(1, 4, 5, 8), 1)},
    },
    {
        {box(0x4201, {32, 20, 2}, {0, 6, 0}, 4, 4, 0, 0, track_segs(2, 4, 6, 7), 0),
         box(0x4202, {32, 26, 2}, {0, 6, 0}, 4, 4, -2, 0, track_segs(2, 3, 4, 6, 7, 8)),
         plain(0x4203, {32, 26, 2}, -1, 0, 0, track_segs(0, 1, 4, 5, 6, 7)),
         box(0x4204, {32, 20, 2}, {0, 6, 0}, 4, 4, 0, 0, track_segs(1, 4, 6, 7))},
        {box(0x4205, {20, 32, 2}, {6, 0, 0}, 4, 5, 0, 0, track_segs(3, 4, 5, 8)),
         box(0x4206, {26, 32, 2}, {6, 0, 0}, 4, 5, 0, 0, track_segs(1, 3, 4, 5, 7, 8)),
         plain(0x4207, {26, 32, 2}, -1, 0, 0, track_segs(0, 2, 4, 5, 6, 8)),
         box(0x4208, {20, 32, 2}, {6, 0, 0}, 4, 5, 0, 0, track_segs(0, 4, 5, 8), 1)},
    },
};
// Only directions 0 and 1 exist in the table, so i must stay below 8; i = 5 is direction 1, tile
// 1, the plain sprite 0x41FE.
constexpr List s_curve_38(int i) { return tile(S_CURVE[0][i / 4][i % 4]); }
constexpr List s_curve_39(int i) { return tile(S_CURVE[1][i / 4][i % 4]); }

// ---- The table -------------------------------------------------------------------------------------

constexpr auto FLAT = track_list_painters<flat, 4>();
constexpr auto STATION_PAINTERS = track_station_piece_painters<station>();
// The counts are directions times tiles and must match the tables, since the list functions index
// with i as it comes: 4 x 7 = 28 here, 2 x 4 = 8 for the shifts and 4 x 4 = 16 for the small turn.
constexpr auto TURN_LARGE_PAINTERS = track_list_painters<turn_large, 28>();
constexpr auto S_CURVE_38 = track_list_painters<s_curve_38, 8>();
constexpr auto S_CURVE_39 = track_list_painters<s_curve_39, 8>();
constexpr auto TURN_SMALL_PAINTERS = track_list_painters<turn_small, 16>();

constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
// The shifts go in through track_row_both_ends because their tables hold just two directions; the
// flat piece and the turns supply all four. Stations are not listed here but joined in the last
// line from STATION_ROWS.
constexpr TrackPaintRow RT72_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_LARGE_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, S_CURVE_38),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, S_CURVE_39),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_SMALL_PAINTERS),
};

}  // namespace

TRACK_PAINT_RIDE_TYPE_ROWS(72, RT72_ROWS, STATION_ROWS);
