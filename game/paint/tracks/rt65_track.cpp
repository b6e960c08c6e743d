// Ride type 65: one low track sprite per tile on wooden columns (type 0 along x, 1 along y;
// 2-5 under the partly covered tiles of turns and shifts), level track with a lift's images,
// slopes with the columns' wedges, stations on a floor plate under the platform block,
// turns of four and seven tiles, sideways shifts and six-tile straights.
#include "game/paint/tracks/station_platforms.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using List = TrackPaintOpList<6>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr TrackPaintXY O = {0, 0};

// Every straight tile shares this size: 32 along the track, 27 across and 3 high. The turn and
// shift tables write the same figures out by hand, 32 by 27 in even directions and 27 by 32 in odd
// ones, so a change here has to be carried into them.
constexpr TrackPaintXYZ deck_length(int d) { return track_axis_lengths(d, 32, 27, 3); }
// The 2 is the inset across the track, the same one the tables give as {0, 2} or {2, 0}. With a
// width of 27 it covers 2 to 29 of the tile's 32.
constexpr TrackPaintBox deck_box(int d) { return track_axis_box(d, 0, 2); }

// ---- Level track (track types 0 and 99) ------------------------------------------------------------

constexpr List level(int d, uint32_t x_image, uint32_t y_image, TrackPaintVariant lift) {
    List l;
    l.Add(track_op_box(T, (d & 1) ? y_image : x_image, 0, O, deck_length(d), deck_box(d), lift));
    // The low bit of the direction serves three times here: it picks the image, the column type (0
    // or 1) and the tunnel side. Directions 0 and 2 therefore ask for the same things.
    l.Add(track_op_wooden(d & 1));
    l.Add(track_op_tunnel(d & 1, 6));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_general(32));
    return l;
}
constexpr List flat(int d) { return level(d, 0x5427, 0x5428, track_lift(16)); }
// No lift variant is passed, so these images stand for every state of the track. station() draws
// the same two images on its plate; change both places together.
constexpr List flat_plain(int d) { return level(d, 0x5429, 0x542A, {}); }

// ---- Stations: the track as the child of a floor plate ---------------------------------------------

constexpr TrackStationPiece station(int type, int d) {
    const bool y = d & 1;
    TrackStationPiece p;
    p.m_Under.Add(track_op_box(TRACK_COLOUR_3, y ? 0x57C2 : 0x57C1, 0, O, deck_length(d), deck_box(d)));
    // The child op comes straight after the plate's box because it attaches to what was drawn
    // last. Another sprite put between the two would become the parent instead.
    p.m_Under.Add(track_op_child(T, y ? 0x542A : 0x5429, 0, O, deck_length(d), deck_box(d)));
    p.m_Under.Add(track_op_wooden(y));
    p.m_Under.Add(track_op_block(PAINT_SEGMENTS_ALL));
    p.m_Under.Add(track_op_tunnel(y, 6));
    p.m_Platform = 9;
    // Only the platform images depend on the station type; plate, track, column and tunnel are the
    // same for all of them.
    p.m_Images = track_station_platform(type, d);
    return p;
}

// ---- Slopes (track types 6, 9, 4; 15, 12, 10 are them from the other end) -------------------------

struct Slope {
    // The three slopes use consecutive blocks of four images, and their specials run the same way.
    // Direction 2 of SLOPE_9, for example, draws 0x542F + 2 = 0x5431 and asks for special 5 + 2 =
    // 7.
    uint32_t m_Image;  // + d
    int m_Special;     // + d
    int m_General;
    // By direction, each as side, type and height offset. The side is d & 1; directions 0 and 3
    // meet the tunnel at the low end, 1 and 2 at the high end, hence -8 against 8 in SLOPE_9 and
    // SLOPE_4.
    TrackPaintTunnel m_Tunnels[4];
};
constexpr Slope SLOPE_6 = {0x542B, 1, 48, {{0, 6, 0}, {1, 8, 0}, {0, 8, 0}, {1, 6, 0}}};
constexpr Slope SLOPE_9 = {0x542F, 5, 40, {{0, 6, -8}, {1, 14, 8}, {0, 14, 8}, {1, 6, -8}}};
constexpr Slope SLOPE_4 = {0x5433, 9, 56, {{0, 7, -8}, {1, 8, 8}, {0, 8, 8}, {1, 7, -8}}};

