// Footpaths and path additions.
#include "game/map/footpath.h"

#include <algorithm>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/game_tick.h"
#include "game/core/le_fields.h"
#include "game/core/park_start.h"
#include "game/core/window_update.h"
#include "game/map/footpath_connections.h"
#include "game/map/footpath_internal.h"
#include "game/map/footpath_tool.h"
#include "game/map/land_internal.h"
#include "game/map/land_ownership.h"
#include "game/map/litter.h"
#include "game/map/map.h"
#include "game/map/map_internal.h"
#include "game/map/map_query.h"
#include "game/map/plugin.h"
#include "game/map/small_scenery.h"
#include "game/map/wall.h"
#include "game/paint/image_id.h"
#include "game/paint/sprite_draw.h"
#include "game/peeps/peep.h"

namespace {

// Runs the commands that lay, change and remove footpaths, and sets up, clears, checks and
// previews the objects behind them. A command checks the tile, prices the work and touches the map
// only when the apply flag is set, so a test pass takes the same route. New paths go through a
// clearance test whose callback collects scenery costs in s_Clearance, which must be reset before
// the test. Connection work runs between ride_connection_list_reset and
// ride_connection_list_process. s_LastQueue carries the last queue tile from one command to the
// next, so that consecutive pieces can join.
constexpr int LOWEST_HEIGHT = 1;     // refused at or below (TEXT_TOO_LOW)
constexpr int HIGHEST_HEIGHT = 249;  // refused at or above (TEXT_TOO_HIGH)
// Compared with > where HIGHEST_HEIGHT is compared with >=, so both placing commands accept the
// same heights, 2 to 248.
constexpr int DESIGN_HIGHEST_HEIGHT = 248;
constexpr int FLAT_HEIGHT = 4;
constexpr int SLOPED_HEIGHT = 6;
constexpr int UNDERGROUND_STEPS = 4;
constexpr int SCENERY_REMOVAL_FACTOR = 10;
constexpr int TALL_SCENERY_HEIGHT = 64;
constexpr int SPAWN_EDGE_OFFSET = 15;
constexpr int BYTE4_SLOPE_BITS = 0x07;
constexpr int NO_RIDE = 255;

// Clearance quarters of a sloped path by uphill direction: the land under the two
// uphill quarters, where the path is higher, is not tested.
constexpr int SLOPED_QUARTERS[4] = {0xCF, 0x9F, 0x3F, 0x6F};

// The last real queue tile laid or changed by command 17. m_X alone tells whether a tile is
// remembered; m_Z holds the base times 16.
FootpathLastQueue s_LastQueue = {FOOTPATH_LAST_QUEUE_NONE, 0, 0};
int32_t s_AdditionPrice;

// What the clearance callback needs of the command it runs in.
struct ClearanceContext {
    int m_X = 0;
    int m_Y = 0;
    int64_t m_Cost = 0;
    bool m_RemoveScenery = false;
};
// Static because the callback is handed nothing but the scan pointer.
ClearanceContext s_Clearance;

void refuse(uint16_t reason) { g_GameCommandErrorReason = reason; }

bool applying(uint32_t flags) { return (flags & GAME_COMMAND_FLAG_APPLY) != 0; }
bool ghost(uint32_t flags) { return (flags & GAME_COMMAND_FLAG_GHOST) != 0; }

// Costs are summed in 64 bits and narrowed here. INT32_MIN itself is kept out of the range, so a
// sum below it becomes INT32_MIN + 1.
int32_t clamp_cost(int64_t cost) { return int32_t(std::clamp<int64_t>(cost, INT32_MIN + 1, INT32_MAX)); }

// Packs the slope flag and direction in the layout of command 17's slope argument, so that
// find_path can compare the two directly. The direction bits count on a flat path as well.
int byte4_slope(const TileElement* e) {
    return (path_element_is_sloped(e) ? FOOTPATH_SLOPE_SLOPED : 0) | path_element_get_slope_direction(e);
}

// The first path on the tile at `base`, with the given slope bits unless -1.
TileElement* find_path(int x, int y, int base, int slope_bits = -1) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_PATH || tile_element_get_base(e) != base)
            continue;
        // With slope bits given, a path at the right base but with another slope or direction is
        // passed over, so a flat and a sloped path at one base are told apart.
        if (slope_bits < 0 || byte4_slope(e) == (slope_bits & BYTE4_SLOPE_BITS))
            return e;
    }
    return nullptr;
}

// Elements number additions from 1, with 0 for none, so addition 3 is object slot 2. The caller
// has to deal with 0 before asking.
const uint8_t* addition_object(int addition) {
    return footpath_object_record(OBJECT_TYPE_PATH_ADDITION, addition - 1, "Footpath");
}

