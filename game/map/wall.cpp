// Walls and fences.
#include "game/map/wall.h"

#include <algorithm>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/game_tick.h"
#include "game/core/hud_bridge.h"
#include "game/core/le_fields.h"
#include "game/core/park_start.h"
#include "game/core/window_update.h"
#include "game/map/banner.h"
#include "game/map/footpath_internal.h"
#include "game/map/land_internal.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_animation.h"
#include "game/map/map_internal.h"
#include "game/map/map_query.h"
#include "game/map/plugin.h"
#include "game/map/scenery_tool.h"
#include "game/map/small_scenery.h"
#include "game/paint/image_id.h"
#include "game/paint/sprite_draw.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"

// clang-format off
const uint8_t g_WallEdgeSlopes[4][32] = {
    {0x00, 0x00, 0x00, 0x00, 0x80, 0x80, 0x80, 0x80, 0x40, 0x40, 0x40, 0x40, 0x01, 0x01, 0x01, 0x01,
     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x40, 0x00, 0x41, 0x81, 0x00},
    {0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01,
     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x41, 0x00, 0x81, 0x80, 0x00},
    {0x00, 0x80, 0x40, 0x01, 0x00, 0x80, 0x40, 0x01, 0x00, 0x80, 0x40, 0x01, 0x00, 0x80, 0x40, 0x01,
     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x41, 0x00, 0x00, 0x00, 0x81, 0x00, 0x80, 0x40, 0x00},
    {0x00, 0x00, 0x80, 0x80, 0x40, 0x40, 0x01, 0x01, 0x00, 0x00, 0x80, 0x80, 0x40, 0x40, 0x01, 0x01,
     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x81, 0x00, 0x00, 0x00, 0x80, 0x00, 0x40, 0x41, 0x00},
};
// clang-format on

