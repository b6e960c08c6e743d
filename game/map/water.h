#pragma once
// Water on the map and the water object (type 9). A tile's water level lives in its
// surface (steps of 16 world units, 0 dry); the water surface of level L is at 2 x L
// height units. Commands 26 and 27 raise and lower it over an area through the shared
// tile routine. Main thread only.
#include <cstdint>

// Floods the low land of a new designer-workspace landscape: every tile from 32 to
// 8159 on both axes whose base is 13 or less gets water level 7.
void water_fill_low_land();

// Sets one tile's water to `level` height units (dry when the land's base is not below
// it). Cost 250; GAME_COMMAND_FAILURE with the reason when refused.
int32_t water_set_tile_level(int32_t x, int32_t y, uint32_t flags, int32_t level);

// Command 26: the tiles from (x0, y0) to (v1, v2) with the lowest water value (water
// surface, or the land's base where dry) rise by one step. Command 27: the tiles with the
// highest water surface fall by one step.
void game_command_raise_water(int32_t x0, int32_t y0, uint32_t flags, int32_t x1, int32_t y1, int32_t v3, int32_t v4,
                              int32_t* cost, int32_t* res1, int32_t* res2);
void game_command_lower_water(int32_t x0, int32_t y0, uint32_t flags, int32_t x1, int32_t y1, int32_t v3, int32_t v4,
                              int32_t* cost, int32_t* res1, int32_t* res2);

// The water tool over the map selection (titles TEXT_CANT_LOWER_WATER, TEXT_CANT_RAISE_WATER).
int32_t water_lower_selection(uint32_t flags);
int32_t water_raise_selection(uint32_t flags);
// Applies (free in the editors) with the sound muted as asked; refreshes the
// construction screens.
void water_tool_apply(bool raise, int32_t* cost, bool mute);
// The executor's last cost of a lowering test, then of a raising test.
void water_tool_get_costs(int32_t* raise_cost, int32_t* lower_cost);

// The water object's handlers: its name and three image ids (the first image, + 1 and
// + 4); unless it is only listed, the game palette is taken from it. Cleanup zeroes them.
// The record's flags byte (bit 0: ducks) is the file's, 0 unless the object sets it.
void water_object_load(uint8_t* data, uint32_t length, int slot);
void water_object_unload(uint8_t* data, uint32_t length, int slot);
