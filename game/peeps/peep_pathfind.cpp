/*
 * Chooses a way out of a path tile by searching the path network behind each open edge and keeping
 * the edge that comes closest to the goal. The caller puts the goal and queue rule in
 * g_PeepPathfind, peep_pathfind_direction sets the limits, and peep_pathfind_search spends them as
 * it recurses. Since that context is shared by all the recursion levels, each junction saves and
 * restores the parts that belong to one branch. The look-ahead tests use the same joining and
 * height rules without the context, while the entrance trace uses the context with a depth limit
 * in place of the step budget.
 */
#include "game/peeps/peep_pathfind.h"

#include <cstdlib>

#include "game/core/game_command.h"
#include "game/core/game_random.h"
#include "game/core/sprite_types.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/map_query.h"
#include "game/map/small_scenery.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"

PeepPathfindContext g_PeepPathfind;

namespace {

// Direction d steps one tile of 32 world units: 0 is -x, 1 is +y, 2 is +x, 3 is -y. Opposite
// directions differ by 2, so d ^ 2 is the way back.
constexpr int TILE_DX[4] = {-32, 0, 32, 0};
constexpr int TILE_DY[4] = {0, 32, 0, -32};
constexpr int LOOK_AHEAD_TILES = 24;
constexpr int BANNER_REACH = 4;
constexpr int OWNERSHIP_MODE_TRACE = 6;
constexpr uint8_t QUEUE_BIT = 0x01;

bool rises_in(const TileElement* path, int direction) {
    return path_element_is_sloped(path) && path_element_get_slope_direction(path) == direction;
}

int height_after(const TileElement* path, int direction) {
    const int base = tile_element_get_base(path);
    // Leaving a slope by its high edge gains two height units; any other edge leaves at the base.
    // On a slope of base 14 rising in direction 1, leaving by 1 gives 16 and leaving by 3 gives
    // 14.
    return rises_in(path, direction) ? base + 2 : base;
}

// Whether a path entered walking in `direction` at height z joins: flat or rising ahead
// at z (not wide-marked when `wide_test`), or rising towards the walker with its high
// end at z.
bool joins(const TileElement* e, int z, int direction, bool wide_test) {
    const int base = tile_element_get_base(e);
    // The slope is met from its high end, so its base is two units below the walker: at z 16 it
    // joins when its base is 14. This case returns before the wide test.
    if (path_element_is_sloped(e) && path_element_get_slope_direction(e) == (direction ^ 2))
        return base == z - 2;
    // A slope running across the walk cannot be entered from its side.
    if (path_element_is_sloped(e) && path_element_get_slope_direction(e) != direction)
        return false;
    return base == z && !(wide_test && path_element_is_wide(e));
}

// Path edges masked by every banner above it on the tile.
int edges_with_banners(const TileElement* path, int z) {
    int edges = path_element_get_edges(path);
    for (const TileElement* e = map_next_element(const_cast<TileElement*>(path)); e;
         e = map_next_element(const_cast<TileElement*>(e))) {
        // Stopping here relies on the tile's elements being listed from low to high. With the path
        // at z 14, banners with a base up to 17 count.
        if (tile_element_get_base(e) >= z + BANNER_REACH)
            break;
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_BANNER)
            edges &= banner_element_get_allowed_edges(e);
    }
    return edges;
}

// The edges a walk that came in going `direction` can leave the path by: not back.
int onward_edges(const PeepPathfindContext& c, const TileElement* path, int direction) {
    const int edges = (c.m_SearchFlags & PATHFIND_FLAG_IGNORE_BANNERS)
                          ? path_element_get_edges(path)
                          : edges_with_banners(path, tile_element_get_base(path));
    // Walking in direction 1, the way back is 3, so edges 1011 in binary become 0011.
    return edges & ~(1 << (direction ^ 2));
}

// Gives -1 for no edge as well as for several, so callers deal with zero edges first and can then
// read -1 as a junction.
int single_edge(int edges) {
    for (int d = 0; d < 4; ++d)
        if (edges == (1 << d))
            return d;
    return -1;
}

