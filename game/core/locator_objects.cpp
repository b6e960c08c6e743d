/*
 * Turns slots and locators into checked pointers to object records, sprites and map elements. Name
 * and banner text queries go through locator_object_record, so a bad slot yields a plain "none"
 * answer instead of a stray read. Sprite and element lookups return null when the locator no
 * longer fits.
 */
#include "game/core/locator_objects.h"

#include <cstdint>

#include "game/core/le_fields.h"
#include "game/core/locator_types.h"
#include "game/core/sprite.h"
#include "game/map/large_scenery.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/plugin_types.h"
#include "game/map/wall.h"

const uint8_t* locator_object_record(int type, int slot) {
    // The type is checked first because it indexes the slot count table.
    if (type < 0 || type >= OBJECT_TYPE_COUNT || slot < 0 || slot >= OBJECT_SLOT_COUNTS[type])
        return nullptr;
    const uint8_t* data = plugin_slot_data(type, slot);
    // A record shorter than its type's fixed size is refused, so callers can read fields at fixed
    // offsets without checking again.
    if (data == nullptr || plugin_slot_length(type, slot) < OBJECT_RECORD_BYTES[type])
        return nullptr;
    return data;
}

uint16_t locator_object_name_id(int type, int slot) {
    const uint8_t* data = locator_object_record(type, slot);
    return data ? read_le16(data) : LOCATOR_NAME_NONE;
}

bool locator_wall_carries_text(int slot) {
    const uint8_t* data = locator_object_record(OBJECT_TYPE_WALL, slot);
    return data && data[WALL_SCROLL_MODE] != WALL_SCROLL_MODE_NONE;
}

bool locator_large_scenery_carries_text(int slot) {
    const uint8_t* data = locator_object_record(OBJECT_TYPE_LARGE_SCENERY, slot);
    return data && data[LARGE_SCENERY_SCROLL_MODE] != LARGE_SCENERY_NOT_A_SIGN;
}

SpriteRecord* locator_sprite(const Locator& locator) {
    if (locator.m_ElementFlag == 1 || locator.m_Pointer == nullptr)
        return nullptr;
    // A reference may name its object by another record (a ride's by the ride): only a pointer
    // into the pool is a sprite, and asking the pool about any other is its fault line.
    const uintptr_t at = reinterpret_cast<uintptr_t>(locator.m_Pointer);
    const uintptr_t first = reinterpret_cast<uintptr_t>(sprite_get(0));
    // Compares plain addresses, with the end excluded, before the pointer is read as a sprite.
    if (at < first || at >= first + uintptr_t(SPRITE_SLOT_COUNT) * sizeof(SpriteRecord))
        return nullptr;
    const SpriteRecord* sprite = static_cast<const SpriteRecord*>(locator.m_Pointer);
    // The round trip through the index rejects a pointer into the middle of a slot.
    const uint16_t index = sprite_index_of(sprite);
    if (index == SPRITE_INDEX_NONE || sprite_get(index) != sprite || sprite->m_Kind == SPRITE_KIND_FREE)
        return nullptr;
    return sprite_get(index);
}

TileElement* locator_element(const Locator& locator) { return map_find_element_from_locator(locator); }
