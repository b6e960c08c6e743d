/*
 * Derives one byte of hints for each sprite slot from its record and keeps it beside the pool. The
 * bytes count only while m_Built is set: dropping just clears that flag, and the next read
 * rebuilds the whole pool. Until then, notes and clears leave the bytes alone.
 */
#include "game/peeps/peep_tick_bits.h"

#include <cstdint>

#include "game/core/GameState.h"
#include "game/peeps/peep_motion.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_thought.h"
#include "game/rides/ride_types.h"

namespace {

// The flags that together raise the single bit PEEP_TICK_FLAGS; a flag added here also needs its
// writers to call peep_tick_bits_note.
constexpr uint32_t EFFECT_FLAGS =
    PEEP_FLAG_PURPLE | PEEP_FLAG_PIZZA | PEEP_FLAG_CONTAGIOUS | PEEP_FLAG_JOY | PEEP_FLAG_ICE_CREAM;

void rebuild() {
    for (int i = 0; i < SPRITE_SLOT_COUNT; ++i)
        g_PeepTickBits.m_Bits[i] = peep_tick_bits_of(g_GameState.m_Sprites[i]);
    // Must be set before peep_tick_bits_rebuild reads again, or the inline reader would call back
    // into the rebuild without end.
    g_PeepTickBits.m_Built = true;
}

}  // namespace

PeepTickBits g_PeepTickBits = {{}, false};

uint8_t peep_tick_bits_of(const SpriteRecord& sprite) {
    if (sprite.m_Kind != SPRITE_KIND_PERSON)
        return 0;
    const Peep& p = *peep_of(&sprite);
    uint8_t bits = 0;
    if (p.m_Thoughts[0].m_Type != PEEP_THOUGHT_NONE)
        bits |= PEEP_TICK_THOUGHTS;
    if (p.m_PreviousRide != RIDE_INDEX_NONE)
        bits |= PEEP_TICK_PREVIOUS_RIDE;
    if (p.m_PeepFlags & EFFECT_FLAGS)
        bits |= PEEP_TICK_FLAGS;
    if (p.m_PeepFlags & PEEP_FLAG_SLOW_WALK)
        bits |= PEEP_TICK_SLOW_WALK;
    return bits;
}

uint8_t peep_tick_bits_rebuild(const SpriteRecord& sprite) {
    rebuild();
    return peep_tick_bits(sprite);
}

// Recomputes the whole byte from the record, so it must run after the field is written.
void peep_tick_bits_note(const SpriteRecord& sprite) {
    const size_t slot = peep_tick_bits_slot(sprite);
    if (g_PeepTickBits.m_Built && slot < SPRITE_SLOT_COUNT)
        g_PeepTickBits.m_Bits[slot] = peep_tick_bits_of(sprite);
    peep_motion_touch(slot);  // the bits steer the gain and the wake
}

void peep_tick_bits_note(const Peep& peep) { peep_tick_bits_note(*peep_sprite(peep)); }

void peep_tick_bits_clear(const SpriteRecord& sprite, uint8_t bits) {
    const size_t slot = peep_tick_bits_slot(sprite);
    if (g_PeepTickBits.m_Built && slot < SPRITE_SLOT_COUNT)
        g_PeepTickBits.m_Bits[slot] = uint8_t(g_PeepTickBits.m_Bits[slot] & ~bits);
}

void peep_tick_bits_drop() { g_PeepTickBits.m_Built = false; }

bool peep_tick_bits_cover_pool(int* slot) {
    if (!g_PeepTickBits.m_Built)
        return true;
    for (int i = 0; i < SPRITE_SLOT_COUNT; ++i) {
        const uint8_t wanted = peep_tick_bits_of(g_GameState.m_Sprites[i]);
        const uint8_t kept = g_PeepTickBits.m_Bits[i];
        // A spare hint bit passes, a missing one fails: wanted 1 with kept 5 is fine. Slow walk
        // must match both ways, so wanted 1 with kept 9 fails on the second test.
        if ((wanted & ~kept) != 0 || ((wanted ^ kept) & PEEP_TICK_SLOW_WALK) != 0) {
            if (slot)
                *slot = i;
            return false;
        }
    }
    return true;
}