// The connecting path of the search on tile (x, y).
TileElement* search_path(int x, int y, int z, int direction) {
    const PeepPathfindContext& c = g_PeepPathfind;
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_PATH || !joins(e, z, direction, true))
            continue;
        if (path_element_is_queue(e)) {
            // With a queue rule of 0 any joining queue will do; otherwise it must belong to
            // m_QueueRide. A refused queue does not end the scan, as another path on the tile may
            // still join.
            if (c.m_QueueRule == 0 || path_element_get_ride(e) == c.m_QueueRide)
                return e;
            continue;
        }
        if ((c.m_QueueRule & tile_element_get_byte(e, 0)) == 0)
            return e;
    }
    return nullptr;
}

// Distance to the goal, lower being nearer: the longer axis, a sixteenth of the shorter one and
// twice the height difference. With dx 160, dy 32 and dz 2 that is 160 + 2 + 4 = 166. It is 0 only
// at the goal itself.
uint16_t score_at(int x, int y, int z) {
    const PeepPathfindContext& c = g_PeepPathfind;
    const int dx = std::abs(int(c.m_GoalX) - x) & 0xFFFF;
    const int dy = std::abs(int(c.m_GoalY) - y) & 0xFFFF;
    const int dz = std::abs(int(int8_t(uint8_t(c.m_GoalZ - z))));
    const int score = (dx > dy ? dx + dy / 16 : dy + dx / 16) + 2 * dz;
    return uint16_t(score);
}

}  // namespace

// The slot number of 0xFF is what makes the next peep_pathfind_direction clear the remembered
// junctions; they are not touched here.
void peep_reset_path_goal(Peep& peep) { peep.m_PathGoal = {0xFF, 0xFF, 0xFF, 0xFF}; }

// Follows corridors in the loop and recurses only at junctions. best_score and m_BestDepth are
// shared by all branches behind one first direction, so they end up holding the closest approach
// of the whole search.
void peep_pathfind_search(int x, int y, int z, int direction, int depth, uint16_t* best_score) {
    PeepPathfindContext& c = g_PeepPathfind;
    if (c.m_RemainingBudget <= 0)
        return;
    x += TILE_DX[direction];
    y += TILE_DY[direction];
    for (;;) {
        // Each tile entered costs one step of depth, counted along this branch, and one of the
        // budget, counted over all branches.
        ++depth;
        --c.m_RemainingBudget;
        if (depth > PATHFIND_MAX_DEPTH)
            return;
        // The tile is scored before a path is looked for on it, so a goal on a tile with no
        // joining path can still be reached with score 0.
        const uint16_t score = score_at(x, y, z);
        // Equal scores go to the shorter walk. Depth is at most 200 here, so it fits the byte and
        // beats the starting value of 255.
        if (score < *best_score || (score == *best_score && depth < c.m_BestDepth)) {
            *best_score = score;
            c.m_BestDepth = uint8_t(depth);
            // Reaching the goal ends this branch only; the junctions above still try their other
            // exits while budget remains.
            if (score == 0)
                return;
        }
        if (!map_coords_valid(x, y))
            return;
        const TileElement* path = search_path(x, y, z, direction);
        if (path == nullptr)
            return;
        const int edges = onward_edges(c, path, direction);
        if (edges == 0)
            return;
        const int d = single_edge(edges);
        // One way on is a corridor: it costs no junction allowance and no recursion.
        if (d >= 0) {
            z = height_after(path, d);
            ++c.m_CorridorSteps;
            x += TILE_DX[d];
            y += TILE_DY[d];
            direction = d;
            if (c.m_RemainingBudget <= 0)
                return;
            continue;
        }
        // A junction entered straight from another one, or from the start, costs 1, and one
        // reached along a corridor costs 2. An allowance of 10 therefore passes ten adjoining
        // junctions, or five with corridors before them, since 0 still passes.
        c.m_JunctionAllowance = int8_t(c.m_JunctionAllowance - (c.m_CorridorSteps == 0 ? 1 : 2));
        if (c.m_JunctionAllowance < 0)
            return;
        for (int e = 0; e < 4; ++e) {
            if (!(edges & (1 << e)))
                continue;
            // Each exit must start with the same allowance, and the recursive call changes both
            // fields. The remaining budget is not put back, so the exits share it.
            const int8_t allowance = c.m_JunctionAllowance;
            const int16_t corridor = c.m_CorridorSteps;
            c.m_CorridorSteps = 0;
            peep_pathfind_search(x, y, height_after(path, e), e, depth, best_score);
            c.m_JunctionAllowance = allowance;
            c.m_CorridorSteps = corridor;
        }
        return;
    }
}

