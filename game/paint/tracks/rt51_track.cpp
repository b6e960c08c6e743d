// Ride type 51: a tracked coaster of 172 track types, loops, vertical and two-layer track
// among them; the families it shares with ride type 68 are in rt68_51.h.
#include "game/paint/tracks/rt68_51.h"

namespace {

constexpr int RT = 51;
#include "game/paint/tracks/rt68_51_table.h"

constexpr std::array<TrackPainter, 4 * 3> LATER_3{};
// Families still to be painted are declared with their tiles and their partners and paint
// nothing (LATER_n: n tiles): giving a family its painters is replacing its LATER array.
constexpr std::array<TrackPainter, 4> LATER_1{};
constexpr std::array<TrackPainter, 4 * 4> LATER_4{};
constexpr std::array<TrackPainter, 4 * 7> LATER_7{};
constexpr std::array<TrackPainter, 4 * 10> LATER_10{};
constexpr std::array<TrackPainter, 2 * 3> LATER_TWO_LAYER{};
constexpr std::array<TrackPainter, 4> LATER_DIRECT{};
constexpr TrackPaintMap REVERSED_3 = track_map_reversed(3);
constexpr TrackPaintMap REVERSED_7 = track_map_reversed(7);

constexpr TrackPaintRow RT51_OWN_ROWS[] = {
    // One station picture for both end types.
    track_row_reuse(3, 2, 0),
    // Vertical loops and half loops.
    track_row(40, 10, LATER_10),
    track_row(41, 10, LATER_10),
    track_row(56, 4, LATER_4),
    track_row_reuse(57, 56, 0, REVERSED_4),
    // Rising and falling quarter turns.
    track_row(58, 3, LATER_3),
    track_row(59, 3, LATER_3),
    track_row_reuse(60, 59, 1, REVERSED_3),
    track_row_reuse(61, 58, 3, REVERSED_3),
    track_row_reuse(178, 181, 1, TRACK_MAP_M4),
    track_row(179, 4, LATER_4),
    track_row_reuse(180, 179, 1, TRACK_MAP_M4),
    track_row(181, 4, LATER_4),
    // Vertical track: the two-tile ones draw on their first tile.
    track_row_direct(126, 2, LATER_DIRECT),
    track_row_direct_reuse(127, 126, 2),
    track_row_direct(128, 2, LATER_DIRECT),
    track_row(129, LATER_1),
    track_row(130, LATER_1),
    track_row_direct(131, 2, LATER_DIRECT),
    track_row(182, LATER_1),
    track_row_direct(249, 2, LATER_DIRECT),
    track_row_direct(250, 2, LATER_DIRECT),
    track_row_direct_reuse(251, 250, 1),
    track_row_direct_reuse(252, 249, 3),
    // Level two-layer track: directions 2 and 3 are a partner's 0 and 1.
    track_row_with_source(174, 3, 0x3, LATER_TWO_LAYER, 176, 2, REVERSED_3),
    track_row_with_source(175, 3, 0x3, LATER_TWO_LAYER, 177, 2, REVERSED_3),
    track_row_with_source(176, 3, 0x3, LATER_TWO_LAYER, 174, 2, REVERSED_3),
    track_row_with_source(177, 3, 0x3, LATER_TWO_LAYER, 175, 2, REVERSED_3),
    // Large half loops and quarter loops; 208's last tile draws nothing.
    track_row(183, 7, LATER_7),
    track_row(184, 7, LATER_7),
    track_row_reuse(185, 184, 0, REVERSED_7),
    track_row_reuse(186, 183, 0, REVERSED_7),
    track_row(207, 3, LATER_3),
    track_row(208, 4, LATER_4),
};

constexpr auto RT51_ROWS = rt68_51_rows(RT51_OWN_ROWS);

}  // namespace

using Rt51Table = TrackPaintExpansion<RT51_ROWS>;
TRACK_PAINT_RIDE_TYPE(51, Rt51Table);
