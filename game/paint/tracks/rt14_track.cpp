// Ride type 14: a tower on a three-by-three base (track type 66) and the tower's sections of
// two tiles stacked on it (track type 67). The base's ring tiles lay a floor on a wooden
// support and fence the block's outer edges (the back ones left out beside the station's
// entrance or exit), their inner segments free at floor height; the centre tile and each
// section stand the column; a section caps it unless another section starts at its top.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/paint_tunnels.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/paint/tracks/track_shared_art.h"

namespace {

constexpr int TUNNEL = 6;

void paint_floor(int32_t direction, int32_t height) {
    paint_wooden_support(uint16_t(height), uint32_t(direction & 1), track_paint_third_colour(), 0);
    paint_add_sprite_box(track_paint_supports_colour() | 15024, height, 0, 0, 32, 32, 2, 0, 0, 0);
}

// The centre tile: the floor, the tower's foot and two lengths of column.
void paint_centre(const TileElement*, int32_t direction, int32_t height, int32_t) {
    const uint32_t track = track_paint_track_colour();
    paint_floor(direction, height);
    paint_add_sprite_box(track | 15021, height, 0, 0, 2, 2, 28, 8, 8, 3);
    paint_add_sprite_box(track | 15022, height + 32, 0, 0, 2, 2, 31, 8, 8, 0);
    paint_add_sprite_box(track | 15022, height + 64, 0, 0, 2, 2, 31, 8, 8, 0);
    paint_block_segments(PAINT_SEGMENTS_ALL);
    paint_push_tunnel(PAINT_TUNNEL_SIDE_SINGLE, uint16_t(height + 64), TUNNEL, 32);
    paint_raise_general_support(uint16_t(height + 32));
}

// A ring tile by its place in the view (-1, 0 or 1 along x and y from the centre): the same
// painter whatever the direction.
template <int X, int Y>
void paint_ring(const TileElement* element, int32_t direction, int32_t height, int32_t) {
    paint_floor(direction, height);
    track_paint_base_fences<X, Y>(element, height);
}

// The base's tiles after the centre, in the piece's frame (tiles of 32).
constexpr TrackPaintTilePosition RING[8] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 1}, {1, 0}};
constexpr TrackPainter ring_painter(int x, int y) {
    constexpr TrackPainter BY_PLACE[3][3] = {
        {paint_ring<-1, -1>, paint_ring<-1, 0>, paint_ring<-1, 1>},
        {paint_ring<0, -1>, nullptr, paint_ring<0, 1>},
        {paint_ring<1, -1>, paint_ring<1, 0>, paint_ring<1, 1>},
    };
    return BY_PLACE[x + 1][y + 1];
}
constexpr auto BASE_TILES = [] {
    std::array<TrackPainter, 36> t{};
    for (int d = 0; d < 4; ++d) {
        t[size_t(9 * d)] = paint_centre;
        for (int s = 0; s < 8; ++s) {
            const int x = RING[s].m_X, y = RING[s].m_Y;
            // The piece's offset turned into the view.
            const int vx = d == 0 ? x : d == 1 ? y : d == 2 ? -x : -y;
            const int vy = d == 0 ? y : d == 1 ? -x : d == 2 ? -y : x;
            t[size_t(9 * d + s + 1)] = ring_painter(vx, vy);
        }
    }
    return t;
}();

// A section: its length of column, capped unless the next element on the tile starts at its
// clearance.
void paint_section(const TileElement* element, int32_t, int32_t height, int32_t) {
    if (element == nullptr)
        return;
    const uint32_t track = track_paint_track_colour();
    paint_add_sprite_box(track | 15022, height, 0, 0, 2, 2, 31, 8, 8, 0);
    const TileElement* next = track_paint_next_element(element);
    if (next == nullptr || tile_element_get_clearance(element) != tile_element_get_base(next))
        paint_add_sprite_child(track | 15023, height, 0, 0, 2, 2, 31, 8, 8, 0);
    paint_block_segments(PAINT_SEGMENTS_ALL);
    paint_push_tunnel(PAINT_TUNNEL_SIDE_SINGLE, uint16_t(height), TUNNEL, 32);
    paint_raise_general_support(uint16_t(height + 32));
}
// The section's second tile covers nothing of its tile.
void paint_section_top(const TileElement*, int32_t, int32_t, int32_t) {}
constexpr TrackPainter SECTION_TILES[8] = {paint_section, paint_section_top, paint_section, paint_section_top,
                                           paint_section, paint_section_top, paint_section, paint_section_top};

constexpr TrackPaintRow RT14_ROWS[] = {
    track_row(TRACK_TYPE_TOWER_BASE, BASE_TILES),
    track_row(TRACK_TYPE_TOWER_SECTION, SECTION_TILES),
};

}  // namespace

using Rt14Table = TrackPaintExpansion<RT14_ROWS>;
TRACK_PAINT_RIDE_TYPE(14, Rt14Table);
