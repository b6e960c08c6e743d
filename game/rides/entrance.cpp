// Ride and park entrances.
#include "game/rides/entrance.h"

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/window_update.h"
#include "game/map/footpath_connections.h"
#include "game/map/land_ownership.h"
#include "game/map/litter.h"
#include "game/map/map.h"
#include "game/map/map_animation.h"
#include "game/map/map_query.h"
#include "game/map/small_scenery.h"
#include "game/map/tile_element.h"
#include "game/map/wall.h"
#include "game/rides/ride.h"
#include "game/rides/ride_commands.h"
#include "game/rides/ride_measurement.h"
#include "game/rides/ride_table.h"
#include "game/rides/track_nav.h"
#include "game/rides/train.h"

namespace {

// Commands that place and remove ride entrances, ride exits and park entrances, along with the
// handlers that redraw their animated tiles. A call without the apply flag is a query that reports
// a cost or a failure; with the flag the map changes too, and the ghost flag skips some side
// effects. Ride placement clears small scenery through a callback that shares s_Clear with
// test_clearance. The ride and park records hold the position of each entrance besides its map
// elements, so both have to change together. Moving a ride entrance runs the remove command on the
// old one first.
constexpr int DIRECTION_STEP_X[4] = {-32, 0, 32, 0};
constexpr int DIRECTION_STEP_Y[4] = {0, 32, 0, -32};
// These heights count element base units of 8 world units. An entrance at base 14 gets clearance
// 21, which is world height 112 to 168.
constexpr int ENTRANCE_HEIGHT = 7;
constexpr int EXIT_HEIGHT = 5;
constexpr int PARK_ENTRANCE_HEIGHT = 12;
constexpr int HEIGHT_TEST_MAX_Z = 1952;
constexpr int STATION_HEIGHT_MAX = 244;
constexpr int TALL_SCENERY = 64;
constexpr uint8_t STATION_HEIGHT_TEST = 255;
constexpr uint8_t EXPENDITURE_LANDSCAPING = 2;
constexpr int SURFACE_FENCE_BITS = 0x0F;
constexpr int ALL_QUADRANTS = 0x0F;
// Both tables are indexed by the entrance's direction, and each entry is the one before it rotated
// left by four bits. The bits in MAZE_CLOSE are a subset of those in MAZE_OPEN for the same
// direction.
constexpr uint16_t MAZE_OPEN[4] = {0x9E00, 0xE009, 0x009E, 0x09E0};
constexpr uint16_t MAZE_CLOSE[4] = {0x1200, 0x2001, 0x0012, 0x0120};

// Carries the tile, the command flags and the running price into clear_scenery, which as a
// callback receives nothing but the scan pointer.
struct ClearScenery {
    int m_X;
    int m_Y;
    uint32_t m_Flags;
    int64_t m_Cost;
};
ClearScenery s_Clear;

bool no_money() { return (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_NO_MONEY) != 0; }
bool tall_protected() { return (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_TALL_SCENERY_PROTECTED) != 0; }

// Small scenery in the way is priced and, on a real apply, removed; a tall item in a
// park that protects tall scenery blocks.
int clear_scenery(TileElement** scan) {
    // Returning 0 leaves the element as an obstacle; returning 1 tells the clearance test to pass
    // over it.
    if (!scan || !*scan)
        return 0;
    TileElement* e = *scan;
    if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_SMALL_SCENERY)
        return 0;
    SmallSceneryInfo info{};
    small_scenery_get_info(small_scenery_element_get_slot(e), &info);
    if (tall_protected() && info.m_Height > TALL_SCENERY)
        return 0;
    // Priced on queries as well, so the player sees the cost before applying. A removal price of 3
    // adds 30.
    if (!no_money())
        s_Clear.m_Cost += 10 * int64_t(info.m_RemovalPrice);
    if ((s_Clear.m_Flags & GAME_COMMAND_FLAG_APPLY) && !(s_Clear.m_Flags & GAME_COMMAND_FLAG_GHOST)) {
        const int base = tile_element_get_base(e) * 8;
        invalidate_tile_range(s_Clear.m_X, s_Clear.m_Y, base, base + 255, VIEW_ZOOM_CLASS_ALL);
        // The predecessor is worked out before the removal, and the scan pointer is moved back to
        // it so that it no longer names the removed element. It becomes null when the element was
        // the first in the store.
        TileElement* before = e > g_TileGrid.m_Store ? e - 1 : nullptr;
        map_remove_element(e);
        *scan = before;
    }
    return 1;
}

