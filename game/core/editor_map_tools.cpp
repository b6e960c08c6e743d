// The editor's map tools.
#include "game/core/editor_map_tools.h"

#include <algorithm>
#include <cstring>

#include "game/core/GameState.h"
#include "game/core/editor_internal.h"
#include "game/core/game_command.h"
#include "game/core/game_text.h"
#include "game/core/locator_objects.h"
#include "game/core/locator_types.h"
#include "game/core/map_selection.h"
#include "game/core/window_update.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/tile_element.h"
#include "game/rides/park_entrance_tool.h"
#include "text_ids.h"

namespace {

// Keeps static state for the ownership, spawn and entrance tools, plus one marker they share. In
// general a begin call readies a tool, a position call remembers a candidate and marks it, and an
// apply or place call acts on what was remembered. Marks go both to s_Marker and to the shared
// g_MapSelection, so the two have to change together. The entrance tool also puts a ghost on the
// map through a command, and that ghost has to come off before a new one is placed. Spawn points
// and map size are changed by direct map calls instead of commands.
constexpr int COORDINATE_LIMIT = MAP_WORLD_SIZE;  // positions from here on are off the map
constexpr int RECTANGLE_LIMIT = MAP_WORLD_SIZE - 2;
constexpr int OWNERSHIP_SELECTION_KIND = 4;
constexpr uint32_t FLAGS_FREE_APPLY = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE;
constexpr uint32_t FLAGS_GHOST = FLAGS_FREE_APPLY | GAME_COMMAND_FLAG_GHOST;
constexpr uint32_t FLAGS_SILENT_REMOVAL = FLAGS_FREE_APPLY | GAME_COMMAND_FLAG_NO_ERROR_TEXT;
// Ends the marker's signed tile lists. Zero could not, because 0, 0 is a real position; the
// unsigned tool fields use NO_CANDIDATE for the same reason.
constexpr int16_t NO_POSITION = -1;
constexpr uint16_t NO_CANDIDATE = 0xFFFF;

// One step per direction in quarter turns: -x, +y, +x, -y. The order matters, as d ^ 2 is used for
// the opposite of d and (d + 1) & 3 for a right angle to it.
constexpr int STEP_X[4] = {-1, 0, 1, 0};
constexpr int STEP_Y[4] = {0, 1, 0, -1};
// Indexed by m_Type. Type 1 gives 2 and type 2 gives 1, so a type has to go through
// editor_ownership_code before it reaches the command.
constexpr int OWNERSHIP_CODES[5] = {0, 2, 1, 8, 4};

struct SpawnTool {
    uint8_t m_Active;
    uint16_t m_X;  // NO_CANDIDATE: none
    uint16_t m_Y;
    int32_t m_Z;
    uint8_t m_Direction;
};

// Holds two tiles with different roles: the ghost fields describe the last ghost that was placed,
// while m_X and m_Y are the tile the cursor last named. The ghost fields stay readable after
// m_Ghost drops to 0, and editor_place_park_entrance depends on that.
struct EntranceTool {
    uint8_t m_Active;
    uint8_t m_State;
    uint8_t m_Ghost;
    int32_t m_GhostX;
    int32_t m_GhostY;
    int32_t m_GhostZ;  // height units
    uint8_t m_GhostDirection;
    uint16_t m_X;  // the remembered tile, NO_CANDIDATE: none
    uint16_t m_Y;
    int32_t m_Z;  // height units of an existing entrance
    uint8_t m_Direction;
};

EditorOwnershipTool s_Ownership;
SpawnTool s_Spawn;
EntranceTool s_Entrance;
EditorToolMarker s_Marker;

// Clears just the rectangle and tile list bits of the shared selection and redraws nothing. A
// zeroed marker alone would hold a list that starts with tile 0, 0, hence the end marks in the
// first entries.
void clear_marker() {
    s_Marker = {};
    s_Marker.m_TileX[0] = NO_POSITION;
    s_Marker.m_TileY[0] = NO_POSITION;
    MapSelection& s = g_MapSelection;
    s.m_Flags &= uint16_t(~(MAP_SELECTION_FLAG_RECTANGLE | MAP_SELECTION_FLAG_TILE_LIST));
    s.m_Tiles[0] = {MAP_SELECTION_TILE_LIST_END, MAP_SELECTION_TILE_LIST_END};
}

// Takes the area from the shared selection, so it has to run before the flag is cleared to repaint
// an old area, and after the corners are set to repaint a new one. Both corners are inclusive.
void redraw_rectangle() {
    const MapSelection& s = g_MapSelection;
    if (!(s.m_Flags & MAP_SELECTION_FLAG_RECTANGLE))
        return;
    for (int y = s.m_Y1; y <= s.m_Y2; y += MAP_TILE_SIZE)
        for (int x = s.m_X1; x <= s.m_X2; x += MAP_TILE_SIZE)
            invalidate_tile(x, y);
}

void show_tile(int x, int y) {
    MapSelection& s = g_MapSelection;
    s.m_X1 = s.m_X2 = uint16_t(x & ~(MAP_TILE_SIZE - 1));
    s.m_Y1 = s.m_Y2 = uint16_t(y & ~(MAP_TILE_SIZE - 1));
    s.m_Flags |= MAP_SELECTION_FLAG_RECTANGLE;
    s_Marker.m_Flags |= EDITOR_MARKER_RECTANGLE;
}

// The middle tile and its two neighbours across the direction.
void mark_entrance_tiles(int x, int y, int direction) {
    // The neighbours lie at right angles to the direction. Direction 0 gives p = 1 and the step 0,
    // +1, so the tiles one lower and one higher in y are marked at the same x.
    const int p = (direction + 1) & 3;
    const int dx = STEP_X[p] * MAP_TILE_SIZE;
    const int dy = STEP_Y[p] * MAP_TILE_SIZE;
    const int xs[3] = {x, x - dx, x + dx};
    const int ys[3] = {y, y - dy, y + dy};
    for (int i = 0; i < EDITOR_MARKER_TILES; ++i) {
        s_Marker.m_TileX[i] = int16_t(xs[i]);
        s_Marker.m_TileY[i] = int16_t(ys[i]);
    }
    s_Marker.m_TileX[EDITOR_MARKER_TILES] = NO_POSITION;
    s_Marker.m_TileY[EDITOR_MARKER_TILES] = NO_POSITION;
    s_Marker.m_Flags |= EDITOR_MARKER_TILE_LIST;
    MapSelection& s = g_MapSelection;
    for (int i = 0; i < EDITOR_MARKER_TILES; ++i)
        s.m_Tiles[i] = {uint16_t(xs[i]), uint16_t(ys[i])};
    s.m_Tiles[EDITOR_MARKER_TILES] = {MAP_SELECTION_TILE_LIST_END, MAP_SELECTION_TILE_LIST_END};
    s.m_Flags |= MAP_SELECTION_FLAG_TILE_LIST;
}

bool tile_has_park_entrance(int x, int y) {
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE &&
            entrance_element_get_entrance_kind(e) == ENTRANCE_KIND_PARK_ENTRANCE)
            return true;
    return false;
}

