#pragma once
// The scenery selection for saving a ride design. While it is on, a list of element
// pointers is held, so the map store must not move elements (no compaction).

void track_design_scenery_select_begin();
void track_design_scenery_select_end();
bool track_design_scenery_select_is_active();

struct TileElement;
// Whether the element is in the held selection (none is until the ride-design module
// keeps the list).
bool track_design_scenery_is_selected(const TileElement* element);
// While a ride design is laid out on a temporary map to be measured (never until the
// ride-design module measures designs).
bool track_design_measure_active();
