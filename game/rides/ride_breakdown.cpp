// Breakdowns, inspections and the mechanics sent to them.
#include "game/rides/ride_breakdown.h"

#include "game/core/GameState.h"
#include "game/core/game_random.h"
#include "game/core/game_text.h"
#include "game/core/news.h"
#include "game/map/land_ownership.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/staff_patrol.h"
#include "game/peeps/staff_types.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_object.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_nav.h"
#include "game/rides/vehicle.h"
#include "game/rides/vehicle_motion.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

// The position in this table is also the bit number in the mask of kinds that a ride type allows.
constexpr uint8_t BREAKDOWN_WEIGHTS[BREAKDOWN_KIND_COUNT] = {25, 12, 10, 13, 10, 6, 3, 3};
constexpr uint8_t BREAKDOWN_WEIGHT_BRAKES_IN_RAIN = 20;
// A ride object with this flag never breaks down.
constexpr uint32_t RIDE_OBJECT_FLAG_NO_BREAKDOWNS = 1u << 14;
// Brakes do not fail on a ride younger than this (months) or more reliable than this.
constexpr int BRAKES_MIN_AGE = 16;
// Reliability keeps its percentage in the high byte, so 12800 is 50 * 256, or 50 percent.
constexpr uint16_t BRAKES_MAX_RELIABILITY = 12800;

constexpr uint8_t STAFF_TYPE_MECHANIC = 1;
constexpr uint8_t MECHANIC_ORDER_INSPECT = 0x01;
constexpr uint8_t MECHANIC_ORDER_FIX = 0x02;
// Sub-state of a mechanic heading to an inspection from which it is at the ride.
constexpr uint8_t INSPECT_SUB_STATE_ARRIVED = 4;
// The staff slot table: flag bytes, then a 512-byte patrol bitmap per slot.
constexpr int STAFF_SLOT_COUNT = 200;
constexpr uint8_t STAFF_SLOT_IN_USE = 0x01;
constexpr uint8_t STAFF_SLOT_PATROL = 0x02;
constexpr int STAFF_PATROL_BYTES = 512;

// A train's cars are walked no further than this, so a damaged car chain cannot loop.
constexpr int CAR_WALK_LIMIT = 256;

constexpr uint32_t BREAKDOWN_FLAGS = RIDE_LIFECYCLE_BREAKDOWN_PENDING | RIDE_LIFECYCLE_BROKEN_DOWN;

void post_ride_news(const Ride& r, int ride, uint16_t text) {
    // The arguments are shared by all texts, so they are cleared before the ride's name goes in at
    // offset 0.
    game_text_args_clear(g_CommonFormatArgs);
    ride_set_name_args(r, g_CommonFormatArgs, 0);
    news_add_item(NEWS_TYPE_RIDE, text, uint32_t(ride));
}

// The car `car` of train `train`, null when either lies outside the ride's trains.
Vehicle* ride_car(const Ride& r, int train, int car) {
    // The ride's own train count is not enough as a limit, because a larger loaded value would
    // read past the m_Trains array.
    if (train >= r.m_NumTrains || train >= RIDE_TRAIN_COUNT)
        return nullptr;
    Vehicle* v = vehicle_get(r.m_Trains[train]);
    // Car 0 is the head of the train. A chain shorter than the requested position ends in null,
    // which the callers test for.
    for (int i = 0; v && i < car; ++i)
        v = vehicle_get(v->m_NextCar);
    return v;
}

// The ride's mechanic when the loaded index still names a staff mechanic.
Peep* ride_mechanic(const Ride& r) {
    // For staff, m_RidesRidden holds the staff type. The check is needed because the stored index
    // may by now belong to a guest or another kind of staff.
    Peep* m = peep_get(r.m_Mechanic);
    if (!m || m->m_PeepType != PEEP_TYPE_STAFF || m->m_RidesRidden != STAFF_TYPE_MECHANIC)
        return nullptr;
    return m;
}

// A loaded staff slot outside the table or not in use: the member is not sent to park land.
bool staff_slot_usable(const Peep& staff) {
    // For staff, m_TargetRide holds the slot number. Its range is tested first, since it then
    // indexes the flag table.
    return staff.m_TargetRide < STAFF_SLOT_COUNT &&
           (g_GameState.m_Park.m_StaffSlots.m_Flags[staff.m_TargetRide] & STAFF_SLOT_IN_USE) != 0;
}

