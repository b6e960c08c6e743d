// The scenery tool's memory of its last placement. The tool itself is not built yet; the
// placing commands already report what they placed.
#include "game/map/scenery_tool.h"

namespace {

TileElementLocator s_LastPlaced;
bool s_HasLastPlaced;
TileElementLocator s_TextEntryElement;
int s_TextEntryState = SCENERY_TEXT_ENTRY_NONE;

}  // namespace

void scenery_tool_set_last_placed(TileElement* element, int x, int y) {
    s_HasLastPlaced = element != nullptr;
    if (element)
        map_element_locator_init(&s_LastPlaced, element, x, y);
}

TileElement* scenery_tool_last_placed() { return s_HasLastPlaced ? map_element_locator_find(&s_LastPlaced) : nullptr; }

void scenery_tool_set_text_entry(int state, TileElement* element, int x, int y) {
    s_TextEntryState = element ? state : SCENERY_TEXT_ENTRY_NONE;
    if (element)
        map_element_locator_init(&s_TextEntryElement, element, x, y);
}

int scenery_tool_text_entry_state() { return s_TextEntryState; }

TileElement* scenery_tool_text_entry_element(int* x, int* y) {
    if (s_TextEntryState == SCENERY_TEXT_ENTRY_NONE)
        return nullptr;
    if (x)
        *x = s_TextEntryElement.m_X;
    if (y)
        *y = s_TextEntryElement.m_Y;
    return map_element_locator_find(&s_TextEntryElement);
}
