#pragma once
// Clearing scenery over an area: command 57 removes the small scenery, walls and large
// scenery of every tile in it (each multi-tile piece once) through their own removal
// commands, and its tool previews what would go by marking it. Main thread only.
#include <cstdint>

// Large pieces one command 57 keeps apart (each is removed once).
constexpr int SCENERY_CLEAR_PIECE_CAPACITY = 1024;
constexpr int SCENERY_CLEAR_SOUND = 63;

// Command 57: tiles x0 to v1 by y0 to v2, stepping 32. Category 3. The sum of the
// removals that succeed (the free flag counts each as 0); fails when none does. A
// test pass marks what it would remove.
void game_command_clear_scenery_area(int32_t x0, int32_t y0, uint32_t flags, int32_t x1, int32_t y1, int32_t v3,
                                     int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);

// The clear-scenery tool over the map selection's rectangle (error title TEXT_CANT_CLEAR_LAND): a preview
// marks what would go and gives the test cost; applying clears (free in the editors) and
// refreshes the construction screens. *cost starts as failed.
void scenery_clear_tool_apply(bool preview, int32_t* cost);