uint16_t addition_flags(const uint8_t* object) { return object ? read_le16(object + PATH_ADDITION_FLAGS) : 0; }

// The checks every footpath command makes first: paused, the map, construction rights.
bool check_tile(int32_t x, int32_t y, uint32_t flags, int height) {
    if (game_tick_is_paused() && (flags & FOOTPATH_FLAG_WHILE_PAUSED) == 0) {
        refuse(TEXT_GAME_PAUSED);
        return false;
    }
    const int limit = map_get_playable_limit();
    if (map_command_get_surface(x, y) == nullptr)
        return false;
    if (x >= limit || y >= limit) {
        refuse(TEXT_OFF_EDGE_OF_MAP);
        return false;
    }
    // Heights are in base units and the rights test takes world units, 8 to the unit, so base 14
    // is asked about as 112. In the editor no rights are needed.
    return editor_mode_active() || land_has_construction_rights(x, y, height * 8) != 0;
}

// Walls on the uphill and downhill edges of a sloped path go.
void remove_walls_across_slope(int x, int y, int base, int uphill) {
    // The span is the full clearance of a sloped path, six base units. uphill ^ 2 on the next line
    // is the opposite edge: 0 gives 2 and 1 gives 3.
    wall_remove_on_edge(x, y, base, base + SLOPED_HEIGHT, uphill);
    wall_remove_on_edge(x, y, base, base + SLOPED_HEIGHT, uphill ^ 2);
}

// The guest spawn point at the edge of the playable area a new editor path stands on.
void move_spawn_point(int x, int y, int base) {
    const int limit = map_get_playable_limit();
    // The first match decides, so a corner tile with x 32 and y 32 gets direction 0. A tile away
    // from the edge leaves the spawn point where it is.
    int direction = -1;
    if (x == 32)
        direction = 0;
    else if (y == limit - 32)
        direction = 1;
    else if (x == limit - 32)
        direction = 2;
    else if (y == 32)
        direction = 3;
    if (direction < 0)
        return;
    // The table holds world offsets to the next tile, and dividing by 32 leaves unit steps. From
    // the tile centre at + 16, fifteen units along the step reach + 1 or + 31, the rim of the tile
    // but still inside it.
    const int dx = FOOTPATH_DIRECTION_OFFSETS[direction][0] / 32;
    const int dy = FOOTPATH_DIRECTION_OFFSETS[direction][1] / 32;
    map_set_spawn_point(0, x + dx * SPAWN_EDGE_OFFSET + 16, y + dy * SPAWN_EDGE_OFFSET + 16, base / 2, direction);
}

// True when the remembered queue is at the same base and shares an edge with this tile. Distances
// of 32 and 0 pass; a diagonal neighbour (32 and 32) and the tile itself (0 and 0) do not.
bool last_queue_is_neighbour(int x, int y, int base) {
    const FootpathLastQueue& q = s_LastQueue;
    if (q.m_X == FOOTPATH_LAST_QUEUE_NONE || q.m_Z / 16 != base)
        return false;
    const int dx = std::abs(int(q.m_X) - x);
    const int dy = std::abs(int(q.m_Y) - y);
    return (dx == 32 && dy == 0) || (dx == 0 && dy == 32);
}

// Step 9 of command 17: connects the path, reconnecting the queue built just before it so
// that it may prefer the new piece, and remembers this tile when it is a queue.
void connect_new_path(int x, int y, int base, int slope_bits, uint32_t flags) {
    TileElement* e = find_path(x, y, base, slope_bits);
    if (e == nullptr)
        return;
    if ((flags & FOOTPATH_FLAG_NO_CONNECTIONS) == 0) {
        const bool queue = path_element_is_queue(e);
        const int qx = s_LastQueue.m_X;
        const int qy = s_LastQueue.m_Y;
        TileElement* previous = nullptr;
        if (queue && last_queue_is_neighbour(x, y, base)) {
            previous = find_path(qx, qy, base);
            if (previous != nullptr)
                footpath_update_neighbours(previous, qx, qy);
        }
        footpath_update_connections(e, x, y, flags);
        if (previous != nullptr) {
            footpath_update_neighbours(previous, qx, qy);
            footpath_update_connections(previous, qx, qy, flags);
            invalidate_tile(qx, qy);
        }
        // Looked up again so that the queue test below does not rest on a pointer taken before the
        // connection calls.
        e = find_path(x, y, base, slope_bits);
    }
    // A ghost leaves the memory alone, so previewing a piece does not break a run of queue tiles.
    // A real path that is no queue ends the run.
    if (e != nullptr && !ghost(flags)) {
        if (path_element_is_queue(e))
            s_LastQueue = {uint16_t(x), uint16_t(y), uint16_t(base * 16)};
        else
            s_LastQueue.m_X = FOOTPATH_LAST_QUEUE_NONE;
    }
}

