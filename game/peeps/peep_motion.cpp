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

namespace {

// Every row of the ring without list place `p`: the places above it move down one.
void ring_remove_place(int p) {
    PeepMotion& m = g_PeepMotion;
    const int words = m.m_Words, w0 = p >> 6;
    const uint64_t below = (uint64_t(1) << (p & 63)) - 1;
    for (int r = 0; r < PEEP_MOTION_RING; ++r) {
        uint64_t* row = m.m_Ring.data() + size_t(r) * size_t(words);
        const uint64_t first = row[w0];
        row[w0] = (first & below) | ((first >> 1) & ~below);
        for (int w = w0 + 1; w < words; ++w) {
            row[w - 1] |= row[w] << 63;
            row[w] >>= 1;
        }
    }
}

// Every row of the ring with an empty list place at `p`: the places from it move up one
// (the last word's top place is free, which the caller has made sure of).
void ring_insert_place(int p) {
    PeepMotion& m = g_PeepMotion;
    const int words = m.m_Words, w0 = p >> 6;
    const uint64_t below = (uint64_t(1) << (p & 63)) - 1;
    for (int r = 0; r < PEEP_MOTION_RING; ++r) {
        uint64_t* row = m.m_Ring.data() + size_t(r) * size_t(words);
        for (int w = words - 1; w > w0; --w)
            row[w] = row[w] << 1 | row[w - 1] >> 63;
        const uint64_t first = row[w0];
        row[w0] = (first & below) | ((first & ~below) << 1);
    }
}

}  // namespace

void peep_motion_list_leaving(size_t slot) {
    PeepMotion& m = g_PeepMotion;
    if (!m.m_Deferred || m.m_Stale)
        return;
    const int p = slot < SPRITE_SLOT_COUNT ? m.m_Pos[slot] : 0xFFFF;
    // In a walk only the person visited leaves in place: the every-tick walk has read who
    // comes next and stops when that one is gone, which the fallback does as it does.
    if (p >= m.m_Count || m.m_Order[p] != slot || (m.m_Walking && (slot != m.m_Visiting || p != m.m_Cursor))) {
        peep_motion_list_changed();
        return;
    }
    --m.m_Count;
    for (int i = p; i < m.m_Count; ++i) {
        m.m_Order[i] = m.m_Order[i + 1];
        m.m_Pos[m.m_Order[i]] = uint16_t(i);
    }
    m.m_Pos[slot] = 0xFFFF;
    ring_remove_place(p);
    if (m.m_Walking) {
        m.m_Cursor = p - 1;  // the next place is the next person's now
        m.m_VisitorGone = true;
    }
}

void peep_motion_list_joined(size_t slot) {
    PeepMotion& m = g_PeepMotion;
    if (!m.m_Deferred || m.m_Stale)
        return;
    if (m.m_Walking || slot >= SPRITE_SLOT_COUNT || m.m_Pos[slot] != 0xFFFF || m.m_Count + 1 > m.m_Words * 64 ||
        g_GameState.m_Sprites[slot].m_Index != slot) {
        peep_motion_list_changed();
        return;
    }
    // Its place by its neighbours, which must be where the positions have them.
    const SpriteRecord& sprite = g_GameState.m_Sprites[slot];
    int p = 0;
    if (sprite.m_Previous != SPRITE_INDEX_NONE)
        p = sprite.m_Previous < SPRITE_SLOT_COUNT && m.m_Pos[sprite.m_Previous] != 0xFFFF
                ? m.m_Pos[sprite.m_Previous] + 1
                : -1;
    const uint16_t after = p >= 0 && p < m.m_Count ? m.m_Order[p] : SPRITE_INDEX_NONE;
    if (p < 0 || sprite.m_Next != after || (p == 0 && sprite_list_head(SPRITE_LIST_PEOPLE) != slot)) {
        peep_motion_list_changed();
        return;
    }
    for (int i = m.m_Count; i > p; --i) {
        m.m_Order[i] = m.m_Order[i - 1];
        m.m_Pos[m.m_Order[i]] = uint16_t(i);
    }
    m.m_Order[p] = uint16_t(slot);
    m.m_Pos[slot] = uint16_t(p);
    ++m.m_Count;
    ring_insert_place(p);
    // As a rebuild has it: a person without a plan is visited on the coming walk.
    PeepMotionEntry& e = m.m_Entries[slot];
    if (!(e.m_Flags & PEEP_MOTION_SCHEDULED))
        e.m_Wake = m.m_Walk + 1;
    peep_motion_mark(e.m_Wake, p);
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
