// Ride types 0 and 87: two element tables over one pool of painters. The tables are the same
// but for track types 209 and 210, which only ride type 0 has; no painter reads the ride type,
// and there is no alternate form (byte 6 is never read). Level track stands on metal columns
// on alternate tiles (type 1 along x, 2 along y); the stations lay the low platforms of the
// shared station routine beside their track.
//
// Families are spans built from small tables (the turns, diagonals and one-tile track in the
// group's headers); the types without a row paint nothing. Every row goes in RT0_ROWS: ride
// type 87 takes every row but those of rt0_only().
#include <array>
#include <iterator>

#include "game/map/tile_element.h"
#include "game/paint/paint_session.h"
#include "game/paint/paint_supports.h"
#include "game/paint/paint_tunnels.h"
#include "game/paint/tracks/rt0_diagonals.h"
#include "game/paint/tracks/rt0_one_tile.h"
#include "game/paint/tracks/rt0_turns.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using namespace rt0_paint;
using List = TrackPaintOpList<8>;
constexpr uint8_t T = TRACK_COLOUR_T;
// Shared by level() and station_base(), so the tunnels of a station and of the level track next to
// it match; LEVEL_TUNNELS repeats the 6 for the banked tiles.
constexpr int LEVEL_TUNNEL = 6;

// The column of a straight tile: type 1 along x, 2 along y.
constexpr int straight_support(int direction) { return (direction & 1) ? 2 : 1; }

// ---- Level track (track types 0, 99, 216) -----------------------------------------------------------

struct Level {
    uint32_t m_Image;  // directions 0 and 2; + 1 along y
    // An empty variant leaves the tile with one set of images, as level_99 does; flat passes a
    // lift variant and level_216 a block one.
    TrackPaintVariant m_Variant;
};

// Index d: the painted direction. Flat track's lift images sit 0x132 on in directions 0 and 1,
// 0x134 on in 2 and 3.
constexpr List level(const Level& p, int d) {
    // Only the axis is used here: directions 0 and 2 build the same list, as do 1 and 3, unless
    // the caller passes a variant that depends on d, as flat does.
    const int a = d & 1;
    List l;
    l.Add(track_op_box(T, p.m_Image + uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 20, 4), track_axis_box(a, 0, 6),
                       p.m_Variant));
    // The column has to come before the block step below. The block takes the straight segments,
    // and a column stands on a segment that is still free when it is drawn.
    l.Add(track_op_metal_alternate(4, straight_support(a), 0, 6));
    l.Add(track_op_block(track_straight_segs(a)));
    l.Add(track_op_tunnel(a, LEVEL_TUNNEL));
    l.Add(track_op_general(32));
    return l;
}
// The base image repeats for opposite directions, so the lift offset has to tell them apart.
// Direction 0 gives 0x4959 + 0x132 = 0x4A8B and direction 1 gives 0x4A8C; with 0x134, directions 2
// and 3 give 0x4A8D and 0x4A8E, four lift images in a row.
constexpr List flat(int d) { return level({0x4959, track_lift(d < 2 ? 0x132 : 0x134)}, d); }
constexpr List level_99(int d) { return level({0x495B, {}}, d); }
// A train held on it shows the second images.
constexpr List level_216(int d) { return level({0x495D, track_block_closed(2)}, d); }

// Flat track needs a painter for each of the four directions because its lift offset differs
// between 0 and 2. The two below depend on the axis alone, so the axis form is enough for them.
constexpr auto FLAT = track_list_painters<flat, 4>();
constexpr auto LEVEL_99 = track_axis_painters<level_99>();
constexpr auto LEVEL_216 = track_axis_painters<level_216>();

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

