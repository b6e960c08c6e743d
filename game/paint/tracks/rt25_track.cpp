// Ride type 25: a flat ride of one piece of four by four tiles (track type 111) under a
// cover. Every tile lays a column, a floor and the fences of the square's edges (the low
// sides' left out beside the station's entrance or exit), then its part of the cover with a
// see-through picture over it. The segments are raised above the cover, never taken.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"

namespace {

constexpr uint32_t SEE_THROUGH = 0x41900000;

// Tile (X, Y) of the square, 0-3 from its low sides; ALONG_Y: the directions 1 and 3.
template <int X, int Y, bool ALONG_Y>
void paint_tile(const TileElement* element, int32_t, int32_t height, int32_t) {
    const uint32_t supports = track_paint_supports_colour();
    const int rotation = int(g_PaintSession.m_Rotation & 3);
    paint_wooden_support(uint16_t(height), ALONG_Y ? 1 : 0, track_paint_third_colour(), 0);
    paint_add_sprite_box(supports | 21964, height, 0, 0, 30, 30, 2, 1, 1, 0);
    if (Y == 0 && !track_paint_station_is_entry(element, rotation + 1))
        paint_add_sprite_child(supports | 21976, height, 0, 0, 32, 1, 8, 0, 2, 2);
    if (X == 0 && !track_paint_station_is_entry(element, rotation))
        paint_add_sprite_child(supports | 21973, height, 0, 0, 1, 32, 8, 2, 0, 2);
    if (Y == 3)
        paint_add_sprite_box(supports | 21974, height, 0, 0, 32, 1, 8, 0, 30, 2);
    if (X == 3)
        paint_add_sprite_box(supports | 21975, height, 0, 0, 1, 32, 8, 30, 0, 2);
    constexpr uint32_t COVER = ALONG_Y ? (Y % 2 == 0 ? 21966 : 21968) : (X % 2 == 0 ? 21967 : 21965);
    if (paint_add_sprite(track_paint_track_colour() | COVER, height + 30, 0, 0, 32, 32, 3) != 0)
        paint_attach_sprite((COVER + 4) | SEE_THROUGH, 0, 0);
    paint_set_segment_support_height(PAINT_SEGMENTS_ALL, uint16_t(height + 36), PAINT_SUPPORT_SLOPE_FLAT);
    paint_raise_general_support(uint16_t(height + 48));
}

// The painter of tile s in direction d: base place (a, b) = (s >> 2, s & 3) turned.
template <int D, int S>
constexpr TrackPainter tile_of() {
    constexpr int A = S >> 2, B = S & 3;
    constexpr int X = D == 0 ? A : D == 1 ? B : D == 2 ? 3 - A : 3 - B;
    constexpr int Y = D == 0 ? B : D == 1 ? 3 - A : D == 2 ? 3 - B : A;
    return paint_tile<X, Y, (D & 1) != 0>;
}

template <int D, int... S>
constexpr std::array<TrackPainter, 16> direction_tiles(std::integer_sequence<int, S...>) {
    return {tile_of<D, S>()...};
}

constexpr auto TILES = [] {
    std::array<TrackPainter, 64> t{};
    const std::array<TrackPainter, 16> by_direction[4] = {
        direction_tiles<0>(std::make_integer_sequence<int, 16>{}),
        direction_tiles<1>(std::make_integer_sequence<int, 16>{}),
        direction_tiles<2>(std::make_integer_sequence<int, 16>{}),
        direction_tiles<3>(std::make_integer_sequence<int, 16>{}),
    };
    for (size_t d = 0; d < 4; ++d)
        for (size_t s = 0; s < 16; ++s)
            t[16 * d + s] = by_direction[d][s];
    return t;
}();

constexpr TrackPaintRow RT25_ROWS[] = {
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT, TILES),
    track_row_nothing(TRACK_TYPE_CABLE_LIFT),
};

}  // namespace

using Rt25Table = TrackPaintExpansion<RT25_ROWS>;
TRACK_PAINT_RIDE_TYPE(25, Rt25Table);
