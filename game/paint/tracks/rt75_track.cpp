// Ride type 75: level track, banked and transitional one-tile types and seven-tile turns on
// wooden columns; stations over a floor slab between two platform edges; a seven-tile climb
// to 240 whose column tile shows an underlay where its column drew, an 80-high two-tile tower
// and a four-tile tower top. The climb's and towers' frames take the mixed colour.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/rt60_79.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using List = TrackPaintOpList<8>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr uint8_t M = TRACK_COLOUR_MIXED;
constexpr int TUNNEL = 6;

// The column, segments, tunnel and height every one-tile type ends with.
template <size_t N>
constexpr void add_ending(TrackPaintOpList<N>& l, int d) {
    l.Add(track_op_wooden(d & 1));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(d & 1, TUNNEL));
    l.Add(track_op_general(32));
}

// ---- Level track (0, 99) and the banked types (18, 19, 32; 21, 20, 33 through them) ------------------

template <uint32_t TRACK>
constexpr List level(int a) {
    List l;
    l.Add(track_op_box(T, TRACK + uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 20, 2), track_axis_box(a, 0, 6)));
    add_ending(l, a);
    return l;
}

// By direction: the flat part and, where the bank rises at the far edge, the wall over it
// (0: none; flat 0: the wall alone).
struct Bank {
    uint32_t m_Flat[4];
    uint32_t m_Wall[4];
};
constexpr Bank BANK_18 = {{22373, 22374, 22375, 22376}, {22381, 22382, 0, 0}};
constexpr Bank BANK_19 = {{22377, 22378, 22379, 22380}, {0, 0, 22383, 22384}};
constexpr Bank BANK_32 = {{0, 0, 22387, 22388}, {22385, 22386, 0, 0}};

template <const Bank& B>
constexpr List bank(int d) {
    List l;
    if (B.m_Flat[d] != 0)
        l.Add(track_op_box(T, B.m_Flat[d], 0, {0, 0}, track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6)));
    if (B.m_Wall[d] != 0)
        l.Add(track_op_box(T, B.m_Wall[d], 0, {0, 0}, track_axis_lengths(d, 32, 1, 27), track_axis_box(d, 0, 27)));
    add_ending(l, d);
    return l;
}

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

constexpr List station_base(int a) {
    List l;
    l.Add(track_op_box(TRACK_COLOUR_3, 22467 + uint32_t(a), -2, {0, 0}, track_axis_lengths(a, 32, 28, 2),
                       track_axis_box(a, 0, 2, 2)));
    l.Add(track_op_child(T, 22267 + uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 20, 2), track_axis_box(a, 0, 6)));
    l.Add(track_op_wooden(a));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    return l;
}
constexpr List STATION_BASE[2] = {station_base(0), station_base(1)};
constexpr auto STATION = TrackAxisStation<STATION_BASE, 5, TUNNEL>::painters();

// ---- Seven-tile turns (17, 23; 16, 22 through them) ------------------------------------------------

// Both turns stand on ride type 79's footprint; its images lie this far below type 17's.
constexpr uint32_t IMAGE_SHIFT_17 = 22331 - 20927;

template <size_t N>
constexpr void add_turn_ending(TrackPaintOpList<N>& l, const rt60_79::Tile& t) {
    if (t.m_Body != 0)
        l.Add(track_op_wooden(t.m_Support));
    l.Add(track_op_block(t.m_Segments));
    if (t.m_Body != 0 && t.m_Tunnel >= 0)
        l.Add(track_op_tunnel(t.m_Tunnel, TUNNEL));
    l.Add(track_op_general(32));
}

// Track type 17: the track as a sprite whose box starts at its offset.
constexpr List turn_17(int i) {
    const rt60_79::Tile& t = rt60_79::TURN_17[i / 7][i % 7];
    List l;
    if (t.m_Body != 0)
        l.Add(track_op_sprite(T, t.m_Body + IMAGE_SHIFT_17, 0, {t.m_X, t.m_Y}, {t.m_L, t.m_W, 3}));
    add_turn_ending(l, t);
    return l;
}

