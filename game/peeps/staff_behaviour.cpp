/*
 * Drives staff members at work: which way they walk, which jobs they take up and how a job runs
 * from update to update. A patrolling handyman whose walk step reports an arrival looks for a job,
 * which changes his state, and that state's update carries the job to its end. A mechanic passes
 * through m_SubState 0 to 4 on the way to a ride; once fixing or inspecting, m_SubState holds the
 * repair step instead. The direction choosers return 1 once set_step has stored a direction and
 * destination, else 0. m_StateVar, m_RideTime and m_NextInQueue hold job progress, the mowing
 * delay and the give-up count.
 */
#include "game/peeps/staff_behaviour.h"

#include <cstdlib>

#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/game_random.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/land.h"
#include "game/map/litter.h"
#include "game/map/map.h"
#include "game/map/map_query.h"
#include "game/map/small_scenery.h"
#include "game/map/tile_element.h"
#include "game/map/wall.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_pathfind.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_walk.h"
#include "game/peeps/staff.h"
#include "game/peeps/staff_patrol.h"
#include "game/rides/ride_breakdown.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_nav.h"
#include "game/rides/vehicle.h"

namespace {

// Entries 0 to 3 are the side neighbours, where d ^ 2 is the opposite side; 4 to 7 are the corner
// neighbours, used only for watering. Walking code therefore masks its directions with 3.
constexpr int TILE_DX[8] = {-32, 0, 32, 0, -32, 32, 32, -32};
constexpr int TILE_DY[8] = {0, 32, 0, -32, 32, 32, -32, -32};
constexpr int UNIT_DX[4] = {-1, 0, 1, 0};
constexpr int UNIT_DY[4] = {0, 1, 0, -1};

struct Point {
    uint8_t m_X;
    uint8_t m_Y;
};
// Four parallel lanes at x 28, 20, 12 and 4, walked in turn down and up the tile.
constexpr Point MOWING_POINTS[8] = {{28, 28}, {28, 4}, {20, 4}, {20, 28}, {12, 28}, {12, 4}, {4, 4}, {4, 28}};
constexpr int MOWING_POINT_COUNT = 8;
// Counts points reached, so 7 means {4, 4}: the grass is cut with the last lane still to walk.
constexpr int MOWING_CUT_AT = 7;
// One spot for each side of the tile, 5 units from its centre, in the order of TILE_DX.
constexpr Point BIN_POINTS[4] = {{11, 16}, {16, 21}, {21, 16}, {16, 11}};
// One spot for each of the eight neighbours in the order of TILE_DX, near the edge or corner that
// faces it.
constexpr Point WATERING_POINTS[8] = {{3, 16}, {16, 29}, {29, 16}, {16, 3}, {3, 29}, {29, 29}, {29, 3}, {3, 3}};
constexpr int STATION_OFFSET_X[4] = {-12, 0, 12, 0};
constexpr int STATION_OFFSET_Y[4] = {0, 12, 0, -12};
// The land slope under a sloped path of each direction.
constexpr uint8_t PATH_SLOPE_LAND[4] = {12, 9, 3, 6};

// Ends a row of REPAIR_STEPS. A job not yet begun also has m_SubState 0, so no step can be
// numbered 0.
constexpr uint8_t STEP_END = 0;
// Rows 0 to 7 go by breakdown reason and row 8 is the inspection. The numbers must rise along a
// row, because advance_repair passes over entries that are not above the current step. Each row
// ends in 12, 13, 14: walk to the exit, finish the work, walk out.
constexpr uint8_t REPAIR_STEPS[9][8] = {
    {7, 8, 9, 10, 12, 13, 14, STEP_END}, {1, 2, 12, 13, 14, STEP_END},        {1, 4, 12, 13, 14, STEP_END},
    {1, 3, 12, 13, 14, STEP_END},        {1, 5, 12, 13, 14, STEP_END},        {1, 6, 12, 13, 14, STEP_END},
    {9, 11, 12, 13, 14, STEP_END},       {7, 8, 9, 10, 12, 13, 14, STEP_END}, {7, 8, 9, 10, 12, 13, 14, STEP_END},
};
constexpr int INSPECTION_ROW = 8;

enum : uint8_t {
    ACTION_SWEEP = 10,
    ACTION_TAKE_CALL = 12,
    ACTION_LAST_FIX = 13,
    ACTION_STATION_CHECK = 14,
    ACTION_FIX_A = 15,
    ACTION_FIX_B = 16,
    ACTION_FIX_MACHINE = 17,
    ACTION_FIX_RESTRAINTS = 18,
    ACTION_WATER = 19,
    ACTION_EMPTY_BIN = 23,
    ACTION_JOY = 20,
    ACTION_WAVE = 24,
};
constexpr uint8_t ACTIVITY_NORMAL = 0;
constexpr uint8_t ACTIVITY_MOWING = 2;
constexpr int SOUND_MECHANIC_FIX = 34;
constexpr uint32_t RIDE_FLAGS_NO_STATION_WALK = 0x8008;
constexpr uint16_t ADDITION_BIN = 0x0001;
constexpr uint8_t SURFACE_STYLE_GRASS = 0;
// Bounds the redraws, so a member that finds no step within the map gets 0 back instead of looping
// without end.
constexpr int STEP_RETRIES = 16;

ParkState& park() { return g_GameState.m_Park; }
uint16_t rand16() { return uint16_t(game_random() & 0xFFFF); }
void redraw(Peep& p) { invalidate_entity(peep_sprite(p)); }
bool inside_map(int x, int y) { return x >= 0 && y >= 0 && x < MAP_WORLD_SIZE && y < MAP_WORLD_SIZE; }
// Rounds down to the tile's corner: 70 becomes 64.
int tile_x(const Peep& p) { return p.m_NextX & ~31; }
int tile_y(const Peep& p) { return p.m_NextY & ~31; }
bool on_path(const Peep& p) { return (p.m_NextFlags & PEEP_NEXT_NOT_PATH) == 0; }
// True for a mechanic on the way to a ride. Such a mechanic is not held to the patrol area and
// aims for the ride.
bool answering(const Peep& p) {
    return p.m_State == PEEP_STATE_ANSWERING || p.m_State == PEEP_STATE_HEADING_TO_INSPECT;
}

// Redrawn before and after the move, so that both the place left and the place reached are
// painted.
void move_to(Peep& p, int x, int y, int z) {
    redraw(p);
    sprite_move(peep_sprite(p), x, y, z);
    redraw(p);
}

// The height must match exactly, since one tile can hold paths at several heights.
TileElement* path_at(int x, int y, int base) {
    if (!inside_map(x, y))
        return nullptr;
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_PATH && tile_element_get_base(e) == base)
            return e;
    return nullptr;
}

int bit_count(int mask) {
    int n = 0;
    for (int d = 0; d < 4; ++d)
        n += (mask >> d) & 1;
    return n;
}

