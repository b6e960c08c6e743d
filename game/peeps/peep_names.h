#pragma once
// How guests' names are shown.
#include <cstdint>

// 1: every guest shows a generated real name (park flag 4 set); 0: numbered guests.
void peep_set_real_names(int realNames);
