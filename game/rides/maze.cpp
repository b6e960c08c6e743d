// Maze tiles: commands 38 and 49 and the maze cursor of the construction.
#include "game/rides/maze.h"

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_command.h"
#include "game/core/game_tick.h"
#include "game/core/map_selection.h"
#include "game/core/window_update.h"
#include "game/map/land_ownership.h"
#include "game/map/litter.h"
#include "game/map/map.h"
#include "game/map/map_query.h"
#include "game/map/small_scenery.h"
#include "game/map/wall.h"
#include "game/paint/view_render.h"
#include "game/rides/ride_construction.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/station.h"
#include "game/rides/track_data.h"
#include "game/rides/track_nav.h"

namespace {

// Command 38 edits the maze one cursor step at a time: it inserts a closed tile where needed,
// opens the quarter entered or closes the quarter left, and removes a tile once its four quarters
// are closed. Command 49 inserts a tile with a finished wall mask and clears small scenery through
// a callback that shares s_Clear with it. Both use the same height test, tile price and insertion,
// and the ride's m_SlideGuest goes up with an insertion and down with a removal. The construction
// cursor turns a screen direction into a map direction, issues command 38 and moves only when the
// command succeeds.
constexpr uint8_t EXPENDITURE_RIDE_CONSTRUCTION = 0;
constexpr int TILE_HEIGHT = 32;  // world units; four height steps
constexpr int COST_MULTIPLIER = 10;
constexpr int SCENERY_FACTOR = 20;
// Used in two units: as a span of 255 world units above cleared scenery, and times 8 (2040 world
// units) for the column redrawn after a maze edit.
constexpr int CLEARED_REDRAW = 255;
constexpr int SOUND_PLACE = 6;
constexpr uint32_t MAZE_MOVE_FLAGS = GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_NO_ERROR_TEXT;  // 0x09
constexpr uint32_t MAZE_GHOST_REMOVE_FLAGS =
    GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_NO_ERROR_TEXT | GAME_COMMAND_FLAG_FREE;  // 0x29

// The scenery cleared by command 49, read by its callback.
struct SceneryClear {
    uint32_t m_Flags = 0;
    int m_X = 0;
    int m_Y = 0;
    int64_t m_Cost = 0;
};
// The clearance callback receives nothing but the scan pointer, so command 49 passes its flags and
// tile corner here and reads the summed cost back. It has to be reset before each clearance test,
// or the cost of the last one is charged again.
SceneryClear s_Clear;

bool no_money() { return (g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_NO_MONEY) != 0; }
// Commands without error text still run while the game is paused. That covers the cursor's move
// and fill steps and the ghost removal, but not a build step.
bool paused_for(uint32_t flags) { return game_tick_is_paused() && (flags & GAME_COMMAND_FLAG_NO_ERROR_TEXT) == 0; }
void refuse(uint16_t reason) { g_GameCommandErrorReason = reason; }

int max_height_above_ground(const Ride& r) {
    const uint8_t* object = ride_object_get(r.m_Object);
    // A nonzero limit in the ride object overrides the ride type's; with neither, the limit is 0.
    if (object != nullptr && object[RIDE_OBJECT_MAX_HEIGHT] != 0)
        return object[RIDE_OBJECT_MAX_HEIGHT];
    const RideTypeVehicleDataEntry* v = ride_type_vehicle_data(r.m_Type);
    return v ? v->m_MaxHeight : 0;
}

// The price of one tile before the halving: the table price times the type factor.
int64_t tile_price(const Ride& r) {
    const RideTypePriceFactorsEntry* f = ride_type_price_factors(r.m_Type);
    // A ride type without price factors makes the tile free instead of failing.
    const int64_t factor = f ? f->m_PieceFactor : 0;
    return int64_t(track_piece_price(TRACK_SET_STANDARD, TRACK_TYPE_MAZE)) * factor;
}

// Base and ride must both match, so a maze stacked above or another ride's maze next to this one
// is never edited by mistake. Ghost tiles match too.
TileElement* find_maze(int x, int y, int base, int ride) {
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && track_element_get_type(e) == TRACK_TYPE_MAZE &&
            track_element_get_ride(e) == ride && tile_element_get_base(e) == base)
            return e;
    return nullptr;
}

void redraw(int x, int y, int z) { invalidate_tile_range(x, y, z, z + TILE_HEIGHT, VIEW_ZOOM_CLASS_ALL); }

