// Ride type 12: a tower on a three by three base. Track type 66 is the base, drawn by each
// tile's place in the view: a floor on a wooden support, fences on the outer edges (the
// two back ones open where the ride's entrance or exit lies beyond) and the column's foot on
// the centre; the floor's free segments are left at its top for later supports. Track type
// 67 stacks one more section of the column over the centre, capped unless the next section
// starts right on top of it.
#include "game/map/tile_element.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"

namespace {

constexpr uint32_t FOOT = 0x3907, SECTION = 0x3908, CAP = 0x3909, FLOOR = 0x390A;
constexpr uint32_t FENCE_LOW_X = 0x390B, FENCE_HIGH_Y = 0x390C, FENCE_HIGH_X = 0x390D, FENCE_LOW_Y = 0x390E;

struct Place {
    int8_t m_X, m_Y;  // -1 the low side, 0 the middle, +1 the high side
};
// The places of the base's tiles in direction 0, by sequence.
constexpr Place PLACES[9] = {{0, 0}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 1}, {1, 0}};

// The segments along an outer edge of a place: those take no support.
constexpr uint16_t outer_segments(Place p) {
    uint16_t m = 0;
    if (p.m_X == -1)
        m |= track_segs(0, 6, 2);
    if (p.m_Y == -1)
        m |= track_segs(0, 5, 1);
    if (p.m_X == 1)
        m |= track_segs(1, 7, 3);
    if (p.m_Y == 1)
        m |= track_segs(2, 8, 3);
    return m;
}

template <int PLACE>
void paint_rt12_base(const TileElement* element, int32_t direction, int32_t height, int32_t) {
    constexpr Place p = PLACES[PLACE];
    const uint32_t track = track_paint_track_colour();
    const int rotation = int(g_PaintSession.m_Rotation & 3);
    paint_wooden_support(uint16_t(height), uint32_t(direction & 1), track_paint_third_colour(), 0);
    paint_add_sprite_box(track_paint_supports_colour() | FLOOR, height, 0, 0, 32, 32, 2, 0, 0, 0);
    if constexpr (PLACE == 0) {
        paint_add_sprite_box(track | FOOT, height, 0, 0, 2, 2, 28, 8, 8, 3);
        paint_add_sprite_box(track | SECTION, height + 32, 0, 0, 2, 2, 31, 8, 8, 0);
        paint_add_sprite_box(track | SECTION, height + 64, 0, 0, 2, 2, 31, 8, 8, 0);
        paint_push_tunnel(2, uint16_t(height + 64), 6, 32);
        paint_block_segments(PAINT_SEGMENTS_ALL);
    } else {
        // The back fences open onto the ride's own entrance or exit; the front ones never do.
        if (p.m_Y == -1 && !track_paint_station_is_entry(element, rotation + 1))
            paint_add_sprite_child(track | FENCE_LOW_Y, height, 0, 0, 32, 1, 8, 0, 2, 2);
        if (p.m_X == -1 && !track_paint_station_is_entry(element, rotation))
            paint_add_sprite_child(track | FENCE_LOW_X, height, 0, 0, 1, 32, 8, 2, 0, 2);
        if (p.m_X == 1)
            paint_add_sprite_box(track | FENCE_HIGH_X, height, 0, 0, 1, 32, 8, 30, 0, 2);
        if (p.m_Y == 1)
            paint_add_sprite_box(track | FENCE_HIGH_Y, height, 0, 0, 32, 1, 8, 0, 30, 2);
        constexpr uint16_t outer = outer_segments(p);
        paint_block_segments(outer);
        paint_set_segment_support_height(uint16_t(PAINT_SEGMENTS_ALL & ~outer), uint16_t(height + 2),
                                         PAINT_SUPPORT_SLOPE_FLAT);
    }
    paint_raise_general_support(uint16_t(height + 32));
}

void paint_rt12_section(const TileElement* element, int32_t, int32_t height, int32_t) {
    const uint32_t track = track_paint_track_colour();
    paint_add_sprite_box(track | SECTION, height, 0, 0, 2, 2, 31, 8, 8, 0);
    const TileElement* next = track_paint_next_element(element);
    if (next == nullptr || tile_element_get_base(next) != tile_element_get_clearance(element))
        paint_add_sprite_child(track | CAP, height, 0, 0, 2, 2, 31, 8, 8, 0);
    paint_block_segments(PAINT_SEGMENTS_ALL);
    paint_push_tunnel(2, uint16_t(height), 6, 32);
    paint_raise_general_support(uint16_t(height + 32));
}

// The section's second tile: it leaves the tile as it was.
void paint_rt12_section_end(const TileElement*, int32_t, int32_t, int32_t) {}

constexpr TrackPainter BY_PLACE[9] = {paint_rt12_base<0>, paint_rt12_base<1>, paint_rt12_base<2>,
                                      paint_rt12_base<3>, paint_rt12_base<4>, paint_rt12_base<5>,
                                      paint_rt12_base<6>, paint_rt12_base<7>, paint_rt12_base<8>};
constexpr auto BASE_TILES = track_paint_square_painters(BY_PLACE, TRACK_PAINT_FOOTPRINT_3X3);
// Alike from every side.
constexpr TrackPainter SECTION_TILES[8] = {paint_rt12_section,     paint_rt12_section_end, paint_rt12_section,
                                           paint_rt12_section_end, paint_rt12_section,     paint_rt12_section_end,
                                           paint_rt12_section,     paint_rt12_section_end};

constexpr TrackPaintRow RT12_ROWS[] = {
    track_row(TRACK_TYPE_TOWER_BASE, BASE_TILES),
    track_row(TRACK_TYPE_TOWER_SECTION, SECTION_TILES),
};

}  // namespace

using Rt12Table = TrackPaintExpansion<RT12_ROWS>;
TRACK_PAINT_RIDE_TYPE(12, Rt12Table);
