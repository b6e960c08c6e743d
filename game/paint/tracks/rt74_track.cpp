// Ride type 74: track on metal columns (type 1 under track along x, 2 along y, 3 under the
// stations), the single tiles' columns on every other tile; stations between two platform
// edges; a submerged level piece on wooden supports. The lift shows other images on the
// level piece and three of the slopes, the block piece shows the occupied block. Its turns
// are in rt74_turns.h, its five-tile curves in rt74_curves.h, its diagonal pieces in
// rt74_diagonals.h, its submerged turns and half turns in rt74_large_curves.h.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/rt74_curves.h"
#include "game/paint/tracks/rt74_diagonals.h"
#include "game/paint/tracks/rt74_large_curves.h"
#include "game/paint/tracks/rt74_turns.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using namespace rt74_paint;
using List = TrackPaintOpList<8>;
// The colour every sprite of this ride takes, apart from the station base, which is drawn in
// TRACK_COLOUR_3.
constexpr uint8_t T = TRACK_COLOUR_T;

// The low bit of the direction is the axis: 0 and 2 give type 1, 1 and 3 give type 2, for example
// 3 & 1 = 1.
constexpr int axis_support(int d) { return d & 1 ? 2 : 1; }

// ---- Single tiles (track types 0, 4-9, 18, 19, 24-27, 32, 68, 99, 216) -----------------------------

// One sprite of a tile: a plain sprite (`m_Plain`) or a box.
struct Sprite {
    // single tests this to leave a sprite out, so a default Sprite{} in either place of a tile
    // draws nothing.
    uint32_t m_Image = 0;  // 0: none
    bool m_Plain = false;
    // Places a plain sprite by itself. A box passes it on beside m_Box, and directions 1 and 2 of
    // SLOPE_5, SLOPE_7 and SLOPE_8 set both.
    TrackPaintXY m_Offset{};
    TrackPaintXYZ m_Length{};
    // Read only when m_Plain is false, so P leaves it empty.
    TrackPaintBox m_Box{};
};
// The low track sprite anchored at (0, 6): a plain sprite.
constexpr Sprite P(uint32_t image, int d) {
    // The inset of 6 goes across the track: to y in directions 0 and 2, to x in 1 and 3.
    return {image, true, d & 1 ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6}, track_axis_lengths(d, 32, 20, 2), {}};
}
// The same box anchored at (0, 0).
constexpr Sprite M(uint32_t image, int d, int lz = 2) {
    // The inset of 6 sits in the box here and the offset stays zero, the reverse of P. The height
    // is 2 unless the caller gives another; the submerged piece passes 3.
    return {image, false, {0, 0}, track_axis_lengths(d, 32, 20, lz), track_axis_box(d, 0, 6)};
}
// The banked side standing at the far edge, n high.
constexpr Sprite S(uint32_t image, int d, int n) {
    // One unit thick at 27 across the track. Within this namespace the name hides the S of
    // rt74_turns.h, which gathers segments, because names from the using-directive are looked up
    // one scope further out.
    return {image, false, {0, 0}, track_axis_lengths(d, 32, 1, n), track_axis_box(d, 0, 27)};
}
// Takes offset, length and box as written, with no turning by direction, so the caller must swap
// the axes: SLOPE_5 gives {10, 1, 76} in direction 1 and {1, 10, 76} in direction 2.
constexpr Sprite full(uint32_t image, TrackPaintXY offset, TrackPaintXYZ length, TrackPaintBox box) {
    return {image, false, offset, length, box};
}

// One direction of a one-tile type, as data for single. The tables fill it by position, so moving
// a field changes the meaning of each entry below.
struct Tile {
    Sprite m_First;
    Sprite m_Second;
    TrackPaintVariant m_Variant;  // of the first sprite
    // Goes to the metal column alone; on a wooden tile it is never read.
    int16_t m_Extension;
    TrackPaintTunnel m_Tunnel;
    // Height given to the general support op: 32 on level tiles, up to 104 on SLOPE_5.
    int m_General;
    bool m_Wooden;  // a wooden support on every tile and all segments taken
};
using Tiles = Tile[4];

