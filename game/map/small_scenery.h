#pragma once
// Small scenery: items on one tile or one quarter of it (object type 1). The object
// handlers and what other map code reads of a loaded object (the record:
// game/map/plugin_types.h).
#include <cstddef>
#include <cstdint>

struct DrawingTarget;

// What the terraforming and clearing code reads of a small-scenery object.
struct SmallSceneryInfo {
    uint32_t m_Flags;
    uint8_t m_Height;  // world units
    int16_t m_Price;
    int16_t m_RemovalPrice;
};

// The object loaded in a slot; false (and *info zeroed) for an empty slot, a slot outside
// 0-251 or data shorter than the record, which callers treat as no object.
bool small_scenery_get_info(int slot, SmallSceneryInfo* info);

// Name, group slot, frame sequence offset (flag bit 15) and images; cleanup zeroes them.
void small_scenery_object_load(uint8_t* data, uint32_t length, int slot);
void small_scenery_object_unload(uint8_t* data, uint32_t length, int slot);
// Draws nothing until the painter exists; no text.
void small_scenery_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target);
