#pragma once
// Banners: the 250-slot banner table (shared with text walls and large scenery signs)
// and the banner object type (type 4; the record: game/map/plugin_types.h).
#include <cstddef>
#include <cstdint>

#include "game/map/banner_types.h"

struct DrawingTarget;

// ---- The banner table ---------------------------------------------------------------------

// Marks all 250 slots free.
void banner_reset_all();
// The first free slot, or BANNER_INDEX_NONE (with a log line) when none is free. With
// BANNER_ALLOCATE_INITIALISE the slot is taken: object 0, flags 0, text 778, colours 2
// and 2; without it the slot stays free (a command's test pass asks only whether one is).
uint8_t banner_allocate(uint8_t flags);
bool banner_can_allocate();
// The record of a slot, null outside 0-249 (slot numbers come from elements and files).
Banner* banner_get(int index);
// Whether the slot is 0-249 and taken.
bool banner_is_used(int index);
// Frees a slot and releases its user text; a slot outside 0-249 is ignored.
void banner_free(int index);

// ---- Object handlers ------------------------------------------------------------------------

// Name, first image and group slot; cleanup zeroes them.
void banner_object_load(uint8_t* data, uint32_t length, int slot);
void banner_object_unload(uint8_t* data, uint32_t length, int slot);
// The price must be above 0.
bool banner_object_validate(const uint8_t* data, uint32_t length);
void banner_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target);
