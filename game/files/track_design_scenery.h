#pragma once
// The scenery selection for saving a ride design. While it is on, a list of element
// pointers is held, so the map store must not move elements (no compaction).

void track_design_scenery_select_begin();
void track_design_scenery_select_end();
bool track_design_scenery_select_is_active();
