// Least body until the ride-design module lands: only the on/off state is kept.
#include "game/files/track_design_scenery.h"

namespace {
bool s_ScenerySelectActive = false;
}

void track_design_scenery_select_begin() { s_ScenerySelectActive = true; }
void track_design_scenery_select_end() { s_ScenerySelectActive = false; }
bool track_design_scenery_select_is_active() { return s_ScenerySelectActive; }

bool track_design_scenery_is_selected(const TileElement*) { return false; }
bool track_design_measure_active() { return false; }
