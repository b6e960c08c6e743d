// The scenery placement, removal and repair tools.
#include "game/map/scenery_tool.h"

#include <cstdio>
#include <cstring>

#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_command.h"
#include "game/core/game_random.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/map_selection.h"
#include "game/core/park_start.h"
#include "game/core/window_update.h"
#include "game/map/banner.h"
#include "game/map/footpath.h"
#include "game/map/land_ownership.h"
#include "game/map/large_scenery.h"
#include "game/map/marked_elements.h"
#include "game/map/plugin.h"
#include "game/map/small_scenery.h"
#include "game/map/wall.h"
#include "game/paint/view_render.h"
#include "game/rides/ride_construction.h"

namespace {

// The locator counts for nothing unless s_HasLastPlaced is true. The wall branch of
// scenery_tool_place_by_type reads the pair back, through scenery_tool_last_placed, straight after
// its command.
TileElementLocator s_LastPlaced;
bool s_HasLastPlaced;
TileElementLocator s_TextEntryElement;
int s_TextEntryState = SCENERY_TEXT_ENTRY_NONE;

}  // namespace

// A null element just drops the flag. The old locator keeps its bytes, but
// scenery_tool_last_placed no longer looks at it.
void scenery_tool_set_last_placed(TileElement* element, int x, int y) {
    s_HasLastPlaced = element != nullptr;
    if (element)
        map_element_locator_init(&s_LastPlaced, element, x, y);
}

// The element is searched for again on each call rather than kept as a pointer, because elements
// can move or go when a tile changes. The result can therefore be null even after a non-null
// element was recorded.
TileElement* scenery_tool_last_placed() { return s_HasLastPlaced ? map_element_locator_find(&s_LastPlaced) : nullptr; }

// Without an element the state falls back to SCENERY_TEXT_ENTRY_NONE, whatever state was passed,
// so a pending text entry has a recorded element behind it.
void scenery_tool_set_text_entry(int state, TileElement* element, int x, int y) {
    s_TextEntryState = element ? state : SCENERY_TEXT_ENTRY_NONE;
    if (element)
        map_element_locator_init(&s_TextEntryElement, element, x, y);
}

int scenery_tool_text_entry_state() { return s_TextEntryState; }

// With no entry pending, x and y are left unwritten. Otherwise they get the recorded coordinates
// even if the element itself is gone and null is returned, so a caller has to test the result and
// not the coordinates.
TileElement* scenery_tool_text_entry_element(int* x, int* y) {
    if (s_TextEntryState == SCENERY_TEXT_ENTRY_NONE)
        return nullptr;
    if (x)
        *x = s_TextEntryElement.m_X;
    if (y)
        *y = s_TextEntryElement.m_Y;
    return map_element_locator_find(&s_TextEntryElement);
}

// ---- Placement ------------------------------------------------------------------------------

namespace {

constexpr uint32_t APPLY = GAME_COMMAND_FLAG_APPLY;
constexpr uint32_t FREE = GAME_COMMAND_FLAG_FREE;
constexpr uint32_t PAUSED = FOOTPATH_FLAG_WHILE_PAUSED;
constexpr uint32_t GHOST = GAME_COMMAND_FLAG_GHOST;
constexpr uint32_t NO_CONNECTIONS = FOOTPATH_FLAG_NO_CONNECTIONS;
// A ghost is a real map element placed with the apply bit, free of charge and marked as a ghost.
// It stays in the map until scenery_tool_remove_ghosts takes it out with its own command.
constexpr uint32_t GHOST_FLAGS = APPLY | FREE | GHOST;                               // 0x61
constexpr uint32_t ADDITION_GHOST_FLAGS = APPLY | FREE | GHOST | NO_CONNECTIONS;     // 0xE1
constexpr uint32_t GHOST_REMOVAL_FLAGS = APPLY | PAUSED | FREE | GHOST;              // 0x69
// There is no GHOST bit here: the addition put back under a removed ghost is a real one again, and
// FREE keeps the player from paying for it twice.
constexpr uint32_t ADDITION_RESTORE_FLAGS = APPLY | PAUSED | FREE | NO_CONNECTIONS;  // 0xA9
constexpr int32_t FAILURE = GAME_COMMAND_FAILURE;
constexpr int SOUND_BUILD = 6;
constexpr int SOUND_REMOVE = 63;
constexpr int HEIGHT_UNIT = 8;
constexpr int TILE_HALF = 16;
constexpr int LOWEST_SEARCH = 16;
constexpr int BANNER_LIFT = 16;
constexpr int ARROW_FULL_TILE = 4;
constexpr int ARROW_QUARTER = 6;
constexpr int ARROW_EDGE = 10;
constexpr uint8_t ABOVE_GROUND = 0x01;

// These are the values the removal command needs and the element lookup does not give. The base
// height and byte 0 are read from the element when it is removed.
struct SmallGhost {
    int m_X = 0;
    int m_Y = 0;
    int m_Slot = 0;
    TileElementLocator m_Locator{};
};

// One copy of a scattered item. The position may lie off the map, which is checked at placement
// and not when it is drawn. The rotation is already turned for the view where that applies.
struct ScatterPosition {
    int m_X;
    int m_Y;
    int m_Rotation;
    int m_Quadrant;
};

// State kept from one call of the tool to the next. The m_Last position, slot and kind form the
// key that decides whether the random values are drawn again. A bit in m_Ghosts says that the
// matching ghost record below holds something to remove; without the bit the record is stale.
struct PlacementState {
    // Tile coordinates are multiples of the tile size, so -1 matches none of them and the first
    // placement after a reset counts as a move.
    int m_LastX = -1;
    int m_LastY = -1;
    int m_LastZ = -1;
    int m_LastSlot = -1;
    int m_LastKind = SCENERY_TOOL_KIND_NONE;
    // A random rotation from 0 to 3, used for small items that the player cannot rotate.
    int m_Rotation = 0;
    // Set during a height search, so that trial ghosts of small scenery do not switch the view
    // mode back and forth.
    bool m_HeightSearch = false;
    // Decides whether a new small ghost is recorded in m_ScatterGhosts or in m_Small.
    bool m_Scatter = false;
    uint8_t m_Ghosts = 0;
    SmallGhost m_Small;
    SmallGhost m_ScatterGhosts[SCENERY_TOOL_SCATTER_COUNT];
    int m_ScatterGhostCount = 0;
    // The path addition ghost: the path it stands on and the addition it had.
    int m_AdditionX = 0;
    int m_AdditionY = 0;
    int m_AdditionBase = 0;
    int m_AdditionPathBits = 0;
    int m_AdditionSlope = 0;
    // The path's addition number before the ghost: 0 for none, otherwise the object slot plus 1.
    int m_AdditionBefore = 0;
    TileElementLocator m_AdditionPath{};
    TileElementLocator m_Wall{};
    int m_WallX = 0;
    int m_WallY = 0;
    TileElementLocator m_Large{};
    int m_LargeX = 0;
    int m_LargeY = 0;
    TileElementLocator m_Banner{};
    int m_BannerX = 0;
    int m_BannerY = 0;
    int32_t m_LastCost = FAILURE;
    ScatterPosition m_Positions[SCENERY_TOOL_SCATTER_COUNT]{};
    // Copies placed by the last scatter, real or ghost. It is kept apart from m_ScatterGhostCount,
    // which counts ghosts waiting to be removed.
    int m_Placed = 0;
};

PlacementState s_Place;
char s_Message[SCENERY_TOOL_MESSAGE_BYTES];

// In the editor modes building costs nothing, so the real placements that use this add FREE to
// their flags.
uint32_t editor_free() { return editor_mode_active() ? FREE : 0u; }

// The reason is cleared first, so one found afterwards belongs to this command and not to an
// earlier one. The addition ghost relies on this to tell a refusal without a reason from the
// others.
int32_t issue(int command, int x, int y, uint32_t flags, int v1, int v2 = 0, int v3 = 0, int v4 = 0) {
    g_GameCommandErrorReason = STRING_ID_NONE;
    return game_command_issue(command, x, y, flags, v1, v2, v3, v4);
}

// A command that left no position makes no sound. The scatter branch stores its own position in
// g_GameCommandPosition before it calls this.
void play_at_command_position() {
    const GameCommandPosition& p = g_GameCommandPosition;
    if (p.m_X != GAME_COMMAND_POSITION_NONE)
        play_sound_at_position(SOUND_BUILD, p.m_X, p.m_Y, p.m_Z);
}

void set_ground_view_mode(uint8_t ground_flags) {
    ride_construction_set_view_mode((ground_flags & ABOVE_GROUND) ? RIDE_CONSTRUCTION_VIEW_SCENERY_ABOVE
                                                                  : RIDE_CONSTRUCTION_VIEW_SCENERY_BELOW);
}

// A ghost found again; null (and forgotten) when it is gone or no longer a ghost.
TileElement* find_ghost(TileElementLocator& locator) {
    TileElement* e = map_element_locator_find(&locator);
    // The ghost test matters: if the locator now leads to a real element, null is returned and the
    // removal commands leave the player's own scenery alone.
    return e != nullptr && tile_element_is_ghost(e) ? e : nullptr;
}

// The base comes from the element because the requested height may have been 0, meaning on the
// land, which does not tell where the ghost ended up.
void remove_small_ghost(SmallGhost& g) {
    TileElement* e = find_ghost(g.m_Locator);
    if (e == nullptr)
        return;
    game_command_issue(GAME_COMMAND_REMOVE_SMALL_SCENERY, g.m_X, g.m_Y, GHOST_REMOVAL_FLAGS, tile_element_get_base(e),
                       g.m_Slot, tile_element_get_byte(e, 0));
}

// The base is in units of 8, so callers pass z / 8: z 112 looks for base 14. Ghost paths are
// passed over, since an addition or a banner has to stand on a path that is really built.
TileElement* find_real_path(int x, int y, int base) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && !tile_element_is_ghost(e) &&
            tile_element_get_base(e) == base)
            return e;
    return nullptr;
}

