#pragma once
// The marked-element list: the elements a removal preview shows highlighted, shared with
// the painters. Kept as locators (element pointers do not survive insertions).
#include <cstdint>

#include "game/map/map.h"

constexpr int MARKED_ELEMENT_CAPACITY = 3200;

// Kinds the list holds, and the removal-preview bits.
enum : uint16_t {
    MARKED_ELEMENTS_LARGE_SCENERY = 0x0004,
    MARKED_ELEMENTS_SMALL_SCENERY = 0x0010,
    MARKED_ELEMENTS_WALLS = 0x0020,
    MARKED_ELEMENTS_REMOVAL_PREVIEW = 0x3000,
};

uint16_t marked_elements_flags();
int marked_elements_count();
// Whether the element is one of the marked ones.
bool marked_elements_contains(const TileElement* element);