namespace {

// Walls the removal routines repaint above their base.
constexpr int WALL_REPAINT_HEIGHT = 72;
// World units; wall_remove_at_height passes this as the range, which becomes 48 / 8 = 6 height
// units above the given height.
constexpr int WALL_AT_HEIGHT_RANGE = 48;
// Height units. A sloping wall's upper end stands higher than its base, so its clearance is taken
// 2 further up than a level wall's.
constexpr int SLANT_EXTRA_HEIGHT = 2;
// These two masks read the entries of g_WallEdgeSlopes: bit 0 lifts the wall's base by 2 height
// units, bits 6-7 hold the slant. The entry 0x41 therefore means a base 2 up and slant 1.
constexpr uint8_t EDGE_SLOPE_RAISED = 0x01;
constexpr uint8_t EDGE_SLOPE_SLANT_MASK = 0xC0;
constexpr int32_t WALL_REMOVED_KIND = 6;  // unique id of a removed text wall's banner: slot x 256 + 6
// Walls stand between the map's first and last placeable tiles.
constexpr int WALL_LOWEST_COORDINATE = 32;
constexpr int WALL_HIGHEST_COORDINATE = 8160;
// Small scenery flag 18: the item fills its tile to the edges.
constexpr uint32_t SMALL_SCENERY_FLAG_FILLS_TILE = 1u << 18;
// A large scenery tile's flags word: bits 8-11 the edges walls may stand on.
constexpr int LARGE_SCENERY_TILE_FLAGS = 7;
constexpr int LARGE_SCENERY_TILE_WALL_SHIFT = 8;
// Track data: the first-tile flag that refuses doors at a piece's start; a rotation with
// bit 2 (a diagonal) has no plain connection.
constexpr uint8_t TRACK_FIRST_TILE_NO_DOOR = 0x40;
constexpr uint8_t TRACK_ROTATION_DIAGONAL = 0x04;
// Door frames: 5 open, 15 the last, 12 jumps to 15 when 13 and 14 are not drawn.
constexpr int DOOR_FRAME_OPEN = 5;
constexpr int DOOR_FRAME_LAST = 15;
constexpr int DOOR_FRAME_SKIP = 12;
constexpr int DOOR_ANIMATION_HEIGHT = 32;
constexpr int WALL_ANIMATION_HEIGHT = 16;

// Command 41 with this flag skips the ownership and placement checks (scenery a design
// places).
constexpr uint32_t WALL_COMMAND_FLAG_UNCHECKED = 0x80;

// Result passed sideways out of the placement check: track_allows_wall sets it when a door meets a
// track piece that would stop a plain wall. It is set before the piece's connections are tested,
// so it may stay true after a refusal and means something only once the check has passed.
bool s_DoorOnTrack;

// Only records the reason; the caller still has to return by itself.
void refuse(uint16_t reason) { g_GameCommandErrorReason = reason; }

const uint8_t* wall_object(int slot) { return footpath_object_record(OBJECT_TYPE_WALL, slot, "Wall"); }

// A null object counts as carrying no text, so callers may pass a failed lookup straight in.
bool carries_text(const uint8_t* object) { return object && object[WALL_SCROLL_MODE] != WALL_SCROLL_MODE_NONE; }

// The banner slot of a wall whose object carries text goes with the wall.
void free_text_banner(const TileElement* e, bool tell_hud) {
    // The length is compared with the fixed record size before carries_text reads a field. A
    // missing or short object skips just the banner; the caller goes on to remove the wall itself.
    const uint8_t* object = plugin_slot_data(OBJECT_TYPE_WALL, wall_element_get_slot(e));
    if (object == nullptr ||
        plugin_slot_length(OBJECT_TYPE_WALL, wall_element_get_slot(e)) < OBJECT_RECORD_BYTES[OBJECT_TYPE_WALL] ||
        !carries_text(object))
        return;
    const int slot = wall_element_get_banner_slot(e);
    // The slot number comes from the map element, so it is checked against the banner table first;
    // an unused slot is logged and left alone rather than freed a second time.
    if (!banner_is_used(slot)) {
        engine_log("Wall: text wall names banner slot %d, which holds no banner", slot);
        return;
    }
    // The HUD is given the id while the slot is still taken, before it can be handed out again.
    // Slot 3 gives 3 x 256 + 6 = 774.
    if (tell_hud)
        hud_bridge_object_removed(hud_bridge_get(), slot * 256 + WALL_REMOVED_KIND);
    banner_free(slot);
}

// Removes the walls of the tile for which `matches` holds. A removal shifts the rest
// of the run down, so the walk goes on from the same slot.
template <typename Match>
void remove_walls(int x, int y, Match&& matches) {
    TileElement* e = map_get_first_element_at(x, y);
    // One step per element of the run: a refused removal cannot hold the walk.
    for (int steps = map_count_elements_at(x, y); e != nullptr && steps > 0; --steps) {
        // The kind is tested before `matches`, so the predicates can read wall fields such as the
        // edge without checking the kind themselves.
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_WALL || !matches(e)) {
            e = map_next_element(e);
            continue;
        }
        // Both values are read before the removal, because afterwards `e` no longer refers to this
        // wall. If the wall was the last of its run, what now sits at `e` is not part of this
        // tile, and the walk has to stop there.
        const int base = tile_element_get_base(e);
        const bool last = tile_element_is_last(e);
        // The banner slot is stored in the element, so it has to be freed before the element goes.
        free_text_banner(e, false);
        invalidate_tile_range(x, y, base * 8, base * 8 + WALL_REPAINT_HEIGHT, VIEW_ZOOM_CLASS_ALL);
        map_remove_element(e);
        if (last)
            break;
    }
}

// Both ranges are half open and in height units, so things that merely touch do not overlap: an
// element from 10 to 14 is clear of a wall from 14 to 18.
bool overlaps(const TileElement* e, int low, int high) {
    return tile_element_get_base(e) < high && low < tile_element_get_clearance(e);
}

// Height units of a world height, rounded down also below 0.
int height_units(int z) { return z >= 0 ? z / 8 : -((-z + 7) / 8); }

// The ride type and the vehicle object carry no door setting yet: every ride allows
// doors on its track.
bool ride_allows_doors(const Ride*) { return true; }