// Checks shared by both commands before the clearance test; false with the error set.
bool height_above_ground_ok(const Ride& r, int x, int y, int z, bool skip_below) {
    const TileElement* surface = map_get_surface_element_at(x, y);
    if (surface == nullptr) {
        refuse(MAP_ERROR_OFF_EDGE_OF_MAP);
        return false;
    }
    // Height of the tile's top over the ground in steps of 8 units; halving it below gives the
    // steps of 16 that the limit counts. With z 112 and ground base 14: 144 / 8 - 14 = 4, halved
    // 2.
    const int over = (z + TILE_HEIGHT) / 8 - tile_element_get_base(surface);
    // Command 49 passes true, so a top under the surface gets through here and is left to its
    // later underground test. Command 38 passes false and refuses on the wrapped value below.
    if (skip_below && over < 0)
        return true;
    // Taken as an unsigned 15-bit value: a top under the surface reads as very high.
    const unsigned halved = unsigned(over / 2) & 0x7FFF;
    if (halved > unsigned(max_height_above_ground(r))) {
        refuse(TEXT_TOO_HIGH_ABOVE_GROUND);
        return false;
    }
    return true;
}

// Inserts a maze tile with `walls` and books it on the ride.
TileElement* insert_tile(Ride& r, int ride, int x, int y, int z, int walls, bool ghost) {
    // Callers pass the tile's corner. A null result leaves the ride untouched, since the booking
    // below comes after the insertion.
    TileElement* e =
        map_insert_element(x, y, z / 8, TILE_ELEMENT_QUARTERS_MASK | (ghost ? TILE_ELEMENT_FLAG_GHOST : 0));
    if (e == nullptr)
        return nullptr;
    tile_element_set_kind(e, TILE_ELEMENT_KIND_TRACK);
    track_element_set_direction(e, 0);
    tile_element_set_clearance(e, z / 8 + 4);
    track_element_set_type(e, TRACK_TYPE_MAZE);
    track_element_set_maze_walls(e, walls);
    track_element_set_ride(e, ride);
    redraw(x, y, z);
    // For a maze this field counts tiles, ghosts included. Command 49 reads it to recognise the
    // first tile, so each insertion and removal has to keep it in step.
    r.m_SlideGuest = uint16_t(r.m_SlideGuest + 1);
    r.m_StationStarts[0] = 0;
    r.m_StationHeights[0] = uint8_t(z / 8);
    return e;
}

// Clears or sets a wall bit and its partner on the neighbour tile at the same base.
bool partner_exists(int x, int y, int base, int ride, int bit, TileElement** neighbour, int* partner) {
    // Changes no walls: it only looks up the neighbour and its bit, and the callers do the edit.
    // False means an inner wall, a closed bit, a tile off the map, or no maze tile of this ride at
    // this base.
    int d = 0;
    if (!maze_wall_partner(bit, &d, partner))
        return false;
    const int tx = (x & ~31) + DIRECTION_STEP[d].m_X;
    const int ty = (y & ~31) + DIRECTION_STEP[d].m_Y;
    if (!map_coords_valid(tx, ty))
        return false;  // outside the map counts as missing
    *neighbour = find_maze(tx, ty, base, ride);
    return *neighbour != nullptr;
}

// Removes a tile whose four quarters are closed.
void remove_if_closed(TileElement* e, Ride& r, int ride, int x, int y) {
    // Only the closed bits 3, 7, 11 and 15 count; the state of the walls between them does not
    // matter.
    if ((track_element_get_maze_walls(e) & MAZE_QUARTERS_CLOSED) != MAZE_QUARTERS_CLOSED)
        return;
    // Read before the removal, because the element pointer no longer stands for this tile
    // afterwards. Callers must not use it after this call either.
    const int z = tile_element_get_base(e) * 8;
    map_remove_element(e);
    ride_relink_stations(ride);
    // The count stops at 0 instead of wrapping to 65535.
    if (r.m_SlideGuest > 0)
        r.m_SlideGuest = uint16_t(r.m_SlideGuest - 1);
    redraw(x, y, z);
}

}  // namespace

// ---- Tables ---------------------------------------------------------------------------------------

int maze_quarter_at(int x, int y) {
    // Bit 16 of a coordinate picks the half of the 32-unit tile, so (40, 20) lies at (8, 20) in
    // its tile and gives quarter 7.
    const bool hx = (x & 16) != 0;
    const bool hy = (y & 16) != 0;
    if (!hx && !hy)
        return 3;
    if (hx && hy)
        return 11;
    return hx ? 15 : 7;
}