// One of the set directions, chosen by one random draw.
int pick_among(int mask) {
    const int n = bit_count(mask);
    if (n == 0)
        return 0;
    // Scales the 16-bit draw to 0 up to n - 1, then counts down through the set bits. With
    // directions 1 and 3 set and a draw of 40000, k is 80000 >> 16 = 1, which gives direction 3.
    int k = int((uint32_t(rand16()) * uint32_t(n)) >> 16);
    for (int d = 0; d < 4; ++d)
        if ((mask & (1 << d)) && k-- == 0)
            return d;
    return 0;
}

// Without the way back, unless it is the only way.
int drop_way_back(const Peep& p, int edges) {
    // Walking in direction 1 the way back is 3: edges 1 and 3 become just 1, while 3 alone stays,
    // so the member turns round at a dead end.
    const int back = 1 << ((p.m_Direction ^ 2) & 3);
    return (edges & ~back) != 0 ? edges & ~back : edges;
}

// Gives the lowest set direction; callers make sure that just one is set.
int only_direction(int mask) {
    for (int d = 0; d < 4; ++d)
        if (mask & (1 << d))
            return d;
    return 0;
}

// The step set-up at the end of every walk handler; false when the next tile's centre is
// off the map.
bool set_step(Peep& p, int d) {
    const int nx = tile_x(p) + TILE_DX[d & 3];
    const int ny = tile_y(p) + TILE_DY[d & 3];
    // Tested before anything is written or drawn, so after a false result the member is unchanged
    // and another direction can be tried.
    if (!inside_map(nx + 16, ny + 16))
        return false;
    p.m_Direction = uint8_t(d & 3);
    p.m_DestX = int16_t(nx + 16);
    p.m_DestY = int16_t(ny + 16);
    // The tolerance is drawn anew for each step and lies between 2 and 9.
    p.m_DestTolerance = uint8_t(2 + (game_random() & 7));
    return true;
}

// A wall on the shared edge may belong to either tile, so the neighbour is asked as well, for its
// opposite side d ^ 2. The land beyond must also be walkable.
bool open_land_blocked(const Peep& p, int d) {
    const int x = tile_x(p), y = tile_y(p);
    const int nx = x + TILE_DX[d], ny = y + TILE_DY[d];
    const int low = p.m_NextZ, high = p.m_NextZ + 4;
    return wall_blocks_edge(x, y, low, high, d) || wall_blocks_edge(nx, ny, low, high, d ^ 2) ||
           !peep_land_is_walkable(nx + 16, ny + 16);
}

// Open-land rule A from start value c.
int open_land_direction(const Peep& p, uint32_t c) {
    // The low two bits of c give the first try, and bit 24 of c + 1 decides whether the second
    // lies one below or one above. With c = 4 the tries are 0, 1 and 2; when these are blocked, 3
    // is returned without a test.
    int d = int(c & 3);
    if (!open_land_blocked(p, d))
        return d;
    d = ((c + 1) & (1u << 24)) ? int((c - 1) & 3) : int((c + 1) & 3);
    if (!open_land_blocked(p, d))
        return d;
    return open_land_blocked(p, 2) ? 3 : 2;
}

// Rule A, drawing again while the step would leave the map.
int step_open_land(Peep& p, uint32_t c) {
    // The first round uses the caller's c, which may be an aim; later rounds use fresh random
    // values.
    for (int i = 0; i < STEP_RETRIES; ++i) {
        if (set_step(p, open_land_direction(p, c)))
            return 1;
        c = game_random();
    }
    return 0;
}

// ---- Handyman ----

// The handyman's land rule: a random direction that is allowed and walkable, else the
// next two, else the one before without a test.
int handyman_land_direction(const Peep& p, uint8_t allowed) {
    // With r = 6 the directions tested are 2, 3 and 0, and direction 1 is the answer when none of
    // them will do. Because that last one is untested, the result can lie outside the allowed set.
    const uint32_t r = game_random();
    for (int i = 0; i < 3; ++i) {
        const int d = int((r + uint32_t(i)) & 3);
        if ((allowed & (1 << d)) && peep_land_is_walkable(tile_x(p) + TILE_DX[d] + 16, tile_y(p) + TILE_DY[d] + 16))
            return d;
    }
    return int((r - 1) & 3);
}

int step_handyman_land(Peep& p, uint8_t allowed) {
    for (int i = 0; i < STEP_RETRIES; ++i)
        if (set_step(p, handyman_land_direction(p, allowed)))
            return 1;
    return 0;
}

bool track_or_entrance_at(int x, int y, int base) {
    if (!inside_map(x, y))
        return false;
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
        const int kind = tile_element_get_kind(e);
        if ((kind == TILE_ELEMENT_KIND_TRACK || kind == TILE_ELEMENT_KIND_ENTRANCE) && tile_element_get_base(e) == base)
            return true;
    }
    return false;
}

}  // namespace

// Gives the direction towards the nearest litter, or -1 when the handyman should not aim for any.
int staff_handyman_litter_aim(const Peep& p) {
    // The phase runs through 4096 ticks, offset by the member's index. For 110 ticks of each round
    // he ignores litter, so an item he cannot reach does not hold him for good.
    const uint32_t phase = (uint32_t(p.m_Index) + (park().m_ScenarioTicks & 0xFFFF)) & 0xFFE;
    if (!(p.m_TargetTimer & STAFF_ORDER_SWEEP) || phase < 110)
        return -1;
    const SpriteRecord* nearest = nullptr;
    int nearest_distance = 0;
    uint16_t at = sprite_list_head(SPRITE_LIST_LITTER);
    // The step limit ends the walk even if the list's links should form a circle.
    for (int steps = 0; at != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
        const SpriteRecord* litter = sprite_get(at);
        at = litter->m_Next;
        if (litter->m_List != SPRITE_LIST_LITTER)
            break;
        // Height counts four times: litter 40 units away on the same level (40) comes before
        // litter 8 away but 16 higher (8 + 64 = 72). Of equal distances the first in the list
        // stays.
        const int distance =
            std::abs(litter->m_X - p.m_X) + std::abs(litter->m_Y - p.m_Y) + 4 * std::abs(litter->m_Z - p.m_Z);
        if (nearest == nullptr || distance < nearest_distance) {
            nearest = litter;
            nearest_distance = distance;
        }
    }
    // Only the nearest item is considered: if it is too far or outside his working area, no other
    // is tried.
    if (nearest == nullptr || nearest_distance > STAFF_LITTER_SIGHT ||
        !staff_can_work_at(p, nearest->m_X, nearest->m_Y))
        return -1;
    // The aim is the centre of the litter's tile, and the longer axis decides. dx -40 with dy 20
    // gives direction 0; equal lengths go by y.
    const int dx = (nearest->m_X & ~31) + 16 - p.m_X;
    const int dy = (nearest->m_Y & ~31) + 16 - p.m_Y;
    int d;
    if (std::abs(dx) > std::abs(dy))
        d = dx >= 0 ? 2 : 0;
    else
        d = dy < 0 ? 3 : 1;
    // A track or an entrance just behind or ahead would turn the aim into a dead end.
    const int base = ((p.m_Z + 8) / 8) & ~1;
    // base is the member's height in units of 8, rounded down to an even number: height 112 gives
    // 120 / 8 = 15, hence 14.
    if (track_or_entrance_at(tile_x(p) - TILE_DX[d], tile_y(p) - TILE_DY[d], base) ||
        track_or_entrance_at(tile_x(p) + TILE_DX[d], tile_y(p) + TILE_DY[d], base))
        return -1;
    return d;
}

