// The construction view mode, kept for the park view.
#include "game/rides/ride_construction.h"

namespace {

int s_ViewMode = RIDE_CONSTRUCTION_VIEW_CLEAR;

}  // namespace

void ride_construction_set_view_mode(int mode) {
    if (mode >= RIDE_CONSTRUCTION_VIEW_CLEAR && mode <= RIDE_CONSTRUCTION_VIEW_SCENERY_ABOVE)
        s_ViewMode = mode;
}

int ride_construction_get_view_mode() { return s_ViewMode; }