// Builds the op list of direction d, 0 to 3, from a table passed as a template argument. Each
// table so yields a function of its own, which the painter templates below can take as an argument
// in turn. The fullest tile adds six ops (two sprites, support, segments, tunnel, general
// support), within the list's eight.
template <const Tiles& TILES>
constexpr List single(int d) {
    const Tile& t = TILES[d];
    List l;
    // The loop goes over pointers into the tile, not copies, because the variant is chosen by
    // comparing addresses. The first sprite is added before the second, so swapping them changes
    // the order in the list.
    for (const Sprite* s : {&t.m_First, &t.m_Second}) {
        // An empty slot adds no op at all, as in directions 2 and 3 of BANK_18, which have no
        // side.
        if (s->m_Image == 0)
            continue;
        const TrackPaintVariant v = s == &t.m_First ? t.m_Variant : TrackPaintVariant{};
        if (s->m_Plain)
            l.Add(track_op_sprite(T, s->m_Image, 0, s->m_Offset, s->m_Length, v));
        else
            l.Add(track_op_box(T, s->m_Image, 0, s->m_Offset, s->m_Length, s->m_Box, v));
    }
    // A wooden tile gives the support just its axis and takes all segments; a metal one takes the
    // segments that straight track on its axis covers.
    if (t.m_Wooden) {
        l.Add(track_op_wooden(d & 1));
        l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    } else {
        // The column stands at segment 4. It is added before the segments are taken, the order
        // that the columns in rt74_turns.h ask for too.
        l.Add(track_op_metal_alternate(4, axis_support(d), 0, t.m_Extension));
        l.Add(track_op_block(track_straight_segs(d)));
    }
    track_add_tunnel(l, t.m_Tunnel);
    l.Add(track_op_general(t.m_General));
    return l;
}

// A level tile by axis: one painter for directions 0 and 2, another for 1 and 3.
constexpr Tile level(uint32_t image, int d, TrackPaintVariant v) {
    // Only the parity of d matters: it picks the inset in P and the tunnel, L0 for even and R0 for
    // odd.
    return {P(image, d), {}, v, 0, d & 1 ? R0 : L0, 32, false};
}
// Two entries serve four directions. The other two of the array are zero-filled, so their image is
// 0 and single would draw no track for them; the three level tables therefore have to go through
// track_axis_painters, not the four-direction painters.
constexpr Tiles LEVEL_0 = {level(27854, 0, track_lift(176)), level(27855, 1, track_lift(176))};
constexpr Tiles LEVEL_99 = {level(28238, 0, {}), level(28239, 1, {})};
constexpr Tiles LEVEL_216 = {level(28240, 0, track_block_closed(2)), level(28241, 1, track_block_closed(2))};