// The brush's square: n tiles a side, the extra tile of an even size on the higher side.
void ownership_square(uint16_t* x0, uint16_t* y0, uint16_t* x1, uint16_t* y1) {
    const int x = s_Ownership.m_X;
    const int y = s_Ownership.m_Y;
    // e2 is the reach to the higher side and e1 to the lower, in whole tiles. With 32-unit tiles,
    // size 2 gives e2 = 32 and e1 = 16 rounded down to 0, so two tiles; size 3 gives 32 and 32, so
    // three.
    const int e2 = (16 * s_Ownership.m_Size) & ~(MAP_TILE_SIZE - 1);
    const int e1 = (16 * (s_Ownership.m_Size - 1)) & ~(MAP_TILE_SIZE - 1);
    // Corners are rounded to the tile first and clamped after, which cuts the square off at the
    // map edge. A corner clamped to RECTANGLE_LIMIT need not be a tile corner, so
    // editor_apply_land_ownership masks the lower one again.
    const int tile = ~(MAP_TILE_SIZE - 1);
    *x0 = uint16_t(std::clamp((x - e1) & tile, 0, RECTANGLE_LIMIT));
    *x1 = uint16_t(std::clamp((x + e2) & tile, 0, RECTANGLE_LIMIT));
    *y0 = uint16_t(std::clamp((y - e1) & tile, 0, RECTANGLE_LIMIT));
    *y1 = uint16_t(std::clamp((y + e2) & tile, 0, RECTANGLE_LIMIT));
}