// Track type 23: boxes of their own, in direction 2 walls and slabs 27 up; two tiles add a
// wall at the far edge.
struct Turn23Tile {
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
};
constexpr Turn23Tile TURN_23[4][5] = {
    {{{32, 20, 4}, {0, 6, 0}},
     {{32, 16, 4}, {0, 16, 0}},
     {{16, 16, 4}, {0, 0, 0}},
     {{16, 32, 4}, {16, 0, 0}},
     {{20, 32, 4}, {6, 0, 0}}},
    {{{20, 32, 4}, {6, 0, 0}},
     {{16, 32, 4}, {16, 0, 0}},
     {{16, 16, 4}, {0, 16, 0}},
     {{32, 16, 4}, {0, 0, 0}},
     {{32, 20, 4}, {0, 6, 0}}},
    {{{32, 1, 27}, {0, 27, 0}},
     {{32, 16, 2}, {0, 0, 27}},
     {{16, 16, 2}, {16, 16, 27}},
     {{16, 32, 2}, {0, 0, 27}},
     {{1, 32, 27}, {27, 0, 0}}},
    {{{20, 32, 4}, {6, 0, 0}},
     {{16, 32, 4}, {0, 0, 0}},
     {{16, 16, 4}, {16, 0, 0}},
     {{32, 16, 4}, {0, 16, 0}},
     {{32, 20, 4}, {0, 6, 0}}},
};
constexpr List turn_23(int i) {
    const int d = i / 7, s = i % 7;
    const rt60_79::Tile& t = rt60_79::TURN_17[d][s];
    List l;
    if (t.m_Body != 0) {
        const int k = s == 0 ? 0 : s <= 3 ? s - 1 : s - 2;
        const Turn23Tile& g = TURN_23[d][k];
        l.Add(track_op_box(T, 22351 + uint32_t(5 * d + k), 0, {0, 0}, g.m_Length, g.m_Box));
        if (d == 1 && s == 6)
            l.Add(track_op_box(T, 22371, 0, {0, 0}, {32, 1, 27}, {0, 27, 0}));
        if (d == 3 && s == 0)
            l.Add(track_op_box(T, 22372, 0, {0, 0}, {1, 32, 27}, {27, 0, 0}));
    }
    add_turn_ending(l, t);
    return l;
}

// ---- The climb (124; 215 through it) ---------------------------------------------------------------