// Whether a large scenery tile lets a wall stand on edge e; an element whose object or
// tile cannot be found blocks.
bool large_scenery_allows_wall(const TileElement* e, int edge) {
    const int slot = large_scenery_element_get_slot(e);
    const uint8_t* object = footpath_object_record(OBJECT_TYPE_LARGE_SCENERY, slot, "Wall");
    if (object == nullptr)
        return false;
    const uint32_t length = plugin_slot_length(OBJECT_TYPE_LARGE_SCENERY, slot);
    // The field holds the tile list's offset from the start of the object's data, with 0 taken as
    // no list. The element's tile index then picks a fixed-size entry, which must end within the
    // data.
    const uint32_t tiles = read_le32(object + LARGE_SCENERY_TILES);
    const uint32_t entry = tiles + uint32_t(large_scenery_element_get_tile_index(e)) * LARGE_SCENERY_TILE_BYTES;
    if (tiles == 0 || uint64_t(entry) + LARGE_SCENERY_TILE_BYTES > length) {
        engine_log("Wall: large scenery %d has no tile %d", slot, large_scenery_element_get_tile_index(e));
        return false;
    }
    // Every entry up to this one must lie before the list's end mark.
    for (uint32_t p = tiles; p <= entry; p += LARGE_SCENERY_TILE_BYTES)
        if (read_le16(object + p) == LARGE_SCENERY_TILES_END)
            return false;
    const uint16_t flags = read_le16(object + entry + LARGE_SCENERY_TILE_FLAGS);
    // The flag bits are relative to the unrotated object, so the element's direction is taken off
    // the edge, with one step more. Edge 2 at direction 1 gives (2 - 1 - 1) & 3 = 0 and reads bit
    // 8; edge 0 at direction 1 wraps to 2 and reads bit 10.
    const int bit = LARGE_SCENERY_TILE_WALL_SHIFT + ((edge - large_scenery_element_get_direction(e) - 1) & 3);
    return (flags >> bit) & 1;
}

// Whether a track piece lets a wall stand on edge e over [base, ...); sets the door mark.
bool track_allows_wall(const TileElement* t, int base, int edge, const uint8_t* object) {
    // A track element whose ride is not in use is treated as RIDE_TYPE_NONE instead of being
    // refused outright.
    const Ride* ride = ride_get_used(track_element_get_ride(t));
    const int ride_type = ride ? ride->m_Type : RIDE_TYPE_NONE;
    const uint32_t flags = ride_type_flags(ride_type);
    const int set = (flags & RIDE_TYPE_FLAG_FLAT_RIDE_TRACK) ? TRACK_SET_FLAT_RIDE : TRACK_SET_STANDARD;
    const int type = track_element_get_type(t);
    const int sequence = track_element_get_sequence(t);
    const int direction = track_element_get_direction(t);
    // The block's wall bits are relative to the piece's direction: edge 1 on a piece of direction
    // 3 reads bit (1 - 3) & 3 = 2. A set bit admits any wall object, and the door mark is left
    // untouched. Ride types that remove walls never take this way out.
    if ((flags & RIDE_TYPE_FLAG_REMOVES_WALLS) == 0 &&
        ((track_block_walls(set, type, sequence) >> ((edge - direction) & 3)) & 1))
        return true;
    // From here on only a door can pass, and only where the track enters or leaves the piece.
    if ((object[WALL_FLAGS] & WALL_FLAG_DOOR) == 0 || !ride_allows_doors(ride))
        return false;
    s_DoorOnTrack = true;
    TrackDoorData door{};
    int offset = 0;
    bool last = false;
    if (!track_piece_door_data(set, type, door) || !track_block_door_tile(set, type, sequence, offset, last))
        return false;
    if (sequence == 0 && (door.m_FirstTileFlags & TRACK_FIRST_TILE_NO_DOOR))
        return false;
    // A door has to stand at an even height unit; an odd base fits neither end.
    if (base % 2 != 0)
        return false;
    const int element_base = tile_element_get_base(t);
    // The entry lies on the edge opposite the piece's direction, and only on block 0. The door
    // must match the track's height there exactly: with an element base of 20, an entry height of
    // 16 and a block offset of 0, it must have base 20 + 16 / 8 = 22.
    if (sequence == 0 && (door.m_EntryRotation & TRACK_ROTATION_DIAGONAL) == 0 && edge == (direction ^ 2) &&
        base == element_base + (door.m_EntryHeight - offset) / 8)
        return true;
    // The exit rotation is added to the direction to find the exit edge: direction 3 with rotation
    // 1 gives edge 0. Only the piece's last block has an exit, and the height must match as it
    // does at the entry.
    const int r = door.m_ExitRotation;
    return last && (r & TRACK_ROTATION_DIAGONAL) == 0 && edge == ((direction + r) & 3) &&
           base == element_base + (door.m_ExitHeight - offset) / 8;
}

