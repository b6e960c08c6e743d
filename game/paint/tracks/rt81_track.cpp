// Ride type 81: one piece of four by four tiles (track type 111). Each tile draws a floor
// on a wooden column and the fences of its outer edges (the near ones left out beside the
// station's entrance or exit); twelve of them draw the turning vehicle over the square's
// middle, by its frame and its rotation in the view, with up to sixteen riders at the
// nearest zoom. The four inner floors take the third colour word.
#include <array>

#include "game/core/sprite_types.h"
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

// Four rotations a frame; the riders' pictures follow the vehicle's 49 frames.
constexpr uint32_t VEHICLE_FRAMES = 49;
constexpr uint32_t RIDERS = 4 * VEHICLE_FRAMES;
constexpr uint32_t OBJECT_IMAGES = RIDERS + 3 * 16;

void paint_rt81_moving_part(int32_t height, int32_t off_x, int32_t off_y, const TileElement* element) {
    const Ride* ride = ride_get_used(track_element_get_ride(element));
    const uint32_t base = track_paint_ride_image(ride);
    if (base == 0 || base >= SPRITE_TABLE_COUNT || OBJECT_IMAGES > SPRITE_TABLE_COUNT - base)
        return;
    const Vehicle* vehicle = track_paint_ride_vehicle(ride);
    const uint32_t rotation = g_PaintSession.m_Rotation & 3;
    uint32_t g = (rotation + uint32_t(tile_element_get_direction(element))) & 3;
    if (vehicle != nullptr) {
        const uint32_t facing = reinterpret_cast<const SpriteRecord*>(vehicle)->m_Orientation >> 3;
        g = track_paint_bounded(vehicle->m_Pitch, VEHICLE_FRAMES) * 4 + ((rotation + facing) & 3);
    }
    const int32_t z = height + 7;
    const TrackPaintSavedInteraction saved = track_paint_enter_vehicle(vehicle);
    paint_add_sprite_box(track_paint_vehicle_colour(ride) + base + g, z, off_x, off_y, 24, 24, 49, 0, 0, 0);
    if (vehicle != nullptr && paint_current_zoom() == 0 && g <= 11) {
        const uint32_t count = vehicle->m_RiderCount < 16 ? vehicle->m_RiderCount : 16;
        for (uint32_t k = 0; k < count; ++k) {
            const uint32_t image = base + RIDERS + 16 * (g >> 2) + 4 * (((g & 3) + (k & 3)) & 3) + (k >> 2);
            paint_add_sprite_child(0x20000000u | uint32_t(vehicle->m_RiderColours[k]) << 19 | image, z, off_x, off_y,
                                   24, 24, 49, 0, 0, 0);
        }
    }
    track_paint_leave_vehicle(saved);
}

struct Tile {
    uint32_t m_Floor;
    bool m_ThirdFloor;        // the floor in the third word, not the track's
    rt40::Fence m_Fences[2];  // in order; the near ones tested
    bool m_Part;
    uint16_t m_Raised;  // segments at height + 2; the others taken
};

constexpr Tile INNER = {0x56A0, true, {}, true, 0};
constexpr Tile LOW_X_EDGE = {0x56A0, false, {LOW_X}, false, 0};
constexpr Tile LOW_Y_EDGE = {0x56A0, false, {LOW_Y}, false, 0};
constexpr Tile HIGH_Y_EDGE = {0x569F, false, {HIGH_Y}, true, 0};
constexpr Tile HIGH_X_EDGE = {0x569E, false, {HIGH_X}, true, 0};
// By the tile's place in the view, 4 i + j.
constexpr Tile TILES[16] = {
    {0x56A0, false, {LOW_Y, LOW_X}, true, track_segs(0, 5, 6)},
    LOW_X_EDGE,
    LOW_X_EDGE,
    {0x569F, false, {LOW_X, HIGH_Y}, true, track_segs(2, 6, 8)},
    LOW_Y_EDGE,
    INNER,
    INNER,
    HIGH_Y_EDGE,
    LOW_Y_EDGE,
    INNER,
    INNER,
    HIGH_Y_EDGE,
    {0x569E, false, {LOW_Y, HIGH_X}, true, track_segs(1, 5, 7)},
    HIGH_X_EDGE,
    HIGH_X_EDGE,
    {0x569D, false, {HIGH_X_SHORT, HIGH_Y_SHORT}, true, track_segs(3, 7, 8)},
};

template <int PLACE>
void paint_tile(const TileElement* element, int32_t direction, int32_t height, int32_t) {
    constexpr const Tile& t = TILES[PLACE];
    const uint32_t third = track_paint_third_colour();
    paint_wooden_support(uint16_t(height), uint32_t(direction & 1), third, 0);
    paint_add_sprite_box((t.m_ThirdFloor ? third : track_paint_track_colour()) | t.m_Floor, height, 0, 0, 32, 32, 2, 0,
                         0, 0);
    for (rt40::Fence f : t.m_Fences)
        rt40::paint_fence(f, element, height);
    if (t.m_Part)
        paint_rt81_moving_part(height, 48 - 32 * (PLACE / 4), 48 - 32 * (PLACE % 4), element);
    rt40::paint_floor_segments(t.m_Raised, height);
    paint_raise_general_support(uint16_t(height + 160));
}

constexpr TrackPainter PLACE_PAINTERS[16] = {paint_tile<0>,  paint_tile<1>,  paint_tile<2>,  paint_tile<3>,
                                             paint_tile<4>,  paint_tile<5>,  paint_tile<6>,  paint_tile<7>,
                                             paint_tile<8>,  paint_tile<9>,  paint_tile<10>, paint_tile<11>,
                                             paint_tile<12>, paint_tile<13>, paint_tile<14>, paint_tile<15>};
constexpr auto TILE_PAINTERS = track_paint_square_painters(PLACE_PAINTERS, TRACK_PAINT_FOOTPRINT_4X4);

constexpr TrackPaintRow RT81_ROWS[] = {
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT, TILE_PAINTERS),
};

}  // namespace

using Rt81Table = TrackPaintExpansion<RT81_ROWS>;
TRACK_PAINT_RIDE_TYPE(81, Rt81Table);
