// The footpath construction tool.
#include "game/map/footpath_tool.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_command.h"
#include "game/core/game_config.h"
#include "game/core/game_interface.h"
#include "game/core/game_text.h"
#include "game/core/hud_bridge.h"
#include "game/core/le_fields.h"
#include "game/core/map_selection.h"
#include "game/core/park_start.h"
#include "game/core/window_update.h"
#include "game/map/footpath.h"
#include "game/map/map.h"
#include "game/map/marked_elements.h"
#include "game/map/plugin.h"
#include "game/map/wall.h"
#include "game/paint/game_view_list.h"
#include "game/paint/sprite_draw.h"
#include "game/paint/view_render.h"
#include "game/rides/ride_construction.h"

namespace {

// Command flags the tool issues with.
constexpr uint32_t APPLY = GAME_COMMAND_FLAG_APPLY;
constexpr uint32_t FREE = GAME_COMMAND_FLAG_FREE;
constexpr uint32_t GHOST = GAME_COMMAND_FLAG_GHOST;
constexpr uint32_t PAUSED = FOOTPATH_FLAG_WHILE_PAUSED;
// Removing a ghost applies for real, costs nothing and goes through while the game is paused,
// because a preview has to disappear whatever the pause state is.
constexpr uint32_t GHOST_REMOVAL_FLAGS = APPLY | PAUSED | FREE;                           // 0x29
constexpr uint32_t PREVIEW_TEST_FLAGS = FREE | GHOST;                                     // 0x60
// No APPLY bit, so this only asks. Because it adds the new-only flag, place_preview reads a
// failure here, after the plain test has passed, as a sign that a path already occupies the spot.
constexpr uint32_t PATH_THERE_TEST_FLAGS = PAUSED | FOOTPATH_FLAG_NEW_ONLY | FREE;        // 0x38
constexpr uint32_t GHOST_FLAGS = APPLY | PAUSED | FOOTPATH_FLAG_NEW_ONLY | FREE | GHOST;  // 0x79
// GHOST_FLAGS without the while-paused bit: 0x79 less 0x08 gives 0x71. place_ghost_piece uses it
// only for the first piece on land.
constexpr uint32_t FIRST_GHOST_FLAGS = APPLY | FOOTPATH_FLAG_NEW_ONLY | FREE | GHOST;     // 0x71

constexpr int SOUND_BUILD = 6;
constexpr int SOUND_REMOVE = 63;
constexpr int BLINK_RESET = 5;
constexpr int FLAT_PIECE = 4;
constexpr int SLOPED_PIECE = 6;
constexpr int SLOPE_RISE = 2;
constexpr int HEIGHT_UNIT = 8;
constexpr int TILE_HALF = 16;
// Has to stay equal to SLOPE_RISE * HEIGHT_UNIT (2 * 8 = 16): next_position lowers a descending
// piece by SLOPE_RISE, while build_piece moves the construction height by this step.
constexpr int HEIGHT_STEP = 16;  // world units a slope climbs
constexpr uint8_t TYPE_QUEUE = FOOTPATH_TYPE_QUEUE;
constexpr int BUTTON_LAST = FOOTPATH_BUTTON_HIDE;
constexpr int PREVIEW_VIEW_SIZE = 96;
constexpr int QUEUE_PREVIEW_STEP = 51;
constexpr int SLOPE_PREVIEW_LIFT = 8;
constexpr int FLAT_PREVIEW_LIFT = 16;

// Preview image offsets by slope mode and (view rotation + direction).
constexpr uint8_t PREVIEW_FLAT[4] = {5, 10, 5, 10};
constexpr uint8_t PREVIEW_UP[4] = {16, 17, 18, 19};
// The rising images turned by half a circle: entry t here is entry (t + 2) & 3 of PREVIEW_UP, so a
// piece descending one way looks like one climbing the other way.
constexpr uint8_t PREVIEW_DOWN[4] = {18, 19, 16, 17};

// Connection bits of an entrance's middle piece: bit r joins direction + r.
constexpr uint8_t RIDE_ENTRANCE_CONNECTIONS = 0x04;
// Bits 0 and 2, so a park entrance joins paths in its own direction and in the opposite one. A
// ride entrance or exit has bit 2 alone and joins only opposite its direction.
constexpr uint8_t PARK_ENTRANCE_CONNECTIONS = 0x05;

// The single preview element the tool keeps on the map. The tile, base and locator mean something
// only while m_Present is true; place_preview fills in the position before it knows whether a
// ghost will be built.
struct Ghost {
    bool m_Present = false;
    int m_X = 0;
    int m_Y = 0;
    int m_Base = 0;
    TileElementLocator m_Locator{};
};

// The spot last pointed at, in world units that need not be rounded to a tile. Setting m_X to the
// none value drops the marker; the other fields then keep their old contents, so has_marker comes
// before reading them.
struct Marker {
    uint16_t m_X = FOOTPATH_TOOL_MARKER_NONE;
    uint16_t m_Y = 0;
    uint16_t m_Z = 0;
    bool m_IsEntrance = false;
};

// Everything that belongs to one opening of the tool; footpath_tool_open replaces it whole. The
// selected type and the type list are kept outside it, so they outlast the reset.
struct ToolState {
    bool m_Open = false;
    uint8_t m_State = FOOTPATH_TOOL_ADJUST;
    Marker m_Marker;
    int m_X = 0;  // construction position, world units
    int m_Y = 0;
    // Height of the edge where the next piece joins on, not necessarily the base of the path on
    // this tile: at the top of a slope with base 14 it is 16 * 8 = 128.
    int m_Z = 0;
    uint8_t m_Direction = 0;
    uint8_t m_SlopeMode = FOOTPATH_TOOL_SLOPE_FLAT;
    uint8_t m_Queue = 0;
    Ghost m_Ghost;
    FootpathToolArrow m_Arrow{};
    int m_Blink = BLINK_RESET;
    // Set after a sloped piece and none after a flat one. While it is set, fill_build_buttons
    // offers only straight on and straight back, since a slope cannot be left sideways.
    uint8_t m_LastBuiltDirection = FOOTPATH_TOOL_DIRECTION_NONE;
    // The cost of the last command that counts for the panel. The none value also stands for a
    // failed command, and refresh looks for it when deciding whether to report an error.
    int32_t m_LastResult = FOOTPATH_TOOL_COST_NONE;
    uint16_t m_LastTitle = STRING_ID_NONE;
    uint16_t m_LastReason = STRING_ID_NONE;
    int32_t m_BuildCost = FOOTPATH_TOOL_COST_NONE;
    int32_t m_ChangeCost = FOOTPATH_TOOL_COST_NONE;
    int32_t m_RemoveCost = FOOTPATH_TOOL_COST_NONE;
    int32_t m_PreviewView = -1;
    bool m_StartShown = false;  // choosing a start: the marked element can be one
};

int s_SelectedType;
int s_SavedType;
ToolState s_Tool;
// Borrowed from the caller of footpath_tool_open and written by each refresh until the tool
// closes, so it must live that long. It may be null, in which case the tool works without a panel.
FootpathPanelRecord* s_Panel;
int s_TypeCount;
// Maps a position in the panel's type list to an object slot. Only the first s_TypeCount entries
// are valid.
uint8_t s_TypeSlots[FOOTPATH_TOOL_TYPE_CAPACITY];

// Rounds a world coordinate down to its tile's corner by clearing the low bits, which needs a tile
// size that is a power of two: with 32-unit tiles 75 becomes 64.
int tile_of(int v) { return v & ~(MAP_TILE_SIZE - 1); }
int offset_x(int d) { return FOOTPATH_DIRECTION_OFFSETS[d & 3][0]; }
int offset_y(int d) { return FOOTPATH_DIRECTION_OFFSETS[d & 3][1]; }
bool building() { return s_Tool.m_State == FOOTPATH_TOOL_BUILD || s_Tool.m_State == FOOTPATH_TOOL_BUILD_FIRST; }
bool has_marker() { return s_Tool.m_Marker.m_X != FOOTPATH_TOOL_MARKER_NONE; }
uint32_t editor_free() { return editor_mode_active() ? FREE : 0u; }
// Packs the kind and the object slot into the one type argument of the modify command: the queue
// bit lies outside the slot mask, so neither disturbs the other.
int selected_type_argument() { return (s_Tool.m_Queue ? TYPE_QUEUE : 0) | (s_SelectedType & FOOTPATH_TYPE_SLOT_MASK); }

// The command's result, remembered with the title and reason the panel formats.
int32_t issue(int command, int x, int y, uint32_t flags, int v1, int v2 = 0, int v3 = 0, int v4 = 0) {
    // Cleared so that a reason left by an earlier command is not taken for this one's. The title
    // is not cleared, since callers set it before they issue. Probes whose failure is expected
    // call game_command_issue directly and so leave the remembered message alone.
    g_GameCommandErrorReason = STRING_ID_NONE;
    const int32_t r = game_command_issue(command, x, y, flags, v1, v2, v3, v4);
    s_Tool.m_LastTitle = g_GameCommandErrorTitle;
    s_Tool.m_LastReason = g_GameCommandErrorReason;
    return r;
}

int path_slope_bits(const TileElement* e) {
    return (path_element_is_sloped(e) ? FOOTPATH_SLOPE_SLOPED : 0) | path_element_get_slope_direction(e);
}

// The path of a land slope: flat, sloped up towards a direction, or unusable.
int land_slope_to_path_slope(int slope) {
    // The four sloped cases have two neighbouring bits of the low four set: 3 is 0011, and 9 is
    // 1001, neighbours across the wrap. A single bit, an opposite pair such as 5, or 0x10 on top
    // falls to the default, and the command is then given the unusable value.
    switch (slope) {
    case 0: return 0;
    case 3: return FOOTPATH_SLOPE_SLOPED | 2;
    case 6: return FOOTPATH_SLOPE_SLOPED | 3;
    case 9: return FOOTPATH_SLOPE_SLOPED | 1;
    case 12: return FOOTPATH_SLOPE_SLOPED | 0;
    default: return FOOTPATH_SLOPE_UNUSABLE;
    }
}

// The first path at `base` on the tile; ghosts only when asked.
TileElement* find_path(int x, int y, int base, bool ghosts) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_PATH || tile_element_get_base(e) != base)
            continue;
        // A skipped ghost does not end the search, so a real path at the same base is still found
        // behind a ghost that comes earlier in the tile's run.
        if (ghosts || !tile_element_is_ghost(e))
            return e;
    }
    return nullptr;
}