// The track (type 1 shows a held train), the platform floor, two columns, every segment and
// the tunnel; the walls, roof and end posts are the low platforms' at lift 9.
constexpr List station_base(uint32_t image, TrackPaintVariant variant, int a) {
    // Unlike level() and slope(), this list sets no general support height; it is only the base
    // that TrackPlatformStation builds on.
    List l;
    l.Add(track_op_box(T, image + uint32_t(a), 0, {0, 0}, track_axis_lengths(a, 32, 20, 2), track_axis_box(a, 0, 6, 3),
                       variant));
    l.Add(track_op_sprite(TRACK_COLOUR_3, 0x57C1 + uint32_t(a), 0, {0, 0}, {32, 32, 2}));
    // The columns stand at segments 5 and 8 along x, and 6 and 7 along y, not at the centre
    // segment 4 that the other straight tiles use. Both come before the block of all segments,
    // which would otherwise have taken their places.
    l.Add(track_op_metal(a ? 6 : 5, 0));
    l.Add(track_op_metal(a ? 7 : 8, 0));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(a, LEVEL_TUNNEL));
    return l;
}
// Track type 1 (the front) shows the block signal.
constexpr List STATION_BASE[2][2] = {
    {station_base(0x4961, {}, 0), station_base(0x4961, {}, 1)},
    {station_base(0x495D, track_block_closed(2), 0), station_base(0x495D, track_block_closed(2), 1)},
};
// STATION_BASE is indexed by block signal (0 without, 1 with), then by axis. It is passed as a
// template argument, so it has to stay a namespace-scope constant.
constexpr auto STATION_PAINTERS = TrackPlatformStation<STATION_BASE, 9>::painters();

// ---- Straight slopes, banks and their single-tile transitions (track types 4 to 33) -------------------

struct Tunnel {
    int8_t m_Type, m_Offset;
};
// By painted direction.
using Tunnels = std::array<Tunnel, 4>;
// In the sets below, directions 0 and 3 share the tunnel of the slope's low end and directions 1
// and 2 that of its high end. A level piece has equal ends, so all four entries match.
constexpr Tunnels LEVEL_TUNNELS = {{{6, 0}, {6, 0}, {6, 0}, {6, 0}}};
constexpr Tunnels GENTLE_TUNNELS = {{{6, 0}, {8, 0}, {8, 0}, {6, 0}}};         // 6, 24, 25
constexpr Tunnels GENTLE_UP_TUNNELS = {{{6, -8}, {14, 8}, {14, 8}, {6, -8}}};  // 9, 26, 27
// These are the same values as LOW_END and HIGH_END in rt0_turns.h: type 7 at -8 for the low end
// and type 8 at 8 for the high one.
constexpr Tunnels UP_TUNNELS = {{{7, -8}, {8, 8}, {8, 8}, {7, -8}}};           // 4
constexpr Tunnels STEEP_TUNNELS = {{{7, -8}, {8, 24}, {8, 24}, {7, -8}}};      // 7, 8
constexpr Tunnels VERTICAL_TUNNELS = {{{7, -8}, {8, 56}, {8, 56}, {7, -8}}};   // 5

