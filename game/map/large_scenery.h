#pragma once
// Large scenery: pieces over several tiles (object type 2). Only the object handlers are
// here so far (the record: game/map/plugin_types.h).
#include <cstddef>
#include <cstdint>

struct DrawingTarget;

// Name, group slot, lettering and tile list offsets, images (the glyphs first when the
// piece carries lettering); cleanup zeroes them.
void large_scenery_object_load(uint8_t* data, uint32_t length, int slot);
void large_scenery_object_unload(uint8_t* data, uint32_t length, int slot);
// The price must be above 0 and at least the negated removal price.
bool large_scenery_object_validate(const uint8_t* data, uint32_t length);
void large_scenery_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target);
