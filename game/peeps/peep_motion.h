#pragma once
// The people's movement budgets kept as the walk they were last worked out at. Each walk of
// the people list adds a person's gain to its budget and calls its state's handler when the
// budget passes 255; between two such steps nothing else happens to a person that has no
// periodic update due, no thought or previous-ride event, no effect on the guests around and
// no window refresh waiting. In the deferred form such a person is not visited at all: its
// entry keeps the walk its record's budget counts to and the gain in force since, and a ring
// of one bit a list position a walk wakes it on the walk its budget next steps it (or its
// counters' next event falls, at most 255 walks on). The walk visits the woken positions and
// the periodic ones in list order, so every handler runs in the order and on the tick it
// would. A visit first counts the skipped walks into the record (budget and the counters'
// owed steps), then takes the every-tick step.
//
// Whatever changes what a person's gain or wake depends on (state, action, path slope, slow
// walk, energy, window refresh flags, effect flags, thoughts) outside that person's own visit
// calls peep_motion_touch after the write: the skipped walks so far are counted in and the
// person is visited at its next place in the walk. Readers of the budget touch first;
// whole-state readers settle everything (peep_counters_settle_all does). A person joining or
// leaving the people list between walks, or the person visited leaving it, moves the places
// on its shorter side (before or after it) in the positions and the ring; any other change of
// the list settles everything and the next walk builds the positions again, and in the middle
// of a walk finishes that walk in the every-tick form. Never saved; the record bytes are the
// every-tick form's (LazyTickEquivalence). With checking on (builds without NDEBUG), every
// walk compares the fields of every person not due with those it was planned from and its
// positions and marks with the people list, and counts (and logs) a change that was not
// touched and a place that is not the list's.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/core/GameState.h"

struct Peep;

enum : uint8_t {
    PEEP_MOTION_SCHEDULED = 1,  // m_Base, m_Gain and m_Wake hold; else the record is exact
    PEEP_MOTION_COUNTS = 2,     // each skipped walk also owes a counters step
    PEEP_MOTION_TOUCHED = 4,    // changed since planned: the check leaves it out
};
constexpr int PEEP_MOTION_RING = 256;
// Free places kept before and after the people in the positions when they are built: a
// change of the list moves the places on its shorter side, before or after it.
constexpr int PEEP_MOTION_SLACK = 128;
constexpr int PEEP_MOTION_PLACES = SPRITE_SLOT_COUNT + 2 * PEEP_MOTION_SLACK + 64;

struct PeepMotionEntry {
    uint32_t m_Base;  // the walk the record's budget counts to
    uint32_t m_Wake;  // the walk of its next visit
    uint8_t m_Gain;
    uint8_t m_Flags;
};

#ifdef NDEBUG
constexpr bool PEEP_MOTION_CHECK_BY_DEFAULT = false;
#else
constexpr bool PEEP_MOTION_CHECK_BY_DEFAULT = true;
#endif

