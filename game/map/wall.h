#pragma once
// Walls and fences on tile edges (object type 3). Only the object handlers are here so
// far (the record: game/map/plugin_types.h). The wall init loads path additions (type 6)
// too, at their own offsets.
#include <cstddef>
#include <cstdint>

struct DrawingTarget;

// Name, group slot and first image, for a wall or a path addition (`type` 3 or 6).
void wall_object_load(uint8_t* data, uint32_t length, int type, int slot);
void wall_object_unload(uint8_t* data, uint32_t length, int slot);
// The height must be above 0.
bool wall_object_validate(const uint8_t* data, uint32_t length);
void wall_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target);
