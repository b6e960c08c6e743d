#pragma once
// The mini golf scripts: per piece and motion kind 9 to 14 a run of ordinary points (the
// piece's own run, moved onto the lane of that kind) and instruction points (x 0x8000, the
// instruction in y, its argument in z), and the nine player animations. Balls walk kinds 9,
// 11 and 13, their players the kind above.
#include <cstdint>
#include <vector>

#include "game/rides/track_data.h"

constexpr int GOLF_KIND_FIRST = 9;
constexpr int GOLF_KIND_LAST = 14;
constexpr int16_t GOLF_INSTRUCTION_X = int16_t(-32768);

// The direction-0 run of `kind` on a piece whose kind-0 run is `run`; empty when the
// piece carries no golf.
std::vector<VehicleMotionPoint> golf_script(int kind, int type, const std::vector<VehicleMotionPoint>& run);
// The frames of the nine player animations.
std::vector<std::vector<uint8_t>> golf_animations();