// Directions 0 and 3 put the tunnel at the low end, kind 1 at -8, and 1 and 2 at the high end,
// kind 2 at 8, which is 16 between the ends. Image plus lift number makes one unbroken run: 27856
// + 184 = 28040, then 28041, 28042 and 28043, so an image and its number belong together.
constexpr Tiles SLOPE_4 = {
    {P(27856, 0), {}, track_lift(184), 8, {0, 1, -8}, 56, false},
    {P(27868, 1), {}, track_lift(173), 8, {1, 2, 8}, 56, false},
    {P(27860, 2), {}, track_lift(182), 8, {0, 2, 8}, 56, false},
    {P(27870, 3), {}, track_lift(173), 8, {1, 1, -8}, 56, false},
};
// Here the ends lie 64 apart, from -8 to 56. Directions 1 and 2 use a box one unit thick and 76
// high, standing at 29 along the track, in place of the low flat sprite. The column's extension
// differs in all four directions, from 25 to 35.
constexpr Tiles SLOPE_5 = {
    {P(27857, 0), {}, {}, 35, {0, 1, -8}, 104, false},
    {full(27869, {6, 0}, {10, 1, 76}, {10, 29, 0}), {}, {}, 29, {1, 2, 56}, 104, false},
    {full(27861, {0, 6}, {1, 10, 76}, {29, 10, 0}), {}, {}, 25, {0, 2, 56}, 104, false},
    {P(27871, 3), {}, {}, 32, {1, 1, -8}, 104, false},
};
// Both ends of the tunnel are at height 0 and only the kind differs, 0 or 2. The lift sums run
// from 27858 + 174 = 28032 to 27874 + 161 = 28035.
constexpr Tiles SLOPE_6 = {
    {P(27858, 0), {}, track_lift(174), 5, {0, 0, 0}, 48, false},
    {P(27872, 1), {}, track_lift(161), 3, {1, 2, 0}, 48, false},
    {P(27862, 2), {}, track_lift(172), 3, {0, 2, 0}, 48, false},
    {P(27874, 3), {}, track_lift(161), 3, {1, 0, 0}, 48, false},
};
// Gentle to steep and back: the along-y directions draw the track and its rail as two boxes.
constexpr Tiles SLOPE_7 = {
    {P(27859, 0), {}, {}, 12, {0, 1, -8}, 72, false},
    {full(27902, {6, 0}, {10, 32, 44}, {10, 0, 0}),
     full(27873, {6, 0}, {2, 32, 44}, {4, 0, 0}),
     {},
     12,
     {1, 2, 24},
     72,
     false},
    {full(27900, {0, 6}, {32, 10, 44}, {0, 10, 0}),
     full(27863, {0, 6}, {32, 2, 44}, {0, 4, 0}),
     {},
     12,
     {0, 2, 24},
     72,
     false},
    {P(27875, 3), {}, {}, 14, {1, 1, -8}, 72, false},
};
// Directions 1 and 2 draw two boxes of the same length and height, the first 10 wide and the
// second 2 wide. Shapes, tunnels and general height equal SLOPE_7's; the images and the extension,
// 20 in each direction, are what differ.
constexpr Tiles SLOPE_8 = {
    {P(27867, 0), {}, {}, 20, {0, 1, -8}, 72, false},
    {full(27903, {6, 0}, {10, 32, 44}, {10, 0, 0}),
     full(27879, {6, 0}, {2, 32, 44}, {4, 0, 0}),
     {},
     20,
     {1, 2, 24},
     72,
     false},
    {full(27901, {0, 6}, {32, 10, 44}, {0, 10, 0}),
     full(27865, {0, 6}, {32, 2, 44}, {0, 4, 0}),
     {},
     20,
     {0, 2, 24},
     72,
     false},
    {P(27877, 3), {}, {}, 20, {1, 1, -8}, 72, false},
};
// The tunnel is kind 0 at -8 in directions 0 and 3, kind 12 at 8 in 1 and 2. The lift sums run
// from 27866 + 170 = 28036 to 27876 + 163 = 28039.
constexpr Tiles SLOPE_9 = {
    {P(27866, 0), {}, track_lift(170), 6, {0, 0, -8}, 40, false},
    {P(27878, 1), {}, track_lift(159), 6, {1, 12, 8}, 40, false},
    {P(27864, 2), {}, track_lift(174), 6, {0, 12, 8}, 40, false},
    {P(27876, 3), {}, track_lift(163), 6, {1, 0, -8}, 40, false},
};