int maze_wall_crossed(int quarter, int direction) {
    // Rows are the entered quarters 3, 7, 11 and 15, columns the direction of movement. Entering
    // quarter 3 by +x crosses the tile edge, bit 1; entering it by -x comes from quarter 15 across
    // inner wall 14.
    static constexpr int8_t TABLE[4][4] = {{14, 0, 1, 2}, {6, 2, 4, 5}, {9, 10, 6, 8}, {12, 13, 14, 10}};
    // MAZE_DIRECTION_NONE ends here, so a first placement opens its quarter without breaking a
    // wall.
    if (direction < 0 || direction > 3)
        return -1;
    switch (quarter) {
    case 3: return TABLE[0][direction];
    case 7: return TABLE[1][direction];
    case 11: return TABLE[2][direction];
    case 15: return TABLE[3][direction];
    default: return -1;
    }
}

// The pairs are symmetric: bit 1 leads to 12 in direction 0, and bit 12 back to 1 in direction 2.
// An edit here must change both entries. On false the outputs stay as they were.
bool maze_wall_partner(int bit, int* direction, int* partner_bit) {
    // Directions: 0 -x, 1 +y, 2 +x, 3 -y.
    switch (bit) {
    case 0: *direction = 3, *partner_bit = 5; return true;
    case 1: *direction = 0, *partner_bit = 12; return true;
    case 4: *direction = 0, *partner_bit = 9; return true;
    case 5: *direction = 1, *partner_bit = 0; return true;
    case 8: *direction = 1, *partner_bit = 13; return true;
    case 9: *direction = 2, *partner_bit = 4; return true;
    case 12: *direction = 2, *partner_bit = 1; return true;
    case 13: *direction = 3, *partner_bit = 8; return true;
    default: return false;
    }
}

// ---- Command 38 -----------------------------------------------------------------------------------

