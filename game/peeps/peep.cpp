#include "game/peeps/peep.h"

#include "game/core/GameState.h"

// No guest or staff member exists until the guest code is built.
void peep_reset_guest_numbering() {}
void staff_reset_patrol_areas() {}
void peep_pickup_reset() {}
void peep_list_state_reset() {}
void staff_reset_flag() {}
void update_all_guests() {}
void peep_reset_ride_exit_walkers(int, int, int) {}

// Until the guests are built only the park flag that their names follow changes.
void peep_set_real_names(int realNames) {
    uint32_t& flags = g_GameState.m_Park.m_Head.m_Flags;
    flags = realNames ? (flags | PARK_FLAG_SHOW_REAL_NAMES) : (flags & ~PARK_FLAG_SHOW_REAL_NAMES);
}