struct PeepMotion {
    PeepMotionEntry m_Entries[SPRITE_SLOT_COUNT] = {};
    uint16_t m_Order[PEEP_MOTION_PLACES] = {};  // the people list's slots, in its order, from m_Begin
    uint16_t m_Pos[SPRITE_SLOT_COUNT] = {};     // a slot's place in m_Order, 0xFFFF off it
    uint64_t m_Sig[SPRITE_SLOT_COUNT] = {};     // checking: the fields a plan was made from
    std::vector<uint64_t> m_Ring;               // PEEP_MOTION_RING rows of m_Words words
    int m_Words = 0;
    int m_Begin = 0;                              // the first person's place
    int m_Count = 0;                              // people in m_Order
    int m_Cursor = -1;                            // in a walk: the place being visited
    int m_Delta = 0;                              // in a walk: the every-tick count less the place
    bool m_VisitorGone = false;                   // the person visited left the list in place
    bool m_GoneBefore = false;                    // and the places before it moved up one
    uint32_t m_Walk = 0;                          // walks so far
    uint16_t m_Visiting = SPRITE_INDEX_NONE;      // the slot being visited
    bool m_Deferred = true;                       // the deferred form is on
    bool m_Walking = false;                       // a deferred walk is under way (positions hold)
    bool m_Stale = true;                          // m_Order no longer the list's
    bool m_Check = PEEP_MOTION_CHECK_BY_DEFAULT;  // compare unvisited records with their plans
    uint32_t m_Unseen = 0;                        // checking: changes found that no touch announced
    uint64_t m_Visits = 0;                        // people visited by deferred walks
    uint64_t m_Walks = 0;                         // deferred walks
    uint64_t m_Rebuilds = 0;                      // positions built again
    uint64_t m_Fallbacks = 0;                     // walks finished in the every-tick form
    uint32_t m_ListChanges = 0;                   // changes of the people list but guests coming and going
    uint64_t m_InPlace = 0;                       // list changes followed in place
    uint64_t m_Moved = 0;                         // places those moved
};
extern PeepMotion g_PeepMotion;

inline uint64_t* peep_motion_row(uint32_t walk) {
    return g_PeepMotion.m_Ring.data() + size_t(walk % PEEP_MOTION_RING) * size_t(g_PeepMotion.m_Words);
}
inline void peep_motion_mark(uint32_t walk, int pos) { peep_motion_row(walk)[pos >> 6] |= uint64_t(1) << (pos & 63); }

// peep_motion_settle_to (peep_counters.h, which it writes too): the skipped walks of a
// planned person up to a walk into its record.
// The walk through which the person in `slot` has had its step: the current walk once its
// place is passed, else the one before.
inline uint32_t peep_motion_done(size_t slot) {
    const PeepMotion& m = g_PeepMotion;
    return m.m_Walking && int(m.m_Pos[slot]) > m.m_Cursor ? m.m_Walk - 1 : m.m_Walk;
}

// The record in `slot` changed (or is about to be read) outside its own visit.
void peep_motion_touch_slot(size_t slot);
inline void peep_motion_touch(size_t slot) {
    if (slot < SPRITE_SLOT_COUNT && (g_PeepMotion.m_Entries[slot].m_Flags & PEEP_MOTION_SCHEDULED))
        peep_motion_touch_slot(slot);
}
void peep_motion_touch(const SpriteRecord& sprite);
void peep_motion_touch(const Peep& peep);
// Every planned person's skipped walks into its record (plans kept).
void peep_motion_settle_all();
// Counts the changes of the people list its hooks hear (in either form) but a guest joining
// or leaving it: a staff member joining or leaving, any other change, the pool replaced. The
// staff keep their order among themselves while the count stays (a member is a guest when
// it is created and joins the list, and its hire sorts it in as staff).
inline uint32_t peep_motion_list_changes() { return g_PeepMotion.m_ListChanges; }
// The people list gained, lost or reordered a person.
void peep_motion_list_changed();
// The person in `slot` is about to leave the people list's links; the person in `slot` was
// just linked into them after its m_Previous. Between walks, and for the person visited
// leaving in its own visit, the positions and the ring follow the change in place (a list
// change came about once every five walks, and each built everything again); any other
// change is peep_motion_list_changed.
void peep_motion_list_leaving(size_t slot);
void peep_motion_list_joined(size_t slot);
// The slot's record was replaced; the whole pool was replaced.
void peep_motion_forget(size_t slot);
void peep_motion_reset();
// Every plan dropped after settling (the next walk visits everyone): what a plan depends on
// changed for all (a state handler replaced).
void peep_motion_replan_all();

// The deferred form on or off (settles first); off, every walk visits every person.
void peep_motion_set_deferred(bool deferred);
inline bool peep_motion_deferred() { return g_PeepMotion.m_Deferred; }
void peep_motion_set_check(bool check);