// Fills a new path element's bytes.
void fill_path(TileElement* e, int base, int clearance, int type, bool queue, bool sloped, int uphill, int addition,
               bool is_ghost) {
    tile_element_set_kind(e, TILE_ELEMENT_KIND_PATH);
    tile_element_set_base(e, base);
    tile_element_set_clearance(e, clearance);
    tile_element_set_ghost(e, is_ghost);
    path_element_set_queue(e, queue);
    path_element_set_type(e, type);
    path_element_set_sloped(e, sloped);
    path_element_set_slope_direction(e, uphill);
    path_element_set_addition(e, addition);
    path_element_set_addition_broken(e, false);
    path_element_set_ride(e, NO_RIDE);
}

}  // namespace

// ---- New paths -------------------------------------------------------------------------------

namespace {

// The request that both placing commands hand to build_new_path. m_Addition is 0 for none. m_Edges
// is 0 when the connections are worked out afterwards, or the finished edge mask when the caller
// supplies it.
struct NewPath {
    int m_Base;
    int m_Type;
    bool m_Queue;
    bool m_Sloped;
    int m_Uphill;
    int m_Addition;
    int m_Edges;
};

// The clearance test and price of a new path; when applying, the element is laid (the
// litter under it gone first). False, with the reason set, when it is refused.
bool build_new_path(int x, int y, uint32_t flags, const NewPath& p, int64_t* total) {
    // Tested before anything changes, because the clearance test below already removes scenery
    // when applying.
    if (!map_check_free_element_space()) {
        engine_log("Footpath: the element store is full");
        return false;
    }
    // A sloped path takes six base units and a flat one four: base 20 gives a top of 26 or 24.
    const int clearance = p.m_Base + (p.m_Sloped ? SLOPED_HEIGHT : FLAT_HEIGHT);
    const int quarters = p.m_Sloped ? SLOPED_QUARTERS[p.m_Uphill & 3] : 0x0F;
    // Must be set before the clearance test, as the callback adds to m_Cost and reads the tile and
    // the removal switch from here. A test pass or a ghost prices the scenery in the way but
    // leaves it standing.
    s_Clearance = {x, y, 0, applying(flags) && !ghost(flags)};
    if (!map_test_clearance_with_callback(x, y, p.m_Base, clearance, quarters, footpath_clearance_callback))
        return false;
    if (g_ClearanceResultFlags & CLEARANCE_RESULT_UNDER_WATER) {
        refuse(TEXT_BELOW_WATER_SURFACE);
        return false;
    }
    const TileElement* surface = map_get_surface_element_at(x, y);
    // The price depends on the height over the land. With land at 10, a path at 14 pays two height
    // steps, while one at 8 pays the fixed four underground steps. A tile without a surface counts
    // as land at 0.
    const int land = surface ? tile_element_get_base(surface) : 0;
    *total = FOOTPATH_BUILD_COST + s_Clearance.m_Cost;
    *total += p.m_Base < land ? FOOTPATH_HEIGHT_STEP_COST * UNDERGROUND_STEPS
                              : FOOTPATH_HEIGHT_STEP_COST * ((p.m_Base - land) / 2);
    if (!applying(flags))
        return true;
    if (!ghost(flags) && (flags & FOOTPATH_FLAG_WHILE_PAUSED) == 0)
        litter_remove_at(x, y, p.m_Base * 8);
    TileElement* e = map_insert_element(x, y, p.m_Base, 0x0F | (ghost(flags) ? TILE_ELEMENT_FLAG_GHOST : 0));
    if (e == nullptr) {
        engine_log("Footpath: no room for a path at %d,%d", x, y);
        return false;
    }
    fill_path(e, p.m_Base, clearance, p.m_Type, p.m_Queue, p.m_Sloped, p.m_Uphill & 3, p.m_Addition, ghost(flags));
    // fill_path does not touch the edges. Command 17 passes 0 here and has them filled by the
    // connection calls; the other placing command passes its final mask.
    path_element_set_edges(e, p.m_Edges);
    return true;
}

// Command 17's branch for a path that is already there. False when refused.
bool modify_existing(int x, int y, uint32_t flags, TileElement* found, int slot, bool queue, int slope_bits,
                     int addition, int64_t* total) {
    const int base = tile_element_get_base(found);
    const bool new_only = (flags & FOOTPATH_FLAG_NEW_ONLY) != 0;
    // Another type or queue state rebuilds the path in place at a fixed price. The requested
    // addition overwrites the old one, so asking for 0 clears it.
    if (path_element_get_type(found) != slot || path_element_is_queue(found) != queue) {
        *total = FOOTPATH_CHANGE_COST;
        // The total is already set at this point, but the caller ignores it on false and leaves
        // its cost at failure.
        if (new_only)
            return false;
        if (!applying(flags))
            return true;
        ride_connection_list_reset();
        // Runs while the element still has its old type and queue bit; connect_new_path joins it
        // up again once the new ones are in.
        if ((flags & FOOTPATH_FLAG_NO_CONNECTIONS) == 0)
            footpath_update_neighbours(found, x, y);
        path_element_set_type(found, slot);
        path_element_set_queue(found, queue);
        path_element_set_addition(found, addition);
        path_element_set_addition_broken(found, false);
        if (!ghost(flags) && path_element_is_sloped(found))
            remove_walls_across_slope(x, y, base, path_element_get_slope_direction(found));
        connect_new_path(x, y, base, slope_bits, flags);
        ride_connection_list_process();
        invalidate_tile(x, y);
        return true;
    }
    // The same path with no addition asked for: nothing changes, an addition already there stays,
    // and the command succeeds at no cost unless only new paths are wanted.
    if (addition == 0) {
        *total = 0;
        return !new_only;
    }
    const uint8_t* object = addition_object(addition);
    if (object == nullptr)
        return false;
    const int current = path_element_get_addition(found);
    const bool broken = path_element_is_addition_broken(found);
    // Placing the same intact addition again is free and does nothing. A broken one goes on and is
    // replaced at the full price.
    if (!ghost(flags) && current == addition && !broken) {
        *total = 0;
        return !new_only;
    }
    const uint16_t af = addition_flags(object);
    if (path_element_is_sloped(found) && (af & PATH_ADDITION_FLAG_NOT_ON_SLOPE)) {
        refuse(TEXT_ADDITION_NOT_ON_SLOPE);
        return false;
    }
    if (path_element_is_queue(found) && (af & PATH_ADDITION_FLAG_NOT_ON_QUEUE)) {
        refuse(TEXT_ADDITION_NOT_ON_QUEUE);
        return false;
    }
    // A bench or lamp needs a free side; fountains stand anywhere.
    if ((af & PATH_ADDITION_FLAG_FOUNTAIN) == 0 && path_element_get_edges(found) == 0x0F)
        return false;
    if ((af & PATH_ADDITION_FLAG_QUEUE_ONLY) && !path_element_is_queue(found)) {
        refuse(TEXT_ADDITION_QUEUE_ONLY);
        return false;
    }
    const int32_t price = int32_t(read_le16(object + PATH_ADDITION_PRICE));
    *total = price;
    // Stored ahead of the refusals below, so footpath_last_addition_price can report a price for a
    // request that then fails. It is 0 when the same intact addition is already there.
    s_AdditionPrice = (current != addition || broken) ? price : 0;
    // The element holds a single addition, so a ghost is refused where one already stands; writing
    // it would overwrite the existing one.
    if (new_only || (ghost(flags) && current != 0))
        return false;
    if (applying(flags)) {
        path_element_set_addition(found, addition);
        path_element_set_addition_ghost(found, ghost(flags));
        path_element_set_addition_broken(found, false);
        if (af & PATH_ADDITION_FLAG_CLEARS_RIDE)
            path_element_set_ride(found, NO_RIDE);
        invalidate_tile(x, y);
    }
    return true;
}

}  // namespace