constexpr List slope(const Slope& s, int d) {
    List l;
    l.Add(track_op_box(T, s.m_Image + uint32_t(d), 0, O, deck_length(d), deck_box(d), track_lift(14)));
    // The wedge of the rising directions hangs on the track.
    if (d == 1 || d == 2)
        l.Add(track_op_anchor());
    // The anchor, where there is one, must stand between the track's box and this op, since the
    // wedge requested here hangs on it. With it the list reaches six entries, which is all List
    // holds, so a further op needs a larger List.
    l.Add(track_op_wooden(d & 1, s.m_Special + d));
    track_add_tunnel(l, s.m_Tunnels[d]);
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_general(s.m_General));
    return l;
}

// ---- Multi-tile pieces: a sprite, a column, a tunnel, the segments --------------------------------

struct Tile {
    // When false, the image, place, lengths, column and tunnel are not read at all.
    bool m_Track;  // false: the segments and the general support alone
    bool m_Plain;  // the place is the sprite's offset, else its box's
    uint32_t m_Image;
    TrackPaintXY m_Place;
    int16_t m_Lx, m_Ly;
    // Tested with >= 0, because 0 is a real column type and a real tunnel side.
    int8_t m_Support;  // wooden type, -1 none
    int8_t m_Tunnel;   // side, -1 none
    uint16_t m_Segments;
};

constexpr List tile(const Tile& t) {
    List l;
    if (t.m_Track) {
        const TrackPaintXYZ length = {t.m_Lx, t.m_Ly, 3};
        // Both forms use the same length; they differ in where m_Place goes. Here it moves the
        // sprite itself, while in the boxed form the sprite stays at the origin and only its
        // bounding box moves.
        if (t.m_Plain)
            l.Add(track_op_sprite(T, t.m_Image, 0, t.m_Place, length));
        else
            l.Add(track_op_box(T, t.m_Image, 0, O, length, {t.m_Place.m_X, t.m_Place.m_Y, 0}));
        if (t.m_Support >= 0)
            l.Add(track_op_wooden(t.m_Support));
        if (t.m_Tunnel >= 0)
            l.Add(track_op_tunnel(t.m_Tunnel, 6));
    }
    // An empty mask adds no op, so only(0) yields a list with nothing but the general support
    // height.
    if (t.m_Segments != 0)
        l.Add(track_op_block(t.m_Segments));
    l.Add(track_op_general(32));
    return l;
}

constexpr uint16_t ALL = PAINT_SEGMENTS_ALL;
constexpr Tile only(uint16_t segments) { return {false, false, 0, {}, 0, 0, -1, -1, segments}; }
// The casts are required: braces do not accept int parameters for narrower fields.
constexpr Tile plain(uint32_t image, TrackPaintXY at, int lx, int ly, int support, int tunnel, uint16_t segments) {
    return {true, true, image, at, int16_t(lx), int16_t(ly), int8_t(support), int8_t(tunnel), segments};
}
constexpr Tile boxed(uint32_t image, TrackPaintXY at, int lx, int ly, int support, int tunnel, uint16_t segments) {
    return {true, false, image, at, int16_t(lx), int16_t(ly), int8_t(support), int8_t(tunnel), segments};
}