// One row describes a slope in all four directions. Rows are filled by position, so a new field
// must go into each row of SLOPES at the same place.
struct Slope {
    uint32_t m_Image;   // + d
    // Type 7 has 0x499B here with m_SecondFirst 1, so direction 1 adds 0x499B and direction 2 adds
    // 0x499C, while directions 0 and 3 draw the track sprite alone.
    uint32_t m_Second;  // + (d - m_SecondFirst) on directions m_SecondFirst and the next; 0: none
    uint8_t m_SecondFirst;
    uint8_t m_SecondHeight;
    uint8_t m_ThinFirst;   // the track sprite takes the thin upright box on this direction and the next
    // A thin box replaces the normal one rather than adding a sprite. For type 5, directions 1 and
    // 2 use a box 99 high and directions 0 and 3 keep the flat one, 4 high.
    uint8_t m_ThinHeight;  // 0: never
    // Read only when the normal box is drawn: the thin branch of slope() passes no variant, so a
    // row that sets both would lose its lift images on the thin directions.
    bool m_Lift;           // the lift's images 0x104 on
    uint8_t m_Extension;
    uint8_t m_Top;
    Tunnels m_Tunnels;
};
// Index: the type's place in SLOPE_TYPES.
constexpr int SLOPE_TYPES[] = {18, 19, 24, 25, 26, 27, 32, 6, 9, 4, 7, 8, 5};
// Rows must stay in the order of SLOPE_TYPES, since slope_of() finds a type's place there and uses
// it as the row number here. Both run by rising m_Image, not by track type.
constexpr Slope SLOPES[] = {
    {0x4963, 0x496B, 0, 27, 0, 0, false, 6, 32, LEVEL_TUNNELS},       // 18
    {0x4967, 0x496D, 2, 27, 0, 0, false, 6, 32, LEVEL_TUNNELS},       // 19
    {0x496F, 0x4973, 0, 35, 0, 0, false, 9, 48, GENTLE_TUNNELS},      // 24
    {0x4975, 0x4979, 2, 35, 0, 0, false, 9, 48, GENTLE_TUNNELS},      // 25
    {0x497B, 0x497F, 0, 35, 0, 0, false, 12, 40, GENTLE_UP_TUNNELS},  // 26
    {0x4981, 0x4985, 2, 35, 0, 0, false, 12, 40, GENTLE_UP_TUNNELS},  // 27
    {0x4987, 0, 0, 0, 0, 27, false, 6, 32, LEVEL_TUNNELS},            // 32
    {0x498B, 0, 0, 0, 0, 0, true, 9, 48, GENTLE_TUNNELS},             // 6
    {0x498F, 0, 0, 0, 0, 0, true, 12, 40, GENTLE_UP_TUNNELS},         // 9
    {0x4993, 0, 0, 0, 0, 0, true, 14, 56, UP_TUNNELS},                // 4
    {0x4997, 0x499B, 1, 67, 0, 0, false, 18, 72, STEEP_TUNNELS},      // 7
    {0x499D, 0x49A1, 1, 67, 0, 0, false, 26, 72, STEEP_TUNNELS},      // 8
    {0x49A3, 0, 0, 0, 1, 99, false, 38, 104, VERTICAL_TUNNELS},       // 5
};

// The pair does not wrap round: a first of 3 would match direction 3 alone, not 3 and 0. The table
// uses 0, 1 and 2.
constexpr bool on_pair(int first, int d) { return d == first || d == first + 1; }

// Index i = slope x 4 + painted direction.
constexpr List slope(int i) {
    // For example, i = 41 is row 10 (type 7) in direction 1: image 0x4998, second sprite 0x499B in
    // a thin box 67 high, column extension 18, tunnel type 8 at offset 24, general height 72.
    const Slope& p = SLOPES[i / 4];
    const int d = i & 3;
    const int a = d & 1;
    // The normal box starts 6 across the track and is 20 wide, so it ends at 26. The thin one
    // stands at 27, just beyond it, so a second sprite's box does not overlap the track's.
    const TrackPaintBox thin_box = track_axis_box(a, 0, 27);
    List l;
    if (p.m_ThinHeight != 0 && on_pair(p.m_ThinFirst, d))
        l.Add(track_op_box(T, p.m_Image + uint32_t(d), 0, {0, 0}, track_axis_lengths(a, 32, 1, p.m_ThinHeight),
                           thin_box));
    else
        l.Add(track_op_box(T, p.m_Image + uint32_t(d), 0, {0, 0}, track_axis_lengths(a, 32, 20, 4),
                           track_axis_box(a, 0, 6), p.m_Lift ? track_lift(0x104) : TrackPaintVariant{}));
    if (p.m_Second != 0 && on_pair(p.m_SecondFirst, d))
        l.Add(track_op_box(T, p.m_Second + uint32_t(d - p.m_SecondFirst), 0, {0, 0},
                           track_axis_lengths(a, 32, 1, p.m_SecondHeight), thin_box));
    l.Add(track_op_metal_alternate(4, straight_support(a), 0, p.m_Extension));
    l.Add(track_op_block(track_straight_segs(a)));
    l.Add(track_op_tunnel(a, p.m_Tunnels[size_t(d)].m_Type, p.m_Tunnels[size_t(d)].m_Offset));
    l.Add(track_op_general(p.m_Top));
    return l;
}
// Thirteen slopes by four directions make 52 painters, with the four of one slope next to each
// other; slope_of() relies on that.
constexpr auto SLOPE_PAINTERS = track_list_painters<slope, 4 * std::size(SLOPES)>();
template <int TYPE>
constexpr std::array<TrackPainter, 4> slope_of() {
    size_t k = 0;
    // The search has no end test. A TYPE that is not in SLOPE_TYPES reads past the array, which is
    // not allowed in a constant expression, so the constexpr tables below fail to compile instead
    // of taking a wrong row. Type 24 stops at k = 2 and takes painters 8 to 11.
    while (SLOPE_TYPES[k] != TYPE)
        ++k;
    return {SLOPE_PAINTERS[4 * k], SLOPE_PAINTERS[4 * k + 1], SLOPE_PAINTERS[4 * k + 2], SLOPE_PAINTERS[4 * k + 3]};
}

