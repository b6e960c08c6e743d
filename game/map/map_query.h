#pragma once
// Questions every construction command asks of the map: is the spot on the map, under
// water, too high, and is anything already in the same quarters within the same height
// range? Also the land height at a point and the element occupying a point.
//
// The clearance test reports a refusal by setting the executor's error reason (and the
// shared format arguments) and returning 0. Its callback and result flags are globals
// for the length of one test: a test started from inside a callback is refused.
// Heights are in height units (world z / 8). Main thread only.
#include <cstdint>

#include "game/map/map_types.h"
#include "text_ids.h"  // generated from resources/text/english.txt

// Given the scan position (pointing at the element in the way): non-zero accepts it
// and the scan goes on after the element the position then points at; 0 refuses. A
// callback that removes the element sets the position to the slot before it; one that
// sets its own error id clears the position before refusing.
using ClearanceCallback = int (*)(TileElement** scan);

extern ClearanceCallback g_ClearanceCallback;

// Result flags of the last clearance test.
enum : uint8_t {
    CLEARANCE_RESULT_ABOVE_GROUND = 1,
    CLEARANCE_RESULT_UNDERGROUND = 2,
    CLEARANCE_RESULT_GROUND_MASK = 3,
    CLEARANCE_RESULT_UNDER_WATER = 4,  // the range reaches below the water surface
};
extern uint8_t g_ClearanceResultFlags;

// Error reasons of the test and of the elements in the way (language texts).
enum : uint16_t {
    MAP_ERROR_SOMETHING_IN_THE_WAY = TEXT_SOMETHING_IN_THE_WAY,
    MAP_ERROR_LAND_IN_THE_WAY = TEXT_LAND_IN_THE_WAY,
    MAP_ERROR_RIDE_ENTRANCE_IN_THE_WAY = TEXT_RIDE_ENTRANCE_IN_THE_WAY,
    MAP_ERROR_RIDE_EXIT_IN_THE_WAY = TEXT_RIDE_EXIT_IN_THE_WAY,
    MAP_ERROR_PARK_ENTRANCE_IN_THE_WAY = TEXT_PARK_ENTRANCE_IN_THE_WAY,
    MAP_ERROR_OFF_EDGE_OF_MAP = TEXT_OFF_EDGE_OF_MAP,
    MAP_ERROR_UNDER_WATER = TEXT_UNDER_WATER,
    MAP_ERROR_TOO_HIGH = TEXT_ABOVE_HEIGHT_LIMIT,
    MAP_ERROR_FOOTPATH_IN_THE_WAY = TEXT_FOOTPATH_IN_THE_WAY,
    MAP_ERROR_NAMED_IN_THE_WAY = TEXT_NAMED_IN_THE_WAY,  // the name id (and for rides its two words) as arguments
};

// Quarter mask bits 4-7: bit k + 4 leaves the land under quarter k untested.
constexpr int CLEARANCE_SKIP_LAND = 0xF0;

// Tests [z_low, z_high) over the quarters on the tile of (x, y) with the current
// callback. 1 clear, 0 refused.
int map_test_clearance(int x, int y, int z_low, int z_high, int quarters);
int map_test_clearance_with_callback(int x, int y, int z_low, int z_high, int quarters, ClearanceCallback callback);
int map_test_clearance_no_callback(int x, int y, int z_low, int z_high, int quarters);

// Accepts a surface or small scenery in the way.
int clearance_allow_scenery_or_surface(TileElement** scan);

// Sets the error reason (and format arguments) for an element in the way.
void map_clearance_error_for_element(const TileElement* element);

// The surface of the tile at (x, y) for a command: null, with the error reason TEXT_OFF_EDGE_OF_MAP,
// when either coordinate lies outside 0-8191 (negative ones included) or the tile has
// none. Commands find their tile only through this.
TileElement* map_command_get_surface(int32_t x, int32_t y);

// Height (height units) of corner 0-3 of a surface: the base, + 2 when raised, + 2 more
// for the doubly raised corner of a steep slope.
int map_surface_corner_height(const TileElement* surface, int corner);

// The first element on the tile of (x, y) with base <= z / 8 < clearance whose quarters
// include the point's quarter (surfaces occupy none); null when none or off the map.
TileElement* map_get_element_at_point(int x, int y, int z);

// Results of land_get_height_and_slope, in world units.
extern uint16_t g_LandHeightAtPoint;      // land surface at the point
extern uint16_t g_WaterHeightAtPoint;     // water level x 16, 0 for none
extern uint16_t g_TileBaseHeightAtPoint;  // surface base x 8

// The tile's surface, with the three point results written; off the map (or a tile
// without a surface) all three are 0 and the result is null.
TileElement* land_get_height_and_slope(int x, int y);
