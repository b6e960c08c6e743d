// Ride types 57 and 58: one table of track on metal columns of type 11, every track type in a
// normal and, where it has one, an alternate form (rt57.h). The types without painters share
// the empty quad.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/rt57.h"
#include "game/paint/tracks/rt57_curves.h"
#include "game/paint/tracks/rt57_groups.h"
#include "game/paint/tracks/rt57_one_form.h"
#include "game/paint/tracks/rt57_one_tile.h"
#include "game/paint/tracks/rt57_pairs.h"
#include "game/paint/tracks/rt57_quarters.h"
#include "game/paint/tracks/rt57_rising_turns.h"
#include "game/paint/tracks/rt57_slopes.h"
#include "game/paint/tracks/rt57_square.h"
#include "game/paint/tracks/rt57_to_diagonal.h"
#include "game/paint/tracks/rt57_turns.h"
#include "game/paint/tracks/station_track.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using namespace rt57;

// ---- Level track (track types 0, 99, 216) ----------------------------------------------------------

constexpr Layer level_layer(uint32_t image, int d, int z, int lz, int box_z, TrackPaintVariant v = {}) {
    // The track box is 32 along the tile and 20 across, starting 6 in, so 6 stays free on both
    // sides: 6 + 20 + 6 = 32. The caller picks the image, the lift z and the box's own height and
    // base, which is all that sets one level layer apart from another.
    return layer(image, track_axis_lengths(d, 32, 20, lz), track_axis_box(d, 0, 6, box_z), z, v);
}

// Normal and alternate forms both start here, so a change to the segments or the tunnel reaches
// both. Fields not set here, the general height among them, keep the defaults of Rt57Form.
constexpr Rt57Form level_form(Layer track, int d, uint8_t column) {
    Rt57Form f;
    f.m_Layers[0] = track;
    f.m_Column = column;
    f.m_Segments = track_straight_segs(d);
    // The tunnel side is the direction's parity: directions 0 and 2 give side 0, 1 and 3 give side
    // 1. A level track is open at the same height at both ends, so no direction needs a tunnel of
    // its own, unlike the slopes, which choose between a low and a high one.
    f.m_Tunnel = tunnel(d & 1, 6);
    return f;
}

// The alternate forms, one per axis: the track 24 up, the column 39 up on its crossbeam.
constexpr Rt57Form alternate_level(Layer track, int a) {
    // The column here is the every-other-tile kind whatever the normal form stands on. For track
    // type 216 this means a column on every tile normally, but on every other tile in the
    // alternate form.
    Rt57Form f = level_form(track, a, TRACK_OP_METAL_ALTERNATE);
    // Puts the segments ahead of the column, the order the alternate slopes and banks keep too;
    // the normal form leaves the flag at its default.
    f.m_BlockFirst = true;
    f.m_ColumnZ = 39;
    return f;
}
constexpr List alternate_flat(int a) {
    // The box is 2 high from -2 and so ends at 0, while that of 99 below starts at 0 and reaches
    // 4. The two alternates therefore differ in their boxes and lift, not only in the image.
    return form_ops(alternate_level(level_layer(0x6A28 + uint32_t(a), a, ALTERNATE_Z, 2, -2, track_lift(2)), a));
}
constexpr List alternate_99(int a) {
    // With a = 0 or 1 the images are 0x6AF8 and 0x6AF9. No variant is passed, so this form has
    // neither a lift set nor a block state; that matters because track type 216 borrows it.
    return form_ops(alternate_level(level_layer(0x6AF8 + uint32_t(a), a, ALTERNATE_Z, 4, 0), a));
}
// Two painters, indexed by axis and not by direction: users must mask with d & 1, since direction
// 2 or 3 would run past the end. Both arrays have to be defined before the lists below, which read
// them at compile time.
constexpr auto ALTERNATE_FLAT = track_list_painters<alternate_flat, 2>();
constexpr auto ALTERNATE_99 = track_list_painters<alternate_99, 2>();