// ---- Turns and bends (rt0_turns.h) -----------------------------------------------------------------

constexpr auto TURN7_17_PAINTERS = track_tile_painters<TURN7_17_TILES>();
// Same layout as type 17, but places 9 to 15 (the end of direction 1, all of direction 2 and the
// start of direction 3) take the boxes of TURN7_RAISED.
constexpr auto TURN7_23_PAINTERS = track_tile_painters<TURN7_23_TILES>();
constexpr auto TURN7_35_PAINTERS = track_tile_painters<TURN7_35_TILES>();
// This set runs its images backwards. Direction 0's first tile draws 0x4A1F + 5 x 3 + 4 = 0x4A32,
// and direction 1's first draws 0x4A1F + 4 = 0x4A23.
constexpr auto TURN7_37_PAINTERS = track_tile_painters<TURN7_37_TILES>();
// The S-bends have 8 tiles, four each for directions 0 and 1, where the quarter turns have four
// directions. Their rows must therefore use track_row_both_ends, not track_row.
constexpr auto S_BEND_38_PAINTERS = track_tile_painters<S_BEND_38>();
constexpr auto S_BEND_39_PAINTERS = track_tile_painters<S_BEND_39>();
constexpr auto QUARTER_43_PAINTERS = track_tile_painters<QUARTER_43>();
constexpr auto QUARTER_45_PAINTERS = track_tile_painters<QUARTER_45>();
// Of each direction's four tiles, 0 and 3 draw track and raise the general support to 72; tiles 1
// and 2 draw nothing and raise it to 56.
constexpr auto SLOPED_QUARTER_47_PAINTERS = track_tile_painters<SLOPED_QUARTER_47>();
constexpr auto SLOPED_QUARTER_49_PAINTERS = track_tile_painters<SLOPED_QUARTER_49>();
constexpr auto CLIMBING_QUARTER_209_PAINTERS = track_tile_painters<CLIMBING_QUARTER_209>();
constexpr auto CLIMBING_QUARTER_210_PAINTERS = track_tile_painters<CLIMBING_QUARTER_210>();
constexpr auto CLIMBING_QUARTER_217_PAINTERS = track_tile_painters<CLIMBING_QUARTER_217>();
constexpr auto CLIMBING_QUARTER_218_PAINTERS = track_tile_painters<CLIMBING_QUARTER_218>();
// The general support is 72 on each tile but tile 3 of a direction, which has 64, including the
// tiles without track.
constexpr auto CLIMBING_TURN_221_PAINTERS = track_tile_painters<CLIMBING_TURN_221>();
constexpr auto CLIMBING_TURN_222_PAINTERS = track_tile_painters<CLIMBING_TURN_222>();
// Sixteen tiles are four quarters of four, one for each direction. A half turn covers 8 tiles, so
// it uses two of the quarters, which is why its row is a ring of 8; the 28-tile sets below work
// the same way with 14.
constexpr auto HALF_TURN_88_PAINTERS = track_tile_painters<HALF_TURN_88>();
constexpr auto HALF_TURN_90_PAINTERS = track_tile_painters<HALF_TURN_90>();
constexpr auto HALF_TURN_92_PAINTERS = track_tile_painters<HALF_TURN_92>();
constexpr auto HALF_TURN_94_PAINTERS = track_tile_painters<HALF_TURN_94>();

