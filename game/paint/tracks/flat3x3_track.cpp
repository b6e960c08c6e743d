// Ride types 33, 39, 41, 46 and 47: flat rides of one piece of three by three tiles (track
// type 123) with the moving part in the middle. One tile template, a row of numbers per ride
// type: every tile lays a floor on a wooden column, fences along the square's edges (the
// low sides' left out beside the station's entrance or exit) and, on the tiles that must
// show it, the ride's structure or vehicles. The tiles are numbered by the place they take
// in direction 0; the other directions take them by the place each tile turns to.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/sprite_data_types.h"
#include "game/paint/tracks/flat3x3_structure.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride_table.h"
#include "game/rides/vehicle.h"

namespace {

constexpr uint32_t NORMAL_THIRD = 0x20000000;

// The place of tile s in direction 0, in tiles from the centre.
struct Place {
    int8_t m_X, m_Y;
};
constexpr Place PLACES[9] = {{0, 0}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 1}, {1, 0}};

enum Floor : uint8_t { FLOOR_T, FLOOR_3, FLOOR_S };
enum Moving : uint8_t { MOVING_STRUCTURE, MOVING_PARTS, MOVING_VEHICLES };

struct RideRow {
    int m_RideType;
    uint32_t m_Fences[4];  // y low, x low, y high, x high
    uint32_t m_Floors[9];  // by place
    Floor m_FloorColour[9];
    uint16_t m_Raised[9];  // segments at height + 2; the others taken
    uint16_t m_Kept[9];    // segments left as they were
    bool m_ChildHighY;     // at (-1, +1) the high y fence is a child
    Moving m_Moving;
    int32_t m_Clearance;
};

constexpr uint32_t FENCES_A[4] = {22180, 22177, 22178, 22179};
constexpr uint32_t FLOORS[9] = {22176, 22176, 22176, 22175, 22176, 22175, 22174, 22173, 22174};

constexpr RideRow row_of(int ride_type) {
    RideRow r{};
    r.m_RideType = ride_type;
    constexpr uint32_t FENCES_B[4] = {22188, 22185, 22186, 22187};
    for (int i = 0; i < 4; ++i)
        r.m_Fences[i] = ride_type == 41 ? FENCES_B[i] : FENCES_A[i];
    for (int s = 0; s < 9; ++s) {
        r.m_Floors[s] = FLOORS[s];
        r.m_FloorColour[s] = FLOOR_T;
    }
    const bool second = ride_type == 39 || ride_type == 47;  // the plain far side
    if (second) {
        r.m_Floors[3] = 22176;
        r.m_FloorColour[3] = FLOOR_S;
    }
    if (ride_type == 33) {
        r.m_FloorColour[0] = FLOOR_3;
        r.m_FloorColour[7] = FLOOR_3;
        r.m_Floors[8] = 22175;
    }
    if (ride_type == 41) {
        r.m_Raised[1] = track_segs(0, 1, 2, 5, 6);
        r.m_Raised[2] = track_segs(0, 2, 6);
        r.m_Raised[3] = track_segs(0, 2, 3, 6, 8);
        r.m_Raised[4] = track_segs(0, 1, 5);
        r.m_Raised[5] = track_segs(2, 3, 8);
        r.m_Raised[6] = track_segs(0, 1, 3, 5, 7);
        r.m_Raised[7] = track_segs(1, 2, 3, 7, 8);
        r.m_Raised[8] = track_segs(1, 3, 7);
    } else {
        r.m_Raised[1] = track_segs(0, 5, 6);
        r.m_Raised[3] = track_segs(2, 6, 8);
        r.m_Raised[6] = second ? track_segs(0, 1, 7) : track_segs(1, 5, 7);
        r.m_Raised[7] = track_segs(3, 7, 8);
    }
    if (ride_type == 46)
        r.m_Kept[8] = track_segs(1);
    r.m_ChildHighY = ride_type == 41 || ride_type == 46;
    r.m_Moving = ride_type == 41 ? MOVING_VEHICLES : ride_type == 47 ? MOVING_PARTS : MOVING_STRUCTURE;
    r.m_Clearance = ride_type == 41 ? 48 : second ? 128 : 64;
    return r;
}

// ---- The moving parts ------------------------------------------------------------------------------

// Whether the object's pictures reach `count` images past its first; none without an object.
bool object_holds(uint32_t base, uint32_t count) {
    return base != 0 && base < SPRITE_TABLE_COUNT && count <= SPRITE_TABLE_COUNT - base;
}

// The colours of car `car` in normal drawing, the ghost or highlight word otherwise.
uint32_t car_colour(const Ride* ride, uint32_t car) {
    if (g_PaintColourWords.m_Third != NORMAL_THIRD || ride == nullptr || car >= RIDE_COLOUR_SET_COUNT)
        return g_PaintColourWords.m_Third;
    return uint32_t(ride->m_VehicleColours[car][1]) << 24 | uint32_t(ride->m_VehicleColours[car][0]) << 19 |
           0xA0000000u;
}

