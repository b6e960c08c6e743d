// Ride type 22: single-tile pieces of two or three sprites on wooden columns; its stations
// draw the style's wall and roof beside the track itself, and track type 1 adds two posts.
#include "game/map/tile_element.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using List = TrackPaintOpList<7>;
constexpr uint8_t T = TRACK_COLOUR_T;

// The low sprite and the rail along the far edge, by axis.
constexpr TrackPaintOp low(uint32_t image, int d) {
    // This box is 2 high from z 0 while the rail's box starts at z 2, so the two share tile space
    // without overlapping in height.
    return track_op_box(T, image, 0, {0, 0}, track_axis_lengths(d, 32, 28, 2), track_axis_box(d, 0, 2));
}
constexpr TrackPaintOp rail(uint32_t image, int d, int lz) {
    return track_op_box(T, image, 0, {0, 0}, track_axis_lengths(d, 32, 1, lz), track_axis_box(d, 0, 29, 2));
}

// ---- The plain piece (track type 0) ---------------------------------------------------------------

constexpr List flat(int d) {
    // The argument is an axis here, 0 or 1: the low images are 20791 and 20792, and a 2 would
    // already reach the rail's 20793.
    List l;
    l.Add(low(20791 + uint32_t(d), d));
    l.Add(rail(20793 + uint32_t(d), d, 4));
    l.Add(track_op_wooden(d & 1));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(d & 1, 6));
    l.Add(track_op_general(32));
    return l;
}

// ---- Sloped pieces (track types 6, 9, 4; 15, 12, 10 through them) -----------------------------------

struct Slope {
    // With three slopes the index stays in 0 to 2, so the low images end at 20811 + 11 = 20822,
    // just before the first rail at 20823.
    int m_Index;  // images 20811 + 4i + d and 20823 + 4i + d, special piece 4i + d + 1
    TrackPaintTunnel m_Tunnels[4];
    // Clearance above the tile's height that is kept for the general support; the steeper the
    // piece, the larger it is.
    int m_General;
};
// In all three slopes the tunnels are listed by direction, and their first number is d & 1.
// Directions 0 and 3 share one type and offset, 1 and 2 the other.
constexpr Slope SLOPE_6 = {0, {{0, 6, 0}, {1, 8, 0}, {0, 8, 0}, {1, 6, 0}}, 48};
constexpr Slope SLOPE_9 = {1, {{0, 6, -8}, {1, 14, 8}, {0, 14, 8}, {1, 6, -8}}, 40};
constexpr Slope SLOPE_4 = {2, {{0, 7, -8}, {1, 8, 8}, {0, 8, 8}, {1, 7, -8}}, 56};

// Directions 1 and 2 hang the column's special pieces under their first sprite.
template <const Slope& P>
constexpr List slope(int d) {
    // For SLOPE_9 in direction 2, i is 4 * 1 + 2 = 6, giving images 20817 and 20829 and special
    // piece 7.
    const uint32_t i = uint32_t(4 * P.m_Index + d);
    List l;
    l.Add(low(20811 + i, d));
    // The anchor goes in between the two sprites so that it belongs to the low one. With it the
    // list holds seven ops, which fills List; another op here needs a larger size.
    if (d == 1 || d == 2)
        l.Add(track_op_anchor());
    l.Add(rail(20823 + i, d, 12));
    l.Add(track_op_wooden(d & 1, int(i) + 1));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    track_add_tunnel(l, P.m_Tunnels[d]);
    l.Add(track_op_general(P.m_General));
    return l;
}

// ---- The turn onto the next edge (track type 50; 51 through it) ------------------------------------

struct TurnSprite {
    uint32_t m_Image;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
};
struct Turn {
    TurnSprite m_Sprites[3];  // image 0: none
    TrackPaintTunnel m_Tunnels[2];
};
// First images follow 20835 + ((d + 1) & 3), so direction 0 has 20836 and direction 3 has 20835.
// Direction 3 has no third sprite but two tunnels, while direction 1 has none.
constexpr Turn TURN[4] = {
    {{{20836, {32, 28, 2}, {0, 2, 0}}, {20840, {1, 1, 4}, {29, 2, 2}}, {20844, {16, 1, 4}, {14, 29, 2}}},
     {{0, 6, 0}, {}}},
    {{{20837, {30, 30, 2}, {0, 0, 0}}, {20841, {16, 1, 4}, {2, 29, 2}}, {20845, {1, 16, 4}, {29, 2, 2}}}, {}},
    {{{20838, {28, 32, 2}, {2, 0, 0}}, {20842, {1, 1, 4}, {2, 2, 2}}, {20846, {1, 16, 4}, {29, 14, 2}}},
     {{1, 6, 0}, {}}},
    {{{20835, {32, 32, 2}, {0, 0, 0}}, {20839, {1, 1, 4}, {29, 29, 2}}, {}}, {{0, 6, 0}, {1, 6, 0}}},
};