namespace {

// ---- Mechanic ----

// The entrance element (kind 0 or 1) a mechanic heads for, with the tile in front of it;
// null when the ride names none at the station height.
TileElement* mechanic_goal(const Peep& p, int* gx, int* gy, int* gz) {
    const Ride* ride = ride_get_used(p.m_CurrentRide);
    if (ride == nullptr || p.m_CurrentStation >= RIDE_STATION_COUNT)
        return nullptr;
    // The exit is preferred, and the entrance serves a station that has none.
    uint16_t tile = ride_get_exit(*ride, p.m_CurrentStation);
    if (tile == RIDE_TILE_NONE)
        tile = ride_get_entrance(*ride, p.m_CurrentStation);
    if (tile == RIDE_TILE_NONE)
        return nullptr;
    // The tile number holds x in the low byte and y in the high byte: 0x0503 is x 96, y 160.
    const int x = (tile & 0xFF) * 32, y = (tile >> 8) * 32;
    const int height = ride_get_station_height(*ride, p.m_CurrentStation);
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_ENTRANCE || tile_element_get_base(e) != height)
            continue;
        const int kind = entrance_element_get_entrance_kind(e);
        if (kind != ENTRANCE_KIND_RIDE_ENTRANCE && kind != ENTRANCE_KIND_RIDE_EXIT)
            continue;
        // The direction points from the path into the station, so the tile in front lies one step
        // against it. gx, gy and gz are written only here and mean nothing after a null result.
        const int d = entrance_element_get_direction(e);
        *gx = x - TILE_DX[d];
        *gy = y - TILE_DY[d];
        *gz = height;
        return e;
    }
    return nullptr;
}

int mechanic_random_pick(Peep& p, int edges) {
    const uint32_t r = game_random();
    // Half the draws keep the mechanic going straight on where an edge allows it; the rest choose
    // among the open edges, straight on included.
    if ((r & 0x80) && (edges & (1 << (p.m_Direction & 3))))
        return p.m_Direction & 3;
    return pick_among(edges);
}

int mechanic_on_land(Peep& p) {
    const uint32_t r = game_random();
    uint32_t c = r;
    int gx, gy, gz;
    // Half the draws aim at the ride and the others stay random, so that the mechanic can get
    // round an obstacle in the direct line.
    if (answering(p) && (r & (1u << 30)) == 0 && mechanic_goal(p, &gx, &gy, &gz) != nullptr) {
        const int dx = gx + 16 - p.m_X, dy = gy + 16 - p.m_Y;
        // An aim is a value from 0 to 3, so bit 24 is clear in open_land_direction and a blocked
        // aim is followed by the next direction up.
        if (std::abs(dy) < std::abs(dx))
            c = dx >= 0 ? 2 : 0;
        else
            c = dy < 0 ? 3 : 1;
    }
    return step_open_land(p, c);
}

// ---- Guests around an entertainer ----

uint8_t cheer(uint8_t target, int gain) { return uint8_t(target + gain > 254 ? 255 : target + gain); }

// ---- Jobs ----

// One step towards the destination; true when there (a running action is advanced).
bool walk_towards(Peep& p, int* x, int* y) {
    // The new position comes back in x and y only; the caller decides whether to move the sprite
    // there.
    int distance;
    return peep_step_towards_destination(p, x, y, &distance) != 0;
}

// Advances the running action; true once it has ended.
bool action_done(Peep& p) {
    // The position is dropped, as the member stays in place while an action runs.
    int x, y;
    walk_towards(p, &x, &y);
    return p.m_Action >= PEEP_ACTION_NONE_IDLE;
}

// An action's effect comes at its step, or at its end when the animation is shorter:
// the work is done either way.
bool effect_due(const Peep& p, bool done, int step) { return done || p.m_ActionStep == step; }

void start_action(Peep& p, uint8_t action) {
    redraw(p);
    peep_begin_action(p, action);
}

// Each state counts m_SubState from 0. A 4 left over from the walk into the station would
// otherwise be taken for repair step 4.
void change_state(Peep& p, uint8_t state) {
    peep_set_state(p, state);
    p.m_SubState = 0;
}

void end_garden_job(Peep& p) { peep_leave_state(p); }

void set_destination(Peep& p, int x, int y, uint8_t tolerance) {
    p.m_DestX = int16_t(x);
    p.m_DestY = int16_t(y);
    p.m_DestTolerance = tolerance;
}

// Follows the chain of sprites on the tile and takes the first litter within 16 units of height;
// found is written only for a true result.
bool litter_on_tile(const Peep& p, const SpriteRecord** found) {
    uint16_t at = sprite_first_on_tile(p.m_NextX, p.m_NextY);
    for (int steps = 0; at != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
        const SpriteRecord* sprite = sprite_get(at);
        at = sprite->m_NextInTile;
        if (sprite->m_Kind == SPRITE_KIND_LITTER && std::abs(sprite->m_Z - p.m_Z) <= 16) {
            *found = sprite;
            return true;
        }
    }
    return false;
}

bool scenery_needs_water(const TileElement* e, int base, int age_above) {
    if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_SMALL_SCENERY || std::abs(tile_element_get_base(e) - base) > 4)
        return false;
    SmallSceneryInfo info;
    if (!small_scenery_get_info(small_scenery_element_get_slot(e), &info))
        return false;
    // An age_above of -1 lets plants of each age from 0 up through, which garden_job uses once the
    // watering is under way.
    return (info.m_Flags & SMALL_SCENERY_FLAG_NEEDS_WATER) && small_scenery_element_get_age(e) > age_above;
}

