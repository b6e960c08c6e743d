#pragma once
// The scenery group lists and the construction selectors built from them.

// Rebuilds the scenery item lists of the loaded groups (after a load, a new game, a
// return to the front end and research changes).
void scenery_refresh_group_lists();

// The selector records handed to the interface; null until they are built.
struct ScenerySelectorTabs;
struct RideSelectorTabs;
ScenerySelectorTabs* scenery_selector_tabs();
RideSelectorTabs* ride_selector_tabs();
