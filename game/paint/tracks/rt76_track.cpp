// Ride type 76: track drawn 24 above the piece on metal columns of type 11. Outside the
// stations a piece takes its segments before its column, so the column always stands on a
// crossbeam from a free segment (level track and most slopes only on every other tile).
// Level track with a lift's images, slopes, one- and four-tile turns, sloped turns, and
// stations on a floor at the piece's height under the platform block.
#include "game/paint/tracks/station_platforms.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using List = TrackPaintOpList<7>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr TrackPaintXY O = {0, 0};
constexpr int SUPPORT = 11;
// The track's height above the piece.
constexpr int RAISE = 24;

// ---- Level track (track types 0, 99 and 216) -------------------------------------------------------

constexpr List level(int d, uint32_t image, TrackPaintVariant lift) {
    List l;
    l.Add(track_op_box(T, image, RAISE, O, track_axis_lengths(d, 32, 20, 2), track_axis_box(d, 0, 6, -2), lift));
    l.Add(track_op_block(track_straight_segs(d)));
    l.Add(track_op_metal_alternate(4, SUPPORT, 30));
    l.Add(track_op_tunnel(d & 1, 0));
    l.Add(track_op_general(32));
    return l;
}
// The lift's images: + 4 in directions 0 and 1, + 6 in 2 and 3.
constexpr List flat(int d) { return level(d, (d & 1) ? 0x42A6 : 0x42A5, track_lift(d < 2 ? 4 : 6)); }
constexpr List flat_plain(int d) { return level(d, (d & 1) ? 0x42A8 : 0x42A7, {}); }

// ---- Stations: a floor at the piece's height, the raised track, two columns before the segments ---

// Roof edges by track type and direction, the rest of the block from the common set.
constexpr uint32_t ROOF_EDGES[3][4] = {
    {0x579F, 0x57A4, 0x57A3, 0x57A0},
    {0x57A1, 0x57A0, 0x579F, 0x57A2},
    {0x579F, 0x57A0, 0x579F, 0x57A0},
};

constexpr TrackStationPiece station(int type, int d) {
    const bool y = d & 1;
    TrackStationPiece p;
    p.m_StyleFlags = 2;
    p.m_Under.Add(track_op_box(TRACK_COLOUR_3, y ? 0x57C6 : 0x57C5, 0, O, track_axis_lengths(d, 32, 28, 2),
                               track_axis_box(d, 0, 2)));
    p.m_Under.Add(
        track_op_box(T, y ? 0x42A8 : 0x42A7, RAISE, O, track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6)));
    p.m_Under.Add(track_op_child(TRACK_COLOUR_S, y ? 0x57BC : 0x57BB, RAISE,
                                 y ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6}, track_axis_lengths(d, 32, 20, 2),
                                 TRACK_BOX_KEEP));
    p.m_Under.Add(track_op_metal(y ? 6 : 5, SUPPORT));
    p.m_Under.Add(track_op_metal(y ? 7 : 8, SUPPORT));
    p.m_Under.Add(track_op_block(PAINT_SEGMENTS_ALL));
    p.m_Under.Add(track_op_tunnel(y, 6));
    p.m_Platform = 6;
    p.m_Images = track_station_platform(type, d);
    p.m_Images.m_RoofEdge = ROOF_EDGES[type - 1][d];
    return p;
}

// ---- One-tile turn (track type 50; 51 through it) --------------------------------------------------

struct TurnTile {
    uint32_t m_Image;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
    uint16_t m_Segments;
    int8_t m_Tunnels[2];  // sides in order, -1 none
};
constexpr TurnTile TURN_TILE[4] = {
    {0x42FD, {26, 24, 4}, {6, 2, 0}, track_segs(1, 4, 5, 7), {0, -1}},
    {0x42FE, {26, 26, 4}, {0, 0, 0}, track_segs(0, 4, 5, 6), {-1, -1}},
    {0x42FF, {24, 26, 4}, {2, 6, 0}, track_segs(2, 4, 6, 8), {1, -1}},
    {0x4300, {24, 24, 4}, {6, 6, 0}, track_segs(3, 4, 7, 8), {1, 0}},
};
constexpr List turn_tile(int d) {
    const TurnTile& t = TURN_TILE[d];
    List l;
    l.Add(track_op_box(T, t.m_Image, RAISE, O, t.m_Length, t.m_Box));
    l.Add(track_op_block(t.m_Segments));
    l.Add(track_op_metal(4, SUPPORT, 30));
    for (int8_t side : t.m_Tunnels)
        if (side >= 0)
            l.Add(track_op_tunnel(side, 0));
    l.Add(track_op_general(32));
    return l;
}