// GAME_COMMAND_MODIFY_FOOTPATH takes the whole description of the path. A caller that wants to
// change just the addition therefore sends the current type, queue bit and slope back unchanged.
int path_bits_of(const TileElement* path) {
    return (path_element_is_queue(path) ? FOOTPATH_TYPE_QUEUE : 0) | path_element_get_type(path);
}

int slope_of(const TileElement* path) {
    return (path_element_is_sloped(path) ? FOOTPATH_SLOPE_SLOPED : 0) | path_element_get_slope_direction(path);
}

// Undoes the addition ghost in two steps: the former addition, if there was one, is put back by
// command, and a ghost that is still there afterwards is cleared directly. If the path is gone or
// its base differs, nothing is touched.
void restore_addition() {
    PlacementState& s = s_Place;
    TileElement* path = map_element_locator_find(&s.m_AdditionPath);
    if (path == nullptr || tile_element_get_base(path) != s.m_AdditionBase)
        return;
    if (s.m_AdditionBefore != 0)
        game_command_issue(GAME_COMMAND_MODIFY_FOOTPATH, s.m_AdditionX, s.m_AdditionY, ADDITION_RESTORE_FLAGS,
                           s.m_AdditionBase, s.m_AdditionPathBits, s.m_AdditionSlope, s.m_AdditionBefore);
    // The path is looked up again because the command just issued may have changed the tile's
    // elements.
    path = map_element_locator_find(&s.m_AdditionPath);
    if (path != nullptr && path_element_is_addition_ghost(path))
        footpath_clear_addition(path, s.m_AdditionX, s.m_AdditionY);
}

// The invalidation has to come first, while the list still names the tiles to redraw. After the
// end marker is written to entry 0 they are lost.
void clear_tile_list() {
    map_invalidate_selection_list();
    g_MapSelection.m_Flags &= uint16_t(~MAP_SELECTION_FLAG_TILE_LIST);
    g_MapSelection.m_Tiles[0].m_X = MAP_SELECTION_TILE_LIST_END;
}

void clear_tool_selection() {
    selection_rect_clear();
    clear_tile_list();
}

// The height the wall and small-scenery commands get: 0 (on the land) when z is the
// land's base, or two below a steep surface's base.
int ground_height(int tx, int ty, int z, bool any_raised_as_steep) {
    // Without a surface element z is returned unchanged. With land at base 14, z 112 gives 14 and
    // so 0; on a steep tile of base 14, z 96 gives 12 and 12 + 2 also matches. With
    // any_raised_as_steep one of the four low slope bits is enough for the second case, otherwise
    // bit 0x10 must be set.
    const TileElement* s = map_get_surface_element_at(tx, ty);
    if (s == nullptr)
        return z;
    const int base = tile_element_get_base(s);
    const int slope = surface_element_get_slope(s);
    const bool steep = any_raised_as_steep ? (slope & 0x0F) != 0 : (slope & 0x10) != 0;
    if (base == z / HEIGHT_UNIT || (steep && base == z / HEIGHT_UNIT + 2))
        return 0;
    return z;
}

// Used where the tool itself refuses and no command has supplied a reason. It fills s_Message
// here, so scenery_tool_place does not format the text a second time.
void fail_with(uint16_t reason) {
    s_Place.m_LastCost = FAILURE;
    g_GameCommandErrorReason = reason;
    format_two_strings(TEXT_CANT_PLACE_ENTRANCE_EXIT, reason, s_Message, sizeof s_Message);
}

void mark_tile(int tx, int ty, int arrow_kind) {
    selection_rect_set(tx / MAP_TILE_SIZE, ty / MAP_TILE_SIZE, 0, arrow_kind);
}

// The first height from z in steps of 8 (upwards, or downwards to 16) where a trial ghost
// fits; each trial is removed again. -1 when none.
template <typename Place>
int search_height(int z, int steps, int step, Place place) {
    // The start height is the first try, and the lower bound is tested before a trial: from z 40
    // downwards the tries are 40, 32, 24 and 16. The ghost is removed before the result is looked
    // at, so a fitting height leaves no ghost behind either.
    for (int i = 0, h = z; i < steps && h >= LOWEST_SEARCH; ++i, h += step) {
        const int32_t r = place(h);
        scenery_tool_remove_ghosts();
        if (r != FAILURE)
            return h;
    }
    return -1;
}

template <typename Place>
void report_heights(int z, int steps, Place place, int* up, int* down) {
    // Both searches start at z itself, so an item that fits there reports z in both directions. In
    // the outputs 0 stands for no fitting height. The cost becomes 0 or FAILURE, since a search
    // answers whether the item fits and not what it costs.
    const int u = search_height(z, steps, HEIGHT_UNIT, place);
    const int d = search_height(z, steps, -HEIGHT_UNIT, place);
    if (up)
        *up = u < 0 ? 0 : u;
    if (down)
        *down = d < 0 ? 0 : d;
    s_Place.m_LastCost = u < 0 && d < 0 ? FAILURE : 0;
}

