// Ride type 70: a flat ride on a square of four by four tiles (track type 111). Each tile
// draws a wooden column and a floor plate, and low fences along the square's outer edges;
// the two back edges leave theirs out where the tile beyond is the station's entrance or
// exit. The tiles' painters are numbered 4 x column + row of the square as the view shows
// it; directions 0 and 2 stand on columns of type 0, 1 and 3 on type 1.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"

namespace {

template <int I, int SUPPORT>
void paint_tile(const TileElement* element, int32_t, int32_t height, int32_t) {
    constexpr int column = I / 4;
    constexpr int row = I % 4;
    const uint32_t track = track_paint_track_colour();
    const int rotation = int(g_PaintSession.m_Rotation & 3);
    paint_wooden_support(uint16_t(height), SUPPORT, track_paint_third_colour(), 0);
    paint_add_sprite_box(track | 21959, height, 0, 0, 30, 30, 2, 1, 1, 0);
    // The back fences chain to the floor.
    if (row == 0 && !track_paint_station_is_entry(element, rotation + 1))
        paint_add_sprite_child(track | 21963, height, 0, 0, 32, 1, 8, 0, 2, 2);
    if (column == 0 && !track_paint_station_is_entry(element, rotation))
        paint_add_sprite_child(track | 21960, height, 0, 0, 1, 32, 8, 2, 0, 2);
    if (row == 3)
        paint_add_sprite_box(track | 21961, height, 0, 0, 32, 1, 8, 0, 30, 2);
    if (column == 3)
        paint_add_sprite_box(track | 21962, height, 0, 0, 1, 32, 8, 30, 0, 2);
    paint_set_segment_support_height(PAINT_SEGMENTS_ALL, uint16_t(height + 36), PAINT_SUPPORT_SLOPE_FLAT);
    paint_raise_general_support(uint16_t(height + 48));
}

template <int SUPPORT, size_t... I>
constexpr std::array<TrackPainter, 16> tile_set(std::index_sequence<I...>) {
    return {paint_tile<int(I), SUPPORT>...};
}
constexpr auto SET_A = tile_set<0>(std::make_index_sequence<16>{});
constexpr auto SET_B = tile_set<1>(std::make_index_sequence<16>{});

// Sequence s of direction d: the square turned by d, as column and row in the view.
constexpr int tile_number(int d, int s) {
    const int a = s / 4;
    const int b = s % 4;
    const int column[4] = {a, b, 3 - a, 3 - b};
    const int row[4] = {b, 3 - a, 3 - b, a};
    return 4 * column[d] + row[d];
}
constexpr auto TILE_PAINTERS = [] {
    std::array<TrackPainter, 64> p{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 16; ++s)
            p[size_t(16 * d + s)] = ((d & 1) ? SET_B : SET_A)[size_t(tile_number(d, s))];
    return p;
}();

constexpr TrackPaintRow RT70_ROWS[] = {
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT, TILE_PAINTERS),
    track_row_nothing(TRACK_TYPE_CABLE_LIFT),
};

}  // namespace

using Rt70Table = TrackPaintExpansion<RT70_ROWS>;
TRACK_PAINT_RIDE_TYPE(70, Rt70Table);
