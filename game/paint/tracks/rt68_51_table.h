#pragma once
// The element table of ride types 68 and 51 over the families of rt68_51.h, for the ride
// type RT of the including file: its painters, then the rows both ride types share (every
// type to 248 but station type 3 and 68's four-tile type 123). Each ride type's file
// includes it inside its anonymous namespace, after rt68_51.h and `constexpr int RT`, and
// joins its own rows to RT68_51_SHARED_ROWS.

using namespace rt68_51;

constexpr auto FLAT = track_list_painters<level<RT, LEVEL_FLAT>, 4>();
constexpr auto BRAKES = by_axis<level<RT, LEVEL_BRAKES>>();
constexpr auto BOOSTER = by_axis<level<RT, LEVEL_BOOSTER>>();
constexpr auto BLOCK_BRAKES = by_axis<level<RT, LEVEL_BLOCK>>();
constexpr auto PHOTO_TRACK = track_list_painters<photo<RT>, 4>();
constexpr auto STATION_1 = station_painters<RT, 1>();
constexpr auto STATION_2 = station_painters<RT, 2>();
constexpr auto SLOPE_4 = track_list_painters<slope<RT, 4>, 4>();
constexpr auto SLOPE_5 = track_list_painters<slope<RT, 5>, 4>();
constexpr auto SLOPE_6 = track_list_painters<slope<RT, 6>, 4>();
constexpr auto SLOPE_7 = track_list_painters<slope<RT, 7>, 4>();
constexpr auto SLOPE_8 = track_list_painters<slope<RT, 8>, 4>();
constexpr auto SLOPE_9 = track_list_painters<slope<RT, 9>, 4>();
constexpr auto BANK_18 = track_list_painters<bank<RT, 18>, 4>();
constexpr auto BANK_19 = track_list_painters<bank<RT, 19>, 4>();
constexpr auto BANK_24 = track_list_painters<bank<RT, 24>, 4>();
constexpr auto BANK_25 = track_list_painters<bank<RT, 25>, 4>();
constexpr auto BANK_26 = track_list_painters<bank<RT, 26>, 4>();
constexpr auto BANK_27 = track_list_painters<bank<RT, 27>, 4>();
constexpr auto BANK_32 = track_list_painters<bank<RT, 32>, 4>();
constexpr auto TURN5_17 = track_list_painters<turn5<RT, 17>, 4 * 7>();
constexpr auto TURN5_23 = track_list_painters<turn5<RT, 23>, 4 * 7>();
constexpr auto TURN5_35 = track_list_painters<turn5<RT, 35>, 4 * 7>();
constexpr auto TURN5_37 = track_list_painters<turn5<RT, 37>, 4 * 7>();
constexpr auto TURN3_43 = track_list_painters<turn3<RT, 43>, 4 * 4>();
constexpr auto TURN3_45 = track_list_painters<turn3<RT, 45>, 4 * 4>();
constexpr auto TURN3_47 = track_list_painters<turn3<RT, 47>, 4 * 4>();
constexpr auto TURN3_49 = track_list_painters<turn3<RT, 49>, 4 * 4>();
constexpr auto HELIX_88 = track_list_painters<helix<RT, 88>, 4 * 4>();
constexpr auto HELIX_90 = track_list_painters<helix<RT, 90>, 4 * 4>();
constexpr auto HELIX_92 = track_list_painters<helix<RT, 92>, 4 * 7>();
constexpr auto HELIX_94 = track_list_painters<helix<RT, 94>, 4 * 7>();
constexpr auto STEEP_TURN_96 = track_list_painters<steep_turn<RT, 96>, 4>();
constexpr auto STEEP_TURN_98 = track_list_painters<steep_turn<RT, 98>, 4>();
constexpr auto S_BEND_38 = track_list_painters<s_bend<RT, 38>, 2 * 4>();
constexpr auto S_BEND_39 = track_list_painters<s_bend<RT, 39>, 2 * 4>();
constexpr auto BANKED_SLOPE_110 = track_list_painters<banked_slope<RT, 110>, 4>();
constexpr auto BANKED_SLOPE_111 = track_list_painters<banked_slope<RT, 111>, 4>();
constexpr auto BANKED_SLOPE_225 = track_list_painters<banked_slope<RT, 225>, 4>();
constexpr auto BANKED_SLOPE_226 = track_list_painters<banked_slope<RT, 226>, 4>();
constexpr auto BANKED_SLOPE_227 = track_list_painters<banked_slope<RT, 227>, 4>();
constexpr auto BANKED_SLOPE_228 = track_list_painters<banked_slope<RT, 228>, 4>();
constexpr auto BANKED_SLOPE_233 = track_list_painters<banked_slope<RT, 233>, 4>();
constexpr auto BANKED_SLOPE_234 = track_list_painters<banked_slope<RT, 234>, 4>();
constexpr auto BANKED_SLOPE_235 = track_list_painters<banked_slope<RT, 235>, 4>();
constexpr auto BANKED_SLOPE_236 = track_list_painters<banked_slope<RT, 236>, 4>();
constexpr auto BANKED_SLOPE_241 = track_list_painters<banked_slope<RT, 241>, 4>();
constexpr auto BANKED_SLOPE_242 = track_list_painters<banked_slope<RT, 242>, 4>();
constexpr auto BANKED_SLOPE_243 = track_list_painters<banked_slope<RT, 243>, 4>();
constexpr auto BANKED_SLOPE_244 = track_list_painters<banked_slope<RT, 244>, 4>();
constexpr auto SLOPED_TURN_218 = track_list_painters<sloped_turn<RT, 218>, 4 * 4>();
constexpr auto SLOPED_TURN_220 = track_list_painters<sloped_turn<RT, 220>, 4 * 4>();
constexpr auto SLOPED_TURN_222 = track_list_painters<sloped_turn<RT, 222>, 4 * 7>();
constexpr auto SLOPED_TURN_224 = track_list_painters<sloped_turn<RT, 224>, 4 * 7>();
constexpr auto LONG_118 = track_list_painters<long_transition<RT, 118>, 4 * 4>();
constexpr auto LONG_119 = track_list_painters<long_transition<RT, 119>, 4 * 4>();
constexpr auto EIGHTH_133 = track_list_painters<eighth<RT, 133>, 4 * 5>();
constexpr auto EIGHTH_134 = track_list_painters<eighth<RT, 134>, 4 * 5>();
constexpr auto EIGHTH_137 = track_list_painters<eighth<RT, 137>, 4 * 5>();
constexpr auto EIGHTH_138 = track_list_painters<eighth<RT, 138>, 4 * 5>();
#define RT68_51_DIAGONAL(n) constexpr auto DIAGONAL_##n = track_list_painters<diagonal<RT, n>, 4 * 4>()
RT68_51_DIAGONAL(141);
RT68_51_DIAGONAL(142);
RT68_51_DIAGONAL(143);
RT68_51_DIAGONAL(144);
RT68_51_DIAGONAL(145);
RT68_51_DIAGONAL(146);
RT68_51_DIAGONAL(147);
RT68_51_DIAGONAL(148);
RT68_51_DIAGONAL(149);
RT68_51_DIAGONAL(150);
RT68_51_DIAGONAL(151);
RT68_51_DIAGONAL(152);
RT68_51_DIAGONAL(153);
RT68_51_DIAGONAL(158);
RT68_51_DIAGONAL(159);
RT68_51_DIAGONAL(160);
RT68_51_DIAGONAL(161);
RT68_51_DIAGONAL(162);
RT68_51_DIAGONAL(163);
RT68_51_DIAGONAL(164);
RT68_51_DIAGONAL(165);
RT68_51_DIAGONAL(166);
RT68_51_DIAGONAL(167);
RT68_51_DIAGONAL(168);
RT68_51_DIAGONAL(169);
RT68_51_DIAGONAL(170);
RT68_51_DIAGONAL(171);
#undef RT68_51_DIAGONAL