// ---- One-tile track (rt0_one_tile.h) -----------------------------------------------------------------

constexpr auto STEEP_TURN_96_PAINTERS = track_list_painters<steep_turn<STEEP_TURN_96>, 4>();
// The two steep turns differ in their images and in which tunnel is high: in direction 0, type 96
// has side 0 at -8 and side 1 at 56, and type 98 has them exchanged.
constexpr auto STEEP_TURN_98_PAINTERS = track_list_painters<steep_turn<STEEP_TURN_98>, 4>();
// All four directions are built because the posts are placed by direction, although the rest of
// the list depends only on the axis.
constexpr auto UPRIGHTS_114 = track_list_painters<uprights, 4>();
constexpr auto ONE_TILE_SLOPE_PAINTERS = track_list_painters<one_tile_slope, 4 * std::size(ONE_TILE_SLOPES)>();
template <int TYPE>
constexpr std::array<TrackPainter, 4> one_tile_slope_of() {
    size_t k = 0;
    // As in slope_of(), an unknown TYPE stops the build. Type 233 is found at k = 6 and takes
    // painters 24 to 27.
    while (ONE_TILE_SLOPE_TYPES[k] != TYPE)
        ++k;
    return {ONE_TILE_SLOPE_PAINTERS[4 * k], ONE_TILE_SLOPE_PAINTERS[4 * k + 1], ONE_TILE_SLOPE_PAINTERS[4 * k + 2],
            ONE_TILE_SLOPE_PAINTERS[4 * k + 3]};
}
constexpr auto ONE_TILE_110 = one_tile_slope_of<110>();
constexpr auto ONE_TILE_111 = one_tile_slope_of<111>();
// The extra tall sprites of types 225 and 226 follow both sets of four images: direction 1 here
// adds 0x4B45 + 1 + 7 = 0x4B4D, and direction 2 of type 226 adds 0x4B49 + 2 + 3 = 0x4B4E.
constexpr auto ONE_TILE_225 = one_tile_slope_of<225>();
constexpr auto ONE_TILE_226 = one_tile_slope_of<226>();
constexpr auto ONE_TILE_227 = one_tile_slope_of<227>();
constexpr auto ONE_TILE_228 = one_tile_slope_of<228>();
constexpr auto ONE_TILE_233 = one_tile_slope_of<233>();
constexpr auto ONE_TILE_234 = one_tile_slope_of<234>();
constexpr auto ONE_TILE_235 = one_tile_slope_of<235>();
constexpr auto ONE_TILE_236 = one_tile_slope_of<236>();
constexpr auto ONE_TILE_241 = one_tile_slope_of<241>();
constexpr auto ONE_TILE_242 = one_tile_slope_of<242>();
constexpr auto ONE_TILE_243 = one_tile_slope_of<243>();
constexpr auto ONE_TILE_244 = one_tile_slope_of<244>();

// ---- Diagonal track (rt0_diagonals.h) -------------------------------------------------------------

constexpr auto TO_DIAGONAL_133_PAINTERS = track_tile_painters<TO_DIAGONAL_133>();
constexpr auto TO_DIAGONAL_134_PAINTERS = track_tile_painters<TO_DIAGONAL_134>();
constexpr auto TO_DIAGONAL_137_PAINTERS = track_tile_painters<TO_DIAGONAL_137>();
constexpr auto TO_DIAGONAL_138_PAINTERS = track_tile_painters<TO_DIAGONAL_138>();

