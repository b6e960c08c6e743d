#pragma once
// The marked-element list: the elements a tool highlights (the clear-scenery preview, the
// removal tool's selection, every tile of a large piece) and a word saying which kinds it
// holds. The painters draw listed elements in the marking colour. Elements are kept as
// locators, so an insertion that moves a tile's run does not leave a stale pointer: the
// painters match by tile and bytes, and the redraw finds each element again.
// Session state, not saved with the park. Main thread only.
#include <cstdint>

#include "game/map/map.h"

constexpr int MARKED_ELEMENT_CAPACITY = 3200;

// Bits of the kinds word.
enum : uint16_t {
    MARKED_KIND_PATH_ADDITION = 0x0001,
    MARKED_KIND_FOOTPATH = 0x0002,
    MARKED_KIND_LARGE_SCENERY = 0x0004,
    MARKED_KIND_BANNER = 0x0008,
    MARKED_KIND_SMALL_SCENERY = 0x0010,
    MARKED_KIND_WALL = 0x0020,
    MARKED_KIND_REMOVAL_PREVIEW = 0x3000,  // a removal preview shows the list
};

// Forgets every element (the kinds word stays).
void marked_elements_clear();
// Adds a locator of the element on the tile of (x, y); false (nothing added) when the
// list is full, the element is null or the point is off the map.
bool marked_elements_add(TileElement* element, int x, int y);
int marked_elements_count();
// Entry `index`, null outside the list.
const TileElementLocator* marked_elements_get(int index);

uint16_t marked_elements_kinds();
void marked_elements_set_kinds(uint16_t kinds);
void marked_elements_add_kinds(uint16_t kinds);

// Whether the element on the tile of (x, y) is listed while its kind's bit is set: a
// listed locator of the same tile with the same eight bytes.
bool marked_elements_contains(const TileElement* element, int x, int y, uint16_t kind);

// Marks dirty the tile of every listed element from its base for 72 units (where it stood
// when it is gone); the tools call it before they change the list.
void map_invalidate_marked_elements();
