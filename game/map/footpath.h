#pragma once
// Footpaths and path additions. Only the object handlers are here so far: footpath
// objects (type 5) and path additions (type 6, whose init is wall_object_load); the
// records: game/map/plugin_types.h.
#include <cstddef>
#include <cstdint>

struct DrawingTarget;

// Name, first image and the second image set (first + 109); cleanup zeroes them.
void footpath_object_init(uint8_t* data, uint32_t length, int slot);
void footpath_object_unload(uint8_t* data, uint32_t length, int slot);
// The property must be below 2.
bool footpath_object_validate(const uint8_t* data, uint32_t length);
void footpath_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target);

void path_addition_object_unload(uint8_t* data, uint32_t length, int slot);
// The property must not be 0.
bool path_addition_object_validate(const uint8_t* data, uint32_t length);
void path_addition_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target);
