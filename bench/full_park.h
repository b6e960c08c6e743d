#pragma once
// The full park the file benchmarks measure: the element store nearly full of walls, every
// sprite slot in use as litter, the trail store filled; commands are refused throughout.
#include <cstdint>

// Answers every game command with cost 0 and does nothing.
int32_t bench_refuse_command(int, int32_t, int32_t, uint32_t, int32_t, int32_t, int32_t, int32_t, int32_t*, int32_t*);
void bench_full_park_build();
