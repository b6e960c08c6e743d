// Ride type 40: one piece of three by three tiles (track type 123). Each tile draws a floor
// on a wooden column and the fences of its outer edges (the near ones left out beside the
// station's entrance or exit); six of them draw the swinging part over the centre tile: a
// frame, an arm behind and in front of the car, the car at the arm's end and its riders.
// The car swings along the piece's direction over 48 frames.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/sprite_data_types.h"
#include "game/paint/tracks/rt40_fences.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/rides/ride_table.h"
#include "game/rides/vehicle.h"

namespace {

using enum rt40::Fence;

// The car's height and displacement along the swing, by swing frame.
constexpr int8_t SWING_Z[48] = {-10, -10, -9, -7, -4, -1, 2,  6,  11, 16, 21, 26, 31, 37, 42, 47,
                                52,  57,  61, 64, 67, 70, 72, 73, 73, 73, 72, 70, 67, 64, 61, 57,
                                52,  47,  42, 37, 31, 26, 21, 16, 11, 6,  2,  -1, -4, -7, -9, -10};
constexpr int8_t SWING_X[48] = {0,   4,   9,   13,  17,  21,  24,  27,  29,  31,  33,  34,  34,  34,  33,  31,
                                29,  27,  24,  21,  17,  13,  9,   4,   0,   -3,  -8,  -12, -16, -20, -23, -26,
                                -28, -30, -32, -33, -33, -33, -32, -30, -28, -26, -23, -20, -16, -12, -8,  -3};
// The object's pictures end with the two pairs of frames.
constexpr uint32_t OBJECT_IMAGES = 576;

uint32_t ride_word(uint8_t low, uint8_t high) { return uint32_t(low) << 19 | uint32_t(high) << 24 | 0xA0000000u; }

void paint_rt40_moving_part(int32_t height, int32_t off_x, int32_t off_y, int32_t direction,
                            const TileElement* element) {
    const Ride* ride = ride_get_used(track_element_get_ride(element));
    const uint32_t base = track_paint_ride_image(ride);
    if (ride == nullptr || base == 0 || base >= SPRITE_TABLE_COUNT || OBJECT_IMAGES > SPRITE_TABLE_COUNT - base)
        return;
    const Vehicle* vehicle = track_paint_ride_vehicle(ride);
    const uint32_t swing = vehicle != nullptr ? track_paint_bounded(vehicle->m_Pitch, 48) : 0;
    const uint32_t frame = vehicle != nullptr ? track_paint_bounded(vehicle->m_Bank, 16) : 0;
    const bool normal = g_PaintColourWords.m_Third == 0x20000000u;
    const uint32_t frame_word =
        normal ? ride_word(ride->m_TrackMainColours[0], ride->m_TrackSupportColours[0]) : g_PaintColourWords.m_Third;
    const uint32_t arm_word =
        normal ? ride_word(ride->m_TrackMainColours[0], ride->m_TrackAdditionalColours[0]) : g_PaintColourWords.m_Third;
    const uint32_t car_word = track_paint_vehicle_colour(ride);
    const uint32_t q = uint32_t(direction & 1);
    const uint32_t arm = direction < 2 || swing == 0 ? swing : 48 - swing;
    const int32_t z = height + 3;
    const int32_t bx = off_x + 16;
    const int32_t by = off_y + 16;

    const TrackPaintSavedInteraction saved = track_paint_enter_vehicle(vehicle);
    paint_add_sprite_box(frame_word + base + 572 + 2 * q, z, off_x, off_y, 24, 24, 91, bx, by, 0);
    paint_add_sprite_child(arm_word + base + 380 + 48 * q + arm, z, off_x, off_y, 24, 24, 91, bx, by, 0);

    const uint32_t car = vehicle != nullptr && vehicle->m_RestraintPosition >= 64
                             ? base + 64 + 3 * uint32_t(direction) + ((vehicle->m_RestraintPosition - 64u) >> 6)
                             : base + 16 * uint32_t(direction) + frame;
    const int32_t shift = SWING_X[swing];
    const int32_t car_x = off_x + (direction == 0 ? -shift : direction == 2 ? shift : 0);
    const int32_t car_y = off_y + (direction == 1 ? shift : direction == 3 ? -shift : 0);
    const int32_t car_z = z + SWING_Z[swing];
    paint_add_sprite_child(car_word + car, car_z, car_x, car_y, 24, 24, 91, bx, by, 0);
    if (vehicle != nullptr && paint_current_zoom() <= 1)
        for (uint32_t k = 0; k < 4 && vehicle->m_RiderCount > 2 * k; ++k)
            paint_add_sprite_child(
                ride_word(vehicle->m_RiderColours[2 * k], vehicle->m_RiderColours[2 * k + 1]) + car + 76 * (k + 1),
                car_z, car_x, car_y, 24, 24, 91, bx, by, 0);

    paint_add_sprite_child(arm_word + base + 476 + 48 * q + arm, z, off_x, off_y, 24, 24, 91, bx, by, 0);
    paint_add_sprite_child(frame_word + base + 573 + 2 * q, z, off_x, off_y, 24, 24, 91, bx, by, 0);
    track_paint_leave_vehicle(saved);
}

struct Tile {
    uint32_t m_Floor;
    rt40::Fence m_Fences[2];  // in order; the near ones tested
    bool m_Part;
    int8_t m_PartX, m_PartY;  // to the centre tile
    uint16_t m_Raised;        // segments at height + 2; the others taken
};

// By the tile's place in the view, in the order of the direction-0 footprint.
constexpr Tile TILES[9] = {
    {0x56A0, {}, false, 0, 0, 0},
    {0x56A0, {LOW_Y, LOW_X}, true, 32, 32, track_segs(0, 5, 6)},
    {0x56A0, {LOW_X}, false, 0, 0, 0},
    {0x569F, {LOW_X, HIGH_Y}, true, 32, -32, track_segs(2, 6, 8)},
    {0x56A0, {LOW_Y}, false, 0, 0, 0},
    {0x569F, {HIGH_Y}, true, 0, -32, 0},
    {0x569E, {LOW_Y, HIGH_X}, true, -32, 32, track_segs(1, 5, 7)},
    {0x569D, {HIGH_X_SHORT, HIGH_Y_SHORT}, true, -32, -32, track_segs(3, 7, 8)},
    {0x569E, {HIGH_X}, true, -32, 0, 0},
};

template <int PLACE>
void paint_tile(const TileElement* element, int32_t direction, int32_t height, int32_t) {
    constexpr const Tile& t = TILES[PLACE];
    paint_wooden_support(uint16_t(height), uint32_t(direction & 1), track_paint_third_colour(), 0);
    paint_add_sprite_box(track_paint_track_colour() | t.m_Floor, height, 0, 0, 32, 32, 2, 0, 0, 0);
    for (rt40::Fence f : t.m_Fences)
        rt40::paint_fence(f, element, height);
    if (t.m_Part)
        paint_rt40_moving_part(height, t.m_PartX, t.m_PartY, direction, element);
    rt40::paint_floor_segments(t.m_Raised, height);
    paint_raise_general_support(uint16_t(height + 112));
}

constexpr TrackPainter PLACE_PAINTERS[9] = {paint_tile<0>, paint_tile<1>, paint_tile<2>, paint_tile<3>, paint_tile<4>,
                                            paint_tile<5>, paint_tile<6>, paint_tile<7>, paint_tile<8>};
constexpr auto TILE_PAINTERS = track_paint_square_painters(PLACE_PAINTERS, TRACK_PAINT_FOOTPRINT_3X3);

constexpr TrackPaintRow RT40_ROWS[] = {
    track_row(TRACK_TYPE_CABLE_LIFT, TILE_PAINTERS),
};

}  // namespace

using Rt40Table = TrackPaintExpansion<RT40_ROWS>;
TRACK_PAINT_RIDE_TYPE(40, Rt40Table);
