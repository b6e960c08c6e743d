/*
 * Folds the switch table into one cached mask and writes the outcome back into the entries, so a
 * rebuild changes the installed table itself.
 */
#include "game/core/debug_options.h"

namespace {

DebugOption s_Shipped[] = {{nullptr, 0, 0, 0}};
DebugOption* s_Table = s_Shipped;
uint32_t s_Mask = 0;
int32_t s_Count = 0;

}  // namespace

void debug_options_rebuild_mask() {
    s_Mask = 0;
    s_Count = 0;
    if (s_Table[0].m_Name == nullptr)
        return;
    for (const DebugOption* entry = s_Table; entry->m_Name != nullptr; ++entry) {
        ++s_Count;
        if (entry->m_Header != 0)
            continue;
        if (entry->m_On != 0)
            s_Mask |= entry->m_Mask;
        else
            s_Mask &= ~entry->m_Mask;
    }
    // This needs the finished mask, hence a second pass: a switch of mask 1 that is off, followed
    // by one of mask 3 that is on, gives 3, so the first comes on too.
    for (int32_t i = 0; i < s_Count; ++i) {
        DebugOption& entry = s_Table[i];
        entry.m_On = entry.m_Header == 0 && (entry.m_Mask & s_Mask) != 0 ? 1 : 0;
    }
}

bool debug_flag_is_set(uint32_t mask) { return (s_Mask & mask) != 0; }

uint32_t debug_options_mask() { return s_Mask; }

int debug_options_count() { return s_Count; }

DebugOption* debug_options_table() { return s_Table; }

void debug_options_install_table(DebugOption* table) { s_Table = table != nullptr ? table : s_Shipped; }
