// Ride type 3: track 29 above the element on metal columns of type 3. Every piece but the
// stations and the pieces drawn at the element's height takes its segments before it asks
// for its column, so the column stands aside on a crossbeam (or the tile has none); the
// stations stand theirs first. Single tiles stand theirs on every other tile only. The lift
// shows other images on the level track, the one-tile slopes 4, 6 and 9 and seven diagonals.
#include "game/map/tile_element.h"
#include "game/paint/tracks/rt3.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/paint/tracks/track_row_families.h"
#include "game/paint/tracks/track_shared_art.h"

namespace {

using namespace rt3_paint;

using List = TrackPaintOpList<12>;
constexpr uint8_t T = TRACK_COLOUR_T;

// The straight tile's lengths and box by axis: as given along x, swapped along y.
constexpr TrackPaintXYZ axis_length(int d, int x, int y, int z) { return track_axis_lengths(d, x, y, z); }
constexpr TrackPaintBox axis_box(int d, int x, int y, int z) { return track_axis_box(d, x, y, z); }
// The tunnel of a single tile: the left edge along x, the right one along y.
constexpr TrackPaintTunnel axis_tunnel(int d, int type, int offset) {
    // The parity of the direction doubles as the tunnel's side: 0 is the side left() writes and 1
    // the side right() writes. Direction 2 thus opens the same edge as direction 0, and direction
    // 3 the same as direction 1.
    return {int8_t(d & 1), uint8_t(type), int8_t(offset)};
}
// The segment a sloped single tile's column is asked for, by direction.
constexpr int SLOPE_SUPPORT_SEGMENT[4] = {6, 8, 7, 5};

// ---- Level track (track types 0, 99, 216) ---------------------------------------------------------

constexpr Tile level(int a, uint32_t image, TrackPaintVariant v) {
    // `a` is an axis, 0 or 1, not a direction. The image is counted from it, so level(1, 27176,
    // ...) draws 27177, while a 2 would reach 27178, which is the station's own track image.
    Tile t{};
    t.m_Sprites[0] = boxed(image + uint32_t(a), TRACK_Z, axis_length(a, 32, 20, 4), axis_box(a, 0, 6, 0));
    t.m_Variant = v;
    t.m_Segments = track_straight_segs(a);
    // The column is asked for at the centre segment 4 with the "first" flag left false, so the
    // tile's segments are taken before the request is made. That order is what moves the column
    // aside on its crossbeam.
    t.m_Support = alternate(4, 44);
    t.m_Tunnels[0] = axis_tunnel(a, 3, 0);
    t.m_General = 48;
    return t;
}
constexpr Tile FLAT[2] = {level(0, 27176, track_lift(2)), level(1, 27176, track_lift(2))};
constexpr Tile LEVEL_99[2] = {level(0, 27384, {}), level(1, 27384, {})};
constexpr auto FLAT_AXES = track_tile_painters<FLAT>();
constexpr auto LEVEL_99_AXES = track_tile_painters<LEVEL_99>();
// One painter for directions 0 and 2, another for 1 and 3.
template <const auto& AXES>
constexpr std::array<TrackPainter, 4> by_axis() {
    return {AXES[0], AXES[1], AXES[0], AXES[1]};
}
// by_axis() takes its painters by reference as a template argument, and C++ accepts only objects
// with static storage there. That is why the two-entry arrays are named constants at namespace
// scope; a temporary result of track_tile_painters() could not be passed directly. The same holds
// for the named Slope, Turn and Diagonal records further down.
constexpr auto FLAT_PAINTERS = by_axis<FLAT_AXES>();
constexpr auto LEVEL_99_PAINTERS = by_axis<LEVEL_99_AXES>();

// ---- Stations (track types 1, 2, 3) ---------------------------------------------------------------

// The floor, the track with its underside hung on it, the columns on their own segments
// (asked for before the segments are taken), the segments and the tunnel.
constexpr List station_base(int a) {
    // `a` is the axis again, 0 along x and 1 along y. The entries are added in the order in which
    // they are to run, so moving one changes what is drawn or where a column stands, even though
    // each entry looks independent.
    List l;
    l.Add(
        track_op_box(TRACK_COLOUR_3, 22469 + uint32_t(a), 0, {0, 0}, axis_length(a, 32, 28, 2), axis_box(a, 0, 2, 0)));
    l.Add(track_op_box(T, 27178 + uint32_t(a), TRACK_Z, {0, 0}, axis_length(a, 32, 20, 4), axis_box(a, 0, 6, 0)));
    // A child sprite attaches to the sprite added just before it, so this entry has to stay
    // directly behind the track's box. Placed after the floor instead, the underside would be
    // sorted with the floor.
    l.Add(track_op_child(TRACK_COLOUR_S, 22437 + uint32_t(a), TRACK_Z, a ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6},
                         axis_length(a, 32, 20, 4), TRACK_BOX_KEEP));
    // Along x the two columns stand at segments 5 and 8, along y at 6 and 7. If the block entry
    // below came first, both would find their segment taken and step aside on a crossbeam, as the
    // columns of the other pieces do.
    l.Add(track_op_metal(a ? 6 : 5, SUPPORT));
    l.Add(track_op_metal(a ? 7 : 8, SUPPORT));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(a, 9));
    return l;
}
constexpr List STATION_BASE[2] = {station_base(0), station_base(1)};
constexpr TrackPlatformForm PLATFORM_FORM = {6, false};

// D is fixed when the painter is made and picks the base list and the platform set, while the
// run-time direction is what the list and the platform code receive. The two agree only as long as
// painter D sits in slot D of its table. TYPE must be 1 to 3, because TYPE - 1 is used as an
// index.
template <int TYPE, int D>
void station(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
    // The ride number is read from the element a few lines down, so without one nothing at all is
    // painted and the general support is not raised either.
    if (element == nullptr)
        return;
    const List& base = STATION_BASE[D & 1];
    track_paint_setup_station_images(uint8_t(track_element_get_ride(element)), 3);
    // The shared list goes first, so the floor, track, columns and taken segments are in place
    // before the platforms. The lists differ by axis alone; what sets the three station types and
    // opposite directions apart is the platform set handed to the next call.
    track_paint_run(base, base.size(), element, direction, height, sequence);
    track_paint_platform(element, direction, height, PLATFORM_FORM, TRACK_RAISED_STATION_PLATFORMS[TYPE - 1][D]);
    paint_raise_general_support(uint16_t(height + 48));
}
template <int TYPE>
constexpr std::array<TrackPainter, 4> station_painters() {
    // Slot d holds the painter built for direction d, which keeps the template's D equal to the
    // direction it is called with.
    return {station<TYPE, 0>, station<TYPE, 1>, station<TYPE, 2>, station<TYPE, 3>};
}
// Twelve painters, four directions for each of types 1, 2 and 3, in that order. STATION_ROWS pairs
// this run with TRACK_STATION_TYPES by position, so swapping two sets would give one station type
// the platforms of another.
constexpr auto STATION_PAINTERS =
    track_painters_join(station_painters<1>(), station_painters<2>(), station_painters<3>());

// ---- Track type 114: level track over a floor plate with three posts ------------------------------

// The plate keeps its own colour bits in ghost and highlight drawing; the third post shows
// its second image while byte 5's high nibble counts down.
constexpr uint32_t PLATE = 0x20000000u | 22471u;
// The plate, columns, track and tunnel depend on the axis alone; the full direction goes only to
// track_add_posts(). Directions 0 and 2 can therefore differ in nothing but their posts.
constexpr List plated(int d) {
    const int a = d & 1;
    List l;
    l.Add(track_op_sprite(TRACK_COLOUR_FIXED, PLATE, 0, {0, 0}, {32, 32, 2}));
    // As on the stations, the columns are asked for before all segments are taken, so they stand
    // at their own segments: 5 and 8 along x, 6 and 7 along y. The track's box is added after the
    // block entry, which does not affect it.
    l.Add(track_op_metal(a ? 6 : 5, SUPPORT));
    l.Add(track_op_metal(a ? 7 : 8, SUPPORT));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_box(T, 27176 + uint32_t(a), TRACK_Z, {0, 0}, axis_length(a, 32, 20, 4), axis_box(a, 0, 6, 0)));
    l.Add(track_op_tunnel(a, 3));
    track_add_posts(l, d, TRACK_COLOUR_3, 3);
    // The tile asks for 64 of general support where the plain level tile and the stations ask for
    // 48.
    l.Add(track_op_general(64));
    return l;
}
constexpr auto PLATED_PAINTERS = track_list_painters<plated, 4>();

// ---- One-tile slopes (track types 4-9 and 110, 111, 225-228, 233-236, 241-244) ----------------------

// Sprite image + d boxed 29 up along the axis, the straight segments, a column on every other
// tile (none where the table has none), the tunnel by axis and the general support.
struct Slope {
    // The first of four consecutive images, one per direction. The shared sets below leave it 0,
    // so a set must go through with() before tiles are made from it.
    uint32_t m_Image;
    int16_t m_BoxZ;
    int16_t m_SupportZ;             // 0: no column
    // The side written first in each entry is ignored. slope_tile() reads the type and offset and
    // has axis_tunnel() work out the side from the direction, so the zeros in the tables below do
    // not mean "left".
    TrackPaintTunnel m_Tunnels[2];  // directions 0 and 3 / 1 and 2 (type, offset)
    int16_t m_General;
    // Zero leaves the tile without a variant, which is what slopes made without a lift argument
    // get.
    int16_t m_Lift;
};
// For example SLOPE_4 in direction 2: image 27268 + 2 = 27270 with its box 16 up, a column asked
// for at segment 7 up to 62, a tunnel on side 0 of type 5 at offset 8, and a general support of
// 72.
constexpr Tile slope_tile(const Slope& p, int d) {
    Tile t{};
    t.m_Sprites[0] = boxed(p.m_Image + uint32_t(d), TRACK_Z, axis_length(d, 32, 20, 4), axis_box(d, 0, 6, p.m_BoxZ));
    if (p.m_Lift != 0)
        t.m_Variant = track_lift(p.m_Lift);
    t.m_Segments = track_straight_segs(d);
    if (p.m_SupportZ != 0)
        t.m_Support = alternate(SLOPE_SUPPORT_SEGMENT[d], p.m_SupportZ);
    // The comparison gives an index of 0 or 1. Directions 0 and 3 show the lower end of the slope
    // at the edge that can carry a tunnel, and directions 1 and 2 show the upper end. In SET_C
    // that means type 4 at -8 for the first pair and type 5 at +8 for the second.
    const TrackPaintTunnel& tunnel = p.m_Tunnels[d == 1 || d == 2];
    t.m_Tunnels[0] = axis_tunnel(d, tunnel.m_Type, tunnel.m_Offset);
    t.m_General = p.m_General;
    return t;
}
// The three sets of the one-tile slopes (those of 6, 9 and 4): the two tunnel openings at one
// height, or 16 apart with the lower at -8 and the upper at +8.
constexpr Slope SET_A = {0, 8, 54, {{0, 3, 0}, {0, 5, 0}}, 64, 0};
constexpr Slope SET_B = {0, 8, 52, {{0, 3, -8}, {0, 13, 8}}, 56, 0};
constexpr Slope SET_C = {0, 16, 62, {{0, 4, -8}, {0, 5, 8}}, 72, 0};
// Works on a copy, so a set can serve many track types. With the lift argument left out, the slope
// has no variant.
constexpr Slope with(const Slope& set, uint32_t image, int lift = 0) {
    Slope p = set;
    p.m_Image = image;
    p.m_Lift = int16_t(lift);
    return p;
}
template <const Slope& P>
constexpr auto slope_tiles() {
    std::array<Tile, 4> tiles{};
    // The result is in direction order, entry d for direction d, which is the order the painters
    // made from it are expected in.
    for (int d = 0; d < 4; ++d)
        tiles[size_t(d)] = slope_tile(P, d);
    return tiles;
}

