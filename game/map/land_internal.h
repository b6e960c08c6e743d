#pragma once
// What the land, water and ownership commands share.
#include <cstdint>

// One axis of an area command: the coordinates a0, a0 + 32, ... up to a1 that lie in
// [lo, hi]. Worked out in 64 bits, so any pair of arguments gives a short walk.
struct AreaAxis {
    int m_First;
    int m_Count;     // coordinates of the walk inside [lo, hi]
    bool m_Clipped;  // the walk also has coordinates outside [lo, hi]
};
AreaAxis area_axis(int32_t a0, int32_t a1, int lo, int hi);

// The tile coordinate at the middle of a0 and a1 (rounded down to a tile), clamped to
// the world.
int area_centre(int32_t a0, int32_t a1);

// Sets the command's error reason.
void land_refuse(uint16_t reason);

// Refuses with TEXT_GAME_PAUSED while the game is paused and, outside the editors, with TEXT_LANDSCAPING_FORBIDDEN
// when the park forbids changes to the landscape. True when the land may change.
bool land_may_change_landscape();

// The command position (x, y, z) worked out in 64 bits (arguments may be any 32-bit value).
void land_set_command_position(int64_t x, int64_t y, int64_t z);

// The land height (world units) at a point, 0 off the map.
int land_height_at(int x, int y);