// Seven-tile turn (track type 17; 16 through it).
constexpr Tile TURN_LARGE[4][7] = {
    {plain(0x5445, {0, 2}, 32, 32, 0, 0, ALL), only(track_segs(0, 5, 6)),
     plain(0x5446, {0, 16}, 32, 16, 4, -1, track_segs(2, 3, 4, 6, 7, 8)),
     plain(0x5447, {0, 0}, 16, 16, 2, -1, track_segs(0, 1, 2, 4, 5, 6, 7, 8)), only(track_segs(0, 5, 6)),
     plain(0x5448, {16, 0}, 16, 32, 4, -1, track_segs(1, 3, 4, 5, 7, 8)), plain(0x5449, {2, 0}, 32, 32, 1, 1, ALL)},
    {plain(0x544A, {2, 0}, 32, 32, 1, -1, ALL), only(track_segs(2, 6, 8)),
     plain(0x544B, {16, 0}, 16, 34, 5, -1, track_segs(1, 3, 4, 5, 7, 8)),
     plain(0x544C, {0, 16}, 16, 16, 3, -1, track_segs(0, 2, 3, 4, 5, 6, 7, 8)), only(track_segs(2, 6, 8)),
     plain(0x544D, {0, 0}, 32, 16, 5, -1, track_segs(0, 1, 4, 5, 6, 7)), plain(0x544E, {0, 2}, 32, 27, 0, 0, ALL)},
    {plain(0x544F, {0, 2}, 32, 27, 0, -1, ALL), only(track_segs(3, 7, 8)),
     plain(0x5450, {0, 0}, 32, 16, 2, -1, track_segs(0, 1, 4, 5, 6, 7)),
     plain(0x5451, {16, 16}, 16, 16, 4, -1, track_segs(1, 2, 3, 4, 5, 6, 7, 8)), only(track_segs(3, 7, 8)),
     plain(0x5452, {0, 0}, 16, 32, 2, -1, track_segs(0, 2, 4, 5, 6, 8)), plain(0x5453, {2, 0}, 27, 32, 1, -1, ALL)},
    {plain(0x5454, {2, 0}, 27, 32, 1, 1, ALL), only(track_segs(1, 5, 6)),
     plain(0x5455, {0, 0}, 16, 32, 3, -1, track_segs(0, 2, 4, 5, 6, 8)),
     plain(0x5456, {16, 0}, 16, 16, 5, -1, track_segs(0, 1, 3, 4, 5, 6, 7, 8)), only(track_segs(1, 5, 6)),
     plain(0x5457, {0, 16}, 32, 16, 3, -1, track_segs(2, 3, 4, 6, 7, 8)), plain(0x5458, {0, 2}, 32, 32, 0, -1, ALL)},
};
// The index counts tiles within directions: i = 17 is direction 2, tile 3, image 0x5451. Tiles 1
// and 4 have no sprite, which is why each direction uses five images. Tunnels go on both ends in
// direction 0, the last tile in 1, the first in 3 and nowhere in 2.
constexpr List turn_large(int i) { return tile(TURN_LARGE[i / 7][i % 7]); }

// Sideways shifts (track types 38 and 39), directions 0 and 1; 2 and 3 are them reversed.
constexpr Tile S_CURVE[2][2][4] = {
    {
        {boxed(0x5465, {0, 2}, 32, 27, 0, 0, ALL), boxed(0x5466, {0, 0}, 32, 26, 5, -1, track_segs(0, 1, 4, 5, 6, 7)),
         boxed(0x5467, {0, 6}, 32, 26, 3, -1, track_segs(2, 3, 4, 6, 7, 8)), boxed(0x5468, {0, 2}, 32, 27, 0, -1, ALL)},
        {boxed(0x5469, {2, 0}, 27, 32, 1, -1, ALL), boxed(0x546A, {0, 0}, 26, 32, 2, -1, track_segs(0, 2, 4, 5, 6, 8)),
         boxed(0x546B, {6, 0}, 26, 32, 4, -1, track_segs(1, 3, 4, 5, 7, 8)), boxed(0x546C, {2, 0}, 27, 32, 1, 1, ALL)},
    },
    {
        {boxed(0x546D, {0, 2}, 32, 27, 0, 0, ALL), boxed(0x546E, {0, 6}, 32, 26, 4, -1, track_segs(2, 3, 4, 6, 7, 8)),
         boxed(0x546F, {0, 0}, 32, 26, 2, -1, track_segs(0, 1, 4, 5, 6, 7)), boxed(0x5470, {0, 2}, 32, 27, 0, -1, ALL)},
        {boxed(0x5471, {2, 0}, 27, 32, 1, -1, ALL), boxed(0x5472, {6, 0}, 26, 32, 5, -1, track_segs(1, 3, 4, 5, 7, 8)),
         boxed(0x5473, {0, 0}, 26, 32, 3, -1, track_segs(0, 2, 4, 5, 6, 8)), boxed(0x5474, {2, 0}, 27, 32, 1, 1, ALL)},
    },
};
// For i = 6 this reads direction 1, tile 2, image 0x546B on column type 4.
constexpr List s_curve_38(int i) { return tile(S_CURVE[0][i / 4][i % 4]); }
// The middle two tiles have the boxes and segments of type 38 in swapped order, but their column
// types are their own, so they can't be copied across.
constexpr List s_curve_39(int i) { return tile(S_CURVE[1][i / 4][i % 4]); }