// Wipes m_Ghost and the chosen direction too. A ghost still on the map would no longer be known
// afterwards, which is why editor_end_park_entrance_tool removes it first.
void reset_entrance_tool() {
    const uint8_t active = s_Entrance.m_Active;
    s_Entrance = {};
    s_Entrance.m_Active = active;
    s_Entrance.m_X = s_Entrance.m_Y = NO_CANDIDATE;
}

void reset_spawn_tool() {
    const uint8_t active = s_Spawn.m_Active;
    s_Spawn = {};
    s_Spawn.m_Active = active;
    s_Spawn.m_X = s_Spawn.m_Y = NO_CANDIDATE;
}

}  // namespace

void editor_map_tools_reset() {
    s_Ownership = {0, -1, -1, 1, 1};
    // Needed before reset_spawn_tool, which carries m_Active over; this assignment is what turns
    // the tool off. The same goes for s_Entrance below.
    s_Spawn = {};
    reset_spawn_tool();
    s_Entrance = {};
    reset_entrance_tool();
    clear_marker();
}

const EditorToolMarker& editor_tool_marker() { return s_Marker; }

// ---- Land ownership -----------------------------------------------------------------------------

void editor_begin_land_ownership_tool() {
    editor_begin_call();
    s_Ownership.m_Active = 1;
    s_Ownership.m_X = s_Ownership.m_Y = -1;
    s_Ownership.m_Size = 1;
    clear_marker();
}

// Leaves position, size and type stored. The next begin resets the first two, while the type lasts
// until it is chosen again or editor_map_tools_reset runs.
void editor_end_land_ownership_tool() {
    editor_begin_call();
    s_Ownership.m_Active = 0;
    clear_marker();
}

// Stores the values before checking them, so x = -1 or a size below 1 hides the brush and also
// makes editor_apply_land_ownership do nothing.
void editor_set_land_ownership_tool_area(int x, int y, int size) {
    editor_begin_call();
    s_Ownership.m_X = x;
    s_Ownership.m_Y = y;
    s_Ownership.m_Size = size;
    // Repaints the old square while the flag and corners still describe it; done later, the old
    // outline would stay on screen.
    redraw_rectangle();
    g_MapSelection.m_Flags &= uint16_t(~MAP_SELECTION_FLAG_RECTANGLE);
    s_Marker.m_Flags &= uint8_t(~EDITOR_MARKER_RECTANGLE);
    if (x == -1 || size < 1)
        return;
    MapSelection& s = g_MapSelection;
    ownership_square(&s.m_X1, &s.m_Y1, &s.m_X2, &s.m_Y2);
    s.m_MarkerKind = OWNERSHIP_SELECTION_KIND;
    s.m_Flags |= MAP_SELECTION_FLAG_RECTANGLE;
    s_Marker.m_Flags |= EDITOR_MARKER_RECTANGLE;
    redraw_rectangle();
}

void editor_set_land_ownership_type(int type) {
    editor_begin_call();
    s_Ownership.m_Type = type;
}

int editor_ownership_code(int type) { return type >= 0 && type <= 4 ? OWNERSHIP_CODES[type] : -1; }

// Issues one command per tile and ignores the results, so a refusal on one tile does not stop the
// rest. Size 2 at 64, 64 covers 64 to 96 on both axes and gives four commands.
void editor_apply_land_ownership() {
    editor_begin_call();
    const int code = editor_ownership_code(s_Ownership.m_Type);
    if (code < 0 || s_Ownership.m_X == -1 || s_Ownership.m_Size < 1)
        return;
    uint16_t x0 = 0;
    uint16_t y0 = 0;
    uint16_t x1 = 0;
    uint16_t y1 = 0;
    ownership_square(&x0, &y0, &x1, &y1);
    for (int y = y0 & ~(MAP_TILE_SIZE - 1); y <= y1; y += MAP_TILE_SIZE) {
        for (int x = x0 & ~(MAP_TILE_SIZE - 1); x <= x1; x += MAP_TILE_SIZE) {
            if (x >= COORDINATE_LIMIT - 1 || y > RECTANGLE_LIMIT)
                continue;
            game_command_issue(GAME_COMMAND_SET_LAND_OWNERSHIP, x, y, FLAGS_FREE_APPLY, OWNERSHIP_MODE_SET_VALUE, code);
            invalidate_tile_range(x, y, 0, 255, 0);
        }
    }
}

