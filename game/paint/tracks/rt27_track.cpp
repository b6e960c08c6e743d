// Ride type 27: a flat ride of one track type, four tiles in a row (track type 119), with a
// swinging vehicle inside a structure. The two middle tiles are a floor on two metal
// columns with an edge along one side, the two ends bare; every tile draws the vehicle at
// one world point, boxed inside its own tile, so that the four meet over the middle.
#include "game/map/tile_element.h"
#include "game/paint/sprite_data_types.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/rides/ride_table.h"
#include "game/rides/vehicle.h"

namespace {

// The vehicle's pictures: sixteen a side at rest, then two a swing step (one per side) for
// swings 1 to 70 counted up from 32 and -1 to -70 counted down from 172.
constexpr int32_t MAX_SWING = 70;
constexpr uint32_t OBJECT_IMAGES = 174;
constexpr uint32_t REST_IMAGE[4] = {0, 16, 0, 16};
constexpr uint32_t SWING_IMAGE[4] = {32, 33, 32, 33};
constexpr uint32_t STRUCTURE[4] = {22037, 22038, 22039, 22040};
struct Box {
    int16_t m_SizeX, m_SizeY, m_BoxX, m_BoxY;
};
constexpr Box VEHICLE_BOX[4] = {{32, 16, 0, 8}, {16, 32, 8, 0}, {32, 16, 0, 8}, {16, 32, 8, 0}};
constexpr int32_t VEHICLE_Z = 7;
constexpr int32_t VEHICLE_HEIGHT = 128;
constexpr int32_t CLEARANCE = 176;

// The swing position's picture past the object's first image; directions 2 and 3 see the
// swing from the other side. Swings past the pictures' range take its last one.
constexpr uint32_t swing_image(int32_t swing, int32_t d) {
    if (swing == 0)
        return REST_IMAGE[d];
    int32_t s = (d & 2) != 0 ? -swing : swing;
    s = s > MAX_SWING ? MAX_SWING : s < -MAX_SWING ? -MAX_SWING : s;
    const int32_t k = s > 0 ? 2 * s : 2 * s + 144;
    return uint32_t(int32_t(SWING_IMAGE[d]) + k - 2);
}
static_assert(swing_image(1, 0) == 32 && swing_image(-1, 0) == 172 && swing_image(1, 2) == 172);
static_assert(swing_image(MAX_SWING, 1) < OBJECT_IMAGES && swing_image(-MAX_SWING, 0) >= 32);
static_assert(swing_image(-128, 3) == swing_image(MAX_SWING, 1) && swing_image(127, 0) == swing_image(MAX_SWING, 0));

// The structure and the vehicle at (ox, oy) from the tile: the structure in front in
// directions 0 and 1, the vehicle in 2 and 3. Both pick as the vehicle while it exists.
void paint_rt27_vehicle(int32_t h, int32_t ox, int32_t oy, int32_t d, const TileElement* element) {
    const Ride* ride = ride_get_used(track_element_get_ride(element));
    const Vehicle* v = track_paint_ride_vehicle(ride);
    const uint32_t base = track_paint_ride_image(ride);
    const bool object = base != 0 && base < SPRITE_TABLE_COUNT && OBJECT_IMAGES <= SPRITE_TABLE_COUNT - base;
    const uint32_t vehicle =
        (base + swing_image(v != nullptr ? int8_t(v->m_Pitch) : 0, d)) | track_paint_vehicle_colour(ride);
    const uint32_t structure = track_paint_track_colour() | STRUCTURE[d];
    const Box& b = VEHICLE_BOX[d];
    const int32_t z = h + VEHICLE_Z;
    const TrackPaintSavedInteraction saved = track_paint_enter_vehicle(v);
    const bool front = d < 2;
    if (front || !object) {
        paint_add_sprite_box(structure, z, ox, oy, b.m_SizeX, b.m_SizeY, VEHICLE_HEIGHT, b.m_BoxX, b.m_BoxY, 0);
        if (object)
            paint_add_sprite_child(vehicle, z, ox, oy, b.m_SizeX, b.m_SizeY, VEHICLE_HEIGHT, PAINT_KEEP, PAINT_KEEP,
                                   PAINT_KEEP);
    } else {
        paint_add_sprite_box(vehicle, z, ox, oy, b.m_SizeX, b.m_SizeY, VEHICLE_HEIGHT, b.m_BoxX, b.m_BoxY, 0);
        paint_add_sprite_child(structure, z, ox, oy, b.m_SizeX, b.m_SizeY, VEHICLE_HEIGHT, PAINT_KEEP, PAINT_KEEP,
                               PAINT_KEEP);
    }
    track_paint_leave_vehicle(saved);
}

// From tile s of direction d to the vehicle's point, 16 from tile 0 towards tile 2.
struct Anchor {
    int16_t m_X, m_Y;
};
constexpr Anchor ANCHOR[4][4] = {
    {{-16, 0}, {48, 0}, {16, 0}, {-48, 0}},
    {{0, 16}, {0, -48}, {0, -16}, {0, 48}},
    {{16, 0}, {-48, 0}, {-16, 0}, {48, 0}},
    {{0, -16}, {0, 48}, {0, 16}, {0, -48}},
};

template <int D, int S>
void paint_tile(const TileElement* element, int32_t, int32_t height, int32_t) {
    if (element == nullptr)
        return;
    constexpr bool Y = (D & 1) != 0;
    constexpr Anchor A = ANCHOR[D][S];
    if (S == 1 || S == 3) {
        // The ends leave their middle segments to what stands beside the ride.
        paint_block_segments(track_segs(0, 1, 2, 3, 4, 6, 7));
    } else {
        const uint32_t supports = track_paint_supports_colour();
        const uint32_t track = track_paint_track_colour();
        paint_metal_support_segment(uint16_t(height), Y ? 6 : 5, 0, supports, 0);
        paint_metal_support_segment(uint16_t(height), Y ? 7 : 8, 0, supports, 0);
        paint_add_sprite(supports | 22471, height, 0, 0, 32, 32, 2);
        paint_block_segments(PAINT_SEGMENTS_ALL);
        if (D == 0)
            paint_add_sprite(track | 22401, height + 9, 0, 24, 32, 8, 2);
        else if (D == 1)
            paint_add_sprite(track | 22402, height + 9, 24, 0, 8, 32, 2);
        else if (D == 2)
            paint_add_sprite_child(track | 22401, height + 9, 0, 0, 32, 8, 2, -2, 0, 0);
        else
            paint_add_sprite_child(track | 22402, height + 9, 0, 0, 8, 32, 2, 0, -2, 0);
    }
    paint_rt27_vehicle(height, A.m_X, A.m_Y, D, element);
    paint_raise_general_support(uint16_t(height + CLEARANCE));
}

constexpr TrackPainter TILES[16] = {
    paint_tile<0, 0>, paint_tile<0, 1>, paint_tile<0, 2>, paint_tile<0, 3>, paint_tile<1, 0>, paint_tile<1, 1>,
    paint_tile<1, 2>, paint_tile<1, 3>, paint_tile<2, 0>, paint_tile<2, 1>, paint_tile<2, 2>, paint_tile<2, 3>,
    paint_tile<3, 0>, paint_tile<3, 1>, paint_tile<3, 2>, paint_tile<3, 3>,
};

constexpr TrackPaintRow RT27_ROWS[] = {track_row(119, 4, TILES)};

}  // namespace

using Rt27Table = TrackPaintExpansion<RT27_ROWS>;
TRACK_PAINT_RIDE_TYPE(27, Rt27Table);
