// Ride type 77: a flat ride of four tiles in a row (track type 95). The two middle tiles
// stand on two metal columns each under a floor; every tile draws the whole swinging part,
// offset so that the four drawings meet at one point and boxed inside its own tile: frame
// and arm behind, the car at the arm's end with its riders, arm and frame in front. The
// arm swings over 32 frames.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/sprite_data_types.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/rides/ride_table.h"
#include "game/rides/vehicle.h"

namespace {

// The car's height and displacement along the swing, by swing frame.
constexpr int8_t SWING_Z[32] = {-2, -1, 1,  5,  10, 16, 23, 30, 37, 45, 52, 59, 65, 70, 74, 76,
                                77, 76, 74, 70, 65, 59, 52, 45, 37, 30, 23, 16, 10, 5,  1,  -1};
constexpr int8_t SWING_X[32] = {0, 6,  12,  18,  23,  27,  30,  31,  32,  31,  30,  27,  23,  18,  12,  6,
                                0, -5, -11, -17, -22, -26, -29, -30, -31, -30, -29, -26, -22, -17, -11, -5};
// Four cars, then five rider pairs of four directions.
constexpr uint32_t OBJECT_IMAGES = 4 + 5 * 4;

void paint_rt77_moving_part(int32_t off_x, int32_t off_y, const TileElement* element, int32_t height,
                            int32_t direction) {
    const Ride* ride = ride_get_used(track_element_get_ride(element));
    const uint32_t base = track_paint_ride_image(ride);
    const bool object = base != 0 && base < SPRITE_TABLE_COUNT && OBJECT_IMAGES <= SPRITE_TABLE_COUNT - base;
    const Vehicle* vehicle = track_paint_ride_vehicle(ride);
    const uint32_t swing = vehicle != nullptr ? track_paint_bounded(vehicle->m_Pitch, 32) : 0;
    const uint32_t q = uint32_t(direction & 1);
    const uint32_t arm = direction < 2 ? swing : (32 - swing) & 31;
    const uint32_t track = track_paint_track_colour();
    const int32_t lx = q ? 16 : 32;
    const int32_t ly = q ? 32 : 16;
    const int32_t bx = q ? 8 : 0;
    const int32_t by = q ? 0 : 8;
    const int32_t z = height + 7;

    const TrackPaintSavedInteraction saved = track_paint_enter_vehicle(vehicle);
    paint_add_sprite_box(track | (0x5619 + 2 * q), z, off_x, off_y, lx, ly, 128, bx, by, 0);
    paint_add_sprite_child(track | (0x561D + 32 * q + arm), z, off_x, off_y, lx, ly, 128, bx, by, 0);
    if (object) {
        const int32_t shift = SWING_X[swing];
        const int32_t car_x = off_x + (direction == 0 ? -shift : direction == 2 ? shift : 0);
        const int32_t car_y = off_y + (direction == 1 ? shift : direction == 3 ? -shift : 0);
        const int32_t car_z = z + SWING_Z[swing];
        const uint32_t car = base + uint32_t(direction);
        paint_add_sprite_child(track_paint_vehicle_colour(ride) + car, car_z, car_x, car_y, lx, ly, 128, bx, by, 0);
        if (vehicle != nullptr && paint_current_zoom() <= 1)
            for (uint32_t k = 0; k < 5 && vehicle->m_RiderCount >= 2 * k + 2; ++k) {
                const uint32_t colours = uint32_t(vehicle->m_RiderColours[2 * k]) << 19 |
                                         uint32_t(vehicle->m_RiderColours[2 * k + 1]) << 24 | 0xA0000000u;
                paint_add_sprite_child((car + 4 * (k + 1)) | colours, car_z, car_x, car_y, lx, ly, 128, bx, by, 0);
            }
    }
    paint_add_sprite_child(track | (0x565D + 32 * q + arm), z, off_x, off_y, lx, ly, 128, bx, by, 0);
    paint_add_sprite_child(track | (0x561A + 2 * q), z, off_x, off_y, lx, ly, 128, bx, by, 0);
    track_paint_leave_vehicle(saved);
}

constexpr auto PLACES = track_paint_row_places(TRACK_PAINT_FOOTPRINT_ROW4);

template <int D, int S>
void paint_tile(const TileElement* element, int32_t, int32_t height, int32_t) {
    constexpr int place = PLACES[D][S];
    constexpr bool middle = place == 1 || place == 2;
    constexpr bool even = (D & 1) == 0;
    constexpr uint16_t ENDS = PAINT_SEGMENT_EDGE_5 | PAINT_SEGMENT_EDGE_8;
    if (middle) {
        const uint32_t supports = track_paint_supports_colour();
        paint_metal_support_segment(uint16_t(height), even ? 5 : 6, 0, supports, 0);
        paint_metal_support_segment(uint16_t(height), even ? 8 : 7, 0, supports, 0);
        paint_add_sprite(supports | 0x57C7, height, 0, 0, 32, 32, 2);
        // Along y in direction 1 the middle tiles leave segment 8 to what stands beside.
        paint_block_segments(uint16_t(D == 1 ? PAINT_SEGMENTS_ALL & ~PAINT_SEGMENT_EDGE_8 : PAINT_SEGMENTS_ALL));
    } else {
        paint_block_segments(uint16_t(PAINT_SEGMENTS_ALL & ~ENDS));
    }
    const int32_t along = 48 - 32 * place;
    paint_rt77_moving_part(even ? along : 0, even ? 0 : along, element, height, D);
    paint_raise_general_support(uint16_t(height + (D == 1 && S == 2 ? 167 : 176)));
}

template <int D>
constexpr std::array<TrackPainter, 4> TILES_OF = {paint_tile<D, 0>, paint_tile<D, 1>, paint_tile<D, 2>,
                                                  paint_tile<D, 3>};
constexpr auto TILE_PAINTERS = [] {
    std::array<TrackPainter, 16> p{};
    const std::array<TrackPainter, 4>* sets[4] = {&TILES_OF<0>, &TILES_OF<1>, &TILES_OF<2>, &TILES_OF<3>};
    for (size_t d = 0; d < 4; ++d)
        for (size_t s = 0; s < 4; ++s)
            p[4 * d + s] = (*sets[d])[s];
    return p;
}();

constexpr TrackPaintRow RT77_ROWS[] = {
    track_row(TRACK_TYPE_TURN_TINY_STEEP_UP_LEFT, TILE_PAINTERS),
};

}  // namespace

using Rt77Table = TrackPaintExpansion<RT77_ROWS>;
TRACK_PAINT_RIDE_TYPE(77, Rt77Table);
