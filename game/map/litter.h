#pragma once
// Litter: kind-3 sprites on the sprite pool's litter list, dropped by guests onto
// footpaths and cleared by sweepers and by construction. At most LITTER_LIMIT lie in
// the park; a new one then replaces the oldest. Main thread only.
#include <cstdint>

constexpr int LITTER_LIMIT = 700;
// A litter that replaced the oldest is dated this many scenario ticks back.
constexpr uint32_t LITTER_REPLACEMENT_AGE = 7680;

// Drops litter of `type` 4 units from (x, y) in the direction of `orientation` (0-31),
// when the park has construction rights there and a footpath lies at z (world units) on
// the tile above its surface; otherwise nothing.
void litter_create(int x, int y, int z, int orientation, int type);
// Removes the litter on the tile of (x, y) within 31 units of z.
void litter_remove_at(int x, int y, int z);
// Removes the litter within 8 units of (x, y) and 16 of z (a sweeper's reach).
void litter_remove_near(int x, int y, int z);
