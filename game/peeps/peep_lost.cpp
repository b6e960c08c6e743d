/*
 * Keeps a walking guest's patience counters and scans the map for sights. The three checks change
 * the guest in place: each counts calls, not time, and the two timeouts share m_TargetTimer. The
 * sight search goes outward tile by tile, testing the wall in between first, then the tile's
 * elements, and stops at the first sight or obstruction. The last function sends people who sit or
 * watch on a tile back to walking.
 */
#include "game/peeps/peep_lost.h"

#include "game/core/GameState.h"
#include "game/core/game_random.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/plugin_types.h"
#include "game/map/tile_element.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_thought.h"
#include "game/peeps/peep_walk.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"

namespace {

constexpr uint8_t THOUGHT_LOST = 16;
constexpr uint8_t THOUGHT_GIVE_UP_RIDE = 23;
constexpr uint8_t THOUGHT_CANT_FIND_EXIT = 27;
constexpr uint8_t LOST_COUNT_LIMIT = 254;
// Restarting at 230 leaves 24 counted steps to 254; as every second call counts, the thought
// returns after 48 calls.
constexpr uint8_t LOST_COUNT_RESTART = 230;
constexpr uint8_t LEAVING_TIMER_RESTART = 90;
constexpr uint8_t WALL_GLASS = 0x02;  // wall flags A: two-sided glass, seen through
constexpr uint8_t LARGE_SCENERY_WORTH_WATCHING = 0x10;
constexpr int DX[4] = {-32, 0, 32, 0};
constexpr int DY[4] = {0, 32, 0, -32};

void lower_happiness_target(Peep& guest, int by) {
    // Compared before subtracting so the unsigned byte can't wrap: 20 lowered by 30 gives 0, not
    // 246.
    guest.m_HappinessTarget = uint8_t(guest.m_HappinessTarget < by ? 0 : guest.m_HappinessTarget - by);
}

bool wall_is_see_through(const TileElement* wall) {
    const int slot = wall_element_get_slot(wall);
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_WALL, slot);
    // With no record, or one too short to hold the fixed part, the flags aren't read and the wall
    // counts as solid.
    if (data == nullptr || plugin_slot_length(OBJECT_TYPE_WALL, slot) < OBJECT_RECORD_BYTES[OBJECT_TYPE_WALL])
        return false;
    return (data[WALL_FLAGS] & WALL_GLASS) != 0;
}

bool large_scenery_worth_watching(const TileElement* e) {
    const int slot = large_scenery_element_get_slot(e);
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_LARGE_SCENERY, slot);
    if (data == nullptr ||
        plugin_slot_length(OBJECT_TYPE_LARGE_SCENERY, slot) < OBJECT_RECORD_BYTES[OBJECT_TYPE_LARGE_SCENERY])
        return false;
    return (data[LARGE_SCENERY_FLAGS] & LARGE_SCENERY_WORTH_WATCHING) != 0;
}

// A solid wall on `edge` of the tile of (x, y) between heights low and high.
bool wall_blocks(int x, int y, int edge, int z, int below, int above) {
    // A wall blocks when its base is under z + below and its top over z + above: with z 14, below
    // 4 and above 1, a base up to 17 and a top from 16.
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_WALL || wall_element_get_edge(e) != edge)
            continue;
        if (wall_is_see_through(e))
            continue;
        if (tile_element_get_base(e) < z + below && tile_element_get_clearance(e) > z + above)
            return true;
    }
    return false;
}