// Real placements rising by 8 from `first` (z + 8 n after the first try).
template <typename Place>
int32_t place_rising(int first, int z, int steps, Place place) {
    // The first try is separate because it may be 0, on the land, from which the later heights
    // could not be counted. With first 0 and z 112 the tries are 0, 120 and 128. The loop stops at
    // the first success, so at most one item is built.
    int32_t r = FAILURE;
    for (int i = 0; i < steps && r == FAILURE; ++i)
        r = place(i == 0 ? first : z + i * HEIGHT_UNIT);
    return r;
}

int32_t place_addition(int tx, int ty, int z, int flags, int slot) {
    const bool search = (flags & SCENERY_TOOL_HEIGHT_SEARCH) != 0;
    TileElement* path = find_real_path(tx, ty, z / HEIGHT_UNIT);
    if (path == nullptr) {
        scenery_tool_remove_ghosts();
        uint16_t reason = TEXT_BANNER_NEEDS_PATH_EDGE;
        // Missing construction rights are the more useful explanation, so they replace the message
        // about the path. The editor modes have no such limit.
        if (!editor_mode_active() && !land_has_construction_rights(tx, ty, z))
            reason = TEXT_LAND_NOT_OWNED;
        fail_with(reason);
        return FAILURE;
    }
    // The path's bits and slope are copied before the ghosts are removed, because those commands
    // may change the tile's elements. The path pointer is not used after them.
    const int path_bits = path_bits_of(path);
    const int slope = slope_of(path);
    scenery_tool_remove_ghosts();
    // An addition stands at its path's height, so there is nothing to search. The result is the
    // FAILURE stored by scenery_tool_place, and the two output heights stay 0.
    if (search)
        return s_Place.m_LastCost;
    if (flags & SCENERY_TOOL_GHOST) {
        mark_tile(tx, ty, ARROW_FULL_TILE);
        // Path bits and slope travel in one argument, the slope shifted above the bits, and
        // scenery_tool_place_by_type takes them apart again.
        return scenery_tool_place_by_type(0, SCENERY_TOOL_KIND_ADDITION,
                                          path_bits | (slope << SCENERY_TOOL_PATH_SLOPE_SHIFT), tx, ty, z, 0, 0, slot,
                                          0);
    }
    // The command counts additions from 1, as 0 means no addition: slot 0 is sent as 1.
    const int32_t r = issue(GAME_COMMAND_MODIFY_FOOTPATH, tx, ty, APPLY | NO_CONNECTIONS | editor_free(),
                            z / HEIGHT_UNIT, path_bits, slope, slot + 1);
    if (r != FAILURE)
        play_at_command_position();
    return r;
}

int32_t place_wall(int tx, int ty, int z, int flags, int edge, int slot, int colours, int steps, int* up, int* down,
                   int* window) {
    scenery_tool_remove_ghosts();
    auto ghost = [&](int h) {
        return scenery_tool_place_by_type(0, SCENERY_TOOL_KIND_WALL, 0, tx, ty, h, edge, 0, slot, colours);
    };
    if (flags & SCENERY_TOOL_HEIGHT_SEARCH) {
        report_heights(z, steps, ghost, up, down);
        return s_Place.m_LastCost;
    }
    // A wall at the land's height is sent as 0. The ghost is tried at this height alone, while the
    // real wall may rise through the given number of steps.
    const int gz = ground_height(tx, ty, z, false);
    if (flags & SCENERY_TOOL_GHOST) {
        // The marking has to follow scenery_tool_remove_ghosts, which clears the tool selection as
        // its last step.
        mark_tile(tx, ty, ARROW_EDGE + (edge & 3));
        return ghost(gz);
    }
    const int32_t r = place_rising(gz, z, steps, [&](int h) {
        return issue(GAME_COMMAND_PLACE_WALL, tx, ty, APPLY | editor_free(), h, slot, edge & 3, colours);
    });
    if (r != FAILURE) {
        play_at_command_position();
        // A wall that carries text is a sign: its window opens for the text.
        const uint8_t* object = plugin_slot_data(OBJECT_TYPE_WALL, slot);
        // The length test comes before the read: the object's data must reach past
        // WALL_SCROLL_MODE for that byte to exist.
        if (window && object != nullptr && plugin_slot_length(OBJECT_TYPE_WALL, slot) > WALL_SCROLL_MODE &&
            object[WALL_SCROLL_MODE] != WALL_SCROLL_MODE_NONE)
            *window = SCENERY_TOOL_WINDOW_SIGN;
    }
    return r;
}

// Lists the tiles the item would cover, so that they are highlighted under the ghost. Each part's
// offset is turned by the direction before the finger's tile is added to it.
void mark_large_tiles(int tx, int ty, int slot, int direction) {
    clear_tile_list();
    MapSelection& sel = g_MapSelection;
    int n = 0;
    LargeSceneryTile tile{};
    // The index i runs over the item's parts and n over the tiles kept. Parts that fall off the
    // map are skipped, so n can lag behind i and the list has no gaps.
    for (int i = 0; n < MAP_SELECTION_TILE_LIST_CAPACITY && large_scenery_get_tile(slot, i, &tile); ++i) {
        int x = 0;
        int y = 0;
        large_scenery_rotate_offset(tile.m_X, tile.m_Y, direction, &x, &y);
        x += tx;
        y += ty;
        if (!map_coords_valid(x, y))
            continue;
        sel.m_Tiles[n++] = {uint16_t(x), uint16_t(y)};
    }
    // The marker closes the list even when no tile was kept, so readers stop there and do not run
    // on into tiles of an earlier item.
    sel.m_Tiles[n].m_X = MAP_SELECTION_TILE_LIST_END;
    sel.m_Flags |= MAP_SELECTION_FLAG_TILE_LIST;
}

int32_t place_large(int tx, int ty, int z, int flags, int slot, int direction, int colours, int steps, int* up,
                    int* down, int* window) {
    scenery_tool_remove_ghosts();
    auto ghost = [&](int h) {
        return scenery_tool_place_by_type(0, SCENERY_TOOL_KIND_LARGE, 0, tx, ty, h, 0, direction, slot, colours);
    };
    if (flags & SCENERY_TOOL_HEIGHT_SEARCH) {
        report_heights(z, steps, ghost, up, down);
        return s_Place.m_LastCost;
    }
    if (flags & SCENERY_TOOL_GHOST) {
        mark_large_tiles(tx, ty, slot, direction);
        return ghost(z);
    }
    // Large scenery gets z as it stands, without the conversion to 0 on the land, so the first try
    // and the base of the later ones are the same.
    const int32_t r = place_rising(z, z, steps, [&](int h) {
        return issue(GAME_COMMAND_PLACE_LARGE_SCENERY, tx, ty, APPLY | editor_free(), h, slot, direction,
                     colours & 0xFFFF);
    });
    if (r != FAILURE) {
        play_at_command_position();
        LargeSceneryInfo info{};
        if (large_scenery_get_info(slot, &info) && info.m_ScrollMode != LARGE_SCENERY_NOT_A_SIGN && window)
            *window = SCENERY_TOOL_WINDOW_SIGN;
    }
    return r;
}

