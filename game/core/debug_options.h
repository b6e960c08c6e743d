#pragma once
// The debug switches: a table of named switches, each owning bits of one combined 32-bit
// mask that game code tests. The game ships an empty table, so the mask is 0 and every test
// answers false; a test installs its own table through the seam below.

#include <cstdint>

// Bits of the combined mask that game code tests.
enum : uint32_t {
    DEBUG_OPTION_NO_CHARGES = 1,   // positive amounts are not charged, only income
    DEBUG_OPTION_SMOOTH_LAND = 2,  // the land surface is always drawn smoothed
};

// One entry of the switch table; an entry whose name is null ends the table.
struct DebugOption {
    const char* m_Name;
    uint32_t m_Mask;    // the bits the switch owns
    uint32_t m_Header;  // non-zero: a group heading, no switch
    uint32_t m_On;      // 0 or 1
};

// The combined mask and the count from the table: the masks of switches that are on are ORed
// in and those of switches that are off cleared, in table order (so a later switch that is off
// clears bits an earlier one set); then each switch is on exactly when its mask shares a bit
// with the result. Headers add nothing and are never on.
void debug_options_rebuild_mask();
// Any bit of `mask` in the combined mask.
bool debug_flag_is_set(uint32_t mask);
uint32_t debug_options_mask();
// The entries counted by the last rebuild (0 for the shipped table).
int debug_options_count();
// The table in use; never null.
DebugOption* debug_options_table();
// Test seam: uses `table` (ended by a null name, kept by the caller while in use) from now on;
// null goes back to the shipped table. The mask and count stay until the next rebuild.
void debug_options_install_table(DebugOption* table);
