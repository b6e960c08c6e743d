#pragma once
// The scenery group lists and the scenery selector built from them: 20 lists of
// scenery item ids (lists 0 to 18 those of the group in that slot, list 19 the items of
// no group), the groups that still have items to research, and the selector's tabs
// with their item records. Rebuilt on demand; valid until objects are loaded or
// unloaded or research changes. The ride selector: game/map/ride_selector.h.
#include <cstdint>

#include "game/map/scenery_lists_types.h"
#include "game/paint/sprite_group.h"

// Rebuilds the lists (after a load, a new game, a return to the front end, research
// changes and the editor stages).
void scenery_refresh_group_lists();
void scenery_build_group_lists();
// A list's ids (ended by SCENERY_LIST_END) and their number; null outside 0 to 19.
const uint16_t* scenery_group_list(int list, int* count);
// Bit n: the group in slot n still has items to research.
uint32_t scenery_groups_to_research();

// Every scenery item counts as invented (the editors, so every loaded item is offered).
// Only the scenery-item bitmap is set: the bytes after it belong to the track pieces.
void scenery_mark_all_invented();

// ---- The scenery selector ------------------------------------------------------------------

// Rebuilds the lists and then the tabs: the groups whose items are all invented in
// tab order (the lower slot first on ties), then the items of no group.
void scenery_group_build_selector();
// Fills one tab's item records from a list; an id above 1279 is logged and skipped, and
// an item not invented empties the tab.
void scenery_selector_fill_group(ScenerySelectorTab& tab, int list);
void scenery_selector_item_small(ScenerySelectorItem& item, const uint8_t* data);
void scenery_selector_item_addition(ScenerySelectorItem& item, const uint8_t* data);
void scenery_selector_item_wall(ScenerySelectorItem& item, const uint8_t* data);
void scenery_selector_item_large(ScenerySelectorItem& item, const uint8_t* data);
void scenery_selector_item_banner(ScenerySelectorItem& item, const uint8_t* data);

// The records handed to the interface (rebuilt by scenery_group_build_selector and
// ride_selector_build_lists).
struct RideSelectorTabs;
ScenerySelectorTabs* scenery_selector_tabs();
RideSelectorTabs* ride_selector_tabs();
