// Ride type 4: track on metal columns, most single-tile pieces' columns on every other
// tile; stations between two platform edges; its turns (rt4_turns.h) and its pieces onto
// and along the diagonal (rt4_diagonals.h). The lift shows other images on the level and
// sloped pieces, the turns that climb and the diagonals; track type 1 and the block piece
// show the closed block.
#include "game/map/tile_element.h"
#include "game/paint/tracks/rt4_diagonals.h"
#include "game/paint/tracks/rt4_turns.h"
#include "game/paint/tracks/station_platform.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using namespace rt4_paint;

constexpr int SUPPORT_X = 1;  // metal support type along x
constexpr int SUPPORT_Y = 2;  // along y

// The low bit of a direction gives its axis: 0 and 2 run along x, 1 and 3 along y. Callers may
// therefore pass a direction or a plain axis number.
constexpr int axis_support(int d) { return d & 1 ? SUPPORT_Y : SUPPORT_X; }

// ---- Level and sloped single tiles (track types 0, 99, 100, 216, 4, 6, 9) ----------------------------

struct Straight {
    uint32_t m_Images[4];
    TrackPaintVariant m_Variant;
    // By direction because SLOPE_6 takes 5 in direction 0 and 3 in the others; the level pieces
    // and the other two slopes repeat one value.
    int16_t m_Extension[4];
    TrackPaintTunnel m_Tunnels[4];
    int m_General;
};
// Side, type and height offset. The side alternates with the axis, while type and offset stay 0
// because level track meets both edges at the tile's own height.
constexpr TrackPaintTunnel LEVEL_TUNNELS[4] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}};
// Opposite directions share an image, since a level tile looks the same from either end: x serves
// directions 0 and 2, y serves 1 and 3. Columns get no extension and the general support height is
// 32.
constexpr Straight level(uint32_t x, uint32_t y, TrackPaintVariant v = {}) {
    return {
        {x, y, x, y}, v, {0, 0, 0, 0}, {LEVEL_TUNNELS[0], LEVEL_TUNNELS[1], LEVEL_TUNNELS[2], LEVEL_TUNNELS[3]}, 32};
}
// 106 is the step from a plain image to its lift image, so direction 0 goes from 27854 to 27960.
// The slopes below use the same step, which ties the order of both image runs together.
constexpr Straight FLAT = level(27854, 27855, track_lift(106));
constexpr Straight LEVEL_99 = level(28238, 28239);
constexpr Straight LEVEL_100 = level(28244, 28245);
// Uses the image pair and closed-block step of STATION_BASE's second row: 28240 and 28241 become
// 28242 and 28243 while the block is closed.
constexpr Straight LEVEL_216 = level(28240, 28241, track_block_closed(2));
// Directions 0 and 3 have their tunnel at the lower end (type 1, 8 below the tile's height),
// directions 1 and 2 at the upper end (type 2, 8 above). Slopes look different from each side,
// hence four images instead of level()'s two.
constexpr Straight SLOPE_4 = {
    {27856, 27868, 27860, 27870}, track_lift(106), {8, 8, 8, 8}, {{0, 1, -8}, {1, 2, 8}, {0, 2, 8}, {1, 1, -8}}, 56};
constexpr Straight SLOPE_6 = {
    {27858, 27872, 27862, 27874}, track_lift(106), {5, 3, 3, 3}, {{0, 0, 0}, {1, 2, 0}, {0, 2, 0}, {1, 0, 0}}, 48};
constexpr Straight SLOPE_9 = {
    {27866, 27878, 27864, 27876}, track_lift(106), {6, 6, 6, 6}, {{0, 0, -8}, {1, 12, 8}, {0, 12, 8}, {1, 0, -8}}, 40};