// Banking pieces: the low track, and in two directions the bank's side (27 high on the
// level, 35 on the slopes).
constexpr TrackPaintTunnel LEVEL_TUNNELS[4] = {L0, R0, L0, R0};
// The same values as in SLOPE_6, so a change to one of the two calls for a look at the other.
constexpr TrackPaintTunnel RISE_TUNNELS[4] = {{0, 0, 0}, {1, 2, 0}, {0, 2, 0}, {1, 0, 0}};
// The same values as in SLOPE_9, whose general height of 40 BANK_26 and BANK_27 share as well.
constexpr TrackPaintTunnel LEVEL_OUT_TUNNELS[4] = {{0, 0, -8}, {1, 12, 8}, {0, 12, 8}, {1, 0, -8}};
// Images by direction; banked turns the pair at index d into the two sprites of tile d.
struct Bank {
    uint32_t m_Low[4];
    uint32_t m_Side[4];  // 0: none
};
// Expands a Bank into four tiles that share side height, extension and general height. It returns
// a std::array because a function cannot return a plain array. For BANK_18, direction 0 becomes
// the low box 28044 with the side 28052, 27 high, while direction 2 has side 0 and becomes 28046
// alone.
constexpr std::array<Tile, 4> banked(const Bank& b, int side_z, int extension, const TrackPaintTunnel (&tunnels)[4],
                                     int general) {
    // The braces give each tile a value before the loop assigns it, which constant evaluation
    // needs when it copies or reads them.
    std::array<Tile, 4> out{};
    for (int d = 0; d < 4; ++d)
        out[size_t(d)] = {M(b.m_Low[d], d),
                          b.m_Side[d] != 0 ? S(b.m_Side[d], d, side_z) : Sprite{},
                          {},
                          int16_t(extension),
                          tunnels[d],
                          general,
                          false};
    return out;
}
// single takes its table by reference as a plain Tile[4] with static storage, so the std::array is
// first kept under NAME_A and its four entries are then copied into NAME.
#define RT74_TILES(NAME, ...)                             \
    constexpr std::array<Tile, 4> NAME##_A = __VA_ARGS__; \
    constexpr Tiles NAME = {NAME##_A[0], NAME##_A[1], NAME##_A[2], NAME##_A[3]}
// In the pairs 18 and 19, 24 and 25, 26 and 27, the first has its side in directions 0 and 1, the
// second in 2 and 3.
RT74_TILES(BANK_18, banked({{28044, 28045, 28046, 28047}, {28052, 28053, 0, 0}}, 27, 0, LEVEL_TUNNELS, 32));
RT74_TILES(BANK_19, banked({{28048, 28049, 28050, 28051}, {0, 0, 28054, 28055}}, 27, 0, LEVEL_TUNNELS, 32));
// The sides are 35 high from here on, and the column reaches 3 further up.
RT74_TILES(BANK_24, banked({{28056, 28057, 28058, 28059}, {28060, 28061, 0, 0}}, 35, 3, RISE_TUNNELS, 48));
RT74_TILES(BANK_25, banked({{28062, 28063, 28064, 28065}, {0, 0, 28066, 28067}}, 35, 3, RISE_TUNNELS, 48));
RT74_TILES(BANK_26, banked({{28068, 28069, 28070, 28071}, {28072, 28073, 0, 0}}, 35, 6, LEVEL_OUT_TUNNELS, 40));
RT74_TILES(BANK_27, banked({{28074, 28075, 28076, 28077}, {0, 0, 28078, 28079}}, 35, 6, LEVEL_OUT_TUNNELS, 40));
#undef RT74_TILES

// The banked level piece draws its far directions as the side alone.
constexpr Tiles BANK_32 = {
    {S(28080, 0, 27), {}, {}, 0, L0, 32, false},
    {S(28081, 1, 27), {}, {}, 0, R0, 32, false},
    {M(28082, 2), {}, {}, 0, L0, 32, false},
    {M(28083, 3), {}, {}, 0, R0, 32, false},
};

// The submerged level piece stands on wooden supports.
constexpr Tile submerged(int d) {
    // Images follow the direction, four low ones and then four sides: direction 2 takes 20861 and
    // 20865. All directions carry both boxes, and the extension 0 is just a filler, since the
    // wooden branch skips it.
    return {M(20859 + uint32_t(d), d, 3), S(20863 + uint32_t(d), d, 27), {}, 0, {int8_t(d & 1), 6, 0}, 32, true};
}
constexpr Tiles SUBMERGED_68 = {submerged(0), submerged(1), submerged(2), submerged(3)};

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

// The base 2 below the track with the track as its child, a column of type 3 at each end,
// every segment, the tunnel.
constexpr List station_base(int a) {
    // The argument is the axis, 0 or 1, not a direction.
    List l;
    l.Add(track_op_box(TRACK_COLOUR_3, 22467 + uint32_t(a), -2, {0, 0}, track_axis_lengths(a, 32, 28, 2),
                       track_axis_box(a, 0, 2, 2)));
    // The child has to come straight after the box it hangs on; an op put between them would part
    // the pair.
    l.Add(track_op_child(T, 28236 + uint32_t(a), 0, a ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6},
                         track_axis_lengths(a, 32, 20, 2), {0, 0, 0}));
    // Segments 5 and 8 for track along x, 6 and 7 for track along y: the pair that straight track
    // on that axis leaves free, as the tables in rt74_turns.h show with 4, 6, 7 and 4, 5, 8.
    l.Add(track_op_metal(a ? 6 : 5, 3));
    l.Add(track_op_metal(a ? 7 : 8, 3));
    // Taken after both columns are in the list, the same order as in single.
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(a, 6));
    return l;
}
// Indexed by axis. It is a named constant because TrackPlatformStation takes it as a template
// argument.
constexpr List STATION_BASE[2] = {station_base(0), station_base(1)};

