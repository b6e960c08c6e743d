#pragma once
// Small scenery: items on one tile or one quarter of it (object type 1). Only the object
// handlers are here so far (the record: game/map/plugin_types.h).
#include <cstddef>
#include <cstdint>

struct DrawingTarget;

// Name, group slot, frame sequence offset (flag bit 15) and images; cleanup zeroes them.
void small_scenery_object_load(uint8_t* data, uint32_t length, int slot);
void small_scenery_object_unload(uint8_t* data, uint32_t length, int slot);
// Draws nothing until the painter exists; no text.
void small_scenery_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target);