// The order of the blocks is the order of preference: sweeping, mowing, bins, watering. The first
// job found sets the state, m_StateVar and the first destination, and the search ends there.
bool try_handyman_jobs(Peep& p) {
    const uint8_t orders = p.m_TargetTimer;
    const int x = tile_x(p), y = tile_y(p);
    const SpriteRecord* litter = nullptr;
    if ((orders & STAFF_ORDER_SWEEP) && litter_on_tile(p, &litter)) {
        change_state(p, PEEP_STATE_SWEEPING);
        p.m_StateVar = 0;
        set_destination(p, litter->m_X, litter->m_Y, 5);
        return true;
    }
    // m_RideTime rises with each choice of direction and is set back by sweeping, emptying and
    // watering. Twelve choices must pass after those before mowing, but mowing leaves the count
    // alone, so one tile can follow another.
    if ((orders & STAFF_ORDER_MOW) && p.m_RideTime > 11 && !on_path(p)) {
        const TileElement* surface = map_get_surface_element_at(x, y);
        // The mask skips grass whose low three bits are 0 or 1 and accepts 2 to 7.
        if (surface && surface_element_get_style(surface) == SURFACE_STYLE_GRASS &&
            (surface_element_get_grass(surface) & 6) != 0) {
            change_state(p, PEEP_STATE_MOWING);
            p.m_StateVar = 0;
            set_destination(p, x + MOWING_POINTS[0].m_X, y + MOWING_POINTS[0].m_Y, 3);
            return true;
        }
    }
    if ((orders & STAFF_ORDER_EMPTY_BINS) && on_path(p)) {
        const TileElement* path = path_at(x, y, p.m_NextZ);
        const int addition = path ? path_element_get_addition(path) : 0;
        if (addition != 0 && !path_element_is_addition_ghost(path) && !path_element_is_addition_broken(path) &&
            (peep_path_addition_flags(addition) & ADDITION_BIN)) {
            const int status = path_element_get_addition_status(path);
            const int edges = path_element_get_edges(path);
            for (int j = 0; j < 4; ++j) {
                // Two status bits belong to each side: 0 calls for emptying, and garden_job sets 3
                // afterwards. With status 0xF3 side 1 is chosen, provided no path edge opens
                // there.
                if (((status >> (2 * j)) & 3) != 0 || (edges & (1 << j)))
                    continue;
                change_state(p, PEEP_STATE_EMPTYING_BIN);
                p.m_StateVar = uint8_t(j);
                set_destination(p, x + BIN_POINTS[j].m_X, y + BIN_POINTS[j].m_Y, 3);
                return true;
            }
        }
    }
    if (orders & STAFF_ORDER_WATER) {
        // The random start keeps the handyman from favouring one neighbour; all eight are looked
        // at before he gives up.
        const uint32_t r = game_random();
        for (int i = 0; i < 8; ++i) {
            const int d = int((r + uint32_t(i)) & 7);
            const int nx = x + TILE_DX[d], ny = y + TILE_DY[d];
            if (!inside_map(nx, ny))
                continue;
            // Plants in a side neighbour are watered above age 39, those in a corner neighbour
            // only above 54.
            const int age_above = d < 4 ? 39 : 54;
            for (TileElement* e = map_get_first_element_at(nx, ny); e; e = map_next_element(e)) {
                if (!scenery_needs_water(e, p.m_NextZ, age_above))
                    continue;
                change_state(p, PEEP_STATE_WATERING);
                p.m_StateVar = uint8_t(d);
                set_destination(p, x + WATERING_POINTS[d].m_X, y + WATERING_POINTS[d].m_Y, 3);
                return true;
            }
        }
    }
    return false;
}

// ---- Repairs ----

// The broken car, null when the ride's train and car numbers name none.
SpriteRecord* broken_car(const Ride& ride) {
    // The train number is held against both the ride's own count and the size of the array before
    // it is used as an index.
    if (ride.m_BrokenTrain >= ride.m_NumTrains || ride.m_BrokenTrain >= RIDE_TRAIN_COUNT)
        return nullptr;
    uint16_t at = ride.m_Trains[ride.m_BrokenTrain];
    // Follows the train car by car until the count matches; a chain that ends early or leads to
    // something other than a vehicle gives null.
    for (int car = 0; at != SPRITE_INDEX_NONE && at < SPRITE_SLOT_COUNT && car <= ride.m_BrokenCar; ++car) {
        SpriteRecord* v = sprite_get(at);
        if (v->m_Kind != SPRITE_KIND_VEHICLE)
            return nullptr;
        if (car == ride.m_BrokenCar)
            return v;
        at = vehicle_get_next_car(v);
    }
    return nullptr;
}

// Reduces the car's orientation to one of four directions: 16 gives 2, 24 gives 3.
int car_direction(const SpriteRecord* v) { return (v->m_Orientation >> 3) & 3; }

void clear_car_flag(const Ride& ride, uint16_t flag) {
    if (SpriteRecord* v = broken_car(ride))
        reinterpret_cast<Vehicle*>(v)->m_UpdateFlags &= uint16_t(~flag);
}

// The station piece of the ride at the station height on (x, y), null none.
TileElement* station_piece(const Ride& ride, int ride_index, int station, int x, int y) {
    if (!inside_map(x, y))
        return nullptr;
    const int height = ride_get_station_height(ride, station);
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK && tile_element_get_base(e) == height &&
            track_element_get_ride(e) == ride_index && track_type_is_station(track_element_get_type(e)))
            return e;
    return nullptr;
}

void station_offset_destination(Peep& p, int cx, int cy, int d) {
    // Only the coordinate along the station's direction changes. The other keeps its value from
    // the previous destination, so the mechanic walks parallel to the track. With centre x 112 and
    // direction 2, x becomes 124 and y stays.
    const int dx = STATION_OFFSET_X[d], dy = STATION_OFFSET_Y[d];
    set_destination(p, dx != 0 ? cx + dx : p.m_DestX, dy != 0 ? cy + dy : p.m_DestY, 2);
}

// The exit tile of the member's station, or its entrance without one; false when none.
bool exit_tile(const Ride& ride, const Peep& p, int* x, int* y) {
    uint16_t tile = ride_get_exit(ride, p.m_CurrentStation);
    if (tile == RIDE_TILE_NONE)
        tile = ride_get_entrance(ride, p.m_CurrentStation);
    if (tile == RIDE_TILE_NONE)
        return false;
    *x = (tile & 0xFF) * 32;
    *y = (tile >> 8) * 32;
    return true;
}

int platform_height(const Ride& ride) {
    return ride_type_is_valid(ride.m_Type) ? g_RideTypeVehicleData[ride.m_Type].m_PlatformHeight : 0;
}

