#pragma once
// Building locators from an object type and index.
#include <cstdint>

#include "game/core/locator_types.h"

// Info types of the type-and-index form.
enum : int {
    LOCATOR_INFO_MAP_POSITION = 0,
    LOCATOR_INFO_RIDE = 7,
    LOCATOR_INFO_PERSON = 8,
};

// Every byte 0xFF: names nothing (kind 255).
void locator_clear(Locator& locator);

// Type 0: the map position x = index AND 0xFFFF, y = index >> 16; type 7: the ride of
// that index; type 8: the guest or staff member of that sprite index. Anything it
// cannot name is logged and leaves the locator as it was.
void SetLocatorResultFromTypeAndIndex(int type, uint32_t index, Locator* locator);
