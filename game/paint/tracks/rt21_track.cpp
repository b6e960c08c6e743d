// Ride type 21: a walk-through attraction of one element of two by two tiles (track type 110).
// Each tile stands a floor on a wooden support with the fences of its outer edges (the back
// ones left out beside the station's entrance or exit); the three tiles in front of the back
// tile draw a part of the 109-high structure. While the ride shows a guest, the front tile
// adds that guest's picture at the closest zoom, in the shirt colour stored when the show
// started.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"

namespace {

constexpr int32_t STRUCTURE_HEIGHT = 109;
// The show's pictures: 46 per direction; frames 0 and 1 share the first, 46 and 47 the last.
constexpr uint32_t SHOW_FIRST = 20607;
constexpr uint32_t SHOW_PICTURES = 46;

// Where tile s of direction d lies in the view: 0 the back tile (0, 0), 1 at (0, 32),
// 2 at (32, 0), 3 the front tile (32, 32).
constexpr int PLACE[4][4] = {{0, 1, 2, 3}, {1, 3, 0, 2}, {3, 2, 1, 0}, {2, 0, 3, 1}};

struct Part {
    uint32_t m_Image;  // 0: none
    TrackPaintXY m_Length;
    TrackPaintXY m_Box;
};
// The front tile's parts by direction: one, or two side by side.
constexpr Part FRONT[4][2] = {
    {{20588, {16, 8}, {0, 8}}, {}},
    {{20599, {2, 16}, {-12, 0}}, {20591, {2, 16}, {14, 0}}},
    {{20600, {16, 2}, {0, -12}}, {20594, {16, 2}, {0, 14}}},
    {{20597, {8, 16}, {8, 0}}, {}},
};

void add_part(uint32_t image, int32_t height, const Part& p) {
    paint_add_sprite_box(image, height, 16, 16, p.m_Length.m_X, p.m_Length.m_Y, STRUCTURE_HEIGHT, p.m_Box.m_X,
                         p.m_Box.m_Y, 3);
}

// The picture of show frame `frame` in direction d; false past the last.
bool show_picture(uint32_t frame, int32_t d, uint32_t* picture) {
    uint32_t f = frame == 0 ? 0 : frame - 1;
    if (f == SHOW_PICTURES)
        f = SHOW_PICTURES - 1;
    if (f >= SHOW_PICTURES)
        return false;
    *picture = SHOW_FIRST + SHOW_PICTURES * uint32_t(d) + f;
    return true;
}

// The front tile's structure and, while a guest is shown, the guest's picture over its last
// part (its own colour bits: kept in ghost drawing).
template <int D>
void paint_front(const TileElement* element, int32_t height) {
    const uint32_t track = track_paint_track_colour();
    const Part& last = FRONT[D][1].m_Image != 0 ? FRONT[D][1] : FRONT[D][0];
    add_part(track | FRONT[D][0].m_Image, height, FRONT[D][0]);
    if (FRONT[D][1].m_Image != 0)
        add_part(track | FRONT[D][1].m_Image, height, FRONT[D][1]);
    if (paint_current_zoom() != 0)
        return;
    const Ride* ride = ride_get_used(track_element_get_ride(element));
    RideShow show{};
    uint32_t picture = 0;
    if (ride == nullptr || !ride_get_show(*ride, &show) || !show_picture(show.m_Frame, D, &picture))
        return;
    paint_add_sprite_child(0x20000000u | uint32_t(show.m_ShirtColour) << 19 | picture, height, 16, 16,
                           last.m_Length.m_X, last.m_Length.m_Y, STRUCTURE_HEIGHT, last.m_Box.m_X, last.m_Box.m_Y, 3);
}

template <int D, int S>
void paint_tile(const TileElement* element, int32_t, int32_t height, int32_t) {
    if (element == nullptr)
        return;
    constexpr int place = PLACE[D][S];
    const uint32_t track = track_paint_track_colour();
    const int rotation = int(g_PaintSession.m_Rotation & 3);

    paint_wooden_support(uint16_t(height), D & 1, track_paint_third_colour(), 0);
    paint_add_sprite_box(track_paint_supports_colour() | (D & 1 ? 20602u : 20601u), height, 0, 0, 32, 32, 2, 0, 0, 0);

    // The back fences go where the entrance or exit adjoins; the front ones always stand.
    const auto back_y_fence = [&] {
        if (!track_paint_station_is_entry(element, rotation + 1))
            paint_add_sprite_child(track | 20606, height, 0, 0, 32, 1, 8, 0, 2, 2);
    };
    const auto back_x_fence = [&] {
        if (!track_paint_station_is_entry(element, rotation))
            paint_add_sprite_child(track | 20603, height, 0, 0, 1, 32, 8, 2, 0, 2);
    };
    switch (place) {
    case 0:
        back_y_fence();
        back_x_fence();
        break;
    case 1:
        back_x_fence();
        paint_add_sprite_box(track | 20604, height, 0, 0, 32, 1, 8, 0, 30, 2);
        add_part(track | (20589 + 3 * uint32_t(D)), height, {0, {16, 16}, {16, 0}});
        break;
    case 2:
        back_y_fence();
        paint_add_sprite_box(track | 20605, height, 0, 0, 1, 32, 8, 30, 0, 2);
        add_part(track | (20587 + 3 * uint32_t(D)), height, {0, {16, 16}, {0, 16}});
        break;
    default:
        paint_add_sprite_box(track | 20605, height, 0, 0, 1, 32, 8, 30, 0, 2);
        paint_add_sprite_box(track | 20604, height, 0, 0, 32, 1, 8, 0, 30, 2);
        paint_front<D>(element, height);
        break;
    }

    paint_block_segments(PAINT_SEGMENTS_ALL);
    paint_raise_general_support(uint16_t(height + 128));
}

// Direction-major: the four tiles of direction 0, then of 1, 2 and 3.
constexpr TrackPainter TILES[16] = {
    paint_tile<0, 0>, paint_tile<0, 1>, paint_tile<0, 2>, paint_tile<0, 3>, paint_tile<1, 0>, paint_tile<1, 1>,
    paint_tile<1, 2>, paint_tile<1, 3>, paint_tile<2, 0>, paint_tile<2, 1>, paint_tile<2, 2>, paint_tile<2, 3>,
    paint_tile<3, 0>, paint_tile<3, 1>, paint_tile<3, 2>, paint_tile<3, 3>,
};

constexpr TrackPaintRow RT21_ROWS[] = {
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT, TILES),
};

}  // namespace

using Rt21Table = TrackPaintExpansion<RT21_ROWS>;
TRACK_PAINT_RIDE_TYPE(21, Rt21Table);
