// The choice of a target ride: candidates seen around the guest (or the whole park with a
// map), each judged by the decision in thinking mode, and the best one headed for.
#include "game/peeps/peep_choice.h"

#include <bitset>
#include <cstdlib>

#include "game/core/GameState.h"
#include "game/core/sprite_types.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/peeps/peep_action.h"
#include "game/peeps/peep_ride_decision.h"
#include "game/peeps/peep_types.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"

namespace {

constexpr uint16_t WINDOW_UPDATE_PERSON_TARGET = 2967;
constexpr int RIDE_TYPE_FIRST_AID = 48;
constexpr int LOOK_RADIUS = 10;
constexpr uint32_t FOOD_OR_DRINK_LOW = 0x36BA3E0;
constexpr uint32_t FOOD_OR_DRINK_HIGH = 0x11FF78;
// A current target with one of these flags already serves a need; peep_pick_facility tests for
// that before it looks for another.
constexpr uint32_t SERVES_NEEDS = RIDE_TYPE_FLAG_SELLS_FOOD | RIDE_TYPE_FLAG_SELLS_DRINKS | RIDE_TYPE_FLAG_IS_TOILET;

using RideSet = std::bitset<256>;

bool carries_food_or_drink(const Peep& guest) {
    return (guest.m_ItemsLow & FOOD_OR_DRINK_LOW) || (guest.m_ItemsHigh & FOOD_OR_DRINK_HIGH);
}
bool has_map(const Peep& guest) { return (guest.m_ItemsLow & (1u << SHOP_ITEM_MAP)) != 0; }
// The searches below work from m_X and m_Y, which mean nothing while m_X holds the null location,
// so the public functions test this before they search.
bool on_map(const Peep& guest) { return guest.m_X != SPRITE_LOCATION_NULL; }

// Rides with track on the 21 x 21 tiles around the guest.
RideSet rides_seen(const Peep& guest) {
    RideSet seen;
    // The window starts ten tiles before the guest's own. At x 1000, which is tile 31, this gives
    // (1000 - 320) / 32 = 21, so tx runs from 21 to 41.
    const int x0 = ((guest.m_X & ~16) - LOOK_RADIUS * 32) / 32;
    const int y0 = ((guest.m_Y & ~16) - LOOK_RADIUS * 32) / 32;
    for (int ty = y0; ty <= y0 + 2 * LOOK_RADIUS; ++ty) {
        for (int tx = x0; tx <= x0 + 2 * LOOK_RADIUS; ++tx) {
            const int wx = tx * 32;
            const int wy = ty * 32;
            // Near an edge the window hangs over the map. Tile 255 at 8160 still passes, tile 256
            // at 8192 does not.
            if (wx < 0 || wy < 0 || wx > 8190 || wy > 8190)
                continue;
            for (TileElement* e = map_get_first_element_at(wx, wy); e; e = map_next_element(e))
                if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK)
                    seen.set(size_t(track_element_get_ride(e)));
        }
    }
    return seen;
}

// Callers rule out RIDE_INDEX_NONE first. The path goal is overwritten so that nothing of an
// earlier target's goal stays behind.
void head_for(Peep& guest, int ride) {
    guest.m_TargetRide = uint8_t(ride);
    guest.m_TargetTimer = 200;
    guest.m_PathGoal = {0xFF, 0xFF, 0xFF, 0xFF};
    post_window_update(WINDOW_UPDATE_PERSON_TARGET, guest.m_Index);
    guest.m_NoTargetCounter = 0;
}

