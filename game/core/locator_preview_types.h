#pragma once
// The record of the image on a game object's button: its category and kind, and the image
// group the choosers fill.
#include <cstdint>

#include "game/paint/sprite_group.h"

enum : uint8_t {
    OBJECT_PREVIEW_PEEP_TYPES = 0,
    OBJECT_PREVIEW_STAFF_TAB = 1,
    OBJECT_PREVIEW_GUEST_TAB = 2,
    OBJECT_PREVIEW_PERSON = 3,
    OBJECT_PREVIEW_RIDE_TAB = 4,
    OBJECT_PREVIEW_BANNER = 5,
    OBJECT_PREVIEW_OWN_IMAGE = 6,
    OBJECT_PREVIEW_RIDE = 7,
    OBJECT_PREVIEW_MAP_GROUND = 8,
    OBJECT_PREVIEW_STAFF = 9,
    OBJECT_PREVIEW_NUMBERED = 10,
    OBJECT_PREVIEW_INVENTION = 11,
};

constexpr uint32_t OBJECT_PREVIEW_DEFAULT_IMAGE = 5235;

struct ObjectPreviewRecord {
    uint8_t m_Category;     // OBJECT_PREVIEW_*
    uint8_t m_Kind;         // the object's kind within its category
    uint8_t m_ColourEntry;  // the colour table entry of a coloured overlay; a ride tab's ride
    uint8_t m_OneImage;     // set once chosen: drawn as one group
    uint32_t m_OwnImage;
    SpriteGroup m_Group;
};