// ---- Commands -------------------------------------------------------------------------------

void game_command_modify_footpath(int32_t x, int32_t y, uint32_t flags, int32_t height, int32_t type, int32_t slope,
                                  int32_t addition, int32_t* cost, int32_t*, int32_t*) {
    *cost = GAME_COMMAND_FAILURE;
    // The cost stays at failure until the work is done, so the early returns need not set it. The
    // price is cleared so that one from an earlier command is not reported for this one.
    s_AdditionPrice = 0;
    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    // The centre of the tile, with the height in world units. The sums are made in 64 bits because
    // the arguments have not been range checked yet.
    land_set_command_position(int64_t(x) + 16, int64_t(y) + 16, int64_t(height) * 8);
    if (!check_tile(x, y, flags, height))
        return;
    if (slope & FOOTPATH_SLOPE_UNUSABLE) {
        refuse(TEXT_LAND_SLOPE_UNSUITABLE);
        return;
    }
    if (height <= LOWEST_HEIGHT) {
        refuse(TEXT_TOO_LOW);
        return;
    }
    if (height >= HIGHEST_HEIGHT) {
        refuse(TEXT_TOO_HIGH);
        return;
    }
    // Only slots the element can hold; the addition's object is checked where it is used.
    const int slot = type & FOOTPATH_TYPE_SLOT_MASK;
    const bool queue = (type & FOOTPATH_TYPE_QUEUE) != 0;
    const int slope_bits = slope & BYTE4_SLOPE_BITS;
    const int add = addition & 0x0F;
    if (applying(flags))
        peep_reset_seated_and_watching(x, y, height * 8);

    int64_t total = 0;
    TileElement* found = find_path(x, y, height, slope_bits);
    // Only a path with the same base and slope is changed in place. One with another slope at that
    // base is not found, and the request goes to the clearance test as a new path.
    if (found != nullptr) {
        if (!modify_existing(x, y, flags, found, slot, queue, slope_bits, add, &total))
            return;
        *cost = footpath_park_has_no_money() ? 0 : clamp_cost(total);
        return;
    }

    const bool sloped = (slope & FOOTPATH_SLOPE_SLOPED) != 0;
    const int uphill = slope & FOOTPATH_SLOPE_DIRECTION_MASK;
    if (!build_new_path(x, y, flags, NewPath{height, slot, queue, sloped, uphill, add, 0}, &total))
        return;
    if (applying(flags)) {
        ride_connection_list_reset();
        // build_new_path hands back no pointer, so the new element is found by its base and slope
        // bits.
        TileElement* e = find_path(x, y, height, slope_bits);
        if (e != nullptr && (flags & FOOTPATH_FLAG_NO_CONNECTIONS) == 0)
            footpath_update_neighbours(e, x, y);
        if (!ghost(flags) && editor_mode_active())
            move_spawn_point(x, y, height);
        if (!ghost(flags) && sloped)
            remove_walls_across_slope(x, y, height, uphill);
        connect_new_path(x, y, height, slope_bits, flags);
        ride_connection_list_process();
        invalidate_tile(x, y);
    }
    *cost = footpath_park_has_no_money() ? 0 : clamp_cost(total);
}

