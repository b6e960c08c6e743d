// Ride type 59: wooden track on wooden supports. Level and one-tile sloped track with lift
// pictures, stations between two platform edges over a lowered base, a quarter turn on a
// two-by-two block and a one-tile quarter turn.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using List = TrackPaintOpList<6>;
constexpr uint8_t T = TRACK_COLOUR_T;
// Shared by the stations and the turns only; LEVEL_0 and the slopes spell out their own openings
// in m_Tunnels, so a change here does not reach them.
constexpr int TUNNEL = 6;

// ---- Level and sloped track (track types 0, 4, 6, 9) ----------------------------------------------

struct Straight {
    uint32_t m_Images[4];
    // Level track has 30 in directions 0 and 1 but 32 in 2 and 3. Its images and tunnels repeat
    // after two directions, so this value alone is why it needs four painters and not two.
    int m_Lift[4];
    // Goes to the support together with its type, d & 1. Level track passes 0; the slopes use 1 to
    // 12, one for each direction of SLOPE_6, SLOPE_9 and SLOPE_4 in turn.
    int m_Special[4];
    TrackPaintTunnel m_Tunnels[4];
    int m_General;
};
constexpr Straight LEVEL_0 = {
    {21497, 21498, 21497, 21498}, {30, 30, 32, 32}, {0, 0, 0, 0}, {{0, 6, 0}, {1, 6, 0}, {0, 6, 0}, {1, 6, 0}}, 32};
constexpr Straight SLOPE_6 = {
    {21499, 21500, 21501, 21502}, {32, 32, 32, 32}, {1, 2, 3, 4}, {{0, 6, 0}, {1, 8, 0}, {0, 8, 0}, {1, 6, 0}}, 48};
// Directions 0 and 3 open 8 below the piece's height, 1 and 2 open 8 above it with another tunnel
// shape.
constexpr Straight SLOPE_9 = {
    {21503, 21504, 21505, 21506}, {32, 32, 32, 32}, {5, 6, 7, 8}, {{0, 6, -8}, {1, 14, 8}, {0, 14, 8}, {1, 6, -8}}, 40};
constexpr Straight SLOPE_4 = {{21507, 21508, 21509, 21510},
                              {32, 32, 32, 32},
                              {9, 10, 11, 12},
                              {{0, 7, -8}, {1, 8, 8}, {0, 8, 8}, {1, 7, -8}},
                              56};

// The piece is a template argument, which leaves a function of the direction alone for the painter
// builders to call.
template <const Straight& P>
constexpr List straight(int d) {
    List l;
    l.Add(track_op_box(T, P.m_Images[d], 0, {0, 0}, track_axis_lengths(d, 32, 27, 3), track_axis_box(d, 0, 2),
                       track_lift(P.m_Lift[d])));
    l.Add(track_op_wooden(d & 1, P.m_Special[d]));
    track_add_tunnel(l, P.m_Tunnels[d]);
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_general(P.m_General));
    return l;
}

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

// The base 2 below the track, the track as its child (never a lift picture), the support,
// every segment, the tunnel.
constexpr List station_base(int a) {
    List l;
    l.Add(track_op_box(TRACK_COLOUR_3, 22467 + uint32_t(a), -2, {0, 0}, track_axis_lengths(a, 32, 28, 3),
                       track_axis_box(a, 0, 2, 2)));
    // Has to come after the base, since it is added as that sprite's child.
    l.Add(track_op_child(T, 21497 + uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 20, 3), {0, 0, 0}));
    l.Add(track_op_wooden(a));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(a, TUNNEL));
    return l;
}
// Built for the two axes only. The index is added straight to the image numbers and is also the
// support type and tunnel side: 1 gives images 22468 and 21498, while 2 would give 21499, a
// picture of SLOPE_6.
constexpr List STATION_BASE[2] = {station_base(0), station_base(1)};

// ---- Turns (track types 43, 50) --------------------------------------------------------------------

struct TurnTile {
    uint32_t m_Image = 0;  // 0: none
    TrackPaintXYZ m_Length{};
    TrackPaintBox m_Box{};
    // Type 0 is a real support, used by straight track in even directions, so "none" has to be
    // negative.
    int8_t m_Support = -1;  // wooden support type; -1: none
    TrackPaintTunnel m_Tunnels[2]{};
    uint16_t m_Segments = 0;
};
constexpr uint16_t ALL = PAINT_SEGMENTS_ALL;
constexpr TrackPaintTunnel NONE = {};
constexpr TrackPaintTunnel L6 = {0, TUNNEL, 0};
constexpr TrackPaintTunnel R6 = {1, TUNNEL, 0};

