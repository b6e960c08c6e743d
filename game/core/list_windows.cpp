// The open marks; the staff list's operations keep what the model holds and only clear
// its changed flag on request. The guest list lives in list_models_guest.cpp.
#include "game/core/list_windows.h"

#include "game/core/game_tick.h"
#include "game/core/list_models.h"

namespace {
constexpr uint16_t GUEST_LIST_OPEN = 0x0001;
constexpr uint16_t STAFF_LIST_OPEN = 0x0004;
}  // namespace

void list_windows_mark_open(int list) {
    if (list == 1)
        g_ListWindowFlags |= STAFF_LIST_OPEN;
    else if (list == 2)
        g_ListWindowFlags |= GUEST_LIST_OPEN;
}

void staff_list_select_type(int) {}
void staff_list_set_uniform_colour(int) {}
void staff_list_hire(int) {}
void staff_list_fill_rows(int, int) {}
void staff_list_close() { *staff_list_model() = StaffListModel{}; }
void staff_list_clear_changes() { staff_list_model()->m_Changed = 0; }