// Separate from find_path with ghosts allowed, which returns whichever path comes first at that
// base and could therefore hand back a real one.
TileElement* find_ghost_path(int x, int y, int base) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && tile_element_get_base(e) == base &&
            tile_element_is_ghost(e))
            return e;
    return nullptr;
}

uint8_t entrance_connections(const TileElement* e) {
    // Only the piece with sequence 0 joins paths; the other pieces of a wide entrance give no
    // bits, and show_start then offers no start there.
    if (entrance_element_get_sequence(e) != 0)
        return 0;
    switch (entrance_element_get_entrance_kind(e)) {
    case ENTRANCE_KIND_RIDE_ENTRANCE:
    case ENTRANCE_KIND_RIDE_EXIT: return RIDE_ENTRANCE_CONNECTIONS;
    case ENTRANCE_KIND_PARK_ENTRANCE: return PARK_ENTRANCE_CONNECTIONS;
    default: return 0;
    }
}

void set_view_mode_by_depth(int x, int y, int base) {
    // Tests the middle of the tile, 16 units in from its corner on both axes, with the base
    // converted from height units to world units.
    ride_construction_set_view_mode(map_point_underground(x + TILE_HALF, y + TILE_HALF, base * HEIGHT_UNIT)
                                        ? RIDE_CONSTRUCTION_VIEW_UNDERGROUND
                                        : RIDE_CONSTRUCTION_VIEW_ABOVE_GROUND);
}

void clear_marked() {
    // Redrawn before the list is emptied, because the list is what says which elements need it.
    map_invalidate_marked_elements();
    marked_elements_clear();
}

void clear_costs() {
    s_Tool.m_BuildCost = FOOTPATH_TOOL_COST_NONE;
    s_Tool.m_ChangeCost = FOOTPATH_TOOL_COST_NONE;
    s_Tool.m_RemoveCost = FOOTPATH_TOOL_COST_NONE;
}

// ---- Ghost and arrow ------------------------------------------------------------------------

// The tool's ghost, found again: by its locator, else as the ghost path at its tile and base
// (the map's path sweep sets a lone path's wide bit, which the locator compares, so a ghost
// left under a still pointer for a while was no longer found and stayed on the park for good).
TileElement* find_tool_ghost() {
    Ghost& g = s_Tool.m_Ghost;
    if (!g.m_Present)
        return nullptr;
    TileElement* e = map_element_locator_find(&g.m_Locator);
    // The locator's match counts only if it is still a ghost; otherwise the lookup by tile and
    // base below decides.
    if (e != nullptr && tile_element_is_ghost(e))
        return e;
    e = find_ghost_path(g.m_X, g.m_Y, g.m_Base);
    // Renews the locator from the element as it is now, so that the next lookup can succeed at the
    // first step again.
    if (e != nullptr)
        map_element_locator_init(&g.m_Locator, e, g.m_X, g.m_Y);
    return e;
}

// The ghost is found again first: one that is gone (or no longer a ghost) is forgotten.
void remove_ghost() {
    Ghost& g = s_Tool.m_Ghost;
    TileElement* e = find_tool_ghost();
    // Forgotten before the command runs and whatever its result, so a failed removal is not tried
    // again. While building, footpath_tool_update_frame sees the cleared flag and places a new
    // ghost.
    g.m_Present = false;
    if (e == nullptr)
        return;
    game_command_issue(GAME_COMMAND_REMOVE_FOOTPATH, g.m_X, g.m_Y, GHOST_REMOVAL_FLAGS, tile_element_get_base(e));
}

// After a command built a ghost at (x, y, base): remembers it by locator.
bool remember_ghost(int x, int y, int base) {
    TileElement* e = find_ghost_path(x, y, base);
    // The command may succeed without leaving a ghost at this base. Then the record stays as it
    // was, and the callers do not show a build cost.
    if (e == nullptr)
        return false;
    Ghost& g = s_Tool.m_Ghost;
    g.m_Present = true;
    g.m_X = x;
    g.m_Y = y;
    g.m_Base = base;
    map_element_locator_init(&g.m_Locator, e, x, y);
    return true;
}

// The arrow is the map selection's, which the painter draws.
void hide_arrow() {
    FootpathToolArrow& a = s_Tool.m_Arrow;
    if (a.m_Shown)
        invalidate_tile(a.m_X, a.m_Y);
    a.m_Shown = false;
    // Cleared even when this tool shows no arrow, so the shared map selection ends up without one
    // in either case.
    g_MapSelection.m_Flags &= uint16_t(~MAP_SELECTION_FLAG_ARROW);
}

void show_arrow(int x, int y, int z, int direction) {
    // Hiding first gets the old arrow's tile redrawn, and it also means that a position off the
    // map or below zero leaves no arrow at all instead of the previous one.
    hide_arrow();
    if (!map_coords_valid(x, y) || z < 0)
        return;
    s_Tool.m_Arrow = {true, x, y, z, uint8_t(direction & 3)};
    MapSelection& sel = g_MapSelection;
    sel.m_ArrowX = uint16_t(x);
    sel.m_ArrowY = uint16_t(y);
    sel.m_ArrowZ = uint16_t(z);
    sel.m_ArrowDirection = uint8_t(direction & 3);
    sel.m_Flags |= MAP_SELECTION_FLAG_ARROW;
    invalidate_tile(x, y);
}

void clear_tile_list() {
    // Must come before the end marker is written into entry 0, which empties the list that tells
    // what to redraw.
    map_invalidate_selection_list();
    g_MapSelection.m_Flags &= uint16_t(~MAP_SELECTION_FLAG_TILE_LIST);
    g_MapSelection.m_Tiles[0].m_X = MAP_SELECTION_TILE_LIST_END;
}

void clear_selection() {
    selection_rect_clear();
    clear_tile_list();
}

// ---- Panel ------------------------------------------------------------------------------------

struct NextPiece {
    int m_X;
    int m_Y;
    int m_Height;
    int m_Type;
    int m_Slope;
};

