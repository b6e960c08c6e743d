// Ride type 18: a narrow track carried high over its element (boxes from 28 above the
// height) on poles, one-tile pieces only. A station tile takes one of two forms: through
// (the track across it, a post at each end) or, at a station's end with no piece beyond,
// the end form (no track; the animated end piece and one post).
#include "game/map/tile_element.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/paint/tracks/track_row_families.h"
#include "game/rides/ride_table.h"

namespace {

// The narrow track's sprite of a direction.
void add_track(uint32_t image, int32_t d, int32_t h) {
    // The track's axis follows the direction's low bit: even directions lie along x, odd ones
    // along y. The 6-wide box starts at 13, so it covers 13 to 19 and stays centred on the 32-unit
    // tile. It is 3 high from 28, so its top at 31 lies just under the general height of h + 32
    // that the flat pieces set.
    if ((d & 1) == 0)
        paint_add_sprite_box(track_paint_track_colour() | image, h, 0, 0, 32, 6, 3, 0, 13, 28);
    else
        paint_add_sprite_box(track_paint_track_colour() | image, h, 0, 0, 6, 32, 3, 13, 0, 28);
}

void push_tunnel_by_axis(int32_t d, int32_t h, uint8_t type, int32_t offset) {
    paint_push_tunnel((d & 1) == 0 ? 0 : 1, uint16_t(h), type, offset);
}

// D picks the image and the tunnel side by its low bit alone, so two instantiations serve four
// directions. The element, the direction and the last argument go unread.
template <int D>
void paint_flat(const TileElement*, int32_t, int32_t height, int32_t) {
    add_track((D & 1) == 0 ? 20539 : 20540, D, height);
    paint_block_segments(PAINT_SEGMENTS_ALL);
    push_tunnel_by_axis(D, height, 6, 0);
    paint_raise_general_support(uint16_t(height + 32));
}

// Images are given as the first of four, and paint_slope adds the direction to them. m_Tunnel and
// m_Offset are indexed by the same direction, and m_General is added to the height.
struct Slope {
    uint32_t m_Track, m_Pole;  // pole 0: none
    uint8_t m_Tunnel[4];
    int8_t m_Offset[4];
    int32_t m_General;
};
constexpr Slope SLOPE_6 = {20547, 20559, {6, 8, 8, 6}, {0, 0, 0, 0}, 48};
// The tunnel offset follows the direction: directions 0 and 3 use type 6 at -8, directions 1 and 2
// use type 14 at +8. In direction 2 the track is image 20553 and the pole 20565.
constexpr Slope SLOPE_9 = {20551, 20563, {6, 14, 14, 6}, {-8, 8, 8, -8}, 40};
constexpr Slope SLOPE_4 = {20555, 0, {7, 8, 8, 7}, {-8, 8, 8, -8}, 56};

// Bound to a constexpr Slope and a fixed direction, so each instantiation is one table entry for
// one slope and one direction.
template <const Slope& S, int D>
void paint_slope(const TileElement*, int32_t, int32_t height, int32_t) {
    const uint32_t supports = track_paint_supports_colour();
    add_track(S.m_Track + D, D, height);
    // A zero pole image skips both the pole sprite and the metal support below it, so SLOPE_4 gets
    // neither.
    if (S.m_Pole != 0) {
        paint_add_sprite_box(supports | (S.m_Pole + D), height, 0, 0, 4, 4, 26, 14, 14, 1);
        // The column on segment 4 is tried first; only a result of 0 leads to the attempt from the
        // general support.
        if (paint_metal_support_segment(uint16_t(height), 4, 10, supports, 0) == 0)
            paint_metal_support_segment_from_general(uint16_t(height), 4, 10, supports, 0);
    }
    paint_block_segments(PAINT_SEGMENTS_ALL);
    push_tunnel_by_axis(D, height, S.m_Tunnel[D], S.m_Offset[D]);
    paint_raise_general_support(uint16_t(height + S.m_General));
}

// The corner (type 50): a quarter of the tile on two poles.
struct Corner {
    int8_t m_BoxX, m_BoxY;
    int8_t m_Pole[2][2];
    uint8_t m_Segments[2];
};
// Indexed by direction. Each row holds the offset of the 16 by 16 track box, then the box offsets
// of the two poles, then the two support segments.
constexpr Corner CORNERS[4] = {
    {16, 0, {{16, 4}, {28, 4}}, {5, 7}},
    {0, 0, {{16, 4}, {4, 16}}, {5, 6}},
    {0, 16, {{4, 16}, {16, 28}}, {6, 8}},
    {16, 16, {{28, 16}, {16, 28}}, {7, 8}},
};

template <int D>
void paint_corner(const TileElement*, int32_t, int32_t height, int32_t) {
    constexpr const Corner& c = CORNERS[D];
    const uint32_t supports = track_paint_supports_colour();
    paint_add_sprite_box(track_paint_track_colour() | (20567 + D), height, 0, 0, 16, 16, 3, c.m_BoxX, c.m_BoxY, 28);
    paint_add_sprite_box(supports | (20571 + D), height, 0, 0, 2, 2, 28, c.m_Pole[0][0], c.m_Pole[0][1], 0);
    paint_add_sprite_box(supports | (20575 + D), height, 0, 0, 2, 2, 28, c.m_Pole[1][0], c.m_Pole[1][1], 0);
    // Both results are stored before the test, so the second column is attempted even when the
    // first fails. Unless both return 1, both segments are repeated from the general support, not
    // just the one that failed.
    const int a = paint_metal_support_segment(uint16_t(height), c.m_Segments[0], 10, supports, 0);
    const int b = paint_metal_support_segment(uint16_t(height), c.m_Segments[1], 10, supports, 0);
    if (a != 1 || b != 1) {
        paint_metal_support_segment_from_general(uint16_t(height), c.m_Segments[0], 10, supports, 0);
        paint_metal_support_segment_from_general(uint16_t(height), c.m_Segments[1], 10, supports, 0);
    }
    paint_block_segments(PAINT_SEGMENTS_ALL);
    // Directions 0 and 3 push a tunnel on side 0, directions 2 and 3 on side 1. Direction 3
    // therefore pushes two and direction 1 none.
    if (D == 0 || D == 3)
        paint_push_tunnel(0, uint16_t(height), 6, 0);
    if (D == 2 || D == 3)
        paint_push_tunnel(1, uint16_t(height), 6, 0);
    paint_raise_general_support(uint16_t(height + 32));
}

// ---- Stations --------------------------------------------------------------------------------------

bool land_painted() { return (g_PaintSupports.m_Entries[PAINT_SUPPORT_GENERAL].m_Flags & 3) != 0; }

// The post's box starts 2 above the given height and is 8 tall. Sprite offset (x, y) and box
// offset (bx, by) are passed separately because they can differ by a unit: a post drawn at (16, 0)
// has its box at (16, 1).
void add_post(uint32_t image, int32_t h, int32_t x, int32_t y, int32_t bx, int32_t by) {
    paint_add_sprite_box(track_paint_track_colour() | image, h + 2, x, y, 1, 1, 8, bx, by, 0);
}

// Station images, column, the through form's track, the floor, the near fence (left out
// beside the entrance or exit) and the wall.
void station_start(const TileElement* element, int32_t d, int32_t h, bool through) {
    const uint32_t track = track_paint_track_colour();
    const bool odd = (d & 1) != 0;
    // The station images are set up first, before the fence, the wall and the callers' roofs that
    // follow.
    track_paint_setup_station_images(uint8_t(track_element_get_ride(element)), 2);
    paint_wooden_support(uint16_t(h), odd ? 1 : 0, track_paint_third_colour(), 0);
    if (through)
        add_track(20541 + uint32_t(d & 3), d, h);
    paint_add_sprite_box(track_paint_supports_colour() | 14602, h, 0, 0, 32, 32, 2, 0, 0, 0);
    // Beside an entrance or exit both the fence and the step to the next station image are
    // skipped; the wall below is still painted.
    if (!track_paint_station_is_entry(element, track_paint_station_side(d))) {
        const int32_t bz = through ? 2 : 4;
        if (odd)
            paint_add_sprite_child(track | 14603, h, 0, 0, 1, 32, 8, 2, 0, bz);
        else
            paint_add_sprite_child(track | 14606, h, 0, 0, 32, 1, 8, 0, 2, bz);
        track_paint_next_station_image();
    }
    track_paint_station_wall(h, odd ? 1 : 0, 0);
}

void paint_station_through(const TileElement* element, int32_t d, int32_t h) {
    const uint32_t track = track_paint_track_colour();
    station_start(element, d, h, true);
    const bool odd = (d & 1) != 0;
    // The rear fence and the roof depend on the general support's low two flag bits, read before
    // this tile raises that support itself.
    if (land_painted()) {
        if (odd) {
            paint_add_sprite_box(track | 14605, h, 0, 0, 1, 32, 28, 30, 0, 2);
            track_paint_station_roof(h, 2, 0);
        } else {
            paint_add_sprite_box(track | 14604, h, 0, 0, 32, 1, 28, 0, 30, 2);
            track_paint_station_roof(h, 3, 0);
        }
    }
    if (odd) {
        add_post(20546, h, 16, 0, 16, 1);
        add_post(20546, h, 16, 30, 16, 1);
    } else {
        add_post(20545, h, 0, 16, 1, 16);
        add_post(20545, h, 30, 16, 1, 16);
    }
    paint_block_segments(PAINT_SEGMENTS_ALL);
    push_tunnel_by_axis(d, h, 6, 0);
    paint_raise_general_support(uint16_t(h + 32));
}

void paint_station_end(const TileElement* element, int32_t d, int32_t h) {
    const uint32_t track = track_paint_track_colour();
    station_start(element, d, h, false);
    // station_start uses only the parity of d or masks it itself, but from here d indexes POSTS
    // and is compared with exact values, so it must lie in 0 to 3.
    d &= 3;
    // The end fence closes the side opposite the post. Directions 1 and 2 have it on the near side
    // and draw it here; directions 0 and 3 have it on the far side and draw it with the rear
    // fence, under the flag test. In direction 0 the post is at x 0 and the end fence at x 30.
    if (d == 1)
        paint_add_sprite_child(track | 14606, h, 0, 0, 28, 1, 8, 2, 2, 4);
    else if (d == 2)
        paint_add_sprite_child(track | 14603, h, 0, 0, 1, 28, 8, 2, 2, 4);
    if (land_painted()) {
        if (d == 0 || d == 2) {
            paint_add_sprite_box(track | 14604, h, 0, 0, 32, 1, 28, 0, 30, 4);
            track_paint_station_roof(h, 3, 0);
            if (d == 0)
                paint_add_sprite_box(track | 14605, h, 0, 0, 1, 28, 28, 30, 2, 4);
        } else {
            paint_add_sprite_box(track | 14605, h, 0, 0, 1, 32, 28, 30, 0, 4);
            track_paint_station_roof(h, 2, 0);
            if (d == 3)
                paint_add_sprite_box(track | 14604, h, 0, 0, 28, 1, 28, 2, 30, 4);
        }
    }
    const Ride* ride = ride_get_used(track_element_get_ride(element));
    // Shifting by 14 leaves the rotation's quarter turn: 0x8000 gives frame 2 and image 20581. The
    // value must stay below 0x10000, since four frames end at 20582 and the images added by
    // direction start at 20583. A ride that is not found shows frame 0.
    const uint32_t frame = ride != nullptr ? uint32_t(ride->m_EndWheelRotation >> 14) : 0;
    paint_add_sprite_box(track | (20579 + frame), h, 0, 0, 4, 4, 27, 14, 14, 4);
    paint_add_sprite_child(track | (20583 + uint32_t(d)), h, 0, 0, 4, 4, 27, 14, 14, 4);
    constexpr int8_t POSTS[4][4] = {{0, 16, 1, 16}, {16, 30, 16, 1}, {30, 16, 1, 16}, {16, 0, 16, 1}};
    add_post((d & 1) == 0 ? 20545 : 20546, h, POSTS[d][0], POSTS[d][1], POSTS[d][2], POSTS[d][3]);
    // Only directions 0 and 3, whose posts stand at x 0 and y 0, push a tunnel; in directions 1
    // and 2 the post is at the far edge.
    if (d == 0)
        paint_push_tunnel(0, uint16_t(h), 6, 0);
    else if (d == 3)
        paint_push_tunnel(1, uint16_t(h), 6, 0);
    paint_block_segments(PAINT_SEGMENTS_ALL);
    paint_raise_general_support(uint16_t(h + 32));
}

// Type 1 looks ahead (its end form is the far end's), type 2 behind, type 3 is always through.
template <int TYPE>
void paint_station(const TileElement* element, int32_t direction, int32_t height, int32_t) {
    // The neighbour is not looked up for type 3. Type 1's end form is turned by two directions, so
    // direction 3 is painted as 1, while its through form keeps the direction as given.
    if (TYPE == 3 || track_paint_has_adjacent_piece(element, TYPE == 1 ? 1 : 0))
        paint_station_through(element, direction, height);
    else
        paint_station_end(element, TYPE == 1 ? (direction + 2) & 3 : direction, height);
}

constexpr TrackPainter FLAT[4] = {paint_flat<0>, paint_flat<1>, paint_flat<0>, paint_flat<1>};
// The station painters read the direction at run time, so one instantiation fills all four slots.
constexpr TrackPainter STATION_1[4] = {paint_station<1>, paint_station<1>, paint_station<1>, paint_station<1>};
constexpr TrackPainter STATION_2[4] = {paint_station<2>, paint_station<2>, paint_station<2>, paint_station<2>};
constexpr TrackPainter STATION_3[4] = {paint_station<3>, paint_station<3>, paint_station<3>, paint_station<3>};
// The painter ignores the direction it is passed, so each slot must hold the instantiation with
// its own index as D; swapped entries would draw another direction's sprite and tunnel.
constexpr TrackPainter SLOPES_4[4] = {paint_slope<SLOPE_4, 0>, paint_slope<SLOPE_4, 1>, paint_slope<SLOPE_4, 2>,
                                      paint_slope<SLOPE_4, 3>};
constexpr TrackPainter SLOPES_6[4] = {paint_slope<SLOPE_6, 0>, paint_slope<SLOPE_6, 1>, paint_slope<SLOPE_6, 2>,
                                      paint_slope<SLOPE_6, 3>};
constexpr TrackPainter SLOPES_9[4] = {paint_slope<SLOPE_9, 0>, paint_slope<SLOPE_9, 1>, paint_slope<SLOPE_9, 2>,
                                      paint_slope<SLOPE_9, 3>};
constexpr TrackPainter CORNER[4] = {paint_corner<0>, paint_corner<1>, paint_corner<2>, paint_corner<3>};

constexpr auto SLOPE_SET_PAINTERS = track_painters_join(SLOPES_4, SLOPES_6, SLOPES_9);
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_GENTLE_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr TrackPaintRow RT18_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_STATION_FRONT, STATION_1),
    track_row(TRACK_TYPE_STATION_BACK, STATION_2),
    track_row(TRACK_TYPE_STATION_MIDDLE, STATION_3),
    track_row(TRACK_TYPE_TURN_TINY_LEFT, CORNER),
};

}  // namespace

TRACK_PAINT_RIDE_TYPE_ROWS(18, RT18_ROWS, SLOPE_SET_ROWS);