constexpr Slope SLOPE_4 = with(SET_C, 27268, 28);
constexpr Slope SLOPE_6 = with(SET_A, 27260, 28);
constexpr Slope SLOPE_9 = with(SET_B, 27264, 28);
constexpr auto SLOPE_4_TILES = slope_tiles<SLOPE_4>();
constexpr auto SLOPE_6_TILES = slope_tiles<SLOPE_6>();
constexpr auto SLOPE_9_TILES = slope_tiles<SLOPE_9>();
// Track type 5 stands two directions on tall thin boxes and has no column.
constexpr auto SLOPE_5_TILES = [] {
    // All four tiles are first made the common way, with a support height of 0 and so no column.
    // Directions 1 and 2 then get a new sprite entry with the same image number but a different
    // box; their segments, tunnel and general support stay as slope_tile() set them. The
    // replacements must follow the loop, or it would overwrite them.
    std::array<Tile, 4> tiles{};
    const Slope p = {27284, 64, 0, {{0, 4, -8}, {0, 5, 56}}, 120, 0};
    for (int d = 0; d < 4; ++d)
        tiles[size_t(d)] = slope_tile(p, d);
    tiles[1].m_Sprites[0] = boxed(27285, TRACK_Z, {2, 32, 82}, {4, 0, -18});
    tiles[2].m_Sprites[0] = boxed(27286, TRACK_Z, {32, 2, 82}, {0, 4, -18});
    return tiles;
}();
// Track types 7 and 8: directions 1 and 2 in two tall boxes, the wider first; 7 has no column.
constexpr std::array<Tile, 4> steep(uint32_t d0, uint32_t d1, uint32_t d1b, uint32_t d2, uint32_t d2b, uint32_t d3,
                                    int support) {
    // The record's image is 0, so after the loop the sprites hold the bare numbers 0 to 3 and are
    // not yet usable. All four are given real images below: directions 0 and 3 keep the common box
    // and take just an image, while 1 and 2 get two complete sprites each.
    const Slope p = {0, 32, int16_t(support), {{0, 4, -8}, {0, 5, 24}}, 88, 0};
    std::array<Tile, 4> tiles{};
    for (int d = 0; d < 4; ++d)
        tiles[size_t(d)] = slope_tile(p, d);
    tiles[0].m_Sprites[0].m_Image = d0;
    tiles[3].m_Sprites[0].m_Image = d3;
    tiles[1].m_Sprites[0] = boxed(d1, TRACK_Z, {10, 32, 50}, {10, 0, -18});
    tiles[1].m_Sprites[1] = boxed(d1b, TRACK_Z, {2, 32, 50}, {4, 0, -18});
    tiles[2].m_Sprites[0] = boxed(d2, TRACK_Z, {32, 10, 50}, {0, 10, -18});
    tiles[2].m_Sprites[1] = boxed(d2b, TRACK_Z, {32, 2, 50}, {0, 4, -18});
    return tiles;
}
// Each type owns six images in a row: four for the directions and two more for the wider boxes of
// directions 1 and 2. Type 8 uses the numbers of type 7 plus 6 throughout, so 27272 becomes 27278
// and 27276 becomes 27282. The last argument, 0 or 76, decides whether there is a column.
constexpr auto SLOPE_7_TILES = steep(27272, 27276, 27273, 27277, 27274, 27275, 0);
constexpr auto SLOPE_8_TILES = steep(27278, 27282, 27279, 27283, 27280, 27281, 76);

// Each use declares the slope, its tiles and its painters under names built from TYPE, so TYPE has
// to be a plain number. The slope and tiles need names because the templates take them by
// reference. The last line has no semicolon; the use supplies it.
#define RT3_SLOPE(TYPE, SET, IMAGE)                                    \
    constexpr Slope SLOPE_##TYPE = with(SET, IMAGE);                   \
    constexpr auto SLOPE_##TYPE##_TILES = slope_tiles<SLOPE_##TYPE>(); \
    constexpr auto SLOPE_##TYPE##_PAINTERS = track_tile_painters<SLOPE_##TYPE##_TILES>()
// The fourteen types share one unbroken run of images, four each: type 241 starts it at 27742 and
// type 236 ends it at 27797. A wrong first image would silently show a neighbouring type's slope.
RT3_SLOPE(110, SET_C, 27758);
RT3_SLOPE(111, SET_C, 27762);
RT3_SLOPE(225, SET_C, 27766);
RT3_SLOPE(226, SET_C, 27770);
RT3_SLOPE(227, SET_C, 27774);
RT3_SLOPE(228, SET_C, 27778);
RT3_SLOPE(233, SET_A, 27782);
RT3_SLOPE(234, SET_A, 27786);
RT3_SLOPE(235, SET_B, 27790);
RT3_SLOPE(236, SET_B, 27794);
RT3_SLOPE(241, SET_A, 27742);
RT3_SLOPE(242, SET_A, 27746);
RT3_SLOPE(243, SET_B, 27750);
RT3_SLOPE(244, SET_B, 27754);
#undef RT3_SLOPE

// ---- Single tiles that take a side row (track types 18, 19, 24-27, 32) ----------------------------

constexpr uint16_t ROW_YP = track_segs(2, 3, 4, 6, 7, 8);
// The four rows are quarter turns of one another in the sense of turn_segments(). ROW_YP's
// segments 2, 3, 4, 6, 7, 8 turn into 3, 1, 4, 8, 5, 7, which is ROW_XP; that turns into ROW_YM,
// then ROW_XM, then back to ROW_YP.
constexpr uint16_t ROW_YM = track_segs(0, 1, 4, 5, 6, 7);
constexpr uint16_t ROW_XP = track_segs(1, 3, 4, 5, 7, 8);
constexpr uint16_t ROW_XM = track_segs(0, 2, 4, 5, 6, 8);
constexpr uint16_t ROWS_A[4] = {ROW_YP, ROW_XP, ROW_YM, ROW_XM};  // 18, 24, 26, 32
// The same cycle as ROWS_A begun two directions later, so in each direction the two sets take rows
// on opposite sides of the tile.
constexpr uint16_t ROWS_B[4] = {ROW_YM, ROW_XM, ROW_YP, ROW_XP};  // 19, 25, 27

// Makes the four directions of a tile that takes six segments instead of the plain straight ones.
// Images run from `image` in direction order, and, as in Slope, the side written in `tunnels` is
// not used.
constexpr std::array<Tile, 4> side_row(uint32_t image, int box_z, const uint16_t (&rows)[4], bool sloped, int support_z,
                                       const TrackPaintTunnel (&tunnels)[2], int general) {
    std::array<Tile, 4> tiles{};
    for (int d = 0; d < 4; ++d) {
        Tile& t = tiles[size_t(d)];
        t.m_Sprites[0] = boxed(image + uint32_t(d), TRACK_Z, axis_length(d, 32, 20, 4), axis_box(d, 0, 6, box_z));
        t.m_Segments = rows[d];
        // Level tiles ask at the centre, sloped ones at the segment for their direction. In every
        // direction of both row sets that segment is among the six just taken, so the column
        // stands aside here as well.
        t.m_Support = alternate(sloped ? SLOPE_SUPPORT_SEGMENT[d] : 4, support_z);
        const TrackPaintTunnel& tunnel = tunnels[d == 1 || d == 2];
        t.m_Tunnels[0] = axis_tunnel(d, tunnel.m_Type, tunnel.m_Offset);
        t.m_General = int16_t(general);
    }
    return tiles;
}
constexpr TrackPaintTunnel ROW_LEVEL[2] = {{0, 3, 0}, {0, 3, 0}};
constexpr TrackPaintTunnel ROW_RISE[2] = {{0, 3, 0}, {0, 5, 0}};
constexpr TrackPaintTunnel ROW_GENTLE[2] = {{0, 3, -8}, {0, 13, 8}};
// Types 24 and 25 share the box height, tunnels and general support of SET_A, and 26 and 27 those
// of SET_B. The column height is 52 in all four, whereas SET_A has 54, so the two families cannot
// simply be merged.
constexpr auto ROW_18_TILES = side_row(27316, 0, ROWS_A, false, 44, ROW_LEVEL, 48);
constexpr auto ROW_19_TILES = side_row(27320, 0, ROWS_B, false, 44, ROW_LEVEL, 48);
constexpr auto ROW_24_TILES = side_row(27324, 8, ROWS_A, true, 52, ROW_RISE, 64);
constexpr auto ROW_25_TILES = side_row(27328, 8, ROWS_B, true, 52, ROW_RISE, 64);
constexpr auto ROW_26_TILES = side_row(27332, 8, ROWS_A, true, 52, ROW_GENTLE, 56);
constexpr auto ROW_27_TILES = side_row(27336, 8, ROWS_B, true, 52, ROW_GENTLE, 56);
constexpr auto ROW_32_TILES = side_row(27340, 0, ROWS_A, false, 44, ROW_LEVEL, 48);

// ---- Two-level corners (track types 95, 96; 97, 98 through them) ----------------------------------

constexpr std::array<Tile, 4> corner(uint32_t first, int rotate, const TrackPaintTunnel (&tunnels)[4][2]) {
    std::array<Tile, 4> tiles{};
    for (int d = 0; d < 4; ++d) {
        Tile& t = tiles[size_t(d)];
        // `rotate` shifts which direction gets which image, wrapping within four. For type 95 it
        // is 1, so direction 3 draws 27398 + ((3 + 1) & 3) = 27398 and direction 0 draws 27399.
        const uint32_t image = first + uint32_t((d + rotate) & 3);
        t.m_Sprites[0] = boxed(image, 0, {28, 28, 4}, {2, 2, 0});
        // The second sprite comes from the block of four images just below the first one's, hence
        // the - 4 after the wrap has been made. Its box is set 99 up, so the two pictures of the
        // corner sort at different heights although both are drawn at the element's height.
        t.m_Sprites[1] = boxed(image - 4, 0, {28, 28, 2}, {2, 2, 99});
        // All nine segments are taken and no column is asked for. The tunnels are listed per
        // direction, because a corner can show both of its ends, one or none.
        t.m_Segments = PAINT_SEGMENTS_ALL;
        t.m_Tunnels[0] = tunnels[d][0];
        t.m_Tunnels[1] = tunnels[d][1];
        t.m_General = 104;
    }
    return tiles;
}
constexpr TrackPaintTunnel CORNER_96_TUNNELS[4][2] = {
    {left(4, -8), right(4, 56)}, {left(5, 56), no_tunnel()}, {no_tunnel(), no_tunnel()}, {right(4, -8), no_tunnel()}};
constexpr TrackPaintTunnel CORNER_95_TUNNELS[4][2] = {
    {left(5, -8), no_tunnel()}, {no_tunnel(), no_tunnel()}, {right(4, 56), no_tunnel()}, {left(4, 56), right(4, -8)}};