// Works out where the next piece goes without changing anything, so the ghost, the arrow, the
// highlighted tile and the real build agree. With m_Z 112 and direction 1, flat gives height 14
// and slope 0, up gives 14 sloped towards 1, and down gives 12 sloped towards 3.
NextPiece next_position() {
    NextPiece n{};
    n.m_X = s_Tool.m_X;
    n.m_Y = s_Tool.m_Y;
    // In the first-piece state the piece goes on the construction tile itself; afterwards that
    // tile already has a path and the next piece goes one tile ahead.
    if (s_Tool.m_State == FOOTPATH_TOOL_BUILD) {
        n.m_X += offset_x(s_Tool.m_Direction);
        n.m_Y += offset_y(s_Tool.m_Direction);
    }
    n.m_Height = s_Tool.m_Z / HEIGHT_UNIT;
    n.m_Type = selected_type_argument();
    switch (s_Tool.m_SlopeMode) {
    case FOOTPATH_TOOL_SLOPE_UP: n.m_Slope = FOOTPATH_SLOPE_SLOPED | s_Tool.m_Direction; break;
    case FOOTPATH_TOOL_SLOPE_DOWN:
        // A path is stored by its lower end and its uphill direction, so a descending piece starts
        // two units lower and its slope points back at the builder.
        n.m_Height -= SLOPE_RISE;
        n.m_Slope = FOOTPATH_SLOPE_SLOPED | (s_Tool.m_Direction ^ 2);
        break;
    default: n.m_Slope = 0; break;
    }
    return n;
}

// The path at the construction position: at its height or two units lower (ghosts too).
TileElement* path_at_construction() {
    const int h = s_Tool.m_Z / HEIGHT_UNIT;
    TileElement* e = find_path(s_Tool.m_X, s_Tool.m_Y, h, true);
    // A slope that reaches the construction height with its upper end has its base two units
    // lower: for m_Z 128 the bases tried are 16 and then 14.
    return e != nullptr ? e : find_path(s_Tool.m_X, s_Tool.m_Y, h - SLOPE_RISE, true);
}

int type_list_index(int slot) {
    for (int i = 0; i < s_TypeCount; ++i)
        if (s_TypeSlots[i] == slot)
            return i;
    // Reached when the selected slot is not listed, for example because its object is hidden
    // outside the editors; the panel then gets -1 as its selected index.
    return -1;
}

void fill_type_list(FootpathPanelRecord& p) {
    p.m_TypeCount = s_TypeCount;
    // Runs over the whole capacity, not just the count, so entries beyond a list that has become
    // shorter are blanked instead of keeping old slots and images.
    for (int i = 0; i < FOOTPATH_TOOL_TYPE_CAPACITY; ++i) {
        p.m_TypeSlots[i] = i < s_TypeCount ? s_TypeSlots[i] : 0;
        p.m_PathImages[i] = SpriteGroup{};
        p.m_QueueImages[i] = SpriteGroup{};
        if (i >= s_TypeCount)
            continue;
        const uint8_t* data = plugin_slot_data(OBJECT_TYPE_FOOTPATH, s_TypeSlots[i]);
        // The four bytes of the image number must lie inside the record before they are read. A
        // type that fails this stays in the list, with empty image groups.
        if (data == nullptr || plugin_slot_length(OBJECT_TYPE_FOOTPATH, s_TypeSlots[i]) < FOOTPATH_FIRST_IMAGE + 4)
            continue;
        const uint32_t base = read_le32(data + FOOTPATH_FIRST_IMAGE);
        p.m_PathImages[i].m_Count = 1;
        p.m_PathImages[i].m_Images[0] = base + FOOTPATH_TOOL_PATH_IMAGE;
        p.m_QueueImages[i].m_Count = 1;
        p.m_QueueImages[i].m_Images[0] = base + FOOTPATH_TOOL_QUEUE_IMAGE;
    }
    sprite_group_compute_bounds(p.m_PathImages, s_TypeCount);
    sprite_group_compute_bounds(p.m_QueueImages, s_TypeCount);
}

void fill_build_buttons(FootpathPanelRecord& p) {
    p.m_Mode = FOOTPATH_PANEL_MODE_BUILD;
    p.m_CanBuild = p.m_CanChange = p.m_CanRemove = 1;
    const int d = s_Tool.m_Direction;
    const TileElement* e = path_at_construction();
    // A ghost at the position is only a preview and must not limit the directions; a real slope
    // does.
    const bool sloped = e != nullptr && !tile_element_is_ghost(e) && path_element_is_sloped(e);
    for (int i = 0; i < 4; ++i) {
        // Directions on the same axis have the same lowest bit: on a slope towards 1, arrows 1 and
        // 3 are available while 0 and 2 are off.
        const bool along = !sloped || ((i ^ path_element_get_slope_direction(e)) & 1) == 0;
        p.m_Arrows[i] = along ? FOOTPATH_BUTTON_AVAILABLE : FOOTPATH_BUTTON_OFF;
    }
    if (s_Tool.m_LastBuiltDirection != FOOTPATH_TOOL_DIRECTION_NONE) {
        for (uint8_t& a : p.m_Arrows)
            a = FOOTPATH_BUTTON_OFF;
        p.m_Arrows[d ^ 2] = FOOTPATH_BUTTON_AVAILABLE;
    }
    // Written after the rules above so that the current direction shows as selected even where
    // they switched it off.
    p.m_Arrows[d] = FOOTPATH_BUTTON_SELECTED;
    for (uint8_t& s : p.m_Slopes)
        s = FOOTPATH_BUTTON_AVAILABLE;
    // Index order is down, flat, up; fill_button_states copies the three entries to its buttons in
    // that order.
    const int selected = s_Tool.m_SlopeMode == FOOTPATH_TOOL_SLOPE_DOWN ? 0
                         : s_Tool.m_SlopeMode == FOOTPATH_TOOL_SLOPE_UP ? 2
                                                                        : 1;
    p.m_Slopes[selected] = FOOTPATH_BUTTON_SELECTED;
}

void show_next_in_selection_list() {
    const NextPiece n = next_position();
    // Emptied before the range check, so that a next position beyond the map edge leaves no tile
    // highlighted.
    clear_tile_list();
    if (!map_coords_valid(n.m_X, n.m_Y))
        return;
    g_MapSelection.m_Tiles[0] = {uint16_t(n.m_X), uint16_t(n.m_Y)};
    g_MapSelection.m_Tiles[1].m_X = MAP_SELECTION_TILE_LIST_END;
    g_MapSelection.m_Flags |= MAP_SELECTION_FLAG_TILE_LIST;
    invalidate_tile(n.m_X, n.m_Y);
}

// The panel's arrow buttons 2 to 5 are the screen's directions: map direction
// (button - rotation + 2) & 3.
void fill_arrow_states(FootpathPanelRecord& p, const uint8_t arrows[4]) {
    const int rotation = view_current_rotation();
    // With rotation 1, button 2 shows map direction 3 and button 3 shows direction 0.
    // HandlePathConstructionBoxButton turns a pressed button into a direction by the same sum, and
    // the two have to change together.
    for (int b = FOOTPATH_BUTTON_ARROW_FIRST; b < FOOTPATH_BUTTON_ARROW_FIRST + 4; ++b)
        p.m_ButtonStates[b] = arrows[(b - rotation + 2) & 3];
}

