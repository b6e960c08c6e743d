// Ride type 8: a small level ride without supports. Its thin track lies close to the ground
// and takes the tile only 16 up; the stations lay their platforms at the element's height.
#include "game/map/tile_element.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using List = TrackPaintOpList<4>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr int TOP = 16;

// ---- The plain piece (track type 0): two rails by axis ---------------------------------------------

constexpr List flat(int a) {
    List l;
    l.Add(
        track_op_box(T, 0x6F9C + 2 * uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 1, 4), track_axis_box(a, 0, 4)));
    l.Add(track_op_box(T, 0x6F9D + 2 * uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 1, 4),
                       track_axis_box(a, 0, 28)));
    l.Add(track_op_block(a == 0 ? track_segs(4, 6, 7) : track_segs(4, 5, 8)));
    l.Add(track_op_general(TOP));
    return l;
}

// ---- The turn onto the next edge (track type 50; 51 through it): a floor and a corner post ---------

constexpr TrackPaintOp turn_floor(uint32_t image) { return track_op_box(T, image, 0, {0, 0}, {32, 32, 1}, {0, 0, 0}); }
constexpr TrackPaintOp turn_post(uint32_t image) { return track_op_box(T, image, 0, {0, 0}, {3, 3, 4}, {28, 28, 2}); }
constexpr uint16_t TURN_SEGMENTS[4] = {track_segs(4, 5, 7), track_segs(4, 5, 6), track_segs(4, 6, 8),
                                       track_segs(4, 7, 8)};

// The last direction's post has the lower image and comes first.
constexpr List turn(int d) {
    const uint32_t image = 0x6FA0 + 2 * uint32_t(d);
    List l;
    if (d == 3) {
        l.Add(turn_post(image));
        l.Add(turn_floor(image + 1));
    } else {
        l.Add(turn_floor(image));
        l.Add(turn_post(image + 1));
    }
    l.Add(track_op_block(TURN_SEGMENTS[d]));
    l.Add(track_op_general(TOP));
    return l;
}

// ---- Stations (track types 1, 2, 3, all alike) -----------------------------------------------------

constexpr TrackPaintOp STATION_GROUND[2][2] = {
    {track_op_block(PAINT_SEGMENTS_ALL), track_op_tunnel(0, 6)},
    {track_op_block(PAINT_SEGMENTS_ALL), track_op_tunnel(1, 6)},
};
constexpr TrackPlatformForm PLATFORM_FORM = {0, true};
constexpr TrackPlatform PLATFORMS[2] = {
    {0x57AD, 0x57AF, 0x57AB, 0x57B1, 0, false},
    {0x57AE, 0x57B0, 0x57AC, 0x57B2, 0, false},
};

template <int A>
void station(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
    if (element == nullptr)
        return;
    track_paint_setup_station_images(uint8_t(track_element_get_ride(element)), 0);
    track_paint_run(STATION_GROUND[A], 2, element, direction, height, sequence);
    track_paint_platform(element, direction, height, PLATFORM_FORM, PLATFORMS[A]);
    paint_raise_general_support(uint16_t(height + 32));
}
constexpr TrackPainter STATION[4] = {station<0>, station<1>, station<0>, station<1>};

// ---- The table -------------------------------------------------------------------------------------

constexpr auto FLAT = track_axis_painters<flat>();
constexpr auto TURN_PAINTERS = track_list_painters<turn, 4>();

constexpr auto STATION_ROWS = track_rows_each<TRACK_STATION_TYPES, STATION>();
constexpr TrackPaintRow RT8_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_TURN_TINY_LEFT, TURN_PAINTERS),
};

}  // namespace

TRACK_PAINT_RIDE_TYPE_ROWS(8, RT8_ROWS, STATION_ROWS);