// Drops the exits already tried for this goal, searches behind each one left, and records the
// winner so that a later visit to the tile takes another.
uint8_t peep_pathfind_direction(Peep& peep, int x, int y, int z) {
    PeepPathfindContext& c = g_PeepPathfind;
    // Staff keep these values: the full allowance, the larger budget and no heed of banners.
    // Guests replace the budget and flags below.
    c.m_JunctionAllowance = 16;
    c.m_InitialBudget = PATHFIND_BUDGET_STAFF;
    c.m_SearchFlags = PATHFIND_FLAG_IGNORE_BANNERS;
    if (peep.m_PeepType == PEEP_TYPE_GUEST) {
        c.m_InitialBudget = PATHFIND_BUDGET_GUEST;
        c.m_SearchFlags = 0;
        if (peep.m_PeepFlags & PEEP_FLAG_PATHFIND_WIDE) {
            // The draw is 0 to 32767 and 3641 of those values pass, so the flag is dropped in
            // about one call out of nine. On the call that drops it the allowance still stays 16.
            if (((game_random() >> 1) & 0x7FFF) <= 3640)
                peep.m_PeepFlags &= ~PEEP_FLAG_PATHFIND_WIDE;
        } else if (!(peep.m_PeepFlags & PEEP_FLAG_LEAVING_PARK)) {
            // A park map lets a guest look past more junctions.
            c.m_JunctionAllowance = peep_has_item(peep, SHOP_ITEM_MAP) ? 14 : 10;
        } else {
            c.m_JunctionAllowance = peep.m_TargetTimer >= 90 ? 14 : 16;
        }
    }
    if (!map_coords_valid(x, y))
        return PATHFIND_NO_DIRECTION;
    // The goal is remembered in whole tiles, so a goal that moves within its tile still counts as
    // the same one.
    const uint8_t gx = uint8_t(c.m_GoalX / 32), gy = uint8_t(c.m_GoalY / 32), gz = c.m_GoalZ;
    const uint8_t tx = uint8_t(x / 32), ty = uint8_t(y / 32);
    PeepPathGoal& goal = peep.m_PathGoal;
    const bool same_goal = goal.m_X == gx && goal.m_Y == gy && goal.m_Z == gz;
    int allowed = 15;
    // Remembered exits belong to one goal; for a new goal all four edges are open again.
    if (same_goal)
        for (const PeepJunction& j : peep.m_Junctions)
            if (j.m_X == tx && j.m_Y == ty && j.m_Z == z)
                allowed = j.m_Untried & 15;

    TileElement* path = nullptr;
    for (TileElement* e = map_get_first_element_at(x, y); e && !path; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && tile_element_get_base(e) == z)
            path = e;
    if (path == nullptr)
        return PATHFIND_NO_DIRECTION;
    int edges =
        (c.m_SearchFlags & PATHFIND_FLAG_IGNORE_BANNERS) ? path_element_get_edges(path) : edges_with_banners(path, z);
    edges &= allowed;
    // Also reached when each open exit has been tried for this goal. The memory is left as it is,
    // so the answer stays the same until the goal changes or the entry is overwritten.
    if (edges == 0)
        return PATHFIND_NO_DIRECTION;

    // With a single exit left there is nothing to compare, so no search is run; the exit is still
    // recorded below.
    int choice = single_edge(edges);
    if (choice < 0) {
        uint16_t kept_score = 0xFFFF;
        uint8_t kept_depth = 255;
        for (int d = 0; d < 4; ++d) {
            if (!(edges & (1 << d)))
                continue;
            const int start = rises_in(path, d) ? z + 2 : z;
            // Each first direction is judged on equal terms: the full budget, the same allowance,
            // and a fresh best score and depth.
            const int8_t allowance = c.m_JunctionAllowance;
            const int16_t corridor = c.m_CorridorSteps;
            uint16_t best = 0xFFFF;
            c.m_BestDepth = 255;
            c.m_RemainingBudget = c.m_InitialBudget;
            c.m_CorridorSteps = 0;
            peep_pathfind_search(x, y, start, d, 0, &best);
            c.m_JunctionAllowance = allowance;
            c.m_CorridorSteps = corridor;
            // The lower score wins, then the shorter walk; if both are equal the lower direction
            // number stays.
            if (best < kept_score || (best == kept_score && c.m_BestDepth < kept_depth)) {
                choice = d;
                kept_score = best;
                kept_depth = c.m_BestDepth;
            }
        }
        if (choice < 0)
            return PATHFIND_NO_DIRECTION;
    }

    // A slot number above 3 comes from peep_reset_path_goal. Either test starts the memory afresh,
    // and this must come before the choice is recorded, or old entries would limit the new goal.
    if (goal.m_NextSlot > 3 || !same_goal) {
        goal = {gx, gy, gz, 0};
        for (PeepJunction& j : peep.m_Junctions)
            j = {0xFF, 0xFF, 0xFF, 0xFF};
    }
    bool found = false;
    for (PeepJunction& j : peep.m_Junctions) {
        if (j.m_X == tx && j.m_Y == ty && j.m_Z == z) {
            // Clears the bit of the exit now taken: a mask of 15 with choice 2 becomes 11, leaving
            // directions 0, 1 and 3.
            j.m_Untried &= uint8_t(~(1 << choice));
            found = true;
            break;
        }
    }
    if (!found) {
        // Slots are used in turn, so once all are filled a new junction replaces the one stored
        // longest ago.
        peep.m_Junctions[goal.m_NextSlot] = {tx, ty, uint8_t(z), uint8_t(15 & ~(1 << choice))};
        goal.m_NextSlot = uint8_t((goal.m_NextSlot + 1) % PEEP_JUNCTION_SLOTS);
    }
    return uint8_t(choice);
}

