#pragma once
// Walls and fences on tile edges (object type 3): the object handlers (the record:
// game/map/plugin_types.h) and the routines other commands clear walls with. The wall
// init loads path additions (type 6) too, at their own offsets.
#include <cstddef>
#include <cstdint>

struct DrawingTarget;

// Name, group slot and first image, for a wall or a path addition (`type` 3 or 6).
void wall_object_load(uint8_t* data, uint32_t length, int type, int slot);
void wall_object_unload(uint8_t* data, uint32_t length, int slot);
// The height must be above 0.
bool wall_object_validate(const uint8_t* data, uint32_t length);
void wall_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target);

// ---- Queries -------------------------------------------------------------------------------

// Whether a real (not ghost) wall stands on the edge of the tile overlapping [z_low,
// z_high) (height units); footpaths do not connect across it.
bool wall_blocks_edge(int x, int y, int z_low, int z_high, int edge);

// ---- Clearing walls -------------------------------------------------------------------
// Each removes every wall of the tile that matches, ghosts included, and repaints from
// its base for 72 units. A point off the map removes nothing.

// The walls overlapping the 48 world units from z (world units).
void wall_remove_at_height(int x, int y, int z);
// The walls overlapping [z / 8, z / 8 + range / 8) (z and range in world units).
void wall_remove_in_height_range(int x, int y, int z, int range);
// The walls on one edge overlapping [low, high) (height units).
void wall_remove_on_edge(int x, int y, int low, int high, int edge);