void game_command_place_footpath(int32_t x, int32_t y, uint32_t flags, int32_t height, int32_t type, int32_t shape,
                                 int32_t, int32_t* cost, int32_t*, int32_t*) {
    *cost = GAME_COMMAND_FAILURE;
    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    land_set_command_position(int64_t(x) + 16, int64_t(y) + 16, int64_t(height) * 8);
    if (!check_tile(x, y, flags, height))
        return;
    if (height <= LOWEST_HEIGHT) {
        refuse(TEXT_TOO_LOW);
        return;
    }
    if (height > DESIGN_HIGHEST_HEIGHT) {
        refuse(TEXT_TOO_HIGH);
        return;
    }
    // One argument carries the edge mask, the slope flag and the uphill direction. Unlike command
    // 17, this command neither looks for an existing path nor connects the new one: the edges
    // arrive ready-made and the neighbours are not updated.
    const bool sloped = (shape & FOOTPATH_SHAPE_SLOPED) != 0;
    const int uphill = (shape >> FOOTPATH_SHAPE_DIRECTION_SHIFT) & 3;
    int64_t total = 0;
    const NewPath p{height, type & FOOTPATH_TYPE_SLOT_MASK,   (type & FOOTPATH_TYPE_QUEUE) != 0, sloped, uphill,
                    0,      shape & FOOTPATH_SHAPE_EDGES_MASK};
    if (!build_new_path(x, y, flags, p, &total))
        return;
    if (applying(flags))
        invalidate_tile(x, y);
    *cost = footpath_park_has_no_money() ? 0 : clamp_cost(total);
}