// Walks the single-exit run ahead tile by tile until something ends it, changing neither the map
// nor the search context.
int peep_path_look_ahead(const TileElement* path, int x, int y, int z, int direction, uint8_t* ride) {
    z = rises_in(path, direction) ? z + 2 : z;
    x += TILE_DX[direction];
    y += TILE_DY[direction];
    for (int i = 0; i < LOOK_AHEAD_TILES; ++i) {
        if (!map_coords_valid(x, y))
            return PATH_AHEAD_DEAD_END;
        const TileElement* next = nullptr;
        // Elements are tested in list order and the scan stops at the first joining path, so a
        // stall or entrance listed before that path decides the result.
        for (TileElement* e = map_get_first_element_at(x, y); e && !next; e = map_next_element(e)) {
            if (tile_element_is_ghost(e))
                continue;
            const int kind = tile_element_get_kind(e);
            if (kind == TILE_ELEMENT_KIND_PATH) {
                // Wide paths are let through here so that they can be reported as PATH_AHEAD_WIDE
                // rather than as a dead end.
                if (joins(e, z, direction, false))
                    next = e;
                continue;
            }
            if (tile_element_get_base(e) != z)
                continue;
            if (kind == TILE_ELEMENT_KIND_TRACK) {
                // Track ends the walk only when its ride is a stall or facility; other track at
                // this height is passed over.
                const Ride* r = ride_get_used(track_element_get_ride(e));
                if (r && ride_type_has_flags(r->m_Type, RIDE_TYPE_FLAG_STALL_OR_FACILITY)) {
                    *ride = uint8_t(track_element_get_ride(e));
                    return PATH_AHEAD_RIDE_ENTRANCE;
                }
            } else if (kind == TILE_ELEMENT_KIND_ENTRANCE) {
                // A park entrance counts from any side, while a ride entrance or exit must face
                // the way of the walk.
                const int entrance = entrance_element_get_entrance_kind(e);
                if (entrance == ENTRANCE_KIND_PARK_ENTRANCE)
                    return PATH_AHEAD_PARK_ENTRANCE;
                if (entrance_element_get_direction(e) == direction) {
                    *ride = uint8_t(entrance_element_get_ride(e));
                    if (entrance == ENTRANCE_KIND_RIDE_ENTRANCE)
                        return PATH_AHEAD_RIDE_ENTRANCE;
                    if (entrance == ENTRANCE_KIND_RIDE_EXIT)
                        return PATH_AHEAD_RIDE_EXIT;
                }
            }
        }
        if (next == nullptr)
            return PATH_AHEAD_DEAD_END;
        if (path_element_is_wide(next))
            return PATH_AHEAD_WIDE;
        // Banners count here whoever is walking, unlike in the search, where staff ignore them.
        const int edges = edges_with_banners(next, tile_element_get_base(next)) & ~(1 << (direction ^ 2));
        if (edges == 0)
            return PATH_AHEAD_DEAD_END;
        const int d = single_edge(edges);
        if (d < 0)
            return PATH_AHEAD_JUNCTION;
        z = height_after(next, d);
        direction = d;
        x += TILE_DX[d];
        y += TILE_DY[d];
    }
    // No end was met within the 24 tiles looked at.
    return PATH_AHEAD_LONG_CORRIDOR;
}