// Whether `e` lets the wall stand (step 2 of the placement check for one element).
bool element_allows_wall(int x, int y, const TileElement* e, int base, int edge, const uint8_t* object) {
    (void)x;
    (void)y;
    const int kind = tile_element_get_kind(e);
    // The caller passes only elements that overlap the wall's height range, so comparing edges is
    // enough. A ghost wall on the same edge refuses as well.
    if (kind == TILE_ELEMENT_KIND_WALL)
        return wall_element_get_edge(e) != edge;
    // The surface never refuses here, since the place command tests land and water itself. An
    // element that occupies no quarter of the tile has nothing to collide with.
    if (kind == TILE_ELEMENT_KIND_SURFACE || tile_element_get_quarters(e) == 0)
        return true;
    switch (kind) {
    // A path blocks only on the edges where it connects onwards; edge 2 is tested with bit 1 << 2
    // = 4.
    case TILE_ELEMENT_KIND_PATH: return (path_element_get_edges(e) & (1 << edge)) == 0;
    case TILE_ELEMENT_KIND_SMALL_SCENERY: {
        SmallSceneryInfo info;
        if (!small_scenery_get_info(small_scenery_element_get_slot(e), &info))
            engine_log("Wall: small scenery of empty slot %d beside it", small_scenery_element_get_slot(e));
        return (info.m_Flags & SMALL_SCENERY_FLAG_FILLS_TILE) == 0;
    }
    case TILE_ELEMENT_KIND_LARGE_SCENERY: return large_scenery_allows_wall(e, edge);
    case TILE_ELEMENT_KIND_TRACK: return track_allows_wall(e, base, edge, object);
    default: return false;  // entrances, banners and anything else with quarters
    }
}

// The base has to match exactly, not merely overlap, and ghosts and real walls are kept apart, so
// a ghost removal cannot hit a built wall. The result is null when nothing matches.
TileElement* find_wall(int x, int y, int edge, int base, bool ghost) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_WALL && wall_element_get_edge(e) == edge &&
            tile_element_get_base(e) == base && tile_element_is_ghost(e) == ghost)
            return e;
    }
    return nullptr;
}

// The land along a straight wall's edge must lie below it: each of the edge's two corners
// raised needs the wall 2 up, a doubly raised corner 4.
bool clears_land_corners(const TileElement* surface, int edge, int base) {
    const int slope = surface_element_get_slope(surface);
    const int land = tile_element_get_base(surface);
    // Edge 0 runs between corners 2 and 3, edge 3 between corners 1 and 2. With land at 14, a
    // raised corner on the edge asks for a base of at least 16, a doubly raised one for 18.
    for (int corner : {(edge + 2) & 3, (edge + 3) & 3}) {
        if ((slope & (1 << corner)) && base < land + 2)
            return false;
        if (map_steep_double_corner(slope) == corner && base < land + 4)
            return false;
    }
    return true;
}

}  // namespace

// ---- Commands -------------------------------------------------------------------------------