void game_command_remove_footpath(int32_t x, int32_t y, uint32_t flags, int32_t height, int32_t, int32_t, int32_t,
                                  int32_t* cost, int32_t*, int32_t*) {
    *cost = GAME_COMMAND_FAILURE;
    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    land_set_command_position(int64_t(x) + 16, int64_t(y) + 16, int64_t(height) * 8);
    if (game_tick_is_paused() && (flags & FOOTPATH_FLAG_WHILE_PAUSED) == 0) {
        refuse(TEXT_GAME_PAUSED);
        return;
    }
    if (map_command_get_surface(x, y) == nullptr)
        return;
    if (!editor_mode_active() && !land_has_construction_rights(x, y, int(int64_t(height) * 8)))
        return;
    // A height outside 0-255 matches no path, so the command goes on with nothing found and costs
    // 0 instead of failing.
    TileElement* found = (height >= 0 && height <= 255) ? find_path(x, y, height) : nullptr;
    // Only a path that goes is refunded.
    const bool removed = found != nullptr;
    if (applying(flags)) {
        peep_reset_seated_and_watching(x, y, height * 8);
        litter_remove_at(x, y, height * 8);
    }
    if (applying(flags) && found != nullptr) {
        ride_connection_list_reset();
        // Removing banners shifts the elements of the tile, so the path pointer cannot be kept
        // across the call. The locator finds the path again, and a null result skips its removal.
        TileElementLocator locator;
        map_element_locator_init(&locator, found, x, y);
        footpath_remove_banners(found, x, y);
        found = map_element_locator_find(&locator);
        if (found != nullptr) {
            footpath_update_neighbours(found, x, y);
            const int qx = s_LastQueue.m_X;
            const int qy = s_LastQueue.m_Y;
            TileElementLocator marked{};
            bool reconnect = false;
            // A ghost queue beside the remembered queue may have been joined to it, so that queue
            // is marked to be connected afresh once the ghost is gone. Removing a real path makes
            // the command forget the remembered tile instead.
            if (last_queue_is_neighbour(x, y, height) && tile_element_is_ghost(found) && path_element_is_queue(found)) {
                TileElement* q = find_path(qx, qy, height);
                if (q != nullptr && path_element_is_queue(q)) {
                    map_element_locator_init(&marked, q, qx, qy);
                    reconnect = true;
                }
            } else if (!tile_element_is_ghost(found)) {
                s_LastQueue.m_X = FOOTPATH_LAST_QUEUE_NONE;
            }
            invalidate_tile(x, y);
            map_remove_element(found);
            if (reconnect) {
                // map_remove_element moves elements, so the neighbouring queue is found through
                // its locator and not through the pointer from before.
                TileElement* q = map_element_locator_find(&marked);
                if (q != nullptr)
                    footpath_update_connections(q, qx, qy, flags);
            }
        }
        ride_connection_list_process();
    }
    // The refund is reported by a test pass as well, since it depends on the path being found and
    // not on the apply flag.
    const bool unpaid = (flags & GAME_COMMAND_FLAG_FREE) != 0 || footpath_park_has_no_money();
    *cost = removed && !unpaid ? FOOTPATH_REMOVE_REFUND : 0;
}

// Returns 1 for small scenery that may make way for the path and 0 for anything else. Its cost is
// added in a test pass too; the element leaves the map only when build_new_path has switched
// removal on.
int footpath_clearance_callback(TileElement** scan) {
    if (scan == nullptr || *scan == nullptr)
        return 0;
    TileElement* e = *scan;
    if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_SMALL_SCENERY)
        return 0;
    SmallSceneryInfo info;
    if (!small_scenery_get_info(small_scenery_element_get_slot(e), &info))
        engine_log("Footpath: small scenery of empty slot %d in the way", small_scenery_element_get_slot(e));
    const bool protect = (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_TALL_SCENERY_PROTECTED) != 0;
    // Only scenery above the limit is protected: height 64 still gives way, 65 does not.
    if (protect && info.m_Height > TALL_SCENERY_HEIGHT)
        return 0;
    // A removal price of 5 adds 50. The product is made in 64 bits, and several pieces on the tile
    // add up.
    if (!footpath_park_has_no_money())
        s_Clearance.m_Cost += int64_t(info.m_RemovalPrice) * SCENERY_REMOVAL_FACTOR;
    if (s_Clearance.m_RemoveScenery) {
        invalidate_tile(s_Clearance.m_X, s_Clearance.m_Y);
        map_remove_element(e);
        // The scan goes on with the element that moved into the slot.
        *scan = reinterpret_cast<TileElement*>(reinterpret_cast<uintptr_t>(e) - sizeof(TileElement));
    }
    return 1;
}

int32_t footpath_last_addition_price() { return s_AdditionPrice; }

void footpath_clear_addition(TileElement* path, int x, int y) {
    if (path == nullptr || tile_element_get_kind(path) != TILE_ELEMENT_KIND_PATH)
        return;
    // Addition 0 stands for none. Both marker bits are dropped with it, so that an addition placed
    // later does not inherit them.
    path_element_set_addition(path, 0);
    path_element_set_addition_ghost(path, false);
    path_element_set_addition_broken(path, false);
    invalidate_tile(x, y);
}

