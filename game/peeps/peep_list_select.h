#pragma once
// The guest list's selected person, which the person window follows.
#include <cstdint>

constexpr uint16_t PEEP_LIST_NONE = 0xFFFF;

// Remembers the person (PEEP_LIST_NONE for nobody) and asks for that person's window to
// be refreshed.
void peep_list_select(uint16_t sprite);
uint16_t peep_list_selected();