// Looks at one tile only: the first joining path that is not a ghost decides.
int peep_path_is_wide_ahead(const TileElement* path, int x, int y, int z, int direction) {
    z = rises_in(path, direction) ? z + 2 : z;
    x += TILE_DX[direction];
    y += TILE_DY[direction];
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
        if (tile_element_is_ghost(e) || tile_element_get_kind(e) != TILE_ELEMENT_KIND_PATH ||
            !joins(e, z, direction, false))
            continue;
        return path_element_is_wide(e) ? PATH_AHEAD_WIDE : 0;
    }
    return 0;
}

int peep_land_is_walkable(int x, int y) {
    // One test refuses both negative coordinates and those of 8192 or more, as either sets a bit
    // outside the low thirteen.
    if ((x | y) & ~0x1FFF)
        return 0;
    TileElement* surface = map_get_surface_element_at(x, y);
    if (surface == nullptr)
        return 0;
    const int base = tile_element_get_base(surface);
    // Water level counts in steps of two height units: level 7 is height 14, which floods land of
    // base 12 but not of base 14.
    if (surface_element_get_water_level(surface) * 2 > base)
        return 0;
    const int room = (surface_element_get_slope(surface) & 0x10) ? 4 : 2;
    for (TileElement* e = map_next_element(surface); e; e = map_next_element(e)) {
        // Only elements that reach the band from the base to base + room matter. With base 14 and
        // room 2, one starting at 16 is tested and one starting at 17 is not.
        if (tile_element_get_clearance(e) < base || tile_element_get_base(e) > base + room)
            continue;
        switch (tile_element_get_kind(e)) {
        case TILE_ELEMENT_KIND_PATH:
        case TILE_ELEMENT_KIND_WALL: break;
        // Small scenery blocks when it fills the tile, and also when its details cannot be had.
        case TILE_ELEMENT_KIND_SMALL_SCENERY: {
            SmallSceneryInfo info;
            if (!small_scenery_get_info(small_scenery_element_get_slot(e), &info) ||
                (info.m_Flags & SMALL_SCENERY_FLAG_FULL_TILE))
                return 0;
            break;
        }
        default: return 0;
        }
    }
    return 1;
}

// Works from the tile the person's m_Next fields describe, so on a path they must belong to the
// tile holding (x, y). A person with no map position gets 0.
int peep_get_height_at(const Peep& peep, int x, int y) {
    if (peep.m_X == SPRITE_LOCATION_NULL)
        return 0;
    if (peep.m_NextFlags & PEEP_NEXT_NOT_PATH) {
        // The call leaves its answer in g_LandHeightAtPoint, which must be read straight after it.
        land_get_height_and_slope(x, y);
        return g_LandHeightAtPoint;
    }
    int height = peep.m_NextZ * 8;
    if (peep.m_NextFlags & PEEP_NEXT_SLOPED) {
        int e = 0;
        // e is how far up the slope the point lies, 0 to 31, and half of it is the rise. With
        // m_NextZ 14, slope direction 2 and x & 31 = 20, the height is 112 + 10 = 122.
        switch (peep.m_NextFlags & PEEP_NEXT_SLOPE_DIRECTION) {
        case 0: e = 31 - (x & 31); break;
        case 1: e = y & 31; break;
        case 2: e = x & 31; break;
        default: e = 31 - (y & 31); break;
        }
        height += (e >> 1) & 15;
    }
    return height;
}