constexpr TrackPaintMap REVERSED_4 = track_map_reversed(4);

constexpr TrackPaintRow RT68_51_SHARED_ROWS[] = {
    // Level track and stations.
    track_row(0, FLAT),
    track_row(1, STATION_1),
    track_row(2, STATION_2),
    track_row(99, BRAKES),
    track_row(100, BOOSTER),
    track_row(114, PHOTO_TRACK),
    track_row(216, BLOCK_BRAKES),
    // Straight slopes; down is up the other way.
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
    // Five-tile quarter turns, flat, banked and sloped; left turns are right turns turned.
    track_row_reversed(16),
    track_row(17, 7, TURN5_17),
    track_row_reversed(22),
    track_row(23, 7, TURN5_23),
    track_row_reversed(34),
    track_row(35, 7, TURN5_35),
    track_row_reversed(36),
    track_row(37, 7, TURN5_37),
    // Bank transitions and banked straight track.
    track_row(18, BANK_18),
    track_row(19, BANK_19),
    track_row_reversed(20),
    track_row_reversed(21),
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
    // S-bends.
    track_row_with_source(38, 4, 0x3, S_BEND_38, 38, 2, REVERSED_4),
    track_row_with_source(39, 4, 0x3, S_BEND_39, 39, 2, REVERSED_4),
    // Three-tile quarter turns.
    track_row_reversed(42),
    track_row(43, 4, TURN3_43),
    track_row_reversed(44),
    track_row(45, 4, TURN3_45),
    track_row_reversed(46),
    track_row(47, 4, TURN3_47),
    track_row_reversed(48),
    track_row(49, 4, TURN3_49),
    // Helixes: the second quarter is the first's painters a direction on.
    track_row_reversed(87),
    track_row_ring(88, 8, HELIX_88),
    track_row_reversed(89),
    track_row_ring(90, 8, HELIX_90),
    track_row_reversed(91),
    track_row_ring(92, 14, HELIX_92),
    track_row_reversed(93),
    track_row_ring(94, 14, HELIX_94),
    // Steep one-tile turns.
    track_row_reversed(95),
    track_row(96, STEEP_TURN_96),
    track_row_reversed(97),
    track_row(98, STEEP_TURN_98),
    // Single-tile banked slopes.
    track_row(110, BANKED_SLOPE_110),
    track_row(111, BANKED_SLOPE_111),
    track_row_reversed(115),
    track_row_reversed(116),
    // Long-base steep transitions.
    track_row(118, 4, LONG_118),
    track_row(119, 4, LONG_119),
    track_row_reversed(121),
    track_row_reversed(122),
    // Eighth turns and the flat diagonal.
    track_row(133, 5, EIGHTH_133),
    track_row(134, 5, EIGHTH_134),
    track_row_reversed(135),
    track_row_reversed(136),
    track_row(137, 5, EIGHTH_137),
    track_row(138, 5, EIGHTH_138),
    track_row_reversed(139),
    track_row_reversed(140),
    track_row(141, 4, DIAGONAL_141),
    // Diagonal slopes.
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
    // Diagonal banked track.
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
    // Banked turns on slopes.
    track_row_reversed(217),
    track_row(218, 4, SLOPED_TURN_218),
    track_row_reversed(219),
    track_row(220, 4, SLOPED_TURN_220),
    track_row_reversed(221),
    track_row(222, 7, SLOPED_TURN_222),
    track_row_reversed(223),
    track_row(224, 7, SLOPED_TURN_224),
    // Banked slope transitions: 229 to 232, 237 to 240 and 245 to 248 are the four before
    // them the other way, in reverse order.
    track_row(225, BANKED_SLOPE_225),
    track_row(226, BANKED_SLOPE_226),
    track_row(227, BANKED_SLOPE_227),
    track_row(228, BANKED_SLOPE_228),
    track_row_reversed(229),
    track_row_reversed(230),
    track_row_reversed(231),
    track_row_reversed(232),
    track_row(233, BANKED_SLOPE_233),
    track_row(234, BANKED_SLOPE_234),
    track_row(235, BANKED_SLOPE_235),
    track_row(236, BANKED_SLOPE_236),
    track_row_reversed(237),
    track_row_reversed(238),
    track_row_reversed(239),
    track_row_reversed(240),
    track_row(241, BANKED_SLOPE_241),
    track_row(242, BANKED_SLOPE_242),
    track_row(243, BANKED_SLOPE_243),
    track_row(244, BANKED_SLOPE_244),
    track_row_reversed(245),
    track_row_reversed(246),
    track_row_reversed(247),
    track_row_reversed(248),
};

// A ride type's rows: the shared ones and its own.
template <size_t N>
constexpr std::array<TrackPaintRow, std::size(RT68_51_SHARED_ROWS) + N> rt68_51_rows(const TrackPaintRow (&own)[N]) {
    std::array<TrackPaintRow, std::size(RT68_51_SHARED_ROWS) + N> rows{};
    size_t i = 0;
    for (const TrackPaintRow& r : RT68_51_SHARED_ROWS)
        rows[i++] = r;
    for (const TrackPaintRow& r : own)
        rows[i++] = r;
    return rows;
}