bool test_clearance(int x, int y, int low, int high, uint32_t flags) {
    // Resets the price to zero on each test, so s_Clear.m_Cost afterwards covers this tile alone.
    // Read it before another test runs.
    s_Clear = {x, y, flags, 0};
    return map_test_clearance_with_callback(x, y, low, high, ALL_QUADRANTS, clear_scenery) != 0;
}

void fail(int32_t* cost, uint16_t reason) {
    g_GameCommandErrorReason = reason;
    *cost = GAME_COMMAND_FAILURE;
}

bool paused() { return g_GameState.m_Park.m_Mode.m_PauseFlags != 0; }

// Matches on exact base height as well as kind, since entrances can be stacked on one tile. A
// negative kind accepts every entrance kind; null means there is no match.
TileElement* find_entrance(int x, int y, int base, int kind) {
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE && tile_element_get_base(e) == base &&
            (kind < 0 || entrance_element_get_entrance_kind(e) == kind))
            return e;
    return nullptr;
}

// Steps one tile from the entrance in its direction and edits the first maze piece of the same
// ride at the same base. For other rides the search finds no maze piece and nothing changes.
void maze_walls(const TileElement* element, int x, int y, bool open) {
    if (!element || tile_element_get_kind(element) != TILE_ELEMENT_KIND_ENTRANCE)
        return;
    const int d = entrance_element_get_direction(element);
    const int tx = x + DIRECTION_STEP_X[d];
    const int ty = y + DIRECTION_STEP_Y[d];
    const int base = tile_element_get_base(element);
    const int ride = entrance_element_get_ride(element);
    for (TileElement* e = map_get_first_element_at(tx, ty); e; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK || tile_element_get_base(e) != base ||
            track_element_get_ride(e) != ride || track_element_get_type(e) != TRACK_TYPE_MAZE)
            continue;
        const int walls = track_element_get_maze_walls(e);
        // For direction 0 and walls 0xFFFF, opening gives 0x61FF and closing that again gives
        // 0x73FF. Closing therefore sets two of the five cleared bits, not the whole earlier
        // pattern.
        track_element_set_maze_walls(e, open ? walls & ~MAZE_OPEN[d] : walls | MAZE_CLOSE[d]);
        invalidate_tile_range(tx, ty, base * 8, base * 8 + 32, VIEW_ZOOM_CLASS_ALL);
        return;
    }
}

}  // namespace

void maze_open_wall_at_entrance(const TileElement* element, int x, int y) { maze_walls(element, x, y, true); }
void maze_close_wall_at_entrance(const TileElement* element, int x, int y) { maze_walls(element, x, y, false); }

// ---- Ride entrances and exits ----