int32_t place_banner(int tx, int ty, int z, int flags, int slot, int direction, int colours, int* window) {
    const TileElement* path = find_real_path(tx, ty, z / HEIGHT_UNIT);
    if (path == nullptr) {
        scenery_tool_remove_ghosts();
        uint16_t reason = TEXT_BANNER_NEEDS_PATH_EDGE;
        if (!editor_mode_active() && !land_has_construction_rights(tx, ty, z))
            reason = TEXT_LAND_NOT_OWNED;
        fail_with(reason);
        return FAILURE;
    }
    int h = z;
    // On a sloped path the banner is raised by 16, except at the edge opposite the slope
    // direction. With slope direction 1, a banner in direction 3 stays at z, while directions 0, 1
    // and 2 go to z + 16.
    if (path_element_is_sloped(path) && (path_element_get_slope_direction(path) ^ 2) != direction)
        h += BANNER_LIFT;
    scenery_tool_remove_ghosts();
    // A banner keeps to its path, so no heights are tried: the outputs stay 0 and the stored
    // FAILURE is returned.
    if (flags & SCENERY_TOOL_HEIGHT_SEARCH)
        return s_Place.m_LastCost;
    if (flags & SCENERY_TOOL_GHOST) {
        mark_tile(tx, ty, ARROW_FULL_TILE);
        return scenery_tool_place_by_type(0, SCENERY_TOOL_KIND_BANNER, 0, tx, ty, h, 0, direction, slot, colours);
    }
    const int32_t r = issue(GAME_COMMAND_PLACE_BANNER, tx, ty, APPLY, h, slot, direction, colours & 0xFF);
    if (r != FAILURE) {
        play_at_command_position();
        if (window)
            *window = SCENERY_TOOL_WINDOW_SIGN;
    }
    return r;
}

// Entry 0 is the finger's own tile with the given rotation and quadrant; the others are random
// tiles in a square of 16 by 16. Two copies can draw the same tile, and a copy that then does not
// fit is dropped at placement.
void draw_scatter(int tx, int ty, int rotation, int quadrant, bool full_tile, bool rotatable) {
    s_Place.m_Positions[0] = {tx, ty, rotation, quadrant};
    for (int i = 1; i < SCENERY_TOOL_SCATTER_COUNT; ++i) {
        uint32_t r = game_random();
        int q = quadrant;
        // One random number supplies all the values. For 0x16B the low two bits give quadrant 3,
        // the rest is 0x5A, and its low two digits give column 10 and row 5. An item that fills
        // the tile keeps the given quadrant and uses up no bits for it.
        if (!full_tile) {
            q = int(r & 3);
            r >>= 2;
        }
        const int x = tx - SCENERY_TOOL_SCATTER_REACH + MAP_TILE_SIZE * int(r & 15);
        const int y = ty - SCENERY_TOOL_SCATTER_REACH + MAP_TILE_SIZE * int((r >> 4) & 15);
        // Copies of an item that cannot be rotated are turned one step on from the drawn rotation,
        // wrapping from 3 to 0. Entry 0 keeps the drawn one.
        s_Place.m_Positions[i] = {x, y, rotatable ? rotation : (s_Place.m_Rotation + 1) & 3, q};
    }
}

int32_t place_small(int tx, int ty, int z, int flags, int quadrant, int slot, int rotation, int colours, int steps,
                    bool moved, int* up, int* down) {
    SmallSceneryInfo info{};
    small_scenery_get_info(slot, &info);
    const bool rotatable = (info.m_Flags & SMALL_SCENERY_FLAG_ROTATABLE) != 0;
    const bool full_tile = (info.m_Flags & SMALL_SCENERY_FLAG_FULL_TILE) != 0;
    // The player chooses the rotation as seen on screen, so the view's rotation is taken off:
    // rotation 1 in view 3 gives (1 - 3) & 3 = 2. An item that cannot be rotated takes the random
    // rotation of this tile.
    const int rot = rotatable ? (rotation - view_current_rotation()) & 3 : s_Place.m_Rotation;
    const bool ghost = (flags & SCENERY_TOOL_GHOST) != 0;
    // A height search tries ghosts: a test builds nothing and charges nothing.
    const bool trial = ghost || (flags & SCENERY_TOOL_HEIGHT_SEARCH) != 0;
    scenery_tool_remove_ghosts();
    // One way in for ghosts and real placements. Trials go through scenery_tool_place_by_type,
    // which records the ghost for removal; real ones are issued directly, with the quadrant in the
    // low two bits and the rotation from bit 8.
    auto try_at = [&](int index, int x, int y, int h, int r, int q) {
        if (trial)
            return scenery_tool_place_by_type(index, SCENERY_TOOL_KIND_SMALL, 0, x, y, h, q, r, slot, colours);
        return issue(GAME_COMMAND_PLACE_SMALL_SCENERY, x, y, APPLY | editor_free(), h, slot, (q & 3) | (r << 8),
                     colours & 0xFFFF);
    };
    if (flags & SCENERY_TOOL_HEIGHT_SEARCH) {
        report_heights(
            z, steps, [&](int h) { return try_at(0, tx, ty, h, rot, quadrant); }, up, down);
        return s_Place.m_LastCost;
    }
    // The arrow points from the opposite quadrant: quadrant 3 gives (3 + 2) & 3 = 1 and so arrow
    // 7.
    if (ghost)
        mark_tile(tx, ty, full_tile ? ARROW_FULL_TILE : ARROW_QUARTER + ((quadrant + 2) & 3));
    if (s_Place.m_Scatter) {
        // The positions are kept while the finger stays on the tile, so a real placement there
        // builds the copies at the spots where the ghosts stood.
        if (moved)
            draw_scatter(tx, ty, rot, quadrant, full_tile, rotatable);
        // Scatter counts a tile with a raised corner as steep. The answer for the finger's tile
        // then decides for all copies whether they go on the land.
        const int gz = ground_height(tx, ty, z, true);
        // The costs are added in 64 bits and narrowed when returned, so the running total has room
        // to spare.
        int64_t sum = 0;
        int placed = 0;
        GameCommandPosition first{GAME_COMMAND_POSITION_NONE, 0, 0};
        s_Place.m_ScatterGhostCount = 0;
        for (int i = 0; i < SCENERY_TOOL_SCATTER_COUNT; ++i) {
            const ScatterPosition& p = s_Place.m_Positions[i];
            // Copies drawn off the map are skipped.
            if (!map_coords_valid(p.m_X, p.m_Y))
                continue;
            // On the land one try at height 0 is enough, since the command follows the ground of
            // the copy's own tile. Otherwise the copy climbs by 8 from z until it fits or the
            // steps run out.
            const int tries = gz == 0 ? 1 : steps;
            for (int t = 0; t < tries; ++t) {
                const int32_t r =
                    try_at(i, p.m_X, p.m_Y, gz == 0 ? 0 : z + t * HEIGHT_UNIT, p.m_Rotation, p.m_Quadrant);
                if (r == FAILURE)
                    continue;
                sum += r;
                // The centre of the first copy that fitted is kept for the sound. Its height is
                // derived from the requested z, even if the copy itself was placed higher.
                if (placed++ == 0)
                    first = {int16_t(p.m_X + TILE_HALF), int16_t(p.m_Y + TILE_HALF), int16_t(z + TILE_HALF)};
                break;
            }
        }
        s_Place.m_Placed = placed;
        // Copies that do not fit are passed over. The scatter fails as a whole only if none could
        // be placed.
        if (placed == 0)
            return FAILURE;
        // Later copies have overwritten the command position, so the first one's is put back
        // before the sound is played from it.
        g_GameCommandPosition = first;
        if (!ghost)
            play_at_command_position();
        return int32_t(sum);
    }
    const int gz = ground_height(tx, ty, z, false);
    // Items without the raisable flag get a single try at the ground height. For the others the
    // ghost climbs as well, so it shows the height the real item would take.
    const int tries = (info.m_Flags & SMALL_SCENERY_FLAG_RAISABLE) ? steps : 1;
    int32_t r = FAILURE;
    for (int t = 0; t < tries && r == FAILURE; ++t)
        r = try_at(0, tx, ty, t == 0 ? gz : z + t * HEIGHT_UNIT, rot, quadrant);
    if (r != FAILURE && !ghost)
        play_at_command_position();
    return r;
}

}  // namespace