// The piece is a template argument, so each one yields a separate function that can itself be
// handed to the painter templates. A reference argument needs an object with static storage, which
// the namespace-scope constants have.
template <const Straight& P>
constexpr List straight(int d) {
    List l;
    // The 20-wide track is centred on the 32-wide tile: 6 free on either side, so the offset of 6
    // goes on y when the track runs along x, and on x otherwise.
    l.Add(track_op_sprite(T, P.m_Images[d], 0, d & 1 ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6},
                          track_axis_lengths(d, 32, 20, 2), P.m_Variant));
    // Segment 4 carries the column. The extension lengthens it to reach sloped track above the
    // tile's base height; on level pieces it is 0.
    l.Add(track_op_metal_alternate(4, axis_support(d), 0, P.m_Extension[d]));
    l.Add(track_op_block(track_straight_segs(d)));
    track_add_tunnel(l, P.m_Tunnels[d]);
    l.Add(track_op_general(P.m_General));
    return l;
}

// ---- Single tiles drawn in two parts (track types 18, 19, 32, 24-27) -------------------------------

struct Part {
    uint32_t m_Image;  // 0: none
    TrackPaintXYZ m_Length;
    TrackPaintBox m_Box;
};
constexpr Part low(uint32_t image, int d) { return {image, track_axis_lengths(d, 32, 20, 2), track_axis_box(d, 0, 6)}; }
// A sprite sorted as a thin upright box, 1 deep and lz high, standing at 27 across the track. For
// an odd direction that is 1 x 32 x lz at (27, 0, 0).
constexpr Part wall(uint32_t image, int d, int lz) {
    return {image, track_axis_lengths(d, 32, 1, lz), track_axis_box(d, 0, 27)};
}

struct TwoPart {
    // By direction, then in drawing order. An image of 0 makes two_part_tile skip the part.
    Part m_Parts[4][2];
    int16_t m_Extension;
    TrackPaintTunnel m_Tunnels[4];
    int m_General;
};
// First sprite low, second a wall where a direction has one (27 high, 35 on slopes).
constexpr TwoPart two_part(const uint32_t (&first)[4], const uint32_t (&second)[4], int wall_z, int extension,
                           const TrackPaintTunnel (&tunnels)[4], int general) {
    TwoPart p{};
    for (int d = 0; d < 4; ++d) {
        p.m_Parts[d][0] = low(first[d], d);
        // A 0 in `second` means no wall in that direction. LEVEL_18 in direction 0 draws 28044 low
        // and then 28052 as a wall; in direction 2 it draws 28046 alone.
        p.m_Parts[d][1] = second[d] != 0 ? wall(second[d], d, wall_z) : Part{};
        p.m_Tunnels[d] = tunnels[d];
    }
    p.m_Extension = int16_t(extension);
    p.m_General = general;
    return p;
}
// The same values as SLOPE_6's tunnels; types 24 and 25 also share its general support height of
// 48.
constexpr TrackPaintTunnel SLOPE_6_TUNNELS[4] = {{0, 0, 0}, {1, 2, 0}, {0, 2, 0}, {1, 0, 0}};
constexpr TrackPaintTunnel SLOPE_9_TUNNELS[4] = {{0, 0, -8}, {1, 12, 8}, {0, 12, 8}, {1, 0, -8}};
constexpr TwoPart LEVEL_18 = two_part({28044, 28045, 28046, 28047}, {28052, 28053, 0, 0}, 27, 0, LEVEL_TUNNELS, 32);
constexpr TwoPart LEVEL_19 = two_part({28048, 28049, 28050, 28051}, {0, 0, 28054, 28055}, 27, 0, LEVEL_TUNNELS, 32);
// Track type 32 stands two directions' track as the wall alone.
constexpr TwoPart LEVEL_32 = [] {
    // Built as a low piece without second parts, then directions 0 and 1 have their first part
    // replaced. Filling the second slot instead would draw the image twice, once low and once as a
    // wall.
    TwoPart p = two_part({28080, 28081, 28082, 28083}, {0, 0, 0, 0}, 27, 0, LEVEL_TUNNELS, 32);
    p.m_Parts[0][0] = wall(28080, 0, 27);
    p.m_Parts[1][0] = wall(28081, 1, 27);
    return p;
}();
constexpr TwoPart SLOPE_24 = two_part({28056, 28057, 28058, 28059}, {28060, 28061, 0, 0}, 35, 3, SLOPE_6_TUNNELS, 48);
constexpr TwoPart SLOPE_25 = two_part({28062, 28063, 28064, 28065}, {0, 0, 28066, 28067}, 35, 3, SLOPE_6_TUNNELS, 48);
constexpr TwoPart SLOPE_26 = two_part({28068, 28069, 28070, 28071}, {28072, 28073, 0, 0}, 35, 6, SLOPE_9_TUNNELS, 40);
constexpr TwoPart SLOPE_27 = two_part({28074, 28075, 28076, 28077}, {0, 0, 28078, 28079}, 35, 6, SLOPE_9_TUNNELS, 40);