// Type 96 uses images 27386 to 27393 and type 95 uses 27394 to 27401, in both cases the lower four
// for the second sprite. The tunnel tables put the ends of a corner 64 apart, at -8 and 56.
constexpr auto CORNER_96_TILES = corner(27390, 0, CORNER_96_TUNNELS);
constexpr auto CORNER_95_TILES = corner(27398, 1, CORNER_95_TUNNELS);
constexpr auto CORNER_96_PAINTERS = track_tile_painters<CORNER_96_TILES>();
constexpr auto CORNER_95_PAINTERS = track_tile_painters<CORNER_95_TILES>();

// ---- Quarter turns of seven and four tiles ---------------------------------------------------------
//
// Their tiles take the same places and segments in direction 0, and each further direction is
// the previous one a quarter turn on. Columns at segment 4 stand on the end tiles only; the
// end tiles push their tunnels in two directions each.

struct TurnTile {
    // The tile's number within the piece. turn_tile() searches for it, so tiles that draw nothing
    // are simply left out of the plan; in the seven-tile plan these are 1 and 4.
    int8_t m_Sequence;
    Place m_Place;
    uint16_t m_Segments;
};
// Places and segments are given for direction 0 only. Tile 5, for example, lies at (16, 0) and is
// 16 by 32; turn_place() makes that (0, 0) by 32 by 16 for direction 1.
constexpr TurnTile TURN_7[5] = {
    {0, {{0, 6}, {32, 20, 4}}, track_segs(2, 4, 5, 6, 7)}, {2, {{0, 16}, {32, 16, 4}}, track_segs(2, 3, 4, 6, 7, 8)},
    {3, {{0, 0}, {16, 16, 4}}, track_segs(0, 4, 5, 6)},    {5, {{16, 0}, {16, 32, 4}}, track_segs(1, 3, 4, 5, 7, 8)},
    {6, {{6, 0}, {20, 32, 4}}, track_segs(1, 4, 5, 6, 8)},
};
constexpr TurnTile TURN_4[3] = {
    {0, {{0, 6}, {32, 20, 4}}, track_segs(2, 4, 5, 6, 7)},
    {2, {{16, 16}, {16, 16, 4}}, track_segs(3, 4, 7, 8)},
    {3, {{6, 0}, {20, 32, 4}}, track_segs(1, 4, 5, 6, 8)},
};
// The end tiles' tunnel sides by direction (-1 none): the first tile's, the last tile's.
constexpr int8_t TURN_FIRST_TUNNEL[4] = {0, -1, -1, 1};
// Read together with the table above: direction 0 shows both ends, the first tile's on side 0 and
// the last one's on side 1. Direction 1 shows just the last end, direction 3 just the first, and
// direction 2 neither.
constexpr int8_t TURN_LAST_TUNNEL[4] = {1, 0, -1, -1};

// How a turn draws its tiles.
enum : uint8_t {
    TURN_PLACED_BOX,    // sprite at (0, 0), its box at the place; a plain sprite where the place is (0, 0)
    TURN_BOX,           // sprite at (0, 0), its box at the place
    TURN_PLACED_PLAIN,  // plain sprite at the place
};
struct Turn {
    uint8_t m_Form;
    int16_t m_SupportZ[2];          // the first and the last tile's column
    int16_t m_BoxZ[3];              // the first tile's box, the middle tiles', the last tile's
    // As in Slope, the side in these entries is not read; it comes from the two tunnel tables
    // above.
    TrackPaintTunnel m_Tunnels[2];  // the first and the last tile's (type, offset)
    int16_t m_General;
    int16_t m_CornerGeneral;  // the corner tile (sequence 3) of a seven-tile turn
    int16_t m_EmptyGeneral;   // the tiles without a sprite
};
// Tile s of direction d, whose k-th drawn tile has image `image`.
template <size_t N>
constexpr Tile turn_tile(const Turn& turn, const TurnTile (&plan)[N], int tiles, int d, int s, uint32_t image) {
    // Looks the tile up in the plan and returns as soon as it is found. A tile that is not in the
    // plan drops out of the loop and gets the general support alone: no sprite, no segments, no
    // column and no tunnel.
    for (size_t k = 0; k < N; ++k) {
        const TurnTile& g = plan[k];
        if (g.m_Sequence != s)
            continue;
        const Place p = turn_place(g.m_Place, d);
        const bool first = s == 0, last = s == tiles - 1;
        const int box_z = turn.m_BoxZ[first ? 0 : last ? 2 : 1];
        Tile t{};
        // The placed-box form becomes a plain sprite only when the box height is 0 as well as the
        // place (0, 0). The place tested is the turned one, so which tiles become plain changes
        // with the direction: tile 3 does in direction 0, tile 5 in direction 1.
        if (turn.m_Form == TURN_PLACED_PLAIN)
            t.m_Sprites[0] = plain(image, TRACK_Z, p.m_At, p.m_Length);
        else if (turn.m_Form == TURN_PLACED_BOX && p.m_At.m_X == 0 && p.m_At.m_Y == 0 && box_z == 0)
            t.m_Sprites[0] = plain(image, TRACK_Z, {0, 0}, p.m_Length);
        else
            t.m_Sprites[0] = boxed(image, TRACK_Z, p.m_Length, {p.m_At.m_X, p.m_At.m_Y, box_z});
        // Segments turn along with the place. The first tile's 2, 4, 5, 6, 7 become 3, 4, 6, 8, 5
        // in direction 1. Both must use the same number of turns, or the taken segments would not
        // lie under the drawn track.
        t.m_Segments = turn_segments(g.m_Segments, d);
        // The end tiles use metal() rather than alternate(), so their columns are not limited to
        // every other tile. Segment 4 is in every plan entry and stays 4 when turned, so it is
        // taken by the time the column is asked for.
        if (first || last)
            t.m_Support = metal(4, turn.m_SupportZ[last ? 1 : 0]);
        const int8_t side = first ? TURN_FIRST_TUNNEL[d] : last ? TURN_LAST_TUNNEL[d] : -1;
        // A side of -1 leaves the tunnel entry at its default, which stands for none. Middle tiles
        // end up here too.
        if (side >= 0) {
            const TrackPaintTunnel& tunnel = turn.m_Tunnels[last ? 1 : 0];
            t.m_Tunnels[0] = {side, tunnel.m_Type, tunnel.m_Offset};
        }
        // The test for seven tiles is needed because tile 3 of a four-tile turn is its last tile,
        // not a corner. The corner height in a four-tile record is therefore never read.
        t.m_General = tiles == 7 && s == 3 ? turn.m_CornerGeneral : turn.m_General;
        return t;
    }
    return only(turn.m_EmptyGeneral);
}
// The 4 x tiles tiles of a turn, direction-major; IMAGE(d, k) is the k-th drawn tile's image.
template <const Turn& TURN, size_t N, const TurnTile (&PLAN)[N], int TILES, auto IMAGE>
constexpr auto turn_tiles() {
    // The result is laid out by direction and then by tile, so tile s of direction d is entry d *
    // TILES + s.
    std::array<Tile, size_t(4 * TILES)> tiles{};
    for (int d = 0; d < 4; ++d) {
        // k counts the drawn tiles and starts again for each direction. Tiles left out of the plan
        // do not use up an image: in a seven-tile turn, tiles 0, 2, 3, 5 and 6 get k = 0 to 4. It
        // follows the tile numbers, not the order of the plan's entries.
        int k = 0;
        for (int s = 0; s < TILES; ++s) {
            bool drawn = false;
            for (const TurnTile& g : PLAN)
                drawn = drawn || g.m_Sequence == s;
            tiles[size_t(d * TILES + s)] = turn_tile(TURN, PLAN, TILES, d, s, drawn ? IMAGE(d, k) : 0);
            if (drawn)
                ++k;
        }
    }
    return tiles;
}
template <uint32_t FIRST, int PER>
constexpr uint32_t run_up(int d, int k) {
    // PER must equal the number of drawn tiles in a direction. With 27180 and 5, tile 5 of
    // direction 2 has k = 3 and gets 27180 + 10 + 3 = 27193.
    return FIRST + uint32_t(PER * d + k);
}

constexpr Turn LEVEL_7 = {TURN_PLACED_BOX, {44, 44}, {0, 0, 0}, {{0, 3, 0}, {0, 3, 0}}, 48, 48, 48};
constexpr Turn BANKED_7 = {TURN_PLACED_PLAIN, {54, 54}, {0, 0, 0}, {{0, 4, -8}, {0, 5, 8}}, 88, 80, 88};
// The falling turn is BANKED_7 with its two tunnel entries swapped, since the high end is now the
// first tile.
constexpr Turn BANKED_7_DOWN = {TURN_PLACED_PLAIN, {54, 54}, {0, 0, 0}, {{0, 5, 8}, {0, 4, -8}}, 88, 80, 88};
// Raised turns: all tiles at one height, the track climbing from the low end (box 6 up) to
// the raised end (a column 12 higher, the tunnel a step up); the other tiles' boxes 14 up.
constexpr Turn RISING_7 = {TURN_BOX, {46, 58}, {6, 14, 14}, {{0, 3, 0}, {0, 3, 16}}, 48, 48, 48};
// Everything that depends on the climb is given in the opposite order from RISING_7: the column
// heights, the box heights and the tunnels. A change to one of the two records needs the matching
// change in the other.
constexpr Turn FALLING_7 = {TURN_BOX, {58, 46}, {14, 14, 6}, {{0, 3, 16}, {0, 3, 0}}, 48, 48, 48};
// This uses the boxed form where LEVEL_7 uses the placed one. In direction 2 the middle tile's
// place turns to (0, 0), and here it still gets a box rather than becoming a plain sprite.
constexpr Turn LEVEL_4 = {TURN_BOX, {44, 44}, {0, 0, 0}, {{0, 3, 0}, {0, 3, 0}}, 48, 48, 48};
// The third general height, 72, goes to tiles 1 and 2: both are missing from TURN_4_ENDS, so
// turn_tile() treats them as empty.
constexpr Turn BANKED_4 = {TURN_PLACED_PLAIN, {52, 52}, {0, 0, 0}, {{0, 4, -8}, {0, 5, 8}}, 88, 88, 72};
constexpr Turn BANKED_4_DOWN = {TURN_PLACED_PLAIN, {52, 52}, {0, 0, 0}, {{0, 5, 8}, {0, 4, -8}}, 88, 88, 72};

// The two end tiles of the four-tile turns that draw nothing between them.
constexpr TurnTile TURN_4_ENDS[2] = {TURN_4[0], TURN_4[2]};

template <uint32_t B0, uint32_t B1, uint32_t B2, uint32_t B3>
constexpr uint32_t run_down(int d, int k) {
    // Each direction gives the image of its first tile and counts down from it. Type 37 in
    // direction 0 runs from 27383 to 27379 and in direction 1 from 27368 to 27364. The four runs
    // fill 27364 to 27383 without a gap.
    constexpr uint32_t BASE[4] = {B0, B1, B2, B3};
    return BASE[d & 3] - uint32_t(k);
}