// Sets up a repair step; false when the step has nothing to do here and is skipped.
bool begin_repair_step(Peep& p, Ride& ride, int step) {
    const bool no_station_walk = ride_type_has_flags(ride.m_Type, RIDE_FLAGS_NO_STATION_WALK);
    // True means the step has been started and run_repair_step carries it on; false makes
    // advance_repair try the next number in the row.
    switch (step) {
    case 1: {
        SpriteRecord* v = broken_car(ride);
        if (v == nullptr)
            return false;
        // Along the train to the first car on a station piece.
        for (int steps = 0; steps < SPRITE_SLOT_COUNT; ++steps) {
            const int type = reinterpret_cast<const Vehicle*>(v)->m_TrackTypeDir >> 2;
            if (track_type_is_station(type))
                break;
            const uint16_t next = vehicle_get_next_car(v);
            // When no car of the train stands on a station piece, the walk ends at the last car
            // and that one is used.
            if (next == SPRITE_INDEX_NONE || next >= SPRITE_SLOT_COUNT ||
                sprite_get(next)->m_Kind != SPRITE_KIND_VEHICLE)
                break;
            v = sprite_get(next);
        }
        const int d = car_direction(v);
        // The spot lies 12 units behind the car's centre, against its direction.
        set_destination(p, v->m_X - 12 * UNIT_DX[d], v->m_Y - 12 * UNIT_DY[d], 2);
        return true;
    }
    case 2:
    case 3:
    case 4:
    case 5: {
        // The mechanic turns to the car's direction; if no car is found he keeps his own and still
        // does the work.
        if (const SpriteRecord* v = broken_car(ride))
            p.m_SpriteDirection = uint8_t(car_direction(v) * 8);
        // One random bit chooses between two animations. run_repair_step looks at m_Action to
        // learn which one is running.
        start_action(p, (game_random() & (1u << 20)) ? ACTION_FIX_B : ACTION_FIX_A);
        return true;
    }
    case 6: start_action(p, ACTION_FIX_RESTRAINTS); return true;
    case 7:
    case 9: {
        if (no_station_walk)
            return false;
        const uint16_t start = ride_get_station_start(ride, p.m_CurrentStation);
        if (start == RIDE_TILE_NONE)
            return false;
        int x = (start & 0xFF) * 32, y = (start >> 8) * 32;
        const TileElement* piece = station_piece(ride, p.m_CurrentRide, p.m_CurrentStation, x, y);
        if (piece == nullptr)
            return false;
        const int d = track_element_get_direction(piece);
        if (step == 9) {
            // Backwards along the station to its last piece.
            for (int n = 0; n < MAP_TILE_COLUMNS; ++n) {
                const int bx = x - TILE_DX[d], by = y - TILE_DY[d];
                if (station_piece(ride, p.m_CurrentRide, p.m_CurrentStation, bx, by) == nullptr)
                    break;
                x = bx;
                y = by;
            }
        }
        station_offset_destination(p, x + 16, y + 16, d);
        return true;
    }
    case 8: start_action(p, ACTION_STATION_CHECK); return true;
    case 10:
        if (no_station_walk)
            return false;
        start_action(p, ACTION_STATION_CHECK);
        return true;
    case 11: start_action(p, ACTION_FIX_MACHINE); return true;
    case 12:
    case 14: {
        int x, y;
        if (!exit_tile(ride, p, &x, &y))
            return false;
        const int d = p.m_Direction & 3;
        // Step 12 goes 20 units past the exit tile's centre into the station, step 14 to 19 units
        // before it. For an exit tile at x 96 and direction 2 these are x 132 and x 93, the second
        // already on the tile in front. Both rely on the direction heading_to_ride gave the
        // mechanic.
        const int along = step == 12 ? 20 : -19;
        set_destination(p, x + 16 + along * UNIT_DX[d], y + 16 + along * UNIT_DY[d], 2);
        return true;
    }
    case 13:
        // An inspection has no closing animation: it is recorded at once, and the false result
        // moves on to the walk out.
        if (p.m_State == PEEP_STATE_INSPECTING) {
            ride_inspected_by_mechanic(p.m_CurrentRide);
            staff_add_to_counter(p, STAFF_COUNTER_RIDES_INSPECTED);
            return false;
        }
        // The counter rises as the last action starts; the ride itself is reported fixed when that
        // action ends.
        staff_add_to_counter(p, STAFF_COUNTER_RIDES_FIXED);
        start_action(p, ACTION_LAST_FIX);
        return true;
    default: return false;
    }
}

// Runs the current repair step once; true when it is done.
bool run_repair_step(Peep& p, Ride& ride, int step) {
    switch (step) {
    case 1:
    case 7:
    case 9:
    case 12:
    case 14: {
        int x, y;
        if (walk_towards(p, &x, &y))
            return true;
        int z = p.m_Z;
        if (step == 14) {
            // On the way out the mechanic keeps to the platform's height while 16 units or more
            // remain, then drops to the station's base height. The other walks leave his height as
            // it is.
            const int remaining = std::abs(x - p.m_DestX) + std::abs(y - p.m_DestY);
            z = ride_get_station_height(ride, p.m_CurrentStation) * 8 + (remaining >= 16 ? platform_height(ride) : 0);
        }
        move_to(p, x, y, z);
        return false;
    }
    case 2:
    case 3:
    case 4:
    case 5: {
        // Read before action_done, which may end the action and so change m_Action. The effect is
        // due at step 37 of one animation and step 80 of the other.
        const uint8_t at = p.m_Action == ACTION_FIX_A ? 37 : 80;
        const bool done = action_done(p);
        if (effect_due(p, done, at))
            clear_car_flag(ride, VEHICLE_UPDATE_RESTRAINTS_STUCK);
        return done;
    }
    case 6: {
        const bool done = action_done(p);
        if (effect_due(p, done, 101))
            clear_car_flag(ride, VEHICLE_UPDATE_MALFUNCTION);
        return done;
    }
    case 11: {
        const bool done = action_done(p);
        // The status test keeps the effect and the window refresh from coming a second time when
        // the action ends.
        if (effect_due(p, done, 40) && ride.m_MechanicStatus != RIDE_MECHANIC_FIXED) {
            ride.m_MechanicStatus = RIDE_MECHANIC_FIXED;
            ride.m_WindowRefresh |= RIDE_REFRESH_MAINTENANCE;
        }
        const uint8_t s = p.m_ActionStep;
        // Sounds at five steps, six apart, and not in the update that ends the action.
        if (!done && (s == 19 || s == 25 || s == 31 || s == 37 || s == 43))
            play_sound_at_position(SOUND_MECHANIC_FIX, p.m_X, p.m_Y, p.m_Z);
        return done;
    }
    case 13: {
        const bool done = action_done(p);
        if (done)
            ride_fixed_by_mechanic(p.m_CurrentRide);
        return done;
    }
    default: return action_done(p);
    }
}

// The next step of the row after `current` that has something to do; 0 at the end.
int advance_repair(Peep& p, Ride& ride, const uint8_t* row, int current) {
    // Goes by the step's number, not its place in the row. After step 8 in the inspection row, a
    // ride type without the station walk refuses 9 and 10, and 12 is started.
    for (int i = 0; row[i] != STEP_END; ++i) {
        if (row[i] <= current)
            continue;
        // Set before the step is started, so m_SubState already names the step whose action or
        // walk begins.
        p.m_SubState = row[i];
        if (begin_repair_step(p, ride, row[i]))
            return row[i];
        current = row[i];
    }
    return 0;
}

// Puts the ride back to calling, so the call is open again, and lets the mechanic go.
void give_up_call(Peep& p, Ride& ride) {
    ride.m_MechanicStatus = RIDE_MECHANIC_CALLING;
    if (p.m_State == PEEP_STATE_ANSWERING)
        ride.m_WindowRefresh |= RIDE_REFRESH_MAINTENANCE;
    change_state(p, PEEP_STATE_FALLING);
}

