// Ride type 38: a flat ride of one piece of two by two tiles (track type 110). Each tile
// stands a floor on a wooden support with the fences of its outer edges (the back ones left
// out beside the station's entrance or exit); the three tiles in front of the back tile draw
// the moving part over the back tile's centre, picked as the ride's first car.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/rides/ride_table.h"
#include "game/rides/vehicle.h"

namespace {

// The moving part's pictures: four parts (one per direction), four frames each.
constexpr uint32_t PART_FRAMES = 4;

// part: the painter direction; (ox, oy) from the calling tile to the back tile's centre.
void paint_rt38_moving_part(int32_t ox, int32_t oy, const TileElement* element, int32_t part, int32_t height) {
    const Ride* ride = ride_get_used(track_element_get_ride(element));
    const uint32_t base = track_paint_ride_image(ride);
    if (base == 0)
        return;
    const Vehicle* vehicle = track_paint_ride_vehicle(ride);
    const TrackPaintSavedInteraction saved = track_paint_enter_vehicle(vehicle);
    uint32_t frame = 0;
    if (vehicle != nullptr)
        frame = vehicle->m_RestraintPosition >= 64 ? uint32_t(vehicle->m_RestraintPosition >> 6)
                                                   : track_paint_bounded(vehicle->m_AnimationFrame, PART_FRAMES);
    const uint32_t moving = track_paint_vehicle_colour(ride) + base + uint32_t(part) + PART_FRAMES * frame;
    const uint32_t third = track_paint_third_colour();
    const int32_t z = height + 2;
    switch (part) {
    case 0:
        paint_add_sprite_box(moving, z, ox, oy, 20, 20, 45, ox, oy, 0);
        paint_add_sprite_child(third + 22193, z, ox, oy, 20, 20, 45, ox, oy, 0);
        paint_add_sprite_box(third + 22197, z, ox, oy, 20, 2, 45, ox, oy + 32, 0);
        break;
    case 1:
        paint_add_sprite_box(moving, z, ox, oy, 20, 20, 45, ox, oy, 0);
        paint_add_sprite_child(third + 22194, z, ox, oy, 20, 20, 45, ox, oy, 0);
        paint_add_sprite_box(third + 22198, z, ox, oy, 2, 20, 45, ox + 34, oy, 0);
        break;
    case 2:
        paint_add_sprite_box(third + 22199, z, ox, oy, 20, 2, 45, ox, oy - 10, 0);
        paint_add_sprite_box(third + 22195, z, ox, oy, 20, 20, 45, ox, oy + 5, 0);
        paint_add_sprite_child(moving, z, ox, oy, 20, 20, 45, ox, oy + 5, 0);
        break;
    default:
        paint_add_sprite_box(third + 22200, z, ox, oy, 2, 20, 45, ox - 10, oy, 0);
        paint_add_sprite_box(third + 22196, z, ox, oy, 20, 20, 45, ox + 5, oy, 0);
        paint_add_sprite_child(moving, z, ox, oy, 20, 20, 45, ox + 5, oy, 0);
        break;
    }
    track_paint_leave_vehicle(saved);
}

// Where tile s of direction d lies in the view: 0 the back tile (0, 0), 1 at (0, 32),
// 2 at (32, 0), 3 the front tile (32, 32).
constexpr int PLACE[4][4] = {{0, 1, 2, 3}, {1, 3, 0, 2}, {3, 2, 1, 0}, {2, 0, 3, 1}};

template <int D, int S>
void paint_tile(const TileElement* element, int32_t, int32_t height, int32_t) {
    constexpr int place = PLACE[D][S];
    constexpr bool back_x = place == 0 || place == 1;   // its x = 0 edge outside
    constexpr bool back_y = place == 0 || place == 2;   // its y = 0 edge outside
    constexpr bool front_x = place == 2 || place == 3;  // its x = 31 edge
    constexpr bool front_y = place == 1 || place == 3;  // its y = 31 edge
    const uint32_t track = track_paint_track_colour();
    const int rotation = int(g_PaintSession.m_Rotation & 3);

    paint_wooden_support(uint16_t(height), D & 1, track_paint_third_colour(), 0);
    if (D == 2 && S == 0)
        paint_add_sprite_box(track_paint_supports_colour() | 22173, height, 0, 0, 31, 31, 2, 1, 1, 0);
    else
        paint_add_sprite_box(track_paint_supports_colour() | 22173, height, 0, 0, 32, 32, 2, 0, 0, 0);

    const auto back_y_fence = [&] {
        if (!track_paint_station_is_entry(element, rotation + 1))
            paint_add_sprite_child(track | 20606, height, 0, 0, 32, 1, 8, 0, 2, 2);
    };
    const auto back_x_fence = [&] {
        if (!track_paint_station_is_entry(element, rotation))
            paint_add_sprite_child(track | 20603, height, 0, 0, 1, 32, 8, 2, 0, 2);
    };
    const auto front_x_fence = [&] {
        if (D == 1 && S == 3)
            paint_add_sprite_child(track | 20605, height, 0, 0, 1, 32, 8, 30, 0, 2);
        else
            paint_add_sprite_box(track | 20605, height, 0, 0, 1, 32, 8, 30, 0, 2);
    };
    if (back_y)
        back_y_fence();
    if (back_x)
        back_x_fence();
    if (front_x)
        front_x_fence();
    if (front_y)
        paint_add_sprite_box(track | 20604, height, 0, 0, 32, 1, 8, 0, 30, 2);

    constexpr int32_t OX = place == 1 ? 16 : -16;
    constexpr int32_t OY = place == 2 ? 16 : -16;
    if (place != 0)
        paint_rt38_moving_part(OX, OY, element, D, height);

    paint_block_segments(PAINT_SEGMENTS_ALL);
    paint_raise_general_support(uint16_t(height + 128));
}

// Direction-major: the four tiles of direction 0, then of 1, 2 and 3.
constexpr TrackPainter TILES[16] = {
    paint_tile<0, 0>, paint_tile<0, 1>, paint_tile<0, 2>, paint_tile<0, 3>, paint_tile<1, 0>, paint_tile<1, 1>,
    paint_tile<1, 2>, paint_tile<1, 3>, paint_tile<2, 0>, paint_tile<2, 1>, paint_tile<2, 2>, paint_tile<2, 3>,
    paint_tile<3, 0>, paint_tile<3, 1>, paint_tile<3, 2>, paint_tile<3, 3>,
};

constexpr TrackPaintRow RT38_ROWS[] = {
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT, TILES),
};

}  // namespace

using Rt38Table = TrackPaintExpansion<RT38_ROWS>;
TRACK_PAINT_RIDE_TYPE(38, Rt38Table);