void game_command_maze_place_tile(int32_t x, int32_t y, uint32_t flags, int32_t z, int32_t ride, int32_t direction,
                                  int32_t mode, int32_t* cost, int32_t*, int32_t*) {
    *cost = GAME_COMMAND_FAILURE;
    // The cost already holds the failure value, so every early return below reports failure, with
    // or without an error reason.
    g_GameCommandExpenditureCategory = EXPENDITURE_RIDE_CONSTRUCTION;
    game_command_set_position(x + 8, y + 8, z + 24);
    ride &= 0xFF;
    const bool apply = (flags & GAME_COMMAND_FLAG_APPLY) != 0;
    const bool ghost = (flags & GAME_COMMAND_FLAG_GHOST) != 0;
    if (!map_check_free_element_space())
        return;
    if (paused_for(flags)) {
        refuse(TEXT_GAME_PAUSED);
        return;
    }
    if ((z & 15) != 0) {
        refuse(TEXT_OFF_HEIGHT_GRID);
        return;
    }
    Ride* r = ride_get_used(ride);
    if (r == nullptr || !map_coords_valid(x, y)) {
        refuse(MAP_ERROR_OFF_EDGE_OF_MAP);
        return;
    }
    // Queries, ghosts and the cursor's silent move and fill steps leave litter and walls alone.
    if (apply && !ghost && (flags & GAME_COMMAND_FLAG_NO_ERROR_TEXT) == 0) {
        litter_remove_at(x, y, z);
        wall_remove_in_height_range(x & ~31, y & ~31, z, TILE_HEIGHT);
    }
    if (!land_has_construction_rights(x, y, z))
        return;
    if (!height_above_ground_ok(*r, x, y, z, false))
        return;
    const int base = z / 8;
    TileElement* e = find_maze(x, y, base, ride);
    int64_t price = 0;
    if (e == nullptr) {
        // Only building may create a tile. Move and fill fail where the maze has none, which keeps
        // the cursor inside the maze.
        if (mode != MAZE_MODE_BUILD)
            return;
        if (!map_test_clearance_no_callback(x, y, base, base + 4, TILE_ELEMENT_QUARTERS_MASK))
            return;
        if (g_ClearanceResultFlags & CLEARANCE_RESULT_UNDER_WATER) {
            refuse(TEXT_NOT_IN_WATER);
            return;
        }
        if (g_ClearanceResultFlags & CLEARANCE_RESULT_UNDERGROUND) {
            refuse(TEXT_UNDERGROUND);
            return;
        }
        // Dividing before multiplying rounds the price down to a multiple of 10: a tile price of
        // 1000000 gives 15, then 7, then 70. Carving in an existing tile leaves the price at 0.
        price = tile_price(*r) / 65536 / 2 * COST_MULTIPLIER;
        if (!apply) {
            *cost = no_money() ? 0 : int32_t(price);
            return;
        }
        e = insert_tile(*r, ride, x & ~31, y & ~31, z, MAZE_WALLS_ALL, ghost);
        if (e == nullptr) {
            engine_log("Maze: no room for a tile at %d,%d", x, y);
            return;
        }
        // The first placement sets the ride's view tile, x in the low byte and y in the high byte:
        // (96, 160) becomes 3 | 5 << 8 = 0x0503.
        if (direction == MAZE_DIRECTION_NONE && !ghost)
            r->m_OverallView = uint16_t((x / 32) | (y / 32) << 8);
    }
    if (!apply) {
        *cost = 0;
        return;
    }

    TileElement* changed = e;
    int cx = x & ~31;
    int cy = y & ~31;
    if (mode == MAZE_MODE_BUILD) {
        const int q = maze_quarter_at(x, y);
        // Example: moving +x to (32, 0) opens quarter 3 and wall 1, so a new mask 0xFFFF becomes
        // 0xFFF5, and the tile at (0, 0) loses its bit 12.
        int walls = track_element_get_maze_walls(e) & ~(1 << q);
        const int crossed = maze_wall_crossed(q, direction);
        if (crossed >= 0) {
            walls &= ~(1 << crossed);
            TileElement* neighbour = nullptr;
            int partner = 0;
            int d = 0;
            if (maze_wall_partner(crossed, &d, &partner)) {
                if (partner_exists(x, y, base, ride, crossed, &neighbour, &partner)) {
                    track_element_set_maze_walls(neighbour, track_element_get_maze_walls(neighbour) & ~(1 << partner));
                    redraw((x & ~31) + DIRECTION_STEP[d].m_X, (y & ~31) + DIRECTION_STEP[d].m_Y, z);
                } else {
                    // With no maze tile on the other side the edge wall is put back, so the maze
                    // never opens to the outside. Inner walls have no partner and stay open.
                    walls |= 1 << crossed;
                }
            }
        }
        track_element_set_maze_walls(e, walls);
    } else if (mode == MAZE_MODE_FILL && direction >= 0 && direction < 4) {
        // (x, y) is where the cursor goes; half a step back lies the quarter it leaves, which is
        // the one to close and may be on another tile.
        const int px = x - DIRECTION_STEP[direction].m_X / 2;
        const int py = y - DIRECTION_STEP[direction].m_Y / 2;
        changed = map_coords_valid(px, py) ? find_maze(px, py, base, ride) : nullptr;
        cx = px & ~31;
        cy = py & ~31;
        if (changed != nullptr) {
            redraw(cx, cy, z);
            const int q = maze_quarter_at(px, py);
            static constexpr int EDGE[4][2] = {{1, 0}, {5, 4}, {9, 8}, {13, 12}};
            const int* edges = EDGE[q / 4];
            int walls = track_element_get_maze_walls(changed);
            // Closes the quarter and its four walls: q - 1 leads to the next quarter, (q + 11) &
            // 14 is the inner wall of the previous one, and the two edges complete it. For q = 3
            // these are bits 3, 2, 14, 1 and 0, or 0x400F.
            walls |= 1 << q | 1 << (q - 1) | 1 << ((q + 11) & 14) | 1 << edges[0] | 1 << edges[1];
            track_element_set_maze_walls(changed, walls);
            for (int i = 0; i < 2; ++i) {
                TileElement* neighbour = nullptr;
                int partner = 0;
                int d = 0;
                maze_wall_partner(edges[i], &d, &partner);
                // The neighbour gets its copy of the edge wall too, or the two tiles would
                // disagree about the same wall.
                if (partner_exists(px, py, base, ride, edges[i], &neighbour, &partner))
                    track_element_set_maze_walls(neighbour, track_element_get_maze_walls(neighbour) | 1 << partner);
            }
        }
    }
    if (changed != nullptr) {
        // Redrawn before the removal below, while the tile is still known to exist.
        invalidate_tile_range(cx, cy, 0, CLEARED_REDRAW * 8, VIEW_ZOOM_CLASS_ALL);
        remove_if_closed(changed, *r, ride, cx, cy);
    }
    *cost = no_money() ? 0 : int32_t(price);
}