// 1 sight found, 0 nothing here, -1 the view ends here (blocked, or a ride not to watch).
int look_at_tile(int x, int y, int z, int band, uint8_t* out_ride, uint8_t* out_kind, bool blockers) {
    // Sights are sought in a first pass over the whole tile, so a solid element stored earlier in
    // it can't hide one. The outputs are written only when 1 is returned.
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
        if (tile_element_get_clearance(e) + 1 < z || tile_element_get_base(e) > z + band)
            continue;
        const int kind = tile_element_get_kind(e);
        if (kind == TILE_ELEMENT_KIND_LARGE_SCENERY && large_scenery_worth_watching(e)) {
            *out_ride = RIDE_INDEX_NONE;
            *out_kind = tile_element_get_clearance(e) > z + 7 ? PEEP_WATCH_TALL : 0;
            return 1;
        }
        if (kind == TILE_ELEMENT_KIND_TRACK && ride_is_worth_watching(e)) {
            const int index = track_element_get_ride(e);
            const Ride* ride = ride_get_used(index);
            if (ride == nullptr)
                continue;
            const bool tall = tile_element_get_clearance(e) >= z + 9;
            // An unrated ride is a sight only while not open; a rated one must be open and not
            // broken down. Otherwise the view ends at it.
            if (ride->m_Excitement == RIDE_RATING_NONE) {
                if (ride->m_Status == RIDE_STATUS_OPEN)
                    return -1;
                *out_kind = uint8_t(PEEP_WATCH_UNRATED | (tall ? PEEP_WATCH_TALL : 0));
            } else {
                if (ride->m_Status != RIDE_STATUS_OPEN || (ride->m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN))
                    return -1;
                *out_kind = tall ? PEEP_WATCH_TALL : 0;
            }
            *out_ride = uint8_t(index);
            return 1;
        }
    }
    if (!blockers)
        return 0;
    // Whatever overlaps the height band now ends the view, except ground, paths and see-through
    // walls; a solid wall does so on whichever edge it stands.
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e)) {
        if (tile_element_get_clearance(e) + 1 < z || tile_element_get_base(e) > z + band)
            continue;
        const int kind = tile_element_get_kind(e);
        if (kind == TILE_ELEMENT_KIND_SURFACE || kind == TILE_ELEMENT_KIND_PATH)
            continue;
        if (kind == TILE_ELEMENT_KIND_WALL && wall_is_see_through(e))
            continue;
        return -1;
    }
    return 0;
}

}  // namespace

// ---- Lost and timed-out guests ----

void peep_check_lost(Peep& guest) {
    if (guest.m_PeepFlags & PEEP_FLAG_LOST) {
        peep_insert_thought(guest, THOUGHT_LOST, 255);
        guest.m_HappinessTarget = 0;
        return;
    }
    if (g_GameState.m_Park.m_GuestValues.m_RidesInUse < 2)
        return;
    // The bit flips on each call, and only calls that set it go on to the counter.
    guest.m_PeepFlags ^= PEEP_FLAG_LOST_CHECK_TOGGLE;
    if ((guest.m_PeepFlags & PEEP_FLAG_LOST_CHECK_TOGGLE) == 0)
        return;
    if (++guest.m_NoTargetCounter >= LOST_COUNT_LIMIT) {
        guest.m_NoTargetCounter = LOST_COUNT_RESTART;
        peep_insert_thought(guest, THOUGHT_LOST, 255);
        guest.m_HappinessTarget = 0;
    }
}

void peep_check_target_timeout(Peep& guest) {
    if (guest.m_TargetRide == RIDE_INDEX_NONE)
        return;
    // Tested before the count goes down: a guest at 60 has the thought now and again 30 calls
    // later, and drops the ride at the end of the 60th call.
    if (guest.m_TargetTimer == 60 || guest.m_TargetTimer == 30) {
        peep_insert_thought(guest, THOUGHT_GIVE_UP_RIDE, guest.m_TargetRide);
        lower_happiness_target(guest, 30);
    }
    --guest.m_TargetTimer;
    if (guest.m_TargetTimer == 0) {
        guest.m_TargetRide = RIDE_INDEX_NONE;
        post_window_update(WINDOW_UPDATE_PERSON, guest.m_Index);
    }
}