// Forgets the ghosts without touching the map. If the map still holds some,
// scenery_tool_remove_ghosts has to run before this, as their records are no longer used
// afterwards. The cleared key makes the next placement draw its random values anew.
void scenery_tool_reset() {
    PlacementState& s = s_Place;
    s.m_LastX = s.m_LastY = s.m_LastZ = s.m_LastSlot = -1;
    s.m_LastKind = SCENERY_TOOL_KIND_NONE;
    s.m_Ghosts = 0;
    s.m_ScatterGhostCount = 0;
    s.m_Scatter = false;
    s.m_HeightSearch = false;
    s.m_LastCost = FAILURE;
}

// Clears the highlighting and the view mode but leaves ghosts standing; those need
// scenery_tool_remove_ghosts.
void scenery_tool_cancel() {
    clear_tool_selection();
    ride_construction_set_view_mode(RIDE_CONSTRUCTION_VIEW_CLEAR);
}

// Takes out whatever ghosts m_Ghosts names. Each bit is cleared before its command is issued, so a
// ghost that is already gone is dropped as well and is not tried again next time. With no bits
// set, the call still clears the tool selection.
void scenery_tool_remove_ghosts() {
    PlacementState& s = s_Place;
    if (s.m_Ghosts & SCENERY_GHOST_SCATTER) {
        s.m_Ghosts &= uint8_t(~SCENERY_GHOST_SCATTER);
        for (int i = 0; i < s.m_ScatterGhostCount; ++i)
            remove_small_ghost(s.m_ScatterGhosts[i]);
        s.m_ScatterGhostCount = 0;
    }
    if (s.m_Ghosts & SCENERY_GHOST_SMALL) {
        s.m_Ghosts &= uint8_t(~SCENERY_GHOST_SMALL);
        remove_small_ghost(s.m_Small);
    }
    if (s.m_Ghosts & SCENERY_GHOST_WALL) {
        s.m_Ghosts &= uint8_t(~SCENERY_GHOST_WALL);
        // Edge and base are read from the element found, because the wall may have been requested
        // at height 0 and so its real base was not recorded.
        if (TileElement* e = find_ghost(s.m_Wall))
            game_command_issue(GAME_COMMAND_REMOVE_WALL, s.m_WallX, s.m_WallY, GHOST_REMOVAL_FLAGS,
                               wall_element_get_edge(e), tile_element_get_base(e));
    }
    if (s.m_Ghosts & SCENERY_GHOST_LARGE) {
        s.m_Ghosts &= uint8_t(~SCENERY_GHOST_LARGE);
        if (TileElement* e = find_ghost(s.m_Large))
            game_command_issue(GAME_COMMAND_REMOVE_LARGE_SCENERY, s.m_LargeX, s.m_LargeY, GHOST_REMOVAL_FLAGS,
                               tile_element_get_base(e), 0, large_scenery_element_get_direction(e));
    }
    if (s.m_Ghosts & SCENERY_GHOST_BANNER) {
        s.m_Ghosts &= uint8_t(~SCENERY_GHOST_BANNER);
        if (TileElement* e = find_ghost(s.m_Banner))
            game_command_issue(GAME_COMMAND_REMOVE_BANNER, s.m_BannerX, s.m_BannerY, GHOST_REMOVAL_FLAGS,
                               tile_element_get_base(e), banner_element_get_position(e));
    }
    if (s.m_Ghosts & SCENERY_GHOST_ADDITION) {
        s.m_Ghosts &= uint8_t(~SCENERY_GHOST_ADDITION);
        restore_addition();
    }
    clear_tool_selection();
}

int32_t scenery_tool_place_unpaused(int x, int y, int z, int flags, int quadrant, int kind, int slot, int rotation,
                                    int colours, int* height_up, int* height_down, int* window_kind) {
    uint8_t& pause = g_GameState.m_Park.m_Mode.m_PauseFlags;
    const uint8_t saved = pause;
    // Ghosts and height searches must work while the game is paused, so the pause flags are
    // cleared for the length of the call and then put back. A real placement runs with the flags
    // as they are, and the commands decide.
    if (flags & (SCENERY_TOOL_GHOST | SCENERY_TOOL_HEIGHT_SEARCH))
        pause = 0;
    const int32_t r = scenery_tool_place(x, y, z, flags, quadrant, kind, slot, rotation, colours, height_up,
                                         height_down, window_kind);
    pause = saved;
    return r;
}

// Runs one placement, ghost or height search. The outputs, the cost and the message are reset
// first because the functions for the kinds rely on it: some return the stored cost untouched, and
// the message is formatted at the end only if it is still empty.
int32_t scenery_tool_place(int x, int y, int z, int flags, int quadrant, int kind, int slot, int rotation, int colours,
                           int* height_up, int* height_down, int* window_kind) {
    PlacementState& s = s_Place;
    if (window_kind)
        *window_kind = SCENERY_TOOL_WINDOW_NONE;
    if (height_up)
        *height_up = 0;
    if (height_down)
        *height_down = 0;
    s.m_LastCost = FAILURE;
    s_Message[0] = 0;
    g_GameCommandErrorTitle = TEXT_CANT_PLACE_ENTRANCE_EXIT;
    g_GameCommandErrorReason = STRING_ID_NONE;
    const bool search = (flags & SCENERY_TOOL_HEIGHT_SEARCH) != 0;
    bool moved = false;
    // Rounds down to the tile's corner. The mask works because the tile size is a power of two.
    const int tx = x & ~(MAP_TILE_SIZE - 1);
    const int ty = y & ~(MAP_TILE_SIZE - 1);
    // The rotation is drawn again only when the finger moves to another tile.
    if (!search &&
        (tx != s.m_LastX || ty != s.m_LastY || z != s.m_LastZ || slot != s.m_LastSlot || kind != s.m_LastKind)) {
        // A height search leaves this key alone, so searching between showing a ghost and building
        // it does not draw a new rotation or new scatter positions.
        s.m_LastX = tx;
        s.m_LastY = ty;
        s.m_LastZ = z;
        s.m_LastSlot = slot;
        s.m_LastKind = kind;
        s.m_Rotation = int(game_random() & 3);
        moved = true;
    }
    s.m_HeightSearch = search;
    // Scatter is off during a search: the trial is a single ghost, recorded in m_Small.
    s.m_Scatter = (flags & SCENERY_TOOL_SCATTER) != 0 && !search;
    s.m_Placed = 0;
    if (kind < 0 || kind > SCENERY_TOOL_KIND_BANNER) {
        scenery_tool_remove_ghosts();
        return FAILURE;
    }
    // Without a search or the many-steps flag there is one step, so an item that does not fit at
    // its first height fails at once.
    const int steps = (flags & (SCENERY_TOOL_HEIGHT_SEARCH | SCENERY_TOOL_MANY_STEPS)) ? SCENERY_TOOL_HEIGHT_STEPS : 1;
    // The chosen rotation is as seen on screen; taking off the view's rotation gives the map
    // direction. Small scenery gets the unturned value, since place_small does this itself.
    const int direction = (rotation - view_current_rotation()) & 3;
    int32_t r = FAILURE;
    switch (kind) {
    case SCENERY_TOOL_KIND_ADDITION: r = place_addition(tx, ty, z, flags, slot); break;
    case SCENERY_TOOL_KIND_WALL:
        r = place_wall(tx, ty, z, flags, quadrant, slot, colours, steps, height_up, height_down, window_kind);
        break;
    case SCENERY_TOOL_KIND_LARGE:
        r = place_large(tx, ty, z, flags, slot, direction, colours, steps, height_up, height_down, window_kind);
        break;
    case SCENERY_TOOL_KIND_BANNER: r = place_banner(tx, ty, z, flags, slot, direction, colours, window_kind); break;
    default:
        r = place_small(tx, ty, z, flags, quadrant, slot, rotation, colours, steps, moved, height_up, height_down);
        break;
    }
    // In a search the cost has already been set by report_heights, or is still FAILURE for the
    // kinds that do not search, so r is not stored over it.
    if (!search)
        s.m_LastCost = r;
    // A text written by fail_with is kept. A failure without a reason leaves the message empty.
    if (r == FAILURE && !search && s_Message[0] == 0 && g_GameCommandErrorReason != STRING_ID_NONE)
        format_two_strings(TEXT_CANT_PLACE_ENTRANCE_EXIT, g_GameCommandErrorReason, s_Message, sizeof s_Message);
    return s.m_LastCost;
}