// Flat track's lift set lies 0x156 on in directions 0 and 1, 0x158 in 2 and 3.
constexpr List flat(int d) {
    // Opposite directions share an image and an alternate painter but not the lift set. Direction
    // 3, for example, takes image 0x431D + 1 = 0x431E, lift set 0x158 and ALTERNATE_FLAT[1];
    // direction 1 differs from it only in using 0x156.
    return form_ops(level_form(level_layer(0x431D + uint32_t(d & 1), d, 0, 4, 0, track_lift(d < 2 ? 0x156 : 0x158)), d,
                               TRACK_OP_METAL_ALTERNATE),
                    ALTERNATE_FLAT[size_t(d & 1)], true);
}
constexpr List level_99(int d) {
    // Built as flat track is, but without a lift set, so directions 0 and 2 come out with the same
    // image, 0x431F, and 1 and 3 with 0x4320.
    return form_ops(level_form(level_layer(0x431F + uint32_t(d & 1), d, 0, 4, 0), d, TRACK_OP_METAL_ALTERNATE),
                    ALTERNATE_99[size_t(d & 1)], true);
}
// Track type 216 draws the block station's track (2 on while the block is closed) on a column
// on every tile; its alternate form is 99's.
constexpr List level_216(int d) {
    // Four images in a row are in use: the axis adds 0 or 1 and a closed block adds 2. In
    // direction 3 an open block draws 0x4322 and a closed one 0x4324. The block state is part of
    // the normal layer alone, so the alternate form looks the same open or closed.
    return form_ops(
        level_form(level_layer(0x4321 + uint32_t(d & 1), d, 0, 4, 0, track_block_closed(2)), d, TRACK_OP_METAL),
        ALTERNATE_99[size_t(d & 1)], true);
}
// One painter per direction, in order 0 to 3. These are one-tile pieces, so the index is the
// direction itself, with no tile number mixed in as in the larger pieces.
constexpr auto FLAT = track_list_painters<flat, 4>();
constexpr auto LEVEL_99 = track_list_painters<level_99, 4>();
constexpr auto LEVEL_216 = track_list_painters<level_216, 4>();

// ---- Stations (track types 1, 2, 3) ---------------------------------------------------------------

// Track type 3 has no alternate form of its own in directions 2 and 3: those of 0 and 1 serve.
template <int TYPE, int D>
void station(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
    // For type 3 this folds direction 2 onto 0 and 3 onto 1; types 1 and 2 keep D. It must be a
    // compile-time constant because it is a template argument of paint_station.
    constexpr int ALTERNATE_D = TYPE == 3 ? (D & 1) : D;
    // The null test has to come first, as the inversion test reads the element; without an element
    // the normal form is painted. The alternate call passes 0 for direction and sequence, its
    // direction being carried by ALTERNATE_D. The normal call hands its arguments on unchanged. 57
    // is fixed in both, so ride type 58 draws the same stations.
    if (element != nullptr && track_element_is_inverted(element))
        paint_station<57 + TRACK_STATION_ALTERNATE, TYPE, ALTERNATE_D>(element, 0, height, 0);
    else
        paint_station<57, TYPE, D>(element, direction, height, sequence);
}
// The place in the array must equal the D of the painter, because the table picks by direction
// while each painter has its direction built in.
template <int TYPE>
constexpr std::array<TrackPainter, 4> STATION = {station<TYPE, 0>, station<TYPE, 1>, station<TYPE, 2>,
                                                 station<TYPE, 3>};
// Twelve painters, four to a type: type 1 at 0 to 3, type 2 at 4 to 7, type 3 at 8 to 11.
// STATION_ROWS takes them by position, so the order of the join matters.
constexpr auto STATION_PAINTERS = track_painters_join(STATION<1>, STATION<2>, STATION<3>);

// ---- Slopes and banks -----------------------------------------------------------------------------

// ---- Pairs of one-tile slopes ------------------------------------------------------------------

