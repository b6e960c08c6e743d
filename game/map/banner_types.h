#pragma once
// The banner table: 250 records in the park state, shared by banners on footpaths,
// walls with scrolling text and large scenery signs. A record is free when its object
// byte is BANNER_OBJECT_FREE.
#include <cstdint>

#include "text_ids.h"  // generated from resources/text/english.txt

constexpr int BANNER_COUNT = 250;
// banner_allocate's answer when every slot is taken, and no banner in element bytes.
constexpr uint8_t BANNER_INDEX_NONE = 255;
constexpr uint8_t BANNER_OBJECT_FREE = 255;
// Text of a new banner until the player names it.
constexpr uint16_t BANNER_DEFAULT_TEXT = TEXT_BANNER_TEXT_DEFAULT;
constexpr uint8_t BANNER_DEFAULT_COLOUR = 2;

enum : uint8_t {
    BANNER_FLAG_NO_ENTRY = 0x01,        // shows the fixed no-entry text; guests may not pass
    BANNER_FLAG_LARGE_SCENERY = 0x02,   // belongs to a large scenery sign
    BANNER_FLAG_SHOW_RIDE_NAME = 0x04,  // m_Colour holds a ride index whose name is shown
    BANNER_FLAG_WALL = 0x08,            // belongs to a wall with scrolling text
};

// banner_allocate flags.
enum : uint8_t {
    BANNER_ALLOCATE_INITIALISE = 0x01,
};

struct Banner {
    uint8_t m_Object;  // banner object slot; BANNER_OBJECT_FREE: free
    uint8_t m_Flags;   // BANNER_FLAG_*
    uint16_t m_TextId;
    uint8_t m_Colour;  // with BANNER_FLAG_SHOW_RIDE_NAME: the ride index
    uint8_t m_TextColour;
    uint8_t m_TileX;  // world x / 32
    uint8_t m_TileY;
};
static_assert(sizeof(Banner) == 8);
static_assert(alignof(Banner) <= 4);