const EditorOwnershipTool& editor_ownership_tool() { return s_Ownership; }

// ---- Guest spawn --------------------------------------------------------------------------------

void editor_begin_guest_spawn_tool() {
    editor_begin_call();
    s_Spawn.m_Active = 1;
    reset_spawn_tool();
    clear_marker();
}

void editor_end_guest_spawn_tool() {
    editor_begin_call();
    s_Spawn.m_Active = 0;
    reset_spawn_tool();
    clear_marker();
}

// Drops the old candidate first, so a refused position leaves none and editor_place_guest_spawn
// then does nothing. x and y are kept as given, while the marked rectangle is rounded to the tile.
void editor_set_guest_spawn_tool_position(int x, int y, int z, int direction) {
    editor_begin_call();
    reset_spawn_tool();
    clear_marker();
    if (x < 0 || y < 0 || x >= COORDINATE_LIMIT || y >= COORDINATE_LIMIT)
        return;
    const TileElement* surface = map_get_surface_element_at(x, y);
    // Guests arrive over land the park does not own; an entrance tile is no arrival point.
    if (!surface || surface_element_get_ownership(surface) >= 16 || tile_has_park_entrance(x, y))
        return;
    s_Spawn.m_X = uint16_t(x);
    s_Spawn.m_Y = uint16_t(y);
    s_Spawn.m_Z = z;
    s_Spawn.m_Direction = uint8_t(direction & 3);
    show_tile(x, y);
    s_Marker.m_Flags |= EDITOR_MARKER_ARROW;
    s_Marker.m_ArrowX = int16_t(x);
    s_Marker.m_ArrowY = int16_t(y);
    // The arrow points opposite to the stored direction: 0, towards -x, is shown as 2, towards +x.
    s_Marker.m_ArrowDirection = uint8_t(s_Spawn.m_Direction ^ 2);
}

bool editor_guest_spawn_candidate() { return s_Spawn.m_X != NO_CANDIDATE; }

EditorSpawnCandidate editor_guest_spawn_tool() { return {s_Spawn.m_X, s_Spawn.m_Y, s_Spawn.m_Z, s_Spawn.m_Direction}; }

void editor_place_guest_spawn() {
    editor_begin_call();
    if (!editor_guest_spawn_candidate())
        return;
    // Point 0 moves to point 1 before it is overwritten, so the two latest placements are kept and
    // the older one is dropped.
    if (const MapSpawnPoint* newest = map_get_spawn_point(0); newest && map_spawn_point_exists(0))
        map_set_spawn_point(1, newest->m_X, newest->m_Y, newest->m_Z, newest->m_Direction);
    const int d = s_Spawn.m_Direction;
    // Starts at the tile's middle and goes 15 units towards side d. For a tile corner at 64, 64
    // and direction 0 that is x = 64 - 15 + 16 = 65 and y = 80, just inside the tile's edge.
    map_set_spawn_point(0, s_Spawn.m_X + 15 * STEP_X[d] + 16, s_Spawn.m_Y + 15 * STEP_Y[d] + 16, s_Spawn.m_Z / 16, d);
    // The candidate itself stays in s_Spawn until reset_spawn_tool runs.
    clear_marker();
    request_full_window_refresh();
}

// ---- Park entrance ------------------------------------------------------------------------------

void editor_begin_park_entrance_tool() {
    editor_begin_call();
    s_Entrance.m_Active = 1;
    reset_entrance_tool();
    clear_marker();
}

void editor_end_park_entrance_tool() {
    editor_remove_park_entrance_ghost();
    s_Entrance.m_Active = 0;
    reset_entrance_tool();
    clear_marker();
}

