// Least body until the guests land: only the park flag that the names follow.
#include "game/peeps/peep_names.h"

#include "game/core/GameState.h"

void peep_set_real_names(int realNames)
{
    uint32_t& flags = g_GameState.m_Park.m_Head.m_Flags;
    flags = realNames ? (flags | PARK_FLAG_SHOW_REAL_NAMES) : (flags & ~PARK_FLAG_SHOW_REAL_NAMES);
}
