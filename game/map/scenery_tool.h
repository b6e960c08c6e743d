#pragma once
// The scenery tool's memory of what it last placed: the element (walls and large scenery
// become the last placed element) and the text-entry state a sign or banner opens for its
// element. Kept as locators: element pointers do not survive insertions.
#include "game/map/map.h"

// Text-entry states the sign window opens in.
enum : int {
    SCENERY_TEXT_ENTRY_NONE = 0,
    SCENERY_TEXT_ENTRY_WALL = 20,
    SCENERY_TEXT_ENTRY_LARGE_SCENERY = 24,
    SCENERY_TEXT_ENTRY_BANNER = 28,
};

void scenery_tool_set_last_placed(TileElement* element, int x, int y);
// The last placed element found again, null when it is gone or changed.
TileElement* scenery_tool_last_placed();
void scenery_tool_set_text_entry(int state, TileElement* element, int x, int y);
int scenery_tool_text_entry_state();
// The element the text entry is for, found again (null when there is none or it is gone),
// and its tile's world position.
TileElement* scenery_tool_text_entry_element(int* x, int* y);
