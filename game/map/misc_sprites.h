#pragma once
// Effect sprites (kind 2) and litter (kind 3) as the park uses them.
#include <cstdint>

constexpr uint8_t MISC_SPRITE_DUCK = 8;         // subtype of a duck
constexpr int LITTER_FIELD_CREATION_TICK = 36;  // u32: scenario tick counter when dropped

// Removes every duck (park start, front-end restore).
void misc_remove_all_ducks();
