#pragma once
// Bits beside the sprite pool, one byte a slot, that tell the guest update which of a
// person's colder record lines it needs this tick: thoughts to age, a refused ride to
// forget, effects on the guests around. A clear bit lets an idle person skip the line; a
// set bit sends the update to the record as before, so a bit left set after its field
// emptied costs only time. Each bit is set by the setter of its field (peep_tick_bits_note
// after the write); whatever replaces the state or the pool wholesale (a load, a clear, a
// restore) drops them, and the next look rebuilds them from the records. The slow-walk bit
// is exact, not a hint: the tick halves the walker's gain by it without reading the flags
// line, so every writer of the flag notes it and a new sprite's slot starts clear. Never
// saved.
#include <cstddef>
#include <cstdint>

#include "game/core/GameState.h"

struct Peep;

enum : uint8_t {
    PEEP_TICK_THOUGHTS = 1,       // m_Thoughts[0] holds a thought
    PEEP_TICK_PREVIOUS_RIDE = 2,  // m_PreviousRide is a ride
    PEEP_TICK_FLAGS = 4,          // m_PeepFlags holds an effect on the guests around
    PEEP_TICK_SLOW_WALK = 8,      // m_PeepFlags holds the slow walk (exact)
};

// The kept bits, written only by the functions below; inline reads for the guest tick.
struct PeepTickBits {
    uint8_t m_Bits[SPRITE_SLOT_COUNT];
    bool m_Built;
};
extern PeepTickBits g_PeepTickBits;

// The slot of a record in the pool, SPRITE_SLOT_COUNT for one outside it.
inline size_t peep_tick_bits_slot(const SpriteRecord& sprite) {
    const uintptr_t at = reinterpret_cast<uintptr_t>(&sprite);
    const uintptr_t first = reinterpret_cast<uintptr_t>(g_GameState.m_Sprites);
    const size_t slot = at >= first ? (at - first) / sizeof(SpriteRecord) : SPRITE_SLOT_COUNT;
    return slot < SPRITE_SLOT_COUNT ? slot : SPRITE_SLOT_COUNT;
}
// Rebuilds the dropped bits; then as peep_tick_bits.
uint8_t peep_tick_bits_rebuild(const SpriteRecord& sprite);
// The bits of the person in `sprite`'s slot (rebuilt first when dropped); 0xFF outside
// the pool.
inline uint8_t peep_tick_bits(const SpriteRecord& sprite) {
    if (!g_PeepTickBits.m_Built)
        return peep_tick_bits_rebuild(sprite);
    const size_t slot = peep_tick_bits_slot(sprite);
    return slot < SPRITE_SLOT_COUNT ? g_PeepTickBits.m_Bits[slot] : uint8_t(0xFF);
}
// The record's bits as its fields give them now.
uint8_t peep_tick_bits_of(const SpriteRecord& sprite);
// After a write to any of the fields the bits follow: the slot's bits from its record.
void peep_tick_bits_note(const SpriteRecord& sprite);
void peep_tick_bits_note(const Peep& peep);
// Clears `bits` of the slot: the tick saw those fields empty.
void peep_tick_bits_clear(const SpriteRecord& sprite, uint8_t bits);
// The state or the pool changed under the bits.
void peep_tick_bits_drop();
// For tests: true when no slot has a bit clear that its record sets (the kept bits cover
// a rebuild) and every slow-walk bit is the record's; `slot` gets the first that fails.
bool peep_tick_bits_cover_pool(int* slot = nullptr);
