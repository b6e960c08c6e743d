// The open marks of the list windows. The models live in list_models_guest.cpp,
// list_models_staff.cpp and list_models_ride.cpp.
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