constexpr auto ONLY_225 = track_list_painters<pair_only_of<0>, 4>();
// Each index makes two pieces: the climb from pair_only_of and the same slope run downwards from
// pair_normal_of. Running it backwards swaps the bank's side, so the partner of 225 (up, onto a
// left bank) is 232 (down, off a right bank). Within this group of eight the partners' numbers add
// up to 457: 225 and 232, 226 and 231, 227 and 230, 228 and 229.
constexpr auto PAIR_232 = track_list_painters<pair_normal_of<0>, 4>();
constexpr auto ONLY_226 = track_list_painters<pair_only_of<1>, 4>();
constexpr auto PAIR_231 = track_list_painters<pair_normal_of<1>, 4>();
constexpr auto ONLY_227 = track_list_painters<pair_only_of<2>, 4>();
constexpr auto PAIR_230 = track_list_painters<pair_normal_of<2>, 4>();
constexpr auto ONLY_228 = track_list_painters<pair_only_of<3>, 4>();
constexpr auto PAIR_229 = track_list_painters<pair_normal_of<3>, 4>();
constexpr auto ONLY_110 = track_list_painters<pair_only_of<4>, 4>();
// The crossing holds here as well: 110, up with a left bank, pairs with 116, down with a right
// bank, and 111 pairs with 115. Matching 110 to 115 by their shared "left" would mirror the bank.
constexpr auto PAIR_116 = track_list_painters<pair_normal_of<4>, 4>();
constexpr auto ONLY_111 = track_list_painters<pair_only_of<5>, 4>();
constexpr auto PAIR_115 = track_list_painters<pair_normal_of<5>, 4>();
constexpr auto ONLY_233 = track_list_painters<pair_only_of<6>, 4>();
constexpr auto PAIR_240 = track_list_painters<pair_normal_of<6>, 4>();
constexpr auto ONLY_234 = track_list_painters<pair_only_of<7>, 4>();
constexpr auto PAIR_239 = track_list_painters<pair_normal_of<7>, 4>();
// The indices do not follow the track type numbers from here on: 6 and 7 are 233 and 234, 8 and 9
// are 241 and 242, and only then do 10 and 11 return to 235 and 236. An index can't be worked out
// from a type; look it up in this list.
constexpr auto ONLY_241 = track_list_painters<pair_only_of<8>, 4>();
constexpr auto PAIR_248 = track_list_painters<pair_normal_of<8>, 4>();
constexpr auto ONLY_242 = track_list_painters<pair_only_of<9>, 4>();
constexpr auto PAIR_247 = track_list_painters<pair_normal_of<9>, 4>();
constexpr auto ONLY_235 = track_list_painters<pair_only_of<10>, 4>();
constexpr auto PAIR_238 = track_list_painters<pair_normal_of<10>, 4>();
constexpr auto ONLY_236 = track_list_painters<pair_only_of<11>, 4>();
constexpr auto PAIR_237 = track_list_painters<pair_normal_of<11>, 4>();
constexpr auto ONLY_243 = track_list_painters<pair_only_of<12>, 4>();
constexpr auto PAIR_246 = track_list_painters<pair_normal_of<12>, 4>();
constexpr auto ONLY_244 = track_list_painters<pair_only_of<13>, 4>();
constexpr auto PAIR_245 = track_list_painters<pair_normal_of<13>, 4>();

// ---- The table -------------------------------------------------------------------------------------

constexpr TrackPaintMap REVERSED_3 = track_map_reversed(3);

// 249 types; those without a row paint nothing, types past 248 are outside the table.
constexpr auto DIAGONAL_PAINTERS =
    track_painters_join(SQUARE_141, SQUARE_142, SQUARE_143, SQUARE_144, SQUARE_145, SQUARE_146, SQUARE_147, SQUARE_148,
                        SQUARE_149, SQUARE_150, SQUARE_151, SQUARE_152, SQUARE_153);
// Each type fills 16 places, four directions of four tiles, in the order i = 4d + s that
// square_tile unpacks. SQUARE_148, seventh after 141, thus begins at 7 x 16 = 112. Leaving one out
// of the join would shift every later type.
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_SLOPED_TYPES, DIAGONAL_PAINTERS>();
// The template argument is the index into SLOPE_SHAPES, so shapes 0 to 5 stand for types 4 to 9,
// with four painters each: shape 3, type 7, holds places 12 to 15.
constexpr auto SLOPE_SET_PAINTERS = track_painters_join(
    tile_painters<slope_tile_of<0>, 4>(), tile_painters<slope_tile_of<1>, 4>(), tile_painters<slope_tile_of<2>, 4>(),
    tile_painters<slope_tile_of<3>, 4>(), tile_painters<slope_tile_of<4>, 4>(), tile_painters<slope_tile_of<5>, 4>());
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
// Here shape and type do not run in step: shapes 0 to 6 are types 18, 19, 24, 25, 26, 27 and 32.
// Shape 6, type 32, takes places 24 to 27.
constexpr auto BANK_SET_PAINTERS = track_painters_join(
    tile_painters<bank_tile_of<0>, 4>(), tile_painters<bank_tile_of<1>, 4>(), tile_painters<bank_tile_of<2>, 4>(),
    tile_painters<bank_tile_of<3>, 4>(), tile_painters<bank_tile_of<4>, 4>(), tile_painters<bank_tile_of<5>, 4>(),
    tile_painters<bank_tile_of<6>, 4>());
