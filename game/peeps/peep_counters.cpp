#include "game/peeps/peep_counters.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "game/core/GameState.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_thought.h"
#include "game/rides/ride_types.h"

namespace {

constexpr int PREVIOUS_RIDE_FORGET_TICKS = 720;
constexpr int NO_EVENT = 0xFFFF;

// Steps from the record to the first one that does more than count its timers up by one:
// a shown thought's show ending, an ageing thought's timer wrapping (its freshness steps,
// perhaps to forgetting), a new thought shown while none shows, the previous ride
// forgotten. NO_EVENT when nothing would change at all or the event lies further off.
int steps_to_event(const Peep& p) {
    int until = NO_EVENT;
    if (p.m_PreviousRide != RIDE_INDEX_NONE)
        until = std::min(until, std::max(1, PREVIOUS_RIDE_FORGET_TICKS - int(p.m_PreviousRideTimer)));
    bool fresh = false;
    bool shown = false;
    for (int i = 0; i < PEEP_THOUGHT_SLOTS; ++i) {
        const PeepThought& t = p.m_Thoughts[i];
        if (t.m_Type == PEEP_THOUGHT_NONE)
            break;
        if (t.m_Freshness == 0) {
            fresh = true;
        } else if (t.m_Freshness == 1) {
            shown = true;
            until = std::min(until, std::max(1, PEEP_THOUGHT_SHOW_TICKS - int(t.m_Timer)));
        } else if (t.m_Freshness >= PEEP_THOUGHT_FORGET_FRESHNESS) {
            until = 1;
        } else {
            until = std::min(until, 256 - int(t.m_Timer));
        }
    }
    // A new thought waits only while another shows; that one's end is its event.
    if (fresh && !shown)
        until = 1;
    return until;
}

// `steps` plain steps, each fewer than steps_to_event gives: the timers count up.
void count_up(Peep& p, int steps) {
    if (p.m_PreviousRide != RIDE_INDEX_NONE)
        p.m_PreviousRideTimer = uint16_t(p.m_PreviousRideTimer + steps);
    for (int i = 0; i < PEEP_THOUGHT_SLOTS; ++i) {
        PeepThought& t = p.m_Thoughts[i];
        if (t.m_Type == PEEP_THOUGHT_NONE)
            break;
        if (t.m_Freshness != 0)
            t.m_Timer = uint8_t(t.m_Timer + steps);
    }
}

// The owed steps into the record: plain ones counted up at once, each event taken whole.
// A settle outside a visit finds no event among them (the visit that reaches one takes it).
void work_out(Peep& p, int owed) {
    while (owed > 0) {
        const int until = steps_to_event(p);
        if (until > owed) {
            count_up(p, owed);
            return;
        }
        count_up(p, until - 1);
        peep_counters_step(p);
        owed -= until;
    }
}

Peep* guest_in(size_t slot) {
    SpriteRecord& s = g_GameState.m_Sprites[slot];
    if (s.m_Kind != SPRITE_KIND_PERSON)
        return nullptr;
    Peep* p = peep_of(&s);
    return p->m_PeepType == PEEP_TYPE_GUEST ? p : nullptr;
}

}  // namespace

PeepCounters g_PeepCounters = {{}, true, false};

void peep_counters_step(Peep& guest) {
    if (guest.m_PreviousRide != RIDE_INDEX_NONE) {
        if (guest.m_PreviousRideTimer < 0xFFFF)
            ++guest.m_PreviousRideTimer;
        if (guest.m_PreviousRideTimer >= PREVIOUS_RIDE_FORGET_TICKS)
            guest.m_PreviousRide = RIDE_INDEX_NONE;
    }
    if (guest.m_PreviousRide == RIDE_INDEX_NONE)
        peep_tick_bits_clear(*peep_sprite(guest), PEEP_TICK_PREVIOUS_RIDE);
    peep_thoughts_age(guest);
}

void peep_counters_due(Peep& guest) {
    const size_t slot = peep_tick_bits_slot(*peep_sprite(guest));
    PeepCounterEntry& e = g_PeepCounters.m_Entries[slot];
    work_out(guest, e.m_Owed);
    e.m_Owed = 0;
    e.m_Until = uint16_t(steps_to_event(guest));
}

void peep_counters_settle_slot(size_t slot) {
    PeepCounterEntry& e = g_PeepCounters.m_Entries[slot];
    if (Peep* p = guest_in(slot))
        work_out(*p, e.m_Owed);
    e.m_Owed = 0;
    e.m_Until = 0;
}

void peep_counters_settle(const Peep& peep) { peep_counters_settle(*peep_sprite(peep)); }

void peep_counters_settle_all() {
    peep_motion_settle_all();
    if (!g_PeepCounters.m_Owing)
        return;
    for (size_t i = 0; i < SPRITE_SLOT_COUNT; ++i)
        if (g_PeepCounters.m_Entries[i].m_Owed != 0)
            peep_counters_settle_slot(i);
    g_PeepCounters.m_Owing = false;
}

void peep_counters_forget(size_t slot) {
    peep_motion_forget(slot);
    if (slot < SPRITE_SLOT_COUNT)
        g_PeepCounters.m_Entries[slot] = {0, 0};
}

void peep_counters_reset() {
    peep_motion_reset();
    std::memset(g_PeepCounters.m_Entries, 0, sizeof g_PeepCounters.m_Entries);
    g_PeepCounters.m_Owing = false;
}

void peep_counters_set_lazy(bool lazy) {
    peep_counters_settle_all();
    peep_counters_reset();
    g_PeepCounters.m_Lazy = lazy;
    peep_motion_set_deferred(lazy);
}
