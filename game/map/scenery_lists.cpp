// Least body until the scenery group lists land: no lists and no selector records.
#include "game/map/scenery_lists.h"

void scenery_refresh_group_lists() {}

ScenerySelectorTabs* scenery_selector_tabs() { return nullptr; }

RideSelectorTabs* ride_selector_tabs() { return nullptr; }
