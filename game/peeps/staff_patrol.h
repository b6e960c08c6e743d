#pragma once
// Patrol areas: the 4 x 4-tile cells a staff member is kept to, the union of the areas
// of each staff type (for the map overlay; not saved, rebuilt after every change and
// load), the tests the staff walk handlers and the mechanic search make, and the patrol
// tool of the staff window.
#include <cstdint>

struct Peep;

constexpr uint16_t STAFF_PATROL_TOOL_NONE = 0xFFFF;
constexpr uint16_t STAFF_PATROL_TOOL_NOT_EDITING = 0x8000;  // open for a whole type, or not editing

// The word and bit of the cell holding world point (x, y); false off the map.
bool staff_patrol_cell(int x, int y, int* word, uint32_t* bit);

// Clears every slot's flags, sets the per-type bytes to 1 and rebuilds the type maps.
void staff_reset_patrol_areas();
// Each type's map becomes the union of the areas of the members of that type on the
// people list (a member whose peep type reads 255 is left out).
void staff_build_patrol_bitmaps();
// The union map of a staff type (128 words), null for a type outside 0 to 3.
const uint32_t* staff_type_patrol_map(int type);
// Whether the member's slot has a patrol area (an unusable slot has none).
bool staff_has_patrol_area(const Peep& staff);
// The cell bit of (x, y) in the member's own area.
bool staff_patrol_covers(const Peep& staff, int x, int y);

// 1 when the member may work at (x, y): land the park may build on at its height + 16
// and, with a patrol area, a cell of that area.
int staff_can_work_at(const Peep& staff, int x, int y);
// Bit d when the tile next to (x, y) in direction d is allowed; 15 when none is. The
// result is also kept as the module's allowed-direction mask.
uint8_t staff_get_allowed_directions(const Peep& staff, int x, int y);
uint8_t staff_allowed_directions();

// The patrol tool: begin stores the index with bit 15 (open, not editing), select the
// member's sprite index, end closes it. Toggling flips the cell of (x, y) in the selected
// member's area and does nothing unless a member on the map is selected.
void staff_patrol_tool_begin(uint16_t index);
void staff_patrol_tool_select(uint16_t index);
void staff_patrol_tool_end();
void staff_toggle_patrol_tile(int x, int y);
uint16_t staff_patrol_tool_selection();

// The overlay colour word of the patrol display for the tile of (x, y), 0 when none.
uint32_t staff_patrol_overlay_colour(int x, int y);
