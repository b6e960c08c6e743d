#pragma once
// What the scenario editor's park-entrance tool asks of the entrance code.
#include <cstdint>

// The height (height units: the water level, or half the land's base, one more on a
// slope and one more again on a steep one) at the tile of (x, y), and the direction
// relative to the current view rotation. False, nothing written, off the map.
bool park_entrance_tool_height(int x, int y, int direction, int* height, int* rotation);