// The colours of the riders of seats 2k and 2k + 1.
uint32_t pair_colour(const Vehicle* v, uint32_t k) {
    return 0xA0000000u | uint32_t(v->m_RiderColours[2 * k]) << 19 | uint32_t(v->m_RiderColours[2 * k + 1]) << 24;
}

// Pairs of riders a vehicle carries, kept within its seats.
uint32_t rider_pairs(const Vehicle* v) {
    const uint32_t riders = v->m_RiderCount < 32 ? v->m_RiderCount : 32;
    return (riders + 1) / 2;
}

// The sprite's direction (0-31) of a vehicle's record.
uint32_t vehicle_direction(const Vehicle* v) { return v->m_Header14[16]; }

const Ride* ride_of(const TileElement* element) { return ride_get_used(track_element_get_ride(element)); }

// Ride type 46: the wheel turns through 216 frames, 24 pictures of the structure; the
// riders take their own frame of each pair.
void paint_rt46_structure(int32_t ox, int32_t oy, int32_t h, const TileElement* element, int32_t d) {
    const Ride* ride = ride_of(element);
    const uint32_t base = track_paint_ride_image(ride);
    if (!object_holds(base, 24 + 216))
        return;
    const Vehicle* v = track_paint_ride_vehicle(ride);
    uint32_t f = uint32_t(d & 3) * 88 % 216;
    if (v != nullptr)
        f = (f + v->m_Pitch + (vehicle_direction(v) >> 3) * 16) % 216;
    const TrackPaintSavedInteraction saved = track_paint_enter_vehicle(v);
    paint_add_sprite_box((base + f % 24) | car_colour(ride, 0), h + 7, ox, oy, 24, 24, 49, ox + 16, oy + 16, 0);
    if (v != nullptr && paint_current_zoom() == 0)
        for (uint32_t k = 0; k < rider_pairs(v); ++k)
            paint_add_sprite_child((base + 24 + (f + 24 * k) % 216) | pair_colour(v, k), h + 7, ox, oy, 24, 24, 29,
                                   PAINT_KEEP, PAINT_KEEP, PAINT_KEEP);
    track_paint_leave_vehicle(saved);
}

// Ride type 33: 32 frames of the structure, bouncing while it is broken down that way; the
// riders turn with it and show only on the near side (turns 13-80). Its riders are the
// vehicle the structure's frame comes from.
constexpr uint8_t RT33_RIDER_OFFSETS[8] = {0, 32, 64, 96, 16, 48, 80, 112};
constexpr uint8_t RT33_BOUNCE[8] = {0, 1, 2, 3, 4, 3, 2, 1};
constexpr uint8_t RT33_BOUNCING_BREAKDOWN = 7;

void paint_rt33_structure(int32_t ox, int32_t oy, const TileElement* element, int32_t h) {
    const Ride* ride = ride_of(element);
    const uint32_t base = track_paint_ride_image(ride);
    if (!object_holds(base, 19 + 81))
        return;
    const Vehicle* v = track_paint_ride_vehicle(ride);
    int32_t z = h + 7;
    uint32_t s = 0;
    uint32_t t = 0;
    if (v != nullptr) {
        if ((ride->m_Lifecycle & 0xC0) != 0 && ride->m_BreakdownPending == RT33_BOUNCING_BREAKDOWN &&
            (ride->m_BreakdownSound & 0x80) != 0)
            z += RT33_BOUNCE[(uint16_t(v->m_SwingAngle) >> 1) & 7];
        s = v->m_Pitch & 31u;
        t = (v->m_Pitch + (uint32_t(g_PaintSession.m_Rotation & 3) + (vehicle_direction(v) >> 3)) * 32) & 127;
    }
    const uint32_t third = g_PaintColourWords.m_Third;
    const uint32_t image = third == NORMAL_THIRD ? (base + s) | car_colour(ride, 0) : base | third;
    const TrackPaintSavedInteraction saved = track_paint_enter_vehicle(v);
    paint_add_sprite_box(image, z, ox, oy, 24, 24, 49, ox + 16, oy + 16, 0);
    if (v != nullptr && paint_current_zoom() == 0)
        for (uint32_t k = 0; k < 8 && k < rider_pairs(v); ++k) {
            const uint32_t u = (RT33_RIDER_OFFSETS[k] + t) & 127;
            if (u >= 13 && u <= 80)
                paint_add_sprite_child((base + 19 + u) | pair_colour(v, k), z, ox, oy, 24, 24, 49, PAINT_KEEP,
                                       PAINT_KEEP, PAINT_KEEP);
        }
    track_paint_leave_vehicle(saved);
}

