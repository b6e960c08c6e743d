#pragma once
// Scenery groups (object type 7): the items that share a tab of the scenery selector and
// one research item. The record: game/map/plugin_types.h.
#include <cstddef>
#include <cstdint>

struct DrawingTarget;

// Name; the member headers counted (and, while listing, left as the entry's members, at
// most 128); each loaded member appended as a SceneryItemId (footpaths and other kinds
// without a scenery item get 0x400 + slot), at most 128; the tab icon with its remap
// colours cleared.
void scenery_group_object_load(uint8_t* data, uint32_t length, int slot);
// Clears the name and zeroes the first 260 bytes of the record.
void scenery_group_object_unload(uint8_t* data, uint32_t length, int slot);
// Draws the tab icon 15 left of and 13 above the point once drawing exists.
void scenery_group_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target);

// The group's items (ids) and their number, of a loaded group (0 and null otherwise).
int scenery_group_item_count(int slot);
const uint8_t* scenery_group_items(int slot);
