// Least body of the ride decision until it lands: every ride is refused. The queue
// removal is complete.
#include "game/peeps/peep_ride_visit.h"

#include "game/core/GameState.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride_table.h"

int peep_decide_ride(Peep&, int, int, int) { return 0; }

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