void game_command_place_wall(int32_t x, int32_t y, uint32_t flags, int32_t z, int32_t object_slot, int32_t edge_arg,
                             int32_t colours, int32_t* cost, int32_t*, int32_t*) {
    *cost = GAME_COMMAND_FAILURE;
    // The cost already holds the failure value, so each plain return below refuses the command. It
    // is replaced by the price only at the end of a query or of a finished placement.
    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    const int edge = edge_arg & 3;
    land_get_height_and_slope(x, y);
    // The sums are widened to 64 bits so that extreme command arguments cannot overflow. With z =
    // 0 the height comes from g_LandHeightAtPoint, read after the land lookup above.
    land_set_command_position(int64_t(x) + 16, int64_t(y) + 16, z != 0 ? int64_t(z) + 16 : g_LandHeightAtPoint);
    if (game_tick_is_paused()) {
        refuse(TEXT_GAME_PAUSED);
        return;
    }
    TileElement* surface = map_command_get_surface(x, y);
    if (surface == nullptr)
        return;
    // This flag lifts the ownership test and wall_check_placement. The height, water, land and
    // slant tests below still apply.
    const bool skip_checks = (flags & WALL_COMMAND_FLAG_UNCHECKED) != 0;
    if (!skip_checks && !editor_mode_active()) {
        // z = 0 means "on the land" and asks for ownership; a wall at a height of its own needs
        // just construction rights at that height.
        if (z == 0 ? !land_is_owned(x, y) : !land_has_construction_rights(x, y, z))
            return;
    }
    const uint8_t* object = wall_object(object_slot);
    if (object == nullptr)
        return;

    const int land = tile_element_get_base(surface);
    int base = footpath_height_units(z);
    int slant = WALL_SLANT_NONE;
    int bottom = z & ~7;
    // Only a wall placed on the land follows its slope; one with a given z always stays level. On
    // edge 0 with land at 14, slope 4 has entry 0x80, giving base 14 and slant 2, while slope 29
    // has 0x41, giving base 16 and slant 1.
    if (z == 0) {
        const uint8_t entry = g_WallEdgeSlopes[edge][surface_element_get_slope(surface)];
        base = land + ((entry & EDGE_SLOPE_RAISED) ? 2 : 0);
        slant = (entry & EDGE_SLOPE_SLANT_MASK) >> 6;
        bottom = base * 8;
    }
    // A wall of height 4 on base 16 reaches 20, or 22 when slanted. The upper limit is 255 height
    // units.
    const int clearance = base + object[WALL_HEIGHT] + (slant != WALL_SLANT_NONE ? SLANT_EXTRA_HEIGHT : 0);
    if (clearance > 255) {
        refuse(TEXT_TOO_HIGH);
        return;
    }
    // Water levels count in steps of 16 world units, and `bottom` is in world units too. A wall
    // whose bottom is exactly level with the water is accepted.
    const int water = surface_element_get_water_level(surface) * 16;
    if (water > 0 && bottom < water) {
        refuse(TEXT_BELOW_WATER_SURFACE);
        return;
    }
    if (base < land) {
        refuse(TEXT_UNDERGROUND);
        return;
    }
    // A slanted wall was fitted to the land by the table, so the corner test concerns level walls
    // only.
    if (slant == WALL_SLANT_NONE && !clears_land_corners(surface, edge, base)) {
        refuse(TEXT_UNDERGROUND);
        return;
    }
    if (slant != WALL_SLANT_NONE && (object[WALL_FLAGS] & WALL_FLAG_NO_SLANT)) {
        refuse(TEXT_WALL_CANT_SLANT);
        return;
    }
    // wall_check_placement clears the mark itself, but an unchecked placement skips that call and
    // would otherwise pick up the mark of an earlier check.
    s_DoorOnTrack = false;
    if (!skip_checks && !wall_check_placement(x, y, base, clearance, edge, object_slot))
        return;
    const bool door = s_DoorOnTrack;
    // Space for the element and for a banner is checked before the price is reported, so a query
    // already fails where the real placement would.
    if (!map_check_free_element_space()) {
        engine_log("Wall: the element store is full");
        return;
    }
    const bool text = carries_text(object);
    if (text && !banner_can_allocate()) {
        engine_log("Wall: no free banner slot for its text");
        return;
    }
    // The price is a signed 16-bit field, so a stored 0xFFFF reads as -1, not 65535.
    const int32_t price = footpath_park_has_no_money() ? 0 : int16_t(read_le16(object + WALL_PRICE));
    // A query ends here with the price. Everything below changes the game, beginning with the
    // banner slot.
    if ((flags & GAME_COMMAND_FLAG_APPLY) == 0) {
        *cost = price;
        return;
    }

    uint8_t banner = BANNER_INDEX_NONE;
    if (text) {
        banner = banner_allocate(BANNER_ALLOCATE_INITIALISE);
        Banner* b = banner_get(banner);
        b->m_Object = 0;
        b->m_TileX = uint8_t(x / MAP_TILE_SIZE);
        b->m_TileY = uint8_t(y / MAP_TILE_SIZE);
        b->m_Flags |= BANNER_FLAG_WALL;
        // A new text wall shows the name of the nearest ride, if one is found. The banner's colour
        // field then carries the ride's index, and the flag says how to read it.
        const uint8_t ride = ride_find_nearest(x, y, base * 8);
        if (ride != RIDE_INDEX_NONE) {
            b->m_Colour = ride;
            b->m_Flags |= BANNER_FLAG_SHOW_RIDE_NAME;
        }
    }
    const bool ghost = (flags & GAME_COMMAND_FLAG_GHOST) != 0;
    TileElement* e = map_insert_element(x, y, base, ghost ? TILE_ELEMENT_FLAG_GHOST : 0);
    // A failed insertion has to give back the banner slot taken above, or it would stay in use
    // with no wall to own it. The cost remains at failure.
    if (e == nullptr) {
        if (text)
            banner_free(banner);
        return;
    }
    tile_element_set_kind(e, TILE_ELEMENT_KIND_WALL);
    wall_element_set_edge(e, edge);
    wall_element_set_slant(e, slant);
    tile_element_set_clearance(e, clearance);
    wall_element_set_slot(e, object_slot);
    // Text excludes a third colour even if the object allows one, because the element keeps the
    // banner slot where that colour would go.
    if (text)
        wall_element_set_banner_slot(e, banner);
    else if (object[WALL_FLAGS] & WALL_FLAG_THREE_COLOURS)
        wall_element_set_tertiary_colour(e, (colours >> 16) & 0xFF);
    // The colours come packed in one argument: bits 0-4 primary, 8-12 secondary, 16-23 tertiary.
    // 0x031205 gives primary 5, secondary 18 and tertiary 3.
    wall_element_set_primary_colour(e, colours & 0x1F);
    wall_element_set_secondary_colour(e, (colours >> 8) & 0x1F);
    wall_element_set_door(e, door);
    if (text)
        scenery_tool_set_text_entry(SCENERY_TEXT_ENTRY_WALL, e, x, y);
    scenery_tool_set_last_placed(e, x, y);
    invalidate_tile_range(x, y, base * 8, clearance * 8, VIEW_ZOOM_CLASS_ALL);
    // Walls with text are registered as well as animated ones, matching the two cases that
    // wall_animation_update repaints.
    if (text || (object[WALL_FLAGS_B] & WALL_FLAG_B_ANIMATED))
        map_animation_create(x, y, base, MAP_ANIMATION_WALL);
    *cost = price;
}