// ---- Slopes (track types 4-9, 62, 63; 10-15, 64, 65 from the other end) ---------------------------

struct SlopeSprite {
    uint32_t m_Image;
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
};
struct SlopeDirection {
    SlopeSprite m_Sprites[2];  // a second one where m_Sprites[1].m_Image is not 0
    TrackPaintTunnel m_Tunnel;
};
struct Slope {
    SlopeDirection m_Directions[4];
    uint8_t m_Column;  // 0 none, 1 on every other tile, 2 on every tile
    int m_ColumnDz;
    int m_Lift;  // added to every image with the lift
    int m_General;
};
// In every direction the column stands on the segment the track crosses last.
constexpr uint8_t SLOPE_COLUMN[4] = {6, 8, 7, 5};
constexpr uint8_t NONE = 0, ALTERNATE = 1, EVERY = 2;

constexpr SlopeDirection low(uint32_t image, int d, int bz, TrackPaintTunnel tunnel, int lx = 32) {
    return {{{image, track_axis_lengths(d, lx, 20, 4), track_axis_box(d, 0, 6, bz)}, {}}, tunnel};
}
// Two tall boxes starting 18 below the sprite, the wider first.
constexpr SlopeDirection tall(uint32_t wide, uint32_t narrow, int d, int lz, TrackPaintTunnel tunnel) {
    return {{{wide, track_axis_lengths(d, 32, 10, lz), track_axis_box(d, 0, 10, -18)},
             {narrow, track_axis_lengths(d, 32, 2, lz), track_axis_box(d, 0, 4, -18)}},
            tunnel};
}

constexpr Slope SLOPE_6 = {{low(0x42AD, 0, 8, {0, 0, 0}), low(0x42AE, 1, 8, {1, 2, 0}), low(0x42AF, 2, 8, {0, 2, 0}),
                            low(0x42B0, 3, 8, {1, 0, 0})},
                           ALTERNATE,
                           40,
                           0x1C,
                           48};
constexpr Slope SLOPE_9 = {{low(0x42B1, 0, 8, {0, 0, -8}), low(0x42B2, 1, 8, {1, 12, 8}), low(0x42B3, 2, 8, {0, 12, 8}),
                            low(0x42B4, 3, 8, {1, 0, -8})},
                           ALTERNATE,
                           38,
                           0x1C,
                           40};
constexpr Slope SLOPE_4 = {{low(0x42B5, 0, 16, {0, 1, -8}), low(0x42B6, 1, 16, {1, 2, 8}),
                            low(0x42B7, 2, 16, {0, 2, 8}), low(0x42B8, 3, 16, {1, 1, -8})},
                           ALTERNATE,
                           48,
                           0x1C,
                           56};
constexpr Slope SLOPE_7 = {{low(0x42B9, 0, 32, {0, 1, -8}), tall(0x42BD, 0x42BA, 1, 50, {1, 2, 24}),
                            tall(0x42BE, 0x42BB, 2, 50, {0, 2, 24}), low(0x42BC, 3, 32, {1, 1, -8})},
                           NONE,
                           0,
                           0x1C,
                           72};
constexpr Slope SLOPE_8 = {{low(0x42BF, 0, 32, {0, 1, -8}), tall(0x42C3, 0x42C0, 1, 50, {1, 2, 24}),
                            tall(0x42C4, 0x42C1, 2, 50, {0, 2, 24}), low(0x42C2, 3, 32, {1, 1, -8})},
                           ALTERNATE,
                           62,
                           0x1C,
                           72};
// One tall box only.
constexpr Slope SLOPE_5 = {
    {low(0x42C5, 0, 64, {0, 1, -8}),
     {{{0x42C6, track_axis_lengths(1, 32, 2, 82), track_axis_box(1, 0, 4, -18)}, {}}, {1, 2, 56}},
     {{{0x42C7, track_axis_lengths(2, 32, 2, 82), track_axis_box(2, 0, 4, -18)}, {}}, {0, 2, 56}},
     low(0x42C8, 3, 64, {1, 1, -8})},
    NONE,
    0,
    0x1C,
    104};