// The state of every panel button for the tool's state. Both kinds stay available (the
// screen opens a kind's type list when its button is pressed again).
void fill_button_states(FootpathPanelRecord& p) {
    uint8_t* s = p.m_ButtonStates;
    // Everything starts off, so the early returns below leave the buttons they did not reach
    // unavailable.
    std::memset(s, FOOTPATH_BUTTON_OFF, FOOTPATH_PANEL_BUTTONS);
    s[FOOTPATH_BUTTON_FOOTPATH] = FOOTPATH_BUTTON_AVAILABLE;
    s[FOOTPATH_BUTTON_QUEUE] = FOOTPATH_BUTTON_AVAILABLE;
    s[FOOTPATH_BUTTON_HIDE] = FOOTPATH_BUTTON_AVAILABLE;
    const bool adjust = s_Tool.m_State == FOOTPATH_TOOL_ADJUST;
    s[FOOTPATH_BUTTON_STOP] = adjust ? FOOTPATH_BUTTON_SELECTED : FOOTPATH_BUTTON_AVAILABLE;
    s[FOOTPATH_BUTTON_CHOOSE_START] = adjust ? FOOTPATH_BUTTON_AVAILABLE : FOOTPATH_BUTTON_SELECTED;
    if (adjust) {
        // Building where the ghost stands is offered by touch too: the screen asks for a
        // second tap on the spot.
        const bool ghost = s_Tool.m_Ghost.m_Present && s_Tool.m_BuildCost != FOOTPATH_TOOL_COST_NONE;
        s[FOOTPATH_BUTTON_APPLY_TYPE] = ghost ? FOOTPATH_BUTTON_AVAILABLE : FOOTPATH_BUTTON_OFF;
        s[FOOTPATH_BUTTON_REMOVE] = p.m_CanRemove ? FOOTPATH_BUTTON_AVAILABLE : FOOTPATH_BUTTON_OFF;
        s[FOOTPATH_BUTTON_APPLY_TYPE_2] = p.m_CanChange ? FOOTPATH_BUTTON_AVAILABLE : FOOTPATH_BUTTON_OFF;
        return;
    }
    if (s_Tool.m_State == FOOTPATH_TOOL_CHOOSE_START) {
        // Without a usable start, the arrows and the build button stay off; only the buttons set
        // above can be pressed.
        if (!s_Tool.m_StartShown)
            return;
        uint8_t arrows[4] = {FOOTPATH_BUTTON_AVAILABLE, FOOTPATH_BUTTON_AVAILABLE, FOOTPATH_BUTTON_AVAILABLE,
                             FOOTPATH_BUTTON_AVAILABLE};
        arrows[s_Tool.m_Direction & 3] = FOOTPATH_BUTTON_SELECTED;
        fill_arrow_states(p, arrows);
        s[FOOTPATH_BUTTON_BUILD] = FOOTPATH_BUTTON_AVAILABLE;
        return;
    }
    fill_arrow_states(p, p.m_Arrows);
    s[FOOTPATH_BUTTON_SLOPE_DOWN] = p.m_Slopes[0];
    s[FOOTPATH_BUTTON_SLOPE_FLAT] = p.m_Slopes[1];
    s[FOOTPATH_BUTTON_SLOPE_UP] = p.m_Slopes[2];
    s[FOOTPATH_BUTTON_BUILD] = FOOTPATH_BUTTON_AVAILABLE;
    s[FOOTPATH_BUTTON_DEMOLISH] = FOOTPATH_BUTTON_AVAILABLE;
}

// Brings the panel record in line with the tool's state. It is called after each change and once a
// frame while building, so it has to give the same record when nothing has changed, apart from the
// new-text mark. The tile highlight is updated even without a panel.
void refresh() {
    if (building())
        show_next_in_selection_list();
    if (s_Panel == nullptr)
        return;
    FootpathPanelRecord& p = *s_Panel;
    p.m_Kind = FOOTPATH_PANEL_KIND;
    p.m_LastCost = s_Tool.m_LastResult;
    p.m_Status = FOOTPATH_PANEL_STATUS_OK;
    p.m_NewText = 0;
    // Three things make an error: the last counted command failed, it gave a reason, and a spot is
    // still marked. Dropping the marker therefore also ends the report.
    const bool error =
        s_Tool.m_LastResult == FOOTPATH_TOOL_COST_NONE && s_Tool.m_LastReason != STRING_ID_NONE && has_marker();
    if (error) {
        p.m_Status = FOOTPATH_PANEL_STATUS_ERROR;
        // The text is formatted and marked new only when the reason changes; repeated refreshes of
        // the same failure clear m_NewText and keep the text. The position is likewise the one at
        // which the reason first appeared.
        if (p.m_ErrorReason != s_Tool.m_LastReason) {
            format_two_strings(s_Tool.m_LastTitle, s_Tool.m_LastReason, p.m_Text, sizeof p.m_Text);
            p.m_ErrorReason = s_Tool.m_LastReason;
            p.m_NewText = 1;
            p.m_ErrorX = s_Tool.m_X;
            p.m_ErrorY = s_Tool.m_Y;
            p.m_ErrorZ = s_Tool.m_Z;
        }
    } else {
        // Forgetting the reason lets the same failure count as new when it comes back after a
        // success.
        p.m_ErrorReason = STRING_ID_NONE;
    }
    p.m_BuildCost = s_Tool.m_BuildCost;
    p.m_ChangeCost = s_Tool.m_ChangeCost;
    p.m_RemoveCost = s_Tool.m_RemoveCost;
    if (s_Tool.m_State == FOOTPATH_TOOL_ADJUST) {
        p.m_Mode = FOOTPATH_PANEL_MODE_ADJUST;
        for (uint8_t& a : p.m_Arrows)
            a = FOOTPATH_BUTTON_OFF;
        for (uint8_t& s : p.m_Slopes)
            s = FOOTPATH_BUTTON_OFF;
        p.m_CanChange = s_Tool.m_ChangeCost != FOOTPATH_TOOL_COST_NONE;
        p.m_CanRemove = s_Tool.m_RemoveCost != FOOTPATH_TOOL_COST_NONE;
        p.m_CanBuild = s_Tool.m_Ghost.m_Present;
        // On touch screens the panel's own build offer is withdrawn, and removal is withdrawn
        // during an error. The apply button does not follow m_CanBuild: fill_button_states looks
        // at the ghost and its cost.
        if (game_get_touch_screen_ui()) {
            p.m_CanBuild = 0;
            p.m_CanRemove = p.m_CanRemove && !error;
        }
    } else {
        fill_build_buttons(p);
    }
    fill_type_list(p);
    p.m_SelectedIndex = type_list_index(s_SelectedType);
    p.m_OutsideEditor = editor_mode_active() ? 0 : 1;
    p.m_PreviewView = s_Tool.m_PreviewView;
    // Last, because it reads the can-change and can-remove marks and the arrow and slope states
    // that the branches above have just written.
    fill_button_states(p);
}

// ---- Preview view ---------------------------------------------------------------------------

GameViewList* view_list() { return g_GameInterface ? g_GameInterface->GetViewList() : nullptr; }

int create_preview_view() {
    GameViewList* views = view_list();
    if (views == nullptr)
        return -1;
    const int v = views->AcquireView(0, 0);
    if (v < 0)
        return -1;
    views->SetBackgroundColour(v, 0, 0, 0, 0);
    views->SetViewFlags(v, 1);
    views->ResizeView(v, PREVIEW_VIEW_SIZE, PREVIEW_VIEW_SIZE, 1);
    views->SetZoomLevel(v, 0, 0);
    views->SetRotation(v, 0);
    views->SetViewCentre(v, 0, 0, 0, GAME_VIEW_MOVE_JUMP, 1);
    return v;
}

void release_preview_view() {
    if (GameViewList* views = view_list(); views != nullptr && s_Tool.m_PreviewView >= 0)
        views->ReleaseView(s_Tool.m_PreviewView);
    // Reset even when there was no view to give back, so a second call cannot release the same
    // view again.
    s_Tool.m_PreviewView = -1;
}

void draw_preview() {
    GameViewList* views = view_list();
    DrawingTarget target{};
    if (views == nullptr || !views->GetDrawingTarget(s_Tool.m_PreviewView, &target) || target.m_Bits == nullptr)
        return;
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_FOOTPATH, s_SelectedType);
    if (data == nullptr || plugin_slot_length(OBJECT_TYPE_FOOTPATH, s_SelectedType) < FOOTPATH_FIRST_IMAGE + 4)
        return;
    // The picture turns with the view: rotation 3 and direction 2 give 5 & 3 = 1, which for a
    // rising piece is image offset 17, or 17 + 51 = 68 for a queue.
    const int turn = (view_current_rotation() + s_Tool.m_Direction) & 3;
    const uint8_t* table = s_Tool.m_SlopeMode == FOOTPATH_TOOL_SLOPE_UP     ? PREVIEW_UP
                           : s_Tool.m_SlopeMode == FOOTPATH_TOOL_SLOPE_DOWN ? PREVIEW_DOWN
                                                                            : PREVIEW_FLAT;
    uint32_t image = read_le32(data + FOOTPATH_FIRST_IMAGE) + table[turn];
    if (s_Tool.m_Queue)
        image += QUEUE_PREVIEW_STEP;
    const int lift = s_Tool.m_SlopeMode == FOOTPATH_TOOL_SLOPE_FLAT ? FLAT_PREVIEW_LIFT : SLOPE_PREVIEW_LIFT;
    fill_rect(target, 0);
    draw_sprite(target, image, target.m_X + target.m_Width / 2, target.m_Y + target.m_Height / 2 - lift, 0, false);
}

// ---- Pointing ---------------------------------------------------------------------------------