// Takes the base in height units, whereas the place command takes a world height. The ghost flag
// selects ghost walls and exempts the call from the pause and construction rights tests. Success
// costs 0, so nothing is paid back.
void game_command_remove_wall(int32_t x, int32_t y, uint32_t flags, int32_t edge, int32_t base, int32_t, int32_t,
                              int32_t* cost, int32_t*, int32_t*) {
    *cost = GAME_COMMAND_FAILURE;
    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    land_set_command_position(int64_t(x) + 16, int64_t(y) + 16, int64_t(base) * 8 + 16);
    const bool ghost = (flags & GAME_COMMAND_FLAG_GHOST) != 0;
    if (!ghost && game_tick_is_paused()) {
        refuse(TEXT_GAME_PAUSED);
        return;
    }
    if (map_command_get_surface(x, y) == nullptr)
        return;
    // The rights are tested 16 world units below the wall's base: base 16 asks about height 16 x 8
    // - 16 = 112.
    if (!ghost && !editor_mode_active() && !land_has_construction_rights(x, y, int(int64_t(base) * 8 - 16)))
        return;
    // Nothing found refuses with no message of its own (the reason stays none).
    TileElement* e = (base >= 0 && base <= 255) ? find_wall(x, y, edge & 3, base, ghost) : nullptr;
    if (e == nullptr)
        return;
    // Without the apply flag the command only confirms that the wall exists and may be removed.
    if (flags & GAME_COMMAND_FLAG_APPLY) {
        free_text_banner(e, true);
        invalidate_tile_range(x, y, base * 8, base * 8 + WALL_REPAINT_HEIGHT, VIEW_ZOOM_CLASS_ALL);
        map_remove_element(e);
    }
    *cost = 0;
}

// ---- Placement check and queries --------------------------------------------------------------

int wall_check_placement(int x, int y, int base, int clearance, int edge, int object_slot) {
    // Both limits are inclusive. This test comes before the shared results are reset, so an
    // off-map refusal leaves them as the previous check set them.
    if (x < WALL_LOWEST_COORDINATE || y < WALL_LOWEST_COORDINATE || x > WALL_HIGHEST_COORDINATE ||
        y > WALL_HIGHEST_COORDINATE) {
        refuse(TEXT_OFF_EDGE_OF_MAP);
        return 0;
    }
    g_ClearanceResultFlags = CLEARANCE_RESULT_ABOVE_GROUND;
    s_DoorOnTrack = false;
    const uint8_t* object = wall_object(object_slot);
    if (object == nullptr)
        return 0;
    // The first overlapping element that refuses ends the walk, and the error is made from that
    // element. An object that cannot be found has already returned 0 above.
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (!overlaps(e, base, clearance))
            continue;
        if (!element_allows_wall(x, y, e, base, edge & 3, object)) {
            map_clearance_error_for_element(e);
            return 0;
        }
    }
    return 1;
}

// Reports on the latest check, so ask right after wall_check_placement has returned 1; another
// check or a place command may overwrite the mark.
bool wall_placement_found_door() { return s_DoorOnTrack; }

