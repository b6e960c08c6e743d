// Ride types 62 and 64: one table of track on metal columns of type 11. Most pieces have an
// upright and an alternate form (byte 6 bit 2): an upright painter hands an element of the
// alternate form to its alternate painter, which draws the track 24 higher from a block of
// its own and takes its segments before its column, so the column stands aside on a
// crossbeam and reaches past the track. Tiles without track and the one-form pieces paint
// the same in either form.
#include <array>

#include "game/map/tile_element.h"
#include "game/paint/tracks/rt62_bends.h"
#include "game/paint/tracks/rt62_diagonal.h"
#include "game/paint/tracks/rt62_half_turns.h"
#include "game/paint/tracks/rt62_slopes.h"
#include "game/paint/tracks/rt62_steep.h"
#include "game/paint/tracks/rt62_to_diagonal.h"
#include "game/paint/tracks/rt62_transitions.h"
#include "game/paint/tracks/rt62_turns.h"
#include "game/paint/tracks/station_track.h"
#include "game/paint/tracks/track_paint_op_list.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_row_families.h"

namespace {

using List = TrackPaintOpList<6>;
constexpr uint8_t T = TRACK_COLOUR_T;
constexpr int SUPPORT = 11;
constexpr int ALTERNATE_Z = 24;
constexpr int ALTERNATE_SUPPORT_Z = 33;

// ---- Alternate forms of the level pieces (one painter per axis) ------------------------------------

// Track type 0's, with its lift images 2 on.
constexpr List alternate_flat(int a) {
    List l;
    l.Add(track_op_box(T, 26602 + uint32_t(a), ALTERNATE_Z, {0, 0}, track_axis_lengths(a, 32, 20, 2),
                       track_axis_box(a, 0, 6, -2), track_lift(2)));
    l.Add(track_op_block(track_straight_segs(a)));
    l.Add(track_op_metal_alternate(4, SUPPORT, ALTERNATE_SUPPORT_Z));
    l.Add(track_op_tunnel(a, 0));
    l.Add(track_op_general(32));
    return l;
}
// Track types 99 and 216 share theirs.
constexpr List alternate_special(int a) {
    List l;
    l.Add(track_op_box(T, 26606 + uint32_t(a), ALTERNATE_Z, {0, 0}, track_axis_lengths(a, 32, 20, 4),
                       track_axis_box(a, 0, 6)));
    l.Add(track_op_block(track_straight_segs(a)));
    l.Add(track_op_metal_alternate(4, SUPPORT, ALTERNATE_SUPPORT_Z));
    l.Add(track_op_tunnel(a, 0));
    l.Add(track_op_general(32));
    return l;
}
constexpr auto ALTERNATE_FLAT = track_list_painters<alternate_flat, 2>();
constexpr auto ALTERNATE_SPECIAL = track_list_painters<alternate_special, 2>();

// ---- Upright level pieces (track types 0, 99, 216) -------------------------------------------------

// The track sprite of one direction, its column, segments and tunnel; first the hand-over.
constexpr List level(TrackPainter alternate, uint32_t image, int d, TrackPaintVariant variant, uint8_t column) {
    List l;
    l.Add(track_op_hand_over(alternate));
    l.Add(track_op_box(T, image, 0, {0, 0}, track_axis_lengths(d, 32, 20, 4), track_axis_box(d, 0, 6), variant));
    TrackPaintOp support = track_op_metal(4, SUPPORT);
    support.m_Op = column;
    l.Add(support);
    l.Add(track_op_block(track_straight_segs(d)));
    l.Add(track_op_tunnel(d & 1, 0));
    l.Add(track_op_general(32));
    return l;
}
// Track type 0 with its lift images: 2 on in directions 0 and 1, 4 on in 2 and 3.
constexpr List flat(int d) {
    return level(ALTERNATE_FLAT[size_t(d & 1)], 16259 + uint32_t(d & 1), d, track_lift(d < 2 ? 2 : 4),
                 TRACK_OP_METAL_ALTERNATE);
}
constexpr List special_99(int d) {
    return level(ALTERNATE_SPECIAL[size_t(d & 1)], 16265 + uint32_t(d & 1), d, {}, TRACK_OP_METAL_ALTERNATE);
}
// Track type 216 draws track type 1's images (2 on while the block is closed) on a column on
// every tile.
constexpr List special_216(int d) {
    return level(ALTERNATE_SPECIAL[size_t(d & 1)], 16267 + uint32_t(d & 1), d, track_block_closed(2), TRACK_OP_METAL);
}
constexpr auto FLAT = track_list_painters<flat, 4>();
constexpr auto SPECIAL_99 = track_list_painters<special_99, 4>();
constexpr auto SPECIAL_216 = track_list_painters<special_216, 4>();

// ---- Stations (track types 1, 2, 3) ---------------------------------------------------------------

template <int TYPE, int D>
void station(const TileElement* element, int32_t direction, int32_t height, int32_t sequence) {
    if (element != nullptr && track_element_is_inverted(element))
        paint_station<62 + TRACK_STATION_ALTERNATE, TYPE, D>(element, 0, height, 0);
    else
        paint_station<62, TYPE, D>(element, direction, height, sequence);
}
template <int TYPE>
constexpr std::array<TrackPainter, 4> STATION = {station<TYPE, 0>, station<TYPE, 1>, station<TYPE, 2>,
                                                 station<TYPE, 3>};
constexpr auto STATION_PAINTERS = track_painters_join(STATION<1>, STATION<2>, STATION<3>);

// ---- The table -------------------------------------------------------------------------------------

// The other families of the table land in their own files of the group; until then their
// types paint nothing.
using namespace rt62;
constexpr auto SLOPE_SET_PAINTERS = track_painters_join(SLOPE_4, SLOPE_5, SLOPE_6, SLOPE_7, SLOPE_8, SLOPE_9);
constexpr auto SLOPE_SET_ROWS = track_rows_family<TRACK_SLOPE_TYPES, SLOPE_SET_PAINTERS>();
constexpr auto BANK_SET_PAINTERS = track_painters_join(BANK_18, BANK_19, BANK_24, BANK_25, BANK_26, BANK_27, BANK_32);
constexpr auto BANK_SET_ROWS = track_rows_family<TRACK_BANK_TYPES, BANK_SET_PAINTERS>();
constexpr auto STATION_ROWS = track_rows_family<TRACK_STATION_TYPES, STATION_PAINTERS>();
constexpr TrackPaintRow RT62_ROWS[] = {
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, CURVE_17),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_RIGHT, CURVE_23),
    track_row(TRACK_TYPE_TURN_LARGE_UP_RIGHT, CURVE_35),
    track_row(TRACK_TYPE_TURN_LARGE_DOWN_RIGHT, CURVE_37),
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, BEND_38),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, BEND_39),
    track_row_both_ends(TRACK_TYPE_LOOP_LEFT, LOOP_40),
    track_row_both_ends(TRACK_TYPE_LOOP_RIGHT, LOOP_41),
    track_row(TRACK_TYPE_TURN_SMALL_LEFT, TURN_42_PAINTERS),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_LEFT, TURN_44_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_UP_LEFT, TURN_46_PAINTERS),
    track_row(TRACK_TYPE_TURN_SMALL_UP_RIGHT, TURN_47_PAINTERS),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_UP_RIGHT, 8, HALF_A),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_DOWN_RIGHT, 8, HALF_B),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_UP_RIGHT, 14, HALF_C),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_DOWN_RIGHT, 14, HALF_D),
    track_row(TRACK_TYPE_TURN_TINY_STEEP_UP_RIGHT, STEEP_TURN_96),
    track_row(TRACK_TYPE_TURN_TINY_STEEP_DOWN_RIGHT, STEEP_TURN_98),
    track_row(TRACK_TYPE_BRAKES, SPECIAL_99),
    track_row(TRACK_TYPE_ONE_PER_RIDE, POSTS_114),
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, TO_DIAGONAL_133),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, TO_DIAGONAL_134),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_LEFT, TO_DIAGONAL_137),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_RIGHT, TO_DIAGONAL_138),
    track_row(TRACK_TYPE_TWIST_FALLING_LEFT, TRANSITION_187_PAINTERS),
    track_row(TRACK_TYPE_TWIST_FALLING_RIGHT, TRANSITION_188_PAINTERS),
    track_row(TRACK_TYPE_HALF_LOOP_TO_INVERTED_UP, TRANSITION_191_PAINTERS),
    track_row(TRACK_TYPE_CORKSCREW_INVERTING_UP_LEFT, TRANSITION_193_PAINTERS),
    track_row(TRACK_TYPE_CORKSCREW_INVERTING_UP_RIGHT, TRANSITION_194_PAINTERS),
    track_row(TRACK_TYPE_BLOCK_BRAKES, SPECIAL_216),
};

constexpr auto RT62_TABLE_ROWS =
    track_rows_with_reverses<RT62_ROWS, STATION_ROWS, DIAGONAL_ROWS, SLOPE_SET_ROWS, BANK_SET_ROWS>();

}  // namespace

using Rt62Table = TrackPaintExpansion<RT62_TABLE_ROWS>;
TRACK_PAINT_RIDE_TYPE(62, Rt62Table);
TRACK_PAINT_RIDE_TYPE(64, Rt62Table);