bool is_park_land(int x, int y) {
    const TileElement* s = map_get_surface_element_at(x, y);
    return s && (surface_element_get_ownership(s) & OWNERSHIP_OWNED);
}

// Also used for exits, which share the entrance element kind; the height separates stacked ones.
const TileElement* entrance_at(int x, int y, int height) {
    for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e))
        if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_ENTRANCE && tile_element_get_base(e) == height)
            return e;
    return nullptr;
}

int abs_of(int v) { return v < 0 ? -v : v; }

}  // namespace

// Finds the spot beside the station's exit or entrance, then keeps the closest mechanic whose
// state, orders and patrol allow the job. It changes nothing; null means that the station cannot
// be reached or no one is available.
Peep* ride_find_mechanic_for(int ride, uint8_t station, bool inspection) {
    const Ride* r = ride_get_used(ride);
    if (!r || station >= RIDE_STATION_COUNT)
        return nullptr;
    // The exit is preferred, and the entrance serves only when the station has no exit.
    uint16_t tile = r->m_Exits[station];
    if (tile == RIDE_TILE_NONE)
        tile = r->m_Entrances[station];
    if (tile == RIDE_TILE_NONE)
        return nullptr;
    const int tx = (tile & 0xFF) * 32;
    const int ty = (tile >> 8) * 32;
    const TileElement* e = entrance_at(tx, ty, r->m_StationHeights[station]);
    if (!e)
        return nullptr;
    const DirectionStep step = DIRECTION_STEP[entrance_element_get_direction(e) & 3];
    // Going back one step from the element gives the neighbouring tile, and 16 moves to its
    // centre. For an element at (160, 320) with a step of (-32, 0), the spot is (208, 336).
    const int x = tx - step.m_X + 16;
    const int y = ty - step.m_Y + 16;
    // The slot and patrol tests apply only when this spot is on land the park owns; elsewhere they
    // are skipped for every mechanic.
    const bool park_land = is_park_land(x, y);
    Peep* best = nullptr;
    int best_distance = 0;
    peep_for_each([&](SpriteRecord& sprite) {
        Peep& m = *peep_of(&sprite);
        if (m.m_PeepType != PEEP_TYPE_STAFF || m.m_RidesRidden != STAFF_TYPE_MECHANIC || m.m_X == int16_t(0x8000))
            return;
        // An inspection takes only a patrolling mechanic. A breakdown may also take one who is on
        // the way to an inspection, as long as that mechanic has not arrived there.
        if (inspection) {
            if (m.m_State != PEEP_STATE_PATROLLING || !(m.m_TargetTimer & MECHANIC_ORDER_INSPECT))
                return;
        } else {
            const bool free = m.m_State == PEEP_STATE_PATROLLING ||
                              (m.m_State == PEEP_STATE_HEADING_TO_INSPECT && m.m_SubState < INSPECT_SUB_STATE_ARRIVED);
            if (!free || !(m.m_TargetTimer & MECHANIC_ORDER_FIX))
                return;
        }
        if (park_land && (!staff_slot_usable(m) || !staff_can_work_at(m, x, y)))
            return;
        const int dx = abs_of(m.m_X - x);
        const int dy = abs_of(m.m_Y - y);
        // The distance is the larger of the two axis differences: 96 and 40 count as 96. The
        // strict comparison keeps the earlier mechanic in the list on a tie.
        const int distance = dx > dy ? dx : dy;
        if (!best || distance < best_distance) {
            best = &m;
            best_distance = distance;
        }
    });
    return best;
}

namespace {

// Sends the nearest free mechanic to the station's exit (or entrance).
void call_mechanic(Ride& r, int ride) {
    const uint8_t station = r.m_InspectionStation;
    // Without a pending or actual breakdown the call can only be for an inspection, and this
    // decides both who qualifies and which state the mechanic gets.
    const bool inspection = !(r.m_Lifecycle & BREAKDOWN_FLAGS);
    Peep* best = ride_find_mechanic_for(ride, station, inspection);
    // With no one available the ride stays in the calling state, so a later breakdown update tries
    // again.
    if (!best)
        return;
    peep_leave_ride_count(*best);
    best->m_State = inspection ? PEEP_STATE_HEADING_TO_INSPECT : PEEP_STATE_ANSWERING;
    best->m_SubState = 0;
    peep_state_changed(*best);
    r.m_MechanicStatus = RIDE_MECHANIC_HEADING;
    r.m_WindowRefresh |= RIDE_REFRESH_MAINTENANCE;
    // The link is stored on both sides. ride_update_breakdown_state compares the mechanic's
    // m_CurrentRide with the ride, so a mechanic who was sent to another ride is noticed and a new
    // one is called.
    r.m_Mechanic = best->m_Index;
    best->m_CurrentRide = uint8_t(ride);
    best->m_CurrentStation = station;
}

}  // namespace