template <const TwoPart& P>
constexpr List two_part_tile(int d) {
    List l;
    for (const Part& part : P.m_Parts[d])
        if (part.m_Image != 0)
            l.Add(track_op_box(T, part.m_Image, 0, {0, 0}, part.m_Length, part.m_Box));
    l.Add(track_op_metal_alternate(4, axis_support(d), 0, P.m_Extension));
    l.Add(track_op_block(track_straight_segs(d)));
    track_add_tunnel(l, P.m_Tunnels[d]);
    l.Add(track_op_general(P.m_General));
    return l;
}

// ---- Stations (track types 1, 2, 3) ----------------------------------------------------------------

// The slab, the track hung on it (track type 1's + 2 while the block is closed), two
// columns beside the track, the segments and the tunnel.
constexpr List station_base(int a, uint32_t track, TrackPaintVariant v) {
    List l;
    // The slab has its own colour and is drawn 2 lower than the track. At 28 wide it leaves 2 free
    // on either side of the tile.
    l.Add(track_op_box(TRACK_COLOUR_3, 22467 + uint32_t(a), -2, {0, 0}, track_axis_lengths(a, 32, 28, 2),
                       track_axis_box(a, 0, 2, 2)));
    // Has to follow the slab directly, because a child sprite attaches to the one added before it.
    l.Add(track_op_child(T, track + uint32_t(a), 0, a ? TrackPaintXY{6, 0} : TrackPaintXY{0, 6},
                         track_axis_lengths(a, 32, 20, 2), {0, 0, 0}, v));
    // The two columns stand on opposite sides of the track: segments 5 and 8 when it runs along x,
    // 6 and 7 along y. They are not the alternating kind that the straight pieces use.
    l.Add(track_op_metal(a ? 6 : 5, 3));
    l.Add(track_op_metal(a ? 7 : 8, 3));
    l.Add(track_op_block(PAINT_SEGMENTS_ALL));
    l.Add(track_op_tunnel(a, 6));
    return l;
}
// First index: 0 for the plain station track, 1 for track type 1 with its closed-block images.
// Second index: the axis. TrackPlatformStation reads the array by these positions.
constexpr List STATION_BASE[2][2] = {
    {station_base(0, 28236, {}), station_base(1, 28236, {})},
    {station_base(0, 28240, track_block_closed(2)), station_base(1, 28240, track_block_closed(2))},
};

// ---- The table -------------------------------------------------------------------------------------

constexpr auto FLAT_PAINTERS = track_axis_painters<straight<FLAT>>();
constexpr auto LEVEL_99_PAINTERS = track_axis_painters<straight<LEVEL_99>>();
constexpr auto LEVEL_100_PAINTERS = track_axis_painters<straight<LEVEL_100>>();
constexpr auto LEVEL_216_PAINTERS = track_axis_painters<straight<LEVEL_216>>();
constexpr auto STATION_PAINTERS = TrackPlatformStation<STATION_BASE>::painters();

