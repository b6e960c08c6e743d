// Ride type 26: a flat ride of one piece, a row of five tiles (track type 116) under a
// swinging structure. The three middle tiles are a platform with edges and a rail, the two
// ends bare columns; every tile draws its part of the structure and its riders, boxed inside
// its own tile, so that the five meet over the middle.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/sprite_data_types.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/rides/ride_table.h"
#include "game/rides/vehicle.h"

namespace {

// The structure's pictures: nine a side, then eighteen a swing step.
constexpr uint32_t SWING_STEPS = 9 + 128;
// Room for the highest picture that can be asked for: side offset 9, step 9 + 128 = 137 for a
// swing of -128, and rider frame 8 give 9 + 18 * 137 + 8 = 2483, so 2484 pictures in all.
constexpr uint32_t OBJECT_IMAGES = 9 + 18 * SWING_STEPS + 8 + 1;
constexpr uint32_t VARIANT_IMAGE[4] = {0, 9, 0, 9};
struct Box {
    int16_t m_SizeX, m_SizeY, m_BoxX, m_BoxY;
};
constexpr Box VARIANT_BOX[4] = {{31, 16, 1, 8}, {16, 31, 8, 1}, {31, 16, 1, 8}, {16, 31, 8, 1}};

void paint_rt26_structure(int32_t h, int32_t ox, int32_t oy, int32_t d, const TileElement* element) {
    const Ride* ride = ride_get_used(track_element_get_ride(element));
    const Vehicle* v = track_paint_ride_vehicle(ride);
    const uint32_t base = track_paint_ride_image(ride);
    // The range is tested by subtraction, after base is known to lie below the table's size, so it
    // can't wrap around. When it fails only the two fixed structure pictures are drawn.
    const bool object = base != 0 && base < SPRITE_TABLE_COUNT && OBJECT_IMAGES <= SPRITE_TABLE_COUNT - base;
    const bool odd = (d & 1) != 0;
    uint32_t i = base + VARIANT_IMAGE[d & 3];
    if (v != nullptr) {
        const int32_t l = int8_t(v->m_Pitch);
        // Directions 2 and 3 see the swing from behind, so its sign turns. The step below is m, or
        // 9 - m when negative: a pitch of 3 adds 54 pictures in direction 0 and 18 * 12 = 216 in
        // direction 2.
        const int32_t m = (d & 2) != 0 ? -l : l;
        if (m != 0)
            i += uint32_t(18 * (m > 0 ? m : 9 - m));
    }
    const Box& b = VARIANT_BOX[d & 3];
    const int32_t z = h + 7;
    const uint32_t track = track_paint_track_colour();
    const TrackPaintSavedInteraction saved = track_paint_enter_vehicle(v);
    // The one real box of the structure. Object, riders and the closing picture follow as its
    // children with the same size, so they sort as one and layer in the order they are added.
    paint_add_sprite_box(track | (odd ? 22035 : 22033), z, ox, oy, b.m_SizeX, b.m_SizeY, 81, b.m_BoxX, b.m_BoxY, 0);
    if (object) {
        paint_add_sprite_child(i | track_paint_vehicle_colour(ride), z, ox, oy, b.m_SizeX, b.m_SizeY, 81, PAINT_KEEP,
                               PAINT_KEEP, PAINT_KEEP);
        if (v != nullptr && paint_current_zoom() <= 1 && v->m_RiderCount != 0) {
            const uint32_t q = uint32_t(d & 3) >> 1;
            // Riders are drawn in pairs, up to eight. A pair shows as soon as its first seat is
            // taken: five riders give k = 0, 1 and 2.
            for (uint32_t k = 0; k < 8 && v->m_RiderCount > 2 * k; ++k) {
                // Pairs k and k + 1 share a row and swap places when seen from directions 2 and 3.
                // For k = 3 the frame is i + 2 + 1 + 1 = i + 4 in direction 0 and i + 3 in
                // direction 2.
                const uint32_t frame = i + 2 * (k >> 1) + 1 + ((k & 1) == 0 ? q : q ^ 1);
                // The pair's two colours sit at bits 19 and 24, so the first has five bits before
                // it would run into the second.
                const uint32_t colours = 0xA0000000u | uint32_t(v->m_RiderColours[2 * k]) << 19 |
                                         uint32_t(v->m_RiderColours[2 * k + 1]) << 24;
                paint_add_sprite_child(frame | colours, z, ox, oy, b.m_SizeX, b.m_SizeY, 81, PAINT_KEEP, PAINT_KEEP,
                                       PAINT_KEEP);
            }
        }
    }
    paint_add_sprite_child(track | (odd ? 22036 : 22034), z, ox, oy, b.m_SizeX, b.m_SizeY, 81, PAINT_KEEP, PAINT_KEEP,
                           PAINT_KEEP);
    // Puts back the interaction saved before the first sprite, so that whatever is painted next
    // doesn't pick as the vehicle.
    track_paint_leave_vehicle(saved);
}

// Tile at place P (-2 to +2 along the row) in direction D.
template <int P, int D>
void paint_tile(const TileElement* element, int32_t, int32_t height, int32_t) {
    constexpr bool Y = (D & 1) != 0;
    // Cancels the tile's place in the row, so that all five tiles draw the structure at one world
    // point: P = 2 along x shifts it by -64.
    constexpr int32_t OX = Y ? 0 : -32 * P;
    constexpr int32_t OY = Y ? -32 * P : 0;
    const uint32_t track = track_paint_track_colour();
    const uint32_t supports = track_paint_supports_colour();
    if (P == -2 || P == 2) {
        paint_wooden_support(uint16_t(height), Y ? 1 : 0, supports, 0);
        paint_block_segments(track_segs(0, 1, 2, 3, 4, 6, 7));
        paint_rt26_structure(height, OX, OY, D, element);
        paint_raise_general_support(uint16_t(height + 112));
        return;
    }
    paint_metal_support_segment(uint16_t(height), Y ? 6 : 5, 0, supports, 0);
    paint_metal_support_segment(uint16_t(height), Y ? 7 : 8, 0, supports, 0);
    paint_add_sprite(supports | (Y ? 22466 : 22465), height, 0, 0, 32, 32, 2);
    paint_block_segments(PAINT_SEGMENTS_ALL);
    const int rotation = int(g_PaintSession.m_Rotation & 3);
    const bool entry = track_paint_station_is_entry(element, Y ? rotation : rotation + 1);
    constexpr uint32_t ENTRY = P == -1 ? 22407 : 22401;
    constexpr uint32_t OTHER = P == -1 ? 22405 : 22403;
    const uint32_t near = (entry ? ENTRY : OTHER) + (Y ? 1 : 0);
    // The near edge is a child of the floor, so no other sprite may be added between the two.
    if (Y)
        paint_add_sprite_child(track | near, height + 9, 0, 0, 8, 32, 2, 0, -2, 0);
    else
        paint_add_sprite_child(track | near, height + 9, 0, 0, 32, 8, 2, -2, 0, 0);
    const uint32_t far = ENTRY + (Y ? 1 : 0);
    const uint32_t rail = (P == 1 ? 22411 : 22409) + (Y ? 1 : 0);
    if (Y) {
        paint_add_sprite(track | far, height + 9, 24, 0, 8, 32, 2);
        paint_add_sprite(track | rail, height + 11, 31, 0, 1, 32, 8);
        if (P == 1)
            paint_add_sprite(track | 22414, height + 11, 0, 31, 8, 1, 8);
    } else {
        paint_add_sprite(track | far, height + 9, 0, 24, 32, 8, 2);
        paint_add_sprite(track | rail, height + 11, 0, 31, 32, 1, 8);
        if (P == 1)
            paint_add_sprite(track | 22413, height + 11, 31, 0, 1, 8, 8);
    }
    paint_rt26_structure(height, OX, OY, D, element);
    // The structure's box ends 7 + 81 = 88 above the tile, inside this clearance.
    paint_raise_general_support(uint16_t(height + 112));
}

// Tile s's place by direction.
constexpr TrackPainter TILES[20] = {
    paint_tile<0, 0>, paint_tile<-2, 0>, paint_tile<-1, 0>, paint_tile<1, 0>,  paint_tile<2, 0>,
    paint_tile<0, 1>, paint_tile<2, 1>,  paint_tile<1, 1>,  paint_tile<-1, 1>, paint_tile<-2, 1>,
    paint_tile<0, 2>, paint_tile<2, 2>,  paint_tile<1, 2>,  paint_tile<-1, 2>, paint_tile<-2, 2>,
    paint_tile<0, 3>, paint_tile<-2, 3>, paint_tile<-1, 3>, paint_tile<1, 3>,  paint_tile<2, 3>,
};

// Five entries a direction, tile 0 being the middle one. Directions 1 and 2 list the places with
// opposite signs to 0 and 3: tile 1 of direction 1 is entry 6, place +2.
constexpr TrackPaintRow RT26_ROWS[] = {track_row(116, 5, TILES)};

}  // namespace

using Rt26Table = TrackPaintExpansion<RT26_ROWS>;
TRACK_PAINT_RIDE_TYPE(26, Rt26Table);