// The result 0 can mean station 0 or no exit at all, so it does not prove that the station has an
// exit.
uint8_t ride_first_station_with_exit(int ride) {
    const Ride* r = ride_get_used(ride);
    if (!r)
        return 0;
    for (uint8_t s = 0; s < RIDE_STATION_COUNT; ++s)
        if (r->m_Exits[s] != RIDE_TILE_NONE)
            return s;
    return 0;
}

uint8_t ride_choose_breakdown(int ride) {
    const Ride* r = ride_get_used(ride);
    if (!r)
        return BREAKDOWN_NONE;
    // A local copy, because rain replaces the weight of the brakes for this choice only.
    uint8_t weights[BREAKDOWN_KIND_COUNT];
    for (int k = 0; k < BREAKDOWN_KIND_COUNT; ++k)
        weights[k] = BREAKDOWN_WEIGHTS[k];
    if (g_GameState.m_Park.m_Climate.m_CurrentRain != 0)
        weights[BREAKDOWN_BRAKES_FAILED] = BREAKDOWN_WEIGHT_BRAKES_IN_RAIN;
    uint32_t mask = ride_type_breakdowns(r->m_Type);
    const RideObject* object = ride_object_record(r->m_Object);
    if (object && (object->Flags() & RIDE_OBJECT_FLAG_NO_BREAKDOWNS))
        mask = 0;
    int total = 0;
    for (int k = 0; k < BREAKDOWN_KIND_COUNT; ++k)
        if (mask & (1u << k))
            total += weights[k];
    // Returning before the draw means that a ride with no possible breakdown uses up no random
    // number.
    if (total == 0)
        return BREAKDOWN_NONE;
    // Scales the draw to 0 up to total - 1. With all kinds allowed and no rain the total is 82, so
    // a draw of 128 gives 41; taking off 25 and 12 leaves 4, which is below 10 and picks kind 2.
    int pick = int(game_random() & 0xFF) * total / 256;
    uint8_t kind = BREAKDOWN_NONE;
    for (int k = 0; k < BREAKDOWN_KIND_COUNT; ++k) {
        if (!(mask & (1u << k)))
            continue;
        if (pick < weights[k]) {
            kind = uint8_t(k);
            break;
        }
        pick -= weights[k];
    }
    // The brakes are ruled out only after being picked, and nothing is drawn again. A ride that
    // does not qualify gets no breakdown this time, and the odds of the other kinds do not rise.
    if (kind == BREAKDOWN_BRAKES_FAILED) {
        const bool blocks = (r->m_Mode == 34 || r->m_Mode == 36) && r->m_NumTrains > 1;
        if (blocks || ride_age_months(*r) < BRAKES_MIN_AGE || r->m_Reliability > BRAKES_MAX_RELIABILITY ||
            (r->m_Lifecycle & RIDE_LIFECYCLE_OPERATION_LOCKED))
            return BREAKDOWN_NONE;
    }
    return kind;
}

