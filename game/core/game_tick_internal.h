#pragma once
// Shared only by the tick and its tests.

// Takes the whole ticks of 0.025 s out of the accumulator and returns their number. The
// result and the rest equal those of subtracting one tick at a time while the rest is at
// least one tick, but take a few steps per binade only.
int game_tick_take_whole_ticks(float& accumulator);