// The arguments are the record, the plan's size, the plan, the piece's tile count and the image
// function. The size must match the plan exactly, since the plan is taken as a reference to an
// array of N. Types 17 and 23 have everything but their images in common.
constexpr auto TURN_17_TILES = turn_tiles<LEVEL_7, 5, TURN_7, 7, run_up<27180, 5>>();
constexpr auto TURN_23_TILES = turn_tiles<LEVEL_7, 5, TURN_7, 7, run_up<27200, 5>>();
constexpr auto TURN_103_TILES = turn_tiles<RISING_7, 5, TURN_7, 7, run_up<27220, 5>>();
constexpr auto TURN_105_TILES = turn_tiles<FALLING_7, 5, TURN_7, 7, run_up<27240, 5>>();
constexpr auto TURN_35_TILES = turn_tiles<BANKED_7, 5, TURN_7, 7, run_up<27344, 5>>();
constexpr auto TURN_37_TILES = turn_tiles<BANKED_7_DOWN, 5, TURN_7, 7, run_down<27383, 27368, 27373, 27378>>();
// Types 222 and 224 repeat types 35 and 37 with every image number 470 higher; the records and
// plans are shared. An adjustment to a record therefore reaches both pairs.
constexpr auto TURN_222_TILES = turn_tiles<BANKED_7, 5, TURN_7, 7, run_up<27814, 5>>();
constexpr auto TURN_224_TILES = turn_tiles<BANKED_7_DOWN, 5, TURN_7, 7, run_down<27853, 27838, 27843, 27848>>();
constexpr auto TURN_43_TILES = turn_tiles<LEVEL_4, 3, TURN_4, 4, run_up<27434, 3>>();
constexpr auto TURN_45_TILES = turn_tiles<LEVEL_4, 3, TURN_4, 4, run_up<27446, 3>>();
constexpr auto TURN_47_TILES = turn_tiles<BANKED_4, 2, TURN_4_ENDS, 4, run_up<27458, 2>>();
constexpr auto TURN_49_TILES = turn_tiles<BANKED_4_DOWN, 2, TURN_4_ENDS, 4, run_up<27466, 2>>();
// Likewise types 218 and 220 are types 47 and 49 with images 340 higher.
constexpr auto TURN_218_TILES = turn_tiles<BANKED_4, 2, TURN_4_ENDS, 4, run_up<27798, 2>>();
constexpr auto TURN_220_TILES = turn_tiles<BANKED_4_DOWN, 2, TURN_4_ENDS, 4, run_up<27806, 2>>();
constexpr auto TURN_17_PAINTERS = track_tile_painters<TURN_17_TILES>();
constexpr auto TURN_23_PAINTERS = track_tile_painters<TURN_23_TILES>();
constexpr auto TURN_103_PAINTERS = track_tile_painters<TURN_103_TILES>();
constexpr auto TURN_105_PAINTERS = track_tile_painters<TURN_105_TILES>();
constexpr auto TURN_35_PAINTERS = track_tile_painters<TURN_35_TILES>();
constexpr auto TURN_37_PAINTERS = track_tile_painters<TURN_37_TILES>();
constexpr auto TURN_222_PAINTERS = track_tile_painters<TURN_222_TILES>();
constexpr auto TURN_224_PAINTERS = track_tile_painters<TURN_224_TILES>();
constexpr auto TURN_43_PAINTERS = track_tile_painters<TURN_43_TILES>();
constexpr auto TURN_45_PAINTERS = track_tile_painters<TURN_45_TILES>();
constexpr auto TURN_47_PAINTERS = track_tile_painters<TURN_47_TILES>();
constexpr auto TURN_49_PAINTERS = track_tile_painters<TURN_49_TILES>();
constexpr auto TURN_218_PAINTERS = track_tile_painters<TURN_218_TILES>();
constexpr auto TURN_220_PAINTERS = track_tile_painters<TURN_220_TILES>();

// ---- Tiles given one by one ------------------------------------------------------------------------

// A boxed track sprite at (0, 0) of `z`, the segments, a column at `support` (-1 none) up to
// `support_z` asked for after them, one tunnel and the general support.
constexpr Tile box_tile(uint32_t image, int z, TrackPaintXYZ length, TrackPaintBox box, uint16_t segments, int support,
                        int support_z, TrackPaintTunnel tunnel, int general, TrackPaintXY at = {0, 0}) {
    Tile t{};
    t.m_Sprites[0] = boxed(image, z, length, box, at);
    t.m_Segments = segments;
    // A support of -1 leaves the tile without a column. Zero cannot mean "none" here because it is
    // a valid segment.
    if (support >= 0)
        t.m_Support = metal(support, support_z);
    t.m_Tunnels[0] = tunnel;
    t.m_General = int16_t(general);
    return t;
}
constexpr uint16_t ALL = PAINT_SEGMENTS_ALL;
constexpr TrackPaintTunnel NONE = {};

// Sideways shifts (track types 38, 39): directions 0 and 1; 2 and 3 run them from the other end.
constexpr Tile shift(uint32_t image, int lx, int ly, int bx, int by, uint16_t segments, int support,
                     TrackPaintTunnel tunnel) {
    return box_tile(image, TRACK_Z, {int16_t(lx), int16_t(ly), 4}, {bx, by, 0}, segments, support, 44, tunnel, 48);
}
// Four tiles of direction 0, then four of direction 1, which is direction 0 a quarter turn on,
// written out by hand. Tile 0's segments 0, 4, 6, 7 become 2, 4, 8, 5, and tile 1's column moves
// from segment 5 to 6. Keep the two halves in step when editing.
constexpr Tile SHIFT_38[8] = {
    shift(27300, 32, 20, 0, 6, track_segs(0, 4, 6, 7), 4, left(3)),
    shift(27301, 32, 26, 0, 0, track_segs(0, 1, 4, 5, 6, 7), 5, NONE),
    shift(27302, 32, 26, 0, 6, track_segs(2, 3, 4, 6, 7, 8), -1, NONE),
    shift(27303, 32, 20, 0, 6, track_segs(3, 4, 6, 7), 4, NONE),
    shift(27304, 20, 32, 6, 0, track_segs(2, 4, 5, 8), 4, NONE),
    shift(27305, 26, 32, 0, 0, track_segs(0, 2, 4, 5, 6, 8), 6, NONE),
    shift(27306, 26, 32, 6, 0, track_segs(1, 3, 4, 5, 7, 8), -1, NONE),
    shift(27307, 20, 32, 6, 0, track_segs(1, 4, 5, 8), 4, right(3)),
};
// The opposite shift: tiles 1 and 2 take the rows that tiles 2 and 1 take in type 38, and tile 1's
// column moves to the other side, segment 8 instead of 5.
constexpr Tile SHIFT_39[8] = {
    shift(27308, 32, 20, 0, 6, track_segs(2, 4, 6, 7), 4, left(3)),
    shift(27309, 32, 26, 0, 6, track_segs(2, 3, 4, 6, 7, 8), 8, NONE),
    shift(27310, 32, 26, 0, 0, track_segs(0, 1, 4, 5, 6, 7), -1, NONE),
    shift(27311, 32, 20, 0, 6, track_segs(1, 4, 6, 7), 4, NONE),
    shift(27312, 20, 32, 6, 0, track_segs(3, 4, 5, 8), 4, NONE),
    shift(27313, 26, 32, 6, 0, track_segs(1, 3, 4, 5, 7, 8), 7, NONE),
    shift(27314, 26, 32, 0, 0, track_segs(0, 2, 4, 5, 6, 8), -1, NONE),
    shift(27315, 20, 32, 6, 0, track_segs(0, 4, 5, 8), 4, right(3)),
};
constexpr auto SHIFT_38_PAINTERS = track_tile_painters<SHIFT_38>();
constexpr auto SHIFT_39_PAINTERS = track_tile_painters<SHIFT_39>();

// Tall pieces of ten tiles (track types 40, 41): directions 0 and 1, 2 and 3 from the other
// end. The sprite's z, the column's and the general support's heights go by the tile.
constexpr int16_t TALL_Z[10] = {29, 29, 2, 34, 0, 0, 34, 2, 29, 29};
// Both height tables read the same forwards and backwards, so tile s and tile 9 - s agree. That
// matters because directions 2 and 3 run the tiles from the other end. A change at one end needs
// the same change at the other.
constexpr int16_t TALL_GENERAL[10] = {72, 88, 168, 64, 64, 64, 64, 168, 88, 72};
constexpr Tile tall(int s, uint32_t image, TrackPaintXY at, TrackPaintXYZ length, TrackPaintBox box, uint16_t segments,
                    int support, TrackPaintTunnel tunnel) {
    // `s` is used solely to look up the two heights; the tile's position in the piece comes from
    // its place in the array. The two have to match, so the first argument must be the array index
    // modulo ten.
    return box_tile(image, TALL_Z[s], length, box, segments, support, 55, tunnel, TALL_GENERAL[s], at);
}
// Every segment but n, for n from 0 to 8. The end tiles use it to leave a single corner free:
// segs_but(2) takes all but segment 2.
constexpr uint16_t segs_but(int n) { return uint16_t(ALL & ~(1u << n)); }
// Ten tiles of direction 0 followed by ten of direction 1. Tiles 4 and 5 draw nothing, so each
// direction uses eight images. Negative box values are deliberate positions for sorting and do not
// move the picture, whose place is the separate pair before them.
constexpr Tile TALL_40[20] = {
    tall(0, 27402, {0, 6}, {32, 2, 4}, {0, 29, 0}, segs_but(2), 6, left(4, -8)),
    tall(1, 27403, {0, 0}, {32, 2, 4}, {0, 29, 0}, ALL, -1, NONE),
    tall(2, 27404, {16, 0}, {5, 2, 120}, {16, 29, 0}, track_segs(1, 4, 5, 7), -1, NONE),
    tall(3, 27405, {0, 0}, {32, 2, 4}, {0, 0, -40}, track_segs(0, 1, 4, 5, 6, 7), -1, NONE),
    only(64),
    only(64),
    tall(6, 27406, {0, 16}, {32, 2, 4}, {0, 0, -40}, track_segs(2, 3, 4, 6, 7, 8), -1, NONE),
    tall(7, 27407, {10, 16}, {4, 2, 120}, {10, 0, 0}, track_segs(2, 4, 6, 8), -1, NONE),
    tall(8, 27408, {0, 6}, {32, 2, 4}, {0, 0, 0}, ALL, -1, NONE),
    tall(9, 27409, {0, 6}, {32, 2, 4}, {0, 29, 0}, segs_but(1), 7, NONE),
    tall(0, 27410, {6, 0}, {2, 32, 4}, {29, 0, 0}, segs_but(3), 8, NONE),
    tall(1, 27411, {14, 0}, {2, 32, 64}, {29, 0, 0}, ALL, -1, NONE),
    tall(2, 27412, {0, 12}, {2, 32, 120}, {-6, 0, 0}, track_segs(0, 4, 5, 6), -1, NONE),
    tall(3, 27413, {0, 0}, {2, 2, 4}, {0, 0, -40}, track_segs(0, 2, 4, 5, 6, 8), -1, NONE),
    only(64),
    only(64),
    tall(6, 27414, {16, 0}, {2, 2, 4}, {0, 0, -40}, track_segs(1, 3, 4, 5, 7, 8), -1, NONE),
    tall(7, 27415, {16, 16}, {2, 2, 120}, {29, 29, 0}, track_segs(3, 4, 7, 8), -1, NONE),
    tall(8, 27416, {6, 0}, {2, 2, 4}, {20, 29, 0}, ALL, -1, NONE),
    tall(9, 27417, {6, 0}, {10, 32, 8}, {6, 0, 16}, segs_but(0), 5, right(4, -8)),
};
// The images count down here, from 27433 to 27418, while type 40's count up. An image number
// cannot be worked out from the tile's index in the same way for both.
constexpr Tile TALL_41[20] = {
    tall(0, 27433, {0, 6}, {32, 10, 8}, {0, 6, 16}, segs_but(0), 6, left(4, -8)),
    tall(1, 27432, {0, 6}, {2, 2, 4}, {29, 20, 0}, ALL, -1, NONE),
    tall(2, 27431, {16, 16}, {2, 2, 120}, {29, 29, 0}, track_segs(3, 4, 7, 8), -1, NONE),
    tall(3, 27430, {0, 16}, {2, 2, 4}, {0, 0, -40}, track_segs(2, 3, 4, 6, 7, 8), -1, NONE),
    only(64),
    only(64),
    tall(6, 27429, {0, 0}, {2, 2, 4}, {0, 0, -40}, track_segs(0, 1, 4, 5, 6, 7), -1, NONE),
    tall(7, 27428, {12, 0}, {32, 2, 120}, {0, -6, 0}, track_segs(0, 4, 5, 6), -1, NONE),
    tall(8, 27427, {0, 14}, {32, 2, 64}, {0, 29, 0}, ALL, -1, NONE),
    tall(9, 27426, {0, 6}, {32, 2, 4}, {0, 29, 0}, segs_but(3), 7, NONE),
    tall(0, 27425, {6, 0}, {2, 32, 4}, {29, 0, 0}, segs_but(2), 8, NONE),
    tall(1, 27424, {6, 0}, {2, 32, 4}, {0, 0, 0}, ALL, -1, NONE),
    tall(2, 27423, {16, 10}, {2, 4, 120}, {0, 10, 0}, track_segs(1, 4, 5, 7), -1, NONE),
    tall(3, 27422, {16, 0}, {2, 32, 4}, {0, 0, -40}, track_segs(1, 3, 4, 5, 7, 8), -1, NONE),
    only(64),
    only(64),
    tall(6, 27421, {0, 0}, {2, 32, 4}, {0, 0, -40}, track_segs(0, 2, 4, 5, 6, 8), -1, NONE),
    tall(7, 27420, {0, 16}, {2, 5, 120}, {29, 16, 0}, track_segs(2, 4, 6, 8), -1, NONE),
    tall(8, 27419, {0, 0}, {2, 32, 4}, {29, 0, 0}, ALL, -1, NONE),
    tall(9, 27418, {6, 0}, {2, 32, 4}, {29, 0, 0}, segs_but(1), 5, right(4, -8)),
};
// Tiles 4 and 5 share one painter.
template <const auto& TILES>
constexpr auto tall_painters() {
    auto painters = track_tile_painters<TILES>();
    // Tiles 4 and 5 hold the same data, so sharing changes nothing on screen. Index 15 is tile 5
    // of direction 1, which starts at 10. If tile 5 ever gets data of its own, these two
    // assignments would hide it.
    painters[5] = painters[4];
    painters[15] = painters[14];
    return painters;
}
constexpr auto TALL_40_PAINTERS = tall_painters<TALL_40>();
constexpr auto TALL_41_PAINTERS = tall_painters<TALL_41>();