// Places one ghost and, on success, records what is needed to remove it. Apart from scatter there
// is one record for each kind, so older ghosts have to be removed before this is called or their
// records would be overwritten. The result is the cost or FAILURE.
int32_t scenery_tool_place_by_type(int scatter_index, int kind, int path_bits, int x, int y, int height,
                                   int edge_or_quadrant, int rotation, int slot, int colours) {
    PlacementState& s = s_Place;
    switch (kind) {
    case SCENERY_TOOL_KIND_SMALL: {
        const int32_t r = issue(GAME_COMMAND_PLACE_SMALL_SCENERY, x, y, GHOST_FLAGS, height, slot,
                                (edge_or_quadrant & 3) | ((rotation & 3) << 8), colours & 0xFFFF);
        if (r == FAILURE)
            return r;
        SmallGhost* g = &s.m_Small;
        if (s.m_Scatter) {
            // The index is just checked for range. The record used is the next free one, so copies
            // that were skipped or failed leave no holes for the removal loop.
            if (scatter_index < 0 || scatter_index >= SCENERY_TOOL_SCATTER_COUNT ||
                s.m_ScatterGhostCount >= SCENERY_TOOL_SCATTER_COUNT)
                return r;
            g = &s.m_ScatterGhosts[s.m_ScatterGhostCount++];
            s.m_Ghosts |= SCENERY_GHOST_SCATTER;
        } else {
            s.m_Ghosts |= SCENERY_GHOST_SMALL;
        }
        g->m_X = x;
        g->m_Y = y;
        g->m_Slot = slot;
        // The command leaves the locator of the new element in g_SmallSceneryPlace. It is copied
        // now because the next small item, such as the next scatter copy, replaces it.
        g->m_Locator = g_SmallSceneryPlace.m_LastPlaced;
        if (!s.m_HeightSearch)
            set_ground_view_mode(g_SmallSceneryPlace.m_GroundFlags);
        return r;
    }
    case SCENERY_TOOL_KIND_ADDITION: {
        const int bits = path_bits & 0xFF;
        const int slope = (path_bits >> SCENERY_TOOL_PATH_SLOPE_SHIFT) & 7;
        const int base = height / HEIGHT_UNIT;
        TileElement* path = find_real_path(x, y, base);
        // The old addition must be read before the command, which puts the ghost in its place.
        // Otherwise restore_addition would have nothing to put back.
        const int before = path != nullptr ? path_element_get_addition(path) : 0;
        int32_t r = issue(GAME_COMMAND_MODIFY_FOOTPATH, x, y, ADDITION_GHOST_FLAGS, base, bits, slope, slot + 1);
        if (r == FAILURE) {
            // A path that already has an addition refuses the ghost without a reason: the
            // screen still shows the price.
            if (g_GameCommandErrorReason == STRING_ID_NONE)
                return footpath_last_addition_price();
            return r;
        }
        // The path is searched for again after the command, as the earlier pointer may no longer
        // be valid. The locator is made from this fresh one.
        path = find_real_path(x, y, base);
        if (path == nullptr)
            return r;
        s.m_Ghosts |= SCENERY_GHOST_ADDITION;
        s.m_AdditionX = x;
        s.m_AdditionY = y;
        s.m_AdditionBase = base;
        s.m_AdditionPathBits = bits;
        s.m_AdditionSlope = slope;
        s.m_AdditionBefore = before;
        map_element_locator_init(&s.m_AdditionPath, path, x, y);
        return r;
    }
    case SCENERY_TOOL_KIND_WALL: {
        const int32_t r =
            issue(GAME_COMMAND_PLACE_WALL, x, y, GHOST_FLAGS, height, slot, edge_or_quadrant & 3, colours);
        // The element comes from the record of the last placed element. If there is none, the cost
        // is returned and no ghost bit is set.
        TileElement* e = scenery_tool_last_placed();
        if (r == FAILURE || e == nullptr)
            return r;
        s.m_Ghosts |= SCENERY_GHOST_WALL;
        s.m_WallX = x;
        s.m_WallY = y;
        map_element_locator_init(&s.m_Wall, e, x, y);
        ride_construction_set_view_mode(RIDE_CONSTRUCTION_VIEW_SCENERY_ABOVE);
        return r;
    }
    case SCENERY_TOOL_KIND_LARGE: {
        const int32_t r =
            issue(GAME_COMMAND_PLACE_LARGE_SCENERY, x, y, GHOST_FLAGS, height, slot, rotation & 3, colours & 0xFFFF);
        if (r == FAILURE || g_LargeSceneryPlace.m_LastPlaced.m_Element == nullptr)
            return r;
        s.m_Ghosts |= SCENERY_GHOST_LARGE;
        s.m_LargeX = x;
        s.m_LargeY = y;
        s.m_Large = g_LargeSceneryPlace.m_LastPlaced;
        return r;
    }
    case SCENERY_TOOL_KIND_BANNER: {
        const int32_t r =
            issue(GAME_COMMAND_PLACE_BANNER, x, y, GHOST_FLAGS, height, slot, rotation & 3, colours & 0xFF);
        if (r == FAILURE)
            return r;
        // The command reports no element for a banner, so the ghost is searched for on the tile.
        // It stands 16 above the command height: height 112 gives base (112 + 16) / 8 = 16. Edge
        // and ghost mark must match too, so that a real banner there is not taken for it.
        const int base = (height + BANNER_LIFT) / HEIGHT_UNIT;
        for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_BANNER && tile_element_is_ghost(e) &&
                tile_element_get_base(e) == base && banner_element_get_position(e) == (rotation & 3)) {
                s.m_Ghosts |= SCENERY_GHOST_BANNER;
                s.m_BannerX = x;
                s.m_BannerY = y;
                map_element_locator_init(&s.m_Banner, e, x, y);
                break;
            }
        }
        ride_construction_set_view_mode(RIDE_CONSTRUCTION_VIEW_SCENERY_ABOVE);
        return r;
    }
    default: return FAILURE;
    }
}

int scenery_tool_random_rotation() { return s_Place.m_Rotation; }
uint8_t scenery_tool_ghost_flags() { return s_Place.m_Ghosts; }
int32_t scenery_tool_last_cost() { return s_Place.m_LastCost; }
const char* scenery_tool_message() { return s_Message; }
// Set to 0 by every call of scenery_tool_place and raised by the scatter branch alone, so it is 0
// after a single placement even when that succeeded.
int scenery_tool_scatter_count() { return s_Place.m_Placed; }

// ---- Removal and repair ---------------------------------------------------------------------

