/*
 * Holds the trail bytes in one static buffer that callers reach by pointer and a restart fills
 * with zeros.
 */
#include "game/peeps/guest_trail_store.h"

#include <cstring>

#include "game/core/GameState.h"

static_assert(GUEST_TRAIL_RECORD_BYTES * GUEST_TRAIL_RECORD_COUNT == GUEST_TRAIL_STORE_BYTES);

namespace {
uint8_t s_Store[GUEST_TRAIL_STORE_BYTES];
}  // namespace

uint8_t* guest_trail_store() { return s_Store; }

void guest_trails_restart() { std::memset(s_Store, 0, sizeof(s_Store)); }

void guest_trails_validate() {}
