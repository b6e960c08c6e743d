#pragma once
// Water on the map (levels in steps of 16 world units, kept in the surface element) and
// the water object (type 9) that supplies its images and palette.
#include <cstdint>

// Floods the low land of a new designer-workspace landscape: every tile from 32 to
// 8159 on both axes whose base is 13 or less gets water level 7.
void water_fill_low_land();

// The water object's handlers: its name and three image ids (the first image, + 1 and
// + 4); cleanup zeroes them. The palette is not taken from the object yet.
void water_object_load(uint8_t* data, uint32_t length, int slot);
void water_object_unload(uint8_t* data, uint32_t length, int slot);
