/*
 * Keeps a guest's thought list, newest first and packed towards slot 0, with PEEP_THOUGHT_NONE
 * marking the end. Inserting puts a thought in slot 0 as new, and the ageing pass shows waiting
 * thoughts one at a time, then lets them fade and removes them. Both set the guest's window flag
 * when the list changes, and both keep the PEEP_TICK_THOUGHTS bit in step with slot 0.
 */
#include "game/peeps/peep_thought.h"
#include "game/peeps/peep_counters.h"

#include "game/core/window_update.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_tick_bits.h"

namespace {

constexpr int TRAIL_THOUGHT_EVENT = 62;

struct ThoughtAction {
    uint8_t m_Type;
    uint8_t m_Action;
};
// Pairs of thought type and action. Action 0 is a real entry (type 18), so "no action" has to be
// 255.
constexpr ThoughtAction THOUGHT_ACTIONS[] = {
    {0, 2}, {1, 3}, {5, 7}, {12, 2}, {16, 22}, {17, 20}, {18, 0}, {23, 22}, {27, 22}, {31, 27}, {71, 29}, {169, 2},
};

// Removes slot i, moving the later slots up; the last becomes empty.
void remove_slot(Peep& guest, int i) {
    for (int j = i; j < PEEP_THOUGHT_SLOTS - 1; ++j)
        guest.m_Thoughts[j] = guest.m_Thoughts[j + 1];
    guest.m_Thoughts[PEEP_THOUGHT_SLOTS - 1] = {PEEP_THOUGHT_NONE, 255, 0, 0};
}

}  // namespace

uint8_t peep_thought_action(int type) {
    for (const ThoughtAction& a : THOUGHT_ACTIONS)
        if (a.m_Type == type)
            return a.m_Action;
    return PEEP_ACTION_NONE;
}

void peep_insert_thought(Peep& guest, uint8_t type, uint8_t argument) {
    peep_counters_settle(guest);
    if (type != PEEP_THOUGHT_RANDOM)
        guest_trail_add_event(guest, TRAIL_THOUGHT_EVENT + type, argument);
    const uint8_t action = peep_thought_action(type);
    // Only values 254 and 255 let a new action start, so a thought doesn't cut short one already
    // running.
    if (action != PEEP_ACTION_NONE && guest.m_Action >= PEEP_ACTION_NONE_IDLE)
        peep_begin_action(guest, action);
    // Dropping an equal thought first moves a repeat to the front instead of filling two slots.
    // The same type with another argument stays. After a removal i stands still, because the next
    // thought has moved into it.
    for (int i = 0; i < PEEP_THOUGHT_SLOTS;) {
        const PeepThought& t = guest.m_Thoughts[i];
        if (t.m_Type == type && t.m_Argument == argument)
            remove_slot(guest, i);
        else
            ++i;
    }
    // Copies from the end so that no slot is overwritten before it is read; a fifth thought falls
    // off here.
    for (int i = PEEP_THOUGHT_SLOTS - 1; i > 0; --i)
        guest.m_Thoughts[i] = guest.m_Thoughts[i - 1];
    guest.m_Thoughts[0] = {type, argument, 0, 0};
    peep_tick_bits_note(guest);
    guest.m_WindowFlags |= PEEP_WINDOW_THOUGHTS;
    post_window_update(WINDOW_UPDATE_GUEST_LIST, guest.m_Index);
}

void peep_thoughts_age(Peep& guest) {
    int oldest_new = -1;
    bool showing = false;
    for (int i = 0; i < PEEP_THOUGHT_SLOTS;) {
        PeepThought& t = guest.m_Thoughts[i];
        if (t.m_Type == PEEP_THOUGHT_NONE)
            break;
        if (t.m_Freshness == 0) {
            // Later slots are older, so the last match is the oldest thought still waiting.
            oldest_new = i;
        } else if (t.m_Freshness == 1) {
            if (++t.m_Timer >= PEEP_THOUGHT_SHOW_TICKS) {
                t.m_Timer = 0;
                t.m_Freshness = 2;
            } else {
                showing = true;
            }
        } else {
            // The byte wraps every 256 ticks, so freshness 2 to 28 takes 26 x 256 = 6656 ticks.
            if (++t.m_Timer == 0)
                ++t.m_Freshness;
            if (t.m_Freshness >= PEEP_THOUGHT_FORGET_FRESHNESS) {
                remove_slot(guest, i);
                guest.m_WindowFlags |= PEEP_WINDOW_THOUGHTS;
                continue;
            }
        }
        ++i;
    }
    // A thought that ended its showing this tick left `showing` false, so the next can start at
    // once. Removals happen behind oldest_new and don't shift it.
    if (!showing && oldest_new >= 0) {
        guest.m_Thoughts[oldest_new].m_Freshness = 1;
        guest.m_WindowFlags |= PEEP_WINDOW_THOUGHTS;
    }
    if (guest.m_Thoughts[0].m_Type == PEEP_THOUGHT_NONE)
        peep_tick_bits_clear(*peep_sprite(guest), PEEP_TICK_THOUGHTS);
}
