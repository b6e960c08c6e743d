#pragma once
// A guest's five most recent thoughts: adding one (with its action and trail event) and
// the ageing that shows each new thought for 220 ticks, oldest first, then forgets it.
#include <cstdint>

#include "game/peeps/peep_types.h"

enum : uint8_t {
    PEEP_THOUGHT_GO_HOME = 9,
    PEEP_THOUGHT_RANDOM = 71,  // not recorded in the trail
};

constexpr int PEEP_THOUGHT_SHOW_TICKS = 220;
constexpr int PEEP_THOUGHT_FORGET_FRESHNESS = 28;

// Action started when a thought of each type is added, 255 none.
uint8_t peep_thought_action(int type);

void peep_insert_thought(Peep& guest, uint8_t type, uint8_t argument);
// Once per tick for every guest.
void peep_thoughts_age(Peep& guest);
