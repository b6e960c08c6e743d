// Ride type 43: a tower on a three-by-three base (track type 66) and the tower's sections of
// two tiles stacked over the base's centre (track type 67), standing at the element's height
// with no support under any tile. The base's outer tiles lay a floor and fence the square's
// outer edges (the low sides' fences left out beside the station's entrance or exit), their
// inner segments free at floor height; the centre draws the tower's first three sections.
#include "game/map/tile_element.h"
#include "game/paint/paint_tunnels.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/paint/tracks/track_shared_art.h"

namespace {

constexpr int TUNNEL = 6;

// One section of the tower: two corner posts, the near one (`first`) before the far one.
void paint_posts(uint32_t first, int32_t z) {
    const uint32_t track = track_paint_track_colour();
    paint_add_sprite_box(track | first, z, 0, 0, 2, 2, 31, 2, 2, 0);
    paint_add_sprite_box(track | (first + 1), z, 0, 0, 2, 2, 31, 28, 28, 0);
}

// The centre: the lowest section turns with the direction, the two above it do not.
void paint_centre(const TileElement*, int32_t direction, int32_t height, int32_t) {
    paint_posts(15031 + 2 * uint32_t(direction & 3), height);
    paint_posts(15029, height + 32);
    paint_posts(15029, height + 64);
    paint_block_segments(PAINT_SEGMENTS_ALL);
    paint_push_tunnel(PAINT_TUNNEL_SIDE_SINGLE, uint16_t(height + 64), TUNNEL, 32);
    paint_raise_general_support(uint16_t(height + 32));
}

// An outer tile by its place from the centre (tiles, in the view's frame of direction 0).
template <int X, int Y>
void paint_outer(const TileElement* element, int32_t, int32_t height, int32_t) {
    paint_add_sprite_box(track_paint_supports_colour() | 15024, height, 0, 0, 32, 32, 2, 0, 0, 0);
    track_paint_base_fences<X, Y>(element, height);
}

// By role: the tile that is sequence s in direction 0.
constexpr TrackPainter BY_ROLE[9] = {paint_centre,       paint_outer<-1, -1>, paint_outer<-1, 0>,
                                     paint_outer<-1, 1>, paint_outer<0, -1>,  paint_outer<0, 1>,
                                     paint_outer<1, -1>, paint_outer<1, 1>,   paint_outer<1, 0>};
constexpr auto BASE_TILES = track_paint_square_painters(BY_ROLE, TRACK_PAINT_FOOTPRINT_3X3);

// A section of the tower over the base, the same in every direction; its second tile draws
// nothing and leaves its tile as it was.
void paint_section(const TileElement*, int32_t, int32_t height, int32_t) {
    paint_posts(15029, height);
    paint_block_segments(PAINT_SEGMENTS_ALL);
    paint_push_tunnel(PAINT_TUNNEL_SIDE_SINGLE, uint16_t(height), TUNNEL, 32);
    paint_raise_general_support(uint16_t(height + 32));
}
constexpr TrackPainter SECTION_TILES[8] = {paint_section, paint_nothing, paint_section, paint_nothing,
                                           paint_section, paint_nothing, paint_section, paint_nothing};

constexpr TrackPaintRow RT43_ROWS[] = {
    track_row(TRACK_TYPE_TOWER_BASE, BASE_TILES),
    track_row(TRACK_TYPE_TOWER_SECTION, SECTION_TILES),
};

}  // namespace

using Rt43Table = TrackPaintExpansion<RT43_ROWS>;
TRACK_PAINT_RIDE_TYPE(43, Rt43Table);