// Heights are in height units and the range is half open, so a wall that ends exactly at z_low
// does not block. Ghost walls are ignored.
bool wall_blocks_edge(int x, int y, int z_low, int z_high, int edge) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_WALL && !tile_element_is_ghost(e) &&
            wall_element_get_edge(e) == (edge & 3) && overlaps(e, z_low, z_high))
            return true;
    }
    return false;
}

// A colour of 255 leaves that part unchanged. Primary and secondary are set without consulting the
// object; the tertiary needs an object that has three colours and no text. The result is 1 for any
// wall element, even if no colour changed.
int wall_set_colours(int x, int y, TileElement* element, int primary, int secondary, int tertiary) {
    if (element == nullptr || tile_element_get_kind(element) != TILE_ELEMENT_KIND_WALL)
        return 0;
    if (primary != 255)
        wall_element_set_primary_colour(element, primary);
    if (secondary != 255)
        wall_element_set_secondary_colour(element, secondary);
    const uint8_t* object = wall_object(wall_element_get_slot(element));
    // A wall with text keeps its banner slot where the tertiary colour would go.
    if (tertiary != 255 && object != nullptr && (object[WALL_FLAGS] & WALL_FLAG_THREE_COLOURS) && !carries_text(object))
        wall_element_set_tertiary_colour(element, tertiary);
    // Repaints the wall's own height range, from base to clearance, turned into world units.
    const int base = tile_element_get_base(element);
    invalidate_tile_range(x, y, base * 8, tile_element_get_clearance(element) * 8, VIEW_ZOOM_CLASS_ALL);
    return 1;
}

// ---- Animations ---------------------------------------------------------------------------------

int wall_door_animation_update(int x, int y, int base) {
    // Doors move on even ticks only. An odd tick returns 1 without looking at the tile, so that it
    // is not mistaken for the end of the animation.
    if (g_GameState.m_Park.m_ScenarioTicks & 1)
        return 1;
    bool alive = false;
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_WALL || tile_element_get_base(e) != base)
            continue;
        const uint8_t* object = wall_object(wall_element_get_slot(e));
        if (object == nullptr || (object[WALL_FLAGS] & WALL_FLAG_DOOR) == 0)
            continue;
        const int frame = wall_element_get_door_frame(e);
        // Frame 0 is a door at rest; it neither advances nor counts as alive.
        if (frame == 0)
            continue;
        // A door held open stays at its frame but still counts as alive, and nothing in this
        // function moves it on. Past that frame it runs up to 15 and returns to 0; without the
        // flag for frames 13 and 14 it goes 12, 15, 0.
        alive = true;
        if (frame == DOOR_FRAME_OPEN)
            continue;
        int next = frame + 1;
        if (frame == DOOR_FRAME_LAST)
            next = 0;
        else if (frame == DOOR_FRAME_SKIP && (object[WALL_FLAGS] & WALL_FLAG_DOOR_FRAMES_13_14) == 0)
            next = DOOR_FRAME_LAST;
        wall_element_set_door_frame(e, next);
    }
    // One repaint covers all doors of this base on the tile, including those merely held open.
    if (alive)
        invalidate_tile_range(x, y, base * 8, base * 8 + DOOR_ANIMATION_HEIGHT, VIEW_ZOOM_CLASS_ALL);
    return alive ? 1 : 0;
}

int wall_animation_update(int x, int y, int base) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_WALL || tile_element_get_base(e) != base)
            continue;
        const uint8_t* object = wall_object(wall_element_get_slot(e));
        if (object == nullptr || (!carries_text(object) && (object[WALL_FLAGS_B] & WALL_FLAG_B_ANIMATED) == 0))
            continue;
        // The repaint covers the tile at this base, so the first wall that qualifies settles the
        // call. A result of 0 means that no wall with text or animation is left here.
        invalidate_tile_range(x, y, base * 8, base * 8 + WALL_ANIMATION_HEIGHT, VIEW_ZOOM_CLASS_ZOOM01);
        return 1;
    }
    return 0;
}

// ---- Object handlers ------------------------------------------------------------------------

