// Ride type 69: a tower ride of two pieces. Track type 66 is a three by three base with
// the tower's foot on its centre tile; track type 67 a section of the tower, stacked element
// on element over the centre and alike from every side. A section wears the cap unless the
// next section starts right on top of it.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"

namespace {

struct Place {
    int8_t m_X, m_Y;
};
// The places of the base's tiles in direction 0, in tiles from the centre.
constexpr Place PLACES[9] = {{0, 0}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 1}, {1, 0}};
// Segments raised to the floor by place; the others taken.
constexpr uint16_t RAISED[9] = {
    0,
    track_segs(3, 4, 7, 8),
    track_segs(1, 3, 4, 5, 7, 8),
    track_segs(1, 4, 5, 7),
    track_segs(2, 3, 4, 6, 7, 8),
    track_segs(0, 1, 4, 5, 6, 7),
    track_segs(2, 4, 6, 8),
    track_segs(0, 4, 5, 6),
    track_segs(0, 2, 4, 5, 6, 8),
};
constexpr uint32_t FENCE_LOW_Y = 15028, FENCE_LOW_X = 15025, FENCE_HIGH_Y = 15026, FENCE_HIGH_X = 15027;

template <int PLACE>
void paint_base_tile(const TileElement* element, int32_t direction, int32_t height, int32_t) {
    constexpr Place p = PLACES[PLACE];
    const uint32_t track = track_paint_track_colour();
    const int rotation = int(g_PaintSession.m_Rotation & 3);
    // The centre and the low x side's columns turn with the piece.
    const uint32_t support = (p.m_X == -1 || PLACE == 0) ? uint32_t(direction & 1) : 0;
    paint_wooden_support(uint16_t(height), support, track_paint_third_colour(), 0);
    paint_add_sprite_box(track_paint_supports_colour() | 15024, height, 0, 0, 32, 32, 2, 0, 0, 0);
    if (p.m_Y == -1 && !track_paint_station_is_entry(element, rotation + 1))
        paint_add_sprite_child(track | FENCE_LOW_Y, height, 0, 0, 32, 1, 8, 0, 2, 2);
    if (p.m_X == -1 && !track_paint_station_is_entry(element, rotation))
        paint_add_sprite_child(track | FENCE_LOW_X, height, 0, 0, 1, 32, 8, 2, 0, 2);
    if (p.m_X == 1 && p.m_Y == 1)
        paint_add_sprite_box(track | FENCE_HIGH_X, height, 0, 0, 1, 32, 8, 30, 0, 2);
    if (p.m_Y == 1)
        paint_add_sprite_box(track | FENCE_HIGH_Y, height, 0, 0, 32, 1, 8, 0, 30, 2);
    if (p.m_X == 1 && p.m_Y != 1)
        paint_add_sprite_box(track | FENCE_HIGH_X, height, 0, 0, 1, 32, 8, 30, 0, 2);
    if constexpr (PLACE == 0) {
        const uint32_t c = 2 * uint32_t(direction & 1);
        paint_add_sprite_box(track | (14595 + c), height, 0, 0, 2, 2, 28, 8, 8, 3);
        paint_add_sprite_box(track | (14596 + c), height + 32, 0, 0, 2, 2, 31, 8, 8, 0);
        paint_add_sprite_box(track | (14596 + c), height + 64, 0, 0, 2, 2, 31, 8, 8, 0);
        paint_block_segments(PAINT_SEGMENTS_ALL);
        paint_push_tunnel(2, uint16_t(height + 64), 6, 32);
    } else {
        paint_set_segment_support_height(RAISED[PLACE], uint16_t(height + 2), PAINT_SUPPORT_SLOPE_FLAT);
        paint_block_segments(uint16_t(PAINT_SEGMENTS_ALL & ~RAISED[PLACE]));
    }
    paint_raise_general_support(uint16_t(height + 32));
}

void paint_tower_section(const TileElement* element, int32_t, int32_t height, int32_t) {
    const uint32_t track = track_paint_track_colour();
    paint_add_sprite_box(track | 14593, height, 0, 0, 2, 2, 31, 8, 8, 0);
    const TileElement* next = track_paint_next_element(element);
    if (next == nullptr || tile_element_get_base(next) != tile_element_get_clearance(element))
        paint_add_sprite_child(track | 14594, height, 0, 0, 2, 2, 31, 8, 8, 0);
    paint_block_segments(PAINT_SEGMENTS_ALL);
    paint_push_tunnel(2, uint16_t(height), 6, 32);
    paint_raise_general_support(uint16_t(height + 32));
}

constexpr TrackPainter BY_PLACE[9] = {paint_base_tile<0>, paint_base_tile<1>, paint_base_tile<2>,
                                      paint_base_tile<3>, paint_base_tile<4>, paint_base_tile<5>,
                                      paint_base_tile<6>, paint_base_tile<7>, paint_base_tile<8>};
constexpr auto BASE_TILES = track_paint_square_painters(BY_PLACE, TRACK_PAINT_FOOTPRINT_3X3);
// Alike from every side; the section's second sequence draws nothing.
constexpr TrackPainter SECTION_TILES[8] = {paint_tower_section, paint_nothing, paint_tower_section, paint_nothing,
                                           paint_tower_section, paint_nothing, paint_tower_section, paint_nothing};

constexpr TrackPaintRow RT69_ROWS[] = {
    track_row(TRACK_TYPE_TOWER_BASE, BASE_TILES),
    track_row(TRACK_TYPE_TOWER_SECTION, SECTION_TILES),
};

}  // namespace

using Rt69Table = TrackPaintExpansion<RT69_ROWS>;
TRACK_PAINT_RIDE_TYPE(69, Rt69Table);
