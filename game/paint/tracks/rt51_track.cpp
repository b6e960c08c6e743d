// Ride type 51: a tracked coaster of 172 track types, loops, vertical and two-layer track
// among them; the families it shares with ride type 68 are in rt68_51.h.
#include "game/paint/tracks/rt51_families.h"
#include "game/paint/tracks/rt68_51.h"

namespace {

// The table header below is included inside this unnamed namespace and after RT, so its text sees
// this RT and the names it declares stay local to this ride type.
constexpr int RT = 51;
#include "game/paint/tracks/rt68_51_table.h"

// The count is the number of indices the op-list function is built for, from 0 up; here four, one
// per direction. The arrays are constexpr, so the painters are chosen at compile time.
constexpr auto UPRIGHT_126 = track_list_painters<rt51::upright<126>, 4>();
constexpr auto UPRIGHT_128 = track_list_painters<rt51::upright_two_tile<128>, 4>();
constexpr auto UPRIGHT_129 = track_list_painters<rt51::upright<129>, 4>();
constexpr auto UPRIGHT_130 = track_list_painters<rt51::upright<130>, 4>();
constexpr auto UPRIGHT_131 = track_list_painters<rt51::upright_two_tile<131>, 4>();
constexpr auto UPRIGHT_249 = track_list_painters<rt51::upright<249>, 4>();
constexpr auto UPRIGHT_250 = track_list_painters<rt51::upright<250>, 4>();
constexpr auto GENTLE_182 = track_list_painters<rt51::gentle_182, 4>();
// Twenty entries cover directions 0 and 1 of the ten tiles. The rows below pass them to
// track_row_both_ends, so the other two directions come from the same entries, taken from the far
// end.
constexpr auto LOOP_40 = track_list_painters<rt51::loop<40>, 2 * 10>();
constexpr auto LOOP_41 = track_list_painters<rt51::loop<41>, 2 * 10>();
constexpr auto HALF_LOOP_56 = track_list_painters<rt51::half_loop, 4 * 4>();
constexpr auto LARGE_LOOP_183 = track_list_painters<rt51::large_loop<183>, 4 * 7>();
constexpr auto LARGE_LOOP_184 = track_list_painters<rt51::large_loop<184>, 4 * 7>();
constexpr auto QUARTER_LOOP_207 = track_list_painters<rt51::quarter_loop, 4 * 3>();
// 208 is 207 backwards; its last tile, past 207's three, draws nothing.
constexpr std::array<TrackPainter, 4 * 4> quarter_loop_208() {
    // The empty braces matter: the loops fill tiles 0 to 2 of each direction, so entries 3, 7, 11
    // and 15 keep this initial value.
    std::array<TrackPainter, 4 * 4> painters{};
    // The two tables step differently, 4 entries a direction here and 3 in the source. For d = 1,
    // entries 4, 5 and 6 take the source's 5, 4 and 3.
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 3; ++s)
            painters[size_t(4 * d + s)] = QUARTER_LOOP_207[size_t(3 * d + 2 - s)];
    return painters;
}
constexpr auto QUARTER_LOOP_208 = quarter_loop_208();
constexpr auto CLIMB_TURN_58 = track_list_painters<rt51::climb_turn<58>, 4 * 3>();
constexpr auto CLIMB_TURN_59 = track_list_painters<rt51::climb_turn<59>, 4 * 3>();
constexpr auto SQUARE_TURN_179 = track_list_painters<rt51::square_turn<179>, 4 * 4>();
constexpr auto SQUARE_TURN_181 = track_list_painters<rt51::square_turn<181>, 4 * 4>();
// Six entries are directions 0 and 1 of three tiles. The rows pair 174 with 176 and 175 with 177,
// each lending the other its missing directions, so a change to one table also shows in its
// partner.
constexpr auto TWO_LAYER_174 = track_list_painters<rt51::two_layer<174>, 2 * 3>();
constexpr auto TWO_LAYER_175 = track_list_painters<rt51::two_layer<175>, 2 * 3>();
constexpr auto TWO_LAYER_176 = track_list_painters<rt51::two_layer<176>, 2 * 3>();
constexpr auto TWO_LAYER_177 = track_list_painters<rt51::two_layer<177>, 2 * 3>();
constexpr TrackPaintMap REVERSED_3 = track_map_reversed(3);