void footpath_remove_banners(TileElement* path, int x, int y) {
    if (path == nullptr)
        return;
    // Turns the pointer into an index, which stays usable while removals shift the elements. If
    // the path is not on this tile, the walk runs to the end and the comparison below returns.
    long index = 0;
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr && e != path; e = map_next_element(e))
        ++index;
    if (map_element_at_index(x, y, index) != path)
        return;
    // One step per element of the run, so a refused removal cannot hold the walk.
    ++index;
    for (int steps = map_count_elements_at(x, y); steps > 0; --steps) {
        TileElement* e = map_element_at_index(x, y, index);
        // The banners of a path follow it in the tile's run, so the next path ends the walk;
        // banners after that one are left alone.
        if (e == nullptr || tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH)
            break;
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_BANNER) {
            ++index;
            continue;
        }
        const int before = map_count_elements_at(x, y);
        // The removal command picks a banner by its ghost bit, so the flag is copied from the
        // banner itself; with the wrong one the command would not match it.
        const uint32_t flags =
            GAME_COMMAND_FLAG_APPLY | (tile_element_is_ghost(e) ? uint32_t(GAME_COMMAND_FLAG_GHOST) : 0u);
        game_command_issue(GAME_COMMAND_REMOVE_BANNER, x, y, flags, tile_element_get_base(e),
                           banner_element_get_position(e));
        // After a removal the next element has slid into this index, so the index stays. With
        // banners at 2 and 3, removing the first brings the second to 2. An unchanged count means
        // the removal was refused, and the walk steps past the banner.
        if (map_count_elements_at(x, y) == before)
            ++index;
    }
}

// ---- Last-queue memory ----------------------------------------------------------------------

const FootpathLastQueue& footpath_last_queue() { return s_LastQueue; }
void footpath_last_queue_reset() { s_LastQueue = {FOOTPATH_LAST_QUEUE_NONE, 0, 0}; }

// ---- Queries -------------------------------------------------------------------------------

void footpath_find_entrance_target(int* x, int* y, int* height) {
    // The three pointers are input and output. They keep their values when no entrance stands at
    // that height or when the walk does not end on a queue.
    if (x == nullptr || y == nullptr || height == nullptr)
        return;
    for (TileElement* e = map_get_first_element_at(*x, *y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_ENTRANCE || tile_element_get_base(e) != *height)
            continue;
        // The ^ 2 reverses the entrance's direction, so the walk sets out from the opposite side.
        // Only the first entrance at this height is followed.
        const FootpathQueueWalkEnd end =
            footpath_walk_queue(e, *x, *y, entrance_element_get_direction(e) ^ 2, NO_RIDE, NO_RIDE, false);
        if (end.m_Last != nullptr && path_element_is_queue(end.m_Last)) {
            *x = end.m_X;
            *y = end.m_Y;
            *height = tile_element_get_base(end.m_Last);
        }
        return;
    }
}

int footpath_get_slope_height(int x, int y, int slope_bits) {
    // The result is the rise in world units above the path's base, 0 for a flat path. The & 31
    // below gives the place within the tile. For direction 0, an x offset of 0 gives 15, 10 gives
    // 10 and 31 gives 0; direction 2 climbs the other way.
    if ((slope_bits & FOOTPATH_SLOPE_SLOPED) == 0)
        return 0;
    const int px = x & 31;
    const int py = y & 31;
    switch (slope_bits & FOOTPATH_SLOPE_DIRECTION_MASK) {
    case 0: return 15 - px / 2;
    case 1: return py / 2;
    case 2: return px / 2;
    default: return 15 - py / 2;
    }
}

int footpath_find_adjacent_flat(int x, int y, int z, int start) {
    // The search begins at `start` and wraps: start 3 tries 3, 0, 1 and 2. The answer 255 means
    // that no side has a flat path that is not a queue.
    for (int i = 0; i < 4; ++i) {
        const int d = (start + i) & 3;
        TileElement* found = nullptr;
        // The callee advances the pointer it is given, so it gets a separate cursor, and the
        // result lands in `found`.
        TileElement** cursor = &found;
        footpath_find_flat_at(x + FOOTPATH_DIRECTION_OFFSETS[d][0], y + FOOTPATH_DIRECTION_OFFSETS[d][1],
                              footpath_height_units(z), cursor);
        if (found != nullptr)
            return d;
    }
    return 255;
}

// Writes the match, or null, through the cursor and moves the cursor on by one either way, so
// calls in a row fill consecutive entries of an array. The caller needs room for one entry per
// call.
void footpath_find_flat_at(int x, int y, int height, TileElement**& cursor) {
    TileElement* found = nullptr;
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && tile_element_get_base(e) == height &&
            !path_element_is_sloped(e) && !path_element_is_queue(e)) {
            found = e;
            break;
        }
    }
    *cursor++ = found;
}

// ---- Object handlers ------------------------------------------------------------------------

