#pragma once
// The simulation's one source of chance. Its two state words live in the date record
// of the game state, so a saved park carries on with the same sequence.
#include <cstdint>

// One step of the game's generator; returns the new second word.
uint32_t game_random();

// The same step on a pair of words the caller owns.
uint32_t game_random_seeded(uint32_t& s0, uint32_t& s1);