// A free preview of the selected type at (x, y, height): the ghost and the costs.
bool place_preview(int x, int y, int height, int slope, const TileElement* path) {
    // The old ghost goes before any test, so that the commands below judge the tile without it.
    remove_ghost();
    s_Tool.m_Ghost.m_X = x;
    s_Tool.m_Ghost.m_Y = y;
    s_Tool.m_Ghost.m_Base = height;
    clear_costs();
    const int type = selected_type_argument();
    // Test only, sent through issue so that a refusal's title and reason reach the panel. The
    // later probes bypass it and cannot overwrite them.
    const int32_t first = issue(GAME_COMMAND_MODIFY_FOOTPATH, x, y, PREVIEW_TEST_FLAGS, height, type, slope, 0);
    s_Tool.m_LastResult = first;
    if (first == FOOTPATH_TOOL_COST_NONE)
        return false;
    const int32_t fresh =
        game_command_issue(GAME_COMMAND_MODIFY_FOOTPATH, x, y, PATH_THERE_TEST_FLAGS, height, type, slope, 0);
    if (fresh == GAME_COMMAND_FAILURE) {
        // Offered with a pointer too: its secondary click removes the pointed piece.
        s_Tool.m_RemoveCost = game_command_issue(GAME_COMMAND_REMOVE_FOOTPATH, x, y, 0, height);
        // Changing is offered only when it would make a difference: another type, or queue against
        // plain path. A path that already matches can only be removed.
        if (path != nullptr && (path_element_get_type(path) != (s_SelectedType & FOOTPATH_TYPE_SLOT_MASK) ||
                                path_element_is_queue(path) != (s_Tool.m_Queue != 0)))
            s_Tool.m_ChangeCost = first;
        return true;
    }
    const int32_t cost = game_command_issue(GAME_COMMAND_MODIFY_FOOTPATH, x, y, GHOST_FLAGS, height, type, slope, 0);
    // Both parts are needed: a cost without a ghost that can be found again would offer a piece
    // the tool could not clean up. The function still returns true, as its result says that the
    // test passed, not that a ghost stands.
    if (cost != GAME_COMMAND_FAILURE && remember_ghost(x, y, height)) {
        s_Tool.m_BuildCost = cost;
        set_view_mode_by_depth(x, y, height);
    }
    return true;
}

void adjust_at(int x, int y, int z) {
    s_Tool.m_Marker.m_X = uint16_t(x);
    s_Tool.m_Marker.m_Y = uint16_t(y);
    s_Tool.m_Marker.m_Z = uint16_t(z);
    s_Tool.m_X = tile_of(x);
    s_Tool.m_Y = tile_of(y);
    s_Tool.m_Z = z;
    selection_rect_clear();
    clear_marked();
    const int tx = tile_of(x);
    const int ty = tile_of(y);
    const int base = z / HEIGHT_UNIT;
    TileElement* path = find_path(tx, ty, base, false);
    const TileElement* surface = map_get_surface_element_at(tx, ty);
    int slope = 0;
    // An existing path at this height decides the slope, so a change of type keeps its shape. Only
    // without one does the land count, and then only if its base is exactly the pointed height.
    if (path != nullptr)
        slope = path_slope_bits(path);
    else if (surface != nullptr && tile_element_get_base(surface) == base)
        slope = land_slope_to_path_slope(surface_element_get_slope(surface));
    else {
        clear_selection();
        refresh();
        return;
    }
    const Ghost& g = s_Tool.m_Ghost;
    // Pointing at the same spot again keeps the ghost instead of removing and rebuilding it. The
    // record alone is not enough; the ghost must still be found on the map.
    if (g.m_Present && g.m_X == tx && g.m_Y == ty && g.m_Base == base && find_tool_ghost() != nullptr)
        return;
    selection_rect_set(tx / MAP_TILE_SIZE, ty / MAP_TILE_SIZE, 0, 0);
    hide_arrow();
    TileElementLocator pathLocator{};
    // Taken before the preview runs, because building or removing a ghost on this tile can leave
    // the pointer stale.
    if (path != nullptr)
        map_element_locator_init(&pathLocator, path, tx, ty);
    const bool ok = place_preview(tx, ty, base, slope, path);
    // The ghost may have moved the tile's run: the path is found again.
    path = path != nullptr ? map_element_locator_find(&pathLocator) : nullptr;
    if (path != nullptr && ok &&
        (s_Tool.m_RemoveCost != FOOTPATH_TOOL_COST_NONE || s_Tool.m_ChangeCost != FOOTPATH_TOOL_COST_NONE)) {
        marked_elements_add(path, tx, ty);
        marked_elements_set_flags(MARKED_ELEMENTS_FOOTPATH);
    }
    refresh();
}

enum class Marked { NONE, ENTRANCE, PATH, LAND };

struct MarkedElement {
    Marked m_Kind = Marked::NONE;
    TileElement* m_Element = nullptr;
};

// Finds the element again from the marker each time instead of keeping a pointer, which commands
// that alter the tile could invalidate. The result is to be used at once.
MarkedElement find_marked_element() {
    MarkedElement m;
    if (!has_marker())
        return m;
    const Marker& k = s_Tool.m_Marker;
    const int base = k.m_Z / HEIGHT_UNIT;
    // A marker set on an entrance matches only an entrance at that base; if it has gone, neither a
    // path nor the land there takes its place.
    if (k.m_IsEntrance) {
        for (TileElement* e = map_get_first_element_at(k.m_X, k.m_Y); e != nullptr; e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE && tile_element_get_base(e) == base)
                return {Marked::ENTRANCE, e};
        return m;
    }
    if (TileElement* path = find_path(k.m_X, k.m_Y, base, false))
        return {Marked::PATH, path};
    TileElement* surface = map_get_surface_element_at(k.m_X, k.m_Y);
    if (surface != nullptr && tile_element_get_base(surface) == base)
        return {Marked::LAND, surface};
    return m;
}

// Height of the land's highest point, in height units, where a first piece can lie clear of the
// slope. Base 14 with slope 3 gives 16, and with slope 0x17, which also has the 0x10 bit, 18.
int land_top(const TileElement* surface) {
    const int slope = surface_element_get_slope(surface);
    int top = tile_element_get_base(surface);
    if (slope & 0x0F)
        top += SLOPE_RISE;
    if (slope & 0x10)
        top += SLOPE_RISE;
    return top;
}

void show_start() {
    // Cleared first, so each early return below leaves the start as not shown and the build button
    // off.
    s_Tool.m_StartShown = false;
    selection_rect_clear();
    hide_arrow();
    if (!has_marker()) {
        refresh();
        return;
    }
    const MarkedElement m = find_marked_element();
    if (m.m_Kind == Marked::NONE) {
        refresh();
        return;
    }
    int z = tile_element_get_base(m.m_Element) * HEIGHT_UNIT;
    if (m.m_Kind == Marked::ENTRANCE) {
        const uint8_t bits = entrance_connections(m.m_Element);
        if (bits == 0) {
            refresh();
            return;
        }
        // Takes the lowest connection bit as a turn from the entrance's direction. A ride entrance
        // facing 3 has bit 2, giving (3 + 2) & 3 = 1; a park entrance facing 3 has bit 0, giving
        // 3. The bits must not be 0 here, since counting trailing zeros of 0 is undefined.
        s_Tool.m_Direction = uint8_t((entrance_element_get_direction(m.m_Element) + __builtin_ctz(bits)) & 3);
    } else if (m.m_Kind == Marked::LAND) {
        z = land_top(m.m_Element) * HEIGHT_UNIT;
    }
    const int tx = tile_of(s_Tool.m_Marker.m_X);
    const int ty = tile_of(s_Tool.m_Marker.m_Y);
    selection_rect_set(tx / MAP_TILE_SIZE, ty / MAP_TILE_SIZE, 0, 0);
    show_arrow(tx, ty, z, s_Tool.m_Direction);
    s_Tool.m_StartShown = true;
    refresh();
}

void place_at_pointer(int x, int y, int z, int direction, bool is_entrance) {
    g_GameCommandErrorTitle = TEXT_CANT_BUILD_FOOTPATH;
    if (!map_coords_valid(x, y) || z < 0)
        return;
    // Pointing at the map while building ends that run: its ghost, costs and error are dropped,
    // and the pointed spot is then handled below as a new start.
    if (building()) {
        remove_ghost();
        ride_construction_set_view_mode(RIDE_CONSTRUCTION_VIEW_POINTING);
        s_Tool.m_LastResult = FOOTPATH_TOOL_COST_NONE;
        s_Tool.m_LastReason = STRING_ID_NONE;
        clear_selection();
        s_Tool.m_State = FOOTPATH_TOOL_CHOOSE_START;
        clear_costs();
        refresh();
    }
    if (s_Tool.m_State == FOOTPATH_TOOL_ADJUST) {
        adjust_at(x, y, z);
        return;
    }
    s_Tool.m_Marker = {uint16_t(x), uint16_t(y), uint16_t(z), is_entrance};
    // The 0x80 bit means that the caller has no direction to give and the current one stays. For
    // an entrance the direction is ignored, because show_start derives it from the element.
    if (!is_entrance && (direction & 0x80) == 0)
        s_Tool.m_Direction = uint8_t(direction & 3);
    show_start();
}