// Track type 56 (57 from its other end): the first four tiles of the tall piece.
constexpr int16_t TALL_4_Z[4] = {29, 29, 2, 34};
constexpr int16_t TALL_4_GENERAL[4] = {72, 88, 168, 64};
constexpr Tile tall_4(int s, uint32_t image, TrackPaintXY at, TrackPaintXYZ length, TrackPaintBox box,
                      uint16_t segments, int support, int8_t tunnel) {
    // `tunnel` carries the side alone, with -1 for none. The type and offset follow from the tile:
    // tile 0 gets type 4 at -8, and any other tile given a side, here tile 3, gets type 3 at 32.
    TrackPaintTunnel t{};
    if (tunnel >= 0)
        t = s == 0 ? TrackPaintTunnel{tunnel, 4, -8} : TrackPaintTunnel{tunnel, 3, 32};
    return box_tile(image, TALL_4_Z[s], length, box, segments, support, 62, t, TALL_4_GENERAL[s], at);
}
// Unlike the ten-tile pieces, all four directions are written out. In direction 0 tiles 0 and 3
// both open side 0, in direction 3 both open side 1, and directions 1 and 2 have no tunnel. Images
// count up in directions 0 and 1 and down in 2 and 3.
constexpr Tile TALL_56[16] = {
    tall_4(0, 27498, {0, 6}, {32, 20, 4}, {0, 6, 16}, track_segs(4, 6, 7), 6, 0),
    tall_4(1, 27499, {0, 0}, {32, 2, 4}, {0, 29, 0}, ALL, -1, -1),
    tall_4(2, 27500, {16, 0}, {5, 2, 120}, {16, 29, 0}, track_segs(1, 3, 4, 5, 7, 8), -1, -1),
    tall_4(3, 27501, {0, 0}, {32, 20, 4}, {0, 6, 0}, track_segs(4, 6, 7), -1, 0),
    tall_4(0, 27506, {6, 0}, {20, 32, 4}, {6, 0, 16}, track_segs(4, 5, 8), 8, -1),
    tall_4(1, 27507, {14, 0}, {2, 32, 64}, {29, 0, 0}, ALL, -1, -1),
    tall_4(2, 27508, {0, 12}, {2, 32, 120}, {-6, 0, 0}, track_segs(0, 4, 5, 6, 7), -1, -1),
    tall_4(3, 27509, {0, 0}, {2, 2, 4}, {0, 0, -40}, track_segs(4, 5, 8), -1, -1),
    tall_4(0, 27505, {0, 6}, {32, 20, 4}, {0, 6, 16}, track_segs(4, 6, 7), 7, -1),
    tall_4(1, 27504, {0, 6}, {32, 2, 4}, {0, 0, 0}, ALL, -1, -1),
    tall_4(2, 27503, {10, 16}, {4, 2, 120}, {10, 0, 0}, track_segs(0, 2, 4, 5, 6, 8), -1, -1),
    tall_4(3, 27502, {0, 16}, {32, 2, 4}, {0, 0, -40}, track_segs(4, 6, 7), -1, -1),
    tall_4(0, 27513, {6, 0}, {20, 32, 4}, {6, 0, 16}, track_segs(4, 5, 8), 5, 1),
    tall_4(1, 27512, {6, 0}, {2, 2, 4}, {20, 29, 0}, ALL, -1, -1),
    tall_4(2, 27511, {16, 16}, {2, 2, 120}, {29, 29, 0}, track_segs(2, 3, 4, 6, 7, 8), -1, -1),
    tall_4(3, 27510, {16, 0}, {20, 32, 4}, {6, 0, 0}, track_segs(4, 5, 8), -1, 1),
};
constexpr auto TALL_56_PAINTERS = track_tile_painters<TALL_56>();

// Pieces with one end at the element's height (track types 52-55): directions 0 and 1; 2 and
// 3 are the partner's run from the other end. The low tile's column stands beneath the track,
// asked for before the segments are taken; the other end's beside it.
constexpr Tile dip(int d, uint32_t image, int z, uint16_t segments, int column, TrackPaintTunnel tunnel) {
    // `column` selects one of three cases: 1 asks for a column at the element's height before the
    // segments are taken, so it stays under the track; 2 asks for one up to 44 afterwards, so it
    // steps aside; 0 gives none, as on the middle tile.
    Tile t{};
    t.m_Sprites[0] = plain(image, z, d ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6}, axis_length(d, 32, 20, 4));
    t.m_Segments = segments;
    if (column == 1)
        t.m_Support = metal(4, 0, 0, true);
    else if (column == 2)
        t.m_Support = metal(4, 44);
    t.m_Tunnels[0] = tunnel;
    t.m_General = 48;
    return t;
}
// First image, the segments by direction; `low_first`: the tile at the element's height is tile 0.
constexpr std::array<Tile, 6> dip_tiles(uint32_t image, uint16_t segs_0, uint16_t segs_1, bool low_first) {
    std::array<Tile, 6> tiles{};
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < 3; ++s) {
            // The low tile sits at one end and the column beside the track at the other, so
            // exactly one tile of the three has neither.
            const bool low = low_first ? s == 0 : s == 2;
            const bool beside = low_first ? s == 2 : s == 0;
            // The tunnel goes by direction and tile, not by which end is low: tile 0 on the left
            // in direction 0, tile 2 on the right in direction 1.
            TrackPaintTunnel tunnel{};
            if (d == 0 && s == 0)
                tunnel = left(3);
            else if (d == 1 && s == 2)
                tunnel = right(3);
            // Images step by 6 per direction although a piece has three tiles, because two types
            // share each run of twelve. Type 52 uses 27474 to 27476 and 27480 to 27482; type 54
            // uses the threes in between.
            tiles[size_t(3 * d + s)] = dip(d, image + uint32_t(6 * d + s), low ? 0 : TRACK_Z, d ? segs_1 : segs_0,
                                           low      ? 1
                                           : beside ? 2
                                                    : 0,
                                           tunnel);
        }
    return tiles;
}
// Types 52 and 54 are partners, as are 53 and 55. A partner's segments are the same set turned by
// a half, and its low end is the opposite one, which is what lets each supply the other's
// directions 2 and 3.
constexpr auto DIP_52 = dip_tiles(27474, track_segs(2, 3, 4, 6, 7, 8), track_segs(1, 3, 4, 5, 7, 8), false);
constexpr auto DIP_53 = dip_tiles(27486, track_segs(0, 1, 4, 5, 6, 7), track_segs(0, 2, 4, 5, 6, 8), false);
constexpr auto DIP_54 = dip_tiles(27477, track_segs(0, 1, 4, 5, 6, 7), track_segs(0, 2, 4, 5, 6, 8), true);
constexpr auto DIP_55 = dip_tiles(27489, track_segs(2, 3, 4, 6, 7, 8), track_segs(1, 3, 4, 5, 7, 8), true);
constexpr auto DIP_52_PAINTERS = track_tile_painters<DIP_52>();
constexpr auto DIP_53_PAINTERS = track_tile_painters<DIP_53>();
constexpr auto DIP_54_PAINTERS = track_tile_painters<DIP_54>();
constexpr auto DIP_55_PAINTERS = track_tile_painters<DIP_55>();