namespace {

constexpr int32_t CODE_READY = TOOL_RESULT_GHOST_PLACED;
constexpr int32_t CODE_REFUSED = TOOL_ERROR_PLACEMENT_FAILED;

// What a removal or repair tool has selected. The element and its position mean something while
// m_Selected is true. m_Record belongs to the caller and may be null, in which case the tool works
// without reporting.
struct Selection {
    SceneryToolRecord* m_Record = nullptr;
    bool m_Selected = false;
    bool m_Addition = false;  // the footpath's addition rather than the footpath
    TileElementLocator m_Element{};
    int m_X = 0;
    int m_Y = 0;
};

// The two selections are separate, but both mark their element in the same shared list, so
// selecting with one tool wipes the marks of the other.
Selection s_Remove;
Selection s_Pick;

// Keeps the record's pointer for the calls that follow, so the record has to live until the tool
// begins again with another one or with null.
void begin(Selection& s, SceneryToolRecord* record) {
    s = Selection{};
    s.m_Record = record;
    map_invalidate_marked_elements();
    marked_elements_clear();
    if (record == nullptr)
        return;
    record->m_Head.m_Code = CODE_READY;
    record->m_Head.m_MessageId = 0;
    record->m_Head.m_Message[0] = 0;
    record->m_Head.m_Cost = 0;
    std::snprintf(record->m_Name, sizeof record->m_Name, "?");
    record->m_HasCost = 0;
}

// Leaves the record and the position alone, so the apply functions can still report a cost or play
// a sound after it.
void forget(Selection& s) {
    s.m_Selected = false;
    map_invalidate_marked_elements();
    marked_elements_clear();
}

// The text is made from the reason of the last command, so this must run before another one is
// issued, as issue clears the reason.
void refuse(Selection& s) {
    if (s.m_Record == nullptr)
        return;
    s.m_Record->m_Head.m_Code = CODE_REFUSED;
    s.m_Record->m_Head.m_MessageId = TOOL_ERROR_GAME_TEXT;
    s.m_Record->m_Head.m_Cost = 0;
    s.m_Record->m_HasCost = 0;
    format_string(g_GameCommandErrorReason, s.m_Record->m_Head.m_Message, sizeof s.m_Record->m_Head.m_Message, nullptr);
}

void report(Selection& s, int32_t cost) {
    if (s.m_Record == nullptr)
        return;
    if (cost == FAILURE) {
        refuse(s);
        return;
    }
    // A cost of 0 still counts as a cost: m_HasCost tells the screen that there is an amount to
    // show, even a zero one.
    s.m_Record->m_Head.m_Code = CODE_READY;
    s.m_Record->m_Head.m_MessageId = 0;
    s.m_Record->m_HasCost = 1;
    s.m_Record->m_Head.m_Cost = cost;
}

uint16_t object_name(int type, int slot) {
    const uint8_t* data = plugin_slot_data(type, slot);
    // The name's string id is the first two bytes of the object's data, low byte first. Shorter or
    // absent data gives STRING_ID_NONE.
    if (data == nullptr || plugin_slot_length(type, slot) < 2)
        return STRING_ID_NONE;
    return read_le16(data);
}

void write_name(Selection& s, uint16_t id, uint16_t argument = STRING_ID_NONE) {
    if (s.m_Record == nullptr)
        return;
    GameTextArgs args{};
    game_text_args_clear(args);
    if (argument != STRING_ID_NONE)
        game_text_args_set_u16(args, 0, argument);
    format_string(id, s.m_Record->m_Name, sizeof s.m_Record->m_Name, &args);
}

void name_addition(Selection& s, const TileElement* path) {
    // Additions count from 1, so 1 is taken off to get the object slot. Callers make sure that the
    // path has an addition before they call this.
    const uint16_t name = object_name(OBJECT_TYPE_PATH_ADDITION, path_element_get_addition(path) - 1);
    if (path_element_is_addition_broken(path))
        write_name(s, TEXT_ADDITION_BROKEN, name);
    else
        write_name(s, name);
}

void mark(TileElement* e, int x, int y, uint16_t flags) {
    marked_elements_add(e, x, y);
    marked_elements_set_flags(flags);
}

// The removal of the element through its command: a test or for real.
int32_t remove_command(TileElement* e, int x, int y, uint32_t flags, bool addition) {
    const int base = tile_element_get_base(e);
    switch (tile_element_get_kind(e)) {
    case TILE_ELEMENT_KIND_PATH:
        // For an addition a test issues no command and answers 0, a free removal. The real one
        // sends the path back as it is, with addition 0. Note also that the wall command below
        // takes its edge before the base, unlike the other kinds.
        if (addition)
            return flags & APPLY ? issue(GAME_COMMAND_MODIFY_FOOTPATH, x, y, flags | NO_CONNECTIONS, base,
                                         path_bits_of(e), slope_of(e), 0)
                                 : 0;
        return issue(GAME_COMMAND_REMOVE_FOOTPATH, x, y, flags, base);
    case TILE_ELEMENT_KIND_SMALL_SCENERY:
        return issue(GAME_COMMAND_REMOVE_SMALL_SCENERY, x, y, flags, base, small_scenery_element_get_slot(e),
                     tile_element_get_byte(e, 0));
    case TILE_ELEMENT_KIND_WALL: return issue(GAME_COMMAND_REMOVE_WALL, x, y, flags, wall_element_get_edge(e), base);
    case TILE_ELEMENT_KIND_LARGE_SCENERY:
        return issue(GAME_COMMAND_REMOVE_LARGE_SCENERY, x, y, flags, base, large_scenery_element_get_tile_index(e),
                     large_scenery_element_get_direction(e));
    case TILE_ELEMENT_KIND_BANNER:
        return issue(GAME_COMMAND_REMOVE_BANNER, x, y, flags, base, banner_element_get_position(e));
    default: return FAILURE;
    }
}

TileElement* selected(Selection& s) { return s.m_Selected ? map_element_locator_find(&s.m_Element) : nullptr; }

// A selection that takes nothing leaves nothing of the one before in the record (no cost,
// no refusal).
void unselect(Selection& s) {
    map_invalidate_marked_elements();
    marked_elements_clear();
    s.m_Selected = false;
    if (s.m_Record != nullptr) {
        s.m_Record->m_Head.m_Code = CODE_READY;
        s.m_Record->m_Head.m_MessageId = 0;
        s.m_Record->m_Head.m_Message[0] = 0;
        s.m_Record->m_Head.m_Cost = 0;
        s.m_Record->m_HasCost = 0;
    }
}

}  // namespace

void scenery_remove_tool_begin(SceneryToolRecord* record) { begin(s_Remove, record); }

