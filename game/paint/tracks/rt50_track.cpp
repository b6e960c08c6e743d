// Ride type 50: level track, gentle slopes, one-tile and four-tile turns, the animated piece
// of ride type 11 on its own track sprite, and the shared stations. Straight pieces stand
// on every other tile's column, turns on each tile's.
#include "game/paint/tracks/rt11_track.h"
#include "game/paint/tracks/station_track.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_quarter_turn.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using List = TrackPaintOpList<6>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr TrackPaintXY O = {0, 0};
constexpr int SUPPORT = 3;

// With even d the track lies along x, 32 long, 20 wide and 4 high, and track_box sets it 6 in from
// the tile's side. An odd d swaps the two axes.
constexpr TrackPaintXYZ track_lengths(int d) { return track_axis_lengths(d, 32, 20, 4); }
constexpr TrackPaintBox track_box(int d) { return track_axis_box(d, 0, 6); }

// ---- Level pieces (track types 0 and 99) -----------------------------------------------------------

constexpr List level(uint32_t image_x, uint32_t image_y, int d) {
    List l;
    // Two pictures serve four directions: directions 0 and 2 of the flat piece both draw 0x70C6,
    // and 1 and 3 draw 0x70C7.
    l.Add(track_op_box(T, (d & 1) ? image_y : image_x, 0, O, track_lengths(d), track_box(d)));
    // The column goes in before the segments are blocked. A segment that is already taken would
    // move the column off its place.
    l.Add(track_op_metal_alternate(4, SUPPORT));
    l.Add(track_op_block(track_straight_segs(d)));
    l.Add(track_op_tunnel(d & 1, 0));
    l.Add(track_op_general(32));
    return l;
}
constexpr List flat(int d) { return level(0x70C6, 0x70C7, d); }
constexpr List level_99(int d) { return level(0x7102, 0x7103, d); }

// ---- Slopes (track types 4, 6, 9, 12; 10 and 15 through them) ---------------------------------------

struct Slope {
    // One track picture per direction. The matching side picture is found by adding 12, so the two
    // sets have to stay 12 apart.
    uint32_t m_Images[4];
    int m_Edge;  // the side sprite's height
    int m_Extension;
    // One tunnel per direction, because the tile edge it belongs to is at the low end of the slope
    // in some directions and at the high end in others. SLOPE_4 has offset -8 in directions 0 and
    // 3 and 8 in 1 and 2.
    TrackPaintTunnel m_Tunnels[4];
    int m_General;
};
constexpr Slope SLOPE_4 = {{0x70D0, 0x70D1, 0x70D2, 0x70D3}, 24, 8, {{0, 1, -8}, {1, 2, 8}, {0, 2, 8}, {1, 1, -8}}, 56};
constexpr Slope SLOPE_6 = {{0x70C8, 0x70C9, 0x70CA, 0x70CB}, 16, 3, {{0, 0, 0}, {1, 2, 0}, {0, 2, 0}, {1, 0, 0}}, 48};
constexpr Slope SLOPE_9 = {
    {0x70CC, 0x70CD, 0x70CE, 0x70CF}, 16, 6, {{0, 0, -8}, {1, 12, 8}, {0, 12, 8}, {1, 0, -8}}, 40};
// Track type 9 turned by two, but its tunnels at the top are of the level kind.
constexpr Slope SLOPE_12 = {
    {0x70CE, 0x70CF, 0x70CC, 0x70CD}, 16, 6, {{0, 0, 8}, {1, 0, -8}, {0, 0, -8}, {1, 0, 8}}, 40};

constexpr List slope(const Slope& s, int d) {
    List l;
    l.Add(track_op_box(T, s.m_Images[d], 0, O, track_lengths(d), track_box(d)));
    // The side picture stands on a sheet 1 thick at 27, just past the track's own box, which spans
    // 6 to 26. SLOPE_12 in direction 0 draws 0x70CE and then 0x70DA. The casts are needed because
    // braces refuse to narrow a non-constant int to int16_t.
    l.Add(track_op_box(T, s.m_Images[d] + 12, 0, O,
                       (d & 1) ? TrackPaintXYZ{1, 32, int16_t(s.m_Edge)} : TrackPaintXYZ{32, 1, int16_t(s.m_Edge)},
                       (d & 1) ? TrackPaintBox{27, 0, 0} : TrackPaintBox{0, 27, 0}));
    l.Add(track_op_metal_alternate(4, SUPPORT, 0, s.m_Extension));
    l.Add(track_op_block(track_straight_segs(d)));
    track_add_tunnel(l, s.m_Tunnels[d]);
    l.Add(track_op_general(s.m_General));
    return l;
}

