#pragma once
// Water on the map (levels in steps of 16 world units, kept in the surface element).

// Floods the low land of a new designer-workspace landscape: every tile from 32 to
// 8159 on both axes whose base is 13 or less gets water level 7.
void water_fill_low_land();
