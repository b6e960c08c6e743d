#pragma once
// Turning the design in memory into map elements through the ordinary game commands,
// in one of seven modes; mirroring it; command 47 (place a design); and the placement
// tool that moves a ghost of the design over the park.
//
// Every list walk stays inside the design buffer, and a piece's track type is looked up
// only when the ride type's table set has it: a design that names another piece fails.
#include <cstddef>
#include <cstdint>
#include "game/files/track_design_place_types.h"

// x, y, z world units (the tile origin; z a multiple of 8); mode | NO_SCENERY. The cost
// is the sum of the command results or GAME_COMMAND_FAILURE; the lift (mode 3) the
// height the design must be raised by.
void track_design_place(int x, int y, int z, int mode, int ride, int16_t* lift, int32_t* cost);
const TrackDesignBounds& track_design_place_bounds();
uint8_t track_design_place_result_flags();
int16_t track_design_place_lowest_scenery();
// The footprint tiles marked by mode 0 (x | y << 16 in world units), at most 4999.
size_t track_design_footprint_count();
uint32_t track_design_footprint_tile(size_t i);

int track_design_rotation();
void track_design_set_rotation(int rotation);
// Placement leaves the scenery out while set (the preview found some missing).
void track_design_set_place_without_scenery(bool on);
bool track_design_place_without_scenery();

// Height of the ground at a tile for placement: the surface with its raised corners, or
// the water level when higher.
int track_design_ground_height(int x, int y);

void track_design_mirror();

struct Ride;
// The design's colours (entrance style, car colours, track colours by version) and name
// given to a ride.
void track_design_apply_colours(Ride& ride);
void track_design_name_ride(Ride& ride);

// Command 47: x, y, flags, z. The new ride's index goes to res2.
void game_command_place_track_design(int32_t x, int32_t y, uint32_t flags, int32_t z, int32_t v2, int32_t v3,
                                     int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2);

// ---- Plan ----
void track_design_plan_draw(uint8_t* bits, int width, int height, int pitch, int view_rotation);

// ---- Tool ----

class GameViewList;
// Where the tool takes its plan view from (null: no plan view).
void track_design_tool_set_views(GameViewList* views);
void track_design_tool_begin(int rotation, TrackDesignPlaceStatus* status);
void track_design_tool_hover(int x, int y);
void track_design_tool_remove_ghost();
int track_design_tool_ghost_at(int x, int y);
void track_design_tool_place();
void track_design_tool_rotate_left();
void track_design_tool_rotate_right();
void track_design_tool_mirror();
void track_design_tool_end();
void track_design_tool_tick();
bool track_design_tool_active();
bool track_design_tool_ghost_placed();
