#pragma once
// What ride type 4's painter files share: rt4_turns.h and rt4_diagonals.h hold the turns'
// and the diagonals' computed painters, rt4_track.cpp the single tiles, stations and table.
#include "game/paint/tracks/track_paint_op_list.h"

namespace rt4_paint {

using List = TrackPaintOpList<7>;
constexpr uint8_t T = TRACK_COLOUR_T;

}  // namespace rt4_paint
