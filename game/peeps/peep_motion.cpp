#include "game/peeps/peep_motion.h"

#include <algorithm>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/sprite.h"
#include "game/peeps/peep_counters.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_tick_bits.h"

namespace {

void unplan_all() {
    for (PeepMotionEntry& e : g_PeepMotion.m_Entries)
        e.m_Flags = 0;
}

}  // namespace

PeepMotion g_PeepMotion;

void peep_motion_touch_slot(size_t slot) {
    PeepMotion& m = g_PeepMotion;
    PeepMotionEntry& e = m.m_Entries[slot];
    const uint32_t done = peep_motion_done(slot);
    peep_motion_settle_to(slot, done);
    e.m_Flags |= PEEP_MOTION_TOUCHED;
    if (e.m_Wake == done + 1)
        return;
    e.m_Wake = done + 1;
    // Stale positions are built again before the next walk, from the entries.
    if (!m.m_Stale)
        peep_motion_mark(e.m_Wake, m.m_Pos[slot]);
}

void peep_motion_touch(const SpriteRecord& sprite) { peep_motion_touch(peep_tick_bits_slot(sprite)); }
void peep_motion_touch(const Peep& peep) { peep_motion_touch(*peep_sprite(peep)); }

void peep_motion_settle_all() {
    PeepMotion& m = g_PeepMotion;
    if (!m.m_Deferred)
        return;
    if (!m.m_Stale) {
        for (int i = 0; i < m.m_Count; ++i)
            peep_motion_settle_to(m.m_Order[i], peep_motion_done(m.m_Order[i]));
        return;
    }
    // Positions stale: no walk is under way, so everyone has had the last one.
    for (size_t i = 0; i < SPRITE_SLOT_COUNT; ++i)
        peep_motion_settle_to(i, m.m_Walk);
}

void peep_motion_list_changed() {
    PeepMotion& m = g_PeepMotion;
    if (!m.m_Deferred || m.m_Stale)
        return;
    peep_motion_settle_all();
    m.m_Stale = true;
    // In a walk the rest goes as the every-tick form, whose records are exact from here on.
    if (m.m_Walking)
        unplan_all();
}

void peep_motion_forget(size_t slot) {
    if (slot < SPRITE_SLOT_COUNT)
        g_PeepMotion.m_Entries[slot].m_Flags = 0;
}

void peep_motion_reset() {
    unplan_all();
    g_PeepMotion.m_Stale = true;
}

void peep_motion_replan_all() {
    peep_motion_settle_all();
    peep_motion_reset();
}

void peep_motion_set_deferred(bool deferred) {
    peep_motion_replan_all();
    g_PeepMotion.m_Deferred = deferred;
}

void peep_motion_set_check(bool check) {
    peep_motion_replan_all();
    g_PeepMotion.m_Check = check;
}