// Does nothing without a ghost, so callers need no test of their own. m_State is left alone and
// can still say GHOST afterwards, which is why editor_park_entrance_tool_position tests both.
void editor_remove_park_entrance_ghost() {
    editor_begin_call();
    if (!s_Entrance.m_Ghost)
        return;
    s_Entrance.m_Ghost = 0;
    g_GameCommandErrorTitle = TEXT_CANT_REMOVE;
    game_command_issue(GAME_COMMAND_REMOVE_PARK_ENTRANCE, s_Entrance.m_GhostX, s_Entrance.m_GhostY,
                       FLAGS_SILENT_REMOVAL, s_Entrance.m_GhostZ);
}

// The old ghost goes before the height is asked for, so it cannot stand in the way of the new one.
// The rotation that comes back, not the argument, is the one marked, placed and remembered.
void editor_park_entrance_ghost_at(int x, int y, int direction) {
    editor_remove_park_entrance_ghost();
    int height = 0;
    int rotation = 0;
    if (!park_entrance_tool_height(x, y, direction, &height, &rotation)) {
        s_Entrance.m_State = EDITOR_ENTRANCE_TOOL_NONE;
        return;
    }
    // Marked before the command is tried, so a refused spot still shows its three tiles.
    mark_entrance_tiles(x, y, rotation);
    g_GameCommandErrorTitle = TEXT_CANT_BUILD_PARK_ENTRANCE;
    if (game_command_issue(GAME_COMMAND_PLACE_PARK_ENTRANCE, x, y, FLAGS_GHOST, height, rotation) ==
        GAME_COMMAND_FAILURE) {
        s_Entrance.m_State = EDITOR_ENTRANCE_TOOL_NONE;
        editor_fail_command();
        return;
    }
    s_Entrance.m_State = EDITOR_ENTRANCE_TOOL_GHOST;
    s_Entrance.m_Ghost = 1;
    s_Entrance.m_GhostX = x;
    s_Entrance.m_GhostY = y;
    s_Entrance.m_GhostZ = height;
    s_Entrance.m_GhostDirection = uint8_t(rotation);
}

// Ends with a ghost, with an existing entrance, or with neither. Ghost, marker and state are
// cleared before the record is judged, so an early return means neither. m_X and m_Y survive such
// a return and keep the last tile named.
void editor_update_park_entrance_tool(const Locator& record) {
    editor_remove_park_entrance_ghost();
    clear_marker();
    s_Entrance.m_State = EDITOR_ENTRANCE_TOOL_NONE;
    const uint8_t kind = locator_kind(record);
    if (kind == LOCATOR_KIND_MAP_POSITION) {
        if (!map_coords_valid(record.m_X, record.m_Y))
            return;
        s_Entrance.m_X = uint16_t(record.m_X & ~(MAP_TILE_SIZE - 1));
        s_Entrance.m_Y = uint16_t(record.m_Y & ~(MAP_TILE_SIZE - 1));
        editor_park_entrance_ghost_at(s_Entrance.m_X, s_Entrance.m_Y, s_Entrance.m_Direction);
        return;
    }
    // A picked park entrance names the park; the element decides either way.
    if ((kind != LOCATOR_KIND_RIDE && kind != LOCATOR_KIND_PARK) || !record.m_ElementFlag)
        return;
    const LocatorElementKey& k = record.m_Key;
    if (!map_coords_valid(k.m_X, k.m_Y))
        return;
    TileElement* e = locator_element(record);
    if (!e || tile_element_get_kind(e) != TILE_ELEMENT_KIND_ENTRANCE ||
        entrance_element_get_entrance_kind(e) != ENTRANCE_KIND_PARK_ENTRANCE)
        return;
    s_Entrance.m_State = EDITOR_ENTRANCE_TOOL_EXISTING;
    s_Entrance.m_X = uint16_t(k.m_X & ~(MAP_TILE_SIZE - 1));
    s_Entrance.m_Y = uint16_t(k.m_Y & ~(MAP_TILE_SIZE - 1));
    // Halves the element's base into the height units the remove command takes: a base of 28 gives
    // 14.
    s_Entrance.m_Z = tile_element_get_base(e) / 2;
    mark_entrance_tiles(s_Entrance.m_X, s_Entrance.m_Y, entrance_element_get_direction(e));
}