void peep_check_leaving_timeout(Peep& guest) {
    if ((guest.m_PeepFlags & PEEP_FLAG_LEAVING_PARK) == 0)
        return;
    // At 1 the thought comes and the timer then wraps to 90, so it repeats every 90 calls.
    if (guest.m_TargetTimer == 1) {
        peep_insert_thought(guest, THOUGHT_CANT_FIND_EXIT, 255);
        lower_happiness_target(guest, 30);
    }
    --guest.m_TargetTimer;
    if (guest.m_TargetTimer == 0)
        guest.m_TargetTimer = LEAVING_TIMER_RESTART;
}

// ---- Sights ----

int ride_is_worth_watching(const TileElement* track) {
    const Ride* ride = ride_get_used(track_element_get_ride(track));
    if (ride == nullptr || ride_type_class(ride->m_Type) != RIDE_CLASS_RIDE)
        return 0;
    // An unrated ride reads 0xFFFF here, so a ride being tested is worth a look.
    if (ride->m_Excitement > 469 || ride->m_Intensity > 449)
        return 1;
    return 0;
}

int peep_find_something_to_watch(const Peep& guest, int direction, uint8_t* out_ride, uint8_t* out_kind) {
    const int d = direction & 3;
    const int z = guest.m_NextZ;
    int x = guest.m_NextX & ~31;
    int y = guest.m_NextY & ~31;
    // The edge the guest looks across on its own tile comes first; that tile's contents are never
    // searched.
    if (wall_blocks(x, y, d, z, 4, 1))
        return 0;
    struct Step {
        int m_WallBelow;
        int m_WallAbove;
        int m_Band;
    };
    // The band widens with distance: for z 14, bases up to 20, 22 and 24 are looked at.
    constexpr Step STEPS[3] = {{4, 1, 6}, {6, 0, 8}, {8, 0, 10}};
    for (int i = 0; i < 3; ++i) {
        x += DX[d];
        y += DY[d];
        if (x < 0 || y < 0 || x >= 8192 || y >= 8192)
            return 0;
        const Step& s = STEPS[i];
        // `d ^ 2` is the opposite edge, the side of the new tile that faces the guest.
        if (wall_blocks(x, y, d ^ 2, z, s.m_WallBelow, s.m_WallAbove))
            return 0;
        // The third tile needs no blocker pass, since nothing beyond it is looked at.
        const int seen = look_at_tile(x, y, z, s.m_Band, out_ride, out_kind, i < 2);
        if (seen != 0)
            return seen > 0 ? 1 : 0;
    }
    return 0;
}

// ---- Seated and watching guests on a changed path ----

void peep_reset_seated_and_watching(int x, int y, int z) {
    if (x < 0 || y < 0 || x >= 8192 || y >= 8192)
        return;
    uint16_t at = sprite_first_on_tile(x, y);
    for (int steps = 0; at != SPRITE_INDEX_NONE && steps < SPRITE_SLOT_COUNT; ++steps) {
        SpriteRecord* sprite = sprite_get(at);
        // The next index is taken before the person is changed, and the step limit ends the walk
        // even if the links form a loop.
        at = sprite->m_NextInTile;
        if (sprite->m_Kind != SPRITE_KIND_PERSON || sprite->m_List != SPRITE_LIST_PEOPLE)
            continue;
        Peep& p = *peep_of(sprite);
        // Heights must match exactly, so people on a path above or below stay as they are.
        if ((p.m_State != PEEP_STATE_WATCHING && p.m_State != PEEP_STATE_SITTING) || p.m_Z != z)
            continue;
        peep_set_state(p, PEEP_STATE_WALKING);
        // The tile's centre: x 100 gives 96, then 112.
        p.m_DestX = int16_t((x & ~31) | 16);
        p.m_DestY = int16_t((y & ~31) | 16);
        p.m_DestTolerance = 5;
        peep_update_action_sprite(p);
    }
}