constexpr List turn(int d) {
    List l;
    for (const TurnSprite& s : TURN[d].m_Sprites)
        if (s.m_Image != 0)
            l.Add(track_op_box(T, s.m_Image, 0, {0, 0}, s.m_Length, s.m_Box));
    l.Add(track_op_wooden(d & 1));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    for (const TrackPaintTunnel& t : TURN[d].m_Tunnels)
        track_add_tunnel(l, t);
    l.Add(track_op_general(32));
    return l;
}

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

// The two sprites of track types 1 (first) and 2 and 3 (second), + d.
constexpr uint32_t STATION_LOW[2] = {20795, 20803};
// Each form owns eight images in a row, four low and then four rail: 20795 to 20802 for the first,
// 20803 to 20810 for the second.
constexpr uint32_t STATION_RAIL[2] = {20799, 20807};

// Track type 1's posts, each 3 x 3 x 14; directions 0 and 3 show the station signal.
struct Post {
    uint32_t m_Image;
    int16_t m_X, m_Y;
};
// A pair stands at the two ends of one tile edge, by direction x 1, y 28, x 28 and y 1.
constexpr Post POSTS[4][2] = {
    {{20847, 1, 1}, {20853, 1, 28}},
    {{20849, 1, 28}, {20855, 28, 28}},
    {{20850, 28, 1}, {20856, 28, 28}},
    {{20851, 1, 1}, {20857, 28, 1}},
};

// The ops are split into three lists because the wall and roof between them depend on the element
// at run time. Low sprite, wall, rail, roof, posts and supports are issued in that order.
template <int FORM, int D>
void station(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
    static constexpr TrackPaintOp LOW[] = {low(STATION_LOW[FORM] + D, D)};
    static constexpr TrackPaintOp RAIL[] = {rail(STATION_RAIL[FORM] + D, D, 4)};
    static constexpr TrackPaintOp END[] = {
        track_op_wooden(D & 1),
        track_op_block(PAINT_SEGMENTS_ALL),
        track_op_tunnel(D & 1, 6),
        track_op_general(32),
    };
    if (element == nullptr)
        return;
    track_paint_setup_station_images(uint8_t(track_element_get_ride(element)), 0);
    track_paint_run(LOW, std::size(LOW), element, direction, height, sequence);
    // This choice must come after the image setup and before the wall, which is drawn next. It is
    // skipped where the entrance or exit adjoins.
    if (!track_paint_station_is_entry(element, track_paint_station_side(D)))
        track_paint_next_station_image();
    track_paint_station_wall(height, D & 1, 0);
    track_paint_run(RAIL, std::size(RAIL), element, direction, height, sequence);
    track_paint_station_roof(height, (D & 1) ? 2 : 3, 0);
    if (FORM == 0) {
        // A set signal picks the next image, such as 20848 for 20847. Directions 1 and 2 must keep
        // 0, since 20849 + 1 is already direction 2's post.
        const uint32_t signal = (D == 0 || D == 3) && track_element_get_station_signal(element) ? 1 : 0;
        const uint32_t colour = track_paint_track_colour();
        for (const Post& p : POSTS[D])
            paint_add_sprite_box(colour | (p.m_Image + signal), height, 0, 0, 3, 3, 14, p.m_X, p.m_Y, 4);
    }
    track_paint_run(END, std::size(END), element, direction, height, sequence);
}

constexpr TrackPainter STATION_POSTS[4] = {station<0, 0>, station<0, 1>, station<0, 2>, station<0, 3>};
constexpr TrackPainter STATION_PLAIN[4] = {station<1, 0>, station<1, 1>, station<1, 2>, station<1, 3>};

// ---- The table -------------------------------------------------------------------------------------

constexpr auto FLAT = track_axis_painters<flat>();
constexpr auto TURN_PAINTERS = track_list_painters<turn, 4>();

// Images come from m_Index and not from the place in this list, so SLOPE_4 can stand first
// although its index is 2.
constexpr auto SLOPE_SET_PAINTERS = track_lists_painters<4, slope<SLOPE_4>, slope<SLOPE_6>, slope<SLOPE_9>>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_GENTLE_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr TrackPaintRow RT22_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_STATION_FRONT, STATION_POSTS),
    track_row(TRACK_TYPE_STATION_BACK, STATION_PLAIN),
    track_row_reuse(TRACK_TYPE_STATION_MIDDLE, TRACK_TYPE_STATION_BACK, 0),
    track_row(TRACK_TYPE_TURN_TINY_LEFT, TURN_PAINTERS),
};

}  // namespace

// The sloped types have no entry in RT22_ROWS, so both row sets are needed here.
TRACK_PAINT_RIDE_TYPE_ROWS(22, RT22_ROWS, SLOPE_SET_ROWS);
