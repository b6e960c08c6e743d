// A guest's place in a station's queue, and the visit from the platform to the path
// outside the exit.
#include "game/peeps/peep_ride_visit.h"

#include <cstdlib>

#include "game/core/GameState.h"
#include "game/core/game_audio.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_walk.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"

void peep_remove_from_queue(Peep& guest) {
    Ride* ride = ride_get_used(guest.m_CurrentRide);
    const int station = guest.m_CurrentStation;
    if (ride == nullptr || station >= RIDE_STATION_COUNT)
        return;
    // The walk below takes no more steps than the queue is long (and never more than the
    // pool holds), so a broken or cyclic chain from a park file cannot loop.
    int limit = ride->m_QueueLengths[station];
    limit = limit < SPRITE_SLOT_COUNT ? limit : SPRITE_SLOT_COUNT;
    if (ride->m_QueueLengths[station] > 0)
        --ride->m_QueueLengths[station];
    if (ride->m_LastGuestInQueue[station] == guest.m_Index) {
        ride->m_LastGuestInQueue[station] = guest.m_NextInQueue;
        guest.m_NextInQueue = SPRITE_INDEX_NONE;
        return;
    }
    // Walk from the end of the queue towards its front to the guest behind this one.
    uint16_t at = ride->m_LastGuestInQueue[station];
    for (int steps = 0; at != SPRITE_INDEX_NONE && steps < limit; ++steps) {
        Peep* behind = peep_get(at);
        if (behind == nullptr)
            break;
        if (behind->m_NextInQueue == guest.m_Index) {
            behind->m_NextInQueue = guest.m_NextInQueue;
            break;
        }
        at = behind->m_NextInQueue;
    }
    guest.m_NextInQueue = SPRITE_INDEX_NONE;
}

// ---- Visits ----

namespace {

constexpr int RIDE_TYPE_FIRST_AID = 48;
constexpr int SOUND_TOILET_FLUSH = 36;
constexpr int FIRST_AID_DONE = 36;

enum : uint8_t {
    SUB_STATE_TO_EXIT_SIDE = 8,
    SUB_STATE_TO_EXIT = 9,
    SUB_STATE_THROUGH_EXIT = 18,
    SUB_STATE_FACILITY_IN = 19,
    SUB_STATE_FACILITY_INSIDE = 20,
    SUB_STATE_FACILITY_OUT = 21,
};

// One step towards the destination at height `z` (-1 keeps the current height); true on
// arrival.
bool walk(Peep& guest, int z) {
    int x = 0;
    int y = 0;
    int distance = 0;
    if (peep_step_towards_destination(guest, &x, &y, &distance))
        return true;
    invalidate_entity(peep_sprite(guest));
    sprite_move(peep_sprite(guest), x, y, z < 0 ? guest.m_Z : z);
    invalidate_entity(peep_sprite(guest));
    return false;
}

int station_z(const Ride& ride, int station) {
    return station < RIDE_STATION_COUNT ? ride.m_StationHeights[station] * 8 : 0;
}
int platform_z(const Ride& ride, int station) {
    const int type = ride.m_Type;
    return station_z(ride, station) + (ride_type_is_valid(type) ? g_RideTypeVehicleData[type].m_PlatformHeight : 0);
}

void leave_facility(Peep& guest) {
    guest.m_SubState = SUB_STATE_FACILITY_OUT;
    guest.m_DestX = int16_t((guest.m_NextX & ~31) + 16);
    guest.m_DestY = int16_t((guest.m_NextY & ~31) + 16);
    guest.m_DestTolerance = 3;
    guest.m_HappinessTarget = guest.m_Happiness > 225
                                  ? 255
                                  : uint8_t(guest.m_HappinessTarget + 30 > 255 ? 255 : guest.m_HappinessTarget + 30);
    guest.m_Happiness = guest.m_Happiness > 225 ? 255 : guest.m_Happiness;
}

void facility_inside(Peep& guest, const Ride& ride) {
    if (ride.m_Type == RIDE_TYPE_FIRST_AID) {
        if (guest.m_Nausea >= FIRST_AID_DONE) {
            --guest.m_Nausea;
            if (guest.m_NauseaTarget > 0)
                --guest.m_NauseaTarget;
            if (guest.m_Nausea >= FIRST_AID_DONE)
                return;
        }
        leave_facility(guest);
        return;
    }
    if (guest.m_Toilet != 0) {
        --guest.m_Toilet;
        return;
    }
    play_sound_at_position(SOUND_TOILET_FLUSH, guest.m_X, guest.m_Y, guest.m_Z);
    leave_facility(guest);
}

void facility_out(Peep& guest, Ride& ride) {
    const bool home = (guest.m_X & ~31) == (guest.m_NextX & ~31) && (guest.m_Y & ~31) == (guest.m_NextY & ~31);
    if (!walk(guest, -1) && !home)
        return;
    peep_set_state(guest, PEEP_STATE_WALKING);
    ++ride.m_PeriodCustomers;
    ride.m_WindowRefresh |= RIDE_REFRESH_FAVOURITE;
    ride.m_SatisfactionNext = uint8_t(ride.m_SatisfactionNext + guest.m_Happiness / 64);
    if (++ride.m_SatisfactionTimeout >= 20) {
        ride.m_Satisfaction = uint8_t((ride.m_SatisfactionNext / 4) & 63);
        ride.m_SatisfactionNext = 0;
        ride.m_SatisfactionTimeout = 0;
    }
}

void through_exit(Peep& guest, int ride_index, const Ride& ride) {
    if (!walk(guest, station_z(ride, guest.m_CurrentStation)))
        return;
    peep_ride_visit_update(guest, ride_index, 1);
    guest.m_LastEntranceRide = RIDE_INDEX_NONE;
    // The falling state puts the guest on the path under it, or lets it fall.
    peep_set_state(guest, PEEP_STATE_FALLING);
}

}  // namespace

void peep_update_ride_visit(Peep& guest) {
    Ride* ride = ride_get_used(guest.m_CurrentRide);
    if (ride == nullptr) {
        // The ride has gone: back to the path.
        peep_set_state(guest, PEEP_STATE_FALLING);
        return;
    }
    switch (guest.m_SubState) {
    case SUB_STATE_TO_EXIT_SIDE:
        if (walk(guest, platform_z(*ride, guest.m_CurrentStation)))
            peep_head_for_ride_exit(guest);
        break;
    case SUB_STATE_TO_EXIT: {
        const int far = std::abs(guest.m_X - guest.m_DestX) + std::abs(guest.m_Y - guest.m_DestY) > 15;
        if (!far && guest.m_ActivitySprite != 0)
            peep_set_activity_sprite(guest, 0);
        if (walk(guest, far ? platform_z(*ride, guest.m_CurrentStation) : -1))
            guest.m_SubState = SUB_STATE_THROUGH_EXIT;
        break;
    }
    case SUB_STATE_THROUGH_EXIT: through_exit(guest, guest.m_CurrentRide, *ride); break;
    case SUB_STATE_FACILITY_IN:
        if (walk(guest, -1))
            guest.m_SubState = SUB_STATE_FACILITY_INSIDE;
        break;
    case SUB_STATE_FACILITY_INSIDE: facility_inside(guest, *ride); break;
    case SUB_STATE_FACILITY_OUT: facility_out(guest, *ride); break;
    default: break;
    }
}
