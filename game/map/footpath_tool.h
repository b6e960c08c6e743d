#pragma once
// The footpath construction tool: the game-side half of the path panel. In adjust mode the
// player points at paths and land to change a path's type or remove it; from a chosen
// start the path is built piece by piece, with a ghost piece and a blinking arrow where
// the next piece goes. Everything is built through commands 17 and 19; the panel record
// is filled here and read by the panel screen. Ghosts are kept as locators and are found
// again before they are removed, so the tool never removes an element twice or one that
// is not its own. Main thread only.
#include <cstdint>

#include "game/map/footpath_tool_types.h"
#include "game/paint/sprite_group.h"

// ---- The panel's operations ---------------------------------------------------------------

// Opens the tool in adjust mode and fills the record (which must outlive the tool).
void footpath_tool_open(FootpathPanelRecord* record);
// Releases the preview view, keeps the type, clears the selection and the marked
// elements, removes the ghost and closes. Nothing when closed.
void footpath_tool_close();
bool footpath_tool_is_open();
// The type at `index` of the record's type list; an index outside it is ignored.
void footpath_tool_select_type(int index);
// Buttons 0 to 16; any other logs and changes nothing.
void HandlePathConstructionBoxButton(int button);
// The pointer at world point (x, y, z) (z in world units). `direction` bit 7 keeps the
// current direction; `is_entrance` when an entrance is pointed at. Runs with the pause
// lifted.
void footpath_tool_place_unpaused(int x, int y, int z, int direction, bool is_entrance);
// Outside adjust mode: all four arrows available, the current one selected.
void footpath_tool_update_arrows();
// Each tick while open, paused or not: the preview picture, the ghost of the next piece
// and the arrow's blink.
void footpath_tool_update_frame();

// ---- State the tests and the screens read -------------------------------------------------

int footpath_tool_state();
int footpath_tool_direction();
int footpath_tool_slope_mode();
// Construction position (world units).
void footpath_tool_position(int* x, int* y, int* z);
const FootpathToolArrow& footpath_tool_arrow();
// Whether the tool has a ghost on the map (found again, not just remembered).
bool footpath_tool_has_ghost();

// ---- The selected type --------------------------------------------------------------------

// The selected footpath type (object slot 0-15).
int footpath_tool_get_selected_type();
void footpath_tool_set_selected_type(int slot);

// Copies the selected footpath type to its saved copy and back.
void footpath_save_selected_type();
void footpath_restore_selected_type();

// Rebuilds the tool's type list from the loaded footpath objects (research makes new ones
// available): every footpath slot that holds an object, hidden ones only in the editors.
void footpath_tool_build_type_list();
