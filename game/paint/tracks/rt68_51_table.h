/*
 * Builds, at compile time, the painter arrays and track rows that a ride type's file registers.
 * Each family template of rt68_51.h is instantiated with the including file's RT, so both ride
 * types get the same set of rows, but painters made for their own number. The arrays feed
 * RT68_51_SHARED_ROWS, and rt68_51_rows then appends the rows that only one ride type has. The
 * diagonal types take a separate path and reach the registration as DIAGONAL_ROWS. Since the guard
 * lets this text in once per translation unit, one .cpp can build the table for a single RT.
 */
#pragma once
// The element table of ride types 68 and 51 over the families of rt68_51.h, for the ride
// type RT of the including file: its painters, then the rows both ride types share (every
// type to 248 but station type 3 and 68's four-tile type 123). Each ride type's file
// includes it inside its anonymous namespace, after rt68_51.h and `constexpr int RT`, and
// joins its own rows to RT68_51_SHARED_ROWS and DIAGONAL_ROWS.

using namespace rt68_51;

// The second template argument is the number of painters, which is directions times tiles per
// direction. A one-tile piece therefore needs 4, one for each direction.
constexpr auto FLAT = track_list_painters<level<RT, LEVEL_FLAT>, 4>();
constexpr auto BRAKES = by_axis<level<RT, LEVEL_BRAKES>>();
constexpr auto BOOSTER = by_axis<level<RT, LEVEL_BOOSTER>>();
constexpr auto BLOCK_BRAKES = by_axis<level<RT, LEVEL_BLOCK>>();
constexpr auto PHOTO_TRACK = track_list_painters<photo<RT>, 4>();
// Only station types 1 and 2 are built here. Type 3 is not shared, so ride type 68 makes its own
// STATION_3 and lists it among its own rows.
constexpr auto STATION_1 = station_painters<RT, 1>();
constexpr auto STATION_2 = station_painters<RT, 2>();
// The number in a name and in its template argument is the track type, and it has to agree with
// the type named in the matching row below. These are all climbing or levelling pieces: a descent
// is the same piece entered from its other end, so it gets no painters of its own.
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
// Only the left bank is built. A straight piece banked left is banked right when run from the
// other end, so one set of painters covers both.
constexpr auto BANK_32 = track_list_painters<bank<RT, 32>, 4>();
// A five-tile turn has seven sequence numbers per direction, because the corner tiles it only
// brushes are counted too. Painters lie direction by direction, so direction 2, sequence 3 is
// entry 2 * 7 + 3 = 17 of 28.
constexpr auto TURN5_17 = track_list_painters<turn5<RT, 17>, 4 * 7>();
constexpr auto TURN5_23 = track_list_painters<turn5<RT, 23>, 4 * 7>();
constexpr auto TURN5_35 = track_list_painters<turn5<RT, 35>, 4 * 7>();
constexpr auto TURN5_37 = track_list_painters<turn5<RT, 37>, 4 * 7>();
constexpr auto TURN3_43 = track_list_painters<turn3<RT, 43>, 4 * 4>();
constexpr auto TURN3_45 = track_list_painters<turn3<RT, 45>, 4 * 4>();
// Up-right and down-right both need painters. Running an up-right turn backwards gives a down-left
// turn, never a down-right one, so neither can stand in for the other.
constexpr auto TURN3_47 = track_list_painters<turn3<RT, 47>, 4 * 4>();
constexpr auto TURN3_49 = track_list_painters<turn3<RT, 49>, 4 * 4>();
// A half helix has twice as many sequences as are built here: 8 for the small ones, 14 for the
// large. Only the first quarter is made, and track_row_ring finds the second in the next
// direction's painters. For the small helix, direction 3, sequence 5 would be entry 3 * 4 + 5 =
// 17, which wraps round the 16 to entry 1.
constexpr auto HELIX_88 = track_list_painters<helix<RT, 88>, 4 * 4>();
constexpr auto HELIX_90 = track_list_painters<helix<RT, 90>, 4 * 4>();
constexpr auto HELIX_92 = track_list_painters<helix<RT, 92>, 4 * 7>();
constexpr auto HELIX_94 = track_list_painters<helix<RT, 94>, 4 * 7>();
constexpr auto STEEP_TURN_96 = track_list_painters<steep_turn<RT, 96>, 4>();
constexpr auto STEEP_TURN_98 = track_list_painters<steep_turn<RT, 98>, 4>();
// Two directions of four tiles are enough, as track_row_both_ends gets directions 2 and 3 by
// running these backwards. A plain track_row would not suit an array of this half length.
constexpr auto S_BEND_38 = track_list_painters<s_bend<RT, 38>, 2 * 4>();
constexpr auto S_BEND_39 = track_list_painters<s_bend<RT, 39>, 2 * 4>();
constexpr auto BANKED_SLOPE_110 = track_list_painters<banked_slope<RT, 110>, 4>();
constexpr auto BANKED_SLOPE_111 = track_list_painters<banked_slope<RT, 111>, 4>();
// The gaps in the numbering are the reversed pieces. Reverse order means 229 is 228 run the other
// way and 232 is 225 run the other way; likewise 240 pairs with 233 and 248 with 241.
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
// Five sequences per direction, so direction 1, sequence 4 is entry 9 of 20. The turns that leave
// the diagonal are these entered from the other end.
constexpr auto EIGHTH_133 = track_list_painters<eighth<RT, 133>, 4 * 5>();
constexpr auto EIGHTH_134 = track_list_painters<eighth<RT, 134>, 4 * 5>();
constexpr auto EIGHTH_137 = track_list_painters<eighth<RT, 137>, 4 * 5>();
constexpr auto EIGHTH_138 = track_list_painters<eighth<RT, 138>, 4 * 5>();
// Sixteen painters per diagonal type, four directions of four tiles, laid end to end in the order
// of TRACK_DIAGONAL_TYPES. The count follows that list's length.
constexpr auto DIAGONAL_PAINTERS = track_list_painters<diagonal<RT>, 16 * std::size(TRACK_DIAGONAL_TYPES)>();
// Pairs each type in the list with its own block of sixteen, so the list and the painters must
// keep the same order. rt68_51_rows does not include these rows; the ride type's file has to pass
// them to its registration itself.
constexpr auto DIAGONAL_ROWS = track_rows_family<TRACK_DIAGONAL_TYPES, DIAGONAL_PAINTERS>();