// ---- Command 49 -----------------------------------------------------------------------------------

int maze_clear_scenery_callback(TileElement** scan) {
    // Returning 0 declines the element, 1 accepts it as cleared. Anything but small scenery is
    // declined, and so is tall scenery while the park protects it.
    if (scan == nullptr || *scan == nullptr)
        return 0;
    TileElement* e = *scan;
    if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_SMALL_SCENERY)
        return 0;
    SmallSceneryInfo info;
    small_scenery_get_info(small_scenery_element_get_slot(e), &info);
    if ((g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_TALL_SCENERY_PROTECTED) &&
        info.m_Height > SMALL_SCENERY_TALL_HEIGHT)
        return 0;
    // The cost is summed in a query as well, so the quoted price includes the scenery. A removal
    // price of 3 adds 60.
    if (!no_money())
        s_Clear.m_Cost += SCENERY_FACTOR * int64_t(info.m_RemovalPrice);
    // Queries and ghosts accept the scenery but leave it standing.
    if ((s_Clear.m_Flags & GAME_COMMAND_FLAG_APPLY) && (s_Clear.m_Flags & GAME_COMMAND_FLAG_GHOST) == 0) {
        const int base = tile_element_get_base(e) * 8;
        invalidate_tile_range(s_Clear.m_X, s_Clear.m_Y, base, base + CLEARED_REDRAW, VIEW_ZOOM_CLASS_ALL);
        // The run moves down over the removed slot: the scan goes on from the one before.
        TileElement* before = e > g_TileGrid.m_Store ? e - 1 : nullptr;
        map_remove_element(e);
        *scan = before;
    }
    return 1;
}

void game_command_maze_set_height_tile(int32_t x, int32_t y, uint32_t flags, int32_t z, int32_t ride, int32_t mask_low,
                                       int32_t mask_high, int32_t* cost, int32_t*, int32_t*) {
    *cost = GAME_COMMAND_FAILURE;
    g_GameCommandExpenditureCategory = EXPENDITURE_RIDE_CONSTRUCTION;
    game_command_set_position(x + 8, y + 8, z + 24);
    ride &= 0xFF;
    const bool apply = (flags & GAME_COMMAND_FLAG_APPLY) != 0;
    const bool ghost = (flags & GAME_COMMAND_FLAG_GHOST) != 0;
    if (!map_check_free_element_space())
        return;
    if ((z & 15) != 0)
        return;
    if (paused_for(flags)) {
        refuse(TEXT_GAME_PAUSED);
        return;
    }
    Ride* r = ride_get_used(ride);
    if (r == nullptr || !map_coords_valid(x, y)) {
        refuse(MAP_ERROR_OFF_EDGE_OF_MAP);
        return;
    }
    const int tx = x & ~31;
    const int ty = y & ~31;
    if (apply && !ghost && (flags & GAME_COMMAND_FLAG_NO_ERROR_TEXT) == 0) {
        litter_remove_at(x, y, z);
        wall_remove_in_height_range(tx, ty, z, TILE_HEIGHT);
    }
    if (!land_has_construction_rights(x, y, z))
        return;
    if (!height_above_ground_ok(*r, x, y, z, true))
        return;
    const int base = z / 8;
    // Must come before the clearance test, which runs the callback that reads and adds to this.
    s_Clear = SceneryClear{flags, tx, ty, 0};
    if (!map_test_clearance_with_callback(x, y, base, base + 4, TILE_ELEMENT_QUARTERS_MASK,
                                          maze_clear_scenery_callback))
        return;
    if (g_ClearanceResultFlags & CLEARANCE_RESULT_UNDER_WATER) {
        refuse(TEXT_NOT_IN_WATER);
        return;
    }
    if (g_ClearanceResultFlags & CLEARANCE_RESULT_UNDERGROUND) {
        refuse(TEXT_UNDERGROUND);
        return;
    }
    // Scenery plus the tile, rounded down as in command 38; the sum is kept in 64 bits and capped
    // when stored in the 32-bit cost.
    const int64_t total = s_Clear.m_Cost + tile_price(*r) / 131072 * COST_MULTIPLIER;
    if (apply) {
        // Taken before the insertion, which raises the count.
        const bool first = r->m_SlideGuest == 0;
        // Bytes 0xF5 and 0xFF join to 0xFFF5. The mask is stored as given and neighbours are not
        // adjusted, so a design has to supply matching edge walls on both tiles.
        const int walls = (mask_low & 0xFF) | (mask_high & 0xFF) << 8;
        if (insert_tile(*r, ride, tx, ty, z, walls, ghost) == nullptr) {
            engine_log("Maze: no room for a tile at %d,%d", x, y);
            return;
        }
        if (first)
            r->m_OverallView = uint16_t((x / 32) | (y / 32) << 8);
    }
    *cost = no_money() ? 0 : int32_t(total > INT32_MAX ? INT32_MAX : total);
}

