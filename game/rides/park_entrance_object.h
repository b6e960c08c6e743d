#pragma once
// The park entrance object (type 8): the gate's images and its name. Only the object
// handlers are here (the record: game/map/plugin_types.h).
#include <cstddef>
#include <cstdint>

struct DrawingTarget;

// Name and first image; cleanup zeroes them.
void park_entrance_object_load(uint8_t* object, uint32_t length, int slot);
void park_entrance_object_unload(uint8_t* object, uint32_t length, int slot);
// Mode 0 draws the gate's three images around (x, y); other modes draw nothing.
void park_entrance_object_paint_preview(uint8_t* object, uint32_t length, DrawingTarget* target, int x, int y,
                                        int mode);