void ride_start_breakdown(int ride, uint8_t kind) {
    Ride* r = ride_get_used(ride);
    if (!r || kind >= BREAKDOWN_KIND_COUNT)
        return;
    // One breakdown at a time: a pending or current one is not replaced, and a crashed ride gets
    // none.
    if (r->m_Lifecycle & (BREAKDOWN_FLAGS | RIDE_LIFECYCLE_CRASHED))
        return;
    // An inspection that has reached the ride takes precedence over a new breakdown. If the
    // mechanic is still on the way, the breakdown goes ahead and the inspection is dropped below.
    if (r->m_Lifecycle & RIDE_LIFECYCLE_INSPECTION_DUE) {
        if (r->m_MechanicStatus == RIDE_MECHANIC_FIXING)
            return;
        if (r->m_MechanicStatus == RIDE_MECHANIC_HEADING) {
            const Peep* m = ride_mechanic(*r);
            if (m && m->m_State == PEEP_STATE_HEADING_TO_INSPECT && m->m_SubState == INSPECT_SUB_STATE_ARRIVED)
                return;
        }
    }
    r->m_Lifecycle = (r->m_Lifecycle & ~uint32_t(RIDE_LIFECYCLE_INSPECTION_DUE)) | RIDE_LIFECYCLE_BREAKDOWN_PENDING;
    r->m_BreakdownPending = kind;
    // Resetting the status to none matters: ride_update_breakdown_state turns a pending breakdown
    // into an actual one only from that state.
    r->m_MechanicStatus = RIDE_MECHANIC_NONE;
    r->m_BreakdownSound = 0;
    r->m_NotFixedTimer = 0;
    switch (kind) {
    case BREAKDOWN_RESTRAINTS_STUCK_SHUT:
    case BREAKDOWN_RESTRAINTS_STUCK_OPEN:
    case BREAKDOWN_DOORS_STUCK_SHUT:
    case BREAKDOWN_DOORS_STUCK_OPEN: {
        const uint32_t draw = game_random();
        // The scaled draw stays below the count: a low byte of 200 with 6 trains gives 1200 >> 8 =
        // 4. The car comes from bits 16 to 23 of the same draw, so it does not follow from the
        // train.
        r->m_BrokenTrain = uint8_t(((draw & 0xFF) * r->m_NumTrains) >> 8);
        r->m_BrokenCar = uint8_t((((draw >> 16) & 0xFF) * r->m_NumCarsPerTrain) >> 8);
        if (Vehicle* car = ride_car(*r, r->m_BrokenTrain, r->m_BrokenCar))
            car->m_UpdateFlags |= VEHICLE_UPDATE_RESTRAINTS_STUCK;
        break;
    }
    case BREAKDOWN_VEHICLE_FAULT:
        // The value is dropped, but the draw still advances the random sequence, so removing it
        // would shift the results of later draws.
        game_random();
        r->m_BrokenTrain = 0;
        r->m_BrokenCar = 0;
        if (Vehicle* car = ride_car(*r, 0, 0))
            car->m_UpdateFlags |= VEHICLE_UPDATE_MALFUNCTION;
        break;
    default:
        // The brakes' station is drawn alongside but the first station with an exit is
        // always the one the mechanic goes to.
        if (kind == BREAKDOWN_BRAKES_FAILED)
            game_random();
        r->m_InspectionStation = ride_first_station_with_exit(ride);
        break;
    }
}