void scenery_remove_tool_select(int kind_filter, TileElement* element, int x, int y) {
    Selection& s = s_Remove;
    // The previous selection is dropped before the checks, so an element that is refused leaves
    // the tool with nothing selected.
    unselect(s);
    if (element == nullptr || !map_element_in_store(element) || !map_coords_valid(x, y))
        return;
    const int tx = x & ~(MAP_TILE_SIZE - 1);
    const int ty = y & ~(MAP_TILE_SIZE - 1);
    s.m_Addition = false;
    switch (tile_element_get_kind(element)) {
    case TILE_ELEMENT_KIND_PATH:
        // With the additions filter a path stands for its addition, and a path without one is not
        // selectable. With another filter the footpath itself is taken.
        if (kind_filter == SCENERY_TOOL_FILTER_ADDITIONS) {
            if (path_element_get_addition(element) == 0)
                return;
            s.m_Addition = true;
            mark(element, tx, ty, MARKED_ELEMENTS_REMOVAL_PREVIEW | MARKED_ELEMENTS_PATH_ADDITION);
            name_addition(s, element);
        } else {
            mark(element, tx, ty, MARKED_ELEMENTS_REMOVAL_PREVIEW | MARKED_ELEMENTS_FOOTPATH | 1);
            if (path_element_is_queue(element))
                write_name(s, TEXT_QUEUE_LINE);
            else
                write_name(s, object_name(OBJECT_TYPE_FOOTPATH, path_element_get_type(element)));
        }
        break;
    case TILE_ELEMENT_KIND_SMALL_SCENERY:
        mark(element, tx, ty, MARKED_ELEMENTS_REMOVAL_PREVIEW | MARKED_ELEMENTS_SMALL_SCENERY);
        write_name(s, object_name(OBJECT_TYPE_SMALL_SCENERY, small_scenery_element_get_slot(element)));
        break;
    case TILE_ELEMENT_KIND_WALL:
        mark(element, tx, ty, MARKED_ELEMENTS_REMOVAL_PREVIEW | MARKED_ELEMENTS_WALLS);
        write_name(s, object_name(OBJECT_TYPE_WALL, wall_element_get_slot(element)));
        break;
    case TILE_ELEMENT_KIND_LARGE_SCENERY:
        // Large scenery spans several tiles, so its parts are collected into the marked list by
        // this call and not by mark.
        large_scenery_collect_tiles(element, tx, ty, false);
        marked_elements_set_flags(MARKED_ELEMENTS_LARGE_SCENERY);
        write_name(s, object_name(OBJECT_TYPE_LARGE_SCENERY, large_scenery_element_get_slot(element)));
        break;
    case TILE_ELEMENT_KIND_BANNER: {
        mark(element, tx, ty, MARKED_ELEMENTS_REMOVAL_PREVIEW | MARKED_ELEMENTS_BANNER);
        // The banner element holds the number of a banner record, and the object that gives the
        // name is found through that record.
        const Banner* b = banner_get(banner_element_get_slot(element));
        write_name(s, b != nullptr ? object_name(OBJECT_TYPE_BANNER, b->m_Object) : STRING_ID_NONE);
        break;
    }
    default: return;
    }
    s.m_Selected = true;
    s.m_X = tx;
    s.m_Y = ty;
    map_element_locator_init(&s.m_Element, element, tx, ty);
    uint8_t& pause = g_GameState.m_Park.m_Mode.m_PauseFlags;
    const uint8_t saved = pause;
    // The removal is tested without the apply bit to learn its price or the reason for a refusal.
    // The pause flags are cleared around it so that the price also shows while the game is paused.
    pause = 0;
    g_GameCommandErrorTitle = STRING_CANNOT_REMOVE;
    const int32_t cost = remove_command(element, tx, ty, 0, s.m_Addition);
    pause = saved;
    report(s, cost);
    // The first invalidation, in unselect, covered the old marks; this one redraws the elements
    // marked since.
    map_invalidate_marked_elements();
}

void scenery_remove_tool_clear() { forget(s_Remove); }

TileElement* scenery_remove_tool_selected() { return selected(s_Remove); }

int32_t scenery_remove_tool_apply() {
    Selection& s = s_Remove;
    // The selection may be out of date by now, so the element is located again. If it is gone, the
    // selection is dropped and nothing is removed.
    TileElement* e = selected(s);
    if (e == nullptr) {
        forget(s);
        return FAILURE;
    }
    // The height is read before the command, as the element no longer exists once it has been
    // removed.
    const int z = tile_element_get_base(e) * HEIGHT_UNIT;
    g_GameCommandErrorTitle = STRING_CANNOT_REMOVE;
    const int32_t r = remove_command(e, s.m_X, s.m_Y, APPLY, s.m_Addition);
    if (r != FAILURE && s.m_Addition) {
        // The path survives the removal of its addition, but the pointer may not, so it is located
        // again before the addition is cleared from it.
        if (TileElement* path = map_element_locator_find(&s.m_Element))
            footpath_clear_addition(path, s.m_X, s.m_Y);
    }
    if (r != FAILURE) {
        forget(s);
        report(s, r);
    } else {
        // After a refusal the selection and its marks stay, so the removal can be tried again.
        refuse(s);
    }
    play_sound_at_position(SOUND_REMOVE, s.m_X + TILE_HALF, s.m_Y + TILE_HALF, z);
    return r;
}

void scenery_pick_tool_begin(SceneryToolRecord* record) { begin(s_Pick, record); }

void scenery_pick_tool_select(int kind_filter, TileElement* element, int x, int y) {
    Selection& s = s_Pick;
    unselect(s);
    // This tool accepts broken path additions alone. The store check comes before the element is
    // read, so a stale pointer is turned away without being followed.
    if (kind_filter != SCENERY_TOOL_FILTER_ADDITIONS || element == nullptr || !map_element_in_store(element) ||
        !map_coords_valid(x, y) || tile_element_get_kind(element) != TILE_ELEMENT_KIND_PATH ||
        path_element_get_addition(element) == 0 || !path_element_is_addition_broken(element))
        return;
    const int tx = x & ~(MAP_TILE_SIZE - 1);
    const int ty = y & ~(MAP_TILE_SIZE - 1);
    mark(element, tx, ty, MARKED_ELEMENTS_REMOVAL_PREVIEW | 0x0100 | MARKED_ELEMENTS_PATH_ADDITION);
    name_addition(s, element);
    s.m_Selected = true;
    s.m_X = tx;
    s.m_Y = ty;
    map_element_locator_init(&s.m_Element, element, tx, ty);
    g_GameCommandErrorTitle = TEXT_CANT_PLACE_ENTRANCE_EXIT;
    // Without the apply bit this tests the repair: the path is sent with the addition it already
    // has, and the answer is the price. The PAUSED bit lets the test through in a paused game, so
    // the pause flags are not changed here.
    const int32_t cost = issue(GAME_COMMAND_MODIFY_FOOTPATH, tx, ty, PAUSED, tile_element_get_base(element),
                               path_bits_of(element), slope_of(element), path_element_get_addition(element));
    report(s, cost);
    map_invalidate_marked_elements();
}

void scenery_pick_tool_clear() { forget(s_Pick); }

TileElement* scenery_pick_tool_selected() { return selected(s_Pick); }

int32_t scenery_pick_tool_apply() {
    Selection& s = s_Pick;
    TileElement* e = selected(s);
    // The addition may have been removed or mended since it was selected, so its state is checked
    // again before the player pays.
    if (e == nullptr || path_element_get_addition(e) == 0 || !path_element_is_addition_broken(e)) {
        forget(s);
        return FAILURE;
    }
    g_GameCommandErrorTitle = TEXT_CANT_PLACE_ENTRANCE_EXIT;
    const int32_t r = issue(GAME_COMMAND_MODIFY_FOOTPATH, s.m_X, s.m_Y, APPLY, tile_element_get_base(e),
                            path_bits_of(e), slope_of(e), path_element_get_addition(e));
    // A refused repair keeps the selection; a successful one is forgotten at the end, once the
    // record has been filled.
    if (r == FAILURE) {
        refuse(s);
        return r;
    }
    report(s, r);
    const GameCommandPosition& p = g_GameCommandPosition;
    if (s.m_Record != nullptr) {
        // The amount paid and the place of the repair are written on success alone, taken from the
        // position the command left.
        s.m_Record->m_PaidCost = r;
        s.m_Record->m_X = p.m_X;
        s.m_Record->m_Y = p.m_Y;
        s.m_Record->m_Z = p.m_Z;
    }
    play_sound_at_position(SOUND_REMOVE, p.m_X, p.m_Y, p.m_Z);
    forget(s);
    return r;
}
