#pragma once
// Banners on footpath edges (object type 4). Only the object handlers are here so far
// (the record: game/map/plugin_types.h).
#include <cstddef>
#include <cstdint>

struct DrawingTarget;

// Name, first image and group slot; cleanup zeroes them.
void banner_object_load(uint8_t* data, uint32_t length, int slot);
void banner_object_unload(uint8_t* data, uint32_t length, int slot);
// The price must be above 0.
bool banner_object_validate(const uint8_t* data, uint32_t length);
void banner_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target);
