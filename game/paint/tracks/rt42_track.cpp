// Ride type 42: a plain piece and stations on wooden columns, a seven-tile climber whose
// columns rise to 240 above its first tile, and a two-tile piece that stands without a
// column and opens the land's top at its far tile.
#include "game/map/tile_element.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"

namespace {

using List = TrackPaintOpList<6>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr uint8_t S = TRACK_COLOUR_S;
constexpr uint8_t P = TRACK_COLOUR_3;
constexpr int TUNNEL = 6;

// ---- The plain piece (track type 0) ---------------------------------------------------------------

constexpr List flat(int d) {
    List l;
    l.Add(track_op_box(T, 22203 + uint32_t(d), 0, {0, 0}, track_axis_lengths(d, 32, 20, 2), track_axis_box(d, 0, 6)));
    l.Add(track_op_wooden(d));
    l.Add(track_op_tunnel(d, TUNNEL));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_general(32));
    return l;
}

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

// Slab and track by axis, then the column and the segments.
constexpr List station_base(int a) {
    List l;
    l.Add(
        track_op_box(P, 22467 + uint32_t(a), -2, {0, 0}, track_axis_lengths(a, 32, 28, 2), track_axis_box(a, 0, 2, 2)));
    l.Add(track_op_child(T, 22201 + uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 20, 2), track_axis_box(a, 0, 6)));
    l.Add(track_op_wooden(a));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    return l;
}
constexpr List STATION_BASE[2] = {station_base(0), station_base(1)};
constexpr auto STATION = TrackAxisStation<STATION_BASE, 5, TUNNEL>::painters();

// ---- The climber (track type 124) ------------------------------------------------------------------

// Tile s of direction d: the first sprite is the parent, the second its child with the same box.
struct ClimbTile {
    uint8_t m_ParentColour;
    uint32_t m_Parent;
    uint32_t m_Child;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
};
constexpr ClimbTile CLIMB[4][7] = {
    {{S, 22237, 22213, {32, 20, 2}, {0, 6, 0}},
     {S, 22238, 22214, {32, 20, 7}, {0, 6, 0}},
     {S, 22239, 22215, {32, 20, 15}, {0, 6, 0}},
     {S, 22240, 22216, {32, 20, 38}, {0, 6, 0}},
     {S, 22241, 22217, {32, 20, 65}, {0, 6, 0}},
     {S, 22243, 3427, {26, 26, 127}, {3, 3, 0}},
     {S, 22242, 22218, {5, 20, 80}, {0, 6, 128}}},
    {{S, 22244, 22219, {20, 32, 2}, {6, 0, 0}},
     {S, 22245, 22220, {20, 32, 7}, {6, 0, 0}},
     {S, 22246, 22221, {20, 32, 15}, {6, 0, 0}},
     {S, 22247, 22222, {20, 32, 28}, {6, 0, 0}},
     {T, 22223, 22248, {20, 32, 60}, {6, 0, 0}},
     {S, 22250, 3428, {26, 18, 127}, {3, 11, 0}},
     {T, 22224, 22249, {20, 1, 127}, {6, 27, 0}}},
    {{S, 22251, 22225, {32, 20, 2}, {0, 6, 0}},
     {S, 22252, 22226, {32, 20, 7}, {0, 6, 0}},
     {S, 22253, 22227, {32, 20, 15}, {0, 6, 0}},
     {S, 22254, 22228, {32, 20, 28}, {0, 6, 0}},
     {T, 22229, 22255, {32, 20, 60}, {0, 6, 0}},
     {S, 22257, 3427, {18, 26, 127}, {11, 3, 0}},
     {T, 22230, 22256, {1, 20, 127}, {27, 6, 0}}},
    {{S, 22258, 22231, {20, 32, 2}, {6, 0, 0}},
     {S, 22259, 22232, {20, 32, 7}, {6, 0, 0}},
     {S, 22260, 22233, {20, 32, 15}, {6, 0, 0}},
     {S, 22261, 22234, {20, 32, 38}, {6, 0, 0}},
     {S, 22262, 22235, {20, 32, 65}, {6, 0, 0}},
     {S, 22264, 3428, {26, 26, 127}, {3, 3, 0}},
     {S, 22263, 22236, {20, 5, 80}, {6, 0, 128}}},
};
constexpr int CLIMB_TOP[7] = {48, 64, 128, 176, 208, 240, 240};
constexpr int CLIMB_COLUMN = 5;  // the tile whose sprite stands on the column's underlay

constexpr List climb(int i) {
    const int d = i / 7;
    const int s = i % 7;
    const ClimbTile& t = CLIMB[d][s];
    List l;
    if (s == CLIMB_COLUMN) {
        l.Add(track_op_wooden(d & 1));
        l.Add(track_op_two_layer(S, t.m_Parent, 0, {0, 0}, t.m_Length, t.m_Box, t.m_Child));
    } else {
        const uint8_t child_colour = t.m_ParentColour == S ? T : S;
        l.Add(track_op_box(t.m_ParentColour, t.m_Parent, 0, {0, 0}, t.m_Length, t.m_Box));
        l.Add(track_op_child(child_colour, t.m_Child, 0, {0, 0}, t.m_Length, t.m_Box));
        l.Add(track_op_wooden(d & 1));
        // The first tile opens the land's edge on its axis, the last the land's top.
        if (s == 0)
            l.Add(track_op_tunnel(d & 1, TUNNEL));
        if (s == 6)
            l.Add(track_op_tunnel(PAINT_TUNNEL_SIDE_SINGLE, TUNNEL, 240));
    }
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_general(CLIMB_TOP[s]));
    return l;
}

// ---- The two-tile piece (track type 125) -----------------------------------------------------------

struct Post {
    uint32_t m_Image;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
};
constexpr Post POSTS[4] = {
    {22205, {2, 20, 80}, {0, 6, 0}},
    {22206, {20, 2, 80}, {6, 30, 0}},
    {22207, {2, 20, 80}, {30, 6, 0}},
    {22208, {20, 2, 80}, {6, 0, 0}},
};

constexpr List tower(int i) {
    const int d = i / 2;
    List l;
    if (i % 2 == 0) {
        l.Add(track_op_box(S, 22209 + uint32_t(d), 0, {0, 0}, {26, 26, 80}, {3, 3, 0}));
    } else {
        l.Add(track_op_box(T, POSTS[d].m_Image, 0, {0, 0}, POSTS[d].m_Length, POSTS[d].m_Box));
        l.Add(track_op_tunnel(PAINT_TUNNEL_SIDE_SINGLE, TUNNEL, 80));
    }
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_general(80));
    return l;
}

// ---- The table -------------------------------------------------------------------------------------

constexpr auto FLAT = track_axis_painters<flat>();
constexpr auto CLIMB_PAINTERS = track_list_painters<climb, 28>();
constexpr auto TOWER_PAINTERS = track_list_painters<tower, 8>();

constexpr TrackPaintRow RT42_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_STATION_FRONT, STATION),
    track_row(TRACK_TYPE_STATION_BACK, STATION),
    track_row(TRACK_TYPE_STATION_MIDDLE, STATION),
    track_row(TRACK_TYPE_LONG_FLAT_TO_VERTICAL_UP, CLIMB_PAINTERS),
    track_row(TRACK_TYPE_VERTICAL_UP_LONG, TOWER_PAINTERS),
};

}  // namespace

using Rt42Table = TrackPaintExpansion<RT42_ROWS>;
TRACK_PAINT_RIDE_TYPE(42, Rt42Table);
