#include "game/peeps/peep_tick_bits.h"

#include <cstdint>

#include "game/core/GameState.h"
#include "game/peeps/peep_record.h"
#include "game/peeps/peep_thought.h"
#include "game/rides/ride_types.h"

namespace {

constexpr uint32_t FLAGS_READ = PEEP_FLAG_PURPLE | PEEP_FLAG_PIZZA | PEEP_FLAG_CONTAGIOUS | PEEP_FLAG_JOY |
                                PEEP_FLAG_ICE_CREAM | PEEP_FLAG_SLOW_WALK;

uint8_t s_Bits[SPRITE_SLOT_COUNT];
bool s_Built = false;

// The slot of a record in the pool, SPRITE_SLOT_COUNT for one outside it.
size_t slot_of(const SpriteRecord& sprite) {
    const uintptr_t at = reinterpret_cast<uintptr_t>(&sprite);
    const uintptr_t first = reinterpret_cast<uintptr_t>(g_GameState.m_Sprites);
    const size_t slot = at >= first ? (at - first) / sizeof(SpriteRecord) : SPRITE_SLOT_COUNT;
    return slot < SPRITE_SLOT_COUNT ? slot : SPRITE_SLOT_COUNT;
}

void rebuild() {
    for (int i = 0; i < SPRITE_SLOT_COUNT; ++i)
        s_Bits[i] = peep_tick_bits_of(g_GameState.m_Sprites[i]);
    s_Built = true;
}

}  // namespace

uint8_t peep_tick_bits_of(const SpriteRecord& sprite) {
    if (sprite.m_Kind != SPRITE_KIND_PERSON)
        return 0;
    const Peep& p = *peep_of(&sprite);
    uint8_t bits = 0;
    if (p.m_Thoughts[0].m_Type != PEEP_THOUGHT_NONE)
        bits |= PEEP_TICK_THOUGHTS;
    if (p.m_PreviousRide != RIDE_INDEX_NONE)
        bits |= PEEP_TICK_PREVIOUS_RIDE;
    if (p.m_PeepFlags & FLAGS_READ)
        bits |= PEEP_TICK_FLAGS;
    return bits;
}

uint8_t peep_tick_bits(const SpriteRecord& sprite) {
    if (!s_Built)
        rebuild();
    const size_t slot = slot_of(sprite);
    return slot < SPRITE_SLOT_COUNT ? s_Bits[slot] : uint8_t(0xFF);
}

void peep_tick_bits_note(const SpriteRecord& sprite) {
    const size_t slot = slot_of(sprite);
    if (s_Built && slot < SPRITE_SLOT_COUNT)
        s_Bits[slot] = peep_tick_bits_of(sprite);
}

void peep_tick_bits_note(const Peep& peep) { peep_tick_bits_note(*peep_sprite(peep)); }

void peep_tick_bits_clear(const SpriteRecord& sprite, uint8_t bits) {
    const size_t slot = slot_of(sprite);
    if (s_Built && slot < SPRITE_SLOT_COUNT)
        s_Bits[slot] = uint8_t(s_Bits[slot] & ~bits);
}

void peep_tick_bits_drop() { s_Built = false; }

bool peep_tick_bits_cover_pool(int* slot) {
    if (!s_Built)
        return true;
    for (int i = 0; i < SPRITE_SLOT_COUNT; ++i) {
        const uint8_t wanted = peep_tick_bits_of(g_GameState.m_Sprites[i]);
        if ((wanted & ~s_Bits[i]) != 0) {
            if (slot)
                *slot = i;
            return false;
        }
    }
    return true;
}
