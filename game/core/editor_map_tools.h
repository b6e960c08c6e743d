#pragma once
// The map tools of the scenario editor's landscape stage: the land-ownership brush, the
// guest spawn point, the park-entrance placer and the map-size change. Positions are
// world units; positions off the map are ignored. The changes run through game
// commands, which are free in the editor; refusals leave their texts in the editor's
// error buffer.
#include <cstdint>

struct Locator;

// The markers the tools draw beside the shared selection rectangle: the arrow of the
// spawn tool and the tiles of an entrance.
enum : uint8_t {
    EDITOR_MARKER_RECTANGLE = 0x01,
    EDITOR_MARKER_TILE_LIST = 0x02,
    EDITOR_MARKER_ARROW = 0x04,
};

constexpr int EDITOR_MARKER_TILES = 3;

struct EditorToolMarker {
    uint8_t m_Flags;  // EDITOR_MARKER_*
    uint8_t m_ArrowDirection;
    int16_t m_ArrowX;
    int16_t m_ArrowY;
    int16_t m_TileX[EDITOR_MARKER_TILES + 1];  // ended by -1
    int16_t m_TileY[EDITOR_MARKER_TILES + 1];
};

const EditorToolMarker& editor_tool_marker();

// ---- Land ownership -----------------------------------------------------------------------------

void editor_begin_land_ownership_tool();
void editor_end_land_ownership_tool();
// x = -1: no brush.
void editor_set_land_ownership_tool_area(int x, int y, int size);
void editor_set_land_ownership_type(int type);
void editor_apply_land_ownership();

struct EditorOwnershipTool {
    uint8_t m_Active;
    int32_t m_X;  // -1 none
    int32_t m_Y;
    int32_t m_Size;  // tiles a side
    int32_t m_Type;  // 0 to 4
};
const EditorOwnershipTool& editor_ownership_tool();
// The ownership value the command gets for a type (-1 for a type outside 0 to 4).
int editor_ownership_code(int type);

// ---- Guest spawn --------------------------------------------------------------------------------

void editor_begin_guest_spawn_tool();
void editor_end_guest_spawn_tool();
void editor_set_guest_spawn_tool_position(int x, int y, int z, int direction);
void editor_place_guest_spawn();
// Whether a candidate is placed.
bool editor_guest_spawn_candidate();
// The candidate's position (x 0xFFFF: none) and direction.
struct EditorSpawnCandidate {
    uint16_t m_X;
    uint16_t m_Y;
    int32_t m_Z;
    uint8_t m_Direction;
};
EditorSpawnCandidate editor_guest_spawn_tool();

// ---- Park entrance ------------------------------------------------------------------------------

enum : uint8_t {
    EDITOR_ENTRANCE_TOOL_NONE = 0,
    EDITOR_ENTRANCE_TOOL_GHOST = 1,
    EDITOR_ENTRANCE_TOOL_EXISTING = 2,
};

void editor_begin_park_entrance_tool();
void editor_end_park_entrance_tool();
void editor_update_park_entrance_tool(const Locator& record);
void editor_park_entrance_ghost_at(int x, int y, int direction);
void editor_remove_park_entrance_ghost();
void editor_rotate_park_entrance_tool(int direction);
void editor_place_park_entrance();
void editor_remove_park_entrance_with_tool();
uint8_t editor_park_entrance_tool_state();
// Where the tool's action would act: the ghost, or the existing entrance it is over; x -1
// when neither.
void editor_park_entrance_tool_position(int* x, int* y);
// The direction new ghosts take, 0 to 3.
int editor_park_entrance_tool_direction();

// ---- Map size -----------------------------------------------------------------------------------

// +1 or -1.
void editor_change_map_size(int step);