// The common part of answering a call and heading for an inspection.
void heading_to_ride(Peep& p, bool inspecting) {
    Ride* ride = ride_get_used(p.m_CurrentRide);
    // Checked on each update, because the ride can go or its status can change while the mechanic
    // is walking. In this file a mechanic leaves a job through the falling state, whether it was
    // finished or broken off.
    if (ride == nullptr || p.m_CurrentStation >= RIDE_STATION_COUNT ||
        ride->m_MechanicStatus != RIDE_MECHANIC_HEADING ||
        (inspecting && (ride->m_Lifecycle & RIDE_LIFECYCLE_INSPECTION_DUE) == 0)) {
        change_state(p, PEEP_STATE_FALLING);
        return;
    }
    const bool has_exit = ride_get_exit(*ride, p.m_CurrentStation) != RIDE_TILE_NONE;
    // A station without an exit is not inspected; clearing the due flag keeps the same inspection
    // from staying open.
    if (inspecting && !has_exit) {
        ride->m_Lifecycle &= ~RIDE_LIFECYCLE_INSPECTION_DUE;
        change_state(p, PEEP_STATE_FALLING);
        return;
    }
    // 0 starts the job, 1 plays the taking of the call, 2 and 3 walk to the ride and 4 walks into
    // the station. staff_mechanic_choose_direction makes the change from 2 to 3.
    switch (p.m_SubState) {
    case 0:
        if (!inspecting) {
            start_action(p, ACTION_TAKE_CALL);
            p.m_SubState = 1;
            return;
        }
        p.m_SubState = 2;
        // From here the field counts walk updates. Hiring leaves SPRITE_INDEX_NONE in it, so the
        // count has to be started at 0.
        p.m_NextInQueue = 0;
        peep_reset_path_goal(p);
        return;
    case 1:
        if (!action_done(p))
            return;
        p.m_SubState = 2;
        p.m_NextInQueue = 0;
        peep_reset_path_goal(p);
        return;
    case 2:
    case 3: {
        // A mechanic who cannot reach the ride gives up after this many updates instead of walking
        // for ever.
        if (++p.m_NextInQueue > STAFF_MECHANIC_GIVE_UP_STEPS) {
            give_up_call(p, *ride);
            return;
        }
        if (!peep_check_still_on_path(p))
            return;
        peep_walk_step(p);
        // The result and the element belong to the step just taken, so they are read straight
        // after it.
        const uint8_t result = peep_walk_result();
        const TileElement* e = peep_walk_element();
        if (e == nullptr || !(result & (PEEP_WALK_RIDE_EXIT | PEEP_WALK_RIDE_ENTRANCE)))
            return;
        // The exit is accepted always, the entrance only at a station without an exit. This
        // matches the choice in mechanic_goal.
        const bool right_kind = (result & PEEP_WALK_RIDE_EXIT) || !has_exit;
        if (!right_kind || entrance_element_get_ride(e) != p.m_CurrentRide ||
            entrance_element_get_station(e) != p.m_CurrentStation)
            return;
        // The walk turned the member round at the exit, as it turns everyone: face the exit
        // again (its direction points from the path into the station), or the work is done
        // on the path and the walk out of steps 12 and 14 leads past the exit into the ride.
        const int d = entrance_element_get_direction(e) & 3;
        p.m_Direction = uint8_t(d);
        p.m_SpriteDirection = uint8_t(d * 8);
        // 53 units from the centre of the member's own tile end 21 units past the centre of the
        // next one: from a tile at x 64 in direction 2 the destination is x 133.
        set_destination(p, tile_x(p) + 16 + 53 * UNIT_DX[d], tile_y(p) + 16 + 53 * UNIT_DY[d], 2);
        move_to(p, p.m_X, p.m_Y, tile_element_get_base(e) * 8);
        p.m_SubState = 4;
        return;
    }
    case 4: {
        int x, y;
        // The change of state sets m_SubState to 0, which staff_update_fixing takes as the start
        // of the work.
        if (walk_towards(p, &x, &y)) {
            change_state(p, inspecting ? PEEP_STATE_INSPECTING : PEEP_STATE_FIXING);
            return;
        }
        // The height rises to the platform for the last 18 units of the walk; before that it is
        // the station's base height.
        const int remaining = std::abs(x - p.m_DestX) + std::abs(y - p.m_DestY);
        const int z =
            ride_get_station_height(*ride, p.m_CurrentStation) * 8 + (remaining < 19 ? platform_height(*ride) : 0);
        move_to(p, x, y, z);
        return;
    }
    default: change_state(p, PEEP_STATE_FALLING); return;
    }
}

// A bin or a garden: walk there, face it, do the job.
void garden_job(Peep& p, uint8_t action) {
    // Sets the mowing delay back on each update of the job.
    p.m_RideTime = 0;
    if (p.m_SubState == 0) {
        int x, y;
        if (!walk_towards(p, &x, &y)) {
            move_to(p, x, y, p.m_Z);
            return;
        }
        // A corner neighbour, 4 to 7, is faced as the side with the same low two bits: 6 turns the
        // member to direction 2.
        p.m_SpriteDirection = uint8_t((p.m_StateVar & 3) * 8);
        start_action(p, action);
        p.m_SubState = 1;
        return;
    }
    const bool done = action_done(p);
    const int x = tile_x(p), y = tile_y(p);
    if (action == ACTION_EMPTY_BIN) {
        TileElement* path = path_at(x, y, p.m_NextZ);
        const int side = p.m_StateVar & 3;
        // Only a side not yet at 3 is emptied, so the action's end does not count the same bin
        // again. The path is looked up anew, since it may have gone during the job.
        if (path && effect_due(p, done, 11) && ((path_element_get_addition_status(path) >> (2 * side)) & 3) != 3) {
            // Both bits of the side are set and the others kept: for side 1 this adds 0x0C.
            path_element_set_addition_status(path, path_element_get_addition_status(path) | (3 << (2 * side)));
            invalidate_tile(x, y);
            staff_add_to_counter(p, STAFF_COUNTER_BINS);
        }
    } else if (done) {
        const int d = p.m_StateVar & 7;
        const int nx = x + TILE_DX[d], ny = y + TILE_DY[d];
        if (inside_map(nx, ny)) {
            // One watering serves each thirsty plant on that tile near the member's height,
            // whatever its age, and each of them adds one to the counter.
            for (TileElement* e = map_get_first_element_at(nx, ny); e; e = map_next_element(e)) {
                if (!scenery_needs_water(e, p.m_NextZ, -1))
                    continue;
                small_scenery_element_set_age(e, 0);
                invalidate_tile(nx, ny);
                staff_add_to_counter(p, STAFF_COUNTER_GARDENS);
            }
        }
    }
    if (done)
        end_garden_job(p);
}

}  // namespace

// ---- Walk handlers ----

