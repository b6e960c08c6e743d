#pragma once
// What the painters of many ride types share beyond the paint session: the neighbour keys
// of the station tests, the layout of the diagonal 2 x 2 pieces, the position tables of
// flat-ride footprints, the moving parts' vehicle (bounded reads and the interaction they
// pick as) and the next element on the tile.
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/paint/tracks/track_paint.h"

struct Ride;
struct Vehicle;
struct Peep;

// ---- Neighbour keys --------------------------------------------------------------------------------

// The step of a tile key (x | y << 8, in tiles) to the neighbour in map direction i & 3:
// x - 1, y - 1, x + 1, y + 1; repeated so that a view rotation plus 0-3 needs no wrap.
constexpr int16_t TRACK_PAINT_NEIGHBOUR_STEPS[8] = {-1, -256, 1, 256, -1, -256, 1, 256};

// The key of the tile being painted.
uint16_t track_paint_tile_key();
// The key of its neighbour by step `index` (0-7); false for a neighbour off the map.
bool track_paint_neighbour_key(int index, uint16_t* key);
// Whether the neighbour by step `index` is the entrance or the exit of the element's station
// (byte 5 bits 4-6, of the ride of byte 7). Stations 4-7, keys 0xFFFF and neighbours off
// the map match nothing. Station pieces test step rotation + 1 along x (directions 0 and
// 2) and rotation along y.
bool track_paint_station_is_entry(const TileElement* element, int index);
// The step index of a station piece's front side: rotation + 1 along x, rotation along y.
int track_paint_station_side(int32_t direction);

// ---- Diagonal 2 x 2 pieces -------------------------------------------------------------------------

// Tiles of a square piece in direction 0: s0 (0, 0), s1 (0, 32), s2 (-32, 0), s3 (-32, 32).
constexpr int16_t TRACK_PAINT_SQUARE_TILES[4][2] = {{0, 0}, {0, 32}, {-32, 0}, {-32, 32}};
// The corner of each tile at the square's centre, by direction and tile.
constexpr uint8_t TRACK_PAINT_DIAGONAL_CORNER[4][4] = {{2, 0, 3, 1}, {3, 2, 1, 0}, {1, 3, 0, 2}, {0, 1, 2, 3}};
// The tile that adds the piece's sprite (its corner 0 at the centre), by direction; the
// sprite's offset and box are (-16, -16) from that corner.
constexpr uint8_t TRACK_PAINT_DIAGONAL_SPRITE_TILE[4] = {1, 3, 2, 0};
// The support's segment on tile 3, by direction.
constexpr uint8_t TRACK_PAINT_DIAGONAL_SUPPORT_SEGMENT[4] = {1, 0, 2, 3};
// The segments of corner c: the corner, its two edge middles and the centre.
constexpr uint16_t track_paint_corner_segments(int corner) {
    constexpr uint16_t SETS[4] = {
        PAINT_SEGMENT_CORNER_0 | PAINT_SEGMENT_CENTRE | PAINT_SEGMENT_EDGE_5 | PAINT_SEGMENT_EDGE_6,
        PAINT_SEGMENT_CORNER_1 | PAINT_SEGMENT_CENTRE | PAINT_SEGMENT_EDGE_5 | PAINT_SEGMENT_EDGE_7,
        PAINT_SEGMENT_CORNER_2 | PAINT_SEGMENT_CENTRE | PAINT_SEGMENT_EDGE_6 | PAINT_SEGMENT_EDGE_8,
        PAINT_SEGMENT_CORNER_3 | PAINT_SEGMENT_CENTRE | PAINT_SEGMENT_EDGE_7 | PAINT_SEGMENT_EDGE_8,
    };
    return SETS[corner & 3];
}
// The segments a diagonal piece's tile takes: its corner's set.
constexpr uint16_t track_paint_diagonal_segments(int32_t direction, int32_t sequence) {
    return track_paint_corner_segments(TRACK_PAINT_DIAGONAL_CORNER[direction & 3][sequence & 3]);
}

// ---- Footprints ------------------------------------------------------------------------------------

// Tile positions of a piece in direction 0, in world units from its first tile.
struct TrackPaintTilePosition {
    int16_t m_X, m_Y;
};
// A direction-0 position turned d times by (x, y) -> (y, -x), as the pieces turn.
constexpr TrackPaintTilePosition track_paint_turn(TrackPaintTilePosition p, int32_t direction) {
    for (int i = 0; i < (direction & 3); ++i)
        p = {p.m_Y, int16_t(-p.m_X)};
    return p;
}

// The flat-ride squares: 3 x 3 with the centre first, 4 x 4 by columns, 2 x 2.
constexpr TrackPaintTilePosition TRACK_PAINT_FOOTPRINT_3X3[9] = {
    {0, 0}, {-32, -32}, {-32, 0}, {-32, 32}, {0, -32}, {0, 32}, {32, -32}, {32, 32}, {32, 0},
};
constexpr auto TRACK_PAINT_FOOTPRINT_4X4 = [] {
    std::array<TrackPaintTilePosition, 16> p{};
    for (int s = 0; s < 16; ++s)
        p[size_t(s)] = {int16_t(32 * (s / 4)), int16_t(32 * (s % 4))};
    return p;
}();
constexpr TrackPaintTilePosition TRACK_PAINT_FOOTPRINT_2X2[4] = {{0, 0}, {0, 32}, {-32, 0}, {-32, 32}};
// A row of four along x (track type 122).
constexpr TrackPaintTilePosition TRACK_PAINT_FOOTPRINT_ROW4[4] = {{0, 0}, {-64, 0}, {-32, 0}, {32, 0}};

