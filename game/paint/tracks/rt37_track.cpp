// Ride type 37: a flat ride of four tiles in a row (track type 122). Each tile draws a
// wooden column, a floor and the fences of its outer edges (the near ones left out beside
// the station's entrance or exit), then the whole moving part: back frame, car, riders and
// front frame, offset so that the four tiles' drawings meet at one point, each boxed inside
// its own tile. Segments 5 and 8 stay free; the others are taken.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/sprite_data_types.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_table.h"
#include "game/rides/vehicle.h"

namespace {

constexpr uint32_t FLOOR_END = 0x569D;
constexpr uint32_t FLOOR_ALONG_Y = 0x569E;
constexpr uint32_t FLOOR_ALONG_X = 0x569F;
constexpr uint32_t FENCE_LOW_X = 0x56A1;
constexpr uint32_t FENCE_HIGH_Y = 0x56A2;
constexpr uint32_t FENCE_HIGH_X = 0x56A3;
constexpr uint32_t FENCE_LOW_Y = 0x56A4;
// The object's pictures: the car (8 frames x 4 directions), then 128 rider pictures a direction.
constexpr uint32_t OBJECT_IMAGES = 32 + 4 * 128;

void paint_rt37_moving_part(int32_t off_x, int32_t off_y, const TileElement* element, int32_t height,
                            int32_t direction) {
    const Ride* ride = ride_get_used(track_element_get_ride(element));
    const Vehicle* vehicle = track_paint_ride_vehicle(ride);
    const uint32_t base = track_paint_ride_image(ride);
    const bool object = base != 0 && base < SPRITE_TABLE_COUNT && OBJECT_IMAGES <= SPRITE_TABLE_COUNT - base;
    const uint32_t frame = vehicle != nullptr ? vehicle->m_Pitch & 7u : 0;
    const uint32_t track = track_paint_track_colour();
    const bool even = (direction & 1) == 0;
    const int32_t lx = even ? 31 : 16;
    const int32_t ly = even ? 16 : 31;
    const int32_t bx = even ? 1 : 8;
    const int32_t by = even ? 8 : 1;
    const int32_t z = height + 7;

    const TrackPaintSavedInteraction saved = track_paint_enter_vehicle(vehicle);
    paint_add_sprite_box(track | (even ? 0x56AD : 0x56AF), z, off_x, off_y, lx, ly, 128, bx, by, 0);
    if (object) {
        paint_add_sprite_child((base + 8 * uint32_t(direction) + frame) | track_paint_vehicle_colour(ride), z, off_x,
                               off_y, lx, ly, 128, bx, by, 0);
        if (vehicle != nullptr && paint_current_zoom() <= 1)
            for (uint32_t k = 0; k < 16; ++k) {
                const Peep* guest = track_paint_guest(vehicle->m_Riders[2 * k]);
                if (guest == nullptr || guest->m_State != PEEP_STATE_ON_RIDE)
                    continue;
                const uint32_t colours = uint32_t(vehicle->m_RiderColours[2 * k]) << 19 |
                                         uint32_t(vehicle->m_RiderColours[2 * k + 1]) << 24 | 0xA0000000u;
                const uint32_t image = base + 32 + 128 * uint32_t(direction) + ((8 * k + vehicle->m_Pitch) & 127);
                paint_add_sprite_child(image | colours, z, off_x, off_y, lx, ly, 128, bx, by, 0);
            }
    }
    paint_add_sprite_child(track | (even ? 0x56AE : 0x56B0), z, off_x, off_y, lx, ly, 128, bx, by, 0);
    track_paint_leave_vehicle(saved);
}

constexpr auto PLACES = track_paint_row_places(TRACK_PAINT_FOOTPRINT_ROW4);

template <int D, int S>
void paint_tile(const TileElement* element, int32_t, int32_t height, int32_t) {
    constexpr int place = PLACES[D][S];
    constexpr bool even = (D & 1) == 0;
    const uint32_t third = track_paint_third_colour();
    const int rotation = int(g_PaintSession.m_Rotation & 3);
    paint_wooden_support(uint16_t(height), even ? 0 : 1, third, 0);
    const uint32_t floor = place == 3 ? FLOOR_END : even ? FLOOR_ALONG_X : FLOOR_ALONG_Y;
    paint_add_sprite_box(track_paint_supports_colour() | floor, height, 0, 0, 32, 32, 2, 0, 0, 0);

    // The near edges chain to the floor where the tile beyond is not the entrance or exit.
    const auto low_x = [&](bool own_sprite) {
        if (track_paint_station_is_entry(element, rotation))
            return;
        if (own_sprite)
            paint_add_sprite_box(third | FENCE_LOW_X, height, 0, 0, 1, 32, 8, 2, 0, 2);
        else
            paint_add_sprite_child(third | FENCE_LOW_X, height, 0, 0, 1, 32, 8, 2, 0, 2);
    };
    const auto low_y = [&](bool own_sprite) {
        if (track_paint_station_is_entry(element, rotation + 1))
            return;
        if (own_sprite)
            paint_add_sprite_box(third | FENCE_LOW_Y, height, 0, 0, 32, 1, 8, 0, 2, 2);
        else
            paint_add_sprite_child(third | FENCE_LOW_Y, height, 0, 0, 32, 1, 8, 0, 2, 2);
    };
    const auto high_x = [&] { paint_add_sprite_box(third | FENCE_HIGH_X, height, 0, 0, 1, 32, 8, 30, 0, 2); };
    const auto high_y = [&] { paint_add_sprite_box(third | FENCE_HIGH_Y, height, 0, 0, 28, 1, 8, 0, 29, 3); };
    if (even) {
        low_y(false);
        if (place == 0)
            low_x(false);
        high_y();
        if (place == 3)
            high_x();
    } else {
        low_x(false);
        // Direction 3's first tile adds its near end as a sprite of its own.
        if (place == 0)
            low_y(D == 3);
        high_x();
        if (place == 3)
            high_y();
    }

    const int32_t along = 48 - 32 * place;
    paint_rt37_moving_part(even ? along : 0, even ? 0 : along, element, height, D);
    paint_raise_general_support(uint16_t(height + 176));
    paint_block_segments(uint16_t(PAINT_SEGMENTS_ALL & ~(PAINT_SEGMENT_EDGE_5 | PAINT_SEGMENT_EDGE_8)));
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

constexpr TrackPaintRow RT37_ROWS[] = {
    track_row(TRACK_TYPE_LONG_FLAT_TO_STEEP_DOWN, TILE_PAINTERS),
};

}  // namespace

using Rt37Table = TrackPaintExpansion<RT37_ROWS>;
TRACK_PAINT_RIDE_TYPE(37, Rt37Table);