constexpr Slope SLOPE_62 = {{low(0x42E5, 0, 32, {0, 0, 0}, 30), tall(0x42E9, 0x42E6, 1, 50, {1, 2, 24}),
                             tall(0x42EA, 0x42E7, 2, 50, {0, 2, 24}), low(0x42E8, 3, 32, {1, 0, 0}, 30)},
                            NONE,
                            0,
                            0xC,
                            64};
constexpr Slope SLOPE_63 = {{low(0x42EB, 0, 24, {0, 1, -8}, 30), tall(0x42EF, 0x42EC, 1, 42, {1, 0, 24}),
                             tall(0x42F0, 0x42ED, 2, 42, {0, 0, 24}), low(0x42EE, 3, 24, {1, 1, -8}, 30)},
                            EVERY,
                            54,
                            0xC,
                            56};

constexpr List slope(const Slope& s, int d) {
    const SlopeDirection& sd = s.m_Directions[d];
    List l;
    for (const SlopeSprite& sprite : sd.m_Sprites)
        if (sprite.m_Image != 0)
            l.Add(track_op_box(T, sprite.m_Image, RAISE, O, sprite.m_Length, sprite.m_Box, track_lift(s.m_Lift)));
    l.Add(track_op_block(track_straight_segs(d)));
    if (s.m_Column == ALTERNATE)
        l.Add(track_op_metal_alternate(SLOPE_COLUMN[d], SUPPORT, s.m_ColumnDz));
    else if (s.m_Column == EVERY)
        l.Add(track_op_metal(SLOPE_COLUMN[d], SUPPORT, s.m_ColumnDz));
    track_add_tunnel(l, sd.m_Tunnel);
    l.Add(track_op_general(s.m_General));
    return l;
}

// ---- Four-tile turns (track type 43 level, 47 and 49 sloped; 42, 48, 46 through them) -------------

// The segments of tiles 0, 2 (level only) and 3 by direction.
constexpr uint16_t TURN_SEGMENTS[4][3] = {
    {track_segs(2, 4, 5, 6, 7), track_segs(3, 4, 7, 8), track_segs(1, 4, 5, 6, 8)},
    {track_segs(3, 4, 5, 6, 8), track_segs(1, 4, 5, 7), track_segs(0, 4, 6, 7, 8)},
    {track_segs(1, 4, 6, 7, 8), track_segs(0, 4, 5, 6), track_segs(2, 4, 5, 7, 8)},
    {track_segs(0, 4, 5, 7, 8), track_segs(2, 4, 6, 8), track_segs(3, 4, 5, 6, 7)},
};
// The place of the track on tiles 0, 2 and 3 by direction: its box's offset on the level turn,
// its sprite's on the sloped ones.
struct TurnPlace {
    TrackPaintXY m_At;
    int16_t m_Lx, m_Ly;
};
constexpr TurnPlace TURN_PLACES[4][3] = {
    {{{0, 6}, 32, 20}, {{16, 16}, 16, 16}, {{6, 0}, 20, 32}},
    {{{6, 0}, 20, 32}, {{16, 0}, 16, 16}, {{0, 6}, 32, 20}},
    {{{0, 6}, 32, 20}, {{0, 0}, 16, 16}, {{6, 0}, 20, 32}},
    {{{6, 0}, 20, 32}, {{0, 16}, 16, 16}, {{0, 6}, 32, 20}},
};
// Tunnels of tiles 0 and 3 by direction: side, type, offset (side -1 none).
struct TurnTunnels {
    TrackPaintTunnel m_Tiles[2];
};
constexpr TurnTunnels LEVEL_TURN_TUNNELS[4] = {
    {{{0, 0, 0}, {1, 0, 0}}}, {{{-1, 0, 0}, {0, 0, 0}}}, {{{-1, 0, 0}, {-1, 0, 0}}}, {{{1, 0, 0}, {-1, 0, 0}}}};
constexpr TurnTunnels UP_TURN_TUNNELS[4] = {
    {{{0, 1, -8}, {1, 2, 8}}}, {{{-1, 0, 0}, {0, 2, 8}}}, {{{-1, 0, 0}, {-1, 0, 0}}}, {{{1, 1, -8}, {-1, 0, 0}}}};