// Three-tile turns that drop to the element's height (track types 58, 59): the first tile's
// column beside the track, the middle tile 14 up over all segments, the last tile's column
// beneath it, asked for first.
constexpr Tile drop(int s, uint32_t image, TrackPaintXYZ length, TrackPaintBox box, uint16_t segments,
                    TrackPaintTunnel tunnel) {
    // `s` decides the sprite's height, the column and the general support, so it must be the
    // tile's number within its direction. Tile 1 gets no column.
    Tile t{};
    t.m_Sprites[0] = boxed(image, s == 1 ? 14 : TRACK_Z, length, box);
    t.m_Segments = segments;
    // The first tile's column is asked for after its segments and steps aside. The last tile
    // passes true to be served before them, because its column has to stand at the centre, under
    // the track.
    if (s == 0)
        t.m_Support = metal(4, 50);
    else if (s == 2)
        t.m_Support = metal(4, 28, 0, true);
    // Just the side is taken from the argument; the type is 3 in any case and the offset depends
    // on the tile, 0 at the first and 40 at the last. NONE has a negative side and so adds
    // nothing.
    if (tunnel.m_Side >= 0)
        t.m_Tunnels[0] = {tunnel.m_Side, 3, int8_t(s == 2 ? 40 : 0)};
    t.m_General = s == 1 ? 88 : 64;
    return t;
}
constexpr TrackPaintXYZ LX = {32, 20, 4}, LY = {20, 32, 4}, LM = {20, 20, 4};
constexpr TrackPaintBox BX0 = {0, 6, 4}, BY0 = {6, 0, 4}, BM = {6, 6, 10}, BX2 = {0, 6, 10}, BY2 = {6, 0, 10};
// Three tiles for each direction, with images running on in the same order: tile s of direction d
// has 27514 + 3 * d + s. Each direction's segments are the previous one's a quarter turn on.
// Direction 3 shows both tunnels and direction 1 neither.
constexpr Tile DROP_58[12] = {
    drop(0, 27514, LX, BX0, track_segs(0, 2, 3, 4, 6, 7, 8), left(3)),
    drop(1, 27515, LM, BM, ALL, NONE),
    drop(2, 27516, LY, BY2, track_segs(0, 2, 3, 4, 5, 6, 8), NONE),
    drop(0, 27517, LY, BY0, track_segs(1, 2, 3, 4, 5, 7, 8), NONE),
    drop(1, 27518, LM, BM, ALL, NONE),
    drop(2, 27519, LX, BX2, track_segs(1, 2, 3, 4, 6, 7, 8), NONE),
    drop(0, 27520, LX, BX0, track_segs(0, 1, 3, 4, 5, 6, 7), NONE),
    drop(1, 27521, LM, BM, ALL, NONE),
    drop(2, 27522, LY, BY2, track_segs(0, 1, 3, 4, 5, 7, 8), right(3)),
    drop(0, 27523, LY, BY0, track_segs(0, 1, 2, 4, 5, 6, 8), right(3)),
    drop(1, 27524, LM, BM, ALL, NONE),
    drop(2, 27525, LX, BX2, track_segs(0, 1, 2, 4, 5, 6, 7), left(3)),
};
// Same layout from 27526, bending the other way. Here direction 0 shows both tunnels and direction
// 2 neither.
constexpr Tile DROP_59[12] = {
    drop(0, 27526, LX, BX0, track_segs(0, 1, 2, 4, 5, 6, 7), left(3)),
    drop(1, 27527, LM, BM, ALL, NONE),
    drop(2, 27528, LY, BY2, track_segs(0, 1, 2, 4, 5, 6, 8), right(3)),
    drop(0, 27529, LY, BY0, track_segs(0, 2, 3, 4, 5, 6, 8), NONE),
    drop(1, 27530, LM, BM, ALL, NONE),
    drop(2, 27531, LX, BX2, track_segs(0, 2, 3, 4, 6, 7, 8), left(3)),
    drop(0, 27532, LX, BX0, track_segs(1, 2, 3, 4, 6, 7, 8), NONE),
    drop(1, 27533, LM, BM, ALL, NONE),
    drop(2, 27534, LY, BY2, track_segs(1, 2, 3, 4, 5, 7, 8), NONE),
    drop(0, 27535, LY, BY0, track_segs(0, 1, 3, 4, 5, 7, 8), right(3)),
    drop(1, 27536, LM, BM, ALL, NONE),
    drop(2, 27537, LX, BX2, track_segs(0, 1, 3, 4, 5, 6, 7), NONE),
};
constexpr auto DROP_58_PAINTERS = track_tile_painters<DROP_58>();
constexpr auto DROP_59_PAINTERS = track_tile_painters<DROP_59>();

// ---- Turns onto the diagonal (track types 133, 134, 137, 138) -------------------------------------

// One tile of the plan that two types share: the box (none on the tile that only takes a
// quarter), the segments, the extra segment of the second type, the column and the tunnel.
struct Bend {
    int8_t m_Lx, m_Ly, m_Bx, m_By;  // m_Lx 0: no sprite
    uint16_t m_Segments;
    // For all three, -1 means none. m_Extra is a segment number, taken by the second type alone;
    // m_Support is the segment the column is asked for at; m_Tunnel is the side.
    int8_t m_Extra, m_Support, m_Tunnel;
};
// Five tiles for each direction. The segments follow the quarter turn, but some boxes do not: tile
// 1 is 32 by 16 in direction 0 and 16 by 34 in direction 1, where turn_place() would give 16 by
// 32. The list therefore cannot be replaced by one turned direction without changing those boxes.
constexpr Bend BEND_A[20] = {
    {32, 20, 0, 6, track_segs(4, 6, 7), 8, 4, 0},
    {32, 16, 0, 0, track_segs(0, 1, 4, 5, 6, 7), -1, -1, -1},
    {16, 16, 0, 16, track_segs(2, 3, 4, 6, 8), -1, -1, -1},
    {0, 0, 0, 0, track_segs(1, 4, 5, 7), -1, -1, -1},
    {16, 16, 16, 16, track_segs(3, 4, 5, 6, 7, 8), 2, 3, -1},
    {20, 32, 6, 0, track_segs(4, 5, 8), 7, 4, -1},
    {16, 34, 0, 0, track_segs(0, 2, 4, 5, 6, 8), -1, -1, -1},
    {16, 16, 16, 16, track_segs(1, 3, 4, 7, 8), -1, -1, -1},
    {0, 0, 0, 0, track_segs(0, 4, 5, 6), -1, -1, -1},
    {18, 16, 16, 0, track_segs(1, 4, 5, 6, 7, 8), 3, 1, -1},
    {32, 20, 0, 6, track_segs(4, 6, 7), 5, 4, -1},
    {32, 16, 0, 16, track_segs(2, 3, 4, 6, 7, 8), -1, -1, -1},
    {16, 16, 16, 0, track_segs(0, 1, 4, 5, 7), -1, -1, -1},
    {0, 0, 0, 0, track_segs(2, 4, 6, 8), -1, -1, -1},
    {16, 16, 0, 0, track_segs(0, 4, 5, 6, 7, 8), 1, 0, -1},
    {20, 32, 6, 0, track_segs(4, 5, 8), 6, 4, 1},
    {16, 32, 16, 0, track_segs(1, 3, 4, 5, 7, 8), -1, -1, -1},
    {16, 16, 0, 0, track_segs(0, 2, 4, 5, 6), -1, -1, -1},
    {0, 0, 0, 0, track_segs(3, 4, 7, 8), -1, -1, -1},
    {16, 16, 0, 16, track_segs(2, 4, 5, 6, 7, 8), 0, 2, -1},
};
constexpr Bend BEND_B[20] = {
    {32, 20, 0, 6, track_segs(4, 6, 7), 5, 4, 0},
    {32, 16, 0, 16, track_segs(2, 3, 4, 6, 7, 8), -1, -1, -1},
    {16, 16, 0, 0, track_segs(0, 1, 4, 5, 6), -1, -1, -1},
    {0, 0, 0, 0, track_segs(3, 4, 7, 8), -1, -1, -1},
    {16, 16, 16, 0, track_segs(1, 4, 5, 6, 7, 8), 0, 1, -1},
    {20, 32, 6, 0, track_segs(4, 5, 8), 6, 4, -1},
    {16, 32, 16, 0, track_segs(1, 3, 4, 5, 7, 8), -1, -1, -1},
    {16, 16, 0, 16, track_segs(0, 2, 4, 6, 8), -1, -1, -1},
    {0, 0, 0, 0, track_segs(1, 4, 5, 7), -1, -1, -1},
    {16, 16, 0, 0, track_segs(0, 4, 5, 6, 7, 8), 2, 0, -1},
    {32, 20, 0, 6, track_segs(4, 6, 7), 8, 4, -1},
    {34, 16, 0, 0, track_segs(0, 1, 4, 5, 6, 7), -1, -1, -1},
    {28, 28, 4, 4, track_segs(2, 3, 4, 7, 8), -1, -1, -1},
    {0, 0, 0, 0, track_segs(0, 4, 5, 6), -1, -1, -1},
    {16, 18, 0, 16, track_segs(2, 4, 5, 6, 7, 8), 3, 2, -1},
    {20, 32, 6, 0, track_segs(4, 5, 8), 7, 4, 1},
    {16, 32, 0, 0, track_segs(0, 2, 4, 5, 6, 8), -1, -1, -1},
    {16, 16, 16, 0, track_segs(1, 3, 4, 5, 7), -1, -1, -1},
    {0, 0, 0, 0, track_segs(2, 4, 6, 8), -1, -1, -1},
    {16, 16, 16, 16, track_segs(3, 4, 5, 6, 7, 8), 1, 3, -1},
};
constexpr std::array<Tile, 20> bend_tiles(const Bend (&plan)[20], uint32_t image, bool extra) {
    std::array<Tile, 20> tiles{};
    for (int i = 0; i < 20; ++i) {
        const Bend& b = plan[i];
        const int d = i / 5, s = i % 5;
        Tile& t = tiles[size_t(i)];
        if (b.m_Lx != 0) {
            // Tile 3 has no sprite, so tile 4 takes the fourth image and a direction uses four,
            // not five. For type 133, tile 4 of direction 2 gets 27554 + 8 + 3 = 27565.
            const int k = s < 3 ? s : 3;
            t.m_Sprites[0] = boxed(image + uint32_t(4 * d + k), TRACK_Z, {b.m_Lx, b.m_Ly, 4}, {b.m_Bx, b.m_By, 0});
        }
        t.m_Segments = b.m_Segments;
        // The extra segment is joined to the mask before the tile is finished, so it counts among
        // the segments taken ahead of the column. Types 133 and 134 pass false and leave it free.
        if (extra && b.m_Extra >= 0)
            t.m_Segments = uint16_t(t.m_Segments | (1u << b.m_Extra));
        if (b.m_Support >= 0)
            t.m_Support = metal(b.m_Support, 44);
        if (b.m_Tunnel >= 0)
            t.m_Tunnels[0] = {b.m_Tunnel, 3, 0};
        t.m_General = 48;
    }
    return tiles;
}
constexpr auto BEND_133 = bend_tiles(BEND_A, 27554, false);
constexpr auto BEND_137 = bend_tiles(BEND_A, 27586, true);
constexpr auto BEND_134 = bend_tiles(BEND_B, 27538, false);
constexpr auto BEND_138 = bend_tiles(BEND_B, 27570, true);
constexpr auto BEND_133_PAINTERS = track_tile_painters<BEND_133>();
constexpr auto BEND_137_PAINTERS = track_tile_painters<BEND_137>();
constexpr auto BEND_134_PAINTERS = track_tile_painters<BEND_134>();
constexpr auto BEND_138_PAINTERS = track_tile_painters<BEND_138>();

// ---- Seven-tile pieces with tall boxes (track types 183, 184; 186, 185 from their other end) -------

