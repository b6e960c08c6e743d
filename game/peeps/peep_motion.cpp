#include "game/peeps/peep_motion.h"

#include <algorithm>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/sprite.h"
#include "game/peeps/peep_counters.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_tick_bits.h"

namespace {

// A guest joining or leaving keeps the others' order, and so does a sprite not yet made a
// person (a new one joins before its kind is set); anyone else is counted.
void count_list_change(size_t slot) {
    if (slot >= SPRITE_SLOT_COUNT || (g_GameState.m_Sprites[slot].m_Kind == SPRITE_KIND_PERSON &&
                                      peep_of(&g_GameState.m_Sprites[slot])->m_PeepType != PEEP_TYPE_GUEST))
        ++g_PeepMotion.m_ListChanges;
}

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
        for (int i = m.m_Begin; i < m.m_Begin + m.m_Count; ++i)
            peep_motion_settle_to(m.m_Order[i], peep_motion_done(m.m_Order[i]));
        return;
    }
    // Positions stale: no walk is under way, so everyone has had the last one.
    for (size_t i = 0; i < SPRITE_SLOT_COUNT; ++i)
        peep_motion_settle_to(i, m.m_Walk);
}

void peep_motion_list_changed() {
    PeepMotion& m = g_PeepMotion;
    ++m.m_ListChanges;
    if (!m.m_Deferred || m.m_Stale)
        return;
    peep_motion_settle_all();
    m.m_Stale = true;
    // In a walk the rest goes as the every-tick form, whose records are exact from here on.
    if (m.m_Walking)
        unplan_all();
}

namespace {

// The bits of places [from, to) in word `w`.
uint64_t places_in_word(int w, int from, int to) {
    const int lo = std::max(from - w * 64, 0), hi = std::min(to - w * 64, 64);
    if (hi <= lo)
        return 0;
    const uint64_t upto = hi == 64 ? ~uint64_t(0) : (uint64_t(1) << hi) - 1;
    return upto & ~((uint64_t(1) << lo) - 1);
}

// Every row of the ring with the places [from, to) moved one down (from >= 1): the place
// before them is overwritten and place to - 1 left empty (when none move, the place before).
void ring_move_down(int from, int to) {
    PeepMotion& m = g_PeepMotion;
    const int words = m.m_Words, first = (from - 1) >> 6, last = (to - 1) >> 6;
    // No bit comes into a boundary word from beyond the places that move.
    const uint64_t into_first = places_in_word(first, from - 1, to - 1),
                   into_last = places_in_word(last, from - 1, to - 1);
    const uint64_t keep_last = ~into_last & ~places_in_word(last, to - 1, to);
    for (int r = 0; r < PEEP_MOTION_RING; ++r) {
        uint64_t* row = m.m_Ring.data() + size_t(r) * size_t(words);
        if (first == last) {
            row[last] = (row[last] & keep_last) | ((row[last] >> 1) & into_last);
            continue;
        }
        row[first] = (row[first] & ~into_first) | ((row[first] >> 1 | row[first + 1] << 63) & into_first);
        for (int w = first + 1; w < last; ++w)
            row[w] = row[w] >> 1 | row[w + 1] << 63;
        row[last] = (row[last] & keep_last) | ((row[last] >> 1) & into_last);
    }
}

// Every row of the ring with the places [from, to) moved one up (to below the ring's
// width): the place after them is overwritten and place `from` left empty (when none move,
// that place).
void ring_move_up(int from, int to) {
    PeepMotion& m = g_PeepMotion;
    const int words = m.m_Words, first = from >> 6, last = to >> 6;
    const uint64_t into_first = places_in_word(first, from + 1, to + 1),
                   into_last = places_in_word(last, from + 1, to + 1);
    const uint64_t keep_first = ~into_first & ~places_in_word(first, from, from + 1);
    for (int r = 0; r < PEEP_MOTION_RING; ++r) {
        uint64_t* row = m.m_Ring.data() + size_t(r) * size_t(words);
        if (first == last) {
            row[first] = (row[first] & keep_first) | ((row[first] << 1) & into_first);
            continue;
        }
        row[last] = (row[last] & ~into_last) | ((row[last] << 1 | row[last - 1] >> 63) & into_last);
        for (int w = last - 1; w > first; --w)
            row[w] = row[w] << 1 | row[w - 1] >> 63;
        row[first] = (row[first] & keep_first) | ((row[first] << 1) & into_first);
    }
}

// The positions of places [from, to) moved one place by `by` (1 or -1), with the ring.
void move_places(int from, int to, int by) {
    PeepMotion& m = g_PeepMotion;
    if (by < 0) {
        for (int i = from; i < to; ++i) {
            m.m_Order[i - 1] = m.m_Order[i];
            m.m_Pos[m.m_Order[i - 1]] = uint16_t(i - 1);
        }
        ring_move_down(from, to);
    } else {
        for (int i = to - 1; i >= from; --i) {
            m.m_Order[i + 1] = m.m_Order[i];
            m.m_Pos[m.m_Order[i + 1]] = uint16_t(i + 1);
        }
        ring_move_up(from, to);
    }
    ++m.m_InPlace;
    m.m_Moved += uint64_t(to - from);
}

}  // namespace