void wall_object_load(uint8_t* data, uint32_t length, int type, int slot) {
    // Path additions share this loader because their data has the same sequence of tables; only
    // the field offsets differ. The type is tested first, as it then indexes the record sizes.
    if ((type != OBJECT_TYPE_WALL && type != OBJECT_TYPE_PATH_ADDITION) || length < OBJECT_RECORD_BYTES[type])
        return;
    const bool wall = type == OBJECT_TYPE_WALL;
    // The cursor starts just behind the fixed record and moves on with each read, so string table,
    // group and images must be read in exactly this order.
    PluginCursor c = plugin_cursor(data, length, OBJECT_RECORD_BYTES[type]);
    write_le16(data + (wall ? WALL_NAME : PATH_ADDITION_NAME), plugin_read_string_table(c, type, slot, 0));
    plugin_skip_string_table(c);
    data[wall ? WALL_GROUP_SLOT : PATH_ADDITION_GROUP_SLOT] = plugin_read_group_slot(c);
    write_le32(data + (wall ? WALL_FIRST_IMAGE : PATH_ADDITION_FIRST_IMAGE), plugin_read_image_table(c));
    plugin_requirements_clear();
}

void wall_object_unload(uint8_t* data, uint32_t length, int slot) {
    // The string is released before the length test, so this also happens for a record too short
    // to have its fields cleared.
    plugin_clear_object_string(OBJECT_TYPE_WALL, slot, 0);
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_WALL])
        return;
    write_le16(data + WALL_NAME, 0);
    write_le32(data + WALL_FIRST_IMAGE, 0);
    data[WALL_GROUP_SLOT] = 0;
}

bool wall_object_validate(const uint8_t* data, uint32_t length) {
    // The length test comes first so that the height is read only from a full record. A height of
    // 0 would give a level wall a clearance equal to its base, leaving it no extent.
    return length >= OBJECT_RECORD_BYTES[OBJECT_TYPE_WALL] && data[WALL_HEIGHT] > 0;
}

namespace {
constexpr uint32_t PREVIEW_PRIMARY = 26;
constexpr uint32_t PREVIEW_SECONDARY = 18;
constexpr uint32_t WALL_GLASS_IMAGE = 6;
constexpr uint32_t GLASS_MAP_FIRST = 115;  // + colour: the glass tint of that colour
}  // namespace

void wall_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target) {
    if (target == nullptr || length < OBJECT_RECORD_BYTES[OBJECT_TYPE_WALL])
        return;
    const uint8_t flags = data[WALL_FLAGS];
    // The mask leaves the bare image index, to which the helpers below add the colours.
    const uint32_t first = read_le32(data + WALL_FIRST_IMAGE) & IMAGE_ID_INDEX_MASK;
    auto coloured = [&](uint32_t index) {
        return (flags & WALL_FLAG_TWO_COLOURS) ? image_id_with_two_colours(index, PREVIEW_PRIMARY, PREVIEW_SECONDARY)
                                               : image_id_with_colour_map(index, PREVIEW_PRIMARY);
    };
    const int px = x + 14;
    // Taller walls are drawn from a lower point: height 4 gives y + 24, height 8 gives y + 32.
    const int py = y + data[WALL_HEIGHT] * 2 + 16;
    draw_sprite(*target, coloured(first), px, py, 0, false);
    // The glass is a separate translucent image over the frame, here tinted with map 115 + 26 =
    // 141. An object with both flags shows its glass and not the second door image.
    if (flags & WALL_FLAG_TWO_SIDED)
        draw_sprite(*target, image_id_translucent(first + WALL_GLASS_IMAGE, GLASS_MAP_FIRST + PREVIEW_PRIMARY), px, py,
                    0, false);
    else if (flags & WALL_FLAG_DOOR)
        draw_sprite(*target, coloured(first + 1), px, py, 0, false);
}

// ---- Clearing walls ----------------------------------------------------------------------

void wall_remove_at_height(int x, int y, int z) { wall_remove_in_height_range(x, y, z, WALL_AT_HEIGHT_RANGE); }

void wall_remove_in_height_range(int x, int y, int z, int range) {
    // z and range are world units. z = 100 with range 48 gives low 12 and high 18; z = -4 rounds
    // down to -1, not up to 0.
    const int low = height_units(z);
    const int high = low + range / 8;
    remove_walls(x, y, [&](const TileElement* e) { return overlaps(e, low, high); });
}

// Here low and high are already height units, unlike in the range version above. Ghost walls on
// the edge are removed too.
void wall_remove_on_edge(int x, int y, int low, int high, int edge) {
    remove_walls(
        x, y, [&](const TileElement* e) { return wall_element_get_edge(e) == (edge & 3) && overlaps(e, low, high); });
}