// The role of each tile of a square footprint by direction: the direction-0 tile that
// stands where tile s stands once the square is turned about its centre. Painters are
// numbered by role, so a sequence table of direction d is roles[d].
template <size_t N>
constexpr std::array<std::array<uint8_t, N>, 4> track_paint_square_roles(const TrackPaintTilePosition (&tiles)[N]) {
    int lo_x = tiles[0].m_X, hi_x = tiles[0].m_X, lo_y = tiles[0].m_Y, hi_y = tiles[0].m_Y;
    for (const TrackPaintTilePosition& t : tiles) {
        lo_x = t.m_X < lo_x ? t.m_X : lo_x;
        hi_x = t.m_X > hi_x ? t.m_X : hi_x;
        lo_y = t.m_Y < lo_y ? t.m_Y : lo_y;
        hi_y = t.m_Y > hi_y ? t.m_Y : hi_y;
    }
    // Doubled coordinates about the centre, so that the centre of an even square is whole.
    const int cx = lo_x + hi_x;
    const int cy = lo_y + hi_y;
    std::array<std::array<uint8_t, N>, 4> roles{};
    for (int d = 0; d < 4; ++d)
        for (size_t s = 0; s < N; ++s) {
            const TrackPaintTilePosition r =
                track_paint_turn({int16_t(2 * tiles[s].m_X - cx), int16_t(2 * tiles[s].m_Y - cy)}, d);
            bool found = false;
            for (size_t t = 0; t < N; ++t)
                if (2 * tiles[t].m_X - cx == r.m_X && 2 * tiles[t].m_Y - cy == r.m_Y) {
                    roles[size_t(d)][s] = uint8_t(t);
                    found = true;
                }
            if (!found)
                throw "not a square";
        }
    return roles;
}
template <size_t N>
constexpr std::array<std::array<uint8_t, N>, 4> track_paint_square_roles(
    const std::array<TrackPaintTilePosition, N>& tiles) {
    TrackPaintTilePosition plain[N]{};
    for (size_t i = 0; i < N; ++i)
        plain[i] = tiles[i];
    return track_paint_square_roles(plain);
}
// The sequence tables of a square footprint, direction-major (entry d x N + s), from its
// painters numbered by role.
template <size_t N, typename TILES>
constexpr std::array<TrackPainter, 4 * N> track_paint_square_painters(const TrackPainter (&by_role)[N],
                                                                      const TILES& tiles) {
    const auto roles = track_paint_square_roles(tiles);
    std::array<TrackPainter, 4 * N> painters{};
    for (size_t d = 0; d < 4; ++d)
        for (size_t s = 0; s < N; ++s)
            painters[d * N + s] = by_role[roles[d][s]];
    return painters;
}
// The place of each tile of a row counted from the low end of the axis it lies along in
// direction d (x for 0 and 2, y for 1 and 3).
template <size_t N>
constexpr std::array<std::array<uint8_t, N>, 4> track_paint_row_places(const TrackPaintTilePosition (&tiles)[N]) {
    std::array<std::array<uint8_t, N>, 4> places{};
    for (int d = 0; d < 4; ++d)
        for (size_t s = 0; s < N; ++s) {
            const TrackPaintTilePosition a = track_paint_turn(tiles[s], d);
            int below = 0;
            for (size_t t = 0; t < N; ++t) {
                const TrackPaintTilePosition b = track_paint_turn(tiles[t], d);
                below += (d & 1) ? (b.m_Y < a.m_Y) : (b.m_X < a.m_X);
            }
            places[size_t(d)][s] = uint8_t(below);
        }
    return places;
}

// ---- Moving parts ----------------------------------------------------------------------------------

// The head car of a ride's train while its trains are built (lifecycle bit 0); null for a
// train past the ride's, head 0xFFFF, an index outside the pool or a slot of another kind.
const Vehicle* track_paint_ride_vehicle(const Ride* ride, int train = 0);
// A guest by sprite index; null for 0xFFFF, outside the pool or not a person.
const Peep* track_paint_guest(uint16_t index);
// Index `value` kept below `count` (frames, swings and seats read from the vehicle).
constexpr uint32_t track_paint_bounded(uint32_t value, uint32_t count) { return count == 0 ? 0 : value % count; }

// The first image of the first vehicle entry of the ride's object (shops' and flat rides'
// pictures count from it); 0 when the object is not loaded.
uint32_t track_paint_ride_image(const Ride* ride);

// The interaction record's kind and element as a moving part found them.
struct TrackPaintSavedInteraction {
    uint8_t m_Kind;
    void* m_Element;
};
// Saves the record, and with a vehicle makes the following adds pick as it (kind 2); with
// none they stay the element's.
TrackPaintSavedInteraction track_paint_enter_vehicle(const Vehicle* vehicle);
void track_paint_leave_vehicle(const TrackPaintSavedInteraction& saved);
// The colour word of a ride's pictures: its first car's colours (| 0xA0000000) in normal
// drawing, the third word (the ghost or highlight word) otherwise.
uint32_t track_paint_vehicle_colour(const Ride* ride);

// The vehicle of a flat ride drawn over its piece's centre tile: the object's first image +
// `frame` in the vehicle's colours, at height + 3, its 24 x 24 x 48 box 16 units into the
// centre tile (off_x, off_y: from the calling tile to the centre tile, in the view's frame).
// It picks as the first train's head car while the trains are built, else as the track.
// A ride without an object draws nothing of it.
void track_paint_flat_ride_vehicle(int32_t off_x, int32_t off_y, const TileElement* element, uint32_t frame,
                                   int32_t height);

// ---- The tile --------------------------------------------------------------------------------------

// The element after `element` on its tile; null when it is the tile's last.
const TileElement* track_paint_next_element(const TileElement* element);
