#pragma once
// What the locators ask of loaded objects: the record of a slot, its name text and
// whether a wall or large scenery object carries banner text. Slots come from element
// bytes, so every lookup is checked against the object table.
#include <cstdint>

constexpr uint16_t LOCATOR_NAME_NONE = 0xFFFF;

// The object's record, null when the slot is outside the table, empty or too short.
const uint8_t* locator_object_record(int type, int slot);
// The object's name string id, LOCATOR_NAME_NONE when there is no object.
uint16_t locator_object_name_id(int type, int slot);
bool locator_wall_carries_text(int slot);
bool locator_large_scenery_carries_text(int slot);

struct Locator;
struct SpriteRecord;
struct TileElement;

// The sprite a locator points at, null when the pointer is not a slot of the sprite
// table or the slot is free.
SpriteRecord* locator_sprite(const Locator& locator);
// The map element a locator names, found again by its key (null, with the fatal-check
// line, when it changed or is gone).
TileElement* locator_element(const Locator& locator);