// Moves a ride's breakdown one step on per call. A case that leaves the switch by break still
// needs a mechanic and goes on to the call at the end; a return means there is nothing to send
// now.
void ride_update_breakdown_state(int ride) {
    Ride* r = ride_get_used(ride);
    if (!r)
        return;
    if (r->m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN) {
        // Going from 255 back to 224 keeps the timer on a cycle of 32 steps. The reminder is thus
        // due at 32, 64 and so on up to 224, then again each time it returns to 224, and the count
        // never restarts from 0.
        r->m_NotFixedTimer = r->m_NotFixedTimer == 255 ? 224 : uint8_t(r->m_NotFixedTimer + 1);
        if ((r->m_NotFixedTimer & 31) == 0 && r->m_MechanicStatus != RIDE_MECHANIC_FIXING &&
            r->m_MechanicStatus != RIDE_MECHANIC_FIXED)
            post_ride_news(*r, ride, TEXT_NEWS_RIDE_STILL_BROKEN);
    }
    switch (r->m_MechanicStatus) {
    case RIDE_MECHANIC_CALLING: break;
    case RIDE_MECHANIC_HEADING:
    case RIDE_MECHANIC_FIXING: {
        // The stored mechanic may have been dismissed or given other work. Unless one is found who
        // is still busy in a fitting state, the ride goes back to calling and looks for another in
        // this same call.
        const Peep* m = ride_mechanic(*r);
        bool busy = false;
        if (m && r->m_MechanicStatus == RIDE_MECHANIC_HEADING)
            busy = (m->m_State == PEEP_STATE_HEADING_TO_INSPECT || m->m_State == PEEP_STATE_ANSWERING) &&
                   m->m_CurrentRide == ride;
        else if (m)
            busy = m->m_State == PEEP_STATE_ANSWERING || m->m_State == PEEP_STATE_FIXING ||
                   m->m_State == PEEP_STATE_HEADING_TO_INSPECT || m->m_State == PEEP_STATE_INSPECTING;
        if (busy)
            return;
        r->m_MechanicStatus = RIDE_MECHANIC_CALLING;
        r->m_WindowRefresh |= RIDE_REFRESH_MAINTENANCE;
        break;
    }
    case RIDE_MECHANIC_NONE:
        // These three kinds take effect at once. Any other pending kind is left as it is here.
        if (r->m_BreakdownPending == BREAKDOWN_SAFETY_STOP || r->m_BreakdownPending == BREAKDOWN_BRAKES_FAILED ||
            r->m_BreakdownPending == BREAKDOWN_CONTROL_FAULT) {
            r->m_Lifecycle |= RIDE_LIFECYCLE_BROKEN_DOWN;
            r->m_WindowRefresh |= RIDE_REFRESH_BREAKDOWN;
            r->m_MechanicStatus = RIDE_MECHANIC_CALLING;
            r->m_BreakdownReason = r->m_BreakdownPending;
            post_ride_news(*r, ride, TEXT_NEWS_RIDE_BROKEN_DOWN);
        }
        // The ride is now calling, but the search for a mechanic starts only with the next update.
        return;
    default: return;
    }
    // A type that allows no breakdowns has its flags cleared instead of being sent a mechanic.
    if (ride_type_breakdowns(r->m_Type) == 0) {
        r->m_Lifecycle &= ~uint32_t(BREAKDOWN_FLAGS | RIDE_LIFECYCLE_INSPECTION_DUE);
        return;
    }
    // 0xFFFF is the end mark of the peep list, so with no peeps there is no one to search.
    if (peep_list_first() == 0xFFFF)
        return;
    call_mechanic(*r, ride);
}

void ride_inspected_by_mechanic(int ride) {
    Ride* r = ride_get_used(ride);
    if (!r)
        return;
    r->m_Lifecycle &= ~uint32_t(RIDE_LIFECYCLE_INSPECTION_DUE);
    // A quarter of the missing percentage, times a draw of 0 to 255. At 12800 (50 percent) the
    // rise is 12, so a draw of 255 adds 3060 and gives 15860, just under 62 percent.
    const uint32_t rise = uint32_t((100 - (r->m_Reliability >> 8)) / 4) & 0x3F;
    r->m_Reliability = uint16_t(r->m_Reliability + rise * (game_random() & 0xFF));
    r->m_LastInspection = 0;
    r->m_WindowRefresh |= RIDE_REFRESH_BREAKDOWN;
}

void ride_fixed_by_mechanic(int ride) {
    Ride* r = ride_get_used(ride);
    if (!r)
        return;
    r->m_Lifecycle &= ~uint32_t(BREAKDOWN_FLAGS | RIDE_LIFECYCLE_INSPECTION_DUE);
    r->m_WindowRefresh |= RIDE_REFRESH_BREAKDOWN;
    // The stored train indices are followed only while the trains are built.
    if (r->m_Lifecycle & RIDE_LIFECYCLE_TRAINS_BUILT) {
        constexpr uint16_t CLEARED = VEHICLE_UPDATE_HELD | VEHICLE_UPDATE_RESTRAINTS_STUCK | VEHICLE_UPDATE_MALFUNCTION;
        for (int t = 0; t < r->m_NumTrains && t < RIDE_TRAIN_COUNT; ++t) {
            int cars = 0;
            for (Vehicle* v = vehicle_get(r->m_Trains[t]); v && cars < CAR_WALK_LIMIT; v = vehicle_get(v->m_NextCar)) {
                // All cars are cleared, not just m_BrokenCar, so no flag stays behind if the
                // stored position no longer fits the train.
                v->m_UpdateFlags &= uint16_t(~CLEARED);
                ++cars;
            }
        }
    }
    // A repair restores up to half of what is missing, twice the share of an inspection: at 12800
    // the rise is 25, and a draw of 255 gives 12800 + 6375 = 19175, just under 75 percent.
    const uint32_t rise = uint32_t((100 - (r->m_Reliability >> 8)) / 2) & 0x7F;
    r->m_Reliability = uint16_t(r->m_Reliability + uint16_t(rise * (game_random() & 0xFF)));
}