// ---- The table -------------------------------------------------------------------------------------

constexpr auto LEVEL_0_PAINTERS = track_axis_painters<single<LEVEL_0>>();
constexpr auto LEVEL_99_PAINTERS = track_axis_painters<single<LEVEL_99>>();
constexpr auto LEVEL_216_PAINTERS = track_axis_painters<single<LEVEL_216>>();
constexpr auto STATION_PAINTERS = TrackPlatformStation<STATION_BASE>::painters();
// The images differ in all four directions, so this level piece needs four painters where the
// others do with two.
constexpr auto SUBMERGED_68_PAINTERS = track_list_painters<single<SUBMERGED_68>, 4>();

constexpr auto TURN_17_PAINTERS = track_tile_painters<TURN_17>();
constexpr auto TURN_23_PAINTERS = track_tile_painters<TURN_23>();
constexpr auto TURN_35_PAINTERS = track_tile_painters<TURN_35>();
constexpr auto TURN_37_PAINTERS = track_tile_painters<TURN_37>();
constexpr auto S_BEND_38_PAINTERS = track_tile_painters<S_BEND_38>();
constexpr auto S_BEND_39_PAINTERS = track_tile_painters<S_BEND_39>();
constexpr auto TURN_43_PAINTERS = track_tile_painters<TURN_43>();
constexpr auto TURN_45_PAINTERS = track_tile_painters<TURN_45>();
constexpr auto TURN_47_PAINTERS = track_tile_painters<TURN_47>();
constexpr auto TURN_49_PAINTERS = track_tile_painters<TURN_49>();

constexpr auto SUBMERGED_81_PAINTERS = track_tile_painters<SUBMERGED_TURN_81>();
constexpr auto SUBMERGED_82_PAINTERS = track_tile_painters<SUBMERGED_TURN_82>();
// The four half-turn tables go into ring rows below, with 8 tiles for 88 and 90 and 14 for 92 and
// 94.
constexpr auto HALF_88_RING = track_tile_painters<HALF_A>();
constexpr auto HALF_90_RING = track_tile_painters<HALF_B>();
constexpr auto HALF_92_RING = track_tile_painters<HALF_C>();
constexpr auto HALF_94_RING = track_tile_painters<HALF_D>();

constexpr auto CURVE_133_PAINTERS = track_tile_painters<CURVE_133>();
constexpr auto CURVE_134_PAINTERS = track_tile_painters<CURVE_134>();
constexpr auto CURVE_137_PAINTERS = track_tile_painters<CURVE_137>();
constexpr auto CURVE_138_PAINTERS = track_tile_painters<CURVE_138>();