// A change to a row here reaches both ride types. The diagonal headings below have no rows beneath
// them because those types come in through DIAGONAL_ROWS.
constexpr TrackPaintRow RT68_51_SHARED_ROWS[] = {
    // Level track and stations.
    track_row(TRACK_TYPE_FLAT, FLAT),
    track_row(TRACK_TYPE_STATION_FRONT, STATION_1),
    track_row(TRACK_TYPE_STATION_BACK, STATION_2),
    track_row(TRACK_TYPE_BRAKES, BRAKES),
    track_row(TRACK_TYPE_BOOSTER, BOOSTER),
    track_row(TRACK_TYPE_ONE_PER_RIDE, PHOTO_TRACK),
    track_row(TRACK_TYPE_BLOCK_BRAKES, BLOCK_BRAKES),
    // Straight slopes; down is up the other way.
    track_row(TRACK_TYPE_GENTLE_UP, SLOPE_4),
    track_row(TRACK_TYPE_STEEP_UP, SLOPE_5),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_UP, SLOPE_6),
    track_row(TRACK_TYPE_GENTLE_TO_STEEP_UP, SLOPE_7),
    track_row(TRACK_TYPE_STEEP_TO_GENTLE_UP, SLOPE_8),
    track_row(TRACK_TYPE_GENTLE_UP_TO_FLAT, SLOPE_9),
    // Five-tile quarter turns, flat, banked and sloped; left turns are right turns turned.
    track_row(TRACK_TYPE_TURN_LARGE_RIGHT, TURN5_17),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_RIGHT, TURN5_23),
    track_row(TRACK_TYPE_TURN_LARGE_UP_RIGHT, TURN5_35),
    track_row(TRACK_TYPE_TURN_LARGE_DOWN_RIGHT, TURN5_37),
    // Bank transitions and banked straight track.
    track_row(TRACK_TYPE_FLAT_TO_BANK_LEFT, BANK_18),
    track_row(TRACK_TYPE_FLAT_TO_BANK_RIGHT, BANK_19),
    track_row(TRACK_TYPE_BANK_LEFT_TO_GENTLE_UP, BANK_24),
    track_row(TRACK_TYPE_BANK_RIGHT_TO_GENTLE_UP, BANK_25),
    track_row(TRACK_TYPE_GENTLE_UP_TO_BANK_LEFT, BANK_26),
    track_row(TRACK_TYPE_GENTLE_UP_TO_BANK_RIGHT, BANK_27),
    track_row(TRACK_TYPE_BANK_LEFT, BANK_32),
    // S-bends.
    track_row_both_ends(TRACK_TYPE_S_BEND_LEFT, S_BEND_38),
    track_row_both_ends(TRACK_TYPE_S_BEND_RIGHT, S_BEND_39),
    // Three-tile quarter turns.
    track_row(TRACK_TYPE_TURN_SMALL_RIGHT, TURN3_43),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_RIGHT, TURN3_45),
    track_row(TRACK_TYPE_TURN_SMALL_UP_RIGHT, TURN3_47),
    track_row(TRACK_TYPE_TURN_SMALL_DOWN_RIGHT, TURN3_49),
    // Helixes: the second quarter is the first's painters a direction on.
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_UP_RIGHT, 8, HELIX_88),
    track_row_ring(TRACK_TYPE_HALF_HELIX_SMALL_DOWN_RIGHT, 8, HELIX_90),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_UP_RIGHT, 14, HELIX_92),
    track_row_ring(TRACK_TYPE_HALF_HELIX_LARGE_DOWN_RIGHT, 14, HELIX_94),
    // Steep one-tile turns.
    track_row(TRACK_TYPE_TURN_TINY_STEEP_UP_RIGHT, STEEP_TURN_96),
    track_row(TRACK_TYPE_TURN_TINY_STEEP_DOWN_RIGHT, STEEP_TURN_98),
    // Single-tile banked slopes.
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT, BANKED_SLOPE_110),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT, BANKED_SLOPE_111),
    // Long-base steep transitions.
    track_row(TRACK_TYPE_LONG_FLAT_TO_STEEP_UP, LONG_118),
    track_row(TRACK_TYPE_LONG_STEEP_UP_TO_FLAT, LONG_119),
    // Eighth turns and the flat diagonal.
    track_row(TRACK_TYPE_TO_DIAGONAL_LEFT, EIGHTH_133),
    track_row(TRACK_TYPE_TO_DIAGONAL_RIGHT, EIGHTH_134),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_LEFT, EIGHTH_137),
    track_row(TRACK_TYPE_BANKED_TO_DIAGONAL_RIGHT, EIGHTH_138),
    // Diagonal slopes.
    // Diagonal banked track.
    // Banked turns on slopes.
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_UP_RIGHT, SLOPED_TURN_218),
    track_row(TRACK_TYPE_BANKED_TURN_SMALL_DOWN_RIGHT, SLOPED_TURN_220),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_UP_RIGHT, SLOPED_TURN_222),
    track_row(TRACK_TYPE_BANKED_TURN_LARGE_DOWN_RIGHT, SLOPED_TURN_224),
    // Banked slope transitions: 229 to 232, 237 to 240 and 245 to 248 are the four before
    // them the other way, in reverse order.
    track_row(TRACK_TYPE_GENTLE_UP_TO_GENTLE_UP_BANK_LEFT, BANKED_SLOPE_225),
    track_row(TRACK_TYPE_GENTLE_UP_TO_GENTLE_UP_BANK_RIGHT, BANKED_SLOPE_226),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_GENTLE_UP, BANKED_SLOPE_227),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_GENTLE_UP, BANKED_SLOPE_228),
    track_row(TRACK_TYPE_BANK_LEFT_TO_GENTLE_UP_BANK_LEFT, BANKED_SLOPE_233),
    track_row(TRACK_TYPE_BANK_RIGHT_TO_GENTLE_UP_BANK_RIGHT, BANKED_SLOPE_234),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_BANK_LEFT, BANKED_SLOPE_235),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_BANK_RIGHT, BANKED_SLOPE_236),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_UP_BANK_LEFT, BANKED_SLOPE_241),
    track_row(TRACK_TYPE_FLAT_TO_GENTLE_UP_BANK_RIGHT, BANKED_SLOPE_242),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_LEFT_TO_FLAT, BANKED_SLOPE_243),
    track_row(TRACK_TYPE_GENTLE_UP_BANK_RIGHT_TO_FLAT, BANKED_SLOPE_244),
};

// A ride type's rows: the shared ones and its own.
template <size_t N>
constexpr std::array<TrackPaintRow, std::size(RT68_51_SHARED_ROWS) + N> rt68_51_rows(const TrackPaintRow (&own)[N]) {
    // N is deduced from the caller's array, so the result has exactly one slot per row; ride type
    // 68, with two rows of its own, gets the shared count plus 2.
    std::array<TrackPaintRow, std::size(RT68_51_SHARED_ROWS) + N> rows{};
    // One index runs through both loops, so the ride type's own rows start right after the last
    // shared one.
    size_t i = 0;
    for (const TrackPaintRow& r : RT68_51_SHARED_ROWS)
        rows[i++] = r;
    // Rows are appended as they are, with no merging or replacing, so an own row should name a
    // type that the shared table does not already hold.
    for (const TrackPaintRow& r : own)
        rows[i++] = r;
    return rows;
}