constexpr auto BANK_SET_ROWS = track_rows_family<TRACK_BANK_TYPES, BANK_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
// Only pieces with painters of their own are listed. Stations, sloped diagonals, one-tile slopes
// and flat banks come from the row families above. BANKED_SQUARE_PAINTERS[n] holds type 158 + n,
// so [13] is 171. The banked slopes going down have explicit rows because they use the
// pair_normal_of painters and not those of the climbs.
constexpr TrackPaintRow RT57_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, CURVE_17_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_RIGHT, CURVE_23_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_UP_LEFT, SLOPED_CURVE_34_PAINTERS),
    track_row(TRACK_TYPE_TURN_LARGE_UP_RIGHT, SLOPED_CURVE_35_PAINTERS),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, S_BEND_38),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, S_BEND_39),
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, QUARTER_43_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_RIGHT, QUARTER_45_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_UP_RIGHT, QUARTER_47_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_DOWN_RIGHT, QUARTER_49_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_UP_RIGHT, 8, GROUPS_88),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_DOWN_RIGHT, 8, GROUPS_90),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_UP_RIGHT, 14, GROUPS_92),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_DOWN_RIGHT, 14, GROUPS_94),
    track_row(TRACK_TYPE_TURN_TINY_STEEP_UP_RIGHT, TALL_96_PAINTERS),
    track_row(TRACK_TYPE_TURN_TINY_STEEP_DOWN_RIGHT, TALL_98_PAINTERS),
    track_row(TRACK_TYPE_BRAKES, LEVEL_99),
    track_row(TRACK_TYPE_QUARTER_HELIX_BANKED_UP_RIGHT, RAISED_103),
    track_row(TRACK_TYPE_QUARTER_HELIX_BANKED_DOWN_RIGHT, RAISED_105),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT, ONLY_110),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT, ONLY_111),
    track_row(TRACK_TYPE_ONE_PER_RIDE, POSTS_114_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_DOWN_BANK_LEFT, PAIR_115),
    track_row(TRACK_TYPE_GENTLE_DOWN_BANK_RIGHT, PAIR_116),
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, TO_DIAGONAL_133),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, TO_DIAGONAL_134),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_LEFT, BANKED_DIAGONAL_137),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_RIGHT, BANKED_DIAGONAL_138),
    track_row(TRACK_TYPE_DIAG_FLAT_TO_BANK_LEFT, BANKED_SQUARE_PAINTERS[0]),
    track_row(TRACK_TYPE_DIAG_FLAT_TO_BANK_RIGHT, BANKED_SQUARE_PAINTERS[1]),
    track_row(TRACK_TYPE_DIAG_BANK_LEFT_TO_FLAT, BANKED_SQUARE_PAINTERS[2]),
    track_row(TRACK_TYPE_DIAG_BANK_RIGHT_TO_FLAT, BANKED_SQUARE_PAINTERS[3]),
    track_row(TRACK_TYPE_DIAG_BANK_LEFT_TO_GENTLE_UP, BANKED_SQUARE_PAINTERS[4]),
    track_row(TRACK_TYPE_DIAG_BANK_RIGHT_TO_GENTLE_UP, BANKED_SQUARE_PAINTERS[5]),
    track_row(TRACK_TYPE_DIAG_GENTLE_UP_TO_BANK_LEFT, BANKED_SQUARE_PAINTERS[6]),
    track_row(TRACK_TYPE_DIAG_GENTLE_UP_TO_BANK_RIGHT, BANKED_SQUARE_PAINTERS[7]),
    track_row(TRACK_TYPE_DIAG_BANK_LEFT_TO_GENTLE_DOWN, BANKED_SQUARE_PAINTERS[8]),
    track_row(TRACK_TYPE_DIAG_BANK_RIGHT_TO_GENTLE_DOWN, BANKED_SQUARE_PAINTERS[9]),
    track_row(TRACK_TYPE_DIAG_GENTLE_DOWN_TO_BANK_LEFT, BANKED_SQUARE_PAINTERS[10]),
    track_row(TRACK_TYPE_DIAG_GENTLE_DOWN_TO_BANK_RIGHT, BANKED_SQUARE_PAINTERS[11]),
    track_row(TRACK_TYPE_DIAG_BANK_LEFT, BANKED_SQUARE_PAINTERS[12]),
    track_row(TRACK_TYPE_DIAG_BANK_RIGHT, BANKED_SQUARE_PAINTERS[13]),
    track_row_with_source(TRACK_TYPE_TWIST_FALLING_LEFT, 3, 0x3, RAISED_187, TRACK_TYPE_TWIST_RISING_LEFT, 2,
                          REVERSED_3),
    track_row_with_source(TRACK_TYPE_TWIST_FALLING_RIGHT, 3, 0x3, RAISED_188, TRACK_TYPE_TWIST_RISING_RIGHT, 2,
                          REVERSED_3),
    track_row_with_source(TRACK_TYPE_TWIST_RISING_LEFT, 3, 0x3, RAISED_189, TRACK_TYPE_TWIST_FALLING_LEFT, 2,
                          REVERSED_3),
    track_row_with_source(TRACK_TYPE_TWIST_RISING_RIGHT, 3, 0x3, RAISED_190, TRACK_TYPE_TWIST_FALLING_RIGHT, 2,
                          REVERSED_3),
    track_row(TRACK_TYPE_HALF_LOOP_TO_INVERTED_UP, TALL_191_PAINTERS),
    track_row(TRACK_TYPE_BLOCK_BRAKES, LEVEL_216),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_UP_RIGHT, RISING_218_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_DOWN_RIGHT, RISING_220_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_UP_LEFT, RISING_221_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_UP_RIGHT, RISING_222_PAINTERS),
    track_row(TRACK_TYPE_GENTLE_UP_TO_GENTLE_UP_BANK_LEFT, ONLY_225),
    track_row(TRACK_TYPE_GENTLE_UP_TO_GENTLE_UP_BANK_RIGHT, ONLY_226),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_GENTLE_UP, ONLY_227),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_GENTLE_UP, ONLY_228),
    track_row(TRACK_TYPE_GENTLE_DOWN_TO_GENTLE_DOWN_BANK_LEFT, PAIR_229),
    track_row(TRACK_TYPE_GENTLE_DOWN_TO_GENTLE_DOWN_BANK_RIGHT, PAIR_230),
    track_row(TRACK_TYPE_GENTLE_DOWN_BANK_LEFT_TO_GENTLE_DOWN, PAIR_231),
    track_row(TRACK_TYPE_GENTLE_DOWN_BANK_RIGHT_TO_GENTLE_DOWN, PAIR_232),
    track_row(TRACK_TYPE_BANK_LEFT_TO_GENTLE_UP_BANK_LEFT, ONLY_233),
    track_row(TRACK_TYPE_BANK_RIGHT_TO_GENTLE_UP_BANK_RIGHT, ONLY_234),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_BANK_LEFT, ONLY_235),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_BANK_RIGHT, ONLY_236),
    track_row(TRACK_TYPE_BANK_LEFT_TO_GENTLE_DOWN_BANK_LEFT, PAIR_237),
    track_row(TRACK_TYPE_BANK_RIGHT_TO_GENTLE_DOWN_BANK_RIGHT, PAIR_238),
    track_row(TRACK_TYPE_GENTLE_DOWN_BANK_LEFT_TO_BANK_LEFT, PAIR_239),
    track_row(TRACK_TYPE_GENTLE_DOWN_BANK_RIGHT_TO_BANK_RIGHT, PAIR_240),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_UP_BANK_LEFT, ONLY_241),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_UP_BANK_RIGHT, ONLY_242),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_FLAT, ONLY_243),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_FLAT, ONLY_244),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_DOWN_BANK_LEFT, PAIR_245),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_DOWN_BANK_RIGHT, PAIR_246),
    track_row(TRACK_TYPE_GENTLE_DOWN_BANK_LEFT_TO_FLAT, PAIR_247),
    track_row(TRACK_TYPE_GENTLE_DOWN_BANK_RIGHT_TO_FLAT, PAIR_248),
};

// Joins the five sets of rows and adds the types that are a listed one run the other way, such as
// 10 to 15 for the slopes 4 to 9. A change to a listed painter therefore shows in its reverse too.
constexpr auto RT57_TABLE_ROWS =
    track_rows_with_reverses<RT57_ROWS, STATION_ROWS, DIAGONAL_ROWS, SLOPE_SET_ROWS, BANK_SET_ROWS>();

}  // namespace

using Rt57Table = TrackPaintExpansion<RT57_TABLE_ROWS>;
// Both ride types expand the same table, so an edit to a row changes both. A painter's arguments
// are the element, direction, height and sequence, none of which names the ride type; a difference
// between 57 and 58 would need a table of its own.
TRACK_PAINT_RIDE_TYPE(57, Rt57Table);
TRACK_PAINT_RIDE_TYPE(58, Rt57Table);
