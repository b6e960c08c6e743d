// Ride type 49: one piece of three by three tiles (track type 123). Each tile draws a floor
// on a wooden column, low fences along the piece's outer edges (those that face the
// station's entrance or exit left out) and six of them the ride's vehicle over the centre
// tile. The tiles' painters are numbered by the tile they paint in direction 0; the other
// directions take them by the place each tile turns to.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"

namespace {

// A fence drawn whatever stands beside it.
struct Fence {
    uint32_t m_Image;  // 0: none
    TrackPaintXYZ m_Length;
    TrackPaintXYZ m_Box;
};

struct Tile {
    uint32_t m_Floor;
    bool m_FenceX;  // along x, unless the neighbour by step rotation + 1 is an entrance or exit
    bool m_FenceY;  // along y, by step rotation
    Fence m_Fixed[2];
    bool m_Vehicle;
    int16_t m_VehicleX, m_VehicleY;  // to the centre tile
    uint16_t m_Raised;               // segments at height + 2; the others taken
};

constexpr Fence ALONG_X = {22178, {32, 1, 8}, {0, 30, 2}};
constexpr Fence ALONG_Y = {22179, {1, 32, 8}, {30, 0, 2}};
constexpr Tile TILES[9] = {
    {22176, false, false, {}, false, 0, 0, 0},
    {22176, true, true, {}, true, 32, 32, track_segs(0, 5, 6)},
    {22176, false, true, {}, false, 0, 0, 0},
    {22176, false, true, {ALONG_X}, true, 32, -32, track_segs(2, 6, 8)},
    {22176, true, false, {}, false, 0, 0, 0},
    {22175, false, false, {ALONG_X}, true, 0, -32, 0},
    {22174, true, false, {ALONG_Y}, true, -32, 32, track_segs(0, 1, 7)},
    {22173,
     false,
     false,
     {{22179, {1, 28, 8}, {29, 0, 3}}, {22178, {28, 1, 8}, {0, 29, 3}}},
     true,
     -32,
     -32,
     track_segs(3, 7, 8)},
    {22174, false, false, {ALONG_Y}, true, -32, 0, 0},
};

template <int ROLE>
void paint_tile(const TileElement* element, int32_t direction, int32_t height, int32_t) {
    constexpr const Tile& t = TILES[ROLE];
    const uint32_t track = track_paint_track_colour();
    const uint32_t third = track_paint_third_colour();
    const int rotation = int(g_PaintSession.m_Rotation & 3);
    paint_wooden_support(uint16_t(height), uint32_t(direction & 1), third, 0);
    paint_add_sprite_box(track | t.m_Floor, height, 0, 0, 32, 32, 2, 0, 0, 0);
    if (t.m_FenceX && !track_paint_station_is_entry(element, rotation + 1))
        paint_add_sprite_child(third | 22180, height, 0, 0, 32, 1, 8, 0, 2, 2);
    if (t.m_FenceY && !track_paint_station_is_entry(element, rotation))
        paint_add_sprite_child(third | 22177, height, 0, 0, 1, 32, 8, 2, 0, 2);
    for (const Fence& f : t.m_Fixed)
        if (f.m_Image != 0)
            paint_add_sprite_box(third | f.m_Image, height, 0, 0, f.m_Length.m_X, f.m_Length.m_Y, f.m_Length.m_Z,
                                 f.m_Box.m_X, f.m_Box.m_Y, f.m_Box.m_Z);
    if (t.m_Vehicle)
        track_paint_flat_ride_vehicle(t.m_VehicleX, t.m_VehicleY, element, uint32_t(direction & 3), height);
    if (t.m_Raised != 0)
        paint_set_segment_support_height(t.m_Raised, uint16_t(height + 2), PAINT_SUPPORT_SLOPE_FLAT);
    paint_block_segments(uint16_t(PAINT_SEGMENTS_ALL & ~t.m_Raised));
    paint_raise_general_support(uint16_t(height + 128));
}

constexpr TrackPainter ROLE_PAINTERS[9] = {paint_tile<0>, paint_tile<1>, paint_tile<2>, paint_tile<3>, paint_tile<4>,
                                           paint_tile<5>, paint_tile<6>, paint_tile<7>, paint_tile<8>};
constexpr auto TILE_PAINTERS = track_paint_square_painters(ROLE_PAINTERS, TRACK_PAINT_FOOTPRINT_3X3);

constexpr TrackPaintRow RT49_ROWS[] = {
    track_row(TRACK_TYPE_CABLE_LIFT, TILE_PAINTERS),
};

}  // namespace

using Rt49Table = TrackPaintExpansion<RT49_ROWS>;
TRACK_PAINT_RIDE_TYPE(49, Rt49Table);