// ---- Building ---------------------------------------------------------------------------------

void place_ghost_piece() {
    const NextPiece n = next_position();
    const uint32_t flags = s_Tool.m_State == FOOTPATH_TOOL_BUILD_FIRST ? FIRST_GHOST_FLAGS : GHOST_FLAGS;
    const int32_t cost =
        game_command_issue(GAME_COMMAND_MODIFY_FOOTPATH, n.m_X, n.m_Y, flags, n.m_Height, n.m_Type, n.m_Slope, 0);
    // On failure nothing is remembered, so footpath_tool_update_frame tries again on the next
    // frame. The command is not sent through issue, so these repeated tries leave the panel's
    // message alone.
    if (cost == GAME_COMMAND_FAILURE || !remember_ghost(n.m_X, n.m_Y, n.m_Height))
        return;
    s_Tool.m_BuildCost = cost;
    set_view_mode_by_depth(n.m_X, n.m_Y, n.m_Height);
}

void start_building() {
    const MarkedElement m = find_marked_element();
    if (m.m_Kind == Marked::NONE)
        return;
    remove_ghost();
    if (m.m_Kind == Marked::LAND) {
        // On bare land the marked tile itself gets the first piece; from an existing path or an
        // entrance, building begins on the tile ahead.
        s_Tool.m_State = FOOTPATH_TOOL_BUILD_FIRST;
        s_Tool.m_Z = land_top(m.m_Element) * HEIGHT_UNIT;
    } else {
        s_Tool.m_State = FOOTPATH_TOOL_BUILD;
        int base = tile_element_get_base(m.m_Element);
        // Going on uphill from a slope starts at its upper end: base 14 becomes 16, a height of
        // 128. Any other direction starts from the base.
        if (m.m_Kind == Marked::PATH && path_element_is_sloped(m.m_Element) &&
            path_element_get_slope_direction(m.m_Element) == s_Tool.m_Direction)
            base += SLOPE_RISE;
        s_Tool.m_Z = base * HEIGHT_UNIT;
    }
    s_Tool.m_X = tile_of(s_Tool.m_Marker.m_X);
    s_Tool.m_Y = tile_of(s_Tool.m_Marker.m_Y);
    hide_arrow();
    // The next frame counts this down below zero and shows the arrow at once, without waiting out
    // a full blink.
    s_Tool.m_Blink = 0;
    s_Tool.m_SlopeMode = FOOTPATH_TOOL_SLOPE_FLAT;
    s_Tool.m_LastBuiltDirection = FOOTPATH_TOOL_DIRECTION_NONE;
    clear_selection();
    place_ghost_piece();
}

// Reports a charge together with where it was made and where the tool stands now. Callers move the
// construction position first, otherwise the next position would be the old one.
void record_action(int32_t cost, int x, int y, int z) {
    if (s_Panel == nullptr)
        return;
    s_Panel->m_ActionCost = cost;
    s_Panel->m_ActionX = x;
    s_Panel->m_ActionY = y;
    s_Panel->m_ActionZ = z;
    s_Panel->m_NextX = s_Tool.m_X;
    s_Panel->m_NextY = s_Tool.m_Y;
    s_Panel->m_NextZ = s_Tool.m_Z;
}

void build_piece() {
    g_GameCommandErrorTitle = TEXT_CANT_BUILD_FOOTPATH;
    // The ghost occupies the very place the real piece needs, so it is gone before the test.
    remove_ghost();
    const NextPiece n = next_position();
    const uint32_t free = editor_free();
    // Tested without applying first, because the walls in the way are taken down between the test
    // and the real command; a piece that is refused here costs no walls.
    int32_t r = issue(GAME_COMMAND_MODIFY_FOOTPATH, n.m_X, n.m_Y, free, n.m_Height, n.m_Type, n.m_Slope, 0);
    const bool sloped = (n.m_Slope & FOOTPATH_SLOPE_SLOPED) != 0;
    const int d = s_Tool.m_Direction;
    if (r != GAME_COMMAND_FAILURE) {
        // Opens the edge by which the piece is entered: building towards 1, that is edge 3 of the
        // new tile. The cleared band is 4 units high for a flat piece and 6 for a slope, which
        // needs its rise of 2 as well.
        wall_remove_on_edge(n.m_X, n.m_Y, n.m_Height, n.m_Height + (sloped ? SLOPED_PIECE : FLAT_PIECE), d ^ 2);
        // The same border seen from the tile behind. A first piece has no path behind it, so
        // nothing is opened there.
        if (s_Tool.m_State == FOOTPATH_TOOL_BUILD)
            wall_remove_on_edge(s_Tool.m_X, s_Tool.m_Y, n.m_Height, n.m_Height + FLAT_PIECE, d);
        r = issue(GAME_COMMAND_MODIFY_FOOTPATH, n.m_X, n.m_Y, APPLY | free, n.m_Height, n.m_Type, n.m_Slope, 0);
    }
    s_Tool.m_LastResult = r;
    if (r == GAME_COMMAND_FAILURE) {
        refresh();
        return;
    }
    const int ax = n.m_X + TILE_HALF;
    const int ay = n.m_Y + TILE_HALF;
    const int az = n.m_Height * HEIGHT_UNIT;
    play_sound_at_position(SOUND_BUILD, ax, ay, az);
    s_Tool.m_LastBuiltDirection = sloped ? uint8_t(d) : FOOTPATH_TOOL_DIRECTION_NONE;
    set_view_mode_by_depth(n.m_X, n.m_Y, n.m_Height);
    // The first piece was built on the construction tile, so the position stays and only the state
    // changes; later pieces move the position on to the tile just built.
    if (s_Tool.m_State == FOOTPATH_TOOL_BUILD_FIRST) {
        s_Tool.m_State = FOOTPATH_TOOL_BUILD;
    } else {
        s_Tool.m_X = n.m_X;
        s_Tool.m_Y = n.m_Y;
    }
    // Moves the height to the new piece's far end. From 112, an ascending piece has base 14 and
    // leaves 128; a descending one has base 12 and leaves 96, which is its own base.
    if (s_Tool.m_SlopeMode == FOOTPATH_TOOL_SLOPE_UP)
        s_Tool.m_Z += HEIGHT_STEP;
    else if (s_Tool.m_SlopeMode == FOOTPATH_TOOL_SLOPE_DOWN)
        s_Tool.m_Z -= HEIGHT_STEP;
    record_action(r, ax, ay, az);
    refresh();
}

// The order in which a removed piece's edges lead back: straight back, then the sides,
// then ahead.
constexpr int DEMOLISH_EDGE_ORDER[4] = {2, 3, 1, 0};

