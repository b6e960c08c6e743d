#pragma once
// The player's options, kept as the 2618-byte "game.cfg" image.
#include <cstdint>

// 0 imperial, 1 metric.
int game_get_measurement_units();
// The upper-case text option (option byte bit 4).
bool game_get_uppercase_banners();