const uint8_t* staff_repair_steps(int reason, bool inspecting) {
    // A reason outside 0 to 7 also gets the inspection row, so the table is read only within its
    // nine rows.
    return REPAIR_STEPS[inspecting || reason < 0 || reason > 7 ? INSPECTION_ROW : reason];
}

int staff_choose_direction(Peep& staff) {
    switch (staff.m_RidesRidden) {
    case STAFF_TYPE_HANDYMAN: return staff_handyman_choose_direction(staff);
    case STAFF_TYPE_MECHANIC: return staff_mechanic_choose_direction(staff);
    case STAFF_TYPE_SECURITY: return staff_security_choose_direction(staff);
    case STAFF_TYPE_ENTERTAINER: return staff_entertainer_choose_direction(staff);
    default: return 0;
    }
}

int staff_handyman_choose_direction(Peep& p) {
    if (p.m_RideTime < 255)
        ++p.m_RideTime;
    // Has to run before staff_handyman_find_grass, which is given no mask and takes it from
    // staff_allowed_directions.
    const uint8_t allowed = staff_get_allowed_directions(p, tile_x(p), tile_y(p));
    const int preferred = staff_handyman_litter_aim(p);
    // Grass is looked for only when there is no litter to aim at.
    if (preferred < 0) {
        const uint8_t grass = staff_handyman_find_grass(p);
        if (grass != 255 && set_step(p, grass))
            return 1;
    }
    if (on_path(p)) {
        const TileElement* path = path_at(tile_x(p), tile_y(p), p.m_NextZ);
        if (path == nullptr)
            return 0;
        const int h = path_element_get_edges(path) & allowed;
        if (h != 0) {
            int d;
            if (preferred >= 0 && (h & (1 << preferred)))
                d = rand16() > 6552 ? preferred : pick_among(h);
            else
                d = pick_among(drop_way_back(p, h));
            if (set_step(p, d))
                return 1;
        }
    }
    // Also reached from a path when none of its edges is allowed, so the handyman may step off it
    // onto the land.
    return step_handyman_land(p, allowed);
}

uint8_t staff_handyman_find_grass(Peep& p) {
    if (!(p.m_TargetTimer & STAFF_ORDER_MOW) || p.m_RideTime < 12)
        return 255;
    const int x = tile_x(p), y = tile_y(p);
    if (on_path(p)) {
        const TileElement* surface = map_get_surface_element_at(x, y);
        const TileElement* path = path_at(x, y, p.m_NextZ);
        // From a path he may go onto the grass only where the path lies directly on the land: the
        // same height here, and the matching slope below.
        if (surface == nullptr || path == nullptr || tile_element_get_base(surface) != p.m_NextZ)
            return 255;
        const int slope = surface_element_get_slope(surface) & 0x1F;
        const int wanted = path_element_is_sloped(path) ? PATH_SLOPE_LAND[path_element_get_slope_direction(path)] : 0;
        if (slope != wanted)
            return 255;
    }
    const uint8_t allowed = staff_allowed_directions();
    const uint32_t r = game_random();
    for (int i = 0; i < 4; ++i) {
        const int d = int((r + uint32_t(i)) & 3);
        const int nx = x + TILE_DX[d], ny = y + TILE_DY[d];
        if (!(allowed & (1 << d)) || !inside_map(nx + 16, ny + 16))
            continue;
        const TileElement* s = map_get_surface_element_at(nx, ny);
        // Grass more than 2 height units above or below the member is passed over.
        if (s && surface_element_get_style(s) == SURFACE_STYLE_GRASS &&
            std::abs(tile_element_get_base(s) - p.m_NextZ) <= 2 && (surface_element_get_grass(s) & 6) != 0)
            return uint8_t(d);
    }
    return 255;
}

int staff_mechanic_choose_direction(Peep& p) {
    const uint8_t allowed = staff_get_allowed_directions(p, tile_x(p), tile_y(p));
    if (!on_path(p))
        return mechanic_on_land(p);
    const TileElement* path = path_at(tile_x(p), tile_y(p), p.m_NextZ);
    if (path == nullptr)
        return 0;
    int edges = path_element_get_edges(path);
    // The patrol area binds a mechanic only when he is not on the way to a ride.
    if (!answering(p))
        edges &= allowed;
    if (edges == 0)
        return mechanic_on_land(p);
    edges = drop_way_back(p, edges);
    if (bit_count(edges) == 1) {
        // With one way to go there is nothing to choose. Only in sub-state 2 does a mechanic on a
        // call still ask the pathfinder there; sub-state 3 then spares him that on later tiles of
        // this kind.
        if (!(answering(p) && p.m_SubState == 2))
            return set_step(p, only_direction(edges)) ? 1 : mechanic_on_land(p);
        p.m_SubState = 3;
    }
    int d = -1;
    int gx, gy, gz;
    const TileElement* goal = nullptr;
    // On a wide path no goal is set, so the direction is random there.
    if (answering(p) && !path_element_is_wide(path))
        goal = mechanic_goal(p, &gx, &gy, &gz);
    if (goal != nullptr) {
        // On the tile in front of the ride the pathfinder is not needed: the element's own
        // direction leads in.
        if (tile_x(p) == gx && tile_y(p) == gy && p.m_NextZ == gz) {
            d = entrance_element_get_direction(goal);
        } else {
            // The pathfinder reads its goal from this shared record, so the fields are set anew
            // before each call.
            g_PeepPathfind.m_GoalX = uint16_t(gx);
            g_PeepPathfind.m_GoalY = uint16_t(gy);
            g_PeepPathfind.m_GoalZ = uint8_t(gz);
            g_PeepPathfind.m_QueueRule = 0;
            g_PeepPathfind.m_QueueRide = 255;
            const uint8_t found = peep_pathfind_direction(p, p.m_NextX, p.m_NextY, p.m_NextZ);
            if (found != PATHFIND_NO_DIRECTION)
                d = found & 3;
        }
    }
    // Reached without a goal or when the pathfinder finds no way.
    if (d < 0)
        d = mechanic_random_pick(p, edges);
    return set_step(p, d) ? 1 : mechanic_on_land(p);
}

namespace {

// Stays on allowed path edges and turns back only at a dead end; with no edge left it crosses open
// land, where the allowed directions are not looked at.
int security_or_entertainer(Peep& p) {
    const uint8_t allowed = staff_get_allowed_directions(p, tile_x(p), tile_y(p));
    if (on_path(p)) {
        const TileElement* path = path_at(tile_x(p), tile_y(p), p.m_NextZ);
        if (path == nullptr)
            return 0;
        const int edges = path_element_get_edges(path) & allowed;
        if (edges != 0) {
            const int choices = drop_way_back(p, edges);
            const int d = bit_count(choices) == 1 ? only_direction(choices) : pick_among(choices);
            if (set_step(p, d))
                return 1;
        }
    }
    return step_open_land(p, game_random());
}

}  // namespace

int staff_security_choose_direction(Peep& p) { return security_or_entertainer(p); }