// Drawn from the element's height with the boxes raised; the last tile's column is asked for
// before its segments are taken and reaches on above the element by the extension.
struct TallBox {
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
};
// Indexed by the tile number and shared by both types and all directions. The heights do not rise
// steadily: tile 4 asks for less than the tiles on either side of it.
constexpr int16_t STEEP_GENERAL[7] = {56, 72, 88, 224, 128, 224, 40};
// The boxes are indexed by tile and then direction, the opposite of the result, which is direction
// first. Segments are given for direction 0 and turned, while the boxes are written out for every
// direction because they are not turns of one another.
constexpr std::array<Tile, 28> steep_tiles(const TallBox (&boxes)[7][4], const uint16_t (&segments)[7],
                                           uint32_t (*image)(int d, int s), int short_extension_direction) {
    std::array<Tile, 28> tiles{};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 7; ++s) {
            Tile& t = tiles[size_t(7 * d + s)];
            // The sprite's z is 0, not TRACK_Z, so the height of the track has to be in the boxes.
            // This is why the first two tiles carry 29 there.
            t.m_Sprites[0] = boxed(image(d, s), 0, boxes[s][d].m_Length, boxes[s][d].m_Box);
            t.m_Segments = turn_segments(segments[s], d);
            // The column's height is 0 and the extension does the rest: 27, or 25 in the one
            // direction named by the caller. The true at the end makes the request come before the
            // segments are taken.
            if (s == 6)
                t.m_Support = metal(4, 0, d == short_extension_direction ? 25 : 27, true);
            // The first and last tile open the same edge in directions 0 and 3, at different
            // heights: type 4 at -8 for tile 0 and type 6 at 32 for tile 6. Directions 1 and 2
            // have no tunnel.
            if ((s == 0 || s == 6) && (d == 0 || d == 3)) {
                const int8_t side = d == 0 ? 0 : 1;
                t.m_Tunnels[0] = s == 0 ? TrackPaintTunnel{side, 4, -8} : TrackPaintTunnel{side, 6, 32};
            }
            t.m_General = STEEP_GENERAL[s];
        }
    return tiles;
}
constexpr uint32_t steep_183(int d, int s) { return 27686 + uint32_t(7 * d + s); }
// The blocks of seven are used in the opposite order of directions: direction 0 starts at 27714 +
// 21 = 27735 and direction 3 at 27714. Within a block the tiles still count up.
constexpr uint32_t steep_184(int d, int s) { return 27714 + uint32_t(7 * (3 - d) + s); }
constexpr TallBox STEEP_183_BOXES[7][4] = {
    {{{32, 20, 4}, {0, 6, 29}}, {{20, 32, 4}, {6, 0, 29}}, {{32, 20, 4}, {0, 6, 29}}, {{20, 32, 4}, {6, 0, 29}}},
    {{{32, 20, 4}, {0, 6, 29}}, {{20, 32, 10}, {6, 0, 29}}, {{32, 20, 4}, {0, 6, 29}}, {{20, 32, 4}, {6, 0, 29}}},
    {{{24, 16, 4}, {8, 0, 40}}, {{16, 32, 1}, {0, 0, 0}}, {{32, 16, 1}, {0, 16, 0}}, {{16, 2, 4}, {16, 30, 70}}},
    {{{8, 16, 4}, {24, 0, 29}}, {{16, 32, 1}, {0, 0, 0}}, {{32, 16, 1}, {0, 16, 0}}, {{16, 2, 4}, {16, 30, 100}}},
    {{{2, 2, 4}, {30, 30, 80}}, {{16, 16, 1}, {16, 0, 0}}, {{16, 16, 1}, {0, 0, 0}}, {{16, 2, 4}, {0, 30, 90}}},
    {{{2, 16, 4}, {30, 16, 0}}, {{16, 32, 1}, {16, 0, 0}}, {{32, 16, 1}, {0, 0, 0}}, {{16, 2, 4}, {0, 30, 140}}},
    {{{32, 16, 1}, {0, 16, 32}}, {{16, 32, 1}, {16, 0, 0}}, {{32, 16, 1}, {0, 0, 0}}, {{16, 32, 1}, {0, 0, 32}}},
};
constexpr TallBox STEEP_184_BOXES[7][4] = {
    {{{32, 20, 4}, {0, 6, 29}}, {{20, 32, 4}, {6, 0, 29}}, {{32, 20, 4}, {0, 6, 29}}, {{20, 32, 4}, {6, 0, 29}}},
    {{{32, 20, 4}, {0, 6, 29}}, {{20, 32, 4}, {6, 0, 29}}, {{32, 20, 20}, {0, 6, 29}}, {{20, 32, 4}, {6, 0, 29}}},
    {{{32, 16, 4}, {0, 16, 70}}, {{16, 32, 1}, {16, 0, 0}}, {{32, 16, 1}, {0, 0, 0}}, {{16, 32, 4}, {0, 0, 70}}},
    {{{32, 16, 4}, {0, 16, 100}}, {{16, 32, 1}, {16, 0, 0}}, {{32, 16, 1}, {0, 0, 0}}, {{16, 32, 4}, {0, 0, 100}}},
    {{{16, 16, 4}, {16, 0, 90}}, {{16, 16, 1}, {0, 0, 0}}, {{16, 16, 1}, {0, 16, 0}}, {{16, 2, 4}, {16, 30, 110}}},
    {{{2, 16, 4}, {30, 0, 140}}, {{16, 32, 1}, {0, 0, 0}}, {{32, 16, 1}, {0, 16, 0}}, {{16, 2, 4}, {16, 30, 140}}},
    {{{32, 16, 1}, {0, 0, 32}}, {{16, 32, 1}, {0, 0, 0}}, {{32, 16, 1}, {0, 16, 0}}, {{16, 32, 1}, {16, 0, 32}}},
};
// For direction 0 only; steep_tiles() turns them. The boxes above are not turned, so a change here
// moves the taken segments in all four directions but leaves the sorting alone.
constexpr uint16_t STEEP_183_SEGMENTS[7] = {
    track_segs(4, 6, 7),    track_segs(4, 6, 7),          track_segs(0, 1, 4, 5, 6, 7), track_segs(0, 1, 4, 5, 6, 7),
    track_segs(3, 4, 7, 8), track_segs(2, 3, 4, 6, 7, 8), track_segs(2, 3, 4, 6, 7, 8),
};
constexpr uint16_t STEEP_184_SEGMENTS[7] = {
    track_segs(4, 6, 7),    track_segs(4, 6, 7),          track_segs(2, 3, 4, 6, 7, 8), track_segs(2, 3, 4, 6, 7, 8),
    track_segs(1, 4, 5, 7), track_segs(0, 1, 4, 5, 6, 7), track_segs(0, 1, 4, 5, 6, 7),
};
// The last argument is the direction with the shorter extension of 25: direction 2 for type 183
// and direction 1 for type 184.
constexpr auto STEEP_183 = steep_tiles(STEEP_183_BOXES, STEEP_183_SEGMENTS, steep_183, 2);
constexpr auto STEEP_184 = steep_tiles(STEEP_184_BOXES, STEEP_184_SEGMENTS, steep_184, 1);
constexpr auto STEEP_183_PAINTERS = track_tile_painters<STEEP_183>();
constexpr auto STEEP_184_PAINTERS = track_tile_painters<STEEP_184>();

// ---- Diagonal pieces over 2 x 2 tiles ---------------------------------------------------------------

// One record per type: the tile whose quarter touches its origin draws the one sprite of the
// square, boxed about the corner the four tiles share; tile 3 stands the column at its corner,
// after its quarter (and on some types one more corner) is taken.
enum : uint8_t { EXTRA_NONE, EXTRA_A, EXTRA_B };
// Indexed by the EXTRA_ value and then the direction. The first row is filler and is not read,
// since diagonal_tile() tests for EXTRA_NONE. Each row follows the quarter turn, 3 to 1 to 0 to 2,
// and EXTRA_B is EXTRA_A two directions on.
constexpr uint8_t EXTRA_CORNER[3][4] = {{}, {3, 1, 0, 2}, {0, 2, 3, 1}};
struct Diagonal {
    uint32_t m_Images[4];
    bool m_Lift;
    int16_t m_BoxZ;
    bool m_Simple;
    int16_t m_SupportZ;
    int16_t m_Extension[4];
    uint8_t m_Extra;
    int16_t m_General;
    int16_t m_FirstGeneral;  // direction 0 tile 0
};
// `e0` is the column's extension for directions 0 and 2, `e1` for 1 and 3. A first_general of 0
// means "same as general", so a real height of 0 cannot be asked for through it.
constexpr Diagonal diagonal(uint32_t first, bool reversed, bool lift, int box_z, bool simple, int support_z, int e0,
                            int e1, uint8_t extra, int general, int first_general = 0) {
    Diagonal r{};
    for (int d = 0; d < 4; ++d)
        r.m_Images[d] = first + uint32_t(reversed ? (d + 2) & 3 : d);
    r.m_Lift = lift;
    r.m_BoxZ = int16_t(box_z);
    r.m_Simple = simple;
    r.m_SupportZ = int16_t(support_z);
    r.m_Extension[0] = r.m_Extension[2] = int16_t(e0);
    r.m_Extension[1] = r.m_Extension[3] = int16_t(e1);
    r.m_Extra = extra;
    r.m_General = int16_t(general);
    r.m_FirstGeneral = int16_t(first_general != 0 ? first_general : general);
    return r;
}
constexpr Tile diagonal_tile(const Diagonal& r, int d, int s) {
    const int corner = TRACK_PAINT_DIAGONAL_CORNER[d][s];
    Tile t{};
    if (corner == 0) {
        const uint32_t image = r.m_Images[d];
        TrackPaintXYZ length = {32, 32, 4};
        // The sprite and its box are both moved by -16 on each axis, so the 32 by 32 box covers a
        // quarter of each of the four tiles around the shared corner.
        TrackPaintBox box = {-16, -16, r.m_BoxZ};
        // The exceptions go by image rather than direction because a reversed type shows the same
        // picture in another direction: 27623 is type 146 in direction 1 and type 151 in direction
        // 3. Renumbering the images would quietly drop these boxes.
        if (image == 27623) {
            length = {16, 16, 4};
            box = {0, 0, 32};
        } else if (image == 27627) {
            box = {-16, -16, 0};
        }
        t.m_Sprites[0] = boxed(image, TRACK_Z, length, box, {-16, -16});
        if (r.m_Lift)
            t.m_Variant = track_lift(56);
    }
    t.m_Segments = track_paint_corner_segments(corner);
    // The corner number is also a segment number, and its segments were taken just above, so the
    // column finds its place occupied. The extra corner is added to the mask before the tile is
    // returned and so is taken ahead of the column too.
    if (s == 3) {
        if (r.m_Extra != EXTRA_NONE)
            t.m_Segments = uint16_t(t.m_Segments | (1u << EXTRA_CORNER[r.m_Extra][d]));
        t.m_Support =
            metal(corner, r.m_SupportZ, r.m_Extension[d], false, r.m_Simple ? TRACK_OP_METAL_SIMPLE : TRACK_OP_METAL);
    }
    // Direction 0's first tile can differ from the rest. Types 150, 166 and 167 ask for 64 there
    // and 72 elsewhere; for the others both values are equal.
    t.m_General = d == 0 && s == 0 ? r.m_FirstGeneral : r.m_General;
    return t;
}
template <const Diagonal& R>
constexpr auto diagonal_tiles() {
    std::array<Tile, 16> tiles{};
    // Sixteen tiles, direction first: entry 6 is tile 2 of direction 1.
    for (int i = 0; i < 16; ++i)
        tiles[size_t(i)] = diagonal_tile(R, i / 4, i % 4);
    return tiles;
}

// Whatever follows TYPE is passed to diagonal() unchanged, which lets most uses leave out the last
// argument. As with RT3_SLOPE, the record and the tiles are named so that the templates can refer
// to them.
#define RT3_DIAGONAL(TYPE, ...)                                                 \
    constexpr Diagonal DIAGONAL_##TYPE = diagonal(__VA_ARGS__);                 \
    constexpr auto DIAGONAL_##TYPE##_TILES = diagonal_tiles<DIAGONAL_##TYPE>(); \
    constexpr auto DIAGONAL_##TYPE##_PAINTERS = track_tile_painters<DIAGONAL_##TYPE##_TILES>()
