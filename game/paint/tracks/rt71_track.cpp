// Ride type 71: a flat ride of one piece of three by three tiles (track type 123). Every tile
// lays a floor on a wooden column and fences the square's outer edges, the low sides' fences
// left out beside the station's entrance or exit; four tiles draw the ride's one picture
// over the centre, each sorted by its own part of the square. The picture picks as the
// ride's first vehicle once the trains are built.
#include "game/map/tile_element.h"
#include "game/paint/sprite_data_types.h"
#include "game/paint/tracks/flat3x3_structure.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/rides/ride_table.h"

namespace {

// A tile by its role (its sequence in direction 0).
struct Role {
    int8_t m_X, m_Y;  // place from the centre, in tiles
    uint32_t m_Floor;
    bool m_SupportsFloor;  // the floor in the supports' colours, not the track's
    uint16_t m_Raised;     // segments left at floor height; the others taken
};
constexpr Role ROLES[9] = {
    {0, 0, 22176, false, 0},
    {-1, -1, 22176, false, track_segs(0, 5, 6)},
    {-1, 0, 22176, false, 0},
    {-1, 1, 22176, true, track_segs(2, 6, 8)},
    {0, -1, 22176, false, 0},
    {0, 1, 22175, false, 0},
    {1, -1, 22174, false, track_segs(0, 1, 7)},
    {1, 1, 22173, false, track_segs(3, 7, 8)},
    {1, 0, 22174, false, 0},
};

constexpr uint32_t FENCE_LOW_Y = 22180;
constexpr uint32_t FENCE_LOW_X = 22177;
constexpr uint32_t FENCE_HIGH_Y = 22178;
constexpr uint32_t FENCE_HIGH_X = 22179;

// The ride's picture of direction d over the centre, sorted by box row `row`; while it is
// added it picks as the first train's head car (as the track without trains).
void track_paint_flat_ride_structure(int32_t ox, int32_t oy, const TileElement* element, int32_t d, int32_t h,
                                     int row) {
    const Ride* ride = ride_get_used(track_element_get_ride(element));
    const uint32_t base = track_paint_ride_image(ride);
    if (base == 0 || base >= SPRITE_TABLE_COUNT || SPRITE_TABLE_COUNT - base < 4)
        return;
    const FlatRideStructureBox& b = FLAT_RIDE_STRUCTURE_BOXES[row];
    const TrackPaintSavedInteraction saved = track_paint_enter_vehicle(track_paint_ride_vehicle(ride));
    paint_add_sprite_box((base + uint32_t(d & 3)) | track_paint_third_colour(), h + 3, ox, oy, b.m_SizeX, b.m_SizeY,
                         128, b.m_BoxX, b.m_BoxY, 0);
    track_paint_leave_vehicle(saved);
}

template <int ROLE>
void paint_tile(const TileElement* element, int32_t direction, int32_t height, int32_t) {
    constexpr Role r = ROLES[ROLE];
    const uint32_t third = track_paint_third_colour();
    const int rotation = int(g_PaintSession.m_Rotation & 3);
    paint_wooden_support(uint16_t(height), uint32_t(direction & 1), third, 0);
    const uint32_t floor = r.m_SupportsFloor ? track_paint_supports_colour() : track_paint_track_colour();
    paint_add_sprite_box(floor | r.m_Floor, height, 0, 0, 32, 32, 2, 0, 0, 0);
    if (r.m_Y == -1 && !track_paint_station_is_entry(element, rotation + 1))
        paint_add_sprite_child(third | FENCE_LOW_Y, height, 0, 0, 32, 1, 8, 0, 2, 2);
    if (r.m_X == -1 && !track_paint_station_is_entry(element, rotation))
        paint_add_sprite_child(third | FENCE_LOW_X, height, 0, 0, 1, 32, 8, 2, 0, 2);
    if (r.m_X == 1 && r.m_Y == 1) {
        // The far corner's fences stop short of each other.
        paint_add_sprite_box(third | FENCE_HIGH_X, height, 0, 0, 1, 28, 8, 29, 0, 3);
        paint_add_sprite_box(third | FENCE_HIGH_Y, height, 0, 0, 28, 1, 8, 0, 29, 3);
    } else {
        if (r.m_Y == 1)
            paint_add_sprite_box(third | FENCE_HIGH_Y, height, 0, 0, 32, 1, 8, 0, 30, 2);
        if (r.m_X == 1)
            paint_add_sprite_box(third | FENCE_HIGH_X, height, 0, 0, 1, 32, 8, 30, 0, 2);
    }
    if constexpr (FLAT_RIDE_STRUCTURE_ROW[ROLE] >= 0)
        track_paint_flat_ride_structure(-32 * r.m_X, -32 * r.m_Y, element, direction, height,
                                        FLAT_RIDE_STRUCTURE_ROW[ROLE]);
    if (r.m_Raised != 0)
        paint_set_segment_support_height(r.m_Raised, uint16_t(height + 2), PAINT_SUPPORT_SLOPE_FLAT);
    paint_block_segments(uint16_t(PAINT_SEGMENTS_ALL & ~r.m_Raised));
    paint_raise_general_support(uint16_t(height + 128));
}

constexpr TrackPainter BY_ROLE[9] = {paint_tile<0>, paint_tile<1>, paint_tile<2>, paint_tile<3>, paint_tile<4>,
                                     paint_tile<5>, paint_tile<6>, paint_tile<7>, paint_tile<8>};
constexpr auto TILES = track_paint_square_painters(BY_ROLE, TRACK_PAINT_FOOTPRINT_3X3);

constexpr TrackPaintRow RT71_ROWS[] = {track_row(123, 9, TILES)};

}  // namespace

using Rt71Table = TrackPaintExpansion<RT71_ROWS>;
TRACK_PAINT_RIDE_TYPE(71, Rt71Table);
