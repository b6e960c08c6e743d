#pragma once
// Ride type 19's half turns of 8 and 14 tiles (track types 88, 90, 92, 94; 87, 89, 91, 93
// name their painters in another order): they lie as ride type 1's (rt1_half_turns.h), with
// their own images, column extensions and tunnel offsets.
#include "game/paint/tracks/rt1_half_turns.h"

namespace rt19_paint {

using namespace rt1_paint;

constexpr auto RING_88_TILES = half_turn_ring(HALF_4, {0x4071, {2, 6}, {0, 8}});
constexpr auto RING_90_TILES = half_turn_ring(HALF_4, {0x407F, {6, 2}, {8, 0}});
constexpr auto RING_92_TILES = half_turn_ring(HALF_7, {0x4045, {1, 7}, {0, 8}});
constexpr auto RING_94_TILES = half_turn_ring(HALF_7, {0x405B, {7, 1}, {8, 0}});

}  // namespace rt19_paint