// The first six types use the simple column with an extension. A reversed type shares its
// counterpart's images but has the shorter extension, for example 8 in type 152 against 16 in type
// 145.
RT3_DIAGONAL(145, 27618, false, false, 32, true, 44, 16, 16, EXTRA_NONE, 88);
RT3_DIAGONAL(152, 27618, true, false, 32, true, 44, 8, 8, EXTRA_NONE, 88);
RT3_DIAGONAL(146, 27622, false, false, 32, true, 44, 21, 21, EXTRA_NONE, 88);
RT3_DIAGONAL(151, 27622, true, false, 32, true, 44, 17, 17, EXTRA_NONE, 88);
RT3_DIAGONAL(143, 27626, false, false, 64, true, 44, 32, 36, EXTRA_NONE, 120);
RT3_DIAGONAL(149, 27626, true, false, 64, true, 44, 24, 28, EXTRA_NONE, 120);
RT3_DIAGONAL(141, 27602, false, true, 0, false, 44, 0, 0, EXTRA_NONE, 48);
RT3_DIAGONAL(144, 27606, false, true, 8, false, 48, 0, 0, EXTRA_NONE, 64);
RT3_DIAGONAL(153, 27606, true, true, 8, false, 48, 0, 0, EXTRA_NONE, 64);
RT3_DIAGONAL(147, 27610, false, true, 8, false, 50, 0, 0, EXTRA_NONE, 72);
RT3_DIAGONAL(150, 27610, true, true, 8, false, 50, 0, 0, EXTRA_NONE, 72, 64);
RT3_DIAGONAL(142, 27614, false, true, 16, false, 56, 0, 0, EXTRA_NONE, 72);
RT3_DIAGONAL(148, 27614, true, true, 16, false, 56, 0, 0, EXTRA_NONE, 72);
// Where a pair of types shares images and has an extra corner, the reversed one takes the other
// set: 170 has EXTRA_A and 171 EXTRA_B. The corner thus turns by a half together with the picture.
RT3_DIAGONAL(170, 27630, false, false, 0, false, 44, 0, 0, EXTRA_A, 48);
RT3_DIAGONAL(171, 27630, true, false, 0, false, 44, 0, 0, EXTRA_B, 48);
RT3_DIAGONAL(158, 27634, false, false, 0, false, 44, 0, 0, EXTRA_A, 48);
RT3_DIAGONAL(161, 27634, true, false, 0, false, 44, 0, 0, EXTRA_B, 48);
RT3_DIAGONAL(159, 27638, false, false, 0, false, 44, 0, 0, EXTRA_B, 48);
RT3_DIAGONAL(160, 27638, true, false, 0, false, 44, 0, 0, EXTRA_A, 48);
RT3_DIAGONAL(164, 27642, false, false, 8, false, 50, 0, 0, EXTRA_NONE, 72);
RT3_DIAGONAL(167, 27642, true, false, 8, false, 50, 0, 0, EXTRA_NONE, 72, 64);
RT3_DIAGONAL(165, 27646, false, false, 8, false, 50, 0, 0, EXTRA_NONE, 72);
RT3_DIAGONAL(166, 27646, true, false, 8, false, 50, 0, 0, EXTRA_NONE, 72, 64);
RT3_DIAGONAL(162, 27650, false, false, 8, false, 48, 0, 0, EXTRA_NONE, 64);
RT3_DIAGONAL(169, 27650, true, false, 8, false, 48, 0, 0, EXTRA_NONE, 64);
RT3_DIAGONAL(163, 27654, false, false, 8, false, 48, 0, 0, EXTRA_NONE, 64);
RT3_DIAGONAL(168, 27654, true, false, 8, false, 48, 0, 0, EXTRA_NONE, 64);
#undef RT3_DIAGONAL

// ---- The table -------------------------------------------------------------------------------------

constexpr auto DIAGONAL_PAINTERS = track_painters_join(
    DIAGONAL_141_PAINTERS, DIAGONAL_142_PAINTERS, DIAGONAL_143_PAINTERS, DIAGONAL_144_PAINTERS, DIAGONAL_145_PAINTERS,
    DIAGONAL_146_PAINTERS, DIAGONAL_147_PAINTERS, DIAGONAL_148_PAINTERS, DIAGONAL_149_PAINTERS, DIAGONAL_150_PAINTERS,
    DIAGONAL_151_PAINTERS, DIAGONAL_152_PAINTERS, DIAGONAL_153_PAINTERS);
// The rows are matched to the types by position. The painters are joined in rising order from 141
// to 153, sixteen for each type, and that order must stay the one in TRACK_DIAGONAL_SLOPED_TYPES.
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_SLOPED_TYPES, DIAGONAL_PAINTERS>();
constexpr auto BANKED_DIAGONAL_PAINTERS = track_painters_join(
    DIAGONAL_158_PAINTERS, DIAGONAL_159_PAINTERS, DIAGONAL_160_PAINTERS, DIAGONAL_161_PAINTERS, DIAGONAL_162_PAINTERS,
    DIAGONAL_163_PAINTERS, DIAGONAL_164_PAINTERS, DIAGONAL_165_PAINTERS, DIAGONAL_166_PAINTERS, DIAGONAL_167_PAINTERS,
    DIAGONAL_168_PAINTERS, DIAGONAL_169_PAINTERS, DIAGONAL_170_PAINTERS, DIAGONAL_171_PAINTERS);
// The same pairing by position, here for types 158 to 171, so a type inserted in the join above
// has to be inserted at the same point in the type list.
constexpr auto BANKED_DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_BANKED_TYPES, BANKED_DIAGONAL_PAINTERS>();
constexpr auto SLOPE_SET_PAINTERS = track_painters_join(
    track_tile_painters<SLOPE_4_TILES>(), track_tile_painters<SLOPE_5_TILES>(), track_tile_painters<SLOPE_6_TILES>(),
    track_tile_painters<SLOPE_7_TILES>(), track_tile_painters<SLOPE_8_TILES>(), track_tile_painters<SLOPE_9_TILES>());
// Types 4 to 9 in order. Types 5, 7 and 8 come from their own builders, but as their tiles have
// the same four-direction layout they join the family like the others.
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto BANK_SET_PAINTERS = track_painters_join(
    track_tile_painters<ROW_18_TILES>(), track_tile_painters<ROW_19_TILES>(), track_tile_painters<ROW_24_TILES>(),
    track_tile_painters<ROW_25_TILES>(), track_tile_painters<ROW_26_TILES>(), track_tile_painters<ROW_27_TILES>(),
    track_tile_painters<ROW_32_TILES>());
// Types 18, 19, 24 to 27 and 32. The numbers are not consecutive, so the list of types, not the
// count, decides which row a set of painters lands in.
constexpr auto BANK_SET_ROWS = track_rows_family<TRACK_BANK_TYPES, BANK_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
// Rows built with track_row_both_ends() supply directions 0 and 1 and get 2 and 3 from their own
// tiles in reverse. The four twist rows supply the same two but draw the others from the partner
// type's tiles in reverse, so editing one twist's tiles also changes two directions of its
// partner.
constexpr TrackPaintRow RT3_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_17_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_RIGHT, TURN_23_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_UP_RIGHT, TURN_35_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_DOWN_RIGHT, TURN_37_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, SHIFT_38_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, SHIFT_39_PAINTERS),
    track_row_both_ends(TRACK_TYPE_LOOP_LEFT, TALL_40_PAINTERS),
    track_row_both_ends(TRACK_TYPE_LOOP_RIGHT, TALL_41_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_43_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_RIGHT, TURN_45_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_UP_RIGHT, TURN_47_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_DOWN_RIGHT, TURN_49_PAINTERS),
    track_row_with_source(TRACK_TYPE_TWIST_UP_LEFT, 3, 0x3, DIP_52_PAINTERS, TRACK_TYPE_TWIST_DOWN_LEFT, 2,
                          track_map_reversed(3)),
    track_row_with_source(TRACK_TYPE_TWIST_UP_RIGHT, 3, 0x3, DIP_53_PAINTERS, TRACK_TYPE_TWIST_DOWN_RIGHT, 2,
                          track_map_reversed(3)),
    track_row_with_source(TRACK_TYPE_TWIST_DOWN_LEFT, 3, 0x3, DIP_54_PAINTERS, TRACK_TYPE_TWIST_UP_LEFT, 2,
                          track_map_reversed(3)),
    track_row_with_source(TRACK_TYPE_TWIST_DOWN_RIGHT, 3, 0x3, DIP_55_PAINTERS, TRACK_TYPE_TWIST_UP_RIGHT, 2,
                          track_map_reversed(3)),
    track_row(TRACK_TYPE_HALF_LOOP_UP, TALL_56_PAINTERS),
    track_row(TRACK_TYPE_CORKSCREW_UP_LEFT, DROP_58_PAINTERS),
    track_row(TRACK_TYPE_CORKSCREW_UP_RIGHT, DROP_59_PAINTERS),
    track_row(TRACK_TYPE_TURN_TINY_STEEP_UP_LEFT, CORNER_95_PAINTERS),
    track_row(TRACK_TYPE_TURN_TINY_STEEP_UP_RIGHT, CORNER_96_PAINTERS),
    track_row(TRACK_TYPE_BRAKES, LEVEL_99_PAINTERS),
    track_row(TRACK_TYPE_QUARTER_HELIX_BANKED_UP_RIGHT, TURN_103_PAINTERS),
    track_row(TRACK_TYPE_QUARTER_HELIX_BANKED_DOWN_RIGHT, TURN_105_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT, SLOPE_110_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT, SLOPE_111_PAINTERS),
    track_row(TRACK_TYPE_ONE_PER_RIDE, PLATED_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, BEND_133_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, BEND_134_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_LEFT, BEND_137_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_RIGHT, BEND_138_PAINTERS),
    track_row(TRACK_TYPE_HALF_LOOP_LARGE_UP_LEFT, STEEP_183_PAINTERS),
    track_row(TRACK_TYPE_HALF_LOOP_LARGE_UP_RIGHT, STEEP_184_PAINTERS),
    track_row_reuse(TRACK_TYPE_BLOCK_BRAKES, TRACK_TYPE_BRAKES, 0),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_UP_RIGHT, TURN_218_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_DOWN_RIGHT, TURN_220_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_UP_RIGHT, TURN_222_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_DOWN_RIGHT, TURN_224_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_TO_GENTLE_UP_BANK_LEFT, SLOPE_225_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_TO_GENTLE_UP_BANK_RIGHT, SLOPE_226_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_GENTLE_UP, SLOPE_227_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_GENTLE_UP, SLOPE_228_PAINTERS),
    track_row(TRACK_TYPE_BANK_LEFT_TO_GENTLE_UP_BANK_LEFT, SLOPE_233_PAINTERS),
    track_row(TRACK_TYPE_BANK_RIGHT_TO_GENTLE_UP_BANK_RIGHT, SLOPE_234_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_BANK_LEFT, SLOPE_235_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_BANK_RIGHT, SLOPE_236_PAINTERS),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_UP_BANK_LEFT, SLOPE_241_PAINTERS),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_UP_BANK_RIGHT, SLOPE_242_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_FLAT, SLOPE_243_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_FLAT, SLOPE_244_PAINTERS),
    track_row_nothing(TRACK_TYPE_VERTICAL_TWIST_DOWN_RIGHT),
};

}  // namespace

// Six arrays make up the ride's table, and each track type has its row in one of them. A new type
// belongs in a family only if it is also in that family's list of types; otherwise it goes into
// RT3_ROWS.
TRACK_PAINT_RIDE_TYPE_ROWS(3, RT3_ROWS, STATION_ROWS, DIAGONAL_ROWS, BANKED_DIAGONAL_ROWS, SLOPE_SET_ROWS,
                           BANK_SET_ROWS);