void game_command_place_ride_entrance_exit(int32_t x, int32_t y, uint32_t flags, int32_t direction, int32_t ride,
                                           int32_t is_exit, int32_t station, int32_t* cost, int32_t* res1,
                                           int32_t* res2) {
    (void)res1, (void)res2;
    const int h = is_exit ? EXIT_HEIGHT : ENTRANCE_HEIGHT;
    *cost = GAME_COMMAND_FAILURE;
    game_command_set_position(x, y, 0);
    map_check_free_element_space();
    if (paused()) {
        fail(cost, TEXT_GAME_PAUSED);
        return;
    }
    const bool apply = (flags & GAME_COMMAND_FLAG_APPLY) != 0;
    const bool ghost = (flags & GAME_COMMAND_FLAG_GHOST) != 0;
    // Station 255 (or -1, after the cast) asks whether an entrance would fit at a free height,
    // before any station is chosen. Ride 10 then means z 160, so an entrance is tested from base
    // 20 to 27. No ride is looked up, and an apply is refused.
    if (uint8_t(station) == STATION_HEIGHT_TEST) {
        // The height test only: ride is the height in 16-unit steps.
        const int z = ride * 16;
        if (apply || !land_has_construction_rights(x, y, z)) {
            *cost = GAME_COMMAND_FAILURE;
            return;
        }
        if (!test_clearance(x, y, (z / 8) & ~1, z / 8 + h, flags)) {
            *cost = GAME_COMMAND_FAILURE;
            return;
        }
        if (g_ClearanceResultFlags & CLEARANCE_RESULT_UNDER_WATER) {
            fail(cost, TEXT_NOT_IN_WATER);
            return;
        }
        // The limit equals step 122, so step 121 (z 1936) is the highest one accepted.
        if (z >= HEIGHT_TEST_MAX_Z) {
            fail(cost, TEXT_TOO_HIGH);
            return;
        }
        *cost = int32_t(s_Clear.m_Cost);
        return;
    }
    Ride* r = ride_get_used(ride & 0xFF);
    const int s = station & 0xFF;
    if (!r || s >= RIDE_STATION_COUNT) {
        *cost = GAME_COMMAND_FAILURE;
        return;
    }
    if (r->m_Status != RIDE_STATUS_CLOSED) {
        fail(cost, TEXT_RIDE_MUST_BE_CLOSED);
        return;
    }
    if (r->m_Lifecycle & RIDE_LIFECYCLE_TRACK_FIXED) {
        *cost = GAME_COMMAND_FAILURE;
        return;
    }
    // Both passes: what the caller sees of the ride does not depend on the pass.
    ride_remove_trains(ride & 0xFF);
    ride_move_guests_off(ride & 0xFF);
    // A station has at most one entrance and one exit, so a recorded tile means this call is a
    // move. A ghost may not displace an existing one.
    const uint16_t old = is_exit ? r->m_Exits[s] : r->m_Entrances[s];
    if (old != RIDE_TILE_NONE) {
        if (ghost) {
            *cost = GAME_COMMAND_FAILURE;
            return;
        }
        // The nested call gets the same flags, so on a query it checks without removing. The
        // packed tile 0x0305 unpacks to x 160, y 96.
        int32_t c = 0;
        game_command_remove_ride_entrance_exit((old & 0xFF) * 32, (old >> 8) * 32, flags, ride, station, 0, 0, &c,
                                               nullptr, nullptr);
        if (c == GAME_COMMAND_FAILURE) {
            *cost = GAME_COMMAND_FAILURE;
            return;
        }
    }
    // The height comes from the station and not from the caller, which keeps the entrance level
    // with the platform. The remove command finds the element again by this same height.
    const int base = r->m_StationHeights[s];
    const int z = base * 8;
    game_command_set_position(x, y, z);
    // Of the bits in 0x49, apply must be the sole one set; otherwise litter and walls stay. This
    // runs before the clearance test, so the removed walls are no longer there to obstruct it.
    if ((flags & 0x49) == GAME_COMMAND_FLAG_APPLY) {
        litter_remove_at(x, y, z);
        wall_remove_at_height(x, y, z);
    }
    if (!land_has_construction_rights(x, y, z) || !test_clearance(x, y, base, base + h, flags)) {
        *cost = GAME_COMMAND_FAILURE;
        return;
    }
    // The flags describe the most recent clearance test, so they must be read before another one
    // runs.
    if (g_ClearanceResultFlags & CLEARANCE_RESULT_UNDER_WATER) {
        fail(cost, TEXT_NOT_IN_WATER);
        return;
    }
    if (base > STATION_HEIGHT_MAX) {
        fail(cost, TEXT_TOO_HIGH);
        return;
    }
    const int64_t scenery = s_Clear.m_Cost;
    if (apply) {
        TileElement* e = map_insert_element(x, y, base, ALL_QUADRANTS);
        if (!e) {
            *cost = GAME_COMMAND_FAILURE;
            return;
        }
        tile_element_set_kind(e, TILE_ELEMENT_KIND_ENTRANCE);
        tile_element_set_clearance(e, base + h);
        entrance_element_set_direction(e, direction & 3);
        entrance_element_set_entrance_kind(e, is_exit ? ENTRANCE_KIND_RIDE_EXIT : ENTRANCE_KIND_RIDE_ENTRANCE);
        entrance_element_set_station(e, s);
        entrance_element_set_ride(e, ride & 0xFF);
        tile_element_set_ghost(e, ghost);
        // Tile x goes in the low byte and tile y in the high byte: world (160, 96) becomes 0x0305.
        const uint16_t tile = uint16_t((x / 32) | (y / 32) << 8);
        if (is_exit) {
            r->m_Exits[s] = tile;
        } else {
            r->m_Entrances[s] = tile;
            // A new entrance starts with an empty queue; 0xFFFF stands for no last guest. Exits
            // have no queue and no animation.
            r->m_LastGuestInQueue[s] = 0xFFFF;
            r->m_QueueLengths[s] = 0;
            map_animation_create(x, y, base, MAP_ANIMATION_RIDE_ENTRANCE);
        }
        // A ghost leaves the maze walls alone, because the walls belong to the real ride.
        if (!ghost)
            maze_open_wall_at_entrance(e, x, y);
        footpath_update_connections(e, x, y, flags);
        ride_update_entrance_connections(ride & 0xFF);
        invalidate_tile_range(x, y, z, z + h * 8, VIEW_ZOOM_CLASS_ALL);
    }
    g_GameCommandExpenditureCategory = 0;
    *cost = int32_t(scenery);
}