// A tile's frame and track pair (the first is the parent, the second its child, one box).
struct ClimbTile {
    uint8_t m_ParentColour;
    uint32_t m_Parent;
    uint32_t m_Child;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
};
constexpr ClimbTile CLIMB[4][7] = {
    {{M, 22303, 22279, {32, 20, 2}, {0, 6, 0}},
     {M, 22304, 22280, {32, 20, 7}, {0, 6, 0}},
     {M, 22305, 22281, {32, 20, 15}, {0, 6, 0}},
     {M, 22306, 22282, {32, 20, 38}, {0, 6, 0}},
     {M, 22307, 22283, {32, 20, 77}, {0, 6, 0}},
     {M, 22309, 3427, {26, 26, 127}, {3, 3, 0}},
     {M, 22308, 22284, {5, 20, 80}, {0, 6, 128}}},
    {{M, 22310, 22285, {32, 20, 2}, {6, 0, 0}},
     {M, 22311, 22286, {20, 32, 7}, {6, 0, 0}},
     {M, 22312, 22287, {20, 32, 15}, {6, 0, 0}},
     {M, 22313, 22288, {20, 32, 28}, {6, 0, 0}},
     {T, 22289, 22314, {20, 32, 60}, {6, 0, 0}},
     {M, 22316, 3428, {26, 26, 127}, {3, 3, 0}},
     {T, 22290, 22315, {20, 1, 127}, {6, 27, 0}}},
    {{M, 22317, 22291, {32, 20, 2}, {0, 6, 0}},
     {M, 22318, 22292, {32, 20, 7}, {0, 6, 0}},
     {M, 22319, 22293, {32, 20, 15}, {0, 6, 0}},
     {M, 22320, 22294, {32, 20, 28}, {0, 6, 0}},
     {T, 22295, 22321, {32, 20, 60}, {0, 6, 0}},
     {M, 22323, 3427, {26, 26, 127}, {3, 3, 0}},
     {T, 22296, 22322, {1, 20, 127}, {27, 6, 0}}},
    {{M, 22324, 22297, {32, 20, 2}, {6, 0, 0}},
     {M, 22325, 22298, {20, 32, 7}, {6, 0, 0}},
     {M, 22326, 22299, {20, 32, 15}, {6, 0, 0}},
     {M, 22327, 22300, {20, 32, 38}, {6, 0, 0}},
     {M, 22328, 22301, {20, 32, 77}, {6, 0, 0}},
     {M, 22330, 3428, {26, 26, 127}, {3, 3, 0}},
     {M, 22329, 22302, {20, 5, 80}, {6, 0, 128}}},
};
constexpr int CLIMB_TOP[7] = {48, 64, 128, 176, 208, 240, 240};
constexpr int CLIMB_COLUMN = 5;  // the tile whose frame stands on the column's underlay

constexpr List climb(int i) {
    const int d = i / 7, s = i % 7;
    const ClimbTile& t = CLIMB[d][s];
    // Tile 0 lies along x in every direction and stands on a column of type 0.
    const int column = s == 0 ? 0 : d & 1;
    List l;
    if (s == CLIMB_COLUMN) {
        l.Add(track_op_wooden(column));
        l.Add(track_op_two_layer(M, t.m_Parent, 0, {0, 0}, t.m_Length, t.m_Box, t.m_Child));
    } else {
        l.Add(track_op_box(t.m_ParentColour, t.m_Parent, 0, {0, 0}, t.m_Length, t.m_Box));
        l.Add(track_op_child(t.m_ParentColour == M ? T : M, t.m_Child, 0, {0, 0}, t.m_Length, t.m_Box));
        l.Add(track_op_wooden(column));
    }
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    if (s == 0 && (d & 1) == 0)
        l.Add(track_op_tunnel(0, TUNNEL));
    if (s == 6)
        l.Add(track_op_tunnel(PAINT_TUNNEL_SIDE_SINGLE, TUNNEL, 240));
    l.Add(track_op_general(CLIMB_TOP[s]));
    return l;
}

// ---- The towers (125 and 213; 214 and 213's directions 2, 3 through them) ---------------------------

struct Post {
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
};
constexpr Post POSTS[4] = {
    {{2, 20, 80}, {0, 6, 0}},
    {{20, 2, 80}, {6, 30, 0}},
    {{2, 20, 80}, {30, 6, 0}},
    {{20, 2, 80}, {6, 0, 0}},
};

constexpr List tower(int i) {
    const int d = i / 2;
    List l;
    if (i % 2 == 0) {
        l.Add(track_op_box(M, 22275 + uint32_t(d), 0, {0, 0}, {26, 26, 80}, {3, 3, 0}));
    } else {
        l.Add(track_op_box(T, 22271 + uint32_t(d), 0, {0, 0}, POSTS[d].m_Length, POSTS[d].m_Box));
        l.Add(track_op_tunnel(PAINT_TUNNEL_SIDE_SINGLE, TUNNEL, 80));
    }
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_general(80));
    return l;
}