// Joined in ascending type order, 141 to 153. The row family receives just a type list and this
// joined set, so the position in the join is what ties a table to its track type; a table left out
// or moved would shift the ones after it.
constexpr auto DIAGONAL_PAINTERS = track_painters_join(
    track_tile_painters<DIAGONAL_141>(), track_tile_painters<DIAGONAL_142>(), track_tile_painters<DIAGONAL_143>(),
    track_tile_painters<DIAGONAL_144>(), track_tile_painters<DIAGONAL_145>(), track_tile_painters<DIAGONAL_146>(),
    track_tile_painters<DIAGONAL_147>(), track_tile_painters<DIAGONAL_148>(), track_tile_painters<DIAGONAL_149>(),
    track_tile_painters<DIAGONAL_150>(), track_tile_painters<DIAGONAL_151>(), track_tile_painters<DIAGONAL_152>(),
    track_tile_painters<DIAGONAL_153>());
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_SLOPED_TYPES, DIAGONAL_PAINTERS>();
constexpr auto BANKED_DIAGONAL_PAINTERS = track_painters_join(
    track_tile_painters<DIAGONAL_158>(), track_tile_painters<DIAGONAL_159>(), track_tile_painters<DIAGONAL_160>(),
    track_tile_painters<DIAGONAL_161>(), track_tile_painters<DIAGONAL_162>(), track_tile_painters<DIAGONAL_163>(),
    track_tile_painters<DIAGONAL_164>(), track_tile_painters<DIAGONAL_165>(), track_tile_painters<DIAGONAL_166>(),
    track_tile_painters<DIAGONAL_167>(), track_tile_painters<DIAGONAL_168>(), track_tile_painters<DIAGONAL_169>(),
    track_tile_painters<DIAGONAL_170>(), track_tile_painters<DIAGONAL_171>());
constexpr auto BANKED_DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_BANKED_TYPES, BANKED_DIAGONAL_PAINTERS>();
// Six lists of four directions, 24 painters, in the order 4 to 9 for the row family.
constexpr auto SLOPE_SET_PAINTERS = track_lists_painters<4, single<SLOPE_4>, single<SLOPE_5>, single<SLOPE_6>,
                                                         single<SLOPE_7>, single<SLOPE_8>, single<SLOPE_9>>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
// Seven lists of four directions, 28 painters, in the order 18, 19, 24 to 27, 32; the gaps in the
// numbers make the order easy to get wrong.
constexpr auto BANK_SET_PAINTERS =
    track_lists_painters<4, single<BANK_18>, single<BANK_19>, single<BANK_24>, single<BANK_25>, single<BANK_26>,
                         single<BANK_27>, single<BANK_32>>();
constexpr auto BANK_SET_ROWS = track_rows_family<TRACK_BANK_TYPES, BANK_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
// Rows for the types that belong to no family. Most turns are listed in their right-hand form
// alone. The S-bends use track_row_both_ends because their tables hold two directions, eight
// tiles, where the quarter turns hold four.
constexpr TrackPaintRow RT74_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, LEVEL_0_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_17_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_RIGHT, TURN_23_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_UP_RIGHT, TURN_35_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_DOWN_RIGHT, TURN_37_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, S_BEND_38_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, S_BEND_39_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_43_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_RIGHT, TURN_45_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_UP_RIGHT, TURN_47_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_DOWN_RIGHT, TURN_49_PAINTERS),
    track_row(TRACK_TYPE_ALT_FLAT, SUBMERGED_68_PAINTERS),
    track_row(TRACK_TYPE_ALT_TURN_LARGE_LEFT, SUBMERGED_81_PAINTERS),
    track_row(TRACK_TYPE_ALT_TURN_LARGE_RIGHT, SUBMERGED_82_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_UP_RIGHT, 8, HALF_88_RING),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_DOWN_RIGHT, 8, HALF_90_RING),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_UP_RIGHT, 14, HALF_92_RING),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_DOWN_RIGHT, 14, HALF_94_RING),
    track_row(TRACK_TYPE_BRAKES, LEVEL_99_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, CURVE_133_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, CURVE_134_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_LEFT, CURVE_137_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_RIGHT, CURVE_138_PAINTERS),
    track_row(TRACK_TYPE_BLOCK_BRAKES, LEVEL_216_PAINTERS),
};

}  // namespace

// Types 4 to 9, the banks, the stations and the diagonals appear in the family rows and not in
// RT74_ROWS, so each family has to be named here for its pieces to be painted.
TRACK_PAINT_RIDE_TYPE_ROWS(74, RT74_ROWS, STATION_ROWS, DIAGONAL_ROWS, BANKED_DIAGONAL_ROWS, SLOPE_SET_ROWS,
                           BANK_SET_ROWS);
