#pragma once
// The guests' time-driven counters kept lazily: a guest's thought timers and its previous
// ride's timer step once each time the guest update visits it, and nothing else happens to
// them between their events (a thought shown, aged a step of freshness or forgotten, the
// previous ride forgotten). In the lazy form the visit only counts the steps a guest owes
// beside the pool (one small entry a slot) and works them out in one go on the visit that
// reaches the next event, so that event happens on the very tick it would in the every-tick
// form. Whatever reads or writes those fields between visits calls peep_counters_settle
// first: it writes the owed steps into the record, which then holds the bytes the every-tick
// form would. Whole-state readers (saves, dumps, snapshots, state hashes) call
// peep_counters_settle_all. The every-tick form stays as the reference, selected at run time.
// Never saved; the record bytes are the file's.
#include <cstddef>
#include <cstdint>

#include "game/core/GameState.h"
#include "game/peeps/peep_motion.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_tick_bits.h"

// One slot's steps owed, and the steps from its record to its next event (0: not worked
// out yet, next visit does it).
struct PeepCounterEntry {
    uint16_t m_Owed;
    uint16_t m_Until;
};
struct PeepCounters {
    PeepCounterEntry m_Entries[SPRITE_SLOT_COUNT];
    bool m_Lazy;
    bool m_Owing;  // some entry may owe steps
};
extern PeepCounters g_PeepCounters;

// The every-tick step of a guest's counters, as the visit does it.
void peep_counters_step(Peep& guest);
// The lazy visit's part when it reaches an event: the owed steps, the last one whole.
void peep_counters_due(Peep& guest);
// The visit of the guest in pool slot `slot`: in the lazy form counts the step, in the
// every-tick form takes it.
inline void peep_counters_visit(Peep& guest, size_t slot) {
    if (!g_PeepCounters.m_Lazy) {
        peep_counters_step(guest);
        return;
    }
    PeepCounterEntry& e = g_PeepCounters.m_Entries[slot];
    g_PeepCounters.m_Owing = true;
    if (++e.m_Owed >= e.m_Until)
        peep_counters_due(guest);
}

// The skipped walks of a planned person up to `walk` into its record (peep_motion.h). Inline:
// every visit of the deferred walk starts with it.
inline void peep_motion_settle_to(size_t slot, uint32_t walk) {
    PeepMotionEntry& e = g_PeepMotion.m_Entries[slot];
    if (!(e.m_Flags & PEEP_MOTION_SCHEDULED) || walk <= e.m_Base)
        return;
    const uint32_t skipped = walk - e.m_Base;
    e.m_Base = walk;
    Peep& p = *peep_of(&g_GameState.m_Sprites[slot]);
    p.m_StepBudget = uint8_t(p.m_StepBudget + uint32_t(e.m_Gain) * skipped);
    if (e.m_Flags & PEEP_MOTION_COUNTS) {
        // Plain visits of the counters: the plan woke the person before their next event.
        PeepCounterEntry& c = g_PeepCounters.m_Entries[slot];
        c.m_Owed = uint16_t(c.m_Owed + skipped);
        g_PeepCounters.m_Owing = true;
    }
    if (g_PeepMotion.m_Check)
        g_PeepMotion.m_Sig[slot] = (g_PeepMotion.m_Sig[slot] & ~uint64_t(0xFF0000)) | uint64_t(p.m_StepBudget) << 16;
}

// Writes what a person's record owes into it; its next event is worked out again at its
// next visit (so a writer that settles first may change the fields freely).
void peep_counters_settle_slot(size_t slot);
inline void peep_counters_settle(const SpriteRecord& sprite) {
    const size_t slot = peep_tick_bits_slot(sprite);
    peep_motion_touch(slot);  // the walks it skipped are counter visits too
    if (slot < SPRITE_SLOT_COUNT && g_PeepCounters.m_Entries[slot].m_Owed != 0)
        peep_counters_settle_slot(slot);
    else if (slot < SPRITE_SLOT_COUNT)
        g_PeepCounters.m_Entries[slot].m_Until = 0;
}
void peep_counters_settle(const Peep& peep);
// Every record settled.
void peep_counters_settle_all();
// The slot's record was replaced (a new sprite in it): nothing owed.
void peep_counters_forget(size_t slot);
// The pool was replaced wholesale (a load, a clear, a restore): nothing owed anywhere.
void peep_counters_reset();

// The lazy form on or off; switching settles every record first.
void peep_counters_set_lazy(bool lazy);
inline bool peep_counters_lazy() { return g_PeepCounters.m_Lazy; }
