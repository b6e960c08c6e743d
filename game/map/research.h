#pragma once
// Research as the park start, the finance window and the park defaults use it.
#include <cstdint>

#include "game/map/research_types.h"

// New scenario or park start: restarts research on the invention list (shuffling the
// alternative pairs when asked).
void research_reset(bool shuffle);
// The invention list becomes the empty list (divider, end of research, end of list).
void research_list_set_empty();
// Recomputes which categories still have items to research (bit n: category n).
void research_update_remaining_categories();
uint16_t research_remaining_categories();