void editor_rotate_park_entrance_tool(int direction) {
    editor_begin_call();
    // Stored even when no tile is remembered, so the next ghost takes it. The mask wraps 4 to 0
    // and -1 to 3.
    s_Entrance.m_Direction = uint8_t(direction & 3);
    if (s_Entrance.m_X == NO_CANDIDATE)
        return;
    editor_park_entrance_ghost_at(s_Entrance.m_X, s_Entrance.m_Y, s_Entrance.m_Direction);
}

void editor_place_park_entrance() {
    editor_begin_call();
    if (s_Entrance.m_State != EDITOR_ENTRANCE_TOOL_GHOST)
        return;
    // The ghost occupies the tiles the lasting entrance is to take. Its position, height and
    // rotation remain in s_Entrance and feed the command below, so the entrance goes where the
    // ghost stood.
    editor_remove_park_entrance_ghost();
    s_Entrance.m_State = EDITOR_ENTRANCE_TOOL_NONE;
    // Set after the ghost removal, which writes its own title to the same variable.
    g_GameCommandErrorTitle = TEXT_CANT_BUILD_PARK_ENTRANCE;
    if (game_command_issue(GAME_COMMAND_PLACE_PARK_ENTRANCE, s_Entrance.m_GhostX, s_Entrance.m_GhostY, FLAGS_FREE_APPLY,
                           s_Entrance.m_GhostZ, s_Entrance.m_GhostDirection) == GAME_COMMAND_FAILURE)
        editor_fail_command();
}

// Acts on the remembered tile, not on the ghost fields, and unlike the ghost removal it passes a
// failed command on to editor_fail_command.
void editor_remove_park_entrance_with_tool() {
    editor_begin_call();
    if (s_Entrance.m_X == NO_CANDIDATE)
        return;
    g_GameCommandErrorTitle = TEXT_CANT_REMOVE;
    if (game_command_issue(GAME_COMMAND_REMOVE_PARK_ENTRANCE, s_Entrance.m_X, s_Entrance.m_Y, FLAGS_SILENT_REMOVAL,
                           s_Entrance.m_Z) == GAME_COMMAND_FAILURE)
        editor_fail_command();
}

uint8_t editor_park_entrance_tool_state() { return s_Entrance.m_State; }

void editor_park_entrance_tool_position(int* x, int* y) {
    int px = NO_POSITION;
    int py = NO_POSITION;
    // A refused ghost leaves the remembered tile but nothing to place.
    if (s_Entrance.m_State == EDITOR_ENTRANCE_TOOL_GHOST && s_Entrance.m_Ghost) {
        px = s_Entrance.m_GhostX;
        py = s_Entrance.m_GhostY;
    } else if (s_Entrance.m_State == EDITOR_ENTRANCE_TOOL_EXISTING && s_Entrance.m_X != NO_CANDIDATE) {
        px = s_Entrance.m_X;
        py = s_Entrance.m_Y;
    }
    if (x != nullptr)
        *x = px;
    if (y != nullptr)
        *y = py;
}

int editor_park_entrance_tool_direction() { return s_Entrance.m_Direction & 3; }

// ---- Map size -----------------------------------------------------------------------------------

void editor_change_map_size(int step) {
    editor_begin_call();
    // Each limit blocks one direction: at MAP_SIZE_MIN the map can still grow, and at MAP_SIZE_MAX
    // it can still shrink.
    const int size = map_get_size();
    if (step < 0 && size <= MAP_SIZE_MIN) {
        editor_fail(TEXT_MAP_TOO_SMALL, STRING_ID_NONE);
        return;
    }
    if (step > 0 && size >= MAP_SIZE_MAX) {
        editor_fail(TEXT_MAP_TOO_LARGE, STRING_ID_NONE);
        return;
    }
    // Just the sign of step counts, so +5 grows the map by one as +1 does. A zero step or a
    // refused size leaves the edges and views as they are.
    if (step == 0 || !map_set_size(size + (step < 0 ? -1 : 1)))
        return;
    if (step < 0)
        map_reset_edges();
    else
        map_set_edge_surfaces();
    views_mark_all_dirty();
    request_full_window_refresh();
}
