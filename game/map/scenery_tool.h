#pragma once
// The scenery tools: placement (a ghost that follows the finger, a height search, a scatter
// of small scenery, and the real placement on confirmation), removal (a cost preview of
// the selected element, then its removal) and repair (re-placing a broken path addition).
// Ghosts and selections are kept as locators and found again before use: an insertion
// moves a tile's run, and a ghost that is gone is forgotten, never removed twice. Also
// the memory of the last placed element and of the text entry a sign or banner opens.
// Main thread only.
#include <cstdint>

#include "game/core/game_session_types.h"
#include "game/map/map.h"

// Text-entry states the sign window opens in.
enum : int {
    SCENERY_TEXT_ENTRY_NONE = 0,
    SCENERY_TEXT_ENTRY_WALL = 20,
    SCENERY_TEXT_ENTRY_LARGE_SCENERY = 24,
    SCENERY_TEXT_ENTRY_BANNER = 28,
};

void scenery_tool_set_last_placed(TileElement* element, int x, int y);
// The last placed element found again, null when it is gone or changed.
TileElement* scenery_tool_last_placed();
void scenery_tool_set_text_entry(int state, TileElement* element, int x, int y);
int scenery_tool_text_entry_state();
// The element the text entry is for, found again (null when there is none or it is gone),
// and its tile's world position.
TileElement* scenery_tool_text_entry_element(int* x, int* y);

// ---- Placement ------------------------------------------------------------------------------

enum : int {
    SCENERY_TOOL_KIND_SMALL = 0,
    SCENERY_TOOL_KIND_ADDITION = 1,
    SCENERY_TOOL_KIND_WALL = 2,
    SCENERY_TOOL_KIND_LARGE = 3,
    SCENERY_TOOL_KIND_BANNER = 4,
    SCENERY_TOOL_KIND_NONE = 255,
};

// Flags of scenery_tool_place.
enum : int {
    SCENERY_TOOL_GHOST = 0x01,
    SCENERY_TOOL_SCATTER = 0x02,
    SCENERY_TOOL_HEIGHT_SEARCH = 0x04,
    SCENERY_TOOL_MANY_STEPS = 0x08,  // with the height search: 128 steps of 8 instead of 1
};

// Which ghosts the tool has placed.
enum : uint8_t {
    SCENERY_GHOST_SMALL = 0x01,
    SCENERY_GHOST_ADDITION = 0x02,
    SCENERY_GHOST_WALL = 0x04,
    SCENERY_GHOST_LARGE = 0x08,
    SCENERY_GHOST_BANNER = 0x10,
    SCENERY_GHOST_SCATTER = 0x20,
};

constexpr int SCENERY_TOOL_SCATTER_COUNT = 35;
constexpr int SCENERY_TOOL_HEIGHT_STEPS = 128;
constexpr int SCENERY_TOOL_WINDOW_SIGN = 6;
constexpr int SCENERY_TOOL_WINDOW_NONE = 255;
constexpr int SCENERY_TOOL_MESSAGE_BYTES = 512;
// A scatter copy lands from this far before the tool's tile to 224 past it, on both axes.
constexpr int SCENERY_TOOL_SCATTER_REACH = 256;
// path_bits of an addition ghost: bits 0-3 the footpath slot, bit 7 queue, bits 8-10 the
// path's slope (command 17's slope argument).
constexpr int SCENERY_TOOL_PATH_SLOPE_SHIFT = 8;

// Forgets the last position (kind none), the ghosts and the flags; the last cost fails.
void scenery_tool_reset();
// Redraws and hides the selection and returns the view to mode 0.
void scenery_tool_cancel();
// Removes every ghost the tool placed (each found again first) and clears the selection.
void scenery_tool_remove_ghosts();
// scenery_tool_place with the pause lifted for ghosts and height searches.
int32_t scenery_tool_place_unpaused(int x, int y, int z, int flags, int quadrant, int kind, int slot, int rotation,
                                    int colours, int* height_up, int* height_down, int* window_kind);
// Places item (kind, slot) at world (x, y, z): a ghost, a height search (the first heights
// that fit above and below z, each at least 16) or for real; colours primary in bits 0-7,
// secondary 8-15, a wall's third 16-23. The cost (a scatter's sum) or GAME_COMMAND_FAILURE;
// a refusal leaves title TEXT_CANT_PLACE_ENTRANCE_EXIT and the reason's text in scenery_tool_message.
int32_t scenery_tool_place(int x, int y, int z, int flags, int quadrant, int kind, int slot, int rotation, int colours,
                           int* height_up, int* height_down, int* window_kind);
// One ghost of the kind at tile (x, y), height in world units (0 on the land), recorded in
// the scatter list at `scatter_index` while scattering.
int32_t scenery_tool_place_by_type(int scatter_index, int kind, int path_bits, int x, int y, int height,
                                   int edge_or_quadrant, int rotation, int slot, int colours);

int scenery_tool_random_rotation();
uint8_t scenery_tool_ghost_flags();
int32_t scenery_tool_last_cost();
const char* scenery_tool_message();
// The copies of the last scatter that were placed (ghost or real).
int scenery_tool_scatter_count();

// ---- Removal and repair ---------------------------------------------------------------------

constexpr int SCENERY_TOOL_NAME_BYTES = 256;
// Kind filter of the screens: footpath additions rather than footpaths.
constexpr int SCENERY_TOOL_FILTER_ADDITIONS = 6;

// The caller's record: the head's code and message id (8 and 0 when ready, -16 and
// -16382 after a refusal), its message and cost; the item's name and whether a cost was
// found; for the repair tool what the last repair paid and where it acted.
struct SceneryToolRecord {
    ToolResult m_Head;
    char m_Name[SCENERY_TOOL_NAME_BYTES];
    uint8_t m_HasCost;
    int32_t m_PaidCost;
    int32_t m_X;
    int32_t m_Y;
    int32_t m_Z;
};

void scenery_remove_tool_begin(SceneryToolRecord* record);
// Selects the element on tile (x, y) and previews its removal cost (the pause lifted).
void scenery_remove_tool_select(int kind_filter, TileElement* element, int x, int y);
void scenery_remove_tool_clear();
// Removes the selection: its cost, or GAME_COMMAND_FAILURE.
int32_t scenery_remove_tool_apply();
// The removal tool's selection found again, null for none.
TileElement* scenery_remove_tool_selected();

void scenery_pick_tool_begin(SceneryToolRecord* record);
// Keeps only a footpath (filter 6) whose addition is broken.
void scenery_pick_tool_select(int kind_filter, TileElement* element, int x, int y);
void scenery_pick_tool_clear();
int32_t scenery_pick_tool_apply();
TileElement* scenery_pick_tool_selected();