void peep_motion_list_leaving(size_t slot) {
    PeepMotion& m = g_PeepMotion;
    count_list_change(slot);
    if (!m.m_Deferred || m.m_Stale)
        return;
    const int p = slot < SPRITE_SLOT_COUNT ? m.m_Pos[slot] : 0xFFFF;
    const int end = m.m_Begin + m.m_Count;
    // In a walk only the person visited leaves in place: the every-tick walk has read who
    // comes next and stops when that one is gone, which the fallback does as it does.
    if (p < m.m_Begin || p >= end || m.m_Order[p] != slot ||
        (m.m_Walking && (slot != m.m_Visiting || p != m.m_Cursor))) {
        peep_motion_list_changed();
        return;
    }
    // The shorter side closes the gap: the places before it move up one, or those after it
    // down one.
    const bool before = p - m.m_Begin < end - 1 - p;
    if (before) {
        move_places(m.m_Begin, p, 1);
        ++m.m_Begin;
    } else {
        move_places(p + 1, end, -1);
    }
    --m.m_Count;
    m.m_Pos[slot] = 0xFFFF;
    if (m.m_Walking) {
        // The place after it holds the next person: it was, or it is now.
        m.m_Cursor = before ? p : p - 1;
        m.m_VisitorGone = true;
        m.m_GoneBefore = before;
    }
}

void peep_motion_list_joined(size_t slot) {
    PeepMotion& m = g_PeepMotion;
    count_list_change(slot);
    if (!m.m_Deferred || m.m_Stale)
        return;
    const int end = m.m_Begin + m.m_Count;
    const bool room_before = m.m_Begin > 0, room_after = end < m.m_Words * 64;
    if (m.m_Walking || slot >= SPRITE_SLOT_COUNT || m.m_Pos[slot] != 0xFFFF || !(room_before || room_after) ||
        g_GameState.m_Sprites[slot].m_Index != slot) {
        peep_motion_list_changed();
        return;
    }
    // Its place by its neighbours, which must be where the positions have them.
    const SpriteRecord& sprite = g_GameState.m_Sprites[slot];
    int p = m.m_Begin;
    if (sprite.m_Previous != SPRITE_INDEX_NONE)
        p = sprite.m_Previous < SPRITE_SLOT_COUNT && m.m_Pos[sprite.m_Previous] != 0xFFFF
                ? m.m_Pos[sprite.m_Previous] + 1
                : -1;
    const uint16_t after = p >= 0 && p < end ? m.m_Order[p] : SPRITE_INDEX_NONE;
    if (p < 0 || sprite.m_Next != after || (p == m.m_Begin && sprite_list_head(SPRITE_LIST_PEOPLE) != slot)) {
        peep_motion_list_changed();
        return;
    }
    // Room on the shorter side where there is any: the places before it move down one (and
    // it goes in before the place it was to take), or those from it up one.
    if (room_before && (p - m.m_Begin < end - p || !room_after)) {
        move_places(m.m_Begin, p, -1);
        --m.m_Begin;
        --p;
    } else {
        move_places(p, end, 1);
    }
    m.m_Order[p] = uint16_t(slot);
    m.m_Pos[slot] = uint16_t(p);
    ++m.m_Count;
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
    ++g_PeepMotion.m_ListChanges;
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