void demolish_piece() {
    g_GameCommandErrorTitle = TEXT_CANT_REMOVE_FOOTPATH;
    remove_ghost();
    const int d = s_Tool.m_Direction;
    const int h = s_Tool.m_Z / HEIGHT_UNIT;
    const int x = s_Tool.m_X;
    const int y = s_Tool.m_Y;
    TileElement* e = find_path(x, y, h, false);
    // At the construction height a slope belongs to this run only if it rises back towards the
    // builder, so that its lower end is the edge being faced.
    if (e != nullptr && path_element_is_sloped(e) && path_element_get_slope_direction(e) != (d ^ 2))
        e = nullptr;
    if (e == nullptr) {
        e = find_path(x, y, h - SLOPE_RISE, false);
        // Two units lower it is the other way round: a slope must rise in the current direction,
        // which puts its upper end at the construction height.
        if (e != nullptr && path_element_is_sloped(e) && path_element_get_slope_direction(e) != d)
            e = nullptr;
    }
    if (e == nullptr) {
        refresh();
        return;
    }
    // Base, edges and slope are read now, because the element is gone once the removal has
    // succeeded.
    const int base = tile_element_get_base(e);
    const int edges = path_element_get_edges(e);
    const bool sloped = path_element_is_sloped(e);
    const int uphill = path_element_get_slope_direction(e);
    const int32_t r = issue(GAME_COMMAND_REMOVE_FOOTPATH, x, y, APPLY | editor_free(), base);
    s_Tool.m_LastResult = r;
    if (r == GAME_COMMAND_FAILURE) {
        refresh();
        return;
    }
    // Used as it stands when the removed piece had no edges. Otherwise the first edge found wins:
    // facing 1, the edges are tried in the order 3, 0, 2, 1.
    int back = (d + 2) & 3;
    for (const int turn : DEMOLISH_EDGE_ORDER) {
        const int edge = (d + turn) & 3;
        if (edges & (1 << edge)) {
            back = edge;
            break;
        }
    }
    // The builder faces the removed tile again from the tile it came from, at the height of
    // the removed piece's edge there.
    s_Tool.m_Direction = uint8_t(back ^ 2);
    s_Tool.m_X = x + offset_x(back);
    s_Tool.m_Y = y + offset_y(back);
    // A flat piece with base 14 gives 112 on each side; a slope that rises towards the way back
    // gives (14 + 2) * 8 = 128.
    s_Tool.m_Z = (base + (sloped && uphill == back ? SLOPE_RISE : 0)) * HEIGHT_UNIT;
    const int ax = x + TILE_HALF;
    const int ay = y + TILE_HALF;
    const int az = base * HEIGHT_UNIT;
    play_sound_at_position(SOUND_REMOVE, ax, ay, az);
    s_Tool.m_LastBuiltDirection = FOOTPATH_TOOL_DIRECTION_NONE;
    record_action(r, ax, ay, az);
    refresh();
}

void apply_type() {
    g_GameCommandErrorTitle = TEXT_CANT_BUILD_FOOTPATH;
    clear_costs();
    // The marker is copied and dropped at once, so a second press has nothing to act on. Only a
    // failed command puts it back.
    const Marker m = s_Tool.m_Marker;
    s_Tool.m_Marker.m_X = FOOTPATH_TOOL_MARKER_NONE;
    if (m.m_X == FOOTPATH_TOOL_MARKER_NONE)
        return;
    remove_ghost();
    const int base = m.m_Z / HEIGHT_UNIT;
    int slope = 0;
    if (const TileElement* path = find_path(m.m_X, m.m_Y, base, false)) {
        slope = path_slope_bits(path);
    } else {
        const TileElement* surface = map_get_surface_element_at(m.m_X, m.m_Y);
        if (surface == nullptr || tile_element_get_base(surface) != base)
            return;
        slope = land_slope_to_path_slope(surface_element_get_slope(surface));
    }
    const int32_t r = issue(GAME_COMMAND_MODIFY_FOOTPATH, m.m_X, m.m_Y, APPLY | editor_free(), base,
                            selected_type_argument(), slope, 0);
    s_Tool.m_LastResult = r;
    if (r == GAME_COMMAND_FAILURE) {
        // The spot stays marked, so that the panel reports why nothing was built.
        s_Tool.m_Marker = m;
        clear_marked();
        refresh();
        return;
    }
    // A result of 0 is a success that cost nothing, and it stays silent.
    if (r != 0)
        play_sound_at_position(SOUND_BUILD, m.m_X, m.m_Y, m.m_Z);
    // The panel shows what was charged and no longer offers the spot it acted on.
    record_action(r, tile_of(m.m_X) + TILE_HALF, tile_of(m.m_Y) + TILE_HALF, m.m_Z);
    refresh();
}

void remove_at_marker() {
    g_GameCommandErrorTitle = TEXT_CANT_REMOVE_FOOTPATH;
    if (!has_marker())
        return;
    // The tool's own ghost is no path to remove.
    remove_ghost();
    const Marker m = s_Tool.m_Marker;
    // A tile with a single element holds just its land, so there is no path to remove and no
    // command is sent.
    if (map_count_elements_at(m.m_X, m.m_Y) > 1) {
        const int32_t r = issue(GAME_COMMAND_REMOVE_FOOTPATH, m.m_X, m.m_Y, APPLY | editor_free(), m.m_Z / HEIGHT_UNIT);
        s_Tool.m_LastResult = r;
        if (r != GAME_COMMAND_FAILURE) {
            play_sound_at_position(SOUND_REMOVE, m.m_X, m.m_Y, m.m_Z);
            s_Tool.m_Marker.m_X = FOOTPATH_TOOL_MARKER_NONE;
            clear_costs();
            record_action(r, tile_of(m.m_X) + TILE_HALF, tile_of(m.m_Y) + TILE_HALF, m.m_Z);
            refresh();
        }
    }
    // Done whether or not the removal went through, so the layouts of the construction panels
    // follow either way.
    hud_bridge_refresh_construction_layouts(hud_bridge_get());
}

void direction_button(int d) {
    if (s_Tool.m_State == FOOTPATH_TOOL_CHOOSE_START) {
        // An entrance dictates its own direction; the arrows can turn only a start on a path or on
        // land.
        if (!s_Tool.m_Marker.m_IsEntrance)
            s_Tool.m_Direction = uint8_t(d);
        if (has_marker())
            place_at_pointer(s_Tool.m_Marker.m_X, s_Tool.m_Marker.m_Y, s_Tool.m_Marker.m_Z, s_Tool.m_Direction,
                             s_Tool.m_Marker.m_IsEntrance);
        return;
    }
    if (!building())
        return;
    const TileElement* e = path_at_construction();
    // With neither a path nor a ghost at the construction position there is nothing to turn on,
    // and the press is ignored.
    if (e == nullptr)
        return;
    if (!tile_element_is_ghost(e) && path_element_is_sloped(e)) {
        const int uphill = path_element_get_slope_direction(e);
        // A slope can be left only along its axis: on one that rises towards 1, directions 0 and 2
        // are refused. Direction 1 then continues from its upper end and 3 from its base.
        if (((d ^ uphill) & 1) != 0)
            return;
        // The height of the slope's edge on the chosen side.
        s_Tool.m_Z = (tile_element_get_base(e) + (d == uphill ? SLOPE_RISE : 0)) * HEIGHT_UNIT;
    }
    s_Tool.m_Direction = uint8_t(d);
    // The ghost pointed the old way; once it is removed, the next frame places one for the new
    // direction.
    remove_ghost();
    refresh();
}

}  // namespace

// ---- Interface --------------------------------------------------------------------------------

void footpath_tool_open(FootpathPanelRecord* record) {
    // A tool that is still open is closed first, since overwriting its state would lose track of
    // its preview view and leave its ghost on the map.
    if (s_Tool.m_Open)
        footpath_tool_close();
    s_Tool = ToolState{};
    s_Tool.m_Open = true;
    s_Panel = record;
    if (s_Panel != nullptr) {
        std::memset(s_Panel, 0, sizeof *s_Panel);
        // After the zero fill the reason is set to none explicitly, as refresh compares it with
        // new reasons to decide whether a text is new.
        s_Panel->m_ErrorReason = STRING_ID_NONE;
    }
    footpath_restore_selected_type();
    // Comes after the panel and the open flag are set, so it already refreshes once; the refresh
    // at the end is still needed to pass on the preview view created in between.
    footpath_tool_build_type_list();
    s_Tool.m_PreviewView = create_preview_view();
    s_Tool.m_State = FOOTPATH_TOOL_ADJUST;
    footpath_last_queue_reset();
    refresh();
}

void footpath_tool_close() {
    if (!s_Tool.m_Open)
        return;
    release_preview_view();
    footpath_save_selected_type();
    clear_selection();
    clear_marked();
    hide_arrow();
    // The ghost is a real element on the map and would stay there after the tool has gone.
    remove_ghost();
    ride_construction_set_view_mode(RIDE_CONSTRUCTION_VIEW_CLEAR);
    s_Tool.m_Open = false;
    // From here on the caller may reuse or free its record; a later refresh finds null and leaves
    // it alone.
    s_Panel = nullptr;
}

bool footpath_tool_is_open() { return s_Tool.m_Open; }

// Takes a position in the type list, not an object slot. The ghost still shows the old type, so it
// is removed, and the marked spot is dropped with it.
void footpath_tool_select_type(int index) {
    if (!s_Tool.m_Open || index < 0 || index >= s_TypeCount)
        return;
    s_SelectedType = s_TypeSlots[index];
    remove_ghost();
    s_Tool.m_Marker.m_X = FOOTPATH_TOOL_MARKER_NONE;
    refresh();
}