// ---- The maze cursor ------------------------------------------------------------------------------

void maze_construction_step(int index) {
    RideConstructionGlobals& c = g_RideConstruction;
    // Relies on the three maze states following each other in the order of the MAZE_MODE values.
    const int mode = c.m_State - RIDE_CONSTRUCTION_MAZE_BUILD;
    const int rotation = view_render_saved_main_view().m_Rotation & 3;
    // The arrows are relative to the screen, so the view rotation is taken off. Adding 4 keeps the
    // result in 0 to 3: index 0 at rotation 1 gives -1, then 3.
    const int d = ((index - rotation) % 4 + 4) % 4;
    const int x = c.m_X + DIRECTION_STEP[d].m_X / 2;
    const int y = c.m_Y + DIRECTION_STEP[d].m_Y / 2;
    const uint32_t flags = mode == MAZE_MODE_BUILD ? GAME_COMMAND_FLAG_APPLY : MAZE_MOVE_FLAGS;
    const int32_t cost = game_command_issue(GAME_COMMAND_MAZE_PLACE_TILE, x, y, flags, c.m_Z, c.m_Ride, d, mode);
    // A refused step leaves the cursor and the record where they were.
    if (cost == GAME_COMMAND_FAILURE)
        return;
    c.m_X = x;
    c.m_Y = y;
    if (mode != MAZE_MODE_MOVE)
        play_sound_at_position(SOUND_PLACE, x, y, c.m_Z);
    if (cost != 0 && c.m_Record != nullptr) {
        c.m_Record->m_EffectCost = cost;
        // Sets the 16 bit and drops the lower four, which centres the effect on the tile: 32 and
        // 48 both give 48.
        c.m_Record->m_EffectX = (x | 16) & ~15;
        c.m_Record->m_EffectY = (y | 16) & ~15;
        c.m_Record->m_EffectZ = c.m_Z + 24;
    }
    if (c.m_Record != nullptr) {
        c.m_Record->m_PositionX = c.m_X;
        c.m_Record->m_PositionY = c.m_Y;
        c.m_Record->m_PositionZ = c.m_Z;
    }
}

void maze_remove_ghost(int x, int y, int z, int ride) {
    const int tx = x & ~31;
    const int ty = y & ~31;
    static constexpr int STEP_X[4] = {0, 0, 16, 16};
    static constexpr int STEP_Y[4] = {0, 16, 16, 0};
    // Fill closes the quarter behind the given point, so these pairs close quarters 15, 3, 7 and
    // 11 of the same tile in turn. The tile survives the first three steps and is removed by the
    // fourth; another pairing of points and directions would reach into neighbour tiles.
    for (int d = 0; d < 4; ++d)
        game_command_issue(GAME_COMMAND_MAZE_PLACE_TILE, tx + STEP_X[d], ty + STEP_Y[d], MAZE_GHOST_REMOVE_FLAGS, z,
                           ride, d, MAZE_MODE_FILL);
}

void maze_blink_arrow(int x, int y, int z) {
    MapSelection& m = g_MapSelection;
    m.m_ArrowX = uint16_t(x & ~31);
    m.m_ArrowY = uint16_t(y & ~31);
    m.m_ArrowZ = uint16_t(z + 15);
    const int q = maze_quarter_at(x, y);
    // The arrow sits at the tile's corner, and codes 4 to 7 tell the quarter, in the order 3, 7,
    // 11, 15.
    m.m_ArrowDirection = q == 3 ? 4 : q == 11 ? 6 : q == 7 ? 5 : 7;
    m.m_Flags ^= MAP_SELECTION_FLAG_ARROW;
    map_invalidate_selection_rect();
}