// ---- One-tile turn (track type 50; 51 through it) --------------------------------------------------

constexpr List turn_1(int d) {
    List l;
    switch (d) {
    case 0: l.Add(track_op_box(T, 0x70E0, 0, O, {26, 24, 4}, {6, 2, 0})); break;
    case 1: l.Add(track_op_box(T, 0x70E1, 0, O, {26, 26, 4}, {0, 0, 0})); break;
    case 2: l.Add(track_op_box(T, 0x70E2, 0, O, {24, 26, 4}, {2, 6, 0})); break;
    default: l.Add(track_op_box(T, 0x70E3, 0, O, {24, 24, 4}, {6, 6, 0})); break;
    }
    l.Add(track_op_metal(4, SUPPORT));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    // Directions 2 and 3 have an opening on side 1, directions 0 and 3 on side 0. Direction 3
    // therefore gets both tunnels and direction 1 gets neither.
    if (d == 2 || d == 3)
        l.Add(track_op_tunnel(1, 0));
    if (d == 0 || d == 3)
        l.Add(track_op_tunnel(0, 0));
    l.Add(track_op_general(32));
    return l;
}

// ---- Four-tile turn (track type 43; 42 through it) -----------------------------------------------

constexpr TrackPaintOpList<6> turn_4(int i) { return track_quarter_turn({0x70E4, true, SUPPORT, 0}, i); }

// ---- Animated piece (track type 173) ---------------------------------------------------------------

template <int D>
void paint_rt50_animated(const TileElement*, int32_t, int32_t height, int32_t) {
    const bool y = D & 1;
    // The box is 28 by 20, set in by 2 and 6, and odd directions swap both pairs. The track colour
    // is merged into the picture number.
    paint_add_sprite_box(track_paint_track_colour() | (y ? 0x70F1 : 0x70F0), height, 0, 0, y ? 20 : 28, y ? 28 : 20, 4,
                         y ? 6 : 2, y ? 2 : 6, 0);
    // The overlay is given the full direction D, not just the axis that picks the track picture.
    paint_rt11_animated_overlay(D, height, 4);
}
constexpr TrackPainter ANIMATED[4] = {paint_rt50_animated<0>, paint_rt50_animated<1>, paint_rt50_animated<2>,
                                      paint_rt50_animated<3>};

// ---- The table -------------------------------------------------------------------------------------

constexpr auto STATION_PAINTERS = track_station_painters<50>();
constexpr auto FLAT_PAINTERS = track_list_painters<flat, 4>();
constexpr auto LEVEL_99_PAINTERS = track_list_painters<level_99, 4>();
// SLOPE_12 stays out of the slope set below and gets a row of its own in RT50_ROWS.
constexpr auto SLOPE_12_PAINTERS = track_table_painters<slope, SLOPE_12>();
constexpr auto TURN_1_PAINTERS = track_list_painters<turn_1, 4>();
// Sixteen painters, for four tiles in each of four directions. The one-tile pieces need only four.
constexpr auto TURN_4_PAINTERS = track_list_painters<turn_4, 16>();

constexpr auto SLOPE_SET_PAINTERS = track_tables_painters<slope, 4, SLOPE_4, SLOPE_6, SLOPE_9>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_GENTLE_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
constexpr TrackPaintRow RT50_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT_PAINTERS),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_DOWN, SLOPE_12_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_4_PAINTERS),
    track_row(TRACK_TYPE_TURN_TINY_LEFT, TURN_1_PAINTERS),
    track_row(TRACK_TYPE_BRAKES, LEVEL_99_PAINTERS),
    track_row(TRACK_TYPE_ANIMATED_173, ANIMATED),
};

}  // namespace

TRACK_PAINT_RIDE_TYPE_ROWS(50, RT50_ROWS, STATION_ROWS, SLOPE_SET_ROWS);