void game_command_remove_ride_entrance_exit(int32_t x, int32_t y, uint32_t flags, int32_t ride, int32_t station,
                                            int32_t v3, int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2) {
    (void)v3, (void)v4, (void)res1, (void)res2;
    *cost = GAME_COMMAND_FAILURE;
    // Ghosts can still be removed while the game is paused, unlike real entrances.
    if (paused() && !(flags & GAME_COMMAND_FLAG_GHOST)) {
        fail(cost, TEXT_GAME_PAUSED);
        return;
    }
    Ride* r = ride_get_used(ride & 0xFF);
    const int s = station & 0xFF;
    if (!r || s >= RIDE_STATION_COUNT) {
        *cost = GAME_COMMAND_FAILURE;
        return;
    }
    if (r->m_Status != RIDE_STATUS_CLOSED) {
        fail(cost, TEXT_RIDE_MUST_BE_CLOSED);
        return;
    }
    // A query ends here at no cost, without checking that the entrance exists.
    if (!(flags & GAME_COMMAND_FLAG_APPLY)) {
        *cost = 0;
        return;
    }
    ride_remove_trains(ride & 0xFF);
    ride_move_guests_off(ride & 0xFF);
    ride_clear_measurement(ride & 0xFF);
    // Any entrance kind is accepted by the search, so the kind is checked next: a park entrance at
    // the same height must not be removed through a ride command.
    TileElement* e = find_entrance(x, y, r->m_StationHeights[s], -1);
    if (!e || entrance_element_get_entrance_kind(e) == ENTRANCE_KIND_PARK_ENTRANCE) {
        engine_log("Should not have reached here");
        *cost = GAME_COMMAND_FAILURE;
        return;
    }
    // The kind, the walls, the paths and the height are all taken from the element, so this work
    // has to come before map_remove_element.
    const int kind = entrance_element_get_entrance_kind(e);
    maze_close_wall_at_entrance(e, x, y);
    footpath_update_neighbours(e, x, y);
    const int z = tile_element_get_base(e) * 8;
    map_remove_element(e);
    (kind == ENTRANCE_KIND_RIDE_ENTRANCE ? r->m_Entrances[s] : r->m_Exits[s]) = RIDE_TILE_NONE;
    ride_update_entrance_connections(ride & 0xFF);
    invalidate_tile_range(x, y, z, z + 64, VIEW_ZOOM_CLASS_ALL);
    g_GameCommandExpenditureCategory = 0;
    *cost = 0;
}