int staff_entertainer_choose_direction(Peep& p) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Each of the two chances succeeds for 8193 of 65536 draws, about one in eight, and needs
        // an idle member, so a wave just started rules out the second action.
        if (rand16() < 8193 && p.m_Action >= PEEP_ACTION_NONE_IDLE) {
            start_action(p, attempt == 0 ? ACTION_WAVE : ACTION_JOY);
            staff_entertainer_find_guests(p);
        }
    }
    return security_or_entertainer(p);
}

void staff_entertainer_find_guests(Peep& p) {
    peep_for_each([&](SpriteRecord& sprite) {
        Peep& guest = *peep_of(&sprite);
        if (guest.m_PeepType != PEEP_TYPE_GUEST || guest.m_X == SPRITE_LOCATION_NULL)
            return;
        // The reach is a box, 96 units each way in x and y and 48 in height, not a circle.
        if (std::abs(guest.m_Z - p.m_Z) > 48 || std::abs(guest.m_X - p.m_X) > 96 || std::abs(guest.m_Y - p.m_Y) > 96)
            return;
        if (guest.m_State == PEEP_STATE_QUEUING) {
            // Takes 200 off the waiting time without going below 0: 500 becomes 300 and 150
            // becomes 0.
            guest.m_TimeInQueue = uint16_t(guest.m_TimeInQueue < 200 ? 0 : guest.m_TimeInQueue - 200);
            guest.m_HappinessTarget = cheer(guest.m_HappinessTarget, 3);
        } else if (guest.m_State == PEEP_STATE_WALKING) {
            guest.m_HappinessTarget = cheer(guest.m_HappinessTarget, 4);
        }
    });
}

// ---- States ----

void staff_update_patrolling(Peep& p) {
    if (!peep_check_still_on_path(p))
        return;
    peep_walk_step(p);
    if (!(peep_walk_result() & PEEP_WALK_ARRIVED))
        return;
    // The walk step can change the member's state or take it off the people list, so both are
    // tested again before a job is looked for.
    if (p.m_List != SPRITE_LIST_PEOPLE || p.m_State != PEEP_STATE_PATROLLING)
        return;
    if (!on_path(p)) {
        const TileElement* surface = map_get_surface_element_at(tile_x(p), tile_y(p));
        // The level is in steps of 16 units, so 7 means height 112, and 0 means there is no water.
        const int water = surface ? surface_element_get_water_level(surface) * 16 : 0;
        if (water != 0) {
            // Lifted to the water's surface first, so that the fall starts there and not at the
            // bottom.
            move_to(p, p.m_X, p.m_Y, water);
            change_state(p, PEEP_STATE_FALLING);
            return;
        }
    }
    if (p.m_RidesRidden == STAFF_TYPE_HANDYMAN)
        try_handyman_jobs(p);
}

void staff_update_mowing(Peep& p) {
    // A point already reached leads straight to the next within the same update; the guard bounds
    // that.
    for (int guard = 0; guard <= MOWING_POINT_COUNT; ++guard) {
        int x, y;
        if (!walk_towards(p, &x, &y)) {
            // The height is taken from the land at the new position, so the member follows a slope
            // while mowing.
            land_get_height_and_slope(x, y);
            move_to(p, x, y, g_LandHeightAtPoint);
            return;
        }
        // m_StateVar counts the points reached and is also the index of the next one: after point
        // 0 it is 1.
        const int reached = ++p.m_StateVar;
        if (reached == 1)
            peep_set_activity_sprite(p, ACTIVITY_MOWING);
        if (reached == MOWING_CUT_AT) {
            if (TileElement* surface = map_get_surface_element_at(tile_x(p), tile_y(p))) {
                if (surface_element_get_style(surface) == SURFACE_STYLE_GRASS) {
                    // Clears the low three bits, so the tests with mask 6 no longer choose this
                    // tile, and keeps the others.
                    surface_element_set_grass(surface, surface_element_get_grass(surface) & ~7);
                    invalidate_tile(tile_x(p), tile_y(p));
                }
            }
            staff_add_to_counter(p, STAFF_COUNTER_LAWNS);
        }
        if (reached >= MOWING_POINT_COUNT) {
            end_garden_job(p);
            return;
        }
        set_destination(p, tile_x(p) + MOWING_POINTS[reached].m_X, tile_y(p) + MOWING_POINTS[reached].m_Y, 3);
    }
}

void staff_update_sweeping(Peep& p) {
    p.m_RideTime = 0;
    // Looks at the step the previous update left, before walk_towards advances the action.
    if (p.m_Action == ACTION_SWEEP && p.m_ActionStep == 8) {
        litter_remove_near(p.m_X, p.m_Y, p.m_Z);
        staff_add_to_counter(p, STAFF_COUNTER_LITTER);
    }
    int x, y;
    if (!walk_towards(p, &x, &y)) {
        // The sprite moves only on the way to the litter; during the sweep itself it stays where
        // it is.
        if (p.m_Action >= PEEP_ACTION_NONE_IDLE)
            move_to(p, x, y, peep_get_height_at(p, x, y));
        return;
    }
    // The first arrival makes this 1 and starts the sweep. When that action is over walk_towards
    // reports true again, and 2 ends the job.
    if (++p.m_StateVar >= 2) {
        end_garden_job(p);
        return;
    }
    start_action(p, ACTION_SWEEP);
}

void staff_update_emptying_bin(Peep& p) { garden_job(p, ACTION_EMPTY_BIN); }
void staff_update_watering(Peep& p) { garden_job(p, ACTION_WATER); }
void staff_update_answering(Peep& p) { heading_to_ride(p, false); }
void staff_update_heading_to_inspect(Peep& p) { heading_to_ride(p, true); }

void staff_update_fixing(Peep& p) {
    Ride* ride = ride_get_used(p.m_CurrentRide);
    if (ride == nullptr || p.m_CurrentStation >= RIDE_STATION_COUNT) {
        change_state(p, PEEP_STATE_FALLING);
        return;
    }
    const bool inspecting = p.m_State == PEEP_STATE_INSPECTING;
    // The row is looked up on each update, so the ride's current breakdown reason decides the
    // remaining steps.
    const uint8_t* row = staff_repair_steps(ride->m_BreakdownReason, inspecting);
    int step = p.m_SubState;
    // m_SubState 0 marks the first update of the job: the ride is set to being fixed, for an
    // inspection too, and the first step is started.
    if (step == 0) {
        ride->m_MechanicStatus = RIDE_MECHANIC_FIXING;
        ride->m_WindowRefresh |= RIDE_REFRESH_MAINTENANCE;
        step = advance_repair(p, *ride, row, 0);
    } else if (run_repair_step(p, *ride, step)) {
        step = advance_repair(p, *ride, row, step);
    }
    // Step 0 means the row is finished. A member that has left the people list during a step keeps
    // its state.
    if (step == 0 && p.m_List == SPRITE_LIST_PEOPLE)
        change_state(p, PEEP_STATE_FALLING);
}