// 28 is 4 directions of 7 tiles, indexed as 7 * direction + tile. Index 17 is direction 2, tile 3,
// the third drawn tile, with image 27880 + 10 + 2 = 27892.
constexpr auto TURN_7_FLAT_PAINTERS = track_list_painters<turn_7_flat, 28>();
constexpr auto TURN_7_ALT_PAINTERS = track_list_painters<turn_7_alt, 28>();
constexpr auto TURN_7_UP_PAINTERS = track_list_painters<turn_7_up, 28>();
constexpr auto TURN_7_DOWN_PAINTERS = track_list_painters<turn_7_down, 28>();
constexpr auto TURN_4_FLAT_PAINTERS = track_list_painters<turn_4_flat, 16>();
constexpr auto TURN_4_ALT_PAINTERS = track_list_painters<turn_4_alt, 16>();
// The first argument is the first of eight images, two per direction. Index 11 is direction 2,
// tile 3, giving 28132 + 4 + 1 = 28137; the middle tiles only set the general support height.
constexpr auto TURN_4_UP_PAINTERS = track_list_painters<turn_4_sloped<28132, TURN_4_UP>, 16>();
constexpr auto TURN_4_DOWN_PAINTERS = track_list_painters<turn_4_sloped<28140, TURN_4_DOWN>, 16>();
// Eight painters cover directions 0 and 1 with four tiles each. Directions 2 and 3 reuse them from
// the other end, which is why the table enters these through track_row_both_ends.
constexpr auto S_BEND_38_PAINTERS = track_list_painters<s_bend<S_BEND_38>, 8>();
constexpr auto S_BEND_39_PAINTERS = track_list_painters<s_bend<S_BEND_39>, 8>();
// The first argument counts the drawn tiles of a quarter turn: 3 means 4 tiles each, 5 means 7. A
// half turn in direction d continues with the quarter turn of d + 1, and direction 3 wraps round
// to 0, so 4 x 4 painters are enough for its 8 tiles.
constexpr auto HALF_88_RING = track_list_painters<half_turn<3, HALF_SMALL, HALF_SMALL_UP>, 16>();
constexpr auto HALF_90_RING = track_list_painters<half_turn<3, HALF_SMALL, HALF_SMALL_DOWN>, 16>();
constexpr auto HALF_92_RING = track_list_painters<half_turn<5, HALF_LARGE, HALF_LARGE_UP>, 28>();
constexpr auto HALF_94_RING = track_list_painters<half_turn<5, HALF_LARGE, HALF_LARGE_DOWN>, 28>();

constexpr auto CURVE_133_PAINTERS = track_list_painters<curve<CURVE_133>, 20>();
constexpr auto CURVE_134_PAINTERS = track_list_painters<curve<CURVE_134>, 20>();
constexpr auto CURVE_137_PAINTERS = track_list_painters<curve<CURVE_137>, 20>();
constexpr auto CURVE_138_PAINTERS = track_list_painters<curve<CURVE_138>, 20>();
// Pastes N into both the array's name and the geometry set's name, so a DIAGONAL_N set must exist
// for each use. The semicolon comes from the use.
#define RT4_DIAGONAL(N) constexpr auto DIAGONAL_##N##_PAINTERS = track_list_painters<diagonal_tile<DIAGONAL_##N>, 16>()
RT4_DIAGONAL(141);
RT4_DIAGONAL(142);
RT4_DIAGONAL(144);
RT4_DIAGONAL(147);
RT4_DIAGONAL(148);
RT4_DIAGONAL(150);
RT4_DIAGONAL(153);
RT4_DIAGONAL(158);
RT4_DIAGONAL(159);
RT4_DIAGONAL(160);
RT4_DIAGONAL(161);
RT4_DIAGONAL(162);
RT4_DIAGONAL(163);
RT4_DIAGONAL(164);
RT4_DIAGONAL(165);
RT4_DIAGONAL(166);
RT4_DIAGONAL(167);
RT4_DIAGONAL(168);
RT4_DIAGONAL(169);
RT4_DIAGONAL(170);
RT4_DIAGONAL(171);
#undef RT4_DIAGONAL

