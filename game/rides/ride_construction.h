#pragma once
// The see-through view mode the construction tools ask for while they show a ghost. So far
// the mode is only kept; the park view reads it once its see-through flags are in the game.
// Main thread only.

// Modes: 0 clears the see-through flags, 1 and 4 switch the underground view on, 3 and 5
// switch it off, 2 is the see-through mode used while pointing. Others are ignored.
enum : int {
    RIDE_CONSTRUCTION_VIEW_CLEAR = 0,
    RIDE_CONSTRUCTION_VIEW_UNDERGROUND = 1,
    RIDE_CONSTRUCTION_VIEW_POINTING = 2,
    RIDE_CONSTRUCTION_VIEW_ABOVE_GROUND = 3,
    RIDE_CONSTRUCTION_VIEW_SCENERY_BELOW = 4,
    RIDE_CONSTRUCTION_VIEW_SCENERY_ABOVE = 5,
};

void ride_construction_set_view_mode(int mode);
int ride_construction_get_view_mode();