// Ride type 47: one picture a direction, cut into the parts four tiles draw, with the
// doors' frame over it while they move.
void paint_rt47_structure(int32_t ox, int32_t oy, const TileElement* element, int32_t d, int32_t h, int part) {
    const Ride* ride = ride_of(element);
    const uint32_t base = track_paint_ride_image(ride);
    if (!object_holds(base, 18 * 3 + 255 + 4))
        return;
    const Vehicle* v = track_paint_ride_vehicle(ride);
    const uint32_t a = v != nullptr ? v->m_Pitch : 0;
    const FlatRideStructureBox& p = FLAT_RIDE_STRUCTURE_BOXES[part];
    const TrackPaintSavedInteraction saved = track_paint_enter_vehicle(v);
    paint_add_sprite_box((base | g_PaintColourWords.m_Third) + uint32_t(d & 3), h + 3, ox, oy, p.m_SizeX, p.m_SizeY,
                         128, p.m_BoxX, p.m_BoxY, 0);
    if (paint_current_zoom() == 0 && a != 0)
        paint_add_sprite_child(base + 18 * uint32_t(d & 3) + a + 3, h + 3, ox, oy, p.m_SizeX, p.m_SizeY, 128,
                               PAINT_KEEP, PAINT_KEEP, PAINT_KEEP);
    track_paint_leave_vehicle(saved);
}

// Ride type 41: four vehicles about the centre, one a train; with stations, only the
// trains the ride has.
void paint_rt41_vehicle(int32_t ox, int32_t oy, int32_t h, const TileElement* element, int32_t d, uint32_t e) {
    const Ride* ride = ride_of(element);
    const uint32_t base = track_paint_ride_image(ride);
    if (ride == nullptr || !object_holds(base, 3 + 4 * 255 + 352 + 1))
        return;
    if (ride->m_NumStations != 0 && e >= ride->m_NumTrains)
        return;
    const Vehicle* v = track_paint_ride_vehicle(ride, int(e));
    const uint32_t f = uint32_t(d & 3) + (v != nullptr ? 4u * v->m_Pitch : 0u);
    const uint32_t car = (ride->m_VehicleColourScheme & 3) == 1 ? e : 0;
    const uint32_t image = (base + f) | car_colour(ride, car);
    const TrackPaintSavedInteraction saved = track_paint_enter_vehicle(v);
    paint_add_sprite_box(image, h + 3, ox, oy, 20, 20, 24, ox - 10, oy - 10, 0);
    if (v != nullptr && v->m_RiderCount != 0)
        if (const Peep* rider = track_paint_guest(v->m_Riders[0]))
            paint_add_sprite_child(((image & 0x7FFFF) | 0xA0000000u | uint32_t(rider->m_ShirtColour) << 19) +
                                       (uint32_t(rider->m_TrousersColour) << 24) + 352,
                                   h + 3, ox, oy, 20, 20, 24, PAINT_KEEP, PAINT_KEEP, PAINT_KEEP);
    track_paint_leave_vehicle(saved);
}

// ---- The tiles -------------------------------------------------------------------------------------