// The accepted candidate whose first station is nearest; the lower index on a tie.
int nearest(Peep& guest, const RideSet& candidates) {
    int best = RIDE_INDEX_NONE;
    int best_distance = 0;
    for (int i = 0; i < RIDE_COUNT; ++i) {
        // A refused ride drops out here, however near it is, so the result may be a farther one or
        // RIDE_INDEX_NONE.
        if (!candidates.test(size_t(i)) || !peep_decide_ride(guest, i, 0, PEEP_DECIDE_CHOOSING))
            continue;
        const Ride* ride = ride_get_used(i);
        if (ride == nullptr)
            continue;
        // The start packs tile x in the low byte and tile y in the high one: 0x0A05 is tile (5,
        // 10), or map position (160, 320). From (200, 300) the distance is 40 + 20 = 60, the sum
        // along both axes.
        const uint16_t start = ride->m_StationStarts[0];
        const int distance = std::abs((start & 0xFF) * 32 - guest.m_X) + std::abs((start >> 8) * 32 - guest.m_Y);
        if (best == RIDE_INDEX_NONE || distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

bool can_look_for_service(const Peep& guest) {
    const uint8_t s = guest.m_State;
    return (s == PEEP_STATE_WALKING || s == PEEP_STATE_SITTING || s == PEEP_STATE_WATCHING) && on_map(guest);
}

}  // namespace

void peep_pick_ride(Peep& guest) {
    // A guest that already has a target keeps it: this function fills an empty target and does not
    // replace one.
    if (guest.m_State != PEEP_STATE_WALKING || !on_map(guest) || guest.m_TargetRide != RIDE_INDEX_NONE ||
        (guest.m_PeepFlags & PEEP_FLAG_LEAVING_PARK) || carries_food_or_drink(guest))
        return;
    RideSet candidates;
    if (has_map(guest)) {
        // With a map, rides already ridden are left out by their bit in the mask; ride 19 is bit 3
        // of byte 2.
        for (int i = 0; i < RIDE_COUNT; ++i)
            if (ride_get_used(i) != nullptr && !(guest.m_RidesRiddenMask[i >> 3] & (1u << (i & 7))))
                candidates.set(size_t(i));
    } else {
        // Without a map no ridden test is made here, and what is seen goes on to the decision as
        // it is.
        candidates = rides_seen(guest);
    }
    int best = RIDE_INDEX_NONE;
    // Starting below zero lets a rated ride with excitement 0 still be chosen.
    int best_excitement = -1;
    for (int i = 0; i < RIDE_COUNT; ++i) {
        if (!candidates.test(size_t(i)))
            continue;
        const Ride* ride = ride_get_used(i);
        if (ride == nullptr || (ride->m_Lifecycle & RIDE_LIFECYCLE_QUEUE_FULL) ||
            ride_type_is_stall_or_facility(ride->m_Type))
            continue;
        if (!peep_decide_ride(guest, i, 0, PEEP_DECIDE_CHOOSING))
            continue;
        // Unrated rides are never chosen; the later ride wins a tie.
        if (ride->m_Excitement == RIDE_RATING_NONE || int(ride->m_Excitement) < best_excitement)
            continue;
        // With ratings 500, 620 and 620 at rides 3, 7 and 9, ride 9 ends up as the best.
        best = i;
        best_excitement = ride->m_Excitement;
    }
    if (best == RIDE_INDEX_NONE)
        return;
    head_for(guest, best);
    // The map is read after a target is set, and just by a guest whose action value is
    // PEEP_ACTION_NONE_IDLE or above; a lower one marks an action that is not cut short.
    if (has_map(guest) && guest.m_Action >= PEEP_ACTION_NONE_IDLE) {
        SpriteRecord& s = *reinterpret_cast<SpriteRecord*>(&guest);
        peep_start_action(s, PEEP_ACTION_READ_MAP);
        peep_update_action_sprite(&s);
    }
}

void peep_pick_stall(Peep& guest, int ride_type) {
    if (!can_look_for_service(guest))
        return;
    // A target of the wanted type stays, so repeated calls do not make the guest switch between
    // two of them. A target of another type can be replaced.
    if (const Ride* target = ride_get_used(guest.m_TargetRide))
        if (target->m_Type == ride_type)
            return;
    RideSet candidates;
    // The full set stands for seeing the whole park. A first-aid room has to lie within the window
    // even when the guest has a map.
    const RideSet seen = has_map(guest) && ride_type != RIDE_TYPE_FIRST_AID ? RideSet().set() : rides_seen(guest);
    for (int i = 0; i < RIDE_COUNT; ++i) {
        const Ride* ride = ride_get_used(i);
        if (ride != nullptr && ride->m_Type == ride_type && seen.test(size_t(i)))
            candidates.set(size_t(i));
    }
    const int best = nearest(guest, candidates);
    if (best != RIDE_INDEX_NONE)
        head_for(guest, best);
}

void peep_pick_facility(Peep& guest, uint32_t flags) {
    if (!can_look_for_service(guest) || (guest.m_PeepFlags & PEEP_FLAG_LEAVING_PARK))
        return;
    // With food or drink in hand, a guest already bound for a place that serves a need keeps that
    // target. A search for a toilet alone skips this test and may replace it.
    if (flags != RIDE_TYPE_FLAG_IS_TOILET && carries_food_or_drink(guest))
        if (const Ride* target = ride_get_used(guest.m_TargetRide))
            if (ride_type_flags(target->m_Type) & SERVES_NEEDS)
                return;
    RideSet candidates;
    const RideSet seen = has_map(guest) ? RideSet().set() : rides_seen(guest);
    for (int i = 0; i < RIDE_COUNT; ++i) {
        const Ride* ride = ride_get_used(i);
        if (ride != nullptr && (ride_type_flags(ride->m_Type) & flags) && seen.test(size_t(i)))
            candidates.set(size_t(i));
    }
    const int best = nearest(guest, candidates);
    if (best != RIDE_INDEX_NONE)
        head_for(guest, best);
}
