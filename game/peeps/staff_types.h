#pragma once
// The staff slot table kept in the park state (saved with the park). A staff member's slot is its `target_ride`; the
// slot's patrol bitmap holds one bit per 4 x 4-tile cell, 64 rows of two 32-bit words.
#include <cstdint>

constexpr int STAFF_SLOT_COUNT = 200;
constexpr int STAFF_PATROL_WORDS = 128;
constexpr int STAFF_PATROL_CELL_SIZE = 128;  // world units: 4 tiles

// Slot flag bits.
enum : uint8_t {
    STAFF_SLOT_IN_USE = 0x01,
    STAFF_SLOT_HAS_PATROL = 0x02,
};

struct StaffSlotTable {
    uint8_t m_Flags[STAFF_SLOT_COUNT];
    uint32_t m_Patrol[STAFF_SLOT_COUNT][STAFF_PATROL_WORDS];
    uint8_t m_TypeBytes[4];  // one per staff type, set to 1 by the reset
};
static_assert(sizeof(StaffSlotTable) == 200 + 200 * 512 + 4);
static_assert(alignof(StaffSlotTable) <= 4);