namespace {

// This and the next are offsets from the object's first image, not image numbers in their own
// right.
constexpr uint32_t PREVIEW_FOOTPATH_IMAGE = 71;
constexpr uint32_t PREVIEW_QUEUE_IMAGE = 72;

// The tool's type: the first loaded footpath that is not hidden, else the last loaded one.
void select_tool_type() {
    int last = -1;
    for (int slot = 0; slot < OBJECT_SLOT_COUNTS[OBJECT_TYPE_FOOTPATH]; ++slot) {
        const uint8_t* data = plugin_slot_data(OBJECT_TYPE_FOOTPATH, slot);
        // A record shorter than the fixed size is passed over before its flags are read, as they
        // might lie beyond its end.
        if (data == nullptr ||
            plugin_slot_length(OBJECT_TYPE_FOOTPATH, slot) < OBJECT_RECORD_BYTES[OBJECT_TYPE_FOOTPATH])
            continue;
        last = slot;
        if ((data[FOOTPATH_FLAGS] & FOOTPATH_OBJECT_FLAG_HIDDEN) == 0) {
            footpath_tool_set_selected_type(slot);
            return;
        }
    }
    // With nothing loaded the current selection stays as it is.
    if (last >= 0)
        footpath_tool_set_selected_type(last);
}

}  // namespace

void footpath_object_init(uint8_t* data, uint32_t length, int slot) {
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_FOOTPATH])
        return;
    PluginCursor c = plugin_cursor(data, length, OBJECT_RECORD_BYTES[OBJECT_TYPE_FOOTPATH]);
    // The string table comes before the image table, so the cursor has to be moved past it before
    // the images are read.
    write_le16(data + FOOTPATH_NAME, plugin_read_string_table(c, OBJECT_TYPE_FOOTPATH, slot, 0));
    plugin_skip_string_table(c);
    const uint32_t first = plugin_read_image_table(c);
    write_le32(data + FOOTPATH_FIRST_IMAGE, first);
    write_le32(data + FOOTPATH_SECOND_IMAGE, first + FOOTPATH_SECOND_IMAGE_STEP);
    plugin_requirements_clear();
    // Comes after the record is filled in. It runs at each footpath load, so an earlier selection
    // gives way to the first visible type.
    select_tool_type();
}

void footpath_object_unload(uint8_t* data, uint32_t length, int slot) {
    // Cleared ahead of the length check, so the name string goes even when the record is too short
    // to have its fields zeroed.
    plugin_clear_object_string(OBJECT_TYPE_FOOTPATH, slot, 0);
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_FOOTPATH])
        return;
    write_le16(data + FOOTPATH_NAME, 0);
    write_le32(data + FOOTPATH_FIRST_IMAGE, 0);
    write_le32(data + FOOTPATH_SECOND_IMAGE, 0);
}

bool footpath_object_validate(const uint8_t* data, uint32_t length) {
    // The length is tested first, so the property byte is read only when it exists. It may be 0 or
    // 1.
    return length >= OBJECT_RECORD_BYTES[OBJECT_TYPE_FOOTPATH] && data[FOOTPATH_PROPERTY] < 2;
}

void footpath_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target) {
    if (target == nullptr || length < OBJECT_RECORD_BYTES[OBJECT_TYPE_FOOTPATH])
        return;
    const uint32_t first = read_le32(data + FOOTPATH_FIRST_IMAGE);
    // Two sprites side by side, the footpath starting left of x and the queue right of it.
    draw_sprite(*target, first + PREVIEW_FOOTPATH_IMAGE, x - 49, y - 17, 0, false);
    draw_sprite(*target, first + PREVIEW_QUEUE_IMAGE, x + 4, y - 17, 0, false);
}

void path_addition_object_unload(uint8_t* data, uint32_t length, int slot) {
    // As for footpaths, the string is cleared whatever the length, and the record's fields only
    // when they fit.
    plugin_clear_object_string(OBJECT_TYPE_PATH_ADDITION, slot, 0);
    if (length < OBJECT_RECORD_BYTES[OBJECT_TYPE_PATH_ADDITION])
        return;
    write_le16(data + PATH_ADDITION_NAME, 0);
    write_le32(data + PATH_ADDITION_FIRST_IMAGE, 0);
    data[PATH_ADDITION_GROUP_SLOT] = 0;
}

bool path_addition_object_validate(const uint8_t* data, uint32_t length) {
    // A property byte of 0 is refused, and the length test guards the read.
    return length >= OBJECT_RECORD_BYTES[OBJECT_TYPE_PATH_ADDITION] && data[PATH_ADDITION_PROPERTY] != 0;
}

void path_addition_object_paint_preview(uint8_t* data, uint32_t length, int x, int y, DrawingTarget* target) {
    if (target == nullptr || length < OBJECT_RECORD_BYTES[OBJECT_TYPE_PATH_ADDITION])
        return;
    // The sprite's origin is placed 24 left of and 24 above the given point.
    draw_sprite(*target, read_le32(data + PATH_ADDITION_FIRST_IMAGE), x - 24, y - 24, 0, false);
}