// ---- Park entrances ----

namespace {

// Tile 0 is the middle, tile 1 lies towards direction d + 3 and tile 2 towards d + 1. For (320,
// 640) and d 0 they are (320, 640), (320, 608) and (320, 672). The index is also the element's
// sequence number, so placing, removing and painting depend on this order.
void park_entrance_tiles(int x, int y, int d, int tiles[3][2]) {
    tiles[0][0] = x;
    tiles[0][1] = y;
    tiles[1][0] = x + DIRECTION_STEP_X[(d + 3) & 3];
    tiles[1][1] = y + DIRECTION_STEP_Y[(d + 3) & 3];
    tiles[2][0] = x + DIRECTION_STEP_X[(d + 1) & 3];
    tiles[2][1] = y + DIRECTION_STEP_Y[(d + 1) & 3];
}

}  // namespace

void game_command_place_park_entrance(int32_t x, int32_t y, uint32_t flags, int32_t height, int32_t direction,
                                      int32_t v3, int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2) {
    (void)v3, (void)v4, (void)res1, (void)res2;
    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    *cost = GAME_COMMAND_FAILURE;
    const int z = height * 16;
    // One height step is two base units: height 7 gives z 112 and base 14.
    const int base = (height & 0x7F) * 2;
    const int d = direction & 3;
    game_command_set_position(x, y, z);
    map_check_free_element_space();
    // Keeps the side tiles and their neighbours on the map. A middle tile at x 64 can have a side
    // tile at 32, whose fence update reaches x 0.
    const int edge = map_get_size() * 32 - 32;
    if (x <= 32 || y <= 32 || x >= edge || y >= edge) {
        fail(cost, TEXT_TOO_CLOSE_TO_EDGE);
        return;
    }
    // A slot is free while its m_X is PARK_ENTRANCE_NONE; the first free one is taken, and a full
    // table refuses queries too.
    ParkEntrance* slot = nullptr;
    for (ParkEntrance& p : g_GameState.m_Park.m_Head.m_Entrances)
        if (p.m_X == PARK_ENTRANCE_NONE) {
            slot = &p;
            break;
        }
    if (!slot) {
        fail(cost, TEXT_TOO_MANY_PARK_ENTRANCES);
        return;
    }
    const bool apply = (flags & GAME_COMMAND_FLAG_APPLY) != 0;
    const bool ghost = (flags & GAME_COMMAND_FLAG_GHOST) != 0;
    int tiles[3][2];
    park_entrance_tiles(x, y, d, tiles);
    // All three tiles must be clear. No callback is passed, so clear_scenery plays no part here.
    if (!apply) {
        for (const auto& t : tiles)
            if (!map_test_clearance(t[0], t[1], base, base + PARK_ENTRANCE_HEIGHT, ALL_QUADRANTS))
                return;
        *cost = 0;
        return;
    }
    *slot = {int16_t(x), int16_t(y), int16_t(z), uint8_t(d), 0};
    for (int i = 0; i < 3; ++i) {
        const int tx = tiles[i][0];
        const int ty = tiles[i][1];
        if (!map_test_clearance(tx, ty, base, base + PARK_ENTRANCE_HEIGHT, ALL_QUADRANTS)) {
            *cost = GAME_COMMAND_FAILURE;
            return;
        }
        // Only a real entrance clears the low four ownership bits and joins the footpaths; a ghost
        // leaves both as they were.
        if (!ghost)
            if (TileElement* surface = map_get_surface_element_at(tx, ty))
                surface_element_set_ownership(surface, surface_element_get_ownership(surface) & ~SURFACE_FENCE_BITS);
        TileElement* e = map_insert_element(tx, ty, base, ALL_QUADRANTS);
        if (!e) {
            *cost = GAME_COMMAND_FAILURE;
            return;
        }
        tile_element_set_kind(e, TILE_ELEMENT_KIND_ENTRANCE);
        tile_element_set_clearance(e, base + PARK_ENTRANCE_HEIGHT);
        entrance_element_set_direction(e, d);
        entrance_element_set_entrance_kind(e, ENTRANCE_KIND_PARK_ENTRANCE);
        entrance_element_set_sequence(e, i);
        tile_element_set_ghost(e, ghost);
        if (!ghost)
            footpath_update_connections(e, tx, ty, flags);
        land_update_park_fences(tx, ty);
        for (int n = 0; n < 4; ++n)
            land_update_park_fences(tx + DIRECTION_STEP_X[n], ty + DIRECTION_STEP_Y[n]);
        invalidate_tile_range(tx, ty, base * 8, base * 8 + PARK_ENTRANCE_HEIGHT * 8, VIEW_ZOOM_CLASS_ALL);
        // One animation on the middle tile serves the whole gate.
        if (i == 0 && !ghost)
            map_animation_create(tx, ty, base, MAP_ANIMATION_PARK_ENTRANCE);
    }
    *cost = 0;
}