// ---- The tables ------------------------------------------------------------------------------------

constexpr auto DIAGONAL_PAINTERS =
    track_lists_painters<16, diagonal<DIAGONAL_141>, diagonal<DIAGONAL_142>, diagonal<DIAGONAL_143>,
                         diagonal<DIAGONAL_144>, diagonal<DIAGONAL_145>, diagonal<DIAGONAL_146>, diagonal<DIAGONAL_147>,
                         diagonal<DIAGONAL_148>, diagonal<DIAGONAL_149>, diagonal<DIAGONAL_150>, diagonal<DIAGONAL_151>,
                         diagonal<DIAGONAL_152>, diagonal<DIAGONAL_153>>();
// Painters are matched to types by position, so the lists above must keep the order of the type
// table.
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_SLOPED_TYPES, DIAGONAL_PAINTERS>();
constexpr auto BANKED_DIAGONAL_PAINTERS =
    track_lists_painters<16, diagonal<DIAGONAL_158>, diagonal<DIAGONAL_159>, diagonal<DIAGONAL_160>,
                         diagonal<DIAGONAL_161>, diagonal<DIAGONAL_162>, diagonal<DIAGONAL_163>, diagonal<DIAGONAL_164>,
                         diagonal<DIAGONAL_165>, diagonal<DIAGONAL_166>, diagonal<DIAGONAL_167>, diagonal<DIAGONAL_168>,
                         diagonal<DIAGONAL_169>, diagonal<DIAGONAL_170>, diagonal<DIAGONAL_171>>();
constexpr auto BANKED_DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_BANKED_TYPES, BANKED_DIAGONAL_PAINTERS>();
constexpr auto SLOPE_SET_PAINTERS =
    track_painters_join(slope_of<4>(), slope_of<5>(), slope_of<6>(), slope_of<7>(), slope_of<8>(), slope_of<9>());
// The join puts the slopes in rising type order, 4 to 9, which differs from their order in SLOPES.
// slope_of() looks each one up by type, so the two orders are independent.
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto BANK_SET_PAINTERS = track_painters_join(slope_of<18>(), slope_of<19>(), slope_of<24>(), slope_of<25>(),
                                                       slope_of<26>(), slope_of<27>(), slope_of<32>());