template <const RideRow& R, int PLACE>
void paint_tile(const TileElement* element, int32_t direction, int32_t height, int32_t) {
    constexpr Place p = PLACES[PLACE];
    const uint32_t third = track_paint_third_colour();
    const int rotation = int(g_PaintSession.m_Rotation & 3);
    paint_wooden_support(uint16_t(height), uint32_t(direction & 1), third, 0);
    const uint32_t floor_colour = R.m_FloorColour[PLACE] == FLOOR_3   ? third
                                  : R.m_FloorColour[PLACE] == FLOOR_S ? track_paint_supports_colour()
                                                                      : track_paint_track_colour();
    paint_add_sprite_box(floor_colour | R.m_Floors[PLACE], height, 0, 0, 32, 32, 2, 0, 0, 0);
    if (p.m_Y == -1 && !track_paint_station_is_entry(element, rotation + 1))
        paint_add_sprite_child(third | R.m_Fences[0], height, 0, 0, 32, 1, 8, 0, 2, 2);
    if (p.m_X == -1 && !track_paint_station_is_entry(element, rotation))
        paint_add_sprite_child(third | R.m_Fences[1], height, 0, 0, 1, 32, 8, 2, 0, 2);
    if (p.m_X == 1 && p.m_Y == 1) {
        paint_add_sprite_box(third | R.m_Fences[3], height, 0, 0, 1, 28, 8, 29, 0, 3);
        paint_add_sprite_box(third | R.m_Fences[2], height, 0, 0, 28, 1, 8, 0, 29, 3);
    } else {
        if (p.m_Y == 1) {
            if (p.m_X == -1 && R.m_ChildHighY)
                paint_add_sprite_child(third | R.m_Fences[2], height, 0, 0, 32, 1, 8, 0, 30, 2);
            else
                paint_add_sprite_box(third | R.m_Fences[2], height, 0, 0, 32, 1, 8, 0, 30, 2);
        }
        if (p.m_X == 1)
            paint_add_sprite_box(third | R.m_Fences[3], height, 0, 0, 1, 32, 8, 30, 0, 2);
    }
    const int32_t ox = -32 * p.m_X;
    const int32_t oy = -32 * p.m_Y;
    const bool middle_row = p.m_X == 0 || p.m_Y == 0;
    switch (R.m_Moving) {
    case MOVING_STRUCTURE:
        // Every tile but the centre, (-1, 0) and (0, -1).
        if (!(middle_row && (p.m_X + p.m_Y) <= 0)) {
            if (R.m_RideType == 33)
                paint_rt33_structure(ox, oy, element, height);
            else if (R.m_RideType == 46)
                paint_rt46_structure(ox, oy, height, element, direction);
            else
                track_paint_flat_ride_vehicle(ox, oy, element, uint32_t(direction & 3), height);
        }
        break;
    case MOVING_PARTS: {
        constexpr int PART = FLAT_RIDE_STRUCTURE_ROW[PLACE];
        if constexpr (PART >= 0)
            paint_rt47_structure(ox, oy, element, direction, height, PART);
        break;
    }
    case MOVING_VEHICLES: {
        constexpr int VEHICLE = PLACE == 0 ? 0 : PLACE == 5 ? 1 : PLACE == 7 ? 2 : PLACE == 8 ? 3 : -1;
        if constexpr (VEHICLE >= 0)
            paint_rt41_vehicle(0, 0, height, element, direction, uint32_t(VEHICLE - direction) & 3);
        break;
    }
    }
    if (R.m_Raised[PLACE] != 0)
        paint_set_segment_support_height(R.m_Raised[PLACE], uint16_t(height + 2), PAINT_SUPPORT_SLOPE_FLAT);
    paint_block_segments(uint16_t(PAINT_SEGMENTS_ALL & ~R.m_Raised[PLACE] & ~R.m_Kept[PLACE]));
    paint_raise_general_support(uint16_t(height + R.m_Clearance));
}

template <const RideRow& R>
constexpr std::array<TrackPainter, 36> tile_painters() {
    constexpr TrackPainter BY_PLACE[9] = {paint_tile<R, 0>, paint_tile<R, 1>, paint_tile<R, 2>,
                                          paint_tile<R, 3>, paint_tile<R, 4>, paint_tile<R, 5>,
                                          paint_tile<R, 6>, paint_tile<R, 7>, paint_tile<R, 8>};
    return track_paint_square_painters(BY_PLACE, TRACK_PAINT_FOOTPRINT_3X3);
}

constexpr RideRow RT33 = row_of(33);
constexpr RideRow RT39 = row_of(39);
constexpr RideRow RT41 = row_of(41);
constexpr RideRow RT46 = row_of(46);
constexpr RideRow RT47 = row_of(47);
constexpr auto RT33_TILES = tile_painters<RT33>();
constexpr auto RT39_TILES = tile_painters<RT39>();
constexpr auto RT41_TILES = tile_painters<RT41>();
constexpr auto RT46_TILES = tile_painters<RT46>();
constexpr auto RT47_TILES = tile_painters<RT47>();

constexpr TrackPaintRow RT33_ROWS[] = {track_row(123, 9, RT33_TILES)};
constexpr TrackPaintRow RT39_ROWS[] = {track_row(123, 9, RT39_TILES)};
constexpr TrackPaintRow RT41_ROWS[] = {track_row(123, 9, RT41_TILES)};
constexpr TrackPaintRow RT46_ROWS[] = {track_row(123, 9, RT46_TILES)};
constexpr TrackPaintRow RT47_ROWS[] = {track_row(123, 9, RT47_TILES)};

}  // namespace

using Rt33Table = TrackPaintExpansion<RT33_ROWS>;
using Rt39Table = TrackPaintExpansion<RT39_ROWS>;
using Rt41Table = TrackPaintExpansion<RT41_ROWS>;
using Rt46Table = TrackPaintExpansion<RT46_ROWS>;
using Rt47Table = TrackPaintExpansion<RT47_ROWS>;
TRACK_PAINT_RIDE_TYPE(33, Rt33Table);
TRACK_PAINT_RIDE_TYPE(39, Rt39Table);
TRACK_PAINT_RIDE_TYPE(41, Rt41Table);
TRACK_PAINT_RIDE_TYPE(46, Rt46Table);
TRACK_PAINT_RIDE_TYPE(47, Rt47Table);