constexpr TurnTunnels DOWN_TURN_TUNNELS[4] = {
    {{{0, 2, 8}, {1, 1, -8}}}, {{{-1, 0, 0}, {0, 1, -8}}}, {{{-1, 0, 0}, {-1, 0, 0}}}, {{{1, 2, 8}, {-1, 0, 0}}}};

// Painter (d, s) of i = 4d + s.
constexpr List turn_small(int i) {
    const int d = i / 4;
    const int s = i % 4;
    List l;
    if (s != 1) {
        const int k = s == 0 ? 0 : s - 1;
        const TurnPlace& p = TURN_PLACES[d][k];
        l.Add(
            track_op_box(T, 0x4301 + uint32_t(3 * d + k), RAISE, O, {p.m_Lx, p.m_Ly, 4}, {p.m_At.m_X, p.m_At.m_Y, -2}));
        l.Add(track_op_block(TURN_SEGMENTS[d][k]));
        if (s != 2)
            l.Add(track_op_metal(4, SUPPORT, 30));
        if (s != 2)
            track_add_tunnel(l, LEVEL_TURN_TUNNELS[d].m_Tiles[s == 0 ? 0 : 1]);
    }
    l.Add(track_op_general(32));
    return l;
}

constexpr List turn_slope(uint32_t first, const TurnTunnels* tunnels, int i) {
    const int d = i / 4;
    const int s = i % 4;
    List l;
    if (s == 1 || s == 2) {
        l.Add(track_op_general(56));
        return l;
    }
    const int k = s == 0 ? 0 : 2;
    const TurnPlace& p = TURN_PLACES[d][k];
    l.Add(track_op_sprite(T, first + uint32_t(2 * d + (s == 0 ? 0 : 1)), RAISE, p.m_At, {p.m_Lx, p.m_Ly, 4}));
    l.Add(track_op_block(TURN_SEGMENTS[d][k]));
    l.Add(track_op_metal(4, SUPPORT, 38));
    track_add_tunnel(l, tunnels[d].m_Tiles[s == 0 ? 0 : 1]);
    l.Add(track_op_general(72));
    return l;
}
constexpr List turn_up(int i) { return turn_slope(0x430D, UP_TURN_TUNNELS, i); }
constexpr List turn_down(int i) { return turn_slope(0x4315, DOWN_TURN_TUNNELS, i); }

// ---- The table -------------------------------------------------------------------------------------

constexpr auto FLAT = track_list_painters<flat, 4>();
// Directions 0 and 2 share one painter, 1 and 3 another, on both types.
constexpr auto FLAT_PLAIN = track_axis_painters<flat_plain>();
constexpr auto STATION_PAINTERS = track_station_piece_painters<station>();
constexpr auto SLOPE_62_PAINTERS = track_table_painters<slope, SLOPE_62>();
constexpr auto SLOPE_63_PAINTERS = track_table_painters<slope, SLOPE_63>();
constexpr auto TURN_TILE_PAINTERS = track_list_painters<turn_tile, 4>();
constexpr auto TURN_SMALL_PAINTERS = track_list_painters<turn_small, 16>();
constexpr auto TURN_UP_PAINTERS = track_list_painters<turn_up, 16>();
constexpr auto TURN_DOWN_PAINTERS = track_list_painters<turn_down, 16>();

constexpr auto SLOPE_SET_PAINTERS =
    track_tables_painters<slope, 4, SLOPE_4, SLOPE_5, SLOPE_6, SLOPE_7, SLOPE_8, SLOPE_9>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
constexpr TrackPaintRow RT76_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_SMALL_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_UP_RIGHT, TURN_UP_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_DOWN_RIGHT, TURN_DOWN_PAINTERS),
    track_row(TRACK_TYPE_TURN_TINY_LEFT, TURN_TILE_PAINTERS),
    track_row(TRACK_TYPE_FLAT_TO_STEEP_UP, SLOPE_62_PAINTERS),
    track_row(TRACK_TYPE_STEEP_UP_TO_FLAT, SLOPE_63_PAINTERS),
    track_row(TRACK_TYPE_BRAKES, FLAT_PLAIN),
    track_row(TRACK_TYPE_BLOCK_BRAKES, FLAT_PLAIN),
};

}  // namespace

TRACK_PAINT_RIDE_TYPE_ROWS(76, RT76_ROWS, STATION_ROWS, SLOPE_SET_ROWS);