// The outer corner (tile 1) only raises the general support.
constexpr TurnTile TURN_43[4][4] = {
    {{21511, {32, 20, 3}, {0, 6, 0}, 4, {L6, NONE}, ALL},
     {},
     {21512, {16, 16, 3}, {16, 16, 0}, -1, {NONE, NONE}, track_segs(3, 4, 7, 8)},
     {21513, {20, 32, 3}, {6, 0, 0}, 4, {R6, NONE}, ALL}},
    {{21514, {20, 32, 3}, {6, 0, 0}, 5, {NONE, NONE}, ALL},
     {},
     {21515, {16, 16, 3}, {16, 0, 0}, -1, {NONE, NONE}, track_segs(1, 4, 5, 7)},
     {21516, {32, 20, 3}, {0, 6, 0}, 5, {L6, NONE}, ALL}},
    {{21517, {32, 20, 3}, {0, 6, 0}, 2, {NONE, NONE}, ALL},
     {},
     {21518, {16, 16, 3}, {0, 0, 0}, -1, {NONE, NONE}, track_segs(0, 4, 5, 6)},
     {21519, {20, 32, 3}, {6, 0, 0}, 2, {NONE, NONE}, ALL}},
    {{21520, {20, 32, 3}, {6, 0, 0}, 3, {R6, NONE}, ALL},
     {},
     {21521, {16, 16, 3}, {0, 16, 0}, -1, {NONE, NONE}, track_segs(2, 4, 6, 8)},
     {21522, {32, 20, 3}, {0, 6, 0}, 3, {NONE, NONE}, ALL}},
};
// Both ends of the turn lie on this one tile, so direction 3 shows two tunnels, 0 and 2 one each,
// and 1 none.
constexpr TurnTile TURN_50[4][1] = {
    {{21523, {26, 24, 3}, {6, 2, 0}, 5, {L6, NONE}, ALL}},
    {{21524, {26, 26, 3}, {0, 0, 0}, 2, {NONE, NONE}, ALL}},
    {{21525, {24, 26, 3}, {2, 6, 0}, 3, {R6, NONE}, ALL}},
    {{21526, {24, 24, 3}, {6, 6, 0}, 4, {L6, R6}, ALL}},
};

// N is the number of tiles per direction and must match the table's inner size. With TURN_43 and N
// = 4, painter 6 is direction 1, tile 2, image 21515.
template <const auto& TILES, int N>
constexpr List turn(int i) {
    const TurnTile& t = TILES[i / N][i % N];
    List l;
    if (t.m_Image != 0)
        l.Add(track_op_box(T, t.m_Image, 0, {0, 0}, t.m_Length, t.m_Box));
    if (t.m_Support >= 0)
        l.Add(track_op_wooden(t.m_Support));
    // Direction 3 of TURN_50 fills both slots and so adds six operations, as many as List is
    // declared for; a further operation here would need a larger List.
    for (const TrackPaintTunnel& tunnel : t.m_Tunnels)
        track_add_tunnel(l, tunnel);
    if (t.m_Segments != 0)
        l.Add(track_op_block(t.m_Segments));
    // Outside every condition, so a tile with no image, support or segments still sets the height.
    l.Add(track_op_general(32));
    return l;
}

// ---- The table -------------------------------------------------------------------------------------

constexpr auto LEVEL_0_PAINTERS = track_list_painters<straight<LEVEL_0>, 4>();
constexpr auto STATION_PAINTERS = TrackPlatformStation<STATION_BASE>::painters();
constexpr auto TURN_43_PAINTERS = track_list_painters<turn<TURN_43, 4>, 16>();
constexpr auto TURN_50_PAINTERS = track_list_painters<turn<TURN_50, 1>, 4>();

// The order has to agree with TRACK_GENTLE_SLOPE_TYPES, because painters and types are paired by
// position; swapping two slopes would draw one with the other's pictures.
constexpr auto SLOPE_SET_PAINTERS = track_lists_painters<4, straight<SLOPE_4>, straight<SLOPE_6>, straight<SLOPE_9>>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_GENTLE_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
constexpr TrackPaintRow RT59_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, LEVEL_0_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_43_PAINTERS),
    track_row(TRACK_TYPE_TURN_TINY_LEFT, TURN_50_PAINTERS),
};

}  // namespace

TRACK_PAINT_RIDE_TYPE_ROWS(59, RT59_ROWS, STATION_ROWS, SLOPE_SET_ROWS);