// Entry point for the panel's button presses. Numbers outside the range are logged and ignored
// even when the tool is closed. Buttons that do not suit the current state do nothing, so the
// caller need not check the state first.
void HandlePathConstructionBoxButton(int button) {
    if (button < 0 || button > BUTTON_LAST) {
        engine_log("HandlePathConstructionBoxButton - unhandled button %d", button);
        return;
    }
    if (!s_Tool.m_Open)
        return;
    // A charge shows once: only the command that made it reports it.
    if (s_Panel != nullptr)
        s_Panel->m_ActionCost = 0;
    switch (button) {
    case FOOTPATH_BUTTON_FOOTPATH:
    case FOOTPATH_BUTTON_QUEUE:
        // The button's number itself serves as the queue flag, which relies on the footpath button
        // being 0 and the queue button not.
        s_Tool.m_Queue = uint8_t(button);
        clear_marked();
        remove_ghost();
        if (!building()) {
            if (has_marker()) {
                // Passing 0x80 as the direction repeats the pointing at the marked spot without
                // turning the tool, so the preview and costs are worked out for the new kind.
                place_at_pointer(s_Tool.m_Marker.m_X, s_Tool.m_Marker.m_Y, s_Tool.m_Marker.m_Z, 0x80,
                                 s_Tool.m_Marker.m_IsEntrance);
            } else {
                refresh();
                // Has to follow refresh, which works these three marks out again.
                if (s_Panel != nullptr)
                    s_Panel->m_CanBuild = s_Panel->m_CanChange = s_Panel->m_CanRemove = 0;
            }
        } else {
            s_Tool.m_Marker.m_X = FOOTPATH_TOOL_MARKER_NONE;
            refresh();
        }
        break;
    case FOOTPATH_BUTTON_SLOPE_DOWN:
    case FOOTPATH_BUTTON_SLOPE_FLAT:
    case FOOTPATH_BUTTON_SLOPE_UP:
        if (!building())
            break;
        s_Tool.m_SlopeMode = button == FOOTPATH_BUTTON_SLOPE_DOWN ? FOOTPATH_TOOL_SLOPE_DOWN
                             : button == FOOTPATH_BUTTON_SLOPE_UP ? FOOTPATH_TOOL_SLOPE_UP
                                                                  : FOOTPATH_TOOL_SLOPE_FLAT;
        remove_ghost();
        refresh();
        break;
    case FOOTPATH_BUTTON_APPLY_TYPE:
    case FOOTPATH_BUTTON_APPLY_TYPE_2: apply_type(); break;
    case FOOTPATH_BUTTON_BUILD:
        if (building()) {
            build_piece();
            hud_bridge_refresh_construction_layouts(hud_bridge_get());
        } else if (s_Tool.m_State == FOOTPATH_TOOL_CHOOSE_START) {
            start_building();
            refresh();
        }
        break;
    case FOOTPATH_BUTTON_REMOVE: remove_at_marker(); break;
    case FOOTPATH_BUTTON_DEMOLISH:
        if (building())
            demolish_piece();
        break;
    case FOOTPATH_BUTTON_STOP:
        remove_ghost();
        hide_arrow();
        clear_selection();
        s_Tool.m_State = FOOTPATH_TOOL_ADJUST;
        s_Tool.m_Marker.m_X = FOOTPATH_TOOL_MARKER_NONE;
        footpath_last_queue_reset();
        refresh();
        break;
    case FOOTPATH_BUTTON_CHOOSE_START:
        remove_ghost();
        clear_marked();
        s_Tool.m_State = FOOTPATH_TOOL_CHOOSE_START;
        s_Tool.m_StartShown = false;
        refresh();
        break;
    case FOOTPATH_BUTTON_HIDE:
        hide_arrow();
        remove_ghost();
        refresh();
        break;
    // What remains are the four arrow buttons. The screen direction is turned into a map direction
    // by the sum fill_arrow_states uses: with rotation 1, button 2 means direction 3.
    default: direction_button((button - view_current_rotation() + 2) & 3); break;
    }
}

void footpath_tool_place_unpaused(int x, int y, int z, int direction, bool is_entrance) {
    if (!s_Tool.m_Open)
        return;
    if (s_Panel != nullptr)
        s_Panel->m_ActionCost = 0;
    uint8_t& pause = g_GameState.m_Park.m_Mode.m_PauseFlags;
    // All the pause flags are kept and put back after the call, so commands sent without the
    // while-paused bit run as in an unpaused game and the park is left paused exactly as before.
    const uint8_t saved = pause;
    pause = 0;
    place_at_pointer(x, y, z, direction, is_entrance);
    pause = saved;
}

void footpath_tool_update_arrows() {
    if (!s_Tool.m_Open || s_Tool.m_State == FOOTPATH_TOOL_ADJUST || s_Panel == nullptr)
        return;
    for (uint8_t& a : s_Panel->m_Arrows)
        a = FOOTPATH_BUTTON_AVAILABLE;
    s_Panel->m_Arrows[s_Tool.m_Direction & 3] = FOOTPATH_BUTTON_SELECTED;
    // Passed on to the buttons only where fill_button_states would show arrows as well: while
    // building, or with a start on display.
    if (building() || s_Tool.m_StartShown)
        fill_arrow_states(*s_Panel, s_Panel->m_Arrows);
}

void footpath_tool_update_frame() {
    if (!s_Tool.m_Open)
        return;
    draw_preview();
    if (!building())
        return;
    // The one place that puts a ghost back while building. Other code only removes it when
    // direction, slope or position changes, and the next frame places it to suit.
    if (!s_Tool.m_Ghost.m_Present)
        place_ghost_piece();
    // Counting from 5 to below 0 takes six frames, so the arrow is on for six and off for six. Its
    // position is worked out anew each time it is shown.
    if (--s_Tool.m_Blink < 0) {
        s_Tool.m_Blink = BLINK_RESET;
        const bool show = !s_Tool.m_Arrow.m_Shown;
        const NextPiece n = next_position();
        if (show)
            show_arrow(n.m_X, n.m_Y, n.m_Height * HEIGHT_UNIT, s_Tool.m_Direction);
        else
            hide_arrow();
    }
    refresh();
}

int footpath_tool_state() { return s_Tool.m_State; }
int footpath_tool_direction() { return s_Tool.m_Direction; }
int footpath_tool_slope_mode() { return s_Tool.m_SlopeMode; }

void footpath_tool_position(int* x, int* y, int* z) {
    if (x)
        *x = s_Tool.m_X;
    if (y)
        *y = s_Tool.m_Y;
    if (z)
        *z = s_Tool.m_Z;
}

const FootpathToolArrow& footpath_tool_arrow() { return s_Tool.m_Arrow; }

// Asks the map instead of trusting the record, so a ghost that something else has removed does not
// count. The lookup may renew the stored locator.
bool footpath_tool_has_ghost() { return find_tool_ghost() != nullptr; }

// ---- The selected type --------------------------------------------------------------------------

int footpath_tool_get_selected_type() { return s_SelectedType; }
// Keeps the low four bits only, so 17 selects slot 1. Whether an object is loaded there is not
// checked; draw_preview draws nothing if it is missing.
void footpath_tool_set_selected_type(int slot) { s_SelectedType = slot & 0x0F; }
void footpath_save_selected_type() { s_SavedType = s_SelectedType; }
void footpath_restore_selected_type() { s_SelectedType = s_SavedType; }

void footpath_tool_build_type_list() {
    s_TypeCount = 0;
    const bool editor = editor_mode_active();
    // Lists slots in ascending order and stops when the list is full, so later types are then left
    // out.
    for (int slot = 0; slot < OBJECT_SLOT_COUNTS[OBJECT_TYPE_FOOTPATH] && s_TypeCount < FOOTPATH_TOOL_TYPE_CAPACITY;
         ++slot) {
        const uint8_t* data = plugin_slot_data(OBJECT_TYPE_FOOTPATH, slot);
        if (data == nullptr ||
            plugin_slot_length(OBJECT_TYPE_FOOTPATH, slot) < OBJECT_RECORD_BYTES[OBJECT_TYPE_FOOTPATH])
            continue;
        // Hidden types are offered in the editors only. The list therefore depends on the mode in
        // force when it was built.
        if (!editor && (data[FOOTPATH_FLAGS] & FOOTPATH_OBJECT_FLAG_HIDDEN) != 0)
            continue;
        s_TypeSlots[s_TypeCount++] = uint8_t(slot);
    }
    // The list can be built with the tool closed; there is then no record to update.
    if (s_Tool.m_Open && s_Panel != nullptr)
        refresh();
}