// Walks like peep_pathfind_search but without scores or goal, and takes wide paths too. `result`
// is written only at the map edge, so the caller must give it a different starting value to tell
// the outcomes apart.
void footpath_trace_from_entrance(int x, int y, int z, int direction, int depth, int16_t* result) {
    PeepPathfindContext& c = g_PeepPathfind;
    if (++depth > PATHFIND_TRACE_MAX_DEPTH)
        return;
    x += TILE_DX[direction];
    y += TILE_DY[direction];
    // The outermost ring of tiles counts as the edge: with a map size of 128, x below 32 or from
    // 4064 up.
    const int edge = map_get_size() * 32 - 32;
    for (;;) {
        if (x < 32 || y < 32 || x >= edge || y >= edge) {
            *result = 0;
            return;
        }
        TileElement* path = nullptr;
        for (TileElement* e = map_get_first_element_at(x, y); e && !path; e = map_next_element(e))
            if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && joins(e, z, direction, false) &&
                (c.m_QueueRule & tile_element_get_byte(e, 0) & QUEUE_BIT) == 0)
                path = e;
        if (path == nullptr)
            return;
        // A second result for the caller: the flag stays set once a joining path has been found,
        // even if the map edge is never reached.
        c.m_SearchFlags |= PATHFIND_FLAG_TRACE_FOUND_PATH;
        if (c.m_SearchFlags & PATHFIND_FLAG_TRACE_CLEAR_OWNERSHIP) {
            const int path_base = tile_element_get_base(path);
            TileElement* surface = map_get_surface_element_at(x, y);
            if (surface != nullptr) {
                const int surface_base = tile_element_get_base(surface);
                // The value is 0 when the path lies on the surface or two units above it;
                // otherwise it is taken from the upper ownership bits.
                const int value = (path_base == surface_base || surface_base == path_base - 2)
                                      ? 0
                                      : (surface_element_get_ownership(surface) >> 4) & 0x0C;
                int32_t cost = 0, r1 = 0, r2 = 0;
                game_command_set_land_ownership(x, y, GAME_COMMAND_FLAG_APPLY, OWNERSHIP_MODE_TRACE, value, 0, 0, &cost,
                                                &r1, &r2);
                // The pointer found before the command is not relied on afterwards: the path is
                // looked up again by its height and the way it joins.
                path = nullptr;
                for (TileElement* e = map_get_first_element_at(x, y); e && !path; e = map_next_element(e))
                    if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && tile_element_get_base(e) == path_base &&
                        joins(e, z, direction, false))
                        path = e;
                if (path == nullptr)
                    return;
            }
        }
        const int edges = onward_edges(c, path, direction);
        if (edges == 0)
            return;
        const int d = single_edge(edges);
        if (d >= 0) {
            z = height_after(path, d);
            ++c.m_CorridorSteps;
            x += TILE_DX[d];
            y += TILE_DY[d];
            direction = d;
            // Corridor tiles and recursion count against the same limit of 250.
            if (depth >= PATHFIND_TRACE_MAX_DEPTH)
                return;
            ++depth;
            continue;
        }
        // Charged as in peep_pathfind_search. The corridor count needs no saving here, because it
        // is set to 0 before each exit and not read after the loop.
        c.m_JunctionAllowance = int8_t(c.m_JunctionAllowance - (c.m_CorridorSteps == 0 ? 1 : 2));
        if (c.m_JunctionAllowance < 0)
            return;
        for (int e = 0; e < 4; ++e) {
            if (!(edges & (1 << e)))
                continue;
            const int8_t allowance = c.m_JunctionAllowance;
            c.m_CorridorSteps = 0;
            footpath_trace_from_entrance(x, y, height_after(path, e), e, depth, result);
            c.m_JunctionAllowance = allowance;
        }
        return;
    }
}
