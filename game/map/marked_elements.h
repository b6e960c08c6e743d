#pragma once
// The marked-element list: the elements a tool highlights (the clear-scenery preview, the
// removal tool's selection, every tile of a large piece) and a flags word saying which
// kinds it holds. The painters draw listed elements in the marking colour. Elements are
// kept as locators, so an insertion that moves a tile's run leaves no stale pointer: a
// listed element is matched by its bytes and found again on its tile.
// Session state, not saved with the park. Main thread only.
#include <cstdint>

#include "game/map/map.h"

constexpr int MARKED_ELEMENT_CAPACITY = 3200;

// Bits of the flags word: the kinds the list holds, and the removal-preview bits.
enum : uint16_t {
    MARKED_ELEMENTS_PATH_ADDITION = 0x0001,
    MARKED_ELEMENTS_FOOTPATH = 0x0002,
    MARKED_ELEMENTS_LARGE_SCENERY = 0x0004,
    MARKED_ELEMENTS_BANNER = 0x0008,
    MARKED_ELEMENTS_SMALL_SCENERY = 0x0010,
    MARKED_ELEMENTS_WALLS = 0x0020,
    MARKED_ELEMENTS_REMOVAL_PREVIEW = 0x3000,
};

// Forgets every element (the flags stay).
void marked_elements_clear();
// Adds a locator of the element on the tile of (x, y); false (nothing added) when the
// list is full, the element is null or the point is off the map.
bool marked_elements_add(TileElement* element, int x, int y);
int marked_elements_count();
// Entry `index`, null outside the list.
const TileElementLocator* marked_elements_get(int index);

uint16_t marked_elements_flags();
void marked_elements_set_flags(uint16_t flags);
void marked_elements_add_flags(uint16_t flags);

// Whether the element (a pointer into the store) is listed, whatever the flags.
bool marked_elements_contains(const TileElement* element);
// Whether it is listed while the flags hold `kind` (the painters' question).
bool marked_elements_shows(const TileElement* element, uint16_t kind);

// Marks dirty the tile of every listed element from its base for 72 units (where it stood
// when it is gone); the tools call it before they change the list.
void map_invalidate_marked_elements();
