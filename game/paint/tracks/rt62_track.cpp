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
constexpr auto STATION_1 = STATION<1>;
constexpr auto STATION_2 = STATION<2>;
constexpr auto STATION_3 = STATION<3>;

// ---- The table -------------------------------------------------------------------------------------

// The other families of the table land in their own files of the group; until then their
// types paint nothing.
using namespace rt62;
constexpr TrackPaintRow RT62_ROWS[] = {
    track_row(0, FLAT),
    track_row(1, STATION_1),
    track_row(2, STATION_2),
    track_row(3, STATION_3),
    track_row(4, SLOPE_4),
    track_row(5, SLOPE_5),
    track_row(6, SLOPE_6),
    track_row(7, SLOPE_7),
    track_row(8, SLOPE_8),
    track_row(9, SLOPE_9),
    track_row_reversed(10),
    track_row_reversed(11),
    track_row_reversed(12),
    track_row_reversed(13),
    track_row_reversed(14),
    track_row_reversed(15),
    track_row_reversed(16),
    track_row(17, 7, CURVE_17),
    track_row(18, BANK_18),
    track_row(19, BANK_19),
    track_row_reversed(20),
    track_row_reversed(21),
    track_row_reversed(22),
    track_row(23, 7, CURVE_23),
    track_row(24, BANK_24),
    track_row(25, BANK_25),
    track_row(26, BANK_26),
    track_row(27, BANK_27),
    track_row_reversed(28),
    track_row_reversed(29),
    track_row_reversed(30),
    track_row_reversed(31),
    track_row(32, BANK_32),
    track_row_reversed(33),
    track_row_reversed(34),
    track_row(35, 7, CURVE_35),
    track_row_reversed(36),
    track_row(37, 7, CURVE_37),
    track_row_with_source(38, 4, 0x3, BEND_38, 38, 2, track_map_reversed(4)),
    track_row_with_source(39, 4, 0x3, BEND_39, 39, 2, track_map_reversed(4)),
    track_row_with_source(40, 10, 0x3, LOOP_40, 40, 2, track_map_reversed(10)),
    track_row_with_source(41, 10, 0x3, LOOP_41, 41, 2, track_map_reversed(10)),
    track_row(42, 4, TURN_42_PAINTERS),
    track_row_reversed(43),
    track_row(44, 4, TURN_44_PAINTERS),
    track_row_reversed(45),
    track_row(46, 4, TURN_46_PAINTERS),
    track_row(47, 4, TURN_47_PAINTERS),
    track_row_reversed(48),
    track_row_reversed(49),
    track_row_reversed(87),
    track_row_ring(88, 8, HALF_A),
    track_row_reversed(89),
    track_row_ring(90, 8, HALF_B),
    track_row_reversed(91),
    track_row_ring(92, 14, HALF_C),
    track_row_reversed(93),
    track_row_ring(94, 14, HALF_D),
    track_row_reversed(95),
    track_row(96, STEEP_TURN_96),
    track_row_reversed(97),
    track_row(98, STEEP_TURN_98),
    track_row(99, SPECIAL_99),
    track_row(114, POSTS_114),
    track_row(133, 5, TO_DIAGONAL_133),
    track_row(134, 5, TO_DIAGONAL_134),
    track_row_reversed(135),
    track_row_reversed(136),
    track_row(137, 5, TO_DIAGONAL_137),
    track_row(138, 5, TO_DIAGONAL_138),
    track_row_reversed(139),
    track_row_reversed(140),
    track_row(141, 4, DIAGONAL_141),
    track_row(142, 4, DIAGONAL_142),
    track_row(143, 4, DIAGONAL_143),
    track_row(144, 4, DIAGONAL_144),
    track_row(145, 4, DIAGONAL_145),
    track_row(146, 4, DIAGONAL_146),
    track_row(147, 4, DIAGONAL_147),
    track_row(148, 4, DIAGONAL_148),
    track_row(149, 4, DIAGONAL_149),
    track_row(150, 4, DIAGONAL_150),
    track_row(151, 4, DIAGONAL_151),
    track_row(152, 4, DIAGONAL_152),
    track_row(153, 4, DIAGONAL_153),
    track_row(158, 4, DIAGONAL_158),
    track_row(159, 4, DIAGONAL_159),
    track_row(160, 4, DIAGONAL_160),
    track_row(161, 4, DIAGONAL_161),
    track_row(162, 4, DIAGONAL_162),
    track_row(163, 4, DIAGONAL_163),
    track_row(164, 4, DIAGONAL_164),
    track_row(165, 4, DIAGONAL_165),
    track_row(166, 4, DIAGONAL_166),
    track_row(167, 4, DIAGONAL_167),
    track_row(168, 4, DIAGONAL_168),
    track_row(169, 4, DIAGONAL_169),
    track_row(170, 4, DIAGONAL_170),
    track_row(171, 4, DIAGONAL_171),
    track_row(187, 3, TRANSITION_187_PAINTERS),
    track_row(188, 3, TRANSITION_188_PAINTERS),
    track_row_reversed(189),
    track_row_reversed(190),
    track_row(191, 4, TRANSITION_191_PAINTERS),
    track_row_reversed(192),
    track_row(193, 3, TRANSITION_193_PAINTERS),
    track_row(194, 3, TRANSITION_194_PAINTERS),
    track_row_reversed(195),
    track_row_reversed(196),
    track_row(216, SPECIAL_216),
};

}  // namespace

using Rt62Table = TrackPaintExpansion<RT62_ROWS>;
TRACK_PAINT_RIDE_TYPE(62, Rt62Table);
TRACK_PAINT_RIDE_TYPE(64, Rt62Table);