constexpr auto BANK_SET_ROWS = track_rows_family<TRACK_BANK_TYPES, BANK_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
// Of two types that are the same track run in opposite directions, only one has a row here, such
// as the right turn 43 for the left turn 42; track_rows_with_reverses adds the other. Stations,
// slopes, banks and sloped diagonals come from the families above.
constexpr TrackPaintRow RT0_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN7_17_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_RIGHT, TURN7_23_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_UP_RIGHT, TURN7_35_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_DOWN_RIGHT, TURN7_37_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, S_BEND_38_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, S_BEND_39_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, QUARTER_43_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_RIGHT, QUARTER_45_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_UP_RIGHT, SLOPED_QUARTER_47_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_DOWN_RIGHT, SLOPED_QUARTER_49_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_UP_RIGHT, 8, HALF_TURN_88_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_DOWN_RIGHT, 8, HALF_TURN_90_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_UP_RIGHT, 14, HALF_TURN_92_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_DOWN_RIGHT, 14, HALF_TURN_94_PAINTERS),
    track_row(TRACK_TYPE_TURN_TINY_STEEP_UP_RIGHT, STEEP_TURN_96_PAINTERS),
    track_row(TRACK_TYPE_TURN_TINY_STEEP_DOWN_RIGHT, STEEP_TURN_98_PAINTERS),
    track_row(TRACK_TYPE_BRAKES, LEVEL_99),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT, ONE_TILE_110),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT, ONE_TILE_111),
    track_row(TRACK_TYPE_ONE_PER_RIDE, UPRIGHTS_114),
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, TO_DIAGONAL_133_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, TO_DIAGONAL_134_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_LEFT, TO_DIAGONAL_137_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_RIGHT, TO_DIAGONAL_138_PAINTERS),
    track_row(TRACK_TYPE_LIFT_TURN_LEFT, CLIMBING_QUARTER_209_PAINTERS),
    track_row(TRACK_TYPE_LIFT_TURN_RIGHT, CLIMBING_QUARTER_210_PAINTERS),
    track_row(TRACK_TYPE_BLOCK_BRAKES, LEVEL_216),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_UP_LEFT, CLIMBING_QUARTER_217_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_UP_RIGHT, CLIMBING_QUARTER_218_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_UP_LEFT, CLIMBING_TURN_221_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_UP_RIGHT, CLIMBING_TURN_222_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_TO_GENTLE_UP_BANK_LEFT, ONE_TILE_225),
    track_row(TRACK_TYPE_GENTLE_UP_TO_GENTLE_UP_BANK_RIGHT, ONE_TILE_226),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_GENTLE_UP, ONE_TILE_227),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_GENTLE_UP, ONE_TILE_228),
    track_row(TRACK_TYPE_BANK_LEFT_TO_GENTLE_UP_BANK_LEFT, ONE_TILE_233),
    track_row(TRACK_TYPE_BANK_RIGHT_TO_GENTLE_UP_BANK_RIGHT, ONE_TILE_234),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_BANK_LEFT, ONE_TILE_235),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_BANK_RIGHT, ONE_TILE_236),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_UP_BANK_LEFT, ONE_TILE_241),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_UP_BANK_RIGHT, ONE_TILE_242),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_FLAT, ONE_TILE_243),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_FLAT, ONE_TILE_244),
};
// With their reverses the tables end at 248: the types past it paint nothing on these ride types.
constexpr auto RT0_TABLE_ROWS = track_rows_with_reverses<RT0_ROWS, STATION_ROWS, DIAGONAL_ROWS, BANKED_DIAGONAL_ROWS,
                                                         SLOPE_SET_ROWS, BANK_SET_ROWS>();

// The track types of ride type 0 alone.
constexpr bool rt0_only(int type) { return type == 209 || type == 210; }
// Counted at compile time because the size of RT87_ROWS must be a constant. The result is 2, so
// the 44 rows of RT0_ROWS become 42.
constexpr size_t rt0_only_count() {
    size_t n = 0;
    for (const TrackPaintRow& row : RT0_ROWS)
        n += rt0_only(row.m_Type) ? 1 : 0;
    return n;
}
// The filter keeps the order of RT0_ROWS. Its size and its loop both use rt0_only(), so the array
// is filled exactly; a different test in one of them would leave empty rows or write past the end.
constexpr auto RT87_ROWS = [] {
    std::array<TrackPaintRow, std::size(RT0_ROWS) - rt0_only_count()> out{};
    size_t n = 0;
    for (const TrackPaintRow& row : RT0_ROWS)
        if (!rt0_only(row.m_Type))
            out[n++] = row;
    return out;
}();
// The family list must be kept equal to that of RT0_TABLE_ROWS by hand. rt0_only() filters
// RT0_ROWS alone, so a row for ride type 0 only must go there and not into a shared family.
constexpr auto RT87_TABLE_ROWS = track_rows_with_reverses<RT87_ROWS, STATION_ROWS, DIAGONAL_ROWS, BANKED_DIAGONAL_ROWS,
                                                          SLOPE_SET_ROWS, BANK_SET_ROWS>();

}  // namespace

using Rt0Table = TrackPaintExpansion<RT0_TABLE_ROWS>;
TRACK_PAINT_RIDE_TYPE(0, Rt0Table);
using Rt87Table = TrackPaintExpansion<RT87_TABLE_ROWS>;
// Types 209 and 210 have no row in this table, so they paint nothing on ride type 87.
TRACK_PAINT_RIDE_TYPE(87, Rt87Table);