// The joined array carries no track types, so the order of its members has to match the type list
// given to track_rows_family. A swap would still compile and draw the wrong pieces.
constexpr auto DIAGONAL_PAINTERS =
    track_painters_join(DIAGONAL_141_PAINTERS, DIAGONAL_142_PAINTERS, DIAGONAL_144_PAINTERS, DIAGONAL_147_PAINTERS,
                        DIAGONAL_148_PAINTERS, DIAGONAL_150_PAINTERS, DIAGONAL_153_PAINTERS);
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_GENTLE_TYPES, DIAGONAL_PAINTERS>();
constexpr auto BANKED_DIAGONAL_PAINTERS = track_painters_join(
    DIAGONAL_158_PAINTERS, DIAGONAL_159_PAINTERS, DIAGONAL_160_PAINTERS, DIAGONAL_161_PAINTERS, DIAGONAL_162_PAINTERS,
    DIAGONAL_163_PAINTERS, DIAGONAL_164_PAINTERS, DIAGONAL_165_PAINTERS, DIAGONAL_166_PAINTERS, DIAGONAL_167_PAINTERS,
    DIAGONAL_168_PAINTERS, DIAGONAL_169_PAINTERS, DIAGONAL_170_PAINTERS, DIAGONAL_171_PAINTERS);
constexpr auto BANKED_DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_BANKED_TYPES, BANKED_DIAGONAL_PAINTERS>();
constexpr auto SLOPE_SET_PAINTERS = track_lists_painters<4, straight<SLOPE_4>, straight<SLOPE_6>, straight<SLOPE_9>>();
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_GENTLE_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
// Four painters per piece, in the order of TRACK_BANK_TYPES. Type 32 therefore comes last, after
// the slopes, although it is defined with the level pieces.
constexpr auto BANK_SET_PAINTERS =
    track_lists_painters<4, two_part_tile<LEVEL_18>, two_part_tile<LEVEL_19>, two_part_tile<SLOPE_24>,
                         two_part_tile<SLOPE_25>, two_part_tile<SLOPE_26>, two_part_tile<SLOPE_27>,
                         two_part_tile<LEVEL_32>>();
constexpr auto BANK_SET_ROWS = track_rows_family<TRACK_BANK_TYPES, BANK_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
// The pieces that no family below covers. Turns are entered in their right-hand form. The ring
// rows also give the tile count of the whole half turn: 8 is two quarter turns of 4, 14 two of 7.
constexpr TrackPaintRow RT4_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN_7_FLAT_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_RIGHT, TURN_7_ALT_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_UP_RIGHT, TURN_7_UP_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_DOWN_RIGHT, TURN_7_DOWN_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, S_BEND_38_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, S_BEND_39_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN_4_FLAT_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_RIGHT, TURN_4_ALT_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_UP_RIGHT, TURN_4_UP_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_DOWN_RIGHT, TURN_4_DOWN_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_UP_RIGHT, 8, HALF_88_RING),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_DOWN_RIGHT, 8, HALF_90_RING),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_UP_RIGHT, 14, HALF_92_RING),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_DOWN_RIGHT, 14, HALF_94_RING),
    track_row(TRACK_TYPE_BRAKES, LEVEL_99_PAINTERS),
    track_row(TRACK_TYPE_BOOSTER, LEVEL_100_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, CURVE_133_PAINTERS),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, CURVE_134_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_LEFT, CURVE_137_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_RIGHT, CURVE_138_PAINTERS),
    track_row(TRACK_TYPE_BLOCK_BRAKES, LEVEL_216_PAINTERS),
};

}  // namespace

// Joins the single rows and the five families into ride type 4's table. A new family of rows takes
// effect once it is listed here; defining the array alone does nothing.
TRACK_PAINT_RIDE_TYPE_ROWS(4, RT4_ROWS, STATION_ROWS, DIAGONAL_ROWS, BANKED_DIAGONAL_ROWS, SLOPE_SET_ROWS,
                           BANK_SET_ROWS);