// Types without a table of their own name a source type and a number of direction steps: vertical
// down is vertical up turned by 2, and the left twist down is the right twist up turned by 1.
constexpr TrackPaintRow RT51_OWN_ROWS[] = {
    // One station picture for both end types.
    track_row_reuse(TRACK_TYPE_STATION_MIDDLE, TRACK_TYPE_STATION_BACK, 0),
    // Vertical loops and half loops.
    track_row_both_ends(TRACK_TYPE_LOOP_LEFT, LOOP_40),
    track_row_both_ends(TRACK_TYPE_LOOP_RIGHT, LOOP_41),
    track_row(TRACK_TYPE_HALF_LOOP_UP, HALF_LOOP_56),
    // Rising and falling quarter turns.
    track_row(TRACK_TYPE_CORKSCREW_UP_LEFT, CLIMB_TURN_58),
    track_row(TRACK_TYPE_CORKSCREW_UP_RIGHT, CLIMB_TURN_59),
    track_row(TRACK_TYPE_TURN_SMALL_BANK_TO_GENTLE_UP_RIGHT, SQUARE_TURN_179),
    track_row(TRACK_TYPE_TURN_SMALL_GENTLE_DOWN_TO_BANK_RIGHT, SQUARE_TURN_181),
    // Vertical track: the two-tile ones draw on their first tile.
    track_row_direct(TRACK_TYPE_VERTICAL_UP, 2, UPRIGHT_126),
    track_row_direct_reuse(TRACK_TYPE_VERTICAL_DOWN, TRACK_TYPE_VERTICAL_UP, 2),
    track_row_direct(TRACK_TYPE_STEEP_TO_VERTICAL_UP, 2, UPRIGHT_128),
    track_row(TRACK_TYPE_VERTICAL_TO_STEEP_DOWN, UPRIGHT_129),
    track_row(TRACK_TYPE_VERTICAL_TO_STEEP_UP, UPRIGHT_130),
    track_row_direct(TRACK_TYPE_STEEP_TO_VERTICAL_DOWN, 2, UPRIGHT_131),
    track_row(TRACK_TYPE_BOOSTER_PRICE, GENTLE_182),
    track_row_direct(TRACK_TYPE_VERTICAL_TWIST_UP_LEFT, 2, UPRIGHT_249),
    track_row_direct(TRACK_TYPE_VERTICAL_TWIST_UP_RIGHT, 2, UPRIGHT_250),
    track_row_direct_reuse(TRACK_TYPE_VERTICAL_TWIST_DOWN_LEFT, TRACK_TYPE_VERTICAL_TWIST_UP_RIGHT, 1),
    track_row_direct_reuse(TRACK_TYPE_VERTICAL_TWIST_DOWN_RIGHT, TRACK_TYPE_VERTICAL_TWIST_UP_LEFT, 3),
    // Level two-layer track: directions 2 and 3 are a partner's 0 and 1.
    track_row_with_source(TRACK_TYPE_ROLL_UP_LEFT, 3, 0x3, TWO_LAYER_174, TRACK_TYPE_ROLL_DOWN_LEFT, 2, REVERSED_3),
    track_row_with_source(TRACK_TYPE_ROLL_UP_RIGHT, 3, 0x3, TWO_LAYER_175, TRACK_TYPE_ROLL_DOWN_RIGHT, 2, REVERSED_3),
    track_row_with_source(TRACK_TYPE_ROLL_DOWN_LEFT, 3, 0x3, TWO_LAYER_176, TRACK_TYPE_ROLL_UP_LEFT, 2, REVERSED_3),
    track_row_with_source(TRACK_TYPE_ROLL_DOWN_RIGHT, 3, 0x3, TWO_LAYER_177, TRACK_TYPE_ROLL_UP_RIGHT, 2, REVERSED_3),
    // Large half loops and quarter loops; 208's last tile draws nothing.
    track_row(TRACK_TYPE_HALF_LOOP_LARGE_UP_LEFT, LARGE_LOOP_183),
    track_row(TRACK_TYPE_HALF_LOOP_LARGE_UP_RIGHT, LARGE_LOOP_184),
    track_row(TRACK_TYPE_RISE_OVER_128, QUARTER_LOOP_207),
    track_row(TRACK_TYPE_DIVE_128_FROM_INVERTED, QUARTER_LOOP_208),
};

constexpr auto RT51_ROWS = rt68_51_rows(RT51_OWN_ROWS);
}  // namespace

// This stands outside the unnamed namespace but can still name its members, being in the same
// source file. The diagonal rows go in as a list separate from RT51_ROWS.
TRACK_PAINT_RIDE_TYPE_ROWS(51, RT51_ROWS, DIAGONAL_ROWS);