void game_command_remove_park_entrance(int32_t x, int32_t y, uint32_t flags, int32_t height, int32_t v2, int32_t v3,
                                       int32_t v4, int32_t* cost, int32_t* res1, int32_t* res2) {
    (void)v2, (void)v3, (void)v4, (void)res1, (void)res2;
    g_GameCommandExpenditureCategory = EXPENDITURE_LANDSCAPING;
    *cost = GAME_COMMAND_FAILURE;
    const int z = height * 16;
    game_command_set_position(x, y, z);
    ParkEntrance* slot = nullptr;
    // The caller's x and y are rounded down to the tile, so 325 matches an entrance stored at 320.
    // The height must match exactly.
    for (ParkEntrance& p : g_GameState.m_Park.m_Head.m_Entrances)
        if (p.m_X != PARK_ENTRANCE_NONE && p.m_X == (x & ~31) && p.m_Y == (y & ~31) && p.m_Z == z) {
            slot = &p;
            break;
        }
    // No entrance there: nothing to remove, and nothing refused.
    *cost = 0;
    if (!slot || !(flags & GAME_COMMAND_FLAG_APPLY))
        return;
    // The tiles are derived from the slot, so this must come before the slot is freed through m_X.
    int tiles[3][2];
    park_entrance_tiles(slot->m_X, slot->m_Y, slot->m_Direction & 3, tiles);
    slot->m_X = PARK_ENTRANCE_NONE;
    const int base = height * 2;
    for (const auto& t : tiles) {
        // A side without an element is skipped, but its fences are still updated.
        if (TileElement* e = find_entrance(t[0], t[1], base, ENTRANCE_KIND_PARK_ENTRANCE)) {
            invalidate_tile_range(t[0], t[1], base * 8, base * 8 + PARK_ENTRANCE_HEIGHT * 8, VIEW_ZOOM_CLASS_ALL);
            map_remove_element(e);
        }
        land_update_park_fences(t[0], t[1]);
    }
}

// ---- Tile animations ----

int map_animation_ride_entrance(int x, int y, int base) {
    // Matching the kind keeps an exit at the same place from holding the animation alive.
    TileElement* e = find_entrance(x, y, base, ENTRANCE_KIND_RIDE_ENTRANCE);
    if (!e)
        return 0;
    invalidate_tile_range(x, y, base * 8, base * 8 + ENTRANCE_HEIGHT * 8, VIEW_ZOOM_CLASS_ALL);
    return 1;
}

int map_animation_park_entrance(int x, int y, int base) {
    TileElement* e = find_entrance(x, y, base, ENTRANCE_KIND_PARK_ENTRANCE);
    if (!e)
        return 0;
    invalidate_tile_range(x, y, base * 8, base * 8 + PARK_ENTRANCE_HEIGHT * 8, VIEW_ZOOM_CLASS_ALL);
    return 1;
}

// The place commands create animations of these two kinds, so the handlers must be registered
// under the same constants.
void entrance_animations_register() {
    map_animation_register_handler(MAP_ANIMATION_RIDE_ENTRANCE, map_animation_ride_entrance);
    map_animation_register_handler(MAP_ANIMATION_PARK_ENTRANCE, map_animation_park_entrance);
}