// Four-tile turn (track type 43; 42 through it): no column on the inner tile.
constexpr Tile TURN_SMALL[4][4] = {
    {boxed(0x5459, {0, 6}, 32, 20, 4, 0, ALL), only(0), boxed(0x545A, {16, 16}, 16, 16, -1, -1, track_segs(3, 4, 7, 8)),
     boxed(0x545B, {6, 0}, 20, 32, 4, 1, ALL)},
    {boxed(0x545C, {6, 0}, 20, 32, 5, -1, track_segs(0, 1, 2, 3, 4, 5, 6, 8)), only(0),
     boxed(0x545D, {16, 0}, 16, 16, -1, -1, track_segs(1, 4, 5, 7)), boxed(0x545E, {0, 6}, 32, 20, 5, 0, ALL)},
    {boxed(0x545F, {0, 6}, 32, 20, 2, -1, ALL), only(0), boxed(0x5460, {0, 0}, 16, 16, -1, -1, track_segs(0, 4, 5, 6)),
     boxed(0x5461, {6, 0}, 20, 32, 2, -1, ALL)},
    {boxed(0x5462, {6, 0}, 20, 32, 3, 1, ALL), only(0), boxed(0x5463, {0, 16}, 16, 16, -1, -1, track_segs(2, 4, 6, 8)),
     boxed(0x5464, {0, 6}, 32, 20, 3, -1, ALL)},
};
// Three images per direction, as tile 1 is only(0). The tunnels fall on the same ends as in the
// seven-tile turn.
constexpr List turn_small(int i) { return tile(TURN_SMALL[i / 4][i % 4]); }

// Six-tile straight (track type 211; 212 through it): the images of a direction run 0, 3, 4,
// 5, 1, 2 along its tiles; one end tile of each direction pushes the tunnel.
constexpr uint8_t LONG_IMAGE[6] = {0, 3, 4, 5, 1, 2};
// Indexed by direction, not by tile.
constexpr int8_t LONG_TUNNEL_TILE[4] = {0, 5, 5, 0};
constexpr List straight_long(int i) {
    const int d = i / 6;
    const int s = i % 6;
    List l;
    // For i = 8, direction 1 and tile 2, this gives 0x5475 + 6 + 4 = 0x547F. The four directions
    // together take 24 images, up to 0x548C.
    l.Add(track_op_box(T, 0x5475 + uint32_t(6 * d + LONG_IMAGE[s]), 0, O, deck_length(d), deck_box(d)));
    l.Add(track_op_wooden(d & 1));
    if (s == LONG_TUNNEL_TILE[d])
        l.Add(track_op_tunnel(d & 1, 6));
    l.Add(track_op_block(ALL));
    l.Add(track_op_general(32));
    return l;
}

// ---- The table -------------------------------------------------------------------------------------

constexpr auto FLAT = track_list_painters<flat, 4>();
// Directions 0 and 2 share one painter, 1 and 3 another.
constexpr auto FLAT_PLAIN = track_axis_painters<flat_plain>();
constexpr auto STATION_PAINTERS = track_station_piece_painters<station>();
// The count is directions times tiles, 4 * 7, and must match the table that turn_large() divides i
// into.
constexpr auto TURN_LARGE_PAINTERS = track_list_painters<turn_large, 28>();
// Eight, not sixteen: the table has two directions, and track_row_both_ends supplies the others.
constexpr auto S_CURVE_38 = track_list_painters<s_curve_38, 8>();
constexpr auto S_CURVE_39 = track_list_painters<s_curve_39, 8>();
constexpr auto TURN_SMALL_PAINTERS = track_list_painters<turn_small, 16>();
constexpr auto STRAIGHT_LONG = track_list_painters<straight_long, 24>();
// Not simply 5 - s: the ends trade places, tiles 1 and 3 trade, and 2 and 4 stay. Read with the
// half turn in the row below, direction 0 of type 212 uses direction 2 of 211, whose tunnel tile 5
// lands on tile 0. The map is its own inverse.
constexpr TrackPaintMap LONG_REVERSED = {6, {5, 3, 2, 1, 4, 0}};

// The tables are listed by track type, 4, 6, 9, not in the order they are declared above.
constexpr auto SLOPE_SET_PAINTERS = track_tables_painters<slope, 4, SLOPE_4, SLOPE_6, SLOPE_9>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_GENTLE_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
constexpr TrackPaintRow RT65_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_LARGE_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, S_CURVE_38),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, S_CURVE_39),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_SMALL_PAINTERS),
    track_row(TRACK_TYPE_BRAKES, FLAT_PLAIN),
    track_row(TRACK_TYPE_LONG_STRAIGHT_211, STRAIGHT_LONG),
    track_row_reuse(TRACK_TYPE_LONG_STRAIGHT_212, TRACK_TYPE_LONG_STRAIGHT_211, 2, LONG_REVERSED),
};

}  // namespace

// Stations and slopes come in as row families, so their types have no entry in RT65_ROWS.
TRACK_PAINT_RIDE_TYPE_ROWS(65, RT65_ROWS, STATION_ROWS, SLOPE_SET_ROWS);