// Track type 213, directions 0 and 1: the frame (mixed, 0: none) with the track as its child,
// or the track alone; the middle tiles open the land's top.
struct TopTile {
    uint32_t m_Frame;
    uint32_t m_Track;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    TrackPaintXYZ m_ChildLength;
    TrackPaintBox m_ChildBox;
};
constexpr TopTile TOP[2][4] = {
    {{22397, 22390, {32, 20, 16}, {0, 6, 0}, {31, 20, 16}, {1, 6, 0}},
     {0, 22389, {2, 20, 16}, {0, 6, 0}, {}, {}},
     {0, 22392, {2, 20, 2}, {33, 6, 0}, {}, {}},
     {22399, 22391, {5, 20, 2}, {24, 6, 0}, {5, 20, 2}, {24, 6, 0}}},
    {{22398, 22394, {20, 5, 2}, {6, 24, 0}, {20, 5, 2}, {6, 24, 0}},
     {0, 22393, {20, 2, 2}, {6, 33, 0}, {}, {}},
     {0, 22396, {20, 2, 16}, {6, 0, 0}, {}, {}},
     {22400, 22395, {20, 32, 16}, {6, 0, 0}, {20, 32, 16}, {6, 0, 0}}},
};
constexpr List tower_top(int i) {
    const TopTile& t = TOP[i / 4][i % 4];
    List l;
    if (t.m_Frame != 0) {
        l.Add(track_op_box(M, t.m_Frame, 0, {0, 0}, t.m_Length, t.m_Box));
        l.Add(track_op_child(T, t.m_Track, 0, {0, 0}, t.m_ChildLength, t.m_ChildBox));
    } else {
        l.Add(track_op_box(T, t.m_Track, 0, {0, 0}, t.m_Length, t.m_Box));
        l.Add(track_op_tunnel(PAINT_TUNNEL_SIDE_SINGLE, TUNNEL, 80));
    }
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_general(80));
    return l;
}

// ---- The table -------------------------------------------------------------------------------------

// One painter for directions 0 and 2, another for 1 and 3.
constexpr auto LEVEL_0 = track_axis_painters<level<22265>>();
constexpr auto LEVEL_99 = track_axis_painters<level<22269>>();
constexpr auto BANK_18_PAINTERS = track_list_painters<bank<BANK_18>, 4>();
constexpr auto BANK_19_PAINTERS = track_list_painters<bank<BANK_19>, 4>();
constexpr auto BANK_32_PAINTERS = track_list_painters<bank<BANK_32>, 4>();
constexpr auto TURN_17_PAINTERS = track_list_painters<turn_17, 28>();
constexpr auto TURN_23_PAINTERS = track_list_painters<turn_23, 28>();
constexpr auto CLIMB_PAINTERS = track_list_painters<climb, 28>();
constexpr auto TOWER_PAINTERS = track_list_painters<tower, 8>();
constexpr auto TOP_PAINTERS = track_list_painters<tower_top, 8>();

constexpr auto STATION_ROWS = track_rows_each<TRACK_STATION_TYPES, STATION>();
constexpr TrackPaintRow RT75_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, LEVEL_0),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_17_PAINTERS),
    track_row(TRACK_TYPE_FLAT_TO_BANK_LEFT, BANK_18_PAINTERS),
    track_row(TRACK_TYPE_FLAT_TO_BANK_RIGHT, BANK_19_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_RIGHT, TURN_23_PAINTERS),
    track_row(TRACK_TYPE_BANK_LEFT, BANK_32_PAINTERS),
    track_row(TRACK_TYPE_BRAKES, LEVEL_99),
    track_row(TRACK_TYPE_LONG_FLAT_TO_VERTICAL_UP, CLIMB_PAINTERS),
    track_row(TRACK_TYPE_VERTICAL_UP_LONG, TOWER_PAINTERS),
    track_row_both_ends(TRACK_TYPE_VERTICAL_OVER_THE_TOP, TOP_PAINTERS),
};

}  // namespace

TRACK_PAINT_RIDE_TYPE_ROWS(75, RT75_ROWS, STATION_ROWS);
