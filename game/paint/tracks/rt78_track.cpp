// Ride type 78: track drawn 16 below its elements, its metal columns reaching one piece
// further down, and the general support only 16 above them; stations stand their platforms
// at the element's height and take the tile up to 32 above it.
#include "game/map/tile_element.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_quarter_turn.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using List = TrackPaintOpList<6>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr int TRACK_DZ = -16;
constexpr int TOP = 16;
constexpr int EXTENSION = 0xFFFF;  // one piece below the track

// The plain piece's track by axis.
constexpr TrackPaintOp flat_track(int a) {
    return track_op_box(T, 16905 + uint32_t(a), TRACK_DZ, {0, 0}, track_axis_lengths(a, 32, 20, 4),
                        track_axis_box(a, 0, 6));
}

// ---- The plain piece (track type 0) ---------------------------------------------------------------

// Columns on every other tile.
constexpr List flat(int a) {
    List l;
    l.Add(flat_track(a));
    l.Add(track_op_metal_alternate(4, 4 + a, TRACK_DZ, EXTENSION));
    l.Add(track_op_block(track_straight_segs(a)));
    l.Add(track_op_tunnel(a, 0, TRACK_DZ));
    l.Add(track_op_general(TOP));
    return l;
}

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

constexpr TrackPaintOp STATION_TRACK[2][1] = {{flat_track(0)}, {flat_track(1)}};
constexpr TrackPaintOp STATION_GROUND[2][2] = {
    {track_op_block(PAINT_SEGMENTS_ALL), track_op_tunnel(0, 6)},
    {track_op_block(PAINT_SEGMENTS_ALL), track_op_tunnel(1, 6)},
};
constexpr TrackPlatformForm PLATFORM_FORM = {0, true};
constexpr TrackPlatform PLATFORMS[2] = {
    {22445, 22447, 22443, 22449, 0, false},
    {22446, 22448, 22444, 22450, 0, false},
};

// No column: the track hangs below the platforms.
template <int A>
void station(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
    if (element == nullptr)
        return;
    track_paint_run(STATION_TRACK[A], 1, element, direction, height, sequence);
    track_paint_setup_station_images(uint8_t(track_element_get_ride(element)), 0);
    track_paint_run(STATION_GROUND[A], 2, element, direction, height, sequence);
    track_paint_platform(element, direction, height, PLATFORM_FORM, PLATFORMS[A]);
    paint_raise_general_support(uint16_t(height + 32));
}
constexpr TrackPainter STATION[4] = {station<0>, station<1>, station<0>, station<1>};

// ---- The quarter turn (track type 43; 42 through it) ----------------------------------------------

constexpr TrackQuarterTurnStyle TURN_STYLE = {16907, true, 4, EXTENSION, TRACK_DZ, TOP};

// ---- The turn onto the next edge (track type 50; 51 through it) ------------------------------------

struct Corner {
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    int8_t m_Tunnels[2];  // sides, -1 none
    uint16_t m_Segments;
};
constexpr Corner CORNERS[4] = {
    {{26, 24, 2}, {6, 2, 0}, {0, -1}, track_segs(1, 4, 5, 7)},
    {{26, 26, 2}, {0, 0, 0}, {-1, -1}, track_segs(0, 4, 5, 6)},
    {{24, 26, 2}, {2, 6, 0}, {1, -1}, track_segs(2, 4, 6, 8)},
    {{24, 24, 2}, {6, 6, 0}, {0, 1}, track_segs(3, 4, 7, 8)},
};

constexpr List corner(int d) {
    const Corner& c = CORNERS[d];
    List l;
    l.Add(track_op_box(T, 16931 + uint32_t(d), TRACK_DZ, {0, 0}, c.m_Length, c.m_Box));
    l.Add(track_op_block(c.m_Segments));
    for (int8_t side : c.m_Tunnels)
        if (side >= 0)
            l.Add(track_op_tunnel(side, 0, TRACK_DZ));
    l.Add(track_op_general(TOP));
    return l;
}

// ---- The table -------------------------------------------------------------------------------------

constexpr auto FLAT = track_axis_painters<flat>();
constexpr auto TURN_PAINTERS = track_table_painters<track_quarter_turn, TURN_STYLE, 16>();
constexpr auto CORNER_PAINTERS = track_list_painters<corner, 4>();

constexpr auto STATION_ROWS = track_rows_each<TRACK_STATION_TYPES, STATION>();
constexpr TrackPaintRow RT78_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_PAINTERS),
    track_row(TRACK_TYPE_TURN_TINY_LEFT, CORNER_PAINTERS),
};

}  // namespace

TRACK_PAINT_RIDE_TYPE_ROWS(78, RT78_ROWS, STATION_ROWS);
